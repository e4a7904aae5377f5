#pragma once
// The one conversion of a FreeImage bitmap into the program's picture: interleaved 16-bit RGB, top row
// first, width x height x 6 bytes. Every accepted pixel type has its rule (8-bit colour shifted into the
// high byte, 16-bit integers copied, float data mapped into 0..65535); other types leave the picture
// untouched. Runs on the caller's thread; touches only the bitmap, the picture, the engine's
// source-is-float flag and, at the end, the luminance weights (through the luminance-weights hook).
#include <FreeImage.h>

#include <cstdint>

// Fills picture (already allocated, width x height x 3 values of the bitmap's size) from the bitmap.
// threaded: the engine's band converters for 8-bit colour, FIT_RGB16 and FIT_RGBF. A bitmap without
// pixels, of a type with no rule, or of a size above the loaders' cap (IsAcceptedImageSize) is left alone.
//
// Float data (FIT_FLOAT, FIT_RGBAF, and FIT_RGBF when threaded) is normalised: negative samples become 0
// in the bitmap itself, min and max of the samples give range = max - min (max := min + 0.001 when the
// image is flat), add = 0 for a range up to 1 and ln(ln(range) + 1) above, and each value v becomes
// ((v - min) / range)^(1 / (gamma + add)) x 65535, truncated. FIT_RGBF inline takes v^(1 / gamma) x 65535
// without normalisation; a negative or NaN sample gives 0 there.
void ConvertFiBitmapToRGB48(FIBITMAP* bitmap, uint16_t* picture, bool threaded);

// The options window's applyLuminanceWeights: hands its luminance weights to the engine again. Run at the
// end of every conversion and by the merge; none until the options window installs it.
void SetLuminanceWeightsHook(void (*hook)());
void ApplyLuminanceWeightsHook();
// The hook now installed (null for none), so a caller can put it back after replacing it for a while.
void (*LuminanceWeightsHook())();
