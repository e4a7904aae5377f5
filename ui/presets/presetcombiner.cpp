#include "ui/presets/presetcombiner.h"

#include <QFile>

#include "model/postprocessing/postprocessing.h"

namespace preset_combiner {

QString ScratchPathA(const QString& userFolder) { return userFolder + QStringLiteral("_tempA.ini"); }
QString ScratchPathB(const QString& userFolder) { return userFolder + QStringLiteral("_tempB.ini"); }

bool WriteCombination(CPostProcessing& a, CPostProcessing& b, const QString& userFolder, const QString& resultPath)
{
    const QString pathA = ScratchPathA(userFolder), pathB = ScratchPathB(userFolder);
    a.SaveAs(pathA, false);
    b.SaveAs(pathB, false);
    QFile::remove(resultPath);
    CPostProcessing sum;
    sum.AppendFromFile(pathA);
    sum.AppendFromFile(pathB);
    sum.SetDisplayName(a.GetDisplayName() + QStringLiteral(" + ") + b.GetDisplayName());
    sum.SetCategory(QStringLiteral("user"));
    return sum.SaveAs(resultPath, false);
}

void RemoveScratchFiles(const QString& userFolder, const QString& resultPath, bool confirmed)
{
    QFile::remove(ScratchPathA(userFolder));
    QFile::remove(ScratchPathB(userFolder));
    if (!confirmed) QFile::remove(resultPath);
}

}  // namespace preset_combiner
