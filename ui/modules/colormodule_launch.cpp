// The colour module's modal run as the post-processing panel starts it: a run is the dialog's own event
// loop, ended by the user or by the program.
#include <cstdio>

#include "ui/modules/modules.h"

bool CColorModule::Show()
{
    m_bClosedByProgram = false;
    exec();
    const bool result = !m_bClosedByProgram;
    std::printf("CColorModule::Show() -> Return value: %d\n", int(result));
    return result;
}

void CColorModule::closeByProgram()
{
    m_bClosedByProgram = true;
    reject();
}
