/*
 * Adds a context menu and order tracking to a QListWidget. A context menu event records the item
 * under the cursor, builds the menu around it and runs it; the chosen action arrives in
 * contextClick, which compares the sender with the stored actions and then emits a signal, sets a
 * check state or moves the item. Both ways of reordering, the drop and the move to an end, follow
 * one sequence: take a snapshot of the item pointers, change the rows, compare.
 */
#include "ui/postprocessing/stacklist.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QIcon>
#include <QMenu>

QList<int> g_StackPermutation = [] {
    QList<int> permutation;
    permutation.reserve(256);
    return permutation;
}();

_QListWidget::_QListWidget(QWidget* parent) : QListWidget(parent)
{
    // A new action needs a line here, a member, a place in fillContextMenu and a branch in
    // contextClick; without the branch, its click does nothing.
    const struct {
        QAction* _QListWidget::*member;
        const char* key;
        const char* icon;
    } actions[] = {
        {&_QListWidget::m_pActivateAct, QT_TR_NOOP("aktivieren"), "KontextMenuInactive"},
        {&_QListWidget::m_pDeactivateAct, QT_TR_NOOP("deaktivieren"), "KontextMenuActive"},
        {&_QListWidget::m_pFilterAllActivateAct, QT_TR_NOOP("m_pFilterAllActivateAct"), "StacklistAllActive"},
        {&_QListWidget::m_pFilterAllToggleAct, QT_TR_NOOP("m_pFilterAllToggleAct"), "StacklistUptothis"},
        {&_QListWidget::m_pFilterAllSingleAct, QT_TR_NOOP("m_pFilterAllSingleAct"), "StacklistOnlythis"},
        {&_QListWidget::m_pFilterAllDeactivateAct, QT_TR_NOOP("m_pFilterAllDeactivateAct"), "StacklistAllInActive"},
        {&_QListWidget::m_pCopyAct, QT_TR_NOOP("kopieren"), "KontextMenuDuplicate"},
        {&_QListWidget::m_pResetAct, QT_TR_NOOP("zurücksetzen"), "KontextMenuToDefault"},
        {&_QListWidget::m_pTopAct, QT_TR_NOOP("zum Listenanfang"), "KontextMenuTop"},
        {&_QListWidget::m_pBottomAct, QT_TR_NOOP("zum Listenende"), "KontextMenuBottom"},
        {&_QListWidget::m_pRemoveAct, QT_TR_NOOP("entfernen"), "KontextMenuDelete"},
        {&_QListWidget::m_pRemoveAllAct, QT_TR_NOOP("alle entfernen"), "KontextMenuDeleteAll"},
    };
    for (const auto& a : actions) {
        // The list is the parent and owns the action, so the menu built for each event only
        // borrows it and can be destroyed without taking the action along.
        QAction* action = new QAction(QIcon::fromTheme(QLatin1String(a.icon), QIcon()), tr(a.key), this);
        this->*a.member = action;
        connect(action, &QAction::triggered, this, &_QListWidget::contextClick);
    }
}

// Depends on m_pContextItem being set beforehand. When it is null, the menu holds just the all-on,
// all-off and remove-all entries, with a separator before the last.
void _QListWidget::fillContextMenu(QMenu& menu)
{
    QListWidgetItem* item = m_pContextItem;
    if (item != nullptr) {
        menu.addAction(item->checkState() == Qt::Checked ? m_pDeactivateAct : m_pActivateAct);
        menu.addSeparator();
    }
    menu.addAction(m_pFilterAllActivateAct);
    if (item != nullptr) {
        menu.addAction(m_pFilterAllToggleAct);
        menu.addAction(m_pFilterAllSingleAct);
    }
    menu.addAction(m_pFilterAllDeactivateAct);
    if (item != nullptr) {
        const int r = row(item);
        const int n = count();
        menu.addSeparator();
        menu.addAction(m_pCopyAct);
        menu.addAction(m_pResetAct);
        menu.addSeparator();
        // With three rows, row 0 offers only the bottom, row 1 both and row 2 only the top. A
        // single row offers neither, and the extra separator is dropped too.
        const bool top = r > 0 && n > 1;
        const bool bottom = r < n - 1;
        if (top) menu.addAction(m_pTopAct);
        if (bottom) menu.addAction(m_pBottomAct);
        if (top || bottom) menu.addSeparator();
        menu.addAction(m_pRemoveAct);
    } else {
        menu.addSeparator();
    }
    menu.addAction(m_pRemoveAllAct);
}

void _QListWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // Recorded before the menu is filled and run, because fillContextMenu and contextClick both
    // read it. exec() blocks until the menu closes.
    m_pContextItem = itemAt(event->pos());
    QMenu menu(this);
    fillContextMenu(menu);
    menu.exec(event->globalPos());
    QListWidget::contextMenuEvent(event);
}

void _QListWidget::contextClick()
{
    // sender() is set only while a signal drives the call. A direct call gets null, which matches
    // none of the actions, so nothing happens.
    QObject* from = sender();
    QListWidgetItem* item = m_pContextItem;
    if (from == m_pActivateAct || from == m_pDeactivateAct) {
        // With the list's signals open: itemChanged switches the entry in the dock.
        if (item != nullptr) item->setCheckState(from == m_pActivateAct ? Qt::Checked : Qt::Unchecked);
    } else if (from == m_pFilterAllActivateAct) {
        emit contextFilterAllActivate();
    } else if (from == m_pFilterAllToggleAct) {
        emit contextFilterAllToggle();
    } else if (from == m_pFilterAllSingleAct) {
        emit contextFilterAllSingle();
    } else if (from == m_pFilterAllDeactivateAct) {
        emit contextFilterAllDeactivate();
    } else if (from == m_pCopyAct) {
        emit itemContextCopyClicked(item);
    } else if (from == m_pResetAct) {
        emit itemContextResetClicked(item);
    } else if (from == m_pTopAct || from == m_pBottomAct) {
        moveContextItem(from == m_pTopAct);
    } else if (from == m_pRemoveAct) {
        emit itemContextRemoveClicked(item);
    } else if (from == m_pRemoveAllAct) {
        emit itemContextRemoveAllClicked();
    }
}

void _QListWidget::moveContextItem(bool toTop)
{
    QListWidgetItem* item = m_pContextItem;
    // row() answers -1 for an item that is not in this list, so such an item is left alone.
    if (item == nullptr || row(item) < 0) return;
    const std::vector<QListWidgetItem*> snapshot = takeOrderSnapshot();
    const int from = row(item);
    // The dock learns of the move only through orderChanged(): no row or item signal may reach it.
    const bool blocked = blockSignals(true);
    // takeItem() removes the item without deleting it and hands over ownership; the insertion
    // below gives it back to the list.
    takeItem(from);
    if (toTop) {
        insertItem(0, item);
        setCurrentRow(0);
    } else {
        addItem(item);
        setCurrentRow(count() - 1);
    }
    // The old blocking state has to be back before the comparison, since orderChanged() comes from
    // this same object and would be swallowed while signals are blocked.
    blockSignals(blocked);
    compareOrderSnapshot(snapshot);
}

void _QListWidget::dropEvent(QDropEvent* event)
{
    const std::vector<QListWidgetItem*> snapshot = takeOrderSnapshot();
    QListWidget::dropEvent(event);
    compareOrderSnapshot(snapshot);
}

std::vector<QListWidgetItem*> _QListWidget::takeOrderSnapshot() const
{
    std::vector<QListWidgetItem*> snapshot(static_cast<size_t>(count()));
    for (int i = 0; i < count(); ++i) snapshot[size_t(i)] = item(i);
    return snapshot;
}

void _QListWidget::compareOrderSnapshot(const std::vector<QListWidgetItem*>& snapshot)
{
    const int rows = count();
    bool changed = false;
    // Rows beyond the snapshot count as changed; the size test comes first so that the index stays
    // in range.
    for (int i = 0; i < rows && !changed; ++i)
        changed = size_t(i) >= snapshot.size() || item(i) != snapshot[size_t(i)];
    // The permutation is filled before the signal goes out, so a directly connected slot can read
    // it. Moving C to the top of A, B, C gives {2, 0, 1}.
    g_StackPermutation.clear();
    for (int i = 0; i < rows; ++i) {
        const QListWidgetItem* current = item(i);
        // Items are matched by address, not by text, so entries with equal labels stay distinct.
        // An item absent from the snapshot adds no entry.
        for (size_t j = 0; j < snapshot.size(); ++j)
            if (snapshot[j] == current) {
                g_StackPermutation.append(int(j));
                break;
            }
    }
    if (changed) emit orderChanged();
}
