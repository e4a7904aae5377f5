#pragma once
// What the gallery and the preset browser use of the presets dock and the main window while they render
// the current image with every shown preset. The dock implements it over itself and the main window
// (presetsdock_actions.cpp); tests implement it over plain lists. GUI thread only.
#include <QString>
#include <QStringList>
#include <QUrl>
#include <cstdint>

class QWidget;

class IPresetRunHost {
public:
    virtual ~IPresetRunHost() = default;

    // ---- The dock's entries, by position in its list
    virtual int EntryCount() const = 0;
    // Shown by the current filters (the entry's widget is visible).
    virtual bool EntryShown(int index) const = 0;
    virtual QString EntryTitle(int index) const = 0;
    virtual bool EntryHighlighted(int index) const = 0;
    virtual void SetEntryHighlighted(int index, bool on) = 0;
    // Renders the main image with the entry's preset at once (the dock's apply signal).
    virtual void ApplyEntry(int index) = 0;
    virtual void EnsureSelectedVisible() = 0;
    virtual void WaitForPreviews() = 0;
    virtual void UpdatePresetPreviews() = 0;
    virtual bool DockVisible() const = 0;
    virtual QString CheckedFilterKey() const = 0;
    // Parent of the questions and dialogs of the run.
    virtual QWidget* DialogParent() = 0;

    // ---- The main window
    // A series with an image exists; without one the runs do nothing.
    virtual bool HasImage() const = 0;
    // Tells the user that the action needs a loaded image.
    virtual void ReportNoImage() = 0;
    // Interleaved 16-bit RGB; null and 0 x 0 without an image.
    virtual const uint16_t* CurrentImage(int& width, int& height) const = 0;
    virtual const uint16_t* MasterImage(int& width, int& height) const = 0;
    // Writes a JPEG with the options' quality; false when nothing was written.
    virtual bool SaveImage(const QString& path, const uint16_t* pixels, int width, int height) = 0;
    virtual bool PreviewMode() const = 0;
    // Switches between preview and full size as the central view's PreviewMode button does.
    virtual void TogglePreviewMode() = 0;
    virtual void SaveViewState() = 0;
    virtual void RestoreViewState() = 0;
    // "Sicherheitsabfragen immer anzeigen" of the options window.
    virtual bool SafetyQuestionsOn() const = 0;
    virtual void CountUsage(const QString& key) = 0;
    virtual QString LastDialogPath() const = 0;
    // A folder the user chooses; empty when cancelled.
    virtual QString ChooseFolder(const QString& caption, const QString& start) = 0;
    // Camera model and ISO value of the master exposure (empty and 0 without).
    virtual void MasterCamera(QString& model, int& iso) const = 0;
    virtual QString HomePage() const = 0;
    // Hands the page to the desktop's handler.
    virtual void OpenPage(const QUrl& url) = 0;

    // ---- The variants browser
    // Packed 8-bit RGB, copied by the browser.
    virtual void SetVariantImage(const uint8_t* rgb, int index, int width, int height) = 0;
    // Runs the browser over count variants with their names and reference variant (-1 for none): the
    // chosen variant, -1 without a choice, -2 when a project reset closed it.
    virtual int RunBrowser(int count, const QStringList& names, int reference) = 0;
};
