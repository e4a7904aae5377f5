// Black and white points: every channel is stretched between a black point b and a white point w,
// v -> (v - b) / (w - b) clamped to 0..1, through a 65536-entry table of 16-bit results, so the apply pass
// is one lookup per channel. The stack's black and white point stage (bwpoint), its half-strength form,
// the slider and measured-point operators and the per-channel points share the table and its workers.
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/tone/drivers.h"

namespace bwpoint {

constexpr uint64_t kTableBytes = MP_TABLE_SIZE * sizeof(unsigned short);

struct State : MP_ChannelLUTState {
    // The table being filled: entry i = trunc(clamp((i / 65535 - black) * scale, 0, 1) * 65535), or i itself
    // when `identity` is set.
    unsigned short* fill = nullptr;
    float black = 0.0f;
    float scale = 1.0f;
    bool identity = false;
};

// Table of the stretch between lummin-like points: q = 1 / (white - black) when white > black; otherwise
// the table is the identity (a flat image measured by the stack passes unchanged).
void setStretch(State& s, float black, float white)
{
    const float d = white - black;
    s.black = black;
    s.identity = !(d > 0.0f);
    s.scale = s.identity ? 1.0f : 1.0f / d;
}

// Per-channel table: with white <= black the channel is only shifted down by its black point.
void setChannelStretch(State& s, float black, float white)
{
    const float d = white - black;
    s.black = black;
    s.identity = false;
    s.scale = d > 0.0f ? 1.0f / d : 1.0f;
}

void stretchLUTBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    unsigned short* table = s.fill;
    if (s.identity) {
        for (int i = t.first_row; i < t.end_row; ++i)
            table[i] = static_cast<unsigned short>(i);
        return;
    }
    for (int i = t.first_row; i < t.end_row; ++i)
        table[i] = MP_FrameTo16((static_cast<float>(i) * MP_INV65535 - s.black) * s.scale);
}

// Each channel halfway between its value and its table entry, (entry + value) >> 1.
void halfStretchBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const unsigned short* lut = s.lut[0];
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        for (size_t i = 0; i < rowLength; ++i)
            out[i] = static_cast<unsigned short>((lut[in[i]] + in[i]) >> 1);
    }
}

void fillTable(State& s, unsigned short* table, int slices)
{
    s.fill = table;
    MP_FrameRunValueBands(stretchLUTBand, MP_FrameTask(s), slices);
}

void useTable(State& s, const unsigned short* table)
{
    s.table = const_cast<unsigned short*>(table);
    s.lut[0] = s.lut[1] = s.lut[2] = table;
}

// The slider points: black = value * 0.499 (0..0.499), white = value * 0.499 + 0.501 (0.501..1).
float blackPoint(float value) { return value * 0.499f; }
float whitePoint(float value) { return value * 0.499f + 0.501f; }

}  // namespace bwpoint

int MP_calcPixelbwpoint(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                        int destinationBpp, MP_Params* params)
{
    static thread_local MP_FrameBlock tableBlock;
    auto* table = static_cast<unsigned short*>(tableBlock.get(bwpoint::kTableBytes));
    if (!table)
        return MP_OUTOFMEMORY;
    bwpoint::State s;
    MP_FrameSetImages(s, width, height, source, destination, params);
    bwpoint::setStretch(s, params->lummin, params->lummax);
    bwpoint::fillTable(s, table, MP_FrameValueSlicesCapped());
    bwpoint::useTable(s, table);
    MP_FrameRunRows(MP_FrameLUT16Band, MP_FrameTask(s), height, MP_FrameBandCount());
    return MP_SUCCESS;
}

int MP_calcHalfBWPoint(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                       int destinationBpp, MP_Params* params)
{
    auto* table = static_cast<unsigned short*>(MP_FrameScratch(bwpoint::kTableBytes));
    if (!table)
        return MP_OUTOFMEMORY;
    bwpoint::State s;
    MP_FrameSetImages(s, width, height, source, destination, params);
    bwpoint::setStretch(s, params->lummin, params->lummax);
    bwpoint::fillTable(s, table, MP_FrameValueSlicesCapped());
    bwpoint::useTable(s, table);
    MP_FrameRunRows(bwpoint::halfStretchBand, MP_FrameTask(s), height, MP_FrameBandCount());
    return MP_SUCCESS;
}

namespace bwpoint {

// The manual and automatic black and white points: one stretch table over the record's points, blended
// through the layer control. The manual form first takes its points from its two sliders and reports its
// end; the automatic one uses the points the analysis left in the record.
int runPointStretch(const char* kernel, bool fromSliders, int width, int height, unsigned short* source,
                    unsigned short* destination, MP_Params* params)
{
    auto* table = static_cast<unsigned short*>(MP_FrameScratch(kTableBytes));
    if (!table)
        return MP_OUTOFMEMORY;
    State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(kernel)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const bool blend = s.blend;
    MP_FrameSetImages(s, width, height, source, destination, params);
    if (fromSliders) {
        params->lummin = blackPoint(params->p[0][0]);
        params->lummax = whitePoint(params->p[1][0]);
    }
    setStretch(s, params->lummin, params->lummax);
    fillTable(s, table, MP_FrameValueSlices());
    useTable(s, table);
    MP_FrameRunRows(blend ? MP_FrameChannelLUT16BlendBand : MP_FrameLUT16Band, MP_FrameTask(s), height,
                    MP_FrameBandCount());
    if (fromSliders)
        MP_FrameReportDone();
    return MP_SUCCESS;
}

}  // namespace bwpoint

int MP_calcPixelmanualbwpoint(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBpp, int destinationBpp, MP_Params* params)
{
    return bwpoint::runPointStretch(__func__, true, width, height, source, destination, params);
}

int MP_calcPixelautomaticbwpoint(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBpp, int destinationBpp, MP_Params* params)
{
    return bwpoint::runPointStretch(__func__, false, width, height, source, destination, params);
}

int MP_calcPixelManualRGBpoint(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBpp, int destinationBpp, MP_Params* params)
{
    auto* tables = static_cast<unsigned short*>(MP_FrameScratch(3 * bwpoint::kTableBytes));
    if (!tables)
        return MP_OUTOFMEMORY;
    bwpoint::State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const bool blend = s.blend;
    MP_FrameSetImages(s, width, height, source, destination, params);
    // Red from blocks 0 and 1, green from 2 and 3, blue from 4 and 5; the record keeps the last points.
    for (int c = 0; c < 3; ++c) {
        params->lummin = bwpoint::blackPoint(params->p[2 * c][0]);
        params->lummax = bwpoint::whitePoint(params->p[2 * c + 1][0]);
        bwpoint::setChannelStretch(s, params->lummin, params->lummax);
        bwpoint::fillTable(s, tables + c * MP_TABLE_SIZE, MP_FrameValueSlices());
        s.lut[c] = tables + c * MP_TABLE_SIZE;
    }
    MP_FrameRunRows(blend ? MP_FrameChannelLUT16BlendBand : MP_FrameChannelLUT16Band, MP_FrameTask(s), height,
                    MP_FrameBandCount());
    return MP_SUCCESS;
}
