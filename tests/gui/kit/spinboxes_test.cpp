// Kit spin boxes: commit on Enter or focus loss, wheel only with focus, silent setters, highlight.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "gui/kit/spinboxes.h"
#include "input_test_support.h"

using kit_test::ScrollHost;
using kit_test::Wheel;

namespace {

// A shown, active window with a box and a second focus target.
template <class Box>
struct Window {
    ScrollHost host;
    Box* box = new Box(&host);
    QLineEdit* other = new QLineEdit(&host);

    Window()
    {
        auto* layout = new QVBoxLayout(&host);
        layout->addWidget(box);
        layout->addWidget(other);
        EXPECT_TRUE(kit_test::ShowActive(&host));
    }
};

}  // namespace

TEST(KitSpinBoxes, TypedValueCommitsOnlyOnEnterOrFocusLoss)
{
    Window<GUI::CSpinBox> w;
    w.box->setRange(0, 100);
    QSignalSpy changed(w.box, &QSpinBox::valueChanged);
    w.box->setFocus();
    w.box->selectAll();
    QTest::keyClicks(w.box, "42");
    EXPECT_EQ(w.box->value(), 0);
    EXPECT_EQ(changed.count(), 0);
    QTest::keyClick(w.box, Qt::Key_Enter);
    EXPECT_EQ(w.box->value(), 42);
    EXPECT_EQ(changed.count(), 1);

    w.box->selectAll();
    QTest::keyClicks(w.box, "17");
    EXPECT_EQ(w.box->value(), 42);
    w.other->setFocus();
    EXPECT_EQ(w.box->value(), 17);
    EXPECT_EQ(changed.count(), 2);
}

TEST(KitSpinBoxes, WheelActsOnlyWithFocusOtherwiseTheParentScrolls)
{
    Window<GUI::CDoubleSpinBox> w;
    w.box->setRange(0.0, 10.0);
    w.box->setSingleStep(1.0);
    w.other->setFocus();
    Wheel(w.box, 1);
    EXPECT_EQ(w.box->value(), 0.0);
    EXPECT_EQ(w.host.wheels, 1);

    w.box->setFocus();
    EXPECT_EQ(w.box->focusPolicy(), Qt::WheelFocus);
    Wheel(w.box, 1);
    EXPECT_EQ(w.box->value(), 1.0);
    EXPECT_EQ(w.host.wheels, 1);

    w.other->setFocus();
    EXPECT_EQ(w.box->focusPolicy(), Qt::StrongFocus);
}

TEST(KitSpinBoxes, ExtendedBoxReportsOnlyRealChanges)
{
    GUI::CSpinBoxExt box(nullptr, 0, 255);
    EXPECT_EQ(box.value(), 127);
    EXPECT_EQ(box.buttonSymbols(), QAbstractSpinBox::NoButtons);
    QSignalSpy reported(&box, &GUI::CSpinBoxExt::SigValueChanged);

    EXPECT_FALSE(GUI::SetSpinValueSilent(&box, 127, false));
    EXPECT_EQ(reported.count(), 0);
    EXPECT_TRUE(GUI::SetSpinValueSilent(&box, 300, false));
    EXPECT_EQ(box.value(), 255);
    EXPECT_EQ(reported.count(), 1);
    EXPECT_TRUE(GUI::SetSpinValueSilent(&box, 10, true));
    EXPECT_EQ(reported.count(), 1);
    EXPECT_FALSE(box.signalsBlocked());

    // A user change back to the value before the silent one is still a change.
    box.setValue(255);
    EXPECT_EQ(reported.count(), 2);

    box.SetResetValue(-5);
    box.ResetValue(false);
    EXPECT_EQ(box.value(), 0);
    EXPECT_TRUE(box.IsAtResetValue());
    EXPECT_EQ(reported.count(), 3);
}

TEST(KitSpinBoxes, HighlightColoursTheNumberOffTheDefault)
{
    GUI::CSpinBoxExt box(nullptr, 0, 100);
    box.SetDefaultValue(50);
    box.setValue(50);
    EXPECT_FALSE(box.IsDefault());  // highlight off
    box.SetHighlightChanges(true);
    box.SetHighlightColor(QColor(0x12, 0x34, 0x56));
    EXPECT_TRUE(box.IsDefault());
    box.RefreshStyle();
    EXPECT_EQ(box.styleSheet(), GUI::ArrowlessSpinBoxSheet());
    box.setValue(49);
    box.RefreshStyle();
    EXPECT_EQ(box.styleSheet(), GUI::ArrowlessSpinBoxSheet() + "QSpinBox { color: #123456; }");
    box.show();
    box.setValue(50);  // a shown box refreshes by itself
    EXPECT_EQ(box.styleSheet(), GUI::ArrowlessSpinBoxSheet());
}

TEST(KitSpinBoxes, DoubleSetterLeavesSignalsUnblocked)
{
    QDoubleSpinBox box;
    QSignalSpy changed(&box, &QDoubleSpinBox::valueChanged);
    box.blockSignals(true);
    EXPECT_TRUE(GUI::SetDoubleValueSilent(&box, 3.0, false));
    EXPECT_FALSE(box.signalsBlocked());
    EXPECT_TRUE(GUI::SetDoubleValueSilent(&box, 4.0, true));
    EXPECT_FALSE(box.signalsBlocked());
    EXPECT_EQ(changed.count(), 0);
    GUI::SetDoubleValueSilent(&box, 5.0, false);
    EXPECT_EQ(changed.count(), 1);
}
