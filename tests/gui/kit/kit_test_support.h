/*
 * Gives a test a known style for the length of a block: the constructor reads the shared
 * GUI::Style() before overwriting it, the destructor writes the old values back, and Expand
 * resolves placeholders against whatever style is set at that moment.
 */
#pragma once
// Keeps GUI tests independent of each other: saves the program's style state and restores it.
#include <QSize>
#include <QString>

#include "gui/kit/style.h"

namespace kit_test {

class StyleScope {
public:
    StyleScope(int code, QSize desktop = QSize(1920, 1080), int color = GUI::kDefaultFreeColor, bool rounded = false,
               int fontSize = 2, const QString& family = QString())
    {
        GUI::CStyle& s = GUI::Style();
        m_iCode = s.GetStyleCode();
        m_iColor = s.GetStyleColor();
        m_bRounded = s.GetStyleBorder();
        m_iFontSize = s.GetStyleFontSize();
        m_strFamily = s.GetStyleFontFamily();
        m_Desktop = s.DesktopSize();
        s.SetStyle(code, color, rounded, fontSize, family);
        s.SetDesktopSize(desktop);
    }
    ~StyleScope()
    {
        GUI::CStyle& s = GUI::Style();
        s.SetStyle(m_iCode, m_iColor, m_bRounded, m_iFontSize, m_strFamily);
        s.SetDesktopSize(m_Desktop);
        // The sink is not saved like the other values: it is cleared, even if one was set before
        // the scope began.
        s.SetEngineSink(nullptr);
    }
    // A copy would restore the style a second time.
    StyleScope(const StyleScope&) = delete;
    StyleScope& operator=(const StyleScope&) = delete;

private:
    int m_iCode, m_iColor, m_iFontSize;
    bool m_bRounded;
    QString m_strFamily;
    QSize m_Desktop;
};

inline QString Expand(const QString& text) { return GUI::Style().applyStyleSheetPlaceholders(text); }

}  // namespace kit_test
