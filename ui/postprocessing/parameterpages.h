#pragma once
// Parameter pages: every accepted catalogue operator gets one page of controls on the dock's page stack,
// built once while the dock reads its catalogues and never rebuilt.
#include "ui/postprocessing/ppcatalogue.h"

class HDRPostProcessingDockWidget;
class QGroupBox;

// Builds the controls of one accepted operator into page (an empty group box on the dock's page stack,
// titled with the operator's name) and returns their record; the dock appends it to m_OperatorControls.
// The time spent on each kind of element and the number of its elements are added to timings.
SPPOperatorControls BuildParameterPage(HDRPostProcessingDockWidget& dock, QGroupBox* page,
                                       const QDomElement& operatorElement, bool fromAddon, SPPReadTimings& timings);
