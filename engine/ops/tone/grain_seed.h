#pragma once
// Seeding of the grain family. Every grain operator starts the engine's global generator from 0x12345678
// and steps it once per frame of the current video, so a still image always gets the same grain, every
// video frame a grain of its own, and rendering a frame again repeats its grain. Operators that need
// several independent streams then seed the per-slot generators from the global one.
#include <cstdint>

#include "engine/core/mathutil.h"
#include "engine/core/settings/record.h"
#include "engine/core/settings/video.h"

// The current video frame: frame rate * position in seconds, rounded to the nearest whole frame (the
// position is frame / rate in float, and truncating the product would give frame - 1 for many frames, so
// two neighbouring frames would share their grain). 0 for a still image and for a frame rate of 0.
inline int MP_GrainFrameNumber()
{
    const float frame = MP_UI_GetVideoFrameRate() * MP_UI_GetVideoPosInSeconds();
    return frame >= 0.5f && frame < 2.0e9f ? static_cast<int>(frame + 0.5f) : 0;
}

// Sets the global generator for the current video frame and returns its seed: seed 0x12345678, then
// `warmupDraws` draws dropped, then per frame a = draw, b = draw, seed = (a << 16) + b.
inline uint32_t MP_SetGrainFrameSeed(int warmupDraws = 0)
{
    uint32_t seed = 0x12345678u;
    for (int i = 0; i < warmupDraws; ++i)
        MP_RandomNext(seed);
    for (int n = MP_GrainFrameNumber(); n > 0; --n) {
        const uint32_t a = static_cast<uint32_t>(MP_RandomNext(seed));
        const uint32_t b = static_cast<uint32_t>(MP_RandomNext(seed));
        seed = (a << 16) + b;
    }
    MP_SetRandomSeed(static_cast<int>(seed));
    return seed;
}

// Seeds slots 0..slots - 1 from the global generator (two draws each, in slot order) and advances each
// slot `variations` times, so each variation count gives an unrelated set of slot seeds.
inline void MP_SetGrainSlotSeeds(int slots, int variations)
{
    for (int j = 0; j < slots; ++j) {
        const int a = MP_Random();
        const int b = MP_Random();
        MP_SetRandomSeedSlot(j, (a << 16) + b);
        for (int v = 0; v < variations; ++v) {
            const int c = MP_RandomSlot(j);
            const int d = MP_RandomSlot(j);
            MP_SetRandomSeedSlot(j, (c << 16) + d);
        }
    }
}
