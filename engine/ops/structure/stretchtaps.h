#pragma once
// Bilinear reads of an 8-bit picture stretched over the image. When the picture column read at a pixel
// depends only on the image column, and the picture row only on the image row, the taps split: the
// column half (two sample offsets and the weight of the right one) is taken once per run for every image
// column, the row half once per row, and a pixel only adds them. The taps are exactly those MP_tapsClamp
// gives for the same position, so the samples are the same as reading the picture position by position.

#include <cstdint>

#include "engine/core/twins/samplers_twin.h"
#include "engine/ops/frame/opframe.h"

// One half of a bilinear tap: the sample offsets of the two neighbouring columns (or rows, times the
// picture's row length) and the 14-bit weight of the second.
struct MP_StretchTaps {
    int first = 0;
    int second = 0;
    int weight = 0;
};

// The column half at picture column `position` of a picture `width` wide.
inline MP_StretchTaps MP_StretchColumn(float position, int width)
{
    const MP_BilinearTaps t = MP_tapsClamp(position, 0.0f, width, 1);
    return {t.o00, t.o10, t.wx};
}

// The row half at picture row `position` of a width x height picture.
inline MP_StretchTaps MP_StretchRow(float position, int width, int height)
{
    const MP_BilinearTaps t = MP_tapsClamp(0.0f, position, width, height);
    return {t.o00, t.o01, t.wy};
}

// One channel of the 8-bit picture on the 16-bit scale, as MP_bilinear8 reads it.
inline int MP_StretchSample8(const unsigned char* picture, const MP_StretchTaps& row, const MP_StretchTaps& column,
                             int channel)
{
    return MP_blendTaps(picture[row.first + column.first + channel], picture[row.first + column.second + channel],
                        picture[row.second + column.first + channel], picture[row.second + column.second + channel],
                        column.weight, row.weight, 6);
}

// Room for the column halves of an image `width` wide, kept between runs by the caller's block; null when it
// cannot be had.
inline MP_StretchTaps* MP_StretchColumns(MP_FrameBlock& block, int width)
{
    return static_cast<MP_StretchTaps*>(block.get(static_cast<uint64_t>(width) * sizeof(MP_StretchTaps)));
}
