#pragma once
// Training pairs of the standard networks, made from nothing but our own synthetic scenes: a landscape of
// sky, clouds, ground and simple shapes with a known depth and sky mask, drawn from integer hash noise so
// that a seed always gives the same bytes. A recipe turns a scene into a source image (what the operator
// will see) and a target image (what its network should answer): noise, coarse block quantisation, haze
// and blur to undo, colour grades, looks and our own local tone mapping to imitate, exposure weights for
// the merge and the depth and sky masks.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace train_networks {

// A float RGB image, values nominally 0..1, rows top to bottom.
struct SImage {
    int w = 0, h = 0;
    std::vector<float> rgb;
    SImage() = default;
    SImage(int width, int height) : w(width), h(height), rgb(size_t(width) * size_t(height) * 3, 0.0f) {}
    float* at(int x, int y) { return rgb.data() + (size_t(y) * size_t(w) + size_t(x)) * 3; }
    const float* at(int x, int y) const { return rgb.data() + (size_t(y) * size_t(w) + size_t(x)) * 3; }
};

// A scene: its colours (linear radiance, the sky may exceed 1 before exposure), the nearness of every
// pixel (1 close to the camera, 0 at the horizon and in the sky) and the sky mask (1 in the sky).
struct SScene {
    SImage colour;
    std::vector<float> nearness, sky;
};

SScene MakeScene(uint32_t seed, int w, int h);
// A pair is made from four scenes of its seed laid out 2 x 2.

// A pair recipe: its kind and its named values (the values a line of networks.txt gives).
struct SRecipe {
    std::string kind;
    std::map<std::string, double> values;
    double get(const std::string& key, double fallback) const
    {
        const auto it = values.find(key);
        return it == values.end() ? fallback : it->second;
    }
};

// The kinds MakePair knows.
bool IsRecipeKind(const std::string& kind);

// Whether the target is a mask (one value in all three channels) rather than a picture: such a network is
// judged against the best constant answer, not against passing the source through.
bool IsMaskRecipe(const SRecipe& recipe);

// The pair of a recipe for a scene seed: interleaved 16-bit RGB, w x h each. False for an unknown kind.
struct SPair {
    int w = 0, h = 0;
    std::vector<uint16_t> source, target;
};
bool MakePair(const SRecipe& recipe, uint32_t seed, int w, int h, SPair* pair);

}  // namespace train_networks
