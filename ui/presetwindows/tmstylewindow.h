#pragma once
// The tone-mapping look chooser: five looks as picture buttons under one question; a click records the
// look's index and closes the window. Every showing starts without a choice.
#include <QList>

#include "gui/kit/dialogs.h"

class QLabel;

namespace GUI {
class CPushButton;
}

class HDRTMStyleWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    static constexpr int kLooks = 5;
    static constexpr int kPerRow = 3;

    explicit HDRTMStyleWindow(QWidget* parent);
    ~HDRTMStyleWindow() override;

    // 0..4 after a look was clicked, -1 while none is chosen.
    int selectedStyle() const { return m_iSelectedStyle; }
    GUI::CPushButton* lookButton(int index) const { return m_Buttons.value(index); }
    QLabel* lookName(int index) const { return m_Names.value(index); }
    QLabel* headline() const { return m_pHeadline; }

public slots:
    void tmstyleButtonClicked();
    void confirmClicked();
    // The plain dialog end: this window has no help column to hand back.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    int m_iSelectedStyle = -1;
    QLabel* m_pHeadline = nullptr;
    QList<QLabel*> m_Names;
    QList<GUI::CPushButton*> m_Buttons;
};
