#pragma once
// Box blurs: a blur of total radius R in P passes runs P passes of a horizontal and then a vertical box
// filter of the pass radius r (a window of 2r + 1 samples centred on the sample). Running sums make every
// output cost one addition and one subtraction per channel, whatever the radius.
//
// Formats: signed or unsigned 16-bit planes, RGB48 (three unsigned 16-bit channels), float planes and
// float RGB, rows without padding. Edges are clamped (samples beyond the border repeat the border) or,
// for the Wrap members, wrapped around (panoramas). Every pass radius is capped at width - 1, also for
// the vertical half, and at 32767 so window sums stay within 32 bits; at most 64 passes run.
//
// Scaling of the window sum S of 2r + 1 samples:
//  - 16-bit reciprocal: q = 65536 / (2r + 1); out = (q * (S >> 8)) >> 8. The low 8 bits of the sum are
//    dropped, so constant areas come out slightly darker (1000 -> 938 per half-pass at radius 1).
//  - 24-bit reciprocal: q = 16777816 / (2r + 1) (2^24 + 600); out = min(65535, (q * S) >> 24) in 64 bits,
//    which runs slightly high: at radius 1 a constant area gains 1 per half-pass from 28009 on.
//
// A pass reads the source in the first pass and the destination in every later one, so source and
// destination may be the same buffer or two. When nothing is left to blur (pass radius 0 after the split,
// fewer than one pass) the source is copied into a different destination and 0 returned.
// Returns 0, MP_OUTOFMEMORY when a work buffer cannot be had (a Buf member given none), MP_ZEROPOINTER for
// a missing image, and MP_BOXBLUR_NOSIZE from the RGB48 members for a width or height that is not
// positive (the other members do nothing for an empty image).
//
// Members without "Buf" keep their work image in a grow-only buffer of the calling thread; the Buf
// members take it from the caller (width * height samples of the member's format). The _MT_ members run
// their halves in bands on the task pool (rows for the horizontal half, columns for the vertical one);
// results never depend on the number of bands. On one worker, clamped integer blurs whose window
// (2r + 2 rows) fits the image's height run both halves in one walk down the image over a ring of rows
// and need no work image. On several workers, clamped integer blurs whose bands of rows are at least as
// tall as their windows reach run the same walk per band, each band over its own rings, and
// chain as many passes per walk as the band's height and a share of the cache allow: each chained pass
// takes the rows of the one before it, so a chain reads one image and writes one. Where the processor
// has AVX-512 or AVX2 the RGB48 members run their rows and columns in hand-written vector kernels (the
// walks add each output row while they sum the entering one), with the plain loops' results
// bit for bit (MP_VectorSetLevelCap turns them off for comparisons).
// Bytes-per-pixel arguments are accepted for the callers' convenience and not used: the formats fix the
// sizes.

#define MP_BOXBLUR_NOSIZE -99

// Readies the calling thread's blur work memory for the banded blurs of width × height pictures at the
// current thread and band counts: the padded lines, sums and rings grow to the most such a blur takes and
// are faulted in, so the first blur at that size maps no fresh pages. The work image is not included
// (the Buf members take it from the caller; the others take a block the allocator keeps). Returns 0,
// MP_BOXBLUR_NOSIZE for a size that is not positive, MP_OUTOFMEMORY when a block cannot be had.
int MP_BoxBlurReadyBuffers(int width, int height);

// Frees the calling thread's blur work memory (the next blur allocates it again); for the engine's
// buffer clean-up between series and at exit.
void MP_BoxBlurFreeBuffers();

struct MP_Params;

// Signed 16-bit plane, wrapped edges, on the calling thread. Radius is element 0 of control block 0 and
// the passes element 0 of control block 1 (floats): every pass takes trunc(radius / passes).
int MP_BoxBlurShort(int width, int height, const short* source, short* destination, int inBytesPerPixel,
                    int workBytesPerPixel, const MP_Params* params);

// Signed 16-bit plane, clamped edges, passes of radius / passes.
int MP_MT_BoxBlurShort(int radius, int passes, int width, int height, const short* source, short* destination,
                       int inBytesPerPixel, int workBytesPerPixel);
int MP_MT_BoxBlurShortBuf(int radius, int passes, int width, int height, const short* source, short* destination,
                          int inBytesPerPixel, int outBytesPerPixel, short* work);

// Unsigned 16-bit plane, wrapped edges, on the calling thread; radius and passes as MP_BoxBlurShort.
// The passes take s = (R + 1) / P each until R is used up; passes of radius 0 are skipped.
int MP_BoxBlurUShortWrap(int width, int height, const unsigned short* source, unsigned short* destination,
                         int inBytesPerPixel, int workBytesPerPixel, const MP_Params* params);

// Unsigned 16-bit plane, clamped edges. The passes take s = ceil(R / P) each until R is used up (radius 5
// in 2 passes runs 3 and 2); passes of radius 0 are skipped.
int MP_MT_BoxBlurUShort(int radius, int passes, int width, int height, const unsigned short* source,
                        unsigned short* destination, int inBytesPerPixel, int workBytesPerPixel);
// Unsigned 16-bit plane, clamped edges, passes of radius / passes.
int MP_MT_BoxBlurUShortBuf(int radius, int passes, int width, int height, const unsigned short* source,
                           unsigned short* destination, int inBytesPerPixel, int outBytesPerPixel,
                           unsigned short* work);

// RGB48, clamped edges, passes of radius / passes, 24-bit reciprocal.
int MP_MT_BoxBlurRGB48(int radius, int passes, int width, int height, const unsigned short* source,
                       unsigned short* destination, int inBytesPerPixel, int workBytesPerPixel);
int MP_MT_BoxBlurRGB48Buf(int radius, int passes, int width, int height, const unsigned short* source,
                          unsigned short* destination, int inBytesPerPixel, int outBytesPerPixel,
                          unsigned short* work);

// One horizontal or one vertical half-pass of RGB48 with the given radius, source to destination.
int MP_MT_BoxBlurRGB48Hor(int radius, int width, int height, const unsigned short* source,
                          unsigned short* destination);
int MP_MT_BoxBlurRGB48Ver(int radius, int width, int height, const unsigned short* source,
                          unsigned short* destination);

// Channels 0 and 2 of RGB48, clamped edges, passes of radius / passes, 16-bit reciprocal. Channel 1 of
// the destination is not written.
int MP_MT_BoxBlurRGB48FromSource(int radius, int passes, int width, int height, const unsigned short* source,
                                 unsigned short* destination, int inBytesPerPixel, int workBytesPerPixel);

// Float plane, clamped edges, on the calling thread, passes of radius / passes. Each half-pass stores
// S * (1 / (2r + 1)); a negative vertical result is stored as 0.
int MP_BoxBlurFloat(int radius, int passes, int width, int height, const float* source, float* destination,
                    int inBytesPerPixel, int workBytesPerPixel);
// The same on the task pool, bit for bit.
int MP_MT_BoxBlurFloat(int radius, int passes, int width, int height, const float* source, float* destination,
                       int inBytesPerPixel, int workBytesPerPixel);

// Float RGB, clamped edges, passes of radius / passes. The horizontal half stores the raw window sums, the
// vertical half scales once by (1 / (2r + 1)) / (2r + 1); signs are kept.
int MP_MT_BoxBlurFloatRGB(int radius, int passes, int width, int height, const float* source, float* destination,
                          int inBytesPerPixel, int workBytesPerPixel);
// The same with the caller's work image of width * height * 3 floats, apart from source and destination,
// in place of the blurs' own; MP_OUTOFMEMORY without one.
int MP_MT_BoxBlurFloatRGBBuf(int radius, int passes, int width, int height, const float* source, float* destination,
                             float* work);
