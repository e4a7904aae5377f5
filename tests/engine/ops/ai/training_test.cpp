// The training loop: moves that lower the error stay, ties and worse moves are undone, the step schedule,
// the timing of the task count, and cancels that keep what was trained and never take a partial error.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/settings/calc.h"
#include "engine/ops/ai/network.h"

namespace {

// A 32 x 32 grey pair: destination = 0.25 + 0.5 x source.
struct Pair {
    std::vector<unsigned short> source, dest;
    explicit Pair(bool black = false) : source(32 * 32 * 3), dest(source.size())
    {
        for (int i = 0; i < 32 * 32; ++i) {
            const float v = black ? 0.0f : float((i * 37) % 1024) / 1023.0f;
            for (int c = 0; c < 3; ++c) {
                source[size_t(i) * 3 + c] = static_cast<unsigned short>(v * 65535.0f);
                dest[size_t(i) * 3 + c] = static_cast<unsigned short>((0.25f + 0.5f * v) * 65535.0f);
            }
        }
    }
    int train(int iterations, int tasks = 0)
    {
        return MP_NN_Train(0.95f, 0.05f, 20.0f, source.data(), dest.data(), 32, 32, -1, iterations, tasks, 1, 0.0f,
                           1.0f);
    }
    float error(int mode, int tasks = 1) const
    {
        return MP_NN_CalcTrainError(source.data(), dest.data(), 32, 32, MP_NN_GetWeights1(), MP_NN_GetWeights2(),
                                    MP_NN_GetWeights3(), MP_NN_GetWeights4(), MP_NN_GetStep(), tasks, mode);
    }
};

// A 1 x 1 grey network of 19 weights (1 -> 2 -> 2 -> 2 -> 1).
void Configure(int subdivide = 1)
{
    MP_NN_Reset();
    ASSERT_EQ(MP_NN_Configure(1, 1, 1, 1, 8, subdivide, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 2, 2, 1, 5), 0);
    MP_NN_InitWeights();
    ASSERT_EQ(MP_NN_GetWeightCount(), 19);
}

std::vector<float> Weights()
{
    std::vector<float> all;
    float* W[4] = {MP_NN_GetWeights1(), MP_NN_GetWeights2(), MP_NN_GetWeights3(), MP_NN_GetWeights4()};
    const int64_t n[4] = {MP_NN_GetWeightCount1(), MP_NN_GetWeightCount2(), MP_NN_GetWeightCount3(),
                          MP_NN_GetWeightCount4()};
    for (int k = 0; k < 4; ++k) all.insert(all.end(), W[k], W[k] + n[k]);
    return all;
}

int g_HookCalls = 0;
int g_CancelAt = -1;
int g_CancelTask = -1;
void CancelHook(int task)
{
    if (task == 0 && ++g_HookCalls == g_CancelAt) MP_UI_SetCancelCalculation(1);
    if (g_CancelTask >= 0 && task == g_CancelTask) MP_UI_SetCancelCalculation(1);
}

class Training : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_UI_SetThreadCountForTests(1);
        MP_UI_SetCancelCalculation(0);
        g_HookCalls = 0;
        g_CancelAt = g_CancelTask = -1;
    }
    void TearDown() override
    {
        MP_NN_TrainErrorBandHook = nullptr;
        MP_UI_SetCancelCalculation(0);
        MP_UI_SetThreadCountForTests(2);
        MP_NN_Reset();
        MP_NN_FreeFeaturePlanes();
    }
};

}  // namespace

TEST_F(Training, TwentyIterationsNeverRaiseTheError)
{
    Configure();
    Pair pair;
    testing::internal::CaptureStdout();
    float last = 1e9f, first = 0.0f;
    for (int i = 0; i < 20; ++i) {
        pair.train(1, 0);
        EXPECT_LE(MP_NN_GetError(), last) << i;
        last = MP_NN_GetError();
        if (i == 0) first = last;
    }
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(MP_NN_GetIterations(), 20);
    EXPECT_LT(MP_NN_GetError(), first);
    EXPECT_FLOAT_EQ(MP_NN_GetError(), pair.error(0));  // the stored error is the weights' error
    EXPECT_NEAR(MP_NN_GetErrorOverfit(), pair.error(1), pair.error(1) * 1e-5f);
    EXPECT_GT(MP_NN_GetTime(), 0.0);
}

TEST_F(Training, NoIterationsOrNoWeightInReachTouchNothing)
{
    Configure();
    Pair pair;
    const std::vector<float> before = Weights();
    const float eta = MP_NN_GetEta();
    testing::internal::CaptureStdout();
    pair.train(0);
    EXPECT_EQ(Weights(), before);
    EXPECT_EQ(MP_NN_GetEta(), eta);
    EXPECT_EQ(MP_NN_GetIterations(), 0);

    // K above M: no weight is tried, the error stands still and eta shrinks, then gets its push; the wobble
    // starts at sin 0.
    MP_NN_SetSubdivide(40);
    MP_NN_SetTrainingState(0.5f, 1e9f, 1e9f, 1e9f, 0.6f, 0.0f, 20);  // iter 20 mod 40 = 20 >= 19
    pair.train(1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(Weights(), before);
    const float K = 40.0f;
    float expected = 0.6f * (1.0f - (1.0f - 0.95f) / K) + 2.5e-4f / K;
    expected = std::pow(expected, 1.0f + 0.05f * std::sin(2.0f * 3.1415927f * 20.0f / (std::pow(K, 0.333f) * 20.0f)));
    EXPECT_FLOAT_EQ(MP_NN_GetEta(), expected);
    EXPECT_EQ(MP_NN_GetIterations(), 21);
}

TEST_F(Training, TiesAreUndoneAndTheFirstMoveIsTaken)
{
    Configure(19);  // only weight 0 is tried: the weight of the single input in W1
    Pair black(true);  // the input is 0, so weight 0 changes nothing
    testing::internal::CaptureStdout();
    const float tie = black.error(0);
    MP_NN_SetTrainingState(tie, 1e9f, 1e9f, 1e9f, 0.6f, 0.0f, 0);
    const std::vector<float> before = Weights();
    black.train(1);
    EXPECT_EQ(Weights(), before);
    EXPECT_EQ(MP_NN_GetError(), tie);

    // After configuration the error is 1e9: the first move is accepted.
    Configure(19);
    Pair pair;
    ASSERT_EQ(MP_NN_GetError(), 1e9f);
    const float w0 = MP_NN_GetWeights1()[0];
    const float eta = MP_NN_GetEta();
    pair.train(1);
    testing::internal::GetCapturedStdout();
    EXPECT_FLOAT_EQ(MP_NN_GetWeights1()[0], w0 - eta);  // an even iteration tries downward first
    EXPECT_LT(MP_NN_GetError(), 1e9f);
}

TEST_F(Training, SixteenWorkersTimeTaskCountsThreeToEight)
{
    MP_UI_SetThreadCountForTests(16);
    Configure();
    Pair pair;
    testing::internal::CaptureStdout();
    const int c = pair.train(5, 0);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_GE(c, 2);
    EXPECT_LE(c, 7);
    for (int l = 2; l <= 7; ++l) EXPECT_NE(log.find("T:" + std::to_string(l) + " - Sumtime"), std::string::npos) << l;
    EXPECT_EQ(log.find("T:1 "), std::string::npos);
    EXPECT_EQ(log.find("T:8 "), std::string::npos);
    // The marked line is the chosen count.
    const size_t marked = log.rfind(" *");
    ASSERT_NE(marked, std::string::npos);
    EXPECT_EQ(log.rfind("T:" + std::to_string(c) + " ", marked), log.rfind("T:", marked));
    EXPECT_EQ(pair.train(1, c), c);  // a later call keeps the count
}

TEST_F(Training, ACancelKeepsWhatWasTrainedAndNeverTakesAPartialError)
{
    Configure();
    Pair pair;
    testing::internal::CaptureStdout();
    pair.train(2);
    const int iter = MP_NN_GetIterations();
    const float eta = MP_NN_GetEta();
    // Cancel at the sixth evaluation of the third iteration.
    MP_NN_TrainErrorBandHook = CancelHook;
    g_CancelAt = 6;
    pair.train(5, 1);
    MP_UI_SetCancelCalculation(0);
    EXPECT_EQ(MP_NN_GetIterations(), iter);
    EXPECT_EQ(MP_NN_GetEta(), eta);
    EXPECT_NEAR(MP_NN_GetError(), pair.error(0), pair.error(0) * 1e-5f);  // accepted moves stay with their error

    // Two tasks, the second cancelled before it starts: a partial sum is never stored.
    MP_UI_SetThreadCountForTests(4);  // E = 2: two tasks once the count is known
    g_HookCalls = 0;
    g_CancelAt = -1;
    g_CancelTask = 0;
    pair.train(1, 1);
    MP_UI_SetCancelCalculation(0);
    MP_NN_TrainErrorBandHook = nullptr;
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(MP_NN_GetIterations(), iter);
    EXPECT_NEAR(MP_NN_GetError(), pair.error(0, 2), pair.error(0, 2) * 1e-5f);
}
