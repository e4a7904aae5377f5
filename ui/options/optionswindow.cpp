/*
 * Builds the tabbed settings dialog and answers questions about the current settings straight from
 * its widgets, so a getter returns what is on screen even before it is applied. The constructor
 * fixes the order: pages, tabs and buttons, then the global hooks, then defaults, file values and
 * a first apply. File-level state holds the current window and the replaceable language and
 * disk-space services, which outlive any single window. Luminance weights flow from three sliders
 * through a normalising step into the engine, and the destructor hands back the weights found at
 * construction.
 */
#include "ui/options/optionswindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/core/buffers.h"
#include "engine/core/mathutil.h"
#include "engine/core/settings.h"
#include "engine/core/settings/project.h"
#include "gui/base/program.h"
#include "gui/kit/buttons.h"
#include "gui/kit/edits.h"
#include "gui/kit/hdrslider.h"
#include "gui/kit/style.h"
#include "model/loading/bitmap_convert.h"
#include "ui/options/options_layout.h"

using namespace options_layout;

namespace {

// Not owned. The most recently built window takes this place, and the destructor clears it only if
// it still points to the window being destroyed.
HDROptionsWindow* current = nullptr;
// Any of these functions may be unset, so each one is tested before it is called.
HDROptionsWindow::SLanguageServices languageServices;
HDROptionsWindow::DiskSpaceQuery diskSpaceQuery;

}  // namespace

HDROptionsWindow::HDROptionsWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowIcon(QIcon::fromTheme(QStringLiteral("properties")));
    setWindowTitle(tr("Einstellungen"));
    auto* content = new QVBoxLayout;
    content->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(content, 0);

    // The pages come first because the tabs, the width alignment and the resets further down all
    // use their widgets.
    buildProgramPage();
    buildExternalPage();
    buildCalcPage();
    buildFileFormatPage();
    buildAutomaticsPage();

    m_pTabWidget = new QTabWidget(this);
    content->addWidget(m_pTabWidget);
    const QString gap = QStringLiteral("  ");
    m_pTabWidget->addTab(m_pProgramPage, tr("Programm") + gap);
    m_pTabWidget->addTab(m_pCalcPage, tr("Berechnung") + gap);
    m_pTabWidget->addTab(m_pFileFormatPage, tr("Speicherformate") + gap);
    m_pTabWidget->addTab(m_pAutomaticsPage, tr("Automatiken") + gap);
    m_pTabWidget->setObjectName(QStringLiteral("options_programm_tab"));
    if (Large()) m_pTabWidget->setStyleSheet(QStringLiteral("QTabBar { font: 24px; }"));
    // Connected only after the tabs are in: adding the first tab to an empty QTabWidget already
    // emits currentChanged, and that signal should not reach the slot during construction.
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &HDROptionsWindow::tabChanged);

    auto* buttons = new QHBoxLayout;
    content->addLayout(buttons);
    m_pDefaultButton = new GUI::CPushButton(this, false);
    m_pDefaultButton->setIcon(QIcon::fromTheme(QStringLiteral("SetDefault")));
    m_pDefaultButton->setFixedSize(Pick(34, 42), Pick(34, 42));
    m_pDefaultButton->setToolTip(Tip(tr("Einstellungen auf Standardwerte zurücksetzen")));
    buttons->addWidget(m_pDefaultButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_pConfirmButton = new QPushButton(tr("OK"), this);
    m_pConfirmButton->setToolTip(Tip(tr("Einstellungen Bestätigen")));
    m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
    m_pCancelButton->setToolTip(Tip(tr("Einstellungen Abbrechen")));
    m_pApplyButton = new QPushButton(tr("Übernehmen"), this);
    m_pApplyButton->setToolTip(Tip(tr("Einstellungen Übernehmen")));
    for (QPushButton* button : {m_pConfirmButton, m_pCancelButton, m_pApplyButton}) {
        // Never narrower than the text of the button in the language in use.
        const int textWidth = button->fontMetrics().horizontalAdvance(button->text()) + 16;
        button->setFixedSize(std::max(Pick(76, 126), textWidth), Pick(34, 42));
        buttons->addWidget(button);
    }
    setRedButtonStyle(m_pCancelButton);
    setGreenButtonStyle(m_pApplyButton);
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDROptionsWindow::defaultClicked);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDROptionsWindow::confirmClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDROptionsWindow::cancelClicked);
    connect(m_pApplyButton, &QPushButton::clicked, this, &HDROptionsWindow::applyClicked);

    // The narrower groups line up with the default folders.
    const int width = m_pPathsGroupBox->sizeHint().width();
    for (QGroupBox* box : {m_pPathsGroupBox, m_pLanguageGroupBox, m_pOpenCLGroupBox, m_pQualityGroupBox,
                           m_pHDROptionsGroupBox, m_pLuminanceGroupBox})
        box->setFixedWidth(width);

    // Set before the hook is installed. The hook captures nothing and looks the window up on each
    // call, so it does not hold a pointer to a destroyed window.
    current = this;
    // The engine's weights before this window hands it its own; they come back when it closes, so the
    // weights of a window that is gone do not stay behind in the engine.
    MP_UI_GetLuminanceWeights(&m_EngineLuminanceWeights[0], &m_EngineLuminanceWeights[1], &m_EngineLuminanceWeights[2]);
    SetLuminanceWeightsHook([] {
        if (current != nullptr) current->applyLuminanceWeights();
    });
    GUI::SetMessageOptions(this);

    // Resets one page per pass, in the order program, external, calculation, file formats,
    // automatics. Every control then has a default, which matters because readOptions leaves a
    // control alone when its key is missing.
    for (int page = 0; page < 5; ++page) resetPages(page == 0, page == 1, page == 2, page == 3, page == 4);
    m_bBuilding = false;
    // Without a settings file the defaults are written out first, so the read that follows has a
    // file to work on.
    if (!QFileInfo::exists(OptionsFilePath())) applyClicked();
    readOptions();
    // Must stay between the read, which detects the damage, and the apply, which empties and
    // rewrites the file; after the apply there would be nothing left to copy.
    keepDamagedFile();
    applyClicked();
    m_pConfirmButton->setFocus(Qt::OtherFocusReason);
    createInfoArea();
    // Switched on last, so a settings file that cannot be written raises no message from the
    // applies above, only from later ones.
    m_bReportWriteFailures = true;
}

HDROptionsWindow::~HDROptionsWindow()
{
    // If a newer window has taken over, the hook and the engine's weights belong to that one and
    // are left alone.
    if (current == this) {
        current = nullptr;
        SetLuminanceWeightsHook(nullptr);
        MP_UI_SetLuminanceWeights(m_EngineLuminanceWeights[0], m_EngineLuminanceWeights[1], m_EngineLuminanceWeights[2]);
    }
    // The message boxes hold a plain pointer to this window, so it is withdrawn here unless
    // another window has replaced it.
    if (GUI::MessageOptions() == this) GUI::SetMessageOptions(nullptr);
    // The page of external programs is no tab and has no parent.
    delete m_pExternalPage;
}

HDROptionsWindow* HDROptionsWindow::instance() { return current; }

void HDROptionsWindow::SetLanguageServices(SLanguageServices services) { languageServices = std::move(services); }
void HDROptionsWindow::SetDiskSpaceQuery(DiskSpaceQuery query) { diskSpaceQuery = std::move(query); }

// Both sizes start at -1, so a query that writes nothing reports "unknown". The free size is
// fetched only because the query delivers the two together.
double HDROptionsWindow::undoDriveSizeGB()
{
    double total = -1.0;
    double free = -1.0;
    const QByteArray path = Program::UserDataFolder().toLocal8Bit();
    if (diskSpaceQuery)
        diskSpaceQuery(path.constData(), &total, &free);
    else
        MP_UI_GetDiskSpace(path.constData(), &total, &free);
    return total;
}

// Reads the same check box as askSafetyQuestions, so message boxes and direct callers get the same
// answer.
bool HDROptionsWindow::AlwaysShowSecurityQueries() const { return m_pAutoSafeBoxCheckBox->isChecked(); }
bool HDROptionsWindow::AlwaysShowInformation() const { return m_pAutoInfoBoxCheckBox->isChecked(); }

void HDROptionsWindow::buildLanguageList()
{
    QStringList codes;
    if (languageServices.codes) codes = languageServices.codes();
    for (const QString& code : codes) {
        // With no availability function every code is dropped and the list falls back to the
        // single entry below.
        if (!languageServices.available || !languageServices.available(code)) continue;
        const QString name = languageServices.displayName ? languageServices.displayName(code) : code;
        // The visible text is translated, while the code travels as item data;
        // selectCurrentLanguage and applyLanguage rely on the data, not on the text.
        m_pLanguageComboBox->addItem(tr(name.toUtf8().constData()), code);
    }
    if (m_pLanguageComboBox->count() == 0) m_pLanguageComboBox->addItem(tr("English GB"), QStringLiteral("en_GB"));
    selectCurrentLanguage();
}

void HDROptionsWindow::applyLanguage()
{
    if (languageServices.setLanguage) languageServices.setLanguage(m_pLanguageComboBox->currentData().toString());
}

void HDROptionsWindow::selectCurrentLanguage()
{
    const QString code = languageServices.currentCode ? languageServices.currentCode() : QString();
    for (int i = 0; i < m_pLanguageComboBox->count(); ++i) {
        if (m_pLanguageComboBox->itemData(i).toString() == code) {
            m_pLanguageComboBox->setCurrentIndex(i);
            return;
        }
    }
}

void HDROptionsWindow::applyLuminanceWeights()
{
    float r = m_pLuminanceRSlider->valueRelClamped();
    float g = m_pLuminanceGSlider->valueRelClamped();
    float b = m_pLuminanceBSlider->valueRelClamped();
    const float sum = r + g + b;
    // Only the ratio of the sliders counts: 0.8, 0.4, 0.4 add up to 1.6 and reach the engine as
    // 0.5, 0.25, 0.25.
    if (sum > 0.0f) {
        r /= sum;
        g /= sum;
        b /= sum;
    } else {
        // Weights of 0, 0, 0 would make every luminance 0.
        r = g = b = 1.0f / 3.0f;
    }
    MP_UI_SetLuminanceWeights(r, g, b);
}

void HDROptionsWindow::setLuminanceWeights(float r, float g, float b)
{
    m_pLuminanceRSlider->setValueRel(r);
    m_pLuminanceGSlider->setValueRel(g);
    m_pLuminanceBSlider->setValueRel(b);
    // The setters above send no signals, so without this call the engine would keep its previous
    // weights.
    applyLuminanceWeights();
}

bool HDROptionsWindow::gammaView() const { return m_pGammaViewCheckBox->isChecked(); }
bool HDROptionsWindow::multithreadCompression() const { return m_pMultithreadCompressionCheckBox->isChecked(); }
bool HDROptionsWindow::askSafetyQuestions() const { return m_pAutoSafeBoxCheckBox->isChecked(); }

QString HDROptionsWindow::getDefaultFolder(int index) const
{
    if (index < 0 || index >= 5) return QString();
    const QString text = m_pDefaultFolderEdits[index]->text();
    if (text.isEmpty()) return text;
    // A path to a regular file also counts as no folder and yields the current directory. Callers
    // can therefore tell an unset field (empty) from a stale one.
    return QFileInfo(text).isDir() ? text : QDir::currentPath();
}

QString HDROptionsWindow::singleImagePath() const { return getDefaultFolder(2); }
QString HDROptionsWindow::presetPath() const { return getDefaultFolder(4); }

QString HDROptionsWindow::ExternalEditorPathKey(int slot)
{
    static const char* const kFirst[4] = {"external/editor", "external/editor_cs6", "external/editor_lr4",
                                          "external/editor_ele11"};
    if (slot < 0 || slot >= kExternalEditorSlots) return QString();
    // From slot 4 on the number in the key is one-based: slot 4 gives "external/editor5" and slot
    // 11 "external/editor12".
    return slot < 4 ? QString::fromLatin1(kFirst[slot]) : QStringLiteral("external/editor%1").arg(slot + 1);
}

QString HDROptionsWindow::ExternalEditorNameKey(int slot)
{
    QString key = ExternalEditorPathKey(slot);
    // Only the common stem changes, so "external/editor_cs6" becomes "external/editorname_cs6".
    // The empty key of an invalid slot stays empty.
    return key.replace(QStringLiteral("external/editor"), QStringLiteral("external/editorname"));
}

void HDROptionsWindow::setExternalEditors(const QStringList& paths, int selected)
{
    for (int slot = 0; slot < kExternalEditorSlots; ++slot) {
        // Slots beyond the end of the list are cleared, and paths beyond the last slot are
        // ignored.
        const QString path = slot < paths.size() ? paths[slot] : QString();
        m_pExternalEditorEdits[slot]->setText(QDir::toNativeSeparators(path));
        // Only the part after the last dot is cut off: "/opt/edit.v2.bin" is named "edit.v2".
        m_pExternalEditorNameEdits[slot]->setText(path.isEmpty() ? QString() : QFileInfo(path).completeBaseName());
    }
    setExternalEditorIndex(selected);
}

void HDROptionsWindow::setExternalEditorIndex(int n)
{
    if (n < 0 || n >= kExternalEditorSlots) return;
    m_iExternalEditorIndex = n;
    // The boxes only mirror m_iExternalEditorIndex, so all of them are rewritten to keep exactly
    // one checked.
    for (int i = 0; i < kExternalEditorSlots; ++i) m_pExternalEditorCheckBox[i]->setChecked(i == n);
}

QString HDROptionsWindow::getExternalEditorPath(int n) const
{
    if (n < 0 || n >= kExternalEditorSlots) return QString();
    // Programs here carry no ending: an existing regular file that may be run.
    const QString path = QDir::fromNativeSeparators(m_pExternalEditorEdits[n]->text());
    if (path.isEmpty()) return QString();
    const QFileInfo program(path);
    // Both tests are needed, because a directory can carry the execute permission too.
    return program.isFile() && program.isExecutable() ? path : QString();
}

QString HDROptionsWindow::selectedExternalEditorPath() const { return getExternalEditorPath(m_iExternalEditorIndex); }

QString HDROptionsWindow::externalSaveFormat() const
{
    switch (m_pExternalSaveFormatComboBox->currentIndex()) {
    case 0: return QStringLiteral(".tif");
    case 1: return QStringLiteral(".jpg");
    default: return QStringLiteral(".tiff");
    }
}

bool HDROptionsWindow::externalUseOriginalPath() const { return m_pExternalUseOriginalPathCheckBox->isChecked(); }

QString HDROptionsWindow::fileNamePrefix() const { return m_pFileNamePrefixEdit->text(); }
QString HDROptionsWindow::fileNameSuffix() const { return m_pFileNameSuffixEdit->text(); }

int HDROptionsWindow::undoMaxAmount() const
{
    static const int amounts[6] = {1, 5, 10, 20, 50, 134217727};
    const int index = m_pUndoMaxComboBox->currentIndex();
    // With nothing selected the index is -1, and the limit falls back to 10 steps.
    return index >= 0 && index < 6 ? amounts[index] : amounts[2];
}

bool HDROptionsWindow::videoTimelineReduced() const { return m_pVideoTimelineReducedCheckBox->isChecked(); }
bool HDROptionsWindow::videoSettingsReset() const { return m_pVideoSettingsResetCheckBox->isChecked(); }

double HDROptionsWindow::undoMinimumFreeGB() const { return m_pUndoSafetyMemSpinBox->value(); }

// Compares the state because isChecked() would also be true for a partially checked box, which
// here counts as off.
bool HDROptionsWindow::toolTipsEnabled() const { return m_pToolTipCheckBox->checkState() == Qt::Checked; }

bool HDROptionsWindow::autoRawDevelopmentOnImport() const { return m_pAutoRawDevOnImportCheckBox->isChecked(); }

void HDROptionsWindow::resetCalcSettings()
{
    // The sliders may round one third to their step, but three equal values still normalise to
    // equal weights. Nothing is written to the settings file here.
    for (HDRSlider* slider : {m_pLuminanceRSlider, m_pLuminanceGSlider, m_pLuminanceBSlider})
        slider->setValueRel(1.0f / 3.0f);
    m_pMultithreadCompressionCheckBox->setChecked(true);
    applyLuminanceWeights();
}

SFileFormatOptions HDROptionsWindow::fileFormatOptions() const
{
    SFileFormatOptions o;
    o.jpgQuality = m_pFFjpgQualitySlider->valueRel();
    o.jpgProgressive = m_pFFjpgProgressiveCheckBox->isChecked();
    o.jpgOptimize = m_pFFjpgOptimizeCheckBox->isChecked();
    // Combo box positions are passed on as they are, including -1 when no entry is selected.
    o.tifCompression = m_pFFtifCompressionComboBox->currentIndex();
    o.pngCompression = m_pFFpngCompressionComboBox->currentIndex();
    o.pngInterlace = m_pFFpngInterlaceCheckBox->isChecked();
    o.webpQuality = m_pFFwebpQualitySlider->valueRel();
    o.webpLossless = m_pFFwebpLosslessCheckBox->isChecked();
    return o;
}

bool HDROptionsWindow::grainResetWithProject() const { return m_pResetGrainEngineCheckBox->isChecked(); }
bool HDROptionsWindow::optimizerOnAtStart() const { return m_pResetPPOptimizerCheckBox->isChecked(); }

// An empty selection (-1) counts as mode 0.
int HDROptionsWindow::maskMode() const { return std::max(0, m_pVRMaskComboBox->currentIndex()); }

bool HDROptionsWindow::autoUndoOption(const QString& key) const
{
    // Built on each call because it points at this window's own boxes. A new automatic undo box
    // needs a row here, otherwise its key always answers false.
    const struct {
        const char* key;
        QCheckBox* box;
    } boxes[] = {{"automatics/m_pAutoUndoRAWCheckBox", m_pAutoUndoRAWCheckBox},
                 {"automatics/m_pAutoUndoHDRpaintCheckBox", m_pAutoUndoHDRpaintCheckBox},
                 {"automatics/m_pAutoUndoStencilCheckBox", m_pAutoUndoStencilCheckBox},
                 {"automatics/m_pAutoUndoSelectivePaintCheckBox", m_pAutoUndoSelectivePaintCheckBox},
                 {"automatics/m_pAutoUndoColorModuleCheckBox", m_pAutoUndoColorModuleCheckBox}};
    for (const auto& b : boxes)
        if (key == QLatin1String(b.key)) return b.box->isChecked();
    return false;
}
