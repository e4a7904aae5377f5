#pragma once
// A pixmap made from an image on the GUI thread, whichever thread asks: QPixmap may only be created
// there. On the GUI thread the pixmap is made at once; from another thread the request is queued to the
// main window and the asking thread waits until the GUI thread has served it. Requests from several
// threads at once never share anything: each carries its own image, result and done flag. A worker
// waiting while the program shuts down gets a null pixmap instead of waiting for ever. The GUI thread
// must not be waiting for the asking worker meanwhile (it would never serve the request).
#include <QImage>
#include <QPixmap>

struct CThreadSafePixmap {
    // source must stay valid until the constructor returns.
    explicit CThreadSafePixmap(const QImage& source);
    // Converts another image into this record's pixmap.
    void Update(const QImage& source);

    const QImage* m_pSourceImage = nullptr;
    QPixmap m_Pixmap;

    // Makes the image model's pictures go through this class.
    static void Install();
};
