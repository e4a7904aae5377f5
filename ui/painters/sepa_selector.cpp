/*
 * Shows the user textures as a grid of cells and turns clicks on them into calls to a texture host
 * and signals to the owner. Cell i stands for slot kFirstSlot + i throughout. The constructor
 * builds the widgets but does not ask for textures, so UpdateThumbnails must run before the grid
 * shows anything; SetSelectedTextureIndex belongs before it, since the mark is drawn there.
 * Actions that change the set call the host first and refresh the grid afterwards. A choice leaves
 * through SigTextureSelect, followed by SigClose.
 */
#include "ui/painters/sepa_selector.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <cmath>

#include "engine/core/settings/style.h"
#include "gui/base/helpers.h"
#include "gui/kit/messages.h"
#include "gui/kit/screen.h"
#include "model/painter/painter_buffers.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/painters/sepa_texturedatabasecontrols.h"
#include "ui/painters/sepa_thumbnails.h"

// ---- The main window as host

bool CSePa_MainWindowTextureHost::userTextureExists(int slot)
{
    // Without a window these methods answer as if a dialog was cancelled or a call failed: false,
    // an empty path or -1. The selector's actions then stop without a special case for a missing
    // window.
    return m_pWindow != nullptr && m_pWindow->userTextureExists(slot);
}
QString CSePa_MainWindowTextureHost::getOpenImageFileName()
{
    return m_pWindow != nullptr ? m_pWindow->getOpenImageFileName() : QString();
}
int CSePa_MainWindowTextureHost::createUserTextureFromImage(const QString& path, int slot)
{
    return m_pWindow != nullptr ? m_pWindow->createUserTextureFromImage(path, slot) : -1;
}
void CSePa_MainWindowTextureHost::saveTextureImage(int slot)
{
    if (m_pWindow != nullptr) m_pWindow->saveTextureImage(QString(), slot);
}
int CSePa_MainWindowTextureHost::removeUserTexture(int slot)
{
    return m_pWindow != nullptr ? m_pWindow->removeUserTexture(slot) : -1;
}
void CSePa_MainWindowTextureHost::removeAllUserTextures()
{
    if (m_pWindow != nullptr) m_pWindow->removeAllUserTextures();
}
void CSePa_MainWindowTextureHost::reloadUserTextures()
{
    if (m_pWindow != nullptr) m_pWindow->reloadUserTextures();
}
QString CSePa_MainWindowTextureHost::getOpenTextureDatabaseFileName()
{
    return m_pWindow != nullptr ? m_pWindow->getOpenTextureDatabaseFileName() : QString();
}
QString CSePa_MainWindowTextureHost::getSaveTextureDatabaseFileName()
{
    return m_pWindow != nullptr ? m_pWindow->getSaveTextureDatabaseFileName() : QString();
}
int CSePa_MainWindowTextureHost::loadTextureDatabase(const QString& path)
{
    return m_pWindow != nullptr ? m_pWindow->loadTextureDatabase(path) : -1;
}
int CSePa_MainWindowTextureHost::saveTextureDatabase(const QString& path)
{
    return m_pWindow != nullptr ? m_pWindow->saveTextureDatabase(path) : -1;
}

// ---- The selector

CSePa_Selector::CSePa_Selector(QWidget* parent) : QWidget(parent)
{
    // InitThumbnails and InitControls append to this layout through layout(), so it must exist
    // before they run, and their order puts the grid above the bar.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Cells in a square grid: ceil(sqrt(64)) rows and columns.
    m_iRows = m_iColumns = int(std::ceil(std::sqrt(double(kTextures))));
    m_Cells.reserve(256);
    InitThumbnails();
    InitControls();
}

// The cells belong to m_pGrid, and Qt deletes child widgets with their parent. A host set with
// SetHost is left alone.
CSePa_Selector::~CSePa_Selector() = default;

// The host must stay alive until another one is set, since each action calls it through this
// pointer. The cells keep their old state until UpdateThumbnails runs.
void CSePa_Selector::SetHost(ISePa_TextureHost* host) { m_pHost = host; }

ISePa_TextureHost& CSePa_Selector::Host()
{
    // A host that was set wins. Otherwise the search runs anew on each call, from the parent
    // upwards to the nearest main window, so it still finds the right one after the selector has
    // been moved to another parent. If none is found, the window becomes null and the forwarding
    // host gives its fallback answers.
    if (m_pHost != nullptr) return *m_pHost;
    HDRMainWindow* window = nullptr;
    for (QWidget* w = parentWidget(); w != nullptr && window == nullptr; w = w->parentWidget())
        window = qobject_cast<HDRMainWindow*>(w);
    m_MainWindowHost.SetWindow(window);
    return m_MainWindowHost;
}

CSePa_TextureThumbnail* CSePa_Selector::Cell(int index) const { return IsValidCell(index) ? m_Cells[index] : nullptr; }

void CSePa_Selector::InitThumbnails()
{
    m_pGrid = new QWidget(this);
    auto* grid = new QGridLayout(m_pGrid);
    grid->setSpacing(5);
    // Creates rows times columns cells, which equals kTextures just for square numbers: with 60
    // textures the grid would still be 8 x 8 and have 64 cells.
    for (int row = 0; row < m_iRows; ++row)
        for (int column = 0; column < m_iColumns; ++column) {
            // Taken before the push, so it is the index the new cell will get, counted row by row:
            // row 2, column 3 is cell 19 and slot 819. The lambdas capture it by value, because
            // the loop's variable is gone when they run.
            const int cell = int(m_Cells.size());
            auto* thumbnail = new CSePa_TextureThumbnail(true, m_pGrid);
            m_Cells.push_back(thumbnail);
            connect(thumbnail, &QPushButton::released, this, [this, cell] { OnTextureSelect(cell); });
            connect(thumbnail, &CSePa_TextureThumbnail::SigLoad, this, [this, cell] { OnTextureLoad(cell); });
            connect(thumbnail, &CSePa_TextureThumbnail::SigSave, this, [this, cell] { OnTextureSave(cell); });
            connect(thumbnail, &CSePa_TextureThumbnail::SigDelete, this, [this, cell] { OnTextureDelete(cell); });
            grid->addWidget(thumbnail, row, column);
        }
    // The cast relies on the QVBoxLayout set in the constructor; another layout type there needs a
    // change here and in InitControls.
    static_cast<QVBoxLayout*>(layout())->addWidget(m_pGrid, 0, Qt::AlignCenter);
}

void CSePa_Selector::InitControls()
{
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(0, 0, 0, 0);
    m_pDatabaseControls = new CSePa_TextureDatabaseControls(this);
    m_pGeneralControls = new CSePa_TextureGeneralControls(this);
    // One stretch outside each control and two between them leave the same free space on both
    // sides of each.
    bar->addStretch();
    bar->addWidget(m_pDatabaseControls, 0, Qt::AlignBottom);
    bar->addStretch();
    bar->addStretch();
    bar->addWidget(m_pGeneralControls, 0, Qt::AlignBottom);
    bar->addStretch();
    static_cast<QVBoxLayout*>(layout())->addLayout(bar);
}

void CSePa_Selector::UpdateThumbnailSize()
{
    // Keeps room for the bar below the grid. Example with a reserve of 68 and contents of 900 x
    // 700: h is 632, the side is min(900 / 8, 632 / 8) - 5 = min(112, 79) - 5 = 74. The 5 equals
    // the grid's spacing.
    const int reserve = Helper::RoundToInt(float(screenScaled(34)) * 2.0f);
    const QRect contents = contentsRect();
    const int w = contents.width(), h = contents.height() - reserve;
    if (w <= 0 || h <= 0 || m_iRows <= 0 || m_iColumns <= 0) return;
    const int side = std::min(w / m_iColumns, h / m_iRows) - 5;
    // A selector too small for cells, for instance before it has been laid out, keeps the cell
    // size it had.
    if (side <= 0) return;
    for (CSePa_TextureThumbnail* cell : m_Cells) cell->SetThumbnailSize(QSize(side, side));
}

void CSePa_Selector::UpdateThumbnails()
{
    // The colour is packed with red in the high byte: 0x3F3F3F would give rgb( 63, 63, 63 ).
    const int grey = MP_UI_GetGreyColor(1);
    const QString border = QStringLiteral("QWidget { border-color: rgb( %1, %2, %3 ); }")
                               .arg((grey >> 16) & 0xFF)
                               .arg((grey >> 8) & 0xFF)
                               .arg(grey & 0xFF);
    // Collected anew over all cells, so it is final only after the loop. OnLoadSet uses it to
    // decide whether to ask before replacing the set.
    m_bAnyUserTexture = false;
    for (int i = 0; i < m_Cells.size(); ++i) {
        CSePa_TextureThumbnail* cell = m_Cells[i];
        const int slot = kFirstSlot + i;
        const bool exists = Host().userTextureExists(slot);
        m_bAnyUserTexture = m_bAnyUserTexture || exists;
        const QString sheet = exists ? border : QString();
        // Setting a style sheet makes Qt restyle the widget even if the text is the same, so
        // unchanged cells are skipped.
        if (cell->styleSheet() != sheet) cell->setStyleSheet(sheet);
        // The file decides, not the slot: an empty place's slot holds black after a reload, or the deleted
        // texture until then; either would look like a texture. Empty places show the checkerboard.
        if (exists) {
            SSePa_ThumbnailParam param;
            param.bSelected = slot == m_iSelectedTextureIdx;
            param.bExists = true;
            param.iTextureIdx = slot;
            cell->SetTexture(param);
        } else {
            cell->SetEmpty();
        }
        // Empty cells stay enabled as well, since a texture can be loaded into them.
        cell->setEnabled(true);
    }
    // Comes after the loop, when m_bAnyUserTexture holds its new value.
    m_pDatabaseControls->UpdateSetControls();
}

void CSePa_Selector::HideThumbnailButtons()
{
    for (CSePa_TextureThumbnail* cell : m_Cells) cell->HideButtons();
}

// ---- Cell actions

void CSePa_Selector::OnTextureSelect(int cell)
{
    SePa_Trace(QStringLiteral("CSePa_Selector::OnTextureSelect() -> %1").arg(cell));
    // The choice goes out before the close, so a receiver still has the page open when it learns
    // the slot; cell 5 gives slot 805. An invalid cell sends no choice but closes the page all the
    // same. m_iSelectedTextureIdx is not changed here; the owner sets it.
    if (IsValidCell(cell)) Q_EMIT SigTextureSelect(kFirstSlot + cell);
    Q_EMIT SigClose();
}

void CSePa_Selector::OnTextureLoad(int cell)
{
    SePa_Trace(QStringLiteral("CSePa_Selector::OnTextureLoad() -> %1").arg(cell));
    if (!IsValidCell(cell)) return;
    const int slot = kFirstSlot + cell;
    const QString path = Host().getOpenImageFileName();
    if (path.isEmpty()) return;
    SePa_Trace(QStringLiteral("CSePa_Selector::OnTextureLoad() -> Index: %1 / %2").arg(slot).arg(path));
    // Any result other than 0 leaves the grid as it was.
    if (Host().createUserTextureFromImage(path, slot) == 0) UpdateThumbnails();
}

void CSePa_Selector::OnTextureSave(int cell)
{
    SePa_Trace(QStringLiteral("CSePa_Selector::OnTextureSave() -> %1").arg(cell));
    if (!IsValidCell(cell)) return;
    SePa_Trace(QStringLiteral("CSePa_Selector::OnTextureSave() -> Index: %1").arg(kFirstSlot + cell));
    // Saving does not change which textures exist, so no refresh follows.
    Host().saveTextureImage(kFirstSlot + cell);
}

void CSePa_Selector::OnTextureDelete(int cell)
{
    SePa_Trace(QStringLiteral("CSePa_Selector::OnTextureDelete() -> %1").arg(cell));
    if (!IsValidCell(cell)) return;
    SePa_Trace(QStringLiteral("CSePa_Selector::OnTextureDelete() -> Index: %1").arg(kFirstSlot + cell));
    // Order matters: the file is removed first, then the reload brings the engine's slots in line
    // with the files, and last the grid asks again which exist. If the removal fails, neither of
    // the other steps runs.
    if (Host().removeUserTexture(kFirstSlot + cell) != 0) return;
    Host().reloadUserTextures();
    UpdateThumbnails();
}

// ---- Set actions

void CSePa_Selector::OnLoadSet()
{
    SePa_Trace(QStringLiteral("CSePa_Selector::OnLoadSet()"));
    // Asked only when there is something to lose, and then even with the questions switched off.
    if (!GUI::SecurityQuery(this, tr("Texturdatenbank laden"), tr("Soll die aktuelle Texturdatenbank wirklich ersetzt werden?"),
                            tr("Ja"), tr("Nein"), m_bAnyUserTexture, false))
        return;
    const QString path = Host().getOpenTextureDatabaseFileName();
    if (path.isEmpty()) return;
    if (Host().loadTextureDatabase(path) != 0) {
        // A refused set changed nothing; say so instead of leaving the user guessing.
        GUI::Warning(this, tr("Texturdatenbank laden"),
                     tr("Die Datei ist keine vollständige Texturdatenbank oder kann nicht gelesen werden. Die vorhandenen "
                        "Texturen bleiben unverändert."),
                     tr("OK"));
        return;
    }
    UpdateThumbnails();
    HideThumbnailButtons();
}

void CSePa_Selector::OnSaveSet()
{
    SePa_Trace(QStringLiteral("CSePa_Selector::OnSaveSet()"));
    const QString path = Host().getSaveTextureDatabaseFileName();
    // A cancelled dialog ends quietly; the warning is kept for a write that failed.
    if (path.isEmpty()) return;
    if (Host().saveTextureDatabase(path) != 0)
        GUI::Warning(this, tr("Texturdatenbank speichern"), tr("Die Texturdatenbank konnte nicht gespeichert werden."),
                     tr("OK"));
}

void CSePa_Selector::OnResetSet()
{
    SePa_Trace(QStringLiteral("CSePa_Selector::OnResetSet()"));
    // Passes true where OnLoadSet passes m_bAnyUserTexture, so the question does not depend on
    // whether the set holds a texture.
    if (!GUI::SecurityQuery(this, tr("Texturdatenbank zurücksetzen"),
                            tr("Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?"), tr("Ja"), tr("Nein"),
                            true, false))
        return;
    Host().removeAllUserTextures();
    // The slots keep the removed textures until this reload, so it stands between the removal and
    // the refresh.
    Host().reloadUserTextures();
    UpdateThumbnails();
    HideThumbnailButtons();
}

// Closing is not a plain cancel: a slot that was selected on opening is sent once more before
// SigClose. With -1 the page just closes.
void CSePa_Selector::OnClose()
{
    SePa_Trace(QStringLiteral("CSePa_Selector::OnClose()"));
    // The mask recomputes with the slot's current pixels, say after its texture was replaced.
    if (m_iSelectedTextureIdx >= 0) Q_EMIT SigTextureSelect(m_iSelectedTextureIdx);
    Q_EMIT SigClose();
}

// ---- Events

void CSePa_Selector::showEvent(QShowEvent* event)
{
    SePa_Trace(QStringLiteral("CSePa_Selector::showEvent()"));
    QWidget::showEvent(event);
    // Adjusts the cell size but does not ask again for the textures; that takes a call of
    // UpdateThumbnails.
    UpdateThumbnailSize();
}

void CSePa_Selector::resizeEvent(QResizeEvent* event)
{
    SePa_Trace(QStringLiteral("CSePa_Selector::resizeEvent()"));
    QWidget::resizeEvent(event);
    UpdateThumbnailSize();
}

void CSePa_Selector::hideEvent(QHideEvent* event)
{
    // Hiding the page by other means sends neither SigTextureSelect nor SigClose; those come from
    // OnTextureSelect and OnClose.
    SePa_Trace(QStringLiteral("CSePa_Selector::hideEvent()"));
    QWidget::hideEvent(event);
}
