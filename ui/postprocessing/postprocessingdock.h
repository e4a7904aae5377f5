#pragma once
// The post-processing dock in its least form: the signal that asks the main window for a new render, the
// settings the render reads (handed over as one record), the collapsible sections it keeps open or
// closed, the radar hooks and the video choices. The operator stack panel and the panel sections fill it.
#include <QString>
#include <QStringList>
#include <functional>

#include "model/postprocessing/render_settings.h"
#include "ui/docks/dockwidget.h"

class CPostProcessing;

class HDRPostProcessingDockWidget : public HDRDockWidget {
    Q_OBJECT
public:
    explicit HDRPostProcessingDockWidget(const QString& title, QWidget* parent = nullptr);
    ~HDRPostProcessingDockWidget() override;

    void getDescription(QString& out) override;

    // The four collapsible sections, by their names in the collapsible-state file.
    static const QStringList& SectionNames();
    void setUserDataFolder(const QString& folder) { m_strUserDataFolder = folder; }
    const QString& userDataFolder() const { return m_strUserDataFolder; }
    // read(name) answers whether a section is open; write(name, open) stores it.
    void restoreSectionStates(const std::function<bool(const QString&)>& read);
    void saveSectionStates(const std::function<void(const QString&, bool)>& write) const;
    bool sectionOpen(const QString& name) const { return m_OpenSections.contains(name); }

    // What the render reads of the dock.
    const SRenderSettings& renderSettings() const { return m_RenderSettings; }
    SRenderSettings& mutableRenderSettings() { return m_RenderSettings; }
    bool isOptimizeDenoiseActive() const { return m_RenderSettings.optimizeDeNoise; }
    bool isOptimizeToneActive() const
    {
        return m_RenderSettings.optimizeGamma || m_RenderSettings.optimizeContrast || m_RenderSettings.optimizeColor ||
               m_RenderSettings.optimizeSharpen;
    }
    bool isNNActive() const { return m_RenderSettings.networkActive; }

    // Copies the dock's grey conversion and film type into the preset and makes the dock the active one.
    void applySettingsToPreset(CPostProcessing* preset);
    // Marks the shared stack changed and/or edited in the dock and asks for a render.
    void invalidateAndUpdate(bool changed, bool dockEdit);

    void setRadarShortcutText(const QString& text) { m_strRadarShortcut = text; }
    const QString& radarShortcutText() const { return m_strRadarShortcut; }
    // Relative picture position 0..1 of the loupe; -1, -1 keeps the position and redraws.
    void updateRadar(float x, float y);
    int radarUpdates() const { return m_iRadarUpdates; }

    // The host application that handed the picture over, and its plug-in type.
    void setImportApplication(const QString& host, const QString& pluginType);
    const QString& importApplication() const { return m_strImportApplication; }
    const QString& importPluginType() const { return m_strImportPluginType; }

    int videoCombineMode() const { return 0; }
    int videoFrameCount() const { return 1; }
    int videoSplitMode() const { return 0; }

    // Network files of the training area (the file formats: ui/postprocessing/networkfile.h). A refused or
    // unwritable file is logged and kept in lastNNError(); nothing else changes.
    const QString& lastNNError() const { return m_strNNError; }
    int nnSubdivide() const { return m_iNNSubdivide; }
    void setNNSeed(int seed) { m_iNNSeed = seed; }

public slots:
    void ExportNNToPath(const QString& strFilePath, bool disableImageSaving);
    // Waits for the preset previews before it replaces the trainer's network.
    void ImportNNFromPath(const QString& strFilePath, bool bLoadDataBuffer);
    void ImportNNFromPathToAIBuffer(const QString& strFilePath, int idx);
    void ImportNNButtonClicked();
    void ExportNNButtonClicked();
    void ExportNoImagesNNButtonClicked();

signals:
    void updateCurrentPostProcessing();

private:
    QString m_strUserDataFolder;
    QStringList m_OpenSections;
    SRenderSettings m_RenderSettings;
    QString m_strRadarShortcut;
    QString m_strImportApplication;
    QString m_strImportPluginType;
    float m_fRadarX = 0.5f;
    float m_fRadarY = 0.5f;
    int m_iRadarUpdates = 0;
    void exportNNDialog(bool disableImageSaving);

    QString m_strNNError;
    int m_iNNSeed = 65535;
    int m_iNNSubdivide = 1;
};

// The dock; null before it exists.
extern HDRPostProcessingDockWidget* g_pPostProcessingDockWidget;
