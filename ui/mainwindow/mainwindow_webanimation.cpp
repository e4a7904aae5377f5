// The web animation of the current image: the before-and-after wipe written as JPEG frames with a page
// that loops them in a browser, or packed into a small Motion-JPEG QuickTime movie with the title burnt
// in. Both take the merged series image as "before" and the picture the result save would write as
// "after".
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <iostream>
#include <utility>

#include "engine/core/buffers.h"
#include "engine/core/services/rescale.h"
#include "engine/core/tasks.h"
#include "gui/base/buffers.h"
#include "gui/base/program.h"
#include "gui/base/progress_report.h"
#include "model/loading/crop_compose.h"
#include "model/loading/dialog_memory.h"
#include "ui/exposure/exposuredock.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/mjpegmovie.h"
#include "ui/mainwindow/webanimation.h"
#include "ui/options/optionswindow.h"
#include "ui/presets/presetgallery.h"
#include "ui/progress/progress.h"
#include "ui/statistics/statistic.h"

namespace web_animation {

// Fits an image into the page's frame size with its aspect kept, and never enlarges it. A portrait
// image higher than 1024 is cut to that height, so 4000 x 6000 becomes 682 x 1024. Anything else
// is limited by its width, so 6000 x 4000 becomes 1280 x 853. A square image counts as landscape
// here and can end up 1280 x 1280.
QSize FrameSize(int width, int height)
{
    int w = width, h = height;
    if (height > width && height > 1024) {
        w = int(float(width) * 1024.0f / float(height));
        h = 1024;
    } else if (width > 1280) {
        w = 1280;
        h = int(float(height) * 1280.0f / float(width));
    }
    // The truncation above can reach zero for extreme strips: 20000 x 10 gives a height of
    // int(0.64). At least one pixel a side keeps the scaled buffer and the JPEG from being empty.
    return QSize(std::max(w, 1), std::max(h, 1));
}

// Gives the first pixel column that belongs to the right-hand picture. For a width of 1280, frames
// 0 to 4 yield 0, 256, 512, 768 and 1024, and frames 10 to 13 yield 256 to 1024 again. The missing
// fifth step of each wipe is the full picture that follows it: frames 5 to 9 for the first wipe,
// frame 0 of the next round for the second.
int BorderColumn(int frame, int width)
{
    // Frames 0..4 move the border k = 0..4 fifths in, 5..9 keep it at 0, 10..13 move it 1..4 fifths in.
    const int k = frame <= 4 ? frame : frame <= 9 ? 0 : frame - 9;
    // The product is formed in 64 bits, so a large width cannot overflow before the division.
    return int(int64_t(k) * width / 5);
}

namespace {

// Read-only job description shared by all bands of one frame. The pointers are borrowed, and each
// addresses rows of width * 3 values without padding.
struct SComposeShared {
    const uint16_t* left;   // the picture left of the border
    const uint16_t* right;  // the picture from the border on
    uint16_t* out;
    int width;
    int border;
};

// Handles the rows from first_row up to but not including end_row. Each row is written only by the
// band that owns it, so the bands need no locking.
void ComposeRows(TaskFuncParams t)
{
    const auto& s = *static_cast<const SComposeShared*>(t.shared);
    const size_t rowValues = size_t(s.width) * 3;
    // Counts values, not pixels: with a width of 1000 and a border at 400, 1200 values come from
    // the left picture and the remaining 1800 from the right one.
    const size_t leftValues = size_t(s.border) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        // Widened before multiplying, because the offset into a large image can exceed the range
        // of int.
        const size_t row = size_t(y) * rowValues;
        if (leftValues > 0) std::memcpy(s.out + row, s.left + row, leftValues * sizeof(uint16_t));
        std::memcpy(s.out + row + leftValues, s.right + row + leftValues, (rowValues - leftValues) * sizeof(uint16_t));
    }
}

}  // namespace

// Builds one full-size frame of the wipe. The output must be a buffer of its own, since rows are
// copied with memcpy, but merged and result may be the same pointer.
void ComposeFrame(const uint16_t* merged, const uint16_t* result, uint16_t* out, int width, int height, int frame)
{
    // The two pictures swap sides after frame 4. Up to there the result grows from the left over
    // the merged image; from frame 5 on the merged image is on the left. As the border is 0 in
    // frames 5 to 9, those show the result alone, and frames 10 to 13 bring the merged image back
    // in from the left.
    SComposeShared shared{frame <= 4 ? result : merged, frame <= 4 ? merged : result, out, width,
                          BorderColumn(frame, width)};
    // The job description lives on this stack frame, so the bands must be finished with it when
    // this call returns.
    MP_MT_RunBands(&ComposeRows, MP_MT_Task(&shared), height);
}

// Finds the largest area of the image's aspect inside the fixed movie canvas, and its position
// there. Unlike FrameSize it also enlarges small images. The width must not be zero, because it is
// a divisor.
SMovieArea MovieArea(int width, int height)
{
    int q = kMovieWidth;
    int p = int(float(height) * float(kMovieWidth) / float(width));
    // Filling the full width made the picture too high, so the width shrinks by the same factor
    // that brings the height down to the canvas.
    if (p > kMovieHeight) {
        q = int(float(q) * float(kMovieHeight) / float(p));
        p = kMovieHeight;
    }
    // The limits guarantee a non-empty area that lies inside the canvas with an origin of zero or
    // more. The row copies in exportWebAnimationVideo rely on this and check no bounds themselves.
    q = std::clamp(q, 1, kMovieWidth);
    p = std::clamp(p, 1, kMovieHeight);
    // With an odd remainder the halving rounds down, so the extra black line falls on the right or
    // at the bottom.
    return {QSize(q, p), QPoint((kMovieWidth - q) / 2, (kMovieHeight - p) / 2)};
}

// The separator appears only between two non-empty parts. With both empty the result is empty, and
// PageText then leaves the heading line out.
QString HeadingText(const QString& title, const QString& author)
{
    if (!title.isEmpty() && !author.isEmpty()) return title + QStringLiteral(" - ") + author;
    return title.isEmpty() ? author : title;
}

// The name resolves to one second: two exports into the same folder within that second get the
// same name and therefore write into the same directory.
QString FolderName(const QString& product, const QDateTime& now)
{
    return product + QStringLiteral("_html_") + now.toString(QStringLiteral("yyyyMMdd_HHmmss"));
}

// Carries no extension on purpose of the caller's flow: the name is only a proposal for the
// dialog, and MoviePath completes whatever comes back.
QString MovieName(const QString& product, const QDateTime& now)
{
    return product + QLatin1Char('_') + now.toString(QStringLiteral("yyyyMMdd_HHmmss"));
}

// Appends the extension unless it is there in any letter case: "clip.MOV" stays as it is, "clip"
// becomes "clip.mov" and "clip.avi" becomes "clip.avi.mov".
QString MoviePath(const QString& chosen)
{
    return chosen.endsWith(QLatin1String(".mov"), Qt::CaseInsensitive) ? chosen : chosen + QStringLiteral(".mov");
}

// Turns the translated home page setting into a link target. An empty return value means that
// there is no usable link, and PageText then writes the product name as plain text.
QString PageLinkAddress(const QString& homePageSetting)
{
    const QString setting = homePageSetting.trimmed();
    // Only a scheme followed by "://" counts, so a host name with a port, such as "host:8080", is
    // not taken for another scheme and still gets the prefix. The expression is static, so it is
    // built once.
    static const QRegularExpression schemed(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    const bool web = setting.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
                     setting.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    // A setting that names another scheme ("file://...") is not made a web address by a prefix.
    if (!web && schemed.match(setting).hasMatch()) return QString();
    const QString address = web ? setting : QStringLiteral("http://") + setting;
    return preset_gallery::IsWebAddress(address) ? address : QString();
}

// Assembles the whole page as text. Its image paths are relative to the page, so the export folder
// can be moved as a unit, and they have to match the file names exportWebAnimation writes.
QString PageText(const SPage& page)
{
    // Texts passed in from outside, such as title and author, go through this before they enter
    // the markup; otherwise a "<" or "&" in a title would be read as HTML.
    const auto html = [](const QString& text) { return text.toHtmlEscaped(); };
    QString t;
    const auto line = [&t](const QString& text) { t += text + QLatin1Char('\n'); };
    line(QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                        "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">"));
    line(QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\">"));
    line(QStringLiteral("<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />"));
    line(QStringLiteral(" <title>") + html(page.pageTitle) + QStringLiteral("</title>"));
    line(QStringLiteral("<SCRIPT language=\"JavaScript\">;"));
    line(QStringLiteral("var DelayMs = %1;").arg(kDelayMs));
    line(QStringLiteral("var AnimationArr = new Array ();"));
    line(QStringLiteral("    AnimationArr[0] = new Array ();"));
    // The script's array holds the frame count in slot 1, the index of the current frame in slot 2
    // and the timer handle in slot 3.
    line(QStringLiteral("    AnimationArr[0][1] = %1;").arg(kFrameCount));
    line(QStringLiteral("    AnimationArr[0][2] = 0;"));
    line(QStringLiteral("    AnimationArr[0][3] = null;"));
    // Next advances before it shows, so the first switch goes to frame 1. Frame 0 is already on
    // screen, because the img element names it in the markup.
    line(QStringLiteral("function StartAnimation() {"));
    line(QStringLiteral("    for (var i = 0; i < AnimationArr.length; i++)"));
    line(QStringLiteral("        Next(i);"));
    line(QStringLiteral("}"));
    line(QStringLiteral("function ShowImage(idx) {"));
    line(QStringLiteral("    var ImageAnimator = window.document.getElementById(\"Animation\");"));
    line(QStringLiteral("    var CurrentImage = window.document.getElementById(\"FP\" + AnimationArr[0][2]);"));
    // The handler is set before the source, so that the load event of an image already in the
    // cache is not missed. That event starts the timer for the next frame, which means the delay
    // counts from the moment a frame has loaded.
    line(QStringLiteral("    ImageAnimator.onload = NextImage;"));
    line(QStringLiteral("    ImageAnimator.src = CurrentImage.src;"));
    line(QStringLiteral("}"));
    line(QStringLiteral("function Next(idx) {"));
    line(QStringLiteral("    AnimationArr[idx][2]++;"));
    // Wraps after the last frame: when the index reaches the frame count it returns to 0, and the
    // loop closes on the plain merged image.
    line(QStringLiteral("    if (AnimationArr[idx][2] > AnimationArr[idx][1]-1)"));
    line(QStringLiteral("        AnimationArr[idx][2] = 0;"));
    line(QStringLiteral("    ShowImage(idx);"));
    line(QStringLiteral("}"));
    line(QStringLiteral("function NextImage(idx) {"));
    // As a load handler the function receives an event object rather than an index. Parsing that
    // gives NaN, and the index falls back to 0, the only animation on the page.
    line(QStringLiteral("    if (isNaN(parseInt(idx)))"));
    line(QStringLiteral("        idx = 0;"));
    line(QStringLiteral("    AnimationArr[idx][3] = window.setTimeout('Next('+idx+')', DelayMs);"));
    line(QStringLiteral("}"));
    line(QStringLiteral("</SCRIPT>"));
    line(QStringLiteral("<style>"));
    line(QStringLiteral("    BR.clear {"));
    line(QStringLiteral("        height: 2px;"));
    line(QStringLiteral("        font-size: 2px;"));
    line(QStringLiteral("        clear: both;"));
    line(QStringLiteral("    }"));
    line(QStringLiteral("    #LoadAllImages {"));
    line(QStringLiteral("        display: none;"));
    line(QStringLiteral("    }"));
    // Both boxes share one style; the second one additionally gets "display: none", so the image
    // inside it takes no space on the page.
    for (const char* id : {"ImageStart", "resolution"}) {
        line(QStringLiteral("    #%1 {").arg(QLatin1String(id)));
        line(QStringLiteral("        float: left;"));
        line(QStringLiteral("        margin: 0 0px;"));
        line(QStringLiteral("        padding: 3px;"));
        line(QStringLiteral("        border: 3px solid #808080;"));
        if (std::strcmp(id, "resolution") == 0) line(QStringLiteral("        display: none;"));
        line(QStringLiteral("    }"));
    }
    line(QStringLiteral("</style>"));
    line(QStringLiteral("</head>"));
    line(QStringLiteral("<body bgcolor=\"#272727\">"));
    line(QStringLiteral("<font face=Arial,Verdana>"));
    if (!page.heading.isEmpty())
        line(QStringLiteral(" <font size=\"6\" color=\"#cfcfcf\"> ") + html(page.heading) + QStringLiteral("</br>"));
    line(QStringLiteral("<div id=\"frame\">"));
    line(QStringLiteral(" <br class=\"clear\" />"));
    line(QStringLiteral(" <div id=\"content\">"));
    line(QStringLiteral("  <br class=\"clear\"/>"));
    line(QStringLiteral("  <div id=\"images-container\">"));
    line(QStringLiteral("    <div id='ImageStart'><img src=\"ImageSequence/0000.jpg\" id=\"Animation\" align=\"left\" "
                        "valign=\"top\" /></div>"));
    line(QStringLiteral("    <div id='resolution'><img src=\"ImageSequence/0000.jpg\" /></div>"));
    line(QStringLiteral("    <br class=\"clear\"/>"));
    line(QStringLiteral("  </div>"));
    line(QStringLiteral(" <br class=\"clear\"/>"));
    line(QStringLiteral(" </div>"));
    line(QStringLiteral(" <br class=\"clear\"/>"));
    line(QStringLiteral("</div>"));
    QString hidden = QStringLiteral("<div id=\"LoadAllImages\">");
    // These hidden images make the browser load every frame up front. ShowImage looks them up as
    // "FP" plus the index and copies their source, so the ids must run from 0 to kFrameCount - 1
    // without a gap.
    for (int n = 0; n < kFrameCount; ++n)
        hidden += QString::asprintf(" <img src=\"ImageSequence/%04d.jpg\" id=\"FP%d\"/>", n, n);
    line(hidden + QStringLiteral("</div>"));
    line(QStringLiteral(" <font size=\"4\" color=\"#cfcfcf\">") + html(page.date) + QStringLiteral(", ") +
         html(page.time) + QStringLiteral("</font></br></br>"));
    const QString link = PageLinkAddress(page.homePage);
    const QString product = html(page.pageTitle);
    // The link is escaped as well, since a quotation mark in it would end the href attribute
    // early.
    line(QStringLiteral(" <font size=\"5\" color=\"#cfcfcf\">") + html(page.createdWith) + QLatin1Char(' ') +
         (link.isEmpty() ? product : QStringLiteral("<a href=\"") + html(link) + QStringLiteral("\">") + product +
                                         QStringLiteral("</a>")) +
         QStringLiteral("</font></br>"));
    line(QStringLiteral("</font>"));
    line(QStringLiteral("</body>"));
    line(QStringLiteral("<SCRIPT language=\"JavaScript\">"));
    // The window's load event waits for the page's images, the hidden ones included, so the
    // animation starts with its frames at hand.
    line(QStringLiteral("    window.onload = function() \t{"));
    line(QStringLiteral("        StartAnimation();"));
    line(QStringLiteral("    }"));
    line(QStringLiteral("</SCRIPT>"));
    line(QStringLiteral("</html>"));
    return t;
}

}  // namespace web_animation

namespace {

QString ProductName() { return Program::ProductName(); }

// The frames' buffers of one export, allocated together; false when any cannot be had.
bool Allocate(std::initializer_list<std::pair<Helper::CRGB48Buffer*, QSize>> buffers)
{
    try {
        // The buffers are created in the order given. If one fails, those before it stay allocated
        // until the caller's local variables go out of scope.
        for (const auto& [buffer, size] : buffers) buffer->Create(size, Helper::eCP_NO_CLEAR);
    } catch (const std::exception&) {
        std::cout << "HDRMainWindow::exportWebAnimation() -> Not enough memory for the frames." << std::endl;
        return false;
    }
    return true;
}

}  // namespace

// Replaces the file dialogs of the two exports by functions that receive the dialog title and a
// start path. An empty function brings the normal dialog back, and an empty string returned by a
// chooser counts as cancelled.
void HDRMainWindow::setWebAnimationChoosers(WebAnimationChooser folder, WebAnimationChooser movie)
{
    m_WebAnimFolderChooser = std::move(folder);
    m_WebAnimMovieChooser = std::move(movie);
}

// Supplies both pictures at one common size, which ComposeFrame requires. It fails only when there
// is no merged image. The pointers refer to buffers owned elsewhere and must not be freed by the
// caller.
bool HDRMainWindow::webAnimationSources(const uint16_t*& merged, const uint16_t*& result, int& width,
                                        int& height) const
{
    merged = seriesImageBuffer(width, height);
    // The merged image is the fallback for "after". If it stays, both sides are the same picture
    // and the animation shows no visible change.
    result = merged;
    if (merged == nullptr) return false;
    // The same picture the result save writes: the merged image while the exposure dock is shown, else
    // the render's working buffer, which is taken only when it holds a picture of the series' size.
    const bool fromSeries = m_pExposureSeriesDock != nullptr && m_pExposureSeriesDock->isVisibleTo(this);
    if (!fromSeries) {
        int w = 0, h = 0;
        const uint16_t* rendered = resultImageBuffer(w, h);
        // A render of a different size, for instance one made at reduced resolution, would be read
        // with the wrong row length, so it is ignored.
        if (rendered != nullptr && w == width && h == height) result = rendered;
    }
    return true;
}

void HDRMainWindow::exportWebAnimation(int quality, const QString& author, const QString& title)
{
    std::cout << "HDRMainWindow::exportWebAnimation() -> quality " << quality << ", author \"" << author.toStdString()
              << "\", title \"" << title.toStdString() << "\"" << std::endl;
    MP_ClearBuffer();
    const uint16_t* merged = nullptr;
    const uint16_t* result = nullptr;
    int width = 0, height = 0;
    // Without a merged image there is nothing to animate, and the export ends before any dialog
    // appears.
    if (!webAnimationSources(merged, result, width, height)) return;
    const QSize frameSize = web_animation::FrameSize(width, height);
    Helper::CRGB48Buffer composed, scaled;
    // Memory is claimed before the folder is asked for, so that nobody picks a target for an
    // export that cannot run.
    if (!Allocate({{&composed, QSize(width, height)}, {&scaled, frameSize}})) return;

    const QString dialogTitle = tr("Speicherpfad auswählen");
    const QString start = resultsStartFolder();
    const QString folder = m_WebAnimFolderChooser
                               ? m_WebAnimFolderChooser(dialogTitle, start)
                               : QFileDialog::getExistingDirectory(this, dialogTitle, start, QFileDialog::ShowDirsOnly);
    // Cancelling leaves no trace: the usage counter, the progress display and the new directory
    // all come after this point.
    if (folder.isEmpty()) return;
    if (m_pHDRStatistic != nullptr) m_pHDRStatistic->addValue(QStringLiteral("m_iWebAnimCreated"), 1);

    HDRProgressThread progress(1, 0);
    HDRProgressThread::registerStage(CATEGORY_ANIMATION, false);
    HDRProgressThread::setTitle(QCoreApplication::translate("ProgressWindowTitle", "Web-Animation"));

    // Taken once, so the folder name and the date and time printed on the page agree however long
    // the frames take.
    const QDateTime now = QDateTime::currentDateTime();
    const QString product = ProductName();
    const QString target = QDir(folder).filePath(web_animation::FolderName(product, now));
    const QString sequence = target + QStringLiteral("/ImageSequence");
    // Creates the export folder and the sequence folder inside it in one call. A folder that
    // already exists counts as success.
    if (!QDir().mkpath(sequence)) {
        HDRProgressThread::postText(CATEGORY_ANIMATION, tr("Der Ordner kann nicht angelegt werden: ") + sequence, 2);
        HDRProgressThread::postProgress(CATEGORY_ANIMATION, 1.0f);
        return;
    }

    for (int i = 0; i < web_animation::kFrameCount; ++i) {
        // The wipe is composed at full size and scaled afterwards, so the border column refers to
        // the original width and not to the frame's.
        web_animation::ComposeFrame(merged, result, composed.GetData(), width, height, i);
        MP_MT_RescaleImage(float(frameSize.width()), float(frameSize.height()), float(frameSize.width()), float(width),
                           float(height), 0.0f, 0.0f, float(width), float(height), composed.GetData(),
                           scaled.GetData());
        // A frame that cannot be written is reported by the writer; the others still go out.
        saveImageFile(sequence + QString::asprintf("/%04d.jpg", i), scaled.GetData(), quality, false, nullptr,
                      frameSize.width(), frameSize.height(), QString(), nullptr);
        // The last frame ends at 0.995; the remaining step to 1.0 is posted once the page has been
        // dealt with.
        HDRProgressThread::postProgress(CATEGORY_ANIMATION, float(i + 1) / float(web_animation::kFrameCount) * 0.995f);
    }

    web_animation::SPage page;
    // All three parts are filled in by a single arg call, so a "%1" occurring inside one of them
    // is not replaced by the next.
    page.pageTitle = QStringLiteral("%1 %2 - %3")
                         .arg(product, QCoreApplication::translate("Program", "QUORREL VERSION_PRO"),
                              Program::ClientVersionText());
    page.heading = web_animation::HeadingText(title, author);
    page.createdWith = tr("Erstellt mit");
    page.homePage = tr("HomepageURL NEUTRAL");
    page.date = now.date().toString(Qt::TextDate);
    page.time = now.time().toString(Qt::TextDate);
    const QString pagePath = target + QStringLiteral("/Web.html");
    // QSaveFile writes to a temporary file and puts it in place only on commit. If opening or
    // writing fails, the commit is skipped and no half-written page appears under the final name.
    QSaveFile file(pagePath);
    // The text is encoded as UTF-8 because the page declares that charset in its head.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(web_animation::PageText(page).toUtf8()) >= 0 &&
                         file.commit();
    if (!written)
        HDRProgressThread::postText(CATEGORY_ANIMATION, tr("Die Seite kann nicht geschrieben werden: ") + pagePath, 2);
    HDRProgressThread::postProgress(CATEGORY_ANIMATION, 1.0f);
    // The frames on disk stay even when the page failed, but the browser is opened only for a
    // complete page.
    if (written) QDesktopServices::openUrl(QUrl::fromLocalFile(pagePath));
}

void HDRMainWindow::exportWebAnimationVideo(int quality, const QString& author, const QString& title)
{
    std::cout << "HDRMainWindow::exportWebAnimationVideo() -> quality " << quality << ", author \"" << author.toStdString()
              << "\", title \"" << title.toStdString() << "\"" << std::endl;
    MP_ClearBuffer();
    const uint16_t* merged = nullptr;
    const uint16_t* result = nullptr;
    int width = 0, height = 0;
    if (!webAnimationSources(merged, result, width, height)) return;
    const web_animation::SMovieArea area = web_animation::MovieArea(width, height);
    const QSize canvasSize(web_animation::kMovieWidth, web_animation::kMovieHeight);
    Helper::CRGB48Buffer composed, scaled, canvas;
    // Three stages need three buffers: the full-size composition, the picture scaled to its area,
    // and the movie canvas that takes it between black margins.
    if (!Allocate({{&composed, QSize(width, height)}, {&scaled, area.size}, {&canvas, canvasSize}})) return;

    const QDateTime now = QDateTime::currentDateTime();
    const QString product = ProductName();
    const QString dialogTitle = tr("Video speichern");
    const QString proposal = resultsStartFolder() + QLatin1Char('/') + web_animation::MovieName(product, now);
    const QString chosen = m_WebAnimMovieChooser ? m_WebAnimMovieChooser(dialogTitle, proposal)
                                                 : QFileDialog::getSaveFileName(this, dialogTitle, proposal,
                                                                                QStringLiteral(";;Quicktime (*.mov)"));
    if (chosen.isEmpty()) return;
    if (m_pHDRStatistic != nullptr) m_pHDRStatistic->addValue(QStringLiteral("m_iVideoCreated"), 1);

    // One subtitle description serves all frames. Its text may be empty when neither title nor
    // author is given.
    SCropData subtitle;
    subtitle.bInUse = true;
    subtitle.iSizeStep = 0;
    subtitle.bBottom = true;
    subtitle.bBackground = true;
    subtitle.strText = web_animation::HeadingText(title, author);

    HDRProgressThread progress(1, 0);
    HDRProgressThread::registerStage(CATEGORY_ANIMATION, false);
    HDRProgressThread::setTitle(QCoreApplication::translate("ProgressWindowTitle", "Video"));
    // The frame files go into this folder before they reach the movie, so it has to exist before
    // the loop starts.
    QDir().mkpath(m_strUserDataFolder);

    // Each frame is written as a JPEG file with the subtitle burnt in; the movie takes the files' bytes.
    CMJpegMovie movie(web_animation::kMovieWidth, web_animation::kMovieHeight);
    QStringList temporary;
    // Canvas and scaled picture have different row lengths, so the copy below has to go row by row
    // with its own stride for each.
    const size_t canvasRow = size_t(canvasSize.width()) * 3;
    const size_t areaRow = size_t(area.size.width()) * 3;
    for (int i = 0; i < web_animation::kFrameCount; ++i) {
        web_animation::ComposeFrame(merged, result, composed.GetData(), width, height, i);
        MP_MT_RescaleImage(float(area.size.width()), float(area.size.height()), float(area.size.width()), float(width),
                           float(height), 0.0f, 0.0f, float(width), float(height), composed.GetData(),
                           scaled.GetData());
        uint16_t* frame = canvas.GetData();
        // The canvas is reused for every frame and the copy touches only the picture area, so
        // clearing it first is what makes the margins black.
        std::fill(frame, frame + canvasRow * size_t(canvasSize.height()), uint16_t(0));
        // Row y of the picture lands in canvas row origin.y + y, starting origin.x pixels, or
        // three times as many values, from the left.
        for (int y = 0; y < area.size.height(); ++y)
            std::memcpy(frame + size_t(area.origin.y() + y) * canvasRow + size_t(area.origin.x()) * 3,
                        scaled.GetData() + size_t(y) * areaRow, areaRow * sizeof(uint16_t));
        const QString path = QDir(m_strUserDataFolder).filePath(QString::asprintf("%04d.jpg", i));
        // Noted before the save is attempted, so that a file left incomplete by a failed save is
        // removed too.
        temporary << path;
        // A frame that could not be written stays in the movie as an empty sample, never as an older
        // file of the same name.
        if (saveImageFile(path, frame, quality, false, nullptr, canvasSize.width(), canvasSize.height(), QString(),
                          &subtitle))
            movie.addFrameFile(path);
        else
            movie.addFrame(QByteArray());
        HDRProgressThread::postProgress(CATEGORY_ANIMATION, float(i + 1) / float(web_animation::kFrameCount) * 0.995f);
    }

    const QString moviePath = web_animation::MoviePath(chosen);
    // The frame files are still in place while the movie is written; the clean-up has to stay
    // behind this call.
    const bool written = movie.write(moviePath);
    // Runs whether or not the movie was written, so a failed export leaves no frames behind. Files
    // that were not created are skipped, and a failed removal is only logged.
    for (const QString& path : temporary) {
        if (!QFileInfo::exists(path)) continue;
        const bool removed = QFile::remove(path);
        std::cout << "Removed: " << (removed ? 1 : 0) << " - " << path.toLatin1().constData() << std::endl;
    }
    if (!written)
        HDRProgressThread::postText(CATEGORY_ANIMATION, tr("Das Video kann nicht geschrieben werden: ") + moviePath, 2);
    // Posted after success and failure alike, so the display reaches its end in both cases.
    HDRProgressThread::postProgress(CATEGORY_ANIMATION, 1.0f);
    // The player is asked only for a movie that exists.
    if (written) QDesktopServices::openUrl(QUrl::fromLocalFile(moviePath));
}
