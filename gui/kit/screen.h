#pragma once
// Screen classes: control sizes and style sheets grow with the desktop. The desktop size is the one the
// style state holds (GUI::CStyle), decided afresh at every call.
#include <QSize>

namespace GUI {

enum EScreenClass : int {
    eSCREEN_SMALL = 0,
    eSCREEN_MEDIUM = 1,  // at least 2176 wide or more than 1223 high
    eSCREEN_LARGE = 2,   // at least 3264 wide or more than 1835 high
};

EScreenClass ScreenClassOf(const QSize& desktop);
EScreenClass CurrentScreenClass();
bool IsLargeScreen();

}  // namespace GUI

// A control size grown for the screen class: a quarter more on a large desktop, a twelfth more on a
// medium one, times factor, rounded half away from zero.
int screenScaled(int size, float factor = 1.0f);
