#pragma once
// The subtitle of a crop: white text centred at the bottom or top edge of a rectangle, sized by the
// rectangle and the size step, optionally over a translucent box. The crop view paints it into the frame
// (with the box when the description asks for one); the image writer burns what it paints on a black
// picture of the crop's size into the cropped image.
#include "model/loading/crop_compose.h"

class QPainter;

// Paints the description's subtitle into the rectangle (left, top) .. (right, bottom). Nothing unless the
// rectangle has a positive width and height and the size step is 0, 1 or 2. The box is painted only with
// background set, a text and the description's background flag.
void PaintCropSubtitle(QPainter* painter, int left, int top, int right, int bottom, const SCropData& crop,
                       bool background);

namespace crop_window {

// Point size of the text in a rectangle of width x height: min(width, height) / d with d = 40, 30 or 20
// for size steps 0, 1 and 2, at least 0.01; 0 for any other step (nothing is painted).
double SubtitlePointSize(int width, int height, int sizeStep);
// The writer's painter: the subtitle over the whole device, without box.
void PaintSubtitle(QPainter& painter, const SCropData& crop);

}  // namespace crop_window
