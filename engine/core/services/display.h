#pragma once
// Conversions between the engine's RGB48 images and the 8-bit formats of the display and of video pipes,
// and the two per-frame services of video processing (split view, combination of recent frames).
// RGB48: three unsigned 16-bit samples per pixel (red, green, blue), rows top to bottom, no padding.
// Every function returns without writing when an image is missing or a size is not positive. State is
// per call, so several threads may run these at once on different images.

#include <cstdint>

// Longest frame list MP_CombineVideoFrames looks at (the ring holds at most this many slots).
#define MP_MAX_VIDEO_RING 1000

// One 32-bit word 0xAARRGGBB per pixel, alpha 0xFF, each level the high byte of its 16-bit sample.
void MP_ConvertRGB48ToARGB32(int width, int height, const uint16_t* src, uint32_t* dst);

// Packed RGB bytes (red, green, blue; rows width * 3 bytes) from the high bytes of a source whose rows
// are srcStride pixels apart (a crop of a wider image). srcHeight is not used.
void MP_ConvertRGB48ToRGB24(int width, int height, int srcStride, int srcHeight, const uint16_t* src,
                            uint8_t* dst);

// Packed RGB bytes to RGB48 (each byte * 257, so 255 becomes 65535). mirror reverses the columns, flip the
// rows; both together turn the frame by 180 degrees.
void MP_ConvertRGB24ToRGB48(int width, int height, const uint8_t* src, uint16_t* dst, int mirror, int flip);

// Overlays the unprocessed frame on the processed one (changed in place). Mode 1: left half unprocessed,
// right half processed; mode 2: the middle half of each side by side. The seam is marked halfway to white.
void MP_CopySplitView(const uint16_t* unprocessed, uint16_t* processed, int width, int height, int mode);

// Combines the recent frames of a ring into frame: ring[position] is the newest, then position - 1 and so
// on (wrapping at length, null slots skipped). Modes: 1 mean, 2 minimum, 3 maximum, 4 weighted towards
// outliers, 5 weighted towards the mean, 6 deviation map, 7 motion heat map, 8 median, 9 mid-range,
// 10 fading trail, 11 kurtosis map. The ring frames must not be frame itself.
void MP_CombineVideoFrames(uint16_t* const* ring, uint16_t* frame, int width, int height, int position,
                           int length, int mode);
