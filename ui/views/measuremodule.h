#pragma once
// The measure module: a dialog for measuring distances in the result image against a reference length.
// A zoomable view shows the result or the reference image of the selected profile, measuring elements
// are lines with two end points in image fractions, and the controls pick the profile, the grid and the
// zoom. No command opens it yet; it is built for the measuring tools to come.
#include <QDialog>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "gui/base/buffers.h"
#include "gui/kit/labels.h"

class QCheckBox;
class QComboBox;
class QSlider;

namespace MeasureModule {

// Update flags: 1 rebuild the display image, 2 repaint the view, 4 rebuild the radar, 8 repaint it.
enum EUpdate : unsigned { eREBUILD_VIEW = 1, eREPAINT_VIEW = 2, eREBUILD_RADAR = 4, eREPAINT_RADAR = 8 };

struct CPoint {
    bool m_bFlag1 = false, m_bFlag2 = false;
    QPointF m_Position;  // fractions of the image
};

struct CLine {
    bool m_bFlag1 = false, m_bFlag2 = false;
    CPoint m_A;
    int32_t m_iValueA1 = 0, m_iValueA2 = 0;
    CPoint m_B;
    int32_t m_iValueB1 = 0, m_iValueB2 = 0;

    // Copies everything but the second flag, which becomes false.
    void Assign(const CLine& other);
    float Length() const;
};

class CImage;

struct CElement : CLine {
    CImage* m_pOwner = nullptr;
    int m_iKind = 0;  // 1 for elements added by the measure controls

    // End points a quarter of the image from (x, y) on each axis.
    void SetAround(const QPointF& centre);
};

// The profiles' folder ("Measure Profiles" in the per-user folder) and one profile's folder, made when
// missing; a negative number gives an empty path.
QString profilesFolder();
QString profileFolder(int number);

// Largest zoom of an image in a view: the image's pixels magnified by maxFactor, at least the fitted
// view (1); 0 when either size is empty.
float MaxZoom(const QSizeF& view, const QSizeF& image, float maxFactor);
// The zoom at which one image pixel covers ratio view pixels, at least 1.
float ZoomForPixelRatio(const QSizeF& view, const QSizeF& image, float ratio);

// A 16-bit RGB picture with its size.
struct SSource {
    const uint16_t* pixels = nullptr;
    int width = 0, height = 0;
};

class CImage : public GUI::CBaseLabel {
    Q_OBJECT
public:
    explicit CImage(QWidget* parent = nullptr);

    void SetSource(std::function<SSource()> source) { m_Source = std::move(source); }
    // Rebuilds the display image from the source; false (and the old one stays) without a usable source.
    bool UpdateDisplayImage();
    void Update(unsigned flags);
    float ZoomFactor() const { return m_fFactor; }
    QPointF ZoomCentre() const { return m_Centre; }
    QRectF ZoomArea() const { return m_Area; }
    float MaxZoom() const;
    float ZoomForPixelRatio(float ratio) const;
    // Centre and factor, the factor clamped between the fitted view and the largest zoom.
    void SetZoomParamRel(const QPointF& centre, float factor);
    const QImage& DisplayImage() const { return m_Display; }
    void AddElement();
    const std::vector<CElement>& Elements() const { return m_Elements; }
    CElement SelectedElement() const;
    // Loads a reference picture into the reference buffer; false leaves the buffer and the view as they were.
    bool LoadReferenceImageOfProfile(const QString& path);
    const std::vector<uint16_t>& ReferenceBuffer() const { return m_Reference; }
    QSize ReferenceSize() const { return m_ReferenceSize; }

signals:
    void SigUpdate(unsigned flags);
    void SigSetZoomArea(QRectF area);

public slots:
    void OnWheel(int delta);
    void OnZoomIn();
    void OnZoomOut();
    void OnZoom1To1();
    void OnSetZoomCenter(QPointF centre);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateViewGeometry();
    QSizeF ViewSize() const;

    std::function<SSource()> m_Source;
    Helper::CGrowingBuffer<unsigned int> m_Buffer;
    QImage m_Display;
    QPointF m_Centre{0.5, 0.5};
    float m_fFactor = 1.0f;
    QRectF m_Area;
    QPointF m_Offset;
    QSizeF m_Zoomed;
    std::vector<CElement> m_Elements;
    std::vector<uint16_t> m_Reference;
    QSize m_ReferenceSize;
};

class CRadarControls : public QWidget {
    Q_OBJECT
public:
    explicit CRadarControls(QWidget* parent, CImage* image);
    int GridType() const { return m_iGridType; }
    float GridSize() const { return m_fGridSize; }
    bool GridOnly() const { return m_bGridOnly; }

signals:
    void SigUpdate(unsigned flags);

public slots:
    void OnGridSelected(int index);
    void OnGridSize();
    void OnGridOnly(bool only);
    void OnZoom();

private:
    CImage* m_pImage;
    QComboBox* m_pGridBox = nullptr;
    QSlider* m_pGridSizeSlider = nullptr;
    QSlider* m_pZoomSlider = nullptr;
    int m_iGridType = 0;
    float m_fGridSize = 0.5f;
    bool m_bGridOnly = false;
};

class CMeasureControls : public QWidget {
    Q_OBJECT
public:
    explicit CMeasureControls(QWidget* parent, CImage* image);

signals:
    void SigUpdate(unsigned flags);

public slots:
    void OnElement(int index);

private:
    CImage* m_pImage;
};

}  // namespace MeasureModule

class CMeasureModule : public QDialog {
    Q_OBJECT
public:
    explicit CMeasureModule(QWidget* parent);
    MeasureModule::CImage* Image() const { return m_pImage; }
    MeasureModule::CRadarControls* RadarControls() const { return m_pRadarControls; }
    MeasureModule::CMeasureControls* MeasureControls() const { return m_pMeasureControls; }
    QCheckBox* ShowReferenceBox() const { return m_pShowReference; }

public slots:
    void OnUpdate(unsigned flags);
    void OnShowReferenceImage();

private:
    MeasureModule::CImage* m_pImage = nullptr;
    MeasureModule::CRadarControls* m_pRadarControls = nullptr;
    MeasureModule::CMeasureControls* m_pMeasureControls = nullptr;
    QCheckBox* m_pShowReference = nullptr;
    bool m_bShowReference = false;
};
