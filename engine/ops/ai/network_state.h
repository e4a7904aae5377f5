#pragma once
// The network module's engine-wide record, shared by the record, feature and inference sources of this
// folder. Nothing outside engine/ops/ai reads it directly; the functions of network.h do.

#include <cstdint>

#include "engine/ops/ai/network.h"

struct MP_NeuralNetwork {
    MP_NN_Description d;
    int sp = 0;                       // feature inputs
    int permutation = 0, contrast = 0;
    float* W[4] = {nullptr, nullptr, nullptr, nullptr};
    float error = 1e9f, error_overfit = 1e9f, error_overfit_last = 1e9f, error_overfit_last2 = 1e9f;
    float eta = 0.6f;
    int iter = 0;
    double time = 0.0;
    int step = 0;
    int subdivide = 1;
    int traingridsizew = 1, traingridsizeh = 1;
    uint32_t seed = 0xFFFFFFFFu;
    // Training schedule: eta decay, wobble amplitude and period, and the clock of the last progress
    // report (0: none yet).
    float etaDecay = 0.95f, wobbleAmplitude = 0.05f;
    float wobblePeriod = 20.0f;
    double lastTrainReport = 0.0;

    // Training pair.
    unsigned short* trainSource = nullptr;
    unsigned short* trainDest = nullptr;
    int imagewidth = 0, imageheight = 0;

    // Feature means: luminance, R, G, B, RG, RB, GB.
    float means[7] = {0, 0, 0, 0, 0, 0, 0};
    // Feature planes 1..29 (index 0 unused) and the size they were built for.
    unsigned short* planes[MP_NN_PLANES + 1] = {};
    int planeWidth = 0, planeHeight = 0;
    // Shrunk size of the pooled planes 26..29.
    int pooledWidth[4] = {0, 0, 0, 0};
    int pooledHeight[4] = {0, 0, 0, 0};
};

extern MP_NeuralNetwork MP_NN;

// Floats of the matrix from nIn inputs to nOut neurons, 64-bit.
inline int64_t MP_NN_MatrixCount(int nIn, int nOut) { return (int64_t(nIn) + 1) * int64_t(nOut); }

// Flag bit of plane k (1..29).
uint64_t MP_NN_PlaneBit(int k);

// Forward pass of sixteen samples in two groups of eight, each group value-major (value i of sample p at
// 8 i + p): a[0] and b[0] hold the inputs, a[1..4] and b[1..4] receive the layer values; the arithmetic of
// inference, so a sample's outputs do not depend on its neighbours.
void MP_NN_ForwardSixteen(const float* const* W, const int* sizes, float* const* a, float* const* b);
