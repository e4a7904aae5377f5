#pragma once
// Before/after comparisons drawn into 32-bit pictures 0xAARRGGBB (alpha counts here: the pictures are
// shown as ARGB32). Images are 16-bit RGB; the two images of a comparison are read, never written.
// Renderers check their pointers and sizes first and write only inside the picture they were given.

#include <cstdint>

// Engine-wide marker flags by luminance level: the split compare fills all 65536 (16-bit levels), the
// luminance bar the first 256 (8-bit levels). Rebuilt by every call and only used within it.
extern unsigned char MP_markerTable[65536];

// The two images letterboxed into the view (background colour around them) and split along the line
// (x0, y0)-(x1, y1) relative to the image: left of the line the first image, right of it the second.
// Either image may pass the engine's gamma table; luminance zones chosen by the marker type (0 none,
// 1 bands around both markers, 2 between them, 3 outside them) are hatched in inverted colours; colour 0
// draws grey. Returns 1 when drawn, 0 when the picture, an image or the row list is missing.
int MP_RenderSplitCompare(int viewWidth, int viewHeight, uint32_t* picture, int imageWidth, int imageHeight,
                          const uint16_t* first, const uint16_t* second, int firstGamma, int secondGamma, float x0,
                          float y0, float x1, float y1, int swap, float marker1, float marker2, int markerType,
                          int colour);

// Luminance bar: a grey ramp with ten dashed tick lines and the marked zones cross-hatched towards the
// inverted grey (hatch period 6, shifted by the phase); unmarked zones are dimmed when the type is not 0.
// Rows are width words apart. Returns 1, or 0 when the picture is null or a size is not positive.
int MP_RenderLuminanceLabel(int width, int height, uint32_t* picture, float marker1, float marker2,
                            int markerType, int hatchPhase);

// The compare window's description, in the order the window fills it.
struct SCompareRenderDesc {
    const uint16_t* first;
    int firstWidth, firstHeight;
    const uint16_t* second;
    int secondWidth, secondHeight;
    uint32_t* picture;
    int pictureWidth, pictureHeight;
    int split;                            // picture column of the split
    float top, left, bottom, right;       // view rectangle relative to the images
    int mode;     // 0 second image left of the split, 1 right of it, 2 / 3 the same side by side
    int quality;  // 1 bilinear, otherwise nearest pixel
};

// Zoomed and panned view of the two images, split or side by side. Side-by-side pixels whose relative x
// leaves 0..1 are transparent black. Returns 0, or MP_ZEROPOINTER when the picture or an image is missing.
int MP_RenderCompareImage(const SCompareRenderDesc* desc);

// Radar loupe: a 1:1 window around (x, y) (relative to the image) of both images split in the middle
// (mode 0) or side by side (mode 1); outside the image quarter-opaque black. Halved border, a centre
// line in the brightened grey and, when locked, a dashed frame in the tripled grey. Returns 0, or
// MP_ZEROPOINTER when the picture or an image is missing.
int MP_RenderSplitPreview(uint32_t* picture, int width, int height, int stride, float x, float y, int imageWidth,
                          int imageHeight, const uint16_t* first, const uint16_t* second, int mode, int locked);

// The radar without an image pair: background colour with the centre line. Returns 0, or MP_ZEROPOINTER.
int MP_DrawVerticalCenterLine(uint32_t* picture, int width, int height, int stride);
