// The main window's user textures: slots outside the set, deleting a place, the database dialogs' missing
// path and extension, a database of two places, and the tileable maker's questions, stretching and its
// safe write.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>

#include "engine/core/texslots.h"
#include "model/textures/user_textures.h"
#include "tests/modal_support.h"
#include "tests/ui/mainwindow/user_textures_support.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/progress/progress.h"

namespace {

using test_support::WhenModal;

using MainWindowTextures = test_support::UserTextureWindowTest;

// Clicks the buttons with these texts in the boxes that follow, one box each.
void Answer(QStringList buttons)
{
    if (buttons.isEmpty()) return;
    WhenModal([buttons](QWidget* modal) mutable {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr) {
            modal->close();
            return;
        }
        const QString text = buttons.takeFirst();
        Answer(buttons);
        for (QAbstractButton* button : box->buttons())
            if (button->text() == text) return button->click();
        ADD_FAILURE() << "no button " << text.toStdString();
        box->close();
    });
}

TEST_F(MainWindowTextures, PlacesOutsideTheSetAndDeletingAPlace)
{
    WriteTexture(3, 1);
    EXPECT_TRUE(window->userTextureExists(803));
    EXPECT_FALSE(window->userTextureExists(799));
    EXPECT_EQ(window->removeUserTexture(864), -10);
    EXPECT_EQ(window->removeUserTexture(803), 0);
    EXPECT_FALSE(QFileInfo::exists(Folder() + "an_sp_003.dat"));
    for (const int slot : {799, 864}) EXPECT_EQ(window->createTileableTexture("/no/photo.png", slot), -10);
}

TEST_F(MainWindowTextures, DatabaseOfTwoPlacesAndItsDialogs)
{
    HDRMainWindow::SetTextureDatabaseChooser([](bool, const QString&, const QString&, const QString&) { return QString(); });
    EXPECT_EQ(window->saveTextureDatabaseFile(QString()), -8);
    EXPECT_EQ(window->loadTextureDatabaseFile(QString()), -8);

    WriteTexture(0, 2);
    WriteTexture(5, 3);
    for (const int slot : {800, 805}) window->loadUserTexture(slot);
    const QString base = sharedHome().Path() + "/set";
    ASSERT_EQ(window->saveTextureDatabaseFile(base), 0);
    EXPECT_EQ(QFileInfo(base + ".tdb").size(), 4 + 64 + 2 * user_textures::kBytes8);
    EXPECT_EQ(window->writeTextureDatabase(sharedHome().Path() + "/missing/set.tdb"), -1);

    // Read back into an emptied set: the two places return, the engine slots are loaded again.
    window->removeAllUserTextures();
    ASSERT_EQ(window->loadTextureDatabaseFile(base + ".tdb"), 0);
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files), QStringList({"an_sp_000.dat", "an_sp_005.dat"}));
    EXPECT_EQ(Read(Folder() + "an_sp_005.dat"), QByteArray(user_textures::kBytes16, 3));
    EXPECT_EQ(MP_GetTextureBytesPerPixel(805), 3);
    for (int slot = 800; slot < 864; ++slot) MP_UI_FreeTexture(slot);
}

// A photo four times wider than high: left half red, right half blue.
QString WritePhoto(const QString& folder)
{
    QImage photo(400, 100, QImage::Format_RGB32);
    photo.fill(Qt::red);
    for (int y = 0; y < 100; ++y)
        for (int x = 200; x < 400; ++x) photo.setPixelColor(x, y, Qt::blue);
    const QString path = folder + "/photo.png";
    photo.save(path);
    return path;
}

TEST_F(MainWindowTextures, MakerAsksStretchesAndKeepsTheOldTextureOnFailure)
{
    const QString photo = WritePhoto(sharedHome().Path());
    WriteTexture(2, 9);
    const QByteArray old = Read(Folder() + "an_sp_002.dat");

    Answer({"StencilCopy", "grobe Strukturen", "Abbrechen"});
    EXPECT_EQ(window->createTileableTexture(photo, 802), -11);
    EXPECT_EQ(Read(Folder() + "an_sp_002.dat"), old);

    user_textures::ForceTextureWriteFailure(true);
    Answer({"Kein Kantenangleich", "nicht angleichen"});
    EXPECT_EQ(window->createTileableTexture(photo, 802), -1);
    user_textures::ForceTextureWriteFailure(false);
    EXPECT_EQ(Read(Folder() + "an_sp_002.dat"), old);

    // No edge matching and no brightness step: the stored texture is the photo stretched to 1024 x 1024.
    Answer({"Kein Kantenangleich", "nicht angleichen"});
    ASSERT_EQ(window->createTileableTexture(photo, 802), 0);
    const QByteArray made = Read(Folder() + "an_sp_002.dat");
    ASSERT_EQ(made.size(), user_textures::kBytes16);
    const auto pixel = [&](int x, int y, int c) {
        const qsizetype at = (qsizetype(y) * 1024 + x) * 6 + c * 2;
        return uint16_t(uint8_t(made[at]) | uint8_t(made[at + 1]) << 8);
    };
    for (const int y : {0, 511, 1023}) {
        EXPECT_GT(pixel(100, y, 0), 60000) << y;
        EXPECT_LT(pixel(100, y, 2), 5000) << y;
        EXPECT_GT(pixel(900, y, 2), 60000) << y;
        EXPECT_LT(pixel(900, y, 0), 5000) << y;
    }
    EXPECT_EQ(MP_GetTextureBytesPerPixel(802), 3);
    MP_UI_FreeTexture(802);
}

}  // namespace
