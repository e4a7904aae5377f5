#pragma once
// The one writer of 16-bit RGB pictures to image files: optionally cropped and subtitled, then chosen by
// the ending of the path: 8-bit ".tif", ".pn8" (written as ".png"), ".jpg", ".webp"; 16-bit ".tiff",
// ".png", ".jp2", ".ppm"; 32-bit float ".hdr", ".exr" (uncompressed half floats), ".tif32" (written as
// ".tif") and ".pfm". Headless: it reads one file-format options record, never widgets, so the batch
// thread can write with a copy. Progress, success and errors are posted for the save stage (4).
//
// A file is written into a temporary file in the target folder and renamed over the target only after
// FreeImage reported success: a failed save never destroys an existing file of that name.
#include <FreeImage.h>

#include <QString>
#include <cstdint>
#include <functional>

#include "model/loading/crop_compose.h"

// The options window's file-format page as values. Sliders as fractions 0..1 of their range; the
// compression combo boxes by index.
struct SFileFormatOptions {
    float jpgQuality = 0.9f;  // quality 10 + 90 x fraction
    bool jpgProgressive = false;
    bool jpgOptimize = false;
    int tifCompression = 3;  // 0 none, 1 PackBits, 2 Deflate, 3 LZW, other: FreeImage's default
    int pngCompression = 2;  // 0 none, 1 fastest, 2 default, 3 best, other: FreeImage's default
    bool pngInterlace = false;
    float webpQuality = 0.9f;  // quality 1 + 99 x fraction
    bool webpLossless = false;
};

// What a path's ending asks for; kNone for an ending the writer does not know.
enum class EImageFileKind { kNone, k8Bit, k16Bit, k32Bit };
struct SImageFileFormat {
    EImageFileKind kind = EImageFileKind::kNone;
    int format = FIF_UNKNOWN;  // FreeImage format
    const char* progressText = nullptr;  // the translation key of "wird als ... gespeichert."
    bool thumbnail = false;
    QString writtenPath;  // the path the file gets (".pn8" becomes ".png", ".tif32" ".tif")
};
SImageFileFormat ImageFileFormatOf(const QString& path);

// FreeImage save flags of a format with the options; jpegQuality is the writer's quality argument.
int TiffFlags(int compressionIndex);
int PngFlags(const SFileFormatOptions& options, bool thumbnailJobRunning);
int JpegFlags(const SFileFormatOptions& options, int jpegQuality);
int WebpFlags(const SFileFormatOptions& options);
// The JPEG quality the writer uses: quality when it lies in 1..99, else the slider's 10..100.
int EffectiveJpegQuality(const SFileFormatOptions& options, int quality);

// Fills a float bitmap of the series' size with the HDR fusion of its first active exposure; false when
// it cannot (then the 16-bit picture is converted instead).
using SeriesFusion = std::function<bool(FIBITMAP* floatBitmap)>;

struct SImageWriteRequest {
    QString path;
    const uint16_t* pixels = nullptr;  // width x height x 3, the caller's, never written
    int width = 0;
    int height = 0;
    int quality = 100;  // JPEG quality when 1..99
    bool fromSeries = false;  // 32-bit only: the picture is the merged series image
    const float* preparedFloat = nullptr;  // 32-bit only: the caller's float RGB of the same size
    QString sourcePath;  // accepted and not used
    const SCropData* crop = nullptr;
    SubtitlePainter painter;  // paints the crop's subtitle
    SeriesFusion fusion;  // 32-bit from the series without a prepared float picture
};

// Writes the picture; true when a file was written. Every outcome is posted for stage 4.
bool SaveImageFile(const SImageWriteRequest& request, const SFileFormatOptions& options);

// Writes a float bitmap (FIT_RGBF) the caller built to one of the 32-bit endings (".tif32" always LZW);
// other endings are ignored. The bitmap stays the caller's; values it holds that are not finite or beyond
// the format's range (an EXR's half floats end at 65504) are replaced in it by the format's largest value
// (NaN by 0) before writing, with the count logged, as SaveImageFile does. True when a file was written.
bool SaveFloatImageFile(const QString& path, int width, int height, FIBITMAP* bitmap);

// Saves bitmap to path through a temporary file in the same folder, renamed over path after success. The
// temporary file is named ".NAME.PID-N.part" (NAME the target's file name, PID this process, N a counter);
// before it is made, the folder's temporary files of ended processes are removed.
bool SaveBitmapReplacing(int format, FIBITMAP* bitmap, const QString& path, int flags);

// Removes the temporary files that killed saves left in folder: regular files named exactly
// ".NAME.PID-N.part" whose process PID no longer runs. Links are neither followed nor removed, other names
// are never touched, and a running process's file (this process's included) stays. Returns how many went.
int RemoveStaleTemporaryFiles(const QString& folder);
// The same at start: the per-user folder, each folder directly inside it (the undo points) and the
// default project folder when one is given; folders reached through links are not entered.
int RemoveStaleTemporaryFilesAtStart(const QString& userFolder, const QString& projectFolder);

// Whether Debian's FreeImage can write the bitmap type in that format.
bool CanWrite(int format, FREE_IMAGE_TYPE type, int bpp);
