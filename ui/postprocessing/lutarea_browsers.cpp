// The LUT browsers: the current picture rendered once per LUT database entry, or once per layer method,
// shown side by side in the variants browser to pick from.
#include "ui/postprocessing/postprocessingdock.h"

#include <QComboBox>
#include <QGroupBox>
#include <QMessageBox>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/core/mathutil.h"
#include "engine/core/services/display.h"
#include "engine/core/settings/interface.h"
#include "gui/kit/buttons.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/edits.h"
#include "gui/kit/screen.h"
#include "model/model_services.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/presets/presetsdock.h"
#include "ui/preview/imagepreview.h"
#include "ui/postprocessing/browsing.h"
#include "ui/views/algorithmbrowser.h"


// Prefers the main window's browser. Without one, the dock creates its own at first use and keeps
// it for later calls; as a child of the dock it is deleted with it.
HDRAlgorithmBrowser* HDRPostProcessingDockWidget::lutVariantsBrowser()
{
    if (g_pMainWindow != nullptr && g_pMainWindow->algorithmBrowser() != nullptr)
        return g_pMainWindow->algorithmBrowser();
    if (m_pLUTOwnBrowser == nullptr) m_pLUTOwnBrowser = new HDRAlgorithmBrowser(this);
    return m_pLUTOwnBrowser;
}

// Appended to an entry's name in the browser, so an empty picture explains itself.
QString HDRPostProcessingDockWidget::lutUnreadableMark() const { return QStringLiteral(" - ") + tr("LUT nicht lesbar"); }

void HDRPostProcessingDockWidget::lutRerender() { invalidateAndUpdate(true, true); }

// Copies the picture the main window shows at this moment into the browser's slot for the variant,
// reducing 16 bits per channel to 8. It has to be called after the variant was rendered and before
// the next one replaces it in the same buffer.
void HDRPostProcessingDockWidget::captureLUTVariant(HDRAlgorithmBrowser* browser, int variant)
{
    // Gives the call below a valid address although no byte is to be read at size 0 x 0.
    static const unsigned char kNone = 0;
    int width = 0, height = 0;
    // The size the picture really holds, so the copy never reads past a smaller work buffer.
    const uint16_t* shown = g_pMainWindow != nullptr ? g_pMainWindow->shownImageBuffer(width, height) : nullptr;
    QImage* picture = shown != nullptr ? browser->variantPicture(variant, width, height) : nullptr;
    if (picture == nullptr) {
        browser->setVariantImage(&kNone, variant, 0, 0);  // an empty picture for this variant
        return;
    }
    // Straight into the browser's picture, row by row where its rows are padded.
    const size_t row = size_t(3) * size_t(width);
    // The row length counts three channels per pixel, so it is both the bytes of an unpadded
    // target row and the 16-bit values of a source row. Qt pads image rows to four bytes: at width
    // 4 the 12 bytes match and one call does it, at width 5 a row has 15 bytes but takes 16, and a
    // single call would skew the picture.
    if (size_t(picture->bytesPerLine()) == row) {
        MP_ConvertRGB48ToRGB24(width, height, width, height, shown, picture->bits());
    } else {
        for (int y = 0; y < height; ++y)
            MP_ConvertRGB48ToRGB24(width, 1, width, 1, shown + size_t(y) * row, picture->scanLine(y));
    }
}

// Loads the database entries one after another into the dock's own LUT, renders and captures each,
// then lets the user pick. The selection is put back or replaced at the end.
void HDRPostProcessingDockWidget::lutBrowserButtonClicked()
{
    // The first two combo box items are no database files. With 12 items n is 10, and items 2 to
    // 11 become variants 0 to 9, unless the browser's limit is lower. A box with fewer than two
    // items gives a negative n, caught below.
    const int n = std::min(m_pLUTComboBox->count() - 2, int(HDRAlgorithmBrowser::kMaxVariants));
    if (n <= 0) {
        HDRMessageBox box(this, QMessageBox::Information, tr("kein LUT vorhanden"), tr("Es sind keine LUT Stile gespeichert."),
                          QString(), tr("Ok"));
        box.setStyleSheet(QLatin1String(GUI::IsLargeScreen() ? "QPushButton{min-width:80px; min-height: 30px}"
                                                             : "QPushButton{min-width:50px; min-height: 20px}"));
        box.exec();
        return;
    }
    // The run overwrites the current lattice, so a loaded LUT is given up only after the question.
    if (m_LUT.hasLUT() &&
        !lutAskSafety(tr("LUT Browser"), tr("LUT Browser trotz Verlust der aktuellen Einstellungen starten?")))
        return;
    // Read before the box is set to item 0, or the way back to the former entry would be lost.
    const int remembered = m_pLUTComboBox->currentIndex();
    resetLUT();
    GUI::SetComboIndexSilent(m_pLUTComboBox, 0, true);
    updateLUTArea();
    browsing::SModes modes;
    modes.Enter();

    HDRAlgorithmBrowser* browser = lutVariantsBrowser();
    MP_UI_SetThumbnailState(1);
    MP_UI_SetThumbnailTime(0.0f);
    const double start = MP_GetTimeStamp();
    QStringList names;
    std::vector<int> comboIndex;
    int marked = 0;
    for (int i = 2; i < n + 2; ++i) {
        const int v = i - 2;
        // Counts from 1 / n at the first entry to 1 at the last.
        MP_UI_SetThumbnailProgress(float(i - 1) / float(n));
        GUI::SetComboIndexSilent(m_pLUTComboBox, i, true);
        // Each entry starts from an empty lattice: a short or unreadable file never shows the entry before.
        m_LUT.clear();
        const bool read = LoadLUTFromFile(getLUTDatabaseFilePath(i), m_LUT.lattice(), false);
        updateLUTArea();
        QString name = m_pLUTComboBox->itemText(i);
        // An unreadable entry still takes its slot, with an empty picture and a marked name.
        // Pictures, names and combo indices therefore stay in step.
        if (read) {
            lutRerender();
            MP_UI_SetThumbnailTime(float(MP_GetElapsedTime(start)));
            captureLUTVariant(browser, v);
        } else {
            static const unsigned char kNone = 0;
            browser->setVariantImage(&kNone, v, 0, 0);
            name += lutUnreadableMark();
        }
        names << name;
        // If the former item was no database entry, the mark stays on variant 0.
        if (i == remembered) marked = v;
        comboIndex.push_back(i);
    }
    m_LUTBrowserNames = names;
    const int result = browsing::Run(browser, names, marked);
    if (result == -2) return;

    // Turns the picked variant back into a combo box item: variant 3 is item 5. A result outside
    // the list falls back to the item selected before the run.
    const int target = result >= 0 && result < int(comboIndex.size()) ? comboIndex[size_t(result)] : remembered;
    resetLUT();
    GUI::SetComboIndexSilent(m_pLUTComboBox, target, true);
    // The lattice still holds the last entry rendered, so the chosen file is read again. Items 0
    // and 1 have no file and leave the LUT as the reset made it.
    if (target >= 2) LoadLUTFromFile(getLUTDatabaseFilePath(target), m_LUT.lattice(), false);
    updateLUTArea();
    modes.Leave(this);
    if (m_pLUTGroupBox != nullptr) m_pLUTGroupBox->adjustSize();
}

// Follows the same course as the LUT browser but changes just the layer method. The lattice stays
// untouched, so no question is asked beforehand.
void HDRPostProcessingDockWidget::lutLayerBrowserButtonClicked()
{
    if (m_pLUTLayerComboBox == nullptr) return;
    browsing::SModes modes;
    modes.Enter();
    const int count = m_pLUTLayerComboBox->count();
    const int remembered = m_pLUTLayerComboBox->currentIndex();
    HDRAlgorithmBrowser* browser = lutVariantsBrowser();
    MP_UI_SetThumbnailState(1);
    MP_UI_SetThumbnailTime(0.0f);
    const double start = MP_GetTimeStamp();
    QStringList names;
    std::vector<int> comboIndex;
    int marked = 0;
    // The limit applies to the variants gathered, not to the items visited, since separators take
    // no slot.
    for (int k = 0; k < count && int(comboIndex.size()) < HDRAlgorithmBrowser::kMaxVariants; ++k) {
        MP_UI_SetThumbnailProgress(float(k + 1) / float(count));
        if (m_pLUTLayerComboBox->itemText(k).isEmpty()) continue;  // a separator
        // The next free slot. Skipped separators make it differ from k: with a separator at item
        // 1, item 2 becomes variant 1, and comboIndex holds 0 and 2.
        const int v = int(comboIndex.size());
        GUI::SetComboIndexSilent(m_pLUTLayerComboBox, k, true);
        updateLUTArea();  // hands the layer method to the render settings
        lutRerender();
        MP_UI_SetThumbnailTime(float(MP_GetElapsedTime(start)));
        captureLUTVariant(browser, v);
        names << m_pLUTLayerComboBox->itemText(k);
        if (k == remembered) marked = v;
        comboIndex.push_back(k);
    }
    std::printf("Create Images: %d ms\n", int(MP_GetElapsedTime(start)));
    std::fflush(stdout);
    m_LUTBrowserNames = names;
    const int result = browsing::Run(browser, names, marked);
    if (result == -2) return;
    // The table undoes the shift caused by separators; a result outside it restores the former
    // layer method.
    const int target = result >= 0 && result < int(comboIndex.size()) ? comboIndex[size_t(result)] : remembered;
    GUI::SetComboIndexSilent(m_pLUTLayerComboBox, target, true);
    updateLUTArea();
    modes.Leave(this);
}
