#pragma once
// The luminance bar of the compare dock: a grey ramp (black left, white right) with a low and a high
// threshold marker, each a relative level 0..1. The dock hands both thresholds and its zone type (0 off,
// 1..3 the luminance mode + 1) to the split render, which hatches the matching pixels; the bar hatches
// the same zone on its ramp. The high marker stays at least kMinGap above the low one (or at 1).
#include <QLabel>

#include "gui/base/buffers.h"
#include "gui/base/clamped.h"
#include "gui/kit/labels.h"

class CLuminanceLabel;

// The two thresholds and the rule that keeps them apart; no widget.
struct SLuminanceThresholds {
    static constexpr float kMinGap = 0.05f;
    static constexpr float kDefaultLow = 1.0f / 22.0f;
    static constexpr float kDefaultHigh = 21.0f / 22.0f;

    float m_fLow = kDefaultLow;
    float m_fHigh = kDefaultHigh;

    // Marker 0 (low) or 1 (high) to v clamped to 0..1; the other marker is pushed to keep the gap.
    void SetMarker(int index, float v);
    float Value(int index) const { return index == 0 ? m_fLow : m_fHigh; }
    static float DefaultOf(int index) { return index == 0 ? kDefaultLow : kDefaultHigh; }
};

// Horizontal pixel of a marker of value v on a label w pixels wide: the ramp spans columns 4 .. w - 5.
// Clamped into the interval spanned by 4 and w - 5 (the bounds swap roles below 9 pixels).
int LuminanceMarkerX(int width, float value);
// The value a dragged marker takes at pixel x: x clamped to [4, w - 5], then (x - 4) / (w - 8) within
// 0..1, then the marker's own limit ([0, 0.95] low, [0.05, 1] high).
float LuminanceDragValue(int width, int x, int index);

struct CLuminanceMarker {
    CLuminanceLabel* m_pLabel = nullptr;
    Helper::SClampedValue m_Value;
    bool m_bHover = false;
    bool m_bDragging = false;
    int m_iDragOffset = 0;  // marker x minus press x
};

class CLuminanceLabel : public GUI::CBaseLabel {
    Q_OBJECT
public:
    explicit CLuminanceLabel(QWidget* parent = nullptr);

    // Markers back to 1/22 and 21/22, hover, drag and offset cleared.
    void ResetMarkers();
    void SetMarker(int index, float value);
    float LowThreshold() const { return m_Thresholds.m_fLow; }
    float HighThreshold() const { return m_Thresholds.m_fHigh; }
    const CLuminanceMarker& Marker(int index) const { return m_Markers[index & 1]; }
    // Renders the ramp for the zone type and makes it the label's pixmap; on failure the pixmap stays.
    void UpdateBar(int zoneType);

signals:
    void SigUpdate();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool HasPixmap() const;
    void SyncMarkers();

    CLuminanceMarker m_Markers[2];
    SLuminanceThresholds m_Thresholds;
    Helper::CGrowingBuffer<unsigned int> m_Buffer;
};
