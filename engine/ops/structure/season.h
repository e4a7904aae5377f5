#pragma once
// The settings of a day of the year for the season operator, interpolated between five season points.

struct MP_SeasonSettings {
    float palette[8];    // colour palette strengths: red, orange, yellow, green, sky blue, royal blue, purple, magenta
    float temperature;   // colour temperature control
    float highlights;    // light and shadow "Lichter anpassen"
};

// The settings of slider value v (season position 4 x 0.9999 x v, v held inside 0..1).
MP_SeasonSettings MP_seasonSettings(float v);
