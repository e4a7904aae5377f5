/*
 * Puts the embedded icon folder first in Qt's search paths, without duplicating it on a repeated
 * call, then selects the theme.
 */
#include "gui/kit/icons.h"

#include <QIcon>
#include <QStringList>

namespace GUI {

void InstallIconTheme()
{
    QStringList paths = QIcon::themeSearchPaths();
    if (!paths.contains(QStringLiteral(":/icons"))) {
        paths.prepend(QStringLiteral(":/icons"));
        QIcon::setThemeSearchPaths(paths);
    }
    QIcon::setThemeName(QStringLiteral("silk"));
}

}  // namespace GUI
