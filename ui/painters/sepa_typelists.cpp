// The mask panel's types and sub-type lists: the type buttons, the stack of type pages, the order and
// name lists of each type, the sub-type selector and its context menu (activate, move, rename).
#include "ui/painters/sepa_typelists.h"

#include <QAbstractItemView>
#include <QAction>
#include <QButtonGroup>
#include <QEnterEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QRegularExpression>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "gui/base/helpers.h"
#include "gui/kit/buttons.h"
#include "gui/kit/edits.h"
#include "gui/kit/messages.h"
#include "gui/kit/screen.h"
#include "gui/kit/style.h"
#include "model/painter/mask_container.h"
#include "ui/painters/selectivepainterwindow.h"
#include "ui/painters/sepa_image.h"
#include "ui/painters/sepa_maskcontrols.h"

namespace sepa_typelists {

// Picture and tool tip key of one type button. The key is only marked for translation here;
// InitTypeButtons passes it to tr().
struct SType {
    const char* icon;
    const char* tip;
};
// Indexed by type number, not by place on the panel. kButtonOrder alone decides the order from
// left to right: its second entry is 4, so the second button carries SP_ModeColorFilter. The
// context string in each entry has to stay the class whose tr() looks it up, or the translation is
// not found.
const SType kTypes[CSePa_MaskControls::kTypes] = {
    {"SP_ModeEffects", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Select Standard")},
    {"SP_ModeComposite", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Select Composite")},
    {"SP_ModeTexture", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Select Texture")},
    {"SP_Mode3D", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Select 3D")},
    {"SP_ModeColorFilter", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Colorfilter")},
    {"SP_ModeColorize", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Colorize")},
};
// Types in the order of their buttons.
constexpr int kButtonOrder[CSePa_MaskControls::kTypes] = {0, 4, 5, 1, 2, 3};

// The index in this table is the sub-type index that SubTypeName uses for the lookup, so the order
// of the lines matters.
const char* const kStandardNames[15] = {
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_originalblend"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_expose_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_expose_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_colorize_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_colorize_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_hueshift"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_sharpen"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_blur"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_details_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_details_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_contrast_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_contrast_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_redeyes"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_beauty"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_effectblend"),
};
// FillBuiltInLists walks this table with a fixed count of 10 and appends the same number to the
// order list, so the table length and that loop have to change together.
const char* const kColorfilterNames[10] = {
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_red"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_orange"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_yellow"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_yellow_green"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_green"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_cyan"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_skyblue"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_blue"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_purple"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_magenta"),
};
// The numbered names of the customizable types; %1 is 1..count.
const char* NumberedKey(int type)
{
    // ResetTypes asks for the composite, texture and colorize types only, so the default branch
    // stands for colorize.
    switch (type) {
    case CSePa_MaskControls::kComposite: return QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_composite_%1");
    case CSePa_MaskControls::kTexture: return QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_texture_%1");
    default: return QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorize_%1");
    }
}

// Context menu entries in menu order: id, text, icon.
struct SMenuEntry {
    // Stored as the action's data and handed to RunContextAction after the menu closes. It names
    // the action and is independent of the place in the menu: id 5 comes first, id 0 third.
    unsigned id;
    const char* text;
    const char* icon;
};
// A new entry needs a case in RunContextAction, whose default does nothing. In BuildContextMenu
// the default is enough for an entry that only customizable types offer.
const SMenuEntry kMenu[7] = {
    {5, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Nur diese Maske aktivieren"), "SP_KontextMenuActivateThis"},
    {6, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Alle belegte Maske aktivieren"), "SP_KontextMenuActivateAll"},
    {0, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Position Anfang"), "SP_KontextMenu_First"},
    {1, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Position Hoch"), "SP_KontextMenu_Up"},
    {2, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Position Runter"), "SP_KontextMenu_Down"},
    {3, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Position Ende"), "SP_KontextMenu_Last"},
    {4, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Umbenennen"), "SP_KontextMenu_Rename"},
};

// Counts the sub-types of a type that are switched on. The loop runs over indices, while
// sIsEnabled wants a sub-type id, hence the conversion through sGetSubType. A result of 0 makes
// the whole type unavailable, so it never gets a visible button.
int EnabledSubTypeCount(int type)
{
    int count = 0;
    for (unsigned i = 0; i < CSePa_MaskDescription::sGetCount(type); ++i)
        if (CSePa_MaskDescription::sIsEnabled(type, CSePa_MaskDescription::sGetSubType(type, int(i)))) ++count;
    return count;
}

}  // namespace sepa_typelists

// ---- Type control stack

CSePa_TypeControlStack::CNestedTypeControl::CNestedTypeControl(QGroupBox* groupBox, QWidget* parent)
    : QWidget(parent), m_pGroupBox(groupBox)
{
    // A stacked layout leaves an ignored height out of its size hint, so a page in the background
    // does not stretch the stack. ShowPage gives the visible page another policy.
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Ignored);
    // The name is the selector of the style sheet set in UpdateBackground; it keeps the gradient
    // on the page itself and off its child widgets.
    setObjectName(QStringLiteral("TypeControl"));
    // Without this attribute a QWidget subclass does not paint the background from its style
    // sheet.
    setAttribute(Qt::WA_StyledBackground);
}

// The gradient depends on where the page lies in the group box and on its height, so it is
// computed again on each show and each resize.
void CSePa_TypeControlStack::CNestedTypeControl::showEvent(QShowEvent* event)
{
    UpdateBackground();
    QWidget::showEvent(event);
}

void CSePa_TypeControlStack::CNestedTypeControl::resizeEvent(QResizeEvent* event)
{
    UpdateBackground();
    QWidget::resizeEvent(event);
}

// Paints the page as a darker cut-out of the group box's own vertical gradient, by taking the box
// colours at the page's upper and lower edge. In a box 400 pixels high, a page from y 100 to 200
// blends with factors 0.25 and 0.5, and both colours are then darkened by the factor 1.15.
void CSePa_TypeControlStack::CNestedTypeControl::UpdateBackground()
{
    // The empty page has no group box, and neither has a page whose container was not a QGroupBox;
    // both keep their plain background.
    if (m_pGroupBox == nullptr) return;
    // The height is read right after this, so the box has to take its current size first. The
    // mapping below needs the group box to be an ancestor of the page.
    m_pGroupBox->adjustSize();
    const int h = m_pGroupBox->height();
    const int y0 = mapTo(m_pGroupBox, QPoint(0, 0)).y();
    const int y1 = y0 + height();
    // The height is the divisor of both blend factors.
    if (h <= 0) return;
    bool okTop = false, okBottom = false;
    // The placeholders resolve to hexadecimal colour text. If either one does not parse, the
    // method returns and the page keeps the style sheet it had.
    const QColor top(GUI::Style().applyStyleSheetPlaceholders(QStringLiteral("STYLE_BOXCOLOR+1")).toUInt(&okTop, 16));
    const QColor bottom(GUI::Style().applyStyleSheetPlaceholders(QStringLiteral("STYLE_BOXCOLOR")).toUInt(&okBottom, 16));
    if (!okTop || !okBottom) return;
    const QColor start = Helper::LerpColor(top, bottom, float(y0) / float(h)).darker(115);
    const QColor end = Helper::LerpColor(top, bottom, float(y1) / float(h)).darker(115);
    const auto code = [](const QColor& c) { return GUI::CStyle::colorCodeString(c.red(), c.green(), c.blue(), 1.0f); };
    setStyleSheet(QStringLiteral("#TypeControl { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #%1, "
                                 "stop: 1 #%2); }")
                      .arg(code(start), code(end)));
}

// Page 0 is the empty page, shown when no type is open. The type pages have to be added after it
// in type order, because ShowPage finds the page of a type at index type + 1.
CSePa_TypeControlStack::CSePa_TypeControlStack(QWidget* parent) : QStackedWidget(parent)
{
    auto* empty = new CNestedTypeControl(nullptr);
    auto* layout = new QVBoxLayout(empty);
    layout->setContentsMargins(0, 0, 0, 0);
    addWidget(empty);
}

void CSePa_TypeControlStack::ShowPage(bool show)
{
    // Type 2 is on page 3. With no type selected the current type is -1, which gives page 0, the
    // same as hiding.
    const int wanted = show ? m_iCurrentType + 1 : 0;
    if (wanted == currentIndex() || wanted < 0 || wanted >= count()) return;
    // The size policies follow the page change: only the wanted page counts with its height, all
    // others are ignored, and adjustSize then shrinks or grows the stack to fit that page. An
    // early return above leaves the policies untouched.
    setCurrentIndex(wanted);
    for (int i = 0; i < count(); ++i)
        widget(i)->setSizePolicy(QSizePolicy::MinimumExpanding, i == wanted ? QSizePolicy::Maximum : QSizePolicy::Ignored);
    adjustSize();
}

// Entering and leaving are reported for the 3D type only. InitTypeControlStack connects both
// signals to the image view.
void CSePa_TypeControlStack::enterEvent(QEnterEvent* event)
{
    if (m_iCurrentType == CSePa_MaskControls::k3D) Q_EMIT SigEnter();
    QStackedWidget::enterEvent(event);
}

void CSePa_TypeControlStack::leaveEvent(QEvent* event)
{
    if (m_iCurrentType == CSePa_MaskControls::k3D) Q_EMIT SigLeave();
    QStackedWidget::leaveEvent(event);
}

// ---- Building

bool CSePa_MaskControls::IsAvailableType(int type) { return sepa_typelists::EnabledSubTypeCount(type) > 0; }

// Buttons are made for all types, including unavailable ones, so m_TypeButtons can be indexed by
// any type without a null check. They start hidden; SetEnabledTypes decides which ones appear.
void CSePa_MaskControls::InitTypeButtons(QVBoxLayout* box)
{
    for (int type = 0; type < kTypes; ++type)
        if (IsAvailableType(type)) {
            ++m_iNumAvailableTypes;
            if (m_iFirstAvailableType < 0) m_iFirstAvailableType = type;
        }
    auto* row = new QHBoxLayout;
    box->addLayout(row);
    m_pTypeGroup = new QButtonGroup(this);
    m_pTypeGroup->setExclusive(true);
    // The button id is the type number. idPressed comes from a press by the user, not from
    // checking a button in code, so InitTypeSelector has to call OnTypeSelected itself.
    connect(m_pTypeGroup, &QButtonGroup::idPressed, this, qOverload<int>(&CSePa_MaskControls::OnTypeSelected));
    const int height = screenScaled(26);
    for (int type = 0; type < kTypes; ++type) {
        auto* button = new GUI::CPushButton(this);
        // The width is 1.55 times the height: 26 pixels high gives 40.3, rounded to 40.
        button->setFixedSize(Helper::RoundToInt(float(height) * 1.55f), height);
        button->setCheckable(true);
        button->setChecked(false);
        button->setIcon(QIcon::fromTheme(QString::fromLatin1(sepa_typelists::kTypes[type].icon)));
        button->setToolTip(SePa_ToolTip(tr(sepa_typelists::kTypes[type].tip)));
        button->hide();
        m_pTypeGroup->addButton(button, type);
        m_TypeButtons[size_t(type)] = button;
    }
    // The group ids stay type numbers; only the layout follows the display order.
    for (int type : sepa_typelists::kButtonOrder) row->addWidget(m_TypeButtons[size_t(type)]);
    row->addItem(new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
}

// Builds one page per type in ascending type order behind the empty page, which keeps the index
// type + 1 valid. The layouts are kept in m_PageLayouts so that other code can fill the pages
// later.
void CSePa_MaskControls::InitTypeControlStack(QWidget* groupBox, QVBoxLayout* box)
{
    m_pTypeStack = new CSePa_TypeControlStack(this);
    m_pTypeStack->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    box->addWidget(m_pTypeStack);
    // The window may have no view; the stack then works without the enter and leave connections.
    if (CSePa_Image* view = Window()->View()) {
        connect(m_pTypeStack, &CSePa_TypeControlStack::SigEnter, view, &CSePa_Image::OnShowOnMaskControls);
        connect(m_pTypeStack, &CSePa_TypeControlStack::SigLeave, view, &CSePa_Image::OnHideOnMaskControls);
    }
    for (int type = 0; type < kTypes; ++type) {
        // The cast gives null when the container is not a group box, and the page then skips its
        // gradient. addWidget below makes the stack the page's parent.
        auto* page = new CSePa_TypeControlStack::CNestedTypeControl(qobject_cast<QGroupBox*>(groupBox), groupBox);
        auto* layout = new QVBoxLayout(page);
        m_pTypeStack->addWidget(page);
        m_PageLayouts[size_t(type)] = layout;
        // The composite and texture pages are filled from their own files through TypePageLayout.
        if (type == kStandard) InitStandardPage(layout);
        // A layout with no items would still take up its margins, so an unfilled page is brought
        // down to no height.
        if (layout->count() == 0) layout->setContentsMargins(0, 0, 0, 0);
    }
}

// ---- Lists

void CSePa_MaskControls::FillBuiltInLists()
{
    // The standard and colour filter entries are appended without clearing the lists first, so
    // this is meant to run once; a second call would double them. ResetTypes clears its own lists
    // and can be repeated.
    for (const char* key : sepa_typelists::kStandardNames)
        if (const QString name = tr(key); !name.isEmpty()) m_Names[kStandard].append(name);
    m_Orders[k3D] = {0};
    m_Names[k3D] = {tr("mask_3d_depth_map")};
    for (unsigned i = 0; i < 10; ++i) {
        m_Orders[kColorfilter].append(i);
        if (const QString name = tr(sepa_typelists::kColorfilterNames[i]); !name.isEmpty()) m_Names[kColorfilter].append(name);
    }
    ResetTypes();
}

// Puts the customizable types back to ascending order and numbered names, dropping moves and
// renames. Names count from 1, so index 0 of the composite type fills its %1 with 1. The selector
// keeps its old rows until it is filled again.
void CSePa_MaskControls::ResetTypes()
{
    SePa_Trace(QStringLiteral("CSePa_MaskControls::ResetTypes()"));
    for (int type : {kComposite, kTexture, kColorize}) {
        m_Orders[size_t(type)].clear();
        m_Names[size_t(type)].clear();
        for (unsigned i = 0; i < CSePa_MaskDescription::sGetCount(type); ++i) {
            m_Orders[size_t(type)].append(i);
            m_Names[size_t(type)].append(tr(sepa_typelists::NumberedKey(type)).arg(i + 1));
        }
    }
}

// Translates a position in the user's order to a sub-type index: with the order {2, 0, 1},
// position 0 gives 2. A bad type or position gives ~0u, which is larger than any list, so callers
// catch it with their ordinary check against the number of names.
unsigned int CSePa_MaskControls::SubTypeAt(int type, int position) const
{
    if (!IsType(type) || position < 0 || position >= m_Orders[size_t(type)].size()) return ~0u;
    return m_Orders[size_t(type)][position];
}

// Takes a sub-type index, not a position. Names are stored by index, so moving an entry leaves its
// name attached to it. An unknown type gives a marker text, an index without a name an empty
// string.
QString CSePa_MaskControls::SubTypeName(int type, int subTypeIndex) const
{
    if (!IsType(type)) return QStringLiteral("___UNKNOWN___");
    const int index = CSePa_MaskDescription::sGetIndex(type, CSePa_MaskDescription::sGetSubType(type, subTypeIndex));
    const QVector<QString>& names = m_Names[size_t(type)];
    return index >= 0 && index < names.size() ? names[index] : QString();
}

void CSePa_MaskControls::SetSubTypeItemPos(int type, int from, int to)
{
    SePa_Trace(QStringLiteral("CSePa_MaskControls::SetSubTypeItemPos() - Type idx: %1   Source SubType idx: %2   Dest SubType idx: %3")
                   .arg(type)
                   .arg(from)
                   .arg(to));
    if (!IsType(type)) return;
    QVector<unsigned int>& order = m_Orders[size_t(type)];
    if (from < 0 || from >= order.size() || to < 0 || to >= order.size() || from == to) return;
    // The entry is taken out and inserted at its new position while those between shift by one:
    // moving 2 to 0 turns {0, 1, 2, 3} into {2, 0, 1, 3}. Only the order list changes, not the
    // names or masks.
    order.move(from, to);
}

// Swaps an entry with its neighbour; only the sign of direction counts. Position 1 with direction
// -1 turns {0, 1, 2} into {1, 0, 2}. At either end, or with direction 0, nothing happens.
void CSePa_MaskControls::ShiftSubTypeItem(int type, int position, int direction)
{
    SePa_Trace(QStringLiteral("CSePa_MaskControls::ShiftSubTypeItem() - Type idx: %1   SubType idx: %2   Dir: %3")
                   .arg(type)
                   .arg(position)
                   .arg(direction));
    if (!IsType(type)) return;
    QVector<unsigned int>& order = m_Orders[size_t(type)];
    if (position < 0 || position >= order.size()) return;
    if (direction > 0 && position < order.size() - 1) std::swap(order[position], order[position + 1]);
    if (direction < 0 && position > 0) std::swap(order[position], order[position - 1]);
}

void CSePa_MaskControls::RenameSubItem(int type, int position)
{
    const unsigned int s = SubTypeAt(type, position);
    SePa_Trace(QStringLiteral("CSePa_MaskControls::RenameSubItem() - Type idx: %1   SubType: %2").arg(type).arg(s));
    // This check also covers the ~0u that SubTypeAt returns for a bad position.
    if (!IsType(type) || s >= unsigned(m_Names[size_t(type)].size())) return;
    QString answer = GUI::GetTextSilent(this, tr("Maske umbenennen"), tr("Vergeben sie einen neuen Namen:"),
                                        m_Names[size_t(type)][int(s)], tr("OK"), tr("Abbrechen"));
    // A name is one line of plain text of limited length, as a project may carry it.
    answer.remove(QRegularExpression(QStringLiteral("[\\p{Cc}\\p{Cf}\\p{Zl}\\p{Zp}]")));
    // Cut after the control characters are gone, so they do not use up the allowed length. An
    // answer that is empty by now leaves the old name in place.
    answer.truncate(kMaxNameLength);
    if (!answer.isEmpty()) m_Names[size_t(type)][int(s)] = answer;
}

// Makes the mask at this position the only active one of its type. The loop runs over sub-type
// indices and compares them with s, not with the position: for the order {2, 0, 1} and position 0,
// mask 2 becomes active and masks 0 and 1 inactive. Whether the mask is occupied is not asked
// here; CanActivateThisOnly does that for the menu.
void CSePa_MaskControls::ActivateThisOnly(int type, int position)
{
    const unsigned int s = SubTypeAt(type, position);
    if (!IsType(type) || s >= unsigned(m_Names[size_t(type)].size())) return;
    const int length = int(m_Orders[size_t(type)].size());
    SePa_Trace(QStringLiteral("CSePa_MaskControls::ActivateThisOnly() - Type idx: %1   SubType: %2").arg(type).arg(s));
    SePa_Trace(QStringLiteral("CSePa_MaskControls::ActivateThisOnly() - Size: %1").arg(length));
    for (int i = 0; i < length; ++i)
        Window()->Masks()->GetMaskBuffer(CSePa_MaskDescription(type, CSePa_MaskDescription::sGetSubType(type, i)))->GetParam()->bActive =
            unsigned(i) == s;
}

// Sets the active flag of each mask of the type to its occupied flag, so empty masks are switched
// off as well. The position serves only to validate the call and for the trace.
void CSePa_MaskControls::ActivateAll(int type, int position)
{
    const unsigned int s = SubTypeAt(type, position);
    if (!IsType(type) || s >= unsigned(m_Names[size_t(type)].size())) return;
    const int length = int(m_Orders[size_t(type)].size());
    SePa_Trace(QStringLiteral("CSePa_MaskControls::ActivateAll() - Type idx: %1   SubType: %2").arg(type).arg(s));
    SePa_Trace(QStringLiteral("CSePa_MaskControls::ActivateAll() - Size: %1").arg(length));
    for (int i = 0; i < length; ++i) {
        SSePa_MaskBufferParam* p =
            Window()->Masks()->GetMaskBuffer(CSePa_MaskDescription(type, CSePa_MaskDescription::sGetSubType(type, i)))->GetParam();
        p->bActive = p->bOccupied;
    }
}

// Tells whether ActivateThisOnly is worth offering: the mask must be occupied, and the call must
// change something. That is so when it is inactive, or when another mask of the type is active
// besides it.
bool CSePa_MaskControls::CanActivateThisOnly(int type, int position)
{
    const unsigned int s = SubTypeAt(type, position);
    if (!IsType(type) || s >= unsigned(m_Names[size_t(type)].size())) return false;
    CSePa_MaskContainer* masks = Window()->Masks();
    const auto param = [&](int i) {
        return *masks->GetMaskBuffer(CSePa_MaskDescription(type, CSePa_MaskDescription::sGetSubType(type, i)))->GetParam();
    };
    const SSePa_MaskBufferParam chosen = param(int(s));
    if (!chosen.bOccupied) return false;
    if (!chosen.bActive) return true;
    for (int i = 0; i < m_Orders[size_t(type)].size(); ++i)
        if (unsigned(i) != s && param(i).bActive) return true;
    return false;
}

// True as soon as one mask has an active flag that differs from its occupied flag, which is
// exactly when ActivateAll would change something.
bool CSePa_MaskControls::CanActivateAll(int type, int position)
{
    const unsigned int s = SubTypeAt(type, position);
    if (!IsType(type) || s >= unsigned(m_Names[size_t(type)].size())) return false;
    for (int i = 0; i < m_Orders[size_t(type)].size(); ++i) {
        const SSePa_MaskBufferParam& p =
            *Window()->Masks()->GetMaskBuffer(CSePa_MaskDescription(type, CSePa_MaskDescription::sGetSubType(type, i)))->GetParam();
        if (p.bActive != p.bOccupied) return true;
    }
    return false;
}

// ---- Selection

int CSePa_MaskControls::CurrentType() const { return m_pTypeStack != nullptr ? m_pTypeStack->CurrentType() : -1; }

// Returns the types in button order, whereas m_iFirstEnabledType is the lowest type number. With
// types 1 and 4 enabled this gives {4, 1}, but type 1 is the one selected first.
std::vector<int> CSePa_MaskControls::EnabledTypes() const
{
    std::vector<int> types;
    for (int type : sepa_typelists::kButtonOrder)
        if (IsAvailableType(type) && (m_iEnabledFlags & TypeFlag(type)) == TypeFlag(type)) types.push_back(type);
    return types;
}

void CSePa_MaskControls::SetEnabledTypes(int flags)
{
    // Stored before anything else because EnabledTypes reads it further down.
    m_iEnabledFlags = flags;
    m_iNumEnabledTypes = 0;
    m_iFirstEnabledType = -1;
    for (GUI::CPushButton* button : m_TypeButtons) button->hide();
    for (int type = 0; type < kTypes; ++type)
        if (IsAvailableType(type) && (flags & TypeFlag(type)) == TypeFlag(type)) {
            ++m_iNumEnabledTypes;
            if (m_iFirstEnabledType < 0) m_iFirstEnabledType = type;
        }
    // With a single type there is nothing to choose, so its button stays hidden too.
    if (m_iNumEnabledTypes > 1)
        for (int type : EnabledTypes()) m_TypeButtons[size_t(type)]->show();
    // The first mask is selected now, so the painter's first result holds every active mask before the
    // panel is shown; each show selects again.
    InitTypeSelector();
}

void CSePa_MaskControls::SelectMask(const CSePa_MaskDescription& description)
{
    Q_EMIT SigSelected(description);
    Q_EMIT SigUpdate(0);
}

void CSePa_MaskControls::InitTypeSelector()
{
    SePa_Trace(QStringLiteral("CSePa_MaskControls::InitTypeSelector() -> Num available type(s): %1 - First available "
                              "index: %2 - First enabled index: %3 - Open index: -1")
                   .arg(m_iNumAvailableTypes)
                   .arg(m_iFirstAvailableType)
                   .arg(m_iFirstEnabledType));
    // The index is -1 when no type is enabled; nothing is selected then and no signal goes out.
    if (!IsType(m_iFirstEnabledType)) return;
    GUI::SetCheckedSilent(m_TypeButtons[size_t(m_iFirstEnabledType)], true, true);
    // Forced, because the type may already be the current one and its sub-type list still has to
    // be filled again.
    OnTypeSelected(m_iFirstEnabledType, true);
}

// Pressing the button of the current type does nothing unless the call is forced, which is how the
// panel refreshes itself after a list has changed.
void CSePa_MaskControls::OnTypeSelected(int type, bool forced)
{
    if (!IsType(type) || (!forced && type == CurrentType())) return;
    SePa_Trace(QStringLiteral("CSePa_MaskControls::OnTypeSelected() -> %1 - Forced: %2")
                   .arg(type)
                   .arg(forced ? QStringLiteral("Yes") : QStringLiteral("No")));
    // The current type has to be set first, since both calls below read it through CurrentType().
    // The update signal comes last, when the new mask has been announced.
    m_pTypeStack->SetCurrentType(type);
    InitSubTypeSelector();
    InitTypeControls();
    Q_EMIT SigUpdate(16);
}

void CSePa_MaskControls::InitTypeControls()
{
    const int type = CurrentType();
    // The hooks are optional and are called only once they have been set.
    if ((type == kComposite || type == kTexture) && m_PageHooks[size_t(type)].emptyThumbnail)
        m_PageHooks[size_t(type)].emptyThumbnail();
    SePa_Trace(QStringLiteral("CSePa_MaskControls::InitTypeControls() -> Num available layer FX: %1")
                   .arg(GUI::CountSelectableComboItems(m_pLayerFx)));
}

void CSePa_MaskControls::InitSubTypeSelector()
{
    SePa_Trace(QStringLiteral("CSePa_MaskControls::InitSubTypeSelector() -> Open index: 4294967295"));
    // Clearing and filling a combo box changes its current index, which would report selections
    // halfway through. The selector stays silent and OnSubTypeSelected is called once by hand;
    // this object's own signals still go out. The earlier blocking state is restored at the end,
    // so nested blocking survives.
    const bool blocked = m_pSubTypeSelector->blockSignals(true);
    m_pSubTypeSelector->clear();
    const int type = CurrentType();
    if (IsType(type)) {
        const int n = int(CSePa_MaskDescription::sGetCount(type));
        // The popup has room for all rows without scrolling, and for at least one when the type
        // has no sub-types.
        m_pSubTypeSelector->setMaxVisibleItems(std::max(1, n));
        for (int position = 0; position < n; ++position) {
            const unsigned int s = SubTypeAt(type, position);
            if (s == ~0u || !CSePa_MaskDescription::sIsEnabled(type, CSePa_MaskDescription::sGetSubType(type, int(s)))) continue;
            // The row carries its sub-type index as data, so the selection does not depend on the
            // row number, which changes with the order and with skipped entries.
            m_pSubTypeSelector->addItem(QIcon(), SubTypeName(type, int(s)), QVariant::fromValue(s));
        }
        if (m_pSubTypeSelector->count() > 0) {
            m_pSubTypeSelector->setCurrentIndex(0);
            OnSubTypeSelected(0);
        }
    }
    m_pSubTypeSelector->blockSignals(blocked);
}

void CSePa_MaskControls::OnSubTypeSelected(int row)
{
    const int type = CurrentType();
    if (!IsType(type) || row < 0 || row >= m_pSubTypeSelector->count()) return;
    // The item data is an index; the mask description wants the sub-type id, so it is converted on
    // the next line.
    const int s = m_pSubTypeSelector->itemData(row).toInt();
    const int id = CSePa_MaskDescription::sGetSubType(type, s);
    SePa_Trace(QStringLiteral("OCSePa_MaskControls::OnSubTypeSelected() -> Type: %1   Index: %2")
                   .arg(type)
                   .arg(CSePa_MaskDescription::sGetIndex(type, id)));
    Q_EMIT SigSelected(CSePa_MaskDescription(type, id));
    Q_EMIT SigStopPainting();
}

// ---- Context menu

QMenu* CSePa_MaskControls::BuildContextMenu(int row)
{
    // Builds the menu for one row. The two activation entries are visible for each type, the
    // others only for customizable ones. The caller has to delete the menu.
    const int type = CurrentType();
    const bool customizable = IsCustomizableType(type);
    const int rows = m_pSubTypeSelector->count();
    auto* menu = new QMenu(this);
    // The actions belong to this object and not to the menu, so they outlive it. Those of the
    // previous menu are freed here, which means an action pointer is good only until the next
    // build.
    for (QAction* action : m_ContextActions) delete action;
    m_ContextActions.clear();
    for (const sepa_typelists::SMenuEntry& entry : sepa_typelists::kMenu) {
        auto* action = new QAction(QIcon::fromTheme(QString::fromLatin1(entry.icon)), tr(entry.text), this);
        action->setData(QVariant::fromValue(entry.id));
        bool visible = customizable, enabled = customizable;
        switch (entry.id) {
        case 5: visible = true, enabled = CanActivateThisOnly(type, row); break;
        case 6: visible = true, enabled = CanActivateAll(type, row); break;
        case 0:
        // Moving up needs a row above. With three rows, row 0 can only move down, row 2 only up,
        // and row 1 both ways.
        case 1: enabled = customizable && row > 0; break;
        case 2:
        case 3: enabled = customizable && row < rows - 1; break;
        default: break;
        }
        action->setVisible(visible);
        action->setEnabled(enabled);
        menu->addAction(action);
        m_ContextActions.push_back(action);
    }
    return menu;
}

void CSePa_MaskControls::RunContextAction(unsigned id, int row)
{
    const int type = CurrentType();
    switch (id) {
    case 0: SetSubTypeItemPos(type, row, 0); break;
    case 1: ShiftSubTypeItem(type, row, -1); break;
    case 2: ShiftSubTypeItem(type, row, +1); break;
    // The last position is the length of the order list minus one.
    case 3: SetSubTypeItemPos(type, row, int(m_Orders[size_t(ValidType(type))].size()) - 1); break;
    case 4: RenameSubItem(type, row); break;
    case 5: ActivateThisOnly(type, row); break;
    case 6: ActivateAll(type, row); break;
    default: return;
    }
    // Fills the selector again so that new order and names appear. This selects the first row,
    // whichever row was acted on, and it also happens when the rename left the name unchanged.
    OnTypeSelected(type, true);
}

void CSePa_MaskControls::OnSubTypeContextMenu(int row, QPoint globalPos)
{
    SePa_Trace(QStringLiteral("CSePa_MaskControls::OnSubTypeContextMenu() -> iCBIdx: %1").arg(row));
    const int type = CurrentType();
    // The 3D type has only one entry, so there is nothing to order or to choose between.
    if (type == k3D || !IsType(type)) return;
    SePa_Trace(QStringLiteral("CSePa_MaskControls::OnSubTypeContextMenu() -> TypeIdx: %1").arg(type));
    if (row < 0 || row >= m_pSubTypeSelector->count()) return;
    QMenu* menu = BuildContextMenu(row);
    // The height is needed to place the menu before it has been shown, so it is sized first. It
    // opens upwards from the point: at y 500 a menu 180 pixels high starts at y 320.
    menu->adjustSize();
    QAction* chosen = menu->exec(QPoint(globalPos.x(), globalPos.y() - menu->height()));
    // The id is read out here, before the menu is disposed of; closing the menu without a choice
    // ends the method below.
    const unsigned id = chosen != nullptr ? chosen->data().toUInt() : ~0u;
    menu->hide();
    menu->deleteLater();
    if (chosen == nullptr) return;
    // The list is closed before the action runs, because the action fills it again and may open
    // the rename prompt.
    m_pSubTypeSelector->hidePopup();
    RunContextAction(id, row);
}
