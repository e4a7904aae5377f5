#pragma once
// The kit's text-entry controls. CLineEdit is a one-line edit of screen-scaled height with an optional
// clear button and leading icon inside its frame; it reports the end of editing for Return, Enter and
// Tab only, never for a mere loss of focus. CComboBox is a drop-down of screen-scaled height that takes
// the wheel only while focused, colours its current item in the style's selection colour, reports right
// clicks on list items as a context-menu request and tells when its list closes.
#include <QComboBox>
#include <QLineEdit>
#include <QPoint>
#include <QString>

class QLabel;
class QToolButton;

namespace GUI {

class CLineEdit : public QLineEdit {
    Q_OBJECT
public:
    // Option bit: the edit has a clear button.
    static constexpr int kClearButton = 0x1;

    CLineEdit(int options = 0, const QString& iconName = QString(), QWidget* parent = nullptr);

    QToolButton* ClearButton() const { return m_pClearButton; }
    QLabel* IconLabel() const { return m_pIconLabel; }

signals:
    void SigEditingFinished();

public slots:
    void OnEditingFinished();
    void OnClearBtn();
    void OnUpdateClearBtn(const QString& text);

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildInnerWidgets();
    void UpdateInnerLayout();

    bool m_bFocusLost = false;
    int m_iOptions;
    QString m_strIconName;
    QToolButton* m_pClearButton = nullptr;
    QLabel* m_pIconLabel = nullptr;
};

class CComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit CComboBox(QWidget* parent = nullptr, bool highlightCurrent = false);

    // Colours the current item with the style's selection colour; the others get the default colour.
    void HighlightCurrentItem();
    // False: the Up and Down keys are consumed without changing the item.
    void SetPassUpDown(bool pass) { m_bPassUpDown = pass; }
    // On show, the minimum width becomes the minimum size hint's width + 10.
    void SetWidenOnShow(bool widen) { m_bWidenOnShow = widen; }
    // A free integer for the owner; the kit never reads it.
    void SetTag(int tag) { m_iTag = tag; }
    int GetTag() const { return m_iTag; }

signals:
    void SigListClosed();
    void SigContextMenu(int row, QPoint globalPos);

public slots:
    void OnCurrentIndexChanged(int index);
    void OnContextMenu(const QPoint& position);

public:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showPopup() override;
    void hidePopup() override;

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // True when the key is consumed here.
    bool CheckKeyEvent(const QKeyEvent* event) const;

    bool m_bHighlightCurrent;
    bool m_bPassUpDown = true;
    bool m_bListOpen = false;
    bool m_bWidenOnShow = false;
    int m_iTag = -2147483647 - 1;
};

// Sets the index with the signals blocked as block says, restoring the earlier blocking afterwards; an
// index outside 0..count - 1 changes nothing.
void SetComboIndexSilent(QComboBox* combo, int index, bool block);
// Index of the first item whose user data (Qt::UserRole) is valid and converts to the integer; -1 when none
// (separators and other items without data are skipped).
int FindComboBoxIndexByData(const QComboBox* combo, int value);
// For a QStandardItemModel: changes the item's selectable flag when it differs, marks the unselectable
// items in italics and repaints.
void SetComboItemSelectable(QComboBox* combo, int index, bool selectable);
// Italic font for every unselectable item, the default font for the others.
void MarkUnselectableComboItems(QComboBox* combo);
// Selectable items of column 0; 0 for a model that is not a QStandardItemModel.
int CountSelectableComboItems(const QComboBox* combo);

}  // namespace GUI
