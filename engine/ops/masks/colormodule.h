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

// ---- Selections
//
// A selection takes the colours whose hue lies in hueMin..hueMax (turns; hueMin > hueMax for a range
// through red), whose saturation lies in satMin..satMax and whose value reaches the threshold. Softness
// widens both ranges by soft margins (saturation by softness / 2, hue by that / 2 pi turns) with a squared
// linear ramp; below the threshold T the weight falls by 1 - ((T - v) / max(0.001, T))^4. Inverted
// selections give 1 - weight.

// Selection weight 0..1 of one colour (r, g, b in 0..1). A non-zero debug flag prints the arguments and the
// colour's HSV.
float MP_CM_CalcSelectionWeight(float r, float g, float b, float hueMin, float hueMax, float satMin, float satMax,
                                float valueThreshold, float softness, int inverted, int debug);

// The value weight of the threshold for every 16-bit value v: 1 - ((T - x) / max(0.001, T))^4 with
// x = v / 65535 when T > x, else 1. Kept in MP_CM_ValueWeightTable until the next selection.
void MP_CM_CreateValueWeightTable(float valueThreshold);
extern float MP_CM_ValueWeightTable[65536];

// Selection weight of every cell of the 128^3 colour cube, from the HSV cube and the value weight table
// (which must have been built for the same threshold): MP_CM_RGBTable[(R >> 9) * 16384 + (G >> 9) * 128 +
// (B >> 9)] is the weight of an RGB48 pixel, 0..65535.
void MP_CM_CreateRGBTable(float hueMin, float hueMax, float satMin, float satMax, float valueThreshold,
                          float softness, int inverted);
extern unsigned short MP_CM_RGBTable[MP_CM_CUBE_SIZE * MP_CM_CUBE_SIZE * MP_CM_CUBE_SIZE];

// Grey16 mask of a selection over an RGB48 image: every value the weight of its pixel's cell. 0, or -2 for
// a null image or mask; an image with a side below 1 gives an empty mask.
int MP_CM_CreateGrey16MaskBySelection(float hueMin, float hueMax, float satMin, float satMax, float valueThreshold,
                                      float softness, int inverted, const unsigned short* image,
                                      unsigned short* mask, int width, int height);

// Grey16 mask of the colours that cannot be picked: 0 where satMin <= S <= satMax and valueMin <= V <=
// valueMax (S = (max - min) / max with a chroma of 0 counted as 0.001, V = max; S = V = 0 for black),
// 65535 elsewhere. 0, or -2 for a null image or mask.
int MP_CM_CreateGrey16MaskByPickablilty(float satMin, float satMax, float valueMin, float valueMax,
                                        const unsigned short* image, unsigned short* mask, int width, int height);

// ---- Colour layers

#define MP_CM_LAYERS 10

// Up to ten colour layers, applied in index order. Layer i selects by its source fields and moves the
// selected colours towards its destination hue, saturation and value.
struct MP_CMEffectsJob {
    int width;
    int height;
    unsigned short* src;  // RGB48
    unsigned short* dst;  // RGB48; may be src
    int active[MP_CM_LAYERS];
    float srchuemin[MP_CM_LAYERS];
    float srchuemax[MP_CM_LAYERS];  // below srchuemin for a range through red
    float srcsatmin[MP_CM_LAYERS];
    float srcsatmax[MP_CM_LAYERS];
    float srcval[MP_CM_LAYERS];       // value threshold
    float srcsoftness[MP_CM_LAYERS];  // 0: hard edges
    int inverted[MP_CM_LAYERS];
    float dsthue[MP_CM_LAYERS];
    float dstsat[MP_CM_LAYERS];
    float dstval[MP_CM_LAYERS];
    float dstsatcontrast[MP_CM_LAYERS];  // 0..1, 0.5 neutral
    float dstvalcontrast[MP_CM_LAYERS];  // 0..1, 0.5 neutral
};

// Applies the active layers: each pixel of weight t > 0 is converted to HSV, its hue shifted by
// dsthue - the centre of the source hue range, its saturation by the distance of dstsat from the centre of
// the saturation range (times 1 + half the range's width) and stretched by the saturation contrast around
// 0.5, its value shifted by dstval - srcval; back in RGB the value contrast stretches each channel around
// 0.5, and the result is mixed with the input by t. The first active layer reads src, later ones dst;
// pixels of weight 0 are copied by the first layer. With no active layer a separate dst receives a copy
// of src. 0, or -2 for a null record, src or dst, -1 when a layer table cannot be allocated.
int MP_UI_CalcCMEffects(const MP_CMEffectsJob* job);
