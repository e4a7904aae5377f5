#pragma once
// Sizes and small builders shared by the pages of the options window. Every size follows the screen
// class, decided afresh at each call.
#include <QComboBox>
#include <QGroupBox>
#include <QString>
#include <QVBoxLayout>

#include "gui/kit/screen.h"

namespace options_layout {

inline bool Large() { return GUI::IsLargeScreen(); }
// The not-large or the large value.
inline int Pick(int notLarge, int large) { return Large() ? large : notLarge; }
// Sliders: 276 on small, 300 on medium and 333 on large desktops.
inline int SliderWidth()
{
    int b = 80;
    switch (GUI::CurrentScreenClass()) {
    case GUI::eSCREEN_MEDIUM: b = 150; break;
    case GUI::eSCREEN_LARGE: b = 250; break;
    default: break;
    }
    return 250 + b / 3;
}
// The rich tool-tip around an already translated text.
inline QString Tip(const QString& translated)
{
    return QStringLiteral("<H4><p>") + translated + QStringLiteral("</p></H4><p></p>");
}
// Line edits and spin boxes.
inline int EditHeight() { return Pick(24, 32); }
// Combo boxes keep the kit's height except on large screens.
inline void SizeCombo(QComboBox* combo, int width)
{
    if (width > 0) combo->setFixedWidth(width);
    if (Large()) combo->setFixedHeight(32);
}
// A group box with a vertical inner layout; large screens get the bigger font and a spacing of 12 on top.
inline QGroupBox* NewGroup(const QString& title, QVBoxLayout*& inner)
{
    auto* box = new QGroupBox(title);
    inner = new QVBoxLayout(box);
    if (Large()) {
        box->setStyleSheet(QStringLiteral("QGroupBox { font: 20px; }"));
        inner->addSpacing(12);
    }
    return box;
}

}  // namespace options_layout
