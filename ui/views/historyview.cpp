/*
 * Shows the entries of a history folder as a row of gliding thumbnails and hands back the one the
 * user double-clicks. Entry files are listed, filtered by age and text, and kept as two lists,
 * images and projects, each with its own position. Navigation sets a position's target; the timer
 * started in showEvent runs calcView, which eases the shown position towards it and paints a
 * frame. calcView also records the hovered entry and the hit area of the scroll bar, which
 * doubleClick and mousePressed read later, so both act on the last painted frame.
 */
#include "ui/views/historyview.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "engine/core/buffers.h"
#include "gui/base/program.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/screen.h"
#include "gui/kit/style.h"
#include "ui/mainwindow/threadsafepixmap.h"
#include "ui/options/optionswindow.h"

namespace {
// Entries drawn on each side of the shown position.
constexpr int kSideEntries = 5;

// Falls back to a dark grey when the style has no colour for the placeholder, so the background
// can always be painted.
QColor HistoryStyleColour(const char* placeholder)
{
    bool ok = false;
    const QColor c = GUI::StyleColorOf(QLatin1String(placeholder), &ok);
    return ok ? c : QColor(46, 46, 46);
}
}  // namespace

// ---- Entries

SHistoryEntry SHistoryEntry::Read(const QString& path)
{
    // A missing or unreadable file returns this untouched entry. It has no image paths, so
    // FilterHistoryEntries drops it.
    SHistoryEntry e;
    if (!QFileInfo(path).isFile()) return e;
    const QSettings file(path, QSettings::IniFormat);
    if (file.status() != QSettings::NoError) return e;
    const auto text = [&](const char* key) { return file.value(QLatin1String(key)).toString(); };
    // A key that is absent or holds no integer yields the fallback given by the caller.
    const auto number = [&](const char* key, int missing) {
        bool ok = false;
        const int v = file.value(QLatin1String(key)).toInt(&ok);
        return ok ? v : missing;
    };
    e.date = text("Date");
    e.time = text("Time");
    // For display a missing count means one image, whereas the path loop below takes the same
    // missing key as 0.
    e.images = number("Images", 1);
    e.dayNumber = number("NumberOfDay", kNoDay);
    e.cameraData = text("CameraData");
    e.width = number("Width", -1);
    e.height = number("Height", -1);
    e.projectPath = text("ProjectPath");
    // A count the file does not hold means no paths; an absurd count is cut to what a user could make.
    const int paths = std::clamp(number("Images", 0), 0, 100000);
    // Keys are numbered with five digits, so i = 7 reads ImagePath_00007. The limit of 100000
    // keeps the last index, 99999, within that width.
    for (int i = 0; i < paths; ++i)
        e.imagePaths << file.value(QStringLiteral("ImagePath_%1").arg(i, 5, 10, QLatin1Char('0'))).toString();
    return e;
}

// The indices follow the order in which the constructor fills the period box, so both have to
// change together. Index 5, and -1 for no selection, take the default.
int HistoryPeriodDays(int index)
{
    switch (index) {
        case 0: return 0;
        case 1: return 7;
        case 2: return 30;
        case 3: return 90;
        case 4: return 365;
        default: return SHistoryEntry::kNoDay;
    }
}

QString HistoryThumbnailPath(const QString& entryPath)
{
    const int slash = entryPath.lastIndexOf(QLatin1Char('/'));
    QString name = entryPath.mid(slash + 1);
    name.replace(QStringLiteral("hist"), QStringLiteral("image"));
    name.replace(QStringLiteral(".ini"), QStringLiteral(".png"));
    return entryPath.left(slash + 1) + name;
}

// The limit is a character count estimated from the view width, not measured text. At 1120 pixels
// titles up to 80 characters stay whole; longer ones keep 1120 / 28 - 2 = 38 characters from each
// end, so both the start of the path and the file name remain readable.
QString HistoryElidedTitle(const QString& title, int viewWidth)
{
    if (title.size() <= viewWidth / 14) return title;
    const int k = std::max(3, viewWidth / 28 - 2);
    return title.left(k) + QStringLiteral(" ... ") + title.right(k);
}

// Keeps the order of the input and reads every entry file from disk on each call. An entry six
// days old passes a limit of 7 and fails a limit of 0. An empty text matches any path, but an
// entry without image paths is dropped even then.
QStringList FilterHistoryEntries(const QStringList& entries, qint64 today, int days, const QString& text)
{
    QStringList kept;
    for (const QString& path : entries) {
        const SHistoryEntry e = SHistoryEntry::Read(path);
        if (today - e.dayNumber > days) continue;
        const bool match = std::any_of(e.imagePaths.begin(), e.imagePaths.end(),
                                       [&](const QString& p) { return p.contains(text, Qt::CaseInsensitive); });
        if (match) kept << path;
    }
    return kept;
}

// An empty list has largest = -1; raising the upper bound to 0 keeps the clamp interval valid.
void SHistoryPosition::ClampTarget() { target = std::clamp(target, 0.0f, std::max(0.0f, largest)); }

// Covers a share of the remaining distance that grows with the elapsed time t in milliseconds: at
// t = 30 it is a tenth, so from 0 towards 10 the first step reaches 1 and the next 1.9. The clamp
// catches an overshoot when t is very large.
void SHistoryPosition::Glide(float t)
{
    shown -= (shown - target) * t / 30.0f * 0.1f;
    shown = std::clamp(shown, 0.0f, std::max(0.0f, largest));
}

// ---- View area

void historyviewQScrollArea::mousePressEvent(QMouseEvent* event)
{
    m_PressPos = m_LastPos = event->position().toPoint();
    // Pressing another button during a drag ends the drag.
    m_bDragging = event->button() == Qt::LeftButton;
    emit mousePressed(m_PressPos.x(), m_PressPos.y());
    QScrollArea::mousePressEvent(event);
}

void historyviewQScrollArea::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDragging = false;
    QScrollArea::mouseReleaseEvent(event);
}

void historyviewQScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // The difference is last minus current, so moving the mouse to the left gives a positive dx.
    if (m_bDragging) emit cursorDrag(m_LastPos.x() - p.x(), m_LastPos.y() - p.y());
    // Updated without a pressed button too, because calcView uses this position to find the
    // hovered picture.
    m_LastPos = p;
    QScrollArea::mouseMoveEvent(event);
}

void historyviewQScrollArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit doubleClick();
    QScrollArea::mouseDoubleClickEvent(event);
}

// The base class is not called, so the wheel never scrolls the area itself.
void historyviewQScrollArea::wheelEvent(QWheelEvent* event) { emit wheelZoom(event->angleDelta().y()); }

// ---- The view

HDRHistoryView::HDRHistoryView(QWidget* parent, const QString& historyFolder)
    : QDialog(parent),
      m_strFolder(historyFolder.isEmpty() ? Program::UserDataFolder() + QStringLiteral("History/") : historyFolder)
{
    setWindowTitle(tr("History"));
    const QRect desktop = desktopScreenGeometry();
    // The view takes 60 percent of the desktop width in a 21:9 shape: 1920 pixels give 1152 x 493.
    m_iWidth = std::max(320, int(desktop.width() * 0.6));
    m_iHeight = std::max(180, m_iWidth * 9 / 21);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    m_pImagesButton = new QPushButton(this);
    m_pImagesButton->setCheckable(true);
    m_pImagesButton->setChecked(true);
    m_pProjectsButton = new QPushButton(this);
    m_pProjectsButton->setCheckable(true);
    m_pPeriodBox = new QComboBox(this);
    for (const char* text : {"Heute", "Letzte Woche", "Letzter Monat", "Letzte drei Monate", "Letztes Jahr", "Alle"})
        m_pPeriodBox->addItem(tr(text));
    m_pPeriodBox->setCurrentIndex(5);
    m_pFilterEdit = new QLineEdit(this);
    m_pFilterEdit->setPlaceholderText(tr("Filter"));
    m_pAutoPlayButton = new QPushButton(tr("Auto"), this);
    m_pAutoPlayButton->setCheckable(true);
    for (QWidget* w : std::initializer_list<QWidget*>{m_pImagesButton, m_pProjectsButton, m_pPeriodBox, m_pFilterEdit,
                                                      m_pAutoPlayButton})
        top->addWidget(w);
    layout->addLayout(top);

    m_pViewArea = new historyviewQScrollArea(this);
    m_pViewArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pViewArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The area and its label have the size of the painted frame, as calcView compares mouse
    // positions directly with frame coordinates.
    m_pViewArea->setFixedSize(m_iWidth, m_iHeight);
    // Without tracking, move events would arrive only while a button is down and hovering would
    // not be noticed.
    m_pViewArea->setMouseTracking(true);
    m_pLabel = new historyviewQLabel(m_pViewArea);
    m_pLabel->setFixedSize(m_iWidth, m_iHeight);
    m_pLabel->setMouseTracking(true);
    m_pViewArea->setWidget(m_pLabel);
    layout->addWidget(m_pViewArea);

    auto* bottom = new QHBoxLayout();
    const auto button = [&](const QString& text, void (HDRHistoryView::*slot)()) {
        auto* b = new QPushButton(text, this);
        connect(b, &QPushButton::clicked, this, slot);
        bottom->addWidget(b);
    };
    button(QStringLiteral("|<"), &HDRHistoryView::toStart);
    button(QStringLiteral("<<"), &HDRHistoryView::previousPage);
    button(QStringLiteral("<"), &HDRHistoryView::toPrev);
    button(QStringLiteral(">"), &HDRHistoryView::toNext);
    button(QStringLiteral(">>"), &HDRHistoryView::nextPage);
    button(QStringLiteral(">|"), &HDRHistoryView::toEnd);
    bottom->addStretch(1);
    button(tr("History löschen"), &HDRHistoryView::clearClicked);
    button(tr("Schließen"), &HDRHistoryView::exitClicked);
    layout->addLayout(bottom);

    // The signals are connected after the widgets are filled, so adding the periods and selecting
    // the last one starts no filtering.
    connect(m_pImagesButton, &QPushButton::clicked, this, &HDRHistoryView::imageButtonClicked);
    connect(m_pProjectsButton, &QPushButton::clicked, this, &HDRHistoryView::projectButtonClicked);
    connect(m_pPeriodBox, &QComboBox::currentIndexChanged, this, &HDRHistoryView::daysBackIndexChanged);
    connect(m_pFilterEdit, &QLineEdit::textChanged, this, &HDRHistoryView::filterEntryLists);
    connect(m_pViewArea, &historyviewQScrollArea::doubleClick, this, &HDRHistoryView::doubleClick);
    connect(m_pViewArea, &historyviewQScrollArea::wheelZoom, this, &HDRHistoryView::wheelZoom);
    connect(m_pViewArea, &historyviewQScrollArea::cursorDrag, this, &HDRHistoryView::cursorDrag);
    connect(m_pViewArea, &historyviewQScrollArea::mousePressed, this, &HDRHistoryView::mousePressed);
}

bool HDRHistoryView::projectMode() const { return m_pProjectsButton->isChecked(); }

// Sorting by name fixes the order of the positions: index 0 is the lowest name, and the last one
// counts as the newest. A folder that does not exist gives two empty lists.
void HDRHistoryView::readEntries()
{
    const QDir dir(m_strFolder);
    const auto list = [&](const QString& pattern) {
        QStringList paths;
        for (const QString& name : dir.entryList({pattern}, QDir::Files, QDir::Name)) paths << dir.filePath(name);
        return paths;
    };
    setEntryLists(list(QStringLiteral("hist*.ini")), list(QStringLiteral("proj*.ini")));
}

void HDRHistoryView::setEntryLists(const QStringList& images, const QStringList& projects)
{
    m_AllImages = images;
    m_AllProjects = projects;
    // Fresh positions make filterEntryLists treat this as a first filtering and start at the
    // newest end again.
    m_Images = SHistoryPosition();
    m_Projects = SHistoryPosition();
    filterEntryLists();
}

void HDRHistoryView::filterEntryLists()
{
    const qint64 today = QDate::currentDate().toJulianDay();
    const int days = HistoryPeriodDays(m_pPeriodBox->currentIndex());
    const QString text = m_pFilterEdit->text();
    m_FilteredImages = FilterHistoryEntries(m_AllImages, today, days, text);
    m_FilteredProjects = FilterHistoryEntries(m_AllProjects, today, days, text);
    // The largest position is the last index, so an empty list gets -1 and the clamps below bring
    // its position to 0.
    m_Images.largest = float(m_FilteredImages.size() - 1);
    m_Projects.largest = float(m_FilteredProjects.size() - 1);
    for (SHistoryPosition* p : {&m_Images, &m_Projects}) {
        if (p->shown < 0.0f) {
            // A first filtering starts at the newest end and glides the last quarter step.
            p->shown = p->largest - 0.25f;
            p->target = p->largest;
        }
        // With a single entry largest is 0, and the start value of -0.25 is lifted to 0. On later
        // filterings the position stays where it was unless the list has become too short for it.
        p->shown = std::clamp(p->shown, 0.0f, std::max(0.0f, p->largest));
        p->ClampTarget();
    }
    m_pImagesButton->setText(tr("Bilder (%1)").arg(m_FilteredImages.size()));
    m_pProjectsButton->setText(tr("Projekte (%1)").arg(m_FilteredProjects.size()));
}

void HDRHistoryView::ClampTargets()
{
    m_Images.ClampTarget();
    m_Projects.ClampTarget();
}

// Auto play overwrites the target in every frame, so a position chosen by hand would be lost while
// the button stays checked.
void HDRHistoryView::StopAutoPlay() { m_pAutoPlayButton->setChecked(false); }

// An empty key marks a free slot, so path must not be empty.
int HDRHistoryView::findCachedThumbnail(const QString& path) const
{
    for (int i = kCacheSlots - 1; i >= 0; --i)
        if (m_CacheKeys[i] == path) return i;
    return -1;
}

// Looks for the path first, then for a free slot, and finally replaces slots in a ring, regardless
// of how recently they were used. The returned reference is valid only until its slot is loaded
// again, so use it before asking for further thumbnails.
const QImage& HDRHistoryView::cachedThumbnail(const QString& path)
{
    int slot = findCachedThumbnail(path);
    if (slot >= 0) return m_CacheImages[slot];
    for (int i = 0; i < kCacheSlots && slot < 0; ++i)
        if (m_CacheKeys[i].isEmpty()) slot = i;
    if (slot < 0) {
        slot = m_iCacheCounter;
        m_iCacheCounter = (m_iCacheCounter + 1) % kCacheSlots;
    }
    // Only PNG files count as thumbnails; anything else leaves the place empty.
    if (!m_CacheImages[slot].load(path, "PNG")) m_CacheImages[slot] = QImage();
    // The key is stored even after a failed load; otherwise a missing picture would be looked up
    // on disk in every frame.
    m_CacheKeys[slot] = path;
    return m_CacheImages[slot];
}

void HDRHistoryView::clearThumbnailCache()
{
    // Clearing the keys is enough to free the slots; the old images stay in memory until a slot is
    // loaded again.
    for (QString& key : m_CacheKeys) key.clear();
    m_iCacheCounter = 0;
}

// Removes every listed file whose name contains a dot, not just entries and their thumbnails.
// Subfolders are left alone.
void HDRHistoryView::clearHistory()
{
    const QDir dir(m_strFolder);
    for (const QString& name : dir.entryList({QStringLiteral("*.*")}, QDir::Files)) QFile::remove(dir.filePath(name));
}

// Paints one frame: moves the position, fills the background, draws the thumbnails from left to
// right, then the texts and the scroll bar. Without a buffer the previous picture stays and
// nothing counts as hovered.
void HDRHistoryView::calcView()
{
    QElapsedTimer timer;
    timer.start();
    const int W = m_iWidth, H = m_iHeight;
    auto* scratch = static_cast<uchar*>(MP_GetBuffer(std::uint64_t(W) * std::uint64_t(H) * 4u));
    SHistoryPosition& pos = Current();
    const QStringList& list = CurrentList();
    const int n = int(list.size());
    QString hoveredPath;
    if (scratch != nullptr) {
        const float m = std::max(0.0f, pos.largest);
        if (m_pAutoPlayButton->isChecked()) {
            // The cosine swings the target from the newest entry (phase 0) to the first (phase
            // 0.5) and back. Dividing the phase step by m keeps the pace per entry alike for short
            // and long lists: at a 30 ms interval and m = 7 it is 0.001, or 1000 frames for a
            // round trip. The lower bound of 1 avoids a division by zero for a single entry.
            pos.target = (std::cos(m_fPhase * 2.0f * 3.1415927f) + 1.0f) * 0.5f * m;
            m_fPhase += (m_fInterval / 30.0f * 0.007f) / std::max(1.0f, m);
            if (m_fPhase > 1.0f) m_fPhase -= 1.0f;
        }
        pos.Glide(m_fInterval);
        const float g = pos.shown;

        // Background: C0 above the middle, then a ramp towards C1 at the bottom.
        const QColor c0 = HistoryStyleColour("STYLE_BACKGROUND"), c1 = HistoryStyleColour("STYLE_BACKGROUND+6");
        // For H = 493 the ramp starts at row 246 and the last row has t = 246, which is exactly
        // C1. Multiplying before dividing keeps the integer ramp from collapsing to 0.
        const int u = H / 2;
        for (int r = 0; r < H; ++r) {
            const int t = r < u ? 0 : r - u;
            const auto ch = [&](int a, int b) { return u > 0 ? a + t * (b - a) / u : a; };
            const QRgb px = qRgb(ch(c0.red(), c1.red()), ch(c0.green(), c1.green()), ch(c0.blue(), c1.blue()));
            std::fill_n(reinterpret_cast<QRgb*>(scratch) + std::size_t(r) * W, W, px);
        }
        // The image only wraps the buffer and does not own it, so the buffer has to stay valid
        // until the pixmap is made.
        QImage frame(scratch, W, H, 4 * W, QImage::Format_RGB32);
        QPainter painter(&frame);
        int hovered = -1;
        const QPoint mouse = m_pViewArea->m_LastPos;
        // The fraction shifts the whole row between two entries. At g = 6.75 entry 6 lies 0.75
        // steps left of the centre and entry 7 lies 0.25 steps right of it, so nothing jumps when
        // int(g) changes.
        const float f = std::fmod(g, 1.0f);
        for (int j = -kSideEntries; j <= kSideEntries; ++j) {
            const int i = int(g) + j;
            if (i < 0 || i >= n) continue;
            const QImage& thumb = cachedThumbnail(HistoryThumbnailPath(list[i]));
            // An entry without a thumbnail leaves a gap and cannot be hovered or chosen.
            if (thumb.isNull()) continue;
            float x = (float(j) - f) * float(W) / 6.0f + float(W) / 2.0f;
            const float I = 1.0f - (x - W / 2.0f) * (x - W / 2.0f) / (float(W) * W / 4.0f);
            const float y = float(H) * I * 0.15f + float(H) * 0.5f;
            x += (x - W / 2.0f) * I * 0.5f;
            // Evens out the shapes: 4:3 gives 1, a 16:3 panorama gives the fourth root of 0.25,
            // about 0.71, and portraits come out above 1.
            const float s = std::clamp(std::pow(1.3333334f / (float(thumb.width()) / thumb.height()), 0.25f), 0.5f, 1.5f);
            const float scale = std::clamp(s * 2.59f * I * W / 3000.0f, 0.001f, 999.0f);
            // Falls from 0.75 in the centre to 0.05 at the edge and below 0 further out, hence the
            // lower bound when it is applied.
            float opacity = 0.75f - (1.0f - I) * 0.7f;
            const QImage scaled = thumb.scaled(std::max(1, int(thumb.width() * scale)),
                                               std::max(1, int(thumb.height() * scale)), Qt::IgnoreAspectRatio,
                                               Qt::FastTransformation);
            const int sw = scaled.width(), sh = scaled.height();
            if (int(x - sw / 2.0f) <= mouse.x() && mouse.x() < int(x + sw / 2.0f) && int(y - sh) <= mouse.y() &&
                mouse.y() < int(y)) {
                // Where pictures overlap, the later one wins, which is also the one painted on
                // top.
                hovered = i;
                hoveredPath = list[i];
                opacity = 1.0f;
            }
            painter.setOpacity(std::max(0.0f, opacity));
            painter.drawImage(QPoint(int(x - sw / 2.0f), int(y - sh)), scaled);
            // The faint reflection is the picture flipped and squeezed to half its height, set 40
            // pixels below it in the centre and closer towards the edges.
            painter.setOpacity(std::max(0.0f, 0.09f - (1.0f - I) * 0.085f));
            painter.drawImage(QPoint(int(x - sw / 2.0f), int(I * 40 + y)),
                              scaled.scaled(sw, std::max(1, int(sh * 0.5f))).mirrored(false, true));
        }
        painter.setOpacity(1.0);
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(std::max(1, W / 240 + 12));
        painter.setFont(font);
        const auto band = [&](float top, const QString& text) {
            painter.drawText(QRect(0, int(top * H), W, int(0.05 * H)), Qt::AlignCenter, text);
        };
        if (hovered >= 0 && hovered < n) {
            const SHistoryEntry e = SHistoryEntry::Read(list[hovered]);
            QString title = e.projectPath;
            if (title.isEmpty()) {
                // An entry with no paths gives an empty title here instead of an index error. Five
                // images show the first path followed by (+4).
                title = e.imagePaths.value(0);
                if (e.images > 1) title += QStringLiteral(" (+%1)").arg(e.images - 1);
            }
            title = HistoryElidedTitle(title, W);
            if (title == m_strLastTitle) {
                // The text fades in by the duration of the previous frame: 20 ms add 0.1, so it is
                // opaque after ten such frames. A different title starts again at 0.
                m_fTitleOpacity = std::clamp(m_fTitleOpacity + m_pLabel->m_fLastDrawMs * 0.005f, 0.0f, 1.0f);
            } else {
                m_strLastTitle = title;
                m_fTitleOpacity = 0.0f;
            }
            painter.setOpacity(m_fTitleOpacity);
            painter.setPen(QColor(255, 255, 255, 240));
            band(0.08f, title);
            band(0.03f, tr("Eintrag %1 / %2").arg(hovered + 1).arg(n));
            // Entries lacking a size carry -1 and get no resolution line. The product is formed in
            // float, so large sizes cannot overflow an int.
            if (e.width >= 1 && e.height >= 1)
                band(0.13f, tr("Auflösung: %1 x %2 - %3 Megapixel")
                                .arg(e.width)
                                .arg(e.height)
                                .arg(QLocale().toString(double(float(e.width) * e.height / 1000000.0f), 'f', 2)));
            if (!e.cameraData.isEmpty() && !e.cameraData.contains(QStringLiteral("unknown"), Qt::CaseInsensitive))
                band(0.85f, tr("Kameradaten: %1").arg(e.cameraData));
            band(0.9f, tr("Hinzugefügt: %1").arg(e.DateTime()));
            painter.setOpacity(1.0);
        } else {
            // Forgetting the title lets it fade in again when the mouse returns to the same
            // picture.
            m_strLastTitle.clear();
            m_fTitleOpacity = 0.0f;
        }
        if (n <= 0) {
            painter.setFont(QFont(QStringLiteral("Arial"), 24));
            painter.setPen(QColor(255, 255, 255, 240));
            painter.drawText(QRect(0, int(0.45 * H), W, int(0.1 * H)), Qt::AlignCenter, tr("keine Einträge gefunden"));
        }
        painter.setPen(QColor(255, 255, 255, 240));
        painter.setBrush(QColor(255, 255, 255, 240));
        painter.setOpacity(0.5);
        painter.drawLine(0, int(0.98 * H), W, int(0.98 * H));
        painter.setOpacity(1.0);
        if (n > 1) {
            // At the last entry p is W - 11, so the knob of 6 pixels stays inside the view. The
            // check for n > 1 avoids a division by zero.
            const int p = int(float(W - 11) * g / float(n - 1));
            painter.drawEllipse(p + 1, int(0.98 * H) - 3, 6, 6);
        }
        // Taller than the drawn line, so the bar is easy to hit: for H = 493 it begins at row 463.
        m_ScrollHit = QRect(QPoint(0, int(0.96 * H) - 10), QPoint(W, H + 10));
        // Painting has to be finished before the frame is turned into a pixmap.
        painter.end();
        const QPixmap made = CThreadSafePixmap(frame).m_Pixmap;
        if (!made.isNull()) m_pLabel->setPixmap(made);
    }
    // Set outside the buffer check, so a skipped frame clears the path and a double click then
    // chooses nothing.
    m_strHovered = hoveredPath;
    m_pLabel->m_fLastDrawMs = float(double(timer.nsecsElapsed()) / 1.0e6);
}

void HDRHistoryView::imageButtonClicked()
{
    // A click toggles a checkable button, so it is checked again here; clicking the active mode
    // leaves it active.
    m_pImagesButton->setChecked(true);
    m_pProjectsButton->setChecked(false);
    ClampTargets();
}

void HDRHistoryView::projectButtonClicked()
{
    m_pProjectsButton->setChecked(true);
    m_pImagesButton->setChecked(false);
    ClampTargets();
}

void HDRHistoryView::daysBackIndexChanged() { filterEntryLists(); }

void HDRHistoryView::clearClicked()
{
    const HDROptionsWindow* options = HDROptionsWindow::instance();
    // With no options window, or with safety questions switched off, the history is deleted
    // without asking.
    if (options != nullptr && options->askSafetyQuestions()) {
        HDRMessageBox box(this, QMessageBox::Question, tr("History löschen?"),
                          tr("Wollen Sie alle History Einträge endgültig löschen?"), tr("Ja"), tr("Nein"));
        box.setFirstButtonDefault();
        const bool large = GUI::IsLargeScreen();
        box.setStyleSheet(large ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px}")
                                : QStringLiteral("QPushButton{min-width:80px; min-height: 20px}"));
        box.exec();
        // Closing the box in any way other than the first button keeps the history.
        if (!box.isFirstButtonClicked()) return;
    }
    clearHistory();
    // Cached pictures would otherwise still be found under the paths of deleted files.
    clearThumbnailCache();
    done(QDialog::Accepted);
}

void HDRHistoryView::exitClicked() { done(QDialog::Rejected); }

void HDRHistoryView::previousPage()
{
    Current().PreviousPage();
    // The clamp keeps the target on the list when a page step goes past an end.
    ClampTargets();
}

void HDRHistoryView::nextPage()
{
    Current().NextPage();
    ClampTargets();
}

void HDRHistoryView::toStart() { Current().target = 0.0f; }

void HDRHistoryView::toEnd() { Current().target = Current().largest; }

void HDRHistoryView::toPrev()
{
    Current().Prev();
    ClampTargets();
}

void HDRHistoryView::toNext()
{
    Current().Next();
    ClampTargets();
}

// Takes the entry hovered in the last frame. A double click beside the pictures clears the choice
// and leaves the dialog open.
void HDRHistoryView::doubleClick()
{
    m_strChosen = m_strHovered;
    if (m_strChosen.isEmpty()) return;
    StopAutoPlay();
    done(QDialog::Accepted);
}

void HDRHistoryView::cursorDrag(qint32 dx, qint32)
{
    StopAutoPlay();
    Current().Drag(dx);
    ClampTargets();
}

void HDRHistoryView::mousePressed(qint32 x, qint32 y)
{
    // Before the first frame the hit area is empty and a press does nothing.
    if (y < m_ScrollHit.top() || y > m_ScrollHit.bottom() || m_ScrollHit.width() <= 0) return;
    StopAutoPlay();
    const float rel = std::clamp(float(x - m_ScrollHit.left()) / float(m_ScrollHit.right() - m_ScrollHit.left()), 0.0f, 1.0f);
    // The target is not rounded to an entry: a press in the middle of eight entries gives 7 * 0.5
    // = 3.5.
    Current().target = float(CurrentList().size() - 1) * rel;
}

void HDRHistoryView::showEvent(QShowEvent* event)
{
    // Lists handed over through setEntryLists are kept; the folder is read only when both are
    // empty.
    if (m_AllImages.isEmpty() && m_AllProjects.isEmpty()) readEntries();
    // Deleting the old timer first keeps repeated show events from running two timers at once.
    delete m_pTimer;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &HDRHistoryView::calcView);
    m_pTimer->start(int(m_fInterval));
    QDialog::showEvent(event);
}

// Escape and the close button of the window end here as well, so no frame is painted after
// closing. The pointer is reset because showEvent deletes it again.
void HDRHistoryView::done(int result)
{
    delete m_pTimer;
    m_pTimer = nullptr;
    QDialog::done(result);
}
