#pragma once
// The crop and subtitle of a written picture: the crop rectangle in pixels, the picture the subtitle is
// painted on (reduced by powers of two when too large for a QImage), and the composition of the cropped
// image with white text at 180/256, a soft shadow around the letters and, on request, a darkened box
// behind them. The caller's pixels are never written; everything works on copies.
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QPainter;

// An entry of the crop window's aspect list with its width and height numbers. Entry 0 is the free
// aspect, entry 1 the image's own proportions (value A x value B), entry 2 a typed ratio; the others are
// fixed formats. Width and height stay within 1..999.99.
struct CAspectRatio {
    enum ERatios : int {
        eFREE = 0,
        eIMAGE = 1,
        eTYPED = 2,
        eCOUNT = 72,
    };
    static constexpr float kMinimum = 1.0f;
    static constexpr float kMaximum = 999.99f;

    int iEntry = eFREE;
    float fValueA = 1.0f;
    float fValueB = 1.0f;
    float fWidth = 1.0f;
    float fHeight = 1.0f;

    // Stores the entry and the two numbers, each clamped into 1..999.99.
    void Set(float width, float height, int entry);
    // The numbers of a list entry (free: 1 x 1, image: value A x value B, typed: 1 x 1); a number outside
    // the list leaves width and height at -1 and the entry as it was.
    void SetRatio(int entry);
    // Width and height of a fixed entry (3..71); false for 0..2 and numbers outside the list.
    static bool FixedNumbers(int entry, float& width, float& height);
};

// What the crop window hands to the writer: the relative crop rectangle (fractions 0..1 of the image,
// each kept within its own limits by the window), the aspect ratio (-1 free, above 0 width / height) and
// the subtitle with its font family, size step (0, 1, 2), position (bottom when set) and background box.
// The help-line fields and the ratio entry concern only the crop window; other readers ignore them.
struct SCropData {
    // Golden section and thirds as the help lines' fraction.
    static constexpr float kGoldenRatio = 0.38196602f;
    static constexpr float kThirds = 0.33333334f;
    enum EHelpLines : int { eLINES_NONE = 0, eLINES_SECTION = 1, eLINES_SPIRAL = 2 };

    bool bInUse = false;
    float fLeft = 0.0f, fLeftMin = 0.0f, fLeftMax = 1.0f;
    float fTop = 0.0f, fTopMin = 0.0f, fTopMax = 1.0f;
    float fRight = 1.0f, fRightMin = 0.0f, fRightMax = 1.0f;
    float fBottom = 1.0f, fBottomMin = 0.0f, fBottomMax = 1.0f;
    float fAspectRatio = -1.0f;
    float fHelpLineRatio = -1.0f;
    bool bCenterMarking = false;
    bool bCenterCrop = false;
    bool bFlipX = false;
    bool bFlipY = false;
    int iHelpLineKind = eLINES_NONE;
    CAspectRatio ratio;
    QString strText;
    QString strFontFamily = QStringLiteral("Arial");
    int iSizeStep = 1;
    bool bBottom = true;
    bool bBackground = false;

    SCropData() { Reset(); }
    // Every field back to the values above; the ratio's value A and value B (the proportions of the
    // image the window was last reset for) stay.
    void Reset();
    // Stores the four fractions, each clamped into its own range.
    void SetRect(float left, float top, float right, float bottom);
    // The subtitle fields (position, box, size, text, font) back to their reset values.
    void ResetSubtitle();
};

// Pixel rectangle of a crop: left and top inclusive, right and bottom exclusive.
struct SCropRect {
    int left = 0, right = 0, top = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// The crop's rectangle in an image of width x height: each side from its fraction, clamped into the
// image; an aspect ratio cuts the longer side about the centre; the rectangle is then moved back inside.
SCropRect CalcCropPixelRect(const SCropData& crop, int width, int height);

// Size of the subtitle picture for a crop of cw x ch: halved (with the returned factor doubled) while a
// side exceeds 32767 or the area 536,870,911 pixels. Both sides at least 1.
int SubtitlePictureSize(int cw, int ch, int& sw, int& sh);

// Paints the subtitle in white on the painter's device (the crop window's painter function).
using SubtitlePainter = std::function<void(QPainter& painter, const SCropData& crop)>;

enum class ECropOutcome {
    kWhole,     // no usable rectangle: the image is written whole
    kCropped,   // composed holds the crop
    kNoMemory,  // the work buffers could not be had: the image is written whole, the error was posted
};

// Crops pixels (width x height, 16-bit RGB) by crop and burns its subtitle in, painted by painter (none:
// no text). composed receives cw x ch pixels; cw and ch the crop's size.
ECropOutcome ComposeCropAndSubtitle(const uint16_t* pixels, int width, int height, const SCropData& crop,
                                    const SubtitlePainter& painter, std::vector<uint16_t>& composed, int& cw,
                                    int& ch);
