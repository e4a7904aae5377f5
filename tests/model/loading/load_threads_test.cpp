// Image load threads: parallel batches with progress, the text file's message, check mode, the size cap,
// a RAW file without a readable preview, and JPEGs turned by their EXIF orientation only once.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstring>
#include <vector>

#include "model/loading/image_files.h"
#include "engine/core/settings/calc.h"
#include "model/loading/load_threads.h"
#include "ui/progress/progress_capture.h"

using progress_test::Capture;
using progress_test::ContinueWhenPrompted;

namespace {

// A small picture with a gradient, a different one per seed: 8-bit RGB, or 16-bit RGB for TIFF.
FIBITMAP* MakePicture(int width, int height, bool sixteen, int seed)
{
    // The caller owns the returned bitmap and has to release it with FreeImage_Unload.
    FIBITMAP* bitmap = sixteen ? FreeImage_AllocateT(FIT_RGB16, width, height) : FreeImage_Allocate(width, height, 24);
    for (int y = 0; y < height; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < width; ++x) {
            // The mask keeps the sum within a byte, so the gradient wraps instead of overflowing.
            // With width 40, x 20, y 2 and seed 3 it is 127 + 14 + 39 = 180.
            const int v = (x * 255 / width + y * 7 + seed * 13) & 255;
            if (sixteen) {
                auto* p = reinterpret_cast<FIRGB16*>(line) + x;
                // A factor of 257 stretches a byte over the full 16-bit range: 0 stays 0, 180
                // becomes 46260 and 255 becomes 65535.
                p->red = uint16_t(v * 257);
                p->green = uint16_t((255 - v) * 257);
                p->blue = uint16_t(seed * 1000);
            } else {
                // FreeImage's channel order in 24-bit pixels depends on the platform, so the
                // offsets come from its constants.
                line[x * 3 + FI_RGBA_RED] = BYTE(v);
                line[x * 3 + FI_RGBA_GREEN] = BYTE(255 - v);
                line[x * 3 + FI_RGBA_BLUE] = BYTE(seed * 10);
            }
        }
    }
    return bitmap;
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write counts as a failure too. The file closes when the object goes out of scope,
    // before the caller opens it again.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A JPEG whose EXIF orientation is "right side, top": the stored picture needs a quarter turn clockwise.
bool WriteJpegTurned(const QString& path, int width, int height)
{
    FIBITMAP* bitmap = MakePicture(width, height, false, 3);
    // "Exif" header, then a little-endian TIFF block with IFD0 holding Orientation (0x0112) = 6.
    const std::vector<BYTE> exif = {'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0, 0x12, 0x01,
                                    3,   0,   1,   0,   0, 0, 6,   0,   0,  0, 0, 0, 0, 0, 0, 0};
    FITAG* tag = FreeImage_CreateTag();
    FreeImage_SetTagKey(tag, "ExifRaw");
    // Type, count and length are set before the value, because FreeImage copies the value by them.
    // For a byte tag, count and length are the same number.
    FreeImage_SetTagType(tag, FIDT_BYTE);
    FreeImage_SetTagCount(tag, DWORD(exif.size()));
    FreeImage_SetTagLength(tag, DWORD(exif.size()));
    FreeImage_SetTagValue(tag, exif.data());
    FreeImage_SetMetadata(FIMD_EXIF_RAW, bitmap, "ExifRaw", tag);
    // The bitmap keeps its own copy of the tag, so this one can go at once.
    FreeImage_DeleteTag(tag);
    const bool ok = FreeImage_Save(FIF_JPEG, bitmap, QFile::encodeName(path).constData(), JPEG_QUALITYSUPERB);
    FreeImage_Unload(bitmap);
    return ok;
}

// Returns 0 when the bitmap has no orientation tag, a number outside the EXIF values 1 to 8. The
// tag still belongs to the bitmap and must not be deleted here.
int Orientation(FIBITMAP* bitmap)
{
    FITAG* tag = nullptr;
    FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", &tag);
    return tag != nullptr ? *static_cast<const uint16_t*>(FreeImage_GetTagValue(tag)) : 0;
}

// Drops the posts that carry only a progress value and keeps the order of the rest. The messages
// are copies, so they stay usable after the capture is gone.
std::vector<SMessage> MessagesWithText(Capture& capture)
{
    std::vector<SMessage> texts;
    for (const auto& [message, fraction] : capture.Got())
        if (!message.text.isEmpty()) texts.push_back(message);
    return texts;
}

// Remembers both static load options when created and puts them back when destroyed, also when a
// failed ASSERT leaves the test early. Without it a changed option would leak into later tests.
struct OptionsScope {
    bool camera = CRawLoadOptions::CameraDisplayAdjustment();
    bool rotate = CRawLoadOptions::AutoRotate();
    ~OptionsScope()
    {
        CRawLoadOptions::SetCameraDisplayAdjustment(camera);
        CRawLoadOptions::SetAutoRotate(rotate);
    }
};

}  // namespace

TEST(ImageLoadThreads, LoadsTwentyImagesInBatchesAndReportsTheTextFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList paths;
    for (int i = 0; i < 20; ++i) {
        const bool tiff = i % 2 == 1;
        const QString path = dir.filePath(QString("image %1.%2").arg(i).arg(tiff ? "tif" : "png"));
        // The width encodes the number of the picture, which lets the checks below tell whether a
        // result landed at the right index.
        FIBITMAP* picture = MakePicture(40 + i, 30, tiff, i);
        ASSERT_TRUE(FreeImage_Save(tiff ? FIF_TIFF : FIF_PNG, picture, QFile::encodeName(path).constData(), 0));
        FreeImage_Unload(picture);
        paths << path;
        // The text file goes in after the tenth picture, at index 10, so pictures follow it and
        // the load has to carry on past the failure. It brings the list to 21 paths.
        if (i == 9) {
            paths << dir.filePath("notes.txt");
            ASSERT_TRUE(WriteFile(paths.back(), "shopping list\nbread\n"));
        }
    }

    ContinueWhenPrompted user;  // the text file's error holds the end of the action
    CImageLoader loader;
    const int limit = loader.ThreadLimit();
    EXPECT_EQ(limit, std::min(16, MP_UI_GetThreadCount()));
    std::vector<SMessage> texts;
    std::vector<std::pair<SMessage, float>> got;
    {
        HDRProgressThread progress(1, 1000);
        Capture capture(&progress);
        // Armed before the load starts, since LoadAll runs within this block and the prompt has to
        // be answered during it.
        user.Arm(progress);
        for (const QString& path : paths) loader.Add(path, true);
        EXPECT_TRUE(loader.HasPending());
        loader.LoadAll();
        // The capture ends with this block, so what the later checks need is copied out. The
        // loader is declared outside and keeps its results.
        got = capture.Got();
        texts = MessagesWithText(capture);
        EXPECT_FLOAT_EQ(capture.LastFraction(), 1.0f);
    }
    EXPECT_TRUE(user.Held());

    ASSERT_EQ(loader.m_Results.size(), 21u);
    ASSERT_EQ(loader.m_PreviewLuminances.size(), 21u);
    // Results must stand in the order of the Add calls, whichever thread finishes first; a failed
    // file keeps its place as a null pointer.
    for (size_t i = 0; i < 21; ++i) {
        FIBITMAP* bitmap = loader.m_Results[i];
        EXPECT_EQ(loader.m_PreviewLuminances[i], -1.0f);
        if (paths[int(i)].endsWith("notes.txt")) {
            EXPECT_EQ(bitmap, nullptr);
            continue;
        }
        ASSERT_NE(bitmap, nullptr) << paths[int(i)].toStdString();
        // Reads the number back from the name: "image 7.tif" has the base name "image 7", whose
        // second word gives 7, so a width of 47 and 16-bit pixels are expected.
        const int n = QFileInfo(paths[int(i)]).baseName().section(' ', 1).toInt();
        EXPECT_EQ(int(FreeImage_GetWidth(bitmap)), 40 + n);
        EXPECT_EQ(FreeImage_GetImageType(bitmap), n % 2 == 1 ? FIT_RGB16 : FIT_BITMAP);
        // The loader hands over the bitmaps it has loaded, and the test releases them.
        FreeImage_Unload(bitmap);
    }

    int errors = 0;
    for (const SMessage& m : texts) {
        // Only a text with value 2 that starts with "Es ist" carries code 0; every other text must
        // have the load category. The code therefore keeps that one out of the error count below.
        EXPECT_EQ(m.code, m.value == 2 && m.text.startsWith("Es ist") ? 0 : CATEGORY_LOAD) << m.text.toStdString();
        if (m.value == 2 && m.code == CATEGORY_LOAD) {
            ++errors;
            EXPECT_EQ(m.text, "notes.txt: Datei ist kein Bild");
        }
    }
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(texts.front().text, "Ladevorgang");

    // Never more files at once than the limit; the fraction under the load stage only rises, to 1.
    EXPECT_LE(loader.PeakConcurrency(), limit);
    EXPECT_GE(loader.PeakConcurrency(), 1);
    int started = 0;
    float lastStageFraction = 0.0f;
    for (const auto& [m, fraction] : got) {
        // The text file is announced like a picture before it turns out to be none, hence 21
        // starts rather than 20.
        if (m.text.startsWith("Lade Bild: ")) ++started;
        // Posts without text carry the stage's progress; negative values are left out of the
        // comparison. Equal values in a row are allowed, falling ones are not.
        if (m.text.isEmpty() && m.progress >= 0.0f) {
            EXPECT_GE(m.progress, lastStageFraction);
            lastStageFraction = m.progress;
        }
    }
    EXPECT_EQ(started, 21);
    EXPECT_FLOAT_EQ(lastStageFraction, 1.0f);
}

TEST(ImageLoadThreads, CheckModeMarksImagesWithoutKeepingBitmaps)
{
    QTemporaryDir dir;
    const QString png = dir.filePath("a.png");
    const QString text = dir.filePath("b.txt");
    FIBITMAP* picture = MakePicture(8, 8, false, 1);
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, picture, QFile::encodeName(png).constData(), 0));
    FreeImage_Unload(picture);
    ASSERT_TRUE(WriteFile(text, "no picture"));

    CImageLoader loader(-1);  // an unknown processor count starts everything at once
    loader.Add(png, false);
    loader.Add(text, false);
    loader.LoadAll();  // no progress is active: the posts go nowhere
    ASSERT_EQ(loader.m_Results.size(), 2u);
    // With false passed to Add, a readable image yields a shared marker pointer instead of a
    // bitmap. It is only compared here and must not be unloaded like a loaded picture.
    EXPECT_EQ(loader.m_Results[0], CLoadThread::CheckedImage());
    EXPECT_EQ(loader.m_Results[1], nullptr);
    EXPECT_FALSE(loader.HasPending());

    CImageLoader empty;
    HDRProgressThread progress(1, 1000);
    Capture capture(&progress);
    // With nothing added, LoadAll still posts its heading, and that is the only message.
    empty.LoadAll();
    EXPECT_TRUE(empty.m_Results.empty());
    EXPECT_TRUE(empty.m_PreviewLuminances.empty());
    ASSERT_EQ(capture.Count(), 1u);
    EXPECT_EQ(capture.Got()[0].first.text, "Ladevorgang");
}

TEST(ImageLoadThreads, SizesBeyondThePixelCapAreRefusedBeforeLoading)
{
    struct Case {
        int64_t width, height;
        bool accepted;
    };
    // The square cases enclose the cap: 23170 x 23170 is 536,848,900 pixels and passes, 23171 x
    // 23171 is 536,895,241 and does not. The last two catch a product that wraps: 65536 squared is
    // 0 in 32 bits, and 2^32 squared is 0 in 64 bits.
    for (const Case c : {Case{1, 1, true}, Case{0, 10, false}, Case{-1, 10, false}, Case{1, kMaxImagePixels, true},
                         Case{kMaxImagePixels + 1, 1, false}, Case{23170, 23170, true}, Case{23171, 23171, false},
                         Case{65536, 65536, false}, Case{int64_t(1) << 32, int64_t(1) << 32, false}})
        EXPECT_EQ(IsAcceptedImageSize(c.width, c.height), c.accepted) << c.width << " x " << c.height;

    // A bitmap file header claiming 100000 x 100000 pixels of 24 bits (30 GB), with no pixels behind it.
    QTemporaryDir dir;
    const QString path = dir.filePath("huge.bmp");
    // 54 bytes are the 14-byte file header plus the 40-byte info header, so the pixel data would
    // begin right at the end of the file.
    QByteArray bmp(54, '\0');
    // Copies bytes rather than writing through a pointer, because offsets such as 2 and 10 are not
    // aligned for a 32-bit value.
    auto put32 = [&bmp](int at, uint32_t v) { std::memcpy(bmp.data() + at, &v, 4); };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(2, 54);
    put32(10, 54);
    put32(14, 40);
    // Width and height sit at 18 and 22, followed by the plane count at 26 and the bits per pixel
    // at 28.
    put32(18, 100000);
    put32(22, 100000);
    bmp[26] = 1;
    bmp[28] = 24;
    ASSERT_TRUE(WriteFile(path, bmp));

    ContinueWhenPrompted user;
    CImageLoader loader(2);
    {
        HDRProgressThread progress(1, 1000);
        Capture capture(&progress);
        user.Arm(progress);
        loader.Add(path, true);
        loader.LoadAll();
        // Other texts, such as the heading, are posted as well, so one match anywhere is enough.
        bool reported = false;
        for (const SMessage& m : MessagesWithText(capture))
            reported |= m.text == "huge.bmp: Bild ist zu groß" && m.value == 2;
        EXPECT_TRUE(reported);
    }
    ASSERT_EQ(loader.m_Results.size(), 1u);
    EXPECT_EQ(loader.m_Results[0], nullptr);
}

TEST(ImageLoadThreads, RawFileWithUnreadablePreviewIsSkippedWithAMessage)
{
    OptionsScope options;
    QTemporaryDir dir;
    const QString path = dir.filePath("broken.cr2");
    ASSERT_TRUE(WriteFile(path, QByteArray(4096, 'x')));

    // The same broken file runs through both settings, each time with a fresh loader and capture
    // so that no message carries over. The load fails either way; only the extra warning depends
    // on the setting.
    for (const bool adjust : {true, false}) {
        CRawLoadOptions::SetCameraDisplayAdjustment(adjust);
        CImageLoader loader(2);
        ContinueWhenPrompted user;  // the failed load's error holds the end of the action
        HDRProgressThread progress(1, 1000);
        Capture capture(&progress);
        user.Arm(progress);
        loader.Add(path, true);
        loader.LoadAll();
        ASSERT_EQ(loader.m_Results.size(), 1u);
        EXPECT_EQ(loader.m_Results[0], nullptr);
        EXPECT_EQ(loader.m_PreviewLuminances[0], -1.0f);
        int warnings = 0;
        for (const SMessage& m : MessagesWithText(capture))
            if (m.text == "broken.cr2: Vorschaubild nicht lesbar" && m.value == 1) ++warnings;
        EXPECT_EQ(warnings, adjust ? 1 : 0);
    }
}

TEST(ImageLoadThreads, JpegTurnedByItsLoaderIsNotTurnedAgain)
{
    OptionsScope options;
    QTemporaryDir dir;
    const QString path = dir.filePath("portrait.jpg");
    ASSERT_TRUE(WriteJpegTurned(path, 48, 24));
    CRawLoadOptions::SetAutoRotate(true);

    CImageLoader loader(1);
    loader.Add(path, true);
    loader.LoadAll();
    // at() throws if there is no result, which fails the test instead of reading past the end.
    FIBITMAP* loaded = loader.m_Results.at(0);
    ASSERT_NE(loaded, nullptr);
    // The stored 48 x 24 picture comes out as 24 x 48. The tag must read 1 afterwards, or the next
    // reader would turn the picture a second time.
    EXPECT_EQ(FreeImage_GetWidth(loaded), 24u);
    EXPECT_EQ(FreeImage_GetHeight(loaded), 48u);
    EXPECT_EQ(Orientation(loaded), 1);

    // The EXIF turn of a picture loaded as stored matches the JPEG loader's turn pixel for pixel.
    FIBITMAP* stored = LoadFiBitmapFromPath(FIF_JPEG, path, JPEG_ACCURATE);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(Orientation(stored), 6);
    // From here on only the returned bitmap is used and unloaded; the stored pointer is not
    // touched again.
    FIBITMAP* turned = RotateByExifOrientation(stored);
    // The width has to be right before the rows are compared, as the comparison reads 24 pixels
    // from each.
    ASSERT_EQ(FreeImage_GetWidth(turned), 24u);
    EXPECT_EQ(Orientation(turned), 1);
    EXPECT_EQ(RotateByExifOrientation(turned), turned);  // upright now: left alone
    for (unsigned y = 0; y < 48; ++y)
        EXPECT_EQ(std::memcmp(FreeImage_GetScanLine(turned, int(y)), FreeImage_GetScanLine(loaded, int(y)), 24 * 3), 0)
            << "row " << y;
    FreeImage_Unload(turned);
    FreeImage_Unload(loaded);
}

TEST(ImageLoadThreads, FileNameFromEitherSeparator)
{
    EXPECT_EQ(FileNameFromPath("C:\\Bilder\\a.tif"), "a.tif");
    EXPECT_EQ(FileNameFromPath("/home/x/b.png"), "b.png");
    EXPECT_EQ(FileNameFromPath("mixed/dir\\c.jpg"), "c.jpg");
    EXPECT_EQ(FileNameFromPath("plain.raw"), "plain.raw");
    // The ending is matched in capitals too, and the name alone decides.
    EXPECT_EQ(GetFiFormatFromFileName("/x/y.CR2"), int(FIF_RAW));
    // A missing file has no type, even though its name ends like a picture's.
    EXPECT_EQ(GetFiFileTypeFromPath("/no/such/file.png", 0), int(FIF_UNKNOWN));
}
