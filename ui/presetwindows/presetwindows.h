#pragma once
// The preset tool windows the main window creates once: tone-mapping style and interface style, the
// gradient and grain-default choosers, and the preset combination.
#include <QDialog>

#include "ui/presets/presetcombiner.h"
#include "ui/presetwindows/choosers.h"
#include "ui/presetwindows/styleselectwindow.h"
#include "ui/presetwindows/tmstylewindow.h"
