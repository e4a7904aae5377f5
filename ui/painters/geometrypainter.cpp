/*
 * Builds the painter window and routes its signals along two paths. SigUpdate leads to OnUpdate,
 * which renders the view and refreshes the controls; SigUpdateGeometry leads to OnUpdateGeometry,
 * which first writes the shapes into the picker and then continues with OnUpdate. Show fills the
 * shapes from the picker before the dialog runs; showEvent then passes on the image size and
 * starts the pulse timer, which hideEvent stops again. The shortcuts emit only while the pointer
 * counts as inside, so the enter and leave events share m_bPointerInside with CreateShortcuts.
 */
#include "ui/painters/geometrypainter.h"

#include <QCursor>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QSignalMapper>
#include <QVBoxLayout>
#include <cstdio>

#include "engine/core/mathutil.h"
#include "gui/kit/sliders.h"
#include "gui/kit/style.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/painters/geometrycontrols.h"
#include "ui/postprocessing/positionpicker.h"
#include "ui/shortcuts/shortcutsource.h"

namespace {
CGeometryPainter* g_pGeometryPainter = nullptr;
}

CGeometryPainter* CGeometryPainter::Instance() { return g_pGeometryPainter; }

CGeometryPainter::CGeometryPainter(QWidget* parent) : GUI::CDialog(parent)
{
    g_pGeometryPainter = this;
    const QSize desktop = GUI::Style().DesktopSize();
    // Four fifths of the desktop in both directions, cut to whole pixels: 1920 x 1080 gives 1536 x
    // 864.
    m_FixedSize = QSize(int(0.8 * desktop.width()), int(0.8 * desktop.height()));

    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_FixedSize);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Geometry Painter"));

    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_Timer.setParent(this);
    m_Timer.setSingleShot(false);
    connect(&m_Timer, &QTimer::timeout, this, &CGeometryPainter::OnTimer);

    auto* headerRow = new QHBoxLayout();
    m_pHeader = new QLabel(this);
    QFont font = m_pHeader->font();
    // Qt reports a point size of -1 for a font that was set in pixels; such a font keeps its size.
    if (font.pointSizeF() > 0) font.setPointSizeF(font.pointSizeF() * 1.5);
    font.setUnderline(true);
    m_pHeader->setFont(font);
    headerRow->addWidget(m_pHeader, 0, Qt::AlignHCenter);
    layout->addLayout(headerRow);
    layout->addSpacing(10);

    m_pTopControls = new CGePaTopControls(this);
    connect(m_pTopControls, &CGePaTopControls::SigUpdate, this, &CGeometryPainter::OnUpdate);
    connect(m_pTopControls, &CGePaTopControls::SigUpdateGeometry, this, &CGeometryPainter::OnUpdateGeometry);
    layout->addWidget(m_pTopControls);

    auto* labelRow = new QHBoxLayout();
    m_pLabel = new CGeometryLabel(this);
    m_pLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    connect(m_pLabel, &CGeometryLabel::SigUpdate, this, &CGeometryPainter::OnUpdate);
    labelRow->addWidget(m_pLabel);
    layout->addLayout(labelRow, 1);

    m_pBottomControls = new CGePaBottomControls(this);
    connect(m_pBottomControls, &CGePaBottomControls::SigUpdate, this, &CGeometryPainter::OnUpdate);
    connect(m_pBottomControls, &CGePaBottomControls::SigUpdateGeometry, this, &CGeometryPainter::OnUpdateGeometry);
    connect(m_pBottomControls->Button(CGePaBottomControls::eRESET), &QPushButton::clicked, this, &CGeometryPainter::OnReset);
    connect(m_pBottomControls->Button(CGePaBottomControls::eFINISH), &QPushButton::clicked, this,
            &CGeometryPainter::OnFinish);
    layout->addWidget(m_pBottomControls);

    for (GUI::CSlider* slider :
         {m_pTopControls->ExponentSlider(), m_pTopControls->SharpnessSlider(), m_pTopControls->StrengthSlider()})
        slider->SetValueRelSilent(0.5f, true);
    m_pBottomControls->SetDisplayMode(eGDM_NONE);
    m_pBottomControls->Button(CGePaBottomControls::eSHOW_NONE)->setChecked(true);
}

CGeometryPainter::~CGeometryPainter()
{
    // A later instance replaces the pointer in its constructor, so an older one must not clear it
    // here.
    if (g_pGeometryPainter == this) g_pGeometryPainter = nullptr;
}

bool CGeometryPainter::Show(HDRPositionPicker* picker, const QString& title)
{
    bool result = false;
    if (picker != nullptr) {
        m_pPicker = picker;
        m_pHeader->setText(title);
        m_pLabel->Shapes().LoadFromPicker(picker);
        result = GUI::CDialog::Show() != eCONTROLLED_CLOSED;
    }
    std::printf("CGeometryPainter::Show() -> Return value: %d\n", result ? 1 : 0);
    return result;
}

void CGeometryPainter::CreateShortcuts(IShortcutSource* shortcuts)
{
    if (shortcuts == nullptr) return;
    shortcuts->SetGroup(QStringLiteral("GeometryPainter"));
    auto* mapper = new QSignalMapper(this);
    static const char* const kActions[4] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
    for (int variant = 0; variant < 3; ++variant)
        for (int action = 0; action < 4; ++action) {
            QShortcut* shortcut = shortcuts->CreateShortcut(this, QLatin1String(kActions[action]), variant);
            // The slot is also filled when no shortcut was created, which is why BlockShortcuts
            // tests for null.
            m_pMoveShortcuts[4 * variant + action] = shortcut;
            if (shortcut == nullptr) continue;
            shortcut->setAutoRepeat(false);
            // Shortcuts start blocked. The key stays registered with Qt; only the activated signal
            // is held back until BlockShortcuts(false).
            shortcut->blockSignals(true);
            mapper->setMapping(shortcut, 4 * variant + action);
            connect(shortcut, &QShortcut::activated, mapper, qOverload<>(&QSignalMapper::map));
        }
    connect(mapper, &QSignalMapper::mappedInt, this, &CGeometryPainter::OnMoveGeometry);
    m_bShortcutsCreated = true;
    m_pBottomControls->CreateShortcuts(shortcuts);
    // The pointer may have entered before the shortcuts existed; without this they would stay
    // blocked until the next enter event.
    if (m_bPointerInside) BlockShortcuts(false);
}

void CGeometryPainter::BlockShortcuts(bool block)
{
    if (m_bShortcutsCreated)
        for (QShortcut* s : m_pMoveShortcuts)
            if (s != nullptr) s->blockSignals(block);
    m_pBottomControls->BlockShortcuts(block);
}

void CGeometryPainter::SetPointerInside(bool inside)
{
    m_bPointerInside = inside;
    BlockShortcuts(!inside);
    OnUpdate();
}

bool CGeometryPainter::UpdateIfVisible()
{
    if (!isVisible()) return false;
    OnUpdate();
    return true;
}

void CGeometryPainter::OnUpdate()
{
    m_pLabel->UpdateView();
    m_pTopControls->UpdateEnabled();
    m_pBottomControls->UpdateEnabled();
    update();
}

// Writes the shapes back in a fixed order: positions applied, shapes stored, then the change
// announced, so that receivers of the signal already read the new shapes. Unused slots are stored
// too, which is how a deleted shape leaves the control.
void CGeometryPainter::OnUpdateGeometry()
{
    std::printf("CGeometryPainter::OnUpdateGeometry\n");
    if (m_pPicker == nullptr) return;
    m_pPicker->applyPositions(true);
    m_pLabel->Shapes().StoreToPicker(m_pPicker);
    m_pPicker->emitValueUpdated();
    // The main window renders again only for an operator that is switched on; the view and the
    // buttons follow the change in any case.
    OnUpdate();
}

void CGeometryPainter::OnReset()
{
    if (m_pPicker == nullptr) return;
    if (!GUI::SecurityQuery(this, tr("Alle Geometrien löschen"), tr("Sollen alle Geometrien wirklich gelöscht werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    m_pPicker->applyPositions(true);
    // Reading back passes through ClearAll of the shapes, so selection, hover and a running drag
    // end here as well.
    m_pLabel->Shapes().LoadFromPicker(m_pPicker);
    OnUpdateGeometry();
}

// The index packs step and direction as CreateShortcuts mapped them: 6 gives step kSteps[1] = 5
// and direction 2, so the shape moves up by 5 pixels. Only a resting selection moves, not one
// being dragged. The control is written in any case, even when nothing moved.
void CGeometryPainter::OnMoveGeometry(int index)
{
    static const int kSteps[3] = {1, 5, 10};
    int dx = 0, dy = 0;
    if (index >= 0 && index < 12) {
        const int step = kSteps[index / 4];
        const int direction = index % 4;
        dx = direction == 0 ? -step : direction == 1 ? step : 0;
        dy = direction == 2 ? -step : direction == 3 ? step : 0;
    }
    CGeometrySet& shapes = m_pLabel->Shapes();
    const int selected = shapes.SelectedIndex();
    if (selected >= 0 && shapes[selected].State() == eGS_SELECTED)
        shapes[selected].SetCenterPixel(shapes[selected].CenterPixel() + QPoint(dx, dy));
    OnUpdateGeometry();
}

void CGeometryPainter::SetImageSource(CGeometryLabel::ImageSource source)
{
    // Two copies are kept: showEvent asks this one for the size, the label holds its own. The copy
    // has to come before the move, which leaves the parameter's content unspecified.
    m_ImageSource = source;
    m_pLabel->SetImageSource(std::move(source));
}

void CGeometryPainter::OnFinish() { accept(); }

void CGeometryPainter::OnTimer()
{
    if (m_pPicker == nullptr || !isVisible()) return;
    // The phase advances by the time really elapsed, not by the nominal interval, so late ticks do
    // not slow the pulse.
    const double elapsed = MP_GetElapsedTime(m_dLastTick);
    m_dLastTick = MP_GetTimeStamp();
    m_pLabel->AdvancePhase(float(elapsed));
    repaint();
}

void CGeometryPainter::OnSelectionChanged() { m_pTopControls->SyncWithSelection(true); }

void CGeometryPainter::enterEvent(QEnterEvent* event)
{
    m_bPointerInside = true;
    BlockShortcuts(false);
    OnUpdate();
    GUI::CDialog::enterEvent(event);
}

void CGeometryPainter::leaveEvent(QEvent* event)
{
    // Qt also sends a leave event when the pointer goes from the client area to the title bar; as
    // long as it is over the window frame, the shortcuts stay active.
    if (!frameGeometry().contains(QCursor::pos())) {
        m_bPointerInside = false;
        BlockShortcuts(true);
        OnUpdate();
    }
    GUI::CDialog::leaveEvent(event);
}

void CGeometryPainter::showEvent(QShowEvent* event)
{
    // Both sizes stay 0 when there is neither a source nor a main window, which keeps the label
    // from rendering.
    int w = 0, h = 0;
    if (m_ImageSource)
        m_ImageSource(w, h);
    else if (g_pMainWindow != nullptr)
        g_pMainWindow->currentImageBuffer(w, h);
    m_pLabel->SetImageSize(w, h);
    // Restarted before the timer, so the first tick does not count the time the window was hidden:
    // after a minute's pause the phase would otherwise jump by that minute.
    m_dLastTick = MP_GetTimeStamp();
    m_Timer.start(100);
    OnUpdate();
    setFocus(Qt::OtherFocusReason);
    GUI::CDialog::showEvent(event);
}

void CGeometryPainter::hideEvent(QHideEvent* event)
{
    m_pLabel->SetImageSize(0, 0);
    m_Timer.stop();
    GUI::CDialog::hideEvent(event);
}
