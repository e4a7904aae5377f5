#pragma once
// What the painter's model asks of the main window: the current and the series image, the stored open
// state of collapsible sections, and the file and gradient services of the whole-mask operations. Without a host the neutral answers (no images, closed sections);
// the main window installs itself, tests install fakes.
#include <QString>
#include <cstdint>

class IPainterHost {
public:
    virtual ~IPainterHost() = default;
    // The image the main window shows, 16-bit RGB, with its size; null and 0 x 0 without one.
    virtual uint16_t* currentImageBuffer(int* width, int* height)
    {
        *width = *height = 0;
        return nullptr;
    }
    // The merged image of the exposure series; null and 0 x 0 without a series.
    virtual uint16_t* seriesImageBuffer(int* width, int* height)
    {
        *width = *height = 0;
        return nullptr;
    }
    virtual bool readCollapsibleState(const QString& name) { return false; }
    virtual void saveCollapsibleState(const QString& name, bool open) {}
    // The remembered value of a file dialog key ("lastDialogPath"); empty when none.
    virtual QString getLastDialogValue(const QString& key) { return {}; }
    // Remembers a chosen file's folder (folderOnly) or the path itself under the key.
    virtual void setLastDialogValue(const QString& path, const QString& key, bool folderOnly) {}
    // The image open dialog in the folder (the last dialog folder when empty); empty when cancelled.
    virtual QString getOpenImageFileNameInFolder(const QString& folder, bool useDialogMemory) { return {}; }
    // The file as grey (mean of R, G and B) rescaled to width x height into buffer: 0, or -1 unreadable,
    // -2 no buffer, -7 no size, -8 no path; the buffer is untouched unless 0.
    virtual int loadImageToGreyBuffer(const QString& path, int width, int height, uint16_t* buffer) { return -8; }
    // The file rescaled to width x height into buffer (16-bit RGB) and the file's own size; 0, or the
    // grey loader's codes; the buffer is untouched unless 0.
    virtual int loadImageToBuffer(const QString& path, int width, int height, uint16_t* buffer, int* fileWidth,
                                  int* fileHeight, bool progress)
    {
        return -8;
    }
    // Writes a composite picture (16-bit RGB) after the once-per-run warning; 0 written.
    virtual int saveComposingImage(const QString& path, const uint16_t* pixels, int width, int height) { return -8; }
    // The save dialog and writer for a grey mask; the mask stays the caller's and is only read.
    virtual void saveMask(int width, int height, const uint16_t* mask) {}
    // Draws gradient picture 1..88 into the mask: mode 0 replace, 1 maximum, 2 minimum.
    virtual void addGradientToMask(int index, unsigned short* mask, int width, int height, int mode) {}
    // Mask generators writing width x height values into the mask: the network sky mask, the network
    // depth map and the focus fusion's depth map, each after a question. 0 when the mask holds the
    // result; -11 cancelled (mask untouched), -2 no source of that size, -1 the network failed.
    virtual int createAISkyMask(int width, int height, unsigned short* mask) { return -2; }
    virtual int createAIDepthMask(int width, int height, unsigned short* mask) { return -2; }
    virtual int copyFocusDepthMap(int width, int height, unsigned short* mask) { return -2; }
};

// Null restores the neutral host. Not owned.
void SetPainterHost(IPainterHost* host);
IPainterHost& PainterHost();
