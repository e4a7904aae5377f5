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

// Position picker view of width x height, drawn in the engine's scratch buffer: the background colour
// (16-bit channels) when fillBackground is set, the source rescaled into the whole view when showSource is
// set and a source is given, then by mode: position (grid, and by style 0 crosshair and marker, 1 a sun,
// 2 the Mandelbrot picture with crosshair and marker, 3 a horizontal bar with crosshair and marker), line
// (grid and the line through points 0 and 1), triangle (points 0, 1, 2), curve (the grey image through the
// curve of twelve knot floats, a tinted ramp, optional diagonal, the curve itself) or colour (the colour
// wheel with the chosen colour, floats 2..4, in the corners). Points are relative to the view. Returns 0,
// or MP_ZEROPOINTER when the scratch buffer, the picture or the points are missing or a size is not
// positive.
int MP_RenderPositionPickerImage(int sourceWidth, int sourceHeight, const uint16_t* source, int width, int height,
                                 uint32_t* picture, const float* points, int backgroundR, int backgroundG,
                                 int backgroundB, int fillBackground, int showSource, int positionMode, int lineMode,
                                 int triangleMode, int curveMode, int colourMode, int positionStyle, int curveKind,
                                 int diagonal);
