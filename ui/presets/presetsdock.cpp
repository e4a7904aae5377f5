#include "ui/presets/presetsdock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "model/postprocessing/render.h"
#include "ui/mainwindow/mainwindow.h"

HDRPresetsDockWidget* g_pPresetsDockWidget = nullptr;

HDRPresetGroupBox::HDRPresetGroupBox(CPostProcessing* preset, QWidget* parent)
    : QWidget(parent),
      m_pPreset(preset),
      m_pPreviewLabel(new QLabel(this)),
      m_pResetButton(new QPushButton(this)),
      m_pSaveButton(new QPushButton(this))
{
    auto* layout = new QVBoxLayout(this);
    m_pPreviewLabel->setFixedSize(160, 107);
    layout->addWidget(m_pPreviewLabel);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(m_pResetButton);
    buttons->addWidget(m_pSaveButton);
    layout->addLayout(buttons);
    m_pResetButton->setEnabled(false);
    m_pSaveButton->setEnabled(false);
}

void HDRPresetGroupBox::refreshPreview()
{
    m_pPreviewLabel->setPixmap(CreateWorkBufferPixmap(false, true));
}

HDRPresetsDockWidget::HDRPresetsDockWidget(const QString& title, QWidget* parent) : HDRDockWidget(title, parent)
{
    g_pPresetsDockWidget = this;
    m_PreviewTimer.setInterval(kPreviewIntervalMs);
    connect(&m_PreviewTimer, &QTimer::timeout, this, &HDRPresetsDockWidget::createOnePreview);
}

HDRPresetsDockWidget::~HDRPresetsDockWidget()
{
    if (g_pPresetsDockWidget == this) g_pPresetsDockWidget = nullptr;
}

void HDRPresetsDockWidget::getDescription(QString& out)
{
    out = tr("Ein Klick auf eine Voreinstellung wendet sie auf das Bild an.");
}

void HDRPresetsDockWidget::startPreviewTimer(int intervalMs)
{
    ++m_iPreviewTimerStarts;
    m_PreviewTimer.start(intervalMs);
}

void HDRPresetsDockWidget::waitForPreviews()
{
    m_PreviewTimer.stop();
    QElapsedTimer waited;
    waited.start();
    while (m_bPreviewRunning && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void HDRPresetsDockWidget::updatePresetPreviews(int mode)
{
    waitForPreviews();
    resetCalculatedStates();
    if (mode == 1 && m_pSelected != nullptr && g_pMainWindow != nullptr)
        g_pMainWindow->updatePostProcessing(m_pSelected->preset(), m_pSelected, false);
}

void HDRPresetsDockWidget::resetCalculatedStates()
{
    for (HDRPresetGroupBox* box : findChildren<HDRPresetGroupBox*>()) box->setCalculated(false);
}

void HDRPresetsDockWidget::createOnePreview()
{
    // Until the dock lists entries there is nothing to compute: the timer stops itself.
    m_PreviewTimer.stop();
}
