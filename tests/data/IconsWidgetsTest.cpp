// Icons put on sprites through the icon set, model and sound look-ups, and the widget helpers.
#include <gtest/gtest.h>

#include "app/SceneHooks.h"
#include "data/DataModule.h"
#include "data/NamesFixture.h"
#include "data/ports/IconSetPort.h"
#include "data/ports/ResourcePort.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"

using namespace lookupfixtures;
using nlohmann::json;

namespace {

// Stands in for a paged grid and keeps the requested number of cells. The start value -1 tells a
// grid that was never padded from one that was given 0 cells.
struct FakeGrid : PagedItemGrid {
    int32_t perPage = 8;
    int32_t fill = -1;
    int32_t SinglePageCount() const override { return perPage; }
    void SetAutoFillNullObj(int32_t cells) override { fill = cells; }
};

// Records what an effect loader is told to do. Names and unloads go into one list in call order,
// so comparing that list also shows that no unload happened in between.
struct FakeLoader : UiSfxLoader {
    std::vector<std::string> shown;
    Follow follow;
    void FollowWidget(const Follow& f) override { follow = f; }
    void FollowTarget(plaf::Widget* target) override { follow.target = target; }
    void SetSfxName(const std::string& name) override { shown.push_back(name); }
    void UnloadSFX() override { shown.push_back("(unloaded)"); }
};

struct IconsTest : ::testing::Test {
    LookupScope scope;
    int iconSetAsks = 0;
    int iconSetLoads = 0;
    void SetUp() override {
        LoadInto(scope.db, {{"string_text_list", json::array()},
                            {"ResourceTexture", json::array({{{"Id", 5}, {"strFile", "Icon/item_1001.png"}},
                                                             {{"Id", 6}, {"strFile", "late_icon"}}})},
                            {"ResourceModel", json::array({{{"Id", 35001}, {"strFile", "Model/Player/hero.prefab"},
                                                            {"defaultScale", 1.5}}})}});
        // The callbacks below capture this fixture, so they may be called only while it is alive.
        IconSetPort& icons = IconSetPort::Get();
        icons.FindAtlasBySpriteName = [this](const std::string& name) -> std::optional<std::string> {
            ++iconSetAsks;
            if (name == "item_1001") return "UI_Common";
            // This name is found only after LoadIconSet has run, which lets a test follow the path
            // that fails, loads and asks again.
            if (name == "late_icon" && iconSetLoads > 0) return "UI_Skill";
            return std::nullopt;
        };
        icons.LoadIconSet = [this] { ++iconSetLoads; };
        icons.AtlasContains = [](const std::string& atlas, const std::string& name) {
            return atlas == "UI_Map" && name == "item_1001";
        };
    }
    plaf::Sprite* NewSprite() { return plaf::GameObject::Create("icon")->AddComponent<plaf::Sprite>(); }
};

} // namespace

TEST_F(IconsTest, IconsByIdFindTheirAtlas) {
    plaf::Sprite* sprite = NewSprite();
    EXPECT_EQ(DataManager::GetIconPath(5, sprite, false), "Icon/item_1001.png");
    // The sprite name is the file name alone: "Icon/item_1001.png" loses its folder and its
    // extension.
    EXPECT_EQ(sprite->spriteName, "item_1001");
    EXPECT_EQ(sprite->atlasName, "UI_Common");

    // A missing id logs once; only with setAltlas is the atlas cleared.
    EXPECT_EQ(DataManager::GetIconPath(404, sprite, false), "");
    EXPECT_EQ(scope.log.Count(), 1u);
    EXPECT_TRUE(scope.log.Contains("ResourceTextureInfo can not find  iconid 404"));
    EXPECT_EQ(sprite->atlasName, "UI_Common");
    EXPECT_EQ(DataManager::GetIconPath(404, sprite, true), "");
    EXPECT_EQ(sprite->atlasName, "");

    // An atlas that already holds the name is kept without asking the icon set.
    sprite->atlasName = "UI_Map";
    // AtlasContains accepts item_1001 in UI_Map, so the count of asks must stay where it is now.
    int asks = iconSetAsks;
    DataManager::GetIconPath(5, sprite, true);
    EXPECT_EQ(sprite->atlasName, "UI_Map");
    EXPECT_EQ(iconSetAsks, asks);

    // An unknown name loads the icon atlases and asks once more.
    DataManager::GetIconPath(6, sprite, true);
    EXPECT_EQ(iconSetLoads, 1);
    EXPECT_EQ(sprite->atlasName, "UI_Skill");
}

TEST_F(IconsTest, ModelsAndFixedSpriteNames) {
    // Id 0 means no resource: it gives the fallback values without a log entry, while the unknown
    // id 7 below gets the same scale but is logged.
    EXPECT_EQ(DataManager::GetResourceDBPath(0), std::nullopt);
    EXPECT_EQ(DataManager::GetResourceScale(0), 1.0f);
    EXPECT_EQ(scope.log.Count(), 0u);
    // Only the bare name is left of "Model/Player/hero.prefab"; the scale comes from the same row.
    EXPECT_EQ(DataManager::GetResourceDBPath(35001), std::optional<std::string>("hero"));
    EXPECT_EQ(DataManager::GetResourceScale(35001), 1.5f);
    EXPECT_EQ(DataManager::GetResourceScale(7), 1.0f);
    EXPECT_TRUE(scope.log.Contains("there is not Resource Id : 7"));
    // The sub-folder comes from the port and is put before the bare name, which gives "Player/" +
    // "hero".
    ResourcePort::Get().GetResourceSubDir = [](uint32_t id) { return id >= 35000 && id <= 35098 ? "Player/" : ""; };
    EXPECT_EQ(DataManager::GetAssetOrBundlePathById(35001), "Player/hero");
    EXPECT_EQ(DataManager::GetLevelRealmBaseSpriteByTime(3), "level_realm_c3");
    EXPECT_EQ(DataManager::GetAudioClipById(1), "");
}

TEST_F(IconsTest, ASceneIdNamesTheFileOfItsModelRow) {
    // Install connects the scene hook to the tables. Unlike GetResourceDBPath, the hook returns
    // the stored path whole, with folder and extension.
    DataModule::Install();
    EXPECT_EQ(SceneHooks::Get().SceneModelFileOf(35001), std::optional<std::string>("Model/Player/hero.prefab"));
    EXPECT_EQ(SceneHooks::Get().SceneModelFileOf(7), std::nullopt);
    DataModule::Uninstall();
}

TEST_F(IconsTest, GridPagingPadsTheLastPage) {
    FakeGrid grid;
    int32_t pages = 0;
    // No items still make one page, so all 8 cells are padded.
    DataManager::ItemGridAddNullByMaxPage(0, &grid, pages);
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(grid.fill, 8);
    // Nine items at 8 to a page need a second page, and 2 * 8 = 16 cells fill both.
    DataManager::ItemGridAddNullByMaxPage(9, &grid, pages);
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(grid.fill, 16);
    grid.perPage = 0;  // would divide by zero: one page, no padding
    DataManager::ItemGridAddNullByMaxPage(9, &grid, pages);
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(grid.fill, 0);
}

TEST_F(IconsTest, UiEffectsReuseTheirHolder) {
    std::vector<std::unique_ptr<FakeLoader>> loaders;
    // Every game object gets the same loader, so front and back effects both record into
    // loaders[0].
    ResourcePort::Get().GetOrAddSfxLoader = [&](plaf::GameObject&) -> UiSfxLoader* {
        if (loaders.empty()) loaders.push_back(std::make_unique<FakeLoader>());
        return loaders.back().get();
    };
    plaf::GameObject* slot = plaf::GameObject::Create("slot");
    slot->SetLayer(5);
    DataManager::GetItemFrontSfx("sfx_glow", slot, nullptr, true, 3, 0.5f);
    // The second call must find the child made by the first and only change its effect name; a new
    // holder would make the child count 2.
    DataManager::GetItemFrontSfx("sfx_glow2", slot, nullptr, true, 3, 0.5f);
    ASSERT_EQ(slot->ChildCount(), 1u);
    plaf::GameObject* holder = slot->Child(0);
    EXPECT_EQ(holder->Name(), "_front_sfx");
    // The holder takes over the layer of its slot, set to 5 above.
    EXPECT_EQ(holder->Layer(), 5);
    EXPECT_EQ(loaders[0]->shown, (std::vector<std::string>{"sfx_glow", "sfx_glow2"}));
    EXPECT_FLOAT_EQ(loaders[0]->m_scale.x, 270);
    EXPECT_TRUE(loaders[0]->follow.panelClip);
    EXPECT_EQ(loaders[0]->follow.layerNum, 3);
    // The back effect has a holder of its own beside the front one, hence two children. The shared
    // fake loader now shows the settings of this latest call.
    DataManager::GetItemBackSfx("sfx_back", slot, nullptr, false, 3, 1);
    EXPECT_EQ(slot->ChildCount(), 2u);
    EXPECT_EQ(loaders[0]->follow.order, UiSfxLoader::RenderOrder::BACK);
}
