// The shared checks (driver_checks.h) for gap-fill, variance, iterative, flatten, gradient sharpen and
// soften, Doppler and artefact removal, each plainly and blended (a layer mode, an opacity below 100 and a
// shape). Recover reads its destination, so its in-place behaviour has tests of its own.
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
        int curve;   // -1: none
        int layer;   // the geometry block follows it
        int radius;  // footprint header for this radius, 0 none
        bool panorama;
        bool rowsIndependent;
    } kernels[] = {
        {"MP_calcPixelDeNoiseGapfill", {0.3f, 0.3f, 0.5f}, 3, 4, 0, true, true},
        {"MP_calcPixelDeNoiseVariance", {0.2f, 0.5f}, 2, 3, 10, true, true},
        {"MP_calcPixelDeNoiseIterative", {0.2f, 0.334f, 0.5f}, 3, 4, 10, true, true},
        {"MP_calcPixelDeNoiseFlatten", {0.2f, 0.75f}, 2, 3, 10, true, true},
        {"MP_calcPixelGradientHDSharpen", {0.125f, 0.5f, 0.75f, 0.223f}, 4, 5, 6, false, false},
        {"MP_calcPixelGradientSoften", {0.125f, 0.5f, 0.75f, 0.223f}, 4, 5, 6, false, false},
        {"MP_calcPixelDoppler", {0.223f, 0.3f}, 2, 3, 0, true, true},
        {"MP_calcPixelRemoveArtifacts", {0.3f, 0.3f, 0.5f}, -1, 3, 0, false, true},
    };
    std::vector<Case> out;
    for (const Kernel& k : kernels) {
        for (bool blended : {false, true}) {
            auto p = std::shared_ptr<MP_Params>(optest::newParams());
            for (size_t i = 0; i < k.sliders.size(); ++i)
                p->p[i][0] = k.sliders[i];
            if (k.curve >= 0)
                optest::setCurve(*p, k.curve, frametest::flatKnots(1.0f));
            optest::setLayer(*p, k.layer, blended ? 1.0f : 0.0f, blended ? 70.0f : 100.0f);
            if (blended)
                driverchecks::addShape(*p, k.layer + 1);
            if (k.radius > 0)
                driverchecks::setFootprintHeader(*p, k.radius);
            Case c{std::string(k.name) + (blended ? " blended" : ""), k.name, p, k.layer + 1};
            c.panorama = k.panorama;
            c.rowsIndependent = k.rowsIndependent;
            out.push_back(c);
        }
    }
    return out;
}

TEST(RepairDrivers, InPlaceAndThreadCountsGiveTheSameResult) { driverchecks::expectSharedChecks(cases()); }

TEST(RepairDrivers, PanoramaJoinsLeftAndRightButNotTopAndBottom)
{
    driverchecks::expectPanoramaJoinsLeftAndRightOnly(cases());
}

TEST(RepairDrivers, TinyImagesRunClean) { driverchecks::expectTinyImagesRunClean(cases()); }

TEST(RepairDrivers, RefusedMemoryLeavesTheDestination) { driverchecks::expectRefusedMemoryLeavesTheDestination(cases()); }

}  // namespace
