#include "engine/core/services/hdrmerge32.h"

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/progress.h"
#include "engine/core/settings/image.h"

namespace hdrmerge32 {

constexpr float kInv65535 = 1.5259022e-05f;  // the float nearest 1/65535
constexpr float kThird = 0.33333299f;         // the spline's 0.333333
constexpr int kArray = 504;                   // fixed arrays, indexed from 1

}  // namespace hdrmerge32

int MP_CalcSplineTable(float a, float b, int N, float* table, int n, const float* x, const float* y)
{
    using namespace hdrmerge32;
    if (!table || !x || !y)
        return MP_ZEROPOINTER;
    if (n < 1 || n > MP_SPLINE_MAXPOINTS || N < 0)
        return MP_NORESOLUTION;

    // 1-based: X[1..n], A = y, interval widths H, the tridiagonal sweep L, MU, Z, coefficients B, C, D.
    float X[kArray] = {}, A[kArray] = {}, H[kArray] = {}, alpha[kArray] = {};
    float L[kArray] = {}, MU[kArray] = {}, Z[kArray] = {}, B[kArray] = {}, C[kArray] = {}, D[kArray] = {};
    for (int i = 1; i <= n; ++i) {
        X[i] = x[i - 1];
        A[i] = y[i - 1];
    }
    for (int i = 1; i <= n - 1; ++i)
        H[i] = X[i + 1] - X[i];
    for (int i = 2; i <= n - 1; ++i)
        alpha[i] = 3.0f * (A[i + 1] * H[i - 1] - (X[i + 1] - X[i - 1]) * A[i] + A[i - 1] * H[i]) / (H[i - 1] * H[i]);
    L[1] = 1.0f;
    MU[1] = 0.0f;
    Z[1] = 0.0f;
    for (int i = 2; i <= n - 1; ++i) {
        L[i] = 2.0f * (X[i + 1] - X[i - 1]) - H[i - 1] * MU[i - 1];
        if (L[i] == 0.0f)
            L[i] = 0.001f;
        MU[i] = (1.0f / L[i]) * H[i];
        Z[i] = (alpha[i] - H[i - 1] * Z[i - 1]) * (1.0f / L[i]);
    }
    L[n] = 1.0f;
    Z[n] = 0.0f;
    C[n] = 0.0f;
    for (int j = n - 1; j >= 1; --j) {
        C[j] = Z[j] - MU[j] * C[j + 1];
        if (H[j] == 0.0f)
            H[j] = 0.001f;
        B[j] = (A[j + 1] - A[j]) * (1.0f / H[j]) - (2.0f * C[j] + C[j + 1]) * H[j] * kThird;
        D[j] = (C[j + 1] - C[j]) * (1.0f / H[j]) * kThird;
    }

    const float step = N > 0 ? (b - a) * (1.0f / static_cast<float>(N)) : 0.0f;
    float t = a;
    int i = 1;
    for (int k = 0; k <= N; ++k) {
        while (i < n - 1 && X[i + 1] <= t)
            ++i;
        const float u = t - X[i];
        const float v = ((D[i] * u + C[i]) * u + B[i]) * u + A[i];
        table[k] = v < 0.0f ? 0.0f : v;
        t = t + step;
    }
    return MP_SUCCESS;
}

int MP_MergeHDRFloatImage(MP_HDRMergeJob* job, int firstRow, int endRow, int progressCode)
{
    using namespace hdrmerge32;
    if (!job || !job->output)
        return MP_ZEROPOINTER;
    const int width = job->width;
    const int height = job->height;
    FIBITMAP* out = job->output;
    if (width <= 0 || height <= 0 || FreeImage_GetImageType(out) != FIT_RGBF ||
        FreeImage_GetWidth(out) != static_cast<unsigned>(width) ||
        FreeImage_GetHeight(out) != static_cast<unsigned>(height))
        return MP_NORESOLUTION;
    firstRow = std::clamp(firstRow, 0, height);
    endRow = std::clamp(endRow, firstRow, height);

    const uint16_t* image = job->image[0];
    const uint16_t* weightmap = job->weightmap[0];
    const int16_t* detailmap = job->detailmap[0];
    const int entries = image && weightmap && detailmap ? 1 : 0;

    // Row buffers: the weight sum followed by one weight row per entry, and the colour accumulator.
    std::unique_ptr<float[]> weights(new (std::nothrow) float[static_cast<size_t>(entries + 1) * width]);
    std::unique_ptr<float[]> accumulator(new (std::nothrow) float[static_cast<size_t>(width) * 3]);
    if (!weights || !accumulator)
        return MP_OUTOFMEMORY;
    float* sum = weights.get();
    float* weight = sum + width;
    float* acc = accumulator.get();

    float lo = 100000.0f, hi = 0.0f;
    for (int y = firstRow; y < endRow; ++y) {
        if (y % 128 == 0)
            MP_EngineProgress(progressCode, static_cast<float>(y) / static_cast<float>(height) * 0.4f);
        const size_t p0 = static_cast<size_t>(y) * width;
        std::fill(acc, acc + 3 * static_cast<size_t>(width), 0.0f);
        if (entries) {
            for (int x = 0; x < width; ++x) {
                const size_t p = p0 + x;
                float w = (static_cast<float>(weightmap[p]) + 2.0f * MP_mapGainLUT[detailmap[p] + 32768]) * kInv65535;
                w = std::max(w, kInv65535) * 1.0f;
                sum[x] = w;
                weight[x] = w;
            }
            for (int x = 0; x < width; ++x)
                if (sum[x] > 0.0f)
                    sum[x] = 1.0f / sum[x];
            const uint16_t* px = image + 3 * p0;
            for (int x = 0; x < width; ++x) {
                const float share = sum[x] * weight[x];
                for (int c = 0; c < 3; ++c)
                    acc[3 * x + c] += static_cast<float>(px[3 * x + c]) * kInv65535 * share;
            }
        }
        auto* line = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(out, height - 1 - y));
        for (int x = 0; x < width; ++x) {
            line[x].red = acc[3 * x];
            line[x].green = acc[3 * x + 1];
            line[x].blue = acc[3 * x + 2];
            const float mean = (acc[3 * x] + acc[3 * x + 1] + acc[3 * x + 2]) / 3.0f;
            lo = std::min(lo, mean);
            hi = std::max(hi, mean);
        }
    }
    weights.reset();
    accumulator.reset();

    MP_EngineProgress(progressCode, 0.25f);
    // With no spread of the means there is nothing to stretch by: the values keep their scale.
    const bool stretch = hi > lo;
    const float offset = stretch ? lo : 0.0f;
    const float scale = stretch ? 1.0f / (hi - lo) : 1.0f;
    const float gamma = MP_UI_GetGamma();
    for (int y = firstRow; y < endRow; ++y) {
        if (y % 128 == 0)
            MP_EngineProgress(progressCode, 0.4f + static_cast<float>(y) / static_cast<float>(height) * 0.4f);
        auto* line = reinterpret_cast<float*>(FreeImage_GetScanLine(out, height - 1 - y));
        for (int i = 0; i < 3 * width; ++i) {
            float v = (line[i] - offset) * scale;
            v = v > 0.0f ? v : 0.0f;
            line[i] = std::pow(v, gamma);
        }
    }
    MP_EngineProgress(progressCode, 0.8f);
    return MP_SUCCESS;
}
