/*
 * Averages a sequence of frames into 32-bit sums and, for light frames, measures how sharp each
 * one is so that blurred ones can be dropped first. The sharpness path runs from MeasureSharpness
 * through NormalisedSharpness and SharpnessStatistics, which rescales the values in place, to
 * LimitThreshold and RejectBlurredFrames. CImageStacker::Run loads a batch, converts it to 16-bit
 * RGB, lets LightSteps match brightness and orientation and queue alignment jobs, runs those jobs
 * and then adds the images to the sums. The first usable frame fixes the size and, in a light run,
 * the reference luminance and bitmaps held in members, so frame order matters. MeanOfSums turns
 * the sums and the frame count into the final image.
 */
#include "model/stacking.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/core/buffers.h"
#include "engine/core/convert.h"
#include "engine/core/estimates.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/services/mirror.h"
#include "engine/core/services/rescale.h"
#include "engine/core/services/stats.h"
#include "engine/core/settings/align.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/image.h"
#include "engine/core/settings/record.h"
#include "engine/ops/merge/align.h"
#include "engine/ops/tone/drivers.h"
#include "gui/base/progress_report.h"
#include "model/jobs.h"
#include "model/loading/bitmap_convert.h"
#include "model/loading/image_files.h"
#include "model/model_services.h"

namespace stacking {

namespace {

constexpr int kStage = CATEGORY_LOAD;

// Looks texts up in the "HDRMainWindow" context, so the translations filed under that name apply
// although no window takes part here.
QString Tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }

void SetTitle(const QString& base, int position, int n)
{
    ProgressReport::setTitle(base + QString::asprintf(" - %d/%d", position, n));
}

// Loads the frames of positions first..end-1 with one load job each; bitmaps[i - first] and the RAW
// preview luminance take the jobs' results over.
void LoadBatch(const QStringList& paths, int first, int end, std::vector<FIBITMAP*>& bitmaps,
               std::vector<float>* previewLuminance, float fractionPerJob, float& fraction)
{
    MP_ClearBuffer();
    std::printf("\n");
    CAlignmentThreadGroup group;
    group.Init(end - first);
    for (int i = first; i < end; ++i) {
        CAlignmentThread* job = group.AddJob(29);
        job->m_strFilePath = paths[i];
        // Each job's share of the progress is split: 4 % when it is queued and 96 % when its
        // result is taken over, so a frame adds fractionPerJob in total.
        fraction += fractionPerJob * 0.04f;
        ProgressReport::postProgress(kStage, fraction);
    }
    group.Run();
    // Index k stands for position first + k. This relies on Threads() listing the jobs in the
    // order in which AddJob made them.
    const auto& jobs = group.Threads();
    for (size_t k = 0; k < jobs.size(); ++k) {
        bitmaps[k] = jobs[k]->m_pBitmap;
        // Clearing the job's pointer leaves the caller's array as the holder of the bitmap; the
        // caller has to unload it.
        jobs[k]->m_pBitmap = nullptr;
        if (previewLuminance != nullptr) (*previewLuminance)[k] = jobs[k]->m_fPreviewLuminance;
        fraction += fractionPerJob * 0.96f;
        ProgressReport::postProgress(kStage, fraction);
    }
}

// The upright bitmap's size, 0 x 0 without pixels.
void BitmapSize(FIBITMAP* bitmap, int& width, int& height)
{
    width = bitmap != nullptr && FreeImage_HasPixels(bitmap) ? int(FreeImage_GetWidth(bitmap)) : 0;
    height = bitmap != nullptr && FreeImage_HasPixels(bitmap) ? int(FreeImage_GetHeight(bitmap)) : 0;
    // A size outside the accepted range becomes 0 x 0 as a pair, so callers need to test just the
    // width.
    if (!IsAcceptedImageSize(width, height)) width = height = 0;
}

// The verbose switch, set for a scope and put back.
class ScopedVerbose {
public:
    explicit ScopedVerbose(int verbose) : m_iSaved(MP_UI_GetVerbose()) { MP_UI_SetVerbose(verbose); }
    ~ScopedVerbose() { MP_UI_SetVerbose(m_iSaved); }
    // A copy would put the saved value back a second time, at the end of its own scope, so copying
    // is ruled out.
    ScopedVerbose(const ScopedVerbose&) = delete;
    ScopedVerbose& operator=(const ScopedVerbose&) = delete;

private:
    int m_iSaved;
};

// Re-exposes image in place from level `from` to level `to` (MP_calcPixelReExposePicture).
void ReExposeThroughRunner(int width, int height, uint16_t* image, float from, float to)
{
    MP_Params params;
    // Two entries of the parameter block are set below; the memset gives the remaining ones a
    // defined value of 0.
    std::memset(&params, 0, sizeof(params));
    params.p[0][0] = from;
    params.p[1][0] = to;
    KernelRunner().Run("MP_calcPixelReExposePicture", width, height, image, image, 6, 6, &params, -1, 0.0f, 0.0f,
                       true, true);
}

// Calls the pixel function directly instead of through KernelRunner. Source and destination may be
// the same buffer, as in the full-size call in LightSteps; the const_cast is there because the
// function takes a non-const source pointer.
int ReExposeOnProcessor(int width, int height, const uint16_t* source, uint16_t* destination, float from, float to)
{
    MP_Params params;
    std::memset(&params, 0, sizeof(params));
    params.p[0][0] = from;
    params.p[1][0] = to;
    return MP_calcPixelReExposePicture(width, height, const_cast<uint16_t*>(source), destination, 6, 6, &params);
}

// AllocPixels counts in 16-bit values, so a height of 101 gives 51 rows of width values, which is
// room for 102 rows of bytes. The result is released with FreePixels, like the image buffers. The
// 64-bit sum keeps height + 1 from overflowing.
uint8_t* AllocBitmap(int width, int height)
{
    // One byte per pixel: half a 16-bit plane, rounded up.
    return reinterpret_cast<uint8_t*>(AllocPixels(width, (int64_t(height) + 1) / 2, 1));
}

// The values index both m_Times and the labels printed at the end of Run. A new timer needs a
// label at the same position, and eTimerCount (now 15) must not exceed the 16 entries of m_Times.
enum ETimer { eLoad, eExif, eConvert, ePreview, eLuminance, eBiasCal, eDarkCal, eFlatCal, eTurn, eErosion, eAlign,
              eDrizzle, eSigmaClip, eTempFiles, eMemory, eTimerCount };

}  // namespace

const char* DialogTitleKey(int kind)
{
    switch (kind) {
    case eBias: return "BIASframes auswählen";
    case eDark: return "DARKframes auswählen";
    case eFlat: return "FLATframes auswählen";
    case eLight:
    case eStoredLight: return "LIGHTframes auswählen";
    default: return nullptr;
    }
}

const char* MasterNameKey(int kind)
{
    switch (kind) {
    case eBias: return "Masterbias";
    case eDark: return "Masterdark";
    case eFlat: return "Masterflat";
    case eLight: return "Masterlight";
    default: return nullptr;
    }
}

int DefaultBatchSize() { return std::min(std::max(1, MP_UI_GetThreadCount()), 64); }

void CleanSelection(QStringList& list)
{
    // Going backwards keeps the indices of the entries still to be visited valid when one is
    // removed.
    for (int i = FrameCount(list.size()) - 1; i >= 0; --i) {
        list[i].replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString& entry = list[i];
        const bool sideFile = entry.endsWith(QLatin1String(".txt")) || entry.endsWith(QLatin1String(".log")) ||
                              entry.endsWith(QLatin1String(".dat"));
        // The size is tested again at each removal, so a selection of nothing but side files keeps
        // one: from "a.txt" and "b.log" the second goes and "a.txt" stays.
        if (sideFile && list.size() >= 2) list.removeAt(i);
    }
}

// ---- Sharpness check

float QuantileSearch(const std::vector<float>& values, float start, float target)
{
    // Without values there is no share to compute; returning here also avoids a division by zero.
    if (values.empty()) return start;
    const float n = float(values.size());
    float x = start;
    // The share moves in steps of 1/n, so a small set may never come within 0.001 of the target.
    // With four values and a target of 0.1 it jumps between 0 and 0.25, and x swings around the
    // smallest value until the limit ends the loop. 2000 factors can take x from about 0.14 to 7.4
    // times its start, and a start of 0 stays 0.
    for (int iteration = 0; iteration < 2000; ++iteration) {
        int below = 0;
        for (float v : values)
            if (v < x) ++below;
        const float share = float(below) / n;
        if (share > target) x *= 0.999f;
        if (share < target) x *= 1.001f;
        if (std::fabs(share - target) <= 0.001f) break;
    }
    return x;
}

SSharpnessStatistics SharpnessStatistics(std::vector<float>& values)
{
    SSharpnessStatistics s;
    if (values.empty()) return s;
    // The tiny starting value keeps the division below defined when all values are 0; they then
    // simply stay 0.
    float largest = 0.00000000001f;
    for (float v : values) largest = std::max(largest, v);
    // The caller's vector itself is rescaled: 2, 4, 1 becomes 0.5, 1, 0.25. The thresholds
    // computed below are on this scale, so they must be compared with the vector after this call,
    // not with an unscaled copy.
    for (float& v : values) v /= largest;
    s.minimum = 1000000000.0f;
    s.maximum = 0.0f;
    float sum = 0.0f;
    for (float v : values) {
        s.minimum = std::min(s.minimum, v);
        s.maximum = std::max(s.maximum, v);
        sum += v;
    }
    const float n = float(values.size());
    s.mean = sum / n;
    float squares = 0.0f;
    for (float v : values) squares += (v - s.mean) * (v - s.mean);
    // The spread divides by n, not n - 1. For 0.5, 1, 0.75, 0.75 the mean is 0.75, the squares add
    // up to 0.125, sigma is about 0.177 and the sigma limit about 0.396.
    s.sigma = std::sqrt(squares / n);
    s.sigmaLimit = s.mean - 2.0f * s.sigma;
    s.q10 = QuantileSearch(values, s.mean, 0.1f);
    s.q50 = QuantileSearch(values, s.mean, 0.5f);
    s.q90 = QuantileSearch(values, s.mean, 0.9f);
    // Adding the comparison counts 1 for a frame at or above the threshold, the exact opposite of
    // the "below" test in RejectBlurredFrames. The numbers cross over: kept90 uses q10, because
    // about 90 % of the frames lie above the 10 % quantile.
    for (float v : values) {
        s.keptSigma += v >= s.sigmaLimit;
        s.kept90 += v >= s.q10;
        s.kept50 += v >= s.q50;
        s.kept10 += v >= s.q90;
    }
    return s;
}

float LimitThreshold(const SSharpnessStatistics& s, int limit)
{
    switch (limit) {
    case eLimit90: return s.q10;
    case eLimit50: return s.q50;
    case eLimit10: return s.q90;
    case eLimitSigma: return s.sigmaLimit;
    // No value is less than minus infinity, so the "below threshold" test in RejectBlurredFrames
    // removes nothing.
    default: return -HUGE_VALF;
    }
}

QStringList SharpnessReport(const std::vector<float>& values, const SSharpnessStatistics& s, const QStringList& paths)
{
    const QString dashes(141, QLatin1Char('-'));
    QStringList lines;
    lines << dashes;
    lines << QString::asprintf("Sharpness Minimum  : %9.7f", double(s.minimum))
          << QString::asprintf("Sharpness Average  : %9.7f", double(s.mean))
          << QString::asprintf("Sharpness Maximum  : %9.7f", double(s.maximum))
          << QString::asprintf("Standard Derivation: %9.7f", double(s.sigma)) << QString();
    lines << QString::asprintf("Sigma-percentil: %9.7f", double(s.sigmaLimit))
          << QString::asprintf("90-percentil   : %9.7f", double(s.q10))
          << QString::asprintf("50-percentil   : %9.7f", double(s.q50))
          << QString::asprintf("10-percentil   : %9.7f", double(s.q90));
    lines << dashes << QStringLiteral("     | Sharpness | Sigma |  90%  |  50%  |  10%  | Filename") << dashes;
    // Both sizes bound the loop, so a path list shorter than the values shortens the table instead
    // of being read past its end.
    for (size_t i = 0; i < values.size() && qsizetype(i) < paths.size(); ++i) {
        const float v = values[i];
        QString line = QString::asprintf("% 4d | %9.7f", int(i) + 1, double(v));
        // The thresholds follow the order of the heading's columns (Sigma, 90%, 50%, 10%); a "+"
        // marks a frame that the limit would keep.
        for (float threshold : {s.sigmaLimit, s.q10, s.q50, s.q90})
            line += v >= threshold ? QStringLiteral(" |   +  ") : QStringLiteral(" |      ");
        lines << line + QStringLiteral(" | ") + paths[qsizetype(i)];
    }
    lines << dashes;
    return lines;
}

QString ReportPath(const QString& firstPath)
{
    // Expects "/" separators, as CleanSelection leaves them: "/a/b.tif" gives
    // "/a/Stacking_log.txt".
    return firstPath.left(firstPath.lastIndexOf(QLatin1Char('/'))) + QStringLiteral("/Stacking_log.txt");
}

bool WriteReport(const QString& path, const QStringList& lines)
{
    if (QFile::exists(path)) QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // The file is opened without the text flag, so "\r\n" is written as it stands. With that flag
    // Windows would expand the "\n" once more.
    for (const QString& line : lines) file.write((line + QStringLiteral("\r\n")).toUtf8());
    return file.error() == QFileDevice::NoError;
}

void MeasureSharpness(const QStringList& paths, int n, int batchSize, const QString& baseTitle,
                      std::vector<float>& sharpness, std::vector<float>& brightness)
{
    // The results are sized and zeroed before any loading, so a frame that yields no image simply
    // keeps its zeros, and positions still match the paths. n must not exceed the number of paths.
    sharpness.assign(size_t(std::max(n, 0)), 0.0f);
    brightness.assign(size_t(std::max(n, 0)), 0.0f);
    if (n <= 0) return;
    const int batch = std::max(1, batchSize);
    ProgressReport::registerStage(kStage, false);
    ProgressReport::setTitle(baseTitle);
    ProgressReport::postProgress(kStage, 0.0f);
    float fraction = 0.0f;
    std::vector<FIBITMAP*> bitmaps(size_t(batch), nullptr);
    for (int first = 0; first < n; first += batch) {
        const int end = std::min(first + batch, n);
        SetTitle(baseTitle, first, n);
        std::fill(bitmaps.begin(), bitmaps.end(), nullptr);
        // Loading takes half of the progress and measuring the other half. With 10 frames, each
        // adds 0.05 here and 0.05 after its measurement.
        LoadBatch(paths, first, end, bitmaps, nullptr, 0.5f / float(n), fraction);
        for (int i = first; i < end; ++i) {
            // A reference to the slot, so that the rotated bitmap replaces the loaded one and the
            // reset after unloading clears the array entry too.
            FIBITMAP*& bitmap = bitmaps[size_t(i - first)];
            // Rotation comes before the size is read, because a quarter turn swaps width and
            // height.
            bitmap = RotateByExifOrientation(bitmap);
            int width = 0, height = 0;
            BitmapSize(bitmap, width, height);
            uint16_t* image = width > 0 ? AllocPixels(width, height, 3) : nullptr;
            if (image != nullptr) {
                ConvertFiBitmapToRGB48(bitmap, image, true);
                // Silences the engine's verbose output for the two estimates; the previous setting
                // returns when this block ends.
                ScopedVerbose quiet(0);
                const double stamp = MP_GetTimeStamp();
                sharpness[size_t(i)] = MP_UI_EstimateSharpenImageCompare(width, height, 1, image, 7);
                std::printf("CalcSharpnessValue: %f ms\n", MP_GetElapsedTime(stamp));
                brightness[size_t(i)] = MP_UI_EstimateGamma(width, height, image);
            }
            FreePixels(image);
            if (bitmap != nullptr) FreeImage_Unload(bitmap);
            bitmap = nullptr;
            fraction += 0.5f / float(n);
            ProgressReport::postProgress(kStage, fraction);
        }
    }
    ProgressReport::setTitle(baseTitle);
    ProgressReport::postProgress(kStage, 1.0f);
}

std::vector<float> NormalisedSharpness(const std::vector<float>& sharpness, const std::vector<float>& brightness,
                                       const QStringList& paths)
{
    std::vector<float> values(sharpness.size());
    for (size_t i = 0; i < values.size(); ++i) {
        // Dividing by brightness makes light and dark exposures comparable: 0.02 at brightness
        // 0.25 gives about 0.08. The small addend keeps a black or unread frame, where both are 0,
        // at 0 instead of dividing by zero.
        values[i] = sharpness[i] / (brightness[i] + 0.00001f);
        std::printf("% 4d - Sharp: %7.5f - Lum: %7.5f - Norm: %8.5f - %s\n", int(i) + 1, double(sharpness[i]),
                    double(brightness[i]), double(values[i]), qPrintable(paths.value(qsizetype(i))));
    }
    return values;
}

void RejectBlurredFrames(QStringList& list, const std::vector<float>& values, const std::vector<float>& brightness,
                         float threshold)
{
    std::printf("Sharpen Percentil: %7.5f\n", double(threshold));
    const int n = std::min(FrameCount(list.size()), int(values.size()));
    // Lists the frames before anything is removed, so the printed numbers are positions in the
    // selection the user made. It names each frame below the threshold, including one that the
    // removal loop keeps as the last entry.
    for (int i = 0; i < n; ++i)
        if (values[size_t(i)] < threshold)
            std::printf("Remove: % 3d - Lum: %7.5f - Norm: %8.5f - %s\n", i + 1,
                        double(i < int(brightness.size()) ? brightness[size_t(i)] : 0.0f), double(values[size_t(i)]),
                        qPrintable(list[i]));
    // Removing from the back keeps values[i] paired with list[i] for the positions still to come.
    // If all frames lie below the threshold, the first entry remains.
    for (int i = n - 1; i >= 0; --i)
        if (values[size_t(i)] < threshold && list.size() >= 2) list.removeAt(i);
    std::printf("%s\n", QString(105, QLatin1Char('-')).toLatin1().constData());
    for (qsizetype i = 0; i < list.size(); ++i) std::printf("% 3d -  - %s\n", int(i) + 1, qPrintable(list[i]));
}

// ---- The run

int BatchSizeForMemory(int batchSize, int width, int height, float availableMB)
{
    // Three channels of two bytes make 6 bytes per pixel. A 6000 x 4000 frame takes 144 MB, so
    // 2000 MB hold 2000 / 288 = 6.9 frames twice over, and a batch of 8 becomes 6.
    const double megabytes = double(width) * double(height) * 6.0 / 1000000.0;
    if (!(megabytes > 0.0)) return batchSize;
    const double fitting = double(availableMB) / (2.0 * megabytes);
    // Capped before the cast, since converting a double beyond the range of int is undefined.
    const int frames = fitting >= 2147483647.0 ? 2147483647 : int(fitting);
    // Even when not one frame fits, the batch stays at 1 so that the run can go on.
    if (frames < batchSize) return std::max(1, std::min(batchSize, frames));
    return batchSize;
}

int ProbeBatchSize(int batchSize, int n, const QString& firstPath, const QString& workFolder)
{
    // The file itself is asked for its type first; its name decides when that gives none (a
    // negative value).
    int format = GetFiFileTypeFromPath(firstPath, 0);
    if (format < 0) format = GetFiFormatFromFileName(firstPath);
    if (format < 0 || !FreeImage_FIFSupportsReading(FREE_IMAGE_FORMAT(format))) return batchSize;
    FIBITMAP* header = LoadFiBitmapFromPath(format, firstPath, FIF_LOAD_NOPIXELS);
    if (header == nullptr) return batchSize;
    // This is the size as stored, before any EXIF turn. That makes no difference here, as only the
    // product of width and height enters the memory figures.
    const int width = int(FreeImage_GetWidth(header));
    const int height = int(FreeImage_GetHeight(header));
    // Unloaded before the size check, so neither that early return nor the later one has a bitmap
    // to free.
    FreeImage_Unload(header);
    if (!IsAcceptedImageSize(width, height)) return batchSize;
    const double megabytes = double(width) * double(height) * 6.0 / 1000000.0;
    float total = 0.0f, available = 0.0f;
    MP_UI_GetSystemMemory(&total, &available);
    const char* dashes = "----------------------------------------------------\r\n";
    std::printf("%sThreads: %d \r\n", dashes, batchSize);
    std::printf("ImageSize: %d/%d - %8.2f MB \r\n", width, height, megabytes);
    // Memory is needed for one batch, or for all n frames if they are fewer, with two copies each;
    // the disk figure below counts every frame once.
    std::printf("Needed RAM: %8.2f MB \r\n", megabytes * std::min(batchSize, n) * 2.0);
    std::printf("Needed HD:  %8.2f MB \r\n", megabytes * n);
    std::printf("RAM Available %8.2f MB of %8.2f MB \r\n", double(available), double(total));
    std::printf("Enough RAM for %d images \r\n", int(std::min(double(available) / (2.0 * megabytes), 2147483647.0)));
    const int reduced = BatchSizeForMemory(batchSize, width, height, available);
    if (reduced != batchSize) std::printf("Reduced to %d threads \r\n", reduced);
    std::printf("%s", dashes);
    // The totals start at -1, so the drive's figures are printed only if the query fills in both
    // with positive values.
    double totalGB = -1.0, freeGB = -1.0;
    MP_UI_GetDiskSpace(QFile::encodeName(workFolder).constData(), &totalGB, &freeGB);
    if (totalGB > 0.0 && freeGB > 0.0) std::printf("Total HD:  %8.2f GB \r\nFree HD:   %8.2f GB \r\n", totalGB, freeGB);
    std::printf("%s", dashes);
    return reduced;
}

CStackingEngineScope::CStackingEngineScope(int alignQuality, int interpolation)
    : m_iVerbose(MP_UI_GetVerbose()), m_pHook(LuminanceWeightsHook())
{
    // The weights must be read before the hook is applied below, otherwise the thirds would be
    // saved in place of the user's own weights.
    MP_UI_GetLuminanceWeights(&m_fWeights[0], &m_fWeights[1], &m_fWeights[2]);
    // The hook is a plain function pointer, which is why the lambda captures nothing. Setting it
    // and applying it are separate steps: the next line puts the thirds into force at once.
    SetLuminanceWeightsHook([] { MP_UI_SetLuminanceWeights(0.33333334f, 0.33333334f, 0.33333334f); });
    ApplyLuminanceWeightsHook();
    MP_UI_SetAlignQuality(alignQuality);
    MP_UI_CalcZoomTable(interpolation);
    MP_UI_SetVerbose(1);
}

CStackingEngineScope::~CStackingEngineScope()
{
    // The previous hook is put back without being applied; the saved weights are then set
    // directly.
    SetLuminanceWeightsHook(m_pHook);
    MP_UI_SetLuminanceWeights(m_fWeights[0], m_fWeights[1], m_fWeights[2]);
    MP_UI_SetVerbose(m_iVerbose);
}

CImageStacker::~CImageStacker() { Release(); }

void CImageStacker::Release()
{
    FreePixels(m_pSums);
    // Pointers are cleared after freeing because Run calls this at its start and the destructor
    // calls it again.
    m_pSums = nullptr;
    for (uint8_t** bitmap : {&m_pTurnBitmap, &m_pAlignBitmap, &m_pCurrentBitmap, &m_pScratchBitmap}) {
        FreePixels(*bitmap);
        *bitmap = nullptr;
    }
    FreePixels(m_pReduced);
    FreePixels(m_pMatched);
    m_pReduced = m_pMatched = nullptr;
}

int CImageStacker::Run(const QStringList& frames, const SStackSettings& settings, const QString& baseTitle)
{
    // Frees the sums of an earlier run, so a pointer obtained from Sums() is valid only until the
    // next Run or the end of the object.
    Release();
    m_iWidth = m_iHeight = m_iFrames = 0;
    m_strFirstFrame.clear();
    m_TurnedFrames.clear();
    m_bMatchBuffersTried = false;
    std::fill(std::begin(m_Times), std::end(m_Times), 0.0);
    const int n = FrameCount(frames.size());
    if (n <= 0) return 0;
    const bool light = IsLightRun(settings.kind);
    const int batch = std::max(1, std::min(settings.batchSize, 64));
    const double runStamp = MP_GetTimeStamp();

    ProgressReport::registerStage(kStage, false);
    ProgressReport::setTitle(baseTitle);
    ProgressReport::postProgress(kStage, 0.0f);
    std::vector<FIBITMAP*> bitmaps(size_t(batch), nullptr);
    // -1 marks a frame without a preview luminance; LightSteps corrects only from values of 0 or
    // more.
    std::vector<float> previewLuminance(size_t(batch), -1.0f);
    std::vector<uint16_t*> images(size_t(batch), nullptr);
    int slot = 0;
    for (int first = 0; first < n; first += batch) {
        const int end = std::min(first + batch, n);
        SetTitle(baseTitle, first, n);
        ProgressReport::postProgress(kStage, float(first) / float(n));
        std::fill(bitmaps.begin(), bitmaps.end(), nullptr);
        std::fill(previewLuminance.begin(), previewLuminance.end(), -1.0f);
        std::fill(images.begin(), images.end(), nullptr);
        double stamp = MP_GetTimeStamp();
        float ignored = 0.0f;
        LoadBatch(frames, first, end, bitmaps, &previewLuminance, 0.0f, ignored);
        m_Times[eLoad] += MP_GetElapsedTime(stamp);

        // LightSteps just queues jobs here. They run together once the whole batch has been
        // converted, so the image buffers must live until alignment.Run() has returned.
        CAlignmentThreadGroup alignment;
        alignment.Init(end - first);
        for (int i = first; i < end; ++i) {
            const size_t k = size_t(i - first);
            if (bitmaps[k] == nullptr) continue;  // unreadable: skipped without a message
            stamp = MP_GetTimeStamp();
            bitmaps[k] = RotateByExifOrientation(bitmaps[k]);
            m_Times[eExif] += MP_GetElapsedTime(stamp);
            int width = 0, height = 0;
            BitmapSize(bitmaps[k], width, height);
            stamp = MP_GetTimeStamp();
            // The first frame with an accepted size fixes the size for the run. If the sums cannot
            // be allocated, the size stays set, so the message appears once and the remaining
            // frames are passed over.
            if (m_iWidth == 0 && m_iHeight == 0 && width > 0) {
                m_iWidth = width;
                m_iHeight = height;
                m_strFirstFrame = frames[i];
                // Three 32-bit sums per pixel: six 16-bit values.
                m_pSums = reinterpret_cast<uint32_t*>(AllocPixels(width, height, 6));
                if (m_pSums != nullptr)
                    std::memset(m_pSums, 0, size_t(width) * size_t(height) * 3 * sizeof(uint32_t));
                else
                    PostText(kStage, Tr("Nicht genug Speicher für das Stacking-Ergebnisbild"), 2);
            }
            // Frames of another size, and those without usable pixels (0 x 0), are left out and do
            // not count towards m_iFrames, the divisor of the mean.
            if (m_pSums != nullptr && width == m_iWidth && height == m_iHeight) {
                images[k] = AllocPixels(width, height, 3);
                if (images[k] == nullptr) {
                    PostText(kStage, Tr("Nicht genug Speicher für die Bildverrechnung"), 2);
                } else {
                    std::printf("---------------------------- convert to buffer \r\n");
                    m_Times[eMemory] += MP_GetElapsedTime(stamp);
                    stamp = MP_GetTimeStamp();
                    ConvertFiBitmapToRGB48(bitmaps[k], images[k], true);
                    m_Times[eConvert] += MP_GetElapsedTime(stamp);
                    if (light) LightSteps(images[k], previewLuminance[k], frames[i], settings, alignment, slot);
                    // Counted after LightSteps, which recognises the reference frame by m_iFrames
                    // still being 0.
                    ++m_iFrames;
                    stamp = MP_GetTimeStamp();
                }
            }
            // The loaded bitmap is no longer needed after conversion; unloading it here leaves
            // just the 16-bit copy in memory while the rest of the batch is prepared.
            FreeImage_Unload(bitmaps[k]);
            bitmaps[k] = nullptr;
            m_Times[eMemory] += MP_GetElapsedTime(stamp);
        }
        stamp = MP_GetTimeStamp();
        alignment.Run();
        m_Times[eAlign] += MP_GetElapsedTime(stamp);
        for (int i = first; i < end; ++i) {
            const size_t k = size_t(i - first);
            if (m_pSums != nullptr && images[k] != nullptr) {
                stamp = MP_GetTimeStamp();
                // Added after alignment, which works on the same buffers. A 32-bit sum is wide
                // enough: kMaxFrames samples of 65535 come to 1,966,050,000, below the limit of
                // 4,294,967,295.
                MP_UI_AccumulateImage(m_iWidth, m_iHeight, m_pSums, images[k]);
                std::printf("Add to Stack: %f ms\n", MP_GetElapsedTime(stamp));
            }
            SetTitle(baseTitle, i + 1, n);
            ProgressReport::postProgress(kStage, float(i + 1) / float(n));
        }
        stamp = MP_GetTimeStamp();
        for (uint16_t*& image : images) {
            FreePixels(image);
            image = nullptr;
        }
        m_Times[eMemory] += MP_GetElapsedTime(stamp);
    }

    const double stamp = MP_GetTimeStamp();
    // The light-run buffers end with the run, while m_pSums stays for Sums() and MeanOfSums.
    for (uint8_t** bitmap : {&m_pTurnBitmap, &m_pAlignBitmap, &m_pCurrentBitmap, &m_pScratchBitmap}) {
        FreePixels(*bitmap);
        *bitmap = nullptr;
    }
    FreePixels(m_pReduced);
    FreePixels(m_pMatched);
    m_pReduced = m_pMatched = nullptr;
    MP_ClearBuffer();
    m_Times[eMemory] += MP_GetElapsedTime(stamp);

    static const char* const kLabels[eTimerCount] = {
        "Load Images",           "Exif Rotation",        "Convert to 16-Bit",     "PrvLum Correction",
        "Luminance Correction",  "Biasframe Calibration", "Darkframe Calibration", "Flatframe Calibration",
        "180° Rotation",         "CA + Erosion",         "Alignment",             "Drizzling",
        "Sigma-Clipping",        "Temp-File handling",   "Memory handling"};
    std::printf("-------------------------------------\n");
    for (int t = 0; t < eTimerCount; ++t) std::printf("%10.3f sec - %s\n", m_Times[t] / 1000.0, kLabels[t]);
    std::printf("-------------------------------------\n");
    std::printf("%10.3f sec - Full Stacking Time\n", MP_GetElapsedTime(runStamp) / 1000.0);
    return m_iFrames;
}

// Changes image in place and queues its alignment. The caller keeps ownership and must not free
// the image before the group has run. Brightness comes first, so that the level bitmaps made
// afterwards compare frames of similar exposure.
void CImageStacker::LightSteps(uint16_t* image, float previewLuminance, const QString& path,
                               const SStackSettings& settings, CAlignmentThreadGroup& alignment, int& slot)
{
    const int w = m_iWidth, h = m_iHeight;
    double stamp = MP_GetTimeStamp();
    // A RAW frame first takes the brightness of its embedded preview: 0.5 + 0.5 sign(d) |d|^0.175 lifts
    // or lowers it by a power curve that reacts strongly to small differences.
    if (settings.previewCorrection && previewLuminance >= 0.0f) {
        const float difference = previewLuminance - MP_UI_GetAverageLuminance(float(w), float(h), image);
        const float sign = difference < 0.0f ? -1.0f : (difference > 0.0f ? 1.0f : 0.0f);
        // A preview at 0.30 against a frame at 0.29 differs by 0.01; 0.01^0.175 is about 0.447, so
        // the level becomes about 0.72. Equal brightness gives 0.5, the level the frame is
        // re-exposed from. The clamp keeps a much darker preview from driving the level to 0.
        const float level =
            std::clamp(0.5f + 0.5f * sign * std::pow(std::fabs(difference), 0.175f), 0.01f, 1.0f);
        ReExposeThroughRunner(w, h, image, 0.5f, level);
    }
    m_Times[ePreview] += MP_GetElapsedTime(stamp);

    // Brightness: the first frame sets the reference; later ones are matched by a bisection of the
    // re-exposure level on a copy of a quarter of each side, then re-exposed once in full.
    stamp = MP_GetTimeStamp();
    if (m_iFrames == 0) {
        // Measured after the preview correction, so later frames are matched to the corrected
        // brightness of the first.
        m_fReferenceLuminance = MP_GetMeanLuminance(float(w), float(h), image);
        std::printf("%s - %f", qPrintable(path), double(m_fReferenceLuminance));
    } else {
        std::printf("%s - ", qPrintable(path));
        // 4000 x 3000 is measured at 1000 x 750; the lower bound of 32 applies to small frames, so
        // 100 x 80 becomes 32 x 32.
        const int rw = std::max(32, w / 4), rh = std::max(32, h / 4);
        // One attempt per run: if either allocation fails, later frames skip the brightness match
        // instead of asking for the memory again.
        if (!m_bMatchBuffersTried) {
            m_bMatchBuffersTried = true;
            m_pReduced = AllocPixels(rw, rh, 3);
            m_pMatched = AllocPixels(rw, rh, 3);
        }
        if (m_pReduced != nullptr && m_pMatched != nullptr) {
            MP_MT_RescaleImage(float(rw), float(rh), float(rw), float(w), float(h), 0.0f, 0.0f, float(w), float(h),
                               image, m_pReduced);
            // The steps 0.25, 0.125 and so on add up to less than 0.5, so the level stays between
            // 0 and 1. If the copy is too dark at 0.5, the next level is 0.75; if that is too
            // bright, 0.625 follows.
            float level = 0.5f, step = 0.25f, measured = 0.0f;
            for (int iteration = 0; iteration < 10; ++iteration) {
                // Each try starts again from the untouched reduced copy, so the rounding of
                // earlier tries does not build up.
                ReExposeOnProcessor(rw, rh, m_pReduced, m_pMatched, 0.5f, level);
                measured = MP_MT_GetMeanLuminance(float(rw), float(rh), m_pMatched);
                std::printf(" %f ", double(measured));
                // Leaving before the level is changed keeps the one that met the tolerance for the
                // full-size pass below.
                if (std::fabs(measured - m_fReferenceLuminance) < 0.001f) break;
                level += measured > m_fReferenceLuminance ? -step : step;
                step *= 0.5f;
            }
            ReExposeOnProcessor(w, h, image, image, 0.5f, level);
            std::printf("-> %f (changed)", double(measured));
        }
    }
    std::printf(" -> %f ms \r\n", MP_GetElapsedTime(stamp));
    m_Times[eLuminance] += MP_GetElapsedTime(stamp);

    stamp = MP_GetTimeStamp();
    if (m_iFrames == 0) {
        // The reference bitmaps: as the frame lies (for the turn test), and at mid brightness, smoothed as
        // the alignment searches expect. The frame is re-exposed there and back, which changes it only by
        // the 16-bit rounding of the two mappings.
        m_pTurnBitmap = AllocBitmap(w, h);
        m_pAlignBitmap = AllocBitmap(w, h);
        m_pCurrentBitmap = AllocBitmap(w, h);
        m_pScratchBitmap = AllocBitmap(w, h);
        if (m_pTurnBitmap != nullptr)
            MP_CreateThresholdBitmap(0, image, m_pTurnBitmap, w, h, nullptr, nullptr, nullptr);
        const float average = MP_UI_GetAverageLuminance(float(w), float(h), image);
        // An average of 0.3 gives level 0.7 and an average of 0.7 gives 0.3, which moves the frame
        // towards the middle. The call after the bitmap work swaps the two levels, because this
        // frame itself is added to the sums and must keep its reference brightness.
        ReExposeThroughRunner(w, h, image, 0.5f, 1.0f - average);
        if (m_pAlignBitmap != nullptr) {
            MP_CreateThresholdBitmap(0, image, m_pAlignBitmap, w, h, nullptr, nullptr, nullptr);
            // Without the scratch buffer the alignment bitmap is used unsmoothed.
            if (m_pScratchBitmap != nullptr) MP_ReduceThresholdBitmap(0, 2, w, h, m_pAlignBitmap, m_pScratchBitmap);
        }
        ReExposeThroughRunner(w, h, image, 1.0f - average, 0.5f);
    } else if (m_pAlignBitmap != nullptr) {
        // If one of these buffers is missing, the turn test is skipped, but the frame is still
        // queued for alignment.
        if (m_pCurrentBitmap != nullptr && m_pTurnBitmap != nullptr) {
            MP_CreateThresholdBitmap(0, image, m_pCurrentBitmap, w, h, nullptr, nullptr, nullptr);
            float same = 0.0f, turned = 0.0f;
            MP_MT_CompareBitmapRotated(m_pTurnBitmap, m_pCurrentBitmap, w, h, &same, &turned);
            // A tie keeps the frame as it lies.
            const bool turn = turned > same;
            if (turn) {
                // The two mirrorings together make a half turn: pixel (x, y) moves to (w - 1 - x,
                // h - 1 - y). It happens before the alignment job runs, so the job sees the
                // upright frame.
                MP_MirrorImageLeftRight(image, w, h);
                MP_FlipImageTopBottom(image, w, h);
                m_TurnedFrames << path;
            }
            std::printf("%s - match %f, turned by 180 degrees %f - %s", qPrintable(path), double(same), double(turned),
                        turn ? "turned" : "kept");
            std::printf(" -> %f ms \r\n", MP_GetElapsedTime(stamp));
        }
        CAlignmentThread* job = alignment.AddJob(31);
        // Both image pointers name the same buffer, the one that Run later adds to the sums.
        job->m_pImage1 = image;
        job->m_pImage2 = image;
        job->m_iWidth = w;
        job->m_iHeight = h;
        job->m_fQuality = settings.accuracy;
        job->m_fRadius = settings.radius;
        job->m_fAcceptance = 0.9f;
        // Shared by the jobs of all batches and owned by the stacker, which frees it only after
        // the last group has run.
        job->m_pReferenceBitmap = m_pAlignBitmap;
        job->m_iInterpolation = settings.interpolation;
        job->m_iReferenceIndex = slot;
        job->m_iPass = 1;
        job->m_pData = nullptr;
        // The caller holds the counter, so numbering goes on across batches: with a batch size of
        // 4 the jobs get 0, 1, 2, 3, 0 and so on. The reference frame queues no job and uses no
        // number.
        slot = (slot + 1) % std::max(1, settings.batchSize);
    }
    m_Times[eTurn] += MP_GetElapsedTime(stamp);
}

bool MeanOfSums(const uint32_t* sums, uint64_t samples, int frames, uint16_t* result16, float* resultFloat)
{
    if (sums == nullptr || frames <= 0 || result16 == nullptr || resultFloat == nullptr) return false;
    const uint32_t divisor = uint32_t(frames);
    const float n = float(frames);
    for (uint64_t i = 0; i < samples; ++i) {
        // A sum of 100001 over 2 frames gives 50000 here and about 0.76296 in the float result,
        // which keeps the part lost by the integer division. The quotient fits 16 bits as long as
        // frames is the number of images actually added.
        result16[i] = uint16_t(sums[i] / divisor);
        resultFloat[i] = float(sums[i]) / 65535.0f / n;
    }
    return true;
}

QString ResultNameProposal(const QString& firstFramePath, int frames, const QString& masterName,
                           const QString& fallbackName)
{
    const qsizetype dot = firstFramePath.lastIndexOf(QLatin1Char('.'));
    // For "/a/img_01.tif", 12 frames and the master name "Masterdark" the result is
    // "img_01_plus_11_Masterdark": the suffix counts the frames added to the first, and the folder
    // is cut off below.
    QString name = (dot >= 0 ? firstFramePath.left(dot) : firstFramePath) + QStringLiteral("_plus_%1").arg(frames - 1);
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.isEmpty()) name = fallbackName;
    if (!masterName.isEmpty()) name += QLatin1Char('_') + masterName;
    return name;
}

}  // namespace stacking
