// The user texture set and its database: the written layout, unpacking with 8 to 16 bits widened, places
// the database leaves empty, the extension rule, and refused databases that leave every texture file as it
// was.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <vector>

#include "model/textures/user_textures.h"

namespace {

using namespace user_textures;

// Each test gets its own fixture and so its own temporary folder, removed with it. Folder() does
// not exist at first: a test that puts files there itself has to create it.
class UserTextures : public ::testing::Test {
protected:
    QString Folder() const { return m_Dir.path() + "/textures/"; }
    QString Database() const { return m_Dir.path() + "/set.tdb"; }
    // A file that cannot be opened reads as empty, the same as a file of no bytes.
    static QByteArray Read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A failed open ends only this helper, not the calling test, which runs on with the failure
    // recorded. The parent folder must already exist, since QFile creates none.
    static void Write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A database of count entries whose flags are the given places, place p filled with byte value p + 1.
    static QByteArray Make(int count, const std::vector<int>& filled)
    {
        // The count is stored low byte first, so 65 becomes 41 00 00 00 in hex and -1 becomes FF
        // four times.
        QByteArray bytes(4, '\0');
        bytes[0] = char(count & 0xFF);
        bytes[1] = char((count >> 8) & 0xFF);
        bytes[2] = char((count >> 16) & 0xFF);
        bytes[3] = char((count >> 24) & 0xFF);
        // A negative count gets no flag bytes, which leaves a file of the four count bytes alone.
        QByteArray flags(count > 0 ? count : 0, '\0');
        for (const int p : filled) flags[p] = 1;
        bytes += flags;
        // Pixel blocks carry no place number and are matched to the set flags by order, so filled
        // must be ascending, with each place below count.
        for (const int p : filled) bytes += QByteArray(kBytes8, char(p + 1));
        return bytes;
    }

    QTemporaryDir m_Dir;
};

TEST_F(UserTextures, WrittenDatabaseHoldsCountFlagsAndFilledPlacesOnly)
{
    std::vector<uint8_t> zero(kBytes8, 0x11), five(kBytes8, 0x55);
    // The callback is asked by place, and a null pointer marks that place as empty: it gets flag 0
    // and no pixel block.
    ASSERT_EQ(WriteDatabase(Database(), [&](int place) -> const uint8_t* {
                  return place == 0 ? zero.data() : place == 5 ? five.data() : nullptr;
              }),
              0);
    const QByteArray bytes = Read(Database());
    ASSERT_EQ(bytes.size(), 4 + 64 + 2 * kBytes8);
    // The explicit length keeps the three zero bytes, which would otherwise end the literal after
    // the first one.
    EXPECT_EQ(bytes.left(4), QByteArray("\x40\0\0\0", 4));
    for (int i = 0; i < 64; ++i) EXPECT_EQ(bytes[4 + i], char(i == 0 || i == 5)) << i;
    EXPECT_EQ(bytes[68], char(0x11));
    // Place 5 follows place 0 directly, at 4 + 64 + kBytes8, because the empty places 1 to 4 take
    // no room.
    EXPECT_EQ(bytes[68 + kBytes8], char(0x55));
    // The set read back: places 0 and 5 filled.
    ASSERT_EQ(ReadDatabase(Database(), Folder()), 0);
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files), QStringList({"an_sp_000.dat", "an_sp_005.dat"}));
}

TEST_F(UserTextures, ReadingWidensBytesAndEmptiesThePlacesItLeavesOut)
{
    QDir().mkpath(Folder());
    // Three fates for an old file: place 1 is overwritten, 4 and 40 are removed although they lie
    // beyond the database's count of 3.
    for (const int place : {1, 4, 40}) Write(Folder() + FileName(place), "old");
    QByteArray database = Make(3, {0, 1, 2});
    // Pixels start after 4 count bytes and 3 flags, at offset 7.
    database[4 + 3] = char(128);  // first pixel byte of place 0
    database[4 + 3 + 1] = char(255);
    Write(Database(), database);
    ASSERT_EQ(ReadDatabase(Database(), Folder()), 0);
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files), QStringList({"an_sp_000.dat", "an_sp_001.dat", "an_sp_002.dat"}));
    const QByteArray first = Read(Folder() + "an_sp_000.dat");
    ASSERT_EQ(first.size(), kBytes16);
    // Joins two bytes, low one first. The uint8_t casts matter where char is signed: 0x80 would
    // otherwise extend its sign into the high byte.
    const auto at = [&](const QByteArray& b, int i) { return uint16_t(uint8_t(b[2 * i]) | uint8_t(b[2 * i + 1]) << 8); };
    // Widening multiplies by 257, which repeats the byte in both halves: 128 becomes 0x8080 =
    // 32896 and 255 reaches the full 65535.
    EXPECT_EQ(at(first, 0), 32896);
    EXPECT_EQ(at(first, 1), 65535);
    EXPECT_EQ(at(first, 2), 257);  // place 0 holds byte 1
    EXPECT_EQ(at(Read(Folder() + "an_sp_002.dat"), 7), 3 * 257);

    // Count 0 empties the set.
    Write(Database(), Make(0, {}));
    ASSERT_EQ(ReadDatabase(Database(), Folder()), 0);
    EXPECT_TRUE(QDir(Folder()).entryList(QDir::Files).isEmpty());
}

// Malformed databases: refused before any texture file is touched.
TEST_F(UserTextures, MalformedDatabasesChangeNoTextureFile)
{
    QDir().mkpath(Folder());
    // The digit is built by adding to '0', so this works for places 0 to 9 only.
    for (const int place : {0, 7}) Write(Folder() + FileName(place), QByteArray("texture ") + char('0' + place));
    const QByteArray good = Make(2, {1});
    // Each case breaks one rule. The good base has flags 0 and 1 at offsets 4 and 5, then one
    // block. Count 65 comes with all its 65 flags, so only the limit of 64 places can refuse it;
    // the flag 2 case keeps its block, so only the flag value is wrong.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"truncated", good.left(good.size() - 1)},
        {"one byte too many", good + 'x'},
        {"count 65", Make(65, {})},
        {"count -1", Make(-1, {})},
        {"head only", good.left(3)},
        {"flag without pixels", Make(2, {}).replace(4, 1, "\x01")},
        {"flag byte 2", Make(2, {1}).replace(5, 1, "\x02")},
    };
    // The folder is not refilled between cases, so a file lost in one case also fails the later
    // ones.
    for (const auto& c : cases) {
        Write(Database(), c.bytes);
        EXPECT_EQ(ReadDatabase(Database(), Folder()), -1) << c.what;
        EXPECT_EQ(QDir(Folder()).entryList(QDir::Files), QStringList({"an_sp_000.dat", "an_sp_007.dat"})) << c.what;
        EXPECT_EQ(Read(Folder() + "an_sp_007.dat"), "texture 7") << c.what;
    }
    EXPECT_EQ(ReadDatabase(m_Dir.path() + "/missing.tdb", Folder()), -1);
}

TEST_F(UserTextures, NamesExtensionAndAnUnwritableTarget)
{
    EXPECT_EQ(FileName(0), "an_sp_000.dat");
    EXPECT_EQ(FileName(63), "an_sp_063.dat");
    EXPECT_EQ(WithDatabaseExtension("/a/set"), "/a/set.tdb");
    // An extension already there in another letter case is kept, not doubled.
    EXPECT_EQ(WithDatabaseExtension("/a/set.TDB"), "/a/set.TDB");
    // Every place is empty here, so the failure comes from the missing parent folder, which
    // WriteDatabase does not create.
    EXPECT_EQ(WriteDatabase(m_Dir.path() + "/no/such/folder/set.tdb", [](int) { return nullptr; }), -1);
}

}  // namespace
