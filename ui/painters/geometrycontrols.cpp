#include "ui/painters/geometrycontrols.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QPushButton>
#include <QSignalMapper>
#include <QSpacerItem>
#include <cmath>
#include <cstdio>

#include "gui/base/helpers.h"
#include "gui/kit/buttons.h"
#include "gui/kit/screen.h"
#include "gui/kit/sliders.h"
#include "ui/painters/geometrylabel.h"
#include "ui/painters/geometrypainter.h"
#include "ui/shortcuts/shortcutsource.h"

QString GeometryToolTip(const QString& translated)
{
    return QStringLiteral("<H4><p>") + translated + QStringLiteral("</p></H4><p></p>");
}

// ---- Upper row

CGePaTopControls::CGePaTopControls(CGeometryPainter* painter) : GUI::CGlobalSectionFrame(painter), m_pPainter(painter)
{
    auto* layout = new QHBoxLayout(this);
    layout->addItem(new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    const int spacing = std::max(20, Helper::RoundToInt(float(painter != nullptr ? painter->width() : 0) * 0.026f));
    GUI::CSlider** const sliders[3] = {&m_pExponent, &m_pSharpness, &m_pStrength};
    const QString titles[3] = {tr("Rundung"), tr("Schärfe"), tr("Stärke")};
    const QString lefts[3] = {tr("Raute"), tr("Weich"), tr("Gering")};
    const QString rights[3] = {tr("Rechteck"), tr("Scharf"), tr("Hoch")};
    const QString tips[3] = {tr("tooltip Geometry Window Exponent"), tr("tooltip Geometry Window Sharpness"),
                             tr("tooltip Geometry Window Intensity")};
    for (int n = 0; n < 3; ++n) {
        auto* slider = new GUI::CSlider(this, titles[n], lefts[n], rights[n], QStringLiteral("%"), 0, 100, 0);
        *sliders[n] = slider;
        slider->SetSingleStep(1);
        slider->SetGrooveGradient(QStringLiteral("stop:0 #3f3f3f, stop:1 #dfdfdf"));
        slider->setFixedWidth(screenScaled(300));
        slider->SetDefaultValueRel(0.5f);
        slider->SetTracking(true);
        slider->setToolTip(GeometryToolTip(tips[n]));
        slider->SetValue(50, true);
        layout->addWidget(slider, 0, Qt::AlignHCenter);
        if (n < 2) layout->addSpacing(spacing);
        connect(slider, &GUI::CSlider::SigValueChanged, this, &CGePaTopControls::OnSliderControlUpdated);
        connect(slider, &GUI::CSlider::SigControlFinished, this, &CGePaTopControls::OnSliderControlFinished);
    }
    layout->addItem(new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
}

void CGePaTopControls::SyncWithSelection(bool toSliders)
{
    CGeometryLabel* label = m_pPainter->Label();
    CGeometrySet& shapes = label->Shapes();
    const int selected = shapes.SelectedIndex();
    if (selected < 0) return;
    SGeometryParams params = label->SelectedParams();
    if (toSliders) {
        m_pExponent->SetValueRelSilent(params.exponent.Get(), true);
        m_pSharpness->SetValueRelSilent(params.sharpness.Get(), true);
        m_pStrength->SetValueRelSilent(params.intensity.Get(), true);
        return;
    }
    params.exponent.Set(Helper::ValueRel(*m_pExponent));
    params.sharpness.Set(Helper::ValueRel(*m_pSharpness));
    params.intensity.Set(Helper::ValueRel(*m_pStrength));
    shapes[selected].Params() = params;
}

void CGePaTopControls::UpdateEnabled()
{
    const bool selected = m_pPainter->Label()->Shapes().SelectedIndex() >= 0;
    for (GUI::CSlider* slider : {m_pExponent, m_pSharpness, m_pStrength}) slider->SetControlsEnabled(selected);
}

void CGePaTopControls::OnSliderControlUpdated()
{
    std::printf("CGePaTopControls::OnSliderControlUpdated()\n");
    SyncWithSelection(false);
    emit SigUpdate();
}

void CGePaTopControls::OnSliderControlFinished()
{
    std::printf("CGePaTopControls::OnSliderControlFinished()\n");
    SyncWithSelection(false);
    emit SigUpdateGeometry();
}

// ---- Lower row

CGePaBottomControls::CGePaBottomControls(CGeometryPainter* painter)
    : GUI::CGlobalSectionFrame(painter), m_pPainter(painter)
{
    auto* layout = new QHBoxLayout(this);
    layout->addSpacing(4);
    const int unit = screenScaled(34);
    const int wide = screenScaled(76);

    auto* reset = new QPushButton(tr("Reset"), this);
    reset->setFixedSize(wide, unit);
    reset->setToolTip(GeometryToolTip(tr("tooltip Geometry Window Reset")));
    layout->addWidget(reset, 1, Qt::AlignLeft);
    m_pButtons[eRESET] = reset;

    auto* inner = new QHBoxLayout();
    const auto iconButton = [&](EButton which, const QIcon& icon, const QString& tip, bool contextMenu) {
        GUI::CPushButton* button = contextMenu ? new GUI::CContextMenuPushButton(this) : new GUI::CPushButton(this);
        button->setIcon(icon);
        button->setFixedSize(unit, unit);
        button->setToolTip(GeometryToolTip(tip));
        inner->addWidget(button, 0, Qt::AlignHCenter);
        m_pButtons[which] = button;
        return button;
    };
    iconButton(eADD_POSITIVE, QIcon::fromTheme(QStringLiteral("GeometryAddPositive")),
               tr("tooltip Geometry Window Add Positive"), false);
    iconButton(eADD_NEGATIVE, QIcon::fromTheme(QStringLiteral("GeometryAddNegative")),
               tr("tooltip Geometry Window Add Negative"), false);
    inner->addSpacing(10);
    iconButton(eINVERT, QIcon::fromTheme(QStringLiteral("GeometryInvert")), tr("tooltip Geometry Window Invert Selected"),
               false);
    iconButton(eDUPLICATE, QIcon::fromTheme(QStringLiteral("GeometryDuplicate")),
               tr("tooltip Geometry Window Duplicate Selected"), false);
    iconButton(eDELETE, QIcon::fromTheme(QStringLiteral("GeometrySingleDelete")),
               tr("tooltip Geometry Window Delete Selected"), false);
    inner->addSpacing(10);
    iconButton(eINVERT_ALL, QIcon::fromTheme(QStringLiteral("GeometryInvertAll")), tr("tooltip Geometry Window Invert All"),
               false);
    inner->addSpacing(50);
    iconButton(eSHOW_NONE, QIcon::fromTheme(QStringLiteral("GeometryShowNone")),
               tr("tooltip Geometry Window Display Geometries None"), true);
    iconButton(eSHOW_SINGLE, QIcon::fromTheme(QStringLiteral("GeometryShowSingle")),
               tr("tooltip Geometry Window Display Geometries Single"), true);
    iconButton(eSHOW_ALL, QIcon::fromTheme(QStringLiteral("GeometryShowAll")),
               tr("tooltip Geometry Window Display Geometries All"), true);
    inner->addSpacing(50);
    iconButton(eNEXT, QIcon::fromTheme(QStringLiteral("GeometrySelectNext")),
               tr("tooltip Geometry Window Select Next Geometry"), false);
    iconButton(ePREVIOUS, QIcon::fromTheme(QStringLiteral("GeometrySelectPrevious")),
               tr("tooltip Geometry Window Select Previous Geometry"), false);
    layout->addLayout(inner);

    auto* finish = new QPushButton(tr("Beenden"), this);
    finish->setFixedSize(wide, unit);
    finish->setToolTip(GeometryToolTip(tr("tooltip Geometry Window Beenden")));
    layout->addWidget(finish, 1, Qt::AlignRight);
    m_pButtons[eFINISH] = finish;
    layout->addSpacing(4);

    connect(m_pButtons[eADD_POSITIVE], &QPushButton::clicked, this, &CGePaBottomControls::OnAddPos);
    connect(m_pButtons[eADD_NEGATIVE], &QPushButton::clicked, this, &CGePaBottomControls::OnAddNeg);
    connect(m_pButtons[eINVERT], &QPushButton::clicked, this, &CGePaBottomControls::OnInvertSelected);
    connect(m_pButtons[eDUPLICATE], &QPushButton::clicked, this, &CGePaBottomControls::OnDuplicateSelected);
    connect(m_pButtons[eDELETE], &QPushButton::clicked, this, &CGePaBottomControls::OnDeleteSelected);
    connect(m_pButtons[eINVERT_ALL], &QPushButton::clicked, this, &CGePaBottomControls::OnInvertAll);

    m_pDisplayGroup = new QButtonGroup(this);
    m_pDisplayGroup->setExclusive(true);
    const int menuIds[3] = {-1, 0, 0};
    for (int id = 0; id < 3; ++id) {
        auto* button = static_cast<GUI::CContextMenuPushButton*>(m_pButtons[eSHOW_NONE + id]);
        button->setCheckable(true);
        button->SetId(menuIds[id]);
        button->SetOnlyWhenChecked(true);
        m_pDisplayGroup->addButton(button, id);
        connect(button, &GUI::CContextMenuPushButton::SigContextMenu, this, &CGePaBottomControls::OnContextmenu);
    }
    connect(m_pDisplayGroup, &QButtonGroup::idPressed, this, &CGePaBottomControls::OnDisplayGeometriesChanged);

    auto* mapper = new QSignalMapper(this);
    mapper->setMapping(m_pButtons[eNEXT], 1);
    mapper->setMapping(m_pButtons[ePREVIOUS], 0);
    connect(m_pButtons[eNEXT], &QPushButton::clicked, mapper, qOverload<>(&QSignalMapper::map));
    connect(m_pButtons[ePREVIOUS], &QPushButton::clicked, mapper, qOverload<>(&QSignalMapper::map));
    connect(mapper, &QSignalMapper::mappedInt, this, &CGePaBottomControls::OnSelectOther);

    for (int n = eADD_POSITIVE; n < eBUTTON_COUNT; ++n) static_cast<GUI::CPushButton*>(m_pButtons[n])->ApplyStyle();
}

void CGePaBottomControls::UpdateEnabled()
{
    const CGeometrySet& shapes = m_pPainter->Label()->Shapes();
    const int used = shapes.UsedCount();
    const bool free = used < MP_MAX_GEOMETRYSETS;
    const bool selected = shapes.SelectedIndex() >= 0;
    m_pButtons[eRESET]->setEnabled(used > 0);
    m_pButtons[eADD_POSITIVE]->setEnabled(free);
    m_pButtons[eADD_NEGATIVE]->setEnabled(free);
    m_pButtons[eINVERT]->setEnabled(selected);
    m_pButtons[eDUPLICATE]->setEnabled(selected && free);
    m_pButtons[eDELETE]->setEnabled(selected);
    m_pButtons[eINVERT_ALL]->setEnabled(used > 0);
    m_pButtons[eNEXT]->setEnabled(used > 1);
    m_pButtons[ePREVIOUS]->setEnabled(used > 1);
    update();
}

void CGePaBottomControls::CreateShortcuts(IShortcutSource* shortcuts)
{
    if (shortcuts == nullptr) return;
    shortcuts->SetGroup(QStringLiteral("GeometryPainter"));
    const auto make = [&](int slot, const char* action) {
        QShortcut* shortcut = shortcuts->CreateShortcut(this, QLatin1String(action));
        if (shortcut != nullptr) shortcut->blockSignals(true);
        m_pShortcuts[slot] = shortcut;
        return shortcut;
    };
    if (QShortcut* s = make(0, "deleteSelected"))
        connect(s, &QShortcut::activated, m_pButtons[eDELETE], &QPushButton::click);
    auto* mapper = new QSignalMapper(this);
    if (QShortcut* s = make(1, "selectPrevious")) {
        mapper->setMapping(s, 0);
        connect(s, &QShortcut::activated, mapper, qOverload<>(&QSignalMapper::map));
    }
    if (QShortcut* s = make(2, "selectNext")) {
        mapper->setMapping(s, 1);
        connect(s, &QShortcut::activated, mapper, qOverload<>(&QSignalMapper::map));
    }
    connect(mapper, &QSignalMapper::mappedInt, this, &CGePaBottomControls::OnSelectOther);
    if (QShortcut* s = make(3, "displayNone"))
        connect(s, &QShortcut::activated, m_pButtons[eSHOW_NONE], &QPushButton::click);
    if (QShortcut* s = make(4, "displaySelected"))
        connect(s, &QShortcut::activated, m_pButtons[eSHOW_SINGLE], &QPushButton::click);
    if (QShortcut* s = make(5, "displayAll"))
        connect(s, &QShortcut::activated, m_pButtons[eSHOW_ALL], &QPushButton::click);
    m_bShortcutsCreated = true;
}

void CGePaBottomControls::BlockShortcuts(bool block)
{
    if (!m_bShortcutsCreated) return;
    for (QShortcut* s : m_pShortcuts)
        if (s != nullptr) s->blockSignals(block);
}

void CGePaBottomControls::ShowDisplayMenu(const QPoint& globalPosition)
{
    static const float kStrengths[3] = {0.7f, 0.5f, 0.3f};
    QMenu menu(this);
    m_pMenu = &menu;
    const QString texts[3] = {tr("Darstellung stark"), tr("Darstellung normal"), tr("Darstellung schwach")};
    for (int n = 0; n < 3; ++n) {
        QAction* action = menu.addAction(texts[n]);
        action->setCheckable(true);
        action->setData(n);
        action->setChecked(std::fabs(m_fDisplayStrength - kStrengths[n]) < 0.1f);
    }
    menu.adjustSize();
    const QAction* chosen = nullptr;
    connect(&menu, &QMenu::triggered, &menu, [&chosen](QAction* action) { chosen = action; });
    menu.exec(globalPosition - QPoint(0, menu.height()));
    m_pMenu = nullptr;
    if (chosen == nullptr) return;
    const int data = chosen->data().toInt();
    if (data < 0 || data >= 3) return;
    m_fDisplayStrength = kStrengths[data];
    emit SigUpdate();
}

void CGePaBottomControls::OnAddPos()
{
    m_pPainter->Label()->AddGeometry(true);
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnAddNeg()
{
    m_pPainter->Label()->AddGeometry(false);
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnSelectOther(int next)
{
    m_pPainter->Label()->SelectOther(next != 0);
    emit SigUpdate();
}

void CGePaBottomControls::OnInvertSelected()
{
    CGeometryLabel* label = m_pPainter->Label();
    const int selected = label->Shapes().SelectedIndex();
    if (selected >= 0) label->InvertGeometry(selected);
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnDuplicateSelected()
{
    m_pPainter->Label()->DuplicateSelected();
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnDeleteSelected()
{
    m_pPainter->Label()->DeleteSelected();
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnInvertAll()
{
    CGeometryLabel* label = m_pPainter->Label();
    for (int n = 0; n < MP_MAX_GEOMETRYSETS; ++n)
        if (label->Shapes()[n].InUse()) label->InvertGeometry(n);
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnDisplayGeometriesChanged(int id)
{
    m_iDisplayMode = id == 1 ? eGDM_SINGLE : id == 2 ? eGDM_ALL : eGDM_NONE;
    emit SigUpdate();
}

void CGePaBottomControls::OnContextmenu(int id, const QPoint& position)
{
    if (id == 0) ShowDisplayMenu(position);
}
