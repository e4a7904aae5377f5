/*
 * Fills a frame with the image view it creates and re-emits the view's update flags unchanged.
 */
#include "ui/modules/colorimagecontrols.h"

#include <QVBoxLayout>

#include "ui/modules/colorimageview.h"
#include "ui/modules/colormodulewindow.h"

namespace ColorModule {

CImageControls::CImageControls(CColorModule* window) : GUI::CLocalSectionFrame(window), m_pWindow(window)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto* layout = new QVBoxLayout(this);
    m_pImage = new CImage(this, window);
    layout->addWidget(m_pImage);
    connect(m_pImage, &CImage::SigUpdate, this, &CImageControls::OnUpdate);
}

CImageControls::~CImageControls()
{
    // The view leaves its parent's child list when deleted, so the base destructor does not delete
    // it again.
    delete m_pImage;
    m_pImage = nullptr;
}

void CImageControls::OnUpdate(uint uiUpdateFlags) { emit SigUpdate(uiUpdateFlags); }

}  // namespace ColorModule
