#pragma once
// The control rows of the crop window: the top row (aspect list, typed ratio, centre crop, help lines),
// the subtitle row (single-image mode only) and the bottom row (reset, confirm, cancel). Each writes into
// the window's crop description and announces a change with SigUpdate carrying 3.
#include <QFrame>
#include <QVector>
#include <QWidget>

#include "gui/kit/frames.h"

class CCropWindow;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
struct SCropData;

namespace GUI {
class CComboBox;
class CDoubleSpinBox;
class CLineEdit;
class CPushButton;
class CPushButtonHideCapsule;
}  // namespace GUI

// The tool-tip form of a translated text.
QString CropToolTip(const QString& translated);

class CCropTopControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    explicit CCropTopControls(CCropWindow* window);

    // Fills the aspect list (all 72 entries, or only the free one while the image is too small) and, when
    // the image is large enough, applies the image's own proportions. Does nothing while built.
    void SetUpAspectRatios();
    void ClearBuilt() { m_bBuilt = false; }
    bool IsBuilt() const { return m_bBuilt; }
    // Shows the description's entry, help lines and toggles, then resets the frame.
    void SetData(const SCropData& data);
    // Enables the controls for the state of the selection; moveFocus hands a number field's focus to the
    // list.
    void Update(bool moveFocus);
    // Back to no help lines and all toggles off, signals blocked.
    void ResetButtons();

    GUI::CComboBox* AspectList() const { return m_pAspectList; }
    GUI::CDoubleSpinBox* ValueA() const { return m_pValueA; }
    GUI::CDoubleSpinBox* ValueB() const { return m_pValueB; }
    GUI::CPushButton* ResetButton() const { return m_pResetButton; }
    GUI::CPushButton* HelpLineButton(int id) const { return m_pHelpLineButtons[id]; }
    GUI::CPushButton* CenterMarkingButton() const { return m_pCenterMarkingButton; }
    GUI::CPushButton* CenterCropButton() const { return m_pCenterCropButton; }
    GUI::CPushButton* FlipXButton() const { return m_pFlipXButton; }
    GUI::CPushButton* FlipYButton() const { return m_pFlipYButton; }
    // The list index of an entry, -1 when it is not listed.
    int ListIndexOf(int entry) const;

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnAspectSelected(int index);
    void OnAspectValueChanged(int which);
    void OnAspectReset();
    void OnHelperChanged(int id);
    void OnEnableCenter(bool on);
    void OnCenterCrop(bool on);
    void OnHelperFlipX(bool on);
    void OnHelperFlipY(bool on);

private:
    void ResetFrame();

    CCropWindow* m_pWindow;
    GUI::CPushButton* m_pResetButton = nullptr;
    GUI::CPushButton* m_pCenterMarkingButton = nullptr;
    GUI::CPushButton* m_pCenterCropButton = nullptr;
    GUI::CPushButton* m_pFlipXButton = nullptr;
    GUI::CPushButton* m_pFlipYButton = nullptr;
    GUI::CComboBox* m_pAspectList = nullptr;
    QLabel* m_pColonLabel = nullptr;
    QButtonGroup* m_pHelpLineGroup = nullptr;
    GUI::CDoubleSpinBox* m_pValueA = nullptr;
    GUI::CDoubleSpinBox* m_pValueB = nullptr;
    GUI::CPushButton* m_pHelpLineButtons[4] = {};
    QVector<int> m_ListedEntries;
    QVector<int> m_ListIndices;
    bool m_bBuilt = false;
};

class CCropSubtitleControls : public QWidget {
    Q_OBJECT
public:
    explicit CCropSubtitleControls(CCropWindow* window);

    void SetData(const SCropData& data);
    // Empty text; the buttons as the (freshly reset) description says.
    void Reset();

    GUI::CLineEdit* TextField() const { return m_pTextField; }
    GUI::CPushButton* BackgroundButton() const { return m_pBackgroundButton; }
    GUI::CPushButton* PositionButton(int id) const { return id == 0 ? m_pBottomButton : m_pTopButton; }
    GUI::CPushButton* SizeButton(int id) const { return m_pSizeButtons[id]; }

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnSubTitleChanged(const QString& text);
    void OnBackgroundChanged(bool on);
    void OnSizeChanged(int id);
    void OnPositionChanged(int id);

private:
    CCropWindow* m_pWindow;
    GUI::CLineEdit* m_pTextField = nullptr;
    GUI::CPushButton* m_pBackgroundButton = nullptr;
    GUI::CPushButton* m_pBottomButton = nullptr;
    GUI::CPushButton* m_pTopButton = nullptr;
    GUI::CPushButton* m_pSizeButtons[3] = {};
};

class CCropBottomControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    explicit CCropBottomControls(CCropWindow* window);

    // Mode 0 shows "Speichern" and its "Abbrechen", mode 1 "Übernehmen" and the series' "Abbrechen".
    void ShowPage(int mode);
    // Mode 0: the confirming button is enabled; mode 1: enabled exactly when the frame was changed.
    void Update();

    QPushButton* ResetButton() const { return m_pResetButton; }
    QPushButton* SaveButton() const { return m_pSaveButton; }
    QPushButton* ApplyButton() const { return m_pApplyButton; }
    QPushButton* CancelButton() const { return m_pCancelButton; }
    QPushButton* SeriesCancelButton() const { return m_pSeriesCancelButton; }

private:
    int m_iSaveIndex = 0;
    int m_iApplyIndex = 0;
    int m_iCancelIndex = 0;
    int m_iSeriesCancelIndex = 0;
    GUI::CPushButtonHideCapsule* m_pConfirmCapsule = nullptr;
    GUI::CPushButtonHideCapsule* m_pCancelCapsule = nullptr;
    CCropWindow* m_pWindow;
    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pSaveButton = nullptr;
    QPushButton* m_pApplyButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QPushButton* m_pSeriesCancelButton = nullptr;
};
