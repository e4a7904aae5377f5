// Starry sky: the sky above a horizon becomes a night sky. A star image of round, coloured stars is drawn
// from two fixed seeds (placement and twinkle), so the same controls always give the same stars and only
// their radii breathe with the video time. A pixel is sky when its colour direction matches the sky
// colour's (the match raised to the sharpness k); the sky darkens towards black and takes the stars with a
// strength that is full at the top row, fades to zero at the horizon and spares bright pixels (1 - Y^2).
//
// The star image lies in the scratch buffer; every output pixel reads only its own source pixel and the
// star image, so the driver runs in place.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/settings/record.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/structure/drivers.h"

namespace stars {

constexpr int kMaxStars = 10000;
constexpr float kTwoPi = 2.0f * 3.1415927f;

struct Twinkle {
    float phase;  // radians
    float rate;   // 0..1
};

struct State : MP_BandState {
    const unsigned short* starImage = nullptr;
    float sky[3] = {0.0f, 0.0f, 0.0f};  // normalised sky colour direction
    float horizon = 0.0f;               // H in rows
    float sharpness = 1.0f;             // k
    // Sky match (i / 65535)^k, refilled by every run.
    float* skyTable = MP_RunTable<State, 0, float, MP_TABLE_SIZE>();
};

void skyBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    for (int i = t.first_row; i < t.end_row; ++i)
        s.skyTable[i] = std::pow(static_cast<float>(i) * MP_INV65535, s.sharpness);
}

// The darkened, starred sky of source colour c above the horizon, with the star image's pixel `star` and
// the row's fall-off (H - y) / H. The pixel step works on copies of the run's values, taken once per band.
struct Sky {
    const float* table;
    float sky0, sky1, sky2;
    float lumr, lumg, lumb;

    explicit Sky(const State& s)
        : table(s.skyTable), sky0(s.sky[0]), sky1(s.sky[1]), sky2(s.sky[2]), lumr(s.params->lumr),
          lumg(s.params->lumg), lumb(s.params->lumb)
    {
    }

    void operator()(float fall, const unsigned short* star, const float* c, float* r) const
    {
        float v[3] = {c[0] + 0.001f, c[1] + 0.001f, c[2] + 0.001f};
        const float length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
        for (float& k : v)
            k /= length;
        const float distance = std::fabs(sky1 - v[1]) + std::fabs(sky0 - v[0]) + std::fabs(sky2 - v[2]);
        const float match = (1.0f - distance * 0.33333f) * 65535.0f;
        const float mask = table[match > 0.0f ? (match < 65535.0f ? static_cast<int>(match) : 65535) : 0];
        const float luminance = c[0] * lumr + c[1] * lumg + c[2] * lumb;
        const float j = fall * mask * (1.0f - luminance * luminance);
        for (int k = 0; k < 3; ++k)
            r[k] = (1.0f - j) * c[k] + j * static_cast<float>(star[k]) * MP_INV65535;
    }
};

// (H - y) / H of row y: the sky darkens fully at the top and not at all at the horizon.
inline float fallOff(const State& s, int y) { return (s.horizon - static_cast<float>(y)) / s.horizon; }

void directBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const Sky sky(s);
    const int width = s.width;
    const size_t rowLength = static_cast<size_t>(width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        if (!(static_cast<float>(y) < s.horizon)) {
            if (out != in)
                std::memcpy(out, in, rowLength * sizeof(unsigned short));
            continue;
        }
        const float fall = fallOff(s, y);
        const unsigned short* star = s.starImage + rowLength * y;
        for (int x = 0; x < width; ++x, in += 3, out += 3, star += 3) {
            const float c[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
            float r[3];
            sky(fall, star, c, r);
            out[0] = MP_FrameTo16(r[0]);
            out[1] = MP_FrameTo16(r[1]);
            out[2] = MP_FrameTo16(r[2]);
        }
    }
}

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const Sky sky(s);
    const size_t width = static_cast<size_t>(s.width);
    MP_FrameBlendRows(s, t, [&s, &sky, width](const unsigned short*, const float* c, float* r, int x, int y) {
        if (static_cast<float>(y) < s.horizon) {
            sky(fallOff(s, y), s.starImage + (static_cast<size_t>(y) * width + x) * 3, c, r);
        } else {
            r[0] = c[0];
            r[1] = c[1];
            r[2] = c[2];
        }
    });
}

inline float draw15() { return static_cast<float>(MP_Random() & 0x7fff) / 32767.0f; }

// Stamps the stars into the image (rows and columns wrap at the edges). Only the first skyRows rows (those
// above the horizon, cleared) are ever read, so stamp rows below them are skipped.
void drawStars(unsigned short* image, int width, int height, int skyRows, float count, float size, float time,
               const Twinkle* twinkle)
{
    MP_SetRandomSeed(0x12345678);
    for (int j = 0; static_cast<float>(j) < count; ++j) {
        const int a = MP_Random() & 0x7fff;
        const int b = MP_Random() & 0x7fff;
        const int c = MP_Random() & 0x7fff;
        const int d = MP_Random() & 0x7fff;
        (void)MP_Random();
        const int e = MP_Random() & 0x3fff;
        const int cx = static_cast<int>(static_cast<float>(width) * static_cast<float>(a) / 32767.0f);
        const int cy = static_cast<int>(static_cast<float>(height) * static_cast<float>(b) / 32767.0f);
        const float fx = static_cast<float>(c) / 32767.0f;
        const float fy = static_cast<float>(d) / 32767.0f;
        const float breath = (std::sin(time * twinkle[j].rate * 2.2f + twinkle[j].phase) + 1.0f) * 0.25f + 0.5f;
        const float radius = static_cast<float>(e) / 16384.0f * size * breath * 40.0f + 0.001f;

        // Blue-white stars for B below 1, red-white above.
        const float bright = static_cast<float>(MP_Random() & 0x3fff) / 16383.0f * 2.0f;
        const float core = bright < 1.0f ? bright : 2.0f - bright;
        const float rim = 1.0f - core;
        const float red = bright < 1.0f ? 0.2f : 0.5f;
        const float blue = bright < 1.0f ? 0.5f : 0.2f;
        float colour[3] = {(rim * red + core) * 131070.0f, (rim * 0.3f + core) * 131070.0f,
                           (rim * blue + core) * 131070.0f};
        for (float& k : colour)
            k = k < 65535.0f ? k : 65535.0f;

        const int reach = static_cast<int>(radius + 1.0f);
        const float r2 = radius * radius;
        for (int l = -reach; l < reach; ++l) {
            int row = (cy + l) % height;
            row += row < 0 ? height : 0;
            if (row >= skyRows)
                continue;
            unsigned short* line = image + static_cast<size_t>(row) * static_cast<size_t>(width) * 3;
            for (int x = -reach; x < reach; ++x) {
                const float dx = static_cast<float>(x) + fx, dy = static_cast<float>(l) + fy;
                const float d2 = dx * dx + dy * dy;
                if (!(d2 < r2))
                    continue;
                const float fall = 1.0f - std::sqrt(d2) / radius;
                const float v = fall * fall * fall;
                int column = (cx + x) % width;
                column += column < 0 ? width : 0;
                unsigned short* p = line + static_cast<size_t>(column) * 3;
                for (int k = 0; k < 3; ++k) {
                    const auto stamp = static_cast<unsigned short>(v * colour[k]);
                    p[k] = p[k] > stamp ? p[k] : stamp;
                }
            }
        }
    }
}

}  // namespace stars

int MP_calcPixelStars(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                      MP_Params* params)
{
    using namespace stars;
    int result = MP_SUCCESS;
    if (MP_FrameSizeDone(MP_FramePixels(width, height), &result))
        return result;
    const float density = artframe::unit(params->p[0][0]);
    const float count = density * density * static_cast<float>(kMaxStars);
    const float size = artframe::unit(params->p[1][0]) * artframe::previewScale(params);
    const float time = MP_UI_GetVideoPosInSeconds();

    static thread_local MP_FrameBlock twinkleBlock;
    auto* twinkle = static_cast<Twinkle*>(twinkleBlock.get(sizeof(Twinkle) * kMaxStars));
    auto* image = twinkle ? static_cast<unsigned short*>(MP_FrameScratch(MP_FramePixels(width, height) * 6)) : nullptr;
    if (!image)
        return MP_OUTOFMEMORY;

    State s;
    s.sharpness = 46.0f * artframe::unit(params->p[2][0]) + 1.0f;
    s.horizon = artframe::unit(params->p[3][1]) * static_cast<float>(height);
    float sky[3];
    for (int k = 0; k < 3; ++k)
        sky[k] = artframe::unit(params->p[4][2 + k]) + 0.001f;
    const float length = std::sqrt(sky[0] * sky[0] + sky[1] * sky[1] + sky[2] * sky[2]);
    for (int k = 0; k < 3; ++k)
        s.sky[k] = sky[k] / length;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.starImage = image;
    const TaskFuncParams task = MP_FrameTask(s);
    MP_FrameRunValueBands(skyBand, task, MP_FrameValueSlices());

    MP_SetRandomSeed(0x56781234);
    for (int j = 0; static_cast<float>(j) < count; ++j) {
        twinkle[j].phase = draw15() * kTwoPi;
        twinkle[j].rate = draw15();
    }
    // Only the sky rows are read; at least the first row is cleared.
    int skyRows = static_cast<int>(std::ceil(s.horizon));
    skyRows = skyRows < 1 ? 1 : (skyRows > height ? height : skyRows);
    std::memset(image, 0, MP_FramePixels(width, skyRows) * 6);
    drawStars(image, width, height, skyRows, count, size, time, twinkle);

    return artframe::runStandardPasses(s.blend ? blendBand : directBand, task, height, artframe::kProgressStandard);
}
