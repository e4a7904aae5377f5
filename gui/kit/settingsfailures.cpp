/*
 * Gathers the errors of failed settings writes and tells them over the installed window. Report
 * queues an error and starts one zero timer; ShowLater then moves the queue into a warning that
 * stays open beside the user's work. ShowPending empties the same queue through a modal box
 * instead. All of them share the one SState, whose guarded pointers turn null when the window or
 * the warning is destroyed.
 */
#include "gui/kit/settingsfailures.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "gui/kit/dialogs.h"
#include "gui/kit/messages.h"
#include "platform/inifile.h"

namespace settings_failures {

namespace {

struct SState {
    QPointer<QWidget> parent;
    QStringList pending;             // errors not shown yet
    QPointer<QMessageBox> shown;     // the warning on screen, which takes later errors too
    QStringList shownErrors;
    bool scheduled = false;
};

SState& State()
{
    static SState state;
    return state;
}

QString Tr(const char* text) { return QCoreApplication::translate("SettingsFailures", text); }

// Puts the pending errors into the warning on screen, or opens one (not modal: a failure in the middle of
// the user's work does not stop it).
void ShowLater()
{
    SState& s = State();
    s.scheduled = false;
    if (s.parent == nullptr || s.pending.isEmpty()) return;
    // The box deletes itself on closing, which clears this pointer; the next failure then opens a
    // new box with a fresh list.
    if (s.shown == nullptr) {
        s.shownErrors.clear();
        auto* box = new HDRMessageBox(s.parent, QMessageBox::Warning, Tr("Warnung"), QString(), QString(), Tr("Ok"));
        box->setStyleSheet(GUI::InformationBoxSheet());
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setModal(false);
        s.shown = box;
    }
    for (const QString& error : s.pending)
        if (!s.shownErrors.contains(error)) s.shownErrors.append(error);
    s.pending.clear();
    s.shown->setText(WarningText(s.shownErrors));
    s.shown->show();
}

void Report(const QString& error)
{
    SState& s = State();
    if (s.parent == nullptr) return;
    s.pending.append(error);
    if (s.scheduled) return;
    s.scheduled = true;
    // Errors reported before the timer fires share it. With the parent as context, the call is
    // dropped if that window dies first.
    QTimer::singleShot(0, s.parent, &ShowLater);
}

}  // namespace

QString WarningText(const QStringList& errors)
{
    return Tr("Einstellungen konnten nicht gespeichert werden; die bisherigen Dateien bleiben erhalten:") +
           QStringLiteral("\n\n") + errors.join(QLatin1Char('\n'));
}

void Install(QWidget* parent)
{
    SState& s = State();
    s.parent = parent;
    s.pending.clear();
    // A timer dropped with an earlier window never cleared this flag, and Report would then start
    // no new one.
    s.scheduled = false;
    platform::SetSettingsWriteReporter(&Report);
}

void Uninstall(QWidget* parent)
{
    SState& s = State();
    // A window that has already been replaced must not end the telling for its successor.
    if (s.parent != parent) return;
    platform::SetSettingsWriteReporter({});
    s.parent = nullptr;
    s.pending.clear();
    if (s.shown != nullptr) s.shown->deleteLater();
}

void ShowPending()
{
    SState& s = State();
    if (s.parent == nullptr || s.pending.isEmpty()) return;
    // Copied and cleared before the modal box runs its event loop, so a ShowLater still waiting
    // there finds nothing to show twice.
    const QStringList errors = s.pending;
    s.pending.clear();
    GUI::Warning(s.parent, Tr("Warnung"), WarningText(errors), Tr("Ok"));
}

}  // namespace settings_failures
