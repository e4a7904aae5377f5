#include "model/textures/texture_files.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <cstdlib>

#include "engine/core/runlock.h"
#include "engine/core/services/display.h"
#include "engine/core/texslots.h"
#include "model/loading/image_reading.h"

namespace {

void LogTextureFile(const QString& text)
{
    std::cout << "LoadTextureFile() -> " << text.toLatin1().constData() << std::endl;
}

// Width x height x bytes per pixel when the slot table can take it, else -1 (64-bit arithmetic).
int64_t TextureSlotBytes(int width, int height, int bytesPerPixel)
{
    if (width < 1 || height < 1 || width > MP_TEXTURE_MAXSIDE || height > MP_TEXTURE_MAXSIDE) return -1;
    const int64_t bytes = int64_t(width) * int64_t(height) * int64_t(bytesPerPixel);
    return bytes < (int64_t(1) << 31) ? bytes : -1;
}

// Reads at most `bytes` of the ".dat" into block (already zero); says what was short or long.
void ReadRawTextureFile(const QString& path, char* block, int64_t bytes)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        LogTextureFile(path + QStringLiteral(": cannot be opened; the texture stays black"));
        return;
    }
    int64_t done = 0;
    while (done < bytes) {
        const qint64 got = file.read(block + done, bytes - done);
        if (got <= 0) break;
        done += got;
    }
    if (done < bytes)
        LogTextureFile(QStringLiteral("%1: %2 of %3 bytes; the rest stays black").arg(path).arg(done).arg(bytes));
    else if (!file.atEnd())
        LogTextureFile(QStringLiteral("%1: longer than %2 bytes; the rest is ignored").arg(path).arg(bytes));
}

// Puts block (malloc'ed, width x height x bytesPerPixel) into the slot with the thumbnail mode, under the
// run lock. The table keeps the mode only through its allocation, so a one-pixel block carries the mode
// in and is then swapped for the real one.
void InstallTextureBlock(int slot, int width, int height, int bytesPerPixel, int thumbnailMode, void* block)
{
    MP_EngineRunLock lock;
    MP_UI_AllocTexture(slot, 1, 1, 3, thumbnailMode);
    void* carrier = MP_GetTextureData(slot);
    if (carrier == nullptr || MP_UI_SetTexture(slot, width, height, block, bytesPerPixel) != 0) {
        MP_UI_FreeTexture(slot);
        std::free(block);
        return;
    }
    std::free(carrier);
}

}  // namespace

STextureFolders STextureFolders::Of(const QString& userDataFolder, const QString& programFolder)
{
    return {userDataFolder + QStringLiteral("Addons/textures/"), userDataFolder + QStringLiteral("textures/"),
            programFolder + QStringLiteral("/textures/")};
}

QString TextureBaseName(const QString& fileName)
{
    QString base = fileName;
    return base.remove(QStringLiteral(".dat"));
}

QString ChooseTextureFile(const STextureFolders& folders, const QString& fileName)
{
    const QString base = TextureBaseName(fileName);
    for (const QString& folder : {folders.addon, folders.user, folders.program}) {
        for (const QString& path : {folder + base + QStringLiteral(".tif"), folder + base + QStringLiteral(".jpg"),
                                    folder + fileName}) {
            if (QFileInfo::exists(path)) return path;
        }
    }
    return QString();
}

ETextureLoad LoadTextureFile(const STextureFolders& folders, const QString& fileName, int slot, int width, int height,
                             int bytesPerPixel, int thumbnailMode, bool eightBit)
{
    if (MP_UI_GetTextureRequired(slot) == 0) return ETextureLoad::kNotRequired;
    const int64_t bytes = bytesPerPixel == 6 ? TextureSlotBytes(width, height, 6) : -1;
    if (bytes < 0) {
        LogTextureFile(QStringLiteral("%1: size %2 x %3 at %4 bytes per pixel refused").arg(fileName).arg(width).arg(height).arg(bytesPerPixel));
        return ETextureLoad::kRefused;
    }

    // Zeroed, so whatever no file supplies is black.
    auto* block = static_cast<char*>(std::calloc(size_t(bytes), 1));
    if (block == nullptr) {
        MP_EngineRunLock lock;
        MP_UI_FreeTexture(slot);
        return ETextureLoad::kNoMemory;
    }

    ETextureLoad outcome = ETextureLoad::kCleared;
    const QString path = ChooseTextureFile(folders, fileName);
    if (path.isEmpty()) {
        // Not installed: silent, the slot stays black.
    } else if (path.endsWith(QStringLiteral(".dat"))) {
        ReadRawTextureFile(path, block, bytes);
        outcome = ETextureLoad::kFilled;
    } else if (LoadImageToBuffer(path, width, height, reinterpret_cast<uint16_t*>(block), size_t(bytes / 2), nullptr,
                                 nullptr, false) == kLoadOk) {
        outcome = ETextureLoad::kFilled;
    } else {
        LogTextureFile(path + QStringLiteral(": not a readable picture; the texture stays black"));
    }

    int slotBytesPerPixel = 6;
    void* pixels = block;
    if (eightBit && path.isEmpty()) {
        // Nothing was read: fresh zeroed memory of the packed size is the same black and stays untouched
        // (and so costs no memory) until an operator reads it.
        if (void* packed = std::calloc(size_t(width) * size_t(height), 3)) {
            std::free(block);
            pixels = packed;
            slotBytesPerPixel = 3;
        }
    } else if (eightBit) {
        auto* packed = static_cast<uint8_t*>(std::malloc(size_t(width) * size_t(height) * 3));
        if (packed != nullptr) {
            MP_ConvertRGB48ToRGB24(width, height, width, height, reinterpret_cast<const uint16_t*>(block), packed);
            std::free(block);
            pixels = packed;
            slotBytesPerPixel = 3;
        }
    }
    InstallTextureBlock(slot, width, height, slotBytesPerPixel, thumbnailMode, pixels);
    return MP_GetTextureData(slot) != nullptr ? outcome : ETextureLoad::kNoMemory;
}

float TextureLoadFraction()
{
    int required = 0;
    int filled = 0;
    for (int slot = 0; slot < MP_TEXTURESLOTS; ++slot) {
        if (MP_UI_GetTextureRequired(slot) != 0) ++required;
        if (MP_GetTextureData(slot) != nullptr) ++filled;
    }
    return float(filled) / float(std::max(1, required));
}
