// The picker: sizes per desktop class, fitting to the image, the value boxes, the drag constraints of each
// mode, the hover hit test, the pick mode on the image view, the geometry shapes and the redraw with and
// without a series.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QSignalSpy>
#include <QSpinBox>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/services/colorwheel.h"
#include "engine/core/settings/interface.h"
#include "engine/core/tables.h"
#include "gui/kit/buttons.h"
#include "gui/kit/spinboxes.h"
#include "gui/kit/style.h"
#include "model/series.h"
#include "ui/postprocessing/positionpicker.h"
#include "ui/postprocessing/ppdock_test_util.h"
#include "ui/preview/imagepreview.h"
#include "ui/preview/previewlabel.h"

namespace {

using ppdocktest::DesktopScope;

// A series whose preview is a borrowed buffer, current while it lives.
class SeriesScope {
public:
    // The current series is remembered before the body replaces it. The buffer holds three 16-bit
    // values per pixel, and the product is formed in size_t, so large images do not overflow int.
    SeriesScope(int width, int height, uint16_t value)
        : m_Saved(g_pCurrentExposureSeries), m_Pixels(size_t(width) * height * 3, value)
    {
        m_Series = std::make_unique<CExposureSeries>();
        m_Series->m_iWidth = m_Series->m_iPreviewWidth = width;
        m_Series->m_iHeight = m_Series->m_iPreviewHeight = height;
        m_Series->m_pImage = nullptr;
        m_Series->m_pPreview = m_Pixels.data();
        g_pCurrentExposureSeries = m_Series.get();
    }
    // The preview buffer belongs to m_Pixels, so it is taken from the series before the series is
    // destroyed, and the earlier series becomes current again.
    ~SeriesScope()
    {
        m_Series->m_pPreview = nullptr;  // not the series' own buffer
        m_Series.reset();
        g_pCurrentExposureSeries = m_Saved;
    }

private:
    CExposureSeries* m_Saved;
    std::vector<uint16_t> m_Pixels;
    std::unique_ptr<CExposureSeries> m_Series;
};

class PositionPicker : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_InitLookupTables();
        MP_InitColorWheelPicture();
        m_SavedPointSize = MP_UI_GetPointSize();
        // The hover test calculates its distances from a marker size of 6, so the setting is fixed
        // here. It is state of the whole process, hence the saved value that TearDown() puts back.
        MP_UI_SetPointSize(6);
        m_SavedSeries = g_pCurrentExposureSeries;
        // Every test starts without a series. Those that need one create a SeriesScope, which
        // returns to null when it ends.
        g_pCurrentExposureSeries = nullptr;
    }
    void TearDown() override
    {
        MP_UI_SetPointSize(m_SavedPointSize);
        g_pCurrentExposureSeries = m_SavedSeries;
    }

    DesktopScope m_Desktop{QSize(3840, 2160)};
    int m_SavedPointSize = 0;
    CExposureSeries* m_SavedSeries = nullptr;
};

TEST_F(PositionPicker, SizesFollowTheDesktopClass)
{
    const struct {
        QSize desktop;
        int picture, button, box;
        const char* title;
    } cases[] = {
        {{3840, 2160}, 483, 30, 50, "font-size: 18px;"},
        {{2560, 1440}, 383, 22, 40, "font-size: 14px;"},
        {{1920, 1080}, 313, 22, 40, "font-size: 14px;"},
    };
    for (const auto& c : cases) {
        // The scope comes before the picker, whose sizes are read straight after construction.
        DesktopScope desktop(c.desktop);
        HDRPositionPicker picker(ePPM_COLOR, QStringLiteral("Farbe"), nullptr);
        EXPECT_EQ(picker.picture()->size(), QSize(c.picture, c.picture)) << c.desktop.width();
        EXPECT_EQ(picker.pipetteButton()->size(), QSize(c.button, c.button)) << c.desktop.width();
        EXPECT_EQ(picker.spinBox(0)->width(), c.box) << c.desktop.width();
        EXPECT_EQ(picker.titleLabel()->styleSheet(), QLatin1String(c.title)) << c.desktop.width();
    }
}

TEST_F(PositionPicker, FitToImageTakesTheAspectBetweenThreeQuartersAndTheSquare)
{
    HDRPositionPicker picker(ePPM_POSITION, QStringLiteral("Position"), nullptr);
    // With no image the picture stays square and the boxes keep their maximum of 255.
    picker.fitToImage();  // no series: nothing changes
    EXPECT_EQ(picker.picture()->height(), 483);
    EXPECT_EQ(picker.spinBox(0)->maximum(), 255);

    const struct {
        // The height is 483 times height by width, with that ratio held between 0.75 and 1. 6000 x
        // 4000 gives 0.67, is raised to 0.75 and makes 362. 4000 x 6000 gives 1.5 and is cut to 1.
        // 1000 x 900 lies between: 0.9 * 483 = 434.7, cut to 434.
        int width, height, pictureHeight;
    } cases[] = {{6000, 4000, 362}, {4000, 6000, 483}, {1000, 900, 434}};
    for (const auto& c : cases) {
        SeriesScope series(c.width, c.height, 0);
        picker.fitToImage();
        EXPECT_EQ(picker.picture()->size(), QSize(483, c.pictureHeight)) << c.width << "x" << c.height;
        // The boxes count in pixels of the image, not of the picture, so their maxima are not
        // limited to the ratio above.
        EXPECT_EQ(picker.spinBox(0)->maximum(), c.width);
        EXPECT_EQ(picker.spinBox(1)->maximum(), c.height);
    }
}

TEST_F(PositionPicker, ValueBoxesShowPixelsAndTypedPixelsBecomeFractions)
{
    SeriesScope series(999, 500, 0);
    HDRPositionPicker picker(ePPM_POSITION, QStringLiteral("Position"), nullptr);
    picker.fitToImage();
    QSignalSpy updated(&picker, &HDRPositionPicker::valueUpdated);
    picker.setPoint(0.5f, 0.25f, 0);
    // The width of 999 shows how halves are treated: 0.5 * 999 = 499.5 appears as 500, so the
    // value is rounded and not cut.
    EXPECT_EQ(picker.spinBox(0)->value(), 500);
    EXPECT_EQ(picker.spinBox(1)->value(), 125);
    EXPECT_EQ(updated.count(), 0);  // setPoint announces nothing

    // Setting the box's value emits the same signal as typing it. Only the coordinate of that box
    // is written, and every change is announced once.
    picker.spinBox(0)->setValue(300);
    EXPECT_FLOAT_EQ(picker.points()[0], 300.0f / 999.0f);
    EXPECT_FLOAT_EQ(picker.points()[1], 0.25f);
    EXPECT_EQ(updated.count(), 1);
    picker.spinBox(1)->setValue(400);
    EXPECT_FLOAT_EQ(picker.points()[1], 400.0f / 500.0f);
    EXPECT_EQ(updated.count(), 2);
}

TEST_F(PositionPicker, ValueBoxWithMaximumZeroDoesNotDivideByZero)
{
    HDRPositionPicker picker(ePPM_POSITION, QStringLiteral("Position"), nullptr);
    picker.setPoint(0.4f, 0.6f, 0);
    picker.spinBox(0)->setMaximum(0);
    picker.spinBox(0)->setValue(0);
    // Lowering the maximum has already forced the box to 0, so setValue(0) changes nothing and
    // emits nothing. The signal is sent by hand so that the handler is sure to run with a maximum
    // of 0, where it must leave the point alone.
    emit picker.spinBox(0)->valueChanged(0);
    EXPECT_FLOAT_EQ(picker.points()[0], 0.4f);
    EXPECT_TRUE(std::isfinite(picker.points()[0]));
}

TEST_F(PositionPicker, DragsKeepEachModesConstraints)
{
    // Line: an end dragged to within 0.05 of the other end stays; farther away it follows.
    HDRPositionPicker line(ePPM_LINE, QStringLiteral("Linie"), nullptr);
    line.setPoint(0.2f, 0.2f, 0);
    line.setPoint(0.8f, 0.8f, 1);
    // A drag moves the selected point, and the selection comes from the hover before it. Without
    // this call the drag would not be aimed at the second end.
    line.mouseMove(0.8f, 0.8f);
    ASSERT_EQ(line.selected(), 1);
    line.mouseDrag(0.23f, 0.23f);  // 0.042 from the other end
    EXPECT_FLOAT_EQ(line.points()[2], 0.8f);
    line.mouseDrag(0.3f, 0.2f);
    EXPECT_FLOAT_EQ(line.points()[2], 0.3f);

    // Curve: knot 1 dragged left of knot 0's x + 0.05 keeps its x, its y follows the mouse (y upwards).
    HDRPositionPicker curve(ePPM_CURVE, QStringLiteral("Kurve"), nullptr, 0);
    curve.setSplinePreset(0, 1);
    // Mouse y grows downwards and a curve's y grows upwards, so the mouse at 0.8 is over a knot at
    // about 0.2.
    curve.mouseMove(0.2f, 0.8f);
    ASSERT_EQ(curve.selected(), 1);
    // x = 0.03 is less than knot 0's 0 + 0.05 and is refused, while y becomes 1 - 0.5 = 0.5. The
    // two coordinates are constrained separately.
    curve.mouseDrag(0.03f, 0.5f);
    EXPECT_FLOAT_EQ(curve.points()[2], 0.2f);
    EXPECT_FLOAT_EQ(curve.points()[3], 0.5f);
    curve.mouseDrag(0.59f, 0.5f);  // right of knot 2's x - 0.05
    EXPECT_FLOAT_EQ(curve.points()[2], 0.2f);
    curve.mouseMove(0.0f, 1.0f);
    ASSERT_EQ(curve.selected(), 0);
    curve.mouseDrag(0.1f, 0.9f);
    EXPECT_FLOAT_EQ(curve.points()[0], 0.0f);  // the first knot stays at x 0

    // Colour: outside the wheel the point goes to the rim and the boxes show the wheel's colour there.
    HDRPositionPicker colour(ePPM_COLOR, QStringLiteral("Farbe"), nullptr);
    colour.mousePress(1.0f, 0.5f);
    // Seen from the centre, the mouse is at (0.5, 0.5), a distance of 0.707. Scaled back to the
    // radius of 0.5 in the same direction, the point lands at 0.5 + 0.5 / 1.414 = 0.854 on both
    // axes.
    colour.mouseDrag(1.0f, 1.0f);
    const float* p = colour.points();
    EXPECT_NEAR(std::hypot(p[0] - 0.5f, p[1] - 0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(p[0], 0.5f + 0.5f / std::sqrt(2.0f), 1e-6f);
    float r = 0, g = 0, b = 0;
    MP_GetColorWheelColor(p[0], p[1], &r, &g, &b);
    EXPECT_EQ(colour.spinBox(0)->value(), int(255 * r));
    EXPECT_EQ(colour.spinBox(1)->value(), int(255 * g));
    EXPECT_EQ(colour.spinBox(2)->value(), int(255 * b));
    // The stored colour is the one in the boxes, already cut to whole steps of 255, and not the
    // finer value from the wheel.
    EXPECT_FLOAT_EQ(p[2], float(int(255 * r)) / 255.0f);
}

TEST_F(PositionPicker, HoverSelectsWithinTwiceTheMarkerSize)
{
    HDRPositionPicker picker(ePPM_LINE, QStringLiteral("Linie"), nullptr);
    picker.setPoint(0.3f, 0.4f, 0);
    picker.setPoint(0.9f, 0.9f, 1);
    QSignalSpy updated(&picker, &HDRPositionPicker::valueUpdated);
    // The marker's size as a share of the picture: 6 / 483 = 0.0124. The hit radius is twice that,
    // about 0.025.
    const float marker = 6.0f / 483.0f;
    picker.mouseMove(0.3f + 1.9f * marker, 0.4f);
    EXPECT_EQ(picker.selected(), 0);
    picker.mouseRelease(0.3f, 0.4f);
    EXPECT_EQ(updated.count(), 1);

    // At exactly twice the marker size the hover no longer hits. -1 stands for no selection, and a
    // release then announces nothing.
    picker.mouseMove(0.3f + 2.0f * 6.0f / 483.0f, 0.4f);
    EXPECT_EQ(picker.selected(), -1);
    picker.mouseRelease(0.3f, 0.4f);  // after a hover that hit nothing: silent
    EXPECT_EQ(updated.count(), 1);
}

TEST_F(PositionPicker, GeometryShapesOwnFourPointsAndShape32IsOutside)
{
    HDRPositionPicker picker(ePPM_GEOMETRY, QString(), nullptr);
    // A geometry picker has no picture, so code that handles pickers of any mode must expect null
    // here.
    EXPECT_EQ(picker.picture(), nullptr);
    picker.setGeometry(1, 2, 3, 4, 5, 6, 7, 8, 31);
    const float* p = picker.points();
    // A shape takes eight floats, four points with x and y, so shape 31 starts at 31 * 8 = 248 and
    // ends with the last of the 256 values.
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(p[248 + i], float(i + 1)) << i;
    for (int i = 0; i < 248; ++i) ASSERT_FLOAT_EQ(p[i], 0.0f) << i;

    // points() gives a pointer into the picker itself, so a copy is needed to compare with later.
    // Shape 32 would start at 256, just behind the array, and must be refused without changing a
    // value.
    std::vector<float> before(p, p + 256);
    picker.setGeometry(9, 9, 9, 9, 9, 9, 9, 9, 32);
    EXPECT_EQ(std::vector<float>(picker.points(), picker.points() + 256), before);

    float a = 0, h = 0;
    // The caller may pass null for each coordinate it does not want.
    picker.getGeometry(&a, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &h, 31);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(h, 8.0f);
}

TEST_F(PositionPicker, RedrawWithoutSeriesShowsOnlyTheBackground)
{
    auto share = [](const QImage& image, QRgb colour) {
        int hits = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) hits += image.pixel(x, y) == colour;
        // The share is taken of all pixels of the image and counts exact matches of the colour
        // only.
        return double(hits) / (image.width() * image.height());
    };
    HDRPositionPicker picker(ePPM_LINE, QStringLiteral("Linie"), nullptr);
    picker.updateImage();
    const QImage empty = picker.picture()->pixmap().toImage();
    ASSERT_EQ(empty.size(), QSize(483, 483));
    EXPECT_GT(share(empty, qRgb(0x2E, 0x2E, 0x2E)), 0.9);

    // 0xFF00 in a 16-bit channel comes out as 0xFF in the picture. Almost no background may
    // remain, so the image has to cover the whole picture and leave no bars beside it.
    SeriesScope series(64, 48, 0xFF00);  // a white image
    picker.updateImage();
    const QImage drawn = picker.picture()->pixmap().toImage();
    EXPECT_LT(share(drawn, qRgb(0x2E, 0x2E, 0x2E)), 0.01);
    EXPECT_GT(share(drawn, qRgb(0xFF, 0xFF, 0xFF)), 0.8);
}

// The image view's picture label with a pixmap of one colour.
class PickOnView : public PositionPicker {
protected:
    void SetUp() override
    {
        // The override replaces the base fixture's SetUp(), which must be called for the tables,
        // the marker size and the empty series.
        PositionPicker::SetUp();
        m_Area = std::make_unique<_QScrollArea>(nullptr);
        m_Label = new _QPreviewLabel(m_Area.get());
        // The label is half the size of the pixmap, so a test can tell positions in the view from
        // positions in the image.
        m_Label->resize(200, 100);
        QPixmap pixmap(400, 200);
        pixmap.fill(QColor(40, 120, 200));
        m_Label->setPixmap(pixmap);
        m_SavedLabel = g_pPreviewLabel;
        // A picker finds the image view through this global pointer, so it has to be set before a
        // test starts picking.
        g_pPreviewLabel = m_Label;
    }
    // Pick mode, cursor and label are shared by the whole application, so a test that stops in the
    // middle of a pick must not hand them on. Override cursors are stacked, hence the loop. The
    // global pointer is put back before the area goes.
    void TearDown() override
    {
        CGlobalState::Remove();
        while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
        g_iPositionPickerMode = -1;
        g_pPreviewLabel = m_SavedLabel;
        m_Area.reset();
        PositionPicker::TearDown();
    }
    // Sends a whole click, press and release, to the target. The release names the left button as
    // the cause but has no button held any more.
    void Press(QObject* target, QPointF pos)
    {
        QMouseEvent press(QEvent::MouseButtonPress, pos, pos, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, pos, pos, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    }

    std::unique_ptr<_QScrollArea> m_Area;
    _QPreviewLabel* m_Label = nullptr;
    _QPreviewLabel* m_SavedLabel = nullptr;
};

TEST_F(PickOnView, PipetteStaysOnAfterAPickAndEndsOnAnyOtherEvent)
{
    HDRPositionPicker picker(ePPM_COLOR, QStringLiteral("Farbe"), nullptr);
    QSignalSpy updated(&picker, &HDRPositionPicker::valueUpdated);
    picker.pipetteButton()->click();
    // The mode number tells which kind of picker is waiting: 4 for the colour picker, 0 for the
    // position picker in the next test.
    EXPECT_EQ(g_iPositionPickerMode, 4);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);

    Press(m_Label, QPointF(50, 30));
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(picker.spinBox(0)->value(), 40);
    EXPECT_EQ(picker.spinBox(1)->value(), 120);
    EXPECT_EQ(picker.spinBox(2)->value(), 200);
    // The picked colour is stored from index 2 on, so index 3 is green: 120 / 255.
    EXPECT_FLOAT_EQ(picker.points()[3], 120.0f / 255.0f);
    // Still picking: the button stays checked and a second pick works too.
    EXPECT_TRUE(picker.pipetteButton()->isChecked());
    EXPECT_EQ(g_iPositionPickerMode, 4);
    Press(m_Label, QPointF(10, 10));
    EXPECT_EQ(updated.count(), 2);

    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    // The key goes to the picker, not to the image view, and still ends the pick. No cursor may be
    // left over, so starting the mode and picking twice must have put just one on the stack.
    QApplication::sendEvent(&picker, &key);
    EXPECT_FALSE(picker.pipetteButton()->isChecked());
    EXPECT_EQ(g_iPositionPickerMode, -1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(PickOnView, PositionPickTakesTheFractionOfTheView)
{
    HDRPositionPicker picker(ePPM_POSITION, QStringLiteral("Position"), nullptr);
    picker.positionButton()->click();
    EXPECT_EQ(g_iPositionPickerMode, 0);
    Press(m_Label, QPointF(50, 75));
    // The fraction is taken of the label's size: 50 / 200 and 75 / 100. Measured against the
    // pixmap of 400 x 200 it would be 0.125 and 0.375.
    EXPECT_FLOAT_EQ(picker.points()[0], 0.25f);
    EXPECT_FLOAT_EQ(picker.points()[1], 0.75f);
    EXPECT_TRUE(picker.positionButton()->isChecked());
}

TEST_F(PickOnView, PickerDestroyedWhilePickingLeavesNoReceiverBehind)
{
    auto picker = std::make_unique<HDRPositionPicker>(ePPM_COLOR, QStringLiteral("Farbe"), nullptr);
    picker->pipetteButton()->click();
    ASSERT_EQ(g_iPositionPickerMode, 4);
    // Destroying the picker has to end the pick by itself: the mode goes back to -1 and the cursor
    // is restored without another event.
    picker.reset();
    EXPECT_EQ(g_iPositionPickerMode, -1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    Press(m_Label, QPointF(5, 5));  // reaches no destroyed picker
}

}  // namespace
