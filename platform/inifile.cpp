#include "platform/inifile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "platform/ownfile.h"

namespace platform {

namespace {

// Far above any ini file of the program; the read back refuses nothing it wrote itself.
constexpr int64_t kReadBackLimit = int64_t(512) << 20;

// One line per key: "[section]" headers, blank lines and key lines "name=value" (the writer escapes line
// breaks inside values and '=' and '[' inside names).
int64_t CountKeyLines(const QByteArray& bytes)
{
    int64_t keys = 0;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0) end = bytes.size();
        const QByteArray line = bytes.mid(start, end - start).trimmed();
        if (!line.isEmpty() && !line.startsWith('[') && line.contains('=')) ++keys;
        start = end + 1;
    }
    return keys;
}

bool SyncFileToDisk(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

void SyncFolderToDisk(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);  // a file system without it still holds the rename
    ::close(fd);
}

}  // namespace

// A name that sorts first: the count is the file's first key, so that a file cut anywhere after its
// first line still carries it.
constexpr const char* kKeyCountKey = "0KeyCount";

void StampKeyCount(QSettings& settings)
{
    const QString key = QLatin1String(kKeyCountKey);
    settings.remove(key);
    settings.setValue(key, qlonglong(settings.allKeys().size() + 1));
}

EIniWhole CheckKeyCount(const QSettings& settings)
{
    const QString key = QLatin1String(kKeyCountKey);
    if (!settings.contains(key)) return EIniWhole::kUnstamped;
    bool number = false;
    const qlonglong counted = settings.value(key).toLongLong(&number);
    if (!number || counted != settings.allKeys().size()) return EIniWhole::kCutShort;
    // A cut inside the last line leaves every key but shortens its value.
    QByteArray bytes;
    if (ReadOwnFile(settings.fileName(), kReadBackLimit, &bytes) != EOwnFile::kOk) return EIniWhole::kCutShort;
    return bytes.endsWith('\n') ? EIniWhole::kWhole : EIniWhole::kCutShort;
}

bool SyncIniChecked(QSettings& settings)
{
    settings.sync();
    if (settings.status() != QSettings::NoError) return false;
    QByteArray bytes;
    if (ReadOwnFile(settings.fileName(), kReadBackLimit, &bytes) != EOwnFile::kOk) return false;
    const qsizetype keys = settings.allKeys().size();
    if (keys == 0) return CountKeyLines(bytes) == 0;
    return bytes.endsWith('\n') && CountKeyLines(bytes) == keys;
}

CIniWriter::CIniWriter(const QString& path, EIniWrite mode) : m_strPath(path)
{
    const QFileInfo info(path);
    if (!IsReplaceableFile(path)) {
        m_strOpenError = QStringLiteral("no regular file");
    } else {
        // As the ini writer itself does, a missing folder is made.
        QDir().mkpath(info.absolutePath());
        // A unique name beside the file: two writers of the same file never share their temporary.
        QTemporaryFile reserve(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
        reserve.setAutoRemove(false);
        if (reserve.open()) {
            // The replacement keeps the old file's permissions; a new file gets the usual ones.
            reserve.setPermissions(info.exists() ? info.permissions()
                                                 : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                                       QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther);
            m_strTemp = reserve.fileName();
        } else {
            m_strOpenError = QStringLiteral("cannot be created");
        }
    }
    // Without a temporary the settings live in memory only (an empty name writes no file).
    m_pSettings = std::make_unique<QSettings>(m_strTemp.isEmpty() ? QString() : m_strTemp, QSettings::IniFormat);
    if (!IsOpen() || mode != EIniWrite::kUpdate || !info.exists()) return;
    // The kept keys are read from a regular file only; a damaged or oversized one is not carried on.
    if (CheckOwnFile(path, kReadBackLimit) != EOwnFile::kOk) return;
    const QSettings in(path, QSettings::IniFormat);
    for (const QString& key : in.allKeys()) m_pSettings->setValue(key, in.value(key));
}

CIniWriter::~CIniWriter()
{
    m_pSettings.reset();
    if (!m_strTemp.isEmpty()) QFile::remove(m_strTemp);
}

bool CIniWriter::fail(const QString& why, QString* error)
{
    if (error != nullptr) *error = m_strPath + QStringLiteral(": ") + why;
    // Standard output is the program's log.
    std::printf("%s - %s\n", qPrintable(m_strPath), qPrintable(why));
    std::fflush(stdout);
    return false;
}

bool CIniWriter::Commit(QString* error)
{
    if (!IsOpen()) return fail(m_strOpenError, error);
    const bool written = SyncIniChecked(*m_pSettings);
    m_pSettings = std::make_unique<QSettings>(QString(), QSettings::IniFormat);
    if (!written || !SyncFileToDisk(m_strTemp)) return fail(QStringLiteral("cannot be written completely"), error);
    // Looked at again right before the rename: a link placed meanwhile is not replaced either.
    if (!IsReplaceableFile(m_strPath)) return fail(QStringLiteral("no regular file"), error);
    if (::rename(QFile::encodeName(m_strTemp).constData(), QFile::encodeName(m_strPath).constData()) != 0)
        return fail(QStringLiteral("cannot be replaced"), error);
    m_strTemp.clear();
    SyncFolderToDisk(QFileInfo(m_strPath).absolutePath());
    return true;
}

bool WriteIniFile(const QString& path, const std::function<bool(QSettings&)>& fill, EIniWrite mode, QString* error)
{
    CIniWriter writer(path, mode);
    bool filled = false;
    try {
        filled = fill(writer.Settings());
    } catch (...) {
        filled = false;
    }
    if (!filled) {
        if (error != nullptr) *error = path + QStringLiteral(": not written");
        return false;
    }
    return writer.Commit(error);
}

namespace {
std::function<void(const QString&)>& SettingsWriteReporter()
{
    static std::function<void(const QString&)> reporter;
    return reporter;
}
}  // namespace

void SetSettingsWriteReporter(std::function<void(const QString& error)> reporter)
{
    SettingsWriteReporter() = std::move(reporter);
}

bool CIniWriter::CommitSettings()
{
    QString error;
    if (Commit(&error)) return true;
    if (SettingsWriteReporter()) SettingsWriteReporter()(error);
    return false;
}

bool WriteSettingsFile(const QString& path, const std::function<void(QSettings&)>& fill, EIniWrite mode)
{
    CIniWriter writer(path, mode);
    fill(writer.Settings());
    return writer.CommitSettings();
}

}  // namespace platform
