/*
 * Cuts a 16-bit RGB picture to a crop rectangle, burns white text into it, and holds the crop's
 * fractions and list ratios within their limits. ComposeCropAndSubtitle turns the fractions into
 * pixels, has the text painted on a picture that may be smaller than the crop, and scales that
 * into a mask kept in the result buffer. Shadow and darkened box go into a full copy of the
 * source. The last loop then replaces the mask by the finished pixels, so bounds and shadow must
 * be done before it.
 */
#include "model/loading/crop_compose.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

#include "engine/core/buffers.h"
#include "engine/core/mathutil.h"
#include "engine/core/services/brushstamp.h"
#include "model/model_services.h"
#include "gui/base/progress_report.h"

namespace crop_compose {

// Moves [start, end) back inside 0..size: an overshoot at one end is taken from the other.
void KeepInside(int& start, int& end, int size)
{
    // With size 100, -10..50 becomes 0..60 and 80..120 becomes 60..100, so the span keeps its
    // length.
    if (start < 0) {
        end -= start;
        start = 0;
    }
    if (end > size) {
        start -= end - size;
        end = size;
    }
    // Matters only for a span longer than size: -10..120 in 100 is first 0..130, then -30..100,
    // and is cut here to 0..100.
    start = std::clamp(start, 0, size);
    end = std::clamp(end, 0, size);
}

// Where text is, as a mask of cw x ch pixels (65535 in every channel), from the painted picture.
void MaskFromPicture(const QImage& picture, int cw, int ch, uint16_t* mask)
{
    const int sw = picture.width();
    const int sh = picture.height();
    const bool direct = sw == cw && sh == ch;
    const float fx = float(sw) / float(cw);
    const float fy = float(sh) / float(ch);
    for (int y = 0; y < ch; ++y) {
        // A reduced picture is read by nearest pixel. The limit to the last line keeps float
        // rounding from reading past the picture.
        const int py = direct ? y : std::min(int(float(y) * fy), sh - 1);
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(py));
        uint16_t* out = mask + size_t(y) * size_t(cw) * 3;
        for (int x = 0; x < cw; ++x) {
            const int px = direct ? x : std::min(int(float(x) * fx), sw - 1);
            const QRgb c = line[px];
            // Any colour above black counts in full, so softened letter edges become solid text.
            // Other mask values are not written, so the caller must hand in a zeroed mask.
            if (qRed(c) != 0 || qGreen(c) != 0 || qBlue(c) != 0) out[3 * x] = out[3 * x + 1] = out[3 * x + 2] = 65535;
        }
    }
}

// Darkens the box minX..maxX-1, minY..maxY-1 four times by 240/256, growing it by one pixel each pass, so
// the centre ends at about 77 % and the three outer rings fade out.
void DarkenBackground(uint16_t* image, int width, const SCropRect& r, int minX, int maxX, int minY, int maxY)
{
    // The margin grows more slowly than the text: a height of 60 gives 10^0.8 + 1 = 7.3, hence 7
    // pixels, and very low text still gets 2.
    const int margin = std::max(int(std::pow(float(maxY - minY) / 6.0f, 0.8f) + 1.0f), 2);
    minX -= margin;
    maxX += margin;
    minY -= margin;
    maxY += margin;
    for (int pass = 0; pass < 4; ++pass) {
        // Clamped anew in each pass because the box has grown since the last one; without it the
        // rows would leave the crop and, at the border, the image.
        minX = std::max(minX, r.left);
        maxX = std::min(maxX, r.right - 1);
        minY = std::max(minY, r.top);
        maxY = std::min(maxY, r.bottom - 1);
        for (int y = minY; y < maxY; ++y) {
            uint16_t* row = image + (size_t(y) * size_t(width) + size_t(minX)) * 3;
            // All three channels of a pixel are scaled alike. A value of 40000 runs through 37500,
            // 35156 and 32958 to 30898 where all four passes meet.
            for (int i = 0; i < (maxX - minX) * 3; ++i) row[i] = uint16_t((uint32_t(row[i]) * 240u) >> 8);
        }
        --minX;
        ++maxX;
        --minY;
        ++maxY;
    }
}

}  // namespace crop_compose

SCropRect CalcCropPixelRect(const SCropData& crop, int width, int height)
{
    // Edges given in the wrong order are swapped, and each side keeps at least one pixel, so the ratio
    // below never works on an empty or negative span.
    const float fl = std::min(crop.fLeft, crop.fRight), fr = std::max(crop.fLeft, crop.fRight);
    const float ft = std::min(crop.fTop, crop.fBottom), fb = std::max(crop.fTop, crop.fBottom);
    SCropRect r;
    r.left = MP_clampInt(int(float(width) * fl), 0, width - 1);
    r.right = MP_clampInt(int(float(width) * fr), 1, width);
    r.top = MP_clampInt(int(float(height) * ft), 0, height - 1);
    r.bottom = MP_clampInt(int(float(height) * fb), 1, height);
    // Two equal fractions of 0.5 in a width of 100 give 50..50, widened here to 50..51. That stays
    // inside because left is at most width - 1.
    if (width > 0 && r.right <= r.left) r.right = r.left + 1;
    if (height > 0 && r.bottom <= r.top) r.bottom = r.top + 1;
    const float ratio = crop.fAspectRatio;
    const int w = r.Width();
    const int h = r.Height();
    // A ratio of 0 or below, such as -1 for free, leaves the rectangle as the fractions gave it.
    if (ratio > 0.0f && w > 0 && h > 0) {
        const float cx = float(r.left + r.right) * 0.5f;
        const float cy = float(r.top + r.bottom) * 0.5f;
        const float own = float(w) / float(h);
        // A ratio this close to 1 takes the shorter side itself as the new length, with no
        // multiplication by a value slightly off 1.
        if (std::fabs(ratio - 1.0f) < 0.001f) {
            if (w > h) {
                r.left = int(cx - float(h) * 0.5f);
                r.right = int(cx + float(h) * 0.5f);
            } else {
                r.top = int(cy - float(w) * 0.5f);
                r.bottom = int(cy + float(w) * 0.5f);
            }
        } else if (ratio < own) {
            // The crop is too wide, so only its width shrinks: 200 x 100 at 0..200 with ratio 1.5
            // becomes 25..175. The branch below cuts the height in the same way, and neither ever
            // enlarges a side.
            r.left = int(cx - float(h) * ratio * 0.5f);
            r.right = int(cx + float(h) * ratio * 0.5f);
        } else if (ratio > own) {
            r.top = int(cy - float(w) / ratio * 0.5f);
            r.bottom = int(cy + float(w) / ratio * 0.5f);
        }
    }
    // The cut edges are truncated to whole pixels, so a very thin crop can end with an empty span;
    // ComposeCropAndSubtitle answers that with kWhole.
    crop_compose::KeepInside(r.left, r.right, width);
    crop_compose::KeepInside(r.top, r.bottom, height);
    return r;
}

int SubtitlePictureSize(int cw, int ch, int& sw, int& sh)
{
    sw = cw;
    sh = ch;
    int factor = 1;
    // A crop of 40000 x 30000 is halved once to 20000 x 15000, which meets both limits, and the
    // factor is 2.
    while (sw > 32767 || sh > 32767 || int64_t(sw) * int64_t(sh) > 536870911) {
        sw /= 2;
        sh /= 2;
        factor *= 2;
    }
    // Halving can bring a thin side to 0: 100000 x 1 ends as 25000 x 0 and is raised to 25000 x 1.
    sw = std::max(sw, 1);
    sh = std::max(sh, 1);
    return factor;
}

ECropOutcome ComposeCropAndSubtitle(const uint16_t* pixels, int width, int height, const SCropData& crop,
                                    const SubtitlePainter& painter, std::vector<uint16_t>& composed, int& cw, int& ch)
{
    const SCropRect r = CalcCropPixelRect(crop, width, height);
    cw = r.Width();
    ch = r.Height();
    // cw and ch are already set here and may be below 1, so after kWhole the caller must not take
    // them as a picture size.
    if (pixels == nullptr || cw < 1 || ch < 1) return ECropOutcome::kWhole;
    const bool withText = !crop.strText.isEmpty();

    // The composed crop, first the text mask; the copy of the source takes the shadow and the box.
    std::vector<uint16_t> copy;
    try {
        // A refusal is thrown as bad_alloc so that it takes the same way out as a real failure of
        // the vectors.
        if (MP_AllocationRefused()) throw std::bad_alloc();
        composed.assign(size_t(cw) * size_t(ch) * 3, 0);
        if (withText) {
            if (MP_AllocationRefused()) throw std::bad_alloc();
            // The whole image is copied, not just the crop, so that the shadow and box code can
            // address it with the image's line width. Without text this memory is saved.
            copy.assign(pixels, pixels + size_t(width) * size_t(height) * 3);
        }
    } catch (const std::bad_alloc&) {
        // The first buffer may already exist when the second one fails, so it is emptied and its
        // memory given up before the caller goes on with the whole image.
        composed.clear();
        composed.shrink_to_fit();
        PostText(CATEGORY_SAVE, ModelTr("HDRMainWindow", "Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar."),
                 2);
        return ECropOutcome::kNoMemory;
    }

    double stamp = MP_GetTimeStamp();
    if (withText && painter) {
        int sw = 0, sh = 0;
        const int factor = SubtitlePictureSize(cw, ch, sw, sh);
        std::printf("QImage scaling Faktor: %d - %d,%d\n", factor, sw, sh);
        QImage picture(sw, sh, QImage::Format_RGB32);
        // If the picture cannot be had, the mask stays zero and the crop is still delivered, only
        // without text.
        if (!picture.isNull()) {
            // A new QImage holds undefined pixels, and anything but black would be taken for text.
            picture.fill(qRgba(0, 0, 0, 255));
            {
                // The inner block ends the painter before the pixels are read.
                QPainter p(&picture);
                painter(p, crop);
            }
            crop_compose::MaskFromPicture(picture, cw, ch, composed.data());
        }
        std::printf("CropData.strText=%s\n%d ms - Paint subtitle to QImage\n", crop.strText.toLatin1().constData(),
                    int(MP_GetElapsedTime(stamp)));
    }
    std::printf("Crop Dimension: %d,%d to %d,%d\n", width, height, cw, ch);

    const uint16_t* source = pixels;
    if (withText) {
        // Text bounds in image coordinates, inclusive.
        stamp = MP_GetTimeStamp();
        // The bounds start inverted, so a mask without any text leaves minX above maxX and the
        // shadow and box are skipped.
        int minX = r.right, maxX = r.left, minY = r.bottom, maxY = r.top;
        for (int y = 0; y < ch; ++y) {
            const uint16_t* m = composed.data() + size_t(y) * size_t(cw) * 3;
            for (int x = 0; x < cw; ++x) {
                if (m[3 * x] == 0) continue;
                minX = std::min(minX, x + r.left);
                maxX = std::max(maxX, x + r.left);
                minY = std::min(minY, y + r.top);
                maxY = std::max(maxY, y + r.top);
            }
        }
        std::printf("%d ms - Find minimum rectangle of Text (%d,%d)-(%d,%d)\n", int(MP_GetElapsedTime(stamp)), minX,
                    minY, maxX, maxY);
        if (minX <= maxX && minY <= maxY) {  // some text was painted
            stamp = MP_GetTimeStamp();
            // The shadow comes before the box, so the box darkens the shadow as well. Both change
            // only the copy; the mask keeps the letters for the blend.
            MP_PaintTextShadows(copy.data(), composed.data(), width, cw, ch, minX, maxX, minY, maxY, r.left, r.right,
                                r.top, r.bottom);
            std::printf("%d ms - Paint Text Shadows\n", int(MP_GetElapsedTime(stamp)));
            if (crop.bBackground) {
                stamp = MP_GetTimeStamp();
                crop_compose::DarkenBackground(copy.data(), width, r, minX, maxX, minY, maxY);
                std::printf("%d ms - Paint Text Background\n", int(MP_GetElapsedTime(stamp)));
            }
        }
        // Without painted text the copy still equals the caller's pixels, so this holds in either
        // case.
        source = copy.data();
    }

    // White text at 180/256 over 76/256 of the picture; every other pixel copied as it is.
    stamp = MP_GetTimeStamp();
    for (int y = 0; y < ch; ++y) {
        const uint16_t* s = source + (size_t(y + r.top) * size_t(width) + size_t(r.left)) * 3;
        uint16_t* k = composed.data() + size_t(y) * size_t(cw) * 3;
        for (int i = 0; i < cw * 3; i += 3) {
            if (k[i] != 0) {
                // The weights add up to 256, so the result fits 16 bits: white stays 65535 and
                // black becomes 46079. Mask and result share the buffer, so k[i] is tested before
                // any channel of the pixel is overwritten.
                for (int c = 0; c < 3; ++c) k[i + c] = uint16_t((uint32_t(s[i + c]) * 76u + uint32_t(k[i + c]) * 180u) >> 8);
            } else {
                k[i] = s[i];
                k[i + 1] = s[i + 1];
                k[i + 2] = s[i + 2];
            }
        }
    }
    std::printf("%d ms - Copy Text to Image\n", int(MP_GetElapsedTime(stamp)));
    return ECropOutcome::kCropped;
}

// ---- The crop description

namespace {

// Width and height of the fixed aspect entries 3..71, in list order.
constexpr float kFixedNumbers[][2] = {
    {10, 7},      {7, 10},      {13, 9},     {9, 13},     {13, 10},     {10, 13},   {15, 10},    {10, 15},
    {18, 13},     {13, 18},     {19, 13},    {13, 19},    {24, 18},     {18, 24},   {30, 20},    {20, 30},
    {4, 3},       {3, 4},       {6, 6},      {7, 6},      {6, 7},       {9, 6},     {6, 9},      {17, 13},
    {13, 17},     {28, 28},     {24, 24},    {11, 8},     {8, 11},      {2, 1},     {1, 2},      {3, 2},
    {2, 3},       {4, 3},       {3, 4},      {29.7f, 21}, {21, 29.7f},  {35.3f, 25}, {25, 35.3f}, {32.4f, 22.9f},
    {22.9f, 32.4f}, {27.2f, 19.2f}, {19.2f, 27.2f}, {16.18f, 10}, {10, 16.18f}, {14.8f, 10}, {10, 14.8f},
    {23.5f, 12.5f}, {12.5f, 23.5f}, {15.24f, 10.16f}, {10.16f, 15.24f}, {17.78f, 12.7f}, {12.7f, 17.78f},
    {3, 2},       {2, 3},       {4, 3},      {3, 4},      {5, 3},       {3, 5},     {5, 4},      {4, 5},
    {16, 9},      {9, 16},      {16, 10},    {10, 16},    {17, 10},     {10, 17},   {25, 16},    {16, 25},
};
// The table is indexed by entry - 3, so an entry added to the list without its pair of numbers
// stops the build here.
static_assert(sizeof(kFixedNumbers) / sizeof(kFixedNumbers[0]) == CAspectRatio::eCOUNT - 3);

// Values below the range are raised to 1, which is how the -1 that SetRatio passes for the free
// entry ends as 1 x 1.
float ClampRatioNumber(float value) { return std::clamp(value, CAspectRatio::kMinimum, CAspectRatio::kMaximum); }

}  // namespace

void CAspectRatio::Set(float width, float height, int entry)
{
    iEntry = entry;
    fWidth = ClampRatioNumber(width);
    fHeight = ClampRatioNumber(height);
}

bool CAspectRatio::FixedNumbers(int entry, float& width, float& height)
{
    // Entry 3 reads the first pair, 10 x 7, and entry 71 the last, 16 x 25. On false, width and
    // height are left untouched.
    if (entry < 3 || entry >= eCOUNT) return false;
    width = kFixedNumbers[entry - 3][0];
    height = kFixedNumbers[entry - 3][1];
    return true;
}

void CAspectRatio::SetRatio(int entry)
{
    // Written directly because Set would clamp -1 to 1, and the mark for an unknown entry would be
    // lost.
    fWidth = -1.0f;
    fHeight = -1.0f;
    float w = 0.0f, h = 0.0f;
    if (entry == eFREE || entry == eTYPED)
        Set(entry == eFREE ? -1.0f : 1.0f, entry == eFREE ? -1.0f : 1.0f, entry);
    else if (entry == eIMAGE)
        Set(fValueA, fValueB, entry);
    else if (FixedNumbers(entry, w, h))
        Set(w, h, entry);
}

void SCropData::Reset()
{
    bInUse = false;
    // The limits are opened before SetRect, which clamps into them; narrower limits from earlier
    // use would otherwise cut the full rectangle.
    fLeftMin = fTopMin = fRightMin = fBottomMin = 0.0f;
    fLeftMax = fTopMax = fRightMax = fBottomMax = 1.0f;
    SetRect(0.0f, 0.0f, 1.0f, 1.0f);
    fAspectRatio = -1.0f;
    fHelpLineRatio = -1.0f;
    bCenterMarking = bCenterCrop = bFlipX = bFlipY = false;
    iHelpLineKind = eLINES_NONE;
    ratio.Set(-1.0f, -1.0f, CAspectRatio::eFREE);
    ResetSubtitle();
}

void SCropData::ResetSubtitle()
{
    bBottom = true;
    bBackground = false;
    iSizeStep = 1;
    strText.clear();
    strFontFamily = QStringLiteral("Arial");
}

void SCropData::SetRect(float left, float top, float right, float bottom)
{
    // The limits are put in order first, since std::clamp is undefined when the lower bound is
    // above the upper one.
    const auto clampInto = [](float v, float a, float b) { return std::clamp(v, std::min(a, b), std::max(a, b)); };
    fLeft = clampInto(left, fLeftMin, fLeftMax);
    fTop = clampInto(top, fTopMin, fTopMax);
    fRight = clampInto(right, fRightMin, fRightMax);
    fBottom = clampInto(bottom, fBottomMin, fBottomMax);
}
