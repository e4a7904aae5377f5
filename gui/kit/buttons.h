#pragma once
// The kit's button family: the push button of every window, a push button that requests a context menu
// by id, a check box that can mark a state differing from its reference, and an exclusive group of
// checkable buttons under integer ids.
#include <QCheckBox>
#include <QColor>
#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QPushButton>
#include <utility>
#include <vector>

class QAbstractButton;

namespace GUI {

// Never a default button; shows a separate icon while disabled, puts two blanks before its text when it
// carries an icon, can silence its tool-tip, reports hover, re-applies its program style when shown or
// enabled, and can be marked with a coloured border.
class CPushButton : public QPushButton {
    Q_OBJECT
public:
    // wheel: while the button is disabled, a wheel event is ignored by the button itself and so goes on
    // to the parent (a dock keeps scrolling over disabled buttons).
    explicit CPushButton(QWidget* parent = nullptr, bool wheel = false);
    CPushButton(const QString& text, QWidget* parent = nullptr, bool wheel = false);
    CPushButton(const QIcon& icon, const QString& text, QWidget* parent = nullptr, bool wheel = false);

    // Puts the padding before the text once, when padding is on and the button has text and an icon.
    void AdjustText();
    // Checkable buttons get the toggle style, others the green style; re-applied at every show and
    // enable change from then on.
    void ApplyStyle();
    // A border in the marking colour, or no sheet at all; replaces any sheet set before.
    void SetMarked(bool marked);
    void SetTag(int tag) { m_iTag = tag; }
    int GetTag() const { return m_iTag; }
    void SetToolTipsEnabled(bool enabled) { m_bToolTipsEnabled = enabled; }
    void SetTextPaddingEnabled(bool enabled) { m_bTextPadding = enabled; }
    bool IsStyleApplied() const { return m_bStyleApplied; }

signals:
    void SigEnter();
    void SigLeave();

protected:
    bool event(QEvent* event) override;

private:
    void Init();
    void UpdateIcon();

    friend void SetIcons(CPushButton* button, const QIcon& icon, const QIcon& disabledIcon);
    friend void SetButtonColor(QAbstractButton* button, const QColor& color);

    bool m_bWheel;
    bool m_bToolTipsEnabled = true;
    bool m_bTextPadding = true;
    QColor m_MarkingColor = QColor(Qt::red);
    QString m_strPadding = QStringLiteral("  ");
    QIcon m_Icon;
    QIcon m_DisabledIcon;
    int m_iTag = 0;
    bool m_bStyleApplied = false;
};

// A push button that asks its owner for a context menu, naming its id.
class CContextMenuPushButton : public CPushButton {
    Q_OBJECT
public:
    explicit CContextMenuPushButton(QWidget* parent = nullptr);

    void SetId(int id) { m_iId = id; }
    // Only a checked button asks.
    void SetOnlyWhenChecked(bool only) { m_bOnlyWhenChecked = only; }

signals:
    void SigContextMenu(int id, QPoint globalPos);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int m_iId = -1;
    bool m_bOnlyWhenChecked = false;
};

// A check box that reports changes through SigValueChanged and, with marking on, colours its indicator
// while its state differs from the reference state (the RAW controls mark values off their defaults).
class CCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CCheckBox(QWidget* parent = nullptr);
    CCheckBox(const QString& text, QWidget* parent = nullptr);

    // Sets the state with the box's own signals blocked; SigValueChanged follows unless silent.
    void SetChecked(bool checked, bool silent);
    // None of these refreshes the look by itself; the next toggle or SetChecked does.
    void SetMarkingEnabled(bool enabled) { m_bMarking = enabled; }
    void SetReferenceState(bool state) { m_bReferenceState = state; }
    void SetBaseStyleSheet(const QString& sheet) { m_strBaseStyleSheet = sheet; }
    // True when marking is on and the state equals the reference.
    bool IsAtReference() const;
    void UpdateLook();

signals:
    void SigValueChanged();

public slots:
    void Toggled(bool checked);

private:
    void Init();
    QString MarkingStyleSheet() const;

    friend void SetButtonColor(QAbstractButton* button, const QColor& color);

    bool m_bMarking = false;
    bool m_bReferenceState = false;
    bool m_bLastState = false;
    QColor m_MarkingColor = QColor(Qt::red);
    QString m_strBaseStyleSheet;
};

// Makes checkable buttons exclusive under integer ids; without allow-none one member always stays
// checked once one is. Buttons are not owned.
class CButtonGroup : public QObject {
    Q_OBJECT
public:
    explicit CButtonGroup(bool allowNone = false, QObject* parent = nullptr);

    // Ignored for a null button, a negative id, a button already in the group or an id already used.
    void AddButton(QAbstractButton* button, int id);
    int IndexOfButton(const QAbstractButton* button) const;
    int IndexOfId(int id) const;
    // Unchecks every member silently, then checks the member at index when the index is valid.
    void CheckIndex(int index);
    void SetChecked(int id, bool silent);
    void SetEnabled(bool enabled);
    int CheckedId() const;
    int Count() const { return int(m_Entries.size()); }

signals:
    void SigButtonPressed(int id);

public slots:
    void OnButtonClicked();

private:
    bool m_bAllowNone;
    std::vector<std::pair<QAbstractButton*, int>> m_Entries;
};

// Stores both icons and resets the tag; the shown icon follows at the next show or enable change.
void SetIcons(CPushButton* button, const QIcon& icon, const QIcon& disabledIcon);
// The marking colour of a CPushButton or a CCheckBox; other buttons are left alone.
void SetButtonColor(QAbstractButton* button, const QColor& color);
// Sets the checked state with signals blocked when block is true; signals end unblocked.
void SetCheckedSilent(QAbstractButton* button, bool checked, bool block);

}  // namespace GUI
