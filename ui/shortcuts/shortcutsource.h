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
    // The sequences handed out for an action of a group so far, in the order first handed out: what the
    // shortcut list shows. A source that keeps none has none.
    virtual int Count(const QString& group, const QString& action) const
    {
        (void)group;
        (void)action;
        return 0;
    }
    virtual QKeySequence CachedSequence(const QString& group, const QString& action, int index) const
    {
        (void)group;
        (void)action;
        (void)index;
        return QKeySequence();
    }
};
