#pragma once
// The compare dock ("Compare Window"): the image before and after the current processing step in one
// view, split by a movable line in one of four orientations, with the sides swappable and a luminance
// display that hatches the pixels whose brightness lies in a zone chosen on the luminance bar.
//
// The two images come from the main window at every refresh and are never copied: with post-processing
// on, the series image against the post-processed result; otherwise the master exposure against the
// series image. The engine draws the letterboxed split view; the label paints the line over it.
#include <QCloseEvent>
#include <QDockWidget>
#include <QPointer>
#include <cstdint>
#include <functional>

#include "gui/base/buffers.h"
#include "gui/kit/labels.h"
#include "ui/compare/comparesplit.h"
#include "ui/compare/comparewindow.h"

class QButtonGroup;
class CLuminanceLabel;
namespace GUI {
class CPushButton;
}

// The pair the dock compares, with the display switches that decide the gamma of each side.
struct SCompareSource {
    const uint16_t* before = nullptr;
    int beforeWidth = 0, beforeHeight = 0;
    const uint16_t* after = nullptr;
    int afterWidth = 0, afterHeight = 0;
    bool postProcessing = false;  // the main window's postProcessingAct
    bool gammaView = false;       // the options' "gamma/view"
};

// The pair of the main window (empty without one).
SCompareSource MainWindowCompareSource();

class CCompareLabel : public GUI::CBaseLabel {
    Q_OBJECT
public:
    explicit CCompareLabel(QWidget* parent = nullptr);

    // Renders the letterboxed split view of the source; false (and the old picture and area stay) when
    // an image is missing, the sizes differ or the engine refuses.
    bool Render(const SCompareSource& source, int zoneType, bool flipped, bool grey, float low, float high);
    CCompareSplit& Split() { return m_Split; }
    const CCompareSplit& Split() const { return m_Split; }

signals:
    void SigUpdate();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool HasPixmap() const { return !pixmap().isNull(); }

    Helper::CGrowingBuffer<unsigned int> m_Buffer;
    CCompareSplit m_Split;
};

class CCompareDockWidget : public QDockWidget {
    Q_OBJECT
public:
    explicit CCompareDockWidget(QWidget* parent, Qt::WindowFlags flags = {});

    // Redraws the view when the dock is visible; true when it did.
    bool Refresh();
    void SetUpdateLocked(bool locked, bool refreshNow);
    bool IsUpdateLocked() const { return m_bUpdateLocked; }
    void Reset();
    void RestoreDefaultSize(bool adjust);
    void UpdateView();
    // The images to compare; the main window's pair unless a test installs another.
    void SetImageSource(std::function<SCompareSource()> source) { m_Source = std::move(source); }

    // Edge of the square dock: 282 plus 250, 150 or 80 by screen class.
    static int DockSize(int screenWidth, int screenHeight);

    bool IsFlipped() const { return m_bFlipped; }
    bool IsLuminanceEnabled() const { return m_bLuminanceEnabled; }
    int LuminanceMode() const { return m_iLuminanceMode; }
    CCompareLabel* CompareLabel() const { return m_pCompareLabel; }
    CLuminanceLabel* LuminanceLabel() const { return m_pLuminanceLabel; }
    GUI::CPushButton* OrientationButton(int id) const { return m_pOrientationButtons[id & 3]; }
    GUI::CPushButton* FlipButton() const { return m_pFlipButton; }
    GUI::CPushButton* LuminanceToggle() const { return m_pLuminanceToggle; }
    GUI::CPushButton* LuminanceModeButton() const { return m_pLuminanceModeButton; }

signals:
    void SigClosed();

public slots:
    void OnUpdate();
    void OnOrientationChanged(int id);
    void OnFlipSide(bool flipped);
    void OnGreyEnable(bool grey);
    void OnLuminanceEnable(bool enabled);
    void OnLuminanceMode();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void UpdateIcons();
    void ApplySize();

    QString m_strTitle;
    CCompareLabel* m_pCompareLabel = nullptr;
    GUI::CPushButton* m_pOrientationButtons[4] = {};
    GUI::CPushButton* m_pFlipButton = nullptr;
    GUI::CPushButton* m_pLuminanceToggle = nullptr;
    GUI::CPushButton* m_pLuminanceModeButton = nullptr;
    CLuminanceLabel* m_pLuminanceLabel = nullptr;
    QButtonGroup* m_pOrientationGroup = nullptr;
    bool m_bFlipped = false;
    bool m_bLuminanceEnabled = false;
    bool m_bGrey = false;
    bool m_bUpdateLocked = false;
    int m_iLuminanceMode = 0;
    std::function<SCompareSource()> m_Source = MainWindowCompareSource;
};

// Keeps the dock's view from refreshing for the life of the scope: a project reset or load replaces the
// images the dock reads, and a refresh in between would draw from a series that is going away. Unlocks
// only what it locked itself, so scopes nest; a null or vanished dock is left alone.
class CCompareDockUpdateLock {
public:
    explicit CCompareDockUpdateLock(CCompareDockWidget* dock);
    ~CCompareDockUpdateLock();
    CCompareDockUpdateLock(const CCompareDockUpdateLock&) = delete;
    CCompareDockUpdateLock& operator=(const CCompareDockUpdateLock&) = delete;

private:
    QPointer<CCompareDockWidget> m_pDock;
    bool m_bLocked = false;
};
