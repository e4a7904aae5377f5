#pragma once
// The picker of an operator's spatial and curve parameters: a position on the image, a line across it, a
// six-knot curve, a colour on the colour wheel, or 128 points that describe up to 32 geometric shapes.
// It keeps the parameter's 256 values (128 points x, y, fractions of the picture), draws them over a small
// rendering of the current image, lets the user drag them, type them into value boxes or pick them from
// the main image view, and announces every finished change with valueUpdated().
//
// Coordinates: x runs 0 (left) to 1 (right); y runs 0 (top) to 1 (bottom) except in curve mode, where the
// stored y runs upwards (0 at the bottom) so that a knot is an (input, output) pair of a gradation.
#include <QLabel>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

#include "gui/kit/global_state.h"

class QStackedWidget;
class QComboBox;
class QPushButton;
class QSpinBox;

namespace GUI {
class CComboBox;
class CPushButton;
class CSpinBox;
}  // namespace GUI

// Which pick mode runs program-wide: 4 the colour pipette, 0 the position pick, -1 none. The image view
// shows its magnifier while it is 4.
extern int g_iPositionPickerMode;

enum EPositionPickerMode : int {
    ePPM_POSITION = 0,  // point 0
    ePPM_LINE = 1,      // points 0 and 1, the end points
    ePPM_CURVE = 3,     // points 0 to 5, the knots in x order
    ePPM_COLOR = 4,     // point 0 the wheel place, values 2..4 red, green, blue in steps of 1/255
    ePPM_GEOMETRY = 5,  // all 128 points, 32 shapes of 8 values; no picture
};

// The picture: reports mouse positions as fractions of its own size, clamped to 0..1. A move with the left
// button held is a drag, any other move a plain move.
class HDRPositionPickerLabel : public QLabel {
    Q_OBJECT
public:
    explicit HDRPositionPickerLabel(QWidget* parent);

signals:
    void mouseMove(float x, float y);
    void mouseDrag(float x, float y);
    void mousePress(float x, float y);
    void mouseRelease(float x, float y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    float relX(const QPointF& pos) const;
    float relY(const QPointF& pos) const;
};

class HDRPositionPicker : public QWidget, public IGlobalStateReceiver {
    Q_OBJECT
public:
    static constexpr int kPoints = 128;
    static constexpr int kValues = 2 * kPoints;

    // presetFamily matters in curve mode only: 0 gradation presets, 1 effect presets.
    HDRPositionPicker(int mode, const QString& title, QWidget* parent, int presetFamily = 0);
    ~HDRPositionPicker() override;

    int mode() const { return m_iMode; }

    // Stores a point and shows it in the value boxes (their signals blocked). In colour mode the index is
    // ignored: (x, y) is the wheel place and red, green and blue follow from the wheel. An index of 128 or
    // more is not written.
    void setPoint(float x, float y, unsigned index);
    void setDefaultPoint(float x, float y, unsigned index);
    // 256 values each.
    void getPoints(float* values) const;
    void getDefaultPoints(float* values) const;
    const float* points() const { return m_fPoints; }
    // Makes the defaults current (in curve mode: the preset of the family and index); refresh redraws.
    void applyPositions(bool refresh);

    // Colour mode only: r, g, b in 0..1 are truncated to whole 1/255 steps.
    void setColor(float r, float g, float b);
    void setDefaultColor(float r, float g, float b);
    // Colour mode only: r, g, b in 0..255; the wheel place follows the colour.
    void setColorRGB(int r, int g, int b);

    void setMarkerType(int type) { m_iMarkerType = type; }
    void setCurveColor(int colour) { m_iCurveColor = colour; }
    int markerType() const { return m_iMarkerType; }
    int curveColor() const { return m_iCurveColor; }

    // Value ranges of the position boxes and the picture's height follow the current series' image, whose
    // aspect the picture takes between three quarters of the square and the full square. Without a series
    // holding an image nothing changes.
    void fitToImage();
    // Redraws the picture: the series' preview image (position, line and curve modes) or the background,
    // with this mode's overlays.
    void updateImage();
    void emitValueUpdated() { emit valueUpdated(); }

    // Shape n owns points 4n to 4n + 3; shapes are numbered 0 to 31. Null pointers are skipped.
    void getGeometry(float* a, float* b, float* c, float* d, float* e, float* f, float* g, float* h,
                     unsigned shape) const;
    void setGeometry(float a, float b, float c, float d, float e, float f, float g, float h, unsigned shape);

    // ---- Curve mode (preset tables, strength and mirror steps and the curve files: curvetools.h)

    // Chooses the family's preset as the curve (through its list) and makes the curve the default.
    void setSplinePreset(int family, int index);
    // Shows in the family's list which preset the current curve equals (item 0 when none), silently.
    void selectMatchingPreset();
    // Knots 0 to 5 as "x1", "y1" ... "x6", "y6".
    bool savePoints(const QString& fileName);
    // Reads knots 0 to 5; a file with a value that is no finite number, or whose knots cannot be ordered
    // with the drag spacing, changes nothing. False when refused. The list shows item 0 in any case.
    bool loadPoints(const QString& fileName);
    int presetFamily() const { return m_iPresetFamily; }
    int presetIndex() const { return m_iPresetIndex; }

    // ---- Parts, for the dock and for tests
    HDRPositionPickerLabel* picture() const { return m_pPicture; }
    QLabel* titleLabel() const { return m_pTitleLabel; }
    QStackedWidget* stack() const { return m_pStack; }
    GUI::CSpinBox* spinBox(int i) const { return m_pSpinBox[i]; }
    QLabel* spinLabel(int i) const { return m_pSpinLabel[i]; }
    GUI::CPushButton* pipetteButton() const { return m_pPipetteButton; }
    GUI::CPushButton* positionButton() const { return m_pPositionButton; }
    GUI::CComboBox* gradationCombo() const { return m_pGradationCombo; }
    GUI::CComboBox* effectCombo() const { return m_pEffectCombo; }
    // The curve tools: to clipboard, from clipboard, decrease, increase, mirror left-right, mirror
    // up-down, save, load.
    GUI::CPushButton* curveButton(int i) const { return m_pCurveButtons[i]; }
    int selected() const { return m_iSelected; }

    // IGlobalStateReceiver: the pick mode on the image view.
    void Activated() override;
    void Released() override;
    bool TestEvent(QObject* watched, QEvent* event) override;

signals:
    void valueUpdated();

public slots:
    void spinboxEditingFinished();
    void comboBoxIndexChanged(int index);
    void mouseMove(float x, float y);
    void mouseDrag(float x, float y);
    void mousePress(float x, float y);
    void mouseRelease(float x, float y);
    void pipetteButtonClicked();
    void OnPositionButtonClicked();
    void toClipboardButtonClicked();
    void fromClipboardButtonClicked();
    void increaseButtonClicked();
    void decreaseButtonClicked();
    void horMirrorButtonClicked();
    void verMirrorButtonClicked();
    void saveButtonClicked();
    void loadButtonClicked();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setupMode(int mode);
    void buildCurveList(int family);
    void buildCurveTools();
    void constrainPoint(float& x, float& y, unsigned index) const;
    void movePoint(float x, float y, unsigned index);
    void refreshValueBoxes();
    // Both lists that exist show item 0 (custom), silently.
    void showCustomCurve();
    // Redraw and announce, the end of every curve tool.
    void finishCurveEdit();
    QString clipboardPath() const;

    bool m_bShown = false;
    // A preset chosen while the picker was hidden (the panel builds every page hidden): its picture is drawn
    // when the picker is painted next, once.
    bool m_bImageStale = false;
    int m_iMode = -1;
    float m_fPoints[kValues] = {};
    float m_fDefaultPoints[kValues] = {};
    int m_iPresetFamily = 0;
    int m_iPresetIndex = 1;
    int m_iCurveColor = 0;
    int m_iMarkerType = 0;
    int m_iSelected = -1;
    QLabel* m_pTitleLabel = nullptr;
    QStackedWidget* m_pStack = nullptr;
    GUI::CPushButton* m_pPipetteButton = nullptr;
    GUI::CPushButton* m_pPositionButton = nullptr;
    QLabel* m_pSpinLabel[3] = {};
    GUI::CSpinBox* m_pSpinBox[3] = {};
    GUI::CComboBox* m_pGradationCombo = nullptr;
    GUI::CComboBox* m_pEffectCombo = nullptr;
    GUI::CPushButton* m_pCurveButtons[8] = {};
    HDRPositionPickerLabel* m_pPicture = nullptr;
    QWidget* m_pButtonPage = nullptr;
    bool m_bPressed = false;
    bool m_bPipetteUnderMouse = false;
    bool m_bPositionUnderMouse = false;
    // The redraw's picture, kept between redraws (a drag redraws at every step).
    std::vector<uint32_t> m_Picture;
};
