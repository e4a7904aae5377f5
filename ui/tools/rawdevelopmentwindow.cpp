/*
 * Builds the RAW development dialog: a row for the image type, two columns of option groups and a
 * row of buttons, together with the signals that tie them to the window's slots. The constructor
 * first creates the controls, then connects them, then sets defaults and loads stored settings;
 * the order matters because publishOnChanges looks up the children that exist at that moment.
 * While m_iPublishHeld is not zero, the change handlers do not publish; the constructor keeps the
 * hold until its end and then publishes once. Controls that are hidden here are still created and
 * connected, so their states count like those in sight.
 */
#include "ui/tools/rawdevelopmentwindow.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/core/services/colortemp.h"
#include "gui/kit/buttons.h"
#include "gui/kit/edits.h"
#include "gui/kit/hdrslider.h"
#include "gui/kit/screen.h"
#include "gui/kit/style.h"

namespace {

// Sizes "ordinary / large": this window tells only large desktops (at least 3264 wide or 1836 high)
// from all others.
int BySize(int ordinary, int large) { return GUI::IsLargeScreen() ? large : ordinary; }

// 550 or 650 pixels. Controls inside subtract their margins from it, such as 550 - 20 = 530 for
// the colour space box and 550 - 40 = 510 for the temperature label.
int GroupWidth() { return BySize(550, 650); }

// The tags make Qt treat the tooltip as rich text, which it wraps into several lines, while plain
// text would stay on one. The text goes in unescaped, so a "<" or "&" in a translation acts as
// markup.
QString Tip(const QString& text) { return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>"); }

// Qt checks a group box as soon as it becomes checkable, hence the explicit setChecked(false): a
// checkable group starts switched off, and Qt keeps its child widgets disabled until it is
// checked. The controls are created with the window as parent; adding them to a layout on the box
// makes them the box's children and so subject to this switch.
QGroupBox* Group(QWidget* parent, const QString& title, const QString& tip, bool checkable)
{
    auto* box = new QGroupBox(title, parent);
    box->setToolTip(Tip(tip));
    box->setCheckable(checkable);
    if (checkable) box->setChecked(false);
    box->setFixedWidth(GroupWidth());
    return box;
}

QVBoxLayout* ColumnLayout(QGroupBox* box, Qt::Alignment alignment)
{
    auto* layout = new QVBoxLayout(box);
    if (alignment) layout->setAlignment(alignment);
    return layout;
}

QCheckBox* Check(QWidget* parent, QBoxLayout* layout, const QString& text, const QString& tip)
{
    auto* box = new QCheckBox(text, parent);
    box->setToolTip(Tip(tip));
    if (layout != nullptr) layout->addWidget(box);
    return box;
}

// Title, one value box and the unit in the header row; the automatic step, no rounding, no value signals
// while the handle is dragged.
HDRSlider* Slider(QWidget* parent, const QString& title, const QString& left, const QString& right,
                  const QString& unit, int minimum, int maximum, const QString& groove, const QString& tip)
{
    auto* slider = new HDRSlider(parent, title, left, right, unit, minimum, maximum, 5, 1, false, groove, false);
    slider->setToolTip(Tip(tip));
    return slider;
}

// With a null row the button remains a direct child of the window without a position. The caller
// then has to hide it, otherwise it would appear at the window's top left corner.
QPushButton* QualityButton(QWidget* parent, QBoxLayout* row, const QString& text, const QString& tip)
{
    auto* button = new QPushButton(text, parent);
    button->setToolTip(Tip(tip));
    button->setCheckable(true);
    button->setFixedHeight(BySize(22, 32));
    if (row != nullptr) row->addWidget(button);
    return button;
}

// Adding entries to an empty box makes the first one current, so a filled combo starts at index 0.
// An empty list is allowed and leaves the index at -1, as with the RAW profiles before their
// refill.
GUI::CComboBox* Combo(QWidget* parent, const QStringList& items, const QString& tip)
{
    auto* combo = new GUI::CComboBox(parent, false);
    combo->setToolTip(Tip(tip));
    combo->addItems(items);
    return combo;
}

GUI::CPushButton* IconButton(QWidget* parent, const QIcon& icon, const QString& tip)
{
    auto* button = new GUI::CPushButton(parent, false);
    button->setIcon(icon);
    button->setToolTip(Tip(tip));
    return button;
}

}  // namespace

HDRRAWDevelopmentWindow::HDRRAWDevelopmentWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    // Setting defaults and loading settings changes many controls in turn, and without the hold
    // each of those changes would publish a half-finished state. Being a counter, the hold can be
    // nested: publishing resumes when the last holder has released it.
    ++m_iPublishHeld;
    setWindowIcon(QIcon::fromTheme(QStringLiteral("rawdevelopment")));
    setWindowTitle(tr("RAW-Entwicklung quorrel"));
    // The window takes the size its layout asks for and follows it when a group is shown or
    // hidden; the user cannot resize it.
    m_pMainLayout->setSizeConstraint(QLayout::SetFixedSize);
    auto* content = new QVBoxLayout();
    m_pMainLayout->addLayout(content);

    auto* typeRow = new QHBoxLayout();
    typeRow->setAlignment(Qt::AlignLeft);
    content->addLayout(typeRow);
    buildImageTypeGroup(typeRow);

    auto* columns = new QHBoxLayout();
    auto* left = new QVBoxLayout();
    auto* right = new QVBoxLayout();
    columns->addLayout(left);
    columns->addLayout(right);
    content->addLayout(columns);
    // Within a column the call order is the order on screen: frames, scale, white balance and RAW
    // options at the left; colour space, denoise, optimize, alignment and ghost correction at the
    // right.
    buildFramesGroup(left);
    buildScaleGroup(left);
    buildColorspaceGroup(right);
    buildWhiteBalanceGroup(left);
    buildRAWOptionsGroup(left);
    buildDenoiseGroup(right);
    buildOptimizeGroup(right);
    buildAlignmentGroup(right);
    buildDeGhostGroup(right);
    // The groups of each column stand at its top; the shorter column leaves room below.
    left->addStretch(1);
    right->addStretch(1);

    auto* buttonRow = new QHBoxLayout();
    content->addLayout(buttonRow);
    content->setAlignment(columns, Qt::AlignHCenter | Qt::AlignBottom);
    buildButtonRow(buttonRow);
    // Connected after the groups are built, so that filling the list and setting the spin box's
    // range do not already run the white balance slots.
    connectWhiteBalance();
    // Must follow the build calls, because it searches the window's existing children; a control
    // created later is not watched.
    publishOnChanges();

    // The defaults come before loadSettings, so that whatever it sets afterwards stands over them.
    defaultClicked();
    adjustSize();
    m_pConfirmButton->setFocus(Qt::OtherFocusReason);
    createInfoArea();
    loadSettings(QStringLiteral("rawdev"));
    // Released just before the explicit publish, so one call covers everything that was set during
    // the hold.
    --m_iPublishHeld;
    publish();
}

HDRRAWDevelopmentWindow::~HDRRAWDevelopmentWindow() = default;

void HDRRAWDevelopmentWindow::buildImageTypeGroup(QBoxLayout* row)
{
    m_pImageTypeGroupBox = Group(this, tr("ImageType"), tr("Tooltip Groupbox ImageType"), false);
    auto* layout = new QHBoxLayout(m_pImageTypeGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->setSpacing(3);
    row->addWidget(m_pImageTypeGroupBox, 0, Qt::AlignLeft | Qt::AlignBottom);
    const struct {
        QIcon icon;
        QString tip;
    } types[9] = {
        {QIcon::fromTheme(QStringLiteral("ImageType_01_Landschaft")), tr("Tooltip ImageType Landschaft")},
        {QIcon::fromTheme(QStringLiteral("ImageType_02_Architektur")), tr("Tooltip ImageType Architektur")},
        {QIcon::fromTheme(QStringLiteral("ImageType_03_Nachtaufnahme")), tr("Tooltip ImageType Nachtaufnahme")},
        {QIcon::fromTheme(QStringLiteral("ImageType_04_Portrait")), tr("Tooltip ImageType Portrait")},
        {QIcon::fromTheme(QStringLiteral("ImageType_05_Gewoelbe")), tr("Tooltip ImageType alteGewölbe")},
        {QIcon::fromTheme(QStringLiteral("ImageType_06_Innenraum")), tr("Tooltip ImageType Innenaufnahmen")},
        {QIcon::fromTheme(QStringLiteral("ImageType_07_Botanik")), tr("Tooltip ImageType Botanik")},
        {QIcon::fromTheme(QStringLiteral("ImageType_08_Gewaesser")), tr("Tooltip ImageType Gewaesser")},
        {QIcon::fromTheme(QStringLiteral("ImageType_09_Makroaufnahme")), tr("Tooltip ImageType Makroaufnahme")},
    };
    QList<QAbstractButton*> buttons;
    for (int i = 0; i < 9; ++i) {
        GUI::CPushButton* button = IconButton(this, types[i].icon, types[i].tip);
        // Object names count from 1 and the array from 0: m_pTypeButton[0] is "Typ1Button" and
        // m_pTypeButton[8] is "Typ9Button".
        button->setObjectName(QStringLiteral("Typ%1Button").arg(i + 1));
        button->setCheckable(true);
        button->setFixedSize(44, BySize(34, 42));
        layout->addWidget(button);
        // clicked comes from a user's click and not from setChecked, so restoring a type from code
        // does not run imageTypeClicked.
        connect(button, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::imageTypeClicked);
        m_pTypeButton[i] = button;
        buttons << button;
    }
    makeRow(buttons);
    // Indexes 2, 6 and 7 are Typ3Button, Typ7Button and Typ8Button. They are hidden one by one, so
    // they stay hidden even when the group itself is shown later.
    for (int hidden : {2, 6, 7}) m_pTypeButton[hidden]->setVisible(false);
    m_pImageTypeGroupBox->setVisible(false);
}

void HDRRAWDevelopmentWindow::buildFramesGroup(QBoxLayout* column)
{
    m_pFramesGroupBox = Group(this, tr("Korrekturbilder"), tr("RAW Korrekturbilder Groupbox"), true);
    auto* layout = new QVBoxLayout(m_pFramesGroupBox);
    column->addWidget(m_pFramesGroupBox);
    // The first three parameters are references to the member pointers: one call creates a label,
    // an edit and a button and stores them in the members. The connect after each call relies on
    // the button pointer set by it.
    const auto frameRow = [&](QLabel*& label, GUI::CLineEdit*& edit, QPushButton*& button, const QString& text,
                              const QString& editTip, const QString& buttonTip) {
        auto* row = new QHBoxLayout();
        layout->addLayout(row);
        label = new QLabel(text, this);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setFixedWidth(80);
        row->addWidget(label);
        edit = new GUI::CLineEdit(0, QString(), this);
        edit->setToolTip(Tip(editTip));
        edit->setFixedSize(BySize(360, 460), BySize(26, 34));
        edit->setContextMenuPolicy(Qt::NoContextMenu);
        edit->setAlignment(Qt::AlignCenter);
        row->addWidget(edit);
        button = new QPushButton(QStringLiteral("..."), this);
        button->setToolTip(Tip(buttonTip));
        button->setChecked(false);
        button->setFixedSize(60, BySize(26, 34));
        row->addWidget(button);
    };
    frameRow(m_pFramesDarkLabel, m_pFramesDarkLineEdit, m_pFramesDarkButton, tr("Darkframe:"),
             tr("Tooltip DarkFramePath LineEdit"), tr("Tooltip DarkFrame PathSelect"));
    connect(m_pFramesDarkButton, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::darkFramePathSelected);
    frameRow(m_pFramesFlatLabel, m_pFramesFlatLineEdit, m_pFramesFlatButton, tr("Flatframe:"),
             tr("Tooltip FlatFramePath LineEdit"), tr("Tooltip FlatFrame PathSelect"));
    connect(m_pFramesFlatButton, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::flatFramePathSelected);
    // Hidden as a whole, and unchecked from the start. The two path edits are watched by
    // publishOnChanges all the same, so a path set from code counts as a change.
    m_pFramesGroupBox->setVisible(false);
}

void HDRRAWDevelopmentWindow::buildScaleGroup(QBoxLayout* column)
{
    m_pScaleGroupBox = Group(this, tr("Skalierung"), tr("RAW Skalierung Groupbox"), false);
    auto* layout = new QHBoxLayout(m_pScaleGroupBox);
    column->addWidget(m_pScaleGroupBox);
    m_pScaleSpinBox = new GUI::CDoubleSpinBox(this);
    m_pScaleSpinBox->setToolTip(Tip(tr("RAW Skalierung Spinbox")));
    m_pScaleSpinBox->setFixedSize(80, BySize(24, 32));
    // Decimals are set before the range because Qt rounds the limits to the current number of
    // decimals. The box then takes whole percents from 10 to 900: a step up from 100 gives 110,
    // and one from 895 stops at 900.
    m_pScaleSpinBox->setDecimals(0);
    m_pScaleSpinBox->setRange(10.0, 900.0);
    m_pScaleSpinBox->setSingleStep(10.0);
    m_pScaleSpinBox->setAccelerated(true);
    m_pScaleSpinBox->setSuffix(QStringLiteral(" %"));
    m_pScaleSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    layout->addWidget(m_pScaleSpinBox, 0, Qt::AlignLeft);
    // Resampling filters; the names are the filters' own and stay untranslated.
    m_pScaleComboBox = Combo(this,
                             {QStringLiteral("1st order BSpline"), QStringLiteral("bilinear"), QStringLiteral("cubic bspline"),
                              QStringLiteral("cubic"), QStringLiteral("O-Spline"), QStringLiteral("sinc filter")},
                             tr("RAW Skalierung Methode"));
    // Together with the 80 pixels of the spin box this makes 505 of the group's 550, or 605 of 650
    // on a large screen, which leaves 45 for margins and spacing. A wider box would no longer fit
    // the fixed group width.
    m_pScaleComboBox->setFixedSize(BySize(425, 525), BySize(24, 32));
    m_pScaleComboBox->setMaxVisibleItems(6);
    layout->addWidget(m_pScaleComboBox, 0, Qt::AlignRight);
    m_pScaleGroupBox->setVisible(false);
}

void HDRRAWDevelopmentWindow::buildColorspaceGroup(QBoxLayout* column)
{
    m_pColorspaceGroupBox = Group(this, tr("Farbraum"), tr("RAW Farbraum Groupbox"), true);
    QVBoxLayout* layout = ColumnLayout(m_pColorspaceGroupBox, Qt::AlignHCenter | Qt::AlignTop);
    column->addWidget(m_pColorspaceGroupBox);
    m_pColorspaceComboBox =
        Combo(this, {tr("Colorspace sRGB"), tr("Colorspace Adobe RGB"), tr("Colorspace ProPhoto RGB")}, tr("RAW Farbraum"));
    m_pColorspaceComboBox->setFixedWidth(GroupWidth() - 20);
    if (GUI::IsLargeScreen()) m_pColorspaceComboBox->setFixedHeight(32);
    m_pColorspaceComboBox->setMaxVisibleItems(24);
    layout->addWidget(m_pColorspaceComboBox);
}

// The temperature travels with the item under Qt::UserRole, so a row's kelvin value can be read
// back without knowing the table it came from. The item has no list yet; addItem hands its
// ownership to the list widget.
QListWidgetItem* HDRRAWDevelopmentWindow::createWhiteBalanceItem(const QString& text, int kelvin)
{
    auto* item = new QListWidgetItem(text, nullptr, 0);
    item->setData(Qt::UserRole, kelvin);
    return item;
}

void HDRRAWDevelopmentWindow::buildWhiteBalanceGroup(QBoxLayout* column)
{
    m_pWhiteBalanceGroupBox = Group(this, tr("Weißabgleich"), tr("RAW WhiteBalance Groupbox"), true);
    QVBoxLayout* layout = ColumnLayout(m_pWhiteBalanceGroupBox, Qt::AlignHCenter | Qt::AlignTop);
    column->addWidget(m_pWhiteBalanceGroupBox);

    m_pWhiteBalanceListWidget = new QListWidget(this);
    m_pWhiteBalanceListWidget->setToolTip(Tip(tr("RAW WhiteBalance Listbox")));
    m_pWhiteBalanceListWidget->setFixedHeight(160);
    auto* strip = new QWidget(this);
    strip->setStyleSheet(QStringLiteral("background-color: transparent;"));
    strip->setFixedHeight(75);
    // The grid has four columns: row 0 holds the lower limit, the title, the spin box and the
    // upper limit, and row 1 the colour label across the full width.
    auto* grid = new QGridLayout(strip);
    layout->addWidget(m_pWhiteBalanceListWidget);
    layout->addWidget(strip);

    m_pWhiteBalanceMinLabel = new QLabel(QStringLiteral("%1K").arg(kKelvinMin), this);
    m_pWhiteBalanceMinLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(m_pWhiteBalanceMinLabel, 0, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_pWhiteBalanceTitleLabel = new QLabel(tr("Farbtemperatur") + QLatin1Char(' '), this);
    m_pWhiteBalanceTitleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pWhiteBalanceTitleLabel->setMinimumWidth(100);
    grid->addWidget(m_pWhiteBalanceTitleLabel, 0, 1, Qt::AlignRight | Qt::AlignBottom);
    m_pWhiteBalanceSpinBox = new HDRWhiteBalanceSpinBox(this);
    m_pWhiteBalanceSpinBox->setToolTip(Tip(tr("RAW WhiteBalance Temperatur Slider")));
    m_pWhiteBalanceSpinBox->setFixedWidth(BySize(50, 70));
    m_pWhiteBalanceSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pWhiteBalanceSpinBox->setRange(kKelvinMin, kKelvinMax);
    m_pWhiteBalanceSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    grid->addWidget(m_pWhiteBalanceSpinBox, 0, 2, Qt::AlignLeft | Qt::AlignVCenter);
    m_pWhiteBalanceMaxLabel = new QLabel(QStringLiteral("%1K").arg(kKelvinMax), this);
    m_pWhiteBalanceMaxLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(m_pWhiteBalanceMaxLabel, 0, 3, Qt::AlignRight | Qt::AlignBottom);
    m_pWhiteBalanceLabel = new HDRWhiteBalanceLabel(this);
    m_pWhiteBalanceLabel->setScaledContents(true);
    m_pWhiteBalanceLabel->setFixedSize(GroupWidth() - 40, 30);
    m_pWhiteBalanceLabel->setStyleSheet(
        QStringLiteral("QLabel { border-style: solid; border-width: 2px; border-color: black; }"));
    grid->addWidget(m_pWhiteBalanceLabel, 1, 0, 1, 4, Qt::AlignHCenter | Qt::AlignTop);

    // The table has nine entries and kWhiteBalanceRows has to match: a smaller constant does not
    // compile, while a larger one adds rows without text and moves the hiding below to the wrong
    // row. -1 marks the automatic row, which has no temperature of its own.
    const struct {
        QString text;
        int kelvin;
    } presets[kWhiteBalanceRows] = {
        {tr("automatisch"), -1},
        {tr("Kerzenschein"), 1500},
        {tr("Glühbirne 100 Watt"), 2800},
        {tr("Halogenlampe"), 3200},
        {tr("Morgen-/Abendsonne"), 5000},
        {tr("Mittagssonne"), 5700},
        {tr("bedeckter Himmel"), 7000},
        {tr("Blauer Himmel (Schatten)"), 9000},
        {QStringLiteral("###invisible###"), 0},
    };
    for (const auto& preset : presets)
        m_pWhiteBalanceListWidget->addItem(createWhiteBalanceItem(preset.text, preset.kelvin));
    // The last row is hidden but not removed, so it still counts as row 8. A new preset therefore
    // has to go before it.
    m_pWhiteBalanceListWidget->item(m_pWhiteBalanceListWidget->count() - 1)->setHidden(true);
    // Every row but "automatic" is tinted with its own colour temperature.
    for (int row = 1; row < m_pWhiteBalanceListWidget->count(); ++row) {
        QListWidgetItem* item = m_pWhiteBalanceListWidget->item(row);
        float red = 0.0f, green = 0.0f, blue = 0.0f;
        MP_GetRGBFromKelvin(item->data(Qt::UserRole).toFloat(), &red, &green, &blue);
        // The colour parts are expected between 0 and 1, since QColor takes 0 to 255; 0.5 becomes
        // 127, as the fraction is cut off. Alpha 64 of 255 lays the colour on at about a quarter
        // of its strength, so the row's text stays readable.
        item->setBackground(QColor(int(red * 255.0f), int(green * 255.0f), int(blue * 255.0f), 64));
    }
}

void HDRRAWDevelopmentWindow::buildRAWOptionsGroup(QBoxLayout* column)
{
    // Checkable, so that a load from outside can switch the RAW options off with the other groups.
    m_pRAWOptionsGroupBox = Group(this, tr("RAW-Optionen"), tr("RAW Optionen Groupbox"), true);
    QVBoxLayout* layout = ColumnLayout(m_pRAWOptionsGroupBox, Qt::AlignLeft | Qt::AlignTop);
    column->addWidget(m_pRAWOptionsGroupBox);
    m_pRAWNormalizeCheckBox =
        Check(this, layout, tr("automatische Farb-Normalisierung"), tr("tooltip RAW auto-Normalize "));
    m_pRAWjpgprvlumCheckBox = Check(this, layout, tr("Kameradislay Anpassung"), tr("tooltip RAW ajpgprvlum"));
    m_pRAWOptimizeCheckBox = Check(this, layout, tr("automatische Optimieren"), tr("tooltip RAW auto-Optimize "));
    m_pOrientationCheckBox =
        Check(this, layout, tr("automatische Drehung"), tr("RAW Exif Orientation Automatic Rotate"));
    m_pRAWProfileLabel = new QLabel(tr("RAW Profil"), this);
    layout->addWidget(m_pRAWProfileLabel);
    m_pRAWProfileComboBox = Combo(this, {}, tr("RAW Profile Combobox"));
    m_pRAWProfileComboBox->setFixedSize(BySize(520, 620), BySize(24, 32));
    m_pRAWProfileComboBox->setMaxVisibleItems(30);
    layout->addWidget(m_pRAWProfileComboBox, 0, Qt::AlignRight);
    // Needs the combo box created just above, which starts without entries.
    refillRAWProfileComboBox();
    // The orientation check box is not in this list: it is out of sight because its group is
    // hidden, and it appears as soon as the group is shown. The others have to be shown one by
    // one.
    for (QWidget* hidden : std::initializer_list<QWidget*>{m_pRAWProfileLabel, m_pRAWProfileComboBox,
                                                           m_pRAWNormalizeCheckBox, m_pRAWOptimizeCheckBox,
                                                           m_pRAWjpgprvlumCheckBox, m_pRAWOptionsGroupBox})
        hidden->setVisible(false);
}

void HDRRAWDevelopmentWindow::buildDenoiseGroup(QBoxLayout* column)
{
    m_pDenoiseGroupBox = Group(this, tr("Entrauschen"), tr("RAW DeNoise Groupbox"), true);
    QVBoxLayout* layout = ColumnLayout(m_pDenoiseGroupBox, Qt::AlignHCenter | Qt::AlignTop);
    column->addWidget(m_pDenoiseGroupBox);
    // The quality buttons belong to the window but to no layout: they never appear, yet their states count.
    QBoxLayout* const qualities = nullptr;  // in no layout
    m_pDenoiseQualityButton1 =
        QualityButton(this, qualities, tr("Qualität normal"), tr("Tooltip DeNoise Quality normal"));
    m_pDenoiseQualityButton2 = QualityButton(this, qualities, tr("Qualität hoch"), tr("Tooltip DeNoise Quality hoch"));
    m_pDenoiseQualityButton3 =
        QualityButton(this, qualities, tr("Qualität ultra"), tr("Tooltip DeNoise Quality ultra"));
    const QList<QAbstractButton*> row{m_pDenoiseQualityButton1, m_pDenoiseQualityButton2, m_pDenoiseQualityButton3};
    for (QAbstractButton* button : row)
        connect(button, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::denoiseQualityClicked);
    // The row is linked before the first button is checked, so the rule of one checked button at a
    // time already holds for that choice.
    makeRow(row);
    m_pDenoiseQualityButton1->setChecked(true);
    // Without a layout the buttons would show up over the window's top left corner together with
    // the window, hence the explicit hiding.
    for (QAbstractButton* button : row) button->setVisible(false);

    m_pDenoiseSlider = Slider(this, tr("Schärfe"), tr("scharf"), tr("weich"), QStringLiteral("%"), 1, 100,
                              QStringLiteral(" "), tr("RAW DeNoise Slider Schärfe"));
    // This default is given as 25 within the slider's range of 1 to 100; the other sliders of the
    // window pass a fraction to setDefaultRel instead.
    m_pDenoiseSlider->setDefault(25);
    layout->addWidget(m_pDenoiseSlider);
    m_pDenoiseDarkCheckBox =
        Check(this, layout, tr("dunkle Bilder stärker entrauschen"), tr("RAW DeNoise dunklere Bilder"));
    m_pDenoiseHotPixelCheckBox = Check(this, layout, tr("Hotpixel korrigieren"), tr("RAW DeNoise HotPixel"));
    // The whole content is hidden along with the group, so showing the group box alone would bring
    // up an empty frame.
    for (QWidget* hidden : std::initializer_list<QWidget*>{m_pDenoiseSlider, m_pDenoiseDarkCheckBox,
                                                           m_pDenoiseHotPixelCheckBox, m_pDenoiseGroupBox})
        hidden->setVisible(false);
}

void HDRRAWDevelopmentWindow::buildOptimizeGroup(QBoxLayout* column)
{
    m_pOptimizeGroupBox = Group(this, tr("Optimierung der Belichtung"), tr("RAW Optimize Groupbox"), true);
    QVBoxLayout* layout = ColumnLayout(m_pOptimizeGroupBox, Qt::AlignLeft | Qt::AlignTop);
    column->addWidget(m_pOptimizeGroupBox);
    m_pOptimizeExposureCheckBox =
        Check(this, layout, tr("Belichtung optimieren"), tr("RAW Optimize Belichtung optimieren"));
    m_pOptimizeDarkGreyCheckBox =
        Check(this, layout, tr("dunkle Bereiche farblich optimieren"), tr("RAW Optimize Darkgrey"));
    m_pOptimizeLightsCheckBox = Check(this, layout, tr("Details in Lichtern extrahieren"), tr("RAW Optimize Lights"));
    m_pOptimizeUseSensorDataCheckBox =
        Check(this, layout, tr("original Sensordaten verwenden (RAW)"), tr("RAW Optimize SensorData"));
    // The check box for dark areas is left out of this list. If the group is shown later, it is
    // the one control that appears with it, while the other three need a setVisible call of their
    // own.
    for (QWidget* hidden : std::initializer_list<QWidget*>{m_pOptimizeUseSensorDataCheckBox, m_pOptimizeGroupBox,
                                                           m_pOptimizeExposureCheckBox, m_pOptimizeLightsCheckBox})
        hidden->setVisible(false);
}

void HDRRAWDevelopmentWindow::buildAlignmentGroup(QBoxLayout* column)
{
    m_pAlignmentGroupBox = Group(this, tr("Ausrichtung"), tr("RAW Alignment Groupbox"), true);
    QVBoxLayout* layout = ColumnLayout(m_pAlignmentGroupBox, Qt::AlignLeft | Qt::AlignTop);
    column->addWidget(m_pAlignmentGroupBox);

    QBoxLayout* const qualities = nullptr;  // in no layout
    const QString texts[5] = {tr("Qualität schnell"), tr("Qualität normal"), tr("Qualität hoch"), tr("Qualität ultra"),
                              tr("Qualität ultra PLUS")};
    const QString tips[5] = {tr("Tooltip Align Quality low"), tr("Tooltip Align Quality normal"),
                             tr("Tooltip Align Quality high"), tr("Tooltip Align Quality Ultra"),
                             tr("Tooltip Align Quality Ultra plus")};
    QList<QAbstractButton*> row;
    // The position in the array is the quality level, from 0 for fast to 4 for ultra PLUS. Texts
    // and tips are matched by the same index, so a new level has to be entered at the same place
    // in both lists.
    for (int i = 0; i < 5; ++i) {
        m_pAlignmentQualityButton[i] = QualityButton(this, qualities, texts[i], tips[i]);
        connect(m_pAlignmentQualityButton[i], &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::alignQualityClicked);
        row << m_pAlignmentQualityButton[i];
    }
    makeRow(row);
    // Index 1 is the normal quality, the same starting level as in the denoise group.
    m_pAlignmentQualityButton[1]->setChecked(true);
    for (QAbstractButton* button : row) button->setVisible(false);

    // These combo boxes are put in no layout and stay direct children of the window. They are
    // hidden at once, yet publishOnChanges finds them, so a changed index still publishes.
    const auto hiddenCombo = [&](const QStringList& items, const QString& tip) {
        GUI::CComboBox* combo = Combo(this, items, tip);
        combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
        if (GUI::IsLargeScreen()) combo->setFixedHeight(32);
        combo->setVisible(false);
        return combo;
    };
    m_pAlignmentMTBsizeComboBox =
        hiddenCombo({tr("MTB Size 2"), tr("MTB Size 4"), tr("MTB Size 6")}, tr("RAW tooltip Ausrichtung MTBsize"));
    m_pAlignmentAutoCropCheckBox =
        Check(this, layout, tr("automatischer Beschnitt ausgerichteter Bilder"), tr("RAW automatischer Beschnitt"));
    m_pAlignmentReduceArtifactsComboBox =
        hiddenCombo({tr("Interpolation keine"), tr("Interpolation linear"), tr("Interpolation quadratisch"),
                     tr("Interpolation kubisch"), tr("Interpolation S-Kurve"), tr("Interpolation S-Kurve quadratisch"),
                     tr("Interpolation S-Kurve kubisch")},
                    tr("RAW tooltip Ausrichtungsartefakte reduzieren"));
    const auto spacer = [&] {
        auto* gap = new QWidget(this);
        // The leading dot limits the rule to plain QWidget objects, so it does not reach widgets
        // of derived classes.
        gap->setStyleSheet(QStringLiteral(".QWidget { background-color: transparent; }"));
        gap->setFixedSize(5, 5);
        layout->addWidget(gap);
    };
    spacer();
    m_pAlignmentDisplacementCheckBox =
        Check(this, layout, tr("Verschiebung korrigieren"), tr("RAW Align Verschiebung"));
    m_pAlignmentRotateCheckBox = Check(this, layout, tr("Kamerarotation korrigieren"), tr("RAW Align Rotate"));
    m_pAlignmentZoomCheckBox = Check(this, layout, tr("Kamerazoom korrigieren"), tr("RAW Align Zoom"));
    m_pAlignmentDetailCheckBox =
        Check(this, layout, tr("Bewegung/ Scherung/ Drehung korrigieren"), tr("RAW Align Ghosting/Details"));
    m_pAlignmentMicroDetailsCheckBox =
        Check(this, layout, tr("Mikrodetails korrigieren"), tr("RAW Align Mikrodetails"));
    // toggled also fires when code changes a box, unlike clicked. alignmentAlgorithmSelected
    // therefore runs during the constructor's defaults and loading as well, when a box changes
    // there, and must cope with rows of boxes that are only partly set.
    for (QCheckBox* box : {m_pAlignmentDisplacementCheckBox, m_pAlignmentRotateCheckBox, m_pAlignmentZoomCheckBox,
                           m_pAlignmentDetailCheckBox, m_pAlignmentMicroDetailsCheckBox})
        connect(box, &QCheckBox::toggled, this, &HDRRAWDevelopmentWindow::alignmentAlgorithmSelected);
    // Hidden here and therefore missing from the list at the end of the method. Together they
    // leave the shift and rotation boxes as the visible choices of this group.
    m_pAlignmentZoomCheckBox->setVisible(false);

    m_pAlignmentAccuracySlider = Slider(this, tr("Genauigkeit"), tr("gering"), tr("hoch"), QStringLiteral("%"), 1, 100,
                                        QStringLiteral(" "), tr("RAW Align Genauigkeit Slider"));
    m_pAlignmentAccuracySlider->setDefaultRel(0.5f);
    layout->addWidget(m_pAlignmentAccuracySlider);
    m_pAlignmentSearchRadiusSlider = Slider(this, tr("Suchradius"), tr("gering"), tr("hoch"), QStringLiteral("px"), 0,
                                            100, QStringLiteral(" "), tr("RAW Align Suchradius Slider"));
    m_pAlignmentSearchRadiusSlider->setDefaultRel(0.5f);
    layout->addWidget(m_pAlignmentSearchRadiusSlider);
    spacer();
    m_pAlignmentAlignGeneticCheckBox =
        Check(this, layout, tr("genetischen Algorithmus verwenden"), tr("RAW genetischer Algorithmus"));
    // The group (on/off) with its shift and rotation searches is what a user steers a bracket with; the
    // finer searches and their sliders stay hidden with their stored values.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             m_pAlignmentAutoCropCheckBox, m_pAlignmentDetailCheckBox, m_pAlignmentMicroDetailsCheckBox,
             m_pAlignmentAccuracySlider, m_pAlignmentSearchRadiusSlider, m_pAlignmentAlignGeneticCheckBox})
        hidden->setVisible(false);
}

void HDRRAWDevelopmentWindow::buildDeGhostGroup(QBoxLayout* column)
{
    m_pDeGhostGroupBox = Group(this, tr("Geisterbildkorrektur"), tr("RAW DeGhost Groupbox"), true);
    QVBoxLayout* layout = ColumnLayout(m_pDeGhostGroupBox, Qt::AlignHCenter | Qt::AlignTop);
    column->addWidget(m_pDeGhostGroupBox);
    // The group box and the local check box below share one slot. QGroupBox emits clicked when the
    // user switches it and not on setChecked, so loading a state from code does not run
    // deGhostLocalClicked through this connection.
    connect(m_pDeGhostGroupBox, &QGroupBox::clicked, this, &HDRRAWDevelopmentWindow::deGhostLocalClicked);

    auto* localRow = new QHBoxLayout();
    layout->addLayout(localRow);
    m_pDeGhostLocalCheckBox = Check(this, localRow, tr("use local MTB"), tr("tooltip use local MTB"));
    connect(m_pDeGhostLocalCheckBox, &QCheckBox::clicked, this, &HDRRAWDevelopmentWindow::deGhostLocalClicked);
    m_pDeGhostLocalComboBox =
        Combo(this, {tr("Landschaft/Himmel"), tr("Straßen/Gebäude"), tr("Menschen/Tiere"), tr("Sportwagen/Feuer")},
              tr("LocalMTB Method"));
    m_pDeGhostLocalComboBox->setFixedSize(180, BySize(24, 32));
    m_pDeGhostLocalComboBox->setMaxVisibleItems(4);
    // Index 2 is the entry for people and animals. The box would otherwise start at index 0, the
    // landscape entry, because filling it makes the first entry current.
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    localRow->addWidget(m_pDeGhostLocalComboBox, 0, Qt::AlignRight);

    m_pDeGhostBlendSlider = Slider(this, tr("Intensität"), tr("schwach"), tr("stark"), QStringLiteral("%"), 0, 200,
                                   QString(), tr("RAW DeGhost Slider Intensität"));
    m_pDeGhostBlendSlider->setDefaultRel(0.5f);
    layout->addWidget(m_pDeGhostBlendSlider);
    m_pDeGhostSlider = Slider(this, tr("Schärfe"), tr("weich"), tr("scharf"), QStringLiteral("%"), 1, 100,
                              QStringLiteral(" "), tr("RAW DeGhost Slider Schärfe"));
    m_pDeGhostSlider->setDefaultRel(0.5f);
    layout->addWidget(m_pDeGhostSlider);
    m_pDeGhostPanoramaCheckBox = Check(this, layout, tr("panorama checkbox"), tr("tooltip panorama checkbox"));
    m_pDeGhostGradientLabel = new QLabel(tr("Verläufe"), this);
    layout->addWidget(m_pDeGhostGradientLabel);

    auto* gradients = new QHBoxLayout();
    layout->addLayout(gradients);
    const QString tips[8] = {tr("tooltip deGhostGradientButton1"), tr("tooltip deGhostGradientButton2"),
                             tr("tooltip deGhostGradientButton3"), tr("tooltip deGhostGradientButton4"),
                             tr("tooltip deGhostGradientButton5"), tr("tooltip deGhostGradientButton6"),
                             tr("tooltip deGhostGradientButton7"), tr("tooltip deGhostGradientButton8")};
    QVBoxLayout* pair = nullptr;
    for (int i = 0; i < 8; ++i) {
        // An even index opens a new column and the following odd one goes below it, which gives
        // four columns of two. For i = 5 the button lands under the one for i = 4, in the third
        // column.
        if (i % 2 == 0) {
            pair = new QVBoxLayout();
            gradients->addLayout(pair);
        }
        // The number in the icon name is padded to two digits and counts from 1: i = 0 loads
        // "DeGhostGradient01" and i = 7 loads "DeGhostGradient08".
        GUI::CPushButton* button =
            IconButton(this, QIcon::fromTheme(QStringLiteral("DeGhostGradient%1").arg(i + 1, 2, 10, QLatin1Char('0'))), tips[i]);
        button->setFixedHeight(BySize(34, 42));
        // These buttons are not passed to makeRow, so checking one leaves the others as they are
        // and several can be on together.
        button->setCheckable(true);
        pair->addWidget(button);
        m_pDeGhostGradientButton[i] = button;
    }

    // The groove is painted from these gradient stops. The grey bands get narrower towards the
    // right: the first step is 0.17 of the width, the last one 0.05. The positions have to rise
    // from 0 to 1.
    m_pDeGhostGradientSlider =
        Slider(this, tr("Gradientengröße"), tr("klein"), tr("groß"), QStringLiteral("%"), 1, 100,
               QStringLiteral("stop:0 #7f7f7f, stop:0.17 #afafaf, stop:0.32 #7f7f7f, stop:0.44 #cfcfcf, stop:0.55 "
                              "#7f7f7f, stop:0.65 #efefef, stop:0.74 #6f6f6f, stop:0.82 #ffffff, stop:0.89 #5f5f5f, "
                              "stop:0.95 #ffffff, stop:1.00 #3f3f3f"),
               tr("RAW DeGhost Gradient Slider"));
    m_pDeGhostGradientSlider->setDefaultRel(0.5f);
    // Setting a default is a separate step from taking it over. The two gradient sliders are reset
    // here at once, while the two sliders above are not touched again in this method.
    m_pDeGhostGradientSlider->resetToDefault();
    layout->addWidget(m_pDeGhostGradientSlider);
    m_pDeGhostGradientMinimumSlider =
        Slider(this, tr("Gradientenuntergrenze"), tr("gering"), tr("hoch"), QStringLiteral("%"), 0, 100,
               QStringLiteral("stop:0 #0f0f0f, stop:0.33 #2f2f2f, stop:0.66 #7f7f7f, stop:1.00 #efefef"),
               tr("RAW DeGhost GradientMinimum Slider"));
    m_pDeGhostGradientMinimumSlider->setDefaultRel(0.0f);
    m_pDeGhostGradientMinimumSlider->resetToDefault();
    layout->addWidget(m_pDeGhostGradientMinimumSlider);

    m_pDeGhostGradientLabel->setVisible(false);
    // Hidden one by one for the same reason as in the image type row: showing the group must not
    // bring them back.
    for (GUI::CPushButton* button : m_pDeGhostGradientButton) button->setVisible(false);
    // The group (on/off) with the search's strength and the maps' intensity stays in sight; the local
    // method, the panorama switch and the gradients stay hidden with their stored values.
    for (QWidget* hidden : std::initializer_list<QWidget*>{m_pDeGhostGradientSlider, m_pDeGhostGradientMinimumSlider,
                                                           m_pDeGhostLocalCheckBox, m_pDeGhostLocalComboBox,
                                                           m_pDeGhostPanoramaCheckBox})
        hidden->setVisible(false);
}

void HDRRAWDevelopmentWindow::buildButtonRow(QBoxLayout* row)
{
    const int side = BySize(34, 42);
    m_pDefaultButton = IconButton(this, QIcon::fromTheme(QStringLiteral("SetDefault")), tr("RAW auf Standardwerte zurücksetzen"));
    m_pDefaultButton->setFixedSize(side, side);
    row->addWidget(m_pDefaultButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    // This box lies in no group, but it is a checkable button and a child of the window, so
    // publishOnChanges watches it like the option boxes.
    m_pShowAgainCheckBox = new QCheckBox(tr("Fenster immer anzeigen"), this);
    m_pShowAgainCheckBox->setToolTip(Tip(tr("Tooltip Fenster immer anzeigen")));
    row->addWidget(m_pShowAgainCheckBox, 0, Qt::AlignHCenter | Qt::AlignVCenter | Qt::AlignBottom);
    m_pConfirmButton = IconButton(this, QIcon::fromTheme(QStringLiteral("Continue")), tr("RAW Bestätigen"));
    m_pConfirmButton->setFixedSize(side, side);
    // In a dialog, Enter triggers an auto-default button that has the focus. The constructor gives
    // the focus to this button, so Enter confirms right after opening.
    m_pConfirmButton->setAutoDefault(true);
    setGreenButtonStyle(m_pConfirmButton);
    row->addWidget(m_pConfirmButton, 0, Qt::AlignRight | Qt::AlignBottom);
    // The same slot that the constructor calls to set up the first state, so the button leads back
    // to those defaults and not to the settings loaded after them.
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::defaultClicked);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::confirmClicked);
}

// Ties the three ways to choose a temperature to the window's slots. The name whiteBalanceSelected
// is overloaded and qOverload picks the version: the int one receives the list's row number, the
// f32 one the value from the colour label. Mixing them up would take a row such as 3 for a
// temperature.
void HDRRAWDevelopmentWindow::connectWhiteBalance()
{
    connect(m_pWhiteBalanceListWidget, &QListWidget::currentRowChanged, this,
            qOverload<int>(&HDRRAWDevelopmentWindow::whiteBalanceSelected));
    // editingFinished comes when Enter is pressed or the focus leaves the box, so this slot is
    // spared the intermediate numbers while someone types 5700.
    connect(m_pWhiteBalanceSpinBox, &QSpinBox::editingFinished, this, &HDRRAWDevelopmentWindow::whiteBalanceSpinboxUpdated);
    connect(m_pWhiteBalanceLabel, &HDRWhiteBalanceLabel::valueSelected, this,
            qOverload<f32>(&HDRRAWDevelopmentWindow::whiteBalanceSelected));
    connect(m_pWhiteBalanceSpinBox, &HDRWhiteBalanceSpinBox::gotFocus, this,
            &HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged);
    // valueChanged comes on each change of the number, including one made by code. The same slot
    // also runs when the box gets the focus, so it can be called without a new value.
    connect(m_pWhiteBalanceSpinBox, &QSpinBox::valueChanged, this, &HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged);
}

// Links buttons so that checking one unchecks the rest, but, unlike an exclusive button group,
// lets the checked one be switched off again, which leaves none checked. The lambda keeps its own
// copy of the list, since the callers' lists are local. Call it before publishOnChanges: Qt runs
// slots in the order they were connected, so the row is already tidy when the publishing slot of
// the clicked button runs.
void HDRRAWDevelopmentWindow::makeRow(const QList<QAbstractButton*>& row)
{
    for (QAbstractButton* button : row)
        connect(button, &QAbstractButton::toggled, this, [row, button](bool checked) {
            // This ends the chain. With button 1 checked, a click on button 3 unchecks button 1,
            // whose own toggled(false) returns here instead of going round the row again.
            if (!checked) return;
            for (QAbstractButton* other : row)
                if (other != button) other->setChecked(false);
        });
}

void HDRRAWDevelopmentWindow::publishOnChanges()
{
    // Every change reaches the model's record and the load threads at once.
    const auto changed = [this] {
        // Tested at the moment of the change, so a change during a hold is not queued. Whoever
        // holds has to publish after the release, as the constructor does.
        if (m_iPublishHeld == 0) publish();
    };
    // findChildren searches at all depths and includes hidden widgets. Group boxes need a loop of
    // their own because QGroupBox is not a QAbstractButton. The temperature list, spin box and
    // label are not connected in this method; their signals go to the slots in
    // connectWhiteBalance.
    for (QGroupBox* box : findChildren<QGroupBox*>()) connect(box, &QGroupBox::toggled, this, changed);
    // Whether a button is checkable is asked once, here. The path, default and confirm buttons
    // have no state to publish and are passed over; a button made checkable later would be missed.
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        if (button->isCheckable()) connect(button, &QAbstractButton::toggled, this, changed);
    // The signal also comes when code changes the index, so refilling a combo box after
    // construction can publish unless a hold is active.
    for (QComboBox* combo : findChildren<QComboBox*>()) connect(combo, &QComboBox::currentIndexChanged, this, changed);
    // Named one by one, because a search for QLineEdit would also return the editors inside the
    // spin boxes. textChanged fires on each keystroke as well as on setText.
    for (QLineEdit* edit : {static_cast<QLineEdit*>(m_pFramesDarkLineEdit), static_cast<QLineEdit*>(m_pFramesFlatLineEdit)})
        connect(edit, &QLineEdit::textChanged, this, changed);
    connect(m_pScaleSpinBox, &QDoubleSpinBox::valueChanged, this, changed);
    // The sliders are built to send no values during a drag, so moving a handle does not publish
    // at every intermediate position.
    for (HDRSlider* slider : findChildren<HDRSlider*>()) connect(slider, &HDRSlider::valueChanged, this, changed);
}
