#include <QCoreApplication>
#include <cstdio>

#include "engine/core/settings.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::printf("Quorrel engine: %d threads\r\n", MP_UI_GetThreadCount());
    return 0;
}
