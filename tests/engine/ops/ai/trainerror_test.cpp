// The training error: the sample grid and its two parities, the split into band tasks, the target block,
// and the rotated and contrast versions of the samples.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/settings/calc.h"
#include "engine/ops/ai/network.h"

namespace {

struct Pair {
    int w, h;
    std::vector<unsigned short> source, dest;
    Pair(int width, int height) : w(width), h(height), source(size_t(width) * height * 3), dest(source.size()) {}
    // A pattern that differs in every pixel and channel.
    Pair& pattern()
    {
        for (size_t i = 0; i < source.size(); ++i) {
            source[i] = static_cast<unsigned short>((i * 7919u) % 65536u);
            dest[i] = static_cast<unsigned short>((i * 104729u + 4000u) % 65536u);
        }
        return *this;
    }
    float error(int tasks, int mode, int step = 8) const
    {
        return MP_NN_CalcTrainError(source.data(), dest.data(), w, h, MP_NN_GetWeights1(), MP_NN_GetWeights2(),
                                    MP_NN_GetWeights3(), MP_NN_GetWeights4(), step, tasks, mode);
    }
};

// A configured trainer with seeded weights.
void Configure(int sx, int sourcechannel, int destchannel, int position = 0, int permutation = 0, int contrast = 0,
               int gridw = 1, bool zeroWeights = false)
{
    MP_NN_Reset();
    ASSERT_EQ(MP_NN_Configure(sx, sx, 1, 1, 8, 1, sourcechannel, destchannel, gridw, 1, position, 0, 0, permutation,
                              contrast, 0, 0, 0, 1, -1, 4, 4, 4, -1, 11),
              0);
    if (!zeroWeights) MP_NN_InitWeights();
}

float Sigma(float z) { return 1.0f / (1.0f + std::exp(-z / 2.0f)); }

// One sample through the network, one layer after the other.
std::vector<float> Forward(std::vector<float> in)
{
    const float* W[4] = {MP_NN_GetWeights1(), MP_NN_GetWeights2(), MP_NN_GetWeights3(), MP_NN_GetWeights4()};
    const int n[5] = {MP_NN_GetInputNeurons(), MP_NN_GetHidden1Neurons(), MP_NN_GetHidden2Neurons(),
                      MP_NN_GetHidden3Neurons(), MP_NN_GetOutputNeurons()};
    for (int k = 0; k < 4; ++k) {
        std::vector<float> out(size_t(n[k + 1]));
        for (int j = 0; j < n[k + 1]; ++j) {
            float sum = 0.0f;
            for (int i = 0; i < n[k]; ++i) sum += W[k][int64_t(j) * n[k] + i] * in[size_t(i)];
            out[size_t(j)] = Sigma(sum + W[k][int64_t(n[k + 1]) * n[k] + j]);
        }
        in = out;
    }
    return in;
}

class TrainError : public ::testing::Test {
protected:
    void SetUp() override { MP_UI_SetThreadCountForTests(2); }
    void TearDown() override
    {
        MP_NN_Reset();
        MP_NN_TrainErrorBandHook = nullptr;
    }
};

}  // namespace

TEST_F(TrainError, GridsWithoutPointsOrWithOneGiveTheirParity)
{
    Configure(1, 3, 3);
    Pair none(4, 4);
    none.pattern();
    EXPECT_EQ(MP_NN_TrainGridCount(4, 4, 1), 0);
    EXPECT_EQ(none.error(3, 0, 1), 0.0f);
    Pair one(8, 8);  // spacing 4: only the point (0, 0)
    one.pattern();
    ASSERT_EQ(MP_NN_TrainGridCount(8, 8, 2), 1);
    EXPECT_GT(one.error(1, 0, 2), 0.0f);
    EXPECT_EQ(one.error(1, 1, 2), 0.0f);
}

TEST_F(TrainError, EqualsTheSamplesOneByOneForAnyTaskCount)
{
    // With position features (two tiles across: positions repeat at x + w / 2), and networks reading their
    // source block alone: colour, and grey with an even block. Step 8 spaces the points 6 x 5 apart; step 48
    // puts them one pixel apart, so the 9 x 9 blocks of the last columns and rows reach past the image.
    const struct {
        int sx, sourcechannel, position, step;
    } nets[] = {{3, 3, 1, 8}, {3, 3, 0, 8}, {2, 1, 0, 8}, {9, 1, 0, 48}};
    for (const auto& net : nets) {
        SCOPED_TRACE(testing::Message() << "block " << net.sx << " channels " << net.sourcechannel << " position "
                                        << net.position << " step " << net.step);
        Configure(net.sx, net.sourcechannel, 3, net.position, 0, 0, 2);
        Pair p(48, 40);
        p.pattern();
        const int step = net.step;
        const int stepX = std::max(1, 48 / step), stepY = std::max(1, 40 / step);
        std::vector<std::pair<int, int>> points;
        for (int y = net.sx / 2; y < 40 - stepY - 2; y += stepY)
            for (int x = net.sx / 2; x < 48 - stepX - 2; x += stepX) points.emplace_back(x, y);
        const int n = int(points.size());
        ASSERT_EQ(MP_NN_TrainGridCount(48, 40, step), n);
        for (int mode : {0, 1}) {
            double sum = 0.0;
            int taken = 0;
            for (int g = mode; g < n; g += 2, ++taken) {
                const auto [x, y] = points[size_t(g)];
                std::vector<float> in(static_cast<size_t>(MP_NN_GetInputNeurons()));
                MP_NN_InputVectorAt(in.data(), p.source.data(), x, y, p.w, p.h,
                                    std::fmod(float(x) / 48.0f * 2.0f, 1.0f), float(y) / 40.0f);
                const std::vector<float> out = Forward(in);
                for (int c = 0; c < 3; ++c) {
                    const float t = p.dest[(size_t(y) * 48 + x) * 3 + c] / 65535.0f;
                    sum += double(t - out[size_t(c)]) * double(t - out[size_t(c)]);
                }
            }
            if (mode == 0) {
                ASSERT_NE(taken % 8, 0);  // a tail batch is run
            }
            // The mean over the points of this parity, as the network gives it on them.
            const double expected = sum / taken / 3.0;
            for (int tasks : {1, 3, 200})
                EXPECT_NEAR(p.error(tasks, mode, step), expected, expected * 2e-5) << tasks;
        }
    }
}

TEST_F(TrainError, GreyTargetOfAWhiteBlock)
{
    Configure(1, 3, 1, 0, 0, 0, 1, true);  // zero weights: every output is 0.5
    Pair p(32, 32);
    std::fill(p.dest.begin(), p.dest.end(), 65535);
    ASSERT_GT(MP_NN_TrainGridCount(32, 32, 8), 1);
    const float t = 3.0f * 65535.0f * 0.333333f / 65535.0f;
    EXPECT_NEAR(t, 0.999999f, 1e-7f);
    // Every sample has the same error, so does their mean, for either parity (it was halved before).
    EXPECT_NEAR(p.error(1, 0), (t - 0.5f) * (t - 0.5f), 1e-6f);
    EXPECT_NEAR(p.error(1, 1), (t - 0.5f) * (t - 0.5f), 1e-6f);

}

TEST_F(TrainError, VersionsOfTheSamples)
{
    // Grey images: rotations change nothing.
    Pair grey(40, 40);
    for (size_t i = 0; i < grey.source.size(); i += 3) {
        const auto v = static_cast<unsigned short>((i * 37) % 65536);
        for (int c = 0; c < 3; ++c) {
            grey.source[i + c] = v;
            grey.dest[i + c] = static_cast<unsigned short>(65535 - v);
        }
    }
    Configure(2, 3, 3, 1, 0, 0);
    const float plain = grey.error(2, 0);
    Configure(2, 3, 3, 1, 1, 0);
    EXPECT_NEAR(grey.error(2, 0), plain, plain * 1e-5f);

    // One source channel: a pure red pixel weighted by the channel each rotation puts first.
    Configure(1, 1, 1, 0, 1, 0);
    const unsigned short red[3] = {65535, 0, 0};
    const float expected[3] = {0.5f, 0.25f, 0.25f};
    for (int k = 0; k < 3; ++k) {
        float v = -1.0f;
        MP_NN_InputVectorVersion(&v, red, 0, 0, 1, 1, 0.0f, 0.0f, k, 1.0f);
        EXPECT_FLOAT_EQ(v, expected[k]) << k;
    }
    // With contrast, 0 and 1 stay as they are in every version.
    Configure(1, 3, 3, 0, 0, 1);
    const unsigned short ends[3] = {0, 65535, 0};
    for (float p : {1.0f, 0.8f, 1.25f}) {
        float v[3];
        MP_NN_InputVectorVersion(v, ends, 0, 0, 1, 1, 0.0f, 0.0f, -1, p);
        EXPECT_EQ(v[0], 0.0f);
        EXPECT_EQ(v[1], 1.0f);
    }
    // A white destination block with one channel: target 1 in every version, so zero weights (output 0.5)
    // give 0.25 per sample in all three versions alike.
    for (const int option : {1, 2}) {
        Configure(1, 3, 1, 0, option == 1 ? 1 : 0, option == 2 ? 1 : 0, 1, true);
        Pair white(32, 32);
        std::fill(white.dest.begin(), white.dest.end(), 65535);
        const float got = white.error(1, 0);
        if (option == 1)
            EXPECT_NEAR(got, 0.25f, 1e-6f);
        else  // the power versions of 0.999999 stay just below 1
            EXPECT_NEAR(got, 0.25f, 1e-5f);
    }
}

// The trainer's error and the network run over the picture as the operators run it (every pixel, written
// as 16-bit values) agree on the trainer's samples within the rounding of the 16-bit result. The trainer
// reported half of it before: it divided one parity's errors by the points of both.
TEST_F(TrainError, AgreesWithTheNetworkRunOverThePictureOnTheSameSamples)
{
    Configure(3, 3, 3, 1);
    const int w = 48, h = 40, step = 8;
    Pair p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * w + x) * 3 + c;
                p.source[i] = static_cast<unsigned short>(20000 + 9000 * std::sin(0.3 * x + c) + 7000 * std::cos(0.2 * y));
                p.dest[i] = static_cast<unsigned short>(65535 - p.source[i] / 2 - 3000 * c);
            }
    std::vector<unsigned short> result(p.source.size());
    MP_NN_ApplyCurrent(p.source.data(), result.data(), w, h, 1.0f, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.0f, 1.0f,
                       1.0f, 1.0f, 1.0f, 1.0f, -1, 0.0f, 0.0f);
    const int stepX = std::max(1, w / step), stepY = std::max(1, h / step);
    double sum[2] = {0.0, 0.0};
    int count[2] = {0, 0}, g = 0;
    for (int y = 1; y < h - stepY - 2; y += stepY)
        for (int x = 1; x < w - stepX - 2; x += stepX, ++g)
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * w + x) * 3 + c;
                const double d = (double(result[i]) - double(p.dest[i])) / 65535.0;
                sum[g % 2] += d * d / 3.0;
                count[g % 2] += c == 0 ? 1 : 0;
            }
    ASSERT_EQ(g, MP_NN_TrainGridCount(w, h, step));
    for (int mode : {0, 1}) {
        const double program = sum[mode] / count[mode];
        ASSERT_GT(program, 1e-3) << "a network that is far from its target";
        EXPECT_NEAR(p.error(2, mode, step), program, program * 1e-3) << "parity " << mode;
    }
}
