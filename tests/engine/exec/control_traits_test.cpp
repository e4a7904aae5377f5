/*
 * Compares seven lookups by kernel name with a table of expected results. A name has to match
 * whole and in its exact case; any other name, an empty one or a null pointer gets the defaults
 * -1, -1, 3 and four zeros. The lookups are independent of each other, so a row states all seven
 * results.
 */
#include <gtest/gtest.h>

#include "engine/exec/control_traits.h"

namespace {

struct ControlCase {
    const char* name;
    // Block index of the masking curve, or -1 for none. 0 is a valid block, as the gradation row
    // shows, so the index must not be tested for truth.
    int maskingCurve;
    // In the rows that have both, this lies two blocks after the masking curve, for example 5 and
    // 7. It can also exist without a curve, so it cannot be derived from that index.
    int geometry;
    // 1 to 3 in these rows. 3 is also the default, so a 3 does not tell a listed kernel from an
    // unknown name.
    int category;
    // Does not follow from the word Mask in a name: the local contrast and noise rows contain it
    // and still expect 0.
    int mask;
    // The kernel with this flag is a mask kernel too, so both flags are set in its row.
    int maskRemove;
    int toneMapping;
    int originalBlend;
};

TEST(KernelControlTraits, IndexesCategoriesAndClasses)
{
    const ControlCase cases[] = {
        {"MP_calcPixelLightWindow", 5, 7, 3, 0, 0, 0, 0},
        {"MP_calcPixelSoftAstroDetail", -1, 3, 2, 0, 0, 0, 0},
        {"MP_calcPixelStructureStone", -1, 7, 3, 0, 0, 0, 0},
        {"MP_calcPixelBokehBlur", -1, 7, 3, 0, 0, 0, 0},
        {"MP_calcPixelBokehLight", -1, 7, 3, 0, 0, 0, 0},
        {"MP_calcPixelAging", -1, 4, 2, 0, 0, 0, 0},
        {"MP_calcPixelMotiv", -1, 3, 3, 0, 0, 0, 0},
        {"MP_calcPixelMotivFrame", -1, 8, 3, 0, 0, 0, 0},
        {"MP_calcPixelbwpoint", -1, -1, 2, 0, 0, 0, 0},
        {"MP_calcPixelMaskRemove", -1, 1, 1, 1, 1, 0, 0},
        {"MP_calcPixelMaskAISky", -1, 5, 1, 1, 0, 0, 0},
        {"MP_calcPixelMaskChannelB", -1, 6, 2, 1, 0, 0, 0},
        {"MP_calcPixelMaskLocalContrast", 7, 9, 1, 0, 0, 0, 0},
        {"MP_calcPixelMaskDeNoiseLumHD", 7, 9, 1, 0, 0, 0, 0},
        {"MP_calcPixelTMfattal", 5, 7, 2, 0, 0, 1, 0},
        {"MP_calcPixelTMiterAI01", 5, 7, 3, 0, 0, 1, 0},
        {"MP_calcPixelRetinex", 5, 7, 1, 0, 0, 1, 0},
        {"MP_calcPixelOriginalBlend", 1, 3, 2, 0, 0, 0, 1},
        {"MP_calcPixelDeNoiseRecover", 2, 4, 3, 0, 0, 0, 1},
        {"MP_calcPixelGradationLagrange", 0, 2, 1, 0, 0, 0, 0},
        // The styles' masking curve is their "Maskierung" spline: block 4 of a landscape look, none for the
        // painted looks and the fairy tale, whose blocks 0 and 1 are sliders.
        {"MP_calcPixelAIFairytale", -1, 5, 2, 0, 0, 0, 0},
        {"MP_calcPixelAIArtwork9", -1, 6, 2, 0, 0, 0, 0},
        {"MP_calcPixelAILandscapeWinter", 4, 6, 1, 0, 0, 0, 0},
        {"MP_calcPixelWaveDistort", 5, 7, 3, 0, 0, 0, 0},
        {"MP_calcPixelGradientSoften", 4, 6, 3, 0, 0, 0, 0},
        {"MP_calcPixelWarp", 3, 5, 3, 0, 0, 0, 0},
        {"MP_calcPixelBokehGlow", 8, 10, 3, 0, 0, 0, 0},
        {"MP_calcPixelRGBTransform", -1, 10, 1, 0, 0, 0, 0},
        {"MP_calcPixelSoftDetail", 2, 4, 1, 0, 0, 0, 0},
        {"MP_calcPixelRedEyes", -1, 2, 2, 0, 0, 0, 0},
        {"MP_calcPixelDaytime", 1, 3, 3, 0, 0, 0, 0},
        {"MP_calcPixelAIHDR01", -1, -1, 3, 0, 0, 0, 0},
        {"MP_calcPixelHDRfocusstackmse", -1, -1, 3, 0, 0, 0, 0},
        // Names that no entry matches: defaults everywhere.
        {"MP_calcPixel", -1, -1, 3, 0, 0, 0, 0},
        {"MP_calcPixelMaskRemov", -1, -1, 3, 0, 0, 0, 0},
        {"MP_calcPixelMaskRemove ", -1, -1, 3, 0, 0, 0, 0},
        {"MP_calcPixelmaskRemove", -1, -1, 3, 0, 0, 0, 0},
        {"MaskRemove", -1, -1, 3, 0, 0, 0, 0},
        {"", -1, -1, 3, 0, 0, 0, 0},
        {nullptr, -1, -1, 3, 0, 0, 0, 0},
    };
    for (const ControlCase& c : cases) {
        // The null name is replaced for the trace text only; the lookups below receive the null
        // pointer itself and must cope with it.
        SCOPED_TRACE(c.name ? c.name : "(null)");
        EXPECT_EQ(MP_getMaskingCurveIndex(c.name), c.maskingCurve);
        EXPECT_EQ(MP_getGeometryIndex(c.name), c.geometry);
        EXPECT_EQ(MP_getKernelCategory(c.name), c.category);
        EXPECT_EQ(MP_isMaskKernel(c.name), c.mask);
        EXPECT_EQ(MP_isMaskRemoveKernel(c.name), c.maskRemove);
        EXPECT_EQ(MP_isToneMappingKernel(c.name), c.toneMapping);
        EXPECT_EQ(MP_isOriginalBlendKernel(c.name), c.originalBlend);
    }
}

}  // namespace
