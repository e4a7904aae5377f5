/*
 * Builds one colour layer's panel out of a headline, a tool row and a parameter area, and keeps
 * the layer's settings in m_Data. A control's slot writes its value into m_Data and passes update
 * bits to OnUpdate, which emits SigUpdate; UpdateControls carries m_Data back into the widgets,
 * mostly without notification so that the slots do not fire again. The clipboard, the Escape
 * shortcut, the layer list and the destination pick mode belong to the owner, which is null when
 * the parent is no CColorControls. Opening a layer closes the others first, and starting a pick
 * first asks the owner to stop picking.
 */
#include "ui/modules/colorlayerpanel.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "gui/kit/buttons.h"
#include "gui/kit/colorelement.h"
#include "gui/kit/messages.h"
#include "gui/kit/screen.h"
#include "gui/kit/sliders.h"
#include "gui/kit/style.h"
#include "ui/modules/colorbasecontrols.h"
#include "ui/modules/colorcontrols.h"
#include "ui/modules/colordisplaycontrols.h"
#include "ui/modules/colorwheel.h"

namespace ColorModule {

namespace {

// Hue sliders run 0..359 degrees: a hue fraction h is shown at the slider fraction h x 360/359.
constexpr float kHueScale = 1.0027856f;


// Theme icons by name, with an empty fallback.
QIcon fromTheme(QLatin1String name) { return QIcon::fromTheme(name, QIcon()); }

// (value - minimum) / (maximum - minimum), 0..1; 0 for an empty range.
float SliderFraction(const GUI::CSlider* slider)
{
    // The minimum is subtracted, so a slider of -100..100 standing at 0 gives 100 / 200 = 0.5. The
    // check on the span prevents a division by zero.
    const int span = slider->GetMaximum() - slider->GetMinimum();
    if (span <= 0) return 0.0f;
    return Clamp01(float(slider->GetValue() - slider->GetMinimum()) / float(span));
}

// value / maximum, 0..1.
float SliderPerMaximum(const GUI::CSlider* slider)
{
    // Unlike SliderFraction this does not subtract the minimum: on a slider of 10..100 the value
    // 10 gives 0.1, not 0. Saturation and value are read this way because UpdateControls writes
    // them as plain percentages.
    return slider->GetMaximum() > 0 ? Clamp01(float(slider->GetValue()) / float(slider->GetMaximum())) : 0.0f;
}

// The side is used as given, so callers scale it themselves. The caller also connects the signal,
// toggled for the checkable buttons and clicked or pressed for the others.
GUI::CPushButton* LayerButton(QWidget* parent, int side, const QIcon& icon, const QString& tip, bool checkable)
{
    auto* b = new GUI::CPushButton(parent);
    b->setFixedSize(side, side);
    b->setIcon(icon);
    b->setToolTip(ToolTipText(tip));
    b->setCheckable(checkable);
    return b;
}

// The reset position is the middle of the range, 50 on a slider of 0..100 and 0 on one of
// -100..100. Callers connect SigControlFinished and their slots read the slider's position
// themselves.
GUI::CSlider* LayerParameterSlider(QWidget* parent, const QString& title, const QString& minimumText,
                              const QString& maximumText, int minimum, int maximum, const char* groove,
                              const QString& tip)
{
    auto* s = new GUI::CSlider(parent, title, minimumText, maximumText, QStringLiteral("%"), minimum, maximum, -1);
    s->SetGrooveGradient(QLatin1String(groove));
    s->setFixedWidth(ColumnWidth(58));
    s->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    s->setToolTip(ToolTipText(tip));
    s->SetResetValueRel(0.5f);
    s->SetTracking(false);
    return s;
}

const char* const kSoftnessGroove =
    "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, "
    "stop:0.26 #3f3f3f, stop:0.35 #bfbfbf, "
    "stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 "
    "#bfbfbf, stop:1 #3f3f3f";
// The stops run through red, green and blue while the distance between the strongest and the
// weakest channel grows from 8 at the left to 128 at the right.
const char* const kSatContrastGroove =
    "stop:0 #877f7f, stop:0.125 #7f8f7f, stop:0.250 #7f7f9f, stop:0.375 "
    "#af7f7f, stop:0.500 #7fbf7f, "
    "stop:0.675 #7f7fcf, stop:0.750 #df7f7f, stop:0.875 #7fef7f, stop:1.000 "
    "#7f7fff";
// Five flat greys with hard edges, made by placing two stops 0.001 apart. The difference between
// neighbours grows to the right: 12, 28, 48, then 80 grey levels.
const char* const kValContrastGroove =
    "stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #737373, stop:0.4 #737373, "
    "stop:0.401 #8f8f8f, stop:0.6 #8f8f8f, "
    "stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, stop:0.801 #afafaf, stop:1.0 "
    "#afafaf";

}  // namespace

// ---- Companion classes

CHeadlineButton::CHeadlineButton(QWidget* parent) : GUI::CPushButton(parent)
{
    // The Ignored policy makes the layout disregard the width hint, so a long translated headline
    // cannot widen the column.
    setFlat(true);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setFixedHeight(screenScaled(22));
}

void CHeadlineButton::showEvent(QShowEvent* event)
{
    ApplyStyle();
    QWidget::showEvent(event);
}

// Works as a pair of calls: RememberScrollPosition before a change and RestoreScrollPosition after
// it. The position is only put back if the scroll range did not change in between.
CScrollArea::CScrollArea(QWidget* parent) : GUI::CScrollArea(parent, true)
{
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &CScrollArea::VerticalRangeChanged);
}

// A remembered position is meaningful only within the range it was taken from, so a new range
// discards it; -1 stands for none.
void CScrollArea::VerticalRangeChanged(int, int) { m_iScrollPos = -1; }

void CScrollArea::RememberScrollPosition() { m_iScrollPos = verticalScrollBar()->value(); }

// Does nothing without a remembered position. The position is kept afterwards, so a second call
// restores the same place until the range changes or a new position is remembered.
void CScrollArea::RestoreScrollPosition()
{
    if (m_iScrollPos == -1) return;
    QScrollBar* bar = verticalScrollBar();
    if (m_iScrollPos >= bar->minimum() && m_iScrollPos <= bar->maximum() && m_iScrollPos != bar->value())
        bar->setValue(m_iScrollPos);
}

CColorLayer::CNestedAreaBaseWidget::CNestedAreaBaseWidget(QWidget* parent) : QWidget(parent)
{
    // The style sheet set in showEvent selects by this name. Renaming one without the other loses
    // the background, while a sheet without the selector would also colour the child widgets.
    setObjectName(QStringLiteral("AreaBaseWidget"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    setFixedWidth(ColumnWidth(32));
}

// The placeholders are resolved at each show, so a changed style is picked up the next time the
// area appears. Comparing with the present sheet avoids a needless restyling of the area and its
// children.
void CColorLayer::CNestedAreaBaseWidget::showEvent(QShowEvent* event)
{
    const QString sheet = GUI::Style().applyStyleSheetPlaceholders(
        QStringLiteral("#AreaBaseWidget { background-color:#STYLE_BACKGROUND+2; }"));
    if (styleSheet() != sheet) setStyleSheet(sheet);
    QWidget::showEvent(event);
}

// ---- The panel

CColorLayer::CColorLayer(QWidget* parent) : QWidget(parent), m_pOwner(qobject_cast<CColorControls*>(parent))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    // The layout must exist before the Build methods run, since each adds its area through
    // layout(). Their order is the order of the areas from top to bottom. ResetState comes last
    // because it writes to the two colour fields that BuildHeadline creates.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    BuildHeadline();
    BuildTools();
    BuildParameters();
    ResetState();
}

// The picture was given this layer at construction, so it is deleted while the layer's members
// still exist. Left to ~QWidget, it would go only after them. Deleting a child removes it from its
// parent, so it is not deleted twice.
CColorLayer::~CColorLayer()
{
    delete m_pColorImage;
    m_pColorImage = nullptr;
}

// The checkable buttons report through toggled, which also fires when code changes the state.
// UpdateControls therefore has to set them through the silent helper.
void CColorLayer::BuildHeadline()
{
    m_pHeadlineArea = new CNestedAreaBaseWidget(this);
    layout()->addWidget(m_pHeadlineArea);
    auto* row = new QHBoxLayout(m_pHeadlineArea);
    row->setSpacing(0);
    const int side = screenScaled(26);

    m_pOpenButton = LayerButton(m_pHeadlineArea, side, fromTheme(QLatin1String("CM_OpenLayer")),
                                 tr("tooltip Color Adjust Window Open Layer"), true);
    connect(m_pOpenButton, &QPushButton::toggled, this, &CColorLayer::OnOpen);
    row->addWidget(m_pOpenButton);
    row->addSpacing(10);

    m_pTitleLabel = new QLabel(m_pHeadlineArea);
    const QFont font(QStringLiteral("Arial"), 10);
    m_pTitleLabel->setFont(font);
    // Room for three digits and the dot, so the controls to the right line up across layers
    // whether the title is "1." or "12.".
    m_pTitleLabel->setFixedWidth(QFontMetrics(font).horizontalAdvance(QStringLiteral("100.")));
    m_pTitleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(m_pTitleLabel);
    row->addSpacing(10);

    m_pActiveCheckBox = new GUI::CCheckBox(m_pHeadlineArea);
    m_pActiveCheckBox->setToolTip(ToolTipText(tr("tooltip Color Adjust Window Layer Active")));
    connect(m_pActiveCheckBox, &QCheckBox::toggled, this, &CColorLayer::OnLayerActive);
    row->addWidget(m_pActiveCheckBox);
    row->addStretch();

    m_pPickSrcButton = LayerButton(m_pHeadlineArea, side, fromTheme(QLatin1String("CM_PickFromImage")),
                                    tr("tooltip Color Adjust Window Pick Source Color"), true);
    connect(m_pPickSrcButton, &QPushButton::toggled, this, &CColorLayer::OnPickSrcColor);
    row->addWidget(m_pPickSrcButton);
    row->addSpacing(2);
    // The colour fields are one and a half times as wide as high: a side of 26 gives 39 x 26.
    const QSize swatch(int(1.5f * float(side)), side);
    m_pSrcColor = new GUI::CColorElement(GUI::CColorElement::eMODE_FIELD_ONLY, swatch, m_pHeadlineArea);
    row->addWidget(m_pSrcColor);
    row->addSpacing(2);
    auto* arrow = new QLabel(m_pHeadlineArea);
    arrow->setFixedSize(16, 16);
    arrow->setScaledContents(true);
    arrow->setPixmap(fromTheme(QLatin1String("CM_Arrow")).pixmap(16, 16));
    row->addWidget(arrow);
    row->addSpacing(2);
    m_pDstColor = new GUI::CColorElement(GUI::CColorElement::eMODE_FIELD_ONLY, swatch, m_pHeadlineArea);
    row->addWidget(m_pDstColor);
    row->addSpacing(2);
    m_pPickDstButton = LayerButton(m_pHeadlineArea, side, fromTheme(QLatin1String("CM_PickColor")),
                                    tr("tooltip Color Adjust Window Pick Destination Color"), true);
    connect(m_pPickDstButton, &QPushButton::toggled, this, &CColorLayer::OnPickDstColor);
    row->addWidget(m_pPickDstButton);
    row->addStretch();

    m_pRemoveButton = LayerButton(m_pHeadlineArea, side, fromTheme(QLatin1String("CM_DeleteLayer")),
                                   tr("tooltip Color Adjust Window Remove Layer"), false);
    connect(m_pRemoveButton, &QPushButton::clicked, this, &CColorLayer::OnRemove);
    row->addWidget(m_pRemoveButton);
    row->addSpacing(8);

    auto* moves = new QVBoxLayout;
    moves->setSpacing(2);
    m_pMoveUpButton = LayerButton(m_pHeadlineArea, 14, fromTheme(QLatin1String("CM_LayerMoveUp")),
                                   tr("tooltip Color Adjust Window Move Layer Up"), false);
    m_pMoveDownButton = LayerButton(m_pHeadlineArea, 14, fromTheme(QLatin1String("CM_LayerMoveDown")),
                                     tr("tooltip Color Adjust Window Move Layer Down"), false);
    connect(m_pMoveUpButton, &QPushButton::clicked, this, &CColorLayer::OnMoveUp);
    connect(m_pMoveDownButton, &QPushButton::clicked, this, &CColorLayer::OnMoveDown);
    moves->addStretch();
    moves->addWidget(m_pMoveUpButton, 0, Qt::AlignTop);
    moves->addWidget(m_pMoveDownButton, 0, Qt::AlignBottom);
    moves->addStretch();
    row->addLayout(moves);
}

void CColorLayer::BuildTools()
{
    m_pToolArea = new CNestedAreaBaseWidget(this);
    layout()->addWidget(m_pToolArea);
    auto* row = new QHBoxLayout(m_pToolArea);
    const QMargins m = row->contentsMargins();
    // Only the vertical margins are dropped, so the row sits close to its neighbours but keeps its
    // left and right inset.
    row->setContentsMargins(m.left(), 0, m.right(), 0);
    const int side = screenScaled(34);
    m_pInvertButton = LayerButton(m_pToolArea, side, fromTheme(QLatin1String("CM_Invert")),
                                   tr("tooltip Color Adjust Window Invert Source Color"), true);
    connect(m_pInvertButton, &QPushButton::toggled, this, &CColorLayer::OnInvert);
    row->addWidget(m_pInvertButton, 0, Qt::AlignLeft);
    row->addStretch();
    m_pCopyButton = LayerButton(m_pToolArea, side, fromTheme(QLatin1String("CM_Copy")),
                                 tr("tooltip Color Adjust Window Copy Layer Data"), false);
    connect(m_pCopyButton, &QPushButton::pressed, this, &CColorLayer::OnCopy);
    row->addWidget(m_pCopyButton, 0, Qt::AlignRight);
    m_pPasteButton = LayerButton(m_pToolArea, side, fromTheme(QLatin1String("CM_Paste")),
                                  tr("tooltip Color Adjust Window Paste Layer Data"), false);
    connect(m_pPasteButton, &QPushButton::pressed, this, &CColorLayer::OnPaste);
    row->addWidget(m_pPasteButton, 0, Qt::AlignRight);
    row->addStretch();
    m_pShowMaskButton = LayerButton(m_pToolArea, side, fromTheme(QLatin1String("CM_ShowMask_disabled")),
                                     tr("tooltip Color Adjust Window Show Modified Mask"), true);
    connect(m_pShowMaskButton, &QPushButton::toggled, this, &CColorLayer::OnShowModifiedMask);
    row->addWidget(m_pShowMaskButton, 0, Qt::AlignRight);
    m_pSaveMaskButton = LayerButton(m_pToolArea, side, fromTheme(QLatin1String("CM_SaveMask")),
                                     tr("tooltip Color Adjust Window Save Modified Mask"), false);
    connect(m_pSaveMaskButton, &QPushButton::pressed, this, &CColorLayer::OnSaveModifiedMask);
    row->addWidget(m_pSaveMaskButton, 0, Qt::AlignRight);
}

// The widgets are stacked in the order in which they are added here. Source and destination use
// the same control class and differ by the mode passed in, and each has its own three slots.
void CColorLayer::BuildParameters()
{
    m_pParameterArea = new CNestedAreaBaseWidget(this);
    layout()->addWidget(m_pParameterArea);
    auto* column = new QVBoxLayout(m_pParameterArea);

    column->addSpacing(10);
    auto* label = new QLabel(tr("Parameterbereich"), m_pParameterArea);
    label->setFont(QFont(QStringLiteral("Arial"), 10));
    label->setAlignment(Qt::AlignCenter);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    label->setToolTip(ToolTipText(tr("tooltip Color Adjust Window Parameters Area")));
    column->addWidget(label);
    column->addSpacing(2);

    // The constructor receives the layer itself; adding the picture to the column below then makes
    // the parameter area its parent widget, so it is hidden and disabled together with that area.
    m_pColorImage = new CColorImage(this);
    // Clearing the lowest bit makes the side even: 233 becomes 232.
    const int side = ColumnWidth(58) & ~1;
    m_pColorImage->setFixedSize(side, side);
    connect(m_pColorImage, &CColorImage::SigUpdate, this, &CColorLayer::OnUpdate);
    column->addWidget(m_pColorImage, 0, Qt::AlignHCenter);
    column->addSpacing(10);

    m_pSrcHeadline = new CHeadlineButton(m_pParameterArea);
    m_pSrcHeadline->setText(tr("Quell Parameter"));
    m_pSrcHeadline->setToolTip(ToolTipText(tr("tooltip Color Adjust Window Show Source Base Parameters")));
    connect(m_pSrcHeadline, &QPushButton::pressed, this, &CColorLayer::OnSrcHeadline);
    column->addWidget(m_pSrcHeadline);
    m_pSrcControls = new CColorBaseControls(CColorBaseControls::eSOURCE, m_pParameterArea);
    connect(m_pSrcControls, &CColorBaseControls::SigHueFinished, this, &CColorLayer::OnSrcHue);
    connect(m_pSrcControls, &CColorBaseControls::SigSatFinished, this, &CColorLayer::OnSrcSat);
    connect(m_pSrcControls, &CColorBaseControls::SigValFinished, this, &CColorLayer::OnSrcVal);
    column->addWidget(m_pSrcControls, 0, Qt::AlignHCenter);
    column->addSpacing(10);

    m_pSoftnessSlider = LayerParameterSlider(m_pParameterArea, tr("Quell Weichheit"), tr("niedrig"), tr("hoch"), 0, 100,
                                        kSoftnessGroove, tr("tooltip Color Adjust Window Source Softness"));
    connect(m_pSoftnessSlider, &GUI::CSlider::SigControlFinished, this, &CColorLayer::OnSrcSoftness);
    column->addWidget(m_pSoftnessSlider, 0, Qt::AlignHCenter);
    column->addSpacing(15);

    m_pDstHeadline = new CHeadlineButton(m_pParameterArea);
    m_pDstHeadline->setIcon(fromTheme(QLatin1String("CM_DestParamCopy")));
    m_pDstHeadline->setText(tr("Ziel Parameter"));
    m_pDstHeadline->setToolTip(ToolTipText(tr("tooltip Color Adjust Window Copy Source Parameters To Destination")));
    m_pDstHeadline->setFocusPolicy(Qt::NoFocus);
    connect(m_pDstHeadline, &QPushButton::pressed, this, &CColorLayer::OnDstHeadline);
    column->addWidget(m_pDstHeadline);
    m_pDstControls = new CColorBaseControls(CColorBaseControls::eDESTINATION, m_pParameterArea);
    connect(m_pDstControls, &CColorBaseControls::SigHueFinished, this, &CColorLayer::OnDstHue);
    connect(m_pDstControls, &CColorBaseControls::SigSatFinished, this, &CColorLayer::OnDstSat);
    connect(m_pDstControls, &CColorBaseControls::SigValFinished, this, &CColorLayer::OnDstVal);
    column->addWidget(m_pDstControls, 0, Qt::AlignHCenter);
    column->addSpacing(15);

    // Both contrast sliders show -100..100 %, but m_Data stores the position as 0..1, so no
    // contrast is 0.5 and not 0.
    m_pSatContrastSlider =
        LayerParameterSlider(m_pParameterArea, tr("Ziel Sättigungs Kontrast"), QString(), QString(), -100, 100,
                        kSatContrastGroove, tr("tooltip Color Adjust Window Destination Saturation Contrast"));
    connect(m_pSatContrastSlider, &GUI::CSlider::SigControlFinished, this, &CColorLayer::OnDstSatContrast);
    column->addWidget(m_pSatContrastSlider, 0, Qt::AlignHCenter);
    m_pValContrastSlider =
        LayerParameterSlider(m_pParameterArea, tr("Ziel Belichtungs Kontrast"), QString(), QString(), -100, 100,
                        kValContrastGroove, tr("tooltip Color Adjust Window Destination Value Contrast"));
    connect(m_pValContrastSlider, &GUI::CSlider::SigControlFinished, this, &CColorLayer::OnDstValContrast);
    column->addWidget(m_pValContrastSlider, 0, Qt::AlignHCenter);
    column->addSpacing(10);

    m_pResetButton = LayerButton(m_pParameterArea, screenScaled(34), fromTheme(QLatin1String("CM_Reset")),
                                  tr("tooltip Color Adjust Window Reset Color Settings"), false);
    connect(m_pResetButton, &QPushButton::pressed, this, &CColorLayer::OnReset);
    column->addWidget(m_pResetButton, 0, Qt::AlignLeft);
}

// Counts as on when there is no owner or the owner has no display controls yet.
bool CColorLayer::IsRealtimeUpdate() const
{
    if (m_pOwner != nullptr && m_pOwner->m_pDisplayControls != nullptr)
        return m_pOwner->m_pDisplayControls->m_bRealtimeUpdate;
    return true;
}

// A negative argument means this layer's own index. Indices count from 0 and titles from 1, so
// index 0 gives "1."; a layer without an index gets an empty title.
QString CColorLayer::GetTitle(int i) const
{
    if (i < 0) i = m_iIndex;
    if (i < 0) return QString();
    return QStringLiteral("%1.").arg(i + 1);
}

// The shortcut is shared by the owner's layers and is enabled when a pick starts and disabled when
// it ends. Disabling one that is already off is skipped.
void CColorLayer::SetEscapeEnabled(bool enabled)
{
    QShortcut* escape = m_pOwner != nullptr ? m_pOwner->m_pEscapeShortcut : nullptr;
    if (escape == nullptr) return;
    if (enabled || escape->isEnabled()) escape->setEnabled(enabled);
}

void CColorLayer::SetDstPickMode(bool on)
{
    if (m_pOwner != nullptr) m_pOwner->SetDstPickMode(on);
}

// Puts the panel into the state of a new, closed layer without emitting anything and without
// touching m_iIndex. The widgets other than the colour fields keep their old display until
// UpdateControls runs.
void CColorLayer::ResetState()
{
    m_bOpen = false;
    m_bPickingSrc = false;
    m_bPickingDst = false;
    m_pSrcColor->SetColor(QColor(0, 0, 0));
    m_pDstColor->SetColor(QColor(0, 0, 0));
    m_Data = SColorLayerData();
}

void CColorLayer::SetSrcResetValues()
{
    m_Data.TakeSrcResetValues();
    std::printf("ColorModule::CColorLayer::SetSrcResetValues()\n");
}

void CColorLayer::SetDstResetValues()
{
    m_Data.TakeDstResetValues();
    std::printf("ColorModule::CColorLayer::SetDstResetValues()\n");
}

void CColorLayer::UpdateColorElements()
{
    auto fill = [this](GUI::CColorElement* element, float h, float s, float v, const QString& tip) {
        // Clamped because QColor::fromHsvF accepts only components within 0..1 and would otherwise
        // not yield the wanted colour.
        const QColor colour = QColor::fromHsvF(Clamp01(h), Clamp01(s), Clamp01(v), 1.0f);
        element->setEnabled(m_Data.m_bActive);
        element->SetColor(colour);
        element->setToolTip(QStringLiteral("<H4><p>") + QStringLiteral("<p style='white-space:pre'>") +
                            tip.arg(colour.red()).arg(colour.green()).arg(colour.blue()) +
                            QStringLiteral("</p></H4><p></p>"));
    };
    fill(m_pSrcColor, m_Data.m_fSrcHue, m_Data.m_fSrcSat, m_Data.m_fSrcVal,
         tr("tooltip Source Color<br/>R: %1<br/>G: %2<br/>B: %3"));
    fill(m_pDstColor, m_Data.m_fDstHue, m_Data.m_fDstSat, m_Data.m_fDstVal,
         tr("tooltip Destination Color<br/>R: %1<br/>G: %2<br/>B: %3"));
}

// Carries m_Data and the panel's own flags into the widgets. The tool and parameter controls are
// refreshed only while the layer is open, so opening must be followed by an update, which Open and
// OnOpen send through OnUpdate.
void CColorLayer::UpdateControls()
{
    const SColorLayerData& d = m_Data;
    UpdateColorElements();
    GUI::SetCheckedSilent(m_pOpenButton, m_bOpen, true);
    m_pOpenButton->setIcon(
        (m_bOpen ? fromTheme(QLatin1String("CM_CloseLayer")) : fromTheme(QLatin1String("CM_OpenLayer"))));
    m_pTitleLabel->setText(GetTitle());
    m_pActiveCheckBox->SetChecked(d.m_bActive, true);
    GUI::SetCheckedSilent(m_pPickSrcButton, m_bPickingSrc, true);
    m_pPickDstButton->setEnabled(d.m_bActive);
    GUI::SetCheckedSilent(m_pPickDstButton, m_bPickingDst, true);
    // With three layers, index 0 can only move down and index 2 only up. The lower limit of 0
    // keeps an empty or absent list from producing -1 as the last index.
    const int count = m_pOwner != nullptr ? m_pOwner->GetLayerCount() : 0;
    m_pMoveUpButton->setEnabled(m_iIndex > 0);
    m_pMoveDownButton->setEnabled(m_iIndex < std::max(count - 1, 0));

    m_pToolArea->setVisible(m_bOpen);
    m_pParameterArea->setVisible(m_bOpen);
    m_pParameterArea->setEnabled(d.m_bActive);
    if (!m_bOpen) return;

    m_pInvertButton->setEnabled(d.m_bActive);
    GUI::SetCheckedSilent(m_pInvertButton, d.m_bInverted, true);
    m_pPasteButton->setEnabled(m_pOwner != nullptr && m_pOwner->m_bClipboardValid);
    m_pShowMaskButton->setEnabled(d.m_bActive);
    GUI::SetCheckedSilent(m_pShowMaskButton, d.m_bShowModifiedMask, true);
    m_pShowMaskButton->setIcon((d.m_bShowModifiedMask ? fromTheme(QLatin1String("CM_ShowMask"))
                                                      : fromTheme(QLatin1String("CM_ShowMask_disabled"))));
    m_pSaveMaskButton->setEnabled(d.m_bActive);
    m_pSrcHeadline->setIcon((d.m_bShowSrcBaseCtrls ? fromTheme(QLatin1String("CM_SourceShowValues_on"))
                                                   : fromTheme(QLatin1String("CM_SourceShowValues_off"))));
    m_pSrcControls->setVisible(d.m_bShowSrcBaseCtrls);

    // The hue is stretched for the slider of 0..359: 0.5 becomes 0.50139, which is 180 degrees.
    // Saturation and value are cut to whole percent, not rounded, so 0.756 shows as 75.
    auto setSide = [](CColorBaseControls* c, float hue, float hueReset, float sat, float satReset, float val,
                      float valReset) {
        c->m_pHueSlider->SetValueRelSilent(Clamp01(hue) * kHueScale, true);
        c->m_pHueSlider->SetResetValueRel(Clamp01(hueReset) * kHueScale);
        c->m_pSatSlider->SetValue(int(std::trunc(100.0f * sat)), true);
        c->m_pSatSlider->SetResetValue(int(std::trunc(100.0f * satReset)));
        c->m_pValSlider->SetValue(int(std::trunc(100.0f * val)), true);
        c->m_pValSlider->SetResetValue(int(std::trunc(100.0f * valReset)));
    };
    setSide(m_pSrcControls, d.m_fSrcHue, d.m_fSrcHueReset, d.m_fSrcSat, d.m_fSrcSatReset, d.m_fSrcVal,
            d.m_fSrcValReset);
    m_pSoftnessSlider->SetValueRelSilent(d.m_fSrcSoftness, true);
    setSide(m_pDstControls, d.m_fDstHue, d.m_fDstHueReset, d.m_fDstSat, d.m_fDstSatReset, d.m_fDstVal,
            d.m_fDstValReset);
    // The contrasts are set with notification: a stored value between two slider steps is written back on the step.
    m_pSatContrastSlider->SetValueRelSilent(d.m_fDstSatContrast, false);
    // One step on these sliders is 1 / 200 = 0.005 of the range, so a stored 0.503 lies between
    // the steps 0.500 and 0.505.
    m_pValContrastSlider->SetValueRelSilent(d.m_fDstValContrast, false);

    const CColorBaseControls* s = m_pSrcControls;
    const CColorBaseControls* t = m_pDstControls;
    // Compares what the sliders show, not m_Data. Equal positions go through the same arithmetic,
    // so the exact float comparison works, and colours that differ by less than a slider step
    // count as equal: saturations 0.756 and 0.759 both read 75. Copying the source is then not
    // offered.
    const bool differ = SliderFraction(s->m_pHueSlider) / kHueScale != SliderFraction(t->m_pHueSlider) / kHueScale ||
                        SliderPerMaximum(s->m_pSatSlider) != SliderPerMaximum(t->m_pSatSlider) ||
                        SliderPerMaximum(s->m_pValSlider) != SliderPerMaximum(t->m_pValSlider);
    m_pDstHeadline->setEnabled(differ);
    // The defaults are built once, on the first call that gets here, and shared by all layers.
    // Resetting is offered only while the parameters differ from them.
    static const SColorLayerData fresh;
    m_pResetButton->setEnabled(!d.EqualsParams(fresh));
}

// Opens the layer from code and ends in the same state as OnOpen(true). The loop also reaches this
// layer, whose OnOpen(false) returns at once because m_bOpen is still false; setting the flag
// before the loop would make the layer close itself again.
void CColorLayer::Open()
{
    if (m_bOpen) return;
    if (m_pOwner != nullptr)
        for (int i = 0; i < m_pOwner->GetLayerCount(); ++i) m_pOwner->GetLayer(i)->OnOpen(false);
    m_bOpen = true;
    // 115 is 51 plus bit 64, which is added when this layer shows its modified mask.
    OnUpdate(m_Data.m_bShowModifiedMask ? 115 : 51);
    adjustSize();
}

// Ends whichever pick is running and does nothing when none is. The flags are cleared before
// OnUpdate, so a refresh set off by it already finds the pick ended and releases the button.
void CColorLayer::StopPicking()
{
    if (m_bPickingSrc) {
        SetEscapeEnabled(false);
        m_bPickingSrc = false;
        OnUpdate(99);
    }
    if (m_bPickingDst) {
        SetEscapeEnabled(false);
        m_bPickingDst = false;
        SetDstPickMode(false);
        OnUpdate(99);
    }
}

// ---- Slots

void CColorLayer::OnUpdate(uint uiUpdateFlags)
{
    // Emitted even for 0, where no update bit is set.
    emit SigUpdate(uiUpdateFlags);
    // Without a list nobody refreshes the panel.
    if (m_pOwner == nullptr) UpdateControls();
}

// Returning when nothing changes ends the round of calls: opening one layer calls OnOpen(false) on
// each layer in the list, and only an open one reacts.
void CColorLayer::OnOpen(bool bState)
{
    if (bState == m_bOpen) return;
    if (bState && m_pOwner != nullptr)
        for (int i = 0; i < m_pOwner->GetLayerCount(); ++i) m_pOwner->GetLayer(i)->OnOpen(false);
    m_bOpen = bState;
    // Closing sends 35, which is 51 without bit 16. The layer that gets closed sends its 35 before
    // the newly opened one sends 51 or 115.
    OnUpdate(bState ? (m_Data.m_bShowModifiedMask ? 51u | 64u : 51u) : 35u);
    adjustSize();
}

void CColorLayer::OnPickSrcColor(bool bState)
{
    if (bState == m_bPickingSrc) return;
    if (bState) {
        // Must come before the two steps below. A StopPicking that reached this layer afterwards
        // would clear the new flag and switch the shared Escape shortcut off again.
        if (m_pOwner != nullptr) m_pOwner->StopPicking();
        SetEscapeEnabled(true);
        m_bPickingSrc = true;
    } else {
        SetEscapeEnabled(false);
        m_bPickingSrc = false;
    }
    OnUpdate(99);
}

// Runs like OnPickSrcColor but also switches the destination pick mode. That happens after the
// owner's StopPicking, which may turn the mode off for a layer that was picking, and before
// OnUpdate, so the update already meets the new mode.
void CColorLayer::OnPickDstColor(bool bState)
{
    if (bState == m_bPickingDst) return;
    if (bState) {
        if (m_pOwner != nullptr) m_pOwner->StopPicking();
        SetEscapeEnabled(true);
        m_bPickingDst = true;
    } else {
        SetEscapeEnabled(false);
        m_bPickingDst = false;
    }
    SetDstPickMode(bState);
    OnUpdate(99);
}

// Switching the layer off also ends a running source pick and releases Escape. In that case two
// updates go out, one for the ended pick and one for the new state.
void CColorLayer::OnLayerActive(bool bState)
{
    if (bState == m_Data.m_bActive) return;
    m_Data.m_bActive = bState;
    if (!bState && m_bPickingSrc) {
        SetEscapeEnabled(false);
        m_bPickingSrc = false;
        OnUpdate(99);
    }
    OnUpdate(99);
}

void CColorLayer::OnInvert(bool bState)
{
    m_Data.m_bInverted = bState;
    OnUpdate(115);
}

void CColorLayer::OnShowModifiedMask(bool bState)
{
    m_Data.m_bShowModifiedMask = bState;
    // Showing the mask sends bit 64 and hiding it bit 4. The image view handles both.
    OnUpdate(bState ? 64 : 4);
}

void CColorLayer::OnSaveModifiedMask() { emit SigSaveModifiedMask(); }
// Removing and moving are only requested here: the signals carry the index the layer has at the
// moment of the click, and the panel itself changes nothing.
void CColorLayer::OnRemove() { emit SigRemoveLayer(m_iIndex); }
void CColorLayer::OnMoveUp() { emit SigMoveUp(m_iIndex); }
void CColorLayer::OnMoveDown() { emit SigMoveDown(m_iIndex); }

// Copies the complete settings, including the active, inverted and mask flags, but not the open
// state or the index, which belong to the panel. The valid flag is what UpdateControls reads to
// enable the paste buttons.
void CColorLayer::OnCopy()
{
    if (m_pOwner != nullptr) {
        m_pOwner->m_Clipboard = m_Data;
        m_pOwner->m_bClipboardValid = true;
    }
    OnUpdate(0);
}

// Needs a filled clipboard and the user's consent, then replaces all settings of this layer at
// once.
void CColorLayer::OnPaste()
{
    if (m_pOwner == nullptr || !m_pOwner->m_bClipboardValid) return;
    if (!GUI::SecurityQuery(this, tr("Layer kopieren"),
                            tr("Soll dieser Layer wirklich durch die kopierten "
                               "Daten ersetzt werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    // The clipboard flag is read again after the question; should it have been cleared meanwhile,
    // the layer gets default settings.
    m_Data = m_pOwner->m_bClipboardValid ? m_pOwner->m_Clipboard : SColorLayerData();
    // Marked before the update is sent, so that whatever the update sets off already finds the
    // mark.
    m_pColorImage->SetGreyscaleStale();
    OnUpdate(115);
}

void CColorLayer::OnReset()
{
    if (!GUI::SecurityQuery(this, tr("Farbeinstellungen zurücksetzen"),
                            tr("Sollen die Farbeinstellungen wirklich zurückgesetzt werden?"), tr("Ja"), tr("Nein"),
                            true, true))
        return;
    m_Data.ResetParams();
    OnUpdate(115);
}

// The flag lives in m_Data, so whether the source sliders are unfolded travels along with copy and
// paste. The size is adjusted last, after the update had its chance to show or hide them.
void CColorLayer::OnSrcHeadline()
{
    m_Data.m_bShowSrcBaseCtrls = !m_Data.m_bShowSrcBaseCtrls;
    OnUpdate(0);
    adjustSize();
}

void CColorLayer::OnSrcHue()
{
    const float hue = SliderFraction(m_pSrcControls->m_pHueSlider) / kHueScale;
    m_Data.SetSrcRange(hue, m_Data.m_fSrcSat, m_Data.m_fSrcVal, -m_Data.GetSrcHueSpanBelow(),
                       m_Data.GetSrcHueSpanAbove(), -Clamp01(m_Data.m_fSrcSat - m_Data.m_fSrcSatMin),
                       Clamp01(m_Data.m_fSrcSatMax - m_Data.m_fSrcSat));
    OnUpdate(115);
}

void CColorLayer::OnSrcSat()
{
    // The range keeps its width; the centre stays where both ends fit into 0.1..1.
    const float w = Clamp01(m_Data.m_fSrcSatMax - m_Data.m_fSrcSatMin) * 0.5f;
    // For a range of 0.4..0.8 w is 0.2, so the centre may lie in 0.3..0.8. A slider at 95 % is
    // held at 0.8, giving the range 0.6..1; one at 10 % is held at 0.3, giving 0.1..0.5.
    const float lo = w + 0.1f, hi = 1.0f - w;
    // Above a half width of 0.45 lo exceeds hi: for 0.5 they are 0.6 and 0.5. std::clamp requires
    // ordered bounds, hence the min and max.
    const float f = std::clamp(SliderPerMaximum(m_pSrcControls->m_pSatSlider), std::min(lo, hi), std::max(lo, hi));
    // The offsets are equal on both sides, so a centre that was off the middle of its range is in
    // the middle afterwards.
    m_Data.SetSrcRange(m_Data.m_fSrcHue, f, m_Data.m_fSrcVal, -m_Data.GetSrcHueSpanBelow(), m_Data.GetSrcHueSpanAbove(),
                       -w, w);
    OnUpdate(115);
}

// The value has no range of its own here; the hue and saturation limits are passed on unchanged as
// offsets.
void CColorLayer::OnSrcVal()
{
    m_Data.SetSrcRange(m_Data.m_fSrcHue, m_Data.m_fSrcSat, SliderPerMaximum(m_pSrcControls->m_pValSlider),
                       -m_Data.GetSrcHueSpanBelow(), m_Data.GetSrcHueSpanAbove(),
                       -Clamp01(m_Data.m_fSrcSat - m_Data.m_fSrcSatMin),
                       Clamp01(m_Data.m_fSrcSatMax - m_Data.m_fSrcSat));
    OnUpdate(115);
}

void CColorLayer::OnSrcSoftness()
{
    m_Data.m_fSrcSoftness = SliderFraction(m_pSoftnessSlider);
    OnUpdate(115);
}

void CColorLayer::OnDstHeadline()
{
    if (!GUI::SecurityQuery(this, tr("Quell Farbe kopieren"),
                            tr("Soll die Quell Farbe wirklich ins Ziel kopiert werden?"), tr("Ja"), tr("Nein"), true,
                            true)) {
        // The slot runs on pressed, so the button is still drawn as held down when the question
        // appears. After a refusal it has to be raised by hand.
        m_pDstHeadline->setDown(false);
        return;
    }
    auto copy = [this] {
        m_Data.m_fDstHue = Clamp01(m_Data.m_fSrcHue);
        m_Data.m_fDstSat = Clamp01(m_Data.m_fSrcSat);
        m_Data.m_fDstVal = Clamp01(m_Data.m_fSrcVal);
    };
    // The order decides what a later reset returns to. With a destination hue of 0.2 and a source
    // hue of 0.6, the first copy sets both the hue and its reset value to 0.6; a later one sets
    // the hue to 0.6 and keeps 0.2 for the reset.
    if (m_Data.m_bDstFirstSet) {
        copy();
        SetDstResetValues();
        m_Data.m_bDstFirstSet = false;
    } else {
        SetDstResetValues();  // the reset returns to the destination before the copy
        copy();
    }
    OnUpdate(35);
}

// Undoes the stretching of UpdateControls: 359 degrees is stored as 359 / 360, about 0.9972. The
// destination sliders send 99, which is the 115 of the source sliders without bit 16.
void CColorLayer::OnDstHue()
{
    m_Data.m_fDstHue = Clamp01(SliderFraction(m_pDstControls->m_pHueSlider) / kHueScale);
    OnUpdate(99);
}

void CColorLayer::OnDstSat()
{
    m_Data.m_fDstSat = SliderPerMaximum(m_pDstControls->m_pSatSlider);
    OnUpdate(99);
}

void CColorLayer::OnDstVal()
{
    m_Data.m_fDstVal = SliderPerMaximum(m_pDstControls->m_pValSlider);
    OnUpdate(99);
}

// Stores the slider's place in its range, not the percentage: -50 % becomes 0.25 and 0 % becomes
// 0.5.
void CColorLayer::OnDstSatContrast()
{
    m_Data.m_fDstSatContrast = SliderFraction(m_pSatContrastSlider);
    OnUpdate(99);
}

void CColorLayer::OnDstValContrast()
{
    m_Data.m_fDstValContrast = SliderFraction(m_pValContrastSlider);
    OnUpdate(99);
}

}  // namespace ColorModule
