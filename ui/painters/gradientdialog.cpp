/*
 * Builds a grid of numbered icon buttons and reports which one was released. The constructor maps
 * each button to its number through one signal mapper and names it after the same number. A
 * release passes through the mapper to OnItem, which stores the number before accepting; the close
 * button rejects and leaves the stored number as it was. GradientButton finds a button by its
 * name, so the dialog keeps no list of them.
 */
#include "ui/painters/gradientdialog.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSignalMapper>
#include <QVBoxLayout>

#include "gui/kit/buttons.h"
#include "gui/kit/screen.h"
#include "model/painter/painter_buffers.h"
#include "ui/painters/sepa_controlbase.h"

CGradientDialog::CGradientDialog(QWidget* parent) : GUI::CDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Selective Painter Gradient Window"));
    auto* column = new QVBoxLayout(this);

    // The pictures are 80 pixels square; the buttons grow only on a large desktop.
    const int side = GUI::IsLargeScreen() ? 92 : 72;
    auto* mapper = new QSignalMapper(this);
    connect(mapper, &QSignalMapper::mappedInt, this, &CGradientDialog::OnItem);
    for (int row = 0; row < kRows; ++row) {
        auto* line = new QHBoxLayout;
        column->addLayout(line);
        for (int c = 0; c < kColumns; ++c) {
            // Numbers start at 1: row 2, column 3 gives 2 * 8 + 3 + 1 = 20. The number is padded
            // to two digits, so 5 becomes "Gradient05", and that name also picks the theme icon.
            const int n = row * kColumns + c + 1;
            auto* button = new GUI::CPushButton(this);
            button->setObjectName(QStringLiteral("Gradient%1").arg(n, 2, 10, QLatin1Char('0')));
            button->setFixedSize(side, side);
            button->setIcon(QIcon::fromTheme(button->objectName()));
            button->setIconSize(QSize(side - 12, side - 12));
            line->addWidget(button);
            mapper->setMapping(button, n);
            // The overload without arguments looks up the number by the sending button, so
            // setMapping must have been called for it.
            connect(button, &QPushButton::released, mapper, qOverload<>(&QSignalMapper::map));
        }
    }

    column->addSpacing(screenScaled(34) / 2);
    auto* closeRow = new QHBoxLayout;
    m_pClose = new QPushButton(tr("Schließen"), this);
    m_pClose->setFixedSize(int(float(screenScaled(76)) * 2.5f), screenScaled(34));
    m_pClose->setToolTip(SePa_ToolTip(tr("Selective Painter Gradient Window Close")));
    closeRow->addWidget(m_pClose);
    column->addLayout(closeRow);
    column->setAlignment(closeRow, Qt::AlignRight);
    connect(m_pClose, &QPushButton::clicked, this, &CGradientDialog::OnClose);
}

GUI::CPushButton* CGradientDialog::GradientButton(int n) const
{
    if (n < 1 || n > kGradients) return nullptr;
    // The name format must stay the same as in the constructor, or the search returns null.
    return findChild<GUI::CPushButton*>(QStringLiteral("Gradient%1").arg(n, 2, 10, QLatin1Char('0')),
                                        Qt::FindDirectChildrenOnly);
}

void CGradientDialog::OnItem(int n)
{
    SePa_Trace(QStringLiteral("CGradientDialog::OnItem(): %1").arg(n));
    m_iGradient = n;
    accept();
}

void CGradientDialog::OnClose()
{
    SePa_Trace(QStringLiteral("CGradientDialog::OnClose(): "));
    reject();
}
