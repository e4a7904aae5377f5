/*
 * Shows undo points as a row of thumbnails with load, note and delete buttons, and looks after the
 * folders behind them on disk. A position in m_Entries is taken as the number of the point's
 * folder, temp0 for the first, so a removal has to renumber both together. Slots find their entry
 * by comparing the sending widget with those stored in the entries. m_iLastUndoIndex bounds the
 * scans and renames of the folders, and the title and the clean-up limits are worked out from
 * those scans.
 */
#include "ui/timeline/timelinedock.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QToolTip>
#include <QVBoxLayout>
#include <cmath>
#include <iostream>
#include <memory>
#include <new>

#include "engine/core/buffers.h"
#include "engine/core/services/display.h"
#include "gui/base/program.h"
#include "gui/kit/buttons.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/messages.h"
#include "gui/kit/screen.h"
#include "model/project.h"
#include "ui/docks/richtooltip.h"
#include "ui/exposure/exposurelabel.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/progress/progress.h"
#include "platform/inifile.h"

namespace timeline_dock {

constexpr double kBytesPerGB = 1073741824.0;  // 2^30
constexpr int kUndoCleanUpStage = 17;

// Holds the replaceable free-space query in a function-local static, built at first use and shared
// by every dock. It starts empty, which makes freeSpaceGB ask the system; the returned reference
// lets SetFreeSpaceQuery overwrite it in place.
std::function<double(const QString&)>& TimelineFreeSpaceQuery()
{
    static std::function<double(const QString&)> query;
    return query;
}

QString TimelineQuestionSheet()
{
    return GUI::IsLargeScreen() ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px}")
                                : QStringLiteral("QPushButton{min-width:80px; min-height: 20px}");
}

}  // namespace timeline_dock

using namespace timeline_dock;

HDRTimelineDockWidget::HDRTimelineDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
{
    setAllowedAreas(Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setContentsMargins(0, 0, 0, 0);
    setMinimumWidth(640);
    setFixedHeight(GUI::IsLargeScreen() ? 203 : 193);

    m_pContent = new QWidget(this);
    m_pRowLayout = new QHBoxLayout(m_pContent);
    m_pRowLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pScrollArea = new QScrollArea(this);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setWidget(m_pContent);
    setWidget(m_pScrollArea);

    m_Entries.reserve(100);
    m_iLastUndoIndex = -1;
    m_strBaseTitle = title;
    updateTitle();
    m_bKeepEntries = false;
}

void HDRTimelineDockWidget::SetFreeSpaceQuery(std::function<double(const QString&)> query)
{
    TimelineFreeSpaceQuery() = std::move(query);
}

QString HDRTimelineDockWidget::userFolder() const
{
    return g_pMainWindow != nullptr ? g_pMainWindow->userDataFolder() : Program::UserDataFolder();
}

// Joins without adding a separator, so the user folder must end in one. Index 3 gives the user
// folder followed by "temp3".
QString HDRTimelineDockWidget::undoFolder(int index) const
{
    return userFolder() + QString::asprintf("temp%d", index);
}

double HDRTimelineDockWidget::freeSpaceGB() const
{
    if (TimelineFreeSpaceQuery()) return TimelineFreeSpaceQuery()(userFolder());
    // Starting at -1 keeps an unanswered query apart from a full disk: updateTitle leaves out a
    // negative figure, and PointsToRemove asks for no clean-up.
    double total = -1.0, free = -1.0;
    MP_UI_GetDiskSpace(QFile::encodeName(userFolder()).constData(), &total, &free);
    return free;
}

// A text of exactly kTitleLimit characters stays whole; a longer one is cut to kTitleKept
// characters before the dots are added.
QString HDRTimelineDockWidget::ShortTitle(const QString& text)
{
    return text.size() > kTitleLimit ? text.left(kTitleKept) + QStringLiteral("...") : text;
}

QString HDRTimelineDockWidget::CreationText(const QDateTime& when)
{
    // 21 characters; Qt's text date ("Fri Dec 18 2026") made it 26, one more than a title shows whole.
    return when.date().toString(Qt::ISODate) + QStringLiteral(" - ") + when.time().toString(Qt::TextDate);
}

// Builds the widgets of one point, appends them at the right end and makes index the last undo
// index. Passing false for updateTitleToo saves the scan of all undo folders that updateTitle
// makes.
void HDRTimelineDockWidget::addEntry(const uint16_t* thumbnail, int index, const QString& text, bool updateTitleToo)
{
    SEntry entry;
    auto* entryLayout = new QHBoxLayout();
    entryLayout->setContentsMargins(1, GUI::IsLargeScreen() ? 11 : 6, 1, 1);
    entry.box = new QGroupBox(ShortTitle(text), this);
    entry.box->setLayout(entryLayout);
    m_pRowLayout->addWidget(entry.box);

    entry.label = new HDRExposureLabel(this);
    entryLayout->addWidget(entry.label);
    entry.label->setLabelSize(kThumbnailWidth, kThumbnailHeight);
    entry.label->setHighlighted(false);
    // Without a thumbnail the tool tip stays empty. refreshToolTips takes an empty one as "none"
    // and skips it, until noteButtonClicked gives the entry its first.
    if (thumbnail != nullptr) {
        // A pixel of this format takes four bytes, so the rows carry no padding and the converter
        // can fill the picture as one continuous block.
        QImage picture(kThumbnailWidth, kThumbnailHeight, QImage::Format_ARGB32);
        MP_ConvertRGB48ToARGB32(kThumbnailWidth, kThumbnailHeight, thumbnail,
                                reinterpret_cast<uint32_t*>(picture.bits()));
        entry.label->setPixmap(QPixmap::fromImage(picture).scaled(entry.label->size()));
        entry.toolTip = entryToolTip(index, text);
    }
    entry.label->m_iBorderWidth = 2;
    entry.label->m_bKeepSelected = true;
    entry.label->m_bClickDisabled = true;
    connect(entry.label, &HDRExposureLabel::entered, this, &HDRTimelineDockWidget::labelEntered);
    connect(entry.label, &HDRExposureLabel::left, this, &HDRTimelineDockWidget::labelLeft);
    refreshToolTips();
    entry.text = text;

    auto* column = new QVBoxLayout();
    entryLayout->addLayout(column);
    const int side = GUI::IsLargeScreen() ? 32 : 26;
    // Each row ties a button to the SEntry member that stores it. indexOfSender later takes the
    // same member pointer to find out whose button was clicked, so a new button needs both a
    // member and a row here.
    struct SButton {
        GUI::CPushButton* SEntry::*member;
        const char* icon;
        const char* toolTip;
        Qt::Alignment alignment;
        void (HDRTimelineDockWidget::*slot)();
    };
    static const SButton kButtons[] = {
        {&SEntry::load, "TimelineLoad", "tooltip Timeline-Punkt einladen", Qt::AlignTop | Qt::AlignHCenter,
         &HDRTimelineDockWidget::loadButtonClicked},
        {&SEntry::note, "TimelineEdit", "tooltip Timeline-Notiz editieren", Qt::AlignCenter,
         &HDRTimelineDockWidget::noteButtonClicked},
        {&SEntry::remove, "TimelineDelete", "tooltip Timeline-Punkt löschen", Qt::AlignBottom | Qt::AlignHCenter,
         &HDRTimelineDockWidget::deleteButtonClicked},
    };
    for (const SButton& b : kButtons) {
        auto* button = new GUI::CPushButton(QIcon::fromTheme(QString::fromLatin1(b.icon)), QString(), this);
        button->setCheckable(false);
        button->setFixedSize(side, side);
        button->setToolTip(RichToolTip(tr(b.toolTip)));
        column->addWidget(button, 0, b.alignment);
        connect(button, &QPushButton::clicked, this, b.slot);
        entry.*b.member = button;
    }
    m_Entries.push_back(entry);

    // The newest point becomes the only highlighted one.
    for (SEntry& other : m_Entries) other.label->setHighlighted(false);
    m_Entries.back().label->setHighlighted(true);

    m_pContent->adjustSize();
    // The layout has to run before the scroll bar knows its new range. Without this the maximum
    // read below could still be the old one, and the new entry would stay partly out of view.
    QCoreApplication::processEvents();
    m_pScrollArea->horizontalScrollBar()->setValue(m_pScrollArea->horizontalScrollBar()->maximum());

    m_iLastUndoIndex = index;
    if (updateTitleToo) updateTitle();
}

QString HDRTimelineDockWidget::entryToolTip(int index, const QString& text) const
{
    // The PNG is preferred. The JPG path is used without a check of its own, so with neither file
    // present the tool tip shows the text and no picture.
    QString picture = undoFolder(index) + QStringLiteral("/undo.png");
    if (!QFileInfo::exists(picture)) picture = undoFolder(index) + QStringLiteral("/undo.jpg");
    // The note is the user's own text: it is shown as text, never read as markup.
    return QStringLiteral("<H3>") + text.toHtmlEscaped() + QStringLiteral("<br/></H3><img src = '") +
           picture.toHtmlEscaped() + QStringLiteral("'>");
}

// The picture path contains the folder number, so the tool tips have to be rebuilt after a removal
// shifts the entries, and after a note changes the text.
void HDRTimelineDockWidget::refreshToolTips()
{
    for (size_t i = 0; i < m_Entries.size(); ++i)
        if (!m_Entries[i].toolTip.isEmpty()) m_Entries[i].toolTip = entryToolTip(int(i), m_Entries[i].text);
}

// The layouts made the label and the buttons children of the box. They go first and thereby leave
// it; deleting the box first would destroy them too, and the later deletes would hit freed memory.
void HDRTimelineDockWidget::deleteEntryWidgets(SEntry& entry)
{
    delete entry.label;
    delete entry.load;
    delete entry.note;
    delete entry.remove;
    delete entry.box;
}

bool HDRTimelineDockWidget::removeEntry(int index)
{
    if (index < 0 || index >= int(m_Entries.size())) return false;
    // The folder goes aside first, so its number is free only when its files really are gone; a folder
    // that cannot be deleted comes back and nothing is renumbered over it.
    const QString folder = undoFolder(index);
    const QString aside = userFolder() + QString::asprintf("removing_undo_%d", index);
    bool removed = true;
    if (QFileInfo::exists(folder)) {
        // A rename does not replace an existing target, so a leftover from an earlier attempt has
        // to be cleared first. A point whose folder does not exist skips this block and still
        // loses its entry.
        ProjectFile::RemoveTree(aside);
        removed = QFile::rename(folder, aside);
        if (removed && !ProjectFile::RemoveTree(aside)) {
            removed = false;
            QFile::rename(aside, folder);
        }
    }
    if (!removed) {
        std::cout << "HDRTimelineDockWidget::removeEntry() -> could not remove " << folder.toStdString() << std::endl;
        GUI::Warning(this, tr("Warnung"),
                     tr("Der Undo-Punkt konnte nicht gelöscht werden:") + QLatin1Char(' ') + folder, tr("Ok"));
        return false;
    }
    // Closes the gap in ascending order, so each target name has just been vacated. Removing 1
    // with last index 3 renames temp2 to temp1, then temp3 to temp2. The old last index is needed
    // here, which is why it is lowered only afterwards.
    for (int i = index; i < m_iLastUndoIndex; ++i) QFile::rename(undoFolder(i + 1), undoFolder(i));

    deleteEntryWidgets(m_Entries[size_t(index)]);
    m_Entries.erase(m_Entries.begin() + index);
    if (g_pMainWindow != nullptr) g_pMainWindow->setUndoLevel(g_pMainWindow->undoLevel() - 1);
    --m_iLastUndoIndex;
    updateTitle();
    if (g_pMainWindow != nullptr) g_pMainWindow->syncTimelineAction();
    // Comes after both the folder renames and the erase, when positions and folder numbers agree
    // again.
    refreshToolTips();
    return true;
}

// m_bKeepEntries spares the widgets for one call only: loadEntry sets it before loading a point,
// and it is cleared here whether or not entries were kept. The last index returns to -1 in both
// cases, until addEntry sets it again.
void HDRTimelineDockWidget::clearEntries()
{
    if (!m_bKeepEntries) {
        for (SEntry& entry : m_Entries) deleteEntryWidgets(entry);
        m_Entries.clear();
    }
    m_iLastUndoIndex = -1;
    m_bKeepEntries = false;
    updateTitle();
}

// With untranslated texts, three points give for example "Timeline - 3 Undo-Einträge - 1.25 GB
// (20.00 GB verfügbar)". An empty list shows the base title alone and scans nothing; a size that
// is not known is left out.
void HDRTimelineDockWidget::updateTitle()
{
    QString title = m_strBaseTitle;
    if (!m_Entries.empty()) {
        const int count = int(m_Entries.size());
        title += QString::asprintf(" - %d ", count) + (count == 1 ? tr("Undo-Eintrag") : tr("Undo-Einträge"));
        const double used = usedUndoSpaceGB();
        if (used > 0.0) title += QString::asprintf(" - %.2f GB ", used);
        const double free = freeSpaceGB();
        if (free >= 0.0) title += tr("(%1 GB verfügbar)").arg(QString::asprintf("%.2f", free));
    }
    setWindowTitle(title);
}

// Adds up the file sizes in temp0 up to the last index, hidden files and subfolders included,
// symbolic links left out. The sum starts at -1 byte, so folders that are missing or empty give a
// slightly negative result, which callers testing for more than 0 treat as nothing used.
double HDRTimelineDockWidget::usedUndoSpaceGB() const
{
    if (m_iLastUndoIndex < 0) return -1.0 / kBytesPerGB;
    double bytes = -1.0;
    for (int i = 0; i <= m_iLastUndoIndex; ++i) {
        QDirIterator it(undoFolder(i), QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            bytes += double(it.fileInfo().size());
        }
    }
    return bytes / kBytesPerGB;
}

int HDRTimelineDockWidget::PointsToRemove(double usedGB, double freeGB, int lastIndex, int maxCount, double minFreeGB)
{
    // -1 means no clean-up is due or the figures are unusable. A last index of 0 ends here too, so
    // a single point is never proposed for removal.
    if (!(usedGB > 0.0 && freeGB > 0.0 && lastIndex >= 1 && (minFreeGB > freeGB || lastIndex >= maxCount))) return -1;
    // The last index is one less than the number of points. With last index 9 there are 10 points;
    // a maxCount of 8 gives 9 - 8 + 1 = 2 to remove.
    const int byCount = lastIndex >= maxCount ? lastIndex - maxCount + 1 : 0;
    int bySpace = 0;
    if (minFreeGB > freeGB) {
        // Assumes points of equal size. Ten points using 10 GB make 1 GB each; with 2.5 GB free
        // and 5 GB wanted, the need of 2.5 points is cut to 2. A shortage below one point gives 0,
        // for which removeOldestUndoPoints does nothing.
        const double perPoint = usedGB / double(lastIndex + 1);
        const double need = (minFreeGB - freeGB) / perPoint;
        // Converting a double beyond the int range is undefined, and tiny points can produce one,
        // hence the cap.
        bySpace = need >= double(INT32_MAX) ? INT32_MAX : int(need);
    }
    return std::max(byCount, bySpace);
}

int HDRTimelineDockWidget::undoPointsToRemove(int maxCount, double minFreeGB) const
{
    return PointsToRemove(usedUndoSpaceGB(), freeSpaceGB(), m_iLastUndoIndex, maxCount, minFreeGB);
}

// Removes points from the front until the limits hold. The expected count, as estimated by
// undoPointsToRemove, only opens the loop and scales the progress; the end is decided by measuring
// again after each removal, since points differ in size.
void HDRTimelineDockWidget::removeOldestUndoPoints(int maxCount, double minFreeGB, int expected)
{
    if (expected <= 0) return;
    int removed = 0;
    for (;;) {
        const double used = usedUndoSpaceGB();
        const double free = freeSpaceGB();
        // With last index 9 and maxCount 8 the loop stops at last index 7, which leaves 8 points.
        // The test for more than 0 keeps the newest point even when space is still short.
        const bool exceeded = used > 0.0 && free > 0.0 && (minFreeGB > free || m_iLastUndoIndex >= maxCount) &&
                              m_iLastUndoIndex > 0;
        // A failed removal has to end the loop: the limits would still be exceeded, and the same
        // folder would be tried and the same warning shown again without end.
        if (!exceeded || !removeEntry(0)) break;
        ++removed;
        HDRProgressThread::postProgress(kUndoCleanUpStage, float(removed) / float(expected));
    }
    HDRProgressThread::postProgress(kUndoCleanUpStage, 1.0f);
}

void HDRTimelineDockWidget::highlightEntry(int index)
{
    if (index >= 0 && index < int(m_Entries.size())) m_Entries[size_t(index)].label->setHighlighted(true);
}

void HDRTimelineDockWidget::resetLabelStates()
{
    for (SEntry& entry : m_Entries) entry.label->setHighlighted(false);
}

// Only a floating dock is resized, because the size of a docked one is up to the main window's
// layout.
void HDRTimelineDockWidget::adjustFloatingSize(QDockWidget* dock, bool adjust)
{
    if (dock != nullptr && adjust && dock->isFloating()) dock->adjustSize();
}

// This and the following accessors accept any index; one outside the list gives a null pointer or
// an empty string.
HDRExposureLabel* HDRTimelineDockWidget::entryLabel(int index) const
{
    return index >= 0 && index < entryCount() ? m_Entries[size_t(index)].label : nullptr;
}
QGroupBox* HDRTimelineDockWidget::entryBox(int index) const
{
    return index >= 0 && index < entryCount() ? m_Entries[size_t(index)].box : nullptr;
}
QString HDRTimelineDockWidget::entryText(int index) const
{
    return index >= 0 && index < entryCount() ? m_Entries[size_t(index)].text : QString();
}
QString HDRTimelineDockWidget::entryToolTipText(int index) const
{
    return index >= 0 && index < entryCount() ? m_Entries[size_t(index)].toolTip : QString();
}
GUI::CPushButton* HDRTimelineDockWidget::loadButton(int index) const
{
    return index >= 0 && index < entryCount() ? m_Entries[size_t(index)].load : nullptr;
}
GUI::CPushButton* HDRTimelineDockWidget::noteButton(int index) const
{
    return index >= 0 && index < entryCount() ? m_Entries[size_t(index)].note : nullptr;
}
GUI::CPushButton* HDRTimelineDockWidget::deleteButton(int index) const
{
    return index >= 0 && index < entryCount() ? m_Entries[size_t(index)].remove : nullptr;
}

// Works only inside a slot that a signal has called directly, since sender() is null otherwise.
// The member pointer says which of the buttons to compare; -1 means that no entry owns the sender.
int HDRTimelineDockWidget::indexOfSender(GUI::CPushButton* SEntry::*button) const
{
    const QObject* from = sender();
    for (size_t i = 0; i < m_Entries.size(); ++i)
        if (m_Entries[i].*button == from) return int(i);
    return -1;
}

void HDRTimelineDockWidget::labelEntered()
{
    const QObject* from = sender();
    for (const SEntry& entry : m_Entries) {
        if (entry.label != from) continue;
        int width = 0, height = 0;
        HDRMainWindow::desktopThirdSize(width, height);
        const QRect frame = g_pMainWindow != nullptr ? g_pMainWindow->geometry() : geometry();
        // Centres the tool tip over the window, allowing 20 and 30 pixels beyond the picture for
        // margins and text. QRect's right edge is left + width - 1, hence the + 1: a frame at 100
        // that is 1000 wide and a picture width of 640 give 100 + 500 - 330 = 270.
        const QPoint at(frame.left() + (frame.right() - frame.left() + 1) / 2 - (width + 20) / 2,
                        frame.top() + (frame.bottom() - frame.top() + 1) / 2 - (height + 30) / 2);
        QToolTip::showText(at, entry.toolTip, entry.label);
        return;
    }
}

void HDRTimelineDockWidget::loadEntry(int index, bool saveFirst)
{
    if (saveFirst && g_pMainWindow != nullptr) g_pMainWindow->saveUndoPoint();
    if (index < 0 || g_pMainWindow == nullptr) return;
    // Must be set before the load, so that a clearEntries during it does not delete the row the
    // user is choosing from.
    m_bKeepEntries = true;
    g_pMainWindow->loadUndoPoint(index);
    // The highlight is moved last, because addEntry gives it to the newest entry whenever one is
    // added.
    resetLabelStates();
    highlightEntry(index);
}

void HDRTimelineDockWidget::loadButtonClicked()
{
    const int index = indexOfSender(&SEntry::load);
    // The current state is saved as a point of its own only from the fourth change on.
    loadEntry(index, g_pMainWindow != nullptr && g_pMainWindow->changeCount() > 3);
}

void HDRTimelineDockWidget::labelClicked()
{
    const QObject* from = sender();
    for (SEntry& entry : m_Entries) entry.label->setHighlighted(entry.label == from);
}

void HDRTimelineDockWidget::labelDoubleClicked()
{
    const QObject* from = sender();
    int index = -1;
    for (size_t i = 0; i < m_Entries.size(); ++i)
        if (m_Entries[i].label == from) index = int(i);
    loadEntry(index, g_pMainWindow != nullptr && g_pMainWindow->changeCount() > 2);
}

void HDRTimelineDockWidget::noteButtonClicked()
{
    const int index = indexOfSender(&SEntry::note);
    if (index < 0 || m_Entries[size_t(index)].box == nullptr) return;
    HDRInputDialog dialog(this, tr("Notiz eintragen"), tr("Geben Sie eine Notiz ein:"), m_Entries[size_t(index)].text,
                          tr("OK"), tr("Abbrechen"));
    dialog.setStyleSheet(GUI::IsLargeScreen()
                             ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px} QLineEdit{min-height: 30px};")
                             : QStringLiteral("QPushButton{min-width:80px; min-height: 25px} QLineEdit{min-height: 22px};"));
    if (dialog.exec() != QDialog::Accepted) return;
    const QString text = dialog.textValue();
    // The note lies inside the point's own folder, so it moves along when removeEntry renumbers
    // the folders.
    platform::WriteSettingsFile(undoFolder(index) + QStringLiteral("/datetime.ini"),
                                [&text](QSettings& file) { file.setValue(QStringLiteral("datetime"), text); });
    SEntry& entry = m_Entries[size_t(index)];
    entry.box->setTitle(ShortTitle(text));
    entry.text = text;
    // An entry without a thumbnail gets its first tool tip here, as refreshToolTips would pass
    // over an empty one.
    if (entry.toolTip.isEmpty()) entry.toolTip = entryToolTip(index, text);
    refreshToolTips();
}

void HDRTimelineDockWidget::deleteButtonClicked()
{
    const int index = indexOfSender(&SEntry::remove);
    if (index < 0) return;
    // Without a main window to ask for the setting, the question is always put.
    if (g_pMainWindow == nullptr || g_pMainWindow->safetyQuestionsOn()) {
        HDRMessageBox box(this, QMessageBox::Question, tr("Löschen eines Undo-Punktes"),
                          tr("Soll dieser Undo-Punkt wirklich gelöscht werden?"), tr("Ja"), tr("Nein"));
        box.setStyleSheet(TimelineQuestionSheet());
        box.exec();
        // Anything but the first button, closing the box included, keeps the point.
        if (!box.isFirstButtonClicked()) return;
    }
    removeEntry(index);
}

void HDRTimelineDockWidget::closeEvent(QCloseEvent* event)
{
    // Receivers are told before the base class handles the close.
    emit SigClosed();
    QDockWidget::closeEvent(event);
}
