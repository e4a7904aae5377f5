#pragma once
// The compare window: a modal dialog comparing an original image with a processed one that may be
// larger (an enlarged result), in two split views and two side-by-side views, with a radar and a zoom
// lens of strength 2 to 10. One window lives for the whole run; its control state survives between
// openings except the lens, which is off at every opening.
#include <QWidget>
#include <cstdint>

#include "gui/kit/frames.h"
#include "gui/kit/messages.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class CSuRe_Image;
class IShortcutSource;
namespace GUI {
class CPushButton;
class CComboBox;
}  // namespace GUI

// The compare description. The caller fills the texts, the images and the start centre; the window
// fills the render fields before each render. The images must stay valid until Show returns.
struct SSRCompareData {
    const char16_t* title = nullptr;
    const char16_t* originalCaption = nullptr;
    const char16_t* processedCaption = nullptr;
    const uint16_t* original = nullptr;  // 16-bit RGB, rows without padding
    int originalWidth = 0, originalHeight = 0;
    const uint16_t* processed = nullptr;
    int processedWidth = 0, processedHeight = 0;
    uint32_t* output = nullptr;
    int outputWidth = 0, outputHeight = 0;
    int splitColumn = 0;
    float top = 0, left = 0, bottom = 0, right = 0;
    int displayMode = 0;
    int sampling = 0;  // 0 nearest, 1 bilinear
    float startCentreX = 0.5f, startCentreY = 0.5f;
};

class CSuRe_TopControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    explicit CSuRe_TopControls(QWidget* parent);

    void ResetState();
    // The controls follow the state; imageDoesNotFit enables the radar button.
    void UpdateControls(bool imageDoesNotFit);

    int m_iDisplayMode = 1;
    int m_iSampling = 0;
    int m_iZoomMode = 0;
    bool m_bRadarEnabled = true;
    bool m_bZoomEnabled = false;
    int m_iZoomStrength = 4;
    bool m_bLensVisible = false;  // told by the image, for the strength slot

    QButtonGroup* m_pDisplayGroup = nullptr;
    GUI::CPushButton* m_pRadarButton = nullptr;
    GUI::CPushButton* m_pZoomButton = nullptr;
    QButtonGroup* m_pZoomModeGroup = nullptr;
    GUI::CComboBox* m_pZoomStrengthBox = nullptr;

signals:
    void SigUpdate(quint32 flags);
    void SigDisplayModeChanged();

public slots:
    void OnDisplayModeChanged(int mode);
    void OnRadarEnabled(bool enabled);
    void OnZoomEnabled(bool enabled);
    void OnZoomModeChanged(int mode);
    void OnZoomStrength(int index);
};

class CSuRe_InfoAera : public QWidget {
    Q_OBJECT
public:
    CSuRe_InfoAera(QWidget* parent, const CSuRe_TopControls* controls, const SSRCompareData* data);
    QString LeftText() const;
    QString RightText() const;

public slots:
    void OnSetInfo();

protected:
    void showEvent(QShowEvent* event) override;

private:
    const CSuRe_TopControls* m_pControls;
    const SSRCompareData* m_pData;
    QLabel* m_pLeft = nullptr;
    QLabel* m_pRight = nullptr;
};

class CSuRe_PageControls : public QWidget {
    Q_OBJECT
public:
    explicit CSuRe_PageControls(QWidget* parent);
    QPushButton* m_pDiscardButton = nullptr;
    QPushButton* m_pAcceptButton = nullptr;
};

class CSRCompareWindow : public GUI::CDialog {
    Q_OBJECT
public:
    explicit CSRCompareWindow(QWidget* parent);

    // Copies the description, runs the dialog and returns eACCEPTED, eREJECTED or eCONTROLLED_CLOSED.
    int Show(const SSRCompareData& data);
    void ResetControls();
    // Binds "toggleZoom" of the group "SRCompareWindow"; null settings are ignored.
    void CreateShortcuts(IShortcutSource* shortcuts);

    const SSRCompareData& Data() const { return m_Data; }
    SSRCompareData& Data() { return m_Data; }
    CSuRe_TopControls* TopControls() const { return m_pTopControls; }
    CSuRe_InfoAera* InfoArea() const { return m_pInfoArea; }
    CSuRe_Image* Image() const { return m_pImage; }
    CSuRe_PageControls* PageControls() const { return m_pPageControls; }

public slots:
    void OnDiscard();
    void OnAccept();
    void OnUpdate(quint32 flags);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void UpdateControls();

    SSRCompareData m_Data;
    QSize m_FixedSize;
    CSuRe_TopControls* m_pTopControls = nullptr;
    CSuRe_InfoAera* m_pInfoArea = nullptr;
    CSuRe_Image* m_pImage = nullptr;
    CSuRe_PageControls* m_pPageControls = nullptr;
};
