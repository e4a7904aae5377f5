// The image writer: every ending written from a synthetic 16-bit gradient and read back with FreeImage
// and with ImageMagick's identify, the float conversion, the option flags, unknown endings, and a failed
// save that leaves an existing file as it was.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/buffers.h"
#include "gui/base/progress_report.h"
#include "model/loading/image_files.h"
#include "model/loading/image_writer.h"
#include "model/model_services.h"
#include "tests/file_tree_support.h"
#include "tests/write_limit.h"

namespace {

// A 16-bit gradient: red rises along x to 65535, green along y, blue fixed at 32768.
std::vector<uint16_t> Gradient(int width, int height)
{
    // Widening each factor to size_t first keeps the product from overflowing int for large
    // pictures.
    std::vector<uint16_t> pixels(size_t(width) * size_t(height) * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint16_t* p = &pixels[(size_t(y) * size_t(width) + size_t(x)) * 3];
            // The last column gives exactly 65535, and x = 33 of 66 gives 32767 after truncation.
            // The divisor is at least 1, so a picture one pixel wide does not divide by zero. The
            // int product holds for x up to 32768.
            p[0] = uint16_t(65535 * x / std::max(width - 1, 1));
            p[1] = uint16_t(65535 * y / std::max(height - 1, 1));
            p[2] = 32768;
        }
    return pixels;
}

// Every posted text with its kind.
class Messages {
public:
    Messages()
    {
        // The observer captures this, so the object has to exist before the save under test and
        // must not move while it is registered.
        SetMessageObserver([this](int code, const QString& text, int kind) {
            // Posts of other categories are dropped, so HasError speaks for saving alone.
            if (code == CATEGORY_SAVE) got.push_back({text, kind});
        });
    }
    // Without this a later message would call into a destroyed object.
    ~Messages() { SetMessageObserver(nullptr); }
    bool HasError() const
    {
        for (const auto& m : got)
            if (m.second == 2) return true;
        return false;
    }
    std::vector<std::pair<QString, int>> got;
};

// The exit code is not looked at: a run that fails prints nothing useful to standard output, and
// the caller's comparison fails on the text. If identify cannot be started, the placeholder text
// appears in the failure message.
QString Identify(const QString& format, const QString& path)
{
    QProcess identify;
    identify.start(QStringLiteral("identify"), {QStringLiteral("-format"), format, path});
    if (!identify.waitForFinished(30000)) return QStringLiteral("<identify did not finish>");
    return QString::fromUtf8(identify.readAllStandardOutput()).trimmed();
}

// The caller owns the bitmap and unloads it; a failed load shows up as null in the caller's
// ASSERT_NE.
FIBITMAP* Load(const QString& path)
{
    const int format = GetFiFileTypeFromPath(path, 0);
    return LoadFiBitmapFromPath(format, path, 0);
}

class ImageWriter : public ::testing::Test {
protected:
    // The name is relative to the test's own folder, and the picture is the fixture's gradient.
    // The name's ending alone picks the format; the result is what SaveImageFile reports.
    bool Write(const QString& name, int quality = 100, const SFileFormatOptions& options = SFileFormatOptions())
    {
        SImageWriteRequest request;
        request.path = dir.filePath(name);
        request.pixels = pixels.data();
        request.width = kWidth;
        request.height = kHeight;
        request.quality = quality;
        return SaveImageFile(request, options);
    }
    // At 24 bits a row takes 201 bytes, which FreeImage pads to 204. Code that took rows as
    // tightly packed would drift by three bytes a line.
    static constexpr int kWidth = 67;  // odd, so scan lines carry padding; JPEG 2000 needs 32 a side
    static constexpr int kHeight = 41;
    QTemporaryDir dir;
    std::vector<uint16_t> pixels = Gradient(kWidth, kHeight);
};

// The id of a process that has ended: a child that ran and was waited for.
qint64 EndedProcessId()
{
    QProcess child;
    child.start(QStringLiteral("true"), QStringList());
    // The id has to be read before the wait, because QProcess reports 0 once the child is gone.
    const qint64 pid = child.processId();
    // Waiting also reaps the child. An unreaped one would still hold its id and could pass for a
    // running process.
    child.waitForFinished();
    return pid;
}

// A file that cannot be opened is passed over in silence, so the folder must exist beforehand. An
// existing file is cut to the four bytes.
void Touch(const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write("part");
}

// Temporary names of the writer and look-alikes in a folder, each with whether it must stay.
struct STemporary {
    QString name;
    bool stays;
};

// The writer's pattern is a dot, the target's name, a dot, the process id, a hyphen, a counter and
// ".part". For an ended process 4711 the first entry is ".r.jpg.4711-0.part". Both parameters have
// the same type, so swapping them would compile and turn the expectations round.
std::vector<STemporary> Temporaries(qint64 ended, qint64 running)
{
    const QString e = QString::number(ended), r = QString::number(running);
    const QString own = QString::number(QCoreApplication::applicationPid());
    return {
        {QStringLiteral(".r.jpg.%1-0.part").arg(e), false},
        {QStringLiteral(".big result.tiff.%1-12.part").arg(e), false},
        {QStringLiteral(".r.jpg.%1-0.part").arg(r), true},       // its process still runs
        {QStringLiteral(".r.jpg.%1-3.part").arg(own), true},     // this process's own
        {QStringLiteral(".r.jpg.%1.part").arg(e), true},         // no counter
        {QStringLiteral("r.jpg.%1-0.part").arg(e), true},        // not hidden
        {QStringLiteral(".r.jpg.%1-0.part.keep").arg(e), true},  // another ending
        {QStringLiteral(".r.jpg.x%1-0.part").arg(e), true},      // no number after the dot
    };
}

}  // namespace

// Needs neither folder nor picture, so it is a plain TEST. When it fails, the cause is the
// installed FreeImage and the ending tests below will fail with it.
TEST(ImageWriterSupport, DebianFreeImageReadsAndWritesEveryFormatTheWriterUses)
{
    const struct {
        FREE_IMAGE_FORMAT format;
        FREE_IMAGE_TYPE type;
        int bpp;
    } cases[] = {{FIF_TIFF, FIT_BITMAP, 24}, {FIF_PNG, FIT_BITMAP, 24},  {FIF_JPEG, FIT_BITMAP, 24},
                 {FIF_WEBP, FIT_BITMAP, 24}, {FIF_TIFF, FIT_RGB16, 48},  {FIF_PNG, FIT_RGB16, 48},
                 {FIF_JP2, FIT_RGB16, 48},   {FIF_PPMRAW, FIT_RGB16, 48}, {FIF_HDR, FIT_RGBF, 96},
                 {FIF_EXR, FIT_RGBF, 96},    {FIF_TIFF, FIT_RGBF, 96},   {FIF_PFM, FIT_RGBF, 96}};
    for (const auto& c : cases) {
        EXPECT_TRUE(FreeImage_FIFSupportsReading(c.format)) << FreeImage_GetFormatFromFIF(c.format);
        // Format, type and depth are asked together, since a format that can be written need not
        // take every depth: JPEG takes 24 bits but not 48.
        EXPECT_TRUE(CanWrite(c.format, c.type, c.bpp)) << FreeImage_GetFormatFromFIF(c.format) << " type " << c.type;
    }
}

TEST_F(ImageWriter, EveryEndingWritesItsFormatAndDepth)
{
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* name;
        // The name on disk, which differs from the requested one for ".pn8" and ".tif32". The
        // upper-case "a.PNG" shows that the ending is matched without regard to case and the name
        // kept as given.
        const char* written;
        FREE_IMAGE_TYPE type;
        int bpp;
        // Null skips the depth check, as for ".hdr" and ".exr"; their type and bit count are still
        // checked through FreeImage.
        const char* identifyDepth;  // ImageMagick's %z
    } cases[] = {
        {"a.tif", "a.tif", FIT_BITMAP, 24, "8"},      {"a.pn8", "a.png", FIT_BITMAP, 24, "8"},
        {"a.jpg", "a.jpg", FIT_BITMAP, 24, "8"},      {"a.webp", "a.webp", FIT_BITMAP, 24, "8"},
        {"a.tiff", "a.tiff", FIT_RGB16, 48, "16"},    {"a.PNG", "a.PNG", FIT_RGB16, 48, "16"},
        {"a.jp2", "a.jp2", FIT_RGB16, 48, "16"},      {"a.ppm", "a.ppm", FIT_RGB16, 48, "16"},
        {"a.hdr", "a.hdr", FIT_RGBF, 96, nullptr},    {"a.exr", "a.exr", FIT_RGBF, 96, nullptr},
        {"a.tif32", "a.tif", FIT_RGBF, 96, "32"},     {"a.pfm", "a.pfm", FIT_RGBF, 96, "32"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new collector for each ending, so an error from one case cannot count against the
        // next.
        Messages messages;
        ASSERT_TRUE(Write(QLatin1String(c.name)));
        EXPECT_FALSE(messages.HasError());
        const QString written = dir.filePath(QLatin1String(c.written));
        ASSERT_TRUE(QFileInfo::exists(written));
        FIBITMAP* bitmap = Load(written);
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(int(FreeImage_GetWidth(bitmap)), kWidth);
        EXPECT_EQ(int(FreeImage_GetHeight(bitmap)), kHeight);
        EXPECT_EQ(FreeImage_GetImageType(bitmap), c.type);
        EXPECT_EQ(int(FreeImage_GetBPP(bitmap)), c.bpp);
        FreeImage_Unload(bitmap);
        // A third-party reader sees the same size and three channels.
        EXPECT_EQ(Identify(QStringLiteral("%w %h"), written), QStringLiteral("%1 %2").arg(kWidth).arg(kHeight));
        if (c.identifyDepth != nullptr) {
            EXPECT_EQ(Identify(QStringLiteral("%z"), written), QLatin1String(c.identifyDepth));
        }
        // Colour, not grey: "srgb", or "rgb"/"rgba" for the float formats (its EXR reader always adds alpha).
        EXPECT_TRUE(Identify(QStringLiteral("%[channels]"), written).contains(QLatin1String("rgb")))
            << Identify(QStringLiteral("%[channels]"), written).toStdString();
    }
    // No temporary file is left behind.
    EXPECT_TRUE(QDir(dir.path()).entryList(QStringList{QStringLiteral("*.part")}, QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(ImageWriter, SixteenBitValuesSurviveAndTheRowsStayInOrder)
{
    ASSERT_TRUE(Write(QStringLiteral("b.tiff")));
    FIBITMAP* bitmap = Load(dir.filePath(QStringLiteral("b.tiff")));
    ASSERT_NE(bitmap, nullptr);
    // FreeImage's scan line 0 is the bottom row.
    const auto* bottom = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(bitmap, 0));
    const auto* top = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(bitmap, kHeight - 1));
    // The last column and the bottom row reach the gradient's maximum: 65535 * 66 / 66 for red
    // here and 65535 * 40 / 40 for green below.
    EXPECT_EQ(bottom[kWidth - 1].red, 65535);
    EXPECT_EQ(bottom[0].green, 65535);
    EXPECT_EQ(top[0].green, 0);
    // 0 and 65535 would survive a detour through 8 bits, but 32768 would not: its high byte 128
    // scaled back by 257 gives 32896.
    EXPECT_EQ(top[3].blue, 32768);
    FreeImage_Unload(bitmap);
}

TEST_F(ImageWriter, FloatFilesHoldTheLinearisedValues)
{
    // 65535 becomes 1.0 and 32768 (32768 / 65535)^2.2 with the default gamma.
    const double half = std::pow(32768.0 / 65535.0, 2.2);
    for (const char* name : {"f.pfm", "f.tif32"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Write(QLatin1String(name)));
        // "f.tif32" is found on disk as "f.tif", so the path to load comes from ImageFileFormatOf.
        FIBITMAP* bitmap = Load(ImageFileFormatOf(dir.filePath(QLatin1String(name))).writtenPath);
        ASSERT_NE(bitmap, nullptr);
        ASSERT_EQ(FreeImage_GetImageType(bitmap), FIT_RGBF);
        const auto* bottom = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(bitmap, 0));
        EXPECT_NEAR(bottom[kWidth - 1].red, 1.0, 1e-5);
        EXPECT_NEAR(bottom[0].blue, half, 1e-4);
        // Checks the expected value itself, so that a slip in the formula above does not go
        // unseen.
        EXPECT_NEAR(half, 0.218, 0.001);
        FreeImage_Unload(bitmap);
    }
    ASSERT_TRUE(Write(QStringLiteral("f.exr")));
    QFile exr(dir.filePath(QStringLiteral("f.exr")));
    ASSERT_TRUE(exr.open(QIODevice::ReadOnly));
    const QByteArray header = exr.read(4096);
    // The header's attributes: name, type, 4 bytes of size, value.
    const QByteArray compression("compression\0compression\0", 24);
    const qsizetype c = header.indexOf(compression);
    // indexOf returns -1 when the attribute is absent, and the test must stop before using that as
    // an offset.
    ASSERT_GE(c, 0);
    EXPECT_EQ(int(header[c + compression.size() + 4]), 0) << "NO_COMPRESSION";
    const QByteArray channels("channels\0chlist\0", 16);
    const qsizetype h = header.indexOf(channels);
    ASSERT_GE(h, 0);
    // The first channel: its name, then its pixel type (1: half).
    const qsizetype type = header.indexOf('\0', h + channels.size() + 4) + 1;
    EXPECT_EQ(int(header[type]), 1) << "half floats";
}

TEST_F(ImageWriter, OptionsBecomeTheFormatFlags)
{
    SFileFormatOptions options;
    options.jpgQuality = 0.0f;  // slider at its minimum
    const struct {
        int quality;
        int effective;
    } jpeg[] = {{50, 50}, {1, 1}, {99, 99}, {0, 10}, {100, 10}, {98, 98}, {-5, 10}};
    // Arguments from 1 to 99 are taken as they are. The others in the table, 0, 100 and -5, fall
    // back to the slider, whose minimum gives 10.
    for (const auto& c : jpeg) EXPECT_EQ(EffectiveJpegQuality(options, c.quality), c.effective) << c.quality;
    options.jpgQuality = 1.0f;
    EXPECT_EQ(EffectiveJpegQuality(options, 100), 100);
    EXPECT_EQ(TiffFlags(0), TIFF_NONE) << "index 0 is uncompressed, not FreeImage's default";
    EXPECT_EQ(TiffFlags(3), TIFF_LZW);
    // Index 7 gives 0, which is FreeImage's TIFF_DEFAULT, whereas index 0 has to give the explicit
    // TIFF_NONE.
    EXPECT_EQ(TiffFlags(7), 0);
    options.pngCompression = 3;
    options.pngInterlace = true;
    EXPECT_EQ(PngFlags(options, false), PNG_Z_BEST_COMPRESSION | PNG_INTERLACED);
    // With the second argument true, the compression level and the interlacing set just above are
    // both ignored.
    EXPECT_EQ(PngFlags(options, true), PNG_Z_NO_COMPRESSION);
    options.webpQuality = 0.0f;
    // The lowest quality becomes 1 because 0 is FreeImage's WEBP_DEFAULT and would select its
    // standard quality instead of the poorest.
    EXPECT_EQ(WebpFlags(options), 1);
    options.webpLossless = true;
    EXPECT_EQ(WebpFlags(options), WEBP_LOSSLESS);
}

TEST_F(ImageWriter, JpegQualityArgumentOverridesTheSlider)
{
    SFileFormatOptions options;
    options.jpgQuality = 1.0f;
    ASSERT_TRUE(Write(QStringLiteral("q50.jpg"), 50, options));
    // 100 does not override anything: it hands the choice to the slider, which stands at its
    // maximum here. With the slider at 0 the same call would write quality 10.
    ASSERT_TRUE(Write(QStringLiteral("q100.jpg"), 100, options));
    // A JPEG does not store its quality; identify estimates it from the quantisation tables.
    EXPECT_EQ(Identify(QStringLiteral("%Q"), dir.filePath(QStringLiteral("q50.jpg"))), QStringLiteral("50"));
    EXPECT_EQ(Identify(QStringLiteral("%Q"), dir.filePath(QStringLiteral("q100.jpg"))), QStringLiteral("100"));
}

TEST_F(ImageWriter, LosslessWebpAndUncompressedTiffKeepEveryByte)
{
    SFileFormatOptions options;
    options.webpLossless = true;
    // The lowest quality is set on purpose: if it still had an effect beside the lossless option,
    // the pixel comparison below would show it.
    options.webpQuality = 0.0f;
    options.tifCompression = 0;
    ASSERT_TRUE(Write(QStringLiteral("l.webp"), 100, options));
    ASSERT_TRUE(Write(QStringLiteral("n.tif"), 100, options));
    EXPECT_EQ(Identify(QStringLiteral("%C"), dir.filePath(QStringLiteral("n.tif"))), QStringLiteral("None"));
    FIBITMAP* bitmap = Load(dir.filePath(QStringLiteral("l.webp")));
    ASSERT_NE(bitmap, nullptr);
    // Every pixel is the high byte of the source.
    int wrong = 0;
    for (int i = 0; i < kHeight; ++i) {
        const BYTE* line = FreeImage_GetScanLine(bitmap, i);
        const uint16_t* s = &pixels[size_t(kHeight - 1 - i) * kWidth * 3];
        const int step = int(FreeImage_GetBPP(bitmap)) / 8;
        for (int x = 0; x < kWidth; ++x)
            wrong += line[x * step + FI_RGBA_RED] != (s[3 * x] >> 8) || line[x * step + FI_RGBA_GREEN] != (s[3 * x + 1] >> 8);
    }
    // Mismatches are counted and checked once, so a broken format gives one failure line instead
    // of thousands. Red and green are compared; they vary along x and y and so reveal shifted or
    // swapped rows.
    EXPECT_EQ(wrong, 0);
    FreeImage_Unload(bitmap);
}

TEST_F(ImageWriter, UnknownEndingsWriteNothingAndPostAnError)
{
    // "c.jpeg" belongs here because the writer knows ".jpg" only by that spelling, and "c" has no
    // ending at all.
    for (const char* name : {"c.jpeg", "c.bmp", "c"}) {
        SCOPED_TRACE(name);
        Messages messages;
        EXPECT_FALSE(Write(QLatin1String(name)));
        EXPECT_TRUE(messages.HasError());
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QLatin1String(name))));
    }
}

TEST_F(ImageWriter, FailedWriteLeavesTheExistingFileIntact)
{
    const QString path = dir.filePath(QStringLiteral("keep.jpg"));
    {
        // The inner block closes the file, so its bytes are on disk before the save is tried.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the earlier result");
    }
    // A float bitmap is no JPEG: FreeImage refuses it after the temporary file was opened.
    FIBITMAP* floats = FreeImage_AllocateT(FIT_RGBF, 4, 4);
    EXPECT_FALSE(SaveBitmapReplacing(FIF_JPEG, floats, path, 0));
    FreeImage_Unload(floats);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("the earlier result"));
    // The one entry is keep.jpg. Hidden files are listed too, as a leftover temporary would be
    // one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file is left";
}

// Before: TIFF, PNG, PPM, PFM and 32-bit TIFF reported success on a full disk and put a cut-short file
// in place of the earlier one.
TEST_F(ImageWriter, FullDiskFailsEveryFormatAndKeepsTheEarlierFile)
{
    ASSERT_TRUE(dir.isValid());
    const QByteArray earlier("the earlier result");
    for (const char* name : {"b.tif", "b.pn8", "b.jpg", "b.webp", "b.tiff", "b.png", "b.jp2", "b.ppm", "b.hdr",
                             "b.exr", "b.tif32", "b.pfm"}) {
        const QString written = ImageFileFormatOf(dir.filePath(QLatin1String(name))).writtenPath;
        // This first save runs without a limit and gives the file's full size, from which the
        // second amount of room is worked out.
        ASSERT_TRUE(Write(QLatin1String(name)));
        const int64_t size = QFileInfo(written).size();
        // No room at all fails on the first bytes. Half the size fails midway, when part of the
        // picture is already written and a cut-short file could pass for a good one.
        for (const int64_t room : {int64_t(0), size / 2}) {
            SCOPED_TRACE(QStringLiteral("%1 with %2 of %3 bytes free").arg(QLatin1String(name)).arg(room).arg(size).toStdString());
            {
                QFile file(written);
                // The earlier content is put back for each amount of room and closed before the
                // limit starts, so this write is not hit by it.
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(earlier);
            }
            Messages messages;
            bool saved = true;
            {
                // The limit lasts for this block only, so the checks afterwards run without it.
                // IsHeld is asserted because a limit that did not take hold would let the save
                // succeed and blame the writer.
                test_support::DiskRoom disk(room);
                ASSERT_TRUE(disk.IsHeld());
                saved = Write(QLatin1String(name));
            }
            EXPECT_FALSE(saved);
            EXPECT_TRUE(messages.HasError());
            // The content is compared, not just the file's existence, since a partial picture
            // under the same name would exist as well.
            EXPECT_EQ(test_support::FileBytes(written), earlier);
            EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden).isEmpty());
        }
        QFile::remove(written);
    }
}

// Before: a save killed halfway left its hidden temporary file in the folder for good.
TEST_F(ImageWriter, KilledSaveTemporariesGoAtTheNextSaveIntoTheFolder)
{
    // Supplies the id of a process that is still alive during the save. It must outlast the save,
    // so it is killed at the end of the test and not before.
    QProcess sleeper;
    sleeper.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(sleeper.waitForStarted());
    const qint64 ended = EndedProcessId();
    ASSERT_GT(ended, 0);
    const std::vector<STemporary> cases = Temporaries(ended, sleeper.processId());
    for (const STemporary& c : cases) Touch(dir.filePath(c.name));
    // A link of our pattern: neither it nor what it points to is removed; a folder of that name stays.
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("precious.jpg"));
    Touch(target);
    const QString link = dir.filePath(QStringLiteral(".l.jpg.%1-0.part").arg(ended));
    // The link has a temporary's name but leads out of the folder, so following it would delete a
    // file that the writer never made.
    ASSERT_TRUE(QFile::link(target, link));
    const QString folder = dir.filePath(QStringLiteral(".d.jpg.%1-0.part").arg(ended));
    ASSERT_TRUE(QDir().mkdir(folder));

    // The sweep is a side effect of an ordinary save. The target "next.jpg" shares no name with
    // the leftovers, so they are found by pattern and not by the file being saved.
    ASSERT_TRUE(Write(QStringLiteral("next.jpg")));
    for (const STemporary& c : cases)
        EXPECT_EQ(QFileInfo::exists(dir.filePath(c.name)), c.stays) << c.name.toStdString();
    // isSymLink looks at the link itself, while exists on the next line looks at the target; both
    // have to survive.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(target));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    sleeper.kill();
    sleeper.waitForFinished();
}

TEST_F(ImageWriter, StartRemovesStaleTemporariesOfTheUserAndProjectFolders)
{
    const qint64 ended = EndedProcessId();
    ASSERT_GT(ended, 0);
    const QString stale = QStringLiteral(".undo.png.%1-0.part").arg(ended);
    const QString user = dir.filePath(QStringLiteral("user"));
    const QString project = dir.filePath(QStringLiteral("projects"));
    QTemporaryDir outside;
    // mkpath creates the missing parents as well, so "user" and "user/temp0" come into being here.
    ASSERT_TRUE(QDir().mkpath(user + QStringLiteral("/temp0/deeper")));
    ASSERT_TRUE(QDir().mkpath(project));
    // The link stands directly in the user folder, where a real subfolder would be searched.
    ASSERT_TRUE(QFile::link(outside.path(), user + QStringLiteral("/linked")));
    const struct {
        QString path;
        bool stays;
    } cases[] = {
        {user + QLatin1Char('/') + stale, false},
        {user + QStringLiteral("/temp0/") + stale, false},
        {project + QLatin1Char('/') + stale, false},
        {user + QStringLiteral("/temp0/deeper/") + stale, true},  // only one level into the per-user folder
        {outside.filePath(stale), true},                          // reached through a link
        {user + QStringLiteral("/temp0/undo.png"), true},
    };
    for (const auto& c : cases) Touch(c.path);
    // The result is the number of files removed: one in the user folder, one in "temp0" and one in
    // the project folder. The user path is passed with a closing slash and the project path
    // without one.
    EXPECT_EQ(RemoveStaleTemporaryFilesAtStart(user + QLatin1Char('/'), project), 3);
    for (const auto& c : cases) EXPECT_EQ(QFileInfo::exists(c.path), c.stays) << c.path.toStdString();
}

TEST_F(ImageWriter, MemoryFailurePostsAnErrorAndWritesNothing)
{
    Messages messages;
    // The next allocation that goes through the program's own allocator is refused, which stands
    // in for running out of memory during the save.
    MP_RefuseNextAllocations(1);
    EXPECT_FALSE(Write(QStringLiteral("m.tiff")));
    // Cleared before the checks, so that a refusal not used up by the save cannot strike a later
    // test.
    MP_RefuseNextAllocations(0);
    EXPECT_TRUE(messages.HasError());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("m.tiff"))));
}

TEST_F(ImageWriter, OnePixelImageWrites)
{
    const uint16_t one[3] = {65535, 0, 32768};
    SImageWriteRequest request;
    request.path = dir.filePath(QStringLiteral("one.png"));
    request.pixels = one;
    // The smallest picture: a 16-bit row is 6 bytes of pixels, which FreeImage pads to 8, and a
    // copy by whole padded rows would read past the three values.
    request.width = request.height = 1;
    EXPECT_TRUE(SaveImageFile(request, SFileFormatOptions()));
    EXPECT_EQ(Identify(QStringLiteral("%w %h %z"), request.path), QStringLiteral("1 1 16"));
}

TEST_F(ImageWriter, PreparedFloatPictureIsWrittenForASeriesImage)
{
    std::vector<float> floats(size_t(kWidth) * kHeight * 3, 0.5f);
    SImageWriteRequest request;
    request.path = dir.filePath(QStringLiteral("p.pfm"));
    // The gradient is passed along with the prepared floats so that the test can tell which one
    // was used.
    request.pixels = pixels.data();
    request.width = kWidth;
    request.height = kHeight;
    request.fromSeries = true;
    request.preparedFloat = floats.data();
    ASSERT_TRUE(SaveImageFile(request, SFileFormatOptions()));
    FIBITMAP* bitmap = Load(request.path);
    ASSERT_NE(bitmap, nullptr);
    // 0.5^2.2 is about 0.218. The gradient's green in this row, the 38th from the top, would be
    // about 0.84, so the value can only come from the prepared floats, linearised on the way out.
    EXPECT_NEAR(reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(bitmap, 3))[5].green, std::pow(0.5, 2.2), 1e-5);
    FreeImage_Unload(bitmap);
}

TEST_F(ImageWriter, FloatBitmapOfTheBatchIsWrittenOnlyToFloatEndings)
{
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGBF, 8, 4);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_TRUE(SaveFloatImageFile(dir.filePath(QStringLiteral("b.tif32")), 8, 4, bitmap));
    EXPECT_EQ(Identify(QStringLiteral("%C %z"), dir.filePath(QStringLiteral("b.tif"))), QStringLiteral("LZW 32"))
        << "always LZW, written as .tif";
    // The call reports failure instead of converting the floats to the 16 bits that ".png" stands
    // for elsewhere.
    EXPECT_FALSE(SaveFloatImageFile(dir.filePath(QStringLiteral("b.png")), 8, 4, bitmap));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("b.png"))));
    // Reading the width after a successful and a refused save would go wrong if either had
    // unloaded the bitmap.
    EXPECT_NE(FreeImage_GetWidth(bitmap), 0u) << "the bitmap stays the caller's";
    FreeImage_Unload(bitmap);
    Messages messages;
    EXPECT_FALSE(SaveFloatImageFile(dir.filePath(QStringLiteral("n.exr")), 8, 4, nullptr));
    EXPECT_TRUE(messages.HasError());
}

// Infinite radiance was written as it stood, and an EXR's half floats turn everything above 65504 into
// infinity: a file held 246,245 infinite values. Every 32-bit file holds finite values only, the largest
// its format has in place of the rest.
TEST_F(ImageWriter, FloatFilesHoldOnlyFiniteValues)
{
    struct {
        const char* name;
        FREE_IMAGE_FORMAT format;
        // What infinity has to become. 65504 is the largest half float and 3.40282347e38 the
        // largest 32-bit one.
        float largest;
    } const cases[] = {{"inf.exr", FIF_EXR, 65504.0f}, {"inf.hdr", FIF_HDR, 1.0e38f},
                       {"inf.pfm", FIF_PFM, 3.40282347e38f}, {"inf.tif32", FIF_TIFF, 3.40282347e38f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGBF, 4, 2);
        ASSERT_NE(bitmap, nullptr);
        auto* row = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(bitmap, 0));
        // Infinity has to become the format's largest value and NaN 0. The blue 1.0e6 is finite as
        // a float but lies beyond a half float's range, so it matters for the EXR.
        row[0] = {INFINITY, NAN, 1.0e6f};
        row[1] = {0.5f, 0.5f, 0.5f};  // alone: a Radiance pixel's channels share one exponent
        // 1.0e34 fits the other three formats, but would turn into infinity as a half float.
        row[2] = {2.0f, 1.0e34f, 1.0f};
        EXPECT_TRUE(SaveFloatImageFile(dir.filePath(QString::fromLatin1(c.name)), 4, 2, bitmap));
        FreeImage_Unload(bitmap);
        QString written = dir.filePath(QString::fromLatin1(c.name));
        // The 32-bit TIFF is written under ".tif"; the other names do not contain ".tif32" and
        // stay unchanged.
        written.replace(QStringLiteral(".tif32"), QStringLiteral(".tif"));
        FIBITMAP* back = LoadFiBitmapFromPath(c.format, written, 0);
        ASSERT_NE(back, nullptr);
        for (unsigned y = 0; y < 2; ++y) {
            const auto* v = reinterpret_cast<const float*>(FreeImage_GetScanLine(back, int(y)));
            // Twelve floats are the row's 4 pixels with 3 channels each. ASSERT ends the test at
            // the first bad value, with its row and index in the message.
            for (int i = 0; i < 12; ++i) ASSERT_TRUE(std::isfinite(v[i])) << y << " " << i;
        }
        const auto* r = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(back, 0));
        // One per cent of room is needed because a Radiance pixel keeps only 8 bits for each
        // channel.
        EXPECT_NEAR(r[0].red, c.largest, c.largest * 0.01f);
        EXPECT_EQ(r[0].green, 0.0f);
        EXPECT_NEAR(r[1].red, 0.5f, 0.01f);
        FreeImage_Unload(back);
    }
}

TEST_F(ImageWriter, FloatmapRowsRunBottomToTopAndReadBackUpright)
{
    // The gradient's green is 0 in the top row and 1 in the bottom row. A floatmap stores the bottom row
    // first, so its first float triple (after the three header lines) is the bottom row's left pixel.
    auto firstRowGreen = [](const QString& path) {
        QFile file(path);
        // -1 lies outside the green's range of 0 to 1, so an unreadable or too short file fails
        // the comparison instead of looking like a top row.
        if (!file.open(QIODevice::ReadOnly)) return -1.0f;
        const QByteArray bytes = file.readAll();
        qsizetype at = 0;
        for (int line = 0; line < 3; ++line) at = bytes.indexOf('\n', at) + 1;
        float rgb[3] = {};
        if (at <= 0 || at + 12 > bytes.size()) return -1.0f;
        // Copied bytewise because the offset after a text header need not be aligned for a float.
        std::memcpy(rgb, bytes.constData() + at, 12);
        return rgb[1];
    };
    ASSERT_TRUE(Write(QStringLiteral("up.pfm")));
    // Green tells the order apart: 1 means the bottom row came first, 0 would mean the top row
    // did.
    EXPECT_NEAR(firstRowGreen(dir.filePath(QStringLiteral("up.pfm"))), 1.0f, 1e-5) << "the bottom row first";
    FIBITMAP* bitmap = LoadFiBitmapFromPath(FIF_PFM, dir.filePath(QStringLiteral("up.pfm")), 0);
    ASSERT_NE(bitmap, nullptr);
    const auto* bottom = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(bitmap, 0));
    EXPECT_NEAR(bottom[0].green, 1.0f, 1e-5) << "the program reads it upright";
    // The batch's float bitmap takes the same road and stays the caller's, upright.
    EXPECT_TRUE(SaveFloatImageFile(dir.filePath(QStringLiteral("batch.pfm")), kWidth, kHeight, bitmap));
    EXPECT_NEAR(firstRowGreen(dir.filePath(QStringLiteral("batch.pfm"))), 1.0f, 1e-5);
    // Still 1 after the save, so the caller's rows were not left upside down; a bitmap flipped for
    // writing and not restored would show 0 here.
    EXPECT_NEAR(reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(bitmap, 0))[0].green, 1.0f, 1e-5);
    FreeImage_Unload(bitmap);
}
