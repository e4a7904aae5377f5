#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/boxblur.h"
#include "engine/core/settings/interface.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/valuebands.h"
#include "engine/ops/frame/frame_test_util.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

struct CountState : MP_BandState {
    std::atomic<int>* hits = nullptr;
};

void countBand(TaskFuncParams t)
{
    const CountState& s = MP_FrameState<CountState>(t);
    for (int i = t.first_row; i < t.end_row; ++i)
        s.hits[i].fetch_add(1);
}

using frametest::ProgressRecorder;

TEST(OperatorFrame, ProgressPassesProcessEveryRowOnce)
{
    for (int threads : {1, 3, 8, 40}) {
        optest::ScopedThreads scoped(threads);
        for (int height : {0, 1, 5, 63, 64, 1000, 4097, 9001}) {
            SCOPED_TRACE(testing::Message() << threads << " threads, height " << height);
            auto hits = std::make_unique<std::atomic<int>[]>(height + 1);
            CountState s;
            s.hits = hits.get();
            ASSERT_EQ(MP_FrameRunPasses(countBand, MP_FrameTask(s), height, 0), MP_SUCCESS);
            for (int y = 0; y < height; ++y)
                ASSERT_EQ(hits[y].load(), 1) << y;
        }
    }
}

TEST(OperatorFrame, ProgressPassesReportAfterEveryEighthPass)
{
    optest::ScopedThreads scoped(2);
    ProgressRecorder recorder;
    auto& reports = ProgressRecorder::reports();
    MP_SetProgressTarget(4, 0.5f, 0.25f);
    const int height = 17 * 2 * 64;  // 17 passes of 128 rows
    auto hits = std::make_unique<std::atomic<int>[]>(height);
    CountState s;
    s.hits = hits.get();
    ASSERT_EQ(MP_FrameRunPasses(countBand, MP_FrameTask(s), height, 8), MP_SUCCESS);
    std::vector<std::pair<int, float>> expected = {
        {4, 0.5f + 0.25f * (1.0f / 17.0f)}, {4, 0.5f + 0.25f * (9.0f / 17.0f)}, {4, 0.5f + 0.25f * (17.0f / 17.0f)}};
    ASSERT_EQ(reports.size(), expected.size());
    for (size_t i = 0; i < reports.size(); ++i) {
        EXPECT_EQ(reports[i].first, 4);
        EXPECT_NEAR(reports[i].second, expected[i].second, 1e-5f);
    }
}

// S = trunc(height / (threads * 64)) steps, at least one: an image lower than 64 rows per worker is one step.
TEST(OperatorFrame, ImagesLowerThan64RowsPerWorkerAreOneStep)
{
    struct Case {
        int threads, height, steps;
    } cases[] = {{2, 5, 1}, {2, 127, 1}, {2, 128, 1}, {2, 256, 2}, {8, 511, 1}, {8, 1024, 2}, {1, 300, 4}};
    ProgressRecorder recorder;
    auto& reports = ProgressRecorder::reports();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.threads << " threads, height " << c.height);
        optest::ScopedThreads scoped(c.threads);
        reports.clear();
        auto hits = std::make_unique<std::atomic<int>[]>(c.height);
        CountState s;
        s.hits = hits.get();
        EXPECT_EQ(MP_FrameRunPasses(countBand, MP_FrameTask(s), c.height, 1), MP_SUCCESS);
        EXPECT_EQ(static_cast<int>(reports.size()), c.steps);
        EXPECT_FLOAT_EQ(reports.back().second, 1.0f);
    }
}

// The last band of a step (started after all others) sets the engine's cancel flag: the step it runs in
// finishes, no later step starts.
void cancellingBand(TaskFuncParams t)
{
    countBand(t);
    if (t.band_index == t.band_count - 1)
        MP_UI_SetCancelCalculation(1);
}

TEST(OperatorFrame, CancelStopsThePassesAndIsReported)
{
    optest::ScopedThreads scoped(2);
    const int height = 4 * 2 * 64;  // four steps of 128 rows
    for (bool before : {true, false}) {
        SCOPED_TRACE(before ? "flag set before the run" : "flag set by the first step");
        auto hits = std::make_unique<std::atomic<int>[]>(height);
        CountState s;
        s.hits = hits.get();
        if (before)
            MP_UI_SetCancelCalculation(1);
        const int result = MP_FrameRunPasses(before ? countBand : cancellingBand, MP_FrameTask(s), height, 0);
        MP_UI_SetCancelCalculation(0);
        EXPECT_EQ(result, MP_CANCELLED);
        int done = 0;
        for (int y = 0; y < height; ++y)
            done += hits[y].load();
        EXPECT_EQ(done, before ? 0 : 128);
    }
}

// ---- A small operator on the frame

// Its result is a finished RGB48 image made by the engine core (a box blur): the plain worker copies its
// rows, the full worker hands them to MP_FrameBlendRows, with the masking curve of block 0 over the
// luminance plane when the record asks for one (block 0 element 12 set). Layer 1, shapes 2.
struct BlurState : MP_BandState {
    const unsigned short* blurred = nullptr;
};

void blurCopyBand(TaskFuncParams t)
{
    const BlurState& s = MP_FrameState<BlurState>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y)
        for (size_t i = 0; i < rowLength; ++i)
            s.destination[rowLength * y + i] = s.blurred[rowLength * y + i];
}

void blurBlendBand(TaskFuncParams t)
{
    const BlurState& s = MP_FrameState<BlurState>(t);
    const size_t width = static_cast<size_t>(s.width);
    MP_FrameBlendRows(s, t, [&s, width](const unsigned short*, const float*, float* r, int x, int y) {
        const unsigned short* b = s.blurred + (width * y + x) * 3;
        r[0] = b[0] * MP_INV65535;
        r[1] = b[1] * MP_INV65535;
        r[2] = b[2] * MP_INV65535;
    });
}

void curveBlock0Band(TaskFuncParams t) { MP_FrameCurveSlice(t.first_row, t.end_row, MP_curveTable2, t.params, 0); }

int blurOperator(const Image& in, Image& out, MP_Params& params, std::vector<uint16_t>& blurred)
{
    BlurState s;
    EXPECT_EQ(MP_FramePrepareBlend(s, in.width, in.height, &params, 1, 2), MP_SUCCESS);
    MP_FrameSetImages(s, in.width, in.height, in.pixels.data(), out.data(), &params);
    blurred.assign(in.pixels.size(), 0);
    MP_MT_BoxBlurRGB48(3, 1, in.width, in.height, in.pixels.data(), blurred.data(), 6, 6);
    s.blurred = blurred.data();
    std::vector<uint16_t> plane(static_cast<size_t>(in.width) * in.height);
    if (params.p[0][12] != 0.0f) {
        s.luminancePlane = plane.data();
        MP_FrameRunRows(MP_calcLuminanceBand, MP_FrameTask(s), in.height, MP_FrameBandCount());
        MP_FrameRunValueBands(curveBlock0Band, MP_FrameTask(s), MP_FrameValueSlicesCapped());
        s.maskingCurve = MP_curveTable2;
    }
    return MP_FrameRunPasses(s.blend || s.maskingCurve ? blurBlendBand : blurCopyBand, MP_FrameTask(s), in.height, 1);
}

// Every 16-bit value once in the red channel, its mirror in green, a scramble in blue.
Image everyValue()
{
    Image img(256, 256);
    for (int i = 0; i < 65536; ++i) {
        uint16_t* p = img.pixels.data() + 3 * static_cast<size_t>(i);
        p[0] = static_cast<uint16_t>(i);
        p[1] = static_cast<uint16_t>(65535 - i);
        p[2] = static_cast<uint16_t>(i * 7919);
    }
    return img;
}

TEST(OperatorFrame, PlainPathWritesTheEngineBufferBitExact)
{
    const Image in = everyValue();
    auto params = optest::newParams();
    optest::setLayer(*params, 1, 0.0f, 100.0f);
    Image out(in.width, in.height);
    std::vector<uint16_t> blurred;
    ASSERT_EQ(blurOperator(in, out, *params, blurred), MP_SUCCESS);
    EXPECT_EQ(out.pixels, blurred);
    EXPECT_NE(out, in);
}

// Opacity 0 writes the source through the float path: of the 65536 values exactly 512 come back one lower.
TEST(OperatorFrame, OpacityZeroWritesTheSourceThroughTheFloatPath)
{
    const Image in = everyValue();
    auto params = optest::newParams();
    optest::setLayer(*params, 1, 0.0f, 0.0f);
    Image out(in.width, in.height);
    std::vector<uint16_t> blurred;
    ASSERT_EQ(blurOperator(in, out, *params, blurred), MP_SUCCESS);
    int lower = 0;
    for (int i = 0; i < 65536; ++i) {
        const uint16_t got = out.pixels[3 * static_cast<size_t>(i)];
        ASSERT_TRUE(got == i || got + 1 == i) << i;
        lower += got != i;
    }
    EXPECT_EQ(lower, 512);
    for (size_t i = 0; i < in.pixels.size(); ++i)
        ASSERT_EQ(out.pixels[i], optest::roundTrip(in.pixels[i]));
}

// Outside the one shape the opacity is 0 and the pixel keeps its source (through the float path).
TEST(OperatorFrame, PixelOfShapeOpacityZeroKeepsTheSource)
{
    const Image in = optest::randomImage(40, 30, 13);
    auto params = optest::newParams();
    optest::setLayer(*params, 1, 0.0f, 100.0f);
    const float disc[8] = {1, 0.2f, 0.2f, 0, 0.5f, 1, 0.5f, 0.5f};
    std::copy(disc, disc + 8, params->p[2]);
    Image out(in.width, in.height);
    std::vector<uint16_t> blurred;
    ASSERT_EQ(blurOperator(in, out, *params, blurred), MP_SUCCESS);
    int outside = 0, changed = 0;
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x) {
            const bool off = MP_calcGeometryMethodOpacity(x, y, in.width, in.height, 2, params.get()) <= 0.0f;
            outside += off;
            for (int c = 0; c < 3; ++c) {
                const bool kept = out.at(x, y)[c] == optest::roundTrip(in.at(x, y)[c]);
                ASSERT_TRUE(kept || !off) << x << "," << y;
                changed += !kept;
            }
        }
    EXPECT_GT(outside, 100);
    EXPECT_GT(changed, 100);
}

// The blending rows run in steps of pixels with the layer step over a whole step at once: every width 1 to
// 67 and two widths across several steps, with a soft shape (pixels of opacity 0, between 0 and 1, and 1)
// and without shapes, against the ending done pixel by pixel, for "Normal", hard light, multiply and a mode
// of the whole pixel.
TEST(OperatorFrame, BlendRowsMatchTheEndingPixelByPixelAtEveryWidth)
{
    std::vector<int> widths;
    for (int w = 1; w <= 67; ++w)
        widths.push_back(w);
    widths.push_back(130);
    widths.push_back(200);
    int partial = 0;
    for (bool shaped : {true, false})
    for (float mode : {0.0f, 13.0f, 3.0f, 52.0f})
        for (int w : widths) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " width " << w << " shaped " << shaped);
            const Image in = optest::randomImage(w, 5, 40 + w);
            auto params = optest::newParams();
            optest::setLayer(*params, 1, mode, 70.0f);
            const float softDisc[8] = {1, 0.3f, 0.4f, 0.6f, 0.5f, 1, 0.5f, 0.5f};  // softness 0.6
            if (shaped)
                std::copy(softDisc, softDisc + 8, params->p[2]);
            Image out(in.width, in.height);
            std::vector<uint16_t> blurred;
            ASSERT_EQ(blurOperator(in, out, *params, blurred), MP_SUCCESS);
            for (int y = 0; y < in.height; ++y)
                for (int x = 0; x < in.width; ++x) {
                    const uint16_t* src = in.at(x, y);
                    const uint16_t* b = blurred.data() + (static_cast<size_t>(y) * w + x) * 3;
                    const float sc[3] = {src[0] * MP_INV65535, src[1] * MP_INV65535, src[2] * MP_INV65535};
                    float r[3] = {b[0] * MP_INV65535, b[1] * MP_INV65535, b[2] * MP_INV65535};
                    const float g = shaped ? MP_calcGeometryMethodOpacity(x, y, w, in.height, 2, params.get()) : 1.0f;
                    partial += g > 0.0f && g < 1.0f;
                    if (g <= 0.0f) {
                        std::copy(sc, sc + 3, r);
                    } else {
                        MP_calcLayerMethodOpacity(sc, r, static_cast<int>(mode), 70.0f * 0.01f);
                        if (g < 1.0f)
                            MP_calcGeometryMethodBlend(sc, r, g);
                    }
                    for (int c = 0; c < 3; ++c)
                        ASSERT_EQ(out.at(x, y)[c], MP_FrameTo16(r[c])) << x << "," << y;
                }
        }
    EXPECT_GT(partial, 1000);  // the shape's soft edge is met
}

// A masking curve of 0 everywhere makes the upper layer the source before the blend: the source comes back
// for no blend, lighten, darken and average, but multiply squares it.
TEST(OperatorFrame, ZeroMaskingCurveReturnsTheSourceForModesThatKeepEqualLayers)
{
    const Image in = optest::randomImage(33, 21, 14);
    Image source = in;
    for (uint16_t& v : source.pixels)
        v = static_cast<uint16_t>(1000 + v % 60000);  // no 0 or 65535, which multiply would keep
    for (float mode : {0.0f, 1.0f, 2.0f, 3.0f, 4.0f}) {
        SCOPED_TRACE(mode);
        auto params = optest::newParams();
        optest::setCurve(*params, 0, frametest::flatKnots(0.0f));
        params->p[0][12] = 1.0f;  // masking on
        optest::setLayer(*params, 1, mode, 100.0f);
        Image out(in.width, in.height);
        std::vector<uint16_t> blurred;
        ASSERT_EQ(blurOperator(source, out, *params, blurred), MP_SUCCESS);
        Image expected = source;
        for (uint16_t& v : expected.pixels)
            v = optest::roundTrip(v);
        EXPECT_EQ(out == expected, mode != 3.0f);
    }
}

TEST(OperatorFrame, ValueBandsFillEveryIndexOnceInSlices)
{
    struct Case {
        int threads, capped, all;
    } cases[] = {{1, 1, 1}, {3, 3, 3}, {40, 16, 40}};
    for (const Case& c : cases) {
        optest::ScopedThreads scoped(c.threads);
        EXPECT_EQ(MP_FrameValueSlicesCapped(), c.capped);
        EXPECT_EQ(MP_FrameValueSlices(), c.all);
        auto hits = std::make_unique<std::atomic<int>[]>(MP_TABLE_SIZE);
        CountState s;
        s.hits = hits.get();
        MP_FrameRunValueBands(countBand, MP_FrameTask(s), MP_FrameValueSlicesCapped());
        for (int i = 0; i < MP_TABLE_SIZE; ++i)
            ASSERT_EQ(hits[i].load(), 1) << i;
    }
}

TEST(OperatorFrame, SmallImagesGetFewerBands)
{
    optest::ScopedThreads scoped(16);
    EXPECT_EQ(MP_FrameBandCountBySize(300, 400), 2);   // 120,000 pixels
    EXPECT_EQ(MP_FrameBandCountBySize(400, 400), 4);   // 160,000
    EXPECT_EQ(MP_FrameBandCountBySize(600, 600), 8);   // 360,000
    EXPECT_EQ(MP_FrameBandCountBySize(1000, 1000), 16);
    optest::ScopedThreads two(2);
    EXPECT_EQ(MP_FrameBandCountBySize(300, 400), 2);
    EXPECT_EQ(MP_FrameBandCountBySize(600, 600), 2);
}

TEST(OperatorFrame, BlendIsNeededForAModeAnOpacityBelowOneOrShapes)
{
    struct Case {
        float mode, opacity;
        float shapeDirection;  // of shape 0 of the geometry block; 0 none
        bool blend;
    } cases[] = {
        {0.0f, 100.0f, 0.0f, false}, {0.9f, 100.0f, 0.0f, false}, {1.0f, 100.0f, 0.0f, true},
        {0.0f, 99.0f, 0.0f, true},   {0.0f, 0.0f, 0.0f, true},    {-3.0f, 100.0f, 0.0f, false},
        {0.0f, 100.0f, 1.0f, true},  {0.0f, 100.0f, 2.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.opacity << " " << c.shapeDirection);
        auto params = optest::newParams();
        optest::setLayer(*params, 1, c.mode, c.opacity);
        params->p[2][0] = c.shapeDirection;
        params->p[2][1] = params->p[2][2] = 0.5f;
        MP_BandState s;
        EXPECT_EQ(MP_FramePrepareBlend(s, 4, 4, params.get(), 1, 2), MP_SUCCESS);
        EXPECT_EQ(s.blend, c.blend);
        EXPECT_EQ(s.geometryControl, 2);
        EXPECT_FLOAT_EQ(s.opacity, c.opacity * 0.01f);
    }
}

TEST(OperatorFrame, KeptBlockGrowsOnlyAndIsReused)
{
    MP_FrameBlock block;
    void* first = block.get(1000);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(block.get(10), first);
    EXPECT_EQ(block.get(1000), first);
    void* bigger = block.get(1 << 20);
    ASSERT_NE(bigger, nullptr);
    EXPECT_EQ(block.get(5000), bigger);
}

// The row conversions of the blending rows against the per-sample ones, for every count 1 to 201 at every
// offset of the arrays 0 to 7, with colours below 0, above 1 and not a number among them.
TEST(OperatorFrame, RowConversionsMatchThePerSampleOnes)
{
    const Image in = optest::randomImage(70, 1, 7);
    std::vector<float> colours(209);
    for (size_t i = 0; i < colours.size(); ++i)
        colours[i] = (static_cast<float>(in.pixels[i % in.pixels.size()]) - 3000.0f) * 1.1f * MP_INV65535;
    colours[5] = std::numeric_limits<float>::quiet_NaN();
    colours[6] = 1.0f;
    for (int count = 1; count <= 201; ++count)
        for (int offset = 0; offset < 8; ++offset) {
            SCOPED_TRACE(testing::Message() << "count " << count << " offset " << offset);
            std::vector<float> unit(count + 16, -1.0f);
            std::vector<uint16_t> samples(count + 16, 7);
            MP_FrameRowToUnit(in.pixels.data() + offset, unit.data() + offset, count);
            MP_FrameRowTo16(colours.data() + offset, samples.data() + offset, count);
            for (int i = 0; i < count + 16; ++i) {
                const bool inside = i >= offset && i < offset + count;
                const float u = inside ? in.pixels[i] * MP_INV65535 : -1.0f;
                ASSERT_EQ(std::bit_cast<uint32_t>(unit[i]), std::bit_cast<uint32_t>(u)) << i;
                ASSERT_EQ(samples[i], inside ? MP_FrameTo16(colours[i]) : 7) << i;
            }
        }
}

// The 16-bit table pass reads and writes several samples at once: every width 1 to 67 and a wide one, rows
// starting anywhere within a 32-byte block, out of place and in place, against the table looked up sample
// by sample.
TEST(OperatorFrame, TablePassMatchesTheLookupPerSampleAtEveryWidthAndAlignment)
{
    std::vector<uint16_t> lut(MP_TABLE_SIZE);
    for (size_t i = 0; i < lut.size(); ++i)
        lut[i] = static_cast<uint16_t>(i * 40503u >> 3);
    std::vector<int> widths;
    for (int w = 1; w <= 67; ++w)
        widths.push_back(w);
    widths.push_back(1001);
    for (int w : widths)
        for (int offset = 0; offset < 16; ++offset)
            for (bool inPlace : {false, true}) {
                SCOPED_TRACE(testing::Message() << "width " << w << " offset " << offset << " in place " << inPlace);
                const Image in = optest::randomImage(w, 3, 90 + w);
                const size_t n = in.pixels.size();
                std::vector<uint16_t> source(n + 32, 1), destination(n + 32, 2);
                std::copy(in.pixels.begin(), in.pixels.end(), source.begin() + offset);
                uint16_t* out = inPlace ? source.data() + offset : destination.data() + offset;
                MP_BandState s;
                MP_FrameSetImages(s, w, 3, source.data() + offset, out, nullptr);
                s.table = lut.data();
                MP_FrameRunRows(MP_FrameLUT16Band, MP_FrameTask(s), 3, 2);
                const std::vector<uint16_t>& written = inPlace ? source : destination;
                for (size_t i = 0; i < written.size(); ++i) {
                    const bool inside = i >= static_cast<size_t>(offset) && i < offset + n;
                    ASSERT_EQ(written[i], inside ? lut[in.pixels[i - offset]] : inPlace ? 1 : 2) << i;
                }
            }
}

TEST(OperatorFrame, SampleConversionClampsAndTruncates)
{
    EXPECT_EQ(MP_FrameTo16(0.0f), 0);
    EXPECT_EQ(MP_FrameTo16(1.0f), 65535);
    EXPECT_EQ(MP_FrameTo16(-0.5f), 0);
    EXPECT_EQ(MP_FrameTo16(7.0f), 65535);
    EXPECT_EQ(MP_FrameTo16(257 * MP_INV65535), 256);
    EXPECT_EQ(MP_FrameTo16(std::numeric_limits<float>::quiet_NaN()), 0);
}

}  // namespace
