#pragma once
// Parameter pages: every accepted catalogue operator gets one page on the dock's page stack. Its parameter
// elements are read while the dock reads its catalogues; its controls are built the first time the page is
// shown or asked for, and never rebuilt.
#include <array>

#include "ui/postprocessing/ppcatalogue.h"

class HDRPostProcessingDockWidget;
class QGroupBox;

// What one page is built from: entry k holds the descriptions of the operator's elements of kind k
// (EPPParameterType), in document order.
struct SPPPageSource {
    std::array<QList<SPPControlDescription>, eGEO + 1> byKind;
};

// Reads the parameter elements of one accepted operator and marks the texture slots its texture sliders
// cover, shown or not (the texture library loads what some page may ask for). The time spent on each kind
// of element and the number of its elements are added to timings.
SPPPageSource ReadParameterPage(const QDomElement& operatorElement, bool fromAddon, SPPReadTimings& timings);

// Builds the controls of one operator into page (an empty group box on the dock's page stack, titled with
// the operator's name) and returns their record.
SPPOperatorControls BuildParameterPage(HDRPostProcessingDockWidget& dock, QGroupBox* page,
                                       const SPPPageSource& source);
