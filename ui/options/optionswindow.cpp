#include "ui/options/optionswindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QStorageInfo>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

#include "model/loading/bitmap_convert.h"
#include "engine/core/settings.h"
#include "gui/kit/hdrslider.h"

namespace {

HDROptionsWindow* current = nullptr;
HDROptionsWindow::ProgramChooser programChooser;

// Free space the undo points leave when the size of the per-user folder's drive cannot be read.
constexpr double kBuiltUndoSafetyMemGB = 2.0;

// A tenth of the size of the drive that holds the per-user folder, in whole GB (2^30 bytes).
double DefaultUndoSafetyMemGB()
{
    const QStorageInfo drive(QDir::homePath());
    if (!drive.isValid() || drive.bytesTotal() <= 0) return kBuiltUndoSafetyMemGB;
    return double(drive.bytesTotal() / (qint64(1) << 30) / 10);
}

HDRSlider* QualitySlider(QWidget* parent, const QString& title, int minimum, int maximum, int defaultValue)
{
    auto* slider = new HDRSlider(parent, title, QString(), QString(), QString(), minimum, maximum, 5, 1, true,
                                 QString(), false);
    slider->setDefault(defaultValue);
    slider->resetToDefault();
    return slider;
}

HDRSlider* LuminanceSlider(QWidget* parent, const QString& title, const QString& stops)
{
    auto* slider =
        new HDRSlider(parent, title, QString(), QString(), QStringLiteral("%"), 0, 100, 5, 50, true, stops, false);
    slider->setDefaultRel(1.0f / 3.0f);
    slider->resetToDefault();
    return slider;
}

}  // namespace

HDROptionsWindow::HDROptionsWindow(QWidget* parent) : QDialog(parent)
{
    m_pLuminanceRSlider = LuminanceSlider(this, tr("Rot"), QStringLiteral("stop:0 #080000, stop:1 #f80000"));
    m_pLuminanceGSlider = LuminanceSlider(this, tr("Grün"), QStringLiteral("stop:0 #000800, stop:1 #00f800"));
    m_pLuminanceBSlider = LuminanceSlider(this, tr("Blau"), QStringLiteral("stop:0 #000008, stop:1 #0000f8"));
    m_pGammaViewCheckBox = new QCheckBox(this);
    m_pMultithreadCompressionCheckBox = new QCheckBox(tr("alle Prozessorkerne nutzen"), this);
    m_pMultithreadCompressionCheckBox->setChecked(true);
    m_pAutoSafeBoxCheckBox = new QCheckBox(tr("Sicherheitsabfragen immer anzeigen"), this);
    m_pAutoSafeBoxCheckBox->setChecked(true);
    for (QLineEdit*& edit : m_pDefaultFolderEdits) edit = new QLineEdit(this);
    for (int slot = 0; slot < kExternalEditorSlots; ++slot) {
        m_pExternalEditorEdits[slot] = new QLineEdit(this);
        m_pExternalEditorNameEdits[slot] = new QLineEdit(this);
    }
    m_pExternalSaveFormatComboBox = new QComboBox(this);
    m_pExternalSaveFormatComboBox->addItems({QStringLiteral("TIF 8-Bit"), QStringLiteral("Jpeg 8-Bit"),
                                             QStringLiteral("TIFF 16-Bit")});
    m_pExternalSaveFormatComboBox->setCurrentIndex(2);
    m_pExternalUseOriginalPathCheckBox = new QCheckBox(this);
    m_pFileNamePrefixEdit = new QLineEdit(this);
    m_pFileNameSuffixEdit = new QLineEdit(this);
    m_pUndoMaxComboBox = new QComboBox(this);
    m_pUndoMaxComboBox->addItems({QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("20"),
                                  QStringLiteral("50"), tr("beliebig")});
    m_pUndoMaxComboBox->setCurrentIndex(2);
    m_pVideoTimelineReducedCheckBox = new QCheckBox(tr("Video Timline reduced"), this);
    m_pVideoTimelineReducedCheckBox->setToolTip(tr("Tooltip TimelineReduced CheckBox"));
    m_pVideoSettingsResetCheckBox = new QCheckBox(this);

    m_pUndoSafetyMemSpinBox = new QDoubleSpinBox(this);
    m_pUndoSafetyMemSpinBox->setRange(0.0, 1024.0);
    m_pUndoSafetyMemSpinBox->setDecimals(1);
    m_pUndoSafetyMemSpinBox->setSuffix(QStringLiteral(" GB"));
    m_pUndoSafetyMemSpinBox->setValue(DefaultUndoSafetyMemGB());
    m_pToolTipCheckBox = new QCheckBox(tr("ToolTips Aktivieren"), this);
    m_pToolTipCheckBox->setChecked(true);
    m_pAutoRawDevOnImportCheckBox = new QCheckBox(tr("Bildvorbereitung bei Import anzeigen"), this);
    m_pAutoRawDevOnImportCheckBox->setChecked(true);
    m_pResetGrainEngineCheckBox = new QCheckBox(this);
    m_pResetPPOptimizerCheckBox = new QCheckBox(tr("Optimierungs-Assistent aktivieren bei Programmstart"), this);
    buildFileFormatPage();
    current = this;
    SetLuminanceWeightsHook([] {
        if (current != nullptr) current->applyLuminanceWeights();
    });
}

HDROptionsWindow::~HDROptionsWindow()
{
    if (current == this) {
        current = nullptr;
        SetLuminanceWeightsHook(nullptr);
    }
}

HDROptionsWindow* HDROptionsWindow::instance() { return current; }

void HDROptionsWindow::applyLuminanceWeights()
{
    float r = m_pLuminanceRSlider->valueRelClamped();
    float g = m_pLuminanceGSlider->valueRelClamped();
    float b = m_pLuminanceBSlider->valueRelClamped();
    const float sum = r + g + b;
    if (sum > 0.0f) {
        r /= sum;
        g /= sum;
        b /= sum;
    } else {
        r = g = b = 1.0f / 3.0f;
    }
    MP_UI_SetLuminanceWeights(r, g, b);
}

bool HDROptionsWindow::gammaView() const { return m_pGammaViewCheckBox->isChecked(); }
bool HDROptionsWindow::multithreadCompression() const { return m_pMultithreadCompressionCheckBox->isChecked(); }
bool HDROptionsWindow::askSafetyQuestions() const { return m_pAutoSafeBoxCheckBox->isChecked(); }

QString HDROptionsWindow::getDefaultFolder(int index) const
{
    if (index < 0 || index >= 5) return QString();
    const QString text = m_pDefaultFolderEdits[index]->text();
    if (text.isEmpty()) return text;
    return QFileInfo(text).isDir() ? text : QDir::currentPath();
}

QString HDROptionsWindow::singleImagePath() const { return getDefaultFolder(2); }
QString HDROptionsWindow::presetPath() const { return getDefaultFolder(4); }

QString HDROptionsWindow::ExternalEditorPathKey(int slot)
{
    static const char* const kFirst[4] = {"external/editor", "external/editor_cs6", "external/editor_lr4",
                                          "external/editor_ele11"};
    if (slot < 0 || slot >= kExternalEditorSlots) return QString();
    return slot < 4 ? QString::fromLatin1(kFirst[slot]) : QStringLiteral("external/editor%1").arg(slot + 1);
}

QString HDROptionsWindow::ExternalEditorNameKey(int slot)
{
    QString key = ExternalEditorPathKey(slot);
    return key.replace(QStringLiteral("external/editor"), QStringLiteral("external/editorname"));
}

void HDROptionsWindow::setExternalEditors(const QStringList& paths, int selected)
{
    for (int slot = 0; slot < kExternalEditorSlots; ++slot) {
        const QString path = slot < paths.size() ? paths[slot] : QString();
        m_pExternalEditorEdits[slot]->setText(QDir::toNativeSeparators(path));
        m_pExternalEditorNameEdits[slot]->setText(path.isEmpty() ? QString() : QFileInfo(path).completeBaseName());
    }
    setExternalEditorIndex(selected);
}

void HDROptionsWindow::setExternalEditorIndex(int n)
{
    if (n < 0 || n >= kExternalEditorSlots) return;
    m_iExternalEditorIndex = n;
}

void HDROptionsWindow::SetProgramChooser(ProgramChooser chooser) { programChooser = std::move(chooser); }

void HDROptionsWindow::selectExternalClicked()
{
    QLineEdit* field = m_pExternalEditorEdits[m_iExternalEditorIndex];
    const QString start = field->text();
    // Programs here have no common ending, so the dialog lists every file; the send checks the choice.
    const QString path = programChooser ? programChooser(start)
                                        : QFileDialog::getOpenFileName(this, tr("Programm auswählen"), start);
    if (path.isEmpty()) return;
    field->setText(QDir::toNativeSeparators(path));
    if (m_pExternalEditorNameEdits[m_iExternalEditorIndex]->text().isEmpty())
        m_pExternalEditorNameEdits[m_iExternalEditorIndex]->setText(QFileInfo(path).completeBaseName());
}

QString HDROptionsWindow::selectedExternalEditorPath() const
{
    const QString path = QDir::fromNativeSeparators(m_pExternalEditorEdits[m_iExternalEditorIndex]->text());
    if (path.isEmpty()) return QString();
    const QFileInfo program(path);
    return program.isFile() && program.isExecutable() ? path : QString();
}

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
    return index >= 0 && index < 6 ? amounts[index] : amounts[2];
}

bool HDROptionsWindow::videoTimelineReduced() const { return m_pVideoTimelineReducedCheckBox->isChecked(); }
bool HDROptionsWindow::videoSettingsReset() const { return m_pVideoSettingsResetCheckBox->isChecked(); }

double HDROptionsWindow::undoMinimumFreeGB() const { return m_pUndoSafetyMemSpinBox->value(); }

bool HDROptionsWindow::toolTipsEnabled() const { return m_pToolTipCheckBox->checkState() == Qt::Checked; }

bool HDROptionsWindow::autoRawDevelopmentOnImport() const { return m_pAutoRawDevOnImportCheckBox->isChecked(); }

void HDROptionsWindow::resetCalcSettings()
{
    for (HDRSlider* slider : {m_pLuminanceRSlider, m_pLuminanceGSlider, m_pLuminanceBSlider}) slider->resetToDefault();
    m_pMultithreadCompressionCheckBox->setChecked(true);
    applyLuminanceWeights();
}

void HDROptionsWindow::buildFileFormatPage()
{
    m_pFileFormatPage = new QWidget(this);
    m_pFileFormatPage->hide();
    auto* form = new QFormLayout(m_pFileFormatPage);
    // JPEG quality 10..100 at 95 and WebP quality 1..100 at 75; the writer reads them as fractions.
    m_pFFjpgQualitySlider = QualitySlider(m_pFileFormatPage, tr("Qualität"), 10, 100, 95);
    m_pFFjpgProgressiveCheckBox = new QCheckBox(tr("Progressive Jpeg speichern"), m_pFileFormatPage);
    m_pFFjpgOptimizeCheckBox = new QCheckBox(tr("Optimiertes Jpeg"), m_pFileFormatPage);
    m_pFFtifCompressionComboBox = new QComboBox(m_pFileFormatPage);
    m_pFFtifCompressionComboBox->addItems(
        {tr("nicht komprimiert"), QStringLiteral("Packbits"), QStringLiteral("Deflate"), QStringLiteral("LZW")});
    m_pFFtifCompressionComboBox->setCurrentIndex(0);
    m_pFFpngCompressionComboBox = new QComboBox(m_pFileFormatPage);
    m_pFFpngCompressionComboBox->addItems({tr("nicht komprimiert"), tr("png compress schnell"),
                                           tr("png compress normal"), tr("png compress maximal")});
    m_pFFpngCompressionComboBox->setCurrentIndex(2);
    m_pFFpngInterlaceCheckBox = new QCheckBox(tr("Interlaced"), m_pFileFormatPage);
    m_pFFwebpQualitySlider = QualitySlider(m_pFileFormatPage, tr("Qualitaet"), 1, 100, 75);
    m_pFFwebpLosslessCheckBox = new QCheckBox(tr("Verlustfreies Webp"), m_pFileFormatPage);
    form->addRow(m_pFFjpgQualitySlider);
    form->addRow(m_pFFjpgProgressiveCheckBox);
    form->addRow(m_pFFjpgOptimizeCheckBox);
    form->addRow(tr("TIFF Kompression"), m_pFFtifCompressionComboBox);
    form->addRow(tr("PNG Kompression"), m_pFFpngCompressionComboBox);
    form->addRow(m_pFFpngInterlaceCheckBox);
    form->addRow(m_pFFwebpQualitySlider);
    form->addRow(m_pFFwebpLosslessCheckBox);
}

SFileFormatOptions HDROptionsWindow::fileFormatOptions() const
{
    SFileFormatOptions o;
    o.jpgQuality = m_pFFjpgQualitySlider->valueRel();
    o.jpgProgressive = m_pFFjpgProgressiveCheckBox->isChecked();
    o.jpgOptimize = m_pFFjpgOptimizeCheckBox->isChecked();
    o.tifCompression = m_pFFtifCompressionComboBox->currentIndex();
    o.pngCompression = m_pFFpngCompressionComboBox->currentIndex();
    o.pngInterlace = m_pFFpngInterlaceCheckBox->isChecked();
    o.webpQuality = m_pFFwebpQualitySlider->valueRel();
    o.webpLossless = m_pFFwebpLosslessCheckBox->isChecked();
    return o;
}

bool HDROptionsWindow::grainResetWithProject() const { return m_pResetGrainEngineCheckBox->isChecked(); }
bool HDROptionsWindow::optimizerOnAtStart() const { return m_pResetPPOptimizerCheckBox->isChecked(); }
