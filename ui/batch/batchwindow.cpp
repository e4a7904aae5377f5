// The batch window's frame: construction and layout, the two modes and the 32-bit mode, what the window
// changes while it is shown and puts back when it closes, the reset, the folder dialogs and the output
// and processing choices.
#include "ui/batch/batchwindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "engine/core/settings.h"
#include "gui/kit/buttons.h"
#include "gui/kit/edits.h"
#include "gui/kit/screen.h"
#include "gui/kit/style.h"
#include "model/model_services.h"
#include "model/postprocessing/postprocessing.h"
#include "ui/batch/batch_run.h"
#include "ui/batch/batchexposurewidget.h"
#include "ui/docks/dockwidget.h"
#include "ui/hdroperator/hdroperatordock.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/options/optionswindow.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/presets/presetentry.h"
#include "ui/presets/presetsdock.h"
#include "ui/progress/progress.h"
#include "ui/tools/rawdevelopmentwindow.h"
#include "platform/inifile.h"
#include "platform/ownfile.h"

namespace {

// The markup makes Qt treat the tip as rich text, which it wraps by itself; plain text would stay
// on one long line.
QString FrameToolTip(const QString& text) { return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>"); }

// Screen class steps: M for a medium or large desktop, L for a large one.
int FrameClassM() { return GUI::CurrentScreenClass() >= GUI::eSCREEN_MEDIUM ? 1 : 0; }
int FrameClassL() { return GUI::CurrentScreenClass() >= GUI::eSCREEN_LARGE ? 1 : 0; }
// A large desktop also passes the medium test, so the steps add up: 350 on a small desktop, 425 on
// a medium one and 500 on a large one.
int FrameFieldWidth() { return 350 + 75 * FrameClassM() + 75 * FrameClassL(); }
int FrameFieldHeight() { return FrameClassL() != 0 ? 32 : 24; }

// Gives null for a null parent or a parent of another type, so each caller tests the result before
// using it.
HDRMainWindow* FrameMainWindowOf(QWidget* widget) { return qobject_cast<HDRMainWindow*>(widget); }

// The row's label at its width, or wider where the text of the language shown needs it.
QLabel* FrameRowLabel(const QString& text, int width, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* label = new QLabel(text);
    // With a width of 100, a text that needs 130 gets 130, and a text that needs 60 still gets
    // 100, which keeps the fields of short rows aligned.
    label->setFixedWidth(std::max(width, label->sizeHint().width()));
    label->setAlignment(align);
    return label;
}

}  // namespace

// Pairs of display text and file extension. The position in the list is what the settings file
// stores, so reordering or inserting entries changes the meaning of saved choices. The texts are
// only marked for translation here; fillFormatComboBox translates them when it fills the box.
const std::vector<std::pair<const char*, const char*>>& HDRBatchWindow::formatList(bool hdr32)
{
    static const std::vector<std::pair<const char*, const char*>> normal = {
        {QT_TR_NOOP("TIF 8-Bit (*.tif)"), ".tif"},    {QT_TR_NOOP("Jpeg 8-Bit (*.jpg)"), ".jpg"},
        {QT_TR_NOOP("Webp 8-Bit (*.webp)"), ".webp"}, {QT_TR_NOOP("TIFF 16-Bit (*.tiff)"), ".tiff"},
        {QT_TR_NOOP("PNG 16-Bit (*.png)"), ".png"},   {QT_TR_NOOP("Jpeg 16-Bit (*.jp2)"), ".jp2"},
    };
    static const std::vector<std::pair<const char*, const char*>> floats = {
        {QT_TR_NOOP("Radiance RGBE (*.hdr)"), ".hdr"},
        {QT_TR_NOOP("Open EXR (*.exr)"), ".exr"},
        {QT_TR_NOOP("TIFF 32-Bit (*.tif32)"), ".tif32"},
        {QT_TR_NOOP("Portable Floatmap 32-Bit (*.pfm)"), ".pfm"},
    };
    return hdr32 ? floats : normal;
}

// Builds all widgets once; both modes use the same set and only show or hide parts of it. Signals
// are connected after the widgets exist and after the boxes got their first entries, so
// construction does not trigger the slots. The paths, the selected presets and the start button's
// text are set later by defaultClicked, which runs each time the window is shown.
HDRBatchWindow::HDRBatchWindow(QWidget* parent, HDROperatorDockWidget* operators, HDRPresetsDockWidget* presets)
    : HDRInfoDialog(parent), m_pHDROperatorDock(operators), m_pPresetsDock(presets)
{
    // Room for the first 4096 entries is taken at once, so the container need not reallocate until
    // it grows past that.
    m_vBatchExposures.reserve(4096);
    m_strSeriesTitle = tr("Belichtungsreihen");
    setAttribute(Qt::WA_MouseTracking);
    setWindowIcon(QIcon::fromTheme(QStringLiteral("batch")));
    setWindowTitle(tr("Stapelverarbeitung"));
    const int M = FrameClassM(), L = FrameClassL();
    const int field = FrameFieldWidth(), fieldHeight = FrameFieldHeight();

    auto* content = new QVBoxLayout();
    auto* topRow = new QHBoxLayout();

    m_pSourceGroupBox = new QGroupBox(tr("Quelldaten"));
    auto* sourceLayout = new QVBoxLayout(m_pSourceGroupBox);
    auto* row = new QHBoxLayout();
    row->addWidget(FrameRowLabel(tr("Quellordner:"), 100));
    m_pSourceLineEdit = new GUI::CLineEdit();
    m_pSourceLineEdit->setFixedSize(field, fieldHeight);
    row->addWidget(m_pSourceLineEdit);
    m_pSourceButton = new QPushButton(QStringLiteral("..."));
    m_pSourceButton->setFixedSize(64, fieldHeight);
    m_pSourceButton->setToolTip(FrameToolTip(tr("Tooltip Quellpfad auswählen")));
    row->addWidget(m_pSourceButton);
    row->addStretch();
    sourceLayout->addLayout(row);
    row = new QHBoxLayout();
    row->addWidget(FrameRowLabel(tr("Zuordnung:"), 100));
    m_pMatchModeComboBox = new GUI::CComboBox();
    m_pMatchModeComboBox->addItem(tr("Automatische Zuordnung"), 0);
    m_pMatchModeComboBox->addItem(tr("Einzelbilder"), 1);
    m_pMatchModeComboBox->setMaxVisibleItems(52);
    m_pMatchModeComboBox->setFixedWidth(field);
    if (L != 0) m_pMatchModeComboBox->setFixedHeight(32);
    m_pMatchModeComboBox->setToolTip(FrameToolTip(tr("Zuordnungsverfahren wählen")));
    row->addWidget(m_pMatchModeComboBox);
    row->addStretch();
    sourceLayout->addLayout(row);
    row = new QHBoxLayout();
    row->addWidget(FrameRowLabel(QStringLiteral(" "), 100));
    m_pRecursiveCheckBox = new QCheckBox(tr("Unterverzeichnisse einbeziehen"));
    m_pRecursiveCheckBox->setToolTip(FrameToolTip(tr("Checkbox rekursiv")));
    row->addWidget(m_pRecursiveCheckBox);
    row->addStretch();
    sourceLayout->addLayout(row);
    topRow->addWidget(m_pSourceGroupBox);

    m_pOutputGroupBox = new QGroupBox(tr("Ausgabedaten"));
    auto* outputLayout = new QVBoxLayout(m_pOutputGroupBox);
    row = new QHBoxLayout();
    row->addWidget(FrameRowLabel(tr("Zielordner:"), 100));
    m_pTargetLineEdit = new GUI::CLineEdit();
    m_pTargetLineEdit->setFixedSize(field, fieldHeight);
    row->addWidget(m_pTargetLineEdit);
    m_pTargetButton = new QPushButton(QStringLiteral("..."));
    m_pTargetButton->setFixedSize(64, fieldHeight);
    m_pTargetButton->setToolTip(FrameToolTip(tr("Tooltip Ausgabepfad auswählen")));
    row->addWidget(m_pTargetButton);
    row->addStretch();
    outputLayout->addLayout(row);
    row = new QHBoxLayout();
    m_pFormatLabel = FrameRowLabel(tr("Zielformat:"), 100);
    row->addWidget(m_pFormatLabel);
    m_pFormatComboBox = new GUI::CComboBox();
    m_pFormatComboBox->setFixedWidth(field);
    if (L != 0) m_pFormatComboBox->setFixedHeight(32);
    m_pFormatComboBox->setToolTip(FrameToolTip(tr("Speicherformat wählen")));
    row->addWidget(m_pFormatComboBox);
    row->addStretch();
    outputLayout->addLayout(row);
    outputLayout->addStretch();
    topRow->addWidget(m_pOutputGroupBox);
    content->addLayout(topRow);

    m_pProcessingGroupBox = new QGroupBox(tr("Verarbeitung"));
    auto* processingLayout = new QVBoxLayout(m_pProcessingGroupBox);
    row = new QHBoxLayout();
    row->addWidget(FrameRowLabel(tr("HDR Voreinstellung:"), 100, Qt::AlignRight | Qt::AlignVCenter));
    m_pHDRPresetComboBox = new GUI::CComboBox();
    // The entries copy the texts of the dock's operator list. operatorSelected and defaultClicked
    // find an operator by this text, so the two lists have to agree in wording.
    if (m_pHDROperatorDock != nullptr && m_pHDROperatorDock->m_pOperatorListWidget != nullptr)
        for (int i = 0; i < m_pHDROperatorDock->m_pOperatorListWidget->count(); ++i)
            m_pHDRPresetComboBox->addItem(m_pHDROperatorDock->m_pOperatorListWidget->item(i)->text());
    m_pHDRPresetComboBox->setMaxVisibleItems(15);
    m_pHDRPresetComboBox->setFixedWidth(400 + 75 * M + 75 * L);
    if (L != 0) m_pHDRPresetComboBox->setFixedHeight(32);
    m_pHDRPresetComboBox->setToolTip(FrameToolTip(tr("Batch HDR Preset")));
    row->addWidget(m_pHDRPresetComboBox);
    m_pPPPresetLabel = FrameRowLabel(tr("PP Voreinstellung Quorrel:"), 55, Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(m_pPPPresetLabel);
    m_pPPPresetComboBox = new GUI::CComboBox();
    m_pPPPresetComboBox->setMaxVisibleItems(15);
    m_pPPPresetComboBox->setFixedWidth(375 + 75 * M + 75 * L);
    if (L != 0) m_pPPPresetComboBox->setFixedHeight(32);
    m_pPPPresetComboBox->setToolTip(FrameToolTip(tr("Batch PostProcessing Preset")));
    row->addWidget(m_pPPPresetComboBox);
    row->addStretch();
    processingLayout->addLayout(row);
    row = new QHBoxLayout();
    m_pPanoramaCheckBox = new QCheckBox(tr("360 Grad Panorama mode"));
    m_pPanoramaCheckBox->setToolTip(FrameToolTip(tr("tooltip 360 Grad Panorama mode")));
    m_pPanoramaCheckBox->hide();
    row->addWidget(m_pPanoramaCheckBox);
    m_pOptimizerCheckBox = new QCheckBox(tr("automatische Bildoptimierung"));
    m_pOptimizerCheckBox->setToolTip(FrameToolTip(tr("tooltip automatische Bildoptimierung")));
    row->addWidget(m_pOptimizerCheckBox);
    row->addStretch();
    processingLayout->addLayout(row);
    processingLayout->addSpacing(6);
    content->addWidget(m_pProcessingGroupBox);

    m_pSeriesGroupBox = new QGroupBox(m_strSeriesTitle);
    m_pSeriesGroupBox->setToolTip(FrameToolTip(tr("Batch Belichtungsreihenbereich")));
    auto* seriesLayout = new QVBoxLayout(m_pSeriesGroupBox);
    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(40);
    buttons->addStretch();
    // Takes L by value. Each button is 200 pixels wide, or 250 on a large desktop, unless its
    // translated text needs more.
    auto seriesButton = [L](const QString& text, const QString& tip) {
        auto* b = new QPushButton(text);
        b->setFixedSize(std::max(L != 0 ? 250 : 200, b->sizeHint().width()), L != 0 ? 26 : 18);
        b->setToolTip(FrameToolTip(tip));
        return b;
    };
    m_pAllActiveButton = seriesButton(tr("Button alle Reihen aktivieren"), tr("alle Reihen aktivieren"));
    m_pAllInactiveButton = seriesButton(tr("Button alle Reihen deaktivieren"), tr("alle Reihen deaktivieren"));
    m_pOnePicButton = seriesButton(tr("Button 1-Bild Reihen entfernen"), tr("1-Bild Reihen entfernen"));
    buttons->addWidget(m_pAllActiveButton);
    buttons->addWidget(m_pAllInactiveButton);
    buttons->addWidget(m_pOnePicButton);
    buttons->addStretch();
    seriesLayout->addLayout(buttons);
    m_pSeriesScrollArea = new QScrollArea();
    auto* seriesContent = new QWidget();
    m_pSeriesLayout = new QVBoxLayout(seriesContent);
    m_pSeriesLayout->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // The content widget follows the size of its layout, so it grows and shrinks with the series
    // in it and the scroll area can adapt its range.
    m_pSeriesLayout->setSizeConstraint(QLayout::SetFixedSize);
    // With this direction a widget appended to the layout appears above the earlier ones.
    m_pSeriesLayout->setDirection(QBoxLayout::BottomToTop);
    // The layout has to be in place before setWidget is called, otherwise Qt does not show the
    // content properly.
    m_pSeriesScrollArea->setWidget(seriesContent);
    m_pSeriesScrollArea->setAlignment(Qt::AlignTop);
    m_pSeriesScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pSeriesScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pSeriesScrollArea->setMinimumWidth(1102 + 150 * (M + L));
    m_pSeriesScrollArea->setFixedHeight(405);
    seriesLayout->addWidget(m_pSeriesScrollArea);
    content->addWidget(m_pSeriesGroupBox);
    content->addSpacing(4);

    m_pStatusLabel = new QLabel();
    content->addWidget(m_pStatusLabel);
    m_pReportView = new QPlainTextEdit();
    m_pReportView->setReadOnly(true);
    m_pReportView->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Exactly four text lines, plus the frame at top and bottom and the document margin on both
    // sides.
    m_pReportView->setFixedHeight(4 * m_pReportView->fontMetrics().lineSpacing() + 2 * m_pReportView->frameWidth() +
                                  int(m_pReportView->document()->documentMargin() * 2));
    m_pReportView->hide();
    content->addWidget(m_pReportView);
    // The room the shown report takes in the column: its height and the spacing before it.
    const int spacing =
        content->spacing() >= 0 ? content->spacing() : style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing);
    // The style may report a negative spacing, which is counted as 0. A report 80 high with a
    // spacing of 6 gives 86, the amount adjustSeriesAreaHeight takes from the series area while
    // the report is shown.
    m_iReportRoom = m_pReportView->height() + std::max(0, spacing);
    m_pProgressBar = new QProgressBar();
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setValue(0);
    m_pProgressBar->setTextVisible(true);
    m_pProgressBar->setFixedHeight(fieldHeight);
    m_pProgressBar->setEnabled(false);
    content->addWidget(m_pProgressBar);

    auto* buttonRow = new QHBoxLayout();
    m_pDefaultButton = new GUI::CPushButton();
    m_pDefaultButton->setIcon(QIcon::fromTheme(QStringLiteral("SetDefault")));
    m_pDefaultButton->setFixedSize(L != 0 ? 42 : 34, L != 0 ? 42 : 34);
    m_pDefaultButton->setToolTip(FrameToolTip(tr("Stapelverarbeitung auf Standardwerte zurücksetzen")));
    buttonRow->addWidget(m_pDefaultButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    buttonRow->addStretch();
    const QSize buttonSize = L != 0 ? QSize(116, 42) : QSize(76, 34);
    m_pCancelButton = new QPushButton(tr("Abbrechen"));
    m_pCancelButton->setFixedSize(std::max(buttonSize.width(), m_pCancelButton->sizeHint().width()), buttonSize.height());
    m_pCancelButton->setToolTip(FrameToolTip(tr("Stapelverarbeitung Abbrechen")));
    setRedButtonStyle(m_pCancelButton);
    buttonRow->addWidget(m_pCancelButton);
    // Created without a text; defaultClicked sets it, so its size cannot be derived from a size
    // hint here.
    m_pStartButton = new QPushButton();
    m_pStartButton->setFixedSize(buttonSize);
    m_pStartButton->setToolTip(FrameToolTip(tr("Stapelverarbeitung starten")));
    setGreenButtonStyle(m_pStartButton);
    buttonRow->addWidget(m_pStartButton);
    m_pCloseButton = new QPushButton(tr("Batchbutton Beenden"));
    m_pCloseButton->setFixedSize(std::max(buttonSize.width(), m_pCloseButton->sizeHint().width()), buttonSize.height());
    m_pCloseButton->setToolTip(FrameToolTip(tr("Browser beenden")));
    m_pCloseButton->hide();
    buttonRow->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
    content->addLayout(buttonRow);
    MainLayout()->addLayout(content);

    // textChanged also fires when the program sets the text, so clearing the fields in
    // defaultClicked and choosing a folder both reach pathChanged.
    connect(m_pSourceLineEdit, &QLineEdit::textChanged, this, &HDRBatchWindow::pathChanged);
    connect(m_pTargetLineEdit, &QLineEdit::textChanged, this, &HDRBatchWindow::pathChanged);
    connect(m_pSourceButton, &QPushButton::clicked, this, &HDRBatchWindow::selectSource);
    connect(m_pTargetButton, &QPushButton::clicked, this, &HDRBatchWindow::selectTarget);
    connect(m_pMatchModeComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &HDRBatchWindow::matchModeSelected);
    // clicked is sent for user clicks but not for setChecked. Code that resets a check box must
    // therefore update the related state itself, as DoShowBatchWindowActions does for the panorama
    // mode.
    connect(m_pRecursiveCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::recursiveClicked);
    connect(m_pHDRPresetComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &HDRBatchWindow::operatorSelected);
    connect(m_pPPPresetComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &HDRBatchWindow::presetSelected);
    connect(m_pPanoramaCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::panoramaModeClicked);
    connect(m_pOptimizerCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::optimizerModeClicked);
    connect(m_pAllActiveButton, &QPushButton::clicked, this, &HDRBatchWindow::allActiveClicked);
    connect(m_pAllInactiveButton, &QPushButton::clicked, this, &HDRBatchWindow::allInactiveClicked);
    connect(m_pOnePicButton, &QPushButton::clicked, this, &HDRBatchWindow::onepicSeriesClicked);
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDRBatchWindow::defaultClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDRBatchWindow::cancelClicked);
    connect(m_pStartButton, &QPushButton::clicked, this, &HDRBatchWindow::startClicked);
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRBatchWindow::cancelClicked);
    // Runs before the connection and with m_bFormatConnected still false, so the first fill shows
    // the stored format without writing it back.
    fillFormatComboBox();
    connect(m_pFormatComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &HDRBatchWindow::formatComboBoxIndexChanged);
    m_bFormatConnected = true;

    // The magnifier is shared: the first window creates and later deletes it, and a further window
    // finds the pointer set and leaves ownership alone.
    if (g_pMagnifierLabel == nullptr) {
        m_bOwnsMagnifier = true;
        // Has no parent because it floats as a window of its own above the others, so the
        // destructor has to delete it by hand.
        g_pMagnifierLabel = new QLabel(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
        g_pMagnifierLabel->setFixedSize(300, 300);
        g_pMagnifierLabel->hide();
    }
    createInfoArea();
}

HDRBatchWindow::~HDRBatchWindow()
{
    // The load and preview threads are told to stop before the series are cleared, so that they do
    // not work on series that are going away.
    stopLoadThreads();
    stopPreviewsThread();
    if (m_pProcessThread != nullptr) {
        // requestStop only asks; wait blocks until the thread has ended, and only then may the
        // object be deleted.
        m_pProcessThread->requestStop();
        m_pProcessThread->wait();
        delete m_pProcessThread;
    }
    clearBatchExposures();
    if (m_bOwnsMagnifier) {
        // Deleted after the series were cleared, because the destructor of a series widget can
        // still call HideBatchMagnifier. The pointers are nulled so that later hover events return
        // early.
        delete g_pMagnifierLabel;
        g_pMagnifierLabel = nullptr;
        g_pMagnifiedLabel = nullptr;
    }
}

// Switches between batch processing and the browser. The browser gets a wider source field and its
// own close button, while the output, processing and start controls disappear. The series area is
// resized at the end, as its height depends on the mode.
void HDRBatchWindow::setBrowserMode(int mode)
{
    m_iBrowserMode = mode;
    const bool browser = mode == 1;
    setWindowTitle(browser ? tr("Bilddaten-Browser") : tr("Stapelverarbeitung"));
    m_pSourceLineEdit->setFixedWidth(browser ? 927 + 150 * (FrameClassM() + FrameClassL()) : FrameFieldWidth());
    for (QWidget* w : std::initializer_list<QWidget*>{m_pProcessingGroupBox, m_pOutputGroupBox, m_pAllActiveButton,
                                                      m_pAllInactiveButton, m_pOnePicButton, m_pDefaultButton,
                                                      m_pCancelButton, m_pStartButton})
        w->setVisible(!browser);
    m_pStatusLabel->show();
    m_pCloseButton->setVisible(browser);
    adjustSeriesAreaHeight();
}

// Hides the post-processing choices, since 32-bit runs render no preset. The format box is not
// refilled here; it takes the list of the new mode at the next fillFormatComboBox, for example
// when the window is shown.
void HDRBatchWindow::setHDR32Mode(int mode)
{
    m_bHDR32Mode = mode != 0;
    m_pPPPresetLabel->setVisible(!m_bHDR32Mode);
    m_pPPPresetComboBox->setVisible(!m_bHDR32Mode);
    m_pOptimizerCheckBox->setVisible(!m_bHDR32Mode);
    updateModeWidgets();
}

void HDRBatchWindow::adjustSeriesAreaHeight()
{
    const QWidget* main = parentWidget();
    // Without a parent the height counts as 0, and the lower limits of 265 or 120 apply.
    const int H = main != nullptr ? main->geometry().height() : 0;
    const QSize desktop = GUI::Style().DesktopSize();
    // Counts 0 to 3 steps of 50 pixels, one for the desktop size and one for each screen class
    // reached.
    const int c = (desktop.width() >= 1632 || desktop.height() > 917 ? 1 : 0) + FrameClassM() + FrameClassL();
    // With a main window 1000 high and c = 3, the batch mode gets 1000 - 440 - 150 = 410 and the
    // browser 1000 - 320 - 150 = 530. On a large desktop another 100 is taken off at the end,
    // leaving 310 and 430.
    int height = m_iBrowserMode == 1 ? std::max(265, H - 320 - 50 * c) : std::max(120, H - 440 - 50 * c);
    // The visible report takes its room from the series area, so the window as a whole does not
    // grow.
    if (m_pReportView != nullptr && !m_pReportView->isHidden()) height = std::max(120, height - m_iReportRoom);
    m_pSeriesScrollArea->setFixedHeight(height - 100 * FrameClassL());
}

void HDRBatchWindow::updateModeWidgets()
{
    m_pFormatLabel->show();
    m_pFormatComboBox->show();
    // setHDR32Mode and defaultClicked also end up here, so the processing box must follow the
    // browser mode and not simply be shown.
    m_pProcessingGroupBox->setVisible(m_iBrowserMode == 0);
}

void HDRBatchWindow::showEvent(QShowEvent* event)
{
    // The actions run first, so the lists and fields are filled before the base class handles the
    // event.
    DoShowBatchWindowActions();
    HDRInfoDialog::showEvent(event);
}

void HDRBatchWindow::closeEvent(QCloseEvent* event)
{
    // A running batch holds the window open until it has ended.
    if (m_pProcessThread != nullptr) {
        event->ignore();
        return;
    }
    DoLeaveBatchWindowActions();
    HDRInfoDialog::closeEvent(event);
}

void HDRBatchWindow::reject()
{
    // In a Qt dialog the Escape key calls reject without a close event, so the check for a running
    // batch is needed here as well as in closeEvent.
    if (m_pProcessThread != nullptr) return;
    DoLeaveBatchWindowActions();
    HDRInfoDialog::reject();
}

// Saves global settings that the batch needs different, changes them, and then fills and resets
// the controls. DoLeaveBatchWindowActions puts most of them back; the preview mode and the info
// text are restored by done. A setting added here needs its counterpart in one of the two.
void HDRBatchWindow::DoShowBatchWindowActions()
{
    if (MP_UI_GetVerbose() != 0) std::printf("%s\nHDRBatchWindow::DoShowBatchWindowActions()\n", QByteArray(62, '-').constData());
    // DoLeaveBatchWindowActions tests this flag to see whether there is anything to restore.
    MP_UI_SetBatchMode(1);
    HDRMainWindow* main = FrameMainWindowOf(parentWidget());
    if (main != nullptr && !main->texturesLoaded()) main->loadSystemTextures();
    // Read before SetPreviewMode(true) overwrites it; done needs the old value.
    m_bSavedPreviewMode = PreviewMode();
    SetPreviewMode(true);
    HDRPostProcessingDockWidget* pp = main != nullptr ? main->postProcessingDock() : nullptr;
    if (pp != nullptr) {
        m_iSavedStructureType = pp->getStructureDetectionType();
        pp->setStructureDetectionType(0);
    }
    // Saved after the trace above was printed; from here on the batch runs with verbose output
    // off.
    m_iSavedVerbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(0);
    m_iSavedTonemappingMultiple = MP_UI_GetTonemappingMultiple();
    MP_UI_SetTonemappingMultiple(0);
    if (pp != nullptr) {
        // Must come before the optimizers are switched, or the saved state would already be the
        // batch's own.
        pp->saveOptimizerState();
        if (m_pOptimizerCheckBox->isChecked())
            pp->activateAllOptimizers();
        else
            pp->deactivateAllOptimizers();
    }
    setStyleSheet(GUI::Style().applyStyleSheetPlaceholders(QStringLiteral(".QScrollArea { background-color: #STYLE_BACKGROUND; }")));
    if (g_pMagnifierLabel != nullptr)
        g_pMagnifierLabel->setStyleSheet(GUI::Style().applyStyleSheetPlaceholders(
            QStringLiteral(".QLabel { border: 2px outset; border-color: #STYLE_MAINCOLOR-2; border-radius: 0px; }")));
    HDRInfoDockWidget* info = main != nullptr ? main->infoDock() : nullptr;
    if (info != nullptr) {
        // The text belongs to whatever was shown before; done writes it back.
        m_strSavedInfoText = info->infoText();
        info->setInfoText(m_iBrowserMode == 1 ? tr("HDRBatchWindowBrowser Infotext quorrel") : tr("HDRBatchWindow Infotext quorrel"));
    }
    {
        // Blocks currentIndexChanged, which clear and the first addItem would send, so
        // presetSelected does not refresh previews for a half-filled box.
        const QSignalBlocker block(m_pPPPresetComboBox);
        m_pPPPresetComboBox->clear();
        if (m_pPresetsDock != nullptr) {
            // Each item carries its index in the dock as data, because failed presets are left out
            // and rows no longer match. With entry 1 of three failed, rows 0 and 1 carry the data
            // 0 and 2.
            const QList<HDRPresetGroupBox*>& entries = m_pPresetsDock->presetGroupBoxes();
            for (int i = 0; i < entries.size(); ++i)
                if (!entries[i]->isLoadFailed() && entries[i]->preset() != nullptr)
                    m_pPPPresetComboBox->addItem(entries[i]->preset()->GetTitle(), i);
        }
    }
    // Needs the filled preset box: it selects the dock's current preset there and enables the
    // start button only if the box has entries or the 32-bit mode is on.
    defaultClicked();
    m_VecSExp.clear();
    m_FileList.clear();
    m_iSavedPanoramaMode = MP_UI_GetPanoramaMode();
    m_pPanoramaCheckBox->setChecked(false);
    // setChecked does not send clicked, so the global mode has to be cleared explicitly. It is
    // saved two lines earlier for the way back.
    MP_UI_SetPanoramaMode(0);
    fillFormatComboBox();
    updateModeWidgets();
}

void HDRBatchWindow::DoLeaveBatchWindowActions()
{
    // closeEvent, reject and done each call this method, and one closing can pass through several
    // of them. The first call clears the batch mode; later ones return here and do not write the
    // saved values a second time.
    if (MP_UI_GetBatchMode() == 0) return;
    if (MP_UI_GetVerbose() != 0) std::printf("%s\nHDRBatchWindow::DoLeaveBatchWindowActions()\n", QByteArray(62, '-').constData());
    MP_UI_SetVerbose(m_iSavedVerbose);
    MP_UI_SetPanoramaMode(m_iSavedPanoramaMode);
    HDRMainWindow* main = FrameMainWindowOf(parentWidget());
    HDRPostProcessingDockWidget* pp = main != nullptr ? main->postProcessingDock() : nullptr;
    if (pp != nullptr) pp->setStructureDetectionType(m_iSavedStructureType);
    MP_UI_SetTonemappingMultiple(m_iSavedTonemappingMultiple);
    // Undoes whatever the optimizer check box switched while the window was open, using the state
    // saved on showing.
    if (pp != nullptr) pp->restoreOptimizerState();
    // Cleared last, which marks the restore as finished.
    MP_UI_SetBatchMode(0);
}

void HDRBatchWindow::setRawDevelopmentWindow(HDRRAWDevelopmentWindow* window)
{
    // Drops every connection from the former window to this one, so setting a window twice does
    // not make rawDevelopmentClosed run twice. Neither window is deleted here.
    if (m_pRAWDevelopmentWindow != nullptr) disconnect(m_pRAWDevelopmentWindow, nullptr, this, nullptr);
    m_pRAWDevelopmentWindow = window;
    if (window != nullptr)
        connect(window, &HDRRAWDevelopmentWindow::closed, this, &HDRBatchWindow::rawDevelopmentClosed);
}

void HDRBatchWindow::prepare()
{
    HDRMainWindow* main = FrameMainWindowOf(parentWidget());
    HDRInfoDockWidget* info = main != nullptr ? main->infoDock() : nullptr;
    // Taken before the development window is shown, so that rawDevelopmentClosed can bring back
    // the text of the batch window.
    if (info != nullptr) m_strRawDevelopmentInfoText = info->infoText();
    if (m_pRAWDevelopmentWindow != nullptr) m_pRAWDevelopmentWindow->show();
}

void HDRBatchWindow::rawDevelopmentClosed()
{
    // The batch window's help comes back to the information dock.
    HDRMainWindow* main = FrameMainWindowOf(parentWidget());
    HDRInfoDockWidget* info = main != nullptr ? main->infoDock() : nullptr;
    // An empty saved text is not written, so the dock keeps its present text in that case.
    if (info != nullptr && !m_strRawDevelopmentInfoText.isEmpty()) info->setInfoText(m_strRawDevelopmentInfoText);
}

void HDRBatchWindow::done(int result)
{
    // A run still working holds the window open.
    if (m_pProcessThread != nullptr) return;
    // Does nothing if closeEvent or reject has already restored the settings; the steps below are
    // not part of it and run for each finished dialog.
    DoLeaveBatchWindowActions();
    HDRMainWindow* main = FrameMainWindowOf(parentWidget());
    HDRInfoDockWidget* info = main != nullptr ? main->infoDock() : nullptr;
    if (info != nullptr) info->setInfoText(m_strSavedInfoText);
    // Clears the paths and the report now, so nothing of this session is left in the controls.
    defaultClicked();
    MP_UI_SetAnimCount(0.0f);
    // Mended: the preview mode returns to what it was when the window opened instead of being cleared.
    SetPreviewMode(m_bSavedPreviewMode);
    // Points the global current series back at the main window's series, as the batch may have
    // left it at one of its own.
    if (main != nullptr) g_pCurrentExposureSeries = main->exposureSeries();
    HDRInfoDialog::done(result);
}

// Resets the controls to their defaults and is used by the button, on showing and on closing. The
// operator and the preset follow the current selection in the docks, not a fixed default. The
// optimizer check box and the series themselves are left as they are.
void HDRBatchWindow::defaultClicked()
{
    m_pSourceLineEdit->setText(QString());
    m_pRecursiveCheckBox->setChecked(false);
    m_pMatchModeComboBox->setCurrentIndex(0);
    m_pTargetLineEdit->setText(QString());
    // The remembered format of the current mode (the box may still hold the other mode's list).
    fillFormatComboBox();
    if (m_pHDROperatorDock != nullptr && m_pHDROperatorDock->m_pOperatorListWidget != nullptr) {
        QListWidget* list = m_pHDROperatorDock->m_pOperatorListWidget;
        const QListWidgetItem* current = list->currentItem();
        if (current != nullptr) {
            // An operator whose text is not in the box gives -1, and the box then keeps its
            // selection.
            const int index = m_pHDRPresetComboBox->findText(current->text(), Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (index >= 0) {
                // The dock already has this operator selected, so operatorSelected need not run
                // and merge the previews again.
                const QSignalBlocker block(m_pHDRPresetComboBox);
                m_pHDRPresetComboBox->setCurrentIndex(index);
            }
        }
    }
    int presetPosition = 0;
    if (m_pPresetsDock != nullptr) {
        const HDRPresetGroupBox* selected = m_pPresetsDock->selectedPresetBox();
        // The list holds non-const pointers, so the const is cast away for the search only; the
        // preset box is not changed.
        const int dockIndex = selected != nullptr ? int(m_pPresetsDock->presetGroupBoxes().indexOf(const_cast<HDRPresetGroupBox*>(selected))) : -1;
        // Searches by dock index, not by row. With no selection dockIndex is -1, which no item
        // carries, and the first row is used; the same happens if the selected preset failed to
        // load.
        const int listed = m_pPPPresetComboBox->findData(dockIndex);
        presetPosition = listed >= 0 ? listed : 0;
    }
    if (m_pPPPresetComboBox->count() > 0) {
        const QSignalBlocker block(m_pPPPresetComboBox);
        m_pPPPresetComboBox->setCurrentIndex(presetPosition);
        // The signal is blocked, so presetSelected does not run and the shared index has to be set
        // here.
        g_iBatchPresetIndex = m_pPPPresetComboBox->currentData().toInt();
    }
    m_pPanoramaCheckBox->setChecked(false);
    m_pStatusLabel->setText(tr("Bitte gültigen Quell & Zielordner wählen..."));
    setReport(QString());
    m_pStartButton->setText(tr("Starten"));
    // Without a loadable preset nothing can be rendered, so nothing can start (32-bit runs render none).
    m_pStartButton->setEnabled(m_bHDR32Mode || m_pPPPresetComboBox->count() > 0);
    HideBatchMagnifier();
    // The series buttons start out disabled.
    m_pAllActiveButton->setEnabled(false);
    m_pAllInactiveButton->setEnabled(false);
    m_pOnePicButton->setEnabled(false);
    updateModeWidgets();
    m_bStartRequested = false;
}

// Used by the cancel and the close button. It goes through closeEvent, so the check for a running
// batch applies here too.
void HDRBatchWindow::cancelClicked() { close(); }

// The dialog starts in the folder already entered. If the field is empty, the folder from the
// options is used, and only without one the path of the last dialog.
void HDRBatchWindow::selectFolder(GUI::CLineEdit* edit, const QString& title, bool source)
{
    HDRMainWindow* main = FrameMainWindowOf(parentWidget());
    HDROptionsWindow* options = HDROptionsWindow::instance();
    const QString optionFolder = options == nullptr ? QString() : source ? options->getSeriesFolder() : options->getResultsFolder();
    QString start = edit->text();
    if (start.isEmpty()) {
        start = main != nullptr ? main->getLastDialogValue(QStringLiteral("lastDialogPath")) : QString();
        if (!optionFolder.isEmpty()) start = optionFolder;
    }
    const QString folder = QFileDialog::getExistingDirectory(this, title, start, QFileDialog::ShowDirsOnly);
    // An empty result means the user cancelled; the field keeps its text.
    if (folder.isEmpty()) return;
    // The last path is remembered only if the options name no folder, since otherwise it would not
    // be used as the start.
    if (optionFolder.isEmpty() && main != nullptr) main->setLastDialogValue(folder, QStringLiteral("lastDialogPath"), false);
    // Cleared first so that textChanged is sent even if the same folder is chosen again; setting
    // an equal text would send nothing, and pathChanged would not run.
    edit->setText(QString());
    edit->setText(folder);
}

void HDRBatchWindow::selectSource() { selectFolder(m_pSourceLineEdit, tr("Quellpfad auswählen"), true); }

void HDRBatchWindow::selectTarget() { selectFolder(m_pTargetLineEdit, tr("Zielpfad auswählen"), false); }

// ---- Output and processing choices

QString HDRBatchWindow::batchSaveFormatPath()
{
    return QDir::homePath() + QStringLiteral("/Quorrel 2 Pro/batchsaveformat.ini");
}

int HDRBatchWindow::readBatchSaveFormat() const
{
    // Position of the default in each mode's list: 0 is ".hdr" for 32-bit and 1 is ".jpg"
    // otherwise. It is returned for a missing or unreadable file as well.
    const int fallback = m_bHDR32Mode ? 0 : 1;
    if (!QFileInfo::exists(batchSaveFormatPath())) return fallback;
    const QSettings settings(platform::SettingsReadPath(batchSaveFormatPath()), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) return fallback;
    bool ok = false;
    // Each mode has its own key. If the key is absent, toInt sets ok to false and the default is
    // used.
    const int value = settings.value(QLatin1String(m_bHDR32Mode ? "saveformat_fusion" : "saveformat_pp")).toInt(&ok);
    // A value outside the list (or no number) gives the mode's default.
    const int count = int(formatList(m_bHDR32Mode).size());
    // The normal list has six entries, so a stored 5 gives ".jp2" while 6 falls back to 1. In
    // 32-bit mode, with four entries, 4 already falls back to 0.
    return ok && value >= 0 && value < count ? value : fallback;
}

void HDRBatchWindow::writeBatchSaveFormat(int index)
{
    // Creates the folder if needed; mkpath also succeeds when it already exists.
    QDir().mkpath(QFileInfo(batchSaveFormatPath()).absolutePath());
    const char* key = m_bHDR32Mode ? "saveformat_fusion" : "saveformat_pp";
    // Only the current mode's key is set, so the other mode's choice is not touched by this call.
    platform::WriteSettingsFile(batchSaveFormatPath(),
                                [key, index](QSettings& settings) { settings.setValue(QLatin1String(key), index); });
}

void HDRBatchWindow::fillFormatComboBox()
{
    {
        // Blocked only while the list is exchanged, so the temporary selection of row 0 is not
        // saved over the stored format.
        const QSignalBlocker block(m_pFormatComboBox);
        m_pFormatComboBox->clear();
        for (const auto& [text, extension] : formatList(m_bHDR32Mode))
            m_pFormatComboBox->addItem(tr(text), QString::fromLatin1(extension));
    }
    const int index = readBatchSaveFormat();
    // Filling leaves row 0 selected. A stored 1 therefore changes the index and the signal calls
    // the slot; a stored 0 changes nothing, so the slot is called directly to get the same effect
    // in both cases.
    if (m_pFormatComboBox->currentIndex() != index)
        m_pFormatComboBox->setCurrentIndex(index);
    else if (m_bFormatConnected)
        formatComboBoxIndexChanged(index);
}

void HDRBatchWindow::formatComboBoxIndexChanged(int index)
{
    std::printf("index: %d\n", index);
    // A combo box reports -1 when nothing is selected, which must not reach the settings file.
    if (index >= 0) writeBatchSaveFormat(index);
}

void HDRBatchWindow::operatorSelected(int)
{
    // Held until the slot returns, so it covers the change in the dock and the refreshPreviews
    // call.
    QMutexLocker lock(&m_Mutex);
    if (m_pHDROperatorDock != nullptr && m_pHDROperatorDock->m_pOperatorListWidget != nullptr) {
        QListWidget* list = m_pHDROperatorDock->m_pOperatorListWidget;
        const QString text = m_pHDRPresetComboBox->currentText();
        for (int i = 0; i < list->count(); ++i) {
            // Compares by text, as the box was filled from this list; the first match wins.
            if (list->item(i)->text() != text) continue;
            // Keeps the list from announcing the new row, so the dock's own reactions do not run
            // on top of the refresh below.
            const QSignalBlocker block(list);
            list->setCurrentRow(i);
            break;
        }
    }
    // A new operator changes the merge itself, so the last argument is true here, while
    // presetSelected passes false because a preset only affects the rendering.
    refreshPreviews(-1, -1, true);
}

void HDRBatchWindow::presetSelected(int)
{
    QMutexLocker lock(&m_Mutex);
    // The item's data is the index in the dock, which currentPreset uses; the row would be wrong
    // once a failed preset has been left out.
    g_iBatchPresetIndex = m_pPPPresetComboBox->currentData().toInt();
    refreshPreviews(-1, -1, false);
}

CPostProcessing* HDRBatchWindow::currentPreset() const
{
    // Null is a normal result here and also occurs if the entry holds no preset; renderPreview of
    // a series widget then returns false and the old picture stays.
    if (m_pPresetsDock == nullptr) return nullptr;
    const QList<HDRPresetGroupBox*>& entries = m_pPresetsDock->presetGroupBoxes();
    // The index comes from the preset box; a stale one (the dock's list changed) renders nothing.
    if (g_iBatchPresetIndex < 0 || g_iBatchPresetIndex >= entries.size()) return nullptr;
    return entries[g_iBatchPresetIndex]->preset();
}

void HDRBatchWindow::optimizerModeClicked()
{
    HDRMainWindow* main = FrameMainWindowOf(parentWidget());
    HDRPostProcessingDockWidget* pp = main != nullptr ? main->postProcessingDock() : nullptr;
    if (pp == nullptr) return;
    // Acts at once on the main window's dock, with the same choice as on showing. The user's own
    // state was saved before and comes back when the window is left.
    if (m_pOptimizerCheckBox->isChecked())
        pp->activateAllOptimizers();
    else
        pp->deactivateAllOptimizers();
}

// Changes a global mode; the value from before the window was shown is restored by
// DoLeaveBatchWindowActions.
void HDRBatchWindow::panoramaModeClicked() { MP_UI_SetPanoramaMode(m_pPanoramaCheckBox->isChecked() ? 1 : 0); }
