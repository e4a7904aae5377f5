#pragma once
// Processor drivers of the artwork and painting operators, each named by its kernel name. Arguments as
// every operator driver (engine/exec/dispatcher.h): width, height, source and destination images of
// interleaved 16-bit RGB (they may be the same buffer), bytes per pixel (6 and 6), the parameter record.

struct MP_Params;

// Renders the Mandelbrot set over the image. Controls: p[0] iterations, p[1] zoom, p[2] colour offset,
// p[3] colour spread, p[4] colour twirl, p[5] anti-aliasing, p[6] centre position, p[7] tint colour,
// p[8] layer control, p[9] local shapes. Returns MP_SUCCESS, or MP_OUTOFMEMORY when the local shapes
// cannot be prepared (the destination is then untouched).
int MP_calcPixelMandelbrot(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
