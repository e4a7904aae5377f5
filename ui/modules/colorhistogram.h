#pragma once
// The histogram section of the colour adjust window: the red, green, blue and luminance histogram of the window's
// result image, and the colour under the mouse in the image view as a swatch, RGB and HSL values.
#include <QColor>
#include <QImage>

#include "gui/base/buffers.h"
#include "gui/kit/labels.h"
#include "ui/modules/colordisplaycontrols.h"

class CColorModule;
class HDRCollapsible;

namespace GUI {
class CColorElement;
}

namespace ColorModule {

class CHistogrammImage : public GUI::CBaseLabel {
    Q_OBJECT
public:
    CHistogrammImage(QWidget* parent, CColorModule* window);
    ~CHistogrammImage() override;

    // Redraws the picture from the result image at the widget's size; false without a result image or when the
    // drawing failed. Throws Helper::CExceptionInvalidParameter for an empty widget.
    bool Update();
    void CleanUp();
    const QImage& Picture() const { return m_Picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CColorModule* m_pWindow;
    Helper::CARGB32Buffer m_Buffer;
    QImage m_Picture;
};

class CHistogrammControls : public CControlBase {
    Q_OBJECT
public:
    explicit CHistogrammControls(CColorModule* window);
    ~CHistogrammControls() override;

    CHistogrammImage* Image() const { return m_pImage; }
    HDRCollapsible* Section() const { return m_pSection; }
    GUI::CColorElement* Swatch() const { return m_pSwatch; }
    GUI::CColorElement* RGBElement() const { return m_pRGB; }
    GUI::CColorElement* HSLElement() const { return m_pHSL; }

signals:
    void SigUpdate(uint uiUpdateFlags);

public slots:
    void OnSetMouseColor(bool bVisible, QColor Color);

private:
    CColorModule* m_pWindow;
    HDRCollapsible* m_pSection = nullptr;
    CHistogrammImage* m_pImage = nullptr;
    GUI::CColorElement* m_pSwatch = nullptr;
    GUI::CColorElement* m_pRGB = nullptr;
    GUI::CColorElement* m_pHSL = nullptr;
};

}  // namespace ColorModule
