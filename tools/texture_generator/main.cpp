// Writes the system texture library: every row of the texture table as a ".dat" file of its size.
//
//   TextureGenerator <folder> [--sample] [--only <file>]... [--jobs <n>] [--hashes] [--sheet <png>]
//   TextureGenerator --panorama <png> [--hashes]
//
// --sample writes only the fixed sample (first and last file of every run), --only the named files;
// --hashes prints "<fingerprint> <file>" for each written row whose fingerprint the tests check
// (texgen::Recorded) instead of a summary; --sheet renders a contact sheet of the written rows (table
// order, 96-pixel cells) as a PNG. Each file is written beside its place and renamed over it when
// complete. Rows are drawn on several threads; each file's bytes depend only on its row.
// --panorama writes the benchmark window's panorama instead (resources/images/Benchmark1.png is its
// output); with --hashes it prints the picture's fingerprint as the tests check it.
#include <FreeImage.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "tools/texture_generator/library.h"
#include "tools/texture_generator/panorama.h"

namespace {

bool WriteFile(const std::string& path, const std::vector<uint16_t>& pixels)
{
    const std::string part = path + ".part";
    FILE* f = std::fopen(part.c_str(), "wb");
    if (f == nullptr) return false;
    std::vector<unsigned char> bytes(pixels.size() * 2);
    for (size_t i = 0; i < pixels.size(); ++i) {
        bytes[2 * i] = static_cast<unsigned char>(pixels[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<unsigned char>(pixels[i] >> 8);
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed || std::rename(part.c_str(), path.c_str()) != 0) {
        std::remove(part.c_str());
        return false;
    }
    return true;
}

// The panorama as an opaque 24-bit PNG, written beside its place and renamed over it when complete.
bool WritePanorama(const std::string& path, const std::vector<uint8_t>& samples)
{
    FIBITMAP* picture = FreeImage_Allocate(texgen::kPanoramaWidth, texgen::kPanoramaHeight, 24);
    if (picture == nullptr) return false;
    for (int y = 0; y < texgen::kPanoramaHeight; ++y) {
        const uint8_t* in = samples.data() + size_t(y) * texgen::kPanoramaWidth * 3;
        BYTE* out = FreeImage_GetScanLine(picture, texgen::kPanoramaHeight - 1 - y);
        for (int x = 0; x < texgen::kPanoramaWidth; ++x, in += 3, out += 3) {
            out[FI_RGBA_RED] = in[0];
            out[FI_RGBA_GREEN] = in[1];
            out[FI_RGBA_BLUE] = in[2];
        }
    }
    const std::string part = path + ".part";
    const bool saved = FreeImage_Save(FIF_PNG, picture, part.c_str(), PNG_Z_DEFAULT_COMPRESSION) != 0;
    FreeImage_Unload(picture);
    if (!saved || std::rename(part.c_str(), path.c_str()) != 0) {
        std::remove(part.c_str());
        return false;
    }
    return true;
}

constexpr int kCell = 96;

// The picture's thumbnail into its cell of the sheet, nearest sample, 8 bits per channel.
void PlaceThumbnail(FIBITMAP* sheet, int cell, int columns, const texgen::Row& row, const std::vector<uint16_t>& pixels)
{
    const int sheetHeight = int(FreeImage_GetHeight(sheet));
    const int side = std::max(row.width, row.height);
    for (int y = 0; y < kCell - 4; ++y)
        for (int x = 0; x < kCell - 4; ++x) {
            const int sx = x * side / (kCell - 4), sy = y * side / (kCell - 4);
            if (sx >= row.width || sy >= row.height) continue;
            const uint16_t* p = pixels.data() + (size_t(sy) * size_t(row.width) + size_t(sx)) * 3;
            const int px = (cell % columns) * kCell + 2 + x, py = (cell / columns) * kCell + 2 + y;
            BYTE* out = FreeImage_GetScanLine(sheet, sheetHeight - 1 - py) + px * 3;
            out[FI_RGBA_RED] = BYTE(p[0] >> 8);
            out[FI_RGBA_GREEN] = BYTE(p[1] >> 8);
            out[FI_RGBA_BLUE] = BYTE(p[2] >> 8);
        }
}

}  // namespace

int main(int argc, char** argv)
{
    std::string folder, sheetPath, panoramaPath;
    std::vector<std::string> only;
    bool sample = false, hashes = false;
    unsigned jobs = 2;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--sample") sample = true;
        else if (a == "--hashes") hashes = true;
        else if (a == "--only" && i + 1 < argc) only.push_back(argv[++i]);
        else if (a == "--jobs" && i + 1 < argc) jobs = unsigned(std::max(1, std::atoi(argv[++i])));
        else if (a == "--sheet" && i + 1 < argc) sheetPath = argv[++i];
        else if (a == "--panorama" && i + 1 < argc) panoramaPath = argv[++i];
        else if (folder.empty() && a.rfind("--", 0) != 0) folder = a;
        else {
            std::fprintf(stderr, "TextureGenerator: unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    if (!panoramaPath.empty() && folder.empty()) {
        const std::vector<uint8_t> samples = texgen::DrawPanorama();
        if (!WritePanorama(panoramaPath, samples)) {
            std::fprintf(stderr, "TextureGenerator: cannot write %s\n", panoramaPath.c_str());
            return 1;
        }
        if (hashes) std::printf("%016llx Benchmark1.png\n", static_cast<unsigned long long>(texgen::Fingerprint(samples)));
        return 0;
    }
    if (folder.empty() || !panoramaPath.empty()) {
        std::fprintf(stderr, "usage: TextureGenerator <folder> [--sample] [--only <file>]... [--jobs <n>] [--hashes] [--sheet <png>]\n"
                             "       TextureGenerator --panorama <png> [--hashes]\n");
        return 2;
    }
    std::vector<const texgen::Row*> rows;
    for (const texgen::Row& row : texgen::Rows()) {
        if (sample && !row.sample) continue;
        if (!only.empty() && std::find(only.begin(), only.end(), row.file) == only.end()) continue;
        rows.push_back(&row);
    }

    const int columns = 28;
    FIBITMAP* sheet = nullptr;
    if (!sheetPath.empty()) {
        const int lines = (int(rows.size()) + columns - 1) / columns;
        sheet = FreeImage_Allocate(columns * kCell, std::max(1, lines) * kCell, 24);
        if (sheet == nullptr) {
            std::fprintf(stderr, "TextureGenerator: no memory for the contact sheet\n");
            return 1;
        }
    }

    const auto start = std::chrono::steady_clock::now();
    std::vector<uint64_t> fingerprints(rows.size(), 0);
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::atomic<uint64_t> bytes{0};
    auto work = [&] {
        for (size_t i = next++; i < rows.size(); i = next++) {
            const std::vector<uint16_t> pixels = texgen::Draw(*rows[i]);
            fingerprints[i] = texgen::Fingerprint(pixels);
            bytes += pixels.size() * 2;
            if (!WriteFile(folder + "/" + rows[i]->file, pixels)) {
                std::fprintf(stderr, "TextureGenerator: cannot write %s/%s\n", folder.c_str(), rows[i]->file.c_str());
                failed = true;
            }
            // Cells of the sheet do not overlap, so the threads place their thumbnails side by side.
            if (sheet != nullptr) PlaceThumbnail(sheet, int(i), columns, *rows[i], pixels);
        }
    };
    std::vector<std::thread> threads;
    for (unsigned t = 1; t < jobs; ++t) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    if (sheet != nullptr) {
        if (!FreeImage_Save(FIF_PNG, sheet, sheetPath.c_str(), 0)) {
            std::fprintf(stderr, "TextureGenerator: cannot write %s\n", sheetPath.c_str());
            failed = true;
        }
        FreeImage_Unload(sheet);
    }
    if (hashes) {
        for (size_t i = 0; i < rows.size(); ++i)
            if (texgen::Recorded(*rows[i]))
                std::printf("%016llx %s\n", static_cast<unsigned long long>(fingerprints[i]), rows[i]->file.c_str());
    } else {
        std::printf("TextureGenerator: %zu files, %.1f MB in %.2f s\n", rows.size(), double(bytes) / 1048576.0, seconds);
    }
    return failed ? 1 : 0;
}
