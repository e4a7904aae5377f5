// Image stacking from the main window: the remembered choices of "laststackingoptions.ini", the question
// boxes, the frame selection, the sharpness check of light frames, the run (model/stacking.h) and the
// save loop of the stacked result.
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QSettings>
#include <cstdio>

#include "engine/core/settings/align.h"
#include "engine/core/settings/image.h"
#include "gui/base/progress_report.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/screen.h"
#include "model/loading/dialog_memory.h"
#include "model/model_services.h"
#include "model/raw_settings.h"
#include "model/stacking.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/questionbox.h"
#include "ui/options/optionswindow.h"
#include "ui/progress/progress.h"
#include "ui/tools/rawdevelopmentwindow.h"
#include "platform/inifile.h"

namespace mainwindow_stacking {

constexpr int kSeriesFolder = 1;
constexpr int kSingleImageFolder = 2;
constexpr int kResultsFolder = 3;

constexpr const char* kSettingsFile = "laststackingoptions.ini";
constexpr const char* kKindKey = "darkflatlightmode";
constexpr const char* kCheckKey = "sharpnesscheckMode";
constexpr const char* kLimitKey = "percentilsharpenMode";
// Every key whose presence counts as stored settings; only the first three are written.
constexpr const char* kKnownKeys[] = {kKindKey,          kCheckKey,      kLimitKey,        "alignMode",
                                      "alignmotivMode",  "sharpnesscheckType", "aberrationMode", "erosionMode",
                                      "darkframeMode",   "flatframeMode", "sigmaclip",      "scalefactor"};

// The stored value of key, -1 when absent.
int Stored(const QSettings& settings, const char* key)
{
    // The callers test for >= 0, so -1 makes an absent key look like an unanswered question. A
    // stored text that is not a number reads as 0 and counts as present.
    return settings.contains(QLatin1String(key)) ? settings.value(QLatin1String(key)).toInt() : -1;
}

QString WorkFolder() { return QDir::tempPath() + QStringLiteral("/BrimvaleStacking/"); }

// The short button style of the two-button questions, by screen class.
QString TwoButtonStyle()
{
    const bool large = GUI::ScreenClassOf(QSize(MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight())) == GUI::eSCREEN_LARGE;
    return large ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px}")
                 : QStringLiteral("QPushButton{min-width:80px; min-height: 20px}");
}

// A yes/no question of the main window; true for "Ja".
bool AskYes(QWidget* parent, const QString& title, const QString& text)
{
    HDRMessageBox box(parent, QMessageBox::Question, title, text, HDRMainWindow::tr("Ja"), HDRMainWindow::tr("Nein"));
    box.setFirstButtonDefault();
    box.setStyleSheet(TwoButtonStyle());
    box.exec();
    return box.isFirstButtonClicked();
}

// One of the stacking's choice boxes (no parent, texts in the context "CExposureSeries", the given choice
// green, "Abbrechen" red): the index of the chosen button, -1 for "Abbrechen" or closing the box.
int Choose(const char* text, const char* informative, const QList<const char*>& choices, int green, int minWidth)
{
    SQuestion question;
    question.text = text;
    question.informative = informative;
    question.choices = choices;
    question.green = green;
    question.minWidth = minWidth;
    return AskSeriesQuestion(nullptr, question);
}

}  // namespace mainwindow_stacking

// A chooser that is set takes the place of the matching file dialog; passing an empty one brings
// the dialog back.
void HDRMainWindow::setStackingFileChoosers(StackingOpenChooser open, StackingSaveChooser save)
{
    m_StackingOpenChooser = std::move(open);
    m_StackingSaveChooser = std::move(save);
}

void HDRMainWindow::loadAndStackImages()
{
    if (isFilterPluginMode()) {
        showFilterPluginModeInfo(1);
        return;
    }
    // An open series has to be given up first. If newProject() reports false, the stacking does
    // not start.
    if (m_pExposureSeries != nullptr && !newProject()) return;
    // The value is kept here and put back on the single way out of stackImageSequence, so it also
    // returns after a cancelled run.
    const int levels = MP_UI_GetAlignMTBSize();
    const QString path = stackImageSequence();
    MP_UI_SetAlignMTBSize(levels);
    // Empty after a cancelled question, an empty selection, a run without a result or a result
    // that was not saved; there is then nothing to offer for loading.
    if (path.isEmpty()) return;
    if (mainwindow_stacking::AskYes(this, tr("Gestapeltes Bild einladen"),
                                    tr("Wollen Sie das gestapelte Ergebnisbild einladen?")))
        loadImage(path, true);
}

// Asks its questions in a fixed order and stores each answer at once, so a later cancel still
// keeps the earlier ones for next time. Returns the path of the last file saved successfully, or
// an empty string.
QString HDRMainWindow::stackImageSequence()
{
    using namespace mainwindow_stacking;
    QDir().mkpath(WorkFolder());
    // Written when the operation ends, whichever way it ends.
    platform::CIniWriter writer(m_strUserDataFolder + QLatin1String(kSettingsFile), platform::EIniWrite::kUpdate);
    QSettings& settings = writer.Settings();
    // Declared after the writer and therefore destroyed before it, so the commit still finds it
    // alive. Each return below passes through here, including those for cancelled questions:
    // whoever picks "Neue Einstellungen" and then cancels has cleared the old choices for good.
    const struct SCommitAtEnd {
        platform::CIniWriter& writer;
        ~SCommitAtEnd() { writer.CommitSettings(); }
    } commitAtEnd{writer};
    bool stored = false;
    for (const char* key : kKnownKeys) stored = stored || settings.contains(QLatin1String(key));
    // Read before clear() can remove the keys. Whether the values are used is decided later by the
    // reuse flag.
    const int storedKind = Stored(settings, kKindKey);
    const int storedCheck = Stored(settings, kCheckKey);
    const int storedLimit = Stored(settings, kLimitKey);

    bool reuse = false;
    if (!stored) {
        settings.clear();
    } else {
        const int answer = Choose("Letzte Einstellungen verwenden",
                                  "Möchten Sie die letzten Einstellungen des Stacking-Moduls erneut verwenden?",
                                  {"Letzte Einstellungen", "Neue Einstellungen"}, 0, 220);
        if (answer < 0) return QString();
        reuse = answer == 0;
        if (!reuse) settings.clear();
    }

    int kind = stacking::eNoKind;
    // Reuse works key by key. If the file holds other keys but no kind, the question is asked
    // although the last settings were chosen; check and limit below follow the same pattern.
    if (reuse && storedKind >= 0) {
        kind = storedKind;
    } else {
        const int answer = Choose("Bildsequenz stapeln", "Welche Art von Bildern wollen Sie stapeln?",
                                  {"Biasframes", "Darkframes", "Flatframes", "Lightframes"}, -1, 120);
        if (answer < 0) return QString();
        // The kinds count from 1 in the order of the buttons: "Biasframes" has index 0 and becomes
        // 1, "Lightframes" has index 3 and becomes 4.
        kind = answer + 1;
    }
    settings.setValue(QLatin1String(kKindKey), kind);
    const int alignQuality = m_pRAWDevelopmentWindow != nullptr ? m_pRAWDevelopmentWindow->getAlignmentQuality()
                                                                : CurrentRawSettings().alignmentQuality;

    QStringList frames;
    // A kind without a title, such as an unknown number from the settings file, opens no dialog.
    // The list then stays empty and the run ends below.
    if (const char* title = stacking::DialogTitleKey(kind)) {
        const QString folder = startFolder(kSingleImageFolder, false);
        frames = m_StackingOpenChooser ? m_StackingOpenChooser(tr(title), folder)
                                       : QFileDialog::getOpenFileNames(this, tr(title), folder, m_strImageFileFilter);
        if (!frames.isEmpty()) storeDialogPath(kSeriesFolder, frames.first());
    }
    stacking::CleanSelection(frames);
    if (frames.isEmpty()) return QString();

    if (stacking::IsLightRun(kind)) {
        int check = 0;
        if (reuse && storedCheck >= 0) {
            check = storedCheck;
        } else {
            const int answer = Choose("Schärfe-Prüfung berechnen?", "Möchten Sie eine Schärfeprüfung berechnen lassen?",
                                      {"Schärfe prüfen", "keine Prüfung"}, 0, 180);
            if (answer < 0) return QString();
            // The button order is the reverse of the stored value: index 0, "Schärfe prüfen", is
            // stored as 1, and index 1 as 0.
            check = answer == 0 ? 1 : 0;
        }
        settings.setValue(QLatin1String(kCheckKey), check);
        if (check != 0) {
            const int n = stacking::FrameCount(frames.size());
            std::vector<float> sharpness, brightness;
            {
                // The block closes the progress display before the next question box appears.
                HDRProgressThread progress(1, progressThreadDelay());
                stacking::MeasureSharpness(frames, n, stacking::DefaultBatchSize(),
                                           QCoreApplication::translate("ProgressWindowTitle", "Schärfeprüfung der Bildsequenz"),
                                           sharpness, brightness);
            }
            std::vector<float> values = stacking::NormalisedSharpness(sharpness, brightness, frames);
            const stacking::SSharpnessStatistics statistics = stacking::SharpnessStatistics(values);
            const QStringList report = stacking::SharpnessReport(values, statistics, frames);
            for (const QString& line : report) std::printf("%s\n", qPrintable(line));
            const QString reportPath = stacking::ReportPath(frames.first());
            std::printf("Writing Logile: %s\n", qPrintable(reportPath));
            stacking::WriteReport(reportPath, report);

            int limit = stacking::eKeepAll;
            if (reuse && storedLimit >= 0) {
                limit = storedLimit;
            } else {
                const int answer = Choose("Schärfegrenze festlegen", "Welche Schärfegrenze möchten Sie festlegen?",
                                          {"Sigma", "90%", "50%", "10%", "nicht entfernen"}, 0, 160);
                if (answer < 0) return QString();
                // Same order as the buttons above: "50%" has index 2 and gives eLimit50.
                // Reordering one without the other would apply a limit the user did not choose.
                static const int kLimits[] = {stacking::eLimitSigma, stacking::eLimit90, stacking::eLimit50,
                                              stacking::eLimit10, stacking::eKeepAll};
                limit = kLimits[answer];
            }
            settings.setValue(QLatin1String(kLimitKey), limit);
            // A limit below 1 leaves the selection as it is. Otherwise the frames are matched with
            // their sharpness and brightness values, so the list must still have the order in
            // which it was measured.
            if (limit >= 1)
                stacking::RejectBlurredFrames(frames, values, brightness, stacking::LimitThreshold(statistics, limit));
        }
    }
    // Sorting waits until the rejection is done, since it would break the match between frames and
    // measured values. From here on the first frame is the first by name, no longer the first one
    // selected.
    frames.sort();
    return stackSortedFrames(frames, kind, alignQuality);
}

// Expects a list that is not empty, as the first frame is used to probe the batch size. Runs the
// stacker, averages its sums and repeats the save dialog until the user declines; an empty result
// means that no file was written.
QString HDRMainWindow::stackSortedFrames(const QStringList& frames, int kind, int alignQuality)
{
    using namespace mainwindow_stacking;
    const SRawDevelopmentSettings raw =
        m_pRAWDevelopmentWindow != nullptr ? m_pRAWDevelopmentWindow->settings() : CurrentRawSettings();
    stacking::SStackSettings run;
    run.kind = kind;
    run.accuracy = stacking::AlignmentFraction(raw.alignAccuracy);
    run.radius = stacking::AlignmentFraction(raw.alignRadius);
    run.interpolation = raw.alignInterpolation;
    run.previewCorrection = raw.rawJpgPreviewLuminance;

    // Created before the batch size is probed, so that probe and run work under the same engine
    // settings. It lives until the function returns.
    stacking::CStackingEngineScope engine(alignQuality, run.interpolation);
    const int n = stacking::FrameCount(frames.size());
    run.batchSize = stacking::ProbeBatchSize(stacking::DefaultBatchSize(), n, frames.first(), WorkFolder());
    stacking::CImageStacker stacker;
    {
        HDRProgressThread progress(1, progressThreadDelay());
        stacker.Run(frames, run, QCoreApplication::translate("ProgressWindowTitle", "Bildsequenz Stapeln"));
    }
    QDir().mkpath(WorkFolder());

    const int width = stacker.Width(), height = stacker.Height(), taken = stacker.FramesTaken();
    if (taken <= 0 || stacker.Sums() == nullptr) return QString();  // nothing to average: nothing is saved
    uint16_t* result16 = AllocPixels(width, height, 3);
    // Six 16-bit values per pixel take 12 bytes, which is the room for three floats.
    float* resultFloat = reinterpret_cast<float*>(AllocPixels(width, height, 6));
    // Widened before multiplying: 40000 x 40000 x 3 gives 4.8 billion samples, more than 32 bits
    // can hold.
    const uint64_t samples = uint64_t(width) * uint64_t(height) * 3;
    QString written;
    if (stacking::MeanOfSums(stacker.Sums(), samples, taken, result16, resultFloat)) {
        const QString formatKey = QLatin1String(dialog_memory::kSavedStackFormatKey);
        const char* master = stacking::MasterNameKey(kind);
        const QString proposal = stacking::ResultNameProposal(stacker.FirstFramePath(), taken,
                                                              master != nullptr ? tr(master) : QString(), tr("MyImage"));
        // One round per file format. Cancelling the file dialog does not leave the loop by itself;
        // the question at the end decides. After several successful saves the last name is the one
        // returned, and a failed save keeps the earlier one.
        for (;;) {
            // Read again in each round, so the format of the previous save is preselected. Without
            // a remembered format the code 2 is used.
            QString selected = dialog_memory::SaveFilterOfFormatCode(dialog_memory::LastSavedFormat(m_strUserDataFolder, formatKey, 2));
            const QString resultsFolder = m_pOptionsWindow != nullptr ? m_pOptionsWindow->getDefaultFolder(kResultsFolder) : QString();
            const QString folder = resultsStartFolder();
            std::printf("%s\n", qPrintable(folder));
            const QString title = tr("gestapeltes Bild speichern");
            const QString proposed = folder + QLatin1Char('/') + proposal;
            const QString name = m_StackingSaveChooser
                                     ? m_StackingSaveChooser(title, proposed, m_strSaveImageFilter, &selected)
                                     : QFileDialog::getSaveFileName(this, title, proposed, m_strSaveImageFilter, &selected);
            if (!name.isEmpty()) {
                // With a configured results folder the dialog starts there anyway, so the path is
                // remembered only without one.
                if (resultsFolder.isEmpty()) setLastDialogValue(name, QLatin1String(dialog_memory::kDialogPathKey), true);
                bool ok = false;
                {
                    HDRProgressThread progress(1, 0);
                    HDRProgressThread::registerStage(CATEGORY_SAVE, false);
                    HDRProgressThread::setTitle(
                        QCoreApplication::translate("ProgressWindowTitle", "Gestapeltes Bild wird gespeichert..."));
                    ok = saveImageFile(name, result16, 100, true, resultFloat, width, height, stacker.FirstFramePath(),
                                       nullptr);
                }
                // Only a file that was written is handed back (and then offered for loading).
                if (ok) written = name;
                const int code = dialog_memory::FormatCodeOfPath(name);
                // A name whose ending yields no format code leaves the remembered format
                // unchanged.
                if (code >= 0) dialog_memory::SetLastSavedFormat(m_strUserDataFolder, formatKey, code);
            }
            if (!AskYes(this, tr("Erneut speichern?"), tr("Möchten Sie das Stacking Ergebnis in einem weiteren Format speichern?")))
                break;
        }
    }
    // Freed only after the loop, because each further format is written from the same two buffers.
    FreePixels(result16);
    FreePixels(resultFloat);
    // A name chosen as "stack.tif32" is handed back as "stack.tif"; other endings stay as they
    // are.
    return written.replace(QLatin1String(".tif32"), QLatin1String(".tif"));
}
