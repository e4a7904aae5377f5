// Parameter pages: one row of controls per parameter element of an operator, built once at start.
#include "ui/postprocessing/parameterpages.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

#include "engine/core/mathutil.h"
#include "engine/core/texslots.h"
#include "gui/kit/buttons.h"
#include "gui/kit/edits.h"
#include "gui/kit/hdrslider.h"
#include "gui/kit/screen.h"
#include "gui/kit/spinboxes.h"
#include "ui/postprocessing/positionpicker.h"
#include "ui/postprocessing/postprocessingdock.h"

namespace {

using ppcat::PanelToolTip;

// Exclusive upper bound of the texture slots that ReadParameterPage marks, so the last one is
// 1359.
constexpr int kTextureSlots = 1360;

// Sizes of one desktop class; w is the panel's width step (250, 150 or 80).
struct SPageSizes {
    bool large = false;
    int topMargin = 0;
    QSize browserButton;
    int comboWidth = 0, boxHeight = 0, opacityWidth = 0;
    int pickerWidth = 0;
    int geometryEditWidth = 0, geometryCopyWidth = 0, geometryClearWidth = 0, geometryButtonHeight = 0;
    int textureButtonHeight = 0;
    QSize realTimeButton;
    int sliderWidth = 0;
    QSize noParameterLabel;
    QString textureIcon;
    QSize textureIconSize;  // the bar picture's own size

    // Integer divisions round down: w = 150 gives a combo width of 6750 / 60 + 136 = 112 + 136 =
    // 248 and an opacity width of 1950 / 60 + 55 = 32 + 55 = 87. The values are taken once per
    // page build and applied as fixed sizes, so a page already built does not follow a later
    // change of the screen class.
    SPageSizes()
    {
        const GUI::EScreenClass screen = GUI::CurrentScreenClass();
        large = screen == GUI::eSCREEN_LARGE;
        const int w = HDRPostProcessingDockWidget::WidthStep();
        // The two terms add up: 8 for large, 4 for medium and 0 below. The comparison relies on
        // the enum ranking its classes by size.
        topMargin = (screen >= GUI::eSCREEN_MEDIUM ? 4 : 0) + (large ? 4 : 0);
        browserButton = QSize(32, large ? 32 : 26);
        comboWidth = (w * 45) / 60 + 136;
        boxHeight = large ? 32 : 24;
        opacityWidth = (w * 13) / 60 + 55;
        pickerWidth = w + 230;
        geometryEditWidth = w / 8 + 52;
        geometryCopyWidth = w / 8 + 32;  // also paste and preset
        geometryClearWidth = w / 8 + 40;
        geometryButtonHeight = large ? 40 : 32;
        textureButtonHeight = large ? 48 : 40;
        realTimeButton = large ? QSize(22, 22) : QSize(14, 18);
        sliderWidth = w + 210 - (large ? 8 : 0);
        noParameterLabel = QSize(w + 233, 15);
        // The bar pictures are 336, 286 and 236 pixels wide, one per desktop class.
        textureIcon = screen == GUI::eSCREEN_LARGE    ? QStringLiteral("TextureSelect_150")
                      : screen == GUI::eSCREEN_MEDIUM ? QStringLiteral("TextureSelect_100")
                                                      : QStringLiteral("TextureSelect_050");
        textureIconSize = QSize(screen == GUI::eSCREEN_LARGE ? 336 : screen == GUI::eSCREEN_MEDIUM ? 286 : 236, 36);
    }
};

// The parent owns the button. An icon missing from the theme leaves it without a picture but still
// usable.
GUI::CPushButton* MakeButton(QWidget* parent, const QString& icon, const QString& tip)
{
    auto* b = new GUI::CPushButton(parent);
    b->setIcon(QIcon::fromTheme(icon, QIcon()));
    b->setToolTip(PanelToolTip(tip));
    return b;
}

}  // namespace

// Turns the operator's XML into plain descriptions without creating a widget; BuildParameterPage
// makes the controls from them. Within a kind the element order is kept, and it later becomes the
// position in the control lists. The timings are added to, so one record can gather the sums of
// many operators.
SPPPageSource ReadParameterPage(const QDomElement& operatorElement, bool fromAddon, SPPReadTimings& timings)
{
    SPPPageSource source;
    // A kind missing from this list stays empty in the result and gets no controls. A new kind
    // needs an entry here and a block in BuildParameterPage.
    for (const EPPParameterType kind : {eCOMBO, eGEO, eSLIDER, eLINE, ePOS, eSPLINE, eCOLOR}) {
        const double start = MP_GetTimeStamp();
        const QList<QDomElement> elements = ControlElements(operatorElement, kind);
        QList<SPPControlDescription>& descriptions = source.byKind[size_t(kind)];
        descriptions.reserve(elements.size());
        for (const QDomElement& element : elements) {
            descriptions.append(ReadControlDescription(element, kind, fromAddon));
            const SPPControlDescription& d = descriptions.constLast();
            if (!d.bHasTexture) continue;
            // Marks each slot the control can select as required, with the range cut to the
            // existing slots: iMin = -5 and iMax = 3 mark 0 to 3, iMin = 1358 and iMax = 2000 mark
            // 1358 and 1359. A range that is empty after the cut marks nothing.
            for (int slot = std::max(d.iMin, 0); slot <= std::min(d.iMax, kTextureSlots - 1); ++slot)
                MP_UI_SetTextureRequired(slot, 1);
        }
        // Taken after the loop, so the time includes marking the texture slots. Kinds that share a
        // line are summed there.
        const EPPTimingLine line = TimingLineOf(kind);
        timings.count[line] += int(elements.size());
        timings.ms[line] += MP_GetElapsedTime(start);
    }
    return source;
}

// Creates the widgets as children of page, which owns them, and connects them to the dock. The
// result holds plain pointers in lists parallel to the descriptions: entry i of a list belongs to
// description i of its kind. Hidden parameters must therefore append an entry too, or the later
// ones would shift.
SPPOperatorControls BuildParameterPage(HDRPostProcessingDockWidget& dock, QGroupBox* page, const SPPPageSource& source)
{
    // The kinds are laid out in this order: layer controls, geometry, sliders, then the pickers.
    auto forEach = [&source](EPPParameterType kind, auto build) {
        for (const SPPControlDescription& d : source.byKind[size_t(kind)]) build(d);
    };
    using D = HDRPostProcessingDockWidget;
    const SPageSizes size;
    // Installs itself on the page, which must not have a layout yet; Qt refuses a second one.
    auto* layout = new QVBoxLayout(page);
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // Keeps the page at the size its layout asks for, so it grows and shrinks as rows are shown or
    // hidden and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(9, size.topMargin, 10, 11);
    layout->addSpacing(5);

    SPPOperatorControls c;
    // Decides about the "no parameters" label at the end. Layer controls and geometry count only
    // when shown, whereas a slider or picker counts even when hidden.
    bool hasParameters = false;

    // Layer controls: blend mode and opacity. Hidden ones keep their (empty, invisible) controls so that
    // list positions and slot positions stay aligned.
    forEach(eCOMBO, [&](const SPPControlDescription& d) {
        auto* row = new QHBoxLayout();
        layout->addLayout(row);
        auto* combo = new GUI::CComboBox(page);
        auto* opacity = new GUI::CDoubleSpinBox(page);
        if (d.bShown) {
            hasParameters = true;
            GUI::CPushButton* browser =
                MakeButton(page, QStringLiteral("HDRBrowser"), D::tr("Tooltip LayerMode Browser Button"));
            browser->setFixedSize(size.browserButton);
            browser->setFlat(true);
            browser->setCheckable(false);
            row->addWidget(browser);
            // The browser button is not put into the result; the dock hears of it through this
            // connection alone.
            QObject::connect(browser, &QPushButton::clicked, &dock, &D::layermodeTypBrowserButtonClicked);
            dock.fillBlendModeComboBox(combo);
            combo->setToolTip(PanelToolTip(d.strTooltip));
            // Must follow the filling, since it takes the number of entries; the popup can then
            // show them without scrolling.
            combo->setMaxVisibleItems(combo->count());
            combo->setFixedSize(size.comboWidth, size.boxHeight);
            combo->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
            opacity->setToolTip(PanelToolTip(D::tr("Tooltip LayerEffekt SpinBox")));
            opacity->setFixedSize(size.opacityWidth, size.boxHeight);
            opacity->setDecimals(0);
            opacity->setRange(0.0, 100.0);
            opacity->setSingleStep(10.0);
            opacity->setAccelerated(true);
            opacity->setValue(100.0);
            opacity->setSuffix(QStringLiteral("%"));
            opacity->setContextMenuPolicy(Qt::NoContextMenu);
            // Typed numbers are reported once the entry is finished. With tracking on, typing 75
            // would report 7 first and 75 after it.
            opacity->setKeyboardTracking(false);
        } else {
            combo->setVisible(false);
            opacity->setVisible(false);
        }
        row->addWidget(combo);
        row->addWidget(opacity);
        // Connected after filling and presetting, so the start values do not reach the dock's
        // slots as user changes. Hidden controls are connected as well.
        QObject::connect(combo, &QComboBox::currentIndexChanged, &dock, &D::parameterValueChanged);
        QObject::connect(opacity, &QDoubleSpinBox::valueChanged, &dock, &D::opactiySpinBoxValueChanged);
        c.LayerModeComboBoxes.append(combo);
        c.OpacitySpinBoxes.append(opacity);
    });

    // Geometry: an invisible holder of the shapes; the buttons edit it.
    forEach(eGEO, [&](const SPPControlDescription& d) {
        auto* picker = new HDRPositionPicker(ePPM_GEOMETRY, d.strName, page);
        picker->setFixedWidth(size.pickerWidth);
        picker->setToolTip(PanelToolTip(d.strTooltip));
        layout->addWidget(picker);
        picker->setVisible(false);
        // The picker is invisible in either case, so its enabled state is what tells a shown
        // geometry parameter from a hidden one.
        picker->setEnabled(d.bShown);
        picker->applyPositions(false);  // the 128 default points are (0, 0)
        QObject::connect(picker, &HDRPositionPicker::valueUpdated, &dock, &D::parameterValueChanged);
        c.GeometryPickers.append(picker);
        // A hidden geometry has a picker but no buttons. The null entries keep the five button
        // lists in step with GeometryPickers, so code that reads these lists must expect null. The
        // return leaves only this description's callback; the next description is still built.
        if (!d.bShown) {
            c.GeometryEditButtons.append(nullptr);
            c.GeometryCopyButtons.append(nullptr);
            c.GeometryPasteButtons.append(nullptr);
            c.GeometryClearButtons.append(nullptr);
            c.GeometryPresetButtons.append(nullptr);
            return;
        }
        hasParameters = true;
        auto* row = new QHBoxLayout();
        layout->addLayout(row);
        // The five buttons share one slot on the dock, so only the list a button is stored in
        // tells its role. They enter the row in the order of the calls below: edit, copy, paste,
        // preset, clear. With w = 250 they take 83 + 63 + 63 + 63 + 71 = 343 pixels, spacing not
        // counted.
        auto geometryButton = [&](const char* tip, const QString& icon, int width, Qt::Alignment alignment) {
            GUI::CPushButton* b = MakeButton(page, icon, D::tr(tip));
            b->setFixedSize(width, size.geometryButtonHeight);
            row->addWidget(b, 0, alignment);
            QObject::connect(b, &QPushButton::clicked, &dock, &D::geometryButtonPressed);
            return b;
        };
        // Copy shows the paste picture and paste the copy picture, crosswise to their tool-tips.
        GUI::CPushButton* edit = geometryButton("Tooltip GeometryButton Select", QStringLiteral("GeometryEdit"),
                                        size.geometryEditWidth, Qt::AlignLeft | Qt::AlignVCenter);
        GUI::CPushButton* copy = geometryButton("Tooltip GeometryButtonCopy Select", QStringLiteral("GeometryPaste"),
                                        size.geometryCopyWidth, Qt::AlignRight | Qt::AlignVCenter);
        GUI::CPushButton* paste = geometryButton("Tooltip GeometryButtonPaste Select", QStringLiteral("GeometryCopy"),
                                         size.geometryCopyWidth, Qt::AlignLeft | Qt::AlignVCenter);
        GUI::CPushButton* preset = geometryButton("Tooltip GeometryButtonPreset Select", QStringLiteral("GeometryPreset"),
                                          size.geometryCopyWidth, Qt::AlignCenter);
        GUI::CPushButton* clear = geometryButton("Tooltip GeometryButtonClear Select", QStringLiteral("GeometryDelete"),
                                         size.geometryClearWidth, Qt::AlignRight | Qt::AlignVCenter);
        // Paste starts disabled, and nothing in this function enables it.
        paste->setEnabled(false);
        c.GeometryEditButtons.append(edit);
        c.GeometryCopyButtons.append(copy);
        c.GeometryPasteButtons.append(paste);
        c.GeometryClearButtons.append(clear);
        c.GeometryPresetButtons.append(preset);
    });

    // Sliders, each after its button: the texture chooser of a texture slider or the real-time preview.
    forEach(eSLIDER, [&](const SPPControlDescription& d) {
        hasParameters = true;
        auto* row = new QHBoxLayout();
        layout->addLayout(row);
        // Either branch creates a button, so SliderButtons and Sliders have the same length and
        // one index finds both. The branches differ in picture, size and the dock slot that a
        // click calls.
        GUI::CPushButton* button = nullptr;
        if (d.bHasTexture) {
            button = MakeButton(page, size.textureIcon, D::tr("Tooltip SliderButton Texture Select"));
            button->setFixedHeight(size.textureButtonHeight);
            // The bar picture is drawn at its own size; the icon size a button has by default
            // would shrink it.
            button->setIconSize(size.textureIconSize);
            QObject::connect(button, &QPushButton::clicked, &dock, &D::textureButtonPressed);
        } else {
            button = MakeButton(page, QStringLiteral("Play"), D::tr("Tooltip SliderButton Realtime Preview"));
            button->setFixedSize(size.realTimeButton);
            QObject::connect(button, &QPushButton::clicked, &dock, &D::sliderButtonPressed);
        }
        // Only hiding is asked for: an explicit show would polish the button and its style sheet rules now,
        // while an unhidden child is polished anyway when its page first appears.
        if (!d.bShown) button->setVisible(false);
        row->addWidget(button);
        c.SliderButtons.append(button);

        // The value is reported when the handle is released, not while it is dragged.
        auto* slider = new HDRSlider(page, d.strName, d.strLow, d.strHigh, d.strUnit, d.iMin, d.iMax, 5, d.iGrating,
                                     false, d.strStyle, false);
        slider->setFixedWidth(size.sliderWidth);
        slider->setToolTip(PanelToolTip(d.strTooltip));
        // A texture slider's button stands for it; its value is the chosen slot.
        if (!d.bShown || d.bHasTexture) slider->setVisible(false);
        // Value and default both come from the description and are set before the connection
        // below, so building the page reports no slider change to the dock.
        slider->setValueRel(d.fDefault);
        slider->setDefaultRel(d.fDefault);
        slider->m_bIsRadius = d.bIsRadius;
        row->addWidget(slider);
        QObject::connect(slider, &HDRSlider::valueUpdated, &dock, &D::parameterValueChanged);
        c.Sliders.append(slider);
    });

    // Creates a picker but neither adds it to the layout nor connects it; place does both. The
    // caller then appends it to the list of its kind. Only the spline block passes a family.
    auto picker = [&](int mode, const SPPControlDescription& d, int family = 0) {
        hasParameters = true;
        auto* p = new HDRPositionPicker(mode, d.strName, page, family);
        p->setFixedWidth(size.pickerWidth);
        return p;
    };
    auto place = [&](HDRPositionPicker* p, const SPPControlDescription& d) {
        p->setToolTip(PanelToolTip(d.strTooltip));
        // A hidden picker is also disabled, yet it is still laid out, connected and listed, which
        // keeps the positions aligned.
        if (!d.bShown) {
            p->setVisible(false);
            p->setEnabled(false);
        }
        layout->addWidget(p);
        QObject::connect(p, &HDRPositionPicker::valueUpdated, &dock, &D::parameterValueChanged);
    };

    forEach(eLINE, [&](const SPPControlDescription& d) {
        HDRPositionPicker* p = picker(ePPM_LINE, d);
        place(p, d);
        // A line has two points, start at index 0 and end at index 1. Both defaults are set before
        // applyPositions is called once for the pair.
        p->setDefaultPoint(d.fX1, d.fY1, 0);
        p->setDefaultPoint(d.fX2, d.fY2, 1);
        p->applyPositions(false);
        c.LinePickers.append(p);
    });

    forEach(ePOS, [&](const SPPControlDescription& d) {
        HDRPositionPicker* p = picker(ePPM_POSITION, d);
        place(p, d);
        // The marker type and the single default point, index 0, are set before the positions are
        // applied.
        p->setMarkerType(int(d.uPointType));
        p->setDefaultPoint(d.fX, d.fY, 0);
        p->applyPositions(false);
        c.PositionPickers.append(p);
    });

    forEach(eSPLINE, [&](const SPPControlDescription& d) {
        // The category serves twice, as the picker's family here and as the category of the preset
        // below, and the two must agree.
        HDRPositionPicker* p = picker(ePPM_CURVE, d, int(d.uCategory));
        // The preset's curve becomes the picker's curve and default.
        p->setSplinePreset(int(d.uCategory), int(d.uPreset));
        p->setCurveColor(int(d.uColor));
        // Placed last, unlike the other pickers: the preset and colour are set while the picker is
        // still unconnected, so nothing they report can reach the dock.
        place(p, d);
        c.SplinePickers.append(p);
    });

    forEach(eCOLOR, [&](const SPPControlDescription& d) {
        HDRPositionPicker* p = picker(ePPM_COLOR, d);
        place(p, d);
        // The default colour takes the role that the default points have in the line and position
        // pickers, and is applied the same way.
        p->setDefaultColor(d.fR, d.fG, d.fB);
        p->applyPositions(false);
        c.ColorPickers.append(p);
    });

    // Reached with no shown layer or geometry control and no slider or picker at all; the label
    // keeps the page from being blank. It is not part of the result and lives as long as the page.
    if (!hasParameters) {
        auto* none = new QLabel(D::tr("keine Parameter verfügbar"), page);
        none->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        none->setStyleSheet(QStringLiteral("font: italic"));
        none->setFixedSize(size.noParameterLabel);
        layout->addWidget(none);
    }
    return c;
}
