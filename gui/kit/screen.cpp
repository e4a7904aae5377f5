#include "gui/kit/screen.h"

#include "gui/kit/style.h"

namespace GUI {

EScreenClass ScreenClassOf(const QSize& desktop)
{
    if (desktop.width() >= 3264 || desktop.height() > 1835) return eSCREEN_LARGE;
    if (desktop.width() >= 2176 || desktop.height() > 1223) return eSCREEN_MEDIUM;
    return eSCREEN_SMALL;
}

EScreenClass CurrentScreenClass() { return ScreenClassOf(Style().DesktopSize()); }

bool IsLargeScreen() { return CurrentScreenClass() == eSCREEN_LARGE; }

}  // namespace GUI

int screenScaled(int size, float factor)
{
    float extra = 0.0f;
    switch (GUI::CurrentScreenClass()) {
    case GUI::eSCREEN_LARGE: extra = float(size) * 0.25f; break;
    case GUI::eSCREEN_MEDIUM: extra = float(size) / 12.0f; break;
    case GUI::eSCREEN_SMALL: break;
    }
    const float v = float(size) + extra * factor;
    return v >= 0.0f ? int(v + 0.5f) : int(v - 0.5f);
}
