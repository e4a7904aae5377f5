/*
 * Fits the spline with one forward elimination and one back substitution over 1-based stack
 * arrays, then steps through the N + 1 table positions. The piece index only moves forward during
 * that walk, so the result relies on a not lying above b. With n = 1 neither sweep runs, B, C and
 * D stay zero and each entry is y[0] held at 0 or above.
 */
#include "engine/core/services/hdrmerge32.h"

#include "engine/core/codes.h"

namespace hdrmerge32 {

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
    // Natural ends: the second derivative is 0 at both end points, which fixes C[1] and C[n] at 0.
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
    // C[j] needs C[j + 1], hence the descent. Points (0, 0), (1, 1), (2, 0) give alpha[2] = -6,
    // L[2] = 4, C[2] = -1.5, B[1] = 1.5 and D[1] = -0.5, so piece 1 reaches 1 at u = 1.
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
        // A position exactly on an inner point belongs to the piece starting there, where u = 0
        // returns A[i] itself.
        while (i < n - 1 && X[i + 1] <= t)
            ++i;
        const float u = t - X[i];
        const float v = ((D[i] * u + C[i]) * u + B[i]) * u + A[i];
        table[k] = v < 0.0f ? 0.0f : v;
        t = t + step;
    }
    return MP_SUCCESS;
}
