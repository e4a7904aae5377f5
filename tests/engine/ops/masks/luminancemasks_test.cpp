/*
 * Runs the mask operators by kernel name, or by driver pointer for the strength variants, and
 * checks the return code, the image and the planes they leave. The operators share one work set:
 * the current plane takes the last operator's own mask, and the combined plane gathers the
 * pixel-wise minimum over a chain. MP_UI_PrepareMaskBuffers must come before a run and starts the
 * combined plane at 65535, fully selected. Tests therefore prepare again wherever an earlier mask
 * must not leak into the next result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/ops/masks/drivers.h"
#include "engine/ops/masks/mask_core.h"
#include "mask_op_test_util.h"

namespace {

using namespace masktest;
using optest::Image;

// One row of grey pixels: with the test record's weights a grey pixel's luminance is its value.
Image greyRow(std::initializer_list<uint16_t> values)
{
    Image img(static_cast<int>(values.size()), 1);
    int x = 0;
    // The value goes into all three channels and x moves on by one pixel, so {0, 10000} gives the
    // samples 0, 0, 0, 10000, 10000, 10000.
    for (uint16_t v : values)
        std::fill_n(img.at(x++, 0), 3, v);
    return img;
}

TEST_F(MaskOperators, WithoutTheWorkSetEveryOperatorButRemovalReturnsZeroPointer)
{
    const Image in = optest::randomImage(6, 4, 1);
    for (const char* kernel : maskKernels()) {
        auto p = maskParams();
        p->p[4][0] = 1.0f;  // a show control where there is one
        Image img = in;
        // Freed before each run, so the outcome does not depend on which kernel ran before.
        MP_UI_FreeMaskBuffers(1);
        const int expected = std::strcmp(kernel, "MP_calcPixelMaskRemove") == 0 ? MP_SUCCESS : MP_ZEROPOINTER;
        EXPECT_EQ(runInPlace(kernel, img, *p), expected) << kernel;
        // The show control is on, so a painted image would reveal an operator that went on after
        // finding no planes.
        EXPECT_EQ(img, in) << kernel;
    }
}

// A work set prepared for a smaller image would be written beyond its planes: the operators treat it as
// missing.
TEST_F(MaskOperators, WorkSetSmallerThanTheImageCountsAsMissing)
{
    // One column short: the set holds 16 pixels and the 5 x 4 image needs 20. It is prepared once
    // for the whole loop, so a stray write by one kernel would also show up in the checks of the
    // later ones.
    ASSERT_EQ(MP_UI_PrepareMaskBuffers(4, 4, 1), MP_SUCCESS);
    const Image in = optest::randomImage(5, 4, 2);
    for (const char* kernel : maskKernels()) {
        // Removal succeeds even without a work set, so a set that is too small is no error for it.
        if (std::strcmp(kernel, "MP_calcPixelMaskRemove") == 0)
            continue;
        auto p = maskParams();
        Image img = in;
        EXPECT_EQ(runInPlace(kernel, img, *p), MP_ZEROPOINTER) << kernel;
        // Read back at the prepared size. All 16 values are still 65535, so the refusal came
        // before the first write.
        EXPECT_EQ(combinedPlane(4, 4), Plane(16, 65535)) << kernel;
    }
}

TEST_F(MaskOperators, InvertFromSixTenthsAndShowPaintsTheCombinedMask)
{
    const Image in = greyRow({0, 10000, 30000, 50000, 65535});
    struct Case {
        float invert, show;
        bool inverted;
    };
    // The first two rows sit on either side of the invert threshold: 0.59 leaves the mask alone
    // and 0.6 already inverts it. The third turns on painting without inversion.
    const Case cases[] = {{0.59f, 0.0f, false}, {0.6f, 0.0f, true}, {0.0f, 1.0f, false}};
    for (const Case& c : cases) {
        ASSERT_EQ(MP_UI_PrepareMaskBuffers(5, 1, 1), MP_SUCCESS);
        auto p = maskParams();
        p->p[0][0] = 0.5f;  // linear level curve
        p->p[2][0] = 0.5f;  // adds nothing
        p->p[3][0] = c.invert;
        p->p[4][0] = c.show;
        Image img = in;
        ASSERT_EQ(runInPlace("MP_calcPixelMaskLuminance", img, *p), MP_SUCCESS);
        const Plane current = currentPlane(5, 1);
        // Pixel 0 is the darkest, so the stretch puts it at 0, and inversion turns that into
        // 65535.
        EXPECT_EQ(current.front(), c.inverted ? 65535 - 0 : 0) << c.invert;
        EXPECT_EQ(current[1] < current[3], !c.inverted) << c.invert;
        if (c.inverted) {
            // The stretch ends at 4 x 16383 = 65532, not at 65535. Inversion comes after it, so
            // the brightest pixel ends at 3 rather than 0.
            EXPECT_EQ(current[4], 65535 - 65532);
        }
        // At full show the mask replaces the picture as grey. The expected value takes the same
        // trip through float as the painting, which can lose a step: 257 comes back as 256.
        if (c.show > 0.0f) {
            const Plane combined = combinedPlane(5, 1);
            for (int x = 0; x < 5; ++x)
                for (int ch = 0; ch < 3; ++ch)
                    EXPECT_EQ(img.at(x, 0)[ch], optest::roundTrip(combined[x])) << x;
        } else {
            EXPECT_EQ(img, in);
        }
    }
}

TEST_F(MaskOperators, MinMaxWithCrossedPointsKeepsAThousandthAroundTheBlackPoint)
{
    // Black 0.5 x 0.999 = 0.4995 (32734.7 of 65535), white 0.4 falls below it and becomes 0.5005 (32800.3).
    const Image in = greyRow({32730, 32740, 32795, 32805});
    ASSERT_EQ(MP_UI_PrepareMaskBuffers(4, 1, 1), MP_SUCCESS);
    auto p = maskParams();
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.4f;
    p->p[3][0] = 0.5f;
    Image img = in;
    ASSERT_EQ(runInPlace("MP_calcPixelMaskMinMax", img, *p), MP_SUCCESS);
    // 32730 lies below 32734.7 and 32805 above 32800.3, so both are left out; the two values
    // between the limits are selected and stretched to 65532.
    EXPECT_EQ(currentPlane(4, 1), (Plane{0, 65532, 65532, 0}));
}

TEST_F(MaskOperators, NonDetailWithoutInvertIsTheInvertedDetailMask)
{
    const Image in = optest::randomImage(21, 13, 8);
    auto detail = maskParams();
    detail->p[0][0] = 0.7f;
    detail->p[2][0] = 0.5f;
    auto nonDetail = maskParams();
    // The two level controls mirror each other: 0.3 here has to match 0.7 in the detail mask, as
    // they add up to 1.
    nonDetail->p[0][0] = 0.3f;
    nonDetail->p[2][0] = 0.5f;
    ASSERT_EQ(MP_UI_PrepareMaskBuffers(21, 13, 1), MP_SUCCESS);
    Image img = in;
    ASSERT_EQ(runInPlace("MP_calcPixelMaskDetail", img, *detail), MP_SUCCESS);
    Plane expected = currentPlane(21, 13);
    for (auto& v : expected)
        v = static_cast<uint16_t>(65535 - v);
    ASSERT_EQ(MP_UI_PrepareMaskBuffers(21, 13, 1), MP_SUCCESS);
    // Runs on the same img as the detail operator, so the comparison also relies on that first run
    // leaving the image unpainted.
    ASSERT_EQ(runInPlace("MP_calcPixelMaskNonDetail", img, *nonDetail), MP_SUCCESS);
    EXPECT_EQ(currentPlane(21, 13), expected);
}

// Smoothing 0.01 at full scale is half a pixel: the mask is the same as without smoothing.
TEST_F(MaskOperators, SmoothingBelowOnePixelChangesNothing)
{
    const Image in = optest::randomImage(15, 9, 4);
    Plane masks[2];
    const float smoothing[2] = {0.0f, 0.01f};
    for (int i = 0; i < 2; ++i) {
        // A fresh set for each run. Otherwise the second combined mask would be the minimum of
        // both runs and could hide a difference.
        ASSERT_EQ(MP_UI_PrepareMaskBuffers(15, 9, 1), MP_SUCCESS);
        auto p = maskParams();
        p->p[0][0] = 0.4f;
        p->p[1][0] = smoothing[i];
        p->p[2][0] = 0.5f;
        Image img = in;
        ASSERT_EQ(runInPlace("MP_calcPixelMaskSaturation", img, *p), MP_SUCCESS);
        masks[i] = combinedPlane(15, 9);
    }
    EXPECT_EQ(masks[0], masks[1]);
}

// Two mask operators in a row: the combined mask is the pixel-wise minimum of both, stretched to
// 0..65532 when the second one is of the luminance family.
TEST_F(MaskOperators, TwoMaskOperatorsInARowGiveTheMinimum)
{
    const int w = 19, h = 11;
    const Image in = optest::randomImage(w, h, 12);
    struct Case {
        const char* second;
        bool stretched;
    };
    const Case cases[] = {{"MP_calcPixelMaskVignette", false}, {"MP_calcPixelMaskLuminance", true}};
    for (const Case& c : cases) {
        ASSERT_EQ(MP_UI_PrepareMaskBuffers(w, h, 1), MP_SUCCESS);
        auto gradient = maskParams();
        gradient->p[0][0] = 0.4f;
        gradient->p[3][0] = 0.1f;
        gradient->p[3][1] = 0.2f;
        gradient->p[3][2] = 0.8f;
        gradient->p[3][3] = 0.7f;
        Image img = in;
        ASSERT_EQ(runInPlace("MP_calcPixelMaskGradient", img, *gradient), MP_SUCCESS);
        // Copied now, because the second operator overwrites the current plane with its own mask.
        const Plane first = currentPlane(w, h);
        auto second = maskParams();
        second->p[0][0] = 0.6f;
        second->p[2][0] = 0.5f;
        second->p[3][0] = 0.5f;  // the vignette's centre x; the luminance mask's invert slider, not inverting
        second->p[3][1] = 0.5f;
        // The work set is deliberately not prepared again here: the second operator must find the
        // gradient's mask in the combined plane.
        ASSERT_EQ(runInPlace(c.second, img, *second), MP_SUCCESS);
        const Plane other = currentPlane(w, h);
        Plane expected(first.size());
        for (size_t i = 0; i < expected.size(); ++i)
            expected[i] = std::min(first[i], other[i]);
        // The stretch applies to the finished minimum, not to each mask alone. Values 100, 150 and
        // 200, for instance, become 0, 32764 and 65532.
        if (c.stretched)
            MP_normaliseMask(expected.data(), w, h, second.get());
        EXPECT_EQ(combinedPlane(w, h), expected) << c.second;
    }
}

TEST_F(MaskOperators, LuminancePlaneThatCannotBeHadLeavesPlanesAndImage)
{
    const Image in = optest::randomImage(9, 5, 6);
    ASSERT_EQ(MP_UI_PrepareMaskBuffers(9, 5, 1), MP_SUCCESS);
    auto p = maskParams();
    p->p[0][0] = 0.3f;
    p->p[4][0] = 1.0f;
    Image img = in;
    // Armed last, right before the run, so that the refused allocation is one the operator asks
    // for.
    MP_RefuseNextAllocations(1);
    EXPECT_EQ(runInPlace("MP_calcPixelMaskLuminance", img, *p), MP_OUTOFMEMORY);
    EXPECT_EQ(img, in);
    // The 45 pixels of 9 x 5 keep their prepared value: a failed operator must not narrow the
    // selection of a chain.
    EXPECT_EQ(combinedPlane(9, 5), Plane(45, 65535));
}

// Every operator at busy controls: the same image and combined mask for 1, 3 and 8 threads, and no fault
// on 1 x 1, 1 x 7 and 33 x 17 images (the network masks return -1 while their networks are missing).
TEST_F(MaskOperators, SameResultOnAnyThreadCountAndOnTinyImages)
{
    for (auto [w, h] : {std::pair{33, 17}, std::pair{1, 7}, std::pair{1, 1}}) {
        const Image in = optest::randomImage(w, h, 31);
        for (const char* kernel : maskKernels()) {
            const bool network = std::strstr(kernel, "MaskAI") != nullptr;
            Image first;
            Plane firstMask;
            // The single-threaded run has to come first, as it supplies the reference for the
            // others. Eight threads on images of one or seven rows also cover having more threads
            // than rows.
            for (int threads : {1, 3, 8}) {
                // Lives to the end of the loop body, so it covers both the preparation and the
                // run.
                optest::ScopedThreads scoped(threads);
                ASSERT_EQ(MP_UI_PrepareMaskBuffers(w, h, 1), MP_SUCCESS);
                auto p = maskParams();
                p->p[0][0] = 0.3f;
                p->p[1][0] = 0.2f;
                p->p[2][0] = 0.8f;
                p->p[3][0] = 0.45f;
                p->p[3][1] = 0.3f;
                p->p[3][2] = 0.7f;
                p->p[3][3] = 0.9f;
                p->p[4][0] = 0.5f;
                p->p[4][1] = 0.6f;
                p->p[5][0] = 0.4f;
                p->p[5][2] = 0.9f;
                p->p[5][3] = 0.2f;
                p->p[5][4] = 0.1f;
                optest::setCurve(*p, 4, {0.0f, 0.1f, 0.2f, 0.5f, 0.4f, 0.45f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 0.95f});
                Image img = in;
                const int result = runInPlace(kernel, img, *p);
                ASSERT_EQ(result, network ? MP_OUTOFMEMORY : MP_SUCCESS) << kernel;
                // Compared for the network masks too, so their failing runs must also leave the
                // same planes on any thread count.
                const Plane mask = combinedPlane(w, h);
                if (threads == 1) {
                    first = img;
                    firstMask = mask;
                } else {
                    EXPECT_EQ(img, first) << kernel << " " << w << "x" << h << " " << threads;
                    EXPECT_EQ(mask, firstMask) << kernel << " " << w << "x" << h << " " << threads;
                }
            }
        }
    }
}

TEST_F(MaskOperators, OutOfPlaceStartsFromTheSourceAndLeavesItAlone)
{
    const Image in = optest::randomImage(8, 6, 3);
    ASSERT_EQ(MP_UI_PrepareMaskBuffers(8, 6, 1), MP_SUCCESS);
    auto p = maskParams();
    p->p[0][0] = 0.5f;
    // The output is a separate image that does not start as a copy of the source, so it can equal
    // the source afterwards only if the operator filled it.
    Image source = in, out(8, 6);
    ASSERT_EQ(optest::run("MP_calcPixelMaskHighlights", source, out, *p), MP_SUCCESS);
    EXPECT_EQ(source, in);
    EXPECT_EQ(out, in);  // show 0: nothing painted
}

// The strength variants: strength 0 pulls the operator's mask to white (the combined mask stays fully
// selected), strength 1 is the plain operator.
TEST_F(MaskOperators, StrengthVariantsFadeTheirMaskBeforeCombining)
{
    using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);
    // Pairs a variant's driver with the kernel name of its plain operator; strengthBlock is the
    // parameter block whose first value is the strength.
    struct Case {
        Driver variant;
        const char* plain;
        int strengthBlock;
    };
    const Case cases[] = {{MP_calcPixelMaskDetailStrength, "MP_calcPixelMaskDetail", 5},
                          {MP_calcPixelMaskExpVignetteStrength, "MP_calcPixelMaskExpVignette", 5}};
    const Image in = optest::randomImage(14, 10, 17);
    for (const Case& c : cases) {
        auto p = maskParams();
        p->p[0][0] = 0.4f;
        p->p[1][0] = 0.3f;
        p->p[2][0] = 0.5f;
        p->p[4][0] = p->p[4][1] = 0.4f;
        ASSERT_EQ(MP_UI_PrepareMaskBuffers(14, 10, 1), MP_SUCCESS);
        Image img = in;
        ASSERT_EQ(runInPlace(c.plain, img, *p), MP_SUCCESS);
        // The reference is taken before the loop writes the strength into the same record.
        const Plane plain = combinedPlane(14, 10);
        for (float strength : {0.0f, 1.0f}) {
            p->p[c.strengthBlock][0] = strength;
            ASSERT_EQ(MP_UI_PrepareMaskBuffers(14, 10, 1), MP_SUCCESS);
            img = in;
            ASSERT_EQ(c.variant(14, 10, img.data(), img.data(), 6, 6, p.get()), MP_SUCCESS);
            // Fading moves each value towards 65535: at strength 0.5 a value of 1000 would become
            // 33267, at 0 all 140 pixels become 65535. Since combining takes the minimum, a white
            // mask then changes nothing, and masks from earlier operators would survive.
            EXPECT_EQ(combinedPlane(14, 10), strength == 0.0f ? Plane(140, 65535) : plain) << c.plain << " " << strength;
        }
    }
}

}  // namespace
