#pragma once
// Candidate weights of the non-local-means operators (engine/ops/denoise_hd/): entry i = exp(-(i / 65535)^2
// / h^2) for the run's noise width h, refilled by every such run and valid only within it. It sits beside
// the curve tables of curves.h and is defined with them.

#include "engine/core/curves.h"

extern float MP_weightTable[MP_CURVE_TABLE_SIZE];
