/*
 * Builds the slider group for one side of a colour layer, and holds the column width and tool tip
 * helpers it shares with the window's other panels. The constructor's mode settles the titles and
 * the lower limits once. When a slider reports a finished change, the matching slot re-emits it as
 * a signal of the group, so a listener needs no connection to the sliders themselves.
 */
#include "ui/modules/colorbasecontrols.h"

#include <QVBoxLayout>

#include "gui/kit/screen.h"
#include "gui/kit/sliders.h"

namespace ColorModule {

int ColumnWidth(int inset)
{
    // Only the inset passes through screenScaled; the column is picked by screen class alone.
    // Every class other than large and medium takes the smallest extra, 380 + 80 = 460.
    const GUI::EScreenClass screen = GUI::CurrentScreenClass();
    const int column = 380 + (screen == GUI::eSCREEN_LARGE ? 250 : (screen == GUI::eSCREEN_MEDIUM ? 150 : 80));
    return column - screenScaled(inset);
}

QString ToolTipText(const QString& text)
{
    // The text goes in unescaped, so markup in a translation takes effect, and a literal < or &
    // would be read as HTML.
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

namespace {


// The stops lie about 60 degrees apart: 0.16 is yellow, 0.33 is green near 120. Red stands at both
// ends because hue wraps round.
const char* const kHueGroove =
    "stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, "
    "stop:0.66 #0000ff, stop:0.83 #ff00ff, stop:1.0 #ff0000";
// Four bands, one per quarter, each running through a reddish, greenish and bluish tint. The
// strong channel climbs 8f, af, cf, ef against a constant 7f, so saturation grows to the right.
// Stop pairs such as 0.249 and 0.25 make the band edges sharp.
const char* const kSatGroove =
    "stop:0 #8f7f7f, stop:0.125 #7f8f7f, stop:0.249 #7f7f8f, stop:0.25 "
    "#af7f7f, "
    "stop:0.375 #7faf7f, stop:0.499 #7f7faf, stop:0.5 #cf7f7f, stop:0.625 "
    "#7fcf7f, "
    "stop:0.749 #7f7fcf, stop:0.75 #ef7f7f, stop:0.875 #7fef7f, stop:1 #7f7fef";
const char* const kValGroove = "stop:0 #0f0f0f, stop:1 #efefef";

}  // namespace

CColorBaseControls::CColorBaseControls(int mode, QWidget* parent) : QWidget(parent), m_iMode(mode)
{
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    const QMargins own = contentsMargins();
    layout->setContentsMargins(0, own.top(), 0, own.bottom());
    // The three slider pointers stay null in this case, so code that takes any mode has to test
    // them.
    if (mode != eSOURCE && mode != eDESTINATION) return;
    const bool source = mode == eSOURCE;
    const int lowest = source ? 10 : 0;
    const int width = ColumnWidth(58);

    auto make = [&](const QString& title, const QString& tip, const QString& unit, int minimum, int maximum,
                    const char* groove) {
        auto* slider = new GUI::CSlider(this, title, QString(), QString(), unit, minimum, maximum, -1);
        slider->setFixedWidth(width);
        slider->SetTracking(false);
        slider->SetGrooveGradient(QLatin1String(groove));
        slider->setToolTip(ToolTipText(tip));
        return slider;
    };
    m_pHueSlider =
        make(source ? tr("Quell Farbton") : tr("Ziel Farbton"),
             source ? tr("tooltip Color Adjust Window Quell Farbton") : tr("tooltip Color Adjust Window Ziel Farbton"),
             QStringLiteral("°"), 0, 359, kHueGroove);
    m_pSatSlider = make(
        source ? tr("Quell Sättigung") : tr("Ziel Sättigung"),
        source ? tr("tooltip Color Adjust Window Quell Sättigung") : tr("tooltip Color Adjust Window Ziel Sättigung"),
        QStringLiteral("%"), lowest, 100, kSatGroove);
    m_pValSlider = make(
        source ? tr("Quell Belichtung") : tr("Ziel Belichtung"),
        source ? tr("tooltip Color Adjust Window Quell Belichtung") : tr("tooltip Color Adjust Window Ziel Belichtung"),
        QStringLiteral("%"), lowest, 100, kValGroove);
    m_pHueSlider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    // Double-click values of the default layer colour, red: hue 0, saturation and value 100.
    m_pHueSlider->SetResetValueRel(0.0f);
    // Relative to the slider's range: 1.0 means 100 for both 10..100 and 0..100, so one call
    // serves both modes.
    m_pSatSlider->SetResetValueRel(1.0f);
    m_pValSlider->SetResetValueRel(1.0f);

    // Only the hue slider has a stretch factor, so spare height goes to its row.
    layout->addWidget(m_pHueSlider, 1, Qt::AlignHCenter);
    layout->addWidget(m_pSatSlider, 0, Qt::AlignHCenter);
    layout->addWidget(m_pValSlider, 0, Qt::AlignHCenter);
    connect(m_pHueSlider, &GUI::CSlider::SigControlFinished, this, &CColorBaseControls::OnHue);
    connect(m_pSatSlider, &GUI::CSlider::SigControlFinished, this, &CColorBaseControls::OnSat);
    connect(m_pValSlider, &GUI::CSlider::SigControlFinished, this, &CColorBaseControls::OnVal);
}

// The signals carry no value; a receiver reads it from the slider.
void CColorBaseControls::OnHue() { emit SigHueFinished(); }
void CColorBaseControls::OnSat() { emit SigSatFinished(); }
void CColorBaseControls::OnVal() { emit SigValFinished(); }

}  // namespace ColorModule
