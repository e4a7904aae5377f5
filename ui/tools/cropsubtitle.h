#pragma once
// The crop window's subtitle painter in its least form: the crop's text in white on the painter's
// device, sized by the device and the size step, centred, at the top or bottom inset by a twentieth of
// the height. The image writer burns what it paints into a cropped picture.
#include "model/loading/crop_compose.h"

class QPainter;

namespace crop_window {

// Point size of the text on a device of width x height: min(width, height) / d with d = 40, 30 or 20
// for size steps 0, 1 and 2, at least 0.01; 0 for any other step (nothing is painted).
double SubtitlePointSize(int width, int height, int sizeStep);
void PaintSubtitle(QPainter& painter, const SCropData& crop);

}  // namespace crop_window
