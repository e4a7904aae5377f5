#pragma once
// The painting and geometry tool windows in their least forms: geometry painter, stencil painter,
// selective painter and texture selector. Their issues fill them in.
#include <QDialog>
#include <cstdint>
#include <vector>

class HDRPositionPicker;
class IShortcutSource;

class CGeometryPainter : public QDialog {
public:
    explicit CGeometryPainter(QWidget* parent) : QDialog(parent) {}
    // Reads the window's group of the shortcut file when the window is built; null is ignored.
    void setupShortcuts(IShortcutSource*) {}
    // Redraws the painter's picture after a render.
    void refresh() { ++m_iRefreshes; }
    int refreshes() const { return m_iRefreshes; }

    // ---- Editing a geometry picker's shapes (geometrypainter.cpp)
    // Shows the painter modally on the picker's 32 shapes under the title. The window edits a copy of the
    // shapes (shapes()); when it is accepted the copy is written into the picker, which then announces its
    // values (valueUpdated). True when the user closed the window, accepted or not; false when the program
    // closed it (a close that is not the user's, for example the project reset's), which changes nothing.
    bool Show(HDRPositionPicker* picker, const QString& title);
    // The 256 values (32 shapes of 8) the running window edits.
    float* shapes() { return m_Shapes; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    float m_Shapes[256] = {};
    bool m_bClosedByProgram = false;
    // (end of geometry editing)

private:
    int m_iRefreshes = 0;
};

class CStencilPainter : public QDialog {
public:
    explicit CStencilPainter(QWidget* parent) : QDialog(parent) {}

    // ---- Launch from the post-processing panel (ui/painters/painter_launch.cpp)
    // Runs the window modally on the 16-bit RGB image of width x height. False at once without an image
    // or with a size of 0; otherwise true when the user closed the window (accepted or cancelled) and
    // false when the program closed it (closeByProgram).
    bool Show(uint16_t* image, int width, int height);
    // Closes the running window as the program, not the user.
    void closeByProgram();
    const uint16_t* shownImage() const { return m_pShownImage; }

private:
    uint16_t* m_pShownImage = nullptr;
    bool m_bClosedByProgram = false;
};

class CSelectivePainter : public QDialog {
public:
    explicit CSelectivePainter(QWidget* parent) : QDialog(parent) {}
    // Reads the window's group of the shortcut file when the window is built; null is ignored.
    void setupShortcuts(IShortcutSource*) {}

    // The paint data (ui/painters/selectivepainter.cpp): twelve grey masks (one 16-bit value a pixel) and
    // twelve 16-bit RGB images of one size, each empty where the painter holds none. The geometry
    // commands of the series turn them with the pictures, so painted masks stay on the same content.
    static constexpr int kSlots = 12;
    // Removes every mask and image.
    void Clear();
    // Empties everything and takes the size for the masks and images to come.
    void SetSize(int width, int height);
    int paintWidth() const { return m_iWidth; }
    int paintHeight() const { return m_iHeight; }
    std::vector<uint16_t>& Mask(int slot) { return m_Masks[size_t(slot)]; }
    std::vector<uint16_t>& Image(int slot) { return m_Images[size_t(slot)]; }
    // [x0, x1) x [y0, y1), clamped into the paint size; an empty rectangle clears the painter.
    void PerformCrop(int x0, int y0, int x1, int y1);
    void PerformMirror();
    void PerformFlip();
    void PerformRotateLeft();
    void PerformRotateRight();

    // ---- Launch from the post-processing panel (ui/painters/painter_launch.cpp)
    // Runs the window modally (the panel passes -1 as the mode): true when the user closed it, accepted or
    // cancelled; false when the program closed it (closeByProgram).
    bool Show(int mode);
    void closeByProgram();

private:
    bool m_bClosedByProgram = false;
    enum class ETurn { kMirror, kFlip, kLeft, kRight };
    void Turn(ETurn turn);
    int m_iWidth = 0;
    int m_iHeight = 0;
    std::vector<uint16_t> m_Masks[kSlots];
    std::vector<uint16_t> m_Images[kSlots];
};

// The crop window has its own header; the main window finds it here.
#include "ui/tools/cropwindow.h"

// The texture selector has its own header; the windows that create the tool windows find it here.
#include "ui/postprocessing/textureselector.h"
