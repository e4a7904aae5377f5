// The texture loader on small files in three temporary texture folders: which file wins, what a required
// and a not required slot end with, the progress fraction, the 8-bit reduction and hostile files.
#include <gtest/gtest.h>

#include <FreeImage.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <vector>

#include "engine/core/texslots.h"
#include "model/textures/texture_files.h"

namespace {

const QString kHostile = QStringLiteral(QUORREL_TEST_DATA "/hostile-images/");

// Standard output while the capture lives.
class Cout {
public:
    Cout() : m_pOld(std::cout.rdbuf(m_Stream.rdbuf())) {}
    ~Cout() { std::cout.rdbuf(m_pOld); }
    QStringList Lines() const { return QString::fromStdString(m_Stream.str()).split('\n', Qt::SkipEmptyParts); }

private:
    std::ostringstream m_Stream;
    std::streambuf* m_pOld;
};

class TextureFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_UI_ClearTextures();
        folders = {m_Dir.path() + "/addon/", m_Dir.path() + "/user/", m_Dir.path() + "/program/"};
        for (const QString& f : {folders.addon, folders.user, folders.program}) QDir().mkpath(f);
    }
    void TearDown() override { MP_UI_ClearTextures(); }

    // A ".dat" of 16-bit values: value(i) for the i-th value.
    static void WriteDat(const QString& path, int values, uint16_t first)
    {
        std::vector<uint16_t> data(static_cast<size_t>(values));
        for (int i = 0; i < values; ++i) data[size_t(i)] = uint16_t(first + i);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(data.data()), qint64(data.size() * 2));
    }
    // A flat 8-bit picture of one colour.
    static void WritePicture(const QString& path, FREE_IMAGE_FORMAT format, int w, int h, BYTE r, BYTE g, BYTE b)
    {
        FIBITMAP* bitmap = FreeImage_Allocate(w, h, 24);
        RGBQUAD colour{b, g, r, 0};
        FreeImage_FillBackground(bitmap, &colour);
        ASSERT_TRUE(FreeImage_Save(format, bitmap, path.toLocal8Bit().constData(), format == FIF_JPEG ? JPEG_QUALITYSUPERB : 0));
        FreeImage_Unload(bitmap);
    }
    static const uint16_t* Pixels(int slot) { return static_cast<const uint16_t*>(MP_GetTextureData(slot)); }

    STextureFolders folders;

private:
    QTemporaryDir m_Dir;
};

TEST_F(TextureFiles, GroupDecidesBeforeExtensionAndTifBeatsJpgBeatsDat)
{
    const struct {
        const char* what;
        QStringList files;  // folder key and name: "a:" add-on, "u:" user, "p:" program
        const char* expected;
    } cases[] = {
        {"user jpg beats program dat", {"u:t.jpg", "p:t.dat"}, "u:t.jpg"},
        {"add-on dat beats user tif", {"a:t.dat", "u:t.tif"}, "a:t.dat"},
        {"tif beats jpg and dat", {"p:t.dat", "p:t.jpg", "p:t.tif"}, "p:t.tif"},
        {"jpg beats dat", {"p:t.dat", "p:t.jpg"}, "p:t.jpg"},
        {"nothing", {}, ""},
    };
    const auto full = [&](const QString& key) {
        const QString folder = key.startsWith('a') ? folders.addon : key.startsWith('u') ? folders.user : folders.program;
        return folder + key.mid(2);
    };
    for (const auto& c : cases) {
        for (const QString& f : {folders.addon, folders.user, folders.program})
            for (const QString& name : QDir(f).entryList(QDir::Files)) QFile::remove(f + name);
        for (const QString& key : c.files) QFile(full(key)).open(QIODevice::WriteOnly);
        const QString expected = *c.expected ? full(QLatin1String(c.expected)) : QString();
        EXPECT_EQ(ChooseTextureFile(folders, "t.dat"), expected) << c.what;
    }
    // Every ".dat" inside the name goes for the picture names.
    QFile(folders.program + "a_b.tif").open(QIODevice::WriteOnly);
    EXPECT_EQ(TextureBaseName("a.dat_b.dat"), "a_b");
    EXPECT_EQ(ChooseTextureFile(folders, "a.dat_b.dat"), folders.program + "a_b.tif");
}

TEST_F(TextureFiles, UserJpgTwinIsLoadedRescaledOverTheProgramDat)
{
    WriteDat(folders.program + "2d_structure.dat", 8 * 6 * 3, 7);
    WritePicture(folders.user + "2d_structure.jpg", FIF_JPEG, 32, 20, 200, 100, 50);
    MP_UI_SetTextureRequired(2, 1);
    EXPECT_EQ(LoadTextureFile(folders, "2d_structure.dat", 2, 8, 6, 6, 3, false), ETextureLoad::kFilled);
    ASSERT_NE(Pixels(2), nullptr);
    EXPECT_EQ(MP_GetTextureWidth(2), 8);
    EXPECT_EQ(MP_GetTextureHeight(2), 6);
    EXPECT_EQ(MP_GetTextureDisplayKind(2), 3);
    // The picture's colour, not the ".dat"'s small ramp.
    EXPECT_NEAR(Pixels(2)[3 * 20 + 0] / 257.0, 200, 3);
    EXPECT_NEAR(Pixels(2)[3 * 20 + 1] / 257.0, 100, 3);
    EXPECT_NEAR(Pixels(2)[3 * 20 + 2] / 257.0, 50, 3);
}

TEST_F(TextureFiles, SlotNotRequiredStaysEmpty)
{
    WriteDat(folders.program + "t.dat", 4 * 4 * 3, 1);
    EXPECT_EQ(LoadTextureFile(folders, "t.dat", 5, 4, 4, 6, 0, false), ETextureLoad::kNotRequired);
    EXPECT_EQ(MP_GetTextureData(5), nullptr);
    EXPECT_EQ(LoadTextureFile(folders, "t.dat", 1360, 4, 4, 6, 0, false), ETextureLoad::kNotRequired);
}

TEST_F(TextureFiles, FractionCountsFilledSlotsAgainstRequiredOnes)
{
    MP_UI_SetTextureRequired(10, 1);
    MP_UI_SetTextureRequired(11, 1);
    LoadTextureFile(folders, "x.dat", 10, 2, 2, 6, 0, false);
    EXPECT_FLOAT_EQ(TextureLoadFraction(), 0.5f);
    LoadTextureFile(folders, "y.dat", 11, 2, 2, 6, 0, false);
    EXPECT_FLOAT_EQ(TextureLoadFraction(), 1.0f);
}

TEST_F(TextureFiles, EightBitFlagPacksTheTextureToThreeBytes)
{
    MP_UI_SetTextureRequired(870, 1);
    WriteDat(folders.program + "nn.dat", 4, 0x1234);
    for (const bool eightBit : {true, false}) {
        LoadTextureFile(folders, "nn.dat", 870, 1024, 1024, 6, 1, eightBit);
        const int bpp = eightBit ? 3 : 6;
        EXPECT_EQ(MP_GetTextureBytesPerPixel(870), bpp);
        EXPECT_EQ(MP_UI_GetTextureMemory(), eightBit ? 3145728.0 : 6291456.0);
        EXPECT_EQ(MP_GetTextureDisplayKind(870), 1);
        const auto* bytes = static_cast<const uint8_t*>(MP_GetTextureData(870));
        ASSERT_NE(bytes, nullptr);
        if (eightBit) {
            EXPECT_EQ(bytes[0], 0x12);  // the high byte of the first value
            EXPECT_EQ(bytes[3 * 1024 * 1024 - 1], 0);
        }
    }
}

TEST_F(TextureFiles, HostileFilesLeaveAClearedSlotAndOneLogLine)
{
    const int slot = 20;
    const int w = 4, h = 3, values = w * h * 3;
    MP_UI_SetTextureRequired(slot, 1);
    const struct {
        const char* what;
        const char* name;  // written into the program folder
        int datValues;     // >= 0: a ".dat" of this many ramp values starting at 1
        QString copyOf;    // else a copy of this file
        int keptValues;    // values of the ramp that arrive, the rest zero
    } cases[] = {
        {"short dat", "t.dat", 5, {}, 5},
        {"oversized dat", "t.dat", values + 9, {}, values},
        {"zero-byte dat", "t.dat", 0, {}, 0},
        {"jpg of garbage", "t.jpg", -1, QStringLiteral(":/garbage"), 0},
        {"psd renamed tif", "t.tif", -1, kHostile + "crash_sample.psd", 0},
    };
    for (const auto& c : cases) {
        for (const QString& name : QDir(folders.program).entryList(QDir::Files)) QFile::remove(folders.program + name);
        const QString path = folders.program + c.name;
        if (c.datValues >= 0) {
            WriteDat(path, c.datValues, 1);
        } else if (c.copyOf.startsWith(':')) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(300, '\x5a'));
        } else {
            ASSERT_TRUE(QFile::copy(c.copyOf, path)) << c.what;
        }
        // The slot held something before: every byte of it is replaced.
        ASSERT_EQ(MP_UI_AllocTexture(slot, w, h, 6, 0), 0);
        std::fill_n(static_cast<uint16_t*>(MP_GetTextureData(slot)), values, uint16_t(0xEEEE));
        Cout out;
        LoadTextureFile(folders, "t.dat", slot, w, h, 6, 0, false);
        EXPECT_EQ(out.Lines().size(), 1) << c.what << ": " << out.Lines().join('|').toStdString();
        ASSERT_NE(Pixels(slot), nullptr) << c.what;
        for (int i = 0; i < values; ++i)
            ASSERT_EQ(Pixels(slot)[i], i < c.keptValues ? uint16_t(1 + i) : 0) << c.what << " value " << i;
    }
}

// The pooled loader against one LoadTextureFile after the other on a small library: a missing file, a
// short and a corrupt one, 8-bit rows, a slot loaded twice, a slot not required and a refused size. Every
// slot ends with the same size, depth, mode and bytes, the outcomes and log lines are the same, and each
// slot is installed only when its own turn comes.
TEST_F(TextureFiles, PooledLoadEqualsTheOneByOneLoad)
{
    WriteDat(folders.program + "a.dat", 16 * 8 * 3, 100);
    WriteDat(folders.program + "b.dat", 7, 5000);  // short
    WriteDat(folders.user + "c.dat", 32 * 32 * 3, 0x0180);
    WriteDat(folders.program + "d.dat", 8 * 8 * 3 + 11, 9);  // long
    QFile garbage(folders.program + "e.jpg");
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(300, '\x5a'));
    garbage.close();
    WritePicture(folders.addon + "f.tif", FIF_TIFF, 12, 10, 10, 20, 30);
    std::vector<STextureRequest> requests;
    const auto add = [&](const char* name, int slot, int w, int h, int mode, bool eightBit, int bpp = 6) {
        requests.push_back({QString::fromLatin1(name), slot, w, h, bpp, mode, eightBit});
    };
    add("a.dat", 30, 16, 8, 1, false);
    add("missing.dat", 31, 64, 64, 2, false);
    add("missing.dat", 32, 64, 64, 0, true);
    add("b.dat", 33, 4, 4, 3, false);
    add("c.dat", 34, 32, 32, 4, true);
    add("d.dat", 35, 8, 8, 0, false);
    add("e.dat", 36, 8, 8, 0, true);
    add("f.dat", 37, 6, 5, 1, false);
    add("a.dat", 38, 16, 8, 0, false);  // not required
    add("a.dat", 39, 0, 8, 0, false);   // refused
    add("c.dat", 30, 32, 32, 2, false);  // the slot again: the later row wins
    for (int i = 0; i < 40; ++i) add(i % 2 ? "a.dat" : "missing.dat", 40 + i, 16, 8, i % 5, i % 3 == 0);

    struct SSlot {
        int width, height, bpp, mode;
        QByteArray bytes;
    };
    const auto run = [&](bool pooled, std::vector<ETextureLoad>& outcomes, QStringList& log) {
        MP_UI_ClearTextures();
        for (const STextureRequest& r : requests)
            if (r.slot != 38) MP_UI_SetTextureRequired(r.slot, 1);
        Cout out;
        if (pooled) {
            LoadTextureFiles(folders, requests, [&](const STextureRequest& r, ETextureLoad outcome) {
                outcomes.push_back(outcome);
                // This row's slot is in; no later row's slot is yet.
                const auto self = std::find_if(requests.begin(), requests.end(),
                                               [&](const STextureRequest& q) { return &q == &r; });
                ASSERT_NE(self, requests.end());
                for (auto later = self + 1; later != requests.end(); ++later)
                    if (later->slot >= 40) EXPECT_EQ(MP_GetTextureData(later->slot), nullptr) << r.fileName.toStdString();
            });
        } else {
            for (const STextureRequest& r : requests) {
                const ETextureLoad outcome = LoadTextureFile(folders, r.fileName, r.slot, r.width, r.height,
                                                             r.bytesPerPixel, r.thumbnailMode, r.eightBit);
                if (outcome != ETextureLoad::kNotRequired) outcomes.push_back(outcome);
            }
        }
        log = out.Lines();
        std::vector<SSlot> table;
        for (int slot = 30; slot < 80; ++slot) {
            const int w = MP_GetTextureWidth(slot), h = MP_GetTextureHeight(slot), bpp = MP_GetTextureBytesPerPixel(slot);
            const auto* data = static_cast<const char*>(MP_GetTextureData(slot));
            table.push_back({w, h, bpp, MP_GetTextureDisplayKind(slot),
                             data != nullptr ? QByteArray(data, qsizetype(w) * h * bpp) : QByteArray()});
        }
        return table;
    };
    std::vector<ETextureLoad> serialOutcomes, pooledOutcomes;
    QStringList serialLog, pooledLog;
    const std::vector<SSlot> serial = run(false, serialOutcomes, serialLog);
    const std::vector<SSlot> pooled = run(true, pooledOutcomes, pooledLog);
    EXPECT_EQ(pooledOutcomes, serialOutcomes);
    EXPECT_EQ(pooledLog, serialLog);
    EXPECT_EQ(serialLog.size(), 4) << serialLog.join('|').toStdString();  // short, long, corrupt, refused
    EXPECT_EQ(serialOutcomes[6], ETextureLoad::kCleared);  // the corrupt picture
    ASSERT_EQ(pooled.size(), serial.size());
    for (size_t i = 0; i < serial.size(); ++i) {
        const int slot = 30 + int(i);
        EXPECT_EQ(pooled[i].width, serial[i].width) << slot;
        EXPECT_EQ(pooled[i].height, serial[i].height) << slot;
        EXPECT_EQ(pooled[i].bpp, serial[i].bpp) << slot;
        EXPECT_EQ(pooled[i].mode, serial[i].mode) << slot;
        EXPECT_EQ(pooled[i].bytes.isNull(), serial[i].bytes.isNull()) << slot;
        EXPECT_TRUE(pooled[i].bytes == serial[i].bytes) << slot;
    }
    // The later row for slot 30 replaced the first; slot 38 stayed empty.
    EXPECT_EQ(serial[0].width, 32);
    EXPECT_TRUE(serial[8].bytes.isNull());
}

}  // namespace
