/*
 * Offers the tone-mapping looks as picture buttons and remembers which one was clicked. The
 * constructor fills the name list and the button list in the same order, so one index serves both,
 * and the clicked button's place in its list is the answer. Showing the window clears the previous
 * answer, so the caller has to read it after closing and before the next showing.
 */
#include "ui/presetwindows/tmstylewindow.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

#include "gui/kit/buttons.h"
#include "gui/kit/screen.h"
#include "ui/docks/richtooltip.h"

namespace {
// The look pictures are 360 x 240; the buttons leave a thin frame around them.
constexpr QSize kButtonSize(370, 250);
constexpr QSize kPictureSize(360, 240);

// The macro only marks the keys for the translation tools; the constructor looks the text up with
// tr, whose context is the class name given here.
const char* const kLookNames[HDRTMStyleWindow::kLooks] = {
    QT_TRANSLATE_NOOP("HDRTMStyleWindow", "TMStyle 1 Name"), QT_TRANSLATE_NOOP("HDRTMStyleWindow", "TMStyle 2 Name"),
    QT_TRANSLATE_NOOP("HDRTMStyleWindow", "TMStyle 3 Name"), QT_TRANSLATE_NOOP("HDRTMStyleWindow", "TMStyle 4 Name"),
    QT_TRANSLATE_NOOP("HDRTMStyleWindow", "TMStyle 5 Name")};
}  // namespace

HDRTMStyleWindow::HDRTMStyleWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Select a TMStyle Preset"));
    const bool large = GUI::IsLargeScreen();
    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(column);

    m_pHeadline = new QLabel(tr("Welchen HDR-Stil bevorzugen Sie?"), this);
    m_pHeadline->setAlignment(Qt::AlignCenter);
    m_pHeadline->setStyleSheet(large ? QStringLiteral("QLabel { font: bold 24px; }")
                                     : QStringLiteral("QLabel { font: bold 16px; }"));
    column->addWidget(m_pHeadline);
    column->addSpacing(10);

    const QString tip = RichToolTip(tr("Tooltip TMStyleButtonPreset auswählen"));
    QHBoxLayout* row = nullptr;
    for (int i = 0; i < kLooks; ++i) {
        // A new row starts at i = 0 and i = 3, giving three looks and then two. The first pass
        // always enters here, so row is set before it is used.
        if (i % kPerRow == 0) {
            row = new QHBoxLayout();
            row->setAlignment(Qt::AlignHCenter);
            column->addLayout(row);
        }
        auto* look = new QVBoxLayout();
        row->addLayout(look);

        auto* name = new QLabel(tr(kLookNames[i]), this);
        name->setAlignment(Qt::AlignCenter);
        name->setStyleSheet(large ? QStringLiteral("QLabel { font: bold 20px; }")
                                  : QStringLiteral("QLabel { font: bold 14px; }"));
        look->addWidget(name);
        m_Names.append(name);

        auto* button = new GUI::CPushButton(this, false);
        button->setFixedSize(kButtonSize);
        button->setIconSize(kPictureSize);
        button->setToolTip(tip);
        // Icon names count from 1 while the list counts from 0: i = 0 loads "TMStyle01".
        button->setIcon(QIcon::fromTheme(QString::asprintf("TMStyle%02d", i + 1)));
        connect(button, &QPushButton::clicked, this, &HDRTMStyleWindow::tmstyleButtonClicked);
        look->addWidget(button, 0, Qt::AlignRight | Qt::AlignBottom);
        m_Buttons.append(button);
    }
}

HDRTMStyleWindow::~HDRTMStyleWindow() = default;

void HDRTMStyleWindow::showEvent(QShowEvent* event)
{
    m_iSelectedStyle = -1;
    QDialog::showEvent(event);
}

void HDRTMStyleWindow::tmstyleButtonClicked()
{
    // sender() is set only while a signal is being delivered; on a direct call it is null, the
    // search finds nothing and the result is -1.
    m_iSelectedStyle = int(m_Buttons.indexOf(qobject_cast<GUI::CPushButton*>(sender())));
    close();
}

// Leaves without recording anything, so the selection stays at -1.
void HDRTMStyleWindow::confirmClicked() { close(); }

void HDRTMStyleWindow::done(int result) { QDialog::done(result); }
