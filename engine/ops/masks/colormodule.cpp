// The colour module's selections and colour layers. A selection is evaluated once per cell of the
// 128^3 colour cube (from the HSV cube built at start) rather than once per pixel; a pixel then costs one
// table read for its weight, and only pixels of weight above 0 go through the HSV round trip. The layers
// are applied in one pass over the image, each with the table kept for its slot until its source changes.
#include "engine/ops/masks/colormodule.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <string>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/settings/calc.h"
#include "engine/core/tasks.h"

unsigned short MP_CM_HSVTable[MP_CM_CUBE_SIZE * MP_CM_CUBE_SIZE * MP_CM_CUBE_SIZE * 3];
unsigned short MP_CM_RGBTable[MP_CM_CUBE_SIZE * MP_CM_CUBE_SIZE * MP_CM_CUBE_SIZE];
float MP_CM_ValueWeightTable[65536];

namespace colormodule {

constexpr float kInv = 1.5259022e-05f;  // the float nearest 1/65535
constexpr float kTwoPi = 6.2831855f;

// One 16-bit code of a component 0..1.
unsigned short code16(float x)
{
    const float v = x * 65535.0f;
    return static_cast<unsigned short>(v <= 0.0f ? 0.0f : (v >= 65535.0f ? 65535.0f : v));
}

struct Selection {
    float hueMin, hueMax, satMin, satMax, threshold, softness;
    int inverted;
};

// The squared ramp of the soft margins: the saturation ramp where the hue is inside, the hue ramp where the
// saturation is inside, the smaller one where both are outside.
inline float rampWeight(float h, float s, float lo, float hi, const Selection& sel, float sigma, float alpha)
{
    const float ws = s < sel.satMin ? 1.0f - (sel.satMin - s) / sigma
                                    : (s > sel.satMax ? 1.0f - (s - sel.satMax) / sigma : 0.0f);
    const float wh = h < lo ? 1.0f - (lo - h) / alpha : (h > hi ? 1.0f - (h - hi) / alpha : 0.0f);
    float w;
    if (wh <= 0.0f)
        w = ws;
    else if (ws <= 0.0f)
        w = wh;
    else
        w = std::min(ws, wh);
    return w * w;
}

// A selection table build: the selection, the value weights of its threshold and the cube it fills.
struct TableBuild {
    Selection sel;
    float* valueWeights;  // 65536 entries
    unsigned short* out;  // 128^3 cells
};

void valueWeightBand(TaskFuncParams t)
{
    const auto& b = *static_cast<const TableBuild*>(t.shared);
    const float T = b.sel.threshold;
    const float span = std::max(0.001f, T);
    for (int i = t.first_row; i < t.end_row; ++i) {
        const float x = static_cast<float>(i) * kInv;
        float w = 1.0f;
        if (T > x) {
            const float q = (T - x) / span;
            w = 1.0f - (q * q) * (q * q);
        }
        b.valueWeights[i] = w;
    }
}

void rgbTableBand(TaskFuncParams t)
{
    const auto& b = *static_cast<const TableBuild*>(t.shared);
    const Selection& sel = b.sel;
    const float sigma = sel.softness * 0.5f;
    const float alpha = sigma / kTwoPi;
    // Shift the hue axis so that the range plus its margin lies inside 0..1 without wrapping.
    float delta = 0.0f, lo = sel.hueMin, hi = sel.hueMax;
    if (lo > hi || alpha + hi >= 1.0f) {
        delta = alpha + 1.0f - lo;
        hi += delta;
        if (hi >= 1.0f)
            hi -= 1.0f;
        lo = alpha;
    }
    if (lo - alpha < 0.0f) {
        delta = alpha - lo;
        hi += delta;
        if (hi >= 1.0f)
            hi -= 1.0f;
        lo = alpha;
    }
    constexpr int kSlice = MP_CM_CUBE_SIZE * MP_CM_CUBE_SIZE;
    for (int ri = t.first_row; ri < t.end_row; ++ri) {
        const unsigned short* hsv = MP_CM_HSVTable + static_cast<size_t>(ri) * kSlice * 3;
        unsigned short* out = b.out + static_cast<size_t>(ri) * kSlice;
        for (int c = 0; c < kSlice; ++c) {
            float H = static_cast<float>(hsv[3 * c]) * kInv + delta;
            if (H >= 1.0f)
                H -= 1.0f;
            const float S = static_cast<float>(hsv[3 * c + 1]) * kInv;
            const float vw = b.valueWeights[hsv[3 * c + 2]];
            float w;
            if (H < lo - alpha || H > hi + alpha || S < sel.satMin - sigma || S > sel.satMax + sigma)
                w = 0.0f;
            else if (H >= lo && H <= hi && S >= sel.satMin && S <= sel.satMax)
                w = vw;
            else
                w = rampWeight(H, S, lo, hi, sel, sigma, alpha) * vw;
            if (sel.inverted)
                w = 1.0f - w;
            out[c] = static_cast<unsigned short>(MP_clamp(w, 0.0f, 1.0f) * 65535.0f);
        }
    }
}

inline int cellOf(const uint16_t* px) { return (px[0] >> 9) * 16384 + (px[1] >> 9) * 128 + (px[2] >> 9); }

struct MaskShared {
    const uint16_t* image;
    uint16_t* mask;
    int width;
    float satMin, satMax, valueMin, valueMax;  // pickability
};

void maskBySelectionBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const MaskShared*>(t.shared);
    const size_t w = static_cast<size_t>(s.width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const uint16_t* px = s.image + 3 * w * y;
        uint16_t* out = s.mask + w * y;
        for (size_t x = 0; x < w; ++x)
            out[x] = MP_CM_RGBTable[cellOf(px + 3 * x)];
    }
}

void maskByPickabilityBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const MaskShared*>(t.shared);
    const size_t w = static_cast<size_t>(s.width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const uint16_t* px = s.image + 3 * w * y;
        uint16_t* out = s.mask + w * y;
        for (size_t x = 0; x < w; ++x) {
            const float hi = static_cast<float>(std::max(px[3 * x], std::max(px[3 * x + 1], px[3 * x + 2]))) * kInv;
            const float lo = static_cast<float>(std::min(px[3 * x], std::min(px[3 * x + 1], px[3 * x + 2]))) * kInv;
            float S = 0.0f, V = 0.0f;
            if (hi != 0.0f) {
                float c = hi - lo;
                if (!(c > 0.0f))
                    c = 0.001f;
                S = c / hi;
                V = hi;
            }
            const bool pickable = S >= s.satMin && S <= s.satMax && V >= s.valueMin && V <= s.valueMax;
            out[x] = pickable ? 0 : 65535;
        }
    }
}

// Rows of an image in bands over the workers; sizes are 32-bit, so any image the caller holds is covered.
void runImageRows(MP_TaskFunc worker, void* shared, int height)
{
    MP_MT_RunBands(worker, MP_MT_Task(shared), height, MP_UI_GetThreadCount());
}

// One colour layer of the fused pass: its selection table and its prepared shifts and contrasts.
struct EffectLayer {
    const unsigned short* table;
    float hueShift, satShift, valueShift;
    float satContrast, valueContrast;
};

struct EffectsShared {
    const uint16_t* in;
    uint16_t* out;  // may be in
    int width;
    int count;
    EffectLayer layers[MP_CM_LAYERS];
};

// Every active layer over each pixel in turn, in one pass over the image. Each layer reads the 16-bit
// result of the layer before it, exactly as if the layers ran one after another over the whole image; a
// pixel of weight 0 passes a layer unchanged.
void effectsBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const EffectsShared*>(t.shared);
    const size_t w = static_cast<size_t>(s.width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const uint16_t* in = s.in + 3 * w * y;
        uint16_t* out = s.out + 3 * w * y;
        for (size_t x = 0; x < w; ++x) {
            uint16_t p[3] = {in[3 * x], in[3 * x + 1], in[3 * x + 2]};
            for (int k = 0; k < s.count; ++k) {
                const EffectLayer& l = s.layers[k];
                const float weight = static_cast<float>(l.table[cellOf(p)]) * kInv;
                if (!(weight > 0.0f))
                    continue;
                const float c[3] = {p[0] * kInv, p[1] * kInv, p[2] * kInv};
                float h, sat, val;
                MP_RGBtoHSV(c[0], c[1], c[2], &h, &sat, &val);
                h += l.hueShift;
                h -= std::floor(h);  // into 0..1; a shift that lands on 1 is red at 0
                if (h >= 1.0f)
                    h = 0.0f;
                sat = MP_clamp((sat + l.satShift - 0.5f) * l.satContrast + 0.5f, 0.0f, 1.0f);
                val = MP_clamp(val + l.valueShift, 0.0f, 1.0f);
                float rgb[3];
                MP_HSVtoRGB(h, sat, val, &rgb[0], &rgb[1], &rgb[2]);
                for (int i = 0; i < 3; ++i) {
                    const float v = ((rgb[i] - 0.5f) * l.valueContrast + 0.5f) * weight + (1.0f - weight) * c[i];
                    p[i] = static_cast<uint16_t>(MP_clamp(v, 0.0f, 1.0f) * 65535.0f);
                }
            }
            out[3 * x] = p[0];
            out[3 * x + 1] = p[1];
            out[3 * x + 2] = p[2];
        }
    }
}

// The selection table of each layer slot, kept while the slot's source values stay the same: moving a
// layer's destination or contrasts, or changing another layer, costs no table build. About 4 MiB a slot.
struct CachedTable {
    bool valid = false;
    Selection key{};
    std::unique_ptr<unsigned short[]> cells;
};
CachedTable layerTables[MP_CM_LAYERS];
float layerValueWeights[65536];  // scratch of a table build
std::mutex effectsMutex;  // the layer tables and the timing of the log lines

bool SameSelection(const Selection& a, const Selection& b)
{
    return std::memcmp(&a, &b, sizeof(Selection)) == 0;  // bit for bit: a NaN matches itself
}

std::atomic<bool> hsvTableReady{false};
std::mutex hsvTableMutex;

// The selection tables read the HSV table: a program or test that never ran the engine's start-up would
// otherwise select nothing and report success. Built once, on first use.
void ensureHSVTable()
{
    if (hsvTableReady.load(std::memory_order_acquire))
        return;
    std::lock_guard<std::mutex> lock(hsvTableMutex);
    if (!hsvTableReady.load(std::memory_order_relaxed))
        MP_CM_InitHSVTable();
}

// The slot's table for the selection, built when it differs from the kept one. Null when the memory is
// not there.
const unsigned short* LayerTable(int slot, const Selection& sel, bool& built)
{
    CachedTable& cached = layerTables[slot];
    built = false;
    if (cached.valid && SameSelection(cached.key, sel))
        return cached.cells.get();
    ensureHSVTable();
    if (!cached.cells) {
        cached.cells.reset(new (std::nothrow) unsigned short[size_t(MP_CM_CUBE_SIZE) * MP_CM_CUBE_SIZE * MP_CM_CUBE_SIZE]);
        if (!cached.cells)
            return nullptr;
    }
    TableBuild build{sel, layerValueWeights, cached.cells.get()};
    MP_MT_RunBands(valueWeightBand, MP_MT_Task(&build), 65536, MP_UI_GetThreadCount());
    MP_MT_RunBands(rgbTableBand, MP_MT_Task(&build), MP_CM_CUBE_SIZE, MP_UI_GetThreadCount());
    cached.key = sel;
    cached.valid = true;
    built = true;
    return cached.cells.get();
}

double lastEnd = 0.0;  // counter value at the end of the last layer application, for its log line

void print(const char* format, double value)
{
    if (MP_UI_GetVerbose())
        std::printf(format, value);
}

}  // namespace colormodule

void MP_CM_InitHSVTable()
{
    using namespace colormodule;
    // The grid value of index i is i / 127, formed in single precision from the constant step.
    const float step = 0.007874016f;
    unsigned short* cell = MP_CM_HSVTable;
    for (int ri = 0; ri < MP_CM_CUBE_SIZE; ++ri) {
        const float r = static_cast<float>(ri) * step;
        for (int gi = 0; gi < MP_CM_CUBE_SIZE; ++gi) {
            const float g = static_cast<float>(gi) * step;
            for (int bi = 0; bi < MP_CM_CUBE_SIZE; ++bi, cell += 3) {
                const float b = static_cast<float>(bi) * step;
                float h = 0.0f, s = 0.0f, v = 0.0f;
                MP_RGBtoHSV(r, g, b, &h, &s, &v);
                cell[0] = code16(h);
                cell[1] = code16(s);
                cell[2] = code16(v);
            }
        }
    }
    hsvTableReady.store(true, std::memory_order_release);
}

float MP_CM_CalcSelectionWeight(float r, float g, float b, float hueMin, float hueMax, float satMin, float satMax,
                                float valueThreshold, float softness, int inverted, int debug)
{
    using namespace colormodule;
    float h = 0.0f, s = 0.0f, v = 0.0f;
    MP_RGBtoHSV(r, g, b, &h, &s, &v);
    if (debug) {
        std::printf("%s \r\n", std::string(68, '-').c_str());
        std::printf("In -> h:(%f,%f), s:(%f,%f), v:%f - sm:%f \r\n", hueMin, hueMax, satMin, satMax, v, softness);
        std::printf("   -> rgb(%f,%f,%f) -> hsv(%f,%f,%f) \r\n", r, g, b, h, s, v);
    }
    if (hueMin > hueMax) {
        // A range through red: move the axis so that the range starts at 0.
        h += 1.0f - hueMin;
        if (h >= 1.0f)
            h -= 1.0f;
        hueMax += 1.0f - hueMin;
        hueMin = 0.0f;
    }
    float w = 0.0f;
    if (h >= hueMin && h <= hueMax && s >= satMin && s <= satMax) {
        w = 1.0f;
    } else if (softness > 0.0f) {
        const float sigma = softness * 0.5f;
        const float alpha = sigma / kTwoPi;
        if (h > hueMax + alpha)
            h -= 1.0f;
        if (hueMin - alpha > h)
            h += 1.0f;
        if (!(h > hueMin - alpha && h < hueMax + alpha && s > satMin - sigma && s < satMax + sigma))
            return inverted ? 1.0f : 0.0f;
        const Selection sel{hueMin, hueMax, satMin, satMax, valueThreshold, softness, inverted};
        w = rampWeight(h, s, hueMin, hueMax, sel, sigma, alpha);
        if (!(w > 0.0f))
            return inverted ? 1.0f - w : w;
    } else {
        return inverted ? 1.0f : 0.0f;
    }
    if (valueThreshold > v) {
        const float q = (valueThreshold - v) / std::max(0.001f, valueThreshold);
        w *= 1.0f - (q * q) * (q * q);
    }
    return inverted ? 1.0f - w : w;
}

void MP_CM_CreateValueWeightTable(float valueThreshold)
{
    using namespace colormodule;
    TableBuild build{Selection{0.0f, 0.0f, 0.0f, 0.0f, valueThreshold, 0.0f, 0}, MP_CM_ValueWeightTable, nullptr};
    MP_MT_RunBands(valueWeightBand, MP_MT_Task(&build), 65536, MP_UI_GetThreadCount());
}

void MP_CM_CreateRGBTable(float hueMin, float hueMax, float satMin, float satMax, float valueThreshold,
                          float softness, int inverted)
{
    using namespace colormodule;
    ensureHSVTable();
    TableBuild build{Selection{hueMin, hueMax, satMin, satMax, valueThreshold, softness, inverted},
                     MP_CM_ValueWeightTable, MP_CM_RGBTable};
    MP_MT_RunBands(rgbTableBand, MP_MT_Task(&build), MP_CM_CUBE_SIZE, MP_UI_GetThreadCount());
}

int MP_CM_CreateGrey16MaskBySelection(float hueMin, float hueMax, float satMin, float satMax, float valueThreshold,
                                      float softness, int inverted, const unsigned short* image,
                                      unsigned short* mask, int width, int height)
{
    using namespace colormodule;
    const double start = MP_GetTimeStamp();
    if (!image || !mask)
        return MP_ZEROPOINTER;
    MP_CM_CreateValueWeightTable(valueThreshold);
    MP_CM_CreateRGBTable(hueMin, hueMax, satMin, satMax, valueThreshold, softness, inverted);
    if (width > 0 && height > 0) {
        MaskShared shared{image, mask, width, 0.0f, 0.0f, 0.0f, 0.0f};
        runImageRows(maskBySelectionBand, &shared, height);
    }
    print("%6.2f ms - MP_CM_CreateGrey16MaskBySelection \r\n", MP_GetElapsedTime(start));
    return MP_SUCCESS;
}

int MP_CM_CreateGrey16MaskByPickablilty(float satMin, float satMax, float valueMin, float valueMax,
                                        const unsigned short* image, unsigned short* mask, int width, int height)
{
    using namespace colormodule;
    const double start = MP_GetTimeStamp();
    if (!image || !mask)
        return MP_ZEROPOINTER;
    if (width > 0 && height > 0) {
        MaskShared shared{image, mask, width, satMin, satMax, valueMin, valueMax};
        runImageRows(maskByPickabilityBand, &shared, height);
    }
    print(" %6.2f ms - MP_CM_CreateGrey16MaskByPickablilty \r\n", MP_GetElapsedTime(start));
    return MP_SUCCESS;
}

int MP_UI_CalcCMEffects(const MP_CMEffectsJob* job)
{
    using namespace colormodule;
    std::lock_guard<std::mutex> lock(effectsMutex);
    const double start = MP_GetTimeStamp();
    if (MP_UI_GetVerbose()) {
        std::printf("%s\r\n", std::string(51, '-').c_str());
        std::printf("%6.2f ms - Time since last MP_UI_CalcCMEffects\r\n", lastEnd > 0.0 ? MP_GetElapsedTime(lastEnd) : 0.0);
    }
    if (!job || !job->src || !job->dst)
        return MP_ZEROPOINTER;
    const int width = job->width, height = job->height;
    if (width > 0 && height > 0) {
        EffectsShared shared{};
        shared.in = job->src;
        shared.out = job->dst;
        shared.width = width;
        for (int i = 0; i < MP_CM_LAYERS; ++i) {
            if (!job->active[i])
                continue;
            const double tableStart = MP_GetTimeStamp();
            const Selection sel{job->srchuemin[i], job->srchuemax[i], job->srcsatmin[i], job->srcsatmax[i],
                                job->srcval[i], job->srcsoftness[i], job->inverted[i]};
            bool built = false;
            const unsigned short* table = LayerTable(i, sel, built);
            if (table == nullptr)
                return MP_OUTOFMEMORY;
            if (built && MP_UI_GetVerbose())
                std::printf(" Layer % 2d: %6.2f ms - MP_CM_CreateRGBTable \r\n", i, MP_GetElapsedTime(tableStart));
            const float hueMin = job->srchuemin[i], hueMax = job->srchuemax[i];
            const float centre = hueMin <= hueMax ? (hueMin + hueMax) * 0.5f
                                                  : std::fmod((hueMax + 1.0f + hueMin) * 0.5f, 1.0f);
            const float satMin = job->srcsatmin[i], satMax = job->srcsatmax[i];
            EffectLayer& l = shared.layers[shared.count++];
            l.table = table;
            l.hueShift = job->dsthue[i] - centre;
            l.satShift = (job->dstsat[i] - (satMin + satMax) * 0.5f) * ((satMax - satMin) * 0.5f + 1.0f);
            l.valueShift = job->dstval[i] - job->srcval[i];
            const float cs = 2.0f * job->dstsatcontrast[i];
            const float cv = 1.9f * job->dstvalcontrast[i] + 0.05f;
            l.satContrast = cs < 1.0f ? std::sqrt(std::max(0.0f, cs)) : cs;
            l.valueContrast = cv < 1.0f ? std::sqrt(std::max(0.0f, cv)) : cv;
        }
        if (shared.count > 0) {
            const double passStart = MP_GetTimeStamp();
            runImageRows(effectsBand, &shared, height);
            if (MP_UI_GetVerbose())
                std::printf(" Layers %d: %6.2f ms - MP_CM_CalcCMLayer \r\n", shared.count, MP_GetElapsedTime(passStart));
        } else if (job->src != job->dst) {
            std::memcpy(job->dst, job->src,
                        static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 3 * sizeof(uint16_t));
        }
    }
    print("%6.2f ms - MP_UI_CalcCMEffects Full \r\n", MP_GetElapsedTime(start));
    lastEnd = MP_GetTimeStamp();
    return MP_SUCCESS;
}
