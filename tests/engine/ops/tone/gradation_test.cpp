#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/runtables.h"
#include "engine/core/vectorclones.h"
#include "engine/ops/tone/drivers.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

std::unique_ptr<MP_Params> curveRecord(const std::array<float, 12>& knots)
{
    auto p = optest::newParams();
    p->lumr = 0.25f;  // weights that are exact in float, so a grey pixel's index is its value
    p->lumg = 0.5f;
    p->lumb = 0.25f;
    optest::setCurve(*p, 0, knots);
    optest::setLayer(*p, 1, 0.0f, 100.0f);
    return p;
}

Image greyRow(std::initializer_list<uint16_t> values)
{
    Image img(static_cast<int>(values.size()), 1);
    int x = 0;
    for (uint16_t v : values) {
        uint16_t* p = img.at(x++, 0);
        p[0] = p[1] = p[2] = v;
    }
    return img;
}

// Knots on the diagonal are not the identity when the driver is called directly: the spline runs through
// (-0.01, 0) and (1.01, 1), so the gain is about 10.3 at luminance 0.001, 1.88 at 0.01, 1.04 at 0.1, 1 in
// the midtones and 0.9906 at 1.
TEST(GradationCurve, DiagonalKnotsGiveTheGainOfTheOpenEnds)
{
    auto params = curveRecord(optest::kDiagonalKnots);
    struct Case {
        uint16_t value;
        double gain, tolerance;
    } cases[] = {
        {66, 10.3, 0.2}, {655, 1.88, 0.02}, {6554, 1.04, 0.01}, {32768, 1.0, 0.001}, {65535, 0.9906, 0.001},
    };
    Image in(5, 1);
    for (int i = 0; i < 5; ++i)
        in.at(i, 0)[0] = in.at(i, 0)[1] = in.at(i, 0)[2] = cases[i].value;
    const Image out = optest::applied("MP_calcPixelGradationLagrange", in, *params);
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(out.at(i, 0)[1] / double(cases[i].value), cases[i].gain, cases[i].tolerance) << cases[i].value;
}

// Knots on the line through the spline's fixed ends (-0.01, -0.01) and (1.01, 1.01) make the curve the
// identity: every gain is 1 up to the float rounding of the spline (about 1e-5), which the division by a
// dark pixel's luminance magnifies.
TEST(GradationCurve, NeutralKnotsGiveTheImageBackWithinTheFloatRoundTrip)
{
    auto params = curveRecord({0.0f, -0.01f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1.0f, 1.01f});
    const Image in = optest::randomImage(71, 13, 6);
    for (const char* kernel : {"MP_calcPixelGradationLagrange", "MP_calcPixelGradationHSLLagrange",
                               "MP_calcPixelGradationHSVLagrange"}) {
        SCOPED_TRACE(kernel);
        const Image out = optest::applied(kernel, in, *params);
        for (size_t i = 0; i < in.pixels.size(); ++i)
            ASSERT_NEAR(out.pixels[i], optest::roundTrip(in.pixels[i]), 1.0 + in.pixels[i] * 0.0005) << in.pixels[i];
    }
}

TEST(GradationCurve, BlackStaysBlackAndTheGainKeepsChannelRatios)
{
    // A curve that doubles the midtones: y = min(1, 2x) at the knots.
    auto params = curveRecord({0.0f, 0.0f, 0.2f, 0.4f, 0.4f, 0.8f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f});
    params->lumr = 0.3f;
    params->lumg = 0.6f;
    params->lumb = 0.1f;
    const Image in = optest::rowImage({{0, 0, 0}, {3, 0, 0}, {8000, 4000, 2000}, {60000, 20000, 10000}});
    const Image out = optest::applied("MP_calcPixelGradationLagrange", in, *params);
    EXPECT_EQ(out.at(0, 0)[0], 0);
    EXPECT_EQ(out.at(1, 0)[0], 0);  // weighted sum below 1: index 0, gain 0
    const uint16_t* p = out.at(2, 0);
    EXPECT_GT(p[0], 8000);
    EXPECT_NEAR(p[0] / double(p[1]), 2.0, 0.001);
    EXPECT_NEAR(p[1] / double(p[2]), 2.0, 0.001);
    const uint16_t* q = out.at(3, 0);
    EXPECT_EQ(q[0], 65535);  // clipped alone
    EXPECT_NEAR(q[1] / double(q[2]), 2.0, 0.001);
}

TEST(GradationCurve, LogarithmicVariantActsWithSquaredKnotsAndKeepsThemInTheRecord)
{
    const std::array<float, 12> knots = {0.0f, 0.1f, 0.3f, 0.5f, 0.5f, 0.7f, 0.7f, 0.85f, 0.9f, 0.95f, 1.0f, 1.0f};
    std::array<float, 12> squared;
    for (int i = 0; i < 12; ++i)
        squared[i] = knots[i] * knots[i];
    const Image in = optest::randomImage(33, 17, 8);
    auto logRecord = curveRecord(knots);
    Image logOut(in.width, in.height);
    Image source = in;
    ASSERT_EQ(optest::run("MP_calcPixelLogGradationLagrange", source, logOut, *logRecord), MP_SUCCESS);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(logRecord->p[0][i], squared[i]) << i;
    auto plainRecord = curveRecord(squared);
    EXPECT_EQ(logOut, optest::applied("MP_calcPixelGradationLagrange", in, *plainRecord));
}

TEST(GradationCurve, ColourModelVariantsMapAGreyPixelThroughTheCurve)
{
    auto params = curveRecord({0.0f, 0.1f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.75f, 0.8f, 0.9f, 1.0f, 1.0f});
    const Image in = greyRow({3000, 12000, 30000, 50000});
    const Image gain = optest::applied("MP_calcPixelGradationLagrange", in, *params);
    for (const char* kernel : {"MP_calcPixelGradationHSLLagrange", "MP_calcPixelGradationHSVLagrange"}) {
        SCOPED_TRACE(kernel);
        const Image out = optest::applied(kernel, in, *params);
        for (size_t i = 0; i < in.pixels.size(); ++i) {
            EXPECT_GT(out.pixels[i], in.pixels[i]);
            EXPECT_NEAR(out.pixels[i], gain.pixels[i], 2) << in.pixels[i];
        }
    }
}

// The gain runs in chunks of plain loops around the table lookup, or eight pixels a step in the
// hand-vectorised rows with the rest in the plain ones: on both paths, every width 1 to 67 at every offset
// of the rows within a 32-byte block, source and destination apart and in place, against the gain of each
// pixel looked up one by one in the table the run left behind.
TEST(GradationCurve, GainMatchesThePixelByPixelLookupAtEveryWidthAndAlignment)
{
    auto params = curveRecord({0.0f, 0.0f, 0.2f, 0.3f, 0.4f, 0.55f, 0.6f, 0.75f, 0.8f, 0.9f, 1.0f, 1.0f});
    params->lumr = 0.299f;
    params->lumg = 0.587f;
    params->lumb = 0.114f;
    const int h = 2;
    struct PlainRows {
        explicit PlainRows(bool on) { MP_VectorSetLevelCap(on ? MP_VECTOR_PLAIN : MP_VECTOR_AVX512); }
        ~PlainRows() { MP_VectorSetLevelCap(MP_VECTOR_AVX512); }
    };
    for (bool plain : {false, true}) {
        for (int w = 1; w <= 67; ++w)
            for (int offset = 0; offset < 16; ++offset) {
                SCOPED_TRACE(testing::Message() << (plain ? "plain" : "vector") << " rows, width " << w << " offset "
                                                << offset);
                PlainRows rows(plain);
                const Image in = optest::randomImage(w, h, 500 + w * 16 + offset);
                const size_t n = in.pixels.size();
                const bool inPlace = offset % 2 == 1;
                std::vector<uint16_t> source(n + 32), destination(n + 32);
                std::copy(in.pixels.begin(), in.pixels.end(), source.begin() + offset);
                uint16_t* to = inPlace ? source.data() + offset : destination.data() + 15 - offset;
                auto record = std::make_unique<MP_Params>(*params);
                ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelGradationLagrange", w, h, source.data() + offset, to, 6, 6,
                                           record.get(), -1, 0.0f, 1.0f),
                          MP_SUCCESS);
                const float* gain = MP_curveTable;
                for (size_t i = 0; i < n; i += 3) {
                    const float r = in.pixels[i], g = in.pixels[i + 1], b = in.pixels[i + 2];
                    const float l =
                        std::clamp(params->lumr * r + params->lumg * g + params->lumb * b, 0.0f, 16777215.0f);
                    const float k = gain[static_cast<int>(l) & 0xFFFF];
                    for (int c = 0; c < 3; ++c)
                        ASSERT_EQ(to[i + c],
                                  static_cast<uint16_t>(std::clamp(k * in.pixels[i + c], 0.0f, 65535.0f)))
                            << "sample " << i + c;
                }
            }
    }
}

}  // namespace

namespace {

// With the artefact filter's colour ratios (bit 0x100) each pixel's luminance is weighted by its own
// chromaticity: a pure red pixel is steered by (nearly all of) its red channel, like a grey pixel of that
// value (its red weight is 32767 * 0.306 / 0.308).
TEST(GradationCurve, ArtefactFilterWeightsSteerByThePixelsOwnColour)
{
    const std::array<float, 12> knots = {0.0f, 0.0f, 0.2f, 0.35f, 0.4f, 0.6f, 0.6f, 0.75f, 0.8f, 0.9f, 1.0f, 1.0f};
    auto params = curveRecord(knots);
    const Image in = optest::rowImage({{20000, 0, 0}, {20000, 20000, 20000}});
    const Image plain = optest::applied("MP_calcPixelGradationLagrange", in, *params);
    for (const char* kernel : {"MP_calcPixelGradationLagrange", "MP_calcPixelLogGradationLagrange"}) {
        SCOPED_TRACE(kernel);
        optest::ScopedArtifactFilter filter(0x100);
        auto record = curveRecord(knots);
        if (std::string(kernel) == "MP_calcPixelLogGradationLagrange")
            for (int i = 0; i < 12; ++i)
                record->p[0][i] = std::sqrt(record->p[0][i]);  // squared back by the driver
        const Image weighted = optest::applied(kernel, in, *record);
        EXPECT_NEAR(weighted.at(0, 0)[0], plain.at(1, 0)[0], 0.01 * plain.at(1, 0)[0]);
        EXPECT_GT(std::abs(weighted.at(0, 0)[0] - plain.at(0, 0)[0]), 1000);
        EXPECT_NEAR(weighted.at(1, 0)[1], plain.at(1, 0)[1], 2);  // grey: the same weights either way
    }
}

}  // namespace
