/*
 * Adds two presets into a new user preset and previews both inputs and the sum. Each show takes a
 * fresh result path and refills the lists; each change of a list rewrites two scratch files and
 * the result file, which the three entries then display. So the result already exists on disk
 * before the user confirms, and confirming only renames it, saves it and hands it to the dock. All
 * ways of closing pass through done, which deletes the scratch files and, unless m_bConfirmed is
 * set, the result too. The window reaches the dock's presets only through IPresetCombineSource.
 */
#include "ui/presets/presetcombiner.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "gui/kit/edits.h"
#include "gui/kit/messages.h"
#include "gui/kit/screen.h"
#include "gui/kit/style.h"
#include "model/postprocessing/postprocessing.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/presets/presetentry.h"
#include "ui/presets/presetsdock.h"
#include "ui/presets/presettexts.h"
#include "ui/statistics/statistic.h"

namespace preset_combiner {

// The name is appended as it is, so the folder must end with a separator: "p/" gives
// "p/_tempA.ini", while "p" would give "p_tempA.ini" next to the folder.
QString ScratchPathA(const QString& userFolder) { return userFolder + QStringLiteral("_tempA.ini"); }
QString ScratchPathB(const QString& userFolder) { return userFolder + QStringLiteral("_tempB.ini"); }

// Combines by way of files: both presets are saved to scratch paths and appended to an empty one,
// A before B. The scratch files stay behind on purpose, because the window shows them as its
// inputs until RemoveScratchFiles. The return value is that of the last save.
bool WriteCombination(CPostProcessing& a, CPostProcessing& b, const QString& userFolder, const QString& resultPath)
{
    const QString pathA = ScratchPathA(userFolder), pathB = ScratchPathB(userFolder);
    a.SaveAs(pathA, false);
    b.SaveAs(pathB, false);
    // Takes away the previous combination first, so a failed save does not leave an outdated sum
    // at this path.
    QFile::remove(resultPath);
    CPostProcessing sum;
    sum.AppendFromFile(pathA);
    sum.AppendFromFile(pathB);
    // Presets named "Warm" and "Soft" give "Warm + Soft", which confirmClicked later proposes as
    // the name.
    sum.SetDisplayName(a.GetDisplayName() + QStringLiteral(" + ") + b.GetDisplayName());
    sum.SetCategory(QStringLiteral("user"));
    return sum.SaveAs(resultPath, false);
}

void RemoveScratchFiles(const QString& userFolder, const QString& resultPath, bool confirmed)
{
    QFile::remove(ScratchPathA(userFolder));
    QFile::remove(ScratchPathB(userFolder));
    // The result outlives the window only when the user confirmed it. Removing a file that does
    // not exist merely returns false.
    if (!confirmed) QFile::remove(resultPath);
}

}  // namespace preset_combiner

// ---- The dock as the combiner's source

namespace {

// Passes the window's questions on to the presets dock. It keeps a plain pointer, so the dock must
// outlive it. Only PresetCount accepts a null dock, answering 0; Entry and the path functions need
// a real one, and an index must lie below PresetCount.
class CDockCombineSource : public IPresetCombineSource {
public:
    explicit CDockCombineSource(HDRPresetsDockWidget* dock) : m_pDock(dock) {}
    HDRPresetGroupBox* Entry(int index) const { return m_pDock->presetGroupBoxes().at(index); }
    int PresetCount() const override { return m_pDock != nullptr ? int(m_pDock->presetGroupBoxes().size()) : 0; }
    QString PresetTitle(int index) const override { return Entry(index)->title(); }
    bool PresetLoadFailed(int index) const override { return Entry(index)->isLoadFailed(); }
    bool PresetSelected(int index) const override { return Entry(index)->isHighlighted(); }
    CPostProcessing* Preset(int index) const override { return Entry(index)->preset(); }
    QString NewUserPresetPath() override { return m_pDock->createNewPresetFilePath(); }
    void AddUserPreset(const QString& path) override { m_pDock->createNewPresetFromFilePath(path); }
    QString UserFolder() const override { return HDRPresetsDockWidget::UserPresetFolder(); }
    bool HasImage() const override { return HDRPresetsDockWidget::hasPreviewImage(); }
    void CountUsage(const QString& key) override
    {
        // Counting is optional: without a main window or a statistic the call does nothing.
        if (g_pMainWindow != nullptr && g_pMainWindow->statistic() != nullptr) g_pMainWindow->statistic()->addValue(key, 1);
    }

private:
    HDRPresetsDockWidget* m_pDock;
};

// The information dock's text, which the window replaces while it is open.
HDRInfoDockWidget* InfoDock() { return g_pMainWindow != nullptr ? g_pMainWindow->infoDock() : nullptr; }
QString InfoDockTextNow() { return InfoDock() != nullptr ? InfoDock()->infoText() : QString(); }
void SetInfoDockText(const QString& text)
{
    if (InfoDock() != nullptr) InfoDock()->setInfoText(text);
}
// The HTML comes from the dialog host, not from the dock pointer used above, and is empty when no
// host is set.
QString InfoDockHtmlText()
{
    GUI::IDialogHost* host = GUI::DialogHost();
    return host != nullptr ? host->InfoDockHtml() : QString();
}

}  // namespace

// m_pSource is taken from m_pOwnedSource, so the class must declare m_pOwnedSource first: members
// are initialized in declaration order, not in the order written here.
HDRPresetCombineWindow::HDRPresetCombineWindow(QWidget* parent, HDRPresetsDockWidget* presets)
    : HDRInfoDialog(parent), m_pOwnedSource(std::make_unique<CDockCombineSource>(presets)), m_pSource(m_pOwnedSource.get())
{
    Build();
}

void HDRPresetCombineWindow::run()
{
    // Checked before exec, because showing the window already writes the combination files. The
    // message takes the parent widget as its owner, since this window is not visible yet.
    if (!m_pSource->HasImage()) {
        HDRMessageBox box(parentWidget(), QMessageBox::Information, windowTitle(),
                          QCoreApplication::translate("HDRPresetsDockWidget", "Es ist kein Bild geladen."), QString(),
                          QCoreApplication::translate("HDRPresetsDockWidget", "Ok"));
        box.setStyleSheet(GUI::InformationBoxSheet());
        box.exec();
        return;
    }
    exec();
}

// ---- The window

namespace {

QString CombineTr(const char* key) { return QCoreApplication::translate("HDRPresetCombineWindow", key); }

}  // namespace

// Uses a source that belongs to the caller and must live as long as the window, since even done()
// asks it for the user folder. m_pOwnedSource stays empty.
HDRPresetCombineWindow::HDRPresetCombineWindow(QWidget* parent, IPresetCombineSource* source)
    : HDRInfoDialog(parent), m_pSource(source)
{
    Build();
}

HDRPresetCombineWindow::~HDRPresetCombineWindow() = default;

// Shared by both constructors. It creates widgets only; the lists stay empty and no file is
// touched until showEvent.
void HDRPresetCombineWindow::Build()
{
    setWindowIcon(QIcon::fromTheme(QStringLiteral("PresetCombine")));
    setWindowTitle(CombineTr("Voreinstellungen kombinieren"));
    const bool large = GUI::IsLargeScreen();
    auto* column = new QVBoxLayout();
    m_pMainLayout->addLayout(column);

    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("combine_addition"));
    page->setStyleSheet(GUI::Style().applyStyleSheetPlaceholders(QStringLiteral(".QWidget { background: #STYLE_BACKGROUND+1; }")));
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setSizeConstraint(QLayout::SetFixedSize);

    // Both lists share one slot, which ignores the index it receives and reads the two selections
    // afresh.
    auto makeList = [&](const char* tip) {
        auto* list = new GUI::CComboBox(page, false);
        list->setMaxVisibleItems(15);
        list->setFixedHeight(large ? 32 : 24);
        list->setToolTip(preset_texts::ToolTip(CombineTr(tip)));
        connect(list, &QComboBox::currentIndexChanged, this, &HDRPresetCombineWindow::presetSelected);
        return list;
    };
    // Serves for the inputs and the result alike: an entry that only displays, with its buttons
    // hidden and the preview highlight off.
    auto makeEntry = [&](const char* tip) {
        auto* entry = new HDRPresetGroupBox(page, true);
        entry->setToolTip(preset_texts::ToolTip(CombineTr(tip)));
        entry->previewLabel()->m_bHighlightEnabled = false;
        entry->hideButtons();
        return entry;
    };
    auto* row = new QHBoxLayout();
    pageLayout->addLayout(row);
    auto addColumn = [&](GUI::CComboBox* list, HDRPresetGroupBox* entry) {
        auto* c = new QVBoxLayout();
        auto* listRow = new QHBoxLayout();
        listRow->setContentsMargins(0, 0, 0, 0);
        listRow->addWidget(list);
        c->addLayout(listRow);
        c->addWidget(entry);
        row->addLayout(c);
    };
    m_pListA = makeList("PostProcessing Preset A");
    m_pEntryA = makeEntry("tooltip Preset Groupbox A");
    addColumn(m_pListA, m_pEntryA);
    row->addSpacing(10);
    auto* plus = new QLabel(page);
    plus->setPixmap(QIcon::fromTheme(QStringLiteral("PresetCombineAdd")).pixmap(32, 32));
    plus->setAlignment(Qt::AlignCenter);
    plus->setScaledContents(false);
    row->addWidget(plus);
    row->addSpacing(10);
    m_pListB = makeList("PostProcessing Preset B");
    m_pEntryB = makeEntry("tooltip Preset Groupbox B");
    addColumn(m_pListB, m_pEntryB);

    m_pResult = makeEntry("tooltip Preset Groupbox Result");
    m_pResult->previewLabel()->setFixedSize(504, 320);
    pageLayout->addWidget(m_pResult, 0, Qt::AlignHCenter);

    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setObjectName(QStringLiteral("combine_presets_tab"));
    m_pTabWidget->addTab(page, CombineTr("Addieren"));
    // Connected after addTab, because adding the first tab makes it current and emits
    // currentChanged. Connected earlier, tabChanged would replace the info dock's text before
    // showEvent has saved it.
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &HDRPresetCombineWindow::tabChanged);
    column->addWidget(m_pTabWidget);

    auto* buttons = new QHBoxLayout();
    // An empty widget takes up the spare width, which pushes the fixed-size buttons to the right.
    buttons->addWidget(new QWidget(this));
    m_pConfirmButton = new QPushButton(CombineTr("Kombinieren"), this);
    m_pConfirmButton->setToolTip(preset_texts::ToolTip(CombineTr("Kombinieren ausführen")));
    setGreenButtonStyle(m_pConfirmButton);
    m_pCancelButton = new QPushButton(CombineTr("Abbrechen"), this);
    m_pCancelButton->setToolTip(preset_texts::ToolTip(CombineTr("Kombinieren abbrechen")));
    setRedButtonStyle(m_pCancelButton);
    for (QPushButton* b : {m_pConfirmButton, m_pCancelButton}) {
        b->setFixedSize(large ? QSize(136, 40) : QSize(76, 34));
        buttons->addWidget(b);
    }
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRPresetCombineWindow::confirmClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDRPresetCombineWindow::cancelClicked);
    column->addLayout(buttons);

    m_pConfirmButton->setFocus();
    createInfoArea();
}

void HDRPresetCombineWindow::tabChanged(int index)
{
    // The text has to be set before the next line fetches the HTML, otherwise the browser would
    // show what the dock held before.
    if (index == 0) SetInfoDockText(CombineTr("HDRPresetCombineWindow Addition"));
    if (m_pInfoBrowser != nullptr) m_pInfoBrowser->setHtml(InfoDockHtmlText());
}

int HDRPresetCombineWindow::PresetOfList(const GUI::CComboBox* list) const
{
    // Without a listed preset the first entry of the dock stands in.
    const QVariant data = list->currentData();
    // The item data is the preset's position in the dock, not the row. When preset 1 of 0 to 3
    // failed to load, row 1 holds 2.
    return data.isValid() ? data.toInt() : 0;
}

void HDRPresetCombineWindow::showEvent(QShowEvent* event)
{
    // Saved before the tab is chosen, because tabChanged overwrites the text; done() puts it back.
    m_strSavedInfoText = InfoDockTextNow();
    // setCurrentIndex emits a signal only when the index changes, so a window already on tab 0
    // needs the direct call.
    if (m_pTabWidget->currentIndex() != 0)
        m_pTabWidget->setCurrentIndex(0);
    else
        tabChanged(0);
    // Fetched anew for each show, so a window used again does not write over the preset confirmed
    // last time.
    m_strResultPath = m_pSource->NewUserPresetPath();
    m_bConfirmed = false;
    {
        // Filling the lists changes their current index several times, and each change would write
        // the files and render three previews. The blockers hold this back until the block ends;
        // one presetSelected call then does the work.
        const QSignalBlocker blockA(m_pListA), blockB(m_pListB);
        m_pListA->clear();
        m_pListB->clear();
        int selected = -1;
        for (int i = 0; i < m_pSource->PresetCount(); ++i) {
            if (m_pSource->PresetLoadFailed(i)) continue;
            m_pListA->addItem(m_pSource->PresetTitle(i), i);
            m_pListB->addItem(m_pSource->PresetTitle(i), i);
            // Stores the row just added, not the preset number: with presets 0 to 3, 1 failed and
            // 3 highlighted, the row is 2. Several highlighted presets leave the last one chosen.
            if (m_pSource->PresetSelected(i)) selected = m_pListA->count() - 1;
        }
        m_pListA->setCurrentIndex(selected >= 0 ? selected : 0);
        m_pListB->setCurrentIndex(0);
    }
    presetSelected(0);
    m_pListA->setFixedWidth(m_pEntryA->width());
    m_pListB->setFixedWidth(m_pEntryB->width());
    HDRInfoDialog::showEvent(event);
}

void HDRPresetCombineWindow::ShowInEntry(HDRPresetGroupBox* entry, const QString& path)
{
    entry->setPresetFile(path);
    entry->hideButtons();
    if (m_pSource->HasImage())
        entry->renderPreview();
    else
        entry->clearPreview();
}

void HDRPresetCombineWindow::presetSelected(int)
{
    // An empty dock has no entry that PresetOfList could fall back on, so nothing is written or
    // shown.
    if (m_pSource->PresetCount() == 0) return;
    CPostProcessing* a = m_pSource->Preset(PresetOfList(m_pListA));
    CPostProcessing* b = m_pSource->Preset(PresetOfList(m_pListB));
    const QString folder = m_pSource->UserFolder();
    // Must come before the three ShowInEntry calls, which point the entries at the files written
    // here.
    preset_combiner::WriteCombination(*a, *b, folder, m_strResultPath);
    ShowInEntry(m_pEntryA, preset_combiner::ScratchPathA(folder));
    ShowInEntry(m_pEntryB, preset_combiner::ScratchPathB(folder));
    ShowInEntry(m_pResult, m_strResultPath);
}

void HDRPresetCombineWindow::confirmClicked()
{
    HDRInputDialog dialog(this, CombineTr("Voreinstellungen kombinieren"), CombineTr("Vergeben sie einen Namen:"),
                          m_pResult->preset()->GetDisplayName(), CombineTr("OK"), CombineTr("Abbrechen"));
    dialog.setStyleSheet(GUI::InputDialogSheet());
    // Cancelling the name leaves the combiner open with its files in place, so another pair can
    // still be chosen.
    if (dialog.exec() != QDialog::Accepted) return;
    // This is the result entry's own preset, read from m_strResultPath, so the new name goes into
    // that file when it is saved.
    CPostProcessing* result = m_pResult->preset();
    result->SetDisplayName(dialog.textValue());
    // A result that cannot be written is not offered to the dock.
    if (!result->Save(false)) {
        GUI::Warning(this, CombineTr("Voreinstellungen kombinieren"),
                     CombineTr("Die Voreinstellung konnte nicht gespeichert werden."), CombineTr("Ok"));
        // The window stays open for another try. m_bConfirmed is still false, so closing it now
        // removes the result file.
        return;
    }
    // Must be set before close(), which reaches done() through reject(); with the flag still
    // false, done() would delete the file that AddUserPreset needs below.
    m_bConfirmed = true;
    close();
    m_pSource->CountUsage(QStringLiteral("m_iPresetCreated"));
    m_pSource->AddUserPreset(m_strResultPath);
}

void HDRPresetCombineWindow::cancelClicked() { close(); }

// Cancel, Escape, the title bar's close button and a successful confirmation all end here, with
// the same rejected code; only m_bConfirmed tells them apart. The info text and files are dealt
// with before the base class ends the dialog.
void HDRPresetCombineWindow::done(int r)
{
    SetInfoDockText(m_strSavedInfoText);
    preset_combiner::RemoveScratchFiles(m_pSource->UserFolder(), m_strResultPath, m_bConfirmed);
    HDRInfoDialog::done(r);
}
