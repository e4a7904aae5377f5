// The shared checks (driver_checks.h) for masked local contrast, veiling glare, local contour, colour
// contrast and chroma balance, each plainly and blended (a layer mode, an opacity below 100 and a shape).
#include <gtest/gtest.h>

#include "engine/ops/denoise/driver_checks.h"
#include "engine/ops/frame/frame_test_util.h"

namespace {

using driverchecks::Case;

std::vector<Case> cases()
{
    driverchecks::fillLookupTables();
    struct Kernel {
        const char* name;
        std::vector<float> sliders;
        int curve, layer;
        bool windowed;  // a footprint of radius 10 (slider 0 = 0.02)
        bool wholeImageMask;
    } kernels[] = {
        {"MP_calcPixelMaskLocalContrast", {0.02f, 0.6f, 0.5f, 0.2f, 0.7f, 0.0f, 0.0f}, 7, 8, true, true},
        {"MP_calcPixelVeilingGlare", {0.02f, 0.7f}, 2, 3, true, false},
        {"MP_calcPixelLocalContour", {0.02f, 0.9f}, 2, 3, true, false},
        {"MP_calcPixelColorContrast", {0.02f, 0.6f}, 2, 3, true, false},
        {"MP_calcPixelBalanceChroma", {0.8f, 0.49f}, 2, 3, false, false},
    };
    std::vector<Case> out;
    for (const Kernel& k : kernels) {
        for (bool blended : {false, true}) {
            auto p = std::shared_ptr<MP_Params>(optest::newParams());
            for (size_t i = 0; i < k.sliders.size(); ++i)
                p->p[i][0] = k.sliders[i];
            optest::setCurve(*p, k.curve, frametest::flatKnots(1.0f));
            optest::setLayer(*p, k.layer, blended ? 2.0f : 0.0f, blended ? 80.0f : 100.0f);
            if (blended)
                driverchecks::addShape(*p, k.layer + 1);
            if (k.windowed)
                driverchecks::setFootprintHeader(*p, 10);
            Case c{std::string(k.name) + (blended ? " blended" : ""), k.name, p, k.layer + 1};
            // The detail mask takes its edge columns through another float path than the rest, and its
            // stretch over the whole image and its smoothing carry that into the mask's middle: a rolled
            // result may differ by a few dozen steps. Any change reaches every row.
            c.panoramaTolerance = k.wholeImageMask ? 40 : 0;
            c.rowsIndependent = !k.wholeImageMask;
            out.push_back(c);
        }
    }
    return out;
}

TEST(ContrastDrivers, InPlaceAndThreadCountsGiveTheSameResult) { driverchecks::expectSharedChecks(cases()); }

TEST(ContrastDrivers, PanoramaJoinsLeftAndRightButNotTopAndBottom)
{
    driverchecks::expectPanoramaJoinsLeftAndRightOnly(cases());
}

TEST(ContrastDrivers, TinyImagesRunClean) { driverchecks::expectTinyImagesRunClean(cases()); }

// Chroma balance needs no work memory; its blended case may still be refused the memory of its shapes.
TEST(ContrastDrivers, RefusedMemoryLeavesTheDestination)
{
    std::vector<Case> windowed = cases();
    windowed.erase(std::remove_if(windowed.begin(), windowed.end(),
                                  [](const Case& c) { return std::string(c.kernel) == "MP_calcPixelBalanceChroma"; }),
                   windowed.end());
    driverchecks::expectRefusedMemoryLeavesTheDestination(windowed);
}

}  // namespace
