// The LUT area's layout: one group box holding every LUT control in a fixed order of rows and sections,
// sized for the desktop's screen class. The controls themselves exist from the dock's start
// (postprocessingdock_lut.cpp); this gives them their texts, icons, tool tips and sizes and lays them out.
#include "ui/postprocessing/postprocessingdock.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "gui/kit/buttons.h"
#include "gui/kit/screen.h"

namespace {

// The tags make Qt treat the tip as rich text, which it wraps at word boundaries instead of
// showing one long line.
QString AreaTip(const QString& text) { return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>"); }

// A size given for the normal and the large screen class.
struct SSize {
    int width;  // 0: free
    int height;
    int largeWidth;
    int largeHeight;
};

// One row of the button table. It names the button by a pointer to member, not by its address, so
// a single static table can serve whichever dock object runs the loop.
struct SButtonLook {
    QPushButton* HDRPostProcessingDockWidget::*member;
    const char* icon;
    const char* text;  // translation key, empty for none
    const char* blanks;  // literal blanks before the text
    const char* toolTip;
    SSize size;
};

}  // namespace

// Places the area in the dock's own content layout; InitializeLUTArea() itself takes whatever
// layout it is given.
void HDRPostProcessingDockWidget::InitializeLUTSection() { InitializeLUTArea(m_pContentLayout); }

// Builds the area top to bottom in one pass: the group box, then the looks of buttons and combo
// boxes from tables, then the rows and sections. The order of the calls in the layout part is the
// order on screen, so moving a call moves the control.
void HDRPostProcessingDockWidget::InitializeLUTArea(QBoxLayout* layout)
{
    // The group box doubles as the mark that the area is built. A second call returns here and
    // neither adds the rows twice nor resets the LUT.
    if (m_pLUTGroupBox != nullptr) return;
    // The button table below dereferences its members without a null test, so the controls have to
    // exist before it runs.
    if (m_pLUTActiveButton == nullptr) buildLUTControls();
    using D = HDRPostProcessingDockWidget;
    const GUI::EScreenClass screen = GUI::CurrentScreenClass();
    const bool large = screen == GUI::eSCREEN_LARGE;

    m_pLUTGroupBox = new QGroupBox(tr("LUT Title"), this);
    // The width beyond the base of 254: a large screen gives 254 + 250 = 504 pixels, a medium one
    // 404, any other 334. Minimum and maximum are set alike, which fixes the width while the
    // height stays free for sections that open and close.
    const int extra = large ? 250 : screen == GUI::eSCREEN_MEDIUM ? 150 : 80;
    m_pLUTGroupBox->setMinimumWidth(254 + extra);
    m_pLUTGroupBox->setMaximumWidth(254 + extra);
    m_pLUTGroupBox->setToolTip(AreaTip(tr("tooltip LUT Area")));
    // Being the group box's layout, the column makes the widgets added to it children of the box,
    // also those in nested rows.
    auto* column = new QVBoxLayout(m_pLUTGroupBox);

    // The texts here are keys and are translated in the loop below, not when the static table is
    // initialised, so the table itself holds no translated string. Sizes read as width and height
    // for the normal class, then width and height for the large one.
    static const SButtonLook looks[] = {
        {&D::m_pLUTResetButton, "LUTReset", "", "", "tooltip LUT Reset Button", {20, 22, 20, 28}},
        {&D::m_pLUTLoadFromImageButton, "LUTCreateFromImage", QT_TR_NOOP("LUT from Image"), "  ", "tooltip LUT from Image", {0, 32, 0, 42}},
        {&D::m_pLUTActiveButton, "LUTView", "", "", "tooltip LUT Active Button", {22, 22, 28, 28}},
        {&D::m_pLUTCreateNewButton, "LUTCreateNew", "", "", "tooltip Creaste new Lut", {0, 26, 0, 32}},
        {&D::m_pLUTLoadFromFileButton, "LUTLoadFromFile", "", "", "tooltip LUT from file", {0, 26, 0, 32}},
        {&D::m_pLUTPrevImageButton, "LUTPrevImage", "", "", "tooltip LUT Prev Image Button", {24, 34, 24, 34}},
        {&D::m_pLUTNextImageButton, "LUTNextImage", "", "", "tooltip LUT Next Image Button", {24, 34, 24, 34}},
        {&D::m_pLUTSize17Button, "LUTSize17", "", "", "tooltip LUT Size17 Button", {36, 26, 44, 32}},
        {&D::m_pLUTSize25Button, "LUTSize25", "", "", "tooltip LUT Size25 Button", {36, 26, 44, 32}},
        {&D::m_pLUTSize32Button, "LUTSize32", "", "", "tooltip LUT Size32 Button", {36, 26, 44, 32}},
        {&D::m_pLUTSize64Button, "LUTSize64", "", "", "tooltip LUT Size64 Button", {36, 26, 44, 32}},
        {&D::m_pLUTType1Button, "LUTType1", "", "", "tooltip LUT Type1 Button", {0, 32, 0, 40}},
        {&D::m_pLUTType2Button, "LUTType2", "", "", "tooltip LUT Type2 Button", {0, 32, 0, 40}},
        {&D::m_pLUTType3Button, "LUTType3", "", "", "tooltip LUT Type3 Button", {0, 32, 0, 40}},
        {&D::m_pLUTBrowserButton, "HDRBrowser", "", "", "tooltip LUT Browser Button", {32, 26, 32, 30}},
        {&D::m_pLUTAddDatabaseButton, "LUTAddToDatabase", "", "", "tooltip LUT AddDatabase Button", {24, 26, 24, 30}},
        {&D::m_pLUTDelDatabaseButton, "LUTDelFromDatabase", "", "", "tooltip LUT DelDatabase Button", {24, 26, 24, 30}},
        {&D::m_pLUTSetDatabaseFolderButton, "LUTChangeDatabaseFolder", "", "", "", {48, 26, 48, 30}},
        {&D::m_pLUTSaveButton, "LUTExport", "LUT Export", "  ", "tooltip LUT Save Button", {0, 24, 0, 32}},
        {&D::m_pLUTSaveHaldButton, "LUTExport", "LUT Export Hald", "  ", "tooltip LUT Save Hald Button", {0, 24, 0, 32}},
        {&D::m_pLUTLayerBrowserButton, "HDRBrowser", "", "", "tooltip LUT Layer Browser Button", {32, 26, 32, 30}},
        {&D::m_pLUTResetParameterButton, "LUTResetParameter", "", "", "tooltip LUT Reset Parameter Button", {18, 18, 18, 22}},
        {&D::m_pLUTParameterButton, "LUTShowValuesOff", "LUT parameter Areas", "  ", "tooltip LUT parameter button", {0, 24, 0, 32}},
        {&D::m_pLUTResetBalanceButton, "LUTResetBalance", "", "", "tooltip LUT Reset Balance Button", {18, 18, 18, 22}},
        {&D::m_pLUTBalanceButton, "LUTShowValuesOff", "LUT balance Areas", "  ", "tooltip LUT balance button", {0, 24, 0, 32}},
        {&D::m_pLUTResetColortoneButton, "LUTResetBalance", "", "", "tooltip LUT Reset Colortone Button", {18, 18, 18, 22}},
        {&D::m_pLUTColortoneButton, "LUTShowValuesOff", "LUT colortone Areas", "  ", "tooltip LUT colortone button", {0, 24, 0, 32}},
        {&D::m_pLUTColortoneSaturationButton, "LUTcolortoneSaturation", "LUT Palette Sättigung", " ", "tooltip LUT Palette Sättigung Button", {0, 26, 0, 32}},
        {&D::m_pLUTColortoneBrightnessButton, "LUTcolortoneBrightness", "LUT Palette Helligkeit", " ", "tooltip LUT Palette Helligkeit Button", {0, 26, 0, 32}},
        {&D::m_pLUTColortoneContrastButton, "LUTcolortoneContrast", "LUT Palette Kontrast", " ", "tooltip LUT Palette Kontrast Button", {0, 26, 0, 32}},
        {&D::m_pLUTResetProtectButton, "LUTResetProtect", "", "", "tooltip LUT Reset Protect Button", {18, 18, 18, 22}},
        {&D::m_pLUTProtectButton, "LUTShowValuesOff", "LUT protect Areas", "  ", "tooltip LUT protect button", {0, 24, 0, 32}},
    };
    for (const SButtonLook& look : looks) {
        // Resolves the member pointer on this dock, giving the actual button of the row.
        QPushButton* b = this->*look.member;
        b->setFlat(true);
        // An icon missing from the theme yields an empty icon and the button stays usable.
        b->setIcon(QIcon::fromTheme(QLatin1String(look.icon), QIcon()));
        // The blanks stand outside tr(), so the key is looked up without them. They set the text
        // off from the icon. An empty key leaves the button's text as it was.
        if (*look.text != 0) b->setText(QLatin1String(look.blanks) + tr(look.text));
        // An empty key leaves the tool tip alone, as for the button that changes the database
        // folder.
        if (*look.toolTip != 0) b->setToolTip(AreaTip(tr(look.toolTip)));
        const int w = large ? look.size.largeWidth : look.size.width;
        const int h = large ? look.size.largeHeight : look.size.height;
        // A width of 0 fixes just the height and lets the row stretch the button. The reset
        // button, for example, becomes 20 x 22 or, on a large screen, 20 x 28, while the button
        // for a new LUT gets a height of 26 or 32 and shares the row's free width.
        if (w > 0)
            b->setFixedSize(w, h);
        else
            b->setFixedHeight(h);
    }
    // A file suffix, not a word, so it isn't translated. The button's table row has an empty text
    // and leaves this to be set here.
    m_pLUTLoadFromFileButton->setText(QStringLiteral(" .cube "));
    // Gives 245, 195 or 160 pixels for an extra width of 250, 150 or 80. The picture makers size
    // the thumbnail from the same three values, so both places have to change together.
    m_pLUTImageLabel->setFixedHeight(extra / 2 + 120);
    m_pLUTImageLabel->setToolTip(AreaTip(tr("tooltip LUT Image Label")));

    const int comboHeight = large ? 34 : 26;
    const struct {
        QComboBox* combo;
        const char* toolTip;
        int visible;  // 0: all items
    } combos[] = {
        {m_pLUTComboBox, "Tooltip LUT Styles Combobox", 30},
        {m_pLUTLayerComboBox, "Tooltip LUT Layermethod Combobox", 0},
        {m_pLUTColortoneColorspaceComboBox, "Tooltip LUT Colortone Colorspace Combobox", 30},
    };
    for (const auto& c : combos) {
        c.combo->setFixedHeight(comboHeight);
        c.combo->setToolTip(AreaTip(tr(c.toolTip)));
        // Zero stands for as many rows as the box has items, so its list opens without scrolling.
        // The count is taken now, which is why the box must be filled before; the lower bound of 1
        // covers an empty one.
        c.combo->setMaxVisibleItems(c.visible > 0 ? c.visible : std::max(1, c.combo->count()));
    }

    // ---- Layout, top to bottom.
    const auto row = [column](std::initializer_list<QWidget*> widgets) {
        // The row has no parent of its own; addLayout() hands it to the column, which then owns
        // it.
        auto* h = new QHBoxLayout;
        for (QWidget* w : widgets) h->addWidget(w);
        column->addLayout(h);
    };
    // Spacer labels separate rows; those inside a section are tagged with it, so the refresh hides them
    // with their section.
    const auto spacer = [this, column](int height, int section, bool inRow) {
        auto* label = new QLabel(m_pLUTGroupBox);
        label->setFixedHeight(height);
        // The value -1 marks a spacer that belongs to no section. It goes into the list like the
        // others, so code walking the list has to tell the two kinds apart by this property.
        label->setProperty("lutSection", section);
        m_LUTSpacerLabels.append(label);
        // Wraps the label in a row of its own instead of adding it to the column directly.
        if (inRow) {
            auto* h = new QHBoxLayout;
            h->addWidget(label);
            column->addLayout(h);
        } else {
            column->addWidget(label);
        }
        return label;
    };
    const auto text = [this, column](const char* key) {
        auto* label = new QLabel(tr(key), m_pLUTGroupBox);
        column->addWidget(label);
        return label;
    };
    const auto sliders = [this, column](std::initializer_list<HDRSlider* D::*> members) {
        for (HDRSlider* D::*m : members) column->addWidget(this->*m);
    };

    row({m_pLUTResetButton, m_pLUTLoadFromImageButton, m_pLUTActiveButton});
    row({m_pLUTCreateNewButton, m_pLUTLoadFromFileButton});
    row({m_pLUTPrevImageButton, m_pLUTImageLabel, m_pLUTNextImageButton});
    row({m_pLUTSize17Button, m_pLUTSize25Button, m_pLUTSize32Button, m_pLUTSize64Button});
    // Spacers that are kept in a member can be addressed singly; the others are reachable through
    // the list and their section tag.
    m_pLUTSpacerAfterSizes = spacer(large ? 12 : 8, -1, true);
    row({m_pLUTType1Button, m_pLUTType2Button, m_pLUTType3Button});
    m_pLUTSpacerAfterTypes = spacer(10, -1, false);
    m_pLUTDatabaseLabel = text("LUT Database");
    row({m_pLUTBrowserButton, m_pLUTComboBox, m_pLUTAddDatabaseButton, m_pLUTDelDatabaseButton,
         m_pLUTSetDatabaseFolderButton});
    row({m_pLUTSaveButton, m_pLUTSaveHaldButton});
    spacer(10, -1, false);
    m_pLUTLayerLabel = text("LUT Layermethod");
    row({m_pLUTLayerBrowserButton, m_pLUTLayerComboBox});
    m_pLUTSpacerAboveParameters = spacer(10, -1, false);

    row({m_pLUTResetParameterButton, m_pLUTParameterButton});
    sliders({&D::m_pLUTIntensitySlider, &D::m_pLUTBrightnessSlider, &D::m_pLUTContrastSlider, &D::m_pLUTSaturationSlider});
    // Inside a section, 12 pixels part the groups of sliders and 4 close the section before the
    // next header row.
    spacer(12, lut::eParameter, false);
    sliders({&D::m_pLUTCompressionSlider, &D::m_pLUTWhitepointSlider, &D::m_pLUTBlackpointSlider});
    spacer(4, lut::eParameter, false);

    row({m_pLUTResetBalanceButton, m_pLUTBalanceButton});
    sliders({&D::m_pLUTBalanceLightsSlider, &D::m_pLUTBalanceShadowsSlider});
    spacer(12, lut::eBalance, false);
    sliders({&D::m_pLUTBalanceRedSlider, &D::m_pLUTBalanceGreenSlider, &D::m_pLUTBalanceBlueSlider});
    spacer(12, lut::eBalance, false);
    sliders({&D::m_pLUTBalanceColortempSlider, &D::m_pLUTBalanceHueSlider, &D::m_pLUTBalanceRybHueSlider});
    spacer(12, lut::eBalance, false);
    // The two headings of the balance section are no spacers and carry no section tag, so they are
    // kept in members to be reachable when the section is shown or hidden.
    m_pLUTBalanceLightsLabel = new QLabel(tr("LUT Balance Lichter Überschrift"), m_pLUTGroupBox);
    m_pLUTBalanceLightsLabel->setStyleSheet(QStringLiteral("font: 11pt;"));
    column->addWidget(m_pLUTBalanceLightsLabel, 1, Qt::AlignHCenter);
    sliders({&D::m_pLUTBalanceLightRedSlider, &D::m_pLUTBalanceLightGreenSlider, &D::m_pLUTBalanceLightBlueSlider});
    spacer(12, lut::eBalance, false);
    sliders({&D::m_pLUTBalanceLightColortempSlider, &D::m_pLUTBalanceLightHueSlider,
             &D::m_pLUTBalanceLightRybHueSlider});
    spacer(12, lut::eBalance, false);
    m_pLUTBalanceShadowsLabel = new QLabel(tr("LUT Balance Schatten Überschrift"), m_pLUTGroupBox);
    m_pLUTBalanceShadowsLabel->setStyleSheet(QStringLiteral("font: 12pt;"));
    column->addWidget(m_pLUTBalanceShadowsLabel, 1, Qt::AlignHCenter);
    sliders({&D::m_pLUTBalanceShadowRedSlider, &D::m_pLUTBalanceShadowGreenSlider, &D::m_pLUTBalanceShadowBlueSlider});
    spacer(12, lut::eBalance, false);
    sliders({&D::m_pLUTBalanceShadowColortempSlider, &D::m_pLUTBalanceShadowHueSlider,
             &D::m_pLUTBalanceShadowRybHueSlider});
    spacer(4, lut::eBalance, false);

    row({m_pLUTResetColortoneButton, m_pLUTColortoneButton});
    row({m_pLUTColortoneSaturationButton, m_pLUTColortoneBrightnessButton, m_pLUTColortoneContrastButton});
    column->addWidget(m_pLUTColortoneColorspaceComboBox);
    spacer(12, lut::eColortone, false);
    // Hue, S, V and C of each of the six colours, in record order after the colour space.
    constexpr int firstColortone = 27;  // the red hue slider
    // The index runs without gaps: colour 0 takes sliders 27 to 30, colour 1 takes 31 to 34 and
    // colour 5 takes 47 to 50, 24 sliders in all. A slider inserted before the red hue in the
    // order of lutSlider() shifts the whole block and needs a new start value.
    for (int colour = 0; colour < 6; ++colour) {
        for (int k = 0; k < 4; ++k) column->addWidget(lutSlider(firstColortone + 4 * colour + k));
        // The last colour closes the section, so it gets the small gap.
        spacer(colour < 5 ? 12 : 4, lut::eColortone, false);
    }

    row({m_pLUTResetProtectButton, m_pLUTProtectButton});
    sliders({&D::m_pLUTProtectLightsSlider, &D::m_pLUTProtectMidtonesSlider, &D::m_pLUTProtectShadowsSlider,
             &D::m_pLUTProtectSaturationSlider});
    spacer(12, lut::eProtect, false);
    sliders({&D::m_pLUTProtectSkinSlider, &D::m_pLUTProtectSkySlider, &D::m_pLUTProtectOrganicSlider});

    // Without a layout the group box is still built and owned by the dock as its child; it is just
    // not placed anywhere.
    if (layout != nullptr) layout->addWidget(m_pLUTGroupBox);
    // The controls were filled and connected before: the reset positions them without signals.
    resetLUT();
}
