#include "engine/ops/tonemap/tmframe.h"

#include <algorithm>

#include "engine/core/buffers.h"
#include "engine/core/mathutil.h"
#include "engine/core/progress.h"
#include "engine/core/settings/record.h"
#include "engine/ops/frame/valuebands.h"

namespace tmframe {

// The artefact weights steer the luminance only when the filter has a weight bit (0x100 .. 0x800); its
// other bits leave the record's weights in place.
constexpr int kWeightBits = 0x100 | 0x200 | 0x400 | 0x800;

bool weightedLuminance(const unsigned short* weights)
{
    return weights && (MP_UI_GetArtifactFilter() & kWeightBits) != 0;
}

// Luminance plane: (trunc(lumr 16384) R + trunc(lumg 16384) G + trunc(lumb 16384) B) >> 14, or with the
// pixel's artefact weights (of 32767) (wR R + wG G + wB B) >> 15.
void luminanceBand(TaskFuncParams t)
{
    const MP_TMRunState& s = MP_FrameState<MP_TMRunState>(t);
    const size_t width = static_cast<size_t>(s.width);
    const int64_t wr = MP_weight14(t.params->lumr), wg = MP_weight14(t.params->lumg),
                  wb = MP_weight14(t.params->lumb);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + width * 3 * y;
        unsigned short* out = s.luminancePlane + width * y;
        if (s.weightedLuminance) {
            const unsigned short* w = s.weights + width * 3 * y;
            for (size_t x = 0; x < width; ++x) {
                const int64_t l = (int64_t{in[3 * x]} * w[3 * x] + int64_t{in[3 * x + 1]} * w[3 * x + 1] +
                                   int64_t{in[3 * x + 2]} * w[3 * x + 2]) >> 15;
                out[x] = static_cast<unsigned short>(l > 65535 ? 65535 : l);
            }
        } else {
            for (size_t x = 0; x < width; ++x) {
                const int64_t l = (wb * in[3 * x + 2] + wg * in[3 * x + 1] + wr * in[3 * x]) >> 14;
                out[x] = static_cast<unsigned short>(l > 65535 ? 65535 : l);
            }
        }
    }
}

// Weight-table rows: the task covers rows [first, end) of 0..2R, which are offsets first - R .. end - 1 - R.
void weightTableBand(TaskFuncParams t)
{
    const int R = static_cast<const MP_BandState*>(t.shared)->windowRadius;
    t.first_row -= R;
    t.end_row = t.end_row - 1 - R;
    MP_calcRadialWeightTableBand(t);
}

// Panorama column of x + kx for every x + kx in -500 .. width - 1 + 500, by true modulo, so a reach wider
// than the image stays inside it.
void fillColumns(int* columns, int width)
{
    for (int i = 0; i < width + 2 * MP_MAX_TM_KERNELSIZE + 1; ++i) {
        const int c = (i - MP_MAX_TM_KERNELSIZE) % width;
        columns[i] = c < 0 ? c + width : c;
    }
}

// Radius and step of the record: K = trunc(p[0][0] 500 previewscalingfactor unit_kernel_multiplier),
// at most 500; S = loopstep + K / divisor (at least 1); K cut to a multiple of S; A = max(K, 1).
void radiusAndStep(const MP_Params* params, int& A, int& S)
{
    const float k = ((params->p[0][0] * 500.0f) * params->previewscalingfactor) * params->unit_kernel_multiplier;
    int K = k > 0.0f ? (k < static_cast<float>(MP_MAX_TM_KERNELSIZE) ? static_cast<int>(k) : MP_MAX_TM_KERNELSIZE)
                     : 0;
    // The base step is bounded first, so no record can overflow the sum.
    const int base = std::clamp(params->loopstep, -1001, 1001);
    S = std::clamp(MP_calcLoopstep(base, K, params), 1, 2 * MP_MAX_TM_KERNELSIZE + 1);
    K -= K % S;
    A = std::max(K, 1);
}

// Fills the state and the tables, then runs the rows. Buffers are in place. MP_SUCCESS or MP_CANCELLED.
int run(const MP_TMDriverSetup& setup, MP_TMRunState& s, int A, int S, bool allowFull, int reportEvery)
{
    MP_Params* params = s.params;
    const int threads = MP_UI_GetThreadCount();
    s.kernelsize = A;
    s.loopstep = S;
    s.strength = setup.strength;
    s.exponent = setup.exponent;
    s.licomp = params->p[2][0];
    s.detail = params->p[3][0];
    s.microdetail = params->p[4][0];
    s.edgeProtect = params->tmedgeprotectmul >= 0.001f;
    s.panorama = MP_UI_GetPanoramaMode() != 0;

    MP_MT_RunBands(luminanceBand, MP_FrameTask(s), s.height, threads);

    // Spatial weights over rows -A..A and the widest footprint row the workers may read (at most 500).
    int reach = A;
    for (int ky = -A; ky <= A; ++ky)
        reach = std::max(reach, std::min<int>(params->lx[MP_MAX_KERNEL_HEIGHT + ky], MP_MAX_TM_KERNELSIZE));
    s.reach = reach;
    s.windowRadius = reach;
    const float a2 = static_cast<float>(A * A);
    s.windowScale = setup.gaussWeights ? 65535.0f / (2.0f * a2) : 1.0f / a2;
    MP_MT_RunBands(weightTableBand, MP_FrameTask(s), 2 * reach + 1, A >= 5 ? std::min(16, threads) : 1);

    const int slices = setup.cappedSlices ? MP_FrameValueSlicesCapped() : MP_FrameValueSlices();
    MP_FrameRunValueBands(MP_calcTMSimilarityMaskBand, MP_FrameTask(s), slices);
    if (setup.ownTable)
        MP_FrameRunValueBands(setup.ownTable, MP_FrameTask(s), slices);
    MP_calcCurveLUT(params->p[2][0]);
    if (s.edgeProtect)
        MP_calcTMedgeprotectLUT(params->tmedgeprotectexp, params->tmedgeprotectmul);

    MP_TaskFunc worker = A == 1 ? setup.box3 : setup.plain;
    if (allowFull && s.blend)
        worker = setup.full;
    return MP_FrameRunPasses(worker, MP_FrameTask(s), s.height, reportEvery);
}

}  // namespace tmframe

void MP_calcTMSimilarityMaskBand(TaskFuncParams t)
{
    for (int j = t.first_row; j < t.end_row; ++j)
        MP_floatLUT[j] = 1.0f / (static_cast<float>(j) * MP_INV65535 + MP_EPSILON);
    MP_FrameCurveSlice(t.first_row, t.end_row, MP_curveTable2, t.params, 5);
}

int MP_TMRunDriver(const MP_TMDriverSetup& setup, int width, int height, unsigned short* source,
                   unsigned short* destination, int sourceBpp, int destinationBpp, MP_Params* params)
{
    const uint64_t pixels = MP_FramePixels(width, height);
    if (pixels == 0)
        return MP_SUCCESS;
    MP_TMRunState s;
    MP_FrameSetImages(s, width, height, source, destination, params);
    if (MP_FramePrepareBlend(s, width, height, params, 6, 7) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    int A = 1, S = 1;
    tmframe::radiusAndStep(params, A, S);

    // Work memory, all of it before anything is written: the scratch image (TMmeandiff) or the luminance
    // plane takes the engine's scratch buffer, the rest are the driver's own grow-only blocks.
    static thread_local MP_FrameBlock planeBlock;
    static thread_local MP_FrameBlock columnBlock;
    unsigned short* output = destination;
    unsigned short* plane = nullptr;
    if (setup.scratchOutput) {
        output = static_cast<unsigned short*>(MP_FrameScratch(pixels * 6));
        plane = output ? static_cast<unsigned short*>(planeBlock.get(pixels * 2)) : nullptr;
    } else {
        plane = static_cast<unsigned short*>(MP_FrameScratch(pixels * 2));
    }
    int* columns = nullptr;
    if (plane && output && MP_UI_GetPanoramaMode() != 0)
        columns = static_cast<int*>(columnBlock.get((static_cast<uint64_t>(width) + 1001) * sizeof(int)));
    MP_FrameWeights weightImage;
    bool missing = !plane || !output || (MP_UI_GetPanoramaMode() != 0 && !columns);
    unsigned short* weights = nullptr;
    if (!missing) {
        if (MP_UI_GetArtifactFilter() > 0 && MP_AllocationRefused())
            missing = true;
        else
            weights = weightImage.make(params->p[0][0], source, width, height, sourceBpp, destinationBpp, params,
                                       &missing);
    }
    if (missing)
        return MP_OUTOFMEMORY;
    if (columns)
        tmframe::fillColumns(columns, width);

    s.destination = output;
    s.luminancePlane = plane;
    s.weights = weights;
    s.weightedLuminance = tmframe::weightedLuminance(weights);
    s.columns = columns;
    if (const int r = tmframe::run(setup, s, A, S, true, 1); r != MP_SUCCESS)
        return r;
    if (setup.scratchOutput)
        std::copy(output, output + pixels * 3, destination);
    MP_FrameReportDone();
    return MP_SUCCESS;
}

int MP_TMRunOnPlanes(const MP_TMDriverSetup& setup, int width, int height, const unsigned short* source,
                     unsigned short* destination, int sourceBpp, int destinationBpp, MP_Params* params,
                     unsigned short* luminance, unsigned short* weights)
{
    if (!luminance || !weights)
        return MP_OUTOFMEMORY;
    if (MP_FramePixels(width, height) == 0)
        return MP_SUCCESS;
    int A = 1, S = 1;
    tmframe::radiusAndStep(params, A, S);
    static thread_local MP_FrameBlock columnBlock;
    int* columns = nullptr;
    if (MP_UI_GetPanoramaMode() != 0) {
        columns = static_cast<int*>(columnBlock.get((static_cast<uint64_t>(width) + 1001) * sizeof(int)));
        if (!columns)
            return MP_OUTOFMEMORY;
        tmframe::fillColumns(columns, width);
    }
    MP_TMRunState s;
    MP_FrameSetImages(s, width, height, source, destination, params);
    const bool filled = MP_FrameFillWeights(weights, params->p[0][0], source, width, height, sourceBpp,
                                            destinationBpp, params) != nullptr;
    s.luminancePlane = luminance;
    s.weights = weights;
    s.weightedLuminance = filled && tmframe::weightedLuminance(weights);
    s.columns = columns;
    return tmframe::run(setup, s, A, S, false, 0);
}
