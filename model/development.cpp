/*
 * Turns decoded pixels into the exposure's 48-bit full picture and its preview. Both CExposure
 * entry points take one copy of the settings, release the old buffers, fill m_pImage and hand over
 * to DevelopFullPicture, which works on that buffer in place: frames, brightness, HD noise
 * reduction, hot pixels, then at most one pre-pass. The order matters because later steps measure
 * what earlier ones have written. The batch variant runs only the brightness match and the
 * rescale. Kernels get their controls through an MP_Params record, whose slots several steps
 * share.
 */
#include "model/development.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "model/loading/bitmap_convert.h"
#include "model/loading/decoded_picture.h"
#include "engine/core/estimates.h"
#include "engine/core/mathutil.h"
#include "engine/core/services/colortemp.h"
#include "engine/core/services/rescale.h"
#include "engine/core/services/stats.h"
#include "engine/core/settings.h"
#include "engine/core/params.h"
#include "model/exposure.h"
#include "model/model_services.h"
#include "model/raw_settings.h"

namespace development {

// In each of the three matrices the rows sum to the same white, about 0.96422, 1 and 0.82521, so
// RGB (1, 1, 1) gives the same XYZ in every space. An edited digit that breaks a row sum tints
// neutral greys.
constexpr float kSRGB[9] = {0.4360747f, 0.3850649f, 0.1430804f, 0.2225045f, 0.7168786f,
                            0.0606169f, 0.0139322f, 0.0971045f, 0.7141733f};
constexpr float kAdobeRGB[9] = {0.6097559f, 0.2052401f, 0.149224f,  0.3111242f, 0.625656f,
                                0.0632197f, 0.0194811f, 0.0608902f, 0.7448387f};
constexpr float kProPhotoRGB[9] = {0.7976749f, 0.1351917f, 0.0313534f, 0.2880402f, 0.7118741f,
                                   0.0000857f, 0.0f,       0.0f,       0.82521f};

// Step bits of the pre-pass: which of its parts have work.
constexpr int kDarkAreas = 1;
constexpr int kWhiteBalance = 2;
constexpr int kFastDenoise = 4;
constexpr int kColorSpace = 8;

void PostStep(const CExposure& e, const char* text)
{
    PostText(2, e.GetFileName() + QStringLiteral(": ") + ModelTr("IExposure", text), 0);
}

// Remembers the panorama mode, switches it on, and puts it back at the end of the scope.
struct PanoramaOn {
    // The initialiser runs before the constructor's body, so the old mode is read before 1 is set.
    // Scopes may nest: each puts back what it found.
    int saved = MP_UI_GetPanoramaMode();
    PanoramaOn() { MP_UI_SetPanoramaMode(1); }
    ~PanoramaOn() { MP_UI_SetPanoramaMode(saved); }
};

// Dark and flat frame calibration with the host's frames of the picture's size.
void CalibrateFrames(uint16_t* picture, int width, int height)
{
    const SCorrectionFrame dark = SeriesHost().DarkFrame();
    const SCorrectionFrame flat = SeriesHost().FlatFrame();
    // A frame of another size is ignored rather than scaled, since the calibration calls get just
    // one width and height for both buffers.
    const bool darkFits = dark.pixels != nullptr && dark.width == width && dark.height == height;
    const bool flatFits = flat.pixels != nullptr && flat.width == width && flat.height == height;
    if (darkFits) MP_UI_CalibrateDarkFrame(6, picture, dark.pixels, width, height, 1, 2048);
    if (!flatFits) return;
    if (!darkFits) {
        MP_UI_CalibrateFlatFrame(picture, flat.pixels, width, height, 0.2f);
        return;
    }
    // With both frames, the flat frame needs the dark calibration too. It is done in a copy so
    // that the host's frame stays as it is for the next exposure.
    uint16_t* copy = AllocPixels(width, height, 3);
    if (copy == nullptr) return;  // the flat step is skipped
    // Three channels of 16 bits make 6 bytes a pixel; the size_t casts keep the product from
    // overflowing int.
    std::memcpy(copy, flat.pixels, size_t(width) * size_t(height) * 6);
    MP_UI_CalibrateDarkFrame(6, copy, dark.pixels, width, height, 1, 2048);
    MP_UI_CalibrateFlatFrame(picture, copy, width, height, 0.2f);
    FreePixels(copy);
}

}  // namespace development

// Inverse of the sRGB matrix above. A const at namespace scope is local to its file unless
// declared extern first, so the definition relies on the header being included.
const float kXYZToSRGB[9] = {3.133856f,  -1.6168667f, -0.4906146f, -0.9787684f, 1.9161415f,
                             0.033454f,  0.0719453f,  -0.2289914f, 1.4052427f};

const float* ColorSpaceToXYZ(int index)
{
    switch (index) {
    case 1: return development::kAdobeRGB;
    case 2: return development::kProPhotoRGB;
    default: return development::kSRGB;
    }
}

float MirrorKelvinTemperature(float kelvin)
{
    // Written as a negated range test so that NaN also returns unchanged.
    if (!(kelvin >= 1000.0f && kelvin < 16500.0f)) return kelvin;
    constexpr float pivot = 0.35385185f;
    const float e = (kelvin - 1000.0f) / 15500.0f;
    // Each side of the pivot is stretched onto the other. For 5000 K, e is 0.258, which lies 0.271
    // of the way from the pivot down to 0; the result lies 0.271 of the way from the pivot up to
    // 1, at 0.529, or about 9196 K.
    const float mirrored = e < pivot ? (pivot - e) / pivot * 0.64614815f + pivot
                                     : pivot - (e - pivot) / 0.64614815f * pivot;
    return mirrored * 15500.0f + 1000.0f;
}

// Takes over the bitmap: it is unloaded and the caller's pointer nulled on failure as well as on
// success.
bool CExposure::Develop(FIBITMAP*& bitmap, float targetLuminance)
{
    using namespace development;
    const SRawDevelopmentSettings s = CurrentRawSettings();
    ReleasePictures();
    ReleaseWeightMaps();
    if (!Allocate()) {
        FreeImage_Unload(bitmap);
        bitmap = nullptr;
        return false;
    }
    ConvertFiBitmapToRGB48(bitmap, m_pImage, true);
    FreeImage_Unload(bitmap);
    bitmap = nullptr;
    return DevelopFullPicture(s, targetLuminance);
}

bool CExposure::DevelopPicture(CDecodedPicture&& picture, float targetLuminance)
{
    const SRawDevelopmentSettings s = CurrentRawSettings();
    ReleasePictures();
    ReleaseWeightMaps();
    // The size must match before the buffer is adopted, because all later steps address m_pImage
    // by m_iWidth and m_iHeight.
    if (picture.IsEmpty() || picture.Width() != m_iWidth || picture.Height() != m_iHeight) return false;
    // The picture's lines are the full picture's already, as the bitmap's conversion would lay them out.
    m_pImage = picture.Release();
    if (!Allocate()) return false;
    MP_UI_SetSourceIsFloat(0);
    ApplyLuminanceWeightsHook();
    return DevelopFullPicture(s, targetLuminance);
}

bool CExposure::DevelopFullPicture(const SRawDevelopmentSettings& s, float targetLuminance)
{
    using namespace development;
    CalibrateFrames(m_pImage, m_iWidth, m_iHeight);
    MatchRAWLuminance(targetLuminance, s);

    const float slider = s.denoiseSlider;
    // Qualities 1 and 2 run here as a separate kernel; quality 0 is the fast variant inside the
    // pre-pass below.
    if (s.denoiseGroup && (s.denoiseQuality == 1 || s.denoiseQuality == 2)) {
        MP_Params denoise;
        InitModelParams(denoise, 1.0f);
        const float sigma = MP_UI_EstimateDeNoise(m_iWidth, m_iHeight, m_pImage, 2);
        float power = 0.1f;
        if (s.denoiseDark)
            power = 0.12f - (1.0f - MP_UI_GetAverageLuminance(float(m_iWidth), float(m_iHeight), m_pImage)) * 0.04f;
        // Strength grows with the slider and the estimated noise: slider 0.5, power 0.1 and sigma
        // 0.1 give 0.933 * 0.178 = 0.166. With the dark option the power runs from 0.08 for a
        // black picture to 0.12 for a white one; for a slider below 1 the smaller power means more
        // strength in dark pictures.
        denoise.p[0][0] = std::clamp(std::pow(slider, power) * std::pow(sigma, 0.75f), 0.0f, 1.0f);
        if (MP_UI_GetVerbose() != 0)
            std::printf("DeNoiseLumHD -> sigma: %f -> %f\n", double(sigma), double(denoise.p[0][0]));
        denoise.p[1][0] = s.denoiseQuality == 1 ? 0.112f : 0.445f;
        SetFlatCurve(denoise, 2);
        SetPlainLayer(denoise, 3);
        RunModelKernel("MP_calcPixelDeNoiseLumHD", m_iWidth, m_iHeight, m_pImage, m_pImage, &denoise);
    }

    // One record serves the hot-pixel kernel and the pre-pass, so every slot the pre-pass needs is
    // set again after the hot-pixel run, even for steps that are off.
    MP_Params pre;
    InitModelParams(pre, 1.0f);
    int steps = 0;
    if (s.denoiseGroup && s.denoiseHotPixel) {
        PostStep(*this, "Hotpixel werden entfernt");
        PanoramaOn panorama;
        pre.p[0][0] = 1.0f;
        SetFlatCurve(pre, 1);
        SetPlainLayer(pre, 2);
        RunModelKernel("MP_calcPixelDeNoiseMedian", m_iWidth, m_iHeight, m_pImage, m_pImage, &pre);
    }
    // The hot-pixel run's controls stay in the record where the pre-pass does not set its own.
    pre.p[1][0] = 0.0f;
    if (s.optimizeGroup && s.optimizeDarkGrey) {
        PostStep(*this, "dunkle Bereiche werden optimiert");
        pre.p[1][0] = 1.0f;
        steps |= kDarkAreas;
    }
    // Factors of 1 leave the channels alone when white balance is off.
    pre.p[2][0] = pre.p[2][1] = pre.p[2][2] = 1.0f;
    if (s.whiteBalanceGroup) {
        PostStep(*this, "Weißabgleich wird berechnet");
        steps |= kWhiteBalance;
        const float kelvin = MirrorKelvinTemperature(s.whiteBalanceKelvin);
        const double stamp = MP_GetTimeStamp();
        MP_GetWhiteValue(kelvin, float(m_iWidth), float(m_iHeight), m_pImage, &pre.p[2][0], &pre.p[2][1], &pre.p[2][2]);
        if (MP_UI_GetVerbose() != 0)
            std::printf("%11.4f ms MP_GetWhiteValue (temp: %f) - r:%f g:%f b:%f\n", MP_GetElapsedTime(stamp),
                        double(kelvin), double(pre.p[2][0]), double(pre.p[2][1]), double(pre.p[2][2]));
    }
    // Stays at -1 when fast noise reduction is off; the square root below can't produce a negative
    // value.
    pre.p[0][0] = -1.0f;
    if (s.denoiseGroup && s.denoiseQuality == 0) {
        PostStep(*this, "Entrauschen wird berechnet");
        steps |= kFastDenoise;
        pre.p[0][0] = std::sqrt(slider);
        if (s.denoiseDark) {
            const double stamp = MP_GetTimeStamp();
            const float lum = MP_UI_GetAverageLuminance(float(m_iWidth), float(m_iHeight), m_pImage);
            // Moves the value towards 1 by the picture's darkness: slider 0.25 gives 0.5, and a
            // luminance of 0.4 raises it to 0.5 + 0.5 * 0.6 = 0.8. A luminance of 1 changes
            // nothing.
            pre.p[0][0] += (1.0f - pre.p[0][0]) * (1.0f - lum);
            if (MP_UI_GetVerbose() != 0)
                std::printf("%11.4f ms MP_UI_GetAverageLuminance Lum:%f -> Schärfe:%f\n", MP_GetElapsedTime(stamp),
                            double(lum), double(pre.p[0][0]));
        }
    }
    std::memcpy(pre.p[3], ColorSpaceToXYZ(0), 9 * sizeof(float));
    std::memcpy(pre.p[4], kXYZToSRGB, 9 * sizeof(float));
    if (s.colorspaceGroup) {
        std::memcpy(pre.p[3], ColorSpaceToXYZ(s.colorspaceIndex), 9 * sizeof(float));
        // Index 0 needs no step, as sRGB to XYZ and back is the identity.
        if (s.colorspaceIndex != 0) steps |= kColorSpace;
    }
    // The colour space alone has its own kernel. Combined with anything else, such as white
    // balance (2 + 8 = 10), it is left to the pre-pass, which runs in panorama mode; the mode is
    // back before the preview is scaled.
    if (steps == kColorSpace) {
        RunModelKernel("MP_calcPixelColorSpaceConversion", m_iWidth, m_iHeight, m_pImage, m_pImage, &pre);
    } else if (steps != 0) {
        PanoramaOn panorama;
        RunModelKernel("MP_calcPixelCombinedPrePass", m_iWidth, m_iHeight, m_pImage, m_pImage, &pre);
    }

    if (s.AlignmentRequested()) return true;  // the alignment rebuilds the previews afterwards
    MP_MT_RescaleImage(float(m_iPreviewWidth), float(m_iPreviewHeight), float(m_iPreviewWidth), float(m_iWidth),
                       float(m_iHeight), 0.0f, 0.0f, float(m_iWidth), float(m_iHeight), m_pImage, m_pPreview);
    return true;
}

// Unlike CExposure::Develop, this leaves the bitmap to the caller in all cases. Allocate() comes
// last in the test, so a rejected bitmap costs no buffers.
bool CExposureBatch::Develop(FIBITMAP*& bitmap, float targetLuminance)
{
    ReleasePictures();
    ReleaseWeightMaps();
    if (bitmap == nullptr || !FreeImage_HasPixels(bitmap) || FreeImage_GetWidth(bitmap) < unsigned(kLeastSide) ||
        FreeImage_GetHeight(bitmap) < unsigned(kLeastSide) || !Allocate())
        return false;
    ConvertFiBitmapToRGB48(bitmap, m_pImage, true);
    MatchRAWLuminance(targetLuminance, CurrentRawSettings());
    if (!PreviewMode()) return true;
    MP_RescaleImage(float(m_iPreviewWidth), float(m_iPreviewHeight), float(m_iPreviewWidth), float(m_iWidth),
                    float(m_iHeight), 0.0f, 0.0f, float(m_iWidth), float(m_iHeight), m_pImage, m_pPreview);
    // In preview mode only the preview survives: m_pImage is null after success, so callers must
    // not expect a full picture.
    FreePixels(m_pImage);
    m_pImage = nullptr;
    return true;
}

void CExposure::MatchRAWLuminance(float targetLuminance, const SRawDevelopmentSettings& settings)
{
    const int forceMode = MP_UI_GetCalcForceMode();
    const int verbose = MP_UI_GetVerbose();
    // Measuring and re-exposing run on the CPU and without log output. Both settings are global
    // and restored at the end, so an early return in between would leave them changed.
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    MP_UI_SetVerbose(0);
    // A negative target means there is no brightness to match.
    if (settings.rawJpgPreviewLuminance && targetLuminance >= 0.0f) {
        m_fExposureValue = 0.5f;
        const float mean = MP_GetMeanLuminance(float(m_iWidth), float(m_iHeight), m_pImage);
        const float d = targetLuminance - mean;
        const float sign = d > 0.0f ? 1.0f : (d < 0.0f ? -1.0f : 0.0f);
        // The small exponent makes even slight differences count: target 0.4 against mean 0.3
        // gives 0.1^0.175 = 0.668 and a value of 0.834; mean 0.5 gives 0.166. Equal luminances
        // give the neutral 0.5, and the lower clamp keeps the value above 0.
        const float value = std::clamp(0.5f + 0.5f * sign * std::pow(std::fabs(d), 0.175f), 0.01f, 1.0f);
        const float result = ReExpose(value);
        // Whatever ReExpose leaves in the field, it ends at neutral, so the match does not show up
        // as an exposure setting.
        m_fExposureValue = 0.5f;
        if (verbose != 0)
            std::printf("RAWlum (%f): %f -> %f (%f)\r\n", double(targetLuminance), double(mean), double(result),
                        double(value));
    }
    MP_UI_SetVerbose(verbose);
    MP_UI_SetCalcForceMode(forceMode);
}
