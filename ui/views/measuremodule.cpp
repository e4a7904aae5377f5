#include "ui/views/measuremodule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <iostream>

#include "engine/core/services/display.h"
#include "gui/base/helpers.h"
#include "gui/base/program.h"
#include "gui/kit/kit_helpers.h"
#include "ui/mainwindow/mainwindow.h"

namespace MeasureModule {

namespace {
// Each wheel step or zoom button multiplies the zoom by this, or divides by it.
constexpr float kZoomStep = 1.1f;

SSource ResultSource()
{
    SSource s;
    if (g_pMainWindow != nullptr) s.pixels = g_pMainWindow->resultImageBuffer(s.width, s.height);
    return s;
}
}  // namespace

void CLine::Assign(const CLine& other)
{
    *this = other;
    m_bFlag2 = false;
}

float CLine::Length() const
{
    const QPointF d = m_B.m_Position - m_A.m_Position;
    return float(std::sqrt(d.x() * d.x() + d.y() * d.y()));
}

void CElement::SetAround(const QPointF& centre)
{
    m_A.m_Position = centre - QPointF(0.25, 0.25);
    m_B.m_Position = centre + QPointF(0.25, 0.25);
}

QString profilesFolder() { return Program::UserDataFolder() + QStringLiteral("Measure Profiles"); }

QString profileFolder(int number)
{
    if (number < 0) return QString();
    const QString folder = profilesFolder() + QStringLiteral("/Profile%1").arg(number);
    QDir().mkpath(folder);
    return folder;
}

float MaxZoom(const QSizeF& view, const QSizeF& image, float maxFactor)
{
    if (view.isEmpty() || image.isEmpty()) return 0.0f;
    const float minimum = Helper::MinZoomFactor();
    return std::max({float(image.width() / view.width()) * maxFactor, float(image.height() / view.height()) * maxFactor,
                     minimum});
}

float ZoomForPixelRatio(const QSizeF& view, const QSizeF& image, float ratio)
{
    if (view.isEmpty() || image.isEmpty()) return Helper::MinZoomFactor();
    return std::max({float(image.width() / view.width()) * ratio, float(image.height() / view.height()) * ratio,
                     Helper::MinZoomFactor()});
}

// ---- The image view

CImage::CImage(QWidget* parent) : GUI::CBaseLabel(parent), m_Source(ResultSource)
{
    setMinimumSize(200, 150);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSizeF CImage::ViewSize() const { return GetInnerRect().size(); }

float CImage::MaxZoom() const { return MeasureModule::MaxZoom(ViewSize(), m_Display.size(), Helper::MaxZoomFactor()); }

float CImage::ZoomForPixelRatio(float ratio) const
{
    return MeasureModule::ZoomForPixelRatio(ViewSize(), m_Display.size(), ratio);
}

bool CImage::UpdateDisplayImage()
{
    const SSource s = m_Source ? m_Source() : SSource();
    if (s.pixels == nullptr || s.width <= 0 || s.height <= 0) return false;
    m_Buffer.tCreate(std::uint64_t(s.width) * std::uint64_t(s.height), Helper::eCP_ON_CREATE);
    MP_ConvertRGB48ToARGB32(s.width, s.height, s.pixels, m_Buffer.GetData());
    m_Display = QImage(reinterpret_cast<uchar*>(m_Buffer.GetData()), s.width, s.height, 4 * s.width,
                       QImage::Format_ARGB32);
    UpdateViewGeometry();
    return true;
}

void CImage::UpdateViewGeometry()
{
    const QSizeF v = ViewSize();
    if (m_fFactor <= 0.0f || v.isEmpty() || m_Display.isNull()) return;
    const QSizeF fitted = Helper::FitSizeF(v, QSizeF(m_Display.size()), 0);
    m_Zoomed = fitted * m_fFactor;
    const auto axis = [](double view, double zoomed, double centre) {
        return zoomed > view ? std::clamp(centre, 0.5 * view / zoomed, 1.0 - 0.5 * view / zoomed) : 0.5;
    };
    m_Centre = QPointF(axis(v.width(), m_Zoomed.width(), m_Centre.x()), axis(v.height(), m_Zoomed.height(), m_Centre.y()));
    m_Offset = QPointF(v.width() / 2 - m_Centre.x() * m_Zoomed.width(), v.height() / 2 - m_Centre.y() * m_Zoomed.height());
    const QRectF visible = QRectF(-m_Offset, v).intersected(QRectF(QPointF(0, 0), m_Zoomed));
    m_Area = QRectF(visible.x() / m_Zoomed.width(), visible.y() / m_Zoomed.height(), visible.width() / m_Zoomed.width(),
                    visible.height() / m_Zoomed.height());
}

void CImage::SetZoomParamRel(const QPointF& centre, float factor)
{
    std::cout << "MeasureModule::CImage::SetZoomParamRel()" << std::endl;
    m_Centre = centre;
    // An empty view or image has no largest zoom: the factor stays at or below the fitted view.
    m_fFactor = std::max(0.0f, std::min(std::max(factor, Helper::MinZoomFactor()), std::max(MaxZoom(), 0.0f)));
    if (MaxZoom() <= 0.0f) m_fFactor = std::min(factor, Helper::MinZoomFactor());
    UpdateViewGeometry();
    emit SigSetZoomArea(m_Area);
    update();
}

void CImage::OnWheel(int delta)
{
    if (!isVisible()) return;
    SetZoomParamRel(m_Centre, m_fFactor * (delta < 0 ? 1.0f / kZoomStep : kZoomStep));
    emit SigUpdate(0);
}

void CImage::OnZoomIn()
{
    if (!isVisible()) return;
    SetZoomParamRel(m_Centre, m_fFactor * kZoomStep);
    emit SigUpdate(0);
}

void CImage::OnZoomOut()
{
    if (!isVisible()) return;
    SetZoomParamRel(m_Centre, m_fFactor / kZoomStep);
    emit SigUpdate(0);
}

void CImage::OnZoom1To1()
{
    if (!isVisible()) return;
    SetZoomParamRel(m_Centre, ZoomForPixelRatio(1.0f));
    emit SigUpdate(0);
}

void CImage::OnSetZoomCenter(QPointF centre)
{
    if (isVisible()) SetZoomParamRel(centre, m_fFactor);
}

void CImage::Update(unsigned flags)
{
    std::cout << "MeasureModule::CImage::Update()" << std::endl;
    const bool rebuilt = (flags & eREBUILD_VIEW) != 0 && UpdateDisplayImage();
    SetZoomParamRel(m_Centre, m_fFactor);
    if (rebuilt || (flags & eREPAINT_VIEW) != 0) update();
}

void CImage::AddElement()
{
    CElement e;
    e.m_pOwner = this;
    e.m_iKind = 1;
    e.SetAround(QPointF(0.5, 0.5));
    m_Elements.push_back(e);
}

CElement CImage::SelectedElement() const
{
    for (const CElement& e : m_Elements)
        if (e.m_bFlag1 || e.m_A.m_bFlag1 || e.m_B.m_bFlag1) return e;
    return CElement();
}

bool CImage::LoadReferenceImageOfProfile(const QString& path)
{
    std::cout << "MeasureModule::CImage::LoadReferenceImageOfProfile(): " << path.toStdString() << std::endl;
    QImage picture;
    if (!QFileInfo(path).isFile() || !picture.load(path)) return false;
    picture = picture.convertToFormat(QImage::Format_RGBX64);
    const int w = picture.width(), h = picture.height();
    std::vector<uint16_t> buffer(std::size_t(w) * std::size_t(h) * 3);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint16_t*>(picture.constScanLine(y));
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) buffer[(std::size_t(y) * w + x) * 3 + c] = row[x * 4 + c];
    }
    m_Reference = std::move(buffer);
    m_ReferenceSize = QSize(w, h);
    return true;
}

void CImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), BackgroundColor());
    if (m_Display.isNull() || m_Zoomed.isEmpty()) return;
    const QPointF origin = GetInnerRect().topLeft() + m_Offset;
    painter.drawImage(QRectF(origin, m_Zoomed), m_Display);
    painter.setPen(QPen(Qt::yellow, 2));
    for (const CElement& e : m_Elements) {
        const auto at = [&](const QPointF& f) {
            return origin + QPointF(f.x() * m_Zoomed.width(), f.y() * m_Zoomed.height());
        };
        painter.drawLine(at(e.m_A.m_Position), at(e.m_B.m_Position));
    }
}

void CImage::resizeEvent(QResizeEvent* event)
{
    UpdateViewGeometry();
    GUI::CBaseLabel::resizeEvent(event);
}

// ---- Controls

CRadarControls::CRadarControls(QWidget* parent, CImage* image) : QWidget(parent), m_pImage(image)
{
    auto* layout = new QHBoxLayout(this);
    m_pZoomSlider = new QSlider(Qt::Horizontal, this);
    m_pZoomSlider->setRange(0, 1000);
    m_pGridBox = new QComboBox(this);
    m_pGridBox->addItems({QStringLiteral("Gridtype None"), QStringLiteral("Gridtype Rectangle"),
                          QStringLiteral("Gridtype Circle")});
    m_pGridSizeSlider = new QSlider(Qt::Horizontal, this);
    m_pGridSizeSlider->setRange(0, 1000);
    m_pGridSizeSlider->setValue(500);
    auto* gridOnly = new QCheckBox(tr("Nur Raster"), this);
    for (QWidget* w : std::initializer_list<QWidget*>{m_pZoomSlider, m_pGridBox, m_pGridSizeSlider, gridOnly})
        layout->addWidget(w);
    connect(m_pZoomSlider, &QSlider::sliderReleased, this, &CRadarControls::OnZoom);
    connect(m_pGridBox, &QComboBox::currentIndexChanged, this, &CRadarControls::OnGridSelected);
    connect(m_pGridSizeSlider, &QSlider::sliderReleased, this, &CRadarControls::OnGridSize);
    connect(gridOnly, &QCheckBox::toggled, this, &CRadarControls::OnGridOnly);
}

void CRadarControls::OnGridSelected(int index)
{
    std::cout << "MeasureModule::OnGridSelected(): " << index << std::endl;
    if (index < 0 || index > 2) return;
    m_iGridType = index;
    emit SigUpdate(0);
}

void CRadarControls::OnGridSize()
{
    m_fGridSize = float(m_pGridSizeSlider->value()) / 1000.0f;
    std::cout << "MeasureModule::CRadarControls::OnGridSize(): " << m_fGridSize << std::endl;
    emit SigUpdate(0);
}

void CRadarControls::OnGridOnly(bool only)
{
    std::cout << "MeasureModule::CRadarControls::OnGridOnly(): " << only << std::endl;
    m_bGridOnly = only;
    emit SigUpdate(0);
}

void CRadarControls::OnZoom()
{
    std::cout << "MeasureModule::CRadarControls::OnZoom()" << std::endl;
    const float top = Helper::LogBase(kZoomStep, m_pImage->MaxZoom());
    if (top > 0.0f) {
        const float p = std::clamp(float(m_pZoomSlider->value()) / 1000.0f * top, 0.0f, top);
        m_pImage->SetZoomParamRel(m_pImage->ZoomCentre(), std::pow(kZoomStep, p));
    }
    emit SigUpdate(0);
}

CMeasureControls::CMeasureControls(QWidget* parent, CImage* image) : QWidget(parent), m_pImage(image)
{
    auto* layout = new QHBoxLayout(this);
    auto* line = new QPushButton(tr("Linie"), this);
    connect(line, &QPushButton::clicked, this, [this] { OnElement(0); });
    layout->addWidget(line);
}

void CMeasureControls::OnElement(int index)
{
    std::cout << "MeasureModule::CMeasureControls::OnElement -> Element: " << index << std::endl;
    if (index < 0 || index > 4) return;
    m_pImage->AddElement();
    emit SigUpdate(3);
}

}  // namespace MeasureModule

CMeasureModule::CMeasureModule(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Messmodul"));
    auto* layout = new QVBoxLayout(this);
    m_pShowReference = new QCheckBox(tr("Referenzbild zeigen"), this);
    layout->addWidget(m_pShowReference);
    m_pImage = new MeasureModule::CImage(this);
    layout->addWidget(m_pImage, 1);
    m_pRadarControls = new MeasureModule::CRadarControls(this, m_pImage);
    layout->addWidget(m_pRadarControls);
    m_pMeasureControls = new MeasureModule::CMeasureControls(this, m_pImage);
    layout->addWidget(m_pMeasureControls);
    auto* close = new QPushButton(tr("Schließen"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignRight);
    connect(m_pShowReference, &QCheckBox::toggled, this, &CMeasureModule::OnShowReferenceImage);
    connect(m_pImage, &MeasureModule::CImage::SigUpdate, this, &CMeasureModule::OnUpdate);
    connect(m_pRadarControls, &MeasureModule::CRadarControls::SigUpdate, this, &CMeasureModule::OnUpdate);
    connect(m_pMeasureControls, &MeasureModule::CMeasureControls::SigUpdate, this, &CMeasureModule::OnUpdate);
}

void CMeasureModule::OnShowReferenceImage()
{
    std::cout << "MeasureModule::CTopControls::OnShowReferenceImage()" << std::endl;
    m_bShowReference = m_pShowReference->isChecked();
    if (m_bShowReference) {
        m_pImage->SetSource([image = m_pImage] {
            MeasureModule::SSource s;
            if (!image->ReferenceBuffer().empty()) {
                s.pixels = image->ReferenceBuffer().data();
                s.width = image->ReferenceSize().width();
                s.height = image->ReferenceSize().height();
            }
            return s;
        });
    } else {
        m_pImage->SetSource([] {
            MeasureModule::SSource s;
            if (g_pMainWindow != nullptr) s.pixels = g_pMainWindow->resultImageBuffer(s.width, s.height);
            return s;
        });
    }
    OnUpdate(15);
}

void CMeasureModule::OnUpdate(unsigned flags)
{
    std::cout << "CMeasureModule;:OnUpdate(): " << flags << std::endl;
    m_pImage->Update(flags);
}
