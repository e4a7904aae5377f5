/*
 * Keeps one fixed, file-local array of slot records, and every function here works on it by slot
 * index. Allocating and registering share one size check, and allocating, freeing and clearing
 * share one release helper. Calls that change pixel blocks first call MP_UI_TouchRenderInputs,
 * even when the request is then refused; the getters and the required flag do not. Nothing here
 * locks, so callers must keep writers and readers apart.
 */
#include "engine/core/texslots.h"

#include <cstdlib>

#include "engine/core/codes.h"
#include "engine/core/settings/render_inputs.h"

namespace {

struct TexSlot {
    void* data = nullptr;
    int width = -1;
    int height = -1;
    int bytesPerPixel = 0;
    int displayKind = -1;
    int required = 0;
};

TexSlot g_textures[MP_TEXTURESLOTS];

bool inRange(int slot) { return slot >= 0 && slot < MP_TEXTURESLOTS; }

// Byte count of a texture, or -1 when the size is not one the table accepts.
int64_t textureBytes(int width, int height, int bytesPerPixel)
{
    if (width < 1 || width > MP_TEXTURE_MAXSIDE || height < 1 || height > MP_TEXTURE_MAXSIDE)
        return -1;
    if (bytesPerPixel != 3 && bytesPerPixel != 6)
        return -1;
    // Widening width first makes the whole product 64-bit; 65536 x 65536 alone would overflow an
    // int. For example, 20000 x 20000 passes at 3 bytes per pixel (1.2e9) but is refused at 6
    // (2.4e9, above 2147483648).
    const int64_t bytes = int64_t(width) * height * bytesPerPixel;
    return bytes < (int64_t(1) << 31) ? bytes : -1;
}

// Leaves the required flag alone, since it describes demand for the slot and not its contents.
void freeData(TexSlot& s)
{
    if (!s.data)
        return;
    std::free(s.data);
    s.data = nullptr;
    s.width = -1;
    s.height = -1;
    s.bytesPerPixel = 0;
    s.displayKind = -1;
}

}  // namespace

int MP_UI_AllocTexture(int slot, int width, int height, int bytesPerPixel, int displayKind)
{
    MP_UI_TouchRenderInputs();
    if (!inRange(slot))
        return MP_NORESOLUTION;
    TexSlot& s = g_textures[slot];
    // Released before the size check, so a refused size or a failed malloc still leaves the slot
    // empty.
    freeData(s);
    const int64_t bytes = textureBytes(width, height, bytesPerPixel);
    if (bytes < 0)
        return MP_NORESOLUTION;
    void* block = std::malloc(static_cast<size_t>(bytes));
    if (!block)
        return MP_OUTOFMEMORY;
    s.data = block;
    s.width = width;
    s.height = height;
    s.bytesPerPixel = bytesPerPixel;
    s.displayKind = displayKind;
    return MP_SUCCESS;
}

int MP_UI_SetTexture(int slot, int width, int height, void* data, int bytesPerPixel)
{
    MP_UI_TouchRenderInputs();
    // All checks come before the first write to the slot, which is what keeps a failed call from
    // changing the table.
    if (!inRange(slot) || textureBytes(width, height, bytesPerPixel) < 0)
        return MP_NORESOLUTION;
    if (!data)
        return MP_ZEROPOINTER;
    TexSlot& s = g_textures[slot];
    s.data = data;
    s.width = width;
    s.height = height;
    s.bytesPerPixel = bytesPerPixel;
    return MP_SUCCESS;
}

void MP_UI_FreeTexture(int slot)
{
    MP_UI_TouchRenderInputs();
    if (inRange(slot))
        freeData(g_textures[slot]);
}

void MP_UI_ClearTextures()
{
    MP_UI_TouchRenderInputs();
    for (TexSlot& s : g_textures) {
        freeData(s);
        s.width = -1;
        s.height = -1;
        // Reset here because freeData keeps it.
        s.required = 0;
    }
}

void MP_UI_FreeAllTextures()
{
    MP_UI_TouchRenderInputs();
    for (TexSlot& s : g_textures) {
        std::free(s.data);
        s.data = nullptr;
        s.width = -1;
        s.height = -1;
    }
}

void* MP_GetTextureData(int slot) { return inRange(slot) ? g_textures[slot].data : nullptr; }
int MP_GetTextureWidth(int slot) { return inRange(slot) ? g_textures[slot].width : -1; }
int MP_GetTextureHeight(int slot) { return inRange(slot) ? g_textures[slot].height : -1; }
int MP_GetTextureBytesPerPixel(int slot) { return inRange(slot) ? g_textures[slot].bytesPerPixel : 0; }
int MP_GetTextureDisplayKind(int slot) { return inRange(slot) ? g_textures[slot].displayKind : -1; }

void MP_UI_SetTextureRequired(int slot, int flag)
{
    if (inRange(slot))
        g_textures[slot].required = flag;
}

int MP_UI_GetTextureRequired(int slot) { return inRange(slot) ? g_textures[slot].required : 0; }

double MP_UI_GetTextureMemory()
{
    double total = 0.0;
    for (const TexSlot& s : g_textures)
        if (s.data)
            total += static_cast<double>(int64_t(s.bytesPerPixel) * s.height * s.width);
    return total;
}
