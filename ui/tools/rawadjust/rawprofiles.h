#pragma once
// RAW adjust profiles: a parameter set stored as an ini file ".prf" under a base name. Camera profiles
// live in the family folder's "Camera Profiles" and are named after the camera, user profiles in "User
// Camera Profiles" as "UserProfile" + number. A profile carries a check text that ties it to its file
// name; files copied under another name, or written by other programs, do not validate.
#include <QList>
#include <QMetaType>
#include <QSize>
#include <QString>

#include "gui/kit/frames.h"
#include "model/raw_module_data.h"
#include "model/raw_module_project.h"

class QComboBox;
class QLabel;
class QMenu;
namespace GUI {
class CComboBox;
class CPushButton;
}  // namespace GUI

class CRawModuleProfile {
public:
    // A profile's identity in lists and its combo-box item data: the exact base name and the kind, so
    // names that differ only by blank and underscore stay apart.
    struct SDesc {
        QString m_strKey;
        int m_iType = 0;
        bool operator==(const SDesc& other) const { return m_strKey == other.m_strKey && m_iType == other.m_iType; }
    };

    QString GetFileName() const { return m_strBaseName + QStringLiteral(".prf"); }
    QString GetBaseName() const { return m_strBaseName; }
    QString GetName() const { return m_Data.strName; }
    QString GetKeyName() const { return ToKeyName(m_strBaseName); }
    SDesc GetDesc() const { return {m_strBaseName, m_Data.iProfileType}; }
    // Takes the base name from a file name: everything before its last "." (when that is not the first
    // character), empty for an empty name.
    void SetFileName(const QString& fileName);
    void SetBaseName(const QString& baseName) { m_strBaseName = baseName; }
    void Clear();
    // The folder of its kind: user folder for kind 1, camera folder otherwise.
    QString GetFolder() const;
    // Writes the set into its folder (created first). False, with nothing changed elsewhere, when the
    // base name is empty, the path would leave the folder or the write fails.
    bool Save() const;

    static QString ToKeyName(const QString& text);
    static QString GetProfileBaseFolder();
    static QString GetCameraProfileFolder();
    static QString GetUserProfileFolder();
    static QString GetUserProfileFileName(int n);
    // A camera text as a base name: the sanitised text (letters, digits and "-+()_ "), cut to 100
    // characters; "Unknown" when nothing is left.
    static QString CameraBaseName(const QString& cameraText);

    SRawModuleData m_Data;

private:
    QString m_strBaseName;
};

Q_DECLARE_METATYPE(CRawModuleProfile::SDesc)

// Index of the first combo-box item whose data holds an equal descriptor; -1 when none.
int FindComboBoxIndexByDesc(const QComboBox* combo, const CRawModuleProfile::SDesc& desc);


// What the profile strip reads of its window: the current and default sets, the camera and the mode.
class IRawModuleOwner {
public:
    virtual ~IRawModuleOwner() = default;
    virtual const SRawModuleData& CurrentData() const = 0;
    virtual const SRawModuleData& DefaultData() const = 0;
    // The current series' camera text (sanitised), "Unknown" without a series.
    virtual QString CameraText() const = 0;
    virtual bool IsVideoLoaded() const = 0;
    // Full size of the current series' image; empty without a series.
    virtual QSize SeriesSize() const = 0;
};

// The profile strip: lists camera and user profiles, applies, resets to, saves, adds, renames and
// deletes them. The window learns of a chosen set through SigProfileDataSet and reads it from
// SelectedProfile().
class CRawModuleProfileControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    CRawModuleProfileControls(QWidget* parent, IRawModuleOwner* owner);

    void Clear();
    void LoadProfiles();
    void UpdateProfileList();
    void AddProfileItem(const QString& name, const CRawModuleProfile::SDesc& desc);
    void UpdateButtons();
    void AskToSaveProfile();
    void SaveSelectedProfile();
    void RenameProfile(int index);
    void DeleteProfile(int index);
    void AddUserProfile(bool extended);
    // The context menu of an item: select, rename, delete, each with its number as data.
    QMenu* CreateContextMenu(int index);
    int FindProfile(const CRawModuleProfile::SDesc& desc) const;
    // A project's profiles: each becomes the video profile in turn (the last one stays), all enter the
    // list and the first becomes the selected profile. An empty list changes nothing.
    void SetProjectProfiles(const QList<SRawModuleProjectProfile>& profiles);

    const QList<CRawModuleProfile>& Profiles() const { return m_Profiles; }
    const CRawModuleProfile& SelectedProfile() const { return m_SelectedProfile; }
    CRawModuleProfile& VideoProfile() { return m_VideoProfile; }
    const CRawModuleProfile& VideoProfileAtOpen() const { return m_VideoProfileAtOpen; }
    int AutoProfileIndex() const { return m_iAutoProfileIndex; }
    QString NextUserProfileFile() const { return m_strNextUserProfileFile; }
    GUI::CComboBox* ComboBox() const { return m_pProfileComboBox; }
    QLabel* CountLabel() const { return m_pProfileCountLabel; }

signals:
    void SigUpdate(quint32 flags);
    void SigProfileDataSet(bool openModifiedGroups, bool updateImages);
    void SigResetToDefaults();

public slots:
    void OnProfileSelected(int index);
    void OnProfileContextMenu(int index, QPoint globalPos);
    void OnAddUserProfile();
    void OnAddUserProfileExt();
    void OnSetAutoProfile();
    void OnResetToProfile();
    void OnSaveProfile();

private:
    GUI::CPushButton* NewButton(const char* icon, const QString& toolTip);
    // Writes a profile; a failed write tells the user and returns false.
    bool SaveOrWarn(const CRawModuleProfile& profile);
    QString AutoProfileBaseName() const;

    IRawModuleOwner* m_pOwner;
    int m_iAutoProfileIndex = -1;
    QString m_strNextUserProfileFile;
    QLabel* m_pProfileCountLabel;
    GUI::CPushButton* m_pAutoProfileButton;
    GUI::CPushButton* m_pResetToDefaultsButton;
    GUI::CPushButton* m_pResetToProfileButton;
    GUI::CPushButton* m_pSaveProfileButton;
    GUI::CPushButton* m_pAddUserProfileButton;
    GUI::CPushButton* m_pAddUserProfileExtButton;
    GUI::CComboBox* m_pProfileComboBox;
    CRawModuleProfile m_SelectedProfile;
    QList<CRawModuleProfile> m_Profiles;
    CRawModuleProfile m_VideoProfile;
    CRawModuleProfile m_VideoProfileAtOpen;
};
