#pragma once
// Reading image files for the rest of the program: a file as a FreeImage bitmap (the load threads' one
// decode, turned upright), its size without decoding its pixels where the format allows, and a file
// straight into a caller's 16-bit RGB or grey buffer at the caller's size. Progress, when asked for, is
// posted for the load stage (1); the caller opens the progress.
#include <FreeImage.h>

#include <QString>
#include <cstddef>
#include <cstdint>

// The file's bitmap (the caller's, released with FreeImage_Unload) or null. previewLuminance, when given,
// receives the RAW preview luminance (-1 when not measured).
FIBITMAP* LoadImageToFiBitmap(const QString& path, float* previewLuminance);

// The picture's size as loading would give it (turned by its EXIF orientation as the loaders turn it),
// read from the file's header by the decoder process where FreeImage can, else by decoding the file. False, outputs untouched, when
// the file is not a readable image or its size is beyond the program's cap.
bool GetImageFileSize(const QString& path, int* width, int* height);

// Result codes of the buffer loaders (the engine's).
enum : int { kLoadOk = 0, kLoadFailed = -1, kLoadNoBuffer = -2, kLoadNoResolution = -7, kLoadNoPath = -8 };

// Loads the file into buffer (width x height x 3 values; bufferValues says how many the buffer holds),
// rescaled with Catmull-Rom when the file's size differs. fileWidth and fileHeight (may be null) receive
// the file's size. The buffer is untouched unless the result is kLoadOk. A requested size that does not
// fit the buffer gives kLoadNoResolution.
int LoadImageToBuffer(const QString& path, int width, int height, uint16_t* buffer, size_t bufferValues,
                      int* fileWidth, int* fileHeight, bool progress);

// Loads the file as grey (the integer mean of R, G and B) into buffer (width x height values, of
// bufferValues), always through a Catmull-Rom rescale to the requested size.
int LoadImageToGreyBuffer(const QString& path, int width, int height, uint16_t* buffer, size_t bufferValues);

// How many rescaled copies the buffer loaders have made since the program started.
int64_t BufferLoaderRescales();
