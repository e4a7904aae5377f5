#pragma once
#include <QString>

// The RAW development and merge options as one plain value: filled on the GUI thread from the RAW
// development window (HDRRAWDevelopmentWindow::settings) and handed to development, conversion,
// rescaling and series loading, which never read widgets. The member initialisers are the window's
// factory values; slider values are fractions 0..1 of the slider's range.
struct SRawDevelopmentSettings {
    // Noise reduction and hot pixels.
    bool denoiseGroup = false;
    int denoiseQuality = 0;            // 0..2 (HDRRAWDevelopmentWindow::getDenoiseQuality)
    float denoiseSlider = 24.0f / 99.0f;  // "Schärfe" 1..100 at 25
    bool denoiseDark = true;
    bool denoiseHotPixel = false;
    // Exposure optimisation.
    bool optimizeGroup = false;
    bool optimizeExposure = true;
    bool optimizeDarkGrey = false;
    // White balance: Kelvin, negative asks for the white measured from the picture.
    bool whiteBalanceGroup = false;
    float whiteBalanceKelvin = -1.0f;
    // Colour space of the file: 0 sRGB, 1 Adobe RGB, 2 ProPhoto RGB.
    bool colorspaceGroup = false;
    int colorspaceIndex = 1;
    // Alignment: the shift search is on, so a hand-held bracket comes out in register; on a tripod
    // bracket it finds (0, 0) and leaves the frames as they are.
    bool alignmentGroup = true;
    bool alignDisplacement = true;
    bool alignRotate = false;
    bool alignZoom = false;
    bool alignDetail = false;
    bool alignMicroDetails = false;
    int alignmentQuality = 1;  // 0..4
    // Brightness match of RAW files to their embedded preview.
    bool rawJpgPreviewLuminance = true;
    // Working size in percent of the pixel count and the resampling filter index (0..5).
    double scalePercent = 100.0;
    int scaleFilter = 4;
    // De-ghosting.
    bool deGhostGroup = false;
    bool deGhostLocal = true;
    int deGhostLocalMethod = 2;
    float deGhostSlider = 0.5f;
    float deGhostGradientSlider = 0.5f;
    float deGhostGradientMinimumSlider = 0.0f;
    float deGhostBlendSlider = 0.5f;  // "Intensität" 0..200 %
    bool deGhostPanorama = false;
    // Alignment search: "Suchradius" and "Genauigkeit" as slider fractions, the automatic crop, the
    // interpolation index 0..6 and the multi-pass switch.
    float alignRadius = 0.5f;
    float alignAccuracy = 0.5f;
    bool alignAutoCrop = false;
    int alignInterpolation = 0;
    bool alignMultiPass = false;
    // Correction frames: a dark frame subtracted from and a flat frame dividing every developed picture.
    bool framesGroup = false;
    QString darkFramePath;
    QString flatFramePath;
    // RAW options: automatic colour normalisation and automatic optimisation of the developed picture.
    bool rawNormalize = false;
    bool rawOptimize = true;
    // The picture type 1..9 the user chose for the development, 0 for none.
    int imageType = 0;

    // An alignment will follow the load: the group and at least one of its five steps.
    bool AlignmentRequested() const
    {
        return alignmentGroup && (alignDisplacement || alignRotate || alignZoom || alignDetail || alignMicroDetails);
    }
};

// The record the model reads; a copy, so a thread keeps what it started with.
SRawDevelopmentSettings CurrentRawSettings();
void SetCurrentRawSettings(const SRawDevelopmentSettings& settings);
