#pragma once
// Processor drivers of the artwork and painting operators, each named by its kernel name. Arguments as
// every operator driver (engine/exec/dispatcher.h): width, height, source and destination images of
// interleaved 16-bit RGB (they may be the same buffer), bytes per pixel (6 and 6), the parameter record.

struct MP_Params;

// Every driver here returns MP_SUCCESS; MP_OUTOFMEMORY when a work image, table or texture it needs is
// missing (the destination is then untouched); MP_CANCELLED when the engine's cancel flag stopped it
// between two passes.

// Renders the Mandelbrot set over the image. Controls: p[0] iterations, p[1] zoom, p[2] colour offset,
// p[3] colour spread, p[4] colour twirl, p[5] anti-aliasing, p[6] centre position, p[7] tint colour,
// p[8] layer control, p[9] local shapes.
int MP_calcPixelMandelbrot(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Colours of deep water: red, then green, then blue absorbed by the depth p[0], more towards the bottom.
// p[1] layer control, p[2] local shapes.
int MP_calcPixelUnderWater(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Oil-paint look by a rank test over the footprint lx of radius p[0] (x 500 x preview scale x unit
// multiplier, at most 500 rows). p[1] layer control, p[2] local shapes.
int MP_calcPixelOilpaint(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Wax paint and foil: a relief light from the luminance slopes within reach p[0] (x 50 x preview scale x
// unit multiplier, 1..500 rows; lx gives each row's half-width), the light curve's sharpness p[1] and the
// light position p[2]. Wax paint multiplies the colour by the light factor, foil raises every channel to
// at least it. p[3] layer control, p[4] local shapes. Both run in place.
int MP_calcPixelWaxPaint(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelPlastics(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Pencil and colour pencil drawing: strokes where the luminance differs within the footprint lx of
// reach 25 x preview scale x unit multiplier (at least 2). p[0] line width, p[1] line hardness, p[2]
// masking curve, p[3] layer control, p[4] local shapes. Both run in place.
int MP_calcPixelPencilPaint(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelColorPencilPaint(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Warp streaks towards the centre p[2] (held inside the picture): p[0] length, p[1] glow, p[3] masking
// curve, p[4] layer control, p[5] local shapes.
int MP_calcPixelWarp(int width, int height, unsigned short* source, unsigned short* destination,
                     int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
