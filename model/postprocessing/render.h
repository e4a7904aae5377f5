#pragma once
// The two working buffers of the render and their pictures. The main working buffer holds the image of
// the central view, the second one preset thumbnails and batch previews; both are 16-bit RGB without row
// gaps, start as -1 x -1 without pixels, are replaced only when the requested size changes and live until
// FreeWorkBuffers. Every caller attaches the series to the stack, prepares a buffer, calls
// CPostProcessing::Process with the same second-buffer flag and then takes the pixels or the pixmap.
// GUI thread (the render holds the engine run lock while it works).
#include <QPixmap>
#include <cstdint>

// Fits the wanted size into the source size keeping the source's aspect (the source size when the wanted
// one is missing or larger), reuses or replaces the selected buffer and copies or resamples the source into
// it. False when a new buffer cannot be had: the out-of-memory message is posted, the previous buffer and
// its image stay, and renders of that buffer do nothing until the next successful preparation.
bool PrepareWorkBuffer(const uint16_t* source, int sourceWidth, int sourceHeight, int wantedWidth,
                       int wantedHeight, bool secondBuffer);
// The selected buffer's pixels (null without) and size.
uint16_t* GetWorkBuffer(bool secondBuffer, int* width, int* height);
uint16_t* GetPreviewWorkBuffer();
void GetPreviewWorkSize(int* width, int* height);
// The selected buffer as a pixmap at its own size. With the frame-colour flag the view's frame colour
// becomes the picture's mean border colour, else 46, 46, 46.
QPixmap CreateWorkBufferPixmap(bool frameColour, bool secondBuffer);
// Histogram picture of the main buffer fitted into width x height (frame colour 46, 46, 46).
QPixmap CreateWorkBufferHistogram(int width, int height, int luminance, int red, int green, int blue,
                                  int cumulative);
// Frees both buffers and the render's reusable step copy; the stored sizes stay.
void FreeWorkBuffers();
// While one lives, every render takes the operators' exact forms, also where the view's reduced picture would
// let them take faster ones: for a render whose picture is written. Cancelled() tells whether a render in its
// life was cancelled, so its picture lacks operators and must not be written.
class CExactRenderScope {
public:
    CExactRenderScope();
    ~CExactRenderScope();
    CExactRenderScope(const CExactRenderScope&) = delete;
    CExactRenderScope& operator=(const CExactRenderScope&) = delete;
    static bool Active();
    bool Cancelled() const;

private:
    int m_iCancelsBefore;
};
// Readies the operators' work memory for pictures of width x height, as a new size of the main buffer does:
// as many images as the kept steps' budget holds, from 4 to kMaxReservedImages (MP_ReserveWorkMemory).
void ReserveRenderWorkMemory(int width, int height);
