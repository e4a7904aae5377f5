// Indian summer: green and yellow foliage turns towards autumn colours. A colour pass of its own rotates
// yellow-green hues (50..130 degrees) towards orange and red, more in darker pixels (by sqrt(1 - V)), and
// shifts their value and saturation; an optional warm glow and an optional grain follow on the chain
// frame. The style decides first whether its result needs a blend: without one it writes the destination
// directly and allocates nothing.

#include <cmath>

#include "engine/core/params.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/artwork/photostyle/chain.h"

namespace indiansummer {

struct State : MP_BandState {
    float intensity = 0.0f;   // I, strength of the hue rotation
    float value = 0.0f;       // v, value offset
    float saturation = 0.0f;  // s, saturation offset
    unsigned short* output = nullptr;
};

// One pixel of 16-bit samples in, one out. Grey (all channel differences below 0.05), blue-dominated (blue
// a maximum, ties included) and almost black pixels are copied as they are.
inline void pixel(const State& st, const unsigned short* in, unsigned short* out)
{
    const float R = in[0] * artframe::kToUnit, G = in[1] * artframe::kToUnit, B = in[2] * artframe::kToUnit;
    float V = std::fmax(R, std::fmax(G, B));
    if (B >= V || V < 0.001f ||
        (std::fabs(R - G) < 0.05f && std::fabs(R - B) < 0.05f && std::fabs(G - B) < 0.05f)) {
        out[0] = in[0];
        out[1] = in[1];
        out[2] = in[2];
        return;
    }
    float d = V - std::fmin(R, std::fmin(G, B));
    if (d <= 0.0f)
        d = 0.001f;
    float S = d / V;
    float H = R == V ? (G - B) / d : (G == V ? (B - R) / d + 2.0f : (R - G) / d + 4.0f);
    H *= 60.0f;
    if (H < 0.0f)
        H += 360.0f;
    if (S > 0.1f && H >= 50.0f && H < 130.0f) {
        // The rotation fades in between 50 and 75 degrees.
        const float w = H < 75.0f ? 1.0f - (75.0f - H) / 25.0f : 1.0f;
        H -= std::sqrt(1.0f - V) * H * st.intensity * w;
        if (H < 0.0f)
            H += 360.0f;
        if (H >= 360.0f)
            H -= 360.0f;
        V = artframe::unit(V + st.value);
        S += st.saturation;
        S = S > 1.0f ? 1.0f : (S < 0.001f ? 0.001f : S);
    }
    // Hexcone back to RGB.
    const float h = H * (1.0f / 60.0f);
    const float fi = std::floor(h);
    const float f = h - fi;
    const float P = (1.0f - S) * V, Q = (1.0f - f * S) * V, T = (1.0f - (1.0f - f) * S) * V;
    float r, g, b;
    switch (static_cast<int>(fi)) {
    case 1: r = Q, g = V, b = P; break;
    case 2: r = P, g = V, b = T; break;
    case 3: r = P, g = Q, b = V; break;
    case 4: r = T, g = P, b = V; break;
    case 5: r = V, g = P, b = Q; break;
    default: r = V, g = T, b = P; break;  // sector 0 (and 360 degrees rounded up)
    }
    out[0] = artframe::toSample(r);
    out[1] = artframe::toSample(g);
    out[2] = artframe::toSample(b);
}

void colourBand(TaskFuncParams t)
{
    const State& st = MP_FrameState<State>(t);
    const size_t row = static_cast<size_t>(st.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = st.source + row * y;
        unsigned short* out = st.output + row * y;
        for (int x = 0; x < st.width; ++x)
            pixel(st, in + 3 * x, out + 3 * x);
    }
}

}  // namespace indiansummer

int MP_calcPixelStyleIndianSummer(int width, int height, unsigned short* source, unsigned short* destination, int,
                                  int, MP_Params* params)
{
    using namespace indiansummer;
    const float I = artframe::unit(params->p[0][0]);
    const float K = artframe::unit(params->p[3][0]);
    const float L = artframe::unit(params->p[4][0]);
    MP_StyleChain c(width, height, source, destination, params, MP_GetKernelBlocks(__func__), 3.0f,
                    MP_StyleChain::Output::DestinationUnlessBlended);
    if (!c.ready())
        return c.result();
    State st;
    MP_FrameSetImages(st, width, height, source, destination, params);
    st.intensity = I;
    st.value = (artframe::unit(params->p[1][0]) - 0.5f) * 2.0f * 0.2f;
    st.saturation = (artframe::unit(params->p[2][0]) - 0.5f) * 2.0f * 0.2f;
    st.output = c.image();
    const int run = artframe::runStandardPasses(colourBand, MP_FrameTask(st), height, artframe::kProgressNever);
    if (run != MP_SUCCESS)
        return run;
    c.written();
    MP_StyleChain::advance();
    MP_Params& w = c.record();
    // A warm glow of 5700 K on the glow's 1000..14500 K scale, footprint of 25 pixels.
    w.p[0][0] = 0.05f;
    w.p[1][0] = 0.75f * L;
    w.p[2][0] = 0.348147988319397f;
    MP_StyleSetCurve(w, 3, {{0.0f, 0.6f, 1.0f, 1.0f, 0.6f, 0.0f}});
    c.step("MP_calcPixelImageBloom", 4, 100.0f, 0.0f, 25.0f, L > 0.001f);
    w.p[0][0] = K;
    w.p[1][0] = 0.1f;
    MP_StyleSetCurve(w, 2, {{0.3f, 0.8f, 1.0f, 1.0f, 0.8f, 0.3f}});
    c.step("MP_calcPixelAddGrain", 3, 100.0f, 0.0f, 0.0f, K > 0.001f);
    return c.finish();
}
