#pragma once
// The style state of the program and the expansion of style-sheet templates.
//
// Every style sheet is written as a template holding placeholder words (STYLE_BACKGROUND,
// STYLE_MAINCOLOR+1, STYLE_BORDERRADIUS-1, STYLE_FONTSIZEHEADLINE, STYLE_FONTFAMILY, ...) instead of
// colours, radii and fonts. CStyle keeps the five style settings (style code, free colour, rounded
// corners, font-size step, font family) and the desktop size that decides the screen class, and turns a
// template into a sheet. One instance serves the program (GUI::Style()); windows and kit controls expand
// their templates through it, typically when they are shown, so a style change reaches them at their
// next show.
#include <QColor>
#include <QSize>
#include <QString>

class QPushButton;
class QWidget;

namespace GUI {

// Groups of placeholders, by mask bit. An expansion always covers all of them.
enum EStyleGroup : int {
    eSG_BACKGROUND = 0x1,
    eSG_BORDER = 0x2,
    eSG_BOX = 0x4,
    eSG_RADIUS = 0x8,
    eSG_TEXT = 0x10,
    eSG_MAIN = 0x20,
    eSG_PROGRESSTEXT = 0x40,
    eSG_SELECTION = 0x80,
    eSG_ENGINE = 0x8000000,  // the derived colours handed to the engine
    eSG_ALL = 0x7FFFFFFF,
};

// Style code of the free colour; codes 0..11 are the fixed styles.
constexpr int kStyleCodeFreeColor = 99;
constexpr int kLastFixedStyleCode = 11;
// The free colour a new installation starts with.
constexpr int kDefaultFreeColor = 0x5D564F;

// Colours derived from the style that engine drawing reads (0xRRGGBB). Every expansion recomputes them;
// before the first one they hold the engine's start values.
struct SEngineStyleColors {
    int iLight = 0x2E2E2E;
    int iBase = 0x5E5E5E;
    int iBackground = 0x2E2E2E;
    int iText = 0xFFFFFF;
    float fShade = 0.09f;
    int iGrey = 0x8F8F8F;
    int iGrey2 = 0x9F9F9F;
    int iGrey3 = 0x2F2F2F;

    bool operator==(const SEngineStyleColors&) const = default;
};

class CStyle {
public:
    // Receives the engine colours after every expansion; the start-up code installs one that forwards
    // them to the engine's style-colour setters.
    using EngineSink = void (*)(const SEngineStyleColors&);

    CStyle() = default;

    // The five style settings as read from or written to the style settings file.
    void SetStyle(int code, int color, bool rounded, int fontSizeStep, const QString& fontFamily);
    int GetStyleCode() const { return m_iStyleCode; }
    int GetStyleColor() const { return m_iStyleColor; }
    bool GetStyleBorder() const { return m_bStyleBorder; }
    int GetStyleFontSize() const { return m_iStyleFontSize; }
    const QString& GetStyleFontFamily() const { return m_strStyleFontFamily; }

    // Desktop size in pixels (the one handed to the engine at start-up). Until it is set, the primary
    // screen's size is read at every call.
    void SetDesktopSize(const QSize& size) { m_DesktopSize = size; }
    QSize DesktopSize() const;

    // Base colour (0..255 each) and rounded-corner flag of the current style.
    void BaseColor(int& r, int& g, int& b, bool& rounded) const;

    // Replaces every placeholder of the current style, the font sizes of the font-size step and screen
    // class, and the font family; sets the engine colours. groups is accepted and restricts nothing.
    QString applyStyleSheetPlaceholders(const QString& text, int groups = eSG_ALL);

    // Replaces the colour, progress-text, selection and radius placeholders from base colour (r, g, b)
    // and sets the engine colours, each group only when its bit is set in groups.
    QString replaceStyleColors(const QString& text, int r, int g, int b, bool rounded, int groups);

    // Six lower-case hex digits of (r, g, b) scaled by factor in single precision, truncated and
    // clamped to 0..255; colorRgbString gives the same channels as "r,g,b".
    static QString colorCodeString(int r, int g, int b, float factor);
    static QString colorRgbString(int r, int g, int b, float factor);

    const SEngineStyleColors& EngineColors() const { return m_EngineColors; }
    void SetEngineSink(EngineSink sink) { m_pEngineSink = sink; }

    // The expanded application style sheet (":/styles/style_flat_zk.css"); empty when the resource is
    // missing. The text keeps every character of the font family.
    QString ApplicationStyleSheet();
    // Sets the application style sheet on the window (the main window, from where every child inherits
    // it). A missing resource leaves the current sheet in place and returns false.
    bool setStyleSheetFromCSS(QWidget* window);

    // The coloured button style derived from the engine background colour; checkable kit buttons wear
    // it. A null button is ignored.
    void setToggleButtonStyle(QPushButton* button);

private:
    void SetEngineColors(int r, int g, int b);

    int m_iStyleCode = kStyleCodeFreeColor;
    int m_iStyleColor = kDefaultFreeColor;
    bool m_bStyleBorder = false;
    int m_iStyleFontSize = 2;
    QString m_strStyleFontFamily;
    QSize m_DesktopSize;  // invalid: read the primary screen
    SEngineStyleColors m_EngineColors;
    EngineSink m_pEngineSink = nullptr;
};

// The program's style state.
CStyle& Style();

// A kit control's own colour in its template: COLOR_TAG and COLOR_TAG0 become the colour's #rrggbb,
// COLOR_TAG1 the colour lightened to 130 %. The style expansion leaves these words alone.
QString ReplaceColorTags(const QString& sheet, const QColor& color);

// The opaque colour a placeholder word expands to (for example "STYLE_BACKGROUND"); black, and *ok
// false, when the expansion is not a hexadecimal number.
QColor StyleColorOf(const QString& placeholder, bool* ok = nullptr);

// The button templates, before expansion (exposed for the kit's own checks).
QString GreenButtonTemplate();
QString RedButtonTemplate();
QString ColorButtonTemplate();

}  // namespace GUI

// State sheets of single push buttons on top of the application sheet; a null button is ignored.
// Green for confirming buttons, red for cancelling or destructive ones; they differ only in the normal
// background.
void setGreenButtonStyle(QPushButton* button);
void setRedButtonStyle(QPushButton* button);
// Caller-given state colours; the checked colour comes first although its rule is the fourth.
void setButtonColorStyle(QPushButton* button, int checkedR, int checkedG, int checkedB, int hoverR, int hoverG,
                         int hoverB, int hoverCheckedR, int hoverCheckedG, int hoverCheckedB, int normalR,
                         int normalG, int normalB);
