// Finishing stages: the network stage runs the trainer's network, the colour stage the colour module's
// layers; the stages whose subsystems hand in no data yet answer inactive and run nothing. The LUT stage
// maps the image through the LUT area's snapshot.
#include "model/postprocessing/stages.h"

#include "model/postprocessing/postprocessing.h"
#include "model/postprocessing/render_settings.h"
#include "model/postprocessing/render_steps.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "engine/core/mathutil.h"
#include "engine/core/services/mirror.h"
#include "engine/core/settings/calc.h"
#include "engine/ops/ai/network.h"
#include "engine/ops/masks/colormodule.h"
#include "engine/ops/masks/painter.h"
#include "gui/base/progress_report.h"

bool SelectivePainterStageReady(const SRenderSettings& settings) { return settings.selectivePainter != nullptr; }
bool ColorModuleStageReady(const SRenderSettings& settings) { return settings.colorModule != nullptr; }
int NetworkStageNeurons() { return static_cast<int>(MP_NN_GetNeuronCount()); }

// The composite masks over the working image, in place: the painter's block with the working image as
// source and result. The blends read the series picture when it has the working image's size (a full
// render); otherwise the working image itself stands in for it.
void CPostProcessing::ApplySelectivePainter(int width, int height, uint16_t* image, const SRenderSettings& settings)
{
    if (settings.selectivePainter == nullptr || image == nullptr) return;
    const double start = MP_GetTimeStamp();
    MP_SPPaintData data = *settings.selectivePainter;
    data.areaX = -1;
    data.areaY = -1;
    data.width = width;
    data.height = height;
    const bool series = settings.seriesImage != nullptr && settings.seriesWidth == width && settings.seriesHeight == height;
    data.unprocessed = series ? const_cast<uint16_t*>(settings.seriesImage) : image;
    data.source = image;
    data.result = image;
    MP_UI_CalcSPEffects(&data, MP_SP_FLAG_COMPOSITES);
    if (MP_UI_GetVerbose() != 0) std::printf("%11.4f ms SelectivePainter()\r\n", MP_GetElapsedTime(start));
}
// Every active colour layer in one engine call, in place on the working image.
void CPostProcessing::ApplyColorModule(int width, int height, uint16_t* image, const SRenderSettings& settings)
{
    if (settings.colorModule == nullptr || image == nullptr) return;
    MP_CMEffectsJob job = *settings.colorModule;
    job.width = width;
    job.height = height;
    job.src = image;
    job.dst = image;
    MP_UI_CalcCMEffects(&job);
}
void CPostProcessing::ApplyLUT(int width, int height, uint16_t* image, const SRenderSettings& settings)
{
    m_LUTStage.Apply(settings.lut, settings.lutActive, width, height, image);
}

// The trainer's network over the working image, read from a copy, at the training area's intensity with a
// flat masking curve (progress stage of the network).
void CPostProcessing::ApplyNetwork(int width, int height, uint16_t* image, int, int, const SRenderSettings& settings)
{
    uint16_t* copy = RenderStageCopy(width, height);
    if (copy == nullptr) return;
    const double start = MP_GetTimeStamp();
    MP_MT_CopyImage(image, copy, width, height);
    MP_NN_ApplyCurrent(copy, image, width, height, settings.networkIntensity, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f,
                       1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, CATEGORY_NETWORK, 0.0f, 1.0f);
    if (MP_UI_GetVerbose() != 0) std::printf("%11.4f ms NetworkToImage()\r\n", MP_GetElapsedTime(start));
}
