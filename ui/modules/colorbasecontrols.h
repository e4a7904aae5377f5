#pragma once
// The hue, saturation and value sliders of one side of a colour layer. The group only presents them and says when the
// user has finished changing one; the layer panel reads and sets the values.
#include <QWidget>

namespace GUI {
class CSlider;
}

namespace ColorModule {

// Width of the colour adjust window's right column (630, 530 or 460 pixels by desktop class) less a screen-scaled
// inset.
int ColumnWidth(int inset);
// A tool tip of the colour adjust window: the text as a small heading.
QString ToolTipText(const QString& text);

class CColorBaseControls : public QWidget {
    Q_OBJECT
public:
    enum EMode : int {
        eSOURCE = 0,       // saturation and value from 10
        eDESTINATION = 1,  // saturation and value from 0
    };
    // Any other mode builds no sliders.
    CColorBaseControls(int mode, QWidget* parent);

    int Mode() const { return m_iMode; }

    GUI::CSlider* m_pHueSlider = nullptr;  // 0..359 degrees
    GUI::CSlider* m_pSatSlider = nullptr;  // .. 100 %
    GUI::CSlider* m_pValSlider = nullptr;  // .. 100 %

signals:
    void SigHueFinished();
    void SigSatFinished();
    void SigValFinished();

public slots:
    void OnHue();
    void OnSat();
    void OnVal();

private:
    int m_iMode;
};

}  // namespace ColorModule
