// Network mask builders, in their empty-slot form: nothing is written and -1 tells the caller that no
// mask was made.
#include "engine/ops/ai/aimasks.h"

#include "engine/core/codes.h"

int MP_calcAIDepthMask(float, float, int, int, const unsigned short*, unsigned short*, MP_Params*, int, float, float)
{
    return MP_OUTOFMEMORY;
}

int MP_calcAISkyMask(float, int, int, const unsigned short*, unsigned short*, MP_Params*, int, int, int)
{
    return MP_OUTOFMEMORY;
}
