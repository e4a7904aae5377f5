// Small helpers on their documented examples: fits, rounding, angles, wrapping, interpolation, colours,
// texts, times, file names and the clamped values.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <climits>

#include "gui/base/clamped.h"
#include "gui/base/helpers.h"
#include "gui/kit/kit_helpers.h"
#include "gui/kit/kit_test_support.h"

using namespace Helper;

TEST(Helpers, FitSizeToAnAspect)
{
    const struct {
        QSize size, aspect;
        int mode;
        QSize expected;
    } cases[] = {
        {QSize(400, 300), QSize(16, 9), 0, QSize(400, 225)}, {QSize(400, 300), QSize(16, 9), 2, QSize(533, 300)},
        {QSize(400, 300), QSize(16, 9), 1, QSize(400, 225)}, {QSize(300, 400), QSize(16, 9), 0, QSize(300, 169)},
        {QSize(160, 90), QSize(16, 9), 0, QSize(160, 90)},   {QSize(400, 300), QSize(0, 9), 0, QSize(400, 300)},
    };
    for (const auto& c : cases) EXPECT_EQ(FitSize(c.size, c.aspect, c.mode), c.expected) << c.mode;
    const QSizeF f = FitSizeF(QSizeF(400, 300), QSizeF(16, 9), 2);
    EXPECT_NEAR(f.width(), 533.333, 1e-3);
    EXPECT_EQ(ToSize(QSizeF(2.5, -2.5), true), QSize(3, -3));
    EXPECT_EQ(ToSize(QSizeF(2.9, -2.9), false), QSize(2, -2));
}

TEST(Helpers, Rounding)
{
    EXPECT_NEAR(Round(2.345f, 2), 2.35f, 1e-6f);
    EXPECT_EQ(Round(-1.5f, 0), -2.0f);
    EXPECT_EQ(Round(1.23456789f, 9), 1.23456789f);
    EXPECT_NEAR(Round(-0.125f, 2), -0.13f, 1e-6f);
    EXPECT_EQ(RoundToInt(2.5f), 3);
    EXPECT_EQ(RoundToInt(-2.5f), -3);
    EXPECT_EQ(RoundDownToMultiple(17, 5), 15);
    EXPECT_EQ(RoundDownToMultiple(-17, 5), -17);
    EXPECT_EQ(RoundDownToMultiple(17, 0), 17);
    EXPECT_EQ(DigitCount(0), 1);
    EXPECT_EQ(DigitCount(-12345), 5);
    EXPECT_EQ(DigitCount(INT_MIN), 10);
    EXPECT_FLOAT_EQ(LogBase(2.0f, 8.0f), 3.0f);
    EXPECT_EQ(LogBase(1.0f, 8.0f), 0.0f);
    EXPECT_EQ(LogBase(2.0f, 0.5f), 0.0f);
}

TEST(Helpers, AnglesAndWrapping)
{
    const struct {
        float in, out;
    } angles[] = {{-10.0f, 350.0f}, {370.0f, 10.0f}, {360.0f, 0.0f}, {720.0f, 360.0f}, {-360.0f, 0.0f}, {90.0f, 90.0f}};
    for (const auto& a : angles) EXPECT_FLOAT_EQ(NormalizeAngle(a.in), a.out) << a.in;
    // Screen y grows downwards: up and to the right is 45 degrees.
    EXPECT_NEAR(AngleOf(QPointF(0, 0), QPointF(1, -1)), 45.0f, 1e-4f);
    EXPECT_NEAR(AngleOf(QPointF(0, 0), QPointF(0, 1)), 270.0f, 1e-4f);
    EXPECT_EQ(AngleOf(QPointF(3, 3), QPointF(3, 3)), 0.0f);

    EXPECT_EQ(WrapIntoRange(12, 0, 9), 2);
    EXPECT_EQ(WrapIntoRange(-1, 0, 9), 9);
    EXPECT_EQ(WrapIntoRange(-25, 0, 9), 5);
    EXPECT_EQ(WrapIntoRange(5, 9, 0), 5);
    EXPECT_EQ(WrapIntoRange(12, 9, 0), 9);
    EXPECT_FLOAT_EQ(PhaseOf(5.0f, 4.0f, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(PhaseOf(5.0f, 4.0f, 0.5f), 0.75f);
    EXPECT_EQ(PhaseOf(-1.0f, 4.0f, 0.5f), 0.0f);
}

TEST(Helpers, Interpolation)
{
    EXPECT_EQ(LerpIntTriangle(0, 100, 0.25f), 50);
    EXPECT_EQ(LerpIntTriangle(0, 100, 0.5f), 100);
    EXPECT_EQ(LerpIntTriangle(0, 100, 1.2f), 0);
    EXPECT_EQ(LerpIntTriangle(0, 100, 0.75f), 50);
    EXPECT_EQ(LerpInt(10, 20, 0.25f), 13);  // 12.5 rounds away from zero
    EXPECT_EQ(LerpInt(20, 10, 1.5f), 10);   // clamped into the span
    EXPECT_EQ(LerpU16(0, 65535, 2.0f), 65535);
    EXPECT_EQ(LerpColor(QColor(0, 0, 0, 0), QColor(200, 100, 50, 255), 0.5f), QColor(100, 50, 25, 128));
    EXPECT_EQ(LerpColorTriangle(QColor(0, 0, 0), QColor(200, 100, 50), 0.5f), QColor(200, 100, 50));
}

TEST(Helpers, Colours)
{
    EXPECT_EQ(ColorDistance(QColor(10, 20, 30), QColor(20, 10, 35)), 25);
    const QColor bright = MaxBrightnessColor(QColor(100, 50, 0));
    EXPECT_EQ(bright.red(), 255);
    EXPECT_NEAR(bright.green(), 128, 1);
    EXPECT_EQ(MaxBrightnessColor(QColor(0, 0, 0)), QColor(0, 0, 0));
    EXPECT_EQ(GrayPixel(qRgba(100, 200, 50, 7)), qRgba(142, 142, 142, 7));  // (1100 + 3200 + 250) >> 5
    EXPECT_EQ(CompressPixelRange(qRgba(0, 128, 255, 9), 1.0f), qRgba(0, 128, 255, 9));
    EXPECT_EQ(CompressPixelRange(qRgba(0, 128, 255, 9), 0.0f), qRgba(128, 128, 128, 9));
    EXPECT_EQ(CompressPixelRange(qRgba(0, 255, 0, 0), 0.5f), qRgba(64, 192, 64, 0));

    QImage picture(4, 2, QImage::Format_ARGB32);
    picture.fill(qRgba(100, 200, 50, 7));
    EXPECT_TRUE(ToGrayImage(picture));
    EXPECT_EQ(picture.pixel(3, 1), qRgba(142, 142, 142, 7));
    QImage mono(4, 2, QImage::Format_Grayscale8);
    mono.fill(9);
    EXPECT_TRUE(ToGrayImage(mono));
    QImage null;
    EXPECT_FALSE(ToGrayImage(null));
}

TEST(Helpers, ColorWheelRunsRedAtTheTop)
{
    QImage wheel(41, 41, QImage::Format_ARGB32);
    ASSERT_TRUE(CreateColorWheelImage(wheel, 0, 6, {1.0f, 0.0f}, 1.0f, true, false));
    const QColor top = wheel.pixelColor(21, 0);  // centre (21, 21), radius 21 (half of 41, rounded)
    EXPECT_EQ(top.hsvHue(), 0);
    EXPECT_GT(top.hsvSaturation(), 230);
    EXPECT_EQ(qAlpha(wheel.pixel(21, 21)), 0);  // inside the inner radius: left transparent
    EXPECT_EQ(qAlpha(wheel.pixel(0, 0)), 0);    // outside the ring
    const QColor right = wheel.pixelColor(39, 21);
    EXPECT_NEAR(right.hsvHue(), 90, 1);
    EXPECT_FALSE(CreateColorWheelImage(wheel, 30, 0, {1.0f, 0.0f}, 1.0f, true, true));  // no ring left
}

TEST(Helpers, Texts)
{
    EXPECT_EQ(Translate(QStringLiteral("Ctx"), QStringLiteral("Schärfe")), QStringLiteral("Schärfe"));
    EXPECT_EQ(Translate(QString(), QStringLiteral("Text")), QString());
    EXPECT_EQ(TranslateList(QStringLiteral("Ctx"), QStringLiteral("a;;b"), QStringLiteral(";"), QStringLiteral(", ")),
              QStringLiteral("a, , b"));
    EXPECT_EQ(TranslateList(QStringLiteral("Ctx"), QStringLiteral("a"), QString(), QStringLiteral(",")), QString());
    EXPECT_EQ(StripBlanks(QStringLiteral("  a b\t c \n")), QStringLiteral("abc"));
    EXPECT_EQ(PadRight(QStringLiteral("5"), 3, QLatin1Char('0')), QStringLiteral("500"));
    EXPECT_EQ(QuotePath(QStringLiteral("C:/a %1 b.txt")), QStringLiteral("\"C:/a %1 b.txt\""));
    EXPECT_EQ(JoinFileName(QStringLiteral("clip"), QStringLiteral("mp4")), QStringLiteral("clip.mp4"));
    EXPECT_EQ(JoinFileName(QStringLiteral("clip"), QString()), QString());
    EXPECT_EQ(AppendChar(QStringLiteral("ab"), 'c'), QStringLiteral("abc"));
}

TEST(Helpers, TimeTexts)
{
    EXPECT_EQ(MsToTimeText(3723004), QStringLiteral("01:02:03.004"));
    EXPECT_EQ(MsToTimeText(0), QStringLiteral("00:00:00.000"));
    EXPECT_EQ(MsToTimeText(-1), QString());
    EXPECT_EQ(MsToTimeText(360000000), QStringLiteral("100:00:00.000"));
    EXPECT_EQ(TimeTextToMs(QStringLiteral("00:01:05.250")), 65250);
    EXPECT_EQ(TimeTextToMs(QStringLiteral("01:02:03.004")), 3723004);
    EXPECT_EQ(TimeTextToMs(QStringLiteral("00:01:05.2")), 65200);  // padded on the right
    EXPECT_EQ(TimeTextToMs(QStringLiteral("xx:01:05.250")), 65250);
    EXPECT_EQ(TimeTextToMs(QStringLiteral("-1:01:05.250")), 0);
    EXPECT_EQ(TimeTextToMs(QString()), 0);
}

TEST(Helpers, FileNames)
{
    EXPECT_FALSE(IsFilePath(QStringLiteral("C:/some.folder/sub")));
    EXPECT_TRUE(IsFilePath(QStringLiteral("C:/folder/file.txt")));
    EXPECT_FALSE(IsFilePath(QStringLiteral("/file.txt")));  // the "/" must be at position 1 or later
    EXPECT_EQ(ParentFolder(QStringLiteral("C:/folder/file.txt")), QStringLiteral("C:/folder"));
    EXPECT_EQ(FileNameOf(QStringLiteral("C:/folder/file.txt")), QStringLiteral("file.txt"));
    EXPECT_EQ(FileNameOf(QStringLiteral("C:/some.folder/sub")), QString());
    EXPECT_EQ(ExtensionOf(QStringLiteral("archive.tar.gz")), QStringLiteral("gz"));
    EXPECT_EQ(ExtensionOf(QStringLiteral(".hidden")), QString());
    EXPECT_EQ(StripExtension(QStringLiteral("archive.tar.gz")), QStringLiteral("archive.tar"));
    EXPECT_EQ(NumberedFileName(QStringLiteral("C:/v"), QStringLiteral("clip"), QStringLiteral("mp4"), 3),
              QStringLiteral("C:/v/clip 3.mp4"));
    EXPECT_EQ(UniqueFileName(QStringLiteral("C:/v/clip.mp4"), false), QStringLiteral("C:/v/clip 2.mp4"));
    EXPECT_EQ(UniqueFileName(QStringLiteral("clip.mp4"), false), QString());
}

TEST(Helpers, UniqueFileNameSearchesPastExistingFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path();
    for (const char* name : {"clip.mp4", "clip 2.mp4"}) {
        QFile file(folder + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    EXPECT_EQ(UniqueFileName(folder + "/clip.mp4", true), folder + "/clip 3.mp4");
    EXPECT_TRUE(FileExists(folder + "/clip.mp4"));
    EXPECT_TRUE(IsNonEmptyFile(folder + "/clip.mp4"));
    EXPECT_FALSE(IsNonEmptyFile(folder + "/clip 3.mp4"));
    EXPECT_TRUE(RemoveFileIfExists(folder + "/clip 2.mp4"));
    EXPECT_FALSE(RemoveFileIfExists(folder + "/clip 2.mp4"));
    EXPECT_EQ(UniqueFileName(folder + "/clip.mp4", true), folder + "/clip 2.mp4");
}

TEST(Helpers, SaveProposalNeverOffersThePathToAvoid)
{
    EXPECT_EQ(SaveFileProposal(QStringLiteral("C:/v/clip"), QStringLiteral("mp4"), QStringLiteral("C:/v/clip.mp4")),
              QStringLiteral("C:/v/clip 2.mp4"));
    EXPECT_EQ(SaveFileProposal(QStringLiteral("C:/v/clip"), QStringLiteral("mp4"), QStringLiteral("C:/v/other.mp4")),
              QStringLiteral("C:/v/clip"));
    EXPECT_EQ(SaveFileProposal(QStringLiteral("C:/v/clip"), QStringLiteral("mp4"), QString()), QStringLiteral("C:/v/clip"));
}

TEST(Helpers, Geometry)
{
    EXPECT_TRUE(SizeFitsInRect(QRect(0, 0, 10, 10), QSize(9, 9)));
    EXPECT_FALSE(SizeFitsInRect(QRect(0, 0, 10, 10), QSize(10, 9)));
    EXPECT_TRUE(RectHoldsSize(QRect(0, 0, 10, 10), QSize(10, 10)));
    EXPECT_FALSE(RectHoldsSize(QRect(5, 5, -3, 4), QSize(0, 0)));
    EXPECT_TRUE(PointInSizeF(QRectF(50, 50, 10, 10), QPointF(9.5, 0)));
    EXPECT_FALSE(PointInSizeF(QRectF(50, 50, 10, 10), QPointF(10, 0)));
    EXPECT_TRUE(PointInSize(QPoint(9, 0), QSize(10, 1)));
    EXPECT_FALSE(PointInSize(QPoint(0, 1), QSize(10, 1)));
    QRect r(-5, 2, 30, 30);
    ClampRect(r, QRect(0, 0, 20, 10));
    EXPECT_EQ(r, QRect(QPoint(0, 2), QPoint(19, 9)));
    EXPECT_EQ(ClampPoint(QPoint(-3, 50), QPoint(10, 40), QPoint(0, 0)), QPoint(0, 40));
    EXPECT_EQ(ClampPointF(QPointF(0.5, 2.0), QPointF(1, 1), QPointF(0, 0)), QPointF(0.5, 1.0));
    EXPECT_EQ(MinSize(QSize(3, 9), QSize(5, 4)), QSize(3, 4));
    EXPECT_EQ(MaxSize(QSize(3, 9), QSize(5, 4)), QSize(5, 9));
    EXPECT_FLOAT_EQ(Distance(QPointF(0, 0), QPointF(3, 4)), 5.0f);
    EXPECT_TRUE(IsEqualPointF(QPointF(1.0, 2.0), QPointF(1.0000001, 2.0)));
    EXPECT_TRUE(IsValidIndex(2, 3));
    EXPECT_FALSE(IsValidIndex(3, 3));
    double a = 1, b = 2;
    ZeroPair(a, b);
    EXPECT_EQ(a + b, 0.0);
}

TEST(Helpers, ZoomLimitFollowsTheScreenClass)
{
    const struct {
        QSize desktop;
        float zoom;
    } cases[] = {{QSize(1920, 1080), 10.0f}, {QSize(2176, 1000), 15.0f}, {QSize(1000, 1836), 20.0f}};
    for (const auto& c : cases) {
        kit_test::StyleScope style(0, c.desktop);
        EXPECT_EQ(MaxZoomFactor(), c.zoom);
    }
    EXPECT_EQ(MinZoomFactor(), 1.0f);
}

TEST(ClampedValues, StayInsideTheirRange)
{
    SClampedValue v(1.5f);
    EXPECT_EQ(v.Get(), 1.0f);
    v.SetRange(10.0f, 2.0f);  // reversed bounds span the same interval
    EXPECT_EQ(v.Get(), 2.0f);
    v.Set(11.0f);
    EXPECT_EQ(v.Get(), 10.0f);
    v.Reset();
    EXPECT_EQ(v.m_fMax, 1.0f);
    EXPECT_EQ(Init0to1(-3.0f).Get(), 0.0f);

    SClampedValue2 p(0.25f, 7.0f);
    EXPECT_EQ(p.m_Y.Get(), 1.0f);
    p.m_X.SetRange(0.5f, 0.9f);
    p.Reset();
    EXPECT_EQ(p.m_X.Get(), 0.5f);  // 0 clamped into the kept range
    EXPECT_EQ(p.m_Y.Get(), 0.0f);

    SClampedValue3 r;
    r.Set(-1.0f, 0.5f, 2.0f, 0.75f);
    EXPECT_EQ(r.m_X1.Get(), 0.0f);
    EXPECT_EQ(r.m_X2.Get(), 1.0f);
    EXPECT_EQ(r.m_Y2.Get(), 0.75f);
}

TEST(Helpers, ScaleSizeRoundsEachSide)
{
    const struct {
        double factor;
        QSize size, scaled;
    } cases[] = {
        {4.0, QSize(42, 32), QSize(168, 128)},
        {0.5, QSize(33, 5), QSize(17, 3)},   // halves away from zero
        {1.5, QSize(-3, 0), QSize(-5, 0)},
    };
    for (const auto& c : cases) EXPECT_EQ(Helper::ScaleSize(c.factor, c.size), c.scaled) << c.factor;
}
