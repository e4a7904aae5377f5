// Region paintings: the picture is cut into small regions of similar colour and every pixel is painted with
// its region's mean colour. Seeds are taken ring by ring around the image centre (Chebyshev rings), so the
// region numbers follow one fixed order. The brush drawing grows a region through 4-connected pixels whose
// colour stays within a tolerance of the seed's, the tolerance shrinking by 0.998 per pixel along a path;
// the baroque painting grows it like a brush stroke through 8-connected pixels of a grey plane, stepping to
// the closest grey first, the tolerance shrinking by one grey level per step, and then lights the painted
// picture as a relief with the wax paint driver.
//
// Both growth rules are depth-first walks. They run on an explicit stack of frames that visits the pixels in
// exactly the order of the recursive walk, so no thread's stack size limits a path's length (the drivers run
// on batch and video threads with small stacks, and a long "Pinsel" makes paths of thousands of pixels).
// The segmentation runs on the calling thread; the grey plane and the colouring run in bands. The colouring
// reads only the sums, counts and labels, so the drivers run in place.
//
// The region sums are 64-bit integers: a region can hold millions of pixels at full resolution, and a
// single-precision sum there rounds every addition to thousands of units, so a dark flat sky would come
// back with a mean far off its colour. The integer sums give each region its exact mean, truncated.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cmath>

#include "engine/core/buffers.h"
#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/settings/record.h"
#include "engine/core/vectorclones.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"

namespace regions {

// A grow-only array of frames kept between runs; growth doubles and may fail (the driver then gives up
// before anything is written).
template <class Frame>
class FrameStack {
public:
    FrameStack() = default;
    FrameStack(const FrameStack&) = delete;
    FrameStack& operator=(const FrameStack&) = delete;
    ~FrameStack() { std::free(data_); }

    bool reserve(size_t wanted)
    {
        if (wanted <= capacity_)
            return true;
        size_t grown = capacity_ ? capacity_ * 2 : 256;
        grown = grown > wanted ? grown : wanted;
        if (MP_AllocationRefused())
            return false;
        void* data = std::realloc(data_, grown * sizeof(Frame));
        if (!data)
            return false;
        data_ = static_cast<Frame*>(data);
        capacity_ = grown;
        return true;
    }
    Frame* data() { return data_; }

private:
    Frame* data_ = nullptr;
    size_t capacity_ = 0;
};

// The working planes of one run.
struct Planes {
    int width = 0, height = 0;
    bool panorama = false;
    int* labels = nullptr;     // region number per pixel, -1 while in none
    uint64_t* sums = nullptr;  // R, G, B sums per region
    int* counts = nullptr;     // pixels per region
    uint16_t* grey = nullptr;  // baroque painting: (R + 2 G + B) >> 2
    const unsigned short* source = nullptr;
    int64_t limit = 1;  // N, the longest path
};

inline size_t indexOf(const Planes& p, int x, int y)
{
    return static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x);
}

inline int wrapColumn(int x, int width)
{
    x %= width;
    return x < 0 ? x + width : x;
}

// ---- Brush drawing: 4-connected growth within a decaying colour tolerance

struct BrushFrame {
    int x, y;
    int64_t length;  // path length after this frame's pixel
    float tolerance;
    int stage;  // 0 test the pixel, 1..3 after the call up, left, right
};

// True when the pixel (x, y) (column already wrapped, row inside) stays within the tolerance of the seed.
bool brushAccepts(const Planes& p, const unsigned short* seed, int x, int y, float tolerance)
{
    const unsigned short* c = p.source + indexOf(p, x, y) * 3;
    const int t = static_cast<int>(tolerance);
    for (int k = 0; k < 3; ++k) {
        const int d = static_cast<int>(seed[k]) - static_cast<int>(c[k]);
        if ((d < 0 ? -d : d) > t)
            return false;
    }
    return true;
}

// Grows region `label` from the seed (x, y). The recursive walk it follows, for a call at (x, y) with path
// length n and tolerance t: stop at n >= N; at the pixel (wrapped in panorama mode; stop outside the rows or
// on a labelled pixel) stop when a channel differs from the seed by more than trunc(t); label it, n + 1,
// t * 0.998; call up, left, right with copies of n and t; move one row down and repeat from the pixel test
// (without panorama mode the calls and the move only go to unlabelled pixels inside the image, and the
// move also stops at n >= N).
bool growBrush(const Planes& p, FrameStack<BrushFrame>& stack, int x, int y, int label, float tolerance)
{
    const unsigned short* seed = p.source + indexOf(p, x, y) * 3;
    if (!stack.reserve(1))
        return false;
    BrushFrame* frames = stack.data();
    frames[0] = {x, y, 0, tolerance, 0};
    size_t top = 1;
    auto call = [&](int cx, int cy, int64_t length, float t) {
        if (!p.panorama && (cx < 0 || cx >= p.width || cy < 0 || cy >= p.height || p.labels[indexOf(p, cx, cy)] >= 0))
            return true;
        if (!stack.reserve(top + 1))
            return false;
        frames = stack.data();
        frames[top++] = {cx, cy, length, t, 0};
        return true;
    };
    while (top > 0) {
        BrushFrame& f = frames[top - 1];
        switch (f.stage) {
        case 0: {
            // A fresh call (its length test made by the caller) or the move one row down: the pixel test.
            bool stop = false;
            if (p.panorama) {
                f.x = wrapColumn(f.x, p.width);
                stop = f.y < 0 || f.y >= p.height || p.labels[indexOf(p, f.x, f.y)] >= 0;
            }
            if (stop || !brushAccepts(p, seed, f.x, f.y, f.tolerance)) {
                --top;
                break;
            }
            p.labels[indexOf(p, f.x, f.y)] = label;
            ++f.length;
            f.tolerance *= 0.998f;
            f.stage = 1;
            const BrushFrame now = f;
            if (now.length < p.limit && !call(now.x, now.y - 1, now.length, now.tolerance))
                return false;
            break;
        }
        case 1: {
            f.stage = 2;
            const BrushFrame now = f;
            if (now.length < p.limit && !call(now.x - 1, now.y, now.length, now.tolerance))
                return false;
            break;
        }
        case 2: {
            f.stage = 3;
            const BrushFrame now = f;
            if (now.length < p.limit && !call(now.x + 1, now.y, now.length, now.tolerance))
                return false;
            break;
        }
        default: {
            // The move one row down.
            ++f.y;
            f.stage = 0;
            if (!p.panorama &&
                (f.y >= p.height || p.labels[indexOf(p, f.x, f.y)] >= 0 || f.length >= p.limit))
                --top;
            break;
        }
        }
    }
    return true;
}

// ---- Baroque painting: 8-connected strokes through the grey plane, closest grey first

struct StrokeFrame {
    int x, y;
    int depth;
    int grey;         // this pixel's grey, the parent grey of its calls
    uint32_t order;   // up to eight directions (4 bits each), in call order
    uint8_t count;    // directions collected
    uint8_t next;     // next direction to call
    uint8_t checked;  // 1: the collected calls lie inside the image, within the depth and the grey jump
};

constexpr int kDx[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
constexpr int kDy[8] = {-1, -1, -1, 0, 0, 1, 1, 1};

// The planes the stroke walk reads, copied out of Planes so that a store to a label cannot be taken for a
// change of the image size.
struct StrokeView {
    int width, height;
    bool panorama;
    int64_t limit;
    int* labels;
    const uint16_t* grey;
    int tolerance;
};

// True when the walk accepts the pixel of a fresh frame coming from a pixel of grey parentGrey; then f.grey
// is its grey. The recursive walk grow(x, y, depth, parent grey): wrap the column in panorama mode; stop
// outside the image, at depth >= N or on a labelled pixel; stop when T - depth < |parent - g|; label;
// collect the unlabelled neighbours (clamped lookup, or in panorama mode wrapped columns and rows inside
// only), sort them stably by grey, and call grow(x + dx, y + dy, depth + 1, g).
inline bool strokeAccepts(const StrokeView& v, StrokeFrame& f, int parentGrey, int tolerance)
{
    if (v.panorama)
        f.x = wrapColumn(f.x, v.width);
    if (f.x < 0 || f.x >= v.width || f.y < 0 || f.y >= v.height || f.depth >= v.limit)
        return false;
    const size_t at = static_cast<size_t>(f.y) * static_cast<size_t>(v.width) + static_cast<size_t>(f.x);
    if (v.labels[at] >= 0)
        return false;
    const int g = v.grey[at];
    const int jump = parentGrey > g ? parentGrey - g : g - parentGrey;
    if (static_cast<int64_t>(tolerance) - f.depth < jump)
        return false;
    f.grey = g;
    return true;
}

#if MP_HAVE_VECTOR_KERNELS
// The accepted pixel of f, inside the image outside panorama mode, labelled and its neighbours collected
// as strokeCollect does: each present neighbour's place in the call order is the number of present keys
// below its own (the keys differ in their direction bits), counted over the seven rotations of the keys;
// absent neighbours get a key above every grey key and no place.
MP_TARGET_AVX2 void strokeCollectInside(const StrokeView& v, StrokeFrame& f, size_t at, int label)
{
    v.labels[at] = label;
    const ptrdiff_t w = v.width;
    const auto key = [&](ptrdiff_t offset, int d) {
        const size_t i = static_cast<size_t>(static_cast<ptrdiff_t>(at) + offset);
        return v.labels[i] < 0 ? static_cast<int>(v.grey[i]) << 3 | d : 0x7fffffff;
    };
    const __m256i keys = _mm256_setr_epi32(key(-w - 1, 0), key(-w, 1), key(-w + 1, 2), key(-1, 3), key(1, 4),
                                           key(w - 1, 5), key(w, 6), key(w + 1, 7));
    const __m256i absent = _mm256_set1_epi32(0x7fffffff);
    __m256i present = _mm256_xor_si256(_mm256_cmpeq_epi32(keys, absent), _mm256_set1_epi32(-1));
    // A neighbour whose grey jumps by more than T - (depth + 1) would stop its call at once whenever it came
    // (its grey and the depth never change), and so would every call at depth N: those are left out of the
    // order, the others keep theirs and need only the label test when they come.
    const int64_t reach = static_cast<int64_t>(v.tolerance) - (f.depth + 1);
    if (reach < 0 || f.depth + 1 >= v.limit) {
        present = _mm256_setzero_si256();
    } else if (reach < 65535) {
        const __m256i grey = _mm256_srli_epi32(keys, 3);
        const __m256i jump = _mm256_abs_epi32(_mm256_sub_epi32(grey, _mm256_set1_epi32(f.grey)));
        present = _mm256_andnot_si256(_mm256_cmpgt_epi32(jump, _mm256_set1_epi32(static_cast<int>(reach))), present);
    }
    const __m256i ranked = _mm256_or_si256(_mm256_and_si256(present, keys), _mm256_andnot_si256(present, absent));
    __m256i below[7];
    for (int r = 1; r < 8; ++r) {
        const __m256i rotation = _mm256_and_si256(
            _mm256_add_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), _mm256_set1_epi32(r)), _mm256_set1_epi32(7));
        // -1 where the other key is below this lane's.
        below[r - 1] = _mm256_cmpgt_epi32(ranked, _mm256_permutevar8x32_epi32(ranked, rotation));
    }
    const __m256i ranks = _mm256_sub_epi32(
        _mm256_setzero_si256(),
        _mm256_add_epi32(_mm256_add_epi32(_mm256_add_epi32(below[0], below[1]), _mm256_add_epi32(below[2], below[3])),
                         _mm256_add_epi32(_mm256_add_epi32(below[4], below[5]), below[6])));
    const __m256i nibbles =
        _mm256_and_si256(present, _mm256_sllv_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7),
                                                    _mm256_slli_epi32(ranks, 2)));
    __m128i o = _mm_or_si128(_mm256_castsi256_si128(nibbles), _mm256_extracti128_si256(nibbles, 1));
    o = _mm_or_si128(o, _mm_shuffle_epi32(o, 0x4E));
    o = _mm_or_si128(o, _mm_shuffle_epi32(o, 0xB1));
    f.order = static_cast<uint32_t>(_mm_cvtsi128_si32(o));
    const unsigned presentLanes = static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(present)));
    f.count = static_cast<uint8_t>(__builtin_popcount(presentLanes));
    f.next = 0;
    f.checked = 1;
}
#endif

// Labels the accepted pixel of f and collects its unlabelled neighbours in call order.
void strokeCollect(const StrokeView& v, StrokeFrame& f, int label)
{
    const size_t at = static_cast<size_t>(f.y) * static_cast<size_t>(v.width) + static_cast<size_t>(f.x);
    v.labels[at] = label;
    // The neighbours as keys grey * 8 + direction: sorting the keys sorts by grey and keeps the direction
    // order of equal greys, the stable sort of the directions by grey.
    uint32_t keys[8];
    int n = 0;
    if (!v.panorama && f.x > 0 && f.x < v.width - 1 && f.y > 0 && f.y < v.height - 1) {
        // Inside the image no lookup is clamped: the neighbours lie at fixed index offsets.
        const ptrdiff_t w = v.width;
        const ptrdiff_t offsets[8] = {-w - 1, -w, -w + 1, -1, 1, w - 1, w, w + 1};
        for (int d = 0; d < 8; ++d) {
            const size_t i = static_cast<size_t>(static_cast<ptrdiff_t>(at) + offsets[d]);
            if (v.labels[i] < 0)
                keys[n++] = static_cast<uint32_t>(v.grey[i]) << 3 | static_cast<uint32_t>(d);
        }
    } else {
        for (int d = 0; d < 8; ++d) {
            int nx = f.x + kDx[d], ny = f.y + kDy[d];
            if (v.panorama) {
                if (ny < 0 || ny >= v.height)
                    continue;
                nx = wrapColumn(nx, v.width);
            } else {
                nx = nx < 0 ? 0 : (nx >= v.width ? v.width - 1 : nx);
                ny = ny < 0 ? 0 : (ny >= v.height ? v.height - 1 : ny);
            }
            const size_t i = static_cast<size_t>(ny) * static_cast<size_t>(v.width) + static_cast<size_t>(nx);
            if (v.labels[i] < 0)
                keys[n++] = static_cast<uint32_t>(v.grey[i]) << 3 | static_cast<uint32_t>(d);
        }
    }
    for (int i = 1; i < n; ++i) {
        const uint32_t key = keys[i];
        int j = i;
        for (; j > 0 && keys[j - 1] > key; --j)
            keys[j] = keys[j - 1];
        keys[j] = key;
    }
    uint32_t order = 0;
    for (int i = 0; i < n; ++i)
        order |= (keys[i] & 7u) << (4 * i);
    f.order = order;
    f.count = static_cast<uint8_t>(n);
    f.next = 0;
    f.checked = 0;
}

// The walk of one region; with Vector the inner pixels' neighbours are collected by strokeCollectInside.
template <bool Vector>
bool growStrokeWith(const Planes& p, FrameStack<StrokeFrame>& stack, int x, int y, int label, int tolerance)
{
    const StrokeView v{p.width, p.height, p.panorama, p.limit, p.labels, p.grey, tolerance};
    const auto collect = [&v, label](StrokeFrame& f) {
#if MP_HAVE_VECTOR_KERNELS
        if constexpr (Vector)
            if (!v.panorama && f.x > 0 && f.x < v.width - 1 && f.y > 0 && f.y < v.height - 1) {
                const size_t at = static_cast<size_t>(f.y) * static_cast<size_t>(v.width) + static_cast<size_t>(f.x);
                strokeCollectInside(v, f, at, label);
                return;
            }
#endif
        strokeCollect(v, f, label);
    };
    if (!stack.reserve(1))
        return false;
    StrokeFrame* frames = stack.data();
    frames[0] = {x, y, 0, 0, 0, 0, 0, 0};
    const int seedGrey = v.grey[indexOf(p, x, y)];
    if (!strokeAccepts(v, frames[0], seedGrey, tolerance))
        return true;
    collect(frames[0]);
    size_t top = 1;
    while (top > 0) {
        StrokeFrame& f = frames[top - 1];
        if (f.next >= f.count) {
            --top;
            continue;
        }
        const int d = static_cast<int>((f.order >> (4 * f.next)) & 15u);
        ++f.next;
        StrokeFrame child = {f.x + kDx[d], f.y + kDy[d], f.depth + 1, 0, 0, 0, 0, 0};
        if (f.checked) {
            const size_t at =
                static_cast<size_t>(child.y) * static_cast<size_t>(v.width) + static_cast<size_t>(child.x);
            if (v.labels[at] >= 0)
                continue;
            child.grey = v.grey[at];
        } else if (!strokeAccepts(v, child, f.grey, tolerance)) {
            continue;
        }
        collect(child);
        if (!stack.reserve(top + 1))
            return false;
        frames = stack.data();
        frames[top++] = child;
    }
    return true;
}

bool growStroke(const Planes& p, FrameStack<StrokeFrame>& stack, int x, int y, int label, int tolerance)
{
#if MP_HAVE_VECTOR_KERNELS
    if (MP_VectorLevelNow() >= MP_VECTOR_AVX2)
        return growStrokeWith<true>(p, stack, x, y, label, tolerance);
#endif
    return growStrokeWith<false>(p, stack, x, y, label, tolerance);
}

// ---- Ring scan: seeds in Chebyshev rings around the centre

enum class Rule { Brush, Stroke };

// Labels every pixel; returns the number of regions, or -1 when a frame stack cannot grow.
int64_t ringScan(const Planes& p, Rule rule, float brushTolerance, int strokeTolerance, float progressShare)
{
    static thread_local FrameStack<BrushFrame> brushStack;
    static thread_local FrameStack<StrokeFrame> strokeStack;
    const int cy = p.height >> 1, cx = p.width >> 1;
    const int rings = ((p.width > p.height ? p.width : p.height) >> 1) + 1;
    int64_t regions = 0;
    for (int r = 0; r < rings; ++r) {
        const int firstRow = cy - r > 0 ? cy - r : 0;
        const int lastRow = cy + r < p.height - 1 ? cy + r : p.height - 1;
        const int firstColumn = cx - r > 0 ? cx - r : 0;
        const int lastColumn = cx + r < p.width - 1 ? cx + r : p.width - 1;
        for (int y = firstRow; y <= lastRow; ++y) {
            const int step = (y == firstRow || y == lastRow || r == 0) ? 1 : 2 * r;
            for (int x = firstColumn; x <= lastColumn; x += step) {
                const int dx = x > cx ? x - cx : cx - x, dy = y > cy ? y - cy : cy - y;
                if ((dx > dy ? dx : dy) != r || p.labels[indexOf(p, x, y)] >= 0)
                    continue;
                const int label = static_cast<int>(regions++);
                const bool grown = rule == Rule::Brush ? growBrush(p, brushStack, x, y, label, brushTolerance)
                                                       : growStroke(p, strokeStack, x, y, label, strokeTolerance);
                if (!grown)
                    return -1;
            }
        }
        if (r % 511 == 0)
            MP_ReportProgress(static_cast<float>(r) / static_cast<float>(rings) * progressShare);
    }
    return regions;
}

// ---- Grey plane and colouring

struct State : MP_BandState {
    const Planes* planes = nullptr;
};

void greyBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const Planes& p = *s.planes;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = p.source + indexOf(p, 0, y) * 3;
        uint16_t* out = p.grey + indexOf(p, 0, y);
        for (int x = 0; x < p.width; ++x, in += 3)
            out[x] = static_cast<uint16_t>((in[0] + 2 * in[1] + in[2]) >> 2);
    }
}

void directBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const Planes& p = *s.planes;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const int* label = p.labels + indexOf(p, 0, y);
        unsigned short* out = s.destination + indexOf(p, 0, y) * 3;
        for (int x = 0; x < p.width; ++x, out += 3) {
            const uint64_t* sum = p.sums + static_cast<size_t>(label[x]) * 3;
            const uint64_t count = static_cast<uint64_t>(p.counts[label[x]]);
            for (int k = 0; k < 3; ++k)
                out[k] = static_cast<unsigned short>(sum[k] / count);
        }
    }
}

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const Planes& p = *s.planes;
    MP_FrameBlendRows(s, t, [&p](const unsigned short*, const float*, float* r, int x, int y) {
        const int label = p.labels[indexOf(p, x, y)];
        const uint64_t* sum = p.sums + static_cast<size_t>(label) * 3;
        const double scale = 1.0 / (65535.0 * static_cast<double>(p.counts[label]));
        for (int k = 0; k < 3; ++k)
            r[k] = static_cast<float>(static_cast<double>(sum[k]) * scale);
    });
}

// N = trunc(v^1.2 * 1000 * scale^2 + 1), at least 1 and never beyond the pixel count (no path is longer).
int64_t pathLimit(float v, const MP_Params* params, uint64_t pixels)
{
    const double scale = artframe::previewScale(params);
    const double base = v > 0.0f ? static_cast<double>(v) : 0.0;
    const double n = std::pow(base, 1.2) * 1000.0 * scale * scale + 1.0;
    const double most = static_cast<double>(pixels) + 1.0;
    return static_cast<int64_t>(n < most ? (n >= 1.0 ? n : 1.0) : most);
}

// The planes of a run, kept between runs (the sums live in the engine's scratch buffer).
struct Store {
    MP_FrameBlock labels, counts, grey;
};

int run(Rule rule, int width, int height, const unsigned short* source, unsigned short* destination,
        MP_Params* params, MP_KernelBlocks blocks, float pinsel, float brushTolerance, int strokeTolerance,
        bool relief, int inBpp, int outBpp)
{
    int result = MP_SUCCESS;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, &result))
        return result;
    static thread_local Store store;
    Planes p;
    p.width = width;
    p.height = height;
    p.source = source;
    p.panorama = MP_UI_GetPanoramaMode() != 0;
    p.limit = pathLimit(pinsel, params, pixels);
    p.labels = static_cast<int*>(store.labels.get(pixels * sizeof(int)));
    p.counts = p.labels ? static_cast<int*>(store.counts.get(pixels * sizeof(int))) : nullptr;
    p.grey = p.counts && rule == Rule::Stroke ? static_cast<uint16_t*>(store.grey.get(pixels * 2)) : nullptr;
    if (!p.labels || !p.counts || (rule == Rule::Stroke && !p.grey))
        return MP_OUTOFMEMORY;
    p.sums = static_cast<uint64_t*>(MP_FrameScratch(pixels * 3 * sizeof(uint64_t)));
    if (!p.sums)
        return MP_OUTOFMEMORY;

    // The relief step's record: the caller's as it is before the shapes are prepared.
    MP_Params* reliefRecord = nullptr;
    if (relief) {
        reliefRecord = MP_AllocationRefused() ? nullptr : static_cast<MP_Params*>(std::malloc(sizeof(MP_Params)));
        if (!reliefRecord)
            return MP_OUTOFMEMORY;
        std::memcpy(reliefRecord, params, sizeof(MP_Params));
    }
    struct Release {
        MP_Params* record;
        ~Release() { std::free(record); }
    } release{reliefRecord};

    State s;
    if (MP_FramePrepareBlend(s, width, height, params, blocks) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.planes = &p;
    const TaskFuncParams task = MP_FrameTask(s);
    if (rule == Rule::Stroke)
        MP_FrameRunRows(greyBand, task, height, MP_FrameBandCount());

    std::memset(p.labels, 0xff, pixels * sizeof(int));
    const int64_t regions = ringScan(p, rule, brushTolerance, strokeTolerance, relief ? 0.5f : 1.0f);
    if (regions < 0)
        return MP_OUTOFMEMORY;

    std::memset(p.sums, 0, static_cast<size_t>(regions) * 3 * sizeof(uint64_t));
    std::memset(p.counts, 0, static_cast<size_t>(regions) * sizeof(int));
    for (uint64_t i = 0; i < pixels; ++i) {
        const int label = p.labels[i];
        uint64_t* sum = p.sums + static_cast<size_t>(label) * 3;
        sum[0] += source[3 * i];
        sum[1] += source[3 * i + 1];
        sum[2] += source[3 * i + 2];
        ++p.counts[label];
    }
    result = artframe::runStandardPasses(s.blend ? blendBand : directBand, task, height, artframe::kProgressNever);
    if (result != MP_SUCCESS || !relief)
        return result;
    MP_ReportProgress(0.75f);

    // Relief light over the painted picture: wax paint with the operator's radius (p[0] as it is), a middle
    // sharpness, the light position drawn toward the centre, the operator's layer control and its saved shapes.
    const float* layer = reliefRecord->p[blocks.layer];
    const float mode = layer[0], opacity = layer[1];
    const float lightX = reliefRecord->p[3][0], lightY = reliefRecord->p[3][1];
    std::memcpy(reliefRecord->p[4], reliefRecord->p[blocks.geometry], sizeof(reliefRecord->p[4]));
    reliefRecord->p[1][0] = 0.5f;
    reliefRecord->p[2][0] = 0.35f + 0.3f * lightX;
    reliefRecord->p[2][1] = 0.35f + 0.3f * lightY;
    reliefRecord->p[3][0] = mode;
    reliefRecord->p[3][1] = opacity;
    MP_calcPixelWaxPaint(width, height, destination, destination, inBpp, outBpp, reliefRecord);
    return MP_SUCCESS;
}

}  // namespace regions

int MP_calcPixelPainting(int width, int height, unsigned short* source, unsigned short* destination, int inBpp,
                         int outBpp, MP_Params* params)
{
    const float tolerance = artframe::unit(params->p[1][0]) * 0.6f * 65535.0f;
    return regions::run(regions::Rule::Brush, width, height, source, destination, params,
                        MP_GetKernelBlocks(__func__), params->p[0][0], tolerance, 0, false, inBpp, outBpp);
}

int MP_calcPixelOelbild(int width, int height, unsigned short* source, unsigned short* destination, int inBpp,
                        int outBpp, MP_Params* params)
{
    const int tolerance = static_cast<int>(artframe::unit(params->p[2][0]) * 0.04f * 3.0f * 65535.0f);
    return regions::run(regions::Rule::Stroke, width, height, source, destination, params,
                        MP_GetKernelBlocks(__func__), params->p[1][0], 0.0f, tolerance, true, inBpp, outBpp);
}
