/*
 * Draws 32-bit pictures of images, textures and pixel cells. The crop, geometry and thumbnail
 * views share one path: MP_CalcLetterbox places the image, the background is filled, and
 * runFittedBands hands a read-only shared struct to a band worker that writes its own rows. The
 * scaled and map previews take a source rectangle instead and walk through it with Stepping. The
 * shared structs and the geometry record live on the caller's stack, so the bands have to be
 * finished before the render function returns.
 */
#include "engine/core/services/views.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/image.h"
#include "engine/core/settings/style.h"
#include "engine/core/shapes.h"
#include "engine/core/tasks.h"
#include "engine/core/texslots.h"
#include "engine/core/vectorintrinsics.h"

// Filled by MP_calcGammaTable and read in the gamma branch of scaledPreviewBand; all zero until
// the first fill.
uint16_t MP_gammaTable[65536];

namespace views {

// Truncation toward zero that stays defined: NaN reads as 0, values beyond the int range hold at its ends.
int truncSafe(float v)
{
    if (!(v == v))
        return 0;
    // 2147483520 is the largest float below 2^31; the next one up no longer fits an int.
    if (v >= 2147483520.0f)
        return 2147483520;
    if (v <= -2147483520.0f)
        return -2147483520;
    return static_cast<int>(v);
}

// Needs a size of at least 1: with size 0 an index of 0 or more would give -1.
int clampIndex(int i, int size) { return i < 0 ? 0 : (i >= size ? size - 1 : i); }

// The channels must already lie in 0..255. Nothing is masked, so a blue of 256 would set the
// lowest bit of green.
uint32_t opaque(int r, int g, int b) { return 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }
uint32_t greyWord(int c) { return opaque(c, c, c); }

uint32_t backgroundWord() { return 0xFF000000u | (uint32_t(MP_UI_GetBackgroundColor()) & 0xFFFFFFu); }

// Fills columns x0..x1-1 of rows y0..y1-1 (already inside the picture).
void fill(uint32_t* picture, int stride, int x0, int y0, int x1, int y1, uint32_t colour)
{
    for (int y = y0; y < y1; ++y) {
        uint32_t* row = picture + static_cast<size_t>(y) * static_cast<size_t>(stride);
        std::fill(row + x0, row + x1, colour);
    }
}

// The background around a fitted rectangle: rows above and below over the full width, the columns left
// and right of it in between.
void fillMargins(uint32_t* picture, int width, int height, const MP_FitRect& r, uint32_t colour)
{
    // Relies on a rectangle that is ordered and inside the view, as MP_CalcLetterbox gives it. For
    // rows 25..74 of a 100 x 100 view the first two calls fill rows 0..24 and 75..99, and the side
    // strips are empty.
    fill(picture, width, 0, 0, width, r.top, colour);
    fill(picture, width, 0, r.bottom, width, height, colour);
    fill(picture, width, 0, r.top, r.left, r.bottom, colour);
    fill(picture, width, r.right, r.top, width, r.bottom, colour);
}

void writeRelative(const MP_FitRect& r, int width, int height, float* left, float* top, float* right,
                   float* bottom)
{
    const float w = width > 0 ? float(width) : 1.0f, h = height > 0 ? float(height) : 1.0f;
    if (left)
        *left = float(r.left) / w;
    if (top)
        *top = float(r.top) / h;
    if (right)
        *right = float(r.right) / w;
    if (bottom)
        *bottom = float(r.bottom) / h;
}

// Rows of a fitted rectangle in bands; the band bounds are rows relative to the rectangle's top.
void runFittedBands(MP_TaskFunc worker, void* shared, const MP_FitRect& r)
{
    // Fields other than shared stay zero in the template. Since the band rows count from 0, a
    // worker has to add the rectangle's top itself before it addresses the picture.
    TaskFuncParams tmpl{};
    tmpl.shared = shared;
    MP_MT_RunBands(worker, tmpl, r.bottom - r.top);
}

// ---- crop view

struct CropShared {
    uint32_t* picture;
    int viewWidth;
    const uint16_t* image;
    int imageWidth, imageHeight;
    MP_FitRect fit;
    int cropLeft, cropTop, cropRight, cropBottom;  // exclusive edges in view pixels
};

// Takes the nearest source pixel without filtering: row 50 of a 100-row rectangle reads row 2000
// of a 4000-row image. Pixels outside the crop become a grey with reduced contrast, so black gives
// 16 and white 143; for example 200, 100, 40 has the weighted mean 110 and becomes (110 + 32) / 2
// = 71.
void cropBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const CropShared*>(t.shared);
    const MP_FitRect& f = s.fit;
    const float fw = float(f.right - f.left), fh = float(f.bottom - f.top);
    const float w = float(s.imageWidth), h = float(s.imageHeight);
    for (int y = f.top + t.first_row; y < f.top + t.end_row; ++y) {
        const int sy = clampIndex(truncSafe(float(y - f.top) / fh * h), s.imageHeight);
        const uint16_t* src = s.image + static_cast<size_t>(sy) * static_cast<size_t>(s.imageWidth) * 3;
        uint32_t* out = s.picture + static_cast<size_t>(y) * static_cast<size_t>(s.viewWidth);
        const bool rowInside = s.cropTop < y && y < s.cropBottom;
        for (int x = f.left; x < f.right; ++x) {
            const int sx = clampIndex(truncSafe(float(x - f.left) / fw * w), s.imageWidth);
            const int r = src[3 * sx] >> 8, g = src[3 * sx + 1] >> 8, b = src[3 * sx + 2] >> 8;
            if (rowInside && s.cropLeft < x && x < s.cropRight)
                out[x] = opaque(r, g, b);
            else
                out[x] = greyWord(((r + 2 * g + b) / 4 + 32) / 2);
        }
    }
}

// A crop edge in view pixels: origin + round-half-away((extent - 1) x edge). Edges far outside 0..1 are
// held at -1 and 2, which already lie beyond the fitted rectangle.
int cropEdge(int origin, int extent, float edge)
{
    // The negated comparison also sends NaN to -1. With origin 10, extent 101 and edge 0.25 the
    // result is 10 + 25 = 35.
    const float e = !(edge >= -1.0f) ? -1.0f : (edge > 2.0f ? 2.0f : edge);
    const int64_t edgeAt = int64_t(origin) + std::llround(float(extent - 1) * e);
    // The bound of 2^30 leaves room for the caller to move the edge by one pixel without overflow.
    return static_cast<int>(std::clamp<int64_t>(edgeAt, -(int64_t(1) << 30), int64_t(1) << 30));
}

// ---- geometry view

struct GeometryShared {
    uint32_t* picture;
    int viewWidth;
    const uint16_t* image;
    int imageWidth, imageHeight;
    MP_FitRect fit;
    const MP_Params* record;
    bool overlay;
    int strength;  // 0..256
};

// Draws the image with bilinear sampling in one of three ways: plain, mixed with the opacity of
// the shapes, or merely dimmed when an overlay was asked for but the record has no usable
// geometry. Opacity is asked for in coordinates of the fitted rectangle, which must be the size
// that MP_prepareGeometry was given.
void geometryBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const GeometryShared*>(t.shared);
    const MP_FitRect& f = s.fit;
    const int fw = f.right - f.left, fh = f.bottom - f.top;
    const bool shapes = s.overlay && s.record->geometry_needed != 0;
    const int v = s.strength, keep = 256 - s.strength;
    for (int yr = t.first_row; yr < t.end_row; ++yr) {
        uint32_t* out = s.picture + static_cast<size_t>(f.top + yr) * static_cast<size_t>(s.viewWidth) + f.left;
        // Dividing by fh + 1 keeps the last sample short of the image's edge: with 99 rows over an
        // image of 1000, row 98 reads at 980.
        const float sy = float(yr) * float(s.imageHeight) / float(fh + 1);
        for (int xr = 0; xr < fw; ++xr) {
            const float sx = float(xr) * float(s.imageWidth) / float(fw + 1);
            int c[3];
            MP_tex2D16intBilinearInt(sx, sy, s.imageWidth, s.imageHeight, s.image, &c[0], &c[1], &c[2]);
            if (shapes) {
                const int o = static_cast<int>(65535.0f * MP_calcGeometryMethodOpacity(xr, yr, fw, fh, 0, s.record));
                // The weights add up to 256, so 8 of the 17 bits undo them, 8 go from 16-bit to
                // 8-bit values and the last one halves the brightness. At strength 128 a white
                // pixel gives 63 where the opacity is 0 and 127 where it is full.
                for (int& ch : c)
                    ch = (keep * ch + v * o) >> 17;
            } else if (s.overlay) {
                for (int& ch : c)
                    ch = (keep * ch) >> 17;
            } else {
                for (int& ch : c)
                    ch >>= 8;
            }
            out[xr] = opaque(std::clamp(c[0], 0, 255), std::clamp(c[1], 0, 255), std::clamp(c[2], 0, 255));
        }
    }
}

// ---- texture thumbnails

struct ThumbShared {
    uint32_t* picture;
    int viewWidth;
    const void* data;
    int textureWidth, textureHeight;
    bool eightBit;
    int kind;
    MP_FitRect fit;
};

void thumbnailBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const ThumbShared*>(t.shared);
    const MP_FitRect& f = s.fit;
    const int fw = f.right - f.left, fh = f.bottom - f.top;
    const int w = s.textureWidth, h = s.textureHeight;
    // Two views of the same data, of which only the one matching eightBit is read.
    const auto* d8 = static_cast<const unsigned char*>(s.data);
    const auto* d16 = static_cast<const unsigned short*>(s.data);
    for (int y = f.top + t.first_row; y < f.top + t.end_row; ++y) {
        uint32_t* out = s.picture + static_cast<size_t>(y) * static_cast<size_t>(s.viewWidth);
        const float sy = float(y - f.top) / float(fh + 1) * float(h);
        for (int x = f.left; x < f.right; ++x) {
            const float sx = float(x - f.left) * float(w) / float(fw + 1);
            if (s.kind == 0) {
                const int grey = s.eightBit ? MP_tex2D8intBilinearGrey(sx, sy, w, h, d8)
                                            : MP_tex2D16intBilinearGrey(sx, sy, w, h, d16);
                out[x] = greyWord(std::clamp(grey >> 8, 0, 255));
                continue;
            }
            int r, g, b;
            if (s.eightBit)
                MP_tex2D8intClip(sx, sy, w, h, d8, &r, &g, &b);
            else
                MP_tex2D16intClip(sx, sy, w, h, d16, &r, &g, &b);
            switch (s.kind) {
            case 1:
                // 65279 is 0xFEFF, so the test asks for a high byte of 255. The checkerboard has
                // squares of 8 pixels counted from the picture's corner, not from the thumbnail's.
                if (r > 65279 && g == 0 && b > 65279)  // pure magenta marks transparency
                    out[x] = greyWord(((x & 8) != 0) != ((y & 8) != 0) ? 0x4F : 0x2F);
                else
                    out[x] = opaque(r >> 8, g >> 8, b >> 8);
                break;
            case 2:
                // Halves the contrast around middle grey: 0 becomes 63, 32768 becomes 127 and
                // 65535 becomes 191.
                out[x] = opaque((r + 0x7FFF) >> 9, (g + 0x7FFF) >> 9, (b + 0x7FFF) >> 9);
                break;
            case 3:
                // Mean of red and green as 8 bits: 40000 and 20000 give 60000 >> 9 = 117.
                out[x] = greyWord((r + g) >> 9);
                break;
            default:
                out[x] = opaque(r >> 8, g >> 8, b >> 8);
                break;
            }
        }
    }
}

// ---- scaled previews

// Output geometry and source stepping shared by the scaled preview and the map preview. Columns step in
// 14-bit fixed point from trunc(x0 x 16384) by trunc(sx x 16384); rows are trunc(y0 + i sy). Indices are
// held inside the source rectangle's pixels and the source width.
struct Stepping {
    int width = 0, height = 0, stride = 0, sourceWidth = 0;
    int64_t x0 = 0, dx = 0;
    float y0 = 0, sy = 0;
    int colMax = 0, rowMax = 0;

    // Sets up the walk through the source rectangle, or returns false before any division when a
    // truncated size is not positive. A stride below the width is raised to it, so rows do not
    // overlap. No source height is passed in: rows are limited by fy1 alone, so the caller must
    // keep fy1 within the image.
    bool init(float ow, float oh, float os, float sw, float fx0, float fy0, float fx1, float fy1)
    {
        width = truncSafe(ow);
        height = truncSafe(oh);
        sourceWidth = truncSafe(sw);
        stride = std::max(truncSafe(os), width);
        if (width <= 0 || height <= 0 || sourceWidth <= 0)
            return false;
        const float sx = (fx1 - fx0) / ow;
        sy = (fy1 - fy0) / oh;
        x0 = truncSafe(fx0 * 16384.0f);
        // Showing 3000 source columns in 1000 gives a step of 3 x 16384 = 49152, and column 10
        // reads 491520 >> 14 = 30. The cut fraction adds up along a row, to at most about a
        // quarter of a source pixel after 4000 columns.
        dx = truncSafe(sx * 16384.0f);
        y0 = fy0;
        colMax = std::clamp(truncSafe(std::ceil(fx1)), 1, sourceWidth) - 1;
        rowMax = std::max(truncSafe(std::ceil(fy1)), 1) - 1;
        return true;
    }
    // Computed from i rather than summed up, so a band can start at any row and still pick the
    // same source rows.
    int row(int i) const { return std::clamp(truncSafe(y0 + float(i) * sy), 0, rowMax); }
    int column(int64_t fixed) const { return static_cast<int>(std::clamp<int64_t>(fixed >> 14, 0, colMax)); }
};

}  // namespace views

using namespace views;

// Must run before the bands that read the table. Results are cut, not rounded: with a gamma of 2,
// entry 32768 is 16384.25 and is stored as 16384.
void MP_calcGammaTable()
{
    const float gamma = MP_UI_GetGamma();
    for (int i = 0; i < 65536; ++i)
        MP_gammaTable[i] = static_cast<uint16_t>(std::pow(float(i) / 65535.0f, gamma) * 65535.0f);
}

// Centres the image at its own aspect in whole pixels, or gives an empty rectangle when a size is
// not positive. In a 300 x 200 view a 400 x 200 image would need 400 columns, so it takes the full
// width with 150 rows, from 25 to 175. An odd leftover pixel goes to the right or bottom, and a
// very flat or narrow image can shrink to nothing.
MP_FitRect MP_CalcLetterbox(int viewWidth, int viewHeight, int imageWidth, int imageHeight)
{
    MP_FitRect r{0, 0, 0, 0};
    if (viewWidth <= 0 || viewHeight <= 0 || imageWidth <= 0 || imageHeight <= 0)
        return r;
    const int a = truncSafe(float(viewHeight) * float(imageWidth) / float(imageHeight));
    if (viewWidth < a) {
        const int b = std::clamp(truncSafe(float(viewWidth) * float(imageHeight) / float(imageWidth)), 0, viewHeight);
        r.top = (viewHeight - b) / 2;
        r.bottom = r.top + b;
        r.right = viewWidth;
    } else {
        r.left = (viewWidth - a) / 2;
        r.right = r.left + a;
        r.bottom = viewHeight;
    }
    r.left = std::clamp(r.left, 0, viewWidth);
    r.right = std::clamp(r.right, 0, viewWidth);
    r.top = std::clamp(r.top, 0, viewHeight);
    r.bottom = std::clamp(r.bottom, 0, viewHeight);
    return r;
}

int MP_CalcFitRect(int viewWidth, int viewHeight, int imageWidth, int imageHeight, float* left, float* top,
                   float* right, float* bottom)
{
    writeRelative(MP_CalcLetterbox(viewWidth, viewHeight, imageWidth, imageHeight), viewWidth, viewHeight, left,
                  top, right, bottom);
    return 1;
}

// Works like MP_CalcFitRect but without cutting to whole pixels. A 300 x 100 image in a 100 x 100
// view gives top 0.3333 and bottom 0.6667 here, against 0.33 and 0.66 there. Sizes that are not
// positive give zeros, and the return value is 1 in either case.
int MP_CalcFitRectF(int viewWidth, int viewHeight, int imageWidth, int imageHeight, float* left, float* top,
                    float* right, float* bottom)
{
    float l = 0, t = 0, r = 0, b = 0;
    if (viewWidth > 0 && viewHeight > 0 && imageWidth > 0 && imageHeight > 0) {
        const float W = float(viewWidth), H = float(viewHeight);
        const float a = float(imageWidth) * H / float(imageHeight);
        if (W >= a) {
            l = (W - a) / 2;
            r = l + a;
            b = H;
        } else {
            const float bh = W * float(imageHeight) / float(imageWidth);
            t = (H - bh) / 2;
            b = t + bh;
            r = W;
        }
        l = std::min(std::max(l, 0.0f), W) / W;
        r = std::min(std::max(r, 0.0f), W) / W;
        t = std::min(std::max(t, 0.0f), H) / H;
        b = std::min(std::max(b, 0.0f), H) / H;
    }
    if (left)
        *left = l;
    if (top)
        *top = t;
    if (right)
        *right = r;
    if (bottom)
        *bottom = b;
    return 1;
}

// Serves two uses. With left, top and right all given it reports the fitted rectangle and draws
// nothing, though picture and image must still be valid; to get a drawing, at least one of those
// three has to be null. Bad input returns 0 and writes -1 to the given outputs.
int MP_RenderCropView(int viewWidth, int viewHeight, uint32_t* picture, int imageWidth, int imageHeight,
                      const uint16_t* image, float cropLeft, float cropTop, float cropRight, float cropBottom,
                      float* left, float* top, float* right, float* bottom)
{
    if (!picture || !image || viewWidth <= 0 || viewHeight <= 0 || imageWidth <= 0 || imageHeight <= 0) {
        for (float* p : {left, top, right, bottom})
            if (p)
                *p = -1.0f;
        return 0;
    }
    const MP_FitRect fit = MP_CalcLetterbox(viewWidth, viewHeight, imageWidth, imageHeight);
    writeRelative(fit, viewWidth, viewHeight, left, top, right, bottom);
    if (left && top && right)
        return 1;  // the window only asked where the image lies

    fill(picture, viewWidth, 0, 0, viewWidth, viewHeight, backgroundWord());
    const int fw = fit.right - fit.left, fh = fit.bottom - fit.top;
    // cropBand leaves the edge pixels themselves grey, so moving an edge outward by one brings its
    // pixel into the crop. With fit.left 0 and fw 101, a left edge of 0.5 becomes 49 and column 50
    // is in colour, while 0.25 stays at 25 and column 25 is grey.
    CropShared s{picture, viewWidth, image, imageWidth, imageHeight, fit,
                 cropEdge(fit.left, fw, cropLeft) - (cropLeft >= 0.5f ? 1 : 0),
                 cropEdge(fit.top, fh, cropTop) - (cropTop >= 0.5f ? 1 : 0),
                 cropEdge(fit.left, fw, cropRight) + (cropRight <= 0.5f ? 1 : 0),
                 cropEdge(fit.top, fh, cropBottom) + (cropBottom <= 0.5f ? 1 : 0)};
    runFittedBands(cropBand, &s, fit);
    return 1;
}

// Returns 0 without drawing while a calculation runs or when the input is unusable. Null shapes
// give the plain image. If the geometry cannot be prepared, geometry_needed is cleared and the
// image is still drawn, dimmed by the strength.
int MP_RenderGeometryView(int viewWidth, int viewHeight, uint32_t* picture, int imageWidth, int imageHeight,
                          const uint16_t* image, const float* shapes, int shapeValueCount, float overlayStrength)
{
    if (MP_UI_GetCalculationRunning() || !picture || !image || viewWidth <= 0 || viewHeight <= 0 ||
        imageWidth <= 0 || imageHeight <= 0)
        return 0;
    const MP_FitRect fit = MP_CalcLetterbox(viewWidth, viewHeight, imageWidth, imageHeight);
    fillMargins(picture, viewWidth, viewHeight, fit, backgroundWord());

    MP_Params record{};
    const bool overlay = shapes != nullptr;
    if (overlay) {
        const int count = std::clamp(shapeValueCount, 0, MP_MAX_PARAMETERSETS);
        std::memcpy(record.p[0], shapes, sizeof(float) * static_cast<size_t>(count));
        if (MP_prepareGeometry(fit.right - fit.left, fit.bottom - fit.top, 0, &record) != MP_SUCCESS)
            record.geometry_needed = 0;
    }
    // NaN and negative strengths count as 0; the range 0..1 then maps to 0..256, so 0.5 gives 128.
    const float strength = !(overlayStrength >= 0.0f) ? 0.0f : std::min(overlayStrength, 1.0f);
    GeometryShared s{picture, viewWidth, image, imageWidth, imageHeight, fit, &record, overlay,
                     static_cast<int>(strength * 256.0f)};
    runFittedBands(geometryBand, &s, fit);
    return 1;
}

// A display kind outside 0..4 still returns 1, but only the margins are painted and the rectangle
// keeps its old pixels. Three bytes per pixel means 8-bit samples; any other count is read as
// 16-bit.
int MP_RenderTextureThumbnail(int viewWidth, int viewHeight, uint32_t* picture, int slot)
{
    const void* data = MP_GetTextureData(slot);
    const int w = MP_GetTextureWidth(slot), h = MP_GetTextureHeight(slot);
    if (!picture || !data || w <= 0 || h <= 0 || viewWidth <= 0 || viewHeight <= 0)
        return 0;
    const MP_FitRect fit = MP_CalcLetterbox(viewWidth, viewHeight, w, h);
    fillMargins(picture, viewWidth, viewHeight, fit, backgroundWord());
    const int kind = MP_GetTextureDisplayKind(slot);
    if (kind < 0 || kind > 4)
        return 1;
    ThumbShared s{picture, viewWidth, data, w, h, MP_GetTextureBytesPerPixel(slot) == 3, kind, fit};
    runFittedBands(thumbnailBand, &s, fit);
    return 1;
}

namespace views {

struct ScaledPreviewShared {
    Stepping st;
    const uint16_t* source;
    uint32_t* picture;
    bool gamma;
};

// A row drawn one source pixel per picture pixel: the 8-bit value of a channel is its high byte.
void sameSizeRow(const uint16_t* src, uint32_t* out, int width)
{
    for (int j = 0; j < width; ++j)
        out[j] = opaque(src[3 * j] >> 8, src[3 * j + 1] >> 8, src[3 * j + 2] >> 8);
}

#if MP_HAVE_VECTOR_KERNELS
// The same row four pixels at a time: the 24 bytes of four pixels are read as 16 + 8 bytes, and one byte
// shuffle per half picks the high bytes of blue, green and red into each word. Reads stay inside the row.
MP_TARGET_AVX2 void sameSizeRowAVX2(const uint16_t* src, uint32_t* out, int width)
{
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    // Pixels 0 and 1 from the first 16 bytes; pixels 2 and 3 from bytes 12..23 placed at 0..11.
    const __m128i front = _mm_setr_epi8(5, 3, 1, -1, 11, 9, 7, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    // An index of -1 yields a zero byte, so the halves can be joined with OR and the alpha added
    // the same way. In each 6-byte pixel the high bytes are at 1, 3 and 5, and they are taken
    // backwards because a word stores blue first.
    const __m128i back = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, 5, 3, 1, -1, 11, 9, 7, -1);
    int j = 0;
    for (; j + 4 <= width; j += 4) {
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(src + 3 * j);
        int tail;
        // The last four bytes are fetched on their own, since a 16-byte load from byte 12 would
        // reach four bytes past the four pixels.
        std::memcpy(&tail, bytes + 20, sizeof tail);
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
        const __m128i second = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bytes + 12)),
                                                  _mm_cvtsi32_si128(tail));
        const __m128i words = _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(first, front), _mm_shuffle_epi8(second, back)),
                                           alpha);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + j), words);
    }
    // Finishes the 0 to 3 pixels left over: of 10 pixels the loop draws 8 and this call draws 2.
    sameSizeRow(src + 3 * j, out + j, width - j);
}
#endif

// Draws its rows by direct copy, through the gamma table or by plain stepping. The direct copy
// does not clamp columns, which is why it also requires colMax to reach the last output column.
void scaledPreviewBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const ScaledPreviewShared*>(t.shared);
    const Stepping& st = s.st;
    // Column j reads source column j when the columns step by exactly one pixel from the left edge.
    const bool sameSize = !s.gamma && st.x0 == 0 && st.dx == (int64_t(1) << 14) && st.colMax >= st.width - 1;
#if MP_HAVE_VECTOR_KERNELS
    void (*const sameSizeDraw)(const uint16_t*, uint32_t*, int) =
        MP_VectorLevelNow() >= MP_VECTOR_AVX2 ? sameSizeRowAVX2 : sameSizeRow;
#else
    void (*const sameSizeDraw)(const uint16_t*, uint32_t*, int) = sameSizeRow;
#endif
    for (int i = t.first_row; i < t.end_row; ++i) {
        const uint16_t* src = s.source + static_cast<size_t>(st.row(i)) * static_cast<size_t>(st.sourceWidth) * 3;
        uint32_t* out = s.picture + static_cast<size_t>(i) * static_cast<size_t>(st.stride);
        int64_t fx = st.x0;
        if (sameSize) {
            sameSizeDraw(src, out, st.width);
        } else if (s.gamma) {
            for (int j = 0; j < st.width; ++j, fx += st.dx) {
                const uint16_t* p = src + 3 * st.column(fx);
                out[j] = opaque(MP_gammaTable[p[0]] >> 8, MP_gammaTable[p[1]] >> 8, MP_gammaTable[p[2]] >> 8);
            }
        } else {
            for (int j = 0; j < st.width; ++j, fx += st.dx) {
                const uint16_t* p = src + 3 * st.column(fx);
                out[j] = opaque(p[0] >> 8, p[1] >> 8, p[2] >> 8);
            }
        }
    }
}

}  // namespace views

// Rebuilds the gamma table on each call with the flag set, before the bands start, so a changed
// gamma takes effect at once. Does nothing when a pointer is null or Stepping refuses the sizes.
void MP_RenderScaledPreview(float outputWidth, float outputHeight, float outputStride, float sourceWidth, float x0,
                            float y0, float x1, float y1, const uint16_t* source, uint32_t* picture, int gammaFlag)
{
    ScaledPreviewShared s{{}, source, picture, gammaFlag != 0};
    if (!source || !picture || !s.st.init(outputWidth, outputHeight, outputStride, sourceWidth, x0, y0, x1, y1))
        return;
    if (gammaFlag)
        MP_calcGammaTable();
    // Rows in bands; under a cancel request the pool starts none, so the picture is drawn on this thread.
    MP_MT_RunGroupBands(scaledPreviewBand, MP_MT_Task(&s), s.st.height, MP_UI_GetCancelCalculation() != 0 ? -1 : 0);
}

void MP_RenderMapPreview(float outputWidth, float outputHeight, float outputStride, float sourceWidth, float x0,
                         float y0, float x1, float y1, const uint16_t* plane, const int16_t* map,
                         uint32_t* picture)
{
    Stepping st;
    if (!plane || !map || !picture || !st.init(outputWidth, outputHeight, outputStride, sourceWidth, x0, y0, x1, y1))
        return;
    for (int i = 0; i < st.height; ++i) {
        const size_t rowAt = static_cast<size_t>(st.row(i)) * static_cast<size_t>(st.sourceWidth);
        uint32_t* out = picture + static_cast<size_t>(i) * static_cast<size_t>(st.stride);
        int64_t fx = st.x0;
        for (int j = 0; j < st.width; ++j, fx += st.dx) {
            const size_t at = rowAt + static_cast<size_t>(st.column(fx));
            // Adding 32768 moves the signed map value to a table index of 0..65535. A plane value
            // of 32768 with a table entry of 1000 gives 34768 >> 8 = 135; sums beyond 16 bits are
            // held at white by the clamp below.
            const int v = (plane[at] + 2 * MP_mapGainLUT[map[at] + 32768]) >> 8;
            out[j] = greyWord(std::clamp(v, 0, 255));
        }
    }
}

// Draws each cell as a block of cw x ch pixels whose outermost ring is the grid line: white around
// the centre cell and along the picture's border, dark grey elsewhere. Sizes are cut to whole
// pixels, so 7 cells in 100 columns get 14 each and columns 98 and 99 are not written. With more
// cells than pixels cw or ch is 0 and the loops draw nothing, which also keeps the divisions from
// being reached.
void MP_RenderPixelMagnifier(int outputWidth, int outputHeight, int cellsAcross, int cellsDown,
                             const uint32_t* cells, uint32_t* picture)
{
    if (!cells || !picture || cellsAcross <= 0 || cellsDown <= 0 || outputWidth <= 0 || outputHeight <= 0)
        return;
    const int cw = outputWidth / cellsAcross, ch = outputHeight / cellsDown;
    const int centreI = cellsAcross / 2, centreJ = cellsDown / 2;
    for (int y = 0; y < cellsDown * ch; ++y) {
        const int j = y / ch, v = y % ch;
        uint32_t* out = picture + static_cast<size_t>(y) * static_cast<size_t>(outputWidth);
        const uint32_t* cellRow = cells + static_cast<size_t>(j) * static_cast<size_t>(cellsAcross);
        const bool innerRow = v > 0 && v < ch - 1;
        const bool frameRow = y == 0 || y == outputHeight - 1;
        for (int x = 0; x < cellsAcross * cw; ++x) {
            const int i = x / cw, u = x % cw;
            if (innerRow && u > 0 && u < cw - 1)
                out[x] = cellRow[i] | 0xFF000000u;
            else if (frameRow || x == 0 || x == outputWidth - 1 || (i == centreI && j == centreJ))
                out[x] = 0xFFFFFFFFu;
            else
                out[x] = 0xFF2E2E2Eu;
        }
    }
}
