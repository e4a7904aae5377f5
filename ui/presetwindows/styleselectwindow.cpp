/*
 * Lets the user pick an interface colour by pressing or dragging in a colour field, and keeps the
 * pick apart from the committed colour until it is confirmed. The field label turns a mouse
 * position into fractions and signals them; the window stores them as the marker, redraws the
 * field there and takes over the colour the drawing call returns. The bright switch selects the
 * palette for both the marker search and the drawing, so it has to be set before either.
 * setCurrentStyle must come before the window is shown, because showEvent derives the switch and
 * the marker from the committed colour.
 */
#include "ui/presetwindows/styleselectwindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>

#include "engine/core/mathutil.h"
#include "engine/core/services/colorwheel.h"
#include "gui/kit/screen.h"
#include "gui/kit/style.h"
#include "ui/docks/richtooltip.h"

namespace {

const char* const kFrameSheet = "QLabel { border-style: solid; border-width: 1px; border-color: black; }";

// Field and swatch sizes by screen class; the marker search runs on a coarser grid of the same field.
QSize FieldSize(bool large) { return large ? QSize(525, 225) : QSize(350, 150); }
int SwatchSide(bool large) { return large ? 225 : 150; }
int SearchColumns(bool large) { return large ? 675 : 400; }
constexpr int kSearchRows = 100;

// Sum of the red, green and blue bytes from which a colour opens with the bright palette.
constexpr int kBrightSum = 384;

// A width x height picture of 32-bit ARGB pixels as a pixmap; the pixels are copied.
QPixmap ToPixmap(const uint32_t* pixels, int width, int height)
{
    // The QImage only borrows the caller's buffer, with rows of 4 * width bytes and no padding, so
    // the buffer has to live until fromImage has made its own copy.
    const QImage wrapped(reinterpret_cast<const uchar*>(pixels), width, height, 4 * width, QImage::Format_ARGB32);
    return QPixmap::fromImage(wrapped);
}

}  // namespace

// ---- Colour field label

HDRStyleColorLabel::~HDRStyleColorLabel() = default;

void HDRStyleColorLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    report(event->position());
}

void HDRStyleColorLabel::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking is not switched on here, so Qt delivers moves only while a button is held:
    // dragging reports, hovering does not.
    QLabel::mouseMoveEvent(event);
    report(event->position());
}

void HDRStyleColorLabel::report(const QPointF& position)
{
    // Both sizes are divisors below.
    if (width() <= 0 || height() <= 0) return;
    // Kept off the very edges, where the field's marker would leave the picture.
    const float x = MP_clamp(float(position.x()) / float(width()), 0.001f, 0.999f);
    // During a drag Qt keeps sending moves after the pointer has left the label, so positions can
    // be negative or beyond the size. On a field 150 high, y = 30 gives 0.2 and y = -20 gives
    // 0.001.
    const float y = MP_clamp(float(position.y()) / float(height()), 0.001f, 0.999f);
    emit valueSelected(x, y);
}

// ---- Window

HDRStyleSelectWindow::HDRStyleSelectWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Interface Stil anpassen"));
    m_bLarge = GUI::IsLargeScreen();

    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(column);

    auto* group = new QGroupBox(tr("Stil anpassen"), this);
    group->setFixedWidth(m_bLarge ? 825 : 550);
    column->addWidget(group);
    auto* groupColumn = new QVBoxLayout(group);

    auto* pictures = new QHBoxLayout();
    groupColumn->addLayout(pictures);
    m_pColorField = new HDRStyleColorLabel(group);
    m_pColorField->setToolTip(RichToolTip(tr("Tooltip ColorSelectLabel")));
    m_pColorField->setScaledContents(true);
    m_pColorField->setFixedSize(FieldSize(m_bLarge));
    m_pColorField->setStyleSheet(QLatin1String(kFrameSheet));
    pictures->addWidget(m_pColorField, 0, Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_pColorField, &HDRStyleColorLabel::valueSelected, this, &HDRStyleSelectWindow::styleColorSelected);

    // The same label class as the field, but its valueSelected is not connected, so pressing the
    // swatch changes nothing.
    m_pSwatch = new HDRStyleColorLabel(group);
    m_pSwatch->setToolTip(RichToolTip(tr("Tooltip ColorLabel")));
    m_pSwatch->setScaledContents(true);
    m_pSwatch->setFixedSize(SwatchSide(m_bLarge), SwatchSide(m_bLarge));
    m_pSwatch->setStyleSheet(QLatin1String(kFrameSheet));
    pictures->addWidget(m_pSwatch, 0, Qt::AlignRight | Qt::AlignVCenter);

    auto* switches = new QHBoxLayout();
    groupColumn->addLayout(switches);
    m_pBrightCheckBox = new QCheckBox(tr("helles Design"), group);
    m_pBrightCheckBox->setToolTip(RichToolTip(tr("Tooltip helles Design")));
    m_pBrightCheckBox->setChecked(true);
    switches->addWidget(m_pBrightCheckBox, 0, Qt::AlignLeft | Qt::AlignBottom);
    // Wired to clicked, not toggled: when showEvent sets the box, no redraw starts before the new
    // marker has been found.
    connect(m_pBrightCheckBox, &QCheckBox::clicked, this, &HDRStyleSelectWindow::brightCheckBoxClicked);
    m_pRoundCheckBox = new QCheckBox(tr("rundes Design"), group);
    m_pRoundCheckBox->setToolTip(RichToolTip(tr("Tooltip rundes Design")));
    m_pRoundCheckBox->setChecked(true);
    switches->addWidget(m_pRoundCheckBox, 0, Qt::AlignLeft | Qt::AlignBottom);
    connect(m_pRoundCheckBox, &QCheckBox::clicked, this, &HDRStyleSelectWindow::borderCheckBoxClicked);

    auto* buttons = new QHBoxLayout();
    column->addLayout(buttons);
    buttons->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Fixed));
    const QSize buttonSize = m_bLarge ? QSize(126, 42) : QSize(86, 34);
    m_pConfirmButton = new QPushButton(tr("Übernehmen"), this);
    m_pConfirmButton->setFixedSize(buttonSize);
    m_pConfirmButton->setToolTip(RichToolTip(tr("tooltip Übernehmen")));
    buttons->addWidget(m_pConfirmButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRStyleSelectWindow::confirmClicked);
    m_pDiscardButton = new QPushButton(tr("Verwerfen"), this);
    m_pDiscardButton->setFixedSize(buttonSize);
    m_pDiscardButton->setToolTip(RichToolTip(tr("tooltip Verwerfen")));
    setRedButtonStyle(m_pDiscardButton);
    buttons->addWidget(m_pDiscardButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pDiscardButton, &QPushButton::clicked, this, &HDRStyleSelectWindow::discardClicked);
}

HDRStyleSelectWindow::~HDRStyleSelectWindow() = default;

void HDRStyleSelectWindow::setCurrentStyle(int color, bool roundDesign)
{
    m_iStyleColor = color;
    m_iWorkingColor = color;
    m_bRoundDesign = roundDesign;
    m_bWorkingRoundDesign = roundDesign;
    // setChecked does not emit clicked, so borderCheckBoxClicked does not run and the working flag
    // has to be set by hand above.
    m_pRoundCheckBox->setChecked(roundDesign);
}

void HDRStyleSelectWindow::showEvent(QShowEvent* event)
{
    // Only the three colour bytes count, whatever the top byte holds. 0x808080 sums to 3 * 128 =
    // 384 and opens bright; 0x7F7F7F sums to 381 and opens dark.
    const int sum = ((m_iStyleColor >> 16) & 0xFF) + ((m_iStyleColor >> 8) & 0xFF) + (m_iStyleColor & 0xFF);
    m_pBrightCheckBox->setChecked(sum >= kBrightSum);
    MP_FindStyleColorPosition(SearchColumns(m_bLarge), kSearchRows, m_iStyleColor, m_pBrightCheckBox->isChecked() ? 1 : 0,
                              &m_fMarkerX, &m_fMarkerY);
    // Drawing at the found marker also replaces the working colour with the one the field has
    // there.
    updateColorPreview(m_fMarkerX, m_fMarkerY);
    QDialog::showEvent(event);
}

void HDRStyleSelectWindow::updateColorPreview(float x, float y)
{
    const QSize field = FieldSize(m_bLarge);
    const std::size_t fieldPixels = std::size_t(field.width()) * std::size_t(field.height());
    // When the allocation fails, the field picture and the working colour stay as they were, and
    // the swatch below is still filled from that colour.
    if (std::unique_ptr<uint32_t[]> pixels(new (std::nothrow) uint32_t[fieldPixels]); pixels) {
        m_iWorkingColor = MP_DrawStyleColorField(pixels.get(), field.width(), field.height(), field.width(), x, y,
                                                 m_pBrightCheckBox->isChecked() ? 1 : 0);
        m_pColorField->setPixmap(ToPixmap(pixels.get(), field.width(), field.height()));
    }

    const int side = SwatchSide(m_bLarge);
    const std::size_t swatchPixels = std::size_t(side) * std::size_t(side);
    std::unique_ptr<uint32_t[]> swatch(new (std::nothrow) uint32_t[swatchPixels]);
    if (!swatch) return;
    // The pixmap is built from ARGB pixels, so the alpha byte is forced to full; 0x00336699
    // becomes 0xFF336699, while a zero alpha would leave the swatch invisible.
    const uint32_t opaque = 0xFF000000u | (uint32_t(m_iWorkingColor) & 0xFFFFFFu);
    std::fill(swatch.get(), swatch.get() + swatchPixels, opaque);
    m_pSwatch->setPixmap(ToPixmap(swatch.get(), side, side));
}

void HDRStyleSelectWindow::styleColorSelected(float x, float y)
{
    m_fMarkerX = x;
    m_fMarkerY = y;
    updateColorPreview(x, y);
}

// The palette changes under the unmoved marker, and with it the working colour.
void HDRStyleSelectWindow::brightCheckBoxClicked() { updateColorPreview(m_fMarkerX, m_fMarkerY); }

// Touches the working flag only; confirmClicked carries it over into the committed one.
void HDRStyleSelectWindow::borderCheckBoxClicked() { m_bWorkingRoundDesign = m_pRoundCheckBox->isChecked(); }

// The committed colour and corner flag are left alone, so the caller reads back what it handed in.
void HDRStyleSelectWindow::discardClicked() { close(); }

void HDRStyleSelectWindow::confirmClicked()
{
    // Both values are committed before close(), so they are in place by the time the caller gets
    // control back.
    m_iStyleColor = m_iWorkingColor;
    m_bRoundDesign = m_bWorkingRoundDesign;
    close();
}

void HDRStyleSelectWindow::done(int result) { QDialog::done(result); }
