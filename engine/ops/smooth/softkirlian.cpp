// Soft and fluid Kirlian: each pixel becomes the mean of the source colours met along a path that starts
// at the pixel and is accelerated by the glow field of the source. The soft Kirlian smears the image along
// its contours; the fluid Kirlian adds a steady upward drift of 0.15 pixel per step per step, so the
// image seems to flow upwards. A path writes only its own start pixel, so the result never depends on how
// the starts are split among tasks.
//
// The fluid paths travel mostly upwards and are walked in the transposed frame (a traced row is an image
// column); the transposed source and field live in blocks taken before any work, and the caller's source
// is never touched. With AVX2 eight paths from neighbouring starts are walked side by side with the plain
// walk's float operations, so every vector level gives the same bits.
#include <cmath>

#include "engine/core/mathutil.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/smooth/drivers.h"
#include "engine/ops/smooth/glowfield.h"
#include "engine/ops/smooth/streaklanes.h"

namespace softkirlian {

struct State : MP_BandState {
    const unsigned short* image = nullptr;  // colours the paths read (traced layout for the fluid form)
    const unsigned short* field = nullptr;  // the pre-scaled field, in the same layout
    float* averages = nullptr;              // three floats per pixel, 16-bit units
    int frameWidth = 0, frameHeight = 0;    // the frame the paths walk in
    int length = 1;                         // n
    float k = 0.0f;
    bool prescaled = true;
    bool fluid = false;
    bool shapes = false;
    bool vector = false;  // paths walked eight at a time
};

// How a path moves: the soft form, and the fluid form on a prescaled or an unscaled field. Each has its
// own loop, so the walk decides nothing per step.
enum class Walk { Soft, FluidPrescaled, FluidScaled };

// The path from frame pixel (a, b); o is the local-shape opacity of its image pixel.
template <Walk How>
void gather(const State& s, int a, int b, float o)
{
    const int fw = s.frameWidth, fh = s.frameHeight;
    const int count = MP_max(1, static_cast<int>(static_cast<float>(s.length) * o));
    float pa = static_cast<float>(a) + 0.5f, pb = static_cast<float>(b) + 0.5f, va = 0.0f, vb = 0.0f;
    float sum[3] = {0.0f, 0.0f, 0.0f};
    int samples = 0;
    const float right = static_cast<float>(fw), bottom = static_cast<float>(fh);
    for (int i = 0; i < count; ++i) {
        if (!(pa >= 0.0f && pb >= 0.0f && pa < right && pb < bottom))
            break;
        const size_t at = static_cast<size_t>(static_cast<int>(pb)) * fw + static_cast<int>(pa);
        const unsigned short* c = s.image + 3 * at;
        sum[0] += c[0], sum[1] += c[1], sum[2] += c[2];
        ++samples;
        const unsigned short* f = s.field + 3 * at;
        if constexpr (How == Walk::Soft) {
            va += (f[0] - glow::kNeutral) / 32768.0f;
            vb += (f[2] - glow::kNeutral) / 32768.0f;
        } else if constexpr (How == Walk::FluidPrescaled) {
            // a runs along image rows (down), b along image columns.
            va += (f[2] - glow::kNeutral) / 32768.0f;
            vb += (f[0] - glow::kNeutral) / 32768.0f;
        } else {
            va += (f[2] - glow::kNeutral) * s.k / 65535.0f - 0.15f;
            vb += 2.0f * (f[0] - glow::kNeutral) * s.k / 65535.0f;
        }
        pa += va;
        pb += vb;
    }
    float* out = s.averages + 3 * (static_cast<size_t>(b) * fw + a);
    const float n = static_cast<float>(MP_max(samples, 1));
    out[0] = sum[0] / n, out[1] = sum[1] / n, out[2] = sum[2] / n;
}

#if MP_HAVE_VECTOR_KERNELS
// The paths from frame pixels (a .. a + 8 Groups - 1, b) side by side, each lane as gather() walks its path: a
// lane ends at its first position outside the frame or when its count is spent, and later steps leave its
// sums alone. A step waits on its reads (position, pixel, field, velocity, position), so Groups sets of
// eight lanes take their steps in turn and fill each other's waits. A 32-bit gather at a pixel's sample 0
// reads samples 0 and 1, one at sample 1 reads 1 and 2, so no read passes the pixel.
template <Walk How, int Groups>
MP_TARGET_AVX2 void gatherLanes(const State& s, int a, int b, const int* counts)
{
    static_assert(How != Walk::FluidScaled);
    const int fw = s.frameWidth;
    const int* image = reinterpret_cast<const int*>(s.image);
    const int* field = reinterpret_cast<const int*>(s.field);
    const __m256 zero = _mm256_setzero_ps(), right = _mm256_set1_ps(static_cast<float>(fw));
    const __m256 bottom = _mm256_set1_ps(static_cast<float>(s.frameHeight));
    const __m256 unit = _mm256_set1_ps(1.0f / 32768.0f);  // a power of two: the same bits as the division
    const __m256i low = _mm256_set1_epi32(0xFFFF), neutral = _mm256_set1_epi32(glow::kNeutral);
    const __m256i width = _mm256_set1_epi32(fw), one = _mm256_set1_epi32(1), none = _mm256_setzero_si256();
    __m256i count[Groups], live[Groups], samples[Groups];
    __m256 pa[Groups], pb[Groups], va[Groups], vb[Groups], sum0[Groups], sum1[Groups], sum2[Groups];
    for (int g = 0; g < Groups; ++g) {
        count[g] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(counts + 8 * g));
        pa[g] = _mm256_add_ps(_mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(a + 8 * g),
                                                                  _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7))),
                              _mm256_set1_ps(0.5f));
        pb[g] = _mm256_set1_ps(static_cast<float>(b) + 0.5f);
        va[g] = vb[g] = sum0[g] = sum1[g] = sum2[g] = zero;
        live[g] = _mm256_set1_epi32(-1);
        samples[g] = none;
    }
    __m256i step = none;
    for (;;) {
        bool any = false;
        for (int g = 0; g < Groups; ++g) {
            const __m256 inside = _mm256_and_ps(
                _mm256_and_ps(_mm256_cmp_ps(pa[g], zero, _CMP_GE_OQ), _mm256_cmp_ps(pb[g], zero, _CMP_GE_OQ)),
                _mm256_and_ps(_mm256_cmp_ps(pa[g], right, _CMP_LT_OQ), _mm256_cmp_ps(pb[g], bottom, _CMP_LT_OQ)));
            live[g] = _mm256_and_si256(_mm256_and_si256(live[g], _mm256_castps_si256(inside)),
                                       _mm256_cmpgt_epi32(count[g], step));
            any = any || !_mm256_testz_si256(live[g], live[g]);
        }
        if (!any)
            break;
        for (int g = 0; g < Groups; ++g) {
            const __m256i at =
                _mm256_add_epi32(_mm256_mullo_epi32(_mm256_cvttps_epi32(pb[g]), width), _mm256_cvttps_epi32(pa[g]));
            const __m256i first = _mm256_add_epi32(_mm256_add_epi32(at, at), at);
            const __m256i second = _mm256_add_epi32(first, one);
            const __m256i c01 = _mm256_mask_i32gather_epi32(none, image, first, live[g], 2);
            const __m256i c12 = _mm256_mask_i32gather_epi32(none, image, second, live[g], 2);
            const __m256i f01 = _mm256_mask_i32gather_epi32(none, field, first, live[g], 2);
            const __m256i f12 = _mm256_mask_i32gather_epi32(none, field, second, live[g], 2);
            // Lanes that ended add 0 to their sums (never -0: the sums start at +0 and only grow).
            sum0[g] = _mm256_add_ps(sum0[g], _mm256_cvtepi32_ps(_mm256_and_si256(c01, low)));
            sum1[g] = _mm256_add_ps(sum1[g], _mm256_cvtepi32_ps(_mm256_srli_epi32(c01, 16)));
            sum2[g] = _mm256_add_ps(sum2[g], _mm256_cvtepi32_ps(_mm256_srli_epi32(c12, 16)));
            samples[g] = _mm256_sub_epi32(samples[g], live[g]);
            const __m256 pull0 =
                _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_sub_epi32(_mm256_and_si256(f01, low), neutral)), unit);
            const __m256 pull2 =
                _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_sub_epi32(_mm256_srli_epi32(f12, 16), neutral)), unit);
            if constexpr (How == Walk::Soft) {
                va[g] = _mm256_add_ps(va[g], pull0);
                vb[g] = _mm256_add_ps(vb[g], pull2);
            } else {
                va[g] = _mm256_add_ps(va[g], pull2);
                vb[g] = _mm256_add_ps(vb[g], pull0);
            }
            pa[g] = _mm256_add_ps(pa[g], va[g]);
            pb[g] = _mm256_add_ps(pb[g], vb[g]);
        }
        step = _mm256_add_epi32(step, one);
    }
    float* out = s.averages + 3 * (static_cast<size_t>(b) * fw + a);
    for (int g = 0; g < Groups; ++g) {
        const __m256 n = _mm256_cvtepi32_ps(_mm256_max_epi32(samples[g], one));
        alignas(32) float r[3][8];
        _mm256_store_ps(r[0], _mm256_div_ps(sum0[g], n));
        _mm256_store_ps(r[1], _mm256_div_ps(sum1[g], n));
        _mm256_store_ps(r[2], _mm256_div_ps(sum2[g], n));
        for (int l = 0; l < 8; ++l, out += 3)
            out[0] = r[0][l], out[1] = r[1][l], out[2] = r[2][l];
    }
}
#endif

// The paths of frame row b; image pixel (x, y) of frame pixel a is (a, b) in the soft form, (b, a) in the
// fluid form.
template <Walk How>
void gatherRow(const State& s, int b)
{
    const int fw = s.frameWidth;
    auto opacity = [&s, b](int a) {
        if (!s.shapes)
            return 1.0f;
        return How == Walk::Soft ? MP_calcGeometryMethodOpacity(a, b, s.width, s.height, s.geometryControl, s.params)
                                 : MP_calcGeometryMethodOpacity(b, a, s.width, s.height, s.geometryControl, s.params);
    };
    int a = 0;
#if MP_HAVE_VECTOR_KERNELS
    if constexpr (How != Walk::FluidScaled) {
        if (s.vector) {
            constexpr int kGroups = 4;
            int counts[8 * kGroups];
            auto countsFrom = [&](int first, int lanes) {
                for (int l = 0; l < lanes; ++l)
                    counts[l] = MP_max(1, static_cast<int>(static_cast<float>(s.length) * opacity(first + l)));
            };
            for (; a + 8 * kGroups <= fw; a += 8 * kGroups) {
                countsFrom(a, 8 * kGroups);
                gatherLanes<How, kGroups>(s, a, b, counts);
            }
            for (; a + 8 <= fw; a += 8) {
                countsFrom(a, 8);
                gatherLanes<How, 1>(s, a, b, counts);
            }
        }
    }
#endif
    for (; a < fw; ++a)
        gather<How>(s, a, b, opacity(a));
}

void softBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    for (int y = t.first_row; y < t.end_row; ++y)
        gatherRow<Walk::Soft>(s, y);
}

template <Walk How>
void fluidRows(const State& s, const TaskFuncParams& t)
{
    for (int b = t.first_row; b < t.end_row; ++b)
        gatherRow<How>(s, b);
}

void fluidBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    if (s.prescaled)
        fluidRows<Walk::FluidPrescaled>(s, t);
    else
        fluidRows<Walk::FluidScaled>(s, t);
}

inline void averageAt(const State& s, int x, int y, float* r)
{
    const size_t at = s.fluid ? static_cast<size_t>(x) * s.height + y : static_cast<size_t>(y) * s.width + x;
    const float* a = s.averages + 3 * at;
    r[0] = a[0] * MP_INV65535, r[1] = a[1] * MP_INV65535, r[2] = a[2] * MP_INV65535;
}

// The soft Kirlian's finishing: layer blend and opacity over the source, no shape stage (the shapes act
// through the path lengths).
void softFinishBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FramePlainRows(s, t, [&s](const unsigned short*, const float* c, float* r, int x, int y) {
        averageAt(s, x, y, r);
        MP_calcLayerMethodOpacity(c, r, s.blendMode, s.opacity);
    });
}

// The fluid Kirlian's finishing adds the shape stage.
void fluidFinishBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float*, float* r, int x, int y) { averageAt(s, x, y, r); });
}

int run(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params, bool fluid,
        MP_KernelBlocks blocks)
{
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    // The fluid form's transposition blocks first: without them nothing is done.
    unsigned short* tracedSource = nullptr;
    unsigned short* tracedField = nullptr;
    if (fluid) {
        tracedSource = static_cast<unsigned short*>(glow::workBlock(glow::Block::Image, pixels * 6));
        tracedField =
            tracedSource ? static_cast<unsigned short*>(glow::workBlock(glow::Block::Traced, pixels * 6)) : nullptr;
        if (!tracedField)
            return glow::failure(MP_OUTOFMEMORY);
    }
    auto* field = static_cast<unsigned short*>(glow::workBlock(glow::Block::Field, pixels * 6));
    auto* averages = field ? static_cast<float*>(glow::workBlock(glow::Block::Floats, pixels * 12)) : nullptr;
    State s;
    float* plane = nullptr;
    if (!averages || glow::prepareField(s, blocks, width, height, source, field, params, &plane) != MP_SUCCESS)
        return glow::failure(MP_OUTOFMEMORY);

    const float psf = glow::previewScale(params);
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.k = (glow::slider(params, 2) - 0.5f) * 2.0f;
    s.length = MP_max(1, static_cast<int>(std::fmin(std::sqrt(psf) * glow::slider(params, 1) * 100.0f, 1e6f)));
    s.fluid = fluid;
    s.shapes = params->geometry_needed != 0;
    s.averages = averages;
    s.vector = MP_VectorLevelNow() != MP_VECTOR_PLAIN && glow::lanesFit(width, height);
    int code;
    if (!fluid) {
        glow::prescaleField(width, height, field, s.k, glow::Prescale::Cohesion);
        s.image = source;
        s.field = field;
        s.frameWidth = width;
        s.frameHeight = height;
        code = glow::traceBatches(softBand, MP_FrameTask(s), height, glow::batchCount(height, 8));
    } else {
        s.prescaled = width < 32767 && height < 32767;
        if (s.prescaled)
            glow::prescaleField(width, height, field, s.k, glow::Prescale::Fluid);
        glow::transpose(width, height, source, tracedSource, 3);
        glow::transpose(width, height, field, tracedField, 3);
        s.image = tracedSource;
        s.field = tracedField;
        s.frameWidth = height;
        s.frameHeight = width;
        code = glow::traceBatches(fluidBand, MP_FrameTask(s), width, glow::batchCount(width, 32));
    }
    if (code != MP_SUCCESS)
        return code;
    code = MP_FrameRunPasses(fluid ? fluidFinishBand : softFinishBand, MP_FrameTask(s), height, 0);
    MP_FrameReportDone();
    return code;
}

}  // namespace softkirlian

int MP_calcPixelSoftKirlian(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params)
{
    return softkirlian::run(width, height, source, destination, params, false, MP_GetKernelBlocks(__func__));
}

int MP_calcPixelFluidKirlian(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params)
{
    return softkirlian::run(width, height, source, destination, params, true, MP_GetKernelBlocks(__func__));
}
