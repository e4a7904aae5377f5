#pragma once
// What the painter's model asks of the main window: the current and the series image and the stored
// open state of collapsible sections. Without a host the neutral answers (no images, closed sections);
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
};

// Null restores the neutral host. Not owned.
void SetPainterHost(IPainterHost* host);
IPainterHost& PainterHost();
