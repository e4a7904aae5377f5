#pragma once
// The RAW adjust window: a modal dialog in which the user develops the exposures of the current series
// with the RAW adjust parameter set. Left column: the exposure strip; middle: the profile strip and the
// large preview; right: options, capture data, histogram, protect effect, category selector, the controls
// panel and the lower buttons. In image mode "Anwenden" hands the set's values to the main window, which
// develops the series with them; in video mode it stores the set in the video profile, which travels
// with the project. The window takes part in projects with its folder "RawModule".
//
// A busy lock serves calculations and picks: while held, the window filters the application's input so
// that only the lock's receiver gets mouse presses, and keys, wheel and double clicks go nowhere.
#include <QSize>
#include <functional>

#include "gui/kit/messages.h"
#include "model/project.h"
#include "model/raw_module_data.h"
#include "ui/tools/rawadjust/rawareas.h"
#include "ui/tools/rawadjust/rawcalcthread.h"
#include "ui/tools/rawadjust/rawcontrols.h"

class IShortcutSource;
class QHBoxLayout;
class CRawModuleExposureSeries;
class CRawModuleGroupData;
class CRawModuleImage;
class CRawModuleProfileControls;
class CRawModuleSelector;
class CRawModuleValueContainer;

class CRawModule : public GUI::CDialog,
                   public IProject,
                   public IRawModuleControlsOwner,
                   public IRawModuleBusyLock {
    Q_OBJECT
public:
    // Receives the value block when the user applies in image mode.
    using ApplyCallback = std::function<void(const SRawModuleData&)>;

    explicit CRawModule(QWidget* parent);
    ~CRawModule() override;

    // The "RawModule" group of the shortcut file: the preview's zoom keys. Null is ignored.
    void SetShortcuts(IShortcutSource* shortcuts);
    void setupShortcuts(IShortcutSource* shortcuts) { SetShortcuts(shortcuts); }
    void SetApplyCallback(ApplyCallback callback) { m_ApplyCallback = std::move(callback); }

    // Opens the window modally for the current series; true when the user applied. False without
    // showing anything when there is no series or it holds no exposure.
    bool Show();
    // Values back to the defaults, areas to their first state, profiles and protect settings cleared.
    void Clear();

    void SaveProject(QSettings* settings, const QString& dataFolder) override;
    void LoadProject(QSettings* settings, const QString& dataFolder) override;
    static QString GetIniFileName(const QString& folder);

    // ---- What the panel and the profile strip read
    const SRawModuleData& CurrentData() const override { return m_CurrentData; }
    const SRawModuleData& DefaultData() const override { return m_DefaultData; }
    QString CameraText() const override;
    bool IsVideoLoaded() const override;
    QSize SeriesSize() const override;
    SRawModuleData& CurrentDataRef() override { return m_CurrentData; }
    CRawModuleGroupData& GroupData() override { return *m_pGroupData; }
    int ImageMode() const override;
    bool IsGridPainted() const override;

    // ---- Busy lock
    bool BeginBusy(QObject* receiver) override;
    void EndBusy() override;
    bool IsBusy() const override { return m_bCapture; }
    QObject* BusyReceiver() const { return m_pCaptureTarget; }
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Protect settings into the first three fields of the current set (type 0: show off, softening 0.05).
    void CopyProtectToData();
    SRawProtectSettings SavedProtectSettings() const { return m_SavedProtect; }

    CRawModuleExposureSeries* ExposureArea() const { return m_pExposureArea; }
    CRawModuleImage* Image() const { return m_pImage; }
    CRawModuleOptionsAera* OptionsArea() const { return m_pOptionsAera; }
    CRawModuleInformationAera* InformationArea() const { return m_pInformationAera; }
    CRawModuleHistogrammAera* HistogramArea() const { return m_pHistogrammAera; }
    CRawModuleProtectAera* ProtectArea() const { return m_pProtectAera; }
    CRawModuleSelector* Selector() const { return m_pSelector; }
    CRawModuleProfileControls* ProfileControls() const { return m_pProfileControls; }
    CRawModuleControls* Controls() const { return m_pControls; }
    CRawModuleLowerControls* LowerControls() const { return m_pLowerControls; }

signals:
    void SigAbort();

public slots:
    void accept() override;
    void reject() override;
    void OnUpdate(quint32 flags);
    void OnResetToDefaults();
    void OnProfileDataSet(bool openModifiedGroups, bool updateImages);
    void OnClose();
    void OnFinish();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The information area's values from the master exposure of the series; null without one.
    void UpdateInformation();
    bool HasSomethingToApply() const;

    QSize m_FixedSize;
    bool m_bCapture = false;
    QObject* m_pCaptureTarget = nullptr;
    CRawModuleExposureSeries* m_pExposureArea = nullptr;
    CRawModuleValueContainer* m_pValueContainer = nullptr;
    CRawModuleOptionsAera* m_pOptionsAera = nullptr;
    CRawModuleHistogrammAera* m_pHistogrammAera = nullptr;
    CRawModuleInformationAera* m_pInformationAera = nullptr;
    CRawModuleSelector* m_pSelector = nullptr;
    CRawModuleProtectAera* m_pProtectAera = nullptr;
    SRawProtectSettings m_SavedProtect;
    CRawModuleProfileControls* m_pProfileControls = nullptr;
    CRawModuleControls* m_pControls = nullptr;
    CRawModuleLowerControls* m_pLowerControls = nullptr;
    CRawModuleImage* m_pImage = nullptr;
    CRawModuleGroupData* m_pGroupData = nullptr;
    SRawModuleData m_DefaultData;
    SRawModuleData m_CurrentData;
    ApplyCallback m_ApplyCallback;
};

// The one RAW adjust window of the program (the last one built), null before.
extern CRawModule* g_pRawModule;
