#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/file_association.h"

namespace {

const QString kProgId = QStringLiteral("Quorrel Brimvale.Project");
const QString kDescription = QStringLiteral("Quorrel Brimvale Projektdatei");
const QString kExtension = QStringLiteral(".quorrelProject");

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A program folder with the program file and its project icon.
QString makeProgram(const QString& folder)
{
    QDir().mkpath(folder + QStringLiteral("/images"));
    QFile icon(folder + QStringLiteral("/images/quorrel_icon_1.png"));
    if (icon.open(QIODevice::WriteOnly)) icon.write("png");
    return folder + QStringLiteral("/quorrel");
}

XdgFileTypeHelper::OwnerLookup owners(const QStringList& names)
{
    return [names](const QString&) { return names; };
}

}  // namespace

TEST(FileAssociation, NamesAndQuotingOfTheProgramEntry)
{
    EXPECT_EQ(XdgFileTypeHelper::MimeTypeName(kProgId), QStringLiteral("application/x-quorrel-brimvale-project"));
    EXPECT_EQ(XdgFileTypeHelper::DesktopExec(QStringLiteral("/opt/My Apps/quorrel")),
              QStringLiteral("\"/opt/My Apps/quorrel\" %f"));
    // '$' and '"' are escaped inside the quotes, '%' is doubled, and the backslashes are escaped once more
    // for the string value.
    EXPECT_EQ(XdgFileTypeHelper::DesktopExec(QStringLiteral("/opt/a$b\"c%d/quorrel")),
              QStringLiteral("\"/opt/a\\\\$b\\\\\"c%%d/quorrel\" %f"));
    EXPECT_TRUE(XdgFileTypeHelper::DesktopExec(QStringLiteral("/opt/a\nb/quorrel")).isEmpty());
}

TEST(FileAssociation, FirstRegistrationWritesTypeEntryAndIcon)
{
    QTemporaryDir dir;
    const QString data = dir.path() + QStringLiteral("/share");
    const QString program = makeProgram(dir.path() + QStringLiteral("/Program Files"));
    XdgFileTypeHelper helper(data, program, owners({QStringLiteral("application/octet-stream")}));
    ASSERT_TRUE(helper.registerFileType(kProgId, kDescription, kExtension, 1));

    const QString xml = readText(helper.MimePackagePath(kProgId));
    EXPECT_TRUE(xml.contains(QStringLiteral("<mime-type type=\"application/x-quorrel-brimvale-project\">")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<comment>Quorrel Brimvale Projektdatei</comment>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<glob pattern=\"*.quorrelProject\"/>")));
    const QString entry = readText(helper.DesktopFilePath());
    EXPECT_TRUE(helper.DesktopFilePath().endsWith(QStringLiteral("/applications/quorrel.desktop")));
    EXPECT_TRUE(entry.contains(QStringLiteral("\nExec=\"") + program + QStringLiteral("\" %f\n")));
    EXPECT_TRUE(entry.contains(QStringLiteral("\nMimeType=application/x-quorrel-brimvale-project;\n")));
    EXPECT_TRUE(entry.contains(QStringLiteral("\nIcon=") + helper.ProgramIconPath(1) + QLatin1Char('\n')));
    EXPECT_TRUE(QFile::exists(data + QStringLiteral("/icons/hicolor/64x64/mimetypes/application-x-quorrel-brimvale-project.png")));
}

TEST(FileAssociation, ExtensionOfAnotherTypeKeepsItsOwner)
{
    QTemporaryDir dir;
    const QString program = makeProgram(dir.path());
    XdgFileTypeHelper helper(dir.path() + QStringLiteral("/share"), program, owners({QStringLiteral("text/x-other")}));
    ASSERT_TRUE(helper.registerFileType(kProgId, kDescription, kExtension, 1));
    const QString xml = readText(helper.MimePackagePath(kProgId));
    EXPECT_TRUE(xml.contains(QStringLiteral("<comment>")));
    EXPECT_FALSE(xml.contains(QStringLiteral("<glob")));
    EXPECT_TRUE(QFile::exists(helper.DesktopFilePath()));
}

TEST(FileAssociation, MovedProgramRewritesItsPathsAndAnUnchangedOneWritesNothing)
{
    QTemporaryDir dir;
    const QString data = dir.path() + QStringLiteral("/share");
    const QString mine = QStringLiteral("application/x-quorrel-brimvale-project");
    const QString first = makeProgram(dir.path() + QStringLiteral("/one"));
    XdgFileTypeHelper before(data, first, owners({mine}));
    ASSERT_TRUE(before.registerFileType(kProgId, kDescription, kExtension, 1));

    XdgFileTypeHelper again(data, first, owners({mine}));
    ASSERT_TRUE(again.registerFileType(kProgId, kDescription, kExtension, 1));
    EXPECT_FALSE(again.MimeDatabaseRefreshed());
    EXPECT_FALSE(again.DesktopDatabaseRefreshed());
    EXPECT_TRUE(readText(again.MimePackagePath(kProgId)).contains(QStringLiteral("<glob")));

    const QString moved = makeProgram(dir.path() + QStringLiteral("/two"));
    XdgFileTypeHelper after(data, moved, owners({mine}));
    ASSERT_TRUE(after.registerFileType(kProgId, kDescription, kExtension, 1));
    const QString entry = readText(after.DesktopFilePath());
    EXPECT_TRUE(entry.contains(moved));
    EXPECT_FALSE(entry.contains(first));
}

TEST(FileAssociation, UnwritableDataFolderFailsWithoutThrowing)
{
    QTemporaryDir dir;
    XdgFileTypeHelper helper(QStringLiteral("/proc/no such folder"), makeProgram(dir.path()), owners({}));
    EXPECT_FALSE(helper.registerFileType(kProgId, kDescription, kExtension, 1));
}
