#pragma once
// The main window's images for the painter benchmarks: the 24-megapixel benchmark picture as both the
// current and the series image, installed as the painter's host for the object's lifetime.
#include <cstdint>
#include <vector>

#include "bench_image.h"
#include "model/painter/painter_host.h"

namespace bench {

class CPainterBenchHost : public IPainterHost {
public:
    CPainterBenchHost() : m_Pixels(fullImage().pixels) { SetPainterHost(this); }
    ~CPainterBenchHost() override { SetPainterHost(nullptr); }
    uint16_t* currentImageBuffer(int* width, int* height) override { return Image(width, height); }
    uint16_t* seriesImageBuffer(int* width, int* height) override { return Image(width, height); }

private:
    uint16_t* Image(int* width, int* height)
    {
        *width = kFullWidth;
        *height = kFullHeight;
        return m_Pixels.data();
    }
    std::vector<uint16_t> m_Pixels;
};

}  // namespace bench
