#pragma once
// Operations on whole grey16 masks (one unsigned 16-bit value per pixel, rows without gaps; 0 not
// selected, 65535 fully selected) for the selective painter, the colour module and the mask operators:
// drawing a rectangle of a mask into an ARGB view, smoothing, erode and dilate, median despeckling, a
// gamma curve and combining one mask into another. Each works in place on the caller's plane, splits its
// rows into bands over the engine's workers and waits for them. Checks run before anything is written.
//
// Erode, dilate and median work in ping-pong between the mask and the engine's scratch buffer
// (MP_GetBuffer, width x height x 2 bytes): even passes write the scratch, odd passes write the mask back,
// and after an odd number of passes the scratch is copied into the mask.

// Draws mask[top..bottom - 1][left..right - 1] (right and bottom exclusive, clamped to the mask and to the
// view) into the view at (x - left, y - top), rows of viewWidth pixels, 0xAARRGGBB. A value is shown by
// its high byte through a 256-entry table: v = trunc((i / 255)^gamma x 255) (gamma clamped to
// 0.001..1e9); with a non-zero alpha flag the entry is (v, v, v, v), else (255, v, v, v); then red, green
// and blue are scaled by the tint (0..255) as (c x tint) >> 8. Draws nothing when a buffer is missing or
// a size of the mask or the view is below 1.
void MP_UI_DrawMaskToARGB(int maskWidth, int maskHeight, int left, int top, int right, int bottom, int viewWidth,
                          int viewHeight, const unsigned short* mask, unsigned int* view, int alpha, float gamma,
                          int red, int green, int blue);

// Radius and passes of the smoothing types for a mask whose longer side is L: 0 light max(6, L / 210) in
// 2 passes, 1 strong max(18, L / 70) in 3, 2 very strong max(36, L / 35) in 3. False for another type.
bool MP_Grey16BlurShape(int type, int width, int height, int* radius, int* passes);

// Box blur of the mask in place by its type (MP_MT_BoxBlurUShort). -7 for a width or height below 1, -2
// for a null mask, 0 with the mask unchanged for an unknown type, otherwise what the blur returns (0, or
// -1 when its work memory cannot be had, the mask then unchanged).
int MP_MT_CalcSPGrey16Blur(int type, int width, int height, unsigned short* mask);

// One erode pass pulls every value towards the weighted mean of its darker 3 x 3 neighbours, a dilate pass
// towards that of its brighter ones: sum = c + 16 n for each qualifying edge neighbour and 8 n for each
// qualifying diagonal one, divided by 1 + 16 and 8 per qualifying neighbour (integer division); rows and
// columns beyond the border repeat the border. A median pass takes the exact median of the 3 x 3
// neighbourhood (same border rule). -2 for a null mask, -7 for a size below 1, -1 when the scratch buffer
// cannot be had (the mask unchanged); passes below 1 change nothing.
int MP_MT_CalcSPGrey16Erode(int passes, int width, int height, unsigned short* mask);
int MP_MT_CalcSPGrey16Dilate(int passes, int width, int height, unsigned short* mask);
int MP_MT_CalcSPGrey16Median(int passes, int width, int height, unsigned short* mask);

// Gamma curve in place with k = 1/65535: gamma at most 1 maps v to trunc((v k)^gamma x 65535); above 1, 0
// stays 0 and any other v becomes trunc(clamp((max(v - 64, 0) k)^gamma x 65535, 1, 65535)), so a selected
// pixel never drops to 0. -2 for a null mask, -7 for a size below 1.
int MP_MT_CalcSPGrey16Gamma(float gamma, int width, int height, unsigned short* mask);

// Combines the source into the destination value by value: mode 0 copy, 1 maximum (union), 2 minimum
// (intersection), 3 absolute difference. -2 for a null mask, -7 for a size below 1, 0 with the destination
// unchanged for another mode.
int MP_MT_CalcSPGrey16PasteBoolean(int mode, int width, int height, const unsigned short* source,
                                   unsigned short* destination);
