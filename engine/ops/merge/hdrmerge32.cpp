// The 32-bit result of a series: the radiance merge of the exposures of an MP_HDRMergeJob written into a
// FreeImage float bitmap (scan lines bottom-up), for the result writer and the batch run.
#include "engine/core/services/hdrmerge32.h"

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/codes.h"
#include "engine/core/progress.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/merge/radiance.h"

namespace hdrmerge32 {

// Rows merged at a time into the chunk that is then written bottom-up into the bitmap.
constexpr int kChunkRows = 256;

MP_FrameBlock& chunkBlock()
{
    static MP_FrameBlock block;
    return block;
}

// A display gamma of 2.2 when the response cannot be recovered from the frames.
void gammaResponse(MP_CameraResponse* r)
{
    for (int c = 0; c < 3; ++c) {
        r->logValue[c][0] = -30.0f;
        for (int i = 1; i < MP_RESPONSE_POINTS; ++i)
            r->logValue[c][i] = 2.2f * std::log(static_cast<float>(i) / (MP_RESPONSE_POINTS - 1));
    }
}

// True when the exposures span at least half a stop: less holds too little to recover a response from
// (equal exposures let a flat curve explain every frame), and the starting curve is kept.
bool spreadForResponse(int count, const float* exposures)
{
    const auto [lo, hi] = std::minmax_element(exposures, exposures + count);
    return *hi >= *lo * 1.41421356f;
}

// The relative exposures (exposures[reference] = 1) and the response of the frames alone. Frames and
// response fix each other only up to a power: a curve g^a with exposure ratios r^a explains the same
// codes as g with r. Linear data has its response; other data starts from the display gamma of 2.2 and,
// with refine, recovers the response from the ratios measured through it and measures again, which
// keeps that power. Without refine only the first estimate is made.
void estimateFromFrames(int width, int height, int count, const uint16_t* const* images, bool linear, bool refine,
                        int reference, float* exposures, MP_CameraResponse* response)
{
    if (linear || count == 1) {
        MP_LinearResponse(response);
        MP_EstimateExposures(width, height, count, images, response, nullptr, reference, exposures);
        return;
    }
    gammaResponse(response);
    MP_EstimateExposures(width, height, count, images, response, nullptr, reference, exposures);
    for (int pass = 0; refine && pass < 2 && spreadForResponse(count, exposures); ++pass) {
        MP_CameraResponse recovered;
        if (MP_RecoverResponse(width, height, count, images, exposures, 0.0f, &recovered) != MP_SUCCESS)
            return;
        *response = recovered;
        MP_EstimateExposures(width, height, count, images, response, nullptr, reference, exposures);
    }
}

// The first slot whose exposure settings disagree with the frames, or -1: along the frames' brightness
// order (the estimate rises along it), each neighbouring pair's ratio of settings must agree with the
// measured ratio within one stop and must not fall where the frames clearly rise.
int disagreeingSlot(int count, const float* known, const float* estimated)
{
    int order[MP_HDRMERGE_EXPOSURES];
    for (int k = 0; k < count; ++k)
        order[k] = k;
    std::stable_sort(order, order + count, [&](int a, int b) { return estimated[a] < estimated[b]; });
    for (int i = 1; i < count; ++i) {
        const int a = order[i - 1], b = order[i];
        const float settings = std::log2(known[b] / known[a]);
        const float measured = std::log2(estimated[b] / estimated[a]);
        const bool reversed = measured > 0.25f && settings < 0.0f;
        if (reversed || !(std::fabs(settings - measured) <= 1.0f))
            return b;
    }
    return -1;
}

// Replaces every value that is not finite by the largest finite float (0 for NaN and negative
// infinity): a 32-bit file must not hold infinities. Returns how many were replaced.
int64_t clampToFinite(float* values, size_t n)
{
    int64_t replaced = 0;
    for (size_t i = 0; i < n; ++i)
        if (!std::isfinite(values[i])) {
            values[i] = values[i] > 0.0f ? std::numeric_limits<float>::max() : 0.0f;
            ++replaced;
        }
    return replaced;
}

}  // namespace hdrmerge32

int MP_MergeHDRFloatImage(MP_HDRMergeJob* job, int firstRow, int endRow, int progressCode)
{
    using namespace hdrmerge32;
    if (!job || !job->output)
        return MP_ZEROPOINTER;
    const int width = job->width;
    const int height = job->height;
    FIBITMAP* out = job->output;
    if (width <= 0 || height <= 0 || FreeImage_GetImageType(out) != FIT_RGBF ||
        FreeImage_GetWidth(out) != static_cast<unsigned>(width) ||
        FreeImage_GetHeight(out) != static_cast<unsigned>(height))
        return MP_NORESOLUTION;
    firstRow = std::clamp(firstRow, 0, height);
    endRow = std::clamp(endRow, firstRow, height);
    job->settingsrefused = -1;
    job->clampedvalues = 0;
    MP_EngineProgress(progressCode, 0.0f);

    int count = 0;
    while (count < MP_HDRMERGE_EXPOSURES && job->image[count])
        ++count;
    const size_t rowFloats = static_cast<size_t>(width) * 3;
    if (count == 0) {
        for (int y = firstRow; y < endRow; ++y)
            std::memset(FreeImage_GetScanLine(out, height - 1 - y), 0, rowFloats * sizeof(float));
        MP_EngineProgress(progressCode, 0.8f);
        return MP_SUCCESS;
    }
    auto* chunk = static_cast<float*>(chunkBlock().get(rowFloats * kChunkRows * sizeof(float)));
    if (!chunk)
        return MP_OUTOFMEMORY;

    int reference = count / 2;
    for (int k = 0; k < count; ++k)
        if (job->reference && job->image[k] == job->reference)
            reference = k;
    bool anyWeight = false;
    for (int k = 0; k < count; ++k)
        anyWeight = anyWeight || job->globalweight[k] > 0.0f;
    const float* globalweights = anyWeight ? job->globalweight : nullptr;

    float known[MP_HDRMERGE_EXPOSURES] = {};
    bool allKnown = true;
    for (int k = 0; k < count; ++k) {
        known[k] = MP_ExposureFromSettings(job->exposuretime[k], job->aperture[k], job->iso[k]);
        allKnown = allKnown && known[k] > 0.0f;
    }
    // The exposures and the response the frames give by themselves. Checking known settings needs only
    // the first estimate (a stop of tolerance covers the starting curve's error); the response is
    // refined from the frames only when the settings are missing or refused.
    float estimated[MP_HDRMERGE_EXPOSURES] = {};
    MP_CameraResponse response;
    const uint16_t* const* images = job->image;
    estimateFromFrames(width, height, count, images, job->linear != 0, !allKnown, reference, estimated, &response);
    if (allKnown && count > 1) {
        job->settingsrefused = disagreeingSlot(count, known, estimated);
        if (job->settingsrefused >= 0) {
            allKnown = false;
            estimateFromFrames(width, height, count, images, job->linear != 0, true, reference, estimated, &response);
        }
    }
    float exposures[MP_HDRMERGE_EXPOSURES] = {};
    if (allKnown) {
        for (int k = 0; k < count; ++k)
            exposures[k] = known[k] / known[reference];
        if (job->linear || count == 1)
            MP_LinearResponse(&response);
        else if (!spreadForResponse(count, exposures) ||
                 MP_RecoverResponse(width, height, count, images, exposures, 0.0f, &response) != MP_SUCCESS)
            gammaResponse(&response);
    } else {
        std::copy(estimated, estimated + count, exposures);
    }
    std::copy(exposures, exposures + count, job->mergedexposure);
    MP_EngineProgress(progressCode, 0.25f);

    // Merge a chunk of rows at a time and write each row to its scan line.
    const uint16_t* chunkImages[MP_HDRMERGE_EXPOSURES];
    const int16_t* chunkGhosts[MP_HDRMERGE_EXPOSURES];
    for (int y0 = firstRow; y0 < endRow; y0 += kChunkRows) {
        const int rows = std::min(kChunkRows, endRow - y0);
        const size_t offset = static_cast<size_t>(y0) * width;
        for (int k = 0; k < count; ++k) {
            chunkImages[k] = job->image[k] + 3 * offset;
            chunkGhosts[k] = job->detailmap[k] ? job->detailmap[k] + offset : nullptr;
        }
        const int code = MP_MergeRadiance(width, rows, count, chunkImages, exposures, chunkGhosts, globalweights,
                                          &response, reference, chunk, 0, rows);
        if (code != MP_SUCCESS)
            return code;
        job->clampedvalues += clampToFinite(chunk, rowFloats * rows);
        for (int r = 0; r < rows; ++r)
            std::memcpy(FreeImage_GetScanLine(out, height - 1 - (y0 + r)), chunk + rowFloats * r,
                        rowFloats * sizeof(float));
        MP_EngineProgress(progressCode,
                          0.4f + 0.4f * static_cast<float>(y0 + rows) / static_cast<float>(height));
    }
    MP_EngineProgress(progressCode, 0.8f);
    return MP_SUCCESS;
}
