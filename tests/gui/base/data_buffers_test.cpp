// Side-data buffers saved and loaded in parallel jobs, and the argument pack that hands them over.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "gui/base/argument_pack.h"
#include "gui/base/data_buffers.h"
#include "gui/base/exceptions.h"

using namespace Helper;

namespace {

std::vector<unsigned char> Pattern(std::size_t n, unsigned seed)
{
    std::vector<unsigned char> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<unsigned char>((i * 131 + seed * 17) & 0xFF);
    return v;
}

// Restores the default file routines when a test installs its own.
struct RoutineScope {
    ~RoutineScope() { SetDataBufferFileRoutines(nullptr, nullptr); }
};

}  // namespace

TEST(CArgumentPack, SavesAndLoadsEveryBuffer)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto mask = Pattern(32 * 16 * 2, 1);
    auto paint = Pattern(7 * 5 * 6, 2);
    CArgumentPack pack;
    pack.Add(dir.filePath("mask.dat"), mask.data(), 32, 16, 2);
    pack.Add(dir.filePath("paint.dat"), paint.data(), 7, 5, 6);
    pack.Add(dir.filePath("skipped.dat"), nullptr, 4, 4, 2);  // entries without data have no job
    ASSERT_NO_THROW(pack.RunSave());
    EXPECT_EQ(QFile(dir.filePath("mask.dat")).size(), qint64(mask.size()));
    EXPECT_FALSE(QFile::exists(dir.filePath("skipped.dat")));

    const auto maskCopy = mask;
    const auto paintCopy = paint;
    std::fill(mask.begin(), mask.end(), 0);
    std::fill(paint.begin(), paint.end(), 0);
    ASSERT_NO_THROW(pack.RunLoad());
    EXPECT_EQ(mask, maskCopy);
    EXPECT_EQ(paint, paintCopy);
}

TEST(CArgumentPack, EmptyOrUnevenPacksAreRefused)
{
    CArgumentPack pack;
    EXPECT_THROW(pack.RunSave(), CExceptionIOFailure);
    EXPECT_THROW(pack.RunLoad(), CExceptionIOFailure);
    unsigned char byte = 0;
    pack.Add(QStringLiteral("/nonexistent/a.dat"), &byte, 1, 1, 1);
    pack.m_aHeights.append(3);
    EXPECT_THROW(pack.RunSave(), CExceptionIOFailure);
    pack.Clear();
    EXPECT_TRUE(pack.m_aPaths.isEmpty());
    EXPECT_TRUE(pack.m_aHeights.isEmpty());
}

TEST(DataBuffers, FailedSideDataReadIsNotReportedAsSuccess)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto present = Pattern(64, 3);
    auto missing = Pattern(64, 4);
    CArgumentPack pack;
    pack.Add(dir.filePath("present.dat"), present.data(), 8, 8, 1);
    ASSERT_NO_THROW(pack.RunSave());
    pack.Add(dir.filePath("missing.dat"), missing.data(), 8, 8, 1);
    EXPECT_THROW(pack.RunLoad(), CExceptionIOFailure);
    EXPECT_NE(MT_LoadDataBuffer(int(pack.m_aPaths.size()), pack.m_aPaths.constData(), pack.m_aBuffers.constData(),
                                pack.m_aWidths.constData(), pack.m_aHeights.constData(),
                                pack.m_aBytesPerPixel.constData()),
              0);
}

TEST(DataBuffers, FirstFailingJobInListOrderDecides)
{
    RoutineScope scope;
    // Entry i fails with status 10 + i when its width is odd.
    SetDataBufferFileRoutines(
        [](const unsigned char* data, std::uint64_t, const QString& path) -> int {
            return (data[0] & 1) != 0 ? 10 + path.toInt() : 0;
        },
        nullptr);
    unsigned char ok[1] = {0}, bad[1] = {1};
    const QString paths[4] = {"0", "1", "2", "3"};
    unsigned char* buffers[4] = {ok, bad, ok, bad};
    const int ones[4] = {1, 1, 1, 1};
    testing::internal::CaptureStdout();
    EXPECT_EQ(MT_SaveDataBuffer(4, paths, buffers, ones, ones, ones), 11);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(log.rfind("MT_SaveDataBuffer - Error:11 - Time: ", 0), 0u) << log;
    EXPECT_NE(log.find(" ms\n"), std::string::npos);

    unsigned char* allOk[2] = {ok, ok};
    EXPECT_EQ(MT_SaveDataBuffer(2, paths, allOk, ones, ones, ones), 0);
    EXPECT_EQ(MT_SaveDataBuffer(4, paths, buffers, ones, nullptr, ones), -2);
    EXPECT_EQ(MT_LoadDataBuffer(4, nullptr, buffers, ones, ones, ones), -2);
}

TEST(DataBuffers, PiecesMustMatchTheBufferSize)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("side.dat");
    auto data = Pattern(100, 5);
    ASSERT_EQ(WriteDataBufferFile(data.data(), data.size(), path), 0);
    std::vector<unsigned char> back(100);
    EXPECT_EQ(ReadDataBufferFile(back.data(), back.size(), path), 0);
    EXPECT_EQ(back, data);
    std::vector<unsigned char> smaller(60);
    EXPECT_EQ(ReadDataBufferFile(smaller.data(), smaller.size(), path), 1);  // over-long piece
    std::vector<unsigned char> larger(140);
    EXPECT_EQ(ReadDataBufferFile(larger.data(), larger.size(), path), 1);  // piece "side.dat1" missing

    // Any split reads back: a second piece completes the buffer.
    QFile piece(path + "1");
    ASSERT_TRUE(piece.open(QIODevice::WriteOnly));
    piece.write(QByteArray(40, '\x07'));
    piece.close();
    EXPECT_EQ(ReadDataBufferFile(larger.data(), larger.size(), path), 0);
    EXPECT_EQ(larger[99], data[99]);
    EXPECT_EQ(larger[139], 7);
}
