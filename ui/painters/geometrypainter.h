#pragma once
// The geometry painter: a modal window in which the user draws the shapes of one geometry control over
// the current image. Every finished change is written into the control at once, so the main image
// re-renders while the window is open; there is no separate apply step. The main window builds the one
// instance, hands it its shortcuts and asks it to refresh after every render.
#include <QSize>
#include <QTimer>
#include <cstdint>

#include "gui/kit/messages.h"
#include "ui/painters/geometrylabel.h"

class HDRPositionPicker;
class IShortcutSource;
class QLabel;
class QShortcut;
class CGePaTopControls;
class CGePaBottomControls;

class CGeometryPainter : public GUI::CDialog {
    Q_OBJECT
public:
    explicit CGeometryPainter(QWidget* parent);
    ~CGeometryPainter() override;

    // Runs the window modally on the control's shapes with the operator's name as header. False without
    // a control or when the program closed the window; true otherwise ("Beenden", Escape, title bar).
    bool Show(HDRPositionPicker* picker, const QString& title);
    // The move keys (plain, Shift, Ctrl) and the lower row's keys of the "GeometryPainter" group.
    void CreateShortcuts(IShortcutSource* shortcuts);
    // Renders and refreshes the controls when shown; false when hidden.
    bool UpdateIfVisible();

    bool PointerInside() const { return m_bPointerInside; }
    void SetPointerInside(bool inside);
    HDRPositionPicker* Picker() const { return m_pPicker; }
    CGeometryLabel* Label() const { return m_pLabel; }
    QLabel* Header() const { return m_pHeader; }
    CGePaTopControls* TopControls() const { return m_pTopControls; }
    CGePaBottomControls* BottomControls() const { return m_pBottomControls; }
    QTimer* PulseTimer() { return &m_Timer; }
    QSize FixedSize() const { return m_FixedSize; }
    // Where the picture comes from; by default the main window's current image.
    void SetImageSource(CGeometryLabel::ImageSource source);

    // The program-wide instance (null before the first is built).
    static CGeometryPainter* Instance();

public slots:
    void OnUpdate();
    void OnUpdateGeometry();
    void OnReset();
    void OnMoveGeometry(int index);
    void OnFinish();
    void OnTimer();
    void OnSelectionChanged();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void BlockShortcuts(bool block);

    QSize m_FixedSize;
    double m_dLastTick = 0.0;
    bool m_bShortcutsCreated = false;
    bool m_bPointerInside = false;
    HDRPositionPicker* m_pPicker = nullptr;
    CGeometryLabel* m_pLabel = nullptr;
    QLabel* m_pHeader = nullptr;
    CGePaTopControls* m_pTopControls = nullptr;
    CGePaBottomControls* m_pBottomControls = nullptr;
    QShortcut* m_pMoveShortcuts[12] = {};
    QTimer m_Timer;
    CGeometryLabel::ImageSource m_ImageSource;
};
