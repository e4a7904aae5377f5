// Gap-fill denoise: isolated outliers are repaired in repeated passes. A pixel whose 3 x 3 neighbourhood
// deviates from it in luminance by less than the pass threshold Tj but at least by a floor
// min(Tj / 4, 0.02) is replaced by a mix of the neighbourhood's per-channel median and mean; larger
// deviations (edges) and smaller ones (clean areas) are left alone. Threshold and mean share fall to
// (N - j) / N of the controls in pass j, so later passes only touch what is left.
//
// Passes alternate between the engine scratch image and a block of this driver, so the source is never
// written before the last step and the destination may be the source.
#include <cstdint>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/settings/calc.h"
#include "engine/core/shapes.h"
#include "engine/ops/denoise/drivers.h"
#include "engine/ops/denoise/finish.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/valuebands.h"

namespace gapfill {

constexpr int kMaxPasses = 10;  // the "Iterationen" slider's range is 1..10

struct State : MP_BandState {
    float threshold = 0.0f;  // Tj
    float meanShare = 0.0f;  // Sj
    int wr = 0, wg = 0, wb = 0;  // 14-bit luminance weights
    bool panorama = false;
    bool shapes = false;
};

// The fifth smallest of nine values: a median network of 19 compare-exchanges.
inline int median9(int* v)
{
    auto sort2 = [](int& a, int& b) {
        const int lo = a < b ? a : b;
        b = a < b ? b : a;
        a = lo;
    };
    sort2(v[1], v[2]), sort2(v[4], v[5]), sort2(v[7], v[8]);
    sort2(v[0], v[1]), sort2(v[3], v[4]), sort2(v[6], v[7]);
    sort2(v[1], v[2]), sort2(v[4], v[5]), sort2(v[7], v[8]);
    sort2(v[0], v[3]), sort2(v[5], v[8]), sort2(v[4], v[7]);
    sort2(v[3], v[6]), sort2(v[1], v[4]), sort2(v[2], v[5]);
    sort2(v[4], v[7]), sort2(v[4], v[2]), sort2(v[6], v[4]);
    sort2(v[4], v[2]);
    return v[4];
}

// One pass over rows first..end - 1 from the state's source into its destination. Rows beyond the image
// repeat the edge row; columns the edge column, or the other side's in panorama mode.
void passBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const MP_Params* p = s.params;
    const int width = s.width;
    const size_t rowLength = static_cast<size_t>(width) * 3;
    const float tj = s.threshold, sj = s.meanShare;
    const float floor = MP_fmin(tj * 0.25f, 0.02f);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* rows[3] = {s.source + rowLength * MP_max(y - 1, 0), s.source + rowLength * y,
                                         s.source + rowLength * MP_min(y + 1, s.height - 1)};
        unsigned short* out = s.destination + rowLength * y;
        for (int x = 0; x < width; ++x) {
            const unsigned short* in = rows[1] + 3 * x;
            unsigned short* o = out + 3 * x;
            const float c[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
            auto passThrough = [&] {
                o[0] = MP_FrameTo16(c[0]), o[1] = MP_FrameTo16(c[1]), o[2] = MP_FrameTo16(c[2]);
            };
            if (s.shapes && MP_calcGeometryMethodOpacity(x, y, width, s.height, s.geometryControl, p) <= 0.0f) {
                passThrough();
                continue;
            }
            const int lc = MP_FrameLuminanceIndex(p, c);
            int left, right;
            MP_FrameNeighbourColumns(x, width, s.panorama, left, right);
            const int columns[3] = {left, x, right};
            int values[3][9];
            int sums[3] = {0, 0, 0};
            int spread = 0;
            for (int i = 0; i < 9; ++i) {
                const unsigned short* n = rows[i / 3] + 3 * columns[i % 3];
                // 64 bits: weights from a record may sum above 16384.
                const int64_t l = (int64_t{n[0]} * s.wr + int64_t{n[1]} * s.wg + int64_t{n[2]} * s.wb) >> 14;
                const int64_t d = l > lc ? l - lc : lc - l;
                spread = MP_max(spread, static_cast<int>(d < 65535 ? d : 65535));
                for (int k = 0; k < 3; ++k) {
                    values[k][i] = n[k];
                    sums[k] += n[k];
                }
            }
            const float d = static_cast<float>(spread) / 65535.0f;
            if (!(tj > d && d >= floor)) {
                passThrough();
                continue;
            }
            const float m = s.maskingCurve[lc];
            for (int k = 0; k < 3; ++k) {
                const float u = static_cast<float>(median9(values[k])) * (1.0f - sj) / 65535.0f +
                                static_cast<float>(sums[k]) * (sj * (1.0f / 65535.0f) * 0.11111111f);
                o[k] = MP_FrameTo16(u * m + (1.0f - m) * c[k]);
            }
        }
    }
}

}  // namespace gapfill

int MP_calcPixelDeNoiseGapfill(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                               MP_Params* params)
{
    using namespace gapfill;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    static thread_local MP_FrameBlock second;
    auto* scratch = static_cast<unsigned short*>(MP_FrameScratch(pixels * 6));
    auto* other = scratch ? static_cast<unsigned short*>(second.get(pixels * 6)) : nullptr;
    if (!scratch || !other)
        return MP_OUTOFMEMORY;

    State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, scratch, params);
    MP_FrameRunValueBands(MP_calcCurveLUTBandC3, MP_FrameTask(s), MP_FrameValueSlices());
    s.maskingCurve = MP_curveTable2;
    s.wr = MP_weight14(params->lumr), s.wg = MP_weight14(params->lumg), s.wb = MP_weight14(params->lumb);
    s.panorama = MP_UI_GetPanoramaMode() != 0;
    s.shapes = params->geometry_needed != 0;

    // N = trunc(p * 9 + 0.1) + 1 passes, held to the slider's 1..10 so a stored record cannot ask for more.
    const int passes = MP_toInt(MP_clamp(params->p[1][0], 0.0f, 1.0f) * 9.0f + 0.1f, 0, kMaxPasses - 1) + 1;
    const float threshold = MP_clamp(params->p[0][0], 0.0f, 1.0f);
    const float share = MP_clamp(params->p[2][0], 0.0f, 1.0f);
    const int code = MP_progress_code;
    const float base = MP_progress_base, scale = MP_progress_scale;
    const unsigned short* last = source;
    for (int j = 0; j < passes; ++j) {
        unsigned short* out = j == 0 ? scratch : (j % 2 == 1 ? other : scratch);
        s.source = last;
        s.destination = out;
        s.threshold = static_cast<float>(passes - j) * threshold / static_cast<float>(passes);
        s.meanShare = static_cast<float>(passes - j) * share / static_cast<float>(passes);
        MP_SetProgressTarget(code, base + scale * static_cast<float>(j) / passes, scale / passes);
        const int result = MP_FrameRunPasses(passBand, MP_FrameTask(s), height, 1);
        if (result != MP_SUCCESS) {
            MP_SetProgressTarget(code, base, scale);
            return result;
        }
        last = out;
    }
    MP_SetProgressTarget(code, base, scale);

    if (!s.blend) {
        std::memcpy(destination, last, pixels * 6);
        return MP_SUCCESS;
    }
    MP_DenoiseFinishState f;
    static_cast<MP_BandState&>(f) = s;
    f.source = source;
    f.destination = destination;
    f.result = last;
    MP_FrameRunRows(MP_DenoiseFinishImageBand, MP_FrameTask(f), height, MP_FrameBandCount());
    return MP_SUCCESS;
}
