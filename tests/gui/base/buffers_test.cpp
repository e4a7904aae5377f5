// Grow-only buffers, image buffers, the checkerboard and the helper exceptions.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cstdint>
#include <cstring>
#include <string>

#include "gui/base/buffers.h"

using namespace Helper;

// Pins down when a growing buffer allocates, keeps or clears its block, and how the image buffers
// turn a size in pixels into an element count. tCreate returns true for a new block and false when
// the old one serves, and GetData carries out a clear that is still pending. The log lines are
// part of the checked behaviour, so the tests capture stdout around the calls that may write them.
// The later tests hold the 16-bit checkerboard against the 32-bit drawing and check what is
// refused.
TEST(CGrowingBuffer, KeepsItsBlockForSmallerRequests)
{
    CGrowingBuffer<unsigned short> buffer;
    EXPECT_TRUE(buffer.tCreate(100, eCP_ON_CREATE));
    unsigned short* data = buffer.GetData();
    ASSERT_NE(data, nullptr);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(data[i], 0);
    for (int i = 0; i < 50; ++i) data[i] = static_cast<unsigned short>(i + 1);

    testing::internal::CaptureStdout();
    EXPECT_FALSE(buffer.tCreate(50, eCP_NO_CLEAR));
    EXPECT_FALSE(buffer.tCreate(100, eCP_ON_FIRST_USE));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // a kept block costs nothing and logs nothing
    // A kept block keeps its policy too. Had it taken over eCP_ON_FIRST_USE from the request
    // above, the next GetData could wipe the values written before.
    EXPECT_EQ(buffer.GetClearPolicy(), eCP_ON_CREATE);
    EXPECT_EQ(buffer.GetData(), data);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(data[i], i + 1);

    // One element beyond the capacity is enough for a new block. The capacity becomes exactly 101,
    // without rounding up, and the policy is now that of this request.
    EXPECT_TRUE(buffer.tCreate(101, eCP_NO_CLEAR));
    EXPECT_EQ(buffer.GetCapacity(), 101u);
    EXPECT_EQ(buffer.GetClearPolicy(), eCP_NO_CLEAR);
}

TEST(CGrowingBuffer, FirstUseClearsOnce)
{
    CGrowingBuffer<unsigned int> buffer;
    buffer.tCreate(100, eCP_ON_FIRST_USE);
    EXPECT_FALSE(buffer.IsCleared());
    testing::internal::CaptureStdout();
    unsigned int* data = buffer.GetData();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "CGrowingBuffer::HandleClearPolicy() -> Not cleard yet -> Clearing...\n");
    for (int i = 0; i < 100; ++i) EXPECT_EQ(data[i], 0u);
    // A second clearing pass would turn this value back to 0, so reading 42 below proves that
    // GetData clears only once.
    data[7] = 42;
    testing::internal::CaptureStdout();
    EXPECT_EQ(buffer.GetData()[7], 42u);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// A new block needs no clearing pass of its own: whatever the blocks before it held, it reads all zeros
// under both clearing policies, small and above the huge-page size (2 MiB aligned there).
TEST(CGrowingBuffer, NewBlocksReadZeroAfterWrittenOnes)
{
    struct Case {
        EClearPolicy policy;
        std::uint64_t count;
        std::uintptr_t alignment;
    };
    // 1,500,000 shorts are 3,000,000 bytes, above 2 MiB (2,097,152), so the large cases pass the
    // threshold with their first count. The small ones stay far below it: 3 * 1000 shorts are 6000
    // bytes.
    for (const Case c : {Case{eCP_ON_CREATE, 1000, 64}, Case{eCP_ON_FIRST_USE, 1000, 64},
                         Case{eCP_ON_CREATE, 1500000, 2u << 20}, Case{eCP_ON_FIRST_USE, 1500000, 2u << 20}}) {
        CGrowingBuffer<unsigned short> buffer;
        // The counts must rise: a request that fits the present block would keep it, and tCreate
        // would return false.
        for (std::uint64_t count : {c.count, 2 * c.count, 3 * c.count}) {
            testing::internal::CaptureStdout();
            ASSERT_TRUE(buffer.tCreate(count, c.policy));
            // GetData has to come before the IsCleared check, because under eCP_ON_FIRST_USE the
            // buffer does not count as cleared until then.
            unsigned short* data = buffer.GetData();
            testing::internal::GetCapturedStdout();
            ASSERT_NE(data, nullptr);
            EXPECT_TRUE(buffer.IsCleared());
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(data) % c.alignment, 0u) << count;
            std::uint64_t nonZero = 0;
            for (std::uint64_t i = 0; i < count; ++i) nonZero += data[i] != 0;
            EXPECT_EQ(nonZero, 0u) << int(c.policy) << " " << count;
            // Leaves non-zero bytes behind, so that memory reused for the next block would show up
            // in the count if it were not zeroed.
            std::memset(data, 0xFF, size_t(count) * sizeof(unsigned short));
        }
    }
}

TEST(CGrowingBuffer, DestroyAndEmptyRequests)
{
    CGrowingBuffer<unsigned char> buffer;
    testing::internal::CaptureStdout();
    buffer.Destroy();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    testing::internal::CaptureStdout();
    buffer.tCreate(64, eCP_ON_FIRST_USE);
    buffer.Destroy();
    // No clearing line appears between these two, since GetData was never called and the pending
    // clear was dropped with the block.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "CGrowingBuffer::tCreate() -> Size: 64 - Clear policy: eCP_ON_FIRST_USE\n"
              "CGrowingBuffer::Destroy() -> Size: 64\n");
    // Destroy puts the policy back to eCP_ON_CREATE, whatever the block was created with.
    EXPECT_EQ(buffer.GetClearPolicy(), eCP_ON_CREATE);
    EXPECT_EQ(buffer.GetCapacity(), 0u);
    EXPECT_EQ(buffer.GetData(), nullptr);

    // A request for no elements is not an error; it just leaves the buffer without a block.
    buffer.tCreate(0, eCP_ON_CREATE);
    EXPECT_EQ(buffer.GetData(), nullptr);
}

TEST(CGrowingBuffer, OverflowingElementCountIsRefusedNotWrapped)
{
    CGrowingBuffer<unsigned short> buffer;
    buffer.tCreate(16, eCP_ON_CREATE);
    unsigned short* data = buffer.GetData();
    EXPECT_THROW(buffer.tCreate(CGrowingBufferBase::kMaxElements + 1, eCP_ON_CREATE), CExceptionInvalidImageMetric);
    EXPECT_EQ(buffer.GetData(), data);  // the buffer is unchanged
    EXPECT_EQ(buffer.GetCapacity(), 16u);

    // 65536 x 65536 grey pixels are 2^32 elements, which a 32-bit count would have wrapped to 0; an RGB
    // image of 40000 x 40000 would have wrapped to about 505 million elements.
    CMono16Buffer mask;
    EXPECT_THROW(mask.Create(QSize(65536, 65536), eCP_NO_CLEAR), CExceptionInvalidImageMetric);
    CRGB48Buffer image;
    image.Create(QSize(8, 8), eCP_NO_CLEAR);
    EXPECT_THROW(image.Create(QSize(40000, 40000), eCP_NO_CLEAR), CExceptionInvalidImageMetric);
    // The refused size is not stored either: size and block still belong together, with 8 * 8 * 3
    // = 192 elements.
    EXPECT_EQ(image.GetSize(), QSize(8, 8));
    EXPECT_EQ(image.GetCapacity(), 192u);
}

TEST(CImageBuffer, CreateCountsElementsPerChannel)
{
    CRGB48Buffer image;
    // An empty or negative side is a different exception from a size that is too large.
    EXPECT_THROW(image.Create(QSize(0, 10), eCP_NO_CLEAR), CExceptionInvalidParameter);
    EXPECT_THROW(image.Create(QSize(10, -1), eCP_NO_CLEAR), CExceptionInvalidParameter);

    testing::internal::CaptureStdout();
    EXPECT_TRUE(image.Create(QSize(10, 10), eCP_ON_CREATE));
    // The log counts bytes, the capacity counts elements: 10 * 10 * 3 = 300 shorts are 600 bytes.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "CGrowingBuffer::tCreate() -> Size: 600 - Clear policy: eCP_ON_CREATE\n");
    EXPECT_EQ(image.GetCapacity(), 300u);

    EXPECT_FALSE(image.Create(QSize(5, 4), eCP_ON_CREATE));  // block kept, size stored
    EXPECT_EQ(image.GetSize(), QSize(5, 4));
    image.Destroy();
    EXPECT_EQ(image.GetSize(), QSize(0, 0));

    CARGB32Buffer argb;
    CMono16Buffer mono;
    CRGB24Buffer rgb24;
    argb.Create(QSize(3, 2));
    mono.Create(QSize(3, 2));
    rgb24.Create(QSize(3, 2));
    // A 32-bit ARGB pixel is a single element, as a grey one is, so 3 x 2 pixels need 6; 24-bit
    // RGB takes three per pixel, which makes 18.
    EXPECT_EQ(argb.GetCapacity(), 6u);
    EXPECT_EQ(mono.GetCapacity(), 6u);
    EXPECT_EQ(rgb24.GetCapacity(), 18u);
}

TEST(CRGB48Buffer, CheckerboardInSixteenBits)
{
    CRGB48Buffer image;
    EXPECT_FALSE(image.SetCheckerboard());  // no size yet
    image.Create(QSize(48, 20), eCP_NO_CLEAR);
    ASSERT_TRUE(image.SetCheckerboard());
    // Tiles are max(48 / 24, 16) = 16 pixels; the top-left tile keeps the base colour 0x58.
    const unsigned short* p = image.GetData();
    // Reads the first channel only; the other two are compared with each other at the end of the
    // test.
    auto at = [&](int x, int y) { return p[(y * 48 + x) * 3]; };
    // Multiplying by 257 repeats the byte in both halves of the 16-bit value: 0x58 becomes 0x5858,
    // and 0xFF would become 0xFFFF.
    EXPECT_EQ(at(0, 0), 0x58 * 257);
    EXPECT_EQ(at(16, 0), 0xA8 * 257);
    EXPECT_EQ(at(16, 16), 0x58 * 257);
    // Row 19 lies in the second row of tiles, which is cut to 4 of its 16 pixels, so the colours
    // are swapped against row 0.
    EXPECT_EQ(at(0, 19), 0xA8 * 257);
    EXPECT_EQ(p[(5 * 48 + 20) * 3 + 1], p[(5 * 48 + 20) * 3 + 2]);
}

// The 16-bit checkerboard is drawn inside its own block; it must hold exactly the 32-bit drawing widened
// by 257, also where tiles have fractional sides, the last row or column of tiles is cut, or a side is 1.
TEST(CRGB48Buffer, CheckerboardEqualsTheWidenedPicture)
{
    for (const QSize size : {QSize(1, 1), QSize(3, 500), QSize(500, 3), QSize(401, 17), QSize(397, 389), QSize(1000, 999)}) {
        CRGB48Buffer image;
        image.Create(size, eCP_NO_CLEAR);
        // The fill gives 0x5A5A, which is neither 0x5858 nor 0xA8A8, so a pixel the drawing misses
        // is counted as wrong.
        std::memset(image.GetData(), 0x5A, size_t(image.GetCapacity()) * 2);
        ASSERT_TRUE(image.SetCheckerboard()) << size.width() << "x" << size.height();
        QImage picture(size, QImage::Format_RGB32);
        // The reference must use the division by 24 and the two greys of SetCheckerboard, or the
        // pictures would differ everywhere. For 1000 x 999 the tile side is 1000 / 24, about 41.7
        // pixels.
        ASSERT_TRUE(DrawCheckerboard(picture, 24, QColor(0x58, 0x58, 0x58), QColor(0xA8, 0xA8, 0xA8)));
        const unsigned short* p = image.GetData();
        int wrong = 0;
        for (int y = 0; y < size.height(); ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            for (int x = 0; x < size.width(); ++x) {
                const unsigned short* q = p + (size_t(y) * size_t(size.width()) + size_t(x)) * 3;
                // Counts a pixel once, however many channels differ, so that a failure gives one
                // message per size instead of up to 999,000.
                wrong += q[0] != qRed(row[x]) * 257 || q[1] != qGreen(row[x]) * 257 || q[2] != qBlue(row[x]) * 257;
            }
        }
        EXPECT_EQ(wrong, 0) << size.width() << "x" << size.height();
    }
}

TEST(DrawCheckerboard, RefusesWhatItCannotDraw)
{
    QImage null;
    QImage picture(8, 8, QImage::Format_ARGB32);
    EXPECT_FALSE(DrawCheckerboard(null, 4, Qt::black, Qt::white));
    EXPECT_FALSE(DrawCheckerboard(picture, 0, Qt::black, Qt::white));
    // A default-constructed QColor is invalid, which is not the same as black.
    EXPECT_FALSE(DrawCheckerboard(picture, 4, QColor(), Qt::white));
    // The translucent fill matters: blending a half-transparent colour over it would not give the
    // exact colour expected below.
    picture.fill(QColor(1, 2, 3, 4));
    EXPECT_TRUE(DrawCheckerboard(picture, 4, QColor(10, 20, 30, 128), Qt::white));
    EXPECT_EQ(picture.pixel(0, 0), qRgba(10, 20, 30, 128));  // pixels replaced, not blended
}

TEST(HelperExceptions, WhatTexts)
{
    EXPECT_STREQ(CExceptionIOFailure().what(), "Failure during IO process detected");
    EXPECT_STREQ(CExceptionInvalidParameter().what(), "Invalid parameter detected");
    EXPECT_STREQ(CExceptionInvalidImageMetric().what(), "Invalid image metric detected");
}

TEST(SImageRef, ValidOnlyWithPixelsAndSize)
{
    unsigned short pixels[12] = {};
    SImageRef ref;
    EXPECT_FALSE(IsValidImageRef(ref));
    ref.Set(pixels, QSize(2, 2));
    EXPECT_TRUE(IsValidImageRef(ref));
    // A zero side makes the reference invalid although the pointer is still set.
    ref.Set(pixels, QSize(2, 0));
    EXPECT_FALSE(IsValidImageRef(ref));
    ref.Clear();
    EXPECT_EQ(ref.m_pData, nullptr);
    EXPECT_EQ(ref.m_Size, QSize(0, 0));
}
