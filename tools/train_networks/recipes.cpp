/*
 * Makes training pairs, a source picture and its target, from a recipe and a seed alone. MakePair
 * paints four synthetic scenes with MakeScenes, clamps their colour to a clean picture, then runs
 * the branch for the recipe's kind: degradations alter the source, looks alter the target, and
 * masks or merge weights replace the target. Scenes keep nearness and sky maps beside the colour,
 * which the haze, radiance and mask steps read. Intermediate images are floats that may leave
 * 0..1; To16 clamps them at the end.
 */
#include "tools/train_networks/recipes.h"

#include <algorithm>
#include <cmath>

namespace train_networks {

namespace {

// ---- Integer hash noise (no library generator: the same seed gives the same bytes everywhere)

uint32_t Hash(uint32_t a, uint32_t b, uint32_t c)
{
    // The arithmetic wraps modulo 2^32 by design. The added constants keep zero arguments from
    // cancelling out, and since the multipliers are odd and each shift-xor can be undone,
    // different values of `a` with the same b and c never collide.
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

// 0..1 from the top 24 bits.
float Unit(uint32_t h) { return float(h >> 8) * (1.0f / 16777216.0f); }

// Smooth value noise of cell size `cell` (pixels), 0..1.
float ValueNoise(uint32_t seed, float x, float y, float cell)
{
    const float u = x / cell, v = y / cell;
    // Floor, not a cast, so negative coordinates land in the right cell and tu, tv stay in 0..1.
    const float fu = std::floor(u), fv = std::floor(v);
    const int iu = int(fu), iv = int(fv);
    float tu = u - fu, tv = v - fv;
    // Eases the fraction so that the slope is zero at the lattice lines and cells join without
    // creases: x = 30 with cell 24 gives u = 1.25, fraction 0.25, eased to 0.156.
    tu = tu * tu * (3.0f - 2.0f * tu);
    tv = tv * tv * (3.0f - 2.0f * tv);
    const auto corner = [&](int du, int dv) { return Unit(Hash(seed, uint32_t(iu + du), uint32_t(iv + dv))); };
    const float top = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * tu;
    const float bottom = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * tu;
    return top + (bottom - top) * tv;
}

// Three octaves, 0..1.
float Fractal(uint32_t seed, float x, float y, float cell)
{
    // The weights stand 4:2:1 and add up to 1, which keeps the sum in range. It uses seed to seed
    // + 2, so callers space their seeds further apart than that.
    return 0.5714f * ValueNoise(seed, x, y, cell) + 0.2857f * ValueNoise(seed + 1, x, y, cell * 0.5f) +
           0.1429f * ValueNoise(seed + 2, x, y, cell * 0.25f);
}

// About normally distributed with deviation 1 (the sum of four uniforms, rescaled).
float Gauss(uint32_t seed, uint32_t a, uint32_t b)
{
    // Four uniforms have mean 2 and variance 4/12, hence the shift by 2 and the factor sqrt(3).
    // The result never goes beyond about 3.46 either way. b * 4 + k gives neighbouring b separate
    // draws.
    float s = 0.0f;
    for (uint32_t k = 0; k < 4; ++k) s += Unit(Hash(seed, a, b * 4 + k));
    return (s - 2.0f) * 1.7320508f;
}

// The weights add up to 1, so a grey pixel's luma is its own value; BlockQuantise solves this same
// formula for green.
float Luma(const float* c) { return 0.299f * c[0] + 0.587f * c[1] + 0.114f * c[2]; }
float Clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }
float Mix(float a, float b, float t) { return a + (b - a) * t; }

// Two box passes of radius r (edges clamped), about a Gaussian of deviation 0.8 r.
SImage Blur(const SImage& in, int r)
{
    if (r <= 0) return in;
    // `a` holds the input and result of a pass, `b` the picture blurred across only. Separate
    // buffers are needed because a sum must not read pixels already written.
    SImage a = in, b(in.w, in.h);
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < in.h; ++y)
            for (int x = 0; x < in.w; ++x)
                for (int c = 0; c < 3; ++c) {
                    float s = 0.0f;
                    // Clamping repeats the border pixel, so the divisor stays 2r + 1 and a flat
                    // picture stays flat: at x = 0 with r = 2 the columns read are 0, 0, 0, 1, 2.
                    for (int k = -r; k <= r; ++k) s += a.at(std::clamp(x + k, 0, in.w - 1), y)[c];
                    b.at(x, y)[c] = s / float(2 * r + 1);
                }
        for (int y = 0; y < in.h; ++y)
            for (int x = 0; x < in.w; ++x)
                for (int c = 0; c < 3; ++c) {
                    float s = 0.0f;
                    for (int k = -r; k <= r; ++k) s += b.at(x, std::clamp(y + k, 0, in.h - 1))[c];
                    a.at(x, y)[c] = s / float(2 * r + 1);
                }
    }
    return a;
}

// ---- The scene

struct SShape {
    // Centre and half-extents in pixels, and the nearness (0 far, 1 near) that sets both the
    // drawing order and the depth written under the shape.
    float cx, cy, rx, ry, near;
    float colour[3];
    bool round;
};

}  // namespace

// Paints sky and ground first, then the shapes from far to near, and applies the exposure last.
// Every random choice hashes the seed with its own fixed number instead of drawing from a stream,
// so adding a choice with a new number leaves the others as they were.
SScene MakeScene(uint32_t seed, int w, int h)
{
    SScene s;
    s.colour = SImage(w, h);
    s.nearness.assign(size_t(w) * size_t(h), 0.0f);
    s.sky.assign(size_t(w) * size_t(h), 0.0f);
    // The horizon lies between 0.28 and 0.5 of the height, so there is room for both sky and
    // ground.
    const float horizon = float(h) * (0.28f + 0.22f * Unit(Hash(seed, 1, 0)));
    const float evening = Unit(Hash(seed, 2, 0));  // 0 midday blue .. 1 low warm sun
    const float exposure = 0.75f + 0.35f * Unit(Hash(seed, 3, 0));
    const float skyTop[3] = {Mix(0.22f, 0.35f, evening), Mix(0.42f, 0.30f, evening), Mix(0.85f, 0.55f, evening)};
    const float skyLow[3] = {Mix(0.70f, 1.10f, evening), Mix(0.82f, 0.70f, evening), Mix(0.95f, 0.45f, evening)};
    const float grass[3] = {0.18f, 0.42f, 0.12f}, soil[3] = {0.45f, 0.33f, 0.20f}, field[3] = {0.80f, 0.70f, 0.30f};
    // Feature sizes are given for a picture 96 pixels on its longer side; a 48 pixel quarter gets
    // scale 0.5 and so the same look at half the size.
    const float scale = float(std::max(w, h)) / 96.0f;

    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float* c = s.colour.at(x, y);
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            const float fx = float(x), fy = float(y);
            if (fy < horizon) {
                const float t = fy / std::max(1.0f, horizon);
                // Doubling y squeezes the clouds into flat streaks. Noise up to 0.52 is clear sky
                // and from 0.77 full cloud, with a ramp between.
                const float cloud = Clamp01((Fractal(seed + 10, fx, fy * 2.0f, 24.0f * scale) - 0.52f) * 4.0f);
                for (int k = 0; k < 3; ++k) c[k] = Mix(Mix(skyTop[k], skyLow[k], t), 1.05f - 0.25f * evening, cloud);
                s.sky[i] = 1.0f;
            } else {
                // The added ones keep d strictly between 0 and 1: with h = 96 and the horizon at
                // 30, row 30 gets 1/67 and row 95 gets 66/67. Nearness 0 is thus left to the sky.
                const float d = (fy - horizon + 1.0f) / (float(h) - horizon + 1.0f);  // 0 far .. 1 near
                s.nearness[i] = d;
                // Patches grow with nearness, from 4 to 24 pixels before scaling, which gives the
                // flat ground its perspective.
                const float cell = (4.0f + 20.0f * d) * scale;
                const float kind = Fractal(seed + 20, fx, fy, cell * 2.0f);
                const float fine = ValueNoise(seed + 30, fx, fy, std::max(1.0f, 1.5f * d * scale));
                const float* base = kind < 0.45f ? grass : (kind < 0.62f ? soil : field);
                const float shade = 0.75f + 0.5f * fine * (0.3f + 0.7f * d) - 0.25f * (1.0f - d) * 0.3f;
                for (int k = 0; k < 3; ++k) c[k] = base[k] * shade;
            }
        }

    // Houses, trees and people, far ones first; each stands on the ground at its nearness.
    const float palette[8][3] = {{0.80f, 0.20f, 0.15f}, {0.90f, 0.88f, 0.82f}, {0.50f, 0.50f, 0.55f},
                                 {0.10f, 0.30f, 0.10f}, {0.20f, 0.45f, 0.15f}, {0.85f, 0.62f, 0.48f},
                                 {0.55f, 0.38f, 0.28f}, {0.20f, 0.30f, 0.70f}};
    const int count = 4 + int(Hash(seed, 4, 0) % 5u);
    std::vector<SShape> shapes;
    for (int k = 0; k < count; ++k) {
        const float d = 0.1f + 0.85f * Unit(Hash(seed, 5, uint32_t(k)));
        const float base = horizon + d * (float(h) - horizon);
        // Also the row of the palette, so the modulus must match its eight entries; kinds 3 to 5
        // are drawn round and the rest as boxes.
        const int kind = int(Hash(seed, 6, uint32_t(k)) % 8u);
        const float size = (3.0f + 14.0f * d) * scale * (0.7f + 0.6f * Unit(Hash(seed, 7, uint32_t(k))));
        SShape sh;
        sh.round = kind == 3 || kind == 4 || kind == 5;
        sh.rx = sh.round ? size * 0.5f : size * 0.7f;
        sh.ry = sh.round ? size * 0.5f : size * 0.5f;
        sh.cx = float(w) * Unit(Hash(seed, 8, uint32_t(k)));
        // Puts the lower edge on `base`, the ground row that belongs to nearness d.
        sh.cy = base - sh.ry;
        sh.near = d;
        for (int c = 0; c < 3; ++c) sh.colour[c] = palette[kind][c];
        shapes.push_back(sh);
    }
    // Far shapes come first so that nearer ones paint over them, in the colour as well as in both
    // maps.
    std::sort(shapes.begin(), shapes.end(), [](const SShape& a, const SShape& b) { return a.near < b.near; });
    for (size_t k = 0; k < shapes.size(); ++k) {
        const SShape& sh = shapes[k];
        // The box is cut to the picture, so a shape may hang over an edge; the test on u and v
        // below decides which of its pixels belong to the shape.
        for (int y = std::max(0, int(sh.cy - sh.ry)); y < std::min(h, int(sh.cy + sh.ry) + 1); ++y)
            for (int x = std::max(0, int(sh.cx - sh.rx)); x < std::min(w, int(sh.cx + sh.rx) + 1); ++x) {
                const float u = (float(x) - sh.cx) / sh.rx, v = (float(y) - sh.cy) / sh.ry;
                if (sh.round ? u * u + v * v > 1.0f : (std::fabs(u) > 1.0f || std::fabs(v) > 1.0f)) continue;
                const size_t i = size_t(y) * size_t(w) + size_t(x);
                // Light from the upper left, a little texture.
                const float light = 0.8f + 0.25f * (-u - v) * 0.5f +
                                    0.15f * ValueNoise(seed + 40 + uint32_t(k), float(x), float(y), 2.0f * scale);
                float* c = s.colour.at(x, y);
                for (int ch = 0; ch < 3; ++ch) c[ch] = sh.colour[ch] * light;
                // The maps must follow the colour: a shape that rises above the horizon takes its
                // pixels out of the sky and gives them its own depth.
                s.nearness[i] = sh.near;
                s.sky[i] = 0.0f;
            }
    }
    // Comes last so that sky, ground and shapes share one exposure. Values may exceed 1 here; the
    // haze, tonemap and merge recipes use them unclamped.
    for (float& v : s.colour.rgb) v *= exposure;
    return s;
}

namespace {

// ---- Degradations

SImage AddNoise(const SImage& in, uint32_t seed, float sigma)
{
    SImage out = in;
    for (int y = 0; y < in.h; ++y)
        for (int x = 0; x < in.w; ++x) {
            float* c = out.at(x, y);
            // Part of the noise is shared by the channels (luminance grain), part is per channel.
            const float shared = Gauss(seed, uint32_t(x), uint32_t(y) * 4u);
            // 0.6 and 0.8 have squares that add up to 1, so each channel's deviation is still
            // sigma. The offsets 0 for the shared part and 1 to 3 for the channels keep the four
            // draws of a pixel apart.
            for (int k = 0; k < 3; ++k)
                c[k] += sigma * (0.6f * shared + 0.8f * Gauss(seed, uint32_t(x), uint32_t(y) * 4u + 1u + uint32_t(k)));
        }
    return out;
}

// 8 x 8 blocks of luma and chroma through a cosine transform whose coefficients are rounded to `step`
// (chroma twice as coarse): the blocking and ringing of a low-quality JPEG.
SImage BlockQuantise(const SImage& in, float step)
{
    SImage out = in;
    float basis[8][8];
    // The cosine basis is orthonormal thanks to the smaller first row, so the same table serves
    // the forward transform and, with the sums swapped, the inverse.
    for (int k = 0; k < 8; ++k)
        for (int n = 0; n < 8; ++n)
            basis[k][n] = (k == 0 ? std::sqrt(0.125f) : 0.5f) * std::cos(3.1415927f * float((2 * n + 1) * k) / 16.0f);
    // Whole blocks only: in a picture 100 pixels wide, the last 4 columns keep the input values
    // that `out` was copied from.
    for (int by = 0; by + 8 <= in.h; by += 8)
        for (int bx = 0; bx + 8 <= in.w; bx += 8) {
            float plane[3][8][8];
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x) {
                    const float* c = in.at(bx + x, by + y);
                    const float l = Luma(c);
                    plane[0][y][x] = l;
                    plane[1][y][x] = c[2] - l;
                    plane[2][y][x] = c[0] - l;
                }
            for (int p = 0; p < 3; ++p) {
                float coef[8][8] = {};
                for (int u = 0; u < 8; ++u)
                    for (int v = 0; v < 8; ++v) {
                        float s = 0.0f;
                        for (int y = 0; y < 8; ++y)
                            for (int x = 0; x < 8; ++x) s += basis[u][y] * basis[v][x] * plane[p][y][x];
                        // Higher frequencies are quantised more coarsely.
                        const float q = step * (p == 0 ? 1.0f : 2.0f) * (1.0f + 0.5f * float(u + v));
                        // Rounds to the nearest multiple of q, so small coefficients vanish. With
                        // step 0.05 and u + v = 2, luma has q = 0.1 and 0.27 becomes 0.3, while
                        // chroma has q = 0.2 and 0.27 becomes 0.2. The step must be above zero, as
                        // q is a divisor.
                        coef[u][v] = std::round(s / q) * q;
                    }
                for (int y = 0; y < 8; ++y)
                    for (int x = 0; x < 8; ++x) {
                        float s = 0.0f;
                        for (int u = 0; u < 8; ++u)
                            for (int v = 0; v < 8; ++v) s += basis[u][y] * basis[v][x] * coef[u][v];
                        plane[p][y][x] = s;
                    }
            }
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x) {
                    float* c = out.at(bx + x, by + y);
                    const float l = plane[0][y][x], cb = plane[1][y][x], cr = plane[2][y][x];
                    // Red and blue come first because green is then solved from the luma formula
                    // with both of them known.
                    c[0] = l + cr;
                    c[2] = l + cb;
                    c[1] = (l - 0.299f * c[0] - 0.114f * c[2]) / 0.587f;
                }
        }
    return out;
}

// Haze: transmission exp(-beta distance) towards an airlight; the sky counts as far.
SImage AddHaze(const SScene& s, float beta, float air)
{
    SImage out = s.colour;
    const float light[3] = {air, air, air * 1.04f};
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) {
            const size_t i = size_t(y) * size_t(out.w) + size_t(x);
            // Sky pixels have nearness 0 and would otherwise count as distance 1, like the
            // farthest ground. With beta 1.5 the sky keeps exp(-2.25), about 0.11 of its colour,
            // and ground of nearness 0.9 keeps about 0.86.
            const float distance = s.sky[i] > 0.5f ? 1.5f : 1.0f - s.nearness[i];
            const float t = std::exp(-beta * distance);
            float* c = out.at(x, y);
            for (int k = 0; k < 3; ++k) c[k] = c[k] * t + light[k] * (1.0f - t);
        }
    return out;
}

// ---- Grades and looks

// A colour grade: local contrast, glow, exposure, an S-curve around a pivot, lift and gain, saturation,
// warmth and tint, tints of the shadows and highlights, fading; the recipe names each value.
SImage Grade(const SImage& in, const SRecipe& r)
{
    // The defaults are neutral: a recipe that names none of these values gets its input back,
    // clamped to 0..1. Landscape, Artwork and Balance rely on this when they pass their own recipe
    // through.
    const float local = float(r.get("local", 0.0)), glow = float(r.get("glow", 0.0));
    const float exposure = float(r.get("exposure", 1.0)), contrast = float(r.get("contrast", 1.0));
    const float pivot = float(r.get("pivot", 0.45)), lift = float(r.get("lift", 0.0));
    const float gain = float(r.get("gain", 1.0)), saturation = float(r.get("saturation", 1.0));
    const float warmth = float(r.get("warmth", 0.0)), tint = float(r.get("tint", 0.0));
    const float fade = float(r.get("fade", 0.0)), gamma = float(r.get("gamma", 1.0));
    const float shadow[3] = {float(r.get("shadowr", 0.0)), float(r.get("shadowg", 0.0)), float(r.get("shadowb", 0.0))};
    const float high[3] = {float(r.get("highr", 0.0)), float(r.get("highg", 0.0)), float(r.get("highb", 0.0))};
    // The blurs are made only when they are wanted and are otherwise empty images, so the reads in
    // the loop must stay under the same conditions.
    const SImage soft = local != 0.0f ? Blur(in, int(r.get("radius", 3.0))) : SImage();
    const SImage halo = glow != 0.0f ? Blur(in, int(r.get("glowradius", 4.0))) : SImage();
    SImage out(in.w, in.h);
    for (int y = 0; y < in.h; ++y)
        for (int x = 0; x < in.w; ++x) {
            float c[3];
            for (int k = 0; k < 3; ++k) {
                float v = in.at(x, y)[k];
                if (local != 0.0f) v += local * (v - soft.at(x, y)[k]);
                // A screen blend, which brightens without passing 1: v = 0.5 with halo 0.5 and
                // glow 0.4 gives 1 - 0.5 * 0.8 = 0.6.
                if (glow != 0.0f) v = 1.0f - (1.0f - Clamp01(v)) * (1.0f - glow * Clamp01(halo.at(x, y)[k]));
                // The clamp must precede the power, since a negative base with a fractional
                // exponent gives NaN.
                v = std::pow(Clamp01(v * exposure), gamma);
                // A contrast curve that keeps 0 and 1: slope `contrast` at the pivot, tails bent back in.
                const float d = v - pivot;
                // Each side of the pivot is scaled to its own length so that t ends at -1 or 1,
                // which the curve maps to itself. With pivot 0.45 and contrast 1.5, v = 0.725
                // gives t = 0.5, bent = 0.6 and v = 0.78.
                const float span = d < 0.0f ? pivot : 1.0f - pivot;
                // A pivot of 0 or 1 leaves one side without length; the test avoids the division
                // by zero.
                const float t = span > 0.0f ? d / span : 0.0f;
                const float bent = t * contrast / (1.0f + (contrast - 1.0f) * std::fabs(t));
                v = pivot + bent * span;
                c[k] = lift + v * (gain - lift);
            }
            const float l = Luma(c);
            for (int k = 0; k < 3; ++k) c[k] = l + (c[k] - l) * saturation;
            c[0] *= 1.0f + warmth;
            c[2] *= 1.0f - warmth;
            c[1] *= 1.0f + tint;
            // Measured again after saturation, warmth and tint, as the tints below are weighted by
            // the final lightness: shadows by (1 - l2) squared, highlights by l2 squared, both
            // 0.25 at middle grey.
            const float l2 = Clamp01(Luma(c));
            float* o = out.at(x, y);
            for (int k = 0; k < 3; ++k) {
                const float v = c[k] + (1.0f - l2) * (1.0f - l2) * shadow[k] + l2 * l2 * high[k];
                // Fading lifts black to `fade` and leaves white at 1, so the result stays between
                // the two.
                o[k] = fade + Clamp01(v) * (1.0f - fade);
            }
        }
    return out;
}

// Hue moves of the landscape looks, weighted by how green (foliage) or blue (sky, water) a pixel is.
SImage Landscape(const SImage& in, const SRecipe& r)
{
    const float greenTo[3] = {float(r.get("greenr", 0.0)), float(r.get("greeng", 0.0)), float(r.get("greenb", 0.0))};
    // A negative target switches that blue channel's move off, which is the default; green has no
    // such switch, and its missing keys count as 0.
    const float blueTo[3] = {float(r.get("bluer", -1.0)), float(r.get("blueg", -1.0)), float(r.get("blueb", -1.0))};
    const float greenGain = float(r.get("greengain", 1.0)), blueGain = float(r.get("bluegain", 1.0));
    SImage graded = Grade(in, r);
    for (int y = 0; y < in.h; ++y)
        for (int x = 0; x < in.w; ++x) {
            // Hue weights and lightness come from the ungraded input, so the grade cannot change
            // which pixels count as green or blue.
            const float* s = in.at(x, y);
            float* o = graded.at(x, y);
            const float l = Luma(s);
            // Full weight is reached when green leads the larger other channel by 1/6, or by 1/4
            // for blue below. Only one channel can lead, so the two weights are never both above
            // zero.
            const float green = Clamp01((s[1] - std::max(s[0], s[2])) * 6.0f);
            const float blue = Clamp01((s[2] - std::max(s[0], s[1])) * 4.0f);
            for (int k = 0; k < 3; ++k) {
                o[k] = Mix(o[k], Clamp01(greenTo[k] * l * greenGain), green);
                if (blueTo[k] >= 0.0f) o[k] = Mix(o[k], Clamp01(blueTo[k] * (0.4f + l) * blueGain), blue);
            }
        }
    return graded;
}

// Painterly looks: smoothing, posterised tones, dark ink along edges, sepia.
SImage Artwork(const SImage& in, const SRecipe& r)
{
    const int smooth = int(r.get("smooth", 1.0));
    const float levels = float(r.get("levels", 0.0)), ink = float(r.get("ink", 0.0)), sepia = float(r.get("sepia", 0.0));
    // Tones come from the smoothed picture, but the ink below reads its edges from the unsmoothed
    // input, so the lines stay sharp.
    const SImage soft = Blur(in, smooth);
    SImage out = Grade(soft, r);
    for (int y = 0; y < in.h; ++y)
        for (int x = 0; x < in.w; ++x) {
            float* o = out.at(x, y);
            // Above 1 only, which also keeps the divisor positive. With 4 levels, 0.4 becomes
            // round(1.2) / 3 = 0.333.
            if (levels > 1.0f)
                for (int k = 0; k < 3; ++k) o[k] = std::round(Clamp01(o[k]) * (levels - 1.0f)) / (levels - 1.0f);
            if (ink > 0.0f) {
                const float gx = Luma(in.at(std::min(x + 1, in.w - 1), y)) - Luma(in.at(std::max(x - 1, 0), y));
                const float gy = Luma(in.at(x, std::min(y + 1, in.h - 1))) - Luma(in.at(x, std::max(y - 1, 0)));
                const float edge = Clamp01(std::sqrt(gx * gx + gy * gy) * ink);
                for (int k = 0; k < 3; ++k) o[k] *= 1.0f - edge;
            }
            if (sepia > 0.0f) {
                const float l = Luma(o);
                const float tone[3] = {l * 1.07f + 0.04f, l * 0.95f + 0.02f, l * 0.78f};
                for (int k = 0; k < 3; ++k) o[k] = Mix(o[k], tone[k], sepia);
            }
        }
    return out;
}

// Near-grey colours lose their cast (their chroma shrinks), strong colours keep theirs.
SImage Balance(const SImage& in, const SRecipe& r)
{
    const float strength = float(r.get("strength", 0.8));
    SImage out = Grade(in, r);
    for (int y = 0; y < in.h; ++y)
        for (int x = 0; x < in.w; ++x) {
            float* o = out.at(x, y);
            const float l = Luma(o);
            const float chroma = std::max({std::fabs(o[0] - l), std::fabs(o[1] - l), std::fabs(o[2] - l)});
            // The loss of chroma fades quickly as colour grows: at strength 0.8, a chroma of 0.02
            // keeps about 28 percent, while one of 0.2 stays practically whole.
            const float keep = 1.0f - strength * std::exp(-chroma * chroma / 0.004f);
            for (int k = 0; k < 3; ++k) o[k] = l + (o[k] - l) * keep;
        }
    return out;
}

// Our local tone mapping: the log luminance split into a blurred base and its detail, the base compressed
// by `compress`, the detail boosted by `detail`, the result brought into 0..1 with its colours kept.
SImage ToneMap(const SImage& radiance, const SRecipe& r)
{
    const float compress = float(r.get("compress", 0.5)), detail = float(r.get("detail", 1.2));
    const float saturation = float(r.get("saturation", 1.0));
    SImage logL(radiance.w, radiance.h);
    for (size_t i = 0; i < radiance.rgb.size() / 3; ++i) {
        // The floor keeps the logarithm of black finite, and `lin` below, the divisor of the
        // colour ratios, above zero.
        const float l = std::log(std::max(1e-4f, Luma(&radiance.rgb[i * 3])));
        logL.rgb[i * 3] = logL.rgb[i * 3 + 1] = logL.rgb[i * 3 + 2] = l;
    }
    const SImage base = Blur(logL, int(r.get("radius", 4.0)));
    SImage out(radiance.w, radiance.h);
    for (size_t i = 0; i < radiance.rgb.size() / 3; ++i) {
        const float l = logL.rgb[i * 3], b = base.rgb[i * 3];
        // With compress 0.5, flat areas of luminance 1 and 4 map to about 0.70 and 1.41, which the
        // curve below turns into 0.66 and 0.94: a ratio of 4 shrinks to about 1.4. Detail is
        // scaled apart from the base and so survives this.
        const float mapped = std::exp(b * compress + (l - b) * detail - 0.35f);
        const float* c = &radiance.rgb[i * 3];
        const float lin = std::exp(l);
        for (int k = 0; k < 3; ++k) {
            const float ratio = std::pow(std::max(0.0f, c[k]) / lin, saturation);
            out.rgb[i * 3 + k] = Clamp01(mapped / (1.0f + mapped) * 1.6f * ratio);
        }
    }
    return out;
}

// The flat picture a tone-mapping step starts from: the radiance through a plain global curve.
SImage FlatRendering(const SImage& radiance)
{
    SImage out = radiance;
    // White at 1.0 lands at about 0.87, and radiance from 1.25 up clips, so the brightest parts
    // carry no detail in this source.
    for (float& v : out.rgb) v = Clamp01(std::pow(std::max(0.0f, v) * 0.8f, 0.6f));
    return out;
}

// A high-contrast version of the scene: a bright sky and deep shadows under the shapes.
SImage Radiance(const SScene& s, float range)
{
    SImage out = s.colour;
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) {
            const size_t i = size_t(y) * size_t(out.w) + size_t(x);
            // The sky is multiplied by `range`; ground and shapes darken the nearer they are. At
            // range 6, nearness 0.5 gives a gain of 1 / 1.75, about 0.57. A range of 1 changes
            // nothing.
            const float gain = s.sky[i] > 0.5f ? range : 1.0f / (1.0f + (range - 1.0f) * 0.3f * s.nearness[i]);
            for (int k = 0; k < 3; ++k) out.at(x, y)[k] *= gain;
        }
    return out;
}

// Exposures of the radiance in horizontal bands (1/4, 1, 4 and 1/16 of the middle one) and the weight of
// every pixel for the merge: how far its lightness is from the clipped ends (a bell around `centre` of
// width `sigma`), 0 where a channel clips.
void Exposures(const SScene& s, const SRecipe& r, SImage* source, SImage* target)
{
    const float sigma = float(r.get("sigma", 0.2)), centre = float(r.get("centre", 0.5));
    const SImage radiance = Radiance(s, 4.0f);
    *source = SImage(radiance.w, radiance.h);
    *target = SImage(radiance.w, radiance.h);
    const float stops[4] = {0.25f, 1.0f, 4.0f, 0.0625f};
    for (int y = 0; y < radiance.h; ++y)
        for (int x = 0; x < radiance.w; ++x) {
            // The row picks one of four bands and the right half is one step ahead, so both halves
            // differ in every band. In a 96 x 96 picture, y = 30 and x = 60 give 1 + 1 = 2,
            // exposure 4.
            const float e = stops[(y * 4 / radiance.h + x * 2 / radiance.w) % 4];
            float* c = source->at(x, y);
            float clipped = 0.0f;
            for (int k = 0; k < 3; ++k) {
                const float v = std::pow(std::max(0.0f, radiance.at(x, y)[k] * e), 1.0f / 2.2f);
                // Measured before the clamp and taken from the brightest channel: 0 up to 0.97,
                // then rising to about 1 at full white, so one blown channel is enough to void the
                // pixel's weight.
                clipped = std::max(clipped, Clamp01((v - 0.97f) * 33.0f));
                c[k] = Clamp01(v);
            }
            const float l = Luma(c);
            // Largest at `centre`: with centre 0.5 and sigma 0.2, a luma of 0.7 weighs exp(-0.5),
            // about 0.61. Sigma is a divisor and must not be 0.
            const float weight = std::exp(-(l - centre) * (l - centre) / (2.0f * sigma * sigma)) * (1.0f - clipped);
            float* t = target->at(x, y);
            t[0] = t[1] = t[2] = weight;
        }
}

// Clamping first matters, as a value outside 0..1 would wrap in 16 bits. Rounding is to nearest,
// so 0.5 becomes 32768.
std::vector<uint16_t> To16(const SImage& in)
{
    std::vector<uint16_t> out(in.rgb.size());
    for (size_t i = 0; i < in.rgb.size(); ++i) out[i] = uint16_t(std::lround(Clamp01(in.rgb[i]) * 65535.0f));
    return out;
}

SImage Clamped(SImage in)
{
    for (float& v : in.rgb) v = Clamp01(v);
    return in;
}

// The mask must have w * h entries, row by row; its value goes into all three channels.
SImage MaskImage(const std::vector<float>& mask, int w, int h)
{
    SImage out(w, h);
    for (size_t i = 0; i < mask.size(); ++i) out.rgb[i * 3] = out.rgb[i * 3 + 1] = out.rgb[i * 3 + 2] = mask[i];
    return out;
}

SImage Grey(const SImage& in)
{
    SImage out = in;
    for (size_t i = 0; i < in.rgb.size() / 3; ++i) {
        const float l = Luma(&in.rgb[i * 3]);
        out.rgb[i * 3] = out.rgb[i * 3 + 1] = out.rgb[i * 3 + 2] = l;
    }
    return out;
}

// Keep in step with the branches of MakePair: a name listed here without a branch there would pass
// the check and yield a target equal to its source.
const char* const kKinds[] = {"noise", "jpeg",    "haze",    "blur",  "grade", "landscape", "artwork",
                              "balance", "colourise", "tonemap", "merge", "depth", "sky"};

}  // namespace

bool IsRecipeKind(const std::string& kind)
{
    return std::find(std::begin(kKinds), std::end(kKinds), kind) != std::end(kKinds);
}

// These are the kinds whose target is one value repeated in three channels, a weight, a depth or a
// sky mask, instead of a picture.
bool IsMaskRecipe(const SRecipe& recipe)
{
    return recipe.kind == "merge" || recipe.kind == "depth" || recipe.kind == "sky";
}

namespace {

// Four scenes of the seed side by side (2 x 2), so that one pair shows several skies, grounds and lights.
SScene MakeScenes(uint32_t seed, int w, int h)
{
    SScene all;
    all.colour = SImage(w, h);
    all.nearness.assign(size_t(w) * size_t(h), 0.0f);
    all.sky.assign(size_t(w) * size_t(h), 0.0f);
    const int halfW = w / 2, halfH = h / 2;
    for (int q = 0; q < 4; ++q) {
        const int x0 = (q % 2) * halfW, y0 = (q / 2) * halfH;
        // The right and lower quarters take the odd pixel: a width of 97 splits into 48 and 49, so
        // every pixel is covered.
        const int qw = q % 2 ? w - halfW : halfW, qh = q / 2 ? h - halfH : halfH;
        // Multiplying by 4 gives neighbouring seeds separate scenes: seed 1 uses 4 to 7 and seed 2
        // uses 8 to 11.
        const SScene part = MakeScene(seed * 4u + uint32_t(q), qw, qh);
        for (int y = 0; y < qh; ++y)
            for (int x = 0; x < qw; ++x) {
                const size_t from = size_t(y) * size_t(qw) + size_t(x);
                const size_t to = size_t(y0 + y) * size_t(w) + size_t(x0 + x);
                std::copy_n(part.colour.at(x, y), 3, all.colour.at(x0 + x, y0 + y));
                all.nearness[to] = part.nearness[from];
                all.sky[to] = part.sky[from];
            }
    }
    return all;
}

}  // namespace

// Fills *pair with source and target of equal size, fully determined by the arguments. On an
// unknown kind or an empty size it returns false and leaves *pair untouched.
bool MakePair(const SRecipe& r, uint32_t seed, int w, int h, SPair* pair)
{
    if (!IsRecipeKind(r.kind) || w <= 0 || h <= 0) return false;
    const SScene scene = MakeScenes(seed, w, h);
    const SImage clean = Clamped(scene.colour);
    // Both start as the clean picture, so a branch needs to replace only the side it changes;
    // depth and sky, for instance, keep it as their source.
    SImage source = clean, target = clean;
    const std::string& k = r.kind;
    if (k == "noise") {
        // The changed seed keeps the noise from repeating hash values that shaped the scene.
        source = AddNoise(clean, seed ^ 0x5EEDu, float(r.get("sigma", 0.05)));
    } else if (k == "jpeg") {
        source = BlockQuantise(clean, float(r.get("quant", 0.05)));
    } else if (k == "haze") {
        source = AddHaze(scene, float(r.get("beta", 1.5)), float(r.get("air", 0.85)));
    } else if (k == "blur") {
        source = Blur(clean, int(r.get("radius", 1.0)));
    } else if (k == "grade") {
        target = Grade(clean, r);
    } else if (k == "landscape") {
        target = Landscape(clean, r);
    } else if (k == "artwork") {
        target = Artwork(clean, r);
    } else if (k == "balance") {
        // The source carries a warm or cold cast (positive: warm) that the balance takes out.
        const float cast = float(r.get("cast", 0.0));
        // A cast of 0.1 scales red by 1.1 and blue by 0.9. The target is computed from the clean
        // picture, not from this one, so the pair teaches the removal of the cast.
        for (size_t i = 0; i < source.rgb.size(); i += 3) {
            source.rgb[i] = Clamp01(source.rgb[i] * (1.0f + cast));
            source.rgb[i + 2] = Clamp01(source.rgb[i + 2] * (1.0f - cast));
        }
        target = Balance(clean, r);
    } else if (k == "colourise") {
        source = Grey(clean);
    } else if (k == "tonemap") {
        // Source and target come from the same unclamped radiance, so the target can hold
        // highlights that the flat source has clipped.
        const SImage radiance = Radiance(scene, float(r.get("range", 6.0)));
        source = FlatRendering(radiance);
        target = ToneMap(radiance, r);
    } else if (k == "merge") {
        Exposures(scene, r, &source, &target);
    } else if (k == "depth") {
        target = MaskImage(scene.nearness, w, h);
    } else if (k == "sky") {
        target = MaskImage(scene.sky, w, h);
    }
    pair->w = w;
    pair->h = h;
    pair->source = To16(source);
    pair->target = To16(target);
    return true;
}

}  // namespace train_networks
