// Finding the series of a source folder: the image files are listed, each is decoded on a load thread
// of its own in waves, and every loaded picture joins the series it resembles most or starts a new one.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QCheckBox>
#include <QProgressBar>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/services/stats.h"
#include "engine/core/settings.h"
#include "gui/kit/edits.h"
#include "model/exposure.h"
#include "model/loading/image_files.h"
#include "ui/batch/batchexposurewidget.h"
#include "ui/batch/batchwindow.h"
#include "platform/sysinfo.h"

namespace {

// The entries carry their dot because they are compared with the end of the path: "photo.JPG"
// fits, a file named just "raw" does not. The name only admits a file to the scan; whether it can
// be read is decided by the decoder.
const char* const kBatchImageExtensions[] = {
    ".jpg", ".jpeg", ".jif", ".jxr", ".hdp", ".wdp", ".tif", ".tiff", ".tif32", ".png", ".jp2", ".bmp", ".psd",
    ".pcx", ".tga",  ".pcd", ".ppm", ".koa", ".iff", ".lbm", ".pict", ".pct",  ".pic", ".sgi", ".exr", ".hdr",
    ".pfm", ".dng",  ".cr2", ".cr3", ".crw", ".raf", ".fff", ".3fr",  ".iiq",  ".kdc", ".dcr", ".mrw", ".nef",
    ".nrw", ".nrf",  ".orf", ".rw2", ".raw", ".rwl", ".pef", ".x3f",  ".srw",  ".sr2", ".srf", ".arw",
};

QString ScanReasonText(EDecodeOutcome outcome) { return DecodeOutcomeText(outcome); }

}  // namespace

bool HDRBatchWindow::HasImageExtension(const QString& path)
{
    for (const char* extension : kBatchImageExtensions)
        if (path.endsWith(QLatin1String(extension), Qt::CaseInsensitive)) return true;
    return false;
}

// Sorts by path from Z to A without regard to case, so a1, a3, A2 becomes a3, A2, a1. The load
// threads are created and their pictures sorted into series in this order, so changing it can
// change the grouping.
QStringList HDRBatchWindow::ImageFilesInOrder(QStringList paths)
{
    std::stable_sort(paths.begin(), paths.end(), [](const QString& a, const QString& b) { return b.toLower() < a.toLower(); });
    QStringList kept;
    for (const QString& p : paths)
        if (HasImageExtension(p)) kept << p;
    return kept;
}

// The code picks a group by its tens and a bound by its units: 11 to 16 below and 21 to 26 from a
// pixel count up, 31 to 34 by shape, 41 to 49 below and 51 to 59 from a print size up. Each pair
// shares its bound, so a picture exactly on it passes only the second test. An unlisted code lets
// nothing through.
bool HDRBatchWindow::PassesSizeFilter(int code, int width, int height)
{
    static const double pixels[6] = {1e6, 5e6, 1e7, 2.5e7, 5e7, 1e8};
    static const float inches[9] = {1.968504f, 3.937008f, 7.874016f, 11.811024f, 15.748032f,
                                    19.68504f, 23.622047f, 31.496063f, 39.37008f};
    const double area = double(width) * double(height);
    // The shorter side in inches at 300 pixels per inch. With 1181 pixels it is 3.9367, just below
    // the second bound of 3.937008, so code 42 takes the picture; with 1182 pixels code 52 does.
    const float m = float(std::min(width, height)) / 300.0f;
    if (code == 1) return true;
    if (code >= 11 && code <= 16) return area < pixels[code - 11];
    if (code >= 21 && code <= 26) return area >= pixels[code - 21];
    if (code == 31) return width > height;
    // The 64-bit factor keeps the doubled side from overflowing. A ratio of exactly two to one
    // passes.
    if (code == 32) return width >= 2 * int64_t(height);
    if (code == 33) return height > width;
    if (code == 34) return height >= 2 * int64_t(width);
    if (code >= 41 && code <= 49) return m < inches[code - 41];
    if (code >= 51 && code <= 59) return m >= inches[code - 51];
    return false;
}

// Frees only what is still held: handleFinishedWave clears both members after use, so nothing is
// given back twice. The budget belongs to the window and has to outlive the thread objects.
HDRBatchLoadThread::~HDRBatchLoadThread()
{
    if (m_pBitmap != nullptr) FreeImage_Unload(m_pBitmap);
    if (m_pBudget != nullptr && m_iHeldBytes > 0) m_pBudget->Release(m_iHeldBytes, false);
}

// Leaves its outcome in members and touches no widget; the GUI thread reads them after the thread
// has finished. On failure the bitmap stays null and m_strDropReason tells why.
void HDRBatchLoadThread::run()
{
    platform::lowerCurrentThreadPriority();
    // One decoder start a file: it names a picture beyond the program's limit from its header, before a
    // single pixel is decoded, and loads JPEG fast and a camera RAW as its embedded preview.
    SDecodeResult decoded = DecodeImageFile(m_strFile, decoder_protocol::kModeBrowse, m_pBudget, nullptr);
    if (decoded.outcome != EDecodeOutcome::kOk || decoded.bitmap == nullptr) {
        m_strDropReason = ScanReasonText(decoded.outcome);
        return;
    }
    m_iHeldBytes = decoded.heldBytes;
    if (decoded.format == FIF_JPEG) MarkExifUpright(decoded.bitmap);
    // The member takes the returned bitmap rather than the decoded one, since turning a picture
    // can yield a new bitmap.
    m_pBitmap = RotateByExifOrientation(decoded.bitmap);
}

void HDRBatchWindow::dropFile(const QString& path, const QString& reason)
{
    const QString line = FileNameFromPath(path) + QStringLiteral(": ") + reason;
    m_DroppedFiles << line;
    std::printf("Batch scan dropped %s\n", line.toLocal8Bit().constData());
}

// The threads are stopped before the list is cleared, so none of them is still at work when its
// widgets go.
void HDRBatchWindow::rescan()
{
    stopLoadThreads();
    stopPreviewsThread();
    clearBatchExposures();
    scanSourceFolder();
}

void HDRBatchWindow::pathChanged(const QString&)
{
    const QString text = m_pSourceLineEdit->text();
    const QFileInfo info(text);
    if (text.isEmpty() || info.isRelative() || !info.isDir()) {
        stopLoadThreads();
        stopPreviewsThread();
        // Forgetting the path matters: if the same folder is entered again, the comparison below
        // sees a change and scans it anew.
        m_strSourcePath.clear();
        clearBatchExposures();
        m_pStatusLabel->setText(tr("Bitte gültigen Quell & Zielordner wählen..."));
        setReport(QString());
        return;
    }
    if (text != m_strSourcePath) {
        m_strSourcePath = text;
        scanSourceFolder();
    }
}

// The value is 0 for sorting by resemblance, or the number of pictures a series takes. Grouping
// happens while the pictures are loaded, so a new mode needs a full scan.
void HDRBatchWindow::matchModeSelected(int)
{
    g_iBatchMatchMode = m_pMatchModeComboBox->currentData().toInt();
    rescan();
}

void HDRBatchWindow::recursiveClicked() { rescan(); }
void HDRBatchWindow::extensionSelected(int) { rescan(); }
void HDRBatchWindow::sizeSelected(int) { rescan(); }
void HDRBatchWindow::reloadClicked() { rescan(); }

// Builds one thread object for each image file but starts only the first wave; loadThreadFinished
// drives the rest. Old loads, drop notes and scene links are cleared first, so the report speaks
// of this scan alone.
void HDRBatchWindow::scanSourceFolder()
{
    stopLoadThreads();
    m_DroppedFiles.clear();
    m_SplitScenes.clear();
    setReport(QString());
    m_pStatusLabel->setText(tr("Der Quellordner wird nach Dateien durchsucht."));
    repaint();
    // Lets the new label text appear before the folder walk blocks the window. User input is held
    // back, so no click can start a second scan in the middle of this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const bool verbose = MP_UI_GetVerbose() != 0;
    if (verbose) std::printf("LoadPath: %s\n", m_strSourcePath.toLocal8Bit().constData());
    if (m_strSourcePath.isEmpty()) return;
    QStringList files;
    if (m_pRecursiveCheckBox->isChecked()) {
        // Symbolic links are listed as files but never followed into folders, so a loop cannot catch the walk.
        QDirIterator it(QFileInfo(m_strSourcePath).absoluteFilePath(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QFileInfo info = it.fileInfo();
            // Folders are walked through but not listed. The iterator promises no order, which is
            // why ImageFilesInOrder sorts afterwards.
            if (!info.isDir() && !info.isSymLink()) files << path;
        }
    } else {
        const QDir dir(m_strSourcePath);
        for (const QString& name : dir.entryList({QStringLiteral("*.*")}, QDir::Files, QDir::Name))
            files << m_strSourcePath + QLatin1Char('/') + name;
    }
    if (verbose) std::printf("Batchfiles before Extension Filter: %lld\n", static_cast<long long>(files.size()));
    files = ImageFilesInOrder(files);
    if (verbose) std::printf("Batchfiles after Extension Filter: %lld\n", static_cast<long long>(files.size()));
    if (files.isEmpty()) {
        m_pStatusLabel->setText(tr("Der Quellordner enthält keine Bilddateien."));
        return;
    }
    // Created after the old threads are gone and before the new ones, since each thread keeps a
    // plain pointer to it. A positive m_iPixelBudgetBytes takes the place of the measured amount.
    m_pBudget = std::make_unique<CPixelBudget>(m_iPixelBudgetBytes > 0 ? m_iPixelBudgetBytes : CPixelBudget::AvailableBytes());
    for (const QString& file : files) {
        auto* thread = new HDRBatchLoadThread(file, m_pBudget.get());
        connect(thread, &QThread::finished, this, &HDRBatchWindow::loadThreadFinished, Qt::QueuedConnection);
        m_vLoadThreads.push_back(thread);
    }
    m_pStatusLabel->setText(tr("Order wird nach Belichtungsreihen durchsucht..."));
    // Set after the first threads are already running. That works because their finished signals
    // are queued and reach loadThreadFinished only when control is back in the event loop.
    m_bScanning = startLoadThreads();
    if (m_bScanning) {
        m_pProgressBar->setValue(0);
        m_pProgressBar->setEnabled(true);
    }
}

// Starts the next threads that have never run and returns false when none is left, which ends the
// scan. Ten files with a limit of four make waves of 4, 4 and 2.
bool HDRBatchWindow::startLoadThreads()
{
    // loadThreadFinished already holds this mutex when it calls here, so the mutex has to be
    // lockable twice by one thread.
    QMutexLocker lock(&m_Mutex);
    // At least one load has to be allowed: a limit of zero would start nothing, and the scan would
    // count as finished.
    const int limit = m_pMatchModeComboBox->currentData().toInt() == 1 ? 32 : std::clamp(MP_UI_GetThreadCount(), 1, 64);
    int started = 0;
    for (HDRBatchLoadThread* thread : m_vLoadThreads) {
        if (started >= limit) break;
        if (thread->isRunning() || thread->isFinished()) continue;
        thread->start(QThread::LowestPriority);  // lowered in run, never starved
        ++started;
    }
    m_iLoadsRunning += started;
    return started > 0;
}

// Deletes all load threads and resets the counters. A decode under way is not interrupted, so the
// call can block until the running loads have ended.
void HDRBatchWindow::stopLoadThreads()
{
    QMutexLocker lock(&m_Mutex);
    if (m_bScanning) {
        for (HDRBatchLoadThread* thread : m_vLoadThreads) {
            // Blocked before the wait, so a thread that ends now no longer reports to the window.
            // A signal queued earlier is caught by the checks in loadThreadFinished.
            thread->blockSignals(true);
            thread->wait();
            delete thread;
        }
    } else {
        for (HDRBatchLoadThread* thread : m_vLoadThreads) delete thread;
    }
    m_vLoadThreads.clear();
    // Only after the threads are deleted, because their destructors still give bytes back to the
    // budget.
    m_pBudget.reset();
    m_iLoadsFinished = m_iLoadsRunning = 0;
    m_bScanning = false;
    m_pProgressBar->setValue(0);
    m_pProgressBar->setEnabled(false);
}

namespace {

// Two pictures of one scene with the same exposure: their preview luminances differ by less than 4 % (and
// a little more for very dark ones). Frames of a bracket lie at least a third of a stop apart, about 10 %
// in these gamma-encoded values; a moving object or noise changes a frame's mean far less.
bool SameExposure(float a, float b) { return std::fabs(a - b) <= 0.04f * std::max(a, b) + 0.004f; }

// With the tolerance of SameExposure, a series holding 0.50 also counts as holding 0.52 (gap 0.02,
// allowed 0.0248) but not 0.53 (gap 0.03, allowed 0.0252).
bool HoldsExposureLike(const CExposureSeries* series, float luminance)
{
    if (series == nullptr) return false;
    for (int i = 0; i < series->Count(); ++i)
        if (SameExposure(series->Exposure(i)->m_fAvgLuminance, luminance)) return true;
    return false;
}

// The longest run of leading characters that name shares with a file of the series: frames of one
// bracket usually carry one stem.
int SharedStem(const CExposureSeries* series, const QString& name)
{
    int longest = 0;
    for (int i = 0; series != nullptr && i < series->Count(); ++i) {
        const QString other = series->Exposure(i)->GetFileName();
        int n = 0;
        while (n < name.size() && n < other.size() && name[n].toLower() == other[n].toLower()) ++n;
        longest = std::max(longest, n);
    }
    return longest;
}

// Sorted for the report only; the order inside the series does not change.
QStringList SeriesFileNames(const CExposureSeries* series)
{
    QStringList names;
    for (int i = 0; series != nullptr && i < series->Count(); ++i) names << series->Exposure(i)->GetFileName();
    names.sort(Qt::CaseInsensitive);
    return names;
}

}  // namespace

// Sorts one loaded picture into a series. The new exposure either passes to a widget or is deleted
// by drop, so each way out has to do exactly one of the two. The bitmap stays with the thread and
// is unloaded by handleFinishedWave.
void HDRBatchWindow::handleLoadedExposure(HDRBatchLoadThread* thread)
{
    auto* e = new CExposureBatch();
    FIBITMAP* bitmap = thread->m_pBitmap;
    auto drop = [&](const QString& reason) {
        dropFile(thread->m_strFile, reason);
        delete e;
    };
    if (!e->Load(thread->m_strFile, bitmap)) return drop(thread->m_strDropReason);
    // The size tests come before Prepare, so a picture that is sorted out costs no preview. One
    // that fails both is reported under the filter.
    if (!PassesSizeFilter(m_iSizeFilter, e->m_iWidth, e->m_iHeight)) return drop(tr("Größenfilter"));
    if (e->m_iWidth < CExposureBatch::kLeastSide || e->m_iHeight < CExposureBatch::kLeastSide)
        return drop(tr("kleiner als 500 Pixel (%1 x %2)").arg(e->m_iWidth).arg(e->m_iHeight));
    if (!e->Prepare(bitmap, thread->m_fExposureValue)) return drop(tr("zu wenig Arbeitsspeicher"));
    e->ReleaseFullImage();
    const int mode = m_pMatchModeComboBox->currentData().toInt();
    const int w = int(FreeImage_GetWidth(bitmap)), h = int(FreeImage_GetHeight(bitmap));
    // Fixed number per series: the picture joins the series nearest the end of the list that has
    // room and the same size. In mode 3, six pictures of one size become two series of three; a
    // picture of another size starts its own.
    if (mode != 0) {
        for (int i = int(m_vBatchExposures.size()) - 1; i >= 0; --i) {
            HDRBatchExposureWidget* widget = m_vBatchExposures[size_t(i)];
            const CExposureSeries* s = widget->series();
            if (s == nullptr || s->Count() >= mode || s->m_iWidth != w || s->m_iHeight != h) continue;
            if (!widget->addExposure(e)) drop(tr("Belichtungsreihe voll"));
            return;
        }
        addBatchExposure(e);
        return;
    }
    e->ReadCaptureTime(bitmap);
    const float L = MP_GetMeanLuminance(float(e->m_iPreviewWidth), float(e->m_iPreviewHeight), e->m_pPreview);
    // Written as a negated range so that a value that is not a number is dropped too. 0.01 is
    // still accepted, 0.95 no longer.
    if (!(L >= 0.01f && L < 0.95f)) return drop(tr("zu dunkel oder zu hell"));
    float t = MP_UI_GetAlignMTBSize() == 6 ? 0.4f : 0.5f;
    // Very bright and very dark pictures resemble their neighbours less, so they need a lower
    // score. With a base of 0.5, a luminance of 0.9 lowers the threshold to 0.4 and one of 0.05
    // lowers it to 0.35.
    if (L >= 0.8f) t -= std::fabs(L - 0.8f);
    if (L <= 0.2f) t -= std::fabs(L - 0.2f);
    // The series that resemble the picture. One that already holds a frame of its exposure shows that
    // the folder holds more than one bracket of the scene: a bracket takes each exposure once, so the
    // picture goes to another of them or starts a series, and the window names how the scene was shared.
    // Among series that resemble the picture about equally (within 0.01) the one whose file names share
    // the longest stem with it wins; on equal stems the one nearer the end of the list.
    const QString name = e->GetFileName();
    HDRBatchExposureWidget* best = nullptr;
    HDRBatchExposureWidget* blocked = nullptr;
    float bestScore = 0.0f;
    int bestStem = -1;
    for (int i = int(m_vBatchExposures.size()) - 1; i >= 0; --i) {
        HDRBatchExposureWidget* widget = m_vBatchExposures[size_t(i)];
        if (widget->exposureCount() < 1) continue;
        const float s = widget->similarity(e);
        if (!(s > t || s >= 0.99f)) continue;
        if (HoldsExposureLike(widget->series(), e->m_fAvgLuminance)) {
            // Keeps the blocked series nearest the end of the list; it serves only to link the
            // scene in the report.
            if (blocked == nullptr) blocked = widget;
            continue;
        }
        const int stem = SharedStem(widget->series(), name);
        // With a best score of 0.80, a series at 0.82 wins outright, one at 0.795 only with a
        // longer shared stem, and one at 0.785 not at all.
        const bool better = best == nullptr || s > bestScore + 0.01f || (s >= bestScore - 0.01f && stem > bestStem);
        if (better) {
            best = widget;
            // The higher score is kept even when the stem decided. Otherwise a row of near ties
            // could lower the bar by up to 0.01 each time.
            bestScore = std::max(s, bestScore);
            bestStem = stem;
        }
    }
    if (best != nullptr && best->addExposure(e)) {
        // Noted only once the picture has really been taken in, so the report does not link series
        // for a dropped picture.
        if (blocked != nullptr) m_SplitScenes.emplace_back(blocked, best);
        return;
    }
    if (best != nullptr) return drop(tr("Belichtungsreihe voll"));
    HDRBatchExposureWidget* started = addBatchExposure(e);
    if (blocked != nullptr) m_SplitScenes.emplace_back(blocked, started);
}

void HDRBatchWindow::handleFinishedWave()
{
    for (HDRBatchLoadThread* thread : m_vLoadThreads) {
        // The list keeps the threads of earlier waves until the scan is stopped, so the flag makes
        // sure that each picture is sorted in only once.
        if (thread->m_bHandled || !thread->isFinished()) continue;
        thread->m_bHandled = true;
        handleLoadedExposure(thread);
        for (int i = int(m_vBatchExposures.size()) - 1; i >= 0; --i)
            if (m_vBatchExposures[size_t(i)]->series() != nullptr) m_vBatchExposures[size_t(i)]->series()->FreeFullBuffer();
        if (thread->m_pBitmap != nullptr) FreeImage_Unload(thread->m_pBitmap);
        thread->m_pBitmap = nullptr;
        // The bytes are given back after the bitmap is freed and before the next wave starts, so
        // its loads find the room. The zero below keeps the destructor from giving them back
        // again.
        if (m_pBudget != nullptr && thread->m_iHeldBytes > 0) m_pBudget->Release(thread->m_iHeldBytes, false);
        thread->m_iHeldBytes = 0;
    }
}

QString HDRBatchWindow::reportText() const
{
    return m_pReportView != nullptr ? m_pReportView->toPlainText() : QString();
}

void HDRBatchWindow::setReport(const QString& text)
{
    if (m_pReportView == nullptr) return;
    // isHidden tells whether the view itself was hidden, even while the window is not on screen.
    // The height is adjusted only when that state changes.
    const bool shown = !m_pReportView->isHidden();
    m_pReportView->setPlainText(text);
    m_pReportView->setVisible(!text.isEmpty());
    if (shown != !text.isEmpty()) adjustSeriesAreaHeight();
}

void HDRBatchWindow::showScanReport()
{
    QStringList lines;
    // Series linked by a shared scene, each group once, in list order.
    std::vector<std::vector<HDRBatchExposureWidget*>> groups;
    auto groupOf = [&groups](HDRBatchExposureWidget* w) -> int {
        for (size_t g = 0; g < groups.size(); ++g)
            if (std::find(groups[g].begin(), groups[g].end(), w) != groups[g].end()) return int(g);
        return -1;
    };
    // Joins the pairs into groups: (A,B), (C,D) and (B,C) first give two groups, and the third
    // pair merges them into A, B, C, D. A pair already in one group changes nothing.
    for (const auto& [a, b] : m_SplitScenes) {
        int ga = groupOf(a), gb = groupOf(b);
        if (ga < 0 && gb < 0) {
            groups.push_back({a, b});
        } else if (ga >= 0 && gb < 0) {
            groups[size_t(ga)].push_back(b);
        } else if (gb >= 0 && ga < 0) {
            groups[size_t(gb)].push_back(a);
        } else if (ga != gb) {
            groups[size_t(ga)].insert(groups[size_t(ga)].end(), groups[size_t(gb)].begin(), groups[size_t(gb)].end());
            // Erased only after its members have been copied over. This can shift the indexes, so
            // they are looked up afresh for each pair.
            groups.erase(groups.begin() + gb);
        }
    }
    for (const auto& group : groups) {
        lines << tr("Die Bilder einer Szene wurden auf %1 Belichtungsreihen verteilt:").arg(group.size());
        for (HDRBatchExposureWidget* w : group)
            lines << QStringLiteral("  ") + w->title() + QStringLiteral(": ") + SeriesFileNames(w->series()).join(QStringLiteral(", "));
    }
    if (!m_DroppedFiles.isEmpty())
        lines << tr("Nicht übernommen:") + QLatin1Char(' ') + m_DroppedFiles.join(QStringLiteral("; "));
    // With nothing to report the text is empty, and setReport hides the view.
    setReport(lines.join(QLatin1Char('\n')));
}

// Counts finished loads and acts only when the whole wave is through: it sorts the pictures, then
// starts the next wave or closes the scan.
void HDRBatchWindow::loadThreadFinished()
{
    QMutexLocker lock(&m_Mutex);
    if (!m_bScanning) return;
    auto* thread = qobject_cast<HDRBatchLoadThread*>(sender());
    // A signal can still arrive from a thread of a stopped scan. Only threads in the current list
    // are counted, or the running count would go wrong.
    const bool listed = thread != nullptr && std::find(m_vLoadThreads.begin(), m_vLoadThreads.end(), thread) != m_vLoadThreads.end();
    if (listed) {
        ++m_iLoadsFinished;
        // Loading fills the first 80 percent of the bar: with a maximum of 100 and 5 of 10 files
        // loaded it stands at 40.
        m_pProgressBar->setValue(int(float(m_pProgressBar->maximum()) * 0.8f * float(m_iLoadsFinished) / float(m_vLoadThreads.size())));
        --m_iLoadsRunning;
    }
    if (m_iLoadsRunning != 0) return;
    // The pictures of a wave are sorted once the wave has ended, in the list's order: the series then do
    // not depend on which load happened to finish first.
    handleFinishedWave();
    if (!startLoadThreads()) {
        // Done once at the end, when no further picture can join a series.
        for (HDRBatchExposureWidget* widget : m_vBatchExposures) widget->updateExposures(true);
        m_pProgressBar->setValue(int(float(m_pProgressBar->maximum()) * 0.8f));
        m_bScanning = false;
        // Connected after updateExposures, so signals sent during that update do not reach the
        // slots connected here.
        for (HDRBatchExposureWidget* widget : m_vBatchExposures) connectBatchExposure(widget);
        showScanReport();
        refreshPreviews(-1, -1, true);
    }
}
