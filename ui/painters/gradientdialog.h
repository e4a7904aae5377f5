#pragma once
// The chooser of the 88 gradient presets the mask operations add to the selected mask: a grid of icon
// buttons, 11 rows of 8, numbered row by row from the top left. Releasing a button accepts the dialog
// with its number; the close button and the window's close button reject it. The icons "Gradient01" to
// "Gradient88" are drawn from the same presets the mask operation uses, so icon and effect match.
#include "gui/kit/messages.h"

class QPushButton;
namespace GUI {
class CPushButton;
}

class CGradientDialog : public GUI::CDialog {
    Q_OBJECT
public:
    static constexpr int kRows = 11;
    static constexpr int kColumns = 8;
    static constexpr int kGradients = kRows * kColumns;

    explicit CGradientDialog(QWidget* parent);

    // The last number chosen (1..88); -1 before the first choice. Kept between runs; the caller reads it
    // only after an accepted run.
    int GetGradient() const { return m_iGradient; }
    // Button of gradient n (1..88); null outside.
    GUI::CPushButton* GradientButton(int n) const;
    QPushButton* CloseButton() const { return m_pClose; }

public slots:
    void OnClose();
    void OnItem(int n);

private:
    QPushButton* m_pClose = nullptr;
    int m_iGradient = -1;
};
