#pragma once
// A frame ffmpeg extracted as an uncompressed 24-bit BMP, read into a bitmap on the calling thread. The
// frames come from our own extraction into the handler's private folder, so they need neither the image
// decoder's process nor its format detection; anything but the one plain layout ffmpeg writes is refused
// (nullptr), and the caller then loads the file the ordinary way.
#include <FreeImage.h>

#include <QString>

// The bitmap of a BMP file of bottom-up rows of blue, green, red, each padded to four bytes: a 24-bit
// bitmap whose scan lines hold the file's rows as they are. Sizes are checked against the file before
// anything is allocated.
FIBITMAP* ReadFrameBitmap(const QString& path);
