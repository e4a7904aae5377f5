#pragma once
// Pictures of the image model for the user interface: a 16-bit RGB picture, its histogram or an
// exposure's maps rendered by the engine into the shared exposure scratch buffer as 32-bit ARGB, wrapped
// in a QImage and turned into a QPixmap by the installed pixmap maker (the main window's thread-safe
// pixmap). They keep the border colour (IExposure::s_BorderColor) for the view's frame. GUI thread.
#include <QImage>
#include <QPixmap>
#include <cstdint>

// Fits the request (w, h) into W x H keeping the image's aspect ratio; a missing or too large request
// gives W x H (no enlargement). Returns whether a size was requested (w > 0 or h > 0).
bool FitSizeKeepAspect(int& w, int& h, int W, int H);

QPixmap CreatePixmapFromRGB48(const uint16_t* picture, int width, int height, int targetWidth, int targetHeight);
// flags: luminance, red, green, blue, cumulative, as MP_DrawHistogram takes them. Border colour 46, 46, 46.
QPixmap CreateHistogramPixmapFromRGB48(const uint16_t* picture, int width, int height, int targetWidth,
                                       int targetHeight, int luminance, int red, int green, int blue,
                                       int cumulative);

// Turns a rendered QImage into a pixmap; the main window installs its thread-safe maker. The default
// converts on the GUI thread and gives a null pixmap elsewhere.
using PixmapMaker = QPixmap (*)(const QImage&);
void SetPixmapMaker(PixmapMaker maker);
QPixmap MakePixmap(const QImage& image);
