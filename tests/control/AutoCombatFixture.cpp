// The auto combat tests' scene: its tables, its set-up and the helpers of its tests.
#include "control/AutoCombatFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/AppGame.h"
#include "app/AppTime.h"
#include "app/MPEventArgs.h"
#include "combat/model/CoolDownMgr.h"
#include "combat/records/SpellPrototypeView.h"
#include "control/AutoCombatFills.h"
#include "control/RecordedSession.h"
#include "data/StringTextType.h"
#include "data/TextKey.h"
#include "features/items/records/ItemRecordWriter.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "platform/NavMesh.h"
#include "world/StaticObjectController.h"
#include "world/WorldBodyWriter.h"

namespace targettest {

// Builds the scene on top of TargetingTest in stages: AddTables edits the rows the base supplied
// and appends the auto combat's own, SetUp installs the fills and teaches the hero the spells, and
// TearDown closes the recording session if a test opened one. Tests then place objects through
// Drop and StaticObject and shape the conditions with Leash, Ground and Cooling. RecordCasts has
// to run before Casts, because both work on peer and session, which stay null until then. Casts
// and Events read the outcome back, from the peer's recorded frames and from the journal.
AutoCombat::AutoCombat() = default;
AutoCombat::~AutoCombat() = default;

// The last number of an entry is the spell's largest cast distance. AddTables puts the smallest at
// 0 and the factor at 50, so the best distance is half of it: 3 gives 1.5. SetUp walks this same
// list, so an id added here is also known to the hero.
std::vector<TestSpell> AutoCombat::Spells() const {
    std::vector<TestSpell> spells;
    for (uint32_t id : {kBasic, kA, kB, kC, kNoCast, kSwitch, kNeedsSwitchOff, kBuffed}) spells.push_back({id, {}, 2, 3});
    spells.push_back({kFar, {}, 2, 10});    // best distance 5 (half way)
    spells.push_back({kNear, {}, 2, 0.2f}); // best distance 0.1
    spells.push_back({kFriendSpell, {}, 3, 3});
    return spells;
}

void AutoCombat::AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                           nlohmann::json& texts) {
    // The base goes first because the loop below edits the rows it has added.
    TargetingTest::AddTables(layouts, tables, texts);
    layouts.push_back("items.layout");
    // A table class that the base did not supply is passed over without an error, so these edits
    // take effect only on tables already in the list.
    for (fixtures::TableValues& table : tables) {
        // Free spells without a weapon limit, from distance 0.
        if (table.cls == "SpellInfo")
            for (auto& row : table.rows) row["spellLimitWeapons"] = 0, row["spellLimitCareers"] = 0;
        if (table.cls == "SpellLevelInfo")
            for (auto& row : table.rows)
                for (const char* cost : {"spellCostHP", "spellCostHPRate", "spellCostMP", "spellCostMPRate", "spellCastDistMin"})
                    row[cost] = 0;
        if (table.cls == "GlobalValue") {
            table.rows.push_back({{"Id", 10001}, {"value", 50}});  // EnemyAttFactor: the best distance half way
            // Pairs a spell with a buff effect: kBuffed is held back while the hero carries its
            // buff with effect index 2.
            table.rows.push_back({{"Id", 10092}, {"u32Vals", {kBuffed, 2}}});
            // The second spell of the pair is held back while the first one is switched on.
            table.rows.push_back({{"Id", 10093}, {"u32Vals", {kSwitch, kNeedsSwitchOff}}});
            table.rows.push_back({{"Id", 10094}, {"u32Vals", {kNoCast}}});
            table.rows.push_back({{"Id", 10255}, {"u32Vals", {kOtherObject, kSecret}}});
        }
    }
    // The item cost keeps kB out of the list UpdateSpellInfos builds, even though SetUp gives the
    // hero an entry for it.
    tables.push_back({"Spell_Learn", {{{"spellid", kA}, {"costItemId", 0}}, {{"spellid", kC}, {"costItemId", 0}},
                                      {{"spellid", kB}, {"costItemId", 77}}}});  // kB: learned through an item
    tables.push_back({"SObjPrototype", {{{"sobjTypeId", kSecret}}, {{"sobjTypeId", kOtherObject}}}});
    // The item class decides which pick-up bit applies: 11 goes with 0x01, 6 with 0x02, 9 with
    // 0x20, and the sword's 1 falls to the other items, 0x10.
    tables.push_back({"ItemPrototype", {{{"itemTypeID", kGem}, {"itemClass", 11}}, {{"itemTypeID", kCloth}, {"itemClass", 6}},
                                        {{"itemTypeID", kStone}, {"itemClass", 9}}, {{"itemTypeID", kSword}, {"itemClass", 1}}}});
    texts.push_back(Text(textkey::Make(STRING_TEXT_TYPE::CLIENT_TEXT, 3651), "Auto combat is not allowed here."));
}

void AutoCombat::SetUp() {
    TargetingTest::SetUp();
    // A fatal assertion in the base only returns from the base's own SetUp, so it has to be
    // checked before going on.
    if (HasFatalFailure()) return;
    AutoCombatFills::Install(fills);
    // The lookup answers with the same SpellMgr prototypes that the hero's spell entries below
    // point to.
    fills.Fill(SpellPrototypeLookup::Get().GetSpellPrototype,
               [](uint32_t id) -> const SpellPrototypeView* { return SpellMgr::Instance().GetSpellPrototype(id); });
    // StaticObject spawns its objects with type 2 and asks for this controller class afterwards.
    ControllerClasses::Register(2, ControllerClassOf<StaticObjectController>("StaticObjectController"));
    RecordEvents();
    JoinSpells();
    Hero& h = Hero::Instance();
    // Slot 3 is the current value and slot 4 the full one, so a test that sets slot 3 to 800 has a
    // hero at 80 %.
    h.SetS64Value(3, 1000);  // HP
    h.SetS64Value(4, 1000);
    h.SetS64Value(5, 1000);  // MP
    h.SetS64Value(6, 1000);
    for (const TestSpell& s : Spells()) {
        auto info = std::make_shared<SpellPropInfo>();
        info->pSpellProto = SpellMgr::Instance().GetSpellPrototype(s.id);
        info->spellLevel = 1;
        h.m_allCombatSpellInfos[s.id] = info;
    }
    setting->m_LimitAutoCombatDistance_save = false;  // no leash unless a test sets one
    Place(*me, {0, 0, 0});
    Step();
    // The events of the set-up and its first frame are dropped, so Events reports only what the
    // test itself causes.
    journal.clear();
}

void AutoCombat::TearDown() {
    // A session implies a peer, since RecordCasts makes the peer first. The shutdown comes before
    // Finish because the peer's script ends by waiting for the connection to close.
    if (session) {
        session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
        EXPECT_TRUE(peer->Finish()) << peer->Output();
        session.reset();
    }
    // The current mesh is global, so ground laid by one test would otherwise carry over into the
    // next.
    plaf::NavMesh::SetCurrent(nullptr);
    TargetingTest::TearDown();
}

void AutoCombat::RecordCasts() {
    peer = std::make_unique<nettest::ScriptedPeer>(R"({"record": "frames.jsonl", "connections": [[
        {"step": "expect", "opcode": 9}, {"step": "wait_close"}]]})");
    session = std::make_unique<GameSession>();
    session->loginIdentity = [] { return LoginIdentity{1, 5, 77, "acct-token"}; };
    int connects = 0;
    bus.AddEventHandlerOfObj(&connects, MPETypes::OnConnected, [&](const MPEventArgs&) { ++connects; });
    session->ConnectServer("127.0.0.1", peer->Port());
    // The wait is bounded in real time, while Step(0) runs frames without adding time to the
    // stepped clock.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (connects == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        session->Update();
        Step(0);
    }
    // The handler captures a local by reference, so it is removed before the assertion below,
    // which returns on failure.
    bus.RemoveAllMPEventHandlerOfObj(&connects);
    ASSERT_EQ(connects, 1) << peer->Output();
}

// Needs RecordCasts first. Pumps for 150 ms of real time so that casts under way can arrive; an
// empty result means that none came by then.
std::vector<nlohmann::json> AutoCombat::Casts() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(150);
    while (std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        session->Update();
    }
    EXPECT_TRUE(nettest::AwaitRecorded(*session, *peer)) << peer->Output();
    std::vector<nlohmann::json> out;
    for (const std::string& line : peer->ReadLines("frames.jsonl")) {
        // With exceptions off, a line that does not parse gives a discarded value, which is no
        // object and is skipped.
        nlohmann::json frame = nlohmann::json::parse(line, nullptr, false);
        if (frame.is_object() && frame.value("opcode", 0) == 165) out.push_back(frame.value("decoded", nlohmann::json()));
    }
    return out;
}

GameState& AutoCombat::State() { return GameState::Instance(); }

bool AutoCombat::AutoControl() const { return app->IsAutoControl(); }

void AutoCombat::Leash(float distance) {
    setting->m_LimitAutoCombatDistance_save = true;
    setting->m_AutoCombatDistance_save = distance;
}

void AutoCombat::Ground() {
    plaf::NavMesh::SetCurrent(
        std::make_shared<plaf::NavMesh>(std::vector<plaf::NavMesh::Polygon>{{{{-100, 0, -100}, {100, 0, -100}, {100, 0, 100}, {-100, 0, 100}}, 1}}));
}

std::vector<std::string> AutoCombat::Events() {
    std::vector<std::string> out;
    // The trailing space in each kind makes the whole number match. "event " is six characters
    // long, so a line starting with "event 301 " yields "301".
    for (const std::string& line : journal)
        for (const char* kind : {"event 300 ", "event 301 ", "event 314 "})
            if (line.rfind(kind, 0) == 0) out.push_back(line.substr(6, 3));
    return out;
}

void AutoCombat::Cooling(uint32_t spellId) {
    SpellCooldownInfo info;
    // Ten minutes from now on the millisecond clock, far longer than a test steps through.
    info.RecoveryTime = 600000;
    info.StorageMax = 1;
    info.StartTime = CoolDownClockMs();
    cooldowns.AddCoolDown(0, spellId, info);
}

StaticObjectController* AutoCombat::Drop(uint32_t uid, V pos, uint32_t itemType, uint64_t protectStamp,
                                         std::vector<uint64_t> pickers, bool excellent) {
    worldwire::LootFields loot;
    loot.kind = 1;
    loot.itemRecord = itemwire::Binary(excellent ? itemwire::Equipment(itemType, {3}) : itemwire::Plain(itemType, 1));
    loot.protectStamp = protectStamp;
    loot.pickers = std::move(pickers);
    return StaticObject(uid, pos, 0, loot, true);
}

StaticObjectController* AutoCombat::StaticObject(uint32_t uid, V pos, uint32_t prototype) {
    // Empty loot and no drop entry: the object is in the world but not in m_DropItemDir.
    return StaticObject(uid, pos, prototype, worldwire::LootFields{});
}

// Writes the object's body as a packet and spawns it from that, the way the other overload and
// Drop also go. Returns null when no controller came of it, so callers check the result.
StaticObjectController* AutoCombat::StaticObject(uint32_t uid, V pos, uint32_t prototype,
                                                 const worldwire::LootFields& loot, bool asDrop) {
    worldwire::LocatableFields located;
    located.position[0] = pos.x, located.position[1] = pos.y, located.position[2] = pos.z;
    worldwire::BodyWriter block;
    block.PropertyBody(2).LocatablePart(located).StaticPart(prototype, uid, 1, loot);
    NetBuffer packet = worldtest::Packet(block);
    app->SpawnGameObject(Id(2, uid), packet);
    auto* c = app->GetController<StaticObjectController>(Id(2, uid));
    if (c) Place(*c, pos);
    if (c && asDrop) {
        // The type needs its leading colons because the fixture's own StaticObject methods hide
        // the name. The entry is copied from the data the object read out of its packet, and
        // emplace keeps an older entry of the same guid.
        const auto* object = dynamic_cast<const ::StaticObject*>(c->locatable());
        app->m_DropItemDir.emplace(c->Guid, *object->GetDropItemData());
    }
    return c;
}

// Whole server seconds, the unit of protectStamp and CDtime.
int64_t AutoCombat::Now() { return AppTime::RealServerTime(); }

} // namespace targettest
