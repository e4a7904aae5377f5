#pragma once
// The pictures of the gradient chooser's buttons: each gradient preset drawn by the geometry painter's
// view over a flat grey picture, so a button shows exactly the mask the preset gives. The pictures are
// made once by tools/gradient_pictures and embedded as the icons "Gradient01" .. "Gradient88".
#include <QImage>

namespace gradient_pictures {

constexpr int kSide = 80;

// Preset 0..87 as a kSide x kSide opaque picture; a null image outside that range or while the engine
// is calculating (the view then draws nothing).
QImage Render(int index);

}  // namespace gradient_pictures
