/*
 * Runs the colour adjust dialog from construction to teardown and ties its parts together. The
 * constructor wires the signals so that an update code from one part reaches OnUpdate, which
 * refreshes the parts in a fixed order. Show prepares the images in Init, runs the modal loop and
 * frees the images in CleanUp on either outcome, while the layers stay in the layer list for the
 * next run. The pick state lives in the layers and is asked for through IsPicking where closing or
 * enabling depends on it. Saving and loading hand one ini file first to the display controls, then
 * to the layer list.
 */
#include "ui/modules/colormodulewindow.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QVBoxLayout>
#include <cstdio>
#include <exception>

#include "gui/kit/buttons.h"
#include "gui/kit/collapsible.h"
#include "gui/kit/kit_helpers.h"
#include "gui/kit/screen.h"
#include "model/project.h"
#include "platform/inifile.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/modules/colorbasecontrols.h"
#include "ui/modules/colorcontrols.h"
#include "ui/modules/colordisplaycontrols.h"
#include "ui/modules/colorhistogram.h"
#include "ui/modules/colorimagecontrols.h"
#include "ui/modules/colorimageview.h"
#include "ui/modules/colorlayerpanel.h"
#include "ui/modules/colorradar.h"
#include "ui/modules/colorwheel.h"
#include "ui/shortcuts/shortcutsource.h"

namespace {
constexpr const char* kFolder = "ColorModule";
constexpr const char* kIniName = "ColorModule.ini";
}  // namespace

CColorModule::CColorModule(QWidget* parent) : GUI::CDialog(parent)
{
    m_Calc.Reset();
    const QRect desktop = desktopScreenGeometry();
    // Nine tenths of the desktop in both directions: 1920 x 1080 gives 1728 x 972.
    m_FixedSize = QSize(qRound(desktop.width() * 0.9), qRound(desktop.height() * 0.9));
    // CustomizeWindowHint switches off the default title bar buttons, so just the listed parts
    // appear: a title and a close button, no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                   | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_FixedSize);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Color Adjust Window"));

    // Starts disabled so that Escape keeps its normal dialog meaning, which ends in reject(). The
    // layer list receives the pointer below, so that the key can be turned over to OnAbort for the
    // time of a pick.
    m_pEscapeShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_pEscapeShortcut->setContext(Qt::WindowShortcut);
    m_pEscapeShortcut->setEnabled(false);
    connect(m_pEscapeShortcut, &QShortcut::activated, this, &CColorModule::OnAbort);

    // The window keeps its fixed size: the layout shares it out instead of sizing the window.
    auto* row = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    // Stretch 1 against 0: the width left over by the right column goes to the image side.
    row->addLayout(left, 1);
    row->addLayout(right, 0);
    m_pImageControls = new ColorModule::CImageControls(this);
    left->addWidget(m_pImageControls);
    m_pRadarControls = new ColorModule::CRadarControls(this);
    m_pHistogramControls = new ColorModule::CHistogrammControls(this);
    m_pDisplayControls = new ColorModule::CDisplayControls(this);
    auto* scroll = new ColorModule::CScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFixedWidth(ColorModule::ColumnWidth(0));
    scroll->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar is shown permanently, so the width left for the panels does not jump when opening a
    // layer makes the list taller.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pColorControls = new ColorModule::CColorControls(scroll);
    scroll->setWidget(m_pColorControls);
    m_pPageControls = new ColorModule::CPageControls(this);
    right->addWidget(m_pRadarControls);
    right->addWidget(m_pHistogramControls);
    right->addWidget(m_pDisplayControls);
    right->addWidget(scroll, 1);
    right->addWidget(m_pPageControls);

    // Needs m_pImageControls from above; before that, ImageView() returns null and the connections
    // below would have no receiver.
    ColorModule::CImage* view = ImageView();
    // The list gets its neighbours by assignment after it has been built, so its constructor
    // cannot rely on them.
    m_pColorControls->m_pDisplayControls = m_pDisplayControls;
    m_pColorControls->m_pEscapeShortcut = m_pEscapeShortcut;
    m_pColorControls->m_pImageView = view;
    m_pColorControls->m_pScrollArea = scroll;

    connect(m_pImageControls, &ColorModule::CImageControls::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pRadarControls, &ColorModule::CRadarControls::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pHistogramControls, &ColorModule::CHistogrammControls::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pDisplayControls, &ColorModule::CDisplayControls::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pColorControls, &ColorModule::CColorControls::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pPageControls, &ColorModule::CPageControls::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pPageControls->CloseButton(), &QPushButton::clicked, this, &CColorModule::OnClose);
    ColorModule::CRadarImage* radar = m_pRadarControls->Image();
    // Radar and view form a loop: the radar sends a wheel step or a new centre, and the view
    // reports its area back through SigSetZoomArea. It ends there, because
    // CRadarImage::OnSetZoomArea stores the area and repaints without emitting anything.
    connect(radar, &ColorModule::CRadarImage::SigWheel, view, &ColorModule::CImage::OnWheel);
    connect(radar, &ColorModule::CRadarImage::SigSetZoomCenter, view, &ColorModule::CImage::OnSetZoomCenter);
    connect(m_pRadarControls->OneToOneButton(), &QPushButton::pressed, view, &ColorModule::CImage::OnZoom1To1);
    connect(view, &ColorModule::CImage::SigSetZoomArea, radar, &ColorModule::CRadarImage::OnSetZoomArea);
    connect(view, &ColorModule::CImage::SigMouseColor, m_pHistogramControls,
            &ColorModule::CHistogrammControls::OnSetMouseColor);
    connect(view, &ColorModule::CImage::SigSetSrcColor, m_pColorControls, &ColorModule::CColorControls::OnSetSrcColor);
    connect(view, &ColorModule::CImage::SigSetDstColor, m_pColorControls, &ColorModule::CColorControls::OnSetDstColor);
    m_Calc.Reset();
}

// Deletes the parts by hand although Qt would delete them as children: the QWidget destructor runs
// after this class's members are gone, so a part that reached m_Calc through the window at that
// point would touch a destroyed object. Here m_Calc outlives the parts and frees its images last.
CColorModule::~CColorModule()
{
    delete m_pPageControls;
    delete m_pColorControls->m_pScrollArea;  // with the list in it
    // Cleared at once, so that a call to IsPicking() during the remaining deletions answers false
    // instead of following a dead pointer.
    m_pColorControls = nullptr;
    delete m_pDisplayControls;
    delete m_pHistogramControls;
    delete m_pRadarControls;
    delete m_pImageControls;
    m_pPageControls = nullptr;
    m_pDisplayControls = nullptr;
    m_pHistogramControls = nullptr;
    m_pRadarControls = nullptr;
    m_pImageControls = nullptr;
    std::printf("CColorModule::CleanUp()\n");
    m_Calc.FreeImages();
}

ColorModule::CImage* CColorModule::ImageView() const
{
    return m_pImageControls != nullptr ? m_pImageControls->Image() : nullptr;
}

void CColorModule::SetShortcuts(IShortcutSource* shortcuts)
{
    if (shortcuts == nullptr) return;
    shortcuts->SetGroup(QString::fromLatin1(kFolder));
    ColorModule::CImage* view = ImageView();
    const std::pair<const char*, void (ColorModule::CImage::*)()> zooms[] = {
        {"zoomIn", &ColorModule::CImage::OnZoomIn},
        {"zoomOut", &ColorModule::CImage::OnZoomOut},
        {"zoom1To1", &ColorModule::CImage::OnZoom1To1},
    };
    // An action for which the source returns no shortcut is skipped; the others are still
    // connected.
    for (const auto& [action, slot] : zooms)
        if (QShortcut* shortcut = shortcuts->CreateShortcut(this, QLatin1String(action), 0))
            connect(shortcut, &QShortcut::activated, view, slot);
    m_pColorControls->SetShortcuts(shortcuts);
}

// ---- Showing

bool CColorModule::Init()
{
    m_Calc.Reset();
    try {
        // The images come first: without a preview result this throws, and neither the view nor
        // the layers are touched.
        tCreateImages();
        ImageView()->Init();
        m_pRadarControls->Image()->Init();
        for (int i = 0; i < m_pColorControls->GetLayerCount(); ++i) {
            ColorModule::CColorLayer* layer = m_pColorControls->GetLayer(i);
            // A pick left armed from an earlier run would make reject() refuse to close the new
            // one.
            layer->StopPicking();
            layer->ColorImage()->Init();
        }
    } catch (const std::exception& error) {
        Helper::ShowCriticalError(error);
        return false;
    }
    return true;
}

// Releases the widgets' pictures first and the calculation's images last. Layers and settings are
// left alone, so the next Show works with them after Init has prepared the images again.
void CColorModule::CleanUp()
{
    m_pColorControls->CleanUpColorImages();
    m_pHistogramControls->Image()->CleanUp();
    m_pRadarControls->Image()->CleanUp();
    ImageView()->CleanUp();
    std::printf("CColorModule::CleanUp()\n");
    m_Calc.FreeImages();
}

bool CColorModule::Show()
{
    bool result = false;
    // A failed Init gives false without entering the dialog loop. CleanUp runs even then, because
    // Init may have stopped halfway with some images already created. Closing by accept() or
    // reject() both count as the user's close.
    if (Init()) result = GUI::CDialog::Show() != GUI::CDialog::eCONTROLLED_CLOSED;
    CleanUp();
    std::printf("CColorModule::Show() -> Return value: %d\n", int(result));
    return result;
}

void CColorModule::showEvent(QShowEvent* event)
{
    setFocus(Qt::OtherFocusReason);
    // Qt does not support exceptions leaving an event handler, so they end here;
    // CRadarImage::Update, for one, can throw.
    try {
        // 251 is 128 + 64 + 32 + 16 + 8 + 2 + 1, that is 255 without the repaint bit 4. A window
        // that is being shown gets painted anyway.
        OnUpdate(251);
    } catch (const std::exception& error) {
        Helper::ShowCriticalError(error);
    }
    GUI::CDialog::showEvent(event);
}

bool CColorModule::IsPicking() const { return m_pColorControls != nullptr && m_pColorControls->IsPicking(); }

void CColorModule::OnUpdate(uint uiUpdateFlags) { UpdateControls(uiUpdateFlags); }

// Disables a group during a pick if it asks for that through IsDisabledWhilePicking, and enables
// it again otherwise. The image controls and the layer list are not in the loop: the view delivers
// the picked colour, and the pick buttons sit in the list.
void CColorModule::UpdateEnabled()
{
    const bool picking = IsPicking();
    // The casts give the braced list one common pointer type, which the loop could not deduce from
    // four different classes.
    for (ColorModule::CControlBase* group :
         {static_cast<ColorModule::CControlBase*>(m_pRadarControls),
          static_cast<ColorModule::CControlBase*>(m_pHistogramControls),
          static_cast<ColorModule::CControlBase*>(m_pDisplayControls),
          static_cast<ColorModule::CControlBase*>(m_pPageControls)})
        group->setEnabled(!(group->IsDisabledWhilePicking() && picking));
}

void CColorModule::UpdateControls(uint uiUpdateFlags)
{
    // The radar's picture comes from the preview result without the colour stage, so layer changes
    // do not need bit 8. A code of 33 (32 + 1), for example, keeps that picture, goes to the list
    // and the view, and then reaches the histogram.
    if (uiUpdateFlags & 8u) m_pRadarControls->Image()->Update();
    m_pRadarControls->UpdateControls();
    UpdateEnabled();
    m_pDisplayControls->UpdateControls();
    m_pColorControls->UpdateControls(uiUpdateFlags);
    ImageView()->Update(uiUpdateFlags);
    if (uiUpdateFlags & 32u) {
        // Update() works on the histogram's content and its return value decides whether Qt's
        // update() schedules a repaint.
        if (m_pHistogramControls->Image()->Update()) m_pHistogramControls->Image()->update();
    }
    // Asked a second time in case a pick began or ended while the parts above were updating.
    UpdateEnabled();
}

void CColorModule::OnAbort()
{
    std::printf("CColorModule;:OnAbort()\n");
    if (!IsPicking()) return;
    m_pColorControls->StopPicking();
}

// QDialog sends both Escape and the title bar's close button here, so ignoring the call keeps the
// window open until the pick is over.
void CColorModule::reject()
{
    if (IsPicking()) return;
    GUI::CDialog::reject();
}

void CColorModule::OnClose() { accept(); }

void CColorModule::Clear()
{
    std::printf("CColorModule::Clear()\n");
    // LoadProject calls Clear at its start and again after an exception, so the counter includes
    // those calls.
    ++m_iClears;
    m_Calc.Reset();
    m_pRadarControls->Section()->setExpanded(false);
    m_pHistogramControls->Section()->setExpanded(false);
    m_pDisplayControls->Reset();
    m_pColorControls->Clear();
}

// ---- Projects

QString CColorModule::GetIniPath(const QString& dataFolder)
{
    // A data folder "D:/job/data" gives "D:/job/data/ColorModule/ColorModule.ini".
    return dataFolder + QLatin1Char('/') + QLatin1String(kFolder) + QLatin1Char('/') + QLatin1String(kIniName);
}

void CColorModule::SaveProject(QSettings*, const QString& dataFolder)
{
    std::printf("CColorModule::SaveProject() -> %s\n", qPrintable(dataFolder));
    bool written = true;
    try {
        const QString folder = dataFolder + QLatin1Char('/') + QLatin1String(kFolder);
        if (!QDir().mkpath(folder)) return;
        // A fresh folder from the project layer; files left in it from elsewhere go, never what links point to.
        QDir dir(folder);
        // Subfolders are not listed and stay; Hidden and System bring in files that a plain
        // listing would leave out.
        for (const QFileInfo& file : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
            QFile::remove(file.absoluteFilePath());
        platform::CIniWriter writer(GetIniPath(dataFolder), platform::EIniWrite::kReplace);
        QSettings& settings = writer.Settings();
        // LoadProject tests the major number and merely prints the minor one: a file marked 1.3
        // would load, one marked 2.0 would be refused.
        settings.setValue(QStringLiteral("VersionMajor"), 1);
        settings.setValue(QStringLiteral("VersionMinor"), 0);
        std::printf("CColorModule::SaveProject() -> Saving data version  V%d.%d\n", 1, 0);
        m_pDisplayControls->tSave(settings);
        m_pColorControls->tSave(settings);
        written = writer.Commit();
    } catch (const std::exception& error) {
        Helper::ShowCriticalError(error);
    }
    // The project writer keeps the previous project when a participant fails.
    if (!written) throw Helper::CExceptionIOFailure();
}

void CColorModule::LoadProject(QSettings*, const QString& dataFolder)
{
    std::printf("CColorModule::LoadProject() -> %s\n", qPrintable(dataFolder));
    // Emptied before the file is looked for, so a project without data for this module ends with
    // no layers instead of those of the previous project.
    Clear();
    try {
        const QString path = GetIniPath(dataFolder);
        if (!IProject::MemberPresent(path)) return;
        // While a project opens, the window tells all parts that were not loaded at once.
        const auto unreadable = [&] {
            if (IProject::IsLoading()) return IProject::NoteNotLoaded(tr("Farbmodul"), path);
            GUI::Information(this, tr("Color Adjust Window"),
                             tr("Die Daten des Farbmoduls können nicht gelesen werden:\n%1").arg(path), tr("Ok"));
        };
        // A pipe or device in the file's place is refused without being opened.
        if (!QFileInfo(path).isFile() || !ColorModule::CheckSettingsFile(path, nullptr)) return unreadable();
        QSettings settings(path, QSettings::IniFormat);
        if (settings.status() != QSettings::NoError) return unreadable();
        // A missing version reads as -1 and is refused below like a foreign one.
        const int major = settings.value(QStringLiteral("VersionMajor"), -1).toInt();
        const int minor = settings.value(QStringLiteral("VersionMinor"), -1).toInt();
        std::printf("CColorModule::LoadProject() -> Found data version  V%d.%d\n", major, minor);
        if (major != 1) return unreadable();
        m_pDisplayControls->tLoad(settings);
        m_pColorControls->tLoad(settings);
        m_pDisplayControls->UpdateControls();
    } catch (const std::exception& error) {
        // Drops what was taken over before the exception, so a failure midway does not leave half
        // a set of layers.
        Clear();
        Helper::ShowCriticalError(error);
    }
}

// ---- Calculation

const MP_CMEffectsParams* CColorModule::GetCalcParams()
{
    return m_Calc.GetCalcParams(m_pColorControls->GetLayerData());
}

uint16_t* CColorModule::InputImage(int& width, int& height) const
{
    // Zeroed first, so callers get 0 x 0 when the parent is not the main window.
    width = height = 0;
    auto* window = qobject_cast<HDRMainWindow*>(parent());
    return window != nullptr ? window->resultImageBuffer(width, height) : nullptr;
}

MP_CMEffectsParams* CColorModule::PrepareCalc(int limit, bool mask)
{
    int width = 0, height = 0;
    // Fetched anew on each call instead of being kept, so a buffer that was replaced or resized
    // since the last calculation is noticed.
    uint16_t* source = InputImage(width, height);
    return m_Calc.PrepareCalc(m_pColorControls->GetLayerData(), limit, mask, source, width, height);
}

bool CColorModule::CalcImage(const MP_CMEffectsParams* params) { return m_Calc.CalcImage(params); }

void CColorModule::tCreateImages()
{
    int width = 0, height = 0;
    // Just the size matters here; the returned pointer is dropped.
    InputImage(width, height);
    m_Calc.tCreateImages(width, height);
}
