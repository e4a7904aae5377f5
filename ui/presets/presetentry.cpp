/*
 * Builds one preset entry and carries out its buttons. The constructor wires each button to a
 * slot; setPresetFile then loads a preset into the entry's own CPostProcessing, and renderPreview
 * draws it through the work buffer that all entries share. Changes to the preset end in
 * writePreset or a reload, both of which clear the changed state kept in the reset button. What
 * the entry can't finish alone, such as applying, copying or deleting, it reports by a signal at
 * the end of the slot. The favourites file is read afresh for each query and rewritten as a whole
 * for each change.
 */
#include "ui/presets/presetentry.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QTextStream>
#include <QVBoxLayout>

#include "engine/core/settings/image.h"
#include "gui/base/program.h"
#include "gui/kit/buttons.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/messages.h"
#include "gui/kit/screen.h"
#include "model/postprocessing/postprocessing.h"
#include "model/postprocessing/render.h"
#include "model/series.h"
#include "ui/docks/dockwidget.h"
#include "ui/exposure/exposurelabel.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/statistics/statistic.h"
#include "platform/ownfile.h"

namespace {

// The German source text is the lookup key, so editing a literal in this file also detaches it
// from its translations; without a translation Qt returns the German text itself.
QString EntryTr(const char* text) { return QCoreApplication::translate("HDRPresetGroupBox", text); }

QString EntryToolTip(const char* key) { return QStringLiteral("<H4><p>") + EntryTr(key) + QStringLiteral("</p></H4><p></p>"); }

}  // namespace

int HDRPresetGroupBox::ScreenExtraWidth()
{
    // Subtracting 282 from the dock's fixed width leaves the part that grows with the screen: a
    // dock width of 532 gives 250, 432 gives 150 and 362 gives 80.
    return HDRDockWidget::FixedWidthFor(MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight()) - 282;
}

QSize HDRPresetGroupBox::PreviewSizeForScreen()
{
    const int s = ScreenExtraWidth();
    // The division drops the fraction. An extra width of 250 gives 460 by 347 (750 / 4 = 187), 150
    // gives 360 by 272, and 80 gives 290 by 220.
    return QSize(s + 210, (3 * s) / 4 + 160);
}

bool HDRPresetGroupBox::IsUserPresetPath(const QString& path)
{
    // The whole path is searched, not just the file name, so a folder holding the mark makes every
    // preset below it a user preset. "_VU_" doesn't count.
    return path.contains(QLatin1String("_vu_"), Qt::CaseSensitive);
}

HDRPresetGroupBox::HDRPresetGroupBox(QWidget* parent, bool userButtons)
    : QGroupBox(parent), m_pPreset(std::make_unique<CPostProcessing>()), m_bUserButtons(userButtons)
{
    const bool large = GUI::IsLargeScreen();
    auto* layout = new QHBoxLayout(this);
    // Ties the box to its layout's size hint, so it shrinks or grows by itself when setPresetFile
    // or hideButtons changes which buttons are visible.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_pPreviewLabel = new HDRExposureLabel(this);
    const QSize size = PreviewSizeForScreen();
    m_pPreviewLabel->setFixedSize(size);
    m_pPreviewLabel->m_bKeepSelected = true;
    m_pPreviewLabel->m_iBorderWidth = 3;
    layout->addWidget(m_pPreviewLabel);
    // labelClicked is both a slot without parameters and a signal with one; the empty qOverload
    // picks the slot, which then emits the signal with this entry.
    connect(m_pPreviewLabel, &HDRExposureLabel::clicked, this, qOverload<>(&HDRPresetGroupBox::labelClicked));

    auto* buttons = new QVBoxLayout();
    buttons->setAlignment(Qt::AlignTop);
    buttons->setSpacing(3);
    layout->addLayout(buttons);
    auto spacer = [buttons] {
        auto* gap = new QWidget();
        gap->setFixedSize(1, 8);
        buttons->addWidget(gap);
    };
    m_pFavouriteButton = makeButton("PresetFavouriteUnselected", "Favourit", !large);
    // A checkable button flips its state before it emits clicked, so favouriteClicked already
    // reads the new state from it.
    m_pFavouriteButton->setCheckable(true);
    buttons->addWidget(m_pFavouriteButton);
    spacer();
    m_pCopyButton = makeButton("PresetCopy", "Duplizieren", !large);
    buttons->addWidget(m_pCopyButton);
    m_pResetButton = makeButton("PresetToDefault", "Zurücksetzen", !large);
    buttons->addWidget(m_pResetButton);
    // Without user buttons these four pointers stay null, so code that touches them has to test
    // first, as setPresetFile, setChangedState and hideButtons do.
    if (m_bUserButtons) {
        m_pSaveButton = makeButton("PresetSave", "Einstellungen speichern", !large);
        buttons->addWidget(m_pSaveButton);
        m_pRenameButton = makeButton("PresetEdit", "Umbenennen", !large);
        buttons->addWidget(m_pRenameButton);
        m_pDeleteButton = makeButton("PresetDelete", "Löschen", !large);
        buttons->addWidget(m_pDeleteButton);
        spacer();
        // Keeps the low 18 pixel height on large screens too, where the other buttons may be 26
        // pixels high.
        m_pSearchTagButton = makeButton("PresetSearchTag", "Suchfilter setzen", true);
        buttons->addWidget(m_pSearchTagButton);
        connect(m_pSaveButton, &QPushButton::clicked, this, &HDRPresetGroupBox::saveClicked);
        connect(m_pRenameButton, &QPushButton::clicked, this, &HDRPresetGroupBox::renameClicked);
        connect(m_pDeleteButton, &QPushButton::clicked, this, &HDRPresetGroupBox::deleteClicked);
        connect(m_pSearchTagButton, &QPushButton::clicked, this, &HDRPresetGroupBox::tagClicked);
    }
    connect(m_pFavouriteButton, &QPushButton::clicked, this, &HDRPresetGroupBox::favouriteClicked);
    connect(m_pCopyButton, &QPushButton::clicked, this, &HDRPresetGroupBox::copyClicked);
    connect(m_pResetButton, &QPushButton::clicked, this, &HDRPresetGroupBox::reloadButtonClicked);

    setStyleSheet(QStringLiteral("QGroupBox {  padding-top: %1px;  padding-bottom: -7px; }"
                                 "QGroupBox::title { subcontrol-origin: margin; left: 6px; }")
                      .arg(large ? 13 : 10));
}

HDRPresetGroupBox::~HDRPresetGroupBox() = default;

GUI::CPushButton* HDRPresetGroupBox::makeButton(const char* icon, const char* toolTip, bool small)
{
    auto* button = new GUI::CPushButton(this);
    button->setIcon(QIcon::fromTheme(QLatin1String(icon)));
    button->setMaximumSize(18, small ? 18 : 26);
    button->setToolTip(EntryToolTip(toolTip));
    return button;
}

// Can be called again to reuse the entry for another file. It makes the favourite button visible,
// and for a user preset the four user buttons as well, so a passive display has to call
// hideButtons after it, not before.
void HDRPresetGroupBox::setPresetFile(const QString& path)
{
    m_bUser = IsUserPresetPath(path);
    m_pFavouriteButton->setVisible(true);
    for (GUI::CPushButton* button : {m_pRenameButton, m_pSearchTagButton, m_pSaveButton, m_pDeleteButton})
        if (button != nullptr) button->setVisible(m_bUser);
    setChangedState(false);
    m_pPreset->SetFilePath(path);
    // A failed load doesn't stop the assignment: the path, favourite state and title are still
    // set, and the failure is kept for isLoadFailed.
    m_bLoadFailed = !m_pPreset->Load();
    {
        // setChecked would emit toggled; blocking it keeps a state read from the file from looking
        // like a change made by the user.
        const QSignalBlocker blocker(m_pFavouriteButton);
        m_pFavouriteButton->setChecked(isFavourite(path));
    }
    updateFavouriteIcon();
    setTitle(m_pPreset->GetTitle());
}

QString HDRPresetGroupBox::presetFile() const { return m_pPreset->GetFilePath(); }

bool HDRPresetGroupBox::HasPreviewImage()
{
    const CExposureSeries* series = g_pCurrentExposureSeries;
    return series != nullptr && series->m_pPreview != nullptr && series->m_iPreviewWidth > 0 &&
           series->m_iPreviewHeight > 0;
}

bool HDRPresetGroupBox::renderPreview()
{
    // Guards the dereferences below: past this test the series and its preview pixels exist and
    // both sides are above zero.
    if (!HasPreviewImage()) return false;
    CExposureSeries* series = g_pCurrentExposureSeries;
    m_pPreset->SetExposureSeries(series);
    // The work buffer has to be filled with the unprocessed preview at label size before Process
    // runs on it. Process is given the full image size of the series, not the preview's.
    if (!PrepareWorkBuffer(series->m_pPreview, series->m_iPreviewWidth, series->m_iPreviewHeight,
                           m_pPreviewLabel->width(), m_pPreviewLabel->height(), true))
        return false;
    m_pPreset->Process(series->m_iWidth, series->m_iHeight, true);
    refreshPreview();
    return true;
}

void HDRPresetGroupBox::refreshPreview()
{
    // The buffer holds just the latest rendering, whichever entry made it, so this has to run
    // before another preview is rendered. A null pixmap leaves the label's present picture in
    // place.
    const QPixmap pixmap = CreateWorkBufferPixmap(false, true);
    if (!pixmap.isNull()) m_pPreviewLabel->setPixmap(pixmap);
}

void HDRPresetGroupBox::clearPreview() { m_pPreviewLabel->clear(); }

bool HDRPresetGroupBox::hasPreview() const { return !m_pPreviewLabel->pixmap().isNull(); }

void HDRPresetGroupBox::setHighlighted(bool on) { m_pPreviewLabel->setHighlighted(on); }

bool HDRPresetGroupBox::isHighlighted() const { return m_pPreviewLabel->m_bHighlighted; }

void HDRPresetGroupBox::setResetEnabled(bool on) { m_pResetButton->setEnabled(on); }

void HDRPresetGroupBox::setChangedState(bool changed)
{
    // The enabled state of the reset button is itself the record of unsaved changes that isChanged
    // reads; there is no separate flag. setResetEnabled therefore changes the answer of isChanged
    // too.
    m_pResetButton->setEnabled(changed);
    if (m_pSaveButton != nullptr) m_pSaveButton->setEnabled(changed);
}

bool HDRPresetGroupBox::isChanged() const { return m_pResetButton->isEnabled(); }

void HDRPresetGroupBox::hideButtons()
{
    for (GUI::CPushButton* button : {m_pFavouriteButton, m_pRenameButton, m_pResetButton, m_pSaveButton,
                                     m_pSearchTagButton, m_pCopyButton, m_pDeleteButton})
        if (button != nullptr) button->hide();
    m_pPreviewLabel->applyHighlightStyle(false);
}

void HDRPresetGroupBox::updateFavouriteIcon()
{
    m_pFavouriteButton->setIcon(QIcon::fromTheme(m_pFavouriteButton->isChecked()
                                                     ? QStringLiteral("PresetFavourite")
                                                     : QStringLiteral("PresetFavouriteUnselected")));
}

// ---- Favourites

QString HDRPresetGroupBox::FavouritesFilePath() { return Program::UserDataFolder() + QStringLiteral("favourites.ini"); }

QStringList HDRPresetGroupBox::ReadFavourites()
{
    QStringList lines;
    // Read whole from a regular file only: a pipe or device in its place would block the start.
    QByteArray bytes;
    // A list that is absent, over the size limit or otherwise unreadable counts as empty, so no
    // preset shows as a favourite.
    if (platform::ReadOwnFile(FavouritesFilePath(), platform::kSettingsFileLimit, &bytes) != platform::EOwnFile::kOk)
        return lines;
    QTextStream in(&bytes, QIODevice::ReadOnly);
    while (!in.atEnd()) {
        QString line = in.readLine();
        // A carriage return left at the end would make the line differ from the path it is
        // compared with.
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        lines.append(line);
    }
    return lines;
}

bool HDRPresetGroupBox::isFavourite(const QString& path)
{
    for (const QString& line : ReadFavourites())
        if (line.compare(path, Qt::CaseInsensitive) == 0) return true;
    return false;
}

bool HDRPresetGroupBox::setFavourite(bool on, const QString& path)
{
    QStringList lines = ReadFavourites();
    if (on) {
        bool listed = false;
        // The comparison ignores case as isFavourite does, so adding a path that already shows as
        // a favourite doesn't give a second line.
        for (const QString& line : lines) listed = listed || line.compare(path, Qt::CaseInsensitive) == 0;
        if (!listed) lines.append(path);
    } else {
        lines.removeAll(path);
    }
    QFile file(FavouritesFilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    QTextStream out(&file);
    for (const QString& line : lines) out << line << '\n';
    // Lines may still sit in the stream's buffer; flushing first lets the two tests below notice a
    // failed write.
    out.flush();
    return out.status() == QTextStream::Ok && file.error() == QFileDevice::NoError;
}

// ---- Actions

bool HDRPresetGroupBox::askText(const QString& title, const QString& label, QString& text)
{
    // The text serves both ways: it goes in as the suggestion and is replaced only on acceptance,
    // so after a cancel the caller's string is unchanged.
    HDRInputDialog dialog(this, title, label, text, EntryTr("OK"), EntryTr("Abbrechen"));
    dialog.setStyleSheet(GUI::IsLargeScreen()
                             ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px} QLineEdit{min-height: 30px};")
                             : QStringLiteral("QPushButton{min-width:80px; min-height: 25px} QLineEdit{min-height: 22px};"));
    if (dialog.exec() != QDialog::Accepted) return false;
    text = dialog.textValue();
    return true;
}

bool HDRPresetGroupBox::confirm(const QString& title, const QString& text)
{
    const GUI::IMessageOptions* options = GUI::MessageOptions();
    // With the questions switched off the action goes ahead unasked. If no options object is
    // available, the question is asked.
    if (options != nullptr && !options->AlwaysShowSecurityQueries()) return true;
    // The text has to hold a %1, which takes the preset's display name. "Ja" is the first button,
    // the one tested below; closing the box in another way doesn't confirm.
    HDRMessageBox box(this, QMessageBox::Question, title, text.arg(m_pPreset->GetDisplayName()), EntryTr("Ja"), EntryTr("Nein"));
    box.setStyleSheet(GUI::IsLargeScreen() ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px}")
                                           : QStringLiteral("QPushButton{min-width:80px; min-height: 20px}"));
    box.exec();
    return box.isFirstButtonClicked();
}

void HDRPresetGroupBox::writePreset()
{
    // Rename and search tag store through here as well as save, so they too turn off the reset and
    // save buttons.
    if (!m_pPreset->Save(false)) emit presetWriteFailed(this);
    setChangedState(false);
}

void HDRPresetGroupBox::countUsage(const char* key)
{
    // An entry can live without a main window or its statistic; then the use simply isn't counted.
    if (g_pMainWindow != nullptr && g_pMainWindow->statistic() != nullptr)
        g_pMainWindow->statistic()->addValue(QLatin1String(key), 1);
}

void HDRPresetGroupBox::labelClicked() { emit labelClicked(this); }

void HDRPresetGroupBox::copyClicked()
{
    // A preset named "Sunset" is offered as "Sunset (Kopie)" when the text is untranslated. The
    // entry doesn't create the copy; the receiver of the signal gets the accepted name.
    QString name = m_pPreset->GetDisplayName() + QStringLiteral(" (") + EntryTr("Kopie") + QStringLiteral(")");
    if (!askText(EntryTr("Voreinstellung kopieren"), EntryTr("Vergeben sie einen Namen:"), name)) return;
    countUsage("m_iPresetCreated");
    emit copyPresetClicked(this, name);
}

void HDRPresetGroupBox::reloadButtonClicked() { reloadClicked(true, true); }

void HDRPresetGroupBox::reloadClicked(bool bForceUpdate, bool askforreload)
{
    if (askforreload &&
        !confirm(EntryTr("Voreinstellung zurücksetzen"), EntryTr("Soll die Voreinstellung \"%1\" wirklich zurückgesetzt werden?")))
        return;
    m_bLoadFailed = !m_pPreset->Load();
    // Passing false clears this mark, while the recalculation mark below is only ever set here and
    // never cleared.
    m_pPreset->m_bForceUpdate = bForceUpdate;
    // The main window renders an already applied preset again only with its recalculation mark.
    if (bForceUpdate) m_pPreset->m_bForceRecalc = true;
    setChangedState(false);
    emit labelClicked(this);
    // Comes after the signal, so the entry ends up highlighted whatever directly connected slots
    // did to the highlights.
    setHighlighted(true);
}

void HDRPresetGroupBox::saveClicked() { writePreset(); }

void HDRPresetGroupBox::renameClicked()
{
    QString name = m_pPreset->GetDisplayName();
    if (!askText(EntryTr("Voreinstellung umbenennen"), EntryTr("Vergeben sie einen neuen Namen:"), name)) return;
    countUsage("m_iPresetRenamed");
    m_pPreset->SetDisplayName(name);
    writePreset();
    // Read again from the preset, since the title may differ from the bare display name.
    setTitle(m_pPreset->GetTitle());
}

void HDRPresetGroupBox::tagClicked()
{
    QString tag = m_pPreset->GetSearchTag();
    if (!askText(EntryTr("Suchfilter setzen"), EntryTr("Vergeben Sie einen Suchfilter für diese Voreinstellung."), tag)) return;
    // Both fields take the new text before the file is written and the signal goes out, so a slot
    // that rebuilds a tag list finds the new tag in the preset.
    m_pPreset->SearchTag = tag;
    m_pPreset->m_strSearchTagShown = tag;
    writePreset();
    emit searchTagChanged(this);
}

void HDRPresetGroupBox::favouriteClicked()
{
    setFavourite(m_pFavouriteButton->isChecked(), m_pPreset->GetFilePath());
    updateFavouriteIcon();
    emit favouritePresetClicked(this);
}

void HDRPresetGroupBox::deleteClicked()
{
    if (!confirm(EntryTr("Voreinstellung löschen"), EntryTr("Soll die Voreinstellung \"%1\" wirklich gelöscht werden?"))) return;
    // Dropped here, while the preset still knows its path; otherwise the list would keep a line
    // for a deleted preset.
    setFavourite(false, m_pPreset->GetFilePath());
    countUsage("m_iPresetDeleted");
    // The entry doesn't remove the file itself. The signal is the last step, so nothing here
    // touches the entry after the receiver has acted on it.
    emit deletePresetClicked(this);
}
