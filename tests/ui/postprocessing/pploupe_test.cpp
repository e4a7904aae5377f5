// The panel's loupe, focus-peaking, style and web animation sections on a dock without a main window:
// the loupe's position rules and lock, the view switch by a click, the sizes per screen class, the focus
// controls and their threshold, the green mixes and the JPEG quality of the web animation slider.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "gui/kit/collapsible.h"
#include "tests/fake_clock.h"
#include "tests/ui/postprocessing/ppdock_test_util.h"
#include "ui/postprocessing/loupe.h"

using ppdocktest::Build;

namespace {

// Snapshot of the loupe's position state. The actual pair is the position in force, the last pair
// the latest input as it came in, unclamped. The tests fill it by position, as in {0.25f, 0.75f,
// 0.25f, 0.75f, false}, so the order of the fields matters.
struct SPosition {
    float actualX, actualY, lastX, lastY;
    bool locked;
};

SPosition PositionOf(const HDRPostProcessingDockWidget& dock)
{
    return {dock.m_fRadarActualX, dock.m_fRadarActualY, dock.m_fRadarLastX, dock.m_fRadarLastY, dock.m_bRadarLocked};
}

// Uses EXPECT rather than ASSERT, so one wrong step reports each field that differs and the
// sequence goes on. The step text tells which call of a long sequence failed.
void ExpectPosition(const HDRPostProcessingDockWidget& dock, const SPosition& want, const char* step)
{
    const SPosition got = PositionOf(dock);
    EXPECT_FLOAT_EQ(got.actualX, want.actualX) << step;
    EXPECT_FLOAT_EQ(got.actualY, want.actualY) << step;
    EXPECT_FLOAT_EQ(got.lastX, want.lastX) << step;
    EXPECT_FLOAT_EQ(got.lastY, want.lastY) << step;
    EXPECT_EQ(got.locked, want.locked) << step;
}

// Collects Qt's messages while it lives.
class MessageCapture {
public:
    // qInstallMessageHandler returns the handler it replaces; it is kept so the destructor can put
    // it back for the tests that follow.
    MessageCapture() { m_Old = qInstallMessageHandler(&MessageCapture::Handle); }
    ~MessageCapture() { qInstallMessageHandler(m_Old); }
    // The list is static because Qt takes a plain function as handler, with no object to store
    // into. It therefore outlives the capture and must be cleared before a new one starts.
    static QStringList& Got()
    {
        static QStringList got;
        return got;
    }

private:
    // Stores the text without passing it on to the previous handler, so captured messages do not
    // show up in the test output.
    static void Handle(QtMsgType, const QMessageLogContext&, const QString& text) { Got() << text; }
    QtMessageHandler m_Old = nullptr;
};

}  // namespace

// Before: every start printed "QString::arg: Argument missing: tooltip Radar groupBox": the untranslated
// key has no %1 for the key text.
TEST(PanelLoupe, ToolTipWithoutPlaceholderIsSetWithoutAWarning)
{
    MessageCapture::Got().clear();
    // Installed before the panel is built, so messages printed during construction are caught as
    // well as those of the tooltip call.
    MessageCapture capture;
    auto built = Build();
    built.dock->setRadarToolTip(QStringLiteral("F5"));
    for (const QString& message : MessageCapture::Got())
        EXPECT_FALSE(message.contains(QStringLiteral("Argument missing"))) << message.toStdString();
}

// Walks one panel through a fixed sequence; each expectation builds on the state left by the call
// before it, so steps cannot be reordered or dropped on their own.
TEST(PanelLoupe, PositionFollowsTheMouseUnlessLockedAndStaysInsideTheImage)
{
    auto built = Build();
    HDRPostProcessingDockWidget& dock = *built.dock;
    bool pointerOverImage = true;
    // The panel asks this callback for the pointer state. It captures the local by reference, so
    // changing the flag further down changes the answer without installing a new callback.
    dock.m_RadarPointerOverImage = [&pointerOverImage] { return pointerOverImage; };
    dock.show();

    dock.updateRadar(0.25f, 0.75f);
    ExpectPosition(dock, {0.25f, 0.75f, 0.25f, 0.75f, false}, "a mouse move");
    // The pair (-1, -1) stands for a redraw without a mouse position: it is stored as the last
    // input but must not move the position in force.
    dock.updateRadar(-1.0f, -1.0f);
    ExpectPosition(dock, {0.25f, 0.75f, -1.0f, -1.0f, false}, "a redraw keeps the position");
    // The last input is still (-1, -1) here. Locking must not copy it, or the loupe would jump to
    // the image's corner.
    dock.OnRadarLock();
    ExpectPosition(dock, {0.25f, 0.75f, -1.0f, -1.0f, true}, "locking after a redraw keeps the position");
    dock.updateRadar(0.9f, 0.1f);
    ExpectPosition(dock, {0.25f, 0.75f, 0.9f, 0.1f, true}, "a move while locked");
    // Unlocking takes over the input stored while locked, so the position goes from (0.25, 0.75)
    // to (0.9, 0.1) without another mouse move.
    dock.OnRadarLock();
    ExpectPosition(dock, {0.9f, 0.1f, 0.9f, 0.1f, false}, "unlocking jumps to the latest mouse position");
    // Only the position in force is limited to 1.0; the last input keeps the raw 1.5 and 2.0.
    dock.updateRadar(1.5f, 2.0f);
    ExpectPosition(dock, {1.0f, 1.0f, 1.5f, 2.0f, false}, "beyond the image");

    pointerOverImage = false;
    dock.OnRadarLock();
    EXPECT_FALSE(dock.m_bRadarLocked) << "the lock needs the mouse over the image";
    // Set back to true before the panel is hidden, so that the hidden panel is the only reason
    // left to refuse the lock.
    pointerOverImage = true;
    dock.hide();
    dock.OnRadarLock();
    EXPECT_FALSE(dock.m_bRadarLocked) << "the lock needs the panel on screen";
}

TEST(PanelLoupe, EachPressOnThePictureSwitchesBetweenSplitAndSideBySide)
{
    auto built = Build();
    HDRPostProcessingDockWidget& dock = *built.dock;
    ASSERT_EQ(dock.m_iRadarMode, 0);
    // The third press shows that the mode toggles between 0 and 1 and does not stop after one
    // round trip.
    for (int expected : {1, 0, 1}) {
        // Sends a press without a release, so the switch has to happen on the press itself.
        QTest::mousePress(dock.m_pRadarLabel, Qt::RightButton);
        EXPECT_EQ(dock.m_iRadarMode, expected);
    }
}

// The expected numbers hang together: the section is the loupe's width plus 24 (480 + 24 = 504),
// the loupe is 4:3 with the fraction cut (310 * 3 / 4 = 232.5 gives 232), and the histogram is
// half as high as wide.
TEST(PanelLoupe, SectionsAreSizedByTheScreenClass)
{
    const struct {
        QSize desktop;
        QSize loupe;
        int section;
        QSize histogram;
    } cases[] = {
        {QSize(3840, 2160), QSize(480, 360), 504, QSize(480, 240)},
        {QSize(2176, 1000), QSize(380, 285), 404, QSize(380, 190)},
        {QSize(1920, 1080), QSize(310, 232), 334, QSize(310, 155)},
    };
    for (const auto& c : cases) {
        // Must stand before Build, so that the panel is constructed under this desktop size. Being
        // declared first, it is also destroyed after the panel.
        ppdocktest::DesktopScope desktop(c.desktop);
        auto built = Build();
        HDRPostProcessingDockWidget& dock = *built.dock;
        EXPECT_EQ(dock.m_pRadarLabel->size(), c.loupe) << c.desktop.width();
        EXPECT_EQ(dock.m_pRadarCollapsible->minimumWidth(), c.section) << c.desktop.width();
        EXPECT_EQ(dock.m_pRadarCollapsible->maximumWidth(), c.section) << c.desktop.width();
        EXPECT_EQ(dock.m_pFocusPeakingHistogramLabel->size(), c.histogram) << c.desktop.width();
        EXPECT_EQ(dock.m_pFocusPeakingGroupBox->maximumWidth(), c.section) << c.desktop.width();
    }
}

TEST(PanelLoupe, ResetDrawsTheEmptyPicture)
{
    auto built = Build();
    HDRPostProcessingDockWidget& dock = *built.dock;
    EXPECT_TRUE(dock.m_pRadarLabel->pixmap().isNull());
    dock.resetRadarImage();
    const QImage picture = dock.m_pRadarLabel->pixmap().toImage();
    ASSERT_EQ(picture.size(), HDRPostProcessingDockWidget::RadarPictureSize());
    const int mid = picture.width() / 2;
    // Compares two pixels of the same row, one in the middle column and one at a quarter of the
    // width.
    EXPECT_NE(picture.pixel(mid, picture.height() / 2), picture.pixel(mid / 2, picture.height() / 2))
        << "the middle column is marked";
}

TEST(PanelFocusPeaking, SwitchShowsAndEnablesTheDependentControlsAndKeepsTheThreshold)
{
    auto built = Build();
    HDRPostProcessingDockWidget& dock = *built.dock;
    // Checks isHidden instead of isVisible: the dock is not shown in this test, and a child of a
    // hidden parent is not visible whatever its own state.
    const auto expectOn = [&dock](bool on, const char* step) {
        EXPECT_EQ(dock.isFocusPeakingActive(), on) << step;
        EXPECT_EQ(dock.m_pFocusPeakingResetButton->isEnabled(), on) << step;
        EXPECT_EQ(dock.m_pFocusPeakingSaveMaskButton->isEnabled(), on) << step;
        EXPECT_EQ(!dock.m_pFocusPeakingValueSlider->isHidden(), on) << step;
        EXPECT_EQ(!dock.m_pFocusPeakingHistogramLabel->isHidden(), on) << step;
        EXPECT_EQ(dock.renderSettings().focusPeaking, on) << step << ": what the render reads";
    };
    expectOn(false, "after construction");
    EXPECT_FLOAT_EQ(dock.getFocusPeakingValue(), 0.1f);

    dock.m_pFocusPeakingButton->click();
    expectOn(true, "switched on");
    dock.m_pFocusPeakingValueSlider->setValueRel(0.4f);
    dock.focusPeakingValueSliderChanged();
    dock.m_pFocusPeakingButton->click();
    expectOn(false, "switched off");
    EXPECT_FLOAT_EQ(dock.getFocusPeakingValue(), 0.4f);
    EXPECT_FLOAT_EQ(dock.renderSettings().focusPeakingThreshold, 0.4f);
}

// Follows the value from the slider through its handler and the render settings to the engine
// number. A tenth of 65535 is 6553.5, and the expected 6553 shows that the fraction is cut, not
// rounded.
TEST(PanelFocusPeaking, ThresholdReachesTheEngineOverItsWholeRange)
{
    auto built = Build();
    HDRPostProcessingDockWidget& dock = *built.dock;
    const struct {
        float fraction;
        int engine;
    } cases[] = {{0.0f, 0}, {0.1f, 6553}, {1.0f, 65535}};
    for (const auto& c : cases) {
        dock.m_pFocusPeakingValueSlider->setValueRel(c.fraction);
        dock.focusPeakingValueSliderChanged();
        EXPECT_EQ(HDRPostProcessingDockWidget::FocusPeakingThreshold(dock.renderSettings().focusPeakingThreshold),
                  c.engine)
            << c.fraction;
    }
}

// The presses come at 0, 150, 350, 450 and 851 ms. The one at 450 is taken because only 100 ms
// passed since the refused press but 450 since the last accepted one: a refused key does not
// restart the wait.
TEST(PanelFocusPeaking, KeysOnTheThresholdSliderAreTakenAtMostEvery400ms)
{
    test_clock::FakeClock clock;
    auto built = Build();
    HDRPostProcessingDockWidget& dock = *built.dock;
    QSlider* inner = dock.m_pFocusPeakingValueSlider->innerSlider();
    const struct {
        double waitMs;
        bool taken;
    } presses[] = {{0.0, true}, {150.0, false}, {200.0, false}, {100.0, true}, {401.0, true}};
    for (const auto& p : presses) {
        clock.Advance(p.waitMs);
        const int before = inner->value();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QCoreApplication::sendEvent(inner, &key);
        // A press counts as taken when the value changes. That needs room to the right, which the
        // slider's start at 0.1 gives.
        EXPECT_EQ(inner->value() != before, p.taken) << "after " << p.waitMs << " ms";
    }
}

// The expected numbers fit a blend of background and base green with the fraction cut. On 0x2E2E2E
// (46 per channel) strong green is 0.2 * 46 + 0.8 * 143 = 123.6, so 123, and faint green is 0.65 *
// 46 + 0.35 * 143 = 79.95, so 79.
TEST(PanelGreens, MixesFollowTheBackground)
{
    const struct {
        int background;
        int faint[3];
        int strong[3];
    } cases[] = {
        {0x2E2E2E, {68, 79, 68}, {98, 123, 98}},
        {0x000000, {38, 50, 38}, {88, 114, 88}},
        {0xFFFFFF, {204, 215, 204}, {139, 165, 139}},
    };
    for (const auto& c : cases) {
        const auto g = HDRPostProcessingDockWidget::PanelGreens(c.background);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(g.faint[i], c.faint[i]) << std::hex << c.background << " channel " << i;
            EXPECT_EQ(g.strong[i], c.strong[i]) << std::hex << c.background << " channel " << i;
        }
        // Unlike the two mixes, these greens are the same for each background in the table.
        EXPECT_EQ(g.light[1], 157);
        EXPECT_EQ(g.base[1], 143);
    }
}

TEST(PanelWebAnim, QualityOfTheSliderAndTheAreaStaysHidden)
{
    auto built = Build();
    HDRPostProcessingDockWidget& dock = *built.dock;
    EXPECT_TRUE(dock.m_pWebAnimGroupBox->isHidden());
    EXPECT_EQ(dock.webAnimJpgQuality(), 80) << "as built";
    const struct {
        float fraction;
        int quality;
    } cases[] = {{0.0f, 10}, {1.0f, 100}, {0.5f, 55}};
    // The slider maps linearly onto 10 to 100, so the middle gives 10 + 0.5 * 90 = 55.
    for (const auto& c : cases) {
        dock.m_pWebAnimJpgQualitySlider->setValueRel(c.fraction);
        EXPECT_EQ(dock.webAnimJpgQuality(), c.quality) << c.fraction;
    }
}
