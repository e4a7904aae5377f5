#include "engine/core/samplers.h"

#include <algorithm>

#include "engine/core/settings/image.h"

namespace {

// The engine's zoom weight table (MP_UI_CalcZoomTable), read between operators' setting changes only.
const int* zoomTable() { return MP_zoomtable; }

// Zoom weight of a coordinate's fraction: negative fractions index from the top of the table (& 255).
inline int zoomWeight(const int* zoom, float v, int whole)
{
    return zoom[static_cast<int>((v - static_cast<float>(whole)) * 255.0f) & 255];
}

struct ZoomRows {
    const unsigned short* row0;
    const unsigned short* row1;
    int wy;
};

ZoomRows zoomRows(const int* zoom, float y, int width, int height, const unsigned short* image)
{
    y = MP_safeCoord(y);
    const int yi = static_cast<int>(y);
    const int y0 = MP_clampIndex(yi, height);
    const int y1 = y0 + 1 < height ? y0 + 1 : height - 1;
    return {image + static_cast<long>(y0) * width * 3, image + static_cast<long>(y1) * width * 3,
            zoomWeight(zoom, y, yi)};
}

inline void zoomPixel(const ZoomRows& rows, int o0, int o1, int wx, unsigned short* out)
{
    for (int c = 0; c < 3; ++c)
        out[c] = static_cast<unsigned short>(
            MP_blendTaps(rows.row0[o0 + c], rows.row0[o1 + c], rows.row1[o0 + c], rows.row1[o1 + c], wx, rows.wy, 14));
}

template <bool Inside>
void zoomRow(float x0, float step, float y, int width, int height, const unsigned short* image, unsigned short* output)
{
    const int* zoom = zoomTable();
    const ZoomRows rows = zoomRows(zoom, y, width, height, image);
    float p = x0;
    for (int i = 0; i < width; ++i, p += step) {
        const float x = MP_safeCoord(p);
        const int c = static_cast<int>(x);
        if (Inside && (c < 0 || c >= width))
            continue;
        const int c0 = MP_clampIndex(c, width);
        const int c1 = c0 + 1 < width ? c0 + 1 : width - 1;
        zoomPixel(rows, c0 * 3, c1 * 3, zoomWeight(zoom, x, c), output + i * 3);
    }
}

template <bool Inside>
void zoomRowTable(float y, int width, int height, const unsigned short* image, unsigned short* output,
                  const MP_ZoomColumn* table)
{
    const ZoomRows rows = zoomRows(zoomTable(), y, width, height, image);
    for (int i = 0; i < width; ++i) {
        const MP_ZoomColumn& e = table[i];
        if (Inside && !e.valid)
            continue;
        zoomPixel(rows, e.offset0, e.offset1, e.weight, output + i * 3);
    }
}

// The span samplers: the position advances by adding the steps, and each pixel is exactly
// MP_tex2D16intZoomBilinear at the position clamped into the image. With Inside, pixels whose truncated
// position lies outside the image are skipped.
template <bool Inside>
void zoomSpan(float x, float y, float stepX, float stepY, int count, int width, int height,
              const unsigned short* image, unsigned short* output)
{
    const int* zoom = zoomTable();
    const float maxX = static_cast<float>(width - 1), maxY = static_cast<float>(height - 1);
    const float fullX = static_cast<float>(width), fullY = static_cast<float>(height);
    // The two rows and their weight are taken again only when the clamped y changes (along a span that
    // runs with the rows, never).
    ZoomRows rows{};
    float rowsY = 0.0f;
    bool haveRows = false;
    for (int i = 0; i < count; ++i, x += stepX, y += stepY, output += 3) {
        // Truncated into 0..W-1 and 0..H-1, compared in float so that a position that is not a number
        // (or beyond the int range) counts as outside without a conversion.
        if (Inside && !(x > -1.0f && x < fullX && y > -1.0f && y < fullY))
            continue;
        const float cy = std::clamp(y, 0.0f, maxY);
        if (!haveRows || !(cy == rowsY)) {
            rows = zoomRows(zoom, cy, width, height, image);
            rowsY = cy;
            haveRows = true;
        }
        const float cx = MP_safeCoord(std::clamp(x, 0.0f, maxX));
        const int xi = static_cast<int>(cx);
        const int c0 = MP_clampIndex(xi, width);
        const int c1 = c0 + 1 < width ? c0 + 1 : width - 1;
        const int wx = zoomWeight(zoom, cx, xi);
        zoomPixel(rows, c0 * 3, c1 * 3, wx, output);
    }
}

}  // namespace

void MP_tex2D8intSeemlessAccumulate(float x, float y, int width, int height, const unsigned char* image1,
                                    const unsigned char* image2, int* r1, int* g1, int* b1, int* r2, int* b2)
{
    // The wrap reduces positions beyond ten periods with fmod before it shifts them.
    const MP_BilinearTaps t = MP_tapsWrap(x, y, width, height);
    *r1 += MP_bilinear8(image1, t, 0);
    *g1 += MP_bilinear8(image1, t, 1);
    *b1 += MP_bilinear8(image1, t, 2);
    *r2 += MP_bilinear8(image2, t, 0);
    *b2 += MP_bilinear8(image2, t, 2);
}

void MP_tex2D16intBlur3x3Seemless(float x, float y, int width, int height, const unsigned short* image, int* r,
                                  int* g, int* b)
{
    // The nine samples share one wrapped 4 x 4 neighbourhood and the fractions of the shifted position.
    const float wxPos = MP_wrapCoord(x - 1.0f, width);
    const float wyPos = MP_wrapCoord(y - 1.0f, height);
    const int x0 = MP_wrapIndex(wxPos, width);
    const int y0 = MP_wrapIndex(wyPos, height);
    int col[4], row[4];
    for (int k = 0; k < 4; ++k) {
        col[k] = MP_wrapIndexInt(x0 + k, width) * 3;
        row[k] = MP_wrapIndexInt(y0 + k, height) * width * 3;
    }
    const int wx = MP_fractionWeight(wxPos);
    const int wy = MP_fractionWeight(wyPos);
    int sum[3] = {0, 0, 0};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const unsigned short* p00 = image + row[j] + col[i];
            const unsigned short* p10 = image + row[j] + col[i + 1];
            const unsigned short* p01 = image + row[j + 1] + col[i];
            const unsigned short* p11 = image + row[j + 1] + col[i + 1];
            for (int c = 0; c < 3; ++c)
                sum[c] += MP_blendTaps(p00[c], p10[c], p01[c], p11[c], wx, wy, 14);
        }
    *r = sum[0] / 9;
    *g = sum[1] / 9;
    *b = sum[2] / 9;
}

void MP_tex2D16intZoomBilinear(float x, float y, int width, int height, const unsigned short* image,
                               unsigned short* r, unsigned short* g, unsigned short* b)
{
    const int* zoom = zoomTable();
    const ZoomRows rows = zoomRows(zoom, y, width, height, image);
    x = MP_safeCoord(x);
    const int xi = static_cast<int>(x);
    const int c0 = MP_clampIndex(xi, width);
    const int c1 = c0 + 1 < width ? c0 + 1 : width - 1;
    unsigned short out[3];
    zoomPixel(rows, c0 * 3, c1 * 3, zoomWeight(zoom, x, xi), out);
    *r = out[0];
    *g = out[1];
    *b = out[2];
}

void MP_tex2D16intZoomSpanClamped(float x, float y, float stepX, float stepY, int count, int width, int height,
                                  const unsigned short* image, unsigned short* output)
{
    zoomSpan<false>(x, y, stepX, stepY, count, width, height, image, output);
}

void MP_tex2D16intZoomSpanInside(float x, float y, float stepX, float stepY, int count, int width, int height,
                                 const unsigned short* image, unsigned short* output)
{
    zoomSpan<true>(x, y, stepX, stepY, count, width, height, image, output);
}

void MP_tex2D16intZoomRow(float x0, float step, float y, int width, int height, const unsigned short* image,
                          unsigned short* output)
{
    zoomRow<false>(x0, step, y, width, height, image, output);
}

void MP_tex2D16intZoomRowInside(float x0, float step, float y, int width, int height, const unsigned short* image,
                                unsigned short* output)
{
    zoomRow<true>(x0, step, y, width, height, image, output);
}

void MP_tex2D16intZoomRowTable(float, float, float y, int width, int height, const unsigned short* image,
                               unsigned short* output, const MP_ZoomColumn* table)
{
    zoomRowTable<false>(y, width, height, image, output, table);
}

void MP_tex2D16intZoomRowTableInside(float, float, float y, int width, int height, const unsigned short* image,
                                     unsigned short* output, const MP_ZoomColumn* table)
{
    zoomRowTable<true>(y, width, height, image, output, table);
}

void MP_CalcZoomColumnTable(float x0, float step, int width, MP_ZoomColumn* table)
{
    const int* zoom = zoomTable();
    float p = x0;
    for (int i = 0; i < width; ++i, p += step) {
        const float x = MP_safeCoord(p);
        const int c = static_cast<int>(x);
        MP_ZoomColumn& e = table[i];
        if (c < 0 || c >= width) {
            // Column 0 with weight 0, so that a plain table row sampler given this entry stays in the image.
            e = {0, 0, 0, 0};
            continue;
        }
        e = {c * 3, (c + 1 < width ? c + 1 : width - 1) * 3, zoomWeight(zoom, x, c), 1};
    }
}
