/*
 * Runs the deghosting functions on small synthetic pictures and compares the results with bounds
 * or with values recomputed by plain loops. In the ghost map tests a reference picture becomes a
 * bitmap, and a second picture is judged against that bitmap to fill a preview map and a full-size
 * map, where 0 means unpainted. The remaining tests call the bitmap, weight, disc, rescale and
 * brush functions directly. Several of these functions depend on global MP_UI settings, so a test
 * that changes them holds a Guard and makes its settings before it builds a bitmap or a map.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/settings/image.h"
#include "engine/core/settings/record.h"
#include "engine/ops/merge/deghost.h"
#include "engine/ops/merge/exposure.h"

namespace {

// Keeps the global settings from leaking between tests. The member initialisers read three of them
// before the constructor body runs, and the destructor puts everything back even when a failed
// ASSERT leaves the test early. Declare it before the first setter call, or it saves the changed
// values.
struct Guard {
    int local = MP_UI_GetDeGhostLocal();
    int panorama = MP_UI_GetRAWPanorama();
    float scale = MP_UI_GetScalingFactor();
    float w[3];
    Guard()
    {
        // The old weights have to be read before the next call replaces them.
        MP_UI_GetLuminanceWeights(&w[0], &w[1], &w[2]);
        // The three weights add up to 1, so a grey pixel's luminance stays at about its channel
        // value.
        MP_UI_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f);
    }
    ~Guard()
    {
        MP_UI_SetDeGhostLocal(local);
        MP_UI_SetRAWPanorama(panorama);
        MP_UI_SetScalingFactor(scale);
        MP_UI_SetLuminanceWeights(w[0], w[1], w[2]);
    }
};

using Image = std::vector<uint16_t>;

// Per-pixel value 0..n-1 from a position hash: the same texture wherever it is drawn.
int hashNoise(int x, int y, int n)
{
    // Unsigned arithmetic wraps on overflow, so the hash is well defined and gives the same value
    // for the same position on each run.
    uint32_t h = uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // The remainder is taken while the value is unsigned; converting first could give a negative
    // result. n must be above 0.
    return int(h % uint32_t(n));
}

// Grey noise 12000..42000 with a brighter textured square (45000..60000) whose texture moves with it,
// so both the global and the local bitmaps class the square differently from the background.
Image sceneWithSquare(int w, int h, int sx, int sy, int side)
{
    Image img(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int v = 12000 + hashNoise(x, y, 30000);
            // The noise is indexed from the square's own corner, so the texture is identical
            // wherever the square stands. The offset of 1000 takes it from another part of the
            // hash than the background near the origin.
            if (x >= sx && x < sx + side && y >= sy && y < sy + side)
                v = 45000 + hashNoise(x - sx + 1000, y - sy + 1000, 15000);
            for (int c = 0; c < 3; ++c)
                img[(size_t(y) * w + x) * 3 + c] = static_cast<uint16_t>(v);
        }
    return img;
}

// Follows the current local setting, so MP_UI_SetDeGhostLocal has to be called first. The null
// pointers decline the percentiles, which one test asks for directly.
std::vector<uint8_t> bitmapOf(const Image& img, int w, int h)
{
    std::vector<uint8_t> b(size_t(w) * h);
    if (MP_UI_GetDeGhostLocal())
        MP_CalcDeGhostLocalMap(img.data(), b.data(), w, h, nullptr, nullptr);
    else
        MP_CreateDeGhostBitmap(img.data(), b.data(), w, h, nullptr, nullptr);
    return b;
}

// Largest distance from any painted map value to the nearest of the two squares' centres.
double paintedReach(const std::vector<int16_t>& map, int w, int h, double ax, double ay, double bx, double by)
{
    // An unpainted map gives 0 and would meet any upper bound, so the caller also has to check
    // that something was painted.
    double reach = 0.0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (map[size_t(y) * w + x] != 0) {
                const double da = std::hypot(x - ax, y - ay), db = std::hypot(x - bx, y - by);
                // Each painted pixel counts towards the nearer square: one 10 pixels from the
                // first and 130 from the second contributes 10.
                reach = std::max(reach, std::min(da, db));
            }
    return reach;
}

TEST(DeGhost, MovedSquarePaintsOnlyNearTheSquare)
{
    Guard guard;
    // Preview 480 x 320 at half the full size. Discs reach at most 66 preview pixels (block 16) from a
    // block centre, and ghost blocks lie on the square's old and new places (24 pixels).
    const int pw = 480, ph = 320, fw = 960, fh = 640, side = 24;
    // Has to agree with the sizes passed below: 480 / 960 = 0.5.
    MP_UI_SetScalingFactor(0.5f);
    for (int local : {0, 1}) {
        MP_UI_SetDeGhostLocal(local);
        const Image reference = sceneWithSquare(pw, ph, 60, 80, side);
        const Image moved = sceneWithSquare(pw, ph, 180, 150, side);
        // Built inside the loop because the bitmap depends on the local setting made above.
        const std::vector<uint8_t> refBitmap = bitmapOf(reference, pw, ph);
        std::vector<int16_t> previewMap(size_t(pw) * ph, 0), fullMap(size_t(fw) * fh, 0);
        ASSERT_EQ(MP_CalcDeGhostMap(pw, ph, fw, fh, moved.data(), refBitmap.data(), previewMap.data(),
                                    fullMap.data(), 1.0f, 0.5f, 0.0f, 0),
                  1)
            << "local " << local;
        // Corner plus half the side: 60 + 12 = 72 and 80 + 12 = 92 for the old place, 180 + 12 =
        // 192 and 150 + 12 = 162 for the new one.
        const double ax = 72, ay = 92, bx = 192, by = 162;  // square centres
        // The bound is 24 + 66 + 12 = 102 preview pixels. The full map has twice the resolution,
        // so its centres and its bound are doubled, to 204.
        EXPECT_LE(paintedReach(previewMap, pw, ph, ax, ay, bx, by), side + 66 + 12) << "local " << local;
        EXPECT_LE(paintedReach(fullMap, fw, fh, 2 * ax, 2 * ay, 2 * bx, 2 * by), 2 * (side + 66 + 12));
        // Both places are painted, negatively.
        EXPECT_LT(previewMap[size_t(ay) * pw + size_t(ax)], 0);
        EXPECT_LT(previewMap[size_t(by) * pw + size_t(bx)], 0);
        EXPECT_LT(fullMap[size_t(2 * by) * fw + size_t(2 * bx)], 0);
        // The limit is -32767 and not -32768, which keeps the range symmetric: a value can be
        // negated and still fit 16 bits.
        EXPECT_GE(*std::min_element(previewMap.begin(), previewMap.end()), -32767);
    }
}

TEST(DeGhost, PanoramaPaintsAcrossTheVerticalEdge)
{
    Guard guard;
    const int w = 400, h = 200;
    MP_UI_SetScalingFactor(1.0f);
    MP_UI_SetDeGhostLocal(0);
    // The square touches the left edge, covering columns 0 to 19, so paint around it can run over
    // the frame's side.
    const Image reference = sceneWithSquare(w, h, 0, 90, 20);
    const Image moved = sceneWithSquare(w, h, 100, 90, 20);
    const std::vector<uint8_t> refBitmap = bitmapOf(reference, w, h);
    for (int panorama : {0, 1}) {
        MP_UI_SetRAWPanorama(panorama);
        std::vector<int16_t> previewMap(size_t(w) * h, 0), fullMap(size_t(w) * h, 0);
        ASSERT_EQ(MP_CalcDeGhostMap(w, h, w, h, moved.data(), refBitmap.data(), previewMap.data(), fullMap.data(),
                                    1.0f, 0.5f, 0.0f, 0),
                  1);
        // Row 100 passes through the middle of both squares. Column 399 is 280 pixels from the
        // nearest square when measured inside the frame, but next to the left one when the edges
        // join, so only wrapping can paint it.
        const int16_t rightEdge = previewMap[size_t(100) * w + w - 1];
        if (panorama)
            EXPECT_LT(rightEdge, 0);
        else
            EXPECT_EQ(rightEdge, 0);
        // With equal sizes and a scale of 1 both maps describe the same pixels and must match
        // exactly.
        EXPECT_EQ(fullMap, previewMap);
    }
}

TEST(DeGhost, NothingIsPaintedWithoutAGhost)
{
    Guard guard;
    const int w = 96, h = 64;
    MP_UI_SetDeGhostLocal(0);
    const Image scene = sceneWithSquare(w, h, 30, 20, 10);
    const std::vector<uint8_t> refBitmap = bitmapOf(scene, w, h);
    std::vector<int16_t> previewMap(size_t(w) * h, 0), fullMap(previewMap);
    EXPECT_EQ(MP_CalcDeGhostMap(w, h, w, h, scene.data(), refBitmap.data(), previewMap.data(), fullMap.data(), 1.0f,
                                0.5f, 0.0f, 0),
              0);
    EXPECT_TRUE(std::all_of(previewMap.begin(), previewMap.end(), [](int16_t v) { return v == 0; }));

    // A black exposure cannot be judged: every sample in bin 0, percentiles 0 and 1, every pixel uncertain.
    const Image black(size_t(w) * h * 3, 0);
    std::vector<uint8_t> b(size_t(w) * h);
    // Starting values outside 0..1 show that the call really writes both percentiles.
    float p45 = -1, p55 = -1;
    MP_CreateDeGhostBitmap(black.data(), b.data(), w, h, &p45, &p55);
    EXPECT_EQ(p45, 0.0f);
    EXPECT_EQ(p55, 1.0f);
    EXPECT_TRUE(std::all_of(b.begin(), b.end(), [](uint8_t v) { return v == 2; }));
    // A bitmap of nothing but uncertain pixels gives no evidence of a ghost, so the result is 0
    // although the picture differs completely from the reference.
    EXPECT_EQ(MP_CalcDeGhostMap(w, h, w, h, black.data(), refBitmap.data(), previewMap.data(), fullMap.data(), 1.0f,
                                0.5f, 0.0f, 0),
              0);
}

TEST(DeGhost, LocalBitmapMatchesThePerPixelWindow)
{
    Guard guard;
    // These weights are exact in 14-bit fixed point (4096, 8192, 4096 of 16384), so the test can
    // repeat the luminance in integers without rounding differences. They replace the ones Guard
    // set.
    MP_UI_SetLuminanceWeights(0.25f, 0.5f, 0.25f);
    // A frame this small next to a window of radius 4 gives many pixels a window cut by the
    // border.
    const int w = 23, h = 14;
    Image img(size_t(w) * h * 3);
    std::mt19937 rng(5);
    for (auto& v : img)
        v = static_cast<uint16_t>(rng());
    img[0] = img[1] = img[2] = 0;  // a near-black pixel is never dark
    std::vector<uint8_t> bitmap(size_t(w) * h);
    MP_CalcDeGhostLocalMap(img.data(), bitmap.data(), w, h, nullptr, nullptr);

    auto lum = [&](int x, int y) {
        const uint16_t* p = img.data() + (size_t(y) * w + x) * 3;
        // The shift by 22 removes the 14 bits of the weights and the low 8 bits of the sample:
        // 65535 on all channels gives 255.
        return int((4096LL * p[0] + 8192LL * p[1] + 4096LL * p[2]) >> 22);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The window is a diamond, not a square. It holds 41 pixels when whole and 15 in a
            // corner, and n counts just those inside the frame.
            int count[256] = {0}, n = 0;
            for (int dy = -4; dy <= 4; ++dy)
                for (int dx = -4; dx <= 4; ++dx)
                    if (std::abs(dx) + std::abs(dy) <= 4 && x + dx >= 0 && x + dx < w && y + dy >= 0 && y + dy < h) {
                        ++count[lum(x + dx, y + dy)];
                        ++n;
                    }
            // Returns the first bin whose running count exceeds t, that is, the value at position
            // t of the sorted window, counted from 0.
            auto quantile = [&](int t) {
                int cum = 0;
                for (int i = 0; i < 256; ++i)
                    if ((cum += count[i]) > t)
                        return i;
                return 255;
            };
            // Integer division sets the ranks: 41 pixels give 18 and 22, a corner's 15 give 6 and
            // 8.
            const int i45 = quantile(n * 45 / 100), i55 = quantile(n * 55 / 100), v = lum(x, y);
            int expected = 2;
            // The comparisons are strict, so a pixel equal to a percentile stays uncertain (2). As
            // i45 is never above i55, the dark and bright cases cannot both hold.
            if (v < i45 && v > 8)
                expected = 0;
            if (v > i55 && v < 248)
                expected = 1;
            ASSERT_EQ(bitmap[size_t(y) * w + x], expected) << x << "," << y;
        }
}

TEST(DeGhost, GradientWeightRampsAndSliderCurves)
{
    const float e = 2.0f, f = 0.25f;
    EXPECT_FLOAT_EQ(MP_GetDeGhostGradientWeight(0, e, f, 3, 4, 100, 80), 1.0f);
    EXPECT_FLOAT_EQ(MP_GetDeGhostGradientWeight(0x01, e, f, 50, 0, 100, 80), 1.0f);
    EXPECT_FLOAT_EQ(MP_GetDeGhostGradientWeight(0x01, e, f, 50, 80, 100, 80), f);
    EXPECT_FLOAT_EQ(MP_GetDeGhostGradientWeight(0x01, e, f, 50, 500, 100, 80), f);  // clamped into the frame
    EXPECT_FLOAT_EQ(MP_GetDeGhostGradientWeight(0x03, e, f, 50, 0, 100, 80), 1.0f);
    // Halfway down, 40 / 80 = 0.5, and 0.5 to the power e = 2 is 0.25. Scaled into the range from
    // f to 1 this gives 0.25 x 0.75 + 0.25 = 0.4375.
    EXPECT_FLOAT_EQ(MP_GetDeGhostGradientWeight(0x03, e, f, 50, 40, 100, 80), 0.25f * (1 - f) + f);
    EXPECT_FLOAT_EQ(MP_GetDeGhostGradientWeight(0x10, e, f, 50, 40, 100, 80), 1.0f);
    EXPECT_FLOAT_EQ(MP_GetDeGhostGradientWeight(0x20, e, f, 50, 40, 100, 80), f);
    // The exponent falls as the slider rises and passes 1 at two thirds, where the ramp is linear.
    EXPECT_NEAR(MP_GetDeGhostGradientExponent(0.0f), 4.05f, 0.01f);
    EXPECT_NEAR(MP_GetDeGhostGradientExponent(2.0f / 3.0f), 1.0f, 0.001f);
    EXPECT_NEAR(MP_GetDeGhostGradientExponent(1.0f), 0.309f, 0.001f);
    EXPECT_FLOAT_EQ(MP_GetDeGhostGradientCurve(0.5f), std::pow(0.5f, 1.9f));
}

TEST(DeGhost, DiscFollowsTheParaboloidAndSaturates)
{
    const int w = 40, h = 30;
    std::vector<int16_t> map(size_t(w) * h, 0);
    MP_PaintMaskInCircle(w, h, 20.7f, 15.2f, map.data(), 6.5f, -0.5f);
    // The slope uses the radius as given, 6.5, while the disc's extent below uses the whole number
    // 6, and the centre is cut to (20, 15). The peak is therefore 36 x k, about -13960, and not
    // half of 32767.
    const float k = -0.5f / (6.5f * 6.5f) * 32767.0f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int dx = x - 20, dy = y - 15;
            const int expected = dx * dx + dy * dy <= 36 && std::abs(dy) <= 6
                                     ? static_cast<int>(static_cast<float>(36 - dy * dy - dx * dx) * k)
                                     : 0;
            ASSERT_EQ(map[size_t(y) * w + x], expected) << x << "," << y;
        }

    // Radius below 1 changes nothing; repeated strokes stop at -32767; a disc off the map's corner
    // paints only its part inside.
    std::vector<int16_t> flat(size_t(w) * h, 0);
    MP_PaintMaskInCircle(w, h, 20, 15, flat.data(), 0.9f, -1.0f);
    EXPECT_TRUE(std::all_of(flat.begin(), flat.end(), [](int16_t v) { return v == 0; }));
    // One stroke at full strength already brings the centre to about the limit, so further strokes
    // would wrap to positive values if the sum were not held there.
    for (int i = 0; i < 10; ++i)
        MP_PaintMaskInCircle(w, h, 20, 15, flat.data(), 5.0f, -1.0f);
    EXPECT_EQ(flat[size_t(15) * w + 20], -32767);
    std::vector<int16_t> corner(size_t(w) * h, 0);
    // The map's corner is 18 in squared distance from the centre, inside 8 x 8 = 64; pixel (10,
    // 10) is at 338 and stays untouched.
    MP_PaintMaskInCircle(w, h, -3, -3, corner.data(), 8.0f, 1.0f);
    EXPECT_GT(corner[0], 0);
    EXPECT_EQ(corner[size_t(10) * w + 10], 0);
    MP_PaintMaskInCircle(w, h, 20, 15, nullptr, 5.0f, 1.0f);  // ignored
}

TEST(DeGhost, RescaledMapAveragesFiveByFiveWindows)
{
    const int sw = 1000, sh = 600, dw = 250, dh = 150;
    std::vector<int16_t> full(size_t(sw) * sh);
    std::mt19937 rng(3);
    for (auto& v : full)
        v = static_cast<int16_t>(int(rng() % 20001) - 10000);
    // Filled with 1 so that an output pixel left unwritten does not pass for a computed 0.
    std::vector<int16_t> small(size_t(dw) * dh, 1);
    MP_RescaleMap16(dw, dh, dw, sw, sh, 0, 0, float(sw), float(sh), full.data(), small.data());
    for (int j = 0; j < dh; j += 7)
        for (int i = 0; i < dw; i += 3) {
            // Both scales are 4, so output pixel (i, j) is centred on source pixel (4i, 4j). At
            // most 25 values of up to 10000 are summed, which a float holds exactly.
            int64_t sum = 0;
            int n = 0;
            for (int y = std::max(0, 4 * j - 2); y <= std::min(sh - 1, 4 * j + 2); ++y)
                for (int x = std::max(0, 4 * i - 2); x <= std::min(sw - 1, 4 * i + 2); ++x, ++n)
                    sum += full[size_t(y) * sw + x];
            // Only the first row and column lose part of their window: the last column is centred
            // on 996 and reaches 998, still inside 1000.
            EXPECT_EQ(n, (j == 0 ? 3 : 5) * (i == 0 ? 3 : 5));
            // Multiplies by the reciprocal instead of dividing, because the cast truncates and a
            // last-bit difference in the float could change the result by one.
            ASSERT_EQ(small[size_t(j) * dw + i], static_cast<int16_t>(float(sum) * (1.0f / float(n)))) << i << "," << j;
        }
}

// ---- Brushes

TEST(DeGhostBrush, SofteningBlendsTheBlurFromCentreToRim)
{
    Guard guard;
    // Keeps the stroke from wrapping, whatever setting an earlier test left.
    MP_UI_SetRAWPanorama(0);
    const int w = 120, h = 90;
    std::vector<int16_t> map(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 60; x < w; ++x)
            map[size_t(y) * w + x] = -20000;
    const std::vector<int16_t> original = map;

    // The centre takes the blurred value: a 71-tap box across the step at x = 60.
    std::vector<int16_t> softened = map;
    MP_BlurMaskInCircle(w, h, 60.0f, 45.0f, softened.data(), 20.0f);
    std::vector<int16_t> blurred = map;
    MP_Params p;
    // Clears the whole parameter block, so that just the entries set below differ from 0.
    std::memset(&p, 0, sizeof(p));
    // A radius of 35 gives the 71 taps. At column 60 they cover columns 25 to 95, 35 of them
    // unpainted and 36 painted, so the blur must change the centre.
    p.p[0][0] = 35;
    p.p[1][0] = 1;
    ASSERT_EQ(MP_BlurMap16(w, h, blurred.data(), blurred.data(), 0, 2, &p), MP_SUCCESS);
    EXPECT_EQ(softened[size_t(45) * w + 60], blurred[size_t(45) * w + 60]);
    EXPECT_NE(softened[size_t(45) * w + 60], original[size_t(45) * w + 60]);
    // At the rim (distance r) the weight is 0; outside nothing changes.
    EXPECT_EQ(softened[size_t(45) * w + 80], original[size_t(45) * w + 80]);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (std::hypot(x - 60, y - 45) > 20.0) {
                ASSERT_EQ(softened[size_t(y) * w + x], original[size_t(y) * w + x]);
            }

    // Radius below 1: nothing. Centre on the last row: rows above change, the last row does not.
    std::vector<int16_t> same = map;
    MP_BlurMaskInCircle(w, h, 60.0f, 45.0f, same.data(), 0.8f);
    EXPECT_EQ(same, original);
    std::vector<int16_t> bottom = map;
    MP_BlurMaskInCircle(w, h, 60.0f, float(h - 1), bottom.data(), 15.0f);
    EXPECT_NE(bottom[size_t(h - 3) * w + 60], original[size_t(h - 3) * w + 60]);
    for (int x = 0; x < w; ++x)
        ASSERT_EQ(bottom[size_t(h - 1) * w + x], original[size_t(h - 1) * w + x]);
}

TEST(DeGhostBrush, PanoramaStrokesContinueAtTheOtherEdge)
{
    Guard guard;
    const int w = 100, h = 60;
    std::vector<int16_t> map(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < 10; ++x)
            map[size_t(y) * w + x] = -30000;
    for (int panorama : {0, 1}) {
        MP_UI_SetRAWPanorama(panorama);
        // A fresh copy for each setting, so the second pass does not start from the first one's
        // result.
        std::vector<int16_t> softened = map;
        MP_DeGhostBrushSoften(w, h, 2.0f, 30.0f, softened.data(), 12.0f);
        // Column 97 is 5 columns left of the centre at 2 once the edges join, within both the
        // softening radius of 12 and the painting radius of 8. Without joined edges it is 95
        // columns away and stays 0.
        EXPECT_EQ(softened[size_t(30) * w + w - 3] != 0, panorama == 1) << panorama;
        std::vector<int16_t> painted(size_t(w) * h, 0);
        MP_DeGhostBrushPaint(w, h, 2.0f, 30.0f, painted.data(), 8.0f, -1.0f);
        EXPECT_EQ(painted[size_t(30) * w + w - 3] != 0, panorama == 1) << panorama;
    }
}

}  // namespace
