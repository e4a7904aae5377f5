#include <gtest/gtest.h>

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <random>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/settings/calc.h"
#include "engine/ops/merge/sidefile.h"

namespace {

// A smooth picture with some noise: what a photograph's blocks look like to the transform.
std::vector<uint16_t> photo(int w, int h, unsigned seed)
{
    std::vector<uint16_t> px(size_t(w) * h * 3);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> noise(-300, 300);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const double v = 30000 + 20000 * std::sin(0.07 * x + c) * std::cos(0.05 * y) + noise(rng);
                px[(size_t(y) * w + x) * 3 + c] = static_cast<uint16_t>(std::clamp(v, 0.0, 65535.0));
            }
    return px;
}

struct ErrorStats {
    int maxError = 0;
    double rms = 0.0;
};

ErrorStats compare(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b)
{
    ErrorStats s;
    double sum = 0.0;
    for (size_t i = 0; i < a.size(); ++i) {
        const int d = std::abs(int(a[i]) - int(b[i]));
        s.maxError = std::max(s.maxError, d);
        sum += double(d) * d;
    }
    s.rms = std::sqrt(sum / double(a.size()));
    return s;
}

TEST(SideFileCoding, RoundTripsWithinTheErrorOfEachMode)
{
    struct Case {
        int mode;
        int maxError;  // largest sample error the mode may make
        double rms;
    };
    // Mode 1 only moves bytes; mode 2 replaces the lowest bit; the block modes quantise every
    // coefficient to a step of 64 in orthonormal units (error variance 64^2 / 12 per sample).
    const Case cases[] = {{0, 0, 0.0}, {1, 0, 0.0}, {2, 1, 1.0}, {3, 1, 1.0}, {4, 160, 20.0}, {8, 160, 20.0}};
    for (const auto& [w, h] : {std::pair{37, 29}, std::pair{64, 16}, std::pair{5, 11}}) {
        const std::vector<uint16_t> original = photo(w, h, 3);
        for (const Case& c : cases) {
            std::vector<uint16_t> buffer = original;
            ASSERT_EQ(MP_EncodeImageDCT(buffer.data(), w, h, c.mode), c.mode);
            if (c.mode & 0x0D && w >= 8) {
                EXPECT_NE(buffer, original) << "mode " << c.mode;
            }
            ASSERT_EQ(MP_DecodeImageDCT(buffer.data(), w, h, c.mode), MP_SUCCESS);
            const ErrorStats e = compare(buffer, original);
            EXPECT_LE(e.maxError, c.maxError) << w << "x" << h << " mode " << c.mode;
            EXPECT_LE(e.rms, c.rms) << w << "x" << h << " mode " << c.mode;
        }
    }
}

// The coding runs in items on the workers and the calling thread finishes what no worker took: every
// step gives the same words on one worker, on eight and with the cancel flag up (when the pool starts
// nothing), for a picture large enough that each step has several items, with right and bottom margins.
TEST(SideFileCoding, SameWordsOnAnyWorkerCountAndWhileCancelled)
{
    const int w = 613, h = 451;  // more than 2^18 pixels; 5 margin columns, 3 margin rows
    const std::vector<uint16_t> original = photo(w, h, 5);
    const int saved = MP_UI_GetThreadCount();
    struct Run {
        int threads;
        int cancel;
    };
    for (int mode : {1, 2, 3, 4, 8, 15}) {
        SCOPED_TRACE(mode);
        std::vector<uint16_t> coded[3], decoded[3];
        const Run runs[3] = {{1, 0}, {8, 0}, {8, 1}};
        for (int r = 0; r < 3; ++r) {
            MP_UI_SetThreadCountForTests(runs[r].threads);
            MP_UI_SetCancelCalculation(runs[r].cancel);
            coded[r] = original;
            const int applied = MP_EncodeImageDCT(coded[r].data(), w, h, mode);
            decoded[r] = coded[r];
            const int result = MP_DecodeImageDCT(decoded[r].data(), w, h, applied);
            MP_UI_SetCancelCalculation(0);
            ASSERT_EQ(applied, mode);
            ASSERT_EQ(result, MP_SUCCESS);
        }
        EXPECT_NE(coded[0], original);
        for (int r = 1; r < 3; ++r) {
            EXPECT_TRUE(coded[r] == coded[0]) << "threads " << runs[r].threads << " cancel " << runs[r].cancel;
            EXPECT_TRUE(decoded[r] == decoded[0]) << "threads " << runs[r].threads << " cancel " << runs[r].cancel;
        }
        // Mode 15 codes the byte planes' bytes by blocks, which no bound holds; the others round-trip.
        if (mode != 15) {
            EXPECT_LE(compare(decoded[0], original).maxError, 160);
        }
    }
    MP_UI_SetThreadCountForTests(saved);
}

TEST(SideFileCoding, DifferenceStepOnTheDocumentedRow)
{
    // One channel's row 1001, 1000, 3 (the other channels 0): words 1001, 32768, 32269; back 1001, 1001, 3.
    std::vector<uint16_t> row = {1001, 0, 0, 1000, 0, 0, 3, 0, 0};
    std::vector<uint16_t> coded = row;
    ASSERT_EQ(MP_EncodeImageDCT(coded.data(), 3, 1, 2), 2);
    EXPECT_EQ(coded[0], 1001);
    EXPECT_EQ(coded[3], 32768);
    EXPECT_EQ(coded[6], 32269);
    ASSERT_EQ(MP_EncodeImageDCT(row.data(), 3, 1, 3), 3);
    ASSERT_EQ(MP_DecodeImageDCT(row.data(), 3, 1, 3), MP_SUCCESS);
    EXPECT_EQ(row[0], 1001);
    EXPECT_EQ(row[3], 1001);
    EXPECT_EQ(row[6], 3);
}

TEST(SideFileCoding, ConstantPlaneKeepsOnlyItsDcCoefficient)
{
    const int w = 16, h = 8;
    std::vector<uint16_t> img(size_t(w) * h * 3);
    for (size_t i = 0; i < img.size(); i += 3) {
        img[i] = 40000;
        img[i + 1] = 12345;
        img[i + 2] = 7;
    }
    std::vector<uint16_t> coded = img;
    ASSERT_EQ(MP_EncodeImageDCT(coded.data(), w, h, 8), 8);
    const size_t n = size_t(w) * h;
    const int values[3] = {40000, 12345, 7};
    for (int c = 0; c < 3; ++c) {
        // Grouped: the two blocks' DC words first, then zero coefficients (32767).
        const uint16_t dc = static_cast<uint16_t>(32767 + std::floor(values[c] / 8.0 + 0.5));
        EXPECT_EQ(coded[c * n], dc);
        EXPECT_EQ(coded[c * n + 1], dc);
        for (size_t k = 2; k < n; ++k)
            ASSERT_EQ(coded[c * n + k], 32767) << "plane " << c << " word " << k;
    }
    ASSERT_EQ(MP_DecodeImageDCT(coded.data(), w, h, 8), MP_SUCCESS);
    for (size_t i = 0; i < img.size(); ++i)
        ASSERT_LE(std::abs(int(coded[i]) - int(img[i])), 5) << i;
}

// Block positions (row, column) in zig-zag order.
constexpr int kZigZag[64][2] = {
    {0, 0}, {0, 1}, {1, 0}, {2, 0}, {1, 1}, {0, 2}, {0, 3}, {1, 2},
    {2, 1}, {3, 0}, {4, 0}, {3, 1}, {2, 2}, {1, 3}, {0, 4}, {0, 5},
    {1, 4}, {2, 3}, {3, 2}, {4, 1}, {5, 0}, {6, 0}, {5, 1}, {4, 2},
    {3, 3}, {2, 4}, {1, 5}, {0, 6}, {0, 7}, {1, 6}, {2, 5}, {3, 4},
    {4, 3}, {5, 2}, {6, 1}, {7, 0}, {7, 1}, {6, 2}, {5, 3}, {4, 4},
    {3, 5}, {2, 6}, {1, 7}, {2, 7}, {3, 6}, {4, 5}, {5, 4}, {6, 3},
    {7, 2}, {7, 3}, {6, 4}, {5, 5}, {4, 6}, {3, 7}, {4, 7}, {5, 6},
    {6, 5}, {7, 4}, {7, 5}, {6, 6}, {5, 7}, {6, 7}, {7, 6}, {7, 7}};

TEST(SideFileCoding, GroupedLayoutOfThirteenByTen)
{
    // One block per plane: 64 coefficient words in zig-zag order, the right margin (8 rows x 5 columns),
    // the bottom margin (2 rows x 13 columns).
    const int w = 13, h = 10;
    const size_t n = size_t(w) * h;
    const std::vector<uint16_t> img = photo(w, h, 9);
    std::vector<uint16_t> coded = img;
    ASSERT_EQ(MP_EncodeImageDCT(coded.data(), w, h, 8), 8);
    for (int c = 0; c < 3; ++c) {
        std::vector<uint16_t> plane(n), coefficients(n, 0);
        for (size_t i = 0; i < n; ++i)
            plane[i] = img[3 * i + c];
        MP_ForwardDCT8x8(plane.data(), coefficients.data(), w, h);
        const uint16_t* p = coded.data() + c * n;
        size_t o = 0;
        for (const auto& rc : kZigZag)
            ASSERT_EQ(p[o++], coefficients[size_t(rc[0]) * w + rc[1]]) << "plane " << c;
        for (int y = 0; y < 8; ++y)
            for (int x = 8; x < 13; ++x)
                ASSERT_EQ(p[o++], plane[size_t(y) * w + x]);
        for (int y = 8; y < 10; ++y)
            for (int x = 0; x < 13; ++x)
                ASSERT_EQ(p[o++], plane[size_t(y) * w + x]);
        EXPECT_EQ(o, n);
    }
}

TEST(SideFileCoding, ImagesWithoutBlocksBecomePlainPlanes)
{
    for (const auto& [w, h] : {std::pair{7, 20}, std::pair{20, 7}}) {
        const std::vector<uint16_t> img = photo(w, h, 4);
        std::vector<uint16_t> coded = img;
        ASSERT_EQ(MP_EncodeImageDCT(coded.data(), w, h, 8), 8);
        const size_t n = size_t(w) * h;
        for (size_t i = 0; i < n; ++i)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(coded[c * n + i], img[3 * i + c]);
    }
}

TEST(SideFileCoding, ModeRecordsOnlyStepsAppliedWhenScratchIsMissing)
{
    // Without scratch the block and byte-plane steps cannot run: the returned mode must not claim them,
    // so the project's recorded mode decodes the file as it was written.
    const int w = 16, h = 16;
    const std::vector<uint16_t> img = photo(w, h, 2);
    std::vector<uint16_t> buffer = img;
    EXPECT_EQ(MP_EncodeImageDCTWithScratch(buffer.data(), w, h, 8, nullptr), 0);
    EXPECT_EQ(buffer, img);
    EXPECT_EQ(MP_EncodeImageDCTWithScratch(buffer.data(), w, h, 10, nullptr), 2);
    ASSERT_EQ(MP_DecodeImageDCT(buffer.data(), w, h, 2), MP_SUCCESS);
    EXPECT_LE(compare(buffer, img).maxError, 1);

    // Decoding without scratch refuses rather than leaving a half-decoded image.
    std::vector<uint16_t> coded = img;
    ASSERT_EQ(MP_EncodeImageDCT(coded.data(), w, h, 8), 8);
    const std::vector<uint16_t> before = coded;
    EXPECT_EQ(MP_DecodeImageDCTWithScratch(coded.data(), w, h, 8, nullptr), MP_OUTOFMEMORY);
    EXPECT_EQ(coded, before);
}

// Arbitrary words give block samples far outside 0..65535. Each decodes to the exact orthonormal inverse
// DCT of its block (q = word - 32767 in units of 64) held to 0..65535, up to the error of the integer
// cosines (within 1 of cos x 2048, so at most sum |q| / 128 over the coefficients of a horizontal
// frequency); the bottom margin's words are samples and come back as they are.
TEST(SideFileCoding, ArbitraryWordsDecodeWithinRange)
{
    const int w = 24, h = 17;  // 3 x 2 blocks and one margin row
    const size_t n = size_t(w) * h;
    std::vector<uint16_t> junk(n * 3);
    std::mt19937 rng(11);
    for (auto& v : junk)
        v = static_cast<uint16_t>(rng());
    const double pi = std::acos(-1.0);
    for (int mode : {4, 8}) {
        SCOPED_TRACE(mode);
        // The planes in block order: the words as they stand, or put back from the grouped order.
        std::vector<uint16_t> planes = junk;
        if (mode == 8)
            for (int c = 0; c < 3; ++c) {
                size_t o = c * n;
                for (const auto& rc : kZigZag)
                    for (int j = 0; j < 2; ++j)
                        for (int i = 0; i < 3; ++i)
                            planes[c * n + size_t(8 * j + rc[0]) * w + 8 * i + rc[1]] = junk[o++];
                for (int x = 0; x < w; ++x)
                    planes[c * n + size_t(16) * w + x] = junk[o++];
            }
        std::vector<uint16_t> decoded = junk;
        ASSERT_EQ(MP_DecodeImageDCT(decoded.data(), w, h, mode), MP_SUCCESS);
        int ends[2] = {0, 0};  // samples at 0 and at 65535
        for (int c = 0; c < 3; ++c)
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const uint16_t* plane = planes.data() + c * n;
                    const uint16_t got = decoded[(size_t(y) * w + x) * 3 + c];
                    if (y >= 16) {
                        ASSERT_EQ(got, plane[size_t(y) * w + x]) << x;
                        continue;
                    }
                    const uint16_t* block = plane + size_t(y / 8 * 8) * w + x / 8 * 8;
                    double exact = 0.0, bound = 32.0;
                    for (int v = 0; v < 8; ++v)
                        for (int u = 0; u < 8; ++u) {
                            const double q = int(block[size_t(v) * w + u]) - 32767;
                            exact += (u ? 1.0 : std::sqrt(0.5)) * (v ? 1.0 : std::sqrt(0.5)) * 16.0 * q *
                                     std::cos((2 * (x % 8) + 1) * u * pi / 16) * std::cos((2 * (y % 8) + 1) * v * pi / 16);
                            if (u > 0)
                                bound += std::abs(q) / 128.0;
                        }
                    ASSERT_NEAR(got, std::clamp(exact, 0.0, 65535.0), bound) << c << " " << x << "," << y;
                    ends[0] += got == 0;
                    ends[1] += got == 65535;
                }
        EXPECT_GT(ends[0], 0);
        EXPECT_GT(ends[1], 0);
    }
    EXPECT_EQ(MP_DecodeImageDCT(std::vector<uint16_t>(junk).data(), w, h, 15), MP_SUCCESS);
    EXPECT_EQ(MP_DecodeImageDCT(junk.data(), 0, 5, 8), MP_NORESOLUTION);
    EXPECT_EQ(MP_DecodeImageDCT(nullptr, 4, 5, 8), MP_ZEROPOINTER);
}

// ---- Reassembly of the pieces

struct Pieces {
    std::vector<QByteArray> bytes;
    std::vector<const unsigned char*> data;
    std::vector<uint64_t> sizes;

    void add(const QByteArray& b) { bytes.push_back(b); }
    int assemble(int compressed, int w, int h, uint16_t* image)
    {
        data.clear();
        sizes.clear();
        for (const QByteArray& b : bytes) {
            data.push_back(reinterpret_cast<const unsigned char*>(b.constData()));
            sizes.push_back(uint64_t(b.size()));
        }
        return MP_AssembleSideFile(int(bytes.size()), data.data(), sizes.data(), compressed, w, h, image);
    }
};

Pieces split(const std::vector<uint16_t>& img, int parts, bool compressed)
{
    Pieces p;
    const QByteArray all(reinterpret_cast<const char*>(img.data()), qsizetype(img.size() * 2));
    qsizetype start = 0;
    for (int k = 1; k <= parts; ++k) {
        const qsizetype end = all.size() * k / parts;
        const QByteArray part = all.mid(start, end - start);
        p.add(compressed ? qCompress(part, 3) : part);
        start = end;
    }
    return p;
}

TEST(SideFileAssembly, PiecesReassembleTheImage)
{
    const int w = 21, h = 13;
    std::vector<uint16_t> img = photo(w, h, 8);
    const int mode = MP_EncodeImageDCT(img.data(), w, h, 8);
    for (bool compressed : {false, true})
        for (int parts : {1, 3, 8}) {
            Pieces p = split(img, parts, compressed);
            std::vector<uint16_t> out(img.size(), 0);
            ASSERT_EQ(p.assemble(compressed, w, h, out.data()), MP_SUCCESS) << parts;
            EXPECT_EQ(out, img);
            EXPECT_EQ(MP_DecodeImageDCT(out.data(), w, h, mode), MP_SUCCESS);
        }
}

TEST(SideFileAssembly, ShortLongOrCorruptedPiecesAreRefused)
{
    const int w = 19, h = 11;
    const std::vector<uint16_t> img = photo(w, h, 6);
    std::vector<uint16_t> out(img.size(), 0x5A5A);
    const std::vector<uint16_t> untouched = out;

    struct Case {
        const char* what;
        bool compressed;
        std::function<void(Pieces&)> damage;
    };
    const Case cases[] = {
        {"truncated stream", true, [](Pieces& p) { p.bytes[1].chop(7); }},
        {"stream cut to its header", true, [](Pieces& p) { p.bytes[1].truncate(4); }},
        {"claimed length beyond the image", true, [](Pieces& p) { p.bytes[0][0] = char(0x7F); }},
        {"claimed length short by one", true,
         [](Pieces& p) { p.bytes[2][3] = char(static_cast<unsigned char>(p.bytes[2][3]) - 1); }},
        {"scrambled zlib data", true, [](Pieces& p) {
             for (qsizetype i = 8; i < p.bytes[1].size(); i += 3)
                 p.bytes[1][i] = char(p.bytes[1][i] ^ 0x55);
         }},
        {"missing last piece", true, [](Pieces& p) { p.bytes.pop_back(); }},
        {"extra piece", false, [](Pieces& p) { p.add(QByteArray(2, 'x')); }},
        {"raw piece one byte short", false, [](Pieces& p) { p.bytes[2].chop(1); }},
        {"raw piece one byte long", false, [](Pieces& p) { p.bytes[0].append('x'); }},
        {"empty piece", false, [](Pieces& p) { p.add(QByteArray()); }},
    };
    for (const Case& c : cases) {
        Pieces p = split(img, 3, c.compressed);
        c.damage(p);
        std::vector<uint16_t> target = untouched;
        const int result = p.assemble(c.compressed, w, h, target.data());
        EXPECT_EQ(result, MP_SIDEFILE_BADPIECE) << c.what;
    }
    // Length checks come before any write: a claimed overrun leaves the image as it was.
    Pieces p = split(img, 2, true);
    p.bytes[1][0] = char(0x01);
    EXPECT_EQ(p.assemble(true, w, h, out.data()), MP_SIDEFILE_BADPIECE);
    EXPECT_EQ(out, untouched);
    EXPECT_EQ(p.assemble(true, 0, h, out.data()), MP_NORESOLUTION);
    EXPECT_EQ(p.assemble(true, 1 << 20, 1 << 20, out.data()), MP_NORESOLUTION);
}

}  // namespace
