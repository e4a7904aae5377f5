#pragma once
// The helpers of namespace Helper that need the widget kit: the zoom limit by screen class, the save
// dialog that never offers a path to avoid, and the critical-error box. The value helpers below the kit
// are in gui/base/helpers.h. All run on the GUI thread.
#include <QFileDialog>
#include <QString>
#include <exception>

class QWidget;

namespace Helper {

// 20 on a large desktop, 15 on a medium one, 10 otherwise.
float MaxZoomFactor();

// A save dialog that never proposes or returns the path to avoid (a rendered video never overwrites its
// source). extension is the selected filter, which the dialog may change. Empty when cancelled.
QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& defaultName, const QString& filter,
                        QString* extension, const QString& avoidPath, QFileDialog::Options options = {});

// ---- Messages ----
// A modal critical message box with one button, when show is set.
void ShowMessageBox(QWidget* parent, const QString& title, const QString& text, const QString& buttonText,
                    bool show);
// "Critical Error" / "A system error has occurred: <what>".
void ShowCriticalError(const std::exception& error);

}  // namespace Helper
