// Every renderer at odd sizes: nothing is written outside the picture it was given (spare columns of the
// stride and spare rows below stay untouched), and the result does not depend on the thread count.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/services/brushstamp.h"
#include "engine/core/services/compare.h"
#include "engine/core/services/drawings.h"
#include "engine/core/services/panorama.h"
#include "engine/core/services/strip.h"
#include "engine/core/services/views.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/interface.h"
#include "engine/core/texslots.h"

namespace {

// The buffers in Inputs are allocated from these two constants and the renderers receive them as
// the source size, so both must change together or a renderer reads past the end of a buffer.
constexpr int IW = 37, IH = 23;  // source images
constexpr int kSlot = 1359;

struct Size {
    int w, h;
};
// Width 1 turns derived values such as w / 3 into 0. 33 x 17 is one more than a multiple of 16 in
// both directions. 1601 x 7 has fewer rows than the 8 threads of the largest run.
constexpr Size kSizes[] = {{1, 1}, {33, 17}, {1601, 7}};

// Source data shared by the renderers: a and b hold three samples per pixel, plane and map one.
// The 49 cells are the 7 x 7 grid passed to the magnifier, and the length of shapes, 256, is
// passed along with its pointer.
struct Inputs {
    std::vector<uint16_t> a, b, plane;
    std::vector<int16_t> map;
    std::vector<uint32_t> cells;
    std::vector<float> shapes;
    Inputs() : a(IW * IH * 3), b(IW * IH * 3), plane(IW * IH), map(IW * IH), cells(49), shapes(256, 0.0f)
    {
        uint32_t seed = 12345;
        // A linear congruential generator whose 32-bit state wraps by unsigned arithmetic. The
        // shift keeps the upper half, since the low bits of such a generator repeat after short
        // periods; each call gives 0 to 65535. All the loops below draw from one stream, so adding
        // or reordering a loop changes the data of those after it.
        auto next = [&] { return (seed = seed * 1664525u + 1013904223u) >> 16; };
        for (auto& v : a)
            v = uint16_t(next());
        for (auto& v : b)
            v = uint16_t(next());
        for (auto& v : plane)
            v = uint16_t(next());
        // The conversion to a signed type makes draws from 32768 up negative, so the map holds
        // both signs.
        for (auto& v : map)
            v = int16_t(next());
        // The factor repeats the 16-bit draw in both halves, e.g. 0x1234 becomes 0x12341234, so
        // the top byte varies like the others.
        for (auto& v : cells)
            v = next() * 0x10001u;
        // Only the first eight floats are set; the other 248 keep the 0.0f from the constructor.
        const float shape[8] = {1, 0.3f, 0.2f, 0.5f, 0.5f, 1, 0.4f, 0.6f};
        std::copy(shape, shape + 8, shapes.begin());
    }
};

// Built on the first call and then shared by both tests. The const reference hands out read-only
// pointers, so every renderer and thread count starts from the same source data.
const Inputs& inputs()
{
    static const Inputs in;
    return in;
}

// Renders at each size and thread count into a buffer with spare columns (when strided) and two spare
// rows, all preset to a sentinel; checks the spare parts and the equality across thread counts.
template <class T>
void checkConfined(const char* name, bool strided, int channels,
                   const std::function<void(T* pixels, int w, int h, int stride)>& run)
{
    // The cast fits the pattern to the element type: 0x5A5A5A5A for 32-bit pixels, 0x5A5A for
    // 16-bit samples.
    const T sentinel = T(0x5A5A5A5Au);
    for (const Size& s : kSizes) {
        const int stride = strided ? s.w + 3 : s.w;
        // Counted in elements, not pixels. An RGB48 picture 33 wide with a stride of 36 has rows
        // of 108 elements: 99 belong to the picture and 9 are spare. Without a stride only the two
        // rows below are spare.
        const size_t rowLength = size_t(stride) * channels;
        std::vector<T> reference;
        for (int threads : {1, 3, 8}) {
            // The count is left at 8 when the function returns; the calling test saves it
            // beforehand and restores it afterwards.
            MP_UI_SetThreadCountForTests(threads);
            // A fresh buffer for each run: a pixel that one thread count draws and another skips
            // stays at the sentinel in the second and breaks the comparison below.
            std::vector<T> buf(rowLength * (s.h + 2), sentinel);
            run(buf.data(), s.w, s.h, stride);
            for (int y = 0; y < s.h + 2; ++y)
                for (size_t i = 0; i < rowLength; ++i)
                    if (y >= s.h || i >= size_t(s.w) * channels) {
                        // A fatal assertion returns only from this function, not from the test
                        // that called it. The remaining renderers still run, and so does the
                        // cleanup at the end of the test.
                        ASSERT_EQ(buf[y * rowLength + i], sentinel)
                            << name << " at " << s.w << "x" << s.h << " wrote at " << i << "," << y;
                    }
            // The first pass, with one thread, becomes the reference. The buffer holds at least
            // three elements, so reference is empty only on that pass.
            if (reference.empty())
                reference = buf;
            else
                ASSERT_EQ(buf, reference) << name << " at " << s.w << "x" << s.h << " with " << threads << " threads";
        }
    }
}

TEST(RendererSizes, PicturesStayInsideTheirBoundsAtOddSizes)
{
    const Inputs& in = inputs();
    const int savedThreads = MP_UI_GetThreadCount();
    // Allocated before the thread count is touched, so when this assertion ends the test there is
    // nothing to restore.
    ASSERT_EQ(MP_UI_AllocTexture(kSlot, IW, IH, 3, 0), MP_SUCCESS);
    // The slot is filled through its data pointer with the high bytes of image a, e.g. 0xABCD
    // gives 0xAB, because the texture holds 8-bit samples.
    auto* tex = static_cast<unsigned char*>(MP_GetTextureData(kSlot));
    for (int i = 0; i < IW * IH * 3; ++i)
        tex[i] = static_cast<unsigned char>(in.a[i] >> 8);

    using Run = std::function<void(uint32_t*, int, int, int)>;
    // Each lambda adapts one renderer to a common signature. An entry with strided false ignores
    // the last argument, because its renderer takes no stride and fills a packed picture of w x h
    // pixels.
    const struct {
        const char* name;
        bool strided;
        Run run;
    } renderers[] = {
        {"crop view", false, [&](uint32_t* p, int w, int h, int) {
             MP_RenderCropView(w, h, p, IW, IH, in.a.data(), 0.1f, 0.2f, 0.9f, 0.8f, nullptr, nullptr, nullptr,
                               nullptr);
         }},
        {"geometry view", false, [&](uint32_t* p, int w, int h, int) {
             MP_RenderGeometryView(w, h, p, IW, IH, in.a.data(), in.shapes.data(), 256, 0.7f);
         }},
        {"texture thumbnail", false, [&](uint32_t* p, int w, int h, int) { MP_RenderTextureThumbnail(w, h, p, kSlot); }},
        {"scaled preview", true, [&](uint32_t* p, int w, int h, int st) {
             MP_RenderScaledPreview(float(w), float(h), float(st), IW, 0, 0, IW, IH, in.a.data(), p, 1);
         }},
        {"map preview", true, [&](uint32_t* p, int w, int h, int st) {
             MP_RenderMapPreview(float(w), float(h), float(st), IW, 0, 0, IW, IH, in.plane.data(), in.map.data(), p);
         }},
        {"magnifier", false, [&](uint32_t* p, int w, int h, int) {
             MP_RenderPixelMagnifier(w, h, 7, 7, in.cells.data(), p);
         }},
        {"histogram", true, [&](uint32_t* p, int w, int h, int st) {
             MP_DrawHistogram(in.a.data(), p, st, IW, IH, w, h, 1, 1, 1, 1, 1, 1);
         }},
        {"line", true, [&](uint32_t* p, int w, int h, int st) {
             // Both ends lie 5 pixels outside the picture, at 1 x 1 from (-5, -5) to (6, 6), so
             // the line has to be clipped at both ends.
             MP_DrawLineARGB(p, st, w, h, -5, -5, float(w + 5), float(h + 5), 255, 255, 255);
         }},
        {"kernel shape", true, [&](uint32_t* p, int w, int h, int st) { MP_DrawKernelShapePreview(p, w, h, st, 0.3f); }},
        {"power curve", true, [&](uint32_t* p, int w, int h, int st) { MP_DrawPowerCurvePreview(p, w, h, st, 2.2f); }},
        {"sigmoid", true, [&](uint32_t* p, int w, int h, int st) { MP_DrawSigmoidPreview(p, w, h, st, 0.8f); }},
        {"split compare", false, [&](uint32_t* p, int w, int h, int) {
             MP_RenderSplitCompare(w, h, p, IW, IH, in.a.data(), in.b.data(), 1, 0, 0.2f, 0.9f, 0.7f, 0.1f, 0, 0.3f,
                                   0.6f, 1, 1);
         }},
        {"luminance bar", false, [&](uint32_t* p, int w, int h, int) {
             MP_RenderLuminanceLabel(w, h, p, 0.3f, 0.6f, 3, 2);
         }},
        {"compare image", false, [&](uint32_t* p, int w, int h, int) {
             SCompareRenderDesc d{in.a.data(), IW, IH, in.b.data(), IW, IH, p, w, h, w / 3, -0.1f, -0.2f, 1.1f, 1.3f,
                                  2, 1};
             MP_RenderCompareImage(&d);
         }},
        {"split preview", true, [&](uint32_t* p, int w, int h, int st) {
             // The second call draws over the first in the same buffer; the spare parts are
             // checked after both.
             MP_RenderSplitPreview(p, w, h, st, 0.7f, 0.2f, IW, IH, in.a.data(), in.b.data(), 1, 1);
             MP_RenderSplitPreview(p, w, h, st, 0.1f, 0.9f, IW, IH, in.a.data(), in.b.data(), 0, 0);
         }},
        {"centre line", true, [&](uint32_t* p, int w, int h, int st) { MP_DrawVerticalCenterLine(p, w, h, st); }},
        {"panorama", true, [&](uint32_t* p, int w, int h, int st) {
             MP_RenderPanoramaView(2.9f, 0.4f, 1.3f, w, h, st, IW, IH, in.a.data(), p);
         }},
        {"sequence frame", false, [&](uint32_t* p, int w, int h, int) {
             MP_RenderSequenceFrame(IW, IH, in.a.data(), in.plane.data(), in.map.data(), in.b.data(),
                                    in.plane.data(), in.map.data(), w, h, p, 0.3f, 0.8f, 1);
         }},
        {"sequence strip", false, [&](uint32_t* p, int w, int h, int) {
             const uint16_t* frames[2] = {in.a.data(), in.b.data()};
             MP_RenderSequenceStrip(IW, IH, w, h, 2, frames, p, 1);
         }},
        {"position picker", false, [&](uint32_t* p, int w, int h, int) {
             const float pts[12] = {0.1f, 0.9f, 0.3f, 0.2f, 0.95f, 0.5f, 0.7f, 0.6f, 0.8f, 1.2f, 1, -0.1f};
             // Each pass sets exactly one of the five mode flags, and all five draw into the same
             // buffer. Two of the values in pts, 1.2 and -0.1, lie outside 0 to 1.
             for (int mode = 0; mode < 5; ++mode)
                 MP_RenderPositionPickerImage(IW, IH, in.a.data(), w, h, p, pts, 0x2E00, 0x2E00, 0x2E00, 1, 1,
                                              mode == 0, mode == 1, mode == 2, mode == 3, mode == 4, 2, 6, 1);
         }},
    };
    for (const auto& r : renderers)
        checkConfined<uint32_t>(r.name, r.strided, 1, r.run);

    // Freed only after the loop, since the thumbnail renderer reads the slot on every run.
    MP_UI_FreeTexture(kSlot);
    MP_UI_SetThreadCountForTests(savedThreads);
}

TEST(RendererSizes, RGB48DrawingsStayInsideTheirBoundsAtOddSizes)
{
    const Inputs& in = inputs();
    const int savedThreads = MP_UI_GetThreadCount();
    MP_UI_SetPointSize(4);
    // Six pairs: the first numbers rise from 0 to 1 in steps of 0.2, the second ones leave 0 to 1
    // at -0.2 and 1.3, so that a curve through them has to be kept inside the picture.
    const float knots[12] = {0, -0.2f, 0.2f, 0.5f, 0.4f, 1.3f, 0.6f, 0.4f, 0.8f, 0.9f, 1, 0.1f};
    std::vector<uint16_t> mask;

    using Run = std::function<void(uint16_t*, int, int, int)>;
    const struct {
        const char* name;
        bool strided;
        Run run;
    } drawings[] = {
        {"lines", false, [&](uint16_t* p, int w, int h, int) {
             MP_DrawLineRGB48(p, w, h, -3, float(h) / 2, float(w) + 3, 0, 65535, 0, 0);
             // The far end at minus a million tests clipping: a line walked pixel by pixel without
             // it would leave the buffer at once.
             MP_DrawLineRGB48Blend(p, w, h, float(w), float(h), -1e6f, -1e6f, 0, 65535, 0, 0.4f);
             MP_DrawThickLineRGB48(p, w, h, -1, -1, float(w), float(h), 0, 0, 65535);
         }},
        {"markers", true, [&](uint16_t* p, int w, int h, int st) {
             // The two markers are centred on (0, 0) and on (w, h), one past the last pixel, so
             // both reach over the border.
             MP_DrawPointMarkerRGB48(0, 0, w, h, st, 4, p);
             MP_DrawPointMarkerRGB48Blend(w, h, w, h, st, 6, p, 0.5f);
         }},
        {"grid and curve", true, [&](uint16_t* p, int w, int h, int st) {
             MP_DrawGridRGB48(p, w, h, st, 4);
             for (int kind = 0; kind < 8; ++kind)
                 MP_DrawCurveRGB48(p, w, h, st, knots, kind);
         }},
        {"text shadows", false, [&](uint16_t* p, int w, int h, int) {
             // The smaller length wins because image a has only 37 x 23 x 3 = 2553 samples. A 33 x
             // 17 picture needs 1683 of them, but 1601 x 7 needs 33,621; there the rest of the
             // picture keeps the sentinel.
             std::copy(in.a.begin(), in.a.begin() + std::min<size_t>(in.a.size(), size_t(w) * h * 3), p);
             mask.assign(size_t(w) * h * 3, 0);
             // A step of 6 samples marks the first sample of every second pixel. The widths are
             // odd, so the marks shift by one column from row to row and form a checkerboard.
             for (size_t i = 0; i < mask.size(); i += 6)
                 mask[i] = 1;
             MP_PaintTextShadows(p, mask.data(), w, w, h, w / 3, w / 2, 0, h, 0, w, 0, h);
         }},
    };
    for (const auto& d : drawings)
        checkConfined<uint16_t>(d.name, d.strided, 3, d.run);

    for (const Size& s : kSizes)
        EXPECT_NE(MP_GetPreviewOverlayPattern(s.w, s.h, 1, 2, 3, 2.0f), nullptr);
    MP_FreePreviewOverlayPattern();
    MP_UI_SetThreadCountForTests(savedThreads);
}

}  // namespace
