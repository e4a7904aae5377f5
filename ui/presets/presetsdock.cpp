// The presets dock's frame, the sources of its presets, the category buttons, filtering and search, the
// placement of the entries and the selection of a preset.
#include "ui/presets/presetsdock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QMessageBox>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/core/settings/image.h"
#include "engine/core/mathutil.h"
#include "gui/base/program.h"
#include "gui/kit/buttons.h"
#include "gui/kit/edits.h"
#include "gui/kit/screen.h"
#include "gui/kit/style.h"
#include "model/postprocessing/postprocessing.h"
#include "ui/exposure/exposurelabel.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/statistics/statistic.h"

// Set near the end of the constructor, after the presets are loaded, so code that runs during
// loading must expect null. The destructor clears it again.
HDRPresetsDockWidget* g_pPresetsDockWidget = nullptr;

namespace {

QString DockTr(const char* text) { return QCoreApplication::translate("HDRPresetsDockWidget", text); }

QString DockToolTip(const char* key) { return QStringLiteral("<H4><p>") + DockTr(key) + QStringLiteral("</p></H4><p></p>"); }

// One category button. The key is compared with a preset's category and is not translated; the
// text is the source string that DockTr looks up. The position in the table is the button index
// used throughout the dock, so reordering entries also moves kAllIndex, kUserIndex and
// kFavouritesIndex.
struct SPresetCategory {
    const char* key;
    const char* text;
};

// Button order; rows of two, the favourites alone in the last row.
constexpr SPresetCategory kPresetCategories[HDRPresetsDockWidget::kCategoryCount] = {
    {"", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Alle")},
    {"user", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Benutzer")},
    {"wetplate", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Nassplatte")},
    {"rollfilm", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Rollfilm")},
    {"vintage", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Vintage")},
    {"polarization", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Polarisation")},
    {"pocket", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Pocket Kamera")},
    {"newspaper", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Alte Zeitung")},
    {"holga", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Plastiklinse")},
    {"lomo", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Lomografie")},
    {"obscura", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Kamera Obscura")},
    {"freestyle", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Freestyle")},
    {"faultexposure", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Fehlbelichtung")},
    {"crosscolor", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Cross Color")},
    {"favourites", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Favouriten")},
};

// File name prefixes of the installed add-ons. loadPresets reads them while a dock is constructed,
// so they must be set before that to have an effect on it.
QStringList g_AddonPresetPrefixes;
// Replaces the program's own settings folder while it is not empty; it is kept with a closing
// slash.
QString g_SystemPresetFolder;

// Prints the whole milliseconds since start, followed by the text. The flush gets the line out
// even when the program ends abruptly in the next step.
void PresetDockLogStep(double start, const QString& text)
{
    std::printf(" %d%s\n", int(MP_GetElapsedTime(start)), qPrintable(text));
    std::fflush(stdout);
}

}  // namespace

QString HDRPresetsDockWidget::CategoryKey(int index)
{
    return index >= 0 && index < kCategoryCount ? QString::fromLatin1(kPresetCategories[index].key) : QString();
}

const char* HDRPresetsDockWidget::CategoryTextKey(int index)
{
    return index >= 0 && index < kCategoryCount ? kPresetCategories[index].text : "";
}

QString HDRPresetsDockWidget::SystemPresetFolder()
{
    if (!g_SystemPresetFolder.isEmpty()) return g_SystemPresetFolder;
    return Program::ProgramFolder() + QStringLiteral("/settings/");
}

void HDRPresetsDockWidget::SetSystemPresetFolder(const QString& folder)
{
    // "/tmp/presets" is stored as "/tmp/presets/", a path that already ends in a slash is stored
    // unchanged, and an empty one brings back the program's folder.
    g_SystemPresetFolder = folder.isEmpty() || folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// Looks the name up without regard to case. On a hit the argument is overwritten with the
// catalogue's spelling, so the caller goes on with the exact name; on a miss it stays untouched
// and the result is false.
bool HDRPresetsDockWidget::CatalogueHasKernel(QString& kernel)
{
    // Lower-case name -> the catalogue's spelling, read once.
    static const QHash<QString, QString> kernels = [] {
        QHash<QString, QString> names;
        QFile file(QStringLiteral(":/operators/PPOperators.xml"));
        // The map is built only once, so if the resource cannot be opened it stays empty for the
        // rest of the run and every kernel is answered with false.
        if (!file.open(QIODevice::ReadOnly)) return names;
        QXmlStreamReader xml(&file);
        // atEnd() is also true after a parse error, so a damaged catalogue ends the loop and the
        // names read up to that point are kept.
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("operator")) {
                const QString name = xml.attributes().value(QLatin1String("kernel")).toString();
                names.insert(name.toLower(), name);
            }
        return names;
    }();
    const auto it = kernels.constFind(kernel.toLower());
    if (it == kernels.constEnd()) return false;
    kernel = it.value();
    return true;
}

QString HDRPresetsDockWidget::UserPresetFolder() { return Program::UserDataFolder(); }

// Gives "quorrelpp_v3_*.ini". User presets start with "quorrelpp_vu_" and so never match this
// pattern.
QString HDRPresetsDockWidget::SystemPresetFilter() { return QStringLiteral("quorrelpp_v%1_*.ini").arg(3); }

// Lists the matching files of this one folder, without subfolders, as absolute paths. A folder
// that does not exist gives an empty list. The result's order becomes the order of the entries in
// the dock.
QStringList HDRPresetsDockWidget::ListPresetFiles(const QString& folder, const QString& filter)
{
    QDir dir(folder);
    QStringList names = dir.entryList({filter}, QDir::Files, QDir::NoSort);
    std::sort(names.begin(), names.end());  // plain character order, whatever the locale
    QStringList paths;
    for (const QString& name : names) paths.append(dir.absoluteFilePath(name));
    return paths;
}

// Does not return: it reports the problem on the console and in a box and then ends the process.
// loadPresets relies on this and goes on as if the list held at least one file.
void HDRPresetsDockWidget::QuitWithoutSystemPresets()
{
    const QString title = QCoreApplication::translate("HDRPresetsDockWidget", "Critical error");
    const QString text = QCoreApplication::translate("HDRPresetsDockWidget", "No post-processing presets found! Please reinstall...");
    std::printf("%s: %s\n", qPrintable(title), qPrintable(text));
    std::fflush(stdout);
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
    // With this variable set the box closes by itself after that many milliseconds, so a run
    // without a user does not hang here. A value that is no number reads as 0 and closes it as
    // soon as the event loop runs.
    if (qEnvironmentVariableIsSet("QUORREL_QUIT_AFTER_MS"))
        QTimer::singleShot(qEnvironmentVariableIntValue("QUORREL_QUIT_AFTER_MS"), &box, &QMessageBox::accept);
    box.exec();
    // exit() does not unwind the stack, so the destructor of the dock still under construction
    // does not run.
    std::exit(-1);
}

void HDRPresetsDockWidget::SetAddonPresetPrefixes(const QStringList& prefixes) { g_AddonPresetPrefixes = prefixes; }

// ---- Construction

HDRPresetsDockWidget::HDRPresetsDockWidget(const QString& title, QWidget* parent) : HDRDockWidget(title, parent)
{
    m_dStartTime = MP_GetTimeStamp();
    m_PreviewTimer.setInterval(kPreviewIntervalMs);
    buildFrame();
    buildFilterArea();

    // Installed before loadPresets, so that the check is already in place while the preset files
    // are read.
    SetPresetKernelCheck(&HDRPresetsDockWidget::CatalogueHasKernel);
    // Tells the destructor that the check has to be taken away again.
    m_bInstalledKernelCheck = true;
    loadPresets();

    double start = MP_GetTimeStamp();
    // A parent that is no main window gives null here; the dock then works, but its apply signals
    // reach no window from this place.
    if (auto* window = qobject_cast<HDRMainWindow*>(parent)) {
        connect(this, qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing),
                window, qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRMainWindow::updatePostProcessing));
        connect(this, qOverload<CPostProcessing*, HDRPresetGroupBox*, bool>(&HDRPresetsDockWidget::updatePostProcessing),
                window, qOverload<CPostProcessing*, HDRPresetGroupBox*, bool>(&HDRMainWindow::updatePostProcessing));
    }
    // Only the connection is made here; the constructor sets the interval but does not start the
    // timer.
    connect(&m_PreviewTimer, &QTimer::timeout, this, &HDRPresetsDockWidget::createOnePreview);
    PresetDockLogStep(start, QStringLiteral(" ms - Connect"));

    start = MP_GetTimeStamp();
    FillFilterTagComboBoxFromPresets();
    PresetDockLogStep(start, QStringLiteral(" ms - FillFilterTagComboBoxFromPresets"));
    g_pPresetsDockWidget = this;
    start = MP_GetTimeStamp();
    resetLabelHighlights();
    PresetDockLogStep(start, QStringLiteral(" ms - resetLabelHighlights"));
    start = MP_GetTimeStamp();
    // Needs the loaded entries and the buttons, as both the enabled states and the counts in the
    // button texts come from them.
    EnableFilterButtons();
    PresetDockLogStep(start, QStringLiteral(" ms - EnableFilterButtons"));
    start = MP_GetTimeStamp();
    // The first call only marks which entries pass the filter. Placing them needs the dock's real
    // size, which is not known yet, so the first resizeEvent does it.
    setAllVisibleStates();
    PresetDockLogStep(start, QStringLiteral(" ms - ActivateFirstPresetInCategory"));

    m_strDescription = DockTr("HDRPresetsDockWidget quorrel") + DockTr("HDRPresetsDockWidget PresetCombiner") +
                       DockTr("HDRPresetsDockWidget PresetImportExport") + QStringLiteral("</br>");
}

HDRPresetsDockWidget::~HDRPresetsDockWidget()
{
    // Stopped first, so no further preview is started for an entry that is about to be deleted.
    m_PreviewTimer.stop();
    // Cleared only when it still points here, so a newer dock that has taken the pointer over
    // keeps it. The entries are then deleted by hand, each taken out of the list first, so the
    // list never holds a pointer to a deleted entry.
    if (g_pPresetsDockWidget == this) g_pPresetsDockWidget = nullptr;
    while (!m_PresetGroupBoxes.isEmpty()) delete m_PresetGroupBoxes.takeLast();
    if (m_bInstalledKernelCheck) SetPresetKernelCheck(nullptr);
    std::printf("~HDRPresetsDockWidget: %d ms\n", int(MP_GetElapsedTime(m_dStartTime)));
    std::fflush(stdout);
}

void HDRPresetsDockWidget::getDescription(QString& out) { out = m_strDescription; }

void HDRPresetsDockWidget::buildFrame()
{
    ContentLayout()->setSizeConstraint(QLayout::SetFixedSize);
    ContentLayout()->setContentsMargins(5, 11, 5, 11);
    ScrollArea()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollArea()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollArea()->setStyleSheet(GUI::Style().applyStyleSheetPlaceholders(
        QStringLiteral("QScrollArea { background-color: transparent; border: 0px solid #STYLE_MAINCOLOR-2; }")));
    setMinimumHeight(300);

    auto* titleBar = new QWidget(this);
    auto* titleLayout = new QHBoxLayout(titleBar);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    auto* titleButton = new QPushButton(DockTr("Preset Title"), titleBar);
    titleButton->setCheckable(true);
    titleButton->setChecked(true);
    titleButton->setFixedHeight(24);
    titleLayout->addWidget(titleButton);
    // The limit of 1 keeps the width positive when the dock's width for this screen is 10 or less.
    titleBar->setFixedWidth(std::max(1, HDRDockWidget::FixedWidthFor(MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight()) - 10));
    setTitleBarWidget(titleBar);
}

// Must be called in index order without gaps: the button and its base text are appended to their
// lists, and the rest of the dock takes the position in those lists as the category index.
_QPushButton* HDRPresetsDockWidget::makeCategoryButton(int index, int width, bool large)
{
    auto* button = new _QPushButton(CategoryKey(index), DockTr(CategoryTextKey(index)), m_pFilterArea);
    button->setCheckable(true);
    // The list is empty only for the first button, so "Alle" starts checked and the others do not.
    button->setChecked(m_FilterButtons.isEmpty());
    const bool firstRow = index <= kUserIndex;
    button->setFixedSize(width, firstRow ? (large ? 38 : 24) : (large ? 30 : 20));
    // Connected to clicked and not to toggled, so the setChecked calls in applyFilterClick do not
    // lead back into the filter.
    connect(button, &QPushButton::clicked, this, &HDRPresetsDockWidget::filterButtonClicked);
    m_FilterButtons.append(button);
    // The text without a count is kept, because updateFilterButtonTexts builds the shown text from
    // it every time.
    m_BaseTexts.append(button->baseText());
    return button;
}

void HDRPresetsDockWidget::buildFilterArea()
{
    const bool large = GUI::IsLargeScreen();
    // Width of one of the two button columns. With no extra screen width it is 126, and the
    // favourites button gets 2 x 126 + 2 = 254, which is two buttons and the gap of 2 between
    // them.
    const int b = HDRPresetGroupBox::ScreenExtraWidth() / 2 + 126;
    const int barHeight = large ? 32 : 24;
    const int extraSpacing = large ? 4 : 2;

    m_pFilterArea = new QWidget(ContentWidget());
    auto* area = new QVBoxLayout(m_pFilterArea);
    area->setContentsMargins(2, 0, 2, 2);
    area->setSpacing(1);
    area->setSizeConstraint(QLayout::SetFixedSize);

    // Seven rows of two make the buttons 0 to 13, so the favourites button made after the loop
    // gets position 14, the last of the table.
    for (int row = 0; row < 7; ++row) {
        auto* line = new QHBoxLayout();
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(2);
        line->addWidget(makeCategoryButton(2 * row, b, large));
        line->addWidget(makeCategoryButton(2 * row + 1, b, large));
        area->addLayout(line);
        if (row == 0 || row == 6) area->addSpacing(extraSpacing);
    }
    _QPushButton* favourites = makeCategoryButton(kFavouritesIndex, 2 * b + 2, large);
    // Overrides the category height set by makeCategoryButton, so the button is as high as the
    // tool bars below it.
    favourites->setFixedSize(2 * b + 2, barHeight);
    favourites->setIcon(QIcon::fromTheme(QStringLiteral("PresetFavourite")));
    m_iFavouritesIndex = kFavouritesIndex;
    area->addWidget(favourites);
    area->addSpacing(extraSpacing);

    // Makes a button with an icon, a text or both; a null icon name or an empty text leaves that
    // part out. The tip is a translation key, not the finished text.
    auto toolButton = [&](const char* icon, const QString& text, int width, const char* tip) {
        auto* button = new GUI::CPushButton(m_pFilterArea);
        if (icon != nullptr) button->setIcon(QIcon::fromTheme(QLatin1String(icon)));
        if (!text.isEmpty()) button->setText(text);
        button->setFixedSize(width, barHeight);
        button->setToolTip(DockToolTip(tip));
        return button;
    };
    auto* toolbar1 = new QHBoxLayout();
    toolbar1->setAlignment(Qt::AlignLeft);
    m_pGalleryButton = toolButton("Gallery", QString(), b - 17, "tooltip Galerie erstellen");
    m_pBrowserButton = toolButton("HDRBrowser", QString(), 32, "tooltip PresetBrowser erstellen");
    m_pCombineButton = toolButton("PresetCombiner", QString(), b - 17, "tooltip Votreinstellungen kombinieren");
    // The casts give the braced list a single element type, which the loop needs.
    for (QWidget* w : {static_cast<QWidget*>(m_pGalleryButton), static_cast<QWidget*>(m_pBrowserButton),
                       static_cast<QWidget*>(m_pCombineButton)})
        toolbar1->addWidget(w);
    area->addLayout(toolbar1);
    auto* toolbar2 = new QHBoxLayout();
    toolbar2->setAlignment(Qt::AlignLeft);
    m_pImportButton = toolButton(nullptr, DockTr("Preset Import"), b - 17, "Tooltip Preset Import");
    m_pShopButton = toolButton("ShopPage", QString(), 32, "Tooltip Shop");
    m_pExportButton = toolButton(nullptr, DockTr("Preset Export"), b - 17, "Tooltip Preset Export");
    for (QWidget* w : {static_cast<QWidget*>(m_pImportButton), static_cast<QWidget*>(m_pShopButton),
                       static_cast<QWidget*>(m_pExportButton)})
        toolbar2->addWidget(w);
    area->addLayout(toolbar2);
    connect(m_pGalleryButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::galleryButtonClicked);
    connect(m_pBrowserButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::presetBrowserButtonClicked);
    connect(m_pCombineButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::combineButtonClicked);
    connect(m_pImportButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::importButtonClicked);
    connect(m_pShopButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::shopButtonClicked);
    connect(m_pExportButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::exportButtonClicked);

    auto* searchRow = new QHBoxLayout();
    searchRow->setContentsMargins(0, 0, 0, 0);
    m_pSearchLineEdit = new GUI::CLineEdit(1, QStringLiteral("LineeditSearch"), m_pFilterArea);
    m_pSearchLineEdit->setMaxLength(100);
    m_pSearchLineEdit->setFixedSize(b, barHeight);
    m_pSearchLineEdit->setContextMenuPolicy(Qt::NoContextMenu);
    m_pSearchLineEdit->setToolTip(DockToolTip("Tooltip PP Preset Suchfilter"));
    m_pFilterTagComboBox = new GUI::CComboBox(m_pFilterArea);
    m_pFilterTagComboBox->setMaxVisibleItems(20);
    m_pFilterTagComboBox->setFixedSize(b + 1, barHeight);
    m_pFilterTagComboBox->setToolTip(DockToolTip("Tooltip PP Preset SearchTag Combobox"));
    searchRow->addWidget(m_pSearchLineEdit);
    searchRow->addWidget(m_pFilterTagComboBox);
    area->addLayout(searchRow);
    // textChanged also fires when code sets the text, and the tag box depends on that: choosing a
    // tag only fills this field, and the filter follows from the signal. Code that must not filter
    // has to block the field's signals.
    connect(m_pSearchLineEdit, &QLineEdit::textChanged, this, &HDRPresetsDockWidget::updateSearchFilterList);
    connect(m_pFilterTagComboBox, &QComboBox::currentIndexChanged, this,
            &HDRPresetsDockWidget::filterTagComboBoxIndexChanged);
    ContentLayout()->addWidget(m_pFilterArea);

    m_pEntryArea = new QScrollArea(ContentWidget());
    m_pEntryArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pEntryArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pEntryArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pEntryArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pEntryWidget = new QWidget();
    m_pEntryGrid = new QGridLayout(m_pEntryWidget);
    m_pEntryGrid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The scroll area does not resize its widget by itself, so the layout has to keep the widget
    // at the size its entries need; otherwise the scroll range would not follow the filter.
    m_pEntryGrid->setSizeConstraint(QLayout::SetFixedSize);
    m_pEntryGrid->setContentsMargins(2, 2, 2, 2);
    m_pEntryGrid->setSpacing(5);
    // Called after the layout was given to the widget, as QScrollArea requires. The scroll area
    // owns the widget from here on.
    m_pEntryArea->setWidget(m_pEntryWidget);
    ContentLayout()->addWidget(m_pEntryArea);
}

// ---- Loading

void HDRPresetsDockWidget::loadPresets()
{
    // Loads system, add-on and user presets in this order. Entries are appended, so the same order
    // decides how they are placed and which one selectFirstVisiblePreset finds first.
    double start = MP_GetTimeStamp();
    const QStringList system = ListPresetFiles(SystemPresetFolder(), SystemPresetFilter());
    PresetDockLogStep(start, QStringLiteral(" ms - System getPresetsFromFolder"));
    if (system.isEmpty()) QuitWithoutSystemPresets();
    start = MP_GetTimeStamp();
    for (const QString& path : system) createPresetGroupBox(path, false);
    PresetDockLogStep(start, QStringLiteral(" ms - System CreatePresetGroupBoxes"));

    QStringList taken;
    // The parts are joined without a separator, so the user folder has to end with a slash.
    const QString addonFolder = UserPresetFolder() + QStringLiteral("Addons/") + QStringLiteral("settings/");
    for (const QString& prefix : g_AddonPresetPrefixes) {
        // An empty prefix would give the pattern "*.ini" and take in every such file of the add-on
        // folder.
        if (prefix.isEmpty()) continue;
        start = MP_GetTimeStamp();
        for (const QString& path : ListPresetFiles(addonFolder, prefix + QStringLiteral("*.ini"))) {
            // Prefixes may overlap: "ab" and "abc" both match "abc_1.ini", which is then loaded
            // only for the first of them.
            if (taken.contains(path)) continue;  // two add-ons naming one file give one entry
            taken.append(path);
            createPresetGroupBox(path, true);
        }
        PresetDockLogStep(start, QStringLiteral(" ms - Addon ") + prefix + QStringLiteral(" CreatePresetGroupBoxes"));
    }

    start = MP_GetTimeStamp();
    const QStringList user = ListPresetFiles(UserPresetFolder(), QStringLiteral("quorrelpp_vu_*.ini"));
    PresetDockLogStep(start, QStringLiteral(" ms - User getPresetsFromFolder"));
    start = MP_GetTimeStamp();
    for (const QString& path : user) createPresetGroupBox(path, true);
    PresetDockLogStep(start, QStringLiteral(" ms - User CreatePresetGroupBoxes"));
}

HDRPresetGroupBox* HDRPresetsDockWidget::createPresetGroupBox(const QString& path, bool userButtons)
{
    auto* box = new HDRPresetGroupBox(m_pEntryWidget, userButtons);
    box->setToolTip(DockToolTip("tooltip Preset Groupbox"));
    // Hidden until layoutPresetGroupBoxes has put it into the grid.
    box->hide();
    box->setPresetFile(path);
    // Slots of one signal run in the order they were connected: a click first applies the preset
    // through labelClicked, and only then does resetLabelHighlights clear the highlight of all
    // entries. Both are connected after setPresetFile, so nothing emitted while the file is read
    // arrives here.
    connect(box, qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked), this,
            &HDRPresetsDockWidget::labelClicked);
    connect(box, qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked), this,
            &HDRPresetsDockWidget::resetLabelHighlights);
    connect(box, &HDRPresetGroupBox::favouritePresetClicked, this, &HDRPresetsDockWidget::favouritePresetClicked);
    connect(box, &HDRPresetGroupBox::copyPresetClicked, this, &HDRPresetsDockWidget::copyPresetClicked);
    connect(box, &HDRPresetGroupBox::deletePresetClicked, this, &HDRPresetsDockWidget::deletePresetClicked);
    connect(box, &HDRPresetGroupBox::searchTagChanged, this, &HDRPresetsDockWidget::FillFilterTagComboBoxFromPresets);
    // Every later entry takes the size hint of the first one, so the grid stays even and
    // layoutPresetGroupBoxes can work out the columns from the first entry alone.
    if (!m_PresetGroupBoxes.isEmpty()) {
        box->adjustSize();
        box->setFixedSize(m_PresetGroupBoxes.first()->sizeHint());
    }
    m_PresetGroupBoxes.append(box);
    // Sent once per entry, so a full load sends it many times; a receiver should do little work on
    // each signal.
    emit presetListChanged();
    return box;
}

QList<HDRPresetGroupBox*> HDRPresetsDockWidget::visiblePresetGroupBoxes() const
{
    // Goes by the filter's mark and not by QWidget::isVisible, so the list is right before the
    // entries are placed and while the dock is closed.
    QList<HDRPresetGroupBox*> shown;
    for (HDRPresetGroupBox* box : m_PresetGroupBoxes)
        if (box->isEntryVisible()) shown.append(box);
    return shown;
}

HDRPresetGroupBox* HDRPresetsDockWidget::selectedPresetBox() const
{
    // The first highlighted entry in list order, even one that the filter hides at the moment;
    // callers that need it on screen test isEntryVisible as well.
    for (HDRPresetGroupBox* box : m_PresetGroupBoxes)
        if (box->isHighlighted()) return box;
    return nullptr;
}

bool HDRPresetsDockWidget::hasPreviewImage() { return HDRPresetGroupBox::HasPreviewImage(); }

// ---- Categories and filters

_QPushButton* HDRPresetsDockWidget::filterButton(int index) const
{
    return index >= 0 && index < m_FilterButtons.size() ? m_FilterButtons[index] : nullptr;
}

QString HDRPresetsDockWidget::checkedFilterKey() const
{
    QString key;
    // applyFilterClick leaves one button checked. If several were checked, the last one in the
    // list would count.
    for (const _QPushButton* button : m_FilterButtons)
        if (button->isChecked()) key = button->key();
    return key;
}

// Whether button i shows the entry when it is checked ("Alle": every entry, favourites: the favourites).
bool HDRPresetsDockWidget::isShownBy(const HDRPresetGroupBox* box, int buttonIndex) const
{
    if (buttonIndex == kAllIndex) return true;
    // Favourites are recognised by the preset's file path and not by its category, so one preset
    // can count both here and under its category button.
    if (buttonIndex == m_iFavouritesIndex) return HDRPresetGroupBox::isFavourite(box->preset()->GetFilePath());
    return box->preset()->GetCategory() == m_FilterButtons[buttonIndex]->key();
}

void HDRPresetsDockWidget::EnableFilterButtons()
{
    // Starts at 1, so "Alle" is never disabled. Entries whose file failed to load do not count, so
    // a category that holds nothing else is disabled.
    for (int i = 1; i < m_FilterButtons.size(); ++i) {
        bool any = false;
        for (const HDRPresetGroupBox* box : m_PresetGroupBoxes)
            if (!box->isLoadFailed() && isShownBy(box, i)) {
                any = true;
                break;
            }
        m_FilterButtons[i]->setEnabled(any);
    }
    updateFilterButtonTexts();
}

void HDRPresetsDockWidget::updateFilterButtonTexts()
{
    for (int i = 0; i < m_FilterButtons.size(); ++i) {
        int n = 0;
        for (const HDRPresetGroupBox* box : m_PresetGroupBoxes)
            if (!box->isLoadFailed() && isShownBy(box, i)) ++n;
        // Twelve entries turn "Vintage" into "Vintage: 12", and none leaves "Vintage". The search
        // text plays no part in the count. Starting from the base text keeps an old count from
        // staying in front of the new one.
        m_FilterButtons[i]->setText(n < 1 ? m_BaseTexts[i] : m_BaseTexts[i] + QStringLiteral(": %1").arg(n));
    }
}

void HDRPresetsDockWidget::setAllVisibleStates()
{
    // All marks are cleared first, so entries that failed to load and are skipped below end up
    // hidden.
    for (HDRPresetGroupBox* box : m_PresetGroupBoxes) box->setEntryVisible(false);
    const bool all = m_FilterButtons[kAllIndex]->isChecked();
    // The index is tested first because a negative one, meaning no favourites button, must not
    // reach the list.
    const bool favourites = m_iFavouritesIndex >= 0 && m_FilterButtons[m_iFavouritesIndex]->isChecked();
    const QString text = m_pSearchLineEdit->text();
    for (HDRPresetGroupBox* box : m_PresetGroupBoxes) {
        if (box->isLoadFailed()) continue;
        bool shown = false;
        if (all) {
            shown = true;
        } else if (favourites) {
            shown = isShownBy(box, m_iFavouritesIndex);
        } else {
            // Stops at the first checked category button that matches. The favourites button is
            // left out because its key is no preset category.
            for (int i = 1; i < m_FilterButtons.size() && !shown; ++i)
                shown = i != m_iFavouritesIndex && m_FilterButtons[i]->isChecked() &&
                        m_FilterButtons[i]->key() == box->preset()->GetCategory();
        }
        // The search can only narrow what the buttons let through. The text may stand anywhere in
        // the title or the search tag, in any case: "old" finds both "Golden" and "OLD PAPER".
        if (shown && !text.isEmpty())
            shown = box->preset()->GetTitle().contains(text, Qt::CaseInsensitive) ||
                    box->preset()->GetSearchTag().contains(text, Qt::CaseInsensitive);
        box->setEntryVisible(shown);
    }
    // The constructor's call leaves the placement to the first resize.
    if (m_bFirstVisibleStates)
        m_bFirstVisibleStates = false;
    else
        layoutPresetGroupBoxes();
}

void HDRPresetsDockWidget::clickFilterButton(int index)
{
    // Goes straight to applyFilterClick, as sender() would not name the button here. Unlike a real
    // click it also works for a disabled button.
    if (_QPushButton* button = filterButton(index)) applyFilterClick(button);
}

void HDRPresetsDockWidget::filterButtonClicked() { applyFilterClick(qobject_cast<_QPushButton*>(sender())); }

void HDRPresetsDockWidget::applyFilterClick(_QPushButton* sender)
{
    // A category click drops the search, while "Alle" keeps it. updateSearchFilterList depends on
    // this: it switches to "Alle" while the user types, and the text must survive.
    if (sender != nullptr && sender != m_FilterButtons[kAllIndex]) resetSearchFilter();
    // Makes the buttons exclusive. It also checks a button again that the click has just switched
    // off, so one always stays checked.
    if (sender != nullptr)
        for (_QPushButton* button : m_FilterButtons) button->setChecked(button == sender);
    setAllVisibleStates();
    // Without a button only the visible marks and the placement are renewed; the checked buttons
    // and the selection stay.
    if (sender == nullptr) return;
    // Looked up after setAllVisibleStates, as the new marks decide. A selected preset that is
    // still shown is only scrolled to; otherwise the first shown one is selected and applied.
    HDRPresetGroupBox* selected = selectedPresetBox();
    if (selected != nullptr && selected->isEntryVisible())
        ensureSelectedVisible();
    else
        selectFirstVisiblePreset();
}

void HDRPresetsDockWidget::resetSearchFilter()
{
    {
        // Without the blocker, clear() would run updateSearchFilterList and place the entries once
        // more while the old button is still checked.
        const QSignalBlocker blocker(m_pSearchLineEdit);
        m_pSearchLineEdit->clear();
    }
    const QSignalBlocker blocker(m_pFilterTagComboBox);
    // Item 1 is the entry for an empty search; item 0 stands for a typed text that is no known
    // tag.
    m_pFilterTagComboBox->setCurrentIndex(1);
}

void HDRPresetsDockWidget::selectFirstVisiblePreset()
{
    // Switched off while a search changes the filter, so typing does not apply a preset and render
    // the image.
    if (!m_bAutoSelect) return;
    for (HDRPresetGroupBox* box : m_PresetGroupBoxes) {
        if (!box->isEntryVisible()) continue;
        // Applied marks and highlights are two separate states, and both are cleared before the
        // new entry is highlighted and its preset sent out. When no entry is shown the loop never
        // gets here, and the old selection stays.
        resetCalculatedStates();
        resetLabelHighlights();
        box->setHighlighted(true);
        emit updatePostProcessing(box->preset(), box);
        ensureSelectedVisible();
        return;
    }
}

void HDRPresetsDockWidget::ensureSelectedVisible()
{
    if (m_PresetGroupBoxes.isEmpty()) return;
    // Without a highlighted entry on show, the view goes to the first entry of the list.
    HDRPresetGroupBox* target = m_PresetGroupBoxes.first();
    for (HDRPresetGroupBox* box : m_PresetGroupBoxes)
        if (box->isEntryVisible() && box->isHighlighted()) {
            target = box;
            break;
        }
    m_pEntryArea->ensureWidgetVisible(target, 50, 50);
}

void HDRPresetsDockWidget::scrollToEnd()
{
    m_pEntryArea->verticalScrollBar()->setValue(m_pEntryArea->verticalScrollBar()->maximum());
    m_pEntryArea->horizontalScrollBar()->setValue(m_pEntryArea->horizontalScrollBar()->maximum());
}

// ---- Search

void HDRPresetsDockWidget::FillFilterTagComboBoxFromPresets()
{
    // Clearing and refilling the box changes its index several times, and each change would
    // otherwise write into the search field and start the filter.
    const QSignalBlocker blocker(m_pFilterTagComboBox);
    // The list runs in step with the items of the box. The two empty texts stand for the two fixed
    // items, so tags start at index 2 in both; an item added to one must be added to the other.
    m_TagList = {QString(), QString()};
    m_pFilterTagComboBox->clear();
    m_pFilterTagComboBox->addItem(DockTr("SearchTag Benutzer"));
    m_pFilterTagComboBox->addItem(DockTr("SearchTag leer"));
    static const QRegularExpression separators(QStringLiteral("\\W+"));
    for (const HDRPresetGroupBox* box : m_PresetGroupBoxes) {
        const QString tag = box->preset()->GetSearchTag();
        if (tag.isEmpty()) continue;
        // The whole tag is listed first, then its single words: "night, city" gives "night, city",
        // "night" and "city". Texts already listed are skipped, but the comparison heeds case, so
        // "Night" and "night" are two items.
        if (!m_TagList.contains(tag)) {
            m_TagList.append(tag);
            m_pFilterTagComboBox->addItem(QIcon::fromTheme(QStringLiteral("AddonItem")), tag);
        }
        for (const QString& part : tag.split(separators, Qt::SkipEmptyParts)) {
            if (m_TagList.contains(part)) continue;
            m_TagList.append(part);
            m_pFilterTagComboBox->addItem(QIcon::fromTheme(QStringLiteral("AddonItemPart")), part);
        }
    }
    m_pFilterTagComboBox->setCurrentIndex(1);
}

void HDRPresetsDockWidget::filterTagComboBoxIndexChanged(int index)
{
    // Setting the text starts the search through textChanged. Items 0 and 1 hold empty texts and
    // so clear the field; the index -1 of an empty box is ignored.
    if (index >= 0 && index < m_TagList.size()) m_pSearchLineEdit->setText(m_TagList[index]);
}

void HDRPresetsDockWidget::updateSearchFilterList()
{
    const QString text = m_pSearchLineEdit->text();
    // A search covers all categories, so the first typed character switches to "Alle". An emptied
    // field does not bring the earlier category back.
    if (!m_FilterButtons[kAllIndex]->isChecked() && !text.isEmpty()) {
        m_bAutoSelect = false;
        applyFilterClick(m_FilterButtons[kAllIndex]);
        m_bAutoSelect = true;
    }
    {
        // Blocked, because a change of the index would write the tag back into the field the user
        // is typing in.
        const QSignalBlocker blocker(m_pFilterTagComboBox);
        if (text.isEmpty()) {
            m_pFilterTagComboBox->setCurrentIndex(1);
        } else {
            // Searching from 2 skips the fixed items. A text found at 5 selects item 5; a text
            // that is no whole tag or word gives -1 and selects item 0.
            const int found = int(m_TagList.indexOf(text, 2));
            m_pFilterTagComboBox->setCurrentIndex(found >= 2 ? found : 0);
        }
    }
    // Needed even after the switch above is skipped, as with "Alle" already checked this is the
    // only call that applies the new text.
    setAllVisibleStates();
}

// ---- Placement

void HDRPresetsDockWidget::layoutPresetGroupBoxes()
{
    if (m_PresetGroupBoxes.isEmpty()) return;
    // All entries leave the grid first, as a filtered-out one would keep its cell and a shown one
    // may move to another.
    for (HDRPresetGroupBox* box : m_PresetGroupBoxes) {
        m_pEntryGrid->removeWidget(box);
        box->hide();
    }
    const QList<HDRPresetGroupBox*> shown = visiblePresetGroupBoxes();
    int columns = 1;
    if (isFloating()) {
        // Only a floating dock has several columns. With a size hint of 260 an entry takes 268, so
        // a width of 900 gives 3 columns and a width of 200 gives 0, raised to 1.
        const int entryWidth = m_PresetGroupBoxes.first()->sizeHint().width() + 8;
        // Below the minimum width one column stays.
        columns = std::max(1, width() / std::max(1, entryWidth));
    }
    for (int i = 0; i < shown.size(); ++i) {
        // Fills row by row: with 3 columns entry 7 goes to row 2, column 1, both counted from 0.
        m_pEntryGrid->addWidget(shown[i], i / columns, i % columns);
        shown[i]->show();
    }
    if (width() - 12 > 0) m_pEntryArea->setFixedWidth(width() - 12);
    // The height left below the filter area. In a dock too low for it the result is not positive,
    // and the entry area keeps its last height.
    const int height = this->height() - m_pFilterArea->sizeHint().height() - (isFloating() ? 30 : 55);
    if (height > 0) m_pEntryArea->setFixedHeight(height);
}

void HDRPresetsDockWidget::showEvent(QShowEvent* event)
{
    const int w = HDRPresetGroupBox::ScreenExtraWidth() + 282;
    if (isFloating()) {
        setMinimumWidth(w);
        // The largest width Qt allows. It lifts the limit that setFixedWidth set while the dock
        // was docked; without it a floating dock could not be widened to more columns.
        setMaximumWidth(16777215);
    } else {
        setFixedWidth(w);
    }
    ContentWidget()->adjustSize();
    HDRDockWidget::showEvent(event);
}

void HDRPresetsDockWidget::resizeEvent(QResizeEvent* event)
{
    HDRDockWidget::resizeEvent(event);
    // Follows the base class so that the placement uses the new size. The first resize also makes
    // up for the placement the constructor left out.
    layoutPresetGroupBoxes();
}

// ---- Selection

void HDRPresetsDockWidget::labelClicked(HDRPresetGroupBox* box)
{
    emit updatePostProcessing(box->preset(), box);
}

void HDRPresetsDockWidget::resetLabelHighlights()
{
    for (HDRPresetGroupBox* box : m_PresetGroupBoxes) box->setHighlighted(false);
}

void HDRPresetsDockWidget::resetCalculatedStates()
{
    // Leaves the highlights alone; resetLabelHighlights clears those.
    for (HDRPresetGroupBox* box : m_PresetGroupBoxes) box->setApplied(false);
}

void HDRPresetsDockWidget::combineButtonClicked()
{
    if (g_pMainWindow != nullptr && g_pMainWindow->statistic() != nullptr)
        g_pMainWindow->statistic()->addValue(QStringLiteral("m_iPresetCombinerOpened"), 1);
    // The dock only counts the click and passes it on; whoever is connected to the signal opens
    // the combiner.
    emit combineClicked();
}
