// The hero's move-to actions against the game server on 127.0.0.1: the teleport-path query to
// another map and the teleport it picks, a walk when the best teleport lands on the first hop,
// the line switch, the VIP quick teleport, the quest navigation query (and its quest's log
// going while it waits), the activity NPC on another map, the silent server, a reply with a
// broken hop, the routines a new run stops, and the coachman NPC's teleport.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "control/GameState.h"
#include "control/HeroController.h"
#include "control/HeroOnPeer.h"
#include "data/ports/PromptPort.h"
#include "data/rows/QuestRows.h"
#include "features/quests/QuestFeed.h"
#include "features/quests/QuestFlags.h"
#include "features/quests/QuestLog.h"
#include "features/quests/QuestStorage.h"
#include "net/PeerHarness.h"
#include "platform/Log.h"
#include "scene/MapState.h"
#include "world/CreatureController.h"
#include "world/CreatureTestSupport.h"
#include "world/Hero.h"
#include "world/Unit.h"

namespace movetopeertest {

namespace {

using Json = nlohmann::json;
// Stands in for the line of a map guid, or the object id of navigation data, where a test names no
// particular one.
constexpr uint32_t kAny = 0xFFFFFFFFu;

// Works with up to two servers. The fixture's own server records what its session sends, and
// Recorded reads it. After Script a second session takes over the hero's requests, and Received
// reads that one's server. Received hides the base method of the same name and needs Script to
// have run, since scriptedPeer is null until then.
class MoveToPeerTest : public controltest::HeroOnPeerTest {
protected:
    static constexpr InstGUID kHere = InstGUID::MakeInstGuid(1, 5, 3);
    static constexpr InstGUID kMap7 = InstGUID::MakeInstGuid(1, 7, kAny);

    static Json Transmit(uint32_t id, uint32_t mapId, plaf::Vector3 to) {
        return {{"Id", id}, {"toMapType", 1}, {"toMapId", mapId}, {"toPosX", to.x}, {"toPosY", to.y}, {"toPosZ", to.z}};
    }
    static Json Point(uint32_t id, uint32_t mapId, plaf::Vector3 at) {
        return {{"Id", id}, {"map_type", 1}, {"map_id", mapId}, {"x", at.x}, {"y", at.y}, {"z", at.z}};
    }
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables, Json& texts) override {
        // The base adds its tables first; the rows below come on top of them.
        HeroOnPeerTest::AddTables(layouts, tables, texts);
        tables.push_back({"CharPrototype", Json::array({{{"charTypeId", 600}}})});
        for (const char* layout : {"creatures.layout", "maps.layout", "spawns.layout", "vip_welfare.layout", "npc_functions.layout",
                                   "activity_hall.layout"})
            layouts.push_back(layout);
        // Maps 5 to 8 exist, but no MapTransmit row below leads to map 8, so a run there cannot be
        // finished by one teleport.
        tables.push_back({"MapInfo", Json::array({{{"Id", 5}}, {{"Id", 6}}, {{"Id", 7}}, {{"Id", 8}}})});
        // In table order: to map 6, twice to map 7 (the second one exactly on its hop), to map 5.
        tables.push_back({"MapTransmit", Json::array({Transmit(31, 6, {5, 0, 5}), Transmit(32, 7, {0, 0, 0}),
                                                      Transmit(33, 7, {10, 0, 10}), Transmit(34, 5, {0, 0, 0})})});
        // Level 2 has the quick teleport open. The VIP test gives the hero exactly this level; the
        // other tests set none.
        tables.push_back({"vip_privilege", Json::array({{{"vipLevel", 2}, {"openQuickTeleport", true}}})});
        // Coachman functions from id 300: group 2 for prototype 600, group 3 for another one.
        tables.push_back({"npc_function",
                          Json::array({{{"Id", 300}, {"protoIDs", {600}}, {"funcType", 3}, {"funcParam1", 2}},
                                       {{"Id", 301}, {"protoIDs", {601}}, {"funcType", 3}, {"funcParam1", 3}},
                                       {{"Id", 302}, {"protoIDs", {600}}, {"funcType", 4}, {"funcParam1", 3}}})});
        // Functions lead here through funcParam1: group 2 offers places 70, 71 and 72, and group 3
        // offers place 73, which belongs to functions the coachman must not use.
        tables.push_back({"limitless_transmit",
                          Json::array({{{"ID", 2000}, {"transmitGroup", 2}, {"transmitPlace", 70}},
                                       {{"ID", 2001}, {"transmitGroup", 2}, {"transmitPlace", 71}},
                                       {{"ID", 2002}, {"transmitGroup", 2}, {"transmitPlace", 72}},
                                       {{"ID", 3000}, {"transmitGroup", 3}, {"transmitPlace", 73}}})});
        // Seen from (100, 0, 100) on map 7, points 70 and 71 are each 10 away. Point 72 has the
        // same coordinates but lies on map 6, and point 73 is an exact hit in the other group.
        // Picking either of those would show a missed filter.
        tables.push_back({"TeleportPoint", Json::array({Point(70, 7, {90, 0, 100}), Point(71, 7, {110, 0, 100}),
                                                        Point(72, 6, {100, 0, 100}), Point(73, 7, {100, 0, 100})})});
        // The mapID of 31 matches the Id of the transmit row to map 6, the map on which the
        // activity test continues.
        tables.push_back({"activity_prototype",
                          Json::array({{{"id", 1}, {"npcID", 900}, {"mapID", 31}, {"isStaticobject", false}}})});
        // Quests whose first condition is a talk: 500 with an NPC publisher, 501 and 504 (which
        // accepts itself) without, 502 without verifier; 503's condition opens the bag.
        layouts.push_back("quests.layout");
        // Conditions differ in type alone. The ids, arguments and flags stay empty and the
        // required number is 1.
        auto condition = [](uint32_t type) {
            return Json{{"conditionType", type}, {"conditionIds", Json::array()}, {"conditionNum", 1},
                        {"conditionArgs", Json::array()}, {"conditionFlags", Json::array()},
                        {"forNavInfo", {{"objType", 0}, {"objID", 0}, {"objMinLv", 0}, {"objMaxLv", 0}}}};
        };
        // Publisher and verifier are given as object types: 2 makes an NPC and 0 means there is
        // none. Ids and levels stay 0, so tests supply the places to go to as navigation data or
        // through the server's reply.
        auto quest = [&](uint32_t id, uint32_t publisher, uint32_t verifier, uint32_t conditionType, bool autoAccept) {
            Json flags = questtest::QuestFlags();
            flags["isAutoAccept"] = autoAccept;
            flags["isCantSfxHint"] = true;
            auto place = [](uint32_t type) { return Json{{"objType", type}, {"objID", 0}, {"objMinLv", 0}, {"objMaxLv", 0}}; };
            return Json{{"questTypeID", id}, {"questFlags", flags}, {"questPublisher", place(publisher)},
                        {"questVerifier", place(verifier)}, {"questConditions", Json::array({condition(conditionType)})}};
        };
        tables.push_back({"QuestPrototype", Json::array({quest(500, 2, 0, 1, false), quest(501, 0, 0, 1, false),
                                                         quest(502, 0, 0, 1, false), quest(503, 0, 0, 43, false),
                                                         quest(504, 0, 0, 1, true)})});
    }
    void SetUp() override {
        HeroOnPeerTest::SetUp();
        // A failed ASSERT in the base set-up returns from that method alone. Without this check
        // the lines below would go on and use a hero that may be null.
        if (HasFatalFailure()) return;
        // The base set-up makes a new GameState, so the current map can be set only after it.
        GameState::Instance().InstanceGuid = kHere;
        Hero::Instance().IsAddToWorld(true);
        hero->SetPositionReal({0, 0, 0});
        Step(kFrame);
    }
    void TearDown() override {
        // Tests that called Script close their second session here. It has to be shut down before
        // Finish, which waits for the peer's end, and before the fixture tears down the world.
        if (scripted) {
            scripted->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
            EXPECT_TRUE(scriptedPeer->Finish()) << scriptedPeer->Output();
            scripted.reset();
        }
        HeroOnPeerTest::TearDown();
    }

    // A second session, to the scripted server playing `name` of move_to.json; it is the
    // session the hero's requests go to from now on.
    void Script(const std::string& name) {
        // One file holds the scenarios, and "switch" picks the one the peer plays.
        Json script = Json::parse(nettest::ReadPeerScript("move_to.json"));
        script["switch"] = name;
        scriptedPeer = std::make_unique<nettest::ScriptedPeer>(script.dump());
        scripted = std::make_unique<GameSession>();
        scripted->loginIdentity = [] { return LoginIdentity{1, 5, 77, "token"}; };
        scripted->ConnectServer("127.0.0.1", scriptedPeer->Port());
        // Returns once the server has received a 9, so a run started afterwards finds a working
        // session. On a timeout the ASSERT leaves this method, not the calling test.
        ASSERT_TRUE(Pump([&] { return !Received(9).empty(); })) << scriptedPeer->Output();
    }
    bool Pump(const std::function<bool()>& done, double seconds = 10) {
        // The base pump drives just the fixture's session. The second one is updated inside the
        // condition, once on each pass and before the condition is tested, so a reply is handled
        // before it is looked for.
        return PumpUntil([&] {
            if (scripted) scripted->Update();
            return done();
        }, seconds);
    }
    // The condition is never true, so the full time is pumped. Tests use it before checking that
    // something was not sent, because an immediate look could miss a late request.
    void Settle(double seconds = 0.2) { Pump([] { return false; }, seconds); }
    // The decoded frames of `opcode` the scripted server received.
    std::vector<Json> Received(int opcode) { return controltest::ReceivedFrames(*scriptedPeer, opcode); }
    // The decoded frames of `opcode` the fixture's recording server received.
    std::vector<Json> Recorded(int opcode) {
        // First lets pending frames go out, then waits until the peer has recorded them, so an
        // empty result means that nothing was sent. The list covers the whole test: a second call
        // that still finds one frame proves that nothing new was added.
        Settle();
        EXPECT_TRUE(nettest::AwaitRecorded(session, peer)) << peer.Output();
        return controltest::ReceivedFrames(peer, opcode);
    }
    bool Running(const char* routine) const { return hero->IsTaskRunning(routine); }

    // The hero's quest storage, made on first use.
    QuestStorage& Storage() {
        Hero& me = Hero::Instance();
        if (!me.m_QuestStorage) me.m_QuestStorage = std::make_shared<QuestStorage>(&me);
        return *me.m_QuestStorage;
    }
    // A quest the hero holds (112): by default key 77 of quest 500, its first condition a talk
    // to an NPC, not reached.
    QuestLog* HoldQuest(uint32_t key = 77, uint32_t type = 500, uint32_t status = 0) {
        // The quest enters through the same message the server would send, so the storage builds
        // the log itself.
        questfeed::Accept(Storage(), key, type, {0}, status);
        QuestLog* held = Storage().GetQuestLogByKey(key);
        EXPECT_NE(held, nullptr);
        // Key 77 alone updates the shared pointer. Tests that hold further quests use the returned
        // one.
        if (key == 77) log = held;
        return held;
    }

    // Declared before the session so that it is destroyed after it: the peer outlives its client
    // even when a test ends early.
    std::unique_ptr<nettest::ScriptedPeer> scriptedPeer;
    std::unique_ptr<GameSession> scripted;
    // Points into the hero's quest storage. Once the quest is handed in, the log is gone and this
    // pointer must not be used.
    QuestLog* log = nullptr;
};

TEST_F(MoveToPeerTest, AnotherMapAsksForThePathAndTeleportsToTheHopNearestTheDestination) {
    Script("three_hops");
    // Transmit row 33 lands exactly on the target, while row 32 lands at the origin of the same
    // map, about 14.1 away, so the two rows to map 7 can be told apart by distance.
    hero->RunMoveToPosition(kMap7, {10, 0, 10}, 0, {});
    ASSERT_TRUE(Pump([&] { return !Received(132).empty(); })) << scriptedPeer->Output();
    GameState& state = GameState::Instance();
    // The action outlives the routine that planned it: it has to be there after the map change to
    // lead the hero over the remaining hop.
    ASSERT_TRUE(state.MoveToAction);
    EXPECT_FALSE(state.IsAutoWay()) << "planned for after the map change, not walked";
    ASSERT_EQ(state.MoveToAction->questNavDataList.size(), 1u) << "the hops after the teleport's are dropped";
    EXPECT_EQ(state.MoveToAction->questNavDataList[0].instGuid.MAPID(), 7u);
    EXPECT_FALSE(Running("WaitExectueTeleportPath"));
}

TEST_F(MoveToPeerTest, WhenTheBestTeleportLandsOnTheFirstHopToWalkNoneIsSentAndTheHeroWalks) {
    Script("first_hop_best");
    // Map 8 is out of reach for a direct teleport, so the rows can at most bring the hero to a hop
    // on the way. The hero already stands near the origin of map 5, where row 34 would land.
    hero->RunMoveToPosition(InstGUID::MakeInstGuid(1, 8, kAny), {1, 0, 1}, 0, {});
    // Opcode 35 marks the start of the walk. Waiting for it first makes the check for no 132
    // meaningful, since the choice has been made by then.
    ASSERT_TRUE(Pump([&] { return !Received(35).empty(); })) << scriptedPeer->Output();
    EXPECT_TRUE(Received(132).empty());
    GameState& state = GameState::Instance();
    ASSERT_TRUE(state.MoveToAction);
    EXPECT_TRUE(state.IsAutoWay());
    EXPECT_EQ(state.MoveToAction->questNavData.objID, 42u) << "the last hop is walked first";
    // One hop has become the current stage and two are left, so none of the reply's hops is lost
    // when the walk replaces the teleport.
    EXPECT_EQ(state.MoveToAction->questNavDataList.size(), 2u);
}

TEST_F(MoveToPeerTest, AReplyWithABrokenHopIsRefusedWithALogAndNothingHappens) {
    // The capture has to exist before the run, because the error is logged while the reply is
    // being read.
    plaf::LogCapture capture;
    Script("one_byte_over");
    hero->RunMoveToPosition(kMap7, {10, 0, 10}, 0, {});
    // A refused reply causes no request to wait for, so the end of the routine is the signal. The
    // settling afterwards gives a wrong teleport or walk time to show up.
    ASSERT_TRUE(Pump([&] { return !Running("WaitExectueTeleportPath"); })) << scriptedPeer->Output();
    Settle();
    EXPECT_TRUE(Received(132).empty());
    EXPECT_TRUE(Received(35).empty());
    EXPECT_FALSE(GameState::Instance().MoveToAction);
    EXPECT_EQ(capture.CountContaining(plaf::LogLevel::Error, "1 bytes after the last whole hop"), 1u);
}

TEST_F(MoveToPeerTest, ASilentServerEndsTheRoutineAfterItsTimeOutWithoutAMessage) {
    std::vector<std::string> prompts;
    PromptPort::Get().PopPromptBubblingBox = [&](const std::string& text, bool) { prompts.push_back(text); };
    session.ShutdownSession(KConnection::CloseConnectionBy::Shutdown);  // the fixture's server waits no longer
    Script("silent");
    hero->RunMoveToPosition(kMap7, {10, 0, 10}, 0, {});
    // Pump steps frames of zero length and would never reach the routine's time-out. This loop
    // advances the game by 0.25 s a step and sleeps 2 ms, so the 6.5 s of game time below pass in
    // 26 quick steps.
    auto stepFor = [&](double seconds) {
        for (double t = 0; t < seconds; t += 0.25) {
            scripted->Update();
            Step(0.25);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    };
    // 4.5 s lies below the time-out of 5 s and the 6.5 s reached next lies above it, which pins
    // the limit between the two without depending on the exact frame.
    stepFor(4.5);
    EXPECT_TRUE(Running("WaitExectueTeleportPath")) << "still waiting before the 5 s";
    stepFor(2.0);
    EXPECT_FALSE(Running("WaitExectueTeleportPath"));
    EXPECT_TRUE(prompts.empty());
    EXPECT_TRUE(Received(132).empty());
    EXPECT_FALSE(GameState::Instance().IsAutoWay());
    // The hook writes to a local vector, so it must not outlive the test.
    PromptPort::Get().PopPromptBubblingBox = nullptr;
}

// Each run starts a different waiting routine and must stop the one before it, or a late reply to
// an old request could steer the new run. The last target is on the hero's own map and line, so it
// walks at once and leaves none of the three running.
TEST_F(MoveToPeerTest, ANewRunStopsTheThreeRoutines) {
    Script("routines");
    HoldQuest();
    hero->RunMoveToQuest(*log);
    EXPECT_TRUE(Running("WaitExectueMoveToAction")) << "waiting for the quest's navigation";
    hero->RunMoveToPosition(kMap7, {10, 0, 10}, 0, {});
    EXPECT_FALSE(Running("WaitExectueMoveToAction"));
    EXPECT_TRUE(Running("WaitExectueTeleportPath"));
    hero->RunMoveToCreature(5);
    EXPECT_FALSE(Running("WaitExectueTeleportPath"));
    EXPECT_TRUE(Running("WaitExectueTeleportPathEx"));
    hero->RunMoveToPosition(kHere, {0, 0, 20}, 0, {});
    EXPECT_FALSE(Running("WaitExectueTeleportPathEx"));
    EXPECT_TRUE(GameState::Instance().IsAutoWay());
    // Three runs had to ask the server and each sent one query. The walk on the hero's own map
    // adds none, so the sum stays at 3.
    ASSERT_TRUE(Pump([&] { return Received(122).size() + Received(120).size() + Received(126).size() == 3; }))
        << scriptedPeer->Output();
}

TEST_F(MoveToPeerTest, AQuestStepAsksForItsTargetThenWalksToIt) {
    Script("quest_nav");
    HoldQuest();
    hero->RunMoveToQuest(*log);
    ASSERT_TRUE(Pump([&] { return !Received(35).empty(); })) << scriptedPeer->Output();
    // The reply is stored in the quest's log under the index of its condition, here 0, and the
    // action built from it carries the same index.
    const QuestNavData* nav = log->GetQuestNavData(0);
    ASSERT_NE(nav, nullptr);
    EXPECT_EQ(nav->objID, 43u);
    GameState& state = GameState::Instance();
    ASSERT_TRUE(state.MoveToAction);
    EXPECT_EQ(state.MoveToAction->MoveType, MoveToAction::MoveToType::MOVE_TO_EXECUTE_QUEST);
    EXPECT_EQ(state.MoveToAction->questCondIdx, 0);
}

// The quest's log goes (handed in, say) while its run waits for the navigation reply: the reply
// is read no further and the run ends without a walk.
TEST_F(MoveToPeerTest, AQuestWhoseLogGoesWhileItsTargetIsAskedForEndsTheRun) {
    plaf::LogCapture capture;
    Script("quest_nav_gone");
    HoldQuest();
    hero->RunMoveToQuest(*log);
    // Makes sure the run is waiting before the quest goes. Otherwise the test could pass without
    // ever reaching the case it is about.
    ASSERT_TRUE(Running("WaitExectueMoveToAction"));
    // Removes the quest as the server's hand-in message would. From here on the fixture's log
    // pointer is dead and is not touched again.
    questfeed::ByKey(Storage(), questfeed::KeyMessage::Submit, 77);
    ASSERT_TRUE(Pump([&] { return !Running("WaitExectueMoveToAction"); })) << scriptedPeer->Output();
    Settle();
    EXPECT_TRUE(Received(35).empty());
    EXPECT_FALSE(GameState::Instance().MoveToAction);
    EXPECT_EQ(capture.CountContaining(plaf::LogLevel::Info, "Quest 500: its log is gone; the auto-way stops."), 1u);
}

TEST_F(MoveToPeerTest, AnActivityNpcOnAnotherMapTeleportsThereThenAsksForTheNpc) {
    Script("activity");
    hero->RunMoveToActivity(900, true);
    ASSERT_TRUE(Pump([&] { return !Received(132).empty(); })) << scriptedPeer->Output();
    Settle();
    EXPECT_TRUE(Running("WaitExectueTeleportPathEx")) << "waiting for the map change";
    // The map change is played by setting the guid. The waiting routine notices the new map and
    // goes on to ask for the NPC.
    GameState::Instance().InstanceGuid = InstGUID::MakeInstGuid(1, 6, 1);
    // Received counts from the start of the script, so two is the total of 122 requests, not two
    // more after the map change.
    ASSERT_TRUE(Pump([&] { return Received(122).size() == 2; })) << scriptedPeer->Output();
}

TEST_F(MoveToPeerTest, AnotherLineOfThisMapSwitchesLinesAndRestartsAfterTheNextHeroCreate) {
    hero->RunMoveToPosition(InstGUID::MakeInstGuid(1, 5, 9), {0, 0, 20}, 0, {});
    GameState& state = GameState::Instance();
    ASSERT_TRUE(state.MoveToAction);
    EXPECT_TRUE(state.MoveToAction->isPending);
    EXPECT_FALSE(state.IsAutoWay());
    const std::vector<Json> switches = Recorded(129);
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0].value("line", 0u), 9u);

    // Plays the server's side of the switch: first the new line in the guid, then a create of the
    // same hero. The create restarts the pending run, and by then the guid has to match the
    // target's line.
    state.InstanceGuid = InstGUID::MakeInstGuid(1, 5, 9);
    NetBuffer packet = worldtest::Packet(herotest::HeroBlock());
    app->SpawnGameObject(kHero, packet);
    ASSERT_TRUE(state.MoveToAction);
    EXPECT_FALSE(state.MoveToAction->isPending);
    EXPECT_TRUE(state.IsAutoWay()) << "the pending run starts again on the new line";
    // One walk in the whole test: the parked run sent none before the switch, and the restart
    // sends exactly one.
    EXPECT_EQ(Recorded(35).size(), 1u);
}

TEST_F(MoveToPeerTest, ARunWaitsWhileTheHeroCastsAndWalksOnceTheCastEnds) {
    // A serial number other than 0 means that a cast is in progress. It is set before the run
    // starts, so the run finds the hero busy and waits in its routine; 0 releases it.
    MapState::Instance().SetFgSpellSNCasting(4);
    hero->RunMoveToPosition(kHere, {0, 0, 20}, 0, {});
    Step(kFrame);
    EXPECT_TRUE(Running("WaitExectueMoveToAction"));
    EXPECT_FALSE(GameState::Instance().IsAutoWay());
    MapState::Instance().SetFgSpellSNCasting(0);
    Step(kFrame);
    EXPECT_FALSE(Running("WaitExectueMoveToAction"));
    EXPECT_TRUE(GameState::Instance().IsAutoWay());
    EXPECT_EQ(Recorded(35).size(), 1u);
}

TEST_F(MoveToPeerTest, OpenVipTeleportSends364AndNoPathQuery) {
    Hero::Instance().SetS32Value(38, 2);  // PLAYER_FIELD_VIP_LEVEL
    HoldQuest();
    // The stage is filled in beforehand, so the run has its target without asking for it. The
    // values are object type 2, object 11, the map, the position and a keep distance of 1.
    log->SetQuestNavData(0, {2, 11, kMap7, {10, 0, 10}, 1});
    hero->RunMoveToQuest(*log);
    const std::vector<Json> vip = Recorded(364);
    // The frame names the quest by key and type and its condition by index; the position of the
    // target is not checked here.
    ASSERT_EQ(vip.size(), 1u);
    EXPECT_EQ(vip[0].value("quest_key", 0u), 77u);
    EXPECT_EQ(vip[0].value("quest_type", 0u), 500u);
    EXPECT_EQ(vip[0].value("nav_idx", -1), 0);
    EXPECT_TRUE(Recorded(126).empty());

    // The target is now 0.5 from the hero on the same map and the keep distance is 1, so the hero
    // counts as arrived. The VIP level is unchanged, which leaves the distance as the reason why
    // no second 364 is sent.
    log->SetQuestNavData(0, {2, 11, kHere, {0, 0, 0.5f}, 1});
    hero->RunMoveToQuest(*log);
    EXPECT_EQ(Recorded(364).size(), 1u) << "within the keep distance on this map: no VIP teleport";
    EXPECT_TRUE(GameState::Instance().MoveToAction);
}

TEST_F(MoveToPeerTest, QuestStepsWithoutAnNpcAreSentDirectlyAndTheBagConditionOpensTheBag) {
    // The target is 5 away with a keep distance of 0, so a walk would be needed if the place
    // mattered. That no 35 is recorded shows that these steps are done from where the hero stands.
    const QuestNavData here{1, kAny, kHere, {0, 0, 5}, 0};

    // Not accepted yet (the fake log of quest 501, without publisher): accepted where the hero
    // stands.
    QuestLog* fake = Storage().CreateAndGetFakeQuestLog(501);
    ASSERT_NE(fake, nullptr);
    fake->SetQuestNavData(QuestLog::kPublisherNavIdx, here);
    hero->RunMoveToQuest(*fake);
    // Quest 502 without verifier, finished: handed in where the hero stands.
    QuestLog* finished = HoldQuest(78, 502, inst_quest_prop::IsFinished);
    finished->SetQuestNavData(QuestLog::kVerifierNavIdx, here);
    hero->RunMoveToQuest(*finished);
    // Quest 503's condition opens the bag.
    QuestLog* bag = HoldQuest(79, 503);
    bag->SetQuestNavData(0, here);
    hero->RunMoveToQuest(*bag);

    // Results are read after all three runs. Since each kind of request is expected once, this
    // also shows that no run sent another one's request.
    const std::vector<Json> accepts = Recorded(106), submits = Recorded(110);
    ASSERT_EQ(accepts.size(), 1u);
    // The fallback of 1 makes a frame without the npc field fail here instead of passing as 0.
    EXPECT_EQ(accepts[0].value("npc", uint64_t{1}), 0u);
    EXPECT_EQ(accepts[0].value("quest_type", 0u), 501u);
    ASSERT_EQ(submits.size(), 1u);
    EXPECT_EQ(submits[0].value("quest_key", 0u), 78u);
    EXPECT_EQ(Recorded(441).size(), 1u) << "the bag condition needs no walk";
    EXPECT_TRUE(Recorded(35).empty());

    QuestLog* selfAccepting = Storage().CreateAndGetFakeQuestLog(504);
    ASSERT_NE(selfAccepting, nullptr);
    selfAccepting->SetQuestNavData(QuestLog::kPublisherNavIdx, here);
    // Same case as quest 501 apart from the auto-accept flag, so the count staying at 1 is down to
    // that flag.
    hero->RunMoveToQuest(*selfAccepting);
    EXPECT_EQ(Recorded(106).size(), 1u) << "a quest that accepts itself sends nothing";
}

TEST_F(MoveToPeerTest, TheCoachmanTeleportsToItsPointNearestTheNextHopFirstOfEqualDistances) {
    ControllerClasses::Register(9, ControllerClassOf<CreatureController>("CreatureController"));
    LocatableController* npc = creaturetest::SpawnCreature(*app, Id(9, 60), 600, {0, 0, 1});  // spawn id 760
    ASSERT_TRUE(npc);
    // Two different ids matter here: 760 is what a navigation stage names to find this NPC, and
    // 600 is the prototype by which its functions are looked up.
    ASSERT_EQ(npc->locatable()->GetQuestConditionId(QuestObjType::NPC), 760u);
    ASSERT_EQ(dynamic_cast<const Unit*>(npc->locatable())->GetEntry(), 600u);

    // The action is built by hand: the current stage is the coachman, one step from the hero, and
    // the next hop at (100, 0, 100) on map 7 is what the teleport points are measured against.
    auto action = std::make_shared<MoveToAction>();
    action->SetStage({2, 760, kHere, {0, 0, 1}, 1});
    action->questNavDataList = {{1, kAny, kMap7, {100, 0, 100}, 0}};
    GameState::Instance().MoveToAction = action;
    // Prototype 600 with funcType 3 gives function 300; 301 belongs to another prototype and 302
    // has another type. Function 300 leads to group 2 and points 70, 71 and 72. Point 72 is on the
    // wrong map, and of the two at distance 10 the earlier row is kept.
    hero->TryTeleportInstanceByCoachman();
    const std::vector<Json> teleports = Recorded(131);
    ASSERT_EQ(teleports.size(), 1u);
    EXPECT_EQ(teleports[0].value("npc", uint64_t{0}), Id(9, 60).value);
    EXPECT_EQ(teleports[0].value("npc_function", 0u), 300u);
    EXPECT_EQ(teleports[0].value("teleport_point", 0u), 70u) << "points 70 and 71 tie: the first one";

    // Changes the object type alone. The id still matches the coachman standing there, so the type
    // must be what stops a second teleport.
    action->questNavData.objType = 1;
    hero->TryTeleportInstanceByCoachman();
    EXPECT_EQ(Recorded(131).size(), 1u) << "the current stage is no NPC";
}

} // namespace

} // namespace movetopeertest
