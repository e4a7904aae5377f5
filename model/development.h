#pragma once
// Development of an exposure (CExposure::Develop and its batch variant) as the RAW development settings
// ask: correction frames, brightness match, HD noise reduction, hot pixels, and one combined pre-pass for
// fast noise reduction, dark-area optimisation, white balance and the colour space, then the preview.

// The white-balance temperature mirrored on the Kelvin scale 1000..16500 about its 0.35385185 point (1000 K
// and 16500 K exchange places, about 6485 K stays); values outside [1000, 16500) pass unchanged.
float MirrorKelvinTemperature(float kelvin);

// RGB-to-XYZ (D50, Bradford-adapted) of colour space index 0 sRGB, 1 Adobe RGB, 2 ProPhoto RGB, row order;
// the sRGB matrix for any other index. And the XYZ (D50) to sRGB matrix.
const float* ColorSpaceToXYZ(int index);
extern const float kXYZToSRGB[9];
