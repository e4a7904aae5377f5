/*
 * Builds the modal RAW adjust dialog from its panels and keeps the one set of values they all work
 * on, m_CurrentData. Panels report a change through their SigUpdate signals, which end in
 * OnUpdate(); it passes the set on to the preview, the thumbnails and the controls. Show()
 * prepares the panels and runs the dialog, and showEvent() starts the first calculation or profile
 * selection. accept() and reject() settle what is kept. A busy lock, taken with BeginBusy() and
 * released with EndBusy(), filters the whole application's input. The project methods store and
 * restore the panel states, the protect settings and the video profile.
 */
#include "ui/tools/rawadjust/rawmodule.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cstdio>

#include "gui/kit/edits.h"
#include "gui/kit/screen.h"
#include "model/model_services.h"
#include "model/project.h"
#include "model/raw_module_project.h"
#include "model/series.h"
#include "ui/shortcuts/shortcutsource.h"
#include "ui/tools/rawadjust/rawdescriptors.h"
#include "ui/tools/rawadjust/rawexposures.h"
#include "ui/tools/rawadjust/rawgroups.h"
#include "ui/tools/rawadjust/rawimage.h"
#include "ui/tools/rawadjust/rawprofiles.h"
#include "ui/tools/rawadjust/rawselector.h"

CRawModule* g_pRawModule = nullptr;

CRawModule::CRawModule(QWidget* parent) : GUI::CDialog(parent)
{
    // Plain defaults until the value container exists; the real default set arrives further down,
    // and Clear() then copies it into m_CurrentData.
    m_SavedProtect = SRawProtectSettings();
    m_DefaultData.Reset();
    m_CurrentData.Reset();
    g_pRawModule = this;
    const QRect screen = desktopScreenGeometry();
    // 90 percent of the screen with the fraction cut off: 1366 x 768 gives 1229 x 691.
    m_FixedSize = QSize(int(float(screen.width()) * 0.9f), int(float(screen.height()) * 0.9f));
    setWindowTitle(tr("Raw Adjust Window"));
    // Qt::CustomizeWindowHint switches off the default title bar buttons, so just the hints named
    // here apply.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                   | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(m_FixedSize);

    auto* main = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    main->addLayout(columns);
    auto* left = new QVBoxLayout;
    auto* middle = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(middle, 1);
    columns->addLayout(right);

    m_pExposureArea = new CRawModuleExposureSeries(this, this);
    left->addWidget(m_pExposureArea);
    connect(m_pExposureArea, &CRawModuleExposureSeries::SigUpdate, this, &CRawModule::OnUpdate);

    m_pValueContainer = new CRawModuleValueContainer(this);
    // Has to run before the group data and the final Clear(), which both work from m_DefaultData.
    m_DefaultData = m_pValueContainer->DefaultData();
    std::printf("CRawModule::SetUpDefaultData()\n");

    m_pProfileControls = new CRawModuleProfileControls(this, this);
    middle->addWidget(m_pProfileControls);
    connect(m_pProfileControls, &CRawModuleProfileControls::SigProfileDataSet, this, &CRawModule::OnProfileDataSet);
    connect(m_pProfileControls, &CRawModuleProfileControls::SigUpdate, this, &CRawModule::OnUpdate);
    connect(m_pProfileControls, &CRawModuleProfileControls::SigResetToDefaults, this, &CRawModule::OnResetToDefaults);

    // The preview takes whatever the columns leave; a large picture must not widen the fixed window.
    m_pImage = new CRawModuleImage(this, this);
    m_pImage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    middle->addWidget(m_pImage, 1);
    connect(m_pImage, &CRawModuleLabel::SigUpdate, this, &CRawModule::OnUpdate);

    // Takes the preview as an argument, so the preview has to be created first.
    m_pOptionsAera = new CRawModuleOptionsAera(this, m_pImage);
    right->addWidget(m_pOptionsAera);
    connect(m_pOptionsAera, &CRawModuleOptionsAera::SigResetZoom, m_pImage, &CRawModuleImage::OnResetZoom);
    connect(m_pOptionsAera, &CRawModuleOptionsAera::SigUpdate, this, &CRawModule::OnUpdate);

    m_pInformationAera = new CRawModuleInformationAera(this);
    right->addWidget(m_pInformationAera);

    m_pHistogrammAera = new CRawModuleHistogrammAera(this);
    right->addWidget(m_pHistogrammAera);
    connect(m_pHistogrammAera, &CRawModuleHistogrammAera::SigUpdate, this, &CRawModule::OnUpdate);
    m_pImage->SetHistogram(m_pHistogrammAera->Histogram());

    // Receives the address of m_DefaultData, so the member must stay in place for as long as the
    // group data uses it.
    m_pGroupData = new CRawModuleGroupData(this, m_pValueContainer, &m_DefaultData);

    m_pProtectAera = new CRawModuleProtectAera(this);
    right->addWidget(m_pProtectAera);
    connect(m_pProtectAera, &CRawModuleProtectAera::SigUpdate, this, &CRawModule::OnUpdate);

    m_pSelector = new CRawModuleSelector(this);
    right->addWidget(m_pSelector);
    connect(m_pSelector, &CRawModuleSelector::SigResetToDefaults, this, &CRawModule::OnResetToDefaults);

    m_pControls = new CRawModuleControls(this, this);
    right->addWidget(m_pControls);
    m_pImage->SetPanel(m_pControls);
    connect(m_pControls, &CRawModuleControls::SigUpdate, this, &CRawModule::OnUpdate);
    // Picking runs in both directions: the controls switch a mode on or off in the preview, and
    // the preview reports mode changes and the picked colour or rotation back. A slot on either
    // side that emitted its own signal on every call would make the two call each other without
    // end.
    connect(m_pControls, &CRawModuleControls::SigPickColor, m_pImage, &CRawModuleImage::OnPickColor);
    connect(m_pControls, &CRawModuleControls::SigPickRotate, m_pImage, &CRawModuleImage::OnPickRotate);
    connect(m_pImage, &CRawModuleImage::SigPickColor, m_pControls, &CRawModuleControls::OnPickColor);
    connect(m_pImage, &CRawModuleImage::SigSetColor, m_pControls, &CRawModuleControls::OnSetColor);
    connect(m_pImage, &CRawModuleImage::SigPickRotate, m_pControls, &CRawModuleControls::OnPickRotate);
    connect(m_pImage, &CRawModuleImage::SigSetRotate, m_pControls, &CRawModuleControls::OnSetRotate);
    connect(m_pImage, &CRawModuleImage::SigMouseColor, m_pHistogrammAera, &CRawModuleHistogrammAera::OnSetMouseColor);
    connect(m_pSelector, &CRawModuleSelector::SigGroupSelected, m_pControls, &CRawModuleControls::OnGroupSelected);

    m_pLowerControls = new CRawModuleLowerControls(this);
    right->addWidget(m_pLowerControls);
    connect(m_pLowerControls->ApplyButton(), &QPushButton::clicked, this, &CRawModule::OnFinish);
    connect(m_pLowerControls->CloseButton(), &QPushButton::clicked, this, &CRawModule::OnClose);

    // Comes last because it uses the options, histogram, information, profile and protect panels.
    Clear();
}

CRawModule::~CRawModule()
{
    // The override cursor belongs to the application and would outlast the dialog if a lock were
    // still held.
    if (m_bCapture) EndBusy();
    // The preview holds this dialog as its busy lock. Left to the QWidget destructor, it would be
    // deleted after the CRawModule part is gone; here its destructor still finds a complete lock.
    // The null pointer afterwards is what ImageMode() and IsGridPainted() test for.
    delete m_pImage;
    m_pImage = nullptr;
    delete m_pExposureArea;
    m_pExposureArea = nullptr;
    // A dialog created later may have taken over the pointer, which then stays as it is.
    if (g_pRawModule == this) g_pRawModule = nullptr;
}

void CRawModule::SetShortcuts(IShortcutSource* shortcuts)
{
    if (shortcuts == nullptr) return;
    shortcuts->SetGroup(QStringLiteral("RawModule"));
    m_pImage->ConnectShortcuts(shortcuts);
}

QString CRawModule::GetIniFileName(const QString& folder) { return RawModuleProject::IniFileName(folder); }

// ---- What the panel reads

QString CRawModule::CameraText() const { return CExposureSeries::CameraMakerText(true); }

bool CRawModule::IsVideoLoaded() const { return SeriesHost().VideoIsLoaded(); }

// Without a series the result is a default QSize, which is invalid (-1 x -1); with a series,
// negative sides become 0, so a caller can tell the two cases apart.
QSize CRawModule::SeriesSize() const
{
    const CExposureSeries* series = RawModuleSeries();
    if (series == nullptr) return {};
    return {std::max(series->m_iWidth, 0), std::max(series->m_iHeight, 0)};
}

// The fallback 0 equals CRawModuleImage::eMODE_IDLE.
int CRawModule::ImageMode() const { return m_pImage != nullptr ? m_pImage->Mode() : 0; }

bool CRawModule::IsGridPainted() const { return m_pImage != nullptr && m_pImage->IsGridPainted(); }

// ---- Busy lock

bool CRawModule::BeginBusy(QObject* receiver)
{
    // The lock does not nest. A caller that gets false must not call EndBusy(), which does not ask
    // who holds the lock and would release the other holder's.
    if (m_bCapture) return false;
    m_pCaptureTarget = receiver;
    // A filter on the application object sees the events of all widgets in the GUI thread, not
    // just those of this dialog.
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(QCursor(Qt::ForbiddenCursor));
    // The receiver is known only as a QObject, so the slot is looked up by name. One without
    // OnAbort() still gets the lock, just no abort connection.
    if (receiver != nullptr && receiver->metaObject()->indexOfSlot("OnAbort()") >= 0)
        connect(this, SIGNAL(SigAbort()), receiver, SLOT(OnAbort()));
    m_bCapture = true;
    return true;
}

void CRawModule::EndBusy()
{
    // Qt stacks override cursors, so a second call must not restore one more than BeginBusy() set.
    if (!m_bCapture) return;
    // Null for receiver and slot removes every connection of SigAbort, whoever made it.
    if (m_pCaptureTarget != nullptr) disconnect(this, &CRawModule::SigAbort, nullptr, nullptr);
    m_pCaptureTarget = nullptr;
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
    m_bCapture = false;
}

bool CRawModule::eventFilter(QObject* watched, QEvent* event)
{
    // The platform windows pass: they hand the events on to their widgets, which are filtered here.
    if (!m_bCapture || !watched->isWidgetType()) return GUI::CDialog::eventFilter(watched, event);
    // Returning true drops the event. Types not listed, such as paint and timer events, still
    // pass, so the windows keep redrawing during a calculation.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        // The widget that took the lock keeps press, move and release, so a drag in it can go on.
        // The match is exact: its child widgets are blocked like the rest.
        if (m_pCaptureTarget != nullptr && watched == m_pCaptureTarget) return GUI::CDialog::eventFilter(watched, event);
        return true;
    // Dropped even for the widget that holds the lock.
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::Wheel:
    case QEvent::ToolTip:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        return true;
    default:
        return GUI::CDialog::eventFilter(watched, event);
    }
}

// ---- Opening and closing

bool CRawModule::Show()
{
    CExposureSeries* series = RawModuleSeries();
    if (series == nullptr || series->Count() == 0) return false;
    const bool video = IsVideoLoaded();
    m_pControls->ResetControls();
    m_pSelector->SelectAll();
    m_pImage->Reset();
    m_pExposureArea->Rebuild();
    m_pHistogrammAera->Histogram()->ClearHistogram();
    m_pInformationAera->setVisible(!video);
    m_pProfileControls->LoadProfiles();
    // Taken before the dialog opens: reject() puts these settings back, and HasSomethingToApply()
    // compares against them.
    if (video) m_SavedProtect = m_pProtectAera->Settings();
    const GUI::CDialog::EResult result = GUI::CDialog::Show();
    const bool applied = result == GUI::CDialog::eACCEPTED;
    // With a video loaded no callback runs, because accept() has already put the values into the
    // video profile.
    if (applied && !video) {
        SRawModuleData values;
        values.CopyValuesFrom(m_CurrentData);
        if (m_ApplyCallback) m_ApplyCallback(values);
    }
    // Reached on both results, so the full-size pictures are not kept while the dialog is closed.
    m_pImage->ClearImages();
    m_pExposureArea->Clear();
    return applied;
}

void CRawModule::showEvent(QShowEvent* event)
{
    const int autoIndex = m_pProfileControls->AutoProfileIndex();
    QComboBox* box = m_pProfileControls->ComboBox();
    // An index outside the box's entries means there is no automatic profile; the full update with
    // all three flags then runs directly.
    if (autoIndex >= 0 && autoIndex < box->count())
        box->setCurrentIndex(autoIndex);
    else
        OnUpdate(7);
    setFocus(Qt::OtherFocusReason);
    GUI::CDialog::showEvent(event);
}

void CRawModule::accept()
{
    // Runs before the base class closes the dialog, so the video profile is already up to date
    // when Show() returns.
    if (IsVideoLoaded())
        m_pProfileControls->VideoProfile().m_Data = m_CurrentData;
    else
        m_pProfileControls->AskToSaveProfile();
    GUI::CDialog::accept();
}

void CRawModule::reject()
{
    // Close requests pass the event filter, so the dialog has to refuse them itself while a
    // calculation holds the lock.
    if (m_bCapture) return;
    if (IsVideoLoaded()) {
        // Undoes protect changes made since Show(). The video profile needs no undoing here, as
        // accept() is what writes the edited values into it.
        m_pProtectAera->SetSettings(m_SavedProtect);
    } else {
        m_pProfileControls->AskToSaveProfile();
    }
    GUI::CDialog::reject();
}

void CRawModule::OnClose() { reject(); }

void CRawModule::OnFinish() { accept(); }

// ---- Updates

bool CRawModule::HasSomethingToApply() const
{
    if (IsVideoLoaded())
        return !(m_CurrentData.IsEqual(m_pProfileControls->VideoProfileAtOpen().m_Data)
                 && m_pProtectAera->Settings() == m_SavedProtect);
    return !m_CurrentData.IsEqual(m_DefaultData);
}

// The protect panel is the source of these three fields, and each OnUpdate() overwrites them. With
// type 0 the other two get fixed values: show on and soften 0.3 become 0 and 0.05, whatever the
// panel still holds.
void CRawModule::CopyProtectToData()
{
    const SRawProtectSettings protect = m_pProtectAera->Settings();
    m_CurrentData.iType = protect.iType;
    m_CurrentData.bShow = protect.iType != 0 && protect.bShow ? 1 : 0;
    m_CurrentData.fSoften = protect.iType != 0 ? protect.fSoften : 0.05f;
}

void CRawModule::UpdateInformation()
{
    const CExposureSeries* series = RawModuleSeries();
    const CExposure* master = series != nullptr ? series->Master() : nullptr;
    if (master == nullptr) {
        m_pInformationAera->UpdateInfoField(nullptr);
        return;
    }
    // The data come from the series' master exposure, not from the one selected for the preview.
    // The struct is local, so the panel must take what it needs before the call returns.
    SRawCaptureInfo info;
    info.iWidth = master->m_iWidth;
    info.iHeight = master->m_iHeight;
    info.strFNumber = master->m_strFNumber;
    info.fExposureTime = master->m_fExposureTime;
    info.strFocalLength = master->m_strFocalLength;
    info.iIso = master->m_iISO;
    m_pInformationAera->UpdateInfoField(&info);
}

// The flags are bits: 1 recalculates the preview, 2 the thumbnails, and 4 is passed to the
// controls' refresh. 7 does all of it; 4 leaves the preview and thumbnails without a requested
// recalculation, though both are still called with the current values.
void CRawModule::OnUpdate(quint32 flags)
{
    m_pProfileControls->UpdateButtons();
    m_pLowerControls->UpdateApplyButton(HasSomethingToApply());
    m_pProtectAera->UpdateControls();
    // Must precede the preview and thumbnail calls, which otherwise would calculate with the
    // previous protect settings.
    CopyProtectToData();
    m_pOptionsAera->SyncFromImage();
    m_pControls->RefreshFromData((flags & 4u) != 0);
    const int exposure = m_pExposureArea->SelectedExposure();
    m_pImage->Update((flags & 1u) != 0, exposure, m_CurrentData);
    m_pExposureArea->UpdateThumbnails((flags & 2u) != 0, m_CurrentData);
    UpdateInformation();
    m_pSelector->UpdateMarkers(m_pControls->GroupMarks(), IsVideoLoaded());
}

void CRawModule::OnResetToDefaults()
{
    // Any answer but yes leaves the values and controls untouched.
    if (!GUI::SecurityQuery(this, tr("Einstellungen zurücksetzen"),
                            tr("Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    m_CurrentData.CopyValuesFrom(m_DefaultData);
    m_pControls->SetControlsFromData();
    m_pControls->SetOpenModified(true);
    OnUpdate(7);
}

void CRawModule::OnProfileDataSet(bool openModifiedGroups, bool updateImages)
{
    // The values must be in place before the controls are set, since those read them from the
    // shared set.
    m_CurrentData = m_pProfileControls->SelectedProfile().m_Data;
    m_pControls->SetControlsFromData();
    m_pControls->SetOpenModified(openModifiedGroups);
    OnUpdate(updateImages ? 7 : 4);
}

// ---- Clearing and projects

void CRawModule::Clear()
{
    std::printf("CRawModule::Clear()\n");
    m_CurrentData.CopyValuesFrom(m_DefaultData);
    m_pOptionsAera->setExpanded(true);
    m_pHistogrammAera->setExpanded(false);
    m_pInformationAera->setExpanded(false);
    m_pProfileControls->Clear();
    m_pProtectAera->setExpanded(false);
    m_pProtectAera->SetSettings(SRawProtectSettings());
    m_SavedProtect = SRawProtectSettings();
}

void CRawModule::SaveProject(QSettings* settings, const QString& dataFolder)
{
    (void)settings;
    std::printf("CRawModule::SaveProject() -> %s\n", qPrintable(dataFolder));
    SRawModuleProjectState state;
    state.bOptionsOpen = m_pOptionsAera->isExpanded();
    state.bHistogramOpen = m_pHistogrammAera->isExpanded();
    state.bInformationOpen = m_pInformationAera->isExpanded();
    state.bProtectOpen = m_pProtectAera->isExpanded();
    // Stores the panel's own settings rather than the reduced fields in m_CurrentData, so the show
    // and soften choices survive even with type 0.
    const SRawProtectSettings protect = m_pProtectAera->Settings();
    state.iProtectType = protect.iType;
    state.bProtectShow = protect.bShow;
    state.fProtectSoften = protect.fSoften;
    const CRawModuleProfile& video = m_pProfileControls->VideoProfile();
    // A failed write fails the project's save: the project layer keeps the previous project.
    RawModuleProject::Write(dataFolder, state, {video.GetBaseName(), video.m_Data});
}

void CRawModule::LoadProject(QSettings* settings, const QString& dataFolder)
{
    (void)settings;
    std::printf("CRawModule::LoadProject() -> %s\n", qPrintable(dataFolder));
    // Done before reading, so a project that cannot be read leaves the defaults and not the values
    // of the project before it.
    Clear();
    const SRawModuleProjectRead read = RawModuleProject::Read(dataFolder, m_DefaultData);
    if (!read.bLoaded) {
        // Damaged, empty, of another version, or a pipe or device in the file's place.
        const QString ini = RawModuleProject::IniFileName(RawModuleProject::Folder(dataFolder));
        // A missing file is passed over silently; the user is told only when something is there
        // that could not be loaded.
        if (!dataFolder.isEmpty() && IProject::MemberPresent(ini)) IProject::NoteNotLoaded(tr("RAW-Modul"), ini);
        return;
    }
    const SRawModuleProjectState& s = read.state;
    m_pOptionsAera->setExpanded(s.bOptionsOpen);
    m_pHistogrammAera->setExpanded(s.bHistogramOpen);
    m_pInformationAera->setExpanded(s.bInformationOpen);
    m_pProtectAera->setExpanded(s.bProtectOpen);
    SRawProtectSettings protect;
    // A protect effect the program does not offer protects nothing.
    protect.iType = m_pProtectAera->HasType(s.iProtectType) ? s.iProtectType : 0;
    protect.bShow = s.bProtectShow;
    protect.fSoften = s.fProtectSoften;
    m_pProtectAera->SetSettings(protect);
    m_pProfileControls->SetProjectProfiles(read.profiles);
    // With no stored profile the defaults set by Clear() remain. The protect fields are copied
    // afterwards, so the project's protect settings win over those in the profile.
    if (!read.profiles.isEmpty()) m_CurrentData.CopyValuesFrom(m_pProfileControls->SelectedProfile().m_Data);
    CopyProtectToData();
}
