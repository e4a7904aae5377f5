#include "gui/kit/style.h"

#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTextStream>
#include <QWidget>
#include <algorithm>

#include "gui/kit/screen.h"

namespace GUI {

namespace {

struct SRgb {
    int r, g, b;
};

// Base colours of the twelve fixed styles.
constexpr SRgb kStyleColors[12] = {
    {88, 85, 101},   {100, 97, 75},  {85, 85, 85},    {191, 191, 191}, {79, 79, 100}, {100, 69, 69},
    {100, 84, 70},   {76, 120, 158}, {196, 213, 213}, {214, 214, 193}, {127, 127, 127}, {85, 100, 85},
};

// One scaled-colour placeholder: its word and its factor in the dark and in the light set.
struct SFactorRow {
    const char* word;
    float dark;
    float light;
};

// Within a group, every word with a suffix comes before the bare word it starts with, so that
// STYLE_BACKGROUND never eats the front of STYLE_BACKGROUND+1.
constexpr SFactorRow kBackgroundRows[] = {
    {"STYLE_BACKGROUND+A", 1.15f, 0.9f}, {"STYLE_BACKGROUND+9", 1.0f, 0.89f}, {"STYLE_BACKGROUND+6", 0.8f, 0.86f},
    {"STYLE_BACKGROUND+5", 0.65f, 0.85f}, {"STYLE_BACKGROUND+4", 0.6f, 0.84f}, {"STYLE_BACKGROUND+3", 0.55f, 0.83f},
    {"STYLE_BACKGROUND+2", 0.5f, 0.82f}, {"STYLE_BACKGROUND+1", 0.45f, 0.81f}, {"STYLE_BACKGROUND", 0.4f, 0.8f},
};
constexpr SFactorRow kBorderRows[] = {
    {"STYLE_BORDERCOLOR+3", 0.38f, 0.73f},
    {"STYLE_BORDERCOLOR+2", 0.37f, 0.72f},
    {"STYLE_BORDERCOLOR+1", 0.36f, 0.71f},
    {"STYLE_BORDERCOLOR", 0.25f, 0.7f},
};
constexpr SFactorRow kBoxRows[] = {
    {"STYLE_BOXCOLOR+1", 0.51f, 0.91f},
    {"STYLE_BOXCOLOR-1", 0.49f, 0.89f},
    {"STYLE_BOXCOLOR", 0.5f, 0.9f},
};
// Source colour: the grey (mean, mean, mean) of the base colour.
constexpr SFactorRow kTextRows[] = {
    {"STYLE_TEXTCOLOR-9", 1.55f, 0.31f}, {"STYLE_TEXTCOLOR-8", 1.6f, 0.32f}, {"STYLE_TEXTCOLOR-4", 1.8f, 0.36f},
    {"STYLE_TEXTCOLOR-1", 1.95f, 0.39f}, {"STYLE_TEXTCOLOR+1", 2.05f, 0.41f}, {"STYLE_TEXTCOLOR+2", 2.1f, 0.42f},
    {"STYLE_TEXTCOLOR", 2.0f, 0.4f},
};
constexpr SFactorRow kTextRgbRow = {"STYLE_TEXTRGBCOLOR", 2.0f, 0.4f};
constexpr SFactorRow kMainRows[] = {
    {"STYLE_MAINCOLOR-2", 0.78f, 0.98f}, {"STYLE_MAINCOLOR-1", 0.79f, 0.99f}, {"STYLE_MAINCOLOR+1", 0.81f, 1.01f},
    {"STYLE_MAINCOLOR+2", 0.82f, 1.02f}, {"STYLE_MAINCOLOR+3", 0.83f, 1.03f}, {"STYLE_MAINCOLOR+5", 0.93f, 1.15f},
    {"STYLE_MAINCOLOR", 0.8f, 1.0f},
};

struct SRadiusRow {
    const char* word;
    const char* rounded;
    const char* square;
};
constexpr SRadiusRow kRadiusRows[] = {
    {"STYLE_BORDERRADIUS-3", "4px", "0px"}, {"STYLE_BORDERRADIUS-2", "5px", "0px"},
    {"STYLE_BORDERRADIUS-1", "5px", "1px"}, {"STYLE_BORDERRADIUS+1", "6px", "6px"},
    {"STYLE_BORDERRADIUS", "6px", "1px"},
};

// Font sizes by step: menu, tool-tip, headline, spin box; normal screen, then large screen.
constexpr const char* kFontWords[4] = {"STYLE_FONTSIZEMENU", "STYLE_FONTSIZETOOLTIP", "STYLE_FONTSIZEHEADLINE",
                                       "STYLE_FONTSIZESPINBOX"};
constexpr const char* kFontSizes[5][2][4] = {
    {{"11px", "10px", "10px", "11px"}, {"14px", "16px", "12px", "12px"}},
    {{"14px", "12px", "12px", "12px"}, {"17px", "17px", "14px", "14px"}},
    {{"17px", "14px", "14px", "13px"}, {"21px", "18px", "16px", "16px"}},
    {{"20px", "16px", "15px", "13px"}, {"24px", "19px", "18px", "18px"}},
    {{"24px", "18px", "16px", "14px"}, {"28px", "20px", "20px", "20px"}},
};

// One channel scaled in single precision, truncated toward zero, clamped to 0..255.
int ScaleChannel(int c, float factor)
{
    const float v = float(c) * factor;
    return std::clamp(int(v), 0, 255);
}

int PackScaled(int r, int g, int b, float factor)
{
    return (ScaleChannel(r, factor) << 16) | (ScaleChannel(g, factor) << 8) | ScaleChannel(b, factor);
}

void ReplaceRows(QString& text, const SFactorRow* rows, std::size_t count, int r, int g, int b, bool dark)
{
    for (std::size_t i = 0; i < count; ++i)
        text.replace(QLatin1String(rows[i].word),
                     CStyle::colorCodeString(r, g, b, dark ? rows[i].dark : rows[i].light));
}

template <std::size_t N>
void ReplaceRows(QString& text, const SFactorRow (&rows)[N], int r, int g, int b, bool dark)
{
    ReplaceRows(text, rows, N, r, g, b, dark);
}

// Fills the "%d" fields of a template one after another.
QString FillIntFields(const QString& format, std::initializer_list<int> values)
{
    QString out;
    out.reserve(format.size() + 64);
    auto value = values.begin();
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] == QLatin1Char('%') && i + 1 < format.size() && format[i + 1] == QLatin1Char('d') &&
            value != values.end()) {
            out += QString::number(*value++);
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

QString Gradient(const QString& first, const QString& second)
{
    return QStringLiteral("qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 %1, stop: 1 %2)").arg(first, second);
}

// The green and the red template: one text that differs only in the normal background.
QString StateButtonTemplate(const char* normalTop, const char* normalBottom)
{
    const QString radius = QStringLiteral("border-radius: STYLE_BORDERRADIUS-1; ");
    const QString text = QStringLiteral("color: #STYLE_TEXTCOLOR+1; ");
    QString t;
    t += QStringLiteral("QPushButton { background-color: ") + Gradient(normalTop, normalBottom) +
         QStringLiteral("; border: 1px solid ") + Gradient("#1f1f1f", "#3f3f3f") + QStringLiteral("; ") + text +
         radius + QStringLiteral("}\n");
    t += QStringLiteral("QPushButton:disabled { background-color: ") +
         Gradient("#STYLE_BACKGROUND+4", "#STYLE_BACKGROUND+5") + QStringLiteral("; border: 1px solid ") +
         Gradient("#STYLE_BORDERCOLOR+1", "#STYLE_BORDERCOLOR+3") +
         QStringLiteral("; color: #STYLE_TEXTCOLOR-4; ") + radius + QStringLiteral("}\n");
    t += QStringLiteral("QPushButton:hover { background-color: ") +
         Gradient("#STYLE_MAINCOLOR", "#STYLE_MAINCOLOR+1") +
         QStringLiteral("; border: 1px solid #STYLE_MAINCOLOR+3; ") + text + radius + QStringLiteral("}\n");
    t += QStringLiteral("QPushButton:hover:checked { background-color: ") +
         Gradient("#STYLE_MAINCOLOR+1", "#STYLE_MAINCOLOR+3") +
         QStringLiteral("; border: 1px solid #STYLE_MAINCOLOR+3; ") + text + radius + QStringLiteral("}\n");
    t += QStringLiteral("QPushButton:checked { background-color: ") +
         Gradient("#STYLE_MAINCOLOR", "#STYLE_MAINCOLOR+1") +
         QStringLiteral("; border: 1px solid #STYLE_MAINCOLOR; ") + text + radius + QStringLiteral("}\n");
    t += QStringLiteral("QPushButton:pressed { background-color: ") +
         Gradient("#STYLE_MAINCOLOR-2", "#STYLE_MAINCOLOR-1") + QStringLiteral("; border: 1px solid ") +
         Gradient("#STYLE_BORDERCOLOR+1", "#STYLE_BORDERCOLOR+3") + QStringLiteral("; ") + text + radius +
         QStringLiteral("}\n");
    return t;
}

void SetExpandedSheet(QPushButton* button, const QString& sheet)
{
    if (button == nullptr) return;
    button->setStyleSheet(Style().applyStyleSheetPlaceholders(sheet));
}

}  // namespace

CStyle& Style()
{
    static CStyle style;
    return style;
}

void CStyle::SetStyle(int code, int color, bool rounded, int fontSizeStep, const QString& fontFamily)
{
    m_iStyleCode = code;
    m_iStyleColor = color;
    m_bStyleBorder = rounded;
    m_iStyleFontSize = fontSizeStep;
    m_strStyleFontFamily = fontFamily;
}

QSize CStyle::DesktopSize() const
{
    if (m_DesktopSize.isValid()) return m_DesktopSize;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry().size() : QSize(0, 0);
}

void CStyle::BaseColor(int& r, int& g, int& b, bool& rounded) const
{
    int color = m_iStyleColor;
    rounded = m_bStyleBorder;
    if (m_iStyleCode >= 0 && m_iStyleCode < 12) {
        const SRgb& c = kStyleColors[m_iStyleCode];
        r = c.r;
        g = c.g;
        b = c.b;
        rounded = false;
        return;
    }
    if (m_iStyleCode != kStyleCodeFreeColor) {
        // Only a hand-edited settings file gets here: show the free default colour with square corners.
        color = kDefaultFreeColor;
        rounded = false;
    }
    r = (color >> 16) & 0xFF;
    g = (color >> 8) & 0xFF;
    b = color & 0xFF;
}

QString CStyle::applyStyleSheetPlaceholders(const QString& text, int /*groups*/)
{
    int r = 0, g = 0, b = 0;
    bool rounded = false;
    BaseColor(r, g, b, rounded);
    QString result = replaceStyleColors(text, r, g, b, rounded, eSG_ALL);
    if (m_iStyleFontSize >= 0 && m_iStyleFontSize <= 4) {
        const int large = CurrentScreenClass() == eSCREEN_LARGE ? 1 : 0;
        for (int i = 0; i < 4; ++i)
            result.replace(QLatin1String(kFontWords[i]), QLatin1String(kFontSizes[m_iStyleFontSize][large][i]));
    }
    result.replace(QLatin1String("STYLE_FONTFAMILY"), m_strStyleFontFamily);
    return result;
}

QString CStyle::replaceStyleColors(const QString& text, int r, int g, int b, bool rounded, int groups)
{
    QString result = text;
    const int mean = (r + g + b) / 3;
    const bool dark = mean < 128;
    if (groups & eSG_BACKGROUND) ReplaceRows(result, kBackgroundRows, r, g, b, dark);
    if (groups & eSG_BORDER) ReplaceRows(result, kBorderRows, r, g, b, dark);
    if (groups & eSG_ENGINE) SetEngineColors(r, g, b);
    if (groups & eSG_BOX) ReplaceRows(result, kBoxRows, r, g, b, dark);
    if (groups & eSG_PROGRESSTEXT)
        result.replace(QLatin1String("STYLE_PROBARTEXTCOL"), dark ? QLatin1String("f1e7df") : QLatin1String("212121"));
    if (groups & eSG_TEXT) {
        ReplaceRows(result, kTextRows, mean, mean, mean, dark);
        result.replace(QLatin1String(kTextRgbRow.word),
                       colorRgbString(mean, mean, mean, dark ? kTextRgbRow.dark : kTextRgbRow.light));
    }
    if (groups & eSG_SELECTION)
        result.replace(QLatin1String("STYLE_SELECTCOLOR"), dark ? QLatin1String("59b02f") : QLatin1String("81ff44"));
    if (groups & eSG_MAIN) ReplaceRows(result, kMainRows, r, g, b, dark);
    if (groups & eSG_RADIUS) {
        for (const SRadiusRow& row : kRadiusRows)
            result.replace(QLatin1String(row.word), QLatin1String(rounded ? row.rounded : row.square));
    }
    return result;
}

QString CStyle::colorCodeString(int r, int g, int b, float factor)
{
    return QStringLiteral("%1").arg(PackScaled(r, g, b, factor), 6, 16, QLatin1Char('0'));
}

QString CStyle::colorRgbString(int r, int g, int b, float factor)
{
    return QStringLiteral("%1,%2,%3")
        .arg(ScaleChannel(r, factor))
        .arg(ScaleChannel(g, factor))
        .arg(ScaleChannel(b, factor));
}

void CStyle::SetEngineColors(int r, int g, int b)
{
    const bool dark = (r + g + b) / 3 < 128;
    SEngineStyleColors colors;
    colors.iLight = PackScaled(r, g, b, dark ? 0.55f : 0.83f);
    colors.iBase = PackScaled(r, g, b, dark ? 0.8f : 1.0f);
    colors.iBackground = PackScaled(r, g, b, dark ? 0.4f : 0.8f);
    colors.iText = 0xFFFFFF;
    colors.fShade = 0.09f;
    colors.iGrey = dark ? 0xAFAFAF : 0x5F5F5F;
    colors.iGrey2 = dark ? 0x9F9F9F : 0x7F7F7F;
    colors.iGrey3 = dark ? 0x2F2F2F : 0x4F4F4F;
    m_EngineColors = colors;
    if (m_pEngineSink != nullptr) m_pEngineSink(m_EngineColors);
}

QString CStyle::ApplicationStyleSheet()
{
    QFile file(QStringLiteral(":/styles/style_flat_zk.css"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return QString();
    QTextStream stream(&file);
    const QString text = stream.readAll();
    file.close();
    return applyStyleSheetPlaceholders(text);
}

bool CStyle::setStyleSheetFromCSS(QWidget* window)
{
    const QString sheet = ApplicationStyleSheet();
    if (sheet.isEmpty() || window == nullptr) return false;
    window->setStyleSheet(sheet);
    return true;
}

void CStyle::setToggleButtonStyle(QPushButton* button)
{
    if (button == nullptr) return;
    const int bg = m_EngineColors.iBackground;
    const int r = (bg >> 16) & 0xFF;
    const int g = (bg >> 8) & 0xFF;
    const int b = bg & 0xFF;
    // The normal colour mixes the background 65 : 35 with the checked colour (111, 143, 111), the
    // hover colour 20 : 80; the integer forms are the ones the program has always used.
    const int normalR = (r * 65 + 3885) / 100, normalG = (g + 77) * 65 / 100, normalB = (b * 65 + 3885) / 100;
    const int hoverR = (r + 444) / 5, hoverG = (g + 572) / 5, hoverB = (b + 444) / 5;
    setButtonColorStyle(button, 111, 143, 111, hoverR, hoverG, hoverB, 122, 157, 122, normalR, normalG, normalB);
}

QString ReplaceColorTags(const QString& sheet, const QColor& color)
{
    QString result = sheet;
    result.replace(QLatin1String("COLOR_TAG1"), color.lighter(130).name());
    result.replace(QLatin1String("COLOR_TAG0"), color.name());
    result.replace(QLatin1String("COLOR_TAG"), color.name());
    return result;
}

QColor StyleColorOf(const QString& placeholder, bool* ok)
{
    bool parsed = false;
    const uint value = Style().applyStyleSheetPlaceholders(placeholder).toUInt(&parsed, 16);
    if (ok != nullptr) *ok = parsed;
    return parsed ? QColor::fromRgb(QRgb(value)) : QColor(Qt::black);
}

QString GreenButtonTemplate() { return StateButtonTemplate("#6f8f6f", "#5f7f5f"); }

QString RedButtonTemplate() { return StateButtonTemplate("#8f6f6f", "#7f5f5f"); }

QString ColorButtonTemplate()
{
    const QString radius = QStringLiteral("border-radius: STYLE_BORDERRADIUS-1; ");
    const QString text = QStringLiteral("color: #STYLE_TEXTCOLOR+1; ");
    QString t;
    t += QStringLiteral("QPushButton { background-color: rgb(%d, %d, %d); border: 1px solid ") +
         Gradient("#STYLE_BACKGROUND+3", "#STYLE_BACKGROUND+3") + QStringLiteral("; ") + text + radius +
         QStringLiteral("}\n");
    t += QStringLiteral("QPushButton:disabled { background-color: ") +
         Gradient("#STYLE_BACKGROUND+4", "#STYLE_BACKGROUND+5") + QStringLiteral("; border: 1px solid ") +
         Gradient("#STYLE_BACKGROUND+4", "#STYLE_BACKGROUND+5") + QStringLiteral("; color: #STYLE_TEXTCOLOR-4; ") +
         radius + QStringLiteral("}\n");
    t += QStringLiteral("QPushButton:hover { background-color: rgb(%d, %d, %d); border: 1px solid #STYLE_MAINCOLOR+1; ") +
         text + radius + QStringLiteral("}\n");
    t += QStringLiteral(
             "QPushButton:hover:checked { background-color: rgb(%d, %d, %d); border: 1px solid #STYLE_MAINCOLOR+1; ") +
         text + radius + QStringLiteral("}\n");
    t += QStringLiteral("QPushButton:checked { background-color: rgb(%d, %d, %d); border: 1px solid #STYLE_MAINCOLOR; ") +
         text + radius + QStringLiteral("}\n");
    t += QStringLiteral("QPushButton:pressed { background-color: ") +
         Gradient("#STYLE_MAINCOLOR-2", "#STYLE_MAINCOLOR-1") + QStringLiteral("; border: 1px solid ") +
         Gradient("#STYLE_MAINCOLOR-2", "#STYLE_MAINCOLOR-1") + QStringLiteral("; ") + text + radius +
         QStringLiteral("}\n");
    return t;
}

}  // namespace GUI

void setGreenButtonStyle(QPushButton* button) { GUI::SetExpandedSheet(button, GUI::GreenButtonTemplate()); }

void setRedButtonStyle(QPushButton* button) { GUI::SetExpandedSheet(button, GUI::RedButtonTemplate()); }

void setButtonColorStyle(QPushButton* button, int checkedR, int checkedG, int checkedB, int hoverR, int hoverG,
                         int hoverB, int hoverCheckedR, int hoverCheckedG, int hoverCheckedB, int normalR,
                         int normalG, int normalB)
{
    if (button == nullptr) return;
    // The template's fields run in the order of its rules: normal, hover, hover-checked, checked.
    const QString sheet = GUI::FillIntFields(GUI::ColorButtonTemplate(),
                                             {normalR, normalG, normalB, hoverR, hoverG, hoverB, hoverCheckedR,
                                              hoverCheckedG, hoverCheckedB, checkedR, checkedG, checkedB});
    GUI::SetExpandedSheet(button, sheet);
}
