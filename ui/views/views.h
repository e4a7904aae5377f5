#pragma once
// The views the main window creates at start: the panorama view and the variants browser.
#include "ui/views/algorithmbrowser.h"
#include "ui/views/panoramaview.h"
