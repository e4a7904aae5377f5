#pragma once
// The batch run: the record the GUI thread fills when a run starts, and the process thread that works
// through it. The thread reads nothing but the record: for every checked entry, from the last to the
// first, it loads the files at full size into a series of its own, merges them with the record's HDR
// operator, renders the record's copy of the preset over the merged image (or, for 32-bit results,
// merges into a float picture) and writes the result into the target folder under a safe, free name.
// Operator runs hold the engine run lock; the render reads the program-wide render settings, which stay
// as they are while the disabled window waits for the run. Progress goes to the progress service under
// the batch stage.
#include <QString>
#include <QStringList>
#include <QThread>
#include <atomic>
#include <memory>
#include <vector>

#include "model/loading/image_writer.h"

class CPostProcessing;
#include "model/series.h"

class CExposureSeries;
struct FIBITMAP;

// One list entry as the run sees it.
struct SBatchRunEntry {
    bool checked = false;
    QString title;
    QStringList files;
};

struct SBatchRunRecord {
    std::vector<SBatchRunEntry> entries;  // list order
    QString targetFolder;
    QString extension;  // with its dot
    bool hdr32 = false;
    QString kernelName;
    std::vector<float> kernelParameters = std::vector<float>(11 * 256, 0.0f);
    SFusionSettings fusion;  // the dock's fusion settings, copied: the run merges as the main window does
    std::shared_ptr<CPostProcessing> preset;  // a copy of the chosen preset; none in 32-bit mode
    float luminanceWeights[3] = {0.299f, 0.587f, 0.114f};
    SFileFormatOptions formatOptions;
    // The program's current series, made current again after every entry.
    CExposureSeries* currentSeries = nullptr;
};

namespace batch_run {

// A file name made from a series title: separators, control characters and the characters file systems
// reserve become "_", leading dots go, the length is limited to 200 characters, and a name that is left
// empty becomes "_". The result never leaves the folder it is put in.
QString SafeFileName(const QString& title);
// folder/name + extension, or, when that exists, the first free of folder/name_0 + extension,
// folder/name_1 + extension, ...
QString FreeOutputPath(const QString& folder, const QString& name, const QString& extension);
// " - geschätze Restzeit: ..." for the remaining milliseconds (minutes and seconds, truncated); empty below
// one second.
QString RemainingTimeText(double remainingMs);
// "k/T abgeschlossen" with the remaining time estimated from the summed time of the k done series.
QString StatusLine(int done, int total, double summedMs);

}  // namespace batch_run

class HDRBatchProcessThread : public QThread {
    Q_OBJECT
public:
    explicit HDRBatchProcessThread(SBatchRunRecord record, QObject* parent = nullptr);

    // Stops before the next entry; the entry in work is finished and saved.
    void requestStop() { m_bStop = true; }
    bool stopRequested() const { return m_bStop; }
    const SBatchRunRecord& record() const { return m_Record; }
    // The files written, in order (read after the thread ended).
    const QStringList& writtenFiles() const { return m_Written; }
    // The checked entries that gave no result, "title: reason" each, in the order handled.
    const QStringList& failedEntries() const { return m_Failed; }

    // The 16-bit result of one entry in the second working buffer (its pixels, width and height), or null.
    // Process thread or GUI thread; holds the engine run lock while it renders.
    uint16_t* CalculateResult(const SBatchRunEntry& entry, CExposureSeries* series, int* width, int* height);
    // The 32-bit result of one entry as a float RGB bitmap the caller unloads, or null.
    FIBITMAP* CalculateResultHDR32(const SBatchRunEntry& entry, CExposureSeries* series);

signals:
    // The entry at this list index has been handled (processed or skipped).
    void removeBatchExposure(quint32 index);
    // A checked entry at this list index is about to be processed.
    void seriesStarted(quint32 index);
    // Every text posted to the progress, with its kind (0 normal, 1 notice, 2 error).
    void posted(QString text, int kind);

protected:
    void run() override;

private:
    void post(const QString& text, int kind);
    // Posts text as an error and notes the entry as failed with it.
    void fail(const SBatchRunEntry& entry, const QString& text);
    bool loadSeries(const SBatchRunEntry& entry, CExposureSeries* series);
    void processEntry(const SBatchRunEntry& entry);

    SBatchRunRecord m_Record;
    std::atomic<bool> m_bStop{false};
    QStringList m_Written;
    QStringList m_Failed;
};
