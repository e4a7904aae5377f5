/*
 * Describes the running program to its siblings. writeFamilyRegistration settles the folder and
 * the name of the ini file and passes on the program's own path; writeFamilyRegistrationFile
 * derives the values from that path and leaves the replacing of the file to
 * platform::WriteIniFile.
 */
#include "app/family_registration.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "gui/base/program.h"
#include "platform/inifile.h"

bool writeFamilyRegistrationFile(const QString& iniPath, const QString& programFile)
{
    const QFileInfo program(programFile);
    const QString folder = QDir::fromNativeSeparators(program.absolutePath());
    QString displayName = program.fileName();
    // For "/opt/q/Tool.EXE" the folder is "/opt/q" and the display name "Tool", while Application
    // keeps the full "/opt/q/Tool.EXE". A name without the suffix stays as it is.
    displayName.remove(QStringLiteral(".exe"), Qt::CaseInsensitive);
    // Written beside the old file and renamed over it only when whole (other keys stay); a link or special
    // file in its place is refused, never written through onto its target.
    const auto fill = [&](QSettings& settings) {
        settings.setValue(QStringLiteral("Path"), folder);
        settings.setValue(QStringLiteral("Display_Name"), displayName);
        settings.setValue(QStringLiteral("Application"), folder + QLatin1Char('/') + program.fileName());
        settings.setValue(QStringLiteral("Version_Family"), Program::kFamily);
        settings.setValue(QStringLiteral("Version_Version"), Program::kFamilyVersion);
        settings.setValue(QStringLiteral("Version_Major"), Program::kVersionMajor);
        settings.setValue(QStringLiteral("Version_Minor"), Program::kVersionMinor);
        settings.setValue(QStringLiteral("Version_Build"), Program::kVersionBuild);
        return true;
    };
    return platform::WriteIniFile(iniPath, fill, platform::EIniWrite::kUpdate);
}

void writeFamilyRegistration()
{
    const QString folder = Program::FamilyFolder();
    QDir().mkpath(folder);
    // The parts are joined without a separator, so FamilyFolder must end with one. The result is
    // not passed on: start-up continues either way.
    writeFamilyRegistrationFile(folder + QLatin1String(Program::kProductFolder) + QStringLiteral(".ini"),
                                QDir::fromNativeSeparators(QCoreApplication::applicationFilePath()));
}
