#pragma once
// The presets dock: every system, add-on and user preset as one entry (HDRPresetGroupBox) with a preview
// of the current image, narrowed by fifteen category buttons (the last one the favourites), a search line
// and a search-tag box; a click on an entry applies its preset to the main image through the main window.
//
// Previews are rendered on the GUI thread a few at a time: a repeating 20 ms timer renders at most two
// per step (first the next missing one of the checked category, then the next missing one of the whole
// list). Every render of the main window stops the timer while it runs; code that changes what a render
// reads calls waitForPreviews() first and updatePresetPreviews(1) afterwards. waitForPreviews never waits:
// the only way a preview render can be running when it is called is further up the same call stack, so it
// marks that render stale (its picture is dropped and the entry rendered again in a later step).
//
// User presets are the files "quorrelpp_vu_%06i.ini" of the per-user folder; the dock numbers, copies and
// deletes them. As a project participant it stores its selection, scroll positions and category buttons,
// and the presets changed since they were loaded go into the project's data folder. GUI thread only.
#include <QList>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

#include "model/project.h"
#include "ui/docks/dockwidget.h"
#include "ui/presets/presetentry.h"

class CPostProcessing;
class QGridLayout;
class QScrollArea;
class QSettings;
namespace GUI {
class CLineEdit;
class CComboBox;
class CPushButton;
}  // namespace GUI

// A category button: the category key it filters by and its shown base text, both fixed at construction.
class _QPushButton : public QPushButton {
    Q_OBJECT
public:
    _QPushButton(const QString& key, const QString& text, QWidget* parent = nullptr)
        : QPushButton(text, parent), m_strKey(key), m_strText(text)
    {
    }
    const QString& key() const { return m_strKey; }
    const QString& baseText() const { return m_strText; }

private:
    QString m_strKey;
    QString m_strText;
};

class HDRPresetsDockWidget : public HDRDockWidget, public IProject {
    Q_OBJECT
public:
    static constexpr int kPreviewIntervalMs = 20;
    // Category buttons: 0 "Alle" (every loadable preset), 1 "user", 2..13 the shipped categories, 14 the
    // favourites.
    static constexpr int kCategoryCount = 15;
    static constexpr int kAllIndex = 0;
    static constexpr int kUserIndex = 1;
    static constexpr int kFavouritesIndex = 14;
    // Category key and shown-text key of button i.
    static QString CategoryKey(int index);
    static const char* CategoryTextKey(int index);

    // File names of presets by origin.
    static QString SystemPresetFolder();   // program folder + "/settings/" unless set below
    // Another folder of system presets for a program that ships them elsewhere; empty: the program folder's.
    // Never taken from the process's current folder, so the folder a program is started from cannot add
    // presets.
    static void SetSystemPresetFolder(const QString& folder);
    // The preset reader's kernel check against the embedded operator catalogue (letter case ignored; the
    // name takes the catalogue's spelling). The dock installs it while it lives.
    static bool CatalogueHasKernel(QString& kernel);
    static QString UserPresetFolder();     // the per-user folder, ending in "/"
    static QString SystemPresetFilter();   // "quorrelpp_v3_*.ini"
    // Files of folder matching the filter, files only, sorted by name in plain character order; full paths.
    static QStringList ListPresetFiles(const QString& folder, const QString& filter);
    // Shows the critical "no presets" message (closed by itself after QUORREL_QUIT_AFTER_MS when that is
    // set) and ends the process with exit code -1.
    [[noreturn]] static void QuitWithoutSystemPresets();
    // The add-ons' preset file name prefixes ("pp_va_xyz_"), slot by slot; empty by default. Files of the
    // per-user folder's "Addons/settings/" matching a prefix become entries with the user buttons.
    static void SetAddonPresetPrefixes(const QStringList& prefixes);

    explicit HDRPresetsDockWidget(const QString& title, QWidget* parent = nullptr);
    ~HDRPresetsDockWidget() override;

    void getDescription(QString& out) override;

    // ---- Entries

    const QList<HDRPresetGroupBox*>& presetGroupBoxes() const { return m_PresetGroupBoxes; }
    // The entries the filters show (visible flag set), in list order.
    QList<HDRPresetGroupBox*> visiblePresetGroupBoxes() const;
    int indexOf(const HDRPresetGroupBox* box) const { return int(m_PresetGroupBoxes.indexOf(box)); }
    // Creates an entry for the file and appends it (the size of the first entry is taken).
    HDRPresetGroupBox* createPresetGroupBox(const QString& path, bool userButtons);
    // Removes the entry from the list and the grid and destroys it once control returns to the event loop
    // (the request may come from one of its own buttons); the file stays.
    void removePresetGroupBox(HDRPresetGroupBox* box);
    // The first entry whose label is highlighted, or null.
    HDRPresetGroupBox* selectedPresetBox() const;
    // True when a current series with a preview image exists; previews, the combiner, the gallery and the
    // browser do nothing without.
    static bool hasPreviewImage();

    // ---- Categories, filters and search

    _QPushButton* filterButton(int index) const;
    // Key of the last checked category button, or empty.
    QString checkedFilterKey() const;
    GUI::CLineEdit* searchLine() const { return m_pSearchLineEdit; }
    GUI::CComboBox* tagComboBox() const { return m_pFilterTagComboBox; }
    // Parallel to the tag box's items; the first two are empty.
    const QStringList& tagList() const { return m_TagList; }
    QScrollArea* entryArea() const { return m_pEntryArea; }
    QGridLayout* entryGrid() const { return m_pEntryGrid; }
    void resetSearchFilter();
    void EnableFilterButtons();
    void updateFilterButtonTexts();
    void FillFilterTagComboBoxFromPresets();
    void layoutPresetGroupBoxes();
    void selectFirstVisiblePreset();
    void ensureSelectedVisible();
    void scrollToEnd();
    void setAutoSelect(bool on) { m_bAutoSelect = on; }
    bool autoSelect() const { return m_bAutoSelect; }
    // Clicks category button i as the user does.
    void clickFilterButton(int index);

    // ---- Previews

    QTimer* previewTimer() { return &m_PreviewTimer; }
    void startPreviewTimer(int intervalMs);
    void stopPreviewTimer() { m_PreviewTimer.stop(); }
    // How often the timer was started.
    int previewTimerStarts() const { return m_iPreviewTimerStarts; }
    // Preview renders on the stack (0 outside createOnePreview).
    int previewsInProgress() const { return m_iPreviewsInProgress; }
    // Stops the timer; a preview render further up the stack is marked stale. Returns at once.
    void waitForPreviews();
    // Highlights the applied entry (or the first visible one), starts a new cycle of previews with the
    // selected entry's at once, applies it to the main image and restarts the timer.
    void updatePresetPreviews(int mode);
    void ClearAllPreviews();
    void ResetAllPresets();
    void setGreyScaleValues(float value1, float value2);
    void setFilmType(int index);
    void setStructureValues(int type, float f1, float f2, float f3, float f4, float f5, bool show, int c1, int c2,
                            int c3, int c4);
    int pendingVerticalScroll() const { return m_iPendingScrollVer; }
    int pendingHorizontalScroll() const { return m_iPendingScrollHor; }

    // ---- Project keys

    void SaveProject(QSettings* settings, const QString& dataFolder) override;
    void LoadProject(QSettings* settings, const QString& dataFolder) override;

signals:
    // The user (or an automatic selection) chose this entry's preset for the main image.
    void updatePostProcessing(CPostProcessing* preset, HDRPresetGroupBox* box);
    // Render request of the previews: true renders the entry's preview only (and goes on as for false when
    // the preset's force-update flag is set); false applies the preset to the main image.
    void updatePostProcessing(CPostProcessing* preset, HDRPresetGroupBox* box, bool entryOnly);
    void combineClicked();
    // The entry list changed (an entry added or removed).
    void presetListChanged();

public slots:
    void resetLabelHighlights();
    void resetCalculatedStates();
    void labelClicked(HDRPresetGroupBox* box);
    void copyPresetClicked(HDRPresetGroupBox* box, QString displayName);
    void favouritePresetClicked(HDRPresetGroupBox* box);
    void deletePresetClicked(HDRPresetGroupBox* box);
    QString createNewPresetFilePath();
    // Shows and applies a user preset file another part of the program has just written.
    void createNewPresetFromFilePath(QString path);
    // The next four are filled by the import, export, gallery and browser (presetsdock_actions.cpp).
    void presetBrowserButtonClicked();
    void galleryButtonClicked();
    void combineButtonClicked();
    void setAllVisibleStates();
    void filterButtonClicked();
    void importButtonClicked();
    void exportButtonClicked();
    void shopButtonClicked();
    void updateSearchFilterList();
    void filterTagComboBoxIndexChanged(int index);
    void createOnePreview();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildFrame();
    void buildFilterArea();
    _QPushButton* makeCategoryButton(int index, int width, bool large);
    void loadPresets();
    bool isShownBy(const HDRPresetGroupBox* box, int buttonIndex) const;
    // Renders one entry's preview: 1 shown, 0 nothing rendered (no image), -1 dropped because a wait from
    // inside the render marked it stale.
    int renderOnePreview(HDRPresetGroupBox* box);
    void applyFilterClick(_QPushButton* sender);

    QList<_QPushButton*> m_FilterButtons;
    QStringList m_BaseTexts;
    int m_iFavouritesIndex = -1;
    QList<HDRPresetGroupBox*> m_PresetGroupBoxes;
    QWidget* m_pFilterArea = nullptr;
    GUI::CLineEdit* m_pSearchLineEdit = nullptr;
    GUI::CComboBox* m_pFilterTagComboBox = nullptr;
    QStringList m_TagList;
    GUI::CPushButton* m_pGalleryButton = nullptr;
    GUI::CPushButton* m_pBrowserButton = nullptr;
    GUI::CPushButton* m_pCombineButton = nullptr;
    GUI::CPushButton* m_pImportButton = nullptr;
    GUI::CPushButton* m_pShopButton = nullptr;
    GUI::CPushButton* m_pExportButton = nullptr;
    QScrollArea* m_pEntryArea = nullptr;
    QWidget* m_pEntryWidget = nullptr;
    QGridLayout* m_pEntryGrid = nullptr;
    int m_iPendingScrollVer = -1;
    int m_iPendingScrollHor = -1;
    bool m_bAutoSelect = true;
    bool m_bFirstVisibleStates = true;
    QString m_strDescription;

    QTimer m_PreviewTimer;
    int m_iPreviewTimerStarts = 0;
    int m_iPreviewsInProgress = 0;
    // Set by waitForPreviews while a preview render is on the stack: its picture is dropped.
    bool m_bPreviewStale = false;
    double m_dStartTime = 0.0;
    bool m_bInstalledKernelCheck = false;
};

// The dock; null before it exists.
extern HDRPresetsDockWidget* g_pPresetsDockWidget;
