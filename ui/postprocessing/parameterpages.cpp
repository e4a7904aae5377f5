#include "ui/postprocessing/parameterpages.h"

#include "engine/core/mathutil.h"

// The page's controls come with the page builder; until then a page only reads its elements, so the
// reader's counts and times stay complete.
SPPOperatorControls BuildParameterPage(HDRPostProcessingDockWidget& dock, QGroupBox* page,
                                       const QDomElement& operatorElement, bool fromAddon, SPPReadTimings& timings)
{
    (void)dock;
    (void)page;
    static constexpr EPPParameterType kRowOrder[] = {eCOMBO, eGEO, eSLIDER, eLINE, ePOS, eSPLINE, eCOLOR};
    for (EPPParameterType kind : kRowOrder) {
        const double start = MP_GetTimeStamp();
        const QList<QDomElement> elements = ControlElements(operatorElement, kind);
        for (const QDomElement& element : elements) (void)ReadControlDescription(element, kind, fromAddon);
        const EPPTimingLine line = TimingLineOf(kind);
        timings.count[line] += int(elements.size());
        timings.ms[line] += MP_GetElapsedTime(start);
    }
    return SPPOperatorControls();
}
