/*
 * Runs the stencil dialog: it builds the controls, keeps the settings and turns each control
 * signal into a change of the view's stencil pool or of a setting. Handlers that alter the picture
 * set the dirty flag, and most then call OnUpdate(), which refreshes geometry, repaints and brings
 * the controls in line with the state. The pixmaps are built lazily, when GetPixmap() is next
 * asked for one. Show() supplies the image and the buffers, and both are gone again when it
 * returns.
 */
#include "ui/painters/stencilpainter.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QEnterEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdio>
#include <exception>

#include "engine/core/mathutil.h"
#include "gui/base/helpers.h"
#include "gui/kit/buttons.h"
#include "gui/kit/edits.h"
#include "gui/kit/frames.h"
#include "gui/kit/hdrslider.h"
#include "gui/kit/kit_helpers.h"
#include "gui/kit/opacity.h"
#include "gui/kit/screen.h"
#include "gui/kit/sliders.h"
#include "gui/kit/style.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/threadsafepixmap.h"
#include "ui/painters/stencilview.h"
#include "ui/progress/progress.h"

namespace {

// The leading tags make Qt treat the tip as rich text.
QString StencilToolTip(const QString& translated)
{
    return QStringLiteral("<H4><p>") + translated + QStringLiteral("</p></H4><p></p>");
}

int S(int n) { return screenScaled(n, 1.0f); }

// Gradient stops from dark to light, shared by the size sliders and the variation slider.
const char* const kGroove = "stop:0 #3f3f3f, stop:1 #dfdfdf";

// Takes unscaled sizes and scales them itself, unlike MakeSizeSlider(), whose width must already
// be scaled.
template <class Button>
Button* IconButton(QWidget* parent, const char* icon, const QString& tip, int w, int h)
{
    auto* button = new Button(parent);
    button->setIcon(QIcon::fromTheme(QLatin1String(icon)));
    button->setFixedSize(S(w), S(h));
    button->setToolTip(StencilToolTip(tip));
    return button;
}

GUI::CSlider* MakeSizeSlider(QWidget* parent, const QString& tip, int width)
{
    auto* slider = new GUI::CSlider(parent, CStencilPainter::tr("Größe"), CStencilPainter::tr("-"), CStencilPainter::tr("+"));
    slider->SetGrooveGradient(QLatin1String(kGroove));
    slider->setFixedWidth(width);
    // The slider works in fractions, so the default radius of a fresh stencil is converted to its
    // slider position first.
    slider->SetDefaultValueRel(SStencilData::FractionFromRadius(SStencilData().fRadiusRel));
    slider->SetTracking(true);
    slider->setToolTip(StencilToolTip(tip));
    return slider;
}

}  // namespace

// Builds the view on the left and a column of fixed width with the control groups on the right,
// then resets everything through Clear(). Child widgets belong to their Qt parents and need no
// deletion here.
CStencilPainter::CStencilPainter(QWidget* parent) : GUI::CDialog(parent)
{
    const QSize desktop = GUI::Style().DesktopSize();
    // 85 percent of the desktop each way: 1920 x 1080 gives 1632 x 918. The size stays fixed
    // afterwards.
    m_FixedSize = QSize(int(0.85 * desktop.width()), int(0.85 * desktop.height()));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_FixedSize);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Stencil Painter"));

    auto* layout = new QHBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* viewColumn = new QVBoxLayout();
    m_pView = new CStencilLabel(this);
    m_pView->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    viewColumn->addWidget(m_pView);
    layout->addLayout(viewColumn, 1);
    layout->addItem(new QSpacerItem(3, 1, QSizePolicy::Fixed, QSizePolicy::MinimumExpanding));
    auto* column = new QVBoxLayout();
    layout->addLayout(column);
    // Width of the control column, on which the group widths depend. With sizes left unscaled it
    // is 4 * 76 + 40 = 344; a full-width control gets 344 - 20 = 324, and a slider beside a 34
    // pixel button gets 324 - 68 = 256.
    const int c = 4 * S(76) + S(40);

    connect(m_pView, &CStencilLabel::SigUpdate, this, &CStencilPainter::OnUpdate);
    // A direct connection runs the slot inside the emit, so the view finds the mode already
    // switched when the emit returns. The same holds for the dirty flag set through
    // SigCreatePixmap.
    connect(m_pView, &CStencilLabel::SigSetNewStencil, this, &CStencilPainter::OnSetNewStencil, Qt::DirectConnection);
    connect(m_pView, &CStencilLabel::SigToggleBestMatch, this, &CStencilPainter::OnToggleBestMatch);
    connect(m_pView, &CStencilLabel::SigCreatePixmap, this, &CStencilPainter::OnCreatePixmap, Qt::DirectConnection);

    // General elements
    auto* general = new QGroupBox(tr("Allgemeine Elemente"), this);
    general->setFixedWidth(c);
    auto* generalLayout = new QVBoxLayout(general);
    m_pOverview = new CStencilPainterRadarLabel(this);
    const int overviewWidth = c - S(20);
    // The overview takes the proportions of the dialog: a width of 324 in a dialog of 1632 x 918
    // gives a height of 182. The max() keeps the division away from zero.
    m_pOverview->setFixedSize(overviewWidth,
                              Helper::RoundToInt(float(overviewWidth) * float(m_FixedSize.height()) /
                                                 float(std::max(1, m_FixedSize.width()))));
    // The overview drives the view directly; the dialog isn't involved in panning or wheel steps
    // made there.
    connect(m_pOverview, &CStencilPainterRadarLabel::SigSetZoomCenter, m_pView, &CStencilLabel::OnSetZoomCenter);
    connect(m_pOverview, &CStencilPainterRadarLabel::SigWheel, m_pView, &CStencilLabel::OnWheel);
    generalLayout->addWidget(m_pOverview);
    m_pZoom = new GUI::CSlider(general, tr("Zoom"), tr("-"), tr("+"));
    m_pZoom->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    // Provisional; showEvent() replaces it with the zoom the view opens with.
    m_pZoom->SetDefaultValueRel(0.0f);
    m_pZoom->SetTracking(true);
    m_pZoom->setToolTip(StencilToolTip(tr("tooltip Stencil Window Zoom")));
    connect(m_pZoom, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnZoomUpdated);
    generalLayout->addWidget(m_pZoom);
    generalLayout->addItem(new QSpacerItem(1, 20, QSizePolicy::Fixed, QSizePolicy::Maximum));
    auto* variationRow = new QHBoxLayout();
    m_pVariation =
        IconButton<GUI::CPushButton>(general, "StencilShowVariation", tr("tooltip Stencil Window Show Variation"), 34, 34);
    m_pVariation->setCheckable(true);
    connect(m_pVariation, &QPushButton::toggled, this, &CStencilPainter::OnEnableVariation);
    variationRow->addWidget(m_pVariation);
    m_pVariationIntensity = new HDRSlider(general, tr("-"), tr("+"));
    m_pVariationIntensity->setFixedWidth(c - S(20) - 2 * S(34));
    m_pVariationIntensity->setGrooveGradient(QLatin1String(kGroove));
    m_pVariationIntensity->setSpinBoxVisible(false);
    m_pVariationIntensity->setDefaultRel(0.5f);
    m_pVariationIntensity->setToolTip(StencilToolTip(tr("tooltip Stencil Window Variation Intensity")));
    connect(m_pVariationIntensity, &HDRSlider::valueUpdated, this, &CStencilPainter::OnVariationIntensityUpdated);
    variationRow->addWidget(m_pVariationIntensity);
    generalLayout->addLayout(variationRow);
    generalLayout->addItem(new QSpacerItem(1, 4, QSizePolicy::Fixed, QSizePolicy::Maximum));
    auto* switchRow = new QHBoxLayout();
    m_pStencilsOn =
        IconButton<GUI::CPushButton>(general, "StencilActive", tr("tooltip Stencil Window Stencil Active"), 76, 34);
    m_pStencilsOn->setCheckable(true);
    connect(m_pStencilsOn, &QPushButton::toggled, this, &CStencilPainter::OnEnableStencils);
    m_pShowSources =
        IconButton<GUI::CPushButton>(general, "StencilShowSources", tr("tooltip Stencil Window Show Sources"), 76, 34);
    m_pShowSources->setCheckable(true);
    connect(m_pShowSources, &QPushButton::toggled, this, &CStencilPainter::OnShowSources);
    switchRow->addWidget(m_pStencilsOn);
    switchRow->addWidget(m_pShowSources);
    generalLayout->addLayout(switchRow);
    column->addWidget(general);

    // Stencil parameters
    m_pParameterGroup = new GUI::COpacityGroupBox(this);
    m_pParameterGroup->setTitle(tr("Stencil Parameter"));
    m_pParameterGroup->setFixedWidth(c);
    auto* parameterLayout = new QVBoxLayout(m_pParameterGroup);
    m_pQuality = new GUI::CComboBox(m_pParameterGroup);
    // Items are added in the order of the quality values, because OnQualitySelected() stores the
    // item's index and not its data.
    for (int n = 0; n < 5; ++n)
        m_pQuality->addItem(QIcon(), tr(CStencilCorrection::kQualityKeys[n]), QVariant::fromValue(int(EQualities(n))));
    m_pQuality->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pQuality->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pQuality->setMaxVisibleItems(5);
    m_pQuality->setToolTip(StencilToolTip(tr("tooltip Stencil Window Qualities")));
    // Connected after the fill: the first item added to an empty combo box becomes current, and
    // the signal for it would overwrite the initial quality 1 with 0.
    connect(m_pQuality, qOverload<int>(&QComboBox::currentIndexChanged), this, &CStencilPainter::OnQualitySelected);
    parameterLayout->addWidget(m_pQuality);
    column->addWidget(m_pParameterGroup);

    // New stencils
    m_pNewGroup = new GUI::COpacityGroupBox(this);
    // Overwritten with the translated title and the stencil count by UpdateControls().
    m_pNewGroup->setTitle(QStringLiteral("Placeholder"));
    m_pNewGroup->setFixedWidth(c);
    auto* newLayout = new QVBoxLayout(m_pNewGroup);
    auto* newRow = new QHBoxLayout();
    m_pNewStencil =
        IconButton<GUI::COpacityPushButton>(m_pNewGroup, "StencilNew", tr("tooltip Stencil Window New Stencil"), 34, 34);
    m_pNewStencil->setCheckable(true);
    connect(m_pNewStencil, &QPushButton::toggled, this, &CStencilPainter::OnNewStencil);
    newRow->addWidget(m_pNewStencil);
    m_pNewSize = MakeSizeSlider(m_pNewGroup, tr("tooltip Stencil Window New Stencil Size"), c - S(20) - 2 * S(34));
    connect(m_pNewSize, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnNewSizeUpdated);
    newRow->addWidget(m_pNewSize);
    newLayout->addLayout(newRow);
    auto* allRow = new QHBoxLayout();
    m_pRecalcAll = IconButton<GUI::COpacityPushButton>(m_pNewGroup, "StencilRecalcAll",
                                                       tr("tooltip Stencil Window Recalc All"), 76, 34);
    connect(m_pRecalcAll, &QPushButton::clicked, this, &CStencilPainter::OnRecalcAll);
    m_pDeleteAll = IconButton<GUI::COpacityPushButton>(m_pNewGroup, "StencilDeleteAll",
                                                       tr("tooltip Stencil Window Delete All"), 76, 34);
    connect(m_pDeleteAll, &QPushButton::clicked, this, &CStencilPainter::OnDeleteAll);
    allRow->addWidget(m_pRecalcAll);
    allRow->addWidget(m_pDeleteAll);
    newLayout->addLayout(allRow);
    column->addWidget(m_pNewGroup);

    // The selected stencil
    m_pSelectedGroup = new GUI::COpacityGroupBox(this);
    m_pSelectedGroup->setTitle(tr("Selektierter Bereich"));
    m_pSelectedGroup->setFixedWidth(c);
    auto* selectedLayout = new QVBoxLayout(m_pSelectedGroup);
    m_pSize = MakeSizeSlider(m_pSelectedGroup, tr("tooltip Stencil Window Stencil Size"), c - S(20));
    // The two signals split the work: a value change only stores the new radius, while the end of
    // the operation runs the source searches and sorts the pool.
    connect(m_pSize, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnSizeUpdated);
    connect(m_pSize, &GUI::CSlider::SigControlFinished, this, &CStencilPainter::OnSizeUpdateFinished);
    selectedLayout->addWidget(m_pSize);
    auto* selectedRow = new QHBoxLayout();
    m_pBestMatch = IconButton<GUI::COpacityPushButton>(m_pSelectedGroup, "StencilBestMatch",
                                                       tr("tooltip Stencil Window Best Match"), 76, 34);
    connect(m_pBestMatch, &QPushButton::clicked, this, &CStencilPainter::OnBestMatch);
    m_pDelete = IconButton<GUI::COpacityPushButton>(m_pSelectedGroup, "StencilDelete", tr("tooltip Stencil Window Delete"),
                                                    76, 34);
    connect(m_pDelete, &QPushButton::clicked, this, &CStencilPainter::OnDeleteSelected);
    selectedRow->addWidget(m_pBestMatch);
    selectedRow->addWidget(m_pDelete);
    selectedLayout->addLayout(selectedRow);
    column->addWidget(m_pSelectedGroup);
    column->addItem(new QSpacerItem(c - S(20), 1, QSizePolicy::Fixed, QSizePolicy::MinimumExpanding));

    // Exchange
    auto* exchange = new QGroupBox(tr("Datenaustausch"), this);
    exchange->setFixedWidth(c);
    auto* exchangeRow = new QHBoxLayout(exchange);
    m_pExport = new GUI::CPushButton(QIcon::fromTheme(QStringLiteral("Stencil_Export")), tr("Export"), exchange);
    m_pExport->setFixedHeight(S(34));
    m_pExport->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pExport->setToolTip(StencilToolTip(tr("tooltip Stencil Window Export")));
    connect(m_pExport, &QPushButton::clicked, this, &CStencilPainter::OnExport);
    m_pImport = new GUI::CPushButton(QIcon::fromTheme(QStringLiteral("Stencil_Import")), tr("Import"), exchange);
    m_pImport->setFixedHeight(S(34));
    m_pImport->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pImport->setToolTip(StencilToolTip(tr("tooltip Stencil Window Import")));
    connect(m_pImport, &QPushButton::clicked, this, &CStencilPainter::OnImport);
    exchangeRow->addWidget(m_pExport);
    exchangeRow->addSpacing(20);
    exchangeRow->addWidget(m_pImport);
    column->addWidget(exchange);

    auto* finishFrame = new GUI::CGlobalSectionFrame(this);
    finishFrame->setFixedWidth(c);
    auto* finishRow = new QHBoxLayout(finishFrame);
    auto* finish = new QPushButton(tr("Beenden"), finishFrame);
    finish->setFixedSize(c - S(20), S(34));
    finish->setToolTip(StencilToolTip(tr("tooltip Stencil Window Finish")));
    connect(finish, &QPushButton::clicked, this, &CStencilPainter::OnFinish);
    finishRow->addWidget(finish);
    column->addWidget(finishFrame);

    // The casts give the list a single element type, which the braced loop range needs.
    for (GUI::CPushButton* b : {m_pVariation, m_pStencilsOn, m_pShowSources, static_cast<GUI::CPushButton*>(m_pNewStencil),
                                static_cast<GUI::CPushButton*>(m_pRecalcAll), static_cast<GUI::CPushButton*>(m_pDeleteAll),
                                static_cast<GUI::CPushButton*>(m_pBestMatch), static_cast<GUI::CPushButton*>(m_pDelete),
                                m_pExport, m_pImport})
        b->ApplyStyle();
    // Has to come last: switching the buttons emits toggled, whose slots reach UpdateControls(),
    // and that touches controls from nearly every group above.
    Clear();
}

CStencilPainter::~CStencilPainter() { FreeBuffers(); }

// Puts the stencils and switches back to their starting state; the chosen quality stays. The pool
// and the template are reset first, because setChecked() can run a slot, and with it a full
// update, in the middle of this method. The flags are also assigned directly, since a button
// already in the wanted state emits nothing.
void CStencilPainter::Clear()
{
    m_pView->Pool().ResetStencils();
    m_fVariationIntensity = 0.5f;
    m_Template = SStencilData();
    m_pVariation->setChecked(false);
    m_bVariation = false;
    m_pStencilsOn->setChecked(true);
    m_bStencilsEnabled = true;
    m_pShowSources->setChecked(false);
    m_bShowSources = false;
    m_pView->Init();
    m_bPixmapsDirty = true;
    m_bNewStencilMode = false;
    m_pNewStencil->setChecked(false);
}

// Borrows the image for the duration of the call, so the caller must keep it alive until the
// return. The result is false for a missing or empty image, when the buffers can't be created, and
// when the dialog ends with eCONTROLLED_CLOSED.
bool CStencilPainter::Show(uint16_t* image, int width, int height)
{
    bool result = false;
    if (image != nullptr && width > 0 && height > 0) {
        FreeBuffers();
        if (m_Correction.CreateBuffers(width, height)) {
            m_bBuffers = true;
            m_Correction.SetImage(image, width, height);
            result = GUI::CDialog::Show() != eCONTROLLED_CLOSED;
        }
    }
    // Runs on every path, so no pointer to the caller's image is kept after the return.
    FreeBuffers();
    std::printf("CStencilPainter::Show() -> Return value: %d\n", result ? 1 : 0);
    return result;
}

// Drops everything tied to the current image. Afterwards GetPixmap() returns null until Show() has
// set up a new one.
void CStencilPainter::FreeBuffers()
{
    m_Pixmaps[0] = m_Pixmaps[1] = QPixmap();
    m_Correction.FreeBuffers();
    m_Correction.SetImage(nullptr, 0, 0);
    m_bBuffers = false;
}

// Gives the corrected picture for 0 and the uncorrected one for 1, or null without an image or
// when building fails. The pointer leads to a member, so its content changes with the next rebuild
// and is emptied by FreeBuffers().
const QPixmap* CStencilPainter::GetPixmap(int index)
{
    if (index < 0 || index > 1 || !m_bBuffers || !m_Correction.ImageValid()) return nullptr;
    for (int n = 0; n < 2; ++n) {
        // One flag covers both pictures: when it is set both are rebuilt, otherwise only one that
        // is still null.
        if (!m_bPixmapsDirty && !m_Pixmaps[n].isNull()) continue;
        QImage picture;
        if (!m_Correction.BuildImage(n, m_pView->Pool(), m_bStencilsEnabled, m_pView->ShowUncorrected(), m_bVariation,
                                     m_fVariationIntensity, picture))
            return nullptr;
        // The pixmap must be made before the loop goes on, because the next BuildImage()
        // overwrites the buffer behind this picture.
        m_Pixmaps[n] = CThreadSafePixmap(picture).m_Pixmap;
        // Counts single pictures, so a full rebuild adds 2.
        ++m_iPixmapBuilds;
    }
    // Reached only when both pictures are ready; after a failure the flag stays set and the next
    // call tries again.
    m_bPixmapsDirty = false;
    return &m_Pixmaps[index];
}

// The common end of most handlers. The geometry is refreshed before UpdateControls(), which asks
// the view for its zoom and whether it can be edited. It doesn't mark the pixmaps as dirty: a
// handler that changes the picture has to do so before calling it. While the constructor runs no
// image is set, and ClampAll() gets a size of 0 x 0.
void CStencilPainter::OnUpdate()
{
    m_pView->UpdateGeometry();
    m_pView->Pool().ClampAll(m_Correction.Width(), m_Correction.Height());
    m_pView->update();
    m_pOverview->UpdateGeometry();
    m_pOverview->update();
    UpdateControls();
}

// Derives the state of the controls from the pool, the view and the settings. Values are written
// back silently or behind a signal blocker; otherwise each write would call the handler of its
// control, which ends in OnUpdate() and so here again.
void CStencilPainter::UpdateControls()
{
    CStencilPool& pool = m_pView->Pool();
    const int n = pool.CountInUse();
    const bool editable = m_pView->IsEditable();
    const int selected = pool.FirstSelected();
    m_pNewStencil->setEnabled(editable && n < CStencilPool::eMAX_STENCILS);
    m_pNewSize->SetControlsEnabled(editable && m_bNewStencilMode);
    // Also guards the pool accesses below, since selected is -1 when nothing is selected.
    // New-stencil mode excludes editing a selected stencil.
    const bool selectable = editable && !m_bNewStencilMode && selected >= 0;
    m_pSize->SetControlsEnabled(selectable);
    m_pDelete->setEnabled(selectable);
    // Enabled only while automatic matching is off for the stencil, as the button does nothing but
    // switch it on. The test of selectable must come first, before the slot is used as an index.
    m_pBestMatch->setEnabled(selectable && !pool[selected].data.bFindBestMatch);
    m_pRecalcAll->setEnabled(n > 0);
    m_pDeleteAll->setEnabled(n > 0);
    m_pExport->setEnabled(n > 0);
    {
        const QSignalBlocker block(m_pVariationIntensity);
        m_pVariationIntensity->setEnabled(m_bVariation);
    }
    // Without an editable selection the slider keeps its last value.
    if (selectable) m_pSize->SetValueRelSilent(SStencilData::FractionFromRadius(pool[selected].data.fRadiusRel), true);
    // The groups are faded, not hidden, while the image is shown too small for editing.
    const float opacity = editable ? 1.0f : 0.25f;
    for (GUI::COpacityGroupBox* group : {m_pNewGroup, m_pParameterGroup, m_pSelectedGroup})
        if (group->GetOpacity() != opacity) group->SetOpacity(opacity);
    for (GUI::COpacityPushButton* button : {m_pNewStencil, m_pBestMatch, m_pDelete, m_pRecalcAll, m_pDeleteAll})
        if (button->GetOpacity() != opacity) button->SetOpacity(opacity);
    m_pNewSize->SetOpacity(opacity);
    m_pSize->SetOpacity(opacity);
    m_pZoom->SetValueRelSilent(m_pView->ZoomSliderValue(), true);
    {
        const QSignalBlocker block(m_pVariationIntensity);
        m_pVariationIntensity->setValueRel(m_fVariationIntensity);
    }
    // For three stencils in use the title ends in "( 3/" followed by the size of the pool.
    m_pNewGroup->setTitle(tr("Korrektureinheiten") + QStringLiteral("  ") +
                          QString::asprintf("( %i/%i )", n, int(CStencilPool::eMAX_STENCILS)));
    m_pNewSize->SetValueRelSilent(SStencilData::FractionFromRadius(m_Template.fRadiusRel), true);
    GUI::SetComboIndexSilent(m_pQuality, m_Correction.m_iQuality, true);
}

// Lets the view switch the mode. When the button changes state, its toggled signal also runs
// OnNewStencil(), which clears the selection on entry and updates the window; when it doesn't,
// only the flag is written.
void CStencilPainter::OnSetNewStencil(bool on)
{
    m_bNewStencilMode = on;
    m_pNewStencil->setChecked(on);
}

// Only marks the pictures as outdated; several calls before the next GetPixmap() cost one rebuild.
void CStencilPainter::OnCreatePixmap() { m_bPixmapsDirty = true; }

// OnUpdate() writes the resulting zoom back to the slider silently, so this handler isn't entered
// again. The pixmaps stay valid, as zooming changes only their placement.
void CStencilPainter::OnZoomUpdated()
{
    m_pView->SetZoomFromSlider(Helper::ValueRel(*m_pZoom));
    OnUpdate();
}

void CStencilPainter::OnEnableVariation(bool on)
{
    m_bVariation = on;
    m_bPixmapsDirty = true;
    OnUpdate();
}

// Marks the pictures even while the variation view is off.
void CStencilPainter::OnVariationIntensityUpdated()
{
    m_fVariationIntensity = m_pVariationIntensity->valueRel();
    m_bPixmapsDirty = true;
    OnUpdate();
}

// Changes only how the corrected picture is built; the stencils stay in the pool.
void CStencilPainter::OnEnableStencils(bool on)
{
    m_bStencilsEnabled = on;
    m_bPixmapsDirty = true;
    OnUpdate();
}

void CStencilPainter::OnShowSources(bool on)
{
    m_bShowSources = on;
    m_bPixmapsDirty = true;
    OnUpdate();
}

// Searches slot by slot. Each stencil in use is matched first and then the stencils whose sources
// it now covers, so one stencil can be searched several times in a run. With an empty pool only
// the update is done, which also keeps the progress fraction from dividing by zero.
void CStencilPainter::OnRecalcAll()
{
    CStencilPool& pool = m_pView->Pool();
    const int n = pool.CountInUse();
    if (n > 0) {
        // Lives until the end of this block, so the progress display spans the whole loop and the
        // pause after it.
        HDRProgressThread progress(1, 0);
        HDRProgressThread::registerStage(19, false);
        HDRProgressThread::setTitle(QCoreApplication::translate("ProgressWindowTitle", "Neuberechnung"));
        const double start = MP_GetTimeStamp();
        int done = 0;
        for (int slot = 0; slot < CStencilPool::eMAX_STENCILS; ++slot) {
            if (pool[slot].m_bInUse) {
                m_pView->FindBestMatch(slot);
                m_pView->RematchOverlapping(slot);
                ++done;
            }
            // Posted for unused slots too, with an unchanged value: with four stencils the
            // fraction is 0.75 from the third one until the fourth is done.
            HDRProgressThread::postProgress(19, float(done) / float(n));
        }
        std::printf("OnRecalcAll: %f ms\n", MP_GetElapsedTime(start));
        // Holds the progress object for another 250 ms after the last step, so that a short run
        // can still be seen.
        Helper::Sleep(250, false);
    }
    OnUpdate();
}

// Returns without any change when the question is declined.
void CStencilPainter::OnDeleteAll()
{
    if (!GUI::SecurityQuery(this, tr("Alle Korrekturen löschen"), tr("Sollen alle Korrekturen wirklich gelöscht werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    m_pView->Pool().ResetStencils();
    m_bPixmapsDirty = true;
    OnUpdate();
}

// Placing and editing exclude each other, so entering the mode drops the selection; leaving it
// doesn't bring the selection back.
void CStencilPainter::OnNewStencil(bool on)
{
    if (on) m_pView->Pool().ClearSelection();
    m_bNewStencilMode = on;
    OnUpdate();
}

// Changes the template only; stencils already in the pool keep their radius.
void CStencilPainter::OnNewSizeUpdated()
{
    m_Template.fRadiusRel = SStencilData::RadiusFromFraction(Helper::ValueRel(*m_pNewSize));
    OnUpdate();
}

// Applies the slider to the selected stencil. A new radius switches automatic matching on again,
// even for a stencil that had it off, because a source found for the old size need not suit the
// new one. While the slider is still moving the method stops there and leaves out the searches.
void CStencilPainter::ResizeSelected(bool finished)
{
    CStencilPool& pool = m_pView->Pool();
    const int selected = pool.FirstSelected();
    if (selected < 0) return;
    CStencil& s = pool[selected];
    s.data.fRadiusRel = SStencilData::RadiusFromFraction(Helper::ValueRel(*m_pSize));
    s.data.bFindBestMatch = true;
    s.m_bInUse = true;
    if (!finished) return;
    // The stencil's own search goes first, then that of its neighbours. Both must precede the
    // sort, after which this slot may hold another stencil.
    m_pView->FindBestMatch(selected);
    m_pView->RematchOverlapping(selected);
    // Read before sorting, since s refers to the slot and not to the stencil that moves out of it.
    const bool destination = s.dst.bSelected;
    const int moved = pool.SortByRadius(selected);
    // The selection travels with the stencil.
    if (moved >= 0 && moved != selected) {
        // If the stencil moves from slot 2 to slot 0, the old mark is removed and the same circle,
        // destination or source, is marked in slot 0.
        pool.ClearSelection();
        (destination ? pool[moved].dst : pool[moved].src).bSelected = true;
    }
}

void CStencilPainter::OnSizeUpdated()
{
    ResizeSelected(false);
    OnUpdate();
}

void CStencilPainter::OnSizeUpdateFinished()
{
    ResizeSelected(true);
    OnUpdate();
}

// With toggle set the matching is flipped, without it forced on. Switching it off keeps the
// present source and starts no search; switching it on searches at once and then re-matches the
// neighbours.
void CStencilPainter::SetBestMatchSelected(bool toggle)
{
    CStencilPool& pool = m_pView->Pool();
    const int selected = pool.FirstSelected();
    if (selected < 0) return;
    CStencil& s = pool[selected];
    s.data.bFindBestMatch = toggle ? !s.data.bFindBestMatch : true;
    s.m_bInUse = true;
    if (s.data.bFindBestMatch) {
        m_pView->FindBestMatch(selected);
        m_pView->RematchOverlapping(selected);
    }
}

void CStencilPainter::OnBestMatch()
{
    SetBestMatchSelected(false);
    OnUpdate();
}

void CStencilPainter::OnToggleBestMatch()
{
    SetBestMatchSelected(true);
    OnUpdate();
}

// The pictures are marked only when a stencil was really removed.
void CStencilPainter::OnDeleteSelected()
{
    if (!GUI::SecurityQuery(this, tr("Korrektur löschen"), tr("Soll die ausgewählte Korrektur wirklich gelöscht werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    if (m_pView->Pool().DeleteSelected()) m_bPixmapsDirty = true;
    OnUpdate();
}

// An installed m_PathQuestion answers in place of the file dialog. An empty result means that the
// user cancelled, and both callers then stop without touching a file.
QString CStencilPainter::AskPath(bool save)
{
    if (m_PathQuestion) return m_PathQuestion(save);
    // Starts in the last used place and falls back to the home folder when there is no main window
    // or nothing was remembered.
    QString folder = g_pMainWindow != nullptr ? g_pMainWindow->getLastDialogValue(QStringLiteral("lastDialogPath")) : QString();
    if (folder.isEmpty()) folder = QDir::homePath();
    const QString filter = QStringLiteral("*.%1").arg(QStringLiteral("sec"));
    if (save)
        return QFileDialog::getSaveFileName(this, tr("Korrekturen speichern"), folder + QLatin1Char('/') + tr("Meine Korrekturen"),
                                            filter);
    return QFileDialog::getOpenFileName(this, tr("Korrekturen laden"), folder, filter);
}

void CStencilPainter::OnExport()
{
    std::printf("CStencilPainter::OnExport()\n");
    // Exceptions are caught here because Qt doesn't support throwing them out of a slot.
    // OnImport() does the same.
    try {
        const QString path = AskPath(true);
        if (path.isEmpty()) return;
        // Remembered only after a path was chosen, and even if writing then fails.
        if (g_pMainWindow != nullptr) g_pMainWindow->setLastDialogValue(path, QStringLiteral("lastDialogPath"), true);
        if (m_pView->Pool().Export(path) != CStencilPool::eFILE_OK)
            GUI::Warning(this, tr("Korrekturen speichern"), tr("Die Datei konnte nicht geschrieben werden."), tr("OK"));
    } catch (const std::exception& error) {
        Helper::ShowCriticalError(error);
    }
}

void CStencilPainter::OnImport()
{
    std::printf("CStencilPainter::OnImport()\n");
    try {
        // Asked only when there is something to overwrite, and before the file dialog, so that
        // declining costs no further step.
        if (m_pView->Pool().CountInUse() > 0 &&
            !GUI::SecurityQuery(this, tr("Korrekturen laden"), tr("Sollen bestehende Korrekturen wirklich überschrieben werden?"),
                                tr("Ja"), tr("Nein"), true, true))
            return;
        const QString path = AskPath(false);
        if (path.isEmpty()) return;
        if (g_pMainWindow != nullptr) g_pMainWindow->setLastDialogValue(path, QStringLiteral("lastDialogPath"), true);
        if (m_pView->Pool().Import(path) == CStencilPool::eFILE_UNREADABLE)
            GUI::Warning(this, tr("Korrekturen laden"), tr("Die Datei konnte nicht gelesen werden."), tr("OK"));
        // Done after a failed import too, so the display matches whatever the pool now holds.
        m_bPixmapsDirty = true;
        OnUpdate();
    } catch (const std::exception& error) {
        Helper::ShowCriticalError(error);
    }
}

void CStencilPainter::OnFinish() { accept(); }

// Any mode other than 0 counts as true. The first selected slot is passed on even when it is -1.
void CStencilPainter::OnSelectOther(int mode)
{
    CStencilPool& pool = m_pView->Pool();
    pool.SelectOther(pool.FirstSelected(), mode != 0);
    OnUpdate();
}

// The index is turned into a step in x and y. Only a move that took place starts the searches, the
// stencil's own first and then those of the stencils whose sources its new position covers.
void CStencilPainter::OnMoveStencil(int index)
{
    int dx = 0, dy = 0;
    CStencilPool::MoveStep(index, dx, dy);
    CStencilPool& pool = m_pView->Pool();
    const int selected = pool.FirstSelected();
    if (pool.MoveSelected(dx, dy, m_Correction.Width(), m_Correction.Height())) {
        m_pView->FindBestMatch(selected);
        m_pView->RematchOverlapping(selected);
        m_bPixmapsDirty = true;
    }
    OnUpdate();
}

// Both sliders get the step without a check of the mode. UpdateControls() enables at most one of
// them: the size for new stencils in new-stencil mode, the selected stencil's size outside it.
void CStencilPainter::OnSizePlus()
{
    m_pNewSize->TriggerAction(QAbstractSlider::SliderSingleStepAdd);
    m_pSize->TriggerAction(QAbstractSlider::SliderSingleStepAdd);
}

void CStencilPainter::OnSizeMinus()
{
    m_pNewSize->TriggerAction(QAbstractSlider::SliderSingleStepSub);
    m_pSize->TriggerAction(QAbstractSlider::SliderSingleStepSub);
}

void CStencilPainter::OnQualitySelected(int index)
{
    std::printf("CStencilPainter::OnQualitySelected(): %d\n", index);
    // An emptied combo box reports -1, which is ignored. The quality is read when a search starts,
    // so sources already found stay as they are until they are searched again.
    if (index >= 0 && index < m_pQuality->count()) m_Correction.m_iQuality = index;
}

void CStencilPainter::enterEvent(QEnterEvent* event)
{
    m_bCursorInside = true;
    OnUpdate();
    GUI::CDialog::enterEvent(event);
}

// Leaving the client area need not mean leaving the window: over the title bar or the border the
// cursor still lies in the frame rectangle and counts as inside. Both positions are in screen
// coordinates.
void CStencilPainter::leaveEvent(QEvent* event)
{
    m_bCursorInside = frameGeometry().contains(QCursor::pos());
    OnUpdate();
    GUI::CDialog::leaveEvent(event);
}

// Sets the view up anew each time the dialog appears. The pictures are marked as outdated, since
// they may stem from another image, and new-stencil mode is switched off.
void CStencilPainter::showEvent(QShowEvent* event)
{
    m_pView->Init();
    m_bPixmapsDirty = true;
    m_bNewStencilMode = false;
    m_pNewStencil->setChecked(false);
    m_pView->InitialZoom();
    // Must follow InitialZoom(), so that the slider's default is the opening zoom and not the
    // neutral one.
    m_pZoom->SetDefaultValueRel(m_pView->ZoomSliderValue());
    OnUpdate();
    // Puts the keyboard focus on the dialog itself instead of one of its controls.
    setFocus(Qt::OtherFocusReason);
    GUI::CDialog::showEvent(event);
}
