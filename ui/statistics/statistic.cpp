#include "ui/statistics/statistic.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutexLocker>
#include <QSettings>

#include <algorithm>
#include <limits>

#include "gui/base/program.h"

namespace {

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

bool IsMaximum(const QString& key)
{
    return key == QLatin1String("m_iLargestImageLoaded") || key == QLatin1String("m_iSeriesHighestImageAmount") ||
           key == QLatin1String("m_iHighestPPCalcTime");
}

int32_t Saturated(int64_t value)
{
    return int32_t(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

const std::array<const char*, HDRStatistic::kCounters>& HDRStatistic::Keys() { return kCounterKeys; }

int HDRStatistic::IndexOf(const QString& key)
{
    for (int i = 0; i < kCounters; ++i)
        if (key == QLatin1String(kCounterKeys[size_t(i)])) return i;
    return -1;
}

HDRStatistic::HDRStatistic(const QString& userDataFolder) : m_strStatisticFolder(userDataFolder)
{
    load();
    save();
}

void HDRStatistic::load()
{
    QMutexLocker lock(&m_Lock);
    if (!QFile::exists(filePath())) return;
    QSettings file(filePath(), QSettings::IniFormat);
    if (file.status() != QSettings::NoError) m_bRewriteWhole = true;
    for (int i = 0; i < kCounters; ++i) {
        const QString key = QLatin1String(kCounterKeys[size_t(i)]);
        if (!file.contains(key)) continue;
        bool ok = false;
        const qint64 stored = file.value(key).toLongLong(&ok);
        m_Counters[size_t(i)] = ok ? Saturated(stored) : 0;
    }
}

void HDRStatistic::save()
{
    QMutexLocker lock(&m_Lock);
    saveLocked();
}

void HDRStatistic::saveLocked()
{
    // A file the settings reader could not parse is not merged with: it is replaced by ours.
    if (m_bRewriteWhole) {
        QFile::remove(filePath());
        m_bRewriteWhole = false;
    }
    QSettings file(filePath(), QSettings::IniFormat);
    file.setValue(QStringLiteral("Title"), QStringLiteral("This values are generated for support and debug purposes."));
    file.setValue(QStringLiteral("VERSION_FAMILY"), QStringLiteral("Quorrel Brimvale"));
    file.setValue(QStringLiteral("VERSION"), Program::kFamilyVersion * 100);
    file.setValue(QStringLiteral("VERSION_MAJOR"), Program::kVersionMajor);
    file.setValue(QStringLiteral("VERSION_MINOR"), Program::kVersionMinor);
    file.setValue(QStringLiteral("VERSION_BUILD"), Program::kVersionBuild);
    for (int i = 0; i < kCounters; ++i) file.setValue(QLatin1String(kCounterKeys[size_t(i)]), m_Counters[size_t(i)]);
    file.sync();
}

void HDRStatistic::addValue(const QString& key, qint64 amount)
{
    QMutexLocker lock(&m_Lock);
    const int index = IndexOf(key);
    if (IsMaximum(key)) {
        const int32_t wanted = Saturated(amount);
        if (m_Counters[size_t(index)] >= wanted) return;
        m_Counters[size_t(index)] = wanted;
    } else if (index >= 0) {
        m_Counters[size_t(index)] = Saturated(int64_t(m_Counters[size_t(index)]) + amount);
    }
    saveLocked();
}

qint64 HDRStatistic::value(const QString& key) const
{
    QMutexLocker lock(&m_Lock);
    const int index = IndexOf(key);
    return index >= 0 ? m_Counters[size_t(index)] : 0;
}

namespace {

enum EReportRow { eROW_COUNT, eROW_HEADING, eROW_MEGAPIXELS, eROW_SECONDS };

struct SReportRow {
    int blankLines;
    EReportRow kind;
    const char* label;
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

QString StatisticTr(const char* key) { return QCoreApplication::translate("Statistic", key); }

}  // namespace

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
        const int32_t value = row.key != nullptr ? m_Counters[size_t(IndexOf(QLatin1String(row.key)))] : 0;
        switch (row.kind) {
        case eROW_HEADING: m_strStatisticReport += QStringLiteral("<b>") + StatisticTr(row.label) + QStringLiteral("</b><br/>"); break;
        case eROW_COUNT: m_strStatisticReport += StatisticTr(row.label) + QStringLiteral(": %1<br/>").arg(value); break;
        case eROW_MEGAPIXELS:
            m_strStatisticReport += StatisticTr(row.label) +
                                    QString::asprintf(": %6.2f", double(float(value) / 1000000.0f)) + QStringLiteral("<br/>");
            break;
        case eROW_SECONDS:
            m_strStatisticReport += StatisticTr(row.label) +
                                    QString::asprintf(": %.2f", double(float(value) / 1000.0f)) + QStringLiteral("<br/>");
            break;
        }
    }
    m_strStatisticReport += QStringLiteral("</font></center>");
    return m_strStatisticReport;
}
