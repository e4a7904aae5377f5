#pragma once
// What the dock's browsers share: preview mode on for the browsing renders and back afterwards, and the
// variants browser run with the pictures handed over.
#include <QStringList>

#include "engine/core/settings/interface.h"
#include "model/model_services.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/variant_renders.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/presets/presetsdock.h"
#include "ui/preview/imagepreview.h"
#include "ui/views/algorithmbrowser.h"

namespace browsing {

// Preview mode on for the browsing renders (preview-size pictures), remembered for the way back.
struct SModes {
    bool previewWas = false;
    HDRImagePreview* preview = nullptr;

    void Enter()
    {
        previewWas = PreviewMode();
        preview = g_pMainWindow != nullptr ? g_pMainWindow->imagePreview() : nullptr;
        if (preview != nullptr) preview->saveViewState();
        if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->waitForPreviews();
        if (!PreviewMode() && preview != nullptr) preview->previewModeButton()->toggle();
    }

    // Renders the chosen state again (or lets the preview-mode toggle do it on its way back), restores
    // the view and refreshes the preset previews.
    void Leave(HDRPostProcessingDockWidget* dock) const
    {
        if (PreviewMode() == previewWas || preview == nullptr)
            dock->invalidateAndUpdate(true, true);
        else
            preview->previewModeButton()->toggle();
        if (preview != nullptr) preview->restoreViewState();
        if (g_pPresetsDockWidget != nullptr && g_pPresetsDockWidget->isVisible())
            g_pPresetsDockWidget->updatePresetPreviews(1);
    }
};

// The renders of a browser's variants for its scope (variant_renders.h).
struct SVariantRenders {
    SVariantRenders() { SetVariantRenders(true); }
    ~SVariantRenders() { SetVariantRenders(false); }
    SVariantRenders(const SVariantRenders&) = delete;
    SVariantRenders& operator=(const SVariantRenders&) = delete;
};

// Hands the variants over, runs the browser and returns its result: the variant, -1 closed, -2 aborted.
inline int Run(HDRAlgorithmBrowser* browser, const QStringList& names, int marked)
{
    MP_UI_SetThumbnailState(0);
    if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->waitForPreviews();
    browser->setVariantCount(int(names.size()));
    browser->setVariantNames(names);
    browser->m_iSelectedVariant = marked;
    browser->exec();
    return browser->m_iResultVariant;
}

}  // namespace browsing
