// The selective painter's mask generators: the AI sky mask and depth map of the current series image,
// and the gradient presets drawn into a mask.
#include <QCoreApplication>
#include <algorithm>
#include <functional>

#include "engine/core/boxblur.h"
#include "engine/core/params.h"
#include "engine/core/services/rescale.h"
#include "engine/core/shapes.h"
#include "engine/ops/ai/aimasks.h"
#include "engine/ops/masks/mask_core.h"
#include "model/model_services.h"
#include "model/postprocessing/gradient_presets.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/questionbox.h"
#include "ui/mainwindow/seriescommands.h"
#include "ui/progress/progress.h"

namespace {

constexpr int kCancelled = -11;
constexpr int kNoSource = -2;
constexpr int kProgressStage = 50;
constexpr int kGradientSide = 80;  // the presets' picture, rescaled to the mask

// Runs one network mask routine inside its progress on the series image, which must have the mask's
// size; a mask the routine made is stretched to the full range. kNoSource without such an image.
int RunMaskGenerator(const HDRMainWindow& window, const char* title, int width, int height, unsigned short* mask,
                     const std::function<int(const uint16_t* source, MP_Params& params)>& routine)
{
    HDRProgressThread progress(1, 0);
    HDRProgressThread::registerStage(kProgressStage, false);
    HDRProgressThread::setTitle(QCoreApplication::translate("ProgressWindowTitle", title));
    HDRProgressThread::postProgress(kProgressStage, 0.0f);
    int sw = 0, sh = 0;
    const uint16_t* source = window.seriesImageBuffer(sw, sh);
    int result = kNoSource;
    if (mask != nullptr && source != nullptr && sw == width && sh == height) {
        MP_Params params;
        InitModelParams(params, 1.0f);
        result = routine(source, params);
        if (result == 0) MP_normaliseMask(mask, width, height, &params);
    }
    HDRProgressThread::postProgress(kProgressStage, 1.0f);
    return result;
}

}  // namespace

int HDRMainWindow::createAISkyMask(QWidget* parent, int width, int height, unsigned short* mask)
{
    static const float kContour[] = {0.05f, 0.5f, 0.95f};
    const int choice = AskSeriesQuestion(
        parent != nullptr ? parent : this,
        {QMessageBox::Question, "KI Himmel Konturenschärfe Auswahl",
         "Welche Konturenschärfe soll bei der KI Himmelsmaskierung verwendet werden", {"Schwach", "Ausgewogen", "Intensiv"},
         1, 180, 30});
    if (choice < 0) return kCancelled;
    const float x = kContour[choice];
    const int result = RunMaskGenerator(*this, "KI Himmel Maskieren", width, height, mask,
                                        [&](const uint16_t* source, MP_Params& params) {
                                            return MP_calcAISkyMask(x, width, height, source, mask, &params,
                                                                    kProgressStage, 0, 1);
                                        });
    // Also a mask the engine could not make gets its edge softened.
    series_commands::SoftenMaskEdge(mask, width, height, x);
    return result;
}

int HDRMainWindow::createAIDepthMap(QWidget* parent, int width, int height, unsigned short* mask)
{
    static const float kSoftness[3][2] = {{0.2f, 0.05f}, {0.4f, 0.5f}, {0.6f, 0.95f}};
    const int choice = AskSeriesQuestion(
        parent != nullptr ? parent : this,
        {QMessageBox::Question, "KI Depthmap Weichheit Auswahl",
         "Welche Stärke der Weichzeichnung soll für die KI Tiefenkarte verwendet werden?",
         {"Konturiert", "Weich", "Sehr weich"}, 1, 180, 30});
    if (choice < 0) return kCancelled;
    return RunMaskGenerator(*this, "KI Tiefenkarte erzeugen", width, height, mask,
                            [&](const uint16_t* source, MP_Params& params) {
                                return MP_calcAIDepthMask(kSoftness[choice][0], kSoftness[choice][1], width, height,
                                                          source, mask, &params, kProgressStage, 0.0f, 1.0f);
                            });
}

void HDRMainWindow::addGradientToMask(int index, unsigned short* mask, int width, int height, int mode)
{
    gradient_presets::SPreset preset;
    if (mask == nullptr || width <= 0 || height <= 0 || !gradient_presets::Get(index - 1, preset)) return;
    // The preset's shapes as a geometry control block, drawn into the small picture the chooser shows.
    float shapes[MP_GEOMETRY_SHAPES * MP_GEOMETRY_SHAPE_FLOATS] = {};
    for (int s = 0; s < preset.shapeCount; ++s)
        std::copy(preset.shapes[s], preset.shapes[s] + gradient_presets::kShapeValues,
                  shapes + s * MP_GEOMETRY_SHAPE_FLOATS);
    uint16_t* picture = AllocPixels(kGradientSide, kGradientSide, 3);
    uint16_t* scaled = AllocPixels(width, height, 3);
    if (picture != nullptr && scaled != nullptr) {
        for (int y = 0; y < kGradientSide; ++y) {
            for (int x = 0; x < kGradientSide; ++x) {
                const float o = std::clamp(MP_twGeometryOpacity(x, y, kGradientSide, kGradientSide, shapes, 0), 0.0f, 1.0f);
                uint16_t* p = picture + (size_t(y) * kGradientSide + size_t(x)) * 3;
                p[0] = p[1] = p[2] = uint16_t(o * 65535.0f);
            }
        }
        MP_MT_RescaleImage(float(width), float(height), float(width), float(kGradientSide), float(kGradientSide), 0.0f,
                           0.0f, float(kGradientSide), float(kGradientSide), picture, scaled);
        MP_MT_BoxBlurRGB48(std::max(width, height) / 20 + 1, 2, width, height, scaled, scaled, 6, 6);
        series_commands::CombineGreenIntoMask(scaled, mask, width, height, mode);
    }
    FreePixels(picture);
    FreePixels(scaled);
}
