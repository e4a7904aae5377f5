#pragma once
// The system texture library as the generator draws it: every file of the program's texture table with
// its slot, its size and the kind of picture its operators read, and the one function that draws a row.
// Plain C++ and the standard library only: the generator program, the build and the tests share it.

#include <cstdint>
#include <string>
#include <vector>

namespace texgen {

// What a picture holds; the reading operator decides the layout (see Draw in library.cpp).
enum class Kind : int {
    Glass, Cubes, Fabric, Crack, Paper, Metal, Puzzle, Bubble, Linen, Wave, Brush, Chalk, Theme, Watercolour,
    Harmonic, GradientTone, Flag, Motif, Snow, Moon, Fog, Glow, LightBorder, LightLeak, Firework, Spot,
    Window, Laser, BokehLights, NeonLights, HeartBokeh, StarBokeh, Sparkler, Coffee, Stone, Dust, ApertureBokeh, Light, Tone, Vignette, DoubleExposure, FilmFrame, Projection, Grain, Feature,
};

struct Row {
    std::string file;  // bare name ending in ".dat"
    int slot;
    int width;
    int height;
    Kind kind;
    int variant;  // 0-based place inside its run of numbered files
    int count;    // files in the run
    bool sample;  // one of the fixed sample the quick build writes: the first and last file of every run
                  // and every picture of at most 384 x 384 pixels
};

// The rows in the order of the program's texture table.
const std::vector<Row>& Rows();

// Draws a row: width x height pixels of three 16-bit samples (red, green, blue), rows in order, exactly
// the bytes of its ".dat" file on a little-endian machine.
std::vector<uint16_t> Draw(const Row& row);

// The rows whose fingerprints are recorded with the generator and checked by the tests: the sample's
// rows of at most 512 x 512 pixels, so the check reads little.
bool Recorded(const Row& row);

// 64-bit FNV-1a of the file bytes of a picture (samples little-endian).
uint64_t Fingerprint(const std::vector<uint16_t>& pixels);

}  // namespace texgen
