/*
 * Checks the table of network slots: registering a network stores its description and allocates
 * four weight matrices, which the getters then expose by slot number. Slots keep their contents
 * between calls, so the fixture frees them all after each test. Refused or freed slots must read
 * as empty, with zeros and null pointers.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/codes.h"
#include "engine/core/netslots.h"

namespace {

// Varies only the slot and the five layer sizes; the remaining arguments stay fixed so that the
// getters have known values to return.
int registerNet(int slot, int s1, int s2, int s3, int s4, int se)
{
    // 1 << 40 doesn't fit in 32 bits, so a getter or field that narrowed it would return a
    // different number.
    return MP_UI_SetAINet(slot, 8, 8, 1, 4, 4, 2, s1, s2, s3, s4, se, 1, 0, 3, 0, 1, int64_t(1) << 40, 2);
}

class NetSlots : public ::testing::Test {
protected:
    void TearDown() override { MP_UI_FreeAllAINets(); }
};

TEST_F(NetSlots, RegisterStoresDescriptionAndSizesMatricesWithBias)
{
    ASSERT_EQ(registerNet(5, 3, 4, 5, 6, 3), MP_SUCCESS);
    EXPECT_EQ(MP_GetAINetLoaded(5), 1);
    EXPECT_EQ(MP_GetAINetSourceWidth(5), 8);
    EXPECT_EQ(MP_GetAINetDestHeight(5), 4);
    EXPECT_EQ(MP_GetAINetDestChannel(5), 2);
    EXPECT_EQ(MP_GetAINetInputNeurons(5), 3);
    EXPECT_EQ(MP_GetAINetHidden3Neurons(5), 6);
    EXPECT_EQ(MP_GetAINetOutputNeurons(5), 3);
    EXPECT_EQ(MP_GetAINetGridSize(5), 3);
    EXPECT_EQ(MP_GetAINetConvolutionBlur(5), int64_t(1) << 40);
    EXPECT_EQ(MP_GetAINetConvolutionBlurChannel(5), 2);
    // Each count is (inputs + 1) * outputs, the extra one being the bias: 4 * 4, 5 * 5, 6 * 6 and
    // 7 * 3.
    const int64_t expected[4] = {16, 25, 36, 21};
    float* matrices[4] = {MP_GetAINetWeights1(5), MP_GetAINetWeights2(5), MP_GetAINetWeights3(5),
                          MP_GetAINetWeights4(5)};
    for (int k = 0; k < 4; ++k) {
        // Matrices are numbered from 1 in this call, hence k + 1.
        EXPECT_EQ(MP_GetAINetWeightCount(5, k + 1), expected[k]);
        ASSERT_NE(matrices[k], nullptr);
        matrices[k][expected[k] - 1] = 1.0f;  // the last element is inside the block (ASan checks)
    }
}

TEST_F(NetSlots, OutOfRangeSlotsReadEmpty)
{
    // The last valid slot is 255, so 256 is the first one beyond the table.
    for (int slot : {-1, 256, 300}) {
        EXPECT_EQ(registerNet(slot, 3, 4, 5, 6, 3), MP_NORESOLUTION);
        EXPECT_EQ(MP_GetAINetLoaded(slot), 0);
        EXPECT_EQ(MP_GetAINetInputNeurons(slot), 0);
        EXPECT_EQ(MP_GetAINetWeights1(slot), nullptr);
        // Nothing to compare here: freeing a slot that doesn't exist simply has to return.
        MP_UI_FreeAINet(slot);
    }
}

TEST_F(NetSlots, ReRegistrationReplacesAndFreeEmptiesTheSlot)
{
    ASSERT_EQ(registerNet(7, 3, 4, 5, 6, 3), MP_SUCCESS);
    ASSERT_EQ(registerNet(7, 2, 2, 2, 2, 1), MP_SUCCESS);  // the first network's blocks go (LSan checks)
    // (2 + 1) * 2 = 6 belongs to the second network; the first would give 16.
    EXPECT_EQ(MP_GetAINetWeightCount(7, 1), 6);
    MP_UI_FreeAINet(7);
    EXPECT_EQ(MP_GetAINetLoaded(7), 0);
    EXPECT_EQ(MP_GetAINetSourceWidth(7), 0);
    EXPECT_EQ(MP_GetAINetConvolutionBlur(7), 0);
    EXPECT_EQ(MP_GetAINetWeights4(7), nullptr);
    EXPECT_EQ(MP_GetAINetWeightCount(7, 4), 0);
}

TEST_F(NetSlots, BadLayerSizesAreRefusedBeforeAllocation)
{
    struct Case {
        int s1, s2, s3, s4, se;
    } cases[] = {
        {0, 4, 5, 6, 3},                             // empty input layer
        {3, -4, 5, 6, 3},                            // negative hidden layer
        {3, 4, 5, 6, MP_AINET_MAXNEURONS + 1},       // beyond the layer bound
        {INT_MAX, 4, 5, 6, 3},                       // (s1 + 1) wraps in 32 bits
        {MP_AINET_MAXNEURONS, MP_AINET_MAXNEURONS, 5, 6, 3},  // product beyond the matrix bound
    };
    for (const Case& c : cases) {
        // The slot is filled again for each case, so the checks below prove that a refused
        // registration also drops the network held before, rather than leaving it in place.
        ASSERT_EQ(registerNet(9, 3, 4, 5, 6, 3), MP_SUCCESS);
        EXPECT_EQ(registerNet(9, c.s1, c.s2, c.s3, c.s4, c.se), MP_NORESOLUTION) << c.s1 << " " << c.s2;
        EXPECT_EQ(MP_GetAINetLoaded(9), 0);
        EXPECT_EQ(MP_GetAINetWeights1(9), nullptr);
    }
}

TEST_F(NetSlots, ClearingTwiceDoesNotLeakHeldNetworks)
{
    // Slots 0 and 255 are the two ends of the table, so a clearing loop that stops short at either
    // end is noticed.
    ASSERT_EQ(registerNet(0, 3, 4, 5, 6, 3), MP_SUCCESS);
    ASSERT_EQ(registerNet(255, 3, 4, 5, 6, 3), MP_SUCCESS);
    MP_UI_ClearAINets();  // a second initialisation: LSan reports the blocks if they were dropped
    EXPECT_EQ(MP_GetAINetLoaded(0), 0);
    EXPECT_EQ(MP_GetAINetWeights1(255), nullptr);
}

}  // namespace
