// The training run of the network area: the notice without training images, a network configured from the
// options or continued, the subdivision floor, the iteration count, ESC, the two stop checks and the names
// of the image sequence's frames.
#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <cmath>

#include "engine/core/progress.h"
#include "engine/core/settings/calc.h"
#include "engine/ops/ai/network.h"
#include "tests/modal_support.h"
#include "tests/temp_home.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/postprocessing/ppdock_test_util.h"
#include "ui/progress/progress.h"

namespace {

using D = HDRPostProcessingDockWidget;

// A small training pair: destination = 0.25 + 0.5 x source.
void MakePair(int w = 12, int h = 12)
{
    ASSERT_EQ(MP_NN_AllocTrainImages(w, h), 0);
    for (int i = 0; i < w * h * 3; ++i) {
        const float v = float((i * 53) % 997) / 996.0f;
        MP_NN_GetTrainSourceImage()[i] = static_cast<unsigned short>(v * 65535.0f);
        MP_NN_GetTrainDestImage()[i] = static_cast<unsigned short>((0.25f + 0.5f * v) * 65535.0f);
    }
}

// Sets the engine's cancel flag once the run's progress reaches the fraction.
float g_CancelFrom = 2.0f;
void CancelAt(int, float fraction)
{
    if (fraction >= g_CancelFrom) MP_UI_SetCancelCalculation(1);
}

class TrainingRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        HDRProgressThread::setDisplaySetting(ePROGRESS_NEVER);
        MP_UI_SetThreadCountForTests(1);
        MP_NN_Reset();
        MP_NN_FreeTrainImages();
        m_Built = ppdocktest::Build();
        dock().m_pNNIterSpinBox->setValue(1);
        QObject::connect(&dock(), &D::updateCurrentPostProcessing, &dock(), [this] { ++m_iRenders; });
    }
    void TearDown() override
    {
        MP_SetProgressHook(m_OldHook);
        MP_UI_SetCancelCalculation(0);
        MP_UI_SetThreadCountForTests(2);
        MP_NN_Reset();
        MP_NN_FreeTrainImages();
        MP_NN_FreeFeaturePlanes();
    }
    D& dock() { return *m_Built.dock; }
    void train()
    {
        testing::internal::CaptureStdout();
        dock().TrainNNButtonClicked();
        testing::internal::GetCapturedStdout();
    }

    test_support::TempHome m_Home;
    ppdocktest::BuiltDock m_Built;
    int m_iRenders = 0;
    MP_ProgressHook m_OldHook = MP_GetProgressHook();
};

}  // namespace

TEST_F(TrainingRun, WithoutImagesOnlyTheNoticeShows)
{
    QString title;
    test_support::WhenModal([&](QWidget* modal) {
        title = modal->windowTitle();
        modal->close();
    });
    dock().TrainNNButtonClicked();
    EXPECT_EQ(title, QStringLiteral("NN keine Bilder geladen"));
    EXPECT_EQ(MP_NN_GetNeuronCount(), 0u);
    EXPECT_EQ(m_iRenders, 0);
}

TEST_F(TrainingRun, ConfiguresFromTheOptionsOrContinuesTheNetwork)
{
    MakePair();
    D& d = dock();
    d.m_pNNSize3Button->click();
    d.m_pNNSubdivideSpinBox->setValue(7);
    train();
    EXPECT_EQ(MP_NN_GetSourceBlockWidth(), 3);
    EXPECT_EQ(MP_NN_GetStep(), 56);
    EXPECT_EQ(MP_NN_GetIterations(), 1);
    EXPECT_EQ(m_iRenders, 1 + 1);  // the size click and the run's final render
    const int64_t weights = MP_NN_GetWeightCount();
    ASSERT_GE(weights, 150);
    EXPECT_EQ(d.m_pNNSubdivideSpinBox->value(), 1);  // a new network starts at 1 and keeps it
    EXPECT_EQ(MP_NN_GetSubdivide(), 1);

    // With a network the options are ignored; a subdivision of too few weights is lowered.
    d.m_pNNSize5Button->setChecked(true);
    d.m_pNNSize3Button->setChecked(false);
    d.m_pNNSubdivideSpinBox->setValue(50);
    MP_NN_SetSubdivide(50);
    d.m_pNNIterSpinBox->setValue(2);
    d.m_pNNCheckImprovementButton->setChecked(false);
    d.m_pNNCheckOverfittingButton->setChecked(false);
    train();
    EXPECT_EQ(MP_NN_GetSourceBlockWidth(), 3);
    EXPECT_EQ(MP_NN_GetIterations(), 3);
    const int expected = std::max(1, int(float(weights) / 100.0f + 0.49f));
    ASSERT_LT(float(weights) / 50.0f, 100.0f);
    EXPECT_EQ(MP_NN_GetSubdivide(), expected);
    EXPECT_EQ(d.m_pNNSubdivideSpinBox->value(), expected);
}

TEST_F(TrainingRun, EscapeEndsTheRunAfterTheCurrentIteration)
{
    MakePair();
    D& d = dock();
    d.m_pNNIterSpinBox->setValue(10);
    d.m_pNNCheckImprovementButton->setChecked(false);
    d.m_pNNCheckOverfittingButton->setChecked(false);
    g_CancelFrom = 0.25f;  // inside the third iteration (0.2 .. 0.3)
    m_OldHook = MP_SetProgressHook(CancelAt);
    train();
    MP_SetProgressHook(m_OldHook);
    EXPECT_EQ(MP_NN_GetIterations(), 2);
    EXPECT_EQ(MP_UI_GetCancelCalculation(), 0);
    EXPECT_EQ(m_iRenders, 1);
    EXPECT_GT(MP_NN_GetNeuronCount(), 0u);

    // The key itself sets the flag while the run lives.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    g_CancelFrom = 2.0f;
    MP_SetProgressHook([](int, float) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(qApp, &key);
    });
    train();
    EXPECT_EQ(MP_NN_GetIterations(), 2);
    EXPECT_EQ(MP_UI_GetCancelCalculation(), 0);
    QCoreApplication::sendEvent(qApp, &escape);  // after the run ESC sets nothing
    EXPECT_EQ(MP_UI_GetCancelCalculation(), 0);
}

TEST_F(TrainingRun, ChecksStopEarlyOrLetTheRunFinish)
{
    MakePair();
    D& d = dock();
    d.m_pNNIterSpinBox->setValue(3);
    d.m_pNNCheckImprovementButton->setChecked(false);
    d.m_pNNCheckOverfittingButton->setChecked(false);
    train();
    EXPECT_EQ(MP_NN_GetIterations(), 3);

    // A step too small to move any weight: the next iteration improves nothing and the check stops.
    MP_NN_SetTrainingState(MP_NN_GetError(), MP_NN_GetErrorOverfit(), MP_NN_GetErrorOverfitLast(),
                           MP_NN_GetErrorOverfitLast2(), 1e-30f, 0.0f, MP_NN_GetIterations());
    d.m_pNNEtaMulSpinBox->setValue(1.0);
    d.m_pNNSAmpSpinBox->setValue(0.0);
    d.m_pNNCheckImprovementButton->setChecked(true);
    d.m_pNNIterSpinBox->setValue(10);
    QString title;
    test_support::WhenModal([&](QWidget* modal) {
        title = modal->windowTitle();
        modal->close();
    });
    train();
    EXPECT_EQ(MP_NN_GetIterations(), 4);
    EXPECT_EQ(title, QStringLiteral("NN Improvement check title"));
}

TEST(TrainingFrames, TheNumberGoesBeforeTheFileNamesExtension)
{
    const struct {
        const char* base;
        int iteration;
        const char* frame;
    } cases[] = {
        {"/x/a.tif", 1, "/x/a_00001.tif"},
        {"/x/A.TIF", 3, "/x/A_00003.TIF"},
        {"/x.tif/seq.jpg", 12, "/x.tif/seq_00012.jpg"},
        {"/x.d/seq", 7, "/x.d/seq_00007"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HDRPostProcessingDockWidget::nnFramePath(QLatin1String(c.base), c.iteration), QLatin1String(c.frame));
}

// For looking at by eye: with QUORREL_SHOT_DIR set, the area after a three-iteration run is kept there as
// nn_training.png.
TEST_F(TrainingRun, AreaAfterARunOnScreen)
{
    MakePair();
    D& d = dock();
    d.m_pNNIterSpinBox->setValue(3);
    d.m_pNNCheckImprovementButton->setChecked(false);
    train();
    ASSERT_EQ(MP_NN_GetIterations(), 3);
    d.resize(d.m_pNNGroupBox->maximumWidth() + 40, 700);
    d.show();
    for (QWidget* w = d.m_pNNGroupBox; w != nullptr && w != &d; w = w->parentWidget()) w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    QCoreApplication::processEvents();
    EXPECT_TRUE(d.m_pNNIntensitySlider->isVisible());
    EXPECT_TRUE(d.m_pNNResetButton->isEnabled());
    if (qEnvironmentVariableIsSet("QUORREL_SHOT_DIR"))
        d.m_pNNGroupBox->grab().save(qEnvironmentVariable("QUORREL_SHOT_DIR") + QStringLiteral("/nn_training.png"));
}
