// Composite slots of the selective painter: inside a painted mask a second picture is laid over the
// photograph, zoomed, scrolled and stretched to an aspect, once or tiled, colour-corrected through
// tables (contrast and saturation in 10-bit fixed point, then temperature, balance and a light and
// shadow curve, then a brightness curve), optionally bending the photograph beneath it by its own
// brightness, and mixed in by mask x intensity, plainly or through a layer blend mode.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/blend.h"
#include "engine/core/buffers.h"
#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/samplers.h"
#include "engine/core/services/mirror.h"
#include "engine/core/settings/calc.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/frame/rgblanes.h"
#include "engine/ops/masks/painter.h"

MP_SPCompositeTables MP_spCompositeTables;

namespace sp_composite {

constexpr float kInv65535 = 1.0f / 65535.0f;

struct TableState {
    float gamma;
    float exponent[3];
    bool identity;
    float lightKnots[6];
};

void brightnessBand(TaskFuncParams t)
{
    const auto* s = static_cast<const TableState*>(t.shared);
    for (int i = t.first_row; i < t.end_row; ++i)
        MP_spCompositeTables.ct[i] =
            static_cast<uint16_t>(std::pow(static_cast<float>(i) * kInv65535, s->gamma) * 65535.0f);
}

void fillPowerTables(const TableState& s, float (*tables)[65536], int first, int end)
{
    for (int c = 0; c < 3; ++c)
        for (int i = first; i < end; ++i)
            tables[c][i] = s.identity ? static_cast<float>(i)
                                      : std::clamp(std::pow(static_cast<float>(i) * kInv65535, s.exponent[c]), 0.0f,
                                                   1.0f) * 65535.0f;
}

void temperatureBand(TaskFuncParams t)
{
    fillPowerTables(*static_cast<const TableState*>(t.shared), MP_spCompositeTables.temperature, t.first_row,
                    t.end_row);
}

void balanceBand(TaskFuncParams t)
{
    const auto* s = static_cast<const TableState*>(t.shared);
    fillPowerTables(*s, MP_spCompositeTables.balance, t.first_row, t.end_row);
    const float* y = s->lightKnots;
    MP_cubicSplineFromCoefficients(t.first_row, t.end_row, MP_spCompositeTables.lightShadow, 0.0f, 0.2f, 0.4f, 0.6f,
                                   0.8f, 1.0f, y[0], y[1], y[2], y[3], y[4], y[5]);
}

// A composite colour after contrast and saturation (10-bit fixed point), before the tables: per channel
// the index 0..65535 into the temperature table.
inline void tone(int red, int green, int blue, int contrast, int saturation, int* f)
{
    const int v[3] = {red, green, blue};
    int e[3];
    for (int c = 0; c < 3; ++c) {
        // Contrast acts fully in the mid-tones and fades out towards black and white.
        const int cv = ((contrast * (v[c] - 32768)) >> 10) + 32768;
        const int m = (32768 - std::abs(32768 - v[c])) >> 5;
        const int k = 1023 - (((1023 - m) * (1023 - m)) >> 10);
        e[c] = (v[c] * (1024 - k) + cv * k) >> 10;
    }
    const int mean = (e[0] + e[1] + e[2]) / 3;
    for (int c = 0; c < 3; ++c)
        f[c] = std::clamp(e[c] + ((saturation * (e[c] - mean)) >> 10), 0, 65535);
}

// What the temperature, balance, light-and-shadow tables make of a toned value.
inline int tabled(int c, int f)
{
    const MP_SPCompositeTables& tb = MP_spCompositeTables;
    const int toned = static_cast<int>(tb.balance[c][static_cast<int>(tb.temperature[c][f])]);
    return static_cast<int>(tb.lightShadow[toned] * 65535.0f);
}

// The slot's four tables and its brightness curve in one per channel: entry f is CT of what the tables
// make of f (a curve value outside 0..65535 held to it), so a pixel takes one lookup per channel in place
// of four scattered over 1.8 MB. Two spare entries per channel let the vector path read each entry as
// the low half of a 32-bit word.
uint16_t composedTables[3][65536 + 2];

void composeBand(TaskFuncParams t)
{
    for (int c = 0; c < 3; ++c)
        for (int f = t.first_row; f < t.end_row; ++f)
            composedTables[c][f] = MP_spCompositeTables.ct[std::clamp(tabled(c, f), 0, 65535)];
}

// What the shared tables were last built from. A stroke redraws a slot over a small area many times with
// the same controls; rebuilding 65536-entry tables each time would cost more than the area itself. Only
// this file writes the tables, so a matching key means they still hold what a rebuild would give.
struct BuiltFrom {
    bool valid = false;
    float key[6] = {};
    uint64_t curve = 0;  // generation of CT the composed tables were made with
};
bool ctValid = false;
float ctGamma = 0.0f;
uint64_t ctGeneration = 0;
BuiltFrom colourTables;  // temperature, balance and light-and-shadow tables
BuiltFrom composed;      // composedTables

bool sameKey(const float* a, const float* b)
{
    return std::memcmp(a, b, 6 * sizeof(float)) == 0;
}

bool nearOne(const float* e) { return std::fabs(e[0] - 1.0f) < 0.001f && std::fabs(e[1] - 1.0f) < 0.001f && std::fabs(e[2] - 1.0f) < 0.001f; }

struct PassState {
    const MP_SPPaintData* d;
    int slot;
    int left, right;
    const int* columnMap;
    const int* rowMap;
    const uint16_t* copy;  // displacement copy of the result image, or null
    float fx, fy, sh, sv;
    int contrast, saturation, o14;
    bool tiling;
    int blendMode;
    bool vector;  // AVX2 lanes for the plain mix of an untiled, undisplaced composite
};

#if MP_HAVE_VECTOR_KERNELS
// Eight pixels at a time of the plain mix in one row that lies over the composite (cy inside it): the
// same integer steps as the plain loop, and the same float steps in its order for the composite's
// coordinates; pixels whose mask is 0 or that fall outside the composite keep their colour. Returns the
// first column left for the plain loop.
MP_TARGET_AVX2 int compositeLanes(const PassState& s, float cy, const uint16_t* maskRow, uint16_t* row)
{
    const MP_SPPaintData* d = s.d;
    const int W = d->width, MW = d->maskWidth, MH = d->maskHeight;
    const uint16_t* image = d->compositeImage[s.slot];
    // The row's taps, as MP_tapsClamp makes them for a coordinate inside the composite.
    const MP_BilinearTaps rowTaps = MP_tapsClamp(0.0f, cy, MW, MH);
    const int y0 = rowTaps.o00 / (3 * MW), y1 = rowTaps.o01 / (3 * MW);
    const __m256i wy = _mm256_set1_epi32(rowTaps.wy), wy1 = _mm256_set1_epi32(16384 - rowTaps.wy);
    const __m256i top = _mm256_set1_epi32(y0 * MW * 3), bottom = _mm256_set1_epi32(y1 * MW * 3);
    const __m256 imageW = _mm256_set1_ps(static_cast<float>(W)), half = _mm256_set1_ps(0.5f);
    const __m256 fx = _mm256_set1_ps(s.fx), sh = _mm256_set1_ps(s.sh), mw = _mm256_set1_ps(static_cast<float>(MW));
    const __m256 lastColumn = _mm256_set1_ps(static_cast<float>(MW - 1));
    const __m256i lastIndex = _mm256_set1_epi32(MW - 1), three = _mm256_set1_epi32(3), one = _mm256_set1_epi32(1);
    const __m256i low16 = _mm256_set1_epi32(0xFFFF), zero = _mm256_setzero_si256();
    const __m256i contrast = _mm256_set1_epi32(s.contrast), saturation = _mm256_set1_epi32(s.saturation);
    const __m256i mid = _mm256_set1_epi32(32768), c1023 = _mm256_set1_epi32(1023), c1024 = _mm256_set1_epi32(1024);
    const __m256i c16383 = _mm256_set1_epi32(16383), c16384 = _mm256_set1_epi32(16384);
    const __m256i o14 = _mm256_set1_epi32(s.o14);
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const int* img = reinterpret_cast<const int*>(image);
    int x = s.left;
    for (; x + 8 <= s.right; x += 8) {
        alignas(32) int k[8];
        bool any = false;
        for (int i = 0; i < 8; ++i) {
            k[i] = maskRow[s.columnMap[x + i]];
            any = any || k[i] != 0;
        }
        if (!any)
            continue;
        const __m256i kv = _mm256_load_si256(reinterpret_cast<const __m256i*>(k));
        const __m256 xf = _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x), lanes));
        const __m256 cx = _mm256_mul_ps(
            _mm256_sub_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(_mm256_div_ps(xf, imageW), half), fx), half), sh), mw);
        const __m256 insideF = _mm256_and_ps(_mm256_cmp_ps(cx, _mm256_setzero_ps(), _CMP_GE_OQ),
                                             _mm256_cmp_ps(cx, lastColumn, _CMP_LE_OQ));
        const __m256i on = _mm256_andnot_si256(_mm256_cmpeq_epi32(kv, zero), _mm256_castps_si256(insideF));
        if (_mm256_testz_si256(on, on))
            continue;
        // Columns and weights; lanes that are not drawn read column 0.
        const __m256 cxOn = _mm256_and_ps(cx, _mm256_castsi256_ps(on));
        const __m256i x0 = _mm256_cvttps_epi32(cxOn);
        const __m256i x1 = _mm256_min_epi32(_mm256_add_epi32(x0, one), lastIndex);
        const __m256i wx = _mm256_cvttps_epi32(
            _mm256_mul_ps(_mm256_sub_ps(cxOn, _mm256_cvtepi32_ps(x0)), _mm256_set1_ps(16384.0f)));
        const __m256i wx1 = _mm256_sub_epi32(c16384, wx);
        const __m256i c0 = _mm256_mullo_epi32(x0, three), c1 = _mm256_mullo_epi32(x1, three);
        const __m256i taps[4] = {_mm256_add_epi32(top, c0), _mm256_add_epi32(top, c1), _mm256_add_epi32(bottom, c0),
                                 _mm256_add_epi32(bottom, c1)};
        // Per tap: red and green from one 32-bit word, blue as the high half of the word one sample on.
        __m256i p[4][3];
        for (int t = 0; t < 4; ++t) {
            const __m256i rg = _mm256_i32gather_epi32(img, taps[t], 2);
            const __m256i gb = _mm256_i32gather_epi32(img, _mm256_add_epi32(taps[t], one), 2);
            p[t][0] = _mm256_and_si256(rg, low16);
            p[t][1] = _mm256_srli_epi32(rg, 16);
            p[t][2] = _mm256_srli_epi32(gb, 16);
        }
        __m256i v[3];
        for (int c = 0; c < 3; ++c) {
            const __m256i left = _mm256_srai_epi32(
                _mm256_add_epi32(_mm256_mullo_epi32(wy, p[2][c]), _mm256_mullo_epi32(wy1, p[0][c])), 14);
            const __m256i right = _mm256_srai_epi32(
                _mm256_add_epi32(_mm256_mullo_epi32(wy, p[3][c]), _mm256_mullo_epi32(wy1, p[1][c])), 14);
            v[c] = _mm256_srai_epi32(
                _mm256_add_epi32(_mm256_mullo_epi32(wx, right), _mm256_mullo_epi32(wx1, left)), 14);
        }
        // Contrast fading out towards black and white, then saturation around the mean.
        __m256i e[3];
        for (int c = 0; c < 3; ++c) {
            const __m256i cv = _mm256_add_epi32(
                _mm256_srai_epi32(_mm256_mullo_epi32(contrast, _mm256_sub_epi32(v[c], mid)), 10), mid);
            const __m256i m =
                _mm256_srai_epi32(_mm256_sub_epi32(mid, _mm256_abs_epi32(_mm256_sub_epi32(mid, v[c]))), 5);
            const __m256i n = _mm256_sub_epi32(c1023, m);
            const __m256i kk = _mm256_sub_epi32(c1023, _mm256_srai_epi32(_mm256_mullo_epi32(n, n), 10));
            e[c] = _mm256_srai_epi32(
                _mm256_add_epi32(_mm256_mullo_epi32(v[c], _mm256_sub_epi32(c1024, kk)), _mm256_mullo_epi32(cv, kk)), 10);
        }
        // The sum's magnitude stays below 2^19, where a float quotient truncates to the integer quotient.
        const __m256i mean = _mm256_cvttps_epi32(_mm256_div_ps(
            _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_add_epi32(e[0], e[1]), e[2])), _mm256_set1_ps(3.0f)));
        const __m256i w = _mm256_srli_epi32(_mm256_mullo_epi32(kv, o14), 16);
        const __m256i w1 = _mm256_sub_epi32(c16383, w);
        uint16_t* px = row + size_t(x) * 3;
        const MP_RgbPixels8 base = MP_RgbLoad8(px);
        __m128i out[3];
        const __m128i on16 = _mm_packs_epi32(_mm256_castsi256_si128(on), _mm256_extracti128_si256(on, 1));
        for (int c = 0; c < 3; ++c) {
            __m256i f = _mm256_add_epi32(
                e[c], _mm256_srai_epi32(_mm256_mullo_epi32(saturation, _mm256_sub_epi32(e[c], mean)), 10));
            f = _mm256_min_epi32(_mm256_max_epi32(f, zero), low16);
            f = _mm256_and_si256(f, on);
            const __m256i tabled = _mm256_and_si256(
                _mm256_i32gather_epi32(reinterpret_cast<const int*>(composedTables[c]), f, 2), low16);
            const __m128i b16 = MP_RgbChannel16(base, c);
            const __m256i b = _mm256_cvtepu16_epi32(b16);
            const __m256i mixed = _mm256_srai_epi32(
                _mm256_add_epi32(_mm256_mullo_epi32(b, w1), _mm256_mullo_epi32(tabled, w)), 14);
            const __m128i m16 = _mm_packus_epi32(_mm256_castsi256_si128(mixed), _mm256_extracti128_si256(mixed, 1));
            out[c] = _mm_blendv_epi8(b16, m16, on16);
        }
        MP_RgbStore8(px, out[0], out[1], out[2]);
    }
    return x;
}
#endif

template <bool Layer>
void compositeBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const PassState*>(t.shared);
    const MP_SPPaintData* d = s.d;
    const int W = d->width, H = d->height, MW = d->maskWidth, MH = d->maskHeight;
    const uint16_t* mask = d->compositeMask[s.slot];
    const uint16_t* image = d->compositeImage[s.slot];
    const float dh = d->compositeDistortH[s.slot], dv = d->compositeDistortV[s.slot];
    for (int y = t.first_row; y < t.end_row; ++y) {
        const float cy = ((static_cast<float>(y) / static_cast<float>(H) - 0.5f) * s.fy + 0.5f - s.sv) *
                         static_cast<float>(MH);
        const bool rowInside = !(cy < 0.0f || cy > static_cast<float>(MH - 1));
        const uint16_t* maskRow = mask + size_t(s.rowMap[y]) * MW;
        uint16_t* row = d->result + size_t(y) * W * 3;
        int x = s.left;
#if MP_HAVE_VECTOR_KERNELS
        if constexpr (!Layer)
            if (s.vector && rowInside && !s.copy && !s.tiling)
                x = compositeLanes(s, cy, maskRow, row);
#endif
        for (; x < s.right; ++x) {
            const int k = maskRow[s.columnMap[x]];
            if (k == 0)
                continue;
            const int w = (k * s.o14) >> 16;
            const float cx = ((static_cast<float>(x) / static_cast<float>(W) - 0.5f) * s.fx + 0.5f - s.sh) *
                             static_cast<float>(MW);
            const bool inside = rowInside && cx >= 0.0f && cx <= static_cast<float>(MW - 1);
            if (!s.tiling && !inside)
                continue;
            uint16_t* p = row + x * 3;
            int base[3] = {p[0], p[1], p[2]};
            if (s.copy) {
                // The photograph beneath is bent by the composite's brightness.
                int r, g, b;
                MP_tex2D16intBlur3x3Seemless(cx, cy, MW, MH, image, &r, &g, &b);
                const float D = (static_cast<float>((r + g + b) / 3) / 65535.0f - 0.5f) * (static_cast<float>(W) * 0.15f) *
                                static_cast<float>(w) * 6.103888e-05f;
                MP_tex2D16intBilinearInt(std::max(0.0f, static_cast<float>(x) - D * dh),
                                         std::max(0.0f, static_cast<float>(y) - D * dv), W, H, s.copy, &base[0],
                                         &base[1], &base[2]);
            }
            int cr, cg, cb;
            if (s.tiling)
                MP_tex2D16intBilinearSeemlessInt(cx, cy, MW, MH, image, &cr, &cg, &cb);
            else
                MP_tex2D16intBilinearInt(cx, cy, MW, MH, image, &cr, &cg, &cb);
            int f[3];
            tone(cr, cg, cb, s.contrast, s.saturation, f);
            if constexpr (Layer) {
                float b0[3], x0[3];
                for (int c = 0; c < 3; ++c) {
                    b0[c] = static_cast<float>(base[c]) / 65535.0f;
                    x0[c] = static_cast<float>(composedTables[c][f[c]]) / 65535.0f;
                }
                MP_calcLayerMethod(b0, x0, s.blendMode);
                for (int c = 0; c < 3; ++c) {
                    const float X = std::clamp(x0[c], 0.0f, 1.0f);
                    const int out = (static_cast<int>(X * 65535.0f) * w + base[c] * (16383 - w)) >> 14;
                    p[c] = static_cast<uint16_t>(out & 0xFFFF);
                }
            } else {
                for (int c = 0; c < 3; ++c) {
                    const int out = (base[c] * (16383 - w) + composedTables[c][f[c]] * w) >> 14;
                    p[c] = static_cast<uint16_t>(out & 0xFFFF);
                }
            }
        }
    }
}

// Whether mask columns c0..c1 of a mask row hold a painted (non-zero) value.
bool rowPainted(const uint16_t* maskRow, int c0, int c1)
{
    unsigned any = 0;
    for (int x = c0; x <= c1; ++x)
        any |= maskRow[x];
    return any != 0;
}

// Narrows the image rows top..bottom-1 to those from the first to the last whose mask row holds a painted
// value in the mask columns of image columns left..right-1: a pixel whose mask value is 0 keeps its
// colour, so rows outside that span are left as they are without being visited. The row map rises with
// the row, so the image rows that read one mask row are adjacent and are passed over together.
void paintedRows(const uint16_t* mask, int MW, const int* columnMap, const int* rowMap, int left, int right,
                 int& top, int& bottom)
{
    if (left >= right)
        return;
    const int c0 = columnMap[left], c1 = columnMap[right - 1];
    while (top < bottom && !rowPainted(mask + size_t(rowMap[top]) * MW, c0, c1)) {
        const int m = rowMap[top];
        while (top < bottom && rowMap[top] == m)
            ++top;
    }
    while (bottom > top && !rowPainted(mask + size_t(rowMap[bottom - 1]) * MW, c0, c1)) {
        const int m = rowMap[bottom - 1];
        while (bottom > top && rowMap[bottom - 1] == m)
            --bottom;
    }
}

}  // namespace sp_composite

int MP_SPCompositeContrastFactor(float contrast)
{
    using namespace sp_composite;
    int t = static_cast<int>(contrast * 2.0f * 1024.0f);
    if (t < 1024)
        t = t * 80 / 100 + 204;
    return t;
}

void MP_CalcSPCompositeColor(int red, int green, int blue, int contrast, int saturation, int* outRed, int* outGreen,
                             int* outBlue)
{
    using namespace sp_composite;
    int f[3];
    tone(red, green, blue, contrast, saturation, f);
    *outRed = tabled(0, f[0]);
    *outGreen = tabled(1, f[1]);
    *outBlue = tabled(2, f[2]);
}

void MP_CalcSPCompositeTable(const MP_SPPaintData* data, int slot)
{
    using namespace sp_composite;
    if (!data || slot < 0 || slot >= MP_SP_COMPOSITESLOTS)
        return;
    const float b = 2.0f - data->compositeLuminance[slot];
    TableState s{};
    s.gamma = b > 1.0f ? b * b * b * b : (b - 1.0f) * 0.98f + 1.0f;
    if (ctValid && std::memcmp(&ctGamma, &s.gamma, sizeof(float)) == 0)
        return;
    MP_SPRunBands(brightnessBand, MP_MT_Task(&s), 0, 65536, MP_UI_GetThreadCount());
    ctValid = true;
    ctGamma = s.gamma;
    ++ctGeneration;
}

void MP_SPForgetCompositeTables()
{
    using namespace sp_composite;
    ctValid = false;
    colourTables.valid = false;
    composed.valid = false;
}

int MP_CalcSPCompositeMask(const MP_SPPaintData* d, int slot, int left, int top, int right, int bottom,
                           const int* columnMap, const int* rowMap)
{
    using namespace sp_composite;
    if (!d || slot < 0 || slot >= MP_SP_COMPOSITESLOTS || !d->compositeMask[slot] || !d->compositeImage[slot] ||
        !d->result || d->maskWidth < 1 || d->maskHeight < 1)
        return MP_SUCCESS;
    const int N = MP_UI_GetThreadCount();
    const int tableBands = std::min(N, 16);
    const float T = std::clamp(d->compositeTemperature[slot], 0.0f, 1.0f);
    const float balance[3] = {std::clamp(d->compositeBalanceRed[slot], 0.0f, 1.0f),
                              std::clamp(d->compositeBalanceGreen[slot], 0.0f, 1.0f),
                              std::clamp(d->compositeBalanceBlue[slot], 0.0f, 1.0f)};
    const float light = std::clamp(d->compositeBalanceLight[slot], 0.0f, 1.0f);
    const float shadow = std::clamp(d->compositeBalanceShadow[slot], 0.0f, 1.0f);

    // Temperature: warmer below 0.35 (red up, blue down), cooler above; each channel then corrected by
    // the difference of the other two deviations.
    float p[3];
    if (T < 0.35f) {
        const float dt = 0.35f - T;
        p[0] = 1.0f + dt * 0.4f / 0.35f, p[1] = 1.0f + dt * 0.05f / 0.35f, p[2] = 1.0f - dt * 0.3f / 0.35f;
    } else {
        const float dt = T - 0.35f;
        p[0] = 1.0f - dt * 0.7f / 0.65f, p[1] = 1.0f - dt * 0.12f / 0.65f, p[2] = 1.0f + dt * 0.6f / 0.65f;
    }
    const float key[6] = {T, balance[0], balance[1], balance[2], light, shadow};
    TableState s{};
    s.exponent[0] = std::clamp(p[0] - (std::fabs(1.0f - p[1]) - std::fabs(1.0f - p[2])) * 0.5f, 0.0f, 4.0f);
    s.exponent[1] = std::clamp(p[1] - (std::fabs(1.0f - p[0]) - std::fabs(1.0f - p[2])) * 0.5f, 0.0f, 4.0f);
    s.exponent[2] = std::clamp(p[2] - (std::fabs(1.0f - p[0]) - std::fabs(1.0f - p[1])) * 0.5f, 0.0f, 4.0f);
    s.identity = nearOne(s.exponent);
    const bool tablesKept = colourTables.valid && sameKey(colourTables.key, key);
    if (!tablesKept)
        MP_SPRunBands(temperatureBand, MP_MT_Task(&s), 0, 65536, tableBands);

    for (int c = 0; c < 3; ++c)
        s.exponent[c] = (1.0f - balance[c]) * 1.99f + 0.005f;
    s.identity = nearOne(s.exponent);
    const float Li = light * 2.0f - 1.0f, Sh = shadow * 2.0f - 1.0f;
    const float knots[6] = {0.0f, 0.2f + 0.17f * Sh, 0.4f + 0.08f * Sh + 0.03f * Li, 0.6f + 0.03f * Sh + 0.08f * Li,
                            0.8f + 0.17f * Li, 1.0f};
    std::copy(knots, knots + 6, s.lightKnots);
    if (!tablesKept) {
        MP_SPRunBands(balanceBand, MP_MT_Task(&s), 0, 65536, tableBands);
        colourTables.valid = true;
        std::copy(key, key + 6, colourTables.key);
    }
    // Without a CT of known making (a slot drawn without its table step) the composition is always redone.
    if (!(ctValid && composed.valid && composed.curve == ctGeneration && sameKey(composed.key, key))) {
        MP_SPRunBands(composeBand, MP_MT_Task(&s), 0, 65536, tableBands);
        composed.valid = ctValid;
        composed.curve = ctGeneration;
        std::copy(key, key + 6, composed.key);
    }

    const int W = d->width, H = d->height, MW = d->maskWidth, MH = d->maskHeight;
    paintedRows(d->compositeMask[slot], MW, columnMap, rowMap, left, right, top, bottom);
    if (top >= bottom)
        return MP_SUCCESS;
    PassState ps{};
    ps.d = d, ps.slot = slot, ps.left = left, ps.right = right, ps.columnMap = columnMap, ps.rowMap = rowMap;
    if (std::fabs(d->compositeDistortH[slot]) > 0.001f || std::fabs(d->compositeDistortV[slot]) > 0.001f) {
        auto* copy = static_cast<uint16_t*>(MP_GetBuffer(uint64_t(W) * uint64_t(H) * 6));
        // Without its copy the slot is not drawn: blending an undisplaced picture would look different
        // from what the user set.
        if (!copy)
            return MP_OUTOFMEMORY;
        MP_MT_CopyImage(d->result, copy, W, H);
        ps.copy = copy;
    }
    const float zoom = d->compositeZoom[slot];
    const float Z = zoom * zoom * zoom * zoom * zoom;
    float u;
    if (d->compositeAutoAspect[slot] == 1) {
        const float maskAspect = static_cast<float>(std::max(MW, 1)) / static_cast<float>(std::max(MH, 1));
        const float pictureAspect = static_cast<float>(std::max(d->compositeOriginalWidth[slot], 1)) /
                                    static_cast<float>(std::max(d->compositeOriginalHeight[slot], 1));
        u = std::sqrt(maskAspect / pictureAspect);
    } else {
        u = d->compositeAspect[slot];
        u = u > 1.0f ? u * u : (u < 1.0f ? std::sqrt(std::max(u, 0.0f)) : u);
    }
    ps.fx = u / Z;
    ps.fy = 1.0f / (Z * u);
    ps.sh = d->compositeScrollH[slot] * ps.fx * 0.5f;
    ps.sv = d->compositeScrollV[slot] * ps.fy * 0.5f;
    // Controls outside 0..1 are held to it, which keeps the 10-bit products within 32 bits.
    ps.contrast = MP_SPCompositeContrastFactor(std::clamp(d->compositeContrast[slot], 0.0f, 1.0f));
    ps.saturation = static_cast<int>((std::clamp(d->compositeSaturation[slot], 0.0f, 1.0f) - 0.5f) * 2.0f * 1024.0f);
    if (ps.saturation > 0)
        ps.saturation *= 2;
    ps.o14 = static_cast<int>(std::clamp(d->compositeIntensity[slot], 0.0f, 1.0f) * 16384.0f);
    ps.tiling = d->compositeTiling[slot] != 0;
    ps.blendMode = d->compositeBlendMode[slot];
#if MP_HAVE_VECTOR_KERNELS
    ps.vector = MP_VectorLevelNow() >= MP_VECTOR_AVX2;
#endif
    MP_SPRunBands(ps.blendMode > 0 ? compositeBand<true> : compositeBand<false>, MP_MT_Task(&ps), top, bottom, 3 * N);
    return MP_SUCCESS;
}
