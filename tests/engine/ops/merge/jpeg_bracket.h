#pragma once
// A bracket as a camera's JPEGs bring it to the merge. The scene (linear radiance, exposure 1 clipping
// at 1) has few distinct radiances and many edges between them: a sky with clouds (2 .. 3.6) in the top
// third, a chequer of 0.004 and 0.02 at the lower left, wall strips of 0.08 and 0.3 and saturated colour
// patches at the lower right. Each frame goes through a gamma 2.2 camera with a little noise, is rounded
// to 8 bits, compressed by FreeImage's JPEG writer (4:2:0 chroma), decoded and widened back to 16 bits by
// 257 as the image loader widens 8-bit files.
#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace jpeg_bracket {

inline bool inSky(int, int y, int height) { return y < height / 3; }
inline bool inChequer(int x, int y, int width, int height) { return y >= height / 3 + 2 && x < width / 2; }

inline double radiance(int x, int y, int width, int height, int channel)
{
    if (inSky(x, y, height)) {
        const double cloud = 0.5 + 0.5 * std::sin(x * 0.09) * std::cos(y * 0.13);
        return (2.0 + 1.6 * cloud) * (channel == 2 ? 1.0 : 0.9);
    }
    if (x < width / 2)
        return (0.004 + 0.016 * double((x / 25 + y / 25) % 2 != 0)) * (1.0 + 0.1 * channel);
    if (y < height * 2 / 3)
        return (x / 50) % 2 == 0 ? 0.08 : 0.3;
    const double patch[3][3] = {{0.4, 0.1, 0.1}, {0.1, 0.4, 0.1}, {0.1, 0.1, 0.4}};
    return patch[(x / 40) % 3][channel];
}

// The frame of relative exposure t after the JPEG round trip (width x height RGB48); empty when
// FreeImage fails.
inline std::vector<uint16_t> frame(int width, int height, double t, unsigned seed, int quality = 90)
{
    std::mt19937 random(seed);
    std::normal_distribution<double> noise(0.0, 0.002);
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    if (!bitmap)
        return {};
    const int channel[3] = {FI_RGBA_RED, FI_RGBA_GREEN, FI_RGBA_BLUE};
    for (int y = 0; y < height; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, height - 1 - y);
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                const double z = std::pow(std::min(radiance(x, y, width, height, c) * t, 1.0), 1.0 / 2.2) + noise(random);
                line[x * 3 + channel[c]] = static_cast<BYTE>(std::lround(std::clamp(z, 0.0, 1.0) * 255.0));
            }
    }
    FIMEMORY* memory = FreeImage_OpenMemory();
    const bool saved = FreeImage_SaveToMemory(FIF_JPEG, bitmap, memory, quality) != 0;
    FreeImage_Unload(bitmap);
    FreeImage_SeekMemory(memory, 0, SEEK_SET);
    FIBITMAP* decoded = saved ? FreeImage_LoadFromMemory(FIF_JPEG, memory, 0) : nullptr;
    FreeImage_CloseMemory(memory);
    if (!decoded)
        return {};
    std::vector<uint16_t> out(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        const BYTE* line = FreeImage_GetScanLine(decoded, height - 1 - y);
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                out[(static_cast<size_t>(y) * width + x) * 3 + c] = static_cast<uint16_t>(line[x * 3 + channel[c]] * 257);
    }
    FreeImage_Unload(decoded);
    return out;
}

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 1e9;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Median errors in stops of a merged radiance image (top-down RGB floats) against the scene, after the
// one scale that the reference frame's well-exposed samples give: in the sky where the reference clips,
// and in the chequer.
struct Errors {
    double highlights, shadows;
};
inline Errors errors(const std::vector<float>& merged, const std::vector<uint16_t>& reference, int width, int height)
{
    auto stops = [&](int x, int y, int c) {
        const size_t i = (static_cast<size_t>(y) * width + x) * 3 + c;
        return std::log2(std::max(static_cast<double>(merged[i]), 1e-12) / radiance(x, y, width, height, c));
    };
    std::vector<double> well, sky, chequer;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                const uint16_t z = reference[(static_cast<size_t>(y) * width + x) * 3 + c];
                if (z > 0.2 * 65535 && z < 0.8 * 65535)
                    well.push_back(stops(x, y, c));
            }
    const double scale = median(well);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                const double e = std::fabs(stops(x, y, c) - scale);
                if (inSky(x, y, height) && reference[(static_cast<size_t>(y) * width + x) * 3 + c] >= 65535 - 257)
                    sky.push_back(e);
                if (inChequer(x, y, width, height))
                    chequer.push_back(e);
            }
    return {median(sky), median(chequer)};
}

}  // namespace jpeg_bracket
