// Soft contrast, soft detail and soft contour, members of the soft family (softfamily.h).
// Soft contrast mixes the overlay gain in by the masking weight: above the middle of its strength local
// contrast grows, below it (inverted plane) it shrinks. Soft detail gains by the square root of the ratio
// of the luminance to its smoothed surroundings, D = (1 - s) + s sqrt(L / (S + 0.001)): s > 0 raises
// detail, s < 0 flattens it. Soft contour smooths a map of where each pixel is brighter or darker than
// its 7 x 7 neighbourhood (only the sign counts) and gains by it, which lays soft light and shade along
// edges. Soft contrast and soft detail also come with the work memory supplied by the caller.
#include <cmath>

#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/vectorclones.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/rgblanes.h"
#include "engine/ops/frame/valuebands.h"
#include "engine/ops/tone/drivers.h"
#include "engine/ops/tone/softfamily.h"
#include "engine/ops/tone/softlanes.h"

namespace softcontrast {

using softfamily::tableIndex;

// ---- Soft contrast

#if MP_HAVE_VECTOR_KERNELS
// The gain mix of softfamily::gainMixRows with the record's luminance weights on eight pixels at in, plane
// values at plane, stored at out: the same operations in the same order, the mask read as a gather.
MP_TARGET_AVX2 void contrast8(const MP_SoftState& s, const unsigned short* in, const short* plane,
                              unsigned short* out)
{
    const MP_RgbPixels8 pixels = MP_RgbLoad8(in);
    const __m256 one = _mm256_set1_ps(1.0f), scale = _mm256_set1_ps(65535.0f);
    __m256 v[3], c[3];
    for (int k = 0; k < 3; ++k) {
        v[k] = MP_RgbChannel(pixels, k);
        c[k] = _mm256_mul_ps(v[k], _mm256_set1_ps(MP_INV65535));
    }
    const __m256 l = _mm256_add_ps(
        _mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(s.lumr), c[0]), _mm256_mul_ps(_mm256_set1_ps(s.lumg), c[1])),
        _mm256_mul_ps(_mm256_set1_ps(s.lumb), c[2]));
    const __m256 g = softlanes::overlayGain8(l, softlanes::planeValue8(plane), s.strength);
    const __m256 m = _mm256_i32gather_ps(s.mask, softlanes::tableIndex8(_mm256_mul_ps(l, scale)), 4);
    const __m256 h = _mm256_add_ps(_mm256_mul_ps(m, g), _mm256_sub_ps(one, m));
    MP_RgbStore8(out, MP_RgbClamped16(_mm256_mul_ps(h, v[0])), MP_RgbClamped16(_mm256_mul_ps(h, v[1])),
                 MP_RgbClamped16(_mm256_mul_ps(h, v[2])));
}

// Rows of the plain worker without weights: eight pixels at a time, the row's rest as in gainMixRows.
void contrastVectorRows(const MP_SoftState& s, const TaskFuncParams& t)
{
    using namespace softfamily;
    const size_t width = static_cast<size_t>(s.width);
    const size_t lanes = width & ~size_t{7};
    const float lr = s.lumr, lg = s.lumg, lb = s.lumb;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const size_t row = width * y;
        const unsigned short* in = s.source + row * 3;
        unsigned short* out = s.destination + row * 3;
        const short* plane = s.plane + row;
        for (size_t x = 0; x < lanes; x += 8)
            contrast8(s, in + 3 * x, plane + x, out + 3 * x);
        for (size_t x = lanes; x < width; ++x) {
            const unsigned short* p = in + 3 * x;
            const float c[3] = {p[0] * MP_INV65535, p[1] * MP_INV65535, p[2] * MP_INV65535};
            const float l = lr * c[0] + lg * c[1] + lb * c[2];
            const float g = overlayGain(l, planeValue(plane, x), s.strength);
            const float m = s.mask[tableIndex(l * 65535.0f)];
            const float h = m * g + (1.0f - m);
            out[3 * x] = MP_FrameClamp16(h * p[0]);
            out[3 * x + 1] = MP_FrameClamp16(h * p[1]);
            out[3 * x + 2] = MP_FrameClamp16(h * p[2]);
        }
    }
}
#endif

void contrastBand(TaskFuncParams t)
{
    const MP_SoftState& s = MP_FrameState<MP_SoftState>(t);
#if MP_HAVE_VECTOR_KERNELS
    if (!s.weights && MP_VectorLevelNow() >= MP_VECTOR_AVX2) {
        contrastVectorRows(s, t);
        return;
    }
#endif
    if (s.weights) {
        softfamily::gainMixRows<true>(s, t, [&s](const unsigned short* in, const unsigned short* w, const float* c) {
            return softfamily::luminance(s, in, w, c);
        });
    } else {
        const float lr = s.lumr, lg = s.lumg, lb = s.lumb;
        softfamily::gainMixRows<false>(s, t, [lr, lg, lb](const unsigned short*, const unsigned short*, const float* c) {
            return lr * c[0] + lg * c[1] + lb * c[2];
        });
    }
}

void contrastBlendBand(TaskFuncParams t)
{
    const MP_SoftState& s = MP_FrameState<MP_SoftState>(t);
    softfamily::gainMixBlendRows(s, t, [&s](const unsigned short* in, const unsigned short* w, const float* c) {
        return softfamily::luminance(s, in, w, c);
    });
}

// Which frame a soft contrast or soft detail run takes: the operator's own (engine scratch, weight image
// allocated, final report) or the caller's buffers.
struct Frame {
    short* plane;
    short* work;
    unsigned short* weights;  // the caller's weight image, or null for one allocated here
    int curveSlices;
    bool planeBandsBySize;  // plane pass in 2, 4 or 8 bands on small images
    bool applyReports;      // a report after every 8th pass of the apply pass
};

// Soft contrast: a = 8 p1 - 4, radius 2 trunc(M p0 / 8) in 2 passes. MP_SUCCESS or MP_CANCELLED.
int runContrast(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                 int destinationBpp, MP_Params* params, const Frame& f, MP_SoftState& s)
{
    const float p0 = softfamily::slider(params, 0);
    const float amount = softfamily::slider(params, 1) * 8.0f - 4.0f;
    const int radius = softfamily::radius(width, height, p0 * 0.25f, 2);
    MP_FrameWeights own;
    s.weights = f.weights ? MP_FrameFillWeights(f.weights, p0, source, width, height, sourceBpp, destinationBpp, params)
                          : own.make(p0, source, width, height, sourceBpp, destinationBpp, params);
    MP_FrameSetImages(s, width, height, source, destination, params);
    softfamily::setLuminance(s, params);
    s.amount = amount;
    s.strength = MP_fabs(amount);
    s.plane = f.plane;
    s.mask = MP_curveTable2;
    const TaskFuncParams task = MP_FrameTask(s);
    MP_FrameRunValueBands(MP_calcCurveLUTBandC2, task, f.curveSlices);
    MP_FrameRunRows(MP_SoftLuminancePlaneBand, task, height,
                    f.planeBandsBySize ? MP_FrameBandCountBySize(width, height) : MP_FrameBandCount());
    softfamily::blur(f.plane, width, height, radius, 2, softfamily::BlurWork::Given, f.work);
    return MP_FrameRunPasses(s.blend ? contrastBlendBand : contrastBand, task, height, f.applyReports ? 8 : 0);
}

// ---- Soft detail

// On 16-bit values: L16 the luminance on the 0..65535 scale, W its masking weight,
// H = (1 - W) + W ((1 - s) + s sqrt(L16 / 65535 / (S + 0.001))), each channel H v clamped.
// Rows first to end - 1, each from column `column` on.
template <bool Weights>
void detailRows(const MP_SoftState& s, int first, int end, size_t column)
{
    const size_t width = static_cast<size_t>(s.width);
    const float amount = s.mix;
    const float lr = s.lumr, lg = s.lumg, lb = s.lumb;
    for (int y = first; y < end; ++y) {
        const size_t row = width * y;
        const unsigned short* in = s.source + (row + column) * 3;
        unsigned short* out = s.destination + (row + column) * 3;
        const unsigned short* w = Weights ? s.weights + row * 3 : nullptr;
        const short* plane = s.plane + row;
        for (size_t x = column; x < width; ++x, in += 3, out += 3) {
            const float r = in[0], g = in[1], b = in[2];
            float l;
            if (Weights)
                l = (static_cast<float>(w[3 * x]) * r + static_cast<float>(w[3 * x + 1]) * g +
                     static_cast<float>(w[3 * x + 2]) * b) * MP_INV32767;
            else
                l = lr * r + lg * g + lb * b;
            const float m = s.mask[tableIndex(l)];
            const float ratio = l * MP_INV65535 / (softfamily::planeValue(plane, x) + 0.001f);
            const float h = (1.0f - m) + m * ((1.0f - amount) + amount * std::sqrt(ratio));
            out[0] = MP_FrameClamp16(h * r);
            out[1] = MP_FrameClamp16(h * g);
            out[2] = MP_FrameClamp16(h * b);
        }
    }
}

#if MP_HAVE_VECTOR_KERNELS
// detailRows<false> of eight pixels at in, plane values at plane, stored at out: the same operations in the
// same order, the mask read as a gather.
MP_TARGET_AVX2 void detail8(const MP_SoftState& s, const unsigned short* in, const short* plane, unsigned short* out)
{
    const MP_RgbPixels8 pixels = MP_RgbLoad8(in);
    const __m256 one = _mm256_set1_ps(1.0f), amount = _mm256_set1_ps(s.mix);
    const __m256 v[3] = {MP_RgbChannel(pixels, 0), MP_RgbChannel(pixels, 1), MP_RgbChannel(pixels, 2)};
    const __m256 l = _mm256_add_ps(
        _mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(s.lumr), v[0]), _mm256_mul_ps(_mm256_set1_ps(s.lumg), v[1])),
        _mm256_mul_ps(_mm256_set1_ps(s.lumb), v[2]));
    const __m256 m = _mm256_i32gather_ps(s.mask, softlanes::tableIndex8(l), 4);
    const __m256 ratio = _mm256_div_ps(_mm256_mul_ps(l, _mm256_set1_ps(MP_INV65535)),
                                       _mm256_add_ps(softlanes::planeValue8(plane), _mm256_set1_ps(0.001f)));
    const __m256 gain = _mm256_add_ps(_mm256_sub_ps(one, amount), _mm256_mul_ps(amount, _mm256_sqrt_ps(ratio)));
    const __m256 h = _mm256_add_ps(_mm256_sub_ps(one, m), _mm256_mul_ps(m, gain));
    MP_RgbStore8(out, MP_RgbClamped16(_mm256_mul_ps(h, v[0])), MP_RgbClamped16(_mm256_mul_ps(h, v[1])),
                 MP_RgbClamped16(_mm256_mul_ps(h, v[2])));
}

// detailRows<false> with the first eight-pixel blocks of every row in lanes and the rest in its loop.
void detailVectorRows(const MP_SoftState& s, const TaskFuncParams& t)
{
    const size_t width = static_cast<size_t>(s.width);
    const size_t lanes = width & ~size_t{7};
    for (int y = t.first_row; y < t.end_row; ++y) {
        const size_t row = width * y;
        for (size_t x = 0; x < lanes; x += 8)
            detail8(s, s.source + (row + x) * 3, s.plane + row + x, s.destination + (row + x) * 3);
        if (lanes < width)
            detailRows<false>(s, y, y + 1, lanes);
    }
}
#endif

void detailBand(TaskFuncParams t)
{
    const MP_SoftState& s = MP_FrameState<MP_SoftState>(t);
#if MP_HAVE_VECTOR_KERNELS
    if (!s.weights && MP_VectorLevelNow() >= MP_VECTOR_AVX2) {
        detailVectorRows(s, t);
        return;
    }
#endif
    if (s.weights)
        detailRows<true>(s, t.first_row, t.end_row, 0);
    else
        detailRows<false>(s, t.first_row, t.end_row, 0);
}

void detailBlendBand(TaskFuncParams t)
{
    const MP_SoftState& s = MP_FrameState<MP_SoftState>(t);
    softfamily::blendRows(s, t, [&s](const unsigned short* in, const unsigned short* w, size_t i, const float* c,
                                     float* r) {
        const float l = softfamily::luminance(s, in, w, c);
        const float d = (1.0f - s.mix) + s.mix * std::sqrt(l / (softfamily::planeValue(s.plane, i) + 0.001f));
        const float m = s.mask[tableIndex(l * 65535.0f)];
        for (int k = 0; k < 3; ++k)
            r[k] = (1.0f - m) * c[k] + m * MP_clamp(d * c[k], 0.0f, 1.0f);
    });
}

// Soft detail: s = 2 p1 - 1, radius 2 trunc(M (p0 / 4 + 0.01) / 2) in 2 passes, the plane never inverted.
// MP_CANCELLED when a cancel stopped the reporting apply pass, else MP_SUCCESS.
int runDetail(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
               int destinationBpp, MP_Params* params, const Frame& f, MP_SoftState& s)
{
    const float p0 = softfamily::slider(params, 0);
    const int radius = softfamily::radius(width, height, p0 * 0.25f + 0.01f, 2);
    MP_FrameWeights own;
    s.weights = f.weights ? MP_FrameFillWeights(f.weights, p0, source, width, height, sourceBpp, destinationBpp, params)
                          : own.make(p0, source, width, height, sourceBpp, destinationBpp, params);
    MP_FrameSetImages(s, width, height, source, destination, params);
    softfamily::setLuminance(s, params);
    s.amount = 0.0f;
    s.mix = softfamily::slider(params, 1) * 2.0f - 1.0f;
    s.plane = f.plane;
    s.mask = MP_curveTable2;
    const TaskFuncParams task = MP_FrameTask(s);
    MP_FrameRunValueBands(MP_calcCurveLUTBandC2, task, f.curveSlices);
    MP_FrameRunRows(MP_SoftLuminancePlaneBand, task, height, MP_FrameBandCount());
    softfamily::blur(f.plane, width, height, radius, 2, softfamily::BlurWork::Given, f.work);
    if (f.applyReports)
        return MP_FrameRunPasses(s.blend ? detailBlendBand : detailBand, task, height, 8);
    MP_FrameRunRows(s.blend ? detailBlendBand : detailBand, task, height, MP_FrameBandCount());
    return MP_SUCCESS;
}

// ---- Soft contour

// C = (R + 2 G + B) >> 2 of a pixel.
inline int contourValue(const unsigned short* p) { return (p[0] + 2 * p[1] + p[2]) >> 2; }

// The contour plane: for each pixel the mean of C - C' over its neighbours in the 7 x 7 window cut at the
// borders (centre left out), truncated toward zero; only its sign counts, t = 16383 sign(mean). The plane
// holds 16384 + t, or 16383 - t when the amount is negative. Column sums of C over the window rows roll
// down the band, and a running sum of them along the row gives each window sum, so the mean costs the
// same at every pixel.
void contourPlaneBand(TaskFuncParams t)
{
    const MP_SoftState& s = MP_FrameState<MP_SoftState>(t);
    const int width = s.width, height = s.height;
    const size_t rowLength = static_cast<size_t>(width) * 3;
    int* columns = s.columnSums + static_cast<size_t>(t.band_index) * width;
    const bool invert = s.amount < 0.0f;
    auto addRow = [&](int y, int sign) {
        const unsigned short* in = s.source + rowLength * y;
        for (int x = 0; x < width; ++x)
            columns[x] += sign * contourValue(in + 3 * x);
    };
    for (int x = 0; x < width; ++x)
        columns[x] = 0;
    for (int y = MP_max(0, t.first_row - 3); y <= MP_min(height - 1, t.first_row + 3); ++y)
        addRow(y, 1);
    for (int y = t.first_row; y < t.end_row; ++y) {
        if (y > t.first_row) {
            if (y + 3 < height)
                addRow(y + 3, 1);
            if (y - 4 >= 0)
                addRow(y - 4, -1);
        }
        const int rows = MP_min(height - 1, y + 3) - MP_max(0, y - 3) + 1;
        const unsigned short* in = s.source + rowLength * y;
        short* out = s.plane + static_cast<size_t>(width) * y;
        int window = 0;
        for (int x = 0; x <= MP_min(width - 1, 3); ++x)
            window += columns[x];
        for (int x = 0; x < width; ++x) {
            if (x > 0) {
                if (x + 3 < width)
                    window += columns[x + 3];
                if (x - 4 >= 0)
                    window -= columns[x - 4];
            }
            const int count = rows * (MP_min(width - 1, x + 3) - MP_max(0, x - 3) + 1) - 1;
            const int c = contourValue(in + 3 * x);
            // Sum of C - C' over the neighbours; its mean is at least 1 (or at most -1) exactly when the
            // sum reaches count (or -count).
            const int sum = count * c - (window - c);
            const int sign = count == 0 ? 0 : (sum >= count ? 1 : (sum <= -count ? -1 : 0));
            out[x] = static_cast<short>(invert ? 16383 - 16383 * sign : 16384 + 16383 * sign);
        }
    }
}

// L = (R + 2 G + B) / 4 on the float channels; (1 - W) c + W min(1, g c) in both workers.
inline void contourPixel(const MP_SoftState& s, size_t i, const float* c, float* r)
{
    const float l = (c[1] + c[0] + c[1] + c[2]) * 0.25f;
    const float g = softfamily::overlayGain(l, softfamily::planeValue(s.plane, i), s.strength);
    const float m = s.mask[tableIndex(l * 65535.0f)];
    for (int k = 0; k < 3; ++k)
        r[k] = (1.0f - m) * c[k] + m * MP_fmin(1.0f, g * c[k]);
}

void contourBand(TaskFuncParams t)
{
    const MP_SoftState& s = MP_FrameState<MP_SoftState>(t);
    softfamily::plainRows<false>(s, t, [&s](const unsigned short*, const unsigned short*, size_t i, const float* c,
                                            float* r) { contourPixel(s, i, c, r); });
}

void contourBlendBand(TaskFuncParams t)
{
    const MP_SoftState& s = MP_FrameState<MP_SoftState>(t);
    softfamily::blendRows(s, t, [&s](const unsigned short*, const unsigned short*, size_t i, const float* c,
                                     float* r) { contourPixel(s, i, c, r); });
}

}  // namespace softcontrast

int MP_calcPixelSoftContrast(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBpp, int destinationBpp, MP_Params* params)
{
    // The plane and the blur's work image, one after the other in the engine's scratch buffer.
    const uint64_t pixels = MP_FramePixels(width, height);
    auto* block = static_cast<short*>(MP_FrameScratch(pixels * 2 * sizeof(short)));
    MP_SoftState s;
    if (!block || MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS) {
        MP_FrameReportDone();
        return MP_OUTOFMEMORY;
    }
    const softcontrast::Frame frame{block, block + pixels, nullptr, MP_FrameValueSlicesCapped(), true, true};
    if (const int r =
            softcontrast::runContrast(width, height, source, destination, sourceBpp, destinationBpp, params, frame, s);
        r != MP_SUCCESS)
        return r;
    MP_FrameReportDone();
    return MP_SUCCESS;
}

int MP_calcPixelSoftContrastBuf(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBpp, int destinationBpp, MP_Params* params, short* plane,
                                unsigned short* weights, short* work)
{
    MP_SoftState s;
    if (!plane || !weights || MP_FramePrepareBlend(s, width, height, params,
                                                   MP_GetKernelBlocks("MP_calcPixelSoftContrast")) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const softcontrast::Frame frame{plane, work, weights, MP_FrameValueSlices(), false, true};
    return softcontrast::runContrast(width, height, source, destination, sourceBpp, destinationBpp, params, frame, s);
}

int MP_calcPixelSoftDetail(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBpp, int destinationBpp, MP_Params* params)
{
    const uint64_t pixels = MP_FramePixels(width, height);
    auto* block = static_cast<short*>(MP_FrameScratch(pixels * 2 * sizeof(short)));
    MP_SoftState s;
    if (!block || MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS) {
        MP_FrameReportDone();
        return MP_OUTOFMEMORY;
    }
    const softcontrast::Frame frame{block, block + pixels, nullptr, MP_FrameValueSlicesCapped(), false, true};
    if (const int r =
            softcontrast::runDetail(width, height, source, destination, sourceBpp, destinationBpp, params, frame, s);
        r != MP_SUCCESS)
        return r;
    MP_FrameReportDone();
    return MP_SUCCESS;
}

int MP_calcPixelSoftDetailBuf(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBpp, int destinationBpp, MP_Params* params, short* plane,
                              unsigned short* weights, short* work)
{
    MP_SoftState s;
    if (!plane || !weights || !work || MP_FramePrepareBlend(s, width, height, params,
                                                            MP_GetKernelBlocks("MP_calcPixelSoftDetail")) != MP_SUCCESS) {
        MP_FrameReportDone();
        return MP_OUTOFMEMORY;
    }
    const softcontrast::Frame frame{plane, work, weights, MP_FrameValueSlicesCapped(), false, false};
    if (const int r =
            softcontrast::runDetail(width, height, source, destination, sourceBpp, destinationBpp, params, frame, s);
        r != MP_SUCCESS)
        return r;
    MP_FrameReportDone();
    return MP_SUCCESS;
}

int MP_calcPixelSoftContour(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBpp, int destinationBpp, MP_Params* params)
{
    // a = 6 p1 - 3; radius 2 trunc(M (p0 / 20 + 0.05) / 2) in 2 passes.
    const float amount = softfamily::slider(params, 1) * 6.0f - 3.0f;
    const int radius = softfamily::radius(width, height, softfamily::slider(params, 0) * 0.05f + 0.05f, 2);
    const int bands = MP_FrameBandCount();
    static thread_local MP_FrameBlock planeBlock;
    static thread_local MP_FrameBlock columnBlock;
    auto* plane = static_cast<short*>(planeBlock.get(MP_FramePixels(width, height) * sizeof(short)));
    auto* columns = static_cast<int*>(columnBlock.get(static_cast<uint64_t>(MP_max(width, 0)) * bands * sizeof(int)));
    MP_SoftState s;
    if (!plane || !columns || MP_FramePrepareBlend(s, width, height, params,
                                                   MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.amount = amount;
    s.strength = MP_fabs(amount);
    s.plane = plane;
    s.columnSums = columns;
    s.mask = MP_curveTable2;
    const TaskFuncParams task = MP_FrameTask(s);
    MP_FrameRunValueBands(MP_calcCurveLUTBandC2, task, MP_FrameValueSlices());
    MP_FrameRunRows(softcontrast::contourPlaneBand, task, height, bands);
    softfamily::blur(plane, width, height, radius, 2, softfamily::BlurWork::Own, nullptr);
    return MP_FrameRunPasses(s.blend ? softcontrast::contourBlendBand : softcontrast::contourBand, task, height, 8);
}
