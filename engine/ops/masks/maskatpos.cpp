#include "engine/ops/masks/maskatpos.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/settings/calc.h"

unsigned short* MP_createmask_buffer = nullptr;
int MP_createmask_width = 0;
int MP_createmask_height = -1;
int MP_createmask_type = 0;

void MP_UI_ReleaseCreateMaskBuffer()
{
    std::free(MP_createmask_buffer);
    MP_createmask_buffer = nullptr;
    MP_createmask_width = 0;
    MP_createmask_height = -1;
    if (MP_UI_GetVerbose() == 1)
        std::printf("MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n");
}
