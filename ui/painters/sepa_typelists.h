#pragma once
// The stack of type pages of the mask panel: page 0 is empty (shown for an inactive mask), page t + 1
// holds the controls of mask type t. The stack takes the height of the visible page only, and each page
// paints the slice of the panel's group-box gradient it covers, a little darker.
#include <QStackedWidget>

class QGroupBox;

class CSePa_TypeControlStack : public QStackedWidget {
    Q_OBJECT
public:
    class CNestedTypeControl : public QWidget {
    public:
        // groupBox: the box whose gradient the page continues; null for the empty page.
        explicit CNestedTypeControl(QGroupBox* groupBox, QWidget* parent = nullptr);
        void UpdateBackground();

    protected:
        void showEvent(QShowEvent* event) override;
        void resizeEvent(QResizeEvent* event) override;

    private:
        QGroupBox* m_pGroupBox;
    };

    explicit CSePa_TypeControlStack(QWidget* parent);

    int CurrentType() const { return m_iCurrentType; }
    void SetCurrentType(int type) { m_iCurrentType = type; }
    // The current type's page when show is set, else the empty page.
    void ShowPage(bool show);

signals:
    void SigEnter();
    void SigLeave();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int m_iCurrentType = -1;
};
