#pragma once
// The history view: earlier work (processed images or saved projects) as a row of thumbnails in
// perspective with a mirrored reflection under each, filtered by a text and a period, paged and stepped,
// with an auto-play sweep and a command that clears the whole history. A double click closes the view
// with the entry chosen. Entries are ini files in the per-user folder's "History/"; nothing in the
// program writes them yet, and no command opens the view.
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QScrollArea>
#include <QStringList>
#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTimer;

// One history entry as read from its file; missing keys (and unreadable files) give these values.
struct SHistoryEntry {
    static constexpr int kNoDay = 134217727;
    QString date, time;
    int images = 1;
    int dayNumber = kNoDay;
    QString cameraData;
    int width = -1, height = -1;
    QString projectPath;
    QStringList imagePaths;  // ImagePath_00000 ... for the stored count (0 when the count is missing)

    QString DateTime() const { return date + QStringLiteral(", ") + time; }
    static SHistoryEntry Read(const QString& path);
};

// Days back of the period box's entry: today only, a week, a month, a quarter, a year, everything.
int HistoryPeriodDays(int index);
// The entry's thumbnail: "hist" becomes "image" and ".ini" becomes ".png" in the file name only, so a
// folder whose name holds "hist" (a home such as "/home/whistler") stays as it is.
QString HistoryThumbnailPath(const QString& entryPath);
// The title cut to its first and last k characters around " ... " when longer than W / 14 characters,
// k = max(3, W / 28 - 2).
QString HistoryElidedTitle(const QString& title, int viewWidth);
// Entries of the list made within days of today (Julian day numbers) with an image path holding the
// text (any case).
QStringList FilterHistoryEntries(const QStringList& entries, qint64 today, int days, const QString& text);

// Shown and target position of one mode of the view, in entries; the largest index is count - 1.
struct SHistoryPosition {
    float shown = -1.0f;
    float target = 0.0f;
    float largest = -1.0f;

    void ClampTarget();
    void PreviousPage() { target = float(int(target - 2.51f)); }
    void NextPage() { target = float(int(target + 3.0f)); }
    void Prev() { target = float(int(target - 0.51f)); }
    void Next() { target = float(int(target + 1.0f)); }
    // A drag of dx pixels: 350 pixels move by 1.25 entries.
    void Drag(int dx) { target += float(dx) / 350.0f * 1.25f; }
    // Glide of one frame of t ms.
    void Glide(float t);
};

class historyviewQScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit historyviewQScrollArea(QWidget* parent = nullptr) : QScrollArea(parent) {}
    QPoint m_LastPos;
    QPoint m_PressPos;
    bool m_bDragging = false;

signals:
    void doubleClick();
    void wheelZoom(qint32 delta);
    void cursorDrag(qint32 dx, qint32 dy);
    void mousePressed(qint32 x, qint32 y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

class historyviewQLabel : public QLabel {
    Q_OBJECT
public:
    explicit historyviewQLabel(QWidget* parent = nullptr) : QLabel(parent) {}
    float m_fLastDrawMs = 0.0f;
};

class HDRHistoryView : public QDialog {
    Q_OBJECT
public:
    static constexpr int kCacheSlots = 500;

    // historyFolder: the folder of the entries ("History/" of the per-user folder by default).
    explicit HDRHistoryView(QWidget* parent, const QString& historyFolder = QString());

    // Gathers the image entries ("hist*.ini") and the project entries ("proj*.ini") of the folder.
    void readEntries();
    void setEntryLists(const QStringList& images, const QStringList& projects);
    const QStringList& filteredImages() const { return m_FilteredImages; }
    const QStringList& filteredProjects() const { return m_FilteredProjects; }
    SHistoryPosition& position(bool projects) { return projects ? m_Projects : m_Images; }
    bool projectMode() const;
    QComboBox* periodBox() const { return m_pPeriodBox; }
    QLineEdit* filterEdit() const { return m_pFilterEdit; }
    QPushButton* imagesButton() const { return m_pImagesButton; }
    QPushButton* projectsButton() const { return m_pProjectsButton; }
    historyviewQScrollArea* viewArea() const { return m_pViewArea; }
    historyviewQLabel* pictureLabel() const { return m_pLabel; }
    const QString& chosenEntry() const { return m_strChosen; }
    const QString& hoveredEntry() const { return m_strHovered; }
    const QString& lastTitle() const { return m_strLastTitle; }
    QSize viewSize() const { return QSize(m_iWidth, m_iHeight); }
    // The thumbnail of the path through the cache; null when it does not load as a picture.
    const QImage& cachedThumbnail(const QString& path);
    int findCachedThumbnail(const QString& path) const;
    void clearThumbnailCache();
    // Removes every file of the history folder (asks first when the options want safety questions).
    void clearHistory();

public slots:
    void filterEntryLists();
    void calcView();
    void imageButtonClicked();
    void projectButtonClicked();
    void daysBackIndexChanged();
    void clearClicked();
    void exitClicked();
    void previousPage();
    void nextPage();
    void toStart();
    void toEnd();
    void toPrev();
    void toNext();
    void doubleClick();
    void wheelZoom(qint32) {}
    void cursorDrag(qint32 dx, qint32 dy);
    void mousePressed(qint32 x, qint32 y);
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    SHistoryPosition& Current() { return projectMode() ? m_Projects : m_Images; }
    const QStringList& CurrentList() const { return projectMode() ? m_FilteredProjects : m_FilteredImages; }
    void ClampTargets();
    void StopAutoPlay();

    QString m_strFolder;
    QPushButton* m_pImagesButton = nullptr;
    QPushButton* m_pProjectsButton = nullptr;
    QComboBox* m_pPeriodBox = nullptr;
    QLineEdit* m_pFilterEdit = nullptr;
    QPushButton* m_pAutoPlayButton = nullptr;
    historyviewQScrollArea* m_pViewArea = nullptr;
    historyviewQLabel* m_pLabel = nullptr;
    QTimer* m_pTimer = nullptr;
    QStringList m_AllImages, m_AllProjects, m_FilteredImages, m_FilteredProjects;
    SHistoryPosition m_Images, m_Projects;
    float m_fPhase = 0.0f;
    float m_fInterval = 30.0f;
    int m_iWidth = 0, m_iHeight = 0;
    QRect m_ScrollHit;
    QString m_strHovered, m_strChosen, m_strLastTitle;
    float m_fTitleOpacity = 0.0f;
    std::array<QImage, kCacheSlots> m_CacheImages;
    std::array<QString, kCacheSlots> m_CacheKeys;
    int m_iCacheCounter = 0;
};
