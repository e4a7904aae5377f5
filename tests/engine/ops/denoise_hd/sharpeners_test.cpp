// The gradient, kernel and local kernel sharpeners: their derived radii and levels, what they keep
// unchanged (strength 0, flat and black areas, pixels outside the shapes), that they sharpen an edge, and
// the shared driver properties.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/boxblur.h"
#include "engine/core/buffers.h"
#include "engine/core/samplers.h"
#include "engine/core/shapes.h"
#include "engine/core/vectorclones.h"
#include "engine/ops/denoise_hd/drivers.h"
#include "engine/ops/init.h"
#include "engine/ops/frame/frame_test_util.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

struct Sharpener {
    const char* kernel;
    std::vector<float> sliders;
    int layerBlock;
};

const Sharpener kGradient{"MP_calcPixelGradientSharpen", {0.5f, 0.5f, 0.5f, 0.75f, 0.75f, 0.5f}, 6};
const Sharpener kKernel{"MP_calcPixelKernelSharpen", {0.5f, 0.0f, 0.5f, 0.499f, 0.4975f, 0.75f, 0.5f}, 7};
const Sharpener kKernelRGB{"MP_calcPixelKernelRGBSharpen", {0.5f, 0.0f, 0.5f, 0.499f, 0.4975f, 0.75f, 0.5f}, 7};
const Sharpener kLocal{"MP_calcPixelLocalKernelSharpen", {0.1f, 0.5f, 0.75f, 0.5f}, 4};

std::unique_ptr<MP_Params> record(const Sharpener& s, std::initializer_list<std::pair<int, float>> changes = {})
{
    auto p = optest::newParams();
    for (size_t i = 0; i < s.sliders.size(); ++i)
        p->p[i][0] = s.sliders[i];
    for (auto [block, value] : changes)
        p->p[block][0] = value;
    optest::setLayer(*p, s.layerBlock, 0, 100);
    p->previewscalingfactor = 1.0f;
    return p;
}

// A blurred vertical edge: dark left, bright right, a ramp of 6 columns between, coloured.
Image softEdge(int w, int h)
{
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float t = std::clamp((x - w / 2 + 3) / 6.0f, 0.0f, 1.0f);
            const float v = 12000.0f + 36000.0f * t;
            img.at(x, y)[0] = static_cast<uint16_t>(v);
            img.at(x, y)[1] = static_cast<uint16_t>(v * 0.8f);
            img.at(x, y)[2] = static_cast<uint16_t>(v * 0.6f);
        }
    return img;
}

// A bright disc of radius 12 around (24, 20) whose rim falls off over 6 pixels, coloured.
Image softDisc(int w, int h)
{
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float d = std::sqrt(static_cast<float>((x - 24) * (x - 24) + (y - 20) * (y - 20)));
            const float v = 12000.0f + 36000.0f * std::clamp((12.0f - d) / 6.0f + 0.5f, 0.0f, 1.0f);
            img.at(x, y)[0] = static_cast<uint16_t>(v);
            img.at(x, y)[1] = static_cast<uint16_t>(v * 0.8f);
            img.at(x, y)[2] = static_cast<uint16_t>(v * 0.6f);
        }
    return img;
}

TEST(GradientSharpen, DerivedRadiusStrengthAndSmoothing)
{
    struct Case {
        float radius, strength, smoothing, psf;
        int width;
        int R;
        float S;
        int box;
    } cases[] = {
        {0.0f, 0.5f, 0.0f, 1.0f, 100, 1, 2.828427f, 3},  {0.5f, 0.5f, 0.5f, 1.0f, 100, 13, 2.828427f, 37},
        {1.0f, 1.0f, 1.0f, 1.0f, 100, 25, 4.0f, 75},      {1.0f, 0.0f, 1.0f, 0.25f, 40, 7, 0.0f, 30},
        {0.5f, 0.25f, 0.01f, 1.0f, 200, 13, 2.0f, 3},
        // Sliders and scale beyond their ranges are held to them.
        {1.5f, 1.5f, 2.0f, 3.0f, 100, 25, 4.0f, 75},      {-0.5f, -1.0f, -1.0f, -1.0f, 100, 1, 0.0f, 3},
    };
    for (const Case& c : cases) {
        auto p = record(kGradient, {{0, c.radius}, {1, c.strength}, {2, c.smoothing}});
        p->previewscalingfactor = c.psf;
        const MP_GradientSharpenSettings g = MP_GradientSharpenSettingsOf(p.get(), c.width);
        EXPECT_EQ(g.radius, c.R) << c.radius;
        EXPECT_NEAR(g.strength, c.S, 1e-5f);
        EXPECT_EQ(g.smoothing, c.box) << c.smoothing;
    }
}

// The driver's guards: an empty image and one beyond the frame's limit return before any memory is asked
// for or touched (the source here is a single pixel), and a colour direction without luminance (pure blue
// with no blue weight) takes the luminance 0.001 instead of a division by zero that would turn the pixel
// black: at colour correction 1/2 it keeps half its colour.
TEST(GradientSharpen, EmptyAndOversizedImagesAndADirectionWithoutLuminance)
{
    const struct {
        int width, height;
        float lumb;
        int result;
        uint16_t blue;  // of every pixel after the run
    } cases[] = {{0, 4, 0.3333f, 0, 40000}, {1 << 17, 1 << 18, 0.3333f, -1, 40000}, {5, 3, 0.0f, 0, 20000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const int w = std::max(1, std::min(c.width, 5)), h = std::max(1, std::min(c.height, 3));
        Image in(w, h);
        for (int i = 0; i < w * h; ++i)
            in.pixels[3 * i + 2] = 40000;
        Image out = in;
        auto p = record(kGradient, {{5, 0.5f}});
        p->lumr = 0.5f, p->lumg = 0.5f, p->lumb = c.lumb;
        EXPECT_EQ(MP_calcPixelGradientSharpen(c.width, c.height, in.data(), out.data(), 6, 6, p.get()), c.result);
        for (int i = 0; i < w * h; ++i) {
            EXPECT_EQ(out.pixels[3 * i], 0);
            EXPECT_NEAR(out.pixels[3 * i + 2], c.blue, 1);
        }
    }
}

// Strength 0 and a flat image keep every pixel (up to one step of single-precision arithmetic); the soft edge
// gets steeper: darker on its dark side, brighter on its bright side.
TEST(GradientSharpen, KeepsAtStrengthZeroAndOnFlatImagesAndSteepensAnEdge)
{
    const Image noise = optest::randomImage(31, 17, 3);
    EXPECT_LE(optest::largestDifference(optest::applied(kGradient.kernel, noise, *record(kGradient, {{1, 0.0f}})), noise),
              1);
    const Image flat = frametest::flat(20, 9, 30000);
    EXPECT_LE(optest::largestDifference(optest::applied(kGradient.kernel, flat, *record(kGradient)), flat), 1);

    const Image edge = softEdge(40, 12);
    for (float colour : {0.0f, 1.0f}) {
        const Image out = optest::applied(kGradient.kernel, edge, *record(kGradient, {{3, 0.0f}, {4, 0.0f}, {5, colour}}));
        const int y = 6, dark = 18, bright = 21;
        EXPECT_LT(out.at(dark, y)[0], edge.at(dark, y)[0]) << colour;
        EXPECT_GT(out.at(bright, y)[0], edge.at(bright, y)[0]) << colour;
        if (colour == 1.0f) {
            // Full colour correction keeps the source's channel ratios.
            EXPECT_NEAR(out.at(bright, y)[2] / static_cast<float>(out.at(bright, y)[0]), 0.6f, 0.002f);
        }
    }
}

// Red and green swapped on every third column, so that they cancel in a luminance with equal red and green
// weights, over a blue ramp of 600 per column: at radius 1 and a low strength lines shorter than a pixel,
// whose samples still see the pattern.
Image shortLines(int w, int h)
{
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool odd = x % 3 == 0;
            img.at(x, y)[0] = odd ? 40000 : 20000;
            img.at(x, y)[1] = odd ? 20000 : 40000;
            img.at(x, y)[2] = static_cast<uint16_t>(20000 + 600 * x);
        }
    return img;
}

// With "Rauschreduktion", "Artefakte" and "Farbkorrektur" at 0 the result is the plain unsharp mask
// c - (a - c) S, a the mean of the bilinear samples along the two lines: a naive loop over the clipped
// direction window of the box-smoothed luminance gives the same image.
TEST(GradientSharpen, CorrectionsOffGiveThePlainUnsharpMask)
{
    // Noise, and a red-green pattern of period 3 on a gentle slope of the luminance: lines shorter than a
    // pixel there, which still take n = 1 (four samples).
    for (const bool pattern : {false, true}) {
        SCOPED_TRACE(pattern);
        const Image in = pattern ? shortLines(23, 17) : optest::randomImage(23, 17, 12);
        auto p = record(kGradient, {{0, pattern ? 0.0f : 0.3f}, {1, pattern ? 0.02f : 0.7f}, {2, 0.2f}, {3, 0.0f},
                                    {4, 0.0f}, {5, 0.0f}});
        if (pattern)
            p->lumr = 0.3f, p->lumg = 0.3f, p->lumb = 0.4f;
        const Image out = optest::applied(kGradient.kernel, in, *p);
        const int w = in.width, h = in.height;
        const MP_GradientSharpenSettings g = MP_GradientSharpenSettingsOf(p.get(), w);
        std::vector<uint16_t> D(static_cast<size_t>(w) * h);
        const int wr = static_cast<int>(p->lumr * 16384), wg = static_cast<int>(p->lumg * 16384),
                  wb = static_cast<int>(p->lumb * 16384);
        for (int i = 0; i < w * h; ++i) {
            const uint16_t* c = in.pixels.data() + 3 * i;
            D[i] = static_cast<uint16_t>((wr * c[0] + wg * c[1] + wb * c[2]) >> 14);
        }
        MP_MT_BoxBlurUShort(g.smoothing, 3, w, h, D.data(), D.data(), 2, 2);
        const int half = std::max(1, g.radius / 2);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float gx = 0, gy = 0;
                int n = 0;
                for (int dy = -half; dy <= half; ++dy)
                    for (int dx = -half; dx <= half; ++dx) {
                        if (x + dx < 0 || x + dx >= w || y + dy < 0 || y + dy >= h)
                            continue;
                        ++n;
                        const float t = static_cast<float>(D[y * w + x] - D[(y + dy) * w + x + dx]);
                        gx += dx < 0 ? t : (dx > 0 ? -t : 0.0f);
                        gy += dy < 0 ? t : (dy > 0 ? -t : 0.0f);
                    }
                const float k = 0.0030518044f / n * g.radius * g.strength;
                const float u = k * gx, v = k * gy;
                const float ex = (x + u) - (x - u), ey = (y + v) - (y - v);
                const int steps = std::max(1, static_cast<int>(std::sqrt(std::sqrt(ex * ex + ey * ey))));
                // Line 1 from (x - u, y - v) along (ex, ey), line 2 from (x - v, y + u) across it, n + 1 points each.
                const float inv = 1.0f / steps;
                float ax = x - u, ay = y - v, bx = x - v, by = y + u;
                const float sax = ex * inv, say = ey * inv;
                const float sbx = ((x + v) - (x - v)) * inv, sby = ((y - u) - (y + u)) * inv;
                int sum[3] = {0, 0, 0};
                for (int i = 0; i <= steps; ++i) {
                    MP_tex2D16intBilinearAdd(ax, ay, w, h, in.pixels.data(), &sum[0], &sum[1], &sum[2]);
                    MP_tex2D16intBilinearAdd(bx, by, w, h, in.pixels.data(), &sum[0], &sum[1], &sum[2]);
                    ax += sax, ay += say, bx += sbx, by += sby;
                }
                for (int c = 0; c < 3; ++c) {
                    const float cv = in.at(x, y)[c] * 1.5259022e-05f;
                    const float a = sum[c] * 1.5259022e-05f / (2 * steps + 2);
                    const float s0 = std::clamp(cv - (a - cv) * g.strength, 0.0f, 1.0f);
                    ASSERT_NEAR(out.at(x, y)[c], s0 * 65535.0f, 2.0f) << x << "," << y << " " << c;
                }
            }
    }
}

TEST(KernelSharpen, LevelsAndRadii)
{
    struct Case {
        float shake, fineness;
        std::vector<int> raw;
        int processed;
    } cases[] = {
        {0.5f, 0.499f, {25, 12, 6, 3, 1}, 5},
        {1.0f, 0.0f, {50, 10, 2}, 3},
        {1.0f, 1.0f, {50, 40, 32, 25, 20, 16, 13, 10, 8, 6, 5, 4, 3, 2, 2, 1, 1}, 15},
        {0.0f, 0.499f, {1}, 1},
    };
    for (const Case& c : cases) {
        const MP_KernelSharpenPlan plan = MP_KernelSharpenPlanOf(record(kKernel, {{0, c.shake}, {3, c.fineness}}).get());
        EXPECT_EQ(std::vector<int>(plan.raw, plan.raw + plan.levels), c.raw) << c.shake << " " << c.fineness;
        EXPECT_EQ(plan.processedLevels, c.processed);
    }
    const MP_KernelSharpenPlan defaults = MP_KernelSharpenPlanOf(record(kKernel).get());
    EXPECT_FLOAT_EQ(defaults.start, 25.5f);
    EXPECT_FLOAT_EQ(defaults.ratio, 0.4994f);
    EXPECT_FLOAT_EQ(defaults.strength, 1.5f);
    EXPECT_EQ(MP_KernelSharpenRadius(50, 40, 300), 10);
    EXPECT_EQ(MP_KernelSharpenRadius(0, 400, 300), 1);
    EXPECT_EQ(MP_KernelSharpenRadius(246, 4000, 3000), MP_kernelsharpen_maxradius);
    // A stored shake of 5 asks for radius 246; the run stays inside the kernel (the sanitizer build checks).
    const Image image = frametest::flat(240, 240, 30000);
    EXPECT_LE(optest::largestDifference(optest::applied(kKernel.kernel, image, *record(kKernel, {{0, 5.0f}})), image), 3);
}

// Black stays black, a bright flat area practically unchanged, and the soft edge steeper.
TEST(KernelSharpen, BlackStaysBlackAndAnEdgeSteepens)
{
    for (const Sharpener* s : {&kKernel, &kKernelRGB}) {
        SCOPED_TRACE(s->kernel);
        const Image black(24, 20);
        EXPECT_EQ(optest::applied(s->kernel, black, *record(*s)), black);
        const Image bright = frametest::flat(24, 20, 60000);
        EXPECT_LE(optest::largestDifference(optest::applied(s->kernel, bright, *record(*s)), bright), 3);
        // One level of radius 2 ("Verwacklung" 0.03, "Qualität" 1) on a soft disc: the foot of its rim
        // darkens, the top of the rim brightens.
        const Image disc = softDisc(48, 40);
        const Image out = optest::applied(
            s->kernel, disc, *record(*s, {{0, 0.03f}, {2, 0.1f}, {4, 1.0f}, {5, 0.0f}, {6, 0.0f}}));
        EXPECT_LT(out.at(24 + 15, 20)[1], disc.at(24 + 15, 20)[1]);
        EXPECT_GT(out.at(24 + 9, 20)[1], disc.at(24 + 9, 20)[1]);
    }
}

// The vector estimate and correction give the plain loops' bits: widths 1..67 at a height that allows radii
// up to 4 (shifts in groups of eight that overlap at the row's end, and too few for a group; pixels near both
// edges), from the grey change, the mask change and a mix, with few and with many taps kept, and with a disc
// of shapes.
TEST(KernelSharpen, VectorRowsEqualThePlainRows)
{
    struct Case {
        const char* name;
        float shake, change, quality;
        bool shapes;
    } cases[] = {
        {"grey", 1.0f, 0.0f, 0.4975f, false},
        {"mask, many taps", 1.0f, 1.0f, 1.0f, false},
        {"mix, few taps", 0.6f, 0.7f, 0.0f, false},
        {"shapes", 1.0f, 0.3f, 0.4975f, true},
    };
    const float disc[8] = {1, 0.3f, 0.3f, 0.5f, 0.5f, 1, 0.5f, 0.5f};
    for (const Sharpener* s : {&kKernel, &kKernelRGB})
        for (const Case& c : cases) {
            auto p = record(*s, {{0, c.shake}, {1, c.change}, {4, c.quality}});
            if (c.shapes)
                std::copy(disc, disc + 8, p->p[8]);
            int changed = 0;
            for (int w = 1; w <= 67; ++w) {
                SCOPED_TRACE(std::string(s->kernel) + " " + c.name + " width " + std::to_string(w));
                const Image in = optest::randomImage(w, 16, 300 + w);
                const Image vector = optest::applied(s->kernel, in, *p);
                changed += vector != in;
                optest::ScopedVectorCap plain;
                ASSERT_EQ(vector, optest::applied(s->kernel, in, *p));
            }
            EXPECT_GT(changed, 0) << s->kernel << " " << c.name;
        }
    // Radii up to 22 on bright stripes two columns wide, which every even shift keeps: kernels with many full
    // taps, more weight than one 32-bit sum of samples takes.
    Image in(100, 88);
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x)
            for (int c = 0; c < 3; ++c)
                in.at(x, y)[c] = static_cast<uint16_t>((x % 2 ? 64000 : 50000) + (7 * x + 13 * y + 5 * c) % 211);
    auto p = record(kKernel, {{0, 1.0f}, {4, 1.0f}});
    const Image vector = optest::applied(kKernel.kernel, in, *p);
    optest::ScopedVectorCap plain;
    EXPECT_EQ(vector, optest::applied(kKernel.kernel, in, *p));
}

TEST(LocalKernelSharpen, WindowRadius)
{
    EXPECT_EQ(MP_LocalKernelSharpenRadius(record(kLocal, {{0, 0.0f}}).get()), 1);
    EXPECT_EQ(MP_LocalKernelSharpenRadius(record(kLocal, {{0, 1.0f}}).get()), 16);
    EXPECT_EQ(MP_LocalKernelSharpenRadius(record(kLocal, {{0, 0.5f}}).get()), 8);
}

// Before: a stored radius of 1e30 or +inf took the largest window (16) on a 97 x 61 preset thumbnail (53 s);
// now a stored value is held to the slider's range, so it asks for what the slider's end asks at that scale.
TEST(LocalKernelSharpen, AStoredRadiusBeyondTheSliderIsHeldToItsEnd)
{
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const struct {
        float value, scale;
        int radius;
    } cases[] = {{1e30f, 0.024f, 1}, {kInf, 0.024f, 1}, {1.0f, 0.024f, 1}, {1e30f, 0.5f, 8}, {1.0f, 0.5f, 8},
                 {kInf, 1.0f, 16},   {-1e30f, 1.0f, 1}, {std::nanf(""), 1.0f, 1}, {0.5f, 1.0f, 8}};
    for (const auto& c : cases) {
        auto p = record(kLocal, {{0, c.value}});
        p->previewscalingfactor = c.scale;
        EXPECT_EQ(MP_LocalKernelSharpenRadius(p.get()), c.radius) << c.value << " at scale " << c.scale;
    }
}

// With a disc of shapes, pixels where the disc's opacity is 0 keep the source, including the second pixels of
// blocks whose first pixel lies outside; and the result does not depend on the bands.
TEST(LocalKernelSharpen, PixelsOutsideTheShapesKeepTheSourceAndBlocksAreIndependent)
{
    const Image in = optest::randomImage(27, 21, 41);
    auto p = record(kLocal);
    const float disc[8] = {1, 0.3f, 0.3f, 0.5f, 0.5f, 1, 0.5f, 0.5f};
    std::copy(disc, disc + 8, p->p[5]);
    const Image out = optest::applied(kLocal.kernel, in, *p);
    auto q = std::make_unique<MP_Params>(*p);
    ASSERT_EQ(MP_prepareGeometry(in.width, in.height, 5, q.get()), 0);
    int inside = 0, changedInside = 0;
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x) {
            const float o = MP_calcGeometryMethodOpacity(x, y, in.width, in.height, 5, q.get());
            if (o <= 0.0f) {
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(out.at(x, y)[c], optest::roundTrip(in.at(x, y)[c])) << x << "," << y;
            } else {
                ++inside;
                changedInside += out.at(x, y)[0] != in.at(x, y)[0];
            }
        }
    EXPECT_GT(inside, 0);
    EXPECT_GT(changedInside, 0);
    optest::expectSameForEveryThreadCount(kLocal.kernel, in, *p);

    // A block whose first pixel lies outside the disc still gives its other pixels the kernel of that first
    // pixel: they are the run without shapes, mixed with the source by their opacity.
    const Image plain = optest::applied(kLocal.kernel, in, *record(kLocal));
    int checked = 0;
    for (int y = 0; y + 1 < in.height; y += 2)
        for (int x = 0; x + 1 < in.width; x += 2) {
            if (MP_calcGeometryMethodOpacity(x, y, in.width, in.height, 5, q.get()) > 0.0f)
                continue;
            for (auto [px, py] : {std::pair{x + 1, y}, {x, y + 1}, {x + 1, y + 1}}) {
                const float o = MP_calcGeometryMethodOpacity(px, py, in.width, in.height, 5, q.get());
                if (o <= 0.0f)
                    continue;
                ++checked;
                for (int c = 0; c < 3; ++c)
                    EXPECT_NEAR(out.at(px, py)[c], (1.0f - o) * in.at(px, py)[c] + o * plain.at(px, py)[c], 2.0f)
                        << px << "," << py;
            }
        }
    EXPECT_GT(checked, 0);
}

// The tiled box sums give the tap-by-tap form bit for bit, with and without the vector kernels: windows from
// 3 x 3 to 33 x 33, images smaller than the window, odd sides, several tiles (up to 256 x 128 pixels) with
// their borders, a tile whose every window lies inside the image (weight sums kept per block), and shapes.
// Noise over the whole range makes column sums of 2^32 and more; a quiet lower half (values below 4096) keeps
// them below where a block row's window lies in it, and the rows across the seam mix both.
TEST(LocalKernelSharpen, TiledSumsEqualThePlainForm)
{
    const float disc[8] = {1, 0.3f, 0.3f, 0.5f, 0.5f, 1, 0.5f, 0.5f};
    const struct {
        int width, height, radius;
        bool shapes, quiet;
    } cases[] = {{29, 23, 1, false, false}, {23, 19, 16, false, false}, {7, 5, 16, false, false},
                 {1, 9, 4, false, false},   {19, 17, 6, true, false},   {261, 101, 1, false, false},
                 {133, 99, 3, true, false}, {531, 275, 1, false, false}, {41, 37, 16, false, true},
                 {133, 99, 3, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " radius " << c.radius
                                        << (c.quiet ? " quiet" : ""));
        Image in = optest::randomImage(c.width, c.height, 5 + c.radius);
        if (c.quiet)
            for (int y = c.height / 2; y < c.height; ++y)
                for (int x = 0; x < c.width; ++x)
                    for (int ch = 0; ch < 3; ++ch)
                        in.at(x, y)[ch] >>= 4;
        auto p = record(kLocal, {{0, (c.radius - 1) / 15.0f}});
        ASSERT_EQ(MP_LocalKernelSharpenRadius(p.get()), c.radius);
        if (c.shapes)
            std::copy(disc, disc + 8, p->p[5]);
        const Image fast = optest::applied(kLocal.kernel, in, *p);
        Image scalar;
        {
            optest::ScopedVectorCap noVectors;
            scalar = optest::applied(kLocal.kernel, in, *p);
        }
        MP_FrameSetShortcutsForTests(false);
        const Image plain = optest::applied(kLocal.kernel, in, *p);
        MP_FrameSetShortcutsForTests(true);
        EXPECT_EQ(fast, plain);
        EXPECT_EQ(scalar, plain);
        EXPECT_NE(fast, in);
    }
}

// A gentle slope with a little noise: sample lines one or two pixels long, whose samples near the right edge
// fall on its last column.
Image gentleSlope(int w, int h, int rise = 3)
{
    Image img = optest::randomImage(w, h, 29);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img.at(x, y)[c] = static_cast<uint16_t>(20000 + 5 * x + rise * y + (c + 1) * 700 + img.at(x, y)[c] / 4096);
    return img;
}

// Squares of 9 pixels, black and white, over noise: steep direction gradients, long sample lines that leave
// the image on every side, black pixels (no colour direction) and saturated ones.
Image hardSquares(int w, int h)
{
    Image img = optest::randomImage(w, h, 23);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((x / 9 + y / 9) % 3 != 2)
                for (int c = 0; c < 3; ++c)
                    img.at(x, y)[c] = (x / 9 + y / 9) % 3 == 0 ? 0 : 65535;
    return img;
}

// The direction plane smoothed band by band, the gradient taken from running box sums, the noise sums taken
// a row at a time and the colours taken eight or sixteen pixels at a time equal the pixel-by-pixel
// computation (and the engine's plane blur) bit for bit, at every vector level: windows of
// half-size 1 to 12, images narrower and shorter than the window (and than the noise square and a group of
// eight), widths beside multiples of eight, short lines whose samples reach the last column, the smoothing at
// its smallest with the strength at its largest (lines of many samples that leave the image), steep slopes
// whose lines reach a dozen to fifty rows up and down, the blending rows with shapes, and pictures whose
// smoothing windows reach far beyond the rows of a band and the row's ends.
TEST(GradientSharpen, RunningSumsEqualThePlainForm)
{
    const float disc[8] = {1, 0.3f, 0.3f, 0.5f, 0.5f, 1, 0.5f, 0.5f};
    enum Picture { Noise, Slope, Squares, Steep };
    const struct {
        int width, height;
        float radius, strength, smoothing;
        bool shapes;
        Picture picture;
    } cases[] = {{37, 29, 0.0f, 0.5f, 0.5f, false, Noise},   {37, 29, 0.5f, 0.5f, 0.5f, false, Noise},
                 {41, 33, 1.0f, 0.5f, 0.5f, false, Noise},   {5, 4, 1.0f, 0.5f, 0.5f, false, Noise},
                 {1, 30, 0.5f, 0.5f, 0.5f, false, Noise},    {31, 27, 0.5f, 0.5f, 0.5f, true, Noise},
                 {40, 24, 0.5f, 0.5f, 0.5f, false, Slope},   {43, 21, 0.2f, 1.0f, 0.3f, false, Slope},
                 {67, 45, 1.0f, 1.0f, 0.0f, false, Noise},   {64, 40, 0.3f, 1.0f, 0.0f, false, Squares},
                 {57, 50, 1.0f, 1.0f, 0.0f, false, Squares}, {13, 20, 1.0f, 1.0f, 0.0f, false, Squares},
                 {48, 35, 1.0f, 1.0f, 0.0f, true, Squares},  {48, 140, 1.0f, 0.1f, 0.5f, false, Steep},
                 {48, 140, 1.0f, 0.25f, 0.5f, false, Steep}, {44, 140, 1.0f, 1.0f, 0.5f, false, Steep},
                 {300, 120, 0.5f, 0.5f, 1.0f, false, Noise}, {131, 97, 0.5f, 0.5f, 0.3f, false, Slope}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " radius " << c.radius << " strength "
                                        << c.strength << " smoothing " << c.smoothing << " picture " << c.picture);
        const Image in = c.picture == Squares ? hardSquares(c.width, c.height)
                         : c.picture == Slope ? gentleSlope(c.width, c.height)
                         : c.picture == Steep ? gentleSlope(c.width, c.height, 24)
                                              : optest::randomImage(c.width, c.height, 11);
        auto p = record(kGradient, {{0, c.radius}, {1, c.strength}, {2, c.smoothing}});
        if (c.shapes)
            std::copy(disc, disc + 8, p->p[7]);
        MP_FrameSetShortcutsForTests(false);
        const Image plain = optest::applied(kGradient.kernel, in, *p);
        MP_FrameSetShortcutsForTests(true);
        EXPECT_NE(plain, in);
        // Every vector level the processor has: AVX-512 registers, AVX2, none.
        for (MP_VectorLevel level : {MP_VECTOR_AVX512, MP_VECTOR_AVX2, MP_VECTOR_PLAIN}) {
            MP_VectorSetLevelCap(level);
            EXPECT_EQ(optest::applied(kGradient.kernel, in, *p), plain) << "level " << level;
        }
        MP_VectorSetLevelCap(MP_VECTOR_AVX512);
    }
}

TEST(Sharpeners, InPlaceThreadsTinyImagesAndMemoryFailure)
{
    const Image in = softEdge(37, 29);
    for (const Sharpener* s : {&kGradient, &kKernel, &kKernelRGB, &kLocal}) {
        SCOPED_TRACE(s->kernel);
        auto p = record(*s);
        optest::expectInPlaceEqualsOutOfPlace(s->kernel, in, *p);
        optest::expectSameForEveryThreadCount(s->kernel, in, *p);
        // Out of place the source is not written.
        Image source = in, dst(in.width, in.height);
        ASSERT_EQ(optest::run(s->kernel, source, dst, *std::make_unique<MP_Params>(*p)), 0);
        EXPECT_EQ(source, in);
        for (auto [w, h] : {std::pair{1, 1}, {3, 3}, {5, 2}}) {
            Image tiny = optest::randomImage(w, h, 7), out(w, h);
            EXPECT_EQ(optest::run(s->kernel, tiny, out, *std::make_unique<MP_Params>(*p)), 0);
        }
        Image untouched(in.width, in.height);
        MP_RefuseNextAllocations(1);
        EXPECT_EQ(optest::run(s->kernel, source, untouched, *std::make_unique<MP_Params>(*p)), -1);
        MP_RefuseNextAllocations(0);
        EXPECT_EQ(untouched, Image(in.width, in.height));
    }
}

}  // namespace
