// The selective painter's keyboard shortcuts: every action of the group "SelectivePainter" becomes a
// shortcut on the panel that owns its target, acting while the window is the active window.
#include <QShortcut>

#include "ui/painters/selectivepainterwindow.h"
#include "ui/painters/sepa_image.h"
#include "ui/painters/sepa_maskcontrols.h"
#include "ui/painters/sepa_maskdisplaycontrols.h"
#include "ui/painters/sepa_paintcontrols.h"
#include "ui/shortcuts/shortcutsource.h"

void RegisterZoomShortcuts(QWidget* view, IShortcutSource* shortcuts)
{
    if (view == nullptr || shortcuts == nullptr) return;
    static const std::pair<const char*, const char*> kZooms[] = {
        {"zoomIn", SLOT(OnZoomIn())}, {"zoomOut", SLOT(OnZoomOut())}, {"zoom1To1", SLOT(OnZoom1To1())}};
    for (const auto& [action, slot] : kZooms)
        if (QShortcut* shortcut = shortcuts->CreateShortcut(view, QLatin1String(action), 0))
            QObject::connect(shortcut, SIGNAL(activated()), view, slot);
}

void CSelectivePainter::setupShortcuts(IShortcutSource* shortcuts)
{
    if (shortcuts == nullptr) return;
    shortcuts->SetGroup(QStringLiteral("SelectivePainter"));
    m_pMaskDisplayControls->RegisterShortcuts(shortcuts);
    RegisterZoomShortcuts(View(), shortcuts);
    m_pPaintControls->RegisterShortcuts(shortcuts);
    m_pMaskControls->RegisterShortcuts(shortcuts);
}
