// The benchmark window's frame, life cycle and the speedometer label.
#include "ui/benchmark/benchmarkwindow.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <new>

#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "gui/base/clock.h"
#include "gui/kit/edits.h"
#include "gui/kit/screen.h"
#include "gui/kit/style.h"
#include "ui/mainwindow/mainwindow.h"

namespace {

// Builds the window, starts and stops a benchmark run and draws the frame with its speedometer.
// showEvent resets the measurements, runs one tick directly and then starts the timer that keeps
// calling calcView; done removes the timer again. Each tick hands the label a new pixmap and its
// duration in m_fFrameTime, and paintEvent eases the needle towards the angle for that duration.
// The two image buffers are allocated once in the constructor and live as long as the window.
// Usage events go to this sink if one is set, otherwise to the main window.
HDRBenchmarkWindow::UsageEventSink usageEventSink;

QString Tip(const QString& translated) { return QStringLiteral("<H4><p>") + translated + QStringLiteral("</p></H4><p></p>"); }

}  // namespace

// ---- Speedometer

benchmarkQLabel::benchmarkQLabel(QWidget* parent)
    : QLabel(parent), m_fFrameTime(1000.0f), m_TachoImage(QStringLiteral(":/images/Tacho.png")), m_fTargetAngle(-120.0f),
      m_fAngle(-120.0f)
{
    // The initial frame time of 1000 ms stands for one frame per second, an aim of about -97
    // degrees, until a tick stores a measured time.
    setMouseTracking(false);
}

float benchmarkQLabel::TargetAngle(float frameTimeMs)
{
    // The formula has no finite value for a time of zero or less.
    const float time = frameTimeMs > 0.0f ? frameTimeMs : 0.001f;
    // The logarithm compresses the frame rate: 10 ms aims at about 34 degrees and 1 ms at about
    // 110. Very long times approach -120 from above. There is no upper limit, so times below about
    // 0.75 ms aim past +120.
    return 10.0f * std::log(1000.0f / time + 1.0f) / std::log(1.35f) - 120.0f;
}

QColor benchmarkQLabel::NeedleColour(float angle)
{
    static const int stops[3][3] = {{255, 0, 0}, {255, 255, 0}, {0, 255, 0}};
    // Maps -120..+120 degrees to 0..2 across the three stops. The ceiling lies just under 2 so
    // that i is at most 1 and stops[i + 1] stays inside the table. -60 degrees gives f = 0.5,
    // halfway from red to yellow: (255, 127, 0).
    const float f = std::clamp((angle + 120.0f) / 240.0f * 2.0f, 0.0f, 1.9999f);
    const int i = int(f);
    const float t = f - float(i);
    int channel[3];
    for (int c = 0; c < 3; ++c) channel[c] = int(float(stops[i + 1][c]) * t + float(stops[i][c]) * (1.0f - t));
    return QColor(channel[0], channel[1], channel[2], 255);
}

void benchmarkQLabel::stepNeedle()
{
    m_fTargetAngle = TargetAngle(m_fFrameTime);
    // Covers 7.5 % of the remaining gap, so the needle slows down as it nears its aim. From -120
    // towards 34 the first step is about 11.5 degrees. The pace follows the number of paints, not
    // the time passed.
    m_fAngle += (m_fTargetAngle - m_fAngle) * 0.075f;
}

void benchmarkQLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The frame replaces what lies beneath it. The dial and needle need SourceOver again below, or
    // transparent dial pixels would overwrite the frame instead of letting it show through.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QPixmap frame = pixmap();
    if (!frame.isNull())
        painter.drawPixmap(QRectF(0, 0, width(), height()), frame, QRectF(0, 0, frame.width(), frame.height()));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (!m_TachoImage.isNull()) painter.drawImage(QPoint(4, 4), m_TachoImage);
    // Has to come before the brush and the rotation, which both use the new m_fAngle.
    stepNeedle();
    painter.setPen(QPen(QColor(16, 16, 16, 255), 1, Qt::SolidLine));
    painter.setBrush(QBrush(NeedleColour(m_fAngle), Qt::SolidPattern));
    // Moves the origin to the centre of the dial, which is drawn 4 pixels in from the corner, so
    // that rotate turns the needle about that point. The needle's tip lies at y = -26: 0 degrees
    // points up and positive angles turn clockwise.
    painter.translate(m_TachoImage.width() / 2 + 4, m_TachoImage.height() / 2 + 4);
    painter.rotate(m_fAngle);
    const QPoint needle[4] = {QPoint(0, -26), QPoint(-5, 10), QPoint(0, 5), QPoint(5, 10)};
    painter.drawPolygon(needle, 4, Qt::OddEvenFill);
}

// ---- Window

HDRBenchmarkWindow::HDRBenchmarkWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    m_dStartTime = Helper::ClockMs();
    setWindowTitle(tr("Benchmark Window Title"));

    const GUI::EScreenClass screen = GUI::CurrentScreenClass();
    const bool large = screen == GUI::eSCREEN_LARGE;
    // 450 pixels on a small screen, 530 on a large one and 490 otherwise.
    const int textWidth = 450 + (screen != GUI::eSCREEN_SMALL ? 40 : 0) + (large ? 40 : 0);

    auto* column = new QVBoxLayout;
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->insertLayout(0, column);

    auto* top = new QHBoxLayout;
    auto* combo = new GUI::CComboBox(this, false);
    combo->setToolTip(Tip(tr("tooltip BenchnarkWindow TextSize Combobox")));
    combo->setFixedSize(textWidth, large ? 32 : 24);
    for (const QString& text : {tr("textgröße: klein"), tr("textgröße: normal"), tr("textgröße: groß"),
                                tr("textgröße: sehr groß")})
        combo->addItem(QIcon(), text);
    combo->setCurrentIndex(1);
    m_pTextSizeComboBox = combo;
    // Connected only after the items and the default index are set: both change the index, and the
    // slot would then call updateResultText while m_pResultBrowser is still null.
    connect(combo, &QComboBox::currentIndexChanged, this, &HDRBenchmarkWindow::textSizeComboBoxChanged);
    top->addWidget(combo, 0, Qt::AlignRight | Qt::AlignVCenter);
    column->addLayout(top);

    auto* middle = new QHBoxLayout;
    m_pSpeedometerLabel = new benchmarkQLabel(this);
    m_pSpeedometerLabel->setScaledContents(true);
    // The frames are 768 pixels square; a desktop too low for them shows them smaller.
    const int side = std::clamp(GUI::Style().DesktopSize().height() - 160, 256, kViewSize);
    m_pSpeedometerLabel->setFixedSize(side, side);
    m_pResultBrowser = new QTextBrowser(this);
    m_pResultBrowser->setReadOnly(true);
    m_pResultBrowser->setFixedSize(textWidth, side);
    m_pResultBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pResultBrowser->setOpenExternalLinks(true);
    middle->addWidget(m_pSpeedometerLabel);
    middle->addWidget(m_pResultBrowser);
    column->addLayout(middle);

    auto* bottom = new QHBoxLayout;
    m_pExitButton = new QPushButton(tr("Benchmark Exit"), this);
    // A long translation widens the button beyond its minimum width instead of being cut off.
    const int exitText = m_pExitButton->fontMetrics().horizontalAdvance(m_pExitButton->text()) + 16;
    m_pExitButton->setFixedSize(std::max(large ? 120 : 90, exitText), large ? 42 : 34);
    m_pExitButton->setToolTip(Tip(tr("tooltip BenchnarkWindow verlassen")));
    setGreenButtonStyle(m_pExitButton);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRBenchmarkWindow::exitClicked);
    bottom->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    column->addLayout(bottom);

    // A failed allocation leaves a null pointer instead of throwing. calcView tests both pointers
    // and without either one shows and counts nothing, so the window still opens but lists no
    // speeds.
    m_pWorkImage = new (std::nothrow) uint16_t[size_t(kViewSize) * kViewSize * 3];
    m_pDisplayImage = new (std::nothrow) uint8_t[size_t(kViewSize) * kViewSize * 4];
    m_sResultHtml.clear();
}

HDRBenchmarkWindow::~HDRBenchmarkWindow()
{
    // The buffers are the window's own to free, and delete[] accepts null after a failed
    // allocation. The label, browser, button and timer are children that Qt deletes.
    delete[] m_pWorkImage;
    delete[] m_pDisplayImage;
}

void HDRBenchmarkWindow::SetUsageEventSink(UsageEventSink sink) { usageEventSink = std::move(sink); }

void HDRBenchmarkWindow::reportUsageEvent(const QString& key)
{
    // A sink that is set replaces the main window's hook entirely; with neither, the event is
    // dropped.
    if (usageEventSink)
        usageEventSink(key);
    else if (g_pMainWindow != nullptr)
        g_pMainWindow->reportUsageEvent(key);
}

void HDRBenchmarkWindow::showEvent(QShowEvent* event)
{
    // Loaded at the first show and kept for later ones. Scaling to 768 rows makes the image as
    // high as the view, and the RGB32 format lets copyView read whole rows directly. If the
    // picture can't be loaded, the image stays null and copyView fills the view with black.
    if (m_TestImage.isNull()) {
        const QImage picture(QStringLiteral(":/images/Benchmark1.png"));
        if (!picture.isNull())
            m_TestImage = picture.scaledToHeight(kViewSize, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    }
    m_bFinished = false;
    // The clock and the sums must be reset before calcView, which derives the phase from
    // m_dStartTime and may already count its tick.
    m_dStartTime = Helper::ClockMs();
    m_dElapsedTime = 0.0;
    for (auto& phase : m_fPhaseStats) phase[0] = phase[1] = 0.0f;
    m_fViewX = 0.0f;
    m_fViewTargetX = 0.0f;
    // This direct tick gives the label a frame before the first paint.
    calcView();
    updateResultText();
    m_fTimerInterval = 1.0f;
    // A window shown again without passing through done still has its old timer; two timers would
    // both drive calcView.
    delete m_pTimer;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &HDRBenchmarkWindow::calcView);
    m_pTimer->start(int(m_fTimerInterval));
    HDRInfoDialog::showEvent(event);
}

// The index isn't needed here, since updateResultText reads it from the combo box.
void HDRBenchmarkWindow::textSizeComboBoxChanged(int) { updateResultText(); }

void HDRBenchmarkWindow::exitClicked()
{
    // m_bFinished is still false until the final result has been written, so leaving earlier
    // counts as cancelled.
    if (!m_bFinished) reportUsageEvent(QStringLiteral("0582_BenchmarkCancelled"));
    // Puts the needle back at its rest position, so that the next show starts it from there.
    m_pSpeedometerLabel->m_fTargetAngle = -120.0f;
    m_pSpeedometerLabel->m_fAngle = -120.0f;
    close();
}

void HDRBenchmarkWindow::done(int r)
{
    // The timer is a child and would otherwise keep ticking on the hidden window for as long as
    // the window exists. The pointer is cleared because showEvent and a second done delete it
    // again.
    delete m_pTimer;
    m_pTimer = nullptr;
    HDRInfoDialog::done(r);
}

void HDRBenchmarkWindow::SetGeometryToParams(MP_Params* params, qint32 block, float a, float b, float c, float d,
                                             float e, float f, float g, float h)
{
    // A null record or a block outside the table is ignored without any report to the caller.
    if (params == nullptr || block < 0 || block >= MP_MAX_PARAMETER) return;
    const float values[8] = {a, b, c, d, e, f, g, h};
    // Overwrites the first eight entries of the block; the entries after them keep their values.
    std::copy(values, values + 8, params->p[block]);
}
