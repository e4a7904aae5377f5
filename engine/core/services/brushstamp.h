#pragma once
// The painting overlay of the central preview: a soft disc stamp of 32-bit words 0xAARRGGBB in the
// brush colour and strength, engine-owned and rebuilt only when its size, colour or strength changes.

#include <cstdint>

// The stamp (malloc'ed), null while there is none.
extern uint32_t* MP_previewStampBuffer;

// Frees the stamp and sets its pointer to null (engine exit).
void MP_FreePreviewOverlayPattern();
