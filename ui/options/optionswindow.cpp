#include "ui/options/optionswindow.h"

#include <QCheckBox>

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
