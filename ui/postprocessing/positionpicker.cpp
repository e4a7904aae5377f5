// The position, line, curve, colour and geometry picker of the parameter pages.
#include "ui/postprocessing/positionpicker.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "engine/core/services/colorwheel.h"
#include "engine/core/services/strip.h"
#include "engine/core/settings/interface.h"
#include "gui/base/program.h"
#include "gui/kit/buttons.h"
#include "gui/kit/cursors.h"
#include "gui/kit/edits.h"
#include "gui/kit/messages.h"
#include "gui/kit/screen.h"
#include "gui/kit/spinboxes.h"
#include "gui/kit/style.h"
#include "model/series.h"
#include "ui/mainwindow/threadsafepixmap.h"
#include "ui/postprocessing/curvetools.h"
#include "ui/preview/imagepreview.h"
#include "ui/preview/previewlabel.h"

// Lets a user edit normalised points, a curve or a colour by mouse, by number boxes, from a preset
// list or by picking on the image view. The values share one float array: x,y pairs, or in colour
// mode the wheel position followed by red, green and blue. Input usually passes constrainPoint,
// then setPoint, then updateImage, which has the engine render the picture; valueUpdated tells
// listeners when a gesture or edit is complete. The constructor's mode decides which child widgets
// exist, so code shared between modes tests the pointers. A pick runs through CGlobalState, with
// this number telling the image view its state, -1 meaning none.
int g_iPositionPickerMode = -1;

namespace {

// The picker whose pick mode runs: a destroyed picker must not stay the application's receiver.
HDRPositionPicker* s_pPicking = nullptr;

// The width step S of the screen class; the picture is S + 233 pixels square.
int WidthStep()
{
    // With the 233 added, the picture sides are 483, 383 and 313 pixels for the large, medium and
    // remaining screen classes.
    switch (GUI::CurrentScreenClass()) {
    case GUI::eSCREEN_LARGE:
        return 250;
    case GUI::eSCREEN_MEDIUM:
        return 150;
    default:
        return 80;
    }
}

// The markup makes Qt treat the tip as rich text, which it wraps into lines instead of showing one
// long row.
QString Tip(const QString& text) { return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>"); }

// Setting a style sheet replaces the widget's previous one, so colour mode has to append this text
// to its border rule instead of setting it separately.
const QString kNoStepButtons = QStringLiteral(
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }");

// Background of the picture without an image: 0x2E in the high byte of each 16-bit channel.
constexpr int kBackground = 0x2E00;

}  // namespace

// ---- Picture label

HDRPositionPickerLabel::HDRPositionPickerLabel(QWidget* parent) : QLabel(parent) { setMouseTracking(true); }

// Gives the position as a fraction of the label's width. Qt keeps sending moves to the pressed
// widget when the mouse leaves it, so the clamp is needed: x = 600 on a 483-pixel label gives 1.0,
// x = -20 gives 0.0. A label without width gives 0 instead of a division by zero.
float HDRPositionPickerLabel::relX(const QPointF& pos) const
{
    return width() > 0 ? std::clamp(float(pos.x()) / float(width()), 0.0f, 1.0f) : 0.0f;
}

// Same rule as relX for the height; 0 is the top edge, so curve mode has to flip the result.
float HDRPositionPickerLabel::relY(const QPointF& pos) const
{
    return height() > 0 ? std::clamp(float(pos.y()) / float(height()), 0.0f, 1.0f) : 0.0f;
}

void HDRPositionPickerLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    emit mousePress(relX(event->position()), relY(event->position()));
}

void HDRPositionPickerLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    emit mouseRelease(relX(event->position()), relY(event->position()));
}

void HDRPositionPickerLabel::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    // Mouse tracking delivers moves without a button too. Those go out as mouseMove, which looks
    // for the point under the mouse; with the left button held they become mouseDrag, which keeps
    // the point already found. Merging the two would let a fast drag lose its point.
    if (event->buttons() & Qt::LeftButton)
        emit mouseDrag(relX(event->position()), relY(event->position()));
    else
        emit mouseMove(relX(event->position()), relY(event->position()));
}

// ---- Construction

HDRPositionPicker::HDRPositionPicker(int mode, const QString& title, QWidget* parent, int presetFamily)
    : QWidget(parent)
{
    // The image view asks the pick state for its magnifier.
    static const bool pickStateInstalled = [] {
        // The function-local static runs this once per process, at the first picker. The lambda
        // captures no picker, so it stays valid after that picker is destroyed and reads the
        // current global at each call.
        _QPreviewLabel::setPickStateSource([] { return g_iPositionPickerMode; });
        return true;
    }();
    (void)pickStateInstalled;

    const bool large = GUI::IsLargeScreen();
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The fixed-size constraint keeps the picker at its size hint, so hiding a box or changing the
    // picture's height resizes the whole widget.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* top = new QHBoxLayout();
    top->setSpacing(0);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(top);

    // Geometry mode gets neither title nor picture; its points are set through the value methods.
    if (mode != ePPM_GEOMETRY) {
        m_pTitleLabel = new QLabel(title, this);
        m_pTitleLabel->setStyleSheet(large ? QStringLiteral("font-size: 18px;") : QStringLiteral("font-size: 14px;"));
        top->addWidget(m_pTitleLabel, 1, Qt::AlignLeft | Qt::AlignVCenter);
    }

    // Page order matters: the button page is added here as index 0, and buildCurveList later adds
    // the preset list as index 1. setupMode selects the pages by these numbers.
    m_pStack = new QStackedWidget(this);
    m_pStack->setMaximumWidth(large ? 220 : 120);
    top->addWidget(m_pStack, 2);
    m_pButtonPage = new QWidget(m_pStack);
    m_pStack->addWidget(m_pButtonPage);
    auto* buttons = new QHBoxLayout(m_pButtonPage);
    buttons->setSpacing(0);
    buttons->setContentsMargins(2, 2, 2, 2);
    buttons->setAlignment(Qt::AlignRight);

    // Both pick buttons are created hidden, and setupMode shows the one that fits the mode. Curve
    // and geometry modes have no pick buttons, which is why Activated and Released test the
    // pointers.
    if (mode != ePPM_CURVE && mode != ePPM_GEOMETRY) {
        const int side = large ? 30 : 22;
        auto pickButton = [&](const QString& icon, const char* tip) {
            auto* b = new GUI::CPushButton(m_pButtonPage);
            b->setIcon(QIcon::fromTheme(icon, QIcon()));
            b->setToolTip(Tip(tr(tip)));
            b->setCheckable(true);
            b->setFixedSize(side, side);
            b->hide();
            buttons->addWidget(b);
            return b;
        };
        m_pPipetteButton = pickButton(QStringLiteral("Pipette"), "Pipette");
        m_pPositionButton = pickButton(QStringLiteral("PositionPicker"), "tooltip Position Picker Position Pick Button");
        connect(m_pPipetteButton, &QPushButton::clicked, this, &HDRPositionPicker::pipetteButtonClicked);
        connect(m_pPositionButton, &QPushButton::clicked, this, &HDRPositionPicker::OnPositionButtonClicked);
    }

    // Position and colour share these three boxes. The range 0 to 255 suits a colour channel; in
    // position mode fitToImage replaces the maximum with the image size, and setupMode hides the
    // third box.
    if (mode == ePPM_POSITION || mode == ePPM_COLOR) {
        for (int i = 0; i < 3; ++i) {
            m_pSpinLabel[i] = new QLabel(QStringLiteral("#:"), m_pButtonPage);
            m_pSpinLabel[i]->setFixedWidth(20);
            m_pSpinLabel[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_pSpinBox[i] = new GUI::CSpinBox(m_pButtonPage);
            m_pSpinBox[i]->setFixedWidth(large ? 50 : 40);
            m_pSpinBox[i]->setButtonSymbols(QAbstractSpinBox::NoButtons);
            m_pSpinBox[i]->setRange(0, 255);
            m_pSpinBox[i]->setContextMenuPolicy(Qt::NoContextMenu);
            // Without keyboard tracking a typed number is reported when the entry is finished.
            // Typing 200 gives one change, not the three changes 2, 20 and 200, each of which
            // would move the point and emit valueUpdated.
            m_pSpinBox[i]->setKeyboardTracking(false);
            buttons->addWidget(m_pSpinLabel[i]);
            buttons->addWidget(m_pSpinBox[i]);
            connect(m_pSpinBox[i], &QSpinBox::valueChanged, this, &HDRPositionPicker::spinboxEditingFinished);
        }
    }

    // Must follow the button page, so that the list becomes page 1 of the stack.
    if (mode == ePPM_CURVE) buildCurveList(presetFamily);

    if (mode != ePPM_GEOMETRY) {
        m_pPicture = new HDRPositionPickerLabel(this);
        const int side = WidthStep() + 233;
        m_pPicture->setFixedSize(side, side);
        // updateImage renders at exactly the label's size, so the pixmap is shown unscaled.
        m_pPicture->setScaledContents(false);
        layout->addWidget(m_pPicture);
        connect(m_pPicture, &HDRPositionPickerLabel::mouseMove, this, &HDRPositionPicker::mouseMove);
        connect(m_pPicture, &HDRPositionPickerLabel::mouseDrag, this, &HDRPositionPicker::mouseDrag);
        connect(m_pPicture, &HDRPositionPickerLabel::mousePress, this, &HDRPositionPicker::mousePress);
        connect(m_pPicture, &HDRPositionPickerLabel::mouseRelease, this, &HDRPositionPicker::mouseRelease);
    }

    // Called after the picture is in the layout, so that the row of buttons lands below it.
    // setupMode comes last because it touches the widgets made above.
    if (mode == ePPM_CURVE) buildCurveTools();
    setupMode(mode);
}

HDRPositionPicker::~HDRPositionPicker()
{
    // A pick mode of this picker ends with it: the application filter must not call a dead receiver.
    if (s_pPicking == this) {
        // The filter is removed before the pick state is cleared. Override cursors belong to the
        // whole application and are stacked, so one left behind would stay after the picker is
        // gone.
        CGlobalState::Remove();
        s_pPicking = nullptr;
        g_iPositionPickerMode = -1;
        if (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
    }
}

// Adjusts the widgets the constructor made for the same mode. It dereferences them without tests,
// so it must not be called with a mode whose widgets were not built.
void HDRPositionPicker::setupMode(int mode)
{
    const bool large = GUI::IsLargeScreen();
    switch (mode) {
    case ePPM_POSITION:
        for (int i = 0; i < 3; ++i) {
            m_pSpinBox[i]->setStyleSheet(kNoStepButtons);
            m_pSpinLabel[i]->setStyleSheet(large ? QStringLiteral("font-size: 14px;") : QStringLiteral("font-size: 11px;"));
        }
        m_pStack->setCurrentIndex(0);
        m_pSpinLabel[0]->setText(QStringLiteral(" X:"));
        m_pSpinLabel[1]->setText(QStringLiteral(" Y:"));
        m_pSpinLabel[2]->hide();
        m_pSpinBox[2]->hide();
        m_pPositionButton->show();
        break;
    case ePPM_LINE:
    case ePPM_GEOMETRY:
        // Line mode has a button page with nothing visible on it, and geometry mode an empty one,
        // so the whole stack is hidden.
        m_pStack->hide();
        break;
    case ePPM_CURVE:
        m_pStack->setCurrentIndex(1);
        break;
    case ePPM_COLOR: {
        // The three boxes stand for red, green and blue and are told apart by border colour
        // instead of by text, so two labels go and the first stays as a blank spacer.
        m_pStack->setCurrentIndex(0);
        m_pStack->setMinimumWidth(180);
        m_pPipetteButton->show();
        m_pSpinLabel[0]->setText(QStringLiteral(" "));
        m_pSpinLabel[0]->setStyleSheet(QStringLiteral("font-size: 11px;"));
        m_pSpinLabel[1]->hide();
        m_pSpinLabel[2]->hide();
        const char* colours[3] = {"red", "green", "blue"};
        for (int i = 0; i < 3; ++i)
            m_pSpinBox[i]->setStyleSheet(
                QStringLiteral("QSpinBox { border-style: solid; border-width: 2px; border-color: %1; } ")
                    .arg(QLatin1String(colours[i])) +
                kNoStepButtons);
        break;
    }
    default:
        break;
    }
    m_iMode = mode;
}

void HDRPositionPicker::showEvent(QShowEvent* event)
{
    // Applied at each show, so the placeholder is resolved with the style in force at that time.
    m_pButtonPage->setStyleSheet(
        GUI::Style().applyStyleSheetPlaceholders(QStringLiteral(".QWidget { background-color: #STYLE_BOXCOLOR+1; }")));
    // Sizing and the first render happen once. A pixmap already set by an earlier updateImage is
    // kept.
    if (!m_bShown) {
        m_bShown = true;
        adjustSize();
        // A page shown before any stack entry was loaded into it still shows what it edits.
        if (m_pPicture != nullptr && m_pPicture->pixmap().isNull()) updateImage();
    }
    QWidget::showEvent(event);
}

void HDRPositionPicker::paintEvent(QPaintEvent* event)
{
    // Carries out the render that comboBoxIndexChanged put off while the picker was hidden. The
    // flag is cleared first, so a repaint caused by the new pixmap does not render again.
    if (m_bImageStale) {
        m_bImageStale = false;
        updateImage();
    }
    QWidget::paintEvent(event);
}

// ---- Values

void HDRPositionPicker::setPoint(float x, float y, unsigned index)
{
    // In colour mode index is ignored: x and y are the place on the wheel, and the engine supplies
    // the colour there. Channels are cut to 8-bit steps, so 0.5 becomes 127 / 255, about 0.498,
    // and the stored colour is exactly what the boxes show.
    if (m_iMode == ePPM_COLOR) {
        float r = 0, g = 0, b = 0;
        MP_GetColorWheelColor(x, y, &r, &g, &b);
        m_fPoints[0] = x;
        m_fPoints[1] = y;
        m_fPoints[2] = float(int(255.0f * r)) / 255.0f;
        m_fPoints[3] = float(int(255.0f * g)) / 255.0f;
        m_fPoints[4] = float(int(255.0f * b)) / 255.0f;
    } else {
        // An index past the last point is dropped silently; setGeometry relies on this for shape
        // numbers that are too high. The method neither constrains, draws nor emits, which is left
        // to the callers.
        if (index >= unsigned(kPoints)) return;
        m_fPoints[2 * index] = x;
        m_fPoints[2 * index + 1] = y;
    }
    refreshValueBoxes();
}

void HDRPositionPicker::refreshValueBoxes()
{
    // Signals are blocked because setValue would otherwise run spinboxEditingFinished, which would
    // replace the exact point with one rounded to the box's whole numbers and emit valueUpdated.
    // The earlier blocking state is put back, not simply switched off.
    auto show = [](QSpinBox* box, int value) {
        const bool was = box->blockSignals(true);
        box->setValue(value);
        box->blockSignals(was);
    };
    if (m_iMode == ePPM_POSITION) {
        // Box maximum M shows x as trunc((M + 1) x): x = 0.5 of a 999-pixel image reads 500.
        show(m_pSpinBox[0], int(float(m_pSpinBox[0]->maximum() + 1) * m_fPoints[0]));
        // At y = 1.0 the product is M + 1, one above the maximum, and the box itself limits it to
        // M.
        show(m_pSpinBox[1], int(float(m_pSpinBox[1]->maximum() + 1) * m_fPoints[1]));
    } else if (m_iMode == ePPM_COLOR) {
        // The channels are stored as k / 255, and multiplying back may land just below k. Rounding
        // returns k where truncation could show k - 1.
        for (int i = 0; i < 3; ++i) show(m_pSpinBox[i], int(std::lround(m_fPoints[2 + i] * 255.0f)));
    }
}

// Changes the default alone; the current point follows when applyPositions runs. In colour mode
// setDefaultColor is the method that also fills the default's red, green and blue.
void HDRPositionPicker::setDefaultPoint(float x, float y, unsigned index)
{
    if (index >= unsigned(kPoints)) return;
    m_fDefaultPoints[2 * index] = x;
    m_fDefaultPoints[2 * index + 1] = y;
}

// Copies kValues floats whatever the mode, so the caller's array must hold that many.
void HDRPositionPicker::getPoints(float* values) const { std::copy(m_fPoints, m_fPoints + kValues, values); }

void HDRPositionPicker::getDefaultPoints(float* values) const
{
    std::copy(m_fDefaultPoints, m_fDefaultPoints + kValues, values);
}

// Resets the current values to the defaults. setPoint recomputes the channels in colour mode, so
// the default wheel position is enough there.
void HDRPositionPicker::applyPositions(bool refresh)
{
    switch (m_iMode) {
    case ePPM_POSITION:
        setPoint(m_fDefaultPoints[0], m_fDefaultPoints[1], 0);
        break;
    case ePPM_LINE:
        setPoint(m_fDefaultPoints[0], m_fDefaultPoints[1], 0);
        setPoint(m_fDefaultPoints[2], m_fDefaultPoints[3], 1);
        break;
    case ePPM_CURVE:
        // The default of a curve is a preset. setSplinePreset selects it in the list, and the
        // resulting change of item loads and draws the curve, so refresh is not consulted here.
        setSplinePreset(m_iPresetFamily, m_iPresetIndex);
        return;
    case ePPM_COLOR:
        setPoint(m_fDefaultPoints[0], m_fDefaultPoints[1], 0);
        break;
    case ePPM_GEOMETRY:
        for (unsigned i = 0; i < unsigned(kPoints); ++i) setPoint(m_fDefaultPoints[2 * i], m_fDefaultPoints[2 * i + 1], i);
        break;
    default:
        break;
    }
    if (refresh) updateImage();
}

void HDRPositionPicker::setColor(float r, float g, float b)
{
    if (m_iMode != ePPM_COLOR) return;
    // Truncates like setPoint does: 0.5 becomes 127. Values outside 0 to 1 are caught by the clamp
    // in setColorRGB, so 1.2 gives 306 and then 255.
    setColorRGB(int(255.0f * r), int(255.0f * g), int(255.0f * b));
}

void HDRPositionPicker::setDefaultColor(float r, float g, float b)
{
    if (m_iMode != ePPM_COLOR) return;
    // Uses the same truncation as setColor, so for channels between 0 and 1 a default and a
    // current colour set from equal inputs compare equal. The wheel position is derived from the
    // cut values, not from the raw ones.
    const float rgb[3] = {float(int(255.0f * r)) / 255.0f, float(int(255.0f * g)) / 255.0f,
                          float(int(255.0f * b)) / 255.0f};
    MP_GetColorWheelPosition(rgb[0], rgb[1], rgb[2], &m_fDefaultPoints[0], &m_fDefaultPoints[1]);
    std::copy(rgb, rgb + 3, m_fDefaultPoints + 2);
}

// The reverse of setPoint in colour mode: the channels are given and the wheel position is
// derived. The channels are stored directly, because reading them back from the wheel could change
// what the user typed or picked. Redrawing and emitting are left to the caller.
void HDRPositionPicker::setColorRGB(int r, int g, int b)
{
    if (m_iMode != ePPM_COLOR) return;
    r = std::clamp(r, 0, 255);
    g = std::clamp(g, 0, 255);
    b = std::clamp(b, 0, 255);
    MP_GetColorWheelPosition(float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, &m_fPoints[0], &m_fPoints[1]);
    m_fPoints[2] = float(r) / 255.0f;
    m_fPoints[3] = float(g) / 255.0f;
    m_fPoints[4] = float(b) / 255.0f;
    refreshValueBoxes();
}

// A shape is four points, or eight consecutive floats: shape 1 reads values 8 to 15. Null targets
// are skipped, and a target whose value lies past the array keeps its content.
void HDRPositionPicker::getGeometry(float* a, float* b, float* c, float* d, float* e, float* f, float* g, float* h,
                                    unsigned shape) const
{
    float* out[8] = {a, b, c, d, e, f, g, h};
    for (unsigned i = 0; i < 8; ++i) {
        const unsigned value = 8 * shape + i;
        if (out[i] != nullptr && value < unsigned(kValues)) *out[i] = m_fPoints[value];
    }
}

void HDRPositionPicker::setGeometry(float a, float b, float c, float d, float e, float f, float g, float h,
                                   unsigned shape)
{
    // Counts in points where getGeometry counts in floats: shape 1 writes points 4 to 7, which are
    // the same values 8 to 15.
    setPoint(a, b, 4 * shape);
    setPoint(c, d, 4 * shape + 1);
    setPoint(e, f, 4 * shape + 2);
    setPoint(g, h, 4 * shape + 3);
}

// ---- Image

void HDRPositionPicker::fitToImage()
{
    const CExposureSeries* series = g_pCurrentExposureSeries;
    // Without a valid image the box limits and the picture height stay as they were; the test also
    // keeps the division below from a zero width.
    if (series == nullptr || series->m_iWidth <= 0 || series->m_iHeight <= 0) return;
    if (m_iMode == ePPM_POSITION) {
        m_pSpinBox[0]->setMaximum(series->m_iWidth);
        m_pSpinBox[1]->setMaximum(series->m_iHeight);
    }
    if (m_pPicture != nullptr) {
        // The picture follows the image's aspect between three quarters of the square and the square.
        const int side = WidthStep() + 233;
        // With a side of 483, a 6000 x 4000 image would give about 322, which is raised to the
        // lower limit of 362. A 4000 x 6000 image would give about 724 and is cut to 483.
        const int height = int(float(series->m_iHeight) / float(series->m_iWidth) * float(side));
        m_pPicture->setFixedHeight(std::clamp(height, int(0.75f * float(side)), side));
    }
}

void HDRPositionPicker::updateImage()
{
    if (m_pPicture == nullptr) return;
    const int w = m_pPicture->width();
    const int h = m_pPicture->height();
    if (w <= 0 || h <= 0) return;
    const uint16_t* source = nullptr;
    int sourceWidth = 0, sourceHeight = 0;
    const CExposureSeries* series = g_pCurrentExposureSeries;
    // The mode test relies on the enum's order: modes after ePPM_CURVE, such as colour, get no
    // image behind them. A missing preview also leaves source null, and the engine is then told to
    // fill the background.
    if (m_iMode <= ePPM_CURVE && series != nullptr && series->m_pPreview != nullptr && series->m_iPreviewWidth > 0 &&
        series->m_iPreviewHeight > 0) {
        source = series->m_pPreview;
        sourceWidth = series->m_iPreviewWidth;
        sourceHeight = series->m_iPreviewHeight;
    }
    const size_t pixels = size_t(w) * size_t(h);
    // The buffer grows but never shrinks. A smaller picture uses its front part, with rows packed
    // at the current width, so nothing may take the picture's size from the buffer's size.
    if (m_Picture.size() < pixels) m_Picture.resize(pixels);
    const int drawn = MP_RenderPositionPickerImage(
        sourceWidth, sourceHeight, source, w, h, m_Picture.data(), m_fPoints, kBackground, kBackground, kBackground,
        source == nullptr, source != nullptr, m_iMode == ePPM_POSITION, m_iMode == ePPM_LINE, 0, m_iMode == ePPM_CURVE,
        m_iMode == ePPM_COLOR, m_iMarkerType, m_iCurveColor, m_iPresetFamily == curve_tools::eGRADATION);
    // A result other than 0 means no new picture, and the label keeps the one it has.
    if (drawn != 0) return;
    // QImage borrows m_Picture without copying it, so this image must not be kept beyond the
    // function: the next render overwrites or reallocates the buffer.
    const QImage image(reinterpret_cast<const uchar*>(m_Picture.data()), w, h, 4 * w, QImage::Format_ARGB32);
    const CThreadSafePixmap pixmap(image);
    m_pPicture->setPixmap(pixmap.m_Pixmap);
}

// ---- Mouse and value boxes

void HDRPositionPicker::constrainPoint(float& x, float& y, unsigned index) const
{
    // Corrects x and y in place by comparing them with the stored points, so it has to run before
    // setPoint overwrites those. Modes without a rule pass through unchanged.
    switch (m_iMode) {
    case ePPM_COLOR: {
        // Outside the wheel the point goes onto the rim along its ray from the centre.
        const float dx = x - 0.5f, dy = y - 0.5f;
        const float r = std::sqrt(dx * dx + dy * dy);
        // Dividing by r is possible because r is above 0.5 here. The corner (1, 1) has r = 0.707
        // and moves to about (0.854, 0.854).
        if (r > 0.5f) {
            x = 0.5f + 0.5f * dx / r;
            y = 0.5f + 0.5f * dy / r;
        }
        break;
    }
    case ePPM_LINE: {
        // Also keeps 1 - index from wrapping around, as index is unsigned.
        if (index > 1) break;
        const unsigned other = 1 - index;
        const float dx = x - m_fPoints[2 * other], dy = y - m_fPoints[2 * other + 1];
        // The two ends must stay more than 0.05 apart, so the line never shrinks to a point. With
        // the other end at (0.5, 0.5), a move to (0.53, 0.53) is about 0.042 away and is refused
        // in both coordinates.
        if (std::sqrt(dx * dx + dy * dy) <= 0.05f) {
            x = m_fPoints[2 * index];
            y = m_fPoints[2 * index + 1];
        }
        break;
    }
    case ePPM_CURVE: {
        if (index >= unsigned(curve_tools::kKnots)) break;
        const float current = m_fPoints[2 * index];
        // Knots keep their order and a minimum spacing in x. A step too close to a neighbour keeps
        // the old x, while y still follows the mouse, so a knot can slide up and down beside its
        // neighbour.
        if (index > 0 && x < m_fPoints[2 * (index - 1)] + curve_tools::kKnotSpacing) x = current;
        if (index + 1 < unsigned(curve_tools::kKnots) && x > m_fPoints[2 * (index + 1)] - curve_tools::kKnotSpacing)
            x = current;
        // The end knots are pinned after the neighbour tests, so the curve spans the full range
        // from 0 to 1 whatever x was asked for.
        if (index == 0) x = 0.0f;
        if (index + 1 == unsigned(curve_tools::kKnots)) x = 1.0f;
        break;
    }
    default:
        break;
    }
}

void HDRPositionPicker::movePoint(float x, float y, unsigned index)
{
    // x and y are copies, so the caller still holds the position it asked for and not the
    // corrected one.
    constrainPoint(x, y, index);
    setPoint(x, y, index);
    updateImage();
}

void HDRPositionPicker::mouseMove(float x, float y)
{
    // Clearing the selection first means that a mouse resting on no point leaves a later drag or
    // release without effect.
    m_iSelected = -1;
    int candidates = 0;
    switch (m_iMode) {
    case ePPM_POSITION:
    case ePPM_COLOR:
        candidates = 1;
        break;
    case ePPM_LINE:
        candidates = 2;
        break;
    case ePPM_CURVE:
        candidates = curve_tools::kKnots;
        break;
    case ePPM_GEOMETRY:
        candidates = kPoints;
        break;
    default:
        break;
    }
    // A point is hit within twice the engine's marker size, strictly.
    const float marker = float(MP_UI_GetPointSize());
    // The reach is converted to fractions for each axis separately, because the picture need not
    // be square. A marker size of 6 on a 483-pixel width would give 12 / 483, about 0.025.
    const float tx = m_pPicture != nullptr && m_pPicture->width() > 0 ? 2.0f * marker / float(m_pPicture->width()) : 1.0f;
    const float ty = m_pPicture != nullptr && m_pPicture->height() > 0 ? 2.0f * marker / float(m_pPicture->height()) : 1.0f;
    for (int i = 0; i < candidates; ++i) {
        const float px = m_fPoints[2 * i];
        // Curve values grow upwards while picture positions grow downwards: a knot stored with y =
        // 0.25 is found at 0.75.
        const float py = m_iMode == ePPM_CURVE ? 1.0f - m_fPoints[2 * i + 1] : m_fPoints[2 * i + 1];
        // The first hit ends the search, so the lower index wins where points overlap.
        if (px - tx < x && x < px + tx && py - ty < y && y < py + ty) {
            m_iSelected = i;
            return;
        }
    }
}

void HDRPositionPicker::mousePress(float x, float y)
{
    // Position and colour have a single point, which jumps to the click. Line and curve have
    // several, so there a press moves nothing and the drag takes the point that the hover found.
    if (m_iMode != ePPM_POSITION && m_iMode != ePPM_COLOR) return;
    movePoint(x, y, 0);
    mouseMove(x, y);
    // A click outside the wheel puts the point on the rim, perhaps too far from the mouse for the
    // hit test. Selecting it here lets the drag go on; this must follow mouseMove, which clears
    // the selection.
    if (m_iMode == ePPM_COLOR) m_iSelected = 0;
}

void HDRPositionPicker::mouseDrag(float x, float y)
{
    if (m_iSelected < 0) return;
    const unsigned index = unsigned(m_iSelected);
    if (m_iMode == ePPM_CURVE) {
        // Turns the picture's downward y into the curve's upward y before anything is compared or
        // stored.
        y = 1.0f - y;
        const float oldX = m_fPoints[2 * index], oldY = m_fPoints[2 * index + 1];
        movePoint(x, y, index);
        // Compares the position asked for with the old one, so a click that does not move the
        // mouse off the knot's exact place leaves the chosen preset in the list.
        if (x != oldX || y != oldY) showCustomCurve();
        return;
    }
    movePoint(x, y, index);
}

void HDRPositionPicker::mouseRelease(float, float)
{
    // Drags redraw the picture without a signal, so listeners get one update at the end of the
    // gesture instead of one for each mouse step.
    if (m_iSelected >= 0) emit valueUpdated();
}

void HDRPositionPicker::spinboxEditingFinished()
{
    // One slot serves the three boxes, so it depends on sender() and has to be reached through a
    // box's signal for the value to be taken over.
    const QObject* from = sender();
    if (m_iMode == ePPM_POSITION) {
        // A box maximum of 0 (no image) leaves the coordinate where it is.
        auto fraction = [](const QSpinBox* box, float current) {
            // Dividing by M fits the display formula trunc((M + 1) x), so a typed number stays
            // put: 500 with M = 1000 gives 0.5, and 1001 x 0.5 = 500.5 shows 500 again.
            return box->maximum() > 0 ? float(box->value()) / float(box->maximum()) : current;
        };
        if (from == m_pSpinBox[0]) {
            float x = fraction(m_pSpinBox[0], m_fPoints[0]), y = m_fPoints[1];
            constrainPoint(x, y, 0);
            setPoint(x, y, 0);
            updateImage();
        } else if (from == m_pSpinBox[1]) {
            movePoint(m_fPoints[0], fraction(m_pSpinBox[1], m_fPoints[1]), 0);
        }
        emit valueUpdated();
    } else if (m_iMode == ePPM_COLOR) {
        if (from == m_pSpinBox[0] || from == m_pSpinBox[1] || from == m_pSpinBox[2]) {
            // A colour is one value, so the three boxes are read together whichever changed. Going
            // through setColorRGB keeps the typed channels exact.
            setColorRGB(m_pSpinBox[0]->value(), m_pSpinBox[1]->value(), m_pSpinBox[2]->value());
            updateImage();
        }
        emit valueUpdated();
    }
}

// ---- Pick on the image view

void HDRPositionPicker::pipetteButtonClicked()
{
    // Released has already unchecked the button, so the click that ended the pick has just checked
    // it again. Without this flag the same click would start a new pick. setChecked does not emit
    // clicked, so the slot is not entered again.
    if (m_bPipetteUnderMouse) {
        // This click ended a running pick on the button itself.
        m_bPipetteUnderMouse = false;
        m_pPipetteButton->setChecked(false);
        return;
    }
    if (m_pPipetteButton->isChecked()) CGlobalState::Install(this);
}

void HDRPositionPicker::OnPositionButtonClicked()
{
    // Same handling as for the pipette, with a flag of its own, because Released records the two
    // buttons separately.
    if (m_bPositionUnderMouse) {
        m_bPositionUnderMouse = false;
        m_pPositionButton->setChecked(false);
        return;
    }
    if (m_pPositionButton->isChecked()) CGlobalState::Install(this);
}

void HDRPositionPicker::Activated()
{
    // Drops a press left over from an earlier pick, whose release would otherwise be swallowed in
    // this one.
    m_bPressed = false;
    s_pPicking = this;
    // The checked button decides the kind of pick, so it must be checked before Install. The
    // cursor is pushed here and popped in Released or the destructor.
    if (m_pPipetteButton != nullptr && m_pPipetteButton->isChecked()) {
        QApplication::setOverrideCursor(g_CursorPipette);
        g_iPositionPickerMode = 4;
    }
    if (m_pPositionButton != nullptr && m_pPositionButton->isChecked()) {
        QApplication::setOverrideCursor(g_CursorCross);
        g_iPositionPickerMode = 0;
    }
}

void HDRPositionPicker::Released()
{
    if (s_pPicking == this) s_pPicking = nullptr;
    // Remembers whether the mouse is on a button as the pick ends; the button's click slot reads
    // this to tell a stop from a new start.
    m_bPipetteUnderMouse = m_pPipetteButton != nullptr && m_pPipetteButton->underMouse();
    m_bPositionUnderMouse = m_pPositionButton != nullptr && m_pPositionButton->underMouse();
    bool cursorSet = false;
    // Either pointer may be null, since modes without pick buttons run the same loop.
    for (GUI::CPushButton* b : {m_pPipetteButton, m_pPositionButton}) {
        if (b != nullptr && b->isChecked()) {
            b->setChecked(false);
            cursorSet = true;
        }
    }
    g_iPositionPickerMode = -1;
    // A checked button shows that Activated pushed a cursor. Popping without that sign could
    // remove an override set by other code.
    if (cursorSet && QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
}

// Returning true lets the event go on to its receiver; false stops it. Left presses on the image
// view are taken as picks, and other events pass, apart from the release that belongs to such a
// press.
bool HDRPositionPicker::TestEvent(QObject* watched, QEvent* event)
{
    QWidget* view = g_pPreviewLabel;
    if (event->type() == QEvent::MouseButtonPress && view != nullptr && watched == view &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const QPointF pos = static_cast<QMouseEvent*>(event)->position();
        m_bPressed = true;
        if (m_iMode == ePPM_COLOR) {
            const QPixmap pixmap = g_pPreviewLabel->pixmap();
            const QPoint p = g_pPreviewLabel->pixelAt(pos.toPoint());
            // A click beside the image or on an empty view changes nothing and emits nothing,
            // though it is still swallowed.
            if (!pixmap.isNull() && p.x() >= 0 && p.y() >= 0 && p.x() < pixmap.width() && p.y() < pixmap.height()) {
                // Copies one pixel before converting to an image, which avoids converting the
                // whole preview for a single colour.
                const QColor c = pixmap.copy(p.x(), p.y(), 1, 1).toImage().pixelColor(0, 0);
                setColorRGB(c.red(), c.green(), c.blue());
                updateImage();
                emit valueUpdated();
            }
        } else if (m_iMode == ePPM_POSITION) {
            const int w = view->width(), h = view->height();
            if (w > 0 && h > 0) {
                // The view's own size is the scale, so a pick in the middle gives (0.5, 0.5) at
                // whatever size the preview is shown.
                movePoint(std::clamp(float(pos.x()) / float(w), 0.0f, 1.0f),
                          std::clamp(float(pos.y()) / float(h), 0.0f, 1.0f), 0);
                emit valueUpdated();
            }
        }
        return false;  // swallowed: the pick mode stays for the next pick
    }
    // The release of a swallowed press is swallowed too, so the view does not get a release
    // without its press.
    if (event->type() == QEvent::MouseButtonRelease && m_bPressed) {
        m_bPressed = false;
        return false;
    }
    return true;
}

// ---- Curve mode

void HDRPositionPicker::buildCurveList(int family)
{
    // Made inside the stack it goes to: moving a finished combo box there would re-polish it and its parts.
    auto* combo = new GUI::CComboBox(m_pStack);
    // A family other than eEFFECT falls back to gradation, so exactly one list is built.
    const int f = family == curve_tools::eEFFECT ? curve_tools::eEFFECT : curve_tools::eGRADATION;
    // Runs to kPresets inclusive: item 0 is the custom entry and the presets follow from 1.
    for (int i = 0; i <= curve_tools::kPresets; ++i) combo->addItem(tr(curve_tools::PresetKey(f, i)));
    combo->setMaxVisibleItems(12);
    if (GUI::IsLargeScreen()) combo->setFixedHeight(32);
    // Connected after filling, because adding the first item already changes the current index and
    // would call the slot.
    connect(combo, &QComboBox::currentIndexChanged, this, &HDRPositionPicker::comboBoxIndexChanged);
    (f == curve_tools::eEFFECT ? m_pEffectCombo : m_pGradationCombo) = combo;
    m_pStack->addWidget(combo);
}

void HDRPositionPicker::buildCurveTools()
{
    const bool large = GUI::IsLargeScreen();
    struct SButton {
        const char* icon;
        const char* tip;
        void (HDRPositionPicker::*slot)();
    };
    // Order matters: entries 2g and 2g + 1 form group g, so entry 7, loading, is the second button
    // of the last group. Texts are kept as keys and translated when the button is made.
    static const SButton kButtons[8] = {
        {"Spline_toClipboard", "tooltip SplineToClipboard", &HDRPositionPicker::toClipboardButtonClicked},
        {"Spline_fromClipboard", "tooltip SplineFromClipboard", &HDRPositionPicker::fromClipboardButtonClicked},
        {"Spline_decrease", "tooltip Decrease Button", &HDRPositionPicker::decreaseButtonClicked},
        {"Spline_increase", "tooltip Increase Button", &HDRPositionPicker::increaseButtonClicked},
        {"Spline_MirrorHir", "tooltip HorMirror Button", &HDRPositionPicker::horMirrorButtonClicked},
        {"Spline_MirrorVer", "tooltip VerMirror Button", &HDRPositionPicker::verMirrorButtonClicked},
        {"Spline_save", "tooltip SaveSpline", &HDRPositionPicker::saveButtonClicked},
        {"Spline_load", "tooltip LoadSpline", &HDRPositionPicker::loadButtonClicked},
    };
    const Qt::Alignment groupAlignment[4] = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignCenter, Qt::AlignCenter,
                                             Qt::AlignRight | Qt::AlignVCenter};
    auto* row = new QHBoxLayout();
    for (int g = 0; g < 4; ++g) {
        auto* group = new QHBoxLayout();
        group->setSpacing(2);
        for (int k = 0; k < 2; ++k) {
            const int i = 2 * g + k;
            auto* b = new GUI::CPushButton(this);
            b->setIcon(QIcon::fromTheme(QLatin1String(kButtons[i].icon), QIcon()));
            b->setToolTip(Tip(tr(kButtons[i].tip)));
            b->setCheckable(false);
            const bool file = g == 3;
            b->setFixedSize(large ? 40 : 30, large ? (file ? 32 : 34) : 24);
            connect(b, &QPushButton::clicked, this, kButtons[i].slot);
            group->addWidget(b);
            m_pCurveButtons[i] = b;
        }
        group->setAlignment(groupAlignment[g]);
        row->addLayout(group);
    }
    // The cast holds because the constructor installed a QVBoxLayout on this widget.
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

void HDRPositionPicker::comboBoxIndexChanged(int index)
{
    if (m_iMode != ePPM_CURVE) return;
    const QObject* from = sender();
    int family = -1;
    // The null test on from matters: the list that was not built may be a null pointer, and a call
    // without a sender would otherwise match it.
    if (from != nullptr && from == m_pGradationCombo) family = curve_tools::eGRADATION;
    if (from != nullptr && from == m_pEffectCombo) family = curve_tools::eEFFECT;
    if (family >= 0) {
        // Item 0 is the custom entry: choosing it keeps the curve.
        const float* preset = curve_tools::Preset(family, index);
        // No preset for the index means no new points, so neither a redraw nor a signal follows.
        if (preset == nullptr) return;
        for (unsigned i = 0; i < unsigned(kPoints); ++i) setPoint(preset[2 * i], preset[2 * i + 1], i);
    }
    // A hidden picker skips the render and leaves it to the next paintEvent, so setting several
    // presets before a page is shown costs one render.
    if (isVisible())
        updateImage();
    else
        m_bImageStale = true;
    emit valueUpdated();
}

void HDRPositionPicker::setSplinePreset(int family, int index)
{
    if (m_iMode == ePPM_CURVE) {
        GUI::CComboBox* chosen = family == curve_tools::eGRADATION ? m_pGradationCombo
                                 : family == curve_tools::eEFFECT  ? m_pEffectCombo
                                                                    : nullptr;
        GUI::CComboBox* other = chosen == m_pGradationCombo ? m_pEffectCombo : m_pGradationCombo;
        // Qt reports a change only if the index differs from the current one; the slot then runs
        // at once, so the points are loaded before they are copied into the defaults below.
        if (chosen != nullptr) chosen->setCurrentIndex(index);  // a change loads the preset
        if (chosen != nullptr && other != nullptr) {
            other->hide();
            other->setEnabled(false);
        }
        m_pStack->setCurrentIndex(1);
    }
    m_iPresetFamily = family;
    m_iPresetIndex = index;
    // Makes the curve as it now stands the default, so getDefaultPoints agrees with the preset
    // just loaded.
    std::copy(m_fPoints, m_fPoints + kValues, m_fDefaultPoints);
}

void HDRPositionPicker::selectMatchingPreset()
{
    if (m_iMode != ePPM_CURVE) return;
    GUI::CComboBox* combo = m_iPresetFamily == curve_tools::eEFFECT ? m_pEffectCombo : m_pGradationCombo;
    if (combo == nullptr) return;
    // Only the list's display is to follow the points. With signals on, the new item would load
    // its preset over the curve and emit valueUpdated.
    const bool was = combo->blockSignals(true);
    combo->setCurrentIndex(curve_tools::MatchingPreset(m_iPresetFamily, m_fPoints));
    combo->blockSignals(was);
}

// Marks the curve as edited by hand. Besides the display this matters for later choices: picking
// the former preset again is then a change of item and loads it anew. Signals are blocked so that
// the edit is not announced twice.
void HDRPositionPicker::showCustomCurve()
{
    for (GUI::CComboBox* combo : {m_pGradationCombo, m_pEffectCombo}) {
        if (combo == nullptr) continue;
        const bool was = combo->blockSignals(true);
        combo->setCurrentIndex(0);
        combo->blockSignals(was);
    }
}

// Common end of the button edits, which write into m_fPoints directly and so bypass setPoint and
// its constraints. Announcing comes last, when list and picture already match the values.
void HDRPositionPicker::finishCurveEdit()
{
    showCustomCurve();
    updateImage();
    emit valueUpdated();
}

// Reports a failure to the user itself, so callers need not check the result.
bool HDRPositionPicker::savePoints(const QString& fileName)
{
    if (curve_tools::WriteFile(fileName, m_fPoints)) return true;
    GUI::Warning(window(), tr("Kurve speichern"), tr("Die Kurve konnte nicht gespeichert werden:\n%1").arg(fileName),
                 tr("Ok"));
    return false;
}

bool HDRPositionPicker::loadPoints(const QString& fileName)
{
    float values[kValues];
    // Starts from the current points, so any value the reader leaves alone keeps its present
    // state.
    getPoints(values);
    const curve_tools::EReadResult read = curve_tools::ReadFile(fileName, values);
    // Points are taken over when the reader reports a change, and then the knots alone. Redrawing
    // and emitting are left to the callers.
    if (read == curve_tools::eREAD_CHANGED)
        for (unsigned k = 0; k < unsigned(curve_tools::kKnots); ++k) setPoint(values[2 * k], values[2 * k + 1], k);
    showCustomCurve();
    return read != curve_tools::eREAD_REFUSED;
}

// The curve clipboard is a file in the user data folder, not the system clipboard. The path does
// not depend on the picker, so a curve copied in one can be pasted in another.
QString HDRPositionPicker::clipboardPath() const { return Program::UserDataFolder() + QStringLiteral("spline.ini"); }

void HDRPositionPicker::toClipboardButtonClicked() { savePoints(clipboardPath()); }

void HDRPositionPicker::fromClipboardButtonClicked()
{
    loadPoints(clipboardPath());
    updateImage();
    emit valueUpdated();
}

void HDRPositionPicker::increaseButtonClicked()
{
    // The family is the list that exists: a gradation list means a gradation curve.
    curve_tools::Increase(m_pGradationCombo != nullptr ? curve_tools::eGRADATION : curve_tools::eEFFECT, m_fPoints);
    finishCurveEdit();
}

void HDRPositionPicker::decreaseButtonClicked()
{
    curve_tools::Decrease(m_pGradationCombo != nullptr ? curve_tools::eGRADATION : curve_tools::eEFFECT, m_fPoints);
    finishCurveEdit();
}

void HDRPositionPicker::horMirrorButtonClicked()
{
    curve_tools::MirrorHorizontal(m_fPoints);
    finishCurveEdit();
}

void HDRPositionPicker::verMirrorButtonClicked()
{
    curve_tools::MirrorVertical(m_fPoints);
    finishCurveEdit();
}

void HDRPositionPicker::saveButtonClicked()
{
    const QString name = curve_tools::SaveCurveFileName(window());
    // An empty name means that no file was chosen, and nothing is written.
    if (!name.isEmpty()) savePoints(name);
}

void HDRPositionPicker::loadButtonClicked()
{
    const QString name = curve_tools::OpenCurveFileName(window());
    // Returning here keeps a cancelled choice from resetting the list to the custom entry or
    // emitting valueUpdated.
    if (name.isEmpty()) return;
    loadPoints(name);
    updateImage();
    emit valueUpdated();
}
