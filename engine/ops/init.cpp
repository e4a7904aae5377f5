/*
 * Brings the engine's global state to its start values and releases it at the end. Start-up runs
 * from settings to buffers and slot tables and then to the computed tables, with the Mandelbrot
 * picture rendered last, once the settings and lookup tables it follows are in place. Start and
 * exit share the video processing switch through the settings: exit and project reset ask it
 * before they free the scratch set. The stencil, sharpening and optimizer values live here as
 * plain globals without a lock.
 */
#include "engine/ops/init.h"

#include "engine/core/boxblur.h"

#include <cstdio>

#include "engine/core/buffers.h"
#include "engine/core/mathutil.h"
#include "engine/core/netslots.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/services/brushstamp.h"
#include "engine/core/settings/align.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/image.h"
#include "engine/core/settings/interface.h"
#include "engine/core/settings/project.h"
#include "engine/core/settings/record.h"
#include "engine/core/settings/style.h"
#include "engine/core/settings/video.h"
#include "engine/core/shapes.h"
#include "engine/core/tables.h"
#include "engine/core/texslots.h"
#include "engine/ops/ai/network.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/masks/colormodule.h"
#include "engine/ops/masks/maskatpos.h"
#include "engine/ops/masks/painter.h"
#include "engine/ops/masks/sptexture.h"

// Same values as the initialisation assigns, so code that runs before it reads the same settings.
// For a circle of radius 40 pixels the rings reach from 0.75 * 40 = 30 to 40 pixels.
int MP_stencil_rings = 5;
float MP_stencil_inner = 0.75f;
float MP_stencil_outer = 1.0f;
float MP_stencil_density = 0.25f;

// With a divisor of 93, an image whose smaller side is 1860 pixels gets a sampling step of 20.
int MP_kernelsharpen_maxradius = 50;
int MP_kernelsharpen_divisor = 93;

namespace init {

// Zero-filled, so the folder reads as an empty text until the first initialisation.
char textureFolder[MP_TEXTUREFOLDER_SIZE] = {};

struct OptimizerSettings {
    int passes = 4;
    float radiusFactor = 3.0f;
    float radiusExponent = 1.0f;
    float reserved[10] = {};
};
OptimizerSettings optimizer;

void put(float* out, float value)
{
    if (out)
        *out = value;
}

}  // namespace init

void MP_RenderMandelbrotPicture()
{
    // The catalogue defaults: 256 iterations, zoom 1, one sample per pixel, the view centred on
    // (-0.65, 0), no blend mode at full opacity and no local shapes.
    MP_Params params{};
    params.p[0][0] = 0.0241f;  // Iterationen
    params.p[1][0] = 0.0f;     // Zoom
    params.p[2][0] = 0.25f;    // FarbOffset
    params.p[3][0] = 0.25f;    // FarbStreuung
    params.p[4][0] = 0.5f;     // FarbTwirl
    params.p[5][0] = 0.0f;     // Alias
    params.p[6][0] = 0.5f;     // Position
    params.p[6][1] = 0.5f;
    params.p[7][2] = 0.5f;     // Farbton
    params.p[7][3] = 0.7f;
    params.p[7][4] = 0.7f;
    params.p[8][0] = 0.0f;     // layer control: no blend mode, opacity 100 %
    params.p[8][1] = 100.0f;

    // The progress target is global, so it is saved here and put back after the rendering;
    // otherwise later operators would go on reporting to stage -1.
    const int code = MP_progress_code;
    const float base = MP_progress_base;
    const float scale = MP_progress_scale;
    MP_SetProgressTarget(-1, 0.0f, 0.0f);
    // Source and destination are the same array: the picture is rendered in place and needs no
    // second buffer.
    MP_calcPixelMandelbrot(MP_MANDELBROTPICTURE_SIZE, MP_MANDELBROTPICTURE_SIZE, MP_mandelbrotPicture,
                           MP_mandelbrotPicture, 6, 6, &params);
    MP_SetProgressTarget(code, base, scale);
}

void MP_UI_Init(const char* textureFolder, int threads, int screenWidth, int screenHeight)
{
    // The parameter hides the global of the same name, hence the qualified name. The size limit
    // includes the terminating zero.
    std::snprintf(init::textureFolder, sizeof(init::textureFolder), "%s", textureFolder ? textureFolder : "");

    // The switch is read before the settings reset it, so a program that turned the log off before
    // initialising again stays quiet; at program start it is on.
    const int logWasOn = MP_UI_GetVerbose();
    MP_StartTimer();
    MP_UI_InitSettings(threads, screenWidth, screenHeight);
    if (logWasOn)
        std::printf("MP_UI_SetAlignMTBSize: %d\r\n", MP_UI_GetAlignMTBSize());
    std::printf("MP_UI_SetVideoResolutionModulo(%d) \r\n", MP_UI_GetVideoResolutionModulo());
    MP_UI_SetProgressBarUpdateDelayTime(250);

    // Assigned again although the definitions hold the same values: a repeated initialisation must
    // undo what the stencil setter changed.
    MP_stencil_rings = 5;
    MP_stencil_inner = 0.75f;
    MP_stencil_outer = 1.0f;
    MP_stencil_density = 0.25f;
    // Rebuilds the HSV cube on each call and marks it ready, so later selection tables find it
    // built.
    MP_CM_InitHSVTable();

    MP_kernelsharpen_maxradius = 50;
    MP_kernelsharpen_divisor = 93;
    MP_UI_SetAlignQuality(1);
    // A fresh object brings back the member defaults, including the ten zeros.
    init::optimizer = init::OptimizerSettings{};

    MP_freeGeometryBuffers();
    MP_UI_EmptyTransferBuffer();
    MP_UI_ClearTextures();
    MP_UI_ClearAINets();

    MP_InitLookupTables();
    MP_InitColorDirectionTable();
    MP_UI_CalcZoomTable(1);
    MP_InitColorWheelPicture();
    MP_RenderMandelbrotPicture();
}

void MP_UI_Exit()
{
    // These work buffers outlive a single frame, so they stay allocated as long as video
    // processing is on.
    if (MP_UI_GetVideoProcessing() == 0) {
        MP_FreeBuffer();
        MP_FreeScratchSet();
        MP_BoxBlurFreeBuffers();  // the work image of the blurs run from this thread
    }
    MP_UI_FreeAllTextures();
    MP_freeGeometryBuffers();
    MP_FreePreviewOverlayPattern();
    MP_UI_ReleaseCreateMaskBuffer();
    MP_SPFreeWorkBuffers();
    MP_UI_FreeMaskBuffers(1);
    MP_UI_FreeAllAINets();
    MP_NN_FreeBuffer();
}

void MP_ClearAutoAdaptBuffer()
{
    if (MP_UI_GetVideoProcessing() == 0)
        MP_FreeScratchSet();
}

// Points into the engine's own array: the caller must not free it, and the next initialisation
// rewrites the text in place.
const char* MP_UI_GetTextureFolder() { return init::textureFolder; }

void MP_UI_GetOptimizerSettings(int* passes, float* radiusFactor, float* radiusExponent, float* r0, float* r1,
                                float* r2, float* r3, float* r4, float* r5, float* r6, float* r7, float* r8,
                                float* r9)
{
    // The pass count is an integer, so it needs its own null test; the helper takes only floats.
    if (passes)
        *passes = init::optimizer.passes;
    init::put(radiusFactor, init::optimizer.radiusFactor);
    init::put(radiusExponent, init::optimizer.radiusExponent);
    float* reserved[10] = {r0, r1, r2, r3, r4, r5, r6, r7, r8, r9};
    for (int i = 0; i < 10; ++i)
        init::put(reserved[i], init::optimizer.reserved[i]);
}
