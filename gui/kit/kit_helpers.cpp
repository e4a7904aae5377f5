/*
 * Helpers that need widgets or the screen class: a zoom limit, a save dialog and an error box. The
 * path to avoid is handled twice, in the proposal and in the user's choice, and errors go through
 * ShowMessageBox, which blocks until closed.
 */
#include "gui/kit/kit_helpers.h"

#include "gui/base/helpers.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/screen.h"

namespace Helper {

float MaxZoomFactor()
{
    switch (GUI::CurrentScreenClass()) {
    case GUI::eSCREEN_LARGE: return 20.0f;
    case GUI::eSCREEN_MEDIUM: return 15.0f;
    // Leaves the switch for the shared return below, which also covers a value outside the enum.
    case GUI::eSCREEN_SMALL: break;
    }
    return 10.0f;
}

QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& defaultName, const QString& filter,
                        QString* extension, const QString& avoidPath, QFileDialog::Options options)
{
    const QString proposal = SaveFileProposal(defaultName, extension != nullptr ? *extension : QString(), avoidPath);
    // Without a proposal no dialog opens, and the caller gets the same empty string as after a
    // cancel.
    if (proposal.isEmpty()) return QString();
    QString chosen = QFileDialog::getSaveFileName(parent, caption, proposal, filter, extension, options);
    // The user can still pick the avoided path in the dialog, so the choice is tested as well.
    if (!chosen.isEmpty() && chosen == avoidPath) chosen = UniqueFileName(chosen, true);
    return chosen;
}

// ---- Messages ----

void ShowMessageBox(QWidget* parent, const QString& title, const QString& text, const QString& buttonText, bool show)
{
    if (!show) return;
    HDRMessageBox box(parent, QMessageBox::Critical, title, text, QString(), buttonText);
    box.setStyleSheet(GUI::IsLargeScreen() ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                                           : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.exec();
}

void ShowCriticalError(const std::exception& error)
{
    ShowMessageBox(nullptr, QStringLiteral("Critical Error"),
                   QStringLiteral("A system error has occurred: %1").arg(QString::fromUtf8(error.what())),
                   QStringLiteral("Ok"), true);
}

}  // namespace Helper
