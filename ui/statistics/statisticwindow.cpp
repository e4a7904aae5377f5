/*
 * Builds a fixed-size dialog that shows the report of an HDRStatistic as HTML. The constructor
 * only lays out the browser and the exit button; the text arrives in showEvent, so counts made
 * while the window stays open appear at the next show. The statistic is borrowed, not owned: it
 * must outlive its last use here.
 */
#include "ui/statistics/statisticwindow.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "gui/kit/screen.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/statistics/statistic.h"

HDRStatisticWindow::HDRStatisticWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Statistic Window Title"));
    const bool large = GUI::IsLargeScreen();
    auto* column = new QVBoxLayout();
    MainLayout()->addLayout(column);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    m_pBrowser = new QTextBrowser(this);
    column->addWidget(m_pBrowser);
    m_pBrowser->setReadOnly(true);
    m_pBrowser->setFixedSize(large ? QSize(800, 800) : QSize(600, 600));
    m_pBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pBrowser->setOpenExternalLinks(true);

    auto* row = new QHBoxLayout();
    column->addLayout(row);
    m_pExitButton = new QPushButton(tr("Statistic Exit"), this);
    row->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    m_pExitButton->setFixedSize(large ? QSize(106, 42) : QSize(76, 34));
    m_pExitButton->setToolTip(QStringLiteral("<H4><p>") + tr("tooltip StatistikWindow verlassen") +
                              QStringLiteral("</p></H4><p></p>"));
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRStatisticWindow::exitClicked);
}

HDRStatisticWindow::~HDRStatisticWindow() = default;

void HDRStatisticWindow::showEvent(QShowEvent* event)
{
    // An object given through setStatistic wins over the main window's. The cast yields null when
    // the parent is missing or of another type; the browser then keeps the content it had, and the
    // window still opens.
    HDRStatistic* statistic = m_pStatistic;
    if (statistic == nullptr) {
        if (const auto* main = qobject_cast<const HDRMainWindow*>(parentWidget())) statistic = main->statistic();
    }
    if (statistic != nullptr) m_pBrowser->setHtml(statistic->getStatisticReport());
    QDialog::showEvent(event);
}

void HDRStatisticWindow::exitClicked() { close(); }

void HDRStatisticWindow::done(int result) { QDialog::done(result); }
