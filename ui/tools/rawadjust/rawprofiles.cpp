/*
 * Keeps named sets of RAW parameters as ini files in two folders, one for the user's own profiles
 * and one for those made per camera, and drives the strip in which they are chosen. LoadProfiles
 * fills m_Profiles, UpdateProfileList turns that list into sorted rows, and a change of row runs
 * OnProfileSelected, which copies the profile into m_SelectedProfile and signals the owner. Rows
 * carry a description (base name and kind) instead of a list position, so they still find their
 * profile after sorting. With a video loaded, one profile held in memory takes the place of the
 * folders and the strip is hidden.
 */
#include "ui/tools/rawadjust/rawprofiles.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "gui/base/program.h"
#include "gui/kit/buttons.h"
#include "gui/kit/edits.h"
#include "gui/kit/messages.h"
#include "gui/kit/screen.h"
#include "platform/inifile.h"

namespace raw_profiles {

constexpr int kMaxCameraBaseName = 100;
// Numbers run from 0 to 249, which limits the user profiles that can be added.
constexpr int kUserProfileNumbers = 250;
// Serves both as base name and as displayed name of the video profile; AutoProfileBaseName returns
// the same text, so the two must stay equal for the lookup to work.
const char* const kVideoProfile = "Video Profile";

// The heading tags make Qt treat the tip as rich text, so markup characters inside the text would
// be interpreted as well.
QString ToolTip(const QString& text) { return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>"); }

}  // namespace raw_profiles

// Cuts four characters from the last dot, which fits ".prf": "UserProfile3.prf" becomes
// "UserProfile3". A name without a dot is kept whole, and so is one whose only dot comes first. An
// empty name leaves the base name empty, and Save refuses such a profile.
void CRawModuleProfile::SetFileName(const QString& fileName)
{
    m_strBaseName.clear();
    if (fileName.isEmpty()) return;
    QString base = fileName;
    const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
    if (dot > 0) base.remove(dot, 4);
    if (!base.isEmpty()) m_strBaseName = base;
}

void CRawModuleProfile::Clear()
{
    m_strBaseName.clear();
    m_Data.Reset();
}

// The kind stored in the data decides the folder: 1 is the user folder, any other value the camera
// folder. iProfileType must therefore be set before Save is called.
QString CRawModuleProfile::GetFolder() const
{
    return m_Data.iProfileType == 1 ? GetUserProfileFolder() : GetCameraProfileFolder();
}

// Returns false for an empty base name, a folder that can't be created, a path outside the folder
// or a failed write. It shows no message; SaveOrWarn does that for the strip.
bool CRawModuleProfile::Save() const
{
    if (m_strBaseName.isEmpty()) return false;
    const QString folder = GetFolder();
    if (!QDir().mkpath(folder)) return false;
    // The base name may come from a camera text: the file must lie directly in its folder.
    const QString path = QDir(folder).absoluteFilePath(GetFileName());
    // A base name such as "../x" would put the file into the parent folder and is refused. The
    // slash test also catches names like "a/../x", whose path would lead back to the folder.
    if (QFileInfo(path).absolutePath() != QDir(folder).absolutePath() || m_strBaseName.contains(QLatin1Char('/')))
        return false;
    // The lambda reports true whatever Store does, so success is decided by WriteIniFile alone.
    return platform::WriteIniFile(
        path, [this](QSettings& ini) { return m_Data.Store(ini), true; }, platform::EIniWrite::kReplace);
}

// Only spaces change: "Video Profile" becomes "Video_Profile". Two names that differ just in space
// and underscore give the same key.
QString CRawModuleProfile::ToKeyName(const QString& text)
{
    QString key = text;
    return key.replace(QLatin1Char(' '), QLatin1Char('_'));
}

// One trailing slash is dropped because the callers append "/Camera Profiles" or "/User Camera
// Profiles".
QString CRawModuleProfile::GetProfileBaseFolder()
{
    QString folder = Program::FamilyFolder();
    if (folder.endsWith(QLatin1Char('/'))) folder.chop(1);
    return folder;
}

QString CRawModuleProfile::GetCameraProfileFolder() { return GetProfileBaseFolder() + QStringLiteral("/Camera Profiles"); }

QString CRawModuleProfile::GetUserProfileFolder()
{
    return GetProfileBaseFolder() + QStringLiteral("/User Camera Profiles");
}

QString CRawModuleProfile::GetUserProfileFileName(int n) { return QStringLiteral("UserProfile%1.prf").arg(n); }

// Turns camera text into a usable file base name: letters, digits and "-+()_ " stay, all else is
// dropped, so "AB 1.0/2" becomes "AB 102". Dots and slashes can't get through, which keeps the
// result within Save's path check. Texts that differ only in dropped characters share one profile.
QString CRawModuleProfile::CameraBaseName(const QString& cameraText)
{
    QString base;
    for (const QChar c : cameraText)
        if (c.isLetterOrNumber() || QStringLiteral("-+()_ ").contains(c)) base.append(c);
    base = base.left(raw_profiles::kMaxCameraBaseName);
    // Trimming serves the test only: text made of nothing but spaces or dropped characters becomes
    // "Unknown", while other names keep their outer spaces.
    return base.trimmed().isEmpty() ? QStringLiteral("Unknown") : base;
}

// Returns the row, not the position in m_Profiles. With two user profiles, a separator and one
// camera profile, the camera profile is found at row 3.
int FindComboBoxIndexByDesc(const QComboBox* combo, const CRawModuleProfile::SDesc& desc)
{
    if (combo == nullptr) return -1;
    for (int i = 0; i < combo->count(); ++i) {
        const QVariant data = combo->itemData(i);
        // The separator row holds no description; the validity test passes over it.
        if (data.isValid() && data.canConvert<CRawModuleProfile::SDesc>() && data.value<CRawModuleProfile::SDesc>() == desc)
            return i;
    }
    return -1;
}

// ---- The profile strip ----

CRawModuleProfileControls::CRawModuleProfileControls(QWidget* parent, IRawModuleOwner* owner)
    : GUI::CGlobalSectionFrame(parent), m_pOwner(owner)
{
    qRegisterMetaType<CRawModuleProfile::SDesc>("CRawModuleProfile::SDesc");
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    const int s = screenScaled(26);
    auto* column = new QVBoxLayout(this);
    auto* row = new QHBoxLayout();
    column->addLayout(row);
    // This spacer and its twin at the end of the row take up spare width on both sides. Their
    // height, ten more than a button, sets the least height of the row.
    row->addSpacerItem(new QSpacerItem(10, s + 10, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    m_pAddUserProfileButton = NewButton("RawProfileNew", tr("tooltip Raw Adjust Window Add User Profile"));
    connect(m_pAddUserProfileButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnAddUserProfile);
    row->addWidget(m_pAddUserProfileButton);
    m_pAddUserProfileExtButton =
        NewButton("RawProfileNewExt", tr("tooltip Raw Adjust Window Add User Profile Extended"));
    connect(m_pAddUserProfileExtButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnAddUserProfileExt);
    row->addWidget(m_pAddUserProfileExtButton);
    row->addSpacerItem(new QSpacerItem(2 * s, 1, QSizePolicy::Preferred, QSizePolicy::Fixed));
    m_pProfileCountLabel = new QLabel(this);
    m_pProfileCountLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    row->addWidget(m_pProfileCountLabel);
    row->addSpacing(s / 2);
    m_pResetToDefaultsButton = NewButton("RAWunbearbeitet", tr("tooltip Raw Adjust Window Reset To Defaults"));
    // The click is passed straight on without a question, unlike the reset to the profile, which
    // asks first in OnResetToProfile.
    connect(m_pResetToDefaultsButton, &QPushButton::clicked, this, &CRawModuleProfileControls::SigResetToDefaults);
    row->addWidget(m_pResetToDefaultsButton);
    m_pResetToProfileButton = NewButton("RAWreset", tr("tooltip Raw Adjust Window Reset To Profile"));
    connect(m_pResetToProfileButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnResetToProfile);
    row->addWidget(m_pResetToProfileButton);
    m_pProfileComboBox = new GUI::CComboBox(this, true);
    m_pProfileComboBox->setToolTip(raw_profiles::ToolTip(tr("tooltip Raw Adjust Window List Of Profiles")));
    // The box takes the room the row has and no more than it needs: a long profile name made it as wide
    // as the name, wider than the row on a 1366-pixel screen, which then cut off the count and the box.
    m_pProfileComboBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_pProfileComboBox->setMinimumContentsLength(14);
    m_pProfileComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pProfileComboBox->setMaxVisibleItems(30);
    // This fires for changes made by code as well as by the user. The other methods rely on it:
    // calling setCurrentIndex is how they load a profile, and UpdateProfileList has to block
    // signals while it rebuilds the rows.
    connect(m_pProfileComboBox, &QComboBox::currentIndexChanged, this, &CRawModuleProfileControls::OnProfileSelected);
    connect(m_pProfileComboBox, &GUI::CComboBox::SigContextMenu, this, &CRawModuleProfileControls::OnProfileContextMenu);
    row->addWidget(m_pProfileComboBox);
    m_pSaveProfileButton = NewButton("RAWsave", tr("tooltip Raw Adjust Window Save Profile"));
    connect(m_pSaveProfileButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnSaveProfile);
    row->addWidget(m_pSaveProfileButton);
    row->addSpacerItem(new QSpacerItem(2 * s, 1, QSizePolicy::Preferred, QSizePolicy::Fixed));
    m_pAutoProfileButton = NewButton("AutoProfile", tr("tooltip Raw Adjust Window Set Auto Profile"));
    connect(m_pAutoProfileButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnSetAutoProfile);
    row->addWidget(m_pAutoProfileButton);
    row->addSpacerItem(new QSpacerItem(10, s + 10, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    // Reads the owner's DefaultData, so the owner must have its defaults ready before it builds
    // the strip.
    Clear();
}

GUI::CPushButton* CRawModuleProfileControls::NewButton(const char* icon, const QString& toolTip)
{
    const int s = screenScaled(26);
    auto* button = new GUI::CPushButton(this);
    button->setFixedSize(s, s);
    button->setIcon(QIcon::fromTheme(QLatin1String(icon)));
    button->setToolTip(raw_profiles::ToolTip(toolTip));
    return button;
}

// Empties the list and the selection and gives the video profile the owner's default values. The
// rows of the box stay as they are until UpdateProfileList runs.
void CRawModuleProfileControls::Clear()
{
    m_SelectedProfile.Clear();
    m_Profiles.clear();
    m_VideoProfile.Clear();
    m_VideoProfile.SetFileName(QLatin1String(raw_profiles::kVideoProfile));
    m_VideoProfile.m_Data = m_pOwner->DefaultData();
    m_VideoProfile.m_Data.strName = QLatin1String(raw_profiles::kVideoProfile);
    // The check text is derived from the file name, so the name has to be set first. Copying the
    // defaults must also come before the three header fields, as it overwrites the whole data
    // block.
    m_VideoProfile.m_Data.strHash = CreateRawProfileHash(m_VideoProfile.GetFileName());
    m_VideoProfile.m_Data.iProfileType = 0;
}

// Names the profile that belongs to the current material: the fixed name for a video, otherwise
// the filtered camera text. LoadProfiles creates it when absent, and UpdateProfileList looks up
// its row.
QString CRawModuleProfileControls::AutoProfileBaseName() const
{
    return m_pOwner->IsVideoLoaded() ? QLatin1String(raw_profiles::kVideoProfile)
                                     : CRawModuleProfile::CameraBaseName(m_pOwner->CameraText());
}

// Callers change m_Profiles or m_SelectedProfile only after this returns true, so a failed write
// leaves the values in memory as they were.
bool CRawModuleProfileControls::SaveOrWarn(const CRawModuleProfile& profile)
{
    if (profile.Save()) return true;
    GUI::Warning(this, tr("Profil speichern"),
                 tr("Das Profil konnte nicht gespeichert werden:\n%1")
                     .arg(QDir::toNativeSeparators(profile.GetFolder() + QLatin1Char('/') + profile.GetFileName())),
                 tr("Ok"));
    return false;
}

// Rebuilds the list from scratch and leaves no row selected; the caller has to choose one
// afterwards. Unsaved changes must be dealt with before, because the selected profile is cleared
// first and AskToSaveProfile then finds nothing to compare.
void CRawModuleProfileControls::LoadProfiles()
{
    m_SelectedProfile.Clear();
    m_Profiles.clear();
    if (m_pOwner->IsVideoLoaded()) {
        m_Profiles.append(m_VideoProfile);
        // Keeps the values as they were on opening, apart from the working copy in m_VideoProfile.
        m_VideoProfileAtOpen.m_Data = m_VideoProfile.m_Data;
        UpdateProfileList();
        hide();
        return;
    }
    const struct {
        QString folder;
        int type;
    } folders[] = {{CRawModuleProfile::GetUserProfileFolder(), 1}, {CRawModuleProfile::GetCameraProfileFolder(), 0}};
    for (const auto& f : folders) {
        const QDir dir(f.folder);
        for (const QString& file : dir.entryList({QStringLiteral("*.prf")}, QDir::Files, QDir::Unsorted)) {
            // An unreadable file or one that is no ini gives an empty header and fails the check.
            QSettings ini(dir.filePath(file), QSettings::IniFormat);
            CRawModuleProfile profile;
            profile.m_Data.Load(ini, m_pOwner->DefaultData());
            // The check text is computed from the name the file has in the folder, and the
            // expected kind comes from the folder. A file copied under another name, or moved into
            // the other folder, therefore doesn't match its own header and is left out.
            if (ini.status() != QSettings::NoError || !profile.m_Data.IsValid(CreateRawProfileHash(file), f.type)) {
                std::printf("Profile isn't valid: %s\n", file.toLatin1().constData());
                continue;
            }
            profile.SetFileName(file);
            m_Profiles.append(profile);
        }
    }
    const QString base = AutoProfileBaseName();
    // Gives the current camera a profile with default values on first use. The 0 restricts the
    // search to camera profiles, so a user profile with the same base name doesn't count.
    if (FindProfile({base, 0}) < 0) {
        CRawModuleProfile camera;
        camera.SetBaseName(base);
        camera.m_Data = m_pOwner->DefaultData();
        camera.m_Data.strName = base;
        camera.m_Data.strHash = CreateRawProfileHash(camera.GetFileName());
        camera.m_Data.iProfileType = 0;
        if (SaveOrWarn(camera)) m_Profiles.append(camera);
    }
    std::fflush(stdout);
    UpdateProfileList();
    show();
}

// Rebuilds the rows, the next free user file name and the row of the automatic profile from
// m_Profiles. Afterwards no row is selected. Callers that want the old selection must remember its
// description, since row numbers change with sorting.
void CRawModuleProfileControls::UpdateProfileList()
{
    m_iAutoProfileIndex = -1;
    m_strNextUserProfileFile.clear();
    using SEntry = std::pair<QString, CRawModuleProfile::SDesc>;
    QList<SEntry> users, cameras;
    QStringList userFiles;
    for (const CRawModuleProfile& p : m_Profiles) {
        if (p.m_Data.iProfileType == 1) {
            userFiles << p.GetFileName();
            users.append({p.GetName(), p.GetDesc()});
        } else {
            cameras.append({p.GetName(), p.GetDesc()});
        }
    }
    // Case is ignored, and the stable sort leaves equal names in the order in which they were
    // loaded.
    const auto byName = [](const SEntry& a, const SEntry& b) { return a.first.toLower() < b.first.toLower(); };
    std::stable_sort(users.begin(), users.end(), byName);
    std::stable_sort(cameras.begin(), cameras.end(), byName);
    // A number whose file lies in the folder without being listed (damaged, foreign) stays taken, so
    // adding never writes over it.
    const QDir userFolder(CRawModuleProfile::GetUserProfileFolder());
    // Takes the lowest free number: with files 0 and 2 present, the next is "UserProfile1.prf", so
    // gaps left by deleted profiles are filled again. When all 250 are taken the name stays empty,
    // which AddUserProfile reads as full.
    for (int n = 0; n < raw_profiles::kUserProfileNumbers; ++n) {
        const QString file = CRawModuleProfile::GetUserProfileFileName(n);
        if (!userFiles.contains(file) && !userFolder.exists(file)) {
            m_strNextUserProfileFile = file;
            break;
        }
    }
    // Without the block, clearing the box and adding the first row, which Qt makes current by
    // itself, would each run OnProfileSelected and replace the selected profile.
    const bool blocked = m_pProfileComboBox->blockSignals(true);
    m_pProfileComboBox->clear();
    for (const SEntry& e : users) AddProfileItem(e.first, e.second);
    if (!users.isEmpty() && !cameras.isEmpty()) m_pProfileComboBox->insertSeparator(m_pProfileComboBox->count());
    for (const SEntry& e : cameras) AddProfileItem(e.first, e.second);
    // Undoes Qt's own choice of the first row. Starting from -1 also means that selecting any row
    // next counts as a change and loads its profile, even if it is the one selected before.
    m_pProfileComboBox->setCurrentIndex(-1);
    m_pProfileComboBox->blockSignals(blocked);
    // Must follow the filling, as it is a row number that counts the separator. It stays -1 when
    // the profile isn't listed, and UpdateButtons then disables the button.
    m_iAutoProfileIndex = FindComboBoxIndexByDesc(m_pProfileComboBox, {AutoProfileBaseName(), 0});
    m_pProfileCountLabel->setText(tr("Profile (%1):").arg(m_Profiles.size()));
}

void CRawModuleProfileControls::AddProfileItem(const QString& name, const CRawModuleProfile::SDesc& desc)
{
    if (FindProfile(desc) < 0) return;
    m_pProfileComboBox->addItem(QIcon(), name, QVariant::fromValue(desc));
}

// Compares the description, so profiles with the same base name but different kinds are distinct.
// Returns the position in m_Profiles, or -1.
int CRawModuleProfileControls::FindProfile(const CRawModuleProfile::SDesc& desc) const
{
    for (int i = 0; i < m_Profiles.size(); ++i)
        if (m_Profiles[i].GetDesc() == desc) return i;
    return -1;
}

// Takes over profiles read from a project. LoadProfiles later clears m_Profiles but, with a video
// loaded, refills it from m_VideoProfile, which is how the project's values survive the opening of
// the window.
void CRawModuleProfileControls::SetProjectProfiles(const QList<SRawModuleProjectProfile>& profiles)
{
    for (const SRawModuleProjectProfile& read : profiles) {
        CRawModuleProfile profile;
        profile.SetBaseName(read.strBaseName);
        profile.m_Data = read.data;
        m_VideoProfile = profile;
        m_Profiles.append(profile);
    }
    if (!m_Profiles.isEmpty()) m_SelectedProfile = m_Profiles.first();
}

// Compares the owner's current values with the defaults and with the selected profile. Right after
// loading a profile that differs from the defaults, "reset to defaults" and "add extended" are
// enabled, while "reset to profile" and "save" are not. With no row selected all five are
// disabled.
void CRawModuleProfileControls::UpdateButtons()
{
    const int current = m_pProfileComboBox->currentIndex();
    const bool valid = current >= 0 && current < m_pProfileComboBox->count();
    const SRawModuleData& data = m_pOwner->CurrentData();
    const bool changed = valid && !data.IsEqual(m_pOwner->DefaultData());
    const bool differs = valid && !data.IsEqual(m_SelectedProfile.m_Data);
    m_pResetToDefaultsButton->setEnabled(changed);
    m_pAddUserProfileExtButton->setEnabled(changed);
    m_pResetToProfileButton->setEnabled(differs);
    m_pSaveProfileButton->setEnabled(differs);
    m_pAutoProfileButton->setEnabled(valid && m_iAutoProfileIndex >= 0 &&
                                     m_iAutoProfileIndex < m_pProfileComboBox->count() && m_iAutoProfileIndex != current);
}

void CRawModuleProfileControls::OnProfileSelected(int index)
{
    std::printf("GCRawModuleProfileControls::OnProfileSelected() -> Index: %d\n", index);
    std::fflush(stdout);
    // Default values with an empty base name are the fallback when no row is selected or the
    // lookup fails. AskToSaveProfile ignores a profile without a base name, so nothing is offered
    // for saving then.
    m_SelectedProfile.Clear();
    m_SelectedProfile.m_Data = m_pOwner->DefaultData();
    if (index >= 0 && index < m_pProfileComboBox->count()) {
        const int found = FindProfile(m_pProfileComboBox->itemData(index).value<CRawModuleProfile::SDesc>());
        if (found >= 0) m_SelectedProfile = m_Profiles[found];
    }
    // Sent last, because the receiver is meant to find the new m_SelectedProfile in place.
    emit SigProfileDataSet(true, true);
}

QMenu* CRawModuleProfileControls::CreateContextMenu(int index)
{
    auto* menu = new QMenu(this);
    const bool other = index != m_pProfileComboBox->currentIndex();
    // The numbers are read back in OnProfileContextMenu, so both places must change together. The
    // selected row can be renamed, but not selected again or deleted.
    const struct {
        int data;
        QString text;
        const char* icon;
        bool enabled;
    } actions[] = {{0, tr("Auswählen"), "RAWProfileActivate", other},
                   {1, tr("Umbennen"), "RAWProfileRename", true},
                   {2, tr("Löschen"), "RAWProfileDelete", other}};
    for (const auto& a : actions) {
        QAction* action = menu->addAction(QIcon::fromTheme(QLatin1String(a.icon)), a.text);
        action->setData(a.data);
        action->setEnabled(a.enabled);
    }
    return menu;
}

void CRawModuleProfileControls::OnProfileContextMenu(int index, QPoint globalPos)
{
    if (index < 0 || index >= m_pProfileComboBox->count()) return;
    QMenu* menu = CreateContextMenu(index);
    menu->adjustSize();
    // The menu opens upwards with its lower edge at the mouse: at y 500 and a height of 90 it
    // starts at 410. The height is only right after adjustSize.
    QAction* chosen = menu->exec(QPoint(globalPos.x(), globalPos.y() - menu->height()));
    const int choice = chosen != nullptr ? chosen->data().toInt() : -1;
    menu->deleteLater();
    // A dismissed menu gives -1 and leaves the list of the box open; it is closed only once an
    // action was chosen, before any dialog appears.
    if (choice < 0) return;
    m_pProfileComboBox->hidePopup();
    if (choice == 0) m_pProfileComboBox->setCurrentIndex(index);
    if (choice == 1) RenameProfile(index);
    if (choice == 2) DeleteProfile(index);
}

// Changes the displayed name only. File name, check text and description stay, so the file remains
// valid and its row can be found again after sorting has moved it.
void CRawModuleProfileControls::RenameProfile(int index)
{
    if (index < 0 || index >= m_pProfileComboBox->count()) return;
    const int found = FindProfile(m_pProfileComboBox->itemData(index).value<CRawModuleProfile::SDesc>());
    if (found < 0) return;
    const QString name = GUI::GetTextSilent(this, tr("Profil umbennen"), tr("Vergeben sie einen Namen:"),
                                            m_Profiles[found].GetName(), tr("OK"), tr("Abbrechen"));
    if (name.isEmpty()) return;
    const int current = m_pProfileComboBox->currentIndex();
    // Taken before UpdateProfileList, which clears the rows and the selection.
    const QVariant remembered = current >= 0 ? m_pProfileComboBox->itemData(current) : QVariant();
    // The new name goes into a copy first, so the list keeps the old one if saving fails.
    CRawModuleProfile renamed = m_Profiles[found];
    renamed.m_Data.strName = name;
    if (!SaveOrWarn(renamed)) return;
    m_Profiles[found] = renamed;
    UpdateProfileList();
    if (remembered.isValid()) {
        const int again = FindComboBoxIndexByDesc(m_pProfileComboBox, remembered.value<CRawModuleProfile::SDesc>());
        // Runs OnProfileSelected, which brings the new name into m_SelectedProfile when the
        // renamed profile is the selected one.
        if (again >= 0) m_pProfileComboBox->setCurrentIndex(again);
    }
}

void CRawModuleProfileControls::DeleteProfile(int index)
{
    if (index < 0 || index >= m_pProfileComboBox->count()) return;
    if (!GUI::SecurityQuery(this, tr("Profil löschen"), tr("Soll das Profil wirklich gelöscht werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    const int found = FindProfile(m_pProfileComboBox->itemData(index).value<CRawModuleProfile::SDesc>());
    if (found >= 0 && !m_Profiles[found].GetBaseName().isEmpty()) {
        const CRawModuleProfile& p = m_Profiles[found];
        // The entry leaves the list only if the file was really removed; otherwise it is shown
        // again. The reference p is no longer valid after removeAt.
        if (QFile::remove(p.GetFolder() + QLatin1Char('/') + p.GetFileName())) m_Profiles.removeAt(found);
    }
    UpdateProfileList();
    // The rebuild dropped the selection, so it is restored from m_SelectedProfile. If that profile
    // is no longer listed, no row stays selected.
    if (!m_SelectedProfile.GetBaseName().isEmpty()) {
        const int again = FindComboBoxIndexByDesc(m_pProfileComboBox, m_SelectedProfile.GetDesc());
        if (again >= 0) m_pProfileComboBox->setCurrentIndex(again);
    }
}

void CRawModuleProfileControls::OnAddUserProfile()
{
    std::printf("CRawModuleProfileControls::OnAddUserProfile()\n");
    AddUserProfile(false);
}

void CRawModuleProfileControls::OnAddUserProfileExt()
{
    std::printf("CRawModuleProfileControls::OnAddUserProfileExt()\n");
    AddUserProfile(true);
}

// Creates a user profile from the current values when extended, otherwise from the defaults, then
// saves, lists and selects it. An empty name ends it without a change.
void CRawModuleProfileControls::AddUserProfile(bool extended)
{
    std::fflush(stdout);
    if (m_strNextUserProfileFile.isEmpty()) {
        GUI::Information(this, tr("Information"), tr("Es können keine weiteren User Profile hinzugefügt werden."),
                         tr("Ok"), true, true);
        return;
    }
    const QString name = GUI::GetTextSilent(this, tr("User Profil hinzufügen"), tr("Vergeben sie einen Namen:"),
                                            tr("Mein Profil"), tr("OK"), tr("Abbrechen"));
    if (name.isEmpty()) return;
    CRawModuleProfile profile;
    profile.SetFileName(m_strNextUserProfileFile);
    profile.m_Data = extended ? m_pOwner->CurrentData() : m_pOwner->DefaultData();
    profile.m_Data.strName = name;
    // Needs the file name set above. This field, the name and the kind follow the copy of the
    // values, which brings a foreign header with it; the kind must be 1 before saving, or the file
    // would go to the camera folder.
    profile.m_Data.strHash = CreateRawProfileHash(profile.GetFileName());
    profile.m_Data.iProfileType = 1;
    if (!SaveOrWarn(profile)) return;
    m_Profiles.append(profile);
    UpdateProfileList();
    int index = FindComboBoxIndexByDesc(m_pProfileComboBox, profile.GetDesc());
    if (index < 0 && !m_SelectedProfile.GetBaseName().isEmpty())
        index = FindComboBoxIndexByDesc(m_pProfileComboBox, m_SelectedProfile.GetDesc());
    // Loads the new profile through OnProfileSelected, so with the plain variant the current
    // values give way to the defaults.
    if (index >= 0) m_pProfileComboBox->setCurrentIndex(index);
    emit SigUpdate(4);
}

// Only moves the row; the values are loaded by OnProfileSelected, which the change triggers.
void CRawModuleProfileControls::OnSetAutoProfile()
{
    if (m_iAutoProfileIndex >= 0 && m_iAutoProfileIndex < m_pProfileComboBox->count())
        m_pProfileComboBox->setCurrentIndex(m_iAutoProfileIndex);
}

// Changes nothing in the strip: m_SelectedProfile still holds the values last loaded or saved, and
// the signal tells the owner to take them up again.
void CRawModuleProfileControls::OnResetToProfile()
{
    if (GUI::SecurityQuery(this, tr("Einstellungen zurücksetzen"),
                           tr("Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?"), tr("Ja"),
                           tr("Nein"), true, true))
        emit SigProfileDataSet(true, true);
}

// Writes the owner's current values into the selected profile's file. Asking the user and sending
// signals are left to the callers.
void CRawModuleProfileControls::SaveSelectedProfile()
{
    CRawModuleProfile saved = m_SelectedProfile;
    // Kept aside because the next line replaces the whole data block, header included.
    const SRawModuleData header = saved.m_Data;
    saved.m_Data = m_pOwner->CurrentData();
    // The file's identity stays the profile's own: name, check text, kind and version.
    saved.m_Data.strName = header.strName;
    saved.m_Data.strHash = header.strHash;
    saved.m_Data.iProfileType = header.iProfileType;
    saved.m_Data.iVersionMajor = header.iVersionMajor;
    saved.m_Data.iVersionMinor = header.iVersionMinor;
    if (!SaveOrWarn(saved)) return;
    // Both copies are renewed: m_SelectedProfile is what UpdateButtons and AskToSaveProfile
    // compare with, and the list entry is what is loaded when the row is selected again.
    m_SelectedProfile = saved;
    const int found = FindProfile(saved.GetDesc());
    if (found >= 0) m_Profiles[found] = saved;
}

void CRawModuleProfileControls::OnSaveProfile()
{
    if (!GUI::SecurityQuery(this, tr("Einstellungen speichern"), tr("Sollen die Einstellungen gespeichert werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    SaveSelectedProfile();
    // The current values didn't change, so neither groups nor images need an update, unlike after
    // a selection, which sends true for both.
    emit SigProfileDataSet(false, false);
}

// Asks only if a named profile is selected and the current values differ from it. Declining leaves
// both untouched, and no signal is sent in either case.
void CRawModuleProfileControls::AskToSaveProfile()
{
    if (m_SelectedProfile.GetBaseName().isEmpty() || m_pOwner->CurrentData().IsEqual(m_SelectedProfile.m_Data)) return;
    if (GUI::SecurityQuery(this, tr("Profil speichern"), tr("Soll das Profil gespeichert werden?"), tr("Ja"), tr("Nein"),
                           true, true))
        SaveSelectedProfile();
}
