#pragma once
// The user's own textures: 64 places, each a 1024 x 1024 texture file "an_sp_%03d.dat" (16-bit RGB, no
// header) in the per-user "textures/" folder, loaded into engine slots 800..863 as packed 8-bit RGB; and the
// texture database (".tdb") that holds a whole set: a little-endian 32-bit count, one flag byte per place
// and, for every flagged place in order, its 3,145,728 bytes of 8-bit RGB.
//
// A database is outside input: it is checked whole (count 0..64, flags 0 or 1, length exactly as its flags
// say) before any file is touched, and it is unpacked into temporary files that replace the set only when
// all were written. QtCore only.
#include <QString>

#include <cstdint>
#include <functional>

namespace user_textures {

constexpr int kFirstSlot = 800;
constexpr int kPlaces = 64;
constexpr int kSide = 1024;
constexpr qint64 kBytes8 = qint64(kSide) * kSide * 3;   // 3,145,728: one place in a database and a slot
constexpr qint64 kBytes16 = qint64(kSide) * kSide * 6;  // 6,291,456: one texture file

// "an_sp_003.dat" for place 3.
QString FileName(int place);
// The per-user texture folder, userDataFolder (ending in "/") + "textures/".
QString Folder(const QString& userDataFolder);
// A slot 800..863.
inline bool IsUserSlot(int slot) { return slot >= kFirstSlot && slot < kFirstSlot + kPlaces; }
// path with ".tdb" appended unless it already ends in ".tdb" in any letter case.
QString WithDatabaseExtension(const QString& path);

// The 8-bit pixels of a place, or nullptr when the place is empty.
using PlacePixels = std::function<const uint8_t*(int place)>;
// Receives the fraction done, 0..1.
using Progress = std::function<void(float fraction)>;

// Writes a database of all 64 places to path through an atomic save: 0, or -1 when it could not be
// written (an older file at path stays then).
int WriteDatabase(const QString& path, const PlacePixels& pixels, const Progress& progress = {});

// Checks the database at path and, when it is sound, replaces the texture files in folder by its places
// (places it leaves empty lose their file): 0; -1 when it cannot be read, is malformed, or a file could not
// be written (every texture file then stays as it was).
int ReadDatabase(const QString& path, const QString& folder, const Progress& progress = {});

// Writes a 1024 x 1024 texture file (16-bit RGB, little-endian) through an atomic save: the old file is
// replaced only when the new one is complete. False when it could not be written (the old file stays).
bool WriteTextureFile(const QString& path, const uint16_t* pixels);
// Makes every following WriteTextureFile fail just before it would replace its file (tests).
void ForceTextureWriteFailure(bool fail);

}  // namespace user_textures
