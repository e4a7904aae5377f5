#pragma once
// The light of an hour for the time-of-day operator, from two day tables indexed by the whole hour.

struct MP_DaytimeLight {
    float temperature;  // 0..1 on the 1000..16500 K scale
    float brightness;   // 0 at night, about 1 at noon
    float exponent;     // darkening exponent g of the time table
    float kelvin;       // temperature x 15500 + 1000
};

// The light of slider value v (hour 24 x 0.9999 x v, v held inside 0..1).
MP_DaytimeLight MP_daytimeLight(float v);

// Exposure exponent of an image of average luminance a (0..1): 0.15 for black, 1 for 0.5, 1.85 for white.
inline float MP_daytimeExposureExponent(float a) { return (a - 0.5f) * 1.7f + 1.0f; }
