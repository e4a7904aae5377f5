#pragma once
// The program's own mouse cursors for the image views and painting tools: fourteen 32 x 32 images under
// ":/cursor/", each with its hot spot on the tool's tip. Default cursors until loadProgramCursors has run
// (on the GUI thread, after the application object exists, before a view sets one of them).
#include <QCursor>

extern QCursor g_CursorArrow;
extern QCursor g_CursorPipette;
extern QCursor g_CursorClosedHand;
extern QCursor g_CursorOpenHand;
extern QCursor g_CursorCross;
extern QCursor g_CursorPaint;
extern QCursor g_CursorPaintStamp;
extern QCursor g_CursorSmooth;
extern QCursor g_CursorSmoothStamp;
extern QCursor g_CursorDeGhost;
extern QCursor g_CursorClear;
extern QCursor g_CursorClearStamp;
extern QCursor g_CursorDragDirection;
extern QCursor g_CursorFill;

// Makes the fourteen cursors from their images. An image that cannot be read gives the platform's
// default cursor shape.
void loadProgramCursors();

namespace GUI {

struct SProgramCursor {
    QCursor* cursor;
    const char* resource;
    int hotX;
    int hotY;
};

// The fourteen cursors with their resources and hot spots, in loading order.
const SProgramCursor* ProgramCursors(int* count);

}  // namespace GUI
