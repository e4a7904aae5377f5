#pragma once
// Operator catalogues: the XML documents (the embedded ":/operators/PPOperators.xml" and the add-on
// catalogues) that tell the post-processing dock which operators exist, with one parameter element per
// control. This header holds what the reader and the parameter pages share: the reading of attributes,
// the description of one parameter element, the operator types with their list tints, the record of a
// page's controls and the reader's timing lines.
//
// Document shape: root `operators`, children `operator`; inside an operator the parameter elements
// `slider`, `position`, `line`, `spline`, `color`, `combo` and `geometry`. Each kind is collected on its
// own, as all descendants of its tag in document order, so only the order within a kind matters. The
// reader neither validates nor applies declared defaults: an absent attribute reads as empty text.
#include <QColor>
#include <QDomElement>
#include <QList>
#include <QString>
#include <QVarLengthArray>

#include <array>
#include <functional>

#include "model/postprocessing/postprocessing.h"

class HDRSlider;
class HDRPositionPicker;
namespace GUI {
class CComboBox;
class CDoubleSpinBox;
class CPushButton;
}  // namespace GUI

// ---- Operator types

// The `type` attribute compared exactly with the nine names; the code indexes g_OperatorTypeTints.
enum EPPOperatorType : int {
    eOP_TONEMAPPING = 0,
    eOP_ENHANCE = 1,
    eOP_GEOMETRY = 2,
    eOP_EXPOSURE = 3,
    eOP_COLOR = 4,
    eOP_SMOOTH = 5,
    eOP_ARTWORK = 6,
    eOP_MASK = 7,
    eOP_AI = 8,
};
constexpr int kOperatorTypeCount = 9;

// "tonemapping", "enhance", "geometry", "exposure", "color", "smooth", "artwork", "mask", "ai".
const std::array<QString, kOperatorTypeCount>& OperatorTypeNames();
// The code of a type text; -1 for a text outside the nine names.
int OperatorTypeCode(const QString& typeText);

// The list tints of the nine types, alpha 28: the background of every operator and stack item. The list
// filter recognises an item's type by this colour alone, so the nine stay distinct.
extern const QColor g_OperatorTypeTints[kOperatorTypeCount];

// ---- Reading attributes

namespace ppcat {

// True only for the exact text "1".
bool ReadFlag(const QDomElement& element, const QString& name);
// Signed / unsigned decimal integer; empty, not a number (or negative for unsigned) reads 0.
int ReadInt(const QDomElement& element, const QString& name);
unsigned ReadUnsigned(const QDomElement& element, const QString& name);
// Decimal number with a point; empty or not a number reads 0.
float ReadReal(const QDomElement& element, const QString& name);
// The text as a key of the translation context "PPOperators.xml"; the key itself without a translation.
QString ReadTranslated(const QDomElement& element, const QString& name);
// The operator and its controls are offered when `visible` is "1" and `version` is at most 3.
bool IsShown(const QDomElement& element);

// A groove gradient is taken only as a list of "stop:<number> #rrggbb" pairs separated by commas;
// anything else (the catalogue's " " included) gives the empty text, the slider's plain groove.
QString SafeGrooveStops(const QString& stops);
// The panel's rich-text tool-tip: "<H4><p>" + text + "</p></H4><p></p>".
QString PanelToolTip(const QString& text);

}  // namespace ppcat

// ---- One parameter element

// The tag name of each slot kind ("slider", "position", "color", "spline", "line", "combo", "geometry").
QString ControlTagName(EPPParameterType kind);

// What the page builder needs of one parameter element, read once. Texts marked translated come from
// the context "PPOperators.xml". Fields of other kinds stay at their defaults.
struct SPPControlDescription {
    EPPParameterType eKind = eSLIDER;
    bool bShown = false;     // visible "1" and version at most 3
    QString strName;         // translated; the picker or slider title
    QString strTooltip;      // translated; HTML-escaped when it comes from an add-on
    // slider
    bool bIsRadius = false;
    bool bHasTexture = false;  // min..max are texture slots
    QString strStyle;          // translated groove stops, passed through SafeGrooveStops
    QString strLow, strHigh;   // translated end texts
    QString strUnit;           // as written
    int iMin = 0, iMax = 0;
    float fDefault = 0.0f;     // fraction 0..1 of the range
    int iGrating = 0;          // snapping step (0 and 1: none)
    // position
    unsigned uPointType = 0;
    float fX = 0.0f, fY = 0.0f;
    // line
    float fX1 = 0.0f, fY1 = 0.0f, fX2 = 0.0f, fY2 = 0.0f;
    // spline
    unsigned uCategory = 0;  // preset family
    unsigned uPreset = 0;    // preset index within the family (`default`)
    unsigned uColor = 0;     // curve colour index
    // color, 0..1 per channel
    float fR = 0.0f, fG = 0.0f, fB = 0.0f;
};

SPPControlDescription ReadControlDescription(const QDomElement& element, EPPParameterType kind, bool fromAddon);
// Every element of the kind below the operator, in document order.
QList<QDomElement> ControlElements(const QDomElement& operatorElement, EPPParameterType kind);
// The slot kinds a stack entry of the operator holds, in slot order: every slider, position, line,
// curve, colour, layer control and geometry element (hidden ones too), each kind in document order.
// Slot j becomes control block j of the operator's record.
QList<EPPParameterType> SlotKinds(const QDomElement& operatorElement);

// ---- The controls of one parameter page

// Fourteen lists, one entry per element of the kind in document order; entry j of Sliders and
// SliderButtons belong to one slider, entry j of lists 8 to 13 to one geometry element. The geometry
// buttons of an element that is not shown are null. Copies share the controls.
template <class T>
using PPControlList = QVarLengthArray<T*, 256>;

struct SPPOperatorControls {
    PPControlList<GUI::CComboBox> LayerModeComboBoxes;     // 0: combo
    PPControlList<GUI::CDoubleSpinBox> OpacitySpinBoxes;   // 1: combo
    PPControlList<HDRSlider> Sliders;                      // 2: slider
    PPControlList<GUI::CPushButton> SliderButtons;         // 3: slider (texture or real-time button)
    PPControlList<HDRPositionPicker> PositionPickers;      // 4: position
    PPControlList<HDRPositionPicker> LinePickers;          // 5: line
    PPControlList<HDRPositionPicker> ColorPickers;         // 6: color
    PPControlList<HDRPositionPicker> SplinePickers;        // 7: spline
    PPControlList<HDRPositionPicker> GeometryPickers;      // 8: geometry
    PPControlList<GUI::CPushButton> GeometryEditButtons;   // 9
    PPControlList<GUI::CPushButton> GeometryCopyButtons;   // 10
    PPControlList<GUI::CPushButton> GeometryPasteButtons;  // 11
    PPControlList<GUI::CPushButton> GeometryClearButtons;  // 12
    PPControlList<GUI::CPushButton> GeometryPresetButtons; // 13
};

// ---- Timing lines of one document

// Lines in print order; the per-kind lines sum the time spent reading a kind's elements and building
// their controls, over accepted operators only.
enum EPPTimingLine : int {
    eTL_INIT = 0,  // reading visible and version; count: operator elements
    eTL_BASE,      // the accepted operator up to its empty page; count: operators accepted
    eTL_COMBO,
    eTL_GEO,
    eTL_SLIDER,
    eTL_SPLINE,
    eTL_LINE,
    eTL_POS,
    eTL_COLOR,
    eTL_COUNT
};
EPPTimingLine TimingLineOf(EPPParameterType kind);

struct SPPReadTimings {
    std::array<double, eTL_COUNT> ms{};
    std::array<int, eTL_COUNT> count{};
    // The ten lines: label, whole milliseconds (truncated), " ms (", count, ")"; the last line is the
    // total of the nine untruncated times, truncated, and " ms". Each line ends with "\n".
    QString lines() const;
};

// ---- Add-on catalogues

// Where the dock finds the add-on catalogues at construction: for slot 0..127 the catalogue file name
// (empty: none) and whether the add-on is loaded (asked only for a non-empty name), and the per-user
// data folder (ending in a slash) whose "Addons/xml/" holds the files.
struct SAddonCatalogueSource {
    std::function<QString(int slot)> catalogueName;
    std::function<bool(int slot)> isLoaded;
    QString userDataFolder;
};
constexpr int kAddonCatalogueSlots = 128;

// The path of an add-on catalogue, or empty when the name is not a plain file name (no folder parts,
// not "." or "..") that resolves inside userDataFolder + "Addons/xml/".
QString AddonCataloguePath(const QString& userDataFolder, const QString& name);
