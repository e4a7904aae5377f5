#pragma once
// Side files: how the project stores a buffer of N bytes (exposure images, de-ghost maps and the tool
// windows' data buffers) in the data folder.
//
// The buffer is split into consecutive pieces; piece 0 goes to the path itself, piece k >= 1 to the path
// with the decimal k appended (CMap0000.dat, CMap0000.dat1, ...). With the options' multi-threaded
// compression on, n = min(engine worker count, 8) pieces of p = (n - 1 + N) / n bytes are written in
// parallel, one worker each; otherwise pieces follow one another. No piece exceeds 1,879,048,191 bytes.
// With project compression on, a piece file holds exactly qCompress of the piece (4-byte big-endian
// length, then a zlib stream) at the engine's compression level; otherwise the raw bytes. A reader needs
// only the path and N, so any split reads back.
//
// Pieces are written through QSaveFile: open, write, flush and close are all checked, so a full disk is a
// failure and never leaves half a piece where a good one was. Reading checks every piece before it lands:
// a missing or empty piece, or one longer than the room left that is no stream filling it, fails the read.
#include <QString>
#include <cstdint>
#include <vector>

// Piece sizes of a buffer of `bytes` (one empty piece for 0 bytes).
std::vector<uint64_t> SideFilePieceSizes(uint64_t bytes, bool multithreaded, int workers);
// The file of piece k.
QString SideFilePiecePath(const QString& path, uint64_t piece);

// 0 written, 1 failed. The multi-threaded form runs one job 18 per piece (model/series_persistence.cpp).
int WriteSideFile(const unsigned char* data, uint64_t bytes, const QString& path);
// Bytes offset .. offset + length - 1 of data into one piece file; 0 written, 1 failed.
int WriteSideFilePiece(const unsigned char* data, uint64_t offset, uint64_t length, const QString& path);
// 0 when all `bytes` were read, 1 otherwise (never a byte past the buffer; what was read stays). Each
// piece is read as compressed or raw by its content, whatever the compression switch says now: a 4-byte
// big-endian length no larger than the bytes still missing followed by a zlib stream inflating to
// exactly that length is compressed; otherwise a piece no longer than the bytes still missing is raw;
// anything else fails the read.
int ReadSideFile(unsigned char* buffer, uint64_t bytes, const QString& path);

// The options' "alle Prozessorkerne nutzen" check box, asked on every write (null: on, the box's
// default). The application installs it.
void SetMultithreadCompressionQuery(bool (*query)());
bool MultithreadCompression();

// The main window's save mode, the coding that project images get (MP_EncodeImageDCT's mode bits): the
// project save sets 8 before the participants run, opening a project 3 and then the project's stored
// "SaveMode". 8 from start.
int ProjectSaveMode();
void SetProjectSaveMode(int mode);
