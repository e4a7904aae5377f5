// Exposure weight of the HDR merge and the gamma and gain curves of the exposure matching. The curves are
// 65536-entry tables built per call and applied to every sample; the gain-adjusted mean measures what the
// gain would give without touching the image.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/settings/record.h"
#include "engine/ops/merge/exposure.h"

namespace exposure_curves {

constexpr float kToUnit = 1.5259022e-05f;  // the float nearest 1/65535

void applyTable(int width, int height, const uint16_t* source, uint16_t* destination, const uint16_t* table)
{
    const size_t n = size_t(width) * size_t(height) * 3;
    for (size_t i = 0; i < n; ++i)
        destination[i] = table[source[i]];
}

// Gain table from control b: factor k or 1/k with k = 10 |2 (b - 0.5)| + 1, entries capped at 65535.
void fillGainTable(float b, uint16_t* table)
{
    const float a = (b - 0.5f) * 2.0f;
    const float k = std::fabs(a) * 10.0f + 1.0f;
    const float factor = a < 0.0f ? 1.0f / k : k;
    for (int i = 0; i < 65536; ++i) {
        const float v = static_cast<float>(i) * factor;
        table[i] = static_cast<uint16_t>(v > 65535.0f ? 65535.0f : v);
    }
}

}  // namespace exposure_curves

float MP_GetExposureWeight(int type, float r, float g, float b)
{
    const float m = (r + g + b) * 0.33333f;
    const float product = r * g * b;
    const float lift = std::sqrt(m * 0.99f + 0.01f);
    switch (type) {
    case 0: return 1.0f - m;
    case 1: return (1.0f - product) * (1.0f - product);
    case 2: return 1.0f - std::min(r, std::min(g, b));
    case 3: return (1.0f - lift) * (1.0f - m);
    case 4: return lift * 0.9f * (1.0f - product) + (1.0f - m) * 0.1f;
    case 5: return (1.0f - product) * (m * 0.9f) + (1.0f - m) * 0.1f;
    case 6: return lift * (1.0f - product) * (1.0f - m) * (1.0f - m);
    default: return 0.0f;
    }
}

int MP_ApplyExposureGamma(int width, int height, const uint16_t* source, uint16_t* destination, int /*inBytes*/,
                          int /*outBytes*/, const MP_Params* params)
{
    using namespace exposure_curves;
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float a = params->p[0][0];
    const float b = params->p[1][0];
    // b = 0.5 with a = 0.5 leaves the image; b towards 1 brightens (exponent about 0.41), towards 0
    // darkens (about 1.69).
    const float exponent = std::pow(1.0f - b + 0.5f, 1.3f) * (1.0f / std::pow(1.0f - a + 0.5f, 1.3f));
    auto* table = static_cast<uint16_t*>(std::malloc(65536 * sizeof(uint16_t)));
    if (!table)
        return MP_OUTOFMEMORY;
    for (int i = 0; i < 65536; ++i) {
        const float v = std::pow(static_cast<float>(i) * kToUnit, exponent) * 65535.0f;
        table[i] = static_cast<uint16_t>(std::clamp(v, 0.0f, 65535.0f));
    }
    applyTable(width, height, source, destination, table);
    std::free(table);
    return MP_SUCCESS;
}

int MP_ApplyExposureGain(int width, int height, const uint16_t* source, uint16_t* destination, int /*inBytes*/,
                         int /*outBytes*/, const MP_Params* params)
{
    using namespace exposure_curves;
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    uint16_t table[65536];
    fillGainTable(params->p[1][0], table);
    applyTable(width, height, source, destination, table);
    return MP_SUCCESS;
}

float MP_GetGainAdjustedMeanLuminance(int width, int height, const uint16_t* image, const MP_Params* params)
{
    using namespace exposure_curves;
    if (!image || !params || width <= 0 || height <= 0)
        return 0.0f;
    uint16_t table[65536];
    fillGainTable(params->p[1][0], table);
    float lr = 0.0f, lg = 0.0f, lb = 0.0f;
    MP_UI_GetLuminanceWeights(&lr, &lg, &lb);
    // 12-bit integer weights; weights stored unnormalised are kept inside 0..1 so that four pixels stay
    // inside a 32-bit sum.
    const uint32_t wr = static_cast<uint32_t>(std::clamp(lr, 0.0f, 1.0f) * 4096.0f);
    const uint32_t wg = static_cast<uint32_t>(std::clamp(lg, 0.0f, 1.0f) * 4096.0f);
    const uint32_t wb = static_cast<uint32_t>(std::clamp(lb, 0.0f, 1.0f) * 4096.0f);
    // Integer luminances summed in groups of up to four pixels of a row into a single-precision total.
    float total = 0.0f;
    for (int y = 0; y < height; ++y) {
        const uint16_t* row = image + size_t(y) * width * 3;
        for (int x = 0; x < width; x += 4) {
            const int end = std::min(width, x + 4);
            uint64_t group = 0;
            for (int i = x; i < end; ++i) {
                const uint16_t* px = row + size_t(i) * 3;
                group += wr * table[px[0]] + wg * table[px[1]] + wb * table[px[2]];
            }
            total += static_cast<float>(group);
        }
    }
    // / 65535 / 4096
    return total / static_cast<float>(double(width) * double(height)) * kToUnit * 0.00024414063f;
}
