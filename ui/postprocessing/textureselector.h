#pragma once
// The texture selector: a texture slider ranges over texture slot numbers instead of a strength, and its
// button opens this small modal grid of thumbnails of those slots. A click on a thumbnail makes its slot
// number the slider's value; closing the window keeps the value. The main window owns the one selector and
// every texture button reuses it: each use recomputes the grid from the screen and the slider's range, and
// each show rebuilds the thumbnails.
#include <QDialog>
#include <QImage>
#include <QSize>

#include <array>

#include "gui/base/buffers.h"

class HDRSlider;
class QButtonGroup;
namespace GUI {
class CPushButton;
}

// One candidate grid: columns x rows buttons showing icons of iconSize pixels with padding pixels around
// them; all 0 when the grid does not fit the available area.
struct STextureGridLayout {
    int columns = 0;
    int rows = 0;
    int iconSize = 0;
    int padding = 0;
};

namespace texture_grid {

constexpr int kCandidates = 17;
constexpr int kColumns = 10;  // the button grid holds 5 rows of 10
constexpr int kRows = 5;
constexpr int kButtons = kColumns * kRows;

// The room the grid may take on a screen: 70 % of each side, in single precision, truncated.
QSize AvailableArea(QSize screen);

// The 17 candidates for the available area, smallest capacity first (3 x 1 up to 10 x 5). A candidate of
// c columns and r rows gets the icon size min(width / c - 10, height / r - 10) (integer divisions) and
// padding 5, or is all 0 when either side leaves no room.
std::array<STextureGridLayout, kCandidates> Candidates(QSize available);

// The lowest candidate with room for count textures; the last one when none has.
int ChooseLayout(const std::array<STextureGridLayout, kCandidates>& candidates, int count);

// Frames a thumbnail of size x size pixels as the current texture: outline squares in the selection colour
// (four on a large desktop, two otherwise), then a dark inner line in 0x2E2E2E that sets the frame off
// from the picture.
void DrawSelectionFrame(QImage& thumbnail, int size, QRgb selectColor, bool largeDesktop);

// The style's selection colour (the "STYLE_SELECTCOLOR" placeholder read as hexadecimal RRGGBB); red when
// the style does not give a hexadecimal number.
QRgb StyleSelectColor();

}  // namespace texture_grid

class CTextureSelector : public QDialog {
    Q_OBJECT
public:
    explicit CTextureSelector(QWidget* parent);
    ~CTextureSelector() override;

    // The texture number the user picks for the slider: shows the grid modally for the slider's range and
    // returns the pressed thumbnail's slot, or the slider's value when the window was closed without a
    // choice. A slider with a negative minimum, maximum or value, or an empty range, gets no window.
    int chooseTexture(const HDRSlider* slider);

    // The same for a range and a current value; the screen size for the grid is screen (empty: the primary
    // screen's).
    int chooseTexture(int minimum, int maximum, int value, QSize screen = QSize());

    // State of the last use, for the dock and tests.
    int layoutIndex() const { return m_iLayout; }
    const STextureGridLayout& layout() const { return m_Layouts[size_t(m_iLayout)]; }
    int value() const { return m_iValue; }
    GUI::CPushButton* button(int index) const { return m_pButtons[size_t(index)]; }

public slots:
    void OnTextureSelected(int id);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Computes the grid for the range on the screen; false when the range offers nothing to choose.
    bool prepare(int minimum, int maximum, int value, QSize screen);
    void fillGrid();

    int m_iLayout = 0;
    int m_iAvailableWidth = 0;
    int m_iAvailableHeight = 0;
    int m_iValue = -1;
    int m_iMinimum = -1;
    int m_iMaximum = -1;
    int m_iCount = 0;
    Helper::CGrowingBuffer<unsigned int> m_Thumbnail;  // one thumbnail, reused for every button
    std::array<STextureGridLayout, texture_grid::kCandidates> m_Layouts{};
    std::array<GUI::CPushButton*, texture_grid::kButtons> m_pButtons{};
    QButtonGroup* m_pButtonGroup = nullptr;
};
