#include "engine/core/services/brushstamp.h"

#include <cstdlib>

uint32_t* MP_previewStampBuffer = nullptr;

void MP_FreePreviewOverlayPattern()
{
    std::free(MP_previewStampBuffer);
    MP_previewStampBuffer = nullptr;
}
