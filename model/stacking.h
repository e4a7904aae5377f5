#pragma once
// Image stacking without widgets: averaging a sequence of frames of one kind (bias, dark, flat or light)
// into one master frame.
//
// The window asks its questions and saves; everything that works on files and pixels is here:
//   - the selection rules (cap, separators, side files such as ".txt" left out while two entries remain);
//   - the sharpness check of light frames: a sharpness value per frame divided by its brightness, scaled
//     so the sharpest frame has 1, its mean, spread and quantiles, the report and the rejection;
//   - the run: frames loaded in batches by the numbered load jobs, every frame of the first frame's size
//     added into 32-bit sums; light frames matched in brightness to the first one, turned back when they
//     lie upside down relative to it and aligned to it by the alignment job before they are added;
//   - the mean: 16-bit (sum / N, truncated) and float (sum / 65535 / N) results.
//
// Progress goes to the active progress (stage 1) through ProgressReport; diagnostics to standard output.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class CAlignmentThreadGroup;

namespace stacking {

// Frames a run takes into account: the first kMaxFrames entries of a selection.
constexpr int kMaxFrames = 30000;

// Frame kinds, as stored under "darkflatlightmode". eStoredLight comes only from the settings file.
enum EFrameKind : int { eNoKind = 0, eBias = 1, eDark = 2, eFlat = 3, eLight = 4, eStoredLight = 5 };
inline bool IsLightRun(int kind) { return kind == eLight || kind == eStoredLight; }
// Untranslated title of the kind's file dialog; null for a kind that opens none (0, 6, ...).
const char* DialogTitleKey(int kind);
// Untranslated name of the kind's master frame ("Masterbias" ... "Masterlight"); null for 5 and others.
const char* MasterNameKey(int kind);

// Sharpness limits, as stored under "percentilsharpenMode".
enum ESharpnessLimit : int { eKeepAll = 0, eLimit90 = 1, eLimit50 = 2, eLimit10 = 3, eLimitSigma = 4 };

// n = min(kMaxFrames, count).
inline int FrameCount(qsizetype count) { return count < kMaxFrames ? int(count) : kMaxFrames; }
// Frames held at once: the engine's thread count kept within 1..64.
int DefaultBatchSize();

// From the last of the first kMaxFrames entries down to the first: backslashes become "/", and an entry
// ending in ".txt", ".log" or ".dat" (letter case as written) is removed while the list holds at least two.
void CleanSelection(QStringList& list);

// ---- Sharpness check

struct SSharpnessStatistics {
    float minimum = 0.0f, mean = 0.0f, maximum = 0.0f, sigma = 0.0f;
    float sigmaLimit = 0.0f;  // mean - 2 sigma
    float q10 = 0.0f, q50 = 0.0f, q90 = 0.0f;  // quantiles: about 10 %, 50 %, 90 % of frames lie below
    int keptSigma = 0, kept90 = 0, kept50 = 0, kept10 = 0;  // frames at or above S, Q10, Q50, Q90
};

// x from start, scaled by 0.999 or 1.001 until the share of values strictly below x lies within 0.001 of
// target, at most 2000 times.
float QuantileSearch(const std::vector<float>& values, float start, float target);
// Divides values by their largest (at least 1e-11), then takes the statistics, in single precision.
SSharpnessStatistics SharpnessStatistics(std::vector<float>& values);
// The threshold of a limit (eLimit90 is Q10, eLimit10 Q90); frames below it are removed. Lower than any
// value for eKeepAll and unknown limits.
float LimitThreshold(const SSharpnessStatistics& statistics, int limit);

// The report's lines (no line ends) for the normalised values and their paths (the selection's order).
QStringList SharpnessReport(const std::vector<float>& values, const SSharpnessStatistics& statistics,
                            const QStringList& paths);
// The first selected file's folder + "/Stacking_log.txt".
QString ReportPath(const QString& firstPath);
// Writes the lines with "\r\n" ends, replacing an older file; false (silently) when it cannot.
bool WriteReport(const QString& path, const QStringList& lines);

// Sharpness s and brightness g per position of the first n paths, loaded in batches of batchSize by the
// load jobs; a frame that cannot be read gets s = g = 0 (so v = 0: it is the first to be rejected).
// Posts stage 1 progress under the given base title.
void MeasureSharpness(const QStringList& paths, int n, int batchSize, const QString& baseTitle,
                      std::vector<float>& sharpness, std::vector<float>& brightness);
// v_i = s_i / (g_i + 0.00001), each also printed with its path.
std::vector<float> NormalisedSharpness(const std::vector<float>& sharpness, const std::vector<float>& brightness,
                                       const QStringList& paths);

// Removes, from the last position down, every frame whose value lies below threshold while the list
// holds at least two entries. values: one per position of the first n entries.
void RejectBlurredFrames(QStringList& list, const std::vector<float>& values, const std::vector<float>& brightness,
                         float threshold);

// ---- The run

// The batch size that keeps two copies of each frame of a batch in memory: available / (2 x M) frames,
// M = width x height x 6 / 1e6 MB; lowered to at least 1 only when that is below batchSize.
int BatchSizeForMemory(int batchSize, int width, int height, float availableMB);

// The memory probe: reads only the header of the first frame and lowers batchSize by BatchSizeForMemory
// with the system's available memory, printing the figures (and the free space of workFolder's drive).
// Without a readable header batchSize stays.
int ProbeBatchSize(int batchSize, int n, const QString& firstPath, const QString& workFolder);

// The engine state of a run, set for its scope and put back at its end: luminance weights of one third
// each (also across every picture conversion, which would otherwise hand the options' weights to the
// engine again), the verbose switch on, the alignment quality level and the interpolation table.
class CStackingEngineScope {
public:
    CStackingEngineScope(int alignQuality, int interpolation);
    ~CStackingEngineScope();
    CStackingEngineScope(const CStackingEngineScope&) = delete;
    CStackingEngineScope& operator=(const CStackingEngineScope&) = delete;

private:
    float m_fWeights[3] = {};
    int m_iVerbose = 0;
    void (*m_pHook)() = nullptr;
};

// What the run reads of the alignment settings and the RAW options.
struct SStackSettings {
    int kind = eNoKind;
    int batchSize = 1;
    float accuracy = 0.5f;      // at least 0.2 (see AlignmentFraction)
    float radius = 0.5f;
    int interpolation = 0;      // 0..6
    bool previewCorrection = false;  // match RAW frames to their embedded preview's brightness first
};
// A slider fraction as the alignment uses it: below 0.5 it becomes 0.6 v + 0.2.
inline float AlignmentFraction(float v) { return v < 0.5f ? 0.6f * v + 0.2f : v; }

class CImageStacker {
public:
    CImageStacker() = default;
    ~CImageStacker();
    CImageStacker(const CImageStacker&) = delete;
    CImageStacker& operator=(const CImageStacker&) = delete;

    // Stacks the first n entries of the (sorted) list under the given base title. Returns the number of
    // frames taken.
    int Run(const QStringList& frames, const SStackSettings& settings, const QString& baseTitle);

    int Width() const { return m_iWidth; }
    int Height() const { return m_iHeight; }
    int FramesTaken() const { return m_iFrames; }
    const QString& FirstFramePath() const { return m_strFirstFrame; }
    // The sums of the frames taken (3 x width x height); null when none could be allocated.
    const uint32_t* Sums() const { return m_pSums; }
    // Paths of the light frames that were turned by 180 degrees.
    const QStringList& TurnedFrames() const { return m_TurnedFrames; }

private:
    void Release();
    void LightSteps(uint16_t* image, float previewLuminance, const QString& path, const SStackSettings& settings,
                    CAlignmentThreadGroup& alignment, int& slot);

    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iFrames = 0;
    QString m_strFirstFrame;
    uint32_t* m_pSums = nullptr;
    QStringList m_TurnedFrames;
    // Light runs: the reference luminance, the reference bitmaps and the matching scratch.
    float m_fReferenceLuminance = 0.0f;
    uint8_t* m_pTurnBitmap = nullptr;       // level bitmap of the first frame as it lies
    uint8_t* m_pAlignBitmap = nullptr;      // smoothed level bitmap of the first frame at mid brightness
    uint8_t* m_pCurrentBitmap = nullptr;
    uint8_t* m_pScratchBitmap = nullptr;
    uint16_t* m_pReduced = nullptr;
    uint16_t* m_pMatched = nullptr;
    bool m_bMatchBuffersTried = false;
    double m_Times[16] = {};
};

// The mean of the sums of frames frames into a 16-bit (sum / frames, truncated) and a float result
// (sum / 65535 / frames). False, writing nothing, when no frame was taken.
bool MeanOfSums(const uint32_t* sums, uint64_t samples, int frames, uint16_t* result16, float* resultFloat);

// The proposed result name: the first frame's name without its ending, "_plus_<frames - 1>", then "_" and
// the master name of the kind (translated by the caller's masterName; empty for none). Without a name,
// fallbackName.
QString ResultNameProposal(const QString& firstFramePath, int frames, const QString& masterName,
                           const QString& fallbackName);

}  // namespace stacking
