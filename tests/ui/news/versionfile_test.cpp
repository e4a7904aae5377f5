// The version file's reader, the packed version, the update text and the forced news interval.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "ui/news/versionfile.h"

namespace {

// Covers the path from a downloaded version file to what the user gets to see. A key prefix and a
// language suffix select the entries, ReadVersionFile turns them into an SVersionInfo, and
// PackedVersion and UpdateText work on that result. The fixture writes raw bytes to a temporary
// file and reads them back, so damaged input takes the same way as good input. ForcedNewsDue
// stands apart and works on plain numbers.
const QString kPrefix = QStringLiteral("Quorrel 2 Pro Brimvale Edition");

class VersionFileTest : public ::testing::Test {
protected:
    QString Write(const QByteArray& bytes)
    {
        const QString path = m_Dir.path() + QStringLiteral("/versiondownload.ini");
        QFile file(path);
        // The path is the same for each call within a test, so Truncate is needed to drop the rest
        // of a longer earlier file.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        // The file is closed and flushed when the local QFile goes out of scope, before the reader
        // opens the path.
        return path;
    }
    News::SVersionInfo Read(const QByteArray& bytes, const QString& suffix = QStringLiteral("_en_GB"))
    {
        return News::ReadVersionFile(Write(bytes), kPrefix, suffix);
    }

    QTemporaryDir m_Dir;
};

TEST(VersionFile, EntryPrefixDropsTheGenerationMarkAndKeepsItsDigit)
{
    // The mark is dropped without leaving a gap and the two parts are joined by one space.
    EXPECT_EQ(News::EntryPrefix(QStringLiteral("Quorrel #2 Pro"), QStringLiteral("Brimvale Edition")),
              QStringLiteral("Quorrel 2 Pro Brimvale Edition"));
    EXPECT_EQ(News::EntryPrefix(QStringLiteral("A#"), QStringLiteral("#B")), QStringLiteral("A B"));
}

TEST(VersionFile, OnlyGermanAndFrenchHaveKeysOfTheirOwn)
{
    // The whole locale has to match: de_AT is German too, but gets the English keys, as does an
    // empty locale.
    const struct {
        const char* locale;
        const char* suffix;
    } cases[] = {{"de_DE", "_de_DE"}, {"fr_FR", "_fr_FR"}, {"en_US", "_en_GB"}, {"de_AT", "_en_GB"}, {"", "_en_GB"}};
    for (const auto& c : cases)
        EXPECT_EQ(News::LanguageSuffix(QLatin1String(c.locale)), QLatin1String(c.suffix)) << c.locale;
}

TEST_F(VersionFileTest, ReadsThisProductsKeysOfTheLanguage)
{
    const News::SVersionInfo info = Read(
        "Quorrel 2 Pro Brimvale Edition_major=2\n"
        "Quorrel 2 Pro Brimvale Edition_minor=14\n"
        "Quorrel 2 Pro Brimvale Edition_build=4100\n"
        "Quorrel 2 Pro Brimvale Edition_win_url=https://example.org/get\n"
        "Quorrel 2 Pro Brimvale Edition_en_GB=\"News, with a comma\"\n"
        "Quorrel 2 Pro Brimvale Edition_de_DE=Neuigkeiten\n"
        "Quorrel 2 Pro Brimvale Edition_forced_en_GB=Forced\n"
        "Quorrel 2 Pro Brimvale Edition_forced_hours=0\n"
        "Quorrel 2 Pro Brimvale Edition_videolink_en_GB=https://example.org/video\n"
        "Quorrel 2 Pro Brimvale Edition_newsletter_en_GB=https://example.org/letter\n"
        "Other Product_major=9\n");
    // Major * 100000000 + minor * 100000 + build: 200000000 + 1400000 + 4100. The other product's
    // major of 9 has no effect.
    EXPECT_EQ(News::PackedVersion(info), 201404100);
    EXPECT_EQ(info.sDownloadAddress, QStringLiteral("https://example.org/get"));
    // Quotes keep the comma as part of the text and are themselves removed.
    EXPECT_EQ(info.sNewsText, QStringLiteral("News, with a comma"));
    EXPECT_EQ(info.sForcedNewsText, QStringLiteral("Forced"));
    // A written 0 must survive as 0 and not be taken for a missing entry, which reads as 24.
    EXPECT_EQ(info.iForcedNewsHours, 0);
    EXPECT_EQ(info.sVideoManualLink, QStringLiteral("https://example.org/video"));
    EXPECT_EQ(info.sNewsletterLink, QStringLiteral("https://example.org/letter"));
    EXPECT_EQ(Read("Quorrel 2 Pro Brimvale Edition_de_DE=Neuigkeiten\n", QStringLiteral("_de_DE")).sNewsText,
              QStringLiteral("Neuigkeiten"));
}

TEST_F(VersionFileTest, AbsentKeysAndNumbersThatAreNoneReadAsDefaults)
{
    const News::SVersionInfo info = Read(
        "Quorrel 2 Pro Brimvale Edition_major=3\n"
        "Quorrel 2 Pro Brimvale Edition_minor=zwei\n"
        "Quorrel 2 Pro Brimvale Edition_build=99999999999\n");
    // The word and the number too large for an int both count as 0, which leaves 3 * 100000000.
    // One bad number does not spoil the others.
    EXPECT_EQ(News::PackedVersion(info), 300000000);
    EXPECT_EQ(info.iForcedNewsHours, 24);
    EXPECT_TRUE(info.sNewsText.isEmpty());
    // A key that is present but not numeric gives 0, unlike the absent key above with its 24.
    EXPECT_EQ(Read("Quorrel 2 Pro Brimvale Edition_forced_hours=many\n").iForcedNewsHours, 0);
}

TEST_F(VersionFileTest, DamagedFilesReadAsFilesWithoutEntries)
{
    const QByteArray good = "Quorrel 2 Pro Brimvale Edition_major=3\nQuorrel 2 Pro Brimvale Edition_en_GB=News\n";
    QByteArray huge = good;
    // The valid entries at the start do not count once the file exceeds 1 MiB; it is refused as a
    // whole.
    huge += QByteArray(1024 * 1024, 'x');
    QByteArray garbage;
    // Since 7919 is odd, each run of 256 steps yields every byte value once, zero bytes and line
    // ends included, and the data is the same on each run.
    for (int i = 0; i < 4096; ++i) garbage += char((i * 7919) & 0xFF);
    // Cutting after 20 bytes ends the text inside the first key, before its equals sign.
    const QByteArray cases[] = {garbage, good.left(20), huge, QByteArray("[\n=\n\\\n@Variant(\n")};
    for (const QByteArray& bytes : cases) {
        const News::SVersionInfo info = Read(bytes);
        EXPECT_EQ(News::PackedVersion(info), 0) << bytes.left(40).toStdString();
        EXPECT_TRUE(info.sNewsText.isEmpty());
    }
    EXPECT_EQ(News::PackedVersion(News::ReadVersionFile(m_Dir.path() + QStringLiteral("/none.ini"), kPrefix,
                                                        QStringLiteral("_en_GB"))),
              0);
}

TEST_F(VersionFileTest, ValuesAreTextAndNothingInThemIsUnpackedAsAnObject)
{
    // QSettings would turn @Variant and @ByteArray values into objects; this reader has to hand
    // them back as text. An escape such as \x40 is decoded once, and the @ it yields gets no
    // special meaning either. Unquoted commas split a value into parts that are trimmed and
    // rejoined with a comma and a space.
    const struct {
        const char* value;
        const char* text;
    } cases[] = {
        {"@Variant(AAAAfwAAAAZRSW1hZ2U=)", "@Variant(AAAAfwAAAAZRSW1hZ2U=)"},
        {"\"@ByteArray(x)\"", "@ByteArray(x)"},
        {"\\x40Variant(1)", "@Variant(1)"},
        {"a, b ,c", "a, b, c"},
        {"\"one, two\" ; a comment", "one, two"},
        {"line\\nbreak \\\"quoted\\\"", "line\nbreak \"quoted\""},
        {"  padded  ", "padded"},
    };
    for (const auto& c : cases) {
        const QByteArray bytes = QByteArray("Quorrel 2 Pro Brimvale Edition_en_GB=") + c.value + "\n";
        EXPECT_EQ(Read(bytes).sNewsText, QString::fromUtf8(c.text)) << c.value;
    }
    // Keys under [General] count like keys without a section; those of other sections are ignored.
    EXPECT_EQ(Read("[General]\nQuorrel 2 Pro Brimvale Edition_major=4\n").iMajor, 4);
    EXPECT_EQ(Read("[Other]\nQuorrel 2 Pro Brimvale Edition_major=4\n").iMajor, 0);
}

TEST(VersionFile, PackingKeepsLargeNumbersInOrder)
{
    EXPECT_EQ(News::PackedVersion(2, 13, 4078), 201304078);
    EXPECT_EQ(News::PackedVersion(3, 0, 0), 300000000);
    // The right side is 2100000000 + 99900000 + 99999 = 2199999999, beyond a signed 32-bit
    // integer, so the packed value needs a wider type. Minor and build stay in order as long as
    // they keep to three and five digits.
    EXPECT_GT(News::PackedVersion(22, 0, 0), News::PackedVersion(21, 999, 99999));
    EXPECT_LT(News::PackedVersion(-1, 0, 0), 0);
}

TEST(VersionFile, UpdateTextLinksOnlyWebAddressesAndEscapesWhatCameFromOutside)
{
    const struct {
        const char* address;
        bool link;
    } cases[] = {{"https://example.org/get?a=1&b=2", true},
                 {"http://example.org", true},
                 {"", false},
                 {"javascript:alert(1)", false},
                 {"file:///etc/passwd", false},
                 {"https://", false},
                 {"\"><script>x</script>", false}};
    for (const auto& c : cases) {
        News::SVersionInfo info;
        // Minor and build stay at their default 0 and are padded to two and five digits, hence
        // V3.00.00000.
        info.iMajor = 3;
        info.sDownloadAddress = QString::fromLatin1(c.address);
        const QString text = News::UpdateText(info, QStringLiteral("A<b>"), QStringLiteral("<i>new</i>"),
                                              QStringLiteral("click"));
        EXPECT_TRUE(text.contains(QStringLiteral("A&lt;b&gt; V3.00.00000"))) << text.toStdString();
        // The news text goes in as markup, while the product name before it is escaped.
        EXPECT_TRUE(text.contains(QStringLiteral("<b><i>new</i></b>")));
        EXPECT_EQ(text.contains(QStringLiteral("<a ")), c.link) << c.address;
        EXPECT_FALSE(text.contains(QStringLiteral("<script>")));
        // The address is escaped inside the attribute as well, so the & in the first case appears
        // as &amp;.
        if (c.link)
            EXPECT_TRUE(text.contains(QStringLiteral("<a href=\"") + info.sDownloadAddress.toHtmlEscaped() +
                                      QStringLiteral("\">")));
    }
    News::SVersionInfo info;
    info.iMajor = 2;
    info.iMinor = 14;
    info.iBuild = 4100;
    EXPECT_TRUE(News::UpdateText(info, kPrefix, QString(), QString()).contains(kPrefix + QStringLiteral(" V2.14.04100")));
}

TEST(VersionFile, ForcedNewsIsDueAfterItsIntervalInUnsignedSeconds)
{
    const quint32 now = 1800000000u;
    // A difference equal to the interval is already due: 24 * 3600 = 86400 seconds. A time one
    // hour in the future wraps in unsigned arithmetic to 4294963696 seconds and is due at once, so
    // a clock set back cannot hold the news up. Negative hours switch forced news off, even when
    // it was last shown at 0.
    const struct {
        quint32 lastShown;
        int hours;
        bool due;
    } cases[] = {
        {now - 23 * 3600, 24, false}, {now - 24 * 3600, 24, true}, {now, 0, true},      {0, 24, true},
        {now + 3600, 24, true},       {0, -1, false},              {now - 1, -5, false}, {now - 7200, 2, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(News::ForcedNewsDue(now, c.lastShown, c.hours), c.due) << c.lastShown << " " << c.hours;
}

}  // namespace
