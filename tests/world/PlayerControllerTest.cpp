// What a player asks of its controller: the run check one frame after an appearance list,
// the shown mount, and the weapon effect while shape-shifted.
#include <gtest/gtest.h>

#include "app/AppGameFixture.h"
#include "buffer/NetBuffer.h"
#include "platform/GameObject.h"
#include "world/LocatableController.h"
#include "world/WorldModule.h"
#include "world/PlayerTestSupport.h"
#include "world/WorldBodyWriter.h"
#include "world/WorldTestSupport.h"

using playertest::PlayerHooks;
using PP = ObjectDef::PLAYER_PROPERTIES;

namespace {

// The hooks and the appearance list must use the same id, so both take it from here.
constexpr uint32_t kBoots = 5005;

class PlayerController : public apptest::CoreTest {
protected:
    void SetUp() override {
        Game();
        Step();
    }
    void TearDown() override {
        WorldModule::Uninstall();
        CoreTest::TearDown();
    }
    // A plain controller on an object of its own, registered for the id.
    LocatableController* Register(ObjGUID guid) {
        plaf::GameObject* object = plaf::GameObject::Create("player");
        auto* controller = object->AddComponent<LocatableController>();
        Game()->AddGameObject(guid, controller, object);
        return controller;
    }
    // One appearance list with boots of forge level 9.
    void LoadBoots(Player& player) {
        NetBuffer list = worldtest::Packet(worldwire::BodyWriter().AppearanceList({{4, kBoots, 9, false}}));
        player.LoadAllEquipItems(list);
    }

    ObjGUID id = ObjGUID::MakeGuid(1, 10, 31);
    // A new fixture is built for each test, so the recorded checks start empty and the switches
    // start unset.
    PlayerHooks hooks{{kBoots}};
};

} // namespace

TEST_F(PlayerController, TheRunCheckRunsOneFrameLaterForARegisteredPlayer) {
    Register(id);
    Player player;
    player.SetGuid(id);
    LoadBoots(player);
    // Loading the list only queues the check; nothing may run before the frame ends.
    EXPECT_TRUE(hooks.runChecks.empty());
    Step();
    ASSERT_EQ(hooks.runChecks.size(), 1u);
    EXPECT_EQ(hooks.runChecks[0].first, &player);
    EXPECT_FALSE(hooks.runChecks[0].second);  // no run rows in this database
    Step();
    EXPECT_EQ(hooks.runChecks.size(), 1u);  // once per list
}

TEST_F(PlayerController, TheRunCheckWaitsForTheIdAndNeedsAController) {
    Register(id);
    Player first;  // a first create read: the id is set after it, before the frame ends
    // The list is loaded while the player has no id yet. The check still finds the controller
    // because it looks up the id at the end of the frame, not when it is queued.
    LoadBoots(first);
    first.SetGuid(id);
    Step();
    EXPECT_EQ(hooks.runChecks.size(), 1u);

    Player noId;
    LoadBoots(noId);
    Player unregistered;
    unregistered.SetGuid(ObjGUID::MakeGuid(1, 10, 32));
    LoadBoots(unregistered);
    Step();
    // The count stays at the one check from the first player: neither a player without an id nor
    // one whose id has no controller adds to it.
    EXPECT_EQ(hooks.runChecks.size(), 1u);
}

TEST_F(PlayerController, APlayerGoneBeforeTheFrameEndsIsNotChecked) {
    Register(id);
    auto player = std::make_unique<Player>();
    player->SetGuid(id);
    LoadBoots(*player);
    // The controller stays registered for the id, so finding it does not prove that the player
    // still exists. The queued check has to notice the destroyed player itself.
    player.reset();
    Step();
    EXPECT_TRUE(hooks.runChecks.empty());
}

TEST_F(PlayerController, TheShownMountNeedsAVisibleControllerOutsideSafeZonesAndRedFortresses) {
    // The defaults describe a player whose mount is shown, so each row changes just the one
    // condition it is about.
    struct Case {
        const char* what;
        bool registered = true;
        bool visible = true;
        bool safeZone = false;
        bool qianyue = false;
        uint16_t mapType = 1;
        bool dead = false;
        bool riding = true;
        int32_t mount;
    };
    const std::vector<Case> cases = {
        {.what = "riding", .mount = 77},
        {.what = "no controller", .registered = false, .mount = 0},
        {.what = "invisible controller", .visible = false, .mount = 0},
        {.what = "safe zone", .safeZone = true, .mount = 0},
        {.what = "qianyue player", .qianyue = true, .mount = 0},
        {.what = "instance of map type 5", .mapType = 5, .mount = 0},
        {.what = "instance of map type 6", .mapType = 6, .mount = 77},
        {.what = "dead", .dead = true, .mount = 0},
        {.what = "not riding", .riding = false, .mount = 0},
    };
    uint32_t next = 100;
    for (const Case& c : cases) {
        // A fresh id per row keeps the controllers of earlier rows out of the lookup; with a
        // shared id the row without a controller would find the first row's.
        ObjGUID guid = ObjGUID::MakeGuid(1, 10, next++);
        if (c.registered) Register(guid)->VisibleByPlayer(c.visible);
        Player player;
        player.SetGuid(guid);
        // The mount is set in every row, so a result of 0 comes from the condition under test and
        // not from a missing value.
        player.SetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_DISP_MOUNT), 77);
        if (c.riding) player.SetFlag(static_cast<uint32_t>(PP::PLAYER_FIELD_FLAGS), 8192);
        if (c.safeZone) player.SetFlag(static_cast<uint32_t>(PP::PLAYER_FIELD_PVP_FLAGS), 8);
        if (c.dead) player.SetIsDead(true);
        // The player's id stands second in the list, so looking at the first entry alone is not
        // enough. Rows without the condition clear the list, because the hooks outlive the loop.
        hooks.qianyue = c.qianyue ? std::vector<ObjGUID>{ObjGUID::MakeGuid(1, 10, 1), guid} : std::vector<ObjGUID>{};
        hooks.instance = InstGUID::MakeInstGuid(c.mapType, 12, 3);
        EXPECT_EQ(player.GetMountModelID(), c.mount) << c.what;
    }
}

TEST_F(PlayerController, TheWeaponEffectIsEmptyWhileShapeShifted) {
    Register(id);
    Player player;
    player.SetGuid(id);
    auto weapon = playertest::Item(600);
    weapon->sfx = {600, 2};
    // The attach types count from 1 and the item array from 0, hence the minus 1.
    player.m_allEquipItems[static_cast<size_t>(ItemEquipAttachType::Weapon) - 1] = weapon;
    EXPECT_EQ(player.GetWeaponSfxInfo(), (ItemModelSfxInfo{600, 2}));
    hooks.shapeshift = true;
    // The same weapon is still equipped; only the shape-shift switch changed, so the effect is
    // hidden when asked for and not removed from the item.
    EXPECT_EQ(player.GetWeaponSfxInfo(), (ItemModelSfxInfo{0, 0}));
}
