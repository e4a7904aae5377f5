/*
 * Builds processing operators from the XML catalogue in the Qt resources and keeps one shared
 * stack of them for the benchmarks. FromCatalogue collects an operator's controls in a single
 * pass, grouped by kind, then turns them into parameter slots. TenOperators fills its stack on the
 * first call and afterwards returns the same object, so a change made through the reference is
 * seen by later callers.
 */
#pragma once
// The ten-operator stack the render benchmarks run: catalogue defaults with the first slider moved.
#include <QFile>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>
#include <vector>

#include "model/postprocessing/postprocessing.h"

namespace bench {

inline const char* const kStack[] = {"MP_calcPixelExposureValue",   "MP_calcPixelBasicTools",
                              "MP_calcPixelColorIntensity",  "MP_calcPixelmanualbwpoint",
                              "MP_calcPixelVignette",        "MP_calcPixelGradationLagrange",
                              "MP_calcPixelColorTemperature", "MP_calcPixelLightShadow",
                              "MP_calcPixelChromaticAberration", "MP_calcPixelSepia"};

// An operator record from its catalogue entry: one slot per control in the order sliders, positions, lines,
// curves, colours, layer control, geometry, each at its default; the first slider moved by 0.15 so the
// operator is not neutral.
inline SPPOperator FromCatalogue(const QString& kernel)
{
    static const QStringList kinds = {"slider", "position", "line", "spline", "color", "combo", "geometry"};
    // Parallel to kinds: a tag's index there picks the slot type here, so both lists must change
    // together.
    static const int types[] = {eSLIDER, ePOS, eLINE, eSPLINE, eCOLOR, eCOMBO, eGEO};
    // The ordered map gives the slot order by kind index, whatever the order in the XML; within a
    // kind, controls keep their document order.
    std::map<int, std::vector<QXmlStreamAttributes>> byKind;
    QFile file(":/operators/PPOperators.xml");
    file.open(QIODevice::ReadOnly);
    QXmlStreamReader xml(&file);
    bool inside = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("operator")) {
            // The next operator element ends the wanted one's controls, so the rest of the
            // catalogue is not read.
            if (inside) break;
            inside = xml.attributes().value("kernel") == kernel;
        } else if (inside && kinds.contains(xml.name().toString())) {
            byKind[int(kinds.indexOf(xml.name().toString()))].push_back(xml.attributes());
        }
    }
    SPPOperator op;
    op.Kernel = kernel;
    op.id = OperatorId(kernel);
    op.bActive = true;
    for (const auto& [kind, list] : byKind) {
        for (const QXmlStreamAttributes& a : list) {
            SPPParameter slot;
            slot.eType = types[kind];
            float* v = slot.pfValues;
            switch (slot.eType) {
            case eSLIDER: v[0] = a.value("default").toFloat(); break;
            case ePOS: v[0] = a.value("x").toFloat(), v[1] = a.value("y").toFloat(); break;
            case eLINE:
                v[0] = a.value("x1").toFloat(), v[1] = a.value("y1").toFloat();
                v[2] = a.value("x2").toFloat(), v[3] = a.value("y2").toFloat();
                break;
            case eSPLINE:
                // Six points on the diagonal, (0, 0), (0.2, 0.2) up to (1, 1), which leave the
                // curve an identity.
                for (int k = 0; k < 6; ++k) v[2 * k] = v[2 * k + 1] = 0.2f * float(k);
                break;
            case eCOLOR: v[2] = a.value("r").toFloat(), v[3] = a.value("g").toFloat(), v[4] = a.value("b").toFloat(); break;
            case eCOMBO: v[1] = 100.0f; break;
            default: break;
            }
            op.Parameters.push_back(slot);
        }
    }
    // Sliders are kind 0, so the first one, if present, sits in slot 0. A default of 0.5 becomes
    // 0.65, while 0.9 is capped at 1.
    if (!op.Parameters.empty() && op.Parameters[0].eType == eSLIDER)
        op.Parameters[0].pfValues[0] = std::min(1.0f, op.Parameters[0].pfValues[0] + 0.15f);
    return op;
}

inline CPostProcessing& TenOperators()
{
    static CPostProcessing stack;
    if (stack.m_Operators.isEmpty())
        for (const char* kernel : kStack) stack.m_Operators.append(FromCatalogue(kernel));
    return stack;
}

}  // namespace bench
