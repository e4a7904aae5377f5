#pragma once
// Per-exposure services of the HDR merge: the sample weight of an exposure, the gamma and gain curves
// that bring an exposure to a wanted mean luminance and the search of their control value, the memory
// probe that sizes the series' buffers, and the iterated box blur of signed 16-bit exposure maps.
//
// Images are the engine's RGB48 (three unsigned 16-bit samples per pixel, rows without gaps). Curve
// controls come from an MP_Params record: a = p[0][0] and b = p[1][0], each 0..1. All functions run on
// the calling thread (the exposure jobs run one exposure per thread).
#include <cstdint>

struct MP_Params;

// Weight of an RGB sample (0..1 each) in an HDR merge by one of seven formulas (type 0..6; any other
// type weighs 0): well-exposed middle values count most, near-white values least.
float MP_GetExposureWeight(int type, float r, float g, float b);

// Power curve with exponent (1.5 - b)^1.3 / (1.5 - a)^1.3 on every sample; source and destination may
// be the same buffer; the byte counts are not read. 0, -1 when the curve table cannot be allocated (the
// destination is then unchanged), -2 for a missing image or record.
int MP_ApplyExposureGamma(int width, int height, const uint16_t* source, uint16_t* destination, int inBytes,
                          int outBytes, const MP_Params* params);

// Linear gain on every sample: A = 2 (b - 0.5), k = 10 |A| + 1, factor k, or 1 / k for A < 0 (1/11..11),
// capped at 65535. 0, or -2 for a missing image or record.
int MP_ApplyExposureGain(int width, int height, const uint16_t* source, uint16_t* destination, int inBytes,
                         int outBytes, const MP_Params* params);

// Mean luminance (0..1, not clamped) the image would have after MP_ApplyExposureGain with the same
// record, with 12-bit integer luminance weights; the image is not changed. 0 for a missing image.
float MP_GetGainAdjustedMeanLuminance(int width, int height, const uint16_t* image, const MP_Params* params);

// Brings the mean luminance of an exposure from current to target (0..1) with the gamma curve
// (a = 0.5, b searched) or the gain curve. The control value is searched on a quarter-size copy of the
// preview; the found curve is then applied in place to the full image (W x H) and to the preview
// (PW x PH). The second image is not read. 0; -1 when the quarter buffers cannot be allocated (nothing
// changes); -2 for a missing image; -7 for a size not above 0.
int MP_MatchMeanLuminanceGamma(int width, int height, int previewWidth, int previewHeight, float current,
                               float target, uint16_t* image, uint16_t* second, uint16_t* preview);
int MP_MatchMeanLuminanceGain(int width, int height, int previewWidth, int previewHeight, float current,
                              float target, uint16_t* image, uint16_t* second, uint16_t* preview);

// How many blocks of width x height x bytesPerPixel bytes (plus 64 KiB) fit into the memory the system
// can hand out now: 1..64 (64 for a block of 0 bytes). Read from the system's available-memory figure,
// since trial allocations succeed regardless under memory overcommit.
unsigned MP_GetMaxAllocatableCount(unsigned width, unsigned height, unsigned bytesPerPixel);

// Iterated box blur of a signed 16-bit plane: p[1][0] passes of a (2r + 1)-tap horizontal and vertical
// box, r = trunc(p[0][0] / p[1][0]), edges repeated; nothing for r or passes below 1. Source and
// destination may be the same plane; each pass blurs the previous pass's result. reserved and
// bytesPerSample are not needed (the intermediate plane holds 16-bit samples). 0, -1 when a work buffer
// cannot be allocated (the plane is then unchanged), -2 for a missing plane or record.
int MP_BlurMap16(int width, int height, const int16_t* source, int16_t* destination, int reserved,
                 int bytesPerSample, const MP_Params* params);
