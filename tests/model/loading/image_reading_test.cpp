// Reading image files: every written format loads, the contents decide the format before the name, the
// size is read from the header, the buffer loaders' checks and rescale rule, the grey mean, and pictures
// turned upright by their EXIF orientation exactly once (fixtures tagged with exiftool).
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <vector>

#include "model/loading/image_files.h"
#include "model/loading/image_reading.h"
#include "model/loading/image_writer.h"

namespace {

// A picture whose top-left corner holds a 4 x 4 red marker on a mid-grey ground; width x height.
std::vector<uint16_t> Marked(int width, int height)
{
    // The ground must fail both of MarkerTopLeft's tests: 30000 is neither above 50000 nor below
    // 10000, and its high byte, 117, is neither above 200 nor below 40.
    std::vector<uint16_t> pixels(size_t(width) * height * 3, 30000);
    // Width and height must both be at least 4, since the marker's size does not shrink with the
    // picture. At 4 x 4 the whole picture is red.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            uint16_t* p = &pixels[(size_t(y) * width + x) * 3];
            p[0] = 65535;
            p[1] = p[2] = 0;
        }
    return pixels;
}

// The picture turned a quarter (clockwise or not) or a half.
std::vector<uint16_t> Turned(const std::vector<uint16_t>& src, int width, int height, int quarters, int& outW, int& outH)
{
    // An odd number of quarters swaps the sides: 12 x 8 with three quarters gives 8 x 12. The
    // caller needs these sizes to write the result.
    outW = quarters % 2 != 0 ? height : width;
    outH = quarters % 2 != 0 ? width : height;
    std::vector<uint16_t> dst(src.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // With no quarters the position stays as it is, so the result is a plain copy.
            int nx = x, ny = y;
            if (quarters == 1) {  // clockwise
                // The top-left pixel (0, 0) goes to (height - 1, 0), the new top-right corner.
                nx = height - 1 - y;
                ny = x;
            } else if (quarters == 2) {
                nx = width - 1 - x;
                ny = height - 1 - y;
            } else if (quarters == 3) {  // counter-clockwise
                // Here (0, 0) goes to (0, width - 1), the new bottom-left corner. A clockwise turn
                // brings it back to the top left.
                nx = y;
                ny = width - 1 - x;
            }
            // The two pictures have different row lengths after a quarter turn, so the target
            // index uses outW and the source index width.
            for (int c = 0; c < 3; ++c) dst[(size_t(ny) * outW + nx) * 3 + c] = src[(size_t(y) * width + x) * 3 + c];
        }
    return dst;
}

// The request carries a bare pointer and no length, so width * height * 3 must match the vector's
// size.
bool Write(const QString& path, const std::vector<uint16_t>& pixels, int width, int height)
{
    SImageWriteRequest request;
    request.path = path;
    request.pixels = pixels.data();
    request.width = width;
    request.height = height;
    SFileFormatOptions options;
    options.tifCompression = 0;
    return SaveImageFile(request, options);
}

// Needs exiftool on the search path. If it cannot be started, waitForFinished returns false and
// the caller's ASSERT_TRUE ends the test there.
bool Tag(const QString& path, int orientation)
{
    QProcess exiftool;
    // The "#" makes exiftool take the orientation as a raw number instead of its descriptive text.
    // Without -overwrite_original it would leave a backup copy beside the picture.
    exiftool.start(QStringLiteral("exiftool"), {QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                                               QStringLiteral("-Orientation#=%1").arg(orientation), path});
    return exiftool.waitForFinished(30000) && exiftool.exitStatus() == QProcess::NormalExit && exiftool.exitCode() == 0;
}

// Whether the top-left corner of the bitmap (the last scan line) is red.
bool MarkerTopLeft(FIBITMAP* bitmap)
{
    const int h = int(FreeImage_GetHeight(bitmap));
    if (FreeImage_GetImageType(bitmap) == FIT_RGB16) {
        const auto* top = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(bitmap, h - 1));
        // Pixel 1 lies inside the marker. The limits are loose because a lossy format does not
        // give back exactly 65535 and 0.
        return top[1].red > 50000 && top[1].green < 10000;
    }
    const BYTE* top = FreeImage_GetScanLine(bitmap, h - 1);
    // Three bytes a pixel at 24 bits and four at 32. The FI_RGBA_ constants then pick the channel,
    // as the byte order differs between platforms.
    const int step = int(FreeImage_GetBPP(bitmap)) / 8;
    return top[step + FI_RGBA_RED] > 200 && top[step + FI_RGBA_GREEN] < 40;
}

class ImageReading : public ::testing::Test {
protected:
    // The option is static and outlives the fixture, so it is set before each test and put back to
    // off in TearDown, which also runs after a failed ASSERT.
    void SetUp() override { CRawLoadOptions::SetAutoRotate(true); }
    void TearDown() override { CRawLoadOptions::SetAutoRotate(false); }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(ImageReading, EveryWrittenFormatLoadsAtItsSize)
{
    const std::vector<uint16_t> pixels = Marked(40, 34);  // JPEG 2000 needs 32 a side
    for (const char* name : {"a.tif", "a.pn8", "a.jpg", "a.webp", "a.tiff", "a.png", "a.jp2", "a.ppm", "a.hdr",
                             "a.exr", "a.tif32", "a.pfm"}) {
        SCOPED_TRACE(name);
        const QString path = dir.filePath(QLatin1String(name));
        ASSERT_TRUE(Write(path, pixels, 40, 34));
        // Some endings are not the name on disk: "a.pn8" is written as "a.png" and "a.tif32" as
        // "a.tif". The later "a.png" and "a.tif32" therefore replace earlier files, which have
        // been read by then.
        FIBITMAP* bitmap = LoadImageToFiBitmap(ImageFileFormatOf(path).writtenPath, nullptr);
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(FreeImage_GetWidth(bitmap), 40u);
        EXPECT_EQ(FreeImage_GetHeight(bitmap), 34u);
        FreeImage_Unload(bitmap);
        int w = 0, h = 0;
        EXPECT_TRUE(GetImageFileSize(ImageFileFormatOf(path).writtenPath, &w, &h));
        EXPECT_EQ(w, 40);
        EXPECT_EQ(h, 34);
    }
}

TEST_F(ImageReading, ContentsDecideTheFormatBeforeTheName)
{
    const std::vector<uint16_t> pixels = Marked(8, 6);
    // 16-bit PNG data named ".jpg": a JPEG could not be 16 bits.
    const QString png = dir.filePath(QStringLiteral("b.png"));
    ASSERT_TRUE(Write(png, pixels, 8, 6));
    const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
    ASSERT_TRUE(QFile::copy(png, photo));
    FIBITMAP* bitmap = LoadImageToFiBitmap(photo, nullptr);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(FreeImage_GetImageType(bitmap), FIT_RGB16);
    FreeImage_Unload(bitmap);

    // JPEG data with an unknown ending loads as JPEG: turned upright by its orientation (flags 10).
    int w = 0, h = 0;
    // The stored picture is 8 x 12 with the marker at its bottom left; w and h now hold 8 and 12.
    const std::vector<uint16_t> stored = Turned(Marked(12, 8), 12, 8, 3, w, h);  // needs a clockwise turn
    const QString jpeg = dir.filePath(QStringLiteral("c.jpg"));
    ASSERT_TRUE(Write(jpeg, stored, w, h));
    ASSERT_TRUE(Tag(jpeg, 6));
    const QString unknown = dir.filePath(QStringLiteral("c.data"));
    ASSERT_TRUE(QFile::copy(jpeg, unknown));
    CRawLoadOptions::SetAutoRotate(false);  // the JPEG loader turns it without the option
    bitmap = LoadImageToFiBitmap(unknown, nullptr);
    ASSERT_NE(bitmap, nullptr);
    // Twelve is the upright width. A picture left as stored would be 8 wide.
    EXPECT_EQ(FreeImage_GetWidth(bitmap), 12u);
    EXPECT_TRUE(MarkerTopLeft(bitmap));
    FreeImage_Unload(bitmap);
    // The size read from the header agrees with the loaded picture.
    EXPECT_TRUE(GetImageFileSize(unknown, &w, &h));
    // Both variables still held the stored 8 and 12 before the call, so a size read without regard
    // to the orientation would fail here.
    EXPECT_EQ(w, 12);
    EXPECT_EQ(h, 8);
}

TEST_F(ImageReading, EveryOrientationComesOutUprightOnce)
{
    // Orientation: the quarter turns that make the stored picture from the upright one.
    const struct {
        int orientation;
        int quarters;
    } cases[] = {{1, 0}, {3, 2}, {6, 3}, {8, 1}};
    const std::vector<uint16_t> upright = Marked(20, 12);
    // The two endings give an 8-bit and a 16-bit bitmap, so both branches of MarkerTopLeft are
    // used.
    for (const char* ending : {".jpg", ".tiff"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << ending << " orientation " << c.orientation);
            int w = 0, h = 0;
            const std::vector<uint16_t> stored = Turned(upright, 20, 12, c.quarters, w, h);
            const QString path = dir.filePath(QStringLiteral("o%1%2").arg(c.orientation).arg(QLatin1String(ending)));
            ASSERT_TRUE(Write(path, stored, w, h));
            ASSERT_TRUE(Tag(path, c.orientation));
            FIBITMAP* bitmap = LoadImageToFiBitmap(path, nullptr);
            ASSERT_NE(bitmap, nullptr);
            EXPECT_EQ(FreeImage_GetWidth(bitmap), 20u);
            EXPECT_EQ(FreeImage_GetHeight(bitmap), 12u);
            EXPECT_TRUE(MarkerTopLeft(bitmap));
            // Turning it again changes nothing: it is marked upright.
            bitmap = RotateByExifOrientation(bitmap);
            EXPECT_TRUE(MarkerTopLeft(bitmap));
            FreeImage_Unload(bitmap);
        }
    }
}

TEST_F(ImageReading, BufferLoadersCheckTheirArgumentsFirst)
{
    const QString path = dir.filePath(QStringLiteral("d.png"));
    ASSERT_TRUE(Write(path, Marked(4, 4), 4, 4));
    // The 7s are a sentinel: any write by a refused load shows in the final comparison.
    std::vector<uint16_t> buffer(4 * 4 * 3, 7);
    // The buffer holds 48 values, just enough for 4 x 4 x 3; 4 x 5 would need 60. For 65536 x
    // 65536 the product is 2^32, which wraps to 0 in 32 bits, so a check done in that width would
    // let it pass.
    const struct {
        const char* path;
        int width, height;
        bool buffer;
        size_t values;
        int expected;
    } cases[] = {
        {"d.png", 4, 4, false, 48, kLoadNoBuffer},     {"d.png", 0, 4, true, 48, kLoadNoResolution},
        {"", 4, 4, true, 48, kLoadNoPath},             {"d.png", 4, 5, true, 48, kLoadNoResolution},
        {"d.png", 65536, 65536, true, 48, kLoadNoResolution},  // beyond the cap and the buffer
        {"missing.png", 4, 4, true, 48, kLoadFailed},
    };
    for (const auto& c : cases) {
        // An empty name must reach the loader as an empty path; dir.filePath would turn it into
        // the path of the folder.
        const QString p = QString::fromLatin1(c.path).isEmpty() ? QString() : dir.filePath(QLatin1String(c.path));
        EXPECT_EQ(LoadImageToBuffer(p, c.width, c.height, c.buffer ? buffer.data() : nullptr, c.values, nullptr,
                                    nullptr, false),
                  c.expected)
            << c.path << " " << c.width << "x" << c.height;
    }
    EXPECT_EQ(buffer, std::vector<uint16_t>(48, 7)) << "refused loads leave the buffer untouched";
}

TEST_F(ImageReading, BufferAtTheFilesSizeIsNotRescaled)
{
    const std::vector<uint16_t> pixels = Marked(10, 6);
    const QString path = dir.filePath(QStringLiteral("e.png"));
    ASSERT_TRUE(Write(path, pixels, 10, 6));
    std::vector<uint16_t> buffer(pixels.size());
    int fw = 0, fh = 0;
    // The count runs on from call to call, so the test compares it with its value before the load.
    const int64_t before = BufferLoaderRescales();
    ASSERT_EQ(LoadImageToBuffer(path, 10, 6, buffer.data(), buffer.size(), &fw, &fh, false), kLoadOk);
    EXPECT_EQ(BufferLoaderRescales(), before);
    // An exact match is possible because the 16-bit PNG is lossless and nothing was resampled.
    EXPECT_EQ(buffer, pixels);
    EXPECT_EQ(fw, 10);
    EXPECT_EQ(fh, 6);
    std::vector<uint16_t> half(5 * 3 * 3);
    ASSERT_EQ(LoadImageToBuffer(path, 5, 3, half.data(), half.size(), &fw, &fh, false), kLoadOk);
    EXPECT_EQ(BufferLoaderRescales(), before + 1);
    EXPECT_EQ(fw, 10) << "the file's size, not the buffer's";
}

TEST_F(ImageReading, GreyIsTheIntegerMeanOfTheChannels)
{
    std::vector<uint16_t> rgb(2 * 2 * 3);
    for (int i = 0; i < 4; ++i) {
        // The sum is 196604 and a third of it 65534.67, so integer division gives 65534 where
        // rounding would give 65535. The sum also needs more than 16 bits.
        rgb[i * 3] = 65535;
        rgb[i * 3 + 1] = 65535;
        rgb[i * 3 + 2] = 65534;
    }
    const QString path = dir.filePath(QStringLiteral("g.png"));
    ASSERT_TRUE(Write(path, rgb, 2, 2));
    std::vector<uint16_t> grey(4, 0);
    const int64_t before = BufferLoaderRescales();
    ASSERT_EQ(LoadImageToGreyBuffer(path, 2, 2, grey.data(), grey.size()), kLoadOk);
    EXPECT_EQ(grey, std::vector<uint16_t>(4, 65534));
    EXPECT_EQ(BufferLoaderRescales(), before + 1) << "the grey loader rescales even at the file's size";
}
