#pragma once
// The before-and-after wipe of the web animation: 14 frames in which a vertical border moves across the
// picture between the merged series image ("before") and the finished result ("after"), the frame sizes
// of the web page and of the movie, and the web page that loops the frames once per second. Plain values
// in and out; the main window's commands (mainwindow_webanimation.cpp) drive dialogs, files and progress.
#include <QDateTime>
#include <QPoint>
#include <QSize>
#include <QString>
#include <cstdint>

namespace web_animation {

constexpr int kFrameCount = 14;
constexpr int kDelayMs = 1000;
constexpr int kMovieWidth = 800;
constexpr int kMovieHeight = 600;

// Size of the page's frames for a w x h picture: portraits taller than 1024 become 1024 high, other
// pictures wider than 1280 become 1280 wide, the rest keep their size (single-precision quotients,
// truncated; never below 1 x 1).
QSize FrameSize(int width, int height);

// Column of the border in frame i (0..13) of a picture w wide: 0, w/5 .. 4w/5 while the result comes in
// (frames 0..4), 0 while the result is shown (5..9), w/5 .. 4w/5 while the merged image comes back
// (10..13).
int BorderColumn(int frame, int width);

// Composes frame i of the wipe into out (w x h, interleaved 16-bit RGB): in frames 0..4 the columns left
// of the border come from result and the others from merged, in frames 5..13 the other way round. Rows
// run in bands on the engine's task pool. result may be merged itself.
void ComposeFrame(const uint16_t* merged, const uint16_t* result, uint16_t* out, int width, int height,
                  int frame);

// Where a w x h picture goes in the movie's 800 x 600 canvas: the fitted size (at least 1 x 1) and its
// top-left corner, centred.
struct SMovieArea {
    QSize size;
    QPoint origin;
};
SMovieArea MovieArea(int width, int height);

// The line of title and author that the page shows and the movie burns in: the title alone, the author
// alone, or "title - author"; empty when both are.
QString HeadingText(const QString& title, const QString& author);

// "<product>_html_yyyyMMdd_hhmmss" and "<product>_yyyyMMdd_hhmmss" for the given local time.
QString FolderName(const QString& product, const QDateTime& now);
QString MovieName(const QString& product, const QDateTime& now);
// The movie's path: the chosen one with ".mov" appended unless it already ends so (any letter case).
QString MoviePath(const QString& chosen);

// What the page shows. Texts are plain; the page escapes them.
struct SPage {
    QString pageTitle;    // product, edition and version
    QString heading;      // HeadingText; no heading line when empty
    QString createdWith;  // translated "Erstellt mit"
    QString homePage;     // the maker's address, linked only when it is an http or https URL
    QString date;         // today and now, as text
    QString time;
};

// The maker's address as the page links it: the setting with "http://" in front unless it names its
// scheme; empty when the result is not an http or https address.
QString PageLinkAddress(const QString& homePageSetting);

// The page, one line per "\n": the script that shows the next frame a second after the last one loaded,
// the visible image, the 14 hidden frames of "ImageSequence/", the date and the link. Declares UTF-8.
QString PageText(const SPage& page);

}  // namespace web_animation
