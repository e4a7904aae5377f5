#pragma once
// Stencil corrections: a circular spot of an image is repaired by copying a circle from another place
// over it with a soft edge. The search finds, for one placed circle, the source position whose rings of
// samples near the circle's edge best continue the rings around the target; the stamp pastes the source
// circle; the edge view turns an image into the shaded edge map the stencil painter shows.
//
// Placements: parallel float arrays of target x, target y, source x, source y (fractions 0..1 of the
// image width and height; a value outside 0..1 marks a placement as not set) and radius (a fraction of
// the shorter image side). Images are RGB48 (three unsigned 16-bit samples per pixel, rows without gaps).
//
// The matching settings (MP_stencil_rings, MP_stencil_inner, MP_stencil_outer, MP_stencil_density of
// engine/ops/init.h) hold until the next MP_SetStencilMatchType. The search and the edge view run their
// bands on the calling thread's default task list.
#include <cstdint>

// Result of a search without a usable source (besides MP_SUCCESS, MP_OUTOFMEMORY and MP_ZEROPOINTER).
#define MP_STENCIL_NOTFOUND -3

// Sets the matching settings of a type: below 0, 0 and 100 three rings, 1 to 4 five to eleven rings with
// growing density (3 and 4 also reach beyond the rim), 99 two sparse rings; other types change nothing.
void MP_SetStencilMatchType(int type);

// Finds the source for placement `index` of `count`: the centre whose rings best match the rings around
// the target, over every position whose circle lies inside the image and off every placed target. With
// scale below 1 the image is searched at a reduced size (area about 0.1 + 0.9 x scale of the original).
// Writes the position as fractions to sourceX and sourceY and returns MP_SUCCESS; MP_STENCIL_NOTFOUND with
// negative outputs when the target is not set or no centre is possible; MP_OUTOFMEMORY with -1, -1;
// MP_ZEROPOINTER for a missing array, image or output (outputs unwritten). The image is not changed.
int MP_StencilFindBestMatch(float scale, int count, int index, const float* targetX, const float* targetY,
                            const float* radius, int width, int height, const uint16_t* image, float* sourceX,
                            float* sourceY);

// Pastes every placement whose four coordinates lie within 0..1, in list order, from source into
// destination (the caller passes an unchanged copy as source). Nothing when an array or image is null.
void MP_StencilApply(int count, const float* targetX, const float* targetY, const float* radius,
                     const float* sourceX, const float* sourceY, int width, int height, uint16_t* destination,
                     const uint16_t* source);

// Pastes one circle: weight w = (1 - (d^2 / r^2)^2) in 12-bit fixed point, 1 at the centre and 0 at the
// rim, mixes the source circle over the target. MP_SUCCESS, or MP_ZEROPOINTER for a null image.
int MP_StencilStamp(float targetX, float targetY, float radius, float sourceX, float sourceY, int width, int height,
                    uint16_t* destination, const uint16_t* source);

// The painter's edge view: the image darkened toward a curve of the local gradient strength of its
// blurred grey plane, then stretched between its luminance extremes. strength 0..1; source and
// destination may be the same image.
void MP_StencilPrepareImage(float strength, int width, int height, const uint16_t* source, uint16_t* destination);
