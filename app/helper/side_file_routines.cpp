#include "app/helper/side_file_routines.h"

#include "gui/base/data_buffers.h"
#include "model/side_files.h"
#include "ui/options/optionswindow.h"

namespace side_file_routines {

bool OptionsMultithreadCompression()
{
    const HDROptionsWindow* options = HDROptionsWindow::instance();
    return options == nullptr || options->multithreadCompression();
}

}  // namespace side_file_routines

void InstallSideFileRoutines()
{
    Helper::SetDataBufferFileRoutines(&WriteSideFile, &ReadSideFile);
    SetMultithreadCompressionQuery(&side_file_routines::OptionsMultithreadCompression);
}

void RemoveSideFileRoutines()
{
    Helper::SetDataBufferFileRoutines(nullptr, nullptr);
    SetMultithreadCompressionQuery(nullptr);
}
