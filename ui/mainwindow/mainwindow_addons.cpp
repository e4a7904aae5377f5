// The main window's add-on slots, the system texture library and the standard networks: settled once per
// run, the add-ons and networks while the window is built, the textures at the first load.
#include <QCoreApplication>
#include <QDir>
#include <QEvent>

#include <functional>

#include <iostream>

#include "engine/core/mathutil.h"
#include "engine/core/settings/calc.h"
#include "engine/core/texslots.h"
#include "gui/base/program.h"
#include "model/loading/crop_compose.h"
#include "model/series.h"
#include "model/textures/texture_files.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/progress/progress.h"

namespace {

void LogAddonLine(const QString& line) { std::cout << line.toLatin1().constData() << std::endl; }

const SAddonDescription& EmptyAddonSlot()
{
    static const SAddonDescription empty;
    return empty;
}

}  // namespace

// ---- Add-on slots

void HDRMainWindow::readAddonDescription(const QString& path, SAddonDescription& record) const
{
    ReadAddonDescription(path, record);
}

const SAddonDescription& HDRMainWindow::addonSlot(int index) const
{
    return index >= 0 && index < kAddonSlots ? m_Addons[index] : EmptyAddonSlot();
}

bool HDRMainWindow::isAddonLoaded(int index) const { return addonSlot(index).accepted; }

QString HDRMainWindow::getAddonPPXml(int index) const { return addonSlot(index).ppxml; }

QString HDRMainWindow::getAddonPresets(int index) const { return addonSlot(index).presets; }

void HDRMainWindow::removeOrphanedAddonFiles() { RemoveOrphanedAddonFiles(m_strUserDataFolder, LogAddonLine); }

void HDRMainWindow::loadAddons() { LoadAddons(m_strUserDataFolder, m_Addons, LogAddonLine); }

// ---- Textures

void HDRMainWindow::loadTextureFile(const QString& fileName, int slot, int width, int height, int bytesPerPixel,
                                    int thumbnailMode, bool eightBit)
{
    const STextureFolders folders = STextureFolders::Of(m_strUserDataFolder, Program::ProgramFolder());
    if (LoadTextureFile(folders, fileName, slot, width, height, bytesPerPixel, thumbnailMode, eightBit) ==
        ETextureLoad::kNotRequired)
        return;
    HDRProgressThread::postProgress(1, TextureLoadFraction());
    QCoreApplication::processEvents();
}

void HDRMainWindow::LoadAllTextures()
{
    if (m_bTexturesLoaded || m_bTextureWalkRunning) return;
    m_bTextureWalkRunning = true;
    QCoreApplication::processEvents();
    {
        HDRProgressThread progress(1, progressThreadDelay());
        HDRProgressThread::registerStage(1, false);
        HDRProgressThread::setTitle(QCoreApplication::translate("ProgressWindowTitle", "Systemtexturen werden geladen..."));
        HDRProgressThread::postProgress(1, 0.0f);
        const double start = MP_GetTimeStamp();
        WalkTextureLibrary(m_Addons, [this](const STextureRow& row) {
            loadTextureFile(row.file, row.slot, row.width, row.height, 6, row.thumbnailMode, row.eightBit);
        });
        if (MP_UI_GetVerbose() != 0) {
            std::cout << int(MP_GetElapsedTime(start)) << " ms - LoadAllTextures - Texture Memory: "
                      << MP_UI_GetTextureMemory() / 1048576.0 << " MB" << std::endl;
        }
        m_bTexturesLoaded = true;
        HDRProgressThread::postProgress(1, 1.0f);
    }
    m_bTextureWalkRunning = false;
}

void HDRMainWindow::ensureTexturesLoaded()
{
    if (!m_bTexturesLoaded) LoadAllTextures();
}

void HDRMainWindow::loadSystemTextures() { ensureTexturesLoaded(); }

namespace {

// Calls back on every Show event of the object it watches.
class CTextureShowWatcher : public QObject {
public:
    CTextureShowWatcher(QObject* watched, std::function<void()> shown) : QObject(watched), m_Shown(std::move(shown))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) m_Shown();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_Shown;
};

}  // namespace

void HDRMainWindow::loadTexturesWhenShown(QWidget* window)
{
    if (window != nullptr) new CTextureShowWatcher(window, [this] { ensureTexturesLoaded(); });
}

// ---- Standard networks

QString HDRMainWindow::importStandardNetwork(const QString& path, int slot)
{
    m_pPostProcessingDockWidget->ImportNNFromPathToAIBuffer(path, slot);
    return m_pPostProcessingDockWidget->lastNNError();
}

void HDRMainWindow::LoadDenoiseAIFilter(QString modelFolder)
{
    if (m_pPostProcessingDockWidget == nullptr) return;
    LoadNetworkRows(Program::ProgramFolder() + QStringLiteral("/ai/"), DenoiseNetworkRows(modelFolder),
                    [this](const QString& path, int slot) { return importStandardNetwork(path, slot); }, LogAddonLine);
}

void HDRMainWindow::LoadAllAIFilter()
{
    if (m_pPostProcessingDockWidget == nullptr) return;
    const double start = MP_GetTimeStamp();
    LoadDenoiseAIFilter(StandardDenoiseModel());
    LoadNetworkRows(Program::ProgramFolder() + QStringLiteral("/ai/"), StandardNetworkRows(),
                    [this](const QString& path, int slot) { return importStandardNetwork(path, slot); }, LogAddonLine);
    if (MP_UI_GetVerbose() != 0) std::cout << int(MP_GetElapsedTime(start)) << " ms - LoadAllAIFilter" << std::endl;
}

// ---- Crop

void HDRMainWindow::calcCropPixelSize(const SCropData& crop, int* width, int* height) const
{
    const int w = m_pExposureSeries != nullptr ? m_pExposureSeries->m_iWidth : 0;
    const int h = m_pExposureSeries != nullptr ? m_pExposureSeries->m_iHeight : 0;
    const SCropRect rect = w > 0 && h > 0 ? CalcCropPixelRect(crop, w, h) : SCropRect();
    if (width != nullptr) *width = rect.Width();
    if (height != nullptr) *height = rect.Height();
}
