#pragma once
// The usage statistics window: the counters' report in a read-only browser above an exit button, rebuilt
// from the counters every time the window is shown.
#include "gui/kit/dialogs.h"

class HDRStatistic;
class QPushButton;
class QTextBrowser;

class HDRStatisticWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    // The counters are the main window's (its parent); setStatistic names others (tests).
    explicit HDRStatisticWindow(QWidget* parent);
    ~HDRStatisticWindow() override;

    void setStatistic(HDRStatistic* statistic) { m_pStatistic = statistic; }
    QTextBrowser* reportBrowser() const { return m_pBrowser; }
    QPushButton* exitButton() const { return m_pExitButton; }

public slots:
    void exitClicked();
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QTextBrowser* m_pBrowser = nullptr;
    QPushButton* m_pExitButton = nullptr;
    HDRStatistic* m_pStatistic = nullptr;
};
