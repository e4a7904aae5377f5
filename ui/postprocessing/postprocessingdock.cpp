#include "ui/postprocessing/postprocessingdock.h"

#include <algorithm>

#include <QFileDialog>
#include <QMessageBox>

#include "model/loading/dialog_memory.h"
#include "model/postprocessing/postprocessing.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/options/optionswindow.h"
#include "ui/postprocessing/networkfile.h"
#include "ui/presets/presetsdock.h"

HDRPostProcessingDockWidget* g_pPostProcessingDockWidget = nullptr;

HDRPostProcessingDockWidget::HDRPostProcessingDockWidget(const QString& title, QWidget* parent)
    : HDRDockWidget(title, parent)
{
    g_pPostProcessingDockWidget = this;
    buildLUTControls();
}

HDRPostProcessingDockWidget::~HDRPostProcessingDockWidget()
{
    if (g_pPostProcessingDockWidget == this) g_pPostProcessingDockWidget = nullptr;
}

void HDRPostProcessingDockWidget::getDescription(QString& out)
{
    out = tr("Im Expertenmodus werden die Operatoren der Voreinstellung einzeln eingestellt.");
}

const QStringList& HDRPostProcessingDockWidget::SectionNames()
{
    static const QStringList names = {QStringLiteral("PostProcessingDock/PostProcess"),
                                      QStringLiteral("PostProcessingDock/Radar"),
                                      QStringLiteral("PostProcessingDock/SelectivePainter"),
                                      QStringLiteral("PostProcessingDock/ColorTones")};
    return names;
}

void HDRPostProcessingDockWidget::restoreSectionStates(const std::function<bool(const QString&)>& read)
{
    m_OpenSections.clear();
    for (const QString& name : SectionNames())
        if (read(name)) m_OpenSections.append(name);
}

void HDRPostProcessingDockWidget::saveSectionStates(const std::function<void(const QString&, bool)>& write) const
{
    for (const QString& name : SectionNames()) write(name, m_OpenSections.contains(name));
}

void HDRPostProcessingDockWidget::applySettingsToPreset(CPostProcessing* preset)
{
    if (preset != nullptr) preset->ReadFilmTypeSettings(m_RenderSettings);
    setActive(true);
}

void HDRPostProcessingDockWidget::invalidateAndUpdate(bool changed, bool dockEdit)
{
    CPostProcessing* stack = g_pMainWindow != nullptr ? g_pMainWindow->currentPostProcessing() : nullptr;
    if (stack != nullptr) {
        if (changed) stack->m_bChanged = true;
        if (dockEdit) stack->m_bDockEdit = true;
    }
    emit updateCurrentPostProcessing();
}

void HDRPostProcessingDockWidget::updateRadar(float x, float y)
{
    if (x >= 0.0f && y >= 0.0f) {
        m_fRadarX = std::clamp(x, 0.0f, 1.0f);
        m_fRadarY = std::clamp(y, 0.0f, 1.0f);
    }
    ++m_iRadarUpdates;
}

void HDRPostProcessingDockWidget::setImportApplication(const QString& host, const QString& pluginType)
{
    m_strImportApplication = host;
    m_strImportPluginType = pluginType;
}

void HDRPostProcessingDockWidget::ExportNNToPath(const QString& strFilePath, bool disableImageSaving)
{
    m_strNNError.clear();
    try {
        CNetworkFile::exportTrainer(strFilePath, disableImageSaving);
    } catch (const CNetworkFileError& e) {
        m_strNNError = e.message();
        qWarning("%s", e.what());
    }
}

void HDRPostProcessingDockWidget::ImportNNFromPath(const QString& strFilePath, bool bLoadDataBuffer)
{
    m_strNNError.clear();
    if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->waitForPreviews();
    try {
        const CNetworkFile::TrainerImport read = CNetworkFile::importTrainer(strFilePath, bLoadDataBuffer, m_iNNSeed);
        if (read.found) m_iNNSubdivide = read.subdivide;
    } catch (const CNetworkFileError& e) {
        m_strNNError = e.message();
        qWarning("%s", e.what());
    }
}

void HDRPostProcessingDockWidget::ImportNNFromPathToAIBuffer(const QString& strFilePath, int idx)
{
    m_strNNError.clear();
    try {
        CNetworkFile::importSlot(strFilePath, idx);
    } catch (const CNetworkFileError& e) {
        m_strNNError = e.message();
        qWarning("%s", e.what());
    }
}

void HDRPostProcessingDockWidget::ImportNNButtonClicked()
{
    // The dialogs start in the options' preset folder when one is set, else in the folder last chosen in a
    // dialog, else in the per-user folder; a chosen file's folder is remembered unless the preset folder
    // rules.
    const HDROptionsWindow* options = HDROptionsWindow::instance();
    const bool presetFolder = options != nullptr && !options->presetPath().isEmpty();
    const QString path = QFileDialog::getOpenFileName(this, tr("NN Netzwerk einladen"), lutDialogStartFolder(),
                                                      tr("AI-Datei") + " (*.xai *.ai)");
    if (path.isEmpty()) return;
    if (!presetFolder)
        dialog_memory::SetLastDialogValue(lutUserFolder(), path, QLatin1String(dialog_memory::kDialogPathKey), true);
    ImportNNFromPath(path, true);
    if (!m_strNNError.isEmpty()) QMessageBox::warning(this, tr("NN Netzwerk einladen"), m_strNNError);
    if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->waitForPreviews();
    invalidateAndUpdate(true, true);
    if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->updatePresetPreviews(1);
}

void HDRPostProcessingDockWidget::ExportNNButtonClicked() { exportNNDialog(false); }

void HDRPostProcessingDockWidget::ExportNoImagesNNButtonClicked() { exportNNDialog(true); }

void HDRPostProcessingDockWidget::exportNNDialog(bool disableImageSaving)
{
    const HDROptionsWindow* options = HDROptionsWindow::instance();
    const bool presetFolder = options != nullptr && !options->presetPath().isEmpty();
    const QString path = QFileDialog::getSaveFileName(this, tr("NN Netzwerk speichern"), lutDialogStartFolder(),
                                                      tr("AI-Datei") + " (*.xai)");
    if (path.isEmpty()) return;
    if (!presetFolder)
        dialog_memory::SetLastDialogValue(lutUserFolder(), path, QLatin1String(dialog_memory::kDialogPathKey), true);
    ExportNNToPath(path, disableImageSaving);
    if (!m_strNNError.isEmpty()) QMessageBox::warning(this, tr("NN Netzwerk speichern"), m_strNNError);
}
