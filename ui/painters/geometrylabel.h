#pragma once
// The geometry painter's image area: the current image with the mask of the shapes rendered into it by
// the engine, and each shape's outline, centre marker and resize handles over it. Every pointer event
// goes to the shapes and ends with SigUpdate, to which the painter answers by rendering again.
#include <cstdint>
#include <functional>

#include "gui/base/buffers.h"
#include "gui/kit/labels.h"
#include "ui/painters/geometryshapes.h"

class CGeometryPainter;

class CGeometryLabel : public GUI::CBaseLabel {
    Q_OBJECT
public:
    // The image shown (interleaved 16-bit RGB) with its size; null when there is none.
    using ImageSource = std::function<const uint16_t*(int& width, int& height)>;

    explicit CGeometryLabel(CGeometryPainter* painter);
    ~CGeometryLabel() override;

    void Clear();
    // Renders the view; keeps the previous picture when the image is missing or changed its size.
    void UpdateView();
    bool HitAreaContains(const QPoint& point) const { return m_Shapes.HitAreaContains(point); }
    void AdvancePhase(float milliseconds);
    float Phase() const { return m_Shapes.m_fPhase; }
    // The size of the image the view belongs to; (0, 0) stops rendering.
    void SetImageSize(int width, int height);
    void SetImageSource(ImageSource source) { m_ImageSource = std::move(source); }
    bool HasPixmap() const;

    CGeometrySet& Shapes() { return m_Shapes; }
    const CBoundedRect& ImageRect() const { return m_Shapes.m_ImageRect; }
    int UsedCount() const { return m_Shapes.UsedCount(); }
    void AddGeometry(bool positive) { m_Shapes.AddGeometry(positive); }
    void SelectGeometry(int index) { m_Shapes.SelectGeometry(index); }
    void SelectOther(bool next) { m_Shapes.SelectOther(next); }
    SGeometryParams SelectedParams() const { return m_Shapes.SelectedParams(); }
    void DuplicateSelected() { m_Shapes.DuplicateSelected(); }
    void DeleteSelected() { m_Shapes.DeleteSelected(); }
    void InvertGeometry(int index) { m_Shapes.InvertGeometry(index); }
    // Renders done by the engine (for the tests: pulse ticks repaint without rendering).
    int RenderCount() const { return m_iRenders; }

signals:
    void SigUpdate();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    const uint16_t* CurrentImage(int& width, int& height) const;
    bool PointerInside() const;
    int DisplayMode() const;

    CGeometryPainter* m_pPainter;
    int m_iImageWidth = -1;
    int m_iImageHeight = -1;
    Helper::CGrowingBuffer<unsigned int> m_ViewBuffer;
    CGeometrySet m_Shapes;
    float m_DisplayBlock[8 * MP_MAX_GEOMETRYSETS] = {};
    ImageSource m_ImageSource;
    int m_iRenders = 0;
};
