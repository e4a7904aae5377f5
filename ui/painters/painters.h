#pragma once
// The painting and geometry tool windows: the geometry painter and the stencil painter (own headers),
// the selective painter (own headers), and the texture selector.
#include <QDialog>
#include <cstdint>
#include <vector>

// The geometry painter has its own header.
#include "ui/painters/geometrypainter.h"
// So has the stencil painter.
#include "ui/painters/stencilpainter.h"

// The selective painter has its own header.
#include "ui/painters/selectivepainterwindow.h"

// The crop window has its own header; the main window finds it here.
#include "ui/tools/cropwindow.h"

// The texture selector has its own header; the windows that create the tool windows find it here.
#include "ui/postprocessing/textureselector.h"
