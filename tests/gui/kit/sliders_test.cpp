// Kit slider compound and opacity slider: automatic steps, stepping rules, gesture reports, groove
// jumps, double-click reset, handle highlight, opacity and the spin box's Enter.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>
#include <QVBoxLayout>

#include "gui/kit/sliders.h"
#include "gui/kit/spinboxes.h"
#include "input_test_support.h"

namespace {

QRect HandleRect(QSlider* slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.subControls = QStyle::SC_All;
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
}

struct Spies {
    QSignalSpy changed;
    QSignalSpy finished;
    explicit Spies(GUI::CSlider* s)
        : changed(s, &GUI::CSlider::SigValueChanged), finished(s, &GUI::CSlider::SigControlFinished)
    {
    }
    void Expect(int c, int f, int line)
    {
        EXPECT_EQ(changed.count(), c) << "line " << line;
        EXPECT_EQ(finished.count(), f) << "line " << line;
        changed.clear();
        finished.clear();
    }
};

}  // namespace

TEST(KitSlider, AutomaticStepFollowsTheRange)
{
    struct Case {
        int minimum, maximum, step;
    };
    for (const Case c : {Case{0, 100, 5}, Case{0, 255, 10}, Case{1, 360, 25}, Case{0, 20, 1}, Case{-100, 100, 10},
                         Case{0, 30000, 1000}, Case{0, 30, 2}, Case{0, 3000, 250}}) {
        GUI::CSlider slider(nullptr, "t", "", "", "%", c.minimum, c.maximum, 0);
        EXPECT_EQ(slider.Slider()->singleStep(), c.step) << c.minimum << ".." << c.maximum;
        EXPECT_EQ(slider.GetValue(), (c.minimum + c.maximum) / 2);
    }
    GUI::CSlider plain(nullptr, "t", "a", "b");
    EXPECT_EQ(plain.Slider()->singleStep(), 5);
    plain.SetSingleStep(5000);
    EXPECT_EQ(plain.Slider()->singleStep(), 1000);
    plain.SetSingleStep(0);
    EXPECT_EQ(plain.Slider()->singleStep(), 5);
}

TEST(KitSlider, QuantisedFirstStepLandsOnAMultiple)
{
    GUI::CSlider slider(nullptr, "t", "", "", "", 1, 100, 0);
    slider.SetSingleStep(10);
    slider.SetQuantiseFirstStep(true);
    slider.SetValue(1, true);
    slider.SingleStepPlus();
    EXPECT_EQ(slider.GetValue(), 10);
    slider.SingleStepPlus();
    EXPECT_EQ(slider.GetValue(), 20);
    slider.SingleStepMinus();
    EXPECT_EQ(slider.GetValue(), 10);
}

TEST(KitSlider, ShiftMultipliesTheStepOnlyWhenAlone)
{
    GUI::CSlider slider(nullptr, "t", "", "", "", 0, 1000, 0);
    slider.SetSingleStep(5);
    slider.SetShiftTenfold(true);
    slider.SetValue(500, true);
    QTest::keyClick(slider.Slider(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(slider.GetValue(), 550);
    QTest::keyClick(slider.Slider(), Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(slider.GetValue(), 555);
    QTest::keyClick(slider.Slider(), Qt::Key_Left);
    EXPECT_EQ(slider.GetValue(), 550);
}

TEST(KitSlider, DragReportsOnceAtTheReleaseUnlessTracking)
{
    GUI::CSlider slider(nullptr, "t", "", "", "", 0, 100, 0);
    GUI::COpacitySlider* inner = slider.Slider();
    Spies spies(&slider);

    inner->setSliderDown(true);
    inner->setSliderPosition(60);
    inner->setSliderPosition(70);
    spies.Expect(0, 0, __LINE__);
    inner->setSliderDown(false);
    spies.Expect(1, 1, __LINE__);
    EXPECT_EQ(slider.GetValue(), 70);

    // Back to where it started: nothing to report.
    inner->setSliderDown(true);
    inner->setSliderPosition(80);
    inner->setSliderPosition(70);
    inner->setSliderDown(false);
    spies.Expect(0, 0, __LINE__);

    slider.SetTracking(true);
    inner->setSliderDown(true);
    inner->setSliderPosition(75);
    inner->setSliderPosition(76);
    spies.Expect(2, 0, __LINE__);
    inner->setSliderDown(false);
    spies.Expect(0, 1, __LINE__);

    // A silent set moves the reported value too: a release there says nothing.
    slider.SetValue(30, true);
    spies.Expect(0, 0, __LINE__);
    inner->setSliderDown(true);
    inner->setSliderPosition(30);
    inner->setSliderDown(false);
    spies.Expect(0, 0, __LINE__);
    slider.SetValue(40, false);
    spies.Expect(1, 1, __LINE__);
}

TEST(KitSlider, GrooveClickJumpsAndDoubleClickOnHandleRestoresReset)
{
    kit_test::ScrollHost window;
    auto* slider = new GUI::CSlider(&window, "t", "", "", "", 0, 100, 0);
    (new QVBoxLayout(&window))->addWidget(slider);
    window.resize(300, 80);
    ASSERT_TRUE(kit_test::ShowActive(&window));
    GUI::COpacitySlider* inner = slider->Slider();
    const int y = inner->height() / 2;
    Spies spies(slider);

    QTest::mouseClick(inner, Qt::LeftButton, Qt::NoModifier, QPoint(inner->width() - 1, y));
    EXPECT_EQ(slider->GetValue(), 100);
    spies.Expect(1, 1, __LINE__);
    QTest::mouseClick(inner, Qt::LeftButton, Qt::NoModifier, QPoint(0, y));
    EXPECT_EQ(slider->GetValue(), 0);
    spies.Expect(1, 1, __LINE__);

    slider->SetResetValue(40);
    slider->SetValue(80, true);
    spies.Expect(0, 0, __LINE__);
    // What the window system sends for a double click: press, release, double click, release.
    const QPoint handle = HandleRect(inner).center();
    QTest::mouseClick(inner, Qt::LeftButton, Qt::NoModifier, handle);
    QTest::mouseDClick(inner, Qt::LeftButton, Qt::NoModifier, handle);
    QTest::mouseRelease(inner, Qt::LeftButton, Qt::NoModifier, handle);
    EXPECT_EQ(slider->GetValue(), 40);  // the last release, now off the handle, does not jump
    EXPECT_EQ(spies.changed.count(), 1);
}

TEST(KitSlider, HandleTakesTheHighlightColourOffTheDefault)
{
    GUI::CSlider slider(nullptr, "t", "", "", "", 0, 100, 0);
    slider.SetHighlightChanges(true);
    slider.SetHandleColor(QColor(0x10, 0x20, 0x30));
    slider.SetDefaultValueRel(0.5f);
    slider.show();
    EXPECT_TRUE(slider.IsDefault());
    slider.SetValue(60, true);
    EXPECT_TRUE(slider.Slider()->styleSheet().contains("background: #102030;"));
    EXPECT_TRUE(slider.Slider()->styleSheet().contains(QColor(0x10, 0x20, 0x30).lighter(130).name()));
    EXPECT_FALSE(slider.IsDefault());
    slider.SetValue(50, true);
    EXPECT_TRUE(slider.Slider()->styleSheet().isEmpty());

    slider.SetHighlightChanges(false);
    EXPECT_FALSE(slider.IsDefault());
    slider.SetGrooveGradient("stop:0 #000000, stop:1.0 #ffffff");
    EXPECT_TRUE(slider.Slider()->styleSheet().startsWith("QSlider::groove:horizontal { background: qlineargradient("));
}

TEST(KitSlider, OpacityFadesOnlyWithoutASpinBox)
{
    GUI::CSlider plain(nullptr, "t", "a", "b");
    plain.SetOpacity(0.3f);
    EXPECT_FLOAT_EQ(plain.Slider()->GetOpacity(), 0.3f);
    EXPECT_FLOAT_EQ(plain.TitleLabel()->GetOpacity(), 0.3f);
    GUI::CSlider withBox(nullptr, "t", "", "", "%", 0, 10, 0);
    withBox.SetOpacity(0.3f);
    EXPECT_FLOAT_EQ(withBox.Slider()->GetOpacity(), 1.0f);
    EXPECT_FLOAT_EQ(withBox.TitleLabel()->GetOpacity(), 1.0f);
    EXPECT_EQ(withBox.findChildren<GUI::COpacityLabel*>().size(), 4);
    EXPECT_EQ(plain.findChildren<GUI::COpacityLabel*>().size(), 3);
    EXPECT_FLOAT_EQ(Helper::ValueRel(withBox), 0.5f);
}

TEST(KitSlider, EnterInTheSpinBoxCommitsAndHandsTheKeysToTheSlider)
{
    kit_test::ScrollHost window;
    auto* slider = new GUI::CSlider(&window, "t", "", "", "%", 0, 255, 0);
    (new QVBoxLayout(&window))->addWidget(slider);
    ASSERT_TRUE(kit_test::ShowActive(&window));
    Spies spies(slider);
    GUI::CSpinBoxExt* box = slider->SpinBox();
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "200");
    spies.Expect(0, 0, __LINE__);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(slider->GetValue(), 200);
    EXPECT_EQ(slider->Slider()->value(), 200);
    spies.Expect(1, 1, __LINE__);
    EXPECT_TRUE(slider->Slider()->hasFocus());
    QTest::keyClick(slider->Slider(), Qt::Key_Right);
    EXPECT_EQ(slider->GetValue(), 210);
    EXPECT_EQ(box->value(), 210);
    spies.Expect(1, 1, __LINE__);

    // Without focus the wheel scrolls the window.
    window.setFocus();
    kit_test::Wheel(slider->Slider(), 1);
    EXPECT_EQ(slider->GetValue(), 210);
    EXPECT_EQ(window.wheels, 1);
}
