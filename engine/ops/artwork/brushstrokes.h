#pragma once
// Layer sizes of the brush and watercolour strokes.

// Half-size s of stroke layer k of L, largest first. Brush strokes: reach = "Größe" x preview scale x tip
// width x 3, falling linearly to a little above 0.2 of it in the last layer, at least 1. Watercolour
// strokes: reach = tip width x preview scale, falling with (1 - 0.99 k / L)^decay, decay = "Feinheit" + 1,
// at least 2.
int MP_BrushLayerSize(int layer, int layers, float reach);
int MP_WatercolourLayerSize(int layer, int layers, float reach, float decay);
