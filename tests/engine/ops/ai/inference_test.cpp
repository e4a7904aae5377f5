// Network inference: the activation of a zero network, blending by intensity, masking curve and output
// channels, the averaging of overlapping destination blocks, the pass count, refused descriptions and
// results that do not depend on the thread count.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ops/ai/ai_test_util.h"
#include "engine/ops/ai/network.h"

namespace {

using aitest::flat;
using aitest::Net;
using optest::Image;

TEST(NetworkInference, ZeroNetworkOutputsHalfEverywhere)
{
    const Image in = optest::randomImage(13, 9, 1);
    for (int sxy : {1, 3}) {
        const Image out = Net::make(sxy, sxy, 3, 1, 3).apply(in, 1.0f);
        for (uint16_t v : out.pixels)
            ASSERT_EQ(v, 32767) << sxy;  // trunc(sigma(0) * 65535)
    }
}

TEST(NetworkInference, OverlappingBlocksAverageTheirResults)
{
    // Zero network, full intensity: every covering block adds trunc(32767.5 / m).
    const Image in = optest::randomImage(7, 6, 2);
    const Image two = Net::make(1, 1, 3, 2, 3).apply(in, 1.0f);
    EXPECT_EQ(two.at(2, 2)[0], 4 * 8191);
    EXPECT_EQ(two.at(6, 2)[1], 2 * 16383);  // last column
    EXPECT_EQ(two.at(6, 5)[2], 32767);      // last column and row
    EXPECT_EQ(two.at(0, 0)[0], 4 * 8191);   // first row and column are covered four times
    const Image three = Net::make(1, 1, 3, 3, 3).apply(in, 1.0f);
    EXPECT_EQ(three.at(3, 3)[0], 9 * 3640);
    EXPECT_EQ(three.at(0, 3)[1], 6 * 5461);
    EXPECT_EQ(three.at(6, 5)[2], 4 * 8191);
    // One row: every pixel is in the last row.
    const Image row = optest::randomImage(5, 1, 3);
    const Image one = Net::make(1, 1, 3, 2, 3).apply(row, 1.0f);
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(one.at(x, 0)[0], 2 * 16383) << x;
    EXPECT_EQ(one.at(4, 0)[0], 32767);
}

// Before: a destination block without a writer returned before the destination was cleared (the picture
// stayed as it was), and a 4 x 4 block would have been written with the 3 x 3 pattern.
TEST(NetworkInference, BlockWithoutWriterLeavesTheDestinationBlack)
{
    const Image in = optest::randomImage(9, 7, 8);
    const struct {
        int dx, dy;
    } cases[] = {{4, 4}, {5, 5}, {2, 3}, {4, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dx << " x " << c.dy);
        Net net = Net::make(1, 1, 3, 1, 3, 6);
        net.d.dx = c.dx;
        net.d.dy = c.dy;
        const int D = c.dx * c.dy * 3;
        net.d.s2 = net.d.s3 = net.d.s4 = net.d.se = D;
        const int s[5] = {net.d.s1, D, D, D, D};
        for (int k = 0; k < 4; ++k)
            net.W[k].assign(static_cast<size_t>((s[k] + 1) * s[k + 1]), 0.0f);
        net.randomise(21);
        const Image out = net.apply(in, 1.0f);
        EXPECT_EQ(optest::largestDifference(out, aitest::flat(9, 7, 0, 0, 0)), 0);
    }
}

TEST(NetworkInference, IntensityAndMaskingKeepTheSource)
{
    const Image in = optest::randomImage(11, 8, 4);
    Net net = Net::make(3, 3, 3, 1, 3, 6);
    net.randomise(11);
    EXPECT_EQ(net.apply(in, 0.0f), in);
    EXPECT_EQ(net.apply(in, 1.0f, 0.0f), in);  // masking curve 0 everywhere
    for (int dxy : {2, 3}) {
        Net block = Net::make(3, 3, 3, dxy, 3, 6);
        block.randomise(12);
        // Up to one unit per covering block lost to the truncated shares.
        EXPECT_LE(optest::largestDifference(block.apply(in, 0.0f), in), dxy * dxy) << dxy;
    }
}

TEST(NetworkInference, OneOutputChannelDrivesAllThree)
{
    const Image in = optest::rowImage({{0, 20000, 65535}});
    const Image out = Net::make(1, 1, 3, 1, 1).apply(in, 0.5f);
    // v = 0.5 * 65535 * 0.5 + source * 0.5 per channel.
    EXPECT_EQ(out.at(0, 0)[0], 16383);
    EXPECT_EQ(out.at(0, 0)[1], 26383);
    EXPECT_EQ(out.at(0, 0)[2], 49151);
}

TEST(NetworkInference, PassCountGrowsWithImageAndNetwork)
{
    EXPECT_EQ(MP_NN_PassCount(10000000, 1, 20000), 5);
    EXPECT_EQ(MP_NN_PassCount(4000, 2500, 6000), 3);
    EXPECT_EQ(MP_NN_PassCount(640, 480, 20000), 1);
    const Image in = optest::randomImage(6, 6, 5);
    Net::make(1, 1, 3, 1, 3).apply(in, 1.0f);
    EXPECT_EQ(MP_NN_LastPassCount(), 1);
}

// Before: a description whose sizes did not fit its block, or a missing matrix, was run and read past
// the vectors and weights.
TEST(NetworkInference, InconsistentNetworkIsRefused)
{
    const Image in = optest::randomImage(6, 5, 6);
    Net wrongInput = Net::make(2, 2, 3, 1, 3);
    ++wrongInput.d.s1;
    wrongInput.W[0].resize(static_cast<size_t>((wrongInput.d.s1 + 1) * wrongInput.d.s2));
    EXPECT_EQ(wrongInput.apply(in, 1.0f), in);
    Net smallOutput = Net::make(1, 1, 3, 2, 3);
    smallOutput.d.se = 3;
    EXPECT_EQ(smallOutput.apply(in, 1.0f), in);
    Net noMatrix = Net::make(1, 1, 3, 1, 3);
    noMatrix.W[2].clear();
    Image out = in;
    const MP_NN_Description& d = noMatrix.d;
    MP_NN_Apply(in.pixels.data(), out.data(), 6, 5, 1.0f, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 1, 1, 1, 1, 1, 1,
                noMatrix.W[0].data(), noMatrix.W[1].data(), nullptr, noMatrix.W[3].data(), d.sx, d.sy, 3, 1, 1, 3,
                d.s1, d.s2, d.s3, d.s4, d.se, 0, 0, 0, 0, 0, 0, 1, -1, 0, 0);
    EXPECT_EQ(out, in);
}

TEST(NetworkInference, TrainerRecordIsRestoredAndRunByApplyCurrent)
{
    MP_NN_Reset();
    ASSERT_EQ(MP_NN_Configure(2, 2, 1, 1, 20, 1, 3, 3, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, -1, -1, -1, -1, -1, 0), 0);
    const Image in = optest::randomImage(8, 8, 7);
    Net::make(3, 3, 1, 3, 1).randomise(3).apply(in, 1.0f);
    EXPECT_EQ(MP_NN_GetSourceBlockWidth(), 2);
    EXPECT_EQ(MP_NN_GetDestBlockWidth(), 1);
    EXPECT_EQ(MP_NN_GetInputNeurons(), 12);
    // The configured weights are zero: the trainer's network writes 32767 everywhere.
    Image out = in;
    MP_NN_ApplyCurrent(in.pixels.data(), out.data(), 8, 8, 1.0f, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 1, 1, 1, 1, 1, 1, 49,
                       0, 1);
    EXPECT_EQ(out, flat(8, 8, 32767, 32767, 32767));
    MP_NN_Reset();
}

TEST(NetworkInference, SameResultForEveryThreadCount)
{
    const Image in = optest::randomImage(23, 17, 8);
    Net net = Net::make(3, 3, 3, 3, 3, 30, 0x1 | 0x100000 | (uint64_t(1) << 32), 1);
    net.randomise(21, 0.5f);
    Image first;
    for (int threads : {1, 3, 8}) {
        optest::ScopedThreads scoped(threads);
        const Image out = net.apply(in, 0.8f);
        if (threads == 1)
            first = out;
        else
            EXPECT_EQ(out, first) << threads << " threads";
    }
    EXPECT_NE(first, in);
}

// A pixel-by-pixel forward pass in the order every neuron's sum keeps: eight lanes over the first
// n - n % 8 products (lane k takes inputs k, k + 8, ...), joined ((l0 + l4) + (l1 + l5)) + ((l2 + l6) +
// (l3 + l7)), then the remaining products one by one, then the bias; sigma(z) = 1 / (1 + exp(-z / 2)).
std::vector<float> referenceLayer(const std::vector<float>& W, const std::vector<float>& in, int nOut)
{
    const int n = static_cast<int>(in.size()), full = n - n % 8;
    std::vector<float> out(static_cast<size_t>(nOut));
    for (int j = 0; j < nOut; ++j) {
        const float* w = W.data() + static_cast<size_t>(j) * n;
        float lane[8] = {};
        for (int i = 0; i < full; ++i)
            lane[i % 8] += w[i] * in[static_cast<size_t>(i)];
        float tail = 0.0f;
        for (int i = full; i < n; ++i)
            tail += w[i] * in[static_cast<size_t>(i)];
        const float sum =
            (((lane[0] + lane[4]) + (lane[1] + lane[5])) + ((lane[2] + lane[6]) + (lane[3] + lane[7]))) + tail;
        const float z = sum + W[static_cast<size_t>(nOut) * n + j];
        out[static_cast<size_t>(j)] = 1.0f / (1.0f + std::exp(-z * 0.5f));
    }
    return out;
}

// The forward pass runs several pixels at once, with a short block at the end of each row; every pixel
// must get exactly the sums of its own block. The weight plane writes trunc(clamp(o0 + o1 + o2, 0, 3)
// 0.33333 65535) through an identity output table.
TEST(NetworkInference, BlockedForwardPassMatchesAPixelByPixelReference)
{
    const Image in = optest::randomImage(21, 5, 9);
    Net net = Net::make(3, 3, 3, 1, 3, 30);
    net.randomise(17, 0.4f);
    for (int i = 0; i < 65536; ++i)
        MP_AIOutputTable[i] = i;
    const MP_NN_Description& d = net.d;
    std::vector<uint16_t> plane(static_cast<size_t>(in.width) * in.height, 0);
    ASSERT_TRUE(MP_NN_ApplyHDR(in.pixels.data(), plane.data(), in.width, in.height, net.W[0].data(), net.W[1].data(),
                               net.W[2].data(), net.W[3].data(), 3, 3, 3, 1, 1, 3, d.s1, d.s2, d.s3, d.s4, d.se, 0, 0,
                               0, 0, 0, 0, 1, -1, 0.0f, 0.0f, 3, 1));
    const int layers[5] = {d.s1, d.s2, d.s3, d.s4, d.se};
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x) {
            std::vector<float> v;
            for (int ky = -1; ky <= 1; ++ky)
                for (int kx = -1; kx <= 1; ++kx) {
                    const uint16_t* c = in.at(std::clamp(x + kx, 0, in.width - 1), std::clamp(y + ky, 0, in.height - 1));
                    for (int ch = 0; ch < 3; ++ch)
                        v.push_back(c[ch] * (1.0f / 65535.0f));
                }
            for (int k = 0; k < 4; ++k)
                v = referenceLayer(net.W[k], v, layers[k + 1]);
            const float sum = std::clamp(v[0] + v[1] + v[2], 0.0f, 3.0f);
            ASSERT_EQ(plane[static_cast<size_t>(y) * in.width + x], static_cast<int>(sum * 0.33333f * 65535.0f))
                << x << ", " << y;
        }
}

// Networks that read their source block alone build their inputs straight into the vector lanes; those
// with features go through the input vector of each pixel. Both, at every width from 1 to 67 (every
// position of a short last block), must give each pixel the result of its own pixel-by-pixel pass, blended
// by intensity with a masking curve of 1.
TEST(NetworkInference, ForwardPassMatchesAPixelByPixelReferenceAtEveryWidth)
{
    struct Case {
        int sxy, sourcechannel, destchannel, hidden, position;
    };
    const Case cases[] = {{1, 3, 3, 3, 0}, {2, 1, 1, 5, 0}, {3, 3, 3, 10, 0}, {1, 3, 3, 6, 1}};
    for (const Case& c : cases) {
        Net net = Net::make(c.sxy, c.sxy, c.sourcechannel, 1, c.destchannel, c.hidden, 0, c.position);
        net.randomise(29 + c.sxy, 2.0f);
        const MP_NN_Description& d = net.d;
        const int layers[5] = {d.s1, d.s2, d.s3, d.s4, d.se};
        for (int width = 1; width <= 67; ++width) {
            const Image in = optest::randomImage(width, 2, width);
            for (float intensity : {1.0f, 0.6f}) {
                const Image out = net.apply(in, intensity);
                for (int y = 0; y < in.height; ++y)
                    for (int x = 0; x < width; ++x) {
                        std::vector<float> v;
                        if (c.position) {
                            const float fx = static_cast<float>(x) / static_cast<float>(width);
                            const float fy = static_cast<float>(y) / static_cast<float>(in.height);
                            v = {fx, fy, 2.0f * ((fy - 0.5f) * (fy - 0.5f) + (fx - 0.5f) * (fx - 0.5f))};
                        }
                        for (int ky = -(c.sxy / 2); ky < c.sxy - c.sxy / 2; ++ky)
                            for (int kx = -(c.sxy / 2); kx < c.sxy - c.sxy / 2; ++kx) {
                                const uint16_t* p =
                                    in.at(std::clamp(x + kx, 0, width - 1), std::clamp(y + ky, 0, in.height - 1));
                                if (c.sourcechannel == 3)
                                    for (int ch = 0; ch < 3; ++ch)
                                        v.push_back(p[ch] * (1.0f / 65535.0f));
                                else
                                    v.push_back(static_cast<float>(p[0] + p[1] + p[2]) * 0.333333f *
                                                (1.0f / 65535.0f));
                            }
                        for (int k = 0; k < 4; ++k)
                            v = referenceLayer(net.W[k], v, layers[k + 1]);
                        for (int ch = 0; ch < 3; ++ch) {
                            const float o = std::clamp(v[c.destchannel == 1 ? 0 : ch], 0.0f, 1.0f);
                            const float value = o * 65535.0f * intensity +
                                                static_cast<float>(in.at(x, y)[ch]) * (1.0f - intensity);
                            ASSERT_EQ(out.at(x, y)[ch], static_cast<int>(std::clamp(value, 0.0f, 65535.0f)))
                                << c.sxy << " " << c.position << " width " << width << " at " << x << ", " << y;
                        }
                    }
            }
        }
    }
}

}  // namespace
