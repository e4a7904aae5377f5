// Network files in a temporary folder: the side file's exact size, a round trip of the trainer that gives
// back every value, weight and image bit for bit, the file-name fall-backs, the slot reader, a cleared
// trainer, and pairs that are refused without changing the trainer or the slot.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <limits>
#include <vector>

#include "engine/core/netslots.h"
#include "engine/ops/ai/network.h"
#include "model/loading/dialog_memory.h"
#include "platform/inifile.h"
#include "tests/modal_support.h"
#include "tests/write_limit.h"
#include "ui/options/optionswindow.h"
#include "ui/postprocessing/networkfile.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/presets/presetsdock.h"

namespace {

// A trainer of 3 x 3 grey blocks to 1 x 1 RGB with position inputs, seeded weights, a training state and
// optionally 5 x 4 training images of known samples.
void makeTrainer(bool images)
{
    MP_NN_Reset();
    MP_NN_FreeTrainImages();
    ASSERT_EQ(MP_NN_Configure(3, 3, 1, 1, 12, 2, 1, 3, 2, 3, 1, 0, -2, 1, 1, 0, 0x0, 0x10, 1, -1, -1, -1, -1, -1, 9),
              0);
    MP_NN_InitWeights();
    MP_NN_SetTrainingState(0.25f, 0.125f, 0.0625f, 1e9f, 0.333f, 4567.5f, 17);
    if (images) {
        ASSERT_EQ(MP_NN_AllocTrainImages(5, 4), 0);
        for (int i = 0; i < 5 * 4 * 3; ++i) {
            MP_NN_GetTrainSourceImage()[i] = static_cast<unsigned short>(i * 1001);
            MP_NN_GetTrainDestImage()[i] = static_cast<unsigned short>(65535 - i * 77);
        }
    }
}

// Everything a file carries of the trainer.
struct Snapshot {
    std::vector<double> values;
    std::vector<float> weights;
    std::vector<unsigned short> images;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot()
{
    Snapshot s;
    s.values = {double(MP_NN_GetSourceBlockWidth()), double(MP_NN_GetSourceBlockHeight()),
                double(MP_NN_GetDestBlockWidth()), double(MP_NN_GetDestBlockHeight()),
                double(MP_NN_GetInputNeurons()), double(MP_NN_GetHidden1Neurons()), double(MP_NN_GetHidden2Neurons()),
                double(MP_NN_GetHidden3Neurons()), double(MP_NN_GetOutputNeurons()), double(MP_NN_GetSourceChannels()),
                double(MP_NN_GetDestChannels()), MP_NN_GetError(), MP_NN_GetErrorOverfit(),
                MP_NN_GetErrorOverfitLast(), MP_NN_GetErrorOverfitLast2(), MP_NN_GetTime(),
                double(MP_NN_GetIterations()), double(MP_NN_GetStep()), double(MP_NN_GetSubdivide()), MP_NN_GetEta(),
                double(MP_NN_GetPosition()), double(MP_NN_GetGridSize()), double(MP_NN_GetFourier()),
                double(MP_NN_GetAverages()), double(MP_NN_GetExtended()), double(MP_NN_GetPermutation()),
                double(MP_NN_GetContrast()), double(MP_NN_GetConvolutionFlags()),
                double(MP_NN_GetConvolutionBlurChannel()), double(MP_NN_GetTrainImageWidth()),
                double(MP_NN_GetTrainImageHeight()), double(MP_NN_GetTrainGridWidth()),
                double(MP_NN_GetTrainGridHeight())};
    const float* m[4] = {MP_NN_GetWeights1(), MP_NN_GetWeights2(), MP_NN_GetWeights3(), MP_NN_GetWeights4()};
    const int64_t n[4] = {MP_NN_GetWeightCount1(), MP_NN_GetWeightCount2(), MP_NN_GetWeightCount3(),
                          MP_NN_GetWeightCount4()};
    for (int k = 0; k < 4; ++k)
        if (m[k])
            s.weights.insert(s.weights.end(), m[k], m[k] + n[k]);
    const int64_t samples = int64_t(MP_NN_GetTrainImageWidth()) * MP_NN_GetTrainImageHeight() * 3;
    if (MP_NN_GetTrainSourceImage()) {
        s.images.assign(MP_NN_GetTrainSourceImage(), MP_NN_GetTrainSourceImage() + samples);
        s.images.insert(s.images.end(), MP_NN_GetTrainDestImage(), MP_NN_GetTrainDestImage() + samples);
    }
    return s;
}

std::vector<float> slotWeights(int slot)
{
    std::vector<float> w;
    float* m[4] = {MP_GetAINetWeights1(slot), MP_GetAINetWeights2(slot), MP_GetAINetWeights3(slot),
                   MP_GetAINetWeights4(slot)};
    for (int k = 0; k < 4; ++k)
        if (m[k])
            w.insert(w.end(), m[k], m[k] + MP_GetAINetWeightCount(slot, k + 1));
    return w;
}

QByteArray bytes(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class NetworkFile : public ::testing::Test {
protected:
    void TearDown() override
    {
        MP_NN_Reset();
        MP_NN_FreeTrainImages();
        MP_UI_ClearAINets();
    }
    QString path(const QString& name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

TEST_F(NetworkFile, SideFileHoldsExactlyTheMatricesAndTheImages)
{
    makeTrainer(true);
    const int64_t weights = MP_NN_GetWeightCount();
    ASSERT_TRUE(CNetworkFile::exportTrainer(path("a.xai"), true));
    EXPECT_EQ(QFile(path("a.dat")).size(), 4 * weights);
    ASSERT_TRUE(CNetworkFile::exportTrainer(path("b.xai"), false));
    EXPECT_EQ(QFile(path("b.dat")).size(), 4 * weights + 12 * 5 * 4);
}

TEST_F(NetworkFile, TrainerRoundTripIsBitExact)
{
    makeTrainer(true);
    const Snapshot before = snapshot();
    ASSERT_TRUE(CNetworkFile::exportTrainer(path("net.xai"), false));
    MP_NN_Reset();
    MP_NN_FreeTrainImages();
    const CNetworkFile::TrainerImport read = CNetworkFile::importTrainer(path("net.xai"), true, 9);
    EXPECT_TRUE(read.network);
    EXPECT_EQ(read.subdivide, 2);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(MP_NN_GetSeed(), 0x00090009u);

    // Without the data buffer: the description only, no training images, zero weights.
    CNetworkFile::importTrainer(path("net.xai"), false, 9);
    EXPECT_EQ(MP_NN_GetTrainSourceImage(), nullptr);
    EXPECT_EQ(MP_NN_GetHidden1Neurons(), before.values[5]);
    EXPECT_EQ(MP_NN_GetWeights1()[0], 0.0f);
}

// Every key of the trainer's description under its own value: two rounds of settings, so that any two keys
// differ in one round at least (the destination block and the three channel counts can only take 1 to 3,
// so no single round keeps them all apart); a key read from a neighbour's entry is named.
TEST_F(NetworkFile, EveryDescriptionKeyComesBackWithItsOwnValue)
{
    struct Round {
        int sx, sy, dx, dy, step, subdivide, sourceChannel, destChannel, gridW, gridH, position, fourier, extended,
            permutation, contrast, gridSize, averages;
        uint64_t convolution;
        int convolutionChannel, s2, s3, s4;
        float error, overfit, overfitLast, overfitLast2, eta, time;
        int iter, imageW, imageH;
    };
    const Round rounds[] = {
        {5, 4, 2, 3, 17, 6, 1, 3, 7, 8, 9, 4, -4, 11, 12, 10, 21, (uint64_t(1) << 12) | (uint64_t(1) << 32), 1, 301,
         303, 307, 0.25f, 0.125f, 0.0625f, 0.03125f, 0.333f, 4567.5f, 19, 13, 14},
        {6, 7, 3, 2, 19, 5, 3, 1, 9, 10, 8, 5, -3, 12, 11, 4, 22, (uint64_t(1) << 0) | (uint64_t(1) << 40), 1, 311,
         313, 317, 0.5f, 0.375f, 0.1875f, 0.09375f, 0.444f, 765.25f, 23, 15, 16},
    };
    using Getter = std::function<double()>;
    const std::vector<std::pair<const char*, Getter>> keys = {
        {"sx", [] { return MP_NN_GetSourceBlockWidth(); }},
        {"sy", [] { return MP_NN_GetSourceBlockHeight(); }},
        {"dx", [] { return MP_NN_GetDestBlockWidth(); }},
        {"dy", [] { return MP_NN_GetDestBlockHeight(); }},
        {"s1", [] { return MP_NN_GetInputNeurons(); }},
        {"s2", [] { return MP_NN_GetHidden1Neurons(); }},
        {"s3", [] { return MP_NN_GetHidden2Neurons(); }},
        {"s4", [] { return MP_NN_GetHidden3Neurons(); }},
        {"se", [] { return MP_NN_GetOutputNeurons(); }},
        {"sourcechannel", [] { return MP_NN_GetSourceChannels(); }},
        {"destchannel", [] { return MP_NN_GetDestChannels(); }},
        {"error", [] { return MP_NN_GetError(); }},
        {"error_overfit", [] { return MP_NN_GetErrorOverfit(); }},
        {"error_overfit_last", [] { return MP_NN_GetErrorOverfitLast(); }},
        {"error_overfit_last2", [] { return MP_NN_GetErrorOverfitLast2(); }},
        {"time", [] { return MP_NN_GetTime(); }},
        {"iter", [] { return MP_NN_GetIterations(); }},
        {"step", [] { return MP_NN_GetStep(); }},
        {"subdivide", [] { return MP_NN_GetSubdivide(); }},
        {"eta", [] { return MP_NN_GetEta(); }},
        {"position", [] { return MP_NN_GetPosition(); }},
        {"gridsize", [] { return MP_NN_GetGridSize(); }},
        {"fourier", [] { return MP_NN_GetFourier(); }},
        {"averages", [] { return MP_NN_GetAverages(); }},
        {"extended", [] { return MP_NN_GetExtended(); }},
        {"permutation", [] { return MP_NN_GetPermutation(); }},
        {"contrast", [] { return MP_NN_GetContrast(); }},
        {"convolutionblur", [] { return double(MP_NN_GetConvolutionFlags()); }},
        {"convolutionblurchannel", [] { return MP_NN_GetConvolutionBlurChannel(); }},
        {"imagewidth", [] { return MP_NN_GetTrainImageWidth(); }},
        {"imageheight", [] { return MP_NN_GetTrainImageHeight(); }},
        {"traingridsizew", [] { return MP_NN_GetTrainGridWidth(); }},
        {"traingridsizeh", [] { return MP_NN_GetTrainGridHeight(); }},
    };
    std::vector<std::vector<double>> stored;
    for (const Round& r : rounds) {
        MP_NN_Reset();
        MP_NN_FreeTrainImages();
        const int features = MP_NN_FeatureCount(r.position, r.fourier, r.gridSize, r.averages, r.convolution,
                                                r.convolutionChannel);
        const int inputs = r.sx * r.sy * r.sourceChannel + features;
        ASSERT_EQ(MP_NN_Configure(r.sx, r.sy, r.dx, r.dy, r.step, r.subdivide, r.sourceChannel, r.destChannel, r.gridW,
                                  r.gridH, r.position, r.fourier, r.extended, r.permutation, r.contrast, r.gridSize,
                                  r.averages, r.convolution, r.convolutionChannel, inputs, r.s2, r.s3, r.s4,
                                  r.dx * r.dy * r.destChannel, 9),
                  0);
        MP_NN_InitWeights();
        MP_NN_SetTrainingState(r.error, r.overfit, r.overfitLast, r.overfitLast2, r.eta, r.time, r.iter);
        ASSERT_EQ(MP_NN_AllocTrainImages(r.imageW, r.imageH), 0);
        std::vector<double> values;
        for (const auto& key : keys) values.push_back(key.second());
        stored.push_back(values);
        const Snapshot before = snapshot();

        ASSERT_TRUE(CNetworkFile::exportTrainer(path("keys.xai"), false));
        MP_NN_Reset();
        MP_NN_FreeTrainImages();
        ASSERT_TRUE(CNetworkFile::importTrainer(path("keys.xai"), true, 9).network);
        for (size_t k = 0; k < keys.size(); ++k)
            EXPECT_EQ(keys[k].second(), values[k]) << keys[k].first << " in round " << (&r - rounds);
        EXPECT_EQ(snapshot().weights, before.weights);
    }
    // What makes a swapped key show: any two keys differ in one round at least.
    for (size_t a = 0; a < keys.size(); ++a)
        for (size_t b = a + 1; b < keys.size(); ++b)
            EXPECT_TRUE(stored[0][a] != stored[0][b] || stored[1][a] != stored[1][b]) << keys[a].first << " " << keys[b].first;
}

TEST_F(NetworkFile, ImagesWithoutNetworkComeBackWithAClearedNetwork)
{
    makeTrainer(true);
    const Snapshot before = snapshot();
    MP_NN_Reset();
    ASSERT_TRUE(CNetworkFile::exportTrainer(path("img.xai"), false));
    EXPECT_EQ(QFile(path("img.dat")).size(), 12 * 5 * 4);
    MP_NN_FreeTrainImages();
    EXPECT_FALSE(CNetworkFile::importTrainer(path("img.xai"), true, 1).network);
    EXPECT_EQ(MP_NN_GetNeuronCount(), 0u);
    EXPECT_EQ(snapshot().images, before.images);
}

TEST_F(NetworkFile, ClearedTrainerWritesNothingAndMissingDescriptionClears)
{
    MP_NN_Reset();
    MP_NN_FreeTrainImages();
    EXPECT_FALSE(CNetworkFile::exportTrainer(path("none.xai"), false));
    EXPECT_TRUE(QDir(dir_.path()).entryList(QDir::Files).isEmpty());

    makeTrainer(true);
    EXPECT_FALSE(CNetworkFile::importTrainer(path("missing.xai"), true, 1).found);
    EXPECT_EQ(MP_NN_GetNeuronCount(), 0u);
    EXPECT_EQ(MP_NN_GetTrainSourceImage(), nullptr);
}

TEST_F(NetworkFile, FallBacksAndSideFilePathsChangeOnlyTheFileName)
{
    EXPECT_EQ(CNetworkFile::sideFilePath("/p/x.xai.d/net.xai"), "/p/x.xai.d/net.dat");
    EXPECT_EQ(CNetworkFile::sideFilePath("/p/q.aidata/network.xai"), "/p/q.aidata/network.dat");
    EXPECT_EQ(CNetworkFile::sideFilePath("/p/a.b.ai"), "/p/a.b.dat");
    EXPECT_EQ(CNetworkFile::exportPath("/p/net"), "/p/net.xai");
    EXPECT_EQ(CNetworkFile::exportPath("/p/net.ai"), "/p/net.ai");

    makeTrainer(false);
    const Snapshot before = snapshot();
    ASSERT_TRUE(QDir(dir_.path()).mkdir("x.xai.d"));
    ASSERT_TRUE(CNetworkFile::exportTrainer(path("x.xai.d/net.ai"), true));
    EXPECT_TRUE(QFile::exists(path("x.xai.d/net.dat")));
    MP_NN_Reset();
    CNetworkFile::importTrainer(path("x.xai.d/net.xai"), true, 9);  // falls back to net.ai
    EXPECT_EQ(snapshot().weights, before.weights);

    EXPECT_TRUE(CNetworkFile::importSlot(path("x.xai.d/net.aix"), 7));  // falls back to net.ai
    EXPECT_EQ(MP_GetAINetLoaded(7), 1);
    EXPECT_EQ(MP_GetAINetInputNeurons(7), MP_NN_GetInputNeurons());
    EXPECT_EQ(MP_GetAINetDestWidth(7), 1);
    EXPECT_EQ(MP_GetAINetPosition(7), 1);
    EXPECT_EQ(slotWeights(7), before.weights);
    EXPECT_FALSE(CNetworkFile::importSlot(path("x.xai.d/other.aix"), 7));
    EXPECT_EQ(MP_GetAINetLoaded(7), 1);
}

TEST_F(NetworkFile, SlotReaderSkipsTheImagesAndRefusesSlotsOutsideTheTable)
{
    makeTrainer(true);
    const Snapshot before = snapshot();
    ASSERT_TRUE(CNetworkFile::exportTrainer(path("s.xai"), false));
    EXPECT_TRUE(CNetworkFile::importSlot(path("s.xai"), 255));
    EXPECT_EQ(slotWeights(255), before.weights);
    for (int slot : {-1, 256}) {
        EXPECT_FALSE(CNetworkFile::importSlot(path("s.xai"), slot));
        EXPECT_EQ(MP_GetAINetLoaded(slot), 0);
    }
    // A description without layer sizes leaves the slot empty (edited by hand: counted again).
    {
        QSettings edited(path("s.xai"), QSettings::IniFormat);
        edited.remove("s2");
        platform::StampKeyCount(edited);
    }
    EXPECT_FALSE(CNetworkFile::importSlot(path("s.xai"), 255));
    EXPECT_EQ(MP_GetAINetLoaded(255), 0);
}

TEST_F(NetworkFile, BrokenPairsAreRefusedWithoutAChange)
{
    auto setKey = [](const QString& file, const char* key, const QVariant& v) {
        QSettings s(file, QSettings::IniFormat);
        s.setValue(key, v);
    };
    auto resize = [](const QString& file, qint64 by) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(f.size() + by));
    };
    const struct {
        const char* what;
        std::function<void(const QString& description, const QString& side)> breakIt;
    } cases[] = {
        {"s1 one too large", [&](const QString& d, const QString&) { setKey(d, "s1", 14); }},
        {"side file one byte short", [&](const QString&, const QString& s) { resize(s, -1); }},
        {"side file one byte long", [&](const QString&, const QString& s) { resize(s, 1); }},
        // Before: a weight that is no number was taken and spread NaN through every output.
        {"last weight NaN",
         [&](const QString&, const QString& s) {
             QFile f(s);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             ASSERT_TRUE(f.seek(f.size() - 4));
             const float nan = std::numeric_limits<float>::quiet_NaN();
             f.write(reinterpret_cast<const char*>(&nan), 4);
         }},
        {"destchannel 2", [&](const QString& d, const QString&) { setKey(d, "destchannel", 2); }},
        {"dx 4", [&](const QString& d, const QString&) { setKey(d, "dx", 4); }},
        {"sourcechannel 0", [&](const QString& d, const QString&) { setKey(d, "sourcechannel", 0); }},
        {"images beyond the cap",
         [&](const QString& d, const QString&) {
             setKey(d, "imagewidth", 200000);
             setKey(d, "imageheight", 200000);
         }},
        {"layer products beyond 32 bits",
         [&](const QString& d, const QString&) {
             setKey(d, "s2", 70000);
             setKey(d, "s3", 70000);
         }},
        {"disableImageSaving not matching the file",
         [&](const QString& d, const QString&) { setKey(d, "disableImageSaving", true); }},
        {"a count that is not a number", [&](const QString& d, const QString&) { setKey(d, "s3", "many"); }},
        // Before: these imported, or left the slot empty without a word.
        {"description cut in half",
         [&](const QString& d, const QString&) {
             QFile f(d);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             ASSERT_TRUE(f.resize(f.size() / 2));
         }},
        {"garbage description",
         [&](const QString& d, const QString&) {
             QFile f(d);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write("\x89\x01\xfe no description\n\x02\x03\n");
         }},
        {"empty description",
         [&](const QString& d, const QString&) {
             QFile f(d);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
         }},
    };
    for (const auto& c : cases) {
        makeTrainer(true);
        const QString description = path(QString("broken_%1.xai").arg(&c - cases));
        ASSERT_TRUE(CNetworkFile::exportTrainer(description, false));
        const QString side = CNetworkFile::sideFilePath(description);
        c.breakIt(description, side);

        // The trainer holds another network, the slot another one.
        ASSERT_EQ(MP_UI_SetAINet(9, 1, 1, 3, 1, 1, 3, 3, 3, 3, 3, 3, 0, 0, 0, 0, 0, 0, 1), 0);
        MP_GetAINetWeights1(9)[0] = 42.0f;
        MP_NN_Reset();
        ASSERT_EQ(MP_NN_Configure(1, 1, 1, 1, 20, 1, 3, 3, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, -1, -1, -1, -1, -1, 3), 0);
        MP_NN_InitWeights();
        const Snapshot trainer = snapshot();

        EXPECT_THROW(CNetworkFile::importTrainer(description, true, 1), CNetworkFileError) << c.what;
        EXPECT_EQ(snapshot(), trainer) << c.what;
        EXPECT_THROW(CNetworkFile::importSlot(description, 9), CNetworkFileError) << c.what;
        EXPECT_EQ(MP_GetAINetInputNeurons(9), 3) << c.what;
        EXPECT_EQ(MP_GetAINetWeights1(9)[0], 42.0f) << c.what;
    }
}

TEST_F(NetworkFile, RefusalNamesTheFile)
{
    makeTrainer(false);
    ASSERT_TRUE(CNetworkFile::exportTrainer(path("named.xai"), true));
    QFile::remove(path("named.dat"));
    try {
        CNetworkFile::importTrainer(path("named.xai"), true, 1);
        FAIL() << "a missing side file was accepted";
    } catch (const CNetworkFileError& e) {
        EXPECT_TRUE(e.message().contains("named.dat")) << e.what();
    }
}

// No room, room for part of the description, room for all but the end of the side file: the export fails and
// the earlier pair stays.
TEST_F(NetworkFile, FullDiskFailsTheExportAndKeepsTheOldPairByteForByte)
{
    makeTrainer(false);
    ASSERT_TRUE(CNetworkFile::exportTrainer(path("net.xai"), true));
    const QByteArray description = bytes(path("net.xai")), side = bytes(path("net.dat"));
    MP_NN_SetTrainingState(0.5f, 0.25f, 0.125f, 2e9f, 0.5f, 99.5f, 18);
    for (const qsizetype room : {qsizetype(0), description.size() / 2, side.size() - 2}) {
        SCOPED_TRACE(room);
        bool exported = true;
        {
            test_support::DiskRoom disk(room);
            ASSERT_TRUE(disk.IsHeld());
            try {
                exported = CNetworkFile::exportTrainer(path("net.xai"), true);
            } catch (const CNetworkFileError& e) {
                exported = false;
                EXPECT_TRUE(e.message().contains("net.")) << e.what();
            }
        }
        EXPECT_FALSE(exported);
        EXPECT_EQ(bytes(path("net.xai")), description);
        EXPECT_EQ(bytes(path("net.dat")), side);
        EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }
}

// The dock's named operations are thin calls: a refusal is kept as the dock's last error, and the import
// hands the description's subdivide to the training area.
TEST_F(NetworkFile, DockOperationsReportRefusalsAndKeepTheSubdivide)
{
    HDRPostProcessingDockWidget dock(QStringLiteral("Post"));
    dock.setNNSeed(9);
    makeTrainer(true);
    const Snapshot before = snapshot();
    dock.ExportNNToPath(path("dock"), false);  // ".xai" appended
    EXPECT_TRUE(dock.lastNNError().isEmpty());
    MP_NN_Reset();
    dock.ImportNNFromPath(path("dock.xai"), true);
    EXPECT_TRUE(dock.lastNNError().isEmpty());
    EXPECT_EQ(dock.nnSubdivide(), 2);
    EXPECT_EQ(snapshot(), before);

    QFile::remove(path("dock.dat"));
    dock.ImportNNFromPathToAIBuffer(path("dock.xai"), 3);
    EXPECT_TRUE(dock.lastNNError().contains("dock.dat"));
    EXPECT_EQ(MP_GetAINetLoaded(3), 0);
}

// The import replaces the trainer's network only after the preset previews have stopped: their timer is
// no longer running when it returns.
TEST_F(NetworkFile, ImportStopsThePresetPreviewsBeforeReplacingTheNetwork)
{
    HDRPostProcessingDockWidget dock(QStringLiteral("Post"));
    makeTrainer(false);
    dock.ExportNNToPath(path("wait.xai"), true);
    HDRPresetsDockWidget presets(QStringLiteral("Presets"));
    presets.startPreviewTimer(HDRPresetsDockWidget::kPreviewIntervalMs);
    dock.ImportNNFromPath(path("wait.xai"), true);
    EXPECT_FALSE(presets.previewTimer()->isActive());
    EXPECT_GT(MP_NN_GetNeuronCount(), 0u);
}

// Answers the next file dialog with `choice` and returns the folder it opened in.
QString answerFileDialog(const std::function<void()>& open, const QString& choice)
{
    QString start;
    test_support::WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        start = dialog->directory().absolutePath();
        dialog->selectFile(choice);
        static_cast<QDialog*>(dialog)->accept();
    });
    open();
    return start;
}

// The network dialogs open in the options' preset folder when one is set, else in the folder last chosen
// in a dialog, else in the per-user folder; a choice is remembered only while no preset folder is set.
TEST_F(NetworkFile, DialogsStartInThePresetFolderTheRememberedFolderOrTheUserFolder)
{
    HDRPostProcessingDockWidget dock(QStringLiteral("Post"));
    const QString user = path("user"), remembered = path("remembered"), preset = path("preset");
    for (const QString& folder : {user, remembered, preset}) ASSERT_TRUE(QDir().mkpath(folder));
    dock.setUserDataFolder(user + "/");
    const QString key = QLatin1String(dialog_memory::kDialogPathKey);
    makeTrainer(false);

    struct Case {
        QString presetFolder, rememberedBefore, start, rememberedAfter;
    };
    const Case cases[] = {
        {"", "", user, path("chosen0")},
        {"", remembered, remembered, path("chosen1")},
        {preset, remembered, preset, remembered},
    };
    for (int i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        QFile::remove(user + "/" + dialog_memory::kSaveFormatFile);
        if (!c.rememberedBefore.isEmpty())
            dialog_memory::SetLastDialogValue(user + "/", c.rememberedBefore, key, false);
        HDROptionsWindow options;
        options.m_pDefaultFolderEdits[4]->setText(c.presetFolder);
        const QString chosen = path(QStringLiteral("chosen%1").arg(i));
        ASSERT_TRUE(QDir().mkpath(chosen));

        const QString file = chosen + "/net.xai";
        EXPECT_EQ(answerFileDialog([&] { dock.ExportNNButtonClicked(); }, file), c.start) << i;
        EXPECT_TRUE(QFile::exists(chosen + "/net.dat")) << i;
        EXPECT_EQ(QDir(dialog_memory::GetLastDialogValue(user + "/", key)).absolutePath(),
                  QDir(c.rememberedAfter).absolutePath())
            << i;

        // The import dialog starts where the export left the memory and reads the chosen file.
        const QString importStart = c.presetFolder.isEmpty() ? chosen : c.presetFolder;
        MP_NN_Reset();
        EXPECT_EQ(answerFileDialog([&] { dock.ImportNNButtonClicked(); }, file), importStart) << i;
        EXPECT_EQ(MP_NN_GetSourceBlockWidth(), 3) << i;
    }
}

}  // namespace
