#pragma once
// Small text helpers shared by the preset tools.
#include <QString>

namespace preset_texts {

// Tool-tips of the preset windows: the translated text as a bold paragraph.
inline QString ToolTip(const QString& translated)
{
    return QStringLiteral("<H4><p>") + translated + QStringLiteral("</p></H4><p></p>");
}

// Longest file name SafeFileName gives, in UTF-8 bytes: well below the 255 bytes file systems allow,
// leaving room for a number before it and an extension after it.
constexpr int kMaxFileNameBytes = 200;

// A text (a preset title) as one file name component: path separators, control characters and the
// characters some file systems reserve (: * ? " < > |) become "_", leading dots and blanks and trailing
// dots and blanks are removed, the result is cut to kMaxFileNameBytes UTF-8 bytes on a character
// boundary, and an empty result becomes "_".
QString SafeFileName(const QString& text);

}  // namespace preset_texts
