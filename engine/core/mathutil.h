#pragma once
// Small helpers shared by operators, band workers and the interface: luminance presets, a sort of 16-bit
// samples, float and int math wrappers, RGB <-> HSV / HSL and RGB <-> painter's (RYB) hue conversions,
// membership weights of skin, sky and vegetation colours, the engine's pseudo-random generators and its
// millisecond timers. Colour components are 0..1 unless stated; hues of the wheel conversions are degrees.
#include <cmath>
#include <cstdint>

// ---- Luminance

// Preset 1: equal thirds; 2: Rec. 709 (0.2125, 0.7154, 0.0721); 3: Rec. 601 (0.299, 0.587, 0.114).
// Any other preset writes nothing; null out-pointers are skipped. The weights themselves live with the
// settings (MP_UI_SetLuminanceWeights / MP_UI_GetLuminanceWeights).
void MP_UI_GetLuminancePresetWeights(int preset, float* r, float* g, float* b);

// ---- Sorting

// Sorts values[first..last] (inclusive) ascending.
void MP_QuickSortUShort(unsigned short* values, int first, int last);

// ---- Math wrappers (single precision)

inline float MP_fabs(float x) { return std::fabs(x); }
inline float MP_log(float x) { return std::log(x); }
inline float MP_log2(float x) { return std::log(x) / std::log(2.0f); }
inline float MP_logBase(float x, float base) { return std::log(x) / std::log(base); }
inline float MP_exp(float x) { return std::exp(x); }
inline float MP_sqrt(float x) { return std::sqrt(x); }
inline float MP_pow(float x, float y) { return std::pow(x, y); }
inline float MP_fmin(float a, float b) { return a <= b ? a : b; }
inline float MP_fmax(float a, float b) { return a >= b ? a : b; }
inline int MP_min(int a, int b) { return a <= b ? a : b; }
inline int MP_max(int a, int b) { return a >= b ? a : b; }
inline float MP_sign(float x) { return x == 0.0f ? 0.0f : (x > 0.0f ? 1.0f : -1.0f); }
// Clamp to low..high. NaN fails every comparison and gives low: a control that is not a number takes
// its lower bound instead of travelling on into an index or a 16-bit sample.
inline float MP_clamp(float x, float low, float high) { return x >= low ? (x <= high ? x : high) : low; }
inline int MP_clampInt(int x, int low, int high) { return x < low ? low : (x > high ? high : x); }

// ---- Float to integer, defined for every float

// static_cast<int> of NaN or of a value beyond the int range is undefined (INT_MIN on x86, then used as
// an index). These helpers clamp in the float domain first.

// Truncation toward zero into low..high; NaN gives low.
inline int MP_toInt(float x, int low, int high)
{
    return x >= static_cast<float>(low) ? (x < static_cast<float>(high) ? static_cast<int>(x) : high) : low;
}
// Truncation into the whole int range; NaN gives 0. For values whose range the caller bounds later.
inline int MP_truncToInt(float x)
{
    return x == x ? MP_toInt(x, -2147483647 - 1, 2147483647) : 0;
}
// A luminance weight in 14-bit fixed point, trunc(w * 16384) with w taken as 0..1 (NaN as 0).
inline int MP_weight14(float w) { return MP_toInt(w * 16384.0f, 0, 16384); }

// Scales the 3-vector v in place to unit length (a zero vector becomes 0.57735 in each component, the
// unit diagonal), copies it to out and returns out.
float* MP_normalize3(float* out, float* v);

// ---- Colour conversions (the same formulas as the device kernels of the same names)

void MP_RGBtoHSV(float r, float g, float b, float* h, float* s, float* v);
// Sector 6 or above (h >= 1) and negative hues leave the outputs unwritten.
void MP_HSVtoRGB(float h, float s, float v, float* r, float* g, float* b);
void MP_RGBtoHSL(float r, float g, float b, float* h, float* s, float* l);
float MP_hue2rgb(float p, float q, float t);
void MP_HSLtoRGB(float h, float s, float l, float* r, float* g, float* b);
// Hue on the RGB wheel <-> hue on the painter's wheel, degrees; hues outside [0, 360) come back unchanged.
float MP_hueRGBtoRYB(float hue);
float MP_hueRYBtoRGB(float hue);
// The 25 breakpoints of the two wheels, 0 to 360: RGB hue MP_hueWheelRgb[k] sits at painter's hue
// MP_hueWheelRyb[k], and the maps above are linear between them.
extern const float MP_hueWheelRgb[25];
extern const float MP_hueWheelRyb[25];

// Membership 0..1 of an HSV colour in skin tones, sky blue and vegetation green; tolerance t 0..1 widens
// the hue window and softens the falloff.
float MP_calcSkinWeight(float h, float s, float v, float t);
float MP_calcSkyWeight(float h, float s, float v, float t);
float MP_calcGrassWeight(float h, float s, float v, float t);

// ---- Pseudo-random numbers

// One step of the engine's linear congruential generator on a local state: state = state × 214013 +
// 2531011 (mod 2^32); returns bits 16..30 of the new state (0..32767). Band workers run their own
// sequence from the per-slot seed of their band with it.
inline int MP_RandomNext(uint32_t& state)
{
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFFu);
}

void MP_SetRandomSeed(int seed);
int MP_Random();  // next value 0..32767 of the global generator
void MP_UI_NextRandomSeed();  // the global seed becomes the generator's next value
// The same generator on 16 per-slot seeds (slot 0..15; other slots are ignored and draw 0).
void MP_SetRandomSeedSlot(int slot, int seed);
int MP_RandomSlot(int slot);
int MP_GetRandomSeedSlot(int slot);

// ---- Timers (milliseconds, monotonic clock)

void MP_StartTimer();
double MP_StopTimer();  // ms since MP_StartTimer
double MP_GetTimeStamp();  // the clock in ticks (nanoseconds)
double MP_GetElapsedTime(double stamp);  // ms since the stamp
