#include <QByteArray>
#include <QCoreApplication>
#include <QThread>

#include "engine/core/init.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // No windows yet: the engine gets a full-HD desktop size until the application shell measures one.
    const QByteArray textureFolder = (QCoreApplication::applicationDirPath() + "/textures/").toLocal8Bit();
    MP_UI_Init(textureFolder.constData(), QThread::idealThreadCount(), 1920, 1080);
    MP_UI_Exit();
    return 0;
}
