// The trainer's network record: layer sizes from the block and options, reset and training state, seeded
// weights, standardisation, training images and the grow-only work buffer.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/buffers.h"
#include "engine/ops/ai/network.h"

namespace {

// One description of a network: the block and option values that configure() passes on, plus the
// layer sizes a test expects back.
struct SizeCase {
    // dxy is both the width and the height of the destination block, so the output block has D =
    // dxy * dxy * destchannel values.
    int sx, sy, sourcechannel, dxy, destchannel, extended;
    int position, fourier, gridsize;
    // Expected sizes from input to output. configure() does not read them, so tests that compare
    // none leave the braces empty.
    int s[5];
};

// Resets first, so that no test inherits a network from the one before. The default sizes of -1
// ask for computed layers. Returns the result of MP_NN_Configure: 0 on success, -1 when an
// allocation fails.
int configure(const SizeCase& c, int s1 = -1, int s2 = -1, int s3 = -1, int s4 = -1, int se = -1, int seed = 0)
{
    MP_NN_Reset();
    return MP_NN_Configure(c.sx, c.sy, c.dxy, c.dxy, 20, 1, c.sourcechannel, c.destchannel, 1, 1, c.position,
                           c.fourier, c.extended, 0, 0, c.gridsize, 0, 0, 1, s1, s2, s3, s4, se, seed);
}

TEST(NetworkRecord, LayerSizesFollowBlockOptionsAndShape)
{
    // The first row has 4 * 4 * 3 = 48 inputs and 2 * 2 * 3 = 12 outputs; extended alone changes
    // the hidden sizes in the second.
    const SizeCase cases[] = {
        {4, 4, 3, 2, 3, 0, 0, 0, 0, {48, 48, 48, 48, 12}},
        {4, 4, 3, 2, 3, -2, 0, 0, 0, {48, 27, 16, 12, 12}},
        // Hidden layers below D = 27 are raised to it.
        {1, 1, 1, 3, 3, 0, 0, 0, 0, {1, 27, 27, 27, 27}},
        // sp = 3 + 4 * 2 * 3 + 3 * 3 = 36 on top of 3 source values.
        {1, 1, 3, 1, 3, 0, 1, 2, 3, {39, 39, 39, 39, 3}},
        {2, 2, 3, 1, 3, 3, 0, 0, 0, {12, 21, 24, 27, 3}},
    };
    for (const SizeCase& c : cases) {
        ASSERT_EQ(configure(c), 0);
        const int got[5] = {MP_NN_GetInputNeurons(), MP_NN_GetHidden1Neurons(), MP_NN_GetHidden2Neurons(),
                            MP_NN_GetHidden3Neurons(), MP_NN_GetOutputNeurons()};
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(got[k], c.s[k]) << "extended " << c.extended << " layer " << k;
        EXPECT_NE(MP_NN_GetWeights4(), nullptr);
    }
    EXPECT_EQ(MP_NN_FeatureCount(1, 2, 3, 0, 0, 1), 36);
    // The mask 0x3 has two bits set: 2 * 3 = 6 features with three channels, 2 * 1 = 2 with one.
    EXPECT_EQ(MP_NN_FeatureCount(0, 0, 0, 0, 0x3, 3), 6);
    EXPECT_EQ(MP_NN_FeatureCount(0, 0, 0, 0, 0x3, 1), 2);
    MP_NN_Reset();
}

TEST(NetworkRecord, GivenSizesAreKeptButRaisedToTheOutputBlock)
{
    const SizeCase c{4, 4, 3, 2, 3, 0, 0, 0, 0, {}};
    // D is 12 here, so the 5 is raised to 12 while 20 and 30 stay.
    ASSERT_EQ(configure(c, 48, 20, 5, 30, 12), 0);
    EXPECT_EQ(MP_NN_GetHidden1Neurons(), 20);
    EXPECT_EQ(MP_NN_GetHidden2Neurons(), 12);
    EXPECT_EQ(MP_NN_GetHidden3Neurons(), 30);
    // One size not above 0 makes all five computed.
    ASSERT_EQ(configure(c, 48, 20, 0, 30, 12), 0);
    // 48 and not the given 20: the sizes above 0 are dropped along with the 0.
    EXPECT_EQ(MP_NN_GetHidden1Neurons(), 48);
    MP_NN_Reset();
}

TEST(NetworkRecord, ResetClearsTheNetworkAndConfigureStartsTraining)
{
    const SizeCase c{4, 4, 3, 2, 3, 0, 0, 0, 0, {}};
    ASSERT_EQ(configure(c), 0);
    EXPECT_FLOAT_EQ(MP_NN_GetEta(), 0.75f);
    // 156 neurons: the input layer is not counted.
    EXPECT_EQ(MP_NN_GetNeuronCount(), 48u * 3 + 12);
    // Each neuron has one weight per input plus a bias, hence 49 for 48 inputs: 7056 + 588 = 7644.
    EXPECT_EQ(MP_NN_GetWeightCount(), 49 * 48 * 3 + 49 * 12);
    // Values unlike the reset ones, so the checks below can't pass on state that was never
    // changed.
    MP_NN_SetTrainingState(0.1f, 0.2f, 0.3f, 0.4f, 0.33f, 1234.0f, 7);
    MP_NN_Reset();
    EXPECT_EQ(MP_NN_GetNeuronCount(), 0u);
    EXPECT_FLOAT_EQ(MP_NN_GetEta(), 0.5f);
    EXPECT_EQ(MP_NN_GetIterations(), 0);
    EXPECT_FLOAT_EQ(MP_NN_GetError(), 1e9f);
    EXPECT_EQ(MP_NN_GetWeights1(), nullptr);
    EXPECT_EQ(MP_NN_GetWeights4(), nullptr);
    EXPECT_EQ(MP_NN_GetConvolutionBlurChannel(), 1);
    // Zero and negative values are both raised to 1.
    MP_NN_SetSubdivide(0);
    EXPECT_EQ(MP_NN_GetSubdivide(), 1);
    MP_NN_SetSubdivide(-5);
    EXPECT_EQ(MP_NN_GetSubdivide(), 1);
}

TEST(NetworkRecord, SeedRepeatsItsLow16BitsAndGivesTheSameWeights)
{
    const SizeCase c{2, 2, 3, 1, 3, 0, 0, 0, 0, {}};
    const struct {
        int seed;
        // The low 16 bits stand in both halves: 1 gives 0x00010001 = 65537, and 65536 has none
        // set, so it gives 0.
        uint32_t stored;
    } seeds[] = {{65535, 0xFFFFFFFFu}, {1, 65537u}, {65536, 0u}};
    for (const auto& s : seeds) {
        ASSERT_EQ(configure(c, -1, -1, -1, -1, -1, s.seed), 0);
        EXPECT_EQ(MP_NN_GetSeed(), s.stored);
    }
    ASSERT_EQ(configure(c, -1, -1, -1, -1, -1, 77), 0);
    MP_NN_InitWeights();
    // A copy, because the next configure() resets the network and this pointer can't be relied on
    // afterwards.
    const std::vector<float> first(MP_NN_GetWeights2(), MP_NN_GetWeights2() + MP_NN_GetWeightCount2());
    // Each neuron's input weights are standardised: mean 0, deviation 1; the biases stay in -1..1.
    const int nIn = MP_NN_GetInputNeurons();
    const float* row = MP_NN_GetWeights1();
    float sum = 0, sq = 0;
    for (int i = 0; i < nIn; ++i) {
        sum += row[i];
        sq += row[i] * row[i];
    }
    EXPECT_NEAR(sum / nIn, 0.0f, 1e-5f);
    EXPECT_NEAR(sq / nIn, 1.0f, 1e-4f);
    // The biases follow the input weights of all neurons, so the first one sits at inputs *
    // neurons.
    const float bias = MP_NN_GetWeights1()[nIn * MP_NN_GetHidden1Neurons()];
    EXPECT_LE(std::fabs(bias), 1.0f);

    ASSERT_EQ(configure(c, -1, -1, -1, -1, -1, 77), 0);
    MP_NN_InitWeights();
    EXPECT_EQ(std::vector<float>(MP_NN_GetWeights2(), MP_NN_GetWeights2() + MP_NN_GetWeightCount2()), first);
    MP_NN_Reset();
}

TEST(NetworkRecord, StandardizeOfAConstantRowGivesZeros)
{
    float values[6] = {3, 9, 3, 9, 3, 9};
    // Three values at stride 2 are indices 0, 2 and 4, so the 9s must survive. The deviation is 0
    // here, and the result must be 0, not the NaN of 0 / 0.
    MP_NN_Standardize(3, 2, values);  // every second value: a constant row
    EXPECT_EQ(values[0], 0.0f);
    EXPECT_EQ(values[2], 0.0f);
    EXPECT_EQ(values[4], 0.0f);
    EXPECT_EQ(values[1], 9.0f);
    float row[4] = {1, 2, 3, 4};
    // Mean 2.5 and deviation sqrt(1.25) = 1.118034, dividing by n and not n - 1: -1.5 / 1.118034 =
    // -1.3416.
    MP_NN_Standardize(4, 1, row);
    EXPECT_NEAR(row[0], -1.3416408f, 1e-6f);
    EXPECT_NEAR(row[3], 1.3416408f, 1e-6f);
}

// Before: a failed size stayed recorded, so every later request up to it failed until the program ended.
TEST(NetworkRecord, FailedScratchRequestIsForgotten)
{
    // Starts without a block, since one left by an earlier test could serve the small request
    // below.
    MP_NN_FreeBuffer();
    EXPECT_EQ(MP_NN_GetScratch(0), nullptr);
    MP_RefuseNextAllocations(1);
    EXPECT_EQ(MP_NN_GetScratch(uint64_t(1) << 40), nullptr);
    // Disarms the refusal in case it was not used up, so the next request is a real one.
    MP_RefuseNextAllocations(0);
    void* small = MP_NN_GetScratch(1024);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(MP_NN_GetScratch(512), small);  // grow-only: a smaller request keeps the block
    MP_NN_FreeBuffer();
    EXPECT_EQ(MP_NN_scratch_size, 0u);
}

// Before: a matrix that could not be allocated stayed absent while the sizes were set.
TEST(NetworkRecord, FailedConfigureAllocationLeavesNoNetwork)
{
    const SizeCase c{4, 4, 3, 2, 3, 0, 0, 0, 0, {}};
    // Armed before configure(), so the refusal meets the first allocation made there.
    MP_RefuseNextAllocations(1);
    EXPECT_EQ(configure(c), -1);
    MP_RefuseNextAllocations(0);
    // The sizes must go with the matrices, or later code would see layers without weights.
    EXPECT_EQ(MP_NN_GetNeuronCount(), 0u);
    EXPECT_EQ(MP_NN_GetWeights1(), nullptr);
}

TEST(NetworkRecord, TrainingImagesAreZeroFilledPairs)
{
    ASSERT_EQ(MP_NN_AllocTrainImages(5, 3), 0);
    EXPECT_EQ(MP_NN_GetTrainImageWidth(), 5);
    EXPECT_EQ(MP_NN_GetTrainImageHeight(), 3);
    // Width * height * 3 channels, 45 values in each image.
    for (int i = 0; i < 5 * 3 * 3; ++i) {
        EXPECT_EQ(MP_NN_GetTrainSourceImage()[i], 0);
        EXPECT_EQ(MP_NN_GetTrainDestImage()[i], 0);
    }
    // Refusing a single allocation must fail the pair as a whole; the 5 x 3 images from before are
    // not kept either.
    MP_RefuseNextAllocations(1);
    EXPECT_EQ(MP_NN_AllocTrainImages(4, 4), -1);
    MP_RefuseNextAllocations(0);
    EXPECT_EQ(MP_NN_GetTrainSourceImage(), nullptr);
    EXPECT_EQ(MP_NN_GetTrainImageWidth(), 0);
    MP_NN_FreeTrainImages();
}

}  // namespace
