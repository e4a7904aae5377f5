#pragma once
// Pictures of the image model for the user interface: a 16-bit RGB picture, its histogram or an
// exposure's maps rendered by the engine as 32-bit RGB words into a picture of their own and turned into
// a QPixmap by the installed pixmap maker (the main window's thread-safe pixmap). They keep the border
// colour (IExposure::s_BorderColor) for the view's frame. GUI thread.
#include <QImage>
#include <QPixmap>
#include <cstdint>

// Fits the request (w, h) into W x H keeping the image's aspect ratio; a missing or too large request
// gives W x H (no enlargement). Returns whether a size was requested (w > 0 or h > 0).
bool FitSizeKeepAspect(int& w, int& h, int W, int H);

// The picture of a 16-bit RGB image at the target size (reduced to what the views hold), nearest pixel, in
// QImage::Format_RGB32: a pixmap made from it shares its pixels instead of copying them. Large pictures
// take blocks that are reused once the picture and every pixmap made from it are gone. Null without an
// image or memory.
QImage CreatePictureFromRGB48(const uint16_t* picture, int width, int height, int targetWidth, int targetHeight);
QPixmap CreatePixmapFromRGB48(const uint16_t* picture, int width, int height, int targetWidth, int targetHeight);
// Takes the colour of the picture's border as the view's frame colour (IExposure::s_BorderColor).
void TakeBorderColor(const QImage& picture);
// flags: luminance, red, green, blue, cumulative, as MP_DrawHistogram takes them. Border colour 46, 46, 46.
QPixmap CreateHistogramPixmapFromRGB48(const uint16_t* picture, int width, int height, int targetWidth,
                                       int targetHeight, int luminance, int red, int green, int blue,
                                       int cumulative);

// Turns a rendered QImage into a pixmap; the main window installs its thread-safe maker. The default
// converts on the GUI thread and gives a null pixmap elsewhere.
using PixmapMaker = QPixmap (*)(const QImage&);
void SetPixmapMaker(PixmapMaker maker);
QPixmap MakePixmap(const QImage& image);
