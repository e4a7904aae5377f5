// Every kernel the dispatcher holds a driver for, walked through its public lookup, runs on a single
// pixel, a 2 x 3 image and a single column and row of 4000 pixels with records whose controls and header
// floats are NaN, an infinity, +-1e30 or seeded random bits, as a damaged or crafted project or preset can
// carry them. A run must end without a sanitizer report (the build checks float-to-integer conversions,
// so a NaN or an infinity reaching an index or a 16-bit sample aborts), without hanging and without
// writing its source. (Both entry points set controls that are not numbers to 0 before a driver sees
// them; infinities, huge values and NaN in the header or inside a computation still reach the drivers.)
// The run-kernel operation (processor, no device), which completes the record from its controls first,
// runs each record on the single pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/curves.h"
#include "engine/exec/dispatcher.h"
#include "engine/exec/opencl.h"
#include "engine/core/params.h"
#include "engine/exec/traits.h"
#include "engine/ops/op_test_util.h"

namespace {

struct Fill {
    const char* label;
    float value;
    uint32_t seed;  // non-zero: seeded random bits instead of the value
};

const Fill kFills[] = {
    {"NaN", std::numeric_limits<float>::quiet_NaN(), 0},
    {"+Inf", std::numeric_limits<float>::infinity(), 0},
    {"-Inf", -std::numeric_limits<float>::infinity(), 0},
    {"+1e30", 1e30f, 0},
    {"-1e30", -1e30f, 0},
    {"random bits", 0.0f, 0x9E3779B9u},
};
constexpr int kFillCount = static_cast<int>(std::size(kFills));

struct Size {
    int width, height;
};
const Size kSizes[] = {{1, 1}, {2, 3}, {1, 4000}, {4000, 1}};

class Filler {
public:
    explicit Filler(const Fill& f) : fill_(f), state_(f.seed) {}
    float next()
    {
        if (fill_.seed == 0)
            return fill_.value;
        state_ = state_ * 1664525u + 1013904223u;
        float v;
        std::memcpy(&v, &state_, sizeof v);
        return v;
    }

private:
    Fill fill_;
    uint32_t state_;
};

// A record for the image: control blocks from `controls` (null: every control in the middle, 0.5), header
// floats and masking spline coefficients from `header` (null: equal luminance weights, full-size
// preview, unit multipliers).
std::unique_ptr<MP_Params> hostileRecord(const Fill* controls, const Fill* header, int width, int height)
{
    auto r = optest::newParams();
    for (auto& block : r->p)
        for (float& v : block)
            v = 0.5f;
    r->loopstep = 1;
    r->lummax = 1.0f;
    r->previewscalingfactor = 1.0f;
    r->kernel_exponent = 1.0f;
    r->gpu_loopstep_mulitplier = r->cpu_loopstep_mulitplier = 17.5f;
    r->unit_kernel_multiplier = 1.0f;
    r->tmedgeprotectexp = 1.0f;
    r->width = width;
    r->height = height;
    r->depthmapwidth = r->depthmapheight = 1;
    if (controls) {
        Filler next(*controls);
        for (auto& block : r->p)
            for (float& v : block)
                v = next.next();
    }
    if (header) {
        Filler next(*header);
        for (float* f : {&r->lumr, &r->lumg, &r->lumb, &r->lummin, &r->lummax, &r->previewscalingfactor,
                         &r->kernel_exponent, &r->anim_count, &r->videoposinseconds, &r->videodurationinseconds,
                         &r->gpu_loopstep_mulitplier, &r->cpu_loopstep_mulitplier, &r->unit_kernel_multiplier,
                         &r->tmedgeprotectexp, &r->tmedgeprotectmul})
            *f = next.next();
        for (float* spline : {r->a, r->b, r->c, r->d, r->xp})
            for (int i = 0; i < 7; ++i)
                spline[i] = next.next();
    }
    return r;
}

// A run that takes longer than this on an image of at most 4000 pixels is taken for a hang.
constexpr double kHangSeconds = 20.0;

// Every size gets each fill in the controls with another fill in the header; the 2 x 3 image also gets
// each fill in the header alone (controls in the middle), so that no early exit on a hostile control
// hides the header's use; the single pixel also goes through the run-kernel operation.
TEST(HostileRecords, EveryKernelRunsCleanWithNaNInfinitiesHugeValuesAndRandomBits)
{
    OpenCLManager::deleteInstance();  // no device: the run-kernel operation takes the processor
    OpenCLManager* manager = OpenCLManager::instance();
    const int verbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(0);
    const unsigned short blackPixel[3] = {0, 0, 0};
    int kernels = 0;
    for (int k = 0; k < MP_GetKernelTableSize(); ++k) {
        const MP_KernelEntry entry = MP_GetKernelTableEntry(k);
        if (!entry.driver)
            continue;
        ++kernels;
        for (const Size& size : kSizes) {
            const optest::Image in = optest::randomImage(size.width, size.height, 77u + k);
            const bool small = size.width * size.height == 6;
            const bool single = size.width * size.height == 1;
            for (int f = 0; f < kFillCount; ++f) {
                const Fill& fill = kFills[f];
                const Fill& other = kFills[(f + kFillCount / 2) % kFillCount];
                struct Run {
                    const Fill* controls;
                    const Fill* header;
                    bool viaRunKernel;
                };
                const Run runs[] = {{&fill, &other, false}, {nullptr, &fill, false}, {&fill, &other, true}};
                for (const Run& run : runs) {
                    if ((run.controls == nullptr && !small) || (run.viaRunKernel && !single))
                        continue;
                    SCOPED_TRACE(std::string(entry.name) + " " + std::to_string(size.width) + "x"
                                 + std::to_string(size.height) + ": controls "
                                 + (run.controls ? run.controls->label : "0.5") + ", header " + run.header->label
                                 + (run.viaRunKernel ? ", run-kernel operation" : ", dispatcher"));
                    auto record = hostileRecord(run.controls, run.header, size.width, size.height);
                    record->depthmap = const_cast<unsigned short*>(blackPixel);
                    optest::Image source = in;
                    optest::Image out(size.width, size.height);
                    const auto start = std::chrono::steady_clock::now();
                    if (run.viaRunKernel) {
                        manager->executeKernel(entry.name, size.width, size.height, source.data(), out.data(), 6, 6,
                                               record.get(), -1, 0.0f, 1.0f, true, true);
                    } else {
                        // The footprint table as the processor path fills it from the bounded border.
                        const int border = std::clamp(MP_getKernelBorder(entry.name, record.get()), 0,
                                                      MP_MAX_KERNEL_HEIGHT + 1);
                        MP_calcKernelWidths(border, record.get());
                        optest::run(entry.name, source, out, *record);
                    }
                    const double seconds =
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                    EXPECT_LT(seconds, kHangSeconds);
                    ASSERT_EQ(source, in) << "the source was written";
                }
            }
        }
    }
    EXPECT_GT(kernels, 0);
    MP_UI_SetVerbose(verbose);
    OpenCLManager::deleteInstance();
}

}  // namespace
