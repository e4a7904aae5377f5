/*
 * Hosts the selective painter: it creates the mask and image containers, the painter that works on
 * them and the control panels, and wires them together. Change signals from these parts end in
 * OnUpdate, which refreshes the panels. A run goes through Show, which calls Init, the dialog loop
 * and Release, while Clear empties the containers. The geometry calls change masks and images
 * alike, then refill the painter's data block, because that block and the render's copy of it
 * point into the containers.
 */
#include "ui/painters/selectivepainterwindow.h"

#include <QHBoxLayout>
#include <QMetaType>
#include <QVBoxLayout>
#include <cmath>
#include <cstdio>

#include "engine/core/mathutil.h"
#include "gui/base/exceptions.h"
#include "gui/kit/buttons.h"
#include "gui/kit/kit_helpers.h"
#include "gui/kit/screen.h"
#include "gui/kit/style.h"
#include "model/painter/image_container.h"
#include "model/painter/mask_container.h"
#include "model/painter/painter.h"
#include "model/painter/painter_host.h"
#include "model/postprocessing/render_settings.h"
#include "ui/options/optionswindow.h"
#include "ui/painters/sepa_centralcontrols.h"
#include "ui/painters/sepa_host.h"
#include "ui/painters/sepa_image.h"
#include "ui/painters/sepa_maskcontrols.h"
#include "ui/painters/sepa_maskdisplaycontrols.h"
#include "ui/painters/sepa_paintcontrols.h"
#include "ui/painters/sepa_radar.h"
#include "ui/painters/sepa_selector.h"
#include "ui/shortcuts/shortcutsource.h"

namespace selective_painter {

constexpr int kCompositeType = 1;


// The render keeps a copy of the paint data block whose pointers lead into the containers; after the
// containers changed it must not be used again.
void DropRenderCopy()
{
    // With neither pointer set there is nothing to drop, so the settings are not written again.
    if (RenderSettings().selectivePainter == nullptr && RenderSettings().seriesImage == nullptr) return;
    // The fields are changed in a local copy and handed over in one call. The image pointer and
    // its size go together, so no size is left without an image.
    SRenderSettings settings = RenderSettings();
    settings.selectivePainter.reset();
    settings.seriesImage = nullptr;
    settings.seriesWidth = settings.seriesHeight = 0;
    SetRenderSettings(settings);
}

}  // namespace selective_painter

// The order of creation matters: the painter takes both containers and the paint controls'
// parameter table, so those three come first. The connections follow once all panels exist, and
// Clear comes last because it calls into panels, painter and containers.
CSelectivePainter::CSelectivePainter(QWidget* parent) : GUI::CDialog(parent)
{
    // The desktop as the kit knows it: the primary screen, unless a desktop size was set for the style.
    const QSize desktop = GUI::Style().DesktopSize();
    // The window takes nine tenths of the desktop and cannot be resized: 1920 x 1080 gives 1728 x
    // 972. These two members hold the window's size, not that of the paint data.
    m_iWidth = int(double(desktop.width()) * 0.9);
    m_iHeight = int(double(desktop.height()) * 0.9);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_iWidth, m_iHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Selective Painter Window"));

    // Qt finds a type by the name spelled in a signature, so the rectangle is registered both with
    // and without its namespace.
    qRegisterMetaType<Helper::CRectF>("CRectF");
    qRegisterMetaType<Helper::CRectF>("Helper::CRectF");
    qRegisterMetaType<CSePa_MaskDescription>();
    qRegisterMetaType<quint16>("TSePa_MaskBuffer_Pixel");

    // The main window answers the painter's questions about its images while this window lives.
    if (auto* mainWindow = qobject_cast<HDRMainWindow*>(parent)) {
        // With any other parent, or none, no host is created and the painter host set before stays
        // in place.
        m_pHost = std::make_unique<CSePa_MainWindowHost>(mainWindow);
        SetPainterHost(m_pHost.get());
    }

    m_pMasks = new CSePa_MaskContainer(this);
    m_pImages = new CSePa_ImageContainer(this);
    // The brush records are the paint controls'; the painter reads the selected mask's.
    m_pPaintControls = new CSePa_PaintControls(this);
    m_pPainter = std::make_unique<CSePa_Painter>(m_pMasks, m_pImages, m_pPaintControls->ParamTable(), this);
    // The container keeps a pointer back to the painter; the destructor takes it away again before
    // the painter goes.
    m_pMasks->SetPainter(m_pPainter.get());
    m_pCentralControls = new CSePa_CentralControls(this);
    m_pMainControls = new CSePa_MainControls(this);
    m_pMaskDisplayControls = new CSePa_MaskDisplayControls(this);
    m_pMaskControls = new CSePa_MaskControls(this);
    m_pPageControls = new CSePa_PageControls(this);

    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(m_pPaintControls);
    left->addWidget(m_pCentralControls, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(m_pMainControls);
    right->addWidget(m_pMaskDisplayControls);
    right->addWidget(m_pMaskControls, 1);
    right->addWidget(m_pPageControls);
    layout->addLayout(left, 1);
    layout->addLayout(right, 0);

    CSePa_Image* view = View();
    CSePa_Radar* radar = m_pMainControls->Radar();
    connect(m_pMasks, &CSePa_MaskContainer::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pPainter.get(), &CSePa_Painter::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pPaintControls, &CSePa_PaintControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pPainter.get(), &CSePa_Painter::SigRestoreEditFocus, m_pPaintControls, &CSePa_PaintControls::OnRestoreEditFocus);
    connect(m_pCentralControls, &CSePa_CentralControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(view, &CSePa_Image::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pCentralControls, &CSePa_CentralControls::SigStopPainting, m_pPaintControls, &CSePa_PaintControls::OnStopPainting);
    connect(view, &CSePa_Image::SigSetZoomAera, radar, &CSePa_Radar::OnSetZoomAera);
    connect(m_pCentralControls, &CSePa_CentralControls::SigZoomMin, view, &CSePa_Image::OnZoomMin);
    connect(this, &CSelectivePainter::SigResetSelector, m_pCentralControls, &CSePa_CentralControls::OnResetSelector);
    connect(m_pMainControls, &CSePa_MainControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(radar, &CSePa_Radar::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(radar, &CSePa_Radar::SigSetZoomCenter, view, &CSePa_Image::OnSetZoomCenter);
    connect(radar, &CSePa_Radar::SigWheel, view, &CSePa_Image::OnWheel);
    connect(m_pMaskDisplayControls, &CSePa_MaskDisplayControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMaskControls, &CSePa_MaskControls::SigStopPainting, m_pPaintControls, &CSePa_PaintControls::OnStopPainting);
    connect(m_pMaskControls, &CSePa_MaskControls::SigSelected, m_pMasks, &CSePa_MaskContainer::OnSelectMask);
    connect(m_pMaskControls, &CSePa_MaskControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMaskControls, &CSePa_MaskControls::SigSelectTexture, m_pCentralControls, &CSePa_CentralControls::OnOpenSelector);
    connect(m_pMaskControls, &CSePa_MaskControls::SigOpenColorWheel, m_pCentralControls,
            &CSePa_CentralControls::OnOpenColorWheel);
    connect(view, &CSePa_Image::SigImageEntered, m_pMaskControls, &CSePa_MaskControls::OnImageEntered);
    connect(m_pCentralControls->Selector(), &CSePa_Selector::SigTextureSelect, m_pMaskControls,
            &CSePa_MaskControls::TXT_OnSelect);

    Clear();
}

CSelectivePainter::~CSelectivePainter()
{
    // Clear has to run first, as it uses the panels and the painter deleted below. The children
    // are deleted by hand because Qt would delete them only in the base class destructor, after
    // members such as the painter and the host are gone.
    Clear();
    delete m_pPageControls;
    delete m_pMaskControls;
    delete m_pMaskDisplayControls;
    delete m_pMainControls;
    delete m_pCentralControls;
    delete m_pPaintControls;
    m_pMasks->SetPainter(nullptr);
    m_pPainter.reset();
    delete m_pImages;
    delete m_pMasks;
    // The host is withdrawn only if it is still the one this window set, so a host installed later
    // by someone else is kept.
    if (m_pHost != nullptr && &PainterHost() == m_pHost.get()) SetPainterHost(nullptr);
}

CSePa_Image* CSelectivePainter::View() const { return m_pCentralControls->View(); }

const SSePa_PaintData* CSelectivePainter::GetPaintData() const { return m_pPainter->GetPaintData(); }

// The project folder of the options window comes first; without that window, or with an empty
// folder, the last path stored by the host is used.
QString CSelectivePainter::GetDialogFolder()
{
    const HDROptionsWindow* options = HDROptionsWindow::instance();
    const QString folder = options != nullptr ? options->getProjectFolder() : QString();
    return !folder.isEmpty() ? folder : PainterHost().getLastDialogValue(QStringLiteral("lastDialogPath"));
}

// ---- Opening and closing

bool CSelectivePainter::Show(int maskTypes)
{
    bool result = false;
    // Every result except eCONTROLLED_CLOSED counts as success. If Init fails, the window is not
    // opened and the result stays false, but Release runs all the same.
    if (Init(maskTypes)) result = GUI::CDialog::Show() != GUI::CDialog::eCONTROLLED_CLOSED;
    Release();
    SePa_Trace(QStringLiteral("CSelectivePainter::Show() -> Return value: %1").arg(int(result)));
    return result;
}

// Prepares a run for the host's current image. The masks and images are created at its size before
// the painter and the panels are set up on them. Any exception on the way ends in the same
// handler, which empties everything and returns false.
bool CSelectivePainter::Init(int maskTypes)
{
    const double start = MP_GetTimeStamp();
    // Starting from zero, a host that reports no size leads to 0 x 0, which the size check below
    // turns into an error.
    int w = 0, h = 0;
    PainterHost().currentImageBuffer(&w, &h);
    const QSize size(w, h);
    bool result = true;
    try {
        m_pMasks->tCreateMasks(size);
        m_pMasks->InitImages();
        m_pImages->tCreateImages(size);
        if (!m_pImages->IsCreated()) throw CSePa_ExceptionImagesNotAvailable();
        if (m_pImages->GetSize().width() <= 0 || m_pImages->GetSize().height() <= 0)
            throw Helper::CExceptionInvalidParameter();
        m_pPainter->Init(maskTypes);
        m_pCentralControls->Clear();
        m_pMainControls->Reset();
        m_pMaskControls->SetEnabledTypes(maskTypes);
        const int first = m_pMaskControls->FirstEnabledType();
        // Only type indexes 0 to 5 are accepted; a negative one is handled as an invalid parameter
        // and stops the opening.
        if (first < 0 || first > 5) throw Helper::CExceptionInvalidParameter();
        m_pPaintControls->InitBrushRanges();
    } catch (const std::exception& error) {
        // Emptied before the message appears, so no half-built state remains while the error
        // window is open.
        Clear();
        Helper::ShowCriticalError(error);
        result = false;
    }
    SePa_Trace(QStringLiteral("CSelectivePainter::Init() -> Time: %1 ms").arg(int(MP_GetElapsedTime(start))));
    return result;
}

void CSelectivePainter::Release()
{
    // Ends a run without calling DestroyMasks or tDestroyImages; emptying the containers is left
    // to Clear.
    m_pMainControls->SaveSectionState();
    m_pMainControls->Radar()->setPixmap(QPixmap());
    View()->ReleaseDisplay();
    m_pPainter->Release();
    m_pMasks->ReleaseImages();
}

void CSelectivePainter::Clear()
{
    SePa_Trace(QStringLiteral("CSelectivePainter::Clear()"));
    m_pMaskDisplayControls->Reset();
    m_pPaintControls->ResetPaintParams();
    m_pMaskControls->ResetTypes();
    // The containers are emptied before PrepareData, so that the block is rebuilt from their empty
    // state and keeps no pointer to freed buffers.
    m_pMasks->DestroyMasks();
    m_pImages->tDestroyImages();
    // With the containers empty the block holds no pointers and no sizes.
    m_pPainter->PrepareData(false);
    // The render holds its own copy of the block, which PrepareData does not reach, so it is
    // dropped separately.
    selective_painter::DropRenderCopy();
}

void CSelectivePainter::showEvent(QShowEvent* event)
{
    // The panels are refreshed and the selector is reset before the base class handles the event,
    // so the window does not first appear with the state of an earlier run.
    Update(3);
    Q_EMIT SigResetSelector();
    GUI::CDialog::showEvent(event);
}

void CSelectivePainter::reject()
{
    // QDialog sends Escape and the title bar's close button here. While the central controls show
    // a page other than 0, the call does nothing and the window stays open.
    if (m_pCentralControls->CurrentPage() == 0) GUI::CDialog::reject();
}

void CSelectivePainter::OnClose() { accept(); }

void CSelectivePainter::OnUpdate(quint32 flags) { Update(flags); }

void CSelectivePainter::Update(quint32 flags)
{
    // The flags reach only the view, the main controls and the mask controls; the other panels
    // refresh in full on each call.
    View()->Update(flags);
    m_pMainControls->Update(flags);
    m_pMaskDisplayControls->Refresh();
    m_pPaintControls->UpdateControls();
    m_pMaskControls->Update(flags);
    // Usable only on page 0, the page on which reject() also works, and not while the painter is
    // in mode 7.
    m_pPageControls->setEnabled(m_pPainter->GetMode() != 7 && m_pCentralControls->CurrentPage() == 0);
}

// ---- Geometry of the main window's image

void CSelectivePainter::PrepareExternalData()
{
    // Painter release steps that fill the block for the render (no images of a run).
    m_pPainter->PrepareData(false);
}

// Wraps a change to the containers. The render's copy is dropped first, because the operation may
// replace the buffers it points to, and the block is refilled afterwards. If the operation throws,
// masks and images may no longer match, for example with the masks mirrored and the images not, so
// both are emptied.
template <class F>
void CSelectivePainter::RunImageOperation(const char* name, F&& operation)
{
    SePa_Trace(QString::fromLatin1(name));
    selective_painter::DropRenderCopy();
    try {
        operation();
        PrepareExternalData();
    } catch (const std::exception& error) {
        Clear();
        Helper::ShowCriticalError(error);
    }
}

void CSelectivePainter::PerformCrop(int x0, int y0, int x1, int y1, int imageWidth, int imageHeight)
{
    if (!m_pMasks->IsCreated() && !m_pImages->IsCreated()) return;
    // The masks give the reference size; the images stand in when there are no masks.
    const QSize masks = m_pMasks->IsCreated() ? m_pMasks->GetSize() : m_pImages->GetSize();
    // A rectangle of another image size (the series at another resolution) is scaled to the masks.
    if (imageWidth > 0 && imageHeight > 0 && QSize(imageWidth, imageHeight) != masks) {
        // With masks 4000 wide and an image 3000 wide, the factor is 1.333, so x0 = 100 becomes
        // 133.33 and is rounded to 133. Each axis has its own factor.
        const double sx = double(masks.width()) / imageWidth, sy = double(masks.height()) / imageHeight;
        x0 = int(std::lround(x0 * sx));
        x1 = int(std::lround(x1 * sx));
        y0 = int(std::lround(y0 * sy));
        y1 = int(std::lround(y1 * sy));
    }
    const int all = -1;
    // A rectangle the containers refuse changes nothing: the masks stay, only the error is shown.
    try {
        m_pMasks->Crop(&all, x0, y0, x1, y1);
    } catch (const std::exception& error) {
        Helper::ShowCriticalError(error);
        return;
    }
    // By now the masks are already cropped. An exception from the images therefore takes the
    // wrapper's way out and empties both, instead of leaving them at different sizes.
    RunImageOperation("CSelectivePainter::PerformCrop()", [&] { m_pImages->Crop(&all, x0, y0, x1, y1); });
}

void CSelectivePainter::PerformMirror()
{
    RunImageOperation("CSelectivePainter::PerformMirror()", [this] {
        const int all = -1;
        m_pMasks->Mirror(&all);
        m_pImages->Mirror(&all);
    });
}

void CSelectivePainter::PerformFlip()
{
    RunImageOperation("CSelectivePainter::PerformFlip()", [this] {
        const int all = -1;
        m_pMasks->Flip(&all);
        m_pImages->Flip(&all);
    });
}

void CSelectivePainter::PerformRotateLeft()
{
    // No stored size is swapped here: paintWidth and paintHeight ask the mask container each time,
    // and the width and height members belong to the window.
    RunImageOperation("CSelectivePainter::PerformRotateLeft()", [this] {
        const int all = -1;
        m_pMasks->RotateLeft(&all);
        m_pImages->RotateLeft(&all);
    });
}

void CSelectivePainter::PerformRotateRight()
{
    RunImageOperation("CSelectivePainter::PerformRotateRight()", [this] {
        const int all = -1;
        m_pMasks->RotateRight(&all);
        m_pImages->RotateRight(&all);
    });
}

// ---- Views of the composite masks

void CSelectivePainter::SetSize(int width, int height)
{
    // Old data goes first in every case, so a zero or negative size simply leaves the painter
    // empty.
    Clear();
    if (width <= 0 || height <= 0) return;
    m_pMasks->tCreateMasks(QSize(width, height));
    m_pImages->tCreateImages(QSize(width, height));
    // Clear left the block without pointers, so it is filled again from the new containers.
    m_pPainter->PrepareData(false);
}

int CSelectivePainter::paintWidth() const { return m_pMasks->IsCreated() ? m_pMasks->GetSize().width() : 0; }

int CSelectivePainter::paintHeight() const { return m_pMasks->IsCreated() ? m_pMasks->GetSize().height() : 0; }

// The slot is first translated into the subtype id of the composite type. The result is null for a
// mask without data. It points into the container, so fetch it again after Clear, SetSize or a
// geometry call.
uint16_t* CSelectivePainter::Mask(int slot)
{
    const int id = CSePa_MaskDescription::sGetSubType(selective_painter::kCompositeType, slot);
    CSePa_MaskBuffer* mask = m_pMasks->GetMaskBuffer(CSePa_MaskDescription(selective_painter::kCompositeType, id));
    return mask->HasData() ? mask->GetData() : nullptr;
}

// Unlike Mask, this does not test for data and returns the parameters of a mask without pixels
// too.
SSePa_MaskBufferParam* CSelectivePainter::MaskParam(int slot)
{
    const int id = CSePa_MaskDescription::sGetSubType(selective_painter::kCompositeType, slot);
    return m_pMasks->GetMaskBuffer(CSePa_MaskDescription(selective_painter::kCompositeType, id))->GetParam();
}

// Images are addressed by the slot itself, without the id translation the masks need; a slot
// without data gives null.
uint16_t* CSelectivePainter::Image(int slot)
{
    CSePa_ImageBuffer* image = m_pImages->GetImageBuffer(slot);
    return image->HasData() ? image->GetData() : nullptr;
}
