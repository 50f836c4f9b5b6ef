// The cooldown, modifier and buff messages: the hero's cooldowns from the scripted game server
// over 127.0.0.1, and the buff messages on a registered unit.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/AppGame.h"
#include "app/AppWorldHooks.h"
#include "combat/CombatModule.h"
#include "combat/model/CoolDownMgr.h"
#include "combat/records/CombatRecordWriter.h"
#include "combat/records/CooldownRecord.h"
#include "combat/records/FakeSpells.h"
#include "combat/records/SpellDef.h"
#include "handlers/GameSessionHandler.h"
#include "net/PeerHarness.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "world/Unit.h"
#include "world/UnitController.h"
#include "world/WorldHooks.h"
#include "data/ObjectDef.h"

namespace spellmessagestest {

namespace {

const ObjGUID kHero = ObjGUID::MakeGuid(0, 10, 7);
const ObjGUID kMonster = ObjGUID::MakeGuid(0, 9, 5);

// Sets up the cooldown store and the global hooks that combat messages go through. The hero is
// known by the guid that the HeroGuid hook returns, so no hero object has to exist. The hooks
// outlive a test, which is why the destructor must undo them.
struct SpellMessagesTest : ::testing::Test {
    plaf::LogCapture log;
    plaf::FakeClockScope clock;
    plaf::FrameDriver driver;
    plaf::GameObject* start = plaf::GameObject::Create("AppStart");
    CoolDownMgr& store = *start->AddComponent<CoolDownMgr>();

    SpellMessagesTest() {
        CombatModule::Install();
        AppWorldHooks::Get().HeroGuid = [] { return kHero; };
    }
    // The hooks are taken down before the object that carries the store is destroyed, so none of
    // them is still installed when the store goes.
    ~SpellMessagesTest() override {
        AppWorldHooks::Get().HeroGuid = nullptr;
        CombatModule::Uninstall();
        plaf::GameObject::DestroyImmediate(start);
    }
    // Tells just whether a record is stored; the record itself is dropped.
    bool Has(uint32_t type, uint32_t key) {
        SpellCooldownInfo info;
        return store.GetCoolDown(type, key, info);
    }
};

TEST_F(SpellMessagesTest, TheHerosCooldownsAreStoredAndRemovedOthersIgnored) {
    nettest::ScriptedPeer peer(nettest::ReadPeerScript("spell_cooldowns.json"));
    nettest::Client client;
    GameSessionHandler handler;
    handler.InitPacketHandlerTable();
    client.session->ConnectServer("127.0.0.1", peer.Port());
    // The peer runs on its own, so the client is pumped until key 103 is stored, and the checks
    // for what must be absent come after that point. On a timeout the peer's output is printed
    // with the failure.
    ASSERT_TRUE(client.PumpUntil([&] { return Has(0, 103); })) << peer.Output();
    EXPECT_TRUE(Has(0, 100));
    EXPECT_FALSE(Has(0, 101)) << "another unit's record";
    // A cooldown of unknown kind makes the handler throw, which is logged once. The session
    // survives it, as the removal further down still gets through.
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "Handle session opcode[174] exception occurred"), 1u);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "no cooldown kind 3"), 1u);

    // The wait for key 100 to vanish begins after this request has been sent.
    client.session->SendGetCharacterList();
    ASSERT_TRUE(client.PumpUntil([&] { return !Has(0, 100); })) << peer.Output();
    EXPECT_TRUE(Has(0, 103)) << "the other unit's removal changes nothing";
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

// A unit controller over a plain unit, registered with the application root.
class PlainUnitController : public UnitController {
public:
    // The fixture keeps a shared_ptr to the same unit, so what the handlers change is visible
    // through its own monster member.
    void SetData(std::shared_ptr<Locatable> data) { m_locatable = std::move(data); }
};

// Wraps the payload as a packet that has come in from the network, so a handler can be fed without
// a connection.
NetPacketPtr Packet(GAME_OPCODE opcode, const std::vector<uint8_t>& payload) {
    NetPacketPtr p = NetPacket::NewReceived(static_cast<uint16_t>(opcode), static_cast<int>(payload.size()));
    p->Append(payload);
    return p;
}

// Feeds buff messages straight to the handler, with no peer involved, and reads the result from a
// monster registered under the application root. The root is declared before the app reference
// because members are initialised in that order.
struct BuffMessagesTest : SpellMessagesTest {
    MPEventManager bus;
    GameSession session;
    GameSessionHandler handler;
    combattest::FakeSpells spells;
    plaf::GameObject* root = plaf::GameObject::Create("AppGame");
    AppGame& app = *root->AddComponent<AppGame>();
    std::shared_ptr<Unit> monster = std::make_shared<Unit>(ObjectDef::OBJECT_TYPE::TYPE_CREATURE);
    PlainUnitController* controller = nullptr;
    size_t refreshes = 0;

    BuffMessagesTest() {
        handler.InitPacketHandlerTable();
        // Level 1 of the spell gets effects 0 and 1 and no more, so a buff naming effect 2 has
        // nothing to refer to.
        spells.Effect(kBuffSpell, 1, 0);
        spells.Effect(kBuffSpell, 1, 1);
        plaf::GameObject* object = plaf::GameObject::Create("Monster", root);
        controller = object->AddComponent<PlainUnitController>();
        controller->Guid = kMonster;
        monster->SetGuid(kMonster);
        controller->SetData(monster);
        // The messages carry just a guid, so the unit must be registered under it before the first
        // Send.
        app.AddGameObject(kMonster, controller, object);
        // Registered with the fixture as owner, so the destructor can drop the handler by the same
        // pointer. It captures this and must not outlive the fixture.
        bus.AddEventHandlerOfObj(this, MPETypes::RefreshPlayerBuffData, [this](const MPEventArgs&) { ++refreshes; });
        driver.Step(50);
    }
    ~BuffMessagesTest() override {
        bus.RemoveAllMPEventHandlerOfObj(this);
        // Takes the monster's object with it, as that is a child of this root. The base
        // destructor, which removes the hooks, runs afterwards.
        plaf::GameObject::DestroyImmediate(root);
    }
    static constexpr uint32_t kBuffSpell = 6001;

    void Send(GAME_OPCODE opcode, const combatwire::RecordWriter& w) {
        NetPacketPtr p = Packet(opcode, w.Bytes());
        handler.HandlePacket(p);
        // Delivers the events that the handler has queued, so the refresh count is up to date when
        // Send returns.
        bus.Update();
    }
    // 177 adding a buff of `effect` of `spellId` under `key`.
    void AddBuff(uint32_t key, uint32_t effect, uint64_t duration, uint64_t surplus, uint32_t spellId = kBuffSpell) {
        combatwire::RecordWriter w;
        // The unit's guid, the add flag and the buff key come first, and the buff record follows.
        // The order is the wire format, so moving a field would shift the reading of those after
        // it.
        w.U64(kMonster.value).Bool(true).U32(key);
        combatwire::Buff(w, {.caster = kHero.value, .spellId = spellId, .effectIndex = effect, .duration = duration,
                             .remaining = surplus, .extraArgs = ""});
        Send(GAME_OPCODE::SMSG_SPELL_SYNC_BUFF_INFO, w);
    }
    // 177 removing the buff under `key`.
    void RemoveBuff(uint32_t key) {
        combatwire::RecordWriter w;
        // With the flag false the message ends at the key; no buff record follows.
        w.U64(kMonster.value).Bool(false).U32(key);
        Send(GAME_OPCODE::SMSG_SPELL_SYNC_BUFF_INFO, w);
    }
    // Returns null for a key the unit does not hold. The record belongs to the unit's map, so the
    // pointer must not be kept across a removal; the tests look it up afresh after each message.
    const BuffDataInfo* Held(uint32_t key) const {
        auto it = monster->GetAllSpellBuffs().find(key);
        return it == monster->GetAllSpellBuffs().end() ? nullptr : it->second.get();
    }
};

TEST_F(BuffMessagesTest, AddTimeExtraAndChainMessagesChangeTheStoredRecord) {
    AddBuff(1, 0, 30000, 0);
    ASSERT_NE(Held(1), nullptr);
    // The message gave 0 as the remaining time, and the whole duration of 30000 ms still counts as
    // left. No frame runs in between, so the value is exact.
    EXPECT_EQ(Held(1)->RemainingMs(), 30000);
    EXPECT_EQ(refreshes, 1u);

    combatwire::RecordWriter time;
    time.U64(kMonster.value).U32(1).Bool(false).U64(10000);
    Send(GAME_OPCODE::SMSG_SPELL_SYNC_BUFF_TIME, time);
    EXPECT_EQ(Held(1)->RemainingMs(), 10000);

    combatwire::RecordWriter args;
    // The 2 is a tag that selects the list, not a length: three doubles follow it, and they are
    // read to the end of the packet.
    args.U64(kMonster.value).U32(1).I32(2).F64(1.5).F64(2).F64(-3);
    Send(GAME_OPCODE::SMSG_SPELL_SYNC_BUFF_EXTRA, args);
    EXPECT_EQ(Held(1)->descArgs, (std::vector<double>{1.5, 2, -3}));
    combatwire::RecordWriter extra;
    // One message can carry two tagged parts: tag 1 with a single float, then tag 3 with doubles
    // up to the end. The open-ended list therefore has to come last.
    extra.U64(kMonster.value).U32(1).I32(1).F32(0.5f).I32(3).F64(4).F64(5);
    Send(GAME_OPCODE::SMSG_SPELL_SYNC_BUFF_EXTRA, extra);
    EXPECT_EQ(Held(1)->fAttrMultiple, 0.5f);
    EXPECT_EQ(Held(1)->descExtraArgs, (std::vector<double>{4, 5}));

    combatwire::RecordWriter chain;
    chain.U64(kMonster.value).U32(1).U64(kHero.value).I32(4).U32(1).U64(99);
    Send(GAME_OPCODE::SMSG_CHAIN_AROUND_DAMAGE_ADD_ENEMY, chain);
    EXPECT_EQ(Held(1)->chainTargetGuid, kHero);
    // The chain runs from the unit that holds the buff, whose guid opens the message, to the hero
    // named after the key.
    EXPECT_EQ(Held(1)->chainGuid, kMonster);

    combatwire::RecordWriter modifier;
    // Modifiers are stored on the unit by spell id, not by buff key, so this message names the
    // spell where the others name the key.
    modifier.U64(kMonster.value).U32(kBuffSpell);
    combatwire::Modifier(modifier, {.costMP = -20, .missileSpeed = 2.5f});
    Send(GAME_OPCODE::SMSG_SPELL_MODIFIER, modifier);
    EXPECT_EQ(monster->GetSpellModifierInfo(kBuffSpell).castCostMP, -20);
    EXPECT_EQ(monster->GetSpellModifierInfo(kBuffSpell).missileSpeed, 2.5f);

    RemoveBuff(1);
    EXPECT_EQ(Held(1), nullptr);
    // A handler that throws is logged as an error, so a count of zero also shows that each payload
    // above was read through.
    EXPECT_EQ(log.Count(plaf::LogLevel::Error), 0u);
}

// The floating spell's buff lifts the loaded model while it is held; removing another buff or a
// key the unit does not hold leaves the lift.
TEST_F(BuffMessagesTest, TheFloatingBuffLiftsTheModelWhileHeld) {
    // The floating spell must be known with effect 0 at level 1, or its buff would be dropped
    // before it could lift anything.
    spells.Effect(SpellDef::FloatSpellId, 1, 0);
    plaf::GameObject* model = plaf::GameObject::Create("model", controller->GetGameObject());
    // Stands in for a finished model load by giving the controller a child object to move. The
    // lift is a local offset of 2 up, apart from the unit's own position.
    controller->mModleParent = model;
    auto lift = [&] { return model->GetTransform().LocalPosition().y; };
    AddBuff(1, 0, 1000, 0);
    EXPECT_EQ(lift(), 0) << "another spell's buff";
    AddBuff(2, 0, 1000, 0, SpellDef::FloatSpellId);
    ASSERT_NE(Held(2), nullptr);
    EXPECT_EQ(model->GetTransform().LocalPosition(), (plaf::Vector3{0, 2, 0}));
    // Key 9 was never added and key 1 belongs to the other spell, so neither removal may lower the
    // model.
    RemoveBuff(9);
    RemoveBuff(1);
    EXPECT_EQ(lift(), 2) << "a key not held, then another spell's buff";
    RemoveBuff(2);
    EXPECT_EQ(Held(2), nullptr);
    EXPECT_EQ(lift(), 0);
}

TEST_F(BuffMessagesTest, ABuffBeyondItsLevelsEffectsIsDroppedAndTheNextOneRead) {
    AddBuff(1, 2, 1000, 0);  // the level has effects 0 and 1
    EXPECT_EQ(Held(1), nullptr);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "spell 6001 level 1 effect 2"), 1u);
    AddBuff(2, 1, 1000, 0);
    ASSERT_NE(Held(2), nullptr);
    EXPECT_EQ(Held(2)->effectIndex, 1u);
    // Two adds give two refreshes, so the dropped buff raised the event as well.
    EXPECT_EQ(refreshes, 2u);
}

// The same key is written with 7000 through the hook, first for the monster and then for the hero.
// The stored 5000 survives the first call and is replaced by the second, so the hook goes by whose
// unit it is given.
TEST_F(BuffMessagesTest, AMonstersCreateBlockLeavesTheHerosCooldowns) {
    auto record = [](uint64_t recovery) { return combatwire::ReadCooldown({.recovery = recovery, .elapsed = 0}); };
    store.AddCoolDown(0, 100, record(5000));
    Unit hero(ObjectDef::OBJECT_TYPE::TYPE_PLAYER);
    // The guid alone makes this unit the hero, since it equals what the HeroGuid hook returns; the
    // unit is not registered anywhere.
    hero.SetGuid(kHero);
    SpellCooldownInfo held;
    RunHook(WorldHooks::Get().AddCoolDown, *monster, 0u, 100u, record(7000));
    ASSERT_TRUE(store.GetCoolDown(0, 100, held));
    EXPECT_EQ(held.RecoveryTime, 5000u);
    RunHook(WorldHooks::Get().AddCoolDown, hero, 0u, 100u, record(7000));
    ASSERT_TRUE(store.GetCoolDown(0, 100, held));
    EXPECT_EQ(held.RecoveryTime, 7000u);
}

} // namespace

} // namespace spellmessagestest
