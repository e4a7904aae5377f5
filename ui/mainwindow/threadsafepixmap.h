#pragma once
// A pixmap made from an image on the GUI thread, whichever thread asks: QPixmap may only be created
// there. On the GUI thread the pixmap is made directly; elsewhere the request is queued to the GUI thread
// and the asking thread waits for it (the GUI thread must not be waiting for the asker meanwhile).
#include <QImage>
#include <QPixmap>

struct CThreadSafePixmap {
    explicit CThreadSafePixmap(const QImage& source);

    QImage m_Source;
    QPixmap m_Pixmap;

    // Makes the image model's pictures go through this class.
    static void Install();
};
