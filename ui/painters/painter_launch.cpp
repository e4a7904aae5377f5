// The painters' modal runs as the post-processing panel starts them. The windows hold no controls yet:
// a run is the dialog's own event loop, ended by the user or by the program.
#include <cstdio>

#include "ui/painters/painters.h"

namespace {

// exec() answers accepted or rejected alike; only a close by the program makes the run count as failed.
bool RunModal(QDialog& window, bool& closedByProgram)
{
    closedByProgram = false;
    window.exec();
    return !closedByProgram;
}

}  // namespace

bool CSelectivePainter::Show(int /*mode*/)
{
    const bool result = RunModal(*this, m_bClosedByProgram);
    std::printf("CSelectivePainter::Show() -> Return value: %d\n", int(result));
    return result;
}

void CSelectivePainter::closeByProgram()
{
    m_bClosedByProgram = true;
    reject();
}
