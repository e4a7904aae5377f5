/*
 * Implements a line edit and a combo box, plus helpers that work on any QComboBox. In the line
 * edit, focus events set a flag that decides whether Qt's editingFinished is passed on as
 * SigEditingFinished, and show and resize events recompute the padding that keeps the text clear
 * of the icon and the clear button. The combo box is the event filter of its own list's viewport,
 * which lets it intercept a right click before an item is chosen. The helpers for the selectable
 * flag need a QStandardItemModel; on another model they change nothing, and the count is 0.
 */
#include "gui/kit/edits.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QToolButton>
#include <QWheelEvent>
#include <cstdio>

#include "gui/kit/screen.h"
#include "gui/kit/style.h"

namespace GUI {

namespace edits {

void Log(const char* line) { std::printf("%s\n", line); }

// The tags make Qt treat the tooltip as rich text, which wraps long lines. The text goes in
// unescaped, so markup inside it takes effect.
QString ToolTip(const QString& text) { return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>"); }

}  // namespace edits

// ---- CLineEdit ----

CLineEdit::CLineEdit(int options, const QString& iconName, QWidget* parent)
    : QLineEdit(parent), m_iOptions(options), m_strIconName(iconName)
{
    setFixedHeight(screenScaled(24, 1.0f));
    BuildInnerWidgets();
    // The slot runs inside the emission and therefore reads m_bFocusLost as it stands at that
    // moment; a queued call could find the flag already altered by a later focus change.
    connect(this, &QLineEdit::editingFinished, this, &CLineEdit::OnEditingFinished, Qt::DirectConnection);
}

// With neither an icon name nor the clear bit no layout is made and both pointers stay null, which
// is why the later methods test them.
void CLineEdit::BuildInnerWidgets()
{
    const bool clear = (m_iOptions & kClearButton) != 0;
    if (m_strIconName.isEmpty() && !clear) return;

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    if (!m_strIconName.isEmpty()) {
        layout->addSpacing(4);
        m_pIconLabel = new QLabel(this);
        m_pIconLabel->setPixmap(QIcon::fromTheme(m_strIconName, QIcon()).pixmap(20, 20));
        layout->addWidget(m_pIconLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (clear) {
        m_pClearButton = new QToolButton(this);
        m_pClearButton->setStyleSheet(QStringLiteral("QToolButton { border: none; }"));
        m_pClearButton->setIcon(QIcon::fromTheme(QStringLiteral("LineeditClear")));
        // Without a cursor of its own the button would inherit the edit's text cursor.
        m_pClearButton->setCursor(Qt::ArrowCursor);
        m_pClearButton->setToolTip(edits::ToolTip(tr("tooltip LineEdit Clear Button")));
        // The edit starts empty and textChanged fires only on a change, so the first state has to
        // match the empty text by hand.
        m_pClearButton->setEnabled(false);
        m_pClearButton->hide();
        layout->addWidget(m_pClearButton, 0, Qt::AlignRight | Qt::AlignVCenter);
        connect(m_pClearButton, &QToolButton::clicked, this, &CLineEdit::OnClearBtn);
        connect(this, &QLineEdit::textChanged, this, &CLineEdit::OnUpdateClearBtn);
        layout->addSpacing(2);
    }
}

// Sizes the inner widgets from the edit's height and pads the text away from them. At a height of
// 24 the icon and button become 22 by 22 pixels, the left padding 30 and the right padding 26.
void CLineEdit::UpdateInnerLayout()
{
    const int h = height();
    const int side = h - 2;
    QString left;
    QString right;
    if (m_pIconLabel != nullptr) {
        left = QStringLiteral("padding-left: %1px;").arg(h + 6);
        if (m_pIconLabel->size() != QSize(side, side)) m_pIconLabel->setFixedSize(side, side);
    }
    if ((m_iOptions & kClearButton) != 0 && m_pClearButton != nullptr) {
        right = QStringLiteral("padding-right: %1px;").arg(h + 2);
        if (m_pClearButton->size() != QSize(side, side)) m_pClearButton->setFixedSize(side, side);
    }
    if (left.isEmpty() && right.isEmpty()) return;
    const QString sheet = QStringLiteral("QLineEdit {") + left + right + QStringLiteral("}");
    // Setting a sheet restyles the widget, so it happens only on a difference. The comparison
    // covers the whole sheet: one set from outside is replaced at the next show or resize.
    if (sheet != styleSheet()) setStyleSheet(sheet);
}

void CLineEdit::OnEditingFinished()
{
    if (!m_bFocusLost) emit SigEditingFinished();
}

void CLineEdit::OnClearBtn()
{
    edits::Log("GUI::CLineEdit::OnClearBtn()");
    // If there was text, clear() emits textChanged, and OnUpdateClearBtn then hides the button.
    clear();
}

void CLineEdit::OnUpdateClearBtn(const QString& text)
{
    if (m_pClearButton == nullptr) return;
    m_pClearButton->setEnabled(!text.isEmpty());
    m_pClearButton->setVisible(!text.isEmpty());
}

bool CLineEdit::event(QEvent* event)
{
    // The base class goes first. For Tab it moves the focus away, so focusOutEvent has already
    // held back the editingFinished of the focus loss, and the signal below is the one report of
    // that Tab.
    const bool result = QLineEdit::event(event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab) {
            emit SigEditingFinished();
        } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Kept here: a dialog's default button does not fire.
            event->accept();
        }
    }
    return result;
}

void CLineEdit::focusInEvent(QFocusEvent* event)
{
    // Cleared on every focus gain; otherwise Return would stay unreported after the first focus
    // loss.
    m_bFocusLost = false;
    QLineEdit::focusInEvent(event);
}

void CLineEdit::focusOutEvent(QFocusEvent* event)
{
    // Set first: the editingFinished that Qt sends on focus loss is not passed on.
    m_bFocusLost = true;
    QLineEdit::focusOutEvent(event);
}

void CLineEdit::resizeEvent(QResizeEvent* event)
{
    edits::Log("GUI::CLineEdit::resizeEvent()");
    UpdateInnerLayout();
    QLineEdit::resizeEvent(event);
}

void CLineEdit::showEvent(QShowEvent* event)
{
    edits::Log("GUI::CLineEdit::showEvent()");
    UpdateInnerLayout();
    QLineEdit::showEvent(event);
}

// ---- CComboBox ----

CComboBox::CComboBox(QWidget* parent, bool highlightCurrent) : QComboBox(parent), m_bHighlightCurrent(highlightCurrent)
{
    // The combo box default, WheelFocus, would give the box focus as soon as the wheel turns over
    // it, and the focus test in wheelEvent would then always pass.
    setFocusPolicy(Qt::StrongFocus);
    setFixedHeight(screenScaled(24, 1.25f));
    // The list's right-click handling is attached when the list first opens (showPopup): asking for
    // view() here would build the popup frame, its list and scroll bars for every box, most of which
    // are never opened.
    if (m_bHighlightCurrent)
        connect(this, qOverload<int>(&QComboBox::currentIndexChanged), this, &CComboBox::OnCurrentIndexChanged);
}

void CComboBox::HighlightCurrentItem()
{
    bool ok = false;
    const QColor selection = StyleColorOf(QStringLiteral("STYLE_SELECTCOLOR"), &ok);
    const int current = currentIndex();
    // An empty QVariant removes an item's own colour. When ok is false this includes the current
    // item, so no item stays highlighted.
    for (int i = 0; i < count(); ++i)
        setItemData(i, i == current && ok ? QVariant(selection) : QVariant(), Qt::ForegroundRole);
}

void CComboBox::OnCurrentIndexChanged(int) { HighlightCurrentItem(); }

void CComboBox::OnContextMenu(const QPoint& position)
{
    // A click below the last item yields an invalid index, whose row is -1.
    const int row = view()->indexAt(position).row();
    if (row < 0 || row >= count()) return;
    std::printf("GUI::CComboBox::OnContextMenu() -> Index: %d\n", row);
    emit SigContextMenu(row, view()->mapToGlobal(position));
}

bool CComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonRelease) return QComboBox::eventFilter(watched, event);
    edits::Log("GUI::CComboBox::eventFilter() -> MouseButtonRelease.");
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::RightButton) {
        // The list stays open and the item is not chosen.
        edits::Log("GUI::CComboBox::eventFilter() -> RightButton.");
        return true;
    }
    if (mouse->button() == Qt::LeftButton) edits::Log("GUI::CComboBox::eventFilter() -> LeftButton.");
    return QComboBox::eventFilter(watched, event);
}

void CComboBox::showPopup()
{
    // Attached once; the custom context-menu policy marks a list that has it.
    QAbstractItemView* list = view();
    if (list->contextMenuPolicy() != Qt::CustomContextMenu) {
        // An item view receives its mouse events on the viewport, so the filter sits there and not
        // on the list. Filters installed last are asked first, which puts this one ahead of the
        // popup's own handling.
        list->viewport()->installEventFilter(this);
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(list, &QWidget::customContextMenuRequested, this, &CComboBox::OnContextMenu);
    }
    m_bListOpen = true;
    // Tells listeners of highlighted which item the list opens on. An empty box, or one without a
    // current item, has index -1 and sends nothing.
    if (currentIndex() >= 0 && currentIndex() < count()) emit highlighted(currentIndex());
    QComboBox::showPopup();
}

void CComboBox::hidePopup()
{
    // hidePopup can also be called while no list is open; the flag ties the signal to a preceding
    // showPopup. The signal goes out before the base class hides the list.
    if (m_bListOpen) emit SigListClosed();
    m_bListOpen = false;
    QComboBox::hidePopup();
}

void CComboBox::showEvent(QShowEvent* event)
{
    if (m_bWidenOnShow) {
        const QSize hint = minimumSizeHint();
        // An invalid hint has negative sides and leaves the minimum width alone; a valid width of
        // 80 gives 90.
        if (hint.width() >= 0 && hint.height() >= 0) setMinimumWidth(hint.width() + 10);
    }
    QComboBox::showEvent(event);
}

void CComboBox::wheelEvent(QWheelEvent* event)
{
    if (hasFocus()) {
        edits::Log("GUI::CComboBox::wheelEvent -> Proceed.");
        QComboBox::wheelEvent(event);
    } else {
        // Goes on to the parent, which scrolls.
        edits::Log("GUI::CComboBox::wheelEvent -> Ignored.");
        event->ignore();
    }
}

// Key events arrive accepted, so when the handlers return early without calling ignore() the key
// does not travel on to the parent either.
bool CComboBox::CheckKeyEvent(const QKeyEvent* event) const
{
    if (m_bPassUpDown || (event->key() != Qt::Key_Down && event->key() != Qt::Key_Up)) return false;
    edits::Log("GUI::CComboBox::CheckKeyEvent() -> Qt::Key_Down or Qt::Key_Up not passed to parent.");
    return true;
}

void CComboBox::keyPressEvent(QKeyEvent* event)
{
    if (CheckKeyEvent(event)) return;
    QComboBox::keyPressEvent(event);
}

void CComboBox::keyReleaseEvent(QKeyEvent* event)
{
    if (CheckKeyEvent(event)) return;
    QComboBox::keyReleaseEvent(event);
}

// ---- Free functions ----

void SetComboIndexSilent(QComboBox* combo, int index, bool block)
{
    if (combo == nullptr || index < 0 || index >= combo->count()) return;
    // With block false an earlier block is lifted for this one change. With block true
    // OnCurrentIndexChanged does not run, so a highlighting CComboBox keeps its old colours until
    // HighlightCurrentItem is called.
    const bool previous = combo->blockSignals(block);
    combo->setCurrentIndex(index);
    combo->blockSignals(previous);
}

int FindComboBoxIndexByData(const QComboBox* combo, int value)
{
    if (combo == nullptr) return -1;
    for (int i = 0; i < combo->count(); ++i) {
        const QVariant data = combo->itemData(i, Qt::UserRole);
        bool ok = false;
        // toInt returns 0 for data it cannot convert, so without ok a search for 0 would match an
        // item holding the text "abc".
        if (data.isValid() && data.toInt(&ok) == value && ok) return i;
    }
    return -1;
}

void MarkUnselectableComboItems(QComboBox* combo)
{
    auto* model = combo != nullptr ? qobject_cast<QStandardItemModel*>(combo->model()) : nullptr;
    if (model == nullptr) return;
    // Starting from the box's own font keeps family and size; only the slant differs.
    QFont italic = combo->font();
    italic.setItalic(true);
    for (int row = 0; row < model->rowCount(); ++row) {
        QStandardItem* item = model->item(row, 0);
        if (item == nullptr) continue;
        item->setData((item->flags() & Qt::ItemIsSelectable) ? QVariant() : QVariant(italic), Qt::FontRole);
    }
}

void SetComboItemSelectable(QComboBox* combo, int index, bool selectable)
{
    auto* model = combo != nullptr ? qobject_cast<QStandardItemModel*>(combo->model()) : nullptr;
    if (model == nullptr || index < 0 || index >= combo->count()) return;
    QStandardItem* item = model->item(index, 0);
    if (item == nullptr) return;
    if (bool(item->flags() & Qt::ItemIsSelectable) != selectable)
        item->setFlags(selectable ? item->flags() | Qt::ItemIsSelectable : item->flags() & ~Qt::ItemIsSelectable);
    // Runs even when the flag was already right, so the fonts of all rows agree with their flags
    // afterwards.
    MarkUnselectableComboItems(combo);
    combo->repaint();
}

int CountSelectableComboItems(const QComboBox* combo)
{
    const auto* model = combo != nullptr ? qobject_cast<const QStandardItemModel*>(combo->model()) : nullptr;
    if (model == nullptr) return 0;
    int n = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QStandardItem* item = model->item(row, 0);
        if (item != nullptr && (item->flags() & Qt::ItemIsSelectable)) ++n;
    }
    return n;
}

}  // namespace GUI
