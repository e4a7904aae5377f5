// Colour micro structure: a fine grain added to the HSV value of the photograph that depends on the colour
// underneath. Seven grain textures (brightness for unsaturated areas, then red, yellow, green, cyan, blue
// and magenta) are each sampled at three scales; a hue grain acts only inside its 110-degree window around
// its hue, weighted linearly toward the window's edges and by the square root of the saturation, the
// brightness grain by 1 - s^(1/8). Their sum moves V by sqrt(V) k sum / 65535, k being the local contrast
// weight of the 3 x 3 neighbourhood (0 in flat areas, 1 where the RMS difference of the neighbours' means
// is one half). The change is damped by its own square root: dV keeps (1 - sqrt|dV|) of itself.
//
// The neighbourhood read makes the operator render into the scratch image, copied at the end.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/structure/drivers.h"
#include "engine/ops/structure/texturepick.h"

namespace microstructure {

constexpr int kFirstSlot = 1000;
constexpr int kSets = 55;
constexpr int kGrains = 7;  // brightness, red, yellow, green, cyan, blue, magenta

// The three sampling scales of each grain.
constexpr float kScales[kGrains][3] = {
    {1.01f, 0.43f, 2.71f}, {0.97f, 0.59f, 2.93f}, {1.07f, 0.53f, 2.77f}, {1.03f, 0.47f, 2.63f},
    {0.89f, 0.37f, 3.13f}, {1.09f, 0.31f, 2.91f}, {1.13f, 0.61f, 3.07f},
};

struct State : MP_BandState {
    const unsigned char* grain[kGrains] = {};
    int textureWidth = 1, textureHeight = 1;
    float ax = 0.0f, ay = 0.0f;          // texels per pixel
    float offsetX = 0.0f, offsetY = 0.0f;  // W / 2 ax and H / 2 ay
    float strength[kGrains] = {};        // R times each grain's own strength
};

// Sum of grain g's three samples at pixel (x, y) minus 3 x 32768: only the pixel position is scaled.
inline float tripleSum(const State& s, int g, int x, int y)
{
    int sum = -98304;
    for (float scale : kScales[g])
        sum += MP_tex2D8intSeemlessGrey(static_cast<float>(x) * s.ax * scale - s.offsetX,
                                        static_cast<float>(y) * s.ay * scale - s.offsetY, s.textureWidth,
                                        s.textureHeight, s.grain[g]);
    return static_cast<float>(sum);
}

// Mean of a pixel's three channels as 0..1 values, the same arithmetic for the centre and its neighbours.
inline float channelMean(const float* c) { return (c[0] + c[1] + c[2]) * 0.333333f; }
inline float channelMean(const unsigned short* p)
{
    const float c[3] = {p[0] * MP_INV65535, p[1] * MP_INV65535, p[2] * MP_INV65535};
    return channelMean(c);
}

// Weight of hue grain g (1 red .. 6 magenta) at hue h (degrees), 0 outside its open window.
inline float hueWeight(int g, float h)
{
    if (g == 1) {
        if (h > 305.0f)
            return 1.0f - (360.0f - h) / 55.0f;
        return h < 55.0f ? 1.0f - h / 55.0f : 0.0f;
    }
    const float centre = 60.0f * static_cast<float>(g - 1);
    const float off = std::fabs(centre - h);
    return off < 55.0f ? 1.0f - off / 55.0f : 0.0f;
}

// The grained colour of pixel (x, y), whose source colour is c.
inline void grained(const State& s, const float* c, float* r, int x, int y)
{
    const int left = x > 0 ? x - 1 : 0, right = x + 1 < s.width ? x + 1 : s.width - 1;
    const int up = y > 0 ? y - 1 : 0, down = y + 1 < s.height ? y + 1 : s.height - 1;
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    const float centre = channelMean(c);
    // All nine places: the centre's own difference is 0, so this is the sum over the eight neighbours (at
    // a border a clamped neighbour is the pixel itself again).
    float sq = 0.0f;
    for (int row : {up, y, down}) {
        const unsigned short* line = s.source + rowLength * static_cast<size_t>(row);
        for (int column : {left, x, right}) {
            const float d = channelMean(line + static_cast<size_t>(column) * 3) - centre;
            sq += d * d;
        }
    }
    const float rho = std::sqrt(sq * 0.125f);
    const float spread = 1.0f - std::fabs(0.5f - rho) * 2.0f;
    const float k = std::sqrt(spread > 0.0f ? spread : 0.0f);

    float h, sat, v;
    MP_RGBtoHSV(c[0], c[1], c[2], &h, &sat, &v);
    const float hue = h * 360.0f;
    float sum = s.strength[0] == 0.0f ? 0.0f : s.strength[0] * (1.0f - std::pow(sat, 0.125f)) * tripleSum(s, 0, x, y);
    const float root = std::sqrt(sat);
    for (int g = 1; g < kGrains; ++g) {
        const float w = hueWeight(g, hue);
        if (w > 0.0f && !(g == 1 && w < 0.001f) && s.strength[g] != 0.0f)
            sum += tripleSum(s, g, x, y) * (w * s.strength[g] * root);
    }
    const float lifted = v + std::sqrt(v) * k * sum / 65535.0f;
    const float delta = std::sqrt(std::fabs(lifted - v));
    float value = (1.0f - delta) * lifted + delta * v;
    value = value > 0.0f ? (value < 1.0f ? value : 1.0f) : 0.0f;
    float rgb[3] = {value, value, value};
    MP_HSVtoRGB(h, sat, value, &rgb[0], &rgb[1], &rgb[2]);
    for (int i = 0; i < 3; ++i)
        r[i] = rgb[i] > 0.0f ? (rgb[i] < 1.0f ? rgb[i] : 1.0f) : 0.0f;
}

}  // namespace microstructure

int MP_calcPixelAddMicroStructure(int width, int height, unsigned short* source, unsigned short* destination, int,
                                  int, MP_Params* params)
{
    using namespace microstructure;
    int result = MP_SUCCESS;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, &result))
        return result;
    State s;
    // Each of the seven slots must hold an 8-bit picture of the first one's size: the samplers read all
    // seven with that size.
    const int first = MP_TextureSlotOf(kFirstSlot, kSets, params->p[0][0]);
    for (int g = 0; g < kGrains; ++g) {
        const MP_PickedTexture t = MP_PickTexture(first + g, 3);
        if (!t.data || (g > 0 && (t.width != s.textureWidth || t.height != s.textureHeight)))
            return MP_OUTOFMEMORY;
        s.grain[g] = static_cast<const unsigned char*>(t.data);
        s.textureWidth = t.width;
        s.textureHeight = t.height;
    }
    auto* scratch = static_cast<unsigned short*>(MP_FrameScratch(pixels * 6));
    if (!scratch)
        return MP_OUTOFMEMORY;

    const float scale = static_cast<float>(width > height ? width : height) / 2000.0f;
    const float shorter = static_cast<float>(width < height ? width : height);
    s.ax = static_cast<float>(s.textureWidth) * scale / shorter;
    s.ay = static_cast<float>(s.textureHeight) * scale / shorter;
    s.offsetX = static_cast<float>(width) * 0.5f * s.ax;
    s.offsetY = static_cast<float>(height) * 0.5f * s.ay;
    const float overall = 3.0f * std::pow(artframe::unit(params->p[1][0]), 1.5f);
    const float preview = std::sqrt(artframe::previewScale(params));
    for (int g = 0; g < kGrains; ++g)
        s.strength[g] = overall * artframe::unit(params->p[2 + g][0]) * 6.0f * preview;

    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, scratch, params);
    const MP_TaskFunc band = s.blend ? MP_FrameBlendBand<State, grained> : MP_FramePlainBand<State, grained>;
    result = artframe::runStandardPasses(band, MP_FrameTask(s), height, artframe::kProgressEveryFourth);
    if (result == MP_SUCCESS)
        std::memcpy(destination, scratch, pixels * 6);
    return result;
}
