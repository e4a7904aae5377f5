// The Motion-JPEG movie's atoms: the tree of sizes a QuickTime reader walks, the sample table that points
// into "mdat", one pace in every header, and a failed write that leaves nothing behind.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <vector>

#include "ui/mainwindow/mjpegmovie.h"

namespace {

// Reads the movie's bytes back with a small parser of its own, so that the writer is not checked
// against itself. Walk flattens the nested atoms into one list, Find picks an atom from it, and
// Be32 reads the big-endian numbers at fixed distances from that atom's header. FourteenFrames
// supplies pictures of known length and content, from which the expected sizes, offsets and
// durations follow by arithmetic. The last test works with real files instead, for the read and
// write failures.
uint32_t Be32(const QByteArray& b, qsizetype at)
{
    return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 | uint32_t(uint8_t(b[at + 2])) << 8 |
           uint32_t(uint8_t(b[at + 3]));
}

// The offset counts from the start of the file and the size includes the 8 header bytes, so the
// content begins at offset + 8.
struct SAtom {
    QByteArray type;
    qsizetype offset;  // of the header
    uint32_t size;
};

// The atoms inside [begin, end), each followed into its children when it is a container.
void Walk(const QByteArray& b, qsizetype begin, qsizetype end, std::vector<SAtom>& atoms)
{
    static const QList<QByteArray> containers = {"moov", "trak", "edts", "mdia", "minf", "dinf", "stbl", "udta"};
    for (qsizetype at = begin; at + 8 <= end;) {
        const SAtom atom{b.mid(at + 4, 4), at, Be32(b, at)};
        // A size below 8 would not even cover the header, and a size of 0 would keep the loop on
        // the same atom for ever.
        ASSERT_GE(atom.size, 8u) << atom.type.toStdString();
        ASSERT_LE(at + qsizetype(atom.size), end) << atom.type.toStdString();
        // A parent is stored before its children, so the list is in file order.
        atoms.push_back(atom);
        if (containers.contains(atom.type)) Walk(b, at + 8, at + atom.size, atoms);
        // "dref" holds its entry after a version word and a count.
        if (atom.type == "dref") Walk(b, at + 16, at + atom.size, atoms);
        at += atom.size;
    }
}

// Gives the first atom of the type, or null. The pointer goes into the vector and is valid only
// while that is not changed.
const SAtom* Find(const std::vector<SAtom>& atoms, const char* type)
{
    for (const SAtom& a : atoms)
        if (a.type == type) return &a;
    return nullptr;
}

CMJpegMovie FourteenFrames(std::vector<uint32_t>& sizes)
{
    CMJpegMovie movie(800, 600);
    for (int i = 0; i < 14; ++i) {
        // Lengths run 100, 137, ... 581 and each picture has its own letter, so a table entry that
        // is off by one cannot match by chance.
        sizes.push_back(uint32_t(100 + 37 * i));
        movie.addFrame(QByteArray(qsizetype(sizes.back()), char('a' + i)));
    }
    return movie;
}

TEST(MJpegMovie, AtomTreeHasTheQuickTimeSizes)
{
    std::vector<uint32_t> sizes;
    const QByteArray file = FourteenFrames(sizes).bytes();
    std::vector<SAtom> atoms;
    Walk(file, 0, file.size(), atoms);
    // Each container is 8 bytes plus its children: "moov" is 8 + 108 + 587 + 33 = 736. The "stsz"
    // table grows with the frames: 20 + 14 x 4 = 76.
    const std::map<QByteArray, uint32_t> expected = {
        {"ftyp", 20},  {"wide", 8},   {"moov", 736}, {"mvhd", 108}, {"trak", 587}, {"tkhd", 92},
        {"edts", 36},  {"elst", 28},  {"mdia", 451}, {"mdhd", 32},  {"minf", 366}, {"vmhd", 20},
        {"dinf", 36},  {"dref", 28},  {"url ", 12},  {"stbl", 258}, {"stsd", 102}, {"stts", 24},
        {"stsc", 28},  {"stsz", 76},  {"stco", 20},  {"udta", 33},  {"\xA9swr", 25}};
    for (const auto& [type, size] : expected) {
        const SAtom* atom = Find(atoms, type.constData());
        ASSERT_NE(atom, nullptr) << type.toStdString();
        EXPECT_EQ(atom->size, size) << type.toStdString();
    }
    // The two handler atoms differ: the media handler names "VideoHandler", the data handler "DataHandler".
    std::vector<uint32_t> handlers;
    for (const SAtom& a : atoms)
        if (a.type == "hdlr") handlers.push_back(a.size);
    // The media handler comes first in file order; its name is one letter longer, hence 45 and 44.
    EXPECT_EQ(handlers, (std::vector<uint32_t>{45, 44}));
    EXPECT_EQ(file.mid(8, 4), "qt  ");
    // After the 8 header bytes come version and entry count, 4 bytes each, then the entry's size;
    // its format code therefore starts at 20.
    EXPECT_EQ(file.mid(Find(atoms, "stsd")->offset + 20, 4), "jpeg");
}

TEST(MJpegMovie, SampleTablePointsAtEachPictureInMdat)
{
    std::vector<uint32_t> sizes;
    CMJpegMovie movie = FourteenFrames(sizes);
    EXPECT_EQ(movie.sampleSizes(), sizes);
    const QByteArray file = movie.bytes();
    std::vector<SAtom> atoms;
    Walk(file, 0, file.size(), atoms);
    const SAtom* mdat = Find(atoms, "mdat");
    const SAtom* stsz = Find(atoms, "stsz");
    const SAtom* stco = Find(atoms, "stco");
    ASSERT_TRUE(mdat && stsz && stco);
    uint32_t sum = 0;
    for (uint32_t s : sizes) sum += s;
    // "ftyp" with 20 bytes and "wide" with 8 stand before it.
    EXPECT_EQ(mdat->offset, 28);
    // The 14 pictures add up to 4767 bytes, which makes 4775 with the header.
    EXPECT_EQ(mdat->size, sum + 8);
    EXPECT_EQ(Be32(file, stco->offset + 16), 36u) << "the one chunk starts after the mdat header";
    ASSERT_EQ(Be32(file, stsz->offset + 16), 14u);
    // The pictures follow each other without gaps, so adding up the table's sizes must land on
    // each one in turn.
    qsizetype at = 36;
    for (int i = 0; i < 14; ++i) {
        const uint32_t size = Be32(file, stsz->offset + 20 + 4 * i);
        EXPECT_EQ(size, sizes[size_t(i)]) << i;
        EXPECT_EQ(file.mid(at, size), QByteArray(qsizetype(size), char('a' + i))) << i;
        at += size;
    }
}

TEST(MJpegMovie, EveryHeaderGivesOneSecondPerFrame)
{
    std::vector<uint32_t> sizes;
    const QByteArray file = FourteenFrames(sizes).bytes();
    std::vector<SAtom> atoms;
    Walk(file, 0, file.size(), atoms);
    const qsizetype mvhd = Find(atoms, "mvhd")->offset, tkhd = Find(atoms, "tkhd")->offset;
    const qsizetype elst = Find(atoms, "elst")->offset, mdhd = Find(atoms, "mdhd")->offset;
    const qsizetype stts = Find(atoms, "stts")->offset;
    EXPECT_EQ(Be32(file, mvhd + 20), 1000u);
    // The movie header counts 1000 units a second, so 14 frames last 14000; the track header and
    // edit list use the same units.
    EXPECT_EQ(Be32(file, mvhd + 24), 14000u);
    EXPECT_EQ(Be32(file, tkhd + 28), 14000u);
    EXPECT_EQ(Be32(file, elst + 16), 14000u);
    EXPECT_EQ(Be32(file, mdhd + 20), 15360u);
    // The media has its own scale of 15360 units a second: 14 x 15360 = 215040.
    EXPECT_EQ(Be32(file, mdhd + 24), 215040u);
    EXPECT_EQ(Be32(file, stts + 16), 14u);
    EXPECT_EQ(Be32(file, stts + 20), 15360u);
    // Width and height are 16.16 fixed-point numbers, with the whole pixels in the upper half.
    EXPECT_EQ(Be32(file, tkhd + 84), 800u << 16);
    EXPECT_EQ(Be32(file, tkhd + 88), 600u << 16);
}

TEST(MJpegMovie, UnreadableFrameIsAnEmptySampleAndAnUnopenablePathFails)
{
    QTemporaryDir dir;
    CMJpegMovie movie(800, 600);
    QFile picture(dir.filePath("a.jpg"));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.write(QByteArray(50, 'x'));
    picture.close();
    EXPECT_TRUE(movie.addFrameFile(dir.filePath("a.jpg")));
    // The failure is reported, yet the frame keeps its place as a sample of length 0, so the later
    // pictures keep their time.
    EXPECT_FALSE(movie.addFrameFile(dir.filePath("missing.jpg")));
    EXPECT_TRUE(movie.addFrameFile(dir.filePath("a.jpg")));
    EXPECT_EQ(movie.sampleSizes(), (std::vector<uint32_t>{50, 0, 50}));

    EXPECT_TRUE(movie.write(dir.filePath("m.mov")));
    EXPECT_EQ(QFile(dir.filePath("m.mov")).size(), movie.bytes().size());
    EXPECT_FALSE(movie.write(dir.filePath("a.jpg/m.mov"))) << "a folder that is a file";
    // The failed write must not have touched the file that stands where a folder was expected.
    EXPECT_EQ(QFile(dir.filePath("a.jpg")).size(), 50);
}

}  // namespace
