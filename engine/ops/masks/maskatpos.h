#pragma once
// Mask creation at a clicked position of the selective painter: the fill tool floods a grey16 mask from
// the clicked pixel, the pick tool makes a soft mask of the pixels that resemble the clicked spot by
// colour, luminance or local detail.
//
// The pick works on the create-mask buffer, an RGB48 image prepared from the painted image (a copy,
// colour directions or local detail, then blurred) and kept while picks on the same image follow each
// other. Every entry point takes the engine run lock.

#include <cstdint>

// The prepared image (malloc'ed) with the width, height and preparation type it was made for. Without a
// buffer the width is 0 and the height -1, so no request matches.
extern unsigned short* MP_createmask_buffer;
extern int MP_createmask_width;
extern int MP_createmask_height;
extern int MP_createmask_type;

// Frees the create-mask buffer and forgets its size (width 0, height -1). Logs
// "MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n" while the engine's verbose switch is exactly 1.
void MP_UI_ReleaseCreateMaskBuffer();

// What a fill did: the iterations run (the last, empty one included) and the largest front.
struct MP_FillReport {
    int iterations;
    int largestFront;
};

// Floods the mask from (ipx, ipy): the clicked pixel and every pixel 4-connected to it through pixels
// below the fill value v = (opacity & 0xFFFF) - 192 (0 at or below 192) take v. Pixels at or above v,
// diagonals and the image border stop the fill. Nothing for a null mask, a position outside the mask or
// missing work memory. The report, when given, receives the counts (0 when nothing ran): it and the
// timing lines of the verbose switch come from a flood front by front; without them a scanline fill
// over the mask itself gives the same pixels.
void MP_UI_FillMaskAtPos(int ipx, int ipy, int isizex, int isizey, unsigned short* mask, int opacity,
                         MP_FillReport* report = nullptr);

// type 1 colour, 2 luminance, 3 detail; mode 1 raises the mask to the new values, any other mode
// replaces it. Returns the routine's result, or -99 for another type.
int MP_UI_CreateMaskAtPos(int type, int mode, int x, int y, int width, int height, unsigned short* mask,
                          const unsigned short* image, float tolerance);

// The three pick routines: replace 1 writes the new values, 0 raises the mask where they are higher.
// New value of a pixel at distance d from the reference: 65535 x (f - d) / f below the limit f set by the
// tolerance, else 0. Return MP_SUCCESS, MP_ZEROPOINTER for a null mask or image, MP_NORESOLUTION for a
// size below 1, MP_OUTOFMEMORY without a create-mask buffer; the mask is unchanged on failure.
int MP_UI_CreateMaskAtPosFromColor(int replace, int x, int y, int width, int height, unsigned short* mask,
                                   const unsigned short* image, float tolerance);
int MP_UI_CreateMaskAtPosFromLuminance(int replace, int x, int y, int width, int height, unsigned short* mask,
                                       const unsigned short* image, float tolerance);
int MP_UI_CreateMaskAtPosFromDetail(int replace, int x, int y, int width, int height, unsigned short* mask,
                                    const unsigned short* image, float tolerance);

// The create-mask buffer for the image and preparation type (0 copy, 1 colour direction, 2 local
// detail). The stored buffer is reused only when the size, the type, the image's address and a
// fingerprint of a sparse sample of its pixels all match, so a pick after a re-render never works on the
// old picture. Null when it cannot be allocated.
unsigned short* MP_UI_AllocCreateMaskBuffer(int width, int height, const unsigned short* image, int type);

// The picture the create-mask buffer was prepared from changed in place, and only inside columns
// left..right-1 and rows top..bottom-1 (the caller vouches for that): the buffer is brought up to date by
// preparing again only the part that change reaches, with the bits a whole preparation would give.
// Returns 1 when the buffer is up to date; 0 when there is no buffer for this picture and size (or no
// work memory, which releases the buffer), so that the next pick prepares the whole picture.
int MP_UI_UpdateCreateMaskBuffer(const unsigned short* image, int width, int height, int left, int top, int right,
                                 int bottom);

// Integer means of the three channels over the (2r + 1) x (2r + 1) box around (x, y), coordinates
// clamped to the image; all 0 for a null buffer.
void MP_CalcMeanColorAtPos(int x, int y, int width, int height, const unsigned short* buffer, int radius, int* red,
                           int* green, int* blue);
