/*
 * Saves 16-bit RGB pixels or a finished float bitmap as an image file whose format follows from
 * the path's ending. SaveImageFile crops if asked, looks up the ending, fills a bitmap of 8, 16 or
 * 32 bits per channel and passes it to SaveBitmapReplacing; SaveFloatImageFile brings its own
 * bitmap to the same step. There the file is written under a temporary name beside the target and
 * then renamed over it. Process id and an atomic counter keep the temporary names of simultaneous
 * saves apart, and leftovers of ended processes are removed before a new one is written.
 */
#include "model/loading/image_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <limits>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <new>
#include <vector>

#include "engine/core/buffers.h"
#include "engine/core/convert.h"
#include "engine/core/mathutil.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/interface.h"
#include "gui/base/progress_report.h"
#include "model/loading/image_files.h"
#include "model/model_services.h"

namespace image_writer {

QString Tr(const char* text) { return ModelTr("HDRMainWindow", text); }

// One ending of the writer: how many last characters it is compared with is its length.
struct SEnding {
    const char* ending;
    EImageFileKind kind;
    int format;
    const char* progressText;
    // Read in the 8- and 16-bit branch of SaveImageFile; the 32-bit branch attaches no preview.
    bool thumbnail;
    const char* writtenEnding;  // null: the path stays
};

// The dot belongs to the ending, so ".tiff" and ".tif32" are not taken for ".tif" and the order of
// the rows does not matter. ".pn8" and ".tif32" merely choose a bit depth and are replaced in the
// written name. The texts are marked for translation here and translated by Tr at the time of the
// save, so both must use the same context.
constexpr SEnding kEndings[] = {
    {".tif", EImageFileKind::k8Bit, FIF_TIFF, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .tif gespeichert."), true, nullptr},
    {".pn8", EImageFileKind::k8Bit, FIF_PNG, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .png gespeichert."), false, ".png"},
    {".jpg", EImageFileKind::k8Bit, FIF_JPEG, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .jpg gespeichert."), true, nullptr},
    {".webp", EImageFileKind::k8Bit, FIF_WEBP, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .webp gespeichert."), true, nullptr},
    {".tiff", EImageFileKind::k16Bit, FIF_TIFF, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .tiff gespeichert."), true, nullptr},
    {".png", EImageFileKind::k16Bit, FIF_PNG, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .png gespeichert."), false, nullptr},
    {".jp2", EImageFileKind::k16Bit, FIF_JP2, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .jp2 gespeichert."), false, nullptr},
    {".ppm", EImageFileKind::k16Bit, FIF_PPMRAW, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .ppm gespeichert."), false, nullptr},
    {".hdr", EImageFileKind::k32Bit, FIF_HDR, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als HDR .hdr gespeichert."), false, nullptr},
    {".exr", EImageFileKind::k32Bit, FIF_EXR, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als OpenEXR .exr gespeichert."), false, nullptr},
    {".tif32", EImageFileKind::k32Bit, FIF_TIFF, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .tif32 gespeichert."), false, ".tif"},
    {".pfm", EImageFileKind::k32Bit, FIF_PFM, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .pfm gespeichert."), false, nullptr},
};

void PostMemoryError()
{
    PostMessage(CATEGORY_SAVE, Tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2, 1.0f);
}

void PostOutcome(bool ok, const QString& path)
{
    if (ok)
        PostMessage(CATEGORY_SAVE, Tr("Speichern erfolgreich"), 0, 1.0f);
    else
        PostText(CATEGORY_SAVE, Tr("Dateifehler:") + QLatin1Char(' ') + path + QLatin1Char(' ') + Tr("konnte nicht erstellt werden"),
                 2);
}

// Progress of the row copy: about 20 posts for the first half of the save.
void PostRowProgress(int row, int height)
{
    // The + 1 keeps the divisor above zero for pictures of fewer than 20 rows. With 4000 rows the
    // step is 201, which posts at rows 0, 201 and so on up to 3819: 20 posts.
    if (row % (height / 20 + 1) == 0) ProgressReport::postProgress(CATEGORY_SAVE, float(row) / float(height) * 0.5f);
}

// Null when memory is refused or the library cannot allocate; SaveImageFile then posts the memory
// message and gives up.
FIBITMAP* Allocate(FREE_IMAGE_TYPE type, int width, int height, int bpp)
{
    if (MP_AllocationRefused()) return nullptr;
    return FreeImage_AllocateT(type, width, height, bpp);
}

// 8 bits: the high byte of each channel, in FreeImage's byte order; scan lines bottom-up.
void Fill8(FIBITMAP* bitmap, const uint16_t* pixels, int width, int height)
{
    for (int i = 0; i < height; ++i) {
        const uint16_t* s = pixels + size_t(height - 1 - i) * size_t(width) * 3;
        // Fetched anew for each row: FreeImage pads scan lines to a multiple of 4 bytes, so a
        // 24-bit row does not have to start where the last one ended.
        BYTE* d = FreeImage_GetScanLine(bitmap, i);
        for (int x = 0; x < width; ++x, s += 3, d += 3) {
            // The low byte is cut off without rounding: 0x12FF becomes 0x12, and 0xFFFF becomes
            // 255.
            d[FI_RGBA_RED] = BYTE(s[0] >> 8);
            d[FI_RGBA_GREEN] = BYTE(s[1] >> 8);
            d[FI_RGBA_BLUE] = BYTE(s[2] >> 8);
        }
        PostRowProgress(i, height);
    }
}

// The same bottom-up copy as Fill8 with all 16 bits kept. The named fields of FIRGB16 take care of
// the channel order, so no index constants are needed.
void Fill16(FIBITMAP* bitmap, const uint16_t* pixels, int width, int height)
{
    for (int i = 0; i < height; ++i) {
        const uint16_t* s = pixels + size_t(height - 1 - i) * size_t(width) * 3;
        auto* d = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap, i));
        for (int x = 0; x < width; ++x, s += 3) {
            d[x].red = s[0];
            d[x].green = s[1];
            d[x].blue = s[2];
        }
        PostRowProgress(i, height);
    }
}

// The preview fits into 100 x 100 pixels. FreeImage_SetThumbnail keeps a copy of its own, so the
// one made here is released. If none can be made, the picture is saved without it.
void AttachThumbnail(FIBITMAP* bitmap)
{
    if (FIBITMAP* thumbnail = FreeImage_MakeThumbnail(bitmap, 100, TRUE)) {
        FreeImage_SetThumbnail(bitmap, thumbnail);
        FreeImage_Unload(thumbnail);
    }
}

// The path is needed only to tell ".pn8" from ".png", as both have the format FIF_PNG. It must be
// the requested path in lower case: in the written path ".pn8" has already become ".png".
int FlagsOf(const SImageFileFormat& f, const QString& lowerPath, const SFileFormatOptions& options, int quality)
{
    switch (f.format) {
    case FIF_TIFF: return TiffFlags(options.tifCompression);
    case FIF_PNG: return PngFlags(options, lowerPath.endsWith(QLatin1String(".pn8")) && MP_UI_GetThumbnailState() != 0);
    case FIF_JPEG: return JpegFlags(options, quality);
    case FIF_WEBP: return WebpFlags(options);
    case FIF_EXR: return EXR_NONE;  // uncompressed; without EXR_FLOAT the channels are half floats
    default: return 0;
    }
}

// True means refused, with the message already posted. SaveImageFile asks this before it
// allocates, so a format that cannot be written costs no bitmap memory.
bool RefuseUnwritable(const SImageFileFormat& f, FREE_IMAGE_TYPE type, int bpp, const QString& path)
{
    if (CanWrite(f.format, type, bpp)) return false;
    PostText(CATEGORY_SAVE,
             Tr("Dieses Dateiformat kann auf diesem System nicht geschrieben werden:") + QLatin1Char(' ') + path, 2);
    return true;
}

std::atomic<unsigned> temporaryCounter{0};

// The largest value a 32-bit format holds: an EXR's half floats end at 65504 (anything above becomes
// infinite), a Radiance file's shared exponent byte at 2^127.
float LargestWritable(int format)
{
    if (format == FIF_EXR) return 65504.0f;
    if (format == FIF_HDR) return 1.0e38f;
    return std::numeric_limits<float>::max();
}

// A radiance that is not finite, or beyond what the format holds, is never written: it becomes the
// format's largest value (NaN and negative infinity 0), in the float bitmap itself, and the count goes
// to the log.
void ClampToWritable(FIBITMAP* bitmap, int format, const QString& path)
{
    const float largest = LargestWritable(format);
    const unsigned width = FreeImage_GetWidth(bitmap), height = FreeImage_GetHeight(bitmap);
    int64_t clamped = 0;
    for (unsigned y = 0; y < height; ++y) {
        float* v = reinterpret_cast<float*>(FreeImage_GetScanLine(bitmap, int(y)));
        // The test is negated so that NaN, which fails both comparisons, lands in the branch as
        // well. For an EXR 70000 becomes 65504, -70000 and negative infinity become -65504, and
        // NaN, neither above nor below zero, becomes 0.
        for (size_t i = 0; i < size_t(width) * 3; ++i)
            if (!(v[i] <= largest && v[i] >= -largest)) {
                v[i] = v[i] > 0.0f ? largest : (v[i] < 0.0f ? -largest : 0.0f);
                ++clamped;
            }
    }
    if (clamped > 0)
        std::printf("%s: %lld values not finite or beyond the format's range written as %g\n",
                    QFile::encodeName(path).constData(), static_cast<long long>(clamped), double(largest));
}

}  // namespace image_writer

SImageFileFormat ImageFileFormatOf(const QString& path)
{
    // Lower case serves the comparison alone. The written path is cut from the original, so
    // "A/Photo.TIF32" loses its last six characters and becomes "A/Photo.tif".
    const QString lower = path.toLower();
    SImageFileFormat result;
    for (const image_writer::SEnding& e : image_writer::kEndings) {
        if (!lower.endsWith(QLatin1String(e.ending))) continue;
        result.kind = e.kind;
        result.format = e.format;
        result.progressText = e.progressText;
        result.thumbnail = e.thumbnail;
        // Only the ending changes: a folder of that name elsewhere in the path stays as it is.
        result.writtenPath = e.writtenEnding == nullptr
                                 ? path
                                 : path.left(path.size() - qsizetype(qstrlen(e.ending))) + QLatin1String(e.writtenEnding);
        break;
    }
    // Without a known ending the result still has its default values, and SaveImageFile refuses
    // the kind kNone.
    return result;
}

// An index outside 0 to 3 gives 0, which leaves the compression to FreeImage's TIFF default.
int TiffFlags(int compressionIndex)
{
    switch (compressionIndex) {
    case 0: return TIFF_NONE;
    case 1: return TIFF_PACKBITS;
    case 2: return TIFF_DEFLATE;
    case 3: return TIFF_LZW;
    default: return 0;
    }
}

// A running thumbnail job overrides both options: no compression and no interlacing, whatever is
// set. FlagsOf reports such a job for ".pn8" paths alone.
int PngFlags(const SFileFormatOptions& options, bool thumbnailJobRunning)
{
    if (thumbnailJobRunning) return PNG_Z_NO_COMPRESSION;
    int flags = 0;
    switch (options.pngCompression) {
    case 0: flags = PNG_Z_NO_COMPRESSION; break;
    case 1: flags = PNG_Z_BEST_SPEED; break;
    case 2: flags = PNG_Z_DEFAULT_COMPRESSION; break;
    case 3: flags = PNG_Z_BEST_COMPRESSION; break;
    default: break;
    }
    if (options.pngInterlace) flags |= PNG_INTERLACED;
    return flags;
}

// A quality of 1 to 99 from the request wins. Any other value falls back to the option, which maps
// 0..1 onto 10..100: 0.5 gives 0.5 x 90 + 10 = 55.
int EffectiveJpegQuality(const SFileFormatOptions& options, int quality)
{
    if (quality >= 1 && quality <= 99) return quality;
    return MP_clampInt(int(MP_clamp(options.jpgQuality * 90.0f + 10.0f, 1.0f, 100.0f)), 1, 100);
}

// FreeImage takes the quality as a plain number in the low bits, and the two options are higher
// bits, so they can be combined without changing it.
int JpegFlags(const SFileFormatOptions& options, int jpegQuality)
{
    int flags = EffectiveJpegQuality(options, jpegQuality);
    if (options.jpgOptimize) flags |= JPEG_OPTIMIZE;
    if (options.jpgProgressive) flags |= JPEG_PROGRESSIVE;
    return flags;
}

// Lossless leaves the quality out altogether. Otherwise 0..1 maps onto 1..100 with the fraction
// cut off: 0.5 gives 50.5 and so 50.
int WebpFlags(const SFileFormatOptions& options)
{
    if (options.webpLossless) return WEBP_LOSSLESS;
    return int(MP_clamp(options.webpQuality * 99.0f + 1.0f, 1.0f, 100.0f));
}

// The bit depth is asked about for FIT_BITMAP alone, since types such as FIT_RGB16 and FIT_RGBF
// fix their own. A negative format is ruled out before the library is asked.
bool CanWrite(int format, FREE_IMAGE_TYPE type, int bpp)
{
    const auto fif = FREE_IMAGE_FORMAT(format);
    if (format < 0 || !FreeImage_FIFSupportsWriting(fif) || !FreeImage_FIFSupportsExportType(fif, type)) return false;
    return type != FIT_BITMAP || FreeImage_FIFSupportsExportBPP(fif, bpp);
}

namespace {

// Whether the process of that id has ended: only "no such process" counts. A process of another user
// (permission refused) is running.
bool ProcessEnded(qint64 pid)
{
    // The id comes from a file name and may have ten digits: 9999999999 does not fit pid_t and
    // counts as not ended. Zero and negative numbers must not reach kill, where they stand for
    // process groups.
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return false;
    // Files of this very process may be in the middle of a save on another thread.
    if (pid == QCoreApplication::applicationPid()) return false;
    // Signal 0 delivers nothing and just tests whether the process exists. If the id has since
    // been given to another process, the file is kept.
    return ::kill(pid_t(pid), 0) == -1 && errno == ESRCH;
}

}  // namespace

// Returns how many files were removed. The wildcard narrows the listing, and the expression then
// decides and captures the process id: ".photo.jpg.4711-3.part" gives 4711. A file that cannot be
// removed is passed over without a message.
int RemoveStaleTemporaryFiles(const QString& folder)
{
    if (folder.isEmpty()) return 0;
    // ".NAME.PID-N.part": the writer's names and nothing else.
    static const QRegularExpression ours(QStringLiteral("^\\..+\\.([0-9]{1,10})-[0-9]{1,10}\\.part$"));
    const QDir dir(folder);
    const QStringList names = dir.entryList({QStringLiteral(".*.part")},
                                            QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    int removed = 0;
    for (const QString& name : names) {
        const QRegularExpressionMatch match = ours.match(name);
        if (!match.hasMatch() || !ProcessEnded(match.captured(1).toLongLong())) continue;
        const QByteArray local = QFile::encodeName(dir.filePath(name));
        // Checked again without following a link just before it goes: unlink removes a name, never what a
        // link points to.
        struct stat st {};
        if (::lstat(local.constData(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::unlink(local.constData()) == 0) ++removed;
    }
    return removed;
}

int RemoveStaleTemporaryFilesAtStart(const QString& userFolder, const QString& projectFolder)
{
    int removed = 0;
    if (!userFolder.isEmpty()) {
        removed += RemoveStaleTemporaryFiles(userFolder);
        const QDir user(userFolder);
        // Goes one level down and no deeper. Leaving out "." and ".." avoids scanning the folder
        // itself twice and its parent at all; linked folders are not entered.
        for (const QString& sub : user.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks))
            removed += RemoveStaleTemporaryFiles(user.filePath(sub));
    }
    if (!projectFolder.isEmpty())
        removed += RemoveStaleTemporaryFiles(projectFolder);
    return removed;
}

// The bitmap stays the caller's. On false the target is as it was before, because nothing touches
// it until the final rename, and the temporary file is removed on both failure paths.
bool SaveBitmapReplacing(int format, FIBITMAP* bitmap, const QString& path, int flags)
{
    const QFileInfo target(path);
    if (target.fileName().isEmpty() || target.isDir() || !target.absoluteDir().exists()) return false;
    RemoveStaleTemporaryFiles(target.absolutePath());
    QString temporary;
    // The temporary lies in the target's own folder because rename cannot cross file systems.
    // Saving photo.jpg gives a name like ".photo.jpg.4711-0.part", the form
    // RemoveStaleTemporaryFiles looks for, so the two must change together. The counter advances
    // on each try, which ends the loop when a name is taken.
    do {
        temporary = target.absoluteDir().filePath(QStringLiteral(".%1.%2-%3.part")
                                                      .arg(target.fileName())
                                                      .arg(QCoreApplication::applicationPid())
                                                      .arg(image_writer::temporaryCounter.fetch_add(1)));
    } while (QFileInfo::exists(temporary));
    // SaveFiBitmapToPath reports success after the data has been flushed to the disk, so the
    // rename below does not put a half-written file in the old one's place.
    if (!SaveFiBitmapToPath(format, bitmap, temporary, flags) || !QFileInfo(temporary).isFile()) {
        QFile::remove(temporary);
        return false;
    }
    // rename replaces the target in one step: readers see the old file or the new one, never a part.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(temporary);
        return false;
    }
    return true;
}

bool SaveImageFile(const SImageWriteRequest& request, const SFileFormatOptions& options)
{
    using namespace image_writer;
    const QString path = request.path;
    MP_ClearBuffer();  // room for the bitmap and the crop buffers

    const uint16_t* pixels = request.pixels;
    int width = request.width;
    int height = request.height;
    // Declared at this level because pixels may point into it until the bitmap has been filled.
    std::vector<uint16_t> composed;
    if (request.crop != nullptr) {
        int cw = 0, ch = 0;
        // With an outcome other than kCropped the pixels and size of the request stay in force,
        // and the save goes on with the uncropped picture.
        if (ComposeCropAndSubtitle(pixels, width, height, *request.crop, request.painter, composed, cw, ch) ==
            ECropOutcome::kCropped) {
            pixels = composed.data();
            width = cw;
            height = ch;
        }
    } else if (MP_UI_GetVerbose() != 0) {
        std::printf("CropData=NULL\n");
    }

    const SImageFileFormat f = ImageFileFormatOf(path);
    if (f.kind == EImageFileKind::kNone) {
        // Nothing is written under a name whose ending promises another format.
        PostText(CATEGORY_SAVE, Tr("Unbekannte Dateiendung, nichts gespeichert:") + QLatin1Char(' ') + path, 2);
        return false;
    }
    // Comes after the crop, so the size tested is the one that will be written.
    if (pixels == nullptr || !IsAcceptedImageSize(width, height)) {
        PostOutcome(false, path);
        return false;
    }
    const QString text = path + QLatin1Char(' ') + Tr(f.progressText);
    const int flags = FlagsOf(f, path.toLower(), options, request.quality);
    FIBITMAP* bitmap = nullptr;

    if (f.kind == EImageFileKind::k8Bit || f.kind == EImageFileKind::k16Bit) {
        // The depths passed below are three channels of 8 bits, 24, or of 16 bits, 48. The check
        // and the allocation must name the same type and depth.
        const bool eight = f.kind == EImageFileKind::k8Bit;
        if (RefuseUnwritable(f, eight ? FIT_BITMAP : FIT_RGB16, eight ? 24 : 48, path)) return false;
        bitmap = eight ? Allocate(FIT_BITMAP, width, height, 24) : Allocate(FIT_RGB16, width, height, 48);
        if (bitmap == nullptr) {
            PostMemoryError();
            return false;
        }
        if (eight)
            Fill8(bitmap, pixels, width, height);
        else
            Fill16(bitmap, pixels, width, height);
        PostMessage(CATEGORY_SAVE, text, 0, 0.5f);
        if (f.thumbnail) AttachThumbnail(bitmap);
    } else {
        if (RefuseUnwritable(f, FIT_RGBF, 96, path)) return false;
        bitmap = Allocate(FIT_RGBF, width, height, 96);
        if (bitmap == nullptr) {
            PostMemoryError();
            return false;
        }
        // Float sources are used for an uncropped picture of a series. A prepared buffer goes
        // before the fusion callback; if there is neither, or the callback returns false, the
        // 16-bit pixels are converted instead, so the bitmap is filled in each case.
        bool filled = false;
        if (request.crop == nullptr && request.fromSeries) {
            if (request.preparedFloat != nullptr) {
                std::printf("--> 32bit image from prepared buffer \r\n");
                MP_UI_ConvertFloatToRGBF(width, height, bitmap, request.preparedFloat);
                filled = true;
            } else if (request.fusion) {
                std::printf("--> 32bit image from HDR fusion \r\n");
                filled = request.fusion(bitmap);
            }
        }
        if (!filled) MP_UI_ConvertRGB48ToRGBF(width, height, bitmap, pixels);
        PostMessage(CATEGORY_SAVE, text, 0, 0.5f);
        ClampToWritable(bitmap, f.format, path);
        // Mended: the library writes a floatmap's rows top to bottom where the format runs them bottom
        // to top, so every other reader showed the picture upside down.
        if (f.format == FIF_PFM) FreeImage_FlipVertical(bitmap);
    }
    // The file goes to the written path, while the messages name the requested one: saving "a.pn8"
    // creates "a.png" but reports "a.pn8".
    const bool ok = SaveBitmapReplacing(f.format, bitmap, f.writtenPath, flags);
    FreeImage_Unload(bitmap);
    PostOutcome(ok, path);
    return ok;
}

// The bitmap remains the caller's and is not unloaded here. Values clamped to the format's range
// stay clamped in it after the save, whereas the flip for a floatmap is undone.
bool SaveFloatImageFile(const QString& path, int width, int height, FIBITMAP* bitmap)
{
    using namespace image_writer;
    MP_ClearBuffer();
    const SImageFileFormat f = ImageFileFormatOf(path);
    // Returns without posting anything, unlike the refusals below.
    if (f.kind != EImageFileKind::k32Bit) return false;
    if (bitmap == nullptr) {
        PostMemoryError();
        return false;
    }
    // Width and height are what the caller expects; a bitmap of another type or size is refused
    // rather than converted.
    if (FreeImage_GetImageType(bitmap) != FIT_RGBF || int(FreeImage_GetWidth(bitmap)) != width ||
        int(FreeImage_GetHeight(bitmap)) != height) {
        PostOutcome(false, path);
        return false;
    }
    if (RefuseUnwritable(f, FIT_RGBF, 96, path)) return false;
    std::printf("Saving %s\n", path.toLatin1().constData());
    PostMessage(CATEGORY_SAVE, path + QLatin1Char(' ') + Tr(f.progressText), 0, 0.5f);
    // The compression is fixed here and does not follow the user's format options: LZW for TIFF,
    // none for EXR.
    const int flags = f.format == FIF_TIFF ? TIFF_LZW : (f.format == FIF_EXR ? EXR_NONE : 0);
    ClampToWritable(bitmap, f.format, path);
    // The library writes a floatmap's rows in the wrong order (see SaveImageFile); the caller's bitmap is
    // turned back afterwards.
    if (f.format == FIF_PFM) FreeImage_FlipVertical(bitmap);
    const bool ok = SaveBitmapReplacing(f.format, bitmap, f.writtenPath, flags);
    // Runs before the outcome is looked at, so the caller gets its rows back in order after a
    // failed save too.
    if (f.format == FIF_PFM) FreeImage_FlipVertical(bitmap);
    PostOutcome(ok, path);
    return ok;
}
