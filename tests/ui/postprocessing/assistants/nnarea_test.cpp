// The network section of the post-processing dock: its construction by screen class, the reset state,
// the option readers and the click rules of the option groups.
#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QGroupBox>

#include "gui/kit/edits.h"
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "engine/ops/ai/network.h"
#include "tests/gui/kit/kit_test_support.h"
#include "tests/modal_support.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/postprocessing/ppdock_test_util.h"

namespace {

// A small network in the trainer, as a training run or an import leaves it.
void MakeNetwork()
{
    // The trainer is shared by the whole process, so the former network goes before the new one is
    // configured.
    MP_NN_Reset();
    // The ASSERT macros return from this helper only. A test that calls it goes on after a failure
    // here, which is why some tests check the neuron count or the area themselves.
    ASSERT_EQ(MP_NN_Configure(2, 2, 1, 1, 56, 1, 3, 3, 1, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, -1, -1, -1, -1, -1, 7), 0);
    ASSERT_GT(MP_NN_GetNeuronCount(), 0u);
}

// Counts the dock's render requests from construction on. The connection captures the address of
// this object, so a counter has to stay where it was built and must not be copied or moved.
struct Renders {
    int count = 0;
    explicit Renders(HDRPostProcessingDockWidget& dock)
    {
        QObject::connect(&dock, &HDRPostProcessingDockWidget::updateCurrentPostProcessing, &dock, [this] { ++count; });
    }
};

// The trainer and its training images are global and survive the dock. Clearing them on both sides
// keeps a test free of what ran before it and leaves nothing to the next suite.
class NetworkArea : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_NN_Reset();
        MP_NN_FreeTrainImages();
    }
    void TearDown() override
    {
        MP_NN_Reset();
        MP_NN_FreeTrainImages();
    }
};

}  // namespace

// One desktop size with the values expected for it: box is the fixed width of the group, iter, sub
// and grid are spin box widths, and height is common to all the spin boxes checked.
struct SScreenRow {
    QSize desktop;
    bool large;
    int box, iter, sub, grid, height;
};

class NetworkAreaScreens : public NetworkArea, public ::testing::WithParamInterface<SScreenRow> {};

// The rows sit on the class borders. A width of 3264 or a height of 1836 is enough alone for the
// large class, while 3263 x 1835 misses both by one pixel. The last row has a narrower box but
// keeps the height of 26.
INSTANTIATE_TEST_SUITE_P(Classes, NetworkAreaScreens,
                         ::testing::Values(SScreenRow{{3264, 1000}, true, 504, 162, 96, 115, 34},
                                           SScreenRow{{1000, 1836}, true, 504, 162, 96, 115, 34},
                                           SScreenRow{{3263, 1835}, false, 404, 137, 76, 101, 26},
                                           SScreenRow{{2175, 1223}, false, 334, 120, 62, 91, 26}));

TEST_P(NetworkAreaScreens, ConstructionFollowsTheScreenClassAndEndsInTheResetState)
{
    const SScreenRow& row = GetParam();
    {
        // The style scope has to exist before Build, because the dock takes its sizes while it is
        // constructed. Declared first, it also outlives the dock.
        kit_test::StyleScope style(0, row.desktop);
        const auto built = ppdocktest::Build();
        HDRPostProcessingDockWidget& d = *built.dock;
        // Minimum and maximum are equal, so the layout can neither stretch nor squeeze the box.
        EXPECT_EQ(d.m_pNNGroupBox->minimumWidth(), row.box);
        EXPECT_EQ(d.m_pNNGroupBox->maximumWidth(), row.box);
        EXPECT_EQ(d.m_pNNIterSpinBox->size(), QSize(row.iter, row.height));
        for (QDoubleSpinBox* box : {d.m_pNNSubdivideSpinBox, d.m_pNNRndSpinBox, d.m_pNNEtaMulSpinBox,
                                    d.m_pNNSAmpSpinBox, d.m_pNNSLenSpinBox})
            EXPECT_EQ(box->size(), QSize(row.sub, row.height));
        EXPECT_EQ(d.m_pNNTrainImageGridSizeWidthSpinBox->size(), QSize(row.grid, row.height));
        // The comparison with !row.large checks both directions at once: icons in the large class,
        // none in the smaller ones.
        EXPECT_EQ(d.m_pNNCheckImprovementButton->icon().isNull(), !row.large);
        EXPECT_EQ(d.m_pNNCheckOverfittingButton->icon().isNull(), !row.large);
        EXPECT_EQ(d.m_pNNLoadOriginalImageButton->text(),
                  row.large ? QStringLiteral("  Load NN Original Image") : QStringLiteral("Load NN Original Image short"));
        EXPECT_EQ(d.m_pNNLoadDestinationImageButton->text(), row.large ? QStringLiteral("  Load NN Destination Image")
                                                                       : QStringLiteral("Load NN Destination Image short"));
        EXPECT_EQ(d.m_pNNSpecialPermutationButton->text().isEmpty(), !row.large);

        // The reset state.
        EXPECT_EQ(d.m_pNNIterSpinBox->value(), 10);
        EXPECT_EQ(d.m_pNNSubdivideSpinBox->value(), 1);
        EXPECT_EQ(d.m_pNNRndSpinBox->value(), 65535);
        EXPECT_DOUBLE_EQ(d.m_pNNEtaMulSpinBox->value(), 0.95);
        EXPECT_DOUBLE_EQ(d.m_pNNSAmpSpinBox->value(), 0.05);
        EXPECT_EQ(d.m_pNNSLenSpinBox->value(), 20);
        EXPECT_EQ(d.m_pNNTrainImageGridSizeWidthSpinBox->value(), 1);
        EXPECT_EQ(d.m_pNNTrainImageGridSizeHeightSpinBox->value(), 1);
        EXPECT_TRUE(d.m_pNNSize2Button->isChecked());
        EXPECT_TRUE(d.m_pNNSizeChannelButton->isChecked());
        EXPECT_TRUE(d.m_pNNSubdivideMode1Button->isChecked());
        EXPECT_TRUE(d.m_pNNCheckImprovementButton->isChecked());
        EXPECT_TRUE(d.m_pNNCheckOverfittingButton->isChecked());
        EXPECT_TRUE(d.m_pNNAutoUpdateUIButton->isChecked());
        EXPECT_FALSE(d.m_pNNAutoUpdateImageButton->isChecked());
        EXPECT_TRUE(d.m_pNNActiveButton->isChecked());
        EXPECT_FLOAT_EQ(d.getNNIntensity(), 1.0f);
        EXPECT_EQ(d.getNNSourceBlockSize(), 2);
        // The reader does not return the number in the button's name: the precision button 40,
        // checked here, reads as 56, and the button 160 reads as 226 in the next test.
        EXPECT_EQ(d.getNNPrecisionStep(), 56);
        EXPECT_EQ(d.getNNDestBlockSize(), 1);
        EXPECT_TRUE(d.m_pNNDestChannelButton->isChecked());
        EXPECT_EQ(d.getNNExtendedLayerType(), -1);
        EXPECT_TRUE(d.m_pNNSpecialPositionButton->isChecked());
        EXPECT_FALSE(d.m_pNNSpecialPermutationButton->isChecked());
        EXPECT_FALSE(d.m_pNNSpecialContrastButton->isChecked());
        EXPECT_FALSE(d.m_pNNConvolutionBlurChannelsButton->isChecked());
        EXPECT_EQ(d.getNNConvolutionFlags(), 0u);
        EXPECT_EQ(d.getNNAveragesFlags(), 0);
        EXPECT_EQ(d.getNNGridSize(), 0);
        EXPECT_EQ(d.getNNFourierCount(), 0);
        // Only the database row is on screen.
        for (QWidget* w : d.m_NNHiddenWidgets) EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
        EXPECT_FALSE(d.m_pNNDatabaseLabel->isHidden());
        EXPECT_FALSE(d.m_pNNComboBox->isHidden());
        EXPECT_FALSE(d.m_pNNSetDatabaseFolderButton->isHidden());
        EXPECT_TRUE(d.m_pNNIntensitySlider->isHidden());
        EXPECT_TRUE(d.m_pNNProtectComboBox->isHidden());
        EXPECT_FALSE(d.m_pNNResetButton->isEnabled());
        // Checked and enabled are independent: the active button is checked in the reset state but
        // cannot be clicked while there is no network.
        EXPECT_FALSE(d.m_pNNActiveButton->isEnabled());
    }
}

TEST_F(NetworkArea, ExclusiveGroupsDiscardTheNetworkOnlyForANewChoice)
{
    const auto built = ppdocktest::Build();
    HDRPostProcessingDockWidget& d = *built.dock;
    Renders renders(d);
    // One long side is enough: 300 lies above 226 although 10 does not.
    ASSERT_EQ(MP_NN_AllocTrainImages(300, 10), 0);  // precision 160 needs a side above 226
    // The area has to be updated after the images change, since this enables the precision
    // buttons. click() does nothing on a disabled button, and the last group would fail.
    d.updateNNArea();
    // Each pair names the button checked in the reset state and another of the same group. A round
    // changes its own group only, so the later pairs still start from the reset state.
    const struct {
        QPushButton* checked;
        QPushButton* other;
    } groups[] = {{d.m_pNNSize2Button, d.m_pNNSize13Button},
                  {d.m_pNNDestSize1Button, d.m_pNNDestSize3Button},
                  {d.m_pNNPrecision40Button, d.m_pNNPrecision160Button}};
    for (const auto& g : groups) {
        SCOPED_TRACE(g.other->objectName().toStdString());
        // The click on the other button in the former round dropped the network, so each round
        // needs a new one. The update then brings the intensity slider back on screen.
        MakeNetwork();
        d.updateNNArea();
        ASSERT_FALSE(d.m_pNNIntensitySlider->isHidden());
        g.checked->click();  // the checked one keeps itself and the network
        EXPECT_TRUE(g.checked->isChecked());
        EXPECT_GT(MP_NN_GetNeuronCount(), 0u);
        // The count is taken after the click on the checked button, so the single render expected
        // below belongs to the new choice alone.
        const int before = renders.count;
        g.other->click();
        EXPECT_TRUE(g.other->isChecked());
        EXPECT_FALSE(g.checked->isChecked());
        EXPECT_EQ(MP_NN_GetNeuronCount(), 0u);
        EXPECT_TRUE(d.m_pNNIntensitySlider->isHidden());
        EXPECT_TRUE(d.m_pNNProtectComboBox->isHidden());
        EXPECT_FALSE(d.m_pNNResetButton->isEnabled());
        EXPECT_FALSE(d.m_pNNActiveButton->isEnabled());
        EXPECT_EQ(renders.count, before + 1);
    }
    // The loop looked at two buttons of the group only. Counting all four shows that no further
    // one stayed checked.
    int checkedSizes = 0;
    for (QPushButton* b : {d.m_pNNSize2Button, d.m_pNNSize3Button, d.m_pNNSize13Button, d.m_pNNSize19Button})
        checkedSizes += b->isChecked() ? 1 : 0;
    EXPECT_EQ(checkedSizes, 1);
    // The choices of all three rounds are still in place, so the readers now return 13, 226 and 3
    // in place of 2, 56 and 1.
    EXPECT_EQ(d.getNNSourceBlockSize(), 13);
    EXPECT_EQ(d.getNNPrecisionStep(), 226);
    EXPECT_EQ(d.getNNDestBlockSize(), 3);

    // The channel toggles discard the network whatever their new state.
    for (QPushButton* channel : {d.m_pNNSizeChannelButton, d.m_pNNDestChannelButton}) {
        // A network is made for each toggle; without it the second check would pass on a trainer
        // that was already empty.
        MakeNetwork();
        channel->click();
        EXPECT_EQ(MP_NN_GetNeuronCount(), 0u);
    }
}

TEST_F(NetworkArea, FeatureRowsKeepTheNetworkAndReadAsFlags)
{
    const auto built = ppdocktest::Build();
    HDRPostProcessingDockWidget& d = *built.dock;
    MakeNetwork();
    // Extended layers move the single check.
    d.m_pNNExtendedLayer1Button->click();
    EXPECT_TRUE(d.m_pNNExtendedLayer1Button->isChecked());
    d.m_pNNExtendedLayer4Button->click();
    EXPECT_FALSE(d.m_pNNExtendedLayer1Button->isChecked());
    // The type is not the number in the button's name: the button 4 reads as 2.
    EXPECT_EQ(d.getNNExtendedLayerType(), 2);
    // Grid and Fourier: another moves the check, the checked one empties the row.
    d.m_pNNGrid6Button->click();
    d.m_pNNGrid10Button->click();
    EXPECT_FALSE(d.m_pNNGrid6Button->isChecked());
    EXPECT_EQ(d.getNNGridSize(), 10);
    // Zero stands for an empty row. Unlike the size, target and precision groups, this row lets
    // the checked button be switched off by a second click.
    d.m_pNNGrid10Button->click();
    EXPECT_EQ(d.getNNGridSize(), 0);
    d.m_pNNFourier3Button->click();
    EXPECT_EQ(d.getNNFourierCount(), 3);
    d.m_pNNFourier3Button->click();
    EXPECT_EQ(d.getNNFourierCount(), 0);
    // Averages and planes.
    d.m_pNNAveragesGButton->click();
    d.m_pNNAveragesRBButton->click();
    // The two buttons add up instead of excluding each other: 0x24 is 0x20 and 0x04 together, one
    // bit from each.
    EXPECT_EQ(d.getNNAveragesFlags(), 0x24);
    // The sweep goes by object name, so a new button with this prefix is clicked too and may call
    // for another bit in the mask below. Each button is clicked once, which turns on what was off.
    for (QPushButton* b : d.findChildren<QPushButton*>()) {
        const QString name = b->objectName();
        if (name.startsWith(QLatin1String("m_pNNConvolution"))) b->click();
    }
    // The mask covers bits 0 to 8, 12 to 15, 20 to 23, 32 to 35 and 40 to 43. The last two groups
    // lie beyond 32 bits, hence the unsigned long long operands; shifting a plain int that far
    // would be undefined.
    const unsigned long long expected = 0x1FFull | 0xF000ull | 0xF00000ull | (0xFull << 32) | (0xFull << 40);
    EXPECT_EQ(d.getNNConvolutionFlags(), expected);
    EXPECT_TRUE(d.m_pNNConvolutionBlurChannelsButton->isChecked());
    EXPECT_GT(MP_NN_GetNeuronCount(), 0u);  // none of these rows touches the network

    // Several checks in one group, as a project can leave them: the last one wins, 3 over 2.
    d.m_pNNPrecision80Button->setChecked(true);
    d.m_pNNPrecisionMaxButton->setChecked(true);
    EXPECT_EQ(d.getNNPrecisionStep(), 14140);
    d.m_pNNDestSize2Button->setChecked(true);
    d.m_pNNDestSize3Button->setChecked(true);
    EXPECT_EQ(d.getNNDestBlockSize(), 3);
}

TEST_F(NetworkArea, PrecisionButtonsFollowTheTrainingImages)
{
    const auto built = ppdocktest::Build();
    HDRPostProcessingDockWidget& d = *built.dock;
    // The order of this array is the order of the two tables of expected states below.
    QPushButton* const precision[] = {d.m_pNNPrecision20Button,  d.m_pNNPrecision40Button,
                                      d.m_pNNPrecision80Button,  d.m_pNNPrecision160Button,
                                      d.m_pNNPrecision320Button, d.m_pNNPrecisionMaxButton};
    // Without training images only the maximum can be chosen.
    const bool none[] = {false, false, false, false, false, true};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(precision[i]->isEnabled(), none[i]) << i;
    ASSERT_EQ(MP_NN_AllocTrainImages(100, 60), 0);
    d.updateNNArea();
    // With images of 100 x 60 the button 40 is enabled, as its step of 56 is below the longer side
    // of 100. From 80 on the buttons stay disabled, except for the maximum.
    const bool sized[] = {true, true, false, false, false, true};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(precision[i]->isEnabled(), sized[i]) << i;
    // The update fills the image label even while it is hidden, so the picture is ready before the
    // label appears.
    EXPECT_FALSE(d.m_pNNOriginalImageLabel->pixmap().isNull());
    EXPECT_TRUE(d.m_pNNOriginalImageLabel->isHidden());
}

TEST_F(NetworkArea, AutomationPresetsAndReset)
{
    const auto built = ppdocktest::Build();
    HDRPostProcessingDockWidget& d = *built.dock;
    Renders renders(d);
    // Saving images depends on updating them. Switching save on also switches update on, switching
    // save off leaves update on, and switching update off takes save with it. The third click on
    // save sets up that last case.
    d.m_pNNAutoSaveImageButton->click();
    EXPECT_TRUE(d.m_pNNAutoUpdateImageButton->isChecked());
    d.m_pNNAutoSaveImageButton->click();
    EXPECT_TRUE(d.m_pNNAutoUpdateImageButton->isChecked());
    d.m_pNNAutoSaveImageButton->click();
    d.m_pNNAutoUpdateImageButton->click();
    EXPECT_FALSE(d.m_pNNAutoSaveImageButton->isChecked());
    d.m_pNNIter25Button->click();
    EXPECT_EQ(d.m_pNNIterSpinBox->value(), 25);
    d.m_pNNSubdivideMode3Button->click();
    // The second click hits the button that is already checked and must not leave the group
    // without a choice.
    d.m_pNNSubdivideMode3Button->click();
    EXPECT_TRUE(d.m_pNNSubdivideMode3Button->isChecked());
    EXPECT_FALSE(d.m_pNNSubdivideMode1Button->isChecked());

    // ResetNN keeps the active button and the entry and renders nothing.
    MakeNetwork();
    // Every setting is moved off its default, so the values after ResetNN show what it changed and
    // what it kept.
    d.m_pNNActiveButton->setChecked(false);
    d.m_pNNIntensitySlider->setValueRel(0.3f);
    d.m_pNNProtectComboBox->setCurrentIndex(d.m_pNNProtectComboBox->count() - 1);
    // Moving the slider and the chooser may itself request renders, so the count is taken only
    // now.
    const int before = renders.count;
    d.ResetNN();
    EXPECT_EQ(renders.count, before);
    EXPECT_EQ(MP_NN_GetNeuronCount(), 0u);
    EXPECT_FALSE(d.m_pNNActiveButton->isChecked());
    // The intensity is back from 0.3 to 1, while the active button above stays unchecked.
    EXPECT_FLOAT_EQ(d.getNNIntensity(), 1.0f);
    EXPECT_EQ(d.m_pNNProtectComboBox->currentIndex(), 0);
    EXPECT_EQ(HDRPostProcessingDockWidget::protectMaskNumber(d.m_pNNProtectComboBox), 0);
    EXPECT_EQ(d.m_pNNIterSpinBox->value(), 10);
    EXPECT_TRUE(d.m_pNNSubdivideMode1Button->isChecked());
}

TEST_F(NetworkArea, InformationBoxesHaveTheirTopicsAndWidths)
{
    // The sizes are lower bounds for the Ok button; the check topic has a narrower one than the
    // other topics on both screens.
    const struct {
        QSize desktop;
        int check, other, height;
    } screens[] = {{{3264, 1836}, 800, 900, 30}, {{1920, 1080}, 500, 700, 20}};
    for (const auto& screen : screens) {
        kit_test::StyleScope style(0, screen.desktop);
        const auto built = ppdocktest::Build();
        HDRPostProcessingDockWidget& d = *built.dock;
        MakeNetwork();
        const unsigned neurons = MP_NN_GetNeuronCount();
        // The expected strings are the translation keys themselves, since no translation is loaded
        // in the tests.
        const struct {
            QPushButton* button;
            const char* title;
            const char* text;
            int width;
        } cases[] = {
            {d.m_pNNInfoCheckButton, "NNInfoTitle AutoCheck", "NNInfoText AutoCheck", screen.check},
            {d.m_pNNInfoDestinationImageButton, "NNInfoTitle DestinationImage", "NNInfoText OriginalImage", screen.other},
            {d.m_pNNInfoFourierButton, "NNInfoTitle Fourer", "NNInfoText Fourier", screen.other},
            {d.m_pNNInfoSizeButton, "NNInfoTitle Size", "NNInfoText Size", screen.other},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.title);
            QString title, text;
            QSize button;
            // The handler must be set up before the click, because the click returns only after
            // the message box has been closed. Its ASSERT leaves the lambda only, not the test.
            test_support::WhenModal([&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                ASSERT_NE(box, nullptr);
                title = box->windowTitle();
                text = box->text();
                // The size is copied while the box is still open; after accept the button must not
                // be relied on.
                for (QAbstractButton* b : box->buttons())
                    if (b->text() == QLatin1String("Ok")) button = b->size();
                box->accept();
            });
            c.button->click();
            EXPECT_EQ(title, QLatin1String(c.title));
            EXPECT_EQ(text, QLatin1String(c.text));
            // A default QSize is -1 x -1, so a box without an Ok button fails here too. The layout
            // may make the button larger, therefore no exact size is expected.
            EXPECT_GE(button.width(), c.width);
            EXPECT_GE(button.height(), screen.height);
        }
        // Opening the information must leave the network alone, unlike a click in one of the
        // exclusive groups.
        EXPECT_EQ(MP_NN_GetNeuronCount(), neurons);
        EXPECT_TRUE(d.m_pNNInfoSizeButton->isHidden());
    }
}

// The three automatic buttons stand side by side in the dock's fixed width: they show their icons and no
// text, so nothing is cut.
TEST(NetworkSection, AutomaticButtonsShowTheirWholeIcons)
{
    const auto built = ppdocktest::Build();
    HDRPostProcessingDockWidget& dock = *built.dock;
    QPushButton* const buttons[] = {dock.m_pNNAutoUpdateUIButton, dock.m_pNNAutoUpdateImageButton,
                                    dock.m_pNNAutoSaveImageButton};
    // Widths are settled only once the layout has run, so this test needs a dock that is really
    // shown.
    dock.show();
    for (QPushButton* b : buttons)
        for (QWidget* w = b; w != nullptr && w != &dock; w = w->parentWidget()) w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dock));
    // Layout requests still in the queue are handled here, before the widths are read.
    QCoreApplication::processEvents();
    for (QPushButton* b : buttons) {
        EXPECT_TRUE(b->text().isEmpty());
        EXPECT_FALSE(b->icon().isNull());
        // A button narrower than its size hint would cut its icon.
        EXPECT_GE(b->width(), b->sizeHint().width());
    }
}
