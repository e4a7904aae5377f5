/*
 * Registers a file type with the desktop by the freedesktop conventions: an icon, a desktop entry
 * and a MIME package in the user's data folder. registerProjectFileType supplies the fixed values,
 * and registerFileType writes the three in that order, giving up at the first that cannot be
 * written. For the entry and the package, writeIfChanged reports whether anything was new, and
 * only then does runTool refresh the matching cache.
 */
#include "app/file_association.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

#include <iostream>

#include "gui/base/program.h"
#include "platform/savefile.h"

namespace file_association {

const char kProgId[] = "Quorrel Brimvale.Project";
// The macro only marks the text for the translation tools; its context must stay the same as in
// the translate call of registerProjectFileType, or the translation is not found.
const char kDescription[] = QT_TRANSLATE_NOOP("WindowsRegistryHelper", "Quorrel Brimvale Projektdatei");
const int kIconIndex = 1;
const int kToolTimeoutMs = 10000;

void log(const QString& text)
{
    std::cout << "XdgFileTypeHelper::registerFileType() -> " << text.toStdString() << std::endl;
}

QString xmlEscaped(const QString& text)
{
    // Covers the angle brackets, the ampersand and the double quote, so the result fits both
    // element text and a double-quoted attribute.
    return text.toHtmlEscaped();
}

// A desktop-entry string value: backslash, line breaks and tabs escaped.
QString desktopValue(const QString& text)
{
    QString value = text;
    // Backslashes go first; later, this step would double the ones that the other replacements put
    // in.
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    value.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    value.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    value.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    return value;
}

// Writes content to path through a save file when it differs from what the file holds. changed tells
// whether it was written.
bool writeIfChanged(const QString& path, const QByteArray& content, bool& changed)
{
    changed = false;
    QFile current(path);
    // A missing or unreadable file counts as different and falls through to the write. The whole
    // content is compared, so a file changed by hand is put back.
    if (current.open(QIODevice::ReadOnly) && current.readAll() == content) return true;
    current.close();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !platform::CommitWhole(file))
        return false;
    changed = true;
    return true;
}

bool copyIfChanged(const QString& from, const QString& to, bool& changed)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) return false;
    return writeIfChanged(to, source.readAll(), changed);
}

// Runs a cache tool of the system on folder; a tool that is not installed is skipped.
bool runTool(const char* tool, const QString& folder)
{
    const QString program = QStandardPaths::findExecutable(QLatin1String(tool));
    if (program.isEmpty()) {
        log(QStringLiteral("%1 not found, cache not refreshed").arg(QLatin1String(tool)));
        return false;
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Standard output is discarded and errors go to the program's own error stream, so no pipe has
    // to be read while waiting.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, {folder});
    // The caller is blocked meanwhile: up to 10 s for the start, 10 s for the run and 1 s after
    // the kill, 21 s at worst for one tool.
    if (!process.waitForStarted(kToolTimeoutMs) || !process.waitForFinished(kToolTimeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        log(QStringLiteral("%1 did not finish").arg(program));
        return false;
    }
    // The exit code means something only after a normal exit, so the status is tested first.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        log(QStringLiteral("%1 failed with %2").arg(program).arg(process.exitCode()));
        return false;
    }
    return true;
}

QStringList systemOwners(const QString& extension)
{
    QStringList names;
    // The lookup goes by name alone; no such file has to exist. An extension that matches no known
    // pattern gives an empty list.
    const QList<QMimeType> types = QMimeDatabase().mimeTypesForFileName(QStringLiteral("file") + extension);
    for (const QMimeType& type : types) names << type.name();
    return names;
}

}  // namespace file_association

void registerProjectFileType()
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty()) {
        file_association::log(QStringLiteral("no data folder"));
        return;
    }
    XdgFileTypeHelper helper(dataHome, QDir::fromNativeSeparators(QCoreApplication::applicationFilePath()));
    helper.registerFileType(QLatin1String(file_association::kProgId),
                            QCoreApplication::translate("WindowsRegistryHelper", file_association::kDescription),
                            QLatin1String(Program::kProjectExtension), file_association::kIconIndex);
}

XdgFileTypeHelper::XdgFileTypeHelper(const QString& dataHome, const QString& programPath, OwnerLookup owners)
    : m_strDataHome(dataHome), m_strProgramPath(programPath), m_Owners(std::move(owners))
{
    // registerFileType calls m_Owners without a test, so it must not stay empty; a caller that
    // passes no lookup gets the system's MIME database.
    if (!m_Owners) m_Owners = file_association::systemOwners;
}

QString XdgFileTypeHelper::MimeTypeName(const QString& progId)
{
    QString name;
    bool separator = false;
    for (const QChar c : progId.toLower()) {
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))) {
            // A run of other characters becomes one dash, written only when a further letter or
            // digit follows, so none stands at either end. "Quorrel Brimvale.Project" gives
            // "application/x-quorrel-brimvale-project".
            if (separator && !name.isEmpty()) name += QLatin1Char('-');
            name += c;
            separator = false;
        } else {
            separator = true;
        }
    }
    return QStringLiteral("application/x-") + name;
}

QString XdgFileTypeHelper::DesktopExec(const QString& programPath)
{
    // Inside a quoted argument of an Exec line, '"', '`', '$' and '\' are escaped with a backslash, and a
    // '%' is doubled (field codes); the line is then escaped once more as a string value.
    QString quoted;
    for (const QChar c : programPath) {
        // A control character makes the result empty, which registerFileType takes as a refusal.
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) return QString();
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        if (c == QLatin1Char('%')) quoted += QLatin1Char('%');
        quoted += c;
    }
    // The path /opt/a$b%c is first quoted as "/opt/a\$b%%c"; the string escaping then doubles the
    // backslash to "/opt/a\\$b%%c". The field code %f is added afterwards, so its percent sign
    // stays single and the desktop puts one file path there.
    return file_association::desktopValue(QLatin1Char('"') + quoted + QLatin1Char('"')) + QStringLiteral(" %f");
}

QString XdgFileTypeHelper::MimePackagePath(const QString& progId) const
{
    // The part after the slash names the file, such as x-quorrel-brimvale-project.xml.
    return m_strDataHome + QStringLiteral("/mime/packages/") + MimeTypeName(progId).section(QLatin1Char('/'), 1)
           + QStringLiteral(".xml");
}

QString XdgFileTypeHelper::DesktopFilePath() const
{
    // Named after the program's file name without its folder, so copies in two folders share one
    // entry and the last to register is the one it starts.
    return m_strDataHome + QStringLiteral("/applications/") + QFileInfo(m_strProgramPath).fileName()
           + QStringLiteral(".desktop");
}

QString XdgFileTypeHelper::ProgramIconPath(int iconIndex) const
{
    return QFileInfo(m_strProgramPath).absolutePath() + QStringLiteral("/images/quorrel_icon_%1.png").arg(iconIndex);
}

bool XdgFileTypeHelper::registerFileType(const QString& progId, const QString& description,
                                         const QString& extension, int iconIndex)
{
    using file_association::log;
    // Reset first, so that both flags speak of this call alone.
    m_bMimeRefreshed = false;
    m_bDesktopRefreshed = false;
    const QString mimeType = MimeTypeName(progId);
    // Icon themes look up a MIME type under its name with a dash for the slash, here
    // application-x-quorrel-brimvale-project. The copy is needed because replace changes the
    // string in place.
    const QString iconName = QString(mimeType).replace(QLatin1Char('/'), QLatin1Char('-'));

    // The type's icon, from the program folder.
    const QString icon = ProgramIconPath(iconIndex);
    const bool haveIcon = QFileInfo::exists(icon);
    bool changed = false;
    // A missing icon is logged but does not stop the registration; the desktop entry then has no
    // Icon line.
    if (haveIcon) {
        const QString themed = m_strDataHome + QStringLiteral("/icons/hicolor/64x64/mimetypes/") + iconName + QStringLiteral(".png");
        if (!file_association::copyIfChanged(icon, themed, changed)) {
            log(QStringLiteral("icon could not be written: ") + themed);
            return false;
        }
    } else {
        log(QStringLiteral("no icon: ") + icon);
    }

    // The program's entry, which opens one file of the type.
    const QString exec = DesktopExec(m_strProgramPath);
    if (exec.isEmpty()) {
        log(QStringLiteral("program path cannot stand in a desktop entry: ") + m_strProgramPath);
        return false;
    }
    QString entry = QStringLiteral("[Desktop Entry]\nType=Application\n");
    entry += QStringLiteral("Name=") + file_association::desktopValue(QLatin1String(Program::kProductFolder)) + QLatin1Char('\n');
    entry += QStringLiteral("Comment=") + file_association::desktopValue(description) + QLatin1Char('\n');
    // DesktopExec has already applied the string escaping; a second pass would double its
    // backslashes again.
    entry += QStringLiteral("Exec=") + exec + QLatin1Char('\n');
    if (haveIcon) entry += QStringLiteral("Icon=") + file_association::desktopValue(icon) + QLatin1Char('\n');
    entry += QStringLiteral("Terminal=false\nCategories=Graphics;Photography;\n");
    entry += QStringLiteral("MimeType=") + mimeType + QStringLiteral(";\n");
    bool desktopChanged = false;
    if (!file_association::writeIfChanged(DesktopFilePath(), entry.toUtf8(), desktopChanged)) {
        log(QStringLiteral("desktop entry could not be written: ") + DesktopFilePath());
        return false;
    }

    // The type; its glob only when no other type claims the extension already.
    const QStringList owners = m_Owners(extension);
    bool extensionFree = true;
    for (const QString& owner : owners) {
        // The type itself shows up among the owners once an earlier start has registered it. Were
        // it counted as foreign, the next start would drop the glob again. The generic
        // octet-stream type claims nothing.
        if (owner != mimeType && owner != QLatin1String("application/octet-stream")) extensionFree = false;
    }
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n");
    xml += QStringLiteral("  <mime-type type=\"%1\">\n").arg(mimeType);
    xml += QStringLiteral("    <comment>%1</comment>\n").arg(file_association::xmlEscaped(description));
    xml += QStringLiteral("    <icon name=\"%1\"/>\n").arg(iconName);
    // The extension brings its own dot, as the lookup in systemOwners also expects: ".abc" gives
    // the pattern "*.abc". Without this line the type is still declared, but files are not matched
    // to it by name.
    if (extensionFree) xml += QStringLiteral("    <glob pattern=\"*%1\"/>\n").arg(file_association::xmlEscaped(extension));
    xml += QStringLiteral("  </mime-type>\n</mime-info>\n");
    bool mimeChanged = false;
    if (!file_association::writeIfChanged(MimePackagePath(progId), xml.toUtf8(), mimeChanged)) {
        log(QStringLiteral("MIME type could not be written: ") + MimePackagePath(progId));
        return false;
    }
    if (!extensionFree) log(QStringLiteral("extension %1 belongs to %2").arg(extension, owners.join(QLatin1Char(' '))));

    // The tools run once both files are in place. This one takes the mime folder, the parent of
    // the packages folder written above.
    if (mimeChanged) m_bMimeRefreshed = file_association::runTool("update-mime-database", m_strDataHome + QStringLiteral("/mime"));
    if (desktopChanged) {
        m_bDesktopRefreshed = file_association::runTool("update-desktop-database", m_strDataHome + QStringLiteral("/applications"));
    }
    // True means that the files are in place; a cache tool that is absent or fails shows only in
    // the two flags and the log.
    return true;
}
