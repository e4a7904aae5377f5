// Dust: up to 128 specks of dust and fluff, each a 128 x 128 cell of a dust sheet from the texture store,
// stamped at seeded random places as dark (or, with a negative intensity, light) marks. The places depend
// only on the controls, never on the video time, so every frame of a clip gets the same dust.
//
// A sheet is 16-bit RGB, dark on white, at least 512 x 512: its top-left 512 x 512 pixels hold 16 cells,
// cell c at ((c & 3) 128, (c >> 2) 128); only green is read, and 65000 or more counts as no dust. Per
// changed channel, with the sheet's green g and m = trunc(|k| 1024):
//   darkening (k >= 0): ch = (ch f) >> 10, f = ((g m) >> 16) - m + 1024 (1024 where g is white, 1024 - m
//   where g is 0);
//   lightening (k < 0): ch = min(65535, ((ch + 65000 - g) m >> 10) + ((1024 - m) ch >> 10)).
// Row flags mark the stamp rows that hold any dust (a row or the one below it darker than 65000), so the
// mostly white sheets skip whole rows. Each band stamps every particle in order but only into its own rows,
// so overlapping specks compound in the same order for every band split.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/structure/drivers.h"
#include "engine/ops/structure/texturepick.h"

namespace dust {

constexpr int kCell = 128;
constexpr int kCells = 16;
constexpr int kSheetSide = 4 * kCell;
constexpr int kMaxParticles = 128;
constexpr int kNoDust = 65000;

struct State : MP_BandState {
    const unsigned short* sheet = nullptr;
    int sheetWidth = 0, sheetHeight = 0;
    int side = 0;      // q: the stamp's side in pixels
    float darkening = 0.0f;  // k
    int count = 0;
    int x[kMaxParticles] = {};
    int y[kMaxParticles] = {};
    unsigned char rowFlags[kCells][kCell] = {};
    unsigned short* target = nullptr;  // the image the specks are stamped into
};

// Flag (c, j): row j of cell c, or row j + 1 below it, holds a green value under 65000.
void markRows(State& s)
{
    bool dusty[kCells][kCell];
    for (int c = 0; c < kCells; ++c)
        for (int j = 0; j < kCell; ++j) {
            const unsigned short* row =
                s.sheet + ((static_cast<size_t>((c >> 2) * kCell + j) * s.sheetWidth) + (c & 3) * kCell) * 3;
            bool any = false;
            for (int u = 0; u < kCell && !any; ++u)
                any = row[u * 3 + 1] < kNoDust;
            dusty[c][j] = any;
        }
    for (int c = 0; c < kCells; ++c)
        for (int j = 0; j < kCell; ++j)
            s.rowFlags[c][j] = dusty[c][j] || (j + 1 < kCell && dusty[c][j + 1]);
}

// Stamps every particle into the rows first_row..end_row - 1 of the target.
void stampBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const int q = s.side;
    if (q < 1)
        return;
    const int half = q / 2;
    const float cellStep = static_cast<float>(kCell) / static_cast<float>(q);
    const bool lighten = s.darkening < 0.0f;
    const int m = static_cast<int>((lighten ? -s.darkening : s.darkening) * 1024.0f);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int i = 0; i < s.count; ++i) {
        const int cell = i & 15;
        const float cx = static_cast<float>((i & 3) * kCell);
        const float cy = static_cast<float>(((i >> 2) & 3) * kCell);
        const int left = s.x[i] - half, top = s.y[i] - half;
        int j0 = t.first_row - top, j1 = t.end_row - top;
        j0 = j0 > 0 ? j0 : 0;
        j1 = j1 < q ? j1 : q;
        int u0 = -left, u1 = s.width - left;
        u0 = u0 > 0 ? u0 : 0;
        u1 = u1 < q ? u1 : q;
        for (int j = j0; j < j1; ++j) {
            int flag = static_cast<int>(static_cast<float>(j) * cellStep);
            flag = flag < kCell ? flag : kCell - 1;
            if (!s.rowFlags[cell][flag])
                continue;
            const float sheetRow = static_cast<float>(j) / static_cast<float>(q) * 128.0f + cy;
            unsigned short* out = s.target + rowLength * static_cast<size_t>(top + j);
            for (int u = u0; u < u1; ++u) {
                const int g = MP_tex2D16intBilinearGrey(static_cast<float>(u) * cellStep + cx, sheetRow,
                                                        s.sheetWidth, s.sheetHeight, s.sheet);
                if (g >= kNoDust)
                    continue;
                unsigned short* p = out + static_cast<size_t>(left + u) * 3;
                if (!lighten) {
                    const int f = ((g * m) >> 16) - m + 1024;
                    for (int k = 0; k < 3; ++k)
                        p[k] = static_cast<unsigned short>((p[k] * f) >> 10);
                } else {
                    for (int k = 0; k < 3; ++k) {
                        const int v = (((p[k] + kNoDust - g) * m) >> 10) + (((1024 - m) * p[k]) >> 10);
                        p[k] = static_cast<unsigned short>(v < 65535 ? v : 65535);
                    }
                }
            }
        }
    }
}

// The stamped copy blended over the source.
void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float*, float* r, int x, int y) {
        const unsigned short* p = s.target + (static_cast<size_t>(y) * s.width + x) * 3;
        r[0] = p[0] * MP_INV65535;
        r[1] = p[1] * MP_INV65535;
        r[2] = p[2] * MP_INV65535;
    });
}

// A seeded layout: seed 305419896, `rounds` rounds of two draws forming the next seed (15 bits of each),
// then x before y for each particle, shifted by the position and wrapped back into the image once.
void placeParticles(State& s, int rounds, float px, float py)
{
    MP_SetRandomSeed(305419896);
    for (int i = 0; i < rounds; ++i) {
        const int a = MP_Random();
        const int b = MP_Random();
        MP_SetRandomSeed((a & 32767) * 65536 + (b & 32767));
    }
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    for (int i = 0; i < s.count; ++i) {
        int x = static_cast<int>(static_cast<float>(MP_Random()) / 32767.0f * w + w * px);
        s.x[i] = x >= s.width ? x - s.width : x;
        int y = static_cast<int>(static_cast<float>(MP_Random()) / 32767.0f * h + h * py);
        s.y[i] = y >= s.height ? y - s.height : y;
    }
}

}  // namespace dust

int MP_calcPixelStructureDust(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params)
{
    using namespace dust;
    int result = MP_SUCCESS;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, &result))
        return result;
    // The row flags read the cells unclamped, so a sheet below 512 x 512 counts as missing.
    const MP_PickedTexture sheet = MP_PickTexture(MP_TextureSlotOf(61, 6, params->p[0][0]), 6);
    auto* copy = static_cast<unsigned short*>(MP_FrameScratch(pixels * 6));
    if (!sheet.data || sheet.width < kSheetSide || sheet.height < kSheetSide || !copy)
        return MP_OUTOFMEMORY;
    State s;
    s.sheet = static_cast<const unsigned short*>(sheet.data);
    s.sheetWidth = sheet.width;
    s.sheetHeight = sheet.height;
    s.count = static_cast<int>(127.0f * artframe::unit(params->p[1][0]) + 1.0f);
    const float larger = static_cast<float>(width > height ? width : height);
    s.side = artframe::wholeNumber(larger * artframe::unit(params->p[2][0]) / 640.0f * 128.0f, 0, 1 << 28);
    s.darkening = 2.0f * artframe::unit(params->p[3][0]) - 1.0f;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    placeParticles(s, artframe::wholeNumber(artframe::unit(params->p[4][0]) * 1000.0f, 0, 1000),
                   artframe::unit(params->p[5][0]), artframe::unit(params->p[5][1]));
    markRows(s);

    // With a blend the specks go into a copy that is then blended over the source; without one they go
    // straight into the destination, which first takes the source when it is another image.
    if (s.blend) {
        std::memcpy(copy, source, pixels * 6);
        s.target = copy;
    } else {
        if (destination != source)
            std::memcpy(destination, source, pixels * 6);
        s.target = destination;
    }
    result = artframe::runStandardPasses(stampBand, MP_FrameTask(s), height, artframe::kProgressNever);
    if (result != MP_SUCCESS || !s.blend)
        return result;
    return artframe::runStandardPasses(blendBand, MP_FrameTask(s), height, artframe::kProgressNever);
}
