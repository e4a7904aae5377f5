#pragma once
#include <cstdint>

// The kept operator steps of the main buffer's render. A render of the main buffer keeps the image after
// each operator and, while the image entering the operators, the engine's render inputs and the stack up
// to an operator stay the same, takes it from there instead of running those operators again. Steps are
// kept only while the program's own kernel runner runs the operators: another runner may do anything with
// a run. GUI thread, like the render.

// Forgets the kept steps: the next render runs every operator. Their blocks stay, so that render writes
// its steps into pages already touched; FreeWorkBuffers and a render of another size free them. Called
// while a render runs (from events it handles), that render keeps nothing and forgets them when it ends.
void DropRenderSteps();
// How many of the stack's operators the last main-buffer render took from kept steps.
int RenderStepsTaken();
// True while no other kernel runner is set (model_services.h).
bool KernelRunnerIsDefault();

// The render's grow-only copy of the working image (the image entering an operator, or the source the
// network stage reads), kept between renders so a repeated render touches no fresh pages; nullptr when no
// block can be had. One stage holds it at a time; FreeWorkBuffers frees it.
uint16_t* RenderStageCopy(int width, int height);
