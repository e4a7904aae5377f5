#pragma once
// One colour shown as three number fields (red, green, blue, or hue, saturation, lightness) and,
// optionally, as a small colour field beside them. The colour adjust and RAW adjust windows show colours
// with it; an edited field rebuilds the colour and reports the change.
#include <QColor>
#include <QLabel>
#include <QSize>
#include <QWidget>
#include <memory>

class QHBoxLayout;
class QPixmap;

namespace GUI {

class CSpinBoxExt;

class CColorElement : public QWidget {
    Q_OBJECT
public:
    enum EMode : int {
        eMODE_RGB = 0,         // red, green, blue fields 0..255
        eMODE_HSL = 1,         // hue 0..359, saturation and lightness 0..255
        eMODE_FIELD_ONLY = 2,  // no fields, the colour field only
    };

    // The label that shows the colour: a 1 x 1 pixmap scaled to its size, framed in the style.
    class CNestedColorFieldLabel : public QLabel {
    public:
        using QLabel::QLabel;

    protected:
        void showEvent(QShowEvent* event) override;
    };

    // withField: a square colour field of screen-scaled side 20 beside the fields.
    CColorElement(int mode, bool withField, QWidget* parent = nullptr);
    // A field of the given size; (0, 0) for none.
    CColorElement(int mode, QSize fieldSize, QWidget* parent = nullptr);
    ~CColorElement() override;

    // Shows the colour in the fields (without their signals) and the field; emits nothing. A colour
    // equal to the shown one changes nothing.
    void SetColor(const QColor& color);
    QColor GetColor() const { return m_Color; }
    // The three fields read-only or editable; only in the RGB and HSL modes.
    void SetReadOnly(bool readOnly);

    int Mode() const { return m_iMode; }
    CSpinBoxExt* Field(int index) const;
    CNestedColorFieldLabel* ColorField() const { return m_pColorField; }

signals:
    void SigValueChanged();

public slots:
    // A field was edited: the colour is rebuilt from the three fields.
    void OnComponentChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    void Init(int mode, QSize fieldSize);
    void CreateSpinBoxes(bool hsl);
    void CreateColorField(QHBoxLayout* layout, QSize size);
    void UpdateSpinBoxes();
    void FillColorField();

    int m_iMode = eMODE_RGB;
    QColor m_Color = QColor(0, 0, 0, 255);
    CSpinBoxExt* m_pFields[3] = {};
    CNestedColorFieldLabel* m_pColorField = nullptr;
    std::unique_ptr<QPixmap> m_pFieldPixmap;
};

}  // namespace GUI
