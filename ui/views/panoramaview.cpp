/*
 * Shows the main window's picture as a panorama that the user can turn, tilt and zoom, or leave
 * touring on its own. Mouse and button handlers don't draw: they change speeds, targets and flags
 * in the shared motion state, and the next timer tick in calcView advances that state and renders
 * a frame. Showing the dialog draws one frame at once, derives the timer's period from its cost,
 * then loads the invert settings. Closing through done() stops the timer, and the next show
 * creates a new one.
 */
#include "ui/views/panoramaview.h"

#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "engine/core/buffers.h"
#include "engine/core/services/panorama.h"
#include "gui/base/program.h"
#include "gui/kit/buttons.h"
#include "gui/kit/screen.h"
#include "gui/kit/style.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/threadsafepixmap.h"
#include "platform/inifile.h"

namespace {
// These names are stored in panorama.ini as they are spelled here; with a changed spelling, saved
// settings would read back as false.
constexpr const char* kVerticalKey = "mousevertikalinvert";
constexpr const char* kHorizontalKey = "mousehorizontalinvert";
constexpr float kPi = 3.14159265f;

QString PanoramaToolTip(const QString& translated) { return QStringLiteral("<H4><p>") + translated + QStringLiteral("</p></H4><p></p>"); }

// The default picture source. Without a main window it gives null and a 0 x 0 size, and calcView
// then leaves the label's picture alone.
const uint16_t* MainWindowSource(int& width, int& height)
{
    width = height = 0;
    return g_pMainWindow != nullptr ? g_pMainWindow->currentImageBuffer(width, height) : nullptr;
}
}  // namespace

// ---- Motion

void SPanoramaMotion::Reset()
{
    // Makes Idle() false, so the next tick renders even if nothing else moves. The zoom then eases
    // from 1.3 to 1.0 while the view turns slowly to a stop. autoCounter isn't reset, so a later
    // tour goes on from where the last one stopped.
    forced = true;
    yaw = -1.57f;
    yawSpeed = 0.003f;
    zoom = 1.3f;
    targetZoom = 1.0f;
    pitch = 0.0f;
    pitchSpeed = 0.0f;
    automatic = false;
}

// Tells calcView that it can skip the frame. The zoom and the coasting speeds approach their goals
// by ever smaller steps, so they are compared with tolerances and not for equality.
bool SPanoramaMotion::Idle() const
{
    return std::fabs(zoom - targetZoom) < 0.01f && std::fabs(yawSpeed) < 0.0001f && std::fabs(pitchSpeed) < 0.0001f &&
           !forced && !automatic;
}

// Advances the motion by e milliseconds. The constants are tuned for a 30 ms step, and e / 30
// scales them to the actual period.
void SPanoramaMotion::Step(float e)
{
    yaw += e * yawSpeed / 30.0f;
    pitch += e * pitchSpeed / 30.0f;
    // Clearing the speed at the limit keeps the view from pushing on against it, so the view rests
    // there until a new drag.
    if (pitch <= -kPole) {
        pitch = -kPole;
        pitchSpeed = 0.0f;
    } else if (pitch >= kPole) {
        pitch = kPole;
        pitchSpeed = 0.0f;
    }
    if (automatic) {
        // Two slow, incommensurate waves per axis give a tour that does not repeat soon.
        autoCounter += 2;
        const float u = float(autoCounter) * e / 30.0f;
        // The tour sets both angles outright, replacing what the speeds added above, so switching
        // it on moves the view straight to the tour's current place. Pitch stays within 0.24
        // either way, the sum of its two amplitudes.
        yaw = std::cos(1.3f * 0.000179f * u) * kPi * 0.7721f + std::sin(1.3f * 0.000473f * u) * kPi;
        pitch = std::cos(1.2f * 0.0037f * u) * 0.12f + std::sin(1.2f * 0.0017f * u) * 0.12f;
    } else {
        // Friction: at e = 30 each step keeps 95% of the speed, so the initial 0.003 falls below
        // Idle's 0.0001 after 67 steps.
        const float coast = 1.0f - e * 0.05f / 30.0f;
        yawSpeed *= coast;
        pitchSpeed *= coast;
    }
    // Covers a tenth of the remaining distance per 30 ms: from 1.3 towards 1.0 the first step
    // gives 1.27, the next 1.243.
    zoom += (targetZoom - zoom) * 0.1f * e / 30.0f;
}

// Turns a drag distance into a speed, not a position; Step does the moving. Dividing by the root
// of the zoom slows the turn when magnified: dx = 150 gives 0.01 at zoom 1 and 0.005 at zoom 4.
// The lower bound on the zoom keeps the divisor above zero.
void SPanoramaMotion::Drag(int dx, int dy, bool invertHorizontal, bool invertVertical)
{
    const float root = std::sqrt(std::max(zoom, 1e-6f));
    yawSpeed = float(dx) / (invertHorizontal ? -15000.0f : 15000.0f) / root;
    pitchSpeed = float(dy) / (invertVertical ? 7500.0f : -7500.0f) / root;
    automatic = false;
}

void SPanoramaMotion::Wheel(int delta)
{
    // Starts from the zoom reached so far, not from the pending target, so quick notches during
    // the easing don't fully multiply. A delta of 120 at zoom 1 sets the target to 1.48.
    targetZoom = std::clamp((float(delta) * 0.004f + 1.0f) * zoom, 0.5f, 5.0f);
    automatic = false;
}

// ---- View area

void panoviewQScrollArea::mousePressEvent(QMouseEvent* event)
{
    m_PressPos = event->position().toPoint();
    m_iPressH = horizontalScrollBar()->value();
    m_iPressV = verticalScrollBar()->value();
    m_bPressed = true;
    QScrollArea::mousePressEvent(event);
}

void panoviewQScrollArea::mouseReleaseEvent(QMouseEvent* event)
{
    m_bPressed = false;
    QScrollArea::mouseReleaseEvent(event);
}

void panoviewQScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // The distance runs from the stored press point, not from the previous move, so the view turns
    // faster the further the cursor is from it. Moving left gives a positive dx.
    emit cursorDrag(m_PressPos.x() - p.x(), m_PressPos.y() - p.y());
    QScrollArea::mouseMoveEvent(event);
}

void panoviewQScrollArea::wheelEvent(QWheelEvent* event)
{
    // Ignores the wheel while the left button is held, so a drag isn't mixed with zooming. The
    // base class isn't called, so the area itself doesn't scroll.
    if (event->buttons() & Qt::LeftButton) return;
    emit wheelZoom(event->angleDelta().y());
}

// ---- The dialog

QString HDRPanoramaView::SettingsPath() { return Program::UserDataFolder() + QStringLiteral("panorama.ini"); }

HDRPanoramaView::HDRPanoramaView(QWidget* parent) : HDRInfoDialog(parent), m_Source(MainWindowSource)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize s = screen != nullptr ? screen->geometry().size() : QSize(1280, 720);
    // Multiples of 32 suit the engine's tiles.
    float f = 0.9f;
    // Both sides derive from the screen's width, for a view of about 2:1, and are rounded down to
    // multiples of 32. A 1366 x 768 screen gives 1216 x 608 at f = 0.9.
    const auto sizeFor = [&] {
        m_iViewWidth = int(float(s.width()) * f) / 32 * 32;
        m_iViewHeight = int(float(s.width()) * f * 0.5f) / 32 * 32;
    };
    sizeFor();
    // On very wide screens half the width can exceed the height, so the share shrinks until the
    // view fits; the bound on f ends the loop in any case.
    while (m_iViewHeight >= s.height() && f > 0.05f) {
        f -= 0.05f;
        sizeFor();
    }

    setWindowTitle(tr("Panorama Viewer"));
    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    MainLayout()->addLayout(column);

    m_pViewArea = new panoviewQScrollArea(this);
    m_pViewArea->setAlignment(Qt::AlignCenter);
    m_pViewArea->setCursor(QCursor(QPixmap(QStringLiteral(":/cursor/Cursor_DragDirection.png")), 12, 12));
    m_pViewArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pViewArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pViewArea->setFixedSize(m_iViewWidth, m_iViewHeight);
    m_pViewArea->setMouseTracking(true);
    connect(m_pViewArea, &panoviewQScrollArea::wheelZoom, this, &HDRPanoramaView::wheelZoom);
    connect(m_pViewArea, &panoviewQScrollArea::cursorDrag, this, &HDRPanoramaView::cursorDrag);
    column->addWidget(m_pViewArea);
    m_pLabel = new panoviewQLabel(m_pViewArea);
    m_pLabel->setScaledContents(true);
    m_pLabel->setFixedSize(m_iViewWidth, m_iViewHeight);
    m_pViewArea->setWidget(m_pLabel);

    const bool large = GUI::IsLargeScreen();
    auto* row = new QHBoxLayout();
    m_pResetButton = new QPushButton(tr("Panorama Reset"), this);
    m_pResetButton->setFixedSize(large ? QSize(150, 42) : QSize(120, 34));
    m_pResetButton->setToolTip(PanoramaToolTip(tr("tooltip Panoramaview reset")));
    connect(m_pResetButton, &QPushButton::clicked, this, &HDRPanoramaView::resetClicked);
    row->addWidget(m_pResetButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    const auto invertButton = [&](const char* icon, const char* tip, Qt::Alignment align) {
        auto* b = new GUI::CPushButton(this);
        b->setIcon(QIcon::fromTheme(QLatin1String(icon)));
        b->setFixedSize(large ? QSize(42, 42) : QSize(34, 34));
        b->setToolTip(PanoramaToolTip(tr(tip)));
        b->setCheckable(true);
        row->addWidget(b, 0, align);
        return b;
    };
    m_pVerticalInvertButton =
        invertButton("MouseInvertVertikal", "tooltip Panoramaview MouseVertikalInvert", Qt::AlignRight | Qt::AlignBottom);
    connect(m_pVerticalInvertButton, &QPushButton::clicked, this, &HDRPanoramaView::mouseVertikalInvertClicked);
    m_pHorizontalInvertButton = invertButton("MouseInvertHorizontal", "tooltip Panoramaview MouseHorizontalInvert",
                                             Qt::AlignLeft | Qt::AlignBottom);
    connect(m_pHorizontalInvertButton, &QPushButton::clicked, this, &HDRPanoramaView::mouseHorizontalInvertClicked);
    m_pAutoButton = new QPushButton(tr("Panorama Automatic"), this);
    m_pAutoButton->setFixedSize(large ? QSize(120, 42) : QSize(90, 34));
    m_pAutoButton->setToolTip(PanoramaToolTip(tr("tooltip Panoramaview automatic")));
    m_pAutoButton->setCheckable(true);
    connect(m_pAutoButton, &QPushButton::clicked, this, &HDRPanoramaView::autoClicked);
    row->addWidget(m_pAutoButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_pExitButton = new QPushButton(tr("Panorama Exit"), this);
    m_pExitButton->setFixedSize(large ? QSize(120, 42) : QSize(90, 34));
    m_pExitButton->setToolTip(PanoramaToolTip(tr("tooltip Panoramaview verlassen")));
    setGreenButtonStyle(m_pExitButton);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRPanoramaView::exitClicked);
    row->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    column->addLayout(row);
    m_Motion.Reset();
}

void HDRPanoramaView::ReadSettings()
{
    // Without a file the current flags and buttons stay as they are.
    if (!QFileInfo::exists(SettingsPath())) return;
    const QSettings file(SettingsPath(), QSettings::IniFormat);
    // A file that does not parse reads as empty: both inverts off.
    const bool good = file.status() == QSettings::NoError;
    m_bVerticalInvert = good && file.value(QLatin1String(kVerticalKey), false).toBool();
    m_bHorizontalInvert = good && file.value(QLatin1String(kHorizontalKey), false).toBool();
    // setChecked doesn't emit clicked, so loading the settings doesn't write them back.
    m_pVerticalInvertButton->setChecked(m_bVerticalInvert);
    m_pHorizontalInvertButton->setChecked(m_bHorizontalInvert);
}

void HDRPanoramaView::WriteSettings() const
{
    QDir().mkpath(QFileInfo(SettingsPath()).absolutePath());
    platform::WriteSettingsFile(SettingsPath(), [this](QSettings& file) {
        file.setValue(QLatin1String(kVerticalKey), m_bVerticalInvert);
        file.setValue(QLatin1String(kHorizontalKey), m_bHorizontalInvert);
    });
}

void HDRPanoramaView::showEvent(QShowEvent* event)
{
    // Forces a frame even when the motion is at rest, because its measured time is needed for the
    // period below.
    m_Motion.forced = true;
    calcView();
    // Leaves half a frame's time plus 1 ms spare between ticks: a 20 ms frame gives 31 ms. The
    // value holds until the next show, and calcView also passes it to Step as the elapsed time.
    m_fPeriod = m_pLabel->m_fLastFrameMs * 1.5f + 1.0f;
    delete m_pTimer;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &HDRPanoramaView::calcView);
    m_pTimer->start(int(m_fPeriod));
    ReadSettings();
    HDRInfoDialog::showEvent(event);
}

void HDRPanoramaView::done(int result)
{
    // Stops further frames once the dialog closes. The pointer must be cleared because showEvent
    // deletes it again.
    delete m_pTimer;
    m_pTimer = nullptr;
    HDRInfoDialog::done(result);
}

void HDRPanoramaView::calcView()
{
    if (m_Motion.Idle()) return;
    QElapsedTimer timer;
    timer.start();
    m_Motion.Step(m_fPeriod);
    int sw = 0, sh = 0;
    const uint16_t* source = m_Source ? m_Source(sw, sh) : nullptr;
    // Four bytes per pixel, multiplied in 64 bits so that large views can't overflow int.
    const std::uint64_t bytes = std::uint64_t(m_iViewWidth) * std::uint64_t(m_iViewHeight) * 4u;
    auto* picture = bytes > 0 ? static_cast<uint32_t*>(MP_GetBuffer(bytes)) : nullptr;
    if (source != nullptr && picture != nullptr) {
        MP_RenderPanoramaView(m_Motion.yaw, m_Motion.pitch, m_Motion.zoom, m_iViewWidth, m_iViewHeight, m_iViewWidth,
                              sw, sh, source, picture);
        // QImage wraps the buffer without copying it, so the pixmap has to be made while the
        // pixels are still valid and unchanged.
        const QImage image(reinterpret_cast<const uchar*>(picture), m_iViewWidth, m_iViewHeight, 4 * m_iViewWidth,
                           QImage::Format_RGB32);
        const QPixmap made = CThreadSafePixmap(image).m_Pixmap;
        // If no pixmap could be made, the previous frame stays visible.
        if (!made.isNull()) m_pLabel->setPixmap(made);
    }
    m_pLabel->m_fLastFrameMs = float(double(timer.nsecsElapsed()) / 1.0e6);
    m_Motion.forced = false;
}

void HDRPanoramaView::resetClicked()
{
    // Reset ends the tour, so the button is unchecked to match; the forced flag brings the new
    // view on the next tick.
    m_Motion.Reset();
    m_pAutoButton->setChecked(false);
}

void HDRPanoramaView::mouseVertikalInvertClicked()
{
    m_bVerticalInvert = m_pVerticalInvertButton->isChecked();
    WriteSettings();
}

void HDRPanoramaView::mouseHorizontalInvertClicked()
{
    m_bHorizontalInvert = m_pHorizontalInvertButton->isChecked();
    WriteSettings();
}

void HDRPanoramaView::autoClicked()
{
    // The button has already toggled when clicked arrives. Starting clears leftover speeds, so
    // after the tour is switched off the view rests where it was instead of coasting on.
    if (m_pAutoButton->isChecked()) {
        m_Motion.automatic = true;
        m_Motion.targetZoom = 1.0f;
        m_Motion.yawSpeed = m_Motion.pitchSpeed = 0.0f;
    } else {
        m_Motion.automatic = false;
    }
}

void HDRPanoramaView::exitClicked() { done(QDialog::Accepted); }

void HDRPanoramaView::wheelZoom(qint32 delta)
{
    // Zooming ends a running tour, and the button has to show that.
    m_Motion.Wheel(delta);
    m_pAutoButton->setChecked(false);
}

void HDRPanoramaView::cursorDrag(qint32 dx, qint32 dy)
{
    // Sets the speeds only; the view moves on the following ticks. The horizontal flag comes first
    // in Drag's parameters.
    m_Motion.Drag(dx, dy, m_bHorizontalInvert, m_bVerticalInvert);
    m_pAutoButton->setChecked(false);
}
