/*
 * Builds a Qt dock for exposure merging and turns its widgets into settings and signals; the
 * merging and analysing happen in whoever receives those signals. Operators come from an XML
 * catalogue, and one index, counted over the listed operators, serves as list row, parameter page,
 * slider table row, preset operator and project key number. A user change runs a slot that brings
 * dependent widgets up to date and then emits a request. Code that sets several widgets itself
 * blocks their signals first, so that one action does not start a chain of requests. De-ghosting
 * values are mirrored in both directions with the RAW development window, when there is one. The
 * constructor's order matters, since later groups use the operator count, the slider table and
 * widgets made earlier.
 */
#include "ui/hdroperator/hdroperatordock.h"

#include <QAction>
#include <algorithm>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QXmlStreamReader>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>

#include "engine/core/services/drawings.h"
#include "engine/core/services/stats.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/project.h"
#include "engine/ops/merge/deghost.h"
#include "gui/kit/buttons.h"
#include "gui/kit/edits.h"
#include "gui/kit/hdrslider.h"
#include "gui/kit/messages.h"
#include "gui/kit/screen.h"
#include "gui/kit/style.h"
#include "model/model_services.h"
#include "model/series.h"
#include "ui/tools/rawdevelopmentwindow.h"

// Set as one of the constructor's last steps and cleared by the destructor, so gradientQLabel's
// paint event does not reach a dock that is half built or being destroyed. It does not own the
// dock, and a dock constructed later takes it over. Test for null before use.
HDROperatorDockWidget* g_HDROperatorDock = nullptr;

namespace hdr_operator_dock {

// The catalogue's texts have a translation context of their own, named after the file.
// QCoreApplication::translate returns the source text when it finds no translation, so an
// untranslated operator still shows its catalogue name.
QString CatalogueTr(const QString& text)
{
    // The temporary byte array lives until the end of the full expression, so the pointer stays
    // valid for the whole call; do not store it in a variable first.
    return QCoreApplication::translate("HDROperators.xml", text.toUtf8().constData());
}

// The context is spelled out because these are free functions, and it has to equal the class name
// to find the same entries that the class's own tr() would.
QString Tr(const char* text) { return QCoreApplication::translate("HDROperatorDockWidget", text); }

// The HTML tags make Qt treat the tooltip as rich text, which it wraps to several lines instead of
// showing one very long one.
QString ToolTip(const QString& translated) { return QStringLiteral("<H4><p>") + translated + QStringLiteral("</p></H4><p></p>"); }
// Takes an untranslated key. Text that is already translated, such as catalogue tooltips, goes to
// ToolTip directly, since a second lookup would search for the translated text.
QString ToolTipOf(const char* key) { return ToolTip(Tr(key)); }

// One catalogue operator and its parameter elements, in document order.
struct SOperator {
    // Kept as raw strings. Attribute and IntAttribute read them, and a missing attribute comes out
    // as an empty string or 0.
    QXmlStreamAttributes attributes;
    // The position here is the slot number used for the slider table, the parameter block and the
    // project keys. Invisible parameters therefore stay in the vector, as leaving them out would
    // shift all later slots.
    std::vector<QXmlStreamAttributes> parameters;
};

// Reads the catalogue; a parse error is printed and what was read before it is kept.
std::vector<SOperator> ReadCatalogue(const QString& path)
{
    // A file that cannot be opened gives an empty list. The dock then has an operator count of 0,
    // and the row checks in its methods return before they touch the slider table.
    std::vector<SOperator> operators;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return operators;
    QXmlStreamReader reader(&file);
    // Counts open elements: the root is 1, an operator 2, a parameter 3. Elements of the same
    // names at any other depth are passed over.
    int depth = 0;
    // atEnd() also becomes true after a parse error, so a malformed file ends the loop instead of
    // hanging it.
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            // A parameter is attached to the operator read last, so the vector must already hold
            // one; the test for an empty vector keeps back() from being called without an element.
            if (depth == 2 && reader.name() == QLatin1String("operator"))
                operators.push_back({reader.attributes(), {}});
            else if (depth == 3 && reader.name() == QLatin1String("parameter") && !operators.empty())
                operators.back().parameters.push_back(reader.attributes());
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    if (reader.hasError())
        std::cout << "ERROR in HDROperators.xml: " << reader.errorString().toStdString() << " at line "
                  << reader.lineNumber() << " column " << reader.columnNumber() << std::endl;
    return operators;
}

QString Attribute(const QXmlStreamAttributes& a, const char* name) { return a.value(QLatin1String(name)).toString(); }
// toInt() gives 0 for a missing or malformed number, so callers cannot tell that apart from a
// written 0.
int IntAttribute(const QXmlStreamAttributes& a, const char* name) { return Attribute(a, name).toInt(); }

// The constructor applies this filter twice, once for the list rows and once for the pages. Both
// loops must skip the same operators, or row n would show the sliders of another operator. An
// operator without a version counts as version 0 and passes, while one without "visible" is left
// out.
bool Listed(const SOperator& op)
{
    return Attribute(op.attributes, "visible") == QLatin1String("1") && IntAttribute(op.attributes, "version") <= 300;
}

// The preset table: record 0 (no preset), then the families in operator order.
std::vector<SHDRPreset> BuildPresets()
{
    // The finished table has 87 records: the two written out below, then 85 from the families
    // (seven with four variants, nineteen with three). The box entry i stands for record i + 1, so
    // inserting a record changes what a stored entry number means.
    std::vector<SHDRPreset> table;
    // Operator -1 and a null key mark the record without a preset. Filling the box starts at
    // record 1, so the null key never reaches the translation.
    table.push_back({-1, {0, 0, 0, 0, 0}, nullptr});
    table.push_back({0, {0.01f, 0.0f, 0.2f, 0.5f, 0.0f}, "HDR Preset Durchschintt"});
    // A compact form of several records that share an operator and their first four slots.
    // Operators must not decrease from row to row, because BuildPresetGroup stops at the first one
    // that is not listed.
    struct Family {
        int op;
        const char* stem;
        int variants;  // 3: scharf, weich, sehr weich; 4: scharf, normal, weich, sehr weich; -3: scharf, normal, weich
        // Values for slots 0 to 3, before the adjustment that kind may make to slot 2 or slot 0.
        float base[4];
        // The value of slot 4 for variant v, in the order of the variant names. Families with
        // three variants give three numbers and the fourth, set to 0, is not read.
        float slot4[4];
        int kind;  // 0: "sehr weich" raises slot 2 to 0.1; 1: fixed slots; 2: slot 0 per variant
    };
    const Family families[] = {
        {1, "AI01", 4, {0.01f, 0.5f, 0.0f, 0.5f}, {0.0f, 0.1f, 0.2f, 0.5f}, 0},
        {2, "AI02", 4, {0.01f, 0.5f, 0.0f, 0.5f}, {0.0f, 0.1f, 0.2f, 0.5f}, 0},
        {3, "Entropie", 4, {0.01f, 0.5f, 0.0f, 0.5f}, {0.0f, 0.1f, 0.2f, 0.5f}, 0},
        {4, "LumDist", 4, {0.01f, 0.5f, 0.0f, 0.5f}, {0.0f, 0.1f, 0.2f, 0.5f}, 0},
        {5, "Farbmix", 3, {0.01f, 0.2f, 0.0f, 0.5f}, {0.25f, 0.5f, 1.0f}, 0},
        {6, "LumEntr", 3, {0.01f, 0.5f, 0.0f, 0.5f}, {0.25f, 0.5f, 1.0f}, 0},
        {7, "LumRGB", 3, {0.01f, 0.5f, 0.0f, 0.5f}, {0.25f, 0.5f, 1.0f}, 0},
        {8, "linLum", 3, {0.01f, 0.5f, 0.0f, 0.5f}, {0.25f, 0.5f, 1.0f}, 0},
        {9, "logLum", 3, {0.01f, 0.5f, 0.0f, 0.5f}, {0.25f, 0.5f, 1.0f}, 0},
        {10, "quadLum", 3, {0.01f, 0.5f, 0.0f, 0.5f}, {0.25f, 0.5f, 1.0f}, 0},
        {11, "Sat", 3, {0.01f, 0.5f, 0.0f, 0.5f}, {0.25f, 0.5f, 1.0f}, 0},
        {12, "absDist", 4, {0.01f, 0.5f, 0.0f, 0.5f}, {0.0f, 0.1f, 0.2f, 0.5f}, 0},
        {13, "Detail", 3, {0.01f, 0.5f, 0.0f, 0.5f}, {0.25f, 0.5f, 1.0f}, 0},
        {14, "rgbDetail", 3, {0.01f, 0.5f, 0.0f, 0.5f}, {0.25f, 0.5f, 1.0f}, 0},
        {15, "RGBabsDist", 4, {0.01f, 0.5f, 0.0f, 0.5f}, {0.0f, 0.25f, 0.5f, 0.75f}, 0},
        {16, "MaxEntropie", 4, {0.01f, 0.5f, 0.0f, 0.5f}, {0.25f, 0.5f, 0.75f, 1.0f}, 0},
        {17, "FocusStackMSE", 3, {0.75f, 0.0f, 0.0f, 0.0f}, {0.25f, 0.5f, 1.0f}, 1},
        {18, "FocusStackMCE", 3, {0.75f, 0.0f, 0.0f, 0.0f}, {0.25f, 0.5f, 1.0f}, 1},
        {19, "FocusStackPMSE", 3, {0.5f, 0.5f, 0.0f, 0.0f}, {0.25f, 0.5f, 1.0f}, 1},
        {20, "FocusStackPMCE", 3, {0.5f, 0.5f, 0.0f, 0.0f}, {0.25f, 0.5f, 1.0f}, 1},
        {21, "FocusStackRGB", 3, {0.75f, 0.0f, 0.0f, 0.0f}, {0.25f, 0.5f, 1.0f}, 1},
        {22, "FocusStackVar", 3, {0.75f, 0.0f, 0.0f, 0.0f}, {0.25f, 0.5f, 1.0f}, 1},
        {23, "FocusStackLin", 3, {0.75f, 0.0f, 0.0f, 0.0f}, {0.25f, 0.5f, 1.0f}, 1},
        {24, "FocusStackLum", 3, {0.75f, 0.0f, 0.0f, 0.0f}, {0.25f, 0.5f, 1.0f}, 1},
        {25, "DetailRemoveMedian", -3, {0.0f, 0.6f, 0.0f, 0.0f}, {0.05f, 0.1f, 0.2f}, 2},
        {26, "DetailRevealLUM", -3, {0.0f, 0.6f, 0.0f, 0.0f}, {0.05f, 0.1f, 0.2f}, 2},
    };
    static std::vector<QByteArray> keys;  // the keys outlive the table's pointers
    // The 85 keys built below fit into this reserve, so the vector does not reallocate while the
    // table collects pointers into its strings. Raise the number when families are added.
    keys.reserve(90);
    for (const Family& f : families) {
        std::vector<const char*> variants;
        if (f.variants == 4)
            variants = {"scharf", "normal", "weich", "sehr weich"};
        else if (f.variants == 3)
            variants = {"scharf", "weich", "sehr weich"};
        else
            variants = {"scharf", "normal", "weich"};
        // For example "AI01", v = 2, is "weich" and gives the values 0.01, 0.5, 0, 0.5, 0.2. That
        // is record 4 of the table and so entry 3 of the preset box, the one chosen at the start.
        for (size_t v = 0; v < variants.size(); ++v) {
            SHDRPreset p{f.op, {f.base[0], f.base[1], f.base[2], f.base[3], f.slot4[v]}, nullptr};
            // The variant is tested by its text because its position differs: "sehr weich" is v =
            // 3 in a family of four and v = 2 in a family of three. "Entropie sehr weich" thus
            // becomes 0.01, 0.5, 0.1, 0.5, 0.5.
            if (f.kind == 0 && std::strcmp(variants[v], "sehr weich") == 0) p.values[2] = 0.1f;
            // The two detail families vary slot 0 along with slot 4. For "weich", v = 2, slot 0 is
            // 0.1 and slot 4 is 0.2, which gives 0.1, 0.6, 0, 0, 0.2.
            if (f.kind == 2) p.values[0] = v == 0 ? 0.0f : (v == 1 ? 0.05f : 0.1f);
            // The joined string, for example "HDR Preset AI01 scharf", is the translation key as
            // well as the text shown when no translation exists. Changing a stem or a variant name
            // therefore also needs a change in the translations.
            keys.push_back(QByteArray("HDR Preset ") + f.stem + ' ' + variants[v]);
            p.key = keys.back().constData();
            table.push_back(p);
        }
    }
    return table;
}

// Gradient presets: text, code (-1 user, 0 whole picture, 1..18 regions; separators have none).
struct SGradientPreset {
    // A null text makes the entry a separator, which is added to the box without item data.
    const char* text;
    int code;
};
// Positions count, separators included: the project stores the box index, gradientChangedByHand
// selects entry 0 and the dock starts on entry 1. Add new entries at the end, or stored projects
// will select something else.
const SGradientPreset kGradientPresets[] = {
    {"DeGhostGradient Benutzer", -1},
    {"DeGhostGradient Vollständig", 0},
    {nullptr, 0},
    {"DeGhostGradient Unterer Bildbereich (intensiv)", 1},
    {"DeGhostGradient Unterer Bildbereich (mittel)", 2},
    {"DeGhostGradient Unterer Bildbereich (gering)", 3},
    {nullptr, 0},
    {"DeGhostGradient Oberer Bildbereich (intensiv)", 4},
    {"DeGhostGradient Oberer Bildbereich (mittel)", 5},
    {"DeGhostGradient Oberer Bildbereich (gering)", 6},
    {nullptr, 0},
    {"DeGhostGradient Linker Bildbereich (intensiv)", 7},
    {"DeGhostGradient Linker Bildbereich (mittel)", 8},
    {"DeGhostGradient Linker Bildbereich (gering)", 9},
    {nullptr, 0},
    {"DeGhostGradient Rechter Bildbereich (intensiv)", 10},
    {"DeGhostGradient Rechter Bildbereich (mittel)", 11},
    {"DeGhostGradient Rechter Bildbereich (gering)", 12},
    {nullptr, 0},
    {"DeGhostGradient Zentraler Bildbereich (intensiv)", 13},
    {"DeGhostGradient Zentraler Bildbereich (mittel)", 14},
    {"DeGhostGradient Zentraler Bildbereich (gering)", 15},
    {nullptr, 0},
    {"DeGhostGradient Bildrand (intensiv)", 16},
    {"DeGhostGradient Bildrand (mittel)", 17},
    {"DeGhostGradient Bildrand (gering)", 18},
};
// The gradient button (1..8) of a region code 1..18: bottom, top, left, right, centre, border.
const int kRegionButton[6] = {2, 1, 3, 4, 5, 6};

// Expects translated texts but an untranslated tooltip key. The default and the first value are
// both set here, and the builders connect valueUpdated afterwards, so setting up a slider does not
// run the dock's slots.
HDRSlider* MakeSlider(QWidget* parent, const QString& title, const QString& low, const QString& high,
                      const QString& unit, int minimum, int maximum, int step, int divisor, const QString& style,
                      const char* tooltip, float value)
{
    auto* slider = new HDRSlider(parent, title, low, high, unit, minimum, maximum, step, divisor, false, style, false);
    slider->setToolTip(ToolTipOf(tooltip));
    // resetToDefault() goes back to this value, so it has to be set even where the shown value is
    // replaced right away, as for the blend slider.
    slider->setDefaultRel(value);
    slider->setValueRel(value);
    return slider;
}

GUI::CPushButton* MakeButton(QWidget* parent, const char* icon, const char* tooltip, int width, int height,
                             bool checkable)
{
    auto* button = new GUI::CPushButton(parent);
    button->setIcon(QIcon::fromTheme(QLatin1String(icon)));
    button->setToolTip(ToolTipOf(tooltip));
    // A width or height of 0 leaves that direction to the layout; the gradient and depth map
    // buttons use this to share the available width.
    if (width > 0) button->setFixedWidth(width);
    if (height > 0) button->setFixedHeight(height);
    button->setCheckable(checkable);
    return button;
}

}  // namespace hdr_operator_dock

using namespace hdr_operator_dock;

// ---- Operator list and gradient label

_QListWidgetWithContextMenu::_QListWidgetWithContextMenu(QWidget* parent) : QListWidget(parent)
{
    // The action belongs to the list and not to the menu. The menu is a local object made anew for
    // each right click, and the action has to outlive it.
    m_pResetAction = new QAction(QIcon::fromTheme(QStringLiteral("KontextMenuToDefault")),
                                 QCoreApplication::translate("_QListWidgetWithContextMenu", "zurücksetzen"), this);
    connect(m_pResetAction, &QAction::triggered, this, &_QListWidgetWithContextMenu::contextClick);
}

void _QListWidgetWithContextMenu::contextMenuEvent(QContextMenuEvent* event)
{
    // Remembered for contextClick, as the action's signal carries no item. Null means the click
    // hit the empty area below the rows, and then no menu opens.
    m_pContextItem = itemAt(event->pos());
    if (m_pContextItem != nullptr) {
        QMenu menu(this);
        menu.addAction(m_pResetAction);
        // exec() returns only when the menu is closed, so a chosen action has run contextClick
        // while the remembered item is still the one that was clicked.
        menu.exec(event->globalPos());
    }
    QListWidget::contextMenuEvent(event);
}

void _QListWidgetWithContextMenu::contextClick()
{
    if (sender() == m_pResetAction) emit itemContextResetClicked(m_pContextItem);
}

void gradientQLabel::paintEvent(QPaintEvent* event)
{
    // The picture is set only when it changes, so the repaint it schedules ends here.
    if (g_HDROperatorDock != nullptr) g_HDROperatorDock->deGhostGradientLabelUpdate();
    QLabel::paintEvent(event);
}

// ---- The dock

const std::vector<SHDRPreset>& HDROperatorDockWidget::PresetTable()
{
    // Built once, on first use. The table must not be rebuilt or copied into a changing container,
    // because callers keep references to it and its records point into strings held by
    // BuildPresets.
    static const std::vector<SHDRPreset> table = BuildPresets();
    return table;
}

HDROperatorDockWidget::HDROperatorDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    const GUI::EScreenClass screen = GUI::CurrentScreenClass();
    const bool large = screen == GUI::eSCREEN_LARGE;
    // The extra width for the screen class, from which many widget widths are derived. It makes
    // the dock 542, 437 or 367 pixels wide.
    const int S = large ? 250 : (screen == GUI::eSCREEN_MEDIUM ? 150 : 80);
    const std::vector<SOperator> catalogue = ReadCatalogue(QStringLiteral(":/operators/HDROperators.xml"));

    QVBoxLayout* layout = ContentLayout();
    // This constraint ties the content widget to its layout's size hint, so the content shrinks
    // when groups are hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(5);
    layout->setContentsMargins(9, 11, 7, 11);
    setFixedWidth(287 + S + (large ? 5 : 0));
    ContentWidget()->setFixedWidth(width() - 10);

    // The builders append to the same layout, so the order of these calls is the order of the
    // groups from top to bottom. The send-to buttons come first and therefore stand above
    // everything else.
    BuildSendToButtons();
    BuildMethodGroups(S, large);

    // The operator list: every visible operator of a version this program knows.
    m_pOperatorListWidget = new _QListWidgetWithContextMenu(ContentWidget());
    for (const SOperator& op : catalogue) {
        if (!Listed(op)) continue;
        // Counts listed operators only. From here on it is the limit for list rows, slider table
        // rows and the preset entries on offer, so it must be final before BuildPresetGroup runs.
        ++m_iOperatorCount;
        auto* item = new QListWidgetItem(CatalogueTr(Attribute(op.attributes, "name")), m_pOperatorListWidget);
        // currentKernelName returns this string, and the row's tooltip key is made from it as
        // well. The visible text is translated and cannot serve as an identifier.
        item->setData(Qt::UserRole, Attribute(op.attributes, "kernel"));
        // QColor accepts an alpha from 0 to 255 only, so a catalogue value outside that range is
        // limited before it is used.
        item->setBackground(QColor(255, 255, 255, std::clamp(IntAttribute(op.attributes, "whiteopacity"), 0, 255)));
        // Selecting the first row here, before any slot is connected, gives the dock a current
        // operator without starting operatorSelected, which needs widgets that do not exist yet.
        if (m_iOperatorCount == 1) m_pOperatorListWidget->setCurrentItem(item);
    }
    // sizeHintForRow(0) returns -1 without a row, hence the test. The list gets room for one row
    // more than it holds: 10 operators of 18 pixels give a height of 198.
    const int rowHeight = m_iOperatorCount > 0 ? m_pOperatorListWidget->sizeHintForRow(0) : 0;
    m_pOperatorListWidget->setFixedHeight(std::max(8, rowHeight) * (m_iOperatorCount + 1));
    // One row per listed operator and kSlots entries in each, all null at first. An entry stays
    // null when its parameter is missing, invisible or not a slider, so every use of the table has
    // to test the pointer.
    m_pParameterSliders.assign(size_t(m_iOperatorCount), std::vector<HDRSlider*>(kSlots, nullptr));

    const int groupHeight = large ? 66 : (screen == GUI::eSCREEN_MEDIUM ? 54 : 50);
    const QMargins margins(4, large ? 12 : (screen == GUI::eSCREEN_MEDIUM ? 8 : 4), 4, 5);
    BuildPresetGroup(S, large, groupHeight, margins);
    layout->addWidget(m_pOperatorListWidget);

    m_pSmoothingGroupBox = new QGroupBox(QString(), ContentWidget());
    m_pSmoothingGroupBox->setFixedHeight(groupHeight);
    m_pSmoothingGroupBox->setToolTip(ToolTipOf("tooltip HDRSmoothing Groupbox"));
    auto* smoothingLayout = new QVBoxLayout(m_pSmoothingGroupBox);
    smoothingLayout->setContentsMargins(margins);
    m_pSmoothingComboBox = new GUI::CComboBox(m_pSmoothingGroupBox);
    m_pSmoothingComboBox->setMinimumWidth(245);
    m_pSmoothingComboBox->setFixedHeight(large ? 32 : 24);
    smoothingLayout->addWidget(m_pSmoothingComboBox);
    layout->addWidget(m_pSmoothingGroupBox);
    connect(m_pSmoothingComboBox, &QComboBox::currentIndexChanged, this, &HDROperatorDockWidget::smoothingSelected);

    m_pParameterGroupBox = new QGroupBox(QString(), ContentWidget());
    auto* parameterLayout = new QVBoxLayout(m_pParameterGroupBox);
    parameterLayout->setContentsMargins(0, 0, 0, 0);
    m_pParameterStack = new QStackedWidget(m_pParameterGroupBox);
    parameterLayout->addWidget(m_pParameterStack);
    layout->addWidget(m_pParameterGroupBox);

    // The list row is used directly as the page index. This works because the pages are added
    // below in the same filtered catalogue order as the rows.
    connect(m_pOperatorListWidget, &QListWidget::currentRowChanged, m_pParameterStack, &QStackedWidget::setCurrentIndex);
    connect(m_pOperatorListWidget, &QListWidget::currentRowChanged, this, &HDROperatorDockWidget::operatorSelected);
    connect(m_pOperatorListWidget, &QListWidget::itemDoubleClicked, this, &HDROperatorDockWidget::itemDoubleClicked);
    connect(m_pOperatorListWidget, &_QListWidgetWithContextMenu::itemContextResetClicked, this,
            &HDROperatorDockWidget::itemDoubleClicked);
    // Qt emits itemEntered only while mouse tracking is on; without it listItemEntered would not
    // follow the mouse from row to row.
    m_pOperatorListWidget->setMouseTracking(true);
    connect(m_pOperatorListWidget, &QListWidget::itemEntered, this, &HDROperatorDockWidget::listItemEntered);

    // The parameter pages: slot k belongs to parameter element k; visible sliders appear by their order.
    int row = 0;
    for (const SOperator& op : catalogue) {
        if (!Listed(op)) continue;
        auto* page = new QWidget(m_pParameterStack);
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        m_pParameterStack->addWidget(page);
        const int count = int(op.parameters.size());
        // One pass for each order value from 0 to count - 1 places the sliders by their "order",
        // while k stays the position in the document. If the third parameter has order 0, its
        // slider stands first on the page but is stored in slot 2. Parameters with equal order
        // appear in document order, and one with an order outside the range gets no slider.
        for (int order = 0; order < count; ++order) {
            for (int k = 0; k < count; ++k) {
                const QXmlStreamAttributes& p = op.parameters[size_t(k)];
                if (IntAttribute(p, "order") != order || Attribute(p, "visible") != QLatin1String("1")) continue;
                if (Attribute(p, "type") != QLatin1String("slider")) continue;
                if (k >= kSlots) continue;  // a table holds eleven slots; later parameters are ignored
                bool ok = false;
                int divisor = Attribute(p, "grating").toInt(&ok);
                // A missing, unreadable or zero "grating" falls back to 1, so that the slider
                // never receives a divisor of 0.
                if (!ok || divisor == 0) divisor = 1;
                auto* slider = new HDRSlider(page, CatalogueTr(Attribute(p, "name")), CatalogueTr(Attribute(p, "low")),
                                             CatalogueTr(Attribute(p, "high")), CatalogueTr(Attribute(p, "unit")),
                                             IntAttribute(p, "min"), IntAttribute(p, "max"), 5, divisor, false,
                                             CatalogueTr(Attribute(p, "style")), false);
                // Stored by k and not by its place on the page, because presets, the parameter
                // block and project keys all count slots in document order.
                m_pParameterSliders[size_t(row)][size_t(k)] = slider;
                pageLayout->addWidget(slider);
                slider->setToolTip(ToolTip(CatalogueTr(Attribute(p, "tooltip"))));
                const float value = Attribute(p, "default").toFloat();
                slider->setValueRel(value);
                slider->setDefaultRel(value);
                // Connected after the value and the default are set, so that loading the catalogue
                // does not count as a change by the user.
                connect(slider, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::parameterSliderValueChanged);
            }
        }
        // Advanced for listed operators only, in step with the pages. The continue above must stay
        // ahead of it.
        ++row;
    }
    updateParameterStackStyle();

    BuildAlignmentGroup(large);
    BuildDeGhostGroup(S, large);
    BuildDepthMapGroup(large);
    BuildSigmoidGroup(S, large);

    // String based connections are used because the parent is known here only as a QWidget. The
    // lookup avoids Qt's runtime warning for a parent that lacks the slot, and such a parent is
    // simply left unconnected.
    if (parent != nullptr) {
        // The main window's slots of the same names, where it has them.
        if (parent->metaObject()->indexOfSlot("operatorUpdated()") >= 0)
            connect(this, SIGNAL(operatorUpdated()), parent, SLOT(operatorUpdated()));
        if (parent->metaObject()->indexOfSlot("operatorUpdatedForced()") >= 0)
            connect(this, SIGNAL(operatorUpdatedForced()), parent, SLOT(operatorUpdatedForced()));
    }
    // Replaces the width set while the group was built and follows the dock's own width, giving
    // 502 pixels on a large screen.
    m_pPresetComboBox->setFixedWidth(width() - 40);
    // These three are hidden but stay in use. The list still holds the current operator, and the
    // sliders still hold the values that getOperatorParameters, the presets and the project read.
    m_pOperatorListWidget->hide();
    m_pSmoothingGroupBox->hide();
    m_pParameterGroupBox->hide();
    // Comes after the alignment and de-ghost groups are built and the others hidden, since
    // baseHeight adds up the groups that are not hidden.
    setFixedHeight(baseHeight());
    {
        // Silences the dock's own signals only. The child widgets still reach the dock's slots, so
        // the reset updates titles and lists, but nobody outside is asked to merge during
        // construction.
        const QSignalBlocker blocker(this);
        resetAllParameters();
    }
    g_HDROperatorDock = this;
    ContentWidget()->adjustSize();
}

HDROperatorDockWidget::~HDROperatorDockWidget()
{
    // Compared first, because another dock constructed in the meantime may have taken over the
    // pointer, and that one must stay reachable.
    if (g_HDROperatorDock == this) g_HDROperatorDock = nullptr;
}

void HDROperatorDockWidget::getDescription(QString& out) { out = Tr("HDROperatorDockWidget quorrel"); }

void HDROperatorDockWidget::BuildSendToButtons()
{
    // Each row carries the address of a member pointer, so one loop can create the buttons and
    // fill the members. The connections follow the loop, when all four pointers are set.
    struct {
        GUI::CPushButton** member;
        QIcon icon;
        const char* text;
        const char* tooltip;
        int height;
        bool red;
    } const buttons[] = {
        {&m_pExportLRButton, QIcon::fromTheme(QStringLiteral("PluginSendTo")), QT_TR_NOOP("Export -> Lightroom"),
         QT_TR_NOOP("tooltip Abschließen and Export to LR"), 46, false},
        {&m_pExportPSButton, QIcon::fromTheme(QStringLiteral("PluginSendTo")), QT_TR_NOOP("Export -> Photoshop"),
         QT_TR_NOOP("tooltip Abschließen and Export to Photoshop"), 46, false},
        {&m_pExportPSEButton, QIcon::fromTheme(QStringLiteral("PluginSendTo")), QT_TR_NOOP("Export -> Photoshop Elements"),
         QT_TR_NOOP("tooltip Abschließen and Export to Photoshop Elements"), 46, false},
        {&m_pExportCancelButton, QIcon::fromTheme(QStringLiteral("PluginCancel")), QT_TR_NOOP("Abbrechen"),
         QT_TR_NOOP("tooltip Export Abbrechen"), 36, true},
    };
    for (const auto& b : buttons) {
        auto* button = new GUI::CPushButton(b.icon, QStringLiteral("  ") + Tr(b.text), ContentWidget());
        button->SetTextPaddingEnabled(false);
        button->setFlat(true);
        button->setToolTip(ToolTipOf(b.tooltip));
        button->setFixedHeight(b.height);
        if (b.red)
            setRedButtonStyle(button);
        else
            setGreenButtonStyle(button);
        // Hidden until setImportApplication names a host or plugin type that needs them.
        // updateFixedHeight then adds their heights to the dock.
        button->hide();
        ContentLayout()->addWidget(button);
        *b.member = button;
    }
    connect(m_pExportLRButton, &QPushButton::clicked, this, &HDROperatorDockWidget::exportLRButtonClicked);
    connect(m_pExportPSButton, &QPushButton::clicked, this, &HDROperatorDockWidget::exportPSButtonClicked);
    connect(m_pExportPSEButton, &QPushButton::clicked, this, &HDROperatorDockWidget::exportPSEButtonClicked);
    connect(m_pExportCancelButton, &QPushButton::clicked, this, &HDROperatorDockWidget::exportCancelButtonClicked);
}

void HDROperatorDockWidget::BuildMethodGroups(int S, bool large)
{
    m_pHDRMethodGroupBox = new QGroupBox(Tr("HDR Methode"), ContentWidget());
    m_pHDRMethodGroupBox->setToolTip(ToolTipOf("tooltip HDRFusion Groupbox"));
    auto* method = new QVBoxLayout(m_pHDRMethodGroupBox);
    auto* row1 = new QHBoxLayout();
    m_pHDRMode1Button = MakeButton(m_pHDRMethodGroupBox, "HDRMode1", "tooltip 32-Bit HDR", S / 2 + 115, large ? 40 : 32, true);
    m_pHDRMode2Button =
        MakeButton(m_pHDRMethodGroupBox, "HDRMode2", "tooltip 64-Bit ultra HDR", S / 2 + 115, large ? 40 : 32, true);
    m_pHDRMode2Button->setChecked(true);
    row1->addWidget(m_pHDRMode1Button);
    row1->addWidget(m_pHDRMode2Button);
    method->addLayout(row1);
    connect(m_pHDRMode1Button, &QPushButton::clicked, this, &HDROperatorDockWidget::hdrFusionButtonClicked);
    connect(m_pHDRMode2Button, &QPushButton::clicked, this, &HDROperatorDockWidget::hdrFusionButtonClicked);
    auto* row2 = new QHBoxLayout();
    m_pScenarioLabel = new QLabel(Tr("Szenario"), m_pHDRMethodGroupBox);
    m_pScenarioLabel->setFixedWidth(80);
    m_pFusionMetricComboBox = new GUI::CComboBox(m_pHDRMethodGroupBox);
    for (const char* text : {QT_TR_NOOP("Metrik: Tageslicht"), QT_TR_NOOP("Metrik: Landschaft"),
                             QT_TR_NOOP("Metrik: blaue Stunde"), QT_TR_NOOP("Metrik: Architektur"),
                             QT_TR_NOOP("Metrik: Innenraum"), QT_TR_NOOP("Metrik: Nachtaufnahme"),
                             QT_TR_NOOP("Metrik: Innen & Außen")})
        m_pFusionMetricComboBox->addItem(Tr(text));
    m_pFusionMetricComboBox->setToolTip(ToolTipOf("tooltip HDRFusion Metric Combobox"));
    m_pFusionMetricComboBox->setMaxVisibleItems(20);
    m_pFusionMetricComboBox->setFixedHeight(large ? 32 : 24);
    row2->addWidget(m_pScenarioLabel);
    row2->addWidget(m_pFusionMetricComboBox);
    method->addLayout(row2);
    connect(m_pFusionMetricComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::fusionMetricComboBoxIndexChanged);
    m_pFusionComboBox = new GUI::CComboBox(m_pHDRMethodGroupBox);
    m_pFusionComboBox->addItem(Tr("Diskrete Fusion (standard)"));
    m_pFusionComboBox->addItem(Tr("Integrale Fusion (Ultra HDR)"));
    m_pFusionComboBox->setFixedWidth(S + 245);
    // Set before the connection, so choosing the first entry does not emit operatorUpdatedForced
    // during construction.
    m_pFusionComboBox->setCurrentIndex(0);
    m_pFusionComboBox->setToolTip(ToolTipOf("tooltip HDRFusion Combobox"));
    m_pFusionComboBox->setMaxVisibleItems(10);
    m_pFusionComboBox->setFixedHeight(large ? 32 : 24);
    method->addWidget(m_pFusionComboBox);
    connect(m_pFusionComboBox, &QComboBox::currentIndexChanged, this, &HDROperatorDockWidget::fusionComboBoxIndexChanged);
    ContentLayout()->addWidget(m_pHDRMethodGroupBox);
    m_pFusionComboBox->hide();
    m_pHDRMethodGroupBox->hide();
    // Mended: the mode buttons follow the fusion box from the start (mode 2 stood checked while the box
    // offered the discrete fusion); the scenario shows with the integral fusion only.
    updateFusionButtons();

    m_pFusionSumGroupBox = new QGroupBox(Tr("Fusion HDR-Sums Groupbox"), ContentWidget());
    m_pFusionSumGroupBox->setToolTip(ToolTipOf("tooltip Fusion HDR-Sums Groupbox"));
    auto* sums = new QHBoxLayout(m_pFusionSumGroupBox);
    const int sumHeight = large ? 42 : 36;
    m_pFusionSum1Button = MakeButton(m_pFusionSumGroupBox, "HDRFusionSum1", "tooltip Fusion HDR-Sums x3", S / 4 + 50, sumHeight, true);
    m_pFusionSum2Button = MakeButton(m_pFusionSumGroupBox, "HDRFusionSum2", "tooltip Fusion HDR-Sums x5", S / 4 + 50, sumHeight, true);
    m_pFusionSum3Button = MakeButton(m_pFusionSumGroupBox, "HDRFusionSum3", "tooltip Fusion HDR-Sums x7", S / 4 + 50, sumHeight, true);
    m_pFusionSharpButton =
        MakeButton(m_pFusionSumGroupBox, "HDRFusionSharp", "tooltip HDR-Fusion Razor Sharp", S / 4 + 32, sumHeight, true);
    sums->addWidget(m_pFusionSum1Button);
    sums->addWidget(m_pFusionSum2Button);
    sums->addWidget(m_pFusionSum3Button);
    sums->addSpacing(36);
    sums->addWidget(m_pFusionSharpButton);
    // The same slot serves the three sum buttons and the sharp button. It tells them apart by
    // sender(), and for the sharp button it only passes the change on.
    for (GUI::CPushButton* b : {m_pFusionSum1Button, m_pFusionSum2Button, m_pFusionSum3Button, m_pFusionSharpButton})
        connect(b, &QPushButton::clicked, this, &HDROperatorDockWidget::hdrFusionSumButtonClicked);
    ContentLayout()->addWidget(m_pFusionSumGroupBox);
    m_pFusionSumGroupBox->hide();
}

void HDROperatorDockWidget::BuildPresetGroup(int, bool large, int groupHeight, const QMargins& margins)
{
    m_pHDRPresetGroupBox = new QGroupBox(Tr("HDR Presets"), ContentWidget());
    m_pHDRPresetGroupBox->setToolTip(ToolTipOf("tooltip HDRPreset Groupbox"));
    m_pHDRPresetGroupBox->setFixedHeight(groupHeight);
    auto* presetLayout = new QVBoxLayout(m_pHDRPresetGroupBox);
    presetLayout->setContentsMargins(margins);
    m_pPresetComboBox = new GUI::CComboBox(m_pHDRPresetGroupBox);
    // With five operators, rows 0 to 4, the box gets 17 entries: one for operator 0 and four each
    // for operators 1 to 4. The loop can stop at the first operator that is not listed because the
    // table is sorted by operator.
    const std::vector<SHDRPreset>& table = PresetTable();
    // A preset is offered while its operator is listed; operators never decrease along the table, so
    // entry i always belongs to record i + 1.
    for (size_t r = 1; r < table.size() && table[r].op < m_iOperatorCount; ++r)
        m_pPresetComboBox->addItem(QCoreApplication::translate("HDROperatorDockWidget", table[r].key));
    m_pPresetComboBox->setMaxVisibleItems(41);
    m_pPresetComboBox->setMinimumWidth(245);
    m_pPresetComboBox->setFixedHeight(large ? 32 : 24);
    // Entry 3 is record 4, the third variant of operator 1. A shorter box takes its last entry,
    // and an empty one gets -1, which means no selection. The connection follows later, so this
    // does not load the preset.
    m_pPresetComboBox->setCurrentIndex(std::min(3, m_pPresetComboBox->count() - 1));
    connect(m_pPresetComboBox, &QComboBox::currentIndexChanged, this, &HDROperatorDockWidget::comboBoxIndexChanged);
    presetLayout->addWidget(m_pPresetComboBox);
    ContentLayout()->addWidget(m_pHDRPresetGroupBox);
}

void HDROperatorDockWidget::BuildAlignmentGroup(bool large)
{
    m_pAlignmentGroupBox = new QGroupBox(Tr(QT_TRANSLATE_NOOP("HDROperatorDockWidget", "Ausrichtung")), ContentWidget());
    m_pAlignmentGroupBox->setToolTip(ToolTipOf(QT_TRANSLATE_NOOP("HDROperatorDockWidget", "tooltip Ausrichtung Auswahl")));
    auto* box = new QVBoxLayout(m_pAlignmentGroupBox);
    box->setContentsMargins(4, large ? 12 : 4, 4, 5);
    m_pAlignmentComboBox = new GUI::CComboBox(m_pAlignmentGroupBox);
    for (const char* text : {QT_TR_NOOP("keine Ausrichtung"), QT_TR_NOOP("Verschiebung korrigieren"),
                             QT_TR_NOOP("Verschiebung und Kamerarotation korrigieren")})
        m_pAlignmentComboBox->addItem(Tr(text));
    m_pAlignmentComboBox->setToolTip(ToolTipOf("tooltip Ausrichtung Auswahl"));
    m_pAlignmentComboBox->setFixedHeight(large ? 32 : 24);
    box->addWidget(m_pAlignmentComboBox);
    ContentLayout()->addWidget(m_pAlignmentGroupBox);
    // Runs before the connection is made, so the box takes over the stored alignment without
    // writing it back.
    SetAlignmentFromRAWDevelopment();
    connect(m_pAlignmentComboBox, &QComboBox::currentIndexChanged, this, &HDROperatorDockWidget::alignmentComboBoxIndexChanged);
}

void HDROperatorDockWidget::SetAlignmentFromRAWDevelopment()
{
    if (m_pAlignmentComboBox == nullptr) return;
    const SRawDevelopmentSettings s = CurrentRawSettings();
    // Entry 0 is no alignment, 1 is displacement only and 2 is displacement with rotation.
    // Rotation counts only when alignment is requested at all, so a leftover alignRotate flag
    // still shows entry 0.
    const int index = !s.AlignmentRequested() ? 0 : s.alignRotate ? 2 : 1;
    // The box is being filled from the settings here. Without the blocker its slot would write the
    // same settings back and emit alignmentChanged.
    const QSignalBlocker blocker(m_pAlignmentComboBox);
    m_pAlignmentComboBox->setCurrentIndex(index);
}

void HDROperatorDockWidget::alignmentComboBoxIndexChanged(int index)
{
    // The choice goes to the RAW development options, which publish it to the model's record; a dock
    // without that window writes the record itself.
    if (HDRRAWDevelopmentWindow* w = m_RawWindow ? m_RawWindow() : nullptr) {
        // The reverse of the mapping in SetAlignmentFromRAWDevelopment: index 1 checks the group
        // and displacement, index 2 checks rotation as well, and index 0 clears all three. Both
        // places have to change together.
        w->m_pAlignmentGroupBox->setChecked(index > 0);
        w->m_pAlignmentDisplacementCheckBox->setChecked(index > 0);
        w->m_pAlignmentRotateCheckBox->setChecked(index == 2);
    } else {
        // Starts from the current record and changes only its alignment fields, so the other RAW
        // settings are kept.
        SRawDevelopmentSettings s = CurrentRawSettings();
        s.alignmentGroup = s.alignDisplacement = index > 0;
        s.alignRotate = index == 2;
        SetCurrentRawSettings(s);
    }
    // Emitted after both branches have passed the choice on, so that receivers can read the new
    // settings at once.
    emit alignmentChanged();
}

int HDROperatorDockWidget::baseHeight() const
{
    // The groups' heights as their fonts and style sheets make them.
    ContentWidget()->ensurePolished();
    // isHidden() in the loop below reports what was requested for the group itself. isVisible()
    // would be false for every group while the dock is not on screen, as it is in the constructor,
    // and the height would come out too small.
    int height = kBaseHeight;
    // Each shown group, its gap, and a few pixels for its frame, so the content needs no scroll bar.
    for (const QGroupBox* group : {m_pAlignmentGroupBox, m_pDeGhostGroupBox})
        if (group != nullptr && !group->isHidden()) height += group->sizeHint().height() + ContentLayout()->spacing() + 6;
    return height;
}

void HDROperatorDockWidget::BuildDeGhostGroup(int S, bool large)
{
    m_pDeGhostGroupBox = new QGroupBox(Tr("Geisterbildkorrektur"), ContentWidget());
    m_pDeGhostGroupBox->setToolTip(ToolTipOf("RAW DeGhost Groupbox"));
    m_pDeGhostGroupBox->setCheckable(true);  // and so checked
    auto* box = new QVBoxLayout(m_pDeGhostGroupBox);
    box->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    auto* localRow = new QHBoxLayout();
    m_pDeGhostLocalCheckBox = new QCheckBox(Tr("use local MTB"), m_pDeGhostGroupBox);
    m_pDeGhostLocalCheckBox->setToolTip(ToolTipOf("tooltip use local MTB"));
    m_pDeGhostLocalComboBox = new GUI::CComboBox(m_pDeGhostGroupBox);
    for (const char* text : {QT_TR_NOOP("Landschaft/Himmel"), QT_TR_NOOP("Straßen/Gebäude"), QT_TR_NOOP("Menschen/Tiere"),
                             QT_TR_NOOP("Sportwagen/Feuer")})
        m_pDeGhostLocalComboBox->addItem(Tr(text));
    m_pDeGhostLocalComboBox->setToolTip(ToolTipOf("LocalMTB Method"));
    m_pDeGhostLocalComboBox->setFixedSize(S / 2 + 130, large ? 32 : 24);
    m_pDeGhostLocalComboBox->setMaxVisibleItems(4);
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    // Matches the check box beside it, which starts unchecked; updateLocalMethodEnabled keeps the
    // two in step later on.
    m_pDeGhostLocalComboBox->setEnabled(false);
    localRow->addWidget(m_pDeGhostLocalCheckBox);
    localRow->addWidget(m_pDeGhostLocalComboBox, 0, Qt::AlignRight);
    box->addLayout(localRow);

    m_pDeGhostBlendSlider = MakeSlider(m_pDeGhostGroupBox, Tr("Intensität"), Tr("schwach"), Tr("stark"), QStringLiteral("%"),
                                       0, 200, 5, 1, QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"),
                                       "RAW DeGhost Slider Intensität", 0.5f);
    m_pDeGhostBlendSlider->setValueSilent(0);  // at the range start until it is reset or loaded
    m_pDeGhostSlider = MakeSlider(
        m_pDeGhostGroupBox, Tr("Schärfe"), Tr("weich"), Tr("scharf"), QStringLiteral("%"), 1, 100, 5, 1,
        QStringLiteral("stop:0 #3f3f3f, stop:0.17 #ffffff, stop:0.32 #3f3f3f, stop:0.44 #ffffff, stop:0.55 #3f3f3f, "
                       "stop:0.65 #ffffff, stop:0.74 #3f3f3f, stop:0.82 #ffffff, stop:0.89 #3f3f3f, stop:0.95 #ffffff, "
                       "stop:1.00 #3f3f3f"),
        "RAW DeGhost Slider Schärfe", 0.5f);
    box->addWidget(m_pDeGhostBlendSlider);
    box->addWidget(m_pDeGhostSlider);
    m_pDeGhostPanoramaCheckBox = new QCheckBox(Tr("panorama checkbox"), m_pDeGhostGroupBox);
    m_pDeGhostPanoramaCheckBox->setToolTip(ToolTipOf("tooltip panorama checkbox"));
    box->addWidget(m_pDeGhostPanoramaCheckBox);

    auto* titleRow = new QHBoxLayout();
    m_pDeGhostGradientResetButton =
        MakeButton(m_pDeGhostGroupBox, "Reset", "Tooltip DeGhostGradientResetButton", 22, large ? 26 : 22, false);
    m_pDeGhostGradientTitleLabel = new QLabel(Tr("Verläufe"), m_pDeGhostGroupBox);
    titleRow->addWidget(m_pDeGhostGradientResetButton);
    titleRow->addWidget(m_pDeGhostGradientTitleLabel);
    box->addLayout(titleRow);
    m_pDeGhostGradientComboBox = new GUI::CComboBox(m_pDeGhostGroupBox);
    for (const SGradientPreset& p : kGradientPresets) {
        // Separators take up an index but carry no code. The index of an entry is therefore not
        // its region code, and the slot has to read the item data.
        if (p.text == nullptr)
            m_pDeGhostGradientComboBox->insertSeparator(m_pDeGhostGradientComboBox->count());
        else
            m_pDeGhostGradientComboBox->addItem(Tr(p.text), p.code);
    }
    m_pDeGhostGradientComboBox->setToolTip(ToolTipOf("DeGhost Gradient ComboBox"));
    m_pDeGhostGradientComboBox->setFixedHeight(large ? 32 : 24);
    m_pDeGhostGradientComboBox->setMaxVisibleItems(30);
    // Entry 1 has code 0, the whole picture. The box is connected further down, so this selection
    // does not start an analysis.
    m_pDeGhostGradientComboBox->setCurrentIndex(1);
    box->addWidget(m_pDeGhostGradientComboBox);

    // The buttons' regions: top, bottom, left, right, centre, edge and the two diagonals.
    const int h = large ? 42 : 34;
    m_pDeGhostGradientButton[0] = MakeButton(m_pDeGhostGroupBox, "DeGhostGradient01", "tooltip deGhostGradientButton1", 0, h, true);
    m_pDeGhostGradientButton[1] = MakeButton(m_pDeGhostGroupBox, "DeGhostGradient02", "tooltip deGhostGradientButton2", 0, h, true);
    m_pDeGhostGradientButton[2] = MakeButton(m_pDeGhostGroupBox, "DeGhostGradient03", "tooltip deGhostGradientButton3", 0, h, true);
    m_pDeGhostGradientButton[3] = MakeButton(m_pDeGhostGroupBox, "DeGhostGradient04", "tooltip deGhostGradientButton4", 0, h, true);
    m_pDeGhostGradientButton[4] = MakeButton(m_pDeGhostGroupBox, "DeGhostGradient05", "tooltip deGhostGradientButton5", 0, h, true);
    m_pDeGhostGradientButton[5] = MakeButton(m_pDeGhostGroupBox, "DeGhostGradient06", "tooltip deGhostGradientButton6", 0, h, true);
    m_pDeGhostGradientButton[6] = MakeButton(m_pDeGhostGroupBox, "DeGhostGradient07", "tooltip deGhostGradientButton7", 0, h, true);
    m_pDeGhostGradientButton[7] = MakeButton(m_pDeGhostGroupBox, "DeGhostGradient08", "tooltip deGhostGradientButton8", 0, h, true);
    auto* grid = new QGridLayout();
    for (int i = 0; i < 8; ++i) {
        // Fills the grid column by column: button index 5 lands in row 1, column 2. The eight
        // buttons use columns 0 to 3, and the preview label takes column 4 over both rows.
        grid->addWidget(m_pDeGhostGradientButton[i], i % 2, i / 2);
        connect(m_pDeGhostGradientButton[i], &QPushButton::clicked, this, &HDROperatorDockWidget::deGhostGradientButtonClicked);
    }
    m_pDeGhostGradientLabel = new gradientQLabel(m_pDeGhostGroupBox);
    m_pDeGhostGradientLabel->setFixedSize(large ? 90 : 74, large ? 93 : 77);
    m_pDeGhostGradientLabel->setAlignment(Qt::AlignCenter);
    m_pDeGhostGradientLabel->setScaledContents(false);
    // arg() replaces all three %1 markers, giving rgb(46,46,46). The border colour is a
    // placeholder that the style object fills in, so the text must pass through it before Qt
    // parses it.
    m_pDeGhostGradientLabel->setStyleSheet(GUI::Style().applyStyleSheetPlaceholders(
        QStringLiteral("border-style: inset; border-width: 2px; border-color: #STYLE_BORDERCOLOR; background: rgb(%1,%1,%1);")
            .arg(46)));
    m_pDeGhostGradientLabel->setToolTip(ToolTipOf("tooltip m_pDeGhostGradientLabel"));
    grid->addWidget(m_pDeGhostGradientLabel, 0, 4, 2, 1);
    box->addLayout(grid);

    m_pDeGhostGradientSlider = MakeSlider(
        m_pDeGhostGroupBox, Tr("Gradientengröße"), Tr("klein"), Tr("groß"), QStringLiteral("%"), 1, 100, 5, 1,
        QStringLiteral("stop:0 #7f7f7f, stop:0.17 #afafaf, stop:0.32 #7f7f7f, stop:0.44 #cfcfcf, stop:0.55 #7f7f7f, "
                       "stop:0.65 #efefef, stop:0.74 #6f6f6f, stop:0.82 #ffffff, stop:0.89 #5f5f5f, stop:0.95 #ffffff, "
                       "stop:1.00 #3f3f3f"),
        "RAW DeGhost Gradient Slider", 0.5f);
    m_pDeGhostGradientMinimumSlider = MakeSlider(
        m_pDeGhostGroupBox, Tr("Gradientenuntergrenze"), Tr("gering"), Tr("hoch"), QStringLiteral("%"), 0, 100, 5, 1,
        QStringLiteral("stop:0 #0f0f0f, stop:0.33 #2f2f2f, stop:0.66 #7f7f7f, stop:1.00 #efefef"),
        "RAW DeGhost GradientMinimum Slider", 0.0f);
    box->addWidget(m_pDeGhostGradientSlider);
    box->addWidget(m_pDeGhostGradientMinimumSlider);
    ContentLayout()->addWidget(m_pDeGhostGroupBox);

    // The group and the check boxes are connected by clicked, which Qt emits for user action but
    // not for setChecked(). Code can therefore set them without raising the question or starting
    // an analysis.
    connect(m_pDeGhostGroupBox, &QGroupBox::clicked, this, &HDROperatorDockWidget::deGhostGroupBoxClicked);
    connect(m_pDeGhostLocalCheckBox, &QCheckBox::clicked, this, &HDROperatorDockWidget::deGhostLocalCheckBoxClicked);
    connect(m_pDeGhostLocalComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::deGhostLocalComboBoxIndexChanged);
    connect(m_pDeGhostPanoramaCheckBox, &QCheckBox::clicked, this, &HDROperatorDockWidget::deGhostPanoramaCheckBoxClicked);
    connect(m_pDeGhostSlider, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::deGhostSliderValueChanged);
    connect(m_pDeGhostBlendSlider, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::deGhostBlendSliderValueChanged);
    connect(m_pDeGhostGradientComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::deGhostGradientComboBoxIndexChanged);
    connect(m_pDeGhostGradientSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::deGhostGradientSliderValueChanged);
    connect(m_pDeGhostGradientMinimumSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::deGhostGradientMinimumSliderValueChanged);
    connect(m_pDeGhostGradientResetButton, &QPushButton::clicked, this,
            &HDROperatorDockWidget::deGhostGradientResetButtonClicked);
    // In sight: the switch (off / automatic) with the search's strength and the maps' intensity; the
    // local method, the panorama switch and the gradients keep their values out of sight.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             m_pDeGhostLocalCheckBox, m_pDeGhostLocalComboBox, m_pDeGhostPanoramaCheckBox, m_pDeGhostGradientResetButton,
             m_pDeGhostGradientTitleLabel, m_pDeGhostGradientComboBox, m_pDeGhostGradientLabel, m_pDeGhostGradientSlider,
             m_pDeGhostGradientMinimumSlider})
        hidden->hide();
    // Hidden widgets take no space in the layout, so the group's size hint, and with it the height
    // from baseHeight, covers the remaining controls only.
    for (GUI::CPushButton* b : m_pDeGhostGradientButton) b->hide();
}

void HDROperatorDockWidget::BuildDepthMapGroup(bool large)
{
    m_pDepthmapGroupBox = new QGroupBox(Tr("Tiefenkarte"), ContentWidget());
    auto* box = new QVBoxLayout(m_pDepthmapGroupBox);
    m_pDepthmapInvertButton = MakeButton(m_pDepthmapGroupBox, "ExposureSeriesInvertOrder",
                                         "tooltip Tiefenkarte invertieren checkbox", 0, large ? 36 : 28, true);
    m_pDepthmapInvertButton->setText(QStringLiteral("  ") + Tr("Tiefenkarte invertieren"));
    m_pDepthmapSmoothSlider = MakeSlider(
        m_pDepthmapGroupBox, Tr("Depthmap Glättung"), QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("%"), 0, 100,
        10, 1, QString(), "Tooltip Depthmap Smooth Slider", 0.4f);
    m_pDepthmapSmoothSlider->setGrooveGradient(QStringLiteral(
        "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 #afafaf, "
        "stop:0.45 #4f4f4f, stop:0.56 #9f9f9f, stop:0.68 #5f5f5f, stop:0.82 #8f8f8f, stop:1 #6f6f6f"));
    m_pDepthmapErodeSlider = MakeSlider(
        m_pDepthmapGroupBox, Tr("Depthmap Erode"), QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("%"), 0, 100, 10,
        1, QString(), "Tooltip Depthmap Erode Slider", 0.2f);
    m_pDepthmapErodeSlider->setGrooveGradient(QStringLiteral(
        "stop:0 #5f5f5f, stop:0.18 #9f9f9f, stop:0.32 #5f5f5f, stop:0.44 #9f9f9f, stop:0.55 #5f5f5f, stop:0.65 #9f9f9f, "
        "stop:0.74 #5f5f5f, stop:0.82 #9f9f9f, stop:0.89 #5f5f5f, stop:0.95 #9f9f9f, stop:1 #5f5f5f"));
    m_pDepthmapSaveButton = MakeButton(m_pDepthmapGroupBox, "TiefenkarteSpeichern", "tooltip Tiefenkarte speichern button",
                                       0, large ? 38 : 30, false);
    m_pDepthmapSaveButton->setText(Tr("Tiefenkarte speichern"));
    box->addWidget(m_pDepthmapInvertButton);
    box->addWidget(m_pDepthmapSmoothSlider);
    box->addWidget(m_pDepthmapErodeSlider);
    box->addWidget(m_pDepthmapSaveButton);
    ContentLayout()->addWidget(m_pDepthmapGroupBox);
    connect(m_pDepthmapInvertButton, &QPushButton::clicked, this, &HDROperatorDockWidget::depthmapInvertButtonClicked);
    connect(m_pDepthmapSmoothSlider, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::depthmapSmoothSliderValueChanged);
    connect(m_pDepthmapErodeSlider, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::depthmapErodeSliderValueChanged);
    connect(m_pDepthmapSaveButton, &QPushButton::clicked, this, &HDROperatorDockWidget::depthmapSaveButtonClicked);
    // Hidden from the start, yet its slider values and the invert switch are still saved and
    // loaded with the project.
    m_pDepthmapGroupBox->hide();
}

void HDROperatorDockWidget::BuildSigmoidGroup(int S, bool large)
{
    m_pSigmoidGroupBox = new QGroupBox(Tr("HDR-Dynamik"), ContentWidget());
    auto* box = new QVBoxLayout(m_pSigmoidGroupBox);
    m_pSigmoidSlider = MakeSlider(m_pSigmoidGroupBox, Tr("Kompression"), QStringLiteral("-"), QStringLiteral("+"),
                                  QStringLiteral("%"), -100, 100, 10, 1, QStringLiteral(" "), "HDR Dynamik Slider Tooltip", 0.5f);
    connect(m_pSigmoidSlider, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::sigmoidSliderValueChanged);
    box->addWidget(m_pSigmoidSlider);
    auto* row = new QHBoxLayout();
    // The table pairs each button's member with its slot, so the loop can connect them all through
    // a pointer to a member function.
    struct {
        QPushButton** member;
        const char* text;
        const char* tooltip;
        void (HDROperatorDockWidget::*slot)();
    } const buttons[] = {
        {&m_pSigmoidDarkButton, QT_TR_NOOP("Hochkontrast"), QT_TR_NOOP("Tooltip Sigmoid Hochkontrast Button"), &HDROperatorDockWidget::sigmoidDarkButtonClicked},
        {&m_pSigmoidOptimalButton, QT_TR_NOOP("Optimal"), QT_TR_NOOP("Tooltip Sigmoid Optimal Button"), &HDROperatorDockWidget::sigmoidOptimalButtonClicked},
        {&m_pSigmoidBrightButton, QT_TR_NOOP("Komprimiert"), QT_TR_NOOP("Tooltip Sigmoid Komprimiert Button"), &HDROperatorDockWidget::sigmoidBrightButtonClicked},
    };
    for (const auto& b : buttons) {
        auto* button = new QPushButton(Tr(b.text), m_pSigmoidGroupBox);
        button->setFixedSize(S / 3 + 75, large ? 32 : 24);
        button->setToolTip(ToolTipOf(b.tooltip));
        connect(button, &QPushButton::clicked, this, b.slot);
        row->addWidget(button);
        *b.member = button;
    }
    box->addLayout(row);
    m_pSigmoidLabel = new QLabel(m_pSigmoidGroupBox);
    // Fixed before the first drawing, because updateSigmoidPreview makes its picture exactly as
    // large as the label. On a large screen that is 486 by 337 pixels; 3 * S / 4 is an integer
    // division.
    m_pSigmoidLabel->setFixedSize(S + 236, 3 * S / 4 + 150);
    m_pSigmoidLabel->setToolTip(ToolTipOf("tooltip HDR Dynamik Label Tooltip"));
    m_pDynamicRangeLabel = new QLabel(m_pSigmoidGroupBox);
    m_pDynamicRangeLabel->setFixedSize(S + 236, large ? 32 : 24);
    m_pDynamicRangeLabel->setToolTip(ToolTipOf("tooltip HDR Dynamik anzeige"));
    box->addWidget(m_pSigmoidLabel);
    box->addWidget(m_pDynamicRangeLabel);
    ContentLayout()->addWidget(m_pSigmoidGroupBox);
    // Needs the slider and the label, so it comes after both are made.
    updateSigmoidPreview();
    m_pDynamicRangeLabel->hide();
    m_pSigmoidGroupBox->hide();
}

// ---- Operator, parameters and presets

QString HDROperatorDockWidget::currentKernelName() const
{
    const QListWidgetItem* item = m_pOperatorListWidget->currentItem();
    // Falls back to the first row when nothing is selected, just as getOperatorParameters does.
    // The two fallbacks must agree, or the kernel name and the parameter block would describe
    // different operators. An empty list gives an empty name.
    if (item == nullptr && m_pOperatorListWidget->count() > 0) item = m_pOperatorListWidget->item(0);
    return item != nullptr ? item->data(Qt::UserRole).toString() : QString();
}

void HDROperatorDockWidget::getOperatorParameters(float* block) const
{
    // The caller must supply room for kSlots * 256 floats. Clearing all of it means that slots
    // without a slider, and the whole block when there is no operator, read as 0.
    std::memset(block, 0, sizeof(float) * kSlots * 256);
    int row = m_pOperatorListWidget->currentRow();
    if (row < 0 && m_iOperatorCount > 0) row = 0;
    if (row < 0 || row >= m_iOperatorCount) return;
    // Each slot owns a run of 256 floats and only the first of them is set; slot 2, for example,
    // goes to block[512].
    for (int i = 0; i < kSlots; ++i)
        if (const HDRSlider* slider = m_pParameterSliders[size_t(row)][size_t(i)]) block[i * 256] = slider->valueRel();
}

// Uses the same entry as BuildPresetGroup. If another entry was selected, the box's signal runs
// comboBoxIndexChanged, which loads the preset and selects its operator.
void HDROperatorDockWidget::ResetPreset() { m_pPresetComboBox->setCurrentIndex(std::min(3, m_pPresetComboBox->count() - 1)); }

void HDROperatorDockWidget::resetAllParameters()
{
    for (int row = 0; row < m_iOperatorCount; ++row) resetOperatorParameters(row);
    // Row 1 is the operator of the preset entry selected at the start. The sliders are reset
    // before this, since a row change runs operatorSelected, which compares their values with the
    // preset.
    m_pOperatorListWidget->setCurrentRow(m_iOperatorCount >= 2 ? 1 : 0);
    m_pSigmoidSlider->resetToDefault();
    // Called here explicitly, so the curve matches the slider regardless of which signals the
    // reset sent.
    updateSigmoidPreview();
}

void HDROperatorDockWidget::resetOperatorParameters(int row)
{
    if (row < 0 || row >= m_iOperatorCount) return;
    for (HDRSlider* slider : m_pParameterSliders[size_t(row)]) {
        if (slider == nullptr) continue;
        // Keeps a reset of several sliders from emitting one update for each. The caller announces
        // the change once when all slots are done.
        const QSignalBlocker blocker(slider);
        slider->resetToDefault();
    }
}

void HDROperatorDockWidget::comboBoxIndexChanged(int index)
{
    const std::vector<SHDRPreset>& table = PresetTable();
    // Entry i uses record i + 1, so the largest valid index is the table size minus 2. An index of
    // -1, sent when the box becomes empty, is dropped here too.
    if (index < 0 || size_t(index) + 1 >= table.size()) return;
    const SHDRPreset& preset = table[size_t(index) + 1];
    const int op = preset.op;
    if (op < 0 || op >= m_iOperatorCount) return;
    // A preset describes slots 0 to 4 only; sliders in higher slots keep their values. The blocker
    // stops parameterSliderValueChanged from judging a preset that is only partly loaded.
    for (int k = 0; k < 5; ++k)
        if (HDRSlider* slider = m_pParameterSliders[size_t(op)][size_t(k)]) {
            const QSignalBlocker blocker(slider);
            slider->setValueRel(preset.values[k]);
        }
    // Must follow the slider values. A row change runs operatorSelected at once, and its
    // presetModified check has to find the preset's values already in place.
    m_pOperatorListWidget->setCurrentRow(op);
    updateSmoothingList();
    // Needed for presets of the operator that is already selected, where the list emits no row
    // change. When the row does change, operatorSelected has sent an update as well.
    emit operatorUpdated();
}

bool HDROperatorDockWidget::presetModified() const
{
    const std::vector<SHDRPreset>& table = PresetTable();
    const int index = m_pPresetComboBox->currentIndex();
    // Without a valid entry there is nothing to compare with, so the state counts as modified.
    if (index < 0 || size_t(index) + 1 >= table.size()) return true;
    const SHDRPreset& preset = table[size_t(index) + 1];
    bool modified = false;
    // Sliders are compared exactly, without the 0.01 tolerance that updateSmoothingList uses.
    // Slots without a slider cannot differ and are passed over.
    if (preset.op >= 0 && preset.op < m_iOperatorCount)
        for (int k = 0; k < 5; ++k)
            if (const HDRSlider* slider = m_pParameterSliders[size_t(preset.op)][size_t(k)])
                modified |= slider->valueRel() != preset.values[k];
    // Matching values are not enough: if another operator is selected, the preset no longer
    // describes the current state and the answer is true.
    return preset.op == m_pOperatorListWidget->currentRow() ? modified : true;
}

void HDROperatorDockWidget::operatorSelected(int)
{
    if (presetModified()) m_pPresetComboBox->setCurrentIndex(0);
    // The smoothing entries depend on the operator and its slot 4, so the box is rebuilt for the
    // new row.
    updateSmoothingList();
    if (const QListWidgetItem* item = m_pOperatorListWidget->currentItem()) m_pParameterGroupBox->setTitle(item->text());
    emit operatorUpdated();
}

void HDROperatorDockWidget::parameterSliderValueChanged()
{
    if (presetModified()) m_pPresetComboBox->setCurrentIndex(0);
    // The moved slider may have been slot 4, and then the smoothing box has to show a different
    // entry or "individuell".
    updateSmoothingList();
    emit operatorUpdated();
}

void HDROperatorDockWidget::itemDoubleClicked(QListWidgetItem* item)
{
    // The reset is silent, so the call below does the follow-up work and sends one update for all
    // slots. The reset action of the context menu arrives here too.
    if (item != nullptr) resetOperatorParameters(m_pOperatorListWidget->row(item));
    parameterSliderValueChanged();
}

void HDROperatorDockWidget::listItemEntered(QListWidgetItem* item)
{
    if (item == nullptr) return;
    // The list has one tooltip for all rows, so it is replaced whenever the mouse enters another
    // row. The catalogue key is "tooltip " followed by the kernel name.
    m_pOperatorListWidget->setToolTip(ToolTip(CatalogueTr(QStringLiteral("tooltip ") + item->data(Qt::UserRole).toString())));
}

void HDROperatorDockWidget::updateSmoothingList()
{
    const QListWidgetItem* item = m_pOperatorListWidget->currentItem();
    m_pSmoothingGroupBox->setTitle((item != nullptr ? item->text() : QString()) + QStringLiteral(" ") + Tr("Glättung"));
    // Clearing and refilling the box changes its index several times. Without the blocker
    // smoothingSelected would run and write a value into slot 4 that the user never chose.
    const QSignalBlocker blocker(m_pSmoothingComboBox);
    m_pSmoothingComboBox->clear();
    m_pSmoothingComboBox->addItem(Tr("individuell"), -1.0f);
    const int row = m_pOperatorListWidget->currentRow();
    // Operator 0 offers no smoothing choice, and neither does a missing selection. The box then
    // holds just "individuell" and is disabled.
    if (row == 0 || row < 0 || row >= m_iOperatorCount) {
        m_pSmoothingComboBox->setEnabled(false);
        return;
    }
    m_pSmoothingComboBox->setEnabled(true);
    const float values[4] = {0.0f, 0.25f, 0.5f, 0.75f};
    const char* texts[4] = {QT_TR_NOOP("scharf"), QT_TR_NOOP("normal"), QT_TR_NOOP("weich"), QT_TR_NOOP("sehr weich")};
    for (int i = 0; i < 4; ++i) m_pSmoothingComboBox->addItem(Tr(texts[i]), values[i]);
    if (const HDRSlider* slot4 = m_pParameterSliders[size_t(row)][4]) {
        // The value nearest within 0.01 picks the entry, one further on because entry 0 is
        // "individuell". A slot 4 value of 0.25 selects entry 2, "normal", while 0.2 matches none
        // and leaves the box on "individuell".
        const float v = slot4->valueRel();
        for (int i = 0; i < 4; ++i)
            if (std::fabs(values[i] - v) <= 0.01f) {
                m_pSmoothingComboBox->setCurrentIndex(i + 1);
                break;
            }
    }
}

void HDROperatorDockWidget::smoothingSelected(int index)
{
    // Entry 0 describes a value without a name and carries -1 as data, so it must not be written
    // to the slider.
    if (index <= 0) return;
    const int row = m_pOperatorListWidget->currentRow();
    if (row >= 0 && row < m_iOperatorCount)
        if (HDRSlider* slot4 = m_pParameterSliders[size_t(row)][4]) {
            const QSignalBlocker blocker(slot4);
            slot4->setValueRel(m_pSmoothingComboBox->itemData(index).toFloat());
        }
    {
        // Without the blocker the change to entry 0 would run comboBoxIndexChanged, which loads
        // that entry's preset and selects its operator, undoing the smoothing just chosen.
        const QSignalBlocker blocker(m_pPresetComboBox);
        m_pPresetComboBox->setCurrentIndex(0);
    }
    emit operatorUpdated();
}

// ---- Fusion and dynamics

void HDROperatorDockWidget::hdrFusionButtonClicked()
{
    // The fusion box holds the actual choice and the two buttons only mirror it. When its index
    // changes, its own slot emits operatorUpdatedForced, so nothing is emitted here.
    if (sender() == m_pHDRMode1Button) m_pFusionComboBox->setCurrentIndex(0);
    if (sender() == m_pHDRMode2Button) m_pFusionComboBox->setCurrentIndex(1);
    // Also needed when the active mode is clicked again. The click has unchecked that button, the
    // box index does not change, and this call puts the check mark back.
    updateFusionButtons();
}

void HDROperatorDockWidget::updateFusionButtons()
{
    // Safe to call from code, as setChecked() does not emit clicked and so cannot lead back to
    // hdrFusionButtonClicked.
    const bool integral = m_pFusionComboBox->currentIndex() != 0;
    m_pHDRMode1Button->setChecked(!integral);
    m_pHDRMode2Button->setChecked(integral);
    m_pScenarioLabel->setVisible(integral);
    m_pFusionMetricComboBox->setVisible(integral);
}

void HDROperatorDockWidget::fusionComboBoxIndexChanged(int index)
{
    if (MP_UI_GetVerbose() != 0) std::cout << "fusionComboBoxIndexChanged: " << index << std::endl;
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::fusionMetricComboBoxIndexChanged(int index)
{
    if (MP_UI_GetVerbose() != 0) std::cout << "fusionMetricComboBoxIndexChanged: " << index << std::endl;
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::hdrFusionSumButtonClicked()
{
    GUI::CPushButton* sums[3] = {m_pFusionSum1Button, m_pFusionSum2Button, m_pFusionSum3Button};
    // Makes the three sum buttons exclude one another while still allowing none: pressing the
    // checked one again releases it. A QButtonGroup in exclusive mode would not permit that.
    // setChecked() emits no clicked, so the slot does not call itself.
    for (GUI::CPushButton* clicked : sums)
        if (sender() == clicked && clicked->isChecked())
            for (GUI::CPushButton* other : sums)
                if (other != clicked) other->setChecked(false);
    emit operatorUpdatedForced();
}

float HDROperatorDockWidget::sigmoidFraction() const { return m_pSigmoidSlider->valueRel(); }

SFusionSettings HDROperatorDockWidget::fusionSettings() const
{
    SFusionSettings f;
    f.fusion = m_pFusionComboBox->currentIndex() == 1 ? SFusionSettings::eINTEGRAL : SFusionSettings::eDISCRETE;
    // An empty selection, index -1, is reported as metric 0.
    f.metric = std::max(m_pFusionMetricComboBox->currentIndex(), 0);
    const GUI::CPushButton* sums[3] = {m_pFusionSum1Button, m_pFusionSum2Button, m_pFusionSum3Button};
    // The sum is stored as 1, 2 or 3 for the checked button. With none checked the field keeps the
    // default it has in SFusionSettings.
    for (int i = 0; i < 3; ++i)
        if (sums[i]->isChecked()) f.fusionSum = i + 1;
    f.sharp = m_pFusionSharpButton->isChecked();
    f.dynamics = sigmoidFraction();
    return f;
}

void HDROperatorDockWidget::showFusionSettings(const SFusionSettings& f)
{
    // The counterpart of fusionSettings. The blockers stop the boxes and the slider from
    // requesting a merge while stored settings are merely shown.
    const QSignalBlocker b1(m_pFusionComboBox), b2(m_pFusionMetricComboBox), b3(m_pSigmoidSlider);
    m_pFusionComboBox->setCurrentIndex(f.fusion == SFusionSettings::eINTEGRAL ? 1 : 0);
    // Limits a metric outside the box to the nearest entry, 0 to 6 with the seven entries added in
    // BuildMethodGroups.
    m_pFusionMetricComboBox->setCurrentIndex(std::clamp(f.metric, 0, m_pFusionMetricComboBox->count() - 1));
    GUI::CPushButton* sums[3] = {m_pFusionSum1Button, m_pFusionSum2Button, m_pFusionSum3Button};
    // A fusionSum other than 1 to 3 matches no button and leaves all three released.
    for (int i = 0; i < 3; ++i) {
        const QSignalBlocker b(sums[i]);
        sums[i]->setChecked(f.fusionSum == i + 1);
    }
    {
        const QSignalBlocker b(m_pFusionSharpButton);
        m_pFusionSharpButton->setChecked(f.sharp);
    }
    m_pSigmoidSlider->setValueRel(f.dynamics);
    // The blocked signals would have kept nothing else in step, so the mode buttons, the scenario
    // row and the curve are refreshed by hand.
    updateFusionButtons();
    updateSigmoidPreview();
}

void HDROperatorDockWidget::sigmoidSliderValueChanged()
{
    updateSigmoidPreview();
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::sigmoidDarkButtonClicked()
{
    if (SeriesHost().HasStatistics()) SeriesHost().AddStatistic(QStringLiteral("m_iHDRDynamicHighUsed"), 1);
    // The power decides how strongly a bright picture lowers the slider. For a mean luminance of
    // 0.5, 6.0 gives about 0.016, 2.2 about 0.218 and 0.5 about 0.707.
    optimizeSigmoid(6.0f);
}

void HDROperatorDockWidget::sigmoidOptimalButtonClicked()
{
    if (SeriesHost().HasStatistics()) SeriesHost().AddStatistic(QStringLiteral("m_iHDRDynamicOptimalUsed"), 1);
    optimizeSigmoid(2.2f);
}

void HDROperatorDockWidget::sigmoidBrightButtonClicked()
{
    if (SeriesHost().HasStatistics()) SeriesHost().AddStatistic(QStringLiteral("m_iHDRDynamicCompressedUsed"), 1);
    optimizeSigmoid(0.5f);
}

// Repeats measuring the current picture, setting the slider to (1 - luminance) to the given power,
// and requesting a merge, until the luminance settles or ten passes are done. The view state and
// preview mode are put back afterwards, so no early return may be added between the first and the
// last emit.
void HDROperatorDockWidget::optimizeSigmoid(float power)
{
    emit saveViewStateRequested();
    // Remembers whether preview mode was switched on here, so that a mode the user had already
    // chosen is not toggled off at the end.
    bool switched = false;
    if (!PreviewMode() &&
        GUI::SecurityQuery(this, Tr("HDR-Dynamik Optimierung"),
                           Tr("Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll "
                              "dieser zwischenzeitlich aktiviert werden?"),
                           Tr("Ja"), Tr("Nein"))) {
        emit previewModeToggleRequested();
        switched = true;
    }
    // Starts far outside the luminance range, so the first pass cannot look settled and at least
    // two are made.
    float previous = -1.0f;
    for (int pass = 0; pass < 10; ++pass) {
        // Stays 0 without a series or a picture. The slider then goes to 1, and the second pass
        // finds no change and ends the loop.
        float luminance = 0.0f;
        if (CExposureSeries* series = g_pCurrentExposureSeries) {
            int width = 0, height = 0;
            if (const uint16_t* image = series->CurrentPicture(width, height))
                luminance = MP_GetMeanLuminance(float(width), float(height), image);
        }
        {
            // The slider's own slot would emit operatorUpdatedForced too, and each pass would then
            // ask for two merges.
            const QSignalBlocker blocker(m_pSigmoidSlider);
            m_pSigmoidSlider->setValueRel(std::pow(1.0f - luminance, power));
        }
        updateSigmoidPreview();
        // The next pass measures the picture that is current after this emit, so the loop can only
        // converge when the receivers finish their merge before returning.
        emit operatorUpdatedForced();
        // Compared with the previous pass and not with a target: two measurements at most 0.01
        // apart mean that another pass would hardly move the slider.
        if (std::fabs(previous - luminance) <= 0.01f) break;
        previous = luminance;
    }
    if (switched) emit previewModeToggleRequested();
    emit restoreViewStateRequested();
}

void HDROperatorDockWidget::updateSigmoidPreview()
{
    if (m_pSigmoidLabel == nullptr) return;
    const int width = m_pSigmoidLabel->width(), height = m_pSigmoidLabel->height();
    if (width <= 0 || height <= 0) return;
    QImage picture(width, height, QImage::Format_ARGB32);
    // The third size argument is the line length in pixels. It equals the width because 32-bit
    // lines of a QImage carry no padding.
    MP_DrawSigmoidPreview(reinterpret_cast<uint32_t*>(picture.bits()), width, height, width, m_pSigmoidSlider->valueRel());
    m_pSigmoidLabel->setPixmap(QPixmap::fromImage(picture));
}

void HDROperatorDockWidget::updateDynamicRangeLabel()
{
    const CExposureSeries* series = g_pCurrentExposureSeries;
    if (series == nullptr) return;
    // A dock that was given no function for this question behaves as if the preview button were
    // visible.
    const bool buttonVisible = !m_PreviewButtonVisible || m_PreviewButtonVisible();
    if (PreviewMode() && buttonVisible) {
        m_pDynamicRangeLabel->setText(Tr("Dynamik: nur im Vollbild-Modus"));
        return;
    }
    const double d = series->m_fDynamicRange;
    // Shown as a ratio and in stops, with one added before the logarithm so that a range of 0
    // gives 0 EV. A range of 1023 reads "1023:1" and "10.00 EV".
    m_pDynamicRangeLabel->setText(Tr("Dynamik:") + QString::asprintf(" %.0lf:1 ", d) + QStringLiteral("(") +
                                  QString::asprintf("%5.2f", std::log2(d + 1.0)) + QStringLiteral(" EV)"));
}

void HDROperatorDockWidget::updateParameterStackStyle()
{
    if (m_pParameterStack == nullptr) return;
    m_pParameterStack->setStyleSheet(
        GUI::Style().applyStyleSheetPlaceholders(QStringLiteral("QWidget { background-color: transparent; }")));
}

// ---- De-ghosting and depth map

std::vector<QObject*> HDROperatorDockWidget::deGhostControls(bool withGradientBox) const
{
    // The widgets to silence when de-ghosting values are set from code. The group box is not among
    // them, since its slot listens to clicked, which setChecked() does not emit. The gradient box
    // is optional because only loading a project changes it.
    std::vector<QObject*> controls{m_pDeGhostLocalCheckBox, m_pDeGhostLocalComboBox, m_pDeGhostBlendSlider,
                                   m_pDeGhostSlider,        m_pDeGhostPanoramaCheckBox, m_pDeGhostGradientSlider,
                                   m_pDeGhostGradientMinimumSlider};
    for (QObject* b : m_pDeGhostGradientButton) controls.push_back(b);
    if (withGradientBox) controls.push_back(m_pDeGhostGradientComboBox);
    return controls;
}

void HDROperatorDockWidget::updateLocalMethodEnabled()
{
    // The method can be chosen only while both the local switch and the whole correction are on,
    // so this has to be called after either of them changes.
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostLocalCheckBox->isChecked() && m_pDeGhostGroupBox->isChecked());
}

void HDROperatorDockWidget::syncRawDevelopmentWindow()
{
    HDRRAWDevelopmentWindow* w = m_RawWindow ? m_RawWindow() : nullptr;
    if (w == nullptr) return;
    {
        // The window is only receiving a copy, so its widgets must not report these values as
        // changes of their own. The region buttons and the gradient box are not part of the copy.
        const QSignalBlocker b1(w->m_pDeGhostGroupBox), b2(w->m_pDeGhostLocalCheckBox), b3(w->m_pDeGhostLocalComboBox),
            b4(w->m_pDeGhostBlendSlider), b5(w->m_pDeGhostSlider), b6(w->m_pDeGhostPanoramaCheckBox),
            b7(w->m_pDeGhostGradientSlider), b8(w->m_pDeGhostGradientMinimumSlider);
        w->m_pDeGhostGroupBox->setChecked(m_pDeGhostGroupBox->isChecked());
        w->m_pDeGhostLocalCheckBox->setChecked(m_pDeGhostLocalCheckBox->isChecked());
        w->m_pDeGhostLocalComboBox->setCurrentIndex(m_pDeGhostLocalComboBox->currentIndex());
        w->m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostLocalCheckBox->isChecked() && m_pDeGhostGroupBox->isChecked());
        w->m_pDeGhostBlendSlider->setValueRel(m_pDeGhostBlendSlider->valueRel());
        w->m_pDeGhostSlider->setValueRel(m_pDeGhostSlider->valueRel());
        w->m_pDeGhostPanoramaCheckBox->setChecked(m_pDeGhostPanoramaCheckBox->isChecked());
        w->m_pDeGhostGradientSlider->setValueRel(m_pDeGhostGradientSlider->valueRel());
        w->m_pDeGhostGradientMinimumSlider->setValueRel(m_pDeGhostGradientMinimumSlider->valueRel());
    }
    // Stands outside the block above on purpose: the window's widgets can signal again when it is
    // told, once, that all values have arrived.
    w->deGhostCopiedFromDock();
}

void HDROperatorDockWidget::SetDeGhostValuesFromRAWDevelopment()
{
    SetAlignmentFromRAWDevelopment();
    const HDRRAWDevelopmentWindow* w = m_RawWindow ? m_RawWindow() : nullptr;
    // The blockers live until the method returns. Without them the local method box alone would
    // start syncAndAnalyse in the middle, writing dock values that are not yet updated back into
    // the window and requesting an analysis.
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (QObject* control : deGhostControls(false)) blockers.push_back(std::make_unique<QSignalBlocker>(control));
    if (w != nullptr) {
        m_pDeGhostGroupBox->setChecked(w->m_pDeGhostGroupBox->isChecked());
        m_pDeGhostLocalCheckBox->setChecked(w->m_pDeGhostLocalCheckBox->isChecked());
        m_pDeGhostLocalComboBox->setCurrentIndex(w->m_pDeGhostLocalComboBox->currentIndex());
    }
    updateLocalMethodEnabled();
    if (w != nullptr) {
        m_pDeGhostBlendSlider->setValueRel(w->m_pDeGhostBlendSlider->valueRel());
        m_pDeGhostSlider->setValueRel(w->m_pDeGhostSlider->valueRel());
        m_pDeGhostPanoramaCheckBox->setChecked(w->m_pDeGhostPanoramaCheckBox->isChecked());
    }
    // The window's values say nothing about a region, so the buttons are cleared even when there
    // is no window.
    for (GUI::CPushButton* b : m_pDeGhostGradientButton) b->setChecked(false);
    if (w != nullptr) {
        m_pDeGhostGradientSlider->setValueRel(w->m_pDeGhostGradientSlider->valueRel());
        m_pDeGhostGradientMinimumSlider->setValueRel(w->m_pDeGhostGradientMinimumSlider->valueRel());
    }
}

void HDROperatorDockWidget::syncAndAnalyse()
{
    // The window gets the values first, so that an analysis which reads them there works with the
    // new state.
    syncRawDevelopmentWindow();
    emit deGhostAnalyseRequested();
}

void HDROperatorDockWidget::deGhostGroupBoxClicked()
{
    syncRawDevelopmentWindow();
    updateLocalMethodEnabled();
    // Clicks that arrive while the group is not on screen neither ask nor request anything; the
    // window and the method box are already updated by then.
    if (!m_pDeGhostGroupBox->isVisible()) return;
    const bool on = m_pDeGhostGroupBox->isChecked();
    const QString title = on ? Tr("automatische Geisterbildkorrektur aktivieren?") : Tr("automatische Geisterbildkorrektur deaktivieren?");
    const QString text =
        on ? Tr("Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?")
           : Tr("Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?");
    if (!GUI::SecurityQuery(this, title, text, Tr("Ja"), Tr("Nein"))) {
        // Qt has toggled the box before this slot runs, so answering no has to turn it back.
        // setChecked() emits no clicked, hence the question is not asked again.
        m_pDeGhostGroupBox->setChecked(!on);
        updateLocalMethodEnabled();
        return;
    }
    if (on)
        emit deGhostAnalyseRequested();
    else
        emit deGhostClearRequested();
}

void HDROperatorDockWidget::deGhostLocalCheckBoxClicked()
{
    syncRawDevelopmentWindow();
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostLocalCheckBox->isChecked());
    emit deGhostAnalyseRequested();
}

void HDROperatorDockWidget::deGhostLocalComboBoxIndexChanged(int) { syncAndAnalyse(); }
void HDROperatorDockWidget::deGhostPanoramaCheckBoxClicked() { syncAndAnalyse(); }
void HDROperatorDockWidget::deGhostSliderValueChanged() { syncAndAnalyse(); }

void HDROperatorDockWidget::deGhostBlendSliderValueChanged()
{
    syncRawDevelopmentWindow();
    // The intensity needs a new merge but no new analysis, unlike the other de-ghosting sliders.
    // Without a series there is nothing to merge.
    if (g_pCurrentExposureSeries != nullptr) emit mergeForcedRequested();
}

void HDROperatorDockWidget::deGhostGradientComboBoxIndexChanged(int index)
{
    // Separators and an index of -1 have no item data, and the user entry has code -1. In these
    // cases the buttons and sliders keep their values and only the synchronisation and the
    // analysis follow.
    const QVariant data = m_pDeGhostGradientComboBox->itemData(index);
    if (data.isValid()) {
        const int code = data.toInt();
        if (code >= 0) {
            for (GUI::CPushButton* b : m_pDeGhostGradientButton) b->setChecked(false);
            // Without the blockers the sliders would run gradientChangedByHand, which sets the box
            // back to the user entry and so drops the preset just picked.
            const QSignalBlocker b1(m_pDeGhostGradientSlider), b2(m_pDeGhostGradientMinimumSlider);
            if (code == 0) m_pDeGhostGradientSlider->setValueRel(0.494f);
            if (code >= 1 && code <= 18) {
                // Codes come in groups of three per region, strong to weak. Code 7 gives region (7
                // - 1) / 3 = 2, which is button 3, the left side, and size (7 - 1) % 3 = 0, which
                // is 0.744. Code 5 gives button 1, the top, and 0.494.
                m_pDeGhostGradientButton[kRegionButton[(code - 1) / 3] - 1]->setChecked(true);
                const float sizes[3] = {0.744f, 0.494f, 0.244f};
                m_pDeGhostGradientSlider->setValueRel(sizes[(code - 1) % 3]);
            }
            m_pDeGhostGradientMinimumSlider->setValueRel(0.0f);
        }
    }
    syncAndAnalyse();
}

void HDROperatorDockWidget::gradientChangedByHand()
{
    {
        // A manual change no longer matches a named preset, so the box shows the user entry. The
        // blocker keeps the box's slot from requesting a second analysis.
        const QSignalBlocker blocker(m_pDeGhostGradientComboBox);
        m_pDeGhostGradientComboBox->setCurrentIndex(0);
    }
    syncAndAnalyse();
}

void HDROperatorDockWidget::deGhostGradientButtonClicked() { gradientChangedByHand(); }
void HDROperatorDockWidget::deGhostGradientSliderValueChanged() { gradientChangedByHand(); }
void HDROperatorDockWidget::deGhostGradientMinimumSliderValueChanged() { gradientChangedByHand(); }

void HDROperatorDockWidget::deGhostGradientResetButtonClicked()
{
    {
        const QSignalBlocker blocker(m_pDeGhostGradientComboBox);
        m_pDeGhostGradientComboBox->setCurrentIndex(2);
    }
    for (GUI::CPushButton* b : m_pDeGhostGradientButton) b->setChecked(false);
    {
        // Both sliders are reset silently, so the reset ends in the single analysis requested
        // below.
        const QSignalBlocker b1(m_pDeGhostGradientSlider), b2(m_pDeGhostGradientMinimumSlider);
        m_pDeGhostGradientSlider->resetToDefault();
        m_pDeGhostGradientMinimumSlider->resetToDefault();
    }
    syncAndAnalyse();
}

void HDROperatorDockWidget::deGhostGradientLabelUpdate()
{
    if (m_pDeGhostGradientLabel == nullptr) return;
    const int width = m_pDeGhostGradientLabel->width(), height = m_pDeGhostGradientLabel->height();
    if (width <= 0 || height <= 0) return;
    // Slider positions are converted once, ahead of the loops, as they are the same for every
    // pixel.
    const float exponent = MP_GetDeGhostGradientExponent(m_pDeGhostGradientSlider->valueRel());
    const float floor = MP_GetDeGhostGradientCurve(m_pDeGhostGradientMinimumSlider->valueRel());
    QImage picture(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // The weight is scaled to a grey level and truncated, so 0.5 becomes 127.
            const int level = int(MP_GetDeGhostGradientWeight(0, exponent, floor, float(x), float(y), width, height) * 255.0f);
            line[x] = qRgba(level, level, level, 255);
        }
    }
    // Set only when the picture changed: the label's own paint calls this.
    const QPixmap pixmap = QPixmap::fromImage(picture);
    // Both sides pass through QPixmap before they are compared. A format conversion on the way
    // thus affects both alike and cannot make equal pictures look different, which would have the
    // label repaint without end.
    if (m_pDeGhostGradientLabel->pixmap().toImage() != pixmap.toImage()) m_pDeGhostGradientLabel->setPixmap(pixmap);
}

void HDROperatorDockWidget::depthmapInvertButtonClicked() { emit operatorUpdatedForced(); }
void HDROperatorDockWidget::depthmapSmoothSliderValueChanged() { emit operatorUpdatedForced(); }
void HDROperatorDockWidget::depthmapErodeSliderValueChanged() { emit operatorUpdatedForced(); }
void HDROperatorDockWidget::depthmapSaveButtonClicked() { emit depthMapSaveRequested(); }

// ---- Host send-to buttons

void HDROperatorDockWidget::setImportApplication(const QString& host, const QString& pluginType)
{
    m_strImportApplication = host;
    m_strImportPluginType = pluginType;
    // The host names are compared exactly, so at most one of the three export buttons shows. The
    // cancel button depends on the plugin type alone and can appear without any of them.
    m_pExportLRButton->setVisible(host == QLatin1String("Lightroom"));
    m_pExportPSButton->setVisible(host == QLatin1String("Photoshop"));
    m_pExportPSEButton->setVisible(host == QLatin1String("Photoshop Elements"));
    m_pExportCancelButton->setVisible(pluginType == QLatin1String("FILTER"));
    updateFixedHeight();
}

void HDROperatorDockWidget::updateFixedHeight()
{
    // The dock keeps room for the preset box and the merge groups below the shown buttons.
    int height = baseHeight();
    // isHidden() is used because this also runs before the dock is on screen, when isVisible()
    // would be false for all buttons.
    for (const GUI::CPushButton* b : {m_pExportLRButton, m_pExportPSButton, m_pExportPSEButton, m_pExportCancelButton})
        if (!b->isHidden()) height += b->height() + ContentLayout()->spacing();
    setFixedHeight(height);
}

void HDROperatorDockWidget::showEvent(QShowEvent* event)
{
    // The window's style sheet, set after the dock was built, decides the groups' heights.
    updateFixedHeight();
    HDRDockWidget::showEvent(event);
}

void HDROperatorDockWidget::updateExportButtonStyles()
{
    setGreenButtonStyle(m_pExportLRButton);
    setGreenButtonStyle(m_pExportPSButton);
    setGreenButtonStyle(m_pExportPSEButton);
    setRedButtonStyle(m_pExportCancelButton);
}

void HDROperatorDockWidget::exportLRButtonClicked() { emit exportToImportApplicationRequested(); }
void HDROperatorDockWidget::exportPSButtonClicked() { emit exportToImportApplicationRequested(); }
void HDROperatorDockWidget::exportPSEButtonClicked() { emit exportToImportApplicationRequested(); }

void HDROperatorDockWidget::exportCancelButtonClicked()
{
    // Set before the signal, so that whatever handles the exit finds the value already changed.
    MP_UI_SetAskSaveProject(0);
    emit exitRequested();
}

// ---- Project keys

namespace hdr_operator_dock {

QString ParameterKey(int op, int slot)
{
    // Operator 1 with slot 4 gives "OperatorDock/Operator0001/Parameter0004". The numbers are the
    // list row and the document position, so reordering the catalogue changes which slider a
    // stored value belongs to.
    return QString::asprintf("OperatorDock/Operator%04i/Parameter%04i", op, slot);
}

const char* const kGradientButtonKeys[8] = {
    "OperatorDock/m_pDeGhostGradientButton1", "OperatorDock/m_pDeGhostGradientButton2",
    "OperatorDock/m_pDeGhostGradientButton3", "OperatorDock/m_pDeGhostGradientButton4",
    "OperatorDock/m_pDeGhostGradientButton5", "OperatorDock/m_pDeGhostGradientButton6",
    "OperatorDock/m_pDeGhostGradientButton7", "OperatorDock/m_pDeGhostGradientButton8"};

}  // namespace hdr_operator_dock

void HDROperatorDockWidget::SaveProject(QSettings* settings, const QString&)
{
    // Boxes are stored by index, not by text, which keeps projects independent of the interface
    // language but ties them to the order of the entries. Every key written here has to match one
    // read in LoadProject.
    settings->setValue(QStringLiteral("OperatorDock/Preset"), m_pPresetComboBox->currentIndex());
    settings->setValue(QStringLiteral("OperatorDock/Operator"), m_pOperatorListWidget->currentRow());
    // Covers all listed operators and not just the current one, so values set for another operator
    // survive too. Slots without a slider write no key.
    for (int op = 0; op < m_iOperatorCount; ++op)
        for (int slot = 0; slot < kSlots; ++slot)
            if (const HDRSlider* slider = m_pParameterSliders[size_t(op)][size_t(slot)])
                settings->setValue(ParameterKey(op, slot), slider->valueRel());
    settings->setValue(QStringLiteral("OperatorDock/Sigmoid"), m_pSigmoidSlider->valueRel());
    settings->setValue(QStringLiteral("OperatorDock/DepthSmooth"), m_pDepthmapSmoothSlider->valueRel());
    settings->setValue(QStringLiteral("OperatorDock/DepthErode"), m_pDepthmapErodeSlider->valueRel());
    settings->setValue(QStringLiteral("OperatorDock/DepthInverted"), m_pDepthmapInvertButton->isChecked());
    settings->setValue(QStringLiteral("OperatorDock/m_pDeGhostGroupBox"), m_pDeGhostGroupBox->isChecked());
    settings->setValue(QStringLiteral("OperatorDock/m_pDeGhostLocalCheckBox"), m_pDeGhostLocalCheckBox->isChecked());
    settings->setValue(QStringLiteral("OperatorDock/m_pDeGhostLocalComboBox"), m_pDeGhostLocalComboBox->currentIndex());
    settings->setValue(QStringLiteral("OperatorDock/m_pDeGhostBlendSlider"), m_pDeGhostBlendSlider->valueRel());
    settings->setValue(QStringLiteral("OperatorDock/m_pDeGhostSlider"), m_pDeGhostSlider->valueRel());
    settings->setValue(QStringLiteral("OperatorDock/m_pDeGhostPanoramaCheckBox"), m_pDeGhostPanoramaCheckBox->isChecked());
    settings->setValue(QStringLiteral("OperatorDock/m_pDeGhostGradientComboBox"), m_pDeGhostGradientComboBox->currentIndex());
    for (int i = 0; i < 8; ++i)
        settings->setValue(QLatin1String(kGradientButtonKeys[i]), m_pDeGhostGradientButton[i]->isChecked());
    settings->setValue(QStringLiteral("OperatorDock/m_pDeGhostGradientSlider"), m_pDeGhostGradientSlider->valueRel());
    settings->setValue(QStringLiteral("OperatorDock/m_pDeGhostGradientMinimumSlider"),
                       m_pDeGhostGradientMinimumSlider->valueRel());
}

void HDROperatorDockWidget::LoadProject(QSettings* settings, const QString&)
{
    // Held for the whole method, so loading emits none of the dock's signals and the caller has to
    // request the merge. The child widgets still run the dock's slots where they are not blocked
    // themselves.
    const QSignalBlocker dockBlocker(this);
    // Sliders are loaded before the row, because a row change runs operatorSelected and compares
    // them with the preset. A parameter missing from the project becomes 0, not its catalogue
    // default.
    for (int op = 0; op < m_iOperatorCount; ++op)
        for (int slot = 0; slot < kSlots; ++slot)
            if (HDRSlider* slider = m_pParameterSliders[size_t(op)][size_t(slot)]) {
                const QSignalBlocker blocker(slider);
                slider->setValueRel(settings->value(ParameterKey(op, slot), 0.0f).toFloat());
            }
    // A stored row or entry outside the lists selects the first, so that there is always a current
    // operator for the kernel name and the parameter block.
    int row = settings->value(QStringLiteral("OperatorDock/Operator"), 0).toInt();
    if (row < 0 || row >= m_iOperatorCount) row = 0;
    m_pOperatorListWidget->setCurrentRow(row);
    int entry = settings->value(QStringLiteral("OperatorDock/Preset"), 0).toInt();
    if (entry < 0 || entry >= m_pPresetComboBox->count()) entry = 0;
    m_pPresetComboBox->setCurrentIndex(entry);

    // Sets a slider silently from its key, or to its default when the key is absent, so that no
    // value of a previously loaded project remains.
    auto sliderKey = [settings](HDRSlider* slider, const char* key) {
        const QSignalBlocker blocker(slider);
        const QString k = QLatin1String(key);
        if (settings->contains(k))
            slider->setValueRel(settings->value(k).toFloat());
        else
            slider->resetToDefault();
    };
    sliderKey(m_pSigmoidSlider, "OperatorDock/Sigmoid");
    // The slider was set silently, so its slot did not redraw the curve.
    updateSigmoidPreview();
    sliderKey(m_pDepthmapSmoothSlider, "OperatorDock/DepthSmooth");
    sliderKey(m_pDepthmapErodeSlider, "OperatorDock/DepthErode");
    m_pDepthmapInvertButton->setChecked(settings->value(QStringLiteral("OperatorDock/DepthInverted"), false).toBool());
    {
        // SaveProject writes no key for the fusion method or metric, so loading puts both boxes on
        // their first entries. They are blocked, and the mode buttons therefore need the explicit
        // update that follows.
        const QSignalBlocker b1(m_pFusionMetricComboBox), b2(m_pFusionComboBox);
        m_pFusionMetricComboBox->setCurrentIndex(0);
        m_pFusionComboBox->setCurrentIndex(0);
    }
    updateFusionButtons();

    // Kept until the method ends. In particular the gradient box must stay silent, as its slot
    // would overwrite the region buttons and gradient sliders that have keys of their own.
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (QObject* control : deGhostControls(true)) blockers.push_back(std::make_unique<QSignalBlocker>(control));
    // First a complete set of defaults, then the stored keys on top. A project without de-ghosting
    // keys thus loads as correction off, local method on with entry 2, default sliders and the
    // whole picture as gradient.
    m_pDeGhostGroupBox->setChecked(false);
    m_pDeGhostLocalCheckBox->setChecked(true);
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    for (HDRSlider* slider : {m_pDeGhostBlendSlider, m_pDeGhostSlider, m_pDeGhostGradientSlider, m_pDeGhostGradientMinimumSlider})
        slider->resetToDefault();
    m_pDeGhostGradientComboBox->setCurrentIndex(1);
    for (GUI::CPushButton* b : m_pDeGhostGradientButton) b->setChecked(false);

    // Checking for the key keeps the defaults just set, where value() alone would turn a missing
    // key into false or 0.
    auto present = [settings](const char* key) { return settings->contains(QLatin1String(key)); };
    auto value = [settings](const char* key) { return settings->value(QLatin1String(key)); };
    if (present("OperatorDock/m_pDeGhostGroupBox")) m_pDeGhostGroupBox->setChecked(value("OperatorDock/m_pDeGhostGroupBox").toBool());
    if (present("OperatorDock/m_pDeGhostLocalCheckBox"))
        m_pDeGhostLocalCheckBox->setChecked(value("OperatorDock/m_pDeGhostLocalCheckBox").toBool());
    if (present("OperatorDock/m_pDeGhostLocalComboBox"))
        m_pDeGhostLocalComboBox->setCurrentIndex(value("OperatorDock/m_pDeGhostLocalComboBox").toInt());
    if (present("OperatorDock/m_pDeGhostBlendSlider"))
        m_pDeGhostBlendSlider->setValueRel(value("OperatorDock/m_pDeGhostBlendSlider").toFloat());
    if (present("OperatorDock/m_pDeGhostSlider")) m_pDeGhostSlider->setValueRel(value("OperatorDock/m_pDeGhostSlider").toFloat());
    if (present("OperatorDock/m_pDeGhostPanoramaCheckBox"))
        m_pDeGhostPanoramaCheckBox->setChecked(value("OperatorDock/m_pDeGhostPanoramaCheckBox").toBool());
    if (present("OperatorDock/m_pDeGhostGradientComboBox"))
        m_pDeGhostGradientComboBox->setCurrentIndex(value("OperatorDock/m_pDeGhostGradientComboBox").toInt());
    // The buttons are read one by one and are not exclusive, so several regions can be restored
    // together.
    for (int i = 0; i < 8; ++i)
        if (present(kGradientButtonKeys[i])) m_pDeGhostGradientButton[i]->setChecked(value(kGradientButtonKeys[i]).toBool());
    if (present("OperatorDock/m_pDeGhostGradientSlider"))
        m_pDeGhostGradientSlider->setValueRel(value("OperatorDock/m_pDeGhostGradientSlider").toFloat());
    if (present("OperatorDock/m_pDeGhostGradientMinimumSlider"))
        m_pDeGhostGradientMinimumSlider->setValueRel(value("OperatorDock/m_pDeGhostGradientMinimumSlider").toFloat());
    // One copy at the end hands the window the finished state, instead of one for each value
    // loaded.
    syncRawDevelopmentWindow();
    // Both switches it depends on were set without running their slots, so the method box is
    // enabled or disabled here.
    updateLocalMethodEnabled();
}
