#pragma once
// What an operator's result depends on besides its image and its own controls, for renders that keep
// operator results between runs.
#include <cstdint>

// A stamp of the settings operators read (not the cancel, running and log switches) and of a count that
// MP_UI_TouchRenderInputs raises whenever a texture or network slot changes. Equal stamps mean an
// operator run on the same image with the same controls gives the same pixels.
uint64_t MP_UI_GetRenderInputsStamp();
void MP_UI_TouchRenderInputs();

// The global random generator's state, for MP_SetRandomSeed to take it back.
int MP_GetRandomSeed();
