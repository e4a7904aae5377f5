#pragma once
// Services of long jobs (the video job in particular): a log file of their own in the per-user folder,
// the machine kept awake while they run, and the removal of their temporary files at the end. Called
// from the GUI thread at the start and end of a job; the state is process-wide.
//
// A job runs: StartLogging("MovieHandling"), DiableOSSleep(), work (RemoveFiles on its frame files),
// RestoreOSSleepState(), StopLogging(true).
#include <QDir>
#include <QString>
#include <QStringList>

namespace Helper {

// Writes "Helper::StartLogging() -> <name>" to the current output, ends an earlier redirection, then
// sends standard output into <per-user folder>/<name>.log (the per-user folder of Program::UserDataFolder), emptied. An empty name only ends the earlier
// redirection. A name that is not a plain file name is refused with a log line; a file that cannot be
// opened leaves standard output where it was, with a log line.
void StartLogging(const QString& name);
// With writeClosingLine, writes "Helper::StopLogging()" (into the log); then ends the redirection.
void StopLogging(bool writeClosingLine);

// Keeps the system from sleeping until RestoreOSSleepState. Without a system bus or logind the job
// carries on awake-unprotected, with a log line saying so. A second call while held keeps the held lock.
void DiableOSSleep();
// Releases what DiableOSSleep holds; nothing, and no log line, when nothing is held.
void RestoreOSSleepState();
bool IsOSSleepDisabled();

// Deletes the listed files of the folder and returns how many were deleted. Only plain names are taken
// (no "/", ".", ".."), only files and symbolic links directly inside the folder are removed (a link is
// removed itself, never followed), and a folder that is itself a symbolic link is refused.
int RemoveFileList(const QDir& folder, const QStringList& names);
// The folder's files that match the name filters, through RemoveFileList.
int RemoveFiles(const QDir& folder, const QStringList& nameFilters);

}  // namespace Helper
