// Colour space conversion: every pixel through matrix M1 (control block 3, picture space to XYZ) and then
// matrix M2 (block 4, XYZ to the target space), both row-major, in fixed point (twins/colourspace_twin.h,
// shared with the OpenCL kernel). The loader runs it in place to bring a picture into the working space.
// No other control, no blend, no progress reports.
#include "engine/core/params.h"
#include "engine/core/twins/colourspace_twin.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/frame/opframe.h"

namespace colourspace {

struct State : MP_BandState {
    int m1[9] = {};
    int m2[9] = {};
};

// Reads only the pixel it writes, so source and destination may be one image.
void band(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    int m1[9], m2[9];
    for (int i = 0; i < 9; ++i) {
        m1[i] = s.m1[i];
        m2[i] = s.m2[i];
    }
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        for (size_t i = 0; i < rowLength; i += 3) {
            int c[3];
            MP_twSpaceConvert(m1, m2, in[i], in[i + 1], in[i + 2], c);
            out[i] = static_cast<unsigned short>(c[0]);
            out[i + 1] = static_cast<unsigned short>(c[1]);
            out[i + 2] = static_cast<unsigned short>(c[2]);
        }
    }
}

}  // namespace colourspace

int MP_calcPixelColorSpaceConversion(int width, int height, unsigned short* source, unsigned short* destination,
                                     int sourceBpp, int destinationBpp, MP_Params* params)
{
    (void)sourceBpp;
    (void)destinationBpp;
    colourspace::State s;
    MP_FrameSetImages(s, width, height, source, destination, params);
    for (int i = 0; i < 9; ++i) {
        s.m1[i] = MP_twSpaceCoefficient(params->p[3][i]);
        s.m2[i] = MP_twSpaceCoefficient(params->p[4][i]);
    }
    return MP_FrameRunPasses(colourspace::band, MP_FrameTask(s), height, 0);
}
