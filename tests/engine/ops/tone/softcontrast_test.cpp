// The AVX2 lanes of the soft contrast and soft detail result passes against their plain loops, bit for
// bit: every width up to 67 (no lane block, one, several, leftovers of every length), a few heights,
// radii, amounts and masking curves, panorama smoothing on and off.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr std::array<float, 12> kMidtoneCurve = {0.0f, 0.2f, 0.2f, 0.6f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.6f, 1.0f, 0.2f};

TEST(SoftContrastAndDetail, VectorRowsEqualThePlainRows)
{
    struct Case {
        const char* name;
        float radius, amount;
        std::array<float, 12> mask;
        float lumWeight;  // all three; 0 keeps the record's
    };
    const Case cases[] = {
        {"defaults", 0.5f, 0.5f, optest::kDiagonalKnots, 0.0f},
        {"largest, strongest", 1.0f, 1.0f, kMidtoneCurve, 0.0f},
        {"inverted plane, flattened detail", 0.3f, 0.1f, optest::kDiagonalKnots, 0.0f},
        {"bright weights", 0.7f, 0.8f, optest::kDiagonalKnots, 0.6f},
    };
    for (const Case& c : cases) {
        auto p = optest::newParams();
        p->p[0][0] = c.radius, p->p[1][0] = c.amount;
        optest::setCurve(*p, 2, c.mask);
        optest::setLayer(*p, 3, 0.0f, 100.0f);
        if (c.lumWeight > 0.0f)
            p->lumr = p->lumg = p->lumb = c.lumWeight;
        for (const char* kernel : {"MP_calcPixelSoftContrast", "MP_calcPixelSoftDetail"})
            for (int w = 1; w <= 67; ++w) {
                const Image in = optest::randomImage(w, 1 + w % 5, 900 + w);
                for (bool panorama : {false, true}) {
                    SCOPED_TRACE(std::string(kernel) + " " + c.name + " width " + std::to_string(w) +
                                 (panorama ? " panorama" : ""));
                    optest::ScopedPanorama scoped(panorama ? 1 : 0);
                    const Image vector = optest::applied(kernel, in, *p);
                    optest::ScopedVectorCap plain;
                    ASSERT_EQ(vector, optest::applied(kernel, in, *p));
                }
            }
    }
}

}  // namespace
