#pragma once
// The pulse of the animated light structures. A driver seeds the engine generator with its own constant,
// advances it by rounds that its picture (or position) chooses, each round two draws forming the next seed,
// and then draws its flicker terms on the calling thread before any band starts. A term draws r1, reads the
// video time t, draws r2 and takes sin or cos of phi = 2 pi r2 / 32767 + t (j r1 / 32767 + f) pi, with the
// term's jitter j and frequency f: a still image (t = 0) gets one fixed factor per seed, a clip pulses.

#include "engine/core/mathutil.h"
#include "engine/core/settings/record.h"

#include <cmath>

enum class MP_FlickerWave { Sin, Cos };
constexpr MP_FlickerWave MP_FlickerSin = MP_FlickerWave::Sin;
constexpr MP_FlickerWave MP_FlickerCos = MP_FlickerWave::Cos;

struct MP_FlickerTerm {
    float jitter;     // j
    float frequency;  // f
    MP_FlickerWave wave;
};

// Seeds the generator and advances it `rounds` times (two draws, then the seed a * 32768 + b).
inline void MP_FlickerReseed(int seed, int rounds)
{
    MP_SetRandomSeed(seed);
    for (int i = 0; i < rounds; ++i) {
        const int a = MP_Random();
        const int b = MP_Random();
        MP_SetRandomSeed(a * 32768 + b);
    }
}

// The phase of one term, drawing r1 and r2 around the read of the video time.
inline float MP_FlickerPhase(float jitter, float frequency)
{
    constexpr float kPi = 3.1415927f;
    const float r1 = static_cast<float>(MP_Random()) / 32767.0f;
    const float t = MP_UI_GetVideoPosInSeconds();
    const float r2 = static_cast<float>(MP_Random()) / 32767.0f;
    return r2 * 2.0f * kPi + t * (r1 * jitter + frequency) * kPi;
}

// 1 + depth * (the sum of the terms, drawn in order).
inline float MP_FlickerFactor(const MP_FlickerTerm* terms, int count, float depth)
{
    float sum = 0.0f;
    for (int i = 0; i < count; ++i) {
        const float phi = MP_FlickerPhase(terms[i].jitter, terms[i].frequency);
        sum += terms[i].wave == MP_FlickerWave::Sin ? std::sin(phi) : std::cos(phi);
    }
    return 1.0f + depth * sum;
}

inline float MP_FlickerClamp(float v, float low, float high) { return v > low ? (v < high ? v : high) : low; }
