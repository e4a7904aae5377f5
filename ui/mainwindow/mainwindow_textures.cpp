// The main window's user textures: the 64 texture files of the per-user set, their engine slots 800..863,
// and the texture database that saves and loads the whole set.
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>
#include <initializer_list>
#include <new>
#include <vector>

#include "engine/core/settings/calc.h"
#include "engine/core/settings/image.h"
#include "engine/core/texslots.h"
#include "gui/kit/style.h"
#include "model/loading/bitmap_convert.h"
#include "model/loading/image_reading.h"
#include "model/textures/tileable.h"
#include "model/loading/dialog_memory.h"
#include "model/textures/user_textures.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/options/optionswindow.h"
#include "ui/progress/progress.h"

namespace {

// The function-local static is created on first use and handed out by reference, so the setter and
// the two file-name methods work on one shared chooser. While it is empty it tests false and the
// Qt file dialogs are used.
HDRMainWindow::TextureDatabaseChooser& DatabaseChooser()
{
    static HDRMainWindow::TextureDatabaseChooser chooser;
    return chooser;
}

const QString kDatabaseFilter = QStringLiteral("Texture Database (*.tdb)");

// The engine pixels of a user slot when they are a whole 1024 x 1024 8-bit texture, else nullptr.
const uint8_t* UserSlotPixels(int slot)
{
    // All three tests have to hold before the pointer is handed out, because a texture of another
    // size or pixel format would be read with the wrong row length or past its end.
    if (MP_GetTextureWidth(slot) != user_textures::kSide || MP_GetTextureHeight(slot) != user_textures::kSide ||
        MP_GetTextureBytesPerPixel(slot) != 3)
        return nullptr;
    // The pointer goes on without a copy, so it is good only as long as the engine keeps the
    // texture of that slot.
    return static_cast<const uint8_t*>(MP_GetTextureData(slot));
}

}  // namespace

// The chooser is static, so it applies to every main window and to saving and opening alike.
// Setting an empty one brings the Qt dialogs back.
void HDRMainWindow::SetTextureDatabaseChooser(TextureDatabaseChooser chooser) { DatabaseChooser() = std::move(chooser); }

// Asks the disk and not the engine: a slot can still hold pixels after its file was removed. The
// range test comes first because the file name is made from the slot's distance to the first slot,
// for example slot 803 gives place 3.
bool HDRMainWindow::userTextureExists(int slot) const
{
    return user_textures::IsUserSlot(slot) &&
           QFileInfo::exists(user_textures::Folder(m_strUserDataFolder) +
                             user_textures::FileName(slot - user_textures::kFirstSlot));
}

// Returns -10 for a slot outside the user range and 0 otherwise, also when there was no file to
// delete. The engine texture stays loaded, but writeTextureDatabase leaves the place out because
// userTextureExists then answers false.
int HDRMainWindow::removeUserTexture(int slot)
{
    if (!user_textures::IsUserSlot(slot)) return -10;
    QFile::remove(user_textures::Folder(m_strUserDataFolder) + user_textures::FileName(slot - user_textures::kFirstSlot));
    return 0;
}

// Goes by the file names of the places, so other files in the folder stay. The engine slots are
// not freed here; reloadUserTextures does that.
void HDRMainWindow::removeAllUserTextures()
{
    for (int place = 0; place < user_textures::kPlaces; ++place)
        QFile::remove(user_textures::Folder(m_strUserDataFolder) + user_textures::FileName(place));
}

void HDRMainWindow::loadUserTexture(int slot)
{
    // A foreign slot is dropped silently here, while removeUserTexture and createTileableTexture
    // report it as -10.
    if (!user_textures::IsUserSlot(slot)) return;
    MP_UI_SetTextureRequired(slot, 1);
    loadTextureFile(user_textures::FileName(slot - user_textures::kFirstSlot), slot, user_textures::kSide,
                    user_textures::kSide, 6, 1, true);
}

void HDRMainWindow::reloadUserTextures()
{
    // All slots are freed before the first one is loaded. A place whose file has gone does not
    // keep its old picture, and the old set (up to 64 x 3 MB) is not held next to the new one.
    for (int place = 0; place < user_textures::kPlaces; ++place) MP_UI_FreeTexture(user_textures::kFirstSlot + place);
    for (int place = 0; place < user_textures::kPlaces; ++place) loadUserTexture(user_textures::kFirstSlot + place);
}


// An empty result means that no file was chosen. The caller adds the database extension, so the
// proposed name goes without one.
QString HDRMainWindow::getSaveTextureDatabaseFileName()
{
    // The dialogs start in the options' preset folder when it is set and remember their folder only
    // otherwise.
    const QString presets = m_pOptionsWindow != nullptr ? m_pOptionsWindow->presetPath() : QString();
    const bool remember = presets.isEmpty();
    const QString folder = remember ? getLastDialogValue(QLatin1String(dialog_memory::kDialogPathKey)) : presets;
    const QString caption = tr("Texturdatenbank speichern");
    const QString proposed = folder + QLatin1Char('/') + tr("My Texturdatabase");
    // Qt writes the filter the user picked back through the pointer, so it gets a copy and the
    // shared constant stays as it is.
    QString filter = kDatabaseFilter;
    // The first chooser argument tells the two uses apart: true for saving, false for opening.
    const QString path = DatabaseChooser() ? DatabaseChooser()(true, caption, proposed, kDatabaseFilter)
                                           : QFileDialog::getSaveFileName(this, caption, proposed, kDatabaseFilter, &filter);
    // A cancelled dialog gives an empty path, which must not replace the remembered folder. A
    // folder that came from the options is not remembered either, so it does not displace the
    // user's own last one.
    if (!path.isEmpty() && remember) setLastDialogValue(path, QLatin1String(dialog_memory::kDialogPathKey), true);
    return path;
}

QString HDRMainWindow::getOpenTextureDatabaseFileName()
{
    // The dialogs start in the options' preset folder when it is set and remember their folder only
    // otherwise.
    const QString presets = m_pOptionsWindow != nullptr ? m_pOptionsWindow->presetPath() : QString();
    const bool remember = presets.isEmpty();
    const QString folder = remember ? getLastDialogValue(QLatin1String(dialog_memory::kDialogPathKey)) : presets;
    const QString caption = tr("Texturdatenbank einladen");
    QString filter = kDatabaseFilter;
    // Opening hands over the bare folder, while saving also proposes a file name in it.
    const QString path = DatabaseChooser() ? DatabaseChooser()(false, caption, folder, kDatabaseFilter)
                                           : QFileDialog::getOpenFileName(this, caption, folder, kDatabaseFilter, &filter);
    if (!path.isEmpty() && remember) setLastDialogValue(path, QLatin1String(dialog_memory::kDialogPathKey), true);
    return path;
}

// A given path skips the dialog. -8 means that there is no path; other values come from
// writeTextureDatabase.
int HDRMainWindow::saveTextureDatabaseFile(QString path)
{
    if (path.isEmpty()) path = getSaveTextureDatabaseFileName();
    // Tested again after the dialog and before the extension is added, so that a cancelled dialog
    // cannot turn into a file name made of the extension alone.
    if (path.isEmpty()) return -8;
    return writeTextureDatabase(user_textures::WithDatabaseExtension(path));
}

// The mirror of saveTextureDatabaseFile with the same codes: -8 without a path, else the result of
// readTextureDatabase.
int HDRMainWindow::loadTextureDatabaseFile(QString path)
{
    if (path.isEmpty()) path = getOpenTextureDatabaseFileName();
    if (path.isEmpty()) return -8;
    return readTextureDatabase(user_textures::WithDatabaseExtension(path));
}

int HDRMainWindow::writeTextureDatabase(const QString& path)
{
    if (path.isEmpty()) return -8;
    constexpr int kStage = 29;
    // The progress object lives until the method returns, so the posts below fall within its
    // lifetime, those from the callback included.
    HDRProgressThread progress(1, 0);
    HDRProgressThread::registerStage(kStage, false);
    HDRProgressThread::setTitle(QCoreApplication::translate("ProgressWindowTitle", "Texturdatenbank speichern"));
    HDRProgressThread::postProgress(kStage, 0.0f);
    // The writer asks for the places one by one through the first callback and reports its
    // progress through the second. kStage is a constant expression, so the lambdas can use it
    // without a capture.
    const int result = user_textures::WriteDatabase(
        path,
        [this](int place) {
            const int slot = user_textures::kFirstSlot + place;
            // The pixels come from the engine slot and the file only decides whether the place
            // counts as used. Place 5 is slot 805: without its file, or with a texture that is not
            // 1024 x 1024 with 3 bytes per pixel, the callback gives nullptr.
            return userTextureExists(slot) ? UserSlotPixels(slot) : nullptr;
        },
        [](float fraction) { HDRProgressThread::postProgress(kStage, fraction); });
    if (result != 0) std::printf("Texture database not written: %s\n", path.toLatin1().constData());
    // Posted after a failure too, so the stage ends at 1 on both outcomes.
    HDRProgressThread::postProgress(kStage, 1.0f);
    return result;
}

int HDRMainWindow::readTextureDatabase(const QString& path)
{
    if (path.isEmpty()) return -8;
    constexpr int kStage = 30;
    HDRProgressThread progress(1, 0);
    HDRProgressThread::registerStage(kStage, false);
    HDRProgressThread::setTitle(QCoreApplication::translate("ProgressWindowTitle", "Texturdatenbank einladen"));
    HDRProgressThread::postProgress(kStage, 0.0f);
    // The reader gets only the user folder to unpack into. The engine slots keep their old pixels
    // until reloadUserTextures runs below.
    const int result = user_textures::ReadDatabase(path, user_textures::Folder(m_strUserDataFolder),
                                                   [](float fraction) { HDRProgressThread::postProgress(kStage, fraction); });
    HDRProgressThread::postProgress(kStage, 1.0f);
    // After a refused database the slots are not reloaded, so the textures in use stay as they
    // were.
    if (result != 0) {
        std::printf("Texture database refused: %s\n", path.toLatin1().constData());
        return result;
    }
    reloadUserTextures();
    return 0;
}

// ---- The tileable texture maker

namespace {

// This has to be the context named in the QT_TRANSLATE_NOOP marks of the callers. With another one
// the lookup finds nothing and the German source text is shown.
constexpr char kQuestionContext[] = "CExposureSeries";

// The key is a variable here, which Qt's text extraction cannot see. That is why the callers wrap
// their literals in QT_TRANSLATE_NOOP.
QString QuestionTr(const char* key) { return QCoreApplication::translate(kQuestionContext, key); }

// One of the maker's question boxes: the index of the chosen button, -1 for "Abbrechen", -2 when the box
// was closed without a choice.
int AskTileableQuestion(const char* text, std::initializer_list<const char*> info,
                        std::initializer_list<const char*> choices)
{
    QMessageBox box;
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(QuestionTr(text));
    box.setText(QuestionTr(text));
    QString informative;
    // The parts are joined without a separator, so line breaks between them have to be in the
    // texts themselves.
    for (const char* key : info) informative += QuestionTr(key);
    box.setInformativeText(informative);
    // Kept in the order of the choices, because the index found below is the answer and the
    // callers use it as an index into their tables.
    std::vector<QAbstractButton*> buttons;
    for (const char* choice : choices) buttons.push_back(box.addButton(QuestionTr(choice), QMessageBox::ActionRole));
    // As the only button with the reject role it is also what Qt takes for the Escape key, so
    // Escape answers -1 as well.
    QPushButton* cancel = box.addButton(QuestionTr("Abbrechen"), QMessageBox::RejectRole);
    setRedButtonStyle(cancel);
    // Either side is enough: 3840 x 2160 gets buttons 40 pixels high, 2560 x 1440 gets 30.
    const bool large = MP_UI_GetScreenWidth() >= 3264 || MP_UI_GetScreenHeight() > 1835;
    // The %1 is filled with the button height first; the colour and radius placeholders are
    // replaced afterwards in the finished text.
    box.setStyleSheet(GUI::Style().applyStyleSheetPlaceholders(
        QStringLiteral("QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } "
                       "QPushButton { min-width:190px; %1  background-color: qlineargradient(x1: 0, y1: 0, x2: 0, "
                       "y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid "
                       "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 "
                       "#STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; } "
                       "QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
                       "#STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; "
                       "border: 1px solid #STYLE_MAINCOLOR+3; }")
            .arg(large ? QStringLiteral("min-height: 40px;") : QStringLiteral("min-height: 30px;"))));
    box.exec();
    const QAbstractButton* clicked = box.clickedButton();
    if (clicked == nullptr) return -2;
    if (clicked == cancel) return -1;
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] == clicked) return int(i);
    return -2;
}

}  // namespace

// Asks its questions first and touches the slot's file and texture only at the end, so a cancelled
// run changes neither. Results: 0 done, -10 no user slot, -8 no picture chosen, -11 cancelled, -2
// out of memory, -1 picture not readable or texture not written.
int HDRMainWindow::createTileableTexture(QString path, int slot)
{
    if (!user_textures::IsUserSlot(slot)) return -10;
    if (path.isEmpty()) path = getOpenImageFileName();
    if (path.isEmpty()) return -8;

    // These three values hold when a question box is closed without a choice (-2): no edge
    // matching, structure 0.05, no evening of the brightness.
    int method = tileable::kNone;
    float structure = 0.05f;
    bool brightness = false;
    const int chosenMethod = AskTileableQuestion(
        QT_TRANSLATE_NOOP("CExposureSeries", "Automatischer Kantenangleich"),
        {QT_TRANSLATE_NOOP("CExposureSeries", "Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Kantenngleich StencilCopy"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Kantenngleich Radial"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Kantenngleich Symmetrie"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Kantenngleich Kein")},
        {QT_TRANSLATE_NOOP("CExposureSeries", "StencilCopy"), QT_TRANSLATE_NOOP("CExposureSeries", "Radial"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Symmetrie"), QT_TRANSLATE_NOOP("CExposureSeries", "Kein Kantenangleich")});
    // Only the cancel answer ends the work; -2 goes on with the default.
    if (chosenMethod == -1) return -11;
    // The order must follow the buttons above: the third button, "Symmetrie", gives index 2 and so
    // kSymmetry. A new button needs its entry at the same position.
    constexpr int kMethodOfButton[] = {tileable::kStencilCopy, tileable::kRadial, tileable::kSymmetry, tileable::kNone};
    if (chosenMethod >= 0) method = kMethodOfButton[chosenMethod];
    // The structure size is asked for this method alone; the others pass the default 0.05 on to
    // MatchEdges.
    if (method == tileable::kStencilCopy) {
        const int size = AskTileableQuestion(
            QT_TRANSLATE_NOOP("CExposureSeries", "Strukturgröße"),
            {QT_TRANSLATE_NOOP("CExposureSeries", "Welche Art von Strukturen wollen Sie angleichen?"),
             QT_TRANSLATE_NOOP("CExposureSeries", "Infotext sehr feine Strukturen"),
             QT_TRANSLATE_NOOP("CExposureSeries", "Infotext feine Strukturen"),
             QT_TRANSLATE_NOOP("CExposureSeries", "Infotext grobe Strukturen")},
            {QT_TRANSLATE_NOOP("CExposureSeries", "sehr feine Strukturen"),
             QT_TRANSLATE_NOOP("CExposureSeries", "feine Strukturen"),
             QT_TRANSLATE_NOOP("CExposureSeries", "grobe Strukturen")});
        if (size == -1) return -11;
        // In button order again: "feine Strukturen" is index 1 and gives 0.06.
        constexpr float kSizes[] = {0.03f, 0.06f, 0.1f};
        if (size >= 0) structure = kSizes[size];
    }
    const int even = AskTileableQuestion(
        QT_TRANSLATE_NOOP("CExposureSeries", "Helligkeitsangleich"),
        {QT_TRANSLATE_NOOP("CExposureSeries", "Soll ein automatischer Helligkeitsangleich durchgeführt werden?"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Infotext automatischer Helligkeitsangleich")},
        {QT_TRANSLATE_NOOP("CExposureSeries", "Helligkeit angleichen"),
         QT_TRANSLATE_NOOP("CExposureSeries", "nicht angleichen")});
    if (even == -1) return -11;
    // Only the first button is 0, so "nicht angleichen" (1) and a closed box (-2) both mean no.
    brightness = even == 0;

    std::vector<uint16_t> a, b;
    try {
        // Three 16-bit channels per pixel. The cast comes first so that the product is worked out
        // in size_t and not in int.
        a.resize(size_t(tileable::kSide) * tileable::kSide * 3);
        b.resize(a.size());
    } catch (const std::bad_alloc&) {
        return -2;
    }

    constexpr int kStage = 1;
    HDRProgressThread progress(1, 0);
    HDRProgressThread::registerStage(kStage, false);
    HDRProgressThread::setTitle(QCoreApplication::translate("ProgressWindowTitle", "Textur erzeugen"));
    HDRProgressThread::postProgress(kStage, 0.0f);
    const auto post = [](float fraction) { HDRProgressThread::postProgress(kStage, fraction); };

    FIBITMAP* bitmap = LoadImageToFiBitmap(path, nullptr);
    post(0.25f);
    // The photo is stretched to the texture's square, whatever its proportions.
    FIBITMAP* rescaled = bitmap != nullptr ? FreeImage_Rescale(bitmap, tileable::kSide, tileable::kSide, FILTER_CATMULLROM)
                                           : nullptr;
    // Only the rescaled copy is needed from here on. Released before the test below, so the source
    // is also freed when rescaling fails.
    if (bitmap != nullptr) FreeImage_Unload(bitmap);
    if (rescaled == nullptr) {
        std::printf("TextureCreate: %s cannot be read\n", path.toLatin1().constData());
        post(1.0f);
        return -1;
    }
    post(0.35f);
    ConvertFiBitmapToRGB48(rescaled, a.data(), true);
    FreeImage_Unload(rescaled);
    post(0.4f);
    // Works in place and before the edges are matched, so that MatchEdges sees the brightness the
    // texture will have.
    if (brightness) tileable::EvenBrightness(a.data());
    post(0.45f);
    if (MP_UI_GetVerbose() != 0) std::printf("TextureCreate Mode:%d\n", method);
    // Both buffers have the same size; the finished texture is taken from the first one below. The
    // return value is kept in the member.
    m_iLastTileableStencils = tileable::MatchEdges(a.data(), b.data(), method, structure, post);

    // The new texture replaces the old file only once it is complete.
    const QString folder = user_textures::Folder(m_strUserDataFolder);
    QDir().mkpath(folder);
    const bool written = user_textures::WriteTextureFile(folder + user_textures::FileName(slot - user_textures::kFirstSlot), a.data());
    post(0.8f);
    // At this point the engine slot has not been touched, so after a failed write the old texture
    // stays in use.
    if (!written) {
        std::printf("TextureCreate: texture of slot %d not written\n", slot);
        post(1.0f);
        return -1;
    }
    // Freed only after the new file is on disk, then loaded from that file like any other user
    // texture.
    MP_UI_FreeTexture(slot);
    post(0.85f);
    loadUserTexture(slot);
    post(0.99f);
    post(1.0f);
    return 0;
}
