#pragma once
// Settings files that could not be written, told to the user. The writer has logged each failure; while a
// window is installed here, the failures are gathered and shown in one warning over it that names every
// file, once the event loop runs (or at once, before the program ends, through ShowPending).
#include <QString>
#include <QStringList>

class QWidget;

namespace settings_failures {

// From now on failed settings writes are told over parent (replacing an earlier window).
void Install(QWidget* parent);
// Ends the telling when parent is the installed window.
void Uninstall(QWidget* parent);
// Shows what has gathered and not been shown yet, modally; for the end of the program, when no event loop
// runs afterwards. Nothing without an installed window or without failures.
void ShowPending();

// The warning's text for the failed files (their writer's errors).
QString WarningText(const QStringList& errors);

}  // namespace settings_failures
