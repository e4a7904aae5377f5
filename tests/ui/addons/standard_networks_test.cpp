// The standard networks from a temporary "ai" folder of small network files (one written by the network
// file writer, copied to every name): which slots fill, in which order, and what a missing or refused file
// does.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <set>

#include "engine/core/netslots.h"
#include "engine/ops/ai/network.h"
#include "ui/addons/standard_networks.h"
#include "ui/postprocessing/networkfile.h"

namespace {

// Each test builds its own folder and fills the program's global network slots from it, so the
// slots are emptied before and after every test. A test installs files with Install or InstallAll,
// damages or removes some, runs LoadAll, and then compares the slots reported as loaded and the
// log lines. The trainer behind the stub file is set up once for the whole suite.
class StandardNetworks : public ::testing::Test {
protected:
    // Runs once, not per test: each SetUp exports the stub from this global trainer state, so a
    // test that configured the trainer anew would change the files of the tests after it.
    static void SetUpTestSuite()
    {
        // A small network of 3 x 3 grey blocks to 1 x 1 RGB; the files carry no training images.
        MP_NN_Reset();
        MP_NN_FreeTrainImages();
        ASSERT_EQ(MP_NN_Configure(3, 3, 1, 1, 12, 2, 1, 3, 2, 3, 1, 0, -2, 1, 1, 0, 0x0, 0x10, 1, -1, -1, -1, -1, -1, 9),
                  0);
        MP_NN_InitWeights();
        ASSERT_EQ(MP_NN_AllocTrainImages(5, 4), 0);
    }
    void SetUp() override
    {
        MP_UI_ClearAINets();
        ai = m_Dir.path() + "/ai/";
        QDir().mkpath(ai);
        // Leaves two files, stub.xai and its side file stub.dat. Install needs both for every row.
        ASSERT_TRUE(CNetworkFile::exportTrainer(m_Dir.path() + "/stub.xai", true));
    }
    void TearDown() override { MP_UI_ClearAINets(); }

    // Every row's file (description and side file) in the folder.
    void Install(const std::vector<SNetworkRow>& rows)
    {
        for (const SNetworkRow& row : rows) {
            const QString path = ai + row.name;
            QDir().mkpath(QFileInfo(path).path());
            // QFile::copy refuses to overwrite, so two rows with the same name, or a second
            // Install of the same rows, fail here.
            ASSERT_TRUE(QFile::copy(m_Dir.path() + "/stub.xai", path));
            ASSERT_TRUE(QFile::copy(m_Dir.path() + "/stub.dat", CNetworkFile::sideFilePath(path)));
        }
    }
    // Loads the denoise rows first and the other rows second, as the order checks expect. The
    // returned lines are what the loader chose to report; order, if given, receives the slot of
    // every import attempted, including those that are refused.
    QStringList LoadAll(std::vector<int>* order = nullptr)
    {
        QStringList log;
        const auto import = [&](const QString& path, int slot) {
            if (order != nullptr) order->push_back(slot);
            // The exception ends here and becomes the returned text; an empty string stands for
            // success.
            try {
                CNetworkFile::importSlot(path, slot);
            } catch (const CNetworkFileError& e) {
                return e.message();
            }
            return QString();
        };
        const auto write = [&](const QString& line) { log << line; };
        LoadNetworkRows(ai, DenoiseNetworkRows(StandardDenoiseModel()), import, write);
        LoadNetworkRows(ai, StandardNetworkRows(), import, write);
        return log;
    }
    static std::set<int> Loaded()
    {
        std::set<int> table;
        for (int s = 0; s < MP_AINETSLOTS; ++s)
            if (MP_GetAINetLoaded(s) != 0) table.insert(s);
        return table;
    }
    // Both ends are included, and the set is taken by value, so ranges are chained by passing the
    // previous result back in.
    static std::set<int> Range(int first, int last, std::set<int> into = {})
    {
        for (int s = first; s <= last; ++s) into.insert(s);
        return into;
    }
    void InstallAll()
    {
        Install(DenoiseNetworkRows(StandardDenoiseModel()));
        Install(StandardNetworkRows());
    }

    QTemporaryDir m_Dir;
    QString ai;
};

TEST_F(StandardNetworks, AllFilesFillExactlyTheStandardSlotsInOrder)
{
    InstallAll();
    std::vector<int> order;
    EXPECT_TRUE(LoadAll(&order).isEmpty());
    // The ranges hold 20 + 15 + 4 + 4 + 4 + 2 + 5 + 2 + 24 + 5 = 85 slots. With 85 imports
    // attempted as well, no slot is filled twice.
    std::set<int> expected = Range(0, 19);
    for (auto [a, b] : {std::pair{30, 44}, {50, 53}, {60, 63}, {70, 73}, {80, 81}, {90, 94}, {100, 101}, {120, 143},
                        {150, 154}})
        expected = Range(a, b, expected);
    EXPECT_EQ(Loaded(), expected);
    EXPECT_EQ(order.size(), 85u);
    // The denoise rows step through the slots in fives: 0, 5, 10, 15 for the first quality, then
    // 1, 6 for the next. In the names below, q3 of 050 is slot 5 * 2 + 2 = 12.
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 6), (std::vector<int>{0, 5, 10, 15, 1, 6}));
    const auto denoise = DenoiseNetworkRows(StandardDenoiseModel());
    for (const auto& [name, slot] : {std::pair{"Denoise_012_q1.xai", 0}, {"Denoise_050_q3.xai", 12}, {"Denoise_100_q5.xai", 19}}) {
        auto it = std::find_if(denoise.begin(), denoise.end(), [&](const SNetworkRow& r) { return r.name.endsWith(name); });
        ASSERT_NE(it, denoise.end()) << name;
        EXPECT_EQ(it->slot, slot) << name;
        EXPECT_TRUE(it->name.startsWith("Denoise/Model Details/")) << name;
    }
    const auto& rows = StandardNetworkRows();
    EXPECT_EQ(rows[37].name, "HDR/FusionBalanced.ai");
    EXPECT_EQ(rows[37].slot, 80);
    EXPECT_EQ(rows[38].name, "HDR/FusionSoft.ai");
    EXPECT_EQ(rows[38].slot, 81);
}

TEST_F(StandardNetworks, MissingFilesLeaveTheirSlotsEmptySilently)
{
    InstallAll();
    QDir(ai + "Emotion").removeRecursively();
    QFile::remove(ai + "FX/Sharpenv.xai");
    EXPECT_TRUE(LoadAll().isEmpty());
    const std::set<int> loaded = Loaded();
    for (int s = 120; s <= 143; ++s) EXPECT_EQ(loaded.count(s), 0u) << s;
    EXPECT_EQ(loaded.count(36), 0u);
    EXPECT_EQ(loaded.count(39), 1u);  // the row after the missing one
    // The removed folder accounts for the 24 slots 120 to 143 and the single file for slot 36,
    // which leaves 60.
    EXPECT_EQ(loaded.size(), 85u - 24u - 1u);
}

TEST_F(StandardNetworks, RefusedDescriptionLeavesItsSlotEmptyWithOneLine)
{
    InstallAll();
    // The temporary QSettings is destroyed at the end of the statement, which writes the change to
    // disk before LoadAll reads the file.
    QSettings(ai + "Mask/Sky.xai", QSettings::IniFormat).setValue("sx", -3);
    const QStringList log = LoadAll();
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].contains("Sky.xai")) << log[0].toStdString();
    EXPECT_EQ(MP_GetAINetLoaded(101), 0);
    EXPECT_EQ(MP_GetAINetLoaded(100), 1);
}

}  // namespace
