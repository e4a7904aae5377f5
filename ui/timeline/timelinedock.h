#pragma once
// The timeline dock: the undo points as a horizontal strip of entries, oldest on the left. Entry i stands
// for the undo folder "temp<i>" of the per-user folder; the entries, the folders and the main window's
// undo level change together. Each entry shows the point's 160 x 120 thumbnail, its title (the creation
// time or the user's note) and three buttons: load, edit the note, delete. The dock's title counts the
// entries and tells the space they use and the space left on their drive. GUI thread only.
#include <QCloseEvent>
#include <QDateTime>
#include <QDockWidget>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QGroupBox;
class QHBoxLayout;
class QScrollArea;
class HDRExposureLabel;
namespace GUI {
class CPushButton;
}

class HDRTimelineDockWidget : public QDockWidget {
    Q_OBJECT
public:
    static constexpr int kThumbnailWidth = 160;
    static constexpr int kThumbnailHeight = 120;
    // An entry title longer than this shows its first 22 characters and "...".
    static constexpr int kTitleLimit = 25;
    static constexpr int kTitleKept = 22;

    HDRTimelineDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

    // Appends the entry of undo point index. thumbnail: 160 x 120 interleaved 16-bit RGB, or null for an
    // empty picture.
    void addEntry(const uint16_t* thumbnail, int index, const QString& text, bool updateTitle);
    // Deletes the undo point's folder and its entry and numbers the later folders down by one. A folder
    // that cannot be deleted stops the removal (reported, nothing renumbered); false then.
    bool removeEntry(int index);
    // Removes every entry unless keep-entries is set; always clears keep-entries and the last index.
    void clearEntries();
    void updateTitle();
    // Bytes of all files below the listed undo folders, in GB (2^30 bytes); negative without entries.
    double usedUndoSpaceGB() const;
    // How many of the oldest points must go for the limits; -1 for none.
    int undoPointsToRemove(int maxCount, double minFreeGB) const;
    // Removes the oldest points while the limits are exceeded; the newest always stays.
    void removeOldestUndoPoints(int maxCount, double minFreeGB, int expected);
    int entryCount() const { return int(m_Entries.size()); }
    int lastUndoIndex() const { return m_iLastUndoIndex; }
    void setLastUndoIndex(int index) { m_iLastUndoIndex = index; }
    void setKeepEntries(bool keep) { m_bKeepEntries = keep; }
    // The entry's HTML tool-tip: its text (escaped) above its large picture.
    QString entryToolTip(int index, const QString& text) const;
    void refreshToolTips();
    void highlightEntry(int index);
    void resetLabelStates();
    void adjustFloatingSize(QDockWidget* dock, bool adjust);

    // The title an entry text gets in its group box.
    static QString ShortTitle(const QString& text);
    // The text of a new undo point: its creation date and time ("2026-12-18 - 15:12:33"), short enough to
    // show whole as an entry title.
    static QString CreationText(const QDateTime& when);
    // The rule of undoPointsToRemove on its numbers: used U and free F in GB, newest index L.
    static int PointsToRemove(double usedGB, double freeGB, int lastIndex, int maxCount, double minFreeGB);
    // Free space of the drive of the per-user folder in GB, -1 on failure; replaceable for tests.
    static void SetFreeSpaceQuery(std::function<double(const QString& path)> query);

    // Parts of an entry, for the window's tests and the load of a chosen point.
    HDRExposureLabel* entryLabel(int index) const;
    QGroupBox* entryBox(int index) const;
    QString entryText(int index) const;
    QString entryToolTipText(int index) const;
    GUI::CPushButton* loadButton(int index) const;
    GUI::CPushButton* noteButton(int index) const;
    GUI::CPushButton* deleteButton(int index) const;
    QWidget* contentWidget() const { return m_pContent; }

signals:
    void SigClosed();

public slots:
    void labelEntered();
    void labelLeft() {}
    void loadButtonClicked();
    void noteButtonClicked();
    void deleteButtonClicked();
    void labelClicked();
    void labelDoubleClicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct SEntry {
        HDRExposureLabel* label = nullptr;
        QString text;
        GUI::CPushButton* load = nullptr;
        GUI::CPushButton* note = nullptr;
        GUI::CPushButton* remove = nullptr;
        QGroupBox* box = nullptr;
        QString toolTip;
    };
    QString userFolder() const;
    QString undoFolder(int index) const;
    double freeSpaceGB() const;
    int indexOfSender(GUI::CPushButton* SEntry::*button) const;
    void loadEntry(int index, bool saveFirstAbove);
    void deleteEntryWidgets(SEntry& entry);

    QString m_strBaseTitle;
    int m_iLastUndoIndex = -1;
    bool m_bKeepEntries = false;
    QHBoxLayout* m_pRowLayout = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    QWidget* m_pContent = nullptr;
    std::vector<SEntry> m_Entries;
};
