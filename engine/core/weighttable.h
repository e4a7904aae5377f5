#pragma once
// Candidate weights of the non-local-means operators (engine/ops/denoise_hd/): MP_weightTable entry i =
// exp(-(i / 65535)^2 / h^2) for the run's noise width h, refilled by every such run and valid only within
// it. It is one of the run's tables (engine/core/runtables.h).

#include "engine/core/curves.h"
