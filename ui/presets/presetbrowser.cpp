/*
 * Renders every shown preset through the main image, offers the results in the variants browser
 * and leaves one preset applied. Run works with two numberings: positions in the dock's list, and
 * variant numbers that index the collected vector. The browser knows only variant numbers, so its
 * answer is translated back through that vector. Rendering changes the highlight, the preview mode
 * and the view, so Run notes them beforehand and puts the mode and view back after a normal end.
 */
#include "ui/presets/presetbrowser.h"

#include <QCoreApplication>
#include <QStringList>
#include <iostream>
#include <new>

#include "engine/core/mathutil.h"
#include "engine/core/settings/interface.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/messages.h"
#include "ui/presets/presetrun.h"

namespace preset_browser {

namespace {

QString Tr(const char* key) { return QCoreApplication::translate("HDRPresetsDockWidget", key); }

// Makes the entry the only highlighted one and renders the main image with it.
void Select(IPresetRunHost& host, int index)
{
    for (int j = 0; j < host.EntryCount(); ++j) host.SetEntryHighlighted(j, false);
    host.ApplyEntry(index);
    host.SetEntryHighlighted(index, true);
    host.EnsureSelectedVisible();
}

}  // namespace

std::vector<int> CollectShown(const IPresetRunHost& host)
{
    std::vector<int> shown;
    // The limit counts shown entries, not list positions: with 600 entries of which every second
    // is shown, all 300 are taken.
    for (int i = 0; i < host.EntryCount() && int(shown.size()) < kMaxVariants; ++i)
        if (host.EntryShown(i)) shown.push_back(i);
    return shown;
}

void HighBytes(const uint16_t* source, size_t values, uint8_t* target)
{
    // Truncates without rounding: 0x12FF becomes 0x12 and 0xFFFF becomes 0xFF. Both buffers must
    // hold at least `values` elements.
    for (size_t i = 0; i < values; ++i) target[i] = uint8_t(source[i] >> 8);
}

int Run(IPresetRunHost& host)
{
    if (!host.HasImage()) {
        host.ReportNoImage();
        return -1;
    }
    const std::vector<int> collected = CollectShown(host);
    QWidget* parent = host.DialogParent();
    if (collected.empty()) {
        HDRMessageBox box(parent, QMessageBox::Information, Tr("Leere Auswahl"),
                          Tr("Aktuell sind keine Voreinstellungen ausgewählt"), QString(), Tr("Ok"));
        box.setStyleSheet(GUI::InformationBoxSheet());
        box.exec();
        return -1;
    }
    // Exactly 100 variants run without a question; 101 ask first.
    if (int(collected.size()) > kQuestionAbove && host.SafetyQuestionsOn()) {
        HDRMessageBox box(parent, QMessageBox::Question, Tr("Viele Bilder zur Berechnung"),
                          Tr("Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese "
                             "wirklich berechnen lassen?"),
                          Tr("Ja"), Tr("Nein"));
        box.setStyleSheet(GUI::QuestionBoxSheet());
        box.exec();
        // Nothing has been changed up to here, so leaving needs no restoring.
        if (!box.isFirstButtonClicked()) return -1;
    }

    const bool previewBefore = host.PreviewMode();
    host.WaitForPreviews();
    host.SaveViewState();
    if (!host.PreviewMode()) host.TogglePreviewMode();

    // Has to be read before the loop, since Select clears every highlight. With several
    // highlighted entries the last one counts.
    int noted = -1;
    for (int i = 0; i < host.EntryCount(); ++i)
        if (host.EntryHighlighted(i)) noted = i;

    MP_UI_SetThumbnailState(1);
    MP_UI_SetThumbnailTime(0.0f);
    const double start = MP_GetTimeStamp();
    const int count = int(collected.size());
    QStringList names;
    int reference = -1;
    // The browser copies each picture, so one buffer serves every variant.
    std::vector<uint8_t> picture;
    for (int v = 0; v < count; ++v) {
        const int entry = collected[size_t(v)];
        Select(host, entry);
        MP_UI_SetThumbnailProgress(float(v + 1) / float(count));
        MP_UI_SetThumbnailTime(float(MP_GetElapsedTime(start)));

        int width = 0, height = 0;
        const uint16_t* image = host.CurrentImage(width, height);
        // Three channel values per pixel, multiplied as size_t so that a large picture does not
        // overflow int. A missing size gives 0 and the variant gets no picture.
        const size_t values = width > 0 && height > 0 ? size_t(width) * size_t(height) * 3 : 0;
        bool ready = image != nullptr && values > 0;
        if (ready) {
            try {
                picture.resize(values);
            } catch (const std::bad_alloc&) {
                ready = false;  // this variant stays without a picture; the run goes on
            }
        }
        if (ready) {
            HighBytes(image, values, picture.data());
            host.SetVariantImage(picture.data(), v, width, height);
        }
        // Added even for a variant without a picture, so that names[v] keeps matching variant v.
        names.append(host.EntryTitle(entry));
        // A variant number, not a list position: with entries 2, 5 and 7 collected and 5 noted,
        // reference is 1. It stays -1 when the noted entry is not shown.
        if (entry == noted) reference = v;
    }
    // Assigning an empty vector gives the memory back before the browser opens; clear() would keep
    // the capacity.
    picture = std::vector<uint8_t>();
    MP_UI_SetThumbnailState(0);
    host.WaitForPreviews();
    std::cout << "Create Images: " << int(MP_GetElapsedTime(start)) << " ms" << std::endl;

    const int chosen = host.RunBrowser(count, names, reference);
    if (chosen == -2) return -1;
    // Closed without a choice: back to the entry selected before; when none was, the last rendered entry
    // (the one the main image shows) stays selected.
    const int result = chosen >= 0 && chosen < count ? collected[size_t(chosen)] : noted >= 0 ? noted : collected.back();
    // With entries 2, 5 and 7 collected, choice 2 applies entry 7. A close without a choice
    // applies the noted entry, or 7 when none was noted.
    Select(host, result);

    if (host.PreviewMode() != previewBefore) host.TogglePreviewMode();
    host.RestoreViewState();
    if (host.DockVisible()) host.UpdatePresetPreviews();
    return result;
}

}  // namespace preset_browser
