#pragma once
// The video dock's timeline: the source as a film strip of up to 65 thumbnails, the position as a marker,
// the processing range as two triangular handles with the strip greyed outside it, and one time text.
// The mouse moves the marker and the handles (a right click types a time); the dock's buttons call the
// same setters. The position lives here, the range in the dock's source description; every accepted
// change ends in the dock's Update. Thumbnails are extracted once per slot, with quick seeking at four
// times their size, inside the timeline's own job bracket. GUI thread only.
#include <QImage>
#include <QSize>

#include "gui/base/buffers.h"
#include "gui/kit/labels.h"

class QSettings;
class CVideoDockWidget;

class CTimelineLabel : public GUI::CBaseLabel {
    Q_OBJECT
public:
    enum EHandle : int { eHANDLE_NONE = 0, eHANDLE_POS = 1, eHANDLE_MIN = 2, eHANDLE_MAX = 3 };
    static constexpr int kSlots = 65;
    static constexpr int kStages = 6;

    explicit CTimelineLabel(CVideoDockWidget* dock);

    void Reset();
    void Load(QSettings& settings);
    void Save(QSettings& settings) const;
    void Refresh(bool skipExtraction);
    // Builds the strip; true when every active slot holds a frame.
    bool UpdateImage(const QString& sourcePath, const QSize& videoSize, bool skipExtraction);

    // The only ways the position and the range change; all refuse while a tool process runs.
    void SetPosVideoRel(float value);
    void SetPosRangeMinRel(float value, bool snapToEdge);
    void SetPosRangeMaxRel(float value, bool snapToEdge);
    void SetImageActiveState(int stage);
    int CalcHighestActiveStage(int width) const;
    bool AllActiveImagesLoaded() const;

    // Which thumbnail slots a stage shows: every 32nd at stage 0 down to every one at stage 5, or with the
    // options window's reduced timeline one stage sparser (slot 0 only at stage 0).
    static bool IsImageActive(int stage, int slot);
    static int ActiveCount(int stage);
    static int StripHeight();

    // Geometry of the current width: the pixel of a relative value and the left edge of slot i.
    int PixelOf(float value) const;
    int SlotX(int slot) const;
    int BandTop() const;
    int BandHeight() const;
    QSize ThumbnailSize() const;
    // The slot under a relative pointer position, -1 for none.
    int ImageIndexAt(float value) const;
    const QImage& StripImage() const { return m_StripImage; }
    const QImage& PlaceholderImage() const { return m_PlaceholderImage; }
    static QColor StripColor();
    static QColor PlaceholderColor();

    CVideoDockWidget* m_pDock;
    bool m_bDragging = false;
    bool m_bDirty = false;
    bool m_bRangeEnabled = true;
    bool m_bMinHandleActive = false;
    bool m_bMaxHandleActive = false;
    int m_iDurationMs = 0;
    int m_iImageActiveState = 0;
    EHandle m_eHover = eHANDLE_NONE;
    int m_iImageUnderMouse = -1;
    float m_fXPosRel = 0.0f;
    Helper::CGrowingBuffer<unsigned int> m_StripBuffer;
    QSize m_ImageSize{-2, -2};
    QImage m_PlaceholderImage;
    QImage m_Images[kSlots];
    float m_fImagePosRel[kSlots] = {};

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool ComposeStrip();
    void SetFilmStripBackground();
    void ShadeOutsideRange();
    void ShowStrip();
    void UpdateHandleActivity();
    void PaintRangeHandle(QPainter& painter, bool start);
    void PaintMarker(QPainter& painter);
    void PaintTimeText(QPainter& painter, int x, float value);
    void EnterTime();
    float RangeMin() const;
    float RangeMax() const;
    bool ToolRunning() const;

    QImage m_StripImage;  // over m_StripBuffer
};
