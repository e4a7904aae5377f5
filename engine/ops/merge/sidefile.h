#pragma once
// Coding of exposure images for the side files of a project. Before an exposure's full image is
// compressed and written, it is recoded in place so that it compresses well; after reading, the same
// mode decodes it. The mode is a bit set:
//   0x02  horizontal differences of the samples with their lowest bit dropped (lossy)
//   0x01  six byte planes: low bytes of R, G, B, then high bytes of R, G, B (lossless)
//   0x04  per channel plane, every complete 8 x 8 block replaced by its quantised DCT (lossy)
//   0x08  as 0x04, then the coefficients of all blocks grouped by zig-zag index (lossy; the current
//         coding, 8 is what a save uses)
// Encoding applies the set bits in the order 0x02, 0x01, 0x04, 0x08; decoding inverts them in the
// order 0x08, 0x04, 0x01, 0x02. Bits above 0x0F mean nothing.
//
// Images are the engine's RGB48 (W x H pixels of three unsigned 16-bit samples, rows without gaps);
// the coded buffer has the same size. A DCT coefficient word c (0..65534) holds q = c - 32767, the
// orthonormal 2-D DCT-II of the block divided by 64, rounded. The steps run in items on the engine's
// workers (block rows, zig-zag indices, runs of samples), and the calling thread takes whatever items no
// worker took, so a step always runs to its end, also while the cancel flag is up; the words are the
// same on any number of workers.
#include <cstdint>

// The file data is split into pieces; no piece is larger than this.
#define MP_SIDEFILE_MAX_PIECE_BYTES 1879048191ull
// Largest image a side file may describe: 2^38 bytes of samples (about 45 gigapixels).
#define MP_SIDEFILE_MAX_IMAGE_BYTES (1ull << 38)
// A side-file piece that does not fit the image it is read into: too short, too long, or not a
// compressed stream.
#define MP_SIDEFILE_BADPIECE -9

// Bytes of an RGB48 image of width x height that a side file may hold (6 W H), or 0 when a size is not
// above 0 or the image exceeds MP_SIDEFILE_MAX_IMAGE_BYTES.
uint64_t MP_SideFileImageBytes(int width, int height);

// Codes the buffer in place. Every step but 0x02 works through a scratch copy of 6 W H bytes; when that
// cannot be had, those steps are left out. Returns the mode actually applied (the caller records it as
// the project's mode, so the file always decodes), or MP_ZEROPOINTER for a null buffer; a size not above
// 0 (or beyond the limit) changes nothing and returns 0.
int MP_EncodeImageDCT(uint16_t* buffer, int width, int height, int mode);

// Inverts MP_EncodeImageDCT with the mode it returned. MP_SUCCESS; MP_OUTOFMEMORY when the scratch copy
// is needed and cannot be had (the buffer is then unchanged: a half-decoded image is never left behind);
// MP_ZEROPOINTER for a null buffer; MP_NORESOLUTION for a size not above 0 or beyond the limit. Any
// buffer content decodes without fault (a corrupted file gives a wrong picture, never a bad access).
int MP_DecodeImageDCT(uint16_t* buffer, int width, int height, int mode);

// The same two with the caller's scratch block of 6 W H bytes (null: none to be had).
int MP_EncodeImageDCTWithScratch(uint16_t* buffer, int width, int height, int mode, uint16_t* scratch);
int MP_DecodeImageDCTWithScratch(uint16_t* buffer, int width, int height, int mode, uint16_t* scratch);

// Coefficient words of every complete 8 x 8 block of a W x H plane, written to the same block positions
// of the destination plane; other destination values are untouched. Nothing when H < 8 (or W < 8).
void MP_ForwardDCT8x8(const uint16_t* source, uint16_t* destination, int width, int height);
// The inverse: samples of every complete block from its coefficient words, clamped to 0..65535.
void MP_InverseDCT8x8(const uint16_t* source, uint16_t* destination, int width, int height);

// Reassembles the image data of a side file from its pieces in order (piece i: data[i], sizes[i]
// bytes). With compressed set, each piece is a Qt-compressed stream (a 4-byte big-endian length, then
// zlib data) and is uncompressed; otherwise its bytes are taken as they are. Every piece and the total
// are checked against the image's 6 W H bytes before anything is written: a piece longer than the room
// left, a claimed length beyond MP_SIDEFILE_MAX_PIECE_BYTES, an empty piece, a stream that does not
// uncompress to exactly its claimed length, or a total that falls short or runs over gives
// MP_SIDEFILE_BADPIECE. MP_SUCCESS when the image is complete; MP_ZEROPOINTER for a missing array,
// piece or image; MP_NORESOLUTION for an image size the side file cannot describe. On an error found
// while uncompressing, the image holds the pieces before the bad one; the caller discards it.
int MP_AssembleSideFile(int count, const unsigned char* const* data, const uint64_t* sizes, int compressed,
                        int width, int height, uint16_t* image);
// The same checks and assembly for any buffer of `total` bytes (maps and data buffers are not RGB48):
// MP_NORESOLUTION for a total of 0 or one above MP_SIDEFILE_MAX_IMAGE_BYTES.
int MP_AssembleSideFileBytes(int count, const unsigned char* const* data, const uint64_t* sizes, int compressed,
                             uint64_t total, unsigned char* out);
// Uncompressed length of one piece: its byte count, or for a compressed stream the length its 4-byte
// header claims (0 when the stream is too short to hold one).
uint64_t MP_SideFilePieceLength(const unsigned char* data, uint64_t size, int compressed);
