#pragma once
// Layer blend modes. The blend itself (MP_calcLayerMethod, MP_calcLayerMethodOpacity) is defined once
// for the processor and the OpenCL kernels in twins/blend_twin.h; this header adds the data the user
// interface lists the modes by.

#include "engine/core/twins/blend_twin.h"

#define MP_BLENDMODE_MAX 105        // highest mode number
#define MP_BLENDMODE_COUNT 103      // "Normal" and the 102 blend modes
#define MP_BLENDMODE_SEPARATOR -1   // marks a separator line in the list order
#define MP_BLENDMODE_LIST_LENGTH 124  // 103 modes in 22 groups: 103 entries and 21 separators

// The order of the layer control's list: mode numbers, groups divided by MP_BLENDMODE_SEPARATOR.
extern const int MP_blendModeListOrder[MP_BLENDMODE_LIST_LENGTH];

// 1 for 0 ("Normal") and the blend modes 1..47, 50..58, 60..105; 0 for every other number.
int MP_isBlendMode(int mode);

// Translation key of a mode as UTF-8 ("Blendmode Normal", ...); nullptr for a number that is no mode.
const char* MP_getBlendModeKey(int mode);
