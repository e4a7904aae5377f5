// The program's own texture package: it installs like any add-on, the next start accepts it, its four
// texture groups switch on, and the first load fills the library's fixed slots of those groups (2, 3,
// 40..45 and 440..471) with the generated pictures.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstring>
#include <vector>

#include "engine/core/texslots.h"
#include "gui/base/program.h"
#include "model/textures/texture_files.h"
#include "tools/texture_generator/library.h"
#include "ui/addons/addon_files.h"
#include "ui/addons/addon_import.h"
#include "ui/addons/texture_library.h"

namespace {

bool IsFixedGroupSlot(int slot) { return slot == 2 || slot == 3 || (slot >= 40 && slot <= 45) || (slot >= 440 && slot <= 471); }

TEST(TextureAddon, InstalledPackageFillsTheFixedSlotsOfItsGroupsAtTheFirstLoad)
{
    QTemporaryDir home;
    const QString user = home.path() + QStringLiteral("/");
    const QString package = QStringLiteral(QUORREL_TEXTURE_ADDON);

    // Installing, as "Addon importieren" does.
    SAddonDescription record;
    ReadAddonDescription(package, record);
    SAddonImportPlan plan;
    ASSERT_EQ(PlanAddonImport(package, record, user, plan), EAddonImportCheck::kReady);
    ASSERT_TRUE(RunAddonImport(plan));

    // The next start.
    std::vector<SAddonDescription> table(kAddonSlots);
    LoadAddons(user, table.data(), [](const QString&) {});
    ASSERT_TRUE(table[0].accepted);
    const STextureGroupSwitches on = TextureGroupSwitches(table.data());
    EXPECT_TRUE(on.d2 && on.cd0 && on.cd2 && on.nat);

    // The first load: every row is handed over; the fixed slots of the groups end with their pictures
    // (all of them in the build's sample).
    const STextureFolders folders = STextureFolders::Of(user, Program::ProgramFolder());
    const int handed = WalkTextureLibrary(table.data(), [&](const STextureRow& row) {
        if (IsFixedGroupSlot(row.slot))
            LoadTextureFile(folders, row.file, row.slot, row.width, row.height, 6, row.thumbnailMode, row.eightBit);
    });
    EXPECT_EQ(handed, 771);
    for (const texgen::Row& row : texgen::Rows()) {
        if (!IsFixedGroupSlot(row.slot)) continue;
        SCOPED_TRACE(row.file);
        EXPECT_EQ(MP_UI_GetTextureRequired(row.slot), 1);
        ASSERT_NE(MP_GetTextureData(row.slot), nullptr);
        ASSERT_EQ(MP_GetTextureBytesPerPixel(row.slot), 6);
        const std::vector<uint16_t> drawn = texgen::Draw(row);
        EXPECT_EQ(std::memcmp(MP_GetTextureData(row.slot), drawn.data(), drawn.size() * 2), 0);
        MP_UI_FreeTexture(row.slot);
    }
}

}  // namespace
