// The merge's choice of its reference frame among the active exposures.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/exposure.h"
#include "model/series.h"

namespace {

// Without a master the reference is the last frame darker than mid-grey (the brightest that is not
// mostly clipped), with none such the middle one; a master, when one is active, always wins.
TEST(MergeReference, LastFrameBelowMidGreyWithoutAMasterElseTheMiddleOne)
{
    struct Case {
        std::vector<float> luminance;
        int master;  // index of the master, -1 for none
        int reference;
    } cases[] = {
        {{0.2f, 0.4f, 0.7f}, -1, 1},
        {{0.7f, 0.4f, 0.2f}, -1, 2},
        {{0.1f, 0.3f, 0.45f, 0.49f, 0.9f}, -1, 3},
        {{0.5f, 0.7f, 0.9f}, -1, 1},  // none below mid-grey: 0.5 itself is not
        {{0.6f, 0.8f, 0.95f, 0.99f}, -1, 2},
        {{0.3f}, -1, 0},
        {{0.8f}, -1, 0},
        {{0.2f, 0.4f, 0.7f}, 2, 2},
        {{0.2f, 0.4f, 0.7f}, 0, 0},
        {{}, -1, -1},
    };
    for (const Case& c : cases) {
        std::vector<std::unique_ptr<CExposure>> owned;
        std::vector<CExposure*> active;
        for (size_t i = 0; i < c.luminance.size(); ++i) {
            owned.push_back(std::make_unique<CExposure>());
            owned.back()->m_fAvgLuminance = c.luminance[i];
            owned.back()->m_bMaster = int(i) == c.master;
            active.push_back(owned.back().get());
        }
        EXPECT_EQ(CExposureSeries::MergeReference(active), c.reference)
            << testing::PrintToString(c.luminance) << ", master " << c.master;
    }
}

}  // namespace
