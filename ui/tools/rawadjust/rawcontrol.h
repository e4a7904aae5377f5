#pragma once
// The rows of the RAW adjust panel. Every row is a kit widget made from a descriptor, plus a small common
// part: an active flag, a process-wide serial number, its group and a copy of its descriptor. A row that
// is not active refuses to become visible, so opening a section shows only what suits the image.
// Layout rows (separators, headlines) list the serials of the controls below them and are active while
// one of those is; three custom rows host controls of their own (colour picker, grid, rotate picker).
#include <QColor>
#include <QPixmap>
#include <QVarLengthArray>
#include <QWidget>
#include <cstdio>

#include "gui/kit/buttons.h"
#include "gui/kit/collapsible.h"
#include "gui/kit/sliders.h"
#include "gui/kit/spinboxes.h"
#include "ui/tools/rawadjust/rawdescriptors.h"

class QLabel;
class CRawModuleControls;

// Item ids of the custom rows and of the controls they host.
enum ERawModuleCustomItem : int {
    eITEM_WB_RED = 1,  // green 2, blue 3: the colour picker's spin boxes
    eITEM_COLORPICKER = 4,
    eITEM_GRID = 72,
    eITEM_ROTATE = 75,  // the rotate picker's slider
    eITEM_ROTATEPICKER = 76,
};

// The tool-tip form of the panel: the text as a small heading.
QString RawToolTip(const QString& text);
// What the window's right column adds to its 370 pixels by screen class: 250 large, 150 medium, 80 small.
int RawColumnExtraWidth();

class CRawModuleControlBase {
public:
    explicit CRawModuleControlBase(int group);
    virtual ~CRawModuleControlBase() = default;
    CRawModuleControlBase(const CRawModuleControlBase&) = delete;
    CRawModuleControlBase& operator=(const CRawModuleControlBase&) = delete;

    virtual bool IsSeperator() const { return false; }
    virtual const SRawModuleValueDescBase& BaseDesc() const = 0;
    virtual QWidget* AsWidget() = 0;
    // Marks the descriptor's value active in the content registry (nothing for rows without value).
    virtual void ActivateValue() = 0;

    bool IsActive() const { return m_bActive; }
    void SetActive(bool active) { m_bActive = active; }
    int Serial() const { return m_iSerial; }
    int Group() const { return m_iGroup; }
    int Item() const { return BaseDesc().iItem; }
    // The serial the next control will get.
    static int NextSerial();

protected:
    // The refusal every row shares: true when a show request must become a hide.
    bool RefuseShow(bool visible) const;

    bool m_bActive = false;
    int m_iSerial;
    int m_iGroup;
};

// A kit widget with the common part. The widget is built from the trailing arguments.
template <typename Widget, typename Desc>
class CRawModuleControl : public Widget, public CRawModuleControlBase {
public:
    template <typename... Args>
    CRawModuleControl(int group, const Desc& desc, Args&&... widgetArgs)
        : Widget(std::forward<Args>(widgetArgs)...), CRawModuleControlBase(group), m_Desc(desc)
    {
    }

    void setVisible(bool visible) override { Widget::setVisible(visible && !RefuseShow(visible)); }

    const Desc& GetDesc() const { return m_Desc; }
    const SRawModuleValueDescBase& BaseDesc() const override { return m_Desc; }
    QWidget* AsWidget() override { return this; }
    void ActivateValue() override { m_Desc.ActivateValue(); }

protected:
    Desc m_Desc;
};

class CRawModuleSlider : public CRawModuleControl<GUI::CSlider, SRawModuleSliderDesc> {
    Q_OBJECT
public:
    // A slider at its minimum whose default is the descriptor's (0 for an empty range), marked while
    // it differs from it.
    CRawModuleSlider(QWidget* parent, int group, const SRawModuleSliderDesc& desc);
};

class CRawModuleSpinBox : public CRawModuleControl<GUI::CSpinBoxExt, SRawModuleSpinBoxDesc> {
    Q_OBJECT
public:
    // An arrowless box at its minimum, default the descriptor's.
    CRawModuleSpinBox(QWidget* parent, int group, const SRawModuleSpinBoxDesc& desc);
};

class CRawModuleCheckBox : public CRawModuleControl<GUI::CCheckBox, SRawModuleCheckBoxDesc> {
    Q_OBJECT
public:
    CRawModuleCheckBox(QWidget* parent, int group, const SRawModuleCheckBoxDesc& desc);
};

class CRawModuleCustomControl : public CRawModuleControl<QWidget, SRawModuleCustomControlDesc> {
    Q_OBJECT
public:
    CRawModuleCustomControl(QWidget* parent, int group, const SRawModuleCustomControlDesc& desc)
        : CRawModuleControl(group, desc, parent)
    {
    }
    // The control's own state back to its defaults (run before every opening).
    virtual void SetDefaults() = 0;
    // Child widgets in line with the state, without signals.
    virtual void UpdateWidgets() = 0;
};

template <typename Desc>
class CRawModuleLayoutControlBase : public CRawModuleControl<QWidget, Desc> {
public:
    CRawModuleLayoutControlBase(QWidget* panel, int group, const Desc& desc)
        : CRawModuleControl<QWidget, Desc>(group, desc, panel), m_pPanel(panel)
    {
    }
    void AddCovered(int serial) { m_Covered.append(serial); }
    const QVarLengthArray<int, 256>& Covered() const { return m_Covered; }
    QString TypeName() const { return m_strTypeName; }

protected:
    QWidget* m_pPanel;
    QVarLengthArray<int, 256> m_Covered;
    QString m_strTypeName = QStringLiteral("Unknown");
};

class CRawModuleLayoutControlSeperator : public CRawModuleLayoutControlBase<SRawModuleSeperatorDesc> {
    Q_OBJECT
public:
    // Height fixed to the descriptor's; with a line 7 pixels more, the line at the bottom.
    CRawModuleLayoutControlSeperator(QWidget* panel, int group, const SRawModuleSeperatorDesc& desc);
    bool IsSeperator() const override { return true; }
};

class CRawModuleLayoutControlHeadline : public CRawModuleLayoutControlBase<SRawModuleHeadlineDesc> {
    Q_OBJECT
public:
    CRawModuleLayoutControlHeadline(QWidget* panel, int group, const SRawModuleHeadlineDesc& desc);
    QLabel* Label() const { return m_pLabel; }

private:
    QLabel* m_pLabel;
};

// "Farbe", pipette and reset buttons, the three colour spin boxes (items 1, 2, 3) and a swatch.
class CRawModuleColorPicker : public CRawModuleCustomControl {
    Q_OBJECT
public:
    CRawModuleColorPicker(CRawModuleControls* panel, int group, const SRawModuleCustomControlDesc& desc);
    void SetDefaults() override {}
    void UpdateWidgets() override;

    GUI::CPushButton* PipetteButton() const { return m_pPipetteButton; }
    GUI::CPushButton* ResetButton() const { return m_pResetButton; }
    QColor SwatchColor() const { return m_SwatchColor; }
    CRawModuleSpinBox* SpinBox(int channel) const { return m_pSpinBoxes[channel]; }

signals:
    void SigControlUpdate();
    void SigPickColor(bool on);

public slots:
    void OnControlUpdated();
    void OnPickColor(bool on);
    void OnSetColor(QColor color);
    void OnResetColor();

private:
    CRawModuleControls* m_pPanel;
    GUI::CPushButton* m_pPipetteButton;
    GUI::CPushButton* m_pResetButton;
    QLabel* m_pSwatchLabel;
    QPixmap m_SwatchPixmap;
    QColor m_SwatchColor;
    CRawModuleSpinBox* m_pSpinBoxes[3] = {};
};

// The grid drawn over the preview: switch, cell size and opacity. Its state lives only here.
class CRawModuleGridControl : public CRawModuleCustomControl {
    Q_OBJECT
public:
    CRawModuleGridControl(QWidget* panel, int group, const SRawModuleCustomControlDesc& desc);
    void SetDefaults() override;
    void UpdateWidgets() override;

    bool IsEnabled() const { return m_bEnabled; }
    float Size() const { return m_fSize; }
    float Opacity() const { return m_fOpacity; }
    GUI::CPushButton* GridButton() const { return m_pGridButton; }
    GUI::CSlider* SizeSlider() const { return m_pSizeSlider; }
    GUI::CSlider* OpacitySlider() const { return m_pOpacitySlider; }

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnGridEnable(bool on);
    void OnGridSize();
    void OnGridOpacity();

private:
    bool m_bEnabled = false;
    float m_fSize = 0.5f;
    float m_fOpacity = 0.5f;
    GUI::CPushButton* m_pGridButton;
    GUI::CSlider* m_pSizeSlider;
    GUI::CSlider* m_pOpacitySlider;
};

// Pick button, the rotation slider (item 75) and the show-angle button.
class CRawModuleRotatePicker : public CRawModuleCustomControl {
    Q_OBJECT
public:
    CRawModuleRotatePicker(CRawModuleControls* panel, int group, const SRawModuleCustomControlDesc& desc);
    void SetDefaults() override;
    void UpdateWidgets() override;

    bool IsShowAngle() const { return m_bShowAngle; }
    int LineWidth() const { return m_iLineWidth; }
    // 1 pixel, 3 on a primary screen larger than 1920 x 1080 in both directions.
    static int LineWidthFor(const QSize& screen);
    GUI::CPushButton* PickButton() const { return m_pPickButton; }
    GUI::CPushButton* ShowAngleButton() const { return m_pShowAngleButton; }
    CRawModuleSlider* Slider() const { return m_pSlider; }

signals:
    void SigUpdate(quint32 flags);
    void SigControlUpdate();
    void SigPickRotate(bool on);

public slots:
    void OnControlUpdated();
    void OnPickRotate(bool on);
    void OnSetRotate(int rotation);
    void OnRotateCircle(bool on);

private:
    bool m_bShowAngle = true;
    int m_iLineWidth = 1;
    CRawModuleControls* m_pPanel;
    GUI::CPushButton* m_pPickButton;
    GUI::CPushButton* m_pShowAngleButton;
    CRawModuleSlider* m_pSlider = nullptr;
};

// A section of the panel; it keeps the serials of the rows added to it.
class CRawModuleGroup : public HDRCollapsible {
    Q_OBJECT
public:
    using HDRCollapsible::HDRCollapsible;
    // Appends the serial and adds the widget, placed in the layout and hidden while collapsed.
    void AddControl(QWidget* widget, int serial);
    const QVarLengthArray<int, 256>& Serials() const { return m_Serials; }

private:
    QVarLengthArray<int, 256> m_Serials;
};
