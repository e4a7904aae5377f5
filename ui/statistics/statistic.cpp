/*
 * Counts uses of the program's functions in a fixed set of 32-bit counters, keeps them in
 * "statistic.ini" and formats a selection of them as an HTML report. The constructor loads the
 * file and writes it back at once; after that each counted change rewrites the whole file, so
 * nothing is left to save at exit. One mutex guards the counters, the kept lines and the text
 * buffers, and the helpers that need it held do not take it themselves. Lines of the file that are
 * not ours are collected by keepForeignLines() and written back behind the counters.
 */
#include "ui/statistics/statistic.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutexLocker>
#include <QSettings>

#include <algorithm>
#include <charconv>
#include <string>
#include <limits>

#include "gui/base/program.h"
#include "platform/ownfile.h"

namespace {

// The position in this table is the counter's index in m_Counters, while the file is matched by
// name, so reordering rows does not disturb a stored file. A renamed key no longer finds its
// stored value, and the old line stays in the file as a foreign one. One entry too few leaves a
// null pointer, which LongestCounterLine() cannot measure at compile time, so the build stops
// there.
constexpr std::array<const char*, HDRStatistic::kCounters> kCounterKeys = {
    "m_iProgramStarted", "m_iSCPImports", "m_iSCPImagesLoaded", "m_iSCPLogFilesSaved", "m_iSCPZoom100",
    "m_iSCPZoom200", "m_iSCPZoom300", "m_iSCPZoom400", "m_iSCPZoom500", "m_iSCPZoom600", "m_iSCPZoom700",
    "m_iSCPZoom800", "m_iSCPZoom900", "m_iSCPZoom1000", "m_iSCPQuality1", "m_iSCPQuality2", "m_iSCPQuality3",
    "m_iSCPQuality4", "m_iSCPQuality5", "m_iSCPQuality6", "m_iSCPQuality7", "m_iImagesSaved",
    "m_iExposureSeriesLoaded", "m_iSingleImagesLoaded", "m_iVideosLoaded", "m_iLIFImports", "m_iLIFImagesLoaded",
    "m_iProjectsLoaded", "m_iProjectsSaved", "m_iUndoLoaded", "m_iUndoSaved", "m_iImagesExported",
    "m_iExposureSeriesExported", "m_iPanoramaViewerOpened", "m_iHDRPainterOpened", "m_iImageBrowserOpened",
    "m_iBatchProcessingOpened", "m_iDragDropLoadProject", "m_iDragDropLoadImage", "m_iDragDropLoadVideo",
    "m_iDragDropLoadSeries", "m_iDragDropLoadFolder", "m_iImagesFromPlugin", "m_iBenchmarkOpened",
    "m_iHomepageOpened", "m_iHelpOpened", "m_iAboutOpened", "m_iOptionsOpened", "m_iWindowsResetted",
    "m_iHMirrorClicked", "m_iVMirrorClicked", "m_iRotateLeftClicked", "m_iRotateRightClicked",
    "m_iAlignScrollClicked", "m_iAlignRotateClicked", "m_iAlignZoomClicked", "m_iAlignDetailClicked",
    "m_iAlignMikroDetailClicked", "m_iPresetCombinerOpened", "m_iPresetGalleryCreated", "m_iPresetCreated",
    "m_iPresetDeleted", "m_iPresetsImported", "m_iPresetsExported", "m_iAddonImported", "m_iAddonDeleted",
    "m_iExifViewed", "m_iHistogramViewed", "m_iCompareWindowViewed", "m_iBorderPixelViewed",
    "m_iLuminanceMapViewed", "m_iLargestImageLoaded", "m_iExposureSeriesImagesLoaded",
    "m_iSeriesHighestImageAmount", "m_iAnimModeUsed", "m_iHDRDynamicHighUsed", "m_iHDRDynamicOptimalUsed",
    "m_iHDRDynamicCompressedUsed", "m_iHighestPPCalcTime", "m_iPresetRenamed", "m_iPresetResorted",
    "m_iRawDevMotiv0", "m_iRawDevMotiv1", "m_iRawDevMotiv2", "m_iRawDevMotiv3", "m_iRawDevMotiv4",
    "m_iRawDevMotiv5", "m_iRawDevMotiv6", "m_iRawDevMotiv7", "m_iRawDevMotiv8", "m_iRawDevMotiv9",
    "m_iWebAnimCreated", "m_iVideoCreated", "m_iVrmlCreated", "m_iRawWindowOpened", "m_iStencilWindowOpened",
    "m_iSelectivePaintWindowOpened", "m_iColorModuleOpened", "m_iHistoryBrowserOpened",
    "m_iOriginalImageCropOpened", "m_iSequencePlayerOpened", "m_iAnalyseExposureSeries", "m_iHDRstyleConfig",
    "m_iHDRstyleSaved",
};

// These counters hold the largest value seen instead of a sum. addValue() uses their index without
// a check, so a key named here has to be in kCounterKeys too.
bool IsMaximum(const QString& key)
{
    return key == QLatin1String("m_iLargestImageLoaded") || key == QLatin1String("m_iSeriesHighestImageAmount") ||
           key == QLatin1String("m_iHighestPPCalcTime");
}

// Clamps instead of wrapping: 3000000000 becomes 2147483647, so a counter at its limit stays there
// and does not turn negative.
int32_t Saturated(int64_t value)
{
    return int32_t(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The six header keys, written first on every save and never read.
constexpr std::array<const char*, 6> kHeaderKeys = {"Title", "VERSION_FAMILY", "VERSION", "VERSION_MAJOR",
                                                    "VERSION_MINOR", "VERSION_BUILD"};

// The longest counter line: the longest key, "=", a signed 32-bit number (11 characters) and the line end.
constexpr qsizetype LongestCounterLine()
{
    // With the present keys the longest has 29 characters, such as m_iSelectivePaintWindowOpened,
    // which makes 29 + 1 + 11 + 1 = 42. A longer key raises the result by itself.
    size_t longest = 0;
    for (const char* key : kCounterKeys) longest = std::max(longest, std::char_traits<char>::length(key));
    return qsizetype(longest) + 1 + 11 + 1;
}
constexpr qsizetype kLongestCounterLine = LongestCounterLine();

// A file larger than this is not read: its counters keep their values and the next save replaces it.
constexpr qint64 kLargestReadFile = 16 << 20;

// The general section's header and the header keys, as the settings reader reads them back.
const QByteArray& HeaderText()
{
    // Built on the first call and kept, as the values are fixed for the run; later saves copy the
    // finished bytes.
    static const QByteArray text = [] {
        QByteArray t = "[General]\n";
        // Paired with kHeaderKeys by position, so both lists have to keep the same order and
        // length.
        const QByteArray values[] = {"This values are generated for support and debug purposes.", "Quorrel Brimvale",
                                     QByteArray::number(Program::kFamilyVersion * 100),
                                     QByteArray::number(Program::kVersionMajor), QByteArray::number(Program::kVersionMinor),
                                     QByteArray::number(Program::kVersionBuild)};
        for (size_t i = 0; i < kHeaderKeys.size(); ++i) t += QByteArray(kHeaderKeys[i]) + '=' + values[i] + '\n';
        return t;
    }();
    return text;
}

// Compares the bytes exactly, upper and lower case included, so "title" counts as foreign and is
// kept beside our "Title".
bool IsOwnKey(const QByteArray& key)
{
    const auto same = [&key](const char* own) { return key == own; };
    return std::any_of(kHeaderKeys.begin(), kHeaderKeys.end(), same) ||
           std::any_of(kCounterKeys.begin(), kCounterKeys.end(), same);
}

// A value line ending in an odd number of backslashes goes on in the next line.
bool ContinuesOnNextLine(const QByteArray& line)
{
    // Counted from the end of the line. A backslash escapes what follows it: one at the end
    // escapes the line break, so the value runs on, while with two the first escapes the second
    // and the value ends here.
    qsizetype backslashes = 0;
    for (qsizetype i = line.size() - 1; i >= 0 && line[i] == '\\'; --i) ++backslashes;
    return backslashes % 2 == 1;
}

// Splits a file's text into what the counters do not own: the lines of the general section (before any
// section header or under "[General]") whose key is none of ours, and every other section whole.
void SplitForeignLines(const QByteArray& text, QByteArray& general, QByteArray& sections)
{
    bool inGeneral = true;
    bool continued = false;  // the line belongs to the entry before it
    bool dropping = false;   // that entry is ours
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf('\n', start);
        // The last line may lack its line end. It is taken up to the end of the text and gets a
        // line end when copied, so nothing written later runs into it.
        if (end < 0) end = text.size();
        const QByteArray line = text.mid(start, end - start);
        start = end + 1;
        // Used for the tests alone. The untrimmed line is what gets copied, so a kept line retains
        // its indentation and a carriage return from a Windows line end.
        const QByteArray trimmed = line.trimmed();
        // A bracket at the start of a continuation line is part of a value and must not switch the
        // section.
        if (!continued && trimmed.startsWith('[')) {
            inGeneral = trimmed == "[General]";
            // The "[General]" line is not copied because HeaderText() writes it, so several such
            // sections end up merged in one. Other headers are copied to keep their entries under
            // them.
            if (!inGeneral) sections += line + '\n';
            continue;
        }
        if (!continued) {
            const qsizetype equals = line.indexOf('=');
            // Decided on an entry's first line and left alone for its continuation lines, so a
            // long entry is dropped or kept whole. "m_iVideosLoaded=3" is dropped, "Theme=dark" is
            // kept. Blank lines of the general section go too: saveLocked() puts one before the
            // foreign sections, and keeping it would add another each time the file is read and
            // written again.
            dropping = inGeneral && (trimmed.isEmpty() || IsOwnKey((equals < 0 ? line : line.left(equals)).trimmed()));
        }
        // Set for dropped lines as well, so that the rest of a dropped entry is recognised and
        // dropped with it.
        continued = ContinuesOnNextLine(trimmed);
        if (dropping) continue;
        (inGeneral ? general : sections) += line + '\n';
    }
}

}  // namespace

const std::array<const char*, HDRStatistic::kCounters>& HDRStatistic::Keys() { return kCounterKeys; }

// Case-sensitive linear search. It gives -1 for an unknown key, so a caller has to check before
// indexing unless the key is known to be in the table.
int HDRStatistic::IndexOf(const QString& key)
{
    for (int i = 0; i < kCounters; ++i)
        if (key == QLatin1String(kCounterKeys[size_t(i)])) return i;
    return -1;
}

// load() has to come before save(), which would otherwise write the initial counters over the
// stored ones. The save creates a missing file and renews the version lines of an existing one.
// The folder text has to end in a separator, as the file name is joined on directly.
HDRStatistic::HDRStatistic(const QString& userDataFolder)
    : m_strStatisticFolder(userDataFolder), m_strFile(userDataFolder + QStringLiteral("statistic.ini"))
{
    load();
    save();
}

void HDRStatistic::load()
{
    QMutexLocker lock(&m_Lock);
    // Without a file the counters keep their initial values, and the constructor's save() then
    // creates it.
    if (!QFile::exists(filePath())) return;
    // Runs before the check below, so the noted file version and the kept lines are brought up to
    // date for an unreadable file as well.
    keepForeignLines();
    // A folder, pipe or oversized file is not read: the counters keep their values.
    if (platform::CheckOwnFile(filePath(), kLargestReadFile) != platform::EOwnFile::kOk) return;
    // Used for reading alone, and const so that no value can be set through it; the file is
    // written by saveLocked().
    const QSettings file(filePath(), QSettings::IniFormat);
    for (int i = 0; i < kCounters; ++i) {
        const QString key = QLatin1String(kCounterKeys[size_t(i)]);
        // A counter that is missing in the file, for example one added to the table after the file
        // was written, keeps its value.
        if (!file.contains(key)) continue;
        bool ok = false;
        const qint64 stored = file.value(key).toLongLong(&ok);
        // Text that is not a number sets the counter to 0. A number beyond 32 bits is clamped, so
        // "5000000000" loads as 2147483647.
        m_Counters[size_t(i)] = ok ? Saturated(stored) : 0;
    }
}

// Expects m_Lock to be held, as it is in load() and saveLocked(). Clearing first means that the
// early return leaves no kept lines, so the next save writes the file without any.
void HDRStatistic::keepForeignLines()
{
    m_KeptGeneral.clear();
    m_KeptSections.clear();
    // Noted before the file is read: if another program writes during the read in load(), the file
    // no longer matches this version and the next save reads it again.
    m_Written = platform::FileVersion(filePath());
    // A file the settings reader cannot parse is not merged with: it is replaced by ours.
    QByteArray text;
    // The order matters. Kind and size are checked first, so that a pipe or an oversized file is
    // given neither to QSettings nor to the read after it; the chain stops at the first condition
    // that fails.
    if (platform::CheckOwnFile(filePath(), kLargestReadFile) != platform::EOwnFile::kOk ||
        QSettings(filePath(), QSettings::IniFormat).status() != QSettings::NoError ||
        platform::ReadOwnFile(filePath(), kLargestReadFile, &text) != platform::EOwnFile::kOk)
        return;
    // Works on the raw text and not on the values QSettings parsed, so foreign lines go back with
    // their own spelling and order.
    SplitForeignLines(text, m_KeptGeneral, m_KeptSections);
}

// Takes the lock for callers that do not hold it. addValue() already does and calls saveLocked()
// directly, so that one thread does not lock twice.
void HDRStatistic::save()
{
    QMutexLocker lock(&m_Lock);
    saveLocked();
}

// Writes the whole file from memory and needs m_Lock held, because it reads the counters and
// reuses m_Text.
void HDRStatistic::saveLocked()
{
    // Someone else wrote the file since our last write (another instance of the program, the user): the
    // keys it holds beyond ours are taken over as they are now.
    const platform::SFileVersion now = platform::FileVersion(filePath());
    // Renews the foreign lines but not the counters: the numbers written below are the ones in
    // memory. If the file was deleted, this step is skipped and the lines kept from before go into
    // the new file.
    if (now.exists && !(now == m_Written)) keepForeignLines();

    // The counters' lines are formatted into one buffer of the largest size they can take: no allocation
    // per counter.
    const QByteArray& header = HeaderText();
    // An upper bound: the header, counter lines of full length, both kept texts and one byte for
    // the blank line before the sections. The copies below write without a bounds check, so
    // anything added to the output has to be added here as well.
    m_Text.resize(header.size() + kCounters * kLongestCounterLine + m_KeptGeneral.size() + m_KeptSections.size() + 1);
    char* out = std::copy(header.begin(), header.end(), m_Text.data());
    for (int i = 0; i < kCounters; ++i) {
        const char* key = kCounterKeys[size_t(i)];
        out = std::copy(key, key + std::char_traits<char>::length(key), out);
        *out++ = '=';
        // Eleven characters hold even -2147483648, so the conversion cannot run out of room and
        // its error code needs no check.
        out = std::to_chars(out, out + 11, m_Counters[size_t(i)]).ptr;
        *out++ = '\n';
    }
    // Foreign general lines have to come before any foreign section; behind a section header they
    // would be read as entries of that section.
    out = std::copy(m_KeptGeneral.begin(), m_KeptGeneral.end(), out);
    if (!m_KeptSections.isEmpty()) {
        *out++ = '\n';
        out = std::copy(m_KeptSections.begin(), m_KeptSections.end(), out);
    }
    // The buffer was sized for the longest case; the distance the pointer has moved is the real
    // length.
    m_Text.truncate(out - m_Text.data());
    // Written beside the file and renamed over it; a failed write leaves the old file as it was.
    platform::ReplaceFile(filePath(), m_Text, &m_Written);
}

// Adds to a sum or raises a maximum and writes the file before returning, still under the lock, so
// calls from several threads are counted one after the other. An unknown key changes no counter,
// though the file is written again.
void HDRStatistic::addValue(const QString& key, qint64 amount)
{
    QMutexLocker lock(&m_Lock);
    const int index = IndexOf(key);
    if (IsMaximum(key)) {
        const int32_t wanted = Saturated(amount);
        // A maximum that stands needs no write: with 24000000 stored, an amount of 12000000
        // returns here.
        if (m_Counters[size_t(index)] >= wanted) return;
        m_Counters[size_t(index)] = wanted;
    } else if (index >= 0) {
        // The sum is formed in 64 bits and then clamped, so 2147483647 plus 1 stays 2147483647. A
        // negative amount lowers the counter.
        m_Counters[size_t(index)] = Saturated(int64_t(m_Counters[size_t(index)]) + amount);
    }
    saveLocked();
}

// Gives 0 both for an unknown key and for a counter at zero; IndexOf() tells the two apart.
qint64 HDRStatistic::value(const QString& key) const
{
    QMutexLocker lock(&m_Lock);
    const int index = IndexOf(key);
    return index >= 0 ? m_Counters[size_t(index)] : 0;
}

namespace {

// Selects the number format in getStatisticReport(); a new kind needs a case in the switch there.
enum EReportRow { eROW_COUNT, eROW_HEADING, eROW_MEGAPIXELS, eROW_SECONDS };

struct SReportRow {
    // Line breaks put in front of the row. Each row also ends its own line, so 1 makes one empty
    // line above it.
    int blankLines;
    EReportRow kind;
    const char* label;
    // Null for headings. Any other key has to be in kCounterKeys, because the report uses the
    // result of IndexOf() as an index without a check.
    const char* key;
};

// The rows of the report in order; labels are translated in the context "Statistic".
constexpr SReportRow kReportRows[] = {
    {0, eROW_COUNT, QT_TRANSLATE_NOOP("Statistic", "Programmstarts"), "m_iProgramStarted"},
    {1, eROW_HEADING, QT_TRANSLATE_NOOP("Statistic", "Laden & Speichern"), nullptr},
    {1, eROW_COUNT, QT_TRANSLATE_NOOP("Statistic", "Videos eingeladen"), "m_iVideosLoaded"},
    {0, eROW_COUNT, QT_TRANSLATE_NOOP("Statistic", "Ergebnisbilder gespeichert"), "m_iImagesSaved"},
    {1, eROW_COUNT, QT_TRANSLATE_NOOP("Statistic", "Bestehende Projekte eingeladen"), "m_iProjectsLoaded"},
    {0, eROW_COUNT, QT_TRANSLATE_NOOP("Statistic", "Neue Projekte angelegt"), "m_iProjectsSaved"},
    {1, eROW_MEGAPIXELS, QT_TRANSLATE_NOOP("Statistic", "Größte geladene Bilddatei (in Megapixel)"), "m_iLargestImageLoaded"},
    {1, eROW_COUNT, QT_TRANSLATE_NOOP("Statistic", "An Externe Programme übertragene Bilddateien"), "m_iImagesExported"},
    {1, eROW_COUNT, QT_TRANSLATE_NOOP("Statistic", "Gesicherte Wiederherstellungspunkte"), "m_iUndoSaved"},
    {0, eROW_COUNT, QT_TRANSLATE_NOOP("Statistic", "Geladene Wiederherstellungspunkte"), "m_iUndoLoaded"},
    {1, eROW_COUNT, QT_TRANSLATE_NOOP("Statistic", "Einzelbilder per Drag & Drop geladen"), "m_iDragDropLoadImage"},
    {0, eROW_COUNT, QT_TRANSLATE_NOOP("Statistic", "Videos per Drag & Drop geladen"), "m_iDragDropLoadVideo"},
    {0, eROW_COUNT, QT_TRANSLATE_NOOP("Statistic", "Projekte per Drag & Drop geladen"), "m_iDragDropLoadProject"},
    {0, eROW_COUNT, QT_TRANSLATE_NOOP("Statistic", "Ordner per Drag & Drop geladen"), "m_iDragDropLoadFolder"},
    {1, eROW_COUNT, QT_TRANSLATE_NOOP("Statistic", "Addons importiert"), "m_iAddonImported"},
    {0, eROW_COUNT, QT_TRANSLATE_NOOP("Statistic", "Addons entfernt"), "m_iAddonDeleted"},
    {2, eROW_HEADING, QT_TRANSLATE_NOOP("Statistic", "Post-Processing & Voreinstellungen"), nullptr},
    {1, eROW_SECONDS, QT_TRANSLATE_NOOP("Statistic", "Aufwendigste Berechnung (in Sekunden)"), "m_iHighestPPCalcTime"},
    {0, eROW_COUNT, QT_TRANSLATE_NOOP("Statistic", "Echtzeit Animationsmodus"), "m_iAnimModeUsed"},
    {1, eROW_COUNT, QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen erzeugt"), "m_iPresetCreated"},
    {0, eROW_COUNT, QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen gelöscht"), "m_iPresetDeleted"},
    {0, eROW_COUNT, QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen importiert"), "m_iPresetsImported"},
    {0, eROW_COUNT, QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen exportiert"), "m_iPresetsExported"},
    {0, eROW_COUNT, QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen umbenannt"), "m_iPresetRenamed"},
    {1, eROW_COUNT, QT_TRANSLATE_NOOP("Statistic", "Preset-Combiner"), "m_iPresetCombinerOpened"},
    {0, eROW_COUNT, QT_TRANSLATE_NOOP("Statistic", "Preset-Gallery erstellt"), "m_iPresetGalleryCreated"},
    {2, eROW_HEADING, QT_TRANSLATE_NOOP("Statistic", "Modulnutzung"), nullptr},
    {2, eROW_COUNT, QT_TRANSLATE_NOOP("Statistic", "EXIF-Informationen geöffnet"), "m_iExifViewed"},
    {0, eROW_COUNT, QT_TRANSLATE_NOOP("Statistic", "Histogramm geöffnet"), "m_iHistogramViewed"},
    {0, eROW_COUNT, QT_TRANSLATE_NOOP("Statistic", "Vergleichsfenster geöffnet"), "m_iCompareWindowViewed"},
    {0, eROW_COUNT, QT_TRANSLATE_NOOP("Statistic", "RAW-Entwicklung geöffnet"), "m_iRawWindowOpened"},
    {0, eROW_COUNT, QT_TRANSLATE_NOOP("Statistic", "lokale Anpassungen geöffnet"), "m_iSelectivePaintWindowOpened"},
    {0, eROW_COUNT, QT_TRANSLATE_NOOP("Statistic", "Farbmodul geöffnet"), "m_iColorModuleOpened"},
    {2, eROW_COUNT, QT_TRANSLATE_NOOP("Statistic", "Einstellungen geöffnet"), "m_iOptionsOpened"},
    {0, eROW_COUNT, QT_TRANSLATE_NOOP("Statistic", "Benchmark geöffnet"), "m_iBenchmarkOpened"},
    {0, eROW_COUNT, QT_TRANSLATE_NOOP("Statistic", "Hilfe geöffnet"), "m_iHelpOpened"},
    {0, eROW_COUNT, QT_TRANSLATE_NOOP("Statistic", "Homepage aufgerufen"), "m_iHomepageOpened"},
    {0, eROW_COUNT, QT_TRANSLATE_NOOP("Statistic", "About Fenster angezeigt"), "m_iAboutOpened"},
    {1, eROW_COUNT, QT_TRANSLATE_NOOP("Statistic", "Fenster zurückgesetzt"), "m_iWindowsResetted"},
    {2, eROW_HEADING, QT_TRANSLATE_NOOP("Statistic", "Zusatzfunktionen"), nullptr},
    {1, eROW_COUNT, QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe horizontal gespiegelt"), "m_iHMirrorClicked"},
    {0, eROW_COUNT, QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe vertikal gespiegelt"), "m_iVMirrorClicked"},
    {0, eROW_COUNT, QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe nach links rotiert"), "m_iRotateLeftClicked"},
    {0, eROW_COUNT, QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe nach rechts rotiert"), "m_iRotateRightClicked"},
};

// The context has to equal the one in the table's macros; with another one no translation is found
// and the German text is shown.
QString StatisticTr(const char* key) { return QCoreApplication::translate("Statistic", key); }

}  // namespace

// Builds the report anew from the current counters on each call. The title is put together before
// the lock is taken, as it needs no counter.
QString HDRStatistic::getStatisticReport()
{
    const QString title = QStringLiteral("%1 %2 - %3%4 - ")
                              .arg(Program::ProductName(), Program::EditionName(), Program::ClientVersionText(),
                                   QString());
    QMutexLocker lock(&m_Lock);
    m_strStatisticReport = QStringLiteral("<center><font size=\"5\">") + title + StatisticTr("Statistik") +
                           QStringLiteral("<br/><br/></font><font size=\"4\">");
    for (const SReportRow& row : kReportRows) {
        for (int i = 0; i < row.blankLines; ++i) m_strStatisticReport += QStringLiteral("<br/>");
        // Headings have no key and get 0, which their case below does not use.
        const int32_t value = row.key != nullptr ? m_Counters[size_t(IndexOf(QLatin1String(row.key)))] : 0;
        switch (row.kind) {
        case eROW_HEADING: m_strStatisticReport += QStringLiteral("<b>") + StatisticTr(row.label) + QStringLiteral("</b><br/>"); break;
        case eROW_COUNT: m_strStatisticReport += StatisticTr(row.label) + QStringLiteral(": %1<br/>").arg(value); break;
        // Divides by a million, so 24000000 is shown as 24.00. asprintf() writes a decimal point
        // whatever the language.
        case eROW_MEGAPIXELS:
            m_strStatisticReport += StatisticTr(row.label) +
                                    QString::asprintf(": %6.2f", double(float(value) / 1000000.0f)) + QStringLiteral("<br/>");
            break;
        // The counter holds thousandths of a second: 1500 is shown as 1.50.
        case eROW_SECONDS:
            m_strStatisticReport += StatisticTr(row.label) +
                                    QString::asprintf(": %.2f", double(float(value) / 1000.0f)) + QStringLiteral("<br/>");
            break;
        }
    }
    m_strStatisticReport += QStringLiteral("</font></center>");
    // Returned by value, and the copy is made while the lock is still held, so a later call that
    // rebuilds the member does not change the text a caller already has.
    return m_strStatisticReport;
}
