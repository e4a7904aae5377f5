#include "model/textures/texture_files.h"

#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <cstdlib>
#include <optional>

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

// Reads at most `bytes` of the ".dat" into block; notes in log what was short or long. Returns the bytes
// read; the caller makes the rest black.
int64_t ReadRawTextureFile(const QString& path, char* block, int64_t bytes, QStringList& log)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        log << path + QStringLiteral(": cannot be opened; the texture stays black");
        return 0;
    }
    int64_t done = 0;
    while (done < bytes) {
        const qint64 got = file.read(block + done, bytes - done);
        if (got <= 0) break;
        done += got;
    }
    if (done < bytes)
        log << QStringLiteral("%1: %2 of %3 bytes; the rest stays black").arg(path).arg(done).arg(bytes);
    else if (!file.atEnd())
        log << QStringLiteral("%1: longer than %2 bytes; the rest is ignored").arg(path).arg(bytes);
    return done;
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

namespace {

// A texture's pixels made ready aside from the slot table: read, decoded and packed. Touches no engine
// state, so it runs on any thread; the log lines wait for the install.
struct SPreparedTexture {
    ETextureLoad outcome = ETextureLoad::kCleared;
    void* pixels = nullptr;  // malloc'ed; null with kNoMemory
    int bytesPerPixel = 6;
    QString picture;  // a ".tif" or ".jpg" still to decode on the installing thread
    QStringList log;
};

// The 8-bit form: the high byte of every value.
void PackToEightBit(const uint16_t* values, uint8_t* packed, size_t count)
{
    for (size_t i = 0; i < count; ++i) packed[i] = static_cast<uint8_t>(values[i] >> 8);
}

// Replaces the 16-bit block by its packed form when memory allows.
void PackPrepared(SPreparedTexture& prepared, int width, int height)
{
    const size_t values = size_t(width) * size_t(height) * 3;
    auto* packed = static_cast<uint8_t*>(std::malloc(values));
    if (packed == nullptr) return;
    PackToEightBit(static_cast<const uint16_t*>(prepared.pixels), packed, values);
    std::free(prepared.pixels);
    prepared.pixels = packed;
    prepared.bytesPerPixel = 3;
}

// Everything up to the slot, for a size the table takes. A picture twin is only found here: its decoder
// is left to DecodePicture on the installing thread.
SPreparedTexture PrepareTexture(const STextureFolders& folders, const QString& fileName, int width, int height,
                                bool eightBit)
{
    SPreparedTexture prepared;
    const int64_t bytes = int64_t(width) * int64_t(height) * 6;
    const QString path = ChooseTextureFile(folders, fileName);
    if (path.isEmpty()) {
        // Not installed: silent, the slot stays black. Fresh zeroed memory of the packed size is the same
        // black and stays untouched (and so costs no memory) until an operator reads it.
        if (eightBit) {
            prepared.pixels = std::calloc(size_t(width) * size_t(height), 3);
            prepared.bytesPerPixel = 3;
        }
        if (prepared.pixels == nullptr) {
            prepared.pixels = std::calloc(size_t(bytes), 1);
            prepared.bytesPerPixel = 6;
        }
        if (prepared.pixels == nullptr) prepared.outcome = ETextureLoad::kNoMemory;
        return prepared;
    }
    if (!path.endsWith(QStringLiteral(".dat"))) {
        // Zeroed, so whatever the decoder does not supply is black.
        prepared.pixels = std::calloc(size_t(bytes), 1);
        if (prepared.pixels == nullptr) prepared.outcome = ETextureLoad::kNoMemory;
        prepared.picture = path;
        return prepared;
    }
    // Whatever the file does not supply is made black after the read.
    auto* block = static_cast<char*>(std::malloc(size_t(bytes)));
    if (block == nullptr) {
        prepared.outcome = ETextureLoad::kNoMemory;
        return prepared;
    }
    const int64_t done = ReadRawTextureFile(path, block, bytes, prepared.log);
    std::memset(block + done, 0, size_t(bytes - done));
    prepared.pixels = block;
    prepared.outcome = ETextureLoad::kFilled;
    if (eightBit) PackPrepared(prepared, width, height);
    return prepared;
}

// The picture twin into the prepared 16-bit block, then packed when asked for.
void DecodePicture(SPreparedTexture& prepared, int width, int height, bool eightBit)
{
    if (prepared.picture.isEmpty() || prepared.pixels == nullptr) return;
    const size_t values = size_t(width) * size_t(height) * 3;
    if (LoadImageToBuffer(prepared.picture, width, height, static_cast<uint16_t*>(prepared.pixels), values, nullptr,
                          nullptr, false) == kLoadOk)
        prepared.outcome = ETextureLoad::kFilled;
    else
        prepared.log << prepared.picture + QStringLiteral(": not a readable picture; the texture stays black");
    if (eightBit) PackPrepared(prepared, width, height);
}

// Writes the prepared log lines and puts the pixels into the slot; without pixels the slot is emptied.
ETextureLoad InstallPrepared(SPreparedTexture& prepared, int slot, int width, int height, int thumbnailMode)
{
    for (const QString& line : prepared.log) LogTextureFile(line);
    if (prepared.pixels == nullptr) {
        MP_EngineRunLock lock;
        MP_UI_FreeTexture(slot);
        return ETextureLoad::kNoMemory;
    }
    InstallTextureBlock(slot, width, height, prepared.bytesPerPixel, thumbnailMode, prepared.pixels);
    prepared.pixels = nullptr;
    return MP_GetTextureData(slot) != nullptr ? prepared.outcome : ETextureLoad::kNoMemory;
}

// The checks before any reading: kNotRequired, kRefused (logged) or nothing.
std::optional<ETextureLoad> TextureLoadRefused(const QString& fileName, int slot, int width, int height,
                                               int bytesPerPixel)
{
    if (MP_UI_GetTextureRequired(slot) == 0) return ETextureLoad::kNotRequired;
    if (bytesPerPixel != 6 || TextureSlotBytes(width, height, 6) < 0) {
        LogTextureFile(QStringLiteral("%1: size %2 x %3 at %4 bytes per pixel refused").arg(fileName).arg(width).arg(height).arg(bytesPerPixel));
        return ETextureLoad::kRefused;
    }
    return std::nullopt;
}

}  // namespace

ETextureLoad LoadTextureFile(const STextureFolders& folders, const QString& fileName, int slot, int width, int height,
                             int bytesPerPixel, int thumbnailMode, bool eightBit)
{
    if (const auto refused = TextureLoadRefused(fileName, slot, width, height, bytesPerPixel)) return *refused;
    SPreparedTexture prepared = PrepareTexture(folders, fileName, width, height, eightBit);
    DecodePicture(prepared, width, height, eightBit);
    return InstallPrepared(prepared, slot, width, height, thumbnailMode);
}

void LoadTextureFiles(const STextureFolders& folders, const std::vector<STextureRequest>& requests,
                      const std::function<void(const STextureRequest&, ETextureLoad)>& installed)
{
    // A few rows ahead of the install on the pool: enough to keep it busy, few enough that the blocks in
    // flight stay a small part of the table's memory.
    const size_t ahead = size_t(std::max(2, QThreadPool::globalInstance()->maxThreadCount() * 2));
    std::vector<std::optional<QFuture<SPreparedTexture>>> pending(requests.size());
    const auto inReach = [](const STextureRequest& r) {
        return MP_UI_GetTextureRequired(r.slot) != 0 && r.bytesPerPixel == 6 &&
               TextureSlotBytes(r.width, r.height, 6) >= 0;
    };
    size_t started = 0;
    for (size_t i = 0; i < requests.size(); ++i) {
        for (; started < requests.size() && started < i + ahead; ++started) {
            const STextureRequest& r = requests[started];
            if (inReach(r))
                pending[started] = QtConcurrent::run(PrepareTexture, folders, r.fileName, r.width, r.height, r.eightBit);
        }
        const STextureRequest& r = requests[i];
        // The slot's requirement is asked again here, where the one-by-one load would ask it.
        std::optional<SPreparedTexture> prepared;
        if (pending[i]) {
            prepared = pending[i]->result();
            pending[i].reset();
        }
        if (const auto refused = TextureLoadRefused(r.fileName, r.slot, r.width, r.height, r.bytesPerPixel)) {
            if (prepared) std::free(prepared->pixels);
            if (*refused != ETextureLoad::kNotRequired) installed(r, *refused);
            continue;
        }
        if (!prepared) prepared = PrepareTexture(folders, r.fileName, r.width, r.height, r.eightBit);
        DecodePicture(*prepared, r.width, r.height, r.eightBit);
        installed(r, InstallPrepared(*prepared, r.slot, r.width, r.height, r.thumbnailMode));
    }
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
