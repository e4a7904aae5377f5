/*
 * Builds two windows of picture buttons and remembers which button was clicked. Each constructor
 * appends its buttons to a list in display order, and the click slot turns the sending button into
 * its position there and closes the window. Showing a window resets the choice to -1, so a caller
 * reads the result after the window has closed and before showing it again. The slots set no
 * dialog result code, so chosen() is what tells a choice from a plain close.
 */
#include "ui/presetwindows/choosers.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/kit/buttons.h"
#include "gui/kit/screen.h"
#include "ui/presets/presettexts.h"

// ---- Gradient chooser

HDRGradientWindow::HDRGradientWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Select a Gradient Preset"));
    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(column);

    const int side = GUI::IsLargeScreen() ? 92 : 72;
    const QString tip = preset_texts::ToolTip(tr("Tooltip GradientButtonPreset auswählen"));
    QHBoxLayout* row = nullptr;
    for (int i = 0; i < kButtons; ++i) {
        // A new row starts at every eighth button: index 7 ends the first row, index 8 opens the
        // second, and 88 buttons fill 11 rows.
        if (i % kColumns == 0) {
            row = new QHBoxLayout();
            column->addLayout(row);
        }
        auto* button = new GUI::CPushButton(this, false);
        button->setFixedSize(side, side);
        button->setToolTip(tip);
        // The pictures fill the button but for a thin frame.
        button->setIconSize(QSize(side - 8, side - 8));
        // Picture names count from 1 while the choice counts from 0: Gradient01 belongs to index 0
        // and Gradient88 to index 87.
        button->setIcon(QIcon::fromTheme(QString::asprintf("Gradient%02d", i + 1)));
        connect(button, &QPushButton::clicked, this, &HDRGradientWindow::gradientButtonClicked);
        row->addWidget(button, 0, Qt::AlignRight | Qt::AlignBottom);
        m_Buttons.append(button);
    }

    auto* last = new QHBoxLayout();
    column->addLayout(last);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(106, 34);
    m_pCloseButton->setToolTip(preset_texts::ToolTip(tr("Fenster schließen")));
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRGradientWindow::confirmClicked);
    last->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
}

void HDRGradientWindow::showEvent(QShowEvent* event)
{
    // Without this reset, a second run closed without a choice would still report the button of
    // the first run.
    m_iChosenPreset = -1;
    HDRInfoDialog::showEvent(event);
}

void HDRGradientWindow::gradientButtonClicked()
{
    // sender() is valid only while a signal is being delivered. In a direct call it is null, which
    // is not in the list, and the choice becomes -1.
    m_iChosenPreset = int(m_Buttons.indexOf(qobject_cast<GUI::CPushButton*>(sender())));
    close();
}

void HDRGradientWindow::confirmClicked() { close(); }

void HDRGradientWindow::done(int r) { QDialog::done(r); }

// ---- Grain-default chooser

HDRGrainDefaultWindow::HDRGrainDefaultWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Select a GrainDefault Preset"));
    const bool large = GUI::IsLargeScreen();
    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(column);

    auto* question = new QLabel(tr("Welchen GrainDefault-Stil bevorzugen Sie?"), this);
    question->setAlignment(Qt::AlignCenter);
    question->setStyleSheet(large ? QStringLiteral("QLabel { font: bold 24px; }")
                                  : QStringLiteral("QLabel { font: bold 18px; }"));
    column->addWidget(question, 0, Qt::AlignCenter);
    column->addSpacing(10);

    auto* row = new QHBoxLayout();
    row->setAlignment(Qt::AlignCenter);
    column->addLayout(row);
    // QT_TR_NOOP only marks the texts for the translation tools; the translation itself happens at
    // tr() in the loop.
    const char* names[2] = {QT_TR_NOOP("GrainDefault 1 Name"), QT_TR_NOOP("GrainDefault 2 Name")};
    const char* tips[2] = {QT_TR_NOOP("Tooltip GrainDefaultButton inaktiv auswählen"),
                           QT_TR_NOOP("Tooltip GrainDefaultButton aktiv auswählen")};
    for (int i = 0; i < 2; ++i) {
        auto* styleColumn = new QVBoxLayout();
        row->addLayout(styleColumn);
        auto* name = new QLabel(tr(names[i]), this);
        name->setAlignment(Qt::AlignCenter);
        name->setStyleSheet(large ? QStringLiteral("QLabel { font: bold 20px; }")
                                  : QStringLiteral("QLabel { font: bold 15px; }"));
        styleColumn->addWidget(name, 0, Qt::AlignCenter);
        auto* button = new GUI::CPushButton(this, false);
        button->setFixedSize(504, 384);
        // Four pixels of frame remain on each side: 504 - 8 = 496 and 384 - 8 = 376.
        button->setIconSize(QSize(496, 376));
        button->setIcon(QIcon::fromTheme(QString::asprintf("graindefault_%02d", i + 1)));
        button->setToolTip(preset_texts::ToolTip(tr(tips[i])));
        connect(button, &QPushButton::clicked, this, &HDRGrainDefaultWindow::graindefaultButtonClicked);
        styleColumn->addWidget(button, 0, Qt::AlignRight | Qt::AlignBottom);
        // The order of appending gives chosen() its meaning: 0 is the left style with
        // graindefault_01, 1 the one with graindefault_02.
        m_Buttons.append(button);
    }
}

void HDRGrainDefaultWindow::showEvent(QShowEvent* event)
{
    m_iChosen = -1;
    HDRInfoDialog::showEvent(event);
}

void HDRGrainDefaultWindow::graindefaultButtonClicked()
{
    m_iChosen = int(m_Buttons.indexOf(qobject_cast<GUI::CPushButton*>(sender())));
    close();
}

void HDRGrainDefaultWindow::confirmClicked() { close(); }

// Calls QDialog directly and so passes over whatever HDRInfoDialog does at the end of a dialog, as
// in the gradient window.
void HDRGrainDefaultWindow::done(int r) { QDialog::done(r); }
