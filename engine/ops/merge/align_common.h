#pragma once
// Pieces shared by the alignment searches: the scratch block, the bitmap of the image to align with its
// contrast test, the acceptance rule and the timing line. Internal to the merge family.
#include <cstdint>

namespace align_common {

// Bitmap A, smoothing scratch B and image copy C of one search.
struct Work {
    uint8_t* a = nullptr;
    uint8_t* b = nullptr;
    uint16_t* c = nullptr;
    void* owned = nullptr;  // the block this search allocated itself
};

// Takes A, B and C from the caller's block, or allocates a block when there is none. False when the
// allocation fails.
bool acquire(Work& work, uint8_t* scratch, int width, int height);
void release(Work& work);

// Builds the bitmap of the image into A. MP_NOSTRUCTURE when its high percentile lies below 0.001 of
// full scale or its low one above 0.999, and, with flatIsEmpty, when all three percentiles coincide
// within 0.0001; otherwise MP_SUCCESS.
int buildBitmap(int group, const uint16_t* image, const Work& work, int width, int height, bool flatIsEmpty);

// Smooths A with radius 2, B as scratch.
void smooth(int group, const Work& work, int width, int height);

// Builds the bitmap of C into A, smooths it when asked and returns its sampled match ratio against the
// reference bitmap.
float ratioOfCopy(int group, const Work& work, int width, int height, const uint8_t* referenceBitmap,
                  bool smoothIt);

// A transform replaces the image only when it gains at least the minimum improvement and reaches the
// minimum equality.
bool accepts(float after, float before);

// Copies C into the image (or the image into C) with the engine's thread count as band count.
void copyInGroup(int group, int width, int height, const uint16_t* source, uint16_t* destination);

// The i-th offset of the sequence 0, -1, 1, -2, 2, ...
inline int zigzag(int i)
{
    const int k = (i + 1) / 2;
    return (i & 1) ? -k : k;
}

// Prints "<name> %f -> %f | Time:%9.2f ms" when the engine's diagnostic switch is on.
void logTiming(const char* name, const float* before, const float* after, double startStamp);

}  // namespace align_common
