#pragma once
// Processor drivers of the mask operators, each named by its kernel name and with the MP_KernelDriver
// signature (engine/exec/kernel_row.h). A mask operator builds its mask into the current plane of the
// engine's mask work set (engine/core/buffers.h), merges it into the combined plane by the minimum and,
// with "Maske anzeigen" above 0, paints the combined mask over the destination; the render then confines
// every later operator to the combined mask with MP_blendWithMask. The destination starts as a copy of
// the source when the two differ.
//
// Results: MP_SUCCESS; MP_ZEROPOINTER when the work set is missing or smaller than the image (nothing is
// written); MP_OUTOFMEMORY when the luminance plane cannot be had (planes and image as they were) or, for
// the two network masks, when the network made no mask (the combined plane is left as it was).

struct MP_Params;

#define MP_MASK_DRIVER(name)                                                                                 \
    int name(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,     \
             int destinationBpp, MP_Params* params)

// Frees the work set (also during video processing); the next mask operator starts a new combined mask.
MP_MASK_DRIVER(MP_calcPixelMaskRemove);

// ---- Luminance family (luminancemasks.cpp): level p[0], smoothing p[1], add luminance p[2], invert p[3],
// show p[4]. The measure q of each pixel goes through the level curve (q(1 - e) + e)^gamma; the mask is
// normalised, optionally smoothed, inverted, combined, and the combined plane normalised again.
MP_MASK_DRIVER(MP_calcPixelMaskLuminance);   // q = luminance
MP_MASK_DRIVER(MP_calcPixelMaskSaturation);  // q = (max - min) / max
MP_MASK_DRIVER(MP_calcPixelMaskColor);       // closeness to the colour of block 5
MP_MASK_DRIVER(MP_calcPixelMaskHighlights);  // q = max(0, 2L - 1)
MP_MASK_DRIVER(MP_calcPixelMaskMidtones);    // q = 1 - 2 |0.5 - L|
MP_MASK_DRIVER(MP_calcPixelMaskShadows);     // q = max(0, 1 - 2L)
MP_MASK_DRIVER(MP_calcPixelMaskChannelR);    // q = (R / (R + G + B + 1))^2
MP_MASK_DRIVER(MP_calcPixelMaskChannelG);
MP_MASK_DRIVER(MP_calcPixelMaskChannelB);
// White between a black point p[0] and a white point p[1]; smoothing p[2], add p[3], invert p[4], show p[5].
MP_MASK_DRIVER(MP_calcPixelMaskMinMax);
// The luminance through the curve of block 4; smoothing p[0], add p[1], invert p[2], show p[3].
MP_MASK_DRIVER(MP_calcPixelMaskGradation);
// Detail (local variance) of the luminance; NonDetail is its inverse at level 1 - p[0], eroded once.
MP_MASK_DRIVER(MP_calcPixelMaskDetail);
MP_MASK_DRIVER(MP_calcPixelMaskNonDetail);
// 8 x 8 block grid at level p[0]; add p[2], invert p[3], show p[4]; no smoothing.
MP_MASK_DRIVER(MP_calcPixelMaskArtifacts);
// Detail with a strength p[5]: below 1 the mask is pulled towards white before it is combined.
MP_MASK_DRIVER(MP_calcPixelMaskDetailStrength);

// ---- Geometric masks (shapemasks.cpp), no normalisation or smoothing
// Line through the two points of block 3, extent p[0]; invert p[1], show p[2].
MP_MASK_DRIVER(MP_calcPixelMaskGradient);
// Radial fall-off around the position of block 3, radius p[0]; invert p[1], show p[2].
MP_MASK_DRIVER(MP_calcPixelMaskVignette);
// Superellipse fall-off of exponent (p[1] + 1)^2 around block 4, radius p[0]; invert p[2], show p[3].
MP_MASK_DRIVER(MP_calcPixelMaskExpVignette);
// ExpVignette with a strength p[5].
MP_MASK_DRIVER(MP_calcPixelMaskExpVignetteStrength);

// ---- Colour-weight masks (shapemasks.cpp): tolerance p[0], smoothing p[1], invert p[2], show p[3]
MP_MASK_DRIVER(MP_calcPixelMaskSkin);
MP_MASK_DRIVER(MP_calcPixelMaskProtectSkin);  // the skin mask inverted: protects skin
MP_MASK_DRIVER(MP_calcPixelMaskSky);          // horizon: y of the position of block 4
MP_MASK_DRIVER(MP_calcPixelMaskGrass);

// ---- Network masks (shapemasks.cpp): strength p[0], smoothing p[1], invert p[2], show p[3]
MP_MASK_DRIVER(MP_calcPixelMaskAIDepthmap);
MP_MASK_DRIVER(MP_calcPixelMaskAISky);
