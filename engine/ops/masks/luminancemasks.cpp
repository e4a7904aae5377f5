// Mask operators of the luminance family and the detail masks: each measures every pixel (luminance,
// saturation, closeness to a colour, tonal range, channel share, a curve, local variance or the block
// grid), turns the measure into a mask value with the level curve and the luminance term of "Luminanz
// addieren", stretches and smooths the mask and narrows the combined mask with it.
//
// Level curve of level l: gamma = 1 - ((l - 0.5) x 1.999)^2 for l >= 0.5, else 1 + 4 ((0.5 - l) x 1.999)^2;
// floor e = ((1 - l) x 0.99 + 0.01) x 0.0001; raw value r = (q (1 - e) + e)^gamma. Level 0.5 is linear,
// 1 makes nearly everything white, 0 keeps only the strongest measures.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/tasks.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/masks/drivers.h"
#include "engine/ops/masks/grey16.h"
#include "engine/ops/masks/maskop.h"

namespace luminancemasks {

enum class Kind {
    Luminance,
    Saturation,
    Color,
    Highlights,
    Midtones,
    Shadows,
    ChannelR,
    ChannelG,
    ChannelB,
    MinMax,
    Gradation,
    Detail,
    NonDetail,
    Artifacts,
};

// Control blocks of the level (or black point), smoothing, add luminance, invert and show; -1 not read.
struct Layout {
    int level, smooth, add, invert, show;
};

Layout layoutOf(Kind kind)
{
    switch (kind) {
    case Kind::MinMax:
        return {0, 2, 3, 4, 5};
    case Kind::Gradation:
        return {-1, 0, 1, 2, 3};
    case Kind::Artifacts:
        return {0, -1, 2, 3, 4};
    default:
        return {0, 1, 2, 3, 4};
    }
}

// Kinds whose raw value depends on the luminance alone: their whole mask value is a table of it.
bool byLuminance(Kind kind)
{
    switch (kind) {
    case Kind::Luminance:
    case Kind::Highlights:
    case Kind::Midtones:
    case Kind::Shadows:
    case Kind::MinMax:
    case Kind::Gradation:
        return true;
    default:
        return false;
    }
}

constexpr float kInv = MP_INV65535;

struct Shared {
    Kind kind = Kind::Luminance;
    const uint16_t* source = nullptr;
    const uint16_t* luminance = nullptr;
    uint16_t* current = nullptr;
    int width = 0;
    float gamma = 1.0f;
    float floor = 0.0f;
    float add = 0.0f;
    float black = 0.0f, white = 1.0f;  // MinMax
    float target[3] = {0.0f, 0.0f, 0.0f};  // Color
    const float* curve = nullptr;  // Gradation: 65536 entries
    uint16_t* values = nullptr;    // mask value by luminance, for the kinds of byLuminance
};

inline float levelCurve(const Shared& s, float q) { return std::pow(q * (1.0f - s.floor) + s.floor, s.gamma); }

// Raw value of a kind that depends on the luminance only (L 0..1, L16 its 16-bit value).
float rawOfLuminance(const Shared& s, float L, int L16)
{
    switch (s.kind) {
    case Kind::Luminance:
        return levelCurve(s, L);
    case Kind::Highlights:
        return levelCurve(s, std::max(0.0f, 2.0f * L - 1.0f));
    case Kind::Midtones:
        return levelCurve(s, 1.0f - 2.0f * std::fabs(0.5f - L));
    case Kind::Shadows:
        return levelCurve(s, std::max(0.0f, 2.0f * (1.0f - L) - 1.0f));
    case Kind::MinMax:
        return L >= s.black && L <= s.white ? 1.0f : 0.0f;
    default:  // Gradation
        return s.curve[L16];
    }
}

void valueTableBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const Shared*>(t.shared);
    for (int L = t.first_row; L < t.end_row; ++L)
        s.values[L] = MP_maskValueOutput(rawOfLuminance(s, static_cast<float>(L) * kInv, L), L, s.add, 1.0f);
}

void byLuminanceBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const Shared*>(t.shared);
    const size_t w = static_cast<size_t>(s.width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const uint16_t* lum = s.luminance + w * y;
        uint16_t* out = s.current + w * y;
        for (size_t x = 0; x < w; ++x)
            out[x] = s.values[lum[x]];
    }
}

// Saturation, colour and channel shares: a measure of the pixel's colour through the level curve.
void byColourBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const Shared*>(t.shared);
    const size_t w = static_cast<size_t>(s.width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const uint16_t* px = s.source + 3 * w * y;
        const uint16_t* lum = s.luminance + w * y;
        uint16_t* out = s.current + w * y;
        for (size_t x = 0; x < w; ++x) {
            const uint16_t R = px[3 * x], G = px[3 * x + 1], B = px[3 * x + 2];
            float q;
            switch (s.kind) {
            case Kind::Saturation: {
                const float hi = static_cast<float>(std::max(R, std::max(G, B))) * kInv;
                const float lo = static_cast<float>(std::min(R, std::min(G, B))) * kInv;
                float chroma = hi - lo;
                if (!(chroma > 0.0f))
                    chroma = 0.001f;
                q = hi > 0.0f ? std::min(1.0f, chroma / hi) : 0.0f;
                break;
            }
            case Kind::Color: {
                const float cr = 1.0f - std::fabs(s.target[0] - static_cast<float>(R) * kInv);
                const float cg = 1.0f - std::fabs(s.target[1] - static_cast<float>(G) * kInv);
                const float cb = 1.0f - std::fabs(s.target[2] - static_cast<float>(B) * kInv);
                const float m = (cr * cr + cg * cg + cb * cb) / 3.0f;
                q = (m * m) * (m * m);
                break;
            }
            default: {
                const uint16_t c = s.kind == Kind::ChannelR ? R : (s.kind == Kind::ChannelG ? G : B);
                const float share = static_cast<float>(c) / (static_cast<float>(R) + G + B + 1.0f);
                q = share * share;
                break;
            }
            }
            out[x] = MP_maskValueOutput(levelCurve(s, q), lum[x], s.add, 1.0f);
        }
    }
}

uint16_t valueTable[65536];  // mask value by luminance, rebuilt by every call that uses it

// The common order of the family; strength < 0 is the plain operator, 0..1 the strength variant.
int build(Kind kind, int width, int height, const uint16_t* source, uint16_t* destination, MP_Params* params,
          float strength)
{
    using namespace maskop;
    const Layout l = layoutOf(kind);
    const float level = kind == Kind::NonDetail ? 1.0f - slider(params, 0) : (l.level >= 0 ? slider(params, l.level) : 0.0f);
    const float radius = l.smooth >= 0 ? radiusOf(params, l.smooth, 50.0f) : 0.0f;
    const float add = addFactorOf(slider(params, l.add));
    int invert = invertOf(slider(params, l.invert));
    if (kind == Kind::NonDetail)
        invert = !invert;
    const int opacity = opacityOf(slider(params, l.show));

    Shared s;
    s.kind = kind;
    s.width = width;
    s.add = add;
    if (kind == Kind::Gradation) {
        // The curve table comes first, before the planes are looked at.
        MP_FrameCurveSlice(0, MP_CURVE_TABLE_SIZE, MP_curveTable, params, 4);
        s.curve = MP_curveTable;
    }
    Planes planes;
    if (!planesFor(width, height, &planes))
        return MP_ZEROPOINTER;
    static thread_local MP_FrameBlock luminanceBlock;
    const uint64_t pixels = MP_FramePixels(width, height);
    auto* luminance = static_cast<uint16_t*>(luminanceBlock.get(pixels * sizeof(uint16_t)));
    if (!luminance)
        return MP_OUTOFMEMORY;
    MP_FrameWeights weights;  // only while the artefact filter is on; without it the record's weights
    const uint16_t* weightImage = weights.make(0.25f, source, width, height, 6, 6, params);
    MP_calcMaskLuminance(source, weightImage, luminance, width, height, params);

    const int workers = MP_UI_GetThreadCount();
    if (kind == Kind::Detail || kind == Kind::NonDetail) {
        MP_calcDetailMask(level, add, 1.0f, 1, workers, width, height, luminance, planes.current, params);
    } else if (kind == Kind::Artifacts) {
        MP_calcArtifactMask(level, add, 1.0f, workers, width, height, luminance, planes.current, params);
    } else {
        if (level >= 0.5f) {
            const float d = (level - 0.5f) * 1.999f;
            s.gamma = 1.0f - d * d;
        } else {
            const float d = (0.5f - level) * 1.999f;
            s.gamma = 1.0f + 4.0f * d * d;
        }
        s.floor = ((1.0f - level) * 0.99f + 0.01f) * 0.0001f;
        if (kind == Kind::MinMax) {
            s.black = slider(params, 0) * 0.999f;
            s.white = slider(params, 1) * 0.999f + 0.001f;
            if (s.white <= s.black)
                s.white = s.black + 0.001f;
        }
        for (int c = 0; c < 3; ++c)
            s.target[c] = params->p[5][2 + c];
        s.source = source;
        s.luminance = luminance;
        s.current = planes.current;
        if (byLuminance(kind)) {
            s.values = valueTable;
            MP_MT_RunBands(valueTableBand, MP_MT_Task(&s, params), 65536, workers);
            MP_MT_RunBands(byLuminanceBand, MP_MT_Task(&s, params), height, workers);
        } else {
            MP_MT_RunBands(byColourBand, MP_MT_Task(&s, params), height, workers);
        }
    }

    if (radius >= 1.0f) {
        MP_normaliseMask(planes.current, width, height, params);
        MP_smoothMaskBuffered(planes.current, width, height, radius, luminance);
    }
    MP_normaliseMask(planes.current, width, height, params);
    MP_invertMask(planes.current, width, height, invert, params);
    if (strength >= 0.0f) {
        MP_fadeMask(planes.current, width, height, strength, params);
        MP_combineMask(planes.combined, planes.current, width, height, params);
        if (strength >= 1.0f)
            MP_normaliseMask(planes.combined, width, height, params);
    } else {
        MP_combineMask(planes.combined, planes.current, width, height, params);
        MP_normaliseMask(planes.combined, width, height, params);
        if (kind == Kind::NonDetail)
            MP_MT_CalcSPGrey16Erode(1, width, height, planes.combined);
    }
    showCombined(source, destination, planes, width, height, opacity, params);
    return MP_SUCCESS;
}

}  // namespace luminancemasks

#define MP_MASK_KIND(name, kind)                                                                            \
    MP_MASK_DRIVER(name)                                                                                     \
    {                                                                                                        \
        (void)sourceBpp;                                                                                     \
        (void)destinationBpp;                                                                                \
        return luminancemasks::build(luminancemasks::Kind::kind, width, height, source, destination, params, -1.0f);                              \
    }

MP_MASK_KIND(MP_calcPixelMaskLuminance, Luminance)
MP_MASK_KIND(MP_calcPixelMaskSaturation, Saturation)
MP_MASK_KIND(MP_calcPixelMaskColor, Color)
MP_MASK_KIND(MP_calcPixelMaskHighlights, Highlights)
MP_MASK_KIND(MP_calcPixelMaskMidtones, Midtones)
MP_MASK_KIND(MP_calcPixelMaskShadows, Shadows)
MP_MASK_KIND(MP_calcPixelMaskChannelR, ChannelR)
MP_MASK_KIND(MP_calcPixelMaskChannelG, ChannelG)
MP_MASK_KIND(MP_calcPixelMaskChannelB, ChannelB)
MP_MASK_KIND(MP_calcPixelMaskMinMax, MinMax)
MP_MASK_KIND(MP_calcPixelMaskGradation, Gradation)
MP_MASK_KIND(MP_calcPixelMaskDetail, Detail)
MP_MASK_KIND(MP_calcPixelMaskNonDetail, NonDetail)
MP_MASK_KIND(MP_calcPixelMaskArtifacts, Artifacts)

MP_MASK_DRIVER(MP_calcPixelMaskDetailStrength)
{
    (void)sourceBpp;
    (void)destinationBpp;
    return luminancemasks::build(luminancemasks::Kind::Detail, width, height, source, destination, params,
                 std::max(0.0f, maskop::slider(params, 5)));
}

#undef MP_MASK_KIND
