/*
 * Checks the conversions between FreeImage bitmaps and packed 16-bit RGB images, the in-place
 * blends, the 32-bit accumulation and the mask overlay, mostly against values worked out by hand.
 * Bitmaps count their scan lines from the bottom and may pad them, while the images start at the
 * top without padding, so many expectations contain a row flip. Small builders supply seeded or
 * literal bitmaps, and wrappers size the target and pass the pitch along. Gamma and thread count
 * are settings held by the engine, so tests that change them use a guard that puts the old value
 * back.
 */
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/convert.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/image.h"
#include "engine/core/tasks.h"

namespace {

// Restores the engine's thread count when a test ends, also when an ASSERT returns early, so a
// forced count does not reach the tests that run later.
struct ThreadCountGuard {
    int saved = MP_UI_GetThreadCount();
    ~ThreadCountGuard() { MP_UI_SetThreadCountForTests(saved); }
};

// Lets Bitmap own a FreeImage handle. unique_ptr skips the deleter for a null pointer, so an empty
// Bitmap needs no extra check.
struct BitmapDeleter {
    void operator()(FIBITMAP* b) const { FreeImage_Unload(b); }
};
using Bitmap = std::unique_ptr<FIBITMAP, BitmapDeleter>;

// A FIT_RGB16 bitmap whose sample values encode their position: bitmap row y counts from the bottom.
Bitmap makeRGB16(int w, int h, uint32_t seed)
{
    Bitmap b(FreeImage_AllocateT(FIT_RGB16, w, h));
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(b.get(), y));
        for (int x = 0; x < w; ++x) {
            // One generator step per pixel with unsigned wrap-around: red takes the upper 16 bits
            // and blue the lower 16, so the same seed gives the same picture again.
            seed = seed * 1664525u + 1013904223u;
            row[x].red = static_cast<WORD>(seed >> 16);
            row[x].green = static_cast<WORD>(y * 1000 + x);
            row[x].blue = static_cast<WORD>(seed);
        }
    }
    return b;
}

std::vector<uint16_t> convertRGB16(FIBITMAP* b, int w, int h)
{
    // The target is packed, w * 3 samples a row. The source's row length goes along separately as
    // the pitch, since it may include padding.
    std::vector<uint16_t> img(static_cast<size_t>(w) * h * 3);
    MP_UI_ConvertRGB16ToRGB48(w, h, b, static_cast<int>(FreeImage_GetPitch(b)), img.data());
    return img;
}

TEST(ImageConversion, RGB16BitmapBecomesUprightImageBitExactly)
{
    const int w = 13, h = 9;  // odd width: rows of the bitmap are padded to 4 bytes, the image's are not
    // A row holds 13 * 6 = 78 bytes but occupies 80 in the bitmap; a converter that ignored the
    // pitch would drift by 2 bytes with each row.
    Bitmap b = makeRGB16(w, h, 1);
    const std::vector<uint16_t> img = convertRGB16(b.get(), w, h);
    // Image row y is bitmap scan line h - 1 - y, sample for sample; writing it back gives the bitmap.
    Bitmap back(FreeImage_AllocateT(FIT_RGB16, w, h));
    // Undoes the flip independently of the converter. Had the image kept the bottom-up order, the
    // rows would come back mirrored and the comparison would fail.
    for (int y = 0; y < h; ++y)
        std::memcpy(FreeImage_GetScanLine(back.get(), h - 1 - y), img.data() + static_cast<size_t>(y) * w * 3,
                    static_cast<size_t>(w) * 6);
    // Compares the 78 sample bytes of a row and leaves out the padding, which the rebuilt bitmap
    // never receives.
    for (int y = 0; y < h; ++y)
        ASSERT_EQ(std::memcmp(FreeImage_GetScanLine(back.get(), y), FreeImage_GetScanLine(b.get(), y), w * 6), 0);
    EXPECT_EQ(img[1], (h - 1) * 1000);  // the top-left pixel comes from the last scan line
}

TEST(ImageConversion, EightBitPixelsShiftUpByEight)
{
    for (int bpp : {24, 32}) {
        Bitmap b(FreeImage_Allocate(2, 2, bpp));
        BYTE* top = FreeImage_GetScanLine(b.get(), 1);
        BYTE* bottom = FreeImage_GetScanLine(b.get(), 0);
        // Neighbouring pixels are 3 or 4 bytes apart, so bottom[step] is the blue byte of the
        // second pixel in both formats.
        const int step = bpp / 8;
        std::memset(FreeImage_GetBits(b.get()), 0, FreeImage_GetPitch(b.get()) * 2);
        top[0] = 0, top[1] = 128, top[2] = 255;              // blue, green, red
        bottom[step] = 255, bottom[step + 1] = 1, bottom[step + 2] = 2;
        // Prefilled with 7, so that a skipped sample cannot pass for a correct 0.
        std::vector<uint16_t> img(2 * 2 * 3, 7);
        MP_UI_ConvertBitmapToRGB48(2, 2, b.get(), 0, img.data());
        // 255 << 8 is 65280, not 65535: the low byte stays 0. The bitmap stores blue first and the
        // image red first, so top[2] arrives in img[0].
        EXPECT_EQ(img[0], 65280) << bpp;
        EXPECT_EQ(img[1], 32768) << bpp;
        EXPECT_EQ(img[2], 0) << bpp;
        EXPECT_EQ(img[9], 512) << bpp;    // bottom-right pixel: red 2
        EXPECT_EQ(img[10], 256) << bpp;
        EXPECT_EQ(img[11], 65280) << bpp;
    }
}

TEST(ImageConversion, WrongFormatOrTooSmallBitmapWritesNothing)
{
    Bitmap rgb16 = makeRGB16(4, 4, 2);
    Bitmap eight(FreeImage_Allocate(4, 4, 8));
    // Sized for the 5 x 5 request, so even an unwanted write stays inside the vector and shows up
    // as a value other than 7.
    std::vector<uint16_t> img(5 * 5 * 3, 7);
    // The bitmap is 4 x 4, so a 5 x 5 request would read past its rows; it must be refused as a
    // whole, not filled in part.
    MP_UI_ConvertRGB16ToRGB48(5, 5, rgb16.get(), static_cast<int>(FreeImage_GetPitch(rgb16.get())), img.data());
    MP_UI_ConvertRGB16ToRGB48(4, 4, rgb16.get(), 8, img.data());  // pitch shorter than a row
    // The converter for 24 and 32 bits must turn down a FIT_RGB16 bitmap, an 8-bit one and a null
    // pointer alike.
    MP_UI_ConvertBitmapToRGB48(4, 4, rgb16.get(), 0, img.data());
    MP_UI_ConvertBitmapToRGB48(4, 4, eight.get(), 0, img.data());
    MP_UI_ConvertBitmapToRGB48(4, 4, nullptr, 0, img.data());
    for (uint16_t v : img)
        ASSERT_EQ(v, 7);
}

struct GammaGuard {
    // Initialised before the constructor body runs, so it holds the gamma from before the change.
    float saved = MP_UI_GetGamma();
    explicit GammaGuard(float gamma) { MP_UI_SetGamma(gamma); }
    ~GammaGuard() { MP_UI_SetGamma(saved); }
};

// A one-row FIT_RGBF bitmap holding the given samples (three per pixel).
Bitmap makeRGBF(const std::vector<float>& samples)
{
    // The sample count must be a multiple of 3: the width counts whole pixels, while the copy
    // below takes all samples and would run past the row.
    const int w = static_cast<int>(samples.size() / 3);
    Bitmap b(FreeImage_AllocateT(FIT_RGBF, w, 1));
    std::memcpy(FreeImage_GetScanLine(b.get(), 0), samples.data(), samples.size() * sizeof(float));
    return b;
}

// The source is not read-only here: the conversion replaces negative samples in the bitmap with 0,
// so a bitmap should not be reused where its old values matter.
std::vector<uint16_t> convertRGBF(FIBITMAP* b)
{
    const int w = static_cast<int>(FreeImage_GetWidth(b)), h = static_cast<int>(FreeImage_GetHeight(b));
    std::vector<uint16_t> img(static_cast<size_t>(w) * h * 3);
    MP_UI_ConvertRGBFToRGB48(w, h, b, static_cast<int>(FreeImage_GetPitch(b)), img.data());
    return img;
}

TEST(ImageConversion, FloatBitmapRangeMapsThroughGammaAndLogRange)
{
    GammaGuard gamma(2.2f);
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        std::vector<float> samples;
        std::vector<float> expected;  // fractions of 65535 before truncation
    };
    // The expected curve: a normalised value raised to 1 / (2.2 + add). For 0.25 without an add
    // that is about 0.5325, or roughly 34,900 of 65535; 50 in the range 0..100 becomes 0.5 and
    // then about 0.838, because ln(ln(100) + 1) flattens the curve.
    const auto curve = [](float v, float add) { return std::pow(v, 1.0f / (2.2f + add)); };
    const Case cases[] = {
        {"unit range: no add, min 0, max 65535", {0.0f, 0.25f, 1.0f}, {0.0f, curve(0.25f, 0.0f), 1.0f}},
        {"range 0..100: add ln(ln(100) + 1)", {0.0f, 50.0f, 100.0f}, {0.0f, curve(0.5f, 1.7237f), 1.0f}},
        {"constant: every sample 0", {3.0f, 3.0f, 3.0f}, {0.0f, 0.0f, 0.0f}},
        {"negative counts as 0", {-5.0f, 0.5f, 1.0f}, {0.0f, curve(0.5f, 0.0f), 1.0f}},
        {"non-finite samples are ignored for the range", {nan, 0.5f, 1.0f, 0.0f, inf, -inf},
         {0.0f, curve(0.5f, 0.0f), 1.0f, 0.0f, 1.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        Bitmap b = makeRGBF(c.samples);
        const auto img = convertRGBF(b.get());
        // Two steps of tolerance cover the truncation to an integer and the rounding in the power
        // function.
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_NEAR(img[i], c.expected[i] * 65535.0f, 2.0) << c.name << " sample " << i;
    }
    // A fresh bitmap, to look at the source after the conversion rather than at the image.
    Bitmap negative = makeRGBF({-5.0f, 0.5f, 1.0f});
    convertRGBF(negative.get());
    EXPECT_EQ(reinterpret_cast<float*>(FreeImage_GetScanLine(negative.get(), 0))[0], 0.0f);
}

TEST(ImageConversion, ImageAndFloatBufferToFloatBitmapApplyGammaUpright)
{
    GammaGuard gamma(2.2f);
    // 13107 / 65535 is exactly 0.2 and 32768 / 65535 just above 0.5, so both arrays describe the
    // same picture and share one set of expectations; the small excess is why the middle values
    // get a wider tolerance.
    const uint16_t img[6] = {65535, 32768, 0, 0, 0, 13107};  // top row, then bottom row
    const float floats[6] = {1.0f, 0.5f, 0.0f, 0.0f, 0.0f, 0.2f};
    for (bool fromFloats : {false, true}) {
        Bitmap b(FreeImage_AllocateT(FIT_RGBF, 1, 2));
        if (fromFloats)
            MP_UI_ConvertFloatToRGBF(1, 2, b.get(), floats);
        else
            MP_UI_ConvertRGB48ToRGBF(1, 2, b.get(), img);
        const auto* top = reinterpret_cast<const float*>(FreeImage_GetScanLine(b.get(), 1));
        const auto* bottom = reinterpret_cast<const float*>(FreeImage_GetScanLine(b.get(), 0));
        EXPECT_NEAR(top[0], 1.0f, 1e-5f);
        EXPECT_NEAR(top[1], std::pow(0.5f, 2.2f), 1e-4f);
        EXPECT_EQ(top[2], 0.0f);
        EXPECT_NEAR(bottom[2], std::pow(0.2f, 2.2f), 1e-4f);
    }
}

TEST(ImageConversion, IdenticalForOneAndEightThreads)
{
    ThreadCountGuard guard;
    // 47 rows do not divide evenly by 8, so the rows cannot be shared out in equal parts.
    const int w = 31, h = 47;
    Bitmap b = makeRGB16(w, h, 3);
    std::vector<float> floats(static_cast<size_t>(w) * h * 3);
    for (size_t i = 0; i < floats.size(); ++i)
        floats[i] = static_cast<float>((i * 7919) % 1000) * 0.37f - 20.0f;
    // Runs the conversions and blends at one thread count and appends their results to a single
    // vector, so one comparison covers them together.
    auto runAll = [&](int threads) {
        MP_UI_SetThreadCountForTests(threads);
        std::vector<uint16_t> all = convertRGB16(b.get(), w, h);
        Bitmap f(FreeImage_AllocateT(FIT_RGBF, w, h));
        MP_UI_ConvertFloatToRGBF(w, h, f.get(), floats.data());
        MP_UI_ConvertRGB48ToRGBF(w, h, f.get(), all.data());
        const auto back = convertRGBF(f.get());
        all.insert(all.end(), back.begin(), back.end());
        // A copy of the upright image from the first conversion. It must not be a pointer into
        // all, because the inserts below can reallocate that vector.
        std::vector<uint16_t> reference(all.begin(), all.begin() + w * h * 3);
        for (int mode = 0; mode <= 3; ++mode) {
            // The blends overwrite their target, so each mode starts again from the same picture.
            std::vector<uint16_t> target(back.begin(), back.end());
            MP_UI_BlendByMode(w, h, 0.7f, reference.data(), target.data(), mode);
            MP_UI_BlendIntensity(reference.data(), target.data(), w, h, 1.3f);
            all.insert(all.end(), target.begin(), target.end());
        }
        return all;
    };
    EXPECT_EQ(runAll(1), runAll(8));
}

TEST(ImageConversion, TwoLoadThreadsConvertingAtOnceMatchOneAtATime)
{
    ThreadCountGuard guard;
    MP_UI_SetThreadCountForTests(8);
    const int w = 64, h = 301;
    Bitmap first = makeRGB16(w, h, 4), second = makeRGB16(w, h, 5);
    // Computed before the second thread exists, as the one-at-a-time reference.
    const auto expectFirst = convertRGB16(first.get(), w, h), expectSecond = convertRGB16(second.get(), w, h);
    bool sameFirst = true, sameSecond = true;
    // Each thread has its own flag, read by the test after the joins, so the flags need no lock.
    // The && stops further conversions after the first mismatch.
    auto load = [&](FIBITMAP* b, const std::vector<uint16_t>& expected, bool& same) {
        for (int i = 0; i < 30; ++i)
            same = same && convertRGB16(b, w, h) == expected;
    };
    // std::thread copies its arguments; std::ref is needed for the flag to reach the test's
    // variable, and std::cref spares a copy of the image.
    std::thread a(load, first.get(), std::cref(expectFirst), std::ref(sameFirst));
    std::thread c(load, second.get(), std::cref(expectSecond), std::ref(sameSecond));
    a.join();
    c.join();
    EXPECT_TRUE(sameFirst);
    EXPECT_TRUE(sameSecond);
}

TEST(Blending, IntensityCases)
{
    struct Case {
        float amount;
        uint16_t reference, target, expected;
    };
    // The result is reference + amount * (target - reference), truncated and held within 0..65535.
    // Amount 0.5 with 1000 and 2001 gives 1500.5, stored as 1500; amount 2 with 60000 and 65000
    // gives 70000, stored as 65535; amount 2 with 1000 and 0 gives -1000, stored as 0.
    const Case cases[] = {
        {1.0f, 1000, 2000, 2000},   {0.0f, 1000, 2000, 1000},   {2.0f, 1000, 2000, 3000},
        {2.0f, 60000, 65000, 65535}, {2.0f, 1000, 0, 0},         {0.5f, 1000, 2001, 1500},
        {100.0f, 1000, 2000, 65535},  // far beyond the slider: saturates instead of overflowing
    };
    for (const Case& c : cases) {
        const uint16_t ref[3] = {c.reference, c.reference, c.reference};
        uint16_t target[3] = {c.target, c.target, c.target};
        MP_UI_BlendIntensity(ref, target, 1, 1, c.amount);
        EXPECT_EQ(target[2], c.expected) << c.amount << " " << c.reference << " " << c.target;
    }
}

TEST(Blending, ByModeCases)
{
    struct Case {
        const char* name;
        int mode;
        float amount;
        uint16_t colour[3], target[3], expected[3];
    };
    // The amount mixes the recoloured pixel with the old target: at 0.5 the third channel of the
    // mixing case is (65535 + 32768) / 2 = 49151. HSV and HSL differ for the same input, since
    // pure red at value 0.5 is half bright, while at lightness 0.5 it is full red.
    const Case cases[] = {
        {"black source: brightness floor 0.001 gives black", 0, 1.0f, {0, 0, 0}, {9000, 32768, 5000}, {0, 0, 0}},
        {"grey source scaled to the target's green", 0, 1.0f, {13107, 13107, 13107}, {0, 32768, 65535},
         {32768, 32768, 32768}},
        {"half amount mixes", 0, 0.5f, {13107, 13107, 13107}, {0, 32768, 65535}, {16384, 32768, 49151}},
        {"HSV: red at the target's value", 1, 1.0f, {65535, 0, 0}, {32768, 32768, 32768}, {32768, 0, 0}},
        {"HSL: red at lightness of the largest channel", 2, 1.0f, {65535, 0, 0}, {32768, 32768, 32768},
         {65535, 0, 0}},
        {"luma: bright result clamped to 1", 3, 1.0f, {65535, 0, 0}, {32768, 32768, 32768}, {65535, 0, 0}},
        {"unknown mode leaves the target", 4, 1.0f, {65535, 0, 0}, {1, 2, 3}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        uint16_t target[3] = {c.target[0], c.target[1], c.target[2]};
        MP_UI_BlendByMode(1, 1, c.amount, c.colour, target, c.mode);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(target[k], c.expected[k], 2) << c.name << " channel " << k;
    }
}

TEST(Blending, AccumulateAddsEverySample)
{
    const uint16_t img[6] = {65535, 1, 2, 3, 4, 5};
    // Starting at 10 shows that the call adds instead of overwriting: 10 + 2 * 65535 = 131080,
    // which no longer fits 16 bits. A 32-bit sum starting at 0 has room for 65537 full-scale
    // images.
    uint32_t sums[6] = {10, 0, 0, 0, 0, 0};
    MP_UI_AccumulateImage(1, 2, sums, img);
    MP_UI_AccumulateImage(1, 2, sums, img);
    EXPECT_EQ(sums[0], 131080u);
    EXPECT_EQ(sums[5], 10u);
}

TEST(MaskOverlay, HighByteSelectsColourAndRectangleIsShifted)
{
    // A 4 x 3 mask; the rectangle x 1..3, y 1..3 goes to a 2 x 2 picture.
    const uint16_t mask[12] = {0, 0, 0, 0, 0, 0x00FF, 0xFF00, 0, 0, 0x8000, 0x0000, 0};
    uint32_t table[256];
    // Each entry carries its own index in the low byte, so a picture value tells which entry was
    // chosen.
    for (int i = 0; i < 256; ++i)
        table[i] = 0xFF000000u | static_cast<uint32_t>(i);
    uint32_t picture[4] = {};
    MP_MaskOverlayShared s{mask, picture, table, 4, 2, 2, 1, 3, 1};
    TaskFuncParams t{};
    t.shared = &s;
    // The band is given in mask rows, with the end row excluded: mask rows 1 and 2 become picture
    // rows 0 and 1, and mask column 1 becomes picture column 0.
    t.first_row = 1;
    t.end_row = 3;
    MP_MaskOverlayBand(t);
    EXPECT_EQ(picture[0], 0xFF000000u);  // 0x00FF: entry 0
    EXPECT_EQ(picture[1], 0xFF0000FFu);  // 0xFF00: entry 255
    EXPECT_EQ(picture[2], 0xFF000080u);
    EXPECT_EQ(picture[3], 0xFF000000u);
}

TEST(MaskOverlay, RectangleLargerThanPictureStaysInside)
{
    const std::vector<uint16_t> mask(8 * 8, 0xFFFF);
    uint32_t table[256] = {};
    table[255] = 0xFFFFFFFFu;
    // A fourth picture row would land on words 9 to 11, so the guard words reveal a write below
    // the picture without leaving the array.
    uint32_t picture[3 * 3 + 3] = {};  // three guard words after a 3 x 3 picture
    MP_MaskOverlayShared s{mask.data(), picture, table, 8, 3, 3, 0, 8, 0};
    TaskFuncParams t{};
    t.shared = &s;
    // The band covers all 8 mask rows although the picture has 3, so the band function has to do
    // the cutting itself.
    t.first_row = 0;
    t.end_row = 8;
    MP_MaskOverlayBand(t);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(picture[i], 0xFFFFFFFFu);
    for (int i = 9; i < 12; ++i)
        EXPECT_EQ(picture[i], 0u);
}

}  // namespace
