#include "ui/preview/imagepreview.h"

#include <QAction>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

#include "model/model_services.h"

HDRImagePreview::HDRImagePreview(QWidget* parent, QToolBar* toolBar)
    : QWidget(parent), m_pLabel(new QLabel(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_pLabel);

    QObject* owner = toolBar != nullptr ? static_cast<QObject*>(toolBar) : this;
    m_pPreviewModeAct = new QAction(tr("Vorschau"), owner);
    m_pPreviewModeAct->setCheckable(true);
    m_pPreviewModeAct->setChecked(PreviewMode());
    m_pRealTimeAct = new QAction(tr("Echtzeit"), owner);
    m_pRealTimeAct->setCheckable(true);
    m_pRealTimeAct->setChecked(RealTimeMode());
    m_pRefreshAct = new QAction(tr("Aktualisieren"), owner);
    m_pRefreshAct->setEnabled(false);
    if (toolBar != nullptr) {
        toolBar->addAction(m_pPreviewModeAct);
        toolBar->addAction(m_pRealTimeAct);
        toolBar->addAction(m_pRefreshAct);
    }
    connect(m_pPreviewModeAct, &QAction::toggled, this, &HDRImagePreview::previewModeToggled);
    connect(m_pRealTimeAct, &QAction::toggled, this, &HDRImagePreview::realTimeModeToggled);
    connect(m_pRefreshAct, &QAction::triggered, this, &HDRImagePreview::refreshClicked);
}

void HDRImagePreview::setPreviewPixmap(const QPixmap& pixmap)
{
    m_Pixmap = pixmap;
    m_pLabel->setPixmap(pixmap);
    ++m_iPixmapUpdates;
}

void HDRImagePreview::setRefreshEnabled(bool enabled)
{
    if (m_bRefreshLock && enabled) return;
    m_pRefreshAct->setEnabled(enabled);
}

bool HDRImagePreview::isRefreshEnabled() const { return m_pRefreshAct->isEnabled(); }
