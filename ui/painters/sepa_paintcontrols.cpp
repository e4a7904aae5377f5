/*
 * Builds the painter window's tool bar and ties it to the brush record of the selected mask. User
 * input goes from a widget to its slot, which changes the record or the painter's mode and then
 * emits SigUpdate with flag bits. The way back is UpdateControls, which fills the widgets from the
 * record through the silent setters and ends in UpdateVisibility. Widgets that share a place sit
 * in hide capsules, and UpdateVisibility picks the member to show from the painter's mode and the
 * current page. The records are also written to and read from settings and brush files.
 */
#include "ui/painters/sepa_paintcontrols.h"

#include <QButtonGroup>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QIcon>
#include <QSettings>
#include <QShortcut>
#include <QSpacerItem>
#include <algorithm>

#include "gui/kit/buttons.h"
#include "gui/kit/hidecapsules.h"
#include "gui/kit/kit_helpers.h"
#include "gui/kit/messages.h"
#include "gui/kit/opacity.h"
#include "gui/kit/screen.h"
#include "gui/kit/sliders.h"
#include "model/painter/buffer_files.h"
#include "model/painter/mask_container.h"
#include "model/painter/painter.h"
#include "model/painter/painter_host.h"
#include "ui/painters/selectivepainterwindow.h"
#include "ui/painters/sepa_brushfiles.h"
#include "ui/painters/sepa_centralcontrols.h"
#include "ui/shortcuts/shortcutsource.h"

namespace sepa_paintcontrols {

// One edit button. Its place in the table is its id in m_pEditGroup; OnEdit hands mode to the
// painter and sends flags with SigUpdate.
struct SEditButton {
    const char* icon;
    const char* tip;
    int mode;
    quint32 flags;
};
// The mode is not simply id + 1: Fill has id 6 but mode 8. UpdateVisibility compares with the
// literal modes 6 and 8, the constructor puts gaps after ids 1, 3 and 4, and kEditActions in
// RegisterShortcuts lists its actions in this order, so a change here touches all three.
const SEditButton kEditButtons[7] = {
    {"SP_paint_add", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Add"), 1, 4},
    {"SP_paint_add_clip", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Add Clip"), 2, 4},
    {"SP_paint_sub", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Subtract"), 3, 4},
    {"SP_paint_sub_clip", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Subtract Clip"), 4, 4},
    {"SP_paint_smooth", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Smooth"), 5, 4},
    {"SP_create_mask", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Pick"), 6, 8},
    {"SP_fill_mask", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Fill"), 8, 0},
};

// A row with a null icon stands for an empty place; the constructor turns it into an invisible
// button that can't be checked.
struct SModeButton {
    const char* icon;
    const char* tip;
};
// There are two brush modes for three places. The empty third row still yields a button, so that
// every capsule has a brush member and a pick member under the same two indices. The row number is
// the id OnBrushMode receives, where 1 means ray cast.
const SModeButton kBrushModeButtons[3] = {
    {"SP_mode_fill", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Brush Mode Fill")},
    {"SP_mode_raycast", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Brush Mode Raycast")},
    {nullptr, nullptr},
};
// The record stores the row number plus one: color is 1, luminance 2 and detail 3. Reordering the
// rows would change the meaning of stored pick modes.
const SModeButton kPickModeButtons[3] = {
    {"SP_create_fromcolor", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Pick Mode Color")},
    {"SP_create_fromluminance", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Pick Mode Luminanz")},
    {"SP_create_fromdetail", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Pick Mode Detail")},
};


void SetThemeIcons(GUI::CPushButton* button, const QString& name)
{
    GUI::SetIcons(button, QIcon::fromTheme(name), QIcon::fromTheme(name + QStringLiteral("_disabled")));
    button->setIcon(QIcon::fromTheme(name));
}

QSpacerItem* Expanding() { return new QSpacerItem(10, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed); }

}  // namespace sepa_paintcontrols

// The arrangement is settled here, from the window's width at construction. The order of the steps
// matters: capsules exist before members are added to them, and the member indices kept here are
// what UpdateVisibility, UpdateControls and RegisterShortcuts later use to find the widgets.
CSePa_PaintControls::CSePa_PaintControls(CSelectivePainter* window) : GUI::CGlobalSectionFrame(window), m_pWindow(window)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    // At 1500 pixels and above everything shares one row with gaps of 30; at 1366 the gaps are 10
    // and the sliders move to a second row.
    const bool wide = window->width() >= 1500;
    const int gap = wide ? 30 : 10;
    const int side = screenScaled(34);
    // A narrow window (a 1366 x 768 screen) has no room for the buttons and the four sliders in one row:
    // the sliders get a row of their own below the buttons.
    auto* column = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    // In a wide window this is the button row itself, so the code that adds the sliders below
    // serves both arrangements. In a narrow one the separate line gets a stretching spacer at
    // either end, which centres the sliders.
    QHBoxLayout* sliderLine = row;
    if (!wide) {
        sliderLine = new QHBoxLayout;
        column->addLayout(sliderLine);
        sliderLine->addItem(sepa_paintcontrols::Expanding());
    }
    row->addItem(sepa_paintcontrols::Expanding());

    // Edit modes: Add and Add Clip, Subtract and Subtract Clip, Smooth, Pick and Fill.
    auto* editRow = new QHBoxLayout;
    editRow->setContentsMargins(0, 0, 0, 0);
    m_pEditGroup = new GUI::CButtonGroup(true, this);
    for (int id = 0; id < 7; ++id) {
        auto* button = new GUI::CPushButton(this);
        button->setFixedSize(side, side);
        button->setCheckable(true);
        button->setChecked(false);
        sepa_paintcontrols::SetThemeIcons(button, QString::fromLatin1(sepa_paintcontrols::kEditButtons[id].icon));
        button->setToolTip(SePa_ToolTip(tr(sepa_paintcontrols::kEditButtons[id].tip)));
        m_pEditGroup->AddButton(button, id);
        m_EditButtons[size_t(id)] = button;
        editRow->addWidget(button);
        // Splits the seven buttons into the groups 0-1, 2-3, 4 and 5-6.
        if (id == 1 || id == 3 || id == 4) editRow->addItem(new QSpacerItem(10, 1, QSizePolicy::Maximum, QSizePolicy::Fixed));
    }
    row->addLayout(editRow, 1);
    row->addSpacing(gap);

    // Brush and pick modes share three places.
    auto* modeRow = new QHBoxLayout;
    modeRow->setContentsMargins(0, 0, 0, 0);
    m_pBrushModeGroup = new QButtonGroup(this);
    m_pPickModeGroup = new QButtonGroup(this);
    // Makes a real mode button or, for a null icon, a filler of the same size with opacity 0, so
    // that the place keeps its width.
    const auto modeButton = [&](const sepa_paintcontrols::SModeButton& spec) {
        auto* button = new GUI::COpacityPushButton(this);
        button->setFixedSize(side, side);
        button->setChecked(false);
        const bool real = spec.icon != nullptr;
        button->setCheckable(real);
        button->SetOpacity(real ? 1.0f : 0.0f);
        if (real) {
            sepa_paintcontrols::SetThemeIcons(button, QString::fromLatin1(spec.icon));
            button->setToolTip(SePa_ToolTip(tr(spec.tip)));
        }
        return button;
    };
    for (int i = 0; i < 3; ++i) {
        auto* capsule = new GUI::CPushButtonHideCapsule(this);
        m_BrushModeButtons[size_t(i)] = modeButton(sepa_paintcontrols::kBrushModeButtons[i]);
        m_PickModeButtons[size_t(i)] = modeButton(sepa_paintcontrols::kPickModeButtons[i]);
        // Both indices are overwritten on each pass, and only the last values remain. That works
        // because every capsule gets its brush button first and its pick button second, so one
        // index fits all three. Adding a member to just one capsule, or changing the order in one,
        // would break UpdateVisibility.
        m_iBrushModeMember = capsule->AddObject(m_BrushModeButtons[size_t(i)]);
        m_iPickModeMember = capsule->AddObject(m_PickModeButtons[size_t(i)]);
        m_pBrushModeGroup->addButton(m_BrushModeButtons[size_t(i)], i);
        m_pPickModeGroup->addButton(m_PickModeButtons[size_t(i)], i);
        m_ButtonCapsules[size_t(i)] = capsule;
        modeRow->addWidget(capsule, 0, Qt::AlignVCenter);
    }
    m_pBrushModeGroup->setExclusive(true);
    m_pPickModeGroup->setExclusive(true);
    row->addLayout(modeRow, 1);
    row->addSpacing(gap);

    // The sliders: Size and Toleranz share the first place.
    auto* sliderRow = new QHBoxLayout;
    sliderRow->setContentsMargins(0, 0, 0, 0);
    for (auto& capsule : m_SliderCapsules) capsule = new GUI::CSliderHideCapsule(this);
    const QString permille = QStringLiteral("‰"), percent = QStringLiteral("%");
    // Size counts in permille and starts at 10, so unlike the percent sliders it can't be set to
    // zero.
    m_Sliders[eSIZE] = NewSlider(tr("Size"), permille, 10, 1000, tr("tooltip Selective Painter Window Brush Size"));
    m_Sliders[eSIZE]->SetSingleStep(5);
    m_Sliders[eSIZE]->SetQuantiseFirstStep(true);
    m_Sliders[eSIZE]->SetShiftTenfold(true);
    m_Sliders[eTOLERANCE] = NewSlider(tr("Toleranz"), percent, 0, 100, tr("tooltip Selective Painter Window Pick Tolerance"));
    m_Sliders[eOPACITY] = NewSlider(tr("Opacity"), percent, 0, 100, tr("tooltip Selective Painter Window Brush Opacity"));
    m_Sliders[eEDGEDETECT] = NewSlider(tr("Edgedetect"), percent, 0, 100, tr("tooltip Selective Painter Window Brush Edgedetect"));
    m_Sliders[eSOFTNESS] = NewSlider(tr("Softness"), percent, 0, 100, tr("tooltip Selective Painter Window Brush Softness"));
    // Maps each slider to its capsule, in the order of the slider enum: size and tolerance both go
    // to capsule 0, opacity to 1, edge detect to 2 and softness to 3. UpdateControls and
    // RegisterShortcuts hold the same table, and UpdateVisibility addresses the capsules by these
    // numbers, so all of them must agree.
    const int capsuleOf[eSLIDERS] = {0, 0, 1, 2, 3};
    for (int s = 0; s < eSLIDERS; ++s) m_SliderMember[size_t(s)] = m_SliderCapsules[size_t(capsuleOf[s])]->AddObject(m_Sliders[size_t(s)]);
    for (size_t i = 0; i < m_SliderCapsules.size(); ++i) {
        if (i > 0) sliderRow->addSpacing(wide ? 20 : 10);
        sliderRow->addWidget(m_SliderCapsules[i], 0, Qt::AlignVCenter);
    }
    sliderLine->addLayout(sliderRow, 1);
    if (wide)
        row->addSpacing(gap);
    else
        sliderLine->addItem(sepa_paintcontrols::Expanding());

    auto* save = new GUI::CPushButton(this);
    auto* load = new GUI::CPushButton(this);
    for (GUI::CPushButton* button : {save, load}) {
        button->setFixedSize(side, side);
        row->addWidget(button, 0, Qt::AlignRight);
    }
    sepa_paintcontrols::SetThemeIcons(save, QStringLiteral("SP_save"));
    sepa_paintcontrols::SetThemeIcons(load, QStringLiteral("SP_open"));
    save->setToolTip(SePa_ToolTip(tr("tooltip Selective Painter Window Save Brush Settings")));
    load->setToolTip(SePa_ToolTip(tr("tooltip Selective Painter Window Load Brush Settings")));
    row->addItem(sepa_paintcontrols::Expanding());

    // Belongs to the window rather than to this bar, so Escape works wherever the focus is inside
    // the window. It stays disabled until OnEdit finds a mode active; until then Escape keeps its
    // usual effect for other widgets.
    m_pStopShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    m_pStopShortcut->setContext(Qt::WindowShortcut);
    m_pStopShortcut->setEnabled(false);

    connect(m_pEditGroup, &GUI::CButtonGroup::SigButtonPressed, this, &CSePa_PaintControls::OnEdit);
    connect(m_pStopShortcut, &QShortcut::activated, this, &CSePa_PaintControls::OnStopPainting);
    // idPressed comes from a press or from click(), but not from setChecked(). UpdateControls can
    // therefore check a mode button without running these slots, while the shortcuts, which call
    // click(), do reach them.
    connect(m_pBrushModeGroup, &QButtonGroup::idPressed, this, &CSePa_PaintControls::OnBrushMode);
    connect(m_pPickModeGroup, &QButtonGroup::idPressed, this, &CSePa_PaintControls::OnPickMode);
    connect(m_Sliders[eSIZE], &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnBrushSize);
    connect(m_Sliders[eTOLERANCE], &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnTolerance);
    connect(m_Sliders[eOPACITY], &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnOpacity);
    connect(m_Sliders[eEDGEDETECT], &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnEdgeDetect);
    connect(m_Sliders[eSOFTNESS], &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnSoftness);
    connect(save, &QPushButton::clicked, this, &CSePa_PaintControls::OnSave);
    connect(load, &QPushButton::clicked, this, &CSePa_PaintControls::OnLoad);

    ResetPaintParams();
}

CSePa_PaintControls::~CSePa_PaintControls() = default;

// The reset position of 0 is only a start value; UpdateControls replaces it with the default from
// the selected mask's record. Going by the minimum width of 110, the four slider places of a
// narrow window need 4 x 110 + 3 x 10 = 470 pixels.
GUI::CSlider* CSePa_PaintControls::NewSlider(const QString& title, const QString& unit, int minimum, int maximum,
                                             const QString& tip)
{
    auto* slider = new GUI::CSlider(this, title, tr("-"), tr("+"), unit, minimum, maximum, 0);
    slider->SetGrooveGradient(QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
    slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    slider->setMinimumWidth(110);
    slider->setMaximumWidth(330);
    slider->setToolTip(SePa_ToolTip(tip));
    slider->SetResetValueRel(0.0f);
    slider->SetTracking(false);
    return slider;
}

// ---- Records

CSePa_PaintParam* CSePa_PaintControls::GetPaintParam(const CSePa_MaskDescription& description)
{
    // The callers use the result without a null check. The fallback is one shared record, so it is
    // reset on each access to keep values written for one mask from showing up for another.
    CSePa_PaintParam* record = m_Params.GetPaintParam(description);
    // What is written into the fallback is lost at the next access.
    if (record == m_Params.Fallback()) record->Reset();
    return record;
}

// Looks the record up anew on each call, so the slots follow the selection. Don't keep the pointer
// while the selected mask may change.
CSePa_PaintParam* CSePa_PaintControls::SelectedPaintParam() { return GetPaintParam(m_pWindow->Masks()->Selected()); }

void CSePa_PaintControls::ResetPaintParams() { m_Params.ResetPaintParams(); }

void CSePa_PaintControls::InitBrushRanges()
{
    // Only the size of the current image is wanted here, so the returned buffer is ignored. If the
    // host sets no size, the ranges are initialised with 0 x 0.
    int w = 0, h = 0;
    PainterHost().currentImageBuffer(&w, &h);
    m_Params.InitBrushRanges(w, h);
}

// Writes one settings group for each enabled mask type whose ranges are set. A skipped type writes
// no brush values, so whatever the settings already hold for it stays as it is.
void CSePa_PaintControls::tSave(QSettings* settings)
{
    for (int type = 0; type < CSePa_MaskDescription::kTypeCount; ++type)
        for (int i = 0; i < int(CSePa_MaskDescription::sGetCount(type)); ++i) {
            const int id = CSePa_MaskDescription::sGetSubType(type, i);
            CSePa_PaintParam* record = m_Params.GetPaintParam(CSePa_MaskDescription(type, id));
            if (!CSePa_MaskDescription::sIsEnabled(type, id) || !record->m_bRangesSet) continue;
            // endGroup() below may only run when a group was opened; skipping here keeps the two
            // balanced, otherwise the following types would land in the wrong group.
            if (!record->BeginGroup(settings)) continue;
            sepa_brushfiles::tSave(*settings, record->m_Current);
            settings->endGroup();
        }
}

// Unlike tSave this doesn't ask for m_bRangesSet, so values are also loaded into records whose
// ranges aren't set yet. version is either null, which passes -1 for both numbers, or points to at
// least two ints. The widgets aren't refreshed here; UpdateControls does that.
void CSePa_PaintControls::tLoad(QSettings* settings, const int* version)
{
    for (int type = 0; type < CSePa_MaskDescription::kTypeCount; ++type)
        for (int i = 0; i < int(CSePa_MaskDescription::sGetCount(type)); ++i) {
            const int id = CSePa_MaskDescription::sGetSubType(type, i);
            if (!CSePa_MaskDescription::sIsEnabled(type, id)) continue;
            CSePa_PaintParam* record = m_Params.GetPaintParam(CSePa_MaskDescription(type, id));
            if (!record->BeginGroup(settings)) continue;
            sepa_brushfiles::tLoad(*settings, record->m_Current, version != nullptr ? version[0] : -1,
                                   version != nullptr ? version[1] : -1);
            settings->endGroup();
        }
}

// ---- Widgets from the record

void CSePa_PaintControls::UpdateControls()
{
    const CSePa_PaintParam* r = SelectedPaintParam();
    // Listed in the order of the slider enum, because the loop below uses one index for the value,
    // the default and the widget.
    const float current[eSLIDERS] = {r->m_Current.m_fBrushSizeRel, r->m_Current.m_fToleranceRel, r->m_Current.m_fOpacityRel,
                                     r->m_Current.m_fEdgeDetectRel, r->m_Current.m_fSoftnessRel};
    const float defaults[eSLIDERS] = {r->m_Default.m_fBrushSizeRel, r->m_Default.m_fToleranceRel, r->m_Default.m_fOpacityRel,
                                      r->m_Default.m_fEdgeDetectRel, r->m_Default.m_fSoftnessRel};
    const int capsuleOf[eSLIDERS] = {0, 0, 1, 2, 3};
    for (int s = 0; s < eSLIDERS; ++s) {
        GUI::CSlider* slider = m_SliderCapsules[size_t(capsuleOf[s])]->GetObject(m_SliderMember[size_t(s)]);
        if (slider == nullptr) continue;
        // Set silently so that filling the widgets isn't taken for user input, which would send
        // the values back through the slots into the record.
        slider->SetValueRelSilent(current[s], true);
        slider->SetResetValueRel(defaults[s]);
    }
    // False selects button 0, Fill, and true button 1, Raycast; the filler at 2 is never chosen.
    GUI::SetCheckedSilent(m_BrushModeButtons[r->m_Current.m_bRayCastEnabled ? 1 : 0], true, true);
    const int pick = r->m_Current.m_iPickMode;
    // Undoes the + 1 of OnPickMode: a stored 2 checks button 1, luminance. Any other value, such
    // as 0, leaves no pick mode checked.
    if (pick >= 1 && pick <= 3) {
        GUI::SetCheckedSilent(m_PickModeButtons[size_t(pick - 1)], true, true);
    } else {
        // An exclusive QButtonGroup refuses to uncheck its checked button, so exclusivity is
        // lifted while all three are cleared and restored afterwards.
        m_pPickModeGroup->setExclusive(false);
        for (auto* button : m_PickModeButtons) GUI::SetCheckedSilent(button, false, true);
        m_pPickModeGroup->setExclusive(true);
    }
    UpdateVisibility();
}

int CSePa_PaintControls::VisibleSliderIndex(int capsule) const
{
    // Turns the capsule's page number into a member index: page 2 is member 1, and page 0 gives
    // -1, the value UpdateVisibility passes to show nothing.
    return m_SliderCapsules[size_t(capsule)]->currentIndex() - 1;
}

int CSePa_PaintControls::VisibleButtonIndex(int capsule) const
{
    // Counts as in VisibleSliderIndex, so the result can be compared with m_iBrushModeMember and
    // m_iPickModeMember.
    return m_ButtonCapsules[size_t(capsule)]->currentIndex() - 1;
}

void CSePa_PaintControls::UpdateVisibility()
{
    const int mode = m_pWindow->Painter()->GetMode();
    const bool onView = m_pWindow->CentralControls()->CurrentPage() == 0;
    // Everything starts hidden, and each branch names only what its mode needs. Paint modes show
    // the brush modes with size, opacity, edge detect and softness; Pick shows the pick modes with
    // tolerance; Fill shows opacity alone. Without a mode, or on a page other than 0, all places
    // stay empty.
    int buttons = -1, first = -1, opacity = -1, edge = -1, softness = -1;
    if (onView && CSePa_Painter::IsPaintMode(mode)) {
        buttons = m_iBrushModeMember;
        first = m_SliderMember[eSIZE];
        opacity = m_SliderMember[eOPACITY];
        edge = m_SliderMember[eEDGEDETECT];
        softness = m_SliderMember[eSOFTNESS];
    } else if (onView && mode == 6) {
        buttons = m_iPickModeMember;
        first = m_SliderMember[eTOLERANCE];
    } else if (onView && mode == 8) {
        opacity = m_SliderMember[eOPACITY];
    }
    for (auto* capsule : m_ButtonCapsules) capsule->SetVisibleIndex(buttons);
    m_SliderCapsules[0]->SetVisibleIndex(first);
    m_SliderCapsules[1]->SetVisibleIndex(opacity);
    m_SliderCapsules[2]->SetVisibleIndex(edge);
    m_SliderCapsules[3]->SetVisibleIndex(softness);
    // Depends on the page and on a valid selected mask, not on the mode, so the edit buttons stay
    // usable while another mode is active.
    m_pEditGroup->SetEnabled(onView && m_pWindow->Masks()->Selected().IsValid());
}

// ---- Slots

void CSePa_PaintControls::OnEdit(int id)
{
    SePa_Trace(QStringLiteral("CSePa_PaintControls::OnEdit() -> Button id: %1").arg(id));
    // An id outside 0..6, such as -1 for no button, becomes mode 0 with no flags.
    const bool known = id >= 0 && id < 7;
    const int mode = known ? sepa_paintcontrols::kEditButtons[id].mode : 0;
    const quint32 flags = known ? sepa_paintcontrols::kEditButtons[id].flags : 0;
    m_pWindow->Painter()->SetActive(mode, -1);
    // Asks the painter for its mode instead of using the requested one, so Escape is armed only if
    // a mode is really active. Both steps come before the signal, so that listeners find the new
    // state.
    m_pStopShortcut->setEnabled(m_pWindow->Painter()->GetMode() != 0);
    Q_EMIT SigUpdate(flags);
}

void CSePa_PaintControls::OnStopPainting()
{
    SePa_Trace(QStringLiteral("CSePa_PaintControls::OnStopPainting()"));
    m_pStopShortcut->setEnabled(false);
    // The button ids run from 0 to 6, so -1 names none of them.
    m_pEditGroup->SetChecked(-1, false);
}

void CSePa_PaintControls::OnBrushMode(int id)
{
    SePa_Trace(QStringLiteral("CSePa_PaintControls::OnBrushMode()"));
    // Goes straight into the selected mask's record, so each mask type keeps its own choice. Every
    // id but 1 means ray cast off.
    SelectedPaintParam()->m_Current.m_bRayCastEnabled = id == 1;
    Q_EMIT SigUpdate(4);
}

void CSePa_PaintControls::OnPickMode(int id)
{
    SePa_Trace(QStringLiteral("CSePa_PaintControls::OnPickMode()"));
    // Keeps the stored value within 1..3, the range UpdateControls can show.
    if (id < 0 || id > 2) return;
    SelectedPaintParam()->m_Current.m_iPickMode = id + 1;
    Q_EMIT SigUpdate(0);
}

void CSePa_PaintControls::OnBrushSize()
{
    SePa_Trace(QStringLiteral("CSePa_PaintControls::OnBrushSize()"));
    // Size goes through the record's own setter, whereas the other sliders write their field
    // directly by way of SetRel.
    SelectedPaintParam()->SetBrushSizeRel(Helper::ValueRel(*m_Sliders[eSIZE]));
    Q_EMIT SigUpdate(0x24);
}

// Shared by the four sliders whose value is a plain fraction. field refers into the selected
// mask's record, which the caller has just looked up. The value is clamped, so 1.2 would be stored
// as 1, and it is written before the signal so that listeners read the new one. name serves only
// the trace.
void CSePa_PaintControls::SetRel(float& field, int slider, quint32 flags, const char* name)
{
    SePa_Trace(QString::fromLatin1(name));
    field = std::clamp(Helper::ValueRel(*m_Sliders[size_t(slider)]), 0.0f, 1.0f);
    Q_EMIT SigUpdate(flags);
}

void CSePa_PaintControls::OnTolerance()
{
    // 0x2C is the 0x24 of the other sliders plus 8, the bit that the Pick button sends as well.
    SetRel(SelectedPaintParam()->m_Current.m_fToleranceRel, eTOLERANCE, 0x2C, "CSePa_PaintControls::OnTolerance()");
}

void CSePa_PaintControls::OnOpacity()
{
    SetRel(SelectedPaintParam()->m_Current.m_fOpacityRel, eOPACITY, 0x24, "CSePa_PaintControls::OnOpacity()");
}

void CSePa_PaintControls::OnEdgeDetect()
{
    SetRel(SelectedPaintParam()->m_Current.m_fEdgeDetectRel, eEDGEDETECT, 0x24, "CSePa_PaintControls::OnEdgeDetect()");
}

void CSePa_PaintControls::OnSoftness()
{
    SetRel(SelectedPaintParam()->m_Current.m_fSoftnessRel, eSOFTNESS, 0x24, "CSePa_PaintControls::OnSoftness()");
}

void CSePa_PaintControls::OnRestoreEditFocus()
{
    SePa_Trace(QStringLiteral("CSePa_PaintControls::OnRestoreEditFocus()"));
    // Stops at the first checked button; if none is checked, the focus stays where it is.
    for (GUI::CPushButton* button : m_EditButtons)
        if (button->isChecked()) {
            button->setFocus(Qt::OtherFocusReason);
            return;
        }
}

// ---- Shortcuts

void CSePa_PaintControls::RegisterShortcuts(IShortcutSource* shortcuts)
{
    // Without a source no shortcuts are made and the bar works by mouse alone. Button shortcuts
    // call click(), so they take the same path as the mouse, and a button that UpdateVisibility
    // has disabled ignores them.
    if (shortcuts == nullptr) return;
    // Same order as kEditButtons: the index picks both the action and the button.
    static const char* const kEditActions[7] = {"paintModeAdd",    "paintModeAddClip", "paintModeSubtract",
                                                "paintModeSubtractClip", "paintModeSmooth", "paintModePick",
                                                "paintModeFill"};
    const auto make = [&](const char* action) { return shortcuts->CreateShortcut(this, QLatin1String(action), 0); };
    for (int id = 0; id < 7; ++id) {
        QAbstractButton* button = m_EditButtons[size_t(id)];
        if (button == nullptr) continue;
        // The source may return no shortcut for an action, which then simply stays unbound.
        if (QShortcut* shortcut = make(kEditActions[id]))
            connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
    }
    static const char* const kBrushModeActions[2] = {"brushModeFill", "brushModeRaycast"};
    // Only the first two places hold real brush modes, so the filler in the third gets no
    // shortcut.
    for (int i = 0; i < 2; ++i) {
        auto* button = qobject_cast<QAbstractButton*>(m_ButtonCapsules[size_t(i)]->GetObject(m_iBrushModeMember));
        if (button == nullptr) continue;
        if (QShortcut* shortcut = make(kBrushModeActions[i]))
            connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
    }
    struct SStep {
        const char* action;
        int slider;
        bool plus;
    };
    // Several actions may drive one slider: the A, B and Fast entries for size differ in name only
    // and all take one single step. The sliders' own signal then carries the change to the slots.
    static const SStep kSteps[] = {
        {"brushSizePlusA", eSIZE, true},           {"brushSizeMinusA", eSIZE, false},
        {"brushSizePlusB", eSIZE, true},           {"brushSizeMinusB", eSIZE, false},
        {"brushSizePlusBFast", eSIZE, true},       {"brushSizeMinusBFast", eSIZE, false},
        {"brushOpacityPlus", eOPACITY, true},      {"brushOpacityMinus", eOPACITY, false},
        {"brushEdgeDetectPlus", eEDGEDETECT, true}, {"brushEdgeDetectMinus", eEDGEDETECT, false},
        {"brushSoftnessPlus", eSOFTNESS, true},    {"brushSoftnessMinus", eSOFTNESS, false},
    };
    const int capsuleOf[eSLIDERS] = {0, 0, 1, 2, 3};
    for (const SStep& step : kSteps) {
        GUI::CSlider* slider =
            m_SliderCapsules[size_t(capsuleOf[step.slider])]->GetObject(m_SliderMember[size_t(step.slider)]);
        if (slider == nullptr) continue;
        if (QShortcut* shortcut = make(step.action))
            connect(shortcut, &QShortcut::activated, slider,
                    step.plus ? &GUI::CSlider::SingleStepPlus : &GUI::CSlider::SingleStepMinus);
    }
}

// ---- Brush settings files

void CSePa_PaintControls::OnSave()
{
    SePa_Trace(QStringLiteral("CSePa_PaintControls::OnSave()"));
    // Qt doesn't support exceptions that leave a slot, so everything that may throw stays inside
    // and ends in a message.
    try {
        const QString start = CSelectivePainter::GetDialogFolder() + QLatin1Char('/') + tr("Meine Pinsel Einstellungen");
        // A chooser that is set takes the place of the dialog; its first argument is true for
        // saving and false for loading. An empty path means cancelled, here and in OnLoad.
        const QString path =
            m_FileChooser ? m_FileChooser(true, start)
                          : QFileDialog::getSaveFileName(this, tr("Pinsel Einstellungen speichern"), start,
                                                         QStringLiteral("*.%1").arg(QLatin1String(sepa_brushfiles::kExtension)));
        if (path.isEmpty()) return;
        const CSePa_PaintParam* record = SelectedPaintParam();
        // Until the ranges are set the record holds no values worth writing, so a null pointer is
        // passed instead.
        if (!sepa_brushfiles::WriteFile(path, record->m_bRangesSet ? &record->m_Current : nullptr))
            GUI::Warning(this, tr("Pinsel Einstellungen"),
                         tr("Die Pinsel Einstellungen konnten nicht in \"%1\" gespeichert werden.").arg(path), tr("OK"));
    } catch (const std::exception& error) {
        Helper::ShowCriticalError(error);
    }
}

void CSePa_PaintControls::OnLoad()
{
    SePa_Trace(QStringLiteral("CSePa_PaintControls::OnLoad()"));
    try {
        // Asked before the file dialog, so a No leaves both the record and the remembered path
        // untouched.
        if (!GUI::SecurityQuery(this, tr("Pinsel Einstellungen"),
                                tr("Sollen bestehende Pinsel Einstellungen wirklich überschrieben werden?"), tr("Ja"),
                                tr("Nein"), true, true))
            return;
        const QString start = CSelectivePainter::GetDialogFolder();
        const QString path =
            m_FileChooser ? m_FileChooser(false, start)
                          : QFileDialog::getOpenFileName(
                                this, tr("Pinsel Einstellungen einladen"), start,
                                tr("Pinsel Einstellungen (*.%1)").arg(QLatin1String(sepa_brushfiles::kExtension)));
        if (path.isEmpty()) return;
        // Remembered before reading, so the path is kept even if the file turns out to be
        // unreadable.
        PainterHost().setLastDialogValue(path, QStringLiteral("lastDialogPath"), true);
        // Loading writes the selected mask's brush whether or not its ranges are set.
        if (sepa_brushfiles::ReadFile(path, SelectedPaintParam()->m_Current) != sepa_brushfiles::eLOADED) {
            GUI::Warning(this, tr("Pinsel Einstellungen"),
                         tr("Die Datei \"%1\" enthält keine lesbaren Pinsel Einstellungen.").arg(path), tr("OK"));
            return;
        }
        // Reached only after a successful read; it brings the sliders and mode buttons in line
        // with the loaded values.
        UpdateControls();
    } catch (const std::exception& error) {
        Helper::ShowCriticalError(error);
    }
}
