// Lens flare and lens glow: light that a bright source leaves in a lens, added to the picture and clamped
// at white. The flare lays twenty ghosts along the line from the light through the image centre (t = 0 at
// the light, 1 at the centre, 2 at the mirror point); the glow is one soft disc with rays around the light.
// Shapes are superellipses: |dx|^e + |dy|^e, e = 2 a circle, smaller a pointed star, larger a soft square.
// Both flicker a little with the video time through seeded phases; the seed is advanced by a count that
// depends on lx + ly only, so moving the light along lx + ly = constant keeps the phases.
//
// Every output pixel reads only its own source pixel, so both run in place; when the result is blended, a
// copy of the source in the scratch buffer is the blend's source. Where the processor has AVX2 the flare
// adds its ghosts to eight pixels at a time with the same bits; the ray factor's atan2 and sine stay the
// library's, lane by lane.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/buffers.h"
#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/settings/record.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/rgblanes.h"
#include "engine/ops/structure/drivers.h"

namespace lensflare {

constexpr float kPi = 3.1415927f;

struct Ghost {
    float t, size;
    int profile;
    float rays;  // N: share of the ray pattern
    float weight[3];
};

constexpr Ghost kGhosts[20] = {
    {-0.72f, 0.11f, 3, 0.5f, {0.12f, 0.12f, 0.26f}}, {-0.55f, 0.04f, 2, 0.2f, {0.12f, 0.28f, 0.16f}},
    {-0.30f, 0.15f, 1, 0.2f, {0.16f, 0.15f, 0.10f}}, {0.0f, 2.0f, 2, 1.0f, {0.8f, 0.8f, 0.8f}},
    {0.0f, 2.0f, 5, 0.0f, {0.8f, 0.8f, 0.8f}},       {0.0f, 0.43f, 4, 0.3f, {0.08f, 0.04f, 0.04f}},
    {0.55f, 0.10f, 3, 0.5f, {0.10f, 0.10f, 0.26f}},  {0.60f, 0.20f, 3, 0.5f, {0.12f, 0.12f, 0.26f}},
    {0.65f, 0.13f, 3, 0.5f, {0.15f, 0.20f, 0.25f}},  {0.90f, 0.11f, 3, 0.5f, {0.18f, 0.17f, 0.12f}},
    {1.05f, 0.01f, 2, 0.2f, {0.10f, 0.30f, 0.10f}},  {1.20f, 0.02f, 2, 0.2f, {0.10f, 0.20f, 0.10f}},
    {1.38f, 0.12f, 3, 0.5f, {0.18f, 0.17f, 0.12f}},  {1.53f, 0.17f, 3, 0.5f, {0.18f, 0.17f, 0.12f}},
    {1.58f, 0.08f, 3, 0.5f, {0.18f, 0.17f, 0.12f}},  {1.82f, 0.09f, 3, 0.5f, {0.08f, 0.14f, 0.06f}},
    {1.85f, 0.04f, 2, 0.2f, {0.06f, 0.08f, 0.16f}},  {2.30f, 0.28f, 3, 0.5f, {0.19f, 0.17f, 0.04f}},
    {2.70f, 0.50f, 4, 0.3f, {0.10f, 0.10f, 0.10f}},  {3.30f, 0.90f, 4, 0.3f, {0.09f, 0.05f, 0.03f}},
};

// A ghost placed on the image.
struct Placed {
    float cx, cy, radius;
    float outer, inner;  // G = radius^e, H = (0.85 radius)^e for the ring, else 0
    int first, last;     // column range
    float colour[3];
    int profile;
    float rays;
};

struct State : MP_BandState {
    float intensity = 0.0f;
    float exponent = 2.0f;
    bool circle = true;  // e exactly 2: squared distances without powers
    float rayCount = 3.0f;
    float strength = 0.0f;  // T
    float lightX = 0.0f, lightY = 0.0f;  // in pixels
    float tint[3] = {0.0f, 0.0f, 0.0f};  // normalised tint
    Placed ghosts[20] = {};
    float glowLimit = 0.0f;              // W of the glow
    const float* columns = nullptr;      // |lightX - x|^e of the glow
};

// 1 + depth (trig1(phi1) + trig2(phi2) + trig3(phi3)), phi = 2 pi phase + t (0.05 s + c) pi; each term draws
// s, reads the video time, draws the phase. `sineFirst` gives sin, cos, sin, else cos, sin, cos.
float flicker(float c1, float c2, float c3, float depth, bool sineFirst)
{
    const float c[3] = {c1, c2, c3};
    float sum = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float s = static_cast<float>(MP_Random()) / 32767.0f;
        const float t = MP_UI_GetVideoPosInSeconds();
        const float phase = static_cast<float>(MP_Random()) / 32767.0f;
        const float phi = phase * 2.0f * kPi + t * (0.05f * s + c[i]) * kPi;
        const bool sine = (i % 2 == 0) == sineFirst;
        sum += sine ? std::sin(phi) : std::cos(phi);
    }
    return 1.0f + depth * sum;
}

// Seeds the generator and advances it by trunc(clamp(lx + ly, 0, 2) x per) reseeding rounds.
void seed(int start, float lx, float ly, float per)
{
    MP_SetRandomSeed(start);
    float sum = lx + ly;
    sum = sum > 0.0f ? (sum < 2.0f ? sum : 2.0f) : 0.0f;
    const int rounds = static_cast<int>(sum * per);
    for (int i = 0; i < rounds; ++i) {
        const int a = MP_Random();
        const int b = MP_Random();
        MP_SetRandomSeed((a << 15) + b);
    }
}

inline float clampTo(float v, float high) { return v > 0.0f ? (v < high ? v : high) : 0.0f; }

inline float shapePower(float v, const State& s) { return s.circle ? v * v : std::pow(std::fabs(v), s.exponent); }

// Adds the active ghosts of a row to pixel x: dyPower holds |dy|^e of each, then its signed dy from 20 on.
inline void addGhosts(const State& s, const Placed* const* active, const float* dyPower, int count, int x, float* r)
{
    for (int g = 0; g < count; ++g) {
        const Placed& p = *active[g];
        if (x < p.first || x > p.last)
            continue;
        const float dx = p.cx - static_cast<float>(x);
        const float m = shapePower(dx, s) + dyPower[g];
        if (!(m > p.inner && m < p.outer))
            continue;
        // The ray factor w. Without ray strength it is exactly 0.5, and a ghost without rays weighs it by 0
        // (w is finite), so neither needs the angle.
        float w = 0.5f;
        if (p.rays != 0.0f && s.strength != 0.0f)
            w = std::sin(std::atan2(dyPower[20 + g], dx) * s.rayCount) * s.strength * 0.5f + 0.5f;
        float k = (w * p.rays + (1.0f - p.rays)) * (1.0f - std::sqrt(m / p.outer));
        float u;
        switch (p.profile) {
            case 1:
                u = 1.0f - k;
                k = u < 0.9f ? u / 0.9f : 1.0f - (u - 0.9f) * 10.0f;
                break;
            case 2: k = k * k; break;
            case 3:
                u = 1.0f - std::pow(k, 0.75f);
                k = u < 0.9f ? u / 0.9f : 1.0f - (u - 0.9f) * 10.0f;
                break;
            case 4:
                u = 1.0f - k;
                if (u < 0.9f)
                    continue;
                k = u < 0.95f ? (u - 0.9f) * 20.0f : 1.0f - (u - 0.95f) * 20.0f;
                break;
            default: k = k * k * k * k; break;
        }
        for (int c = 0; c < 3; ++c)
            r[c] += k * p.colour[c];
    }
}

#if MP_HAVE_VECTOR_KERNELS
// a ? b : c per lane, a a comparison mask.
MP_TARGET_AVX2 inline __m256 pick(__m256 a, __m256 b, __m256 c) { return _mm256_blendv_ps(c, b, a); }

// The 1 - (u - 0.9) 10 ramp of profiles 1 and 3 above u = 0.9, u / 0.9 below.
MP_TARGET_AVX2 inline __m256 rampDown(__m256 u)
{
    const __m256 edge = _mm256_set1_ps(0.9f);
    return pick(_mm256_cmp_ps(u, edge, _CMP_LT_OQ), _mm256_div_ps(u, edge),
                _mm256_sub_ps(_mm256_set1_ps(1.0f),
                              _mm256_mul_ps(_mm256_sub_ps(u, edge), _mm256_set1_ps(10.0f))));
}

// addGhosts for pixels x .. x + 7 of a row, with its bits: the ghosts in the same order, each one's
// share added only in the lanes inside its ring; the powers of a shape other than the circle, the ray
// factor and profile 3's power are taken lane by lane with the library.
MP_TARGET_AVX2 void flareGroup(const State& s, const Placed* const* active, const float* dyPower, int count, int x,
                               const unsigned short* in, unsigned short* out)
{
    const MP_RgbPixels8 pixels = MP_RgbLoad8(in);
    const __m256 inverse = _mm256_set1_ps(MP_INV65535), one = _mm256_set1_ps(1.0f);
    __m256 r[3] = {_mm256_mul_ps(MP_RgbChannel(pixels, 0), inverse), _mm256_mul_ps(MP_RgbChannel(pixels, 1), inverse),
                   _mm256_mul_ps(MP_RgbChannel(pixels, 2), inverse)};
    const __m256i columns = _mm256_add_epi32(_mm256_set1_epi32(x), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    const __m256 columnsF = _mm256_cvtepi32_ps(columns);
    for (int g = 0; g < count; ++g) {
        const Placed& p = *active[g];
        if (x + 7 < p.first || x > p.last)
            continue;
        const __m256i outside = _mm256_or_si256(_mm256_cmpgt_epi32(_mm256_set1_epi32(p.first), columns),
                                                _mm256_cmpgt_epi32(columns, _mm256_set1_epi32(p.last)));
        const __m256 dx = _mm256_sub_ps(_mm256_set1_ps(p.cx), columnsF);
        __m256 power;
        if (s.circle) {
            power = _mm256_mul_ps(dx, dx);
        } else {
            alignas(32) float dxs[8], powers[8];
            _mm256_store_ps(dxs, dx);
            for (int i = 0; i < 8; ++i)
                powers[i] = std::pow(std::fabs(dxs[i]), s.exponent);
            power = _mm256_load_ps(powers);
        }
        const __m256 m = _mm256_add_ps(power, _mm256_set1_ps(dyPower[g]));
        __m256 ring = _mm256_andnot_ps(_mm256_castsi256_ps(outside),
                                       _mm256_and_ps(_mm256_cmp_ps(m, _mm256_set1_ps(p.inner), _CMP_GT_OQ),
                                                     _mm256_cmp_ps(m, _mm256_set1_ps(p.outer), _CMP_LT_OQ)));
        const unsigned lanes = static_cast<unsigned>(_mm256_movemask_ps(ring));
        if (!lanes)
            continue;
        __m256 w = _mm256_set1_ps(0.5f);
        if (p.rays != 0.0f && s.strength != 0.0f) {
            alignas(32) float dxs[8], ws[8];
            _mm256_store_ps(dxs, dx);
            for (int i = 0; i < 8; ++i)
                ws[i] = lanes >> i & 1u ? std::sin(std::atan2(dyPower[20 + g], dxs[i]) * s.rayCount) * s.strength *
                                                  0.5f + 0.5f
                                        : 0.5f;
            w = _mm256_load_ps(ws);
        }
        const __m256 rays = _mm256_set1_ps(p.rays);
        __m256 k = _mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(w, rays), _mm256_set1_ps(1.0f - p.rays)),
                                 _mm256_sub_ps(one, _mm256_sqrt_ps(_mm256_div_ps(m, _mm256_set1_ps(p.outer)))));
        switch (p.profile) {
            case 1: k = rampDown(_mm256_sub_ps(one, k)); break;
            case 2: k = _mm256_mul_ps(k, k); break;
            case 3: {
                alignas(32) float ks[8];
                _mm256_store_ps(ks, k);
                for (int i = 0; i < 8; ++i)
                    ks[i] = lanes >> i & 1u ? 1.0f - std::pow(ks[i], 0.75f) : 0.0f;
                k = rampDown(_mm256_load_ps(ks));
                break;
            }
            case 4: {
                // Lanes with u below 0.9 add nothing.
                const __m256 u = _mm256_sub_ps(one, k);
                ring = _mm256_and_ps(ring, _mm256_cmp_ps(u, _mm256_set1_ps(0.9f), _CMP_NLT_UQ));
                const __m256 twenty = _mm256_set1_ps(20.0f);
                k = pick(_mm256_cmp_ps(u, _mm256_set1_ps(0.95f), _CMP_LT_OQ),
                         _mm256_mul_ps(_mm256_sub_ps(u, _mm256_set1_ps(0.9f)), twenty),
                         _mm256_sub_ps(one, _mm256_mul_ps(_mm256_sub_ps(u, _mm256_set1_ps(0.95f)), twenty)));
                break;
            }
            default: k = _mm256_mul_ps(_mm256_mul_ps(_mm256_mul_ps(k, k), k), k); break;
        }
        for (int c = 0; c < 3; ++c)
            r[c] = pick(ring, _mm256_add_ps(r[c], _mm256_mul_ps(k, _mm256_set1_ps(p.colour[c]))), r[c]);
    }
    const __m256 scale = _mm256_set1_ps(65535.0f);
    MP_RgbStore8(out, MP_RgbClamped16(_mm256_mul_ps(r[0], scale)), MP_RgbClamped16(_mm256_mul_ps(r[1], scale)),
                 MP_RgbClamped16(_mm256_mul_ps(r[2], scale)));
}
#endif

void flareBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    const Placed* active[20];
    float dy[40];  // |dy|^e of each active ghost, then its signed dy
#if MP_HAVE_VECTOR_KERNELS
    const bool vector = MP_VectorLevelNow() != MP_VECTOR_PLAIN;
#endif
    for (int y = t.first_row; y < t.end_row; ++y) {
        int count = 0;
        const float fy = static_cast<float>(y);
        for (const Placed& p : s.ghosts) {
            if (p.cy - p.radius <= fy && fy <= p.cy + p.radius) {
                dy[count] = shapePower(p.cy - fy, s);
                dy[20 + count] = p.cy - fy;
                active[count++] = &p;
            }
        }
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        int x = 0;
#if MP_HAVE_VECTOR_KERNELS
        if (vector)
            for (; x + 8 <= s.width; x += 8, in += 24, out += 24)
                flareGroup(s, active, dy, count, x, in, out);
#endif
        for (; x < s.width; ++x, in += 3, out += 3) {
            float r[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
            addGhosts(s, active, dy, count, x, r);
            out[0] = MP_FrameTo16(r[0]);
            out[1] = MP_FrameTo16(r[1]);
            out[2] = MP_FrameTo16(r[2]);
        }
    }
}

void glowBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    const float light[3] = {s.tint[0] * s.intensity * 65535.0f, s.tint[1] * s.intensity * 65535.0f,
                            s.tint[2] * s.intensity * 65535.0f};
    for (int y = t.first_row; y < t.end_row; ++y) {
        const float dyl = s.lightY - static_cast<float>(y);
        const float rowPower = std::pow(std::fabs(dyl), s.exponent);
        unsigned short* out = s.destination + rowLength * y;
        for (int x = 0; x < s.width; ++x, out += 3) {
            const float d = rowPower + s.columns[x];
            if (!(d < s.glowLimit))
                continue;
            const float w = s.strength > 0.0f
                                ? std::sin(std::atan2(dyl, s.lightX - static_cast<float>(x)) * s.rayCount) *
                                          s.strength * 0.5f + 0.5f
                                : 0.5f;
            const float f = 1.0f - std::sqrt(d / s.glowLimit);
            const float fw = f * w;
            const float gain = fw * fw + f * f * f * f;
            for (int c = 0; c < 3; ++c)
                out[c] = MP_FrameClamp16(static_cast<float>(out[c]) + light[c] * gain);
        }
    }
}

// Blends the rendered destination over the source copy (the state's source).
void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float*, float* r, int x, int y) {
        const unsigned short* e = s.destination + (static_cast<size_t>(y) * static_cast<size_t>(s.width) + x) * 3;
        r[0] = e[0] * MP_INV65535;
        r[1] = e[1] * MP_INV65535;
        r[2] = e[2] * MP_INV65535;
    });
}

void readCommon(State& s, const MP_Params* params, int width, int height)
{
    s.lightX = static_cast<float>(width) * artframe::unit(params->p[5][0]);
    s.lightY = static_cast<float>(height) * artframe::unit(params->p[5][1]);
    float tint[3];
    for (int c = 0; c < 3; ++c)
        tint[c] = artframe::unit(params->p[6][2 + c]) + 0.001f;
    const float length = std::sqrt(tint[0] * tint[0] + tint[1] * tint[1] + tint[2] * tint[2]);
    for (int c = 0; c < 3; ++c)
        s.tint[c] = tint[c] / length;
    s.exponent = ((artframe::unit(params->p[2][0]) - 0.5f) * 0.8f + 0.5f) * 4.0f;
}

// With a blend, the rendered destination is blended over the source copy.
int blendOver(State& s, unsigned short* copy, unsigned short* destination)
{
    if (!s.blend)
        return MP_SUCCESS;
    s.source = copy;
    s.destination = destination;
    return artframe::runStandardPasses(blendBand, MP_FrameTask(s), s.height, artframe::kProgressNever);
}

}  // namespace lensflare

int MP_calcPixelLensFlare(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params)
{
    using namespace lensflare;
    int result = MP_SUCCESS;
    if (MP_FrameSizeDone(MP_FramePixels(width, height), &result))
        return result;
    State s;
    readCommon(s, params, width, height);
    const float lx = artframe::unit(params->p[5][0]), ly = artframe::unit(params->p[5][1]);
    seed(0x13578642, lx, ly, 57.0f);
    const float intensityFlicker = flicker(0.37f, 0.43f, 0.59f, 0.11f, true);
    const float sizeFlicker = flicker(0.17f, 0.13f, 0.23f, 0.02f, false);
    s.intensity = clampTo(2.0f * artframe::unit(params->p[0][0]) * intensityFlicker, 2.0f);
    const float size = clampTo(artframe::unit(params->p[1][0]) * sizeFlicker, 1.8f);
    if (std::fabs(s.exponent - 2.0f) < 0.001f)
        s.exponent = 2.0f;
    s.circle = s.exponent == 2.0f;
    s.rayCount = static_cast<float>(static_cast<int>((artframe::unit(params->p[3][0]) + 0.01f) * 47.0f) + 3);
    s.strength = artframe::unit(params->p[4][0]);

    const uint64_t bytes = MP_FramePixels(width, height) * 6;
    auto* copy = static_cast<unsigned short*>(MP_FrameScratch(bytes));
    if (!copy)
        return MP_OUTOFMEMORY;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    if (s.blend)
        std::memcpy(copy, source, bytes);

    const float shorter = static_cast<float>(width < height ? width : height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    for (int g = 0; g < 20; ++g) {
        const Ghost& k = kGhosts[g];
        Placed& p = s.ghosts[g];
        p.cx = w * lx + k.t * (w * 0.5f - w * lx);
        p.cy = h * ly + k.t * (h * 0.5f - h * ly);
        p.radius = shorter * 0.5f * k.size * 2.0f * size;
        p.outer = shapePower(p.radius, s);
        p.inner = k.profile == 4 ? shapePower(0.85f * p.radius, s) : 0.0f;
        p.first = static_cast<int>(p.cx - p.radius);
        p.last = static_cast<int>(p.cx + p.radius);
        p.profile = k.profile;
        p.rays = k.rays;
        for (int c = 0; c < 3; ++c)
            p.colour[c] = k.weight[c] * s.tint[c] * s.intensity;
    }

    MP_FrameSetImages(s, width, height, source, destination, params);
    result = artframe::runStandardPasses(flareBand, MP_FrameTask(s), height, artframe::kProgressEveryPass);
    if (result != MP_SUCCESS)
        return result;
    return blendOver(s, copy, destination);
}

int MP_calcPixelLensGlow(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                         MP_Params* params)
{
    using namespace lensflare;
    int result = MP_SUCCESS;
    if (MP_FrameSizeDone(MP_FramePixels(width, height), &result))
        return result;
    const uint64_t bytes = MP_FramePixels(width, height) * 6;
    auto* copy = static_cast<unsigned short*>(MP_FrameScratch(bytes));
    // The column table |lightX - x|^e is shared by every band, taken before any band starts: a band
    // without it would leave its rows unlit.
    static thread_local MP_FrameBlock columnBlock;
    auto* columns = copy ? static_cast<float*>(columnBlock.get(static_cast<uint64_t>(width) * sizeof(float))) : nullptr;
    if (!columns)
        return MP_OUTOFMEMORY;

    State s;
    readCommon(s, params, width, height);
    const float lx = artframe::unit(params->p[5][0]), ly = artframe::unit(params->p[5][1]);
    seed(0x12783456, lx, ly, 100.0f);
    const float intensityFlicker = flicker(0.29f, 0.53f, 0.39f, 0.15f, true);
    const float strengthFlicker = flicker(0.13f, 0.23f, 0.19f, 0.35f, false);
    s.intensity = clampTo(artframe::unit(params->p[0][0]) * intensityFlicker, 1.0f);
    s.strength = clampTo(artframe::unit(params->p[4][0]) * strengthFlicker, 1.0f);
    s.rayCount = artframe::unit(params->p[3][0]) * 47.0f + 3.0f;
    const float shorter = static_cast<float>(width < height ? width : height);
    s.glowLimit = std::pow(2.0f * artframe::unit(params->p[1][0]) * shorter, s.exponent);
    for (int x = 0; x < width; ++x)
        columns[x] = std::pow(std::fabs(s.lightX - static_cast<float>(x)), s.exponent);
    s.columns = columns;

    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    if (destination != source)
        std::memcpy(destination, source, bytes);
    if (s.blend)
        std::memcpy(copy, source, bytes);
    MP_FrameSetImages(s, width, height, source, destination, params);
    result = artframe::runPasses(glowBand, MP_FrameTask(s), height, 1, artframe::kProgressNever);
    if (result != MP_SUCCESS)
        return result;
    return blendOver(s, copy, destination);
}
