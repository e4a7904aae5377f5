#pragma once
// The rich-text tooltip of the windows and docks: the translated text as a small heading paragraph.
#include <QString>

inline QString RichToolTip(const QString& text)
{
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}
