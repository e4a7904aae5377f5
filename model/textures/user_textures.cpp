/*
 * Stores a numbered set of user textures as separate 16-bit files and packs the whole set into, or
 * restores it from, one 8-bit database file. WriteDatabase and ReadDatabase share one layout: a
 * four-byte little-endian count, one flag byte per place, then the pixels of the flagged places in
 * order. Writers go through QSaveFile, so a cancelled write leaves an existing file as it was.
 * Reading checks the database first, unpacks to temporary names and then swaps the files in.
 */
#include "model/textures/user_textures.h"
#include "platform/savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <array>
#include <vector>

namespace user_textures {

namespace {

// Follows the complete file name, as in an_sp_007.dat.tdbpart, so an unfinished file never carries
// a name that FileName produces.
const QString kPartSuffix = QStringLiteral(".tdbpart");
bool s_bForceWriteFailure = false;

// A short write counts as a failure, just like an error.
bool WriteAll(QIODevice& device, const char* data, qint64 size) { return device.write(data, size) == size; }

}  // namespace

QString FileName(int place) { return QStringLiteral("an_sp_%1.dat").arg(place, 3, 10, QLatin1Char('0')); }

// The folder passed in must already end in "/", as nothing is inserted between the parts.
QString Folder(const QString& userDataFolder) { return userDataFolder + QStringLiteral("textures/"); }

// "SET.TDB" stays as it is, while "set.v2" becomes "set.v2.tdb".
QString WithDatabaseExtension(const QString& path)
{
    return path.endsWith(QLatin1String(".tdb"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".tdb");
}

// Affects WriteTextureFile only, and stays in force until called again with false.
void ForceTextureWriteFailure(bool fail) { s_bForceWriteFailure = fail; }

bool WriteTextureFile(const QString& path, const uint16_t* pixels)
{
    if (pixels == nullptr) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    bool ok = true;
    if constexpr (Q_BYTE_ORDER == Q_BIG_ENDIAN) {
        // The pixels belong to the caller and are const, so the bytes are swapped in a one-row
        // copy: 0x1234 becomes 0x3412.
        std::vector<uint16_t> row(size_t(kSide) * 3);
        for (int y = 0; y < kSide && ok; ++y) {
            for (size_t i = 0; i < row.size(); ++i) {
                const uint16_t v = pixels[size_t(y) * row.size() + i];
                row[i] = uint16_t(v << 8 | v >> 8);
            }
            ok = WriteAll(file, reinterpret_cast<const char*>(row.data()), qint64(row.size()) * 2);
        }
    } else {
        ok = WriteAll(file, reinterpret_cast<const char*>(pixels), kBytes16);
    }
    if (!ok || s_bForceWriteFailure) {
        file.cancelWriting();
        return false;
    }
    return platform::CommitWhole(file);
}

int WriteDatabase(const QString& path, const PlacePixels& pixels, const Progress& progress)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return -1;
    std::array<const uint8_t*, kPlaces> places{};
    std::array<char, kPlaces> flags{};
    // All pointers are collected before any pixels are written, because the flags come first in
    // the file. They must therefore stay valid until the function returns. A null pointer, or an
    // empty callback, marks the place as absent.
    for (int i = 0; i < kPlaces; ++i) {
        places[size_t(i)] = pixels ? pixels(i) : nullptr;
        flags[size_t(i)] = places[size_t(i)] != nullptr ? 1 : 0;
    }
    // Only the low byte is filled, so kPlaces must stay below 256.
    const uint8_t count[4] = {uint8_t(kPlaces), 0, 0, 0};
    bool ok = WriteAll(file, reinterpret_cast<const char*>(count), 4) && WriteAll(file, flags.data(), kPlaces);
    for (int i = 0; i < kPlaces && ok; ++i) {
        if (places[size_t(i)] != nullptr) ok = WriteAll(file, reinterpret_cast<const char*>(places[size_t(i)]), kBytes8);
        if (progress) progress(float(i + 1) / float(kPlaces));
    }
    if (!ok) {
        file.cancelWriting();
        return -1;
    }
    return platform::CommitWhole(file) ? 0 : -1;
}

int ReadDatabase(const QString& path, const QString& folder, const Progress& progress)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return -1;
    // The whole file is checked before anything is touched.
    uint8_t head[4] = {};
    if (file.read(reinterpret_cast<char*>(head), 4) != 4) return -1;
    // Built byte by byte, so the host's byte order does not matter. A set top bit gives a negative
    // count, which is refused below.
    const int32_t count = int32_t(uint32_t(head[0]) | uint32_t(head[1]) << 8 | uint32_t(head[2]) << 16 |
                                  uint32_t(head[3]) << 24);
    // Must come before the flags are read, as their array holds kPlaces entries. A smaller count
    // is accepted, and the places beyond it count as absent.
    if (count < 0 || count > kPlaces) return -1;
    std::array<char, kPlaces> flags{};
    if (file.read(flags.data(), count) != count) return -1;
    // Flags are 0 or 1; anything else is not a database this program wrote.
    qint64 expected = 4 + qint64(count);
    for (int i = 0; i < count; ++i) {
        if (flags[size_t(i)] != 0 && flags[size_t(i)] != 1) return -1;
        if (flags[size_t(i)] == 1) expected += kBytes8;
    }
    // The size must match exactly: flags 1, 0, 1 require 4 + 3 + 2 * kBytes8 bytes, so both
    // truncated and overlong files are refused.
    if (file.size() != expected) return -1;

    // Unpacked next to the set under temporary names; the set changes only when every place was written.
    if (!QDir().mkpath(folder)) return -1;
    std::vector<uint8_t> in;
    std::vector<uint16_t> out;
    try {
        in.resize(size_t(kBytes8));
        out.resize(size_t(kBytes8));
    } catch (const std::bad_alloc&) {
        return -1;
    }
    std::vector<int> written;
    bool ok = true;
    for (int i = 0; i < count && ok; ++i) {
        if (flags[size_t(i)] != 0) {
            ok = file.read(reinterpret_cast<char*>(in.data()), kBytes8) == kBytes8;
            // Multiplying by 257 repeats the byte in both halves: 0 stays 0, 128 becomes 32896 and
            // 255 becomes 65535, so the full range is reached and the high byte is the original
            // value.
            for (size_t k = 0; ok && k < in.size(); ++k) out[k] = uint16_t(in[k] * 257u);
            if (ok) {
                // Texture files hold little-endian 16-bit values.
                if constexpr (Q_BYTE_ORDER == Q_BIG_ENDIAN)
                    for (uint16_t& v : out) v = uint16_t(v << 8 | v >> 8);
                QFile part(folder + FileName(i) + kPartSuffix);
                // The flush brings out write errors still held back by buffering, so they count
                // before the old set is removed.
                ok = part.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                     WriteAll(part, reinterpret_cast<const char*>(out.data()), kBytes16) && part.flush();
                // Recorded even when the write failed, so that the cleanup at the end also removes
                // a partial file.
                written.push_back(i);
            }
        }
        if (progress) progress(float(i + 1) / float(count));
    }
    if (ok) {
        // QFile::rename does not overwrite, so the old files must go first. Places absent from the
        // database are removed too, and a count of 0 empties the set.
        for (int i = 0; i < kPlaces; ++i) QFile::remove(folder + FileName(i));
        // The rename stands before "&& ok" so that one failure does not keep the remaining files
        // from being renamed.
        for (const int i : written) ok = QFile::rename(folder + FileName(i) + kPartSuffix, folder + FileName(i)) && ok;
        if (ok) return 0;
    }
    for (const int i : written) QFile::remove(folder + FileName(i) + kPartSuffix);
    return -1;
}

}  // namespace user_textures
