// Writes "Gradient01.png" .. "Gradient88.png" into the folder named by the only argument.
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "engine/core/tables.h"
#include "model/postprocessing/gradient_presets.h"
#include "ui/presetwindows/gradientpictures.h"

// Renders every gradient preset in turn and saves it as a PNG, stopping at the first failure, so
// pictures saved before it stay in the folder. The exit code is 2 for a wrong call or missing
// folder, 1 for a failed picture.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: GradientPictures <icon folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists()) {
        std::fprintf(stderr, "no such folder: %s\n", argv[1]);
        return 2;
    }
    MP_InitLookupTables();
    for (int i = 0; i < gradient_presets::kCount; ++i) {
        const QImage picture = gradient_pictures::Render(i);
        // Presets count from 0, names from 1: i = 9 gives "Gradient10.png".
        const QString path = folder.filePath(QString::asprintf("Gradient%02d.png", i + 1));
        if (picture.isNull() || !picture.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
