// Halftone dots: the raster, the dot radius from the cell mean, the dot weights and their overlaps.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ops/op_test_util.h"

namespace {

constexpr const char* kHalftone = "MP_calcPixelHalftone";

std::unique_ptr<MP_Params> halftone(float size, float intensity, float sharpness)
{
    auto p = optest::newParams();
    p->p[0][0] = size;
    p->p[1][0] = intensity;
    p->p[2][0] = sharpness;
    optest::setLayer(*p, 3, 0.0f, 100.0f);
    p->previewscalingfactor = 1.0f;
    return p;
}

optest::Image grey(int w, int h, uint16_t v)
{
    optest::Image img(w, h);
    for (uint16_t& s : img.pixels)
        s = v;
    return img;
}

// A white picture gives radius 0 and "Intensität" 0 the weight 16384 everywhere: both leave the picture;
// so does a radius not above the preview scale (grey 60000 at cell 2: 0.24 pixels).
TEST(Halftone, NoDotOrNoDarkeningLeavesThePicture)
{
    struct Case {
        uint16_t grey;
        float size, intensity;
    } cases[] = {{65535, 0.49f, 1.0f}, {20000, 0.49f, 0.0f}, {60000, 0.0f, 1.0f}};
    for (const Case& c : cases) {
        const optest::Image in = grey(120, 90, c.grey);
        EXPECT_EQ(optest::applied(kHalftone, in, *halftone(c.size, c.intensity, 0.5f)), in) << c.grey;
        optest::Image work = in;
        auto p = halftone(c.size, c.intensity, 0.5f);
        ASSERT_EQ(optest::run(kHalftone, work, work, *p), MP_SUCCESS);
        EXPECT_EQ(work, in) << c.grey << " in place";
    }
}

// "Intensität" 1 blackens each drawn centre. "Größe" 0 puts centres 4 pixels apart in rows 4 apart, every
// other row shifted by 2; the default 0.49 puts them 50 apart, rows shifted by 25.
TEST(Halftone, CentresSitOnTheStaggeredRasterAndTurnBlack)
{
    struct Case {
        float size;
        int h;
    } cases[] = {{0.0f, 2}, {0.49f, 25}};
    for (const Case& c : cases) {
        const optest::Image out = optest::applied(kHalftone, grey(8 * c.h + 1, 4 * c.h + 1, 30000),
                                                  *halftone(c.size, 1.0f, 0.0f));
        const int centres[][2] = {{0, 0}, {2 * c.h, 0}, {4 * c.h, 0}, {c.h, 2 * c.h}, {3 * c.h, 2 * c.h},
                                  {0, 4 * c.h}};
        for (const auto& xy : centres)
            EXPECT_EQ(out.at(xy[0], xy[1])[1], 0) << c.size << " at " << xy[0] << "," << xy[1];
        const int between[][2] = {{c.h, 0}, {0, 2 * c.h}, {2 * c.h, 2 * c.h}};
        for (const auto& xy : between)
            EXPECT_GT(out.at(xy[0], xy[1])[1], 0) << c.size << " at " << xy[0] << "," << xy[1];
    }
}

// Grey 8000 at cell 2: radius 2.4828 (squared 6), weight at distance^2 4 of 13507 / 16384, so pixel (2, 0)
// between the centres (0, 0) and (4, 0) becomes 6595 from either dot. Out of place and with a blend the
// later dot's weight replaces the earlier one; in place the second dot darkens what the first left (and
// its cell mean, read after the first dot, is darker too).
TEST(Halftone, OverlappedPixelKeepsTheLaterWeightUnlessDrawnInPlace)
{
    const optest::Image in = grey(12, 12, 8000);
    auto p = halftone(0.0f, 0.5f, 0.0f);
    EXPECT_EQ(optest::applied(kHalftone, in, *p).at(2, 0)[0], 6595);
    optest::setLayer(*p, 3, 0.0f, 99.9999f);  // the blend pass
    EXPECT_NEAR(optest::applied(kHalftone, in, *p).at(2, 0)[0], 6595, 1);
    optest::Image work = in;
    auto q = halftone(0.0f, 0.5f, 0.0f);
    ASSERT_EQ(optest::run(kHalftone, work, work, *q), MP_SUCCESS);
    EXPECT_LT(work.at(2, 0)[0], 6595 * 13507 / 16384 + 1);
}

// The corner cell of centre (0, 0) reaches 2 pixels beyond the top and left edges; its mean is taken over
// the 9 pixels inside only: eight of 8000 and one of 65535 give 14392, radius 2.2069, and pixel (1, 1) at
// distance^2 2 keeps 11555 / 16384 of 8000.
TEST(Halftone, PartialBorderCellAveragesOnlyItsInsidePixels)
{
    optest::Image in = grey(12, 12, 65535);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            for (int c = 0; c < 3; ++c)
                in.at(x, y)[c] = x == 2 && y == 2 ? 65535 : 8000;
    const optest::Image out = optest::applied(kHalftone, in, *halftone(0.0f, 0.5f, 0.0f));
    EXPECT_EQ(out.at(1, 1)[0], 5642);
    EXPECT_EQ(out.at(1, 1)[2], 5642);
}

}  // namespace
