#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "gui/kit/screen.h"
#include "kit_test_support.h"

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kShadow = qRgb(46, 46, 46);

QImage canvas()
{
    QImage image(24, 24, QImage::Format_RGB32);
    image.fill(kWhite);
    return image;
}

// The pen and brush a primitive must leave as it found them.
void expectStateKept(const QPainter& painter, const QColor& pen, Qt::BrushStyle brush)
{
    EXPECT_EQ(painter.pen().color(), pen);
    EXPECT_EQ(painter.brush().style(), brush);
}

}  // namespace

TEST(ScreenScaling, ExamplesOfTheThreeClasses)
{
    const struct {
        int size;
        float factor;
        int small, medium, large;
    } cases[] = {{24, 1.0f, 24, 26, 30}, {24, 1.25f, 24, 27, 32}, {20, 1.0f, 20, 22, 25}, {26, 1.0f, 26, 28, 33}};
    const QSize desktops[] = {QSize(1920, 1080), QSize(2560, 1440), QSize(3840, 2160)};
    for (const auto& c : cases) {
        const int expected[] = {c.small, c.medium, c.large};
        for (int k = 0; k < 3; ++k) {
            kit_test::StyleScope style(0, desktops[k]);
            EXPECT_EQ(screenScaled(c.size, c.factor), expected[k]) << c.size << " " << c.factor << " class " << k;
        }
    }
    EXPECT_EQ(Helper::Identity(75), 75);
}

TEST(PainterPrimitives, FrameCoversTheOutermostPixelsAndAnInvalidRectDrawsNothing)
{
    QImage image = canvas();
    QPainter painter(&image);
    painter.setPen(kBlue);
    GUI::PaintFrameRect(painter, QRect(2, 2, 6, 4), QColor(kRed));
    GUI::PaintFrameRect(painter, QRect(QPoint(15, 15), QPoint(12, 18)), QColor(kRed));
    GUI::PaintBevelFrame(painter, QRect(QPoint(15, 15), QPoint(12, 18)), QColor(kRed), QColor(kRed));
    expectStateKept(painter, QColor(kBlue), Qt::NoBrush);
    painter.end();
    for (const QPoint p : {QPoint(2, 2), QPoint(7, 2), QPoint(2, 5), QPoint(7, 5), QPoint(4, 2)}) EXPECT_EQ(image.pixel(p), kRed);
    for (const QPoint p : {QPoint(8, 2), QPoint(2, 6), QPoint(4, 4), QPoint(13, 16)}) EXPECT_EQ(image.pixel(p), kWhite);
}

TEST(PainterPrimitives, BevelCornersEndInTheTopLeftColour)
{
    QImage image = canvas();
    QPainter painter(&image);
    GUI::PaintBevelFrame(painter, QRect(QPoint(1, 1), QPoint(5, 5)), QColor(kRed), QColor(kBlue));
    painter.end();
    EXPECT_EQ(image.pixel(5, 1), kRed);
    EXPECT_EQ(image.pixel(1, 5), kRed);
    EXPECT_EQ(image.pixel(1, 3), kRed);
    EXPECT_EQ(image.pixel(5, 5), kBlue);
    EXPECT_EQ(image.pixel(3, 5), kBlue);
    EXPECT_EQ(image.pixel(5, 3), kBlue);
    EXPECT_EQ(image.pixel(3, 3), kWhite);
}

TEST(PainterPrimitives, CrossRoundsItsCentreAndCastsAShadow)
{
    QImage image = canvas();
    QPainter painter(&image);
    painter.setPen(QPen(QColor(kRed), 1));
    GUI::PaintShadowCross(painter, QPointF(10.4, 10.6), 4.0f, 0);
    expectStateKept(painter, QColor(kRed), Qt::NoBrush);
    painter.end();
    for (const QPoint p : {QPoint(8, 9), QPoint(10, 11), QPoint(12, 13), QPoint(12, 9), QPoint(8, 13)}) {
        EXPECT_EQ(image.pixel(p), kRed) << p.x() << "," << p.y();
    }
    EXPECT_EQ(image.pixel(13, 14), kShadow);
    EXPECT_EQ(image.pixel(13, 10), kShadow);
    EXPECT_EQ(image.pixel(14, 15), kWhite);
}

TEST(PainterPrimitives, ZeroRadiusDrawsNothing)
{
    QImage image = canvas();
    QPainter painter(&image);
    painter.setPen(QPen(QColor(kRed), 1));
    GUI::PaintCircleI(painter, QPoint(10, 10), 0);
    GUI::PaintArcI(painter, QPoint(10, 10), 0, 0, 360);
    GUI::PaintPointMarker(painter, QPoint(10, 10), 0, 2);
    GUI::PaintCircle(painter, QPointF(10, 10), 0.0f);
    painter.end();
    QImage blank = canvas();
    EXPECT_EQ(image, blank);
}

TEST(PainterPrimitives, PointMarkerShadowSitsOnePixelDownRight)
{
    QImage image = canvas();
    QPainter painter(&image);
    painter.setPen(QPen(QColor(kRed), 1));
    GUI::PaintPointMarker(painter, QPoint(10, 10), 4, 0);
    painter.end();
    // The circle spans 6..15 (a rectangle of 2 radius + 1 pixels drawn with a one-pixel pen), its shadow
    // 7..16.
    EXPECT_EQ(image.pixel(10, 6), kRed);
    EXPECT_EQ(image.pixel(10, 15), kRed);
    EXPECT_EQ(image.pixel(10, 16), kShadow);
    EXPECT_EQ(image.pixel(16, 10), kShadow);
    EXPECT_EQ(image.pixel(10, 5), kWhite);
}

TEST(TextHelpers, MiddleElision)
{
    const QString text = QStringLiteral("abcdefgh");
    const QString dots = QStringLiteral("...");
    EXPECT_EQ(Helper::ElideMiddle(text, dots, 5), QStringLiteral("ab...fgh"));
    EXPECT_EQ(Helper::ElideMiddle(text, dots, 1), QString());
    EXPECT_EQ(Helper::ElideMiddle(text, dots, 8), text);
    EXPECT_EQ(Helper::ElideMiddle(text, dots, 20), text);

    QFont font;
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    const QString path = QStringLiteral("/home/someone/Pictures/2024/holiday/IMG_0001.CR2");
    EXPECT_TRUE(Helper::ElideToWidth(path, dots, font, 2 * metrics.averageCharWidth()).isEmpty());
    EXPECT_EQ(Helper::ElideToWidth(path, dots, font, 4000), path);
    const int width = 20 * metrics.averageCharWidth();
    const QString elided = Helper::ElideToWidth(path, dots, font, width);
    EXPECT_TRUE(elided.contains(dots));
    EXPECT_LE(metrics.horizontalAdvance(elided), width - 2 * metrics.averageCharWidth());
    EXPECT_TRUE(elided.endsWith(QStringLiteral(".CR2")));
}

TEST(TextHelpers, SizesAsMegabytesOrGigabytes)
{
    const struct {
        uint64_t bytes;
        const char* text;
    } cases[] = {
        {1572864ull, "1.5 MB"}, {1610612736ull, "1.5 GB"}, {2097152ull, "2 MB"}, {0ull, "0 MB"},
        {1363148ull, "1.3 MB"}, {1048534466ull, "1000 MB"}, {5368709120ull, "5 GB"},
    };
    for (const auto& c : cases) EXPECT_EQ(Helper::SizeToText(c.bytes), QLatin1String(c.text)) << c.bytes;
}
