// The selective painter's mask generators (the AI sky mask and depth map of the current series image,
// the gradient presets drawn into a mask) and the saves of grey pictures and painter images: the depth
// map, masks, user textures and the composing image, all through one save dialog and the image writer.
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <functional>

#include "engine/core/boxblur.h"
#include "engine/core/params.h"
#include "engine/core/services/rescale.h"
#include "engine/core/shapes.h"
#include "engine/core/texslots.h"
#include "gui/kit/style.h"
#include "model/loading/dialog_memory.h"
#include "model/series.h"
#include "engine/ops/ai/aimasks.h"
#include "engine/ops/masks/mask_core.h"
#include "model/model_services.h"
#include "model/postprocessing/gradient_presets.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/questionbox.h"
#include "ui/mainwindow/seriescommands.h"
#include "ui/options/optionswindow.h"
#include "ui/progress/progress.h"

namespace {

// Both AI generators return this before the progress opens and before the mask is touched. Success
// is 0, and any other value the mask routine reports is passed on to the caller unchanged.
constexpr int kCancelled = -11;
constexpr int kNoSource = -2;
// The same number is registered in RunMaskGenerator and handed to the mask routines, so their
// progress reports land on the stage that was registered.
constexpr int kProgressStage = 50;
constexpr int kGradientSide = 80;  // the presets' picture, rescaled to the mask

// Runs one network mask routine inside its progress on the series image, which must have the mask's
// size; a mask the routine made is stretched to the full range. kNoSource without such an image.
int RunMaskGenerator(const HDRMainWindow& window, const char* title, int width, int height, unsigned short* mask,
                     const std::function<int(const uint16_t* source, MP_Params& params)>& routine)
{
    // The object lives until the function returns, so the stage, the title and every report of the
    // routine fall within its lifetime.
    HDRProgressThread progress(1, 0);
    HDRProgressThread::registerStage(kProgressStage, false);
    HDRProgressThread::setTitle(QCoreApplication::translate("ProgressWindowTitle", title));
    HDRProgressThread::postProgress(kProgressStage, 0.0f);
    int sw = 0, sh = 0;
    const uint16_t* source = window.seriesImageBuffer(sw, sh);
    // Starting from the failure code lets every unmet condition below fall through to the closing
    // progress report and one common return.
    int result = kNoSource;
    // The routine receives a single width and height for both buffers, so a source of another size
    // would be read with the wrong row length.
    if (mask != nullptr && source != nullptr && sw == width && sh == height) {
        MP_Params params;
        InitModelParams(params, 1.0f);
        result = routine(source, params);
        // This runs only after success. On failure the mask stays as the routine left it, and the
        // caller sees the non-zero result.
        if (result == 0) MP_normaliseMask(mask, width, height, &params);
    }
    HDRProgressThread::postProgress(kProgressStage, 1.0f);
    return result;
}

}  // namespace

int HDRMainWindow::createAISkyMask(QWidget* parent, int width, int height, unsigned short* mask)
{
    static const float kContour[] = {0.05f, 0.5f, 0.95f};
    const int choice = AskSeriesQuestion(
        parent != nullptr ? parent : this,
        {QMessageBox::Question, "KI Himmel Konturenschärfe Auswahl",
         "Welche Konturenschärfe soll bei der KI Himmelsmaskierung verwendet werden", {"Schwach", "Ausgewogen", "Intensiv"},
         1, 180, 30});
    // A negative answer must be caught here, because the answer is used as an array index in the
    // next step.
    if (choice < 0) return kCancelled;
    // One value steers both the network call and the later edge softening: answer 2, "Intensiv",
    // gives 0.95 to each.
    const float x = kContour[choice];
    // The lambda holds references to locals. That works because RunMaskGenerator calls it before
    // returning and doesn't keep it.
    const int result = RunMaskGenerator(*this, "KI Himmel Maskieren", width, height, mask,
                                        [&](const uint16_t* source, MP_Params& params) {
                                            return MP_calcAISkyMask(x, width, height, source, mask, &params,
                                                                    kProgressStage, 0, 1);
                                        });
    // Only a mask the network made is softened: after a failure the user's mask stays as it was.
    if (result == 0) series_commands::SoftenMaskEdge(mask, width, height, x);
    return result;
}

int HDRMainWindow::createAIDepthMap(QWidget* parent, int width, int height, unsigned short* mask)
{
    // Each answer picks a pair, passed to the network routine in this order: answer 1, "Weich",
    // gives 0.4 and 0.5. The rows must stay in the order of the button texts below.
    static const float kSoftness[3][2] = {{0.2f, 0.05f}, {0.4f, 0.5f}, {0.6f, 0.95f}};
    const int choice = AskSeriesQuestion(
        parent != nullptr ? parent : this,
        {QMessageBox::Question, "KI Depthmap Weichheit Auswahl",
         "Welche Stärke der Weichzeichnung soll für die KI Tiefenkarte verwendet werden?",
         {"Konturiert", "Weich", "Sehr weich"}, 1, 180, 30});
    if (choice < 0) return kCancelled;
    // The result goes straight back to the caller. Unlike the sky mask, no edge softening follows
    // here.
    return RunMaskGenerator(*this, "KI Tiefenkarte erzeugen", width, height, mask,
                            [&](const uint16_t* source, MP_Params& params) {
                                return MP_calcAIDepthMask(kSoftness[choice][0], kSoftness[choice][1], width, height,
                                                          source, mask, &params, kProgressStage, 0.0f, 1.0f);
                            });
}

// Draws the preset small, enlarges and blurs it, then merges it into the mask as mode says. The
// mask is written only in that last step, so a failed allocation or an unknown preset leaves it
// unchanged.
void HDRMainWindow::addGradientToMask(int index, unsigned short* mask, int width, int height, int mode)
{
    gradient_presets::SPreset preset;
    // The caller counts presets from 1, Get from 0: index 1 asks for preset 0.
    if (mask == nullptr || width <= 0 || height <= 0 || !gradient_presets::Get(index - 1, preset)) return;
    // The preset's shapes as a geometry control block, drawn into the small picture the chooser shows.
    float shapes[MP_GEOMETRY_SHAPES * MP_GEOMETRY_SHAPE_FLOATS] = {};
    // Source and target have different strides: kShapeValues floats are copied to the start of
    // each block of MP_GEOMETRY_SHAPE_FLOATS, and the rest of the block keeps its zeros. A preset
    // must not hold more than MP_GEOMETRY_SHAPES shapes, or the copy would run past the array.
    for (int s = 0; s < preset.shapeCount; ++s)
        std::copy(preset.shapes[s], preset.shapes[s] + gradient_presets::kShapeValues,
                  shapes + s * MP_GEOMETRY_SHAPE_FLOATS);
    uint16_t* picture = AllocPixels(kGradientSide, kGradientSide, 3);
    uint16_t* scaled = AllocPixels(width, height, 3);
    if (picture != nullptr && scaled != nullptr) {
        for (int y = 0; y < kGradientSide; ++y) {
            for (int x = 0; x < kGradientSide; ++x) {
                // The clamp comes before the conversion to 16 bits, since a float outside that
                // range has no defined result there. An opacity of 0.5 becomes 32767.5 and is cut
                // to 32767.
                const float o = std::clamp(MP_twGeometryOpacity(x, y, kGradientSide, kGradientSide, shapes, 0), 0.0f, 1.0f);
                // Three samples per pixel, rows without padding: x = 3, y = 2 starts at (2 * 80 +
                // 3) * 3 = 489.
                uint16_t* p = picture + (size_t(y) * kGradientSide + size_t(x)) * 3;
                p[0] = p[1] = p[2] = uint16_t(o * 65535.0f);
            }
        }
        // The square picture is fitted to width and height separately, so on a mask that isn't
        // square the gradient is stretched with it.
        MP_MT_RescaleImage(float(width), float(height), float(width), float(kGradientSide), float(kGradientSide), 0.0f,
                           0.0f, float(kGradientSide), float(kGradientSide), picture, scaled);
        // The blur grows with the longer side, as the enlarged pixels do: for 4000 by 3000 it is
        // 4000 / 20 + 1 = 201, while one small pixel spans 50 columns. The + 1 keeps it above zero
        // for sides under 20. Source and target are the same buffer.
        MP_MT_BoxBlurRGB48(std::max(width, height) / 20 + 1, 2, width, height, scaled, scaled, 6, 6);
        // Reading green alone is enough, because the picture was drawn with three equal channels.
        series_commands::CombineGreenIntoMask(scaled, mask, width, height, mode);
    }
    // Both buffers are released outside the condition, so when only one allocation succeeded that
    // one is still given back.
    FreePixels(picture);
    FreePixels(scaled);
}

// ---- Saving grey pictures, textures and composing images

namespace {

constexpr int kWriterStage = 4;
constexpr int kNoPath = -8;
constexpr int kNoUserTexture = -10;
constexpr int kWarningRefused = -99;
// User textures occupy slots 800 to 863, which map to indexes 0 to 63.
constexpr int kFirstUserTexture = 800;
constexpr int kUserTextures = 64;

// Every save of this group offers the same formats; the chosen ending decides what is written.
const QString& SaveFormats()
{
    // Qt separates the entries with ";;". The preselected filter a caller passes must match one
    // entry letter for letter, so a changed text here has to be changed in the callers too.
    static const QString formats = QStringLiteral("TIF 8-Bit (*.tif)") + QStringLiteral(";;Jpeg 8-Bit (*.jpg)") +
                                   QStringLiteral(";;Webp 8-Bit (*.webp)") + QStringLiteral(";;TIFF 16-Bit (*.tiff)") +
                                   QStringLiteral(";;PNG 16-Bit (*.png)");
    return formats;
}

// Holds the replacement for the save dialog. It is a static inside a function, so it exists from
// the first call on, whichever code asks first.
HDRMainWindow::ImageSaveChooser& SaveChooser()
{
    static HDRMainWindow::ImageSaveChooser chooser;
    return chooser;
}

// Set at start, cleared once the user accepts the composing-image warning.
bool s_bComposingWarningPending = true;

// The series' common file name (at most 30 characters), or "MyImage" when it has none.
QString SeriesName(const CExposureSeries* series)
{
    // A missing series is allowed and leads to the same fallback as a series without a common
    // name.
    const QString name = series != nullptr ? series->CommonFileName(30) : QString();
    return name.isEmpty() ? HDRMainWindow::tr("MyImage") : name;
}

}  // namespace

// A chooser set here replaces the Qt dialog for every save that goes through askImageSavePath.
// Passing an empty one brings the dialog back.
void HDRMainWindow::SetImageSaveChooser(ImageSaveChooser chooser) { SaveChooser() = std::move(chooser); }

void HDRMainWindow::ResetComposingWarning() { s_bComposingWarningPending = true; }

// Returns an empty string when the user cancels, which callers must treat as "do not save".
QString HDRMainWindow::askImageSavePath(const QString& caption, const QString& name, const QString& selected,
                                        bool withSourcePath)
{
    const QString resultsFolder = m_pOptionsWindow != nullptr ? m_pOptionsWindow->getResultsFolder() : QString();
    QString folder = resultsStartFolder();
    // The source folder takes precedence only if the caller asks for it and it is known; otherwise
    // the start folder stands.
    if (withSourcePath && !m_sSourcePath.isEmpty()) folder = m_sSourcePath;
    const QString proposed = folder + QLatin1Char('/') + name;
    // The dialog writes the filter the user picked into this copy. It isn't read afterwards,
    // because the file ending decides the format.
    QString filter = selected;
    const QString path = SaveChooser() ? SaveChooser()(caption, proposed, SaveFormats(), selected)
                                       : QFileDialog::getSaveFileName(this, caption, proposed, SaveFormats(), &filter);
    // The chosen path is remembered only while the options name no results folder, and a cancelled
    // dialog leaves the remembered one alone.
    if (!path.isEmpty() && resultsFolder.isEmpty())
        setLastDialogValue(path, QLatin1String(dialog_memory::kDialogPathKey), true);
    return path;
}

// Calls grey once per pixel, with indexes running row by row from 0 to width * height - 1, so the
// callback alone has to know the layout of its source.
void HDRMainWindow::saveGreyPicture(const QString& path, int width, int height, const QString& source,
                                    const std::function<uint16_t(int64_t pixel)>& grey, const char* text,
                                    const char* title)
{
    HDRProgressThread progress(1, 0);
    HDRProgressThread::registerStage(kWriterStage, false);
    PostText(kWriterStage, tr(text), 0);
    HDRProgressThread::setTitle(QCoreApplication::translate("ProgressWindowTitle", title));
    HDRProgressThread::postProgress(kWriterStage, 0.0f);
    uint16_t* picture = AllocPixels(width, height, 3);
    if (picture == nullptr) {
        // Nothing is written: an error, not an information line.
        PostText(kWriterStage, tr("Nicht genug RAM zum Speichern verfügbar."), 2);
    } else {
        // Widening before the multiplication matters: 50000 by 50000 is 2.5 billion pixels, more
        // than a 32-bit int holds.
        const int64_t pixels = int64_t(width) * height;
        for (int64_t i = 0; i < pixels; ++i) {
            const uint16_t v = grey(i);
            // The writer is given three samples per pixel, so grey is repeated: pixel 2 fills
            // samples 6, 7 and 8.
            picture[i * 3] = picture[i * 3 + 1] = picture[i * 3 + 2] = v;
        }
        saveImageFile(path, picture, 100, false, nullptr, width, height, source, nullptr);
        FreePixels(picture);
    }
    // Reached with and without a picture, so the stage is also completed when memory ran out.
    HDRProgressThread::postProgress(kWriterStage, 1.0f);
}

void HDRMainWindow::saveDepthMap()
{
    const CExposureSeries* series = m_pExposureSeries;
    // Tested before the dialog, so nobody is asked for a file name when there is no map to save.
    if (series == nullptr || series->m_pDepthMap == nullptr || series->m_iDepthMapWidth <= 0 ||
        series->m_iDepthMapHeight <= 0)
        return;
    const QString name = SeriesName(series) + QStringLiteral("_depthmap");
    const QString path =
        askImageSavePath(tr("Tiefenkarte speichern"), name, QStringLiteral("TIFF 16-Bit (*.tiff)"), false);
    // The dialog runs the event loop: the series may have gone meanwhile.
    series = m_pExposureSeries;
    if (path.isEmpty() || series == nullptr || series->m_pDepthMap == nullptr) return;
    // Taken from the series as it is after the dialog. The map has three samples per pixel and the
    // callback reads the middle one: pixel 2 comes from sample 2 * 3 + 1 = 7.
    const uint16_t* map = series->m_pDepthMap;
    saveGreyPicture(path, series->m_iDepthMapWidth, series->m_iDepthMapHeight, name,
                    [map](int64_t i) { return map[i * 3 + 1]; }, "Tiefenkarte wird gespeichert",
                    "Tiefenkarte speichern");
}

// The mask has one sample per pixel, unlike the depth map. It is read only after the dialog
// closes, so the caller must keep the buffer alive until this method returns.
void HDRMainWindow::saveMask(int width, int height, const uint16_t* mask)
{
    if (mask == nullptr || width <= 0 || height <= 0) return;
    const QString name = SeriesName(m_pExposureSeries) + QStringLiteral("_mask");
    const QString path = askImageSavePath(tr("Maske speichern"), name, QStringLiteral("TIFF 16-Bit (*.tiff)"), true);
    if (path.isEmpty()) return;
    saveGreyPicture(path, width, height, name, [mask](int64_t i) { return mask[i]; }, "Maske wird gespeichert",
                    "Maske speichern");
}

int HDRMainWindow::saveTextureImage(QString path, int slot)
{
    // The index also names the proposed file: slot 805 gives 5 and "Texture_005".
    const int index = slot - kFirstUserTexture;
    if (index < 0 || index >= kUserTextures) return kNoUserTexture;
    // A path supplied by the caller skips the dialog.
    if (path.isEmpty())
        path = askImageSavePath(tr("Textur als Bilddatei speichern"),
                                QString::asprintf("Texture_%03d", index), QStringLiteral("Jpeg 8-Bit (*.jpg)"), false);
    if (path.isEmpty()) return kNoPath;
    // The texture is queried after the dialog, so size, format and data describe the slot at the
    // time of writing.
    const int width = MP_GetTextureWidth(slot);
    const int height = MP_GetTextureHeight(slot);
    const int bytesPerPixel = MP_GetTextureBytesPerPixel(slot);
    const void* data = MP_GetTextureData(slot);
    // Accepted are three samples per pixel of either 8 bits (3 bytes) or 16 bits (6 bytes); the
    // two branches below rely on this.
    if (width <= 0 || height <= 0 || data == nullptr || (bytesPerPixel != 3 && bytesPerPixel != 6)) return 0;
    uint16_t* buffer = AllocPixels(width, height, 3);
    if (buffer == nullptr) return 0;
    const int64_t samples = int64_t(width) * height * 3;
    if (bytesPerPixel == 3) {
        // 8-bit samples become the high byte: 255 turns into 65280, not 65535.
        const auto* bytes = static_cast<const uint8_t*>(data);
        for (int64_t i = 0; i < samples; ++i) buffer[i] = uint16_t(bytes[i] << 8);
    } else {
        // A slot already holding 16-bit samples is written as it is.
        std::copy_n(static_cast<const uint16_t*>(data), samples, buffer);
    }
    saveImageFile(path, buffer, 100, false, nullptr, width, height, QString(), nullptr);
    FreePixels(buffer);
    return 0;
}

// The order is warning, path, writing: a refused warning ends the call before any file dialog
// appears.
int HDRMainWindow::saveComposingImage(QString path, const uint16_t* pixels, int width, int height)
{
    if (s_bComposingWarningPending) {
        // Hides the member tr inside this block, so the warning's texts are looked up in the
        // CExposureSeries context. The file dialog after the block uses the window's own
        // translations again.
        const auto tr = [](const char* key) { return QCoreApplication::translate("CExposureSeries", key); };
        QMessageBox box;
        // Both buttons have the reject role: closing the box is neither an accept nor a refusal.
        QPushButton* accept = box.addButton(tr("Akzeptieren"), QMessageBox::RejectRole);
        QPushButton* cancel = box.addButton(tr("Abbrechen"), QMessageBox::RejectRole);
        setGreenButtonStyle(accept);
        setRedButtonStyle(cancel);
        box.setIcon(QMessageBox::Warning);
        box.setText(tr("Composingbild speichern"));
        box.setInformativeText(tr("Composingbild speichern Warnung"));
        // The STYLE_ placeholders are not valid style sheet syntax and must be replaced before Qt
        // receives the text.
        box.setStyleSheet(GUI::Style().applyStyleSheetPlaceholders(
            QStringLiteral(
                "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } "
                "QPushButton { min-width:220px; min-height: 30px;  background-color: qlineargradient(x1: 0, y1: 0, "
                "x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid "
                "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 "
                "#STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; } "
                "QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
                "#STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; border: "
                "1px solid #STYLE_MAINCOLOR+3; }")));
        box.exec();
        // The buttons share a role, so only comparing the pointers tells them apart.
        if (box.clickedButton() == cancel) return kWarningRefused;
        // Only this button clears the flag. If the box is closed another way, the save goes on and
        // the warning appears again at the next one.
        if (box.clickedButton() == accept) s_bComposingWarningPending = false;
    }
    if (path.isEmpty())
        path = askImageSavePath(tr("Composingbild speichern"), tr("Mein Composingbild"),
                                QStringLiteral("Jpeg 8-Bit (*.jpg)"), false);
    if (path.isEmpty()) return kNoPath;
    if (pixels != nullptr && width > 0 && height > 0)
        saveImageFile(path, pixels, 100, false, nullptr, width, height, QString(), nullptr);
    return 0;
}
