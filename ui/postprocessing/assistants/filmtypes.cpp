/*
 * Fills the film type combo from an XML list and applies the chosen type to the sliders, the
 * presets dock and the current processing stack. The combo and m_FilmTypes are filled together,
 * and currentFilmType() turns the selected combo entry into an index into the values. A user's
 * choice goes through filmTypIndexChanged(), which applies the type and then renders; the variants
 * browser selects types silently and renders each one itself. InitializeFilmtypes() has to come
 * first, because handleFilmTypIndexChanged() uses its sliders and reset button without checking
 * them.
 */
#include <QDomDocument>
#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>

#include <cstdio>
#include <vector>

#include "engine/core/mathutil.h"
#include "engine/core/settings/image.h"
#include "engine/core/settings/interface.h"
#include "gui/base/program.h"
#include "model/model_services.h"
#include "model/postprocessing/postprocessing.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/postprocessing/assistants/assistant_widgets.h"
#include "ui/presets/presetsdock.h"
#include "ui/preview/imagepreview.h"
#include "ui/views/algorithmbrowser.h"

// Film types: a list read once from "settings/filmtypes_quorrel.xml" in the program folder. Each
// accepted entry is one film type of 25 values; its running number is the combo entry's item data
// (separators take no number), and number 0, the file's first entry, means no film type.

namespace {

// The position of a name is the index of its value in a film type's values, so reordering this
// table moves the values too.
const char* const kFilmTypeAttributes[25] = {
    "gradation", "brightness", "contrast", "denoisesharp", "saturation", "temperature", "grainstrength",
    "grainsize", "pal_red",    "pal_ora",  "pal_yel",      "pal_grn",    "pal_cya",     "pal_blu",
    "pal_pur",   "pal_mag",    "infrared", "colorize_i",   "colorize_r", "colorize_g",  "colorize_b",
    "aura",      "vignette",   "blackpoint", "whitepoint"};
// Index of "grainstrength" in the table above, counted from 0; it has to move together with that
// name.
constexpr int kGrainStrength = 6;

}  // namespace

QString HDRPostProcessingDockWidget::filmTypesFilePath()
{
    // The program folder, not the current one: a list in whatever folder the program was started from
    // is never read.
    return Program::ProgramFolder() + QStringLiteral("/settings/") + QStringLiteral("/filmtypes_quorrel.xml");
}

// Replaces the old list and returns the number of film types read, separators not counted. A file
// that can't be opened or parsed gives 0 and leaves both the combo and m_FilmTypes empty, because
// they are cleared before the file is touched.
int HDRPostProcessingDockWidget::readFilmTypes(const QString& path)
{
    // Clearing and filling would otherwise emit currentIndexChanged for a half-built list. The
    // blocker lasts until the return, so the final setCurrentIndex() is silent as well.
    const QSignalBlocker blocker(m_pFilmTypComboBox);
    m_pFilmTypComboBox->clear();
    m_FilmTypes.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    QDomDocument document;
    QString message;
    int line = 0;
    int column = 0;
    if (!document.setContent(&file, &message, &line, &column)) {
        std::printf("ERROR in filmtypes.xml: %s at line %d column %d\n", qPrintable(message), line, column);
        std::fflush(stdout);
        return 0;
    }
    std::printf("filmtypes: ");
    // Finds the elements at any depth below the root, in document order, and that order decides
    // the numbers.
    const QDomNodeList entries = document.documentElement().elementsByTagName(QStringLiteral("operator"));
    // The limit counts film types only, so separators never use up a place.
    for (int i = 0; i < entries.count() && int(m_FilmTypes.size()) < kMaxFilmTypes; ++i) {
        const QDomElement e = entries.at(i).toElement();
        // An entry without the attribute yields an empty string and is skipped too.
        if (e.attribute(QStringLiteral("visible")) != QLatin1String("1")) continue;
        // Version 300 is still accepted, 301 is not. A missing or unreadable version converts to 0
        // and passes.
        if (e.attribute(QStringLiteral("version")).toInt() > 300) continue;
        const QString name = e.attribute(QStringLiteral("name"));
        std::printf("%s, ", qPrintable(name));
        // A separator takes a combo position but no number: for entries A, B, Separator, C the
        // positions are 0, 1, 2, 3, while A, B and C carry the numbers 0, 1 and 2.
        if (name.contains(QLatin1String("Separator"))) {
            m_pFilmTypComboBox->insertSeparator(m_pFilmTypComboBox->count());
            continue;
        }
        FilmTypeValues values{};
        // A missing or unreadable attribute becomes 0. The conversion expects a decimal point
        // whatever the system's language is.
        for (int v = 0; v < 25; ++v) values[size_t(v)] = e.attribute(QLatin1String(kFilmTypeAttributes[v])).toFloat();
        // The item data is the size before the push_back below, which is exactly the index this
        // entry's values are about to get.
        m_pFilmTypComboBox->addItem(QIcon(), QCoreApplication::translate("FilmType", name.toUtf8().constData()),
                                     int(m_FilmTypes.size()));
        m_FilmTypes.push_back(values);
    }
    std::printf("\n");
    std::fflush(stdout);
    m_pFilmTypComboBox->setCurrentIndex(m_pFilmTypComboBox->count() > 0 ? 0 : -1);
    return int(m_FilmTypes.size());
}

// Yields a number from the list, or 0 when there is no combo, no selection, a separator (its empty
// item data converts to 0) or a number beyond the list. With an empty list 0 is no valid index
// either, so users of m_FilmTypes still need their own range check.
int HDRPostProcessingDockWidget::currentFilmType() const
{
    if (m_pFilmTypComboBox == nullptr || m_pFilmTypComboBox->currentIndex() < 0) return 0;
    const int n = m_pFilmTypComboBox->currentData(Qt::UserRole).toInt();
    return n >= 0 && n < int(m_FilmTypes.size()) ? n : 0;
}

float HDRPostProcessingDockWidget::filmTypeGrainStrength(int filmType) const
{
    if (filmType < 0 || filmType >= int(m_FilmTypes.size())) return 0.0f;
    return m_FilmTypes[size_t(filmType)][kGrainStrength];
}

// Builds the section in a fixed order: the combo is created and filled, then connected, and the
// sliders follow. Nothing may change the combo's selection between its connection and the creation
// of the sliders, since the slot would reach sliders that don't exist yet.
void HDRPostProcessingDockWidget::InitializeFilmtypes()
{
    using namespace assistants;
    m_pFilmTypGroupBox = NewSection(this, "Filmtyp", nullptr);
    LayoutOf(m_pFilmTypGroupBox)->setContentsMargins(11, 11, 11, 11);
    m_pFilmTypBrowserButton = NewButton(m_pFilmTypGroupBox, QString(), "HDRBrowser",
                                        "Tooltip FilmType Browser Button", false);
    m_pFilmTypBrowserButton->setFixedSize(32, LargeOr(32, 26));
    m_pFilmTypBrowserButton->setFlat(false);
    connect(m_pFilmTypBrowserButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::filmTypeTypBrowserButtonClicked);
    m_pFilmTypResetButton = NewButton(m_pFilmTypGroupBox, QString(), "FilmTypeToDefault",
                                      "Tooltip Filmtyp ResetButton", false);
    m_pFilmTypResetButton->setFixedSize(18, LargeOr(24, 20));
    m_pFilmTypResetButton->setEnabled(false);
    connect(m_pFilmTypResetButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::filmTypResetButtonClicked);
    m_pFilmTypComboBox = new GUI::CComboBox(m_pFilmTypGroupBox);
    m_pFilmTypComboBox->setToolTip(Tip("Tooltip Filmtyp"));
    readFilmTypes(filmTypesFilePath());
    m_pFilmTypComboBox->setMaxVisibleItems(70);
    m_pFilmTypComboBox->setFixedHeight(LargeOr(32, 24));
    connect(m_pFilmTypComboBox, &QComboBox::currentIndexChanged, this, &HDRPostProcessingDockWidget::filmTypIndexChanged);

    m_pFilmTypPreButton = NewButton(m_pFilmTypGroupBox, QString(), "FilmTypPre", "Tooltip Filmtyp PreButton", true);
    m_pFilmTypPreButton->setFixedSize(18, LargeOr(24, 20));
    // The two buttons show one setting: 0 checks this one, 1 checks the post button.
    m_pFilmTypPreButton->setChecked(MP_UI_GetFilmTypPrePost() == 0);
    connect(m_pFilmTypPreButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::filmTypPreButtonClicked);
    m_pFilmTypPostButton = NewButton(m_pFilmTypGroupBox, QString(), "FilmTypPost", "Tooltip Filmtyp PostButton", true);
    m_pFilmTypPostButton->setFixedSize(18, LargeOr(24, 20));
    m_pFilmTypPostButton->setChecked(MP_UI_GetFilmTypPrePost() == 1);
    connect(m_pFilmTypPostButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::filmTypPostButtonClicked);
    // Though hidden, this button keeps its checked state as the opposite of the pre button.
    m_pFilmTypPostButton->hide();
    auto* row = new QHBoxLayout;
    row->addWidget(m_pFilmTypBrowserButton);
    row->addWidget(m_pFilmTypResetButton);
    row->addWidget(m_pFilmTypComboBox);
    row->addWidget(m_pFilmTypPreButton);
    row->addWidget(m_pFilmTypPostButton);
    LayoutOf(m_pFilmTypGroupBox)->addLayout(row);

    m_pFilmTypIntensitySlider = NewSlider(m_pFilmTypGroupBox, "Intensität", "schwach", "stark", "%", 100,
                                          "stop:0 #1f1f1f, stop:1 #dfdfdf", "tooltip Filmtype Intensity Slider", 1.0f);
    m_pFilmTypGrainingSlider =
        NewSlider(m_pFilmTypGroupBox, "Körnung", "gering", "hoch", "%", 100,
                  "stop:0 #6f6f6f, stop:0.1 #8f8f8f, stop:0.2 #5f5f5f, stop:0.3 #9f9f9f, stop:0.4 #5f5f5f, "
                  "stop:0.5 #afafaf, stop:0.6 #4f4f4f, stop:0.7 #bfbfbf, stop:0.8 #3f3f3f, stop:0.9 #cfcfcf, "
                  "stop:1 #2f2f2f",
                  "tooltip Filmtype Graining Slider", 0.2f);
    // A held arrow key moves these sliders at most every 400 ms: each step renders the image again.
    m_pFilmTypIntensitySlider->setKeyInterval(400.0);
    m_pFilmTypGrainingSlider->setKeyInterval(400.0);
    // The list starts at film type 0, for which handleFilmTypIndexChanged() hides these sliders as
    // well.
    m_pFilmTypIntensitySlider->hide();
    m_pFilmTypGrainingSlider->hide();
    connect(m_pFilmTypIntensitySlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::filmTypIntensitySliderChanged);
    connect(m_pFilmTypGrainingSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::filmTypGrainingSliderChanged);
    LayoutOf(m_pFilmTypGroupBox)->addWidget(m_pFilmTypIntensitySlider);
    LayoutOf(m_pFilmTypGroupBox)->addWidget(m_pFilmTypGrainingSlider);
}

// Applies the selected type everywhere but doesn't render, so that the browser can call it once
// per variant and decide itself when to render. Each call puts the intensity back to full.
void HDRPostProcessingDockWidget::handleFilmTypIndexChanged()
{
    const int filmType = currentFilmType();
    m_pFilmTypIntensitySlider->setVisible(filmType != 0);
    m_pFilmTypGrainingSlider->setVisible(filmType != 0);
    m_pFilmTypResetButton->setEnabled(filmType != 0);
    m_pFilmTypIntensitySlider->setValueRel(1.0f);
    // The default has to be set before the reset, which moves the slider to whatever default it
    // holds at that moment.
    m_pFilmTypGrainingSlider->setDefaultRel(filmTypeGrainStrength(filmType));
    m_pFilmTypGrainingSlider->resetToDefault();
    if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->setFilmType(filmType);
    CPostProcessing* stack = g_pMainWindow != nullptr ? g_pMainWindow->currentPostProcessing() : nullptr;
    if (stack != nullptr) stack->SetFilmType(filmType);
    syncAssistantSettings();  // the browser renders right after this without the slots' own render request
}

void HDRPostProcessingDockWidget::filmTypIndexChanged()
{
    handleFilmTypIndexChanged();
    assistantRender();
}

// Not silent on purpose: the index change emits the signal, and filmTypIndexChanged() applies film
// type 0 and renders.
void HDRPostProcessingDockWidget::filmTypResetButtonClicked() { m_pFilmTypComboBox->setCurrentIndex(0); }

// A click that unchecks this button checks the other one, so this button alone can switch between
// both settings.
void HDRPostProcessingDockWidget::filmTypPreButtonClicked()
{
    m_pFilmTypPostButton->setChecked(!m_pFilmTypPreButton->isChecked());
    SetFilmTypPrePost();
}

void HDRPostProcessingDockWidget::filmTypPostButtonClicked()
{
    m_pFilmTypPreButton->setChecked(!m_pFilmTypPostButton->isChecked());
    SetFilmTypPrePost();
}

// The setting is stored in any case, but without a film type it doesn't affect the picture, so no
// render is needed.
void HDRPostProcessingDockWidget::SetFilmTypPrePost()
{
    MP_UI_SetFilmTypPrePost(m_pFilmTypPreButton->isChecked() ? 0 : 1);
    if (currentFilmType() > 0) assistantRender();
}

void HDRPostProcessingDockWidget::filmTypIntensitySliderChanged() { assistantRender(); }
void HDRPostProcessingDockWidget::filmTypGrainingSliderChanged() { assistantRender(); }

// Renders one picture per film type by stepping the real combo through its entries, lets the user
// pick in the browser, and then applies the picked type or the former one. The combo, the sliders
// and the processing stack really change during the loop, so every normal way out has to set them
// again.
void HDRPostProcessingDockWidget::filmTypeTypBrowserButtonClicked()
{
    // Preview size for the variants; the former mode, view and film type come back afterwards.
    const bool previewWas = PreviewMode();
    HDRImagePreview* preview = g_pMainWindow != nullptr ? g_pMainWindow->imagePreview() : nullptr;
    if (preview != nullptr) preview->saveViewState();
    if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->waitForPreviews();
    if (!previewWas && g_pMainWindow != nullptr) g_pMainWindow->togglePreviewModeFromPanel();

    HDRAlgorithmBrowser* browser = lutVariantsBrowser();
    const int n = m_pFilmTypComboBox->count();
    const int p = m_pFilmTypComboBox->currentIndex();
    MP_UI_SetThumbnailState(1);
    MP_UI_SetThumbnailTime(0.0f);
    const double start = MP_GetTimeStamp();
    QStringList names;
    std::vector<int> positionOfVariant;  // separators take no variant, so variants and positions differ
    // Stays 0 when the former position isn't among the captured variants.
    int marked = 0;
    for (int c = 0; c < n && int(positionOfVariant.size()) < HDRAlgorithmBrowser::kMaxVariants; ++c) {
        // Separators count here as well, so the progress still ends at 1 when the loop runs
        // through the whole combo; with 4 entries it goes 0.25, 0.5, 0.75, 1.
        MP_UI_SetThumbnailProgress(float(c + 1) / float(n));
        if (m_pFilmTypComboBox->itemText(c).isEmpty()) continue;  // a separator
        // The order matters: the handler reads the combo's current entry, the update renders with
        // what the handler set, and the capture takes that picture. The silent index change keeps
        // the slot from rendering once more.
        GUI::SetComboIndexSilent(m_pFilmTypComboBox, c, true);
        handleFilmTypIndexChanged();
        invalidateAndUpdate(true, true);
        MP_UI_SetThumbnailTime(float(MP_GetElapsedTime(start)));
        const int v = int(positionOfVariant.size());
        captureLUTVariant(browser, v);  // the browser keeps its own copy of the picture
        names << m_pFilmTypComboBox->itemText(c);
        if (c == p) marked = v;
        // For A, B, Separator, C this ends as {0, 1, 3}, so variant 2 leads back to combo position
        // 3.
        positionOfVariant.push_back(c);
    }
    MP_UI_SetThumbnailState(0);
    std::printf("Create Images: %d ms\n", int(MP_GetElapsedTime(start)));
    std::fflush(stdout);
    if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->waitForPreviews();
    browser->setVariantCount(int(names.size()));
    browser->setVariantNames(names);
    browser->m_iSelectedVariant = marked;
    browser->exec();
    const int chosen = browser->m_iResultVariant;
    if (chosen == -2) return;  // a project reset closed the browser: it owns the state now

    // A result outside the captured variants, such as a negative one, falls back to the former
    // position p.
    const int target = chosen >= 0 && chosen < int(positionOfVariant.size()) ? positionOfVariant[size_t(chosen)] : p;
    // Needed even when the former type is kept, because the loop left the combo on the last
    // captured entry.
    GUI::SetComboIndexSilent(m_pFilmTypComboBox, target, true);
    handleFilmTypIndexChanged();
    // One render is enough. If the browser was opened in preview mode the mode is unchanged and
    // the update renders; otherwise switching the mode back does it.
    if (PreviewMode() == previewWas || g_pMainWindow == nullptr)
        invalidateAndUpdate(true, true);
    else
        g_pMainWindow->togglePreviewModeFromPanel();  // switching back renders
    // Comes after the mode switch, since the view was saved before the mode was changed.
    if (preview != nullptr) preview->restoreViewState();
    if (g_pPresetsDockWidget != nullptr && g_pPresetsDockWidget->isVisible())
        g_pPresetsDockWidget->updatePresetPreviews(1);
}
