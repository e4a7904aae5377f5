#pragma once
// The colour module's selection works on quantised colours: every RGB48 pixel is looked up in a
// 128 x 128 x 128 cube at [R >> 9][G >> 9][B >> 9]. The HSV cube below holds the hue, saturation and
// value of each cell's colour, so a selection evaluates its weight once per cell instead of once per
// pixel.

#define MP_CM_CUBE_SIZE 128

// Cell [ri][gi][bi] (red slowest, blue fastest) at index ((ri * 128 + gi) * 128 + bi) * 3: hue,
// saturation and value of the colour (ri, gi, bi) / 127, each stored as trunc(x * 65535). Hue in
// turns (0 red, 1/3 green, 2/3 blue). 12 MiB of static storage, written only by MP_CM_InitHSVTable.
extern unsigned short MP_CM_HSVTable[MP_CM_CUBE_SIZE * MP_CM_CUBE_SIZE * MP_CM_CUBE_SIZE * 3];

// Fills MP_CM_HSVTable on the calling thread with the conversion of MP_RGBtoHSV.
void MP_CM_InitHSVTable();
