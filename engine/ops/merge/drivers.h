#pragma once
// Processor drivers of the merge family, each named by its kernel name with the MP_KernelDriver signature
// (engine/exec/dispatcher.h). They rate one image of a series and write its weight map: one unsigned
// 16-bit value per pixel, 1..65535 (trunc(clamp(v, 0, 1) x 65534 + 1), never 0), rows without gaps.
// The source is always read as interleaved 16-bit RGB and the destination written as one 16-bit plane;
// the two byte counts are not read. None has an OpenCL kernel.
//
// Controls (element 0 of the record's blocks): 0 radius (x 50 x previewscalingfactor x
// unit_kernel_multiplier pixels), 1 smoothing, 2 exposure weight or gain ((2 p)^3), 3 day-night
// preference or focus threshold, 5 luminance exponent. Header fields read: loopstep,
// cpu_loopstep_mulitplier, lumr/lumg/lumb, previewscalingfactor, unit_kernel_multiplier and the
// footprint table lx (row half-widths of the window, filled by the operator runner).
//
// All return MP_SUCCESS, or MP_OUTOFMEMORY when their scratch cannot be had (the destination is then
// untouched). They run their bands on the default task list: one at a time.

struct MP_Params;

#define MP_MERGE_DRIVER(name)                                                                          \
    int name(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp, \
             int destinationBpp, MP_Params* params)

// ---- Exposure weight maps (one exposure of an HDR series)

MP_MERGE_DRIVER(MP_calcPixelHDRaverage);        // every value from the exposure weight alone
MP_MERGE_DRIVER(MP_calcPixelFastHDRentropy);    // point measures: a table per 16-bit index
MP_MERGE_DRIVER(MP_calcPixelFastHDRmaxentropy);
MP_MERGE_DRIVER(MP_calcPixelFastHDRabsdist);
MP_MERGE_DRIVER(MP_calcPixelFastHDRrgbabsdist);
MP_MERGE_DRIVER(MP_calcPixelFastHDRdistance);
MP_MERGE_DRIVER(MP_calcPixelFastHDRrgrbgb);
MP_MERGE_DRIVER(MP_calcPixelHDRlinear);         // window measures over the footprint
MP_MERGE_DRIVER(MP_calcPixelHDRdetail);
MP_MERGE_DRIVER(MP_calcPixelHDRrgbdetail);
MP_MERGE_DRIVER(MP_calcPixelHDRlumrgb);
MP_MERGE_DRIVER(MP_calcPixelHDRloglinear);
MP_MERGE_DRIVER(MP_calcPixelHDRquadriclinear);
MP_MERGE_DRIVER(MP_calcPixelHDRsatlig);
MP_MERGE_DRIVER(MP_calcPixelHDRlumentropy);

// ---- Sharpness weight maps (one image of a focus series): enc(m x gain - threshold)

MP_MERGE_DRIVER(MP_calcPixelHDRfocusstackpsflum);  // gradient power on a sparse grid
MP_MERGE_DRIVER(MP_calcPixelHDRfocusstackpsfrgb);
MP_MERGE_DRIVER(MP_calcPixelHDRfocusstacklin);     // luminance against the window
MP_MERGE_DRIVER(MP_calcPixelHDRfocusstacklum);
MP_MERGE_DRIVER(MP_calcPixelHDRfocusstackmce);     // window mean of a point measure
MP_MERGE_DRIVER(MP_calcPixelHDRfocusstackmse);
MP_MERGE_DRIVER(MP_calcPixelHDRfocusstackvar);
MP_MERGE_DRIVER(MP_calcPixelHDRfocusstackrgb);
MP_MERGE_DRIVER(MP_calcPixelHDRfocusstackpyramidmce);  // the same at full, half and quarter size
MP_MERGE_DRIVER(MP_calcPixelHDRfocusstackpyramidmse);
MP_MERGE_DRIVER(MP_calcPixelHDRfocusstackpyramidvar);
MP_MERGE_DRIVER(MP_calcPixelHDRfocusstackpyramidrgb);

// ---- Weight-map smoothing

// Separable box of 2b samples (x - b + 1 .. x + b), horizontal then vertical, passes = trunc(p[1][0])
// times with b = trunc(p[0][0] / p[1][0]); the source and destination are W x H 16-bit planes (may be
// the same plane: the passes then compound). Rows wrap around in panorama mode. Runs on the calling
// thread (the exposure jobs call it directly); the byte counts are not read.
MP_MERGE_DRIVER(MP_calcPixelHDRlinBlurHorVer);

#undef MP_MERGE_DRIVER
