/*
 * Builds the three rows of controls around the crop picture: the aspect ratio and help lines on
 * top, the subtitle row, and the reset, confirm and cancel buttons at the bottom. The rows share
 * the window's SCropData and its selection. A user action runs a slot that writes into them or
 * hands a ratio to the window, and most of these slots then emit SigUpdate(3). In the other
 * direction SetData, Update and the reset methods copy state into the widgets, mostly with signals
 * held back, so that showing a value does not count as an edit. SetUpAspectRatios has to fill the
 * aspect list before the top row's SetData can select an entry in it.
 */
#include "ui/tools/cropcontrols.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMetaType>
#include <QPushButton>
#include <QSignalMapper>
#include <QVariant>
#include <cstdio>

#include "gui/base/helpers.h"
#include "gui/kit/buttons.h"
#include "gui/kit/edits.h"
#include "gui/kit/hidecapsules.h"
#include "gui/kit/screen.h"
#include "gui/kit/spinboxes.h"
#include "gui/kit/style.h"
#include "model/loading/crop_compose.h"
#include "ui/tools/croplabel.h"
#include "ui/tools/cropselection.h"
#include "ui/tools/cropwindow.h"

// Lets QVariant carry the enum. It has to stand at global scope and ahead of the first fromValue
// or value call with this type.
Q_DECLARE_METATYPE(CAspectRatio::ERatios)

namespace {

// The pieces of the aspect descriptions, for the translation files.
[[maybe_unused]] const char* const kAspectPieces[] = {
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Free"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Free_AB_Fixed"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Free_AB"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Kleinst"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Klassisch"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Rechteckig"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Gross"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Pocket_Film"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Instamatic_Filme"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Kleinbild_Halbformate"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Minox_Filme"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Portraet"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_A4"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_B4"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_C4"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_D4"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Goldener_Schnitt"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_Gross"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_US"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_US_Gross"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"),
    QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)"),
};

// Description of each aspect entry: translation keys joined by "___SPACE___".
QString AspectDescription(int entry)
{
    // Indexed by entry - 3, so the 16 texts belong to entries 3..18. Landscape and portrait
    // alternate, and the numbers already tell them apart, so no "(hoch)" is added.
    static const char* const kFoto[] = {"(10 x 7)",  "(7 x 10)",  "(13 x 9)",  "(9 x 13)",  "(13 x 10)", "(10 x 13)",
                                        "(15 x 10)", "(10 x 15)", "(18 x 13)", "(13 x 18)", "(19 x 13)", "(13 x 19)",
                                        "(24 x 18)", "(18 x 24)", "(30 x 20)", "(20 x 30)"};
    // Indexed by entry - 32, for entries 32..37.
    static const char* const kPortrait[] = {"2:1", "1:2", "3:2", "2:3", "4:3", "3:4"};
    // Indexed by entry - 56, for entries 56..71. Portrait formats must stay at the odd positions,
    // because the suffix "(hoch)" is chosen by that parity.
    static const char* const kMonitor[] = {"3:2", "2:3", "4:3", "3:4", "5:3",   "3:5",   "5:4",   "4:5",
                                           "16:9", "9:16", "16:10", "10:16", "17:10", "10:17", "25:16", "16:25"};
    // Entries 19..55 (pairs share a name; the second of a pair is the portrait variant).
    struct SNamed {
        // Both ends are inclusive; first == last marks an entry without a portrait variant.
        int first;
        int last;
        const char* name;
    };
    // The ranges do not overlap, so their order is free. The gap 32..37 belongs to kPortrait and
    // is handled before the table is searched.
    static const SNamed kNamed[] = {
        {19, 20, "ItemDesc_Aspect_Mittelformat_Kleinst"}, {21, 21, "ItemDesc_Aspect_Mittelformat_Klassisch"},
        {22, 23, "ItemDesc_Aspect_Mittelformat_Rechteckig"}, {24, 25, "ItemDesc_Aspect_Mittelformat_Gross"},
        {26, 27, "ItemDesc_Aspect_Pocket_Film"},          {28, 28, "ItemDesc_Aspect_Instamatic_Filme"},
        {29, 29, "ItemDesc_Aspect_Kleinbild_Halbformate"}, {30, 31, "ItemDesc_Aspect_Minox_Filme"},
        {38, 39, "ItemDesc_Aspect_Din_A4"},               {40, 41, "ItemDesc_Aspect_Din_B4"},
        {42, 43, "ItemDesc_Aspect_Din_C4"},               {44, 45, "ItemDesc_Aspect_Din_D4"},
        {46, 47, "ItemDesc_Aspect_Goldener_Schnitt"},     {48, 49, "ItemDesc_Aspect_Postkarte"},
        {50, 51, "ItemDesc_Aspect_Postkarte_Gross"},      {52, 53, "ItemDesc_Aspect_Postkarte_US"},
        {54, 55, "ItemDesc_Aspect_Postkarte_US_Gross"},
    };
    const QString space = QStringLiteral("___SPACE___");
    const QString portrait = space + QStringLiteral("(hoch)");
    if (entry == 0) return QStringLiteral("ItemDesc_Aspect_Free");
    if (entry == 1) return QStringLiteral("ItemDesc_Aspect_Free_AB_Fixed");
    if (entry == 2) return QStringLiteral("ItemDesc_Aspect_Free_AB");
    // Entry 4 reads kFoto[1] and gives "ItemDesc_Aspect_Foto___SPACE___(7 x 10)".
    if (entry >= 3 && entry <= 18) return QStringLiteral("ItemDesc_Aspect_Foto") + space + QLatin1String(kFoto[entry - 3]);
    if (entry >= 32 && entry <= 37)
        return QStringLiteral("ItemDesc_Aspect_Portraet") + space + QLatin1String(kPortrait[entry - 32]);
    if (entry >= 56 && entry <= 71) {
        const int i = entry - 56;
        // Entry 59 gives i = 3, hence "3:4", and as 3 is odd the portrait piece follows:
        // "ItemDesc_Aspect_Monitor___SPACE___3:4___SPACE___(hoch)".
        return QStringLiteral("ItemDesc_Aspect_Monitor") + space + QLatin1String(kMonitor[i]) +
               ((i % 2) == 1 ? portrait : QString());
    }
    // Entry 23 lies in {22, 23} and is not its first, so it gets the portrait piece; entry 22 gets
    // the bare name.
    for (const SNamed& named : kNamed)
        if (entry >= named.first && entry <= named.last)
            return QLatin1String(named.name) + (entry != named.first ? portrait : QString());
    // Reached just for numbers outside 0..71, since the cases above cover that range without a
    // gap. A new aspect entry needs a case of its own or it shows an empty text.
    return QString();
}

// True for the first entry of each group after the free ones. Each separator takes up a list index
// of its own, so from entry 3 on the list index and the entry number differ.
bool SeparatorBefore(int entry)
{
    return entry == 3 || entry == 19 || entry == 26 || entry == 32 || entry == 38 || entry == 46 || entry == 48 ||
           entry == 56;
}

// Makes an unchecked toggle button. Width and height are given unscaled, and tip is the translated
// text without its HTML frame, which is added here.
GUI::CPushButton* MakeButton(QWidget* parent, const char* icon, const QString& tip, int width, int height)
{
    auto* button = new GUI::CPushButton(parent);
    button->setCheckable(true);
    button->setChecked(false);
    button->setIcon(QIcon::fromTheme(QLatin1String(icon)));
    button->setFixedSize(screenScaled(width), screenScaled(height));
    button->setToolTip(CropToolTip(tip));
    button->ApplyStyle();
    return button;
}

}  // namespace

// The tags make Qt treat the tool-tip as rich text, which also wraps long lines. The text goes in
// unescaped, so markup within a translation takes effect.
QString CropToolTip(const QString& translated)
{
    return QStringLiteral("<H4><p>") + translated + QStringLiteral("</p></H4><p></p>");
}

// ---- Top row

CCropTopControls::CCropTopControls(CCropWindow* window) : GUI::CGlobalSectionFrame(window), m_pWindow(window)
{
    qRegisterMetaType<CAspectRatio::ERatios>("CAspectRatio::ERatios");
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->addStretch(1);

    m_pResetButton = new GUI::CPushButton(this);
    m_pResetButton->setIcon(QIcon::fromTheme(QStringLiteral("CropFormatReset")));
    m_pResetButton->setFixedSize(screenScaled(22), screenScaled(22));
    m_pResetButton->setToolTip(CropToolTip(tr("tooltip Crop Window Reset Aspect Ratio")));
    connect(m_pResetButton, &QPushButton::clicked, this, &CCropTopControls::OnAspectReset);
    layout->addWidget(m_pResetButton);

    m_pAspectList = new GUI::CComboBox(this);
    m_pAspectList->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_pAspectList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pAspectList->setMaxVisibleItems(30);
    m_pAspectList->setToolTip(CropToolTip(tr("tooltip Crop Window Aspect Ratio")));
    // currentIndexChanged also fires when code changes the index, so code that merely shows a
    // value has to hold the list's signals back.
    connect(m_pAspectList, &QComboBox::currentIndexChanged, this, &CCropTopControls::OnAspectSelected);
    layout->addWidget(m_pAspectList);

    // Both number fields share one slot. The mapper passes 0 for A and 1 for B, which tells the
    // slot which value was edited and which one may be adjusted.
    auto* mapper = new QSignalMapper(this);
    const QString noArrows = QStringLiteral(
        "QDoubleSpinBox::up-button { width: 0px; height: 0px; } QDoubleSpinBox::down-button { width: 0px; height: 0px; }");
    const auto makeField = [&](int which, const QString& tip) {
        auto* field = new GUI::CDoubleSpinBox(this);
        field->setFixedHeight(screenScaled(22));
        field->setDecimals(2);
        field->setAlignment(Qt::AlignRight);
        field->setRange(CAspectRatio::kMinimum, CAspectRatio::kMaximum);
        // With keyboard tracking, valueChanged comes with each keystroke that gives a valid
        // number, so the ratio follows the typing without waiting for Enter.
        field->setKeyboardTracking(true);
        field->setContextMenuPolicy(Qt::NoContextMenu);
        field->setStyleSheet(noArrows);
        field->setToolTip(CropToolTip(tip));
        // valueChanged carries a double, but the mapper needs its overload without arguments,
        // which finds the number through the sender. A field without setMapping would have no
        // effect.
        connect(field, &QDoubleSpinBox::valueChanged, mapper, qOverload<>(&QSignalMapper::map));
        mapper->setMapping(field, which);
        return field;
    };
    m_pValueA = makeField(0, tr("tooltip Crop Window Aspect Ratio Value A"));
    layout->addWidget(m_pValueA);
    m_pColonLabel = new QLabel(QStringLiteral(":"), this);
    layout->addWidget(m_pColonLabel);
    m_pValueB = makeField(1, tr("tooltip Crop Window Aspect Ratio Value B"));
    layout->addWidget(m_pValueB);
    connect(mapper, &QSignalMapper::mappedInt, this, &CCropTopControls::OnAspectValueChanged);
    layout->addSpacing(screenScaled(20));

    m_pCenterCropButton = MakeButton(this, "CropMode_Center", tr("tooltip Crop Window Center Crop"), 26, 26);
    // toggled reports changes made by code as well as by clicks. That is why SetData goes through
    // SetCheckedSilent.
    connect(m_pCenterCropButton, &QPushButton::toggled, this, &CCropTopControls::OnCenterCrop);
    layout->addWidget(m_pCenterCropButton);
    layout->addSpacing(screenScaled(75));

    m_pHelpLineGroup = new QButtonGroup(this);
    m_pHelpLineGroup->setExclusive(true);
    static const char* const kIcons[4] = {"CropHelplines_None", "CropHelplines_GoldenerSchnitt", "CropHelplines_Drittel",
                                          "CropHelplines_GoldenSpiral"};
    const QString tips[4] = {tr("tooltip Crop Window Helplines None"), tr("tooltip Crop Window Helplines GoldenerSchnitt"),
                             tr("tooltip Crop Window Helplines Drittel"),
                             tr("tooltip Crop Window Helplines GoldenSpiral")};
    // The group id equals the array index and is the number that OnHelperChanged and SetData use
    // for the kind of help lines. Reordering the icons means changing both.
    for (int id = 0; id < 4; ++id) {
        // 1.36 * 26 = 35.36, so these buttons are 35 units wide before screen scaling.
        m_pHelpLineButtons[id] = MakeButton(this, kIcons[id], tips[id], Helper::RoundToInt(1.36f * 26.0f), 26);
        m_pHelpLineGroup->addButton(m_pHelpLineButtons[id], id);
        layout->addWidget(m_pHelpLineButtons[id]);
    }
    m_pHelpLineButtons[0]->setChecked(true);
    // idPressed comes from a press and not from setChecked, so checking a button in code does not
    // run OnHelperChanged. It also comes when the pressed button is already checked.
    connect(m_pHelpLineGroup, &QButtonGroup::idPressed, this, &CCropTopControls::OnHelperChanged);
    layout->addSpacing(screenScaled(20));

    m_pCenterMarkingButton = MakeButton(this, "CropHelpLines_Center", tr("tooltip Crop Window Center Marking"), 26, 26);
    connect(m_pCenterMarkingButton, &QPushButton::toggled, this, &CCropTopControls::OnEnableCenter);
    layout->addWidget(m_pCenterMarkingButton);
    m_pFlipXButton = MakeButton(this, "CropHelplines_flipX", tr("tooltip Crop Window Helplines GoldenSpiral FlipX"), 26, 26);
    connect(m_pFlipXButton, &QPushButton::toggled, this, &CCropTopControls::OnHelperFlipX);
    layout->addWidget(m_pFlipXButton);
    m_pFlipYButton = MakeButton(this, "CropHelplines_flipY", tr("tooltip Crop Window Helplines GoldenSpiral FlipY"), 26, 26);
    connect(m_pFlipYButton, &QPushButton::toggled, this, &CCropTopControls::OnHelperFlipY);
    layout->addWidget(m_pFlipYButton);
    layout->addStretch(1);
}

// Turns an aspect entry into its index in the list, by way of two parallel arrays that
// SetUpAspectRatios fills together. With the full list, entry 2 is at index 2, entry 3 at index 4
// and entry 19 at index 21, because separators stand at 3 and 20. Returns -1 for an entry that is
// not listed.
int CCropTopControls::ListIndexOf(int entry) const
{
    for (int i = 0; i < m_ListedEntries.size(); ++i)
        if (m_ListedEntries[i] == entry) return m_ListIndices[i];
    return -1;
}

// Fills the aspect list once the selection is enabled; later calls then return at once. While the
// selection is disabled the list holds just entry 0 and does not count as built, so the next call
// fills it anew.
void CCropTopControls::SetUpAspectRatios()
{
    if (m_bBuilt) return;
    // Clearing the list and adding its first item both change the current index. Without the
    // block, OnAspectSelected would run and set an aspect in the window.
    const bool blocked = m_pAspectList->blockSignals(true);
    m_pAspectList->clear();
    m_ListedEntries.clear();
    m_ListIndices.clear();
    const bool enabled = m_pWindow->Selection()->IsEnabled();
    for (int entry = 0; entry < CAspectRatio::eCOUNT; ++entry) {
        if (!enabled && entry != 0) continue;
        // The separator must go in before count() is recorded below, or the stored index would
        // point at the separator instead of the entry.
        if (SeparatorBefore(entry)) m_pAspectList->insertSeparator(m_pAspectList->count());
        m_ListedEntries.push_back(entry);
        m_ListIndices.push_back(m_pAspectList->count());
        // The entry number travels as item data, so OnAspectSelected needs no calculation from
        // list index to entry.
        m_pAspectList->addItem(Helper::TranslatePieces(QStringLiteral("CCropTopControls"), AspectDescription(entry)),
                               QVariant::fromValue(CAspectRatio::ERatios(entry)));
    }
    m_pAspectList->blockSignals(blocked);
    std::printf("CCropTopControls::SetUpAspectRatios(): %d Item(s) available.\n", m_pAspectList->count());
    std::fflush(stdout);
    // Entries 0..2 stand before the first separator, so index and entry agree here: the full list
    // starts on entry 1, the short one on its single item.
    GUI::SetComboIndexSilent(m_pAspectList, enabled ? 1 : 0, false);
    m_bBuilt = enabled;
}

// Hands the chosen entry to the window. An index of -1, which Qt reports for an empty selection,
// and a separator, which has no item data, change nothing.
void CCropTopControls::OnAspectSelected(int index)
{
    std::printf("CCropTopControls::OnAspectSelected(): %d\n", index);
    if (index < 0 || index >= m_pAspectList->count()) return;
    const QVariant data = m_pAspectList->itemData(index);
    if (!data.isValid()) return;
    // Item data may hold the enum or a plain integer; both lead to the same entry number.
    const int entry = data.metaType() == QMetaType::fromType<CAspectRatio::ERatios>()
                          ? int(data.value<CAspectRatio::ERatios>())
                          : data.toInt();
    if (entry < 0 || entry >= CAspectRatio::eCOUNT) return;
    m_pWindow->SetAspect(entry);
}

// Keeps the number just edited and moves the other one as little as needed to bring A / B between
// the selection's lower and upper limit. With limits 0.5 and 2 and B = 1, typing A = 3 allows B
// from 1.5 to 6, so B becomes 1.5. The fields are not written here; Update shows the ratio that
// the window holds.
void CCropTopControls::OnAspectValueChanged(int which)
{
    std::printf("CCropTopControls::OnAspectValueChanged(): %d\n", which);
    const CCropSelection* selection = m_pWindow->Selection();
    const float lower = selection->LowerLimit();
    const float upper = selection->UpperLimit();
    // Both limits are divisors below, so limits that are not positive leave the ratio as it is.
    if (lower <= 0.0f || upper <= 0.0f) return;
    float a = float(m_pValueA->value());
    float b = float(m_pValueB->value());
    // std::clamp is undefined when its lower bound exceeds the upper one, so the bounds are put in
    // order first.
    const auto clampSpan = [](float v, float x, float y) { return std::clamp(v, std::min(x, y), std::max(x, y)); };
    // B was edited: with limits 0.5 and 2, A = 3 and B = 1, A may lie between 0.5 and 2 and
    // becomes 2. Two decimals match what the fields can show.
    if (which == 1)
        a = Helper::Round(clampSpan(a, b * lower, b * upper), 2);
    else if (which == 0)
        b = Helper::Round(clampSpan(b, a / upper, a / lower), 2);
    else
        return;
    // Typed numbers no longer belong to a preset, so the list moves to entry 2, whose index is
    // also 2. This goes before SetAspect and must not run OnAspectSelected, which would set entry
    // 2 in place of the numbers.
    if (m_pAspectList->currentIndex() != 2) GUI::SetComboIndexSilent(m_pAspectList, 2, true);
    m_pWindow->SetAspect(a, b);
}

// Drops the selected frame in both places that hold it, the selection and the picture label. It
// emits nothing itself; the caller has to announce the change.
void CCropTopControls::ResetFrame()
{
    m_pWindow->Selection()->Reset();
    m_pWindow->Label()->ClearImageRect();
}

// Serves the reset button and also ends SetData, so loading new data discards the current frame
// too.
void CCropTopControls::OnAspectReset()
{
    std::printf("CCropTopControls::OnAspectReset()\n");
    ResetFrame();
    emit SigUpdate(3);
}

// Translates the button id into a line kind and a ratio. Ids 1 and 2 share the kind and differ in
// the ratio alone. SetData does the reverse, so a new kind has to be added in both.
void CCropTopControls::OnHelperChanged(int id)
{
    SCropData& data = m_pWindow->Data();
    switch (id) {
    case 1:
        data.iHelpLineKind = SCropData::eLINES_SECTION;
        data.fHelpLineRatio = SCropData::kGoldenRatio;
        break;
    case 2:
        data.iHelpLineKind = SCropData::eLINES_SECTION;
        data.fHelpLineRatio = SCropData::kThirds;
        break;
    case 3:
        data.iHelpLineKind = SCropData::eLINES_SPIRAL;
        data.fHelpLineRatio = SCropData::kGoldenRatio;
        break;
    // Id 0 ends here like any unknown id; the ratio of -1 goes with having no lines.
    default:
        data.iHelpLineKind = SCropData::eLINES_NONE;
        data.fHelpLineRatio = -1.0f;
        break;
    }
    emit SigUpdate(3);
}

void CCropTopControls::OnEnableCenter(bool on)
{
    m_pWindow->Data().bCenterMarking = on;
    emit SigUpdate(3);
}

void CCropTopControls::OnCenterCrop(bool on)
{
    m_pWindow->Data().bCenterCrop = on;
    emit SigUpdate(3);
}

// The flip flags stay in the data when another kind of help line is chosen. Update merely disables
// their buttons, so a return to the spiral finds the earlier setting.
void CCropTopControls::OnHelperFlipX(bool on)
{
    m_pWindow->Data().bFlipX = on;
    emit SigUpdate(3);
}

void CCropTopControls::OnHelperFlipY(bool on)
{
    m_pWindow->Data().bFlipY = on;
    emit SigUpdate(3);
}

// Shows the given data in the top row. It does not store the data in the window, and the number
// fields are left to Update.
void CCropTopControls::SetData(const SCropData& data)
{
    // An empty list, or an entry missing from the short list, keeps the current choice.
    if (!m_ListedEntries.isEmpty()) {
        const int index = ListIndexOf(data.ratio.iEntry);
        if (index >= 0 && index < m_pAspectList->count()) GUI::SetComboIndexSilent(m_pAspectList, index, true);
    }
    // Stays -1 for a section ratio that equals neither constant; the help line buttons then remain
    // as they were.
    int id = -1;
    if (data.iHelpLineKind == SCropData::eLINES_NONE)
        id = 0;
    else if (data.iHelpLineKind == SCropData::eLINES_SECTION && data.fHelpLineRatio == SCropData::kGoldenRatio)
        id = 1;
    else if (data.iHelpLineKind == SCropData::eLINES_SECTION && data.fHelpLineRatio == SCropData::kThirds)
        id = 2;
    else if (data.iHelpLineKind == SCropData::eLINES_SPIRAL)
        id = 3;
    // Checking one button is enough, because the exclusive group releases the previous one.
    if (id >= 0) GUI::SetCheckedSilent(m_pHelpLineButtons[id], true, true);
    GUI::SetCheckedSilent(m_pCenterMarkingButton, data.bCenterMarking, true);
    GUI::SetCheckedSilent(m_pCenterCropButton, data.bCenterCrop, true);
    GUI::SetCheckedSilent(m_pFlipXButton, data.bFlipX, true);
    GUI::SetCheckedSilent(m_pFlipYButton, data.bFlipY, true);
    // Comes last, so that the listeners of SigUpdate find the widgets already set.
    OnAspectReset();
}

// Puts the buttons back to no help lines and no options. It does not itself write to the window's
// data or emit SigUpdate, so the data has to be reset separately.
void CCropTopControls::ResetButtons()
{
    GUI::SetCheckedSilent(m_pHelpLineButtons[0], true, true);
    for (GUI::CPushButton* button : {m_pCenterMarkingButton, m_pCenterCropButton, m_pFlipXButton, m_pFlipYButton})
        GUI::SetCheckedSilent(button, false, true);
}

// Brings the enabled states and the number fields in line with the window's selection and data.
// With moveFocus, the focus also leaves a number field.
void CCropTopControls::Update(bool moveFocus)
{
    const CCropSelection* selection = m_pWindow->Selection();
    const bool enabled = selection->IsEnabled();
    m_pAspectList->setEnabled(enabled);
    // A reset is offered when it can change something: the frame differs from its initial state,
    // or there is no valid image rectangle yet.
    m_pResetButton->setEnabled(enabled && (!selection->IsImageRectValid() || !selection->IsAtInitial()));
    const CAspectRatio& ratio = m_pWindow->Data().ratio;
    // The entries eFREE and eIMAGE show no numbers of their own; their fields are disabled and
    // display dashes.
    const bool typed = ratio.iEntry != CAspectRatio::eFREE && ratio.iEntry != CAspectRatio::eIMAGE;
    for (GUI::CDoubleSpinBox* field : {m_pValueA, m_pValueB}) {
        // Without the block, setValue would reach OnAspectValueChanged through the mapper, and
        // merely showing a preset would turn it into typed numbers.
        const bool blocked = field->blockSignals(true);
        if (typed) {
            field->setAlignment(Qt::AlignRight);
            // An empty special text switches the feature off, so a ratio value equal to the range
            // minimum appears as a number and not as dashes.
            field->setSpecialValueText(QString());
            field->setValue(field == m_pValueA ? ratio.fWidth : ratio.fHeight);
        } else {
            field->setAlignment(Qt::AlignCenter);
            // Qt shows this text in place of the number while the value is at the range minimum.
            // The 1.0 set next must therefore not lie above kMinimum, or the field would show a
            // number.
            field->setSpecialValueText(QStringLiteral("----"));
            field->setValue(1.0);
        }
        field->setEnabled(typed);
        field->blockSignals(blocked);
    }
    m_pColonLabel->setEnabled(typed);
    const bool spiral = m_pWindow->Data().iHelpLineKind == SCropData::eLINES_SPIRAL;
    m_pFlipXButton->setEnabled(spiral);
    m_pFlipYButton->setEnabled(spiral);
    // A disabled list cannot take the focus, hence the test for enabled.
    if (moveFocus && enabled && (m_pValueA->hasFocus() || m_pValueB->hasFocus())) m_pAspectList->setFocus();
}

// ---- Subtitle row

CCropSubtitleControls::CCropSubtitleControls(CCropWindow* window) : QWidget(window), m_pWindow(window)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    auto* caption = new QLabel(tr("Texteingabe"), this);
    caption->setFixedWidth(screenScaled(90));
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(caption);

    m_pTextField = new GUI::CLineEdit(0, QString(), this);
    // The width is read once, at construction, so the field does not follow a later resize of the
    // window.
    m_pTextField->setFixedWidth(window->width() / 2);
    m_pTextField->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pTextField->setMaxLength(1000);
    m_pTextField->setAlignment(Qt::AlignLeft);
    m_pTextField->setToolTip(CropToolTip(QCoreApplication::translate("CCropSubtitleControls", "tooltip Crop Window SubTitle")));
    connect(m_pTextField, &QLineEdit::textChanged, this, &CCropSubtitleControls::OnSubTitleChanged);
    layout->addWidget(m_pTextField);
    layout->addStretch(1);

    m_pBackgroundButton = MakeButton(this, "CropTextBackground", QCoreApplication::translate("CCropSubtitleControls", "tooltip Crop Window Background"), 26, 26);
    connect(m_pBackgroundButton, &QPushButton::toggled, this, &CCropSubtitleControls::OnBackgroundChanged);
    layout->addWidget(m_pBackgroundButton, 0, Qt::AlignRight);
    layout->addSpacing(screenScaled(50));

    auto* sizes = new QButtonGroup(this);
    sizes->setExclusive(true);
    static const char* const kSizeIcons[3] = {"CropTextSmall", "CropTextMedium", "CropTextLarge"};
    const QString sizeTips[3] = {QCoreApplication::translate("CCropSubtitleControls", "tooltip Crop Window Font Small"), QCoreApplication::translate("CCropSubtitleControls", "tooltip Crop Window Font Normal"),
                                 QCoreApplication::translate("CCropSubtitleControls", "tooltip Crop Window Font Large")};
    // The ids 0..2 are stored unchanged as iSizeStep, so the order small, medium, large is part of
    // the data's meaning.
    for (int id = 0; id < 3; ++id) {
        m_pSizeButtons[id] = MakeButton(this, kSizeIcons[id], sizeTips[id], 26, 26);
        sizes->addButton(m_pSizeButtons[id], id);
        layout->addWidget(m_pSizeButtons[id], 0, Qt::AlignRight);
    }
    connect(sizes, &QButtonGroup::idPressed, this, &CCropSubtitleControls::OnSizeChanged);
    layout->addSpacing(screenScaled(50));

    auto* positions = new QButtonGroup(this);
    positions->setExclusive(true);
    m_pBottomButton = MakeButton(this, "CropTextBottom", QCoreApplication::translate("CCropSubtitleControls", "tooltip Crop Window Position Bottom"), 26, 26);
    m_pTopButton = MakeButton(this, "CropTextTop", QCoreApplication::translate("CCropSubtitleControls", "tooltip Crop Window Position Top"), 26, 26);
    // Id 0 stands for bottom and 1 for top; OnPositionChanged relies on it.
    positions->addButton(m_pBottomButton, 0);
    positions->addButton(m_pTopButton, 1);
    layout->addWidget(m_pBottomButton, 0, Qt::AlignRight);
    layout->addWidget(m_pTopButton, 0, Qt::AlignRight);
    connect(positions, &QButtonGroup::idPressed, this, &CCropSubtitleControls::OnPositionChanged);
}

// Runs for each change of the text, so the data and the picture follow while the user types.
void CCropSubtitleControls::OnSubTitleChanged(const QString& text)
{
    m_pWindow->Data().strText = text;
    emit SigUpdate(3);
}

void CCropSubtitleControls::OnBackgroundChanged(bool on)
{
    m_pWindow->Data().bBackground = on;
    emit SigUpdate(3);
}

// An id outside 0..2 leaves the size step unchanged, though the update is still sent.
void CCropSubtitleControls::OnSizeChanged(int id)
{
    if (id >= 0 && id <= 2) m_pWindow->Data().iSizeStep = id;
    emit SigUpdate(3);
}

void CCropSubtitleControls::OnPositionChanged(int id)
{
    if (id == 0 || id == 1) m_pWindow->Data().bBottom = id == 0;
    emit SigUpdate(3);
}

// Shows the given data in the subtitle row. Unlike the top row's SetData it ends without emitting
// SigUpdate, so the caller sees to the redraw.
void CCropSubtitleControls::SetData(const SCropData& data)
{
    // setText would otherwise run OnSubTitleChanged, which writes the text into the window's data
    // and emits SigUpdate.
    const bool blocked = m_pTextField->blockSignals(true);
    m_pTextField->setText(data.strText);
    m_pTextField->blockSignals(blocked);
    GUI::SetCheckedSilent(m_pBackgroundButton, data.bBackground, true);
    // An exclusive group refuses to uncheck its checked button. When the text moves from bottom to
    // top, it is the next line, checking the other button, that releases this one.
    GUI::SetCheckedSilent(m_pBottomButton, data.bBottom, true);
    GUI::SetCheckedSilent(m_pTopButton, !data.bBottom, true);
    for (int id = 0; id < 3; ++id) GUI::SetCheckedSilent(m_pSizeButtons[id], data.iSizeStep == id, true);
}

// Empties the text field and sets the buttons from the window's data. The blocked signal leaves
// strText untouched, so the data must already hold its reset values when this is called.
void CCropSubtitleControls::Reset()
{
    const bool blocked = m_pTextField->blockSignals(true);
    m_pTextField->clear();
    m_pTextField->blockSignals(blocked);
    const SCropData& data = m_pWindow->Data();
    // This setChecked is not silenced: a change of state runs OnBackgroundChanged, which writes
    // the same flag back and emits SigUpdate.
    m_pBackgroundButton->setChecked(data.bBackground);
    (data.bBottom ? m_pBottomButton : m_pTopButton)->setChecked(true);
    // The step is used as an array index, so a value outside 0..2 leaves the size buttons alone.
    if (data.iSizeStep >= 0 && data.iSizeStep <= 2) m_pSizeButtons[data.iSizeStep]->setChecked(true);
}

// ---- Bottom row

CCropBottomControls::CCropBottomControls(CCropWindow* window) : GUI::CGlobalSectionFrame(window), m_pWindow(window)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->addSpacing(6);
    // The factor applies after scaling, and int cuts off the fraction: a scaled width of 77 gives
    // 192.5 and so 192 pixels.
    const QSize size(int(2.5 * screenScaled(76)), screenScaled(34));
    const auto makeButton = [&](const QString& text, const QString& tip) {
        auto* button = new QPushButton(text, this);
        button->setFixedSize(size);
        button->setToolTip(CropToolTip(tip));
        // In a QDialog, Enter presses an auto-default button. Turning this off keeps Enter in a
        // text or number field from triggering one of these buttons.
        button->setAutoDefault(false);
        button->setDefault(false);
        return button;
    };
    m_pResetButton = makeButton(tr("Reset"), QCoreApplication::translate("CCropBottomControls", "tooltip Crop Window Reset"));
    connect(m_pResetButton, &QPushButton::clicked, window, &CCropWindow::OnResetClicked);
    layout->addWidget(m_pResetButton, 1, Qt::AlignLeft);

    m_pSaveButton = makeButton(tr("Speichern"), QCoreApplication::translate("CCropBottomControls", "tooltip Crop Window Speichern"));
    m_pApplyButton = makeButton(tr("Übernehmen"), QCoreApplication::translate("CCropBottomControls", "tooltip Crop Window Exposure Series Übernehmen"));
    m_pCancelButton = makeButton(tr("Abbrechen"), QCoreApplication::translate("CCropBottomControls", "tooltip Crop Window Abbrechen"));
    m_pSeriesCancelButton = makeButton(tr("Abbrechen"), QCoreApplication::translate("CCropBottomControls", "tooltip Crop Window Exposure Series Abbrechen"));
    setGreenButtonStyle(m_pSaveButton);
    setGreenButtonStyle(m_pApplyButton);
    setRedButtonStyle(m_pCancelButton);
    setRedButtonStyle(m_pSeriesCancelButton);
    // Both confirm buttons run the same slot, and so do both cancel buttons below; the pairs
    // differ in text and tool-tip, not in their action here.
    for (QPushButton* button : {m_pSaveButton, m_pApplyButton})
        connect(button, &QPushButton::clicked, window, &CCropWindow::OnAccept);
    for (QPushButton* button : {m_pCancelButton, m_pSeriesCancelButton})
        connect(button, &QPushButton::clicked, window, &CCropWindow::OnReject);

    // Each capsule holds the two variants of one button, and the layout receives the capsules
    // instead of the buttons. The indices returned by AddObject are kept for ShowPage, and index
    // -1 stands until it picks a pair.
    m_pConfirmCapsule = new GUI::CPushButtonHideCapsule(this);
    m_iSaveIndex = m_pConfirmCapsule->AddObject(m_pSaveButton);
    m_iApplyIndex = m_pConfirmCapsule->AddObject(m_pApplyButton);
    m_pCancelCapsule = new GUI::CPushButtonHideCapsule(this);
    m_iCancelIndex = m_pCancelCapsule->AddObject(m_pCancelButton);
    m_iSeriesCancelIndex = m_pCancelCapsule->AddObject(m_pSeriesCancelButton);
    m_pConfirmCapsule->SetVisibleIndex(-1);
    m_pCancelCapsule->SetVisibleIndex(-1);
    layout->addWidget(m_pConfirmCapsule, 0, Qt::AlignRight);
    layout->addWidget(m_pCancelCapsule, 0, Qt::AlignRight);
    layout->addSpacing(6);
}

// Mode 0 shows save and its cancel button, mode 1 shows apply and the series cancel button; any
// other mode passes -1 to both capsules.
void CCropBottomControls::ShowPage(int mode)
{
    m_pConfirmCapsule->SetVisibleIndex(mode == 0 ? m_iSaveIndex : mode == 1 ? m_iApplyIndex : -1);
    m_pCancelCapsule->SetVisibleIndex(mode == 0 ? m_iCancelIndex : mode == 1 ? m_iSeriesCancelIndex : -1);
}

// Keeps the confirm button of the current mode up to date. Saving is possible at any time in mode
// 0, while in mode 1 applying needs a changed selection; other modes are left alone.
void CCropBottomControls::Update()
{
    if (m_pWindow->Mode() == 0) {
        if (!m_pSaveButton->isEnabled()) m_pSaveButton->setEnabled(true);
    } else if (m_pWindow->Mode() == 1) {
        const bool changed = m_pWindow->Selection()->IsChanged();
        if (m_pApplyButton->isEnabled() != changed) m_pApplyButton->setEnabled(changed);
    }
}
