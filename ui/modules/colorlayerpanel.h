#pragma once
// The panel of one colour layer: a headline row (open, title, active, pick buttons with their swatches, remove and
// move), and while open a tool row and the parameter area with the colour wheel, the source and destination sliders,
// softness, contrasts and reset. Every change is reported by SigUpdate with an update code (1 recalculate the result, 2
// rebuild the view's picture, 4 repaint the view, 16 check the wheels, 32 redraw the histogram, 64 rebuild the mask
// overlay; 0 refreshes the controls only).
#include <QScrollArea>
#include <QWidget>

#include "gui/kit/buttons.h"
#include "gui/kit/frames.h"
#include "model/colormodule/color_layer.h"

class QLabel;

namespace GUI {
class CCheckBox;
class CColorElement;
class CSlider;
}  // namespace GUI

namespace ColorModule {

class CColorBaseControls;
class CColorControls;
class CColorImage;

class CHeadlineButton : public GUI::CPushButton {
    Q_OBJECT
public:
    explicit CHeadlineButton(QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
};

class CScrollArea : public GUI::CScrollArea {
    Q_OBJECT
public:
    explicit CScrollArea(QWidget* parent);
    void RememberScrollPosition();
    void RestoreScrollPosition();
    int RememberedPosition() const { return m_iScrollPos; }

public slots:
    void VerticalRangeChanged(int iMin, int iMax);

private:
    int m_iScrollPos = -1;
};

class CColorLayer : public QWidget {
    Q_OBJECT
public:
    // The area widgets of a panel: they paint the section background.
    class CNestedAreaBaseWidget : public QWidget {
    public:
        explicit CNestedAreaBaseWidget(QWidget* parent);

    protected:
        void showEvent(QShowEvent* event) override;
    };

    // parent: the layer list (may be another widget; the panel then works on its own).
    explicit CColorLayer(QWidget* parent);
    ~CColorLayer() override;

    SColorLayerData& Data() { return m_Data; }
    const SColorLayerData& Data() const { return m_Data; }
    int GetIndex() const { return m_iIndex; }
    void SetIndex(int index) { m_iIndex = index; }
    bool IsOpen() const { return m_bOpen; }
    bool IsPickingSrc() const { return m_bPickingSrc; }
    bool IsPickingDst() const { return m_bPickingDst; }
    // Whether a drag in the wheel recalculates the image continuously (the window's display setting).
    bool IsRealtimeUpdate() const;

    QString GetTitle(int i = -1) const;
    void UpdateControls();
    void UpdateColorElements();
    void Open();
    void StopPicking();
    void ResetState();
    void SetSrcResetValues();
    void SetDstResetValues();

    CColorImage* ColorImage() const { return m_pColorImage; }

    // Controls, for the list and for tests.
    GUI::CPushButton* m_pOpenButton = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    GUI::CCheckBox* m_pActiveCheckBox = nullptr;
    GUI::CPushButton* m_pPickSrcButton = nullptr;
    GUI::CColorElement* m_pSrcColor = nullptr;
    GUI::CPushButton* m_pPickDstButton = nullptr;
    GUI::CColorElement* m_pDstColor = nullptr;
    GUI::CPushButton* m_pRemoveButton = nullptr;
    GUI::CPushButton* m_pMoveUpButton = nullptr;
    GUI::CPushButton* m_pMoveDownButton = nullptr;
    GUI::CPushButton* m_pInvertButton = nullptr;
    GUI::CPushButton* m_pCopyButton = nullptr;
    GUI::CPushButton* m_pPasteButton = nullptr;
    GUI::CPushButton* m_pShowMaskButton = nullptr;
    GUI::CPushButton* m_pSaveMaskButton = nullptr;
    CHeadlineButton* m_pSrcHeadline = nullptr;
    CColorBaseControls* m_pSrcControls = nullptr;
    GUI::CSlider* m_pSoftnessSlider = nullptr;
    CHeadlineButton* m_pDstHeadline = nullptr;
    CColorBaseControls* m_pDstControls = nullptr;
    GUI::CSlider* m_pSatContrastSlider = nullptr;
    GUI::CSlider* m_pValContrastSlider = nullptr;
    GUI::CPushButton* m_pResetButton = nullptr;
    QWidget* HeadlineArea() const { return m_pHeadlineArea; }
    QWidget* ToolArea() const { return m_pToolArea; }
    QWidget* ParameterArea() const { return m_pParameterArea; }

signals:
    void SigUpdate(uint);
    void SigRemoveLayer(int);
    void SigSaveModifiedMask();
    void SigMoveUp(int);
    void SigMoveDown(int);

public slots:
    void OnOpen(bool bState);
    void OnPickSrcColor(bool bState);
    void OnPickDstColor(bool bState);
    void OnLayerActive(bool bState);
    void OnInvert(bool bState);
    void OnShowModifiedMask(bool bState);
    void OnSaveModifiedMask();
    void OnRemove();
    void OnMoveUp();
    void OnMoveDown();
    void OnUpdate(uint uiUpdateFlags);
    void OnCopy();
    void OnPaste();
    void OnReset();
    void OnSrcHeadline();
    void OnSrcHue();
    void OnSrcSat();
    void OnSrcVal();
    void OnSrcSoftness();
    void OnDstHeadline();
    void OnDstHue();
    void OnDstSat();
    void OnDstVal();
    void OnDstSatContrast();
    void OnDstValContrast();

private:
    void BuildHeadline();
    void BuildTools();
    void BuildParameters();
    void SetEscapeEnabled(bool enabled);
    void SetDstPickMode(bool on);

    CColorControls* m_pOwner;
    int m_iIndex = -1;
    SColorLayerData m_Data;
    CNestedAreaBaseWidget* m_pHeadlineArea = nullptr;
    CNestedAreaBaseWidget* m_pToolArea = nullptr;
    CNestedAreaBaseWidget* m_pParameterArea = nullptr;
    bool m_bOpen = false;
    bool m_bPickingSrc = false;
    bool m_bPickingDst = false;
    CColorImage* m_pColorImage = nullptr;
};

}  // namespace ColorModule
