// Small services of the main window: the program identifier, the collapsible-section states, size
// helpers, the focus-fusion depth map hand-over, the folder services, the parallel buffer files, the
// video frame hand-over and the GUI-thread pixmap hand-over.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMutexLocker>
#include <QPushButton>
#include <QSettings>
#include <QThread>
#include <QWaitCondition>

#include <iostream>

#include "engine/core/settings/video.h"
#include "gui/base/data_buffers.h"
#include "gui/kit/screen.h"
#include "gui/kit/style.h"
#include "model/series.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/threadsafepixmap.h"
#include "platform/inifile.h"
#include "platform/ownfile.h"

// ---- Identity and sizes

QString HDRMainWindow::GetProgramID()
{
    // The fixed part is padded with zeros to "021020300"; the milliseconds since 1970 follow after
    // an underscore. Two calls within the same millisecond give the same text.
    return QString::asprintf("%03d%02d%04d", 21, 2, 300) +
           QStringLiteral("_%1").arg(QDateTime::currentMSecsSinceEpoch());
}

QSize HDRMainWindow::videoAlignedSize(const QSize& size)
{
    const int modulo = MP_UI_GetVideoResolutionModulo();
    // Also keeps a modulo of 0 away from the division below.
    if (modulo <= 1) return size;
    // The integer division rounds down: with modulo 16, 1923 x 1083 becomes 1920 x 1072. A side
    // shorter than the modulo becomes 0.
    return QSize(size.width() / modulo * modulo, size.height() / modulo * modulo);
}

void HDRMainWindow::desktopThirdSize(int& width, int& height)
{
    width = GUI::Style().DesktopSize().width() / 3;
    // Multiplied before it is divided, to lose less in whole numbers: a desktop 2048 wide gives
    // 682 and 511, where dividing first would give 510. A desktop 1920 wide gives 640 x 480.
    height = width * 3 / 4;
}

// ---- Collapsible sections

void HDRMainWindow::saveCollapsibleState(const QString& name, bool open)
{
    // The name is the key in the file, so an empty one has nothing to be stored under.
    if (name.isEmpty()) return;
    platform::WriteSettingsFile(m_strUserDataFolder + QStringLiteral("collapsibles.ini"),
                                [&name, open](QSettings& file) { file.setValue(name, open); });
}

bool HDRMainWindow::readCollapsibleState(const QString& name) const
{
    if (name.isEmpty()) return true;
    const QSettings file(platform::SettingsReadPath(m_strUserDataFolder + QStringLiteral("collapsibles.ini")), QSettings::IniFormat);
    // A section without a stored state counts as open. hasCollapsibleState tells a stored "open"
    // from this default.
    return file.value(name, true).toBool();
}

bool HDRMainWindow::hasCollapsibleState(const QString& name) const
{
    if (name.isEmpty()) return false;
    const QSettings file(platform::SettingsReadPath(m_strUserDataFolder + QStringLiteral("collapsibles.ini")), QSettings::IniFormat);
    return file.contains(name);
}

// ---- Focus-fusion depth map

int HDRMainWindow::copyFocusDepthMap(int width, int height, uint16_t* out)
{
    // Static, so the question comes at the first call of a run; later calls go straight to the
    // copy.
    static bool s_bAsk = true;
    if (s_bAsk) {
        s_bAsk = false;
        // Hides the window's own tr, because these texts belong to another translation context.
        const auto tr = [](const char* text) { return QCoreApplication::translate("CExposureSeries", text); };
        QMessageBox box(this);
        box.setIcon(QMessageBox::Question);
        box.setText(tr("Tiefenkarte aus Focus-Fusion kopieren"));
        box.setInformativeText(tr("Soll die Tiefenkarte aus der Focus-Fusion kopiert werden?"));
        QPushButton* copy = box.addButton(tr("Tiefenkarte kopieren"), QMessageBox::ActionRole);
        QPushButton* cancel = box.addButton(tr("Abbrechen"), QMessageBox::RejectRole);
        setGreenButtonStyle(copy);
        setRedButtonStyle(cancel);
        box.setStyleSheet(GUI::Style().applyStyleSheetPlaceholders(QStringLiteral(
            "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } "
            "QPushButton { min-width:220px; min-height: 30px; }")));
        box.exec();
        // Closing the box counts like the cancel button.
        if (box.clickedButton() != copy) return -11;
    }
    const CExposureSeries* series = m_pExposureSeries;
    // The map is not scaled, so the asked size has to match exactly. The output needs room for
    // width x height values.
    if (out == nullptr || series == nullptr || series->m_pDepthMap == nullptr || width != series->m_iDepthMapWidth ||
        height != series->m_iDepthMapHeight)
        return -2;
    const uint16_t* map = series->m_pDepthMap;
    // The map has three values per pixel and the second is taken: pixel 10 is read from index 31.
    // The count is 64-bit so that large maps do not overflow it.
    for (int64_t i = 0, n = int64_t(width) * height; i < n; ++i) out[i] = map[i * 3 + 1];
    return 0;
}

// ---- Folder services

namespace {
// A link is never followed: neither into a folder tree nor onto its target.
bool IsLink(const QFileInfo& info) { return info.isSymLink(); }
}  // namespace

// Copies what it can and goes on after a failure; false means that at least one item was not
// copied. Subfolders are created on the way, but the destination itself is not when the source
// holds only files, so the caller has to provide it.
bool HDRMainWindow::copyDir(const QString& source, const QString& destination, bool overwrite)
{
    const QDir sourceDir(source);
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.exists() || !sourceInfo.isDir() || IsLink(sourceInfo)) return false;
    bool ok = true;

    const QFileInfoList folders =
        sourceDir.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo& folder : folders) {
        // A link left out does not count as a failure.
        if (IsLink(folder)) continue;
        const QString target = destination + QLatin1Char('/') + folder.fileName();
        if (!QDir().mkpath(target) || !copyDir(folder.filePath(), target, overwrite)) ok = false;
    }

    const QFileInfoList files = sourceDir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QFileInfo& file : files) {
        if (IsLink(file) || file.isDir()) continue;
        // A pipe, device or socket is never copied: its reading would wait for a writer or never end.
        if (!file.isFile()) {
            std::cout << "copyDir: no regular file, left out: " << file.filePath().toStdString() << std::endl;
            continue;
        }
        const QString target = destination + QLatin1Char('/') + sourceDir.relativeFilePath(file.filePath());
        const QFileInfo targetInfo(target);
        // The existence test follows links and answers false for a link whose target is gone, so
        // the link is tested by itself. QFile::copy does not replace an existing target, which is
        // why it has to go first.
        if (targetInfo.exists() || IsLink(targetInfo)) {
            // Without overwrite an existing target stays as it is and makes the result false.
            if (!overwrite || !QFile::remove(target)) {
                ok = false;
                continue;
            }
        }
        if (!QFile::copy(file.filePath(), target)) ok = false;
    }
    return ok;
}

// Deletes depth first and stops at the first item that cannot be removed, so after false a part of
// the tree may already be gone. A missing folder counts as removed.
bool HDRMainWindow::removeDir(const QString& path)
{
    const QFileInfo info(path);
    // A link named as the folder goes as a link; its target stays.
    if (IsLink(info)) return QFile::remove(path);
    // Comes after the link test, because a link with a missing target would also be reported as
    // not existing.
    if (!info.exists()) return true;
    if (!info.isDir()) return false;
    QDir dir(path);
    const QFileInfoList entries = dir.entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::DirsFirst);
    for (const QFileInfo& entry : entries) {
        // A link to a folder also answers true to isDir. It has to go as a file, or the recursion
        // would be started on a link.
        const bool removed = (entry.isDir() && !IsLink(entry)) ? removeDir(entry.filePath())
                                                                : QFile::remove(entry.filePath());
        if (!removed) return false;
    }
    // rmdir removes only an empty folder, so it has to come last.
    return QDir().rmdir(path);
}

bool HDRMainWindow::removeAllFilesInDir(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isDir()) return true;
    const QFileInfoList entries = QDir(path).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::DirsFirst);
    for (const QFileInfo& entry : entries) {
        // Real subfolders stay with their contents, while links to folders are removed as links.
        if (entry.isDir() && !IsLink(entry)) continue;
        if (!QFile::remove(entry.filePath())) return false;
    }
    return true;
}

// ---- Buffer files

int HDRMainWindow::MT_SaveDataBuffer(int count, const QString* paths, unsigned char* const* buffers,
                                     const int* widths, const int* heights, const int* bytesPerPixel)
{
    // Passed on unchanged; entry i of each array belongs to buffer i, so the arrays need as many
    // entries as the count says.
    return Helper::MT_SaveDataBuffer(count, paths, buffers, widths, heights, bytesPerPixel);
}

int HDRMainWindow::MT_LoadDataBuffer(int count, const QString* paths, unsigned char* const* buffers,
                                     const int* widths, const int* heights, const int* bytesPerPixel)
{
    return Helper::MT_LoadDataBuffer(count, paths, buffers, widths, heights, bytesPerPixel);
}

// ---- Video frames

void HDRMainWindow::processVideoFramePair(const unsigned char* source, int sourceWidth, int sourceHeight,
                                          unsigned char* destination, int destinationWidth, int destinationHeight)
{
    // Returns without a message and leaves the destination as it was.
    if (source == nullptr || destination == nullptr || sourceWidth <= 0 || sourceHeight <= 0 ||
        destinationWidth <= 0 || destinationHeight <= 0) {
        return;
    }
    processVideoFrame(source, sourceWidth, sourceHeight, destination, destinationWidth, destinationHeight);
}

void HDRMainWindow::replaceMasterImage(const QString& path, bool mirror, bool flip, int artefactLevel)
{
    if (m_pExposureSeries == nullptr || path.isEmpty()) return;
    CExposure* master = m_pExposureSeries->Master();
    if (master == nullptr || master->m_pImage == nullptr || master->m_iWidth <= 0 || master->m_iHeight <= 0) return;
    // Into the full picture at the series' size (rescaled when the file differs); untouched on failure.
    if (loadImageToBuffer(path, master->m_iWidth, master->m_iHeight, master->m_pImage, nullptr, nullptr, false) != 0)
        return;
    // The order matters: the artefacts are removed in the master's own buffer first, so that the
    // exposure step, the previews and the post-processing work on the corrected picture.
    removeFrameArtefacts(master->m_pImage, master->m_iWidth, master->m_iHeight, mirror, flip, artefactLevel);
    reexposeMasterImage(master->m_iWidth, master->m_iHeight, master->m_pImage);
    m_pExposureSeries->UpdatePreviews();
    postProcessing();
}

// ---- GUI-thread pixmaps

// One worker's request: its own image, result and done flag, shared between the waiting worker and the
// queue, so a worker that gave up leaves nothing dangling.
struct HDRMainWindow::SPixmapRequest {
    // Filled by the worker before the request is queued. It is an image because a pixmap may be
    // made only in the GUI thread.
    QImage image;
    QPixmap pixmap;
    // Read and written under the mutex below, together with the pixmap. The worker waits for this
    // flag and not for the wake-up alone, so an early or spurious wake-up does no harm.
    bool done = false;
    QMutex mutex;
    QWaitCondition served;
};

// Turns the source image into a pixmap from whichever thread calls. A worker queues a request,
// signals the GUI thread and blocks until servePixmapRequests or abandonPixmapRequests marks it
// done.
void HDRMainWindow::createPixmapThreadSafe(CThreadSafePixmap* request)
{
    if (request == nullptr) return;
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) return;
    // The GUI thread converts directly; waiting for its own slot would block it.
    if (QThread::currentThread() == app->thread()) {
        request->m_Pixmap = request->m_pSourceImage != nullptr ? QPixmap::fromImage(*request->m_pSourceImage) : QPixmap();
        return;
    }
    auto pending = std::make_shared<SPixmapRequest>();
    // The copy shares its data by reference count, so the request keeps the pixels even if the
    // caller has stopped waiting.
    if (request->m_pSourceImage != nullptr) pending->image = *request->m_pSourceImage;
    {
        // The shutdown test and the queueing share one lock. A request is therefore either in the
        // queue when abandonPixmapRequests empties it, or not queued at all.
        QMutexLocker lock(&m_PixmapMutex);
        if (m_bShuttingDown) return;
        m_PendingPixmaps.push_back(pending);
    }
    emit CreatePixmapThreadSafeSignal();
    QMutexLocker lock(&pending->mutex);
    // Tested before the first wait, because the request may have been served already. The 5 ms
    // limit lets the worker notice a closing application even when nobody wakes it.
    while (!pending->done) {
        pending->served.wait(&pending->mutex, 5);
        if (pending->done) break;
        if (QCoreApplication::closingDown()) return;
    }
    request->m_Pixmap = pending->pixmap;
}

void HDRMainWindow::CreatePixmapThreadSafeSlot() { servePixmapRequests(); }

void HDRMainWindow::servePixmapRequests()
{
    // Empties the whole queue, so one signal can serve several workers; the slot calls of the
    // others then find nothing left.
    for (;;) {
        std::shared_ptr<SPixmapRequest> next;
        {
            QMutexLocker lock(&m_PixmapMutex);
            if (m_PendingPixmaps.empty()) return;
            next = m_PendingPixmaps.front();
            m_PendingPixmaps.pop_front();
        }
        // Converted outside both locks, so that other workers can queue requests meanwhile.
        QPixmap pixmap = QPixmap::fromImage(next->image);
        QMutexLocker lock(&next->mutex);
        // The pixmap is stored before the flag is set, both under the request's lock, so a worker
        // that sees the flag also sees its pixmap.
        next->pixmap = std::move(pixmap);
        next->done = true;
        next->served.wakeAll();
    }
}

void HDRMainWindow::abandonPixmapRequests()
{
    std::deque<std::shared_ptr<SPixmapRequest>> abandoned;
    {
        // Sets the flag and takes the queue in one step. The waiting workers are woken after this
        // lock is released, each under the lock of its own request.
        QMutexLocker lock(&m_PixmapMutex);
        m_bShuttingDown = true;
        abandoned.swap(m_PendingPixmaps);
    }
    // Each waiting worker returns with a null pixmap.
    for (const auto& request : abandoned) {
        QMutexLocker lock(&request->mutex);
        request->done = true;
        request->served.wakeAll();
    }
}
