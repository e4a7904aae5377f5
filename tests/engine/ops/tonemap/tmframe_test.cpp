// The frame of the local tone mappers: a naive reference of the neighbourhood walk (grid rows and
// columns, footprint, borders, panorama wrap, the 3 x 3 path), the worker choice, shapes, the edge table,
// odd sizes and hostile radii, the flat-region formulas of every mapper, and the properties every driver
// keeps (in place, thread counts, progress, missing memory).

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/buffers.h"
#include "engine/core/curves.h"
#include "engine/core/tables.h"
#include "engine/core/vectorclones.h"
#include "engine/ops/op_test_util.h"
#include "engine/ops/tonemap/tm_test_util.h"

namespace {

using optest::Image;

constexpr float kInv = 1.5259022e-05f;

struct Stats {
    float lumsum, lumdist, delta;
};

// ce of a grey-free colour from the neighbourhood statistics (s the mapped strength).
using Formula = std::function<void(const Stats&, const float c0b[3], float lum0, int lum0i, float s, float ce[3])>;

void constGradLum(const Stats& st, const float c0b[3], float, int, float s, float ce[3])
{
    const float q = std::sqrt(std::sqrt(st.lumdist));
    for (int c = 0; c < 3; ++c)
        ce[c] = c0b[c] * ((1.0f - s) + s * (q + (1.0f - q) * 0.75f / (st.lumsum + 0.01f)));
}

void sigmoid(const Stats& st, const float c0b[3], float lum0, int lum0i, float s, float ce[3])
{
    const float nrm = std::sqrt(c0b[0] * c0b[0] + c0b[1] * c0b[1] + c0b[2] * c0b[2] + 0.001f);
    const float g = std::exp(16.0f * st.delta - (8.0f * MP_log2LUT[lum0i] - 4.0f));
    const float m = ((1.0f / nrm + 1.0f) * s * 0.5f) * ((g + 1.0f) * lum0) + (1.0f - s);
    for (int c = 0; c < 3; ++c)
        ce[c] = c0b[c] * m;
}

float similarity(int d) { return 1.0f / (static_cast<float>(d) * kInv + 0.001f); }

// The frame written out plainly for a record of radius A (already a multiple of S), a neutral masking
// curve, no layer and no edge protection.
Image reference(const Image& in, const MP_Params& p, int A, int S, bool panorama, const Formula& formula, float s)
{
    const int w = in.width, h = in.height;
    std::vector<int> lum(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* c = in.at(x, y);
            lum[static_cast<size_t>(y) * w + x] = (c[2] * 5460 + c[1] * 5462 + c[0] * 5460) >> 14;
        }
    auto L = [&](int x, int y) { return lum[static_cast<size_t>(y) * w + x]; };
    auto spatial = [&](int kx, int ky) {
        const float d = static_cast<float>(kx * kx + ky * ky) * (1.0f / static_cast<float>(A * A));
        return MP_expLUT[std::min(static_cast<int>(d), 65535)];
    };
    Image out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int l0 = L(x, y);
            double sw = 0, sl = 0, sd = 0, ss = 0;
            auto add = [&](int lv, float weight) {
                sw += weight;
                sl += static_cast<double>(lv) * weight;
                sd += static_cast<double>(std::abs(l0 - lv)) * weight;
                ss += static_cast<double>(l0 - lv) * weight;
            };
            if (A == 1) {
                for (int j = -1; j <= 1; ++j)
                    for (int i = -1; i <= 1; ++i) {
                        const int yy = std::clamp(y + j, 0, h - 1);
                        const int xx = panorama ? ((x + i) % w + w) % w : std::clamp(x + i, 0, w - 1);
                        const int lv = (i == 0 && j == 0) ? l0 : L(xx, yy);
                        add(lv, similarity(std::abs(l0 - lv)) * spatial(i, j));
                    }
            } else {
                // Panorama: the top rows start at row 0 itself, off the grid; otherwise rows above the top
                // are skipped on the grid.
                const int kyStart = panorama && y - A < 0 ? -y : -A;
                for (int ky = kyStart; ky <= A; ky += S) {
                    const int row = y + ky;
                    if (row < 0)
                        continue;
                    if (row >= h)
                        break;
                    const int half = p.lx[500 + ky];
                    for (int kx = -half; kx <= half; kx += S) {
                        int col = x + kx;
                        if (panorama)
                            col = ((col % w) + w) % w;
                        else if (col < 0 || col >= w)
                            continue;
                        const int lv = L(col, row);
                        add(lv, similarity(std::abs(l0 - lv)) * spatial(kx, ky));
                    }
                }
            }
            const Stats st{static_cast<float>(sl / sw * kInv), static_cast<float>(sd / sw * kInv),
                           static_cast<float>(ss / sw * kInv)};
            const uint16_t* src = in.at(x, y);
            const float c0[3] = {src[0] * kInv, src[1] * kInv, src[2] * kInv};
            const float lum0 = l0 * kInv;
            float c0b[3] = {c0[0], c0[1], c0[2]};
            const float v = p.p[2][0] * 0.99f + 0.01f;
            float t = lum0 - (1.0f - v);
            if (t > 0) {
                t /= v;
                for (int c = 0; c < 3; ++c)
                    c0b[c] = t * MP_curveLUT[static_cast<int>(c0[c] * 65535.0f)] + (1 - t) * c0[c];
            }
            float ce[3];
            formula(st, c0b, lum0, l0, s, ce);
            const float b = std::clamp(ce[0] * p.lumr + ce[1] * p.lumg + ce[2] * p.lumb, 0.0f, 1.0f);
            const float m = 1.0f - 0.7f * b;
            const float D = std::pow((0.5f - lum0) * 2.0f, 6.0f);
            uint16_t* o = out.at(x, y);
            for (int c = 0; c < 3; ++c) {
                const float r = ce[c] * m * (1 - D) + c0b[c] * ((1 - m) * (1 - D) + D);
                o[c] = static_cast<uint16_t>(std::clamp(r, 0.0f, 1.0f) * 65535.0f);
            }
        }
    return out;
}

int maxDifference(const Image& a, const Image& b)
{
    int worst = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        worst = std::max(worst, std::abs(int(a.pixels[i]) - int(b.pixels[i])));
    return worst;
}

TEST(ToneMapFrame, NeighbourhoodWalkMatchesANaiveReference)
{
    struct Case {
        const char* what;
        int width, height, radius, step, A;
        bool panorama;
    };
    const Case cases[] = {
        {"radius 4", 23, 17, 4, 1, 4, false},
        {"radius 6 on a step of 2", 23, 17, 6, 2, 6, false},
        {"radius 5 cut to 4 by a step of 2, footprint of 5", 23, 17, 5, 2, 4, false},
        {"radius 0: the 3 x 3 path", 23, 17, 0, 1, 1, false},
        {"panorama radius 4", 23, 17, 4, 1, 4, true},
        {"panorama radius 12 wider than the image", 7, 30, 12, 3, 12, true},
        {"panorama 3 x 3", 9, 5, 0, 1, 1, true},
    };
    struct Mapper {
        const char* kernel;
        Formula formula;
    };
    const Mapper mappers[] = {{"MP_calcPixelTMconstgradlum", constGradLum}, {"MP_calcPixelTMsigmoid", sigmoid}};
    for (const Case& c : cases) {
        for (const Mapper& m : mappers) {
            SCOPED_TRACE(testing::Message() << c.what << ", " << m.kernel);
            optest::ScopedPanorama pano(c.panorama ? 1 : 0);
            const Image in = optest::randomImage(c.width, c.height, 7 + c.radius);
            auto params = tmtest::record(c.radius, 0.6f, c.step);
            const Image out = optest::applied(m.kernel, in, *params);
            EXPECT_LE(maxDifference(out, reference(in, *params, c.A, c.step, c.panorama, m.formula, 0.601f)), 1);
        }
    }
}

// At a radius above 1, 100 % opacity without mode and shapes takes the plain worker and 99 % the full
// one; the full worker's result is the plain one mixed with the source by the opacity (where the plain
// result is not clipped).
TEST(ToneMapFrame, NinetyNinePercentOpacityMixesThePlainResult)
{
    const Image in = optest::randomImage(31, 19, 5);
    auto params = tmtest::record(6, 0.8f);
    const Image plain = optest::applied("MP_calcPixelTMfattal", in, *params);
    params->p[6][1] = 99.0f;
    const Image mixed = optest::applied("MP_calcPixelTMfattal", in, *params);
    int worst = 0;
    for (size_t i = 0; i < in.pixels.size(); ++i) {
        const float expected = in.pixels[i] + (plain.pixels[i] - float(in.pixels[i])) * 0.99f;
        if (plain.pixels[i] == 0 || plain.pixels[i] == 65535)
            continue;  // clipped: the mix saw the result before its clamp
        worst = std::max(worst, int(std::lround(std::fabs(expected - mixed.pixels[i]))));
    }
    EXPECT_LE(worst, 2);
    EXPECT_NE(mixed, plain);
}

// Shape 0 of block 7: additive, a hard ellipse in the left half.
void setShape(MP_Params& p, float opacity)
{
    const float shape[8] = {1.0f, 0.25f, 0.5f, 0.0f, 0.5f, opacity, 0.25f, 0.5f};
    std::memcpy(p.p[7], shape, sizeof shape);
}

TEST(ToneMapFrame, ShapeOpacityZeroWritesTheSourceBack)
{
    const Image in = optest::randomImage(40, 16, 9);
    Image roundTrip = in;
    for (uint16_t& v : roundTrip.pixels)
        v = optest::roundTrip(v);
    for (int radius : {0, 5}) {
        auto params = tmtest::record(radius);
        setShape(*params, 0.0f);
        EXPECT_EQ(optest::applied("MP_calcPixelTMgradlum", in, *params), roundTrip) << radius;
    }
}

// Below 0.001 the edge protection is off: its table is neither rebuilt nor read.
TEST(ToneMapFrame, EdgeProtectionBelowAThousandthNeitherBuildsNorReadsItsTable)
{
    const Image in = optest::randomImage(21, 13, 3);
    auto params = tmtest::record(3);
    const Image off = optest::applied("MP_calcPixelTMmeanlin", in, *params);
    std::fill(std::begin(MP_TMedgeprotectLUT), std::end(MP_TMedgeprotectLUT), std::nanf(""));
    params->tmedgeprotectmul = 0.0009f;
    params->tmedgeprotectexp = 0.5f;
    EXPECT_EQ(optest::applied("MP_calcPixelTMmeanlin", in, *params), off);
    EXPECT_TRUE(std::isnan(MP_TMedgeprotectLUT[1000]));
    // On, it is built and changes the result.
    params->tmedgeprotectmul = 0.9f;
    EXPECT_NE(optest::applied("MP_calcPixelTMmeanlin", in, *params), off);
    EXPECT_FALSE(std::isnan(MP_TMedgeprotectLUT[1000]));
}

// A one-pixel-wide image, a record whose radius asks for 600 pixels (kept at 500) and a panorama image
// narrower than the radius run to the end (under the sanitizers: without a stray read).
TEST(ToneMapFrame, OddSizesAndOversizedRadiiRunClean)
{
    const Image column = optest::randomImage(1, 9, 4);
    auto params = tmtest::record(1);
    EXPECT_EQ(optest::applied("MP_calcPixelTMfattal", column, *params).height, 9);

    const Image in = optest::randomImage(6, 40, 8);
    auto at500 = tmtest::record(500, 0.5f, 25);
    auto at600 = tmtest::record(500, 0.5f, 25);
    at600->p[0][0] = 1.2f;  // 600 pixels: the radius stays 500
    auto noFootprint = tmtest::record(500, 0.5f, 25);
    noFootprint->p[0][0] = 1.2f;
    MP_calcKernelWidths(600, noFootprint.get());  // the footprint table stays zero beyond 500
    for (int pano : {0, 1}) {
        optest::ScopedPanorama scoped(pano);
        EXPECT_EQ(optest::applied("MP_calcPixelTMsigmoid", in, *at600), optest::applied("MP_calcPixelTMsigmoid", in, *at500))
            << pano;
        EXPECT_EQ(optest::applied("MP_calcPixelTMmeandiff", in, *noFootprint).width, 6);
    }
}

// ---- Flat regions: lumsum = L, lumdist = 0 and delta = 0, so every mapper's factor is its formula at L.

// The plane level of a grey v: trunc(lumr 16384) = 5460, trunc(lumg 16384) = 5462, trunc(lumb 16384) = 5460.
int planeLevel(int v) { return (v * 5460 + v * 5462 + v * 5460) >> 14; }

struct Flat {
    const char* kernel;
    float p1;  // strength control
    // ce of the grey channel c with the neighbourhood mean L (both 0..1) at the mapped strength s
    float (*ce)(float c, float L, float s);
    float (*strength)(float p1);
    bool centreFromSource;  // lum0 of the centre from the source pixel instead of the plane
};

float plus(float p1) { return p1 + 0.001f; }
float diffStrength(float p1) { return p1 * 0.99f + 0.01f; }

float fattal(float c, float L, float s) { return c * ((1 - s) + s * std::pow(s / L, 0.95f)); }
float meanDiff(float c, float, float s) { return (1 - s) * c + s * c / std::sqrt(std::sqrt(c * c * c + 0.001f)); }
float meanLog(float c, float L, float s)
{
    const float v = s * 0.999f;
    return c * std::pow(std::log2(1 + v) / std::log2(1 + L), v);
}
float meanLin(float c, float, float s) { return c * (s / std::sqrt(3 * c * c + 0.001f) + (1 - s)); }
float meanExp(float c, float L, float s)
{
    const float v = s * 0.999f;
    return c * std::pow((v + L) * 0.75f / L, v * 1.5f);
}
float gradLum(float c, float L, float s) { return c * ((1 - 0.99f * s) + 0.99f * s * 0.75f / (L + 0.01f)); }
float constGradLumFlat(float c, float L, float s) { return c * ((1 - s) + s * 0.75f / (L + 0.01f)); }
float lumMeanGrad(float c, float L, float s) { return c * ((1 - s) + s / (L + 0.01f)); }
float intense(float c, float L, float s) { return std::pow(c * ((s * 0.4f + 0.1f) / L) * 1.5f, 1.5f - L); }
float sigmoidFlat(float c, float L, float s)
{
    const float g = std::exp(4.0f - 8.0f * MP_log2LUT[static_cast<int>(L * 65535.0f + 0.5f)]);
    return c * (((1 / std::sqrt(3 * c * c + 0.001f) + 1) * s * 0.5f) * ((g + 1) * L) + (1 - s));
}

const Flat kFlat[] = {
    {"MP_calcPixelTMfattal", 0.65f, fattal, plus, true},
    {"MP_calcPixelTMfattal", 0.0f, fattal, plus, true},  // "Intensität" 0 still acts with s = 0.001
    {"MP_calcPixelTMmeandiff", 0.3f, meanDiff, diffStrength, false},
    {"MP_calcPixelTMmeandiff", 0.0f, meanDiff, diffStrength, false},
    {"MP_calcPixelTMmeanlog", 0.4f, meanLog, plus, false},
    {"MP_calcPixelTMmeanlog", 0.0f, meanLog, plus, false},
    {"MP_calcPixelTMmeanlin", 0.4f, meanLin, plus, false},
    {"MP_calcPixelTMmeanlin", 0.0f, meanLin, plus, false},
    {"MP_calcPixelTMmeanexp", 0.4f, meanExp, plus, false},
    {"MP_calcPixelTMmeanexp", 0.0f, meanExp, plus, false},
    {"MP_calcPixelTMgradlum", 0.7f, gradLum, plus, false},
    {"MP_calcPixelTMconstgradlum", 0.7f, constGradLumFlat, plus, false},
    {"MP_calcPixelTMlummeangrad", 0.7f, lumMeanGrad, plus, false},
    {"MP_calcPixelTMintense", 0.5f, intense, plus, false},
    {"MP_calcPixelTMintense", 0.0f, intense, plus, false},  // q = 0.1004 x 1.5 / lum0
    {"MP_calcPixelTMsigmoid", 0.6f, sigmoidFlat, plus, false},
};

TEST(ToneMapFrame, FlatRegionsFollowEachMappersFormula)
{
    for (const Flat& f : kFlat) {
        for (int radius : {0, 6}) {
            for (int level : {6554, 19661, 32768, 45875}) {
                SCOPED_TRACE(testing::Message() << f.kernel << " strength " << f.p1 << " radius " << radius << " level "
                                                << level);
                const Image out = optest::applied(f.kernel, tmtest::flat(9, 7, static_cast<uint16_t>(level)),
                                                  *tmtest::record(radius, f.p1));
                const float c = level * kInv;
                const float L = planeLevel(level) * kInv;
                const float lum0 = f.centreFromSource ? c : L;
                const float ce = f.ce(c, L, f.strength(f.p1));
                const float m = 1 - 0.7f * std::clamp(ce, 0.0f, 1.0f);
                const float D = std::pow((0.5f - lum0) * 2, 6.0f);
                const float r = ce * m * (1 - D) + c * ((1 - m) * (1 - D) + D);
                const float expected = std::clamp(r, 0.0f, 1.0f) * 65535.0f;
                for (uint16_t v : out.pixels)
                    ASSERT_NEAR(v, expected, 2.0f);
            }
        }
    }
}

// ---- Every driver

const char* const kMappers[] = {
    "MP_calcPixelTMmeandiff", "MP_calcPixelTMmeanlog",      "MP_calcPixelTMmeanlin",     "MP_calcPixelTMmeanexp",
    "MP_calcPixelTMfattal",   "MP_calcPixelTMgradlum",      "MP_calcPixelTMconstgradlum", "MP_calcPixelTMlummeangrad",
    "MP_calcPixelTMintense",  "MP_calcPixelTMsigmoid",
};

TEST(ToneMapFrame, DetailControlsChangeNothingAndBlackStaysBlack)
{
    Image in = optest::randomImage(17, 11, 12);
    std::fill(in.at(4, 4), in.at(4, 4) + 3, 0);
    for (const char* kernel : kMappers) {
        SCOPED_TRACE(kernel);
        auto params = tmtest::record(3, 0.7f);
        const Image base = optest::applied(kernel, in, *params);
        EXPECT_EQ(base.at(4, 4)[0] + base.at(4, 4)[1] + base.at(4, 4)[2], 0);
        params->p[3][0] = 0.9f;
        params->p[4][0] = 0.3f;
        EXPECT_EQ(optest::applied(kernel, in, *params), base);
    }
}

TEST(ToneMapFrame, InPlaceAndThreadCountsGiveTheSameResult)
{
    const Image in = optest::randomImage(37, 150, 77);
    for (const char* kernel : kMappers) {
        for (int radius : {0, 9}) {
            for (float opacity : {100.0f, 60.0f}) {
                SCOPED_TRACE(testing::Message() << kernel << " radius " << radius << " opacity " << opacity);
                auto params = tmtest::record(radius, 0.6f, 2);
                params->p[6][1] = opacity;
                params->tmedgeprotectmul = 0.5f;
                params->tmedgeprotectexp = 0.6f;
                optest::expectInPlaceEqualsOutOfPlace(kernel, in, *params);
                optest::expectSameForEveryThreadCount(kernel, in, *params);
            }
        }
    }
}

// The vector walks sum 16 (AVX-512) or 8 (AVX2) neighbouring pixels at a time, one per lane, taking the
// columns near the image's sides lane by lane; every pixel must come out as the plain walk makes it: plain and full workers, steps
// that do and do not divide the footprint, footprints wider than the image, panorama, shapes and edge
// protection, and widths with a ragged end.
TEST(ToneMapFrame, VectorWalksEqualThePlainWalk)
{
    struct Case {
        const char* what;
        int width, radius, step;
        bool panorama;
        float opacity, shape;  // layer opacity (%), shape opacity (0: no shape)
    };
    const Case cases[] = {
        {"radius 9 on a step of 2", 61, 9, 2, false, 100.0f, 0.0f},
        {"radius 4, every column", 45, 4, 1, false, 100.0f, 0.0f},
        {"radius 12 on a step of 5, panorama", 70, 12, 5, true, 100.0f, 0.0f},
        {"radius 12 on a step of 5 over 13 columns", 13, 12, 5, false, 100.0f, 0.0f},
        {"radius 7 over 29 columns: one block of 16, one of 8, five alone", 29, 7, 1, false, 100.0f, 0.0f},
        {"panorama radius 9 over 11 columns", 11, 9, 3, true, 100.0f, 0.0f},
        {"full worker: layer 60 %, shape at half", 53, 6, 2, false, 60.0f, 0.5f},
    };
    struct Cap {
        explicit Cap(MP_VectorLevel level) { MP_VectorSetLevelCap(level); }
        ~Cap() { MP_VectorSetLevelCap(MP_VECTOR_AVX512); }
    };
    for (const Case& c : cases) {
        optest::ScopedPanorama pano(c.panorama ? 1 : 0);
        const Image in = optest::randomImage(c.width, 23, 31 + c.radius);
        for (const char* kernel : kMappers) {
            SCOPED_TRACE(testing::Message() << c.what << ", " << kernel);
            auto params = tmtest::record(c.radius, 0.6f, c.step);
            params->p[6][1] = c.opacity;
            params->tmedgeprotectmul = 0.5f;
            params->tmedgeprotectexp = 0.6f;
            if (c.shape > 0.0f)
                setShape(*params, c.shape);
            Image plain;
            {
                Cap cap(MP_VECTOR_PLAIN);
                plain = optest::applied(kernel, in, *params);
            }
            for (MP_VectorLevel level : {MP_VECTOR_AVX2, MP_VECTOR_AVX512}) {
                Cap cap(level);
                EXPECT_EQ(optest::applied(kernel, in, *params), plain) << "level " << level;
            }
        }
    }
}

// The same at every width up to 67: no block, one or two blocks of eight (walked together on AVX2 by the
// mappers without colour sums), blocks of sixteen, and ragged ends of every length; the plain and the full
// worker, with and without panorama.
TEST(ToneMapFrame, VectorWalksEqualThePlainWalkAtEveryWidth)
{
    struct Case {
        const char* what;
        int radius, step;
        bool panorama;
        float opacity;
    };
    const Case cases[] = {
        {"radius 5 on a step of 2", 5, 2, false, 100.0f},
        {"radius 3, every column, panorama", 3, 1, true, 100.0f},
        {"full worker, radius 4 on a step of 3", 4, 3, false, 70.0f},
    };
    for (const Case& c : cases) {
        optest::ScopedPanorama pano(c.panorama ? 1 : 0);
        auto params = tmtest::record(c.radius, 0.6f, c.step);
        params->p[6][1] = c.opacity;
        for (int w = 1; w <= 67; ++w) {
            const Image in = optest::randomImage(w, 2 + w % 7, 700 + w);
            for (const char* kernel : kMappers) {
                SCOPED_TRACE(testing::Message() << c.what << ", " << kernel << ", width " << w);
                const Image vector = optest::applied(kernel, in, *params);
                optest::ScopedVectorCap plain;
                ASSERT_EQ(optest::applied(kernel, in, *params), vector);
            }
        }
    }
}

TEST(ToneMapFrame, ProgressRisesToOneShareAboveTheBase)
{
    const Image in = optest::randomImage(19, 300, 4);
    for (const char* kernel : kMappers)
        tmtest::expectProgressRisesToOneShare(kernel, in, *tmtest::record(4));
}

// The luminance plane (or TMmeandiff's scratch image) is the first block a run asks for.
TEST(ToneMapFrame, MissingWorkMemoryLeavesTheDestinationUntouched)
{
    const Image in = optest::randomImage(15, 9, 2);
    for (const char* kernel : kMappers) {
        SCOPED_TRACE(kernel);
        Image src = in;
        Image out = tmtest::flat(in.width, in.height, 4321);
        auto params = tmtest::record(3);
        MP_RefuseNextAllocations(1);
        EXPECT_EQ(optest::run(kernel, src, out, *params), MP_OUTOFMEMORY);
        MP_RefuseNextAllocations(0);
        EXPECT_EQ(out, tmtest::flat(in.width, in.height, 4321));
        EXPECT_EQ(src, in);
    }
}

// The square-root table the detail sums read holds sqrtf(j / 65535) to the last bit but one.
TEST(ToneMapFrame, SquareRootTableHoldsSqrtOfTheLevel)
{
    for (int j = 0; j < 65536; ++j)
        ASSERT_LE(std::fabs(MP_sqrtTable[j] - std::sqrt(j / 65535.0f)),
                  std::nextafter(std::sqrt(j / 65535.0f), 2.0f) - std::sqrt(j / 65535.0f))
            << j;
}

}  // namespace
