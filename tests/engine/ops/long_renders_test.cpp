// Renders that ran for tens of seconds on values a preset can store, on a preset thumbnail: the ornament
// with its largest discs at full-size scaling and the widest non-local-means window. Their shortcuts skip
// only work that cannot change a pixel (discs that cannot raise the stroke plane further, candidates
// measured a window row at a time), so every image equals the plain computation to the last bit, at the
// slider ends and on images narrower than a disc or a window.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ops/denoise_hd/hd_test_util.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

// The plain computation for one scope.
class PlainComputation {
public:
    PlainComputation() { MP_FrameSetShortcutsForTests(false); }
    ~PlainComputation() { MP_FrameSetShortcutsForTests(true); }
    PlainComputation(const PlainComputation&) = delete;
    PlainComputation& operator=(const PlainComputation&) = delete;
};

Image plain(const char* kernel, const Image& in, const MP_Params& p)
{
    const PlainComputation scope;
    return optest::applied(kernel, in, p);
}

struct Size {
    int width, height;
};

// Length, radius, extent, rays, fluctuation, attraction and pattern at a preview scale, blended or direct.
struct OrnamentCase {
    Size size;
    float sliders[7];
    float scale;
    bool blended;
};

std::unique_ptr<MP_Params> ornamentRecord(const OrnamentCase& c)
{
    auto p = optest::newParams();
    for (int i = 0; i < 7; ++i)
        p->p[i][0] = c.sliders[i];
    p->p[7][2] = 1.0f;
    p->p[7][3] = 0.5f;
    p->p[7][4] = 0.25f;
    optest::setLayer(*p, 8, c.blended ? 3.0f : 0.0f, c.blended ? 60.0f : 100.0f);
    p->previewscalingfactor = c.scale;
    return p;
}

// Discs larger than the image (the largest at full size) and smaller than a tile, one ray and forty, on
// images narrower than a disc, square ones (where the transposed copies meet the direct ones) and tall ones.
TEST(LongRendersOnStoredValues, OrnamentEqualsThePlainDrawing)
{
    const OrnamentCase cases[] = {
        {{1, 1}, {1, 1, 1, 1, 1, 1, 1}, 1.0f, false},  // every slider at its top end
        {{2, 3}, {1, 1, 1, 1, 1, 1, 0}, 1.0f, true},
        {{97, 61}, {1, 1, 1, 0, 0, 1, 0}, 1.0f, true},  // one ray of the largest discs
        {{97, 61}, {0.02f, 1, 1, 1, 1, 1, 0.5f}, 1.0f, false},  // forty rays of the largest discs
        {{97, 61}, {1, 0, 1, 1, 1, 0, 0.7f}, 1.0f, false},      // forty rays of the smallest discs
        {{64, 64}, {0.1f, 0.4f, 0.6f, 1, 0.5f, 0.5f, 0.2f}, 1.0f, false},
        {{61, 97}, {0.5f, 0.4f, 0.35f, 0.75f, 0.5f, 0.5f, 0.5f}, 1.0f, true},
        {{1, 4000}, {1, 1, 1, 0, 0, 1, 0}, 1.0f, false},
        {{4000, 1}, {1, 1, 1, 0, 0, 1, 0}, 1.0f, true},
        {{4000, 1}, {0.02f, 1, 1, 1, 1, 0, 1}, 1.0f, false},
    };
    for (const OrnamentCase& c : cases) {
        const Image in = optest::randomImage(c.size.width, c.size.height, 111u);
        const auto p = ornamentRecord(c);
        SCOPED_TRACE(std::to_string(c.size.width) + "x" + std::to_string(c.size.height) + " length "
                     + std::to_string(c.sliders[0]) + " radius " + std::to_string(c.sliders[1]) + " rays "
                     + std::to_string(c.sliders[3]) + " scale " + std::to_string(c.scale));
        EXPECT_EQ(optest::applied("MP_calcPixelOrnament", in, *p), plain("MP_calcPixelOrnament", in, *p));
    }
}

// The widest window (quality 1: search radius 50) covers all of a small image, the border loop does every
// pixel; at quality 0.16 (radius 8) the 97 x 61 image has an interior too.
TEST(LongRendersOnStoredValues, NonLocalMeansBorderEqualsThePlainLoop)
{
    const struct {
        Size size;
        float strength, quality;
    } cases[] = {
        {{1, 1}, 1.0f, 1.0f},   {{2, 3}, 1.0f, 1.0f},  {{23, 17}, 1.0f, 1.0f}, {{97, 61}, 0.6f, 0.16f},
        {{1, 400}, 1.0f, 1.0f}, {{400, 1}, 0.3f, 1.0f}, {{5, 7}, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        const int w = c.size.width;
        const Image in = hdtest::noisy(w, c.size.height, 2000.0, 7u, [w](int x, int y) { return 300.0 * (x + y) + 9000.0; });
        for (const hdtest::Kernel& k : hdtest::kernels()) {
            const auto p = hdtest::record(k, c.strength, c.quality, 0.8f);
            SCOPED_TRACE(std::string(k.name) + " " + std::to_string(c.size.width) + "x"
                         + std::to_string(c.size.height) + " quality " + std::to_string(c.quality));
            EXPECT_EQ(optest::applied(k.name, in, *p), plain(k.name, in, *p));
        }
    }
}

}  // namespace
