/*
 * Derives a colour lattice from the tones and hues of a picture. Analyse counts the pixels in
 * parallel bands, each with its own counters, then merges them into per-channel quantiles and
 * smoothed hue weights. BuildLattice takes that SAnalysis, derives a gamma per channel from the
 * middle quantile and fills the lattice one blue plane at a time. Analyse has to run first,
 * because BuildLattice reads n and the quantile tables from its result. Title and thumbnail size
 * are separate helpers.
 */
#include "model/lut/lut_from_image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/mathutil.h"
#include "engine/core/settings/calc.h"
#include "engine/core/tasks.h"

namespace lut_from_image {

namespace {

// Saturation weights are summed in fixed point (2^-24 steps), so the bins come out the same whatever
// the bands' bounds and order.
constexpr double kWeightScale = 16777216.0;

// Truncates, so hue 0.5 (179.5) falls into bin 179. Counting and lattice building must share this
// mapping, or the weights would be looked up under the wrong hue.
int HueBin(float hue) { return std::clamp(int(hue * 359.0f), 0, kHueBins - 1); }

struct SCounts {
    std::vector<uint32_t> histogram;  // 3 x 65536, red, green, blue
    std::vector<uint64_t> hue;        // kHueBins
};

struct SCountShared {
    const uint16_t* rgb;
    int pixels;
    // One element per band, indexed by band_index, so the bands count without locks.
    std::vector<SCounts>* bands;
};

// Counts rows first_row..end_row - 1 of the pixel range, split into rows of 4096 pixels.
void CountBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const SCountShared*>(t.shared);
    SCounts& counts = (*s.bands)[size_t(t.band_index)];
    uint32_t* red = counts.histogram.data();
    uint32_t* green = red + 65536;
    uint32_t* blue = green + 65536;
    const int64_t first = int64_t(t.first_row) * 4096;
    // The last row may be partial: 10,000 pixels make 3 rows, and the third ends at pixel 10,000
    // instead of 12,288.
    const int64_t end = std::min<int64_t>(int64_t(t.end_row) * 4096, s.pixels);
    for (int64_t i = first; i < end; ++i) {
        const uint16_t* p = s.rgb + 3 * i;
        ++red[p[0]];
        ++green[p[1]];
        ++blue[p[2]];
        float h, sat, v;
        MP_RGBtoHSV(float(p[0]) / 65535.0f, float(p[1]) / 65535.0f, float(p[2]) / 65535.0f, &h, &sat, &v);
        // Pixels without saturation add nothing to the hue bins. The power 0.1 lets pale colours
        // count strongly: saturation 0.001 still weighs about 0.5.
        if (sat > 0.0f) counts.hue[size_t(HueBin(h))] += uint64_t(std::llround(std::pow(double(sat), 0.1) * kWeightScale));
    }
}

struct SLatticeShared {
    const SAnalysis* analysis;
    int types;
    float* lattice;
    float gamma[3];
};

// Lattice points of the blue planes first_row..end_row - 1.
void LatticeBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const SLatticeShared*>(t.shared);
    const SAnalysis& a = *s.analysis;
    const int n = a.n;
    const float step = 1.0f / float(n - 1);
    const int* qr = a.quantile[0].data();
    const int* qg = a.quantile[1].data();
    const int* qb = a.quantile[2].data();
    const bool t1 = (s.types & eType1) != 0, t2 = (s.types & eType2) != 0, t3 = (s.types & eType3) != 0;
    // At least 1, so a types value with none of the three flags gives black instead of a division
    // by zero.
    const float count = float(std::max(1, int(t1) + int(t2) + int(t3)));
    for (int b = t.first_row; b < t.end_row; ++b) {
        const float z = float(b) * step;
        // The curve mixes 40% of the picture's quantile with 60% of the straight line, then
        // applies the gamma. With z = 0.5, quantile 16384 and gamma 1.275 it gives 0.1 + 0.3 =
        // 0.4, then about 0.31.
        const float b0 = std::pow(0.4f * float(qb[b]) / 65536.0f + 0.6f * z, s.gamma[2]);
        for (int g = 0; g < n; ++g) {
            const float y = float(g) * step;
            const float g0 = std::pow(0.4f * float(qg[g]) / 65536.0f + 0.6f * y, s.gamma[1]);
            float* out = s.lattice + 3 * (size_t(b) * n * n + size_t(g) * n);
            for (int r = 0; r < n; ++r, out += 3) {
                const float x = float(r) * step;
                const float r0 = std::pow(0.4f * float(qr[r]) / 65536.0f + 0.6f * x, s.gamma[0]);
                const float luma = 0.299f * r0 + 0.587f * g0 + 0.114f * b0;
                // The hue is taken from the lattice point itself, not from the toned colour r0,
                // g0, b0.
                float h, sat, v;
                MP_RGBtoHSV(x, y, z, &h, &sat, &v);
                const int k = HueBin(h);
                // The opposite hue, wrapped round the circle: bin 200 gives 380, then 20.
                int k2 = k + 180;
                if (k2 > 359) k2 -= 360;
                const float sk = a.hueWeight[size_t(k)];
                // The fourth root lifts small weights: 0.0625 becomes 0.5. A weight of 1 keeps the
                // toned colour and 0 turns it into its grey luma.
                const float wA = std::pow(sk, 0.25f);
                // Takes the stronger of the hue and its opposite, so colours complementary to the
                // picture's own also stay saturated.
                const float wB = std::pow(std::max(sk, a.hueWeight[size_t(k2)]), 0.25f);
                const float c0[3] = {r0, g0, b0};
                for (int c = 0; c < 3; ++c) {
                    // The chosen variants are averaged with equal shares.
                    float sum = 0.0f;
                    if (t1) sum += c0[c];
                    if (t2) sum += wA * c0[c] + (1.0f - wA) * luma;
                    if (t3) sum += wB * c0[c] + (1.0f - wB) * luma;
                    out[c] = std::clamp(sum / count, 0.0f, 1.0f);
                }
            }
        }
    }
}

}  // namespace

SAnalysis Analyse(const uint16_t* rgb, int pixelCount, int n)
{
    // n must be at least 2, because the quantile shares divide by n - 1.
    SAnalysis a;
    a.n = n;
    const int rows = (pixelCount + 4095) / 4096;
    // No more bands than rows, so small pictures don't allocate counters for idle bands.
    const int bands = std::clamp(MP_UI_GetThreadCount(), 1, std::max(1, rows));
    std::vector<SCounts> counts(static_cast<size_t>(bands));
    for (SCounts& c : counts) {
        c.histogram.assign(size_t(3) * 65536, 0);
        c.hue.assign(kHueBins, 0);
    }
    SCountShared shared{rgb, pixelCount, &counts};
    if (rows > 0) MP_MT_RunBands(&CountBand, MP_MT_Task(&shared), rows, bands);

    // Cumulative counts per channel: entry v holds the pixels whose value is at most v.
    std::vector<uint32_t> cumulative(size_t(3) * 65536, 0);
    for (const SCounts& c : counts)
        for (size_t i = 0; i < cumulative.size(); ++i) cumulative[i] += c.histogram[i];
    for (int c = 0; c < 3; ++c) {
        uint32_t* running = cumulative.data() + size_t(c) * 65536;
        // The running sum ends at pixelCount, which is an int and therefore fits uint32_t.
        for (int v = 1; v < 65536; ++v) running[v] += running[v - 1];
        const uint32_t* cum = running;
        std::vector<int>& q = a.quantile[size_t(c)];
        // 65536, one above the highest level, remains where the search finds no level.
        q.assign(size_t(n), 65536);
        const int half = n / 2;
        for (int l = 0; l < n; ++l) {
            // In 64 bits, as 63 x 40,000,000 already exceeds an int. For n = 5 and 1000 pixels the
            // shares are 0, 250, 500, 750 and 1000.
            const int64_t t = int64_t(l) * pixelCount / (n - 1);
            // Lower half: the first level whose count passes the share; upper half: reaches it.
            const uint32_t* end = cum + 65536;
            // With pixels present, passing share 0 gives the darkest level that occurs, and
            // reaching the full count gives the brightest. Swapping the searches would pin the
            // ends to level 0 and to 65536.
            const uint32_t* at = l < half ? std::upper_bound(cum, end, uint32_t(std::min<int64_t>(t, UINT32_MAX)))
                                          : std::lower_bound(cum, end, uint32_t(std::min<int64_t>(t, UINT32_MAX)));
            if (at != end) q[size_t(l)] = int(at - cum);
        }
    }

    // Hue weights: bins / 1,000,000 x 30, smoothed circularly over +-60 bins with ((60 - |m|) / 60)^2.
    std::array<double, kHueBins> bins{};
    for (const SCounts& c : counts)
        for (int i = 0; i < kHueBins; ++i) bins[size_t(i)] += double(c.hue[size_t(i)]);
    // The bins are not divided by pixelCount, so a larger picture gets larger weights. 100,000
    // fully saturated pixels in one bin give 3.0.
    for (double& b : bins) b = b / kWeightScale / 1000000.0 * 30.0;
    double weightSum = 0.0;
    for (int m = -60; m <= 60; ++m) weightSum += std::pow((60.0 - std::abs(m)) / 60.0, 2.0);
    for (int b = 0; b < kHueBins; ++b) {
        double sum = 0.0;
        for (int m = -60; m <= 60; ++m) {
            const double w = std::pow((60.0 - std::abs(m)) / 60.0, 2.0);
            // Adding kHueBins keeps the index from going negative at the start of the circle. The
            // weights sum to about 40, so a lone bin of 3.0 ends near 0.075 at its own hue.
            sum += w * bins[size_t((b + m + kHueBins) % kHueBins)];
        }
        a.hueWeight[size_t(b)] = float(std::clamp(sum / weightSum, 0.0, 1.0));
    }
    return a;
}

void BuildLattice(const SAnalysis& analysis, int types, float* lattice)
{
    const int n = analysis.n;
    if (n < 2 || lattice == nullptr) return;
    SLatticeShared shared{&analysis, types, lattice, {}};
    // The middle quantile sets the gamma: 32768 gives 1, while a darker 16384 gives 1 + 1.1 x 0.25
    // = 1.275, which deepens the middle tones further.
    const int half = n / 2;
    for (int c = 0; c < 3; ++c)
        shared.gamma[c] = 1.0f + 1.1f * (0.5f - float(analysis.quantile[size_t(c)][size_t(half)]) / 65536.0f);
    MP_MT_RunBands(&LatticeBand, MP_MT_Task(&shared), n);
}

QString TitleOfPath(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Without a slash lastIndexOf gives -1, so the whole text is kept. "C:\pics\my.shot.png"
    // becomes "my.shot".
    QString name = p.mid(p.lastIndexOf(QLatin1Char('/')) + 1);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0) name.truncate(dot);
    return name;
}

QSize ThumbnailSize(int width, int height, int screenClassValue)
{
    float w = float(std::max(1, width));
    float h = float(std::max(1, height));
    const float target = float(screenClassValue / 2 + 120);
    while (target > h) {
        w *= 1.0001f;
        h *= 1.0001f;
    }
    // Also takes back the overshoot of the loop above. The height ends at or just below the
    // target, so truncation can lose a row: class value 1080 aims at 660 and may give 659.
    while (h > target) {
        w *= 0.9999f;
        h *= 0.9999f;
    }
    const int th = std::max(1, int(h));
    const int tw = std::max(1, int(w));
    // A very wide picture keeps the height and loses width, so the ARGB copy fits its buffer.
    return QSize(int(std::min<int64_t>(tw, kThumbnailPixels / th)), th);
}

}  // namespace lut_from_image
