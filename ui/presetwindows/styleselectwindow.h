#pragma once
// The free interface colour: a colour field with a marker, a swatch of the colour under the marker, and
// the bright-palette and round-corner switches. The caller hands in the current colour and corner flag
// with setCurrentStyle, runs the window and reads m_iStyleColor and m_bRoundDesign back; only
// "Übernehmen" changes them.
#include <QLabel>

#include "gui/kit/dialogs.h"

class QCheckBox;
class QPushButton;

// A picture label that reports where it is pressed or dragged, as fractions of its size kept a little
// inside the edges.
class HDRStyleColorLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    ~HDRStyleColorLabel() override;

signals:
    void valueSelected(float x, float y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void report(const QPointF& position);
};

class HDRStyleSelectWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    explicit HDRStyleSelectWindow(QWidget* parent);
    ~HDRStyleSelectWindow() override;

    // Committed and working values alike; the bright switch follows the colour when the window shows.
    void setCurrentStyle(int color, bool roundDesign);
    // Draws the field with its marker at (x, y), takes the colour under it as the working colour and
    // fills the swatch with it.
    void updateColorPreview(float x, float y);

    int workingColor() const { return m_iWorkingColor; }
    bool workingRoundDesign() const { return m_bWorkingRoundDesign; }
    QPointF markerPosition() const { return QPointF(m_fMarkerX, m_fMarkerY); }
    HDRStyleColorLabel* colorField() const { return m_pColorField; }
    HDRStyleColorLabel* swatch() const { return m_pSwatch; }
    QCheckBox* brightCheckBox() const { return m_pBrightCheckBox; }
    QCheckBox* roundCheckBox() const { return m_pRoundCheckBox; }
    QPushButton* confirmButton() const { return m_pConfirmButton; }
    QPushButton* discardButton() const { return m_pDiscardButton; }

    // What the caller reads after the window has closed.
    int m_iStyleColor = 0;
    bool m_bRoundDesign = false;

public slots:
    void styleColorSelected(float x, float y);
    void brightCheckBoxClicked();
    void borderCheckBoxClicked();
    void discardClicked();
    void confirmClicked();
    // The plain dialog end: this window has no help column to hand back.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    int m_iWorkingColor = 0;
    bool m_bWorkingRoundDesign = false;
    float m_fMarkerX = 0.5f;
    float m_fMarkerY = 0.5f;
    bool m_bLarge = false;

    HDRStyleColorLabel* m_pColorField = nullptr;
    HDRStyleColorLabel* m_pSwatch = nullptr;
    QCheckBox* m_pBrightCheckBox = nullptr;
    QCheckBox* m_pRoundCheckBox = nullptr;
    QPushButton* m_pConfirmButton = nullptr;
    QPushButton* m_pDiscardButton = nullptr;
};
