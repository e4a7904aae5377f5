#pragma once
// The engine's fixed lookup tables and built-in pictures. They are process-wide arrays in static storage,
// filled once by the engine initialisation (MP_UI_Init) and only read afterwards; refilling them with the
// same builders gives the same contents, so a second initialisation is harmless.
//
// The 65,536-entry tables are indexed by a 16-bit value i standing for i / 65535.

#define MP_LUT_SIZE 65536
#define MP_COSTABLE_SIZE 16384
#define MP_COLORDIRECTION_SIZE (32 * 32 * 32)
#define MP_COLORWHEELPICTURE_SIZE 80
#define MP_MANDELBROTPICTURE_SIZE 250

// exp(-i / 65535): the falloff of the radial weight tables and of the HDR merge weights.
extern float MP_expLUT[MP_LUT_SIZE];
// sqrt(i / 65535).
extern float MP_sqrtTable[MP_LUT_SIZE];
// sqrt(sqrt(i / 65535)), in single precision.
extern float MP_root4_table[MP_LUT_SIZE];
// log2(1 + i / 65535); entry 0 holds 0.001 so that dividing by an entry is always safe.
extern float MP_log2LUT[MP_LUT_SIZE];
// cos(2 pi i / 16384), the angle formed in single precision.
extern float MP_cosTable[MP_COSTABLE_SIZE];

// Direction of a colour as an 8-bit RGB triple: entry (i * 32 + j) * 32 + k, for the top five bits
// i, j, k of red, green and blue, is the unit vector towards (i, j, k) / 32 scaled to 255, packed as
// R << 16 | G << 8 | B. Comparing these entries compares hues and saturations independently of
// brightness.
extern int MP_colorDirectionTable[MP_COLORDIRECTION_SIZE];

// The 80 x 80 colour wheel and the 250 x 250 Mandelbrot rendering, interleaved 16-bit RGB, rows top
// first: the backdrops of the position picker's colour and Mandelbrot styles.
extern unsigned short MP_colorWheelPicture[MP_COLORWHEELPICTURE_SIZE * MP_COLORWHEELPICTURE_SIZE * 3];
extern unsigned short MP_mandelbrotPicture[MP_MANDELBROTPICTURE_SIZE * MP_MANDELBROTPICTURE_SIZE * 3];

// Fills the exponential, square-root, fourth-root and logarithm tables in one pass, then the cosine table.
void MP_InitLookupTables();
// Fills MP_colorDirectionTable.
void MP_InitColorDirectionTable();
// Fills the colour-wheel picture from MP_GetColorWheelColor at (column / 80, row / 80).
void MP_InitColorWheelPicture();

// Sines over one turn in 65536 steps, built once on first use and never written again, so bands on any
// thread read them without a lock. Read with a 16-bit index (MP_SineIndex); the entry 16384 steps further
// is the cosine.
// MP_SineTable: entry i = sin(i * (1/65535) * 2 * pi) with the single-precision factors in that order.
// MP_TurnSineTable: entry i = sin(i * 9.5875264e-5), the one float nearest 2 pi / 65535.
// The two differ in the last bit of some entries; each operator keeps the one its results were made with.
const float* MP_SineTable();
const float* MP_TurnSineTable();

// 16-bit table index of an angle given in table steps (radians * 10430.378): truncated toward zero and
// wrapped modulo 65536, so negative angles read from the top of the table. An angle that is not finite
// reads entry 0.
inline unsigned short MP_SineIndex(float steps)
{
    if (steps > -2147483648.0f && steps < 2147483648.0f)
        return static_cast<unsigned short>(static_cast<int>(steps));
    if (steps > -9.2e18f && steps < 9.2e18f)
        return static_cast<unsigned short>(static_cast<long long>(steps));
    return 0;
}
