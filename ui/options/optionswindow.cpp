#include "ui/options/optionswindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

#include "model/loading/bitmap_convert.h"
#include "engine/core/settings.h"
#include "gui/kit/hdrslider.h"

namespace {

HDROptionsWindow* current = nullptr;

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
    m_pExternalEditorComboBox = new QComboBox(this);
    m_pFileNamePrefixEdit = new QLineEdit(this);
    m_pFileNameSuffixEdit = new QLineEdit(this);
    m_pUndoMaxComboBox = new QComboBox(this);
    m_pUndoMaxComboBox->addItems({QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("20"),
                                  QStringLiteral("50"), tr("beliebig")});
    m_pUndoMaxComboBox->setCurrentIndex(2);
    m_pVideoTimelineReducedCheckBox = new QCheckBox(tr("Video Timline reduced"), this);
    m_pVideoTimelineReducedCheckBox->setToolTip(tr("Tooltip TimelineReduced CheckBox"));
    m_pVideoSettingsResetCheckBox = new QCheckBox(this);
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

void HDROptionsWindow::setExternalEditors(const QStringList& paths, int selected)
{
    m_pExternalEditorComboBox->clear();
    for (const QString& path : paths) m_pExternalEditorComboBox->addItem(QFileInfo(path).completeBaseName(), path);
    m_pExternalEditorComboBox->setCurrentIndex(selected);
}

QString HDROptionsWindow::selectedExternalEditorPath() const
{
    return m_pExternalEditorComboBox->currentData().toString();
}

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
