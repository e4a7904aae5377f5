/*
 * Converts an image to a pixmap by handing the record to the main window, or directly when there
 * is none.
 */
#include "ui/mainwindow/threadsafepixmap.h"

#include <QCoreApplication>
#include <QThread>

#include "model/pictures.h"
#include "ui/mainwindow/mainwindow.h"

CThreadSafePixmap::CThreadSafePixmap(const QImage& source) { Update(source); }

void CThreadSafePixmap::Update(const QImage& source)
{
    m_pSourceImage = &source;
    // Cleared before the request, so a conversion that is not served leaves a null pixmap and not
    // the previous picture.
    m_Pixmap = QPixmap();
    if (g_pMainWindow != nullptr) {
        g_pMainWindow->createPixmapThreadSafe(this);
        return;
    }
    // Without a main window only the GUI thread can convert.
    QCoreApplication* app = QCoreApplication::instance();
    if (app != nullptr && QThread::currentThread() == app->thread()) m_Pixmap = QPixmap::fromImage(source);
}

void CThreadSafePixmap::Install()
{
    SetPixmapMaker([](const QImage& image) { return CThreadSafePixmap(image).m_Pixmap; });
}
