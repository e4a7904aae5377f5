#pragma once
// The shapes of a geometry control: up to 32 soft-edged boxes, each eight floats in the control's
// 256-float block (direction, size x, size y, sharpness, exponent, intensity, centre x, centre y). The
// set of 32 shapes holds the list rules (add, select, duplicate, delete, invert), the conversions between
// a shape's relative values and view pixels, and the pointer rules for hovering, moving and resizing; it
// is driven by plain calls, so it works without widgets or events.
#include <QColor>
#include <QObject>
#include <QPoint>
#include <array>
#include <memory>

#include "gui/base/clamped.h"
#include "ui/views/boundedrect.h"

class HDRPositionPicker;
class QPainter;

#include "engine/core/params.h"  // MP_MAX_GEOMETRYSETS

enum EGeometryDirection : int { eGD_NONE = 0, eGD_POSITIVE = 1, eGD_NEGATIVE = 2 };
enum EGeometryState : int { eGS_IDLE = 0, eGS_HOVERED = 1, eGS_SELECTED = 2, eGS_MOVING = 3, eGS_RESIZING = 4 };
enum EGeometryDisplay : int { eGDM_NONE = 0, eGDM_SINGLE = 1, eGDM_ALL = 2 };

struct SGeometryParams {
    int iDirection = eGD_NONE;
    Helper::SClampedValue sizeX, sizeY, sharpness, exponent, intensity, centerX, centerY;

    void Clear();
};

class CGeometry;
class CGeometryHandleSet;

struct SGeometryHandle {
    enum : int { eLEFT = 1, eTOP = 2, eRIGHT = 4, eBOTTOM = 8 };

    CGeometryHandleSet* pOwner = nullptr;
    int iSides = 0;
    bool bVisible = false;
    bool bHovered = false;
    bool bDragging = false;
    QPoint position;
    QPoint grabOffset;

    void Reset();
    // Places the handle on its shape's box and decides whether it shows.
    void Update();
    int HitRadius() const;
    void MouseMove(const QPoint& pointer, bool noButtons);
    void Paint(QPainter& painter) const;
};

class CGeometryHandleSet {
public:
    explicit CGeometryHandleSet(CGeometry* owner);
    void Reset();
    void MousePress(const QPoint& pointer);
    void MouseRelease(bool leftButton);
    void MouseMove(const QPoint& pointer, bool noButtons);
    bool IsDragging() const;
    bool AnyVisibleHovered() const;
    // Distance to the nearest neighbour in its row or column (and to the centre for an edge handle).
    int MinDistance(const SGeometryHandle& handle) const;

    CGeometry* Owner() const { return m_pOwner; }
    std::array<SGeometryHandle, 8>& Handles() { return m_Handles; }
    const std::array<SGeometryHandle, 8>& Handles() const { return m_Handles; }

private:
    CGeometry* m_pOwner;
    std::array<SGeometryHandle, 8> m_Handles;
};

class CGeometrySet;

class CGeometry : public QObject {
    Q_OBJECT
public:
    CGeometry(CGeometrySet* set, int index);
    ~CGeometry() override;

    int Index() const { return m_iIndex; }
    int State() const { return m_iState; }
    void SetState(int state) { m_iState = state; }
    bool InUse() const { return m_Params.iDirection != eGD_NONE; }
    bool IsSelected() const { return m_iState >= eGS_SELECTED && m_iState <= eGS_RESIZING; }
    SGeometryParams& Params() { return m_Params; }
    const SGeometryParams& Params() const { return m_Params; }
    CGeometryHandleSet& HandleSet() { return m_Handles; }
    const CGeometryHandleSet& HandleSet() const { return m_Handles; }
    CGeometrySet* Set() const { return m_pSet; }

    // State, drag offset, parameters and handles cleared, then a new shape of the given sign.
    void ResetAs(bool positive);
    void CopyFrom(const CGeometry& other);
    // Everything cleared; then, with a picker, this shape's eight floats read from it.
    void LoadFromPicker(const HDRPositionPicker* picker);
    void StoreToPicker(HDRPositionPicker* picker) const;
    // This shape's eight floats into the 256-float block when all shapes are displayed or this one is
    // hovered or selected.
    void WriteDisplayValues(float* block) const;
    QColor KindColor() const;

    QPoint CenterPixel() const;
    QPoint HalfSizePixel() const;
    CBoundedRect BoundingRect() const;
    void SetCenterPixel(const QPoint& point);
    void SetHalfSizePixel(const QPoint& halfSize);

    void UpdateHandles();
    bool HitsCenter(const QPoint& pointer) const;
    bool HitsShape(const QPoint& pointer) const;
    void MousePress(const QPoint& pointer, Qt::MouseButton button, bool force);
    void MouseMove(const QPoint& pointer, bool noButtons);
    void MouseRelease(const QPoint& pointer, Qt::MouseButton button, bool noButtons);

    void PaintOutline(QPainter& painter) const;
    void PaintCross(QPainter& painter) const;
    void PaintCenter(QPainter& painter) const;

signals:
    // A finished change the geometry control must take over.
    void SigUpdateGeometry();
    void SigSelectionChanged();

private:
    void ClearAll();

    int m_iIndex;
    CGeometrySet* m_pSet;
    int m_iState = eGS_IDLE;
    QPoint m_DragOffset;
    CGeometryHandleSet m_Handles;
    SGeometryParams m_Params;
};

// The 32 shapes with what they read of their view: the image rectangle and hit area in view pixels, the
// display mode, the pulse phase and the screen class.
class CGeometrySet {
public:
    CGeometrySet();
    ~CGeometrySet();

    CGeometry& operator[](int index) { return *m_Shapes[size_t(index)]; }
    const CGeometry& operator[](int index) const { return *m_Shapes[size_t(index)]; }

    // Every shape idle, free, cleared.
    void Clear();
    void SetAllIdle();
    int UsedCount() const;
    // The first shape with state 2..4, or -1.
    int SelectedIndex() const;
    bool HasFree() const;
    void AddGeometry(bool positive);
    void SelectGeometry(int index);
    void SelectOther(bool next);
    SGeometryParams SelectedParams() const;
    void DuplicateSelected();
    void DeleteSelected();
    void InvertGeometry(int index);

    void LoadFromPicker(const HDRPositionPicker* picker);
    void StoreToPicker(HDRPositionPicker* picker) const;

    void MousePress(const QPoint& pointer, Qt::MouseButton button);
    void MouseMove(const QPoint& pointer, bool noButtons);
    void MouseRelease(const QPoint& pointer, Qt::MouseButton button, bool noButtons);
    void ClearHover();

    CBoundedRect m_ImageRect;
    CBoundedRect m_HitArea;
    int m_iDisplayMode = eGDM_NONE;
    float m_fPhase = 0.0f;
    bool m_bLarge = false;

    // Sizes for the screen class: normal value or the large-desktop one.
    int Scaled(int normal, int large) const { return m_bLarge ? large : normal; }
    bool HitAreaContains(const QPoint& point) const;

private:
    std::array<std::unique_ptr<CGeometry>, MP_MAX_GEOMETRYSETS> m_Shapes;
};
