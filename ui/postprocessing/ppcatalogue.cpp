/*
 * Turns attribute text of the catalogue XML into type codes, control descriptions, slot lists and
 * timing text. The readers in ppcat map unusable numbers to 0, so ReadControlDescription can fill
 * its fields without an error path. ControlTagName links a parameter kind to its XML tag, and both
 * ControlElements and SlotKinds search by that tag, which keeps their order within a kind the
 * same. Apart from tables built once and then only read, no state is kept between calls.
 */
#include "ui/postprocessing/ppcatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomNodeList>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

const std::array<QString, kOperatorTypeCount>& OperatorTypeNames()
{
    // A name's position is its type code, so this order must match EPPOperatorType and
    // g_OperatorTypeTints. If the count grew without a new name here, the last entry would be an
    // empty string and an absent type attribute would match it.
    static const std::array<QString, kOperatorTypeCount> names = {
        QStringLiteral("tonemapping"), QStringLiteral("enhance"), QStringLiteral("geometry"),
        QStringLiteral("exposure"),    QStringLiteral("color"),   QStringLiteral("smooth"),
        QStringLiteral("artwork"),     QStringLiteral("mask"),    QStringLiteral("ai")};
    return names;
}

// Linear, case-sensitive search: "color" gives 4, "Color" gives -1. Check for -1 before using the
// result as an index.
int OperatorTypeCode(const QString& typeText)
{
    const auto& names = OperatorTypeNames();
    for (int i = 0; i < kOperatorTypeCount; ++i)
        if (names[size_t(i)] == typeText) return i;
    return -1;
}

// A const at namespace scope is local to its source file by default; the extern declaration in the
// included header is what lets other files link to this table.
const QColor g_OperatorTypeTints[kOperatorTypeCount] = {
    QColor(255, 127, 57, 28),  QColor(248, 255, 57, 28), QColor(118, 255, 57, 28),
    QColor(57, 255, 211, 28),  QColor(57, 99, 255, 28),  QColor(187, 57, 255, 28),
    QColor(255, 57, 178, 28),  QColor(128, 128, 128, 28), QColor(57, 178, 255, 28)};

namespace ppcat {

bool ReadFlag(const QDomElement& element, const QString& name) { return element.attribute(name) == QLatin1String("1"); }

// Text beyond the range of int also reads 0: "3000000000" gives 0 here but its full value in
// ReadUnsigned.
int ReadInt(const QDomElement& element, const QString& name)
{
    bool ok = false;
    const int value = element.attribute(name).toInt(&ok);
    return ok ? value : 0;
}

unsigned ReadUnsigned(const QDomElement& element, const QString& name)
{
    bool ok = false;
    const unsigned value = element.attribute(name).toUInt(&ok);
    return ok ? value : 0u;
}

// QString::toFloat uses the C locale whatever the user's settings, so "0.5" reads 0.5 and "0,5"
// reads 0.
float ReadReal(const QDomElement& element, const QString& name)
{
    bool ok = false;
    const float value = element.attribute(name).toFloat(&ok);
    // "nan" and "inf" parse as numbers; no control can hold them.
    return ok && std::isfinite(value) ? value : 0.0f;
}

QString ReadTranslated(const QDomElement& element, const QString& name)
{
    // The UTF-8 bytes need a named variable because translate takes a bare pointer into them.
    const QByteArray key = element.attribute(name).toUtf8();
    return QCoreApplication::translate("PPOperators.xml", key.constData());
}

bool IsShown(const QDomElement& element)
{
    // An absent visible attribute hides the element, whereas an absent version reads 0 and passes
    // the limit.
    return ReadFlag(element, QStringLiteral("visible")) && ReadInt(element, QStringLiteral("version")) <= 3;
}

QString SafeGrooveStops(const QString& stops)
{
    // The anchors make it all or nothing: one malformed pair rejects the whole list. Digits before
    // the point are optional but one must follow it, so "stop:.5 #00ff00" matches and "stop:1.
    // #00ff00" does not.
    static const QRegularExpression form(
        QStringLiteral("^\\s*stop:\\s*\\d*\\.?\\d+\\s+#[0-9a-fA-F]{6}\\s*(,\\s*stop:\\s*\\d*\\.?\\d+\\s+#[0-9a-fA-F]{6}\\s*)*$"));
    return form.match(stops).hasMatch() ? stops : QString();
}

// The text is inserted unchanged, so any escaping has to happen beforehand, as
// ReadControlDescription does for add-ons.
QString PanelToolTip(const QString& text)
{
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

}  // namespace ppcat

QString ControlTagName(EPPParameterType kind)
{
    switch (kind) {
    case eSLIDER: return QStringLiteral("slider");
    case ePOS: return QStringLiteral("position");
    case eCOLOR: return QStringLiteral("color");
    case eSPLINE: return QStringLiteral("spline");
    case eLINE: return QStringLiteral("line");
    case eCOMBO: return QStringLiteral("combo");
    case eGEO: return QStringLiteral("geometry");
    }
    return QString();
}

SPPControlDescription ReadControlDescription(const QDomElement& element, EPPParameterType kind, bool fromAddon)
{
    using namespace ppcat;
    SPPControlDescription d;
    d.eKind = kind;
    d.bShown = IsShown(element);
    d.strName = ReadTranslated(element, QStringLiteral("name"));
    // Translation comes before escaping, since an escaped key could miss its entry in the
    // translation table.
    d.strTooltip = ReadTranslated(element, QStringLiteral("tooltip"));
    // An add-on's texts are data, never markup of the rich-text tool-tips.
    if (fromAddon) d.strTooltip = d.strTooltip.toHtmlEscaped();
    switch (kind) {
    case eSLIDER:
        d.bIsRadius = ReadFlag(element, QStringLiteral("isradius"));
        d.bHasTexture = ReadFlag(element, QStringLiteral("hastexture"));
        // The filter runs on the translated text, so a translation has to keep the stop format
        // too.
        d.strStyle = SafeGrooveStops(ReadTranslated(element, QStringLiteral("style")));
        d.strLow = ReadTranslated(element, QStringLiteral("low"));
        d.strHigh = ReadTranslated(element, QStringLiteral("high"));
        d.strUnit = ReadTranslated(element, QStringLiteral("unit"));
        d.iMin = ReadInt(element, QStringLiteral("min"));
        d.iMax = ReadInt(element, QStringLiteral("max"));
        // A fraction, not a slider value: with min 10 and max 30, 0.25 stands for 15. It is not
        // clamped here.
        d.fDefault = ReadReal(element, QStringLiteral("default"));
        d.iGrating = ReadInt(element, QStringLiteral("grating"));
        break;
    case ePOS:
        d.uPointType = ReadUnsigned(element, QStringLiteral("type"));
        d.fX = ReadReal(element, QStringLiteral("x"));
        d.fY = ReadReal(element, QStringLiteral("y"));
        break;
    case eLINE:
        d.fX1 = ReadReal(element, QStringLiteral("x1"));
        d.fY1 = ReadReal(element, QStringLiteral("y1"));
        d.fX2 = ReadReal(element, QStringLiteral("x2"));
        d.fY2 = ReadReal(element, QStringLiteral("y2"));
        break;
    case eSPLINE:
        d.uCategory = ReadUnsigned(element, QStringLiteral("category"));
        // The same attribute name as the slider's default, but read as a whole number: "2" gives
        // preset 2, "0.5" gives 0.
        d.uPreset = ReadUnsigned(element, QStringLiteral("default"));
        d.uColor = ReadUnsigned(element, QStringLiteral("color"));
        break;
    case eCOLOR:
        d.fR = ReadReal(element, QStringLiteral("r"));
        d.fG = ReadReal(element, QStringLiteral("g"));
        d.fB = ReadReal(element, QStringLiteral("b"));
        break;
    // These kinds have no fields beyond the common ones read above.
    case eCOMBO:
    case eGEO: break;
    }
    return d;
}

QList<QDomElement> ControlElements(const QDomElement& operatorElement, EPPParameterType kind)
{
    // The node list is tied to the document tree; copying into a QList gives callers a fixed
    // sequence, though its elements still refer to the same nodes.
    const QDomNodeList nodes = operatorElement.elementsByTagName(ControlTagName(kind));
    QList<QDomElement> elements;
    elements.reserve(nodes.size());
    for (int i = 0; i < nodes.size(); ++i) elements.append(nodes.at(i).toElement());
    return elements;
}

QList<EPPParameterType> SlotKinds(const QDomElement& operatorElement)
{
    // This order fixes the slot numbers, independent of enum values and of how kinds are mixed in
    // the document. A colour followed by two sliders yields slider, slider, colour, so the colour
    // is slot 2. Reordering would renumber the control blocks.
    static constexpr EPPParameterType kSlotOrder[] = {eSLIDER, ePOS, eLINE, eSPLINE, eCOLOR, eCOMBO, eGEO};
    QList<EPPParameterType> kinds;
    for (EPPParameterType kind : kSlotOrder) {
        const qsizetype n = operatorElement.elementsByTagName(ControlTagName(kind)).size();
        for (qsizetype i = 0; i < n; ++i) kinds.append(kind);
    }
    return kinds;
}

EPPTimingLine TimingLineOf(EPPParameterType kind)
{
    switch (kind) {
    case eSLIDER: return eTL_SLIDER;
    case ePOS: return eTL_POS;
    case eCOLOR: return eTL_COLOR;
    case eSPLINE: return eTL_SPLINE;
    case eLINE: return eTL_LINE;
    case eCOMBO: return eTL_COMBO;
    case eGEO: return eTL_GEO;
    }
    return eTL_BASE;
}

QString SPPReadTimings::lines() const
{
    // Indexed by EPPTimingLine, so the order must follow that enum. Every label is padded to nine
    // characters, like the total's, to align the columns.
    static const char* const labels[eTL_COUNT] = {" init    ", " base    ", " eCOMBO  ", " eGEO    ", " eSLIDER ",
                                                  " eSPLINE ", " eLINE   ", " ePOS    ", " eCOLOR  "};
    QString text;
    double total = 0.0;
    for (int i = 0; i < eTL_COUNT; ++i) {
        // Summing before truncation means the total can exceed the printed lines: nine times of
        // 0.6 ms each print 0, yet the total prints 5.
        total += ms[size_t(i)];
        text += QString::fromLatin1(labels[i]) + QString::number(qint64(ms[size_t(i)])) + QStringLiteral(" ms (") +
                QString::number(count[size_t(i)]) + QStringLiteral(")\n");
    }
    text += QStringLiteral(" total   ") + QString::number(qint64(total)) + QStringLiteral(" ms\n");
    return text;
}

QString AddonCataloguePath(const QString& userDataFolder, const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char(':')))
        return QString();
    // Plain concatenation: "/data/" gives "/data/Addons/xml", while "/data" would give
    // "/dataAddons/xml". cleanPath leaves no trailing slash, so one is added before the name.
    const QString folder = QDir::cleanPath(userDataFolder + QStringLiteral("Addons/xml"));
    const QString path = folder + QLatin1Char('/') + name;
    // A link inside the folder must not lead out of it.
    const QFileInfo info(path);
    // A path that does not exist skips the link check and is still returned, so a non-empty result
    // does not prove there is a file to open.
    if (info.exists()) {
        // Both sides are resolved, so a data folder that is itself reached through a link still
        // compares equal.
        const QString realFolder = QFileInfo(folder).canonicalFilePath();
        const QString realPath = info.canonicalFilePath();
        // The added slash stops a sibling such as "/data/Addons/xml2/a.xml" from passing as a
        // prefix match of "/data/Addons/xml".
        if (realFolder.isEmpty() || !realPath.startsWith(realFolder + QLatin1Char('/'))) return QString();
    }
    return path;
}
