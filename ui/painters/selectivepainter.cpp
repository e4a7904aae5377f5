// The selective painter's paint data under the series' geometry commands.
#include <algorithm>
#include <utility>

#include "ui/painters/painters.h"

namespace {

// Moves every pixel of a width x height plane of `channels` values to its place after the turn.
void TurnPlane(std::vector<uint16_t>& plane, int width, int height, int channels, int turn)
{
    if (plane.empty()) return;
    // Pixels are read from a copy because writing in place would overwrite ones not yet moved. The
    // plane keeps its length, since a quarter turn only swaps the sides.
    const std::vector<uint16_t> source = plane;
    const bool quarter = turn >= 2;
    const int outWidth = quarter ? height : width;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int col = x, row = y;
            switch (turn) {
            case 0: col = width - 1 - x; break;                 // mirror
            case 1: row = height - 1 - y; break;                // flip
            // In a plane 3 wide and 2 high, the top right pixel (2, 0) goes to column 0, row 3 - 1
            // - 2 = 0, the top left; the output rows are then 2 wide.
            case 2: col = y; row = width - 1 - x; break;        // a quarter turn to the left
            default: col = height - 1 - y; row = x; break;      // a quarter turn to the right
            }
            const uint16_t* s = source.data() + (size_t(y) * size_t(width) + size_t(x)) * size_t(channels);
            uint16_t* d = plane.data() + (size_t(row) * size_t(outWidth) + size_t(col)) * size_t(channels);
            std::copy(s, s + channels, d);
        }
    }
}

// Keeps columns x0 to x1 - 1 and rows y0 to y1 - 1. Nothing is checked here: the caller must pass
// a clamped, non-empty rectangle.
void CropPlane(std::vector<uint16_t>& plane, int width, int channels, int x0, int y0, int x1, int y1)
{
    if (plane.empty()) return;
    std::vector<uint16_t> cropped(size_t(x1 - x0) * size_t(y1 - y0) * size_t(channels));
    for (int y = y0; y < y1; ++y) {
        const uint16_t* s = plane.data() + (size_t(y) * size_t(width) + size_t(x0)) * size_t(channels);
        std::copy(s, s + size_t(x1 - x0) * size_t(channels),
                  cropped.data() + size_t(y - y0) * size_t(x1 - x0) * size_t(channels));
    }
    plane = std::move(cropped);
}

}  // namespace

void CSelectivePainter::Clear()
{
    for (int i = 0; i < kSlots; ++i) {
        // Assigning a new vector gives the memory back, which clear() would not do.
        m_Masks[i] = std::vector<uint16_t>();
        m_Images[i] = std::vector<uint16_t>();
    }
}

void CSelectivePainter::SetSize(int width, int height)
{
    Clear();
    m_iWidth = std::max(0, width);
    m_iHeight = std::max(0, height);
}

void CSelectivePainter::Turn(ETurn turn)
{
    for (int i = 0; i < kSlots; ++i) {
        // The number selects the case in TurnPlane, so the values of ETurn must match that switch.
        TurnPlane(m_Masks[i], m_iWidth, m_iHeight, 1, int(turn));
        TurnPlane(m_Images[i], m_iWidth, m_iHeight, 3, int(turn));
    }
    // Swapped only after the loop, because every plane is read with the old width and height.
    if (turn == ETurn::kLeft || turn == ETurn::kRight) std::swap(m_iWidth, m_iHeight);
}

void CSelectivePainter::PerformMirror() { Turn(ETurn::kMirror); }
void CSelectivePainter::PerformFlip() { Turn(ETurn::kFlip); }
void CSelectivePainter::PerformRotateLeft() { Turn(ETurn::kLeft); }
void CSelectivePainter::PerformRotateRight() { Turn(ETurn::kRight); }

void CSelectivePainter::PerformCrop(int x0, int y0, int x1, int y1)
{
    x0 = std::clamp(x0, 0, m_iWidth);
    x1 = std::clamp(x1, 0, m_iWidth);
    y0 = std::clamp(y0, 0, m_iHeight);
    y1 = std::clamp(y1, 0, m_iHeight);
    // Clamping can empty a rectangle: at width 100, columns 120 to 150 both become 100. All planes
    // are then dropped and the size is set to 0 x 0.
    if (x1 <= x0 || y1 <= y0) {
        SetSize(0, 0);
        return;
    }
    for (int i = 0; i < kSlots; ++i) {
        CropPlane(m_Masks[i], m_iWidth, 1, x0, y0, x1, y1);
        CropPlane(m_Images[i], m_iWidth, 3, x0, y0, x1, y1);
    }
    m_iWidth = x1 - x0;
    m_iHeight = y1 - y0;
}
