#pragma once
// Radiance merge of an exposure series: the camera response recovered from the exposures (or the
// straight line of linear input), the relative exposures of the frames (from their exposure settings or
// estimated from the frames), the weighted average of the linearised frames divided by their exposures
// into a float radiance image, and the mapping of that radiance into a 16-bit picture through the
// HDR-dynamics curve.
//
// Images are the engine's RGB48 (three unsigned 16-bit samples per pixel, rows without gaps); radiance
// images hold three floats per pixel (red, green, blue), rows without gaps. Code values are taken as
// z = sample / 65535 (0..1). Pixel work runs in row bands on the default task list; results do not
// depend on the number of bands. None throws.
#include <cstdint>

// Exposures a merge takes at most.
#define MP_RADIANCE_MAXEXPOSURES 64
// Points of a response curve: code values z_i = i / (MP_RESPONSE_POINTS - 1).
#define MP_RESPONSE_POINTS 256

// Camera response: per channel the natural logarithm of the relative linear value at each code point,
// g(z_i) = ln f^-1(z_i), increasing, with g = 0 at the top point (linear value 1 at white). Values
// between the points are interpolated linearly in g. The linear response has g(z) = ln z (and -30 at 0).
struct MP_CameraResponse {
    float logValue[3][MP_RESPONSE_POINTS];
};

// The response of linear input: linear value = z.
void MP_LinearResponse(MP_CameraResponse* response);

// The exposure settings a camera can record; values outside are not used.
#define MP_EXPOSURE_TIME_MIN 1.0e-5f  // 1/100,000 s
#define MP_EXPOSURE_TIME_MAX 86400.0f // 24 h
#define MP_APERTURE_MIN 0.5f
#define MP_APERTURE_MAX 256.0f
#define MP_ISO_MIN 1.0f
#define MP_ISO_MAX 1.0e7f

// Relative exposure of a frame from its exposure settings: time x ISO / (100 x aperture^2), in seconds
// at f/1 and ISO 100. exposureTime in seconds; aperture the f-number (0 or less: taken as 1, the lens is
// the same for every frame); iso (0 or less: taken as 100). 0 when the time is missing or any value lies
// outside the recordable ranges above (NaN included): the exposure is then unknown.
float MP_ExposureFromSettings(float exposureTime, float aperture, float iso);

// Recovers the camera response from count exposures of one scene with known relative exposures
// (exposures[k] > 0, any common scale) by the least-squares method of Debevec and Malik: at a few hundred
// sample pixels chosen to cover the code range of every frame, g(z_kj) = ln E_j + ln t_k, weighted by a
// hat over the code range, with the smoothness term lambda x g'' (lambda 0: 20). Sample positions avoid
// strong local contrast. Then g is made increasing and shifted to 0 at white.
// count 2..MP_RADIANCE_MAXEXPOSURES.
// Returns MP_SUCCESS; MP_ZEROPOINTER for a missing array, image or response; MP_NORESOLUTION for a size
// not above 0, a count out of range or an exposure not above 0; MP_NOSTRUCTURE (-3) when the frames hold
// too few usable samples (the linear response is written then); MP_OUTOFMEMORY when the solver's memory
// cannot be had (the response is untouched).
int MP_RecoverResponse(int width, int height, int count, const uint16_t* const* images, const float* exposures,
                       float lambda, MP_CameraResponse* response);

// Estimates the relative exposures of count frames from the frames themselves: for each pair of frames
// neighbouring in brightness, the median ratio of their linear values (through response; null: a
// gamma 2.2 curve) at sample pixels well exposed in both. exposures[reference] becomes 1, the others
// relative to it. Frames given with a known exposure (known non-null and known[k] > 0) keep known[k]
// divided by known[reference] when the reference is known too. count 1..MP_RADIANCE_MAXEXPOSURES,
// reference 0..count - 1.
// Returns MP_SUCCESS; MP_ZEROPOINTER for a missing array or image; MP_NORESOLUTION for a size not above
// 0, a count or reference out of range; MP_NOSTRUCTURE when a pair has no common well-exposed samples
// (that frame is then placed 2 stops from its neighbour by its mean brightness order).
int MP_EstimateExposures(int width, int height, int count, const uint16_t* const* images,
                         const MP_CameraResponse* response, const float* known, int reference, float* exposures);

// Merges count frames into radiance (W x H x 3 floats), rows firstRow..endRow - 1 (clamped): per channel
//   E = sum_k w(z_k) d_k g_k t_k (f^-1(z_k) / t_k) / sum_k w(z_k) d_k g_k t_k
// with t_k = exposures[k] / exposures[reference] (> 0), f^-1 through response (null: linear), the hat
// w(z) rising from 0 at z = 0.002 to 1 at 0.1 and falling from 1 at 0.8 to 0 at 0.96 (clipped code values
// count for nothing at either end), d_k the de-ghost factor of deghostmaps[k] as in
// MP_NormalizeMergeWeights (null array or entry: 1) and g_k = globalweights[k] (null: 1; 0 leaves the
// frame out). Where every weight is 0: the frame of the shortest exposure for a bright sample (z >= 0.5
// in the reference frame), the longest for a dark one, each with its own t_k, among the frames with
// g_k > 0 (the reference when none has); the reference's own value where the de-ghost map takes that
// frame out (d_k = 0). The radiance of the reference frame's well exposed pixels is
// its linear value; values are finite and >= 0.
// count 1..MP_RADIANCE_MAXEXPOSURES, reference 0..count - 1.
// Returns MP_SUCCESS; MP_ZEROPOINTER for a missing array, image or radiance; MP_NORESOLUTION for a size
// not above 0, a count or reference out of range or an exposure not above 0 (nothing is written).
int MP_MergeRadiance(int width, int height, int count, const uint16_t* const* images, const float* exposures,
                     const int16_t* const* deghostmaps, const float* globalweights,
                     const MP_CameraResponse* response, int reference, float* radiance, int firstRow,
                     int endRow);

// The HDR-dynamics curve at slider value v (0..1, 0.5 the default): the sigmoid of steepness
// b = 1.4 |v - 0.5| + 0.1 with h = 1.732 - 1.722 v, g = 1 / (e^(5b) h + 1), f = 1 / (e^(-5b) h + 1) - g,
// y(x) = (1 / (e^(-b x) h + 1) - g) / f for x = 10 t - 5, t in 0..1. Increasing; y(0) = 0, y(1) = 1.
float MP_HDRDynamicsCurve(float v, float t);

// Maps radiance (W x H x 3 floats) into destination (RGB48): per pixel the luminance L (the engine's
// luminance weights) is placed on the log scale between the 0.05th and 99.95th percentiles of log L
// (t = 0..1, clamped), the HDR-dynamics curve at slider value dynamics gives the display value y, and
// each channel becomes 65535 x y x c / L (0 for L <= 0). Where that would take a channel past 65535 the
// pixel is desaturated towards the grey 65535 y until its largest channel is 65535: no channel is cut,
// and the output's luminance (the same weights) is 65535 y for every pixel. Monotone in L for every
// dynamics value.
// Returns MP_SUCCESS; MP_ZEROPOINTER for a missing image; MP_NORESOLUTION for a size not above 0.
int MP_RadianceToMerged(int width, int height, const float* radiance, float dynamics, uint16_t* destination);
