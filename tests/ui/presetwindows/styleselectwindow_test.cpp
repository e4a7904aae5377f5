// The interface style window: the bright switch derived from the colour handed in, the field's clamped
// pointer positions, what "Übernehmen" and "Verwerfen" leave for the caller, the switches that undo
// themselves, and the sizes by screen class.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <vector>

#include "engine/core/services/colorwheel.h"
#include "gui/kit/style.h"
#include "ui/presetwindows/styleselectwindow.h"

namespace {

// The tests hand a colour and a round switch to the window, show it, work it by clicks or mouse
// events and compare two sets of values. The working values follow each action at once, while
// m_iStyleColor and m_bRoundDesign are what the caller gets and change on confirming, not on
// discarding or closing. Expected colours are computed with the engine's own palette functions.
// The desktop size lives in the shared style object and decides the window's sizes, so a
// DesktopScope is set up before each window and puts the old size back when it goes out of scope.
class DesktopScope {
public:
    // The old size is read in the initializer list, which runs before the body overwrites it.
    explicit DesktopScope(QSize desktop) : m_Old(GUI::Style().DesktopSize()) { GUI::Style().SetDesktopSize(desktop); }
    // This also runs when a failed ASSERT leaves the test early, so the next test finds the size
    // it expects.
    ~DesktopScope() { GUI::Style().SetDesktopSize(m_Old); }

private:
    QSize m_Old;
};

// The position is relative to the widget and may lie outside it: sendEvent hands the event
// straight to the target without looking up what is under the pointer. The handler has finished
// when this returns.
void SendMouse(QWidget* target, QEvent::Type type, QPointF at)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

TEST(StyleSelectWindow, BrightSwitchFollowsTheColourHandedIn)
{
    DesktopScope desktop(QSize(1920, 1080));
    HDRStyleSelectWindow window(nullptr);
    const struct {
        int color;
        bool bright;
    } cases[] = {{0x808080, true}, {0x7F7F7F, false}, {0xFF8000, false}, {0xFFFF00, true}};
    // The cases fit a limit on the sum of the channels: 0x808080 gives 384 and counts as bright,
    // 0xFF8000 gives 383 and does not, although its red is at full strength.
    for (const auto& c : cases) {
        window.setCurrentStyle(c.color, false);
        window.show();
        EXPECT_EQ(window.brightCheckBox()->isChecked(), c.bright) << std::hex << c.color;
        window.hide();
    }
}

TEST(StyleSelectWindow, ConfirmingAtOnceCommitsTheColourUnderTheMarker)
{
    DesktopScope desktop(QSize(1920, 1080));
    HDRStyleSelectWindow window(nullptr);
    for (const int color : {0x5F7F9F, 0xA0A0A0, 0x203040}) {
        window.setCurrentStyle(color, true);
        window.show();
        const bool bright = window.brightCheckBox()->isChecked();
        float x = -1.0f, y = -1.0f;
        // This finds where in the palette the colour handed in belongs, as fractions of the
        // field's width and height, and the window has to put its marker there.
        MP_FindStyleColorPosition(400, 100, color, bright ? 1 : 0, &x, &y);
        EXPECT_FLOAT_EQ(float(window.markerPosition().x()), x);
        EXPECT_FLOAT_EQ(float(window.markerPosition().y()), y);
        std::vector<uint32_t> field(350 * 150);
        // Drawing the field returns the colour under the marker. The palette need not hold the
        // exact colour handed in, so this value, not the original one, is what confirming has to
        // store.
        const int under = MP_DrawStyleColorField(field.data(), 350, 150, 350, x, y, bright ? 1 : 0);

        // The swatch shows the working colour.
        const QImage swatch = window.swatch()->pixmap().toImage();
        // (75, 75) is the middle of the 150 x 150 swatch. pixel() returns the alpha in the top
        // byte, which the mask removes.
        EXPECT_EQ(int(swatch.pixel(75, 75) & 0xFFFFFFu), under);

        window.confirmButton()->click();
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.m_iStyleColor, under);
        // The round switch was handed in as true and not touched, so confirming has to pass it on
        // unchanged.
        EXPECT_TRUE(window.m_bRoundDesign);
    }
}

TEST(StyleSelectWindow, FieldReportsClampedFractionsAndMovesTheMarker)
{
    DesktopScope desktop(QSize(1920, 1080));
    HDRStyleSelectWindow window(nullptr);
    window.setCurrentStyle(0x406080, false);
    window.show();
    HDRStyleColorLabel* field = window.colorField();
    // The expected fractions below are pointer positions divided by this size, so they hold for a
    // 350 x 150 field only.
    ASSERT_EQ(field->size(), QSize(350, 150));

    const struct {
        QEvent::Type type;
        QPointF at;
        QPointF expected;
    } cases[] = {
        {QEvent::MouseButtonPress, QPointF(0, 75), QPointF(0.001, 0.5)},
        {QEvent::MouseMove, QPointF(500, 400), QPointF(0.999, 0.999)},
        {QEvent::MouseMove, QPointF(-20, -20), QPointF(0.001, 0.001)},
        {QEvent::MouseButtonPress, QPointF(175, 30), QPointF(0.5, 0.2)},
    };
    // A position is divided by the field size and kept within 0.001 to 0.999. (175, 30) gives
    // 175/350 = 0.5 and 30/150 = 0.2, while (500, 400) lies outside and ends at 0.999 in both
    // directions.
    for (const auto& c : cases) {
        SendMouse(field, c.type, c.at);
        EXPECT_NEAR(window.markerPosition().x(), c.expected.x(), 1e-6) << c.at.x();
        EXPECT_NEAR(window.markerPosition().y(), c.expected.y(), 1e-6) << c.at.y();
    }
    std::vector<uint32_t> picture(350 * 150);
    // The last case left the marker at (0.5, 0.2). The final argument 0 picks the darker palette,
    // as 0x406080 does not turn the bright switch on.
    EXPECT_EQ(window.workingColor(), MP_DrawStyleColorField(picture.data(), 350, 150, 350, 0.5f, 0.2f, 0));
    window.hide();
}

TEST(StyleSelectWindow, SwitchesClickedTwiceRestoreTheWorkingValues)
{
    DesktopScope desktop(QSize(1920, 1080));
    HDRStyleSelectWindow window(nullptr);
    window.setCurrentStyle(0x406080, false);
    window.show();
    // This sets the marker directly, without a mouse event, to a known place in the field.
    window.styleColorSelected(0.3f, 0.4f);
    const int before = window.workingColor();

    window.brightCheckBox()->click();
    EXPECT_NE(window.workingColor(), before) << "the lighter palette under the same marker";
    EXPECT_NEAR(window.markerPosition().x(), 0.3, 1e-6);
    window.brightCheckBox()->click();
    // The marker stayed where it was, so going back to the first palette has to give exactly the
    // same colour and not just a close one.
    EXPECT_EQ(window.workingColor(), before);

    window.roundCheckBox()->click();
    EXPECT_TRUE(window.workingRoundDesign());
    window.roundCheckBox()->click();
    EXPECT_FALSE(window.workingRoundDesign());
    window.hide();
}

TEST(StyleSelectWindow, DiscardKeepsWhatTheCallerHandedIn)
{
    DesktopScope desktop(QSize(1920, 1080));
    HDRStyleSelectWindow window(nullptr);
    window.setCurrentStyle(0x7F7F7F, true);
    window.show();
    window.styleColorSelected(0.9f, 0.1f);
    window.brightCheckBox()->click();
    window.roundCheckBox()->click();
    // If the working colour had not moved away from the one handed in, the checks after discarding
    // would prove nothing.
    ASSERT_NE(window.workingColor(), 0x7F7F7F);
    window.discardButton()->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.m_iStyleColor, 0x7F7F7F);
    // The round switch was handed in as true and clicked to false, so true here means that the
    // click was dropped.
    EXPECT_TRUE(window.m_bRoundDesign);

    // Closed any other way, the same.
    window.show();
    // The second showing changes the colour again, so that close() has a change to drop.
    window.styleColorSelected(0.2f, 0.2f);
    window.close();
    EXPECT_EQ(window.m_iStyleColor, 0x7F7F7F);
}

TEST(StyleSelectWindow, SizesByScreenClass)
{
    const struct {
        QSize desktop;
        int group;
        QSize field, swatch, button;
    } cases[] = {
        {QSize(3840, 2160), 825, QSize(525, 225), QSize(225, 225), QSize(126, 42)},
        {QSize(1920, 1836), 825, QSize(525, 225), QSize(225, 225), QSize(126, 42)},
        {QSize(3263, 1835), 550, QSize(350, 150), QSize(150, 150), QSize(86, 34)},
    };
    // The second and third case lie on either side of the switch: a height of 1836 gives the large
    // sizes even at a width of 1920, and 1835 stays small even at 3263. Group, field and swatch
    // grow by one half, as from 350 x 150 to 525 x 225; the buttons have sizes of their own.
    for (const auto& c : cases) {
        DesktopScope desktop(c.desktop);
        HDRStyleSelectWindow window(nullptr);
        window.setCurrentStyle(0x336699, false);
        window.show();
        EXPECT_EQ(window.findChild<QGroupBox*>()->width(), c.group);
        EXPECT_EQ(window.colorField()->size(), c.field);
        // The picture has to be drawn at the label's own size, not at the small size and then
        // stretched.
        EXPECT_EQ(window.colorField()->pixmap().size(), c.field);
        EXPECT_EQ(window.swatch()->size(), c.swatch);
        EXPECT_EQ(window.confirmButton()->size(), c.button);
        EXPECT_EQ(window.discardButton()->size(), c.button);
        EXPECT_EQ(window.windowTitle(), "Interface Stil anpassen");
        EXPECT_EQ(window.colorField()->toolTip(), "<H4><p>Tooltip ColorSelectLabel</p></H4><p></p>");
        // For looking at by eye: QUORREL_VIEW_SHOTS=<folder> keeps the window there.
        if (qEnvironmentVariableIsSet("QUORREL_VIEW_SHOTS"))
            window.grab().save(qEnvironmentVariable("QUORREL_VIEW_SHOTS") +
                               QStringLiteral("/styleselect_%1.png").arg(c.group));
        window.hide();
    }
}

}  // namespace
