#pragma once
// Mask builders driven by the standard networks: a depth mask (network slot 100) and a sky mask (slot 101)
// of an RGB48 image, written into a grey16 plane of the same size. The mask operators of the engine call
// them and combine what they write into the combined mask.
//
// Each returns MP_SUCCESS with a value for every pixel, or MP_OUTOFMEMORY (-1) writing nothing when its slot
// holds no network or its work images cannot be had; the calling mask operator then stops before it
// combines anything.

struct MP_Params;

// (strength, smoothing of the edge-preserving smoothing the network sees, width, height, source, destination
// plane, record (not read), progress code, base and scale of the network run)
int MP_calcAIDepthMask(float strength, float smoothing, int width, int height, const unsigned short* source,
                       unsigned short* destination, MP_Params* params, int progressCode, float progressBase,
                       float progressScale);
// (strength, width, height, source, destination plane, record (not read), progress code, base and scale)
int MP_calcAISkyMask(float strength, int width, int height, const unsigned short* source,
                     unsigned short* destination, MP_Params* params, int progressCode, int progressBase,
                     int progressScale);
