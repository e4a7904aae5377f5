#pragma once
// The measure module: a dialog for measuring distances in the result image against a reference length.
// A zoomable view shows the result or the reference image of the selected profile, measuring elements
// are lines with two end points in image fractions, and the controls pick the profile, the grid and the
// zoom. No command opens it yet; it is built for the measuring tools to come.
#include <QDialog>
#include <QColor>
#include <QImage>
#include <QScrollArea>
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
class QDoubleSpinBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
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

// A measuring profile: a reference line of known length on a reference picture, and the elements
// measured against it. The picture lies in profileFolder(number); the record and its elements are stored
// in the file m_strFileName + ".mmp" of profilesFolder().
struct SProfile {
    int m_iNumber = 0;
    int m_iUsable = 0;         // non-zero when the profile may be used
    QString m_strName;         // as the user typed it, shown in the profile box
    CLine m_ReferenceLine;
    float m_fReferenceLength = 0.0f;
    QString m_strUnit;         // unit of the reference length
    QString m_strFileName;     // plain file name without extension; empty in a default record
    std::vector<CElement> m_Elements;
};

// A name the user typed as a plain file name: separators, ".." and leading dots removed, so that joining
// it to a folder can never leave that folder; "Profile" when nothing is left.
QString PlainFileName(const QString& typed);
// The ".mmp" file of a profile's file name, inside profilesFolder().
QString ProfileFilePath(const QString& fileName);

// Writes a profile with its elements (write-then-rename, so a failed write keeps the old file); false
// with a message in error when it could not be written.
bool WriteProfileFile(const QString& path, const SProfile& profile, QString* error);
// Reads a profile file into profile; on any fault (missing, too large, newer version, damaged or
// truncated) false with a message in error, and profile is left as it was.
bool ReadProfileFile(const QString& path, SProfile& profile, QString* error);

// Largest zoom of an image in a view: the image's pixels magnified by maxFactor, at least the fitted
// view (1); 0 when either size is empty.
float MaxZoom(const QSizeF& view, const QSizeF& image, float maxFactor);
// The zoom at which one image pixel covers ratio view pixels, at least 1.
float ZoomForPixelRatio(const QSizeF& view, const QSizeF& image, float ratio);

// The zoom slider runs along a logarithmic scale of 1.1-steps from the fitted view (0) to the largest
// zoom (1): the position of a factor, clamped to 0..1 and 0 when the largest zoom is not above 1; and
// the factor at a slider fraction.
float ZoomSliderPosition(float factor, float maxZoom);
float ZoomFromSliderFraction(float fraction, float maxZoom);
// Side of one grid cell in view pixels: between a sixtieth and a fifth of the contents' smaller side
// (at least 3 each), chosen quadratically by the grid size (0..1, mapped onto the upper half of that
// span), scaled like the image.
float GridCellSize(float gridSize, const QSizeF& contents, float meanScale);

// The radar picture of a given size centred in the radar's inner rectangle.
QRectF RadarPictureRect(const QRectF& inner, const QSize& picture);
// The marked area on the radar: the view's zoom area (fractions of the image) on the picture rectangle.
QRectF RadarMarkedArea(const QRectF& picture, const QRectF& zoomArea);
// The zoom centre (fractions of the image, kept within 0..1) for a radar position.
QPointF RadarZoomCentre(const QRectF& picture, const QPointF& position);

// A 16-bit RGB picture with its size.
struct SSource {
    const uint16_t* pixels = nullptr;
    int width = 0, height = 0;
};

class CImage : public GUI::CBaseLabel {
    Q_OBJECT
public:
    explicit CImage(QWidget* parent = nullptr);

    // The result picture, and the reference picture shown while the show-reference flag is set; each
    // has its own zoom state.
    void SetSource(std::function<SSource()> source) { m_Source = std::move(source); }
    void SetReferenceSource(std::function<SSource()> source) { m_ReferenceSource = std::move(source); }
    void SetShowReference(bool show) { m_iActive = show ? 1 : 0; }
    // The picture shown now: the reference picture while the flag is set, else the result.
    SSource CurrentSource() const;
    bool ShowsReference() const { return m_iActive == 1; }
    // Rebuilds the display image from the source; false (and the old one stays) without a usable source.
    bool UpdateDisplayImage();
    void Update(unsigned flags);
    float ZoomFactor() const { return m_Zoom[m_iActive].factor; }
    QPointF ZoomCentre() const { return m_Zoom[m_iActive].centre; }
    QRectF ZoomArea() const { return m_Zoom[m_iActive].area; }
    float MaxZoom() const;
    float ZoomForPixelRatio(float ratio) const;
    // Centre and factor, the factor clamped between the fitted view and the largest zoom.
    void SetZoomParamRel(const QPointF& centre, float factor);
    float MeanScale() const;
    float ZoomSliderPosition() const { return MeasureModule::ZoomSliderPosition(ZoomFactor(), MaxZoom()); }
    // Zooms to the factor at a slider fraction around the current centre.
    void SetZoomFromSlider(float fraction);
    // Grid type (0 none, 1 rectangles, 2 circles), size 0..1, and whether the grid replaces the picture.
    void SetGrid(int type, float size, bool only);
    float GridCell() const { return m_fGridCell; }
    const QImage& DisplayImage() const { return m_Display; }
    void AddElement();
    const std::vector<CElement>& Elements() const { return m_Elements; }
    // Replaces the elements (a profile's), each then owned by this view.
    void SetElements(std::vector<CElement> elements);
    void RemoveElement(int index);
    CElement SelectedElement() const;
    // Loads a reference picture into the reference buffer; a missing file with a series loaded gives a
    // black picture of the series' full size. False leaves the buffer and the view as they were.
    bool LoadReferenceImageOfProfile(const QString& path);
    const std::vector<uint16_t>& ReferenceBuffer() const { return m_Reference; }
    QSize ReferenceSize() const { return m_ReferenceSize; }

signals:
    void SigUpdate(unsigned flags);
    void SigSetZoomArea(QRectF area);
    void SigSetSrcColor(QColor colour, QPointF position);
    void SigSetDstColor(QColor colour, QPointF position);
    void SigMouseColor(bool valid, QColor colour);

public slots:
    void OnWheel(int delta);
    void OnZoomIn();
    void OnZoomOut();
    void OnZoom1To1();
    void OnSetZoomCenter(QPointF centre);
    // At the fitted view: 1:1 around the image point under the view position; otherwise back to the
    // fitted view. Positions off the image do nothing.
    void OnDoubleClick(QPointF position);

public:
    // The image fraction under a position of the widget (outside 0..1 off the image).
    QPointF ImagePosition(const QPointF& position) const;
    // The widget position of an image fraction.
    QPointF ViewPosition(const QPointF& fraction) const;
    // Mouse handling of the elements: a press within a few pixels of an end point grabs that point, on
    // the line the whole element, elsewhere clears the selection; dragging moves what was grabbed,
    // kept on the image.
    void PressAt(const QPointF& position);
    void DragTo(const QPointF& position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void UpdateViewGeometry();
    QSizeF ViewSize() const;

    struct SZoom {
        QPointF centre{0.5, 0.5};
        float factor = 1.0f;
        QRectF area;
    };

    std::function<SSource()> m_Source;
    std::function<SSource()> m_ReferenceSource;
    Helper::CGrowingBuffer<unsigned int> m_Buffer;
    QImage m_Display;
    SZoom m_Zoom[2];
    int m_iActive = 0;  // 1 while the reference picture is shown
    QPointF m_Offset;
    QSizeF m_Zoomed;
    std::vector<CElement> m_Elements;
    QPointF m_DragFrom;  // image fraction of the last press or drag step
    bool m_bDragging = false;
    int m_iGridType = 0;
    float m_fGridSize = 0.5f;
    bool m_bGridOnly = false;
    float m_fGridCell = 0.0f;
    std::vector<uint16_t> m_Reference;
    QSize m_ReferenceSize;
};

// The overview: the whole picture, shrunk to fit, with the part the view shows marked. A click or drag
// centres the view there, the wheel zooms it.
class CRadarImage : public GUI::CBaseLabel {
    Q_OBJECT
public:
    CRadarImage(QWidget* parent, CImage* image);
    // Rebuilds the picture from the view's source; false (and the old picture stays) without a source or
    // room. Throws CExceptionInvalidParameter when the fitted picture would be below 1 x 1.
    bool UpdateImage();
    const QImage& Picture() const { return m_Picture; }
    QRectF PictureRect() const { return RadarPictureRect(GetInnerRect(), m_Picture.size()); }
    QRectF MarkedArea() const { return m_MarkedArea; }

signals:
    void SigUpdate(unsigned flags);
    void SigWheel(int delta);
    void SigSetZoomCenter(QPointF centre);

public slots:
    void OnSetZoomArea(QRectF area);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    CImage* m_pImage;
    std::vector<uint16_t> m_Scaled;
    std::vector<uint32_t> m_Buffer;
    QImage m_Picture;
    QRectF m_MarkedArea{0, 0, 1, 1};
};

class CRadarControls : public QWidget {
    Q_OBJECT
public:
    explicit CRadarControls(QWidget* parent, CImage* image);
    int GridType() const { return m_iGridType; }
    float GridSize() const { return m_fGridSize; }
    bool GridOnly() const { return m_bGridOnly; }
    CRadarImage* Radar() const { return m_pRadar; }
    QSlider* ZoomSlider() const { return m_pZoomSlider; }
    QPushButton* OneToOneButton() const { return m_pOneToOne; }
    void UpdateControls();
    // Bit 4 rebuilds the radar picture, bit 8 (or a rebuild) repaints it; then the controls follow.
    void Update(unsigned flags);

signals:
    void SigUpdate(unsigned flags);

public slots:
    void OnUpdate(unsigned flags);
    void OnGridSelected(int index);
    void OnGridSize();
    void OnGridOnly(bool only);
    void OnZoom();

private:
    CImage* m_pImage;
    CRadarImage* m_pRadar = nullptr;
    QPushButton* m_pOneToOne = nullptr;
    QCheckBox* m_pGridOnlyBox = nullptr;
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

// Zoom buttons of the view.
class CImageControls : public QWidget {
    Q_OBJECT
public:
    CImageControls(QWidget* parent, CImage* image);

signals:
    void SigUpdate(unsigned flags);

public slots:
    void OnUpdate(unsigned flags);
};

// A scroll area that remembers its vertical position until its range changes.
class CScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit CScrollArea(QWidget* parent);
    void RememberVerticalScrollPosition();
    // Puts the remembered position back when there is one within the scroll bar's range.
    void RestoreVerticalScrollPosition();
    int RememberedVerticalScrollPosition() const { return m_iRemembered; }

public slots:
    void VerticalRangeChanged(int minimum, int maximum);

private:
    int m_iRemembered = -1;
};

// The measured elements with their lengths, to select and remove them; usable while the result (not
// the reference picture) is shown.
class CPageControls : public QWidget {
    Q_OBJECT
public:
    CPageControls(QWidget* parent, CImage* image);
    // The five widgets: the list, remove and remove-all buttons, the count and the selected length.
    std::vector<QWidget*> Widgets() const;
    CScrollArea* ScrollArea() const { return m_pScroll; }
    QListWidget* List() const { return m_pList; }
    void UpdateList();

signals:
    void SigUpdate(unsigned flags);

public slots:
    void OnUpdate(unsigned flags);

private:
    CImage* m_pImage;
    CScrollArea* m_pScroll = nullptr;
    QListWidget* m_pList = nullptr;
    QPushButton* m_pRemove = nullptr;
    QPushButton* m_pRemoveAll = nullptr;
    QLabel* m_pCount = nullptr;
    QLabel* m_pLength = nullptr;
};

// Profile, reference picture and lengths: the profile box, the show-reference switch, the reference
// length of the current profile and the length of the selected element.
class CTopControls : public QWidget {
    Q_OBJECT
public:
    explicit CTopControls(QWidget* parent, CImage* image);

    const std::vector<SProfile>& Profiles() const { return m_Profiles; }
    int SelectedIndex() const { return m_iSelected; }
    // The selected record, or a default one (number 0, not usable) when nothing valid is selected.
    SProfile CurrentProfile() const;
    // Adds a profile, or replaces the one stored under the same file name, and selects it.
    void AddProfile(const SProfile& profile);
    bool ShowReference() const { return m_bShowReference; }
    void UpdateControls();

    QCheckBox* ShowReferenceBox() const { return m_pShowReference; }
    QComboBox* ProfileBox() const { return m_pProfileBox; }
    QDoubleSpinBox* ReferenceLengthBox() const { return m_pReferenceLength; }
    QDoubleSpinBox* MeasuredLengthBox() const { return m_pMeasuredLength; }
    QPushButton* NewProfileButton() const { return m_pNewProfile; }
    QPushButton* OpenProfileButton() const { return m_pOpenProfile; }
    QPushButton* SaveProfileButton() const { return m_pSaveProfile; }

signals:
    void SigUpdate(unsigned flags);

public slots:
    void OnShowReferenceImage();
    void OnProfileSelected(int index);
    void OnRefLength(double value);
    void OnLoadReferenceImage();

private:
    void FillProfileBox();

    CImage* m_pImage;
    std::vector<SProfile> m_Profiles;
    int m_iSelected = -1;
    bool m_bShowReference = false;
    QComboBox* m_pProfileBox = nullptr;
    QCheckBox* m_pShowReference = nullptr;
    QPushButton* m_pLoadReference = nullptr;
    QDoubleSpinBox* m_pReferenceLength = nullptr;
    QDoubleSpinBox* m_pMeasuredLength = nullptr;
    QPushButton* m_pNewProfile = nullptr;
    QPushButton* m_pOpenProfile = nullptr;
    QPushButton* m_pSaveProfile = nullptr;
};

}  // namespace MeasureModule

class CMeasureModule : public QDialog {
    Q_OBJECT
public:
    explicit CMeasureModule(QWidget* parent);
    MeasureModule::CImage* Image() const { return m_pImage; }
    MeasureModule::CRadarControls* RadarControls() const { return m_pRadarControls; }
    MeasureModule::CMeasureControls* MeasureControls() const { return m_pMeasureControls; }
    MeasureModule::CTopControls* TopControls() const { return m_pTopControls; }
    MeasureModule::CPageControls* PageControls() const { return m_pPageControls; }
    MeasureModule::CImageControls* ImageControls() const { return m_pImageControls; }
    QCheckBox* ShowReferenceBox() const { return m_pTopControls->ShowReferenceBox(); }

    // Reads every ".mmp" file of the profiles' folder into the profile box; damaged files are left out
    // (and left on disk). Called by the constructor.
    void LoadProfiles();
    // A new usable profile under the name the user typed, with the next free number, stored at once.
    bool NewProfile(const QString& typedName, QString* error);
    // Reads a profile file, adds it and shows its elements; false with a message and nothing changed
    // when the file is refused.
    bool OpenProfile(const QString& path, QString* error);
    // Stores the current profile with the view's elements; false with a message when there is no
    // profile or the file could not be written.
    bool SaveProfile(QString* error);

    void updatePageControls();

public slots:
    void OnUpdate(unsigned flags);
    void OnAbort();
    void OnClose();
    void OnNewProfile();
    void OnOpenProfile();
    void OnSaveProfile();
    void reject() override;

private:
    MeasureModule::SSource ReferenceImageOfProfile();

    MeasureModule::CImage* m_pImage = nullptr;
    MeasureModule::CTopControls* m_pTopControls = nullptr;
    MeasureModule::CRadarControls* m_pRadarControls = nullptr;
    MeasureModule::CMeasureControls* m_pMeasureControls = nullptr;
    MeasureModule::CPageControls* m_pPageControls = nullptr;
    MeasureModule::CImageControls* m_pImageControls = nullptr;
};
