/*
 * Builds a scrolling column of clickable thumbnails, one for each ordinary exposure of the loaded
 * series, and tracks which one is selected. Rebuild creates the entries and connects clicks
 * through a signal mapper, so a click arrives as a list position, moves the selection and is
 * announced with SigUpdate. Thumbnails are computed lazily: a request stays pending until an
 * Update call finds the label on screen, and scrolling emits SigUpdate while some are still
 * pending. The labels share one scratch buffer.
 */
#include "ui/tools/rawadjust/rawexposures.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalMapper>
#include <QVBoxLayout>

#include "gui/base/helpers.h"
#include "gui/kit/screen.h"
#include "gui/kit/style.h"
#include "model/series.h"
#include "ui/tools/rawadjust/rawcontrol.h"

namespace raw_exposures {

// One function-local buffer serves every thumbnail label through GetScratchBuffer and lives until
// the program ends. Its content belongs to no particular label, so nothing in it may be relied on
// once another thumbnail has used it.
Helper::CGrowingBuffer<uint16_t>& ThumbnailBuffer()
{
    static Helper::CGrowingBuffer<uint16_t> buffer;
    return buffer;
}

}  // namespace raw_exposures

// ---- Thumbnail

CRawModuleExposureLabel::CRawModuleExposureLabel(CRawModuleExposure* owner, IRawModuleBusyLock* lock)
    : CRawModuleLabel(owner, true, lock), m_pOwner(owner)
{
    setFixedSize(ThumbnailSize(RawColumnExtraWidth()));
}

// Keeps a 4:3 shape as the column widens: 0 gives 160 × 120, 40 gives 200 × 150. The height is an
// integer division and drops any fraction.
QSize CRawModuleExposureLabel::ThumbnailSize(int widening) { return {widening + 160, (3 * widening + 480) / 4}; }

Helper::CGrowingBuffer<uint16_t>& CRawModuleExposureLabel::GetScratchBuffer() { return raw_exposures::ThumbnailBuffer(); }

void CRawModuleExposureLabel::Update(bool recalculate, const SRawModuleData& data)
{
    if (recalculate)
        RequestCalculation();
    else if (!IsPending())
        update();
    // Tested after the request above, so a visible label can start at once. One that is scrolled
    // out of view has an empty visible region and stays pending for a later call.
    if (IsPending() && !visibleRegion().isEmpty()) StartCalculation(m_pOwner->ExposureIndex(), data);
}

void CRawModuleExposureLabel::Clear() { ClearLabel(); }

void CRawModuleExposureLabel::paintEvent(QPaintEvent* event)
{
    const QRect contents = contentsRect();
    {
        // The inner scope ends this painter before the base class paints, because Qt allows only
        // one active painter on a widget at a time.
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(contents, GUI::CBaseLabel::BackgroundColor());
        const QPixmap pm = pixmap();
        if (!pm.isNull()) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
            const QSize size = Helper::FitSize(contents.size(), pm.size(), 0);
            // Centres the fitted image; an odd remainder rounds up, so 53 spare pixels give an
            // offset of 27. The offset never goes below 0.
            const int x = std::max(0, int(std::lround((contents.width() - size.width()) / 2.0)));
            const int y = std::max(0, int(std::lround((contents.height() - size.height()) / 2.0)));
            painter.drawPixmap(QRect(contents.topLeft() + QPoint(x, y), size), pm);
        }
        if (m_pOwner->IsSelected()) {
            bool ok = false;
            const QString text = GUI::Style().applyStyleSheetPlaceholders(QStringLiteral("STYLE_SELECTCOLOR"));
            const uint rgb = text.trimmed().remove(QLatin1Char('#')).toUInt(&ok, 16);
            // The frame is drawn only if the style placeholder resolved to a hexadecimal number,
            // with or without a leading #.
            if (ok) {
                const QColor frame[4] = {QColor(0x2E, 0x2E, 0x2E), QColor::fromRgb(QRgb(rgb)), QColor::fromRgb(QRgb(rgb)),
                                         QColor(0x2E, 0x2E, 0x2E)};
                painter.setBrush(Qt::NoBrush);
                for (int i = 0; i < 4; ++i) {
                    painter.setPen(frame[i]);
                    // Four nested one-pixel outlines, dark, select colour twice, dark. A one-pixel
                    // pen draws a rectangle one pixel wider and higher than its size, hence the
                    // extra -1 that keeps the right and bottom edges inside the contents.
                    painter.drawRect(contents.adjusted(i, i, -i - 1, -i - 1));
                }
            }
        }
    }
    CRawModuleLabel::paintEvent(event);
}

// ---- Entry

CRawModuleExposure::CRawModuleExposure(QWidget* parent, IRawModuleBusyLock* lock) : QGroupBox(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    m_pThumbnail = new CRawModuleExposureLabel(this, lock);
    layout->addWidget(m_pThumbnail, 0, Qt::AlignHCenter);
    m_pMasterLabel = new QLabel(tr("Masterbild"), this);
    layout->addWidget(m_pMasterLabel, 0, Qt::AlignLeft);
    // Must follow the creation of both children, since Clear uses them.
    Clear();
}

void CRawModuleExposure::Clear()
{
    m_bSelected = m_bMaster = false;
    m_iExposureIndex = -1;
    m_pThumbnail->Clear();
    m_pMasterLabel->hide();
    setTitle(QStringLiteral("___EMPTY___"));
}

void CRawModuleExposure::SetSelected(bool selected)
{
    if (m_bSelected == selected) return;
    m_bSelected = selected;
    m_pThumbnail->update();
}

void CRawModuleExposure::UpdateTitle()
{
    CExposureSeries* series = RawModuleSeries();
    // Without a valid exposure the title stays as it was, for example the placeholder set by
    // Clear.
    if (series == nullptr || m_iExposureIndex < 0 || m_iExposureIndex >= series->Count()) return;
    const CExposure* exposure = series->Exposure(m_iExposureIndex);
    if (exposure == nullptr) return;
    const QString name = exposure->GetFileName();
    // Two average characters of room are left for the group box's title margins.
    const int room = width() - 2 * QFontMetrics(font()).averageCharWidth();
    setTitle(Helper::ElideToWidth(name, QStringLiteral("..."), font(), room));
    setToolTip(RawToolTip(name));
}

void CRawModuleExposure::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) emit SigClicked();
    QGroupBox::mousePressEvent(event);
}

void CRawModuleExposure::showEvent(QShowEvent* event)
{
    UpdateTitle();
    // The master flag takes effect on the label here, each time the entry is shown.
    m_pMasterLabel->setVisible(m_bMaster);
    QGroupBox::showEvent(event);
}

void CRawModuleExposure::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    // The elided title depends on the width, so it is computed again after each resize.
    UpdateTitle();
}

// ---- Strip

CRawModuleExposureSeries::CRawModuleExposureSeries(QWidget* parent, IRawModuleBusyLock* lock)
    : QScrollArea(parent), m_pLock(lock)
{
    // 50 pixels wider than a thumbnail, whatever the extra width, which leaves room for margins
    // and the permanent scroll bar.
    setFixedWidth(RawColumnExtraWidth() + 210);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CRawModuleExposureSeries::OnSliderValueChanged);
    auto* inner = new QWidget(this);
    m_pLayout = new QVBoxLayout(inner);
    // Makes the inner widget follow the layout's size hint, so the scroll range adapts as Rebuild
    // adds entries and Clear removes them.
    m_pLayout->setSizeConstraint(QLayout::SetFixedSize);
    setWidget(inner);
    m_pMapper = new QSignalMapper(this);
    connect(m_pMapper, &QSignalMapper::mappedInt, this, &CRawModuleExposureSeries::OnExposureClicked);
}

CRawModuleExposureSeries::~CRawModuleExposureSeries() { Clear(); }

void CRawModuleExposureSeries::Clear()
{
    while (!m_Entries.isEmpty()) {
        CRawModuleExposure* entry = m_Entries.takeFirst();
        m_pMapper->removeMappings(entry);
        m_pLayout->removeWidget(entry);
        delete entry;
    }
}

void CRawModuleExposureSeries::Rebuild()
{
    Clear();
    CExposureSeries* series = RawModuleSeries();
    if (series != nullptr) {
        for (int i = 0; i < series->Count(); ++i) {
            const CExposure* exposure = series->Exposure(i);
            // Skipped exposures make list positions differ from series indices: if exposure 0 is
            // dark, entry 0 carries exposure 1. The entry therefore stores its series index, while
            // the mapper below uses the list position.
            if (exposure == nullptr || exposure->m_bDark || exposure->m_bFlat || exposure->m_bSynthetic) continue;
            auto* entry = new CRawModuleExposure(widget(), m_pLock);
            entry->SetExposureIndex(i);
            entry->SetMaster(exposure->m_bMaster);
            connect(entry->Thumbnail(), &CRawModuleLabel::SigUpdate, this, &CRawModuleExposureSeries::SigUpdate);
            m_pLayout->addWidget(entry);
            m_Entries.append(entry);
        }
    }
    for (int i = 0; i < m_Entries.size(); ++i) {
        CRawModuleExposure* entry = m_Entries[i];
        m_pMapper->setMapping(entry, i);
        connect(entry, &CRawModuleExposure::SigClicked, m_pMapper, qOverload<>(&QSignalMapper::map));
        // With several masters the last one ends up selected; with none, nothing is selected and
        // SelectedExposure returns -1.
        if (entry->IsMaster()) {
            for (CRawModuleExposure* other : m_Entries) other->SetSelected(false);
            entry->SetSelected(true);
        }
    }
    // A single exposure leaves nothing to choose, so the strip shows only from two entries on.
    setVisible(m_Entries.size() > 1);
}

int CRawModuleExposureSeries::GetSelectedPosition() const
{
    for (int i = 0; i < m_Entries.size(); ++i)
        if (m_Entries[i]->IsSelected()) return i;
    return -1;
}

int CRawModuleExposureSeries::SelectedExposure() const
{
    const int position = GetSelectedPosition();
    return position >= 0 ? m_Entries[position]->ExposureIndex() : -1;
}

void CRawModuleExposureSeries::OnExposureClicked(int position)
{
    if (position >= 0 && position < m_Entries.size()) {
        for (CRawModuleExposure* entry : m_Entries) entry->SetSelected(false);
        m_Entries[position]->SetSelected(true);
    }
    // Sent after the selection has moved, so a receiver already reads the new one from
    // SelectedExposure. Clicking the selected entry again also sends it.
    emit SigUpdate(5);
}

void CRawModuleExposureSeries::OnSliderValueChanged(int value)
{
    (void)value;
    for (const CRawModuleExposure* entry : m_Entries)
        if (entry->Thumbnail()->IsPending()) {
            // One signal is enough however many thumbnails are pending, as UpdateThumbnails goes
            // through all entries.
            emit SigUpdate(4);
            return;
        }
}

void CRawModuleExposureSeries::UpdateThumbnails(bool recalculate, const SRawModuleData& data)
{
    // While the strip is hidden no calculation is requested or started.
    if (!isVisible()) return;
    for (CRawModuleExposure* entry : m_Entries) entry->Thumbnail()->Update(recalculate, data);
}

void CRawModuleExposureSeries::showEvent(QShowEvent* event)
{
    QScrollArea::showEvent(event);
    const int position = GetSelectedPosition();
    if (position >= 0) {
        // Starting from the bottom makes the next call scroll upwards only as far as needed, so a
        // selected entry further up ends near the top of the view, with a margin of 50 pixels.
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
        ensureWidgetVisible(m_Entries[position], 50, 50);
    } else {
        verticalScrollBar()->setValue(verticalScrollBar()->minimum());
    }
}
