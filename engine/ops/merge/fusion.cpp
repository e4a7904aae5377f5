// Exposure fusion after Mertens, Kautz and Van Reeth, "Exposure Fusion" (2007): every exposure is split
// into a Laplacian pyramid, its normalised weight map into a Gaussian pyramid, and the result pyramid
//   L{R}_l(i, j) = sum_k G{W_k}_l(i, j) L{I_k}_l(i, j)
// is collapsed, so that well-exposed parts of each frame are blended at every scale without seams.
//
// Memory: the full-size Laplacian level L{I_k}_0 = I_k - up(G{I_k}_1) is never stored. The levels above
// full size are built and summed one exposure at a time; only the half-size level G{I_k}_1 of every
// exposure is kept (in 16 bits), and the last pass computes, row by row,
//   R_0 = sum_k W_k (I_k - up(G{I_k}_1)) + up(C_1)
// with C_1 the collapsed result pyramid above full size. Each frame is read twice in all.
#include "engine/ops/merge/fusion.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/settings/calc.h"
#include "engine/core/tasks.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/merge/deghost.h"

namespace fusion {

constexpr int kMaxLevels = 16;

// Grow-only work memory of the fusion and the normalisation, kept between runs.
struct Blocks {
    MP_FrameBlock pyramid, half, rows, quality, smooth;
    MP_FusionQuality qualityKey{};  // the measures the quality tables were made for
    bool qualityValid = false;
};
std::unique_ptr<Blocks>& blocks()
{
    static std::unique_ptr<Blocks> b;
    if (!b)
        b = std::make_unique<Blocks>();
    return b;
}

inline int clampi(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

inline uint16_t toSample(float v)
{
    v = v + 0.5f;
    v = v > 0.0f ? v : 0.0f;
    v = v < 65535.0f ? v : 65535.0f;
    return static_cast<uint16_t>(v);
}

// ---- Weight normalisation

// Quality tables, 65,536 floats each: the contrast term by Laplacian index (|lap| of the grey sums
// R + G + B, shifted right by kLapShift), the saturation term by the channels' standard deviation in
// code units, the well-exposedness term by code value and the rating term by map value.
constexpr int kLapShift = 3;
struct QualityTables {
    const float* contrast;
    const float* saturation;
    const float* exposed;
    const float* rating;
};

// The tables of one set of measures, made again only when the measures change.
bool qualityTables(const MP_FusionQuality& q, QualityTables& out)
{
    Blocks& b = *blocks();
    auto* t = static_cast<float*>(b.quality.get(4 * 65536 * sizeof(float)));
    if (!t) {
        b.qualityValid = false;
        return false;
    }
    out = {t, t + 65536, t + 2 * 65536, t + 3 * 65536};
    if (b.qualityValid && std::memcmp(&b.qualityKey, &q, sizeof q) == 0)
        return true;
    const double sigma = q.sigma > 0.0f ? q.sigma : 0.2;
    const double e0 = std::exp(-1.0 / (8.0 * sigma * sigma));
    constexpr double kFloor = 0.002;
    for (int i = 0; i < 65536; ++i) {
        const double z = i / 65535.0;
        // C = |lap| / 3 / 65535 for the grey (R + G + B) / 3 on 0..1, at the middle of the index's step.
        const double c = (i * double(1 << kLapShift) + 0.5 * ((1 << kLapShift) - 1)) / (3.0 * 65535.0);
        const double e = std::max(0.0, (std::exp(-(z - 0.5) * (z - 0.5) / (2.0 * sigma * sigma)) - e0) / (1.0 - e0));
        t[i] = static_cast<float>(std::pow(c + kFloor, double(q.contrast)));
        t[65536 + i] = static_cast<float>(std::pow(z + kFloor, double(q.saturation)));
        t[2 * 65536 + i] = q.exposedness != 0.0f ? static_cast<float>(std::pow(e, double(q.exposedness))) : 1.0f;
        t[3 * 65536 + i] = q.rating != 0.0f ? static_cast<float>(std::pow(z, double(q.rating))) : 1.0f;
    }
    b.qualityKey = q;
    b.qualityValid = true;
    return true;
}

// out[x] = mean of in[x - r .. x + r], in read through its edges repeated: in points at a row padded by r
// on both sides.
inline void padRow(float* row, int W, int r)
{
    for (int i = 0; i < r; ++i) {
        row[i] = row[r];
        row[r + W + i] = row[r + W - 1];
    }
    row[2 * r + W] = row[r + W - 1];
}

inline void boxRow(const float* padded, int W, int r, float* out)
{
    const float inv = 1.0f / float(2 * r + 1);
    float sum = 0.0f;
    for (int i = 0; i <= 2 * r; ++i)
        sum += padded[i];
    for (int x = 0; x < W; ++x) {
        out[x] = sum * inv;
        sum += padded[x + 2 * r + 1] - padded[x];
    }
}

struct NormShared {
    int width, height, count, reference;
    int radius;  // of the shares' smoothing along the rows, 0: none
    const uint16_t* const* maps;
    const uint16_t* const* images;  // null: no quality measures
    QualityTables q;
    float global[MP_FUSION_MAXEXPOSURES];
    const int16_t* ghost[MP_FUSION_MAXEXPOSURES];
    uint16_t* const* out;
    float* scratch;     // per band: (count + 2) rows of width floats, two rows of ints, three grey rows per
                        // frame and two rows of width + 2 radius + 2 floats
    size_t bandFloats;  // floats per band
};

// Grey sums R + G + B of one row.
inline void greyRow(const uint16_t* px, int width, int32_t* grey)
{
    for (int x = 0; x < width; ++x)
        grey[x] = int32_t(px[3 * x]) + int32_t(px[3 * x + 1]) + int32_t(px[3 * x + 2]);
}

// w = g C^a S^b E^c O^d of frame k on row y (the map term O through the rating table, g the frame's
// global weight). grey holds the
// grey sums of rows y - 1, y and y + 1 (edges repeated); idx is scratch of 2 x width ints. The indices
// are found in one loop the compiler can vectorise, the table terms in a second.
void qualityRow(const NormShared& s, int k, int y, float g, float* w, const int32_t* up, const int32_t* mid,
                const int32_t* down, int32_t* idx)
{
    const int W = s.width;
    const uint16_t* px = s.images[k] + size_t(y) * W * 3;
    const uint16_t* map = s.maps[k] ? s.maps[k] + size_t(y) * W : nullptr;
    int32_t* li = idx;
    int32_t* si = idx + W;
    // Laplacian of the grey: 4 g(x, y) - g(x - 1, y) - g(x + 1, y) - g(x, y - 1) - g(x, y + 1), and the
    // standard deviation of the three channels, sqrt(((R - m)^2 + (G - m)^2 + (B - m)^2) / 3).
    auto indices = [&](int x, int xl, int xr) {
        const int32_t lap = 4 * mid[x] - mid[xl] - mid[xr] - up[x] - down[x];
        const int32_t l = (lap < 0 ? -lap : lap) >> kLapShift;
        li[x] = l < 65535 ? l : 65535;
        const float r = px[3 * x], g = px[3 * x + 1], b = px[3 * x + 2];
        const float m = (r + g + b) * (1.0f / 3.0f);
        const float dr = r - m, dg = g - m, db = b - m;
        const int32_t sd = static_cast<int32_t>(std::sqrt((dr * dr + dg * dg + db * db) * (1.0f / 3.0f)) + 0.5f);
        si[x] = sd < 65535 ? sd : 65535;
    };
    indices(0, 0, W > 1 ? 1 : 0);
    for (int x = 1; x < W - 1; ++x)
        indices(x, x - 1, x + 1);
    if (W > 1)
        indices(W - 1, W - 2, W - 1);
    const float* tc = s.q.contrast;
    const float* ts = s.q.saturation;
    const float* te = s.q.exposed;
    const float* to = s.q.rating;
    if (map)
        for (int x = 0; x < W; ++x)
            w[x] = g * to[map[x]] * tc[li[x]] * ts[si[x]] * te[px[3 * x]] * te[px[3 * x + 1]] * te[px[3 * x + 2]];
    else
        for (int x = 0; x < W; ++x)
            w[x] = g * tc[li[x]] * ts[si[x]] * te[px[3 * x]] * te[px[3 * x + 1]] * te[px[3 * x + 2]];
}

void normalizeBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const NormShared*>(t.shared);
    const int W = s.width, K = s.count;
    float* rows = s.scratch + s.bandFloats * static_cast<size_t>(t.band_index);
    float* sum = rows + static_cast<size_t>(K) * W;
    float* best = sum + W;
    int32_t* arg = reinterpret_cast<int32_t*>(best + W);
    int32_t* total = arg + W;
    int32_t* idx = total + W;
    // Grey rows y - 1, y, y + 1 of every frame, moved on by one row per row.
    int32_t* greyBase = idx + 2 * W;
    int32_t* grey[MP_FUSION_MAXEXPOSURES][3];
    auto rowOf = [&](int k, int y) {
        return s.images[k] + size_t(std::clamp(y, 0, s.height - 1)) * W * 3;
    };
    if (s.images)
        for (int k = 0; k < K; ++k)
            for (int i = 0; i < 3; ++i) {
                grey[k][i] = greyBase + size_t(3 * k + i) * W;
                greyRow(rowOf(k, t.first_row - 1 + i), W, grey[k][i]);
            }
    for (int y = t.first_row; y < t.end_row; ++y) {
        if (s.images && y > t.first_row)
            for (int k = 0; k < K; ++k) {
                int32_t* oldest = grey[k][0];
                grey[k][0] = grey[k][1];
                grey[k][1] = grey[k][2];
                grey[k][2] = oldest;
                greyRow(rowOf(k, y + 1), W, oldest);
            }
        const size_t p0 = static_cast<size_t>(y) * W;
        std::fill(sum, sum + W, 0.0f);
        // w_k = map (or the quality measures with the map) x global weight x (1 + gain(ghost) / 32767)
        for (int k = 0; k < K; ++k) {
            float* w = rows + static_cast<size_t>(k) * W;
            const float g = s.global[k];
            if (s.images) {
                qualityRow(s, k, y, g, w, grey[k][0], grey[k][1], grey[k][2], idx);
            } else if (s.maps[k]) {
                const uint16_t* m = s.maps[k] + p0;
                for (int x = 0; x < W; ++x)
                    w[x] = static_cast<float>(m[x]) * g;
            } else {
                std::fill(w, w + W, 65535.0f * g);
            }
            if (s.ghost[k]) {
                const int16_t* d = s.ghost[k] + p0;
                for (int x = 0; x < W; ++x) {
                    const float v = w[x] * MP_DeGhostFactor(d[x]);
                    w[x] = v > 0.0f ? v : 0.0f;
                    sum[x] += w[x];
                }
            } else {
                for (int x = 0; x < W; ++x) {
                    w[x] = w[x] > 0.0f ? w[x] : 0.0f;
                    sum[x] += w[x];
                }
            }
        }
        if (s.radius > 0) {
            // Shares to be smoothed: both box means along the row now, on the unrounded shares; the
            // column means and the whole sums follow once every row is done.
            const int r = s.radius;
            float* a = reinterpret_cast<float*>(greyBase + size_t(3 * K) * W);
            float* b = a + (W + 2 * r + 2);
            for (int x = 0; x < W; ++x)
                sum[x] = sum[x] > 0.0f ? 65535.0f / sum[x] : 0.0f;
            for (int k = 0; k < K; ++k) {
                const float* w = rows + static_cast<size_t>(k) * W;
                const float lone = k == s.reference ? 65535.0f : 0.0f;
                for (int x = 0; x < W; ++x)
                    a[r + x] = sum[x] > 0.0f ? w[x] * sum[x] : lone;
                padRow(a, W, r);
                boxRow(a, W, r, b + r);
                padRow(b, W, r);
                boxRow(b, W, r, a);
                uint16_t* q = s.out[k] + p0;
                for (int x = 0; x < W; ++x)
                    q[x] = toSample(a[x]);
            }
            continue;
        }
        // share_k = 65535 w_k / sum_j w_j, rounded; the remainder goes to the largest share.
        for (int x = 0; x < W; ++x) {
            sum[x] = sum[x] > 0.0f ? 65535.0f / sum[x] : 0.0f;
            best[x] = -1.0f;
            arg[x] = s.reference;
            total[x] = 0;
        }
        for (int k = 0; k < K; ++k) {
            const float* w = rows + static_cast<size_t>(k) * W;
            uint16_t* q = s.out[k] + p0;
            const uint16_t lone = k == s.reference ? 65535 : 0;
            for (int x = 0; x < W; ++x) {
                const uint16_t v = sum[x] > 0.0f ? static_cast<uint16_t>(w[x] * sum[x] + 0.5f) : lone;
                q[x] = v;
                total[x] += v;
                if (w[x] > best[x]) {
                    best[x] = w[x];
                    arg[x] = k;
                }
            }
        }
        for (int x = 0; x < W; ++x)
            if (total[x] != 65535) {
                uint16_t& v = s.out[arg[x]][p0 + x];
                v = static_cast<uint16_t>(static_cast<int32_t>(v) + 65535 - total[x]);
            }
    }
}

// ---- Smoothing of the shares

// "Glättung" smooths every share plane by two box means of radius r both ways, (B * B) with B the
// (2r + 1)-tap mean, edges repeated. Means along the rows and down the columns commute, so the
// normalisation takes both row means of a row's shares as it makes them (unrounded), and one pass per
// plane down its columns takes both column means in place; the last plane's pass makes the sums of every
// pixel whole again. Per column band the pass holds the plane's input rows y .. y + 2r + 1 (which it
// overwrites as it goes) and the first mean's rows y - r .. y + r in rings, so that nothing full-size is
// allocated.
struct SmoothShared {
    int width, height, count, radius;
    uint16_t* const* planes;
    int k;               // the plane of the current pass
    float* scratch;      // per column band: two sums and the two rings, chunk floats a row
    size_t columnFloats; // per band
    int chunk;           // columns a column band smooths at a time
};

void smoothColumns(const SmoothShared& s, int band, int x0, int x1)
{
    const int W = s.width, H = s.height, r = s.radius, n = 2 * r + 1, ni = 2 * r + 2;
    const int bw = x1 - x0;
    const float inv = 1.0f / float(n);
    uint16_t* plane = s.planes[s.k];
    float* sum1 = s.scratch + s.columnFloats * size_t(band);
    float* sum2 = sum1 + bw;
    float* ring = sum2 + bw;                 // the first mean m1 of rows j, at slot j mod n
    float* input = ring + size_t(n) * bw;    // input rows i < H, at slot i mod ni
    auto ringRow = [&](int j) { return ring + size_t(j % n) * bw; };
    auto inputRow = [&](int i) { return input + size_t(i % ni) * bw; };
    // Input row i, edges repeated: read from the plane (and kept) until it is overwritten.
    auto fresh = [&](int i) {
        const int c = clampi(i, 0, H - 1);
        const uint16_t* p = plane + size_t(c) * W + x0;
        float* keep = inputRow(c);
        for (int x = 0; x < bw; ++x)
            keep[x] = float(p[x]);
        return keep;
    };
    // m1(0) = rows -r .. r; m1(j) for j = 1 .. min(r, H - 1) by the running sum, into the ring.
    std::fill(sum1, sum1 + bw, 0.0f);
    for (int i = -r; i <= r; ++i) {
        const float* a = fresh(i);
        for (int x = 0; x < bw; ++x)
            sum1[x] += a[x];
    }
    for (int x = 0; x < bw; ++x)
        ringRow(0)[x] = sum1[x] * inv;
    const int head = std::min(r, H - 1);
    for (int j = 1; j <= head; ++j) {
        const float* add = fresh(j + r);
        const float* sub = inputRow(std::max(0, j - r - 1));
        float* m = ringRow(j);
        for (int x = 0; x < bw; ++x) {
            sum1[x] += add[x] - sub[x];
            m[x] = sum1[x] * inv;
        }
    }
    // sum2 = m1(-r) + .. + m1(r), m1 of the rows outside taken from the edge rows.
    std::fill(sum2, sum2 + bw, 0.0f);
    for (int j = -r; j <= r; ++j) {
        const float* m = ringRow(clampi(j, 0, H - 1));
        for (int x = 0; x < bw; ++x)
            sum2[x] += m[x];
    }
    const bool last = s.k == s.count - 1;
    for (int y = 0; y < H; ++y) {
        uint16_t* out = plane + size_t(y) * W + x0;
        for (int x = 0; x < bw; ++x)
            out[x] = toSample(sum2[x] * inv);
        if (last)
            for (int x = 0; x < bw; ++x) {
                const size_t i = size_t(y) * W + x0 + x;
                int total = 0, best = 0;
                for (int k = 0; k < s.count; ++k) {
                    total += s.planes[k][i];
                    if (s.planes[k][i] > s.planes[best][i])
                        best = k;
                }
                s.planes[best][i] = static_cast<uint16_t>(int(s.planes[best][i]) + 65535 - total);
            }
        if (y == H - 1)
            break;
        // Row y + 1: m1(y + r + 1) enters, m1(y - r) leaves, both through the edges. m1(y + r + 1) takes
        // input row y + 2r + 1 and gives back input row y (kept: the plane's row y is already output).
        // It goes into the slot of row y - r, which is read before it is written.
        const int in = y + r + 1;
        const float* leave = ringRow(clampi(y - r, 0, H - 1));
        if (in <= H - 1) {
            const float* add = fresh(in + r);
            const float* sub = inputRow(y);
            float* m = ringRow(in);
            for (int x = 0; x < bw; ++x) {
                const float gone = leave[x];
                sum1[x] += add[x] - sub[x];
                m[x] = sum1[x] * inv;
                sum2[x] += m[x] - gone;
            }
        } else {
            const float* m = ringRow(H - 1);
            for (int x = 0; x < bw; ++x)
                sum2[x] += m[x] - leave[x];
        }
    }
}

void smoothColumnsBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const SmoothShared*>(t.shared);
    for (int x = t.first_row; x < t.end_row; x += s.chunk)
        smoothColumns(s, t.band_index, x, std::min(t.end_row, x + s.chunk));
}

// ---- Pyramid levels

struct Level {
    int w = 0, h = 0;
    size_t offset = 0;  // in elements of the pyramid's storage
};

// 5-tap binomial reduction of one row pair window: rows 2i - 2 .. 2i + 2 of the source (edges repeated),
// then columns 2j - 2 .. 2j + 2; (1 4 6 4 1) / 16 both ways.
template <typename S, typename D, int C>
void reduceRow(const S* src, int sw, int sh, int i, D* dst, int dw, float* tmp)
{
    const S* r0 = src + static_cast<size_t>(clampi(2 * i - 2, 0, sh - 1)) * sw * C;
    const S* r1 = src + static_cast<size_t>(clampi(2 * i - 1, 0, sh - 1)) * sw * C;
    const S* r2 = src + static_cast<size_t>(clampi(2 * i, 0, sh - 1)) * sw * C;
    const S* r3 = src + static_cast<size_t>(clampi(2 * i + 1, 0, sh - 1)) * sw * C;
    const S* r4 = src + static_cast<size_t>(clampi(2 * i + 2, 0, sh - 1)) * sw * C;
    const int n = sw * C;
    for (int x = 0; x < n; ++x)
        tmp[x] = (static_cast<float>(r0[x]) + static_cast<float>(r4[x])) +
                 4.0f * (static_cast<float>(r1[x]) + static_cast<float>(r3[x])) + 6.0f * static_cast<float>(r2[x]);
    constexpr float kNorm = 1.0f / 256.0f;
    auto column = [&](int j, int c) {
        const float a = tmp[clampi(2 * j - 2, 0, sw - 1) * C + c], b = tmp[clampi(2 * j - 1, 0, sw - 1) * C + c];
        const float m = tmp[clampi(2 * j, 0, sw - 1) * C + c], d = tmp[clampi(2 * j + 1, 0, sw - 1) * C + c];
        const float e = tmp[clampi(2 * j + 2, 0, sw - 1) * C + c];
        return ((a + e) + 4.0f * (b + d) + 6.0f * m) * kNorm;
    };
    auto store = [](float v, D& out) {
        if constexpr (sizeof(D) == 2)
            out = toSample(v);
        else
            out = v;
    };
    // Interior columns need no clamping: 2j - 2 >= 0 and 2j + 2 <= sw - 1.
    const int jEnd = std::max(1, std::min(dw, (sw - 1) / 2));
    for (int j = 0; j < std::min(1, dw); ++j)
        for (int c = 0; c < C; ++c)
            store(column(j, c), dst[j * C + c]);
    for (int j = 1; j < jEnd; ++j) {
        const float* q = tmp + (2 * j - 2) * C;
        for (int c = 0; c < C; ++c)
            store(((q[c] + q[4 * C + c]) + 4.0f * (q[C + c] + q[3 * C + c]) + 6.0f * q[2 * C + c]) * kNorm,
                  dst[j * C + c]);
    }
    for (int j = jEnd; j < dw; ++j)
        for (int c = 0; c < C; ++c)
            store(column(j, c), dst[j * C + c]);
}

// Expansion of one output row y (level of width ow) from the level below it in size (sw x sh): vertically
// (g[i-1] + 6 g[i] + g[i+1]) / 8 for y = 2i, (g[i] + g[i+1]) / 2 for y = 2i + 1, the same across the
// columns; indices clamped. tmp holds sw x C floats; out receives ow x C floats.
template <typename S, int C>
void expandRow(const S* src, int sw, int sh, int y, float* tmp, float* out, int ow)
{
    const int i = y >> 1;
    const int n = sw * C;
    const S* b = src + static_cast<size_t>(i) * n;
    const S* c1 = src + static_cast<size_t>(clampi(i + 1, 0, sh - 1)) * n;
    if (y & 1) {
        for (int x = 0; x < n; ++x)
            tmp[x] = 0.5f * (static_cast<float>(b[x]) + static_cast<float>(c1[x]));
    } else {
        const S* a = src + static_cast<size_t>(clampi(i - 1, 0, sh - 1)) * n;
        for (int x = 0; x < n; ++x)
            tmp[x] = 0.125f * (static_cast<float>(a[x]) + static_cast<float>(c1[x])) + 0.75f * static_cast<float>(b[x]);
    }
    // Even columns 2j: (t[j-1] + 6 t[j] + t[j+1]) / 8; odd columns 2j + 1: (t[j] + t[j+1]) / 2. The first
    // and the last pairs clamp their neighbours; the pairs between them need no clamping.
    const int pairs = ow / 2;
    auto pair = [&](int j) {
        const int jl = j > 0 ? j - 1 : 0, jr = j + 1 < sw ? j + 1 : sw - 1;
        for (int c = 0; c < C; ++c) {
            const float l = tmp[jl * C + c], m = tmp[j * C + c], r = tmp[jr * C + c];
            out[(2 * j) * C + c] = 0.125f * (l + r) + 0.75f * m;
            out[(2 * j + 1) * C + c] = 0.5f * (m + r);
        }
    };
    const int inner = std::min(pairs, sw - 1);
    if (pairs > 0)
        pair(0);
    for (int j = 1; j < inner; ++j) {
        const float* q = tmp + (j - 1) * C;
        float* o = out + 2 * j * C;
        for (int c = 0; c < C; ++c) {
            o[c] = 0.125f * (q[c] + q[2 * C + c]) + 0.75f * q[C + c];
            o[C + c] = 0.5f * (q[C + c] + q[2 * C + c]);
        }
    }
    for (int j = std::max(inner, 1); j < pairs; ++j)
        pair(j);
    if (ow & 1) {
        const int j = pairs;
        const int jl = j > 0 ? j - 1 : 0, jr = j + 1 < sw ? j + 1 : sw - 1;
        for (int c = 0; c < C; ++c)
            out[(2 * j) * C + c] = 0.125f * (tmp[jl * C + c] + tmp[jr * C + c]) + 0.75f * tmp[j * C + c];
    }
}

struct FuseShared {
    int width, height, count, levels;
    const uint16_t* const* images;
    const uint16_t* const* weights;
    Level lv[kMaxLevels];
    float* result;      // result pyramid, levels 1.. (RGB floats)
    float* frame;       // reduced levels 2.. of the current exposure (RGB floats), from level 2's offset
    size_t frameBase;   // offset of level 2 in the pyramid layout
    float* weight;      // reduced levels 1.. of the current weight plane
    uint16_t* half;     // level 1 of every exposure (RGB 16-bit), count x level-1 size
    size_t halfStride;  // elements per exposure in half
    float* rows;        // per band scratch
    size_t bandFloats;
    int k;              // current exposure
    int l;              // current level
    uint16_t* destination;
};

// Level l >= 2 of the current exposure.
inline float* frameLevel(const FuseShared& s, int l) { return s.frame + (s.lv[l].offset - s.frameBase) * 3; }

inline float* bandRows(const FuseShared& s, const TaskFuncParams& t)
{
    return s.rows + s.bandFloats * static_cast<size_t>(t.band_index);
}

// Level l of the current exposure (l >= 1) and of its weights, reduced from level l - 1.
void reduceBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const FuseShared*>(t.shared);
    const int l = s.l;
    const Level& src = s.lv[l - 1];
    const Level& dst = s.lv[l];
    float* tmp = bandRows(s, t);
    uint16_t* half = s.half + s.halfStride * s.k;
    for (int i = t.first_row; i < t.end_row; ++i) {
        if (l == 1) {
            reduceRow<uint16_t, uint16_t, 3>(s.images[s.k], src.w, src.h, i, half + static_cast<size_t>(i) * dst.w * 3,
                                             dst.w, tmp);
            reduceRow<uint16_t, float, 1>(s.weights[s.k], src.w, src.h, i, s.weight + dst.offset + static_cast<size_t>(i) * dst.w,
                                          dst.w, tmp);
        } else {
            float* out = frameLevel(s, l) + static_cast<size_t>(i) * dst.w * 3;
            if (l == 2)
                reduceRow<uint16_t, float, 3>(half, src.w, src.h, i, out, dst.w, tmp);
            else
                reduceRow<float, float, 3>(frameLevel(s, l - 1), src.w, src.h, i, out, dst.w, tmp);
            reduceRow<float, float, 1>(s.weight + src.offset, src.w, src.h, i,
                                       s.weight + dst.offset + static_cast<size_t>(i) * dst.w, dst.w, tmp);
        }
    }
}

// R_l (+)= W_l (G_l - up(G_{l+1})) for 1 <= l < top, R_top (+)= W_top G_top; '=' for the first exposure.
void accumulateBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const FuseShared*>(t.shared);
    const int l = s.l;
    const Level& lv = s.lv[l];
    const bool top = l == s.levels - 1;
    float* tmp = bandRows(s, t);
    float* up = tmp + static_cast<size_t>(lv.w) * 3 + 16;
    const uint16_t* half = s.half + s.halfStride * s.k;
    const int n = lv.w * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        if (!top) {
            const Level& nx = s.lv[l + 1];
            expandRow<float, 3>(frameLevel(s, l + 1), nx.w, nx.h, y, tmp, up, lv.w);
        } else {
            std::fill(up, up + n, 0.0f);
        }
        const float* w = s.weight + lv.offset + static_cast<size_t>(y) * lv.w;
        float* r = s.result + lv.offset * 3 + static_cast<size_t>(y) * n;
        constexpr float kInv = 1.0f / 65535.0f;
        if (l == 1) {
            const uint16_t* g = half + static_cast<size_t>(y) * n;
            for (int x = 0; x < lv.w; ++x)
                for (int c = 0; c < 3; ++c) {
                    const float v = w[x] * kInv * (static_cast<float>(g[3 * x + c]) - up[3 * x + c]);
                    r[3 * x + c] = s.k == 0 ? v : r[3 * x + c] + v;
                }
        } else {
            const float* g = frameLevel(s, l) + static_cast<size_t>(y) * n;
            for (int x = 0; x < lv.w; ++x)
                for (int c = 0; c < 3; ++c) {
                    const float v = w[x] * kInv * (g[3 * x + c] - up[3 * x + c]);
                    r[3 * x + c] = s.k == 0 ? v : r[3 * x + c] + v;
                }
        }
    }
}

// C_l = R_l + up(C_{l+1}), in place in the result pyramid.
void collapseBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const FuseShared*>(t.shared);
    const Level& lv = s.lv[s.l];
    const Level& nx = s.lv[s.l + 1];
    float* tmp = bandRows(s, t);
    float* up = tmp + static_cast<size_t>(lv.w) * 3 + 16;
    const int n = lv.w * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        expandRow<float, 3>(s.result + nx.offset * 3, nx.w, nx.h, y, tmp, up, lv.w);
        float* r = s.result + lv.offset * 3 + static_cast<size_t>(y) * n;
        for (int x = 0; x < n; ++x)
            r[x] += up[x];
    }
}

// Full size: R_0 = sum_k W_k (I_k - up(G{I_k}_1)) + up(C_1), rounded into the destination.
void finalBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const FuseShared*>(t.shared);
    const int W = s.width;
    const int n = W * 3;
    float* acc = bandRows(s, t);
    float* up = acc + n + 16;
    float* tmp = up + n + 16;
    const Level& l1 = s.lv[1];
    constexpr float kInv = 1.0f / 65535.0f;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const size_t p0 = static_cast<size_t>(y) * W;
        for (int k = 0; k < s.count; ++k) {
            const uint16_t* img = s.images[k] + 3 * p0;
            const uint16_t* w = s.weights[k] + p0;
            if (s.levels > 1)
                expandRow<uint16_t, 3>(s.half + s.halfStride * k, l1.w, l1.h, y, tmp, up, W);
            else
                std::fill(up, up + n, 0.0f);
            for (int x = 0; x < W; ++x) {
                const float wx = static_cast<float>(w[x]) * kInv;
                for (int c = 0; c < 3; ++c) {
                    const float v = wx * (static_cast<float>(img[3 * x + c]) - up[3 * x + c]);
                    acc[3 * x + c] = k == 0 ? v : acc[3 * x + c] + v;
                }
            }
        }
        uint16_t* out = s.destination + 3 * p0;
        if (s.levels > 1) {
            expandRow<float, 3>(s.result + l1.offset * 3, l1.w, l1.h, y, tmp, up, W);
            for (int x = 0; x < n; ++x)
                out[x] = toSample(acc[x] + up[x]);
        } else {
            for (int x = 0; x < n; ++x)
                out[x] = toSample(acc[x]);
        }
    }
}

int bandCount() { return std::max(1, MP_UI_GetThreadCount()); }

void runRows(MP_TaskFunc f, void* shared, int rows)
{
    const int bands = std::min(bandCount(), rows);
    MP_MT_RunBands(f, MP_MT_Task(shared), rows, bands);
}

}  // namespace fusion

MP_FusionQuality MP_FusionQualityFromControls(float denoise, float smoothing)
{
    auto fraction = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; };
    const float gamma = 1.0f / (1.0f + 3.0f * fraction(denoise));
    MP_FusionQuality q{};
    q.contrast = (1.0f - 0.8f * fraction(smoothing)) * gamma;
    q.saturation = gamma;
    q.exposedness = gamma;
    q.rating = gamma;
    q.sigma = 0.2f;
    q.smoothing = 0.05f * fraction(smoothing);
    return q;
}

int MP_NormalizeFusionWeights(int width, int height, int count, const uint16_t* const* images,
                              const uint16_t* const* weightmaps, const float* globalweights,
                              const int16_t* const* deghostmaps, int reference, const MP_FusionQuality* quality,
                              uint16_t* const* normalized)
{
    using namespace fusion;
    if (!weightmaps || !normalized)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0 || count < 1 || count > MP_FUSION_MAXEXPOSURES || reference < 0 ||
        reference >= count)
        return MP_NORESOLUTION;
    const bool measured = quality && images;
    for (int k = 0; k < count; ++k)
        if (!normalized[k] || (measured && !images[k]))
            return MP_ZEROPOINTER;
    NormShared s{};
    s.width = width;
    s.height = height;
    s.count = count;
    s.reference = reference;
    s.maps = weightmaps;
    s.out = normalized;
    for (int k = 0; k < count; ++k) {
        const float g = globalweights ? globalweights[k] : 1.0f;
        s.global[k] = g > 0.0f && std::isfinite(g) ? g : 0.0f;
        s.ghost[k] = deghostmaps ? deghostmaps[k] : nullptr;
    }
    if (measured) {
        if (!qualityTables(*quality, s.q))
            return MP_OUTOFMEMORY;
        s.images = images;
    }
    const int radius = measured && quality->smoothing > 0.0f && count > 1
                           ? static_cast<int>(quality->smoothing * float(std::max(width, height)) + 0.5f)
                           : 0;
    s.radius = std::min(radius, std::max(width, height));
    const int bands = std::min(bandCount(), height);
    s.bandFloats = static_cast<size_t>(4 * count + 8) * width + 2 * (static_cast<size_t>(width) + 2 * s.radius + 2) + 16;
    s.scratch = static_cast<float*>(blocks()->rows.get(s.bandFloats * bands * sizeof(float)));
    if (!s.scratch)
        return MP_OUTOFMEMORY;
    MP_MT_RunBands(normalizeBand, MP_MT_Task(&s), height, bands);
    if (s.radius > 0) {
        SmoothShared m{};
        m.width = width;
        m.height = height;
        m.count = count;
        m.radius = s.radius;
        m.planes = normalized;
        const int columnBands = std::min(bandCount(), width);
        m.chunk = (width + columnBands - 1) / columnBands;
        m.columnFloats = (2 + size_t(2 * s.radius + 1) + size_t(2 * s.radius + 2)) * size_t(m.chunk);
        auto* scratch = static_cast<float*>(blocks()->smooth.get((m.columnFloats * columnBands + 16) * sizeof(float)));
        if (!scratch)
            return MP_OUTOFMEMORY;
        m.scratch = scratch;
        for (int k = 0; k < count; ++k) {
            m.k = k;
            MP_MT_RunBands(smoothColumnsBand, MP_MT_Task(&m), width, columnBands);
        }
    }
    return MP_SUCCESS;
}

int MP_NormalizeMergeWeights(int width, int height, int count, const uint16_t* const* weightmaps,
                             const float* globalweights, const int16_t* const* deghostmaps, int reference,
                             uint16_t* const* normalized)
{
    return MP_NormalizeFusionWeights(width, height, count, nullptr, weightmaps, globalweights, deghostmaps,
                                     reference, nullptr, normalized);
}

int MP_FusionLevels(int width, int height)
{
    int levels = 1;
    int w = width, h = height;
    while (std::min(w, h) > 4 && levels < fusion::kMaxLevels) {
        w = (w + 1) / 2;
        h = (h + 1) / 2;
        ++levels;
    }
    return levels;
}

int MP_FuseExposures(int width, int height, int count, const uint16_t* const* images,
                     const uint16_t* const* weights, int levels, uint16_t* destination)
{
    using namespace fusion;
    if (!images || !weights || !destination)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0 || count < 1 || count > MP_FUSION_MAXEXPOSURES || levels < 0 ||
        levels > kMaxLevels)
        return MP_NORESOLUTION;
    for (int k = 0; k < count; ++k)
        if (!images[k] || !weights[k])
            return MP_ZEROPOINTER;
    if (levels == 0)
        levels = MP_FusionLevels(width, height);

    FuseShared s{};
    s.width = width;
    s.height = height;
    s.count = count;
    s.levels = levels;
    s.images = images;
    s.weights = weights;
    s.destination = destination;
    // Level l >= 1 at offset lv[l].offset pixels from the start of a pyramid of levels 1.. .
    size_t pixels = 0;
    s.lv[0] = {width, height, 0};
    for (int l = 1; l < levels; ++l) {
        s.lv[l].w = (s.lv[l - 1].w + 1) / 2;
        s.lv[l].h = (s.lv[l - 1].h + 1) / 2;
        s.lv[l].offset = pixels;
        pixels += static_cast<size_t>(s.lv[l].w) * s.lv[l].h;
    }
    const size_t halfPixels = levels > 1 ? static_cast<size_t>(s.lv[1].w) * s.lv[1].h : 0;
    s.frameBase = levels > 2 ? s.lv[2].offset : pixels;
    const size_t framePixels = pixels - s.frameBase;
    const int bands = std::min(bandCount(), height);
    s.bandFloats = 3 * (static_cast<size_t>(width) * 3 + 16);
    // Result pyramid (3 floats a pixel), the current frame's levels from 2 (3), its weights (1), the band rows.
    const size_t floats = pixels * 4 + framePixels * 3 + s.bandFloats * bands + 64;
    auto* block = static_cast<float*>(blocks()->pyramid.get(floats * sizeof(float)));
    auto* half = levels > 1 ? static_cast<uint16_t*>(blocks()->half.get(halfPixels * 3 * count * sizeof(uint16_t)))
                            : nullptr;
    if (!block || (levels > 1 && !half))
        return MP_OUTOFMEMORY;
    s.result = block;
    s.frame = s.result + pixels * 3;
    s.weight = s.frame + framePixels * 3;
    s.rows = s.weight + pixels + 16;
    s.half = half;
    s.halfStride = halfPixels * 3;

    for (int k = 0; k < count && levels > 1; ++k) {
        s.k = k;
        for (int l = 1; l < levels; ++l) {
            s.l = l;
            runRows(reduceBand, &s, s.lv[l].h);
        }
        for (int l = 1; l < levels; ++l) {
            s.l = l;
            runRows(accumulateBand, &s, s.lv[l].h);
        }
    }
    for (int l = levels - 2; l >= 1; --l) {
        s.l = l;
        runRows(collapseBand, &s, s.lv[l].h);
    }
    runRows(finalBand, &s, height);
    return MP_SUCCESS;
}

void MP_FreeFusionBuffers() { fusion::blocks().reset(); }
