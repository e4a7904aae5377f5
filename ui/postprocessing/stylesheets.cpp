// The panel's green tints, mixed from the style's background colour and so recomputed at every style
// change: the network area, the LUT area and the send-to buttons.
#include <QLabel>
#include <QPushButton>

#include "engine/core/settings/style.h"
#include "gui/kit/style.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/postprocessing/postprocessingdock.h"

namespace panel_greens {

// Toggle look: faint when off, the full base green when checked. Action look: the reverse.
void ToggleLook(QPushButton* button, const HDRPostProcessingDockWidget::SPanelGreens& g)
{
    setButtonColorStyle(button, g.base[0], g.base[1], g.base[2], g.strong[0], g.strong[1], g.strong[2], g.light[0],
                        g.light[1], g.light[2], g.faint[0], g.faint[1], g.faint[2]);
}

void ActionLook(QPushButton* button, const HDRPostProcessingDockWidget::SPanelGreens& g)
{
    // Passes the four colour triples in exactly the reverse order of ToggleLook.
    setButtonColorStyle(button, g.faint[0], g.faint[1], g.faint[2], g.light[0], g.light[1], g.light[2], g.strong[0],
                        g.strong[1], g.strong[2], g.base[0], g.base[1], g.base[2]);
}

// A 2-pixel frame of the base green around a picture label.
void FrameLook(QWidget* widget, const HDRPostProcessingDockWidget::SPanelGreens& g)
{
    // A null widget is skipped, so a label that does not exist yet is no obstacle to styling the
    // rest.
    if (widget == nullptr) return;
    widget->setStyleSheet(GUI::Style().applyStyleSheetPlaceholders(
        QStringLiteral("border: 2px solid rgb(%1, %2, %3);").arg(g.base[0]).arg(g.base[1]).arg(g.base[2])));
}

}  // namespace panel_greens

HDRPostProcessingDockWidget::SPanelGreens HDRPostProcessingDockWidget::PanelGreens(int background)
{
    // Unpacks 0xRRGGBB into red, green and blue; higher bits, such as an alpha byte, are masked
    // away.
    const int bg[3] = {(background >> 16) & 0xFF, (background >> 8) & 0xFF, background & 0xFF};
    // The values go in by position, so reordering the fields of SPanelGreens would silently swap
    // the colours.
    SPanelGreens g{{111, 143, 111}, {122, 157, 122}, {}, {}};
    for (int c = 0; c < 3; ++c) {
        // Integer mixes: 35 % and 80 % of the base green over the background.
        g.faint[c] = (65 * bg[c] + 35 * g.base[c]) / 100;
        // Each pair of weights adds up to 100, so the results stay within 0..255, and the division
        // drops the fraction. For a background part of 32 and a base part of 111, faint is 5965 /
        // 100 = 59 and strong is 9520 / 100 = 95.
        g.strong[c] = (20 * bg[c] + 80 * g.base[c]) / 100;
    }
    return g;
}

// Does nothing until the main window exists. The greens are mixed once per call and shared by both
// areas, so a changed background takes effect only when this runs again.
void HDRPostProcessingDockWidget::SetDynamicStyleSheets()
{
    if (g_pMainWindow == nullptr) return;
    const SPanelGreens g = PanelGreens(MP_UI_GetBackgroundColor());
    setNNAreaStyleSheets(g);
    setLUTAreaStyleSheets(g);
    for (QPushButton* button : std::as_const(m_SendToStyledButtons)) setGreenButtonStyle(button);
    setRedButtonStyle(m_pSendToCancelButton);
}

void HDRPostProcessingDockWidget::setNNAreaStyleSheets(const SPanelGreens& g)
{
    // The list is empty or complete: until setNNAreaStyledWidgets has run there is nothing to
    // index, and the area is skipped.
    if (m_NNStyledWidgets.size() != 5) return;
    panel_greens::ToggleLook(qobject_cast<QPushButton*>(m_NNStyledWidgets[0]), g);
    panel_greens::FrameLook(m_NNStyledWidgets[1], g);
    panel_greens::ToggleLook(qobject_cast<QPushButton*>(m_NNStyledWidgets[2]), g);
    panel_greens::FrameLook(m_NNStyledWidgets[3], g);
    panel_greens::ActionLook(qobject_cast<QPushButton*>(m_NNStyledWidgets[4]), g);
}

void HDRPostProcessingDockWidget::setLUTAreaStyleSheets(const SPanelGreens& g)
{
    for (QPushButton* button : {m_pLUTType1Button, m_pLUTType2Button, m_pLUTType3Button})
        panel_greens::ToggleLook(button, g);
    for (QPushButton* button : {m_pLUTParameterButton, m_pLUTBalanceButton, m_pLUTColortoneButton, m_pLUTProtectButton,
                                m_pLUTLoadFromImageButton})
        panel_greens::ActionLook(button, g);
    panel_greens::FrameLook(m_pLUTImageLabel, g);
}

void HDRPostProcessingDockWidget::setNNAreaStyledWidgets(QPushButton* loadOriginal, QLabel* original,
                                                         QPushButton* loadDestination, QLabel* destination,
                                                         QPushButton* train)
{
    // The order is a contract with setNNAreaStyleSheets, which picks the look by position: 0 and 2
    // are toggles, 1 and 3 framed labels, 4 the action button.
    m_NNStyledWidgets = {loadOriginal, original, loadDestination, destination, train};
}

void HDRPostProcessingDockWidget::setSendToStyledButtons(const QList<QPushButton*>& exportButtons, QPushButton* cancel)
{
    // Stores the pointers without styling them; the colours come with the next
    // SetDynamicStyleSheets. A second call replaces the earlier list instead of adding to it.
    m_SendToStyledButtons = exportButtons;
    m_pSendToCancelButton = cancel;
}
