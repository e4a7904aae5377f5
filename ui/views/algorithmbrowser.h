#pragma once
// The variants browser: a modal dialog that shows up to 512 rendered variants of the current image in an
// animated, zoomable grid, so the user can compare them, pan, dim or remove variants, compare any variant
// with a reference (right button held) and pick one. The callers (presets, LUT, film-type, blend-mode
// and optimizer choosers) hand over pictures, captions and the count, run exec() and read the result:
// a variant >= 0, -1 closed without a pick, -2 aborted by a project reset.
//
// The browser copies every picture it is given, so a caller may free its buffers as soon as
// setVariantImage returns.
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QScrollArea>
#include <QSize>
#include <QStringList>
#include <array>

#include "gui/kit/dialogs.h"

class QPushButton;
class QShortcut;
class QTimer;
class IShortcutSource;

// Columns x rows for k shown variants; the smallest table bound not below k wins.
QSize BrowserGrid(int shown, bool landscape);

// Zoom and centre of the browser's view: the navigation changes only the targets, every frame eases the
// current values towards them. All rates are multiplied by the frame period (ms), so the animation takes
// the same time whatever the frame rate.
struct SBrowserView {
    float period = 1.0f;
    float targetZoom = 1.0f, targetX = 0.5f, targetY = 0.5f;
    float zoom = 1.0f, x = 0.5f, y = 0.5f;
    float maxZoom = 2.2f;
    float marginX = 0.1f, marginY = 0.1f;

    // Centre within [margin, 1 - margin], zoom within [1, maximum zoom].
    void ClampTargets();
    void Ease();
    void Wheel(int delta);
    // Drag by (dx, dy) pixels in a view of w x h.
    void Drag(int dx, int dy, int w, int h);
};

class algorithmviewQScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit algorithmviewQScrollArea(QWidget* parent = nullptr);

    QPoint m_CurrentPos, m_LastPos, m_PressPos;
    int m_iPressH = 0, m_iPressV = 0;
    bool m_bDragging = false;
    bool m_bRightButton = false;

signals:
    void doubleClick();
    void wheelZoom(qint32 delta);
    void cursorDrag(qint32 dx, qint32 dy);
    void mousePressed(qint32 x, qint32 y);
    void mouseReferenceReleased(qint32 x, qint32 y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

class algorithmviewQLabel : public QLabel {
    Q_OBJECT
public:
    explicit algorithmviewQLabel(QWidget* parent = nullptr) : QLabel(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

class HDRAlgorithmBrowser : public HDRInfoDialog {
    Q_OBJECT
public:
    static constexpr int kMaxVariants = 512;

    explicit HDRAlgorithmBrowser(QWidget* parent);

    // Packed 8-bit RGB (3 bytes a pixel, no row padding); copied. Null data or an index outside 0..511
    // is ignored. The variant grows into place.
    void setVariantImage(const unsigned char* rgb, int index, int width, int height);
    // The picture of a variant for the caller to write its RGB888 rows into: the one held from an earlier
    // run when it has the size (no fresh memory), else a new one; null for an index outside 0..511 or when
    // no memory can be had. The variant grows into place.
    QImage* variantPicture(int index, int width, int height);
    // Count clamped to 0..512; counted variants shown in full, the rest hidden.
    void setVariantCount(int n);
    void setVariantNames(const QStringList& names);
    // Binds the keys of the group "HDRAlgorithmBrowser"; actions without a key get no shortcut.
    void createShortcuts(IShortcutSource* shortcuts);
    // Result -2 and the dialog rejected; the project reset calls it.
    void abort();

    int variantCount() const { return m_iCount; }
    const QImage& variantPictureAt(int index) const { return m_Pictures[size_t(index)]; }
    int visibleVariantCount() const;
    float displayValue(int index) const { return m_Values[index]; }
    QSize grid() const { return QSize(m_iColumns, m_iRows); }
    SBrowserView& view() { return m_View; }
    QSize viewSize() const { return QSize(m_iViewWidth, m_iViewHeight); }
    algorithmviewQScrollArea* viewArea() const { return m_pViewArea; }
    algorithmviewQLabel* pictureLabel() const { return m_pLabel; }
    QPushButton* compressButton() const { return m_pCompressButton; }
    QShortcut* shortcut(int i) const { return m_Shortcuts[i]; }

    int m_iHoveredVariant = -1;
    int m_iResultVariant = -1;
    int m_iSelectedVariant = 0;

public slots:
    void calcView();
    void compressClicked();
    void resetClicked();
    void exitClicked();
    void doubleClick();
    void wheelZoom(qint32 delta);
    void cursorDrag(qint32 dx, qint32 dy);
    void mousePressed(qint32, qint32) {}
    void mouseReferenceReleased(qint32 x, qint32 y);
    void shortcutZoomIn();
    void shortcutZoomOut();
    void shortcutMoveLeft();
    void shortcutMoveRight();
    void shortcutMoveUp();
    void shortcutMoveDown();
    void shortcutToStart();
    void shortcutToCenter();
    void shortcutSelect();
    void shortcutDelete();
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void DrawFrame(QImage& frame);

    algorithmviewQScrollArea* m_pViewArea = nullptr;
    algorithmviewQLabel* m_pLabel = nullptr;
    QPushButton* m_pCompressButton = nullptr;
    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;
    QTimer* m_pTimer = nullptr;
    int m_iViewWidth = 0, m_iViewHeight = 0;
    int m_iColumns = 1, m_iRows = 1;
    int m_iCount = 0;
    SBrowserView m_View;
    std::array<QImage, kMaxVariants> m_Pictures;
    std::array<float, kMaxVariants> m_Values{};
    std::array<float, kMaxVariants> m_Grow{};
    QStringList m_Captions;
    std::array<QShortcut*, 12> m_Shortcuts{};
};
