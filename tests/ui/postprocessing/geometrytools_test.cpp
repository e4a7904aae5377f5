// The geometry buttons of the parameter pages: copy and paste between operators, clear, the gradient
// presets with their automatic copy, and the geometry painter's entry.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidgetItem>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QSignalSpy>

#include <algorithm>
#include <array>

#include "gui/kit/buttons.h"
#include "gui/kit/dialogs.h"
#include "modal_support.h"
#include "ui/options/optionswindow.h"
#include "ui/painters/geometrycontrols.h"
#include "ui/painters/painters.h"
#include "ui/postprocessing/positionpicker.h"
#include "ui/postprocessing/ppdock_test_util.h"
#include "ui/postprocessing/stacklist.h"
#include "ui/presetwindows/choosers.h"
#include "ui/preview/imagepreview.h"
#include "ui/preview/previewlabel.h"

namespace {

using namespace ppdocktest;
using Shape = std::array<float, 8>;

// Builds the XML of one operator holding a combo and one geometry parameter. The numbering in the
// template runs against the parameter order: %1 takes name and %2 takes kernel, so
// ("MP_calcPixelGeoA", "Form A") yields name="Form A" kernel="MP_calcPixelGeoA". Both strings go
// in unescaped and so must be free of XML special characters.
QString GeometryOperator(const char* kernel, const char* name)
{
    return QStringLiteral("<operator visible=\"1\" version=\"0\" pano=\"0\" name=\"%1\" kernel=\"%2\" type=\"enhance\" "
                          "precalcSmooth=\"0\"><combo visible=\"1\" version=\"0\" tooltip=\"t\"/>"
                          "<geometry visible=\"1\" version=\"0\" tooltip=\"t\" name=\"Form\"/></operator>")
        .arg(QLatin1String(name), QLatin1String(kernel));
}

// Reads shape n as eight floats in the order SetShape writes them, so a test can compare a whole
// shape with one EXPECT_EQ. An empty slot reads as eight zeros, which is why Shape{} stands for
// "no shape" below; shapes in use carry 1 or 2 as their first value.
Shape ShapeOf(const HDRPositionPicker* picker, unsigned n)
{
    Shape s{};
    picker->getGeometry(&s[0], &s[1], &s[2], &s[3], &s[4], &s[5], &s[6], &s[7], n);
    return s;
}

void SetShape(HDRPositionPicker* picker, unsigned n, const Shape& s)
{
    picker->setGeometry(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], n);
}

// Fixture with a dock built from two operators that differ only in name and kernel, so that an
// action on one can be checked against the other. Gallery and painter are real windows handed to
// the dock, while the decoration refresh and the usage events are replaced by a counter and a list
// that the tests read.
class GeometryTools : public ::testing::Test {
protected:
    // The catalogue has to be on disk before Build is given a source that names it. The rows are
    // added in the order of the kernels, so row 0 is Form A and row 1 is Form B, which select(0)
    // and select(1) rely on. Items are cloned because a QListWidgetItem can belong to one list
    // only.
    void SetUp() override
    {
        m_Folder.write(QStringLiteral("Addons/xml/geometry.xml"),
                       Catalogue(GeometryOperator("MP_calcPixelGeoA", "Form A") +
                                 GeometryOperator("MP_calcPixelGeoB", "Form B")));
        m_Built = Build(m_Folder.source({{0, QStringLiteral("geometry.xml")}}));
        dock().m_pGeometryGallery = &m_Gallery;
        dock().m_pGeometryPainterWindow = &m_Painter;
        dock().m_RefreshStackDecorations = [this] { ++m_iDecorations; };
        dock().m_GeometryUsageEvent = [this](const QString& key) { m_Usage << key; };
        // One stack row per fixture operator; the rows are selected without the stack editing's slots.
        for (const char* kernel : {"MP_calcPixelGeoA", "MP_calcPixelGeoB"})
            dock().m_pFilterStackList->addItem(dock().m_OperatorItems[index(kernel)]->clone());
    }
    HDRPostProcessingDockWidget& dock() { return *m_Built.dock; }
    // The position in m_OperatorKernels also serves as index into m_OperatorItems and as page
    // number for operatorControls. An unknown kernel gives -1, which is not a valid index for
    // either.
    int index(const char* kernel) { return int(dock().m_OperatorKernels.indexOf(QLatin1String(kernel))); }
    // Not a plain getter: asking for the controls of a page that is not yet built builds it.
    // Checks on isParameterPageBuilt therefore have to come before the first call for that
    // operator.
    const SPPOperatorControls& controls(const char* kernel) { return dock().operatorControls(index(kernel)); }
    // Entry 0 is the operator's single geometry, although a combo precedes it in the XML.
    HDRPositionPicker* picker(const char* kernel) { return controls(kernel).GeometryPickers[0]; }
    void select(int row)
    {
        QSignalBlocker block(dock().m_pFilterStackList);
        dock().m_pFilterStackList->setCurrentRow(row);
    }
    // Clicks the preset button of the operator and the gradient numbered preset (-1: closes the gallery).
    void choosePreset(const char* kernel, int preset)
    {
        // The handler is registered before the click because the click opens the gallery modally
        // and comes back only once it is closed; a handler set afterwards would come too late.
        test_support::WhenModal([this, preset](QWidget*) {
            if (preset >= 0)
                m_Gallery.gradientButton(preset)->click();
            else
                m_Gallery.closeButton()->click();
        });
        controls(kernel).GeometryPresetButtons[0]->click();
    }

    // Members are constructed in this order and destroyed in reverse, so the desktop scope is in
    // place before the dock and the windows exist and outlives them.
    DesktopScope m_Desktop{QSize(1920, 1080)};
    AddonFolder m_Folder;
    BuiltDock m_Built;
    HDRGradientWindow m_Gallery{nullptr};
    CGeometryPainter m_Painter{nullptr};
    int m_iDecorations = 0;
    QStringList m_Usage;
};

// Pages are built on first use: one built after a copy offers paste as one built before it does.
TEST_F(GeometryTools, APageFirstUsedAfterACopyOffersPaste)
{
    ASSERT_FALSE(dock().isParameterPageBuilt(index("MP_calcPixelGeoB")));
    select(0);
    controls("MP_calcPixelGeoA").GeometryCopyButtons[0]->click();
    // Checked again after the copy: it shows that copying on Form A did not build Form B's page.
    // The controls call in the next line is what builds it, with the clipboard already filled.
    ASSERT_FALSE(dock().isParameterPageBuilt(index("MP_calcPixelGeoB")));
    EXPECT_TRUE(controls("MP_calcPixelGeoB").GeometryPasteButtons[0]->isEnabled());
}

TEST_F(GeometryTools, CopyOnOneOperatorAndPasteOnAnotherGivesAllShapes)
{
    ASSERT_GE(index("MP_calcPixelGeoA"), 0);
    // Walking over every page also builds every page, so here the paste buttons exist before the
    // copy and must be switched on by it, unlike in the test above. Entries may be null and are
    // skipped.
    for (int p = 0; p < dock().operatorPageCount(); ++p)
        for (const GUI::CPushButton* paste : dock().operatorControls(p).GeometryPasteButtons)
            if (paste != nullptr) {
                EXPECT_FALSE(paste->isEnabled()) << "paste waits for the first copy";
            }

    // Each slot gets a different second value and the first alternates between 1 and 2, so a
    // dropped or swapped slot shows up. Slot 5, for example, holds {2, 0.05, 0.5, 0.1, 0.2, 1,
    // 0.25, 0.75}.
    for (unsigned n = 0; n < 32; ++n)
        SetShape(picker("MP_calcPixelGeoA"), n, {1.0f + float(n % 2), 0.01f * float(n), 0.5f, 0.1f, 0.2f, 1.0f, 0.25f, 0.75f});
    select(0);
    controls("MP_calcPixelGeoA").GeometryCopyButtons[0]->click();
    for (int p = 0; p < dock().operatorPageCount(); ++p)
        for (const GUI::CPushButton* paste : dock().operatorControls(p).GeometryPasteButtons)
            if (paste != nullptr) {
                EXPECT_TRUE(paste->isEnabled());
            }

    // The row has to follow the operator whose button is clicked, since the dock ignores geometry
    // buttons of an operator that is not selected.
    select(1);
    QSignalSpy announced(picker("MP_calcPixelGeoB"), &HDRPositionPicker::valueUpdated);
    controls("MP_calcPixelGeoB").GeometryPasteButtons[0]->click();
    for (unsigned n = 0; n < 32; ++n)
        EXPECT_EQ(ShapeOf(picker("MP_calcPixelGeoB"), n), ShapeOf(picker("MP_calcPixelGeoA"), n)) << n;
    // One signal for the whole paste, not one for each of the 32 shapes.
    EXPECT_EQ(announced.count(), 1);
    EXPECT_EQ(m_iDecorations, 1);
    EXPECT_EQ(m_Usage, (QStringList{"0708_GeometryEditCopy", "0709_GeometryEditPaste"}));
}

TEST_F(GeometryTools, PresetsReplaceTheShapesAndCopyNonEmptyOnesFirst)
{
    select(0);
    HDRPositionPicker* geo = picker("MP_calcPixelGeoA");
    // The geometry is still empty here, so this first preset has nothing to save and must leave
    // the clipboard and the paste button as they were.
    choosePreset("MP_calcPixelGeoA", 48);
    EXPECT_EQ(ShapeOf(geo, 0), (Shape{1, 0.8f, 0.8f, 0.1f, 0.5f, 1, 0.5f, 0.5f}));
    for (unsigned n = 1; n < 32; ++n) EXPECT_EQ(ShapeOf(geo, n), Shape{}) << n;
    EXPECT_TRUE(std::all_of(std::begin(dock().m_GeometryClipboard), std::end(dock().m_GeometryClipboard),
                            [](float v) { return v == 0.0f; }))
        << "empty shapes are not copied";
    EXPECT_FALSE(controls("MP_calcPixelGeoA").GeometryPasteButtons[0]->isEnabled());

    // Now slot 0 is in use, so the shape of preset 48 goes to the clipboard before preset 72
    // overwrites it with two shapes.
    choosePreset("MP_calcPixelGeoA", 72);
    EXPECT_EQ(ShapeOf(geo, 0), (Shape{1, 1, 1, 0.5f, 0, 1, 0, 0}));
    EXPECT_EQ(ShapeOf(geo, 1), (Shape{1, 1, 1, 0.5f, 0, 1, 1, 1}));
    EXPECT_EQ(ShapeOf(geo, 2), Shape{});
    // The clipboard is a flat run of floats, eight to a shape: the first eight are shape 0, and
    // element 8 is the first value of shape 1, which was empty when the copy was made.
    const Shape copied{dock().m_GeometryClipboard[0], dock().m_GeometryClipboard[1], dock().m_GeometryClipboard[2],
                       dock().m_GeometryClipboard[3], dock().m_GeometryClipboard[4], dock().m_GeometryClipboard[5],
                       dock().m_GeometryClipboard[6], dock().m_GeometryClipboard[7]};
    EXPECT_EQ(copied, (Shape{1, 0.8f, 0.8f, 0.1f, 0.5f, 1, 0.5f, 0.5f}));
    EXPECT_EQ(dock().m_GeometryClipboard[8], 0.0f);
    EXPECT_TRUE(controls("MP_calcPixelGeoB").GeometryPasteButtons[0]->isEnabled());
}

TEST_F(GeometryTools, ClosingTheGalleryChangesNothing)
{
    select(0);
    HDRPositionPicker* geo = picker("MP_calcPixelGeoA");
    SetShape(geo, 3, {2, 0.3f, 0.4f, 0.1f, 0.5f, 1, 0.2f, 0.6f});
    // Room for all 32 shapes of eight floats.
    float before[256];
    geo->getPoints(before);
    QSignalSpy announced(geo, &HDRPositionPicker::valueUpdated);
    choosePreset("MP_calcPixelGeoA", -1);
    float after[256];
    geo->getPoints(after);
    EXPECT_TRUE(std::equal(std::begin(before), std::end(before), std::begin(after)));
    EXPECT_EQ(announced.count(), 1) << "announced unchanged: the value flow recomputes nothing";
}

TEST_F(GeometryTools, ClearAsksWhileSafetyQuestionsAreOn)
{
    HDROptionsWindow options;
    options.m_pAutoSafeBoxCheckBox->setChecked(true);
    select(1);
    HDRPositionPicker* geo = picker("MP_calcPixelGeoB");
    const Shape shape{1, 0.5f, 0.5f, 0.1f, 0.5f, 1, 0.5f, 0.5f};
    SetShape(geo, 0, shape);
    struct Case {
        const char* answer;
        Shape expected;
    } cases[] = {{"Nein", shape}, {"Ja", Shape{}}};
    // "Nein" has to come first: it leaves the shape in place, so that "Ja" still has something to
    // clear. In the other order the declined case would start from an empty slot.
    for (const Case& c : cases) {
        // Stays empty if no message box appears, which makes the comparison of the question text
        // fail.
        QString asked;
        test_support::WhenModal([&asked, &c](QWidget* modal) {
            auto* box = qobject_cast<HDRMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            asked = box->text();
            (QLatin1String(c.answer) == QLatin1String("Ja") ? box->firstButton() : box->secondButton())->click();
        });
        controls("MP_calcPixelGeoB").GeometryClearButtons[0]->click();
        EXPECT_EQ(asked, QStringLiteral("Sollen alle Geometrien für diesen Effekt entfernt werden?"));
        EXPECT_EQ(ShapeOf(geo, 0), c.expected) << c.answer;
    }
    EXPECT_EQ(m_iDecorations, 2) << "declining refreshes the decorations too";
}

// The painter writes every finished change at once: a shape added in it is in the control whether the
// window is finished or closed with Escape; only a close by the program reports failure.
TEST_F(GeometryTools, PainterWritesChangesAtOnceAndOnlyAProgramCloseFails)
{
    select(0);
    HDRPositionPicker* geo = picker("MP_calcPixelGeoA");
    QSignalSpy announced(geo, &HDRPositionPicker::valueUpdated);
    QPushButton* addNegative = m_Painter.BottomControls()->Button(CGePaBottomControls::eADD_NEGATIVE);
    // The slots show that the first run's shape survived Escape: it took slot 0, so the shape
    // added in the second run lands in slot 1.
    struct Case {
        bool escape;
        unsigned slot;
    } cases[] = {{true, 0}, {false, 1}};
    for (const Case& c : cases) {
        QString header;
        test_support::WhenModal([this, &header, &c, addNegative](QWidget*) {
            header = m_Painter.Header()->text();
            addNegative->click();
            c.escape ? m_Painter.reject() : m_Painter.OnFinish();
        });
        controls("MP_calcPixelGeoA").GeometryEditButtons[0]->click();
        EXPECT_EQ(header, QStringLiteral("Form A"));
        // A shape added with the eADD_NEGATIVE button has 2 as its first value.
        EXPECT_EQ(ShapeOf(geo, c.slot)[0], 2.0f) << c.escape;
    }
    EXPECT_EQ(announced.count(), 2);
    EXPECT_EQ(m_iDecorations, 2);

    // Closed by the program: the dock leaves its decorations alone.
    test_support::WhenModal([this](QWidget*) { m_Painter.CloseControlled(); });
    controls("MP_calcPixelGeoA").GeometryEditButtons[0]->click();
    EXPECT_EQ(m_iDecorations, 2);
}

// Form B is selected while Form A's clear button is clicked. The shape must stay, and no usage
// event may be recorded for the ignored click.
TEST_F(GeometryTools, ButtonsOfAnotherOperatorThanTheSelectedRowDoNothing)
{
    select(1);
    SetShape(picker("MP_calcPixelGeoA"), 0, {1, 1, 1, 0, 0, 1, 0.5f, 0.5f});
    controls("MP_calcPixelGeoA").GeometryClearButtons[0]->click();
    EXPECT_EQ(ShapeOf(picker("MP_calcPixelGeoA"), 0)[0], 1.0f);
    EXPECT_TRUE(m_Usage.isEmpty());
}

}  // namespace

// After "Finish" the main view showed 100 % instead of the fitted 39 %: the renders at preview size and
// back end at actual size. The view comes back as it was lent: fitted, or at its zoom and scroll position.
TEST_F(GeometryTools, FinishGivesTheViewBackAsItWasLent)
{
    HDRImagePreview view(nullptr, nullptr);
    // Much smaller than the 1600 x 1000 picture, so fitting gives a zoom well below 100. At 150 %
    // the picture is 2400 wide, which leaves ample horizontal range for the scroll position 333.
    view.scrollArea()->setFixedSize(400, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QImage picture(1600, 1000, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    view.setPreviewPixmap(QPixmap::fromImage(picture));
    dock().m_pGeometryPainterView = &view;
    select(0);
    for (const bool fitted : {true, false}) {
        SCOPED_TRACE(fitted ? "fitted" : "zoomed");
        if (fitted) {
            view.fitToScreenAndCheck();
        } else {
            view.setZoom(150);
            view.fitButton()->setChecked(false);
            view.resizeLabel(true);
            // Set after resizeLabel because a scroll bar clamps its value to the current range,
            // which depends on the size of the label.
            view.scrollArea()->horizontalScrollBar()->setValue(333);
        }
        const int zoom = view.zoom();
        const int scroll = view.scrollArea()->horizontalScrollBar()->value();
        // The handler below puts the view at actual size. If it had started at 100, a view that
        // was never restored would pass as well.
        ASSERT_NE(zoom, 100);
        test_support::WhenModal([this, &view](QWidget*) {
            view.actualSizeClicked();  // what the render at preview size leaves
            m_Painter.OnFinish();
        });
        controls("MP_calcPixelGeoA").GeometryEditButtons[0]->click();
        EXPECT_EQ(view.zoom(), zoom);
        EXPECT_EQ(view.fitButton()->isChecked(), fitted);
        if (!fitted) EXPECT_EQ(view.scrollArea()->horizontalScrollBar()->value(), scroll);
    }
}
