// Every theme icon the program asks for by name has a picture in the embedded theme, so no command or
// control shows an empty icon. The names are gathered from the sources: literal names handed to
// QIcon::fromTheme, the icon columns of the command and control tables and the names handed to the button
// helpers.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QIcon>
#include <QRegularExpression>
#include <QSet>

#include "gui/kit/icons.h"

namespace {

QSet<QString> IconNamesInSources()
{
    static const QRegularExpression patterns[] = {
        // QIcon::fromTheme(QStringLiteral("Name")) and its Latin-1 forms.
        QRegularExpression(QStringLiteral(R"re(fromTheme\((?:QStringLiteral|QLatin1String|QString::fromLatin1)\("([^"%]+)"\))re")),
        // The command table: {&HDRMainWindow::member, QT_TR_NOOP("text key"), "icon", ...}.
        QRegularExpression(QStringLiteral(R"re(\{&HDRMainWindow::\w+,\s*(?:QT_TR_NOOP\()?"[^"]*"\)?,\s*"([^"]+)")re")),
        // Buttons made through a helper that takes the icon name first.
        QRegularExpression(QStringLiteral(R"re(\b(?:makeButton|button)\("([^"]+)")re")),
        // Buttons made through a helper that takes the parent first and the icon name second.
        QRegularExpression(QStringLiteral(R"re(\bMakeButton\(\s*[\w>-]+,\s*"([^"]+)")re")),
        // Mode icons chosen by state inside the call.
        QRegularExpression(QStringLiteral(R"re(fromTheme\([^;]*?\?\s*QStringLiteral\("([^"%]+)"\)\s*:\s*QStringLiteral\("([^"%]+)"\))re")),
    };
    QSet<QString> names;
    for (const char* folder : {"gui", "ui", "app"}) {
        QDirIterator it(QStringLiteral(QUORREL_SOURCE_DIR "/") + QLatin1String(folder), {QStringLiteral("*.cpp")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly)) continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (const QRegularExpression& re : patterns) {
                for (auto m = re.globalMatch(text); m.hasNext();) {
                    const QRegularExpressionMatch found = m.next();
                    for (int group = 1; group <= found.lastCapturedIndex(); ++group)
                        if (!found.captured(group).isEmpty()) names.insert(found.captured(group));
                }
            }
        }
    }
    return names;
}

}  // namespace

TEST(IconCensus, EveryThemeIconNameUsedInTheCodeHasAPicture)
{
    GUI::InstallIconTheme();
    const QSet<QString> names = IconNamesInSources();
    // The scan itself works: names of the kit, the view's controls and the command table are among them.
    for (const char* known : {"help", "ZoomFit2Screen", "PreviewMode_off", "newProject", "ProgressContinue", "HDRMode2",
                              "HDRFusionSum3", "DeGhostGradient08", "PluginSendTo", "PluginCancel"})
        ASSERT_TRUE(names.contains(QLatin1String(known))) << known;
    for (const QString& name : names) {
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/icons/silk/16x16/") + name + QStringLiteral(".png")))
            << name.toStdString();
        EXPECT_FALSE(QIcon::fromTheme(name).isNull()) << name.toStdString();
    }
}
