#pragma once
// A small clickable thumbnail with a highlight frame: the exposure group box's picture and weight-map
// thumbnails, the presets and timeline docks' pictures and the batch window's labels. Windows configure
// it through its public members after construction.
#include <QLabel>

class HDRExposureLabel : public QLabel {
    Q_OBJECT
public:
    explicit HDRExposureLabel(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // Thumbnail size of the screen class: extra / 2 + 104 wide, (extra / 2 x 3) / 4 + 60 high.
    static QSize ThumbnailSizeFor(int desktopWidth, int desktopHeight);

    // Applies and stores the highlight while highlighting is enabled; otherwise nothing.
    void setHighlighted(bool on);
    // The selected or plain look, without touching the stored state.
    void applyHighlightStyle(bool on);
    void setLabelSize(int width, int height) { setFixedSize(width, height); }

    bool m_bHighlighted = false;
    bool m_bHighlightEnabled = true;
    // A click on a highlighted label leaves it highlighted.
    bool m_bKeepSelected = false;
    // Presses emit nothing and change nothing.
    bool m_bClickDisabled = false;
    // The highlighted border is this plus 2 pixels.
    int m_iBorderWidth = 2;

signals:
    void clicked();
    void doubleClicked();
    void entered();
    void left();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
