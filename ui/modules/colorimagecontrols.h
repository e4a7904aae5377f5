#pragma once
// The left section of the colour adjust window: the image view alone, its update codes passed on.
#include "gui/kit/frames.h"

class CColorModule;

namespace ColorModule {

class CImage;

class CImageControls : public GUI::CLocalSectionFrame {
    Q_OBJECT
public:
    explicit CImageControls(CColorModule* window);
    ~CImageControls() override;
    CImage* Image() const { return m_pImage; }

signals:
    void SigUpdate(uint uiUpdateFlags);

public slots:
    void OnUpdate(uint uiUpdateFlags);

private:
    CColorModule* m_pWindow;
    CImage* m_pImage = nullptr;
};

}  // namespace ColorModule
