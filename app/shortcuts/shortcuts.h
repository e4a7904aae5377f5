#pragma once
// Keyboard shortcuts from the editable "shortcuts.ini" of the program folder's "settings" folder: one
// ini group per window, the action name as key and the binding as value, in one of three forms:
//   QKeySequence::<StandardKey name>   one of Qt's standard keys, HelpContents .. Quit
//   Qt::<key name>                     one key of a small table (Key_Left, Key_Plus, Key_Space, ...)
//   anything else                      a key sequence in Qt's portable text form, e.g. Ctrl+O
// Each window sets its group, then asks for the sequence of each action; a binding that does not parse
// gives no shortcut and one log line. Every sequence handed out is remembered for the shortcut list.
#include <QKeySequence>
#include <QString>
#include <memory>
#include <vector>

#include "ui/shortcuts/shortcutsource.h"

class QSettings;
class QShortcut;
class QWidget;

class CShortcutSettings : public IShortcutSource {
public:
    // Variant of a binding: as stored, with Shift added, with Ctrl added.
    enum EVariant : int { eAS_STORED = 0, eWITH_SHIFT = 1, eWITH_CTRL = 2 };

    explicit CShortcutSettings(const QString& path);
    ~CShortcutSettings() override;
    CShortcutSettings(const CShortcutSettings&) = delete;
    CShortcutSettings& operator=(const CShortcutSettings&) = delete;

    // The group stays set for every later caller until it is set again.
    void SetGroup(const QString& group) override;
    const QString& Group() const { return m_strGroup; }

    // The action's sequence in the current group; empty when nothing usable is stored or no group is set.
    QKeySequence KeySequence(const QString& action, int variant = eAS_STORED) override;
    // A QShortcut (context Qt::WindowShortcut) owned by the parent, or null when the sequence is empty.
    // The caller connects its activated() signal.
    QShortcut* CreateShortcut(QWidget* parent, const QString& action, int variant = eAS_STORED) override;

    // Remembered sequences of an action, in the order they were first handed out.
    int Count(const QString& group, const QString& action) const override;
    QKeySequence CachedSequence(const QString& group, const QString& action, int index) const override;
    void ClearCache();

    // The standard-key value of a name from HelpContents (1) to Quit (65); UnknownKey otherwise.
    static QKeySequence::StandardKey StandardKeyOf(const QString& name);
    // The key of a "Qt::" name of the table; 0 for any other name.
    static int KeyOf(const QString& name);

private:
    struct SAction {
        QString name;
        std::vector<QKeySequence> sequences;
    };
    struct SGroup {
        QString name;
        std::vector<SAction> actions;
    };

    const SAction* FindAction(const QString& group, const QString& action) const;
    void Remember(const QString& action, const QKeySequence& sequence);

    std::unique_ptr<const QSettings> m_pSettings;  // read only
    QString m_strGroup;
    std::vector<SGroup> m_Cache;
};
