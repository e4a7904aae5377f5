// Frames ffmpeg extracted as BMP, read without the image decoder: the same bitmap the decoder gives, and
// a refusal of every other layout.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <sys/stat.h>
#include <functional>

#include "model/loading/load_threads.h"
#include "tests/ui/video/job/clips.h"
#include "ui/video/job/frameimage.h"
#include "ui/video/job/moviehandling.h"

namespace {

// Holds ReadFrameBitmap against the general image loader on frames that CMovieHandling extracts,
// then feeds it altered copies of one good frame. The struct owns its bitmap and unloads it at the
// end of the scope, also when a failed ASSERT leaves the test early. It accepts null because a
// refused file yields no bitmap.
struct SBitmap {
    FIBITMAP* bitmap = nullptr;
    explicit SBitmap(FIBITMAP* b) : bitmap(b) {}
    ~SBitmap()
    {
        if (bitmap != nullptr) FreeImage_Unload(bitmap);
    }
};

}  // namespace

TEST(VideoFrameBitmap, AnExtractedFrameReadsAsTheImageDecoderReadsIt)
{
    // The clip's own width and a width whose rows need padding.
    for (const QSize size : {QSize(-1, -1), QSize(33, 17)}) {
        SCOPED_TRACE(size.width());
        CMovieHandling handler;
        // Size -1 x -1 keeps the clip's 64 pixels, whose rows of 192 bytes need no padding; 33
        // pixels give 99 bytes, padded to 100.
        const QString frame = handler.ExtractFrame(video_test::Clip(video_test::ePLAIN), "bmp", 1000, 1000, true, size);
        ASSERT_FALSE(frame.isEmpty());
        const SBitmap ours(ReadFrameBitmap(frame));
        const SBitmap decoded(LoadImageFileToFiBitmap(frame, true, nullptr));
        ASSERT_NE(ours.bitmap, nullptr);
        ASSERT_NE(decoded.bitmap, nullptr);
        const unsigned width = FreeImage_GetWidth(ours.bitmap);
        const unsigned height = FreeImage_GetHeight(ours.bitmap);
        EXPECT_EQ(width, size.width() > 0 ? 33u : 64u);
        // Equal sizes are asserted, not just expected, because the row loop below reads both
        // bitmaps with one width and height.
        ASSERT_EQ(width, FreeImage_GetWidth(decoded.bitmap));
        ASSERT_EQ(height, FreeImage_GetHeight(decoded.bitmap));
        ASSERT_EQ(FreeImage_GetBPP(ours.bitmap), FreeImage_GetBPP(decoded.bitmap));
        EXPECT_EQ(FreeImage_GetImageType(ours.bitmap), FreeImage_GetImageType(decoded.bitmap));
        EXPECT_EQ(FreeImage_GetRedMask(ours.bitmap), FreeImage_GetRedMask(decoded.bitmap));
        // Only width * 3 bytes are compared, so the padding byte of a 33 pixel row may differ.
        for (unsigned y = 0; y < height; ++y)
            ASSERT_EQ(std::memcmp(FreeImage_GetScanLine(ours.bitmap, int(y)), FreeImage_GetScanLine(decoded.bitmap, int(y)),
                                  size_t(width) * 3),
                      0)
                << "row " << y;
    }
}

TEST(VideoFrameBitmap, LayoutsOtherThanPlainBmpAreRefused)
{
    CMovieHandling handler;
    const QString frame =
        handler.ExtractFrame(video_test::Clip(video_test::ePLAIN), "bmp", 0, 1000, true, QSize(-1, -1));
    ASSERT_FALSE(frame.isEmpty());
    QFile file(frame);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray plain = file.readAll();
    file.close();
    // Both helpers overwrite a header field in place at a byte offset; memcpy is used because
    // these offsets need not be aligned for the integer type.
    const auto put32 = [](QByteArray& b, int at, qint32 v) { std::memcpy(b.data() + at, &v, 4); };
    const auto put16 = [](QByteArray& b, int at, qint16 v) { std::memcpy(b.data() + at, &v, 2); };
    const struct {
        const char* name;
        // Each change spoils one property of a good frame. A height of -48 keeps the row count and
        // turns only the row order, while 0x7fffffff rows of 192 bytes come to about 412 billion
        // bytes, beyond 32-bit arithmetic. A pixel offset of 20 points into the 54 header bytes.
        std::function<void(QByteArray&)> change;
    } cases[] = {
        {"not a bitmap file", [](QByteArray& b) { b[0] = 'P'; }},
        {"header only", [](QByteArray& b) { b.truncate(54); }},
        {"rows cut short", [](QByteArray& b) { b.chop(1); }},
        {"32 bits a pixel", [&](QByteArray& b) { put16(b, 28, 32); }},
        {"compressed", [&](QByteArray& b) { put32(b, 30, 1); }},
        {"top-down rows", [&](QByteArray& b) { put32(b, 22, -48); }},
        {"no width", [&](QByteArray& b) { put32(b, 18, 0); }},
        {"more rows than the file holds", [&](QByteArray& b) { put32(b, 22, 0x7fffffff); }},
        {"rows before the header ends", [&](QByteArray& b) { put32(b, 10, 20); }},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        // The copy shares its data with the original until the change writes to it, so every case
        // starts from the intact frame.
        QByteArray bytes = plain;
        c.change(bytes);
        const QString path = dir.path() + "/frame.bmp";
        QFile out(path);
        // The cases reuse one path, so a shorter file must not keep the tail of the one before.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
        // Closing flushes the bytes before the reader opens the path.
        out.close();
        EXPECT_EQ(ReadFrameBitmap(path), nullptr) << c.name;
    }
    EXPECT_EQ(ReadFrameBitmap(dir.path() + "/missing.bmp"), nullptr);
    // A pipe in the frame's place is refused at once instead of waiting for a writer.
    const QString pipe = dir.path() + "/pipe.bmp";
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_EQ(ReadFrameBitmap(pipe), nullptr);
    // The untouched frame still reads, so the refusals above come from the changes and not from
    // the frame itself.
    const SBitmap unchanged(ReadFrameBitmap(frame));
    EXPECT_NE(unchanged.bitmap, nullptr);
}
