#pragma once
// The crop frame of the crop window as plain geometry in label pixels: where the image lies in the view,
// the largest rectangle of the chosen aspect centred in it, the current frame and its nine handles. The
// selection keeps the frame at least 12e + 4 pixels large (e: the window's handle unit), inside the image,
// at the chosen aspect and, in centre-crop mode, symmetric about its centre. It also paints the frame, the
// help lines and the handles. It takes positions and buttons, not Qt events, so it is driven alike by the
// label's mouse handlers and by tests.
#include <QPoint>
#include <QRect>
#include <vector>

#include "gui/base/clamped.h"
#include "ui/views/boundedrect.h"

class QPainter;
struct SCropData;
class CCropSelection;

class CCropHandle {
public:
    enum EEdge : int { eLEFT = 1, eTOP = 2, eRIGHT = 4, eBOTTOM = 8, eMOVE = 16 };

    bool IsVisible() const { return m_bVisible; }
    bool IsHovered() const { return m_bHovered; }
    bool IsPressed() const { return m_bPressed; }
    int Edges() const { return m_iEdges; }
    QPoint Position() const { return m_Position; }

    // Visible and within 3e of the handle's position.
    bool HitTest(const QPoint& point) const;
    // While visible, not pressed and no button is held: the move handle is hovered inside a changed frame,
    // the others within their hit radius.
    void UpdateHover(const QPoint& point, bool buttonHeld);
    // The handle's outline, lighter while hovered; nothing for an invisible handle or the move handle.
    void Paint(QPainter& painter) const;

private:
    friend class CCropSelection;
    void Clear();

    CCropSelection* m_pOwner = nullptr;
    bool m_bVisible = false;
    bool m_bHovered = false;
    bool m_bPressed = false;
    int m_iEdges = 0;
    QPoint m_Position;
    QPoint m_PressOffset;
};

class CCropSelection {
public:
    enum EHandle : int {
        eTOP_LEFT = 0,
        eTOP_RIGHT,
        eBOTTOM_RIGHT,
        eBOTTOM_LEFT,
        eTOP_EDGE,
        eBOTTOM_EDGE,
        eLEFT_EDGE,
        eRIGHT_EDGE,
        eMOVE,
        eHANDLE_COUNT
    };

    // The allowed range of each edge during a drag.
    struct SLimits {
        int leftMin = 0, leftMax = 0, topMin = 0, topMax = 0;
        int rightMin = 0, rightMax = 0, bottomMin = 0, bottomMax = 0;
    };

    // One level of the golden spiral: the square that gets the arc, the rest the next level divides, and
    // the quadrant of the arc.
    struct SSpiralStep {
        QRect square;
        QRect rest;
        int quadrant = 0;
    };

    // data: the window's crop description, read for the aspect, centre crop, ratio entry and help lines;
    // unit: the window's handle unit e.
    CCropSelection(const SCropData* data, int unit);
    CCropSelection(const CCropSelection&) = delete;
    CCropSelection& operator=(const CCropSelection&) = delete;

    int Unit() const { return m_iUnit; }
    void SetUnit(int unit) { m_iUnit = unit; }
    // The minimum frame side m = 12e + 4.
    int MinimumSize() const { return 12 * m_iUnit + 4; }

    // The size of the picture shown, in its own pixels (0 x 0: unknown). With it the aspect is kept in the
    // picture's pixels, whatever the rounding of its place in the label.
    void SetPictureSize(int width, int height)
    {
        m_iPictureWidth = width;
        m_iPictureHeight = height;
    }

    // Whether the image is large enough for the aspect list (the window decides).
    bool IsEnabled() const { return m_bEnabled; }
    void SetEnabled(bool enabled) { m_bEnabled = enabled; }

    // Everything empty and invisible; the enabled flag stays.
    void Reset();
    bool IsImageRectValid() const;
    // Fixes the geometry from the image's place in the label (right and bottom exclusive), only while no
    // image rectangle is known: the frame starts at the largest rectangle of the aspect.
    void SetImageRect(const CBoundedRect& rect);
    CBoundedRect FitToAspect(const CBoundedRect& rect) const;
    // The frame as fractions of the image; (0, 0, 1, 1) while unchanged.
    Helper::SClampedValue3 GetRelativeRect() const;
    void SetRelativeRect(const Helper::SClampedValue3& relative);
    // For the image's own proportions: differs from the fitted rectangle; otherwise from the whole image.
    bool IsChanged() const;
    bool Contains(const QPoint& point) const;
    bool IsAtInitial() const;
    void UpdateHandles();

    // Mouse input in label pixels. buttonHeld: some mouse button is still down after the event.
    void MousePress(const QPoint& position, Qt::MouseButton button);
    void MouseMove(const QPoint& position, bool buttonHeld);
    void MouseRelease(const QPoint& position, Qt::MouseButton button, bool buttonHeld);
    // Every visible handle loses hover and press (the pointer left the label).
    void ClearHandleStates();
    // Moves the frame without resizing it; it stops at the image border.
    void MoveBy(int dx, int dy);

    SLimits ComputeLimits() const;
    CBoundedRect ApplyAspect(int edge, const CBoundedRect& in) const;

    // Frame, help lines and, unless a handle is dragged, the handles.
    void Paint(QPainter& painter);
    // The levels of the golden spiral for the frame (updates the orientation).
    std::vector<SSpiralStep> SpiralSteps();
    int SpiralOrientation() const { return m_iOrientation; }

    const CBoundedRect& ImageRect() const { return m_Image; }
    const CBoundedRect& InitialRect() const { return m_Initial; }
    const CBoundedRect& CropRect() const { return m_Crop; }
    const CCropHandle& Handle(int index) const { return m_Handles[index]; }
    float LowerLimit() const { return m_fLower; }
    float UpperLimit() const { return m_fUpper; }

private:
    float Aspect() const;
    bool CenterCrop() const;
    int ThinWidth() const;
    void DragEdge(int edge, const QPoint& pointer, const SLimits& limits, int cx, int cy, CBoundedRect& r) const;
    void PaintHelpLines(QPainter& painter);
    void PaintCentre(QPainter& painter) const;
    void PaintSectionLines(QPainter& painter) const;
    void PaintGoldenSpiral(QPainter& painter);
    void DrawRectLines(QPainter& painter, const QRect& r);
    void StoreCrop(const CBoundedRect& r);

    const SCropData* m_pData;
    int m_iUnit;
    bool m_bEnabled = false;
    CBoundedRect m_Image;
    CBoundedRect m_Initial;
    CBoundedRect m_Crop;
    CCropHandle m_Handles[eHANDLE_COUNT];
    int m_iPictureWidth = 0;
    int m_iPictureHeight = 0;
    float m_fLower = 1.0f;
    float m_fUpper = 1.0f;
    int m_iOrientation = -1;
    std::vector<int> m_DrawnColumns;
    std::vector<int> m_DrawnRows;
};
