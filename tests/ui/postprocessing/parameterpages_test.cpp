// Parameter pages: hidden controls keep their list entries and kinds, texture sliders mark their kinds,
// operators without parameters say so, sizes follow the desktop class, pickers draw what they edit, and
// every operator of the embedded catalogue gets a page whose kinds are where its driver reads them.
#include <gtest/gtest.h>

#include <QDomDocument>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QSpinBox>
#include <QStackedWidget>

#include <set>

#include "engine/core/tables.h"
#include "engine/core/texslots.h"
#include "engine/exec/control_traits.h"
#include "engine/exec/dispatcher.h"
#include "gui/kit/buttons.h"
#include "gui/kit/edits.h"
#include "gui/kit/hdrslider.h"
#include "gui/kit/spinboxes.h"
#include "ui/postprocessing/parameterpages.h"
#include "ui/postprocessing/positionpicker.h"
#include "ui/postprocessing/ppdock_test_util.h"

namespace {

using namespace ppdocktest;

// The lone % in the unit attribute survives, because arg() replaces only a % that is followed by a
// digit.
const QString kSlider = QStringLiteral(
    "<slider visible=\"%1\" isradius=\"0\" hastexture=\"%2\" version=\"%3\" style=\" \" tooltip=\"t\" name=\"%4\" "
    "low=\"l\" high=\"h\" unit=\"%\" min=\"%5\" max=\"%6\" default=\"%7\" grating=\"0\"/>");

QString Slider(const char* name, const char* visible, const char* texture, const char* version, int min, int max,
               const char* def)
{
    // The four strings go in with one call, so text inserted for one placeholder is not searched
    // for the next. The later calls each fill the lowest number left: %5 with min, %6 with max, %7
    // with the default.
    return kSlider.arg(QLatin1String(visible), QLatin1String(texture), QLatin1String(version), QLatin1String(name))
        .arg(min)
        .arg(max)
        .arg(QLatin1String(def));
}

const QString kPickers = QStringLiteral(
    "<line visible=\"1\" version=\"0\" tooltip=\"t\" name=\"Linie\" x1=\"0.1\" y1=\"0.2\" x2=\"0.9\" y2=\"0.8\"/>"
    "<position visible=\"1\" version=\"0\" tooltip=\"t\" name=\"Ort\" type=\"3\" x=\"0.25\" y=\"0.75\"/>"
    "<spline visible=\"1\" version=\"0\" tooltip=\"t\" name=\"Kurve\" category=\"0\" default=\"2\" color=\"0\"/>"
    "<color visible=\"1\" version=\"0\" tooltip=\"t\" name=\"Farbe\" r=\"0.9\" g=\"0.5\" b=\"0.1\"/>");

// The operator's record and page in a dock built with one add-on catalogue.
struct SFixturePage {
    // The other two members point into this dock, so they are valid only while built lives. The
    // dock is held by pointer, so returning the record by value does not move it.
    BuiltDock built;
    const SPPOperatorControls* controls = nullptr;
    QGroupBox* page = nullptr;
};

SFixturePage BuildFixture(const AddonFolder& folder, const QString& kernel)
{
    SFixturePage f;
    f.built = Build(folder.source({{0, QStringLiteral("pages.xml")}}));
    HDRPostProcessingDockWidget& dock = *f.built.dock;
    const int index = int(dock.m_OperatorKernels.indexOf(kernel));
    // ASSERT_GE cannot be used here, because it returns nothing and this function returns a value.
    // A missing kernel is reported and the record goes back with null pointers, which is why each
    // caller first asserts that controls is not null.
    EXPECT_GE(index, 0) << kernel.toStdString();
    if (index < 0) return f;
    // The position in m_OperatorKernels is also the page's index in the stack. Asking for the
    // controls builds the page if that has not happened yet.
    f.controls = &dock.operatorControls(index);
    f.page = qobject_cast<QGroupBox*>(dock.m_pParameterPageStack->widget(index));
    return f;
}

// A page of three sliders (a later version, a shown one, a texture slider) and the four pickers, built
// from its own add-on catalogue under kernel and title.
SFixturePage BuildRowsFixture(AddonFolder& folder, const QString& kernel, const QString& title)
{
    // All three sliders say visible="1", so the first one is hidden through its version alone. The
    // third takes its minimum and maximum, 900 and 917, as the range of texture slots it marks.
    const QString body = Slider("Versteckt", "1", "0", "4", 0, 100, "0.5") +
                         Slider("Stärke", "1", "0", "0", 0, 100, "0.65") +
                         Slider("Textur", "1", "1", "0", 900, 917, "0.0") + kPickers;
    // The catalogue has to be on disk before BuildFixture() runs, since the dock reads it while it
    // is being built.
    folder.write(QStringLiteral("Addons/xml/pages.xml"),
                 Catalogue(Operator(kernel, title, QStringLiteral("color"), {}, QStringLiteral("visible=\"1\""),
                                    QStringLiteral("0"), body)));
    return BuildFixture(folder, kernel);
}

class ParameterPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_InitLookupTables();
        MP_InitColorWheelPicture();
        // The texture marks are state of the whole process, so marks left by an earlier test would
        // be counted here. The range cleared, 890 to 929, is wider than the 895 to 924 that the
        // slider test reads.
        for (int slot = 890; slot < 930; ++slot) MP_UI_SetTextureRequired(slot, 0);
    }
    // As a member it is in place before SetUp() and lasts for the whole test. A test that needs
    // another desktop size nests a scope of its own.
    DesktopScope m_Desktop{QSize(3840, 2160)};
};

TEST_F(ParameterPages, HiddenControlsKeepTheirPlacesAndTextureSlidersMarkTheirSlots)
{
    AddonFolder folder;
    const SFixturePage f = BuildRowsFixture(folder, QStringLiteral("MP_calcPixelFixturePage"), QStringLiteral("Seite"));
    ASSERT_NE(f.controls, nullptr);
    const SPPOperatorControls& c = *f.controls;
    // The sizes are asserted because everything below indexes these lists. A slider and its button
    // share one index.
    ASSERT_EQ(c.Sliders.size(), 3);
    ASSERT_EQ(c.SliderButtons.size(), 3);

    // Version 4: row, button and list entries, both invisible.
    EXPECT_TRUE(c.Sliders[0]->isHidden());
    // isHidden() asks for the widget's own flag. isVisible() would also need every holder to be on
    // screen, which is checked separately on a shown page.
    EXPECT_TRUE(c.SliderButtons[0]->isHidden());
    // 0..100 with default 0.65 starts at 65 and keeps 65 as its default.
    EXPECT_FALSE(c.Sliders[1]->isHidden());
    EXPECT_EQ(c.Sliders[1]->value(), 65);
    EXPECT_EQ(c.Sliders[1]->defaultValue(), 65);
    // The texture slider: its button stands for it.
    EXPECT_TRUE(c.Sliders[2]->isHidden());
    EXPECT_FALSE(c.SliderButtons[2]->isHidden());
    // Both ends of the slider's range belong to it, which makes 18 slots. The loop starts five
    // slots before and runs seven past the end, so a range that is off by one on either side
    // fails.
    for (int slot = 895; slot < 925; ++slot)
        EXPECT_EQ(MP_UI_GetTextureRequired(slot), slot >= 900 && slot <= 917 ? 1 : 0) << slot;

    // One control per element, and the stack entry's kinds follow the elements, hidden ones included.
    EXPECT_EQ(c.LinePickers.size(), 1);
    EXPECT_EQ(c.PositionPickers.size(), 1);
    EXPECT_EQ(c.SplinePickers.size(), 1);
    EXPECT_EQ(c.ColorPickers.size(), 1);
    EXPECT_EQ(c.LayerModeComboBoxes.size(), 1);
    EXPECT_EQ(c.GeometryPickers.size(), 1);
    EXPECT_EQ(c.LayerModeComboBoxes[0]->count(), 124);

    // The pickers start at their catalogue defaults.
    float v[256];
    // getPoints() fills the caller's buffer, which has the 256 floats of a picker. A line's ends
    // lie in it as x1, y1, x2, y2, so v[3] is y2.
    c.LinePickers[0]->getPoints(v);
    EXPECT_FLOAT_EQ(v[0], 0.1f);
    EXPECT_FLOAT_EQ(v[3], 0.8f);
    c.PositionPickers[0]->getPoints(v);
    // The line left 0.2 in v[1], so a call that wrote nothing would not pass.
    EXPECT_FLOAT_EQ(v[1], 0.75f);
    EXPECT_EQ(c.PositionPickers[0]->markerType(), 3);
    c.SplinePickers[0]->getDefaultPoints(v);
    // Knots are stored as x, y pairs, so the y of knot 3 is at 2 * 3 + 1 = 7.
    EXPECT_FLOAT_EQ(v[7], 0.74f);  // gradation preset 2, knot 3
    c.ColorPickers[0]->getDefaultPoints(v);
    // A colour picker keeps its place on the wheel in the first two values and red, green, blue
    // from index 2 on. The colour goes through whole steps of 255: 0.9 gives 229.5, is cut to 229
    // and comes back as about 0.898.
    EXPECT_FLOAT_EQ(v[2], float(int(0.9f * 255)) / 255.0f);
    // The notice would be a direct child of the page, so labels deeper inside the controls are not
    // looked at.
    for (const QLabel* label : f.page->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        EXPECT_NE(label->text(), QStringLiteral("keine Parameter verfügbar"));
}

TEST_F(ParameterPages, OperatorWithOnlyHiddenLayerAndGeometrySaysItHasNoParameters)
{
    AddonFolder folder;
    // The operator itself is shown while its two elements are not. That is the case in which a
    // page would otherwise come up blank.
    folder.write(QStringLiteral("Addons/xml/pages.xml"),
                 Catalogue(QStringLiteral(
                     "<operator visible=\"1\" version=\"0\" pano=\"0\" name=\"Leer\" kernel=\"MP_calcPixelFixtureEmpty\" "
                     "type=\"mask\" precalcSmooth=\"0\"><combo visible=\"0\" version=\"0\" tooltip=\"t\"/>"
                     "<geometry visible=\"0\" version=\"0\" tooltip=\"t\" name=\"\"/></operator>")));
    const SFixturePage f = BuildFixture(folder, QStringLiteral("MP_calcPixelFixtureEmpty"));
    ASSERT_NE(f.controls, nullptr);
    const SPPOperatorControls& c = *f.controls;
    ASSERT_EQ(c.LayerModeComboBoxes.size(), 1);
    // A hidden blend mode list is created but not filled, where a shown one has its 124 entries.
    // Its place in the list is kept so that the index of a control still matches its element.
    EXPECT_EQ(c.LayerModeComboBoxes[0]->count(), 0);
    EXPECT_TRUE(c.LayerModeComboBoxes[0]->isHidden());
    EXPECT_TRUE(c.OpacitySpinBoxes[0]->isHidden());
    ASSERT_EQ(c.GeometryPickers.size(), 1);
    EXPECT_FALSE(c.GeometryPickers[0]->isEnabled());
    // The buttons of a hidden geometry element are null entries, not missing ones. Code that walks
    // these lists by index has to check for null before it uses a button.
    EXPECT_EQ(c.GeometryEditButtons[0], nullptr);
    EXPECT_EQ(c.GeometryPresetButtons[0], nullptr);
    const QList<QLabel*> labels = f.page->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    // Exactly one direct label means that the notice appears once and that no hidden control left
    // a caption behind.
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0]->text(), QStringLiteral("keine Parameter verfügbar"));
    EXPECT_EQ(labels[0]->size(), QSize(483, 15));
}

TEST_F(ParameterPages, SizesFollowTheDesktopClass)
{
    AddonFolder folder;
    // The catalogue is written once and each round of the loop below builds a new dock from it.
    folder.write(QStringLiteral("Addons/xml/pages.xml"),
                 Catalogue(QStringLiteral(
                     "<operator visible=\"1\" version=\"0\" pano=\"0\" name=\"Breite\" kernel=\"MP_calcPixelFixtureWide\" "
                     "type=\"color\" precalcSmooth=\"0\">%1<combo visible=\"1\" version=\"0\" tooltip=\"t\"/>"
                     "<geometry visible=\"1\" version=\"0\" tooltip=\"t\" name=\"\"/></operator>")
                               .arg(Slider("Stärke", "1", "0", "0", 0, 100, "0.5"))));
    const struct {
        QSize desktop;
        int slider, combo, comboHeight, editButton, topMargin;
    } cases[] = {
        {{3840, 2160}, 452, 323, 32, 83, 8},
        {{2560, 1440}, 360, 248, 24, 70, 4},
        {{1920, 1080}, 290, 196, 24, 62, 0},
    };
    for (const auto& s : cases) {
        // The scope must come before the dock, because the sizes are chosen while the page is
        // built. Being declared first, it also ends after the dock is destroyed.
        DesktopScope desktop(s.desktop);
        const SFixturePage f = BuildFixture(folder, QStringLiteral("MP_calcPixelFixtureWide"));
        ASSERT_NE(f.controls, nullptr);
        const SPPOperatorControls& c = *f.controls;
        EXPECT_EQ(c.Sliders[0]->width(), s.slider) << s.desktop.width();
        // The list's height does not shrink at every step: 32 on the largest desktop, then 24 on
        // both smaller ones, while the width differs in all three.
        EXPECT_EQ(c.LayerModeComboBoxes[0]->size(), QSize(s.combo, s.comboHeight)) << s.desktop.width();
        ASSERT_NE(c.GeometryEditButtons[0], nullptr);
        EXPECT_EQ(c.GeometryEditButtons[0]->width(), s.editButton) << s.desktop.width();
        // Pasting starts out disabled, whatever the desktop size.
        EXPECT_FALSE(c.GeometryPasteButtons[0]->isEnabled());
        EXPECT_EQ(f.page->layout()->contentsMargins().top(), s.topMargin) << s.desktop.width();
    }
}

TEST_F(ParameterPages, ShownPageDrawsTheCurveAndTheColourWheel)
{
    AddonFolder folder;
    folder.write(QStringLiteral("Addons/xml/pages.xml"),
                 Catalogue(Operator(QStringLiteral("MP_calcPixelFixtureDraw"), QStringLiteral("Bild"),
                                    QStringLiteral("color"), {}, QStringLiteral("visible=\"1\""), QStringLiteral("0"),
                                    kPickers)));
    const SFixturePage f = BuildFixture(folder, QStringLiteral("MP_calcPixelFixtureDraw"));
    ASSERT_NE(f.controls, nullptr);
    // The page on its own, shown as the stack would show it.
    QStackedWidget* stack = f.built.dock->m_pParameterPageStack;
    // The index has to be read while the page is still in the stack. After setParent(nullptr)
    // indexOf() would give -1, and the page could not go back to its place.
    const int index = stack->indexOf(f.page);
    f.page->setParent(nullptr);
    f.page->show();
    // A pixel near the page's corner stands for the page colour. Pixels of a picture with this
    // same colour are left out of the counts below.
    const QRgb background = f.page->grab().toImage().pixel(2, 2);

    // Counts the pixels of a picker's picture that differ from the page and pass a test.
    auto count = [&](const HDRPositionPicker* picker, const std::function<bool(QColor)>& test) {
        // The widget is rendered through grab(), so what counts is what a user would see, however
        // the picture comes to be painted.
        const QImage picture = picker->picture()->grab().toImage();
        int n = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixel(x, y) != background && test(picture.pixelColor(x, y))) ++n;
        return n;
    };
    // The curve: a light line across the picture (the background and the grid are dark).
    const int curve = count(f.controls->SplinePickers[0], [](QColor c) { return c.lightness() > 150; });
    // The picture is 483 pixels wide on this desktop, so a curve that crosses it and lights one
    // pixel per column gives about 483. The bound of 400 leaves room for columns that come out
    // darker.
    EXPECT_GT(curve, 400);
    // The wheel: saturated colours over much of the picture.
    const HDRPositionPicker* colour = f.controls->ColorPickers[0];
    const int wheel = count(colour, [](QColor c) { return c.hsvSaturation() > 100 && c.value() > 50; });
    // A disc that fills the square covers about 78 % of it. The bound asks for a tenth, 23328 of
    // 483 * 483 pixels, because the pale middle and dark colours do not pass the test.
    EXPECT_GT(wheel, colour->picture()->width() * colour->picture()->height() / 10);
    // Back in the stack the page belongs to the dock again and is destroyed with it. Left without
    // a parent, it would stay behind as a window of its own.
    stack->insertWidget(index, f.page);
}

TEST_F(ParameterPages, ShownPageShowsExactlyTheShownRows)
{
    AddonFolder folder;
    const SFixturePage f = BuildRowsFixture(folder, QStringLiteral("MP_calcPixelFixtureRows"), QStringLiteral("Zeilen"));
    ASSERT_NE(f.controls, nullptr);
    const SPPOperatorControls& c = *f.controls;
    ASSERT_EQ(c.Sliders.size(), 3);
    QStackedWidget* stack = f.built.dock->m_pParameterPageStack;
    const int index = stack->indexOf(f.page);
    f.page->setParent(nullptr);
    // isVisible() is true only when a widget and all its holders are shown, so the page has to be
    // on screen before the table is checked.
    f.page->show();

    const struct {
        // Slider and button are listed separately because they go separate ways: both hidden for
        // the later version, both shown for a plain slider, only the button shown for a texture
        // slider.
        const QWidget* control;
        bool visible;
        const char* what;
    } cases[] = {
        {c.Sliders[0], false, "slider of a later version"},
        {c.SliderButtons[0], false, "its button"},
        {c.Sliders[1], true, "shown slider"},
        {c.SliderButtons[1], true, "its real-time button"},
        {c.Sliders[1]->spinBox(), true, "its number box"},
        {c.Sliders[2], false, "texture slider"},
        {c.SliderButtons[2], true, "its texture button"},
        {c.SplinePickers[0]->gradationCombo(), true, "curve preset list"},
        {c.LayerModeComboBoxes[0], true, "blend mode list"},
        {c.GeometryPickers[0], false, "geometry holder"},
    };
    for (const auto& k : cases) {
        ASSERT_NE(k.control, nullptr) << k.what;
        EXPECT_EQ(k.control->isVisible(), k.visible) << k.what;
    }
    // The preset list sits in the picker's stack as its current page.
    const QWidget* presets = c.SplinePickers[0]->gradationCombo();
    // A stacked widget is the parent of its pages, so the list's parent is the stack itself. Only
    // the current page of a stack is visible, so the list could not be seen if another page were
    // in front.
    const auto* presetStack = qobject_cast<const QStackedWidget*>(presets->parentWidget());
    ASSERT_NE(presetStack, nullptr);
    EXPECT_EQ(presetStack->currentWidget(), presets);
    stack->insertWidget(index, f.page);
}

// Every operator of the embedded catalogue: a page with one control per element, a kernel the
// dispatcher lists, the geometry slot where the engine reads the shapes and the masking curve in a curve
// slot.
TEST(ParameterPageCensus, EveryEmbeddedOperatorGetsItsPageAndItsSlotsWhereItsDriverReadsThem)
{
    // This suite has no fixture, so each test sets the desktop size itself.
    DesktopScope desktop(QSize(1920, 1080));
    // The test reads the catalogue on its own and takes its expectations from the XML, not from
    // what the dock made of it.
    QFile file(QStringLiteral(":/operators/PPOperators.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QDomDocument document;
    // In recent Qt setContent() returns a result object that converts to bool only when asked to,
    // hence the cast.
    ASSERT_TRUE(bool(document.setContent(&file)));
    const BuiltDock built = Build();
    HDRPostProcessingDockWidget& dock = *built.dock;

    std::set<QString> listed;
    // The dispatcher's names go into a set once, so that each operator below needs just a lookup.
    for (int i = 0; i < MP_GetKernelTableSize(); ++i) listed.insert(QLatin1String(MP_GetKernelTableEntry(i).name));

    int accepted = 0;
    const QDomNodeList operators = document.documentElement().elementsByTagName(QStringLiteral("operator"));
    for (int i = 0; i < operators.size(); ++i) {
        const QDomElement op = operators.at(i).toElement();
        // The dock makes no page for an operator that is not shown. Skipping it here keeps
        // accepted comparable with the dock's list at the end.
        if (!ppcat::IsShown(op)) continue;
        ++accepted;
        const QString kernel = op.attribute(QStringLiteral("kernel"));
        SCOPED_TRACE(kernel.toStdString());
        EXPECT_TRUE(listed.count(kernel));
        const int index = int(dock.m_OperatorKernels.indexOf(kernel));
        ASSERT_GE(index, 0);
        ASSERT_NE(qobject_cast<QGroupBox*>(dock.m_pParameterPageStack->widget(index)), nullptr);
        const SPPOperatorControls& c = dock.operatorControls(index);
        // Controls are compared with elements kind by kind, so a control that was built as the
        // wrong kind shows up as two wrong counts.
        EXPECT_EQ(c.Sliders.size(), ControlElements(op, eSLIDER).size());
        EXPECT_EQ(c.PositionPickers.size(), ControlElements(op, ePOS).size());
        EXPECT_EQ(c.LinePickers.size(), ControlElements(op, eLINE).size());
        EXPECT_EQ(c.SplinePickers.size(), ControlElements(op, eSPLINE).size());
        EXPECT_EQ(c.ColorPickers.size(), ControlElements(op, eCOLOR).size());
        EXPECT_EQ(c.LayerModeComboBoxes.size(), ControlElements(op, eCOMBO).size());
        EXPECT_EQ(c.GeometryPickers.size(), ControlElements(op, eGEO).size());

        const QList<EPPParameterType> kinds = SlotKinds(op);
        EXPECT_LE(kinds.size(), 11);  // the record's control blocks
        // The engine's functions take a plain char pointer. The byte array is kept in a variable
        // because the pointer is used twice and is valid only while the array lives.
        const QByteArray name = kernel.toLatin1();
        const int geometry = MP_getGeometryIndex(name.constData());
        // A negative index means that the kernel reads no shapes, so there is nothing to compare.
        // Otherwise the slot with that number must be the geometry element. Moving elements around
        // in the catalogue would make the driver read another control's values.
        if (geometry >= 0) {
            ASSERT_LT(geometry, kinds.size());
            EXPECT_EQ(kinds[geometry], eGEO);
        }
        const int curve = MP_getMaskingCurveIndex(name.constData());
        if (curve >= 0) {
            // The bound is asserted first because kinds is indexed with a number that comes from
            // the engine, not from the catalogue.
            ASSERT_LT(curve, kinds.size());
            EXPECT_EQ(kinds[curve], eSPLINE);
        }
    }
    // The loop finds missing pages. The equal count also rules out extra ones for operators that
    // should not be shown.
    EXPECT_EQ(int(dock.m_OperatorKernels.size()), accepted);

    // Drivers that read a curve and a colour by block number.
    const struct {
        const char* kernel;
        // The numbers are positions in the list that SlotKinds() returns. MP_calcPixelAnalogGrain,
        // for example, needs a curve at 4 and a colour at 5, so its operator must have at least
        // six slots.
        int curveBlock, colourBlock;
    } readers[] = {{"MP_calcPixelSepia", 0, 1},     {"MP_calcPixelSinCity", 0, 1},
                   {"MP_calcPixelInvSinCity", 0, 1}, {"MP_calcPixelAnalogGrain", 4, 5},
                   {"MP_calcPixelAnalogHSLGrain", 4, 5}, {"MP_calcPixelAnalogHSVGrain", 4, 5}};
    for (const auto& r : readers) {
        SCOPED_TRACE(r.kernel);
        QDomElement op;
        // The search stops at the first operator with this kernel, because op is then no longer
        // null. A kernel absent from the catalogue leaves it null and fails the next assertion.
        for (int i = 0; i < operators.size() && op.isNull(); ++i)
            if (operators.at(i).toElement().attribute(QStringLiteral("kernel")) == QLatin1String(r.kernel))
                op = operators.at(i).toElement();
        ASSERT_FALSE(op.isNull());
        const QList<EPPParameterType> kinds = SlotKinds(op);
        // Checking the colour's block is enough, since the curve's block is the lower one in every
        // row of the table.
        ASSERT_GT(kinds.size(), r.colourBlock);
        EXPECT_EQ(kinds[r.curveBlock], eSPLINE);
        EXPECT_EQ(kinds[r.colourBlock], eCOLOR);
    }
    EXPECT_EQ(MP_getMaskingCurveIndex("MP_calcPixelSepia"), 0);
}

}  // namespace

// Hidden on purpose, not merely never shown yet.
bool HiddenByChoice(const QWidget* w) { return w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide); }

// One line per widget of a page, in creation order: what a user sees of it and what it starts at.
QStringList DescribePage(const QWidget* page)
{
    QStringList lines;
    float points[MP_MAX_PARAMETERSETS];
    // The search goes through all levels below the page, so the parts inside pickers and sliders
    // are described too.
    for (const QWidget* w : page->findChildren<QWidget*>()) {
        // The tooltip is free text and is put in last, so a percent sign with a digit in it is not
        // taken for a placeholder.
        QString line = QStringLiteral("%1 '%2' hidden=%3 enabled=%4 min=%5x%6 max=%7x%8 tip=%9")
                           .arg(QLatin1String(w->metaObject()->className()), w->objectName())
                           .arg(HiddenByChoice(w))
                           .arg(w->isEnabled())
                           .arg(w->minimumWidth())
                           .arg(w->minimumHeight())
                           .arg(w->maximumWidth())
                           .arg(w->maximumHeight())
                           .arg(w->toolTip());
        // These tests are not alternatives. A widget that matches several types adds a piece for
        // each, and one that matches none is still described by its class, state and sizes.
        if (const auto* s = qobject_cast<const HDRSlider*>(w))
            line += QStringLiteral(" slider %1 %2 %3 %4").arg(s->getTitle()).arg(s->valueRel()).arg(s->defaultRel()).arg(s->getUnit());
        if (const auto* s = qobject_cast<const QAbstractSlider*>(w))
            line += QStringLiteral(" range %1..%2 = %3").arg(s->minimum()).arg(s->maximum()).arg(s->value());
        if (const auto* s = qobject_cast<const QSpinBox*>(w))
            line += QStringLiteral(" range %1..%2 = %3").arg(s->minimum()).arg(s->maximum()).arg(s->value());
        if (const auto* s = qobject_cast<const QDoubleSpinBox*>(w))
            line += QStringLiteral(" range %1..%2 = %3").arg(s->minimum()).arg(s->maximum()).arg(s->value());
        if (const auto* c = qobject_cast<const QComboBox*>(w))
            line += QStringLiteral(" items %1 current %2").arg(c->count()).arg(c->currentIndex());
        if (const auto* b = qobject_cast<const QAbstractButton*>(w)) line += QStringLiteral(" text ") + b->text();
        if (const auto* l = qobject_cast<const QLabel*>(w)) line += QStringLiteral(" text ") + l->text();
        if (const auto* p = qobject_cast<const HDRPositionPicker*>(w)) {
            // Defaults are compared, not current points, and the first twelve values of them,
            // which is six x, y pairs.
            p->getDefaultPoints(points);
            line += QStringLiteral(" picker %1").arg(p->mode());
            for (int k = 0; k < 12; ++k) line += QStringLiteral(" %1").arg(points[k]);
        }
        lines << line;
    }
    return lines;
}

// Pages are built when they are first shown or asked for; built that way, in any order, each shows what a
// dock that builds every page at once shows.
TEST(ParameterPageCensus, PagesBuiltWhenShownOrAskedForMatchAFullBuild)
{
    DesktopScope desktop(QSize(1920, 1080));
    // The tables and the wheel picture are prepared before either dock exists, so that both start
    // from the same state.
    MP_InitLookupTables();
    MP_InitColorWheelPicture();
    const BuiltDock full = Build();
    full.dock->buildAllParameterPages();
    const BuiltDock lazy = Build();
    HDRPostProcessingDockWidget& dock = *lazy.dock;
    const int pages = dock.operatorPageCount();
    // A lower bound keeps the comparison from passing on an empty or nearly empty catalogue.
    ASSERT_GT(pages, 100);
    ASSERT_EQ(full.dock->operatorPageCount(), pages);
    // This has to be asked before anything is shown, because showing the stack already builds its
    // current page.
    for (int p = 0; p < pages; ++p) EXPECT_FALSE(dock.isParameterPageBuilt(p)) << "page " << p;

    // Every seventh page, from the back, is shown first; both docks show the same pages in the same order,
    // so that what showing changes (pickers fix their sizes) is the same on both.
    for (HDRPostProcessingDockWidget* d : {full.dock.get(), &dock}) {
        d->show();
        d->m_pParameterPageStack->show();
    }
    // A shown page shows its controls at once: each is visible unless it or a holder is hidden by choice.
    auto expectShown = [&dock](int p) {
        // An assertion inside the lambda leaves only the lambda, so the remaining pages are still
        // checked after a failure.
        ASSERT_TRUE(dock.isParameterPageBuilt(p)) << "page " << p;
        const QWidget* page = dock.m_pParameterPageStack->widget(p);
        ASSERT_TRUE(page->isVisible()) << "page " << p;
        for (const QWidget* w : page->findChildren<QWidget*>()) {
            // The walk goes from the widget up to the page. One holder hidden by choice is enough
            // to make the widget invisible. A widget inside a window of its own, such as a popup,
            // does not appear along with the page and is left out.
            bool shown = true, inWindow = false;
            for (const QWidget* v = w; v != page; v = v->parentWidget()) {
                inWindow = inWindow || v->isWindow();
                shown = shown && !HiddenByChoice(v);
            }
            if (!inWindow) EXPECT_EQ(w->isVisible(), shown) << "page " << p << " " << w->metaObject()->className();
        }
    };
    expectShown(dock.m_pParameterPageStack->currentIndex());
    // Going backwards builds the pages in an order other than that of the catalogue. A page whose
    // contents depended on the pages built before it would then differ from the full build.
    for (int p = pages - 1; p > 0; p -= 7) {
        full.dock->m_pParameterPageStack->setCurrentIndex(p);
        dock.m_pParameterPageStack->setCurrentIndex(p);
        expectShown(p);
    }
    // The others are asked for, from the back.
    for (int p = pages - 1; p >= 0; --p) dock.operatorControls(p);

    for (int p = 0; p < pages; ++p) {
        SCOPED_TRACE(dock.m_OperatorKernels[p].toStdString());
        const QStringList lines = DescribePage(dock.m_pParameterPageStack->widget(p));
        const QStringList expected = DescribePage(full.dock->m_pParameterPageStack->widget(p));
        // Lines are compared by index, so the counts must agree first. Otherwise one additional
        // widget would shift every line after it and go past the end of the shorter list.
        ASSERT_EQ(lines.size(), expected.size());
        for (int k = 0; k < lines.size(); ++k) EXPECT_EQ(lines[k], expected[k]) << "widget " << k;
    }
}
