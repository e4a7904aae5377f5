// The five pages of the options window, each built top to bottom; their values are set afterwards by
// resetPages and readOptions.
#include <QCheckBox>
#include <algorithm>
#include <cmath>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSpacerItem>
#include <QTabWidget>

#include "engine/core/buffers.h"
#include "engine/core/settings/calc.h"
#include "gui/base/program.h"
#include "gui/kit/buttons.h"
#include "gui/kit/edits.h"
#include "gui/kit/hdrslider.h"
#include "gui/kit/spinboxes.h"
#include "gui/kit/style.h"
#include "ui/options/options_layout.h"
#include "ui/options/optionswindow.h"
#include "ui/progress/progress.h"

using namespace options_layout;

namespace {

// A width of 0 or less sets no fixed width, so the label keeps the size its text needs. With an
// empty text and a positive width the label serves as a rigid gap in a row, as with the 160 wide
// one that indents the second undo row. Without a parent the label belongs to nobody until a
// layout with an owning widget takes it in.
QLabel* FixedLabel(const QString& text, int width, QWidget* parent = nullptr)
{
    auto* label = new QLabel(text, parent);
    if (width > 0) label->setFixedWidth(width);
    return label;
}

// Builds a slider that already stands at its default value, for example 2 in a range of 0 to 5 for
// the compression level. Callers connect valueUpdated only after this returns, so whatever the
// reset emits can't reach the window's slots. The stops are plain Latin-1 gradient text and are
// not translated.
HDRSlider* PageSlider(QWidget* parent, const QString& title, const QString& left, const QString& right,
                      const QString& unit, int minimum, int maximum, int step, int defaultValue, const char* stops)
{
    auto* slider = new HDRSlider(parent, title, left, right, unit, minimum, maximum, step, 1, true,
                                 QString::fromLatin1(stops), false);
    // The default has to be stored before the reset, because the reset goes back to whatever
    // default the slider holds at that moment.
    slider->setDefault(defaultValue);
    slider->resetToDefault();
    slider->setFixedWidth(SliderWidth());
    return slider;
}

// Takes a plain QWidget so that spin boxes fit as well as line edits. A width of 0 or less leaves
// the width to the layout, while the height is fixed in every case. NoContextMenu makes Qt pass a
// right click on to the parent widget, so the standard edit menu doesn't open here.
void SizeEdit(QWidget* edit, int width)
{
    if (width > 0) edit->setFixedWidth(width);
    edit->setFixedHeight(EditHeight());
    edit->setContextMenuPolicy(Qt::NoContextMenu);
}

// MinimumExpanding treats the width as a lower bound: a spacer of 10 never gets narrower than 10
// and takes up spare room beyond that. The layout that receives it through addItem becomes its
// owner.
QSpacerItem* ExpandingSpacer(int width) { return new QSpacerItem(width, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed); }

// The picture labels' sunken frame on the dark grey of the pictures.
QString PictureSheet()
{
    // arg fills all three %1 marks with the same number, giving rgb(46,46,46). It works on the
    // literal first, so the colour that replaces the border placeholder afterwards is never
    // searched for % marks.
    return GUI::Style().applyStyleSheetPlaceholders(
        QStringLiteral("border-style: inset; border-width: 2px; border-color: #STYLE_BORDERCOLOR; background: "
                       "rgb(%1,%1,%1);")
            .arg(46));
}

// Gives a framed label of fixed size for a pixmap that is set later. The 2 pixel border lies
// inside that size, so a 101 x 101 label has 97 x 97 left for the picture. The label has no parent
// and must be put into a layout, which then hands it to the page.
QLabel* PictureLabel(int width, int height, const QString& tip)
{
    auto* label = new QLabel;
    label->setFixedSize(width, height);
    label->setAlignment(Qt::AlignCenter);
    // A pixmap is shown at its own size and centred, never stretched, so whoever draws one has to
    // make it fit the label.
    label->setScaledContents(false);
    label->setStyleSheet(PictureSheet());
    if (!tip.isEmpty()) label->setToolTip(Tip(tip));
    return label;
}

}  // namespace

// Stores the new page in the caller's member through the reference and returns the page's layout,
// which the page owns. The page itself has no parent yet, so it must be handed to a container
// later. The object name is what style sheet rules or findChild can use to reach the page.
QVBoxLayout* HDROptionsWindow::newPage(QWidget*& page, const char* objectName)
{
    page = new QWidget;
    page->setObjectName(QString::fromLatin1(objectName));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(1, 1, 1, 1);
    // SetFixedSize ties the page to the size its layout asks for. Hiding or showing a group
    // therefore changes the size of the whole page, and the page can't be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return layout;
}

// Groups appear in the order in which they are built. Hidden groups are built in full too, so
// their member pointers stay valid for code that reads or writes the options. Controls that get a
// start value here get it before their signal is connected, so building the page doesn't count as
// a change by the user.
void HDROptionsWindow::buildProgramPage()
{
    QVBoxLayout* page = newPage(m_pProgramPage, "properties_program");
    // Every call points inner at the layout of the group just made. The contents of a group must
    // therefore be added after its own call and before the next one, or they land in the wrong
    // box. Callers that never need the box again, such as the one for the undo group, ignore the
    // return value.
    const auto programGroup = [page](const QString& title, QVBoxLayout*& inner) {
        QGroupBox* box = NewGroup(title, inner);
        inner->setContentsMargins(12, 4, 12, 4);
        page->addWidget(box);
        return box;
    };

    // Default folders.
    QVBoxLayout* inner = nullptr;
    m_pPathsGroupBox = programGroup(tr("Standardpfade"), inner);
    // The index ties everything in a row together: labels, tips, edits and buttons all use 0 for
    // projects, 1 for exposure series, 2 for single images, 3 for result videos and 4 for presets.
    // Changing the order in one array means changing it in all of them.
    const QString labels[5] = {tr("Projekte"), tr("Belichtungsreihen"), tr("Einzelbilder"), tr("Ergebnisvideos"),
                               tr("Voreinstellungen")};
    // Texts such as PATH_PROJECTS are lookup keys for the translation. Without a matching entry tr
    // returns the key itself, and the user would see that as the tip.
    const QString tips[5] = {tr("PATH_PROJECTS"), tr("PATH_SERIES"), tr("PATH_SINGLE"), tr("PATH_RESULTVIDEOS"),
                             tr("PATH_PRESETS")};
    auto* column = new QVBoxLayout;
    for (int i = 0; i < 5; ++i) {
        auto* row = new QHBoxLayout;
        row->setSpacing(10);
        row->setContentsMargins(0, 0, 0, 0);
        m_pPathLabel[i] = FixedLabel(labels[i], Pick(160, 240));
        auto* edit = new GUI::CLineEdit(GUI::CLineEdit::kClearButton, QString(), nullptr);
        edit->setFixedSize(Pick(400, 500), EditHeight());
        edit->setContextMenuPolicy(Qt::NoContextMenu);
        edit->setToolTip(Tip(tips[i]));
        connect(edit, &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
        m_pDefaultFolderEdits[i] = edit;
        m_pPathSelectButton[i] = new QPushButton(QStringLiteral("..."));
        m_pPathSelectButton[i]->setFixedSize(64, EditHeight());
        m_pPathSelectButton[i]->setToolTip(Tip(tr("Pfad auswählen")));
        // The five buttons share one slot and the connection passes no row number, so the slot has
        // to work out the row from the sending button.
        connect(m_pPathSelectButton[i], &QPushButton::clicked, this, &HDROptionsWindow::selectPathClicked);
        row->addWidget(m_pPathLabel[i]);
        row->addWidget(edit);
        row->addWidget(m_pPathSelectButton[i], 0, Qt::AlignRight | Qt::AlignVCenter);
        column->addLayout(row);
        // Rows 1 and 2 are built but not shown. An explicit hide lasts when the parent is shown
        // later, and a row whose widgets are all hidden takes no height. The pointers stay valid,
        // so loops over all five folders need no special case.
        if (i == 1 || i == 2) {
            m_pPathLabel[i]->hide();
            edit->hide();
            m_pPathSelectButton[i]->hide();
        }
    }
    inner->addLayout(column);
    inner->addSpacing(25);

    // Gamma (hidden).
    m_pGammaGroupBox = programGroup(tr("Gamma Optionen"), inner);
    {
        auto* row = new QHBoxLayout;
        row->addWidget(FixedLabel(tr("HDR Gamma-Wert"), 160));
        auto* spin = new GUI::CDoubleSpinBox(this);
        // A new spin box stands at 0, so this range lifts the value to 0.1. The connect comes
        // further down, which keeps that correction from reaching anythingChanged.
        spin->setRange(0.1, 9.9);
        spin->setSingleStep(0.1);
        spin->setDecimals(1);
        spin->setAccelerated(true);
        spin->setAlignment(Qt::AlignCenter);
        spin->setFixedWidth(65);
        SizeEdit(spin, 65);
        spin->setToolTip(Tip(tr("Tooltip HDR Gamma Wert")));
        connect(spin, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
        m_pGammaSpinBox = spin;
        row->addWidget(spin);
        row->addSpacing(110);
        row->addWidget(new QLabel(tr("Wird nur bei Fließkomma-Bildformaten genutzt.")));
        m_pGammaViewCheckBox = new QCheckBox(tr("HDR-Gamma in der Bildanzeige"));
        m_pGammaViewCheckBox->setToolTip(Tip(tr("Tooltip HDR Gamma View")));
        connect(m_pGammaViewCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
        row->addWidget(m_pGammaViewCheckBox);
        // Hidden on its own in addition to the group, so showing the gamma group again would not
        // bring this box back.
        m_pGammaViewCheckBox->hide();
        inner->addLayout(row);
    }
    m_pGammaGroupBox->hide();

    // Language.
    m_pLanguageGroupBox = programGroup(tr("Sprache"), inner);
    {
        auto* row = new QHBoxLayout;
        m_pLanguageLabel = FixedLabel(tr("Anzeigesprache"), 160);
        m_pLanguageComboBox = new GUI::CComboBox(nullptr, false);
        SizeCombo(m_pLanguageComboBox, 150);
        // Runs before the connect, because filling an empty combo box moves its index from -1 to 0
        // and that would otherwise reach anythingChanged.
        buildLanguageList();
        m_pLanguageComboBox->setMaxVisibleItems(20);
        connect(m_pLanguageComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
        m_pLanguageRestartLabel = new QLabel(tr("Erfordert einen Neustart des Programms."));
        row->addWidget(m_pLanguageLabel);
        row->addWidget(m_pLanguageComboBox);
        row->addSpacing(10);
        row->addWidget(m_pLanguageRestartLabel);
        inner->addLayout(row);
    }

    // OpenCL: only while the engine may choose the calculation mode.
    m_pOpenCLGroupBox = programGroup(tr("GPU Beschleunigung"), inner);
    m_pOpenCLCheckBox = new QCheckBox(tr("OpenCL verwenden"));
    // Mode 0 leaves the box enabled. Any other value greys it out, and the block below then
    // extends the title and hides the group.
    m_pOpenCLCheckBox->setEnabled(MP_UI_GetCalcForceMode() == 0);
    m_pOpenCLCheckBox->setToolTip(Tip(tr("OpenCL aktivieren/deaktivieren")));
    connect(m_pOpenCLCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
    inner->addWidget(m_pOpenCLCheckBox);
    // isEnabled also takes the parents into account. The page has no parent yet and nothing above
    // the box is disabled, so the answer is exactly the state set from the force mode.
    if (!m_pOpenCLCheckBox->isEnabled()) {
        // The German title becomes "GPU Beschleunigung (OpenCL nicht verfügbar)". The brackets
        // stay outside tr, so translators only deal with the words.
        m_pOpenCLGroupBox->setTitle(m_pOpenCLGroupBox->title() + QStringLiteral(" (") + tr("OpenCL nicht verfügbar") +
                                    QStringLiteral(")"));
        m_pOpenCLGroupBox->hide();
    }

    // Tool-tips and status bar.
    const auto checkGroup = [this, page](const QString& title, QCheckBox*& box, const QString& text, const QString& tip) {
        // Built by hand because the check box sits in a horizontal layout, whereas NewGroup
        // supplies a vertical one. The margins repeat those of programGroup so that the boxes line
        // up with their neighbours.
        auto* group = new QGroupBox(title);
        if (Large()) group->setStyleSheet(QStringLiteral("QGroupBox { font: 20px; }"));
        auto* row = new QHBoxLayout(group);
        row->setContentsMargins(12, 4, 12, 4);
        box = new QCheckBox(text);
        // Ticked before the connect, so the start state doesn't trigger anythingChanged.
        box->setChecked(true);
        box->setToolTip(Tip(tip));
        connect(box, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
        row->addWidget(box);
        page->addWidget(group);
        // Has to follow addWidget, which makes the group a child of the page. Calling show on a
        // group without a parent would open it as a window of its own.
        group->show();
    };
    checkGroup(tr("Groupbox ToolTips"), m_pToolTipCheckBox, tr("ToolTips Aktivieren"),
               tr("ToolTips aktivieren/deaktivieren"));
    checkGroup(tr("Groupbox StatusBar"), m_pStatusBarCheckBox, tr("Statusleiste anzeigen"),
               tr("Statusbar anzeigen/nicht anzeigen"));

    // Progress display (hidden).
    m_pProgressGroupBox = programGroup(tr("Fortschrittsanzeige"), inner);
    {
        auto* row = new QHBoxLayout;
        m_pProgressBarLabel = FixedLabel(tr("Fortschrittsbalken:"), 160);
        m_pProgressBarComboBox = new GUI::CComboBox(nullptr, false);
        m_pProgressBarComboBox->addItems(HDRProgressThread::displaySettingTexts());
        // Index 3 is the fourth text, so the list must be filled first. If the list had fewer than
        // four entries, Qt would leave the combo box with nothing selected.
        m_pProgressBarComboBox->setCurrentIndex(3);
        SizeCombo(m_pProgressBarComboBox, 250);
        m_pProgressBarComboBox->setToolTip(Tip(tr("tooltip ProgressBar ComboBox")));
        connect(m_pProgressBarComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
        row->addWidget(m_pProgressBarLabel);
        row->addWidget(m_pProgressBarComboBox);
        inner->addLayout(row);
    }
    m_pProgressGroupBox->hide();

    // Project compression.
    programGroup(tr("Projekte"), inner);
    {
        auto* row = new QHBoxLayout;
        row->addWidget(FixedLabel(tr("Kompression"), 160));
        // Level 0 is labelled as off and 5 as high, in whole steps with 2 as the default. The unit
        // is a blank, as the level has none.
        m_pCompressionSlider = PageSlider(this, tr("Stufe"), tr("aus"), tr("hoch"), QStringLiteral(" "), 0, 5, 1, 2,
                                          "stop:0 #2f2f2f, stop:0.5 #7f7f7f, stop:1 #dfdfdf");
        m_pCompressionSlider->setToolTip(Tip(tr("Tooltip Projektkompression")));
        connect(m_pCompressionSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::CompressionLevelChanged);
        row->addWidget(m_pCompressionSlider);
        row->addWidget(FixedLabel(QString(), 40));
        m_pMultithreadCompressionCheckBox = new QCheckBox(tr("alle Prozessorkerne nutzen"));
        m_pMultithreadCompressionCheckBox->setToolTip(Tip(tr("Tooltip MultithreadCompressionCheckBox")));
        // clicked fires when the user operates the box but not when code calls setChecked. Loading
        // the stored options into this box therefore doesn't call anythingChanged, unlike the
        // boxes on this page that are connected through toggled.
        connect(m_pMultithreadCompressionCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::anythingChanged);
        row->addWidget(m_pMultithreadCompressionCheckBox);
        row->addSpacing(110);
        inner->addLayout(row);
    }

    // Undo.
    programGroup(tr("Undo"), inner);
    {
        auto* first = new QHBoxLayout;
        first->addWidget(FixedLabel(tr("Undo-Speicherung"), 160));
        m_pUndoSaveCheckBox = new QCheckBox(tr("Undo Stufen in Projekten speichern"));
        m_pUndoSaveCheckBox->setChecked(true);
        m_pUndoSaveCheckBox->setToolTip(Tip(tr("Tooltip Undo in Projekten speichern")));
        // Uses a slot of its own instead of anythingChanged, and clicked instead of toggled, so
        // setting the box from code doesn't run UndoSaveChanged.
        connect(m_pUndoSaveCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::UndoSaveChanged);
        first->addWidget(m_pUndoSaveCheckBox);
        first->addSpacing(110);
        inner->addLayout(first);

        auto* second = new QHBoxLayout;
        // An empty label as wide as the caption above it, so the second row starts under the check
        // box of the first.
        second->addWidget(FixedLabel(QString(), 160));
        second->addWidget(FixedLabel(tr("maximale Undo-Stufen"), Pick(140, 180)));
        m_pUndoMaxComboBox = new GUI::CComboBox(nullptr, false);
        // The entries carry no item data, so the row number or the text is all a reader can go by.
        // The last entry is a translated word for no limit and can't be turned into a number,
        // which leaves index 5 as its dependable mark.
        m_pUndoMaxComboBox->addItems({QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("10"),
                                      QStringLiteral("20"), QStringLiteral("50"), tr("beliebig")});
        SizeCombo(m_pUndoMaxComboBox, Pick(100, 140));
        m_pUndoMaxComboBox->setToolTip(Tip(tr("tooltip m_pUndoMaxAmount")));
        connect(m_pUndoMaxComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
        second->addWidget(m_pUndoMaxComboBox);
        second->addWidget(FixedLabel(QString(), 20));
        // At least its room in the row, and as wide as its text needs in any language.
        auto* spaceLabel = new QLabel(tr("minimal freier Speicherplatz"));
        spaceLabel->setMinimumWidth(Pick(147, 227));
        second->addWidget(spaceLabel);
        auto* spin = new GUI::CDoubleSpinBox(nullptr);
        spin->setSuffix(QStringLiteral(" GB"));
        spin->setSingleStep(1.0);
        // Whole gigabytes only, which is why the drive size and the tenth of it are both rounded
        // down below.
        spin->setDecimals(0);
        spin->setAccelerated(true);
        spin->setAlignment(Qt::AlignCenter);
        SizeEdit(spin, 75);
        spin->setToolTip(Tip(tr("Tooltip UndoSafetySpeicherplatz")));
        m_pUndoSafetyMemSpinBox = spin;
        // A tenth of the drive of the per-user folder; the range ends at the drive's size (an unknown
        // size collapses the range to 1 GB).
        const double total = std::floor(undoDriveSizeGB());
        // The range is opened wide first because the spin box starts with an upper limit of about
        // 100. On a drive of 2000 GB the tenth is 200, and the old limit would cut it down.
        spin->setRange(1.0, 1.0e9);
        // A drive of 476.9 GB gives a total of 476 and a value of 47. With a total of 5 the tenth
        // rounds down to 0 and the lower limit lifts it to 1. With a total of 0 the step is
        // skipped and the value stays at 1, where the range has already put it.
        if (total > 0.0) spin->setValue(std::floor(total / 10.0));
        // The value is in place before the upper limit drops to the drive size, and a tenth always
        // fits below it. The max keeps the upper limit from falling under the lower one when the
        // total is 0.
        spin->setRange(1.0, std::max(1.0, total));
        connect(spin, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
        second->addWidget(spin);
        inner->addLayout(second);
    }

    // Preview size (hidden).
    m_pPreviewGroupBox = programGroup(tr("Groupbox Previewgröße"), inner);
    {
        auto* row = new QHBoxLayout;
        row->addWidget(FixedLabel(tr("Previewgröße"), 160));
        m_pPreviewSize1to1Button = new QPushButton(tr("1:1 Pixel"));
        m_pPreviewSizeFastButton = new QPushButton(tr("schnell"));
        const QString tips2[2] = {tr("Tooltip 1:1 Pixel"), tr("Tooltip Schnell")};
        // Both buttons go through one loop so that they can't drift apart in size or wiring. They
        // are checkable but belong to no button group, so Qt doesn't release one when the other is
        // pressed; switching between them is a matter for code such as previewSizeClicked.
        QPushButton* buttons[2] = {m_pPreviewSize1to1Button, m_pPreviewSizeFastButton};
        for (int i = 0; i < 2; ++i) {
            buttons[i]->setCheckable(true);
            buttons[i]->setFixedSize(Pick(120, 150), Pick(18, 26));
            buttons[i]->setToolTip(Tip(tips2[i]));
            connect(buttons[i], &QPushButton::clicked, this, &HDROptionsWindow::previewSizeClicked);
            row->addWidget(buttons[i]);
        }
        row->addSpacing(30);
        row->addWidget(new QLabel);
        auto* spin = new GUI::CDoubleSpinBox(this);
        spin->setSuffix(QStringLiteral(" ") + tr("Megapixel"));
        // The lower limit also becomes the start value, since a new spin box at 0 is lifted to
        // 0.3. Steps are 0.1, but two decimals let the user type finer values.
        spin->setRange(0.3, 8.3);
        spin->setSingleStep(0.1);
        spin->setDecimals(2);
        spin->setAccelerated(true);
        spin->setAlignment(Qt::AlignCenter);
        SizeEdit(spin, 150);
        spin->setToolTip(Tip(tr("Tooltip HDR Preview Size")));
        connect(spin, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
        m_pPreviewSizeSpinBox = spin;
        row->addWidget(spin);
        inner->addLayout(row);
    }
    m_pPreviewGroupBox->hide();
}

// Builds one row of controls for every external editor slot, with the export format and file name
// parts above and the buttons for the path list below. The group that holds all of it is hidden at
// the end, yet its controls exist and can be filled and read like those of the other pages.
void HDROptionsWindow::buildExternalPage()
{
    QVBoxLayout* page = newPage(m_pExternalPage, "properties_program");
    auto* group = new QGroupBox(tr("Externe Programme"));
    page->addWidget(group);
    auto* outer = new QHBoxLayout(group);
    auto* column = new QVBoxLayout;
    outer->addLayout(column);
    outer->addSpacing(25);
    if (Large()) column->addSpacing(12);

    auto* exportRow = new QHBoxLayout;
    m_pExportFormatLabel = FixedLabel(tr("Exportformat:"), Pick(164, 214));
    m_pExternalSaveFormatComboBox = new GUI::CComboBox(nullptr, false);
    // The file ending is stored as item data, so it can be read without looking at the translated
    // text. The endings .tif and .tiff stand for 8 and 16 bits here; they must stay different, as
    // nothing else in the data tells the two formats apart.
    m_pExternalSaveFormatComboBox->addItem(tr("TIF 8-Bit (*.tif)"), QStringLiteral(".tif"));
    m_pExternalSaveFormatComboBox->addItem(tr("Jpeg 8-Bit (*.jpg)"), QStringLiteral(".jpg"));
    m_pExternalSaveFormatComboBox->addItem(tr("TIFF 16-Bit (*.tiff)"), QStringLiteral(".tiff"));
    // Row 2 is the 16-bit entry with the data .tiff. It is chosen before the connect, so this
    // doesn't count as a change.
    m_pExternalSaveFormatComboBox->setCurrentIndex(2);
    SizeCombo(m_pExternalSaveFormatComboBox, Pick(130, 180));
    m_pExternalSaveFormatComboBox->setToolTip(Tip(tr("tooltip Exportformat")));
    connect(m_pExternalSaveFormatComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    m_pExternalUseOriginalPathCheckBox = new QCheckBox(tr("Exportdateien im Originalpfad speichern"));
    m_pExternalUseOriginalPathCheckBox->setToolTip(Tip(tr("Tooltip im Originalpfad speichern")));
    connect(m_pExternalUseOriginalPathCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::anythingChanged);
    exportRow->addWidget(m_pExportFormatLabel);
    exportRow->addWidget(m_pExternalSaveFormatComboBox);
    // Takes up the spare width of the row and so pushes the check box to the right edge.
    exportRow->addItem(ExpandingSpacer(1));
    exportRow->addWidget(m_pExternalUseOriginalPathCheckBox);
    column->addLayout(exportRow);
    column->addSpacing(10);

    auto* nameRow = new QHBoxLayout;
    // Writes the new edit into the member passed by reference. The text goes in before the
    // connect, so the preset "Export" doesn't reach anythingChanged.
    const auto nameEdit = [this](QLineEdit*& edit, const QString& text, const QString& tip) {
        edit = new GUI::CLineEdit(GUI::CLineEdit::kClearButton, QString(), nullptr);
        edit->setText(text);
        edit->setFixedSize(Pick(110, 150), EditHeight());
        edit->setContextMenuPolicy(Qt::NoContextMenu);
        edit->setToolTip(Tip(tip));
        connect(edit, &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
    };
    m_pExportPrefixLabel = FixedLabel(tr("Datei-Prefix:"), Pick(70, 110));
    nameEdit(m_pFileNamePrefixEdit, QStringLiteral("Export"), tr("Prefix eingeben"));
    m_pExportSuffixLabel = FixedLabel(tr("Datei-Suffix:"), Pick(70, 110));
    nameEdit(m_pFileNameSuffixEdit, QString(), tr("Suffix eingeben"));
    // Starts empty, and the fixed width keeps the row from shifting when an example text of any
    // length is put in.
    m_pExportExampleLabel = FixedLabel(QString(), 210);
    m_pExportExampleLabel->setToolTip(Tip(tr("Suffix Extend on FileExist")));
    nameRow->addWidget(m_pExportPrefixLabel);
    nameRow->addWidget(m_pFileNamePrefixEdit);
    nameRow->addSpacing(20);
    nameRow->addWidget(m_pExportSuffixLabel);
    nameRow->addWidget(m_pFileNameSuffixEdit);
    nameRow->addSpacing(20);
    nameRow->addWidget(m_pExportExampleLabel);
    column->addLayout(nameRow);
    column->addSpacing(10);

    const QString names[4] = {tr("Bildbearbeiter"), tr("Bildbearbeiter CS6"), tr("Bildbearbeiter LR4"),
                              tr("Bildbearbeiter ELE11")};
    for (int i = 0; i < kExternalEditorSlots; ++i) {
        // The check on i guards the array of four names. If there are more slots than names, slot
        // 4 and those after it show "---" instead of reading past the end.
        const QString name = i < 4 ? names[i] : QStringLiteral("---");
        auto* row = new QHBoxLayout;
        row->setSpacing(10);
        row->setContentsMargins(0, 0, 0, 0);
        m_pExternalEditorCheckBox[i] = new QCheckBox(name);
        m_pExternalEditorCheckBox[i]->setFixedWidth(Pick(160, 240));
        // Connected through clicked, so ticking a slot from code while options are loaded doesn't
        // run the slot function.
        connect(m_pExternalEditorCheckBox[i], &QCheckBox::clicked, this,
                &HDROptionsWindow::selectExternalCheckboxClicked);
        auto* rename = new GUI::CPushButton(this, false);
        // Slots 1 to 3 carry fixed names: their rename button is disabled and gets a different
        // icon and tip. Slot 0 and any slot from 4 upwards can be renamed. The range has to match
        // the names array above if fixed entries are added or moved.
        const bool fixedName = i >= 1 && i <= 3;
        rename->setIcon(QIcon::fromTheme(fixedName ? QStringLiteral("RenameExternalEditorNo")
                                                   : QStringLiteral("RenameExternalEditor")));
        rename->setEnabled(!fixedName);
        rename->setFixedSize(Pick(24, 32), Pick(24, 32));
        rename->setToolTip(Tip(fixedName ? tr("tooltip Externe Anwendung kann nicht umbenannt werden")
                                         : tr("tooltip Externe Anwendung umbenennen")));
        connect(rename, &QPushButton::clicked, this, &HDROptionsWindow::selectRenameExternalClicked);
        m_pExternalRenameButton[i] = rename;
        auto* edit = new GUI::CLineEdit(GUI::CLineEdit::kClearButton, QString(), nullptr);
        edit->setContextMenuPolicy(Qt::NoContextMenu);
        edit->setFixedSize(Pick(376, 466), EditHeight());
        connect(edit, &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
        m_pExternalEditorEdits[i] = edit;
        m_pExternalSelectButton[i] = new QPushButton(QStringLiteral("..."), this);
        m_pExternalSelectButton[i]->setFixedSize(64, EditHeight());
        m_pExternalSelectButton[i]->setToolTip(Tip(tr("Programm auswählen")));
        // The row number is captured by value, so each button keeps its own i after the loop has
        // moved on. Passing this as the context ends the connection together with the window.
        connect(m_pExternalSelectButton[i], &QPushButton::clicked, this, [this, i] { chooseProgram(i); });
        // The display name lives beside the row; only the check box shows it.
        m_pExternalEditorNameEdits[i] = new QLineEdit(name);
        m_pExternalEditorNameEdits[i]->hide();
        row->addWidget(m_pExternalEditorCheckBox[i]);
        row->addWidget(rename, 0, Qt::AlignLeft | Qt::AlignVCenter);
        row->addWidget(edit);
        row->addWidget(m_pExternalSelectButton[i]);
        // Although hidden, the edit goes into the row so that it gets a parent and is deleted
        // along with the page. Being hidden explicitly beforehand, it doesn't appear when the page
        // is shown.
        row->addWidget(m_pExternalEditorNameEdits[i]);
        column->addLayout(row);
        // The controls hidden here still exist, so code that runs over the slot numbers finds
        // valid pointers in these arrays.
        if (i > 0) {
            m_pExternalEditorCheckBox[i]->hide();
            edit->hide();
            m_pExternalSelectButton[i]->hide();
        }
    }
    // Placed after the loop because the edit is created there. Slot 0 is the only one whose path
    // edit gets a tip.
    m_pExternalEditorEdits[0]->setToolTip(Tip(tr("EXTERNAL_EDITOR")));
    column->addSpacing(10);

    auto* fileRow = new QHBoxLayout;
    m_pExportExternalPathes = new QPushButton(QIcon::fromTheme(QStringLiteral("EmotionExport")),
                                              QStringLiteral("  ") + tr("Pfade exportieren"), this);
    m_pImportExternalPathes = new QPushButton(QIcon::fromTheme(QStringLiteral("EmotionImport")),
                                              QStringLiteral("  ") + tr("Pfade importieren"), this);
    m_pExportExternalPathes->setToolTip(Tip(tr("Tooltip m_pExportExternalPathes")));
    m_pImportExternalPathes->setToolTip(Tip(tr("Tooltip m_pImportExternalPathes")));
    for (QPushButton* button : {m_pExportExternalPathes, m_pImportExternalPathes}) {
        button->setCheckable(false);
        button->setFixedSize(Pick(328, 417), EditHeight());
        fileRow->addWidget(button);
    }
    connect(m_pExportExternalPathes, &QPushButton::clicked, this, &HDROptionsWindow::exportExternalPathesClicked);
    connect(m_pImportExternalPathes, &QPushButton::clicked, this, &HDROptionsWindow::importExternalPathesClicked);
    column->addLayout(fileRow);
    // Hides the whole group with a single call. Showing the group again would bring back its
    // contents except for the widgets that were hidden one by one above.
    group->hide();
}

// Builds the groups for quality, HDR options, tone mapping, luminance and mask mode from top to
// bottom. Slots such as qualityChanged and luminancePresetSelected are connected before all the
// controls on the page exist, which works because nothing here changes a connected control
// afterwards. A start value set after its connect would break that.
void HDROptionsWindow::buildCalcPage()
{
    QVBoxLayout* page = newPage(m_pCalcPage, "properties_calc");
    const char* grey = "stop:0 #3f3f3f, stop:1 #bfbfbf";

    // Quality and sample rate.
    auto* qualityOuter = new QHBoxLayout;
    m_pQualityGroupBox = new QGroupBox(tr("Qualität"));
    if (Large()) m_pQualityGroupBox->setStyleSheet(QStringLiteral("QGroupBox { font: 20px; }"));
    // The group gets a horizontal outer layout so that a fixed strip of 56 pixels can stand to the
    // right of the column with the real contents.
    m_pQualityGroupBox->setLayout(qualityOuter);
    auto* qualityColumn = new QVBoxLayout;
    if (Large()) qualityColumn->addSpacing(12);
    auto* warning = new QLabel(tr("Warnung CalcOptions"));
    warning->setAlignment(Qt::AlignLeft);
    qualityColumn->addWidget(warning);
    auto* spacer = new QLabel(QStringLiteral(" "));
    // A label of fixed size that leaves a gap of 6 pixels between the warning and the controls.
    spacer->setFixedSize(10, 6);
    qualityColumn->addWidget(spacer);
    auto* qualityRow = new QHBoxLayout;
    auto* sliders = new QVBoxLayout;
    // Quality runs from 1 to 200 percent and starts at 100, so it can be raised as well as
    // lowered. The lower end is 1, which keeps a quality of 0 out of reach.
    m_pQualitySlider = PageSlider(this, tr("Berechnungsqualität"), tr("-"), tr("+"), QStringLiteral("%"), 1, 200, 5,
                                  100, grey);
    m_pQualitySlider->setToolTip(Tip(tr("m_pQualitySlider")));
    m_pSuperquadricSlider = PageSlider(this, tr("Superquadrik"), tr("-"), tr("+"), QStringLiteral("%"), 1, 100, 5,
                                       50, grey);
    m_pSuperquadricSlider->setToolTip(Tip(tr("m_pSuperquadricSlider")));
    // Both sliders report to the same slot. They already stand at their defaults, so no change
    // arrives while m_pQualityLabel, created just below, is still missing.
    for (HDRSlider* slider : {m_pQualitySlider, m_pSuperquadricSlider}) {
        connect(slider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::qualityChanged);
        sliders->addWidget(slider);
    }
    qualityRow->addLayout(sliders);
    qualityRow->addSpacing(10);
    m_pQualityLabel = PictureLabel(101, 101, tr("m_pQualityLabel"));
    qualityRow->addWidget(m_pQualityLabel);
    qualityRow->addSpacing(10);
    auto* rates = new QVBoxLayout;
    rates->setSpacing(1);
    auto* rateLabel = new QLabel(tr("Abtastrate"));
    rateLabel->setAlignment(Qt::AlignTop);
    rateLabel->setFixedSize(160, 18);
    rates->addWidget(rateLabel);
    const QString rateNames[6] = {tr("niedrig"), tr("normal"), tr("hoch"), tr("ultra"), tr("extrem"), tr("ultimativ")};
    // The index is the level of the sample rate, from 0 for low to 5 for the highest. The buttons
    // are checkable but not in a button group, so Qt itself lets several be down at once;
    // sampleRateClicked receives the click from all six.
    for (int i = 0; i < 6; ++i) {
        m_pSampleRateButton[i] = new QPushButton(rateNames[i]);
        m_pSampleRateButton[i]->setCheckable(true);
        m_pSampleRateButton[i]->setFixedSize(160, 18);
        m_pSampleRateButton[i]->setToolTip(Tip(tr("Tooltip Abtastrate low")));
        connect(m_pSampleRateButton[i], &QPushButton::clicked, this, &HDROptionsWindow::sampleRateClicked);
        rates->addWidget(m_pSampleRateButton[i]);
    }
    // The two highest levels are built but hidden, so the array stays complete and an index of 4
    // or 5 still refers to a real button.
    for (int i : {4, 5}) {
        m_pSampleRateButton[i]->setFlat(true);
        m_pSampleRateButton[i]->hide();
    }
    qualityRow->addLayout(rates);
    qualityColumn->addLayout(qualityRow);
    qualityOuter->addLayout(qualityColumn);
    qualityOuter->addSpacing(56);
    page->addWidget(m_pQualityGroupBox);

    // HDR options (hidden): smoothing mode and exposure curve.
    QVBoxLayout* inner = nullptr;
    m_pHDROptionsGroupBox = NewGroup(tr("HDR Optionen"), inner);
    {
        auto* row = new QHBoxLayout;
        m_pBlurModeLabel = FixedLabel(tr("Glättungsmodus"), 160);
        m_pBlurModeComboBox = new GUI::CComboBox(nullptr, false);
        // The item data matches the row here, 0 to 3. New modes should be added with data of their
        // own so that reading by data keeps working if the order changes.
        m_pBlurModeComboBox->addItem(tr("Linear"), 0);
        m_pBlurModeComboBox->addItem(tr("Bilinear"), 1);
        m_pBlurModeComboBox->addItem(tr("Trilinear"), 2);
        m_pBlurModeComboBox->addItem(tr("Quadlinear"), 3);
        SizeCombo(m_pBlurModeComboBox, 150);
        m_pBlurModeComboBox->setToolTip(Tip(tr("m_pBlurModeComboBox")));
        connect(m_pBlurModeComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
        row->addWidget(m_pBlurModeLabel);
        row->addWidget(m_pBlurModeComboBox);
        inner->addLayout(row);
        inner->addSpacing(5);
        auto* separator = new QWidget(this);
        separator->setFixedHeight(1);
        // The placeholder has to be replaced before the sheet is set, because Qt's style sheet
        // parser doesn't know it as a colour.
        separator->setStyleSheet(
            GUI::Style().applyStyleSheetPlaceholders(QStringLiteral("border: 1px solid #STYLE_BORDERCOLOR+3;")));
        inner->addWidget(separator);
        inner->addSpacing(5);
        auto* curveRow = new QHBoxLayout;
        // The range is symmetric around 0, which is also the default, so the curve can be moved in
        // both directions and the reset goes back to the middle.
        m_pOptimizeSlider = PageSlider(this, tr("Belichtungskurve"), QStringLiteral("-"), QStringLiteral("+"),
                                       QStringLiteral("%"), -100, 100, 5, 0, "stop:0 #0f0f0f, stop:1 #efefef");
        m_pOptimizeSlider->setToolTip(Tip(tr("m_pOptimizeSlider")));
        connect(m_pOptimizeSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::optimizeChanged);
        curveRow->addWidget(m_pOptimizeSlider);
        curveRow->addSpacing(10);
        m_pOptimizeLabel = PictureLabel(101, 51, tr("m_pOptimizeLabel"));
        curveRow->addWidget(m_pOptimizeLabel);
        inner->addLayout(curveRow);
    }
    page->addWidget(m_pHDROptionsGroupBox);
    m_pHDROptionsGroupBox->hide();

    // Tone-mapping iterations (hidden).
    m_pTonemappingGroupBox = NewGroup(tr("Tonemapping Optionen"), inner);
    m_pTM3dRSlider = PageSlider(this, tr("Iterationen"), tr("keine"), tr("maximal"), QStringLiteral(" "), 0, 20, 1, 0,
                                "stop:0 #1f1f1f, stop:1 #dfdfdf");
    m_pTM3dRSlider->setToolTip(Tip(tr("Tooltip Options m_pTM3dRSlider")));
    connect(m_pTM3dRSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::TM3dChanged);
    // The slider goes straight into the group's layout without a row, as nothing stands beside it.
    // By this point inner refers to the tone-mapping group and no longer to the HDR options.
    inner->addWidget(m_pTM3dRSlider);
    page->addWidget(m_pTonemappingGroupBox);
    m_pTonemappingGroupBox->hide();

    // Luminance conversion.
    m_pLuminanceGroupBox = NewGroup(tr("Luminanzkonvertierung"), inner);
    {
        auto* presetRow = new QHBoxLayout;
        m_pLuminancePresetsLabel = FixedLabel(tr("Voreinstellungen"), 160);
        m_pLuminancePresetsComboBox = new GUI::CComboBox(nullptr, false);
        // Here the item data differs from the row: SDTV is row 2 with the data 3, and HDTV is row
        // 3 with the data 2. Code that selects or reads a preset has to use the data, for example
        // through findData, and not the row number. The user entry carries -1 and, being added
        // first, is the one selected at the start.
        m_pLuminancePresetsComboBox->addItem(tr("Benutzer"), -1);
        m_pLuminancePresetsComboBox->addItem(tr("Linear"), 1);
        m_pLuminancePresetsComboBox->addItem(tr("SDTV"), 3);
        m_pLuminancePresetsComboBox->addItem(tr("HDTV"), 2);
        SizeCombo(m_pLuminancePresetsComboBox, 150);
        m_pLuminancePresetsComboBox->setToolTip(Tip(tr("m_pLuminancePresetsComboBox")));
        // Connected once the entries are in, so the jump to the first entry isn't reported. The
        // sliders and pictures for the presets are built only after this.
        connect(m_pLuminancePresetsComboBox, &QComboBox::currentIndexChanged, this,
                &HDROptionsWindow::luminancePresetSelected);
        presetRow->addWidget(m_pLuminancePresetsLabel);
        presetRow->addWidget(m_pLuminancePresetsComboBox);
        inner->addLayout(presetRow);

        auto* row = new QHBoxLayout;
        auto* column = new QVBoxLayout;
        // Red, green and blue each run from 0 to 100 percent and start at 50, which adds up to
        // 150. Nothing here ties the three together, so a sum of 100 can't be taken for granted.
        m_pLuminanceRSlider = PageSlider(this, tr("Rot"), tr(""), tr(""), QStringLiteral("%"), 0, 100, 5, 50,
                                         "stop:0 #080000, stop:1 #f80000");
        m_pLuminanceRSlider->setToolTip(Tip(tr("m_pLuminanceRSlider")));
        m_pLuminanceGSlider = PageSlider(this, tr("Grün"), tr(""), tr(""), QStringLiteral("%"), 0, 100, 5, 50,
                                         "stop:0 #000800, stop:1 #00f800");
        m_pLuminanceGSlider->setToolTip(Tip(tr("m_pLuminanceGSlider")));
        m_pLuminanceBSlider = PageSlider(this, tr("Blau"), tr(""), tr(""), QStringLiteral("%"), 0, 100, 5, 50,
                                         "stop:0 #000008, stop:1 #0000f8");
        m_pLuminanceBSlider->setToolTip(Tip(tr("m_pLuminanceBSlider")));
        // The three channels share one slot, so a change to any of them is handled in the same
        // place.
        for (HDRSlider* slider : {m_pLuminanceRSlider, m_pLuminanceGSlider, m_pLuminanceBSlider}) {
            connect(slider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::luminanceSliderUpdated);
            column->addWidget(slider);
        }
        row->addLayout(column);
        row->addSpacing(10);
        m_pLuminanceColorLabel = PictureLabel(101, 101, tr("m_pLuminanceColorLabel"));
        row->addWidget(m_pLuminanceColorLabel);
        row->addSpacing(10);
        // Borrows the fixed size and centring of the picture labels. The empty tip means that no
        // tool-tip is set.
        m_pLuminanceArrowLabel = PictureLabel(34, 101, QString());
        // Takes off the frame and dark background that PictureLabel has just applied, since the
        // arrow is a plain sign between the two pictures.
        m_pLuminanceArrowLabel->setStyleSheet(QString());
        // The icon is asked for at 32 x 16 and so fits the 34 wide label. If the theme has no such
        // icon, the pixmap is empty and the label stays blank.
        m_pLuminanceArrowLabel->setPixmap(QIcon::fromTheme(QStringLiteral("PfeilRechts")).pixmap(32, 16));
        row->addWidget(m_pLuminanceArrowLabel);
        row->addSpacing(10);
        m_pLuminanceGrayLabel = PictureLabel(101, 101, tr("m_pLuminanceGrayLabel"));
        row->addWidget(m_pLuminanceGrayLabel);
        inner->addLayout(row);
    }
    page->addWidget(m_pLuminanceGroupBox);

    // Mask mode.
    m_pVRMaskGroupBox = NewGroup(tr("Bereichsschutz und Masken"), inner);
    {
        auto* row = new QHBoxLayout;
        m_pVRMaskLabel = FixedLabel(tr("Modus:"), 120);
        m_pVRMaskComboBox = new GUI::CComboBox(nullptr, false);
        // The entries have no item data, so the row is the mode: 0 for normal and 1 for VR. Their
        // order must not change on its own.
        m_pVRMaskComboBox->addItems({tr("MaskMode: Normal"), tr("MaskMode: VR")});
        SizeCombo(m_pVRMaskComboBox, 300);
        m_pVRMaskComboBox->setToolTip(Tip(tr("Tooltip m_pVRMaskComboBox")));
        connect(m_pVRMaskComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
        row->addWidget(m_pVRMaskLabel);
        row->addWidget(m_pVRMaskComboBox);
        inner->addLayout(row);
    }
    page->addWidget(m_pVRMaskGroupBox);
}

// The group boxes come first, in a loop, and their rows are filled afterwards, so the order on the
// page depends on the titles array and not on the code further down. Row 0 is JPEG, 1 TIFF, 2 PNG
// and 3 WebP, and the same numbers index m_pFileFormatGroupBoxes.
void HDROptionsWindow::buildFileFormatPage()
{
    QVBoxLayout* page = newPage(m_pFileFormatPage, "properties_fileformat");
    const char* stops = "stop:0 #bf3f3f, stop:1 #3fbf3f";
    const QString titles[4] = {tr("Jpeg"), tr("Tiff"), tr("Png"), tr("Webp")};
    // Starts without values; the loop fills all four entries before any of them is used.
    QHBoxLayout* rows[4];
    for (int i = 0; i < 4; ++i) {
        QVBoxLayout* inner = nullptr;
        m_pFileFormatGroupBoxes[i] = NewGroup(titles[i], inner);
        // A fixed width gives the groups a common right edge no matter how much each one holds.
        // The automatics page uses the same two numbers.
        m_pFileFormatGroupBoxes[i]->setFixedWidth(Pick(689, 877));
        rows[i] = new QHBoxLayout;
        inner->addLayout(rows[i]);
        page->addWidget(m_pFileFormatGroupBoxes[i]);
    }
    // Only creates and connects the box. The caller puts it into a row, because the spacing
    // between the controls differs from format to format.
    const auto check = [this](QCheckBox*& box, const QString& text, const QString& tip) {
        box = new QCheckBox(text);
        box->setToolTip(Tip(tip));
        connect(box, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
    };
    // Connects the combo box before returning, so an index that the caller sets afterwards does
    // reach anythingChanged. The entries get no item data, which makes the row number the value of
    // the setting.
    const auto combo = [this](QComboBox*& box, const QStringList& items, const QString& tip) {
        box = new GUI::CComboBox(nullptr, false);
        box->addItems(items);
        box->setCurrentIndex(0);
        SizeCombo(box, 200);
        box->setToolTip(Tip(tip));
        connect(box, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    };

    // JPEG quality 10..100 at 95 and WebP quality 1..100 at 75; the writer reads them as fractions.
    m_pFFjpgQualitySlider = PageSlider(this, tr("Qualität"), tr("kleine Datei"), tr("hoch"), QStringLiteral("%"), 10,
                                       100, 1, 95, stops);
    m_pFFjpgQualitySlider->setToolTip(Tip(tr("Tooltip jpg qualität")));
    connect(m_pFFjpgQualitySlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::anythingChanged);
    check(m_pFFjpgOptimizeCheckBox, tr("Optimiertes Jpeg"), tr("Tooltip Jpeg optimize"));
    check(m_pFFjpgProgressiveCheckBox, tr("Progressive Jpeg speichern"), tr("Tooltip Jpeg progressive"));
    rows[0]->addWidget(m_pFFjpgQualitySlider);
    rows[0]->addSpacing(20);
    rows[0]->addWidget(m_pFFjpgOptimizeCheckBox);
    rows[0]->addItem(ExpandingSpacer(10));
    rows[0]->addWidget(m_pFFjpgProgressiveCheckBox);
    rows[0]->addItem(ExpandingSpacer(10));

    m_pFFtifCompressionLabel = FixedLabel(tr("Kompression"), 120);
    // Row 0 means uncompressed, followed by Packbits, Deflate and LZW as 1, 2 and 3. Anything that
    // reads the row depends on this order.
    combo(m_pFFtifCompressionComboBox, {tr("nicht komprimiert"), tr("Packbits"), tr("Deflate"), tr("LZW")},
          tr("Tooltip Fileformat Tif Compression Type"));
    rows[1]->addWidget(m_pFFtifCompressionLabel);
    rows[1]->addWidget(m_pFFtifCompressionComboBox);

    m_pFFpngCompressionLabel = FixedLabel(tr("Kompression"), 120);
    // combo has already connected the box, so the move from row 0 to row 2 that follows calls
    // anythingChanged at a point where the WebP controls are not built yet.
    combo(m_pFFpngCompressionComboBox,
          {tr("nicht komprimiert"), tr("png compress schnell"), tr("png compress normal"), tr("png compress maximal")},
          tr("Tooltip Fileformat Png Compression Type"));
    // The writer's own start value until the defaults are put in.
    m_pFFpngCompressionComboBox->setCurrentIndex(2);
    check(m_pFFpngInterlaceCheckBox, tr("Interlaced"), tr("Tooltip png interlace"));
    rows[2]->addWidget(m_pFFpngCompressionLabel);
    rows[2]->addWidget(m_pFFpngCompressionComboBox);
    rows[2]->addSpacing(20);
    rows[2]->addWidget(m_pFFpngInterlaceCheckBox);
    // A spacer at the end collects the spare width, which keeps the controls together on the left.
    rows[2]->addItem(ExpandingSpacer(10));

    // The WebP title stays the same in every language.
    m_pFFwebpQualitySlider = PageSlider(this, tr("Qualitaet"), tr("kleine Datei"), tr("hoch"),
                                        QStringLiteral("%"), 1, 100, 1, 75, stops);
    m_pFFwebpQualitySlider->setToolTip(Tip(tr("Tooltip webp qualitaet")));
    connect(m_pFFwebpQualitySlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::anythingChanged);
    check(m_pFFwebpLosslessCheckBox, tr("Verlustfreies Webp"), tr("Tooltip Verlustfreies Webp"));
    rows[3]->addWidget(m_pFFwebpQualitySlider);
    rows[3]->addSpacing(20);
    rows[3]->addWidget(m_pFFwebpLosslessCheckBox);
    rows[3]->addItem(ExpandingSpacer(10));
}

// Seven groups are made in a loop and then filled by number, so titles, inner and
// m_pAutomaticsGroupBoxes must keep the same order. Inserting a group in the middle shifts the
// fixed numbers used below, including those of the two groups that are hidden.
void HDROptionsWindow::buildAutomaticsPage()
{
    QVBoxLayout* page = newPage(m_pAutomaticsPage, "properties_automatics");
    const QString titles[7] = {tr("Primäre Anzeige"),         tr("Post-Processing Automatik Groupbox"),
                               tr("Sicherheitsabfragen"),     tr("automatische Undo-Punkte"),
                               tr("Bildvorbereitung"),        tr("Bildspeicherung"),
                               tr("Video Einstellungen")};
    QVBoxLayout* inner[7];
    for (int i = 0; i < 7; ++i) {
        m_pAutomaticsGroupBoxes[i] = NewGroup(titles[i], inner[i]);
        m_pAutomaticsGroupBoxes[i]->setFixedWidth(Pick(689, 877));
        // Groups 0 and 4 hold a single row each and keep the standard spacing, as there is nothing
        // in them to set apart.
        if (i != 0 && i != 4) inner[i]->setSpacing(12);
        page->addWidget(m_pAutomaticsGroupBoxes[i]);
    }
    // Unlike its namesake on the file format page, this one also adds the box to the layout, so
    // the order of the calls is the order on screen.
    const auto check = [this](QVBoxLayout* layout, QCheckBox*& box, const QString& text, const QString& tip) {
        box = new QCheckBox(text);
        box->setToolTip(Tip(tip));
        connect(box, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
        layout->addWidget(box);
    };

    auto* firstRow = new QHBoxLayout;
    m_pAutoFirstImageLabel = FixedLabel(tr("Erste Bildanzeige:"), 150);
    m_pAutoFirstImageComboBox = new GUI::CComboBox(nullptr, false);
    // The entries must be in before the box is sized, because sizeHint measures them. With a lower
    // bound of 200, a hint of 310 gives a width of 310 and a hint of 180 gives 200.
    m_pAutoFirstImageComboBox->addItems({tr("HDR-Bild"), tr("Tonemapping/Post-Processing")});
    // Wide enough for its longest entry in the language in use.
    SizeCombo(m_pAutoFirstImageComboBox, std::max(Pick(200, 280), m_pAutoFirstImageComboBox->sizeHint().width()));
    m_pAutoFirstImageComboBox->setToolTip(Tip(tr("Tooltip AutoFirstImage ComboBox")));
    connect(m_pAutoFirstImageComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    firstRow->addWidget(m_pAutoFirstImageLabel);
    firstRow->addWidget(m_pAutoFirstImageComboBox);
    inner[0]->addLayout(firstRow);

    check(inner[1], m_pResetPPOptimizerCheckBox, tr("Optimierungs-Assistent aktivieren bei Programmstart"),
          tr("tooltip Optimierungs-Assistent aktivieren bei Programmstart"));
    check(inner[1], m_pResetGrainEngineCheckBox, tr("Körnungs-Engine auf Standardwerte zurücksetzen"),
          tr("tooltip Körnungs-Engine zurücksetzen"));
    check(inner[2], m_pAutoSafeBoxCheckBox, tr("Sicherheitsabfragen immer anzeigen"),
          tr("Tooltip Sicherheitsabfragen CheckBox"));
    check(inner[2], m_pAutoInfoBoxCheckBox, tr("Informationsdialoge immer anzeigen"),
          tr("Tooltip Informationsdialoge CheckBox"));
    inner[3]->addLayout(new QHBoxLayout);
    check(inner[3], m_pAutoUndoRAWCheckBox, tr("automatischen Undo-Punkt vor der RAW-Entwicklung"),
          tr("Tooltip AutoUndoRAW CheckBox"));
    check(inner[3], m_pAutoUndoHDRpaintCheckBox, tr("automatischen Undo-Punkt vor dem HDR-Painter"),
          tr("Tooltip AutoUndoHDRpaint CheckBox"));
    check(inner[3], m_pAutoUndoStencilCheckBox, tr("automatischen Undo-Punkt vor der Sensorfehlerkorrektur"),
          tr("Tooltip AutoUndoStencil CheckBox"));
    check(inner[3], m_pAutoUndoSelectivePaintCheckBox, tr("automatischen Undo-Punkt vor dem selektiven Zeichnen"),
          tr("Tooltip AutoUndoSelectivePaint CheckBox"));
    check(inner[3], m_pAutoUndoColorModuleCheckBox, tr("automatischen Undo-Punkt vor dem Farbmodul"),
          tr("Tooltip AutoUndoColorModule CheckBox"));
    // Hidden after check has added them to the layout. Both boxes stay available to the code that
    // loads and stores the options, and the column closes up over them.
    m_pAutoUndoHDRpaintCheckBox->hide();
    m_pAutoUndoStencilCheckBox->hide();
    auto* importRow = new QHBoxLayout;
    inner[4]->addLayout(importRow);
    // Written out by hand because check expects a vertical layout and this box goes into a
    // horizontal row.
    m_pAutoRawDevOnImportCheckBox = new QCheckBox(tr("Bildvorbereitung bei Import anzeigen"));
    m_pAutoRawDevOnImportCheckBox->setToolTip(Tip(tr("Tooltip BildvorbereitungImport CheckBox")));
    connect(m_pAutoRawDevOnImportCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
    importRow->addWidget(m_pAutoRawDevOnImportCheckBox);
    // Group 4 contains the import check box, which stays usable from code while hidden. Group 5 is
    // given a title but no controls on this page.
    m_pAutomaticsGroupBoxes[4]->hide();
    m_pAutomaticsGroupBoxes[5]->hide();
    check(inner[6], m_pVideoSettingsResetCheckBox, tr("Video-Einstellungen mit neuem Video zurücksetzen"),
          tr("Tooltip VideoSettingsReset CheckBox"));
    check(inner[6], m_pVideoTimelineReducedCheckBox, tr("Video Timline reduced"),
          tr("Tooltip TimelineReduced CheckBox"));
}
