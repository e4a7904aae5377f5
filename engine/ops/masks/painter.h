#pragma once
// The selective painter's engine side: its paint data block, the chain that applies every painted
// effect, composite and texture mask to an image (MP_UI_CalcSPEffects), and the steps of that chain.
//
// Images are RGB48 (three unsigned 16-bit channels per pixel, rows without gaps), masks grey16 planes of
// the painter's mask resolution MW x MH, which may differ from the image's W x H: image pixel (x, y) reads
// mask pixel (column map[x], row map[y]) with column map[x] = trunc(MW x x / W) (nearest, not averaged).

#include <cstdint>

#include "engine/core/tasks.h"

#define MP_SP_EFFECTSLOTS 15
#define MP_SP_COMPOSITESLOTS 12
#define MP_SP_TEXTURESLOTS 16

// Effect slots: the slot index fixes the effect.
enum MP_SPEffect : int {
    MP_SP_ORIGINALBLEND = 0,
    MP_SP_EXPOSE_NEG = 1,
    MP_SP_EXPOSE = 2,
    MP_SP_COLORINTENSITY = 3,
    MP_SP_COLORINTENSITY_NEG = 4,
    MP_SP_COLORSHIFT = 5,
    MP_SP_SHARPEN = 6,
    MP_SP_BLUR = 7,
    MP_SP_DETAILS = 8,
    MP_SP_DETAILS_NEG = 9,
    MP_SP_CONTRAST = 10,
    MP_SP_CONTRAST_NEG = 11,
    MP_SP_REDEYES = 12,
    MP_SP_BEAUTY = 13,
    MP_SP_EFFECTBLEND = 14,
};

// Calculation flags of MP_UI_CalcSPEffects; other bits are ignored, so -1 enables every group.
#define MP_SP_FLAG_EFFECTS 1u
#define MP_SP_FLAG_COMPOSITES 4u
#define MP_SP_FLAG_TEXTURES 8u

// The paint data block: filled by the painter, copied by value by the render's selective-painting stage,
// only read by the engine. A slot is on when its mask (and for a composite its image) is set, its active
// value is exactly 1 and its intensity above 0. Ranges are those the painter delivers.
struct MP_SPPaintData {
    int32_t areaX;    // centre of the changed area in mask pixels; negative: the whole image
    int32_t areaY;
    float areaScale;  // the area is the square of half side trunc(707 x scale) mask pixels
    int32_t width;    // W and H of the three images
    int32_t height;
    uint16_t* unprocessed;  // the unprocessed picture, read by the blends and the colour shift
    uint16_t* source;       // the picture the effects start from
    uint16_t* result;       // receives the result; may be the source
    int32_t maskWidth;      // MW and MH of every mask plane and composite image
    int32_t maskHeight;

    uint16_t* effectMask[MP_SP_EFFECTSLOTS];
    int32_t effectActive[MP_SP_EFFECTSLOTS];
    float effectIntensity[MP_SP_EFFECTSLOTS];  // 0..1
    int32_t effectSmart[MP_SP_EFFECTSLOTS];    // 1 selects the smart variant where one exists

    uint16_t* compositeMask[MP_SP_COMPOSITESLOTS];
    uint16_t* compositeImage[MP_SP_COMPOSITESLOTS];  // RGB48 of MW x MH pixels
    int32_t compositeActive[MP_SP_COMPOSITESLOTS];
    float compositeIntensity[MP_SP_COMPOSITESLOTS];    // 0..1
    float compositeZoom[MP_SP_COMPOSITESLOTS];         // 0.5..1.5
    float compositeScrollH[MP_SP_COMPOSITESLOTS];      // -1..1
    float compositeScrollV[MP_SP_COMPOSITESLOTS];
    float compositeDistortH[MP_SP_COMPOSITESLOTS];     // -1..1
    float compositeDistortV[MP_SP_COMPOSITESLOTS];
    int32_t compositeTiling[MP_SP_COMPOSITESLOTS];     // 0 or 1
    float compositeLuminance[MP_SP_COMPOSITESLOTS];    // 0.1..1.9, neutral 1
    float compositeContrast[MP_SP_COMPOSITESLOTS];     // 0..1, neutral 0.5
    float compositeSaturation[MP_SP_COMPOSITESLOTS];   // 0..1, neutral 0.5
    float compositeTemperature[MP_SP_COMPOSITESLOTS];  // 0..1, neutral 0.35
    float compositeBalanceRed[MP_SP_COMPOSITESLOTS];   // 0..1, neutral 0.5
    float compositeBalanceGreen[MP_SP_COMPOSITESLOTS];
    float compositeBalanceBlue[MP_SP_COMPOSITESLOTS];
    float compositeBalanceLight[MP_SP_COMPOSITESLOTS];
    float compositeBalanceShadow[MP_SP_COMPOSITESLOTS];
    int32_t compositeAutoAspect[MP_SP_COMPOSITESLOTS];
    float compositeAspect[MP_SP_COMPOSITESLOTS];       // 0.1..1.9
    int32_t compositeOriginalWidth[MP_SP_COMPOSITESLOTS];
    int32_t compositeOriginalHeight[MP_SP_COMPOSITESLOTS];
    int32_t compositeBlendMode[MP_SP_COMPOSITESLOTS];  // 0 plain mix, 1..105 layer blend

    uint16_t* textureMask[MP_SP_TEXTURESLOTS];
    int32_t textureActive[MP_SP_TEXTURESLOTS];
    float textureIntensity[MP_SP_TEXTURESLOTS];      // 0..1
    int32_t textureIndex[MP_SP_TEXTURESLOTS];        // slot of the engine's texture table, 0..1359
    int32_t textureQuality[MP_SP_TEXTURESLOTS];      // sampling pattern 0..4
    int32_t textureReserved[MP_SP_TEXTURESLOTS];
    float textureScale[MP_SP_TEXTURESLOTS];          // 1..20
    float textureScaleH[MP_SP_TEXTURESLOTS];         // -1..1
    float textureScaleV[MP_SP_TEXTURESLOTS];
    float texturePerspectiveH[MP_SP_TEXTURESLOTS];   // -1..1, carried, not read
    float texturePerspectiveV[MP_SP_TEXTURESLOTS];
    float textureOffsetH[MP_SP_TEXTURESLOTS];        // -1..1
    float textureOffsetV[MP_SP_TEXTURESLOTS];
    float textureLuminance[MP_SP_TEXTURESLOTS];      // 0..2
    float textureContrast[MP_SP_TEXTURESLOTS];       // -1..1
    float textureGammaR[MP_SP_TEXTURESLOTS];         // 0..1, neutral 0.5
    float textureGammaG[MP_SP_TEXTURESLOTS];
    float textureGammaB[MP_SP_TEXTURESLOTS];
    float textureColorSource[MP_SP_TEXTURESLOTS];    // 0 photograph's colours .. 1 texture's
    float textureSpecularity[MP_SP_TEXTURESLOTS];    // 1..256
    float textureStructure[MP_SP_TEXTURESLOTS];      // 0..2, weight of the photograph's relief
    float textureDistortH[MP_SP_TEXTURESLOTS];       // -1..1
    float textureDistortV[MP_SP_TEXTURESLOTS];
    int32_t textureBlendMode[MP_SP_TEXTURESLOTS];    // 0 plain mix, 1..105 layer blend
};

// Applies the block's enabled slots to its result image, inside the work rectangle (the area around
// (areaX, areaY) scaled to the image and reaching every image pixel whose map entry lies in it, or the
// whole image), after copying that rectangle from the source when the result is another buffer. Order: Blur, EffectBlend (flags bit 0); composite slots 0..11 (bit 2); texture slots
// 0..15 (bit 3); then OriginalBlend, Redeyes, Beauty, Expose_Neg, Expose, Details, Details_Neg,
// ColorShift, ColorIntensity, ColorIntensity_Neg, Contrast, Contrast_Neg, Sharpen (bit 0).
// The chain keeps its maps and scratch between calls (MP_SPFreeWorkBuffers releases them).
// Returns MP_SUCCESS; MP_ZEROPOINTER for a null block or image, an image size below 1, or a mask size
// below 1 while a slot is on (nothing written); MP_OUTOFMEMORY when the chain's maps or scratch cannot be
// had (nothing written), or when a blur, composite or texture step could not get its work memory: that
// step is then left out and the others still run. Takes the engine run lock.
int MP_UI_CalcSPEffects(const MP_SPPaintData* data, unsigned int flags);

// 1 when every step the flags enable on this block computes a pixel from that pixel alone (composite
// slots without displacement, nothing else on), so that a run over an area gives there what a run over
// the whole image gives; 0 otherwise.
int MP_UI_SPAreaIsExact(const MP_SPPaintData* data, unsigned int flags);

// Frees the chain's maps and scratch, which it otherwise keeps for the next call.
void MP_SPFreeWorkBuffers();

// Luminance map of the result image, ((R + G + B) x 5461) >> 14, over the rectangle grown by the margin
// and clamped to the image; other values of the plane stay.
void MP_CalcSPLuminanceMap(const MP_SPPaintData* data, uint16_t* plane, int left, int top, int right, int bottom,
                           int margin);

// Effect launchers: each changes the result image in place over columns left..right-1 and rows
// top..bottom-1, weighting its effect by the slot's mask and intensity. `scratch` is the blurred copy of
// the source (Blur) or the luminance map (Sharpen, Details, Details_Neg, Beauty); `smart` not 0 selects
// the smart variant.
void MP_CalcSPEffects_OriginalBlend(const MP_SPPaintData* d, int slot, int left, int top, int right, int bottom,
                                    const int* columnMap, const int* rowMap);
void MP_CalcSPEffects_Expose_Neg(const MP_SPPaintData* d, int slot, int left, int top, int right, int bottom,
                                 const int* columnMap, const int* rowMap, int smart);
void MP_CalcSPEffects_Expose(const MP_SPPaintData* d, int slot, int left, int top, int right, int bottom,
                             const int* columnMap, const int* rowMap, int smart);
void MP_CalcSPEffects_ColorIntensity(const MP_SPPaintData* d, int slot, int left, int top, int right, int bottom,
                                     const int* columnMap, const int* rowMap, int smart);
void MP_CalcSPEffects_ColorIntensity_Neg(const MP_SPPaintData* d, int slot, int left, int top, int right,
                                         int bottom, const int* columnMap, const int* rowMap, int smart);
void MP_CalcSPEffects_ColorShift(const MP_SPPaintData* d, int slot, int left, int top, int right, int bottom,
                                 const int* columnMap, const int* rowMap);
void MP_CalcSPEffects_Sharpen(const MP_SPPaintData* d, int slot, int left, int top, int right, int bottom,
                              const int* columnMap, const int* rowMap, const uint16_t* scratch, int smart);
void MP_CalcSPEffects_Blur(const MP_SPPaintData* d, int slot, int left, int top, int right, int bottom,
                           const int* columnMap, const int* rowMap, const uint16_t* scratch);
void MP_CalcSPEffects_Details(const MP_SPPaintData* d, int slot, int left, int top, int right, int bottom,
                              const int* columnMap, const int* rowMap, const uint16_t* scratch, int smart);
void MP_CalcSPEffects_Details_Neg(const MP_SPPaintData* d, int slot, int left, int top, int right, int bottom,
                                  const int* columnMap, const int* rowMap, const uint16_t* scratch, int smart);
void MP_CalcSPEffects_Contrast(const MP_SPPaintData* d, int slot, int left, int top, int right, int bottom,
                               const int* columnMap, const int* rowMap, int smart);
void MP_CalcSPEffects_Contrast_Neg(const MP_SPPaintData* d, int slot, int left, int top, int right, int bottom,
                                   const int* columnMap, const int* rowMap, int smart);
void MP_CalcSPEffects_Redeyes(const MP_SPPaintData* d, int slot, int left, int top, int right, int bottom,
                              const int* columnMap, const int* rowMap);
void MP_CalcSPEffects_Beauty(const MP_SPPaintData* d, int slot, int left, int top, int right, int bottom,
                             const int* columnMap, const int* rowMap, const uint16_t* scratch, int smart);
void MP_CalcSPEffects_EffectBlend(const MP_SPPaintData* d, int slot, int left, int top, int right, int bottom,
                                  const int* columnMap, const int* rowMap);

// ---- Composite slots

// The tables of one composite slot, made for every slot: the brightness curve CT (16-bit), the
// temperature and balance tables on the 0..65535 scale and the light and shadow curve LS (0..1). Tables
// that already hold what a slot's controls make are kept rather than rebuilt, so redrawing a small area
// costs no table work; only the composite steps write them.
struct MP_SPCompositeTables {
    uint16_t ct[65536];
    float temperature[3][65536];
    float balance[3][65536];
    float lightShadow[65536];
};
extern MP_SPCompositeTables MP_spCompositeTables;

// Makes the next composite steps build their tables anew (MP_SPFreeWorkBuffers does this too).
void MP_SPForgetCompositeTables();

// Fills CT for the slot's luminance l (neutral 1): CT[i] = trunc((i / 65535)^g x 65535) with b = 2 - l,
// g = b^4 when b > 1 (darkening) and (b - 1) x 0.98 + 1 otherwise (brightening).
void MP_CalcSPCompositeTable(const MP_SPPaintData* data, int slot);

// Lays the slot's composite image into the result image over the rectangle, where its mask is not 0.
// Returns MP_SUCCESS, or MP_OUTOFMEMORY when a displacement is set and its copy of the result image cannot
// be had (the slot is then not drawn).
int MP_CalcSPCompositeMask(const MP_SPPaintData* data, int slot, int left, int top, int right, int bottom,
                           const int* columnMap, const int* rowMap);

// Contrast (t, 1024 = 1.0) and saturation (s, 0 neutral) in 10-bit fixed point, then the temperature,
// balance and light-and-shadow tables of the current slot.
void MP_CalcSPCompositeColor(int red, int green, int blue, int contrast, int saturation, int* outRed,
                             int* outGreen, int* outBlue);

// The contrast factor of a contrast control 0..1: trunc(c x 2048), below 1024 compressed to
// t x 80 / 100 + 204 so that 0 still keeps a fifth of the contrast.
int MP_SPCompositeContrastFactor(float contrast);

// ---- Band launch shared by the painter's steps

// Runs the worker over rows first..end-1 split into `bands` bands (band i of n ends at
// min(end, first + trunc(i x (end - first) / n)) in single precision; empty bands are not started) and
// waits for all of them. The template's other fields reach every band unchanged. The calling thread works
// on the bands too (MP_MT_RunPrepared).
void MP_SPRunBands(MP_TaskFunc worker, TaskFuncParams tmpl, int first, int end, int bands);
