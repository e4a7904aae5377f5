#pragma once
// Texture files and the one operation that fills an engine texture slot from them.
//
// A texture is a headerless ".dat" file of width x height pixels, three little-endian unsigned 16-bit
// values (red, green, blue) each, rows in order; the caller knows the size. A ".tif" or ".jpg" of the same
// base name (the file name with every ".dat" removed) takes its place at any size and depth: it is decoded
// and rescaled to the caller's size. Three folder groups are searched, the add-on textures first, then the
// user's textures, then the program's: the first group holding any of the three files wins, and inside it
// ".tif" beats ".jpg" beats ".dat".
//
// Reading is bounded by the caller's size: a longer ".dat" is read only that far, a shorter one gives its
// bytes and zeros after them, a file that cannot be read or decoded gives a slot of zeros. The pixels are
// prepared aside and swapped into the slot under the engine run lock, so a render on another thread never
// sees a slot half replaced.
#include <QString>

#include <functional>
#include <vector>

struct STextureFolders {
    QString addon;    // per-user folder + "Addons/textures/"
    QString user;     // per-user folder + "textures/"
    QString program;  // program folder + "/textures/"

    // The three folders of a per-user folder (ending in "/") and a program folder (without the "/").
    static STextureFolders Of(const QString& userDataFolder, const QString& programFolder);
};

// "2d_crack01.dat" -> "2d_crack01": every ".dat" removed (case-sensitive).
QString TextureBaseName(const QString& fileName);

// The file a texture is read from, or empty when no group holds one.
QString ChooseTextureFile(const STextureFolders& folders, const QString& fileName);

// What LoadTextureFile did.
enum class ETextureLoad : int {
    kNotRequired = 0,  // the slot is not required (or outside 0..1359): untouched
    kFilled = 1,       // pixels read from a file
    kCleared = 2,      // no usable file: the slot holds zeros at the requested size
    kNoMemory = 3,     // no pixels could be allocated: the slot is empty
    kRefused = 4,      // a size or bytes per pixel the slot cannot take: untouched
};

// Fills the slot from the texture file when the slot is required: width x height pixels at bytesPerPixel
// (6, three 16-bit channels; nothing else is read), the thumbnail mode stored with them, reduced to packed
// 8-bit RGB (3 bytes per pixel) when eightBit is set. A file that is short, unreadable or undecodable
// writes one line to standard output. fileName is a bare name ending in ".dat".
ETextureLoad LoadTextureFile(const STextureFolders& folders, const QString& fileName, int slot, int width, int height,
                             int bytesPerPixel, int thumbnailMode, bool eightBit);

// One LoadTextureFile call's arguments.
struct STextureRequest {
    QString fileName;
    int slot = 0;
    int width = 0;
    int height = 0;
    int bytesPerPixel = 6;
    int thumbnailMode = 0;
    bool eightBit = false;
};

// LoadTextureFile for every request in order, with the same slots, bytes, outcomes and log lines, but the
// ".dat" reading and 8-bit packing of the next few requests run on the thread pool meanwhile. Each slot is
// installed on the calling thread in the requests' order, and installed is called right after it with the
// outcome (not for kNotRequired), so anything it lets run sees the table as the one-by-one load would.
// Picture twins are decoded on the calling thread.
void LoadTextureFiles(const STextureFolders& folders, const std::vector<STextureRequest>& requests,
                      const std::function<void(const STextureRequest&, ETextureLoad)>& installed);

// The loader's progress: slots holding pixels over required slots (at least 1), over the whole table, so
// slots filled earlier count too.
float TextureLoadFraction();
