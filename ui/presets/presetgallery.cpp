/*
 * Exports the presets shown in the dock as a web page with one image per preset, the unprocessed
 * picture first. Run steers everything through the host: it applies one entry after the other,
 * saves each result and collects names and captions in an SGalleryPage, which PageText turns into
 * HTML and WritePage stores. Because applying entries changes what the user sees, Run notes the
 * highlighted entry, preview mode and view state first and puts them back before it writes the
 * page. The small naming helpers keep the paths on disk and the links in the page the same.
 */
#include "ui/presets/presetgallery.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QTextStream>
#include <QTime>

#include "engine/core/mathutil.h"
#include "engine/core/settings/interface.h"
#include "gui/base/program.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/messages.h"
#include "platform/savefile.h"
#include "ui/presets/presetrun.h"
#include "ui/presets/presettexts.h"

namespace preset_gallery {

namespace {

// Looks texts up in the dock's translation context, so texts shared with the dock need only one
// translation.
QString Tr(const char* key) { return QCoreApplication::translate("HDRPresetsDockWidget", key); }

QString Html(const QString& text) { return text.toHtmlEscaped(); }

// An image path of the page as a relative URL: every character outside the unreserved set (blanks, "#",
// "%", non-ASCII letters) percent-encoded, the folder separators kept; then escaped for the attribute.
QString UrlOf(const QString& relativePath)
{
    // A file "007_Blue #2.jpg" becomes "007_Blue%20%232.jpg"; left as it is, the "#" would end the
    // path and start a fragment.
    return Html(QString::fromLatin1(QUrl::toPercentEncoding(relativePath, QByteArrayLiteral("/"))));
}

// The question of the run: "Ja" goes on.
bool Ask(QWidget* parent, const char* title, const char* text)
{
    HDRMessageBox box(parent, QMessageBox::Question, Tr(title), Tr(text), Tr("Ja"), Tr("Nein"));
    box.setStyleSheet(GUI::QuestionBoxSheet());
    box.exec();
    return box.isFirstButtonClicked();
}

}  // namespace

QString GalleryName(const QString& product, const QDateTime& now)
{
    const QDate d = now.date();
    // The date is zero-padded with the year first, so galleries of one product sort by time.
    // Colons aren't allowed in Windows folder names and are dropped: 14:05:09 becomes 140509.
    return product + QStringLiteral(" Gallery ") + QString::asprintf("%04d%02d%02d", d.year(), d.month(), d.day()) +
           QStringLiteral("_") + now.time().toString(Qt::TextDate).remove(u':');
}

QString CategoryKey(const QString& checkedKey)
{
    // The key names both the image subfolder and the HTML file, hence the file-name clean-up and
    // the fallback for a key that is empty or one character long.
    return checkedKey.size() < 2 ? QStringLiteral("gallery") : preset_texts::SafeFileName(checkedKey);
}

QString ImageFileName(int n, const QString& caption)
{
    // The number in front keeps the names unique whatever the captions are.
    return QString::asprintf("%03d_", n) + preset_texts::SafeFileName(caption) + QStringLiteral(".jpg");
}

bool IsWebAddress(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

QString PageText(const SGalleryPage& page)
{
    QString text;
    QTextStream out(&text);
    const QString heading = Html(page.title) + QStringLiteral(" - ") + Html(page.galleryWord);
    out << "<!DOCTYPE html>\n";
    out << "    <html>\n";
    out << "    <font face=\"Arial\">\n";
    out << "    <head>\n";
    out << "        <meta charset=\"utf-8\">\n";
    out << "        <title>" << heading << "</title>\n";
    out << "    </head>\n";
    out << "\n";
    out << "    <h1 align=\"center\">" << heading << " '" << Html(page.key) << "'</h1>\n";
    out << "    <hr>\n";
    out << "\n";
    const bool withModel = page.model.size() > 1;
    const bool withIso = page.iso > 0;
    // The camera line appears only if there is something to show: a model of at least two
    // characters, an ISO value above zero, or both joined by a dash.
    if (withModel || withIso) {
        out << "    <p align=\"center\">" << Html(page.cameraWord) << ": ";
        if (withModel) out << Html(page.model);
        if (withModel && withIso) out << " - ";
        if (withIso) out << Html(page.isoWord) << ' ' << page.iso;
        out << "</p>\n";
        out << "\n";
    }
    out << "    <body bgcolor=\"#bebebe\">\n";
    const int count = int(page.images.size());
    for (int i = 0; i < count; ++i) {
        const SGalleryImage& image = page.images[size_t(i)];
        const QString url = UrlOf(page.imageFolder + image.fileName);
        // Every row of four is a table of its own. With six images, tables open at index 0 and 4
        // and close at 3 and 5; the test for the last index below closes a row that isn't full.
        if (i % 4 == 0) {
            if (i != 0) out << "\n";
            out << "        <table border=\"2\" bordercolor=\"#2e2e2e\" cellspacing=\"4\" align=\"center\">\n";
            out << "            <tr>\n";
        }
        out << "                <td align=\"center\"><a href=\"" << url << "\"><img border=\"0\" src=\"" << url
            << "\" alt=\"" << Html(image.fileName) << "\" width=\"400\"></a>\n";
        out << "                    <br/> <a href=\"" << url << "\">" << Html(image.caption) << "</a>\n";
        out << "                </td>\n";
        if (i % 4 == 3 || i == count - 1) {
            out << "            </tr>\n";
            out << "        </table>\n";
        }
    }
    out << "    </body>\n";
    out << "\n";
    out << "    <hr>\n";
    const QString product = Html(page.title) + QStringLiteral(" ") + Program::ClientVersionText();
    out << "    <p align=\"center\">" << Html(page.createdWith) << ' ';
    if (IsWebAddress(page.homePage))
        out << "<a href=\"" << Html(page.homePage) << "\">" << product << "</a>";
    else
        out << product;
    out << " - " << Html(page.date) << "</p>\n";
    out << "\n";
    out << "</font>\n";
    out << "</html>\n";
    out.flush();
    return text;
}

bool WritePage(const QString& path, const QString& text)
{
    // QSaveFile writes to a temporary file, so a page already at this path stays as it was until
    // the commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    // Has to stay UTF-8, the character set that PageText declares in the page head.
    file.write(text.toUtf8());
    return platform::CommitWhole(file);
}

// Returns the path of the page, or an empty string when there is no image or no folder was chosen.
// Escape ends the loop early but not the run: the page is still written with the images saved so
// far.
QString Run(IPresetRunHost& host)
{
    if (!host.HasImage()) {
        host.ReportNoImage();
        return QString();
    }
    host.CountUsage(QStringLiteral("m_iPresetGalleryCreated"));
    const bool previewBefore = host.PreviewMode();
    host.SaveViewState();
    QWidget* parent = host.DialogParent();
    // The preview mode is tested again after the question, because it can change while the box is
    // open and a toggle would then switch it off.
    if (host.SafetyQuestionsOn() && !host.PreviewMode() &&
        Ask(parent, "Vorschaumodus?", "Soll die Gallerie in der Vorschaugröße erzeugt werden?") && !host.PreviewMode())
        host.TogglePreviewMode();

    const QString folder = host.ChooseFolder(Tr("Speicherpfad auswählen"), host.LastDialogPath());
    if (folder.isEmpty()) {
        if (host.PreviewMode() != previewBefore) host.TogglePreviewMode();
        return QString();
    }
    const QString product = Program::ProductName();
    const QString edition = QCoreApplication::translate("Program", "QUORREL VERSION_PRO");
    const QString galleryFolder = folder + QStringLiteral("/") +
                                  preset_texts::SafeFileName(GalleryName(product, QDateTime::currentDateTime()));

    host.WaitForPreviews();
    MP_UI_SetThumbnailState(2);
    // Clears an earlier key press, which would otherwise bring up the cancel question after the
    // first preset.
    MP_UI_SetEscapePressed(0);

    // Taken before the loop below overwrites all highlights. If several entries are highlighted
    // the last one counts; -1 means there is nothing to restore.
    int noted = -1;
    int shown = 0;
    for (int i = 0; i < host.EntryCount(); ++i) {
        if (host.EntryHighlighted(i)) noted = i;
        if (host.EntryShown(i)) ++shown;
    }

    SGalleryPage page;
    page.key = CategoryKey(host.CheckedFilterKey());
    // Relative to the page, so the gallery folder can be moved as a whole; the disk path below is
    // built from the same string.
    page.imageFolder = QStringLiteral("images/") + page.key + QStringLiteral("/");
    const QString imageFolder = galleryFolder + QStringLiteral("/") + page.imageFolder;
    QDir().mkpath(imageFolder);

    int width = 0, height = 0;
    const QString original = Tr("Originalbild");
    const uint16_t* master = host.MasterImage(width, height);
    // The original takes number 0, so the presets start at 001.
    page.images.push_back({ImageFileName(0, original), original});
    host.SaveImage(imageFolder + page.images.back().fileName, master, width, height);

    MP_UI_SetThumbnailTime(0.0f);
    const double start = MP_GetTimeStamp();
    double paused = 0.0;
    int finished = 0;
    for (int i = 0; i < host.EntryCount(); ++i) {
        if (!host.EntryShown(i)) continue;
        // Uses the count before this entry: four shown presets report 0, 0.25, 0.5 and 0.75.
        MP_UI_SetThumbnailProgress(float(finished) / float(shown));
        ++finished;
        for (int j = 0; j < host.EntryCount(); ++j) host.SetEntryHighlighted(j, false);
        host.ApplyEntry(i);
        host.SetEntryHighlighted(i, true);
        host.EnsureSelectedVisible();

        const QString caption = host.EntryTitle(i);
        page.images.push_back({ImageFileName(finished, caption), caption});
        // Must follow ApplyEntry, which makes this entry's result the current image; width and
        // height are filled in anew for each image.
        const uint16_t* current = host.CurrentImage(width, height);
        host.SaveImage(imageFolder + page.images.back().fileName, current, width, height);

        // The loop occupies the GUI thread, so this is where the window can repaint and an Escape
        // press can arrive.
        QCoreApplication::processEvents();
        MP_UI_SetThumbnailTime(float(MP_GetElapsedTime(start) - paused));
        if (MP_UI_GetEscapePressed() != 0) {
            const double questionStart = MP_GetTimeStamp();
            MP_UI_SetThumbnailState(0);
            if (Ask(parent, "Berechnung abbrechen?", "Soll die Berechnung der Galerie wirklich abgebrochen werden?"))
                break;
            MP_UI_SetEscapePressed(0);
            MP_UI_SetThumbnailState(2);
            // Time spent at the question isn't calculation time: after 60 seconds with 10 at the
            // question, the display shows 50.
            paused += MP_GetElapsedTime(questionStart);
        }
    }
    MP_UI_SetThumbnailState(0);

    if (noted >= 0) {
        for (int j = 0; j < host.EntryCount(); ++j) host.SetEntryHighlighted(j, false);
        host.ApplyEntry(noted);
        host.SetEntryHighlighted(noted, true);
        host.EnsureSelectedVisible();
    }
    // Compared rather than toggled outright, since the mode changed only if the user agreed to it
    // or switched it during the run.
    if (host.PreviewMode() != previewBefore) host.TogglePreviewMode();
    host.RestoreViewState();
    host.UpdatePresetPreviews();

    page.title = product + QStringLiteral(" ") + edition;
    page.galleryWord = Tr("Gallery");
    page.cameraWord = Tr("Kamera");
    host.MasterCamera(page.model, page.iso);
    page.isoWord = Tr("ISO");
    page.createdWith = Tr("created with");
    page.homePage = host.HomePage();
    page.date = QDate::currentDate().toString(Qt::TextDate);
    const QString pagePath = galleryFolder + QStringLiteral("/") + page.key + QStringLiteral(".html");
    WritePage(pagePath, PageText(page));
    host.OpenPage(QUrl::fromLocalFile(pagePath));
    return pagePath;
}

}  // namespace preset_gallery
