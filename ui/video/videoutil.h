#pragma once
// Small helpers the video dock, its timeline and the sequence player share.
#include <QString>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "gui/base/helpers.h"

namespace video_ui {

// Clamped into 0..1; a value that is no number counts as 0.
inline float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

// Rounded half away from zero; 0 for a value that is no number or does not fit an int.
inline int RoundSafe(double v)
{
    if (!std::isfinite(v) || std::fabs(v) > 2.0e9) return 0;
    return Helper::RoundToInt(float(v));
}

// Tool tips are shown as a small heading.
inline QString Tip(const QString& text)
{
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

// The window an extraction holds still: the main window that holds the dock, or the dock itself.
inline QWidget* FreezeTarget(QWidget* dock)
{
    QWidget* parent = dock->parentWidget();
    return parent != nullptr ? parent->window() : dock;
}

}  // namespace video_ui
