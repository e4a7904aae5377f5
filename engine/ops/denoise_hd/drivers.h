#pragma once
// Processor drivers of the non-local-means denoisers and sharpeners (engine/ops/denoise_hd/hdframe.h),
// each named by its kernel name with the MP_KernelDriver signature: width, height, 16-bit RGB source and
// destination (may be the same image), bytes per pixel in and out (not read), the parameter record.
// They return MP_SUCCESS; MP_OUTOFMEMORY when their work memory cannot be had or the image is beyond the
// engine's limit (the destination is then untouched); or MP_CANCELLED when the engine's cancel flag
// stopped their bands (the destination is then partly written).
//
// Controls of the plain operators: 0 strength ("Schärfe" / "Stärke", the noise width), 1 quality (patch
// and search radius), 2 masking curve over the pixel's luminance, 3 layer, 4 shapes. They rebuild
// MP_weightTable and MP_curveTable2 and use the engine scratch buffer for their float image.

struct MP_Params;

#define MP_HD_DRIVER(name)                                                                                       \
    int name(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,          \
             int destinationBpp, MP_Params* params)

// ---- Chroma (chroma.cpp): every channel weighed on its own patches

MP_HD_DRIVER(MP_calcPixelDeNoiseHD);     // search radius 1..10, patch 1 or 2
MP_HD_DRIVER(MP_calcPixelDeNoiseUHD);    // search radius 11..20, patch 2
MP_HD_DRIVER(MP_calcPixelDeNoiseU2HD);   // search radius 1..50, patch 2
MP_HD_DRIVER(MP_calcPixelHDSharpen);     // 2c - mean, as the HD denoiser's radii

// ---- Luma (luma.cpp): one weight per candidate from luminance patches, the mean over all channels

MP_HD_DRIVER(MP_calcPixelDeNoiseLumHD);
// Patch radius 1 at every quality; controls 0 strength, 1 quality, 2 the iteration count (read by the
// render only), 3 curve, 4 layer, 5 shapes.
MP_HD_DRIVER(MP_calcPixelDeNoiseLumIterHD);
MP_HD_DRIVER(MP_calcPixelDeNoiseLumUHD);
MP_HD_DRIVER(MP_calcPixelDeNoiseLumU2HD);
// c + 1.2 (c - mean), clamped.
MP_HD_DRIVER(MP_calcPixelHDLumSharpen);
MP_HD_DRIVER(MP_calcPixelUHDLumSharpen);
MP_HD_DRIVER(MP_calcPixelU2HDLumSharpen);

// ---- Masked luma (masked.cpp): the luma filter into a second image, blended into the source through a
// mask. Controls 0 strength, 1 quality, 2 mask level ("Details" / "Artefakte"), 3 mask smoothing,
// 4 "Luminanz addieren", 5 "Maske invertieren", 6 "Maske anzeigen", 7 curve, 8 layer, 9 shapes.

MP_HD_DRIVER(MP_calcPixelMaskDeNoiseLumHD);           // detail mask, blend factor 0.75 s + 1
MP_HD_DRIVER(MP_calcPixelMaskDeNoiseArtifactsLumHD);  // 8 x 8 block artefact mask, blend factor 1
MP_HD_DRIVER(MP_calcPixelMaskHDLumSharpen);           // detail mask, the luma sharpener, 0.75 s + 1

#undef MP_HD_DRIVER
