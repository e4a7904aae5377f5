#pragma once
// The painting overlay of the central preview: a soft disc stamp of 32-bit words 0xAARRGGBB in the
// brush colour and strength, engine-owned and rebuilt only when its size, colour or strength changes.
// With it, two more whole-picture computations: the soft halo behind caption text in a saved image, and
// the sequence player's cross-faded frame.

#include <cstdint>

// The stamp (malloc'ed), null while there is none.
extern uint32_t* MP_previewStampBuffer;

// Builds (or keeps, when width, height, colour and strength equal the last call's) in MP_previewStampBuffer
// a width x height soft disc of 0xAARRGGBB words in the brush colour (channels 0..255): alpha
// 31 x strength in the centre falling to 1 x strength just inside the rim (at most 255), 0 outside the
// disc of diameter max(width, height). Returns the engine-owned stamp, valid until the next call with another key or
// the stamp is freed; null when a size is not positive or the allocation fails (then nothing is drawn).
const uint32_t* MP_GetPreviewOverlayPattern(int width, int height, int red, int green, int blue, float strength);

// Frees the stamp and sets its pointer to null (engine exit).
void MP_FreePreviewOverlayPattern();

// Darkens the pixels around caption text (within 5 pixels, inside the caption box) by the share of text
// pixels in their 11 x 11 window; text pixels themselves stay. The caption mask covers the box (box left
// .. box right, box top .. box bottom, image coordinates) with maskWidth x maskHeight pixels; a mask pixel
// whose red sample is not 0 is text. The box must lie inside the image; columns beyond imageWidth and
// pixels outside the mask are skipped.
void MP_PaintTextShadows(uint16_t* image, const uint16_t* mask, int imageWidth, int maskWidth, int maskHeight,
                         int textLeft, int textRight, int textTop, int textBottom, int boxLeft, int boxRight,
                         int boxTop, int boxBottom);

// Sequence frame: frames A and B (16-bit RGB with a 16-bit weight plane and a signed 16-bit correction
// plane each, sourceWidth x sourceHeight) cross-faded by the transition (0..1; without smooth it snaps to
// 0 below 0.5, else 1), the brightness following 1.5 times the mixed mask in proportion to the strength
// (0..1). Nearest pixel into width x height words. Returns 0, or MP_ZEROPOINTER when a buffer is missing
// or a size is not positive.
int MP_RenderSequenceFrame(int sourceWidth, int sourceHeight, const uint16_t* imageA, const uint16_t* weightA,
                           const int16_t* correctionA, const uint16_t* imageB, const uint16_t* weightB,
                           const int16_t* correctionB, int width, int height, uint32_t* picture, float transition,
                           float strength, int smooth);
