#pragma once
// The two picture choosers of the preset tools: the gradient chooser, whose 88 buttons show the gradient
// presets (model/postprocessing/gradient_presets.h) and return the number of the one clicked, and the
// grain-default chooser with its two styles. The caller runs either with exec() and then reads chosen():
// -1 when the window was closed without a choice.
#include <QList>

#include "gui/kit/dialogs.h"

class QPushButton;

namespace GUI {
class CPushButton;
}

class HDRGradientWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    static constexpr int kButtons = 88;
    static constexpr int kColumns = 8;

    explicit HDRGradientWindow(QWidget* parent);

    // 0..87 after a gradient button was clicked, -1 after a close without a choice.
    int chosen() const { return m_iChosenPreset; }
    GUI::CPushButton* gradientButton(int index) const { return m_Buttons.value(index); }
    QPushButton* closeButton() const { return m_pCloseButton; }

public slots:
    void gradientButtonClicked();
    void confirmClicked();
    // The plain dialog end: this window has no help column to hand back.
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    int m_iChosenPreset = -1;
    QList<GUI::CPushButton*> m_Buttons;
    QPushButton* m_pCloseButton = nullptr;
};

class HDRGrainDefaultWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    explicit HDRGrainDefaultWindow(QWidget* parent);

    // 0 or 1 after a style was clicked, -1 after a close without a choice.
    int chosen() const { return m_iChosen; }
    GUI::CPushButton* styleButton(int column) const { return m_Buttons.value(column); }

public slots:
    void graindefaultButtonClicked();
    void confirmClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    int m_iChosen = -1;
    QList<GUI::CPushButton*> m_Buttons;
};
