/*
 * Draws two images against each other in several views, plus a luminance bar and a plain centre
 * line. The split compare and the image compare check their arguments, pack them into a shared
 * struct and let MP_MT_RunBands call a band function on ranges of rows, while the other pictures
 * are drawn in the calling function. MP_RenderSplitCompare must fill the split columns, the marker
 * table and, when used, the gamma table before its bands start, because splitBand only reads them.
 * The split compare and the luminance bar share the global marker table, so they must not run at
 * the same time.
 */
#include "engine/core/services/compare.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "engine/core/codes.h"
#include "engine/core/samplers.h"
#include "engine/core/services/views.h"
#include "engine/core/settings/style.h"
#include "engine/core/tasks.h"

// Rebuilt by each user before it is read. splitMarkers rewrites all 65536 entries for 16-bit
// levels, barMarkers only the first 256 for 8-bit levels, so content left by one is meaningless to
// the other.
unsigned char MP_markerTable[65536];

namespace compare {

constexpr float kBandHalfWidth = 0.045454547f;  // 1/22: half width of the marker bands
constexpr uint32_t kOutsideImage = 0x3F000000u;  // black at a quarter opacity

// Truncation toward zero held to +-2^28 (NaN reads as 0).
int coord(float v)
{
    // The limit of 2^28 leaves headroom in int, so callers can add a rectangle's edge or subtract
    // two results without overflow.
    if (!(v == v))
        return 0;
    constexpr float kLimit = 268435456.0f;
    return v >= kLimit ? (1 << 28) : (v <= -kLimit ? -(1 << 28) : static_cast<int>(v));
}

int clampIndex(int i, int size) { return i < 0 ? 0 : (i >= size ? size - 1 : i); }

// Does not mask its arguments: a value outside 0..255 would run into the neighbouring channels, so
// callers reduce or clamp first.
uint32_t opaque(int r, int g, int b) { return 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }
uint32_t highBytes(int r, int g, int b) { return opaque(r >> 8, g >> 8, b >> 8); }
uint32_t backgroundWord() { return 0xFF000000u | (uint32_t(MP_UI_GetBackgroundColor()) & 0xFFFFFFu); }
uint32_t* rowOf(uint32_t* picture, int stride, int y) { return picture + static_cast<size_t>(y) * size_t(stride); }

// Per channel (brightened grey >> 1) + (old >> 1), opaque: the centre line of the radar.
uint32_t centreLine(uint32_t old)
{
    const uint32_t grey = uint32_t(MP_UI_GetGreyColor(2)) & 0xFFFFFFu;
    // The masks drop the bit that each shift pushes in from the channel above. Both halves are
    // then at most 127 and their sum at most 254, so nothing carries over: grey 128 on old 255
    // gives 64 + 127 = 191.
    return 0xFF000000u | (((grey >> 1) & 0x7F7F7Fu) + ((old >> 1) & 0x7F7F7Fu));
}

// Rows of the margins around a fitted rectangle get the background colour.
void fillMargins(uint32_t* picture, int width, int height, const MP_FitRect& r, uint32_t colour)
{
    // Rows are taken as packed, width words apart, and the rectangle has to lie inside the
    // picture, because its edges are used as fill bounds without a check.
    for (int y = 0; y < height; ++y) {
        uint32_t* row = rowOf(picture, width, y);
        if (y < r.top || y >= r.bottom) {
            std::fill(row, row + width, colour);
        } else {
            std::fill(row, row + r.left, colour);
            std::fill(row + r.right, row + width, colour);
        }
    }
}

// Flags of levels 0..levels-1 for the split compare (16-bit levels, scale 65535).
void splitMarkers(float t1, float t2, int type)
{
    std::fill(MP_markerTable, MP_markerTable + 65536, 0);
    const int a1 = coord(t1 * 65535.0f), a2 = coord(t2 * 65535.0f);
    // The band ends are excluded. A marker at 0.5 gives 29788 and 35746, so type 1 flags levels
    // 29789 to 35745. A type other than 1, 2 or 3 flags nothing.
    const int lo1 = coord((t1 - kBandHalfWidth) * 65535.0f), hi1 = coord((t1 + kBandHalfWidth) * 65535.0f);
    const int lo2 = coord((t2 - kBandHalfWidth) * 65535.0f), hi2 = coord((t2 + kBandHalfWidth) * 65535.0f);
    for (int i = 0; i < 65536; ++i) {
        bool set = false;
        if (type == 1)
            set = (lo1 < i && i < hi1) || (lo2 < i && i < hi2);
        else if (type == 2)
            set = a1 <= i && i <= a2;
        else if (type == 3)
            set = i <= a1 || i >= a2;
        MP_markerTable[i] = set ? 1 : 0;
    }
}

// The luminance bar's flags over 8-bit levels; its type 2 and 3 bounds differ from the split's by one.
void barMarkers(float t1, float t2, int type)
{
    // With markers 0.25 and 0.75 these are 63 and 191: type 2 flags 64 to 191, and type 3 flags 0
    // to 62 and 191 to 255.
    const int a1 = coord(t1 * 255.0f), a2 = coord(t2 * 255.0f);
    const int lo1 = coord((t1 - kBandHalfWidth) * 255.0f), hi1 = coord((t1 + kBandHalfWidth) * 255.0f);
    const int lo2 = coord((t2 - kBandHalfWidth) * 255.0f), hi2 = coord((t2 + kBandHalfWidth) * 255.0f);
    for (int c = 0; c < 256; ++c) {
        bool set = false;
        if (type == 1)
            set = (lo1 < c && c < hi1) || (lo2 < c && c < hi2);
        else if (type == 2)
            set = a1 < c && c <= a2;
        else if (type == 3)
            set = c < a1 || c >= a2;
        MP_markerTable[c] = set ? 1 : 0;
    }
}

// ---- split compare

struct SplitShared {
    uint32_t* picture;
    int viewWidth;
    int imageWidth, imageHeight;
    const uint16_t* images[2];
    bool gamma[2];
    MP_FitRect fit;
    // Indexed by view row, not by row within the rectangle; only the entries from fit.top to
    // fit.bottom - 1 are filled.
    const int* columns;  // split column per view row
    bool colour;
};

void splitBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const SplitShared*>(t.shared);
    const MP_FitRect& f = s.fit;
    const int64_t fw = f.right - f.left, w = s.imageWidth;
    const float fh = float(f.bottom - f.top);
    for (int i = f.top + t.first_row; i < f.top + t.end_row; ++i) {
        const int sy = clampIndex(coord(float(i - f.top) / fh * float(s.imageHeight)), s.imageHeight);
        const size_t rowAt = static_cast<size_t>(sy) * size_t(s.imageWidth) * 3;
        // Extrapolated lines can leave the rectangle, so the split is held inside it. The upper
        // bound is f.right - 1, which means the last column always comes from images[1], even
        // where splitColumns stored f.right.
        const int split = std::max(f.left, std::min(s.columns[i], f.right - 1));
        uint32_t* out = rowOf(s.picture, s.viewWidth, i);
        for (int x = f.left; x < f.right; ++x) {
            const int which = x < split ? 0 : 1;
            // The product is formed in 64 bits, since view offset times image width can exceed
            // int.
            const int sx = clampIndex(static_cast<int>(int64_t(x - f.left) * w / fw), s.imageWidth);
            const uint16_t* p = s.images[which] + rowAt + size_t(sx) * 3;
            int c[3] = {p[0], p[1], p[2]};
            // Weights 1, 2, 1 over 4 keep the level within 0..65535, a valid table index. It is
            // taken before gamma, so the marked levels do not depend on the gamma flags.
            const int level = (c[0] + 2 * c[1] + c[2]) >> 2;
            for (int& ch : c)
                ch = (s.gamma[which] ? MP_gammaTable[ch] : ch) >> 8;
            // Inverts marked pixels in a crossed diagonal hatch that repeats every 4 pixels. Rows
            // 0 and 2 of the pattern flip columns 0 and 2, row 1 flips column 1 and row 3 column
            // 3, so 6 of 16 pixels change and the picture stays readable underneath.
            if (MP_markerTable[level] && ((x & 3) == (i & 3) || ((x + i) & 3) == 2))
                for (int& ch : c)
                    ch = 255 - ch;
            if (s.colour) {
                out[x] = opaque(c[0], c[1], c[2]);
            } else {
                const int grey = (c[0] + c[1] + c[2]) / 3;
                out[x] = opaque(grey, grey, grey);
            }
        }
    }
}

// Split column of every row of the fitted rectangle. Y = fh - 1 and X = fw - 1 scale the line's ends.
void splitColumns(int* columns, const MP_FitRect& f, float x0, float y0, float x1, float y1)
{
    const float X = float(f.right - f.left - 1), Y = float(f.bottom - f.top - 1);
    // A nearly level line has no useful column per row, so whole rows go to one side or the other.
    // This is tested first, so a line shrunk to a point also counts as level.
    if (std::fabs(y1 - y0) <= 0.01f) {
        const int lastFirst = f.top + coord(Y * y0);  // rows above it show the first image only
        for (int i = f.top; i < f.bottom; ++i)
            columns[i] = i < lastFirst ? f.right : f.left;
    } else if (std::fabs(x1 - x0) <= 0.01f) {
        std::fill(columns + f.top, columns + f.bottom, f.left + coord(X * x0));
    } else {
        const float M = float(f.left + coord(X * x0)), N = float(f.left + coord(X * x1));
        const int start = coord(Y * y0);
        // Needs y0 <= y1, which MP_RenderSplitCompare ensures. With Y = 100 and a line from 0 to
        // 1, start is 0 and S is 99, so row 0 gets M and row 99 gets N. Rows beyond the ends
        // continue the slope, and a line too short for a positive S uses k = 1.
        const int S = coord(Y * y1) - start - 1;
        const float k = S > 0 ? 1.0f / float(S) : 1.0f;
        for (int i = f.top; i < f.bottom; ++i) {
            const float L = float(i - f.top - start);
            columns[i] = coord((1.0f - L * k) * M + L * k * N);
        }
    }
}

// ---- compare image

struct CompareShared {
    const SCompareRenderDesc* d;
};

// Takes x and y as fractions of the image, so two images of different sizes line up. The bilinear
// path subtracts half a pixel and stops at 0; the results are clamped because highBytes would let
// larger values spill between channels.
uint32_t sampleAt(const uint16_t* image, int w, int h, float x, float y, bool bilinear)
{
    int r, g, b;
    if (bilinear)
        MP_tex2D16intBilinearInt(std::max(0.0f, float(w) * x - 0.5f), std::max(0.0f, float(h) * y - 0.5f), w, h,
                                 image, &r, &g, &b);
    else
        MP_tex2D16intClip(float(w) * x, float(h) * y, w, h, image, &r, &g, &b);
    return highBytes(std::clamp(r, 0, 65535), std::clamp(g, 0, 65535), std::clamp(b, 0, 65535));
}

void compareBand(TaskFuncParams t)
{
    const SCompareRenderDesc& d = *static_cast<const CompareShared*>(t.shared)->d;
    const bool bilinear = d.quality == 1;
    const float pw = float(d.pictureWidth), ph = float(d.pictureHeight);
    const float spanX = d.right - d.left, step = spanX / pw;
    for (int j = t.first_row; j < t.end_row; ++j) {
        const float y = d.top + float(j) * (d.bottom - d.top) / ph;
        uint32_t* out = rowOf(d.picture, d.pictureWidth, j);
        for (int k = 0; k < d.pictureWidth; ++k) {
            bool second;
            float x;
            if (d.mode == 2 || d.mode == 3) {
                const bool leftPart = k < d.split;
                // In mode 2 the second image is left of the split, in mode 3 right of it.
                second = (d.mode == 2) == leftPart;
                // Each part starts again at d.left, so both show the same region: with a split at
                // 400, column 500 samples the same x as column 100.
                x = d.left + float(leftPart ? k : k - d.split) * step;
                if (x < 0.0f || x > 1.0f) {
                    out[k] = 0;
                    continue;
                }
            } else {
                // Here the split only chooses the image while x runs on across it. Mode 0 puts the
                // second image on the left, mode 1 on the right, and any other mode shows the
                // first image alone.
                x = d.left + float(k) * spanX / pw;
                second = (d.mode == 0 && k < d.split) || (d.mode == 1 && k >= d.split);
            }
            out[k] = second ? sampleAt(d.second, d.secondWidth, d.secondHeight, x, y, bilinear)
                            : sampleAt(d.first, d.firstWidth, d.firstHeight, x, y, bilinear);
        }
    }
}

// Window origin of the radar loupe along one axis: the window of `limit` pixels centred on the position
// (reach = half the window) and kept inside the image.
int loupeOrigin(int imageSize, int limit, float position, float reach)
{
    // For 4000 pixels, a window of 200 and a reach of 100, position 0.5 gives 1900, 0 gives 0 and
    // 1 gives 3800. The image must be at least as large as the window, or the result turns
    // negative; callers handle smaller images themselves.
    return std::min(imageSize - limit, std::max(0, coord(float(imageSize) * position - reach)));
}

}  // namespace compare

using namespace compare;

int MP_RenderSplitCompare(int viewWidth, int viewHeight, uint32_t* picture, int imageWidth, int imageHeight,
                          const uint16_t* first, const uint16_t* second, int firstGamma, int secondGamma, float x0,
                          float y0, float x1, float y1, int swap, float marker1, float marker2, int markerType,
                          int colour)
{
    if (!picture || !first || !second || viewWidth <= 0 || viewHeight <= 0 || imageWidth <= 0 || imageHeight <= 0)
        return 0;
    int* columns = static_cast<int*>(std::malloc(sizeof(int) * size_t(viewHeight)));
    if (!columns)
        return 0;
    // Swaps the ends as pairs, so the line stays the same and only its direction changes to run
    // downwards.
    if (y0 > y1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    const MP_FitRect fit = MP_CalcLetterbox(viewWidth, viewHeight, imageWidth, imageHeight);
    fillMargins(picture, viewWidth, viewHeight, fit, backgroundWord());
    splitColumns(columns, fit, x0, y0, x1, y1);
    splitMarkers(marker1, marker2, markerType);
    if (firstGamma || secondGamma)
        MP_calcGammaTable();

    SplitShared s{picture, viewWidth, imageWidth, imageHeight, {first, second}, {firstGamma != 0, secondGamma != 0},
                  fit, columns, colour != 0};
    // The gamma flags belong to their images and have to move with them.
    if (swap) {
        std::swap(s.images[0], s.images[1]);
        std::swap(s.gamma[0], s.gamma[1]);
    }
    TaskFuncParams tmpl{};
    tmpl.shared = &s;
    MP_MT_RunBands(splitBand, tmpl, fit.bottom - fit.top);
    std::free(columns);
    return 1;
}

int MP_RenderLuminanceLabel(int width, int height, uint32_t* picture, float marker1, float marker2,
                            int markerType, int hatchPhase)
{
    if (!picture || width <= 0 || height <= 0)
        return 0;
    barMarkers(marker1, marker2, markerType);
    const float tickSpacing = float(width) / 11.0f;
    // The double remainder maps negative phases into 0..5 as well: -1 becomes 5.
    const int phase = static_cast<int>(((int64_t(hatchPhase) % 6) + 6) % 6);
    for (int i = 0; i < width; ++i) {
        const int c = static_cast<int>(int64_t(i) * 255 / width);
        // Without markers the ramp is squeezed into the greys 63 to 126.
        const int e = markerType != 0 ? c : c / 4 + 63;
        bool tick = false;
        // Ten ticks divide the bar into eleven parts; at width 110 they fall on columns 10, 20 and
        // so on up to 100.
        for (int k = 1; k <= 10 && !tick; ++k)
            tick = static_cast<int>(float(k) * tickSpacing) == i;
        tick = tick && i != 0 && i != width - 1;
        // Runs against the ramp to stay visible, from 151 at the dark end to 24 at the bright end.
        const int f = tick ? (303 - c) / 2 : e;
        // The weights 176 and 80 add up to 256. For c = 100 with f = 100 this is (17600 + 12400)
        // >> 8 = 117.
        const int h = MP_markerTable[c] ? (176 * f + 80 * (255 - c)) >> 8 : e;
        const uint32_t plain = opaque(f, f, f), hatch = opaque(h, h, h);
        // a and b are the rows, modulo 6, where the two diagonals cross column i. Raising the
        // phase by one moves the hatch up one row.
        const int a = i % 6, b = 5 - ((i + 1) % 6);
        for (int j = 0; j < height; ++j) {
            const int p = (phase + j) % 6;
            picture[static_cast<size_t>(j) * size_t(width) + size_t(i)] = (a == p || b == p) ? hatch : plain;
        }
    }
    return 1;
}

int MP_RenderCompareImage(const SCompareRenderDesc* desc)
{
    if (!desc || !desc->picture || !desc->first || !desc->second || desc->pictureWidth <= 0 ||
        desc->pictureHeight <= 0 || desc->firstWidth <= 0 || desc->firstHeight <= 0 || desc->secondWidth <= 0 ||
        desc->secondHeight <= 0)
        return MP_ZEROPOINTER;
    // Holds only the caller's pointer, so the descriptor has to stay unchanged until the bands
    // have finished.
    CompareShared s{desc};
    TaskFuncParams tmpl{};
    tmpl.shared = &s;
    MP_MT_RunBands(compareBand, tmpl, desc->pictureHeight);
    return MP_SUCCESS;
}

int MP_RenderSplitPreview(uint32_t* picture, int width, int height, int stride, float x, float y, int imageWidth,
                          int imageHeight, const uint16_t* first, const uint16_t* second, int mode, int locked)
{
    if (!picture || !first || !second || width <= 0 || height <= 0 || stride < width || imageWidth <= 0 ||
        imageHeight <= 0)
        return MP_ZEROPOINTER;
    const int half = width / 2;
    // An image smaller than the window is centred (in mode 1 within each half, roughly).
    const int r0 = imageHeight < height ? (imageHeight - height) / 2
                                        : loupeOrigin(imageHeight, height, y, 0.5f * float(height));
    // For any other mode the pixels already in the picture stay, and just the border, centre line
    // and dashes are drawn over them.
    if (mode == 0 || mode == 1) {
        int c0;
        if (mode == 0)
            c0 = imageWidth < width ? (imageWidth - width) / 2 : loupeOrigin(imageWidth, width, x, 0.5f * float(width));
        else
            c0 = imageWidth < half ? (imageWidth - width) / 4 : loupeOrigin(imageWidth, half, x, 0.25f * float(width));
        for (int i = 0; i < height; ++i) {
            uint32_t* out = rowOf(picture, stride, i);
            const int64_t py = int64_t(r0) + i;
            const bool rowInside = py >= 0 && py < imageHeight;
            for (int j = 0; j < width; ++j) {
                const bool right = j >= half;
                // Mode 1 shows the same window in both halves: at width 400, columns 50 and 250
                // both read c0 + 50. In mode 0 the window runs on across the middle.
                const int64_t px = int64_t(c0) + j - (mode == 1 && right ? half : 0);
                // At an odd width the right half has one column more than the window, so this test
                // is needed in mode 1 even for large images.
                if (!rowInside || px < 0 || px >= imageWidth) {
                    out[j] = kOutsideImage;
                    continue;
                }
                const uint16_t* p = (right ? second : first) + (size_t(py) * size_t(imageWidth) + size_t(px)) * 3;
                out[j] = highBytes(p[0], p[1], p[2]);
            }
        }
    }
    // Halved border; each pixel keeps its own alpha, the corners are halved twice.
    const auto halve = [](uint32_t& p) { p = (p & 0xFF000000u) | ((p >> 1) & 0x7F7F7Fu); };
    for (int i = 0; i < height; ++i) {
        halve(rowOf(picture, stride, i)[0]);
        halve(rowOf(picture, stride, i)[width - 1]);
    }
    for (int j = 0; j < width; ++j) {
        halve(rowOf(picture, stride, 0)[j]);
        halve(rowOf(picture, stride, height - 1)[j]);
    }
    // Has to follow the image and the border, because centreLine blends with the pixel already
    // there.
    for (int i = 0; i < height; ++i) {
        uint32_t& p = rowOf(picture, stride, i)[half];
        p = centreLine(p);
    }
    if (locked) {
        const uint32_t dash = 0xFF000000u | (uint32_t(MP_UI_GetGreyColor(3)) & 0xFFFFFFu);
        for (int i = 0; i < height; ++i)
            for (int j = 0; j < width; ++j)
                if ((j < 3 || j >= width - 3 || i < 3 || i > height - 4) && ((i + j) & 4) == 0)
                    rowOf(picture, stride, i)[j] = dash;
    }
    return MP_SUCCESS;
}

int MP_DrawVerticalCenterLine(uint32_t* picture, int width, int height, int stride)
{
    if (!picture || width <= 0 || height <= 0 || stride < width)
        return MP_ZEROPOINTER;
    // The line is blended with the background once and reused, since all rows are the same.
    const uint32_t background = backgroundWord(), line = centreLine(background);
    for (int i = 0; i < height; ++i) {
        uint32_t* row = rowOf(picture, stride, i);
        std::fill(row, row + width, background);
        row[width / 2] = line;
    }
    return MP_SUCCESS;
}
