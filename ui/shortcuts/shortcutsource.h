#pragma once
// What the windows need of the keyboard-shortcut file: select a window's group, read an action's key
// sequence, or have a window-wide QShortcut made. The application's reader of "shortcuts.ini" provides
// it; windows take a pointer and do nothing when it is null. A missing file, group or key gives an
// empty sequence and no shortcut.
#include <QKeySequence>
#include <QString>

class QShortcut;
class QWidget;

class IShortcutSource {
public:
    virtual ~IShortcutSource() = default;
    virtual void SetGroup(const QString& group) = 0;
    // variant 0: as stored; 1 with Shift added; 2 with Ctrl added.
    virtual QKeySequence KeySequence(const QString& action, int variant = 0) = 0;
    // A shortcut owned by parent in the window context, or null when the sequence is empty.
    virtual QShortcut* CreateShortcut(QWidget* parent, const QString& action, int variant = 0) = 0;
};
