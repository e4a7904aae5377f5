/*
 * Works through a batch run from the window's start request to its closing summary. On the GUI
 * thread the list, the target and the settings are copied into a record, and the process thread
 * takes the record over and hands its entries one by one to loading, merging or rendering, and
 * saving. Results come back as queued signals for handled entries and as lists of written files
 * and failures, which are read once the thread has ended. The render path shares one working
 * buffer and the program-wide series pointer, so the engine run lock and FullSizeScope bracket
 * that work.
 */
#include "ui/batch/batch_run.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include <QLabel>
#include <QPushButton>

#include "engine/core/mathutil.h"
#include "engine/core/runlock.h"
#include "engine/core/services/hdrmerge32.h"
#include "engine/core/settings.h"
#include "gui/base/progress_report.h"
#include "model/model_services.h"
#include "model/postprocessing/postprocessing.h"
#include "model/postprocessing/render.h"
#include "model/series.h"
#include "gui/kit/edits.h"
#include "ui/batch/batchexposurewidget.h"
#include "ui/batch/batchwindow.h"
#include "ui/hdroperator/hdroperatordock.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/options/optionswindow.h"
#include "ui/progress/progress.h"
#include "ui/progress/progress_window.h"

namespace batch_run {

namespace {

// Translates in the context of the exposure widget, so texts used there and here need one
// translation. The callers wrap their literals in QT_TRANSLATE_NOOP because the translation tools
// cannot collect a text that arrives here as a variable.
QString WidgetTr(const char* text) { return QCoreApplication::translate("HDRBatchExposureWidget", text); }

// Puts the preview-mode flag back on and the program's series back in place on every way out.
struct FullSizeScope {
    explicit FullSizeScope(CExposureSeries* current) : current(current) { SetPreviewMode(false); }
    ~FullSizeScope()
    {
        // The destructor does this, so the early returns of processEntry restore the state as
        // well.
        SetPreviewMode(true);
        g_pCurrentExposureSeries = current;
    }
    CExposureSeries* current;
};

}  // namespace

// Works in a fixed order: replace characters, strip leading dots, cut, then test for an empty
// rest. For example "../../x" becomes ".._.._x" and then "_.._x", which holds no separator and
// does not start with a dot.
QString SafeFileName(const QString& title)
{
    static const QString reserved = QStringLiteral("/\\:*?\"<>|");
    QString name;
    name.reserve(title.size());
    for (const QChar c : title) {
        // The category test also catches the control characters above 0x7f, which the two numeric
        // tests miss.
        const bool control = c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control;
        name += control || reserved.contains(c) ? QLatin1Char('_') : c;
    }
    while (name.startsWith(QLatin1Char('.'))) name.remove(0, 1);
    name = name.left(200);
    // Trimming serves only the test: a title of nothing but blanks becomes "_", while blanks
    // around other text stay in the name.
    if (name.trimmed().isEmpty()) name = QStringLiteral("_");
    return name;
}

QString FreeOutputPath(const QString& folder, const QString& name, const QString& extension)
{
    // QFileInfo::exists follows links and is false for a link whose target is gone. The second
    // test counts such a link as taken, so no result is written through it.
    auto taken = [](const QString& path) {
        const QFileInfo info(path);
        return info.exists() || info.isSymLink();
    };
    QString path = folder + QLatin1Char('/') + name + extension;
    for (int i = 0; taken(path); ++i) path = folder + QLatin1Char('/') + QStringLiteral("%1_%2%3").arg(name).arg(i).arg(extension);
    return path;
}

QString RemainingTimeText(double remainingMs)
{
    // Minutes are the whole part and seconds the rest below sixty: 90500 ms gives 1 minute and 90
    // % 60 = 30 seconds, shown as "1 Minute 30 Sekunden". A part that is zero is left out of the
    // text.
    const long long minutes = static_cast<long long>(remainingMs / 60000.0);
    const long long seconds = static_cast<long long>(remainingMs / 1000.0) % 60;
    if (minutes <= 0 && seconds <= 0) return QString();
    QString text = QStringLiteral(" - ") + HDRBatchProcessThread::tr("geschätze Restzeit") + QStringLiteral(": ");
    if (minutes > 1) text += QString::number(minutes) + QLatin1Char(' ') + HDRBatchProcessThread::tr("Minuten") + QLatin1Char(' ');
    if (minutes == 1) text += QStringLiteral("1 ") + HDRBatchProcessThread::tr("Minute") + QLatin1Char(' ');
    if (seconds > 1) text += QString::number(seconds) + QLatin1Char(' ') + HDRBatchProcessThread::tr("Sekunden");
    if (seconds == 1) text += QStringLiteral("1 ") + HDRBatchProcessThread::tr("Sekunde");
    return text;
}

QString StatusLine(int done, int total, double summedMs)
{
    QString line = QStringLiteral("%1/%2 ").arg(done).arg(total) + HDRBatchProcessThread::tr("abgeschlossen");
    // Average time per finished series times the number still open: with 1 of 3 done in 60000 ms
    // this is 2 * 60000 / 1 = 120000 ms, so two minutes. The test on done prevents a division by
    // zero.
    if (done > 0) line += RemainingTimeText(double(total - done) * summedMs / double(done));
    return line;
}

}  // namespace batch_run

HDRBatchProcessThread::HDRBatchProcessThread(SBatchRunRecord record, QObject* parent)
    : QThread(parent), m_Record(std::move(record))
{
}

// Each text goes two ways, to the progress service and out as a signal, so a listener sees the
// same messages as the progress display.
void HDRBatchProcessThread::post(const QString& text, int kind)
{
    ProgressReport::postText(CATEGORY_BATCH, text, kind);
    emit posted(text, kind);
}

void HDRBatchProcessThread::fail(const SBatchRunEntry& entry, const QString& text)
{
    post(text, 2);
    m_Failed << entry.title + QStringLiteral(": ") + text;
}

bool HDRBatchProcessThread::loadSeries(const SBatchRunEntry& entry, CExposureSeries* series)
{
    // Eleven rows of 256 floats, zeroed first. The copy takes the smaller of the two sizes, so a
    // shorter parameter vector leaves zeros behind it and a longer one cannot run past the array.
    float parameters[11][256] = {};
    std::memcpy(parameters, m_Record.kernelParameters.data(),
                std::min(sizeof(parameters), m_Record.kernelParameters.size() * sizeof(float)));
    // The operator and its parameters have to be set before LoadBatch, because CalculateResult
    // takes the merged picture from the series straight after the load without a merge call of its
    // own.
    series->SetMergeSettings(m_Record.kernelName, &parameters[0][0], m_Record.fusion);
    post(batch_run::WidgetTr(QT_TRANSLATE_NOOP("HDRBatchExposureWidget", "Bildvorbereitung")) + QStringLiteral(": ") + entry.title, 0);
    VecSExp requests;
    for (const QString& file : entry.files) requests.push_back({file, nullptr, -1.0f});
    {
        MP_EngineRunLock lock;
        series->LoadBatch(requests);
    }
    // One loaded picture is enough to go on; files that failed to load do not fail the entry as
    // long as another one is there.
    return series->Count() > 0;
}

uint16_t* HDRBatchProcessThread::CalculateResult(const SBatchRunEntry& entry, CExposureSeries* series, int* width,
                                                 int* height)
{
    if (MP_UI_GetVerbose() != 0) std::printf("--------------------------------------------------------------> CalculateResult()\n");
    // Each way out names what happened: the load names every file it left out, the merge says when it
    // could not merge, and only an allocation that failed is called a want of memory.
    if (!loadSeries(entry, series)) {
        fail(entry, batch_run::WidgetTr(QT_TRANSLATE_NOOP("HDRBatchExposureWidget", "Belichtungsreihe konnte nicht geladen werden.")));
        return nullptr;
    }
    if (m_Record.preset == nullptr) {
        fail(entry, tr("Kein Post-Processing Preset gewählt."));
        return nullptr;
    }
    post(batch_run::WidgetTr(QT_TRANSLATE_NOOP("HDRBatchExposureWidget", "Post Processing")) + QStringLiteral(": ") + entry.title, 0);
    if (series->m_pImage == nullptr) {
        fail(entry, tr("Zu wenig Arbeitsspeicher"));
        return nullptr;
    }
    // Held from setting the series on the preset until the result has been fetched. The lock ends
    // with this method, so a caller that reads the returned pixels later has to hold one of its
    // own, as processEntry does.
    MP_EngineRunLock lock;
    m_Record.preset->SetExposureSeries(series);
    const int w = series->m_iWidth, h = series->m_iHeight;
    uint16_t* result = nullptr;
    if (PrepareWorkBuffer(series->m_pImage, w, h, w, h, true)) {
        m_Record.preset->Process(w, h, true);
        result = GetWorkBuffer(true, width, height);
    }
    // Detached on success and failure alike, before the result is judged: the preset copy outlives
    // this entry, while the series is destroyed at the end of processEntry.
    m_Record.preset->SetExposureSeries(nullptr);
    // The null test has to stand first, because width and height are filled only when
    // GetWorkBuffer was called. A buffer of another size than the series counts as a failure too.
    if (result == nullptr || *width != w || *height != h) {
        fail(entry, tr("Zu wenig Arbeitsspeicher"));
        return nullptr;
    }
    return result;
}

FIBITMAP* HDRBatchProcessThread::CalculateResultHDR32(const SBatchRunEntry& entry, CExposureSeries* series)
{
    if (!loadSeries(entry, series)) {
        fail(entry, batch_run::WidgetTr(QT_TRANSLATE_NOOP("HDRBatchExposureWidget", "Belichtungsreihe konnte nicht geladen werden.")));
        return nullptr;
    }
    const int w = series->m_iWidth, h = series->m_iHeight;
    // The bitmap belongs to this method until it is returned. The failed merge below unloads it,
    // and after success processEntry does so once the file has been written.
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGBF, w, h);
    if (bitmap == nullptr) {
        fail(entry, tr("Zu wenig Arbeitsspeicher"));
        return nullptr;
    }
    // The series' own radiance step, with the reference rule of every merge (mended: this job chose its
    // reference by the exposure value where the merge uses the average luminance).
    bool merged = false;
    {
        MP_EngineRunLock lock;
        merged = series->MergeRadiance(bitmap);
    }
    if (!merged) {
        FreeImage_Unload(bitmap);
        fail(entry, batch_run::WidgetTr(QT_TRANSLATE_NOOP("HDRBatchExposureWidget", "Belichtungsreihe konnte nicht fusioniert werden.")));
        return nullptr;
    }
    return bitmap;
}

void HDRBatchProcessThread::processEntry(const SBatchRunEntry& entry)
{
    // Declared before the series and therefore destroyed after it: the program's series becomes
    // current again only when the entry's own series is gone. Swapping the two lines would turn
    // that order round.
    batch_run::FullSizeScope scope(m_Record.currentSeries);
    auto series = std::make_unique<CExposureSeries>();
    const QString name = batch_run::SafeFileName(entry.title);
    if (m_Record.hdr32) {
        FIBITMAP* bitmap = CalculateResultHDR32(entry, series.get());
        if (bitmap == nullptr) return;
        // The free name is looked up only now, when the result exists. Two entries with the title
        // "A" therefore get A and A_0 with the extension, because the first file is already on
        // disk when the second asks.
        const QString path = batch_run::FreeOutputPath(m_Record.targetFolder, name, m_Record.extension);
        post(tr("Speichere") + QLatin1Char(' ') + QFileInfo(path).fileName(), 0);
        if (SaveFloatImageFile(path, series->m_iWidth, series->m_iHeight, bitmap))
            m_Written << path;
        else
            fail(entry, tr("Datei konnte nicht gespeichert werden:") + QLatin1Char(' ') + QFileInfo(path).fileName());
        FreeImage_Unload(bitmap);
        return;
    }
    // The second working buffer holds the result from its render until it is written.
    MP_EngineRunLock lock;
    int width = 0, height = 0;
    // The pixels lie in the shared working buffer and are not freed here. CalculateResult and
    // loadSeries take the run lock again while it is held, so the lock has to allow nesting on one
    // thread.
    const uint16_t* pixels = CalculateResult(entry, series.get(), &width, &height);
    if (pixels == nullptr) return;
    const QString path = batch_run::FreeOutputPath(m_Record.targetFolder, name, m_Record.extension);
    post(tr("Speichere") + QLatin1Char(' ') + QFileInfo(path).fileName(), 0);
    SImageWriteRequest request;
    request.path = path;
    request.pixels = pixels;
    request.width = width;
    request.height = height;
    request.quality = 100;
    // The path of the series' master picture goes along as the source of the result, or an empty
    // string when the series has no master.
    request.sourcePath = series->Master() != nullptr ? series->Master()->GetFilePath() : QString();
    if (SaveImageFile(request, m_Record.formatOptions))
        m_Written << path;
    else
        fail(entry, tr("Datei konnte nicht gespeichert werden:") + QLatin1Char(' ') + QFileInfo(path).fileName());
}

void HDRBatchProcessThread::run()
{
    const std::vector<SBatchRunEntry>& entries = m_Record.entries;
    int total = 0;
    // Only checked entries count towards the total, so the status line and the time estimate leave
    // out the skipped ones.
    for (const SBatchRunEntry& e : entries) total += e.checked ? 1 : 0;
    MP_UI_SetAnimCount(0.0f);
    int done = 0;
    double summed = 0.0;
    const int n = int(entries.size());
    // Counting down keeps the indexes of the entries still to come valid even if a receiver takes
    // handled ones out of its list.
    for (int i = n - 1; i >= 0; --i) {
        // The stop flag is looked at only here, between entries. After a stop the remaining
        // entries are neither processed nor announced through removeBatchExposure.
        if (m_bStop) break;
        const SBatchRunEntry& entry = entries[size_t(i)];
        if (entry.checked) {
            emit seriesStarted(quint32(i));
            // Set anew for each entry from the record, so a change to the global weights during
            // one entry does not carry over to the next.
            MP_UI_SetLuminanceWeights(m_Record.luminanceWeights[0], m_Record.luminanceWeights[1],
                                      m_Record.luminanceWeights[2]);
            MP_UI_NextRandomSeed();
            MP_UI_SetAnimCount(MP_UI_GetAnimCount() + 1.0f);
            const double stamp = MP_GetTimeStamp();
            processEntry(entry);
            summed += MP_GetElapsedTime(stamp);
            // Failed entries count as done too; what went wrong is kept in m_Failed, and their
            // time enters the estimate like that of the others.
            ++done;
            post(batch_run::StatusLine(done, total, summed), 1);
        }
        emit removeBatchExposure(quint32(i));
        // With four entries the values are 0.25, 0.5, 0.75 and 1.0, skipped entries included. An
        // empty list never enters the loop, so n is not zero here.
        ProgressReport::postProgress(CATEGORY_BATCH, 1.0f - float(i) / float(n));
    }
}

// ---- The window's side of the run

void HDRBatchWindow::startClicked()
{
    const int count = m_strSourcePath.isEmpty() ? 0 : nonEmptyEntries();
    if (count == 0) {
        selectSource();
        if (m_strSourcePath.isEmpty()) return;
    }
    // The target has to be an existing folder with an absolute path; a relative one would depend
    // on the current directory.
    auto usable = [](const QString& path) {
        const QFileInfo info(path);
        return !path.isEmpty() && !info.isRelative() && info.isDir();
    };
    if (!usable(m_pTargetLineEdit->text())) {
        selectTarget();
        if (!usable(m_pTargetLineEdit->text())) return;
    }
    QMutexLocker lock(&m_Mutex);
    m_bStartRequested = true;
    // While the scan or the previews are still under way only the request is noted. The flag stays
    // set until startBatch clears it.
    if (m_bScanning || !m_bPreviewsDone) {
        m_pStartButton->setEnabled(false);
        m_pStartButton->setText(tr("starte..."));
    } else {
        startBatch();
    }
}

// Takes the settings on the GUI thread, so the process thread needs no widget. Entries are added
// in list order, since their position is the index that the thread's signals carry back.
SBatchRunRecord HDRBatchWindow::makeRunRecord()
{
    SBatchRunRecord record;
    for (HDRBatchExposureWidget* widget : m_vBatchExposures) {
        SBatchRunEntry entry;
        entry.checked = widget->isChecked();
        entry.title = widget->title();
        for (const SExp& e : widget->m_vSExp) entry.files << e.path;
        record.entries.push_back(entry);
    }
    record.targetFolder = QDir(m_pTargetLineEdit->text()).absolutePath();
    record.extension = m_pFormatComboBox->currentData().toString();
    // Without a format in the combo box the extension comes from the format list of the mode, its
    // first entry for 32 bit and its second otherwise.
    if (record.extension.isEmpty()) record.extension = QString::fromLatin1(formatList(m_bHDR32Mode)[m_bHDR32Mode ? 0 : 1].second);
    record.hdr32 = m_bHDR32Mode;
    if (m_pHDROperatorDock != nullptr) {
        record.kernelName = m_pHDROperatorDock->currentKernelName();
        // Writes into the vector's storage, which the record has already sized to 11 * 256 floats.
        m_pHDROperatorDock->getOperatorParameters(record.kernelParameters.data());
        record.fusion = m_pHDROperatorDock->fusionSettings();
    }
    if (!m_bHDR32Mode && currentPreset() != nullptr) {
        // A copy of its own, so later changes to the chosen preset do not reach the run. It holds
        // no series until CalculateResult sets that of the entry. Without a chosen preset the
        // pointer stays null and each checked 16-bit entry that loads is reported as failed.
        record.preset = std::make_shared<CPostProcessing>(*currentPreset());
        record.preset->SetExposureSeries(nullptr);
    }
    HDRMainWindow* main = qobject_cast<HDRMainWindow*>(parentWidget());
    // The options window applies its weights first, so the values read next are the ones it shows.
    if (HDROptionsWindow::instance() != nullptr) HDROptionsWindow::instance()->applyLuminanceWeights();
    MP_UI_GetLuminanceWeights(&record.luminanceWeights[0], &record.luminanceWeights[1], &record.luminanceWeights[2]);
    if (main != nullptr) record.formatOptions = main->fileFormatOptions();
    record.currentSeries = main != nullptr ? main->exposureSeries() : nullptr;
    return record;
}

void HDRBatchWindow::startBatch()
{
    // startClicked calls this with the same mutex held, so m_Mutex has to allow a second lock by
    // one thread.
    QMutexLocker lock(&m_Mutex);
    m_bStartRequested = false;
    m_pProgress = new HDRProgressThread(1, 0);
    m_bStopRequested = false;
    HDRProgressThread::registerStage(CATEGORY_BATCH, true);
    HDRProgressThread::postText(CATEGORY_BATCH, tr("Progress Stapelverarbeitung starten"), 1);
    HDRProgressThread::setTitle(QCoreApplication::translate("ProgressWindowTitle", "Stapelverarbeitung"));
    for (HDRBatchExposureWidget* widget : m_vBatchExposures) {
        // The files are collected before the series is let go, and both happen before
        // makeRunRecord reads the widgets' file lists.
        widget->collectFiles();
        widget->releaseSeries();
    }
    if (m_pProgress->window() != nullptr) {
        QPushButton* abort = m_pProgress->window()->showAbortButton(true);
        if (abort != nullptr) connect(abort, &QPushButton::clicked, this, &HDRBatchWindow::progressCancelRequested);
    }
    // The window takes no input until the run has ended, with or without a progress window.
    setEnabled(false);
    m_pProcessThread = new HDRBatchProcessThread(makeRunRecord());
    connect(m_pProcessThread, &HDRBatchProcessThread::removeBatchExposure, this, &HDRBatchWindow::disableBatchExposure,
            Qt::QueuedConnection);
    // Both connections are queued, so the slots run on the GUI thread, where widgets may be
    // touched, and in the order in which the signals were sent.
    connect(m_pProcessThread, &QThread::finished, this, &HDRBatchWindow::batchProcessFinished, Qt::QueuedConnection);
    m_pProcessThread->start(QThread::InheritPriority);
}

void HDRBatchWindow::progressCancelRequested()
{
    // The notice appears once, however often the button is pressed. The run itself ends after the
    // entry in work.
    if (!m_bStopRequested) HDRProgressThread::postText(CATEGORY_BATCH, tr("Wird abgebrochen"), 1);
    m_bStopRequested = true;
    if (m_pProcessThread != nullptr) m_pProcessThread->requestStop();
}

void HDRBatchWindow::batchProcessFinished()
{
    if (m_pProcessThread == nullptr) return;
    // The finished signal is sent shortly before the thread has really ended, and a QThread must
    // not be deleted while it runs.
    m_pProcessThread->wait();
    // The removals the thread announced arrive before its end: apply any that are still queued.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    delete m_pProgress;
    m_pProgress = nullptr;
    // The results are copied out first, because the accessors return references into the thread
    // object that is deleted below.
    const int written = int(m_pProcessThread->writtenFiles().size());
    const QStringList failed = m_pProcessThread->failedEntries();
    const QString target = m_pProcessThread->record().targetFolder;
    const bool stopped = m_pProcessThread->stopRequested();
    delete m_pProcessThread;
    m_pProcessThread = nullptr;
    HDRMainWindow* main = qobject_cast<HDRMainWindow*>(parentWidget());
    if (main != nullptr) g_pCurrentExposureSeries = main->exposureSeries();
    setEnabled(true);
    defaultClicked();
    // The window is ready for the next run; what this one did stays on show until then.
    QString summary = tr("Stapelverarbeitung beendet. Gespeicherte Ergebnisse: %1, Zielordner: %2").arg(written).arg(QDir::toNativeSeparators(target));
    if (stopped) summary += QStringLiteral(" (") + tr("abgebrochen") + QLatin1Char(')');
    // Written after defaultClicked, so the summary is the last text put into the label.
    m_pStatusLabel->setText(summary);
    setReport(failed.isEmpty() ? QString() : tr("Fehlgeschlagen:") + QLatin1Char('\n') + failed.join(QLatin1Char('\n')));
}
