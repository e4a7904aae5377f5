#pragma once
// The RAW adjust window and the colour adjust window.
#include "ui/modules/colormodulewindow.h"
#include "ui/tools/rawadjust/rawmodule.h"


