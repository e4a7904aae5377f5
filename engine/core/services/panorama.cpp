/*
 * Renders the view by turning each pixel's ray into a longitude and latitude and reading the
 * source there. The entry point works out the rays of three view corners, from which any other ray
 * follows by addition, and runs band over the view's rows. Each band rounds its bounds to whole
 * tile rows and calls drawTile, which either interpolates between four projected corners or
 * projects pixel by pixel. Bands share one read-only Shared and write separate picture rows.
 */
#include "engine/core/services/panorama.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/samplers.h"
#include "engine/core/tasks.h"

namespace panorama {

constexpr float kInvTwoPi = 0.15915494f;
constexpr float kInvPi = 0.31830987f;
constexpr float kPlane = 0.7f;  // distance of the image plane
constexpr int kBandAlign = 32;  // bands start on multiples of the larger tile size

struct Ray {
    float x, y, z;
};

struct Shared {
    const uint16_t* source;
    uint32_t* picture;
    int viewWidth, viewHeight, stride, sourceWidth, sourceHeight, tile;
    Ray corner, perColumn, perRow;  // ray of pixel (0, 0) and its steps per column and per row
};

// Ray through the view point (u, v) in 0..1: h = (2u - 1) / zoom across, w = (v - 0.5) / zoom down.
Ray rayAt(float u, float v, float sinA, float cosA, float sinB, float cosB, float zoom)
{
    // At zoom 1 the side edges have h = -1 and 1 at distance 0.7, about 55 degrees to either side;
    // zoom 2 halves h and leaves about 35.5 degrees.
    const float h = (2.0f * u - 1.0f) / zoom, w = (v - 0.5f) / zoom;
    return {sinA * sinB * w + cosA * h - kPlane * sinA * cosB, -cosB * w - kPlane * sinB,
            -cosA * sinB * w + sinA * h + kPlane * cosA * cosB};
}

struct SourcePos {
    float x, y;
};

// The ray is linear in the view coordinates, so the ray of pixel (c, r) follows from the corner rays.
SourcePos project(const Shared& s, int c, int r)
{
    const float fc = float(c), fr = float(r);
    const float X = s.corner.x + fc * s.perColumn.x + fr * s.perRow.x;
    const float Y = s.corner.y + fc * s.perColumn.y + fr * s.perRow.y;
    const float Z = s.corner.z + fc * s.perColumn.z + fr * s.perRow.z;
    // Yaw 0 and pitch 0 give the centre ray (0, 0, 0.7): longitude pi / 2, latitude 0, hence a
    // quarter of the source width and half its height.
    const float lon = std::atan2(Z, X);
    // The ray is not of unit length, so Y is divided by the length. The clamp keeps a quotient
    // rounded just past 1 from making asin return NaN.
    const float lat = std::asin(std::clamp(Y / std::sqrt(X * X + Y * Y + Z * Z), -1.0f, 1.0f));
    return {(0.5f - lon * kInvTwoPi) * float(s.sourceWidth), (0.5f - lat * kInvPi) * float(s.sourceHeight)};
}

uint32_t pixelOf(const uint16_t* p) { return 0xFF000000u | uint32_t(p[0] >> 8) << 16 | uint32_t(p[1] >> 8) << 8 | uint32_t(p[2] >> 8); }

// Truncated index held inside 0..size-1 (interpolated positions can leave the corners' hull slightly).
int indexIn(float v, int size)
{
    // Written as a negated test so that NaN also ends at 0; converting it to int would be
    // undefined.
    if (!(v > 0.0f))
        return 0;
    return v >= float(size - 1) ? size - 1 : static_cast<int>(v);
}

void drawTile(const Shared& s, int r0, int c0, int r1, int c1)
{
    const int T = s.tile;
    // The corners lie a full tile apart even when the tile is clipped, so they may fall outside
    // the view. The rays continue there, and the steps below can always divide by T.
    const SourcePos p[4] = {project(s, c0, r0), project(s, c0 + T, r0), project(s, c0, r0 + T),
                            project(s, c0 + T, r0 + T)};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const SourcePos& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    const float sw = float(s.sourceWidth), sh = float(s.sourceHeight);
    // A tile across the seam has corners at both ends of the source: x = 7990 and 10 in a width of
    // 8000 lie 7980 apart, over the limit of 4000. Near the poles longitude turns too quickly for
    // a linear step, so the outer 5 percent of the height is left to the exact path.
    const bool fast = maxX - minX < 0.5f * sw && minY > 0.05f * sh && maxY < 0.95f * sh;
    const size_t srcRow = size_t(s.sourceWidth) * 3;
    if (fast) {
        const float pxX = (p[1].x - p[0].x) / float(T), pxY = (p[1].y - p[0].y) / float(T);
        const float pyX = (p[2].x - p[0].x) / float(T), pyY = (p[2].y - p[0].y) / float(T);
        for (int r = r0; r < r1; ++r) {
            const float j = float(r - r0);
            uint32_t* out = s.picture + static_cast<size_t>(r) * size_t(s.stride);
            for (int c = c0; c < c1; ++c) {
                const float i = float(c - c0);
                // This path takes the single source pixel the position truncates to, without
                // blending neighbours.
                const int x = indexIn(p[0].x + i * pxX + j * pyX, s.sourceWidth);
                const int y = indexIn(p[0].y + i * pxY + j * pyY, s.sourceHeight);
                out[c] = pixelOf(s.source + size_t(y) * srcRow + size_t(x) * 3);
            }
        }
        return;
    }
    for (int r = r0; r < r1; ++r) {
        uint32_t* out = s.picture + static_cast<size_t>(r) * size_t(s.stride);
        for (int c = c0; c < c1; ++c) {
            const SourcePos q = project(s, c, r);
            const MP_Texel t = MP_tex2D16intSeemless(q.x, q.y, s.sourceWidth, s.sourceHeight, s.source);
            const uint16_t v[3] = {uint16_t(65535.0f * t.r), uint16_t(65535.0f * t.g), uint16_t(65535.0f * t.b)};
            out[c] = pixelOf(v);
        }
    }
}

// A band covers whole tile rows: its bounds are brought down to multiples of 32, except the view's end.
void band(TaskFuncParams t)
{
    const Shared& s = *static_cast<const Shared*>(t.shared);
    // Neighbouring bands round their common bound the same way, so no row is lost or drawn twice:
    // 0..50 and 50..100 of a view 100 high become 0..32 and 32..100. A short band may end up
    // empty. Tiles thus keep the same place however the rows are divided.
    const auto align = [&](int row) { return row >= s.viewHeight ? s.viewHeight : row - row % kBandAlign; };
    const int first = align(t.first_row), end = align(t.end_row);
    for (int r0 = first; r0 < end; r0 += s.tile) {
        const int r1 = std::min(r0 + s.tile, end);
        for (int c0 = 0; c0 < s.viewWidth; c0 += s.tile)
            drawTile(s, r0, c0, r1, std::min(c0 + s.tile, s.viewWidth));
    }
}

}  // namespace panorama

using namespace panorama;

void MP_RenderPanoramaView(float yaw, float pitch, float zoom, int viewWidth, int viewHeight, int viewStride,
                           int sourceWidth, int sourceHeight, const uint16_t* source, uint32_t* picture)
{
    if (!source || !picture || viewWidth <= 0 || viewHeight <= 0 || viewStride < viewWidth || sourceWidth <= 0 ||
        sourceHeight <= 0 || !std::isfinite(yaw) || !std::isfinite(pitch) || !std::isfinite(zoom) || !(zoom > 0.0f))
        return;
    const float sinA = std::sin(yaw), cosA = std::cos(yaw), sinB = std::sin(pitch), cosB = std::cos(pitch);
    const Ray r00 = rayAt(0, 0, sinA, cosA, sinB, cosB, zoom);
    const Ray r10 = rayAt(1, 0, sinA, cosA, sinB, cosB, zoom);
    const Ray r01 = rayAt(0, 1, sinA, cosA, sinB, cosB, zoom);
    const float W = float(viewWidth), H = float(viewHeight);
    // Pixel c stands for u = c / W, so the last column stops one step short of the u = 1 ray.
    // Either tile size must divide kBandAlign, or a band could start inside a tile.
    Shared s{source, picture, viewWidth, viewHeight, viewStride, sourceWidth, sourceHeight,
             viewWidth < 1600 ? 16 : 32, r00,
             {(r10.x - r00.x) / W, (r10.y - r00.y) / W, (r10.z - r00.z) / W},
             {(r01.x - r00.x) / H, (r01.y - r00.y) / H, (r01.z - r00.z) / H}};
    TaskFuncParams tmpl{};
    tmpl.shared = &s;
    MP_MT_RunBands(band, tmpl, viewHeight);
}
