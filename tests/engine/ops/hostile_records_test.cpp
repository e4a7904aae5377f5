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
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/buffers.h"
#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/texslots.h"
#include "engine/exec/dispatcher.h"
#include "engine/exec/opencl.h"
#include "engine/core/params.h"
#include "engine/exec/traits.h"
#include "engine/ops/op_test_util.h"
#include "tests/work_clock.h"

namespace {

struct Fill {
    const char* label;
    float value;
    uint32_t seed;  // non-zero: seeded random bits instead of the value
    bool mixed = false;  // with a seed: each control drawn from kMixed instead of random bits
};

// The values a mixed fill draws from: the hostile ones, the ends of a preset's stored range (a stored
// 32-bit count of thousandths), and plain ones that pass the early checks so that a hostile neighbour
// reaches the computation.
const float kMixed[] = {std::numeric_limits<float>::quiet_NaN(),
                        std::numeric_limits<float>::infinity(),
                        -std::numeric_limits<float>::infinity(),
                        1e30f, -1e30f, 0.0f, 1.0f, -1.0f, 0.5f, 65535.0f, 2147483.647f, -2147483.647f, 1e-38f,
                        4000.0f, 3.0f};

const Fill kFills[] = {
    {"NaN", std::numeric_limits<float>::quiet_NaN(), 0},
    {"+Inf", std::numeric_limits<float>::infinity(), 0},
    {"-Inf", -std::numeric_limits<float>::infinity(), 0},
    {"+1e30", 1e30f, 0},
    {"-1e30", -1e30f, 0},
    {"random bits", 0.0f, 0x9E3779B9u},
    {"mixed", 0.0f, 0x85EBCA6Bu, true},
    // The ends of what a preset can store: int32 thousandths.
    {"preset maximum", 2147483.647f, 0},
    {"preset minimum", -2147483.648f, 0},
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
        if (fill_.mixed)
            return kMixed[(state_ >> 8) % std::size(kMixed)];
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
constexpr double kHangSeconds = 10.0;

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
                    const test_support::CWorkClock clock;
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
                    EXPECT_TRUE(clock.WorkWithinMs(qint64(kHangSeconds * 1000.0))) << "a run over " << kHangSeconds << " s";
                    ASSERT_EQ(source, in) << "the source was written";
                }
            }
        }
    }
    EXPECT_GT(kernels, 0);
    MP_UI_SetVerbose(verbose);
    OpenCLManager::deleteInstance();
}


// Fills every texture slot with a seeded texture of the image's size, each slot at 8 or 16 bits a sample
// by the parity of slot + flip (a texture's depth comes from its file), and frees them all again.
class HostileTextures {
public:
    HostileTextures(int width, int height, int flip)
    {
        // One run of seeded bytes; each slot takes it from its own offset.
        constexpr size_t kOffsets = 251;
        std::vector<unsigned char> noise(size_t(width) * size_t(height) * 6 + kOffsets);
        uint32_t state = 0x2545F491u + uint32_t(flip);
        for (unsigned char& b : noise) {
            state = state * 1664525u + 1013904223u;
            b = static_cast<unsigned char>(state >> 24);
        }
        for (int slot = 0; slot < MP_TEXTURESLOTS; ++slot) {
            const int bytesPerPixel = (slot + flip) % 2 != 0 ? 6 : 3;
            if (MP_UI_AllocTexture(slot, width, height, bytesPerPixel, 0) != MP_SUCCESS)
                continue;
            std::memcpy(MP_GetTextureData(slot), noise.data() + size_t(slot) % kOffsets,
                        size_t(width) * size_t(height) * size_t(bytesPerPixel));
        }
    }
    ~HostileTextures()
    {
        for (int slot = 0; slot < MP_TEXTURESLOTS; ++slot)
            MP_UI_FreeTexture(slot);
    }
    HostileTextures(const HostileTextures&) = delete;
    HostileTextures& operator=(const HostileTextures&) = delete;
};

// Runs a kernel on the image with a fresh mask work set of its size; false when the run took longer than
// the limit.
bool runWithWorkSet(const MP_KernelEntry& entry, const Fill* controls, const Fill& header, const optest::Image& in,
                    optest::Image& out, double limitSeconds)
{
    static const unsigned short blackPixel[3] = {0, 0, 0};
    if (MP_UI_PrepareMaskBuffers(in.width, in.height, 1) != MP_SUCCESS)
        return false;
    auto record = hostileRecord(controls, &header, in.width, in.height);
    record->depthmap = const_cast<unsigned short*>(blackPixel);
    optest::Image source = in;
    const test_support::CWorkClock clock;
    const int border = std::clamp(MP_getKernelBorder(entry.name, record.get()), 0, MP_MAX_KERNEL_HEIGHT + 1);
    MP_calcKernelWidths(border, record.get());
    optest::run(entry.name, source, out, *record);
    EXPECT_EQ(source, in) << "the source was written";
    return clock.WorkWithinMs(qint64(limitSeconds * 1000.0));
}

// The mask operators and those whose result changes with the textures' pixels (found by running every
// kernel at 2 x 3 in the middle of its controls with two different texture sets).
std::vector<MP_KernelEntry> maskAndTextureKernels()
{
    const optest::Image in = optest::randomImage(2, 3, 99u);
    const Fill middle = {"0.5", 0.5f, 0};
    std::vector<optest::Image> first;
    {
        const HostileTextures textures(2, 3, 0);
        for (int k = 0; k < MP_GetKernelTableSize(); ++k) {
            first.emplace_back(2, 3);
            if (MP_GetKernelTableEntry(k).driver)
                runWithWorkSet(MP_GetKernelTableEntry(k), nullptr, middle, in, first.back(), 60.0);
        }
    }
    std::vector<MP_KernelEntry> kernels;
    const HostileTextures textures(2, 3, 2);
    for (int k = 0; k < MP_GetKernelTableSize(); ++k) {
        const MP_KernelEntry entry = MP_GetKernelTableEntry(k);
        if (!entry.driver)
            continue;
        optest::Image second(2, 3);
        runWithWorkSet(entry, nullptr, middle, in, second, 60.0);
        if (entry.mask || second != first[size_t(k)])
            kernels.push_back(entry);
    }
    return kernels;
}

// Before: the mask and texture operators met no mask work set and no textures here and returned before
// their code ran; with both, values a preset can store aborted them (a NaN or huge smoothing radius, the
// stored mask value, the stretch of the plane, an overflowing luminance-weight sum) or kept them busy.
// Each run gets a fresh work set of the image's size and every texture slot filled.
TEST(HostileRecords, MaskAndTextureKernelsRunCleanWithTheirWorkSetAndTextures)
{
    const int verbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(0);
    const std::vector<MP_KernelEntry> kernels = maskAndTextureKernels();
    int masks = 0;
    for (const MP_KernelEntry& entry : kernels)
        masks += entry.mask ? 1 : 0;
    EXPECT_GT(masks, 0);
    EXPECT_GT(kernels.size(), size_t(masks)) << "no kernel reads the textures";
    for (const Size& size : kSizes) {
        const optest::Image in = optest::randomImage(size.width, size.height, 4242u);
        const bool small = size.width * size.height == 6;
        for (int f = 0; f < kFillCount; ++f) {
            const HostileTextures textures(size.width, size.height, f);
            const Fill& fill = kFills[f];
            const Fill& other = kFills[(f + kFillCount / 2) % kFillCount];
            for (const MP_KernelEntry& entry : kernels) {
                for (const Fill* controls : {&fill, static_cast<const Fill*>(nullptr)}) {
                    if (controls == nullptr && !small)
                        continue;
                    const Fill& header = controls != nullptr ? other : fill;
                    SCOPED_TRACE(std::string(entry.name) + " " + std::to_string(size.width) + "x"
                                 + std::to_string(size.height) + ": controls " + (controls ? controls->label : "0.5")
                                 + ", header " + header.label + ", with mask work set and textures");
                    optest::Image out(size.width, size.height);
                    EXPECT_TRUE(runWithWorkSet(entry, controls, header, in, out, 10.0)) << "a run over 10 s";
                }
            }
        }
    }
    MP_UI_FreeMaskBuffers(1);
    MP_UI_SetVerbose(verbose);
}

}  // namespace
