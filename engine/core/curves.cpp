#include "engine/core/curves.h"
#include "engine/core/weighttable.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/settings/calc.h"

short MP_mapGainLUT[MP_CURVE_TABLE_SIZE];

namespace curves {

// Parameters of the table being built, read by the band workers.
struct TableShared {
    float exponent;
    float multiplier;
};

int tableBands() { return std::min(16, MP_UI_GetThreadCount()); }

bool cancelled() { return MP_UI_GetCancelCalculation() != 0; }

// The six-knot natural cubic spline: knots (-0.01, y1), (x2, y2) .. (x5, y5), (1.01, y6), arrays
// indexed 1..6 as in the textbook tridiagonal solution (second derivative 0 at both ends).
struct Spline {
    float a[7], b[7], c[7], d[7], xp[7];
};

Spline solve(float x2, float x3, float x4, float x5, float y1, float y2, float y3, float y4, float y5, float y6)
{
    const float X[7] = {-0.02f, -0.01f, x2, x3, x4, x5, 1.01f};
    const float Y[7] = {0.0f, y1, y2, y3, y4, y5, y6};

    // Two knots at the same x cannot both lie on a curve: the earlier one is left out and the spline
    // runs through the others (the later knot is also the one the evaluation picks at that x). With
    // distinct knots this is the plain six-knot solution.
    int keep[7] = {};
    int m = 0;
    for (int j = 1; j <= 6; ++j)
        if (j == 6 || X[j] != X[j + 1])
            keep[++m] = j;

    float xp[7] = {}, a[7] = {}, b[7] = {}, c[7] = {}, d[7] = {};
    for (int i = 1; i <= m; ++i) {
        xp[i] = X[keep[i]];
        a[i] = Y[keep[i]];
    }
    float T[7] = {};
    for (int i = 1; i < m; ++i)
        T[i] = xp[i + 1] - xp[i];
    float rhs[7] = {};
    for (int i = 2; i < m; ++i)
        rhs[i] = 3.0f * (a[i + 1] * T[i - 1] - a[i] * (xp[i + 1] - xp[i - 1]) + a[i - 1] * T[i]) / (T[i] * T[i - 1]);
    float l[7] = {}, u[7] = {}, z[7] = {};
    l[1] = 1.0f;
    for (int i = 2; i < m; ++i) {
        l[i] = 2.0f * (xp[i + 1] - xp[i - 1]) - T[i - 1] * u[i - 1];
        if (l[i] == 0.0f)
            l[i] = 0.001f;
        u[i] = T[i] / l[i];
        z[i] = (rhs[i] - T[i - 1] * z[i - 1]) / l[i];
    }
    c[m] = 0.0f;
    for (int j = m - 1; j >= 1; --j) {
        c[j] = z[j] - u[j] * c[j + 1];
        b[j] = (a[j + 1] - a[j]) / T[j] - T[j] * (c[j + 1] + 2.0f * c[j]) / 3.0f;
        d[j] = (c[j + 1] - c[j]) / (3.0f * T[j]);
    }

    // Back to the six segments of the record. A left-out knot's segment has length 0 and is never
    // chosen (the later knot at the same x wins); it gets the polynomial of the knot that replaces it,
    // which starts at the same x.
    Spline s{};
    for (int j = 0; j <= 6; ++j)
        s.xp[j] = X[j];
    for (int j = 1, i = 1; j <= 6; ++j) {
        while (keep[i] < j)
            ++i;
        s.a[j] = a[i];
        s.b[j] = b[i];
        s.c[j] = c[i];
        s.d[j] = d[i];
    }
    return s;
}

}  // namespace curves

void MP_calcKernelWidths(int radius, MP_Params* params)
{
    if (!params)
        return;
    std::fill(params->lx, params->lx + MP_LX_SIZE, static_cast<short>(0));
    if (radius > MP_MAX_KERNEL_HEIGHT) {
        params->lx_max = MP_MAX_KERNEL_HEIGHT + 1;
        return;
    }
    const int r = std::max(radius, 0);
    // The exponent's range is 0.01..999; a stored value outside it (or NaN) is brought into it.
    const float stored = params->kernel_exponent;
    const float e = stored > 0.01f ? (stored < 999.0f ? stored : 999.0f) : 0.01f;
    const float c = static_cast<float>(std::max(r, 1));
    int widest = 1;
    for (int g = 0; g <= r; ++g) {
        // Superellipse |dx/r|^(2/e) + |dy/r|^(2/e) = 1 solved for dx at row dy = g.
        const float h = std::pow(1.0f - std::pow(static_cast<float>(g) / c, 2.0f / e), e / 2.0f);
        int w = static_cast<int>(h * static_cast<float>(r));
        if (w % 2 == 0)
            w += 1;  // every half-width is odd
        params->lx[MP_MAX_KERNEL_HEIGHT + g] = static_cast<short>(w);
        params->lx[MP_MAX_KERNEL_HEIGHT - g] = static_cast<short>(w);
        widest = std::max(widest, w);
    }
    params->lx_max = static_cast<short>(widest);
}

int MP_calcLoopstep(int loopstep, int kernelsize, const MP_Params* params)
{
    return MP_calcLoopstep(loopstep, kernelsize, params ? params->cpu_loopstep_mulitplier : 1.0f);
}

int MP_hdPackRows(int kind, const MP_Params* params)
{
    if (!params)
        return 0;
    const float v = MP_twUnit(params->p[1][0]);  // quality slider 0..1
    switch (kind) {
    case 1: {
        const int q = static_cast<int>(v * 9.0f + 0.1f) + 1;  // shown quality 1..10
        return q <= 2 ? 64 : q <= 4 ? 32 : q <= 6 ? 16 : q <= 8 ? 8 : 4;
    }
    case 2:
        return 4;
    case 3: {
        const int q = static_cast<int>(v * 49.0f + 1.0f + 0.001f);  // shown quality 1..50
        return q < 15 ? 16 : 8;
    }
    default:
        return 0;
    }
}

void MP_calcTMedgeprotectBand(TaskFuncParams t)
{
    const auto& sh = *static_cast<const curves::TableShared*>(t.shared);
    for (int i = t.first_row; i < t.end_row; ++i)
        MP_TMedgeprotectLUT[i] = 1.0f - std::pow(static_cast<float>(i) / 65535.0f, sh.exponent) * sh.multiplier;
}

void MP_calcCurveBand(TaskFuncParams t)
{
    const auto& sh = *static_cast<const curves::TableShared*>(t.shared);
    for (int i = t.first_row; i < t.end_row; ++i)
        MP_curveLUT[i] = std::pow(static_cast<float>(i) / 65535.0f, sh.exponent);
}

void MP_calcMapGainBand(TaskFuncParams t)
{
    const float k = static_cast<const curves::TableShared*>(t.shared)->exponent;
    for (int i = t.first_row; i < t.end_row; ++i) {
        const float b = static_cast<float>(i - 32768) / 32768.0f;  // -1..1
        float v;
        if (k < 1.0f) {
            const float sign = b > 0.0f ? 1.0f : (b < 0.0f ? -1.0f : 0.0f);
            v = std::pow(std::fabs(b), 0.5f * k + 0.5f) * sign * k * 32767.0f;
        } else {
            v = std::clamp(b * k, -1.0f, 1.0f) * 32767.0f;
        }
        MP_mapGainLUT[i] = static_cast<short>(static_cast<int>(v));
    }
}

void MP_calcTMedgeprotectLUT(float exponent, float multiplier)
{
    MP_RunTables& run = *MP_runTables;
    if (run.edgeProtectValid && exponent == run.edgeProtectExponent && multiplier == run.edgeProtectMultiplier)
        return;
    run.edgeProtectExponent = exponent;
    run.edgeProtectMultiplier = multiplier;
    run.edgeProtectValid = true;
    if (multiplier >= 0.001f) {
        curves::TableShared sh{exponent, multiplier};
        TaskFuncParams tmpl{};
        tmpl.shared = &sh;
        MP_MT_RunBands(MP_calcTMedgeprotectBand, tmpl, MP_CURVE_TABLE_SIZE, curves::tableBands());
        run.edgeProtectValid = !curves::cancelled();
    }
}

void MP_calcCurveLUT(float parameter)
{
    MP_RunTables& run = *MP_runTables;
    if (run.curvePowerValid && parameter == run.curvePowerParameter)
        return;
    curves::TableShared sh{parameter * 0.999f + 1.0f + 0.001f, 0.0f};  // power 1.001 .. 2.0
    TaskFuncParams tmpl{};
    tmpl.shared = &sh;
    MP_MT_RunBands(MP_calcCurveBand, tmpl, MP_CURVE_TABLE_SIZE, curves::tableBands());
    run.curvePowerParameter = parameter;
    run.curvePowerValid = !curves::cancelled();
}

void MP_calcMapGainLUT(float strength)
{
    // The strength is a slider's relative value; keep the gain finite whatever is stored.
    const float x = strength >= 0.0f ? std::min(strength, 1.0e6f) : 0.0f;
    curves::TableShared sh{2.0f * x, 0.0f};
    TaskFuncParams tmpl{};
    tmpl.shared = &sh;
    MP_MT_RunBands(MP_calcMapGainBand, tmpl, MP_CURVE_TABLE_SIZE, MP_UI_GetThreadCount());
}

void MP_cubicSpline(float x1, float x2, float x3, float x4, float x5, float x6, float y1, float y2, float y3,
                    float y4, float y5, float y6, MP_Params* params)
{
    (void)x1;
    (void)x6;
    if (!params)
        return;
    const curves::Spline s = curves::solve(x2, x3, x4, x5, y1, y2, y3, y4, y5, y6);
    std::memcpy(params->a, s.a, sizeof s.a);
    std::memcpy(params->b, s.b, sizeof s.b);
    std::memcpy(params->c, s.c, sizeof s.c);
    std::memcpy(params->d, s.d, sizeof s.d);
    std::memcpy(params->xp, s.xp, sizeof s.xp);
}

void MP_cubicSplineFromCoefficients(int first, int end, float* table, float x1, float x2, float x3, float x4,
                                    float x5, float x6, float y1, float y2, float y3, float y4, float y5,
                                    float y6)
{
    (void)x1;
    (void)x6;
    if (!table)
        return;
    first = std::max(first, 0);
    end = std::min(end, MP_CURVE_TABLE_SIZE);
    if (first >= end)
        return;
    const curves::Spline s = curves::solve(x2, x3, x4, x5, y1, y2, y3, y4, y5, y6);
    for (int i = first; i < end; ++i)
        table[i] = MP_cubicSplineFromCoefficients(static_cast<float>(i) / 65535.0f, s.a, s.b, s.c, s.d, s.xp);
}

float MP_calcSplineCurve(float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1, float y2,
                         float y3, float y4, float y5, float y6, int clamp)
{
    (void)x1;
    (void)x6;
    if (y1 == y2 && y1 == y3 && y1 == y4 && y1 == y5 && y1 == y6)
        return y1;
    const curves::Spline s = curves::solve(x2, x3, x4, x5, y1, y2, y3, y4, y5, y6);
    const float y = MP_twSplineValue(x, s.a, s.b, s.c, s.d, s.xp);
    return clamp != 0 ? MP_twUnit(y) : y;
}
