#pragma once
// The two widgets inside the central image view: the scroll area that pans the picture while a mouse
// button is held (and shows the unprocessed image while the right button is down), and the picture label
// that paints the pixmap scaled to its own size with the overlays the engine switches ask for (radius
// circle, navigator thumbnail while dragging, film strip of a slider animation, thumbnail-job progress),
// reports the pixel under the pointer and turns wheel turns into zoom requests.
#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QScrollArea>
#include <QString>
#include <functional>

class QMouseEvent;
class QWheelEvent;
class QEnterEvent;
class QPaintEvent;
class QResizeEvent;

class _QScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit _QScrollArea(QWidget* parent);

    bool isPressed() const { return m_bPressed; }
    bool pressedWithLeftButton() const { return m_bLeftButton; }
    // Squared distance of the pointer from the press position, in pixels.
    int dragDistance2() const { return m_iDragDistance2; }

signals:
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX, quint32 uiScrollStartY);
    void sizeUpdated();
    void drawQuit();
    void doubleClick();
    // true: show the unprocessed image; false: back to the result.
    void SigSwapImage(bool bSource);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPoint m_PressPos;
    int m_iScrollStartX = 0;
    int m_iScrollStartY = 0;
    bool m_bPressed = false;
    int m_iDragDistance2 = 0;
    bool m_bLeftButton = false;
};

class _QPreviewLabel : public QLabel {
    Q_OBJECT
public:
    explicit _QPreviewLabel(_QScrollArea* scrollArea);
    ~_QPreviewLabel() override;

    // The pixmap pixel under the label point: one scale factor (pixmap width / label width) for both axes.
    QPoint pixelAt(const QPoint& labelPos) const;

    // The pick state of the position picker (4: its pipette is active); the magnifier shows only then
    // and while an override cursor is set. Installed by the post-processing side; none reads 0.
    using PickStateSource = std::function<int()>;
    static void setPickStateSource(PickStateSource source);

    // The 105 x 105 magnifier of the 7 x 7 pixels around pixel (clamped 3 pixels inside the pixmap).
    QImage magnifierImage(const QPoint& pixel) const;
    QLabel* magnifier() const { return m_pMagnifier; }
    bool navigatorShown() const { return m_bNavigator; }
    int filmStripCounter() const { return m_iFilmCounter; }

    // The remaining-time text of a thumbnail job at progress (0..1) after elapsedMs.
    static QString remainingTimeText(float progress, float elapsedMs);

signals:
    void moveSignal(QPoint pos, QRgb rgb);
    void leaveSignal();
    void wheelZoom(qint32 iDelta, QPoint iPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool magnifierWanted() const;
    void updateMagnifier(const QPoint& pixel, const QPoint& globalPos);
    void paintRadius(class QPainter& painter);
    void paintNavigator(class QPainter& painter);
    void paintFilmStrip(class QPainter& painter);
    void paintThumbnailJob(class QPainter& painter);
    // Text drawn black, then in colour two pixels up and left; band in viewport coordinates.
    void paintBandText(class QPainter& painter, const QRect& band, const QString& text, const QFont& font,
                       const QColor& colour) const;

    _QScrollArea* m_pScrollArea;
    QLabel* m_pMagnifier;
    bool m_bNavigator = false;
    int m_iFilmCounter = 0;
    QImage m_FilmStrip;
};
