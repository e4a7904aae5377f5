// The geometry painter window over a picture: the controls write the shapes into the geometry control at
// once, the sliders follow while dragged, the move keys, reset, the strength menu, the pulse and the
// mouse. With QUORREL_SCREENSHOT_DIR set the window with three shapes is saved as "geometry_painter.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <array>
#include <vector>

#include "gui/kit/messages.h"
#include "gui/kit/sliders.h"
#include "gui/kit/style.h"
#include "modal_support.h"
#include "ui/painters/geometrycontrols.h"
#include "ui/painters/geometrypainter.h"
#include "ui/postprocessing/positionpicker.h"

namespace {

using Shape = std::array<float, 8>;

// Reads slot n back as one array, so a test can compare a whole shape with ==. The order is the
// control's own: direction, size x, size y, sharpness, exponent, intensity, centre x, centre y.
Shape ShapeOf(const HDRPositionPicker& picker, unsigned n)
{
    Shape s{};
    picker.getGeometry(&s[0], &s[1], &s[2], &s[3], &s[4], &s[5], &s[6], &s[7], n);
    return s;
}

// Puts another desktop size into the shared style for as long as the object lives. The old size is
// kept first and set again by the destructor, so later tests see the size they started with.
class Desktop {
public:
    explicit Desktop(QSize size) : m_Old(GUI::Style().DesktopSize()) { GUI::Style().SetDesktopSize(size); }
    ~Desktop() { GUI::Style().SetDesktopSize(m_Old); }

private:
    QSize m_Old;
};

// Every security question answers yes without being shown, as with the confirmation option off.
class NoQuestions : public GUI::IMessageOptions {
public:
    // Installs itself as the global message options and remembers the object it replaces. Uses
    // must nest, since the destructor puts exactly that earlier object back.
    NoQuestions() : m_Previous(GUI::MessageOptions()) { GUI::SetMessageOptions(this); }
    ~NoQuestions() override { GUI::SetMessageOptions(m_Previous); }
    bool AlwaysShowSecurityQueries() const override { return false; }
    bool AlwaysShowInformation() const override { return false; }

private:
    GUI::IMessageOptions* m_Previous;
};

class GeometryPainterWindow : public ::testing::Test {
protected:
    GeometryPainterWindow()
    {
        // A grey picture with a lighter square, 600 x 400.
        m_Image.assign(size_t(600 * 400 * 3), 20000);
        // The square covers columns 200 to 399 and rows 100 to 299. The picture is interleaved,
        // three values to a pixel, hence the index (y * 600 + x) * 3 + c.
        for (int y = 100; y < 300; ++y)
            for (int x = 200; x < 400; ++x)
                for (int c = 0; c < 3; ++c) m_Image[size_t((y * 600 + x) * 3 + c)] = 50000;
        // The painter gets a pointer into m_Image and no copy, so the vector must not be resized
        // while the window can still ask for the picture.
        m_Painter.SetImageSource([this](int& w, int& h) -> const uint16_t* {
            w = 600;
            h = 400;
            return m_Image.data();
        });
    }
    QPushButton* button(CGePaBottomControls::EButton which) { return m_Painter.BottomControls()->Button(which); }
    // Runs the window with the checks inside; returns what Show returned.
    bool run(std::function<void()> inside, bool finish = true)
    {
        // Queued before Show, which does not return until the window is closed. An ASSERT that
        // fails in the passed checks leaves only their own function, so OnFinish still runs and
        // the test does not hang. With finish false the checks must close the window themselves.
        test_support::WhenModal([this, inside, finish](QWidget*) {
            inside();
            if (finish) m_Painter.OnFinish();
        });
        return m_Painter.Show(&m_Picker, QStringLiteral("Tonwert"));
    }

    // Member order matters: the desktop size is set before the painter is built and put back after
    // it is gone, and the picture and the picker outlive the painter that works on them.
    Desktop m_Desktop{QSize(1920, 1080)};
    std::vector<uint16_t> m_Image;
    HDRPositionPicker m_Picker{5, QStringLiteral("Form"), nullptr};
    CGeometryPainter m_Painter{nullptr};
};

}  // namespace

TEST_F(GeometryPainterWindow, ShowNeedsAControlAndEscapeCountsAsFinished)
{
    // No modal action is queued here: without a control Show has to return false at once instead
    // of opening the window.
    EXPECT_FALSE(m_Painter.Show(nullptr, QStringLiteral("x")));
    // Four fifths of the desktop: 1920 * 0.8 = 1536 and 1080 * 0.8 = 864.
    EXPECT_EQ(m_Painter.FixedSize(), QSize(1536, 864));
    test_support::WhenModal([this](QWidget*) { QTest::keyClick(&m_Painter, Qt::Key_Escape); });
    EXPECT_TRUE(m_Painter.Show(&m_Picker, QStringLiteral("Tonwert")));
    EXPECT_EQ(m_Painter.Header()->text(), QStringLiteral("Tonwert"));
    EXPECT_TRUE(run([] {}));
    // Closing through CloseControlled is the one way out in this test that makes Show return
    // false; Escape and OnFinish both give true.
    test_support::WhenModal([this](QWidget*) { m_Painter.CloseControlled(); });
    EXPECT_FALSE(m_Painter.Show(&m_Picker, QStringLiteral("Tonwert")));
}

TEST_F(GeometryPainterWindow, ButtonsWriteTheControlAndFollowTheShapeCount)
{
    // Counts the control's change signals, which shows how often the window really wrote to it.
    QSignalSpy written(&m_Picker, &HDRPositionPicker::valueUpdated);
    run([&] {
        ASSERT_TRUE(m_Painter.Label()->HasPixmap());
        EXPECT_FALSE(button(CGePaBottomControls::eRESET)->isEnabled());
        button(CGePaBottomControls::eADD_POSITIVE)->click();
        // The defaults of a new shape: positive direction (1), a quarter of the picture as size on
        // both axes, intensity 1 and the centre in the middle.
        EXPECT_EQ(ShapeOf(m_Picker, 0), (Shape{1, 0.25f, 0.25f, 0.5f, 0.5f, 1, 0.5f, 0.5f}));
        EXPECT_EQ(written.count(), 1);
        // With a single shape there is nothing to step to, so both buttons stay off while Delete
        // is already available.
        EXPECT_FALSE(button(CGePaBottomControls::eNEXT)->isEnabled());
        EXPECT_FALSE(button(CGePaBottomControls::ePREVIOUS)->isEnabled());
        EXPECT_TRUE(button(CGePaBottomControls::eDELETE)->isEnabled());
        // Shape 0 exists already, so the loop starts at 1 and fills the remaining slots up to the
        // last one, 31.
        for (int n = 1; n < MP_MAX_GEOMETRYSETS; ++n) button(CGePaBottomControls::eADD_NEGATIVE)->click();
        // Direction 2 stands for a negative shape.
        EXPECT_EQ(ShapeOf(m_Picker, 31)[0], 2.0f);
        // Every button that would need a free slot is off once the list is full; the button number
        // is printed when one fails.
        for (auto which : {CGePaBottomControls::eADD_POSITIVE, CGePaBottomControls::eADD_NEGATIVE,
                           CGePaBottomControls::eDUPLICATE})
            EXPECT_FALSE(button(which)->isEnabled()) << which;
        EXPECT_TRUE(button(CGePaBottomControls::eNEXT)->isEnabled());

        // With the confirmation option off Reset clears without a question.
        NoQuestions noQuestions;
        button(CGePaBottomControls::eRESET)->click();
        // A cleared slot is eight zeros, the direction included, and a direction of 0 is what
        // marks a slot as free.
        for (unsigned n = 0; n < 32; ++n) EXPECT_EQ(ShapeOf(m_Picker, n), Shape{}) << n;
        EXPECT_EQ(m_Painter.Label()->UsedCount(), 0);
    });
}

TEST_F(GeometryPainterWindow, SlidersFollowWhileDraggedAndWriteOnRelease)
{
    // Written before the window opens, because Show takes the shapes over from the control. The
    // sharpness under test is the fourth value, 0.5.
    m_Picker.setGeometry(1, 0.2f, 0.2f, 0.5f, 0.5f, 1, 0.5f, 0.5f, 0);
    run([&] {
        GUI::CSlider* sharpness = m_Painter.TopControls()->SharpnessSlider();
        EXPECT_FALSE(sharpness->IsControlEnabled()) << "nothing selected";
        m_Painter.Label()->SelectGeometry(0);
        // The shape is selected on the label directly, and OnUpdate then brings the controls in
        // line with the new selection.
        m_Painter.OnUpdate();
        ASSERT_TRUE(sharpness->IsControlEnabled());
        const int renders = m_Painter.Label()->RenderCount();
        // The slider counts in hundredths, so 80 stands for a sharpness of 0.8. The two handlers
        // are called by hand to play the drag and the release one after the other.
        sharpness->SetValue(80, true);
        m_Painter.TopControls()->OnSliderControlUpdated();
        EXPECT_GT(m_Painter.Label()->RenderCount(), renders);
        // Dragging renders a new preview while the control still holds the old 0.5; the value
        // reaches it with the finishing call below.
        EXPECT_EQ(ShapeOf(m_Picker, 0)[3], 0.5f) << "not written while dragged";
        m_Painter.TopControls()->OnSliderControlFinished();
        EXPECT_FLOAT_EQ(ShapeOf(m_Picker, 0)[3], 0.8f);
    });
}

TEST_F(GeometryPainterWindow, MoveKeysStepInViewPixelsAndWriteEveryTime)
{
    m_Picker.setGeometry(2, 0.1f, 0.1f, 0.5f, 0.5f, 1, 0.5f, 0.5f, 0);
    QSignalSpy written(&m_Picker, &HDRPositionPicker::valueUpdated);
    run([&] {
        m_Painter.OnMoveGeometry(1);
        EXPECT_EQ(written.count(), 1) << "a move key without a selection still writes";
        m_Painter.Label()->SelectGeometry(0);
        // A reference into the label's list, so the checks below see each move without fetching
        // the shape again.
        const CGeometry& shape = m_Painter.Label()->Shapes()[0];
        const QPoint start = shape.CenterPixel();
        m_Painter.OnMoveGeometry(5);  // Shift + right
        EXPECT_EQ(shape.CenterPixel(), start + QPoint(5, 0));
        m_Painter.OnMoveGeometry(11);  // Ctrl + down
        // The steps add up: 5 pixels to the right from the key before, now 10 pixels down.
        EXPECT_EQ(shape.CenterPixel(), start + QPoint(5, 10));
        // One write from the key without a selection and one for each of the two moves.
        EXPECT_EQ(written.count(), 3);
        // Floats 6 and 7 are the centre, so both moves have reached the control and not just the
        // view.
        EXPECT_GT(ShapeOf(m_Picker, 0)[6], 0.5f);
        EXPECT_GT(ShapeOf(m_Picker, 0)[7], 0.5f);
    });
}

TEST_F(GeometryPainterWindow, StrengthMenuPulseAndMouse)
{
    m_Picker.setGeometry(1, 0.2f, 0.2f, 0.5f, 0.5f, 1, 0.5f, 0.5f, 0);
    QSignalSpy written(&m_Picker, &HDRPositionPicker::valueUpdated);
    run([&] {
        CGePaBottomControls* row = m_Painter.BottomControls();
        // The zero timer fires in the menu's own event loop, so it has to be queued before
        // OnContextmenu opens the menu.
        QTimer::singleShot(0, [row] {
            if (QMenu* menu = row->DisplayMenu()) {
                const QList<QAction*> actions = menu->actions();
                EXPECT_TRUE(actions[1]->isChecked()) << "normal strength is ticked";
                actions[2]->trigger();
                // Triggering an action from code leaves the popup open, so it is closed here to
                // let OnContextmenu return.
                menu->close();
            }
        });
        row->OnContextmenu(0, QPoint(200, 200));
        EXPECT_FLOAT_EQ(row->DisplayStrength(), 0.3f);

        const int renders = m_Painter.Label()->RenderCount();
        // Some time has to pass before the tick for the phase to be above zero.
        QTest::qWait(5);
        m_Painter.OnTimer();
        EXPECT_GT(m_Painter.Label()->Phase(), 0.0f);
        EXPECT_EQ(m_Painter.Label()->RenderCount(), renders) << "the pulse repaints without rendering";

        // Drag the shape by its centre: written once, on release.
        CGeometryLabel* label = m_Painter.Label();
        const QPoint centre = label->Shapes()[0].CenterPixel();
        // The pointer has to hover the shape first, as a press acts on what is hovered.
        QTest::mouseMove(label, centre);
        QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, centre);
        // Built by hand so that it reports the left button as held and no button as its cause, as
        // a move during a drag does. sendEvent delivers it at once, before the next check.
        QMouseEvent move(QEvent::MouseMove, QPointF(centre + QPoint(40, 0)), label->mapToGlobal(QPointF(centre + QPoint(40, 0))),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(label, &move);
        EXPECT_EQ(written.count(), 0);
        QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, centre + QPoint(40, 0));
        EXPECT_EQ(written.count(), 1);
        EXPECT_EQ(label->Shapes()[0].CenterPixel(), centre + QPoint(40, 0));
    });
}

TEST_F(GeometryPainterWindow, OverlaysShowWhileThePointerIsInside)
{
    // Two positive shapes and a negative one, with centres far enough apart that the markers do
    // not cover each other.
    m_Picker.setGeometry(1, 0.15f, 0.2f, 0.5f, 0.5f, 1, 0.3f, 0.5f, 0);
    m_Picker.setGeometry(2, 0.1f, 0.1f, 0.5f, 0.5f, 1, 0.7f, 0.3f, 1);
    m_Picker.setGeometry(1, 0.1f, 0.15f, 0.5f, 0.2f, 1, 0.7f, 0.7f, 2);
    run([&] {
        CGeometryLabel* label = m_Painter.Label();
        label->SelectGeometry(0);
        // The same view is grabbed with the pointer outside and inside, so the pictures should
        // differ in nothing but the overlays.
        m_Painter.SetPointerInside(false);
        const QImage plain = label->grab().toImage();
        m_Painter.SetPointerInside(true);
        const QImage shown = label->grab().toImage();
        const CGeometry& selected = label->Shapes()[0];
        const CBoundedRect box = selected.BoundingRect();
        int changed = 0;
        // Adds one for each pixel on the top edge of the box that differs between the two
        // pictures. More than a quarter of the edge is enough, as the outline need not cover all
        // of it.
        for (int x = box.Left(); x <= box.Right(); ++x) changed += plain.pixel(x, box.Top()) != shown.pixel(x, box.Top());
        EXPECT_GT(changed, (box.Right() - box.Left()) / 4) << "the selected shape's outline is drawn";
        for (int n = 0; n < 3; ++n) {
            // Inside the marker's light core, off the sign's lines.
            const QColor c = shown.pixelColor(label->Shapes()[n].CenterPixel() + QPoint(2, 2));
            EXPECT_NE(c, plain.pixelColor(label->Shapes()[n].CenterPixel() + QPoint(2, 2))) << "centre marker " << n;
            if (n == 0) {
                // A margin of 40 over red keeps a grey pixel, where both channels are equal, from
                // passing as green.
                EXPECT_GT(c.green(), c.red() + 40) << "a positive shape's marker is green";
            }
        }
        const QString folder = qEnvironmentVariable("QUORREL_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            // Show all is switched on so that the saved picture holds the three shapes and not
            // just the selected one.
            m_Painter.BottomControls()->Button(CGePaBottomControls::eSHOW_ALL)->click();
            QDir().mkpath(folder);
            m_Painter.grab().save(folder + QStringLiteral("/geometry_painter.png"));
        }
    });
}
