// The dock's navigation row: buttons that move the position marker and the two range handles to the ends,
// by one second or by one frame, the save button between them and the range start and end labels; and the
// frame number of the marker position.
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSpacerItem>
#include <algorithm>
#include <cmath>

#include "engine/core/settings/video.h"
#include "gui/base/helpers.h"
#include "gui/kit/buttons.h"
#include "gui/kit/screen.h"
#include "ui/video/job/joblog.h"
#include "ui/video/timelinelabel.h"
#include "ui/video/videodock.h"
#include "ui/video/videoutil.h"

using movie_job::Log;
using video_ui::Clamp01;

namespace {

// Frame steps without a readable source rate take the NTSC rate.
constexpr float kFallbackFrameRate = 29.97f;

// The gap is 10 unscaled pixels, whereas the buttons beside it go through screenScaled. The layout
// takes ownership of the item.
void AddNavigationSpacer(QBoxLayout* row) { row->addItem(new QSpacerItem(10, 10, QSizePolicy::Fixed, QSizePolicy::Fixed)); }
void AddNavigationStretch(QBoxLayout* row)
{
    // Two of these surround the middle group in the row; both expand, so the position buttons stay
    // between the two range groups and take up the spare width on either side.
    row->addItem(new QSpacerItem(1, 10, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
}

}  // namespace

// Builds one button of the row, appends it at the right end and ties it to a slot of the dock. The
// dock is its parent, so nobody has to delete it. The tool tip text is also the translation key:
// changing the English words here loses the translation.
GUI::CPushButton* CVideoDockWidget::NavigationButton(QBoxLayout* row, int width, const char* icon, const char* tooltip,
                                                     void (CVideoDockWidget::*slot)())
{
    auto* button = new GUI::CPushButton(this, false);
    button->setFixedSize(screenScaled(width), screenScaled(34));
    const QString name = QLatin1String(icon);
    // The disabled look is a second theme icon with "_disabled" appended to the name; where the
    // theme lacks it, the empty fallback icon is used.
    GUI::SetIcons(button, QIcon::fromTheme(name, QIcon()), QIcon::fromTheme(name + QStringLiteral("_disabled"), QIcon()));
    button->setIcon(QIcon::fromTheme(name, QIcon()));
    button->setToolTip(video_ui::Tip(tr(tooltip)));
    row->addWidget(button, 0, Qt::AlignHCenter);
    // The slot runs on pressed, so the action starts when the mouse button goes down and is not
    // taken back by dragging off the button before letting go.
    connect(button, &QPushButton::pressed, this, slot);
    return button;
}

// The order of the calls is the order on screen, from left to right: start handle, stretch,
// position buttons around the save button, stretch, end handle. Every button member of this row is
// set here or in the two range helpers, so code that touches these members has to run later.
void CVideoDockWidget::InitializeNavigationRow(QBoxLayout* column)
{
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSizeConstraint(QLayout::SetMaximumSize);
    InitializeRangeMinButtons(row);
    AddNavigationStretch(row);
    m_pPosStartButton = NavigationButton(row, 42, "VideoUI_toStart", "Video Position Start", &CVideoDockWidget::OnPosStart);
    AddNavigationSpacer(row);
    m_pPosLeftButton = NavigationButton(row, 32, "VideoUI_toLeft1sec", "Video Position Left", &CVideoDockWidget::OnPosLeft);
    m_pPosStepLeftButton =
        NavigationButton(row, 32, "VideoUI_toLeft1fps", "Video Position Step Left", &CVideoDockWidget::OnPosStepLeft);
    AddNavigationSpacer(row);
    m_pSaveButton = new GUI::CPushButton(tr("Video Speichern"), this, true);
    // Two and a half scaled units wide: where screenScaled(76) gives 76, that is 190 pixels.
    m_pSaveButton->setFixedSize(int(2.5 * screenScaled(76)), screenScaled(34));
    m_pSaveButton->setIcon(QIcon::fromTheme(QStringLiteral("VideoUI_Save"), QIcon()));
    m_pSaveButton->setToolTip(video_ui::Tip(tr("tooltip Video Window Speichern")));
    m_pSaveButton->ApplyStyle();
    row->addWidget(m_pSaveButton, 0, Qt::AlignHCenter);
    // Also on pressed, like the buttons made by NavigationButton, though this one is built by hand
    // for its text and style.
    connect(m_pSaveButton, &QPushButton::pressed, this, &CVideoDockWidget::OnSave);
    AddNavigationSpacer(row);
    m_pPosStepRightButton =
        NavigationButton(row, 32, "VideoUI_toRight1fps", "Video Position Step Right", &CVideoDockWidget::OnPosStepRight);
    m_pPosRightButton = NavigationButton(row, 32, "VideoUI_toRight1sec", "Video Position Right", &CVideoDockWidget::OnPosRight);
    AddNavigationSpacer(row);
    m_pPosEndButton = NavigationButton(row, 42, "VideoUI_toEnd", "Video Position End", &CVideoDockWidget::OnPosEnd);
    AddNavigationStretch(row);
    InitializeRangeMaxButtons(row);
    column->addLayout(row, 0);
}

// The start handle's buttons end with the label, so that the text sits on the inner side of the
// group; the end handle's group mirrors this. There is no button that sends the start handle to
// the end of the clip.
void CVideoDockWidget::InitializeRangeMinButtons(QBoxLayout* row)
{
    m_pRangeMinStartButton = NavigationButton(row, 42, "VideoUI_LeftHandleToStart", "Range Min Start",
                                              &CVideoDockWidget::OnRangeMinStart);
    AddNavigationSpacer(row);
    m_pRangeMinLeftButton = NavigationButton(row, 34, "VideoUI_LeftHandleToLeft1sec", "Range Min Left",
                                             &CVideoDockWidget::OnRangeMinLeft);
    m_pRangeMinStepLeftButton = NavigationButton(row, 32, "VideoUI_LeftHandleToLeft1fps", "Range Min Step Left",
                                                 &CVideoDockWidget::OnRangeMinStepLeft);
    // The icon names follow the direction of the step and not the handle: steps to the right use
    // the "RightHandle" icons even for the start handle, and steps to the left of the end handle
    // use the "LeftHandle" ones.
    m_pRangeMinStepRightButton = NavigationButton(row, 32, "VideoUI_RightHandleToRight1fps", "Range Min Step Right",
                                                  &CVideoDockWidget::OnRangeMinStepRight);
    m_pRangeMinRightButton = NavigationButton(row, 32, "VideoUI_RightHandleToRight1sec", "Range Min Right",
                                              &CVideoDockWidget::OnRangeMinRight);
    AddNavigationSpacer(row);
    m_pRangeStartLabel = new QLabel(this);
    m_pRangeStartLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pRangeStartLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(m_pRangeStartLabel, 0, Qt::AlignLeft);
}

void CVideoDockWidget::InitializeRangeMaxButtons(QBoxLayout* row)
{
    // The label comes first here, which places it towards the middle of the row, opposite the
    // start label.
    m_pRangeEndLabel = new QLabel(this);
    m_pRangeEndLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pRangeEndLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(m_pRangeEndLabel, 0, Qt::AlignRight);
    AddNavigationSpacer(row);
    m_pRangeMaxLeftButton = NavigationButton(row, 32, "VideoUI_LeftHandleToLeft1sec", "Range Max Left",
                                             &CVideoDockWidget::OnRangeMaxLeft);
    m_pRangeMaxStepLeftButton = NavigationButton(row, 32, "VideoUI_LeftHandleToLeft1fps", "Range Max Step Left",
                                                 &CVideoDockWidget::OnRangeMaxStepLeft);
    m_pRangeMaxStepRightButton = NavigationButton(row, 32, "VideoUI_RightHandleToRight1fps", "Range Max Step Right",
                                                  &CVideoDockWidget::OnRangeMaxStepRight);
    m_pRangeMaxRightButton = NavigationButton(row, 32, "VideoUI_RightHandleToRight1sec", "Range Max Right",
                                              &CVideoDockWidget::OnRangeMaxRight);
    AddNavigationSpacer(row);
    m_pRangeMaxEndButton = NavigationButton(row, 42, "VideoUI_RightHandleToEnd", "Range Max End",
                                            &CVideoDockWidget::OnRangeMaxEnd);
}

// The member counts milliseconds: 90500 becomes 90.5 s.
float CVideoDockWidget::DurationS() const { return float(m_iSrcDuration) / 1000.0f; }

// The stored rate is a whole number, and 0 and -1 stand for a rate that is too high or unreadable;
// both take the fallback. A stored rate of 25 makes a frame step 0.04 s.
float CVideoDockWidget::StepFrameRate() const
{
    return m_iSrcFrameRate > 0 ? float(m_iSrcFrameRate) : kFallbackFrameRate;
}

// A step of s seconds is s / D of the clip; without a known duration nothing moves, but the main image
// is refreshed all the same.
void CVideoDockWidget::StepPosition(float seconds)
{
    const float d = DurationS();
    // In a 20 s clip one second is 0.05, so a marker at 0.5 goes to 0.55, and one frame at 25 per
    // second takes it to 0.502. Clamp01 is applied to the old position, not to the sum, so the
    // value handed to the timeline can lie outside 0..1.
    if (d > 0.0f) m_pTimeline->SetPosVideoRel(Clamp01(m_pTimeline->m_fXPosRel) + seconds / d);
    UpdateMainImage();
}

// The handle's old place is read from the source description, whereas the marker's comes from the
// timeline itself. Unlike a position step this does not ask for a new main image.
void CVideoDockWidget::StepRangeMin(float seconds)
{
    // Set before the handle moves, and also when the duration is unknown and no move follows.
    m_pTimeline->m_bDirty = true;
    const float d = DurationS();
    if (d > 0.0f) m_pTimeline->SetPosRangeMinRel(Clamp01(m_SrcDesc.m_fPosRangeMinRel) + seconds / d, true);
}

// Same arithmetic as for the start handle, applied to the range end: one second back in a 20 s
// clip takes 1.0 to 0.95.
void CVideoDockWidget::StepRangeMax(float seconds)
{
    m_pTimeline->m_bDirty = true;
    const float d = DurationS();
    if (d > 0.0f) m_pTimeline->SetPosRangeMaxRel(Clamp01(m_SrcDesc.m_fPosRangeMaxRel) + seconds / d, true);
}

void CVideoDockWidget::OnPosStart()
{
    Log(QStringLiteral("CVideoDockWidget::OnPosStart()"));
    // Positions are fractions of the clip, so the jumps to either end need no duration, unlike the
    // steps.
    m_pTimeline->SetPosVideoRel(0.0f);
    UpdateMainImage();
}

void CVideoDockWidget::OnPosLeft()
{
    Log(QStringLiteral("CVideoDockWidget::OnPosLeft()"));
    StepPosition(-1.0f);
}

void CVideoDockWidget::OnPosStepLeft()
{
    Log(QStringLiteral("CVideoDockWidget::OnPosStepLeft()"));
    // One frame expressed in seconds; StepPosition turns it into a fraction of the clip.
    StepPosition(-1.0f / StepFrameRate());
}

void CVideoDockWidget::OnPosStepRight()
{
    Log(QStringLiteral("CVideoDockWidget::OnPosStepRight()"));
    StepPosition(1.0f / StepFrameRate());
}

void CVideoDockWidget::OnPosRight()
{
    Log(QStringLiteral("CVideoDockWidget::OnPosRight()"));
    StepPosition(1.0f);
}

void CVideoDockWidget::OnPosEnd()
{
    Log(QStringLiteral("CVideoDockWidget::OnPosEnd()"));
    m_pTimeline->SetPosVideoRel(1.0f);
    UpdateMainImage();
}

void CVideoDockWidget::OnRangeMinStart()
{
    Log(QStringLiteral("CVideoDockWidget::OnRangeMinStart()"));
    m_pTimeline->m_bDirty = true;
    // Goes straight to the timeline instead of through StepRangeMin, so it works for a clip of
    // unknown length too.
    m_pTimeline->SetPosRangeMinRel(0.0f, true);
}

void CVideoDockWidget::OnRangeMinLeft()
{
    Log(QStringLiteral("CVideoDockWidget::OnRangeMinLeft()"));
    StepRangeMin(-1.0f);
}

void CVideoDockWidget::OnRangeMinStepLeft()
{
    Log(QStringLiteral("CVideoDockWidget::OnRangeMinStepLeft()"));
    StepRangeMin(-1.0f / StepFrameRate());
}

void CVideoDockWidget::OnRangeMinStepRight()
{
    Log(QStringLiteral("CVideoDockWidget::OnRangeMinStepRight()"));
    StepRangeMin(1.0f / StepFrameRate());
}

void CVideoDockWidget::OnRangeMinRight()
{
    Log(QStringLiteral("CVideoDockWidget::OnRangeMinRight()"));
    StepRangeMin(1.0f);
}

void CVideoDockWidget::OnRangeMaxLeft()
{
    Log(QStringLiteral("CVideoDockWidget::OnRangeMaxLeft()"));
    StepRangeMax(-1.0f);
}

void CVideoDockWidget::OnRangeMaxStepLeft()
{
    Log(QStringLiteral("CVideoDockWidget::OnRangeMaxStepLeft()"));
    StepRangeMax(-1.0f / StepFrameRate());
}

void CVideoDockWidget::OnRangeMaxStepRight()
{
    Log(QStringLiteral("CVideoDockWidget::OnRangeMaxStepRight()"));
    StepRangeMax(1.0f / StepFrameRate());
}

void CVideoDockWidget::OnRangeMaxRight()
{
    Log(QStringLiteral("CVideoDockWidget::OnRangeMaxRight()"));
    StepRangeMax(1.0f);
}

void CVideoDockWidget::OnRangeMaxEnd()
{
    Log(QStringLiteral("CVideoDockWidget::OnRangeMaxEnd()"));
    m_pTimeline->m_bDirty = true;
    m_pTimeline->SetPosRangeMaxRel(1.0f, true);
}

// Asks the movie handling for duration and rate instead of using the members that the steps use,
// so its result does not depend on the rounded rate. On both -1 paths the engine is not told a
// number.
int CVideoDockWidget::GetFrameNr(CMovieHandling::SSrcDesc source)
{
    const float d = m_pMovieHandling->GetSrcDuration(source);
    const float r = m_pMovieHandling->SrcFPS(source, true);
    // Written as negated comparisons so that a NaN is refused along with negative values; "d < 0"
    // would let it through.
    if (!(d >= 0.0f) || !(r >= 0.0f)) return -1;
    // Multiplied in double: 29.97 frames per second over 20 s at position 0.5 gives 299.7, which
    // rounds to frame 300.
    const double frames = double(r) * double(d) * double(Clamp01(m_pTimeline->m_fXPosRel));
    // The bound stays below the largest int (2147483647), so the rounded number fits the return
    // type.
    if (!std::isfinite(frames) || frames > 2.0e9) return -1;
    const int frame = Helper::RoundToInt(float(frames));
    if (frame >= 0) {
        Log(QStringLiteral("CVideoDockWidget::GetFrameNr() -> Frame: ") + QString::number(frame));
        MP_UI_SetVideoFrameNumber(frame);
    }
    return frame;
}
