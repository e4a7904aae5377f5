#pragma once
// Whether the finishing stages of the selective painter, the colour module and the neural network have
// anything to apply. Each subsystem hands in its data here; a stage that holds none answers inactive and
// the render passes it by.

struct SRenderSettings;
// The painter window handed in its paint data block.
bool SelectivePainterStageReady(const SRenderSettings& settings);
// The colour module handed in a layer table.
bool ColorModuleStageReady(const SRenderSettings& settings);
// Neurons of the current network (0 when none is loaded).
int NetworkStageNeurons();
