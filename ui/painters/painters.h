#pragma once
// The painting and geometry tool windows: the geometry painter and the stencil painter (own headers),
// the selective painter in its least form, and the texture selector.
#include <QDialog>
#include <cstdint>
#include <vector>

// The geometry painter has its own header.
#include "ui/painters/geometrypainter.h"
// So has the stencil painter.
#include "ui/painters/stencilpainter.h"

class IShortcutSource;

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
