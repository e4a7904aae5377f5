#include "ui/mainwindow/threadsafepixmap.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include "model/pictures.h"

CThreadSafePixmap::CThreadSafePixmap(const QImage& source) : m_Source(source)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) return;
    if (QThread::currentThread() == app->thread()) {
        m_Pixmap = QPixmap::fromImage(m_Source);
        return;
    }
    QMetaObject::invokeMethod(app, [this] { m_Pixmap = QPixmap::fromImage(m_Source); },
                              Qt::BlockingQueuedConnection);
}

void CThreadSafePixmap::Install()
{
    SetPixmapMaker([](const QImage& image) { return CThreadSafePixmap(image).m_Pixmap; });
}
