/*
 * Turns hand-kept lists of kernel names into one sorted, constant table of KernelTraits records
 * and looks kernels up in it. The dispatcher lists supply the names and the size of the table;
 * each further list then sets one member in the records it names, and a kernel it leaves out keeps
 * the member's starting value. All of this happens during compilation in buildTable, which sorts
 * before it assigns because assignment finds records by binary search. At run time only find is
 * left, which strips the common prefix and searches the finished table.
 */
#include "engine/exec/traits_table.h"

#include <algorithm>
#include <array>
#include <cstddef>

// Every list below names kernels by the part after "MP_calcPixel", separated by ", ". The lists are
// checked while the table is built at compile time: every name must be a kernel of the dispatcher, no name
// may occur twice in one table, and each table has its known number of entries, so a slip in these long
// lists stops the build instead of giving a wrong picture.

namespace kernel_traits {
namespace {

// One trait value together with the kernels that get it, so a value shared by forty kernels is
// written once. It stays a plain aggregate so that the tables can be filled with nested braces at
// compile time.
template <class V>
struct Row {
    // Each table picks its own type here: an enumerator, a Border or a control block number. That
    // is why the code walking the rows is generic.
    V value;
    // A view of a string literal, which lives as long as the program; nothing is copied or owned.
    std::string_view names;
};

// The kernels of the processor dispatcher, by operator family.
constexpr std::string_view kDispatched[] = {
    // Tone, light and grain operators
    "SyntheticExposePicture, ReExposePicture, bwpoint, manualbwpoint, automaticbwpoint, ManualRGBpoint, "
    "LightShadow, ColorLightShadow, ExposureValue, BalanceShadowLight, BalanceRGBShadowLight, BasicTools, "
    "HighlightProtect, HighlightRecover, AddGrain, FractalGrain, FractalHSVGrain, FractalHSLGrain, "
    "AnalogGrain, AnalogHSVGrain, AnalogHSLGrain, Vignette, CenterLight, TiltColor, TiltGamma, Whitebalance, "
    "GradationLagrange, LogGradationLagrange, GradationHSLLagrange, GradationHSVLagrange, AdjustLuminance, "
    "ColorGradation, LogColorGradation, DynamicLuminance, BleachBypass, LightTuner, SinCity, InvSinCity, "
    "SoftAstroDetail, SoftContrast, LuminanceContrast, SoftDetail, SoftContour, SoftRGBContrast, "
    "SoftBorderlight, percentbwpoint",
    // Colour operators
    "OriginalBlend, LocalWhitebalance, ColorIntensity, ColorVibrance, SmartColorVibrance, ColorMix, "
    "ColorTemperature, WeighedRGB, ColorTint, ColorHarmonic, ColorAHarmonic, ColorBHarmonic, ColorCHarmonic, "
    "ColorDHarmonic, ChromaticAberration, HSL, RYBHSL, AdjustHSL, HueShift, HueExpose, RGBTransform, "
    "AddReflector, Greyscale, ColorFilter, Negative, GammaColor, SigmoidColor, Sepia, ColorBalance, "
    "ColorExchange, ColorPalette, ColorSpectrum, ExtendedColorSpectrum, ChromaticZoom, ColorSpaceConversion, "
    "RedEyes",
    // Alignment and HDR merge engine
    "HDRaverage, FastHDRentropy, FastHDRdistance, FastHDRrgrbgb, HDRlumentropy, HDRlumrgb, HDRlinear, "
    "HDRloglinear, HDRquadriclinear, HDRsatlig, FastHDRabsdist, HDRdetail, HDRrgbdetail, FastHDRrgbabsdist, "
    "FastHDRmaxentropy, HDRfocusstackpsflum, HDRfocusstackpsfrgb, HDRfocusstacklin, HDRfocusstacklum, "
    "HDRfocusstackrgb, HDRfocusstackvar, HDRfocusstackmse, HDRfocusstackmce, HDRfocusstackpyramidmse, "
    "HDRfocusstackpyramidmce, HDRfocusstackpyramidrgb, HDRfocusstackpyramidvar, HDRlinBlurHorVer",
    // Tone-mapping operators
    "TMmeandiff, TMmeanlog, TMmeanlin, TMmeanexp, TMfattal, TMgradlum, TMconstgradlum, TMsigmoid, "
    "TMlummeangrad, TMintense, TMitercontrast, TMiterbrillance, TMiterAI01, TMiterAI02, TMiterAI03, "
    "TMiterAI04, TMiterAIU01, TMiterAIU02, TMiterAIU03, TMiterAIU04, Retinex, LumRetinex",
    // Engine masks and mask operators
    "MaskRemove, MaskDetail, MaskNonDetail, MaskLuminance, MaskSaturation, MaskColor, MaskHighlights, "
    "MaskMidtones, MaskShadows, MaskChannelR, MaskChannelG, MaskChannelB, MaskMinMax, MaskGradation, "
    "MaskGradient, MaskVignette, MaskExpVignette, MaskSkin, MaskProtectSkin, MaskSky, MaskGrass, "
    "MaskArtifacts, MaskAIDepthmap, MaskAISky",
    // Neural networks and AI operators
    "AIJpgArtifacts, AIDayToNight, AIOptimize, AISunlight, AICompress, AIMicrodetails, AISharpen, AIDenoise, "
    "AIGlamour, AIDetails, AIColorBalance, AIColorAge, AIBlueShadow, AIDeHaze, AIHDRContrast, "
    "AILandscapeAutumn, AILandscapeBW2Col, AILandscapeIRPurple, AILandscapeSunset, AILandscapeWinter, "
    "AIArtwork2, AIArtwork5, AIArtwork6, AIArtwork9, AIFairytale, AIMDSharpen, AIHDR01, AIHDR02",
    // HD denoise and sharpen operators
    "DeNoiseAIQ1, DeNoiseAIQ2, DeNoiseAIQ3, DeNoiseAIQ4, DeNoiseHD, DeNoiseUHD, DeNoiseU2HD, DeNoiseLumHD, "
    "MaskDeNoiseLumHD, MaskDeNoiseArtifactsLumHD, DeNoiseLumIterHD, DeNoiseLumUHD, DeNoiseLumU2HD, "
    "HDSharpen, HDLumSharpen, MaskHDLumSharpen, UHDLumSharpen, U2HDLumSharpen, GradientSharpen, "
    "KernelSharpen, KernelRGBSharpen, LocalKernelSharpen",
    // Denoise and repair operators
    "DeNoiseAverage, SubDeNoiseAverage, DeNoiseMedian, DeNoiseGapfill, DeNoiseVariance, DeNoiseMinMax, "
    "DeNoiseIterative, ColorClouds, DeNoiseBanding, DeNoiseColor, DeNoiseFlatten, DeNoiseRecover, "
    "ColorSmooth, SkySmooth, Sharpen, SubSharpen, GradientHDSharpen, GradientSoften, RemoveArtifacts, "
    "DitherFS, Erode, Dilate, Doppler",
    // Smoothing, blur and glow operators
    "ChannelSmooth, ImageSmooth, GaussSmooth, GaussSaturationSmooth, ReduceVignette, GaussAura, "
    "VeilingGlare, LocalContrast, MaskLocalContrast, LocalContour, ColorContrast, BalanceChroma, ImageBloom, "
    "NeonLight, Focus, BokehBlur, BokehLight, TiltShift, Kirlian, Fire, Smoke, SoftKirlian, FluidKirlian, "
    "SoftRelief, DirBlur, HorBlur, VerBlur, DirSharpen, RadialBlur",
    // Artwork and painting operators
    "Oilpaint, LightPaint, ComicPaint, PencilPaint, ColorPencilPaint, Posterize, WaxPaint, Oelbild, "
    "Paintbrush, AquaPaintbrush, ChalkPaint, Plastics, UnderWater, SinePlasma, ColorSolarize, Mandelbrot, "
    "C64, Halftone, Painting, Bubble, Kaleidoskop, Pointilize, Warp, Border, Ornament, Cubify, Aging, Flags, "
    "Motiv, HWMotiv, BlackWhite, Hatching, AirBubbles, SoapBubbles, Popart, RybPopart, Psycho, RybPsycho, "
    "Polygonize, StyleIndianSummer, StyleButtercream, StyleHolga, StyleOrton, StyleLomo, StyleDragan, "
    "StyleLithPrint, StyleInfrared, StyleHighKey, StyleLowKey, FotoMosaik, ThemeMosaik, StyleCross",
    // Structure and scene operators
    "Daytime, Yeartime, TiltFog, Flash, Stars, Reflection, Moon, LightBorder, BokehGlow, BokehHeartGlow, "
    "BokehStarGlow, StructureNeonLights, LightWindow, FaultExposure, StructureTone, StructureGradientTone, "
    "StructureDust, StructureLight, StructureGlow, StructureLaser, StructureSpot, StructureFirework, "
    "StructureCoffee, StructureSparkler, StructureDouble, StructureFilmframe, StructureProjection, "
    "StructureVignette, StructureCloth, StructureLinen, StructureCrack, StructureStone, StructurePaper, "
    "StructureMetal, StructureWave, StructurePuzzle, AddMicroStructure, LensFlare, LensGlow, Rain, Snow, "
    "Regenbogen, PolarLight",
    // Geometry, enhance and composite operators
    "CombinedPrePass, RAWGeometry, Enhance, ColorEnhance, ArtworkEnhance, Polfilter, Pastell, WeighedBW, "
    "HalfWeighedBW, ReduceFog, FlattenLuminance, VelvetGaussSmooth, LensCorrection, ChromaticMove, "
    "BWcorrection, ToneCalibrate, AutoRGBTransform, HistogramEqualize, DoubleDynamicLuminance, Airbag, "
    "Rotate, AddFrame, MotivFrame, Trapez, Offset, Perspective, Scissor, Stretch, Horizon, Dissolve, "
    "HorMirror, VerMirror, Twirl, Magnet, WaveDistort, GlasStruct",
};

// Operators whose controls can be neutral. The thresholds live with the rules (traits.cpp).
constexpr Row<Neutral> kNeutral[] = {
    {Neutral::Off0And2,
     "Sharpen, DeNoiseAverage, DeNoiseMedian, DeNoiseMinMax, ColorTint, AIJpgArtifacts, AIDayToNight, "
     "AIOptimize, AISunlight, AICompress, AIMicrodetails, AISharpen, AIDenoise, AIGlamour, AIDetails, "
     "AIColorBalance, AIColorAge, AIBlueShadow, AIDeHaze, AIHDRContrast"},
    {Neutral::Off0And5, "AIArtwork2, AIArtwork5, AIArtwork6, AIArtwork9"},
    {Neutral::Off0And4, "AIFairytale"},
    {Neutral::Off0And3, "AddGrain"},
    {Neutral::Off0And1, "RedEyes"},
    {Neutral::Off1And2, "LocalWhitebalance"},
    {Neutral::Off1And3, "ImageSmooth"},
    {Neutral::Off1And4, "ImageBloom"},
    {Neutral::ColorMix, "ColorMix"},
    {Neutral::LightShadow, "LightShadow"},
    {Neutral::ManualBwpoint, "manualbwpoint"},
    {Neutral::RadialBlur, "RadialBlur"},
    {Neutral::ColorLightShadow, "ColorLightShadow"},
    {Neutral::ColorBalance, "ColorBalance"},
    {Neutral::Hsl, "HSL, RYBHSL, BasicTools"},
    {Neutral::HueShift, "HueShift, HueExpose"},
    {Neutral::ColorPalette, "ColorPalette, ColorSpectrum, ExtendedColorSpectrum"},
    {Neutral::BwCorrection, "BWcorrection"},
    {Neutral::Whitebalance, "Whitebalance"},
    {Neutral::ColorTemperature, "ColorTemperature"},
    {Neutral::Gradation,
     "GradationLagrange, LogGradationLagrange, GradationHSLLagrange, GradationHSVLagrange"},
    {Neutral::SoftContrast, "SoftContrast, SoftDetail, LocalContour"},
    {Neutral::LocalContrast, "LocalContrast, ColorContrast"},
    {Neutral::SoftRgbContrast, "SoftRGBContrast"},
};

// Kernels that read across the whole image (geometry, long blurs, global patterns) and are never cut
// into stripes.
constexpr std::string_view kWholeImage =
    "RAWGeometry, Rotate, ChromaticZoom, Kaleidoskop, AddFrame, MotivFrame, Trapez, Offset, Perspective, "
    "Scissor, Stretch, Horizon, Pointilize, Dissolve, HorMirror, VerMirror, Twirl, Vignette, Magnet, Warp, "
    "DirBlur, HorBlur, VerBlur, DirSharpen, GradientSharpen, KernelSharpen, KernelRGBSharpen, "
    "LocalKernelSharpen, AIMDSharpen, Airbag, Focus, Border, RadialBlur, LensCorrection, ChromaticMove, "
    "UnderWater, SinePlasma, WaveDistort, CenterLight, TiltFog, Flash, TiltColor, TiltGamma, TiltShift, "
    "Mandelbrot, Popart, RybPopart, Oelbild, Paintbrush, AquaPaintbrush, ChalkPaint, Kirlian, Fire, Smoke, "
    "SoftKirlian, FluidKirlian, GaussSmooth, GaussSaturationSmooth, ReduceVignette, GaussAura, "
    "VelvetGaussSmooth, FotoMosaik, ThemeMosaik, LightPaint";

constexpr Row<ForceCpu> kForceCpu[] = {
    {ForceCpu::SyntheticExposePicture, "SyntheticExposePicture"},
    {ForceCpu::ColorSpaceConversion, "ColorSpaceConversion"},
    {ForceCpu::DeNoiseLumHD, "DeNoiseLumHD"},
    {ForceCpu::HDLumSharpen, "HDLumSharpen"},
    // Kernels whose OpenCL form may run; every other dispatcher kernel is processor-only.
    {ForceCpu::Never,
     "ChromaticAberration, ColorClouds, DeNoiseBanding, PencilPaint, RadialBlur, Warp, HDRfocusstacklin, "
     "HDRfocusstacklum, HDRfocusstackmce, HDRfocusstackmse, HDRfocusstackrgb, HDRfocusstackvar, "
     "HDRlumentropy, HDRlumrgb, HDRlinear, HDRloglinear, HDRquadriclinear, HDRsatlig"},
};

// The count is kept as a float because Border has one factor for all kinds; traits::border casts
// it back. Whole numbers of this size survive the round trip exactly, so 256 comes back as 256.
constexpr Border rows(int n) { return {BorderKind::Rows, float(n)}; }
// The border grows with the kernel's first control and the preview scale: k = 200 with control
// 0.25 and scale 1 gives 50 rows.
constexpr Border radiusScaled(float k) { return {BorderKind::RadiusScaled, k}; }
constexpr Border scaled(float k) { return {BorderKind::Scaled, k}; }

// Border rows; every other dispatcher kernel reads only its own row (0).
constexpr Row<Border> kBorder[] = {
    {radiusScaled(500),
     "Enhance, ColorEnhance, ArtworkEnhance, Oilpaint, TMmeandiff, TMmeanlog, TMmeanlin, TMmeanexp, "
     "TMfattal, TMgradlum, TMconstgradlum, TMsigmoid, TMlummeangrad, TMintense, TMitercontrast, "
     "TMiterbrillance, TMiterAI01, TMiterAI02, TMiterAI03, TMiterAI04, TMiterAIU01, TMiterAIU02, "
     "TMiterAIU03, TMiterAIU04, LocalWhitebalance, Polfilter, ReduceFog, ChannelSmooth, ImageSmooth, "
     "VeilingGlare, LocalContrast, MaskLocalContrast, LocalContour, ColorContrast, ColorClouds, "
     "DeNoiseBanding, ColorSmooth, SkySmooth, ImageBloom, Focus, TiltShift, Warp, BlackWhite"},
    {radiusScaled(200), "RadialBlur"},
    {radiusScaled(50),
     "DeNoiseVariance, DeNoiseIterative, ComicPaint, DeNoiseFlatten, DeNoiseRecover, LightTuner, WaxPaint, "
     "GradientHDSharpen, GradientSoften, SoftRelief, Oelbild, Plastics, Polygonize, HDRlinear, HDRlumrgb, "
     "HDRloglinear, HDRquadriclinear, HDRsatlig, HDRlumentropy, HDRdetail, HDRrgbdetail, "
     "HDRfocusstackpsflum, HDRfocusstackpsfrgb, HDRfocusstacklin, HDRfocusstacklum, HDRfocusstackrgb, "
     "HDRfocusstackvar, HDRfocusstackmse, HDRfocusstackmce, HDRfocusstackpyramidmse, "
     "HDRfocusstackpyramidmce, HDRfocusstackpyramidrgb, HDRfocusstackpyramidvar"},
    {{BorderKind::RadiusThirdScaled, 50}, "DeNoiseColor"},
    {radiusScaled(30), "ChromaticAberration"},
    {{BorderKind::Radius, 1}, "HDRlinBlurHorVer"},
    {scaled(500),
     "DirBlur, HorBlur, VerBlur, DirSharpen, StyleIndianSummer, StyleDragan, StyleLithPrint, StyleInfrared, "
     "StyleHighKey, StyleLowKey, StyleCross"},
    {scaled(100), "StyleOrton, StyleLomo"},
    {scaled(80), "StyleHolga"},
    {scaled(50), "StyleButtercream"},
    {scaled(25),
     "PencilPaint, ColorPencilPaint, Kirlian, Fire, Smoke, SoftKirlian, FluidKirlian, AddReflector"},
    {scaled(5), "Paintbrush, AquaPaintbrush"},
    {rows(256), "BokehBlur, BokehLight"},
    {rows(100), "DeNoiseU2HD, DeNoiseLumU2HD, U2HDLumSharpen"},
    {rows(80),
     "DeNoiseHD, DeNoiseUHD, DeNoiseLumHD, MaskDeNoiseLumHD, MaskDeNoiseArtifactsLumHD, DeNoiseLumIterHD, "
     "DeNoiseLumUHD, HDSharpen, HDLumSharpen, MaskHDLumSharpen, UHDLumSharpen"},
    {rows(25), "GradientSharpen, KernelSharpen, KernelRGBSharpen"},
    {rows(16), "LocalKernelSharpen, AIMDSharpen"},
    {rows(10), "Erode, Dilate, Doppler"},
    {rows(2), "CombinedPrePass, DeNoiseAverage, SubDeNoiseAverage"},
    {rows(1),
     "MaskRemove, MaskDetail, MaskNonDetail, MaskLuminance, MaskSaturation, MaskColor, MaskHighlights, "
     "MaskMidtones, MaskShadows, MaskChannelR, MaskChannelG, MaskChannelB, MaskMinMax, MaskGradation, "
     "MaskGradient, MaskVignette, MaskExpVignette, MaskSkin, MaskProtectSkin, MaskSky, MaskGrass, "
     "MaskArtifacts, MaskAIDepthmap, MaskAISky, AIJpgArtifacts, AIDayToNight, AIOptimize, AISunlight, "
     "AICompress, AIMicrodetails, AISharpen, AIDenoise, AIGlamour, AIDetails, AIColorBalance, AIColorAge, "
     "AIBlueShadow, AIDeHaze, AIHDRContrast, AILandscapeAutumn, AILandscapeBW2Col, AILandscapeIRPurple, "
     "AILandscapeSunset, AILandscapeWinter, AIArtwork2, AIArtwork5, AIArtwork6, AIArtwork9, AIFairytale, "
     "DeNoiseAIQ1, DeNoiseAIQ2, DeNoiseAIQ3, DeNoiseAIQ4, DeNoiseMedian, DeNoiseGapfill, DeNoiseMinMax, "
     "Sharpen, SubSharpen, Mandelbrot"},
    // The widest reach, as for names outside the table.
    {rows(500), "GradationLagrange, GradationHSLLagrange, GradationHSVLagrange"},
};

// The wide tone-mapping kernels sample their neighbourhoods more coarsely (loop-step factor 0.9).
constexpr std::string_view kCoarseLoopstep =
    "TMfattal, TMgradlum, TMconstgradlum, TMmeanlog, TMmeanexp, TMlummeangrad, TMmeanlin, TMmeandiff, "
    "TMitercontrast, TMiterbrillance, TMiterAI01, TMiterAI02, TMiterAI03, TMiterAI04, TMiterAIU01, "
    "TMiterAIU02, TMiterAIU03, TMiterAIU04";

// The enumerator is handed to MP_hdPackRows as an int, so renumbering HdPack changes what that
// function receives. The mask variants, such as MaskDeNoiseLumHD, are not listed and are sized by
// their border instead: 80 rows fall in the step up to 110 and give packs of 64 rows at multiplier
// 1 and exponent 1.
constexpr Row<HdPack> kHdPack[] = {
    {HdPack::Hd, "DeNoiseHD, DeNoiseLumHD, DeNoiseLumIterHD, HDSharpen, HDLumSharpen"},
    {HdPack::Uhd, "DeNoiseLumUHD, DeNoiseUHD, UHDLumSharpen"},
    {HdPack::U2hd, "DeNoiseLumU2HD, DeNoiseU2HD, U2HDLumSharpen"},
};

// Control block of the masking curve (for the gradation kernels their gradation curve, for WaveDistort
// its wave-reflection curve).
constexpr Row<int> kMaskingCurve[] = {
    {0,
     "AIArtwork2, AIArtwork5, AIArtwork6, AIArtwork9, AIFairytale, GradationLagrange, LogGradationLagrange, "
     "GradationHSLLagrange, GradationHSVLagrange, ColorGradation, LogColorGradation, Sepia"},
    {1,
     "AIJpgArtifacts, AIDayToNight, AIOptimize, AISunlight, AICompress, AIMicrodetails, AISharpen, "
     "AIDenoise, AIGlamour, AIDetails, AIColorBalance, AIColorAge, AIBlueShadow, AIDeHaze, AIHDRContrast, "
     "AILandscapeAutumn, AILandscapeBW2Col, AILandscapeIRPurple, AILandscapeSunset, AILandscapeWinter, "
     "DeNoiseAIQ1, DeNoiseAIQ2, DeNoiseAIQ3, DeNoiseAIQ4, DeNoiseAverage, DeNoiseMedian, DeNoiseMinMax, "
     "Sharpen, OriginalBlend, ColorTint, ColorIntensity, ColorVibrance, SmartColorVibrance, "
     "ColorTemperature, Daytime"},
    {2,
     "DeNoiseVariance, DeNoiseHD, DeNoiseUHD, DeNoiseU2HD, DeNoiseLumHD, DeNoiseLumUHD, DeNoiseLumU2HD, "
     "DirSharpen, HDSharpen, HDLumSharpen, UHDLumSharpen, U2HDLumSharpen, BleachBypass, LocalContrast, "
     "MaskLocalContrast, LocalContour, ColorContrast, ColorClouds, BalanceChroma, DeNoiseBanding, "
     "DeNoiseColor, DeNoiseFlatten, DeNoiseRecover, VeilingGlare, SoftContrast, SoftDetail, SoftContour, "
     "SoftRGBContrast, Erode, Dilate, Doppler, ImageSmooth, DirBlur, HorBlur, VerBlur, PencilPaint, "
     "ColorPencilPaint"},
    {3,
     "Enhance, DeNoiseGapfill, DeNoiseIterative, DeNoiseLumIterHD, BasicTools, LuminanceContrast, HSL, "
     "RYBHSL, ImageBloom, Warp, Psycho"},
    {4, "GradientHDSharpen, GradientSoften"},
    {5,
     "TMfattal, TMgradlum, TMconstgradlum, TMmeanlog, TMmeanexp, TMlummeangrad, TMmeanlin, TMsigmoid, "
     "TMmeandiff, TMintense, TMitercontrast, TMiterbrillance, Retinex, LumRetinex, TMiterAI01, TMiterAI02, "
     "TMiterAI03, TMiterAI04, TMiterAIU01, TMiterAIU02, TMiterAIU03, TMiterAIU04, LightWindow, "
     "StructureLight, StructureDouble, WaveDistort, RybPsycho"},
    {6, "SoftBorderlight"},
    {7,
     "MaskDeNoiseLumHD, MaskDeNoiseArtifactsLumHD, MaskHDLumSharpen, LightBorder, FaultExposure, "
     "StructureGlow, StructureLaser, StructureTone, StructureGradientTone"},
    {8, "BokehGlow, BokehHeartGlow, BokehStarGlow, StructureNeonLights"},
};

// Control block of the geometry control: its position among sliders, positions, lines, colours, curves,
// layer controls and geometry controls.
constexpr Row<int> kGeometry[] = {
    {1, "MaskRemove, automaticbwpoint, Negative"},
    {2,
     "DitherFS, HistogramEqualize, GradationLagrange, LogGradationLagrange, GradationHSLLagrange, "
     "GradationHSVLagrange, WeighedBW, HalfWeighedBW, ReduceFog, Whitebalance, C64, Yeartime, RedEyes, "
     "GaussSmooth, GaussSaturationSmooth, Oilpaint, ColorSolarize, Posterize, UnderWater"},
    {3,
     "AIJpgArtifacts, AIDayToNight, AIOptimize, AISunlight, AICompress, AIMicrodetails, AISharpen, "
     "AIDenoise, AIGlamour, AIDetails, AIColorBalance, AIColorAge, AIBlueShadow, AIDeHaze, AIHDRContrast, "
     "Sharpen, DeNoiseAIQ1, DeNoiseAIQ2, DeNoiseAIQ3, DeNoiseAIQ4, DeNoiseAverage, DeNoiseMedian, "
     "DeNoiseMinMax, AddFrame, Offset, Pointilize, HorMirror, VerMirror, LensCorrection, ExposureValue, "
     "BalanceShadowLight, manualbwpoint, DynamicLuminance, DoubleDynamicLuminance, StructureFilmframe, "
     "Flags, Motiv, HWMotiv, SoftAstroDetail, OriginalBlend, LocalWhitebalance, ChromaticAberration, "
     "ColorIntensity, ColorVibrance, SmartColorVibrance, ColorMix, ColorTemperature, ColorTint, "
     "ColorLightShadow, AddReflector, Sepia, AutoRGBTransform, Daytime, ReduceVignette, RadialBlur, "
     "ArtworkEnhance, SinCity, InvSinCity, Painting"},
    {4,
     "DeNoiseVariance, SkySmooth, DeNoiseHD, DeNoiseUHD, DeNoiseU2HD, DeNoiseLumHD, DeNoiseLumUHD, "
     "DeNoiseLumU2HD, RemoveArtifacts, DirSharpen, AIMDSharpen, HDSharpen, HDLumSharpen, UHDLumSharpen, "
     "U2HDLumSharpen, Horizon, Dissolve, Airbag, GlasStruct, HighlightProtect, HighlightRecover, LightTuner, "
     "ColorGradation, LogColorGradation, ColorFilter, AddGrain, BleachBypass, VeilingGlare, LocalContrast, "
     "LocalContour, Aging, BlackWhite, SoftContrast, SoftDetail, SoftContour, SoftRGBContrast, "
     "percentbwpoint, Erode, Dilate, Doppler, WeighedRGB, GammaColor, ColorBalance, ColorExchange, Halftone, "
     "TiltGamma, Polfilter, Pastell, ColorContrast, ColorClouds, BalanceChroma, DeNoiseBanding, "
     "DeNoiseColor, DeNoiseFlatten, DeNoiseRecover, StyleOrton, StyleInfrared, ImageSmooth, GaussAura, "
     "ColorSmooth, Focus, DirBlur, HorBlur, VerBlur, WaxPaint, SoftKirlian, FluidKirlian, Plastics, "
     "PencilPaint, ColorPencilPaint, Border, Bubble, Snow, FotoMosaik, ThemeMosaik"},
    {5,
     "MaskGradient, MaskVignette, MaskSkin, MaskProtectSkin, MaskGrass, MaskAIDepthmap, MaskAISky, "
     "AIFairytale, Enhance, ColorEnhance, DeNoiseGapfill, DeNoiseIterative, DeNoiseLumIterHD, "
     "LocalKernelSharpen, Rotate, Trapez, Perspective, Scissor, Stretch, Magnet, Twirl, BasicTools, "
     "LightShadow, FractalGrain, FractalHSVGrain, FractalHSLGrain, StructureProjection, StructureVignette, "
     "StructureCloth, StructureLinen, StructureCrack, StructurePaper, StructureWave, StructurePuzzle, "
     "CenterLight, LuminanceContrast, FlattenLuminance, HSL, RYBHSL, TiltColor, StyleButtercream, "
     "StyleHolga, StyleLomo, StyleDragan, StyleLithPrint, StyleLowKey, ImageBloom, NeonLight, ChannelSmooth, "
     "Warp, Oelbild, TiltShift, Reflection, Cubify, Rain, Hatching, Psycho, RybPsycho"},
    {6,
     "MaskDetail, MaskNonDetail, MaskLuminance, MaskSaturation, MaskHighlights, MaskMidtones, MaskShadows, "
     "MaskChannelR, MaskChannelG, MaskChannelB, MaskGradation, MaskExpVignette, MaskSky, MaskArtifacts, "
     "AILandscapeAutumn, AILandscapeBW2Col, AILandscapeIRPurple, AILandscapeSunset, AILandscapeWinter, "
     "AIArtwork2, AIArtwork5, AIArtwork6, AIArtwork9, GradientHDSharpen, GradientSoften, ChromaticZoom, "
     "Kaleidoskop, ChromaticMove, Vignette, StructureMetal, AdjustHSL, StyleIndianSummer, StyleHighKey, "
     "VelvetGaussSmooth, LightPaint, ComicPaint, Stars, AirBubbles, SoapBubbles, Popart, RybPopart"},
    {7,
     "TMfattal, TMgradlum, TMconstgradlum, TMmeanlog, TMmeanexp, TMlummeangrad, TMmeanlin, TMsigmoid, "
     "TMmeandiff, TMintense, TMitercontrast, TMiterbrillance, Retinex, LumRetinex, TMiterAI01, TMiterAI02, "
     "TMiterAI03, TMiterAI04, TMiterAIU01, TMiterAIU02, TMiterAIU03, TMiterAIU04, MaskColor, MaskMinMax, "
     "GradientSharpen, BalanceRGBShadowLight, Greyscale, AnalogGrain, AnalogHSVGrain, AnalogHSLGrain, "
     "LightWindow, StructureDust, StructureLight, StructureDouble, StructureStone, SigmoidColor, HueShift, "
     "HueExpose, ManualRGBpoint, StyleCross, BokehBlur, BokehLight, SoftRelief, ChalkPaint, WaveDistort, "
     "TiltFog, Moon, Regenbogen, PolarLight"},
    {8,
     "KernelSharpen, KernelRGBSharpen, MotivFrame, ColorHarmonic, ColorAHarmonic, ColorBHarmonic, "
     "ColorCHarmonic, ColorDHarmonic, StructureSpot, SoftBorderlight, ToneCalibrate, Paintbrush, "
     "AquaPaintbrush, LensFlare, LensGlow"},
    {9,
     "MaskDeNoiseLumHD, MaskDeNoiseArtifactsLumHD, Polygonize, MaskHDLumSharpen, AdjustLuminance, "
     "MaskLocalContrast, LightBorder, FaultExposure, StructureTone, StructureGradientTone, StructureGlow, "
     "StructureLaser, StructureFirework, StructureCoffee, StructureSparkler, ColorPalette, ColorSpectrum, "
     "ExtendedColorSpectrum, BWcorrection, Kirlian, Fire, Smoke, Flash, Ornament, Mandelbrot"},
    {10,
     "BokehGlow, BokehHeartGlow, BokehStarGlow, StructureNeonLights, AddMicroStructure, RGBTransform, "
     "SinePlasma"},
};

// List category of the operator docks; every other kernel is category 3.
constexpr Row<int> kCategory[] = {
    {1,
     "TMitercontrast, TMiterbrillance, Retinex, LumRetinex, MaskRemove, MaskDetail, MaskNonDetail, "
     "MaskColor, MaskHighlights, MaskMidtones, MaskShadows, MaskMinMax, MaskGradation, MaskGradient, "
     "MaskVignette, MaskExpVignette, MaskSkin, MaskProtectSkin, MaskSky, MaskGrass, MaskAIDepthmap, "
     "MaskAISky, AIJpgArtifacts, AIDayToNight, AIOptimize, AISunlight, AICompress, AIMicrodetails, "
     "AISharpen, AIDenoise, AIGlamour, AIDetails, AIColorBalance, AIColorAge, AIBlueShadow, AIDeHaze, "
     "AIHDRContrast, AILandscapeAutumn, AILandscapeBW2Col, AILandscapeIRPurple, AILandscapeSunset, "
     "AILandscapeWinter, DeNoiseAIQ1, DeNoiseAIQ2, DeNoiseAIQ3, DeNoiseAIQ4, DeNoiseMedian, DeNoiseMinMax, "
     "DeNoiseHD, DeNoiseUHD, DeNoiseU2HD, DeNoiseLumHD, MaskDeNoiseLumHD, MaskDeNoiseArtifactsLumHD, "
     "ColorClouds, DeNoiseBanding, ColorIntensity, ColorVibrance, SmartColorVibrance, ColorTemperature, "
     "WeighedBW, ReduceFog, manualbwpoint, LightShadow, ColorLightShadow, ColorHarmonic, ColorAHarmonic, "
     "ColorBHarmonic, ColorCHarmonic, ColorDHarmonic, ChromaticAberration, GaussAura, LocalContrast, "
     "MaskLocalContrast, SkySmooth, ImageBloom, HDLumSharpen, MaskHDLumSharpen, BasicTools, "
     "HighlightRecover, AddGrain, HSL, RYBHSL, Vignette, BWcorrection, ToneCalibrate, RGBTransform, "
     "AutoRGBTransform, GradationLagrange, GradationHSLLagrange, GradationHSVLagrange, ColorGradation, "
     "DynamicLuminance, Sepia, ColorBalance, Border, SoftContrast, SoftDetail"},
    {2,
     "TMfattal, TMgradlum, TMconstgradlum, TMmeanlog, TMmeanexp, TMlummeangrad, TMmeanlin, TMsigmoid, "
     "TMmeandiff, TMintense, Enhance, ColorEnhance, MaskLuminance, MaskSaturation, MaskChannelR, "
     "MaskChannelG, MaskChannelB, MaskArtifacts, AIArtwork2, AIArtwork5, AIArtwork6, AIArtwork9, "
     "AIFairytale, DeNoiseAverage, DeNoiseGapfill, DeNoiseIterative, DeNoiseLumIterHD, DeNoiseColor, "
     "OriginalBlend, LocalWhitebalance, Polfilter, Pastell, WeighedRGB, FlattenLuminance, bwpoint, "
     "automaticbwpoint, ManualRGBpoint, ExposureValue, BalanceShadowLight, BalanceRGBShadowLight, "
     "ComicPaint, PencilPaint, ColorPencilPaint, GaussSmooth, GaussSaturationSmooth, VeilingGlare, "
     "ColorContrast, Sharpen, HDSharpen, AnalogGrain, AnalogHSVGrain, AnalogHSLGrain, AdjustHSL, HueShift, "
     "HueExpose, LensCorrection, Focus, TiltColor, TiltGamma, Whitebalance, LogGradationLagrange, "
     "LogColorGradation, LightTuner, AddReflector, Greyscale, ColorFilter, Negative, ColorExchange, "
     "ColorPalette, Rotate, ChromaticZoom, Trapez, Offset, Perspective, Scissor, Stretch, Horizon, "
     "HorMirror, VerMirror, GradientSharpen, KernelSharpen, KernelRGBSharpen, LocalKernelSharpen, "
     "AIMDSharpen, Aging, SoftAstroDetail, LuminanceContrast, SoftBorderlight, RedEyes"},
};

// The list cannot be replaced by a test for names starting with "Mask": MaskDeNoiseLumHD,
// MaskDeNoiseArtifactsLumHD, MaskHDLumSharpen and MaskLocalContrast start that way too but belong
// to other operator families and do not get the mask flag.
constexpr std::string_view kMask =
    "MaskRemove, MaskDetail, MaskNonDetail, MaskLuminance, MaskSaturation, MaskColor, MaskHighlights, "
    "MaskMidtones, MaskShadows, MaskChannelR, MaskChannelG, MaskChannelB, MaskMinMax, MaskGradation, "
    "MaskGradient, MaskVignette, MaskExpVignette, MaskSkin, MaskProtectSkin, MaskSky, MaskGrass, "
    "MaskArtifacts, MaskAIDepthmap, MaskAISky";

// Wider than kCoarseLoopstep by four names: TMsigmoid, TMintense, Retinex and LumRetinex are tone
// mappers with the ordinary loop step. A new tone mapper therefore needs a separate decision for
// each of the two lists.
constexpr std::string_view kToneMapping =
    "TMmeandiff, TMmeanlog, TMmeanlin, TMmeanexp, TMfattal, TMgradlum, TMconstgradlum, TMsigmoid, "
    "TMlummeangrad, TMintense, TMitercontrast, TMiterbrillance, TMiterAI01, TMiterAI02, TMiterAI03, "
    "TMiterAI04, TMiterAIU01, TMiterAIU02, TMiterAIU03, TMiterAIU04, Retinex, LumRetinex";

// No count is asserted for this short list, but its names still pass through entry() in
// buildTable, so a misspelled or repeated one stops the build all the same.
constexpr std::string_view kOriginalBlend = "OriginalBlend, DeNoiseRecover";

// Removes the space that follows each comma in the lists, so " HSL" becomes "HSL". Only spaces are
// dropped: a tab or line break inside a literal stays in the name and makes the build fail later.
// A piece made of spaces alone ends up empty.
constexpr std::string_view trimmed(std::string_view s)
{
    // The empty test has to come first, because front() on an empty view is undefined and would
    // end the constant evaluation.
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// Calls f once for each piece between commas, so a list with n commas gives n + 1 calls. An empty
// list still gives one call with an empty name, and so does a trailing comma; counting includes
// such empty pieces and buildTable rejects them. f is taken by value, so a callback that gathers
// results has to capture its target by reference.
template <class F>
constexpr void forEachName(std::string_view list, F f)
{
    for (;;) {
        const std::size_t comma = list.find(',');
        // Without a further comma, comma is npos and substr takes all that is left, so the last
        // name goes through this same line. The end test must stay below the call, or the last
        // name of each list would be lost.
        f(trimmed(list.substr(0, comma)));
        if (comma == std::string_view::npos)
            return;
        // Moves only the local copy of the view past the comma. "A,B" has its comma at 1, drops
        // two characters and goes on with "B".
        list.remove_prefix(comma + 1);
    }
}

// The two overloads let countNames treat a plain list and a Row alike. They have to be declared
// before it: a std::string_view argument does not lead the compiler to this namespace when the
// template is instantiated.
constexpr std::string_view namesOf(std::string_view list) { return list; }
template <class V>
constexpr std::string_view namesOf(const Row<V>& row) { return row.names; }

// Adds up the names over all elements of a table. It sees neither spelling nor repetition: a name
// written twice counts twice, and a typing error counts like a proper name. Those checks belong to
// buildTable.
template <class T, std::size_t N>
constexpr int countNames(const T (&lists)[N])
{
    int n = 0;
    for (const T& list : lists)
        forEachName(namesOf(list), [&](std::string_view) { ++n; });
    return n;
}

// Wraps a single list in an array of one element and passes it to the template above. The explicit
// template arguments matter: they rule out this non-template overload, which a bare {list} could
// select again and so call itself without end.
constexpr int countNames(std::string_view list) { return countNames<std::string_view, 1>({list}); }

// A lost comma joins two names and a stray one adds an empty piece, and both change the count. A
// new kernel raises this figure and the figure of each table that names it.
static_assert(countNames(kDispatched) == 389);
// The other 332 kernels keep the neutral rule that a fresh KernelTraits starts with.
static_assert(countNames(kNeutral) == 57);
static_assert(countNames(kWholeImage) == 64);
static_assert(countNames(kForceCpu) == 4 + 18);  // the other 367 are forced
// The 3 are the gradation kernels in the row of 500 border rows; the 191 are all the others that
// have a row in the table.
static_assert(countNames(kBorder) == 191 + 3);   // 195 more have 0 rows
static_assert(countNames(kCoarseLoopstep) == 18);
static_assert(countNames(kHdPack) == 11);
static_assert(countNames(kMaskingCurve) == 138);
static_assert(countNames(kGeometry) == 351);
// Categories 1 and 2 in that order, which leaves 202 kernels in category 3. Only the sum is
// checked, so moving a name from one category to the other does not show up here.
static_assert(countNames(kCategory) == 98 + 89);
static_assert(countNames(kMask) == 24);
static_assert(countNames(kToneMapping) == 22);

// Counting and filling both split the lists with forEachName, so the index in buildTable ends
// exactly at this size and no record stays nameless.
constexpr std::size_t kKernelCount = countNames(kDispatched);
using Table = std::array<KernelTraits, kKernelCount>;

// Not constexpr: a constant evaluation that reaches it fails, which turns a faulty list into a build error.
void listError() {}

// The ranges are spelled out because std::isalnum depends on the locale and cannot be used in a
// constant expression. Digits are needed for names such as C64 and AIHDR01; an underscore, a
// hyphen or an inner space is refused, which also catches two names with a blank but no comma
// between them.
constexpr bool isNameChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Works in four steps whose order matters: collect the names, sort them, look for repeated names,
// then let each list set its member. The lists come last because entry() searches the sorted table
// and because the flags in listed are tied to final positions. Being consteval, it can run only in
// the compiler, so no start-up work remains and a slip reported through listError cannot reach a
// running program.
consteval Table buildTable()
{
    // The empty braces give each record its starting values. A kernel that a list does not name
    // keeps them, so changing a default in KernelTraits reaches all unlisted kernels at once.
    Table table{};
    std::size_t n = 0;
    for (std::string_view list : kDispatched) {
        forEachName(list, [&](std::string_view name) {
            // The empty test is needed beside all_of, which answers true for a range without
            // characters and would let the piece after a trailing comma through.
            if (name.empty() || !std::all_of(name.begin(), name.end(), isNameChar))
                listError();
            // Stores the name without the common prefix, as a view into the literal of the list.
            table[n++].name = name;
        });
    }
    // The order compares character codes, so capitals come before small letters: Yeartime stands
    // ahead of bwpoint. The searches in entry() and find() use the same comparison; changing it in
    // one place only would make them miss existing kernels.
    std::sort(table.begin(), table.end(),
              [](const KernelTraits& a, const KernelTraits& b) { return a.name < b.name; });
    // After sorting, equal names are neighbours, so one pass over adjacent pairs finds each
    // repetition. Starting at 1 keeps i - 1 inside the table.
    for (std::size_t i = 1; i < table.size(); ++i) {
        // With two records of one name, the search would return the first, and the second would
        // hold default traits that nobody can reach.
        if (table[i - 1].name == table[i].name)
            listError();
    }

    // Each table marks the kernels it lists, so a name listed twice in one table is caught.
    std::array<bool, kKernelCount> listed{};
    // Finds the record of a listed name, marks it as used by the current table and returns it for
    // writing. Callers therefore get a reference into table itself, not a copy.
    auto entry = [&](std::string_view name) -> KernelTraits& {
        auto it = std::lower_bound(table.begin(), table.end(), name,
                                   [](const KernelTraits& k, std::string_view key) { return k.name < key; });
        // The search gives the first name that is not smaller, which need not be a match: a
        // misspelled "Sharpn" lands on SigmoidColor, and only the comparison turns it away. The
        // end test comes first because the end position must not be read.
        if (it == table.end() || it->name != name)
            listError();
        // The position serves as the index into listed, which runs parallel to table. It stays
        // valid because nothing is sorted or inserted from here on.
        const auto i = static_cast<std::size_t>(it - table.begin());
        // Without this check, a name in two rows of one table would silently take the value of the
        // later row.
        if (listed[i])
            listError();
        listed[i] = true;
        return *it;
    };
    // Applies a table of rows: set receives the record of each name and the value of its row. Both
    // parameters are generic since the tables carry different value types.
    auto eachRow = [&](const auto& rows, auto set) {
        // Cleared once per table, not once per row. A kernel may occur in many tables, as
        // RadialBlur does in the neutral, whole-image and border tables, but two rows of the same
        // table may not both claim it.
        listed.fill(false);
        for (const auto& row : rows)
            forEachName(row.names, [&](std::string_view name) { set(entry(name), row.value); });
    };
    // The counterpart for lists that carry no value: being named is the whole information, so set
    // gets the record alone.
    auto eachName = [&](std::string_view list, auto set) {
        listed.fill(false);
        forEachName(list, [&](std::string_view name) { set(entry(name)); });
    };

    // Each call from here on writes a member of its own, so their order among themselves is free.
    // RadialBlur, for example, collects its own neutral rule, the whole-image flag, a border
    // factor of 200 and geometry block 3 on the way, and is left at the starting category.
    eachRow(kNeutral, [](KernelTraits& k, Neutral v) { k.neutral = v; });
    eachName(kWholeImage, [](KernelTraits& k) { k.wholeImage = true; });
    eachRow(kForceCpu, [](KernelTraits& k, ForceCpu v) { k.forceCpu = v; });
    eachRow(kBorder, [](KernelTraits& k, Border v) { k.border = v; });
    eachName(kCoarseLoopstep, [](KernelTraits& k) { k.coarseLoopstep = true; });
    eachRow(kHdPack, [](KernelTraits& k, HdPack v) { k.hdPack = v; });
    // The cast narrows to one byte; the block numbers run from 0 to 8 and fit easily. Block 0 is a
    // real entry here, so 0 cannot be read as a kernel without a masking curve.
    eachRow(kMaskingCurve, [](KernelTraits& k, int v) { k.maskingCurve = static_cast<std::int8_t>(v); });
    // Blocks 1 to 10 occur. An operator that gains a control ahead of its geometry control has to
    // move to another row, or its geometry is read from the wrong block.
    eachRow(kGeometry, [](KernelTraits& k, int v) { k.geometry = static_cast<std::int8_t>(v); });
    eachRow(kCategory, [](KernelTraits& k, int v) { k.category = static_cast<std::int8_t>(v); });
    eachName(kMask, [](KernelTraits& k) { k.mask = true; });
    // MaskRemove is in kMask as well and so carries both flags; eachName clears the marks first,
    // which is why the second mention is accepted.
    eachName("MaskRemove", [](KernelTraits& k) { k.maskRemove = true; });
    eachName(kToneMapping, [](KernelTraits& k) { k.toneMapping = true; });
    eachName(kOriginalBlend, [](KernelTraits& k) { k.originalBlend = true; });
    return table;
}

// Declaring it constexpr puts the finished table into the program as constant data. It is ready
// before any constructor of a global object runs, and threads can read it without a lock because
// nothing can write to it.
constexpr Table kTable = buildTable();

}  // namespace

// Maps a full kernel name to its record: "MP_calcPixelHSL" loses the prefix and "HSL" is searched
// in about nine comparisons among 389 names. Null, a name without the prefix and an unknown name
// all give a null pointer, which the caller has to test. The record belongs to the table and stays
// valid for the whole run, so it is never freed.
const KernelTraits* find(const char* kernel)
{
    if (kernel == nullptr)
        return nullptr;
    // The view measures the text up to its terminating zero, so the null test has to come before
    // it and the caller must pass a terminated string.
    std::string_view name(kernel);
    // Refuses a short name such as "HSL", although the table holds exactly that text. Case counts
    // as well.
    if (!name.starts_with(kKernelPrefix))
        return nullptr;
    // A name that is the prefix and nothing more becomes empty here. The search then stops at the
    // first record, whose name differs, and the result is null.
    name.remove_prefix(kKernelPrefix.size());
    auto it = std::lower_bound(kTable.begin(), kTable.end(), name,
                               [](const KernelTraits& k, std::string_view key) { return k.name < key; });
    // The end test guards the read of it->name for names that sort behind the last record. A near
    // miss lands on the next larger name and fails the comparison, so parts of names never match.
    return (it != kTable.end() && it->name == name) ? &*it : nullptr;
}

}  // namespace kernel_traits
