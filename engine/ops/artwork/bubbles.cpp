// Air and soap bubbles: up to 1000 bubbles placed around an emitter with the seeded generator, each a
// scaled copy of one of six bubble pictures (texture slots 40..45, 16-bit RGB) added to the image so that
// it brightens it. Air bubbles rise from the emitter along a drifting path and add only the bright parts of
// their picture; soap bubbles are scattered around it, larger, and use their picture upside down. Both wrap
// across the left and right edge of a 360-degree panorama.
//
// The bubbles are placed on the calling thread, in the seeded order; then every row band copies its source
// rows and draws the parts of all bubbles that fall on them. Each sample only ever grows, held to 65535, and
// such sums do not depend on their order, so the bands need not wait for each other. Without a blend the
// bands draw straight into the destination; with one they draw into a copy in the engine scratch buffer and
// blend their rows of it over the source (the effect-image blending worker), so the source is never written
// before it is read and a run in place equals a run between two images.

#include <cstddef>
#include <cstring>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/settings/record.h"
#include "engine/core/texslots.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/colour/drivers.h"
#include "engine/core/tasks.h"
#include "engine/core/vectorclones.h"
#include "engine/ops/frame/opframe.h"

namespace bubbles {

constexpr int kFirstSlot = 40;
constexpr int kPictures = 6;

struct Pictures {
    const unsigned short* data[kPictures] = {};
    int width = 0;   // Tw, of slot 40
    int height = 0;  // Th, of slot 40
};

// The six pictures, each present, 16-bit and at least as large as slot 40; false otherwise.
bool readPictures(Pictures& p)
{
    p.width = MP_GetTextureWidth(kFirstSlot);
    p.height = MP_GetTextureHeight(kFirstSlot);
    if (p.width < 1 || p.height < 1)
        return false;
    for (int i = 0; i < kPictures; ++i) {
        const int slot = kFirstSlot + i;
        p.data[i] = static_cast<const unsigned short*>(MP_GetTextureData(slot));
        if (!p.data[i] || MP_GetTextureBytesPerPixel(slot) != 6 || MP_GetTextureWidth(slot) < p.width ||
            MP_GetTextureHeight(slot) < p.height)
            return false;
    }
    return true;
}

// One bubble: picture `pic` scaled to radius r (at least 1) around (cx, cy), and where its column map
// starts in the run's map buffer.
struct Bubble {
    int cx, cy, r, pic;
    size_t columns;
};

// A share 0..1 of an 11-bit draw.
inline float share(int draw) { return static_cast<float>(draw & 0x7ff) / 2047.0f; }

// Places the bubbles of one kind in the seeded order: centre, radius and picture of each, those of radius 0
// left out (they draw nothing).
void placeAll(std::vector<Bubble>& placed, int width, int height, const Pictures& p, const MP_Params* params,
              bool soap)
{
    const int count = artframe::wholeNumber((artframe::unit(params->p[0][0]) * 0.99f + 0.01f) * 1000.0f, 10, 1000);
    const float size = artframe::unit(params->p[1][0]) * 0.99f + 0.01f;
    const float spread = artframe::unit(params->p[3][0]);
    const float ex = artframe::unit(params->p[4][0]);
    const float ey = artframe::unit(params->p[4][1]);
    const float scale = artframe::previewScale(params) * static_cast<float>(p.width);
    MP_SetRandomSeed(soap ? static_cast<int>(0x86315279u) : 0x12345678);
    placed.clear();
    size_t columns = 0;
    const auto place = [&](int cx, int cy, int r, int pic) {
        if (r <= 0)
            return;
        placed.push_back(Bubble{cx, cy, r, pic, columns});
        columns += 2 * static_cast<size_t>(r) + 1;
    };
    for (int i = 0; i < count; ++i) {
        if (soap) {
            const int a = MP_Random();
            const int b = MP_Random();
            const int r = MP_Random();
            const int d = MP_Random();
            const int cx = static_cast<int>(static_cast<float>(width) * ((share(a) - 0.5f) * spread + ex));
            const int cy = static_cast<int>(static_cast<float>(height) * ((share(b) - 0.5f) * spread + ey));
            const int radius = static_cast<int>(static_cast<float>(r & 0xff) / 256.0f * size * scale * 2.0f);
            place(cx, cy, radius, d % kPictures);
        } else {
            const int a = MP_Random();
            const int b = MP_Random();
            const int dc = MP_Random();
            const int dd = MP_Random();
            const int e = MP_Random();
            // Start around the emitter, then rise (e & 0xff) steps: the drift slows, the rise speeds up.
            float px = (share(a) - 0.5f) * spread * 0.5f + ex;
            float py = (share(b) - 0.5f) * spread * 0.5f + ey;
            float dx = (share(dc) - 0.5f) * 0.002f;
            float dy = (share(dd) + 0.1f) * 0.001f;
            for (int step = 0; step < (e & 0xff); ++step) {
                px += dx;
                py -= dy;
                dx *= 0.99f;
                dy += 0.0001f;
            }
            const int f = MP_Random();
            const int radius = static_cast<int>(static_cast<float>(f & 0xff) / 256.0f * size * scale);
            const int cy = static_cast<int>(static_cast<float>(height) * py);
            const int cx = static_cast<int>(static_cast<float>(width) * px);
            const int g = MP_Random();
            place(cx, cy, radius, g % kPictures);
        }
    }
}

// The picture column of each column offset k = -r .. r of a bubble, halfWidth + k (halfWidth - 1) / r, or
// -1 where that falls outside the picture (which happens only to a picture one pixel wide), into map[0 .. 2r].
void mapColumns(int* map, int r, const Pictures& p)
{
    const int halfWidth = p.width >> 1;
    for (int k = -r; k <= r; ++k) {
        const int column = halfWidth + k * (halfWidth - 1) / r;
        map[k + r] = column >= 0 && column < p.width ? column : -1;
    }
}

struct State : MP_BandState {
    Pictures pictures;
    const Bubble* placed = nullptr;
    size_t count = 0;
    const int* maps = nullptr;             // the column maps of the bubbles, one after the other
    unsigned short* adds = nullptr;        // what each picture pixel adds to each channel, picture after picture
    unsigned short* lines = nullptr;       // one expanded picture row per band
    size_t lineSamples = 0;                // samples of a line: 3 (2 rmax + 1) + 1
    unsigned short* drawn = nullptr;
    int strength = 0;
    bool soap = false;
    bool panorama = false;
    bool gaps = false;  // a column map can fall outside the picture (a picture one pixel wide)
};

// Rows first_row .. end_row - 1 of the six pictures stacked (picture i's row y at i x height + y) become what
// they add: (k channel) >> 14 per channel for soap bubbles; for air bubbles (brightness k) >> 14 on every
// channel where the brightness (R + 2 G + B) >> 2 is above 128, nothing elsewhere.
void addsBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const Pictures& p = s.pictures;
    const int strength = s.strength;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = p.data[y / p.height] + static_cast<size_t>(y % p.height) * p.width * 3;
        unsigned short* out = s.adds + static_cast<size_t>(y) * p.width * 3;
        for (int x = 0; x < 3 * p.width; x += 3) {
            if (s.soap) {
                for (int ch = 0; ch < 3; ++ch)
                    out[x + ch] = static_cast<unsigned short>((strength * in[x + ch]) >> 14);
                continue;
            }
            const int brightness = (in[x] + 2 * in[x + 1] + in[x + 2]) >> 2;
            const int add = brightness > 128 ? (brightness * strength) >> 14 : 0;
            out[x] = out[x + 1] = out[x + 2] = static_cast<unsigned short>(add);
        }
    }
}

// out[i] + add[i], held to 65535, for n samples. A sum held at 65535 stays there whatever is added later,
// so saturating sums of non-negative values do not depend on their order and bands may draw the bubbles
// over their own rows independently.
MP_VECTOR_CLONES void addSaturated(unsigned short* __restrict out, const unsigned short* __restrict add, int n)
{
    for (int i = 0; i < n; ++i) {
        const unsigned v = static_cast<unsigned>(out[i]) + add[i];
        out[i] = static_cast<unsigned short>(v < 65535u ? v : 65535u);
    }
}

// Draws the part of one bubble that falls on rows first .. end - 1 with the band's line. Picture rows run
// from the middle, down the picture for air bubbles and up it for soap bubbles; a picture row is spread
// over the bubble's columns once and added to every image row that shows it. Columns left of the image
// come in again on the right (and the other way round) in panorama mode.
void drawRows(const State& s, const Bubble& b, int first, int end, unsigned short* line)
{
    const Pictures& p = s.pictures;
    const int halfHeight = p.height >> 1;
    const int* map = s.maps + b.columns;  // map[x - (cx - r)] for image column x
    const int left = b.cx - b.r;
    // Stretches of bubble columns 0 .. 2r and their first image columns.
    int spans[3][3];
    int n = 0;
    int lo = 2 * b.r + 1, hi = 0;  // the bubble columns any stretch shows
    const auto span = [&](int from, int to, int shift) {  // image columns from .. to - 1 before the shift
        from = from > left ? from : left;
        to = to < b.cx + b.r + 1 ? to : b.cx + b.r + 1;
        if (from < to) {
            spans[n][0] = from - left;
            spans[n][1] = to - left;
            spans[n][2] = from + shift;
            lo = spans[n][0] < lo ? spans[n][0] : lo;
            hi = spans[n][1] > hi ? spans[n][1] : hi;
            ++n;
        }
    };
    span(0, s.width, 0);
    if (s.panorama) {
        span(-s.width, 0, s.width);
        span(s.width, 2 * s.width, -s.width);
    }
    if (n == 0)
        return;
    const int y0 = b.cy - b.r > first ? b.cy - b.r : first;
    const int y1 = b.cy + b.r + 1 < end ? b.cy + b.r + 1 : end;
    int spread = -1;  // the picture row the line holds
    for (int y = y0; y < y1; ++y) {
        const int offset = (y - b.cy) * (halfHeight - 1) / b.r;
        const int row = s.soap ? p.height - 1 - halfHeight - offset : halfHeight + offset;
        if (row < 0 || row >= p.height)
            continue;
        if (row != spread) {
            const unsigned short* adds = s.adds + (static_cast<size_t>(b.pic) * p.height + row) * p.width * 3;
            if (s.gaps) {
                for (int k = lo; k < hi; ++k) {
                    const int column = map[k];
                    const unsigned short* a = adds + 3 * static_cast<size_t>(column < 0 ? 0 : column);
                    line[3 * k] = column < 0 ? 0 : a[0];
                    line[3 * k + 1] = column < 0 ? 0 : a[1];
                    line[3 * k + 2] = column < 0 ? 0 : a[2];
                }
            } else {
                // Four samples a pixel, the fourth overwritten by the next pixel (the line and the added
                // values each have one sample to spare at their end).
                for (int k = lo; k < hi; ++k)
                    std::memcpy(line + 3 * k, adds + 3 * static_cast<size_t>(map[k]), 8);
            }
            spread = row;
        }
        unsigned short* imageRow = s.drawn + static_cast<size_t>(y) * s.width * 3;
        for (int k = 0; k < n; ++k)
            addSaturated(imageRow + 3 * static_cast<size_t>(spans[k][2]), line + 3 * spans[k][0],
                         3 * (spans[k][1] - spans[k][0]));
    }
}

// Rows first_row .. end_row - 1 of the drawn image: the source rows with every bubble over them added;
// then, when the result is blended, those rows blended over the source into the destination.
void drawBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t rowBytes = static_cast<size_t>(s.width) * 6;
    unsigned short* rows = s.drawn + static_cast<size_t>(s.width) * 3 * t.first_row;
    const unsigned short* in = s.source + static_cast<size_t>(s.width) * 3 * t.first_row;
    if (rows != in)
        std::memcpy(rows, in, rowBytes * static_cast<size_t>(t.end_row - t.first_row));
    unsigned short* line = s.lines + s.lineSamples * static_cast<size_t>(t.band_index);
    for (size_t i = 0; i < s.count; ++i)
        drawRows(s, s.placed[i], t.first_row, t.end_row, line);
    if (s.blend)
        MP_BlendBandC6(t);
}

int run(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
        MP_KernelBlocks blocks, bool soap)
{
    int result;
    if (MP_FrameSizeDone(MP_FramePixels(width, height), &result))
        return result;
    State s;
    if (!readPictures(s.pictures))
        return MP_OUTOFMEMORY;  // a missing or smaller picture: nothing to draw with
    if (MP_FramePrepareBlend(s, width, height, params, blocks) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // Without a blend the bubbles are drawn straight into the destination; with one into a copy of the
    // source in the scratch buffer, which the blend then lays over the source.
    unsigned short* drawn = destination;
    if (s.blend) {
        drawn = static_cast<unsigned short*>(MP_FrameScratch(MP_FramePixels(width, height) * 6));
        if (!drawn)
            return MP_OUTOFMEMORY;
    }

    static thread_local std::vector<Bubble> placed;
    placeAll(placed, width, height, s.pictures, params, soap);
    size_t columns = 0;
    int largest = 0;
    for (const Bubble& b : placed) {
        columns = b.columns + 2 * static_cast<size_t>(b.r) + 1;
        largest = b.r > largest ? b.r : largest;
    }
    // Work memory kept between runs: the column maps, the added values of the six pictures and one line of
    // the largest bubble per band.
    const int bands = MP_UI_GetThreadCount() * MP_bandsperworker;
    s.lineSamples = 3 * (2 * static_cast<size_t>(largest) + 1) + 1;
    const size_t pictureSamples = static_cast<size_t>(kPictures) * s.pictures.width * s.pictures.height * 3;
    static thread_local MP_FrameBlock work;
    auto* maps = static_cast<int*>(work.get(columns * sizeof(int) + (pictureSamples + 1 + s.lineSamples * bands) * 2));
    if (!maps)
        return MP_OUTOFMEMORY;
    for (const Bubble& b : placed)
        mapColumns(maps + b.columns, b.r, s.pictures);

    MP_FrameSetImages(s, width, height, source, destination, params);
    s.table = drawn;
    s.drawn = drawn;
    s.placed = placed.data();
    s.count = placed.size();
    s.maps = maps;
    s.adds = reinterpret_cast<unsigned short*>(maps + columns);
    s.lines = s.adds + pictureSamples + 1;
    s.adds[pictureSamples] = 0;
    s.strength = static_cast<int>(artframe::unit(params->p[2][0]) * 16383.0f);
    s.soap = soap;
    s.panorama = MP_UI_GetPanoramaMode() != 0;
    s.gaps = s.pictures.width < 2;
    MP_FrameRunRows(addsBand, MP_FrameTask(s), kPictures * s.pictures.height, MP_FrameBandCount());
    return artframe::runStandardPasses(drawBand, MP_FrameTask(s), height, artframe::kProgressEveryPass);
}

}  // namespace bubbles

int MP_calcPixelAirBubbles(int width, int height, unsigned short* source, unsigned short* destination,
                           int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params)
{
    return bubbles::run(width, height, source, destination, params, MP_GetKernelBlocks(__func__), false);
}

int MP_calcPixelSoapBubbles(int width, int height, unsigned short* source, unsigned short* destination,
                            int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params)
{
    return bubbles::run(width, height, source, destination, params, MP_GetKernelBlocks(__func__), true);
}
