// The texture generator and the library it writes: its table is the program's texture table, every
// written file has its row's size, the sample matches the recorded fingerprints, two runs write the same
// bytes as the drawing the tests link, and each kind holds the layout its operators read.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "gui/base/program.h"
#include "tools/texture_generator/library.h"
#include "ui/addons/texture_library.h"

namespace {

// Ends in a slash, so a file name is appended as it is.
QString ProgramTextures() { return Program::ProgramFolder() + QStringLiteral("/textures/"); }

// Searches by file name because slots repeat in the table. Gives null for an unknown name, which
// callers must check before they use the row.
const texgen::Row* RowOf(const std::string& file)
{
    for (const texgen::Row& row : texgen::Rows())
        if (row.file == file) return &row;
    return nullptr;
}

// A ".dat" file as 16-bit samples; empty when it cannot be read. The samples are little-endian on disk,
// as in memory here.
std::vector<uint16_t> ReadSamples(const QString& path)
{
    // The bytes go into the vector unswapped, so a build for a big-endian machine has to stop
    // here.
    static_assert(std::endian::native == std::endian::little);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    // An odd last byte is dropped: 7 bytes give 3 samples. Callers compare the count with the size
    // of the row.
    std::vector<uint16_t> samples(size_t(f.size()) / 2);
    const qint64 bytes = qint64(samples.size() * 2);
    // A short read gives an empty vector, not a half-filled one, so a size check or fingerprint
    // never sees samples that were not read.
    if (f.read(reinterpret_cast<char*>(samples.data()), bytes) != bytes) return {};
    return samples;
}

TEST(TextureGeneratorTable, RowsAreTheProgramsTextureTable)
{
    // Rows are compared by position, so both tables must also keep the same order.
    const std::vector<texgen::Row>& rows = texgen::Rows();
    const std::vector<STextureRow>& program = TextureLibraryRows();
    ASSERT_EQ(rows.size(), 771u);
    // Has to stop the test on a mismatch, as the loop indexes both tables with the same i.
    ASSERT_EQ(program.size(), rows.size());
    QSet<int> distinct;
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].file);
        EXPECT_EQ(QString::fromStdString(rows[i].file), program[i].file);
        EXPECT_EQ(rows[i].slot, program[i].slot);
        EXPECT_EQ(rows[i].width, program[i].width);
        EXPECT_EQ(rows[i].height, program[i].height);
        distinct.insert(rows[i].slot);
    }
    // 771 rows on 754 slots: 17 rows name a slot that an earlier row already has.
    EXPECT_EQ(distinct.size(), 754);
}

// Every file the build wrote has exactly its row's size; the sample is always there.
TEST(TextureGeneratorFiles, WrittenFilesHaveTheirRowsSize)
{
    for (const texgen::Row& row : texgen::Rows()) {
        // A file outside the sample may be missing and is then passed over; when it is there its
        // size still counts.
        const QFileInfo info(ProgramTextures() + QString::fromStdString(row.file));
        if (row.sample) EXPECT_TRUE(info.exists()) << row.file;
        // Three channels of two bytes make 6 bytes a pixel, so a row of 64 x 64 needs 24576. The
        // cast comes first so that the whole product is computed in 64 bits.
        if (info.exists()) EXPECT_EQ(info.size(), qint64(row.width) * row.height * 6) << row.file;
    }
}

// Works in both directions: each listed file must match its fingerprint, and then each row must be
// listed exactly when texgen::Recorded says so.
TEST(TextureGeneratorFiles, SampleMatchesTheRecordedFingerprints)
{
    QFile list(QStringLiteral(QUORREL_TEXTURE_HASHES));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly | QIODevice::Text));
    QSet<QString> recorded;
    QTextStream in(&list);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        // The name is everything after the first space, so one that holds a space itself, such as
        // "li_lightbokeh 24.dat", stays whole.
        const QString fingerprint = line.section(QLatin1Char(' '), 0, 0), file = line.section(QLatin1Char(' '), 1);
        recorded.insert(file);
        const std::vector<uint16_t> samples = ReadSamples(ProgramTextures() + file);
        // The list holds 16 hexadecimal digits with leading zeros; without the padding a small
        // fingerprint would not match as text.
        EXPECT_EQ(QStringLiteral("%1").arg(texgen::Fingerprint(samples), 16, 16, QLatin1Char('0')), fingerprint)
            << file.toStdString();
    }
    for (const texgen::Row& row : texgen::Rows())
        EXPECT_EQ(recorded.contains(QString::fromStdString(row.file)), texgen::Recorded(row)) << row.file;
}

// Two runs of the program into fresh folders write the same bytes, and those are the drawing's own.
TEST(TextureGeneratorRuns, TwoRunsWriteTheSameBytesAsTheDrawing)
{
    const QStringList files = {"2d_cubes.dat", "2d_pbrush02.dat", "li_bokeh05.dat", "gr_grain07.dat", "2d_harmonicB03.dat",
                               "an_tone09.dat"};
    QTemporaryDir first, second;
    for (const QTemporaryDir* dir : {&first, &second}) {
        QStringList args = {dir->path(), QStringLiteral("--jobs"), QStringLiteral("2")};
        // The option is repeated for each file, which limits the run to these six.
        for (const QString& f : files) args << QStringLiteral("--only") << f;
        QProcess run;
        run.start(QStringLiteral(QUORREL_TEXTURE_GENERATOR), args);
        // Also false when the program could not be started; the exit code means something only
        // after this.
        ASSERT_TRUE(run.waitForFinished(30000));
        ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    }
    for (const QString& f : files) {
        SCOPED_TRACE(f.toStdString());
        const std::vector<uint16_t> a = ReadSamples(first.path() + QLatin1Char('/') + f);
        const texgen::Row* row = RowOf(f.toStdString());
        ASSERT_NE(row, nullptr);
        // Two unreadable files would compare equal as empty vectors, so the size is checked as
        // well.
        EXPECT_EQ(a.size(), size_t(row->width) * row->height * 3);
        EXPECT_EQ(a, ReadSamples(second.path() + QLatin1Char('/') + f));
        EXPECT_EQ(a, texgen::Draw(*row));
    }
}

// ---- Layouts

struct Picture {
    // Samples lie row by row without padding, three to a pixel. The accessors check no bounds, so
    // width and height must match the sample count before a check runs.
    int width = 0, height = 0;
    std::vector<uint16_t> samples;
    // With a width of 10, pixel (1, 2) starts at sample (2 * 10 + 1) * 3 = 63.
    const uint16_t* at(int x, int y) const { return samples.data() + (size_t(y) * width + x) * 3; }
    float unit(int x, int y, int c) const { return float(at(x, y)[c]) / 65535.0f; }
    // Starting at c and stepping by 3 stays within one channel. The result is on the 0 to 1 scale
    // of unit(); an empty picture would divide by zero.
    double mean(int c) const
    {
        double sum = 0;
        for (size_t i = size_t(c); i < samples.size(); i += 3) sum += samples[i];
        return sum / double(samples.size() / 3) / 65535.0;
    }
    float minimum(int c) const
    {
        uint16_t m = 65535;
        for (size_t i = size_t(c); i < samples.size(); i += 3) m = std::min(m, samples[i]);
        return float(m) / 65535.0f;
    }
    float maximum(int c) const
    {
        uint16_t m = 0;
        for (size_t i = size_t(c); i < samples.size(); i += 3) m = std::max(m, samples[i]);
        return float(m) / 65535.0f;
    }
    // Exact equality in each pixel, with no tolerance for rounding between channels.
    bool grey() const
    {
        for (size_t i = 0; i < samples.size(); i += 3)
            if (samples[i] != samples[i + 1] || samples[i + 1] != samples[i + 2]) return false;
        return true;
    }
};

// The file finds the row and names the test, the description appears in failure messages, and the
// check receives a picture whose size is already confirmed.
struct LayoutCase {
    const char* file;
    const char* what;
    std::function<void(const Picture&)> check;
};

void SlopesAroundMidGrey(const Picture& p)
{
    // Red and blue are slopes: balanced around one half, and not flat.
    EXPECT_NEAR(p.mean(0), 0.5, 0.03);
    EXPECT_NEAR(p.mean(2), 0.5, 0.03);
    // An even 0.5 would pass both means; the spread, looked at in red, rules it out.
    EXPECT_LT(p.minimum(0), 0.4f);
    EXPECT_GT(p.maximum(0), 0.6f);
}

void GreyRelief(const Picture& p)
{
    // With equal channels, the limits measured in green below hold for red and blue too.
    EXPECT_TRUE(p.grey());
    EXPECT_LT(p.minimum(1), 0.3f);
    EXPECT_GT(p.maximum(1), 0.6f);
}

// Looks at the four corner pixels, which must be exactly 0 and not merely dark.
void BlackAround(const Picture& p)
{
    for (const auto& [x, y] : {std::pair{0, 0}, {p.width - 1, 0}, {0, p.height - 1}, {p.width - 1, p.height - 1}})
        for (int c = 0; c < 3; ++c) EXPECT_EQ(p.at(x, y)[c], 0) << x << "," << y;
}

// Each file named here must be in the program's texture folder when the tests run: a missing one
// reads as empty and fails the size check.
const LayoutCase kLayouts[] = {
    {"2d_structure.dat", "glass slopes", SlopesAroundMidGrey},
    {"2d_metal01.dat", "metal slopes", SlopesAroundMidGrey},
    {"2d_wave04.dat", "wave slopes", SlopesAroundMidGrey},
    {"2d_puzzle1.dat", "puzzle slopes", SlopesAroundMidGrey},
    {"2d_Fabric01.dat", "relief in green", GreyRelief},
    {"2d_crack07.dat", "relief in green", GreyRelief},
    {"an_stone01.dat", "relief in green", GreyRelief},
    {"2d_cubes.dat", "eight cubes, red 0 outside",
     [](const Picture& p) {
         for (int f = 1; f <= 8; ++f) {
             // Cubes are stacked 64 rows apart and grow by 4 pixels. For f = 3 the side is 14 and
             // the top 128: pixel (7, 135) must be lit, (15, 135) and (7, 143) must have red 0.
             const int side = 4 * f + 2, top = 64 * (f - 1);
             EXPECT_GT(p.at(side / 2, top + side / 2)[0], 0) << f;
             EXPECT_EQ(p.at(side + 1, top + side / 2)[0], 0) << f;
             EXPECT_EQ(p.at(side / 2, top + side + 1)[0], 0) << f;
         }
         bool neutral = false;  // two thirds of full scale keeps a colour
         // Reads red only; a single pixel less than 64 away from 43711 is enough.
         for (size_t i = 0; i < p.samples.size(); i += 3) neutral = neutral || std::abs(p.samples[i] - 43711) < 64;
         EXPECT_TRUE(neutral);
     }},
    {"2d_bubble6.dat", "bubble on black", [](const Picture& p) {
         BlackAround(p);
         EXPECT_GT(p.unit(p.width / 2, p.height / 2, 1), 0.05f);
     }},
    {"2d_pbrush01.dat", "coverage in green's high byte", [](const Picture& p) {
         // The shift drops the low byte, so the limit of 4 means a green sample of 1024: the
         // corner lies below it, the centre at or above it.
         EXPECT_LT(p.at(0, 0)[1] >> 8, 4);
         EXPECT_GE(p.at(p.width / 2, p.height / 2)[1] >> 8, 4);
     }},
    {"2d_Aquarell16.dat", "coverage in green's high byte", [](const Picture& p) {
         EXPECT_LT(p.at(0, 0)[1] >> 8, 4);
         EXPECT_GE(p.at(p.width / 2, p.height / 2)[1] >> 8, 4);
     }},
    {"2d_theme01.dat", "6 x 6 mosaic of 64 x 64", [](const Picture& p) {
         QSet<quint64> tiles;
         // t % 6 is the column and t / 6 the row, while t % 3 picks the channel that is summed.
         // Tile 7 starts at (64, 64) and is summed in green. A repeated sum would shrink the set
         // below 36.
         for (int t = 0; t < 36; ++t) {
             quint64 sum = 0;
             for (int y = 0; y < 64; ++y)
                 for (int x = 0; x < 64; ++x) sum += p.at((t % 6) * 64 + x, (t / 6) * 64 + y)[t % 3];
             tiles.insert(sum);
         }
         EXPECT_EQ(tiles.size(), 36);
     }},
    {"nat_snow.dat", "9 x 10 tiles: shapes by level, variations in column 8", [](const Picture& p) {
         // Level 9 keeps 27 pixels of margin: its flakes are small and end well inside the margin.
         EXPECT_EQ(p.at(0 * 64 + 20, 9 * 64 + 20)[1], 0);
         // The middle of the same tile, at (32, 608), is lit, so the black pixel above it is
         // margin and not an empty tile.
         EXPECT_GT(p.at(0 * 64 + 32, 9 * 64 + 32)[1], 0);
         EXPECT_GT(p.at(0 * 64 + 32, 0 * 64 + 16)[1], 0);  // level 0 reaches far from the centre
         // Column 8 starts at x = 512; its tiles are bright even 10 pixels from their corner,
         // where a flake of a high level has only margin.
         for (int level = 0; level < 10; ++level) EXPECT_GT(p.unit(8 * 64 + 10, level * 64 + 10, 1), 0.5f);
     }},
    {"an_Staub07.dat", "16 dust cells dark on white", [](const Picture& p) {
         // The cells form a 4 x 4 grid of 128 pixels: cell 6 is column 2, row 1, and starts at
         // (256, 128).
         for (int cell = 0; cell < 16; ++cell) {
             int dust = 0;
             for (int y = 0; y < 128; ++y)
                 for (int x = 0; x < 128; ++x) dust += p.at((cell & 3) * 128 + x, (cell >> 2) * 128 + y)[1] < 65000;
             // Dust is any green below 65000. The lower limit catches an empty cell, the upper
             // one, 4096 of 16384 pixels, a cell that is mostly covered.
             EXPECT_GT(dust, 10) << cell;
             EXPECT_LT(dust, 128 * 128 / 4) << cell;
         }
     }},
    {"li_spot24.dat", "light shape on black, at most 1099 pixels", [](const Picture& p) {
         EXPECT_LE(std::max(p.width, p.height), 1099);
         BlackAround(p);
         EXPECT_GT(p.maximum(1), 0.9f);
     }},
    {"an_obscura06.dat", "light in red, depth in green", [](const Picture& p) {
         // A maximum of 0 means that blue is unused in the whole picture.
         EXPECT_EQ(p.maximum(2), 0.0f);
         EXPECT_GT(p.mean(0), 0.3);
         // Depth must span most of the scale; a constant green would give a difference of 0.
         EXPECT_GT(p.maximum(1) - p.minimum(1), 0.8f);
     }},
    {"gr_grain18.dat", "one particle", [](const Picture& p) {
         BlackAround(p);
         EXPECT_GT(p.unit(32, 32, 1), 0.5f);
     }},
    {"an_vignette21.dat", "light centre, dark edge", [](const Picture& p) {
         EXPECT_GT(p.unit(p.width / 2, p.height / 2, 1), 0.95f);
         EXPECT_LT(p.unit(0, 0, 1), 0.05f);
     }},
    {"an_frame30.dat", "light window, dark frame", [](const Picture& p) {
         EXPECT_GT(p.unit(p.width / 2, p.height / 2, 1), 0.9f);
         // Taken two pixels in from the corner, within the frame.
         EXPECT_LT(p.unit(2, 2, 1), 0.05f);
     }},
    {"li_coffee10.dat", "stain on black", BlackAround},
    {"li_lightbokeh 24.dat", "lights on black", [](const Picture& p) { EXPECT_GT(p.maximum(0) + p.maximum(1) + p.maximum(2), 1.5f); }},
    {"cd2_hwmotiv18.dat", "motif on white", [](const Picture& p) { EXPECT_GT(p.mean(1), 0.6); }},
};

// Empty on purpose: it only carries the parameter, so that each picture becomes a test of its own
// and one failure does not hide the others.
class TextureGeneratorLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(TextureGeneratorLayout, HoldsTheLayoutItsOperatorsRead)
{
    const LayoutCase& c = GetParam();
    const texgen::Row* row = RowOf(c.file);
    ASSERT_NE(row, nullptr);
    // Takes the file from the texture folder instead of drawing it anew. The file holds bare
    // samples, so width and height come from the row.
    Picture p{row->width, row->height, ReadSamples(ProgramTextures() + QString::fromLatin1(c.file))};
    // Must stop the test before the check runs, which reads pixels at fixed places.
    ASSERT_EQ(p.samples.size(), size_t(p.width) * p.height * 3) << c.file;
    SCOPED_TRACE(std::string(c.file) + ": " + c.what);
    c.check(p);
}

// The generated names must differ from one another, so two files that differ only in punctuation
// cannot both be in the table.
INSTANTIATE_TEST_SUITE_P(Kinds, TextureGeneratorLayout, ::testing::ValuesIn(kLayouts),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) {
                             // Test names take no spaces or dots, so only letters and digits are
                             // kept: "li_lightbokeh 24.dat" becomes "lilightbokeh24".
                             std::string name;
                             // The dot is the only end of this loop, so each file name in the
                             // table needs one.
                             for (const char* c = info.param.file; *c != '.'; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

}  // namespace
