/*
 * Plays an image series in a dialog as a moving cross-fade between neighbouring images. One
 * relative position from 0 to 1 drives everything: the timer or a drag on the timeline changes it,
 * SetPosRel turns it into two image indices and a transition, and the labels draw from that. The
 * controls write into the player's shared parameters and then ask for a refresh. Prepare has to
 * run before anything can be drawn, since it fetches the source and sets the step count; showEvent
 * does this before it starts the timer.
 */
#include "ui/video/sequenceplayer/sequenceplayer.h"

#include <QButtonGroup>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "engine/core/services/brushstamp.h"
#include "engine/core/services/strip.h"
#include "gui/base/clock.h"
#include "gui/base/helpers.h"
#include "gui/kit/buttons.h"
#include "gui/kit/hdrslider.h"
#include "gui/kit/screen.h"
#include "gui/kit/sliders.h"
#include "model/model_services.h"
#include "model/series.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/threadsafepixmap.h"
#include "ui/video/job/joblog.h"
#include "ui/video/videoutil.h"

using movie_job::Log;
using video_ui::Tip;

namespace {

// Frames are rendered at most this often; the tick runs every 10 ms.
constexpr float kRenderIntervalMs = 50.0f;
constexpr int kTickMs = 10;
// Shared by the slider's first value, IsDefault and OnDefault, so the three agree on what counts
// as the default.
constexpr float kDefaultWeight = 0.75f;
// One pass over the series takes this long at the default speed.
constexpr float kPassSeconds = 2.5f;
const QString kSliderGroove = QStringLiteral("stop:0 #3f3f3f, stop:1 #dfdfdf");

// Adds a stretching gap. One at each end of a row shares the spare width and keeps the controls
// between them centred.
void AddSideSpacer(QBoxLayout* row)
{
    row->addItem(new QSpacerItem(0, screenScaled(34), QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
}

// The picture of a 32-bit buffer as the label's pixmap.
void ShowBuffer(QLabel* label, unsigned int* data, int width, int height)
{
    // The image only borrows the memory, so the buffer has to stay valid until the pixmap has been
    // made from it. Rows are packed, four bytes a pixel with no padding.
    const QImage image(reinterpret_cast<const uchar*>(data), width, height, 4 * width, QImage::Format_ARGB32);
    const CThreadSafePixmap pixmap(image);
    label->setPixmap(pixmap.m_Pixmap);
}

// Leaves the painter in Source mode, which overwrites pixels instead of blending them. Callers
// that draw on top must switch to SourceOver first. With an empty rectangle just the frame is
// drawn.
void PaintLabelPixmap(GUI::CBaseLabel* label, QPainter& painter, const QRectF& rect)
{
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    GUI::CBaseLabel::DrawFrame(label, &painter);
    const QRect target = rect.toRect();
    if (!target.isEmpty()) painter.drawPixmap(target, label->pixmap());
}

}  // namespace

// ---- Parameters

void SSePlParam::InitForCount(int n)
{
    // Derives the speed range, in images per second, from the series length. For n = 10, b is 4,
    // which gives a minimum of 0.8, a maximum of 20 and a default of 4. For n = 2 the result is
    // 0.2, 5 and 0.8.
    if (n < 2) {
        Reset();
        return;
    }
    const float b = float(n) / kPassSeconds;
    m_fSpeedMin = std::clamp(0.2f * b, 0.2f, 1.0f);
    // 500 clamped between 5 and 2n, the smaller of the two being the lower bound.
    const float twice = 2.0f * float(n);
    // Ordering the two bounds keeps std::clamp defined, since it needs low <= high. With n = 2 the
    // bounds are 4 and 5, with n = 1000 they are 5 and 2000 and the maximum is 500.
    m_fSpeedMax = std::clamp(500.0f, std::min(5.0f, twice), std::max(5.0f, twice));
    m_fSpeedDefault = std::clamp(b, m_fSpeedMin, m_fSpeedMax);
    // The negated comparison also catches NaN. A usable speed set earlier is kept and just clamped
    // into the new range.
    if (!(m_fSpeed >= 0.2f)) m_fSpeed = m_fSpeedDefault;
    m_fSpeed = std::clamp(m_fSpeed, m_fSpeedMin, m_fSpeedMax);
}

// Maps a speed to 0..1 within the current range; OnSpeedUpdated does the inverse. With a range of
// 0.8 to 20, speed 4 gives 3.2 / 19.2, about 0.17. An empty range gives 0 instead of a division by
// zero.
float SSePlParam::SpeedRel(float speed) const
{
    const float span = m_fSpeedMax - m_fSpeedMin;
    if (!(span > 0.0f)) return 0.0f;
    return (std::clamp(speed, m_fSpeedMin, m_fSpeedMax) - m_fSpeedMin) / span;
}

// Speed and weight are compared with a tolerance because both come back from sliders. For a range
// of 0.8 to 20 the speed may be off by 0.192. Position and direction do not count.
bool SSePlParam::IsDefault() const
{
    return m_eMode == ePINGPONG && m_bBlend &&
           std::fabs(m_fSpeed - m_fSpeedDefault) <= 0.01f * (m_fSpeedMax - m_fSpeedMin) &&
           std::fabs(m_fWeight - kDefaultWeight) <= 0.01f;
}

// Splits the position into whole images and a fraction, 255 steps to each transition. With three
// images m_uSteps is 511: position 0.25 gives k = 127, so images 0 and 1 at 127/256, and position
// 0.5 gives k = 255, so images 1 and 2 at 0. Until Prepare has set the step count the pair stays
// untouched.
void SSePlFramePair::SetPosRel(float position, int count)
{
    if (count < 2 || m_uSteps == 0) return;
    const float p = std::isfinite(position) ? std::clamp(position, 0.0f, 1.0f) : 0.0f;
    const unsigned k = std::min(m_uSteps, unsigned(float(m_uSteps) * p));
    const int d = int(k / 255u);
    m_iFirst = std::min(count - 1, d);
    m_iSecond = std::min(count - 1, d + 1);
    // At position 1 with three images, d is 2 and both indices clamp to 2. The other branch then
    // picks images 1 and 2 with transition 1, so the two indices always differ afterwards.
    if (m_iFirst < m_iSecond) {
        m_fTransition = float(k % 255u) / 256.0f;
    } else {
        // The end of the series: the last image fully.
        m_iFirst = count - 2;
        m_iSecond = count - 1;
        m_fTransition = 1.0f;
    }
}

// ---- Image label

CSequenceImageLabel::CSequenceImageLabel(CSequencePlayer* player) : GUI::CBaseLabel(player), m_pPlayer(player)
{
    SetFrameWidth(3.0f);
    setMouseTracking(true);
}

// Works out where the picture goes and renders the current pair at exactly that size. The
// rectangle is stored before the source is checked in detail, so after a later return paintEvent
// draws the previous pixmap into the new rectangle.
void CSequenceImageLabel::UpdateImage()
{
    m_ImageRect = QRectF();
    const QRectF inner = GetInnerRect();
    if (inner.isEmpty()) return;
    const SSequenceSource& source = m_pPlayer->Source();
    if (source.size.width() <= 0 || source.size.height() <= 0) return;
    const QSizeF fitted = Helper::FitSizeF(inner.size(), QSizeF(source.size), 0);
    // Centres the fitted size: 400 by 200 inside an inner area of 400 by 300 leaves 50 above and
    // below.
    m_ImageRect = QRectF(inner.left() + (inner.width() - fitted.width()) * 0.5,
                         inner.top() + (inner.height() - fitted.height()) * 0.5, fitted.width(), fitted.height());
    const QSize target = m_ImageRect.toRect().size();
    if (target.width() <= 0 || target.height() <= 0) return;
    // One 32-bit pixel for each target pixel, multiplied in 64 bits. Both the renderer and
    // ShowBuffer rely on this size.
    m_Buffer.tCreate(std::uint64_t(target.width()) * std::uint64_t(target.height()), Helper::eCP_ON_CREATE);
    const SSePlFramePair& pair = m_pPlayer->m_FramePair;
    const int n = source.Count();
    if (!pair.IsValid(n)) return;
    const int a = pair.m_iFirst;
    const int b = pair.m_iSecond;
    // Both images of the pair need their buffer, weight map and correction map; if one is absent,
    // the picture shown so far stays.
    if (source.images[a] == nullptr || source.weights[a] == nullptr || source.corrections[a] == nullptr ||
        source.images[b] == nullptr || source.weights[b] == nullptr || source.corrections[b] == nullptr)
        return;
    const int result = MP_RenderSequenceFrame(source.size.width(), source.size.height(), source.images[a],
                                              source.weights[a], source.corrections[a], source.images[b],
                                              source.weights[b], source.corrections[b], target.width(),
                                              target.height(), m_Buffer.GetData(), pair.m_fTransition,
                                              m_pPlayer->m_Param.m_fWeight, m_pPlayer->m_Param.m_bBlend ? 1 : 0);
    // Any other result keeps the previous picture.
    if (result == 0) ShowBuffer(this, m_Buffer.GetData(), target.width(), target.height());
    update();
}

void CSequenceImageLabel::OnShowFileName(bool show)
{
    m_bShowFileName = show;
    update();
}

void CSequenceImageLabel::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    if (pixmap().isNull()) return;
    QPainter painter(this);
    PaintLabelPixmap(this, painter, m_ImageRect);
    if (m_bShowFileName && m_pPlayer->m_FramePair.IsValid(m_pPlayer->Source().Count())) PaintFileName(painter);
}

void CSequenceImageLabel::PaintFileName(QPainter& painter)
{
    const SSePlFramePair& pair = m_pPlayer->m_FramePair;
    const QStringList& names = m_pPlayer->Source().names;
    // Names the image that dominates the fade: the first below a transition of 0.5, the second
    // from there on.
    const int index = pair.m_fTransition < 0.5f ? pair.m_iFirst : pair.m_iSecond;
    if (index < 0 || index >= names.size()) return;
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setFont(QFont(QStringLiteral("Arial"), 16));
    // The text is drawn twice, dark and shifted by one pixel, then white, so it stays readable on
    // bright pictures.
    const QRect area = contentsRect().adjusted(16, 16, -16, -16);
    painter.setPen(QColor(0x2E, 0x2E, 0x2E));
    painter.drawText(area.translated(1, 1), Qt::AlignHCenter | Qt::AlignBottom, names[index]);
    painter.setPen(Qt::white);
    painter.drawText(area, Qt::AlignHCenter | Qt::AlignBottom, names[index]);
}

void CSequenceImageLabel::enterEvent(QEnterEvent* event)
{
    OnShowFileName(true);
    GUI::CBaseLabel::enterEvent(event);
}

void CSequenceImageLabel::leaveEvent(QEvent* event)
{
    OnShowFileName(false);
    GUI::CBaseLabel::leaveEvent(event);
}

// ---- Timeline label

CSequenceTimelineLabel::CSequenceTimelineLabel(CSequencePlayer* player) : GUI::CBaseLabel(player), m_pPlayer(player)
{
    SetFrameWidth(3.0f);
    setMouseTracking(true);
}

// Called on every timer tick, but the strip itself is rendered just when m_bDirty is set. The
// closing update() is still needed each time, because paintEvent draws the moving marker over the
// finished strip.
void CSequenceTimelineLabel::UpdateImage()
{
    m_ImageRect = GetInnerRect();
    const QSize target = m_ImageRect.toRect().size();
    // Returning here leaves m_bDirty set, so a request made before the label has a usable size is
    // still carried out later.
    if (target.width() <= 0 || target.height() <= 0) return;
    m_Buffer.tCreate(std::uint64_t(target.width()) * std::uint64_t(target.height()), Helper::eCP_ON_CREATE);
    if (m_bDirty) {
        const SSequenceSource& source = m_pPlayer->Source();
        const int n = source.Count();
        if (n > 1) {
            const int result =
                MP_RenderSequenceStrip(source.size.width(), source.size.height(), target.width(), target.height(), n,
                                       source.images.data(), m_Buffer.GetData(), m_pPlayer->m_Param.m_bBlend ? 1 : 0);
            if (result == 0) ShowBuffer(this, m_Buffer.GetData(), target.width(), target.height());
        }
        m_bDirty = false;
    }
    update();
}

// Pixel column of the current position, or -1 when there is no area to draw in. QRect::right() is
// left + width - 1, hence the clamp: with left 3 and width 100, position 1 would give 103 and
// becomes 102.
int CSequenceTimelineLabel::MarkerX() const
{
    const QRect rect = m_ImageRect.toRect();
    if (rect.isEmpty()) return -1;
    const float p = std::clamp(m_pPlayer->m_Param.m_fPosRel, 0.0f, 1.0f);
    return std::clamp(rect.left() + int(p * float(rect.width())), rect.left(), rect.right());
}

void CSequenceTimelineLabel::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    if (pixmap().isNull()) return;
    QPainter painter(this);
    PaintLabelPixmap(this, painter, m_ImageRect);
    const int x = MarkerX();
    if (x < 0) return;
    const QRect rect = m_ImageRect.toRect();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawLine(x, rect.top(), x, rect.bottom());
}

// Converts a widget coordinate to a relative position, using the same rounded rectangle as
// MarkerX. With left 3 and width 100, x = 53 gives 0.5. Drags beyond either end stick to 0 or 1.
void CSequenceTimelineLabel::EmitPosition(double x)
{
    const QRectF rect = m_ImageRect.toRect();
    if (rect.width() <= 0) return;
    emit SigSequencePosRel(float(std::clamp((x - rect.left()) / rect.width(), 0.0, 1.0)));
}

void CSequenceTimelineLabel::mousePressEvent(QMouseEvent* event)
{
    if (!m_ImageRect.toRect().contains(event->position().toPoint())) return;
    // While this is set, OnTimer stops advancing the position, so playback does not pull the
    // marker away from the mouse.
    m_bDragging = true;
    EmitPosition(event->position().x());
}

void CSequenceTimelineLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging) EmitPosition(event->position().x());
}

void CSequenceTimelineLabel::mouseReleaseEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
    m_bDragging = false;
}

// The name appears on the image label, not here: the constructor of CSequencePlayer connects this
// signal to its OnShowFileName. That lets the user read names while dragging along the timeline.
void CSequenceTimelineLabel::enterEvent(QEnterEvent* event)
{
    emit SigShowFileName(true);
    GUI::CBaseLabel::enterEvent(event);
}

void CSequenceTimelineLabel::leaveEvent(QEvent* event)
{
    emit SigShowFileName(false);
    GUI::CBaseLabel::leaveEvent(event);
}

// Just marks the strip as outdated. The next UpdateImage call, at the latest on the next timer
// tick while the dialog is shown, renders it.
void CSequenceTimelineLabel::OnUpdateTimeline()
{
    Log(QStringLiteral("CSequenceTimelineLabel::OnUpdateTimeline:"));
    m_bDirty = true;
}

// ---- Top and bottom controls

CSePlTopControls::CSePlTopControls(CSequencePlayer* player) : GUI::CGlobalSectionFrame(player), m_pPlayer(player)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    const int s34 = screenScaled(34);
    AddSideSpacer(row);
    m_pBlendButton = new GUI::CPushButton(this);
    m_pBlendButton->setCheckable(true);
    m_pBlendButton->setFixedSize(s34, s34);
    m_pBlendButton->setIcon(QIcon::fromTheme(QStringLiteral("SequenceEnableBlend"), QIcon()));
    m_pBlendButton->setToolTip(Tip(tr("tooltip Sequence Player Window Enable Image Blend")));
    row->addWidget(m_pBlendButton, 0, Qt::AlignCenter);
    row->addSpacing(s34);
    m_pWeightSlider = new GUI::CSlider(this, tr("Gewichtung"), tr("-"), tr("+"));
    m_pWeightSlider->SetGrooveGradient(kSliderGroove);
    m_pWeightSlider->setFixedWidth(8 * s34);
    m_pWeightSlider->SetValueRelSilent(kDefaultWeight, true);
    m_pWeightSlider->SetTracking(true);
    m_pWeightSlider->setToolTip(Tip(tr("tooltip Sequence Player Window Weight Blend")));
    row->addWidget(m_pWeightSlider, 0, Qt::AlignCenter);
    AddSideSpacer(row);
    connect(m_pBlendButton, &QPushButton::toggled, this, &CSePlTopControls::OnEnableImageBlend);
    connect(m_pWeightSlider, &GUI::CSlider::SigValueChanged, this, &CSePlTopControls::OnWeightBlendUpdated);
}

void CSePlTopControls::OnEnableImageBlend(bool on)
{
    Log(QStringLiteral("CSePlTopControls::OnEnableImageBlend:") + QString::number(int(on)));
    m_pPlayer->m_Param.m_bBlend = on;
    // The first signal redraws the picture at once. The second marks the strip, which depends on
    // the blend flag as well, and the timer then renders it.
    emit SigUpdate(true);
    emit SigUpdateTimeline();
}

void CSePlTopControls::OnWeightBlendUpdated()
{
    Log(QStringLiteral("CSePlTopControls::OnWeightBlendUpdated"));
    // The strip renderer takes no weight, so unlike the blend switch this needs no timeline
    // signal.
    m_pPlayer->m_Param.m_fWeight = Helper::ValueRel(*m_pWeightSlider);
    emit SigUpdate(true);
}

CSePlBottomControls::CSePlBottomControls(CSequencePlayer* player)
    : GUI::CGlobalSectionFrame(player), m_pPlayer(player)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    const QSize size(int(2.5 * screenScaled(76)), screenScaled(34));
    m_pDefaultButton = new GUI::CPushButton(this);
    m_pDefaultButton->setIcon(QIcon::fromTheme(QStringLiteral("SetDefault"), QIcon()));
    m_pDefaultButton->setFixedSize(size);
    m_pDefaultButton->setToolTip(Tip(tr("tooltip Sequence Player Window Defaults")));
    row->addWidget(m_pDefaultButton, 0, Qt::AlignLeft);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(size);
    m_pCloseButton->setToolTip(Tip(tr("tooltip Sequence Player Window Close")));
    row->addWidget(m_pCloseButton, 0, Qt::AlignRight);
}

// ---- Player

CSequencePlayer::CSequencePlayer(QWidget* parent) : GUI::CDialog(parent)
{
    const QRect screen = desktopScreenGeometry();
    m_iWindowWidth = int(float(screen.width()) * 0.8f);
    m_iWindowHeight = int(float(screen.height()) * 0.8f);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    // The lower bound of 1 keeps the size valid even if the screen geometry comes back empty.
    setFixedSize(std::max(m_iWindowWidth, 1), std::max(m_iWindowHeight, 1));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Sequence Player"));

    const int s34 = screenScaled(34);
    auto* column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pTopControls = new CSePlTopControls(this);
    column->addWidget(m_pTopControls);
    column->addSpacing(s34 / 2);
    m_pImageLabel = new CSequenceImageLabel(this);
    m_pImageLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    column->addWidget(m_pImageLabel);

    auto* row = new QHBoxLayout();
    AddSideSpacer(row);
    m_pModeGroup = new QButtonGroup(this);
    m_pModeGroup->setExclusive(true);
    // The order of icons and tips must follow EPlayMode. The loop index becomes the button id,
    // OnModeChanged casts that id to the enum, and UpdateControls uses the enum as an index into
    // m_pModeButtons.
    const char* modeIcons[3] = {"SequenceFlipFlop", "SequenceForward", "SequenceBackward"};
    const char* modeTips[3] = {"tooltip Sequence Player Window Mode PingPong", "tooltip Sequence Player Window Mode Forward",
                               "tooltip Sequence Player Window Mode Backward"};
    for (int i = 0; i < 3; ++i) {
        m_pModeButtons[i] = new GUI::CPushButton(this);
        m_pModeButtons[i]->setCheckable(true);
        m_pModeButtons[i]->setFixedSize(s34, s34);
        m_pModeButtons[i]->setIcon(QIcon::fromTheme(QLatin1String(modeIcons[i]), QIcon()));
        m_pModeButtons[i]->setToolTip(Tip(tr(modeTips[i])));
        m_pModeGroup->addButton(m_pModeButtons[i], i);
        row->addWidget(m_pModeButtons[i], 0, Qt::AlignLeft);
    }
    row->addSpacing(s34);
    m_pPlayButton = new GUI::CPushButton(this);
    m_pPlayButton->setFixedSize(2 * s34, s34);
    m_pPlayButton->setIcon(QIcon::fromTheme(QStringLiteral("SequencePlay"), QIcon()));
    m_pPlayButton->setToolTip(Tip(tr("tooltip Sequence Player Window Play Pause")));
    row->addWidget(m_pPlayButton, 0, Qt::AlignCenter);
    row->addSpacing(s34);
    m_pSpeedSlider = new HDRSlider(this, tr("Geschwindigkeit"), tr("-"), tr("+"), false);
    m_pSpeedSlider->setGrooveGradient(kSliderGroove);
    m_pSpeedSlider->setFixedWidth(8 * s34);
    m_pSpeedSlider->setSpinBoxVisible(false);
    m_pSpeedSlider->m_bTracking = true;
    m_pSpeedSlider->setToolTip(Tip(tr("tooltip Sequence Player Window Speed")));
    row->addWidget(m_pSpeedSlider);
    AddSideSpacer(row);
    column->addLayout(row);

    m_pTimelineLabel = new CSequenceTimelineLabel(this);
    m_pTimelineLabel->setFixedHeight(std::max(m_iWindowHeight / 16, 1));
    m_pTimelineLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    column->addWidget(m_pTimelineLabel);
    column->addSpacing(s34 / 2);
    m_pBottomControls = new CSePlBottomControls(this);
    column->addWidget(m_pBottomControls);

    m_pTimer = new QTimer(this);
    m_pTimer->setSingleShot(false);

    // The two control frames and the labels do not know each other; all traffic between them is
    // wired here. The default and close buttons sit in the bottom frame but are handled by the
    // player.
    connect(m_pTopControls, &CSePlTopControls::SigUpdate, this, &CSequencePlayer::OnUpdate);
    connect(m_pTopControls, &CSePlTopControls::SigUpdateTimeline, m_pTimelineLabel, &CSequenceTimelineLabel::OnUpdateTimeline);
    connect(m_pTimelineLabel, &CSequenceTimelineLabel::SigShowFileName, m_pImageLabel, &CSequenceImageLabel::OnShowFileName);
    connect(m_pTimelineLabel, &CSequenceTimelineLabel::SigSequencePosRel, this, &CSequencePlayer::OnSequencePosRel);
    connect(m_pTimer, &QTimer::timeout, this, &CSequencePlayer::OnTimer);
    // idPressed fires on mouse down, so the mode changes before the button is released.
    connect(m_pModeGroup, &QButtonGroup::idPressed, this, &CSequencePlayer::OnModeChanged);
    connect(m_pPlayButton, &QPushButton::clicked, this, &CSequencePlayer::OnPlay);
    connect(m_pSpeedSlider, &HDRSlider::valueUpdated, this, &CSequencePlayer::OnSpeedUpdated, Qt::DirectConnection);
    connect(m_pBottomControls->m_pDefaultButton, &QPushButton::clicked, this, &CSequencePlayer::OnDefault);
    connect(m_pBottomControls->m_pCloseButton, &QPushButton::clicked, this, &CSequencePlayer::OnFinish);
    Reset();
}

void CSequencePlayer::Reset()
{
    m_Param.Reset();
    m_bPlaying = false;
    m_fRenderWait = 0.0f;
    m_FramePair.Reset();
}

// Collects the series of the main window, which has to be the parent widget. With another parent
// or an empty series the result is an empty source, and Prepare then stops early.
SSequenceSource CSequencePlayer::SeriesSource() const
{
    SSequenceSource source;
    const auto* window = qobject_cast<const HDRMainWindow*>(parentWidget());
    const CExposureSeries* series = window != nullptr ? window->exposureSeries() : nullptr;
    if (series == nullptr || series->Count() == 0) return source;
    const CExposure* first = series->Exposure(0);
    // The first exposure's size stands for the whole series, because the renderers take a single
    // size for all images.
    source.size = PreviewMode() ? QSize(first->m_iPreviewWidth, first->m_iPreviewHeight)
                                : QSize(first->m_iWidth, first->m_iHeight);
    // Each round adds one entry to every list, so one index addresses the same exposure in all
    // four. Null buffers are stored as they come; CSequenceImageLabel::UpdateImage checks for
    // them.
    for (int i = 0; i < series->Count(); ++i) {
        source.images.push_back(series->ExposureBuffer(i));
        source.weights.push_back(series->ExposureWeightMap(i));
        source.corrections.push_back(series->ExposureDeGhostMap(i));
        source.names.push_back(series->ExposureFileName(i));
    }
    return source;
}

// Fetches the images, from the provider if one is set, and derives everything that depends on
// their number. With fewer than two images the step count stays as it was, which after the reset
// in showEvent means no pair is computed.
void CSequencePlayer::Prepare()
{
    m_Source = m_SourceProvider ? m_SourceProvider() : SeriesSource();
    const int n = m_Source.Count();
    if (n < 2) return;
    m_Param.InitForCount(n);
    m_pSpeedSlider->setDefaultRelRounded(m_Param.SpeedRel(m_Param.m_fSpeedDefault));
    m_FramePair.m_iFirst = 0;
    m_FramePair.m_iSecond = 0;
    m_FramePair.m_fTransition = 0.0f;
    // 255 steps for each of the n - 1 transitions plus one for the end: three images give 511.
    // This must be set before RefreshAll, which calls SetPosRel.
    m_FramePair.m_uSteps = 255u * unsigned(n) - 254u;
    // Position change per millisecond at speed 1, which makes the speed images per second. Ten
    // images at speed 4 move 0.0004 per millisecond, so a full pass takes 2500 ms, matching
    // kPassSeconds.
    m_FramePair.m_fPosScale = (1.0f / float(n)) * 0.001f;
    RefreshAll();
    m_pTimelineLabel->OnUpdateTimeline();
}

void CSequencePlayer::RefreshAll()
{
    m_FramePair.SetPosRel(m_Param.m_fPosRel, m_Source.Count());
    m_pImageLabel->UpdateImage();
    m_pTimelineLabel->UpdateImage();
    UpdateControls();
}

// Copies the parameters back into the widgets. It also runs inside their own change handlers, for
// example from OnWeightBlendUpdated through OnUpdate(true), so a setter that emitted the change
// signal again would re-enter the handler.
void CSequencePlayer::UpdateControls()
{
    if (m_Param.m_eMode >= 0 && m_Param.m_eMode < 3) GUI::SetCheckedSilent(m_pModeButtons[m_Param.m_eMode], true, true);
    const float speed = m_Param.SpeedRel(m_Param.m_fSpeed);
    // Scales the relative speed to the slider's integer range: on a slider from 0 to 100, 0.17
    // becomes 17.
    m_pSpeedSlider->setValueSilent(m_pSpeedSlider->minimum() +
                                   Helper::RoundToInt(float(m_pSpeedSlider->maximum() - m_pSpeedSlider->minimum()) * speed));
    GUI::SetCheckedSilent(m_pTopControls->m_pBlendButton, m_Param.m_bBlend, true);
    m_pTopControls->m_pWeightSlider->SetValueRelSilent(m_Param.m_fWeight, true);
    m_pBottomControls->m_pDefaultButton->setEnabled(!m_Param.IsDefault());
}

void CSequencePlayer::showEvent(QShowEvent* event)
{
    // Each showing starts paused with a fresh pair, while mode, speed, weight and position in
    // m_Param are carried over from the last one.
    m_bPlaying = false;
    m_fRenderWait = 0.0f;
    m_FramePair.Reset();
    Prepare();
    RefreshAll();
    // Taken after the preparation, so the time spent loading and rendering does not count in the
    // first tick.
    m_fTimeStamp = Helper::ClockMs();
    m_pTimer->start(kTickMs);
    setFocus();
    GUI::CDialog::showEvent(event);
}

void CSequencePlayer::hideEvent(QHideEvent* event)
{
    m_pTimer->stop();
    GUI::CDialog::hideEvent(event);
}

// Moves the position by the time really elapsed, not by a fixed step, so late ticks do not slow
// playback down. The timer keeps running while paused, because drags and strip requests take
// effect here too.
void CSequencePlayer::OnTimer()
{
    if (!isVisible()) return;
    const double now = Helper::ClockMs();
    const float dt = float(now - m_fTimeStamp);
    m_fTimeStamp = now;
    // The time stamp above is renewed during a drag as well, so playback resumes from the released
    // position without a jump.
    if (m_bPlaying && !m_pTimelineLabel->m_bDragging) {
        const float p = m_FramePair.m_fPosScale * m_Param.m_fSpeed * dt * m_Param.m_fDirection + m_Param.m_fPosRel;
        if (p >= 0.0f && p <= 1.0f) {
            m_Param.m_fPosRel = p;
        } else if (p > 1.0f) {
            // Ping-pong stops at the end and turns round. The other modes wrap to the opposite
            // end, and the overshoot is dropped: 1.003 becomes 0, not 0.003.
            if (m_Param.m_eMode == SSePlParam::ePINGPONG) {
                m_Param.m_fDirection = -1.0f;
                m_Param.m_fPosRel = 1.0f;
            } else {
                m_Param.m_fPosRel = 0.0f;
            }
        } else {
            if (m_Param.m_eMode == SSePlParam::ePINGPONG) {
                m_Param.m_fDirection = 1.0f;
                m_Param.m_fPosRel = 0.0f;
            } else {
                m_Param.m_fPosRel = 1.0f;
            }
        }
    }
    m_fRenderWait += dt;
    bool render = false;
    if (m_fRenderWait >= kRenderIntervalMs) {
        // Carries the rest over to keep the average rate: after 57 ms, 7 ms remain and count
        // towards the next frame.
        m_fRenderWait = std::max(m_fRenderWait - kRenderIntervalMs, 0.0f);
        render = true;
    }
    m_FramePair.SetPosRel(m_Param.m_fPosRel, m_Source.Count());
    if (render) m_pImageLabel->UpdateImage();
    m_pTimelineLabel->UpdateImage();
}

void CSequencePlayer::OnUpdate(bool controls)
{
    Log(QStringLiteral("CSequencePlayer::OnUpdate: ") + QString::number(int(controls)));
    m_FramePair.SetPosRel(m_Param.m_fPosRel, m_Source.Count());
    m_pImageLabel->UpdateImage();
    m_pTimelineLabel->UpdateImage();
    if (controls) UpdateControls();
}

void CSequencePlayer::OnPlay()
{
    m_bPlaying = !m_bPlaying;
    // Drops the time between the last tick and the click, which was not playing time.
    if (m_bPlaying) m_fTimeStamp = Helper::ClockMs();
    RefreshAll();
}

void CSequencePlayer::OnModeChanged(int mode)
{
    if (mode < 0 || mode >= 3) return;
    m_Param.m_eMode = SSePlParam::EPlayMode(mode);
    if (mode == SSePlParam::eFORWARD)
        m_Param.m_fDirection = 1.0f;
    else if (mode == SSePlParam::eBACKWARD)
        m_Param.m_fDirection = -1.0f;
    else
        m_Param.m_fDirection = m_Param.m_fDirection >= 0.0f ? 1.0f : -1.0f;
    RefreshAll();
}

void CSequencePlayer::OnSpeedUpdated()
{
    const float r = std::clamp(m_pSpeedSlider->valueRelClamped(), 0.0f, 1.0f);
    // Inverse of SpeedRel: with a range of 0.8 to 20, the slider's middle gives 0.8 + 0.5 * 19.2 =
    // 10.4.
    m_Param.m_fSpeed = std::clamp(m_Param.m_fSpeedMin + r * (m_Param.m_fSpeedMax - m_Param.m_fSpeedMin),
                                  m_Param.m_fSpeedMin, m_Param.m_fSpeedMax);
    RefreshAll();
}

void CSequencePlayer::OnDefault()
{
    m_Param.m_bBlend = true;
    m_Param.m_fWeight = kDefaultWeight;
    m_Param.m_fSpeed = m_Param.m_fSpeedDefault;
    m_Param.m_eMode = SSePlParam::ePINGPONG;
    // Position, direction and the playing state survive, so pressing the button during playback
    // does not interrupt it.
    m_Param.m_fDirection = m_Param.m_fDirection >= 0.0f ? 1.0f : -1.0f;
    RefreshAll();
}

// Just stores the position; the next timer tick moves the pair and the marker and redraws.
// Requests are ignored while there is no valid pair, and a position that is not finite becomes 0.
void CSequencePlayer::OnSequencePosRel(float position)
{
    if (!m_FramePair.IsValid(m_Source.Count())) return;
    m_Param.m_fPosRel = std::isfinite(position) ? std::clamp(position, 0.0f, 1.0f) : 0.0f;
}

// Accepting hides the dialog, and hideEvent then stops the timer.
void CSequencePlayer::OnFinish() { accept(); }
