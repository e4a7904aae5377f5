// Colour element: fields and colour in both directions, the colour field and its modes.
#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>

#include "gui/kit/colorelement.h"
#include "gui/kit/spinboxes.h"
#include "qt_print.h"

namespace {

std::array<int, 3> Fields(const GUI::CColorElement& e)
{
    // Field() returns null in the field-only mode, so this helper is for elements built with
    // number fields.
    return {e.Field(0)->value(), e.Field(1)->value(), e.Field(2)->value()};
}

// Colours compared as 0xAARRGGBB: a colour built from HSL equals its RGB twin.
QRgb FieldColour(const GUI::CColorElement& e) { return e.ColorField()->pixmap().toImage().pixel(0, 0); }

}  // namespace

TEST(CColorElement, RgbAndHslFieldsRoundTrip)
{
    // Each case sets color, expects fields, then types editedValue into the field with index
    // editedField and expects edited.
    struct Case {
        int mode;
        QColor color;
        std::array<int, 3> fields;
        int editedField;
        int editedValue;
        QColor edited;
    };
    const Case cases[] = {
        {GUI::CColorElement::eMODE_RGB, QColor(10, 200, 30), {10, 200, 30}, 0, 99, QColor(99, 200, 30)},
        {GUI::CColorElement::eMODE_HSL, QColor::fromHsl(200, 150, 100), {200, 150, 100}, 0, 20,
         QColor::fromHsl(20, 150, 100)},
        // Grey has no hue: Qt's -1 shows as 0.
        {GUI::CColorElement::eMODE_HSL, QColor(128, 128, 128), {0, 0, 128}, 1, 255, QColor::fromHsl(0, 255, 128)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        GUI::CColorElement element(c.mode, true);
        QSignalSpy changed(&element, &GUI::CColorElement::SigValueChanged);
        element.SetColor(c.color);
        EXPECT_EQ(Fields(element), c.fields);
        EXPECT_EQ(changed.count(), 0) << "SetColor reports nothing";
        EXPECT_EQ(FieldColour(element), c.color.rgba());

        // One field changes and the other two keep their values. In the second case hue 200
        // becomes 20 while saturation 150 and lightness 100 stay. In the grey case raising
        // saturation to 255 gives a red, because the hue shown as 0 is used as a real hue.
        element.Field(c.editedField)->setValue(c.editedValue);
        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(element.GetColor().rgba(), c.edited.rgba());
        EXPECT_EQ(FieldColour(element), c.edited.rgba());
    }
}

TEST(CColorElement, ModesAndColourField)
{
    // The second constructor argument is either a size for the colour field or a bool that says
    // whether there is one.
    GUI::CColorElement fieldOnly(GUI::CColorElement::eMODE_FIELD_ONLY, QSize(30, 20));
    // Without number fields Field() answers null, so callers must check the mode or the pointer.
    EXPECT_EQ(fieldOnly.Field(0), nullptr);
    ASSERT_NE(fieldOnly.ColorField(), nullptr);
    EXPECT_EQ(fieldOnly.ColorField()->size(), QSize(30, 20));
    EXPECT_EQ(fieldOnly.layout()->count(), 1) << "no spacing before the only field";
    fieldOnly.SetReadOnly(true);  // nothing to do

    GUI::CColorElement noField(GUI::CColorElement::eMODE_RGB, false);
    EXPECT_EQ(noField.ColorField(), nullptr);
    noField.SetColor(QColor(1, 2, 3));
    // The extra parentheses are needed: the preprocessor would otherwise split the braced list at
    // its commas into further macro arguments.
    EXPECT_EQ(Fields(noField), (std::array<int, 3>{1, 2, 3}));
    noField.SetReadOnly(true);
    EXPECT_TRUE(noField.Field(2)->isReadOnly());

    GUI::CColorElement element(GUI::CColorElement::eMODE_RGB, true);
    element.SetColor(QColor(200, 100, 50));
    // Disabling paints the colour field black but does not lose the colour. Enabling brings 200,
    // 100, 50 back without another SetColor.
    element.setEnabled(false);
    EXPECT_EQ(FieldColour(element), qRgb(0, 0, 0));
    element.setEnabled(true);
    EXPECT_EQ(FieldColour(element), qRgb(200, 100, 50));
}
