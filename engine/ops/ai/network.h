#pragma once
// The network module's engine-wide state.

#include <cstdint>

// Grow-only work buffer of training and feature preparation (malloc'ed) and its recorded size in
// bytes. It survives between frames while video processing is on.
extern void* MP_NN_scratch;
extern uint64_t MP_NN_scratch_size;

// Frees the work buffer and sets its size to 0, unless video processing is on.
void MP_NN_FreeBuffer();
