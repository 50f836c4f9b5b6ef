// The hero's spell messages: the learned list and both spell bars against the scripted game
// server (with the one equip request after a new-player message, the light-skill query's
// answer and two unit messages), the toggled spells, the cast answer, the auto-combat
// messages, and the light-skill distance over a test mesh.
#include <gtest/gtest.h>

#include "combat/results/CombatLogMgr.h"
#include "combat/input/SpellForm.h"
#include "combat/presentation/SpellPresentationMessages.h"
#include "control/PlayerControllerFixture.h"
#include "data/TextKey.h"
#include "data/ports/PromptPort.h"
#include "handlers/GameSessionHandler.h"
#include "handlers/HandlerTestPackets.h"
#include "handlers/SpellCombatHandlers.h"
#include "hud/PromptBoxMgr.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "platform/NavMesh.h"
#include "resources/SfxUILoader.h"
#include "scene/MapState.h"

namespace spellherohandlerstest {

namespace {

using handlertest::Message;
using Op = GAME_OPCODE;

// The two basic attacks are the ids listed in global value 4 below. The first is the id found in
// the main bar where a basic attack was replaced.
constexpr uint32_t kAttack = 10100, kBasicA = 10300, kBasicB = 10301;

class SpellHeroHandlersTest : public playertest::PlayerControllerTest {
protected:
    void SetUp() override {
        PlayerControllerTest::SetUp();
        handlers.Register(table);
        PromptBoxMgr::ClearAll();
        // Pending casts and toggled spells live in this shared state, so each test starts with a
        // new one.
        MapState::NewInstance();
        CombatLogMgr::Instance().Reset();
    }
    void TearDown() override {
        // The current mesh is global and would otherwise stay in place for the tests that follow.
        plaf::NavMesh::SetCurrent(nullptr);
        PromptBoxMgr::ClearAll();
        PlayerControllerTest::TearDown();
    }
    // Global value 4 lists the basic attacks.
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        PlayerControllerTest::AddTables(layouts, tables, texts);
        // The base fixture has already added its global values, so the row is appended to that
        // table instead of adding a second table of the same class.
        for (auto& table : tables)
            if (table.cls == "GlobalValue") table.rows.push_back({{"Id", 4}, {"u32Vals", {kBasicA, kBasicB}}});
        texts.push_back(Text(textkey::Make(STRING_TEXT_TYPE::CLIENT_TEXT, 13222), "time is up"));
    }
    // Handlers only post their events. The step delivers them, so a test can check the result
    // right after this call.
    SessionHandleStatus Run(Message& m) {
        const SessionHandleStatus status = table.HandlePacket(m.Packet());
        Step();
        return status;
    }

    // Declared before the table, so that the table is destroyed first, while the handlers
    // registered in it still exist.
    SpellCombatHandlers handlers;
    PacketHandlerTable table;
};

TEST_F(SpellHeroHandlersTest, LearnedSpellsBarsAndTheLightSkillQueryOverTheScriptedServer) {
    // One walkable square of 10 by 10. It has to be in place before the connection, because the
    // server's light-skill query is answered by measuring on it.
    plaf::NavMesh::SetCurrent(std::make_shared<plaf::NavMesh>(std::vector<plaf::NavMesh::Polygon>{
        {{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, 1}}));
    nettest::ScriptedPeer peer(nettest::ReadPeerScript("spell_hero.json"));
    nettest::Client client;
    GameSessionHandler handler;
    handler.InitPacketHandlerTable();
    client.session->ConnectServer("127.0.0.1", peer.Port());
    Hero& hero = Hero::Instance();
    // The learned lists and the unit messages come before the main bar, so they have been handled
    // once its first slot is filled.
    ASSERT_TRUE(client.PumpUntil([&] { return hero.mSpellPCSlot[0] == kAttack; })) << peer.Output();
    EXPECT_TRUE(hero.m_allCombatSpells.empty()) << "the last, empty list replaced the others";
    EXPECT_FALSE(hero.m_isNewPlayer);
    EXPECT_EQ(hero.mSpellPCSlot,
              (std::array<uint32_t, 12>{kAttack, kAttack, 10101, kBasicB, 0, 0, 0, 0, 0, 0, 0, 0}))
        << "only the first basic attack of the main bar is replaced";
    // The first basic attack stays in this bar, although it was replaced in the main one.
    EXPECT_EQ(hero.mSpellSlot, (std::array<uint32_t, 5>{kAttack, kBasicA, 0, 0, kBasicB})) << "the second bar as sent";
    // The unit messages before the bars: a strike between units not in the world is read whole,
    // and the PVP mark is kept.
    EXPECT_EQ(hero.m_lastPVPTime.count(Id(10, 2)), 1u);
    EXPECT_EQ(CombatLogMgr::Instance().Taken(), 0u);
    // The peer checks the one 426 and the answer of 185 (9 units to the mesh's edge).
    ASSERT_TRUE(client.PumpUntil([&] {
        // The session stays open until this frame shows up in the server's log. Closing earlier
        // could lose the answer on its way.
        for (const std::string& line : peer.ReadLines("frames.jsonl"))
            if (line.find("\"opcode\": 28") != std::string::npos) return true;
        return false;
    })) << peer.Output();
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
    size_t equips = 0;
    // Each matching line adds one. The log is read after the server has finished, so a second
    // equip request sent late would be counted too.
    for (const std::string& line : peer.ReadLines("frames.jsonl")) equips += line.find("\"opcode\": 426") != std::string::npos;
    EXPECT_EQ(equips, 1u);
}

TEST_F(SpellHeroHandlersTest, AnEmptyLearnedListStillPostsAndTheBarsPostTheirOwnEvent) {
    // Filled beforehand, so that an ignored message could not be mistaken for an emptied list.
    Hero::Instance().m_allCombatSpells = {1, 2};
    std::vector<MPETypes> got;
    for (MPETypes type : {MPETypes::SKILL_UPGRADE_, MPETypes::SKILL_UPGRADE})
        bus.AddEventHandlerOfObj(&got, type, [&](const MPEventArgs& e) { got.push_back(e.Type); });
    // A message with no body at all is a valid list of no spells.
    Message learned(Op::SMSG_QUERY_ALL_LEARNED_SPELLS_RESP);
    Run(learned);
    EXPECT_TRUE(Hero::Instance().m_allCombatSpells.empty());
    // Exactly one event is expected. The handler also listens for the similarly named type, so an
    // event of the wrong kind would show up here.
    EXPECT_EQ(got, std::vector<MPETypes>{MPETypes::SKILL_UPGRADE_});
    bus.RemoveAllMPEventHandlerOfObj(&got);
}

// A learned list cut inside its last record is refused whole: the list held stays.
TEST_F(SpellHeroHandlersTest, ALearnedListCutShortKeepsTheListHeld) {
    Hero::Instance().m_allCombatSpells = {1, 2};
    Message cut(Op::SMSG_QUERY_ALL_LEARNED_SPELLS_RESP);
    // Five 32-bit values, which end inside a record, so the reader finds out only when the bytes
    // run out.
    cut.W(uint32_t{7}, uint32_t{1}, uint32_t{0}, uint32_t{8}, uint32_t{1});
    // The exception leaves through the table. The held list survives because it is replaced only
    // after the whole message has been read.
    EXPECT_THROW(Run(cut), NetBufferOutOfRange);
    EXPECT_EQ(Hero::Instance().m_allCombatSpells, (std::vector<uint32_t>{1, 2}));
}

TEST_F(SpellHeroHandlersTest, TheLightSkillRunOverTheMesh) {
    // A walkable square, then a square only the light skill may cross (area 0x8000).
    plaf::NavMesh::SetCurrent(std::make_shared<plaf::NavMesh>(std::vector<plaf::NavMesh::Polygon>{
        {{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, 1},
        {{{10, 0, 0}, {20, 0, 0}, {20, 0, 10}, {10, 0, 10}}, 0x8000}}));
    // Every area bit except the light skill's, so a ray cast with this mask stops at x 10, where
    // the second square begins.
    const uint32_t mask = ~0x8000u;
    struct Case {
        const char* name;
        plaf::Vector3 start, dir;
        float distance;
        float answer;
    } cases[] = {
        {"a clear run answers the full length", {1, 0, 5}, {1, 0, 0}, 5, 5},
        {"a first ray that hits stops there", {1, 0, 5}, {0, 0, 1}, 30, 5},
        {"an end in the light-skill area is cast again without it", {1, 0, 5}, {1, 0, 0}, 14, 9},
        {"an end that the sample moves is cast again", {1, 0, 5}, {1, 0, 0}, 9.5f, 9},
        {"beyond both squares", {1, 0, 5}, {1, 0, 0}, 40, 9},
        {"a run that is not finite", {1, 0, 5}, {1, 0, 0}, std::numeric_limits<float>::infinity(), 0},
    };
    // All runs start at x 1, z 5. A length of 5 ends at x 6 in the first square and is kept. Going
    // along z, the edge at 10 stops the run after 5. Lengths 14, 9.5 and 40 all go past x 10, so
    // they are measured again without the second square and give 10 - 1 = 9. An infinite length
    // answers 0.
    for (const Case& c : cases)
        EXPECT_NEAR(SpellCombatHandlers::QingGongDistance(c.start, c.dir, c.distance, mask), c.answer, 1e-4) << c.name;
}

TEST_F(SpellHeroHandlersTest, TheCastAnswerClearsThePendingCastOrRollsItBack) {
    HeroController* heroController = SpawnHero();
    ASSERT_TRUE(heroController);
    std::vector<int32_t> prompted;
    GameSession session;
    // Records the code and then one argument if any are passed, so the test sees that the prompt's
    // reader starts right behind the code.
    session.errorCodePrompt = [&](int32_t code, NetBuffer* args) {
        prompted.push_back(code);
        if (args) prompted.push_back(args->Read<int32_t>());
    };
    std::vector<std::string> stops;
    // Makes a callback that notes its label, whether the cast was canceled and the reason as a
    // number, so that one list shows who was called and in what order.
    auto listen = [&](const std::string& name) {
        return [&stops, name](bool isCanceled, SpellInterruptBy by) {
            stops.push_back(name + (isCanceled ? " canceled " : " ended ") + std::to_string(static_cast<int>(by)));
        };
    };
    // A stop can be awaited by the cast's serial number or by its instance id. Number 12 belongs
    // to the accepted cast, while 13 and 901 both belong to the refused one.
    heroController->AddSpellCastStoped4SpellSN(listen("sn 12"), 12);
    heroController->AddSpellCastStoped4SpellSN(listen("sn 13"), 13);
    heroController->AddSpellCastStoped4SpellInstGuid(listen("inst 901"), 901);
    MapState::Instance().SetFgSpellSNCasting(12);
    Message ok(Op::SMSG_SPELL_CAST_RESP);
    // Serial number, instance id and error code. Code 0 means the cast was accepted, and the
    // pending number is cleared because it equals the 12 in the answer.
    ok.W(uint32_t{12}, uint64_t{900}, int32_t{0});
    Run(ok);
    EXPECT_EQ(MapState::Instance().getSpellSNCasting(), 0u);
    EXPECT_TRUE(prompted.empty());
    EXPECT_TRUE(stops.empty()) << "a cast the server took stops nothing";

    // A later cast, number 14, is made pending, so the refusal of 13 must leave it alone.
    MapState::Instance().SetFgSpellSNCasting(14);
    Message refused(Op::SMSG_SPELL_CAST_RESP);
    // After a code other than 0 come the arguments of its error text, here the single value 7.
    refused.W(uint32_t{13}, uint64_t{901}, int32_t{55}, int32_t{7});
    Run(refused);
    EXPECT_EQ(MapState::Instance().getSpellSNCasting(), 14u) << "another cast is still pending";
    EXPECT_EQ(prompted, (std::vector<int32_t>{55, 7})) << "the error text gets its arguments";
    // The callback by serial number runs before the one by instance id. Number 12 is missing,
    // because an accepted cast does not call it.
    EXPECT_EQ(stops, (std::vector<std::string>{"sn 13 canceled 0", "inst 901 canceled 0"}));
}

TEST_F(SpellHeroHandlersTest, CooldownsOfAnotherUnitReadOnlyItsIdentifier) {
    SpawnHero();
    Message cooldown(Op::SMSG_SPELL_COOLDOWN), removal(Op::SMSG_SPELL_REMOVE_COOLDOWN);
    cooldown.W(Id(10, 2), uint32_t{0}, uint32_t{7001}, uint64_t{5000});
    removal.W(Id(10, 2), uint32_t{0}, uint32_t{7001});
    for (Message* m : {&cooldown, &removal}) {
        // The size is taken before the run. The cooldown has 24 bytes and keeps 16, the removal
        // has 16 and keeps 8. The 8 bytes read are the unit's identifier, and the rest is left
        // unread without an error.
        const int body = m->Left();
        EXPECT_EQ(Run(*m), SessionHandleStatus::SessionHandleSuccess);
        EXPECT_EQ(m->Left(), body - 8);
    }
}

TEST_F(SpellHeroHandlersTest, ToggledSpellsRedrawBothSpellWindows) {
    SpawnHero();
    Hero::Instance().m_allCombatSpells = {1, 77};
    // A panel whose first main cell shows the toggle ring of combat spell 77.
    auto panel = [] {
        plaf::GameObject* root = plaf::GameObject::Create("SpellForm");
        // The panel stays inactive until its first cell is set, so that the form already has the
        // cell when it becomes active.
        root->SetActive(false);
        auto* form = root->AddComponent<SpellForm>();
        form->m_SpellCells[0] = plaf::Ref<SpellCell>(plaf::GameObject::Create("cell", root)->AddComponent<SpellCell>());
        root->SetActive(true);
        return form;
    };
    // A ring that has not been created yet counts as not lit.
    auto lit = [](SpellForm* form) {
        SfxUILoader* sfx = form->m_SpellCells[0]->ToggleSfx();
        return sfx && sfx->GetGameObject()->ActiveSelf();
    };
    SpellForm* main = panel();
    ASSERT_EQ(SpellForm::Instance(), main);
    Message on(Op::SMSG_SWITCH_ON_LONG_STANDING_SPELL);
    on.W(uint32_t{77});
    Run(on);
    EXPECT_TRUE(MapState::Instance().IsSwitchOnSpellStatus(77));
    EXPECT_TRUE(lit(main));
    // Made while the spell is on, so there are two panels when the message to switch it off
    // arrives.
    SpellForm* second = panel();
    ASSERT_EQ(SpellForm::Instance2(), second);
    Message off(Op::SMSG_SWITCH_OFF_LONG_STANDING_SPELL);
    off.W(uint32_t{77});
    Run(off);
    EXPECT_FALSE(MapState::Instance().IsSwitchOnSpellStatus(77));
    EXPECT_FALSE(lit(main));
    // A missing ring would also read as not lit, so its existence is checked first. That proves
    // the second panel was really drawn.
    ASSERT_NE(second->m_SpellCells[0]->ToggleSfx(), nullptr) << "the second panel was redrawn too";
    EXPECT_FALSE(lit(second));
    // The hero is a shared instance, so the learned spells are cleared again for later tests.
    Hero::Instance().m_allCombatSpells.clear();
}

TEST_F(SpellHeroHandlersTest, AutoCombatStopAndTime) {
    SpawnHero();
    std::vector<std::string> prompts;
    // The callback writes to a local of this test, so it is taken off the port again at the end.
    PromptPort::Get().PopPromptBubblingBox = [&](const std::string& text, bool) { prompts.push_back(text); };
    std::vector<MPEventArgs> got;
    for (MPETypes type : {MPETypes::AUTO_COMBAT_STATE_CHANGE, MPETypes::END_AUTO_COMBAT, MPETypes::UpdateAutoCombatInfo})
        bus.AddEventHandlerOfObj(&got, type, [&](const MPEventArgs& e) { got.push_back(e); });
    // Both reasons post the state change first and the end second. Only reason 0 also shows the
    // prompt.
    for (uint32_t reason : {0u, 1u}) {
        got.clear();
        prompts.clear();
        Message stop(Op::SMSG_STOP_AUTO_COMBAT);
        stop.W(reason);
        Run(stop);
        EXPECT_EQ(prompts, reason == 0 ? std::vector<std::string>{"time is up"} : std::vector<std::string>{})
            << "the time-out prompt, reason " << reason;
        ASSERT_EQ(got.size(), 2u) << reason;
        EXPECT_EQ(got[0].Type, MPETypes::AUTO_COMBAT_STATE_CHANGE);
        EXPECT_EQ(got[0].UID, kHero.value);
        EXPECT_EQ(got[1].Type, MPETypes::END_AUTO_COMBAT);
    }
    got.clear();
    Message info(Op::SMSG_AUTO_COMBAT_INFO);
    // The seconds left, then the start time as a 64-bit stamp. Both are stored in the app and
    // passed on in the event in the same order.
    info.W(uint32_t{600}, int64_t{1700000000});
    Run(info);
    EXPECT_EQ(app->LeftAutoCombatSeconds(), 600u);
    EXPECT_EQ(app->StartAutoCombatTime(), 1700000000);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].UID, kHero.value);
    EXPECT_EQ(got[0].Param<uint32_t>(0), 600u);
    EXPECT_EQ(got[0].Param<int64_t>(1), 1700000000);
    bus.RemoveAllMPEventHandlerOfObj(&got);
    PromptPort::Get().PopPromptBubblingBox = nullptr;
}

} // namespace

} // namespace spellherohandlerstest
