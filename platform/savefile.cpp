#include "platform/savefile.h"

namespace platform {

bool CommitWhole(QSaveFile& file)
{
    if (!file.isOpen()) return false;
    const bool whole = file.flush() && file.error() == QFileDevice::NoError && file.size() == file.pos();
    if (!whole) {
        file.cancelWriting();
        file.commit();  // removes the temporary
        return false;
    }
    return file.commit();
}

}  // namespace platform
