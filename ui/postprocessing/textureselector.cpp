/*
 * Lets the user pick a texture slot from a modal grid of thumbnails. chooseTexture first has
 * prepare derive the count, the candidate layouts and the chosen layout from the range and the
 * screen, then blocks in exec. Showing the dialog runs fillGrid, which gives the buttons their
 * pictures and uses the slot numbers as their button group ids. A press therefore arrives in
 * OnTextureSelected as the slot itself, goes into m_iValue and ends exec. Since prepare puts the
 * current value into m_iValue beforehand, closing the window returns it unchanged.
 */
#include "ui/postprocessing/textureselector.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QIcon>
#include <QPainter>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

#include "engine/core/services/views.h"
#include "gui/kit/buttons.h"
#include "gui/kit/hdrslider.h"
#include "gui/kit/screen.h"
#include "gui/kit/style.h"
#include "ui/mainwindow/threadsafepixmap.h"

namespace texture_grid {

namespace {

// Columns x rows of the candidates, by growing capacity: 3, 4, 6, 8, 10, 12, 15, 18, 21, 24, 28, 30, 32,
// 36, 40, 45 and 50 textures.
constexpr int kGrids[kCandidates][2] = {{3, 1}, {4, 1}, {6, 1}, {4, 2}, {5, 2}, {4, 3}, {5, 3}, {6, 3}, {7, 3},
                                        {6, 4}, {7, 4}, {6, 5}, {8, 4}, {9, 4}, {8, 5}, {9, 5}, {10, 5}};
// Must stay twice kPadding: Candidates subtracts it from the cell, and fillGrid adds the padding
// back on both sides, so a button is exactly one cell wide.
constexpr int kCellMargin = 10;  // space between icons: the padding on both sides
constexpr int kPadding = 5;
constexpr QRgb kDarkLine = 0x2E2E2E;

}  // namespace

QSize AvailableArea(QSize screen)
{
    // A 1920 x 1080 screen gives 1344 x 756.
    return QSize(int(0.7f * float(screen.width())), int(0.7f * float(screen.height())));
}

std::array<STextureGridLayout, kCandidates> Candidates(QSize available)
{
    std::array<STextureGridLayout, kCandidates> out{};
    for (int n = 0; n < kCandidates; ++n) {
        const int columns = kGrids[n][0], rows = kGrids[n][1];
        // With 1344 x 756 available, 4 x 2 gives min(336 - 10, 378 - 10) = 326 and 10 x 5 gives
        // min(134 - 10, 151 - 10) = 124.
        const int sx = available.width() / columns - kCellMargin;
        const int sy = available.height() / rows - kCellMargin;
        if (sx > 0 && sy > 0) out[size_t(n)] = {columns, rows, std::min(sx, sy), kPadding};
    }
    return out;
}

int ChooseLayout(const std::array<STextureGridLayout, kCandidates>& candidates, int count)
{
    // Relies on kGrids being sorted by capacity. Seven textures skip 3, 4 and 6 and take 4 x 2 at
    // index 3. A candidate that did not fit has capacity 0, so a positive count passes over it.
    for (int n = 0; n < kCandidates; ++n)
        if (candidates[size_t(n)].columns * candidates[size_t(n)].rows >= count) return n;
    return kCandidates - 1;
}

void DrawSelectionFrame(QImage& thumbnail, int size, QRgb selectColor, bool largeDesktop)
{
    // A one-pixel pen outlines a rectangle from its top-left corner to one pixel past its bottom-right one,
    // so the outer square (0, 0)-(size - 2, size - 2) covers the thumbnail's outermost pixels.
    auto square = [size](int m) { return QRect(QPoint(m, m), QPoint(size - 2 - m, size - 2 - m)); };
    QPainter painter(&thumbnail);
    painter.setPen(QPen(QColor::fromRgb(selectColor), 1));
    painter.setBrush(Qt::NoBrush);
    QList<QRect> outer;
    // Each square lies one pixel further in, so the coloured rings fill insets 0 to 3 on a large
    // desktop and 0 to 1 otherwise; the dark line starts at the next inset.
    for (int m = 0; m < (largeDesktop ? 4 : 2); ++m) outer.append(square(m));
    painter.drawRects(outer.constData(), int(outer.size()));
    painter.setPen(QPen(QColor::fromRgb(kDarkLine), 1));
    if (largeDesktop) {
        const QRect inner[2] = {square(4), square(5)};
        painter.drawRects(inner, 2);
    } else {
        painter.drawRect(square(2));
    }
}

QRgb StyleSelectColor()
{
    bool ok = false;
    const uint rgb = GUI::Style().applyStyleSheetPlaceholders(QStringLiteral("STYLE_SELECTCOLOR")).toUInt(&ok, 16);
    // The mask keeps the low 24 bits, so a leading alpha byte is dropped: FF3A7BC8 becomes 3A7BC8.
    return ok ? QRgb(rgb & 0xFFFFFFu) : QRgb(0xFF0000);
}

}  // namespace texture_grid

CTextureSelector::CTextureSelector(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Texture Selector"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);

    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The window follows its size hint and cannot be resized by hand, so it shrinks or grows with
    // the number of buttons fillGrid shows.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* grid = new QGridLayout();
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(grid);

    m_pButtonGroup = new QButtonGroup(this);
    m_pButtonGroup->setExclusive(false);
    // idPressed fires when the mouse button goes down, so the dialog closes without waiting for
    // the release.
    connect(m_pButtonGroup, &QButtonGroup::idPressed, this, &CTextureSelector::OnTextureSelected);
    for (int r = 0; r < texture_grid::kRows; ++r)
        for (int k = 0; k < texture_grid::kColumns; ++k) {
            const int index = texture_grid::kColumns * r + k;
            auto* button = new GUI::CPushButton(this, false);
            // A button that offers no texture carries a negative id of its own (the group refuses -1).
            m_pButtonGroup->addButton(button, -2 - index);
            grid->addWidget(button, r, k);
            m_pButtons[size_t(index)] = button;
        }
}

CTextureSelector::~CTextureSelector() = default;

int CTextureSelector::chooseTexture(const HDRSlider* slider)
{
    if (slider == nullptr) return -1;
    return chooseTexture(slider->minimum(), slider->maximum(), slider->value());
}

int CTextureSelector::chooseTexture(int minimum, int maximum, int value, QSize screen)
{
    // A refused range returns the caller's value without opening the window.
    if (!prepare(minimum, maximum, value, screen)) return value;
    exec();
    return m_iValue;
}

bool CTextureSelector::prepare(int minimum, int maximum, int value, QSize screen)
{
    if (screen.isEmpty()) screen = desktopScreenGeometry().size();
    const QSize available = texture_grid::AvailableArea(screen);
    m_iAvailableWidth = available.width();
    m_iAvailableHeight = available.height();
    m_Layouts = texture_grid::Candidates(available);
    m_iMinimum = minimum;
    m_iMaximum = maximum;
    // 64-bit difference: a range read from a catalogue may span the whole int range.
    m_iCount = int(std::clamp<qint64>(qint64(maximum) - qint64(minimum) + 1, -1, 1 << 30));
    m_iValue = value;
    // A range of 0 to 11 has 12 textures and takes 4 x 3 at index 5. A count of 0 or less takes
    // index 0, but the check below then refuses the range.
    m_iLayout = texture_grid::ChooseLayout(m_Layouts, m_iCount);
    return m_iMinimum >= 0 && m_iMaximum >= 0 && m_iCount > 0 && m_iValue >= 0;
}

void CTextureSelector::OnTextureSelected(int id)
{
    if (id < 0) return;  // a button without texture is disabled and never pressed
    // Must be stored before accept(), because chooseTexture reads m_iValue as soon as exec
    // returns.
    m_iValue = id;
    accept();
}

void CTextureSelector::showEvent(QShowEvent* event)
{
    // Repeats the test of prepare, since the dialog can also be shown without it; the initial -1
    // values then leave the grid unfilled.
    if (m_iMinimum >= 0 && m_iMaximum >= 0 && m_iCount > 0 && m_iValue >= 0 && m_iLayout < texture_grid::kCandidates)
        fillGrid();
    setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}

void CTextureSelector::fillGrid()
{
    // Every button is reset, not just those of the new layout, because an earlier use may have
    // left pictures and slot ids on buttons that this one does not reach.
    for (int index = 0; index < texture_grid::kButtons; ++index) {
        GUI::CPushButton* button = m_pButtons[size_t(index)];
        button->hide();
        button->setIcon(QIcon());
        button->setEnabled(false);
        m_pButtonGroup->setId(button, -2 - index);
    }
    adjustSize();

    const STextureGridLayout& grid = m_Layouts[size_t(m_iLayout)];
    const int b = grid.iconSize, p = grid.padding;
    // One unsigned int per pixel, b x b in all, which matches the 4 * b bytes per line given to
    // the QImage below.
    if (b > 0) m_Thumbnail.tCreate(std::uint64_t(b) * std::uint64_t(b), Helper::eCP_ON_CREATE);
    unsigned int* pixels = b > 0 ? m_Thumbnail.GetData() : nullptr;
    const bool large = GUI::IsLargeScreen();
    const QRgb select = texture_grid::StyleSelectColor();
    int texture = m_iMinimum;
    for (int j = 0; j < grid.rows; ++j)
        for (int k = 0; k < grid.columns; ++k, ++texture) {
            // The stride is always kColumns, whatever the layout's width. In a 4 x 3 layout
            // starting at slot 0, row 1 column 2 shows slot 6 on button 12.
            GUI::CPushButton* button = m_pButtons[size_t(texture_grid::kColumns * j + k)];
            button->setFixedSize(b + 2 * p, b + 2 * p);
            button->setIconSize(QSize(b, b));
            button->show();
            // Past the end of the range the button is already visible but stays disabled, so the
            // grid keeps its rectangle: 11 textures in 4 x 3 leave an empty twelfth cell.
            if (texture > m_iMaximum || pixels == nullptr) continue;
            // An empty slot gives no thumbnail: its button stays disabled and without a picture.
            if (MP_RenderTextureThumbnail(b, b, pixels, texture) != 1) continue;
            // The image wraps the buffer without copying it, so the frame is painted into
            // m_Thumbnail itself. The next texture overwrites those pixels, so the image must not
            // be used beyond this pass.
            QImage image(reinterpret_cast<uchar*>(pixels), b, b, 4 * b, QImage::Format_ARGB32);
            if (texture == m_iValue) texture_grid::DrawSelectionFrame(image, b, select, large);
            const CThreadSafePixmap pixmap(image);
            button->setIcon(QIcon(pixmap.m_Pixmap));
            button->setEnabled(true);
            m_pButtonGroup->setId(button, texture);
        }

    adjustSize();
    const QRect screen = desktopScreenGeometry();
    // Comes after adjustSize, because rect() must already have the final size for the window to be
    // centred.
    move(screen.center() - rect().center());
}
