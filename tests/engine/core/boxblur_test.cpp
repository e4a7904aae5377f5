#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "engine/core/boxblur.h"
#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/settings/calc.h"
#include "engine/core/vectorclones.h"
#include "engine/ops/op_test_util.h"
#include "platform/memory.h"

namespace {

using U16 = std::vector<unsigned short>;

struct ThreadCountGuard {
    int saved = MP_UI_GetThreadCount();
    ~ThreadCountGuard() { MP_UI_SetThreadCountForTests(saved); }
};

template <class T>
std::vector<T> randomImage(size_t samples, int lo, int hi, unsigned seed)
{
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> dist(lo, hi);
    std::vector<T> v(samples);
    for (auto& s : v)
        s = static_cast<T>(dist(gen));
    return v;
}

// --- naive reference: every window summed afresh, indices clamped or wrapped -----------------------

int16_t recip16(int64_t s, int r) { return static_cast<int16_t>(((65536 / (2 * r + 1)) * (s >> 8)) >> 8); }
uint16_t recip16u(int64_t s, int r) { return static_cast<uint16_t>(((65536 / (2 * r + 1)) * (s >> 8)) >> 8); }
uint16_t recip24(int64_t s, int r)
{
    return static_cast<uint16_t>(std::min<int64_t>(65535, ((16777816 / (2 * r + 1)) * s) >> 24));
}

// One pass (horizontal into a work image, then vertical) over the channels in mask.
template <class T, class Sum, class H, class V>
std::vector<T> referencePass(const std::vector<T>& in, int w, int h, int stride, int mask, int r, bool wrap, H scaleH,
                             V scaleV)
{
    r = std::min(r, w - 1);
    auto at = [&](int i, int n) { return wrap ? ((i % n) + n) % n : std::clamp(i, 0, n - 1); };
    std::vector<T> mid(in), out(in);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < stride; ++c) {
                if (!((mask >> c) & 1))
                    continue;
                Sum s = 0;
                for (int d = -r; d <= r; ++d)
                    s += in[(static_cast<size_t>(y) * w + at(x + d, w)) * stride + c];
                mid[(static_cast<size_t>(y) * w + x) * stride + c] = scaleH(s, r);
            }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < stride; ++c) {
                if (!((mask >> c) & 1))
                    continue;
                Sum s = 0;
                for (int d = -r; d <= r; ++d)
                    s += mid[(static_cast<size_t>(at(y + d, h)) * w + x) * stride + c];
                out[(static_cast<size_t>(y) * w + x) * stride + c] = scaleV(s, r);
            }
    return out;
}

U16 referenceRGB48(U16 img, int w, int h, std::initializer_list<int> radii)
{
    for (int r : radii)
        img = referencePass<unsigned short, int64_t>(img, w, h, 3, 7, r, false, recip24, recip24);
    return img;
}

U16 referenceUShort(U16 img, int w, int h, const std::vector<int>& radii, bool wrap, int stride = 1, int mask = 1)
{
    for (int r : radii)
        img = referencePass<unsigned short, int64_t>(img, w, h, stride, mask, r, wrap, recip16u, recip16u);
    return img;
}

std::vector<short> referenceShort(std::vector<short> img, int w, int h, const std::vector<int>& radii, bool wrap)
{
    for (int r : radii)
        img = referencePass<short, int64_t>(img, w, h, 1, 1, r, wrap, recip16, recip16);
    return img;
}

// A small image with an odd width; the last radius exceeds the width (it is capped at width - 1).
constexpr int kW = 37, kH = 23;
constexpr int kRadii[] = {1, 3, 10, 40};

TEST(BoxBlur, RGB48MatchesNaiveReference)
{
    const U16 src = randomImage<unsigned short>(kW * kH * 3, 0, 65535, 1);
    for (int r : kRadii)
        for (int passes : {1, 2}) {
            U16 dst(src.size());
            ASSERT_EQ(MP_MT_BoxBlurRGB48(r * passes, passes, kW, kH, src.data(), dst.data(), 6, 6), 0);
            EXPECT_EQ(dst, passes == 1 ? referenceRGB48(src, kW, kH, {r}) : referenceRGB48(src, kW, kH, {r, r}))
                << "radius " << r << " passes " << passes;
            U16 work(src.size());
            U16 viaBuf(src);  // in place
            ASSERT_EQ(MP_MT_BoxBlurRGB48Buf(r * passes, passes, kW, kH, viaBuf.data(), viaBuf.data(), 6, 6,
                                            work.data()),
                      0);
            EXPECT_EQ(viaBuf, dst) << "radius " << r;
        }
}

TEST(BoxBlur, SixteenBitPlanesMatchNaiveReference)
{
    const U16 src = randomImage<unsigned short>(kW * kH, 0, 65535, 2);
    const std::vector<short> ssrc = randomImage<short>(kW * kH, -32768, 32767, 3);
    MP_Params params{};
    for (int r : kRadii) {
        U16 dst(src), work(src.size());
        ASSERT_EQ(MP_MT_BoxBlurUShort(r, 1, kW, kH, dst.data(), dst.data(), 2, 2), 0);
        EXPECT_EQ(dst, referenceUShort(src, kW, kH, {r}, false)) << "radius " << r;
        dst = src;
        ASSERT_EQ(MP_MT_BoxBlurUShortBuf(r, 1, kW, kH, dst.data(), dst.data(), 2, 2, work.data()), 0);
        EXPECT_EQ(dst, referenceUShort(src, kW, kH, {r}, false)) << "radius " << r;

        params.p[0][0] = static_cast<float>(r);
        params.p[1][0] = 1.0f;
        dst = src;
        ASSERT_EQ(MP_BoxBlurUShortWrap(kW, kH, dst.data(), dst.data(), 2, 2, &params), 0);
        EXPECT_EQ(dst, referenceUShort(src, kW, kH, {r}, true)) << "radius " << r;

        std::vector<short> sdst(ssrc), swork(ssrc.size());
        ASSERT_EQ(MP_MT_BoxBlurShort(r, 1, kW, kH, sdst.data(), sdst.data(), 2, 2), 0);
        EXPECT_EQ(sdst, referenceShort(ssrc, kW, kH, {r}, false)) << "radius " << r;
        sdst = ssrc;
        ASSERT_EQ(MP_MT_BoxBlurShortBuf(r, 1, kW, kH, sdst.data(), sdst.data(), 2, 2, swork.data()), 0);
        EXPECT_EQ(sdst, referenceShort(ssrc, kW, kH, {r}, false)) << "radius " << r;
        sdst = ssrc;
        ASSERT_EQ(MP_BoxBlurShort(kW, kH, sdst.data(), sdst.data(), 2, 2, &params), 0);
        EXPECT_EQ(sdst, referenceShort(ssrc, kW, kH, {r}, true)) << "radius " << r;
    }
}

TEST(BoxBlur, OuterChannelsMatchReferenceAndMiddleChannelIsKept)
{
    const U16 src = randomImage<unsigned short>(kW * kH * 3, 0, 65535, 4);
    for (int r : kRadii) {
        U16 dst(src);
        ASSERT_EQ(MP_MT_BoxBlurRGB48FromSource(r, 1, kW, kH, dst.data(), dst.data(), 6, 6), 0);
        EXPECT_EQ(dst, referenceUShort(src, kW, kH, {r}, false, 3, 5)) << "radius " << r;
    }
}

TEST(BoxBlur, FloatMembersMatchReference)
{
    const std::vector<float> plane = randomImage<float>(kW * kH, -1000, 1000, 5);
    const std::vector<float> rgb = randomImage<float>(kW * kH * 3, -1000, 1000, 6);
    for (int r : kRadii) {
        const auto mean = [](double s, int rr) { return static_cast<float>(s / (2 * rr + 1)); };
        const auto meanNonNegative = [&](double s, int rr) { return std::max(0.0f, mean(s, rr)); };
        const auto expectedPlane = referencePass<float, double>(plane, kW, kH, 1, 1, r, false, mean, meanNonNegative);
        std::vector<float> dst(plane);
        ASSERT_EQ(MP_BoxBlurFloat(r, 1, kW, kH, dst.data(), dst.data(), 4, 4), 0);
        for (size_t i = 0; i < dst.size(); ++i) {
            ASSERT_NEAR(dst[i], expectedPlane[i], 0.05f) << i;
            ASSERT_GE(dst[i], 0.0f);
        }

        const auto raw = [](double s, int) { return static_cast<float>(s); };
        const auto scaled = [](double s, int rr) { return static_cast<float>(s / (2 * rr + 1) / (2 * rr + 1)); };
        const auto expectedRGB = referencePass<float, double>(rgb, kW, kH, 3, 7, r, false, raw, scaled);
        dst = rgb;
        ASSERT_EQ(MP_MT_BoxBlurFloatRGB(r, 1, kW, kH, dst.data(), dst.data(), 12, 12), 0);
        for (size_t i = 0; i < dst.size(); ++i)
            ASSERT_NEAR(dst[i], expectedRGB[i], 0.05f) << i;
    }
}

TEST(BoxBlur, FloatPlaneClampsNegativeResultsFloatRGBKeepsThem)
{
    std::vector<float> plane(6 * 4, -5.0f), rgb(6 * 4 * 3, -5.0f);
    ASSERT_EQ(MP_BoxBlurFloat(2, 1, 6, 4, plane.data(), plane.data(), 4, 4), 0);
    ASSERT_EQ(MP_MT_BoxBlurFloatRGB(2, 1, 6, 4, rgb.data(), rgb.data(), 12, 12), 0);
    EXPECT_EQ(plane, std::vector<float>(plane.size(), 0.0f));
    for (float v : rgb)
        EXPECT_NEAR(v, -5.0f, 1e-5f);
}

// --- the integer arithmetic on constant images -----------------------------------------------------

struct ConstantCase {
    const char* member;
    int width, value, expected;
};

TEST(BoxBlur, ConstantImagesKeepThePinnedRounding)
{
    const ConstantCase cases[] = {
        // 16-bit reciprocal drops the low 8 bits: 1000 -> 938 (horizontal) -> 853 (vertical)
        {"UShort", 8, 1000, 853},
        {"UShort", 8, 65535, 65364},  // 65449 after the horizontal half
        {"UShort", 1, 1000, 768},     // one pixel wide: radius 0, low 8 bits cleared
        {"Short", 8, 1000, 853},
        {"Short", 8, -1000, -1024},   // arithmetic shifts round toward minus infinity
        // 24-bit reciprocal runs slightly high
        {"RGB48", 8, 1000, 1000},
        {"RGB48", 8, 28008, 28008},
        {"RGB48", 8, 28009, 28011},
        {"RGB48", 8, 30000, 30002},
        {"RGB48", 8, 65535, 65535},   // the product 65537 is clamped
        {"RGB48", 1, 30000, 30002},   // radius 0 per half-pass still adds 1
    };
    const int h = 5;
    for (const ConstantCase& c : cases) {
        const std::string m = c.member;
        int result = 0;
        if (m == "UShort") {
            U16 img(c.width * h, static_cast<unsigned short>(c.value));
            ASSERT_EQ(MP_MT_BoxBlurUShort(1, 1, c.width, h, img.data(), img.data(), 2, 2), 0);
            result = img[c.width * h / 2];
        } else if (m == "Short") {
            std::vector<short> img(c.width * h, static_cast<short>(c.value));
            ASSERT_EQ(MP_MT_BoxBlurShort(1, 1, c.width, h, img.data(), img.data(), 2, 2), 0);
            result = img[c.width * h / 2];
        } else {
            U16 img(c.width * h * 3, static_cast<unsigned short>(c.value));
            ASSERT_EQ(MP_MT_BoxBlurRGB48(1, 1, c.width, h, img.data(), img.data(), 6, 6), 0);
            result = img[(c.width * h / 2) * 3 + 1];
        }
        EXPECT_EQ(result, c.expected) << c.member << " width " << c.width << " value " << c.value;
    }
}

TEST(BoxBlur, HalfPassesOfRGB48)
{
    const int w = 6, h = 4;
    U16 src(w * h * 3, 30000), mid(src.size()), dst(src.size());
    ASSERT_EQ(MP_MT_BoxBlurRGB48Hor(1, w, h, src.data(), mid.data()), 0);
    EXPECT_EQ(mid, U16(src.size(), 30001));
    ASSERT_EQ(MP_MT_BoxBlurRGB48Ver(1, w, h, mid.data(), dst.data()), 0);
    EXPECT_EQ(dst, U16(src.size(), 30002));

    // The two halves in sequence are one full pass, also in place.
    const U16 rnd = randomImage<unsigned short>(kW * kH * 3, 0, 65535, 7);
    U16 halves(rnd);
    ASSERT_EQ(MP_MT_BoxBlurRGB48Hor(4, kW, kH, halves.data(), halves.data()), 0);
    ASSERT_EQ(MP_MT_BoxBlurRGB48Ver(4, kW, kH, halves.data(), halves.data()), 0);
    EXPECT_EQ(halves, referenceRGB48(rnd, kW, kH, {4}));
}

// --- radius per pass --------------------------------------------------------------------------------

TEST(BoxBlur, PassRadiiFollowEachMembersSplit)
{
    const U16 src = randomImage<unsigned short>(kW * kH, 0, 65535, 8);
    U16 dst(src), work(src.size());
    ASSERT_EQ(MP_MT_BoxBlurUShort(5, 2, kW, kH, dst.data(), dst.data(), 2, 2), 0);
    EXPECT_EQ(dst, referenceUShort(src, kW, kH, {3, 2}, false)) << "ceiling split 5 / 2";
    dst = src;
    ASSERT_EQ(MP_MT_BoxBlurUShort(4, 3, kW, kH, dst.data(), dst.data(), 2, 2), 0);
    EXPECT_EQ(dst, referenceUShort(src, kW, kH, {2, 2}, false)) << "ceiling split 4 / 3, third pass skipped";
    dst = src;
    ASSERT_EQ(MP_MT_BoxBlurUShortBuf(5, 2, kW, kH, dst.data(), dst.data(), 2, 2, work.data()), 0);
    EXPECT_EQ(dst, referenceUShort(src, kW, kH, {2, 2}, false)) << "even split 5 / 2";

    MP_Params params{};
    params.p[0][0] = 4.0f;
    params.p[1][0] = 3.0f;
    dst = src;
    ASSERT_EQ(MP_BoxBlurUShortWrap(kW, kH, dst.data(), dst.data(), 2, 2, &params), 0);
    EXPECT_EQ(dst, referenceUShort(src, kW, kH, {1, 1, 1}, true)) << "wrap split 4 / 3";

    std::vector<short> ssrc = randomImage<short>(kW * kH, -32768, 32767, 9), sdst(ssrc);
    params.p[0][0] = 7.9f;
    params.p[1][0] = 2.0f;
    ASSERT_EQ(MP_BoxBlurShort(kW, kH, sdst.data(), sdst.data(), 2, 2, &params), 0);
    EXPECT_EQ(sdst, referenceShort(ssrc, kW, kH, {3, 3}, true)) << "signed wrap split trunc(7.9 / 2)";
}

TEST(BoxBlur, NothingLeftToBlurCopiesOrKeeps)
{
    const U16 src = randomImage<unsigned short>(kW * kH * 3, 0, 65535, 10);
    U16 dst(src.size(), 0);
    ASSERT_EQ(MP_MT_BoxBlurRGB48(1, 2, kW, kH, src.data(), dst.data(), 6, 6), 0);  // 1 / 2 = 0
    EXPECT_EQ(dst, src);
    U16 same(src);
    ASSERT_EQ(MP_MT_BoxBlurUShort(0, 1, kW, kH * 3, same.data(), same.data(), 2, 2), 0);
    EXPECT_EQ(same, src);
}

TEST(BoxBlur, EmptyImagesAndMissingBuffers)
{
    U16 img(30, 1000);
    EXPECT_EQ(MP_MT_BoxBlurRGB48(2, 1, 0, 5, img.data(), img.data(), 6, 6), MP_BOXBLUR_NOSIZE);
    EXPECT_EQ(MP_MT_BoxBlurRGB48Buf(2, 1, 5, 0, img.data(), img.data(), 6, 6, nullptr), MP_BOXBLUR_NOSIZE);
    EXPECT_EQ(MP_MT_BoxBlurRGB48Hor(2, -1, 5, img.data(), img.data()), MP_BOXBLUR_NOSIZE);
    EXPECT_EQ(MP_MT_BoxBlurRGB48Ver(2, 5, 0, img.data(), img.data()), MP_BOXBLUR_NOSIZE);
    EXPECT_EQ(MP_MT_BoxBlurRGB48Buf(2, 1, 5, 2, img.data(), img.data(), 6, 6, nullptr), MP_OUTOFMEMORY);
    EXPECT_EQ(MP_MT_BoxBlurUShortBuf(2, 1, 5, 2, img.data(), img.data(), 2, 2, nullptr), MP_OUTOFMEMORY);
    std::vector<float> rgb(30);
    EXPECT_EQ(MP_MT_BoxBlurFloatRGBBuf(2, 1, 5, 2, rgb.data(), rgb.data(), nullptr), MP_OUTOFMEMORY);
    EXPECT_EQ(MP_MT_BoxBlurUShort(2, 1, 0, 0, img.data(), img.data(), 2, 2), 0);
    EXPECT_EQ(MP_MT_BoxBlurUShort(2, 1, 5, 2, nullptr, img.data(), 2, 2), MP_ZEROPOINTER);
    EXPECT_EQ(img, U16(30, 1000));
}

TEST(BoxBlur, WrapSpreadsTheFirstColumnIntoTheLast)
{
    const int w = 20, h = 6;
    U16 img(w * h, 0);
    for (int y = 0; y < h; ++y)
        img[y * w] = 60000;
    MP_Params params{};
    params.p[0][0] = 2.0f;
    params.p[1][0] = 1.0f;
    U16 clamped(img);
    ASSERT_EQ(MP_BoxBlurUShortWrap(w, h, img.data(), img.data(), 2, 2, &params), 0);
    ASSERT_EQ(MP_MT_BoxBlurUShort(2, 1, w, h, clamped.data(), clamped.data(), 2, 2), 0);
    EXPECT_GT(img[w - 1], 0);
    EXPECT_GT(img[w - 2], 0);
    EXPECT_EQ(img[w - 3], 0);
    EXPECT_EQ(clamped[w - 1], 0);
}

// --- robustness -------------------------------------------------------------------------------------

TEST(BoxBlur, ResultsDoNotDependOnTheThreadCount)
{
    ThreadCountGuard guard;
    const int w = 301, h = 67;
    const U16 rgb = randomImage<unsigned short>(w * h * 3, 0, 65535, 11);
    const U16 plane = randomImage<unsigned short>(w * h, 0, 65535, 12);
    const std::vector<float> frgb = randomImage<float>(w * h * 3, -5000, 5000, 13);
    U16 firstRgb, firstPlane, firstOuter;
    std::vector<float> firstFloat;
    for (int threads : {1, 3, 8}) {
        MP_UI_SetThreadCountForTests(threads);
        MP_BoxBlurFreeBuffers();  // every count starts from fresh work memory
        U16 a(rgb.size()), b(plane), c(rgb);
        std::vector<float> f(frgb);
        ASSERT_EQ(MP_MT_BoxBlurRGB48(30, 3, w, h, rgb.data(), a.data(), 6, 6), 0);
        ASSERT_EQ(MP_MT_BoxBlurUShort(17, 2, w, h, b.data(), b.data(), 2, 2), 0);
        ASSERT_EQ(MP_MT_BoxBlurRGB48FromSource(9, 1, w, h, c.data(), c.data(), 6, 6), 0);
        ASSERT_EQ(MP_MT_BoxBlurFloatRGB(12, 2, w, h, f.data(), f.data(), 12, 12), 0);
        if (threads == 1) {
            firstRgb = a;
            firstPlane = b;
            firstOuter = c;
            firstFloat = f;
            continue;
        }
        EXPECT_EQ(a, firstRgb) << threads << " threads";
        EXPECT_EQ(b, firstPlane) << threads << " threads";
        EXPECT_EQ(c, firstOuter) << threads << " threads";
        EXPECT_EQ(f, firstFloat) << threads << " threads";
    }
}

// The float plane on the task pool gives the calling-thread member's floats bit for bit, at any thread count.
TEST(BoxBlur, ThreadedFloatPlaneMatchesTheCallingThreadMember)
{
    ThreadCountGuard guard;
    const int w = 97, h = 131;
    const std::vector<float> plane = randomImage<float>(w * h, -50, 3000, 14);
    for (auto [radius, passes] : {std::pair{1, 1}, std::pair{20, 3}, std::pair{400, 2}}) {
        std::vector<float> expected(plane.size());
        ASSERT_EQ(MP_BoxBlurFloat(radius, passes, w, h, plane.data(), expected.data(), 4, 4), 0);
        for (int threads : {1, 3, 8}) {
            MP_UI_SetThreadCountForTests(threads);
            std::vector<float> threaded(plane);
            ASSERT_EQ(MP_MT_BoxBlurFloat(radius, passes, w, h, threaded.data(), threaded.data(), 4, 4), 0);
            EXPECT_EQ(threaded, expected) << "radius " << radius << ", " << threads << " threads";
        }
    }
}

// The float blurs' rounding depends on the order of their running sums, so the reference keeps it: per
// row r times the first sample, then samples 0 .. r - 1; per output add the entering sample, scale, take
// off the leaving one. Per column r times the first row and rows 0 .. r; per output scale, then add the
// difference of the entering and the leaving row.
template <class H, class V>
std::vector<float> runningSumPass(const std::vector<float>& in, int w, int h, int stride, int r, H scaleH, V scaleV)
{
    r = std::min(r, w - 1);
    std::vector<float> mid(in.size()), out(in.size());
    auto at = [&](const std::vector<float>& img, int x, int y, int c) {
        return img[(static_cast<size_t>(y) * w + x) * stride + c];
    };
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < stride; ++c) {
            float s = static_cast<float>(r) * at(in, 0, y, c);
            for (int k = 0; k < r; ++k)
                s += at(in, k, y, c);
            for (int x = 0; x < w; ++x) {
                s += at(in, std::min(x + r, w - 1), y, c);
                mid[(static_cast<size_t>(y) * w + x) * stride + c] = scaleH(s);
                s -= at(in, std::max(x - r, 0), y, c);
            }
        }
    for (int x = 0; x < w; ++x)
        for (int c = 0; c < stride; ++c) {
            float s = static_cast<float>(r) * at(mid, x, 0, c);
            for (int k = 0; k <= r; ++k)
                s += at(mid, x, std::min(k, h - 1), c);
            for (int y = 0; y < h; ++y) {
                out[(static_cast<size_t>(y) * w + x) * stride + c] = scaleV(s);
                s += at(mid, x, std::min(y + r + 1, h - 1), c) - at(mid, x, std::max(y - r, 0), c);
            }
        }
    return out;
}

// Every float member gives the running sums' floats bit for bit: each width up to 67, heights around the
// groups of rows the horizontal half sums side by side, radii below and beyond the width, several
// passes, in place and into a separate buffer, on one worker and on several.
TEST(BoxBlur, FloatMembersKeepTheRunningSumOrder)
{
    ThreadCountGuard guard;
    for (int threads : {1, 8}) {
        MP_UI_SetThreadCountForTests(threads);
        for (int w = 1; w <= 67; ++w)
            for (int h : {1, 3, 4, 5, 9, 17})
                for (auto [radius, passes] : {std::pair{1, 1}, std::pair{6, 2}, std::pair{120, 3}}) {
                    SCOPED_TRACE(testing::Message() << w << "x" << h << " radius " << radius << " passes " << passes
                                                    << ", " << threads << " threads");
                    const int r = radius / passes;
                    const int rc = std::min(r, w - 1);
                    const float f = 1.0f / static_cast<float>(2 * rc + 1);
                    const float u = (1.0f / static_cast<float>(2 * rc + 1)) / static_cast<float>(2 * rc + 1);
                    const auto mean = [f](float s) { return s * f; };
                    const auto meanNonNegative = [f](float s) { return std::max(0.0f, s * f); };
                    const auto raw = [](float s) { return s; };
                    const auto scaled = [u](float s) { return s * u; };
                    const size_t n = static_cast<size_t>(w) * h;
                    const std::vector<float> plane = randomImage<float>(n, -300, 5000, 400 + w * 31 + h);
                    const std::vector<float> rgb = randomImage<float>(n * 3, -300, 5000, 500 + w * 31 + h);
                    std::vector<float> expectedPlane = plane, expectedRGB = rgb;
                    for (int p = 0; p < passes; ++p) {
                        expectedPlane = runningSumPass(expectedPlane, w, h, 1, r, mean, meanNonNegative);
                        expectedRGB = runningSumPass(expectedRGB, w, h, 3, r, raw, scaled);
                    }
                    std::vector<float> single(n), threaded(plane), colour(n * 3), colourInPlace(rgb);
                    std::vector<float> colourBuf(n * 3), work(n * 3);
                    ASSERT_EQ(MP_MT_BoxBlurFloatRGBBuf(radius, passes, w, h, rgb.data(), colourBuf.data(), work.data()),
                              0);
                    EXPECT_EQ(colourBuf, expectedRGB);
                    ASSERT_EQ(MP_BoxBlurFloat(radius, passes, w, h, plane.data(), single.data(), 4, 4), 0);
                    ASSERT_EQ(MP_MT_BoxBlurFloat(radius, passes, w, h, threaded.data(), threaded.data(), 4, 4), 0);
                    ASSERT_EQ(MP_MT_BoxBlurFloatRGB(radius, passes, w, h, rgb.data(), colour.data(), 12, 12), 0);
                    ASSERT_EQ(
                        MP_MT_BoxBlurFloatRGB(radius, passes, w, h, colourInPlace.data(), colourInPlace.data(), 12, 12),
                        0);
                    EXPECT_EQ(single, expectedPlane);
                    EXPECT_EQ(threaded, expectedPlane);
                    EXPECT_EQ(colour, expectedRGB);
                    EXPECT_EQ(colourInPlace, expectedRGB);
                }
    }
}

// With two buffers, every pass after the first once read the unblurred source again, so several passes
// gave the result of one.
TEST(BoxBlur, SeparateDestinationReceivesEveryPass)
{
    const U16 src = randomImage<unsigned short>(kW * kH, 0, 65535, 14);
    U16 inPlace(src), separate(src.size());
    ASSERT_EQ(MP_MT_BoxBlurUShort(6, 3, kW, kH, inPlace.data(), inPlace.data(), 2, 2), 0);
    ASSERT_EQ(MP_MT_BoxBlurUShort(6, 3, kW, kH, src.data(), separate.data(), 2, 2), 0);
    EXPECT_EQ(separate, inPlace);
    EXPECT_EQ(separate, referenceUShort(src, kW, kH, {2, 2, 2}, false));
}

// Stored parameters are clamped: absurd radii or pass counts neither hang nor overflow the sums, and blur
// as the clamped values do. Unsigned: the total radius at most 64 x 32767, taken (R + 1) / P per pass;
// signed: trunc(radius / passes) at most 32767 per pass; at most 64 passes; a radius or pass count that is
// not above 0 blurs nothing. Every pass radius is then capped at width - 1.
TEST(BoxBlur, StoredRadiusAndPassesAreClamped)
{
    const int w = 9, h = 4;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<int> none, ushortOfHuge(64, 32767), shortOfHuge(64, 1);
    const struct {
        float radius, passes;
        std::vector<int> ushortRadii, shortRadii;  // the passes they run
    } cases[] = {
        {1e30f, 1.0f, {64 * 32767}, {32767}},
        {1e9f, 1e9f, ushortOfHuge, shortOfHuge},
        {nan, 1.0f, none, none},
        {5.0f, nan, none, none},
        {-5.0f, 2.0f, none, none},
        {5.0f, -1.0f, none, none},
    };
    const U16 src = randomImage<unsigned short>(w * h, 0, 65535, 15);
    const std::vector<short> ssrc = randomImage<short>(w * h, -32768, 32767, 16);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.radius << " " << c.passes);
        MP_Params params{};
        params.p[0][0] = c.radius;
        params.p[1][0] = c.passes;
        U16 img(src);
        std::vector<short> simg(ssrc);
        EXPECT_EQ(MP_BoxBlurUShortWrap(w, h, img.data(), img.data(), 2, 2, &params), 0);
        EXPECT_EQ(MP_BoxBlurShort(w, h, simg.data(), simg.data(), 2, 2, &params), 0);
        EXPECT_EQ(img, referenceUShort(src, w, h, c.ushortRadii, true));
        EXPECT_EQ(simg, referenceShort(ssrc, w, h, c.shortRadii, true));
    }
    U16 img(w * h * 3, 65535);
    EXPECT_EQ(MP_MT_BoxBlurRGB48(std::numeric_limits<int>::max(), 1, w, h, img.data(), img.data(), 6, 6), 0);
    EXPECT_EQ(img, U16(w * h * 3, 65535));
}

// The running sums run in chunks and the vertical steps in vector blocks: every width 1 to 67, rows
// that start at every offset within a 32-byte block, and rows longer than a chunk, against the naive
// reference. Source and destination sit at different offsets, so their alignments differ too.
TEST(BoxBlur, VectorPathsMatchTheReferenceAtEveryWidthAndAlignment)
{
    const int h = 3;
    std::vector<int> widths;
    for (int w = 1; w <= 67; ++w)
        widths.push_back(w);
    widths.push_back(300);  // RGB48 rows of 900 samples, planes of 300
    widths.push_back(801);
    for (int w : widths)
        for (int offset = 0; offset < 16; ++offset) {
            if (w > 67 && offset % 5 != 0)
                continue;
            SCOPED_TRACE(testing::Message() << "width " << w << " offset " << offset);
            const int r = 1 + (w + offset) % 6;  // capped at w - 1 inside
            const size_t n = static_cast<size_t>(w) * h;
            const U16 rgb = randomImage<unsigned short>(n * 3, 0, 65535, 100 + w);
            U16 rgbIn(n * 3 + 32), rgbOut(n * 3 + 32);
            std::copy(rgb.begin(), rgb.end(), rgbIn.begin() + offset);
            ASSERT_EQ(MP_MT_BoxBlurRGB48(r, 1, w, h, rgbIn.data() + offset, rgbOut.data() + (offset * 7) % 16, 6, 6),
                      0);
            EXPECT_TRUE(std::equal(rgbOut.begin() + (offset * 7) % 16, rgbOut.begin() + (offset * 7) % 16 + n * 3,
                                   referenceRGB48(rgb, w, h, {r}).begin()));

            const U16 plane = randomImage<unsigned short>(n, 0, 65535, 200 + w);
            U16 planeBuf(n + 32);
            std::copy(plane.begin(), plane.end(), planeBuf.begin() + offset);
            ASSERT_EQ(MP_MT_BoxBlurUShort(r, 1, w, h, planeBuf.data() + offset, planeBuf.data() + offset, 2, 2), 0);
            EXPECT_TRUE(std::equal(planeBuf.begin() + offset, planeBuf.begin() + offset + n,
                                   referenceUShort(plane, w, h, {r}, false).begin()));

            const std::vector<short> splane = randomImage<short>(n, -32768, 32767, 300 + w);
            std::vector<short> sIn(n + 32), sOut(n + 32);
            std::copy(splane.begin(), splane.end(), sIn.begin() + offset);
            ASSERT_EQ(MP_MT_BoxBlurShort(r, 1, w, h, sIn.data() + offset, sOut.data() + 15 - offset, 2, 2), 0);
            EXPECT_TRUE(std::equal(sOut.begin() + 15 - offset, sOut.begin() + 15 - offset + n,
                                   referenceShort(splane, w, h, {r}, false).begin()));
        }
}

}  // namespace

// On one worker the two halves run in one walk down the image over a ring of rows, when the window is
// no taller than the image. Every width 1 to 67 with the ring exactly as tall as the image, one row
// taller (the separate halves) and far shorter, in place and into a separate buffer, several passes:
// the reference's results bit for bit.
TEST(BoxBlur, OneWorkerRingOfRowsMatchesTheReference)
{
    ThreadCountGuard guard;
    MP_UI_SetThreadCountForTests(1);
    struct Case {
        int radius;
        int passes;
        int height;
    };
    const Case cases[] = {{4, 1, 10}, {4, 1, 9}, {9, 3, 8}, {2, 2, 31}, {1, 1, 4}};
    for (const Case& c : cases)
        for (int w = 1; w <= 67; ++w) {
            SCOPED_TRACE(testing::Message() << "radius " << c.radius << " passes " << c.passes << " height "
                                            << c.height << " width " << w);
            const int h = c.height;
            const size_t n = static_cast<size_t>(w) * h;
            const std::vector<int> radii(c.passes, c.radius / c.passes);  // capped at w - 1 on both sides
            const U16 rgb = randomImage<unsigned short>(n * 3, 0, 65535, 400 + w);
            U16 expected = rgb;
            for (int r : radii)
                expected = referenceRGB48(expected, w, h, {r});
            U16 separate(n * 3), inPlace(rgb);
            ASSERT_EQ(MP_MT_BoxBlurRGB48(c.radius, c.passes, w, h, rgb.data(), separate.data(), 6, 6), 0);
            ASSERT_EQ(MP_MT_BoxBlurRGB48(c.radius, c.passes, w, h, inPlace.data(), inPlace.data(), 6, 6), 0);
            EXPECT_EQ(separate, expected);
            EXPECT_EQ(inPlace, expected);

            const U16 plane = randomImage<unsigned short>(n, 0, 65535, 500 + w);
            U16 planeOut(plane);
            ASSERT_EQ(MP_MT_BoxBlurUShortBuf(c.radius, c.passes, w, h, planeOut.data(), planeOut.data(), 2, 2,
                                             U16(n).data()),
                      0);
            EXPECT_EQ(planeOut, referenceUShort(plane, w, h, radii, false));

            U16 outer(rgb);
            ASSERT_EQ(MP_MT_BoxBlurRGB48FromSource(c.radius, c.passes, w, h, outer.data(), outer.data(), 6, 6), 0);
            EXPECT_EQ(outer, referenceUShort(rgb, w, h, radii, false, 3, 5));
        }
}

// On several workers, bands of rows at least as tall as their windows reach run both halves
// fused, each band over its own rings of rows, with as many passes chained as the band's height allows;
// the groups of passes alternate between the work image and the destination. Every width 1 to 67, one
// pass per group and chains of two, three and four, bands exactly as tall as needed and taller ones,
// even and odd group counts, into a separate buffer and in place (an odd count in place first splits a
// group or copies the source into the work image): the reference's results bit for bit.
TEST(BoxBlur, BandsOfRowsWithTheirOwnRingsMatchTheReference)
{
    ThreadCountGuard guard;
    struct Case {
        int radius;
        int passes;
        int height;
        int threads;
    };
    const Case cases[] = {{6, 2, 96, 3}, {6, 3, 100, 3}, {2, 1, 200, 8}, {1, 1, 41, 2},
                          {12, 4, 70, 2}, {4, 4, 80, 2},  {3, 3, 50, 2},  {6, 3, 112, 2}};
    for (const Case& c : cases) {
        MP_UI_SetThreadCountForTests(c.threads);
        for (int w = 1; w <= 67; ++w) {
            SCOPED_TRACE(testing::Message() << "radius " << c.radius << " passes " << c.passes << " height "
                                            << c.height << " threads " << c.threads << " width " << w);
            const int h = c.height;
            const size_t n = static_cast<size_t>(w) * h;
            const std::vector<int> radii(c.passes, c.radius / c.passes);
            const U16 rgb = randomImage<unsigned short>(n * 3, 0, 65535, 700 + w);
            U16 expected = rgb;
            for (int r : radii)
                expected = referenceRGB48(expected, w, h, {r});
            U16 separate(n * 3), inPlace(rgb), buffered(n * 3);
            ASSERT_EQ(MP_MT_BoxBlurRGB48(c.radius, c.passes, w, h, rgb.data(), separate.data(), 6, 6), 0);
            ASSERT_EQ(MP_MT_BoxBlurRGB48(c.radius, c.passes, w, h, inPlace.data(), inPlace.data(), 6, 6), 0);
            ASSERT_EQ(MP_MT_BoxBlurRGB48Buf(c.radius, c.passes, w, h, rgb.data(), buffered.data(), 6, 6,
                                            U16(n * 3).data()),
                      0);
            EXPECT_EQ(separate, expected);
            EXPECT_EQ(inPlace, expected);
            EXPECT_EQ(buffered, expected);

            const U16 plane = randomImage<unsigned short>(n, 0, 65535, 800 + w);
            U16 planeOut(plane);
            ASSERT_EQ(MP_MT_BoxBlurUShortBuf(c.radius, c.passes, w, h, planeOut.data(), planeOut.data(), 2, 2,
                                             U16(n).data()),
                      0);
            EXPECT_EQ(planeOut, referenceUShort(plane, w, h, radii, false));

            const std::vector<short> splane = randomImage<short>(n, -32768, 32767, 900 + w);
            std::vector<short> sOut(n);
            ASSERT_EQ(MP_MT_BoxBlurShort(c.radius, c.passes, w, h, splane.data(), sOut.data(), 2, 2), 0);
            EXPECT_EQ(sOut, referenceShort(splane, w, h, radii, false));

            // The outer channels in place and into a destination whose middle channel stays as it was.
            U16 outerInPlace(rgb), outer = randomImage<unsigned short>(n * 3, 0, 65535, 1000 + w);
            U16 outerExpected = referenceUShort(rgb, w, h, radii, false, 3, 5);
            ASSERT_EQ(MP_MT_BoxBlurRGB48FromSource(c.radius, c.passes, w, h, outerInPlace.data(), outerInPlace.data(),
                                                   6, 6),
                      0);
            EXPECT_EQ(outerInPlace, outerExpected);
            for (size_t i = 1; i < outer.size(); i += 3)
                outerExpected[i] = outer[i];
            ASSERT_EQ(MP_MT_BoxBlurRGB48FromSource(c.radius, c.passes, w, h, rgb.data(), outer.data(), 6, 6), 0);
            EXPECT_EQ(outer, outerExpected);
        }
    }
}

// The RGB48 rows and columns run in AVX-512 kernels where the processor has them: their results against
// the plain loops', bit for bit. Every width 1 to 67 (rows of 3 to 201 samples: full and partial vector
// pairs, single vectors, masked tails) and a wide row, every start within a 64-byte block for source and
// destination, odd heights that take the one-worker ring or not, radii from 1 to beyond the width, one
// and two passes, one worker into a separate buffer and three workers in place.
TEST(BoxBlur, RGB48VectorKernelsMatchThePlainLoops)
{
    ThreadCountGuard threads;
    struct LevelCap {
        ~LevelCap() { MP_VectorSetLevelCap(MP_VECTOR_AVX512); }
    } cap;
    const int radii[] = {1, 3, 7, 10, 80};
    std::vector<int> widths;
    for (int w = 1; w <= 67; ++w)
        widths.push_back(w);
    widths.push_back(601);
    for (int w : widths)
        for (int offset = 0; offset < 32; ++offset) {
            if (w > 67 && offset % 7 != 0)
                continue;
            const int h = offset % 2 ? 23 : 9;
            const int r = radii[(w + offset) % 5];
            const int passes = 1 + (w + offset / 5) % 2;
            SCOPED_TRACE(testing::Message() << "width " << w << " height " << h << " offset " << offset << " radius "
                                            << r << " passes " << passes);
            const size_t n = static_cast<size_t>(w) * h * 3;
            const U16 rgb = randomImage<unsigned short>(n, 0, 65535, 600 + w * 32 + offset);
            const int outOffset = (offset * 7 + 3) % 32;
            U16 src(n + 32), plain(n + 32), wide(n + 32), inPlace(n + 32);
            std::copy(rgb.begin(), rgb.end(), src.begin() + offset);
            std::copy(rgb.begin(), rgb.end(), inPlace.begin() + outOffset);

            MP_VectorSetLevelCap(MP_VECTOR_PLAIN);
            MP_UI_SetThreadCountForTests(1);
            ASSERT_EQ(MP_MT_BoxBlurRGB48(r * passes, passes, w, h, src.data() + offset, plain.data(), 6, 6), 0);
            MP_VectorSetLevelCap(MP_VECTOR_AVX512);
            ASSERT_EQ(MP_MT_BoxBlurRGB48(r * passes, passes, w, h, src.data() + offset, wide.data() + outOffset, 6, 6),
                      0);
            MP_UI_SetThreadCountForTests(3);
            ASSERT_EQ(MP_MT_BoxBlurRGB48(r * passes, passes, w, h, inPlace.data() + outOffset,
                                         inPlace.data() + outOffset, 6, 6),
                      0);
            EXPECT_TRUE(std::equal(plain.begin(), plain.begin() + n, wide.begin() + outOffset)) << "one worker";
            EXPECT_TRUE(std::equal(plain.begin(), plain.begin() + n, inPlace.begin() + outOffset))
                << "three workers in place";
        }
}

// Bands of rows on several workers carry the vertical step along the vector row sums: their results
// against the plain loops', bit for bit, at every width 1 to 67. Bands exactly as tall as their windows
// reach, chains of one to three passes, in place with an odd number of groups (a group split in two, or
// the source copied into the work image first) and into a separate buffer.
TEST(BoxBlur, ChainedBandsVectorRowsEqualThePlainRows)
{
    ThreadCountGuard threads;
    struct Case {
        int radius;
        int passes;
        int height;
        int threads;
        bool inPlace;
    };
    const Case cases[] = {{3, 1, 64, 8, true},   {6, 3, 48, 2, true},   {10, 2, 90, 4, false},
                          {12, 3, 60, 3, true},  {8, 4, 40, 4, false},  {30, 3, 60, 2, true}};
    for (const Case& c : cases) {
        MP_UI_SetThreadCountForTests(c.threads);
        for (int w = 1; w <= 67; ++w) {
            SCOPED_TRACE(testing::Message() << "radius " << c.radius << " passes " << c.passes << " height "
                                            << c.height << " threads " << c.threads << " width " << w
                                            << (c.inPlace ? " in place" : ""));
            const size_t n = static_cast<size_t>(w) * c.height * 3;
            const U16 rgb = randomImage<unsigned short>(n, 0, 65535, 1100 + w);
            auto blurred = [&] {
                U16 out = c.inPlace ? rgb : U16(n);
                EXPECT_EQ(MP_MT_BoxBlurRGB48(c.radius, c.passes, w, c.height, c.inPlace ? out.data() : rgb.data(),
                                             out.data(), 6, 6),
                          0);
                return out;
            };
            const U16 vector = blurred();
            optest::ScopedVectorCap plain;
            EXPECT_EQ(vector, blurred());
        }
    }
}

// A picture size readied beforehand: the banded blurs at that size, one group of chained passes, several
// groups and passes too wide to chain, take none of the allocator's kept blocks (one of every size from
// 2 to 32 MiB waits there), so they ask for no new work memory; after the memory is freed the first one
// does.
TEST(BoxBlur, BlursAtAReadiedSizeTakeNoNewWorkMemory)
{
    ThreadCountGuard threads;
    MP_UI_SetThreadCountForTests(4);
    const int w = 1200, h = 900;
    const size_t n = static_cast<size_t>(w) * h * 3;
    const U16 rgb = randomImage<unsigned short>(n, 0, 65535, 1200);
    U16 out(n), work(n);
    U16 plane(n / 3), planeWork(n / 3);
    auto keepOneOfEachSize = [] {
        platform::setKeptLargeBytes(0);
        platform::setKeptLargeBytes(uint64_t(64) << 20);
        void* blocks[5];
        for (int i = 0; i < 5; ++i)
            blocks[i] = platform::allocLarge(uint64_t(2) << (20 + i));
        for (void* block : blocks)
            platform::freeLarge(block);
        return platform::keptLargeBytes();
    };
    EXPECT_EQ(MP_BoxBlurReadyBuffers(0, h), MP_BOXBLUR_NOSIZE);
    ASSERT_EQ(MP_BoxBlurReadyBuffers(w, h), 0);
    const uint64_t kept = keepOneOfEachSize();
    ASSERT_EQ(kept, uint64_t(62) << 20);
    const struct {
        int radius, passes;
    } cases[] = {{100, 4}, {300, 8}, {600, 4}, {2000, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "radius " << c.radius << " passes " << c.passes);
        ASSERT_EQ(MP_MT_BoxBlurRGB48Buf(c.radius, c.passes, w, h, rgb.data(), out.data(), 6, 6, work.data()), 0);
        ASSERT_EQ(MP_MT_BoxBlurUShortBuf(c.radius, c.passes, w, h, plane.data(), plane.data(), 2, 2, planeWork.data()),
                  0);
        EXPECT_EQ(platform::keptLargeBytes(), kept);
    }
    MP_BoxBlurFreeBuffers();
    ASSERT_EQ(MP_MT_BoxBlurRGB48Buf(100, 4, w, h, rgb.data(), out.data(), 6, 6, work.data()), 0);
    EXPECT_LT(platform::keptLargeBytes(), kept);
    MP_BoxBlurFreeBuffers();
    platform::setKeptLargeBytes(0);
}
