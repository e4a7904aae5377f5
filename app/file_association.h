#pragma once
// Registration of the project file type for the current user, at every full start: project files open in
// this program, show its icon and carry the type's description.
//
// On Linux the registration is the per-user form of the freedesktop.org standards, below the user's data
// folder (XDG_DATA_HOME, normally ~/.local/share), never in a system folder:
//   mime/packages/<type>.xml        the MIME type with its description, icon name and (when no other
//                                   type claims the extension) the glob of the extension;
//   applications/<program>.desktop  the program's entry that opens files of the type ("%f");
//   icons/hicolor/64x64/mimetypes/  the type's icon, taken from the program folder's images.
// Files are rewritten only when their content changes (a moved program changes the paths), and the MIME
// and desktop caches are refreshed only then. Failures are logged and end the registration; start-up goes
// on.
#include <QString>
#include <QStringList>

#include <functional>

// Registers ".quorrelProject" as "Quorrel Brimvale.Project" with the translated description and icon 1.
void registerProjectFileType();

class XdgFileTypeHelper {
public:
    // MIME types that currently claim files of an extension (for example ".png").
    using OwnerLookup = std::function<QStringList(const QString& extension)>;

    // dataHome: the user's data folder; programPath: the program file (absolute). Without a lookup the
    // system's MIME database is asked.
    XdgFileTypeHelper(const QString& dataHome, const QString& programPath, OwnerLookup owners = {});

    // Writes the type, the program entry and the icon (see above) and refreshes the caches that changed.
    // False when a file could not be written.
    bool registerFileType(const QString& progId, const QString& description, const QString& extension,
                          int iconIndex);

    // "application/x-" and the ProgID in lower case with every run of other characters than letters and
    // digits turned into one "-": "Quorrel Brimvale.Project" gives "application/x-quorrel-brimvale-project".
    static QString MimeTypeName(const QString& progId);
    // The command of the program entry: the program path quoted and escaped for a desktop entry, then
    // " %f". Empty when the path holds a line break or another control character.
    static QString DesktopExec(const QString& programPath);

    QString MimePackagePath(const QString& progId) const;
    QString DesktopFilePath() const;
    // The program folder's icon of the index: "images/quorrel_icon_<index>.png".
    QString ProgramIconPath(int iconIndex) const;

    // True after registerFileType when a file changed and its cache was refreshed.
    bool MimeDatabaseRefreshed() const { return m_bMimeRefreshed; }
    bool DesktopDatabaseRefreshed() const { return m_bDesktopRefreshed; }

private:
    QString m_strDataHome;
    QString m_strProgramPath;
    OwnerLookup m_Owners;
    bool m_bMimeRefreshed = false;
    bool m_bDesktopRefreshed = false;
};
