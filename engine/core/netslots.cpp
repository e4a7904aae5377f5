/*
 * Keeps networks in a fixed table of slots, each owning four weight matrices from new[].
 * Registering empties the slot, checks the sizes, allocates, and only then marks it loaded; the
 * getters read straight from the table. Nothing here locks, so registering or freeing must not
 * overlap with reads. Matrix pointers handed out still belong to the slot and dangle once it is
 * freed or registered again.
 */
#include "engine/core/netslots.h"

#include <cstddef>
#include <new>

#include "engine/core/codes.h"
#include "engine/core/settings/render_inputs.h"

namespace {

struct NetSlot {
    int loaded;
    int sx, sy, sourcechannel;
    int dx, dy, destchannel;
    int s1, s2, s3, s4, se;
    int position, fourier, gridsize, averages, extended;
    int64_t convolutionblur;
    int convolutionblurchannel;
    float* weights[4];
    // Length in floats of the matrix with the same index, 0 while there is none.
    int64_t counts[4];
};

// Static storage starts all zero, which is the empty state, so releasing a slot never filled only
// deletes null pointers.
NetSlot g_nets[MP_AINETSLOTS];

bool inRange(int slot) { return slot >= 0 && slot < MP_AINETSLOTS; }

const NetSlot* slotOrNull(int slot) { return inRange(slot) ? &g_nets[slot] : nullptr; }

bool layerOk(int n) { return n >= 1 && n <= MP_AINET_MAXNEURONS; }

// Floats of the matrix from a layer of `from` neurons to one of `to`: (from + 1) x to, the bias row
// included, in 64 bits so that no file can wrap the product.
int64_t matrixCount(int from, int to) { return (int64_t(from) + 1) * int64_t(to); }

void release(NetSlot& s)
{
    // The matrices go first: the reset below overwrites the pointers, and a matrix not yet deleted
    // would leak.
    for (float*& w : s.weights) {
        delete[] w;
        w = nullptr;
    }
    s = NetSlot{};
}

}  // namespace

int MP_UI_SetAINet(int slot, int sx, int sy, int sourcechannel, int dx, int dy, int destchannel, int s1,
                   int s2, int s3, int s4, int se, int position, int fourier, int gridsize, int averages,
                   int extended, int64_t convolutionblur, int convolutionblurchannel)
{
    MP_UI_TouchRenderInputs();
    if (!inRange(slot))
        return MP_NORESOLUTION;
    NetSlot& s = g_nets[slot];
    // The old network goes before the sizes are checked, so a refused call also leaves the slot
    // empty.
    release(s);

    const int layers[5] = {s1, s2, s3, s4, se};
    for (int n : layers)
        if (!layerOk(n))
            return MP_NORESOLUTION;
    // All four sizes are checked before the first allocation. Layers of 10 and 20 neurons need (10
    // + 1) x 20 = 220 floats; two layers of 1 << 20 pass the layer test but exceed the matrix
    // limit.
    int64_t counts[4];
    for (int k = 0; k < 4; ++k) {
        counts[k] = matrixCount(layers[k], layers[k + 1]);
        if (counts[k] > MP_AINET_MAXWEIGHTS)
            return MP_NORESOLUTION;
    }

    for (int k = 0; k < 4; ++k) {
        s.weights[k] = new (std::nothrow) float[static_cast<size_t>(counts[k])];
        if (!s.weights[k]) {
            // Frees the matrices of earlier rounds; the pointers not reached yet are still null.
            release(s);
            return MP_OUTOFMEMORY;
        }
        s.counts[k] = counts[k];
    }
    s.sx = sx;
    s.sy = sy;
    s.sourcechannel = sourcechannel;
    s.dx = dx;
    s.dy = dy;
    s.destchannel = destchannel;
    s.s1 = s1;
    s.s2 = s2;
    s.s3 = s3;
    s.s4 = s4;
    s.se = se;
    s.position = position;
    s.fourier = fourier;
    s.gridsize = gridsize;
    s.averages = averages;
    s.extended = extended;
    s.convolutionblur = convolutionblur;
    s.convolutionblurchannel = convolutionblurchannel;
    s.loaded = 1;
    return MP_SUCCESS;
}

void MP_UI_FreeAINet(int slot)
{
    MP_UI_TouchRenderInputs();
    if (inRange(slot))
        release(g_nets[slot]);
}

void MP_UI_ClearAINets()
{
    MP_UI_TouchRenderInputs();
    for (NetSlot& s : g_nets)
        release(s);
}

void MP_UI_FreeAllAINets()
{
    MP_UI_TouchRenderInputs();
    for (int i = 0; i < MP_AINETSLOTS; ++i)
        MP_UI_FreeAINet(i);
}

// The cast of literal 0 gives zero for integer fields and a null pointer for float*, so one body
// serves both.
#define MP_AINET_GETTER(type, name, field)     \
    type name(int slot)                        \
    {                                          \
        const NetSlot* s = slotOrNull(slot);   \
        return s ? s->field : static_cast<type>(0); \
    }

MP_AINET_GETTER(int, MP_GetAINetLoaded, loaded)
MP_AINET_GETTER(int, MP_GetAINetSourceWidth, sx)
MP_AINET_GETTER(int, MP_GetAINetSourceHeight, sy)
MP_AINET_GETTER(int, MP_GetAINetSourceChannel, sourcechannel)
MP_AINET_GETTER(int, MP_GetAINetDestHeight, dy)
MP_AINET_GETTER(int, MP_GetAINetDestWidth, dx)
MP_AINET_GETTER(int, MP_GetAINetDestChannel, destchannel)
MP_AINET_GETTER(int, MP_GetAINetInputNeurons, s1)
MP_AINET_GETTER(int, MP_GetAINetHidden1Neurons, s2)
MP_AINET_GETTER(int, MP_GetAINetHidden2Neurons, s3)
MP_AINET_GETTER(int, MP_GetAINetHidden3Neurons, s4)
MP_AINET_GETTER(int, MP_GetAINetOutputNeurons, se)
MP_AINET_GETTER(int, MP_GetAINetPosition, position)
MP_AINET_GETTER(int, MP_GetAINetFourier, fourier)
MP_AINET_GETTER(int, MP_GetAINetGridSize, gridsize)
MP_AINET_GETTER(int, MP_GetAINetAverages, averages)
MP_AINET_GETTER(int, MP_GetAINetExtended, extended)
MP_AINET_GETTER(int64_t, MP_GetAINetConvolutionBlur, convolutionblur)
MP_AINET_GETTER(int, MP_GetAINetConvolutionBlurChannel, convolutionblurchannel)
MP_AINET_GETTER(float*, MP_GetAINetWeights1, weights[0])
MP_AINET_GETTER(float*, MP_GetAINetWeights2, weights[1])
MP_AINET_GETTER(float*, MP_GetAINetWeights3, weights[2])
MP_AINET_GETTER(float*, MP_GetAINetWeights4, weights[3])

#undef MP_AINET_GETTER

int64_t MP_GetAINetWeightCount(int slot, int matrix)
{
    // Matrices are numbered from 1, so matrix 4 reads counts[3]. An empty slot needs no test of
    // its own, as its counts are zero.
    const NetSlot* s = slotOrNull(slot);
    if (!s || matrix < 1 || matrix > 4)
        return 0;
    return s->counts[matrix - 1];
}
