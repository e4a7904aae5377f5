// Changes to the list of presets (numbering and creating user presets, copies, new files from other parts
// of the program, deletion, favourites) and the dock's part of a project: its selection, scroll positions
// and category buttons as keys, and the presets changed since they were loaded as files of the data folder.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QFileInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <cstdio>

#include "gui/base/exceptions.h"
#include "gui/kit/messages.h"
#include "model/postprocessing/postprocessing.h"
#include "ui/presets/presetsdock.h"

namespace {

// The free functions here have no tr() of their own; naming the class as context lets them share
// the dock's translations.
QString EditTr(const char* text) { return QCoreApplication::translate("HDRPresetsDockWidget", text); }

// These keys are stored in project files. LoadProject falls back to 0 for a key it does not find,
// so a renamed key loses the value saved in existing projects.
const char* const kPresetsSelectedKey = "PresetsDock/Selected";
const char* const kPresetsScrollVerKey = "PresetsDock/ScrollVerPos";
const char* const kPresetsScrollHorKey = "PresetsDock/ScrollHorPos";
// The index is the position in m_FilterButtons, for example "Filter/Button3" for index 3, so the
// order of the buttons is part of the project format.
QString PresetFilterKey(int index) { return QStringLiteral("Filter/Button%1").arg(index); }

// createNewPresetFilePath spells this prefix out again in its format string; the two must stay
// equal, or new files would not be found when the next number is sought.
const char* const kUserPresetPrefix = "quorrelpp_vu_";

void ReportPresetWriteFailure(QWidget* parent, const QString& path)
{
    std::printf("%s - preset file cannot be written\n", qPrintable(path));
    // Flushed before the warning opens, so the line is out while the message waits for the user.
    std::fflush(stdout);
    GUI::Warning(parent, EditTr("Voreinstellung"), EditTr("Die Voreinstellung konnte nicht geschrieben werden:") +
                                                   QStringLiteral("\n") + QDir::toNativeSeparators(path),
                 EditTr("OK"));
}

}  // namespace

QString HDRPresetsDockWidget::createNewPresetFilePath()
{
    const QStringList files = ListPresetFiles(UserPresetFolder(), QLatin1String(kUserPresetPrefix) + QStringLiteral("*.ini"));
    int next = 0;
    // The next number follows from the last name in the list, so this relies on ListPresetFiles
    // putting the highest number last. After quorrelpp_vu_000007.ini the rest "000007" reads as 7
    // and the new name is quorrelpp_vu_000008.ini; with no user file yet the number is 0.
    if (!files.isEmpty()) {
        QString name = QFileInfo(files.last()).fileName();
        name.remove(QLatin1String(kUserPresetPrefix));
        name.remove(QStringLiteral(".ini"));
        next = name.toInt() + 1;  // 0 when the rest is no number
    }
    return UserPresetFolder() + QString::asprintf("quorrelpp_vu_%06i.ini", next);
}

void HDRPresetsDockWidget::copyPresetClicked(HDRPresetGroupBox* box, QString displayName)
{
    const QString path = createNewPresetFilePath();
    // The copy is written under a scratch name first and gets its real name only when complete.
    // "temp.ini" lacks the user prefix, so the search for the next number does not see it.
    const QString scratch = UserPresetFolder() + QStringLiteral("temp.ini");
    QDir().mkpath(UserPresetFolder());
    CPostProcessing* preset = box->preset();
    // The copy holds the preset as it is now, unsaved changes included, under the new name and category
    // "user" with the current time; the source in memory and its file stay as they were.
    const QString name = preset->m_strDisplayName;
    const QString category = preset->m_strCategory;
    const int32_t stamp = preset->TimeStamp;
    preset->m_strDisplayName = displayName;
    preset->m_strCategory = QStringLiteral("user");
    preset->TimeStamp = int32_t(CurrentTimeUtc());
    QFile::remove(scratch);
    const bool written = preset->SaveAs(scratch, false);
    // The source gets its own values back before the result is looked at, so a failed write leaves
    // it unchanged too.
    preset->m_strDisplayName = name;
    preset->m_strCategory = category;
    preset->TimeStamp = stamp;
    // QFile::rename does not overwrite an existing file, so a path already taken ends here as a
    // failure.
    if (!written || !QFile::rename(scratch, path)) {
        QFile::remove(scratch);
        ReportPresetWriteFailure(this, path);
        return;
    }
    createNewPresetFromFilePath(path);
}

void HDRPresetsDockWidget::createNewPresetFromFilePath(QString path)
{
    HDRPresetGroupBox* box = createPresetGroupBox(path, true);
    EnableFilterButtons();
    // Under "all" or "user" the new entry fits the present filter and a new layout is enough.
    // Under another filter the dock switches to "user", because the new entry could stay hidden
    // otherwise.
    if (m_FilterButtons[kAllIndex]->isChecked() || m_FilterButtons[kUserIndex]->isChecked()) {
        layoutPresetGroupBoxes();
    } else {
        // Automatic selection is off just for the filter change; the new entry is handled
        // explicitly by reloadClicked below.
        m_bAutoSelect = false;
        applyFilterClick(m_FilterButtons[kUserIndex]);
        m_bAutoSelect = true;
    }
    box->reloadClicked(true, false);
    scrollToEnd();
}

void HDRPresetsDockWidget::removePresetGroupBox(HDRPresetGroupBox* box)
{
    // A box that is not in the list is ignored and no signal is sent, so a repeated request does
    // no harm.
    if (!m_PresetGroupBoxes.removeOne(box)) return;
    m_pEntryGrid->removeWidget(box);
    // Deletion waits for the event loop, and until then the box is still a child widget that would
    // be drawn without a place in the grid.
    box->hide();
    // Later: the request may come from a signal of the entry's own button.
    box->deleteLater();
    emit presetListChanged();
}

void HDRPresetsDockWidget::deletePresetClicked(HDRPresetGroupBox* box)
{
    if (!m_PresetGroupBoxes.contains(box)) return;
    // Read before the removal, because it decides below whether another entry must be selected.
    const bool wasSelected = box->isHighlighted();
    QFile::remove(box->preset()->GetFilePath());
    removePresetGroupBox(box);
    EnableFilterButtons();
    const _QPushButton* favourites = m_FilterButtons[m_iFavouritesIndex];
    const _QPushButton* user = m_FilterButtons[kUserIndex];
    // A button can be checked and yet disabled once its last preset is gone. Staying on that
    // filter would leave an empty list, so the dock goes back to "all".
    if ((!favourites->isEnabled() && favourites->isChecked()) || (!user->isEnabled() && user->isChecked())) {
        applyFilterClick(m_FilterButtons[kAllIndex]);
    } else {
        layoutPresetGroupBoxes();
        if (wasSelected) selectFirstVisiblePreset();
    }
    FillFilterTagComboBoxFromPresets();
}

void HDRPresetsDockWidget::favouritePresetClicked(HDRPresetGroupBox* /*box*/)
{
    EnableFilterButtons();
    _QPushButton* favourites = m_FilterButtons[m_iFavouritesIndex];
    // Only the favourites filter depends on this change; under another filter the list stays as it
    // is.
    if (!favourites->isEnabled() && favourites->isChecked()) {
        applyFilterClick(m_FilterButtons[kAllIndex]);
    } else if (favourites->isEnabled() && favourites->isChecked()) {
        favourites->setChecked(false);
        applyFilterClick(favourites);
    }
}

// ---- Project keys

void HDRPresetsDockWidget::SaveProject(QSettings* settings, const QString& dataFolder)
{
    // The selection is stored as a list position, and -1 means that no entry was highlighted. On
    // loading, -1 matches no index, so no entry becomes applied.
    int selected = -1;
    for (int i = 0; i < m_PresetGroupBoxes.size(); ++i)
        if (m_PresetGroupBoxes[i]->isHighlighted()) selected = i;
    settings->setValue(QLatin1String(kPresetsSelectedKey), selected);
    settings->setValue(QLatin1String(kPresetsScrollVerKey), m_pEntryArea->verticalScrollBar()->value());
    settings->setValue(QLatin1String(kPresetsScrollHorKey), m_pEntryArea->horizontalScrollBar()->value());
    for (int i = 0; i < m_FilterButtons.size(); ++i) settings->setValue(PresetFilterKey(i), m_FilterButtons[i]->isChecked());

    const QDir folder(dataFolder);
    // Files of an earlier save go first. LoadProject would otherwise bring back changes to presets
    // that have since been saved or reset.
    for (const QString& name : folder.entryList({QStringLiteral("quorrelpp_*.ini")}, QDir::Files))
        QFile::remove(folder.absoluteFilePath(name));
    for (HDRPresetGroupBox* box : m_PresetGroupBoxes) {
        if (!box->isChanged()) continue;
        // The copy keeps the preset's own file name, since LoadProject uses that name to find the
        // entry again.
        const QString target = dataFolder + QLatin1Char('/') + QFileInfo(box->preset()->GetFilePath()).fileName();
        // The project writer keeps the previous project when a participant fails.
        if (!box->preset()->SaveAs(target, false)) {
            std::printf("%s - preset file cannot be written\n", qPrintable(target));
            throw Helper::CExceptionIOFailure();
        }
    }
}

void HDRPresetsDockWidget::LoadProject(QSettings* settings, const QString& dataFolder)
{
    const int selected = settings->value(QLatin1String(kPresetsSelectedKey), 0).toInt();
    for (int i = 0; i < m_PresetGroupBoxes.size(); ++i) {
        // The entry is only marked as applied here; updatePresetPreviews later highlights the
        // applied entry and sends its preset out.
        m_PresetGroupBoxes[i]->setApplied(i == selected);
        m_PresetGroupBoxes[i]->setHighlighted(false);
    }
    // The scroll bars are not moved yet. updatePresetPreviews sets the positions and then stores
    // -1, which means that nothing is pending.
    m_iPendingScrollVer = settings->value(QLatin1String(kPresetsScrollVerKey), 0).toInt();
    m_iPendingScrollHor = settings->value(QLatin1String(kPresetsScrollHorKey), 0).toInt();

    // A changed preset goes back into the entry of the same file name: a user preset's copy keeps the
    // source's time stamp, so time stamps cannot tell the entries apart.
    const QStringList filters = {SystemPresetFilter(), QLatin1String(kUserPresetPrefix) + QStringLiteral("*.ini"),
                                 QStringLiteral("*_va_*.ini")};
    const QDir folder(dataFolder);
    for (const QString& name : folder.entryList(filters, QDir::Files, QDir::Name)) {
        // The name tells the kind: quorrelpp_vu_000003.ini is compared with user entries only, a
        // name with "_va_" with entries of both kinds, and the others with entries that are not
        // user presets.
        const bool user = name.contains(QLatin1String("_vu_"));
        const bool addon = !user && name.contains(QLatin1String("_va_"));
        for (HDRPresetGroupBox* box : m_PresetGroupBoxes) {
            if (!addon && box->isUser() != user) continue;
            if (QFileInfo(box->preset()->GetFilePath()).fileName() != name) continue;
            CPostProcessing* preset = box->preset();
            const QString own = preset->GetFilePath();
            // Load reads from the preset's file path, so the path points to the project's copy
            // just for this call. Without the way back, a later reset would read from the
            // project's data folder.
            preset->SetFilePath(folder.absoluteFilePath(name));
            preset->Load();
            preset->SetFilePath(own);
            // Marked as changed so that the next SaveProject writes the preset into the project
            // again.
            box->setChangedState(true);
            break;
        }
    }

    // A project written before the dock stored its buttons keeps the present filter.
    bool anyButtonKey = false;
    for (int i = 0; i < m_FilterButtons.size(); ++i) anyButtonKey = anyButtonKey || settings->contains(PresetFilterKey(i));
    // Once one key exists the stored state counts for all buttons, and a button without a key
    // becomes unchecked.
    if (anyButtonKey)
        for (int i = 0; i < m_FilterButtons.size(); ++i)
            m_FilterButtons[i]->setChecked(settings->value(PresetFilterKey(i), false).toBool());
    EnableFilterButtons();
    _QPushButton* all = m_FilterButtons[kAllIndex];
    _QPushButton* user = m_FilterButtons[kUserIndex];
    _QPushButton* favourites = m_FilterButtons[m_iFavouritesIndex];
    if (!favourites->isEnabled() && favourites->isChecked()) {
        favourites->setChecked(false);
        all->setChecked(true);
        user->setChecked(false);
    }
    // The applied preset must stay visible: when it is no favourite, the favourites filter would
    // hide it, so "all" takes over.
    if (favourites->isEnabled() && favourites->isChecked()) {
        for (const HDRPresetGroupBox* box : m_PresetGroupBoxes)
            if (box->isApplied() && !HDRPresetGroupBox::isFavourite(box->preset()->GetFilePath())) {
                favourites->setChecked(false);
                all->setChecked(true);
                user->setChecked(false);
                break;
            }
    }
    if (!user->isEnabled() && user->isChecked()) {
        all->setChecked(true);
        user->setChecked(false);
    }
    // Null because no button was clicked; the checks above have already settled which one is
    // active.
    applyFilterClick(nullptr);
}
