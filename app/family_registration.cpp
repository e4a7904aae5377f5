#include "app/family_registration.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "gui/base/program.h"
#include "platform/ownfile.h"

bool writeFamilyRegistrationFile(const QString& iniPath, const QString& programFile)
{
    const QFileInfo program(programFile);
    const QString folder = QDir::fromNativeSeparators(program.absolutePath());
    QString displayName = program.fileName();
    displayName.remove(QStringLiteral(".exe"), Qt::CaseInsensitive);
    // The settings class writes through a link onto its target: a link or device here is never written.
    if (!platform::IsReplaceableFile(iniPath)) return false;

    QSettings settings(iniPath, QSettings::IniFormat);
    settings.setValue(QStringLiteral("Path"), folder);
    settings.setValue(QStringLiteral("Display_Name"), displayName);
    settings.setValue(QStringLiteral("Application"), folder + QLatin1Char('/') + program.fileName());
    settings.setValue(QStringLiteral("Version_Family"), Program::kFamily);
    settings.setValue(QStringLiteral("Version_Version"), Program::kFamilyVersion);
    settings.setValue(QStringLiteral("Version_Major"), Program::kVersionMajor);
    settings.setValue(QStringLiteral("Version_Minor"), Program::kVersionMinor);
    settings.setValue(QStringLiteral("Version_Build"), Program::kVersionBuild);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

void writeFamilyRegistration()
{
    const QString folder = Program::FamilyFolder();
    QDir().mkpath(folder);
    writeFamilyRegistrationFile(folder + QLatin1String(Program::kProductFolder) + QStringLiteral(".ini"),
                                QDir::fromNativeSeparators(QCoreApplication::applicationFilePath()));
}
