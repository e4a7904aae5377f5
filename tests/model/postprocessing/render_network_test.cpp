// The network stage of the render: the trainer's network runs over the working image only when a network
// exists and the training area's active switch is on, at the area's intensity.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/tables.h"
#include "engine/ops/ai/network.h"
#include "model/postprocessing/postprocessing.h"
#include "model/postprocessing/render.h"
#include "model/postprocessing/render_settings.h"

namespace {

using Image = std::vector<uint16_t>;

Image RenderEmptyStack(const Image& in, int w, int h, bool active, float intensity)
{
    SRenderSettings settings;
    settings.networkActive = active;
    settings.networkIntensity = intensity;
    SetRenderSettings(settings);
    CPostProcessing stack;
    EXPECT_TRUE(PrepareWorkBuffer(in.data(), w, h, w, h, false));
    stack.Process(w, h, false);
    int ww = 0, hh = 0;
    const uint16_t* pixels = GetWorkBuffer(false, &ww, &hh);
    Image out(pixels, pixels + size_t(ww) * hh * 3);
    FreeWorkBuffers();
    SetRenderSettings(SRenderSettings());
    return out;
}

TEST(RenderNetworkStage, TrainerNetworkRunsOnlyWhenPresentAndActive)
{
    MP_InitLookupTables();
    const int W = 6, H = 4;
    Image in(size_t(W) * H * 3);
    for (size_t i = 0; i < in.size(); ++i) in[i] = uint16_t(1000 + i * 997);

    MP_NN_Reset();
    EXPECT_EQ(RenderEmptyStack(in, W, H, true, 1.0f), in);  // no network
    // A configured network of zero weights outputs one half: 32767 at full intensity.
    ASSERT_EQ(MP_NN_Configure(1, 1, 1, 1, 20, 1, 3, 3, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, -1, -1, -1, -1, -1, 0), 0);
    EXPECT_EQ(RenderEmptyStack(in, W, H, false, 1.0f), in);  // switched off
    EXPECT_EQ(RenderEmptyStack(in, W, H, true, 1.0f), Image(in.size(), 32767));
    const Image half = RenderEmptyStack(in, W, H, true, 0.5f);
    for (size_t i = 0; i < in.size(); ++i)
        ASSERT_EQ(half[i], uint16_t(32767.5f * 0.5f + float(in[i]) * 0.5f)) << i;
    MP_NN_Reset();
}

}  // namespace
