#pragma once
// Work buffers of the selective painter's texture effect.

#include <cstdint>

// The auto-adapt buffers: three work blocks (malloc'ed) and their common recorded size in bytes. They
// are released on a project reset and at engine exit; the release tolerates blocks that never existed.
extern void* MP_autoadapt_buffer[3];
extern uint64_t MP_autoadapt_size;

// Frees each auto-adapt block that exists, sets its pointer to null and the recorded size to 0.
void MP_FreeScratchSet();
