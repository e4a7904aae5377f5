// The ".cube" reader and writer: sizes, titles, the forms of data lines, refused files, the round trip
// to six decimals and a write that fails without touching the previous file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <array>
#include <csignal>
#include <cmath>
#include <string>
#include <vector>

#include "model/lut/cube_file.h"

namespace {

using cube::EReadFailure;

// A size-2 file with the given extra header and data lines after a size line.
QByteArray Size2(const std::string& data, const std::string& header = "")
{
    return QByteArray::fromStdString(header + "LUT_3D_SIZE 2\n" + data);
}

std::string Lines(int count, const std::string& line)
{
    std::string text;
    for (int i = 0; i < count; ++i) text += line + "\n";
    return text;
}

TEST(CubeFile, SizeLinesDecideOrRefuse)
{
    const struct {
        const char* name;
        std::string text;
        EReadFailure failure;
        int size;
    } cases[] = {
        {"65 is too large", "LUT_3D_SIZE 65\n" + Lines(65 * 65 * 65, "0 0 0"), EReadFailure::eSize, 65},
        {"only a 1D size", "LUT_1D_SIZE 16\n" + Lines(16, "0 0 0"), EReadFailure::eSize, 0},
        {"CR line ends make one line", "TITLE \"x\"\rLUT_3D_SIZE 2\r" + std::string(8 * 6, ' '),
         EReadFailure::eSize, 0},
        {"the last size line decides", "LUT_3D_SIZE 17\nLUT_3D_SIZE 33\n" + Lines(33 * 33 * 33, "0.5"),
         EReadFailure::eNone, 33},
        {"two blanks before the number", "LUT_3D_SIZE  2\n" + Lines(8, "0 0 0"), EReadFailure::eNone, 2},
        {"a trailing comment", "LUT_3D_SIZE 2 # two\n" + Lines(8, "0 0 0"), EReadFailure::eSize, 0},
        {"a quoted size", "LUT_3D_SIZE \"2\"\n" + Lines(8, "0 0 0"), EReadFailure::eNone, 2},
        {"a commented size line", "#LUT_3D_SIZE 2\n" + Lines(8, "0 0 0"), EReadFailure::eSize, 0},
        {"CR LF line ends", "LUT_3D_SIZE 2\r\n" + Lines(8, "0 0 0\r"), EReadFailure::eNone, 2},
        {"one data line short", "LUT_3D_SIZE 2\n" + Lines(7, "0 0 0"), EReadFailure::eTooFewEntries, 2},
        {"extra data lines", "LUT_3D_SIZE 2\n" + Lines(9, "0 0 0"), EReadFailure::eNone, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const cube::SReadResult read = cube::Parse(QByteArray::fromStdString(c.text));
        EXPECT_EQ(read.failure, c.failure);
        EXPECT_EQ(read.sizeFound, c.size);
        EXPECT_EQ(read.lattice.size(), read.ok() ? size_t(3 * c.size * c.size * c.size) : size_t(0));
    }
}

TEST(CubeFile, MissingOrEndlessFileIsRefusedWithSizeZero)
{
    // /dev/zero never ends: the read stops at the size limit instead of filling the memory.
    for (const char* path : {"/nonexistent/folder/x.cube", "/dev/zero"}) {
        SCOPED_TRACE(path);
        const cube::SReadResult read = cube::ReadFile(QString::fromLatin1(path));
        EXPECT_EQ(read.failure, EReadFailure::eUnreadable);
        EXPECT_EQ(read.sizeFound, 0);
    }
}

// The first entry of a size-2 file whose first data line is `line` (seven "0 0 0" lines follow).
std::array<float, 3> FirstEntry(const std::string& line, bool* ok)
{
    const cube::SReadResult read = cube::Parse(Size2(line + "\n" + Lines(7, "0 0 0")));
    *ok = read.ok();
    if (!read.ok()) return {-9.0f, -9.0f, -9.0f};
    return {read.lattice[0], read.lattice[1], read.lattice[2]};
}

TEST(CubeFile, DataLineFormsReadInPlace)
{
    const struct {
        const char* line;
        std::array<float, 3> entry;
    } cases[] = {
        {"0.5", {0.5f, 0.5f, 0.5f}},
        {"0.1 0.2", {0.1f, 0.2f, 0.2f}},
        {"0.1 0.2 0.3", {0.1f, 0.2f, 0.3f}},
        // Formats other programs write, which a reader keyed on leading "0" or "1" would pass over and so
        // shift every later entry.
        {" 0.1 0.2 0.3", {0.1f, 0.2f, 0.3f}},
        {"\t0.1\t0.2\t0.3", {0.1f, 0.2f, 0.3f}},
        {"0.1  0.2  0.3", {0.1f, 0.2f, 0.3f}},
        {"+0.5 +0.25 0", {0.5f, 0.25f, 0.0f}},
        {".5 .25 .125", {0.5f, 0.25f, 0.125f}},
        {"2.5 -3 1e-1", {2.5f, -3.0f, 0.1f}},
        // Fields that are no finite number read as 0 and keep the line's place.
        {"0.5 nan inf", {0.5f, 0.0f, 0.0f}},
        {"0.5 1e999 x", {0.5f, 0.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        bool ok = false;
        const std::array<float, 3> e = FirstEntry(c.line, &ok);
        ASSERT_TRUE(ok);
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(e[size_t(i)], c.entry[size_t(i)]) << i;
    }
}

TEST(CubeFile, KeywordAndCommentLinesAreNoData)
{
    const std::string header = "TITLE \"t\"\nDOMAIN_MIN 0 0 0\nDOMAIN_MAX 1 1 1\nLUT_1D_INPUT_RANGE 0 1\n# 0.3\n\n";
    std::string data;
    for (int i = 0; i < 8; ++i) data += std::to_string(i) + " 0 0\n";
    const cube::SReadResult read = cube::Parse(Size2(data, header));
    ASSERT_TRUE(read.ok());
    for (int i = 0; i < 8; ++i) EXPECT_EQ(read.lattice[size_t(3 * i)], float(i));
}

TEST(CubeFile, TitleFormsGiveTheSameTitle)
{
    for (const char* line : {"TITLE \"Warm film\"", "TITLE Warm film", "TITLE \"Warm\" film\"\""}) {
        SCOPED_TRACE(line);
        const cube::SReadResult read = cube::Parse(Size2(Lines(8, "0 0 0"), std::string(line) + "\n"));
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(read.title, QStringLiteral("Warm film"));
    }
}

// A lattice of size n whose values all lie in 0..1 and differ from entry to entry.
std::vector<float> Lattice(int n)
{
    std::vector<float> lattice(size_t(3) * n * n * n);
    for (size_t i = 0; i < lattice.size(); ++i) lattice[i] = float((i * 7919) % 1000003) / 1000003.0f;
    return lattice;
}

TEST(CubeFile, SavedLatticeReadsBackToSixDecimals)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("round.cube"));
    for (int n : {2, 17, 64}) {
        SCOPED_TRACE(n);
        const std::vector<float> lattice = Lattice(n);
        const QString title = QStringLiteral("Kühl \"%1\"").arg(n);
        ASSERT_TRUE(cube::WriteFile(path, n, title, lattice.data()));
        const cube::SReadResult read = cube::ReadFile(path);
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(read.sizeFound, n);
        EXPECT_EQ(read.title, QStringLiteral("Kühl %1").arg(n));
        ASSERT_EQ(read.lattice.size(), lattice.size());
        // Half a unit of the sixth decimal, plus the float rounding of the value read back.
        for (size_t i = 0; i < lattice.size(); ++i) ASSERT_NEAR(read.lattice[i], lattice[i], 0.6e-6) << i;
    }
}

// Corrected: this test used to pin a last data line without a line end. Every line ends in a line feed,
// the last data line too, and no empty line follows it; a LUT of size 0 is the header alone.
TEST(CubeFile, WrittenLayoutEndsEveryLineWithALineFeed)
{
    const std::vector<float> lattice = {0.0f, 0.5f, 1.0f, 0.25f, 0.125f, 0.0625f, 1, 1, 1, 0, 0, 0,
                                        0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, -0.5f, 1.5f, 0};
    const struct {
        int n;
        qsizetype dataLines;
        const char* lastLine;
    } cases[] = {{2, 8, "-0.500000 1.500000 0.000000"}, {0, 0, "#LUT data points"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        const QByteArray text = cube::Format(c.n, QStringLiteral("a\nb"), lattice.data());
        ASSERT_TRUE(text.endsWith('\n'));
        EXPECT_FALSE(text.endsWith("\n\n"));
        EXPECT_FALSE(text.contains('\r'));
        QList<QByteArray> lines = text.split('\n');
        ASSERT_EQ(lines.takeLast(), QByteArray());  // what follows the last line feed
        ASSERT_EQ(lines.size(), 11 + c.dataLines);
        EXPECT_TRUE(lines[0].startsWith("#Created by "));
        EXPECT_EQ(lines[1], "TITLE \"a b\"");
        EXPECT_EQ(lines[2], "");
        EXPECT_EQ(lines[3], "#LUT size");
        EXPECT_EQ(lines[4], "LUT_3D_SIZE " + QByteArray::number(c.n));
        EXPECT_EQ(lines[7], "DOMAIN_MIN 0.0 0.0 0.0");
        EXPECT_EQ(lines[8], "DOMAIN_MAX 1.0 1.0 1.0");
        EXPECT_EQ(lines[10], "#LUT data points");
        if (c.dataLines > 0) EXPECT_EQ(lines[11], "0.000000 0.500000 1.000000");
        EXPECT_EQ(lines.last(), c.lastLine);
    }
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Files of this process cannot grow past `bytes` while it lives: a longer write fails as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_Old);
        rlimit limit = m_Old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
        m_OldHandler = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_Old);
        std::signal(SIGXFSZ, m_OldHandler);
    }

private:
    rlimit m_Old{};
    void (*m_OldHandler)(int) = nullptr;
};

TEST(CubeFile, FailedWriteLeavesThePreviousFileByteForByte)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keep.cube"));
    const std::vector<float> small = Lattice(3);
    ASSERT_TRUE(cube::WriteFile(path, 3, QStringLiteral("old"), small.data()));
    const QByteArray old = Bytes(path);
    ASSERT_FALSE(old.isEmpty());

    const std::vector<float> large = Lattice(16);  // about 110 kB of text
    {
        FileSizeLimit limit(8192);
        QString error;
        EXPECT_FALSE(cube::WriteFile(path, 16, QStringLiteral("new"), large.data(), &error));
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_EQ(Bytes(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({QStringLiteral("keep.cube")}));

    EXPECT_FALSE(cube::WriteFile(dir.filePath(QStringLiteral("no/such/folder/x.cube")), 3, QString(), small.data()));
}

}  // namespace
