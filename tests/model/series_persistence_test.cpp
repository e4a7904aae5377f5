// Side files and the series' part of a project: piece sizes, multi- and single-threaded writes read back
// either way, hostile pieces and project sizes refused, round trips of keys and pictures, and a side
// file that cannot be written failing the save.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QThreadPool>
#include <atomic>
#include <cstring>
#include <latch>
#include <random>
#include <vector>

#include "engine/core/settings.h"
#include "gui/base/exceptions.h"
#include "model/series.h"
#include "model/side_files.h"
#include "tests/model/model_test_support.h"

using namespace model_test;

namespace {

// Process-wide settings for one scope: the initialisers of the two members read the current values
// before the constructor body overwrites them, and the destructor puts them back, also when an
// ASSERT leaves the test early. The multithread query is not remembered; it goes back to nullptr,
// which the tests here use as "multithreading on". Nested instances would therefore lose the outer
// one's query.
struct SideFileSwitches {
    int compression = MP_UI_GetProjectCompression();
    int threads = MP_UI_GetThreadCount();
    SideFileSwitches(int compressed, bool multithreaded, int workers)
    {
        MP_UI_SetProjectCompression(compressed);
        MP_UI_SetThreadCountForTests(workers);
        // The plus turns the captureless lambda into a plain function pointer; no state can travel
        // with it, so "off" is a function that returns false.
        SetMultithreadCompressionQuery(multithreaded ? nullptr : +[] { return false; });
    }
    ~SideFileSwitches()
    {
        MP_UI_SetProjectCompression(compression);
        MP_UI_SetThreadCountForTests(threads);
        SetMultithreadCompressionQuery(nullptr);
    }
};

// A seeded mt19937 yields the same sequence on every platform, so a failing buffer can be made
// again from its size and seed. The values stay within 0 to 6, which lets tests use any larger
// byte as a sign of memory that was not written.
std::vector<unsigned char> Noise(size_t bytes, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<unsigned char> data(bytes);
    for (unsigned char& b : data) b = static_cast<unsigned char>(random() % 7);  // compressible, not trivial
    return data;
}

// A file that cannot be opened gives an empty array, the same as an empty file; ClaimedLength then
// answers 0, so a missing piece fails a length check instead of needing its own.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the whole content. The ASSERT needs a function returning void and leaves just this
// helper, not the test that called it.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Reads the uncompressed length that a compressed piece carries in its first four bytes, highest
// byte first: 00 00 27 10 gives 10000. The bytes are read as unsigned because a signed char of
// 0x80 or more would spread its sign over the higher bits. Fewer than four bytes count as length
// 0.
uint32_t ClaimedLength(const QByteArray& piece)
{
    const auto* h = reinterpret_cast<const unsigned char*>(piece.constData());
    return piece.size() < 4 ? 0 : (uint32_t(h[0]) << 24) | (uint32_t(h[1]) << 16) | (uint32_t(h[2]) << 8) | h[3];
}

// Gives the series the size and appends one exposure with a gradient picture and a patterned map.
CExposure* AddExposure(CExposureSeries& series, int width, int height)
{
    series.m_iWidth = width, series.m_iHeight = height;
    series.m_iPreviewWidth = width / 2, series.m_iPreviewHeight = height / 2;
    auto* e = new CExposure();
    // The series gets the raw pointer here and the tests never delete it; the returned pointer is
    // just for changing fields and comparing.
    series.m_Exposures.push_back(e);
    e->m_iWidth = width;
    e->m_iHeight = height;
    e->m_iPreviewWidth = width / 2;
    e->m_iPreviewHeight = height / 2;
    // Allocate takes no arguments, so the sizes must be set before it, and the loops below need
    // its buffers. EXPECT is used since ASSERT cannot stand in a function that returns a value.
    EXPECT_TRUE(e->Allocate());
    // Three interleaved 16-bit channels per pixel, with different steps for column, row and
    // channel so that swapped axes or channels show. For 40 x 24 the largest value is 39 * 500 +
    // 23 * 300 + 2 * 97 = 26594, well within uint16_t.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) e->m_pImage[(size_t(y) * width + x) * 3 + c] = uint16_t(x * 500 + y * 300 + c * 97);
    // Runs from -160 to 160 and starts again after 321 entries, so a larger map holds both signs;
    // a period that does not divide the row width makes shifted rows visible.
    for (int i = 0; i < width * height; ++i) e->m_pDeGhostMap[i] = int16_t(i % 321 - 160);
    e->m_strFileName = "a.tif";
    e->m_strFilePath = "/pictures/a.tif";
    e->m_bMaster = true;
    e->m_fGlobalWeight = 0.25f;
    e->m_fExposureValue = 0.625f;
    e->m_fAvgLuminance = 0.375f;
    return e;
}

}  // namespace

// The expected lists fix the splitting rule: the worker count is capped at 8, the piece size is
// rounded up and the last piece takes the rest. 144000001 bytes over 3 workers give 48000001 twice
// and 47999999. Five bytes for 8 workers give five pieces, not eight with empty ones, while zero
// bytes still give one piece of size 0. Without multithreading the worker count is ignored, but
// 4000000000 bytes are still cut at 1879048191, leaving 241903618.
TEST(SideFiles, PieceSizes)
{
    struct {
        uint64_t bytes;
        bool multithreaded;
        int workers;
        std::vector<uint64_t> pieces;
    } cases[] = {{144000000, true, 12, std::vector<uint64_t>(8, 18000000)},
                 {144000001, true, 3, {48000001, 48000001, 47999999}},
                 {144000000, false, 12, {144000000}},
                 {4000000000ull, false, 1, {1879048191, 1879048191, 241903618}},
                 {5, true, 8, {1, 1, 1, 1, 1}},
                 {0, true, 8, {0}}};
    for (const auto& c : cases)
        EXPECT_EQ(SideFilePieceSizes(c.bytes, c.multithreaded, c.workers), c.pieces) << c.bytes << " " << c.workers;
}

// 6000 x 4000 pixels with three 16-bit channels are 144000000 bytes, so eight pieces must each
// claim 18000000. The constant fill keeps the files small.
TEST(SideFiles, TwelveWorkersWriteEightCompressedPieces)
{
    QTemporaryDir dir;
    SideFileSwitches switches(1, true, 12);
    const int width = 6000, height = 4000;
    std::vector<uint16_t> image(size_t(width) * height * 3, 4321);
    const QString path = dir.filePath("CMap0000.dat");
    // The side file functions count bytes, not samples, hence the doubled size.
    ASSERT_EQ(WriteSideFile(reinterpret_cast<const unsigned char*>(image.data()), image.size() * 2, path), 0);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(ClaimedLength(FileBytes(SideFilePiecePath(path, uint64_t(k)))), 18000000u) << "piece " << k;
    // The first piece has the plain path and later ones append their index, so the suffix 8 would
    // be a ninth piece.
    EXPECT_FALSE(QFile::exists(path + "8"));
    std::vector<uint16_t> back(image.size(), 0);
    EXPECT_EQ(ReadSideFile(reinterpret_cast<unsigned char*>(back.data()), back.size() * 2, path), 0);
    EXPECT_EQ(back, image);
}

// 1000003 is not divisible by 3, so the multithreaded split has uneven pieces: 333335, 333335 and
// 333333 bytes.
TEST(SideFiles, AnySplitReadsBack)
{
    QTemporaryDir dir;
    const std::vector<unsigned char> data = Noise(1000003, 5);
    for (int compressed : {1, 0})
        for (bool multithreaded : {true, false}) {
            SideFileSwitches switches(compressed, multithreaded, 3);
            // A name of its own for each combination keeps the second piece of a multithreaded
            // write from being found by the check on a single-threaded one.
            const QString path = dir.filePath(QString("buffer%1%2.dat").arg(compressed).arg(multithreaded));
            ASSERT_EQ(WriteSideFile(data.data(), data.size(), path), 0);
            EXPECT_EQ(QFile::exists(path + "1"), multithreaded);
            // Reading knows nothing of the split: switch the writer's choice the other way first.
            SetMultithreadCompressionQuery(multithreaded ? +[] { return false; } : nullptr);
            // 0xEE lies outside the range of Noise, so any byte the reader leaves out makes the
            // comparison fail.
            std::vector<unsigned char> back(data.size(), 0xEE);
            EXPECT_EQ(ReadSideFile(back.data(), back.size(), path), 0);
            EXPECT_EQ(back, data) << "compressed " << compressed << ", multi-threaded " << multithreaded;
        }
}

TEST(SideFiles, HostilePiecesAreRefusedWithinTheBuffer)
{
    QTemporaryDir dir;
    const std::vector<unsigned char> data = Noise(30000, 9);
    // 30000 bytes and three workers give pieces of 10000 bytes at p, p1 and p2, and each case
    // damages one of them. The raw cases leave 10000 bytes missing or bring 10100 for a room of
    // 10000. The last case claims the right length, 00 00 27 10, but has no stream behind it; its
    // size of 18 is passed explicitly because the literal contains zero bytes.
    struct {
        const char* what;
        int compressed;
        std::function<void(const QString&)> spoil;
    } cases[] = {
        {"truncated piece", 1, [](const QString& p) { WriteBytes(p + "1", FileBytes(p + "1").left(20)); }},
        {"false length header", 1,
         [](const QString& p) {
             QByteArray b = FileBytes(p + "1");
             // Changes the claimed length from 00 00 27 10 to 00 7F 27 10, that is from 10000 to
             // 8333072, far beyond the whole buffer of 30000.
             b[1] = char(0x7F);
             WriteBytes(p + "1", b);
         }},
        {"missing piece", 1, [](const QString& p) { QFile::remove(p + "2"); }},
        {"empty piece", 0, [](const QString& p) { WriteBytes(p + "1", QByteArray()); }},
        {"raw piece longer than the room", 0,
         [](const QString& p) { WriteBytes(p + "2", FileBytes(p + "2") + QByteArray(100, 'x')); }},
        {"not a stream", 1, [](const QString& p) { WriteBytes(p, QByteArray("\x00\x00\x27\x10garbagegarbage", 18)); }},
    };
    for (const auto& c : cases) {
        SideFileSwitches switches(c.compressed, true, 3);
        const QString path = dir.filePath("hostile.dat");
        // The path is the same in each round, so this write must replace whatever the previous
        // case truncated or removed.
        ASSERT_EQ(WriteSideFile(data.data(), data.size(), path), 0);
        c.spoil(path);
        std::vector<unsigned char> back(data.size());  // exactly the byte count: a write past it is a finding
        EXPECT_EQ(ReadSideFile(back.data(), back.size(), path), 1) << c.what;
    }
}

// Raw bytes that begin like a stream's header (a length within the room, a deflate header) are raw: the
// stream fails to inflate, and every piece after it lands where the raw length puts it, also when the
// pieces are read ahead and inflated side by side.
TEST(SideFiles, RawPieceThatLooksLikeAStreamReadsBackRaw)
{
    QTemporaryDir dir;
    std::vector<unsigned char> data = Noise(30000, 4);
    const unsigned char header[6] = {0x00, 0x00, 0x23, 0x28, 0x78, 0x9C};  // 9000 bytes, deflate
    // Offset 10000 is the first byte of the second of three pieces, the place where a reader looks
    // for a stream header. The claimed 9000 bytes fit the room, so the length alone does not give
    // the piece away.
    std::memcpy(data.data() + 10000, header, sizeof header);
    SideFileSwitches switches(0, true, 3);
    const QString path = dir.filePath("raw.dat");
    ASSERT_EQ(WriteSideFile(data.data(), data.size(), path), 0);
    // A third piece has to exist for the test to mean anything: if the claimed 9000 were believed,
    // it would land at 19000 instead of 20000.
    ASSERT_TRUE(QFile::exists(path + "2"));
    for (bool together : {true, false}) {
        SetMultithreadCompressionQuery(together ? nullptr : +[] { return false; });
        std::vector<unsigned char> back(data.size(), 0xEE);
        EXPECT_EQ(ReadSideFile(back.data(), back.size(), path), 0) << together;
        EXPECT_EQ(back, data) << together;
    }
}

// Readers on every thread of the pool at once (as the painter loads its buffers) all finish: a reader
// that waited for pool tasks of its own would wait for ever with every thread taken.
TEST(SideFiles, ReadersOnEveryPoolThreadAtOnceAllFinish)
{
    QTemporaryDir dir;
    const std::vector<unsigned char> data = Noise(80000, 6);
    SideFileSwitches switches(1, true, 8);
    const QString path = dir.filePath("shared.dat");
    ASSERT_EQ(WriteSideFile(data.data(), data.size(), path), 0);
    QThreadPool* pool = QThreadPool::globalInstance();
    const int readers = pool->maxThreadCount();
    // The count must equal the number of tasks the pool can run at once; with a higher one the
    // waiting readers would hold all threads and the latch would never open.
    std::latch started(readers);
    std::atomic<int> good{0};
    for (int r = 0; r < readers; ++r)
        pool->start([&] {
            started.arrive_and_wait();  // every thread of the pool is a reader before any reads
            std::vector<unsigned char> back(data.size());
            if (ReadSideFile(back.data(), back.size(), path) == 0 && back == data) ++good;
        });
    // The tasks use the locals by reference, so the count is read after they are done. The wait
    // gives up after 60 seconds and returns false, which turns a deadlock into a failed assertion.
    ASSERT_TRUE(pool->waitForDone(60000));
    EXPECT_EQ(good.load(), readers);
}

TEST(SeriesProject, RoundTripOfKeysPicturesAndTheAppliedCoding)
{
    QTemporaryDir dir;
    SideFileSwitches switches(1, true, 4);
    const QString ini = dir.filePath("p.quorrelProject");
    const QString data = dir.filePath("p.quorreldata");
    QDir().mkpath(data);
    CExposureSeries saved;
    CExposure* e = AddExposure(saved, 40, 24);
    saved.m_pMaster = e;
    // The mode is set in both places, process-wide here and as the SaveMode key below; the key
    // still being 8 after the save says that the coding was really applied.
    SetProjectSaveMode(8);
    {
        // The block ends the life of the QSettings object, whose destructor writes pending changes
        // to the ini file, before the load opens it again.
        QSettings settings(ini, QSettings::IniFormat);
        settings.setValue("SaveMode", 8);
        MessageRecorder messages;
        saved.SaveProject(&settings, data);
        EXPECT_EQ(messages.CountContaining("Projekt gespeichert"), 1);
        EXPECT_EQ(settings.value("SaveMode").toInt(), 8);
        EXPECT_EQ(settings.value("ExposureSeries/Size").toUInt(), 1u);
        EXPECT_EQ(settings.value("Exposure0000/FilePath").toString(), "/pictures/a.tif");
    }
    EXPECT_TRUE(QFile::exists(data + "/CMap0000.dat"));
    EXPECT_TRUE(QFile::exists(data + "/MWMap0000.dat"));

    // A mode other than the stored 8, so a load that decoded by the current setting instead of the
    // project's own key would give a different picture.
    SetProjectSaveMode(3);
    CExposureSeries loaded;
    {
        QSettings settings(ini, QSettings::IniFormat);
        MessageRecorder messages;
        loaded.LoadProject(&settings, data);
        EXPECT_EQ(messages.CountContaining("Projekt geladen"), 1);
    }
    ASSERT_EQ(loaded.Count(), 1);
    const CExposure* l = loaded.Exposure(0);
    EXPECT_EQ(loaded.Master(), l);
    EXPECT_EQ(l->m_strFilePath, "/pictures/a.tif");
    EXPECT_FLOAT_EQ(l->m_fExposureValue, 0.625f);
    EXPECT_FALSE(l->m_bDark);
    EXPECT_EQ(l->m_iPreviewWidth, 20);
    // The save decoded its coding again, so memory equals what the reload gives.
    EXPECT_EQ(std::memcmp(l->m_pImage, e->m_pImage, 40 * 24 * 6), 0);
    // One 16-bit value per pixel, against three in the picture, hence 2 bytes here and 6 above.
    EXPECT_EQ(std::memcmp(l->m_pDeGhostMap, e->m_pDeGhostMap, 40 * 24 * 2), 0);
}

// Each switch of the exposure alone, so that one read back under another key's name (the dark frame's for
// the flat one, say) shows; the three numbers are distinct for the same reason.
TEST(SeriesProject, EverySwitchAndNumberOfTheExposureComesBackUnderItsOwnKey)
{
    // The defaulted comparison covers all five members, so a switch that comes on in addition to
    // the expected one fails too.
    struct Switches {
        bool active, master, dark, flat, synthetic;
        bool operator==(const Switches&) const = default;
    };
    const Switches cases[] = {{true, false, false, false, false}, {false, true, false, false, false},
                              {false, false, true, false, false}, {false, false, false, true, false},
                              {false, false, false, false, true}};
    SideFileSwitches switches(1, true, 4);
    for (const Switches& c : cases) {
        QTemporaryDir dir;
        const QString ini = dir.filePath("p.quorrelProject");
        const QString data = dir.filePath("p.quorreldata");
        QDir().mkpath(data);
        CExposureSeries saved;
        CExposure* e = AddExposure(saved, 8, 6);
        // Overrides the master flag that AddExposure sets, otherwise four of the cases would have
        // two switches on.
        e->m_bActive = c.active, e->m_bMaster = c.master, e->m_bDark = c.dark, e->m_bFlat = c.flat;
        e->m_bSynthetic = c.synthetic;
        // Fractions that a float holds exactly, one of them negative so that a lost sign shows.
        e->m_fGlobalWeight = 0.125f, e->m_fExposureValue = -1.5f, e->m_fAvgLuminance = 0.875f;
        SetProjectSaveMode(3);
        {
            QSettings settings(ini, QSettings::IniFormat);
            MessageRecorder messages;
            saved.SaveProject(&settings, data);
        }
        CExposureSeries loaded;
        {
            QSettings settings(ini, QSettings::IniFormat);
            MessageRecorder messages;
            loaded.LoadProject(&settings, data);
        }
        ASSERT_EQ(loaded.Count(), 1);
        const CExposure* l = loaded.Exposure(0);
        const Switches back{l->m_bActive, l->m_bMaster, l->m_bDark, l->m_bFlat, l->m_bSynthetic};
        EXPECT_TRUE(back == c) << "active " << back.active << " master " << back.master << " dark " << back.dark
                               << " flat " << back.flat << " synthetic " << back.synthetic;
        EXPECT_FLOAT_EQ(l->m_fGlobalWeight, 0.125f);
        EXPECT_FLOAT_EQ(l->m_fExposureValue, -1.5f);
        EXPECT_FLOAT_EQ(l->m_fAvgLuminance, 0.875f);
    }
}

// For a synthetic exposure the save skips the picture's side file and still writes the deghost
// map's.
TEST(SeriesProject, SyntheticExposureStoresOnlyItsMap)
{
    QTemporaryDir dir;
    SideFileSwitches switches(1, false, 4);
    CExposureSeries series;
    AddExposure(series, 16, 16)->m_bSynthetic = true;
    QSettings settings(dir.filePath("p.ini"), QSettings::IniFormat);
    series.SaveProject(&settings, dir.path());
    EXPECT_FALSE(QFile::exists(dir.filePath("CMap0000.dat")));
    EXPECT_TRUE(QFile::exists(dir.filePath("MWMap0000.dat")));
}

// A valid project is saved first and then its size keys are overwritten, so nothing else about it
// is wrong. 100000 x 100000 is 10^10 pixels, which no longer fits 32 bits: a product taken there
// would wrap to 1410065408. The missing file case writes the true sizes back, so the removed map
// is its single defect.
TEST(SeriesProject, HostileProjectsAreRefusedBeforeAllocating)
{
    struct {
        const char* what;
        unsigned width, height, previewWidth, previewHeight;
        bool removePiece;
    } cases[] = {{"ten gigapixels", 100000, 100000, 50, 50, false},
                 {"preview larger than the picture", 40, 24, 80, 12, false},
                 {"zero width", 0, 24, 0, 12, false},
                 {"missing side file", 40, 24, 20, 12, true}};
    for (const auto& c : cases) {
        QTemporaryDir dir;
        SideFileSwitches switches(1, false, 4);
        {
            CExposureSeries saved;
            AddExposure(saved, 40, 24);
            QSettings settings(dir.filePath("p.ini"), QSettings::IniFormat);
            saved.SaveProject(&settings, dir.path());
            settings.setValue("ExposureSeries/Width", c.width);
            settings.setValue("ExposureSeries/Height", c.height);
            settings.setValue("ExposureSeries/WidthPrev", c.previewWidth);
            settings.setValue("ExposureSeries/HeightPrev", c.previewHeight);
        }
        if (c.removePiece) QFile::remove(dir.filePath("MWMap0000.dat"));
        uint64_t largest = 0;
        // The hook sees the size of a requested block and answers whether it should fail; false
        // lets it through, so this one just records the largest request. It is installed after the
        // exposure for saving has been built, so that one is not counted.
        SetAllocationFailureHook([&largest](uint64_t bytes) {
            largest = std::max(largest, bytes);
            return false;
        });
        CExposureSeries loaded;
        MessageRecorder messages;
        QSettings settings(dir.filePath("p.ini"), QSettings::IniFormat);
        loaded.LoadProject(&settings, dir.path());
        // The hook holds a reference to a local of this round and is process-wide, so it must be
        // gone before the round ends.
        SetAllocationFailureHook(nullptr);
        EXPECT_EQ(loaded.Count(), 0) << c.what;
        EXPECT_EQ(loaded.Master(), nullptr) << c.what;
        EXPECT_EQ(messages.CountContaining("Projekt could not be loaded"), 1) << c.what;
        // 5760 bytes is the picture of the genuine 40 x 24 exposure. A larger request would mean
        // that memory was asked for before the stored sizes were checked.
        EXPECT_LE(largest, uint64_t(40 * 24 * 6)) << c.what;
    }
}

// Before: a stored count of 4294967295, or of 2 with one exposure stored, was taken as it stood.
TEST(SeriesProject, CountBeyondTheStoredExposuresIsRefused)
{
    // The largest 32-bit count, one more than is stored, a negative number and something that is
    // no number. Each must refuse the whole project rather than load the one exposure that exists.
    for (const char* size : {"4294967295", "2", "-1", "x"}) {
        SCOPED_TRACE(size);
        QTemporaryDir dir;
        SideFileSwitches switches(1, false, 4);
        {
            CExposureSeries saved;
            AddExposure(saved, 40, 24);
            QSettings settings(dir.filePath("p.ini"), QSettings::IniFormat);
            saved.SaveProject(&settings, dir.path());
            settings.setValue("ExposureSeries/Size", QString::fromLatin1(size));
        }
        CExposureSeries loaded;
        MessageRecorder messages;
        QSettings settings(dir.filePath("p.ini"), QSettings::IniFormat);
        ::testing::internal::CaptureStdout();
        loaded.LoadProject(&settings, dir.path());
        // googletest allows one stdout capture at a time, so it is ended here, before the checks
        // and before the next round starts another.
        const std::string log = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(loaded.Count(), 0);
        EXPECT_EQ(messages.CountContaining("Projekt could not be loaded"), 1);
        EXPECT_NE(log.find("ExposureSeries/Size"), std::string::npos) << log;
    }
}

// Stored values of inf (or absurd ones) were taken as they stood: a series of infinite weights and
// luminances rendered an all-black preview. Each one out of range becomes its default, with a log line.
TEST(SeriesProject, StoredExposureValuesOutOfRangeTakeTheirDefaults)
{
    // Covers non-finite values, finite ones that are absurdly large, and text that is no number.
    // Unlike a bad count, these do not refuse the project: the exposure still loads.
    struct {
        const char* key;
        const char* stored;
    } const cases[] = {{"GlobalWeight", "inf"},  {"ExposureValue", "nan"}, {"AvgLuminance", "-inf"},
                       {"ExposureTime", "1e30"}, {"ISO", "2147483647"},    {"GlobalWeight", "x"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.stored);
        QTemporaryDir dir;
        SideFileSwitches switches(1, false, 4);
        {
            CExposureSeries saved;
            CExposure* e = AddExposure(saved, 40, 24);
            e->m_fGlobalWeight = 0.5f, e->m_fExposureValue = 0.25f, e->m_fAvgLuminance = 0.4f;
            e->m_fExposureTime = 0.01f, e->m_iISO = 200;
            QSettings settings(dir.filePath("p.ini"), QSettings::IniFormat);
            saved.SaveProject(&settings, dir.path());
            // Spoils a single key after a regular save, so the other four must come back as they
            // were stored.
            settings.setValue(QStringLiteral("Exposure0000/") + c.key, QString::fromLatin1(c.stored));
        }
        CExposureSeries loaded;
        MessageRecorder messages;
        QSettings settings(dir.filePath("p.ini"), QSettings::IniFormat);
        ::testing::internal::CaptureStdout();
        loaded.LoadProject(&settings, dir.path());
        const std::string log = ::testing::internal::GetCapturedStdout();
        ASSERT_EQ(loaded.Count(), 1);
        const CExposure* l = loaded.Exposure(0);
        const std::string key = c.key;
        // The exact comparison also requires that floats such as 0.4f and 0.01f survive being
        // written to the ini file and read back bit for bit. The default is 0 for the four floats
        // and -1 for the ISO value.
        EXPECT_EQ(l->m_fGlobalWeight, key == "GlobalWeight" ? 0.0f : 0.5f);
        EXPECT_EQ(l->m_fExposureValue, key == "ExposureValue" ? 0.0f : 0.25f);
        EXPECT_EQ(l->m_fAvgLuminance, key == "AvgLuminance" ? 0.0f : 0.4f);
        EXPECT_EQ(l->m_fExposureTime, key == "ExposureTime" ? 0.0f : 0.01f);
        EXPECT_EQ(l->m_iISO, key == "ISO" ? -1 : 200);
        EXPECT_NE(log.find("Exposure0000/" + key), std::string::npos) << log;
    }
}

TEST(SeriesProject, EmptySeriesWritesSizesAndNoSideFiles)
{
    QTemporaryDir dir;
    // A leftover from an earlier save under the name of the first exposure's picture; saving the
    // empty series has to delete it, not just leave it unused.
    WriteBytes(dir.filePath("CMap0000.dat"), "old");
    CExposureSeries series;
    QSettings settings(dir.filePath("p.ini"), QSettings::IniFormat);
    series.SaveProject(&settings, dir.path());
    EXPECT_EQ(settings.value("ExposureSeries/Size").toUInt(), 0u);
    EXPECT_FALSE(settings.contains("Exposure0000/FileName"));
    EXPECT_FALSE(QFile::exists(dir.filePath("CMap0000.dat")));
    CExposureSeries loaded;
    loaded.LoadProject(&settings, dir.path());
    EXPECT_EQ(loaded.Count(), 0);
}

TEST(SeriesProject, UnwritableSideFileFailsTheSaveWithTheFileError)
{
    QTemporaryDir dir;
    SideFileSwitches switches(1, true, 4);
    CExposureSeries series;
    AddExposure(series, 16, 16);
    QSettings settings(dir.filePath("p.ini"), QSettings::IniFormat);
    MessageRecorder messages;
    // The ini file lies in an existing folder, so the failure comes from the side files. The error
    // must reach both the user, as one message, and the caller, as the exception, and no success
    // message may follow.
    EXPECT_THROW(series.SaveProject(&settings, dir.filePath("no/such/folder")), Helper::CExceptionIOFailure);
    EXPECT_EQ(messages.CountContaining("Dateifehler: Eine Datei konnte nicht geschrieben werden"), 1);
    EXPECT_EQ(messages.CountContaining("Projekt gespeichert"), 0);
}

TEST(SeriesProject, SaveModeRecordsTheCodingActuallyApplied)
{
    QTemporaryDir dir;
    SideFileSwitches switches(1, false, 4);
    CExposureSeries saved;
    CExposure* e = AddExposure(saved, 40, 24);
    // Copied before the save, because saving codes the picture and the comparison needs the values
    // from before.
    const std::vector<uint16_t> original(e->m_pImage, e->m_pImage + 40 * 24 * 3);
    SetProjectSaveMode(8);
    QSettings settings(dir.filePath("p.ini"), QSettings::IniFormat);
    settings.setValue("SaveMode", 8);
    // True makes each allocation that asks the hook fail. The save must then go through uncoded
    // and correct the SaveMode key from 8 to 0; if the 8 stayed, a load would decode samples that
    // were never coded.
    SetAllocationFailureHook([](uint64_t) { return true; });  // no scratch block for the coding
    saved.SaveProject(&settings, dir.path());
    // Has to be removed before the load, which needs to allocate its own exposure.
    SetAllocationFailureHook(nullptr);
    EXPECT_EQ(settings.value("SaveMode").toInt(), 0);

    SetProjectSaveMode(3);
    CExposureSeries loaded;
    loaded.LoadProject(&settings, dir.path());
    ASSERT_EQ(loaded.Count(), 1);
    EXPECT_TRUE(std::equal(original.begin(), original.end(), loaded.Exposure(0)->m_pImage));
    // The mode is process-wide and SideFileSwitches does not restore it, so the test sets it
    // itself.
    SetProjectSaveMode(8);
}
