// The auto combat's requests reaching the game server on 127.0.0.1: the change of target
// (147) for units only, the sit spell's interrupt (167) when a pause ends with the hero
// standing still, and the pick-up (336) of a drop when the walk to it arrives.
#include <gtest/gtest.h>

#include "app/AppGame.h"
#include "control/GameState.h"
#include "control/HeroOnPeer.h"
#include "features/items/ItemStorage.h"
#include "frontend/settings/PlayerSetting.h"
#include "world/ControllerClasses.h"
#include "world/PathMoveComponent.h"
#include "world/StaticObjectController.h"
#include "world/WorldBodyWriter.h"

namespace autocombatpeertest {

namespace {

using V = plaf::Vector3;

// Checks the auto combat's requests from the receiving side: a test drives GameState directly or
// by stepping frames, and Decoded then lets the connection settle and picks one opcode's payloads
// out of the frames the peer recorded. The recording covers the whole connection, so a count of
// one after an earlier empty result proves that the request left in between. SetUp places the hero
// at (1, 0, 1), from which the walks of the tests start.
class AutoCombatPeer : public controltest::HeroOnPeerTest {
protected:
    void SetUp() override {
        HeroOnPeerTest::SetUp();
        if (HasFatalFailure()) return;
        GameState::Instance().InstanceGuid = kHere;
        hero->SetPositionReal({1, 0, 1});
        Step(kFrame);
    }
    std::vector<Json> Decoded(int opcode) {
        // Settling first is what gives an empty result its meaning: the request had time to arrive
        // and did not.
        EXPECT_TRUE(server.Settle(0.15)) << peer.Output();
        std::vector<Json> out;
        for (const std::string& line : peer.ReadLines("frames.jsonl")) {
            Json frame = Json::parse(line, nullptr, false);
            if (frame.is_object() && frame.value("opcode", 0) == opcode) out.push_back(frame.value("decoded", Json()));
        }
        return out;
    }
    static constexpr InstGUID kHere = InstGUID::MakeInstGuid(1, 5, 3);
};

TEST_F(AutoCombatPeer, TheChangeOfTargetIsSentForUnitsOnly) {
    GameState& state = GameState::Instance();
    const ObjGUID wolf = Id(9, 4), chest = Id(2, 5);
    state.SetAutoCombatTarget(wolf);
    state.SetAutoCombatTarget(chest);
    // All three calls change the stored target, as the null guid below shows, but only the wolf, a
    // unit, leads to a frame.
    state.SetAutoCombatTarget(ObjGUID::ObjGUID_NULL);
    EXPECT_EQ(state.m_autoCombatTargetGuid, ObjGUID::ObjGUID_NULL);
    const std::vector<Json> sent = Decoded(147);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["target"].get<uint64_t>(), wolf.value);
}

TEST_F(AutoCombatPeer, APauseEndsWithTheSitSpellsInterruptOnceTheHeroStandsStill) {
    GameState& state = GameState::Instance();
    state.StartAutoCombat(0, 0, true, true);
    ASSERT_EQ(state.autoCombatState, GameState::AutoCombat);
    // A walk of 19 units, long enough to be still running after the single frame stepped below.
    hero->RunMoveToPosition({1, 0, 20}, 0, {});
    ASSERT_TRUE(state.IsAutoWay());
    // From here the state stays at Pause as long as the path move runs; the first frame with the
    // hero standing still brings it back to AutoCombat and sends the interrupt.
    state.PreasAutoCombat(false);
    Step(kFrame);
    EXPECT_TRUE(Decoded(167).empty()) << "the path move still runs";
    EXPECT_EQ(state.autoCombatState, GameState::Pause);

    state.LeaveAutoPlayState();  // the stick: the walk stops, the anchor moves to the hero
    // Read after the walk was left, because that call moves the anchor. The last check then shows
    // that resuming does not move it again.
    const V anchor = state.GetAutopos();
    // Has to be set before the step, since the interrupt carries this instance.
    Hero::Instance().SetSitSpellInstGuid(0x1234);
    Step(kFrame);
    const std::vector<Json> sent = Decoded(167);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["spell_inst"].get<uint64_t>(), 0x1234u);
    EXPECT_EQ(state.autoCombatState, GameState::AutoCombat);
    EXPECT_EQ(state.GetAutopos(), anchor);
}

TEST_F(AutoCombatPeer, ADropInReachIsWalkedToAndPickedUpOnArrival) {
    ControllerClasses::Register(2, ControllerClassOf<StaticObjectController>("StaticObjectController"));
    const std::shared_ptr<PlayerSetting> setting = PlayerSetting::mInstance();
    ASSERT_TRUE(setting);
    setting->m_LimitAutoCombatDistance_save = false;
    setting->m_bOtherItem(true);
    Hero& me = Hero::Instance();
    if (!me.GetItemStorage()) me.m_ItemStorage = std::make_shared<ItemStorage>(&me);  // what the items module makes
    me.GetItemStorage()->SetBagCapacity(10);
    worldwire::LocatableFields located;
    located.position[0] = 1, located.position[2] = 4;
    worldwire::BodyWriter block;
    // The body carries no loot, so the drop's entry is added by hand below, with the hero as its
    // only picker.
    block.PropertyBody(2).LocatablePart(located).StaticPart(0, 7, 1, {});
    NetBuffer packet = worldtest::Packet(block);
    const ObjGUID dropGuid = Id(2, 7);
    app->SpawnGameObject(dropGuid, packet);
    auto* drop = app->GetController<StaticObjectController>(dropGuid);
    ASSERT_TRUE(drop);
    // Three units from the hero, so the drop is not picked up on the spot and a walk has to come
    // first.
    drop->SetPositionReal({1, 0, 4});
    app->m_DropItemDir.emplace(dropGuid, CDropItemData{{Hero::Instance().Guid()}, {}});

    GameState& state = GameState::Instance();
    state.StartAutoCombat(0, 0, true, true);
    Step(kFrame);
    ASSERT_TRUE(state.IsAutoWay()) << "walking to the drop";
    EXPECT_TRUE(Decoded(336).empty());
    // Frames are stepped until the walk is over; the pick-up request belongs to the arrival, which
    // is why none was there before.
    ASSERT_TRUE(PumpUntil([&] {
        Step(kFrame);
        return !state.IsAutoWay();
    }));
    const std::vector<Json> sent = Decoded(336);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["object"].get<uint64_t>(), dropGuid.value);
    EXPECT_EQ(sent[0]["index"].get<int32_t>(), -1);
    // The setting is a shared instance and would keep the switch on for later tests.
    setting->m_bOtherItem(false);
}

} // namespace

} // namespace autocombatpeertest
