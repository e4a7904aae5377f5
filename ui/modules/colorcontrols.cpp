/*
 * Keeps the layer panels in a vector whose order is the list order, and keeps the panel numbers,
 * the layout and the buttons in step with it. A structural change edits the vector, then
 * renumbers, then rebuilds the layout; the slots finish with OnUpdate, which refreshes the panels
 * and then emits SigUpdate. Panels call back with their own index, so those numbers have to match
 * the vector. Shortcuts look up the open layer and go through the panel or the same slots as the
 * buttons. Loading replaces the panels and copies the stored records into new, closed ones.
 */
#include "ui/modules/colorcontrols.h"

#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QFileInfo>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QVBoxLayout>
#include <cstdio>

#include "gui/kit/buttons.h"
#include "gui/kit/messages.h"
#include "gui/kit/screen.h"
#include "gui/kit/style.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/modules/colorbasecontrols.h"
#include "ui/modules/colorimageview.h"
#include "ui/modules/colorlayerpanel.h"
#include "ui/modules/colorwheel.h"
#include "ui/shortcuts/shortcutsource.h"

namespace ColorModule {

namespace {

GUI::CPushButton* ListButton(QWidget* parent, const QString& text, const char* icon, const QString& tip, int minWidth)
{
    auto* button = new GUI::CPushButton(QIcon::fromTheme(QLatin1String(icon)), text, parent);
    button->setToolTip(ToolTipText(tip));
    button->setMinimumWidth(minWidth);
    button->setFixedHeight(screenScaled(34));
    button->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    return button;
}

HDRMainWindow* MainWindowOf(const QWidget* widget)
{
    // The climb starts at the parent, so the widget itself is never tested. Without a main window
    // above it the result is null; the callers then start from an empty folder and remember no
    // path.
    for (QObject* o = widget != nullptr ? widget->parent() : nullptr; o != nullptr; o = o->parent())
        if (auto* window = qobject_cast<HDRMainWindow*>(o)) return window;
    return nullptr;
}

}  // namespace

CColorControls::CColorControls(QWidget* parent)
    : QWidget(parent), m_pLayout(new QVBoxLayout(this)), m_pLayersBox(new QVBoxLayout)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(2);
    m_pLayersBox->setContentsMargins(0, 0, 0, 0);
    m_pLayersBox->setSpacing(2);
    // The panels get a box of their own so that UpdateLayout can empty it without touching the
    // button rows below. Adding it here also hands its ownership to the outer layout.
    m_pLayout->addLayout(m_pLayersBox);
    m_pLayout->addSpacing(10);

    m_pAddButton = ListButton(this, tr("Add Layer"), "CM_NewLayer", tr("tooltip Color Adjust Window Add Layer"),
                              int(2.5 * screenScaled(76)));
    auto* addRow = new QHBoxLayout;
    addRow->addWidget(m_pAddButton);
    m_pLayout->addLayout(addRow);
    m_pSaveButton = ListButton(this, tr("Save Layer Settings"), "CM_save_layers",
                               tr("tooltip Color Adjust Window Save Layer Settings"), screenScaled(76));
    m_pLoadButton = ListButton(this, tr("Load Layer Settings"), "CM_load_layers",
                               tr("tooltip Color Adjust Window Load Layer Settings"), screenScaled(76));
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_pSaveButton);
    fileRow->addWidget(m_pLoadButton);
    m_pLayout->addLayout(fileRow);
    // Takes up the spare height, which keeps panels and buttons at the top.
    m_pLayout->addStretch();
    connect(m_pAddButton, &QPushButton::clicked, this, &CColorControls::OnAddLayer);
    connect(m_pSaveButton, &QPushButton::clicked, this, &CColorControls::OnSaveLayerSettings);
    connect(m_pLoadButton, &QPushButton::clicked, this, &CColorControls::OnLoadLayerSettings);
    // Sets the first button states, for example Save disabled while the list is empty. It uses all
    // three buttons, so it has to come after they are made.
    UpdateControls(0);
}

CColorControls::~CColorControls()
{
    // The panels go, last first, before the list's members they read.
    while (!m_Layers.empty()) {
        delete m_Layers.back();
        m_Layers.pop_back();
    }
}

void CColorControls::showEvent(QShowEvent* event)
{
    setGreenButtonStyle(m_pAddButton);
    QWidget::showEvent(event);
}

// The bounds check the index methods lean on: -1 from GetOpenLayer, or one past the end from a
// move, gives null and not a bad access.
CColorLayer* CColorControls::GetLayer(int index) const
{
    return index >= 0 && index < GetLayerCount() ? m_Layers[size_t(index)] : nullptr;
}

// Emits no update itself; with open set, the panel's opening reports one. Callers have to expect
// null once kMaxLayers panels exist.
CColorLayer* CColorControls::AddLayer(bool open)
{
    if (GetLayerCount() >= kMaxLayers) return nullptr;
    auto* layer = new CColorLayer(this);
    m_Layers.push_back(layer);
    connect(layer, &CColorLayer::SigUpdate, this, &CColorControls::OnUpdate);
    connect(layer, &CColorLayer::SigRemoveLayer, this, &CColorControls::OnRemoveLayer);
    connect(layer, &CColorLayer::SigMoveUp, this, &CColorControls::OnMoveLayerUp);
    connect(layer, &CColorLayer::SigMoveDown, this, &CColorControls::OnMoveLayerDown);
    // This connection is made only here, so m_pImageView has to be set before a layer is added; a
    // panel added earlier does not get it later.
    if (m_pImageView != nullptr)
        connect(layer, &CColorLayer::SigSaveModifiedMask, m_pImageView, &CImage::OnSaveModifiedMask);
    // The number and the place in the layout come before Open, because opening reports an update
    // that runs through the whole list.
    Renumber();
    UpdateLayout();
    if (open) layer->Open();
    UpdateControls(0);
    return layer;
}

// Leaves the button states and SigUpdate to the caller, which lets RemoveAllLayers drop many
// panels without an update for each.
bool CColorControls::RemoveLayer(int index)
{
    CColorLayer* layer = GetLayer(index);
    if (layer == nullptr) return false;
    // Cut off first, so that nothing the panel emits while it is being taken out reaches the list
    // or the image view.
    layer->disconnect(this);
    if (m_pImageView != nullptr) layer->disconnect(m_pImageView);
    // The panel leaves the vector before it is deleted, so the renumbering and the new layout only
    // meet live panels.
    m_Layers.erase(m_Layers.begin() + index);
    Renumber();
    UpdateLayout();
    delete layer;
    return true;
}

void CColorControls::RemoveAllLayers()
{
    // Runs from the back because each removal shifts the later indices down; the ones still to be
    // visited stay valid.
    for (int i = GetLayerCount() - 1; i >= 0; --i) RemoveLayer(i);
}

// Refreshes the panel list but, unlike OnRemoveLayer, sends no SigUpdate of its own.
void CColorControls::Clear()
{
    RemoveAllLayers();
    m_Clipboard = SColorLayerData();
    m_bClipboardValid = false;
    UpdateControls(0);
}

// Exchanges the pointers only. The caller has to renumber and lay out afterwards, or the panels
// keep reporting their old positions.
bool CColorControls::SwapLayers(int a, int b)
{
    if (GetLayer(a) == nullptr || GetLayer(b) == nullptr) return false;
    std::swap(m_Layers[size_t(a)], m_Layers[size_t(b)]);
    return true;
}

bool CColorControls::MoveLayerUp(int index)
{
    // The top layer asks for index -1 and the swap refuses, so nothing changes and the slot sends
    // no update. Moving down ends the same way: with three layers, index 2 asks for 3.
    if (!SwapLayers(index - 1, index)) return false;
    Renumber();
    UpdateLayout();
    RefreshHover();
    return true;
}

bool CColorControls::MoveLayerDown(int index)
{
    if (!SwapLayers(index, index + 1)) return false;
    Renumber();
    UpdateLayout();
    RefreshHover();
    return true;
}

void CColorControls::RefreshHover()
{
    // The panel under the pointer changed: it learns so from a move at the pointer's own position.
    const QPoint global = QCursor::pos();
    QWidget* under = QApplication::widgetAt(global);
    // widgetAt gives null when the pointer is over no widget of this application. Widgets outside
    // this list are left alone, since their position did not change.
    if (under == nullptr || !isAncestorOf(under)) return;
    // A move event has no causing button, hence NoButton; buttons that are held down go in the
    // separate state argument. sendEvent delivers it at once, without moving the real pointer.
    QMouseEvent move(QEvent::MouseMove, under->mapFromGlobal(QPointF(global)), QPointF(global), Qt::NoButton,
                     QApplication::mouseButtons(), QApplication::keyboardModifiers());
    QApplication::sendEvent(under, &move);
}

void CColorControls::UpdateLayout()
{
    // takeAt passes ownership of the item, so it has to be deleted here. Deleting the item does
    // not delete the panel it stood for, which the loop below adds again in vector order.
    while (QLayoutItem* item = m_pLayersBox->takeAt(0)) {
        item->invalidate();
        delete item;
    }
    for (CColorLayer* layer : m_Layers) m_pLayersBox->addWidget(layer, 0, Qt::AlignLeft);
    m_pLayersBox->update();
}

std::vector<SColorLayerData> CColorControls::GetLayerData() const
{
    std::vector<SColorLayerData> data;
    data.reserve(m_Layers.size());
    for (const CColorLayer* layer : m_Layers) data.push_back(layer->Data());
    return data;
}

SColorLayerData CColorControls::GetLayerDataAt(int index) const
{
    const CColorLayer* layer = GetLayer(index);
    return layer != nullptr ? layer->Data() : SColorLayerData();
}

// If several panels were open, the one with the lowest index would count.
int CColorControls::GetOpenLayer() const
{
    for (int i = 0; i < GetLayerCount(); ++i)
        if (m_Layers[size_t(i)]->IsOpen()) return i;
    return -1;
}

// With active set, an open but inactive layer counts as none. The shortcuts use this for
// destination pick, invert, copy, paste, mask and reset; delete, move and source pick also work on
// an inactive layer.
CColorLayer* CColorControls::OpenLayer(bool active) const
{
    CColorLayer* layer = GetLayer(GetOpenLayer());
    if (layer == nullptr || (active && !layer->Data().m_bActive)) return nullptr;
    return layer;
}

bool CColorControls::IsPicking() const
{
    for (const CColorLayer* layer : m_Layers)
        if (layer->IsPickingSrc() || layer->IsPickingDst()) return true;
    return false;
}

void CColorControls::Renumber()
{
    // The panels send this number with their remove and move signals. After layer 0 of three is
    // removed, the old 1 and 2 have to become 0 and 1, or the next click would hit the wrong
    // layer.
    for (int i = 0; i < GetLayerCount(); ++i) m_Layers[size_t(i)]->SetIndex(i);
}

void CColorControls::StopPicking()
{
    for (CColorLayer* layer : m_Layers) layer->StopPicking();
}

void CColorControls::SetDstPickMode(bool on)
{
    m_bDstPickMode = on;
    if (m_pImageView != nullptr) m_pImageView->SetDstPickMode(on);
}

// Runs on every update, also repeatedly during a pick, so each step has to stand being repeated.
// It emits nothing, which lets OnUpdate call it without a loop.
void CColorControls::UpdateControls(uint uiUpdateFlags)
{
    for (CColorLayer* layer : m_Layers) {
        // Only an open panel's wheel is brought up to date; closed panels just refresh their
        // controls.
        if (layer->IsOpen()) {
            CColorImage* wheel = layer->ColorImage();
            bool repaint = wheel->UpdateHoverMode();
            // The call stands left of || on purpose: the other way round, a true repaint would
            // skip it. The same holds for the two picture calls below.
            repaint = wheel->UpdateDrag() || repaint;
            // The pictures are rebuilt on request only. Code 115 is 64 + 32 + 16 + 2 + 1 and
            // includes the bit, so a picked colour rebuilds them; code 35 is 32 + 2 + 1, so moving
            // or removing a layer does not.
            if (uiUpdateFlags & 16u) {
                repaint = wheel->CreateBackgroundImage() || repaint;
                repaint = wheel->CreateImages() || repaint;
            }
            if (repaint) wheel->repaint();
        }
        layer->UpdateControls();
    }
    m_pAddButton->setEnabled(GetLayerCount() < kMaxLayers);
    m_pSaveButton->setEnabled(GetLayerCount() > 0);
    m_pLoadButton->setEnabled(true);

    QWidget* area = m_pScrollArea != nullptr ? static_cast<QWidget*>(m_pScrollArea) : this;
    if (IsPicking()) {
        // Only the first update of a pick stores the scroll position and disables the area; later
        // ones would overwrite the position with whatever the bar shows by then.
        if (!m_bDisabledForPick) {
            m_iScrollPos = m_pScrollArea != nullptr ? m_pScrollArea->verticalScrollBar()->value() : -1;
            m_bDisabledForPick = true;
            area->setEnabled(false);
        }
    } else if (m_bDisabledForPick) {
        m_bDisabledForPick = false;
        area->setEnabled(true);
        if (m_pScrollArea != nullptr && m_iScrollPos >= 0) {
            QScrollBar* bar = m_pScrollArea->verticalScrollBar();
            // The range may have changed since the position was stored, for instance with a
            // panel's height. A position outside it is dropped, not clamped.
            if (m_iScrollPos >= bar->minimum() && m_iScrollPos <= bar->maximum()) bar->setValue(m_iScrollPos);
        }
        m_iScrollPos = -1;
    }
}

void CColorControls::CleanUpColorImages()
{
    for (CColorLayer* layer : m_Layers)
        if (layer->ColorImage()->IsInitialised()) layer->ColorImage()->Release();
}

// ---- Slots

void CColorControls::OnUpdate(uint uiUpdateFlags)
{
    // The list is refreshed before the signal goes out, so receivers find panels and buttons in
    // their new state.
    UpdateControls(uiUpdateFlags);
    emit SigUpdate(uiUpdateFlags);
}

void CColorControls::OnAddLayer()
{
    // AddLayer opens the new layer, which reports its own update code.
    AddLayer(true);
}

void CColorControls::OnRemoveLayer(int iIndex)
{
    // Tested before the question, so an index without a layer opens no dialog. RemoveLayer tests
    // again after the answer.
    if (GetLayer(iIndex) == nullptr) return;
    if (!GUI::SecurityQuery(this, tr("Layer löschen"), tr("Soll dieser Layer wirklich gelöscht werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    if (RemoveLayer(iIndex)) OnUpdate(35);
}

void CColorControls::OnMoveLayerUp(int iIndex)
{
    if (MoveLayerUp(iIndex)) OnUpdate(35);
}

void CColorControls::OnMoveLayerDown(int iIndex)
{
    if (MoveLayerDown(iIndex)) OnUpdate(35);
}

void CColorControls::OnSetSrcColor(QColor Color, QPointF fPntImagePosRel)
{
    // Only the first layer found picking takes the colour, though picking ends in all of them. If
    // none is picking, the colour is dropped and the update still goes out.
    for (CColorLayer* layer : m_Layers)
        if (layer->IsPickingSrc()) {
            layer->Data().ApplySrcPick(Color, fPntImagePosRel);
            break;
        }
    // Has to come before OnUpdate: UpdateControls enables the list and restores the scroll
    // position only once no layer is picking.
    StopPicking();
    OnUpdate(115);
}

void CColorControls::OnSetDstColor(QColor Color, QPointF fPntImagePosRel)
{
    for (CColorLayer* layer : m_Layers)
        if (layer->IsPickingDst()) {
            layer->Data().ApplyDstPick(Color, fPntImagePosRel);
            break;
        }
    StopPicking();
    OnUpdate(115);
}

// ---- Layer files

QString CColorControls::GetDialogFolder() const
{
    const HDRMainWindow* window = MainWindowOf(this);
    return window != nullptr ? window->getLastDialogValue(QStringLiteral("lastDialogPath")) : QString();
}

void CColorControls::OnSaveLayerSettings()
{
    const QString start = GetDialogFolder();
    // A chooser that has been set replaces the Qt dialog; with either, an empty path means
    // cancelled.
    const QString path = m_FileChooser ? m_FileChooser(this, true, start)
                                       : QFileDialog::getSaveFileName(this, tr("Layer speichern"),
                                                                      start + QLatin1Char('/') + tr("Meine Layer"),
                                                                      QStringLiteral("*.%1").arg(QLatin1String("cml")));
    if (path.isEmpty()) return;
    // The path is remembered before the file is written, so the next dialog uses it even if the
    // writing fails.
    if (HDRMainWindow* window = MainWindowOf(this))
        window->setLastDialogValue(path, QStringLiteral("lastDialogPath"), true);
    SaveLayerFile(path);
}

void CColorControls::OnLoadLayerSettings()
{
    // The question is asked only when there are layers to lose. Agreeing removes nothing yet: the
    // old layers go once a file has been chosen and read.
    if (GetLayerCount() > 0
        && !GUI::SecurityQuery(this, tr("Layer laden"), tr("Sollen bestehende Layer wirklich überschrieben werden?"),
                               tr("Ja"), tr("Nein"), true, true))
        return;
    const QString start = GetDialogFolder();
    const QString path =
        m_FileChooser ? m_FileChooser(this, false, start)
                      : QFileDialog::getOpenFileName(this, tr("Layer einladen"), start,
                                                     tr("Layer (*.%1)").arg(QLatin1String("cml")));
    if (path.isEmpty()) return;
    if (HDRMainWindow* window = MainWindowOf(this))
        window->setLastDialogValue(path, QStringLiteral("lastDialogPath"), true);
    LoadLayerFile(path);
}

void CColorControls::tSave(QSettings& settings) const
{
    std::printf("ColorModule::CColorControls::tSave()\n");
    ColorModule::SaveLayers(settings, GetLayerData());
}

void CColorControls::tLoad(QSettings& settings)
{
    std::printf("ColorModule::CColorControls::tLoad()\n");
    // The stored layers replace the present ones and are not appended. Unlike LoadLayerFile, this
    // ends without SigUpdate, so telling others about the new layers is up to the caller.
    RemoveAllLayers();
    for (const SColorLayerData& data : ColorModule::LoadLayers(settings)) {
        CColorLayer* layer = AddLayer(false);
        // AddLayer returns null once the list is full, so surplus records are skipped. The record
        // is written straight into the panel, whose controls follow only with the UpdateControls
        // after the loop.
        if (layer != nullptr) layer->Data() = data;
    }
    UpdateControls(0);
}

bool CColorControls::LoadLayerFile(const QString& path)
{
    std::vector<SColorLayerData> layers;
    QString error;
    // Read into a local list first, so that the present layers stay untouched unless the whole
    // result is eLOADED.
    const ELayerFileResult result = ColorModule::LoadLayerFile(path, layers, &error);
    if (result == ELayerFileResult::eFAILED) {
        GUI::Information(this, tr("Layer einladen"), tr("Die Layer-Datei kann nicht gelesen werden:\n%1").arg(path),
                         tr("Ok"));
        return false;
    }
    if (result != ELayerFileResult::eLOADED) return false;
    std::printf("ColorModule::CColorControls::tLoad()\n");
    RemoveAllLayers();
    for (const SColorLayerData& data : layers) {
        CColorLayer* layer = AddLayer(false);
        if (layer != nullptr) layer->Data() = data;
    }
    OnUpdate(35);
    return true;
}

bool CColorControls::SaveLayerFile(const QString& path)
{
    QString error;
    std::printf("ColorModule::CColorControls::tSave()\n");
    if (ColorModule::SaveLayerFile(path, GetLayerData(), &error)) return true;
    GUI::Information(this, tr("Layer speichern"), tr("Die Layer-Datei kann nicht geschrieben werden:\n%1").arg(path),
                     tr("Ok"));
    return false;
}

// ---- Shortcuts

QShortcut* CColorControls::Shortcut(const QString& action) const
{
    for (const auto& [name, shortcut] : m_Shortcuts)
        if (name == action) return shortcut;
    return nullptr;
}

void CColorControls::SetShortcuts(IShortcutSource* shortcuts)
{
    if (shortcuts == nullptr) return;
    // The top-level window at the time of the call becomes the owner, so the list should already
    // sit in its window by then.
    QWidget* owner = window() != nullptr ? window() : this;
    const auto make = [&](const QString& action, auto slot) {
        QShortcut* shortcut = shortcuts->CreateShortcut(owner, action, 0);
        // An action without a shortcut is passed over, and Shortcut() later returns null for it.
        if (shortcut == nullptr) return;
        m_Shortcuts.emplace_back(action, shortcut);
        // With this as context object the connection ends with the list, so a shortcut that
        // outlives it cannot call into a deleted object.
        connect(shortcut, &QShortcut::activated, this, slot);
    };
    // Action names count from 1 and indices from 0: "openLayer1" opens index 0. The lambda copies
    // i, since it runs long after the loop.
    for (int i = 0; i < kMaxLayers; ++i)
        make(QStringLiteral("openLayer%1").arg(i + 1), [this, i] { OnSCOpenLayer(i); });
    make(QStringLiteral("newLayer"), [this] { OnSCNewLayer(); });
    make(QStringLiteral("deleteLayer"), [this] { OnSCDeleteLayer(); });
    make(QStringLiteral("pickSourceColor"), [this] { OnSCPickSourceColor(); });
    make(QStringLiteral("pickDestinationColor"), [this] { OnSCPickDestinationColor(); });
    make(QStringLiteral("invertSelection"), [this] { OnSCInvertSelection(); });
    make(QStringLiteral("copyToClipboard"), [this] { OnSCCopy(); });
    make(QStringLiteral("pasteFromClipboard"), [this] { OnSCPaste(); });
    make(QStringLiteral("showMask"), [this] { OnSCShowMask(); });
    make(QStringLiteral("saveMask"), [this] { OnSCSaveMask(); });
    make(QStringLiteral("resetLayer"), [this] { OnSCResetLayer(); });
    make(QStringLiteral("moveLayerUp"), [this] { OnSCMoveLayerUp(); });
    make(QStringLiteral("moveLayerDown"), [this] { OnSCMoveLayerDown(); });
}

void CColorControls::OnSCOpenLayer(int iIndex)
{
    // Works as a switch: the shortcut of a layer that is already open closes it. A number beyond
    // the list does nothing.
    if (CColorLayer* layer = GetLayer(iIndex)) layer->OnOpen(!layer->IsOpen());
}

void CColorControls::OnSCNewLayer() { OnAddLayer(); }

void CColorControls::OnSCDeleteLayer()
{
    // Goes through the slot and not RemoveLayer, so the user is asked here as well.
    if (CColorLayer* layer = OpenLayer(false)) OnRemoveLayer(layer->GetIndex());
}

void CColorControls::OnSCPickSourceColor()
{
    CColorLayer* layer = OpenLayer(false);
    // Only starts a pick; pressing the shortcut again while one runs does not end it.
    if (layer != nullptr && !layer->IsPickingSrc()) layer->OnPickSrcColor(true);
}

void CColorControls::OnSCPickDestinationColor()
{
    CColorLayer* layer = OpenLayer(true);
    if (layer != nullptr && !layer->IsPickingDst()) layer->OnPickDstColor(true);
}

void CColorControls::OnSCInvertSelection()
{
    if (CColorLayer* layer = OpenLayer(true)) layer->OnInvert(!layer->Data().m_bInverted);
}

void CColorControls::OnSCCopy()
{
    if (CColorLayer* layer = OpenLayer(true)) layer->OnCopy();
}

void CColorControls::OnSCPaste()
{
    if (CColorLayer* layer = OpenLayer(true)) layer->OnPaste();
}

void CColorControls::OnSCShowMask()
{
    if (CColorLayer* layer = OpenLayer(true)) layer->OnShowModifiedMask(!layer->Data().m_bShowModifiedMask);
}

void CColorControls::OnSCSaveMask()
{
    if (CColorLayer* layer = OpenLayer(true)) layer->OnSaveModifiedMask();
}

void CColorControls::OnSCResetLayer()
{
    if (CColorLayer* layer = OpenLayer(true)) layer->OnReset();
}

void CColorControls::OnSCMoveLayerUp()
{
    if (CColorLayer* layer = OpenLayer(false)) layer->OnMoveUp();
}

void CColorControls::OnSCMoveLayerDown()
{
    if (CColorLayer* layer = OpenLayer(false)) layer->OnMoveDown();
}

}  // namespace ColorModule
