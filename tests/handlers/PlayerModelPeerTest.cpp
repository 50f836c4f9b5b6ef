// Another player's model as the scripted game server on 127.0.0.1 dresses it: the create
// message's appearance records (a chest piece, a right-hand sword and a wing) become the
// skeleton with the worn and default parts merged, the sword on "BW_01" and the wing on its
// point, and the controller's model-complete step runs; the safe-zone flag re-hangs the sword
// on its weapon point; the mount property loads the mount and the skeleton rides it, the same
// mount again changes nothing, and no mount brings the skeleton back.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "control/ControlModule.h"
#include "features/items/ItemsModule.h"
#include "handlers/TeamSocialFixture.h"
#include "presentation/appearance/FashionComponet.h"
#include "presentation/appearance/WeaponLoader.h"
#include "resources/AssetBundleRefHolder.h"

namespace playermodelpeer {

using socialtest::F;
using socialtest::json;
using fixtures::RowsOf;

constexpr uint32_t kCareer = 3, kUid = 12;
constexpr uint32_t kChest = 801, kSword = 802, kWing = 803;
constexpr uint32_t kChestModel = 901, kSwordModel = 902, kWingModel = 903, kMountModel = 904;
// Player cells: the flags, the career, the PvP flags, the shown mount.
constexpr uint32_t kFlags = 30, kCareerCell = 31, kRideFlag = 8192;

class PlayerModelPeer : public socialtest::TeamSocialTest {
protected:
    void SetUp() override {
        TeamSocialTest::SetUp();
        ItemsModule::Install();
        ControlModule::Install();  // the model reloads of the registry
        using restest::Node;
        auto bundle = [this](const std::string& path, const std::string& asset, json root) {
            WritePersistentBundle(path, restest::BundleSpec(json::array({restest::TemplateAsset(asset, std::move(root))})));
        };
        bundle("Role/skeleton", "skeleton",
               Node("skeleton", json::array(),
                    json::array({Node("Bip01", json::array(),
                                      json::array({Node("BW_01"), Node("BW_02"), Node("Wing"), Node("W_point")}))})));
        for (const char* part : {"head_r", "chest_r", "hand_r", "leg_r", "foot_r", "chest_09", "sword_09", "wing_09"})
            bundle(std::string("Equip/") + part, part, Node(part));
        bundle("Mount/horse_09", "horse_09", Node("horse_09", json::array(), json::array({Node("root_renwu")})));
    }
    void TearDown() override {
        ControlModule::Uninstall();
        ItemsModule::Uninstall();
        TeamSocialTest::TearDown();
    }
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        TeamSocialTest::AddTables(layouts, tables, texts);
        for (const char* layout : {"items.layout", "item_kinds.layout", "resources.layout", "wings.layout"})
            layouts.push_back(layout);
        const auto item = [](uint32_t id, uint32_t cls, uint32_t sub) {
            return json{{"itemTypeID", id}, {"itemClass", cls}, {"itemSubClass", sub}, {"itemQuality", 0}};
        };
        RowsOf(tables, "ItemPrototype") = {item(kChest, 2, 3), item(kSword, 2, 1), item(kWing, 7, 2)};
        RowsOf(tables, "ItemEquipPrototype") = {
            {{"itemTypeID", kChest}, {"itemModel", {kChestModel, kChestModel, kChestModel, kChestModel}}, {"ModelID", 0}},
            {{"itemTypeID", kSword}, {"itemModel", {kSwordModel}}, {"ModelID", 0}, {"ActionType", 0}}};
        RowsOf(tables, "ItemWingPrototype") = {{{"itemTypeID", kWing}, {"itemModel", kWingModel}}};
        json& resources = RowsOf(tables, "ResourceModel");
        for (auto [id, file] : {std::pair{kChestModel, "chest_09"}, std::pair{kSwordModel, "sword_09"},
                                std::pair{kWingModel, "wing_09"}, std::pair{kMountModel, "horse_09"}})
            resources.push_back({{"Id", id}, {"strFile", std::string("Models/") + file + ".prefab"}, {"defaultScale", 1}});
        RowsOf(tables, "BundleDir") = {{{"minid", 900}, {"maxid", 903}, {"dir", "Equip/"}},
                                       {{"minid", 904}, {"maxid", 904}, {"dir", "Mount/"}}};
        RowsOf(tables, "WeaponPoint") = {{{"weapon", "sword_09"}, {"right", "W_point,0,0,0,0,0,0"}, {"left", ""}}};
        RowsOf(tables, "HeroCreateInfo")
            .push_back({{"Career", kCareer}, {"HeadName", "head_r"}, {"ChestName", "chest_r"}, {"HandName", "hand_r"},
                        {"LegName", "leg_r"}, {"FootName", "foot_r"}, {"Hair", 0}, {"walkSpeed", 2.0}, {"runSpeed", 6.0}});
    }
    // Runs the session and world frames until `done` or 10 s have passed.
    bool Pump(ScriptSession& session, const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            session.client.Frame();
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // A 32-bit update (64) of the other player: its cell mask (six bytes, hex) and values.
    json Update(const std::string& mask, const std::vector<int32_t>& values) const {
        json fields = json::array({F("u64", Id(10, kUid).value), F("raw", mask)});
        for (int32_t v : values) fields.push_back(F("i32", v));
        return Send(64, fields);
    }
};

std::string HeldName(const plaf::Ref<AssetBundleRefHolder>& ref) {
    const AssetBundleRefHolder* holder = ref.Get();
    const plaf::GameObject* instance = holder ? holder->AssetInsGameObject.Get() : nullptr;
    return instance ? instance->Name() : "";
}

TEST_F(PlayerModelPeer, TheCreateMessageDressesTheModelTheSafeZoneRehangsTheSwordTheMountCarriesIt) {
    // Attach types 2, 7 and 14 travel as slots 1, 6 and 13.
    const json create = {{"step", "player_create"},
                         {"guid", Id(10, kUid).value},
                         {"name", "Cy"},
                         {"cells32", {{std::to_string(kCareerCell), kCareer}}},
                         {"appearance", {{1, kChest, 3, false}, {6, kSword, 4, false}, {13, kWing, 0, false}}}};
    const json steps = {{{"step", "expect"}, {"opcode", 9}},
                        create,
                        // Each update once the test has checked the model the one before made,
                        // however long the loading takes.
                        nettest::AwaitGoAhead(1),
                        Update("000000000200", {8}),  // the PvP flags: in a safe zone
                        nettest::AwaitGoAhead(2),
                        // riding (flags), out of the safe zone, the mount shown
                        Update("000000400202", {static_cast<int32_t>(kRideFlag), 0, static_cast<int32_t>(kMountModel)}),
                        nettest::AwaitGoAhead(3),
                        Update("000000000002", {0}),  // the mount shown: none
                        {{"step", "wait_close"}}};
    ScriptSession session(*this, json{{"steps", steps}});
    auto player = [&] { return app->GetController<PlayerController>(Id(10, kUid)); };
    auto fashion = [&] { return player() ? player()->Fashion() : nullptr; };
    auto weapon = [&] {
        WeaponLoader* weapons = fashion() ? fashion()->mWeaponLoader.Get() : nullptr;
        return weapons ? weapons->GetWeapon(0) : nullptr;
    };
    ASSERT_TRUE(Pump(session, [&] {
        return fashion() && weapon() && fashion()->mWingAssetBundleRefHolder.Get() && player()->m_heightTopGO.Get();
    })) << session.peer.Output();

    FashionComponet& model = *fashion();
    plaf::GameObject* skeleton = model.Skeleton();
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->Parent(), model.MeshParent());
    std::vector<std::string> parts;
    for (size_t slot = 1; slot < FashionComponet::kBodySlots; ++slot) parts.push_back(HeldName(model.mDefaultPartNames[slot].refHolder));
    EXPECT_EQ(parts, (std::vector<std::string>{"head_r", "chest_09", "hand_r", "leg_r", "foot_r"}))
        << "the worn chest among the career's defaults";
    EXPECT_FALSE(model.doLoadingModlePart);
    EXPECT_EQ(model.mDefaultPartNames[2].strengthenLv, 3u);
    EXPECT_EQ(weapon()->Name(), "sword_09");
    EXPECT_EQ(weapon()->Parent()->Name(), "BW_01");
    EXPECT_EQ(HeldName(model.mWingAssetBundleRefHolder), "wing_09");
    EXPECT_EQ(model.mWingAssetBundleRefHolder->AssetInsGameObject->Parent()->Name(), "Wing");
    EXPECT_EQ(player()->m_heightTopGO.Get(), skeleton) << "the model-complete step ran";
    ASSERT_TRUE(nettest::SendGoAhead(*session.client.session, 1));

    ASSERT_TRUE(Pump(session, [&] { return weapon() && weapon()->Parent()->Name() == "W_point"; }))
        << session.peer.Output();
    ASSERT_TRUE(nettest::SendGoAhead(*session.client.session, 2));

    ASSERT_TRUE(Pump(session, [&] { return model.MountShowing() && skeleton->Parent()->Name() == "root_renwu"; }))
        << session.peer.Output();
    EXPECT_EQ(HeldName(model.mMountRefHolder), "horse_09");
    EXPECT_EQ(model.m_needLoadMountID, kMountModel);
    EXPECT_TRUE(model.m_mountHolderObj->ActiveSelf());
    AssetBundleRefHolder* mount = model.mMountRefHolder.Get();
    EXPECT_FALSE(model.ReLoadMount()) << "the same mount";
    EXPECT_EQ(model.mMountRefHolder.Get(), mount);
    EXPECT_EQ(skeleton->Parent()->Name(), "root_renwu");
    ASSERT_TRUE(nettest::SendGoAhead(*session.client.session, 3));

    ASSERT_TRUE(Pump(session, [&] { return !model.MountShowing(); })) << session.peer.Output();
    EXPECT_EQ(skeleton->Parent(), model.MeshParent()) << "back from the mount";
    EXPECT_EQ(model.m_needLoadMountID, 0u);
    EXPECT_FALSE(model.m_mountHolderObj->ActiveSelf());

    session.client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(session.peer.Finish()) << session.peer.Output();
}

} // namespace playermodelpeer
