// The LUT area's makers: a LUT from the colours of an image file, from the current result, from the
// difference between the unprocessed series picture and the result, a new identity LUT, stepping through
// the source picture's folder, the size and type buttons, and Hald images in both directions.
#include "ui/postprocessing/postprocessingdock.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>

#include <cstdio>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/lattice.h"
#include "engine/core/mathutil.h"
#include "engine/core/services/display.h"
#include "engine/core/services/rescale.h"
#include "gui/base/progress_report.h"
#include "gui/kit/buttons.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/edits.h"
#include "gui/kit/screen.h"
#include "gui/kit/style.h"
#include "model/loading/bitmap_convert.h"
#include "model/loading/dialog_memory.h"
#include "model/loading/image_reading.h"
#include "model/loading/image_writer.h"
#include "model/lut/hald.h"
#include "model/lut/lut_from_image.h"
#include "model/lut/lut_from_images.h"
#include "model/model_services.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/options/optionswindow.h"
#include "ui/presets/presetsdock.h"
#include "ui/preview/imagepreview.h"
#include "ui/progress/progress.h"

namespace {

// Rich text, so that Qt wraps a long tip such as a file path with blanks in it.
QString DockTip(const QString& text) { return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>"); }

// The message-box style of the program's choice boxes with buttons at least width x height pixels.
QString ChoiceBoxStyle(int width, int height)
{
    // The two sizes are filled in by arg() before the style sees the text, so the #STYLE
    // placeholders pass through arg() unchanged and are replaced afterwards.
    return GUI::Style().applyStyleSheetPlaceholders(
        QStringLiteral("QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } "
                       "QPushButton { min-width:%1px; min-height: %2px;  background-color: qlineargradient(x1: 0, "
                       "y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px "
                       "solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 "
                       "#STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; } "
                       "QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
                       "#STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; "
                       "border: 1px solid #STYLE_MAINCOLOR+3; }")
            .arg(width)
            .arg(height));
}

// The button sizes for plain notices with a single button, larger on a large screen.
QString NoticeStyle()
{
    return QLatin1String(GUI::IsLargeScreen() ? "QPushButton{min-width:80px; min-height: 30px}"
                                              : "QPushButton{min-width:50px; min-height: 20px}");
}

// 250, 150 or 80 by the desktop's screen class: the thumbnail's height is half of it plus 120.
int ScreenClassValue()
{
    switch (GUI::CurrentScreenClass()) {
    case GUI::eSCREEN_LARGE: return 250;
    case GUI::eSCREEN_MEDIUM: return 150;
    default: return 80;
    }
}

// Turns a failed allocation into a return value, so a huge picture can be refused without an
// exception leaving a slot. On success the vector holds count zeroed elements, on failure it is
// empty.
template <typename T>
bool TryAllocate(std::vector<T>& v, size_t count)
{
    try {
        v.assign(count, T());
        return true;
    } catch (const std::bad_alloc&) {
        v.clear();
        return false;
    }
}

// Writes three 16-bit values per pixel. The main window does the saving if there is one; otherwise
// the picture goes straight to the writer with default format options, so an export works with the
// dock alone.
bool WritePicture(const QString& path, const uint16_t* pixels, int width, int height)
{
    if (g_pMainWindow != nullptr)
        return g_pMainWindow->saveImageFile(path, pixels, 100, false, nullptr, width, height, QString(), nullptr);
    SImageWriteRequest request;
    request.path = path;
    request.pixels = pixels;
    request.width = width;
    request.height = height;
    return SaveImageFile(request, SFileFormatOptions());
}

}  // namespace

// ---- LUT from an image

int HDRPostProcessingDockWidget::getLUTCreateTypes() const
{
    // The result is a bit set, though the type buttons let one be active at a time. It is 0 if
    // none is checked.
    int types = 0;
    if (m_pLUTType1Button->isChecked()) types |= lut_from_image::eType1;
    if (m_pLUTType2Button->isChecked()) types |= lut_from_image::eType2;
    if (m_pLUTType3Button->isChecked()) types |= lut_from_image::eType3;
    return types;
}

// The common way from an image file to a LUT: load, analyse, build the lattice, show the
// thumbnail, render. An empty path asks the user for a file. With reset false the resetLUT() call
// is left out, as when stepping through a folder. A failed or cancelled load skips the building,
// but the display is still refreshed because the LUT may have been reset.
void HDRPostProcessingDockWidget::LoadLUTFromImage(const QString& path, bool reset)
{
    // Size and types are read before the reset, so nothing the reset does to the controls can
    // alter this run.
    const int n = getLUTCreateSize();
    const int types = getLUTCreateTypes();
    std::vector<uint16_t> work;
    // Tried before the file dialog: without the work buffer no file is asked for and the load
    // below is skipped.
    const bool allocated = TryAllocate(work, size_t(3) * lut_from_image::kWorkPixels);
    if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->waitForPreviews();
    if (reset) resetLUT();
    // A LUT made from a picture is no database entry, so the box goes to item 0, silently to keep
    // its slot from loading something.
    GUI::SetComboIndexSilent(m_pLUTComboBox, 0, true);

    QString file = path;
    if (allocated && file.isEmpty())
        file = g_pMainWindow != nullptr
                   ? g_pMainWindow->getOpenImageFileName()
                   : QFileDialog::getOpenFileName(this, tr("Bild einladen"), lutUserFolder());
    int fileWidth = 0, fileHeight = 0;
    // The picture is loaded into a square of this side length whatever its shape. The file's own
    // width and height come back separately and are needed later to give the thumbnail its
    // proportions.
    const int side = lut_from_image::kWorkSide;
    const bool loaded =
        allocated && !file.isEmpty() &&
        (g_pMainWindow != nullptr
             ? g_pMainWindow->loadImageToBuffer(file, side, side, work.data(), &fileWidth, &fileHeight, true)
             : LoadImageToBuffer(file, side, side, work.data(), work.size(), &fileWidth, &fileHeight, false)) == kLoadOk;
    if (loaded) {
        // One kind of separator from here on, for the title taken from the path as well as for the
        // stored path.
        file.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const lut_from_image::SAnalysis analysis = lut_from_image::Analyse(work.data(), lut_from_image::kWorkPixels, n);
        QString title = lut_from_image::TitleOfPath(file);
        if (title.isEmpty()) title = tr("My LUT Savename");
        // The lattice is built in place, inside m_LUT; setLUT() is then given that same memory
        // along with the size and the title.
        lut_from_image::BuildLattice(analysis, types, m_LUT.lattice());
        m_LUT.setLUT(n, m_LUT.lattice(), title);
        // The stored path is what the arrow, size and type buttons start from; without it they do
        // nothing.
        m_LUT.setImagePath(file);
        showLUTThumbnail(work.data(), fileWidth, fileHeight, file);
    }
    updateLUTArea();
    invalidateAndUpdate(true, true);
    if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->updatePresetPreviews(1);
}

// Brings the square work picture back to the file's proportions at thumbnail size. If memory runs
// out it returns early and the former thumbnail stays; the LUT itself is complete by then.
void HDRPostProcessingDockWidget::showLUTThumbnail(const uint16_t* work, int fileWidth, int fileHeight,
                                                  const QString& path)
{
    // Derived from the file's size, not from the work picture, which is square for each file.
    const QSize size = lut_from_image::ThumbnailSize(fileWidth, fileHeight, ScreenClassValue());
    std::vector<uint16_t> small;
    QImage picture;
    try {
        picture = QImage(size, QImage::Format_RGB32);
    } catch (const std::bad_alloc&) {
        return;
    }
    if (picture.isNull() || !TryAllocate(small, size_t(3) * size.width() * size.height())) return;
    const float side = float(lut_from_image::kWorkSide);
    MP_MT_RescaleImage(float(size.width()), float(size.height()), float(size.width()), side, side, 0.0f, 0.0f, side,
                       side, work, small.data());
    // Rows of a 32-bit QImage are 4-byte aligned already: the ARGB words go straight in.
    MP_ConvertRGB48ToARGB32(size.width(), size.height(), small.data(), reinterpret_cast<uint32_t*>(picture.bits()));
    m_pLUTImageLabel->setPixmap(QPixmap::fromImage(picture));
    m_pLUTImageLabel->setAlignment(Qt::AlignCenter);
    m_pLUTImageLabel->setToolTip(DockTip(path));
    m_pLUTImageLabel->adjustSize();
}

void HDRPostProcessingDockWidget::lutLoadFromImageButtonClicked() { LoadLUTFromImage(QString(), true); }

// One fixed name, so a new result replaces the one before. The writer and the loader below both
// ask here and thus agree on the file.
QString HDRPostProcessingDockWidget::lutTempResultPath() const
{
    return QDir(lutUserFolder()).filePath(QStringLiteral("tempResultImage.jpg"));
}

// Takes the detour over a file, so the result runs through the same loading and analysis as any
// other picture. The LUT's source path then names that temporary file, and the size and type
// buttons read it again.
void HDRPostProcessingDockWidget::lutLoadFromActualImageButtonClicked()
{
    if (g_pMainWindow == nullptr) return;
    // The picture on screen with the size its buffer really holds, so the writer never reads past it.
    int width = 0, height = 0;
    const uint16_t* pixels = g_pMainWindow->shownImageBuffer(width, height);
    if (pixels == nullptr || width <= 0 || height <= 0) return;
    // The folder may not exist yet; mkpath() also succeeds if it does.
    QDir().mkpath(lutUserFolder());
    if (!g_pMainWindow->saveImageFile(lutTempResultPath(), pixels, 100, false, nullptr, width, height, QString(),
                                      nullptr))
        return;
    LoadLUTFromImage(lutTempResultPath(), true);
}

// The arrows pass -1 and 1, the size and type buttons 0. Since LoadLUTFromImage() reads those
// buttons anew, going through it is how a changed size or type takes effect.
void HDRPostProcessingDockWidget::lutLoadIndexAddImage(qint32 step)
{
    // Without a source picture there is no folder to browse.
    if (m_LUT.imagePath().isEmpty()) return;
    const QString next = lut_from_images::BrowseImage(m_LUT.imagePath(), step);
    if (next.isEmpty()) return;
    LoadLUTFromImage(next, false);
}

void HDRPostProcessingDockWidget::lutPrevImageButtonClicked() { lutLoadIndexAddImage(-1); }
void HDRPostProcessingDockWidget::lutNextImageButtonClicked() { lutLoadIndexAddImage(1); }

// Makes a row of checkable buttons act as a choice of exactly one and tells whether the choice
// changed. With 25 active, a click on 32 returns true and unchecks 25; a second click on 32
// returns false and checks it again, so nothing is rebuilt for it.
bool HDRPostProcessingDockWidget::checkOnlySender(QObject* sender, const QList<QPushButton*>& buttons)
{
    auto* clicked = qobject_cast<QPushButton*>(sender);
    // The sender is null if the slot was called directly and not by a signal; the buttons then
    // stay as they are.
    if (clicked == nullptr || !buttons.contains(clicked)) return false;
    // Qt toggled the button before the slot: unchecked means the active choice was clicked again.
    const bool changed = clicked->isChecked();
    // Checking a button from code emits no clicked(), so a slot connected to that signal isn't
    // entered again.
    for (QPushButton* b : buttons) b->setChecked(b == clicked);
    return changed;
}

void HDRPostProcessingDockWidget::lutSizeButtonClicked()
{
    // sender() is valid only while a slot runs on a signal, so it is read here and passed on.
    if (checkOnlySender(sender(), {m_pLUTSize17Button, m_pLUTSize25Button, m_pLUTSize32Button, m_pLUTSize64Button}))
        lutLoadIndexAddImage(0);
}

void HDRPostProcessingDockWidget::lutTypeButtonClicked()
{
    if (checkOnlySender(sender(), {m_pLUTType1Button, m_pLUTType2Button, m_pLUTType3Button})) lutLoadIndexAddImage(0);
}

// Returns true if the caller may go on. With no options window, or with safety questions switched
// off there, it agrees without asking.
bool HDRPostProcessingDockWidget::lutAskSafety(const QString& title, const QString& text)
{
    const HDROptionsWindow* options = HDROptionsWindow::instance();
    if (options == nullptr || !options->askSafetyQuestions()) return true;
    HDRMessageBox box(this, QMessageBox::Question, title, text, tr("Ja"), tr("Nein"));
    box.setStyleSheet(QLatin1String(GUI::IsLargeScreen() ? "QPushButton{min-width:110px; min-height: 30px}"
                                                         : "QPushButton{min-width:80px; min-height: 20px}"));
    box.exec();
    return box.isFirstButtonClicked();
}

// Replaces the LUT by an identity lattice, which maps each colour to itself and so is a neutral
// start for the sliders.
void HDRPostProcessingDockWidget::lutCreateNewButtonClicked()
{
    if (m_LUT.hasLUT() &&
        !lutAskSafety(tr("LUT neu erstellen"),
                      tr("Wollen Sie einen neuen leeren LUT Fotostil erstellen und Ihre aktuellen Einstellungen verwerfen?")))
        return;
    lutApply([this] {
        resetLUT();
        constexpr int n = 32;
        float* lattice = m_LUT.lattice();
        for (int b = 0; b < n; ++b)
            for (int g = 0; g < n; ++g)
                for (int r = 0; r < n; ++r) {
                    // Red runs fastest, then green, then blue, with three floats per point. At n =
                    // 32 one step in red moves 3 floats, one in green 96 and one in blue 3072; the
                    // lattice needs room for 3 * 32 * 32 * 32 = 98304 floats.
                    float* e = lattice + 3 * (r + n * (g + n * b));
                    // Dividing by n - 1 puts the first point at exactly 0 and the last, 31 / 31,
                    // at exactly 1, so the full range is covered.
                    e[0] = float(r) / float(n - 1);
                    e[1] = float(g) / float(n - 1);
                    e[2] = float(b) / float(n - 1);
                }
        m_LUT.setLUT(n, lattice, tr("LUT Name create new"));
    });
}

// ---- The difference LUT

bool HDRPostProcessingDockWidget::makeLUTFromImageDifference(const uint16_t* processed, int processedWidth,
                                                             int processedHeight, const uint16_t* unprocessed,
                                                             int width, int height, QString* refusal)
{
    // Missing pictures and a failed allocation return false without a text. The refusal is filled
    // for pictures of different size alone, and the caller may pass null for it.
    if (processed == nullptr || unprocessed == nullptr || width <= 0 || height <= 0) return false;
    if (processedWidth != width || processedHeight != height) {
        // Both pictures are read pixel by pixel: a result of another size would be read past its end.
        if (refusal != nullptr)
            *refusal = tr("Das Ergebnis (%1 x %2) und das Bild der Serie (%3 x %4) sind verschieden groß; "
                          "es wurde kein LUT erzeugt.")
                           .arg(processedWidth)
                           .arg(processedHeight)
                           .arg(width)
                           .arg(height);
        return false;
    }
    // Allocated before the progress display starts and before m_LUT is written, so a failure here
    // leaves the LUT as it was.
    std::unique_ptr<lut_from_images::CDifferenceLattice> lattice;
    try {
        lattice = std::make_unique<lut_from_images::CDifferenceLattice>();
    } catch (const std::bad_alloc&) {
        return false;
    }
    HDRProgressThread progress(1, 0);
    HDRProgressThread::registerStage(CATEGORY_LUTCREATE, false);
    HDRProgressThread::setTitle(tr("LUT Fotostil erzeugen"));
    HDRProgressThread::postProgress(CATEGORY_LUTCREATE, 0.0f);
    // The steps build on one another and must keep this order: start, first pass, exposure passes,
    // filling, result. Up to the last one the work stays in the helper object.
    lattice->Start();
    HDRProgressThread::postProgress(CATEGORY_LUTCREATE, 0.05f);
    lattice->FirstPass(unprocessed, processed, width, height);
    HDRProgressThread::postProgress(CATEGORY_LUTCREATE, 0.1f);
    const double stamp = MP_GetTimeStamp();
    // Maps the passes' own share of 0 to 1 onto 0.1 to 0.9 of the whole bar; half done shows as
    // 0.5.
    lattice->ExposurePasses(unprocessed, processed, width, height, [](float done) {
        HDRProgressThread::postProgress(CATEGORY_LUTCREATE, 0.1f + 0.8f * done);
    });
    // The width is widened before the multiplication, so the pixel count can't overflow an int.
    std::printf("Multiple Exposures: %d ms - Ystep: %d\n", int(MP_GetElapsedTime(stamp)),
                lut_from_images::RowStep(int64_t(width) * height));
    std::fflush(stdout);
    lattice->Fill();
    HDRProgressThread::postProgress(CATEGORY_LUTCREATE, 0.98f);
    lattice->Result(m_LUT.lattice());
    m_LUT.setLUT(lut_from_images::kDifferenceSize, m_LUT.lattice(), tr("Dateiname LUT from Difference"));
    // This LUT comes from no single file. The empty path makes lutLoadIndexAddImage() return at
    // once, so the arrow, size and type buttons don't replace it.
    m_LUT.setImagePath(QString());
    return true;
}

// Moves the whole look of the result into a LUT. It switches preview and real-time mode off,
// compares the shown result with the series picture, and puts both modes back in reverse order. A
// refusal is kept until the end and shown once the modes are restored.
void HDRPostProcessingDockWidget::lutCreateFromImageDifferenceButtonClicked()
{
    // Cleared before the box opens, so the explanation appears once while the flag isn't set
    // again.
    if (m_bLUTDifferenceInfo) {
        m_bLUTDifferenceInfo = false;
        QMessageBox box;
        box.setIcon(QMessageBox::Information);
        QPushButton* next = box.addButton(tr("Weiter"), QMessageBox::AcceptRole);
        setGreenButtonStyle(next);
        box.setText(tr("LUT from Image Difference Infobox Überschrift"));
        box.setInformativeText(tr("LUT from Image Difference Infobox Inhalt"));
        box.setStyleSheet(ChoiceBoxStyle(180, 30));
        box.exec();
    }
    if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->waitForPreviews();
    HDRImagePreview* preview = g_pMainWindow != nullptr ? g_pMainWindow->imagePreview() : nullptr;
    // Full-size pictures: preview mode off for the run, then as it was.
    const bool previewWas = PreviewMode();
    if (previewWas && preview != nullptr) preview->previewModeButton()->toggle();
    // Without a preview the state counts as off, so the tests further down have nothing to
    // restore.
    const bool realTimeWas = preview != nullptr && preview->realTimeButton()->isChecked();
    if (realTimeWas) preview->realTimeButton()->toggle();

    // The result with the size it really holds: a work buffer that no full-size render filled is smaller
    // than the series picture and is refused before anything is changed.
    int pw = 0, ph = 0, sw = 0, sh = 0;
    const uint16_t* processed = g_pMainWindow != nullptr ? g_pMainWindow->shownImageBuffer(pw, ph) : nullptr;
    const uint16_t* unprocessed = g_pMainWindow != nullptr ? g_pMainWindow->seriesImageBuffer(sw, sh) : nullptr;
    QString refusal;
    // Called here merely to compose the refusal: with unequal sizes it returns before touching
    // m_LUT. A 1500 x 1000 result against a 6000 x 4000 series picture thus ends with a message
    // and the old LUT still in place.
    if (processed != nullptr && unprocessed != nullptr && (pw != sw || ph != sh)) {
        makeLUTFromImageDifference(processed, pw, ph, unprocessed, sw, sh, &refusal);
    } else {
        resetLUT();
        // The look moves into the LUT: the other finishing settings go back to neutral only when the LUT
        // was made, so a failure loses nothing of the look but the LUT it replaces.
        if (processed != nullptr && unprocessed != nullptr &&
            makeLUTFromImageDifference(processed, pw, ph, unprocessed, sw, sh, &refusal)) {
            // The main window needs no test in this block, as processed can be non-null only if it
            // exists.
            updateLUTArea();
            resetAllAdjustments(false);
            g_pMainWindow->recalculateHDR(false, false);
        }
        // Done before the update, so the new render already runs with the user's real-time
        // setting.
        if (preview != nullptr && preview->realTimeButton()->isChecked() != realTimeWas)
            preview->realTimeButton()->toggle();
        invalidateAndUpdate(true, true);
    }
    // Serves the refused case, which skipped the restoring above. After the other branch it
    // compares again and toggles only if the state differs.
    if (preview != nullptr && preview->realTimeButton()->isChecked() != realTimeWas)
        preview->realTimeButton()->toggle();
    if (preview != nullptr && PreviewMode() != previewWas) preview->previewModeButton()->toggle();
    if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->updatePresetPreviews(1);
    if (!refusal.isEmpty()) {
        HDRMessageBox box(this, QMessageBox::Information, tr("LUT Fotostil erzeugen"), refusal, QString(), tr("Ok"));
        box.setStyleSheet(NoticeStyle());
        box.exec();
    }
}

// ---- Hald images

QString HDRPostProcessingDockWidget::haldSuggestedName(int points) const
{
    // A LUT titled Warm with 64 points gives Warm_Hald-64; the file dialog's filter stands for the
    // suffix.
    return m_LUT.title() + QStringLiteral("_Hald-") + QString::number(points);
}

// Writes the LUT as a picture: an identity Hald image is sent through the LUT, so each pixel ends
// up holding the output for its own colour. Returns false without a LUT, for an unsupported number
// of points, or if memory or writing fails.
bool HDRPostProcessingDockWidget::exportHaldImage(const QString& path, int points)
{
    const int side = hald::SideOfPoints(points);
    if (!m_LUT.hasLUT() || side == 0) return false;
    std::vector<uint16_t> picture;
    // The picture has one pixel per lattice point: 64 points give 64 * 64 * 64 = 262144 pixels, a
    // square of 512. At 256 points the side is 4096 and the buffer takes about 100 MB, hence the
    // guarded allocation.
    if (!TryAllocate(picture, size_t(3) * side * side)) return false;
    hald::FillIdentity(points, picture.data());
    // The controls are read first, then the working lattice is computed from them, then the
    // picture is mapped through it. In another order the export would miss the latest slider
    // positions.
    readLUTControls();
    m_LUT.computeWorkingLattice();
    MP_calcLUTtoImage(side, side, m_LUT.size(), m_LUT.workingLattice(), getLUTLayerMode(), picture.data());
    return WritePicture(path, picture.data(), side, side);
}

void HDRPostProcessingDockWidget::lutSaveHaldButtonClicked()
{
    if (!m_LUT.hasLUT()) {
        // The lattice lookup needs a LUT of at least two points: nothing to write.
        HDRMessageBox box(this, QMessageBox::Information, tr("kein LUT vorhanden"),
                          tr("Es ist kein LUT vorhanden, der als Hald-Bild gespeichert werden könnte."), QString(),
                          tr("Ok"));
        box.setStyleSheet(NoticeStyle());
        box.exec();
        return;
    }
    QMessageBox question;
    QPushButton* b25 = question.addButton(tr("25 Stuetzpunkte"), QMessageBox::ActionRole);
    QPushButton* b64 = question.addButton(tr("64 Stuetzpunkte"), QMessageBox::ActionRole);
    QPushButton* b256 = question.addButton(tr("256 Stuetzpunkte"), QMessageBox::ActionRole);
    QPushButton* cancel = question.addButton(tr("Abbrechen"), QMessageBox::RejectRole);
    setGreenButtonStyle(b64);
    setRedButtonStyle(cancel);
    question.setIcon(QMessageBox::Question);
    question.setText(tr("Hald-Bild Groesse"));
    question.setInformativeText(tr("In welcher Groesse soll das Hald-Bild gespeichert werden?"));
    question.setStyleSheet(ChoiceBoxStyle(150, 30));
    question.exec();
    // Escape lands here too, since Qt takes the single button with the reject role as the escape
    // button.
    if (question.clickedButton() == cancel) return;
    // Cancel is ruled out above, so what is neither 25 nor 256 is 64.
    const int points = question.clickedButton() == b25 ? 25 : question.clickedButton() == b256 ? 256 : 64;
    (void)b64;

    const HDROptionsWindow* options = HDROptionsWindow::instance();
    const QString results = options != nullptr ? options->getResultsFolder() : QString();
    const QString remembered =
        dialog_memory::GetLastDialogValue(lutUserFolder(), QLatin1String(dialog_memory::kDialogPathKey));
    // The results folder of the options goes first, then the folder remembered from an earlier
    // dialog, then the home folder.
    const QString folder = !results.isEmpty() ? results : (!remembered.isEmpty() ? remembered : QDir::homePath());
    QString filter = QStringLiteral("TIF 8-Bit (*.tif)");
    const QString path = QFileDialog::getSaveFileName(this, tr("LUT als Hald-Bild speichern"),
                                                      folder + QLatin1Char('/') + haldSuggestedName(points),
                                                      QStringLiteral("TIF 8-Bit (*.tif);;PNG 16-Bit (*.png)"), &filter);
    if (path.isEmpty()) return;
    // With a results folder set the remembered one isn't consulted, so it is left unchanged.
    if (results.isEmpty())
        dialog_memory::SetLastDialogValue(lutUserFolder(), path, QLatin1String(dialog_memory::kDialogPathKey), true);
    exportHaldImage(path, points);
}

// Reads a Hald picture back into a lattice. The bitmap belongs to this function once loaded, and
// both ways out below release it. The current LUT is replaced only after the picture has been
// accepted and converted.
bool HDRPostProcessingDockWidget::importHaldImage(const QString& path, bool showMessage)
{
    FIBITMAP* bitmap = g_pMainWindow != nullptr ? g_pMainWindow->LoadImageToFiBitmap(path, nullptr)
                                                : ::LoadImageToFiBitmap(path, nullptr);
    if (bitmap == nullptr) return false;
    const int width = int(FreeImage_GetWidth(bitmap));
    const int height = int(FreeImage_GetHeight(bitmap));
    // The size follows from the picture's dimensions alone; 0 means they fit no supported Hald
    // layout.
    const int n = hald::LatticeSizeOfPicture(width, height);
    std::vector<uint16_t> picture;
    if (n == 0 || !TryAllocate(picture, size_t(3) * width * height)) {
        FreeImage_Unload(bitmap);
        // The message speaks of the picture's shape, so it is shown for that case and not when
        // memory ran out.
        if (n == 0 && showMessage) {
            HDRMessageBox box(this, QMessageBox::Information, tr("Hald Bild zu LUT kovertieren"),
                              tr("Es wurde kein gueltiges Hald Bild gefunden."), QString(), tr("Ok"));
            box.setStyleSheet(NoticeStyle());
            box.exec();
        }
        return false;
    }
    ConvertFiBitmapToRGB48(bitmap, picture.data(), true);
    // The pixels are now in the vector, so the bitmap can go before the LUT is touched.
    FreeImage_Unload(bitmap);
    // The step captures local variables by reference, so it has to run before this function
    // returns.
    lutApply([&] {
        resetLUT();
        hald::ReadLattice(picture.data(), width, height, m_LUT.lattice());
        // The width tells the layouts apart: 125 holds 25 points per axis, 512 holds 64, and the
        // remaining accepted width holds 256.
        const char* title = width == 125 ? "LUT from Hald-25" : width == 512 ? "LUT from Hald-64" : "LUT from Hald-256";
        m_LUT.setLUT(n, m_LUT.lattice(), tr(title));
        m_LUT.setImagePath(QString());
        // An imported LUT is no database entry either, so the box shows item 0.
        GUI::SetComboIndexSilent(m_pLUTComboBox, 0, true);
    });
    return true;
}

void HDRPostProcessingDockWidget::lutLoadFromHaldImageButtonClicked()
{
    const QString path = g_pMainWindow != nullptr
                             ? g_pMainWindow->getOpenImageFileName()
                             : QFileDialog::getOpenFileName(this, tr("Bild einladen"), lutUserFolder());
    // A cancelled dialog leaves the LUT and its settings alone.
    if (path.isEmpty()) return;
    importHaldImage(path, true);
}
