#pragma once
// One preset as the presets dock lists it: a titled group box with a preview of the current image rendered
// through the preset and a narrow column of icon buttons. The entry owns the preset (one CPostProcessing
// loaded from one preset file), performs what concerns only its own preset and file (reset to the stored
// state, save, rename, search tag, favourite) and reports what concerns the dock (apply, duplicate, delete,
// favourite change) by signals. The preset combiner shows entries as passive displays. GUI thread only.
//
// A preset file is a user preset when its path holds "_vu_" in exactly these letters; only user presets
// show the save, rename, delete and search-tag buttons. The favourites list is the plain text file
// "favourites.ini" in the per-user folder, one preset path per line.
#include <QGroupBox>
#include <QString>
#include <QStringList>
#include <memory>

#include "ui/exposure/exposurelabel.h"

class CPostProcessing;
namespace GUI {
class CPushButton;
}

class HDRPresetGroupBox : public QGroupBox {
    Q_OBJECT
public:
    // userButtons: the save, rename, delete and search-tag buttons are created (add-on and user presets,
    // the combiner); without it they never exist.
    explicit HDRPresetGroupBox(QWidget* parent = nullptr, bool userButtons = false);
    ~HDRPresetGroupBox() override;

    // The extra width of the screen class: 250, 150 or 80 pixels.
    static int ScreenExtraWidth();
    // The preview label's size for the current screen class: S + 210 by 3S/4 + 160 with S 250, 150 or 80.
    static QSize PreviewSizeForScreen();
    // "_vu_" (exact letter case) in the path.
    static bool IsUserPresetPath(const QString& path);

    // Assigns the preset file: user flag and button visibility, loads the preset (load-failed flag), reads
    // the favourite state and shows the preset's title.
    void setPresetFile(const QString& path);
    QString presetFile() const;

    // Renders the preset on the current series' preview-size image into the second working buffer at the
    // label's size and shows it. Without a current series that has a preview image nothing happens and
    // false is returned (the "no image" case).
    bool renderPreview();
    // True when a current series with a preview-size image exists, so previews can be rendered.
    static bool HasPreviewImage();
    // Shows the second working buffer's picture (the main window rendered the preset there itself).
    void refreshPreview();
    void clearPreview();
    bool hasPreview() const;
    void setHighlighted(bool on);
    bool isHighlighted() const;
    // Reset button only.
    void setResetEnabled(bool on);
    // Reset and (when it exists) save button: the preset in memory differs from its file.
    void setChangedState(bool changed);
    // True while the reset button is enabled: the preset was changed since it was loaded or saved.
    bool isChanged() const;
    // Hides every existing button and gives the label its plain frame (the combiner's passive display).
    void hideButtons();
    void updateFavouriteIcon();

    // The favourites list.
    static QString FavouritesFilePath();
    static QStringList ReadFavourites();
    // Any line equal to path ignoring letter case.
    static bool isFavourite(const QString& path);
    // On: appends the path unless a line equals it ignoring case. Off: removes the lines equal to it in exact
    // case. The file is rewritten either way; false when it cannot be written.
    static bool setFavourite(bool on, const QString& path);

    CPostProcessing* preset() const { return m_pPreset.get(); }
    HDRExposureLabel* previewLabel() const { return m_pPreviewLabel; }
    GUI::CPushButton* favouriteButton() const { return m_pFavouriteButton; }
    GUI::CPushButton* copyButton() const { return m_pCopyButton; }
    GUI::CPushButton* resetButton() const { return m_pResetButton; }
    // The next four are null on an entry built without the user buttons.
    GUI::CPushButton* saveButton() const { return m_pSaveButton; }
    GUI::CPushButton* renameButton() const { return m_pRenameButton; }
    GUI::CPushButton* deleteButton() const { return m_pDeleteButton; }
    GUI::CPushButton* searchTagButton() const { return m_pSearchTagButton; }

    bool hasUserButtons() const { return m_bUserButtons; }
    bool isUser() const { return m_bUser; }
    bool isLoadFailed() const { return m_bLoadFailed; }
    // The main window's mark on the entry whose preset it applied last.
    bool isApplied() const { return m_bApplied; }
    void setApplied(bool on) { m_bApplied = on; }
    bool calculated() const { return m_bApplied; }
    void setCalculated(bool on) { m_bApplied = on; }
    // The preview belongs to the current cycle of previews.
    bool isPreviewDone() const { return m_bPreviewDone; }
    void setPreviewDone(bool on) { m_bPreviewDone = on; }
    // Whether the dock's category and search filters show the entry.
    bool isEntryVisible() const { return m_bEntryVisible; }
    void setEntryVisible(bool on) { m_bEntryVisible = on; }

public slots:
    void labelClicked();
    void tagClicked();
    void renameClicked();
    void reloadButtonClicked();
    // Reloads the preset from its file (asking first when askforreload is set and questions are on), sets
    // the preset's force-update flag to bForceUpdate, disables reset and save, emits labelClicked and stays
    // highlighted.
    void reloadClicked(bool bForceUpdate, bool askforreload);
    void saveClicked();
    void favouriteClicked();
    void copyClicked();
    void deleteClicked();

signals:
    void labelClicked(HDRPresetGroupBox* pPresetGroupBox);
    void copyPresetClicked(HDRPresetGroupBox* pPresetGroupBox, QString DisplayName);
    void favouritePresetClicked(HDRPresetGroupBox* pPresetGroupBox);
    void deletePresetClicked(HDRPresetGroupBox* pPresetGroupBox);
    // The stored search tag changed; the dock rebuilds its tag list.
    void searchTagChanged(HDRPresetGroupBox* pPresetGroupBox);
    // Save, rename or search tag could not write the preset file.
    void presetWriteFailed(HDRPresetGroupBox* pPresetGroupBox);

private:
    GUI::CPushButton* makeButton(const char* icon, const char* toolTip, bool small);
    // Text question of copy, rename and search tag; false when not accepted.
    bool askText(const QString& title, const QString& label, QString& text);
    // Reset and delete confirmation, asked only while safety questions are on; true to go on.
    bool confirm(const QString& title, const QString& text);
    void writePreset();
    void countUsage(const char* key);

    HDRExposureLabel* m_pPreviewLabel = nullptr;
    GUI::CPushButton* m_pFavouriteButton = nullptr;
    GUI::CPushButton* m_pRenameButton = nullptr;
    GUI::CPushButton* m_pResetButton = nullptr;
    GUI::CPushButton* m_pSaveButton = nullptr;
    GUI::CPushButton* m_pSearchTagButton = nullptr;
    GUI::CPushButton* m_pCopyButton = nullptr;
    GUI::CPushButton* m_pDeleteButton = nullptr;
    std::unique_ptr<CPostProcessing> m_pPreset;
    bool m_bUser = false;
    bool m_bApplied = false;
    bool m_bPreviewDone = false;
    bool m_bEntryVisible = true;
    bool m_bUserButtons = false;
    bool m_bLoadFailed = false;
};
