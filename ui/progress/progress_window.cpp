/*
 * Builds the window of the active progress and keeps it current: log, time labels, bar, and
 * buttons to continue or stop. HDRProgressThread reaches it by queued signals. A message stores
 * its text, overall fraction and severity here, while the time labels change only when a repaint
 * arrives. Showing the log or a button changes the content, so placeWindow must follow to measure
 * and position the window again. The placement rectangles and the time-text stamp live in the
 * namespace, not in the object, so they outlast one window and carry over to the next.
 */
#include "ui/progress/progress_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QMoveEvent>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QStyleOption>
#include <QTextEdit>
#include <QVBoxLayout>
#include <cstdint>

#include "gui/base/clock.h"
#include "gui/kit/buttons.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/screen.h"
#include "gui/kit/style.h"

namespace progress_window {

// Invalid rectangles: left and top -1, right and bottom -3 (width and height -1).
const QRect kNoPlacement(QPoint(-1, -1), QPoint(-3, -3));
// The first frame a moveEvent reports while this is unset. It is the reference that tells a later,
// different position from the initial one.
QRect firstPlacement = kNoPlacement;
// The last frame that differed from firstPlacement. Once its width is positive, placeWindow uses
// its corner instead of centring, in later windows too.
QRect rememberedPlacement = kNoPlacement;
double lastTimeTextUpdate = 0.0;  // Helper::ClockMs

// The time texts are recomputed at most this often (ms), except at completion.
constexpr double kTimeTextIntervalMs = 100.0;

// The second argument is an increment, not the large size itself: Large(200, 100) gives 200
// normally and 300 on a large screen.
int Large(int small, int extra) { return GUI::IsLargeScreen() ? small + extra : small; }

// The sheets below contain names such as #STYLE_BACKGROUND+3 that Qt's style sheet parser doesn't
// know, so each must pass through here before setStyleSheet.
QString Expand(const char* sheet) { return GUI::Style().applyStyleSheetPlaceholders(QString::fromLatin1(sheet)); }

struct SParts {
    int64_t days, hours, minutes, seconds;
};

// Fractions are cut off, and only days are unbounded. 90061000 ms gives 1 day, 25 % 24 = 1 hour,
// 1501 % 60 = 1 minute and 90061 % 60 = 1 second. The input must be finite and fit an int64_t.
SParts Split(double ms)
{
    return {int64_t(ms / 86400000.0), int64_t(ms / 3600000.0) % 24, int64_t(ms / 60000.0) % 60,
            int64_t(ms / 1000.0) % 60};
}

// Singular is used for exactly 1, so 0 takes the plural. The words are looked up at run time in
// the HDRProgressWindow context, so callers must mark their literals with that same context.
QString Part(int64_t n, const char* singular, const char* plural)
{
    // The number in the format of the chosen language (QLocale's default follows it).
    return QLocale().toString(qlonglong(n)) + QLatin1Char(' ') +
           HDRProgressWindow::tr(n == 1 ? singular : plural);
}

const char* const kLogSheet =
    "QTextEdit { border: 1px solid #STYLE_BORDERCOLOR; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
    "stop:0 #STYLE_BACKGROUND+3, stop:1 #STYLE_BACKGROUND+2) } QScrollBar:vertical { border: 1px solid "
    "#STYLE_BORDERCOLOR; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+3, "
    "stop:1 #STYLE_BACKGROUND+2); width: 11px; margin: 22px 0 22px 0; } QScrollBar::handle:vertical { border: "
    "1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-2; background: qlineargradient(x1: 0, y1: "
    "0, x2: 1, y2: 0, stop: 0 #STYLE_MAINCOLOR-2, stop: 0.5 #STYLE_MAINCOLOR, stop: 1 #STYLE_MAINCOLOR-1); "
    "min-height: 20px; } QScrollBar::handle:vertical:hover { border: 1px solid #STYLE_BORDERCOLOR; "
    "border-radius: STYLE_BORDERRADIUS-2; background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 "
    "#STYLE_MAINCOLOR, stop: 0.5 #STYLE_MAINCOLOR+2, stop: 1 #STYLE_MAINCOLOR+1); min-height: 20px; } "
    "QScrollBar::add-line:vertical { border: 1px solid #STYLE_BORDERCOLOR+1; border-radius: "
    "STYLE_BORDERRADIUS-2; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+6, "
    "stop:1 #STYLE_BACKGROUND+3); height: 20px; subcontrol-position: bottom; subcontrol-origin: margin; } "
    "QScrollBar::sub-line:vertical { border: 1px solid #STYLE_BORDERCOLOR+1; border-radius: "
    "STYLE_BORDERRADIUS-2; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+3, "
    "stop:1 #STYLE_BACKGROUND+6); height: 20px; subcontrol-position: top; subcontrol-origin: margin; } "
    "QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical { border: 1px solid #STYLE_BORDERCOLOR+1; "
    "width: 3px; height: 3px; background: white; } QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical "
    "{ background: none; }";

const char* const kTimeLabelSheet = "QLabel { background-color: transparent; color: #STYLE_TEXTCOLOR-1; }";

// The constructor searches this sheet for the exact text "font: bold 11px" to enlarge the font on
// large screens. If the text changes here, the search there must change with it.
const char* const kBarSheet =
    "QProgressBar { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND, stop: "
    "0.50 #STYLE_BACKGROUND+1, stop: 1.0 #STYLE_BACKGROUND); border: 1px solid #STYLE_BORDERCOLOR; "
    "border-radius: STYLE_BORDERRADIUS; color: #STYLE_PROBARTEXTCOL; font: bold 11px; text-align: center; } "
    "QProgressBar::chunk { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_MAINCOLOR-1, stop: 0.50 #STYLE_MAINCOLOR+3, stop: 1.0 #STYLE_MAINCOLOR-2);  border-radius: "
    "STYLE_BORDERRADIUS-2; margin:  2px;  color: #STYLE_PROBARTEXTCOL; }";

// Hover and pressed have equal weight in a style sheet, so the later rule wins. The pressed rule
// must stay after the hover rule to be seen under the mouse.
const char* const kButtonSheet =
    "QPushButton { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, "
    "stop: 1 #STYLE_BACKGROUND+2); border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-1;  "
    "color: #STYLE_TEXTCOLOR+1; } QPushButton:disabled { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, "
    "y2: 1, stop: 0 #STYLE_BACKGROUND+4, stop: 1 #STYLE_BACKGROUND+5); border: 1px solid #STYLE_BORDERCOLOR; "
    "border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR-4; } QPushButton:hover { background-color: "
    "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, stop: 1 #STYLE_MAINCOLOR+1); border: "
    "1px solid #STYLE_MAINCOLOR+3; border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; } "
    "QPushButton:hover:checked { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_MAINCOLOR+1, stop: 1 #STYLE_MAINCOLOR+3); border: 1px solid #STYLE_MAINCOLOR+3; border-radius: "
    "STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; } QPushButton:checked { background-color: "
    "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, stop: 1 #STYLE_MAINCOLOR+1); border: "
    "1px solid #STYLE_MAINCOLOR; border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; } "
    "QPushButton:pressed { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-1); border: 1px solid #STYLE_BORDERCOLOR; border-radius: "
    "STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; }";

// The tags make Qt treat the tip as rich text, which it wraps. The text goes in unescaped, so
// markup characters in it would be interpreted.
QString ToolTip(const QString& text) { return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>"); }

}  // namespace progress_window

HDRProgressWindow::HDRProgressWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint)
{
    using namespace progress_window;
    // While finish waits for Continue it processes user input as well. Modality keeps that input
    // away from the application's other windows.
    setWindowModality(Qt::ApplicationModal);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 5, 10, 5);
    auto* row1 = new QHBoxLayout;
    auto* row2 = new QHBoxLayout;
    auto* row3 = new QHBoxLayout;
    auto* row4 = new QHBoxLayout;
    row1->setContentsMargins(0, 0, 0, 0);
    row4->setContentsMargins(0, 0, 0, 0);
    for (QHBoxLayout* row : {row1, row2, row3, row4}) column->addLayout(row);

    m_pLog = new QTextEdit(this);
    m_pLog->setReadOnly(true);
    m_pLog->setFixedHeight(Large(200, 100));
    m_pLog->setStyleSheet(Expand(kLogSheet));
    // Hidden until showErrorPrompt or showAbortButton opens it. Messages are appended all the
    // same, so the log then holds the lines from before.
    m_pLog->hide();
    row1->addWidget(m_pLog);

    // Creates one caption and value pair and stores both through the references. The fixed caption
    // width aligns the two value columns. The value stays empty until UpdateTimeTexts first has
    // progress to show.
    auto timeRow = [this](QHBoxLayout* row, QLabel*& caption, QLabel*& value, const QString& text) {
        caption = new QLabel(text, this);
        caption->setFixedSize(Large(140, 60), 18);
        caption->setStyleSheet(Expand(kTimeLabelSheet));
        value = new QLabel(this);
        value->setFixedHeight(Large(18, 6));
        value->setStyleSheet(Expand(kTimeLabelSheet));
        row->addWidget(caption);
        row->addWidget(value);
    };
    timeRow(row2, m_pElapsedCaption, m_pElapsedValue, tr("Time elapsed: "));
    timeRow(row3, m_pRemainingCaption, m_pRemainingValue, tr("Estimated time left: "));

    // Time counts from construction, so the elapsed text includes the delay before the window is
    // shown.
    m_dStartTime = Helper::ClockMs();

    m_pBar = new QProgressBar(this);
    m_pBar->setFixedSize(Large(400, 200), Large(24, 8));
    m_pBar->setTextVisible(true);
    m_pBar->setRange(0, 100);
    m_pBar->setValue(0);
    QString barSheet = Expand(kBarSheet);
    if (GUI::IsLargeScreen()) barSheet.replace(QStringLiteral("font: bold 11px"), QStringLiteral("font: bold 16px"));
    m_pBar->setStyleSheet(barSheet);
    row4->addWidget(m_pBar);

    const int n = Large(34, 8);
    m_pWaitIcon = new QLabel(this);
    m_pWaitIcon->setAlignment(Qt::AlignCenter);
    m_pWaitIcon->setScaledContents(false);
    m_pWaitIcon->setFixedSize(n, n);
    m_pWaitIcon->setPixmap(QIcon::fromTheme(QStringLiteral("ProgressWait")).pixmap(32));
    row4->addWidget(m_pWaitIcon);

    auto button = [this, n](const char* icon, const QString& tip) {
        auto* b = new GUI::CPushButton(this, false);
        b->setIcon(QIcon::fromTheme(QLatin1String(icon)));
        b->setFixedSize(n, n);
        b->setToolTip(ToolTip(tip));
        b->setStyleSheet(Expand(kButtonSheet));
        // An explicit hide is needed: showing the parent would otherwise show the button with it.
        b->hide();
        return b;
    };
    m_pContinueButton = button("ProgressContinue", tr("Fortfahren"));
    m_pStopButton = button("ProgressStop", tr("Abbrechen"));
    // Stays disabled until showAbortButton enables it.
    m_pStopButton->setEnabled(false);
    row4->addWidget(m_pContinueButton);
    row4->addWidget(m_pStopButton);

    // Comes after all widgets are in the layout, because the size is taken from the layout's
    // content.
    placeWindow();
    setFixedSize(size());
}

QPushButton* HDRProgressWindow::continueButton() const { return m_pContinueButton; }

QPushButton* HDRProgressWindow::stopButton() const { return m_pStopButton; }

QString HDRProgressWindow::elapsedText() const { return m_pElapsedValue->text(); }

QString HDRProgressWindow::remainingText() const { return m_pRemainingValue->text(); }

// The next window is centred again, and the next move sets a new reference frame. A window already
// open is not moved.
void HDRProgressWindow::resetPlacement()
{
    progress_window::firstPlacement = progress_window::kNoPlacement;
    progress_window::rememberedPlacement = progress_window::kNoPlacement;
}

// Puts the stop button in the place of the wait icon and the continue button. Nothing is connected
// to its click here; the caller receives the button.
QPushButton* HDRProgressWindow::showAbortButton(bool withLog)
{
    m_pWaitIcon->hide();
    m_pContinueButton->hide();
    m_pStopButton->setEnabled(true);
    m_pStopButton->show();
    if (withLog) m_pLog->show();
    placeWindow();
    return m_pStopButton;
}

// Called by HDRProgressThread::finish once an error has been recorded. The Continue click then
// reaches continueClicked, which releases the waiting thread.
void HDRProgressWindow::showErrorPrompt()
{
    m_pWaitIcon->hide();
    m_pContinueButton->show();
    // Code 0 needs no registered stage, and the negative progress leaves the stage fractions as
    // they are. The line arrives through the queue like other messages.
    HDRProgressThread::postMessage(0, tr("Es ist ein Fehler aufgetreten, Protokoll oder fortfahren"), 2, -1.0f);
    m_pLog->show();
    placeWindow();
}

void HDRProgressWindow::placeWindow()
{
    // The window keeps a fixed size; it grows only here, when the log or a button appears.
    setMinimumSize(0, 0);
    // A fixed size is a minimum equal to the maximum. Both limits must be lifted, or adjustSize
    // could not change the size.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    adjustSize();
    setFixedSize(size());

    QRect frame = frameGeometry();
    // The unset rectangle has width -1 and fails this test. Only the corner of the remembered
    // frame is used below, so the size just computed stays.
    if (progress_window::rememberedPlacement.width() > 0) {
        frame = progress_window::rememberedPlacement;
    } else {
        QRect host;
        // Centres on the dialog host's window, or on the primary screen if there is none. With
        // neither, host stays invalid and the window keeps its position.
        if (GUI::IDialogHost* h = GUI::DialogHost(); h != nullptr && h->HostWindow() != nullptr)
            host = h->HostWindow()->geometry();
        else if (QScreen* screen = QGuiApplication::primaryScreen(); screen != nullptr)
            host = screen->availableGeometry();
        if (host.isValid())
            frame.moveCenter(QPoint((host.left() + host.right()) / 2, (host.top() + host.bottom()) / 2));
    }
    // This move also ends in moveEvent, so a position computed here can become the first or the
    // remembered placement, just like one chosen by the user.
    move(frame.topLeft());
}

// Runs on the GUI thread. HDRProgressThread::finish delivers the waiting messages before it reads
// the severity, so an error posted shortly before the end still counts.
void HDRProgressWindow::receiveMessage(SMessage message, f32 fraction)
{
    if (!message.text.isEmpty()) {
        QColor color(128, 255, 128, 255);
        if (message.value == 1) color = QColor(255, 255, 128, 255);
        if (message.value == 2) color = QColor(255, 128, 128, 255);
        // Affects only text added afterwards, so earlier lines keep their colour: green for
        // normal, yellow for a warning, red for an error.
        m_pLog->setTextColor(color);
        m_pLog->append(message.text);
    }
    m_fOverall = fraction;
    // The percentage is cut off, so 0.999 shows 99 and only a full 1.0 shows 100. A fraction of 0
    // leaves the bar untouched.
    if (fraction > 0.0f) m_pBar->setValue(int(fraction * 100.0f));
    // The maximum never falls during the window's life, so a later normal message doesn't cancel
    // an error. A negative value would become a huge unsigned number and count as an error.
    if (unsigned(message.value) > m_uLargestSeverity) m_uLargestSeverity = unsigned(message.value);
}

void HDRProgressWindow::updateWindowTitle(QString text)
{
    // Built from the base title each time, so successive texts replace each other instead of
    // piling up.
    setWindowTitle(m_strBaseTitle + QLatin1Char(' ') + text);
}

// Extrapolates linearly: at fraction 0.25 after 30 s, 0.75 / 0.25 * 30 s = 90 s remain, shown as 1
// minute 30 seconds. The fraction is a divisor and must be above 0; UpdateTimeTexts returns before
// the call otherwise.
std::pair<QString, QString> HDRProgressWindow::TimeTexts(double elapsedMs, float fraction)
{
    using progress_window::Part;
    const double p = double(fraction) * 100.0;
    const double remainingMs = (1.0 - p / 100.0) / (p / 100.0) * elapsedMs;
    const progress_window::SParts e = progress_window::Split(elapsedMs);
    const progress_window::SParts r = progress_window::Split(remainingMs);
    auto minutesSeconds = [](const progress_window::SParts& t) {
        return Part(t.minutes, QT_TRANSLATE_NOOP("HDRProgressWindow", "Minute"), QT_TRANSLATE_NOOP("HDRProgressWindow", "Minuten")) +
               QLatin1Char(' ') +
               Part(t.seconds, QT_TRANSLATE_NOOP("HDRProgressWindow", "Sekunde"), QT_TRANSLATE_NOOP("HDRProgressWindow", "Sekunden"));
    };

    QString elapsed;
    // The elapsed text also shows a unit that only the estimate needs. At fraction 0.0625 after 5
    // minutes, 75 minutes remain, so elapsed reads 0 hours 5 minutes 0 seconds beside 1 hour 15
    // minutes 0 seconds.
    if (e.days > 0 || r.days > 0)
        elapsed += Part(e.days, QT_TRANSLATE_NOOP("HDRProgressWindow", "Tag"), QT_TRANSLATE_NOOP("HDRProgressWindow", "Tage")) +
                   QLatin1Char(' ');
    if (e.hours > 0 || r.hours > 0 || r.days > 0)
        elapsed += Part(e.hours, QT_TRANSLATE_NOOP("HDRProgressWindow", "Stunde"),
                        QT_TRANSLATE_NOOP("HDRProgressWindow", "Stunden")) +
                   QLatin1Char(' ');
    elapsed += minutesSeconds(e);

    QString remaining;
    // p is a percentage, so this means a fraction below 0.0001, where the estimate is replaced by
    // a notice.
    if (p < 0.01) {
        remaining = tr("wird ermittelt...");
    } else {
        if (r.days > 0)
            remaining += Part(r.days, QT_TRANSLATE_NOOP("HDRProgressWindow", "Tag"), QT_TRANSLATE_NOOP("HDRProgressWindow", "Tage")) +
                         QLatin1Char(' ');
        if (r.hours > 0 || r.days > 0)
            remaining += Part(r.hours, QT_TRANSLATE_NOOP("HDRProgressWindow", "Stunde"),
                              QT_TRANSLATE_NOOP("HDRProgressWindow", "Stunden")) +
                         QLatin1Char(' ');
        remaining += minutesSeconds(r);
    }
    return {elapsed, remaining};
}

// Called from paintEvent only, so the clock advances only as often as repaints come.
void HDRProgressWindow::UpdateTimeTexts()
{
    const double now = Helper::ClockMs();
    // At completion the interval is ignored, so the final times are not skipped.
    if (m_fOverall < 1.0f && now - progress_window::lastTimeTextUpdate < progress_window::kTimeTextIntervalMs) return;
    progress_window::lastTimeTextUpdate = now;
    if (m_fOverall * 100.0f <= 0.0f) return;  // the labels stay as they are until there is progress
    const auto [elapsed, remaining] = TimeTexts(now - m_dStartTime, m_fOverall);
    m_pElapsedValue->setText(elapsed);
    m_pRemainingValue->setText(remaining);
}

void HDRProgressWindow::paintEvent(QPaintEvent* /*event*/)
{
    UpdateTimeTexts();
    // The sheet's background colour: a plain widget paints it only through its style.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void HDRProgressWindow::moveEvent(QMoveEvent* event)
{
    // The frame is stored rather than the client area because move() positions the frame. Storing
    // the inner rectangle would shift the next window by the title bar's height.
    const QRect frame = frameGeometry();
    if (progress_window::firstPlacement.width() < 0 || progress_window::firstPlacement.height() < 0)
        progress_window::firstPlacement = frame;
    // The event that sets firstPlacement compares equal here and remembers nothing. The comparison
    // includes the size, so a move after the window has grown is remembered too.
    if (frame != progress_window::firstPlacement) progress_window::rememberedPlacement = frame;
    QWidget::moveEvent(event);
}

// A close request is refused, so the window stays until its owner hides or deletes it, neither of
// which sends a close event.
void HDRProgressWindow::closeEvent(QCloseEvent* event) { event->ignore(); }
