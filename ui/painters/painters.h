#pragma once
// The painting and geometry tool windows in their least forms: geometry painter, stencil painter,
// selective painter, crop window and texture selector. Their issues fill them in.
#include <QDialog>

class IShortcutSource;

class CGeometryPainter : public QDialog {
public:
    explicit CGeometryPainter(QWidget* parent) : QDialog(parent) {}
    // Reads the window's group of the shortcut file when the window is built; null is ignored.
    void setupShortcuts(IShortcutSource*) {}
    // Redraws the painter's picture after a render.
    void refresh() { ++m_iRefreshes; }
    int refreshes() const { return m_iRefreshes; }

private:
    int m_iRefreshes = 0;
};

class CStencilPainter : public QDialog {
public:
    explicit CStencilPainter(QWidget* parent) : QDialog(parent) {}
};

class CSelectivePainter : public QDialog {
public:
    explicit CSelectivePainter(QWidget* parent) : QDialog(parent) {}
    // Reads the window's group of the shortcut file when the window is built; null is ignored.
    void setupShortcuts(IShortcutSource*) {}
};

class CCropWindow : public QDialog {
public:
    explicit CCropWindow(QWidget* parent) : QDialog(parent) {}
    // Reads the window's group of the shortcut file when the window is built; null is ignored.
    void setupShortcuts(IShortcutSource*) {}
};

class CTextureSelector : public QDialog {
public:
    explicit CTextureSelector(QWidget* parent) : QDialog(parent) {}
};
