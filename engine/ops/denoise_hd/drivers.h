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

// ---- AI denoise (aidenoise.cpp) and the sharpeners (gradsharpen.cpp, kernelsharpen.cpp)
// Same signature; MP_OUTOFMEMORY (-1) when the work memory cannot be had, the destination then untouched.

#define MP_SHARPEN_DRIVER(name)                                                                                  \
    int name(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,          \
             int destinationBpp, MP_Params* params)

// The denoise networks of the slots (5 i + quality - 1 for noise level i = 0..3, strength 0.25 (i + 1)):
// the two levels around the strength "Stärke" run over the whole image and their results are mixed
// linearly (below the first level the unfiltered image stands in for the lower one). Controls 0 strength,
// 1 masking curve of the networks, 2 layer, 3 shapes.
MP_SHARPEN_DRIVER(MP_calcPixelDeNoiseAIQ1);
MP_SHARPEN_DRIVER(MP_calcPixelDeNoiseAIQ2);
MP_SHARPEN_DRIVER(MP_calcPixelDeNoiseAIQ3);
MP_SHARPEN_DRIVER(MP_calcPixelDeNoiseAIQ4);

// Adaptive unsharp mask along and across the gradient of the smoothed luminance. Controls 0 "Radius",
// 1 "Stärke", 2 "Glättung", 3 "Artefakte", 4 "Rauschreduktion", 5 "Farbkorrektur", 6 layer, 7 shapes.
MP_SHARPEN_DRIVER(MP_calcPixelGradientSharpen);
// Its derived values: radius R = 1 + trunc(24 p0 psf), strength S = 4 sqrt(p1), and the box radius of the
// direction plane max(3, trunc(width 0.75 trunc(100 p2) / 100)).
struct MP_GradientSharpenSettings {
    int radius = 1;
    float strength = 0.0f;
    int smoothing = 3;
};
MP_GradientSharpenSettings MP_GradientSharpenSettingsOf(const MP_Params* params, int width);

// Camera-shake reduction with one image-wide kernel per radius, in luminance ("Verwacklungen reduzieren")
// or per colour channel ("Verwacklungen reduzieren (Farbe)"). Controls 0 "Verwacklung", 1 "Typ",
// 2 "Stärke", 3 "Feinheit", 4 "Qualität", 5 "Artefakte", 6 "Rauschreduktion", 7 layer, 8 shapes.
MP_SHARPEN_DRIVER(MP_calcPixelKernelSharpen);
MP_SHARPEN_DRIVER(MP_calcPixelKernelRGBSharpen);
// Its radii: start X0 = 49 p0 psf + 1, ratio e = 0.2 + 0.6 p3, level k at X0 e^k while that stays at 1.4 or
// above (level 0 always); a level is processed when its truncated radius is at least 1 and differs from the
// one before. W = 15 p2 / D for D processed levels.
#define MP_KERNELSHARPEN_MAXLEVELS 64
struct MP_KernelSharpenPlan {
    float start = 1.0f, ratio = 0.5f;
    int levels = 0, processedLevels = 0;
    int raw[MP_KERNELSHARPEN_MAXLEVELS] = {};
    bool processed[MP_KERNELSHARPEN_MAXLEVELS] = {};
    float strength = 0.0f;
};
MP_KernelSharpenPlan MP_KernelSharpenPlanOf(const MP_Params* params);
// The radius a level uses on a width x height image: min(max(raw, 1), the kernel's largest radius, width / 4,
// height / 4). A stored shake beyond the slider asks for more than the kernel holds.
int MP_KernelSharpenRadius(int raw, int width, int height);

// Camera-shake reduction with one kernel per 2 x 2 block. Controls 0 radius, 1 strength, 2 artefact
// damping, 3 noise weight, 4 layer, 5 shapes.
MP_SHARPEN_DRIVER(MP_calcPixelLocalKernelSharpen);
// Its window radius t = trunc(min(127, 15 p0 psf + 1.05)), held to 16 (1 at p0 = 0, 16 at 1 and full size).
int MP_LocalKernelSharpenRadius(const MP_Params* params);

#undef MP_SHARPEN_DRIVER
