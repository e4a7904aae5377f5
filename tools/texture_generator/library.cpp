/*
 * Paints a library of procedural pictures, one per generated file name, and returns them as
 * interleaved 16-bit RGB samples. Rows() expands the table of runs once into rows; Draw() takes
 * such a row, makes a black float canvas of its size, derives a seed from the file name and hands
 * both to the painter chosen by the row's kind. Painters write straight into the canvas or build a
 * height grid first and turn it into slopes; clamping and rounding wait until the end. Painters
 * with a Stream take its numbers in sequence, so adding, dropping or moving a draw changes
 * whatever is drawn after it. Fingerprint() condenses finished samples into one number.
 */
#include "tools/texture_generator/library.h"

#include <cmath>
#include <cstring>

#include "tools/texture_generator/noise.h"

namespace texgen {

namespace {

// A run of numbered files: stem + number (`digits` digits) + ".dat", first..last, slots rising from
// firstSlot. digits 0 names one file without a number. Width 0: the puzzle's sizes per file.
struct Run {
    // Taken over character for character, including the trailing space some stems have. The
    // finished name also feeds the seed, so changing a stem changes the picture and not just its
    // name.
    const char* stem;
    int first;
    int last;
    int digits;
    int firstSlot;
    int width;
    int height;
    Kind kind;
};

// Slots are not unique: 2d_paper and an_paper both fill 18 to 24, li_lierr and an_lierr both 680
// to 689. Such pairs still differ in content, because the file name goes into the seed. Look a
// picture up by file name where the two must be told apart.
constexpr Run kRuns[] = {
    {"2d_structure", 0, 0, 0, 2, 993, 993, Kind::Glass},
    {"2d_cubes", 0, 0, 0, 3, 512, 512, Kind::Cubes},
    {"2d_Fabric", 1, 7, 2, 4, 512, 512, Kind::Fabric},
    {"2d_crack", 1, 7, 2, 11, 512, 512, Kind::Crack},
    {"2d_paper", 1, 7, 2, 18, 512, 512, Kind::Paper},
    {"2d_metal", 1, 7, 2, 25, 512, 512, Kind::Metal},
    {"2d_puzzle", 1, 7, 1, 33, 0, 0, Kind::Puzzle},
    {"2d_bubble", 1, 6, 1, 40, 128, 128, Kind::Bubble},
    {"2d_linen", 1, 7, 2, 46, 512, 512, Kind::Linen},
    {"2d_wave", 1, 4, 2, 400, 1024, 1024, Kind::Wave},
    {"2d_pbrush", 1, 32, 2, 440, 64, 64, Kind::Brush},
    {"2d_chalk", 1, 4, 2, 510, 512, 512, Kind::Chalk},
    {"2d_theme", 1, 4, 2, 540, 384, 384, Kind::Theme},
    {"2d_Aquarell", 1, 16, 2, 770, 128, 128, Kind::Watercolour},
    {"2d_harmonic", 1, 30, 2, 950, 50, 50, Kind::Harmonic},
    {"2d_harmonicA", 1, 10, 2, 880, 50, 50, Kind::Harmonic},
    {"2d_harmonicB", 1, 12, 2, 690, 50, 50, Kind::Harmonic},
    {"2d_harmonicC", 1, 10, 2, 710, 50, 50, Kind::Harmonic},
    {"2d_gradtone", 1, 50, 2, 1310, 128, 128, Kind::GradientTone},
    {"cd0_flag", 1, 32, 2, 360, 1024, 768, Kind::Flag},
    {"cd0_motiv_", 1, 10, 2, 420, 1024, 768, Kind::Motif},
    {"cd2_hwmotiv", 1, 18, 2, 480, 1024, 1024, Kind::Motif},
    {"nat_snow", 0, 0, 0, 32, 576, 640, Kind::Snow},
    {"nat_moon", 0, 0, 0, 1, 1000, 1000, Kind::Moon},
    {"nat_fog", 1, 8, 2, 520, 512, 512, Kind::Fog},
    {"li_glow", 1, 24, 2, 600, 1000, 1000, Kind::Glow},
    {"li_border", 1, 24, 2, 630, 1000, 1000, Kind::LightBorder},
    {"li_bokeh", 1, 18, 2, 660, 64, 64, Kind::ApertureBokeh},
    {"li_lierr", 1, 10, 2, 680, 1024, 1024, Kind::LightLeak},
    {"li_firework", 1, 18, 2, 720, 512, 512, Kind::Firework},
    {"li_spot", 1, 24, 2, 740, 600, 600, Kind::Spot},
    {"li_window", 1, 10, 2, 790, 1000, 1000, Kind::Window},
    {"li_laser", 1, 12, 2, 930, 1000, 1000, Kind::Laser},
    {"li_lightbokeh ", 1, 24, 2, 1200, 1024, 1024, Kind::BokehLights},
    {"li_neonlight ", 1, 24, 2, 1230, 1024, 1024, Kind::NeonLights},
    {"li_heartbokeh ", 1, 15, 2, 1255, 1024, 1024, Kind::HeartBokeh},
    {"li_starbokeh ", 1, 15, 2, 1270, 1024, 1024, Kind::StarBokeh},
    {"li_sparkler", 1, 10, 2, 1290, 1024, 1024, Kind::Sparkler},
    {"li_coffee", 1, 10, 2, 1300, 1024, 1024, Kind::Coffee},
    {"an_paper", 1, 7, 2, 18, 512, 512, Kind::Paper},
    {"an_lierr", 1, 10, 2, 680, 1024, 1024, Kind::LightLeak},
    {"an_stone", 1, 28, 2, 200, 512, 512, Kind::Stone},
    {"an_Staub", 1, 7, 2, 61, 512, 512, Kind::Dust},
    {"an_Bokeh", 1, 32, 2, 68, 64, 64, Kind::ApertureBokeh},
    {"an_light", 1, 30, 2, 110, 512, 512, Kind::Light},
    {"an_tone", 1, 32, 2, 140, 128, 128, Kind::Tone},
    {"an_vignette", 1, 21, 2, 240, 320, 320, Kind::Vignette},
    {"an_double", 1, 12, 2, 280, 768, 768, Kind::DoubleExposure},
    {"an_frame", 1, 30, 2, 300, 1024, 1024, Kind::FilmFrame},
    {"an_obscura", 1, 6, 2, 340, 1024, 1024, Kind::Projection},
    {"gr_grain", 1, 18, 2, 900, 64, 64, Kind::Grain},
    {"nn_mat", 0, 7, 2, 870, 2048, 2048, Kind::Feature},
};

// Indexed by a file's position in its run, so a run of width 0 may hold at most seven files.
constexpr int kPuzzleSizes[7][2] = {{1024, 768}, {768, 1024}, {512, 512}, {1024, 1024},
                                    {1024, 768}, {768, 1024}, {512, 512}};

// Example: the run 2d_Fabric, 1 to 7 with two digits from slot 4, gives for n = 3 the file
// 2d_Fabric03.dat, slot 6, variant 2 and count 7. Variants count from 0 whatever number the run
// starts with.
std::vector<Row> BuildRows()
{
    std::vector<Row> rows;
    for (const Run& run : kRuns) {
        const int count = run.last - run.first + 1;
        for (int n = run.first; n <= run.last; ++n) {
            Row row;
            row.file = run.stem;
            if (run.digits > 0) {
                std::string number = std::to_string(n);
                // The min keeps the unsigned subtraction from wrapping when a number has more
                // digits than the run asks for. With one digit, 12 gets 1 - 1 = 0 zeros and is
                // written in full.
                row.file += std::string(size_t(run.digits) - std::min(number.size(), size_t(run.digits)), '0') + number;
            }
            row.file += ".dat";
            row.slot = run.firstSlot + n - run.first;
            row.width = run.width > 0 ? run.width : kPuzzleSizes[n - run.first][0];
            row.height = run.width > 0 ? run.height : kPuzzleSizes[n - run.first][1];
            row.kind = run.kind;
            row.variant = n - run.first;
            row.count = count;
            // Two feature planes stand for the eight in the sample: each is 24 MB. Small pictures are all
            // in it, so an operator reading a set of them (the six bubbles) or ending its range before
            // the run ends (the theme mosaic) finds its pictures.
            row.sample = n == run.first || (n == run.last && run.kind != Kind::Feature) || row.width * row.height <= 384 * 384;
            rows.push_back(row);
        }
    }
    return rows;
}

// ---- The canvas: float planes in [0, 1] (light may add above 1 and is held at 1 on output)

struct Canvas {
    int w = 0, h = 0;
    std::vector<float> px;  // interleaved RGB
    // The zero fill matters: painters that add light and painters that skip pixels outside their
    // shape both rely on a black start.
    Canvas(int width, int height) : w(width), h(height), px(size_t(width) * size_t(height) * 3, 0.0f) {}
    // Row by row, without a bounds check. On a canvas 512 wide, pixel (3, 2) starts at float (2 *
    // 512 + 3) * 3 = 3081. Callers must keep x below w and y below h themselves.
    float* at(int x, int y) { return px.data() + (size_t(y) * size_t(w) + size_t(x)) * 3; }

    // f(u, v, rgb) for every pixel, u and v the pixel centre in [0, 1).
    template <class F>
    void Fill(F f)
    {
        // A width of 4 gives u = 0.125, 0.375, 0.625 and 0.875. The callback receives the pixel
        // itself, so it may add to what is there or return without touching it.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) f((float(x) + 0.5f) / float(w), (float(y) + 0.5f) / float(h), at(x, y));
    }
    // Grey: f(u, v) into all three channels.
    template <class F>
    void FillGrey(F f)
    {
        Fill([&](float u, float v, float* c) { c[0] = c[1] = c[2] = f(u, v); });
    }
    // Adds colour * profile(d) over the disc of radius r (pixels) at (cx, cy), d = distance / r in [0, 1).
    template <class P>
    void Splat(float cx, float cy, float r, const float* colour, P profile)
    {
        // The box is cut to the canvas, so a disc may hang over the edge or lie wholly outside. It
        // is a little too large on purpose: for cx = 10 and r = 2 it runs from 8 to 13, and the
        // distance test below drops the surplus. r must be above 0, since the distance is divided
        // by it.
        const int x0 = std::max(0, FloorInt(cx - r)), x1 = std::min(w - 1, FloorInt(cx + r) + 1);
        const int y0 = std::max(0, FloorInt(cy - r)), y1 = std::min(h - 1, FloorInt(cy + r) + 1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const float dx = float(x) + 0.5f - cx, dy = float(y) + 0.5f - cy;
                const float d = std::sqrt(dx * dx + dy * dy) / r;
                if (d >= 1.0f) continue;
                const float k = profile(d);
                float* c = at(x, y);
                for (int i = 0; i < 3; ++i) c[i] += colour[i] * k;
            }
    }
    std::vector<uint16_t> Samples() const
    {
        std::vector<uint16_t> out(px.size());
        // Adding 0.5 before the truncation rounds to the nearest step: 0.5 becomes 32768 and 1
        // becomes 65535. The clamp has to come first, because summed light can exceed 1 and a
        // float beyond the range of uint16_t has no defined conversion.
        for (size_t i = 0; i < px.size(); ++i) out[i] = uint16_t(Clamp01(px[i]) * 65535.0f + 0.5f);
        return out;
    }
};

// Falls from 1 at the centre to 0 at d = 1 with no kink there, so a shape built on it has no
// visible border. Halfway out it is 0.75 * 0.75 = 0.5625.
float Bump(float d) { return d >= 1.0f ? 0.0f : (1.0f - d * d) * (1.0f - d * d); }
// A bright point in a faint skirt: 1 at the centre, but already about 0.18 at d = 0.5, where Bump
// alone still gives 0.56.
float Glowing(float d) { return Bump(d) * (0.25f + 0.75f / (1.0f + 40.0f * d * d)); }

uint32_t SeedOf(const Row& row)
{
    // An FNV-1a hash over the bytes of the name, mixed once more by Hash. The cast to uint8_t
    // keeps the result the same whether char is signed or not.
    uint32_t h = 2166136261u;
    for (char c : row.file) h = (h ^ uint8_t(c)) * 16777619u;
    return Hash(h);
}

// The three samples of a colour of hue `hue` (turns), saturation s, value v.
struct Colour {
    float c[3];
};
Colour HsvColour(float hue, float s, float v)
{
    Colour k;
    Hsv(hue, s, v, k.c);
    return k;
}

// Distance from (x, y) to the segment (ax, ay)-(bx, by).
float SegmentDistance(float x, float y, float ax, float ay, float bx, float by)
{
    const float vx = bx - ax, vy = by - ay, wx = x - ax, wy = y - ay;
    // t is the position of the nearest point along the segment, held to its ends. For (0, 0)-(2,
    // 0) and the point (3, 1) it is 6 / 4 = 1.5, held at 1, which gives the distance to the end
    // point, about 1.41. The lower bound avoids dividing by zero for a segment without length; the
    // result is then the distance to its first end.
    const float t = Clamp01((wx * vx + wy * vy) / std::max(1e-9f, vx * vx + vy * vy));
    const float dx = wx - t * vx, dy = wy - t * vy;
    return std::sqrt(dx * dx + dy * dy);
}

// Shape functions over local coordinates (x, y) around a centre, size 1: inside at 1, outside 0, with a
// soft edge of width `soft`.
float Star(float x, float y, int points, float inner, float turn)
{
    // The result is a ratio and not a coverage: below 1 inside the star, 1 on its outline, above 1
    // outside. Callers compare it with 1 or run it through SmoothStep.
    const float r = std::sqrt(x * x + y * y);
    const float a = Fract(Turns(x, y) + turn) * float(points);
    const float t = std::fabs(Fract(a) - 0.5f) * 2.0f;  // 1 at a point, 0 between
    // The outline lies at radius 1 on a point and at radius inner midway between two points. With
    // inner 0.45, r = 0.45 gives 1 in a notch but 0.45 towards a point. inner must be above 0.
    return r / Mix(inner, 1.0f, t);
}
float Heart(float x, float y)
{
    // An implicit heart, (x^2 + y^2 - 1)^3 - x^2 y^3 <= 0, scaled to about the unit disc.
    const float X = x * 1.25f, Y = -y * 1.25f + 0.25f;
    // Negative inside, 0 on the outline, positive outside. The value is no distance, as it grows
    // with the sixth power of the size, so it suits a sign test or a narrow soft edge. Y was
    // flipped above because picture rows grow downwards while the formula has its lobes at the
    // top.
    const float a = X * X + Y * Y - 1.0f;
    return a * a * a - X * X * Y * Y * Y;
}
float Polygon(float x, float y, int sides, float turn)
{
    // Like Star, a ratio that is 1 on the outline. Corners lie at radius 1 and the middle of a
    // side at cos(pi / sides), which is 0.866 for six sides. At least three sides are needed: with
    // two, the cosine in the divisor is practically 0.
    const float r = std::sqrt(x * x + y * y);
    const float a = Fract(Turns(x, y) + turn) * float(sides);
    const float half = float(kPi) / float(sides);
    return r * Cosf((Fract(a) - 0.5f) * 2.0f * half) / Cosf(half);
}

// ---- Normal maps: a height grid, then slopes by central differences (wrapping)

template <class H>
std::vector<float> HeightGrid(int w, int h, H height)
{
    // The whole grid is filled before any slope is taken, because a slope needs the neighbours on
    // both sides of a pixel. Heights may leave 0 to 1, since red and blue depend on differences
    // alone.
    std::vector<float> grid(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) grid[size_t(y) * w + x] = height((float(x) + 0.5f) / float(w), (float(y) + 0.5f) / float(h));
    return grid;
}

// Red and blue: 0.5 + gain times the slope across and down; green from `green`.
template <class G>
void Slopes(Canvas& c, const std::vector<float>& grid, float gain, G green)
{
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            // Adding the size before the remainder turns -1 into the last column or row, and the
            // size itself wraps to 0. The edges are thus compared with the opposite side, as they
            // meet when the picture is tiled. The grid must have the size of the canvas.
            auto g = [&](int i, int j) { return grid[size_t((j + c.h) % c.h) * c.w + size_t((i + c.w) % c.w)]; };
            float* p = c.at(x, y);
            // Flat ground gives 0.5. The difference spans two pixels and is not divided by that
            // distance, so the same pattern on a larger canvas has smaller slopes and needs more
            // gain. With gain 6, a rise of 0.02 gives 0.5 + 0.12 = 0.62.
            p[0] = Clamp01(0.5f + gain * (g(x + 1, y) - g(x - 1, y)));
            p[2] = Clamp01(0.5f + gain * (g(x, y + 1) - g(x, y - 1)));
            p[1] = green(g(x, y));
        }
}

// ---- The kinds

void Glass(Canvas& c, uint32_t seed)
{
    // Hammered glass: a dome on each cell of a tiling cell pattern.
    const std::vector<float> grid = HeightGrid(c.w, c.h, [&](float u, float v) {
        const Cell k = Cells(u, v, 14, seed);
        // The min stops the dome at 0 where the nearest cell point is more than 1 away. The ripple
        // takes seed + 1 so that it does not follow the cell pattern; the other painters separate
        // their layers in the same way.
        return 1.0f - std::min(1.0f, k.nearest * k.nearest) + 0.1f * Noise(u, v, 40, seed + 1);
    });
    Slopes(c, grid, 6.0f, [](float g) { return 0.3f + 0.4f * g; });
}

void Cubes(Canvas& c)
{
    // Eight shaded cubes of side 4 f + 2 at the top-left of bands of 64 rows; red 0 outside a cube. Two
    // thirds of full scale keeps a colour: the top face lights, the right face shades.
    for (int f = 1; f <= 8; ++f) {
        // f = 1 gives a side of 6 at row 0, f = 8 a side of 34 at row 448. The last row written is
        // 481, so the canvas must be at least 482 rows high.
        const int side = 4 * f + 2, top = 64 * (f - 1);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const float X = (float(x) + 0.5f) / float(side) * 2.0f - 1.0f, Y = (float(y) + 0.5f) / float(side) * 2.0f - 1.0f;
                const float ax = std::fabs(X);
                // Cuts out a hexagon standing on a corner: upright sides at 0.9, the others with a
                // slope of 0.5774, about 30 degrees.
                if (ax > 0.9f || std::fabs(Y) + ax * 0.5774f > 1.0f) continue;
                const float edge = std::min(0.9f - ax, 1.0f - std::fabs(Y) - ax * 0.5774f);
                // The three faces meet in the centre. (0, -0.5) lies on the top face and gets
                // 0.88, (-0.5, 0) on the left one with 0.667, (0.5, 0) on the right one with 0.45.
                // Pixels within 0.12 of the outline are then darkened by a fifth, so the top face
                // ends in 0.704.
                float value = Y < -ax * 0.5774f ? 0.88f : (X < 0 ? 0.667f : 0.45f);
                if (edge < 0.12f) value *= 0.8f;
                float* p = c.at(x, top + y);
                p[0] = p[1] = p[2] = value;
            }
    }
}

void Weave(Canvas& c, int threads, int stagger, float irregular, uint32_t seed)
{
    c.FillGrey([&](float u, float v) {
        // The offset across depends on v and the offset down on u, so a thread wanders along its
        // own length instead of changing its width. With irregular at 0 both vanish and the
        // threads are straight.
        const float wobbleX = irregular * (Noise(v, 0.5f, 16, seed) - 0.5f), wobbleY = irregular * (Noise(u, 0.5f, 16, seed + 1) - 0.5f);
        const float x = u * float(threads) + wobbleX, y = v * float(threads) + wobbleY;
        const int i = FloorInt(x), j = FloorInt(y);
        const float px = Sinf(float(kPi) * Fract(x)), py = Sinf(float(kPi) * Fract(y));
        // An odd stagger gives a checkerboard of crossings. An even one drops j out of the parity,
        // so a whole column of crossings has the same thread on top.
        const bool warpOnTop = ((i + j * stagger) & 1) != 0;
        // The upper thread is round across its width and dims to 0.55 at the ends of the crossing,
        // where it dives under its neighbour. With px = 1 it is 0.55 at py = 0 and 1 at py = 1.
        const float top = warpOnTop ? px * (0.55f + 0.45f * py) : py * (0.55f + 0.45f * px);
        const float fuzz = Fbm(u, v, 64, 2, seed + 2);
        return Clamp01(0.12f + 0.7f * top + 0.25f * (fuzz - 0.5f) + irregular * 0.3f * (Noise(u, v, 128, seed + 3) - 0.5f));
    });
}

void Crack(Canvas& c, int variant, uint32_t seed)
{
    const int cells = 4 + 2 * variant;
    c.FillGrey([&](float u, float v) {
        // Bending the coordinates before the cell lookup makes the cracks run unevenly; straight u
        // and v would give straight cell borders.
        const float wu = u + 0.04f * (Fbm(u, v, 8, 3, seed) - 0.5f), wv = v + 0.04f * (Fbm(u, v, 8, 3, seed + 1) - 0.5f);
        const Cell k = Cells(wu, wv, cells, seed + 2);
        const Cell fine = Cells(wu, wv, cells * 3, seed + 3);
        // On the border between two cells the nearest and the second nearest point are equally far
        // away, so a small difference marks a line. The same test draws the joints in Stone.
        const float crack = 1.0f - SmoothStep(0.0f, 0.06f, k.second - k.nearest);
        const float hair = (1.0f - SmoothStep(0.0f, 0.05f, fine.second - fine.nearest)) * 0.4f;
        // The larger of the two is taken, not the sum, so a hairline that crosses a main crack
        // does not darken it further. A hairline reaches 0.4 and so takes away at most 0.24, a
        // crack 0.6.
        return Clamp01(0.66f + 0.2f * (Fbm(u, v, 16, 4, seed + 4) - 0.5f) - 0.6f * std::max(crack, hair));
    });
}

void Paper(Canvas& c, int variant, uint32_t seed)
{
    const int grain = 32 + 16 * variant;
    c.Fill([&](float u, float v, float* p) {
        p[0] = 0.5f + 0.3f * (Fbm(u, v, 8, 3, seed) - 0.5f);
        p[2] = 0.5f + 0.3f * (Fbm(u, v, 8, 3, seed + 1) - 0.5f);
        // Two noises stretched 1 to 4 in opposite directions, 32 x 128 and 128 x 32 for variant 0,
        // read as crossing fibres. They go into green together with the grain, while red and blue
        // hold slow clouds around 0.5.
        const float fibres = NoiseXY(u, v, grain, grain * 4, seed + 2) * 0.5f + NoiseXY(u, v, grain * 4, grain, seed + 3) * 0.5f;
        p[1] = Clamp01(0.45f + 0.5f * (Fbm(u, v, grain, 3, seed + 4) - 0.5f) + 0.35f * (fibres - 0.5f));
    });
}

void Metal(Canvas& c, int variant, uint32_t seed)
{
    // Brushed streaks along x, with dents; the gloss in green.
    const std::vector<float> grid = HeightGrid(c.w, c.h, [&](float u, float v) {
        // Few noise cells across and many down stretch the noise into long lines along x.
        const float streaks = NoiseXY(u, v, 4, 256, seed) * 0.6f + NoiseXY(u, v, 8, 128, seed + 1) * 0.4f;
        const Cell dent = Cells(u, v, 3 + variant, seed + 2);
        // A dent reaches as far as nearest = 1 / 2.2, about 0.45; the min holds everything beyond
        // at 0.
        return 0.3f * streaks + 0.7f * Bump(std::min(1.0f, dent.nearest * 2.2f)) * 0.6f;
    });
    Slopes(c, grid, 10.0f, [&](float g) { return Clamp01(0.35f + 0.5f * g); });
}

void Wave(Canvas& c, int variant, uint32_t seed)
{
    Stream s(seed);
    struct W {
        int kx, ky;
        float phase, weight;
    } waves[5];
    // kx and ky are whole numbers, so a wave completes full periods across the picture and meets
    // itself at the opposite edge. The values in the braces are evaluated from left to right,
    // which fixes the order of the four draws.
    for (W& w : waves) w = {1 + s.Below(4 + variant), s.Below(5) - 2, s.Next(), s.Range(0.3f, 1.0f)};
    const std::vector<float> grid = HeightGrid(c.w, c.h, [&](float u, float v) {
        float h = 0.0f;
        for (const W& w : waves) h += w.weight * Sinf(2.0f * float(kPi) * (float(w.kx) * u + float(w.ky) * v + w.phase));
        return 0.5f + 0.12f * h + 0.05f * Fbm(u, v, 16, 3, seed + 1);
    });
    Slopes(c, grid, 40.0f, [](float) { return 0.5f; });
}

void Puzzle(Canvas& c, int variant, uint32_t seed)
{
    // Pieces of about 128 pixels whose cuts carry a round knob on every inner edge; the height rises from
    // the cut over a few pixels, which the slopes turn into the embossed outline.
    const int cols = std::max(2, c.w / 128), rows = std::max(2, c.h / 128);
    const float px = float(cols) / float(c.w);  // cells per pixel across
    const std::vector<float> grid = HeightGrid(c.w, c.h, [&](float u, float v) {
        const float x = u * float(cols), y = v * float(rows);
        const int i = FloorInt(x), j = FloorInt(y);
        const float fx = x - float(i), fy = y - float(j);
        float d = 1.0f;
        // The four edges of this cell: a straight cut, broken by a knob at its middle.
        for (int e = 0; e < 4; ++e) {
            const bool vertical = e < 2;
            const float along = vertical ? fy : fx, across = vertical ? (e == 0 ? fx : 1.0f - fx) : (e == 2 ? fy : 1.0f - fy);
            // Names the edge for the whole picture and not for this cell: the right edge of cell
            // (2, 1) and the left edge of cell (3, 1) are both ei = 3, ej = 1. Both cells
            // therefore hash the same key and agree on the side the knob takes. The vertical flag
            // keeps upright and level edges apart in that key.
            const int ei = vertical ? i + (e == 1) : i, ej = vertical ? j : j + (e == 3);
            const bool border = vertical ? (ei == 0 || ei == cols) : (ej == 0 || ej == rows);
            // The rim of the picture stays a straight cut, since no neighbour could take up a knob
            // there.
            if (border) {
                d = std::min(d, across);
                continue;
            }
            // The knob sits on one side of the edge (sign, in picture directions): a circle of radius
            // r whose centre lies `reach` beyond the cut, so it meets the cut where the cut breaks off (gap).
            // Its arc bounds the cell it reaches into; the other cell sees the broken line only.
            const float sign = (Hash(seed, uint32_t(ei * 2 + vertical), uint32_t(ej)) & 1) ? 1.0f : -1.0f;
            const float inward = (e == 1 || e == 3) ? -1.0f : 1.0f;  // picture direction into this cell
            const float gap = 0.14f, r = 0.16f, reach = 0.08f;
            const float a = std::fabs(along - 0.5f);
            // Beside the gap this is the plain distance to the cut, within the gap the distance to
            // the nearer broken end. In the middle of an edge, with across = 0.05, it is the root
            // of 0.05² + 0.14², about 0.149, so the cut leaves no line through the knob's neck.
            float edge = a > gap ? across : std::sqrt(across * across + (a - gap) * (a - gap));
            if (sign * inward > 0.0f) {
                // The position relative to the knob's centre, measured across the edge in picture
                // direction. The circle crosses the cut at the root of 0.16² - 0.08², about 0.139
                // from the middle, which fits the gap of 0.14. Changing one of the three numbers
                // means adjusting the others.
                const float off = inward * across - sign * reach;
                edge = std::min(edge, std::fabs(std::sqrt((along - 0.5f) * (along - 0.5f) + off * off) - r));
            }
            d = std::min(d, edge);
        }
        // 6 * px is six pixels expressed in cells, so the rim has the same width for each puzzle
        // size. For 1024 columns px is 8 / 1024 and the height is full at d = 0.047.
        return SmoothStep(0.0f, 6.0f * px, d) * (0.85f + 0.15f * Noise(u, v, 32, seed + variant));
    });
    Slopes(c, grid, 3.0f, [](float) { return 0.5f; });
}

void Bubble(Canvas& c, int variant)
{
    const bool soap = variant >= 3;
    c.Fill([&](float u, float v, float* p) {
        const float x = (u - 0.5f) / 0.46f, y = (v - 0.5f) / 0.46f, d = std::sqrt(x * x + y * y);
        // Leaves the pixel black. Dividing by 0.46 above gives the disc a margin of 4 percent of
        // the picture on each side.
        if (d >= 1.0f) return;
        const float edge = 1.0f - SmoothStep(0.94f, 1.0f, d);
        // The sixth power keeps the middle clear and gathers the light at the rim: 0.12 at the
        // centre, about 0.13 at d = 0.5 and 0.92 at d = 1.
        const float d2 = d * d, rim = 0.12f + 0.8f * d2 * d2 * d2;
        const float hx = x + 0.38f, hy = y + 0.38f, highlight = 0.9f * Bump(std::min(1.0f, std::sqrt(hx * hx + hy * hy) / 0.22f));
        float tint[3] = {1.0f, 1.0f, 1.0f};
        // The hue runs through two whole cycles around the bubble, so it meets itself where the
        // angle wraps. A factor that is not whole would leave a seam.
        if (soap) Hsv(Turns(x, y) * 2.0f + d + 0.2f * float(variant), 0.45f, 1.0f, tint);
        for (int k = 0; k < 3; ++k) p[k] = edge * Clamp01(rim * tint[k] + highlight);
    });
}

void Brush(Canvas& c, int variant, uint32_t seed)
{
    // A stroke: an ellipse along a turned axis, its coverage streaked by the bristles.
    Stream s(seed);
    // 32 files at steps of 1/32 turn take the stroke once around the circle.
    const float turn = float(variant) / 32.0f, length = s.Range(0.75f, 0.95f), width = s.Range(0.25f, 0.5f);
    const float ca = Cosf(2.0f * float(kPi) * turn), sa = Sinf(2.0f * float(kPi) * turn);
    c.FillGrey([&](float u, float v) {
        const float x = (u - 0.5f) * 2.0f, y = (v - 0.5f) * 2.0f;
        const float a = (x * ca + y * sa) / length, b = (-x * sa + y * ca) / width;
        const float r = a * a + b * b;
        if (r >= 1.0f) return 0.0f;
        // Depends on b alone, the position across the stroke, so the streaks follow its length.
        // The dry end below sets in at a > 0.3 and so affects one end of the stroke.
        const float bristles = 0.55f + 0.45f * Noise(0.5f, b * 0.5f + 0.5f, 24, seed + 1);
        const float dryEnd = 1.0f - SmoothStep(0.3f, 1.0f, a) * Noise(a, b * 0.5f + 0.5f, 12, seed + 2);
        return Clamp01(SmoothStep(0.0f, 0.35f, 1.0f - r) * bristles * dryEnd * 1.1f);
    });
}

void Watercolour(Canvas& c, int variant, uint32_t seed)
{
    // A blot with a ragged outline, pale inside and darker where the pigment gathered at its rim.
    const float size = 0.6f + 0.3f * float(variant % 4) / 3.0f;
    c.FillGrey([&](float u, float v) {
        const float x = (u - 0.5f) * 2.0f, y = (v - 0.5f) * 2.0f;
        const float t = Turns(x, y);
        // The radius is noise over the angle: 7 cells around make the broad lobes, 29 the small
        // nicks.
        const float radius = size * (0.8f + 0.2f * Noise(t, 0.5f, 7, seed) + 0.08f * Noise(t, 0.25f, 29, seed + 1));
        const float d = std::sqrt(x * x + y * y) / radius;
        if (d >= 1.0f) return 0.0f;
        // Rises towards the outline and falls back to 0 over the last 3 percent, so the dark line
        // lies just inside the edge of the blot.
        const float rim = SmoothStep(0.7f, 0.97f, d) * (1.0f - SmoothStep(0.97f, 1.0f, d));
        return Clamp01(0.45f + 0.25f * Fbm(u, v, 8, 3, seed + 2) + 0.45f * rim);
    });
}

void Chalk(Canvas& c, int variant, uint32_t seed)
{
    const int grain = 64 << (variant % 2);
    c.FillGrey([&](float u, float v) {
        const float tooth = Fbm(u, v, grain, 3, seed), speck = Noise(u, v, grain * 4, seed + 1);
        return Clamp01(0.55f + 0.6f * (tooth - 0.5f) + (speck > 0.85f ? 0.25f : 0.0f));
    });
}

void Theme(Canvas& c, int variant, uint32_t seed)
{
    // 6 x 6 tiles of 64 x 64: a shape in one colour on a ground of another, hues around the theme's own.
    const float base = float(variant) / 4.0f + 0.05f;
    for (int tile = 0; tile < 36; ++tile) {
        // Each tile has its own stream, so the number of draws made for one tile does not shift
        // the look of the next.
        Stream s(Hash(seed, uint32_t(tile)));
        const Colour ground = HsvColour(base + s.Range(-0.12f, 0.12f), s.Range(0.3f, 0.9f), s.Range(0.2f, 0.95f));
        const Colour ink = HsvColour(base + s.Range(0.3f, 0.7f), s.Range(0.4f, 1.0f), s.Range(0.3f, 1.0f));
        const int shape = s.Below(5);
        const float size = s.Range(0.45f, 0.85f), turn = s.Next();
        // Tile 7 starts at (64, 64). The tiles are written without a bounds check and need a
        // canvas of at least 384 x 384.
        const int tx = (tile % 6) * 64, ty = (tile / 6) * 64;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                // Dividing by size makes the shape smaller within its tile: the shape tests work
                // at size 1, while X and Y reach about 1 / size at the tile's edge.
                const float X = ((float(x) + 0.5f) / 32.0f - 1.0f) / size, Y = ((float(y) + 0.5f) / 32.0f - 1.0f) / size;
                float inside = 0.0f;
                switch (shape) {
                case 0: inside = X * X + Y * Y < 1.0f; break;
                case 1: inside = Polygon(X, Y, 3 + int(turn * 4.0f), turn) < 1.0f; break;
                case 2: inside = Star(X, Y, 5, 0.45f, turn) < 1.0f; break;
                case 3: inside = Fract((X + Y) * 1.5f + turn) < 0.5f; break;
                default: inside = std::fabs(std::sqrt(X * X + Y * Y) - 0.7f) < 0.25f; break;
                }
                float* p = c.at(tx + x, ty + y);
                const float shade = 0.85f + 0.15f * (1.0f - float(y) / 64.0f);
                for (int k = 0; k < 3; ++k) p[k] = Mix(ground.c[k], ink.c[k], inside) * shade;
            }
    }
}

void Harmonic(Canvas& c, int variant, int count, uint32_t seed)
{
    // A colour scheme: vertical bands of the scheme's hues, each from dark at the bottom to light at the top.
    static constexpr float kSchemes[5][4] = {{0.0f, 0.08f, -0.08f, 0.16f},  // analogous
                                             {0.0f, 0.5f, 0.02f, 0.48f},    // complementary
                                             {0.0f, 0.333f, 0.667f, 0.0f},  // triad
                                             {0.0f, 0.42f, 0.58f, 0.0f},    // split complementary
                                             {0.0f, 0.25f, 0.5f, 0.75f}};   // tetrad
    // The variants of a run are spread evenly over the colour circle, and the name's seed shifts
    // the whole set so that runs with equal variant numbers differ. Schemes with three hues repeat
    // the first one in the fourth band.
    const float base = float(variant) / float(count) + 0.37f * float(seed % 7) / 7.0f;
    const float* scheme = kSchemes[variant % 5];
    c.Fill([&](float u, float v, float* p) {
        const int band = std::min(3, int(u * 4.0f));
        Hsv(base + scheme[band], 0.35f + 0.5f * Noise(u, v, 4, seed), 0.25f + 0.7f * (1.0f - v), p);
    });
}

void GradientTone(Canvas& c, int variant, int count)
{
    // The second hue lies 0.18, 0.33 or 0.48 turns after the first, in rotation over the variants.
    const float a = float(variant) / float(count), b = a + 0.18f + 0.3f * float(variant % 3) / 2.0f;
    c.Fill([&](float u, float v, float* p) {
        const float t = (u + v) * 0.5f;
        Colour from = HsvColour(a, 0.8f, 0.25f), to = HsvColour(b, 0.55f, 1.0f);
        for (int k = 0; k < 3; ++k) p[k] = Mix(from.c[k], to.c[k], t);
    });
}

void Tone(Canvas& c, int variant, int count, uint32_t seed)
{
    const float base = float(variant) / float(count);
    c.Fill([&](float u, float v, float* p) {
        Hsv(base + 0.25f * (Fbm(u, v, 2, 3, seed) - 0.5f) + 0.1f * (u - v), 0.45f + 0.45f * Noise(u, v, 3, seed + 1), 0.85f, p);
    });
}

void Flag(Canvas& c, int variant, uint32_t seed)
{
    // Flags of our own: stripes, a cross, a diagonal or a disc, in three seeded colours.
    Stream s(seed);
    Colour k[3];
    for (Colour& colour : k) colour = HsvColour(s.Next(), s.Range(0.5f, 1.0f), s.Range(0.3f, 1.0f));
    const int pattern = variant % 6;
    const float aspect = float(c.w) / float(c.h);
    c.Fill([&](float u, float v, float* p) {
        int pick = 0;
        switch (pattern) {
        case 0: pick = std::min(2, int(v * 3.0f)); break;
        case 1: pick = std::min(2, int(u * 3.0f)); break;
        case 2: pick = (std::fabs(u - 0.36f) < 0.08f || std::fabs(v - 0.5f) < 0.1f) ? 1 : 0; break;
        case 3: pick = u + v < 1.0f ? 0 : (std::fabs(u + v - 1.0f) < 0.1f ? 2 : 1); break;
        // The aspect factor turns u into units of the picture height, so the disc is round on 1024
        // x 768. Its radius is the root of 0.09, which is 0.3 of the height.
        case 4: pick = ((u - 0.5f) * (u - 0.5f) * aspect * aspect + (v - 0.5f) * (v - 0.5f)) < 0.09f ? 1 : (v < 0.5f ? 0 : 2); break;
        default: pick = Star((u - 0.25f) * 5.0f * aspect, (v - 0.3f) * 5.0f, 5, 0.4f, 0.25f) < 1.0f ? 2 : (int(v * 6.0f) & 1); break;
        }
        for (int i = 0; i < 3; ++i) p[i] = k[pick].c[i];
    });
}

void Motif(Canvas& c, int variant, uint32_t seed)
{
    // Motifs are multiplied into the picture: white ground, coloured shapes of our own.
    Stream s(seed);
    const float aspect = float(c.w) / float(c.h);
    const Colour ink = HsvColour(s.Next(), s.Range(0.5f, 1.0f), s.Range(0.2f, 0.8f));
    const int motif = variant % 3;
    c.Fill([&](float u, float v, float* p) {
        const float x = (u - 0.5f) * 2.0f * aspect, y = (v - 0.5f) * 2.0f;
        float mark = 0.0f;
        if (motif == 0) {  // a ball of dark patches
            const float r = std::sqrt(x * x + y * y);
            if (r < 0.8f) {
                const Cell k = Cells(x * 0.5f + 0.5f, y * 0.5f + 0.5f, 5, seed);
                // The sum can reach 0.85 + 0.6 = 1.45 where a patch meets a seam; the clamp after
                // the motifs brings it back to 1.
                mark = (k.id % 3 == 0 ? 0.85f : 0.0f) + (k.second - k.nearest < 0.05f ? 0.6f : 0.0f);
            }
            mark = std::max(mark, std::fabs(r - 0.8f) < 0.02f ? 1.0f : 0.0f);
        } else if (motif == 1) {  // a lantern fruit: lobes, a stem and a cut face
            const float lobe = std::fabs(Fract(x * 1.6f + 0.5f) - 0.5f);
            // lobe is at most 0.5, so the divisor stays between 0.3875 and 0.45 and cannot reach
            // 0. Its change with x pulls the outline in between the lobes.
            const float body = (x * x) / 0.7f + (y - 0.1f) * (y - 0.1f) / (0.45f - 0.25f * lobe * lobe);
            mark = body < 1.0f ? 0.75f : 0.0f;
            if (std::fabs(x) < 0.06f && y < -0.55f && y > -0.8f) mark = 1.0f;
            // Comes last so that it can cut openings into the body. Taking the absolute value of x
            // draws one triangle on both sides.
            if (body < 0.5f && (Polygon(std::fabs(x) - 0.3f, y + 0.05f, 3, 0.75f) < 0.12f || (std::fabs(y - 0.3f) < 0.05f && std::fabs(x) < 0.4f))) mark = 0.0f;
        } else {  // stars on a grid of 6 x 4 places, every other place taken
            const float gx = u * 6.0f, gy = v * 4.0f;
            const int i = FloorInt(gx), j = FloorInt(gy);
            // The extra factor on ly keeps the stars undistorted in cells that are not square. On
            // 1024 x 768 a cell has about 171 x 192 pixels; 2.6 / 171 and 2.925 / 192 are both
            // about 0.0152 per pixel.
            const float lx = (Fract(gx) - 0.5f) * 2.6f, ly = (Fract(gy) - 0.5f) * 2.6f * 6.0f / (4.0f * aspect);
            // A hash bit for each place decides whether it holds a star, so the pattern of taken
            // places follows the seed.
            mark = (Hash(seed, uint32_t(i), uint32_t(j)) & 1) && Star(lx, ly, 5, 0.45f, 0.25f) < 1.0f ? 1.0f : 0.0f;
        }
        mark = Clamp01(mark);
        for (int i = 0; i < 3; ++i) p[i] = Mix(1.0f, ink.c[i], mark);
    });
}

void Snow(Canvas& c, uint32_t seed)
{
    // Sprite sheet of 64 x 64 tiles in green: rows are size levels 0..9 (level L keeps 3 L pixels of margin),
    // columns 0..7 flake shapes, column 8 the variation tiles of the ten rows.
    for (int level = 0; level < 10; ++level)
        for (int col = 0; col < 9; ++col) {
            // From 31 pixels at level 0 down to 32 - 27 - 1 = 4 at level 9. The extra pixel keeps
            // the flake clear of the tile's border.
            const float radius = float(32 - 3 * std::min(level, 9)) - 1.0f;
            const int arms = 6;
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x) {
                    const float X = float(x) - 31.5f, Y = float(y) - 31.5f;
                    float value;
                    if (col == 8) {
                        value = 0.55f + 0.45f * Fbm(float(x) / 64.0f, float(y) / 64.0f, 4, 3, Hash(seed, uint32_t(level)));
                    } else {
                        const float d = std::sqrt(X * X + Y * Y) / radius;
                        const float star = Star(X / radius, Y / radius, arms, 0.25f + 0.08f * float(col), float(col) / 17.0f);
                        // Even columns are stars with a soft core, odd ones round blurred flakes
                        // broken up by noise.
                        value = col % 2 == 0 ? std::max(Bump(std::min(1.0f, d * 1.6f)), 0.8f * (1.0f - SmoothStep(0.7f, 1.0f, star)))
                                             : Bump(std::min(1.0f, d)) * (0.7f + 0.3f * Noise(float(x) / 64.0f, float(y) / 64.0f, 8, seed + uint32_t(col)));
                    }
                    // Nine columns and ten rows of 64 fill the 576 x 640 sheet exactly, so further
                    // levels or shapes need a larger picture in the table.
                    float* p = c.at(col * 64 + x, level * 64 + y);
                    p[0] = p[1] = p[2] = value;
                }
        }
}

void Moon(Canvas& c, uint32_t seed)
{
    c.FillGrey([&](float u, float v) {
        const float seas = SmoothStep(0.45f, 0.6f, Fbm(u, v, 3, 4, seed));
        const Cell crater = Cells(u, v, 24, seed + 1);
        // A bright ring around nearest = 0.3 that fades out within 1 / 8 on both sides, and a
        // floor inside it darkened by 0.08.
        const float rim = Bump(std::min(1.0f, std::fabs(crater.nearest - 0.3f) * 8.0f)) * 0.25f - (crater.nearest < 0.3f ? 0.08f : 0.0f);
        return Clamp01(0.72f - 0.3f * seas + rim + 0.12f * (Fbm(u, v, 32, 3, seed + 2) - 0.5f));
    });
}

void Fog(Canvas& c, int variant, uint32_t seed)
{
    c.FillGrey([&](float u, float v) {
        const float f = Fbm(u, v, 2 + variant % 4, 5, seed);
        return Clamp01(0.15f + 1.3f * (f - 0.25f));
    });
}

// A shape for light pictures: 0 disc, 1 ring, 2 star, 3 heart, 4 cross, 5 polygon. Returns the coverage
// at local (x, y) (size 1) with a soft edge.
float LightShape(int shape, float x, float y, float soft)
{
    switch (shape) {
    case 0: return 1.0f - SmoothStep(1.0f - soft, 1.0f, std::sqrt(x * x + y * y));
    // The ring's middle line has radius 0.8 and its half width is 0.15. The soft zone is centred
    // on that width, so for a soft above 0.3 the lower bound turns negative and even the middle
    // line stays below full coverage.
    case 1: return 1.0f - SmoothStep(0.15f - soft * 0.5f, 0.15f + soft * 0.5f, std::fabs(std::sqrt(x * x + y * y) - 0.8f));
    case 2: return 1.0f - SmoothStep(1.0f - soft, 1.0f, Star(x, y, 5, 0.42f, 0.25f));
    // Here the soft edge lies outside the outline, because Heart is 0 on it and positive beyond.
    // The disc, star, cross and polygon fade inside their outline instead.
    case 3: return Heart(x, y) < 0.0f ? 1.0f : 1.0f - SmoothStep(0.0f, soft, Heart(x, y));
    // Arms of half width 0.2 and length 1. (0.9, 0.1) gives max(0.5, 0.9) = 0.9 and is inside,
    // (0.5, 0.5) gives 2.5 and is outside.
    case 4: return 1.0f - SmoothStep(1.0f - soft, 1.0f, std::max(std::min(std::fabs(x), std::fabs(y)) * 5.0f, std::max(std::fabs(x), std::fabs(y))));
    default: return 1.0f - SmoothStep(1.0f - soft, 1.0f, Polygon(x, y, 6, 0.0f));
    }
}

void Glow(Canvas& c, int variant, uint32_t seed)
{
    const Colour k = HsvColour(float(variant) / 24.0f + 0.03f, 0.35f + 0.5f * float(variant % 3) / 2.0f, 1.0f);
    const int shape = variant % 6;
    c.Fill([&](float u, float v, float* p) {
        const float x = (u - 0.5f) * 2.6f, y = (v - 0.5f) * 2.6f, r2 = x * x + y * y;
        const float core = LightShape(shape, x, y, 0.25f);
        // The second factor takes the halo to 0 at radius 1.3, which is the middle of each picture
        // edge. Without it the slow fall-off would still be visible there and show the picture as
        // a square.
        const float halo = 0.35f / (1.0f + 6.0f * r2) * (1.0f - SmoothStep(0.9f, 1.0f, std::sqrt(r2) / 1.3f));
        for (int i = 0; i < 3; ++i) p[i] = core * (0.6f * k.c[i] + 0.4f) + halo * k.c[i];
    });
    (void)seed;
}

void LightBorder(Canvas& c, int variant, uint32_t seed)
{
    const float width = 0.08f + 0.2f * float(variant % 6) / 5.0f, hue = float(variant) / 24.0f;
    c.Fill([&](float u, float v, float* p) {
        const float edge = std::min(std::min(u, 1.0f - u), std::min(v, 1.0f - v));
        const float light = Bump(std::min(1.0f, edge / width)) * (0.7f + 0.3f * Fbm(u, v, 6, 3, seed));
        Hsv(hue + 0.3f * Turns(u - 0.5f, v - 0.5f), 0.7f, light, p);
    });
}

void LightLeak(Canvas& c, int variant, uint32_t seed)
{
    // Light leaking in from one side: warm blotches fading into black.
    const int side = variant % 4;
    c.Fill([&](float u, float v, float* p) {
        const float from = side == 0 ? u : side == 1 ? 1.0f - u : side == 2 ? v : 1.0f - v;
        // Read along the side the light enters from, v for left and right and u for top and
        // bottom, so the depth varies along that side.
        const float reach = 0.35f + 0.3f * Fbm(side < 2 ? v : u, 0.5f, 3, 3, seed);
        const float light = Clamp01(1.0f - from / reach) * (0.5f + 0.5f * Fbm(u, v, 4, 3, seed + 1));
        Hsv(0.02f + 0.1f * Fbm(u, v, 2, 2, seed + 2) + 0.05f * float(variant % 3), 0.75f, Clamp01(light * 1.4f), p);
    });
}

void Burst(Canvas& c, int rays, int sparksPerRay, float reach, const Colour& k, float centreX, float centreY, Stream& s)
{
    // Positions are in units of the shorter side, so (0.5, 0.5) is the centre on square canvases,
    // which both callers use.
    const float scale = float(std::min(c.w, c.h));
    for (int r = 0; r < rays; ++r) {
        // A ray strays at most 0.3 of the spacing, so neighbours stay at least 0.4 of a spacing
        // apart and keep their order.
        const float angle = 2.0f * float(kPi) * (float(r) + s.Range(-0.3f, 0.3f)) / float(rays);
        const float length = reach * s.Range(0.6f, 1.0f), droop = s.Range(0.0f, 0.12f);
        for (int i = 0; i < sparksPerRay; ++i) {
            const float t = (float(i) + 0.5f) / float(sparksPerRay);
            // The droop grows with the square of t and adds to y, so the rays bend downwards
            // towards their ends.
            const float x = centreX + Cosf(angle) * t * length, y = centreY + Sinf(angle) * t * length + droop * t * t;
            const float fade = 1.0f - 0.8f * t;
            const float colour[3] = {k.c[0] * fade, k.c[1] * fade, k.c[2] * fade};
            c.Splat(x * scale, y * scale, scale * (0.004f + 0.004f * (1.0f - t)), colour, Glowing);
        }
    }
}

void Firework(Canvas& c, int variant, uint32_t seed)
{
    Stream s(seed);
    const int bursts = 1 + variant % 3;
    for (int b = 0; b < bursts; ++b) {
        const Colour k = HsvColour(s.Next(), s.Range(0.3f, 0.9f), 1.0f);
        // A single burst sits in the centre and draws no position from the stream. With several,
        // the smaller reach keeps them within 0.05 to 0.95 before the droop, and Splat cuts off
        // what falls below the picture.
        const float cx = bursts == 1 ? 0.5f : s.Range(0.3f, 0.7f), cy = bursts == 1 ? 0.5f : s.Range(0.3f, 0.7f);
        Burst(c, 24 + s.Below(24), 30, bursts == 1 ? 0.45f : 0.25f, k, cx, cy, s);
    }
}

void Sparkler(Canvas& c, int variant, uint32_t seed)
{
    Stream s(seed);
    const Colour k = HsvColour(0.1f + 0.02f * float(variant), 0.3f, 1.0f);
    Burst(c, 60 + 6 * variant, 40, 0.4f, k, 0.5f, 0.5f, s);
    const float white[3] = {1.0f, 1.0f, 1.0f};
    c.Splat(0.5f * float(c.w), 0.5f * float(c.h), 0.06f * float(c.w), white, Glowing);
}

void Spot(Canvas& c, int variant)
{
    // Light shapes on black: discs, rings, stars, hearts, crosses and polygons, soft to hard.
    const int shape = variant % 6;
    // variant / 6 is a whole-number division: variants 0 to 5 go through the shapes at softness
    // 0.05, 18 to 23 at 0.55. 24 files thus cover six shapes at four softnesses.
    const float soft = 0.05f + 0.5f * float(variant / 6) / 3.0f;
    c.FillGrey([&](float u, float v) { return LightShape(shape, (u - 0.5f) * 2.3f, (v - 0.5f) * 2.3f, soft); });
}

void Window(Canvas& c, int variant, uint32_t seed)
{
    // Light falling through a window of panes onto a wall: a sheared grid of bright panes.
    const int cols = 2 + variant % 3, rows = 2 + (variant / 3) % 3;
    const float shear = 0.3f * (float(variant % 5) / 4.0f - 0.5f);
    const Colour k = HsvColour(0.1f, 0.15f + 0.05f * float(variant % 4), 1.0f);
    c.Fill([&](float u, float v, float* p) {
        const float x = (u - 0.5f - shear * (v - 0.5f)) / 0.7f + 0.5f, y = (v - 0.5f) / 0.75f + 0.5f;
        float light = 0.0f;
        if (x > 0 && x < 1 && y > 0 && y < 1) {
            const float fx = Fract(x * float(cols)), fy = Fract(y * float(rows));
            // The distance to the nearest pane edge, scaled from a fraction of a pane to roughly
            // pixels, so the bars keep about the same width whatever the number of panes. Light is
            // 0 up to 6 and full from 18.
            const float bar = std::min(std::min(fx, 1.0f - fx) * float(c.w) / float(cols), std::min(fy, 1.0f - fy) * float(c.h) / float(rows));
            light = SmoothStep(6.0f, 18.0f, bar);
        }
        light *= 0.85f + 0.15f * Fbm(u, v, 8, 2, seed);
        for (int i = 0; i < 3; ++i) p[i] = light * k.c[i];
    });
}

void Laser(Canvas& c, int variant, uint32_t seed)
{
    Stream s(seed);
    const int beams = 3 + variant % 6;
    struct B {
        float ax, ay, bx, by;
        Colour k;
    };
    std::vector<B> list;
    for (int i = 0; i < beams; ++i)
        list.push_back({s.Range(0.0f, 1.0f), 0.0f, s.Range(0.0f, 1.0f), 1.0f, HsvColour(float(variant) / 12.0f + s.Range(-0.05f, 0.05f), 0.9f, 1.0f)});
    c.Fill([&](float u, float v, float* p) {
        for (const B& b : list) {
            // Scaled by the width alone, which gives pixels because the canvas is square.
            const float d = SegmentDistance(u, v, b.ax, b.ay, b.bx, b.by) * float(c.w);
            // A narrow core plus a faint wide glow. Ten pixels from the beam the core has fallen
            // to 1 / 16 and the glow is still 0.125. Crossing beams add up, and the next step
            // blends the core towards white.
            const float light = 1.0f / (1.0f + 0.15f * d * d) + 0.15f / (1.0f + 0.002f * d * d);
            for (int i = 0; i < 3; ++i) p[i] += light * Mix(b.k.c[i], 1.0f, 1.0f / (1.0f + 0.5f * d * d));
        }
    });
}

// Many soft light shapes of several colours on black.
void ShapeLights(Canvas& c, int variant, int shape, uint32_t seed)
{
    Stream s(seed);
    const int count = 25 + 3 * variant;
    const float hue = float(variant) / 24.0f;
    for (int i = 0; i < count; ++i) {
        const float cx = s.Next() * float(c.w), cy = s.Next() * float(c.h), r = s.Range(0.02f, 0.08f) * float(c.w);
        const Colour k = HsvColour(hue + s.Range(-0.1f, 0.1f), s.Range(0.3f, 0.9f), s.Range(0.3f, 0.9f));
        const int x0 = std::max(0, int(cx - r)), x1 = std::min(c.w - 1, int(cx + r) + 1);
        const int y0 = std::max(0, int(cy - r)), y1 = std::min(c.h - 1, int(cy + r) + 1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const float X = (float(x) + 0.5f - cx) / r, Y = (float(y) + 0.5f - cy) / r;
                // Lights are a fifth dimmer in the centre than at their rim. They are added to the
                // canvas, so overlaps get brighter and may pass 1.
                const float a = LightShape(shape, X, Y, 0.12f) * (0.8f + 0.2f * std::min(1.0f, X * X + Y * Y));
                float* p = c.at(x, y);
                for (int j = 0; j < 3; ++j) p[j] += a * k.c[j];
            }
    }
}

void NeonLights(Canvas& c, int variant, uint32_t seed)
{
    // Glowing tubes: a ring, a zigzag or a polygon outline.
    Stream s(seed);
    const Colour k = HsvColour(float(variant) / 24.0f, 0.85f, 1.0f);
    const int form = variant % 3;
    c.Fill([&](float u, float v, float* p) {
        const float x = (u - 0.5f) * 2.0f, y = (v - 0.5f) * 2.0f;
        float d;
        if (form == 0) d = std::fabs(std::sqrt(x * x + y * y) - 0.6f);
        else if (form == 1) d = std::fabs(y - 0.3f * (std::fabs(Fract(x * 2.0f + 0.25f) - 0.5f) * 4.0f - 1.0f));
        else d = std::fabs(Polygon(x, y, 3 + variant % 5, 0.0f) - 0.65f) * 0.8f;
        // x covers two units over the width, so half the width turns d into pixels. At 1024, a
        // distance of 0.01 is 5.12 pixels and gives a light of about 0.55.
        d *= float(c.w) * 0.5f;
        const float light = 1.0f / (1.0f + 0.08f * d * d) + 0.25f / (1.0f + 0.003f * d * d);
        for (int i = 0; i < 3; ++i) p[i] = light * Mix(k.c[i], 1.0f, 1.0f / (1.0f + 0.2f * d * d));
    });
    (void)s;
}

void Coffee(Canvas& c, int variant, uint32_t seed)
{
    // Stains on black: a dark brown rim around a pale brown inside, rings of ragged radius.
    Stream s(seed);
    const int stains = 1 + variant % 3;
    for (int i = 0; i < stains; ++i) {
        const float cx = stains == 1 ? 0.5f : s.Range(0.3f, 0.7f), cy = stains == 1 ? 0.5f : s.Range(0.3f, 0.7f);
        const float radius = stains == 1 ? 0.4f : s.Range(0.18f, 0.28f);
        // A seed for each stain, so that several stains in one picture do not share one outline.
        const uint32_t ring = Hash(seed, uint32_t(i));
        c.Fill([&](float u, float v, float* p) {
            const float x = u - cx, y = v - cy;
            const float r = radius * (0.92f + 0.08f * Noise(Turns(x, y), 0.5f, 9, ring));
            const float d = std::sqrt(x * x + y * y) / r;
            if (d >= 1.02f) return;
            const float rim = Bump(std::min(1.0f, std::fabs(d - 0.95f) * 12.0f));
            const float fill = d < 0.95f ? 0.25f + 0.15f * Fbm(u, v, 8, 3, ring) : 0.0f;
            const float amount = std::max(rim, fill);
            const float brown[3] = {0.55f, 0.33f, 0.16f}, pale[3] = {0.85f, 0.68f, 0.48f};
            // The larger value wins, so where stains overlap a later pale inside does not wipe out
            // an earlier rim.
            for (int k = 0; k < 3; ++k) p[k] = std::max(p[k], amount * Mix(pale[k], brown[k], rim));
        });
    }
}

void Stone(Canvas& c, int variant, uint32_t seed)
{
    const int cells = 3 + variant % 6;
    c.FillGrey([&](float u, float v) {
        const Cell k = Cells(u, v, cells, seed);
        const float joint = SmoothStep(0.0f, 0.18f, k.second - k.nearest);
        // The cell's id gives one tone per stone, so a face is even apart from the fine noise.
        const float face = 0.55f + 0.35f * Unit(k.id) ;
        return Clamp01(joint * face * (0.8f + 0.35f * (Fbm(u, v, 16, 4, seed + 1) - 0.3f)));
    });
}

void Dust(Canvas& c, int variant, uint32_t seed)
{
    // White sheets with 16 cells of 128 x 128, each holding a speck, a hair or fluff; dark where dust lies.
    c.FillGrey([](float, float) { return 1.0f; });
    for (int cell = 0; cell < 16; ++cell) {
        Stream s(Hash(seed, uint32_t(cell)));
        // Cell 6 starts at (256, 128). The sixteen cells need a canvas of at least 512 x 512.
        const float ox = float((cell & 3) * 128), oy = float((cell >> 2) * 128);
        const int kind = (cell + variant) % 3;
        // Dust is collected in a buffer for the cell, so no dab can spill into the neighbouring
        // cell. Taking the maximum there keeps overlapping dabs of a hair from growing darker at
        // each step.
        std::vector<float> dark(128 * 128, 0.0f);
        auto splat = [&](float x, float y, float r, float a) {
            for (int j = std::max(0, int(y - r)); j <= std::min(127, int(y + r) + 1); ++j)
                for (int i = std::max(0, int(x - r)); i <= std::min(127, int(x + r) + 1); ++i) {
                    const float dx = float(i) + 0.5f - x, dy = float(j) + 0.5f - y, d = std::sqrt(dx * dx + dy * dy) / r;
                    if (d < 1.0f) dark[size_t(j) * 128 + i] = std::max(dark[size_t(j) * 128 + i], a * Bump(d));
                }
        };
        if (kind == 0) {  // a speck of grains
            for (int i = 0; i < 12; ++i) splat(64 + s.Range(-14, 14), 64 + s.Range(-14, 14), s.Range(2, 7), s.Range(0.5f, 1.0f));
        } else {  // a hair (1) or fluff (2): a wandering line
            const int strands = kind == 1 ? 1 : 5;
            for (int k = 0; k < strands; ++k) {
                float x = 64 + s.Range(-20, 20), y = 64 + s.Range(-20, 20), a = s.Range(0.0f, 6.283f);
                // Each step moves at most one pixel, less than a dab's radius, so the 90 dabs
                // merge into a line. The limits of 8 and 120 leave room for the radius of 2.2.
                for (int step = 0; step < 90; ++step) {
                    splat(x, y, kind == 1 ? 1.6f : 2.2f, 0.9f);
                    a += s.Range(-0.25f, 0.25f);
                    x = std::min(120.0f, std::max(8.0f, x + Cosf(a)));
                    y = std::min(120.0f, std::max(8.0f, y + Sinf(a)));
                }
            }
        }
        for (int j = 0; j < 128; ++j)
            for (int i = 0; i < 128; ++i) {
                float* p = c.at(int(ox) + i, int(oy) + j);
                p[0] = p[1] = p[2] = 1.0f - dark[size_t(j) * 128 + i];
            }
    }
}

void ApertureBokeh(Canvas& c, int variant)
{
    // Aperture shapes: a disc, polygons of 5 to 9 blades, a star and a heart, with a slightly brighter rim.
    const int form = variant % 8;
    c.FillGrey([&](float u, float v) {
        const float x = (u - 0.5f) * 2.25f, y = (v - 0.5f) * 2.25f;
        float d;
        if (form == 0) d = std::sqrt(x * x + y * y);
        else if (form <= 5) d = Polygon(x, y, 4 + form, float(variant) / 64.0f);
        else if (form == 6) d = Star(x, y, 6, 0.55f, 0.0f);
        else return Heart(x, y) < 0.0f ? 0.9f : 0.0f;
        if (d >= 1.0f) return 0.0f;
        return 0.75f + 0.25f * SmoothStep(0.7f, 0.95f, d) - 0.75f * SmoothStep(0.95f, 1.0f, d);
    });
}

void Light(Canvas& c, int variant, uint32_t seed)
{
    // Rays of light from a source outside the picture, coloured, on black.
    Stream s(seed);
    // The source lies above the upper edge, so the distance to it does not reach 0 within the
    // picture and the angle is defined for each pixel.
    const float sx = s.Range(-0.5f, 1.5f), sy = -0.3f - 0.3f * s.Next();
    const Colour k = HsvColour(float(variant) / 30.0f, 0.2f + 0.6f * s.Next(), 1.0f);
    c.Fill([&](float u, float v, float* p) {
        const float dx = u - sx, dy = v - sy, t = Turns(dx, dy);
        // Noise over the angle alone is constant along a line from the source, which makes the
        // rays. Subtracting 0.35 and cutting at 0 leaves dark gaps between them.
        const float rays = std::max(0.0f, NoiseXY(t, 0.5f, 90, 1, seed) - 0.35f) * 1.6f;
        const float fall = 1.0f / (1.0f + 1.5f * (dx * dx + dy * dy));
        for (int i = 0; i < 3; ++i) p[i] = rays * fall * k.c[i];
    });
}

void Vignette(Canvas& c, int variant)
{
    const int form = variant % 3;
    // Whole-number division again: three forms at seven sizes make the 21 files, with the clear
    // middle growing from 0.25 to 0.65.
    const float inner = 0.25f + 0.4f * float(variant / 3) / 6.0f;
    c.FillGrey([&](float u, float v) {
        const float x = (u - 0.5f) * 2.0f, y = (v - 0.5f) * 2.0f;
        // 1.41 is about the distance of a corner, so the round forms reach full dark there. The
        // weights 0.6 and 1.4 of the oval add up to 2, which keeps the corners at the same
        // distance. The square form is dark along the whole edge.
        const float d = form == 0 ? std::sqrt(x * x + y * y) / 1.41f
                      : form == 1 ? std::sqrt(x * x * 0.6f + y * y * 1.4f) / 1.41f
                                  : std::max(std::fabs(x), std::fabs(y));
        return 1.0f - SmoothStep(inner, 1.0f, d);
    });
}

void DoubleExposure(Canvas& c, int variant, uint32_t seed)
{
    // A landscape of our own: sky gradient with a sun, three ranges of hills, a lake.
    Stream s(seed);
    const float sunX = s.Range(0.2f, 0.8f), sunY = s.Range(0.15f, 0.35f), hue = s.Next();
    c.Fill([&](float u, float v, float* p) {
        Colour sky = HsvColour(hue, 0.5f, 0.55f + 0.45f * (1.0f - v));
        const float sd = std::sqrt((u - sunX) * (u - sunX) + (v - sunY) * (v - sunY));
        for (int i = 0; i < 3; ++i) p[i] = sky.c[i] + 0.6f / (1.0f + 400.0f * sd * sd);
        // From back to front: each range starts lower on average, is darker and paints over the
        // one behind it.
        for (int range = 0; range < 3; ++range) {
            const float ridge = 0.4f + 0.12f * float(range) + 0.15f * (Fbm(u, 0.5f, 3 + range, 4, seed + uint32_t(range)) - 0.5f);
            if (v > ridge) {
                const Colour hill = HsvColour(hue + 0.3f + 0.05f * float(range), 0.5f, 0.5f - 0.13f * float(range));
                for (int i = 0; i < 3; ++i) p[i] = hill.c[i];
            }
        }
        if (v > 0.85f) for (int i = 0; i < 3; ++i) p[i] = p[i] * 0.6f + 0.2f * (1.0f - Noise(u, v, 40, seed + 9));
    });
    (void)variant;
}

void FilmFrame(Canvas& c, int variant, uint32_t seed)
{
    // White picture window with rounded corners in a black frame, sprocket holes on two strips, dust.
    const float border = 0.06f + 0.1f * float(variant % 5) / 4.0f, round = 0.02f + 0.05f * float(variant % 3);
    const bool holes = variant % 2 == 0;
    c.FillGrey([&](float u, float v) {
        const float x = std::fabs(u - 0.5f) - (0.5f - border - round), y = std::fabs(v - 0.5f) - (0.5f - border * 1.4f - round);
        const float qx = std::max(x, 0.0f), qy = std::max(y, 0.0f);
        // The distance to a rectangle with rounded corners, negative inside. With border 0.06 and
        // round 0.02, the point u = 0.06 at mid height has x = 0.44 - 0.42 = 0.02, so outside is
        // 0.02 - 0.02 = 0, exactly on the edge.
        const float outside = std::sqrt(qx * qx + qy * qy) + std::min(std::max(x, y), 0.0f) - round;
        float value = 1.0f - SmoothStep(-0.004f, 0.004f, outside);
        // The holes take the middle 40 percent of the margin above and below the window, 16 to a
        // row.
        if (holes && std::fabs(v - 0.5f) > 0.5f - border * 1.4f * 0.7f && std::fabs(v - 0.5f) < 0.5f - border * 1.4f * 0.3f) {
            const float fx = Fract(u * 16.0f);
            if (fx > 0.3f && fx < 0.7f) value = 0.9f;
        }
        return Clamp01(value * (0.93f + 0.07f * Noise(u, v, 256, seed)));
    });
}

void Projection(Canvas& c, int variant, uint32_t seed)
{
    // Red: the surface's own light (plaster, bricks or boards); green: its depth, a room corner or a slope.
    const int surface = variant % 3;
    c.Fill([&](float u, float v, float* p) {
        float light;
        if (surface == 0) light = 0.6f + 0.35f * Fbm(u, v, 8, 4, seed);
        else if (surface == 1) {
            const float row = v * 16.0f, shift = (FloorInt(row) & 1) ? 0.5f : 0.0f;
            // The distance to the nearest joint. Bricks are twice as wide as a row is high, so the
            // sideways distance is doubled to give upright and level joints the same width. Odd
            // rows are shifted by half a brick.
            const float mortar = std::min(std::min(Fract(row), 1.0f - Fract(row)), std::min(Fract(u * 8.0f + shift), 1.0f - Fract(u * 8.0f + shift)) * 2.0f);
            light = SmoothStep(0.02f, 0.08f, mortar) * (0.65f + 0.3f * Fbm(u, v, 32, 2, seed));
        } else {
            light = 0.55f + 0.3f * NoiseXY(u, v, 12, 2, seed) + 0.15f * (Fract(u * 6.0f) < 0.02f ? -1.0f : 0.0f);
        }
        p[0] = Clamp01(light);
        // The corner is 1 in the middle column and falls to 0 at both sides; the slope grows from
        // top to bottom.
        p[1] = variant % 2 == 0 ? 1.0f - std::fabs(u - 0.5f) * 2.0f : v;
        p[2] = 0.0f;
    });
}

void Grain(Canvas& c, int variant, uint32_t seed)
{
    // One particle: a bright clump with a ragged outline, black around it.
    const float size = 0.5f + 0.45f * float(variant % 6) / 5.0f, stretch = 1.0f + 0.15f * float(variant / 6);
    c.FillGrey([&](float u, float v) {
        // Stretching one axis and squeezing the other by the same factor changes the proportions
        // of the clump but not its area.
        const float x = (u - 0.5f) * 2.0f * stretch, y = (v - 0.5f) * 2.0f / stretch;
        const float r = size * (0.75f + 0.25f * Noise(Turns(x, y), 0.5f, 6, seed));
        const float d = std::sqrt(x * x + y * y) / r;
        return Bump(std::min(1.0f, d)) * (0.8f + 0.2f * Noise(u, v, 16, seed + 1));
    });
}

void Feature(Canvas& c, int variant, uint32_t seed)
{
    // The networks' texture planes: eight patterns of different character (two per feature pair).
    switch (variant) {
    // The settings given to the painters are fixed here and do not follow the file's variant; the
    // seed still comes from the file name.
    case 0: Weave(c, 96, 1, 0.0f, seed); break;
    case 1: Weave(c, 160, 2, 0.3f, seed); break;
    case 2: Crack(c, 4, seed); break;
    case 3: Stone(c, 5, seed); break;
    // Paper fills the three channels differently. Copying green, which holds the grain, into red
    // and blue makes the plane grey like the others.
    case 4: Paper(c, 2, seed); for (size_t i = 0; i < c.px.size(); i += 3) c.px[i] = c.px[i + 2] = c.px[i + 1]; break;
    case 5: Fog(c, 3, seed); break;
    case 6: Chalk(c, 1, seed); break;
    default: c.FillGrey([&](float u, float v) { return 0.5f + 0.5f * Sinf(2.0f * float(kPi) * (u * 64.0f + 8.0f * Fbm(u, v, 4, 3, seed))); }); break;
    }
}

}  // namespace

const std::vector<Row>& Rows()
{
    // Built on the first call; the language lets one thread build it while others wait. The
    // reference stays valid until the program ends, so callers may keep pointers to rows.
    static const std::vector<Row> rows = BuildRows();
    return rows;
}

std::vector<uint16_t> Draw(const Row& row)
{
    // The canvas takes 12 bytes per pixel and the samples another 6, both alive at the end: 48 MB
    // and 24 MB for a 2048 x 2048 plane.
    Canvas c(row.width, row.height);
    const uint32_t seed = SeedOf(row);
    const int n = row.variant;
    // There is no default, so a new kind needs its case here; without one the picture comes back
    // black.
    switch (row.kind) {
    case Kind::Glass: Glass(c, seed); break;
    case Kind::Cubes: Cubes(c); break;
    // 24 to 72 threads over the seven files, with the stagger cycling through 1, 2 and 3.
    case Kind::Fabric: Weave(c, 24 + 8 * n, 1 + n % 3, 0.0f, seed); break;
    case Kind::Linen: Weave(c, 48 + 8 * n, 1, 0.5f, seed); break;
    case Kind::Crack: Crack(c, n, seed); break;
    case Kind::Paper: Paper(c, n, seed); break;
    case Kind::Metal: Metal(c, n, seed); break;
    case Kind::Wave: Wave(c, n, seed); break;
    case Kind::Puzzle: Puzzle(c, n, seed); break;
    case Kind::Bubble: Bubble(c, n); break;
    case Kind::Brush: Brush(c, n, seed); break;
    case Kind::Watercolour: Watercolour(c, n, seed); break;
    case Kind::Chalk: Chalk(c, n, seed); break;
    case Kind::Theme: Theme(c, n, seed); break;
    case Kind::Harmonic: Harmonic(c, n, row.count, seed); break;
    case Kind::GradientTone: GradientTone(c, n, row.count); break;
    case Kind::Flag: Flag(c, n, seed); break;
    case Kind::Motif: Motif(c, n, seed); break;
    case Kind::Snow: Snow(c, seed); break;
    case Kind::Moon: Moon(c, seed); break;
    case Kind::Fog: Fog(c, n, seed); break;
    case Kind::Glow: Glow(c, n, seed); break;
    case Kind::LightBorder: LightBorder(c, n, seed); break;
    case Kind::LightLeak: LightLeak(c, n, seed); break;
    case Kind::Firework: Firework(c, n, seed); break;
    case Kind::Spot: Spot(c, n); break;
    case Kind::Window: Window(c, n, seed); break;
    case Kind::Laser: Laser(c, n, seed); break;
    // The third argument is the shape number of LightShape: 0 disc, 3 heart, 2 star.
    case Kind::BokehLights: ShapeLights(c, n, 0, seed); break;
    case Kind::HeartBokeh: ShapeLights(c, n, 3, seed); break;
    case Kind::StarBokeh: ShapeLights(c, n, 2, seed); break;
    case Kind::NeonLights: NeonLights(c, n, seed); break;
    case Kind::Sparkler: Sparkler(c, n, seed); break;
    case Kind::Coffee: Coffee(c, n, seed); break;
    case Kind::Stone: Stone(c, n, seed); break;
    case Kind::Dust: Dust(c, n, seed); break;
    case Kind::ApertureBokeh: ApertureBokeh(c, n); break;
    case Kind::Light: Light(c, n, seed); break;
    case Kind::Tone: Tone(c, n, row.count, seed); break;
    case Kind::Vignette: Vignette(c, n); break;
    case Kind::DoubleExposure: DoubleExposure(c, n, seed); break;
    case Kind::FilmFrame: FilmFrame(c, n, seed); break;
    case Kind::Projection: Projection(c, n, seed); break;
    case Kind::Grain: Grain(c, n, seed); break;
    case Kind::Feature: Feature(c, n, seed); break;
    }
    return c.Samples();
}

// The limit includes 512 x 512 itself. The snow sheet of 576 x 640 is in the sample but exceeds
// it.
bool Recorded(const Row& row) { return row.sample && row.width * row.height <= 512 * 512; }

uint64_t Fingerprint(const std::vector<uint16_t>& pixels)
{
    // FNV-1a in 64 bits, fed with the low byte of each sample and then the high one, so the result
    // does not depend on the machine's byte order. Width and height are not part of it: the same
    // samples in another shape give the same number, and no samples give the start value.
    uint64_t h = 14695981039346656037ull;
    for (uint16_t v : pixels) {
        h = (h ^ (v & 0xFFu)) * 1099511628211ull;
        h = (h ^ (v >> 8)) * 1099511628211ull;
    }
    return h;
}

}  // namespace texgen
