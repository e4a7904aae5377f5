#pragma once
// View renderers: the windows never scale or colour an image themselves; these functions fit a 16-bit
// RGB image into a view and draw it as 32-bit words 0xAARRGGBB (Qt's ARGB32 layout), alpha 0xFF.
// Images are interleaved R, G, B unsigned 16-bit samples, rows packed; a channel's 8-bit value is its
// high byte. Pictures have rows of view width words unless a stride is taken.
//
// Every renderer checks its pointers and sizes first and writes only inside the picture it was given;
// none throws or logs. A size that is not positive counts like a missing picture or image.

#include <cstdint>

// Letterboxed rectangle of an image in a view, in view pixels: left, top inclusive; right, bottom
// exclusive. All zero when a size is not positive.
struct MP_FitRect {
    int left, top, right, bottom;
};

// The letterbox rule shared by the fitted views: a = trunc(H w / h) in single precision; when the view
// is narrower than a the image fills the width and is centred vertically, otherwise (ties included) it
// fills the height and is centred horizontally. Edges are clamped to the view.
MP_FitRect MP_CalcLetterbox(int viewWidth, int viewHeight, int imageWidth, int imageHeight);

// The letterbox rectangle relative to the view (left / W, top / H, right / W, bottom / H); null
// out-pointers are skipped. Returns 1.
int MP_CalcFitRect(int viewWidth, int viewHeight, int imageWidth, int imageHeight, float* left, float* top,
                   float* right, float* bottom);

// Single-precision form of the fit, relative to the view (negative values become 0, each value is capped at
// the view size). Returns 1.
int MP_CalcFitRectF(int viewWidth, int viewHeight, int imageWidth, int imageHeight, float* left, float* top,
                    float* right, float* bottom);

// Crop window view: the image fitted into the view over the background colour, pixels outside the crop
// (edges relative to the image, 0..1) shown as a dimmed grey. When left, top and right are all given the
// call only writes the relative image rectangle (bottom too when given) and draws nothing; otherwise it
// draws and writes the rectangle to the pointers given. Returns 1, or 0 when the picture or image is
// missing (every given out-pointer then receives -1).
int MP_RenderCropView(int viewWidth, int viewHeight, uint32_t* picture, int imageWidth, int imageHeight,
                      const uint16_t* image, float cropLeft, float cropTop, float cropRight, float cropBottom,
                      float* left, float* top, float* right, float* bottom);

// Geometry painter view: the fitted image, bilinear, with the opacity of up to 32 shapes (8 floats each,
// shapeValueCount floats copied into control block 0) added as grey in proportion to the overlay strength;
// with shapes the image is shown at half brightness at most. Returns 1 when drawn, 0 without drawing while
// a calculation is running or when the picture or image is missing.
int MP_RenderGeometryView(int viewWidth, int viewHeight, uint32_t* picture, int imageWidth, int imageHeight,
                          const uint16_t* image, const float* shapes, int shapeValueCount, float overlayStrength);

// Thumbnail of a texture slot by its display kind: 0 bilinear green as grey; 1 nearest colour with pure
// magenta shown as an 8 x 8 checkerboard; 2 half brightness; 3 grey of red and green; 4 plain colour;
// other kinds leave the fitted rectangle as it was. Returns 1 when drawn, 0 when the picture is missing or
// the slot has no pixel data.
int MP_RenderTextureThumbnail(int viewWidth, int viewHeight, uint32_t* picture, int slot);

// The source rectangle [x0, x1) x [y0, y1) (source pixels) drawn by nearest pixel into outputWidth x
// outputHeight pixels, rows outputStride words apart; with gammaFlag the samples pass the engine's gamma
// table. Columns step in 14-bit fixed point. Reads stay inside the rectangle and inside the source width.
void MP_RenderScaledPreview(float outputWidth, float outputHeight, float outputStride, float sourceWidth, float x0,
                            float y0, float x1, float y1, const uint16_t* source, uint32_t* picture, int gammaFlag);

// Weight map of an exposure as grey: (weight + 2 D[correction + 32768]) >> 8 clamped to 0..255, D the
// engine's map-gain table; both planes single-channel, stepped as MP_RenderScaledPreview.
void MP_RenderMapPreview(float outputWidth, float outputHeight, float outputStride, float sourceWidth, float x0,
                         float y0, float x1, float y1, const uint16_t* plane, const int16_t* map,
                         uint32_t* picture);

// Picker magnifier: cellsAcross x cellsDown source colours (0xAARRGGBB) drawn as cells of
// (outputWidth / cellsAcross) x (outputHeight / cellsDown) pixels with a two-pixel dark grid, a white
// outer frame and the centre cell outlined in white. Pixels beyond the whole cells stay as they were.
void MP_RenderPixelMagnifier(int outputWidth, int outputHeight, int cellsAcross, int cellsDown,
                             const uint32_t* cells, uint32_t* picture);

// The engine's gamma table T[i] = trunc((i / 65535)^gamma x 65535) with the gamma of MP_UI_SetGamma;
// rebuilt by the renderers that use it, valid only within their call.
extern uint16_t MP_gammaTable[65536];
void MP_calcGammaTable();
