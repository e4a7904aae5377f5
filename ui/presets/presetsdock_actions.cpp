// The dock's toolbar actions that open other windows: preset import and export, the gallery, the preset
// browser and the shop page.
#include "ui/presets/presetsdock.h"

void HDRPresetsDockWidget::presetBrowserButtonClicked() {}

void HDRPresetsDockWidget::galleryButtonClicked() {}

void HDRPresetsDockWidget::importButtonClicked() {}

void HDRPresetsDockWidget::exportButtonClicked() {}

void HDRPresetsDockWidget::shopButtonClicked() {}
