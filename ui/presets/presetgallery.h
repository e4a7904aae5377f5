#pragma once
// The preset gallery: the current image rendered with every preset the dock shows, saved as JPEG files
// in a new gallery folder beside the unprocessed image, and an HTML page that shows them four to a row
// with their titles. The page text is built here from plain values; the run drives the dock and the main
// window through IPresetRunHost (ui/presets/presetrun.h).
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <vector>

class IPresetRunHost;
class QWidget;

namespace preset_gallery {

// "<product> Gallery yyyyMMdd_hhmmss" for the given local time.
QString GalleryName(const QString& product, const QDateTime& now);
// The category key of the page and image folder: the checked button's key, or "gallery" for a key
// shorter than two characters (the empty key of "Alle"); made safe as a file name.
QString CategoryKey(const QString& checkedKey);

// One image of the page: its file name inside the image folder and its caption.
struct SGalleryImage {
    QString fileName;
    QString caption;
};

// File name of image n (0 the unprocessed image): "%03d_" with n, the caption made safe, ".jpg".
QString ImageFileName(int n, const QString& caption);

// Everything the page shows. Texts are plain (unescaped); the page writer escapes them.
struct SGalleryPage {
    QString title;        // product and edition
    QString galleryWord;  // translated "Gallery"
    QString key;          // category key
    QString cameraWord;   // translated "Kamera"
    QString model;        // camera model of the master exposure
    int iso = 0;          // its ISO value
    QString isoWord;      // translated "ISO"
    QString createdWith;  // translated "created with"
    QString homePage;     // the maker's address; linked only when it is an http or https URL
    QString date;         // today as text
    QString imageFolder;  // "images/<key>/"
    std::vector<SGalleryImage> images;
};

// The page as text: UTF-8 declared, every text HTML-escaped and every image path percent-encoded, the
// images in tables of four cells.
QString PageText(const SGalleryPage& page);
// Writes the page as UTF-8 through a write-then-rename; false when it could not be written.
bool WritePage(const QString& path, const QString& text);

// Whether the address may be linked from the page.
bool IsWebAddress(const QString& address);

// The run of the gallery button: asks for preview size and the target folder, renders every shown
// preset, writes the images and the page and opens it. Returns the page's path, empty when nothing was
// written (no image, no folder chosen).
QString Run(IPresetRunHost& host);

}  // namespace preset_gallery
