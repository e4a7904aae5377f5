/*
 * Builds the button bars of the texture selector and drives the folding of the first one. A single
 * flag, m_bSetControlsShown, holds the fold state: the show and hide slots and showEvent() change
 * it and then call UpdateSetControls(), which derives the visible capsules and the enabled buttons
 * from it. A click on the database button unfolds the bar, and a single-shot timer started when
 * the mouse leaves folds it again unless the mouse comes back first. The set buttons and the close
 * button are connected straight to slots of the selector.
 */
#include "ui/painters/sepa_texturedatabasecontrols.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QVBoxLayout>

#include "gui/kit/buttons.h"
#include "gui/kit/hidecapsules.h"
#include "gui/kit/screen.h"
#include "ui/painters/sepa_controlbase.h"
#include "ui/painters/sepa_selector.h"

namespace {

constexpr int kSetFoldDelayMs = 500;

// The wide buttons: "Texturdatenbank" and "Schließen".
QSize SelectorWideButtonSize() { return QSize(int(float(screenScaled(76)) * 2.5f), screenScaled(34)); }

GUI::CPushButtonHideCapsule* AddSetCapsule(QWidget* parent, QHBoxLayout* layout, QPushButton* button)
{
    auto* capsule = new GUI::CPushButtonHideCapsule(parent);
    capsule->AddObject(button);
    layout->addWidget(capsule, 0, Qt::AlignLeft | Qt::AlignVCenter);
    return capsule;
}

}  // namespace

CSePa_TextureDatabaseControls::CSePa_TextureDatabaseControls(CSePa_Selector* selector)
    : QWidget(selector), m_pSelector(selector)
{
    m_HideTimer.setSingleShot(true);
    m_HideTimer.setInterval(kSetFoldDelayMs);
    connect(&m_HideTimer, &QTimer::timeout, this, &CSePa_TextureDatabaseControls::OnHideSetControls);
    // The buttons and capsules must exist before UpdateSetControls() dereferences them. That call
    // also asks the selector for AnyUserTexture(), so the selector must be able to answer by the
    // time it creates this widget.
    InitControls();
    UpdateSetControls();
}

void CSePa_TextureDatabaseControls::InitControls()
{
    auto* layout = new QHBoxLayout(this);
    m_pDatabase = new GUI::CPushButton(tr("Texturdatenbank"), this);
    m_pDatabase->setFixedSize(SelectorWideButtonSize());
    m_pDatabase->setIcon(QIcon::fromTheme(QStringLiteral("SP_tdb")));
    m_pDatabase->setToolTip(SePa_ToolTip(tr("tooltip Selective Painter Window Texture Database Controls")));
    connect(m_pDatabase, &QPushButton::clicked, this, &CSePa_TextureDatabaseControls::OnShowSetControls);
    m_pCapsules[0] = AddSetCapsule(this, layout, m_pDatabase);
    layout->addSpacing(screenScaled(34) / 2);

    struct SSetButton {
        GUI::CPushButton** button;
        const char* icon;
        const char* toolTip;
        void (CSePa_Selector::*slot)();
    };
    // Each row holds the address of the member pointer it fills, so one loop creates the buttons
    // and still sets m_pLoad, m_pSave and m_pReset.
    const SSetButton buttons[] = {
        {&m_pLoad, "SP_tdb_load", QT_TR_NOOP("tooltip Selective Painter Window Texture Load Database"), &CSePa_Selector::OnLoadSet},
        {&m_pSave, "SP_tdb_save", QT_TR_NOOP("tooltip Selective Painter Window Texture Save Database"), &CSePa_Selector::OnSaveSet},
        {&m_pReset, "SP_tdb_default", QT_TR_NOOP("tooltip Selective Painter Window Texture Reset Database"),
         &CSePa_Selector::OnResetSet},
    };
    // Capsule 0 belongs to the database button, so the set buttons take 1 to 3, the range that
    // UpdateSetControls() folds.
    int index = 1;
    for (const SSetButton& entry : buttons) {
        auto* button = new GUI::CPushButton(this);
        button->setFixedSize(2 * screenScaled(34), screenScaled(34));
        const QString name = QLatin1String(entry.icon);
        GUI::SetIcons(button, QIcon::fromTheme(name), QIcon::fromTheme(name + QStringLiteral("_disabled")));
        button->setToolTip(SePa_ToolTip(tr(entry.toolTip)));
        connect(button, &QPushButton::clicked, m_pSelector, entry.slot);
        *entry.button = button;
        m_pCapsules[index++] = AddSetCapsule(this, layout, button);
    }
}

void CSePa_TextureDatabaseControls::UpdateSetControls()
{
    m_pCapsules[0]->SetVisibleIndex(0);
    m_pDatabase->setEnabled(!m_bSetControlsShown);
    // Each capsule holds one button: index 0 selects it, -1 selects none.
    for (int i = 1; i < 4; ++i) m_pCapsules[i]->SetVisibleIndex(m_bSetControlsShown ? 0 : -1);
    const bool any = m_pSelector != nullptr && m_pSelector->AnyUserTexture();
    m_pLoad->setEnabled(m_bSetControlsShown);
    m_pSave->setEnabled(m_bSetControlsShown && any);
    m_pReset->setEnabled(m_bSetControlsShown && any);
}

void CSePa_TextureDatabaseControls::OnShowSetControls()
{
    m_bSetControlsShown = true;
    UpdateSetControls();
}

void CSePa_TextureDatabaseControls::OnHideSetControls()
{
    m_bSetControlsShown = false;
    UpdateSetControls();
}

void CSePa_TextureDatabaseControls::enterEvent(QEnterEvent* event)
{
    m_HideTimer.stop();
    QWidget::enterEvent(event);
}

void CSePa_TextureDatabaseControls::leaveEvent(QEvent* event)
{
    // A second leave without an enter in between keeps the running countdown instead of starting
    // it afresh.
    if (!m_HideTimer.isActive()) m_HideTimer.start();
    QWidget::leaveEvent(event);
}

void CSePa_TextureDatabaseControls::showEvent(QShowEvent* event)
{
    // A countdown begun before the widget was hidden could otherwise still fire after this show
    // and fold a bar the user has just opened.
    m_HideTimer.stop();
    m_bSetControlsShown = false;
    UpdateSetControls();
    QWidget::showEvent(event);
}

// ---- General controls

CSePa_TextureGeneralControls::CSePa_TextureGeneralControls(CSePa_Selector* selector)
    : QWidget(selector), m_pSelector(selector)
{
    InitControls();
}

void CSePa_TextureGeneralControls::InitControls()
{
    auto* layout = new QVBoxLayout(this);
    m_pClose = new QPushButton(tr("Schließen"), this);
    m_pClose->setFixedSize(SelectorWideButtonSize());
    m_pClose->setToolTip(SePa_ToolTip(tr("tooltip Selective Painter Window Texture Close Selector")));
    connect(m_pClose, &QPushButton::clicked, m_pSelector, &CSePa_Selector::OnClose);
    auto* capsule = new GUI::CPushButtonHideCapsule(this);
    capsule->AddObject(m_pClose);
    capsule->SetVisibleIndex(0);
    layout->addWidget(capsule, 0, Qt::AlignLeft | Qt::AlignVCenter);
}
