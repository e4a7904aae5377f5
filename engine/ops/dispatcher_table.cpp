// The processor name table: every kernel name the dispatcher knows, each with the driver of the same name.
// It is built with the operator families because it names their drivers; the dispatcher below them
// (engine/exec/) reads it only through engine/exec/dispatcher_table.h.
//
// How an operator family registers its drivers when it lands:
//   1. uncomment the include line at the head of its section (the header under engine/ops/<family>/ that
//      declares its drivers with the MP_KernelDriver signature);
//   2. turn each of its lines from MP_KERNEL_PENDING(name) into MP_KERNEL(name), which takes the driver
//      that bears the name; MP_KERNEL_AS(name, driver) is for a name served by a driver of another name.
// A family edits only its own section, so families landing in parallel do not collide.
//
// A pending name (null driver) runs nothing and returns 0 like a name the table does not know, and is
// logged once. Names are whole, case-sensitive strings; no name occurs twice; the order means nothing.

#include <iterator>

#include "engine/exec/dispatcher_table.h"

#define MP_KERNEL(driver) MP_KernelEntry{#driver, driver}
#define MP_KERNEL_AS(name, driver) MP_KernelEntry{#name, driver}
#define MP_KERNEL_PENDING(name) MP_KernelEntry{#name, nullptr}

// ---- Tone, light and grain (engine/ops/tone/) ----
#include "engine/ops/tone/drivers.h"

const MP_KernelEntry kToneKernels[] = {
    MP_KERNEL(MP_calcPixelSyntheticExposePicture),
    MP_KERNEL(MP_calcPixelReExposePicture),
    MP_KERNEL(MP_calcPixelbwpoint),
    MP_KERNEL(MP_calcPixelmanualbwpoint),
    MP_KERNEL(MP_calcPixelautomaticbwpoint),
    MP_KERNEL(MP_calcPixelManualRGBpoint),
    MP_KERNEL(MP_calcPixelLightShadow),
    MP_KERNEL(MP_calcPixelColorLightShadow),
    MP_KERNEL(MP_calcPixelExposureValue),
    MP_KERNEL(MP_calcPixelBalanceShadowLight),
    MP_KERNEL(MP_calcPixelBalanceRGBShadowLight),
    MP_KERNEL(MP_calcPixelBasicTools),
    MP_KERNEL(MP_calcPixelHighlightProtect),
    MP_KERNEL(MP_calcPixelHighlightRecover),
    MP_KERNEL(MP_calcPixelAddGrain),
    MP_KERNEL(MP_calcPixelFractalGrain),
    MP_KERNEL(MP_calcPixelFractalHSVGrain),
    MP_KERNEL(MP_calcPixelFractalHSLGrain),
    MP_KERNEL(MP_calcPixelAnalogGrain),
    MP_KERNEL(MP_calcPixelAnalogHSVGrain),
    MP_KERNEL(MP_calcPixelAnalogHSLGrain),
    MP_KERNEL(MP_calcPixelWhitebalance),
    MP_KERNEL(MP_calcPixelVignette),
    MP_KERNEL(MP_calcPixelCenterLight),
    MP_KERNEL(MP_calcPixelTiltColor),
    MP_KERNEL(MP_calcPixelTiltGamma),
    MP_KERNEL(MP_calcPixelGradationLagrange),
    MP_KERNEL(MP_calcPixelLogGradationLagrange),
    MP_KERNEL(MP_calcPixelGradationHSLLagrange),
    MP_KERNEL(MP_calcPixelGradationHSVLagrange),
    MP_KERNEL(MP_calcPixelAdjustLuminance),
    MP_KERNEL(MP_calcPixelColorGradation),
    MP_KERNEL(MP_calcPixelLogColorGradation),
    MP_KERNEL(MP_calcPixelDynamicLuminance),
    MP_KERNEL(MP_calcPixelLightTuner),
    MP_KERNEL(MP_calcPixelSoftAstroDetail),
    MP_KERNEL(MP_calcPixelSoftContrast),
    MP_KERNEL(MP_calcPixelLuminanceContrast),
    MP_KERNEL(MP_calcPixelSoftDetail),
    MP_KERNEL(MP_calcPixelSoftContour),
    MP_KERNEL(MP_calcPixelSoftRGBContrast),
    MP_KERNEL(MP_calcPixelSoftBorderlight),
    MP_KERNEL(MP_calcPixelBleachBypass),
    MP_KERNEL(MP_calcPixelSinCity),
    MP_KERNEL(MP_calcPixelInvSinCity),
    MP_KERNEL(MP_calcPixelpercentbwpoint),
};

// ---- Colour (engine/ops/colour/) ----
#include "engine/ops/colour/drivers.h"

const MP_KernelEntry kColourKernels[] = {
    MP_KERNEL(MP_calcPixelLocalWhitebalance),
    MP_KERNEL(MP_calcPixelOriginalBlend),
    MP_KERNEL(MP_calcPixelColorIntensity),
    MP_KERNEL(MP_calcPixelColorVibrance),
    MP_KERNEL(MP_calcPixelSmartColorVibrance),
    MP_KERNEL(MP_calcPixelColorMix),
    MP_KERNEL(MP_calcPixelColorTemperature),
    MP_KERNEL(MP_calcPixelWeighedRGB),
    MP_KERNEL_AS(MP_calcPixelColorHarmonic, MP_calcPixelColorDHarmonic),
    MP_KERNEL(MP_calcPixelColorAHarmonic),
    MP_KERNEL(MP_calcPixelColorBHarmonic),
    MP_KERNEL(MP_calcPixelColorCHarmonic),
    MP_KERNEL(MP_calcPixelColorDHarmonic),
    MP_KERNEL(MP_calcPixelChromaticAberration),
    MP_KERNEL(MP_calcPixelColorTint),
    MP_KERNEL(MP_calcPixelHSL),
    MP_KERNEL(MP_calcPixelRYBHSL),
    MP_KERNEL(MP_calcPixelAdjustHSL),
    MP_KERNEL(MP_calcPixelHueShift),
    MP_KERNEL(MP_calcPixelHueExpose),
    MP_KERNEL(MP_calcPixelRGBTransform),
    MP_KERNEL(MP_calcPixelGreyscale),
    MP_KERNEL(MP_calcPixelColorFilter),
    MP_KERNEL(MP_calcPixelAddReflector),
    MP_KERNEL(MP_calcPixelNegative),
    MP_KERNEL(MP_calcPixelGammaColor),
    MP_KERNEL(MP_calcPixelSigmoidColor),
    MP_KERNEL(MP_calcPixelSepia),
    MP_KERNEL(MP_calcPixelColorBalance),
    MP_KERNEL(MP_calcPixelColorExchange),
    MP_KERNEL(MP_calcPixelChromaticZoom),
    MP_KERNEL(MP_calcPixelColorSpaceConversion),
    MP_KERNEL(MP_calcPixelRedEyes),
    MP_KERNEL(MP_calcPixelColorPalette),
    MP_KERNEL(MP_calcPixelColorSpectrum),
    MP_KERNEL(MP_calcPixelExtendedColorSpectrum),
};

// ---- Alignment and HDR merge (engine/ops/merge/) ----
#include "engine/ops/merge/drivers.h"

const MP_KernelEntry kMergeKernels[] = {
    MP_KERNEL(MP_calcPixelHDRaverage),
    MP_KERNEL(MP_calcPixelFastHDRentropy),
    MP_KERNEL(MP_calcPixelFastHDRdistance),
    MP_KERNEL(MP_calcPixelFastHDRrgrbgb),
    MP_KERNEL(MP_calcPixelHDRlumentropy),
    MP_KERNEL(MP_calcPixelHDRlumrgb),
    MP_KERNEL(MP_calcPixelHDRlinear),
    MP_KERNEL(MP_calcPixelHDRloglinear),
    MP_KERNEL(MP_calcPixelHDRquadriclinear),
    MP_KERNEL(MP_calcPixelHDRsatlig),
    MP_KERNEL(MP_calcPixelFastHDRabsdist),
    MP_KERNEL(MP_calcPixelHDRdetail),
    MP_KERNEL(MP_calcPixelHDRrgbdetail),
    MP_KERNEL(MP_calcPixelFastHDRrgbabsdist),
    MP_KERNEL(MP_calcPixelFastHDRmaxentropy),
    MP_KERNEL(MP_calcPixelHDRfocusstackpsflum),
    MP_KERNEL(MP_calcPixelHDRfocusstackpsfrgb),
    MP_KERNEL(MP_calcPixelHDRfocusstacklin),
    MP_KERNEL(MP_calcPixelHDRfocusstacklum),
    MP_KERNEL(MP_calcPixelHDRfocusstackrgb),
    MP_KERNEL(MP_calcPixelHDRfocusstackvar),
    MP_KERNEL(MP_calcPixelHDRfocusstackmse),
    MP_KERNEL(MP_calcPixelHDRfocusstackmce),
    MP_KERNEL(MP_calcPixelHDRfocusstackpyramidmse),
    MP_KERNEL(MP_calcPixelHDRfocusstackpyramidmce),
    MP_KERNEL(MP_calcPixelHDRfocusstackpyramidrgb),
    MP_KERNEL(MP_calcPixelHDRfocusstackpyramidvar),
    MP_KERNEL(MP_calcPixelHDRlinBlurHorVer),
};

// ---- Tone mapping (engine/ops/tonemap/) ----
// #include "engine/ops/tonemap/drivers.h"

const MP_KernelEntry kTonemapKernels[] = {
    MP_KERNEL_PENDING(MP_calcPixelTMmeandiff),
    MP_KERNEL_PENDING(MP_calcPixelTMmeanlog),
    MP_KERNEL_PENDING(MP_calcPixelTMmeanlin),
    MP_KERNEL_PENDING(MP_calcPixelTMmeanexp),
    MP_KERNEL_PENDING(MP_calcPixelTMfattal),
    MP_KERNEL_PENDING(MP_calcPixelTMgradlum),
    MP_KERNEL_PENDING(MP_calcPixelTMconstgradlum),
    MP_KERNEL_PENDING(MP_calcPixelTMsigmoid),
    MP_KERNEL_PENDING(MP_calcPixelTMlummeangrad),
    MP_KERNEL_PENDING(MP_calcPixelTMintense),
    MP_KERNEL_PENDING(MP_calcPixelTMitercontrast),
    MP_KERNEL_PENDING(MP_calcPixelTMiterbrillance),
    MP_KERNEL_PENDING(MP_calcPixelTMiterAI01),
    MP_KERNEL_PENDING(MP_calcPixelTMiterAI02),
    MP_KERNEL_PENDING(MP_calcPixelTMiterAI03),
    MP_KERNEL_PENDING(MP_calcPixelTMiterAI04),
    MP_KERNEL_PENDING(MP_calcPixelTMiterAIU01),
    MP_KERNEL_PENDING(MP_calcPixelTMiterAIU02),
    MP_KERNEL_PENDING(MP_calcPixelTMiterAIU03),
    MP_KERNEL_PENDING(MP_calcPixelTMiterAIU04),
    MP_KERNEL_PENDING(MP_calcPixelRetinex),
    MP_KERNEL_PENDING(MP_calcPixelLumRetinex),
};

// ---- Masks (engine/ops/masks/) ----
// #include "engine/ops/masks/drivers.h"

const MP_KernelEntry kMasksKernels[] = {
    MP_KERNEL_PENDING(MP_calcPixelMaskRemove),
    MP_KERNEL_PENDING(MP_calcPixelMaskDetail),
    MP_KERNEL_PENDING(MP_calcPixelMaskNonDetail),
    MP_KERNEL_PENDING(MP_calcPixelMaskLuminance),
    MP_KERNEL_PENDING(MP_calcPixelMaskSaturation),
    MP_KERNEL_PENDING(MP_calcPixelMaskColor),
    MP_KERNEL_PENDING(MP_calcPixelMaskHighlights),
    MP_KERNEL_PENDING(MP_calcPixelMaskMidtones),
    MP_KERNEL_PENDING(MP_calcPixelMaskShadows),
    MP_KERNEL_PENDING(MP_calcPixelMaskChannelR),
    MP_KERNEL_PENDING(MP_calcPixelMaskChannelG),
    MP_KERNEL_PENDING(MP_calcPixelMaskChannelB),
    MP_KERNEL_PENDING(MP_calcPixelMaskMinMax),
    MP_KERNEL_PENDING(MP_calcPixelMaskGradation),
    MP_KERNEL_PENDING(MP_calcPixelMaskGradient),
    MP_KERNEL_PENDING(MP_calcPixelMaskVignette),
    MP_KERNEL_PENDING(MP_calcPixelMaskExpVignette),
    MP_KERNEL_PENDING(MP_calcPixelMaskSkin),
    MP_KERNEL_PENDING(MP_calcPixelMaskProtectSkin),
    MP_KERNEL_PENDING(MP_calcPixelMaskSky),
    MP_KERNEL_PENDING(MP_calcPixelMaskGrass),
    MP_KERNEL_PENDING(MP_calcPixelMaskArtifacts),
    MP_KERNEL_PENDING(MP_calcPixelMaskAIDepthmap),
    MP_KERNEL_PENDING(MP_calcPixelMaskAISky),
};

// ---- Neural-network operators (engine/ops/ai/) ----
// #include "engine/ops/ai/drivers.h"

const MP_KernelEntry kAiKernels[] = {
    MP_KERNEL_PENDING(MP_calcPixelAIJpgArtifacts),
    MP_KERNEL_PENDING(MP_calcPixelAIDayToNight),
    MP_KERNEL_PENDING(MP_calcPixelAIOptimize),
    MP_KERNEL_PENDING(MP_calcPixelAISunlight),
    MP_KERNEL_PENDING(MP_calcPixelAICompress),
    MP_KERNEL_PENDING(MP_calcPixelAIMicrodetails),
    MP_KERNEL_PENDING(MP_calcPixelAISharpen),
    MP_KERNEL_PENDING(MP_calcPixelAIDenoise),
    MP_KERNEL_PENDING(MP_calcPixelAIGlamour),
    MP_KERNEL_PENDING(MP_calcPixelAIDetails),
    MP_KERNEL_PENDING(MP_calcPixelAIColorBalance),
    MP_KERNEL_PENDING(MP_calcPixelAIColorAge),
    MP_KERNEL_PENDING(MP_calcPixelAIBlueShadow),
    MP_KERNEL_PENDING(MP_calcPixelAIDeHaze),
    MP_KERNEL_PENDING(MP_calcPixelAIHDRContrast),
    MP_KERNEL_PENDING(MP_calcPixelAILandscapeAutumn),
    MP_KERNEL_PENDING(MP_calcPixelAILandscapeBW2Col),
    MP_KERNEL_PENDING(MP_calcPixelAILandscapeIRPurple),
    MP_KERNEL_PENDING(MP_calcPixelAILandscapeSunset),
    MP_KERNEL_PENDING(MP_calcPixelAILandscapeWinter),
    MP_KERNEL_PENDING(MP_calcPixelAIArtwork2),
    MP_KERNEL_PENDING(MP_calcPixelAIArtwork5),
    MP_KERNEL_PENDING(MP_calcPixelAIArtwork6),
    MP_KERNEL_PENDING(MP_calcPixelAIArtwork9),
    MP_KERNEL_PENDING(MP_calcPixelAIFairytale),
    MP_KERNEL_PENDING(MP_calcPixelAIMDSharpen),
    MP_KERNEL_PENDING(MP_calcPixelAIHDR01),
    MP_KERNEL_PENDING(MP_calcPixelAIHDR02),
};

// ---- HD denoise and sharpen (engine/ops/denoise_hd/) ----
// #include "engine/ops/denoise_hd/drivers.h"

const MP_KernelEntry kDenoiseHdKernels[] = {
    MP_KERNEL_PENDING(MP_calcPixelDeNoiseAIQ1),
    MP_KERNEL_PENDING(MP_calcPixelDeNoiseAIQ2),
    MP_KERNEL_PENDING(MP_calcPixelDeNoiseAIQ3),
    MP_KERNEL_PENDING(MP_calcPixelDeNoiseAIQ4),
    MP_KERNEL_PENDING(MP_calcPixelDeNoiseHD),
    MP_KERNEL_PENDING(MP_calcPixelDeNoiseUHD),
    MP_KERNEL_PENDING(MP_calcPixelDeNoiseU2HD),
    MP_KERNEL_PENDING(MP_calcPixelDeNoiseLumHD),
    MP_KERNEL_PENDING(MP_calcPixelMaskDeNoiseLumHD),
    MP_KERNEL_PENDING(MP_calcPixelMaskDeNoiseArtifactsLumHD),
    MP_KERNEL_PENDING(MP_calcPixelDeNoiseLumIterHD),
    MP_KERNEL_PENDING(MP_calcPixelDeNoiseLumUHD),
    MP_KERNEL_PENDING(MP_calcPixelDeNoiseLumU2HD),
    MP_KERNEL_PENDING(MP_calcPixelHDSharpen),
    MP_KERNEL_PENDING(MP_calcPixelHDLumSharpen),
    MP_KERNEL_PENDING(MP_calcPixelMaskHDLumSharpen),
    MP_KERNEL_PENDING(MP_calcPixelUHDLumSharpen),
    MP_KERNEL_PENDING(MP_calcPixelU2HDLumSharpen),
    MP_KERNEL_PENDING(MP_calcPixelGradientSharpen),
    MP_KERNEL_PENDING(MP_calcPixelKernelSharpen),
    MP_KERNEL_PENDING(MP_calcPixelKernelRGBSharpen),
    MP_KERNEL_PENDING(MP_calcPixelLocalKernelSharpen),
};

// ---- Denoise and repair (engine/ops/denoise/) ----
// #include "engine/ops/denoise/drivers.h"

const MP_KernelEntry kDenoiseKernels[] = {
    MP_KERNEL_PENDING(MP_calcPixelDeNoiseAverage),
    MP_KERNEL_PENDING(MP_calcPixelSubDeNoiseAverage),
    MP_KERNEL_PENDING(MP_calcPixelDeNoiseMedian),
    MP_KERNEL_PENDING(MP_calcPixelDeNoiseGapfill),
    MP_KERNEL_PENDING(MP_calcPixelDeNoiseVariance),
    MP_KERNEL_PENDING(MP_calcPixelDeNoiseMinMax),
    MP_KERNEL_PENDING(MP_calcPixelDeNoiseIterative),
    MP_KERNEL_PENDING(MP_calcPixelColorClouds),
    MP_KERNEL_PENDING(MP_calcPixelDeNoiseBanding),
    MP_KERNEL_PENDING(MP_calcPixelDeNoiseColor),
    MP_KERNEL_PENDING(MP_calcPixelDeNoiseFlatten),
    MP_KERNEL_PENDING(MP_calcPixelDeNoiseRecover),
    MP_KERNEL_PENDING(MP_calcPixelColorSmooth),
    MP_KERNEL_PENDING(MP_calcPixelSkySmooth),
    MP_KERNEL_PENDING(MP_calcPixelSharpen),
    MP_KERNEL_PENDING(MP_calcPixelSubSharpen),
    MP_KERNEL_PENDING(MP_calcPixelGradientHDSharpen),
    MP_KERNEL_PENDING(MP_calcPixelGradientSoften),
    MP_KERNEL_PENDING(MP_calcPixelRemoveArtifacts),
    MP_KERNEL_PENDING(MP_calcPixelDitherFS),
    MP_KERNEL_PENDING(MP_calcPixelErode),
    MP_KERNEL_PENDING(MP_calcPixelDilate),
    MP_KERNEL_PENDING(MP_calcPixelDoppler),
};

// ---- Smoothing, blur and glow (engine/ops/smooth/) ----
// #include "engine/ops/smooth/drivers.h"

const MP_KernelEntry kSmoothKernels[] = {
    MP_KERNEL_PENDING(MP_calcPixelChannelSmooth),
    MP_KERNEL_PENDING(MP_calcPixelImageSmooth),
    MP_KERNEL_PENDING(MP_calcPixelGaussSmooth),
    MP_KERNEL_PENDING(MP_calcPixelGaussSaturationSmooth),
    MP_KERNEL_PENDING(MP_calcPixelReduceVignette),
    MP_KERNEL_PENDING(MP_calcPixelGaussAura),  // the standard-argument form (variant 2) of the driver
    MP_KERNEL_PENDING(MP_calcPixelVeilingGlare),
    MP_KERNEL_PENDING(MP_calcPixelLocalContrast),
    MP_KERNEL_PENDING(MP_calcPixelMaskLocalContrast),
    MP_KERNEL_PENDING(MP_calcPixelLocalContour),
    MP_KERNEL_PENDING(MP_calcPixelColorContrast),
    MP_KERNEL_PENDING(MP_calcPixelBalanceChroma),
    MP_KERNEL_PENDING(MP_calcPixelImageBloom),
    MP_KERNEL_PENDING(MP_calcPixelNeonLight),
    MP_KERNEL_PENDING(MP_calcPixelFocus),
    MP_KERNEL_PENDING(MP_calcPixelBokehBlur),
    MP_KERNEL_PENDING(MP_calcPixelBokehLight),
    MP_KERNEL_PENDING(MP_calcPixelTiltShift),
    MP_KERNEL_PENDING(MP_calcPixelKirlian),
    MP_KERNEL_PENDING(MP_calcPixelFire),
    MP_KERNEL_PENDING(MP_calcPixelSmoke),
    MP_KERNEL_PENDING(MP_calcPixelSoftKirlian),
    MP_KERNEL_PENDING(MP_calcPixelFluidKirlian),
    MP_KERNEL_PENDING(MP_calcPixelSoftRelief),
    MP_KERNEL_PENDING(MP_calcPixelDirBlur),
    MP_KERNEL_PENDING(MP_calcPixelHorBlur),
    MP_KERNEL_PENDING(MP_calcPixelVerBlur),
    MP_KERNEL_PENDING(MP_calcPixelDirSharpen),
    MP_KERNEL_PENDING(MP_calcPixelRadialBlur),
};

// ---- Artwork and painting (engine/ops/artwork/) ----
#include "engine/ops/artwork/drivers.h"

const MP_KernelEntry kArtworkKernels[] = {
    MP_KERNEL_PENDING(MP_calcPixelOilpaint),
    MP_KERNEL_PENDING(MP_calcPixelLightPaint),
    MP_KERNEL_PENDING(MP_calcPixelComicPaint),
    MP_KERNEL_PENDING(MP_calcPixelPencilPaint),
    MP_KERNEL_PENDING(MP_calcPixelColorPencilPaint),
    MP_KERNEL_PENDING(MP_calcPixelPosterize),
    MP_KERNEL_PENDING(MP_calcPixelWaxPaint),
    MP_KERNEL_PENDING(MP_calcPixelOelbild),
    MP_KERNEL_PENDING(MP_calcPixelPaintbrush),
    MP_KERNEL_PENDING(MP_calcPixelAquaPaintbrush),
    MP_KERNEL_PENDING(MP_calcPixelChalkPaint),
    MP_KERNEL_PENDING(MP_calcPixelPlastics),
    MP_KERNEL_PENDING(MP_calcPixelUnderWater),
    MP_KERNEL_PENDING(MP_calcPixelSinePlasma),
    MP_KERNEL_PENDING(MP_calcPixelColorSolarize),
    MP_KERNEL(MP_calcPixelMandelbrot),
    MP_KERNEL_PENDING(MP_calcPixelC64),
    MP_KERNEL_PENDING(MP_calcPixelHalftone),
    MP_KERNEL_PENDING(MP_calcPixelPainting),
    MP_KERNEL_PENDING(MP_calcPixelBubble),
    MP_KERNEL_PENDING(MP_calcPixelKaleidoskop),
    MP_KERNEL_PENDING(MP_calcPixelPointilize),
    MP_KERNEL_PENDING(MP_calcPixelWarp),
    MP_KERNEL_PENDING(MP_calcPixelBorder),
    MP_KERNEL_PENDING(MP_calcPixelOrnament),
    MP_KERNEL_PENDING(MP_calcPixelCubify),
    MP_KERNEL_PENDING(MP_calcPixelAging),
    MP_KERNEL_PENDING(MP_calcPixelFlags),
    MP_KERNEL_PENDING(MP_calcPixelMotiv),
    MP_KERNEL_PENDING(MP_calcPixelHWMotiv),
    MP_KERNEL_PENDING(MP_calcPixelBlackWhite),
    MP_KERNEL_PENDING(MP_calcPixelHatching),
    MP_KERNEL_PENDING(MP_calcPixelAirBubbles),
    MP_KERNEL_PENDING(MP_calcPixelSoapBubbles),
    MP_KERNEL_PENDING(MP_calcPixelPopart),
    MP_KERNEL_PENDING(MP_calcPixelRybPopart),
    MP_KERNEL_PENDING(MP_calcPixelPsycho),
    MP_KERNEL_PENDING(MP_calcPixelRybPsycho),
    MP_KERNEL_PENDING(MP_calcPixelPolygonize),
    MP_KERNEL_PENDING(MP_calcPixelStyleIndianSummer),
    MP_KERNEL_PENDING(MP_calcPixelStyleButtercream),
    MP_KERNEL_PENDING(MP_calcPixelStyleHolga),
    MP_KERNEL_PENDING(MP_calcPixelStyleOrton),
    MP_KERNEL_PENDING(MP_calcPixelStyleLomo),
    MP_KERNEL_PENDING(MP_calcPixelStyleDragan),
    MP_KERNEL_PENDING(MP_calcPixelStyleLithPrint),
    MP_KERNEL_PENDING(MP_calcPixelStyleInfrared),
    MP_KERNEL_PENDING(MP_calcPixelStyleHighKey),
    MP_KERNEL_PENDING(MP_calcPixelStyleLowKey),
    MP_KERNEL_PENDING(MP_calcPixelFotoMosaik),
    MP_KERNEL_PENDING(MP_calcPixelThemeMosaik),
    MP_KERNEL_PENDING(MP_calcPixelStyleCross),
};

// ---- Structure and scene (engine/ops/structure/) ----
// #include "engine/ops/structure/drivers.h"

const MP_KernelEntry kStructureKernels[] = {
    MP_KERNEL_PENDING(MP_calcPixelDaytime),
    MP_KERNEL_PENDING(MP_calcPixelYeartime),
    MP_KERNEL_PENDING(MP_calcPixelTiltFog),
    MP_KERNEL_PENDING(MP_calcPixelFlash),
    MP_KERNEL_PENDING(MP_calcPixelStars),
    MP_KERNEL_PENDING(MP_calcPixelReflection),
    MP_KERNEL_PENDING(MP_calcPixelMoon),
    MP_KERNEL_PENDING(MP_calcPixelLightBorder),
    MP_KERNEL_PENDING(MP_calcPixelBokehGlow),
    MP_KERNEL_PENDING(MP_calcPixelBokehHeartGlow),
    MP_KERNEL_PENDING(MP_calcPixelBokehStarGlow),
    MP_KERNEL_PENDING(MP_calcPixelStructureNeonLights),
    MP_KERNEL_PENDING(MP_calcPixelLightWindow),
    MP_KERNEL_PENDING(MP_calcPixelFaultExposure),
    MP_KERNEL_PENDING(MP_calcPixelStructureTone),
    MP_KERNEL_PENDING(MP_calcPixelStructureGradientTone),
    MP_KERNEL_PENDING(MP_calcPixelStructureDust),
    MP_KERNEL_PENDING(MP_calcPixelStructureLight),
    MP_KERNEL_PENDING(MP_calcPixelStructureGlow),
    MP_KERNEL_PENDING(MP_calcPixelStructureLaser),
    MP_KERNEL_PENDING(MP_calcPixelStructureSpot),
    MP_KERNEL_PENDING(MP_calcPixelStructureFirework),
    MP_KERNEL_PENDING(MP_calcPixelStructureCoffee),
    MP_KERNEL_PENDING(MP_calcPixelStructureSparkler),
    MP_KERNEL_PENDING(MP_calcPixelStructureDouble),
    MP_KERNEL_PENDING(MP_calcPixelStructureFilmframe),
    MP_KERNEL_PENDING(MP_calcPixelStructureProjection),
    MP_KERNEL_PENDING(MP_calcPixelStructureVignette),
    MP_KERNEL_PENDING(MP_calcPixelStructureCloth),
    MP_KERNEL_PENDING(MP_calcPixelStructureLinen),
    MP_KERNEL_PENDING(MP_calcPixelStructureCrack),
    MP_KERNEL_PENDING(MP_calcPixelStructureStone),
    MP_KERNEL_PENDING(MP_calcPixelStructurePaper),
    MP_KERNEL_PENDING(MP_calcPixelStructureMetal),
    MP_KERNEL_PENDING(MP_calcPixelStructureWave),
    MP_KERNEL_PENDING(MP_calcPixelStructurePuzzle),
    MP_KERNEL_PENDING(MP_calcPixelAddMicroStructure),
    MP_KERNEL_PENDING(MP_calcPixelLensFlare),
    MP_KERNEL_PENDING(MP_calcPixelLensGlow),
    MP_KERNEL_PENDING(MP_calcPixelRain),
    MP_KERNEL_PENDING(MP_calcPixelSnow),
    MP_KERNEL_PENDING(MP_calcPixelRegenbogen),
    MP_KERNEL_PENDING(MP_calcPixelPolarLight),
};

// ---- Geometry, enhance and composite (engine/ops/geometry/) ----
// #include "engine/ops/geometry/drivers.h"

const MP_KernelEntry kGeometryKernels[] = {
    MP_KERNEL_PENDING(MP_calcPixelCombinedPrePass),
    MP_KERNEL_PENDING(MP_calcPixelRAWGeometry),
    MP_KERNEL_PENDING(MP_calcPixelEnhance),
    MP_KERNEL_PENDING(MP_calcPixelColorEnhance),
    MP_KERNEL_PENDING(MP_calcPixelArtworkEnhance),
    MP_KERNEL_PENDING(MP_calcPixelPolfilter),
    MP_KERNEL_PENDING(MP_calcPixelPastell),
    MP_KERNEL_PENDING(MP_calcPixelWeighedBW),
    MP_KERNEL_PENDING(MP_calcPixelHalfWeighedBW),
    MP_KERNEL_PENDING(MP_calcPixelReduceFog),
    MP_KERNEL_PENDING(MP_calcPixelFlattenLuminance),
    MP_KERNEL_PENDING(MP_calcPixelVelvetGaussSmooth),
    MP_KERNEL_PENDING(MP_calcPixelLensCorrection),
    MP_KERNEL_PENDING(MP_calcPixelChromaticMove),
    MP_KERNEL_PENDING(MP_calcPixelBWcorrection),
    MP_KERNEL_PENDING(MP_calcPixelToneCalibrate),
    MP_KERNEL_PENDING(MP_calcPixelAutoRGBTransform),
    MP_KERNEL_PENDING(MP_calcPixelHistogramEqualize),
    MP_KERNEL_PENDING(MP_calcPixelDoubleDynamicLuminance),
    MP_KERNEL_PENDING(MP_calcPixelAirbag),
    MP_KERNEL_PENDING(MP_calcPixelRotate),
    MP_KERNEL_PENDING(MP_calcPixelAddFrame),
    MP_KERNEL_PENDING(MP_calcPixelMotivFrame),
    MP_KERNEL_PENDING(MP_calcPixelTrapez),
    MP_KERNEL_PENDING(MP_calcPixelOffset),
    MP_KERNEL_PENDING(MP_calcPixelPerspective),
    MP_KERNEL_PENDING(MP_calcPixelScissor),
    MP_KERNEL_PENDING(MP_calcPixelStretch),
    MP_KERNEL_PENDING(MP_calcPixelHorizon),
    MP_KERNEL_PENDING(MP_calcPixelDissolve),
    MP_KERNEL_PENDING(MP_calcPixelHorMirror),
    MP_KERNEL_PENDING(MP_calcPixelVerMirror),
    MP_KERNEL_PENDING(MP_calcPixelTwirl),
    MP_KERNEL_PENDING(MP_calcPixelMagnet),
    MP_KERNEL_PENDING(MP_calcPixelWaveDistort),
    MP_KERNEL_PENDING(MP_calcPixelGlasStruct),
};

const MP_KernelSection MP_kernelSections[] = {
    {kToneKernels, static_cast<int>(std::size(kToneKernels))},
    {kColourKernels, static_cast<int>(std::size(kColourKernels))},
    {kMergeKernels, static_cast<int>(std::size(kMergeKernels))},
    {kTonemapKernels, static_cast<int>(std::size(kTonemapKernels))},
    {kMasksKernels, static_cast<int>(std::size(kMasksKernels))},
    {kAiKernels, static_cast<int>(std::size(kAiKernels))},
    {kDenoiseHdKernels, static_cast<int>(std::size(kDenoiseHdKernels))},
    {kDenoiseKernels, static_cast<int>(std::size(kDenoiseKernels))},
    {kSmoothKernels, static_cast<int>(std::size(kSmoothKernels))},
    {kArtworkKernels, static_cast<int>(std::size(kArtworkKernels))},
    {kStructureKernels, static_cast<int>(std::size(kStructureKernels))},
    {kGeometryKernels, static_cast<int>(std::size(kGeometryKernels))},
};

const int MP_kernelSectionCount = static_cast<int>(std::size(MP_kernelSections));
