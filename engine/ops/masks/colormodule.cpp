#include "engine/ops/masks/colormodule.h"

#include <cstddef>

#include "engine/core/mathutil.h"

unsigned short MP_CM_HSVTable[MP_CM_CUBE_SIZE * MP_CM_CUBE_SIZE * MP_CM_CUBE_SIZE * 3];

namespace colormodule {

// One 16-bit code of a component 0..1.
unsigned short code16(float x)
{
    const float v = x * 65535.0f;
    return static_cast<unsigned short>(v <= 0.0f ? 0.0f : (v >= 65535.0f ? 65535.0f : v));
}

}  // namespace colormodule

void MP_CM_InitHSVTable()
{
    // The grid value of index i is i / 127, formed in single precision from the constant step.
    const float step = 0.007874016f;
    unsigned short* cell = MP_CM_HSVTable;
    for (int ri = 0; ri < MP_CM_CUBE_SIZE; ++ri) {
        const float r = static_cast<float>(ri) * step;
        for (int gi = 0; gi < MP_CM_CUBE_SIZE; ++gi) {
            const float g = static_cast<float>(gi) * step;
            for (int bi = 0; bi < MP_CM_CUBE_SIZE; ++bi, cell += 3) {
                const float b = static_cast<float>(bi) * step;
                float h = 0.0f, s = 0.0f, v = 0.0f;
                MP_RGBtoHSV(r, g, b, &h, &s, &v);
                cell[0] = colormodule::code16(h);
                cell[1] = colormodule::code16(s);
                cell[2] = colormodule::code16(v);
            }
        }
    }
}
