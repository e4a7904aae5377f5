// The standard networks: the list names every file of the program's network table at its slot, the
// shipped files all load at start, each does better on a scene it never saw than passing the picture
// through (a mask network better than the best constant mask), and training is deterministic.
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <vector>

#include "engine/core/netslots.h"
#include "tests/ui/mainwindow/shared_window.h"
#include "tools/train_networks/trainer.h"
#include "ui/addons/standard_networks.h"

namespace {

using train_networks::SNetworkSpec;

const QString kSource = QStringLiteral(QUORREL_SOURCE_DIR);

std::vector<SNetworkSpec> Specs()
{
    std::vector<SNetworkSpec> specs;
    QString why;
    if (!train_networks::ReadNetworkList(kSource + QStringLiteral("/tools/train_networks/networks.txt"), &specs, &why))
        ADD_FAILURE() << why.toStdString();
    return specs;
}

std::vector<SNetworkRow> ProgramRows()
{
    std::vector<SNetworkRow> rows = DenoiseNetworkRows(StandardDenoiseModel());
    for (const SNetworkRow& row : StandardNetworkRows()) rows.push_back(row);
    return rows;
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

TEST(StandardNetworkList, NamesEveryFileOfTheProgramsTableAtItsSlotOnce)
{
    const std::vector<SNetworkSpec> specs = Specs();
    QSet<QString> listed;
    for (const SNetworkSpec& spec : specs) {
        const QString entry = spec.file + QLatin1Char('@') + QString::number(spec.slot);
        EXPECT_FALSE(listed.contains(entry)) << entry.toStdString();
        listed.insert(entry);
    }
    QSet<QString> wanted;
    for (const SNetworkRow& row : ProgramRows()) wanted.insert(row.name + QLatin1Char('@') + QString::number(row.slot));
    EXPECT_EQ(listed, wanted);
}

TEST(StandardNetworkList, RefusesLinesItCannotRead)
{
    struct Case {
        const char* line;
        const char* reason;
    };
    const Case cases[] = {
        {"\"FX/A.xai\" 300 recipe=grade", "slot"},
        {"\"FX/A.xai\" 30 recipe=paint", "unknown recipe"},
        {"\"FX/A.xai\" 30 recipe=grade block=three", "whole number"},
        {"\"FX/A.xai\" 30 block=3", "no recipe"},
        {"\"FX/A.xai 30 recipe=grade", "quote"},
        {"\"FX/A.xai\" 30 recipe=grade contrast", "key=value"},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        const QString path = dir.path() + QStringLiteral("/list.txt");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray("# comment\n\n") + c.line + "\n");
        file.close();
        std::vector<SNetworkSpec> specs;
        QString why;
        EXPECT_FALSE(train_networks::ReadNetworkList(path, &specs, &why)) << c.line;
        EXPECT_TRUE(why.contains(QLatin1String(c.reason)) && why.contains(QStringLiteral(":3:"))) << why.toStdString();
    }
}

TEST(StandardNetworkTraining, TheSameSpecTrainedTwiceGivesTheSameFiles)
{
    SNetworkSpec spec;
    spec.file = QStringLiteral("tiny.xai");
    spec.slot = 200;
    spec.recipe.kind = "grade";
    spec.recipe.values = {{"contrast", 1.3}, {"warmth", 0.1}};
    spec.planes = 1;
    spec.size = 32;
    spec.step = 12;
    spec.iterations = 2;
    QTemporaryDir dir;
    QString why;
    ASSERT_TRUE(train_networks::TrainNetwork(spec, dir.path() + QStringLiteral("/a.xai"), &why)) << why.toStdString();
    ASSERT_TRUE(train_networks::TrainNetwork(spec, dir.path() + QStringLiteral("/b.xai"), &why)) << why.toStdString();
    for (const char* ext : {".xai", ".dat"}) {
        const QByteArray a = Bytes(dir.path() + QStringLiteral("/a") + QLatin1String(ext));
        EXPECT_FALSE(a.isEmpty()) << ext;
        EXPECT_EQ(a, Bytes(dir.path() + QStringLiteral("/b") + QLatin1String(ext))) << ext;
    }
    // Training moved the weights away from their seeded start and lowered the error on its own pair.
    train_networks::SJudgement trained, start;
    spec.iterations = 0;
    ASSERT_TRUE(train_networks::TrainNetwork(spec, dir.path() + QStringLiteral("/c.xai"), &why));
    ASSERT_TRUE(train_networks::JudgeNetwork(spec, dir.path() + QStringLiteral("/a.xai"), 1, &trained, &why));
    ASSERT_TRUE(train_networks::JudgeNetwork(spec, dir.path() + QStringLiteral("/c.xai"), 1, &start, &why));
    EXPECT_LT(trained.network, start.network);
}

// Every shipped network on the scene of its seed plus a fixed offset, which its training never saw.
class ShippedNetwork : public ::testing::TestWithParam<SNetworkSpec> {};

TEST_P(ShippedNetwork, DoesBetterOnAnUnseenSceneThanThePictureOrTheBestConstantMask)
{
    const SNetworkSpec& spec = GetParam();
    train_networks::SJudgement j;
    QString why;
    ASSERT_TRUE(train_networks::JudgeNetwork(spec, kSource + QStringLiteral("/app/files/ai/") + spec.file,
                                             uint32_t(spec.seed) + 7919u, &j, &why))
        << why.toStdString();
    EXPECT_LT(j.network, j.baseline) << spec.file.toStdString();
    EXPECT_EQ(MP_GetAINetLoaded(spec.slot), 0);
}

// The trainer's check error is the error the network gives on those samples when the operators run it
// over the picture; it was half of it.
TEST_P(ShippedNetwork, TheTrainersCheckErrorIsTheOperatorsOnTheSameSamples)
{
    const SNetworkSpec& spec = GetParam();
    train_networks::SAgreement a;
    QString why;
    ASSERT_TRUE(train_networks::CompareNetwork(spec, kSource + QStringLiteral("/app/files/ai/") + spec.file,
                                               uint32_t(spec.seed) + 7919u, &a, &why))
        << why.toStdString();
    EXPECT_NEAR(a.trainerCheck, a.operatorAtCheck, a.operatorAtCheck * 1e-3) << spec.file.toStdString();
    EXPECT_EQ(MP_GetAINetLoaded(spec.slot), 0);
}

INSTANTIATE_TEST_SUITE_P(StandardNetworks, ShippedNetwork, ::testing::ValuesIn(Specs()),
                         [](const ::testing::TestParamInfo<SNetworkSpec>& info) { return "slot" + std::to_string(info.param.slot); });

// The start of one main window fills exactly the table's slots from the program folder.
class StandardNetworksAtStart : public test_support::SharedWindowTest {};

TEST_F(StandardNetworksAtStart, EveryShippedFileFillsItsSlotAndNoOtherSlotHoldsANetwork)
{
    QSet<int> tableSlots;
    for (const SNetworkRow& row : ProgramRows()) tableSlots.insert(row.slot);
    for (int slot = 0; slot < MP_AINETSLOTS; ++slot) {
        EXPECT_EQ(MP_GetAINetLoaded(slot) != 0, tableSlots.contains(slot)) << slot;
        if (tableSlots.contains(slot)) {
            EXPECT_GT(MP_GetAINetWeightCount(slot, 1), 0) << slot;
        }
    }
}
