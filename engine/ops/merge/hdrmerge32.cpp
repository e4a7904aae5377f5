// The 32-bit result of a series: the radiance merge of the exposures of an MP_HDRMergeJob written into a
// FreeImage float bitmap (scan lines bottom-up), for the result writer and the batch run.
#include "engine/core/services/hdrmerge32.h"

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstring>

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

    // Relative exposures from the exposure settings when every frame has its time.
    float known[MP_HDRMERGE_EXPOSURES] = {};
    bool allKnown = true;
    for (int k = 0; k < count; ++k) {
        known[k] = MP_ExposureFromSettings(job->exposuretime[k], job->aperture[k], job->iso[k]);
        allKnown = allKnown && known[k] > 0.0f;
    }
    float exposures[MP_HDRMERGE_EXPOSURES] = {};
    MP_CameraResponse response;
    const uint16_t* const* images = job->image;
    if (job->linear || count == 1) {
        MP_LinearResponse(&response);
        if (allKnown)
            for (int k = 0; k < count; ++k)
                exposures[k] = known[k] / known[reference];
        else
            MP_EstimateExposures(width, height, count, images, &response, nullptr, reference, exposures);
    } else if (allKnown) {
        for (int k = 0; k < count; ++k)
            exposures[k] = known[k] / known[reference];
        if (MP_RecoverResponse(width, height, count, images, exposures, 0.0f, &response) != MP_SUCCESS)
            gammaResponse(&response);
    } else {
        // Exposures first through a gamma curve, then the response from them, then both once more.
        MP_EstimateExposures(width, height, count, images, nullptr, nullptr, reference, exposures);
        for (int pass = 0; pass < 2; ++pass) {
            if (MP_RecoverResponse(width, height, count, images, exposures, 0.0f, &response) != MP_SUCCESS) {
                gammaResponse(&response);
                break;
            }
            MP_EstimateExposures(width, height, count, images, &response, nullptr, reference, exposures);
        }
    }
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
        for (int r = 0; r < rows; ++r)
            std::memcpy(FreeImage_GetScanLine(out, height - 1 - (y0 + r)), chunk + rowFloats * r,
                        rowFloats * sizeof(float));
        MP_EngineProgress(progressCode,
                          0.4f + 0.4f * static_cast<float>(y0 + rows) / static_cast<float>(height));
    }
    MP_EngineProgress(progressCode, 0.8f);
    return MP_SUCCESS;
}
