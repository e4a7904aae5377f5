#pragma once
// The titled section box of the panels: a header row with an arrow and a bold title; a click on the
// header collapses the section (its registered widgets hide, its registered layouts lose their margins)
// and a second click expands it. The arrow has a variant that marks the section as changed, and
// collapsing can be switched off, which pins the section open until it is switched on again.
#include <QGroupBox>
#include <QMargins>
#include <QVarLengthArray>

class QLabel;
class QLayout;
class QVBoxLayout;

// The header row; clicks on its labels reach it too.
class HDRCollapsibleHeader : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class HDRCollapsible : public QGroupBox {
    Q_OBJECT
public:
    explicit HDRCollapsible(QWidget* parent = nullptr);

    void setTitle(const QString& title);
    bool isExpanded() const { return m_bExpanded; }
    // Without collapsing nothing happens; otherwise shows or hides the registered widgets, restores or
    // zeroes the registered layouts' margins and emits collapse(), also when the state is unchanged.
    void setExpanded(bool open);
    void setChanged(bool changed);
    // Off: remembers the state, opens and pins the section. On: returns to the remembered state.
    void setCollapsible(bool on);
    bool isCollapsible() const { return m_bCollapsible; }
    void addWidget(QWidget* widget, bool addToLayout = true, bool hideOnCollapse = true);
    // A transparent spacer widget of fixed height, treated like addWidget.
    void addSpace(int height, bool addToLayout = true, bool hideOnCollapse = true);
    void addHiddenWidget(QWidget* widget);
    // Appends the layout; with hideOnCollapse it is registered with its current margins.
    void addLayout(QLayout* layout, bool hideOnCollapse = true);
    void moveToolTipToHeader();

    QVBoxLayout* mainLayout() const { return m_pMainLayout; }
    HDRCollapsibleHeader* header() const { return m_pHeader; }
    QLabel* titleLabel() const { return m_pTitleLabel; }
    QLabel* arrowLabel() const { return m_pArrowLabel; }
    // The theme icon the arrow shows.
    QString arrowIconName() const;

signals:
    void collapse();

public slots:
    void collapseClicked();

private:
    void updateArrow();
    void applyTitleSheet(bool collapsible);

    QVBoxLayout* m_pMainLayout;
    HDRCollapsibleHeader* m_pHeader;
    QLabel* m_pTitleLabel;
    QLabel* m_pArrowLabel;
    bool m_bExpanded = true;
    bool m_bChanged = false;
    bool m_bCollapsible = true;
    bool m_bRemembered = true;
    QVarLengthArray<QWidget*, 256> m_HiddenWidgets;
    QVarLengthArray<QLayout*, 256> m_Layouts;
    QVarLengthArray<QMargins, 256> m_Margins;
};
