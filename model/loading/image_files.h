#pragma once
// FreeImage access of the image loaders: a file's format from its contents or its name, loading it as a
// bitmap, the file name of a path, the size check every picture read from a file passes, and turning a
// bitmap upright by its EXIF orientation. Paths reach FreeImage through its 8-bit functions in the file
// system's encoding (QFile::encodeName); its wide-character functions exist only on Windows. All of
// these may run on any thread.
#include <FreeImage.h>

#include <QString>
#include <cstdint>

#include "model/loading/decoder_protocol.h"

// The format FreeImage reads from the file's contents (size: bytes to examine, 0 for its default); -1
// when unknown or the file cannot be opened.
int GetFiFileTypeFromPath(const QString& path, int size);
// The format guessed from the file name's extension; -1 when unknown.
int GetFiFormatFromFileName(const QString& path);
// The bitmap, or null when the file cannot be read in that format.
FIBITMAP* LoadFiBitmapFromPath(int format, const QString& path, int flags);
// Writes the bitmap in that format; false when it cannot be written or any write fell short (a full
// disk), after which the file is incomplete.
bool SaveFiBitmapToPath(int format, FIBITMAP* bitmap, const QString& path, int flags);
// The part after the last "\\" or "/".
QString FileNameFromPath(const QString& path);
// True for a regular file. A pipe, device, socket or folder is never handed to a reader that opens
// by name: a pipe would block it for ever.
bool IsRegularFilePath(const QString& path);

// Largest picture the program takes, in pixels (see decoder_protocol::kMaxPixels).
constexpr int64_t kMaxImagePixels = decoder_protocol::kMaxPixels;
// Both sides positive and their product, in 64 bits, at most kMaxImagePixels.
bool IsAcceptedImageSize(int64_t width, int64_t height);

// With the automatic rotation of the RAW development options on, a bitmap whose EXIF orientation is
// "bottom, right side" is turned by 180 degrees, "right side, top" a quarter clockwise and "left side,
// bottom" a quarter counter-clockwise, and then marked upright. Returns the bitmap to use: a new one
// after a rotation (the given one is released), else the given one; null passes through.
FIBITMAP* RotateByExifOrientation(FIBITMAP* bitmap);
// Sets the EXIF orientation to "top, left side" when the bitmap carries one. FreeImage's JPEG loader
// turns a picture by its orientation but leaves the tag, which would have it turned a second time.
void MarkExifUpright(FIBITMAP* bitmap);

// What the loaders read of the RAW development options while they run; that window keeps them in step
// with its check boxes. Until it exists both are off.
class CRawLoadOptions {
public:
    // "Kameradislay Anpassung": measure the mean luminance of a RAW file's embedded preview.
    static void SetCameraDisplayAdjustment(bool on);
    static bool CameraDisplayAdjustment();
    // Turn loaded pictures upright by their EXIF orientation.
    static void SetAutoRotate(bool on);
    static bool AutoRotate();
};
