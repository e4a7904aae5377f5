#pragma once
// Mask creation at a clicked position of the selective painter: the create-mask buffer is an RGB48
// image prepared from the painted image (a copy, colour directions or local detail), kept while picks
// on an image of the same size and preparation type follow each other.

// The prepared image (malloc'ed) with the width, height and preparation type it was made for. Without a
// buffer the width is 0 and the height -1, so no request matches.
extern unsigned short* MP_createmask_buffer;
extern int MP_createmask_width;
extern int MP_createmask_height;
extern int MP_createmask_type;

// Frees the create-mask buffer and forgets its size (width 0, height -1). Logs
// "MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n" while the engine's verbose switch is exactly 1.
void MP_UI_ReleaseCreateMaskBuffer();
