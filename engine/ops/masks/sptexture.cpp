// Texture slots of the selective painter. Power functions are replaced by 65536-entry tables built once
// per slot; the UV map and its slopes once per slot and call; the pass visits only the changed rectangle
// and only pixels whose mask value is not 0.

#include "engine/ops/masks/sptexture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/blend.h"
#include "engine/core/buffers.h"
#include "engine/core/samplers.h"
#include "engine/core/settings/calc.h"
#include "engine/core/texslots.h"

// Lays one texture slot over the photograph in stages that pass data on through shared buffers.
// MP_CalcSPPhongTable fills the global tables, MP_CalcGradientFromLuminanceMap writes slopes
// behind the luminance plane in the scratch block, and MP_CreateSPUVMap turns the texture into
// grey values and slopes. MP_CalcSPTextureMask reads all three results, so it must come last. The
// tables hold a single slot, so they have to be rebuilt before another slot is painted. Each stage
// packs its inputs into a state struct on the stack and hands it with a band function to
// MP_SPRunBands.
void* MP_autoadapt_buffer[3] = {nullptr, nullptr, nullptr};
uint64_t MP_autoadapt_size = 0;

MP_SPTextureTables MP_spTextureTables;

void MP_FreeScratchSet()
{
    // Free accepts null, and clearing the pointer keeps a second call from freeing the same block
    // twice.
    for (void*& block : MP_autoadapt_buffer) {
        std::free(block);
        block = nullptr;
    }
    MP_autoadapt_size = 0;
}

namespace sp_texture {

struct TableState {
    float phongExponent;
    float tone[3];
};

// The "rows" here are table indices 0..65535, and each band writes only its own entries.
void tableBand(TaskFuncParams t)
{
    const auto* s = static_cast<const TableState*>(t.shared);
    MP_SPTextureTables& tb = MP_spTextureTables;
    for (int i = t.first_row; i < t.end_row; ++i) {
        const float b = static_cast<float>(i) * (1.0f / 65535.0f);
        // The Phong exponent is at least 1, so entry 0 is 0.5 and entry 65535 is 1.5. A tone
        // exponent of 0 makes its whole curve 1, entry 0 included, because pow(0, 0) is 1.
        tb.phong[i] = std::pow(b, s->phongExponent) + 0.5f;
        for (int c = 0; c < 3; ++c)
            tb.tone[c][i] = std::pow(b, s->tone[c]);
    }
}

struct GradientState {
    int width, height;
    int left, right;
    uint16_t* scratch;
    float gain;
};

void gradientBand(TaskFuncParams t)
{
    const auto* s = static_cast<const GradientState*>(t.shared);
    const int W = s->width, H = s->height;
    const uint16_t* L = s->scratch;
    uint16_t* grad = s->scratch + size_t(W) * H;
    for (int y = t.first_row; y < t.end_row; ++y) {
        // The first row takes the last row as its upper neighbour and the last row the first as
        // its lower one, so the luminance of the opposite edge must be filled in too.
        const uint16_t* up = L + size_t(y == 0 ? H - 1 : y - 1) * W;
        const uint16_t* mid = L + size_t(y) * W;
        const uint16_t* down = L + size_t(y == H - 1 ? 0 : y + 1) * W;
        for (int x = s->left; x < s->right; ++x) {
            const int xl = x == 0 ? W - 1 : x - 1, xr = x == W - 1 ? 0 : x + 1;
            const int dx = (up[xr] - up[xl]) + (mid[xr] - mid[xl]) + (down[xr] - down[xl]);
            const int dy = (down[xl] - up[xl]) + (down[x] - up[x]) + (down[xr] - up[xr]);
            uint16_t* g = grad + 2 * (size_t(y) * W + x);
            // The shift rounds down, so at gain 1 a sum of -1 is stored as 32767. The largest sum,
            // 3 x 65535 = 196605, becomes 12287 and is stored as 45055. The value fits 16 bits
            // while sum times gain stays within -524288..524287.
            g[0] = static_cast<uint16_t>((static_cast<int>(static_cast<float>(dx) * s->gain) >> 4) + 32768);
            g[1] = static_cast<uint16_t>((static_cast<int>(static_cast<float>(dy) * s->gain) >> 4) + 32768);
        }
    }
}

struct UVState {
    int width, height, bytesPerTexel;
    const unsigned char* texture;
    unsigned char* uv;
    unsigned char* texels8;  // 8-bit form of a 16-bit texture
    int half;                // window half-size n
};

// Fills only the middle byte of each map entry; the outer two are left to slopeBand. For 16-bit
// textures it also writes the 8-bit copy.
void greyBand(TaskFuncParams t)
{
    const auto* s = static_cast<const UVState*>(t.shared);
    for (int y = t.first_row; y < t.end_row; ++y)
        for (int x = 0; x < s->width; ++x) {
            const size_t at = (size_t(y) * s->width + x) * 3;
            int c[3];
            if (s->bytesPerTexel == 6) {
                // The high byte of each 16-bit sample, so both forms of a texture give one picture.
                const auto* p = reinterpret_cast<const uint16_t*>(s->texture) + at;
                for (int k = 0; k < 3; ++k) {
                    c[k] = p[k] >> 8;
                    s->texels8[at + k] = static_cast<unsigned char>(c[k]);
                }
            } else {
                for (int k = 0; k < 3; ++k)
                    c[k] = s->texture[at + k];
            }
            s->uv[at + 1] = static_cast<unsigned char>((c[0] + c[1] + c[2]) / 3);
        }
}

// The remainder of a negative number is negative in C++, hence the second step: wrap(-1, 100)
// gives 99. It also holds for textures smaller than the window: wrap(-5, 3) gives 1.
inline int wrap(int i, int size) { return ((i % size) + size) % size; }

// Reads only grey bytes and writes only slope bytes, so bands can work in the same map side by
// side, provided greyBand has finished the whole texture.
void slopeBand(TaskFuncParams t)
{
    const auto* s = static_cast<const UVState*>(t.shared);
    const int TW = s->width, TH = s->height, n = s->half, shift = n + 1;
    const unsigned char* uv = s->uv;
    auto G = [&](int x, int y) { return static_cast<int>(uv[(size_t(wrap(y, TH)) * TW + wrap(x, TW)) * 3 + 1]); };
    for (int y = t.first_row; y < t.end_row; ++y)
        for (int x = 0; x < TW; ++x) {
            // The shift n + 1 makes both window sizes agree. On a ramp of one grey level per
            // texel, n = 3 sums 7 x 12 = 84 and 84 >> 4 is 5; n = 4 sums 9 x 20 = 180 and 180 >> 5
            // is also 5. Both store 133. Steep edges exceed the byte and are held to 1..255, with
            // 128 meaning flat.
            int h = 0, v = 0;
            for (int j = -n; j <= n; ++j)
                for (int i = 1; i <= n; ++i)
                    h += G(x + i, y + j) - G(x - i, y + j);
            for (int j = 1; j <= n; ++j)
                for (int i = -n; i <= n; ++i)
                    v += G(x + i, y + j) - G(x + i, y - j);
            unsigned char* out = s->uv + (size_t(y) * TW + x) * 3;
            out[0] = static_cast<unsigned char>(std::clamp(h >> shift, -127, 127) + 128);
            out[2] = static_cast<unsigned char>(std::clamp(v >> shift, -127, 127) + 128);
        }
}

// Per quality, the number of sample rows on either side of the centre, then the half-width of each
// row, indexed by j + 2. Quality 3 has half-widths 0, 1, 2, 1, 0, which gives 1 + 3 + 5 + 3 + 1 =
// 13 samples. The -1 entries lie outside the rows visited or hold no sample.
constexpr int kPatternK[5] = {0, 1, 1, 2, 2};
constexpr int kPatternWidth[5][5] = {
    {-1, -1, 0, -1, -1}, {-1, 0, 1, 0, -1}, {-1, 1, 1, 1, -1}, {0, 1, 2, 1, 0}, {1, 2, 2, 2, 1}};

// Settings worked out once per pass and only read by the bands; dx and dy have room for the
// largest pattern, 21 samples.
struct PassState {
    const MP_SPPaintData* d;
    int slot;
    int left, right;
    int width, height;
    const int* columnMap;
    const int* rowMap;
    const uint16_t* scratch;
    const unsigned char* uv;
    const unsigned char* texels;
    int TW, TH;
    int samples;
    float dx[21], dy[21];
    float Q, stepU, stepV, du, dv, ou, ov, contrast, lumGain, highlight, phongWeight, structureWeight;
    int o14;
    float colourSource;
    int blendMode;
};

// The blend choice is a template parameter, so it is settled before the pixel loop.
template <bool Layer>
void textureBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const PassState*>(t.shared);
    const MP_SPPaintData* d = s.d;
    const int W = s.width, H = s.height, MW = d->maskWidth;
    const uint16_t* mask = d->textureMask[s.slot];
    const uint16_t* lum = s.scratch;
    const uint16_t* grad = s.scratch + size_t(W) * H;
    const MP_SPTextureTables& tb = MP_spTextureTables;
    const float halfW = static_cast<float>(W) * 0.5f, halfH = static_cast<float>(H) * 0.5f;
    for (int y = t.first_row; y < t.end_row; ++y) {
        // The mask may differ in size from the image, so the two maps translate image rows and
        // columns into mask positions.
        const uint16_t* maskRow = mask + size_t(s.rowMap[y]) * MW;
        uint16_t* row = d->result + size_t(y) * W * 3;
        for (int x = s.left; x < s.right; ++x) {
            const int k = maskRow[s.columnMap[x]];
            if (k == 0)
                continue;
            // Intensity is a 14-bit fraction: 16384 leaves k unchanged, 8192 turns 65535 into
            // 32767. The largest product, 65535 x 16384, still fits a signed 32-bit int.
            const float m = static_cast<float>((k * s.o14) >> 14) / 65535.0f;
            uint16_t* p = row + x * 3;
            const float o[3] = {p[0] / 65535.0f, p[1] / 65535.0f, p[2] / 65535.0f};
            const size_t at = size_t(y) * W + x;
            const float Lr = lum[at];
            const int gx16 = grad[2 * at], gy16 = grad[2 * at + 1];
            const float shiftU = Lr * s.du + s.ou, shiftV = Lr * s.dv + s.ov;
            int S[5] = {0, 0, 0, 0, 0};
            for (int i = 0; i < s.samples; ++i) {
                // Positions count from the image centre, so a change of scale leaves the texture's
                // centre in place. The brightness shift is the same for all samples of a pixel.
                const float u = (static_cast<float>(x) + s.dx[i] - halfW) * s.stepU - shiftU;
                const float v = (static_cast<float>(y) + s.dy[i] - halfH) * s.stepV - shiftV;
                MP_tex2D8intSeemlessAccumulate(u, v, s.TW, s.TH, s.texels, s.uv, &S[0], &S[1], &S[2], &S[3], &S[4]);
            }
            float T[3];
            for (int c = 0; c < 3; ++c) {
                float tv = static_cast<float>(S[c]) * s.Q;
                // Contrast pivots on 0.5: with a factor of 2, a value of 0.75 becomes 1.25 and is
                // held to 1. The clamp also keeps the table index within range.
                tv = std::clamp(tv + (tv - 0.5f) * s.contrast, 0.0f, 1.0f);
                T[c] = tb.tone[c][static_cast<int>(tv * 65535.0f) & 0xFFFF];
            }
            const float B = (1.5f * Lr / 65535.0f + s.highlight + std::max({o[0], o[1], o[2]})) * s.lumGain;
            // Avoids a division by zero on black pixels. There the photograph's share stays 0,
            // since k2 multiplies zeros.
            float sumO = o[0] + o[1] + o[2];
            if (sumO <= 0.0f)
                sumO = 0.001f;
            for (float& v : T)
                v *= B;
            // Scales the photograph's colour to the channel sum of the lit texture: sums of 1.2
            // for the texture and 0.6 for the pixel give k2 = 2 when colourSource is 0. At
            // colourSource 1 only the texture's colour remains.
            const float k2 = (1.0f - s.colourSource) * (T[0] + T[1] + T[2]) / sumO;
            float n[3];
            for (int c = 0; c < 3; ++c)
                n[c] = k2 * o[c] + s.colourSource * T[c];
            // A mean of 0.5 cancels to 0, so flat texture relief leaves only the photograph's
            // slope.
            const float gx = (1.0f - 2.0f * static_cast<float>(S[3]) * s.Q) + static_cast<float>(gx16 - 32768) * s.structureWeight;
            const float gy = (1.0f - 2.0f * static_cast<float>(S[4]) * s.Q) + static_cast<float>(gy16 - 32768) * s.structureWeight;
            // Flat relief reaches index 65535 and the factor 1.5; a squared slope of 1 halves the
            // index to 32767. The added 1 keeps the divisor from falling below 1.
            const float ph = tb.phong[static_cast<int>(65535.0f / (gx * gx + gy * gy + 1.0f)) & 0xFFFF];
            // With phongWeight 0 this is just m. With weight 1 on flat relief it is 1.5 x m, so
            // the mix can pass full scale and needs its clamp.
            const float a = (s.phongWeight * ph + (1.0f - s.phongWeight)) * m;
            if constexpr (Layer) {
                float base[3] = {o[0], o[1], o[2]};
                float X[3];
                for (int c = 0; c < 3; ++c)
                    X[c] = std::clamp(n[c], 0.0f, 1.0f);
                // X is read afterwards as the blended colour, while o keeps the original pixel for
                // the mix.
                MP_calcLayerMethod(base, X, s.blendMode);
                for (int c = 0; c < 3; ++c)
                    p[c] = static_cast<uint16_t>(std::clamp((1.0f - m) * o[c] + a * X[c], 0.0f, 1.0f) * 65535.0f);
            } else {
                // Clamped above as the mix asks; the lower bound only guards against controls outside
                // their ranges.
                for (int c = 0; c < 3; ++c)
                    p[c] = static_cast<uint16_t>(std::clamp((1.0f - m) * o[c] + a * n[c], 0.0f, 1.0f) * 65535.0f);
            }
        }
    }
}

// The slot's texture and its bytes per texel; false when the slot has none.
bool textureOf(const MP_SPPaintData* d, int slot, const unsigned char*& data, int& tw, int& th, int& bpp)
{
    if (!d || slot < 0 || slot >= MP_SP_TEXTURESLOTS)
        return false;
    const int index = d->textureIndex[slot];
    if (index < 0 || index >= MP_TEXTURESLOTS)
        return false;
    // The pointer is not part of the result: true can come with null data, so callers test it
    // themselves.
    data = static_cast<const unsigned char*>(MP_GetTextureData(index));
    tw = MP_GetTextureWidth(index);
    th = MP_GetTextureHeight(index);
    bpp = MP_GetTextureBytesPerPixel(index);
    return tw > 0 && th > 0 && (bpp == 3 || bpp == 6);
}

}  // namespace sp_texture

int MP_SPTextureSamplePattern(int quality, float* dx, float* dy)
{
    using namespace sp_texture;
    const int qv = std::clamp(quality, 0, 4);
    const int K = kPatternK[qv];
    // Offsets fall on the centres of equal parts of a pixel: thirds for K = 1 (step 1/3), fifths
    // for K = 2 (step 0.2). For K = 0 the step is 0, and the max prevents a division by zero.
    const float step = (1.0f - 1.0f / static_cast<float>(2 * K + 1)) * 0.5f / static_cast<float>(std::max(K, 1));
    int n = 0;
    for (int j = -K; j <= K; ++j) {
        const int w = kPatternWidth[qv][j + 2];
        for (int i = -w; i <= w; ++i) {
            dx[n] = static_cast<float>(i) * step;
            dy[n] = static_cast<float>(j) * step;
            ++n;
        }
    }
    return n;
}

void MP_CalcSPPhongTable(const MP_SPPaintData* d, int slot)
{
    using namespace sp_texture;
    if (!d || slot < 0 || slot >= MP_SP_TEXTURESLOTS)
        return;
    const float e = std::pow(std::max(d->textureSpecularity[slot] - 1.0f, 0.0f) / 255.0f, 1.5f);
    // The added 1 keeps an empty mask from dividing by zero.
    const float A = static_cast<float>(static_cast<uint32_t>(d->width) * static_cast<uint32_t>(d->height)) /
                    static_cast<float>(static_cast<uint32_t>(d->maskWidth) * static_cast<uint32_t>(d->maskHeight) + 1u);
    TableState s{};
    s.phongExponent = (e * 255.0f + 1.0f) * A * 0.2f + 1.0f;
    const float gamma[3] = {d->textureGammaR[slot], d->textureGammaG[slot], d->textureGammaB[slot]};
    float f[3];
    // A gamma of 0.5 gives 1, 0 gives 1.995 and 1 gives 0.005.
    for (int c = 0; c < 3; ++c)
        f[c] = (1.0f - gamma[c]) * 1.99f + 0.005f;
    // Each exponent is lowered by the mean distance of the other two from 1, which drives the
    // channels apart. With gammas 0.5, 0, 0, red becomes 1 - 0.995 = 0.005 and green 1.995 -
    // 0.4975 = 1.4975.
    s.tone[0] = std::clamp(f[0] - (std::fabs(1.0f - f[1]) + std::fabs(1.0f - f[2])) * 0.5f, 0.0f, 4.0f);
    s.tone[1] = std::clamp(f[1] - (std::fabs(1.0f - f[0]) + std::fabs(1.0f - f[2])) * 0.5f, 0.0f, 4.0f);
    s.tone[2] = std::clamp(f[2] - (std::fabs(1.0f - f[0]) + std::fabs(1.0f - f[1])) * 0.5f, 0.0f, 4.0f);
    MP_SPRunBands(tableBand, MP_MT_Task(&s), 0, 65536, MP_UI_GetThreadCount());
}

void MP_CalcGradientFromLuminanceMap(const MP_SPPaintData* d, uint16_t* scratch, int left, int top, int right,
                                     int bottom, int margin, float gain)
{
    using namespace sp_texture;
    if (!d || !scratch || d->width < 1 || d->height < 1)
        return;
    GradientState s{d->width, d->height, std::max(0, left - margin), std::min(d->width, right + margin), scratch, gain};
    if (s.left >= s.right)
        return;
    MP_SPRunBands(gradientBand, MP_MT_Task(&s), std::max(0, top - margin), std::min(d->height, bottom + margin),
                  MP_UI_GetThreadCount());
}

unsigned char* MP_CreateSPUVMap(const MP_SPPaintData* d, int slot)
{
    using namespace sp_texture;
    const unsigned char* texture = nullptr;
    int TW = 0, TH = 0, bpp = 0;
    if (!textureOf(d, slot, texture, TW, TH, bpp))
        return nullptr;
    const uint64_t texels = uint64_t(TW) * uint64_t(TH) * 3;
    // A 16-bit texture needs twice the room, for the map and then the 8-bit copy;
    // MP_CalcSPTextureMask finds the copy at the same offset.
    auto* uv = static_cast<unsigned char*>(MP_GetBuffer(bpp == 6 ? 2 * texels : texels));
    if (!uv || !texture)
        return uv;
    UVState s{TW, TH, bpp, texture, uv, bpp == 6 ? uv + texels : nullptr, TW >= 500 ? 4 : 3};
    const int N = MP_UI_GetThreadCount();
    MP_SPRunBands(greyBand, MP_MT_Task(&s), 0, TH, N);
    MP_SPRunBands(slopeBand, MP_MT_Task(&s), 0, TH, N);
    return uv;
}

void MP_CalcSPTextureMask(const MP_SPPaintData* d, int slot, int left, int top, int right, int bottom, int width,
                          int height, const int* columnMap, const int* rowMap, const uint16_t* scratch,
                          const unsigned char* uv)
{
    using namespace sp_texture;
    const unsigned char* texture = nullptr;
    int TW = 0, TH = 0, bpp = 0;
    // textureOf rejects a null d, so it has to stand before the tests that read through d.
    if (!uv || !scratch || !textureOf(d, slot, texture, TW, TH, bpp) || !texture || !d->textureMask[slot] ||
        !d->result || width < 1 || height < 1)
        return;
    PassState s{};
    s.d = d, s.slot = slot, s.left = left, s.right = right, s.width = width, s.height = height;
    s.columnMap = columnMap, s.rowMap = rowMap, s.scratch = scratch, s.uv = uv;
    s.texels = bpp == 6 ? uv + uint64_t(TW) * uint64_t(TH) * 3 : texture;
    s.TW = TW, s.TH = TH;
    s.samples = MP_SPTextureSamplePattern(d->textureQuality[slot], s.dx, s.dy);
    s.Q = 1.0f / (static_cast<float>(s.samples) * 65535.0f);
    auto stretch = [](float scale) {
        const float r = scale + 1.0f;
        // Both branches meet at 1 for a setting of 0. A setting of -1 gives 0.1, 0.5 gives 4 and 1
        // gives 9.
        return r < 1.0f ? r * 0.9f + 0.1f : ((r - 1.0f) * 2.0f + 1.0f) * ((r - 1.0f) * 2.0f + 1.0f);
    };
    const float scale = d->textureScale[slot];
    const float M = static_cast<float>(std::max(width, height));
    const float ks = std::pow(std::max(scale, 0.0f), 1.1f);
    // Both axes divide by the longer side, so at scale 1 without stretch a tile covers a square of
    // M x M pixels, whatever the texture's own proportions.
    s.stepU = static_cast<float>(TW) / M * ks * stretch(d->textureScaleH[slot]);
    s.stepV = static_cast<float>(TH) / M * ks * stretch(d->textureScaleV[slot]);
    s.du = static_cast<float>(TW) * d->textureDistortH[slot] / 65535.0f * (scale * 0.25f + 1.0f);
    s.dv = static_cast<float>(TH) * d->textureDistortV[slot] / 65535.0f * (scale * 0.25f + 1.0f);
    s.ou = static_cast<float>(TW) * d->textureOffsetH[slot];
    s.ov = static_cast<float>(TH) * d->textureOffsetV[slot];
    const float contrast = d->textureContrast[slot];
    s.contrast = contrast >= 0.0f ? contrast * 2.0f : contrast * 0.75f;
    s.lumGain = 2.0f * std::pow(std::max(d->textureLuminance[slot], 0.0f) * 0.5f, 1.5f);
    const float specularity = d->textureSpecularity[slot];
    s.highlight = specularity / 2048.0f;
    s.phongWeight = std::max(std::sqrt(std::max(specularity - 1.0f, 0.0f) / 255.0f),
                             std::sqrt(std::max(d->textureStructure[slot], 0.0f) * 0.5f));
    s.structureWeight = d->textureStructure[slot] * 0.015259022f;
    s.o14 = static_cast<int>(std::clamp(d->textureIntensity[slot], 0.0f, 1.0f) * 16384.0f);
    s.colourSource = d->textureColorSource[slot];
    s.blendMode = d->textureBlendMode[slot];
    // The rectangle is not clipped here: it must lie inside the image, and both maps must cover
    // it.
    MP_SPRunBands(s.blendMode > 0 ? textureBand<true> : textureBand<false>, MP_MT_Task(&s), top, bottom,
                  3 * MP_UI_GetThreadCount());
}
