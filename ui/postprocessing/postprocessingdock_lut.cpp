// The LUT area of the post-processing dock: its controls (without layout), the accessors the render
// settings are read through, the refresh, the resets, ".cube" files and the LUT database.
#include "ui/postprocessing/folderchoice.h"
#include "ui/postprocessing/postprocessingdock.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>

#include "engine/core/blend.h"
#include "engine/core/settings/calc.h"
#include "gui/base/program.h"
#include "gui/kit/buttons.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/edits.h"
#include "gui/kit/screen.h"
#include "gui/kit/style.h"
#include "model/loading/dialog_memory.h"
#include "model/lut/lut_database.h"
#include "ui/histogram/histogramdock.h"
#include "ui/options/optionswindow.h"
#include "ui/presets/presetsdock.h"

namespace {

// Wraps the text in rich-text tags so Qt renders it as HTML. The text goes in as it is, which lets
// callers put "<br/>" inside it, as updateLUTArea does to place the database folder on its own
// line.
QString DockTooltip(const QString& text) { return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>"); }

// Picks one of two style sheets by screen size at the moment of the call. The strings go through
// QLatin1String, so they have to stay within Latin-1; text for the user comes from tr() instead.
QString LargeOrSmall(const char* large, const char* small)
{
    return QLatin1String(GUI::IsLargeScreen() ? large : small);
}

// Unit (literal), tool-tip key and groove gradient of each LUT slider, in record order.
struct SLUTSliderLook {
    // The unit is UTF-8 because of the degree sign, so buildLUTControls converts it with fromUtf8,
    // while the gradient is plain Latin-1.
    const char* unit;
    const char* toolTipKey;
    const char* gradient;
};

// The row number is the slider index: row s is combined with lut::Sliders()[s] and
// lutSliderMembers()[s]. Inserting or moving a row here alone would give the following sliders the
// wrong unit, tool-tip and colours without a compile error, and a missing row would leave null
// pointers at the end. Row 12, for example, is the first one measured in K and belongs to
// m_pLUTBalanceColortempSlider.
constexpr SLUTSliderLook kLUTSliderLooks[lut::kSliderCount] = {
    {"%", "tooltip LUT Intensity Slider",
     "stop:0 #3f3f3f, stop:1.0 #bfbfbf"},
    {"%", "tooltip LUT Brightness Slider",
     "stop:0 #0f0f0f, stop:1.0 #efefef"},
    {"%", "tooltip LUT Contrast Slider",
     "stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #737373, stop:0.4 #737373, stop:0.401 #8f8f8f, stop:0.6 #8f8f8f, stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, stop:0.801 #afafaf, stop:1.0 #afafaf"},
    {"%", "tooltip LUT Saturation Slider",
     "stop:0 #8f7f7f, stop:0.125 #7f8f7f, stop:0.249 #7f7f8f, stop:0.25 #af7f7f, stop:0.375 #7faf7f, stop:0.499 #7f7faf, stop:0.5 #cf7f7f, stop:0.625 #7fcf7f, stop:0.749 #7f7fcf, stop:0.75 #ef7f7f, stop:0.875 #7fef7f, stop:1 #7f7fef"},
    {"%", "tooltip LUT Compression Slider",
     "stop:0 #efefef, stop:0.25 #5f5f5f, stop:0.50 #afafaf, stop:1 #7f7f7f"},
    {"%", "tooltip LUT Whitepoint Slider",
     "stop:0 #7f7f7f, stop:1 #ffffff"},
    {"%", "tooltip LUT Blackpoint Slider",
     "stop:0 #000000, stop:1 #7f7f7f"},
    {"%", "tooltip LUT balance black Slider",
     "stop:0 #0f0f0f, stop:1 #5f5f5f"},
    {"%", "tooltip LUT balance white Slider",
     "stop:0 #9f9f9f, stop:1 #efefef"},
    {"%", "tooltip LUT balance red Slider",
     "stop:0 #4fcfcf, stop:1 #cf4f4f"},
    {"%", "tooltip LUT balance green Slider",
     "stop:0 #cf4fcf, stop:1 #4fcf4f"},
    {"%", "tooltip LUT balance blue Slider",
     "stop:0 #cfcf4f, stop:1 #4f4fcf"},
    {"K", "tooltip LUT balance colortemp Slider",
     "stop:0 #70a0cf, stop:0.16 #70a0cf, stop:0.33 #cfcfcf, stop:0.67 #cf9860, stop:1 #b02800"},
    {"°", "tooltip LUT balance hue Slider",
     "stop:0.0 #5f9f9f, stop:0.16 #5f5f9f, stop:0.33 #9f5f9f, stop:0.5 #9f5f5f, stop:0.66 #9f9f5f, stop:0.83 #5f9f5f, stop:1.0 #5f5f9f"},
    {"°", "tooltip LUT balance rybhue Slider",
     "stop:0.0 #5f5f9f, stop:0.12 #5f9f9f, stop:0.25 #5f5f9f, stop:0.37 #9f5f9f, stop:0.5 #9f5f5f, stop:0.75 #9f9f5f, stop:1.00 #5f9f5f"},
    {"%", "tooltip LUT balance Shadow red Slider",
     "stop:0 #1f7f7f, stop:1 #7f1f1f"},
    {"%", "tooltip LUT balance Shadow green Slider",
     "stop:0 #7f1f7f, stop:1 #1f7f1f"},
    {"%", "tooltip LUT balance Shadow blue Slider",
     "stop:0 #7f7f1f, stop:1 #1f1f7f"},
    {"K", "tooltip LUT balance Shadow colortemp Slider",
     "stop:0 #506777, stop:0.16 #50677f, stop:0.33 #7f7f7f, stop:0.67 #7f6047, stop:1 #702000"},
    {"°", "tooltip LUT balance shadow hue Slider",
     "stop:0.0 #2f4f4f, stop:0.16 #2f2f4f, stop:0.33 #4f2f4f, stop:0.5 #4f2f2f, stop:0.66 #4f4f2f, stop:0.83 #2f4f2f, stop:1.0 #2f2f4f"},
    {"°", "tooltip LUT balance shadow rybhue Slider",
     "stop:0.0 #2f2f4f, stop:0.12 #2f4f4f, stop:0.25 #2f2f4f, stop:0.37 #4f2f4f, stop:0.5 #4f2f2f, stop:0.75 #4f4f2f, stop:1.00 #2f4f2f"},
    {"%", "tooltip LUT balance Light red Slider",
     "stop:0 #8fffff, stop:0.5 #ffffff, stop:1 #ff8f8f"},
    {"%", "tooltip LUT balance Light green Slider",
     "stop:0 #ff8fff, stop:0.5 #ffffff, stop:1 #8fff8f"},
    {"%", "tooltip LUT balance Light blue Slider",
     "stop:0 #ffff8f, stop:0.5 #ffffff, stop:1 #8f8fff"},
    {"K", "tooltip LUT balance Light colortemp Slider",
     "stop:0 #c7e7f7, stop:0.16 #c7e7ff, stop:0.33 #ffffff, stop:0.67 #ffe0c0, stop:1 #f0a080"},
    {"°", "tooltip LUT balance light hue Slider",
     "stop:0.0 #7fdfdf, stop:0.16 #7f7fdf, stop:0.33 #df7fdf, stop:0.5 #df7f7f, stop:0.66 #dfdf7f, stop:0.83 #7fdf7f, stop:1.0 #7f7fdf"},
    {"°", "tooltip LUT balance light rybhue Slider",
     "stop:0.0 #7f7fdf, stop:0.12 #7fdfdf, stop:0.25 #7f7fdf, stop:0.37 #df7fdf, stop:0.5 #df7f7f, stop:0.75 #dfdf7f, stop:1.00 #7fdf7f"},
    {"°", "tooltip LUT colortone red Slider",
     "stop:0.0 #6fafaf, stop:0.16 #6f6faf, stop:0.33 #af6faf, stop:0.5 #ef0f0f, stop:0.66 #afaf6f, stop:0.83 #6faf6f, stop:1.0 #6fafaf"},
    {"%", "tooltip LUT colortone red Saturation Slider",
     "stop:0.0 #7f7f7f, stop:1.0 #bf3f3f"},
    {"%", "tooltip LUT colortone red Brightness Slider",
     "stop:0.0 #6f4f4f, stop:1.0 #dfbfbf"},
    {"%", "tooltip LUT colortone red Contrast Slider",
     "stop:0.0 #3f1f1f, stop:0.5 #bf5f5f, stop:1.0 #ffefef"},
    {"°", "tooltip LUT balance yellow Slider",
     "stop:0.0 #6f6faf, stop:0.16 #af6faf, stop:0.33 #af6f6f, stop:0.5 #efef0f, stop:0.66 #6faf6f, stop:0.83 #6fafaf, stop:1.0 #6f6faf"},
    {"%", "tooltip LUT colortone yellow Saturation Slider",
     "stop:0.0 #7f7f7f, stop:1.0 #bfbf3f"},
    {"%", "tooltip LUT colortone yellow Brightness Slider",
     "stop:0.0 #6f6f4f, stop:1.0 #dfdfbf"},
    {"%", "tooltip LUT colortone yellow Contrast Slider",
     "stop:0.0 #3f3f1f, stop:0.5 #bfbf5f, stop:1.0 #ffffef"},
    {"°", "tooltip LUT colortone green Slider",
     "stop:0.0 #af6faf, stop:0.16 #af6f6f, stop:0.33 #afaf6f, stop:0.5 #0fef0f, stop:0.66 #6fafaf, stop:0.83 #6f6faf, stop:1.0 #af6faf"},
    {"%", "tooltip LUT colortone green Saturation Slider",
     "stop:0.0 #7f7f7f, stop:1.0 #3fbf3f"},
    {"%", "tooltip LUT colortone green Brightness Slider",
     "stop:0.0 #4f6f4f, stop:1.0 #bfdfbf"},
    {"%", "tooltip LUT colortone green Contrast Slider",
     "stop:0.0 #1f3f1f, stop:0.5 #5fbf5f, stop:1.0 #efffef"},
    {"°", "tooltip LUT colortone cyan Slider",
     "stop:0.0 #af6f6f, stop:0.16 #afaf6f, stop:0.33 #6faf6f, stop:0.5 #0fefef, stop:0.66 #6f6faf, stop:0.83 #af6f6f, stop:1.0 #af6f6f"},
    {"%", "tooltip LUT colortone cyan Saturation Slider",
     "stop:0.0 #7f7f7f, stop:1.0 #3fbfbf"},
    {"%", "tooltip LUT colortone cyan Brightness Slider",
     "stop:0.0 #4f6f6f, stop:1.0 #bfdfdf"},
    {"%", "tooltip LUT colortone cyan Contrast Slider",
     "stop:0.0 #1f3f3f, stop:0.5 #5fbfbf, stop:1.0 #efffff"},
    {"°", "tooltip LUT colortone blue Slider",
     "stop:0.0 #afaf6f, stop:0.16 #6faf6f, stop:0.33 #6fafaf, stop:0.5 #0f0fef, stop:0.66 #af6faf, stop:0.83 #af6f6f, stop:1.0 #afaf6f"},
    {"%", "tooltip LUT colortone blue Saturation Slider",
     "stop:0.0 #7f7f7f, stop:1.0 #3f3fbf"},
    {"%", "tooltip LUT colortone blue Brightness Slider",
     "stop:0.0 #4f4f6f, stop:1.0 #bfbfdf"},
    {"%", "tooltip LUT colortone blue Contrast Slider",
     "stop:0.0 #1f1f3f, stop:0.5 #5f5fbf, stop:1.0 #efefff"},
    {"°", "tooltip LUT colortone purple Slider",
     "stop:0.0 #6faf6f, stop:0.16 #6fafaf, stop:0.33 #6f6faf, stop:0.5 #ef0fef, stop:0.66 #af6f6f, stop:0.83 #afaf6f, stop:1.0 #6faf6f"},
    {"%", "tooltip LUT colortone purple Saturation Slider",
     "stop:0.0 #7f7f7f, stop:1.0 #bf3fbf"},
    {"%", "tooltip LUT colortone purple Brightness Slider",
     "stop:0.0 #6f4f6f, stop:1.0 #dfbfdf"},
    {"%", "tooltip LUT colortone purple Contrast Slider",
     "stop:0.0 #3f1f3f, stop:0.5 #bf5fbf, stop:1.0 #ffefff"},
    {"%", "tooltip LUT protect lights Slider",
     "stop:0 #ffffff, stop:1.0 #9f9f9f"},
    {"%", "tooltip LUT protect midtones Slider",
     "stop:0 #4f4f4f, stop:1.0 #bfbfbf"},
    {"%", "tooltip LUT protect shadows Slider",
     "stop:0 #000000, stop:1.0 #6f6f6f"},
    {"%", "tooltip LUT protect saturation Slider",
     "stop:0 #7f7f7f, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df2f2f"},
    {"%", "tooltip LUT protect skin Slider",
     "stop:0 #7f7f7f, stop:0.5 #8f877f, stop:0.75 #9f8f7f, stop:1 #af972f"},
    {"%", "tooltip LUT protect sky Slider",
     "stop:0 #7f7f7f, stop:0.5 #7f8f9f, stop:1 #7fbfff"},
    {"%", "tooltip LUT protect sky organic",
     "stop:0 #7f7f7f, stop:0.5 #8fbf5f, stop:1 #9fff3f"},
};

// Reads and checks a ".cube" file; nothing of the dock changes.
cube::SReadResult ReadLUT(const QString& path)
{
    // The path is traced only when the program runs with a verbosity other than 0. The read result
    // itself carries success or failure, so callers test read.ok() before they use its lattice.
    if (MP_UI_GetVerbose() != 0) std::printf("LoadLUTFromFile: %s\n", qPrintable(path));
    return cube::ReadFile(path);
}

// Puts an accepted read into the model's base lattice (and a copy into another buffer when one is given).
void TakeLUT(CLUTModel& model, const cube::SReadResult& read, float* lattice)
{
    // Call this only with a read whose ok() is true, since neither the size nor the data is
    // checked again here. The model gets the lattice as read, and the slider settings are left
    // alone.
    model.setLUT(read.sizeFound, read.lattice.data(), read.title);
    // An empty image path marks the LUT as not coming from a picture; updateLUTArea then hides the
    // picture label and its previous and next buttons.
    model.setImagePath(QString());
    // The extra copy is skipped when the caller passed the model's own buffer, which setLUT has
    // just served. Another buffer must have room for every value in read.lattice, because no
    // length is passed along with it.
    if (lattice != nullptr && lattice != model.lattice()) std::copy(read.lattice.begin(), read.lattice.end(), lattice);
    std::printf("m_sLUTTitle = %s\nm_iLUTSize = %d\n", qPrintable(read.title), read.sizeFound);
}

// The modal box that tells why a file was refused.
void ShowLUTRefusal(QWidget* parent, const QString& path, const cube::SReadResult& read)
{
    // Each arg() is applied to its own sentence before the pieces are joined. A path that happens
    // to contain "%1" therefore can't swallow the size or the limit that is filled in after it.
    QString text = HDRPostProcessingDockWidget::tr("LUT message not loadable text") + QStringLiteral("<br/><br/>") +
                   HDRPostProcessingDockWidget::tr("LUT message lut file loaded: %1").arg(path) + QStringLiteral("<br/><br/>") +
                   HDRPostProcessingDockWidget::tr("LUT message size found: %1").arg(read.sizeFound) + QStringLiteral("<br/><br/>") +
                   HDRPostProcessingDockWidget::tr("LUT message allowed from 2 to %1").arg(cube::kMaxSize);
    // Only this failure has a meaningful line count to compare. The expected number is the cube of
    // the size, so a size of 17 asks for 17 * 17 * 17 = 4913 data lines. The cast on the first
    // factor makes the whole product 64 bits wide.
    if (read.failure == cube::EReadFailure::eTooFewEntries)
        text += QStringLiteral("<br/><br/>") + HDRPostProcessingDockWidget::tr("LUT message data lines found: %1 of %2")
                                                   .arg(read.dataLines)
                                                   .arg(qlonglong(read.sizeFound) * read.sizeFound * read.sizeFound);
    // The box has one button and its result isn't used, as the file has already been refused.
    // exec() blocks until it is closed, so callers bring the dock into its final state first or
    // leave it unchanged.
    HDRMessageBox box(parent, QMessageBox::Information, HDRPostProcessingDockWidget::tr("LUT not loadable headline"), text, QString(),
                      HDRPostProcessingDockWidget::tr("Ok"));
    box.setStyleSheet(LargeOrSmall("QPushButton{min-width:80px; min-height: 30px}",
                                   "QPushButton{min-width:50px; min-height: 20px}"));
    box.exec();
}

}  // namespace

// Maps a slider index to the dock's pointer member for it, so the sliders can be built, read and
// reset in loops while each keeps its own name. The order is a contract with lut::Sliders() and
// kLUTSliderLooks. Indices 0 to 6 are the general parameters, 7 to 26 the balance, 27 to 50 the
// colour tones and 51 to 57 the protection sliders.
const std::array<HDRSlider* HDRPostProcessingDockWidget::*, lut::kSliderCount>&
HDRPostProcessingDockWidget::lutSliderMembers()
{
    using D = HDRPostProcessingDockWidget;
    // Built once at the first call and shared from then on. It holds member pointers, not slider
    // addresses, so it doesn't depend on a particular dock and is valid before any slider exists.
    // A missing entry at the end would become a null member pointer.
    static const std::array<HDRSlider* D::*, lut::kSliderCount> members = {
        &D::m_pLUTIntensitySlider, &D::m_pLUTBrightnessSlider, &D::m_pLUTContrastSlider,
        &D::m_pLUTSaturationSlider, &D::m_pLUTCompressionSlider, &D::m_pLUTWhitepointSlider,
        &D::m_pLUTBlackpointSlider, &D::m_pLUTBalanceShadowsSlider, &D::m_pLUTBalanceLightsSlider,
        &D::m_pLUTBalanceRedSlider, &D::m_pLUTBalanceGreenSlider, &D::m_pLUTBalanceBlueSlider,
        &D::m_pLUTBalanceColortempSlider, &D::m_pLUTBalanceHueSlider, &D::m_pLUTBalanceRybHueSlider,
        &D::m_pLUTBalanceShadowRedSlider, &D::m_pLUTBalanceShadowGreenSlider, &D::m_pLUTBalanceShadowBlueSlider,
        &D::m_pLUTBalanceShadowColortempSlider, &D::m_pLUTBalanceShadowHueSlider,
        &D::m_pLUTBalanceShadowRybHueSlider, &D::m_pLUTBalanceLightRedSlider, &D::m_pLUTBalanceLightGreenSlider,
        &D::m_pLUTBalanceLightBlueSlider, &D::m_pLUTBalanceLightColortempSlider, &D::m_pLUTBalanceLightHueSlider,
        &D::m_pLUTBalanceLightRybHueSlider, &D::m_pLUTColortoneRedSlider, &D::m_pLUTColortoneRedSSlider,
        &D::m_pLUTColortoneRedVSlider, &D::m_pLUTColortoneRedCSlider, &D::m_pLUTColortoneYellowSlider,
        &D::m_pLUTColortoneYellowSSlider, &D::m_pLUTColortoneYellowVSlider, &D::m_pLUTColortoneYellowCSlider,
        &D::m_pLUTColortoneGreenSlider, &D::m_pLUTColortoneGreenSSlider, &D::m_pLUTColortoneGreenVSlider,
        &D::m_pLUTColortoneGreenCSlider, &D::m_pLUTColortoneCyanSlider, &D::m_pLUTColortoneCyanSSlider,
        &D::m_pLUTColortoneCyanVSlider, &D::m_pLUTColortoneCyanCSlider, &D::m_pLUTColortoneBlueSlider,
        &D::m_pLUTColortoneBlueSSlider, &D::m_pLUTColortoneBlueVSlider, &D::m_pLUTColortoneBlueCSlider,
        &D::m_pLUTColortonePurpleSlider, &D::m_pLUTColortonePurpleSSlider, &D::m_pLUTColortonePurpleVSlider,
        &D::m_pLUTColortonePurpleCSlider, &D::m_pLUTProtectLightsSlider, &D::m_pLUTProtectMidtonesSlider,
        &D::m_pLUTProtectShadowsSlider, &D::m_pLUTProtectSaturationSlider, &D::m_pLUTProtectSkinSlider,
        &D::m_pLUTProtectSkySlider, &D::m_pLUTProtectOrganicSlider,
    };
    return members;
}

// ---- Controls

void HDRPostProcessingDockWidget::buildLUTControls()
{
    // The area is the Qt parent of the controls made below, so they are deleted with it. It starts
    // hidden, and nothing in this method shows it.
    m_pLUTArea = new QWidget(this);
    m_pLUTArea->hide();
    const auto& infos = lut::Sliders();
    for (int s = 0; s < lut::kSliderCount; ++s) {
        const lut::SSliderInfo& info = infos[size_t(s)];
        // Range, default, title and section come from the model's record, while the look comes
        // from the table above; both are taken at the same index.
        const SLUTSliderLook& look = kLUTSliderLooks[s];
        // Live update off: a slider reports once its change is complete.
        auto* slider = new HDRSlider(m_pLUTArea, tr(info.titleKey), QStringLiteral("-"), QStringLiteral("+"),
                                     QString::fromUtf8(look.unit), info.minimum, info.maximum, 10, 1, false,
                                     QLatin1String(look.gradient), false);
        // The table holds the untranslated key, and tr() looks it up here, so the tool-tip is in
        // the language active when the dock is built.
        slider->setToolTip(DockTooltip(tr(look.toolTipKey)));
        // The default has to be set before the reset, which moves the slider to it. Later resets
        // go back to this same value.
        slider->setDefault(info.defaultValue);
        slider->resetToDefault();
        // Stores the new slider in the dock's named member through the index table. This must be
        // done for every index before resetLUT below, which goes through all sliders.
        this->*lutSliderMembers()[size_t(s)] = slider;
    }
    // Checkable buttons hold a state that is read back later with isChecked(), such as the active
    // switch, the sizes and the sections. The others only trigger an action.
    auto button = [this](bool checkable) {
        auto* b = new GUI::CPushButton(m_pLUTArea);
        b->setCheckable(checkable);
        b->setFlat(true);
        return b;
    };
    m_pLUTActiveButton = button(true);
    m_pLUTResetButton = button(false);
    m_pLUTCreateNewButton = button(false);
    m_pLUTSaveButton = button(false);
    m_pLUTSaveHaldButton = button(false);
    m_pLUTLoadFromFileButton = button(false);
    m_pLUTLoadFromImageButton = button(false);
    m_pLUTBrowserButton = button(false);
    m_pLUTPrevImageButton = button(false);
    m_pLUTNextImageButton = button(false);
    m_pLUTImageLabel = new _QLabel(m_pLUTArea);
    m_pLUTSize17Button = button(true);
    m_pLUTSize25Button = button(true);
    m_pLUTSize32Button = button(true);
    m_pLUTSize64Button = button(true);
    m_pLUTType1Button = button(true);
    m_pLUTType2Button = button(true);
    m_pLUTType3Button = button(true);
    m_pLUTLayerBrowserButton = button(false);
    m_pLUTAddDatabaseButton = button(false);
    m_pLUTDelDatabaseButton = button(false);
    m_pLUTSetDatabaseFolderButton = button(false);
    m_pLUTParameterButton = button(true);
    m_pLUTBalanceButton = button(true);
    m_pLUTColortoneButton = button(true);
    m_pLUTProtectButton = button(true);
    m_pLUTResetParameterButton = button(false);
    m_pLUTResetBalanceButton = button(false);
    m_pLUTResetColortoneButton = button(false);
    m_pLUTResetProtectButton = button(false);
    m_pLUTColortoneSaturationButton = button(true);
    m_pLUTColortoneBrightnessButton = button(true);
    m_pLUTColortoneContrastButton = button(true);
    // These three start states are set before any connection is made. The checked size 17 agrees
    // with the fallback of getLUTCreateSize.
    m_pLUTParameterButton->setChecked(true);
    m_pLUTSize17Button->setChecked(true);
    m_pLUTType2Button->setChecked(true);

    // The position in this list is the value itself: getLUTColortoneColorspace returns the index,
    // so 0 means HSL and 1 means HSV in the settings. Reordering the items would change what the
    // settings mean. Index 0 is also what the resets go back to.
    m_pLUTColortoneColorspaceComboBox = new GUI::CComboBox(m_pLUTArea);
    m_pLUTColortoneColorspaceComboBox->addItem(tr("Colortone Colorspace HSL"));
    m_pLUTColortoneColorspaceComboBox->addItem(tr("Colortone Colorspace HSV"));
    m_pLUTLayerComboBox = new GUI::CComboBox(m_pLUTArea);
    // Unlike the colour space list, this one is read through the data attached to each item, so
    // its order may differ from the numbers of the blend modes.
    fillBlendModeComboBox(m_pLUTLayerComboBox);
    m_pLUTComboBox = new GUI::CComboBox(m_pLUTArea);
    // The first two rows are fixed: "nothing chosen" at index 0 and a separator, which counts as
    // an item, at index 1. Database entries start at index 2, and the checks against 1 and 2 in
    // the database methods rest on this.
    m_pLUTComboBox->addItem(tr("LUT nichts ausgewählt"));
    m_pLUTComboBox->insertSeparator(1);

    // Needs all the controls above, because it ends in updateLUTArea, which touches them without
    // null checks. It also fills the render settings with a first consistent state.
    resetLUT();

    // Connected after the controls are filled, so building runs no slot. Unique connections: the area's
    // layout may connect the same pairs again without a slot running twice.
    const auto unique = Qt::UniqueConnection;
    using D = HDRPostProcessingDockWidget;
    // Slots for the general parameters, indexed directly by slider number. They are member
    // function pointers because Qt's unique connections work with member functions and not with
    // lambdas.
    void (D::*sliderSlots[])() = {&D::lutIntensitySliderChanged,  &D::lutBrightnessSliderChanged,
                                   &D::lutContrastSliderChanged,   &D::lutSaturationSliderChanged,
                                   &D::lutCompressionSliderChanged, &D::lutWhitepointSliderChanged,
                                   &D::lutBlackpointSliderChanged};
    // Picks a slot by index for the first seven sliders, by section for the balance and colour
    // tone groups, and by position for the protection sliders at the end.
    for (int s = 0; s < lut::kSliderCount; ++s) {
        void (D::*slot)() = nullptr;
        // Indices 0 to 6 exactly cover the table above. Adding a slider to the front group means
        // changing this bound, the table and the offset 51 further down together.
        if (s < 7)
            slot = sliderSlots[s];
        else if (infos[size_t(s)].section == lut::eBalance)
            slot = &D::lutBalanceSliderChanged;
        else if (infos[size_t(s)].section == lut::eColortone)
            slot = &D::lutColortoneSliderChanged;
        else
            slot = std::array{&D::lutProtectLightsSliderChanged, &D::lutProtectLightsSliderChanged,
                              &D::lutProtectShadowsSliderChanged, &D::lutProtectSaturationSliderChanged,
                              &D::lutProtectSkinSliderChanged, &D::lutProtectSkySliderChanged,
                              &D::lutProtectOrganicSliderChanged}[size_t(s - 51)];
        // For a protection slider the slot index is s - 51: slider 51 gives 0 and slider 57 gives
        // 6. Slider 52, the midtones, gives 1, which holds the same slot as the lights.
        connect(lutSlider(s), &HDRSlider::valueUpdated, this, slot, unique);
    }
    connect(m_pLUTColortoneColorspaceComboBox, &QComboBox::currentIndexChanged, this,
            &D::lutColortoneColorspaceComboBoxChanged, unique);
    connect(m_pLUTLayerComboBox, &QComboBox::currentIndexChanged, this, &D::lutLayerComboBoxChanged, unique);
    connect(m_pLUTComboBox, &QComboBox::currentIndexChanged, this, &D::lutComboBoxChanged, unique);
    // Several buttons may share a slot, as the four sizes and the three types do; such a slot gets
    // no argument that tells which one was pressed. The signal is clicked, which Qt doesn't emit
    // for setChecked(), so resetLUT can check the active button without starting its slot.
    const std::pair<QPushButton*, void (D::*)()> clicks[] = {
        {m_pLUTActiveButton, &D::lutActiveButtonClicked},
        {m_pLUTParameterButton, &D::lutParameterButtonClicked},
        {m_pLUTBalanceButton, &D::lutBalanceButtonClicked},
        {m_pLUTColortoneButton, &D::lutColortoneButtonClicked},
        {m_pLUTProtectButton, &D::lutProtectButtonClicked},
        {m_pLUTResetButton, &D::lutResetButtonClicked},
        {m_pLUTResetParameterButton, &D::lutResetParameterButtonClicked},
        {m_pLUTResetBalanceButton, &D::lutResetBalanceButtonClicked},
        {m_pLUTResetColortoneButton, &D::lutResetColortoneButtonClicked},
        {m_pLUTResetProtectButton, &D::lutResetProtectButtonClicked},
        {m_pLUTSaveButton, &D::lutSaveButtonClicked},
        {m_pLUTAddDatabaseButton, &D::lutAddDatabaseButtonClicked},
        {m_pLUTDelDatabaseButton, &D::lutDelDatabaseButtonClicked},
        {m_pLUTSetDatabaseFolderButton, &D::lutSetDatabaseFolderButtonClicked},
        {m_pLUTLoadFromFileButton, &D::lutLoadFromFileButtonClicked},
        {m_pLUTLoadFromImageButton, &D::lutLoadFromImageButtonClicked},
        {m_pLUTCreateNewButton, &D::lutCreateNewButtonClicked},
        {m_pLUTPrevImageButton, &D::lutPrevImageButtonClicked},
        {m_pLUTNextImageButton, &D::lutNextImageButtonClicked},
        {m_pLUTSize17Button, &D::lutSizeButtonClicked},
        {m_pLUTSize25Button, &D::lutSizeButtonClicked},
        {m_pLUTSize32Button, &D::lutSizeButtonClicked},
        {m_pLUTSize64Button, &D::lutSizeButtonClicked},
        {m_pLUTType1Button, &D::lutTypeButtonClicked},
        {m_pLUTType2Button, &D::lutTypeButtonClicked},
        {m_pLUTType3Button, &D::lutTypeButtonClicked},
        {m_pLUTBrowserButton, &D::lutBrowserButtonClicked},
        {m_pLUTLayerBrowserButton, &D::lutLayerBrowserButtonClicked},
        {m_pLUTSaveHaldButton, &D::lutSaveHaldButtonClicked},
        {m_pLUTColortoneSaturationButton, &D::lutColortoneShowButtonClicked},
        {m_pLUTColortoneBrightnessButton, &D::lutColortoneShowButtonClicked},
        {m_pLUTColortoneContrastButton, &D::lutColortoneShowButtonClicked},
    };
    for (const auto& [b, slot] : clicks) connect(b, &QPushButton::clicked, this, slot, unique);
    // The member has a plainer type than the object it points to. The cast is valid because the
    // label was created as a _QLabel above, and it is needed to reach the clicked signal. A click
    // on the picture thus does the same as the button for loading from an image.
    connect(static_cast<_QLabel*>(m_pLUTImageLabel), &_QLabel::clicked, this, &D::lutLoadFromImageButtonClicked, unique);
}

// ---- Accessors

bool HDRPostProcessingDockWidget::isLUTActive() const { return m_pLUTActiveButton->isChecked(); }

// Reads the data stored with the current item, not its position. With no current item, Qt returns
// an empty value and the result is 0.
int HDRPostProcessingDockWidget::getLUTLayerMode() const { return m_pLUTLayerComboBox->currentData().toInt(); }

// Returns the list position as the setting, 0 for HSL and 1 for HSV, in the order in which
// buildLUTControls adds the items.
int HDRPostProcessingDockWidget::getLUTColortoneColorspace() const
{
    return m_pLUTColortoneColorspaceComboBox->currentIndex();
}

// Tests the buttons from the largest size down, so the largest wins if several are checked. With
// none checked the result is 17, which needs no test of its own.
int HDRPostProcessingDockWidget::getLUTCreateSize() const
{
    if (m_pLUTSize64Button->isChecked()) return 64;
    if (m_pLUTSize32Button->isChecked()) return 32;
    if (m_pLUTSize25Button->isChecked()) return 25;
    return 17;
}

// Copies the state of the controls into the model's settings. The model doesn't follow the widgets
// by itself, so this has to run before a snapshot or a working lattice is taken; updateLUTArea,
// saveLUTTo and addLUTDatabaseEntry each do so.
void HDRPostProcessingDockWidget::readLUTControls()
{
    lut::SLUTSettings& settings = m_LUT.settings();
    // valueRel() is the same form that updateLUTArea passes to lut::OffDefault, so stored settings
    // and the test for changed sliders use one scale.
    for (int s = 0; s < lut::kSliderCount; ++s) settings.sliders[size_t(s)] = lutSlider(s)->valueRel();
    settings.colourSpace = getLUTColortoneColorspace();
    settings.layerMode = getLUTLayerMode();
}

// ---- Files

bool HDRPostProcessingDockWidget::SaveLUTToFile(const QString& path, const float* lattice, QString* error)
{
    // Writes the lattice it is given and doesn't look at the sliders. A caller that wants the
    // adjustments in the file computes the working lattice first, as saveLUTTo does.
    return m_LUT.save(path, lattice, error);
}

// Replaces only the lattice and its title: sliders, blend mode and database selection keep their
// values, and neither the area nor the picture is refreshed. A caller has to run updateLUTArea for
// the render settings to receive the new LUT. loadLUTFile is the variant that resets and redraws.
// The lattice argument may be null, and on false it hasn't been written to.
bool HDRPostProcessingDockWidget::LoadLUTFromFile(const QString& path, float* lattice, bool showMessage)
{
    // The size check reads the file before the previews are waited for; only an accepted file replaces
    // the lattice.
    const cube::SReadResult read = ReadLUT(path);
    if (!read.ok()) {
        // Without the message the return value is the only sign of a refusal, and the reason is
        // dropped.
        if (showMessage) ShowLUTRefusal(this, path, read);
        return false;
    }
    if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->waitForPreviews();
    TakeLUT(m_LUT, read, lattice);
    return true;
}

// A folder set on the dock takes precedence over the program's general one. The remembered dialog
// path and the LUT database folder are both looked up under this result, so the two move together
// when it changes.
QString HDRPostProcessingDockWidget::lutUserFolder() const
{
    return userDataFolder().isEmpty() ? Program::UserDataFolder() : userDataFolder();
}

// Tries three places in order: the preset path from the options, the path remembered from an
// earlier dialog, then the user data folder. Before the options window exists, the first is
// treated as empty.
QString HDRPostProcessingDockWidget::lutDialogStartFolder() const
{
    const HDROptionsWindow* options = HDROptionsWindow::instance();
    const QString preset = options != nullptr ? options->presetPath() : QString();
    if (!preset.isEmpty()) return preset;
    // Looked up only when no preset path is set. This mirrors lutLoadFromFileButtonClicked, which
    // stores a path only in that same case.
    const QString remembered =
        dialog_memory::GetLastDialogValue(lutUserFolder(), QLatin1String(dialog_memory::kDialogPathKey));
    return remembered.isEmpty() ? lutUserFolder() : remembered;
}

// ---- Refresh and resets

void HDRPostProcessingDockWidget::updateLUTArea()
{
    // Brings the whole area in line with the model and the checked buttons, then hands the result
    // to the render settings. It can be called repeatedly, since it derives everything from the
    // current state. It doesn't redraw the picture; callers that change the result use lutApply or
    // call invalidateAndUpdate afterwards.
    const bool has = m_LUT.hasLUT();
    m_pLUTResetButton->setEnabled(has);
    m_pLUTCreateNewButton->hide();
    m_pLUTActiveButton->setEnabled(has);
    m_pLUTSaveButton->hide();
    m_pLUTSaveHaldButton->hide();

    m_pLUTAddDatabaseButton->setEnabled(has);
    m_pLUTAddDatabaseButton->setVisible(has);
    // Index 0 is "nothing chosen" and 1 the separator, so only 2 and above name a stored LUT that
    // can be deleted.
    m_pLUTDelDatabaseButton->setEnabled(m_pLUTComboBox->currentIndex() >= 2);
    m_pLUTDelDatabaseButton->setVisible(has);
    // Shown exactly when the delete button is not, so the two take turns: choosing the folder is
    // offered without a LUT, deleting an entry with one.
    m_pLUTSetDatabaseFolderButton->setVisible(!has);
    // The tool-tip is rebuilt at each refresh because it contains the current folder, which
    // applyLUTDatabaseFolder can change.
    m_pLUTSetDatabaseFolderButton->setToolTip(DockTooltip(tr("tooltip LUT SetDatabaseFolder Button") +
                                                          QStringLiteral("<br/><br/>") + getLUTDatabaseFolder()));

    // LUTs taken from a ".cube" file have an empty image path, so the picture and the buttons for
    // stepping through images are hidden for them.
    const bool fromImage = has && !m_LUT.imagePath().isEmpty();
    m_pLUTPrevImageButton->setVisible(fromImage);
    m_pLUTImageLabel->setVisible(fromImage);
    m_pLUTNextImageButton->setVisible(fromImage);

    // The element type is spelled out because the list mixes buttons with a combo box, and the
    // compiler can't deduce a common base class from a plain braced list.
    for (QWidget* w : std::initializer_list<QWidget*>{m_pLUTSize17Button, m_pLUTSize25Button, m_pLUTSize32Button,
                                                       m_pLUTSize64Button, m_pLUTType1Button, m_pLUTType2Button,
                                                       m_pLUTType3Button, m_pLUTLayerBrowserButton, m_pLUTLayerComboBox})
        w->hide();

    // One flag for each section, indexed by the section number. The two button arrays below use
    // the same order: parameters, balance, colour tone, protection. A change in the numbering of
    // the sections has to be followed in all three.
    bool moved[4] = {false, false, false, false};
    for (int s = 0; s < lut::kSliderCount; ++s) {
        const lut::SSliderInfo& info = lut::Sliders()[size_t(s)];
        // One slider away from its default is enough to set the flag for its section; a slider at
        // its default never clears it again.
        if (lut::OffDefault(s, lutSlider(s)->valueRel())) moved[info.section] = true;
        // The intensity slider shows with a LUT while the parameter button is checked; every other slider
        // stays hidden.
        lutSlider(s)->setVisible(s == 0 && has && m_pLUTParameterButton->isChecked());
    }
    // The colour space is no slider, so the loop above misses it. It counts as part of the colour
    // tone section, because that section's reset puts it back to index 0.
    if (m_pLUTColortoneColorspaceComboBox->currentIndex() != 0) moved[lut::eColortone] = true;

    QPushButton* resets[4] = {m_pLUTResetParameterButton, m_pLUTResetBalanceButton, m_pLUTResetColortoneButton,
                              m_pLUTResetProtectButton};
    QPushButton* sections[4] = {m_pLUTParameterButton, m_pLUTBalanceButton, m_pLUTColortoneButton, m_pLUTProtectButton};
    for (int i = 0; i < 4; ++i) {
        resets[i]->hide();
        // A reset can be used only if it would change something. If one balance slider has been
        // moved, for example, only the balance reset is enabled.
        resets[i]->setEnabled(moved[i]);
        sections[i]->hide();
    }
    m_pLUTColortoneColorspaceComboBox->hide();
    for (QPushButton* palette : {m_pLUTColortoneSaturationButton, m_pLUTColortoneBrightnessButton,
                                 m_pLUTColortoneContrastButton})
        palette->hide();
    // The icon is chosen from the checked state at each refresh. That is why the slots of the
    // section buttons call updateLUTArea even though they change no setting.
    for (QPushButton* section : sections)
        section->setIcon(QIcon::fromTheme(section->isChecked() ? QStringLiteral("LUTShowValuesOn")
                                                               : QStringLiteral("LUTShowValuesOff")));
    // The labels of the laid-out area: the spacers inside the sections (tagged with their section), the
    // ones after the size and type rows and the headings stay hidden; the spacer above the parameters
    // shows with a LUT.
    for (QLabel* spacer : m_LUTSpacerLabels)
        if (spacer->property("lutSection").toInt() >= 0) spacer->hide();
    // The null checks matter during construction: buildLUTControls runs this method through
    // resetLUT and creates none of these labels itself.
    for (QLabel* hidden : {m_pLUTSpacerAfterSizes, m_pLUTSpacerAfterTypes, m_pLUTLayerLabel, m_pLUTBalanceLightsLabel,
                           m_pLUTBalanceShadowsLabel})
        if (hidden != nullptr) hidden->hide();
    if (m_pLUTSpacerAboveParameters != nullptr) m_pLUTSpacerAboveParameters->setVisible(has);

    // The render reads the LUT through the render settings: hand over the state just refreshed.
    readLUTControls();
    // These are the settings the next render reads. They are changed here without a redraw, so a
    // caller that refreshes several times while changing things still causes only one.
    SRenderSettings& settings = mutableRenderSettings();
    // Follows the button alone, so it can be true while no LUT is loaded; resetLUT leaves exactly
    // that state behind. Don't take this flag as proof that a lattice exists.
    settings.lutActive = isLUTActive();
    // Has to come after readLUTControls, or the snapshot would hold the slider values from before
    // the latest change and the picture would lag one step behind.
    settings.lut = m_LUT.snapshot();
}

// Returns the LUT, its sliders and both setting lists to the start state and refreshes the area,
// but doesn't redraw. The database list is left alone on purpose of its callers:
// lutComboBoxChanged must keep the entry just picked, whereas the reset button and loadLUTFile set
// the list to 0 themselves.
void HDRPostProcessingDockWidget::resetLUT()
{
    m_LUT.clear();
    // A reset also switches the LUT on, so one loaded afterwards takes effect at once, even if the
    // previous one had been switched off.
    m_pLUTActiveButton->setChecked(true);
    m_pLUTImageLabel->setPixmap(QPixmap());
    // Set silently so that the change doesn't run lutLayerComboBoxChanged, which would refresh and
    // redraw in the middle of the reset. The colour space below is treated the same way.
    GUI::SetComboIndexSilent(m_pLUTLayerComboBox, 0, true);
    for (int s = 0; s < lut::kSliderCount; ++s) lutSlider(s)->resetToDefault();
    GUI::SetComboIndexSilent(m_pLUTColortoneColorspaceComboBox, 0, true);
    // Hands over the cleared state. Callers that load a new LUT afterwards need a second refresh,
    // because this one still sees an empty model.
    updateLUTArea();
}

// Touches only the sliders that carry this section number and refreshes nothing, so it is called
// inside lutApply. The colour space list isn't covered; the colour tone reset handles it
// separately.
void HDRPostProcessingDockWidget::resetLUTSection(lut::ESection section)
{
    for (int s = 0; s < lut::kSliderCount; ++s)
        if (lut::Sliders()[size_t(s)].section == section) lutSlider(s)->resetToDefault();
}

// The common frame for changes that affect the picture. The change runs between waiting for the
// previews and starting them again, and it is called directly, not queued, so a lambda may capture
// the caller's local variables by reference.
void HDRPostProcessingDockWidget::lutApply(const std::function<void()>& change)
{
    // Comes before the change, so that previews still under way are finished with the old LUT
    // before it is altered. The dock for the presets may not exist, hence the null check here and
    // at the end.
    if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->waitForPreviews();
    change();
    // Must precede the redraw: this call moves the controls into the render settings, and the
    // redraw would otherwise use the old ones.
    updateLUTArea();
    invalidateAndUpdate(true, true);
    // Last, when the render settings already hold the new state that the previews are to show.
    if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->updatePresetPreviews(1);
}

// The change is empty because the widget already holds the new value when its signal arrives;
// updateLUTArea inside lutApply reads it from there.
void HDRPostProcessingDockWidget::lutSettingChanged() { lutApply([] {}); }

// This slot and the other setting slots below do the same work, because each refresh reads all the
// controls again. None needs to know which control moved.
void HDRPostProcessingDockWidget::lutIntensitySliderChanged() { lutSettingChanged(); }
void HDRPostProcessingDockWidget::lutBrightnessSliderChanged() { lutSettingChanged(); }
void HDRPostProcessingDockWidget::lutContrastSliderChanged() { lutSettingChanged(); }
void HDRPostProcessingDockWidget::lutSaturationSliderChanged() { lutSettingChanged(); }
void HDRPostProcessingDockWidget::lutCompressionSliderChanged() { lutSettingChanged(); }
void HDRPostProcessingDockWidget::lutWhitepointSliderChanged() { lutSettingChanged(); }
void HDRPostProcessingDockWidget::lutBlackpointSliderChanged() { lutSettingChanged(); }
void HDRPostProcessingDockWidget::lutBalanceSliderChanged() { lutSettingChanged(); }
void HDRPostProcessingDockWidget::lutColortoneSliderChanged() { lutSettingChanged(); }
// The index from the signal is ignored here and in the next slot, since readLUTControls asks the
// list itself.
void HDRPostProcessingDockWidget::lutColortoneColorspaceComboBoxChanged(int) { lutSettingChanged(); }
void HDRPostProcessingDockWidget::lutLayerComboBoxChanged(int) { lutSettingChanged(); }
// Also serves the midtones slider, which buildLUTControls connects to this slot.
void HDRPostProcessingDockWidget::lutProtectLightsSliderChanged() { lutSettingChanged(); }
void HDRPostProcessingDockWidget::lutProtectShadowsSliderChanged() { lutSettingChanged(); }
void HDRPostProcessingDockWidget::lutProtectSaturationSliderChanged() { lutSettingChanged(); }
void HDRPostProcessingDockWidget::lutProtectSkinSliderChanged() { lutSettingChanged(); }
void HDRPostProcessingDockWidget::lutProtectSkySliderChanged() { lutSettingChanged(); }
void HDRPostProcessingDockWidget::lutProtectOrganicSliderChanged() { lutSettingChanged(); }

// A shorter form of lutApply: the switch changes nothing that updateLUTArea would show or hide, so
// only the flag is handed over. The model and its settings stay as they are, and switching back on
// gives the same result as before.
void HDRPostProcessingDockWidget::lutActiveButtonClicked()
{
    if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->waitForPreviews();
    mutableRenderSettings().lutActive = isLUTActive();
    invalidateAndUpdate(true, true);
    if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->updatePresetPreviews(1);
}

// The section buttons only decide what is shown, so they refresh without a redraw and without
// waiting for previews. This one governs whether the intensity slider is visible.
void HDRPostProcessingDockWidget::lutParameterButtonClicked() { updateLUTArea(); }
void HDRPostProcessingDockWidget::lutBalanceButtonClicked() { updateLUTArea(); }
void HDRPostProcessingDockWidget::lutColortoneButtonClicked() { updateLUTArea(); }
void HDRPostProcessingDockWidget::lutProtectButtonClicked() { updateLUTArea(); }
void HDRPostProcessingDockWidget::lutColortoneShowButtonClicked() { updateLUTArea(); }

// Removes the LUT altogether, unlike the section resets below, which keep it and only move its
// sliders back.
void HDRPostProcessingDockWidget::lutResetButtonClicked()
{
    lutApply([this] {
        resetLUT();
        // resetLUT has already refreshed the area once with the old list index, so the delete
        // button may still be enabled at this point. The refresh that lutApply runs after this
        // lambda corrects it.
        GUI::SetComboIndexSilent(m_pLUTComboBox, 0, true);
    });
}

// Resets the general parameters, including the intensity; the LUT and the other three sections
// keep their state. The whole group causes one refresh and one redraw.
void HDRPostProcessingDockWidget::lutResetParameterButtonClicked()
{
    lutApply([this] { resetLUTSection(lut::eParameter); });
}

void HDRPostProcessingDockWidget::lutResetBalanceButtonClicked()
{
    lutApply([this] { resetLUTSection(lut::eBalance); });
}

void HDRPostProcessingDockWidget::lutResetColortoneButtonClicked()
{
    // The colour space goes back together with the sliders. If it stayed at HSV, updateLUTArea
    // would still count the section as changed and leave its reset button enabled.
    lutApply([this] {
        GUI::SetComboIndexSilent(m_pLUTColortoneColorspaceComboBox, 0, true);
        resetLUTSection(lut::eColortone);
    });
}

void HDRPostProcessingDockWidget::lutResetProtectButtonClicked()
{
    lutApply([this] { resetLUTSection(lut::eProtect); });
}

// ---- Export

QString HDRPostProcessingDockWidget::lutSaveSuggestedName() const
{
    // A LUT without a title gets a translated default name, so the save dialog never opens with an
    // empty file name.
    return m_LUT.title().isEmpty() ? tr("My LUT style") : m_LUT.title();
}

// Saves the LUT with the current adjustments worked in, not the base lattice as it was loaded. The
// file therefore holds the result of the sliders, and loading it again starts with the sliders at
// their defaults.
bool HDRPostProcessingDockWidget::saveLUTTo(const QString& path, QString* error)
{
    // Taken afresh from the controls, so the export matches what they show even if no refresh has
    // run since the last change.
    readLUTControls();
    // Fails when there is no LUT to compute from. The message is set only if the caller passed a
    // place for it; the return value tells the failure either way.
    if (!m_LUT.computeWorkingLattice()) {
        if (error != nullptr) *error = tr("LUT message no LUT");
        return false;
    }
    return SaveLUTToFile(path, m_LUT.workingLattice(), error);
}

void HDRPostProcessingDockWidget::lutSaveButtonClicked()
{
    // The same variable is passed as the list of filters and as the selected one, so the only
    // filter is also the preselected one, and the dialog may write its choice back into it.
    QString filter = QStringLiteral(".cube (*.cube)");
    const QString path = QFileDialog::getSaveFileName(this, tr("LUT speichern"),
                                                      lutDialogStartFolder() + QLatin1Char('/') + lutSaveSuggestedName(),
                                                      filter, &filter);
    // An empty path means the dialog was cancelled, which is no error and shows no message.
    if (path.isEmpty()) return;
    QString error;
    if (!saveLUTTo(path, &error))
        QMessageBox::warning(this, tr("LUT speichern"), tr("LUT message not saved: %1").arg(error));
}

// ---- Database

QString HDRPostProcessingDockWidget::getLUTDatabaseDefaultFolder() const { return lut_database::DefaultFolder(); }

// The folder is looked up at each call under the user folder and isn't kept in the dock, so a
// change through setLUTDatabaseFolder shows at the next call.
QString HDRPostProcessingDockWidget::getLUTDatabaseFolder() const { return lut_database::Folder(lutUserFolder()); }

// Only stores the choice. The list still shows the names from the old folder until
// applyLUTDatabaseFolder refills it, and entry paths built in between would mix old names with the
// new folder.
void HDRPostProcessingDockWidget::setLUTDatabaseFolder(const QString& folder)
{
    lut_database::SetFolder(lutUserFolder(), folder);
}

// Builds the path from the visible text, so the item text has to be the entry's name unchanged.
// The index isn't checked: pass 2 or more, because index 0 would turn the "nothing chosen" text
// into a path.
QString HDRPostProcessingDockWidget::getLUTDatabaseFilePath(int index) const
{
    return lut_database::EntryPath(getLUTDatabaseFolder(), m_pLUTComboBox->itemText(index));
}

// Selects an entry without loading it. A name that isn't in the list leaves the selection as it
// is, and if a name occurs twice the last one is selected.
void HDRPostProcessingDockWidget::selectLUTDatabaseEntry(const QString& name)
{
    // Without the block, lutComboBoxChanged would read the file and reset the sliders. The former
    // state is kept and put back afterwards, so a block set by a caller isn't lifted here.
    const bool was = m_pLUTComboBox->blockSignals(true);
    for (int i = 0; i < m_pLUTComboBox->count(); ++i)
        if (m_pLUTComboBox->itemText(i) == name) m_pLUTComboBox->setCurrentIndex(i);
    m_pLUTComboBox->blockSignals(was);
}

// Rebuilds the list from the folder's contents and ends on "nothing chosen". With three stored
// LUTs it has five items, and the entries sit at 2 to 4. Callers that want an entry selected have
// to do that afterwards.
void HDRPostProcessingDockWidget::fillLUTDatabaseComboBox()
{
    // Signals aren't blocked here. Clearing gives index -1 and the first added item gives 0;
    // lutComboBoxChanged ignores both, so refilling loads nothing.
    m_pLUTComboBox->clear();
    m_pLUTComboBox->addItem(tr("LUT nichts ausgewählt"));
    m_pLUTComboBox->insertSeparator(1);
    m_pLUTComboBox->addItems(lut_database::EntryNames(getLUTDatabaseFolder()));
}

// Stores the LUT with the slider adjustments worked in, and returns the name it was stored under,
// or an empty string on failure. The LUT in use keeps its base lattice and sliders, so the picture
// stays the same and no redraw is needed.
QString HDRPostProcessingDockWidget::addLUTDatabaseEntry(const QString& typedName, QString* error)
{
    const QString folder = getLUTDatabaseFolder();
    readLUTControls();
    if (!m_LUT.computeWorkingLattice()) {
        if (error != nullptr) *error = tr("LUT message no LUT");
        return QString();
    }
    // The base title and size go along with the computed lattice. The name returned here, not the
    // typed one, is used from now on to find the entry in the list.
    const QString name =
        lut_database::AddEntry(folder, typedName, m_LUT.size(), m_LUT.title(), m_LUT.workingLattice(), error);
    if (name.isEmpty()) return name;
    // The list has to be refilled before the selection, since the new name isn't in it yet. The
    // refresh comes last and enables the delete button for the selected entry.
    fillLUTDatabaseComboBox();
    selectLUTDatabaseEntry(name);
    updateLUTArea();
    return name;
}

void HDRPostProcessingDockWidget::lutAddDatabaseButtonClicked()
{
    // The LUT's own title is offered as the name; for a LUT without a title the field starts
    // empty.
    HDRInputDialog dialog(this, tr("LUT Add Database Dialog"), tr("LUT Enter Name:"), m_LUT.title(), tr("OK"),
                          tr("Abbrechen"));
    dialog.setStyleSheet(LargeOrSmall("QPushButton{min-width:110px; min-height: 30px} QLineEdit{min-height: 30px};",
                                      "QPushButton{min-width:80px; min-height: 25px} QLineEdit{min-height: 22px};"));
    if (dialog.exec() != QDialog::Accepted) return;
    QString error;
    // An empty name is the sign of failure, and the error text then says why. Success needs no
    // message, because the new entry appears selected in the list.
    if (addLUTDatabaseEntry(dialog.textValue(), &error).isEmpty())
        QMessageBox::warning(this, tr("LUT Add Database Dialog"), tr("LUT message not saved: %1").arg(error));
}

// Deletes without asking; the question belongs to the button's slot. The LUT in use is not
// unloaded, even if it came from the deleted entry, so picture and sliders stay as they are.
void HDRPostProcessingDockWidget::deleteSelectedLUTDatabaseEntry()
{
    // Repeated here although the slot checks it too, because this method can be called directly.
    // It keeps the "nothing chosen" text from being taken for an entry name.
    if (m_pLUTComboBox->currentIndex() < 2) return;
    lut_database::DeleteEntry(getLUTDatabaseFolder(), m_pLUTComboBox->currentText());
    // Refilling puts the selection back to index 0, and the refresh after it then disables the
    // delete button.
    fillLUTDatabaseComboBox();
    updateLUTArea();
}

void HDRPostProcessingDockWidget::lutDelDatabaseButtonClicked()
{
    // Checked before the question, so the user isn't asked about an entry that doesn't exist.
    if (m_pLUTComboBox->currentIndex() < 2) return;
    const HDROptionsWindow* options = HDROptionsWindow::instance();
    // The question appears only if the options window exists and has such questions switched on;
    // otherwise the entry is deleted at once.
    if (options != nullptr && options->askSafetyQuestions()) {
        HDRMessageBox box(this, QMessageBox::Question, tr("LUT Preset löschen"),
                          tr("LUT Wollen Sie die aktuell ausgewählte Voreinstellung löschen?"), tr("Ja"), tr("Nein"));
        box.setStyleSheet(LargeOrSmall("QPushButton{min-width:110px; min-height: 30px}",
                                       "QPushButton{min-width:80px; min-height: 20px}"));
        box.exec();
        // Only the first button, "Ja", goes on to delete.
        if (!box.isFirstButtonClicked()) return;
    }
    deleteSelectedLUTDatabaseEntry();
}

// Stores the folder, then refills the list from it, then refreshes, in that order, because the
// list and the tool-tip both read the folder back. Returns how many LUTs were found there. The LUT
// in use stays loaded.
int HDRPostProcessingDockWidget::applyLUTDatabaseFolder(const QString& folder)
{
    setLUTDatabaseFolder(folder);
    fillLUTDatabaseComboBox();
    updateLUTArea();
    // The two fixed rows are taken off: five items mean three LUTs, and an empty folder gives 2 -
    // 2 = 0.
    return std::max(0, m_pLUTComboBox->count() - 2);
}

void HDRPostProcessingDockWidget::lutSetDatabaseFolderButtonClicked()
{
    const QString current = getLUTDatabaseFolder();
    // Someone who still uses the default folder goes straight to the folder dialog. The question
    // with its offer to return to the default comes only if another folder is set.
    if (current != getLUTDatabaseDefaultFolder()) {
        // The macro only marks the texts for the translation tools under the given context and
        // passes them on untranslated, so tr() isn't applied at this point.
        const folderchoice::EChoice choice = folderchoice::Ask(
            QT_TRANSLATE_NOOP("CExposureSeries", "LUT Databank Ordner festlegen"),
            QT_TRANSLATE_NOOP("CExposureSeries", "Möchten Sie den LUT Datenbank Ordner neu festlegen?"));
        if (choice == folderchoice::eCANCEL) return;
        if (choice == folderchoice::eDEFAULT) {
            // Going back to the default needs no folder dialog, so the method ends here. Any
            // choice other than this or cancel continues to the dialog below.
            applyLUTDatabaseFolder(getLUTDatabaseDefaultFolder());
            return;
        }
    }
    const QString folder = QFileDialog::getExistingDirectory(this, tr("LUT Datenbank-Pfad auswählen"), current,
                                                             QFileDialog::ShowDirsOnly);
    // Cancelling the dialog leaves the stored folder and the list as they were.
    if (folder.isEmpty()) return;
    applyLUTDatabaseFolder(folder);
}

// Loads a file as a fresh start, with sliders and lists back at their defaults, whereas
// LoadLUTFromFile keeps them.
void HDRPostProcessingDockWidget::loadLUTFile(const QString& path)
{
    // Read and checked before anything changes: a refused file keeps the LUT, its settings and the picture.
    const cube::SReadResult read = ReadLUT(path);
    if (!read.ok()) {
        ShowLUTRefusal(this, path, read);
        return;
    }
    if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->waitForPreviews();
    // Must come before TakeLUT, because it clears the model and would throw the new lattice away
    // again.
    resetLUT();
    TakeLUT(m_LUT, read, nullptr);
    // A file picked by hand isn't an entry of the database, so the list shows "nothing chosen",
    // silently and without starting its slot.
    GUI::SetComboIndexSilent(m_pLUTComboBox, 0, true);
    // The second refresh after the one in resetLUT. That one saw an empty model, so without this
    // call the controls would stay disabled and the render settings would carry no LUT.
    updateLUTArea();
    invalidateAndUpdate(true, true);
    if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->updatePresetPreviews(1);
}

void HDRPostProcessingDockWidget::lutLoadFromFileButtonClicked()
{
    const HDROptionsWindow* options = HDROptionsWindow::instance();
    // Notes whether the preset path determined the start folder. If so, the dialog's location
    // isn't remembered further down, and the remembered path stays what it was.
    const bool presetFolder = options != nullptr && !options->presetPath().isEmpty();
    const QString path = QFileDialog::getOpenFileName(this, tr("LUT-Datei einladen"), lutDialogStartFolder(),
                                                      tr("LUT-Datei") + QStringLiteral(" (*.cube)"));
    if (path.isEmpty()) return;
    // Stored before the file is read, so the next dialog starts from this location even if the
    // file turns out to be refused.
    if (!presetFolder)
        dialog_memory::SetLastDialogValue(lutUserFolder(), path, QLatin1String(dialog_memory::kDialogPathKey), true);
    loadLUTFile(path);
}

// Runs when the user picks an entry, and also while the list is being refilled. Indices up to 1,
// including the -1 of an empty list, stand for no entry and leave the LUT in use untouched.
void HDRPostProcessingDockWidget::lutComboBoxChanged(int index)
{
    if (index <= 1) return;
    // A refused entry keeps the LUT in use and says why; the list goes back to "nothing chosen", as for
    // any LUT that is not one of its entries.
    const QString path = getLUTDatabaseFilePath(m_pLUTComboBox->currentIndex());
    const cube::SReadResult read = ReadLUT(path);
    if (!read.ok()) {
        // The list and the area are put right before the message opens, so the dock already shows
        // a consistent state while the modal box waits.
        GUI::SetComboIndexSilent(m_pLUTComboBox, 0, true);
        updateLUTArea();
        ShowLUTRefusal(this, path, read);
        return;
    }
    // The slot starts every entry with default sliders; the adjustments of the previous LUT aren't
    // carried over. resetLUT doesn't touch the database list, so the picked entry stays selected,
    // and the refresh in lutApply enables the delete button for it.
    lutApply([this, &read] {
        resetLUT();
        TakeLUT(m_LUT, read, nullptr);
    });
}
