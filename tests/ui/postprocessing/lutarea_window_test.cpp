// The LUT makers that need a main window with a series: the LUT from the result on view and the
// difference LUT, run as slots on a synthetic one-image series whose stack grades the picture, with the
// preview and real-time modes they switch around their work.
#include <gtest/gtest.h>

#include <QImage>
#include <QListWidget>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "gui/kit/buttons.h"
#include "model/model_services.h"
#include "model/postprocessing/postprocessing.h"
#include "model/postprocessing/render.h"
#include "tests/model/model_test_support.h"
#include "tests/ui/mainwindow/mainwindow_support.h"
#include "tests/ui/mainwindow/series_support.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/postprocessing/stacklist.h"
#include "ui/presets/presetsdock.h"
#include "ui/preview/imagepreview.h"

using namespace model_test;

namespace {

constexpr const char* kGradeKernel = "MP_calcPixelTestGrade";

// The stack's look: red at 3/4, green kept, blue halved. Gains commute with the exposure passes'
// scaling, so a difference LUT can carry them. With flat set, every pixel becomes grey 60000 instead.
uint16_t Graded(uint16_t value, int channel)
{
    return channel == 0 ? uint16_t(value * 3 / 4) : channel == 1 ? value : uint16_t(value / 2);
}

class GradeRunner : public RecordingRunner {
public:
    bool flat = false;
    std::vector<std::pair<int, int>> GradeSizes() const
    {
        std::vector<std::pair<int, int>> sizes;
        for (const SRun& r : m_Runs)
            if (r.name == kGradeKernel) sizes.emplace_back(r.width, r.height);
        return sizes;
    }
    int Run(const char* kernelName, int width, int height, uint16_t* source, uint16_t* destination, int a, int b,
            MP_Params* params, int slot, float base, float scale, bool upload, bool download) override
    {
        RecordingRunner::Run(kernelName, width, height, source, destination, a, b, params, slot, base, scale, upload,
                             download);
        if (std::string(kernelName) != kGradeKernel) return 0;
        uint16_t* out = destination != nullptr ? destination : source;
        const size_t values = size_t(width) * height * 3;
        for (size_t i = 0; i < values; ++i) out[i] = flat ? uint16_t(60000) : Graded(out[i], int(i % 3));
        return 0;
    }
};

class LUTMakersInWindow : public mainwindow_test::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        dock = window->postProcessingDock();
        ASSERT_NE(dock, nullptr);
        PrepareOwnStack(kGradeKernel);
    }
    void TearDown() override
    {
        if (dock != nullptr) dock->m_pPostProcessing = nullptr;
        WindowTest::TearDown();
    }
    // A series of the test bitmap of w x h, the grading stack installed as one checked row of the dock's
    // stack list, rendered once.
    void LoadAndRender(int width, int height)
    {
        mainwindow_test::GiveOneImageSeries(*window, QStringLiteral("/photos/IMG_1.tif"), MakeBitmap24(width, height));
        window->setCurrentPostProcessing(&stack);
        dock->m_pPostProcessing = &stack;
        auto* row = new QListWidgetItem(QStringLiteral("Farbstich"));
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(Qt::Checked);
        dock->m_pFilterStackList->addItem(row);
        dock->invalidateAndUpdate(true, true);
    }
    void SetGreyLUT()
    {
        const std::vector<float> grey(size_t(2 * 2 * 2 * 3), 0.5f);
        dock->lutModel().setLUT(2, grey.data(), QStringLiteral("Grau"));
        dock->updateLUTArea();
    }

    GradeRunner runner;
    HDRPostProcessingDockWidget* dock = nullptr;
};

}  // namespace

TEST_F(LUTMakersInWindow, DifferenceLUTCarriesTheLookAloneAndTheModesComeBack)
{
    LoadAndRender(1600, 1000);  // more than the preview's megapixel, so preview and full size differ
    ASSERT_TRUE(PreviewMode());
    runner.m_Runs.clear();

    auto answers = std::make_shared<series_test::SAnswers>();
    series_test::AnswerInOrder(answers, {QStringLiteral("Weiter")});
    dock->lutCreateFromImageDifferenceButtonClicked();
    EXPECT_EQ(answers->texts, QStringList{QStringLiteral("LUT from Image Difference Infobox Überschrift")});

    ASSERT_EQ(dock->getLUTSize(), 64);
    EXPECT_EQ(dock->lutModel().title(), QStringLiteral("Dateiname LUT from Difference"));
    EXPECT_TRUE(dock->lutModel().imagePath().isEmpty());
    // The look was read from a full-size render, then the stack was switched off.
    const auto graded = runner.GradeSizes();
    EXPECT_NE(std::find(graded.begin(), graded.end(), std::make_pair(1600, 1000)), graded.end());
    EXPECT_FALSE(stack.m_Operators[0].bActive);
    EXPECT_EQ(dock->m_pFilterStackList->item(0)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(PreviewMode());
    EXPECT_TRUE(window->imagePreview()->previewModeButton()->isChecked());
    EXPECT_TRUE(window->imagePreview()->realTimeButton()->isChecked());

    // Rendered at full size with the LUT alone, the picture wears the stack's look.
    runner.m_Runs.clear();
    window->togglePreviewModeFromPanel();
    ASSERT_FALSE(PreviewMode());
    EXPECT_TRUE(runner.GradeSizes().empty());
    int w = 0, h = 0, sw = 0, sh = 0;
    const uint16_t* shown = window->shownImageBuffer(w, h);
    const uint16_t* series = window->seriesImageBuffer(sw, sh);
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(w, 1600);
    ASSERT_EQ(h, 1000);
    ASSERT_NE(shown, series);
    double sum = 0.0;
    const size_t values = size_t(w) * h * 3;
    for (size_t i = 0; i < values; ++i) sum += std::abs(int(shown[i]) - int(Graded(series[i], int(i % 3))));
    // A point that received pixels holds their mean, up to one step of 65535/63 above the point, so the
    // lookup errs on average by less than half a step. (Single pixels err more: the test picture's colours
    // lie on a surface, and the lookup also reads points that were only filled from their neighbours.)
    EXPECT_LE(sum / double(values), 520.0);
}

TEST_F(LUTMakersInWindow, DifferenceLUTRefusesAResultSmallerThanTheSeriesAndKeepsTheLook)
{
    LoadAndRender(640, 500);  // the smallest pictures a series takes are 500 high
    SetGreyLUT();
    SetPreviewMode(false);
    window->imagePreview()->previewModeButton()->setChecked(false);
    int w = 0, h = 0;
    const uint16_t* source = window->seriesImageBuffer(w, h);
    ASSERT_TRUE(PrepareWorkBuffer(source, w, h, w / 2, h / 2, false));  // a half-size result on view
    window->imagePreview()->realTimeButton()->setChecked(false);

    auto answers = std::make_shared<series_test::SAnswers>();
    series_test::AnswerInOrder(answers, {QStringLiteral("Weiter"), QStringLiteral("Ok")});
    dock->lutCreateFromImageDifferenceButtonClicked();
    ASSERT_EQ(answers->texts.size(), 2);
    EXPECT_TRUE(answers->texts[1].contains(QStringLiteral("verschieden groß"))) << answers->texts[1].toStdString();
    // Nothing of the look is lost: the LUT, the stack and the modes stay as they were.
    EXPECT_EQ(dock->getLUTSize(), 2);
    EXPECT_EQ(dock->lutModel().title(), QStringLiteral("Grau"));
    EXPECT_TRUE(stack.m_Operators[0].bActive);
    EXPECT_FALSE(PreviewMode());
    EXPECT_FALSE(window->imagePreview()->realTimeButton()->isChecked());
}

TEST_F(LUTMakersInWindow, LUTFromTheResultOnViewIsMadeFromThePictureAtItsShownSize)
{
    runner.flat = true;
    LoadAndRender(1600, 1000);
    int w = 0, h = 0;
    ASSERT_NE(window->shownImageBuffer(w, h), nullptr);
    ASSERT_LT(w, 1600);  // the preview-size result

    dock->lutLoadFromActualImageButtonClicked();
    const QString temp = dock->lutTempResultPath();
    const QImage written(temp);
    ASSERT_FALSE(written.isNull());
    EXPECT_EQ(written.size(), QSize(w, h));
    ASSERT_EQ(dock->getLUTSize(), 17);  // the size button checked after construction
    EXPECT_EQ(dock->lutModel().title(), QStringLiteral("tempResultImage"));
    EXPECT_EQ(dock->lutModel().imagePath(), temp);
    EXPECT_TRUE(PreviewMode());

    // A flat grey result: every quantile is its level L, so each channel's tone curve is
    // (0.4 L + 0.6 x)^gamma with gamma = 1 + 1.1 (0.5 - L), and with no saturated hue the default type
    // maps every colour to the luma of its toned colour.
    const double level = qGray(written.pixel(w / 2, h / 2)) / 256.0;  // 8-bit files load as value x 256
    const double gamma = 1.0 + 1.1 * (0.5 - level);
    const auto tone = [&](double x) { return std::pow(0.4 * level + 0.6 * x, gamma); };
    const struct {
        int r, g, b;
    } points[] = {{0, 0, 0}, {16, 0, 0}, {0, 8, 16}, {16, 16, 16}};
    for (const auto& p : points) {
        const double luma = 0.299 * tone(p.r / 16.0) + 0.587 * tone(p.g / 16.0) + 0.114 * tone(p.b / 16.0);
        const float* e = dock->getLUT() + 3 * (p.r + 17 * (p.g + 17 * p.b));
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(e[c], luma, 1e-3) << p.r << "," << p.g << "," << p.b << " channel " << c;
    }
}
