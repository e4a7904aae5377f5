// The data buffers of the tool windows share the project's side-file format once the application
// installs the side-file routines.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "app/helper/side_file_routines.h"
#include "engine/core/settings.h"
#include "gui/base/data_buffers.h"

TEST(SideFileRoutines, DataBuffersAreWrittenAsCompressedPiecesAndReadBack)
{
    QTemporaryDir dir;
    const int compression = MP_UI_GetProjectCompression();
    MP_UI_SetProjectCompression(1);
    InstallSideFileRoutines();
    std::vector<unsigned char> mask(64 * 48 * 2);
    for (size_t i = 0; i < mask.size(); ++i) mask[i] = static_cast<unsigned char>(i / 7);
    const QString path = dir.filePath("mask.dat");
    unsigned char* buffers[] = {mask.data()};
    const int widths[] = {64}, heights[] = {48}, bytes[] = {2};
    ASSERT_EQ(Helper::MT_SaveDataBuffer(1, &path, buffers, widths, heights, bytes), 0);
    QFile piece(path);
    ASSERT_TRUE(piece.open(QIODevice::ReadOnly));
    const QByteArray first = qUncompress(piece.readAll());  // a Qt-compressed stream of the first piece
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(first, QByteArray(reinterpret_cast<const char*>(mask.data()), first.size()));

    std::vector<unsigned char> back(mask.size(), 0);
    unsigned char* targets[] = {back.data()};
    EXPECT_EQ(Helper::MT_LoadDataBuffer(1, &path, targets, widths, heights, bytes), 0);
    EXPECT_EQ(back, mask);
    RemoveSideFileRoutines();
    MP_UI_SetProjectCompression(compression);
}
