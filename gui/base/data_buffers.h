#pragma once
// Side data of the tool windows (masks, paint layers) saved and loaded as raw buffer files, one job per
// buffer on the global thread pool.
//
// File format: a buffer of N bytes is stored as consecutive pieces; piece 0 goes to the path itself,
// piece k >= 1 to the path with the decimal k appended. No piece holds more than 1,879,048,191 bytes.
// A reader needs only the path and N. The default routines write the pieces' raw bytes (through
// QSaveFile, so a failed save never leaves half a file where a good one was); the project layer may
// install routines that compress the pieces.
#include <QString>
#include <cstdint>

namespace Helper {

constexpr std::uint64_t kDataBufferPieceLimit = 1879048191ull;

// 0 on success, a non-zero status on failure.
using DataBufferWriter = int (*)(const unsigned char* data, std::uint64_t bytes, const QString& path);
using DataBufferReader = int (*)(unsigned char* data, std::uint64_t bytes, const QString& path);

// Installs the per-file routines of the jobs; null restores the default of that routine.
void SetDataBufferFileRoutines(DataBufferWriter writer, DataBufferReader reader);

// The default routines: 1 when a piece cannot be written; 1 when a piece is missing, short or holds more
// than the bytes asked for (the destination may then be partly filled).
int WriteDataBufferFile(const unsigned char* data, std::uint64_t bytes, const QString& path);
int ReadDataBufferFile(unsigned char* data, std::uint64_t bytes, const QString& path);

// One job per entry with a buffer (bytes = width x height x bytes per pixel, in 64 bits; a negative
// factor fails that entry). Both wait for every job and return the status of the first failing entry in
// list order, 0 when all succeeded; -2 when any array is missing. Each logs one line with its name, the
// result and the time.
int MT_SaveDataBuffer(int count, const QString* paths, unsigned char* const* buffers, const int* widths,
                      const int* heights, const int* bytesPerPixel);
int MT_LoadDataBuffer(int count, const QString* paths, unsigned char* const* buffers, const int* widths,
                      const int* heights, const int* bytesPerPixel);

}  // namespace Helper
