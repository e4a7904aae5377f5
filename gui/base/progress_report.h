#pragma once
// Progress reports from the layers below the progress window. Model and loading code register stages
// and post texts and fractions here; the progress service (ui/progress) installs itself as the receiver.
// Without a receiver the reports go nowhere, as they do while no progress is active.
#include <QString>

// Stage codes the program's actions register.
enum EProgressCategory : int {
    CATEGORY_LOAD = 1,
    CATEGORY_PREPARE = 2,
    CATEGORY_HDRMERGE = 3,
    CATEGORY_SAVE = 4,
    CATEGORY_POSTPROCESSING = 5,
    CATEGORY_ALIGNMENT = 6,
    CATEGORY_OPTIMIZATION = 7,
    CATEGORY_DEGHOSTING = 8,
    CATEGORY_PROJECTSAVE = 9,
    CATEGORY_PROJECTLOAD = 10,
    CATEGORY_BATCH = 11,
    CATEGORY_PPDENOISE = 12,
    CATEGORY_PPSHARPEN = 13,
    CATEGORY_ANIMATION = 14,
    CATEGORY_UNDORECOVERY = 16,
    CATEGORY_UNDOCLEAR = 17,
    CATEGORY_CREATESERIES = 18,
    CATEGORY_STENCIL = 19,
    CATEGORY_RAWDEVELOPMENT = 22,
    CATEGORY_CROP = 24,
    CATEGORY_ROTATE = 25,
    CATEGORY_MIRROR = 26,
    CATEGORY_TEXTUREDBSAVE = 29,
    CATEGORY_TEXTUREDBLOAD = 30,
    CATEGORY_PRINT = 31,
    CATEGORY_SERIESANALYSIS = 37,
    CATEGORY_REDUCESERIES = 38,
    CATEGORY_VIDEOCONVERT = 39,
    CATEGORY_VIDEOPROCESS = 40,
    CATEGORY_VIDEOAUDIO = 41,
    CATEGORY_VIDEOCOUNT = 42,
    CATEGORY_VIDEOMETADATA = 43,
    CATEGORY_LUTCREATE = 47,
    CATEGORY_NNTRAINING = 48,
    CATEGORY_NETWORK = 49,
    CATEGORY_AIMASK = 50,
};

// The receiver's entry points; the same meaning as the progress service's static functions.
struct SProgressReceiver {
    void (*registerStage)(int code, bool lock);
    void (*setTitle)(const QString& text);
    void (*postMessage)(int code, const QString& text, int value, float progress);
    void (*postText)(int code, const QString& text, int value);
    void (*postProgress)(int code, float progress);
};

// Installs the receiver (null: none). The receiver must outlive every report.
void SetProgressReceiver(const SProgressReceiver* receiver);

namespace ProgressReport {
void registerStage(int code, bool lock);
void setTitle(const QString& text);
void postMessage(int code, const QString& text, int value, float progress);
void postText(int code, const QString& text, int value);
void postProgress(int code, float progress);
}  // namespace ProgressReport
