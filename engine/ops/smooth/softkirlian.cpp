// Soft and fluid Kirlian: each pixel becomes the mean of the source colours met along a path that starts
// at the pixel and is accelerated by the glow field of the source. The soft Kirlian smears the image along
// its contours; the fluid Kirlian adds a steady upward drift of 0.15 pixel per step per step, so the
// image seems to flow upwards. A path writes only its own start pixel, so the result never depends on how
// the starts are split among tasks.
//
// The fluid paths travel mostly upwards and are walked in the transposed frame (a traced row is an image
// column); the transposed source and field live in blocks taken before any work, and the caller's source
// is never touched.
#include <cmath>

#include "engine/core/mathutil.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/smooth/drivers.h"
#include "engine/ops/smooth/glowfield.h"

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

// Soft form: frame = image, a = x, b = y.
void softBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    for (int y = t.first_row; y < t.end_row; ++y)
        for (int x = 0; x < s.width; ++x)
            gather<Walk::Soft>(s, x, y,
                               s.shapes ? MP_calcGeometryMethodOpacity(x, y, s.width, s.height, s.geometryControl,
                                                                       s.params)
                                        : 1.0f);
}

// Fluid form: traced pixel (a, b) is image pixel (b, a).
template <Walk How>
void fluidRows(const State& s, const TaskFuncParams& t)
{
    for (int b = t.first_row; b < t.end_row; ++b)
        for (int a = 0; a < s.height; ++a)
            gather<How>(s, a, b,
                        s.shapes ? MP_calcGeometryMethodOpacity(b, a, s.width, s.height, s.geometryControl, s.params)
                                 : 1.0f);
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
