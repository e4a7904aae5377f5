#pragma once
// Mask builders driven by the standard networks: a depth mask (network slot 100) and a sky mask (slot 101)
// of an RGB48 image, written into a grey16 plane of the same size. The mask operators of the engine call
// them and combine what they write into the combined mask.
//
// Until the network inference behind them is in place they leave the plane as it is and return -1 (the
// result of an empty slot), so the calling mask operator stops before it combines anything.

struct MP_Params;

// (strength, smoothing, width, height, source, destination plane, record, three arguments no caller sets)
int MP_calcAIDepthMask(float strength, float smoothing, int width, int height, const unsigned short* source,
                       unsigned short* destination, MP_Params* params, int, float, float);
// (strength, width, height, source, destination plane, record, three arguments no caller sets)
int MP_calcAISkyMask(float strength, int width, int height, const unsigned short* source,
                     unsigned short* destination, MP_Params* params, int, int, int);
