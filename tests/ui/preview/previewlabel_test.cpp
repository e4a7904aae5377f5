// The picture label and the status bar: pointer-to-pixel mapping, the readout of a series and its
// clearing, the magnifier's clamped block, when the navigator appears, the remaining-time texts of the
// thumbnail jobs, and wheel turns that zoom instead of scrolling.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "model/model_services.h"
#include "model/series.h"
#include "tests/gui/kit/kit_test_support.h"
#include "tests/model/model_test_support.h"
#include "tests/temp_home.h"
#include "ui/preview/imagepreview.h"
#include "ui/preview/previewlabel.h"

using namespace model_test;

namespace {

// Every pixel a different colour: red = x, green = y, blue = 7.
QPixmap Coded(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Coordinates are kept modulo 256, so column 300 gets red 44. A colour names its pixel without
    // doubt within the first 256 columns and rows, which is where the tests read.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x & 255, y & 255, 7));
    return QPixmap::fromImage(image);
}

// In Qt a move has no causing button; a drag shows only in the buttons held down, which the caller
// passes.
void Move(QWidget* widget, QPoint at, Qt::MouseButtons buttons = Qt::NoButton)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::NoButton, buttons,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// At a press the button is both the cause and already part of the held buttons.
void Press(QWidget* widget, QPoint at, Qt::MouseButton button)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), widget->mapToGlobal(QPointF(at)), button, button,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

// The held buttons describe the state after the event, so the released button is the cause but no
// longer held.
void Release(QWidget* widget, QPoint at, Qt::MouseButton button)
{
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), widget->mapToGlobal(QPointF(at)), button,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

}  // namespace

TEST(PreviewLabel, PointerMapsToPixmapPixelsWithOneFactor)
{
    kit_test::StyleScope style{0, QSize(1920, 1080)};
    HDRImagePreview view(nullptr, nullptr);
    view.setPreviewPixmap(Coded(4000, 3000));
    view.setZoom(25);
    // The new zoom is applied to the label here: 25 percent of 4000 gives the 1000 pixels the
    // mapping below relies on.
    view.resizeLabel(false);
    ASSERT_EQ(view.label()->width(), 1000);
    QSignalSpy moved(view.label(), &_QPreviewLabel::moveSignal);
    Move(view.label(), QPoint(10, 7));
    ASSERT_EQ(moved.count(), 1);
    // The label shows a quarter of the picture's size, so a position is multiplied by 4: (10, 7)
    // becomes (40, 28). The colour is taken from the picture at that same pixel.
    EXPECT_EQ(moved.at(0).at(0).toPoint(), QPoint(40, 28));
    EXPECT_EQ(QRgb(moved.at(0).at(1).toUInt()), qRgb(40, 28, 7));
}

TEST(PreviewLabel, StatusBarReadsTheSeriesInFullImagePixelsAndEmptiesOnLeave)
{
    test_support::TempHome home;
    kit_test::StyleScope style{0, QSize(1920, 1080)};
    ScopedRawSettings off(AllOff());
    SetPreviewMode(true);
    CExposureSeries series;
    SExp request{QStringLiteral("/photos/IMG_1.tif"), MakeBitmap24(800, 600), -1.0f};
    ASSERT_TRUE(series.AddImage(request));
    series.UpdateMaster();
    // The view shows a picture of a quarter of the full size.
    series.m_iPreviewWidth = 200;
    // The series is made to report a 200 x 150 preview, the size of the picture set below, so one
    // preview pixel stands for 4 x 4 pixels of the 800 x 600 image.
    series.m_iPreviewHeight = 150;
    // The camera data goes into the master, so the image has to be added and the master updated
    // before this.
    series.Master()->m_iISO = 100;
    series.Master()->m_strModel = QStringLiteral("X");

    HDRImagePreview view(nullptr, nullptr);
    view.setPreviewPixmap(Coded(200, 150));
    Move(view.label(), QPoint(10, 20));
    // 800 x 600 is 480,000 pixels, which is shown as 0.48.
    EXPECT_EQ(view.statusLabel(HDRImagePreview::eFILE)->text(),
              QStringLiteral("/photos/IMG_1.tif - 800x600 Pixel (0.48 Abkürzung Megapixel)"));
    EXPECT_EQ(view.statusLabel(HDRImagePreview::eSHOOTING)->text(), QStringLiteral(" - ISO 100 - X"));
    EXPECT_EQ(view.statusLabel(HDRImagePreview::eCAPTION)->text(), QStringLiteral("Position"));
    // The readout gives the middle of the 4 x 4 block: 10 * 4 + 2 = 42 and 20 * 4 + 2 = 82.
    EXPECT_EQ(view.statusLabel(HDRImagePreview::eCOORDINATES)->text(), QStringLiteral("(42,82) -"));
    // The colours come from the preview pixel itself, (10, 20), not from the full image position
    // shown next to them.
    EXPECT_EQ(view.statusLabel(HDRImagePreview::eRED)->text(), QStringLiteral("10"));
    EXPECT_EQ(view.statusLabel(HDRImagePreview::eGREEN)->text(), QStringLiteral("20"));
    EXPECT_EQ(view.statusLabel(HDRImagePreview::eBLUE)->text(), QStringLiteral("7"));
    EXPECT_TRUE(view.statusLabel(HDRImagePreview::eSWATCH)->styleSheet().contains(QStringLiteral("rgb(10, 20, 7)")));

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view.label(), &leave);
    for (auto which : {HDRImagePreview::eFILE, HDRImagePreview::eSHOOTING, HDRImagePreview::eCAPTION,
                       HDRImagePreview::eCOORDINATES, HDRImagePreview::eRED, HDRImagePreview::eGREEN,
                       HDRImagePreview::eBLUE})
        EXPECT_TRUE(view.statusLabel(which)->text().isEmpty()) << which;
    EXPECT_TRUE(view.statusLabel(HDRImagePreview::eSWATCH)->styleSheet().isEmpty());
    // Only the text of the channel labels is emptied. Their own colour has to remain, unlike the
    // swatch, whose style is cleared.
    EXPECT_EQ(view.statusLabel(HDRImagePreview::eRED)->styleSheet(), QStringLiteral("QLabel { color: #ff3f3f; }"));
}

TEST(PreviewLabel, MagnifierAtTheEdgesShowsTheClampedSevenBySevenBlock)
{
    kit_test::StyleScope style{0, QSize(1920, 1080)};
    HDRImagePreview view(nullptr, nullptr);
    view.setPreviewPixmap(Coded(40, 30));
    struct Case {
        QPoint pointer, firstPixel;
    };
    // The block starts 3 pixels before the pointer and is pushed back inside the picture. At (39,
    // 29) it starts at 40 - 7 = 33 and 30 - 7 = 23; at (20, 1) the row would be -2 and becomes 0.
    for (const Case c : {Case{QPoint(0, 0), QPoint(0, 0)}, Case{QPoint(39, 29), QPoint(33, 23)},
                         Case{QPoint(20, 1), QPoint(17, 0)}}) {
        const QImage m = view.label()->magnifierImage(c.pointer);
        // Seven cells of 15 pixels each make 105.
        ASSERT_EQ(m.size(), QSize(105, 105));
        for (int j = 0; j < 7; ++j)
            for (int i = 0; i < 7; ++i) {
                // The sample is taken from the middle of each cell, 7 pixels in, away from its
                // borders.
                const QRgb cell = m.pixel(i * 15 + 7, j * 15 + 7);
                EXPECT_EQ(qRed(cell), c.firstPixel.x() + i) << c.pointer.x() << "," << c.pointer.y();
                EXPECT_EQ(qGreen(cell), c.firstPixel.y() + j);
            }
    }
}

TEST(PreviewLabel, NavigatorNeedsFivePixelsOfRightDragButShowsAtOnceForTheLeft)
{
    kit_test::StyleScope style{0, QSize(1920, 1080)};
    HDRImagePreview view(nullptr, nullptr);
    view.scrollArea()->setFixedSize(200, 150);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // The picture is larger than the 200 x 150 area in both directions, so there is something to
    // navigate.
    view.setPreviewPixmap(Coded(800, 600));
    QWidget* viewport = view.scrollArea()->viewport();
    _QPreviewLabel* label = view.label();

    Press(viewport, QPoint(50, 50), Qt::RightButton);
    Move(viewport, QPoint(53, 53), Qt::RightButton);  // 18 squared pixels: under 5 pixels
    // grab() paints the label at once instead of at some later turn of the event loop. The checks
    // below each follow such a paint.
    label->grab();
    EXPECT_FALSE(label->navigatorShown());
    Move(viewport, QPoint(53, 54), Qt::RightButton);  // 25 squared pixels
    label->grab();
    EXPECT_TRUE(label->navigatorShown());
    // The pointer is back where the press began, so the distance is 0 again.
    Move(viewport, QPoint(50, 50), Qt::RightButton);
    label->grab();
    EXPECT_TRUE(label->navigatorShown()) << "once shown it stays for the rest of the press";
    Release(viewport, QPoint(50, 50), Qt::RightButton);
    label->grab();
    EXPECT_FALSE(label->navigatorShown());

    // No move is sent after this press, so the button alone has to bring the navigator up.
    Press(viewport, QPoint(50, 50), Qt::LeftButton);
    label->grab();
    EXPECT_TRUE(label->navigatorShown());
    Release(viewport, QPoint(50, 50), Qt::LeftButton);

    view.fitToScreenAndCheck();
    Press(viewport, QPoint(50, 50), Qt::LeftButton);
    label->grab();
    EXPECT_FALSE(label->navigatorShown()) << "a picture inside the view needs no navigator";
    Release(viewport, QPoint(50, 50), Qt::LeftButton);
}

TEST(PreviewLabel, RemainingTimeIsOneSecondMoreThanElevenTenthsOfTheScaledElapsedTime)
{
    struct Case {
        float progress, elapsedMs;
        const char* text;
    };
    // The rest is elapsed * (1 - progress) / progress * 1.1 plus one second. A quarter done after
    // 60 seconds leaves 180, times 1.1 is 198, plus 1 is 199 seconds, or 3 minutes 19. Half done
    // after 10 seconds gives 10 * 1.1 + 1 = 12.
    for (const Case c : {Case{0.5f, 10000.0f, "12 Sekunden"}, Case{0.25f, 60000.0f, "3 Minuten 19 Sekunden"},
                         Case{0.5f, 100000.0f, "1 Minute 51 Sekunden"}}) {
        EXPECT_EQ(_QPreviewLabel::remainingTimeText(c.progress, c.elapsedMs), QString::fromUtf8(c.text))
            << c.progress << " after " << c.elapsedMs;
    }
}

TEST(PreviewLabel, WheelTurnsZoomAndNeverScroll)
{
    QWidget host;
    // The area belongs to the host and the label to the area, so destroying the host frees both.
    auto* area = new _QScrollArea(&host);
    area->setFixedSize(200, 150);
    auto* label = new _QPreviewLabel(area);
    area->setWidget(label);
    label->setScaledContents(true);
    label->setPixmap(Coded(400, 300));
    // The 400 x 300 picture is stretched to twice its size, which gives the label a scroll range
    // and a factor of 2 between pointer and picture.
    label->resize(800, 600);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    // A position away from both ends lets a scroll in either direction show up.
    area->verticalScrollBar()->setValue(100);
    QSignalSpy zoom(label, &_QPreviewLabel::wheelZoom);
    const QPoint at(40, 30);
    QWheelEvent wheel(QPointF(at), label->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Qt passes a wheel event on to the parent widgets when the receiver does not accept it, so an
    // event the label let through could scroll the area.
    QApplication::sendEvent(label, &wheel);
    EXPECT_EQ(area->verticalScrollBar()->value(), 100);
    ASSERT_EQ(zoom.count(), 1);
    EXPECT_EQ(zoom.at(0).at(0).toInt(), -120);
    // The position is reported in picture pixels: (40, 30) on the label divided by 2.
    EXPECT_EQ(zoom.at(0).at(1).toPoint(), QPoint(20, 15));
}
