// Radiance merge of an exposure series. The camera response is recovered after Debevec and Malik,
// "Recovering High Dynamic Range Radiance Maps from Photographs" (1997): at sample pixels j of frames k
// with code values Z_kj and exposure times t_k, minimise
//   sum_kj [w(Z_kj) (g(Z_kj) - ln E_j - ln t_k)]^2 + lambda sum_z [w(z) g''(z)]^2,   g(128) = 0,
// with the hat w(z) = min(z, 255 - z). The frames are then linearised through g, divided by their
// relative exposures and averaged with weights that vanish where a frame clips.
#include "engine/ops/merge/radiance.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/record.h"
#include "engine/core/tasks.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/merge/deghost.h"

namespace radiance {

constexpr int kZ = MP_RESPONSE_POINTS;
constexpr float kInv65535 = 1.0f / 65535.0f;

inline int codePoint(uint16_t v) { return (static_cast<int>(v) * (kZ - 1) + 32767) / 65535; }

// Merge weight of a code value z (0..1): 0 below 0.002, rising to 1 at 0.1, 1 up to 0.8, falling to 0 at
// 0.96 and 0 above: the noisy bottom and the clipped top of a frame count for nothing.
inline float hat(float z)
{
    if (z <= 0.002f || z >= 0.96f)
        return 0.0f;
    if (z < 0.1f)
        return (z - 0.002f) / 0.098f;
    if (z > 0.8f)
        return (0.96f - z) / 0.16f;
    return 1.0f;
}

// Linear value of a 16-bit sample through the response, interpolated between the code points.
inline float linearValue(const float* g, uint16_t v)
{
    const float p = static_cast<float>(v) * kInv65535 * (kZ - 1);
    const int i = std::min(static_cast<int>(p), kZ - 2);
    const float f = p - static_cast<float>(i);
    return std::exp(g[i] + (g[i + 1] - g[i]) * f);
}

// Sample pixels on a coarse grid with their unevenness: of the 5 x 5 codes v(dx, dy) around the pixel,
// the largest distance from their least-squares plane a + b dx + c dy (a the mean, b = sum dx v / 50 and
// c = sum dy v / 50 on the symmetric grid), the largest over the channels. A smooth gradient (a cloud, a
// lit wall) is even and its centre pixel still shows one radiance; an edge, JPEG ringing or texture is not.
struct Sample {
    int x, y;
    float unevenness;
};

std::vector<Sample> flatSamples(int width, int height, const uint16_t* image, int step)
{
    std::vector<Sample> out;
    constexpr int r = 2;
    for (int y = step / 2; y < height; y += step)
        for (int x = step / 2; x < width; x += step) {
            float worst = 0.0f;
            for (int c = 0; c < 3; ++c) {
                float v[25];
                float a = 0.0f, bx = 0.0f, by = 0.0f;
                for (int dy = -r; dy <= r; ++dy)
                    for (int dx = -r; dx <= r; ++dx) {
                        const int xx = std::clamp(x + dx, 0, width - 1), yy = std::clamp(y + dy, 0, height - 1);
                        const float z = image[(static_cast<size_t>(yy) * width + xx) * 3 + c];
                        v[(dy + r) * 5 + dx + r] = z;
                        a += z;
                        bx += static_cast<float>(dx) * z;
                        by += static_cast<float>(dy) * z;
                    }
                a /= 25.0f;
                bx /= 50.0f;
                by /= 50.0f;
                for (int dy = -r; dy <= r; ++dy)
                    for (int dx = -r; dx <= r; ++dx)
                        worst = std::max(worst, std::fabs(v[(dy + r) * 5 + dx + r] - a - bx * dx - by * dy));
            }
            out.push_back({x, y, worst});
        }
    return out;
}

// A candidate more uneven than 1.5 % of full scale (4 levels of an 8-bit code, several times the noise
// of a camera's frame) lies on an edge or in texture. Its codes need not show one radiance: a JPEG's
// 4:2:0 chroma and block transform, and any resampling by the alignment, mix the two sides of an edge in
// code space, after the response, so the frames hold mixtures that no single E_j explains through g.
// Debevec and Malik take their pixels from regions of low variance for this reason. A code bin that only
// such samples reach stays empty, and the smoothness term bridges it.
constexpr float kFlatLimit = 0.015f * 65535.0f;

// Cholesky solve of the symmetric positive definite n x n system A x = b in place (A lower part used).
bool choleskySolve(std::vector<double>& A, std::vector<double>& b, int n)
{
    for (int j = 0; j < n; ++j) {
        double* Aj = &A[static_cast<size_t>(j) * n];
        double d = Aj[j];
        for (int k = 0; k < j; ++k)
            d -= Aj[k] * Aj[k];
        if (!(d > 0.0))
            return false;
        d = std::sqrt(d);
        Aj[j] = d;
        const double inv = 1.0 / d;
        for (int i = j + 1; i < n; ++i) {
            double* Ai = &A[static_cast<size_t>(i) * n];
            double s = Ai[j];
            for (int k = 0; k < j; ++k)
                s -= Ai[k] * Aj[k];
            Ai[j] = s * inv;
        }
    }
    for (int i = 0; i < n; ++i) {
        const double* Ai = &A[static_cast<size_t>(i) * n];
        double s = b[i];
        for (int k = 0; k < i; ++k)
            s -= Ai[k] * b[k];
        b[i] = s / Ai[i];
    }
    for (int i = n - 1; i >= 0; --i) {
        double s = b[i];
        for (int k = i + 1; k < n; ++k)
            s -= A[static_cast<size_t>(k) * n + i] * b[k];
        b[i] = s / A[static_cast<size_t>(i) * n + i];
    }
    return true;
}

inline float debevecHat(int z) { return static_cast<float>(std::min(z, kZ - 1 - z)); }

// The weight of a code in the recovery's data terms: the hat, but nothing at the very bottom nor from
// 0.96 up, where the merge gives a code no weight either. A clipped pixel's noise (and a JPEG's ringing)
// reaches a few levels below white; taken as data it ties the top codes to radiances far above them and
// bends the top of g by a third of a stop.
inline float dataWeight(int z) { return z <= 2 || z >= kZ - 12 ? 0.0f : debevecHat(z); }

// ---- The merge

struct MergeShared {
    int width, count;
    const uint16_t* const* images;
    const int16_t* ghost[MP_RADIANCE_MAXEXPOSURES];
    float scale[MP_RADIANCE_MAXEXPOSURES];  // g_k (global weight) for the numerator
    float time[MP_RADIANCE_MAXEXPOSURES];   // t_k relative to the reference
    int reference, shortest, longest;
    int rowOffset;      // the bands count rows from here
    const float* lin;   // 3 x 65536 linear values
    const float* hats;  // 65536 merge weights
    float* radiance;
    float* rows;        // per band: 6 rows of width floats
    size_t bandFloats;
};

void mergeBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const MergeShared*>(t.shared);
    const int W = s.width, n = 3 * W;
    float* num = s.rows + s.bandFloats * static_cast<size_t>(t.band_index);
    float* den = num + n;
    const float* linR = s.lin;
    const float* linG = s.lin + 65536;
    const float* linB = s.lin + 2 * 65536;
    for (int y = t.first_row + s.rowOffset; y < t.end_row + s.rowOffset; ++y) {
        const size_t p0 = static_cast<size_t>(y) * W;
        std::fill(num, num + 2 * n, 0.0f);
        for (int k = 0; k < s.count; ++k) {
            const float gk = s.scale[k];
            if (gk <= 0.0f)
                continue;
            const float tk = s.time[k];
            const uint16_t* px = s.images[k] + 3 * p0;
            const int16_t* d = s.ghost[k] ? s.ghost[k] + p0 : nullptr;
            // num += w d g f^-1(z), den += w d g t: the weighted mean of f^-1(z_k) / t_k with weights
            // w d g t_k, which favours the longer exposures where several are well exposed.
            for (int x = 0; x < W; ++x) {
                const float dk = d ? gk * MP_DeGhostFactor(d[x]) : gk;
                const uint16_t r = px[3 * x], g = px[3 * x + 1], b = px[3 * x + 2];
                const float wr = s.hats[r] * dk, wg = s.hats[g] * dk, wb = s.hats[b] * dk;
                num[3 * x] += wr * linR[r];
                num[3 * x + 1] += wg * linG[g];
                num[3 * x + 2] += wb * linB[b];
                den[3 * x] += wr * tk;
                den[3 * x + 1] += wg * tk;
                den[3 * x + 2] += wb * tk;
            }
        }
        float* out = s.radiance + 3 * p0;
        const uint16_t* ref = s.images[s.reference] + 3 * p0;
        const uint16_t* shortest = s.images[s.shortest] + 3 * p0;
        const uint16_t* longest = s.images[s.longest] + 3 * p0;
        const float ts = 1.0f / s.time[s.shortest], tl = 1.0f / s.time[s.longest];
        const int16_t* ds = s.ghost[s.shortest] ? s.ghost[s.shortest] + p0 : nullptr;
        const int16_t* dl = s.ghost[s.longest] ? s.ghost[s.longest] + p0 : nullptr;
        // A frame that the de-ghost map takes out at a pixel stands in for nothing there either.
        auto out_of = [](const int16_t* d, int x) { return d && MP_DeGhostFactor(d[x]) <= 0.0f; };
        const float tr = 1.0f / s.time[s.reference];
        for (int i = 0; i < n; ++i) {
            const float* lin = s.lin + 65536 * (i % 3);
            if (den[i] > 0.0f) {
                out[i] = num[i] / den[i];
            } else if (ref[i] >= 32768) {
                // Clipped in every frame: the shortest exposure's value is the best lower bound.
                out[i] = out_of(ds, i / 3) ? lin[ref[i]] * tr : lin[shortest[i]] * ts;
            } else {
                out[i] = out_of(dl, i / 3) ? lin[ref[i]] * tr : lin[longest[i]] * tl;
            }
        }
    }
}

// Per band histograms of log2 L for the percentiles of the dynamics mapping.
constexpr int kBins = 8192;
constexpr float kLogLo = -48.0f, kLogHi = 48.0f;

struct MapShared {
    int width;
    float lr, lg, lb;
    const float* radiance;
    uint16_t* destination;
    uint32_t* histograms;  // per band kBins
    float lo, span;        // log2 range
    float curve[4097];
};

inline float luminance(const MapShared& s, const float* p) { return s.lr * p[0] + s.lg * p[1] + s.lb * p[2]; }

void histogramBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const MapShared*>(t.shared);
    uint32_t* h = s.histograms + static_cast<size_t>(t.band_index) * kBins;
    std::fill(h, h + kBins, 0u);
    constexpr float kScale = kBins / (kLogHi - kLogLo);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const float* p = s.radiance + static_cast<size_t>(y) * s.width * 3;
        for (int x = 0; x < s.width; ++x) {
            const float L = luminance(s, p + 3 * x);
            if (!(L > 0.0f))
                continue;
            // An infinite luminance (exposure settings far outside a camera's) has no logarithm to bin: it
            // counts as the brightest bin, as the mapping shows it white.
            if (!std::isfinite(L)) {
                ++h[kBins - 1];
                continue;
            }
            const int b = static_cast<int>((std::log2(L) - kLogLo) * kScale);
            ++h[std::clamp(b, 0, kBins - 1)];
        }
    }
}

void mapBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const MapShared*>(t.shared);
    const float inv = s.span > 0.0f ? 1.0f / s.span : 0.0f;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const float* p = s.radiance + static_cast<size_t>(y) * s.width * 3;
        uint16_t* out = s.destination + static_cast<size_t>(y) * s.width * 3;
        for (int x = 0; x < s.width; ++x) {
            const float L = luminance(s, p + 3 * x);
            if (!(L > 0.0f) || !std::isfinite(L)) {
                out[3 * x] = out[3 * x + 1] = out[3 * x + 2] = L > 0.0f ? 65535 : 0;
                continue;
            }
            float u = (std::log2(L) - s.lo) * inv;
            u = std::clamp(u, 0.0f, 1.0f) * 4096.0f;
            const int i = std::min(static_cast<int>(u), 4095);
            const float yv = s.curve[i] + (s.curve[i + 1] - s.curve[i]) * (u - static_cast<float>(i));
            // Every channel scaled by one gain k = Y / L (Y = 65535 y) keeps the hue. A colour whose largest
            // channel m lies above its luminance (a blue sky under equal weights) would pass full scale
            // there and be cut flat, losing its detail and its hue; such a pixel is moved towards the grey
            // of its own mapped luminance just far enough that m lands on full scale:
            //   out_c = Y (1 + s (c / L - 1)),   s = (1 / y - 1) / (m / L - 1)   where k m > 65535.
            // The weights sum to 1, so the weighted sum of the channels stays Y for any s: the luminance,
            // which carries the detail, is kept, and only the saturation falls.
            const float* px = p + 3 * x;
            const float k = 65535.0f * yv / L;
            const float m = std::max(px[0], std::max(px[1], px[2]));
            const bool fits = m * k <= 65535.0f;
            const float invL = 1.0f / L;
            const float sat = fits ? 0.0f : (1.0f / yv - 1.0f) / (m * invL - 1.0f);
            const float Y = 65535.0f * yv;
            for (int c = 0; c < 3; ++c) {
                float v = (fits ? px[c] * k : Y * (1.0f + sat * (px[c] * invL - 1.0f))) + 0.5f;
                v = v > 0.0f ? v : 0.0f;
                out[3 * x + c] = static_cast<uint16_t>(v < 65535.0f ? v : 65535.0f);
            }
        }
    }
}

struct Buffers {
    MP_FrameBlock rows, tables;
    bool tablesValid = false;
    MP_CameraResponse tableResponse{};  // the response the tables were made for
};
Buffers& buffers()
{
    static Buffers b;
    return b;
}

int bandCount() { return std::max(1, MP_UI_GetThreadCount()); }

bool validImages(int count, const uint16_t* const* images)
{
    for (int k = 0; k < count; ++k)
        if (!images[k])
            return false;
    return true;
}

// The checks the response recovery and the radiance merge share: the arrays, the size, every frame and
// an exposure above 0 for each. MP_SUCCESS when the arguments are good, else the code to return.
int checkFrames(int width, int height, int count, int leastCount, const uint16_t* const* images,
                const float* exposures)
{
    if (!images || !exposures)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0 || count < leastCount || count > MP_RADIANCE_MAXEXPOSURES)
        return MP_NORESOLUTION;
    if (!validImages(count, images))
        return MP_ZEROPOINTER;
    for (int k = 0; k < count; ++k)
        if (!(exposures[k] > 0.0f) || !std::isfinite(exposures[k]))
            return MP_NORESOLUTION;
    return MP_SUCCESS;
}

// Mean green code value of a frame on a coarse grid, for the brightness order.
float meanCode(int width, int height, const uint16_t* image)
{
    double sum = 0.0;
    int n = 0;
    const int step = std::max(1, std::min(width, height) / 64);
    for (int y = step / 2; y < height; y += step)
        for (int x = step / 2; x < width; x += step, ++n)
            sum += image[(static_cast<size_t>(y) * width + x) * 3 + 1];
    return n ? static_cast<float>(sum / n) : 0.0f;
}

}  // namespace radiance

void MP_LinearResponse(MP_CameraResponse* response)
{
    if (!response)
        return;
    for (int c = 0; c < 3; ++c) {
        response->logValue[c][0] = -30.0f;
        for (int i = 1; i < radiance::kZ; ++i)
            response->logValue[c][i] = std::log(static_cast<float>(i) / (radiance::kZ - 1));
    }
}

float MP_ExposureFromSettings(float exposureTime, float aperture, float iso)
{
    // What a camera can record: anything outside is a damaged or made-up tag, not an exposure. The
    // negated comparisons also refuse NaN.
    if (!(exposureTime >= MP_EXPOSURE_TIME_MIN && exposureTime <= MP_EXPOSURE_TIME_MAX))
        return 0.0f;
    if (!(aperture <= 0.0f || (aperture >= MP_APERTURE_MIN && aperture <= MP_APERTURE_MAX)))
        return 0.0f;
    if (!(iso <= 0.0f || (iso >= MP_ISO_MIN && iso <= MP_ISO_MAX)))
        return 0.0f;
    const float n = aperture > 0.0f ? aperture : 1.0f;
    const float s = iso > 0.0f ? iso : 100.0f;
    return exposureTime * s / (100.0f * n * n);
}

int MP_RecoverResponse(int width, int height, int count, const uint16_t* const* images, const float* exposures,
                       float lambda, MP_CameraResponse* response)
{
    using namespace radiance;
    if (!response)
        return MP_ZEROPOINTER;
    if (const int code = checkFrames(width, height, count, 2, images, exposures); code != MP_SUCCESS)
        return code;
    if (!(lambda > 0.0f))
        lambda = 20.0f;

    // Candidates: locally flat points of a grid of about 64 x 64 over the frame, judged in every frame.
    const int step = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(width) * height / 4096.0)));
    std::vector<Sample> candidates;
    try {
        candidates = flatSamples(width, height, images[0], step);
        for (int k = 1; k < count; ++k) {
            const std::vector<Sample> other = flatSamples(width, height, images[k], step);
            for (size_t i = 0; i < candidates.size(); ++i)
                candidates[i].unevenness = std::max(candidates[i].unevenness, other[i].unevenness);
        }
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }

    const int binsPerFrame = std::clamp(480 / count, 8, 64);
    MP_CameraResponse result{};
    for (int c = 0; c < 3; ++c) {
        // For every frame and every bin of its code range, the most even candidate of that bin that is even
        // enough.
        std::vector<int> chosen;
        std::vector<float> bestUnevenness(static_cast<size_t>(binsPerFrame) * count, 1e30f);
        std::vector<int> bestIndex(static_cast<size_t>(binsPerFrame) * count, -1);
        for (size_t i = 0; i < candidates.size(); ++i) {
            const size_t p = (static_cast<size_t>(candidates[i].y) * width + candidates[i].x) * 3 + c;
            for (int k = 0; k < count; ++k) {
                const int z = codePoint(images[k][p]);
                if (dataWeight(z) <= 0.0f)
                    continue;
                const size_t b = static_cast<size_t>(k) * binsPerFrame + z * binsPerFrame / kZ;
                if (candidates[i].unevenness < bestUnevenness[b] && candidates[i].unevenness <= kFlatLimit) {
                    bestUnevenness[b] = candidates[i].unevenness;
                    bestIndex[b] = static_cast<int>(i);
                }
            }
        }
        for (int idx : bestIndex)
            if (idx >= 0 && std::find(chosen.begin(), chosen.end(), idx) == chosen.end())
                chosen.push_back(idx);
        const int N = static_cast<int>(chosen.size());
        if (N < 8) {
            MP_LinearResponse(response);
            return MP_NOSTRUCTURE;
        }
        // Normal equations of the weighted least-squares system in the unknowns g(0..255), ln E_1..N.
        const int n = kZ + N;
        std::vector<double> A, b;
        try {
            A.assign(static_cast<size_t>(n) * n, 0.0);
            b.assign(n, 0.0);
        } catch (const std::bad_alloc&) {
            return MP_OUTOFMEMORY;
        }
        auto at = [&](int i, int j) -> double& { return A[static_cast<size_t>(i) * n + j]; };
        // The codes a sample ties to another frame: only a sample seen with weight in two frames says
        // anything about g (alone, its own ln E_j absorbs any value).
        bool tied[kZ] = {};
        for (int j = 0; j < N; ++j) {
            const Sample& sm = candidates[chosen[j]];
            const size_t p = (static_cast<size_t>(sm.y) * width + sm.x) * 3 + c;
            int seen = 0;
            for (int k = 0; k < count; ++k)
                seen += dataWeight(codePoint(images[k][p])) > 0.0f ? 1 : 0;
            if (seen >= 2)
                for (int k = 0; k < count; ++k)
                    if (const int z = codePoint(images[k][p]); dataWeight(z) > 0.0f)
                        tied[z] = true;
            for (int k = 0; k < count; ++k) {
                const int z = codePoint(images[k][p]);
                const double w = dataWeight(z);
                if (w <= 0.0)
                    continue;
                // Row: w g(z) - w lnE_j = w ln t_k.
                const double w2 = w * w, rhs = w2 * std::log(static_cast<double>(exposures[k]));
                at(z, z) += w2;
                at(kZ + j, kZ + j) += w2;
                at(z, kZ + j) -= w2;
                at(kZ + j, z) -= w2;
                b[z] += rhs;
                b[kZ + j] -= rhs;
            }
        }
        for (int z = 1; z < kZ - 1; ++z) {
            // Row: lambda w(z) (g(z-1) - 2 g(z) + g(z+1)) = 0.
            const double w = lambda * std::max(1.0f, debevecHat(z));
            const int idx[3] = {z - 1, z, z + 1};
            const double coef[3] = {w, -2.0 * w, w};
            for (int a = 0; a < 3; ++a)
                for (int e = 0; e < 3; ++e)
                    at(idx[a], idx[e]) += coef[a] * coef[e];
        }
        at(kZ / 2, kZ / 2) += 1e6;  // g(128) = 0
        if (!choleskySolve(A, b, n)) {
            MP_LinearResponse(response);
            return MP_NOSTRUCTURE;
        }
        for (int z = 0; z < kZ; ++z)
            result.logValue[c][z] = static_cast<float>(b[z]);
        // Beyond the codes the samples tie, only the smoothness term shapes g, and its straight
        // continuation drifts (0.35 stops at code 238 for a scene with nothing between the wall and the
        // clipped sky). There g follows the display gamma's shape from the last tied code:
        //   g(z) = g(z_e) + 2.2 (ln z - ln z_e).
        int lo = 0, hi = kZ - 1;
        while (lo < kZ && !tied[lo])
            ++lo;
        while (hi >= 0 && !tied[hi])
            --hi;
        if (lo < hi) {
            float* g = result.logValue[c];
            for (int z = hi + 1; z < kZ; ++z)
                g[z] = g[hi] + 2.2f * (std::log(static_cast<float>(z)) - std::log(static_cast<float>(hi)));
            for (int z = lo - 1; z >= 1; --z)
                g[z] = g[lo] + 2.2f * (std::log(static_cast<float>(z)) - std::log(static_cast<float>(lo)));
            if (lo > 0)
                g[0] = g[1] - 30.0f;
        }
    }
    // Increasing, and one common shift for all channels so that their balance at code 128 is kept.
    float top = 0.0f;
    for (int c = 0; c < 3; ++c) {
        float* g = result.logValue[c];
        for (int z = kZ / 2 + 1; z < kZ; ++z)
            g[z] = std::max(g[z], g[z - 1] + 1e-4f);
        for (int z = kZ / 2 - 1; z >= 0; --z)
            g[z] = std::min(g[z], g[z + 1] - 1e-4f);
        top += g[kZ - 1] / 3.0f;
    }
    for (int c = 0; c < 3; ++c)
        for (int z = 0; z < kZ; ++z)
            result.logValue[c][z] -= top;
    *response = result;
    return MP_SUCCESS;
}

int MP_EstimateExposures(int width, int height, int count, const uint16_t* const* images,
                         const MP_CameraResponse* response, const float* known, int reference, float* exposures)
{
    using namespace radiance;
    if (!images || !exposures)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0 || count < 1 || count > MP_RADIANCE_MAXEXPOSURES || reference < 0 ||
        reference >= count)
        return MP_NORESOLUTION;
    if (!validImages(count, images))
        return MP_ZEROPOINTER;
    MP_CameraResponse gamma;
    if (!response) {
        for (int c = 0; c < 3; ++c) {
            gamma.logValue[c][0] = -30.0f;
            for (int i = 1; i < kZ; ++i)
                gamma.logValue[c][i] = 2.2f * std::log(static_cast<float>(i) / (kZ - 1));
        }
        response = &gamma;
    }
    // Brightness order of the frames.
    int order[MP_RADIANCE_MAXEXPOSURES];
    float mean[MP_RADIANCE_MAXEXPOSURES];
    for (int k = 0; k < count; ++k) {
        order[k] = k;
        mean[k] = meanCode(width, height, images[k]);
    }
    std::stable_sort(order, order + count, [&](int a, int b) { return mean[a] < mean[b]; });

    int code = MP_SUCCESS;
    float logT[MP_RADIANCE_MAXEXPOSURES] = {};
    const int step = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(width) * height / 65536.0)));
    std::vector<float> ratios;
    try {
        ratios.reserve(static_cast<size_t>(3) * (width / step + 1) * (height / step + 1));
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    for (int i = 1; i < count; ++i) {
        const uint16_t* a = images[order[i - 1]];
        const uint16_t* b = images[order[i]];
        ratios.clear();
        for (int y = step / 2; y < height; y += step)
            for (int x = step / 2; x < width; x += step) {
                const size_t p = (static_cast<size_t>(y) * width + x) * 3;
                for (int c = 0; c < 3; ++c) {
                    const float za = a[p + c] * kInv65535, zb = b[p + c] * kInv65535;
                    if (za < 0.05f || za > 0.9f || zb < 0.05f || zb > 0.9f)
                        continue;
                    ratios.push_back(std::log(linearValue(response->logValue[c], b[p + c])) -
                                     std::log(linearValue(response->logValue[c], a[p + c])));
                }
            }
        float step_ = 2.0f * std::log(2.0f);
        if (ratios.size() >= 16) {
            auto mid = ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2);
            std::nth_element(ratios.begin(), mid, ratios.end());
            step_ = *mid;
        } else {
            code = MP_NOSTRUCTURE;
        }
        logT[order[i]] = logT[order[i - 1]] + step_;
    }
    // The steps are medians of finite log ratios, but many large ones could still overflow exp.
    for (int k = 0; k < count; ++k)
        exposures[k] = std::exp(std::clamp(logT[k] - logT[reference], -80.0f, 80.0f));
    if (known && known[reference] > 0.0f)
        for (int k = 0; k < count; ++k)
            if (known[k] > 0.0f && std::isfinite(known[k]))
                exposures[k] = known[k] / known[reference];
    return code;
}

int MP_MergeRadiance(int width, int height, int count, const uint16_t* const* images, const float* exposures,
                     const int16_t* const* deghostmaps, const float* globalweights,
                     const MP_CameraResponse* response, int reference, float* radiance, int firstRow,
                     int endRow)
{
    using namespace radiance;
    if (!radiance)
        return MP_ZEROPOINTER;
    if (const int code = checkFrames(width, height, count, 1, images, exposures); code != MP_SUCCESS)
        return code;
    if (reference < 0 || reference >= count)
        return MP_NORESOLUTION;
    firstRow = std::clamp(firstRow, 0, height);
    endRow = std::clamp(endRow, firstRow, height);

    MergeShared s{};
    s.width = width;
    s.count = count;
    s.images = images;
    s.reference = reference;
    s.radiance = radiance;
    bool any = false;
    for (int k = 0; k < count; ++k) {
        const float g = globalweights ? globalweights[k] : 1.0f;
        s.scale[k] = g > 0.0f && std::isfinite(g) ? g : 0.0f;
        any = any || s.scale[k] > 0.0f;
        s.time[k] = exposures[k] / exposures[reference];
        s.ghost[k] = deghostmaps ? deghostmaps[k] : nullptr;
    }
    if (!any)
        s.scale[reference] = 1.0f;
    s.shortest = s.longest = -1;
    for (int k = 0; k < count; ++k) {
        if (s.scale[k] <= 0.0f)
            continue;
        if (s.shortest < 0 || s.time[k] < s.time[s.shortest])
            s.shortest = k;
        if (s.longest < 0 || s.time[k] > s.time[s.longest])
            s.longest = k;
    }

    const int bands = std::max(1, std::min(bandCount(), endRow - firstRow));
    s.bandFloats = static_cast<size_t>(6) * width + 16;
    auto* rows = static_cast<float*>(buffers().rows.get(s.bandFloats * bands * sizeof(float)));
    auto* tables = static_cast<float*>(buffers().tables.get(4 * 65536 * sizeof(float)));
    if (!rows || !tables) {
        buffers().tablesValid = false;
        return MP_OUTOFMEMORY;
    }
    s.rows = rows;
    MP_CameraResponse linear;
    if (!response) {
        MP_LinearResponse(&linear);
        response = &linear;
    }
    // The linear values and weights of every 16-bit sample, made again only for another response.
    Buffers& buf = buffers();
    if (!buf.tablesValid || std::memcmp(&buf.tableResponse, response, sizeof(MP_CameraResponse)) != 0) {
        for (int c = 0; c < 3; ++c)
            for (int v = 0; v < 65536; ++v)
                tables[c * 65536 + v] = linearValue(response->logValue[c], static_cast<uint16_t>(v));
        for (int v = 0; v < 65536; ++v)
            tables[3 * 65536 + v] = hat(static_cast<float>(v) * kInv65535);
        buf.tableResponse = *response;
        buf.tablesValid = true;
    }
    s.lin = tables;
    s.hats = tables + 3 * 65536;
    s.rowOffset = firstRow;
    MP_MT_RunBands(radiance::mergeBand, MP_MT_Task(&s), endRow - firstRow, bands);
    return MP_SUCCESS;
}

float MP_HDRDynamicsCurve(float v, float t)
{
    v = std::clamp(std::isfinite(v) ? v : 0.5f, 0.0f, 1.0f);
    const float b = 1.4f * std::fabs(v - 0.5f) + 0.1f;
    const float h = 1.732f - 1.722f * v;
    const float g = 1.0f / (std::exp(5.0f * b) * h + 1.0f);
    const float f = 1.0f / (std::exp(-5.0f * b) * h + 1.0f) - g;
    const float x = 10.0f * std::clamp(t, 0.0f, 1.0f) - 5.0f;
    return std::clamp((1.0f / (std::exp(-b * x) * h + 1.0f) - g) / f, 0.0f, 1.0f);
}

int MP_RadianceToMerged(int width, int height, const float* radiance, float dynamics, uint16_t* destination)
{
    using namespace radiance;
    if (!radiance || !destination)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_NORESOLUTION;
    auto s = std::make_unique<MapShared>();
    s->width = width;
    // The engine's weights, made to sum to 1 without a negative one (the mapping keeps the weighted sum);
    // none above 0 counts the channels alike.
    MP_UI_GetLuminanceWeights(&s->lr, &s->lg, &s->lb);
    s->lr = std::max(s->lr, 0.0f);
    s->lg = std::max(s->lg, 0.0f);
    s->lb = std::max(s->lb, 0.0f);
    const float sum = s->lr + s->lg + s->lb;
    if (sum > 0.0f && std::isfinite(sum)) {
        s->lr /= sum;
        s->lg /= sum;
        s->lb /= sum;
    } else {
        s->lr = s->lg = s->lb = 1.0f / 3.0f;
    }
    s->radiance = radiance;
    s->destination = destination;
    const int bands = std::min(bandCount(), height);
    s->histograms = static_cast<uint32_t*>(buffers().rows.get(static_cast<uint64_t>(bands) * kBins * sizeof(uint32_t)));
    if (!s->histograms)
        return MP_OUTOFMEMORY;
    MP_MT_RunBands(histogramBand, MP_MT_Task(s.get()), height, bands);
    std::vector<uint64_t> hist(kBins, 0);
    uint64_t total = 0;
    for (int band = 0; band < bands; ++band)
        for (int i = 0; i < kBins; ++i) {
            hist[i] += s->histograms[static_cast<size_t>(band) * kBins + i];
            total += s->histograms[static_cast<size_t>(band) * kBins + i];
        }
    const double binWidth = (kLogHi - kLogLo) / kBins;
    double lo = 0.0, hi = 0.0;
    if (total > 0) {
        const uint64_t a = total / 2000, b = total - total / 2000;
        uint64_t run = 0;
        int ia = -1, ib = -1;
        for (int i = 0; i < kBins; ++i) {
            run += hist[i];
            if (ia < 0 && run > a)
                ia = i;
            if (ib < 0 && run >= b)
                ib = i;
        }
        lo = kLogLo + ia * binWidth;
        hi = kLogLo + (ib + 1) * binWidth;
    }
    s->lo = static_cast<float>(lo);
    s->span = static_cast<float>(hi - lo);
    for (int i = 0; i <= 4096; ++i)
        s->curve[i] = MP_HDRDynamicsCurve(dynamics, static_cast<float>(i) / 4096.0f);
    MP_MT_RunBands(mapBand, MP_MT_Task(s.get()), height, bands);
    return MP_SUCCESS;
}
