// EXIF information of an exposure: the exposure-time, capture-time, GPS and resolution rules, and the
// tables read from a JPEG whose metadata the test writes itself.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "model/exif.h"
#include "model/exposure.h"
#include "model/loading/image_files.h"
#include "model/series.h"
#include "tests/model/model_test_support.h"

using namespace model_test;

namespace {

// Little-endian TIFF block of an EXIF segment: IFD0 with Make, Model and DateTime and a pointer to the
// EXIF IFD, which holds ExposureTime and the second ISO tag (0x8832, which FreeImage names "Tag 0x8832" and
// keeps as written) as a text longer than four bytes, so that it lies behind the directories.
QByteArray ExifBlock(const QByteArray& model, const QByteArray& iso, uint32_t timeDenominator = 125)
{
    QByteArray t;
    auto u16 = [&t](int v) { t.append(char(v & 0xff)).append(char((v >> 8) & 0xff)); };
    auto u32 = [&t, &u16](uint32_t v) { u16(int(v & 0xffff)), u16(int(v >> 16)); };
    const QByteArray make("Acme");
    const QByteArray date("2000:03:01 00:00:00");
    const int ifd0 = 8, exifIfd = ifd0 + 2 + 4 * 12 + 4, data = exifIfd + 2 + 2 * 12 + 4;
    const int makeAt = data, modelAt = makeAt + make.size() + 1, dateAt = modelAt + model.size() + 1,
              timeAt = dateAt + date.size() + 1, isoAt = timeAt + 8;
    t.append("II");
    u16(42);
    u32(ifd0);
    auto entry = [&](int tag, int type, int count, uint32_t value) {
        u16(tag);
        u16(type);
        u32(uint32_t(count));
        u32(value);
    };
    u16(4);
    entry(0x010F, 2, make.size() + 1, uint32_t(makeAt));
    entry(0x0110, 2, model.size() + 1, uint32_t(modelAt));
    entry(0x0132, 2, date.size() + 1, uint32_t(dateAt));
    entry(0x8769, 4, 1, uint32_t(exifIfd));
    u32(0);
    u16(2);
    entry(0x829A, 5, 1, uint32_t(timeAt));
    entry(0x8832, 2, iso.size() + 1, uint32_t(isoAt));
    u32(0);
    for (const QByteArray& text : {make, model, date}) t.append(text).append('\0');
    u32(1);
    u32(timeDenominator);
    t.append(iso).append('\0');
    return t;
}

// A small JPEG with the EXIF segment put right after its start marker.
bool WriteJpegWithExif(const QString& path, const QByteArray& tiff)
{
    FIBITMAP* bitmap = MakeBitmap24(32, 24);
    const bool saved = FreeImage_Save(FIF_JPEG, bitmap, QFile::encodeName(path).constData(), JPEG_DEFAULT);
    FreeImage_Unload(bitmap);
    QFile file(path);
    if (!saved || !file.open(QIODevice::ReadOnly)) return false;
    QByteArray jpeg = file.readAll();
    file.close();
    QByteArray segment("\xFF\xE1", 2);
    const int length = 2 + 6 + tiff.size();
    segment.append(char(length >> 8)).append(char(length & 0xff)).append(QByteArray("Exif\0\0", 6)).append(tiff);
    jpeg.insert(2, segment);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return file.write(jpeg) == jpeg.size();
}

}  // namespace

TEST(ExifValues, ExposureTimeTexts)
{
    struct {
        const char* in;
        const char* out;
        float seconds;
    } cases[] = {
        {"1/250 sec", "1/250 sec", 0.004f},  {"10/2500 sec", "1/250 sec", 0.004f}, {"1/125 sec", "1/120 sec", 0.008f},
        {"1/198 sec", "1/200 sec", 1.0f / 198}, {"1/99 sec", "1/100 sec", 1.0f / 99}, {"1/7 sec", "1/6 sec", 1.0f / 7},
        {"1/1020 sec", "1/1000 sec", 1.0f / 1020}, {"1/1000 sec", "1/1000 sec", 0.001f},
        {"1/8000 sec", "1/8000 sec", 1.0f / 8000}, {"30/10 sec", "3 sec", 3.0f}, {"2 sec", "2 sec", 2.0f},
    };
    for (const auto& c : cases) {
        float seconds = -1.0f;
        EXPECT_EQ(ExifExposureTimeText(QString::fromLatin1(c.in), &seconds), QString::fromLatin1(c.out)) << c.in;
        EXPECT_FLOAT_EQ(seconds, c.seconds) << c.in;
    }
}

TEST(ExifValues, CaptureTimes)
{
    struct {
        const char* text;
        int seconds;
    } cases[] = {{"1980:01:01 00:00:00", 0},
                 {"2000:03:01 00:00:00", 636336000},
                 {"1980:01:02 01:02:03", 86400 + 3723},
                 {"1979:12:31 23:59:59", -1},
                 {"2055:01:01 00:00:00", -1}};
    for (const auto& c : cases) EXPECT_EQ(ExifCaptureTimeOf(QString::fromLatin1(c.text)), c.seconds) << c.text;
}

TEST(ExifValues, GPSDegreesAndResolution)
{
    struct {
        const char* text;
        const char* degrees;
    } cases[] = {{"48:8:12.34", "48.13676453"}, {"0:30:0.00", "0.50000000"}, {"2:12:30.00", "2.20833349"},
                 {"10:20:30", "10.34166622"}, {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(ExifGPSDegrees(QString::fromLatin1(c.text)), QString::fromLatin1(c.degrees));
    EXPECT_EQ(ExifDpiOf(11811), 300);

    CExposure e;
    e.SetGPS("s", "w", "48:8:12.34", "2:12:30.00");
    EXPECT_EQ(e.m_strGPSLatitudeRef, "S");
    EXPECT_EQ(e.m_strGPSLongitudeRef, "W");
    EXPECT_EQ(e.GetGPSLongitudeDegrees(), "2.20833349");
    e.SetGPS("", "", "", "");
    EXPECT_EQ(e.GetGPSLatitudeDegrees(), "48.13676453");  // empty texts keep what was there

    FIBITMAP* bitmap = FreeImage_Allocate(8, 8, 24);
    FreeImage_SetDotsPerMeterX(bitmap, 11811);
    FreeImage_SetDotsPerMeterY(bitmap, 11811);
    e.LoadExifFromBitmap(bitmap);
    EXPECT_EQ(e.m_iResolutionX, 300);
    e.ReadCaptureTime(bitmap);
    EXPECT_EQ(e.m_iCaptureTime, -1);  // no DateTime tag
    FreeImage_Unload(bitmap);
}

TEST(ExifFile, TablesAreEscapedReadOnceAndUnreadableFilesGiveEmptyMaps)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("photo.jpg");
    ASSERT_TRUE(WriteJpegWithExif(path, ExifBlock("<b>x</b>", "unknown")));
    CExposure e;
    e.m_strFilePath = path;
    QMap<int, QString> titles, tables;
    e.GetExifMaps(titles, tables);
    ASSERT_TRUE(titles.contains(1));
    EXPECT_EQ(titles.value(1), "Exif - main info");
    EXPECT_TRUE(tables.value(1).contains("&lt;b&gt;x&lt;/b&gt;"));
    EXPECT_FALSE(tables.value(1).contains("<b>x</b>"));
    EXPECT_EQ(e.m_strModel, "<b>x</b>");
    EXPECT_EQ(e.m_strMake, "Acme");
    EXPECT_EQ(e.m_iISO, 0);
    EXPECT_EQ(e.m_strDateTime, "2000:03:01 00:00:00");
    EXPECT_TRUE(tables.value(2).contains("1/120 sec"));
    EXPECT_FLOAT_EQ(e.m_fExposureTime, 0.008f);

    // Read once: the second request does not open the (now missing) file again.
    ASSERT_TRUE(QFile::remove(path));
    QMap<int, QString> titles2, tables2;
    e.GetExifMaps(titles2, tables2);
    EXPECT_EQ(tables2, tables);

    const QString text = dir.filePath("notes.jpg");
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    MessageRecorder messages;
    CExposure unreadable;
    unreadable.m_strFilePath = text;
    unreadable.GetExifMaps(titles, tables);
    EXPECT_TRUE(titles.isEmpty());
    EXPECT_TRUE(tables.isEmpty());
    EXPECT_TRUE(unreadable.m_bExifLoaded);
    EXPECT_TRUE(messages.Lines().empty());
}

// A TIFF's exposure rationals came through FreeImage as 16318714/65537 sec for 1/250 s (249 s), which
// reversed the exposure order of every TIFF bracket. The dock shows the values the merge uses.
TEST(ExifFile, TiffExposureTimeOfAQuarterThousandthReadsRight)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("frame.tif");
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, 16, 12);
    ASSERT_TRUE(FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(path).constData(), TIFF_NONE));
    FreeImage_Unload(bitmap);
    QProcess exiftool;
    exiftool.start(QStringLiteral("exiftool"), {"-q", "-overwrite_original", "-ExposureTime=1/250", "-FNumber=5.6",
                                                "-ISO=400", "-ExposureCompensation=-0.7", path});
    ASSERT_TRUE(exiftool.waitForFinished(20000) && exiftool.exitCode() == 0);
    CExposure e;
    e.m_strFilePath = path;
    QMap<int, QString> titles, tables;
    e.GetExifMaps(titles, tables);
    EXPECT_FLOAT_EQ(e.m_fExposureTime, 0.004f);
    EXPECT_EQ(e.m_strExposureTime, "1/250 sec");
    EXPECT_EQ(e.m_strFNumber, "F5.6");
    EXPECT_EQ(e.m_iISO, 400);
    const QString all = QStringList(tables.values()).join(QString());
    EXPECT_TRUE(all.contains(">1/250 sec<")) << qPrintable(all);
    EXPECT_TRUE(all.contains(">F5.6<"));
    EXPECT_TRUE(all.contains(">-0.70 EV<"));
    EXPECT_FALSE(all.contains("65537"));
}

// 1/2147483647 s converted 2147483648.0 to an int, which aborted the sanitizer build on the master's plain
// load. Such a time is kept for the dock but no camera records it: the exposure is estimated instead.
TEST(ExifFile, ExposureTimeOfOneOverIntMaxIsNotUsed)
{
    float seconds = -1.0f;
    EXPECT_EQ(ExifExposureTimeText("1/2147483647 sec", &seconds), "1/2147483647 sec");
    QTemporaryDir dir;
    const QString path = dir.filePath("fast.jpg");
    ASSERT_TRUE(WriteJpegWithExif(path, ExifBlock("D850", "00064", 2147483647u)));
    CExposure e;
    e.m_strFilePath = path;
    e.LoadExif();
    EXPECT_EQ(e.m_fExposureTime, 0.0f);
    EXPECT_EQ(e.m_strMake, "Acme");
}

// The EXIF read opened a pipe named as an exposure's file and waited for a writer for ever; every merge
// (integral or discrete) reads the EXIF first. A pipe or folder is refused at once, the file named.
TEST(ExifFile, APipeAsTheExposurePathIsRefusedAtOnce)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("frame.jpg");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& path : {fifo, dir.path()}) {
        MessageRecorder messages;
        CExposure e;
        e.m_strFilePath = path;
        QElapsedTimer clock;
        clock.start();
        QMap<int, QString> titles, tables;
        e.GetExifMaps(titles, tables);
        EXPECT_LT(clock.elapsed(), 1000);
        EXPECT_TRUE(e.m_bExifLoaded);
        EXPECT_TRUE(tables.isEmpty());
        EXPECT_EQ(messages.CountContaining(FileNameFromPath(path)), 1) << qPrintable(path);
    }
}

TEST(ExifFile, NewMasterReadsItsInformation)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("master.jpg");
    ASSERT_TRUE(WriteJpegWithExif(path, ExifBlock("D850", "00064")));
    CExposureSeries series;
    auto* e = new CExposure();
    e->m_strFilePath = path;
    e->m_fAvgLuminance = 0.4f;
    series.m_Exposures.push_back(e);
    series.UpdateMaster();
    ASSERT_EQ(series.Master(), e);
    EXPECT_TRUE(e->m_bExifLoaded);
    EXPECT_EQ(e->m_strMake, "Acme");
    EXPECT_EQ(e->m_iISO, 64);
    EXPECT_EQ(series.CameraDescription(true), "Acme D850 - ISO 64");
}
