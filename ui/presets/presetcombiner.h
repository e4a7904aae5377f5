#pragma once
// The preset combiner: a new user preset made of two presets of the dock, A's operators followed by B's.
// While the window is open the per-user folder holds the scratch copies "_tempA.ini" and "_tempB.ini"
// of both presets as they are in memory and the result file; closing removes them, and only a confirmed
// result stays, as a new user preset.
#include <QString>
#include <memory>

#include "gui/kit/dialogs.h"

class CPostProcessing;
class HDRPresetGroupBox;
class HDRPresetsDockWidget;
class QPushButton;
class QTabWidget;

namespace GUI {
class CComboBox;
}

namespace preset_combiner {

// The scratch copies of preset A and B in the per-user folder.
QString ScratchPathA(const QString& userFolder);
QString ScratchPathB(const QString& userFolder);

// Writes A and B (with unsaved changes) to their scratch copies, then the sum to resultPath: the
// operators of A followed by those of B, display name "<A> + <B>", category "user", no search tag, time
// stamp 0. False when the result could not be written.
bool WriteCombination(CPostProcessing& a, CPostProcessing& b, const QString& userFolder, const QString& resultPath);

// Removes both scratch copies, and the result unless it was confirmed.
void RemoveScratchFiles(const QString& userFolder, const QString& resultPath, bool confirmed);

}  // namespace preset_combiner

// What the combiner uses of the presets dock: its entries by list position and the two user-preset
// services.
class IPresetCombineSource {
public:
    virtual ~IPresetCombineSource() = default;
    virtual int PresetCount() const = 0;
    virtual QString PresetTitle(int index) const = 0;
    virtual bool PresetLoadFailed(int index) const = 0;
    // The entry's preview is highlighted (the dock's selected preset).
    virtual bool PresetSelected(int index) const = 0;
    virtual CPostProcessing* Preset(int index) const = 0;
    // A user preset path in the per-user folder that no file has yet.
    virtual QString NewUserPresetPath() = 0;
    // Adds and applies the user preset file just written.
    virtual void AddUserPreset(const QString& path) = 0;
    virtual QString UserFolder() const = 0;
    // Previews need a loaded image.
    virtual bool HasImage() const = 0;
    virtual void CountUsage(const QString& key) = 0;
};

class HDRPresetCombineWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    // The main window's instance, combining the presets of the dock.
    HDRPresetCombineWindow(QWidget* parent, HDRPresetsDockWidget* presets);
    // Over any source (not owned).
    HDRPresetCombineWindow(QWidget* parent, IPresetCombineSource* source);
    ~HDRPresetCombineWindow() override;

    // The dock's combiner button: runs the window modally, or reports that no image is loaded (the
    // previews need one).
    void run();

    const QString& resultPath() const { return m_strResultPath; }
    GUI::CComboBox* listA() const { return m_pListA; }
    GUI::CComboBox* listB() const { return m_pListB; }
    HDRPresetGroupBox* entryA() const { return m_pEntryA; }
    HDRPresetGroupBox* entryB() const { return m_pEntryB; }
    HDRPresetGroupBox* resultEntry() const { return m_pResult; }
    QPushButton* confirmButton() const { return m_pConfirmButton; }
    QPushButton* cancelButton() const { return m_pCancelButton; }

public slots:
    void confirmClicked();
    void cancelClicked();
    void tabChanged(int index);
    void presetSelected(int index);
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Build();
    // Shows the preset file in a display entry, its buttons hidden, with a preview when an image exists.
    void ShowInEntry(HDRPresetGroupBox* entry, const QString& path);
    int PresetOfList(const GUI::CComboBox* list) const;

    std::unique_ptr<IPresetCombineSource> m_pOwnedSource;
    IPresetCombineSource* m_pSource;
    QPushButton* m_pConfirmButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QTabWidget* m_pTabWidget = nullptr;
    GUI::CComboBox* m_pListA = nullptr;
    GUI::CComboBox* m_pListB = nullptr;
    HDRPresetGroupBox* m_pEntryA = nullptr;
    HDRPresetGroupBox* m_pEntryB = nullptr;
    HDRPresetGroupBox* m_pResult = nullptr;
    QString m_strResultPath;
    bool m_bConfirmed = false;
    QString m_strSavedInfoText;
};
