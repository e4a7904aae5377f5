/*
 * Keeps one colour in step with three number fields and a small colour patch. SetColor pushes a
 * colour outwards, writing the fields silently and repainting the patch. An edit runs the other
 * way: a field's signal reaches OnComponentChanged, which rebuilds m_Color from all three fields,
 * repaints and emits SigValueChanged. Init decides once, from mode and size, which of these parts
 * exist, and the update methods return early for parts that were not created.
 */
#include "gui/kit/colorelement.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPixmap>
#include <cstdio>

#include "gui/kit/screen.h"
#include "gui/kit/spinboxes.h"
#include "gui/kit/style.h"

namespace GUI {

namespace colorelement {

// Fields without arrows, framed in the colour (or colour range) of their component.
constexpr char kBaseSheet[] =
    "QSpinBox::up-button { width: 0px; height: 0px; }QSpinBox::down-button { width: 0px; height: 0px; }"
    "QSpinBox { border-style: solid; border-width: 2px; }";

// Upper limit of one field and the sheet rule for its border. The rules apply to enabled fields
// only, so a disabled one loses its component colour.
struct SComponent {
    int maximum;
    const char* border;
};

const SComponent kRgb[3] = {
    {255, "QSpinBox:enabled { border-color: #bf2f2f; }"},
    {255, "QSpinBox:enabled { border-color: #1f6f1f; }"},
    {255, "QSpinBox:enabled { border-color: #3f3fdf; }"},
};

// Hue is an angle in degrees, so it ends at 359: 360 would be the same hue as 0.
const SComponent kHsl[3] = {
    {359, "QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.5, x2: 0.5, y2: 1.0, stop: 0.00 #2f2faf, "
          "stop: 0.50 #2faf2f, stop: 1.00 #af2f2f); }"},
    {255, "QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.0, x2: 0.0, y2: 1.0, stop: 0.00 #3f3f3f, "
          "stop: 0.33 #3f3f7f, stop: 0.66 #3f7f3f, stop:1.00 #7f1f1f); }"},
    {255, "QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.5, x2: 0.5, y2: 1.0, stop: 0.00 #3f3f3f, "
          "stop: 1.00 #bfbfbf); }"},
};

}  // namespace colorelement

void CColorElement::CNestedColorFieldLabel::showEvent(QShowEvent* event)
{
    // Resolved at each show rather than at construction, so the frame takes the style's values of
    // that moment.
    setStyleSheet(Style().applyStyleSheetPlaceholders(
        QStringLiteral("border: 2px solid; border-color: #STYLE_BACKGROUND+1;")));
    QWidget::showEvent(event);
}

CColorElement::CColorElement(int mode, bool withField, QWidget* parent) : QWidget(parent)
{
    const int side = screenScaled(20, 1.0f);
    Init(mode, withField ? QSize(side, side) : QSize(0, 0));
}

CColorElement::CColorElement(int mode, QSize fieldSize, QWidget* parent) : QWidget(parent) { Init(mode, fieldSize); }

// Defined here because the header only forward-declares QPixmap, and the unique_ptr needs the
// complete type to delete it.
CColorElement::~CColorElement() = default;

void CColorElement::Init(int mode, QSize fieldSize)
{
    m_iMode = mode;
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    if (mode == eMODE_RGB || mode == eMODE_HSL) {
        CreateSpinBoxes(mode == eMODE_HSL);
        for (CSpinBoxExt* field : m_pFields) layout->addWidget(field);
        // The fields' signals are already connected here, so even this first fill has to be a
        // silent one.
        UpdateSpinBoxes();
    }
    // Without a patch m_pColorField stays null, which FillColorField takes as nothing to do.
    if (fieldSize == QSize(0, 0)) return;
    // The gap separates the patch from the fields, so it is left out where there are none.
    if (mode != eMODE_FIELD_ONLY) layout->addSpacing(5);
    CreateColorField(layout, fieldSize);
    FillColorField();
}

void CColorElement::CreateSpinBoxes(bool hsl)
{
    const colorelement::SComponent* components = hsl ? colorelement::kHsl : colorelement::kRgb;
    for (int i = 0; i < 3; ++i) {
        auto* field = new CSpinBoxExt(this, 0, components[i].maximum);
        field->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        field->setAlignment(Qt::AlignRight);
        field->SetBaseStyleSheet(QLatin1String(colorelement::kBaseSheet) + QLatin1String(components[i].border));
        connect(field, &CSpinBoxExt::SigValueChanged, this, &CColorElement::OnComponentChanged);
        m_pFields[i] = field;
    }
}

void CColorElement::CreateColorField(QHBoxLayout* layout, QSize size)
{
    // A single pixel is enough, because the label stretches it over its fixed size.
    m_pFieldPixmap = std::make_unique<QPixmap>(1, 1);
    m_pColorField = new CNestedColorFieldLabel(this);
    m_pColorField->setFixedSize(size);
    m_pColorField->setScaledContents(true);
    layout->addWidget(m_pColorField);
}

CSpinBoxExt* CColorElement::Field(int index) const { return index >= 0 && index < 3 ? m_pFields[index] : nullptr; }

void CColorElement::UpdateSpinBoxes()
{
    // CreateSpinBoxes makes all three fields or is not run at all, so this is the test for a mode
    // without fields.
    if (m_pFields[0] == nullptr || m_pFields[1] == nullptr || m_pFields[2] == nullptr) return;
    int v[3] = {};
    if (m_iMode == eMODE_RGB) {
        v[0] = m_Color.red();
        v[1] = m_Color.green();
        v[2] = m_Color.blue();
    } else if (m_iMode == eMODE_HSL) {
        // An achromatic colour's hue of -1 is clamped to 0 by the field.
        m_Color.getHsl(&v[0], &v[1], &v[2]);
    } else {
        return;
    }
    // With signals on, each write would run OnComponentChanged, which would rebuild m_Color from
    // half-updated fields: going from (0, 0, 0) to (10, 20, 30) would pass through (10, 0, 0) and
    // emit three times.
    for (int i = 0; i < 3; ++i) SetSpinValueSilent(m_pFields[i], v[i], true);
}

void CColorElement::FillColorField()
{
    if (m_pColorField == nullptr || !m_pFieldPixmap) return;
    // The patch turns black while disabled; m_Color itself is kept and returns on enabling.
    m_pFieldPixmap->fill(isEnabled() ? m_Color : QColor(Qt::black));
    m_pColorField->setPixmap(*m_pFieldPixmap);
}

void CColorElement::SetColor(const QColor& color)
{
    // QColor also compares the colour model and alpha. After an edit in HSL mode m_Color is an HSL
    // colour, so the same shade given as RGB counts as different and refreshes everything.
    if (color == m_Color) return;
    m_Color = color;
    UpdateSpinBoxes();
    FillColorField();
}

void CColorElement::SetReadOnly(bool readOnly)
{
    if (m_iMode != eMODE_RGB && m_iMode != eMODE_HSL) return;
    if (m_pFields[0] == nullptr || m_pFields[1] == nullptr || m_pFields[2] == nullptr) return;
    for (CSpinBoxExt* field : m_pFields) field->setReadOnly(readOnly);
}

// Reads all three fields, whichever one changed: 10, 20, 30 in RGB mode give #0a141e. The result
// is opaque, so an alpha passed to SetColor earlier is lost with the first edit. Without fields
// the colour stays as it is, but the signal is still emitted.
void CColorElement::OnComponentChanged()
{
    std::printf("GUI::CColorElement::OnComponentChanged()\n");
    if (m_pFields[0] != nullptr && m_pFields[1] != nullptr && m_pFields[2] != nullptr) {
        const int a = m_pFields[0]->value();
        const int b = m_pFields[1]->value();
        const int c = m_pFields[2]->value();
        if (m_iMode == eMODE_RGB)
            m_Color = QColor(a, b, c, 255);
        else if (m_iMode == eMODE_HSL)
            m_Color = QColor::fromHsl(a, b, c, 255);
    }
    FillColorField();
    emit SigValueChanged();
}

void CColorElement::changeEvent(QEvent* event)
{
    // Qt sends this event after the state has switched, also when a parent is enabled or disabled,
    // so isEnabled() already gives the new value.
    if (event->type() == QEvent::EnabledChange) FillColorField();
    QWidget::changeEvent(event);
}

}  // namespace GUI
