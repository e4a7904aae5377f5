#pragma once
// Writing ini files whole or not at all. The ini writer of QSettings reports no error when the disk runs
// full part way (the file is cut short and its status stays NoError), so the program's ini files are written
// beside the file they replace, read back and counted against the keys that were set, flushed to the disk
// and only then renamed over the old file. On any failure the old file stays byte for byte and nothing is
// left beside it.
#include <QSettings>
#include <QString>
#include <functional>
#include <memory>

namespace platform {

// Syncs settings (an ini file) and checks that the file on the disk holds every key: the status, a file
// that ends with a whole line and one key line per key. False when the file is incomplete.
bool SyncIniChecked(QSettings& settings);

// The count of a file's keys, written with it, so that a reader can tell a file cut short (in a transfer or
// by a full disk under an older writer) from a whole one. Stamp right before the file is synced.
void StampKeyCount(QSettings& settings);

enum class EIniWhole : int {
    kWhole = 0,
    kUnstamped,  // written without a count (older files, other programs): taken as it is
    kCutShort,   // fewer keys than counted, or the last line is cut
};
EIniWhole CheckKeyCount(const QSettings& settings);

enum class EIniWrite : int {
    kReplace,  // the file holds only what fill sets
    kUpdate,   // the keys of the existing file are kept; fill changes or removes some
};

// An ini file written beside the file at path: Settings() is the new content, Commit() checks it and
// renames it over the old file. Without a successful Commit() the old file stays and the temporary goes. A
// symbolic link or special file at path is refused, never written through.
class CIniWriter {
public:
    CIniWriter(const QString& path, EIniWrite mode);
    ~CIniWriter();
    CIniWriter(const CIniWriter&) = delete;
    CIniWriter& operator=(const CIniWriter&) = delete;

    // False when no temporary could be made beside the file (or the file is a link or special file);
    // Settings() then writes nowhere that matters and Commit() fails.
    bool IsOpen() const { return !m_strTemp.isEmpty(); }
    QSettings& Settings() { return *m_pSettings; }
    // *error (when given) names the file and what failed.
    bool Commit(QString* error = nullptr);
    // Commit of a settings file of the program: a failure also goes to the settings reporter (see
    // WriteSettingsFile).
    bool CommitSettings();

private:
    bool fail(const QString& why, QString* error);
    QString m_strPath;
    QString m_strTemp;
    QString m_strOpenError;
    std::unique_ptr<QSettings> m_pSettings;
};

// Writes the ini file at path through fill (which may report failure by returning false or throwing) with a
// CIniWriter.
bool WriteIniFile(const QString& path, const std::function<bool(QSettings&)>& fill, EIniWrite mode,
                  QString* error = nullptr);

// The program's settings files (window places, remembered choices, folders): written with WriteIniFile,
// by default keeping the keys of the old file that fill does not set. On failure the old file stays, one
// line goes to the log and the reporter (when one is set) gets the error, so that an open window can say so.
bool WriteSettingsFile(const QString& path, const std::function<void(QSettings&)>& fill,
                       EIniWrite mode = EIniWrite::kUpdate);

// Called with the error of every failed WriteSettingsFile; an empty function removes the reporter.
void SetSettingsWriteReporter(std::function<void(const QString& error)> reporter);

}  // namespace platform
