/*
 * Shows one exposure series as a group box with thumbnails and a preview, and turns menu actions
 * and double clicks into signals for the list edits. Adding or taking an exposure ends in
 * updateExposures, which redraws the thumbnails, merges the series and refreshes preview and
 * title; updatePreview instead renders a post-processing preset over the merged image. Creating,
 * merging and rendering save the global current series and put it back. The magnifier, the cut
 * image and the menu flag are globals shared between the widgets. contextActions has to run before
 * contextMenuClicked, because it records the label that the chosen action applies to.
 */
#include "ui/batch/batchexposurewidget.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

#include "gui/kit/screen.h"
#include "gui/kit/style.h"
#include "model/model_services.h"
#include "model/postprocessing/postprocessing.h"
#include "model/postprocessing/render.h"
#include "ui/hdroperator/hdroperatordock.h"

// Stays null until a batch window creates the label; labelEntered and labelLeft do nothing before
// that.
QLabel* g_pMagnifierLabel = nullptr;
// Not owned: it points at the thumbnail or preview label whose picture the magnifier shows, and is
// null when the magnifier is hidden.
HDRExposureLabel* g_pMagnifiedLabel = nullptr;
// True while the context menu is open, so that enter and leave events caused by the menu do not
// move the magnifier.
bool g_bBatchContextMenuOpen = false;
// Source widget of a cut image, used as a pair with g_pCutExposureLabel; the widget's destructor
// clears both so that neither points at a deleted object.
HDRBatchExposureWidget* g_pCutBatchExposure = nullptr;
HDRExposureLabel* g_pCutExposureLabel = nullptr;
// Above 0, updateTitle leaves the file extension out of the series title.
int g_iBatchMatchMode = 0;
// Index into the preset dock's list of entries, not the row of the preset combo box.
int g_iBatchPresetIndex = 0;

namespace {

// Labels created per widget. It must not fall below 3, since refreshThumbnails indexes the first
// three labels without a check.
constexpr int kBatchThumbnails = 15;

QString WidgetToolTip(const QString& text) { return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>"); }

// The extension of a file name: the text after its last ".".
QString WidgetExtension(const QString& name)
{
    // Only the last dot counts: "a.b.tif" gives "tif", while "scan" and "scan." both give an empty
    // string.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 ? name.mid(dot + 1) : QString();
}

}  // namespace

void HideBatchMagnifier()
{
    // The label may not exist yet, so hiding is also allowed before a window has created it.
    if (g_pMagnifierLabel != nullptr) g_pMagnifierLabel->hide();
    g_pMagnifiedLabel = nullptr;
}

QSize BatchMagnifierSize(const QSize& pixmap, bool largeScreen)
{
    // The factor is in percent. A 300 x 200 pixmap becomes 390 x 260, or 480 x 320 on a large
    // screen.
    const double f = largeScreen ? 160.0 : 130.0;
    // Rounds twice, first the product and then the quotient: 85 * 130 = 11050, divided by 100 is
    // 110.5, which lround takes up to 111.
    auto side = [f](int v) { return int(std::lround(std::round(v * f) / 100.0)); };
    return QSize(side(pixmap.width()), side(pixmap.height()));
}

void _HDRExposureLabel::paintEvent(QPaintEvent*)
{
    // The base class paintEvent is not called, so this method alone decides how the picture is
    // fitted.
    const QPixmap pix = pixmap();
    if (pix.isNull()) return;
    // A 300 x 200 pixmap in a 44 x 34 label gets the area 42 x 32, is scaled to 42 x 28 and then
    // drawn at (1, 3).
    const QPixmap scaled = pix.scaled(width() - 2, height() - 2, Qt::KeepAspectRatio, Qt::FastTransformation);
    QPainter painter(this);
    painter.drawPixmap((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled);
}

void HDRPreviewLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit SigDoubleClicked();
    _HDRExposureLabel::mouseDoubleClickEvent(event);
}

HDRBatchExposureWidget::HDRBatchExposureWidget(int browserMode, HDROperatorDockWidget* operators)
    : m_bBrowserMode(browserMode != 0), m_pOperators(operators)
{
    // In browser mode there is no check box, which is also why contextMenuEvent asks isCheckable
    // before it checks the box.
    setCheckable(!m_bBrowserMode);
    setChecked(true);
    setToolTip(WidgetToolTip(m_bBrowserMode ? tr("gefundene Belichtungsreihe quorrel Browser") : tr("gefundene Belichtungsreihe quorrel")));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(4, GUI::IsLargeScreen() ? 10 : 2, 4, 4);
    auto* column = new QVBoxLayout();
    column->setSpacing(0);
    auto* row = new QHBoxLayout();
    row->setSpacing(0);
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    column->addLayout(row);
    outer->addLayout(column);
    // All labels are made once and reused. A label's position in m_vExposureLabels equals the
    // index of its exposure in the series, and findLabel and takeExposure rely on that.
    for (int i = 0; i < kBatchThumbnails; ++i) {
        auto* label = new _HDRExposureLabel(this);
        label->setScaledContents(true);
        label->setFixedSize(44, 34);
        label->setLineWidth(0);
        label->m_bHighlightEnabled = false;
        connect(label, &HDRExposureLabel::entered, this, &HDRBatchExposureWidget::labelEntered);
        connect(label, &HDRExposureLabel::left, this, &HDRBatchExposureWidget::labelLeft);
        row->addWidget(label);
        m_vExposureLabels.push_back(label);
    }
    outer->addSpacing(57);
    m_pPreviewLabel = new HDRPreviewLabel(this);
    m_pPreviewLabel->setScaledContents(true);
    m_pPreviewLabel->setFixedSize(84, 68);
    m_pPreviewLabel->m_bHighlightEnabled = false;
    m_pPreviewLabel->setStyleSheet(GUI::Style().applyStyleSheetPlaceholders(QStringLiteral(
        "QLabel { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; background: #STYLE_BACKGROUND; } "
        "QLabel:hover { border-color: #STYLE_MAINCOLOR+1; background: #STYLE_MAINCOLOR-2; }")));
    connect(m_pPreviewLabel, &HDRExposureLabel::entered, this, &HDRBatchExposureWidget::labelEntered);
    connect(m_pPreviewLabel, &HDRExposureLabel::left, this, &HDRBatchExposureWidget::labelLeft);
    connect(m_pPreviewLabel, &HDRPreviewLabel::SigDoubleClicked, this, &HDRBatchExposureWidget::OnPreviewDoubleClicked);
    outer->addWidget(m_pPreviewLabel);

    // All actions share one slot, which tells them apart by sender(). Their parent is this widget,
    // so they outlive each menu that lists them.
    auto action = [this](const char* icon, const QString& text) {
        auto* a = new QAction(QIcon::fromTheme(QLatin1String(icon)), text, this);
        connect(a, &QAction::triggered, this, &HDRBatchExposureWidget::contextMenuClicked);
        return a;
    };
    m_pOpenAsProjectAct = action("BatchSeriesLoad", tr("Als Projekt öffnen"));
    m_pDeactivateSeriesAct = action("BatchSeriesDeactivate", tr("Belichtungsreihe deaktivieren"));
    m_pRemoveSeriesAct = action("BatchSeriesDelete", tr("Belichtungsreihe entfernen"));
    m_pNewSeriesAct = action("BatchSeriesNew", tr("Bild in neue Reihe verschieben"));
    m_pCutImageAct = action("BatchImageCut", tr("Bild ausschneiden"));
    m_pPasteImageAct = action("BatchImagePaste", tr("Bild einfügen"));
    m_pRemoveImageAct = action("BatchImageDelete", tr("Bild entfernen"));

    // The global is saved and restored so that creating a series here does not change which one
    // the rest of the program works on.
    CExposureSeries* current = g_pCurrentExposureSeries;
    m_pSeries = new CExposureSeries();
    g_pCurrentExposureSeries = current;
}

HDRBatchExposureWidget::~HDRBatchExposureWidget()
{
    // The magnified label is a child of this widget and is about to be deleted, so the shared
    // pointer must be dropped first.
    if (g_pMagnifiedLabel != nullptr && g_pMagnifiedLabel->parent() == this) HideBatchMagnifier();
    if (g_pCutBatchExposure == this) g_pCutBatchExposure = nullptr, g_pCutExposureLabel = nullptr;
    CExposureSeries* current = g_pCurrentExposureSeries;
    delete m_pSeries;
    // Put back only if it was another series; otherwise the global would point at the one just
    // deleted.
    if (current != m_pSeries) g_pCurrentExposureSeries = current;
    m_vSExp.clear();
}

bool HDRBatchExposureWidget::addExposure(CExposureBatch* exposure)
{
    if (m_pSeries == nullptr) return false;
    // Whether the series accepted the exposure is read from the count: if it has not grown, the
    // exposure was refused and nothing is redrawn.
    const int before = m_pSeries->Count();
    m_pSeries->AddBatchExposure(exposure);
    if (m_pSeries->Count() == before) return false;
    updateExposures(false);
    return true;
}

void HDRBatchExposureWidget::refreshThumbnails()
{
    // Clears the slots first, so a removed exposure leaves no old picture behind. With one
    // exposure, slot 0 shows it, slot 1 stays visible but blank and slot 2 is hidden.
    for (int i = 0; i < 3; ++i) {
        _HDRExposureLabel* label = m_vExposureLabels[size_t(i)];
        label->setStyleSheet(QString());
        label->setPixmap(QPixmap());
        label->setLineWidth(0);
        label->setVisible(i < 2);
    }
    const QString sheet = GUI::Style().applyStyleSheetPlaceholders(QStringLiteral(
        "QLabel { border: 2px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; background: rgb(46, 46, 46); } "
        "QLabel:hover { border-color: #STYLE_MAINCOLOR+1;  background: #STYLE_MAINCOLOR-2; } "
        "QLabel:disabled { border-color: #STYLE_BORDERCOLOR+3; }"));
    const int n = std::min(exposureCount(), 3);
    for (int i = 0; i < n; ++i) {
        CExposure* e = m_pSeries->Exposure(i);
        _HDRExposureLabel* label = m_vExposureLabels[size_t(i)];
        label->setStyleSheet(sheet);
        label->setPixmap(e->CreatePixmap(e->m_iPreviewWidth, e->m_iPreviewHeight));
        label->setLineWidth(2);
        label->setVisible(true);
    }
}

void HDRBatchExposureWidget::showMergedImage()
{
    if (m_pSeries == nullptr) return;
    // This pointer only tells whether merged data exists for the current mode; the pixmap itself
    // comes from CreatePixmap.
    const uint16_t* merged = PreviewMode() ? m_pSeries->m_pPreview : m_pSeries->m_pImage;
    if (merged == nullptr) return;
    const QPixmap pixmap = m_pSeries->CreatePixmap(m_pSeries->m_iPreviewWidth, m_pSeries->m_iPreviewHeight);
    // A failed conversion keeps the picture that is already shown.
    if (!pixmap.isNull()) m_pPreviewLabel->setPixmap(pixmap);
}

void HDRBatchExposureWidget::updateExposures(bool)
{
    // With at most three exposures the refresh step is always 1: every call refreshes.
    refreshThumbnails();
    if (exposureCount() > 0) {
        // The merge comes first because showMergedImage reads the merged buffers.
        recalculateHDR();
        showMergedImage();
        updateTitle();
    }
}

void HDRBatchExposureWidget::updateTitle()
{
    // Also protects the Exposure(0) call below, which needs at least one exposure.
    if (m_pSeries == nullptr || m_pSeries->Count() == 0) return;
    // If the common part is "IMG_12" and the first file ends in ".tif", the title is "IMG_12_tif",
    // or plain "IMG_12" with a match mode above 0.
    const QString common = m_pSeries->CommonFileName(30);
    if (g_iBatchMatchMode > 0)
        setTitle(common);
    else
        setTitle(common + QLatin1Char('_') + WidgetExtension(m_pSeries->Exposure(0)->GetFileName()));
}

HDRExposureLabel* HDRBatchExposureWidget::findLabel(QObject* object) const
{
    // Only slots that hold an exposure are searched, so hovering or clicking a blank slot counts
    // as no label.
    for (int i = 0; i < exposureCount() && i < kBatchThumbnails; ++i)
        if (object == m_vExposureLabels[size_t(i)]) return m_vExposureLabels[size_t(i)];
    return object == m_pPreviewLabel ? m_pPreviewLabel : nullptr;
}

float HDRBatchExposureWidget::similarity(CExposureBatch* exposure) const
{
    return m_pSeries != nullptr && m_pSeries->Count() > 0 ? m_pSeries->MatchScore(exposure) : 0.0f;
}

void HDRBatchExposureWidget::recalculateHDR()
{
    if (m_pSeries == nullptr || m_pSeries->Count() == 0) return;
    CExposureSeries* current = g_pCurrentExposureSeries;
    if (m_pOperators != nullptr) {
        // The dock's operator and parameters are copied into the series right before each merge,
        // so a change in the dock takes effect at the next merge. Without a dock the series keeps
        // its own values.
        m_pSeries->m_strHDRKernelName = m_pOperators->currentKernelName();
        m_pOperators->getOperatorParameters(&m_pSeries->m_HDRParameters[0][0]);
    }
    m_pSeries->CalculateHDR(false, true);
    ++m_iMerges;
    g_pCurrentExposureSeries = current;
}

bool HDRBatchExposureWidget::renderPreview(CPostProcessing* preset)
{
    if (preset == nullptr || m_pSeries == nullptr) return false;
    const bool preview = PreviewMode();
    const int w = preview ? m_pSeries->m_iPreviewWidth : m_pSeries->m_iWidth;
    const int h = preview ? m_pSeries->m_iPreviewHeight : m_pSeries->m_iHeight;
    const uint16_t* source = preview ? m_pSeries->m_pPreview : m_pSeries->m_pImage;
    if (source == nullptr) return false;
    CExposureSeries* current = g_pCurrentExposureSeries;
    // The preset is borrowed: it works on this series only during the call and gets its former
    // series back, even if the buffer could not be prepared.
    CExposureSeries* attached = preset->ExposureSeries();
    preset->SetExposureSeries(m_pSeries);
    const bool prepared = PrepareWorkBuffer(source, w, h, w, h, true);
    if (prepared) preset->Process(w, h, true);
    preset->SetExposureSeries(attached);
    g_pCurrentExposureSeries = current;
    ++m_iRenders;
    return prepared;
}

void HDRBatchExposureWidget::updatePreview(bool recalculate, CPostProcessing* preset)
{
    // Hidden widgets are skipped to save the merge and the render.
    if (m_pSeries == nullptr || m_pSeries->Count() == 0 || isHidden()) return;
    if (recalculate) recalculateHDR();
    if (!renderPreview(preset)) return;
    // The work buffer is not a member of this widget, so its content is turned into a pixmap
    // directly after the render, before another one can replace it.
    const QPixmap pixmap = CreateWorkBufferPixmap(false, true);
    if (!pixmap.isNull()) m_pPreviewLabel->setPixmap(pixmap);
}

CExposure* HDRBatchExposureWidget::takeExposure(HDRExposureLabel* label, bool remove)
{
    if (m_pSeries == nullptr || m_pSeries->Count() == 0) return nullptr;
    int index = -1;
    // The preview label is not in this list, so passing it, or null, leaves index at -1 and
    // nothing is taken.
    for (int i = 0; i < m_pSeries->Count() && i < kBatchThumbnails; ++i)
        if (label == m_vExposureLabels[size_t(i)]) index = i;
    if (index < 0) return nullptr;
    // Fetched before the removal, as the index no longer identifies it afterwards.
    CExposure* exposure = m_pSeries->Exposure(index);
    CExposureSeries* current = g_pCurrentExposureSeries;
    m_pSeries->RemoveExposure(exposure, remove, true);
    g_pCurrentExposureSeries = current;
    updateExposures(false);
    // With remove the exposure is gone, so null is returned here too; a null result therefore does
    // not mean failure in that case.
    return remove ? nullptr : exposure;
}

void HDRBatchExposureWidget::releaseSeries()
{
    CExposureSeries* current = g_pCurrentExposureSeries;
    delete m_pSeries;
    // From here on exposureCount() is 0 and addExposure returns false.
    m_pSeries = nullptr;
    g_pCurrentExposureSeries = current;
}

void HDRBatchExposureWidget::collectFiles()
{
    m_vSExp.clear();
    if (m_pSeries == nullptr) return;
    for (int i = 0; i < m_pSeries->Count(); ++i) m_vSExp.push_back({m_pSeries->Exposure(i)->GetFilePath(), nullptr, -1.0f});
}

void HDRBatchExposureWidget::contextMenuClicked()
{
    // Image actions use m_pContextLabel, which contextActions set when the menu was built.
    QObject* action = sender();
    if (action == m_pOpenAsProjectAct) emit openSeriesAsProject();
    if (action == m_pDeactivateSeriesAct) setChecked(false);
    if (action == m_pRemoveSeriesAct) emit removeSeries();
    if (action == m_pNewSeriesAct) emit createNewSeries(m_pContextLabel);
    if (action == m_pCutImageAct) emit cutExposure(m_pContextLabel);
    if (action == m_pPasteImageAct) emit pasteExposure();
    if (action == m_pRemoveImageAct) emit removeExposure(m_pContextLabel);
}

void HDRBatchExposureWidget::labelEntered()
{
    if (!m_bContextEnabled || g_bBatchContextMenuOpen || g_pMagnifierLabel == nullptr) return;
    HDRExposureLabel* label = findLabel(sender());
    // Entering the label already magnified changes nothing, which avoids needless moves.
    if (label == nullptr || label == g_pMagnifiedLabel) return;
    const QPixmap pix = label->pixmap();
    if (pix.isNull()) return;
    g_pMagnifierLabel->setPixmap(pix);
    g_pMagnifierLabel->setScaledContents(true);
    // The size must be set before the move, which reads the magnifier's width and height.
    g_pMagnifierLabel->setFixedSize(BatchMagnifierSize(pix.size(), GUI::IsLargeScreen()));
    g_pMagnifierLabel->setVisible(true);
    const QPoint g = label->mapToGlobal(QPoint(0, 0));
    // Centred above the label with a gap of 10 pixels. For a 44 wide label at (500, 400) and a 390
    // x 260 magnifier this gives (327, 130).
    g_pMagnifierLabel->move(g.x() + label->width() / 2 - g_pMagnifierLabel->width() / 2,
                            g.y() - g_pMagnifierLabel->height() - 10);
    g_pMagnifiedLabel = label;
}

void HDRBatchExposureWidget::labelLeft()
{
    if (!m_bContextEnabled || g_bBatchContextMenuOpen || g_pMagnifierLabel == nullptr) return;
    // Leaving a label that is no longer the magnified one must not hide the magnifier. The null
    // test matters because findLabel also returns null for an unused slot, which would equal an
    // empty g_pMagnifiedLabel.
    if (findLabel(sender()) == g_pMagnifiedLabel && g_pMagnifiedLabel != nullptr) {
        g_pMagnifierLabel->setPixmap(QPixmap());
        HideBatchMagnifier();
    }
}

void HDRBatchExposureWidget::OnPreviewDoubleClicked()
{
    if (m_bContextEnabled) emit openSeriesAsProject();
}

QList<QAction*> HDRBatchExposureWidget::contextActions(HDRExposureLabel* underMouse)
{
    // A null entry stands for a separator; contextMenuEvent translates it.
    QList<QAction*> actions;
    if (!m_bContextEnabled) {
        if (!m_bBrowserMode) actions << m_pDeactivateSeriesAct;
        return actions;
    }
    m_pContextLabel = underMouse;
    const int n = exposureCount();
    actions << m_pOpenAsProjectAct << nullptr;
    if (!m_bBrowserMode) actions << m_pDeactivateSeriesAct << m_pRemoveSeriesAct;
    actions << nullptr << m_pNewSeriesAct << nullptr << m_pCutImageAct << m_pPasteImageAct << m_pRemoveImageAct;
    // Moving the only image to a new series would just leave an empty one behind, so at least two
    // are required.
    m_pNewSeriesAct->setEnabled(m_pContextLabel != nullptr && n > 1);
    m_pCutImageAct->setEnabled(m_pContextLabel != nullptr);
    const HDRBatchExposureWidget* cut = g_pCutBatchExposure;
    // A series of three takes no further image, so the paste is not offered there.
    const bool paste = cut != nullptr && g_pCutExposureLabel != nullptr && cut != this && n != 1 && n < 3 &&
                       cut->series() != nullptr && m_pSeries != nullptr && cut->series()->m_iWidth == m_pSeries->m_iWidth &&
                       cut->series()->m_iHeight == m_pSeries->m_iHeight;
    // Among the conditions, the cut must come from another widget and both series need the same
    // full image size: 6000 x 4000 does not go into 4000 x 6000.
    m_pPasteImageAct->setEnabled(paste);
    m_pRemoveImageAct->setEnabled(m_pContextLabel != nullptr);
    return actions;
}

void HDRBatchExposureWidget::contextMenuEvent(QContextMenuEvent* event)
{
    if (g_pMagnifierLabel != nullptr) g_pMagnifierLabel->setPixmap(QPixmap());
    HideBatchMagnifier();
    // Set before exec, which runs its own event loop and can deliver enter and leave events
    // meanwhile.
    g_bBatchContextMenuOpen = true;
    if (isCheckable()) setChecked(true);
    HDRExposureLabel* under = nullptr;
    // Looked up before the menu opens and covers the mouse. Over the preview label or a blank slot
    // it stays null, and the image entries that need a label are disabled.
    for (int i = 0; i < exposureCount() && i < kBatchThumbnails; ++i)
        if (m_vExposureLabels[size_t(i)]->underMouse()) under = m_vExposureLabels[size_t(i)];
    QMenu menu(this);
    for (QAction* action : contextActions(under)) {
        if (action == nullptr)
            menu.addSeparator();
        else
            menu.addAction(action);
    }
    menu.exec(event->globalPos());
    g_bBatchContextMenuOpen = false;
    QGroupBox::contextMenuEvent(event);
}
