// Finishing stages whose subsystems hand in no data yet: the queries answer inactive and the stages run
// nothing. The LUT stage applies nothing until the LUT area provides a lattice.
#include "model/postprocessing/stages.h"

#include "model/postprocessing/postprocessing.h"

bool SelectivePainterStageReady() { return false; }
bool ColorModuleStageReady() { return false; }
int NetworkStageNeurons() { return 0; }

void CPostProcessing::ApplySelectivePainter(int, int, uint16_t*) {}
void CPostProcessing::ApplyColorModule(int, int, uint16_t*) {}
void CPostProcessing::ApplyLUT(int, int, uint16_t*) {}
void CPostProcessing::ApplyNetwork(int, int, uint16_t*, int, int, const SRenderSettings&) {}
