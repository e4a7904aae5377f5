// The LUT stage at the end of a render: when it leaves the image alone, the plain LUT at default
// settings, the identity LUT, the neutral band of the settings, the painter-window switch, the lattice
// kept through a video job, and renders with different snapshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/lattice.h"
#include "engine/core/settings/interface.h"
#include "engine/core/settings/video.h"
#include "engine/core/tables.h"
#include "model/lut/lut_settings.h"
#include "model/lut/lut_stage.h"
#include "model/postprocessing/postprocessing.h"
#include "model/postprocessing/render.h"
#include "model/postprocessing/render_settings.h"

namespace {

using Image = std::vector<uint16_t>;
using Snapshot = std::shared_ptr<const lut::SLUTSnapshot>;

// An image is 37 * 23 * 3 = 2553 samples. Render passes this pair as both sizes of the work
// buffer, and Mapped maps images of this size only, so whole images can be compared with ==.
constexpr int W = 37, H = 23;

Image Synthetic(unsigned seed)
{
    // The standard fixes the output of mt19937 for a given seed, so a seed gives the same noise on
    // every platform. The low 16 bits are kept, so samples are spread over the full range
    // 0..65535.
    std::mt19937 random(seed);
    Image image(size_t(W) * H * 3);
    for (uint16_t& v : image) v = uint16_t(random() & 0xFFFF);
    return image;
}

// A lattice of size n mapping (r, g, b) to a colour that leaves 0..1 at the ends of the axes.
std::vector<float> Curved(int n)
{
    std::vector<float> lattice(size_t(3) * n * n * n);
    for (int b = 0; b < n; ++b)
        for (int g = 0; g < n; ++g)
            for (int r = 0; r < n; ++r) {
                // Dividing by n - 1 puts the last node at exactly 1.0, so n must be at least 2.
                const float o[3] = {float(r) / float(n - 1), float(g) / float(n - 1), float(b) / float(n - 1)};
                // Red runs fastest and blue slowest, three floats per node. For n = 5 the node (r,
                // g, b) = (1, 2, 3) starts at float 3 * (75 + 10 + 1) = 258.
                float* e = &lattice[3 * (size_t(b) * n * n + size_t(g) * n + r)];
                // Red runs from -0.1 to 1.15, green from 0 to 1.1 and blue from -0.15 to 1.15. The
                // overshoot is what makes clamping visible in the tests.
                e[0] = 1.2f * std::sqrt(o[0]) - 0.1f + 0.05f * o[2];
                e[1] = 0.9f * o[1] * o[1] + 0.2f * o[0];
                e[2] = 1.3f * o[2] - 0.15f;
            }
    return lattice;
}

// Each node holds its own coordinates, in the same node order as Curved, so interpolating between
// nodes gives back the input colour up to rounding.
std::vector<float> Identity(int n)
{
    std::vector<float> lattice(size_t(3) * n * n * n);
    for (int b = 0; b < n; ++b)
        for (int g = 0; g < n; ++g)
            for (int r = 0; r < n; ++r) {
                float* e = &lattice[3 * (size_t(b) * n * n + size_t(g) * n + r)];
                e[0] = float(r) / float(n - 1);
                e[1] = float(g) / float(n - 1);
                e[2] = float(b) / float(n - 1);
            }
    return lattice;
}

// The lattice must hold 3 * n * n * n floats to match the size. Each call creates a new object, so
// two calls with equal arguments still give two different snapshots.
Snapshot Make(int n, std::vector<float> lattice, const lut::SLUTSettings& settings = lut::SLUTSettings::Defaults())
{
    auto s = std::make_shared<lut::SLUTSnapshot>();
    s->size = n;
    s->lattice = std::move(lattice);
    s->settings = settings;
    return s;
}

class LUTStage : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_InitLookupTables(); }
    // Render settings, window state and video state live outside the fixture and would leak into
    // the next test. The video test relies on this reset, as it ends with video processing still
    // on.
    void TearDown() override
    {
        FreeWorkBuffers();
        SetRenderSettings(SRenderSettings());
        MP_UI_SetPainterWindowOpen(0);
        MP_UI_SetVideoProcessing(0);
        MP_UI_SetVideoFrameNumber(0);
    }

    // Renders an empty stack over the image with the LUT area's state.
    Image Render(const Image& in, const Snapshot& snapshot, bool active, bool second = false)
    {
        // One render publishes the settings, fills the work buffer, runs the stack and copies the
        // pixels out. The flag `second` selects the work buffer and has to be the same in all
        // three calls. The copy lets the caller keep the result when a later render reuses the
        // buffer.
        SRenderSettings settings;
        settings.lutActive = active;
        settings.lut = snapshot;
        SetRenderSettings(settings);
        // EXPECT is used because the fatal ASSERT macros only compile in functions returning void.
        EXPECT_TRUE(PrepareWorkBuffer(in.data(), W, H, W, H, second));
        m_Stack.Process(W, H, second);
        int w = 0, h = 0;
        const uint16_t* pixels = GetWorkBuffer(second, &w, &h);
        return Image(pixels, pixels + size_t(w) * h * 3);
    }

    // The image mapped straight through the lattice, the way the stage must end up mapping it.
    static Image Mapped(const Image& in, int n, const std::vector<float>& lattice, int layer = 0)
    {
        // The mapping works in place, so it runs on a copy and the caller's input stays usable for
        // further comparisons.
        Image out = in;
        EXPECT_EQ(MP_calcLUTtoImage(W, H, n, lattice.data(), layer, out.data()), 0);
        return out;
    }

    // GoogleTest builds a new fixture for each test, so the stack starts fresh there, but all
    // Render calls within one test share it and whatever it keeps between renders.
    CPostProcessing m_Stack;
};

TEST_F(LUTStage, LeavesTheImageAloneWithoutAnActiveLUT)
{
    const Image in = Synthetic(1);
    const Snapshot lut = Make(5, Curved(5));
    // Each of these cases has one reason to skip the LUT: no snapshot although active, a snapshot
    // but inactive, then both given with the window open. The final EXPECT_NE proves that this LUT
    // does change the image, without which the equalities would mean little.
    EXPECT_EQ(Render(in, nullptr, true), in);
    EXPECT_EQ(Render(in, lut, false), in);
    MP_UI_SetPainterWindowOpen(1);  // the selective painter's or the colour module's window
    EXPECT_EQ(Render(in, lut, true), in);
    MP_UI_SetPainterWindowOpen(0);
    EXPECT_NE(Render(in, lut, true), in);  // switched on again
}

TEST_F(LUTStage, DefaultSettingsApplyThePlainLUTClamped)
{
    const Image in = Synthetic(2);
    std::vector<float> clamped = Curved(9);
    // The nodes are clamped before interpolation, which differs from clamping the result. On the
    // red axis with 9 nodes the first two values are -0.1 and about 0.324: halfway between them,
    // clamping first gives about 0.162, clamping afterwards about 0.112.
    for (float& v : clamped) v = std::clamp(v, 0.0f, 1.0f);
    EXPECT_EQ(Render(in, Make(9, Curved(9)), true), Mapped(in, 9, clamped));

    lut::SLUTSettings multiply = lut::SLUTSettings::Defaults();
    multiply.layerMode = 3;
    EXPECT_EQ(Render(in, Make(9, Curved(9), multiply), true), Mapped(in, 9, clamped, 3));
}

TEST_F(LUTStage, IdentityLUTReproducesTheImageWithinOneCode)
{
    const Image in = Synthetic(3);
    // With 64 nodes the spacing is 65535 / 63, about 1040.24 codes, so most nodes fall between
    // integer codes and rounding may cost one code.
    const Image out = Render(in, Make(64, Identity(64)), true);
    ASSERT_EQ(out.size(), in.size());
    for (size_t i = 0; i < in.size(); ++i) ASSERT_LE(std::abs(int(out[i]) - int(in[i])), 1) << i;
}

// The working lattice of the curved 7-point LUT with slider s at `value` (slider units), the others at
// their defaults.
std::vector<float> Graded(int s, int value)
{
    const lut::SSliderInfo& info = lut::Sliders()[size_t(s)];
    lut::SLUTSettings settings = lut::SLUTSettings::Defaults();
    // Settings store sliders as a 0..1 share of their range, so 25 on a slider from 0 to 100
    // becomes 0.25.
    settings.sliders[size_t(s)] = float(value - info.minimum) / float(info.maximum - info.minimum);
    std::vector<float> out(size_t(3) * 7 * 7 * 7);
    EXPECT_EQ(lut::GradeLattice(*Make(7, Curved(7), settings), out.data()), 0);
    return out;
}

TEST_F(LUTStage, TemperaturesAreNeutralFrom5764To5790Kelvin)
{
    for (const char* name : {"BalanceColortemp", "BalanceShadowColortemp", "BalanceLightColortemp"}) {
        const auto& sliders = lut::Sliders();
        // The index is looked up by name, so the test does not depend on the order of the slider
        // table.
        const int s = int(std::find_if(sliders.begin(), sliders.end(),
                                       [&](const lut::SSliderInfo& i) { return std::string(i.name) == name; }) -
                          sliders.begin());
        SCOPED_TRACE(name);
        // 5777 is the centre of the band: 13 K either way must give exactly the same floats, 14 K
        // either way must not.
        const std::vector<float> neutral = Graded(s, 5777);
        for (int kelvin : {5764, 5790}) EXPECT_EQ(Graded(s, kelvin), neutral) << kelvin;
        for (int kelvin : {5763, 5791}) EXPECT_NE(Graded(s, kelvin), neutral) << kelvin;
    }
}

TEST_F(LUTStage, OneSliderUnitOffTheDefaultActs)
{
    for (int s = 0; s < lut::kSliderCount; ++s) {
        const lut::SSliderInfo& info = lut::Sliders()[size_t(s)];
        // A kelvin is 1/13500 of the temperature range, inside the neutral band (the test above).
        if (info.maximum - info.minimum > 1000) continue;
        SCOPED_TRACE(info.name);
        // A default at the top of its range is moved down instead of up, which keeps the tested
        // value inside the range.
        const int moved = info.defaultValue == info.maximum ? info.maximum - 1 : info.defaultValue + 1;
        EXPECT_NE(Graded(s, moved), Graded(s, info.defaultValue));
    }
}

TEST_F(LUTStage, VideoJobKeepsTheLatticeOfFrameZero)
{
    const Image in = Synthetic(4);
    lut::SLUTSettings bright = lut::SLUTSettings::Defaults();
    bright.sliders[1] = 0.9f;  // brightness
    const Snapshot first = Make(9, Curved(9));
    const Snapshot changed = Make(9, Curved(9), bright);
    // Rendered before video processing is switched on, this is the reference for what the changed
    // snapshot gives when it is really used.
    const Image still = Render(in, changed, true);

    MP_UI_SetVideoProcessing(1);
    MP_UI_SetVideoFrameNumber(0);
    // Frame 0 fixes the lattice of the job. Frames 1 and 2 hand over the brighter snapshot and
    // must still match frame 0.
    const Image frame0 = Render(in, first, true);
    for (int frame : {1, 2}) {
        MP_UI_SetVideoFrameNumber(frame);
        EXPECT_EQ(Render(in, changed, true), frame0) << frame;
    }
    MP_UI_SetVideoFrameNumber(0);  // the next job
    EXPECT_EQ(Render(in, changed, true), still);
    EXPECT_NE(still, frame0);
}

TEST_F(LUTStage, RendersWithDifferentSnapshotsEachGetTheirOwnResult)
{
    const Image in = Synthetic(5);
    lut::SLUTSettings warm = lut::SLUTSettings::Defaults();
    warm.sliders[12] = 0.6f;  // colour temperature
    const Snapshot preview = Make(9, Curved(9), warm);
    const Snapshot main = Make(9, Curved(9));
    const Image alonePreview = Render(in, preview, true, true);
    const Image aloneMain = Render(in, main, true, false);
    ASSERT_NE(alonePreview, aloneMain);
    // The alternation makes renders follow one that used the other snapshot, so a lattice carried
    // over from the previous render would show up.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Render(in, main, true, false), aloneMain);
        EXPECT_EQ(Render(in, preview, true, true), alonePreview);
    }
}

TEST_F(LUTStage, WorkingLatticeIsGradedAgainOnlyForAnotherSnapshot)
{
    Image image = Synthetic(6);
    const Snapshot a = Make(9, Curved(9));
    const Snapshot b = Make(17, Curved(17));
    CLUTStage stage;
    // The counts are cumulative. Going back to `a` after `b` costs a third grading, so only the
    // latest lattice is kept. The sizes 9 and 17 also make the lattice grow and shrink.
    const struct {
        Snapshot snapshot;
        int gradings;
    } steps[] = {{a, 1}, {a, 1}, {b, 2}, {b, 2}, {a, 3}};
    for (const auto& step : steps) {
        EXPECT_TRUE(stage.Apply(step.snapshot, true, W, H, image.data()));
        EXPECT_EQ(stage.gradings(), step.gradings);
    }
}

}  // namespace
