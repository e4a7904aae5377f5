// Luminance matching of an exposure: the control value of the gamma or gain curve that brings the mean
// luminance to a target is searched on a copy of the preview reduced to a sixteenth of its pixels, then
// the curve is applied once to the full image and to the preview.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/services/rescale.h"
#include "engine/core/services/stats.h"
#include "engine/ops/merge/exposure.h"

namespace exposure_match {

// The quarter-size copy of the preview (at least 2 x 2) and, when asked, a trial buffer of its size.
struct Quarter {
    int width = 0, height = 0;
    uint16_t* copy = nullptr;
    uint16_t* trial = nullptr;

    bool make(int previewWidth, int previewHeight, const uint16_t* preview, bool withTrial)
    {
        width = std::max(2, previewWidth / 4);
        height = std::max(2, previewHeight / 4);
        const size_t samples = size_t(width) * height * 3;
        copy = static_cast<uint16_t*>(std::malloc(samples * sizeof(uint16_t)));
        if (withTrial)
            trial = static_cast<uint16_t*>(std::malloc(samples * sizeof(uint16_t)));
        if (!copy || (withTrial && !trial))
            return false;
        const float w = static_cast<float>(width), h = static_cast<float>(height);
        const float pw = static_cast<float>(previewWidth), ph = static_cast<float>(previewHeight);
        MP_RescaleImage(w, h, w, pw, ph, 0.0f, 0.0f, pw, ph, preview, copy);
        return true;
    }

    ~Quarter()
    {
        std::free(copy);
        std::free(trial);
    }
};

// A zero-filled record with control 0 = a and control 1 = b.
struct Controls {
    MP_Params* p = new (std::nothrow) MP_Params;
    Controls()
    {
        if (p)
            std::memset(p, 0, sizeof(MP_Params));
    }
    ~Controls() { delete p; }
    void set(float a, float b)
    {
        p->p[0][0] = a;
        p->p[1][0] = b;
    }
};

int checkArguments(int width, int height, int previewWidth, int previewHeight, const uint16_t* image,
                   const uint16_t* preview)
{
    if (!image || !preview)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0 || previewWidth <= 0 || previewHeight <= 0)
        return MP_NORESOLUTION;
    return MP_SUCCESS;
}

}  // namespace exposure_match

int MP_MatchMeanLuminanceGamma(int width, int height, int previewWidth, int previewHeight, float current,
                               float target, uint16_t* image, uint16_t* /*second*/, uint16_t* preview)
{
    using namespace exposure_match;
    const int code = checkArguments(width, height, previewWidth, previewHeight, image, preview);
    if (code != MP_SUCCESS)
        return code;
    Quarter q;
    Controls c;
    if (!c.p || !q.make(previewWidth, previewHeight, preview, true))
        return MP_OUTOFMEMORY;

    // Binary search on h (1..1023): the trial value is 0.5 -+ h / 1024, each step halving the change g
    // and turning back once the trial overshoots the target. At most 10 trials.
    const bool brighten = current <= target;
    int h = 512, g = 512;
    float bestValue = 0.5f, bestMean = current;
    float distance = std::fabs(current - target);
    const float qw = static_cast<float>(q.width), qh = static_cast<float>(q.height);
    while (distance > 0.0001f) {
        const float t = static_cast<float>(h) * 0.5f / 512.0f;
        const float u = current > target ? 0.5f - t : (current < target ? 0.5f + t : 0.5f);
        std::memcpy(q.trial, q.copy, size_t(q.width) * q.height * 3 * sizeof(uint16_t));
        c.set(0.5f, u);
        if (MP_ApplyExposureGamma(q.width, q.height, q.trial, q.trial, 6, 6, c.p) != MP_SUCCESS)
            return MP_OUTOFMEMORY;
        const float v = MP_GetMeanLuminance(qw, qh, q.trial);
        distance = std::fabs(v - target);
        if (std::fabs(bestMean - target) > distance) {
            bestValue = u;
            bestMean = v;
        }
        g = std::abs(g) == 1 ? 0 : std::abs(g) / 2;
        if (target <= v)
            g = -g;
        h = brighten ? h + g : h - g;
        if (g == 0)
            break;
    }
    if (bestValue != 0.5f) {
        c.set(0.5f, bestValue);
        if (MP_ApplyExposureGamma(width, height, image, image, 6, 6, c.p) != MP_SUCCESS)
            return MP_OUTOFMEMORY;
        MP_ApplyExposureGamma(previewWidth, previewHeight, preview, preview, 6, 6, c.p);
    }
    return MP_SUCCESS;
}

int MP_MatchMeanLuminanceGain(int width, int height, int previewWidth, int previewHeight, float current,
                              float target, uint16_t* image, uint16_t* /*second*/, uint16_t* preview)
{
    using namespace exposure_match;
    const int code = checkArguments(width, height, previewWidth, previewHeight, image, preview);
    if (code != MP_SUCCESS)
        return code;
    Quarter q;
    Controls c;
    if (!c.p || !q.make(previewWidth, previewHeight, preview, false))
        return MP_OUTOFMEMORY;
    if (std::fabs(current - target) <= 0.001f)
        return MP_SUCCESS;

    // The control is k / 10,000; coarse to fine in steps of 1000, 100, 10 and 1 around the best k.
    float bestDistance = 1.0f, bestValue = 0.5f;
    int bestK = 5000;
    auto trial = [&](int k) {
        const float value = std::clamp(static_cast<float>(k) / 10000.0f, 0.0f, 1.0f);
        c.set(0.0f, value);
        const float distance = std::fabs(MP_GetGainAdjustedMeanLuminance(q.width, q.height, q.copy, c.p) - target);
        if (distance < bestDistance) {
            bestDistance = distance;
            bestValue = value;
            bestK = k;
        }
    };
    auto sweep = [&](int from, int to, int step) {
        for (int k = std::max(0, from); k <= std::min(10000, to); k += step)
            trial(k);
    };
    sweep(0, 10000, 1000);
    sweep(bestK - 900, bestK + 900, 100);
    sweep(bestK - 90, bestK + 90, 10);
    sweep(bestK - 9, bestK + 9, 1);
    if (bestValue != 0.5f) {
        c.set(0.0f, std::clamp(bestValue, 0.0f, 1.0f));
        MP_ApplyExposureGain(width, height, image, image, 6, 6, c.p);
        MP_ApplyExposureGain(previewWidth, previewHeight, preview, preview, 6, 6, c.p);
    }
    return MP_SUCCESS;
}
