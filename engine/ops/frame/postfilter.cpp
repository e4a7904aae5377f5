/*
 * Runs an optional chain of steps on a finished RGB48 image, and a separate blend that adds a grey
 * plane to one. In the filter the colour-ratio bands overwrite the destination first, so the
 * luminance mask and the blur work on the replaced image. The blur then goes straight back into
 * the destination, or into a work image that is mixed in through a detail mask. Launchers keep
 * each step's parameters on their own stack and hand bands a pointer, which relies on every run
 * waiting for its bands. Work buffers and accumulators are globals kept between calls, so two
 * filters must not overlap.
 */
#include "engine/ops/frame/postfilter.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/record.h"
#include "engine/core/shapes.h"
#include "engine/ops/masks/mask_core.h"
#include "platform/memory.h"

namespace postfilter {

// Multiplying by this maps a 16-bit sample to about 0..1 without a division per channel.
constexpr float kInv65535 = 1.5259022e-05f;  // the float nearest 1/65535
// At the moment a sample has been added and none yet removed the sum holds 2r + 1 samples: 65535 x
// 65535 = 4294836225, still below 2^32.
constexpr int kMaxBlurRadius = 32767;         // window sums of 2r samples stay within 32 bits

// The setting of a group of four bits: 1..4 for its highest set bit, 0 without one.
int level(int mask, int lowestBit)
{
    // Searches from the top bit down, so lower bits of the group are ignored: mask 0x50 with
    // lowestBit 0x10 has bits 0 and 2 set and gives 3.
    for (int i = 3; i >= 0; --i)
        if (mask & (lowestBit << i))
            return i + 1;
    return 0;
}

// The lower bound of 1 keeps the work running when either factor is 0.
int bandCount() { return std::max(1, MP_bandsperworker * MP_UI_GetThreadCount()); }

// The filter's engine-wide work buffers: two grey planes and two RGB48 images for `pixels` pixels. They
// only grow; a larger image releases all four and allocates them anew.
struct Work {
    uint16_t* planeA = nullptr;
    uint16_t* planeB = nullptr;
    uint16_t* imageA = nullptr;
    uint16_t* imageB = nullptr;
    // Capacity the four buffers were allocated for, not the size of the current image; 0 while
    // nothing is held.
    int64_t pixels = 0;
};
Work work;

void releaseWork()
{
    platform::freeLarge(work.planeA);
    platform::freeLarge(work.planeB);
    platform::freeLarge(work.imageA);
    platform::freeLarge(work.imageB);
    // Clears the pointers and the capacity together, so the next ensureWork cannot take freed
    // buffers for usable ones.
    work = Work{};
}

// Makes all four buffers available or none. Contents do not survive growth, so a caller must ask
// once, before it writes anything into them.
bool ensureWork(int64_t pixels)
{
    if (pixels <= work.pixels && work.planeA && work.planeB && work.imageA && work.imageB)
        return true;
    releaseWork();
    // Widened to 64 bits before multiplying, so the byte counts, including the threefold ones, do
    // not overflow for large images.
    const uint64_t plane = static_cast<uint64_t>(pixels) * sizeof(uint16_t);
    work.planeA = static_cast<uint16_t*>(platform::allocLarge(plane));
    work.planeB = static_cast<uint16_t*>(platform::allocLarge(plane));
    work.imageA = static_cast<uint16_t*>(platform::allocLarge(3 * plane));
    work.imageB = static_cast<uint16_t*>(platform::allocLarge(3 * plane));
    // A partial success is undone, which leaves the capacity at 0 and lets a later call try again.
    if (!work.planeA || !work.planeB || !work.imageA || !work.imageB) {
        releaseWork();
        return false;
    }
    work.pixels = pixels;
    return true;
}

// Column accumulators of the box blur (3 per column), grown to the widest image; taken by the launcher
// before any band starts, so no band can run short of them.
uint32_t* accumulators = nullptr;
// Counts 32-bit entries, not columns: an image 1000 pixels wide needs 3000.
int64_t accumulatorCount = 0;

uint32_t* ensureAccumulators(int64_t count)
{
    if (count <= accumulatorCount && accumulators)
        return accumulators;
    platform::freeLarge(accumulators);
    accumulators = static_cast<uint32_t*>(platform::allocLarge(static_cast<uint64_t>(count) * sizeof(uint32_t)));
    // A failed allocation records 0, so the stale count of the freed block cannot satisfy a later
    // request.
    accumulatorCount = accumulators ? count : 0;
    return accumulators;
}

// ---- Colour ratios

struct ColourShared {
    const uint16_t* source;
    uint16_t* destination;
    int width;
    int power;  // 1..4
};

// Plain repeated multiplication: k = 1 returns v itself, k = 3 multiplies twice.
inline float powerOf(float v, int k)
{
    float p = v;
    for (int i = 1; i < k; ++i)
        p *= v;
    return p;
}

// ---- Box blur

struct BlurShared {
    const uint16_t* input;  // the pass's input (rows)
    uint16_t* scratch;      // rows filtered, columns to filter
    uint16_t* target;
    uint32_t* accumulators; // 3 per column
    int width, height;
    int radius;
    uint32_t q;             // 65536 / (2r)
};

// Divides a window sum by 2r in fixed point. Dropping 8 bits first keeps the product within 32
// bits. For r = 3, q is 10922; six samples of 1000 sum to 6000, 6000 >> 8 is 23, and (10922 x 23)
// >> 8 gives 981.
inline uint16_t scaled(uint32_t q, uint32_t sum) { return static_cast<uint16_t>((q * (sum >> 8)) >> 8); }

// ---- Masked blend

struct MaskBlendShared {
    uint16_t* destination;
    const uint16_t* blurred;
    // One value per pixel, unlike the two images, so its rows are a third as long.
    const uint16_t* detail;
    int width;
};

}  // namespace postfilter

void MP_calcArtifactColourBand(TaskFuncParams t)
{
    using namespace postfilter;
    const auto* s = static_cast<const ColourShared*>(t.shared);
    const size_t rowLength = static_cast<size_t>(s->width) * 3;
    const int k = s->power;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const uint16_t* in = s->source + rowLength * y;
        uint16_t* out = s->destination + rowLength * y;
        for (size_t i = 0; i < rowLength; i += 3) {
            // The added 0.001 keeps the sum above zero: a black pixel divides evenly into 10922
            // per channel at power 1. Higher powers favour the strongest channel; ignoring the
            // offset, 0.2, 0.1, 0.1 gives it a share of 1/2 at power 1 and 2/3 at power 2.
            const float r = powerOf(in[i] * kInv65535 + 0.001f, k);
            const float g = powerOf(in[i + 1] * kInv65535 + 0.001f, k);
            const float b = powerOf(in[i + 2] * kInv65535 + 0.001f, k);
            const float sum = r + g + b;
            // All three inputs have been read by now, so source and destination may be the same
            // image.
            out[i] = static_cast<uint16_t>(static_cast<int>(32767.0f * r / sum));
            out[i + 1] = static_cast<uint16_t>(static_cast<int>(32767.0f * g / sum));
            out[i + 2] = static_cast<uint16_t>(static_cast<int>(32767.0f * b / sum));
        }
    }
}

void MP_ArtifactBoxBlurRowBand(TaskFuncParams t)
{
    using namespace postfilter;
    const auto* s = static_cast<const BlurShared*>(t.shared);
    const int n = s->width;
    const int r = s->radius;
    const size_t rowLength = static_cast<size_t>(n) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const uint16_t* in = s->input + rowLength * y;
        // Output must not share memory with the input, because the running sum still subtracts
        // input samples r places behind the one just written.
        uint16_t* out = s->scratch + rowLength * y;
        for (int c = 0; c < 3; ++c) {
            // The window before output 0 covers -r .. r - 1: r copies of the first sample and x[0..r-1].
            uint32_t sum = static_cast<uint32_t>(r) * in[c];
            for (int j = 0; j < r; ++j)
                sum += in[3 * std::min(j, n - 1) + c];
            for (int i = 0; i < n; ++i) {
                // Slides the window one place. With r = 1, q = 32768 and samples 256, 512, 1024
                // the sum starts at 512 and becomes 768, 1536, 2048, giving 384, 768, 1024.
                sum += in[3 * std::min(i + r, n - 1) + c];
                sum -= in[3 * std::max(i - r, 0) + c];
                out[3 * i + c] = scaled(s->q, sum);
            }
        }
    }
}

void MP_ArtifactBoxBlurColumnBand(TaskFuncParams t)
{
    using namespace postfilter;
    const auto* s = static_cast<const BlurShared*>(t.shared);
    const int h = s->height;
    const int r = s->radius;
    const size_t rowLength = static_cast<size_t>(s->width) * 3;
    const size_t first = static_cast<size_t>(t.first_column) * 3;
    const size_t count = static_cast<size_t>(t.end_column - t.first_column) * 3;
    // Each band sums in its own slice, addressed by column, so bands share the array without
    // locking.
    uint32_t* acc = s->accumulators + first;
    const uint16_t* column = s->scratch + first;  // the band's columns, rowLength apart

    // Window before row 0: r copies of row 0, then rows 0 .. r - 1 (rows past the end repeat the last).
    const uint16_t* row0 = column;
    for (size_t i = 0; i < count; ++i)
        acc[i] = static_cast<uint32_t>(r) * row0[i];
    for (int j = 0; j < r; ++j) {
        // The radius is capped by the width only, so it can exceed the height; the clamp then
        // repeats the last row.
        const uint16_t* row = column + rowLength * std::min(j, h - 1);
        for (size_t i = 0; i < count; ++i)
            acc[i] += row[i];
    }
    const uint32_t q = s->q;
    for (int y = 0; y < h; ++y) {
        const uint16_t* add = column + rowLength * std::min(y + r, h - 1);
        const uint16_t* sub = column + rowLength * std::max(y - r, 0);
        uint16_t* out = s->target + rowLength * y + first;
        // Whole rows are walked with one sum per column, so memory is read in order instead of
        // jumping a row length for each sample.
        for (size_t i = 0; i < count; ++i) {
            acc[i] += add[i];
            acc[i] -= sub[i];
            out[i] = scaled(q, acc[i]);
        }
    }
}

void MP_ArtifactMaskBlendBand(TaskFuncParams t)
{
    using namespace postfilter;
    const auto* s = static_cast<const MaskBlendShared*>(t.shared);
    const size_t w = static_cast<size_t>(s->width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        uint16_t* out = s->destination + w * 3 * y;
        const uint16_t* blur = s->blurred + w * 3 * y;
        const uint16_t* detail = s->detail + w * y;
        for (size_t x = 0; x < w; ++x) {
            // The weights f and 32767 - f add up to 32767 while the shift divides by 32768, so
            // even equal inputs drop slightly: 65535 with 65535 gives 65533. The products stay
            // below 2^31.
            const uint32_t f = detail[x] >> 1;  // 0..32767: where the detail is high the result stays
            for (int c = 0; c < 3; ++c)
                out[3 * x + c] =
                    static_cast<uint16_t>((f * out[3 * x + c] + (32767u - f) * blur[3 * x + c]) >> 15);
        }
    }
}

int MP_ArtifactBoxBlur(int totalRadius, int passes, int width, int height, const uint16_t* first, uint16_t* target,
                       uint16_t* scratch)
{
    using namespace postfilter;
    if (!scratch || !first || !target || passes < 1 || width <= 0 || height <= 0)
        return MP_SUCCESS;
    // Integer division drops the remainder: a total of 10 in 3 passes blurs with r = 3 each time.
    // The filter asks for a total of at least `passes`, so r never reaches 0 here for it.
    int r = totalRadius / passes;
    if (r <= 0)
        return MP_SUCCESS;
    r = std::min({r, width - 1, kMaxBlurRadius});
    if (r <= 0) {
        // A single column: no horizontal window to speak of; the image passes unchanged.
        if (first != target)
            std::copy(first, first + static_cast<size_t>(height) * 3, target);
        return MP_SUCCESS;
    }
    uint32_t* acc = ensureAccumulators(int64_t(3) * width);
    if (!acc)
        return MP_OUTOFMEMORY;
    // q is rounded down, which keeps the scaled result within 16 bits.
    BlurShared shared{first, scratch, target, acc, width, height, r, static_cast<uint32_t>(65536 / (2 * r))};
    TaskFuncParams tmpl{};
    tmpl.shared = &shared;
    const int bands = bandCount();
    for (int p = 0; p < passes; ++p) {
        // Later passes read what the previous one wrote. Bands see this change through the shared
        // pointer, so it may be made only between runs.
        shared.input = p == 0 ? first : target;
        // Must be complete before the column run, which reads scratch rows from the full height.
        // As columns read only the scratch, `first` and `target` may be the same image.
        MP_MT_RunBands(MP_ArtifactBoxBlurRowBand, tmpl, height, bands);
        MP_MT_RunColumnBands(MP_ArtifactBoxBlurColumnBand, tmpl, width, bands);
    }
    return MP_SUCCESS;
}

void MP_calcArtifactFilter(float radiusFactor, const uint16_t* source, uint16_t* destination, int width,
                           int height, int, int)
{
    using namespace postfilter;
    if (!source || !destination || width <= 0 || height <= 0)
        return;
    const int mask = MP_UI_GetArtifactFilter();
    const int passes = std::max(1, level(mask, 0x10));
    const int power = level(mask, 0x100);
    // The comparisons with 0.0f below are exact, since only level 0 yields zero.
    const float radiusBit = 0.025f * static_cast<float>(level(mask, 0x1000));
    const float smoothBit = 0.025f * static_cast<float>(level(mask, 0x10000));
    const int s = std::min(width, height);
    const int bands = bandCount();

    TaskFuncParams tmpl{};
    if (power > 0) {
        // Only the highest bit's output survives, so it is the only one computed.
        ColourShared shared{source, destination, width, power};
        tmpl.shared = &shared;
        MP_MT_RunBands(MP_calcArtifactColourBand, tmpl, height, bands);
    }
    // Leaves before any work buffer is requested; the colour step needs none.
    if (radiusBit == 0.0f)
        return;
    if (!ensureWork(static_cast<int64_t>(width) * height))
        return;
    // For 1000 x 800 with factor 0.25 and bit factor 0.05 this is 10. Small images can truncate to
    // 0 and are lifted to `passes`, giving every pass a radius of 1.
    const int R = std::max(passes, static_cast<int>(static_cast<float>(s) * radiusFactor * radiusBit));

    if (smoothBit == 0.0f) {
        MP_ArtifactBoxBlur(R, passes, width, height, destination, destination, work.imageB);
        return;
    }
    // The mask helpers expect an operator's record; this local one carries just the fields set
    // here, the rest being zero.
    MP_Params record{};
    record.loopstep = 1;
    MP_UI_GetLuminanceWeights(&record.lumr, &record.lumg, &record.lumb);
    record.previewscalingfactor = 1.0f;
    record.kernel_exponent = 2.0f;
    // The artefact mask is not 0 here, so the luminance plane weights the source by the result's channels.
    MP_calcMaskLuminance(source, destination, work.planeA, width, height, &record);
    MP_calcDetailMask(0.5f, 0.0f, 1.0f, 1, bands, width, height, work.planeA, work.planeB, &record);
    const float smoothRadius = static_cast<float>(s) * smoothBit;
    if (smoothRadius >= 0.001f) {
        MP_normaliseMask(work.planeB, width, height, &record);
        // imageB is lent to the smoothing here and serves as blur scratch afterwards, so nothing
        // in it may be expected to last.
        MP_smoothMaskBuffered(work.planeB, width, height, smoothRadius, work.imageB);
    }
    MP_normaliseMask(work.planeB, width, height, &record);
    // Blurs into imageA because the blend still needs the unblurred destination. On failure imageA
    // holds no valid blur, so the blend is skipped.
    if (MP_ArtifactBoxBlur(R, passes, width, height, destination, work.imageA, work.imageB) != MP_SUCCESS)
        return;
    MaskBlendShared shared{destination, work.imageA, work.planeB, width};
    tmpl.shared = &shared;
    MP_MT_RunBands(MP_ArtifactMaskBlendBand, tmpl, height, bands);
}

void MP_free_TMcalcColmap()
{
    using namespace postfilter;
    // Taken before the release so that the printed time covers it.
    const double stamp = MP_GetTimeStamp();
    releaseWork();
    platform::freeLarge(accumulators);
    accumulators = nullptr;
    // Reset with the pointer, so the next blur allocates again.
    accumulatorCount = 0;
    if (MP_UI_GetVerbose())
        std::printf(" %11.4f ms - MP_free_TMcalcColmap() \r\n", MP_GetElapsedTime(stamp));
}

// ---- Grey-plane blend

void MP_BlendGreyPlaneBand(TaskFuncParams t)
{
    const auto* s = static_cast<const MP_GreyPlaneBlendShared*>(t.shared);
    const MP_Params* params = t.params;
    const bool shapes = params->geometry_needed != 0;
    const int b = s->strength;
    const size_t w = static_cast<size_t>(s->width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        uint16_t* px = s->image + w * 3 * y;
        const uint16_t* grey = s->grey + w * y;
        const uint16_t* mask = s->mask + w * y;
        for (size_t x = 0; x < w; ++x) {
            float o = 1.0f;
            if (shapes) {
                o = MP_calcGeometryMethodOpacity(static_cast<int>(x), y, s->width, s->height, s->geometryControl,
                                                 params);
                // Skipping leaves the pixel's bits untouched instead of sending them through the
                // float conversion.
                if (o <= 0.0f)
                    continue;
            }
            // Weighs the curve value by the mask in 14-bit fixed point: a curve value of 0.5
            // becomes 8191, and with mask 65535 G is 32763.
            const int G = (static_cast<int>(MP_curveTable2[grey[x]] * 16383.0f) * mask[x]) >> 14;
            for (int c = 0; c < 3; ++c) {
                const int ch = px[3 * x + c];
                // Strength 8192 mixes halves: G = 32763 and ch = 10000 give 21381. With b at most
                // 16384 neither weight is negative and the sum fits an int.
                const float fresh = static_cast<float>((b * G + (16384 - b) * ch) >> 14) / 65535.0f;
                const float result = (1.0f - o) * static_cast<float>(ch) / 65535.0f + o * fresh;
                px[3 * x + c] = static_cast<uint16_t>(static_cast<int>(result * 65535.0f));
            }
        }
    }
}

void MP_BlendGreyPlane(int width, int height, uint16_t* image, const uint16_t* grey, const uint16_t* mask,
                       int strength, int geometryControl, MP_Params* params)
{
    if (!image || !grey || !mask || !params || width <= 0 || height <= 0 || strength <= 2)
        return;
    // Done once before the bands start, since they all read the same record; on failure the image
    // stays unchanged.
    if (MP_prepareGeometry(width, height, geometryControl, params) != MP_SUCCESS)
        return;
    MP_GreyPlaneBlendShared shared{width, height, image, grey, mask, std::min(strength, 16384), geometryControl};
    TaskFuncParams tmpl{};
    tmpl.params = params;
    tmpl.shared = &shared;
    MP_MT_RunBands(MP_BlendGreyPlaneBand, tmpl, height, MP_UI_GetThreadCount());
}
