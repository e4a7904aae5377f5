// Properties the soft family keeps: a run in place equals the run out of place, results never depend on
// the thread count (also with the artefact filter's weights and in panorama mode), the forms with the
// caller's buffers match the drivers, and no stored control, however far out of range, leads outside the
// image or the tables.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/record.h"
#include "engine/core/settings.h"
#include "engine/exec/control_traits.h"
#include "engine/ops/op_test_util.h"
#include "engine/ops/tone/drivers.h"

namespace {

using optest::Image;

// A masking curve of 1 everywhere: the effect acts at full weight.
constexpr std::array<float, 12> kFullMask = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

// One row of the operator table: a kernel name, the block that receives the layer settings, and a
// function that fills the controls. In each row the controls occupy blocks 0 to layerBlock - 1, so
// layerBlock also serves as the count of control blocks when a test overwrites them.
struct Operator {
    const char* kernel;
    int layerBlock;
    std::function<void(MP_Params&)> set;
};

// A new operator added here is picked up by each test that loops over the table. A kernel may
// appear twice: soft contrast and soft contour each run once with block 1 at 0.8 under the full
// mask and once with 0.2 under the diagonal curve.
const Operator kOperators[] = {
    {"MP_calcPixelLuminanceContrast", 4,
     [](MP_Params& p) {
         p.p[0][0] = 0.7f, p.p[1][0] = 0.3f, p.p[2][0] = 0.4f;
         optest::setCurve(p, 3, optest::kDiagonalKnots);
     }},
    {"MP_calcPixelSoftAstroDetail", 2, [](MP_Params& p) { p.p[0][0] = 0.6f, p.p[1][0] = 0.4f; }},
    {"MP_calcPixelSoftContrast", 3,
     [](MP_Params& p) {
         p.p[0][0] = 0.5f, p.p[1][0] = 0.8f;
         optest::setCurve(p, 2, kFullMask);
     }},
    {"MP_calcPixelSoftContrast", 3,
     [](MP_Params& p) {
         p.p[0][0] = 0.3f, p.p[1][0] = 0.2f;
         optest::setCurve(p, 2, optest::kDiagonalKnots);
     }},
    {"MP_calcPixelSoftDetail", 3,
     [](MP_Params& p) {
         p.p[0][0] = 0.4f, p.p[1][0] = 0.9f;
         optest::setCurve(p, 2, kFullMask);
     }},
    {"MP_calcPixelSoftContour", 3,
     [](MP_Params& p) {
         p.p[0][0] = 0.5f, p.p[1][0] = 0.8f;
         optest::setCurve(p, 2, kFullMask);
     }},
    {"MP_calcPixelSoftContour", 3,
     [](MP_Params& p) {
         p.p[0][0] = 0.1f, p.p[1][0] = 0.2f;
         optest::setCurve(p, 2, optest::kDiagonalKnots);
     }},
    {"MP_calcPixelSoftRGBContrast", 3,
     [](MP_Params& p) {
         p.p[0][0] = 0.9f, p.p[1][0] = 0.6f;
         optest::setCurve(p, 2, kFullMask);
     }},
    {"MP_calcPixelSoftBorderlight", 7,
     [](MP_Params& p) {
         p.p[0][0] = 0.3f, p.p[1][0] = 0.05f;
         p.p[2][0] = 0.1f, p.p[3][0] = 0.3f, p.p[4][0] = 0.6f, p.p[5][0] = 0.9f;
         optest::setCurve(p, 6, kFullMask);
     }},
};

// How a case runs: plain, blending (opacity 60), with the artefact filter's weights, in panorama mode.
enum class Mode { Plain, Blending, Weights, Panorama };

// Holds the artefact filter and panorama settings for one case. These settings live outside the
// record, so an object of this type has to stay alive for as long as the kernel runs; declaring it
// inside the loop body ends one mode before the next begins.
class ScopedEngineModes {
public:
    // The current values are read in the initialiser list, before the body changes either of them.
    // Plain and Blending change neither, so those cases run under whatever settings were already
    // in force.
    explicit ScopedEngineModes(Mode mode) : filter_(MP_UI_GetArtifactFilter()), panorama_(MP_UI_GetPanoramaMode())
    {
        if (mode == Mode::Weights)
            MP_UI_SetArtifactFilter(0x100);
        if (mode == Mode::Panorama)
            MP_UI_SetPanoramaMode(1);
    }
    ~ScopedEngineModes()
    {
        // Both values are put back whatever the mode was, and also when a failed ASSERT returns
        // early from the test.
        MP_UI_SetArtifactFilter(filter_);
        MP_UI_SetPanoramaMode(panorama_);
    }

private:
    int filter_;
    int panorama_;
};

// Builds a fresh record on each call, so a test may alter one without touching another. Only
// Blending shows in the record, as opacity 60; Weights and Panorama give the same record as Plain
// and take effect through ScopedEngineModes.
std::unique_ptr<MP_Params> recordOf(const Operator& op, Mode mode)
{
    auto p = optest::newParams();
    op.set(*p);
    optest::setLayer(*p, op.layerBlock, 0.0f, mode == Mode::Blending ? 60.0f : 100.0f);
    return p;
}

const char* nameOf(Mode mode)
{
    switch (mode) {
    case Mode::Plain: return "plain";
    case Mode::Blending: return "blending";
    case Mode::Weights: return "weights";
    case Mode::Panorama: return "panorama";
    }
    // Reached only by a value outside the enumerators; it gives the function a result on that path
    // too.
    return "";
}

TEST(SoftFamily, InPlaceEqualsOutOfPlace)
{
    const Image in = optest::randomImage(45, 23, 11);
    for (const Operator& op : kOperators) {
        for (Mode mode : {Mode::Plain, Mode::Blending, Mode::Weights}) {
            SCOPED_TRACE(testing::Message() << op.kernel << " " << nameOf(mode));
            ScopedEngineModes modes(mode);
            optest::expectInPlaceEqualsOutOfPlace(op.kernel, in, *recordOf(op, mode));
        }
    }
}

TEST(SoftFamily, ResultDoesNotDependOnTheThreadCount)
{
    const Image in = optest::randomImage(61, 203, 23);
    for (const Operator& op : kOperators) {
        for (Mode mode : {Mode::Plain, Mode::Blending, Mode::Weights, Mode::Panorama}) {
            SCOPED_TRACE(testing::Message() << op.kernel << " " << nameOf(mode));
            ScopedEngineModes modes(mode);
            optest::expectSameForEveryThreadCount(op.kernel, in, *recordOf(op, mode));
        }
    }
}

TEST(SoftFamily, CallerBufferFormsMatchTheDrivers)
{
    const Image in = optest::randomImage(37, 29, 5);
    // The cast comes before the product, so the multiplication is done in size_t: 37 * 29 = 1073
    // pixels.
    const size_t pixels = static_cast<size_t>(in.width) * in.height;
    struct Case {
        const char* kernel;
        // The type is taken from one of the two functions, so the table compiles only while both
        // share the same signature.
        decltype(&MP_calcPixelSoftContrastBuf) withBuffers;
    };
    for (const Case& c : {Case{"MP_calcPixelSoftContrast", MP_calcPixelSoftContrastBuf},
                          Case{"MP_calcPixelSoftDetail", MP_calcPixelSoftDetailBuf}}) {
        for (Mode mode : {Mode::Plain, Mode::Blending, Mode::Weights}) {
            SCOPED_TRACE(testing::Message() << c.kernel << " " << nameOf(mode));
            ScopedEngineModes modes(mode);
            auto params = optest::newParams();
            params->p[0][0] = 0.6f, params->p[1][0] = 0.85f;
            optest::setCurve(*params, 2, optest::kDiagonalKnots);
            optest::setLayer(*params, 3, 0.0f, mode == Mode::Blending ? 60.0f : 100.0f);
            const Image expected = optest::applied(c.kernel, in, *params);
            // The plane and work buffers hold one value per pixel (1073), the weights one per
            // channel (3219). They are allocated in each mode, not just in Weights.
            std::vector<short> plane(pixels), work(pixels);
            std::vector<unsigned short> weights(pixels * 3);
            // The image is copied because the call below passes it as both source and destination.
            Image out = in;
            ASSERT_EQ(c.withBuffers(in.width, in.height, out.data(), out.data(), 6, 6, params.get(), plane.data(),
                                    weights.data(), work.data()),
                      MP_SUCCESS);
            EXPECT_EQ(out, expected);
        }
    }
}

// Stored controls far outside their sliders give the result of the slider's nearest end: 40 and 1e30 act
// as 1, -3 and -1e30 as 0, and a value that is not a number as the lower end (it made the image black).
// The masking curve's first knot gets the same value in both runs, so only the sliders are compared.
TEST(SoftFamily, OutOfRangeAndNaNSlidersGiveTheResultOfTheirClampedValue)
{
    const Image in = optest::randomImage(23, 17, 9);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Operator& op : kOperators) {
        const int curve = MP_getMaskingCurveIndex(op.kernel);
        for (float value : {1e30f, -1e30f, nan, 40.0f, -3.0f}) {
            SCOPED_TRACE(testing::Message() << op.kernel << " " << value);
            // Comparisons with NaN are false, so NaN falls to 0 together with -3 and -1e30, while
            // 40 and 1e30 give 1. This shortcut holds only for values outside the slider range:
            // 0.5 would wrongly become 0.
            const float clamped = value >= 1.0f ? 1.0f : 0.0f;
            auto params = recordOf(op, Mode::Plain);
            auto expectedParams = recordOf(op, Mode::Plain);
            // Stopping before layerBlock leaves the layer settings, and so the opacity of 100,
            // equal in both records.
            for (int b = 0; b < op.layerBlock; ++b) {
                params->p[b][0] = value;
                expectedParams->p[b][0] = b == curve ? value : clamped;
            }
            // Source and destination are separate here, so the check below can show that the run
            // left its input alone.
            Image source = in;
            Image out(in.width, in.height);
            EXPECT_EQ(optest::run(op.kernel, source, out, *params), MP_SUCCESS);
            EXPECT_EQ(source, in);
            EXPECT_EQ(out, optest::applied(op.kernel, in, *expectedParams));
        }
    }
}

TEST(SoftFamily, EmptyImagesRunWithoutWork)
{
    for (const Operator& op : kOperators) {
        for (auto [w, h] : {std::pair{0, 5}, std::pair{5, 0}, std::pair{0, 0}}) {
            SCOPED_TRACE(testing::Message() << op.kernel << " " << w << "x" << h);
            auto params = recordOf(op, Mode::Plain);
            // One real pixel backs the pointers although the image has none, and its value 7
            // reveals a write to it.
            std::vector<uint16_t> pixel(3, 7);
            EXPECT_EQ(MP_calcKernelCPU(op.kernel, w, h, pixel.data(), pixel.data(), 6, 6, params.get(), -1, 0.0f, 1.0f),
                      MP_SUCCESS);
            EXPECT_EQ(pixel, std::vector<uint16_t>(3, 7));
        }
    }
}

}  // namespace
