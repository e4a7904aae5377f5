#pragma once
// The stencil painter: a large fixed-size modal window with the stencil view on the left and a column
// of controls on the right. It works on a copy of the image it is shown with and hands back only whether
// the user ended it; the stencils, the template, the quality and the switches live until the next
// project reset (Clear). Its corrections show only in its own view.
#include <QPixmap>
#include <QSize>
#include <cstdint>
#include <memory>

#include "gui/kit/messages.h"
#include "ui/painters/stencilcorrection.h"
#include "ui/painters/stencils.h"

class CStencilLabel;
class CStencilPainterRadarLabel;
class HDRSlider;
class QGroupBox;
class QPushButton;
namespace GUI {
class CComboBox;
class COpacityGroupBox;
class COpacityPushButton;
class CPushButton;
class CSlider;
}  // namespace GUI

class CStencilPainter : public GUI::CDialog {
    Q_OBJECT
public:
    enum EQualities : int { eFAST, eGOOD, eEXCELLENT, eWIDERANGE, eULTRAWIDERANGE };

    explicit CStencilPainter(QWidget* parent);
    ~CStencilPainter() override;

    // Runs the window modally on the 16-bit RGB image. False at once without an image or with a size of
    // 0, and when the program closed the window; true when the user finished or closed it.
    bool Show(uint16_t* image, int width, int height);
    // Closes the running window as the program.
    void closeByProgram() { CloseControlled(); }
    const uint16_t* shownImage() const { return m_Correction.Image(); }
    // Empties the stencils and resets the switches and the template; the quality stays.
    void Clear();
    void UpdateControls();
    // The corrected (0) or uncorrected (1) picture, rebuilt when marked; null without an image.
    const QPixmap* GetPixmap(int index);

    // Where the file dialogs of export and import are answered (for the tests); empty: the real dialogs.
    using PathQuestion = std::function<QString(bool save)>;
    void SetPathQuestion(PathQuestion question) { m_PathQuestion = std::move(question); }

    CStencilCorrection& Correction() { return m_Correction; }
    bool NewStencilMode() const { return m_bNewStencilMode; }
    bool ShowSources() const { return m_bShowSources; }
    bool StencilsEnabled() const { return m_bStencilsEnabled; }
    bool VariationShown() const { return m_bVariation; }
    bool CursorInside() const { return m_bCursorInside; }
    void SetCursorInside(bool inside) { m_bCursorInside = inside; }
    int Quality() const { return m_Correction.m_iQuality; }
    const SStencilData& Template() const { return m_Template; }
    CStencilLabel* View() const { return m_pView; }
    CStencilPainterRadarLabel* Overview() const { return m_pOverview; }
    QSize FixedSize() const { return m_FixedSize; }
    // Rebuilds of the display pictures so far (for the tests).
    int PixmapBuilds() const { return m_iPixmapBuilds; }

    GUI::COpacityPushButton* NewStencilButton() const { return m_pNewStencil; }
    GUI::COpacityPushButton* RecalcAllButton() const { return m_pRecalcAll; }
    GUI::COpacityPushButton* DeleteAllButton() const { return m_pDeleteAll; }
    GUI::COpacityPushButton* BestMatchButton() const { return m_pBestMatch; }
    GUI::COpacityPushButton* DeleteButton() const { return m_pDelete; }
    GUI::CPushButton* ExportButton() const { return m_pExport; }
    GUI::CPushButton* ImportButton() const { return m_pImport; }
    GUI::CPushButton* StencilsButton() const { return m_pStencilsOn; }
    GUI::CPushButton* SourcesButton() const { return m_pShowSources; }
    GUI::CPushButton* VariationButton() const { return m_pVariation; }
    GUI::COpacityGroupBox* NewStencilGroup() const { return m_pNewGroup; }
    GUI::CComboBox* QualityList() const { return m_pQuality; }
    GUI::CSlider* SizeSlider() const { return m_pSize; }
    GUI::CSlider* ZoomSlider() const { return m_pZoom; }

public slots:
    void OnUpdate();
    void OnSetNewStencil(bool on);
    void OnCreatePixmap();
    void OnZoomUpdated();
    void OnEnableVariation(bool on);
    void OnVariationIntensityUpdated();
    void OnEnableStencils(bool on);
    void OnShowSources(bool on);
    void OnRecalcAll();
    void OnDeleteAll();
    void OnNewStencil(bool on);
    void OnNewSizeUpdated();
    void OnSizeUpdated();
    void OnSizeUpdateFinished();
    void OnBestMatch();
    void OnToggleBestMatch();
    void OnDeleteSelected();
    void OnExport();
    void OnImport();
    void OnFinish();
    void OnSelectOther(int mode);
    void OnMoveStencil(int index);
    void OnSizePlus();
    void OnSizeMinus();
    void OnQualitySelected(int index);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ResizeSelected(bool finished);
    void SetBestMatchSelected(bool toggle);
    void FreeBuffers();
    QString AskPath(bool save);

    QSize m_FixedSize;
    float m_fVariationIntensity = 0.5f;
    bool m_bPixmapsDirty = true;
    bool m_bCursorInside = false;
    bool m_bNewStencilMode = false;
    bool m_bVariation = false;
    bool m_bStencilsEnabled = true;
    bool m_bShowSources = false;
    SStencilData m_Template;
    CStencilCorrection m_Correction;
    QPixmap m_Pixmaps[2];
    bool m_bBuffers = false;
    int m_iPixmapBuilds = 0;
    PathQuestion m_PathQuestion;

    CStencilLabel* m_pView = nullptr;
    CStencilPainterRadarLabel* m_pOverview = nullptr;
    GUI::CSlider* m_pZoom = nullptr;
    GUI::CPushButton* m_pVariation = nullptr;
    HDRSlider* m_pVariationIntensity = nullptr;
    GUI::CPushButton* m_pStencilsOn = nullptr;
    GUI::CPushButton* m_pShowSources = nullptr;
    GUI::COpacityGroupBox* m_pParameterGroup = nullptr;
    GUI::CComboBox* m_pQuality = nullptr;
    GUI::COpacityGroupBox* m_pNewGroup = nullptr;
    GUI::COpacityPushButton* m_pNewStencil = nullptr;
    GUI::CSlider* m_pNewSize = nullptr;
    GUI::COpacityPushButton* m_pRecalcAll = nullptr;
    GUI::COpacityPushButton* m_pDeleteAll = nullptr;
    GUI::COpacityGroupBox* m_pSelectedGroup = nullptr;
    GUI::CSlider* m_pSize = nullptr;
    GUI::COpacityPushButton* m_pBestMatch = nullptr;
    GUI::COpacityPushButton* m_pDelete = nullptr;
    GUI::CPushButton* m_pExport = nullptr;
    GUI::CPushButton* m_pImport = nullptr;
};
