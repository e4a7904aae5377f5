#pragma once
// The stack list of the post-processing dock: one row per stack entry in render order, the check state
// telling whether the entry is active. The list itself only reorders its rows (drag and drop, or the
// context entries for the top and the bottom) and sets check states; everything else it reports to the
// dock by signals. A reorder reaches the dock as one orderChanged() with g_StackPermutation filled.
#include <QList>
#include <QListWidget>
#include <vector>

class QAction;
class QMenu;

// After every reorder check: entry i is the row that the item now in row i had before. Rewritten by every
// check, whether or not the order changed.
extern QList<int> g_StackPermutation;

class _QListWidget : public QListWidget {
    Q_OBJECT
public:
    explicit _QListWidget(QWidget* parent = nullptr);

    // The entries the context menu shows for the recorded context item.
    void fillContextMenu(QMenu& menu);

    // The items in row order, for a later compareOrderSnapshot.
    std::vector<QListWidgetItem*> takeOrderSnapshot() const;
    // Fills g_StackPermutation from the snapshot and emits orderChanged() when the order differs.
    void compareOrderSnapshot(const std::vector<QListWidgetItem*>& snapshot);

    QAction* m_pActivateAct = nullptr;
    QAction* m_pDeactivateAct = nullptr;
    QAction* m_pFilterAllActivateAct = nullptr;
    QAction* m_pFilterAllToggleAct = nullptr;
    QAction* m_pFilterAllSingleAct = nullptr;
    QAction* m_pFilterAllDeactivateAct = nullptr;
    QAction* m_pCopyAct = nullptr;
    QAction* m_pResetAct = nullptr;
    QAction* m_pTopAct = nullptr;
    QAction* m_pBottomAct = nullptr;
    QAction* m_pRemoveAct = nullptr;
    QAction* m_pRemoveAllAct = nullptr;
    // The item under the cursor when the menu was last opened; null over an empty place.
    QListWidgetItem* m_pContextItem = nullptr;

signals:
    void orderChanged();
    void contextFilterAllActivate();
    void contextFilterAllToggle();
    void contextFilterAllSingle();
    void contextFilterAllDeactivate();
    void itemContextCopyClicked(QListWidgetItem* item);
    void itemContextResetClicked(QListWidgetItem* item);
    void itemContextRemoveClicked(QListWidgetItem* item);
    void itemContextRemoveAllClicked();

public slots:
    void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Moves the context item to the top or the bottom with the list's signals blocked.
    void moveContextItem(bool toTop);
};
