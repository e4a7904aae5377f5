#pragma once
// The middle column of the selective painter window: a stack of pages of which one shows at a time.
// Page 0 holds the painting view; the texture selector (page 1) and the colour wheel (page 2) replace
// it for a while, and Escape, their own close or OnCloseCentralControls bring the view back. The page
// controls hold the window's close button.
#include <QColor>

#include "gui/kit/frames.h"
#include "ui/painters/sepa_controlbase.h"

class QShortcut;
class QStackedWidget;
class CSePa_ColorWheel;
class CSePa_Image;
class CSePa_Selector;
namespace GUI {
class CPushButton;
}

class CSePa_CentralControls : public GUI::CLocalSectionFrame {
    Q_OBJECT
public:
    explicit CSePa_CentralControls(CSelectivePainter* window);

    // Page 0 shown, Escape off, the view's display freed and reset.
    void Clear();
    int CurrentPage() const;
    CSePa_Image* View() const { return m_pView; }
    QShortcut* CloseShortcut() const { return m_pCloseShortcut; }
    CSePa_Selector* Selector() const { return m_pSelector; }
    CSePa_ColorWheel* ColorWheel() const { return m_pColorWheel; }
    // The page widget of index 1 (selector) or 2 (colour wheel); the view page for 0.
    QWidget* Page(int index) const;

signals:
    void SigStopPainting();
    void SigUpdate(quint32 flags);
    void SigZoomMin();

public slots:
    void OnOpenSelector(int textureIndex);
    void OnResetSelector();
    void OnOpenColorWheel(int colorId, QColor color);
    void OnCloseCentralControls();

private:
    void InitImagePage();
    void InitSelector();
    void InitColorWheel();
    void OpenPage(int page);

    CSelectivePainter* m_pWindow = nullptr;
    QStackedWidget* m_pStack = nullptr;
    QWidget* m_pViewPage = nullptr;
    CSePa_Selector* m_pSelector = nullptr;
    CSePa_ColorWheel* m_pColorWheel = nullptr;
    CSePa_Image* m_pView = nullptr;
    QShortcut* m_pCloseShortcut = nullptr;
};

class CSePa_PageControls : public CSePa_ControlBase<GUI::CGlobalSectionFrame> {
    Q_OBJECT
public:
    explicit CSePa_PageControls(CSelectivePainter* window);

    GUI::CPushButton* CloseButton() const { return m_pClose; }

private:
    GUI::CPushButton* m_pClose = nullptr;
};
