#pragma once
// Two composite pictures drawn in a 16-bit RGB work image and converted to 32-bit words 0xAARRGGBB
// (alpha 0xFF, high bytes) at the end: the sequence player's film strip and the position picker's view.

#include <cstdint>

// Film strip: thumbnails of the frames (each frameWidth x frameHeight, 16-bit RGB) spread from the left
// to the right edge of a stripWidth x stripHeight strip on dark grey, with perforation holes of 4 x 3
// pixels every 8 pixels along both edges. With interpolate each thumbnail cross-fades the two frames
// nearest its position. Returns 0; MP_OUTOFMEMORY when a work image cannot be allocated and
// MP_ZEROPOINTER when the picture, the frame list or a frame is missing or a size is not positive (the
// picture is then left untouched).
int MP_RenderSequenceStrip(int frameWidth, int frameHeight, int stripWidth, int stripHeight, int frameCount,
                           const uint16_t* const* frames, uint32_t* picture, int interpolate);
