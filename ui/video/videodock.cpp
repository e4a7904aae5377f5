/*
 * Builds the dock's controls around a timeline and keeps them in step with two descriptions,
 * m_SrcDesc and m_DstDesc. The slots of the settings controls write their value into m_DstDesc and
 * then call Update, which fills the controls back from the descriptions, so the widgets hold no
 * state of their own that a project would need. The main picture takes a separate path:
 * UpdateMainImage extracts the frame at the timeline's position inside a job and LoadFrame hands
 * it on. Where both are refreshed, the picture comes first and Update second. Loading a project
 * only fills the descriptions; the controls follow with the next Update.
 */
#include "ui/video/videodock.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMetaType>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "engine/core/settings/video.h"
#include "gui/base/helpers.h"
#include "gui/kit/buttons.h"
#include "gui/kit/edits.h"
#include "gui/kit/messages.h"
#include "gui/kit/screen.h"
#include "gui/kit/spinboxes.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/video/job/joblog.h"
#include "ui/video/timelinelabel.h"
#include "ui/video/videoutil.h"
#include "ui/video/widgetfreezer.h"

using movie_job::Log;
using video_ui::Clamp01;
using video_ui::FreezeTarget;
using video_ui::RoundSafe;
using video_ui::Tip;
using DockCodec = CMovieHandling::SDstDesc::ECodec;
using DockQuality = CMovieHandling::SDstDesc::EQuality;
using DockArtefact = CMovieHandling::SDstDesc::EArtefact;

namespace {

// The key is only marked for translation in the tables and goes through tr when the combo is
// filled, since constants are set up before a translator can be asked. The value is the number
// cast to DockCodec, so it is independent of the entry's place in the list.
struct SDockChoice {
    const char* key;
    int value;
};

// Codecs 3 and 5 stay in the list; the handler refuses them, so they are never offered.
constexpr SDockChoice kDockCodecs[] = {
    {QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Codec 0"), 0}, {QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Codec 4"), 4},
    {QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Codec 3"), 3}, {QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Codec 5"), 5},
    {QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Codec 2"), 2}, {QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Codec 6"), 6},
    {QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Codec 7"), 7}, {QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Codec 1"), 1}};
// Entry i stands for quality 8 - i.
constexpr const char* kDockQualities[] = {
    QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Quality Best"),     QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Quality BestBetter"),
    QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Quality Better"),   QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Quality BetterNormal"),
    QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Quality Normal"),   QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Quality NormalLow"),
    QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Quality Low"),      QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Quality LowLowest"),
    QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Quality Lowest")};
// Entry i stands for artefact value i. The fill loop, OnArtefactSelected and Update all use the
// index as the value without a lookup, so reordering these texts would put them on the wrong
// levels, and a new entry needs the bounds 4 and 5 in those places raised as well.
constexpr const char* kDockArtefacts[] = {
    QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Artefact Unchanged"), QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Artefact Slight"),
    QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Artefact Strong"), QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Artefact Intensive"),
    QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Artefact Maximal")};

// The least span of a range; 0.98 is its complement in single precision.
constexpr float kDockLeastSpan = 0.02f;
constexpr float kHighestStart = 1.0f - kDockLeastSpan;

// A name the icon theme does not know gives an empty icon: the button still works and keeps its
// size, but shows no picture.
QIcon DockIcon(const char* name) { return QIcon::fromTheme(QLatin1String(name), QIcon()); }

void AddFixedSpacer(QBoxLayout* row, int width)
{
    row->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed));
}

// The width is the least this gap may shrink to; it also takes up surplus room in the row, which
// AddFixedSpacer's gaps do not.
void AddExpandingSpacer(QBoxLayout* row, int width)
{
    row->addItem(new QSpacerItem(width, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
}

// Searches by the stored item data and not by position, because codecs that are not supported are
// left out when the combo is filled and the later entries move up. The first match wins.
void SelectCodec(GUI::CComboBox* combo, DockCodec codec)
{
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i).value<DockCodec>() == codec) {
            combo->setCurrentIndex(i);
            return;
        }
    }
}

}  // namespace

CVideoDockWidget::CVideoDockWidget(const QString& title, QWidget* parent, CMovieHandling* movieHandling,
                                   Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags), m_strTitle(title), m_pMovieHandling(movieHandling)
{
    qRegisterMetaType<DockCodec>();
    qRegisterMetaType<DockQuality>();
    qRegisterMetaType<DockArtefact>();

    hide();
    setAllowedAreas(Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
    // DockWidgetClosable is left out on purpose of this set, so the dock offers no close button;
    // it can be moved and floated only.
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    const int largestWidth = Helper::LargestScreenSize().width();
    // Without the test a width of 0, as when no screen is reported, would become the maximum and
    // squeeze the dock to nothing.
    if (largestWidth > 0) setMaximumWidth(largestWidth);
    setMouseTracking(true);

    // The rows of fixed-size controls are wider than a window on a small screen: the dock keeps the
    // window's width and its content scrolls sideways instead of being cut off at the right.
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* content = new QWidget(scroll);
    auto* column = new QVBoxLayout(content);
    column->setSizeConstraint(QLayout::SetMaximumSize);
    const int gap = screenScaled(32) / 4;
    const auto spacer = [column, gap] {
        column->addItem(new QSpacerItem(0, gap, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    };
    InitializeSettingsRow(column);
    spacer();
    auto* timelineRow = new QHBoxLayout();
    timelineRow->setContentsMargins(0, 0, 0, 0);
    timelineRow->setSizeConstraint(QLayout::SetMaximumSize);
    m_pTimeline = new CTimelineLabel(this);
    timelineRow->addWidget(m_pTimeline, 0);
    column->addLayout(timelineRow, 0);
    spacer();
    InitializeNavigationRow(column);
    spacer();
    scroll->setWidget(content);
    setWidget(scroll);
    // The height of the horizontal scroll bar is reserved even while the bar is hidden. With the
    // vertical bar switched off, a bar appearing inside a tighter height would cover the lowest
    // row with no way to reach it.
    scroll->setFixedHeight(content->sizeHint().height() + scroll->horizontalScrollBar()->sizeHint().height());

    m_bGPUInfoShown = false;
    // Must stay behind the building of the rows, as Reset calls into m_pTimeline.
    Reset(true);
}

CVideoDockWidget::~CVideoDockWidget() = default;

void CVideoDockWidget::InitializeSettingsRow(QBoxLayout* column)
{
    // Two parts: the clip's controls, then the destination's codec, quality and artefact choices. They
    // stand side by side where the screen is wide enough and one above the other where it is not
    // (CVideoDockWidget::FitToScreenWidth).
    m_pSettingsRow = new QBoxLayout(QBoxLayout::LeftToRight);
    m_pSettingsRow->setContentsMargins(0, 0, 0, 0);
    m_pSettingsRow->setSpacing(0);
    m_pSettingsRow->setSizeConstraint(QLayout::SetMaximumSize);
    QBoxLayout* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSizeConstraint(QLayout::SetMaximumSize);
    const int s32 = screenScaled(32);
    const int s26 = screenScaled(26);
    // The three helpers capture the variable row by reference, not its present value. When row is
    // pointed at the second layout further down, the same helpers add to that one; a capture by
    // value would put the codec, quality and artefact controls into the first part.
    const auto button = [this, &row](int size, const char* icon, const char* tip, bool checkable) {
        auto* b = new GUI::CPushButton(this, true);
        b->setFixedSize(size, size);
        b->setIcon(DockIcon(icon));
        // The picture takes three quarters of the button in whole pixels: a size of 32 gives 24, a
        // size of 26 gives 19.
        b->setIconSize(QSize(size * 3 / 4, size * 3 / 4));
        b->setToolTip(Tip(tr(tip)));
        b->setCheckable(checkable);
        row->addWidget(b, 0);
        return b;
    };
    const auto label = [this, &row](const QString& text) {
        auto* l = new QLabel(text, this);
        row->addWidget(l, 0);
        return l;
    };
    const auto combo = [this, &row](const char* tip) {
        auto* c = new GUI::CComboBox(this, false);
        c->SetWidenOnShow(true);
        c->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
        c->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        c->setToolTip(Tip(tr(tip)));
        row->addWidget(c, 0);
        return c;
    };

    m_pSrcPlayButton = button(s32, "VideoUI_Play", "tooltip Video Window Quellvideo Abspielen", false);
    connect(m_pSrcPlayButton, &QPushButton::pressed, this, &CVideoDockWidget::OnSrcPlay);
    m_pDstPlayButton = button(s32, "VideoUI_PlayResult", "tooltip Video Window Zielvideo Abspielen", false);
    connect(m_pDstPlayButton, &QPushButton::pressed, this, &CVideoDockWidget::OnDstPlay);
    AddExpandingSpacer(row, s32 / 2);
    m_pResolutionLabel = label(QStringLiteral("---"));
    AddFixedSpacer(row, s32 / 2);
    m_pLengthLabel = label(QStringLiteral("---"));
    AddFixedSpacer(row, s32 / 2);
    m_pFlipXButton = button(s32, "VideoUI_Mirror", "tooltip Video Window FlipX", true);
    connect(m_pFlipXButton, &QPushButton::toggled, this, &CVideoDockWidget::OnFlipX);
    m_pFlipYButton = button(s32, "VideoUI_Flip", "tooltip Video Window FlipY", true);
    connect(m_pFlipYButton, &QPushButton::toggled, this, &CVideoDockWidget::OnFlipY);
    AddFixedSpacer(row, s26 / 2);
    m_pResetFPSButton = button(s26, "VideoUI_ResetFps", "tooltip Video Window Ziel FPS zurücksetzen", false);
    connect(m_pResetFPSButton, &QPushButton::pressed, this, &CVideoDockWidget::OnResetDstFPS);
    setTabOrder(m_pResetFPSButton, m_pSrcPlayButton);

    m_pFPSSpinBox = new GUI::CDoubleSpinBox(this);
    m_pFPSSpinBox->setDecimals(2);
    m_pFPSSpinBox->setAlignment(Qt::AlignHCenter);
    m_pFPSSpinBox->setSuffix(QStringLiteral(" ") + tr("FPS"));
    m_pFPSSpinBox->setRange(1.0, 120.0);
    // Text that is no valid rate when editing ends is replaced by the last valid value, not by the
    // nearest limit.
    m_pFPSSpinBox->setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    m_pFPSSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    m_pFPSSpinBox->setStyleSheet(QStringLiteral("QDoubleSpinBox::up-button { width: 0px; height: 0px; } "
                                                "QDoubleSpinBox::down-button { width: 0px; height: 0px; }"));
    m_pFPSSpinBox->setFixedSize(2 * screenScaled(34), s32);
    m_pFPSSpinBox->setToolTip(Tip(tr("tooltip Video Window FPS")));
    row->addWidget(m_pFPSSpinBox, 0);
    // Connected only after the range is set. A double spin box starts at 0, so a lower limit of 1
    // changes its value and emits valueChanged; with the slot attached that would run OnFPS and
    // Update while the combos and the timeline do not exist yet.
    connect(m_pFPSSpinBox, &QDoubleSpinBox::valueChanged, this, &CVideoDockWidget::OnFPS);
    AddFixedSpacer(row, s32);
    m_pResetDstButton = button(s26, "VideoUI_Reset", "tooltip Video Window Reset Destination Settings", false);
    connect(m_pResetDstButton, &QPushButton::pressed, this, &CVideoDockWidget::OnResetDstSettings);
    AddFixedSpacer(row, s32 / 2);
    m_pCopyAudioButton = button(s32, "VideoUI_Audio", "tooltip Video Window Copy Audio", true);
    connect(m_pCopyAudioButton, &QPushButton::toggled, this, &CVideoDockWidget::OnCopyAudio);
    m_pCopyMetadataButton = button(s32, "VideoUI_Meta", "tooltip Video Window Copy Metadata", true);
    connect(m_pCopyMetadataButton, &QPushButton::toggled, this, &CVideoDockWidget::OnCopyMetadata);
    AddFixedSpacer(row, s32 / 2);
    // The stretch of 1 here against 0 for the second part gives spare width to the clip's
    // controls, where the expanding gap after the play buttons takes it up.
    m_pSettingsRow->addLayout(row, 1);
    row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSizeConstraint(QLayout::SetMaximumSize);
    m_pSettingsRow->addLayout(row, 0);

    // Each combo is filled before its signal is connected, so filling runs no slot.
    label(tr("Codec:"));
    m_pCodecComboBox = combo("tooltip Video Window Codec");
    for (const SDockChoice& c : kDockCodecs) {
        if (CMovieHandling::IsCodecSupported(c.value))
            m_pCodecComboBox->addItem(tr(c.key), QVariant::fromValue(DockCodec(c.value)));
    }
    connect(m_pCodecComboBox, &QComboBox::currentIndexChanged, this, &CVideoDockWidget::OnCodecSelected);
    AddFixedSpacer(row, s32 / 2);
    label(tr("Video Quality:"));
    m_pQualityComboBox = combo("tooltip Video Window Quality");
    for (int i = 0; i < 9; ++i) m_pQualityComboBox->addItem(tr(kDockQualities[i]), QVariant::fromValue(DockQuality(8 - i)));
    connect(m_pQualityComboBox, &QComboBox::currentIndexChanged, this, &CVideoDockWidget::OnQualitySelected);
    AddFixedSpacer(row, s32 / 2);
    label(tr("Video Artefact:"));
    m_pArtefactComboBox = combo("tooltip Video Window Artefact");
    for (int i = 0; i < 5; ++i) m_pArtefactComboBox->addItem(tr(kDockArtefacts[i]), QVariant::fromValue(DockArtefact(i)));
    connect(m_pArtefactComboBox, &QComboBox::currentIndexChanged, this, &CVideoDockWidget::OnArtefactSelected);
    AddExpandingSpacer(row, s32 / 2);
    m_pExpandTimelineButton = button(s32, "VideoExpandTimeline", "tooltip Expand Timeline", false);
    connect(m_pExpandTimelineButton, &QPushButton::pressed, this, &CVideoDockWidget::OnExpandTimeline);
    column->addLayout(m_pSettingsRow, 0);
}

bool CVideoDockWidget::SettingsInTwoRows() const
{
    return m_pSettingsRow != nullptr && m_pSettingsRow->direction() == QBoxLayout::TopToBottom;
}

// Decides between one row and two by measuring the single row first. The direction is therefore
// set back to LeftToRight on each call: measured while stacked, the content would look narrow
// enough and the choice would depend on the previous one. A width of 0 means that the screen is
// unknown; room is then not positive, the row stays single and the minimum follows the size hint
// alone.
void CVideoDockWidget::FitToScreenWidth(int width)
{
    auto* scroll = qobject_cast<QScrollArea*>(widget());
    if (scroll == nullptr || scroll->widget() == nullptr || m_pSettingsRow == nullptr) return;
    // The dock spans the main window, whose frame and the dock's own margins take a little of the width.
    const int room = width - 2 * kWindowMargin;
    m_pSettingsRow->setDirection(QBoxLayout::LeftToRight);
    QWidget* content = scroll->widget();
    // The size hint is read right after this, so the layout has to take in the changed direction
    // now and not at the next pass of the event loop.
    content->layout()->activate();
    if (room > 0 && content->sizeHint().width() > room) m_pSettingsRow->setDirection(QBoxLayout::TopToBottom);
    content->layout()->invalidate();
    content->layout()->activate();
    // The height is fixed, so it has to be taken again after the direction is settled: two rows
    // need more of it than one.
    scroll->setFixedHeight(content->sizeHint().height() + scroll->horizontalScrollBar()->sizeHint().height());
    setMinimumSize(0, 0);
    const QSize hint = sizeHint();
    if (hint.width() >= 0 && hint.height() >= 0) {
        // A hint of 1600 with room for 1300 gives a least width of 1300, and the scroll area
        // covers the rest. An invalid hint is negative and leaves the minimum at 0 by 0.
        setMinimumSize(room > 0 ? std::min(hint.width(), room) : hint.width(), hint.height());
        Log(QStringLiteral("CVideoDockWidget::showEvent() -> SizeHint -> w: %1 - h: %2").arg(hint.width()).arg(hint.height()));
    }
}

// ---- State

void CVideoDockWidget::Reset(bool withPersistent)
{
    Log(QStringLiteral("CVideoDockWidget::Reset()"));
    m_iSrcDuration = 0;
    m_iSrcFrameRate = 0;
    // A size below 1 marks the resolution as not yet known, which makes Update ask the handler for
    // it again.
    m_SrcResolution = QSize(-2, -2);
    m_SrcDesc.Reset();
    m_DstDesc.Reset(withPersistent);
    m_pTimeline->Reset();
}

// Turns a measured rate into the whole number kept in m_iSrcFrameRate, with 0 for a rate that is
// not usable. Values that are not finite or are huge are sorted out before rounding, since they do
// not fit an int. So 29.97 becomes 30, 300 is kept, 301 becomes 0, and anything below -1 becomes
// -1.
int CVideoDockWidget::StoredFrameRate(float fps)
{
    if (!std::isfinite(fps) || fps > 1.0e6f) return 0;
    const int rate = Helper::RoundToInt(std::max(fps, -1.0f));
    return rate <= 300 ? rate : 0;
}

// Fills the controls from the descriptions and can be entered again from within itself: a combo
// index that changes here runs its slot, which calls Update. This ends because the nested run
// finds the index already in place, and a combo emits nothing when its index stays the same. The
// job is built directly and not opened through the handler, so there is none to close.
void CVideoDockWidget::Update()
{
    Log(QStringLiteral("CVideoDockWidget::Update()"));
    const CMovieHandling::SJob job(m_SrcDesc, m_DstDesc);
    QString title = m_strTitle;
    if (job.IsValid(true, false)) {
        // Shows the file name alone: a path ending in "/clips/a.mp4" adds "a.mp4" to the title.
        title = QStringLiteral("%1 - %2").arg(m_strTitle, job.m_SrcDesc.m_strPath.section(QLatin1Char('/'), -1));
        // The resolution is asked for only while it is unknown and then kept until Reset, because
        // Update runs after nearly every small change.
        if (m_SrcResolution.width() < 1 || m_SrcResolution.height() < 1)
            m_SrcResolution = m_pMovieHandling->GetSrcResolution(job.m_SrcDesc);
    }
    if (windowTitle() != title) setWindowTitle(title);
    m_pDstPlayButton->setEnabled(m_pMovieHandling->DstExists(job));

    // These run with the combos' signals on: a changed index runs its slot, which stores the same value
    // and refreshes the dock once more (nested); a value without an entry leaves the selection.
    const CMovieHandling::SDstDesc::SPersistentSettings& persistent = m_DstDesc.m_PersistentSettings;
    SelectCodec(m_pCodecComboBox, persistent.m_eCodec);
    // Builds a fresh job instead of using the one from the top, as selecting the codec may have
    // run a slot that wrote to m_DstDesc in between.
    m_pQualityComboBox->setEnabled(CMovieHandling::IsQualityAdjustable(CMovieHandling::SJob(m_SrcDesc, m_DstDesc)));
    // The list runs from best to lowest, so quality 6 selects entry 2, and OnQualitySelected turns
    // entry 2 back into 8 - 2 = 6.
    if (m_DstDesc.m_PersistentSettings.m_eQuality >= 0 && m_DstDesc.m_PersistentSettings.m_eQuality <= 8)
        m_pQualityComboBox->setCurrentIndex(8 - m_DstDesc.m_PersistentSettings.m_eQuality);
    if (m_DstDesc.m_PersistentSettings.m_eArtefact >= 0 && m_DstDesc.m_PersistentSettings.m_eArtefact <= 4)
        m_pArtefactComboBox->setCurrentIndex(m_DstDesc.m_PersistentSettings.m_eArtefact);

    const auto setChecked = [](GUI::CPushButton* button, bool checked) {
        GUI::SetCheckedSilent(button, checked, true);
        button->ApplyStyle();
    };
    setChecked(m_pFlipXButton, m_DstDesc.m_bFlipX);
    setChecked(m_pFlipYButton, m_DstDesc.m_bFlipY);
    {
        // The box shows the rate within its own range; the description keeps its value (-2: none set).
        const QSignalBlocker blocker(m_pFPSSpinBox);
        // Signals must be blocked here. OnFPS would otherwise store what the box shows: a rate of
        // -2 would come back as 1, one of 144 as 120, and m_bSrcFPS would be cleared although
        // nobody typed a rate.
        m_pFPSSpinBox->setValue(std::isfinite(m_DstDesc.m_fFPS) ? double(m_DstDesc.m_fFPS) : 1.0);
    }
    setChecked(m_pCopyMetadataButton, m_DstDesc.m_PersistentSettings.m_bCopyMetadata);
    setChecked(m_pCopyAudioButton, m_DstDesc.m_PersistentSettings.m_bCopyAudio);

    if (m_SrcResolution.width() >= 1 && m_SrcResolution.height() >= 1) {
        m_pResolutionLabel->setText(
            tr("Auflösung: %1 x %2 px").arg(m_SrcResolution.width()).arg(m_SrcResolution.height()));
    }

    m_iSrcDuration = 0;
    m_iSrcFrameRate = 0;
    const float durationS = m_pMovieHandling->GetSrcDuration(job.m_SrcDesc);
    const int durationMs = RoundSafe(double(durationS) * 1000.0);
    if (durationMs > 0) {
        m_iSrcDuration = durationMs;
        const float min = Clamp01(m_SrcDesc.m_fPosRangeMinRel);
        const float max = Clamp01(m_SrcDesc.m_fPosRangeMaxRel);
        // An end before the start counts as an empty range instead of a negative length. For a
        // clip of 10 s and a range from 0.25 to 0.75 the length is 0.5, and the label gets 5000
        // ms.
        const float length = std::clamp(max - min, 0.0f, 1.0f);
        m_pLengthLabel->setText(tr("Länge: %1").arg(Helper::MsToTimeText(RoundSafe(double(durationS) * length * 1000.0))));
        const float fps = CMovieHandling::FractionToFloat(m_pMovieHandling->SrcFrameRate(job.m_SrcDesc, false));
        m_iSrcFrameRate = StoredFrameRate(fps);
    }

    // Comes before UpdateRangeLabels, which asks the timeline for its stage and whether the active
    // slots hold frames, and before the position is read for the buttons.
    m_pTimeline->Refresh(false);
    UpdateRangeLabels();

    const float p = Clamp01(m_pTimeline->m_fXPosRel);
    const float min = Clamp01(m_SrcDesc.m_fPosRangeMinRel);
    const float max = Clamp01(m_SrcDesc.m_fPosRangeMaxRel);
    for (GUI::CPushButton* b : {m_pPosStartButton, m_pPosLeftButton, m_pPosStepLeftButton}) b->setEnabled(p > 0.0f);
    for (GUI::CPushButton* b : {m_pPosStepRightButton, m_pPosRightButton, m_pPosEndButton}) b->setEnabled(p < 1.0f);
    for (GUI::CPushButton* b : {m_pRangeMinStartButton, m_pRangeMinLeftButton, m_pRangeMinStepLeftButton})
        b->setEnabled(min > 0.0f);
    // The start may not go beyond 0.98 and the end not below 0.02, so that the least span fits at
    // either end of the clip. At a start of 0.98 both buttons to the right are off; the buttons to
    // the left stay on until 0.
    for (GUI::CPushButton* b : {m_pRangeMinStepRightButton, m_pRangeMinRightButton}) b->setEnabled(min < kHighestStart);
    for (GUI::CPushButton* b : {m_pRangeMaxLeftButton, m_pRangeMaxStepLeftButton}) b->setEnabled(max > kDockLeastSpan);
    for (GUI::CPushButton* b : {m_pRangeMaxStepRightButton, m_pRangeMaxRightButton, m_pRangeMaxEndButton})
        b->setEnabled(max < 1.0f);

    m_pResetDstButton->setEnabled(m_DstDesc.m_PersistentSettings != CMovieHandling::SDstDesc::SPersistentSettings());
}

// Holds the part of the refresh that depends on the timeline's width, so that a resize can run it
// without a whole Update. The timeline can be expanded only if a denser stage fits the width and
// the present stage has all its frames. With a duration of 0 both times are those of 0 ms.
void CVideoDockWidget::UpdateRangeLabels()
{
    m_pExpandTimelineButton->setEnabled(m_pTimeline->m_iImageActiveState <
                                            m_pTimeline->CalcHighestActiveStage(m_pTimeline->width()) &&
                                        m_pTimeline->AllActiveImagesLoaded());
    m_pResetFPSButton->setEnabled(!m_DstDesc.m_bSrcFPS);
    const float min = Clamp01(m_SrcDesc.m_fPosRangeMinRel);
    const float max = Clamp01(m_SrcDesc.m_fPosRangeMaxRel);
    m_pRangeStartLabel->setText(tr("Start: %1").arg(Helper::MsToTimeText(RoundSafe(double(m_iSrcDuration) * min))));
    m_pRangeEndLabel->setText(tr("Ende: %1").arg(Helper::MsToTimeText(RoundSafe(double(m_iSrcDuration) * max))));
}

// Extracts the frame under the marker and hands it to LoadFrame. No branch returns early, so an
// opened job always reaches CloseJob at the end; a return added in between would leave it open. A
// negative frame number, an empty file name or a missing file leaves the present picture as it is.
void CVideoDockWidget::UpdateMainImage()
{
    const float p = Clamp01(m_pTimeline->m_fXPosRel);
    Log(QStringLiteral("CVideoDockWidget::UpdateMainImage(): ") + QString::number(p));
    // While another job is open (a video being rendered) the handler refuses this one: its source stays
    // empty, nothing is extracted and closing it leaves the running job alone.
    const CMovieHandling::SJob job = m_pMovieHandling->OpenJob(m_SrcDesc, m_DstDesc);
    if (job.IsValid(true, false)) {
        const int frame = GetFrameNr(job.m_SrcDesc);
        if (frame < 0) {
            Log(QStringLiteral("CVideoDockWidget::UpdateMainImage() -> Skipped."));
        } else {
            // Lives to the end of this branch, so both the extraction and the loading of the frame
            // run under it, and it is gone before the job is closed.
            CWidgetFreezer freezer(FreezeTarget(this), false, true);
            const double ms = double(m_pMovieHandling->GetSrcDuration(job.m_SrcDesc)) * 1000.0 * double(p);
            // Converting a double that is not finite or exceeds the int range is undefined, so
            // such a time falls back to the start of the clip. A 10 s clip with the marker at 0.5
            // gives 5000 ms.
            const int position = std::isfinite(ms) && ms < 2.0e9 ? int(ms) : 0;
            const QString file =
                m_pMovieHandling->ExtractSrcFrame(job.m_SrcDesc, QStringLiteral("bmp"), position, 5000, true, QSize(-1, -1));
            if (!file.isEmpty() && Helper::FileExists(file)) {
                LoadFrame(file);
                Log(QStringLiteral("CVideoDockWidget::UpdateMainImage() -> Frame: ") + QString::number(frame));
            }
        }
    }
    m_pMovieHandling->CloseJob(job);
}

// A sink, if one is set, takes the frame and the main window is not touched. Otherwise the frame
// goes to the parent, and if that is no HDRMainWindow nothing happens. The flips and the artefact
// level travel along as parameters, the file itself is passed on as extracted.
void CVideoDockWidget::LoadFrame(const QString& path)
{
    const int artefact = m_DstDesc.GetArtefactLevel();
    if (m_FrameSink) {
        m_FrameSink(path, m_DstDesc.m_bFlipX, m_DstDesc.m_bFlipY, artefact);
        return;
    }
    if (auto* window = qobject_cast<HDRMainWindow*>(parentWidget()))
        window->replaceMasterImage(path, m_DstDesc.m_bFlipX, m_DstDesc.m_bFlipY, artefact);
}

void CVideoDockWidget::ReleaseSaveButton()
{
    // setDown changes only the button's state and emits neither released nor clicked, so no slot
    // runs from here.
    if (m_pSaveButton->isDown()) m_pSaveButton->setDown(false);
}

// ---- Project

void CVideoDockWidget::SaveProject(QSettings* settings, const QString& dataFolder)
{
    Q_UNUSED(dataFolder);
    if (settings == nullptr) return;
    // LoadProject opens the same group name; the two have to change together, or saved projects
    // would load as empty ones.
    settings->beginGroup(QStringLiteral("CVideoDockWidget"));
    m_SrcDesc.Save(*settings);
    m_DstDesc.Save(*settings);
    m_pTimeline->Save(*settings);
    settings->endGroup();
}

void CVideoDockWidget::LoadProject(QSettings* settings, const QString& dataFolder)
{
    Q_UNUSED(dataFolder);
    // Runs before the null test, so a call without settings still clears what the previous project
    // left behind.
    Reset(true);
    if (settings == nullptr) return;
    settings->beginGroup(QStringLiteral("CVideoDockWidget"));
    m_pTimeline->Load(*settings);
    m_DstDesc.Load(*settings);
    m_SrcDesc.Load(*settings);
    settings->endGroup();
    // A project written by hand or damaged may hold values that are no numbers: the range falls back
    // to the whole clip and the rate to "none set".
    if (!std::isfinite(m_SrcDesc.m_fPosRangeMinRel)) m_SrcDesc.m_fPosRangeMinRel = 0.0f;
    // Only values that are not finite are replaced. A finite one outside 0 to 1 stays in the
    // description and is limited by Clamp01 where this class reads it.
    if (!std::isfinite(m_SrcDesc.m_fPosRangeMaxRel)) m_SrcDesc.m_fPosRangeMaxRel = 1.0f;
    if (!std::isfinite(m_DstDesc.m_fFPS)) m_DstDesc.m_fFPS = -2.0f;
    // A codec that is not supported here resets the whole destination description, not the codec
    // alone.
    if (!CMovieHandling::IsCodecSupported(m_DstDesc.m_PersistentSettings.m_eCodec)) m_DstDesc.Reset(true);
    // The destination read is a change of the destination like any other: it forgets the path of the last
    // render, whose file belongs to the settings before (the play-result button stays off until the next
    // render). The path is written all the same, but never read back.
    m_DstDesc.m_strPath.clear();
}

// ---- Slots of the settings row

void CVideoDockWidget::OnCodecSelected(int index)
{
    Log(QStringLiteral("CVideoDockWidget::OnCodecSelected(): ") + QString::number(index));
    // A combo reports index -1 when it loses its selection; there is no item data to read then,
    // and the stored codec stays.
    if (index < 0 || index >= m_pCodecComboBox->count()) return;
    m_DstDesc.m_PersistentSettings.m_eCodec = m_pCodecComboBox->itemData(index).value<DockCodec>();
    if (m_DstDesc.IsGPUCodec()) {
        if (!m_bGPUInfoShown) {
            m_bGPUInfoShown = true;  // before the box: a refresh inside its loop must not show it again
            GUI::Warning(this, tr("Überschrift GPU Codec"), tr("Information GPU Codec"), tr("Ok"));
        }
    }
    DestinationChanged(false);
}

// Common end of the slots whose change makes the last render outdated. The path is cleared before
// Update, which builds its job from m_DstDesc to decide whether the result can be played. The
// caller passes true for picture when the main picture depends on the value: the flips and the
// artefact level, which LoadFrame hands on. Codec, quality, audio and metadata pass false and save
// the extraction of a frame.
void CVideoDockWidget::DestinationChanged(bool picture)
{
    m_DstDesc.m_strPath.clear();
    if (picture) UpdateMainImage();
    Update();
}

void CVideoDockWidget::OnQualitySelected(int index)
{
    Log(QStringLiteral("CVideoDockWidget::OnQualitySelected(): ") + QString::number(index));
    if (index < 0 || index > 8) return;
    m_DstDesc.m_PersistentSettings.m_eQuality = DockQuality(8 - index);
    DestinationChanged(false);
}

void CVideoDockWidget::OnArtefactSelected(int index)
{
    Log(QStringLiteral("CVideoDockWidget::OnArtefactSelected(): ") + QString::number(index));
    if (index < 0 || index > 4) return;
    m_DstDesc.m_PersistentSettings.m_eArtefact = DockArtefact(index);
    DestinationChanged(true);
}

void CVideoDockWidget::OnFlipX(bool on)
{
    Log(QStringLiteral("CVideoDockWidget::OnFlipX(): ") + QString::number(int(on)));
    m_DstDesc.m_bFlipX = on;
    DestinationChanged(true);
}

void CVideoDockWidget::OnFlipY(bool on)
{
    Log(QStringLiteral("CVideoDockWidget::OnFlipY(): ") + QString::number(int(on)));
    m_DstDesc.m_bFlipY = on;
    DestinationChanged(true);
}

void CVideoDockWidget::OnFPS(double fps)
{
    Log(QStringLiteral("CVideoDockWidget::OnFPS(): ") + QString::number(fps));
    // A rate entered in the box is the user's own from now on, which also switches on the button
    // that returns to the source's rate.
    m_DstDesc.m_bSrcFPS = false;
    m_DstDesc.m_fFPS = float(fps);
    Update();
}

void CVideoDockWidget::OnResetDstFPS()
{
    Log(QStringLiteral("CVideoDockWidget::OnResetDstFPS()"));
    if (!GUI::SecurityQuery(this, tr("Ziel FPS zurücksetzen"), tr("Sollen die Ziel FPS wirklich zurückgesetzt werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    // The job serves only to ask for the source's rate, hence the default destination, and is
    // closed before the answer is used. A rate that is not positive leaves both the stored rate
    // and the flag untouched.
    const CMovieHandling::SJob job = m_pMovieHandling->OpenJob(m_SrcDesc, CMovieHandling::SDstDesc());
    const float rate = m_pMovieHandling->SrcFPS(job.m_SrcDesc, true);
    m_pMovieHandling->CloseJob(job);
    if (rate > 0.0f) {
        m_DstDesc.m_fFPS = rate;
        // Survives the following Update only because that sets the spin box with its signals
        // blocked.
        m_DstDesc.m_bSrcFPS = true;
        Update();
    }
}

void CVideoDockWidget::OnCopyMetadata(bool on)
{
    Log(QStringLiteral("CVideoDockWidget::OnCopyMetadata(): ") + QString::number(int(on)));
    m_DstDesc.m_PersistentSettings.m_bCopyMetadata = on;
    DestinationChanged(false);
}

void CVideoDockWidget::OnCopyAudio(bool on)
{
    Log(QStringLiteral("CVideoDockWidget::OnCopyAudio(): ") + QString::number(int(on)));
    m_DstDesc.m_PersistentSettings.m_bCopyAudio = on;
    DestinationChanged(false);
}

void CVideoDockWidget::OnSrcPlay()
{
    Log(QStringLiteral("CVideoDockWidget::OnSrcPlay()"));
    m_pMovieHandling->OpenSrc(CMovieHandling::SJob(m_SrcDesc, m_DstDesc).m_SrcDesc);
}

void CVideoDockWidget::OnDstPlay()
{
    Log(QStringLiteral("CVideoDockWidget::OnDstPlay()"));
    m_pMovieHandling->OpenDst(CMovieHandling::SJob(m_SrcDesc, m_DstDesc));
}

void CVideoDockWidget::OnExpandTimeline()
{
    Log(QStringLiteral("CVideoDockWidget::OnExpandTimeline()"));
    // Tested again here, as the button's state dates from the last refresh. Each press goes up one
    // stage: with the full timeline, stage 2 shows every 8th slot, 9 of the 65, and stage 3 every
    // 4th, 17 of them.
    if (m_pTimeline->m_iImageActiveState < m_pTimeline->CalcHighestActiveStage(m_pTimeline->width())) {
        m_pTimeline->SetImageActiveState(m_pTimeline->m_iImageActiveState + 1);
        Update();
    }
}

void CVideoDockWidget::OnSave()
{
    Log(QStringLiteral("CVideoDockWidget::OnSave()"));
    emit SigSave();
}

void CVideoDockWidget::OnResetDstSettings()
{
    Log(QStringLiteral("CVideoDockWidget::OnResetDstSettings()"));
    if (!GUI::SecurityQuery(this, tr("Ziel Einstellungen zurücksetzen"),
                            tr("Sollen die Ziel Einstellungen wirklich zurückgesetzt werden?"), tr("Ja"), tr("Nein"),
                            true, true))
        return;
    // Resets only the persistent block; the flips and the frame rate lie outside it and keep their
    // values.
    m_DstDesc.m_PersistentSettings.Reset();
    UpdateMainImage();
    Update();
}

// ---- Events

void CVideoDockWidget::showEvent(QShowEvent* event)
{
    Log(QStringLiteral("CVideoDockWidget::showEvent()"));
    RefreshAfterShow();
    // The least size is the size hint, but never wider than the screen: a wider dock would widen the main
    // window beyond the screen, maximised or not.
    const QRect available = desktopAvailableGeometry();
    // Passes 0 for an invalid geometry, which FitToScreenWidth takes as a width that is not known.
    FitToScreenWidth(available.isValid() ? available.width() : 0);
    QDockWidget::showEvent(event);
}

// Puts the costly refresh off until control is back in the event loop, so the dock can appear
// before a frame is extracted. Several shows in a row share one refresh through m_bRefreshQueued.
// The flag is cleared first in the callback, so a show during the refresh can queue another. A
// dock hidden again by then does nothing, and with this as the timer's context the callback is
// dropped if the dock is destroyed.
void CVideoDockWidget::RefreshAfterShow()
{
    if (m_bRefreshQueued) return;
    m_bRefreshQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_bRefreshQueued = false;
        if (!isVisible()) return;
        UpdateMainImage();
        Update();
    });
}

void CVideoDockWidget::resizeEvent(QResizeEvent* event)
{
    Log(QStringLiteral("CVideoDockWidget::resizeEvent()"));
    // The highest stage depends on the timeline's width, so the expand button can change its state
    // on a resize alone.
    UpdateRangeLabels();
    QDockWidget::resizeEvent(event);
}
