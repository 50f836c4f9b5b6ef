// The weapons of a player model, loaded from generated bundles: the slot each weapon lands
// in and the model it takes, the attach points, the scale, the flow light (a lone left weapon
// lit with its own flags), the glow above forge level 2 on every loaded slot, the refresh
// without reload, and the safe-zone weapon points.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "data/MoreRowChecks.h"
#include "fixtures/BundleTrees.h"
#include "platform/BundleAssets.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/OutlineHighlighter.h"
#include "platform/SkinnedMeshRenderer.h"
#include "presentation/LoaderTest.h"
#include "presentation/appearance/ModleColor.h"
#include "presentation/appearance/WeaponLoader.h"

namespace weapontest {
namespace {

using nlohmann::json;

// The position in an item's model list is the slot and not the hand: the first model is for slot
// 0, the second for slot 1.
constexpr uint32_t kSword = 5001;   // models 201 then 202
constexpr uint32_t kShield = 5002;  // models 203 then 202
constexpr uint32_t kNoModel = 5003;
const std::string S(uint32_t id) { return std::to_string(id); }

class WeaponLoaderTest : public effecttest::LoaderTest {
protected:
    void SetUp() override {
        // The rows differ on purpose. Models 201 to 203 fall in the "Weapon/" range and have
        // different scales. In WeaponPoint the sword has only a right text, the knife only a left
        // one, and the shield no row at all.
        morerows::LoadGenerated(
            db, {"system_tables.layout", "resources.layout", "item_kinds.layout"},
            {{"BundleDir", json::array({{{"minid", 200}, {"maxid", 300}, {"dir", "Weapon/"}}})},
             {"ResourceModel", json::array({{{"Id", 201}, {"strFile", "Models/sword_01.prefab"}, {"defaultScale", 1.5}},
                                            {{"Id", 202}, {"strFile", "Models/knife_01.prefab"}, {"defaultScale", 1.0}},
                                            {{"Id", 203}, {"strFile", "Models/shield_01.prefab"}, {"defaultScale", 2.0}}})},
             {"ItemEquipPrototype", json::array({{{"itemTypeID", kSword}, {"itemModel", {201, 202}}},
                                                 {{"itemTypeID", kShield}, {"itemModel", {203, 202}}},
                                                 {{"itemTypeID", kNoModel}, {"itemModel", json::array()}}})},
             {"WeaponPoint", json::array({{{"weapon", "sword_01"}, {"right", "Back,0.5,1,-0.25,0,90,0"}, {"left", ""}},
                                          {{"weapon", "knife_01"}, {"right", ""}, {"left", "Hip,1,2,3,0,0,0"}}})}});
        // The bundle trees name this component by its class text, so it has to be registered
        // before any of them is loaded.
        plaf::ComponentFactory::Instance().Register<ModleColor>("ModleColor");
        MakeRoot();
        json bundles = json::object();
        // Each weapon has its colour component on the root and its renderer on a child, so the
        // lookups below have to search the children for the material but not for the flags.
        for (const char* name : {"sword_01", "knife_01", "shield_01"}) {
            json blade = {{"name", "Blade"},
                          {"components", json::array({{{"class", "SkinnedMeshRenderer"},
                                                       {"fields", {{"materials", {std::string(name) + "_mat"}},
                                                                   {"shaders", {"Flow"}}}}}})}};
            json tree = {{"name", name}, {"components", json::array({{{"class", "ModleColor"}}})},
                         {"children", json::array({blade})}};
            bundles[std::string("Weapon/") + name] = fixturegen::SingleAssetBundle(name, tree);
        }
        effecttest::WriteBundles(bundles);

        // The skeleton: the hand points, and the safe-zone points deeper down.
        role = plaf::GameObject::Create("skeleton");
        plaf::GameObject::Create("BW_01", role);
        plaf::GameObject::Create("BW_02", role);
        plaf::GameObject* spine = plaf::GameObject::Create("Spine", role);
        plaf::GameObject::Create("Back", spine);
        plaf::GameObject::Create("Hip", spine);
        loader = role->AddComponent<WeaponLoader>();
        // Counts how often the loader drops its weapons, which lets the tests tell a reload from a
        // mere refresh.
        loader->m_onDestory = [this] { ++drops; };
    }
    void TearDown() override {
        // The skeleton has no parent and carries a callback into this fixture, so it is destroyed
        // here while the counter still exists.
        plaf::GameObject::DestroyImmediate(role);
        LoaderTest::TearDown();
    }
    void Frames(int count = 6) {
        for (int i = 0; i < count; ++i) driver.Step(0.05);
    }
    struct Side {
        uint32_t item = 0;
        uint32_t level = 0;
        bool excellent = false;
        bool suit = false;
    };
    // An item of 0 becomes an empty id text, which means no weapon on that side. The result is the
    // number of loads started, so 0 means that nothing was reloaded.
    int32_t Set(const Side& right, const Side& left, bool safe = false) {
        return loader->SetData(safe, role, right.item ? S(right.item) : "", right.level, right.excellent, right.suit,
                               left.item ? S(left.item) : "", left.level, left.excellent, left.suit,
                               [this](const LoadedObject&, LoadFinishedProcessor&) { ++completions; });
    }
    // Gives the weapon and the bone it hangs on in one text, so that a failed check shows both.
    std::string Where(int slot) const {
        plaf::GameObject* weapon = loader->GetWeapon(slot);
        if (!weapon) return "none";
        return weapon->Name() + " on " + (weapon->Parent() ? weapon->Parent()->Name() : "?");
    }
    std::shared_ptr<plaf::Material> MaterialOf(int slot) const {
        auto* renderer = loader->GetWeapon(slot)->GetComponentInChildren<plaf::SkinnedMeshRenderer>(true);
        return renderer->Materials().at(0);
    }
    // A weapon without a highlighter counts as not glowing, so the result does not depend on
    // whether one was ever added.
    bool Glows(int slot) const {
        auto* glow = loader->GetWeapon(slot)->GetComponentInChildren<plaf::OutlineHighlighter>(true);
        return glow && glow->IsConstantOn();
    }
    uint32_t ColorFlags(int slot) const { return loader->GetWeapon(slot)->GetComponent<ModleColor>()->mTypeFlag; }

    plaf::GameObject* role = nullptr;
    WeaponLoader* loader = nullptr;
    int completions = 0;
    int drops = 0;
};

TEST_F(WeaponLoaderTest, ALoneLeftWeaponTakesSlotZeroAndItsOwnLight) {
    // Slot and hand part ways here. The lone left weapon is loaded into slot 0 and takes the first
    // model, but it still hangs on the left hand point BW_02.
    EXPECT_EQ(Set({}, {kSword, 5, true, true}), 1);
    Frames();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Where(0), "sword_01 on BW_02") << "itemModel[0] of the left weapon";
    EXPECT_EQ(Where(1), "none");
    // The model's default scale of 1.5 is multiplied by a fixed 1.2, which gives 1.8.
    EXPECT_FLOAT_EQ(loader->GetWeapon(0)->GetTransform().LocalScale().x, 1.5f * 1.2f);
    // Slot 0 keeps the right weapon's (empty) flags; the light is the left weapon's.
    EXPECT_EQ(loader->mWeaponInfos[0].strengthenLv, 0u);
    std::shared_ptr<plaf::Material> blade = MaterialOf(0);
    EXPECT_EQ(blade->GetFloat("_LGTz"), 1.0f);
    EXPECT_EQ(blade->GetFloat("_LG7"), 0.0f);
    // The colour flags combine the excellent bit with one level band; level 5 falls in the band of
    // 5 to 6.
    EXPECT_EQ(ColorFlags(0), ModleColor::kExcellent | ModleColor::kLevel5To6);
    EXPECT_TRUE(Glows(0)) << "forge 5 of the left weapon";
}

TEST_F(WeaponLoaderTest, BothWeaponsTakeTheModelOfTheirSlotAndEachGetsItsGlow) {
    // Levels 2 and 3 lie on either side of the glow limit, so the glow has to be decided for each
    // slot by itself.
    EXPECT_EQ(Set({kSword, 2}, {kShield, 3}), 2);
    Frames();
    EXPECT_EQ(completions, 1) << "once, after both loads";
    EXPECT_EQ(Where(0), "sword_01 on BW_01");
    // The left item is the shield, whose list is 203 then 202. Slot 1 takes the second entry, so a
    // knife appears and not the shield model.
    EXPECT_EQ(Where(1), "knife_01 on BW_02") << "itemModel[1] of the left weapon";
    EXPECT_FALSE(Glows(0)) << "forge 2";
    EXPECT_TRUE(Glows(1)) << "forge 3";
    EXPECT_EQ(MaterialOf(0)->GetFloat("_LGTz"), 0.0f);
    EXPECT_EQ(ColorFlags(1), ModleColor::kLevel3To4);
}

TEST_F(WeaponLoaderTest, UnchangedIdsOnlyRefreshTheLook) {
    Set({kSword, 2}, {});
    Frames();
    plaf::GameObject* sword = loader->GetWeapon(0);
    ASSERT_NE(sword, nullptr);
    EXPECT_FALSE(Glows(0));
    // The item is the same, only the level and the suit flag change, so no load starts. The new
    // look is applied to the weapon already in hand, which is why the pointer below must not
    // change.
    EXPECT_EQ(Set({kSword, 13, false, true}, {}), 0);
    Frames();
    EXPECT_EQ(completions, 1) << "no callback without a reload";
    // The first Set also drops, although no weapon was there yet. A count of 2 would mean that the
    // refresh had thrown the sword away.
    EXPECT_EQ(drops, 1) << "only the first reload dropped the (empty) weapons";
    EXPECT_EQ(loader->GetWeapon(0), sword);
    EXPECT_TRUE(Glows(0));
    EXPECT_EQ(MaterialOf(0)->GetFloat("_LG13"), 1.0f);
    EXPECT_EQ(MaterialOf(0)->GetFloat("_LGTz"), 1.0f);
}

TEST_F(WeaponLoaderTest, ASafeZoneUsesTheWeaponPointsAndDropsAWeaponWithoutOne) {
    Set({kSword}, {kShield});
    Frames();
    // Moves the loaded weapons to their safe-zone points without a new load. Position and angles
    // come from the point text, while the scale stays 1.5 * 1.2 = 1.8.
    loader->RestGuaDian(true);
    EXPECT_EQ(Where(0), "sword_01 on Back");
    const plaf::Transform& t = loader->GetWeapon(0)->GetTransform();
    EXPECT_EQ(t.LocalPosition(), (plaf::Vector3{0.5f, 1, -0.25f}));
    EXPECT_NEAR(t.LocalEulerAngles().y, 90.0f, 1e-3);
    EXPECT_FLOAT_EQ(t.LocalScale().z, 1.8f);
    EXPECT_EQ(Where(1), "knife_01 on Hip") << "slot 1 takes the left text";

    // The shield has no row: it goes, and stays gone until the weapon items change.
    Set({kShield}, {}, true);
    Frames();
    EXPECT_EQ(Where(0), "none");
    // Leaving the safe zone with the same item starts no load, because the ids are unchanged, so
    // the dropped shield does not come back. Only the new id in the next Set brings a weapon
    // again.
    EXPECT_EQ(Set({kShield}, {}, false), 0);
    EXPECT_EQ(Where(0), "none");
    EXPECT_EQ(Set({kSword}, {}, false), 1);
    Frames();
    EXPECT_EQ(Where(0), "sword_01 on BW_01");
}

TEST_F(WeaponLoaderTest, AReloadDropsThePendingLoadsAndAWeaponWithoutAModelIsNotCounted) {
    Set({kSword}, {kShield});
    // No frame has run since the first Set, so its two loads are still pending when this one
    // replaces them. They must neither attach a weapon nor count towards the completion.
    EXPECT_EQ(Set({kShield}, {kNoModel}), 1) << "the left item has no model";
    Frames();
    // One completion for two calls to Set: only the second one may report, and its single load is
    // enough, since an item without a model is not waited for.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Where(0), "shield_01 on BW_01");
    EXPECT_EQ(Where(1), "none");
    EXPECT_EQ(role->GetComponentsInChildren<plaf::SkinnedMeshRenderer>(true).size(), 1u)
        << "the superseded loads left nothing behind";
    // One drop for each reload, even though the first had not delivered anything yet.
    EXPECT_EQ(drops, 2);
    loader->DestroyGo();
    EXPECT_EQ(drops, 3);
    EXPECT_EQ(Where(0), "none");
    // These are the ids of the last Set, which would normally need no reload. DestroyGo has to
    // clear them too, or setting the same weapons again would leave the hands empty.
    EXPECT_TRUE(loader->IsNeedReload(S(kShield), S(kNoModel))) << "the ids are forgotten";
}

} // namespace
} // namespace weapontest
