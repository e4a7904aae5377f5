#pragma once
// Whole-image mirror, flip and copy of RGB48 images (three unsigned 16-bit samples per pixel, rows top to
// bottom without gaps), band-parallel on the task pool. Mirror and flip work in place and skip their
// bands while the cancel flag is set, so a cancelled call may leave some bands done and others not.
// Both restart the engine timer (MP_StartTimer) so that a caller can log their time.

#include <cstdint>

// Swaps every row's pixel j with pixel width - 1 - j; the middle column of an odd width stays.
void MP_MirrorImageLeftRight(uint16_t* image, int width, int height);

// Swaps row i with row height - 1 - i; the middle row of an odd height stays.
void MP_FlipImageTopBottom(uint16_t* image, int width, int height);

// Copies width x height pixels from source to destination (distinct, non-overlapping buffers).
void MP_MT_CopyImage(const uint16_t* source, uint16_t* destination, int width, int height);
// The same for width x height pixels of channels 16-bit samples each (a mask: 1).
void MP_MT_CopySamples(const uint16_t* source, uint16_t* destination, int width, int height, int channels);

// Bands of a copy: small images use fewer bands than workers so that starting tasks does not dominate.
int MP_MT_CopyImageBands(int workers, int width, int height);
