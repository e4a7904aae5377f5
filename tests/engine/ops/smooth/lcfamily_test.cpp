// Veiling glare, local contour and colour contrast by kernel name, on fixtures whose local means are known.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/curves.h"
#include "engine/ops/denoise/driver_checks.h"
#include "engine/ops/frame/frame_test_util.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

std::unique_ptr<MP_Params> record(float radius, float strength, int footprint)
{
    driverchecks::fillLookupTables();
    auto p = optest::newParams();
    p->p[0][0] = radius;
    p->p[1][0] = strength;
    optest::setCurve(*p, 2, frametest::flatKnots(1.0f));
    optest::setLayer(*p, 3, 0.0f, 100.0f);
    driverchecks::setFootprintHeader(*p, footprint);
    return p;
}

// Neighbours of the same luminance as the centre but another colour: the range weights are all alike, so
// the red channel's local mean is close to the neighbours' 0.75 while the centre's red is 0.5. At strength
// 1 (T[d] = d^0.5) that channel, a quarter below its mean, falls by about half the range to 0; green,
// above its mean, rises to the clamp.
TEST(VeilingGlare, ChannelAQuarterBelowItsMeanFallsByHalfTheRange)
{
    Image in(21, 21);
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 21; ++x) {
            uint16_t* p = in.at(x, y);
            p[0] = 49151, p[1] = 40960, p[2] = 40960;  // 0.75, 0.625, 0.625
        }
    uint16_t* c = in.at(10, 10);
    c[0] = 32767, c[1] = 49151, c[2] = 49151;  // 0.5, 0.75, 0.75: the same luminance
    const Image out = optest::applied("MP_calcPixelVeilingGlare", in, *record(0.02f, 1.0f, 10));
    EXPECT_LT(out.at(10, 10)[0], 700);
    EXPECT_EQ(out.at(10, 10)[1], 65535);
    // A pixel equal to its local mean in every channel keeps its value.
    const Image flat = frametest::flat(15, 11, 30000);
    EXPECT_LE(optest::largestDifference(optest::applied("MP_calcPixelVeilingGlare", flat, *record(0.02f, 1.0f, 10)), flat), 1);
}

TEST(LocalContour, MiddleStrengthKeepsThePixels)
{
    const Image in = driverchecks::picture(27, 19, 3);
    const Image out = optest::applied("MP_calcPixelLocalContour", in, *record(0.02f, 0.5f, 10));
    for (size_t i = 0; i < in.pixels.size(); ++i)
        ASSERT_EQ(out.pixels[i], optest::roundTrip(in.pixels[i])) << i;
}

// Two pixels side by side at radius 1: the bright one's mean is (100 Lb + R(La - Lb) W Lb') / (...),
// computed here in double from the range weight 1 / (|d| / 65535 + 0.01) and W(1, 0) = e^-0.5. At the
// default strength (s = 0.75) each channel c of the dark grey pixel gains 20 s delta c^2.
TEST(LocalContour, ChannelGainsTwentyTimesStrengthTimesDistanceTimesItsSquare)
{
    Image in(2, 1);
    for (int k = 0; k < 3; ++k)
        in.at(0, 0)[k] = 32767, in.at(1, 0)[k] = 45000;
    const Image out = optest::applied("MP_calcPixelLocalContour", in, *record(0.002f, 0.75f, 1));
    const double la = (32767 * 16382) >> 14, lb = (45000 * 16382) >> 14;
    const double wb = 1.0 / (std::fabs(lb - la) / 65535.0 + 0.01) * std::exp(-0.5);
    const double mean = (la * 100.0 + lb * wb) / (100.0 + wb);
    const double delta = std::fabs(la - mean) / 65535.0;
    const double c = 32767 / 65535.0;
    EXPECT_NEAR(out.at(0, 0)[0], (c + 20 * 0.75 * delta * c * c) * 65535.0, 2.0);
    EXPECT_GT(out.at(0, 0)[0], 32767);
    // Flat areas (delta = 0) stay.
    const Image flat = frametest::flat(9, 9, 20000);
    EXPECT_LE(optest::largestDifference(optest::applied("MP_calcPixelLocalContour", flat, *record(0.02f, 1.0f, 10)), flat), 1);
}

// Slider 0.25 (s = 0): every channel is scaled by lambda / (lambda + 0.001), lambda the pixel's 14-bit
// luminance over 65535.
TEST(ColorContrast, QuarterStrengthScalesChannelsByLuminanceOverLuminancePlusAThousandth)
{
    const Image in = optest::randomImage(23, 17, 5);
    const Image out = optest::applied("MP_calcPixelColorContrast", in, *record(0.02f, 0.25f, 10));
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 23; ++x) {
            const uint16_t* p = in.at(x, y);
            const double lambda = ((p[0] * 5460 + p[1] * 5462 + p[2] * 5460) >> 14) / 65535.0;
            for (int k = 0; k < 3; ++k)
                ASSERT_NEAR(out.at(x, y)[k], p[k] * lambda / (lambda + 0.001), 1.5) << x << "," << y;
        }
}

// At s = 6 (slider 1) the amplification of a deviation of 0.1 is 6 * 0.1^1.4 = 0.24: a channel 0.1 above
// its mean gains that in its level.
TEST(ColorContrast, AmplificationAtFullStrength)
{
    const Image in = frametest::flat(9, 9, 20000);
    auto p = record(0.02f, 1.0f, 10);
    optest::applied("MP_calcPixelColorContrast", in, *p);
    EXPECT_NEAR(MP_curveTable[6553], 6.0 * std::pow(6553 / 65535.0, 1.0 + 4.0 * 6553 / 65535.0), 1e-4);
    EXPECT_NEAR(MP_curveTable[6553], 0.24, 0.005);
}

// The vector row sums against the plain ones, bit for bit, for the three operators: every width up to 67,
// radii of 5 and 14 pixels (the second on a lattice of 2), two strengths, with and without panorama mode.
TEST(LocalContrastFamily, VectorRowsEqualThePlainRows)
{
    struct Case {
        const char* kernel;
        float radius, strength;
    };
    const Case cases[] = {{"MP_calcPixelVeilingGlare", 0.01f, 0.7f},
                          {"MP_calcPixelLocalContour", 0.03f, 0.9f},
                          {"MP_calcPixelColorContrast", 0.01f, 0.3f},
                          {"MP_calcPixelLocalContour", 0.01f, 0.2f}};
    for (const Case& c : cases)
        for (int w = 1; w <= 67; ++w) {
            const Image in = optest::randomImage(w, 9, 500 + w);
            for (int panorama : {0, 1}) {
                SCOPED_TRACE(testing::Message() << c.kernel << " radius " << c.radius << " strength " << c.strength
                                                << " width " << w << " panorama " << panorama);
                optest::ScopedPanorama scoped(panorama);
                auto p = record(c.radius, c.strength, static_cast<int>(c.radius * 500.0f));
                const Image vector = optest::applied(c.kernel, in, *p);
                optest::ScopedVectorCap plain;
                ASSERT_EQ(vector, optest::applied(c.kernel, in, *p));
            }
        }
}

}  // namespace
