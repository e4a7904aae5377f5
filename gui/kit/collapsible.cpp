/*
 * Builds a titled section whose contents fold away and come back when its header is pressed. The
 * header turns a press into clicked(), collapseClicked passes that on to setExpanded, and there
 * the widgets, layout margins, arrow and bottom margin change together. Owners fill the section
 * through addWidget, addSpace and addLayout, which also record what setExpanded works on later.
 * The changed flag only picks another arrow image, while the collapsible flag gates setExpanded
 * and with it the click.
 */
#include "gui/kit/collapsible.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

#include "gui/kit/screen.h"
#include "gui/kit/style.h"

namespace collapsible {

// Contents margins of the main layout; the bottom one shrinks while collapsed.
constexpr int kMarginSide = 11;
constexpr int kMarginTop = 2;
constexpr int kMarginBottomOpen = 11;
constexpr int kMarginBottomClosed = 2;

QString TitleSheet(bool collapsible)
{
    // The hover colour is one step off the text colour while the section is pinned, four while it can
    // be clicked.
    const QString hover = collapsible ? QStringLiteral("STYLE_TEXTCOLOR-4") : QStringLiteral("STYLE_TEXTCOLOR-1");
    return GUI::Style().applyStyleSheetPlaceholders(
        QStringLiteral("QLabel { font-size: STYLE_FONTSIZEHEADLINE; font-weight: bold; } QLabel:hover { color: #") +
        hover + QStringLiteral("; }"));
}

// The small class breaks out of the switch, so it shares the narrowest width with a value that no
// case names.
int TitleWidth()
{
    switch (GUI::CurrentScreenClass()) {
    case GUI::eSCREEN_LARGE: return 425;
    case GUI::eSCREEN_MEDIUM: return 335;
    case GUI::eSCREEN_SMALL: break;
    }
    return 272;
}

}  // namespace collapsible

void HDRCollapsibleHeader::mousePressEvent(QMouseEvent* event)
{
    // QWidget's handler leaves the event ignored, so the press also travels on to the parent.
    // clicked() follows for whichever mouse button was pressed.
    QWidget::mousePressEvent(event);
    emit clicked();
}

HDRCollapsible::HDRCollapsible(QWidget* parent) : QGroupBox(parent)
{
    m_pMainLayout = new QVBoxLayout(this);
    m_pMainLayout->setAlignment(Qt::AlignTop);
    m_pMainLayout->setSpacing(0);
    m_pMainLayout->setContentsMargins(collapsible::kMarginSide, collapsible::kMarginTop, collapsible::kMarginSide,
                                      collapsible::kMarginBottomOpen);

    m_pHeader = new HDRCollapsibleHeader(this);
    auto* headerLayout = new QHBoxLayout(m_pHeader);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setSpacing(0);
    headerLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pMainLayout->addWidget(m_pHeader);
    connect(m_pHeader, &HDRCollapsibleHeader::clicked, this, &HDRCollapsible::collapseClicked);

    m_pArrowLabel = new QLabel(m_pHeader);
    m_pArrowLabel->setFixedSize(22, 22);
    m_pArrowLabel->setAlignment(Qt::AlignCenter);
    headerLayout->addWidget(m_pArrowLabel);
    // Needs m_pArrowLabel in place. The flags already hold their in-class defaults, so the first
    // arrow is the plain upward one.
    updateArrow();

    m_pTitleLabel = new QLabel(m_pHeader);
    m_pTitleLabel->setFixedWidth(collapsible::TitleWidth());
    m_pTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    headerLayout->addWidget(m_pTitleLabel);
    applyTitleSheet(true);
}

// Fills the label and leaves QGroupBox's own title empty. The base method is not virtual, so a
// call through a QGroupBox pointer would set that other title instead.
void HDRCollapsible::setTitle(const QString& title) { m_pTitleLabel->setText(title); }

QString HDRCollapsible::arrowIconName() const
{
    QString name = m_bExpanded ? QStringLiteral("CollapsableArrowUp") : QStringLiteral("CollapsableArrowDown");
    // A collapsed section marked as changed thus asks the theme for
    // "CollapsableArrowDown_Changed".
    if (m_bChanged) name += QStringLiteral("_Changed");
    return name;
}

void HDRCollapsible::updateArrow() { m_pArrowLabel->setPixmap(QIcon::fromTheme(arrowIconName()).pixmap(16)); }

void HDRCollapsible::applyTitleSheet(bool collapsible) { m_pTitleLabel->setStyleSheet(collapsible::TitleSheet(collapsible)); }

void HDRCollapsible::setExpanded(bool open)
{
    if (!m_bCollapsible) return;
    // Opening shows each registered widget, even one its owner had hidden. The lists hold plain
    // pointers and no method drops an entry, so registered items must outlive later calls.
    for (QWidget* widget : m_HiddenWidgets) widget->setVisible(open);
    // m_Layouts and m_Margins run in parallel: a layout registered with margins of 4 goes to 0 on
    // closing and gets its 4 back on opening.
    for (qsizetype i = 0; i < m_Layouts.size(); ++i)
        m_Layouts[i]->setContentsMargins(open ? m_Margins[i] : QMargins(0, 0, 0, 0));
    m_bExpanded = open;
    updateArrow();
    m_pMainLayout->setContentsMargins(collapsible::kMarginSide, collapsible::kMarginTop, collapsible::kMarginSide,
                                      open ? collapsible::kMarginBottomOpen : collapsible::kMarginBottomClosed);
    emit collapse();
}

void HDRCollapsible::setChanged(bool changed)
{
    if (changed == m_bChanged) return;
    m_bChanged = changed;
    updateArrow();
}

void HDRCollapsible::setCollapsible(bool on)
{
    if (on == m_bCollapsible) return;
    if (!on) {
        // Saving and opening must come before the flag is cleared, since setExpanded returns at
        // once without it. A section that is closed here stores false, stays open while pinned and
        // closes again when collapsing is switched back on.
        m_bRemembered = m_bExpanded;
        setExpanded(true);
        m_bCollapsible = false;
        m_pArrowLabel->hide();
        applyTitleSheet(false);
    } else {
        // Set first, or setExpanded would ignore the remembered state.
        m_bCollapsible = true;
        m_pArrowLabel->show();
        setExpanded(m_bRemembered);
        applyTitleSheet(true);
    }
}

// The two flags are independent: a widget placed elsewhere can still be registered for hiding.
// Registering leaves its visibility alone until the next setExpanded.
void HDRCollapsible::addWidget(QWidget* widget, bool addToLayout, bool hideOnCollapse)
{
    if (widget == nullptr) return;
    if (addToLayout) m_pMainLayout->addWidget(widget);
    if (hideOnCollapse) m_HiddenWidgets.append(widget);
}

void HDRCollapsible::addSpace(int height, bool addToLayout, bool hideOnCollapse)
{
    auto* space = new QWidget(this);
    space->setFixedHeight(height);
    space->setStyleSheet(GUI::Style().applyStyleSheetPlaceholders(QStringLiteral("background: transparent;")));
    addWidget(space, addToLayout, hideOnCollapse);
}

void HDRCollapsible::addHiddenWidget(QWidget* widget)
{
    if (widget != nullptr) m_HiddenWidgets.append(widget);
}

void HDRCollapsible::addLayout(QLayout* layout, bool hideOnCollapse)
{
    if (layout == nullptr) return;
    m_pMainLayout->insertLayout(-1, layout);
    if (!hideOnCollapse) return;
    m_Layouts.append(layout);
    // Read at this moment, so give a layout its margins before adding it; a later change is
    // overwritten at the next opening.
    m_Margins.append(layout->contentsMargins());
}

void HDRCollapsible::moveToolTipToHeader()
{
    // A tip on the group box would also appear over children that have none. Copy first, then
    // clear; a second call without a new tip would empty the title's.
    m_pTitleLabel->setToolTip(toolTip());
    setToolTip(QString());
}

void HDRCollapsible::collapseClicked()
{
    if (m_bCollapsible) setExpanded(!m_bExpanded);
}
