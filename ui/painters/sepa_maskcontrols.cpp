// The mask panel: building, the refresh after every update, storage of the sub-type lists and the
// panel's shortcuts.
#include "ui/painters/sepa_maskcontrols.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QMetaType>
#include <QPixmap>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "ui/painters/gradientdialog.h"
#include "gui/base/exceptions.h"
#include "gui/base/helpers.h"
#include "gui/kit/buttons.h"
#include "gui/kit/edits.h"
#include "gui/kit/messages.h"
#include "gui/kit/screen.h"
#include "gui/kit/sliders.h"
#include "gui/kit/style.h"
#include "model/painter/image_container.h"
#include "model/painter/mask_container.h"
#include "model/painter/painter.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/painters/selectivepainterwindow.h"
#include "ui/painters/sepa_centralcontrols.h"
#include "ui/painters/sepa_typelists.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/shortcuts/shortcutsource.h"

namespace sepa_maskcontrols {

// Types whose lists are stored, in key order; the name list follows the order list for the customizable
// ones.
constexpr int kStoredTypes[] = {0, 1, 2, 4, 5};

// The list types of the stored values. Qt 6 writes them as QList<uint> and as a string list; files of
// older versions name the order lists "QVector< unsigned int >" and the name lists "QVector< QString >",
// which normalise to the same types. The lower-case forms are names older files wrote as well.
void RegisterListTypes()
{
    // The lambda behind this static runs once per process, so building a second panel only finds
    // the result already there. The constructor calls the function, which puts the names in place
    // before a panel can read settings through tLoad.
    static const bool registered = [] {
        // The id() calls below register both types with the meta-type system; fromType alone does
        // not make a type findable by name.
        const QMetaType order = QMetaType::fromType<QList<uint>>();
        const QMetaType names = QMetaType::fromType<QStringList>();
        (void)order.id();
        (void)names.id();
        // registerNormalizedTypedef does not normalise what it is given, so the aliases have to be
        // spelled here without spaces. A name that already resolves is left as it is.
        for (const auto& [alias, type] : {std::pair{"QVector<uint>", order}, std::pair{"qvector<unsignedint>", order},
                                          std::pair{"QVector<QString>", names}, std::pair{"QList<QString>", names},
                                          std::pair{"qvector<qstring>", names}})
            if (!QMetaType::fromName(alias).isValid()) QMetaType::registerNormalizedTypedef(alias, type);
        return true;
    }();
    (void)registered;
}

// An order list read from the settings: its value as QList<uint>, empty when missing or of another type.
QList<uint> ReadOrder(const QVariant& value)
{
    // QSettings::value returns an invalid variant for a key that does not exist, so a project
    // without the key ends here.
    if (!value.isValid()) return {};
    // The type is compared exactly instead of asking whether the value converts, so a convertible
    // value of another type is refused rather than turned into numbers.
    if (value.metaType() == QMetaType::fromType<QList<uint>>()) return value.value<QList<uint>>();
    // A list of numbers in another container or as text is not taken.
    return {};
}

// Reads a name list the same way ReadOrder reads an order, with one extra form: a lone string
// "Sky" comes back as a list of one name. The caller still checks length and characters.
QStringList ReadNames(const QVariant& value)
{
    if (!value.isValid()) return {};
    if (value.metaType() == QMetaType::fromType<QStringList>()) return value.toStringList();
    // A single name is stored by the ini format as a plain string.
    if (value.metaType() == QMetaType::fromType<QString>()) return QStringList{value.toString()};
    return {};
}

}  // namespace sepa_maskcontrols

// ---- Scroll area

CSePa_ScrollArea::CSePa_ScrollArea(QWidget* parent) : GUI::CScrollArea(parent, true)
{
    // The range changes when the content or the view changes height, for example when another type
    // page is shown, and a position remembered before that no longer points at the same controls.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &CSePa_ScrollArea::VerticalRangeChanged);
}

void CSePa_ScrollArea::VerticalRangeChanged(int, int)
{
    SePa_Trace(QStringLiteral("CSePa_ScrollArea::VerticalRangeChanged()"));
    // A negative value fails the first test in RestoreVisibleRegion, so nothing is restored until
    // the next disabling stores a new position.
    m_iVerticalPosition = -1;
}

// QWidget::setEnabled is not virtual, so a call through a QWidget pointer bypasses this method,
// and the scroll position is then neither stored nor restored.
void CSePa_ScrollArea::setEnabled(bool enabled)
{
    // The panel's Update calls this at each refresh. Leaving early when nothing changes keeps a
    // repeated disable from overwriting the remembered position.
    if (enabled == isEnabled()) return;
    SePa_Trace(QStringLiteral("CSePa_ScrollArea::setEnabled(): %1").arg(int(enabled)));
    // Must come before the base call, while the view still stands where the user left it.
    if (!enabled) m_iVerticalPosition = verticalScrollBar()->value();
    QWidget::setEnabled(enabled);
    RestoreVisibleRegion();
}

void CSePa_ScrollArea::RestoreVisibleRegion()
{
    SePa_Trace(QStringLiteral("CSePa_ScrollArea::RestoreVisibleRegion()"));
    QScrollBar* bar = verticalScrollBar();
    // With 120 remembered, a range of 0 to 300 and the bar now at 0, the bar goes back to 120. A
    // position outside the present range is ignored rather than clamped, and an equal one causes
    // no extra scroll event.
    if (m_iVerticalPosition >= 0 && Helper::IsInRange(m_iVerticalPosition, bar->minimum(), bar->maximum()) &&
        m_iVerticalPosition != bar->value()) {
        bar->setValue(m_iVerticalPosition);
        SePa_Trace(QStringLiteral("CSePa_ScrollArea::RestoreVisibleRegion() -> Vertical scroll position restored."));
    }
}

// ---- Building

CSePa_MaskControls::CSePa_MaskControls(CSelectivePainter* window) : CSePa_ControlBase(window, window)
{
    sepa_maskcontrols::RegisterListTypes();
    ResetThumbnailParams();

    // The sub-type item marks: a transparent and a green 5 x 5 square.
    QPixmap mark(5, 5);
    // A new pixmap has undefined content, so it is filled even for the invisible mark. Both marks
    // share one size, which keeps the item texts aligned whether a mask is active or not.
    mark.fill(QColor(0, 0, 0, 0));
    // The icon keeps its own implicitly shared copy, so refilling the same pixmap with green
    // afterwards leaves this mark transparent.
    m_InactiveMark.addPixmap(mark, QIcon::Normal, QIcon::Off);
    mark.fill(Qt::green);
    m_ActiveMark.addPixmap(mark, QIcon::Normal, QIcon::Off);

    // The built-in lists must exist before a project is loaded, because tLoad accepts a stored
    // list only when its length equals that of the list already held.
    FillBuiltInLists();
    m_pGradientDialog = new CGradientDialog(this);
    m_pGradientDialog->hide();
    // These are sub-type ids, not selector rows or slot indices. UpdateStandardPage tests only
    // whether an id is contained, so their order has no effect there.
    m_SmartModeSubTypes = {1, 2, 3, 4, 10, 11, 6, 8, 9, 13};

    const int width = PanelWidth(GUI::Style().DesktopSize());
    setFixedWidth(width);
    // The scroll area gives up height first: where the window is short (a 1366 x 768 screen) it shrinks,
    // rather than the overview above it, whose zoom slider would otherwise lie over the overview picture.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar stays visible even when everything fits, so the centring below can count on its
    // width and the group does not jump sideways when the content grows.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    // Created without a parent on purpose: setWidget at the end of the building hands it to the
    // scroll area, which then owns and deletes it.
    auto* content = new QWidget;
    auto* contentLayout = new QVBoxLayout(content);
    // Keeps the content at its layout's size hint, so it grows and shrinks as controls are shown
    // and hidden, and the scroll range follows.
    contentLayout->setSizeConstraint(QLayout::SetFixedSize);
    auto* groupBox = new QGroupBox(tr("Mask control"), content);
    const int groupWidth = width - screenScaled(20) - screenScaled(10);
    groupBox->setFixedWidth(groupWidth);
    // The group sits in the middle of what the view shows beside the scroll bar (the border is one pixel
    // a side), so no strip of it is cut off at the right.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
    // With a width of 380, unscaled values of 20 and 10, and a scroll bar 17 wide, the group is
    // 350 and the margin (380 - 2 - 17 - 350) / 2 = 5. A wider bar could make the difference
    // negative, hence the lower bound of 0.
    const int side = std::max(0, (width - 2 - bar - groupWidth) / 2);
    QMargins margins = contentLayout->contentsMargins();
    margins.setLeft(side);
    margins.setRight(side);
    contentLayout->setContentsMargins(margins);
    groupBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    auto* box = new QVBoxLayout(groupBox);
    contentLayout->addWidget(groupBox);

    // The calls from here on add their parts to the box one after the other, so their order is the
    // order on screen from top to bottom.
    InitTypeButtons(box);
    box->addSpacing(10);
    InitSelectorRow(box);
    InitIntensityControls(box);
    BuildOperationBar(box);
    box->addSpacing(10);
    InitTypeControlStack(groupBox, box);
    // Has to follow the type stack, because it fetches the page layouts through TypePageLayout and
    // AddDefaultsButton does nothing when it gets a null layout.
    InitImagePages();
    // The content must have its layout before it is handed over, as QScrollArea requires.
    setWidget(content);

    // The render lays the composite masks in the order the list shows them.
    window->Painter()->SetSubTypeOrder([this](int type, int position) { return int(SubTypeAt(type, position)); });
}

CSePa_MaskControls::~CSePa_MaskControls()
{
    // The callback given to the painter captures this panel, so it is withdrawn here; a render
    // after the panel's end would otherwise call into a destroyed object.
    if (Window() != nullptr && Window()->Painter() != nullptr) Window()->Painter()->SetSubTypeOrder(nullptr);
}

int CSePa_MaskControls::TypeFlag(int type)
{
    // Indexed by the type constants, so the values are not in ascending order: type 3 gives 32 and
    // type 4 gives 2. Each is a separate bit, which lets several types be combined in one flags
    // value.
    static constexpr int kFlags[kTypes] = {1, 4, 8, 32, 2, 16};
    return IsType(type) ? kFlags[type] : 0;
}

bool CSePa_MaskControls::IsCustomizableType(int type) { return type == kComposite || type == kTexture || type == kColorize; }

// The result becomes part of the settings keys in tSave and tLoad, so a changed name would make
// lists already stored under the old key look absent.
QString CSePa_MaskControls::TypeName(int type) { return CSePa_MaskDescription::sTypeName(type); }

int CSePa_MaskControls::PanelWidth(const QSize& desktop)
{
    switch (GUI::ScreenClassOf(desktop)) {
    case GUI::eSCREEN_LARGE: return 300 + 250;
    case GUI::eSCREEN_MEDIUM: return 300 + 150;
    case GUI::eSCREEN_SMALL: break;
    }
    return 300 + 80;
}

void CSePa_MaskControls::InitSelectorRow(QVBoxLayout* box)
{
    const int side = screenScaled(26);
    auto* row = new QHBoxLayout;
    box->addLayout(row);

    m_pActivate = new GUI::CPushButton(this);
    m_pActivate->setFixedSize(side, side);
    m_pActivate->setToolTip(SePa_ToolTip(tr("tooltip Selective Painter Window Activate Mask")));
    m_pActivate->setCheckable(true);
    m_pActivate->setChecked(false);
    row->addWidget(m_pActivate, 0, Qt::AlignLeft);
    // clicked is emitted for the user's click and for click(), but not for setChecked, so
    // mirroring the mask's state into the button does not run OnActivate.
    connect(m_pActivate, &QPushButton::clicked, this, &CSePa_MaskControls::OnActivate);

    m_pSubTypeSelector = new GUI::CComboBox;
    m_pSubTypeSelector->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pSubTypeSelector->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pSubTypeSelector->setToolTip(SePa_ToolTip(tr("tooltip Selective Painter Window Subtype Selector")));
    row->addWidget(m_pSubTypeSelector);
    // This signal also fires when code changes the row, so code that merely mirrors state has to
    // block it or it counts as a choice by the user.
    connect(m_pSubTypeSelector, &QComboBox::currentIndexChanged, this, &CSePa_MaskControls::OnSubTypeSelected);
    connect(m_pSubTypeSelector, &GUI::CComboBox::SigContextMenu, this, &CSePa_MaskControls::OnSubTypeContextMenu);

    m_pRemove = new GUI::CPushButton(this);
    m_pRemove->setFixedSize(side, side);
    m_pRemove->setIcon(QIcon::fromTheme(QStringLiteral("SP_RemoveMask")));
    m_pRemove->setToolTip(SePa_ToolTip(tr("tooltip Selective Painter Window Remove Mask")));
    row->addWidget(m_pRemove, 0, Qt::AlignRight);
    connect(m_pRemove, &QPushButton::clicked, this, &CSePa_MaskControls::OnRemove);
}

void CSePa_MaskControls::InitIntensityControls(QVBoxLayout* box)
{
    auto* column = new QVBoxLayout;
    box->addLayout(column);

    m_pIntensity = new GUI::CSlider(this, tr("Intensity"), tr("-"), tr("+"));
    m_pIntensity->SetGrooveGradient(QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
    m_pIntensity->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    m_pIntensity->setToolTip(SePa_ToolTip(tr("tooltip Selective Painter Window Mask Intensity")));
    // Intensity 0..1 with the default 1: a double click returns the handle to the right end.
    m_pIntensity->SetResetValueRel(1.0f);
    column->addWidget(m_pIntensity);
    connect(m_pIntensity, &GUI::CSlider::SigValueChanged, this, &CSePa_MaskControls::OnIntensity);

    m_pLayerFx = new GUI::CComboBox;
    m_pLayerFx->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pLayerFx->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pLayerFx->setToolTip(SePa_ToolTip(tr("tooltip Selective Painter Window Layer FX Selector")));
    // The blend modes come from the main window's dock. If the window's parent is not a main
    // window or has no dock, the box stays empty and the rest of the panel still works.
    auto* mainWindow = qobject_cast<HDRMainWindow*>(Window()->parentWidget());
    if (mainWindow != nullptr && mainWindow->postProcessingDock() != nullptr) {
        mainWindow->postProcessingDock()->fillBlendModeComboBox(m_pLayerFx);
        m_pLayerFx->setMaxVisibleItems(50);
    }
    column->addWidget(m_pLayerFx);
    // Connected after the box is filled, because the first item added becomes current and would
    // otherwise run OnLayerFXSelected during building.
    connect(m_pLayerFx, &QComboBox::currentIndexChanged, this, &CSePa_MaskControls::OnLayerFXSelected);
}

void CSePa_MaskControls::AddDefaultsButton(QVBoxLayout* layout, GUI::CPushButton** slot)
{
    if (slot == nullptr || layout == nullptr) return;
    if (layout->count() > 0) layout->addSpacing(20);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    auto* button = new GUI::CPushButton(this);
    const int side = screenScaled(26);
    button->setFixedSize(side, side);
    button->setIcon(QIcon::fromTheme(QStringLiteral("SP_ToDefault")));
    button->setToolTip(SePa_ToolTip(tr("tooltip Selective Painter Window Defaults")));
    row->addWidget(button, 0, Qt::AlignLeft);
    *slot = button;
    // The pages' defaults buttons share one slot, which acts on the mask selected at that moment
    // and not on the button that sent the click.
    connect(button, &QPushButton::clicked, this, &CSePa_MaskControls::Common_OnDefaults);
}

void CSePa_MaskControls::InitStandardPage(QVBoxLayout* layout)
{
    layout->setContentsMargins(0, 0, 0, 0);
    m_pSTD_Section = new QWidget(this);
    m_pSTD_Section->setAttribute(Qt::WA_TranslucentBackground);
    // Stays hidden until UpdateStandardPage finds a sub-type with a smart mode. The defaults
    // button sits inside this section and therefore appears and disappears with the check box.
    m_pSTD_Section->hide();
    auto* sectionLayout = new QVBoxLayout(m_pSTD_Section);
    layout->addWidget(m_pSTD_Section);
    m_pSTD_SmartMode = new GUI::CCheckBox(tr("Smart Mode"), m_pSTD_Section);
    m_pSTD_SmartMode->setToolTip(SePa_ToolTip(tr("tooltip Selective Painter Window Standard Smart Mode")));
    sectionLayout->addWidget(m_pSTD_SmartMode);
    connect(m_pSTD_SmartMode, &GUI::CCheckBox::SigValueChanged, this, &CSePa_MaskControls::STD_OnSmartMode);
    AddDefaultsButton(sectionLayout, &m_pSTD_Defaults);
}

QVBoxLayout* CSePa_MaskControls::TypePageLayout(int type) const
{
    return IsType(type) ? m_PageLayouts[size_t(type)] : nullptr;
}

namespace {

// Whether a type record holds a value other than a fresh record's, which is what a defaults button undoes.
bool DiffersFromDefaults(const SSePa_TypeParam& record)
{
    // The fresh record is made with the same kind as the given one, so that the comparison is
    // against the defaults of that type.
    SSePa_TypeParam fresh(record.m_iKind, -1);
    fresh.Clear();
    return record.IsDifferent(fresh);
}

}  // namespace

void CSePa_MaskControls::InitImagePages()
{
    // The page is filled before its defaults button is added, which places the button last and
    // gives it the spacing above.
    COM_BuildPage(TypePageLayout(kComposite));
    AddDefaultsButton(TypePageLayout(kComposite), &m_pCOM_Defaults);
    TXT_BuildPage(TypePageLayout(kTexture));
    AddDefaultsButton(TypePageLayout(kTexture), &m_pTXT_Defaults);
    // The defaults button of a page is usable when the mask is shown and one of its values differs.
    const auto defaultsState = [](GUI::CPushButton* button, const SSePa_TypeParam& record, bool shown) {
        if (button != nullptr) button->setEnabled(shown && DiffersFromDefaults(record));
    };
    // The braces fill STypePageHooks by position: refresh, rebuildThumbnailParam, emptyThumbnail,
    // resetThumbnailParam. Reordering the fields of the struct would silently swap the last three,
    // which have the same type. The button members are read at each call, and the helper lambda is
    // copied because the hooks outlive this method.
    SetTypePageHooks(kComposite, {[this, defaultsState](const SSePa_TypeParam& record, bool shown) {
                                      COM_UpdateControls();
                                      defaultsState(m_pCOM_Defaults, record, shown);
                                  },
                                  [this] { UpdateImageParam(); },
                                  [this] {
                                      // Emptying also drops the shown flag, while the reset hook
                                      // below clears the record and leaves that flag alone.
                                      m_COM_ImageParam.Clear();
                                      m_bCOM_ThumbnailShown = false;
                                  },
                                  [this] { m_COM_ImageParam.Clear(); }});
    SetTypePageHooks(kTexture, {[this, defaultsState](const SSePa_TypeParam& record, bool shown) {
                                    TXT_UpdateControls();
                                    defaultsState(m_pTXT_Defaults, record, shown);
                                },
                                [this] { UpdateTextureParam(); },
                                [this] {
                                    m_iTXT_ThumbnailIndex = -1;
                                    m_bTXT_ThumbnailShown = false;
                                },
                                [this] { m_iTXT_ThumbnailIndex = -1; }});
}

void CSePa_MaskControls::SetTypePageHooks(int type, STypePageHooks hooks)
{
    // An unknown type is ignored. Types that get no hooks keep empty functions, which is why
    // callers test each hook before calling it.
    if (IsType(type)) m_PageHooks[size_t(type)] = std::move(hooks);
}

void CSePa_MaskControls::showEvent(QShowEvent* event)
{
    // Runs at every show, so the panel comes up on the first enabled type and not on the one
    // chosen before it was hidden.
    InitTypeSelector();
    GUI::CScrollArea::showEvent(event);
}

void CSePa_MaskControls::Common_OnDefaults()
{
    SePa_Trace(QStringLiteral("CSePa_MaskControls::Common_OnDefaults()"));
    CSePa_MaskContainer* masks = Window()->Masks();
    if (!masks->Selected().IsValid()) return;
    // Anything but a confirmed query leaves the record untouched. The query comes after the
    // selection test, so the user is not asked when there is nothing to reset.
    if (!GUI::SecurityQuery(this, tr("Einstellungen zurücksetzen"),
                            tr("Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?"), tr("Ja"),
                            tr("Nein"), true, false))
        return;
    // Resets the type's own settings record; intensity and layer effect are read from the mask
    // buffer's parameters instead.
    masks->GetMaskParam(masks->Selected())->Reset();
    Recalculate();
}

void CSePa_MaskControls::Recalculate()
{
    // The result is computed before the signal goes out, so receivers that redraw on it find the
    // new picture.
    Window()->Painter()->CalcResult(SSePa_BrushCursor());
    Q_EMIT SigUpdate(1);
}

// ---- Refresh

CSePa_MaskDescription CSePa_MaskControls::SelectedIfValid() const
{
    const CSePa_MaskDescription d = Window()->Masks()->Selected();
    // The order of the tests matters: the type and sub-type are known to be set before Index() and
    // sGetCount() are asked, and the index is known not to be negative before it is cast to
    // unsigned.
    const bool valid = Window()->Masks()->IsCreated() && d.m_iType != -1 && d.m_iSubType != -1 &&
                       d.Index() >= 0 && unsigned(d.Index()) < CSePa_MaskDescription::sGetCount(d.m_iType);
    return valid ? d : CSePa_MaskDescription();
}

void CSePa_MaskControls::Update(quint32 flags)
{
    const int type = CurrentType();
    CSePa_MaskContainer* masks = Window()->Masks();
    if (IsType(type)) {
        // Rows follow the user's order, so the slot index is taken from the item's data and not
        // from the row number. It is then turned into the sub-type id that the mask description
        // needs.
        for (int row = 0; row < m_pSubTypeSelector->count(); ++row) {
            const int s = m_pSubTypeSelector->itemData(row).toInt();
            const int id = CSePa_MaskDescription::sGetSubType(type, s);
            const int index = CSePa_MaskDescription::sGetIndex(type, id);
            if (id == -1 || index < 0 || unsigned(index) >= CSePa_MaskDescription::sGetCount(type)) continue;
            const bool active = masks->GetMaskBuffer(CSePa_MaskDescription(type, id))->GetParam()->bActive;
            m_pSubTypeSelector->setItemIcon(row, active ? m_ActiveMark : m_InactiveMark);
        }
    }
    // Runs for every page that has such a hook, not just the visible one, and before
    // UpdateControls, whose refresh hooks then work with the rebuilt records.
    if ((flags & 0x10) != 0)
        for (const STypePageHooks& hooks : m_PageHooks)
            if (hooks.rebuildThumbnailParam) hooks.rebuildThumbnailParam();
    UpdateControls();
    const bool picking = Window()->Painter()->GetMode() == 7;
    CSePa_CentralControls* central = Window()->CentralControls();
    // The panel is usable only outside painter mode 7 and while the central controls show page 0;
    // having no central controls counts as page 0.
    setEnabled(!picking && (central == nullptr || central->CurrentPage() == 0));
}

void CSePa_MaskControls::UpdateControls()
{
    CSePa_MaskContainer* masks = Window()->Masks();
    const CSePa_MaskDescription selected = masks->Selected();
    const SSePa_MaskBufferParam& p = *masks->GetMaskBuffer(selected)->GetParam();
    const bool a = p.bActive;
    // Two levels of enabling follow. An active but empty mask can be removed or inverted, while
    // copying, saving, clearing, smoothing and the operations also need content.
    const bool c = a && p.bOccupied;

    // Values are written silently here and below, since a normal change signal would be taken for
    // user input and start a new recalculation from within the refresh.
    GUI::SetCheckedSilent(m_pActivate, a, true);
    m_pActivate->setIcon(QIcon::fromTheme(a ? QStringLiteral("SP_MaskActive") : QStringLiteral("SP_MaskInActive")));
    m_pIntensity->SetValueRelSilent(p.fIntensityRel, true);
    m_pRemove->setEnabled(a);
    UpdateSubTypeSelectability();
    const bool b = masks->GetMaskBufferParam(selected)->bActive;
    m_pTypeStack->ShowPage(b);

    m_pActivate->setEnabled(true);
    m_pIntensity->SetControlsEnabled(b);
    m_pLayerFx->setEnabled(b);
    const int fxRow = GUI::FindComboBoxIndexByData(m_pLayerFx, p.iLayerFX);
    // If the mask's effect has no row in the box, the shown row stays as it was and the mask's
    // value is not altered.
    if (fxRow >= 0) GUI::SetComboIndexSilent(m_pLayerFx, fxRow, true);

    const CSePa_MaskDescription valid = SelectedIfValid();
    const CSePa_MaskDescription copied = masks->Copied();
    const bool copiedValid = masks->IsCreated() && copied.IsValid();
    const bool canPaste = valid.IsValid() && copiedValid;
    m_pCopy->setEnabled(c);
    m_Paste[0]->setEnabled(canPaste);
    // Plain paste needs just a valid source and target, so it also works on an inactive mask. The
    // combining modes need content in the target and a source other than the target itself: right
    // after copying the selected mask, only plain paste is enabled.
    for (int mode = 1; mode < kPasteModes; ++mode) m_Paste[size_t(mode)]->setEnabled(c && canPaste && !(valid == copied));
    m_pUndo->setEnabled(a && masks->CanUndoRedo(0));
    m_pRedo->setEnabled(a && masks->CanUndoRedo(1));
    for (GUI::CPushButton* button : m_Operations)
        if (button != nullptr) button->setEnabled(c);
    m_pInvert->setEnabled(a);
    m_pClear->setEnabled(c);
    for (GUI::CPushButton* button : m_Smooth) button->setEnabled(c);
    // Loading and adding a gradient stay available for inactive and empty masks too.
    m_pLoad->setEnabled(true);
    m_pSave->setEnabled(c);
    m_pAddGradient->setEnabled(true);

    const int type = CurrentType();
    if (!IsType(type)) return;
    const SSePa_TypeParam& record = *masks->GetMaskParam(selected);
    // Intensity and layer effect by type: Standard, Composite, Texture, 3D, Colorfilter, Colorize.
    static constexpr bool kIntensity[kTypes] = {true, true, true, false, true, true};
    static constexpr bool kLayerFx[kTypes] = {false, true, true, false, false, true};
    m_pIntensity->setVisible(kIntensity[type]);
    m_pLayerFx->setVisible(kLayerFx[type]);
    if (type == kStandard) UpdateStandardPage(record);
    // Composite and Texture register a refresh hook in InitImagePages. The standard page is
    // handled directly above, and a type without a hook needs nothing more here.
    if (m_PageHooks[size_t(type)].refresh) m_PageHooks[size_t(type)].refresh(record, b);
}

void CSePa_MaskControls::UpdateStandardPage(const SSePa_TypeParam& record)
{
    // An empty selector has no current data; -1 then stands for no sub-type, and the section is
    // hidden unless a valid id results.
    const int s = m_pSubTypeSelector->currentData().isValid() ? m_pSubTypeSelector->currentData().toInt() : -1;
    const int id = CSePa_MaskDescription::sGetSubType(kStandard, s);
    // For example, id 6 is in the list and shows the section, while id 5 is not and hides it
    // together with its defaults button.
    m_pSTD_Section->setVisible(id >= 0 && m_SmartModeSubTypes.contains(id));
    m_pSTD_SmartMode->SetChecked(record.bSTD_SmartMode, true);
    m_pSTD_Defaults->setEnabled(DiffersFromDefaults(record));
}

void CSePa_MaskControls::UpdateSubTypeSelectability()
{
    const int type = CurrentType();
    if (!IsType(type)) return;
    CSePa_MaskContainer* masks = Window()->Masks();
    // Walks the type's slots and looks up the row for each, because the rows can be in another
    // order and a slot may have no row at all.
    for (unsigned i = 0; i < CSePa_MaskDescription::sGetCount(type); ++i) {
        const CSePa_MaskDescription d(type, CSePa_MaskDescription::sGetSubType(type, int(i)));
        // An active mask stays selectable even when it is not marked as in use, so it can still be
        // reached and switched off.
        const bool selectable = masks->GetMaskBuffer(d)->GetParam()->m_bInUse || masks->GetMaskBufferParam(d)->bActive;
        const int row = GUI::FindComboBoxIndexByData(m_pSubTypeSelector, int(i));
        if (row >= 0) GUI::SetComboItemSelectable(m_pSubTypeSelector, row, selectable);
    }
}

void CSePa_MaskControls::ResetThumbnailParams()
{
    for (const STypePageHooks& hooks : m_PageHooks)
        if (hooks.resetThumbnailParam) hooks.resetThumbnailParam();
}

void CSePa_MaskControls::RemoveImage()
{
    const CSePa_MaskDescription d = SelectedIfValid();
    if (d.m_iType != kComposite) return;
    CSePa_ImageBuffer* image = Window()->Images()->GetImageBuffer(d.Index());
    // Without a loaded picture there is nothing to replace, and the parameters are left alone.
    if (!image->HasData()) return;
    SePa_Trace(QStringLiteral("CSePa_MaskControls::RemoveImage()"));
    // This changes the picture buffer but neither recalculates nor sends an update; that is left
    // to the caller.
    image->SetCheckerboard();
    // The slot holds no picture any more: its strokes change nothing until one is chosen again.
    image->GetParam()->bOccupied = false;
}

// ---- Storage

void CSePa_MaskControls::tSave(QSettings* settings) const
{
    SePa_Trace(QStringLiteral("CSePa_MaskControls::tSave()"));
    settings->beginGroup(QStringLiteral("SubTypes"));
    for (int type : sepa_maskcontrols::kStoredTypes) {
        const QVector<unsigned int>& order = m_Orders[size_t(type)];
        // Stored as exactly QList<uint>, the type ReadOrder compares with. Another container here
        // would be read back as an empty list and ignored.
        settings->setValue(QStringLiteral("Order_") + TypeName(type), QVariant::fromValue(QList<uint>(order.begin(), order.end())));
        if (IsCustomizableType(type)) {
            const QVector<QString>& names = m_Names[size_t(type)];
            settings->setValue(QStringLiteral("Name_") + TypeName(type), QStringList(names.begin(), names.end()));
        }
    }
    // Closes the group, because keys written later through the same settings object would
    // otherwise land inside it.
    settings->endGroup();
}

void CSePa_MaskControls::tLoad(QSettings* settings, const int*)
{
    SePa_Trace(QStringLiteral("CSePa_MaskControls::tLoad()"));
    // Everything is checked before anything is taken.
    std::array<QVector<unsigned int>, kTypes> orders = m_Orders;
    std::array<QVector<QString>, kTypes> names = m_Names;
    settings->beginGroup(QStringLiteral("SubTypes"));
    for (int type : sepa_maskcontrols::kStoredTypes) {
        const QList<uint> order = sepa_maskcontrols::ReadOrder(settings->value(QStringLiteral("Order_") + TypeName(type)));
        // A missing list or one of another length keeps the current order, so a project with a
        // different number of sub-types still loads.
        if (!order.isEmpty() && order.size() == orders[size_t(type)].size()) {
            // Taken only as a permutation of the type's sub-type indices.
            QList<uint> sorted = order;
            std::sort(sorted.begin(), sorted.end());
            // After sorting, position i must hold i. The order 2, 0, 1 sorts to 0, 1, 2 and is
            // taken; 0, 2, 2 fails at position 1, which catches duplicates and indices out of
            // range alike.
            for (qsizetype i = 0; i < sorted.size(); ++i)
                if (sorted[i] != uint(i)) {
                    // The settings object belongs to the caller, so the group is closed before the
                    // exception leaves, here and in the name check below.
                    settings->endGroup();
                    throw Helper::CExceptionInvalidParameter();
                }
            orders[size_t(type)] = QVector<unsigned int>(order.begin(), order.end());
        }
        if (!IsCustomizableType(type)) continue;
        const QStringList list = sepa_maskcontrols::ReadNames(settings->value(QStringLiteral("Name_") + TypeName(type)));
        if (list.isEmpty() || list.size() != names[size_t(type)].size()) continue;
        if (!std::all_of(list.begin(), list.end(), &CSePa_MaskControls::IsValidSubTypeName)) {
            settings->endGroup();
            throw Helper::CExceptionInvalidParameter();
        }
        names[size_t(type)] = QVector<QString>(list.begin(), list.end());
    }
    settings->endGroup();
    // Reached only after every list has passed, so an exception leaves both members as they were.
    // The rows already in the selector are not touched here.
    m_Orders = orders;
    m_Names = names;
}

bool CSePa_MaskControls::IsValidSubTypeName(const QString& name)
{
    // The size counts UTF-16 units: 64 are accepted, 65 are not.
    if (name.isEmpty() || name.size() > kMaxNameLength) return false;
    // Each unit is judged alone, so characters outside the basic plane, such as most emoji, are
    // refused because they consist of two surrogates. Tabs and line breaks fall under control
    // characters, and invisible direction marks under format characters.
    return std::none_of(name.begin(), name.end(), [](QChar c) {
        const QChar::Category category = c.category();
        return category == QChar::Other_Control || category == QChar::Other_Format || category == QChar::Other_Surrogate ||
               category == QChar::Other_NotAssigned || category == QChar::Separator_Line ||
               category == QChar::Separator_Paragraph;
    });
}

// ---- Shortcuts

void CSePa_MaskControls::RegisterShortcuts(IShortcutSource* shortcuts)
{
    if (shortcuts == nullptr) return;
    m_pUndoShortcut = shortcuts->CreateShortcut(this, QStringLiteral("undo"), 0);
    // The shortcut goes through the button's click(), which does nothing while the button is
    // disabled, so it obeys the enabled state set in UpdateControls. The source may return no
    // shortcut, and the button then works without one.
    if (m_pUndoShortcut != nullptr) connect(m_pUndoShortcut, &QShortcut::activated, m_pUndo, &QPushButton::click);
    m_pRedoShortcut = shortcuts->CreateShortcut(this, QStringLiteral("redo"), 0);
    if (m_pRedoShortcut != nullptr) connect(m_pRedoShortcut, &QShortcut::activated, m_pRedo, &QPushButton::click);
}
