// HDRSlider: step table, snapping, relative setters, double press, gesture signals, key repeat, wheel,
// the bare form and the radius mode.
#include <gtest/gtest.h>

#include <limits>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "engine/core/settings/interface.h"
#include "engine/core/settings/record.h"
#include "fake_clock.h"
#include "gui/kit/hdrslider.h"
#include "gui/kit/spinboxes.h"
#include "input_test_support.h"

namespace {

HDRSlider* NewSlider(QWidget* parent, int minimum, int maximum, int step = 5, int round = 1, bool tracking = false)
{
    // With a null parent the caller owns the slider, so those tests wrap it in a unique_ptr. With
    // a parent, Qt deletes it.
    return new HDRSlider(parent, "Radius", "-", "+", "px", minimum, maximum, step, round, tracking, " ", false);
}

struct Spies {
    QSignalSpy value, update, finish;
    explicit Spies(HDRSlider* s)
        : value(s, &HDRSlider::valueUpdated),
          update(s, &HDRSlider::controlUpdated),
          finish(s, &HDRSlider::controlFinished)
    {
    }
    // Compares the three counts and then clears them, so each call covers only what happened since
    // the previous one. The caller passes its line, because a failure would otherwise point only
    // into this helper.
    void Expect(int v, int u, int f, int line)
    {
        EXPECT_EQ(value.count(), v) << "line " << line;
        EXPECT_EQ(update.count(), u) << "line " << line;
        EXPECT_EQ(finish.count(), f) << "line " << line;
        value.clear();
        update.clear();
        finish.clear();
    }
};

}  // namespace

TEST(HDRSlider, SingleStepTableOnTheCatalogueRanges)
{
    // argument is the step asked for, step the one the slider really uses. They often differ,
    // since the range matters: asking for 5 gives 5 on 0..100, 10 on -100..100 and 8000 on
    // 0..200000.
    struct Case {
        int minimum, maximum, argument, step;
    };
    for (const Case c : {Case{0, 100, 5, 5}, Case{-100, 100, 5, 10}, Case{1000, 14500, 5, 500}, Case{0, 6400, 5, 250},
                         Case{-180, 180, 10, 10}, Case{0, 20, 5, 1}, Case{0, 40, 5, 2}, Case{0, 360, 5, 25},
                         Case{0, 1000, 5, 50}, Case{0, 200000, 5, 8000}}) {
        std::unique_ptr<HDRSlider> s(NewSlider(nullptr, c.minimum, c.maximum, c.argument));
        EXPECT_EQ(s->singleStep(), c.step) << c.minimum << ".." << c.maximum;
        EXPECT_EQ(s->innerSlider()->singleStep(), c.step);
        EXPECT_EQ(s->pageStep(), 0);
    }
}

TEST(HDRSlider, RoundStepSnapsToTheNearestMultiple)
{
    std::unique_ptr<HDRSlider> s(NewSlider(nullptr, 0, 360, 5, 90));
    // With a rounding step of 90 the halfway point goes up: 44 gives 0 and 45 gives 90. 300 is
    // nearer to 270 than to 360, and 359 becomes 360, still inside the range.
    for (const auto& [in, out] : {std::pair{44, 0}, {45, 90}, {300, 270}, {359, 360}, {0, 0}}) {
        s->setValueSilent(in);
        EXPECT_EQ(s->value(), out) << in;
        EXPECT_EQ(s->innerSlider()->value(), out);
        EXPECT_EQ(s->spinBox()->value(), out);
    }
    // An entry is snapped and written back.
    Spies spies(s.get());
    // 100 snaps to 90 and is written back into the spin box. That write-back must not count as a
    // second entry: one value and one finish are reported.
    s->spinBox()->setValue(100);
    EXPECT_EQ(s->spinBox()->value(), 90);
    EXPECT_EQ(s->value(), 90);
    spies.Expect(1, 0, 1, __LINE__);
}

TEST(HDRSlider, RelativeSettersAndDefaults)
{
    std::unique_ptr<HDRSlider> s(NewSlider(nullptr, 0, 100));
    s->setValueRel(1.0f);
    EXPECT_EQ(s->value(), 100);  // 101 clamped
    s->setValueRel(0.5f);
    EXPECT_EQ(s->value(), 50);
    s->setValueRel(-3.0f);
    EXPECT_EQ(s->value(), 0);
    s->setValueRelRounded(0.335f);
    EXPECT_EQ(s->value(), 34);
    // The fraction is computed from the stored whole number 34, not remembered from the 0.335
    // passed in.
    EXPECT_FLOAT_EQ(s->valueRel(), 0.34f);
    EXPECT_EQ(s->defaultValue(), 50);
    // 0.339 of 100 is 33.9: the plain setter cuts it to 33, the rounded one gives 34.
    s->setDefaultRel(0.339f);
    EXPECT_EQ(s->defaultValue(), 33);
    s->setDefaultRelRounded(0.339f);
    EXPECT_EQ(s->defaultValue(), 34);
    s->setDefault(500);
    EXPECT_EQ(s->defaultValue(), 100);
    EXPECT_FLOAT_EQ(s->defaultRel(), 1.0f);

    std::unique_ptr<HDRSlider> neg(NewSlider(nullptr, -100, 100));
    EXPECT_EQ(neg->value(), 0);  // the in-range value nearest 0
    EXPECT_EQ(neg->defaultValue(), 0);
    neg->setValueRel(0.25f);
    // A quarter of the way through 200 units is 50, counted from the minimum: -100 + 50 = -50.
    EXPECT_EQ(neg->value(), -50);
    EXPECT_FLOAT_EQ(neg->valueRelClamped(), 0.25f);
}

// Before: a NaN or infinite fraction from a damaged preset was converted to int (undefined).
TEST(HDRSlider, FractionsThatAreNoNumbersOrInfiniteLandInsideTheRange)
{
    // With a minimum of -100 the results for NaN and negative infinity differ from a plain 0.
    std::unique_ptr<HDRSlider> s(NewSlider(nullptr, -100, 100));
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // NaN ends at the minimum. Infinite fractions and huge finite ones such as 1e30, whose product
    // no int can hold, end at the limit on their side.
    const struct {
        float x;
        int value;
        int rounded;
    } cases[] = {{nan, -100, -100}, {inf, 100, 100}, {-inf, -100, -100}, {1e30f, 100, 100}, {-1e30f, -100, -100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        s->setValueRel(c.x);
        EXPECT_EQ(s->value(), c.value);
        s->setValueRelRounded(c.x);
        EXPECT_EQ(s->value(), c.rounded);
        s->setDefaultRel(c.x);
        EXPECT_EQ(s->defaultValue(), c.value);
        s->setDefaultRelRounded(c.x);
        EXPECT_EQ(s->defaultValue(), c.rounded);
    }
}

TEST(HDRSlider, SecondPressWithin200MsRestoresTheDefault)
{
    test_clock::FakeClock clock;
    std::unique_ptr<HDRSlider> s(NewSlider(nullptr, 0, 100));
    s->setDefault(30);
    s->setValueSilent(80);
    QSlider* inner = s->innerSlider();
    Spies spies(s.get());
    // A press without movement: down and up at the same moment of the fake clock.
    auto press = [&] {
        inner->setSliderDown(true);
        inner->setSliderDown(false);
    };

    press();
    // 250 ms is too long for a double press, so 80 stays. That second press starts a new interval,
    // and the third, 150 ms later, is within 200 ms of it and restores 30.
    clock.Advance(250);
    press();
    EXPECT_EQ(s->value(), 80);
    clock.Advance(150);
    press();
    EXPECT_EQ(s->value(), 30);
    EXPECT_GE(spies.value.count(), 1);

    s->setValueSilent(80);
    s->m_bResetOnDoubleClick = false;
    // The long pause separates these presses from the ones above. The two that follow are only 50
    // ms apart, so only the switched-off flag keeps the value at 80.
    clock.Advance(500);
    press();
    clock.Advance(50);
    press();
    EXPECT_EQ(s->value(), 80);
}

TEST(HDRSlider, GestureSignals)
{
    std::unique_ptr<HDRSlider> s(NewSlider(nullptr, 0, 100));
    QSlider* inner = s->innerSlider();
    s->m_bResetOnDoubleClick = false;  // the presses below come faster than a double press
    s->setValueSilent(10);
    Spies spies(s.get());

    // The first completed gesture always reports a value.
    inner->setSliderDown(true);
    // Without tracking the drag moves the spin box only. value() stays 10 and no signal is sent
    // until the release, which reports 45 once.
    inner->setSliderPosition(40);
    inner->setSliderPosition(45);
    spies.Expect(0, 0, 0, __LINE__);
    EXPECT_EQ(s->spinBox()->value(), 45);  // the number follows the drag
    EXPECT_EQ(s->value(), 10);
    inner->setSliderDown(false);
    spies.Expect(1, 0, 1, __LINE__);
    EXPECT_EQ(s->value(), 45);

    // With tracking the movement itself reports the value and an update. The release then has
    // nothing new to report and only finishes.
    s->m_bTracking = true;
    inner->setSliderDown(true);
    inner->setSliderPosition(50);
    spies.Expect(1, 1, 0, __LINE__);
    inner->setSliderDown(false);
    spies.Expect(0, 0, 1, __LINE__);

    // Entering the current value only finishes.
    s->spinBox()->setValue(51);
    spies.Expect(1, 0, 1, __LINE__);
    // Emitted by hand, because setValue(51) on a spin box that already shows 51 sends nothing.
    emit s->spinBox()->valueChanged(51);
    spies.Expect(0, 0, 1, __LINE__);

    // After a reset the release at the default is still a change.
    s->setDefault(51);
    s->resetToDefault();
    inner->setSliderDown(true);
    inner->setSliderDown(false);
    spies.Expect(1, 0, 1, __LINE__);

    // In contrast to the reset above, the release after this setter only finishes and reports no
    // value.
    s->setValueRelKeepLast(0.2f);
    inner->setSliderDown(true);
    inner->setSliderDown(false);
    spies.Expect(0, 0, 1, __LINE__);
}

TEST(HDRSlider, HeldArrowKeyMovesAtMostOneStepPer100Ms)
{
    test_clock::FakeClock clock;
    std::unique_ptr<HDRSlider> s(NewSlider(nullptr, 0, 100));
    s->setValueSilent(50);
    QSlider* inner = s->innerSlider();
    // Presses without releases stand for a held key. Each accepted press moves by the single step
    // of 5, so two of them lead from 50 to 60. The press at 90 ms is still too early after the one
    // at 0.
    for (int i = 0; i < 5; ++i) {
        QTest::keyPress(inner, Qt::Key_Right, Qt::NoModifier);
        clock.Advance(30);
    }
    EXPECT_EQ(s->value(), 60);  // presses at 0, 30, 60, 90, 120 ms: taken at 0 and 120
}

TEST(HDRSlider, WheelOverAnUnfocusedSliderScrollsTheDock)
{
    kit_test::ScrollHost dock;
    HDRSlider* s = NewSlider(&dock, 0, 100);
    (new QVBoxLayout(&dock))->addWidget(s);
    ASSERT_TRUE(kit_test::ShowActive(&dock));
    s->setValueSilent(50);
    // The wheel goes to the inner slider. As that has no focus, it must not move, and the parent
    // must receive the event instead, counted in dock.wheels.
    kit_test::Wheel(s->innerSlider(), 1);
    EXPECT_EQ(s->innerSlider()->value(), 50);
    EXPECT_EQ(dock.wheels, 1);
}

TEST(HDRSlider, BareFormShowsOnlyTheSliderAndItsEndTexts)
{
    QWidget window;
    auto* s = new HDRSlider(&window, "dark", "bright");
    window.show();
    // The spin box exists in the bare form too, only hidden, so spinBox() can be used without a
    // null check.
    EXPECT_FALSE(s->spinBox()->isVisible());
    EXPECT_TRUE(s->innerSlider()->isVisible());
    QStringList visible;
    for (QLabel* label : s->findChildren<QLabel*>())
        if (label->isVisible()) visible << label->text();
    // Sorted because findChildren follows the object tree, not the order on screen.
    visible.sort();
    EXPECT_EQ(visible, QStringList({"bright", "dark"}));
    EXPECT_EQ(s->maximum(), 100);
    EXPECT_EQ(s->singleStep(), 5);
    EXPECT_EQ(s->spinBox()->styleSheet(), GUI::ArrowlessSpinBoxSheet());

    s->setEnabledSilent(false);
    EXPECT_TRUE(s->spinBox()->styleSheet().contains("QSpinBox { color : rgba("));
}

TEST(HDRSlider, RadiusModeFollowsTheKernelMultiplier)
{
    // The multiplier is global, so it is saved here and put back at the end for the tests that
    // follow.
    const float multiplier = MP_UI_GetUnitKernelMultiplier();
    QString caption;
    // The sink is static and holds a reference to the local caption. It must be cleared before
    // this function returns, or a later paint would write to a dead string.
    HDRSlider::setRadiusCaptionSink([&caption](const QString& text) { caption = text; });
    QWidget window;
    HDRSlider* s = NewSlider(&window, 0, 100);
    (new QVBoxLayout(&window))->addWidget(s);
    s->m_bIsRadius = true;
    s->setDefault(20);
    s->setValueSilent(50);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    MP_UI_SetUnitKernelMultiplier(0.5f);
    // The slider takes over a new multiplier when it paints, and repaint() paints at once. That
    // only works on a visible widget, hence the wait for the window above.
    s->repaint();
    EXPECT_EQ(s->maximum(), 100);
    EXPECT_EQ(caption, "Radius");
    EXPECT_FLOAT_EQ(MP_UI_GetRadiusDisplayValue(), 50.0f);

    QSignalSpy value(s, &HDRSlider::valueUpdated);
    // Doubling the multiplier from 0.5 to 1.0 doubles everything shown: maximum 100 to 200, value
    // 50 to 100, default 20 to 40.
    MP_UI_SetUnitKernelMultiplier(1.0f);
    s->repaint();
    EXPECT_EQ(s->maximum(), 200);
    EXPECT_EQ(s->innerSlider()->maximum(), 200);
    EXPECT_EQ(s->spinBox()->maximum(), 200);
    EXPECT_EQ(s->value(), 100);
    EXPECT_EQ(s->defaultValue(), 40);
    // Rescaling changes the numbers but is not an edit, so listeners hear nothing.
    EXPECT_EQ(value.count(), 0);

    HDRSlider::setRadiusCaptionSink(nullptr);
    MP_UI_SetUnitKernelMultiplier(multiplier);
}
