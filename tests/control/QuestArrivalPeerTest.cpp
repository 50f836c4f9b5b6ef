// A quest's arrival actions with the hero in the world and the game server on 127.0.0.1
// recording what it receives: the publisher's dialogue and the accept (106), the NPC's click
// for a quest without conditions, the verifier's hand-in (110) with the quest chain's click
// again, the condition actions (auto combat, exploring with 315, the cast offered on the NPC
// bubble), and the tooltip-button tests with the one-second check on the stepped clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "control/GameState.h"
#include "control/HeroController.h"
#include "control/HeroOnPeer.h"
#include "control/DialogueWindowStage.h"
#include "data/rows/QuestRows.h"
#include "features/quests/npc/NpcBubble.h"
#include "features/quests/npc/NpcBubbleForm.h"
#include "features/quests/QuestActionHooks.h"
#include "features/quests/QuestFeed.h"
#include "features/quests/QuestFlags.h"
#include "features/quests/QuestLog.h"
#include "features/quests/QuestStorage.h"
#include "world/CreatureController.h"
#include "world/CreatureTestSupport.h"
#include "world/Hero.h"
#include "world/HeroAutoWayHooks.h"
#include "world/StaticObjectController.h"
#include "world/WorldBodyWriter.h"

namespace questarrivaltest {

namespace {

using Json = nlohmann::json;

constexpr uint32_t kNpcEntry = 610;
constexpr uint32_t kNpcPt = 4;  // QuestObjType::NPCPt: a creature's entry
// Quests: a talk quest (opening dialogue 0), one without conditions (dialogue 33), a chain of
// global value 10243 (first quest kChainHead, then kChainNext), kill, story kill, explore at
// a guide area and at an NPC, cast at an NPC, kill and talk.
constexpr uint32_t kTalk = 700, kBare = 701, kChainHead = 702, kChainNext = 703, kKill = 704, kStoryKill = 705,
                   kExploreGuide = 706, kExploreNpc = 707, kCast = 708, kKillTalk = 709;
constexpr uint32_t kSpell = 4100;
// A gathering quest: have an item that a chest (static object prototype kChest) gives.
constexpr uint32_t kGather = 710, kChest = 60, kSObjPt = 5;

Json Cond(uint32_t type, std::vector<uint32_t> ids, uint64_t num, std::vector<uint32_t> args = {}) {
    return {{"conditionType", type}, {"conditionIds", ids}, {"conditionNum", num}, {"conditionArgs", args},
            {"conditionFlags", Json::array()},
            {"forNavInfo", {{"objType", 0}, {"objID", 0}, {"objMinLv", 0}, {"objMaxLv", 0}}}};
}

Json Quest(uint32_t id, Json conditions, std::vector<std::string> on = {}, std::vector<uint32_t> before = {0, 0, 0, 0, 0}) {
    Json flags = questtest::QuestFlags(on);
    flags["isCantSfxHint"] = true;  // no banner
    return {{"questTypeID", id}, {"questClass", 2}, {"questFlags", flags}, {"questConditions", std::move(conditions)},
            {"questBeforeDialogues", before}, {"questAfterDialogues", {0, 0, 0, 0, 0}}};
}

class QuestArrivalPeerTest : public controltest::HeroOnPeerTest {
protected:
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables, Json& texts) override {
        HeroOnPeerTest::AddTables(layouts, tables, texts);
        layouts.push_back("creatures.layout");
        layouts.push_back("quests.layout");
        tables.push_back({"CharPrototype", Json::array({creaturetest::Proto(kNpcEntry, 0, 0)})});
        const Json talk = Json::array({Cond(1, {}, 1, {0, 55})});
        const Json kill = Json::array({Cond(2, {9}, 3)});
        tables.push_back(
            {"QuestPrototype",
             Json::array({Quest(kTalk, talk), Quest(kBare, Json::array(), {}, {33, 0, 0, 0, 0}),
                          Quest(kChainHead, kill), Quest(kChainNext, talk, {}, {0, 0, 0, 0, 44}), Quest(kKill, kill),
                          Quest(kStoryKill, kill, {"isStoryMode"}), Quest(kExploreGuide, Json::array({Cond(8, {1}, 1, {1})})),
                          Quest(kExploreNpc, Json::array({Cond(8, {kNpcEntry}, 1, {kNpcPt})})),
                          Quest(kCast, Json::array({Cond(10, {kSpell}, 1, {kNpcPt, kNpcEntry})})),
                          Quest(kKillTalk, Json::array({Cond(2, {9}, 3), Cond(1, {}, 1)})),
                          Quest(kGather, Json::array({Cond(5, {101}, 1)}))})});
        tables.push_back({"SObjPrototype", {{{"sobjTypeId", kChest}, {"triggerSpellID", 1}, {"interactiveBestDist", 2}}}});
        tables.push_back({"GlobalValue", Json::array({{{"Id", 10243}, {"u32Vals", {kChainHead, kChainNext}}}})});
    }
    void SetUp() override {
        HeroOnPeerTest::SetUp();
        if (HasFatalFailure()) return;
        Hero& me = Hero::Instance();
        me.m_QuestStorage = std::make_shared<QuestStorage>(&me);
        ControllerClasses::Register(9, ControllerClassOf<CreatureController>("CreatureController"));
        npc = creaturetest::SpawnCreature(*app, Id(9, 61), kNpcEntry, {0, 0, 1});
        ASSERT_NE(npc, nullptr);
        npc->SetPositionReal({0, 0, 1});
        hero->SetPositionReal({0, 0, 0});
        auto& combat = HeroAutoWayHooks::Get().StartAutoCombat;
        savedCombat = static_cast<const std::function<void(uint32_t, uint32_t, bool, bool)>&>(combat);
        combat = [this](uint32_t objType, uint32_t, bool, bool) { combats.push_back(objType); };
        auto& cast = QuestActionHooks::Get().CastSpell;
        savedCast = static_cast<const std::function<void(uint32_t, LocatableController*)>&>(cast);
        cast = [this](uint32_t spell, LocatableController* target) {
            casts.push_back(std::to_string(spell) + (target == npc ? " at the NPC" : " at nothing"));
        };
        button = plaf::GameObject::Create("NpcBubbleForm")->AddComponent<NpcBubbleForm>();
        NpcBubble::Instance().mNpcBubbleForm = plaf::Ref<NpcBubbleForm>(button);
        window = std::make_unique<controltest::DialogueWindowStage>();
    }
    void TearDown() override {
        HeroAutoWayHooks::Get().StartAutoCombat = savedCombat;
        QuestActionHooks::Get().CastSpell = savedCast;
        Hero::Instance().m_QuestStorage.reset();
        window.reset();
        HeroOnPeerTest::TearDown();
    }

    QuestStorage& Storage() { return *Hero::Instance().GetQuestStorage(); }
    QuestLog& Held(uint32_t key) { return *Storage().GetQuestLogByKey(key); }
    StaticObjectController* Chest(uint32_t uid, plaf::Vector3 pos) { return SpawnStatic(kChest, uid, pos); }
    // Ends the last dialogue the hero started, as the dialogue window would.
    void EndDialogue() {
        ASSERT_TRUE(window->HasFinishingAction());
        ASSERT_TRUE(window->End());
    }

    std::unique_ptr<controltest::DialogueWindowStage> window;  // the dialogue the hero opened
    CreatureController* npc = nullptr;
    NpcBubbleForm* button = nullptr;  // the main view's NPC action button
    std::vector<uint32_t> combats;
    std::vector<std::string> casts;
    std::function<void(uint32_t, uint32_t, bool, bool)> savedCombat;
    std::function<void(uint32_t, LocatableController*)> savedCast;
};

} // namespace

TEST_F(QuestArrivalPeerTest, ThePublisherPlaysTheOpeningDialogueThenAcceptsOrClicksTheNpc) {
    QuestLog* talk = Storage().CreateAndGetFakeQuestLog(kTalk);
    QuestLog* bare = Storage().CreateAndGetFakeQuestLog(kBare);
    ASSERT_TRUE(talk && bare);

    QuestLog::RunAvailableQuest(talk->GetQuestProto(), 1, kNpcEntry);
    QuestLog::RunAvailableQuest(talk->GetQuestProto(), kNpcPt, kNpcEntry + 1);
    EXPECT_EQ(window->Open(), nullptr) << "not an NPC type, and no such NPC";
    EXPECT_TRUE(Received(106).empty());

    QuestLog::RunAvailableQuest(talk->GetQuestProto(), kNpcPt, kNpcEntry);
    // Dialogue 0 is no dialogue: it opens no window and ends at once.
    EXPECT_EQ(window->Open(), nullptr);
    const std::vector<Json> accepts = Received(106);
    ASSERT_EQ(accepts.size(), 1u);
    EXPECT_EQ(accepts[0].value("npc", uint64_t{0}), npc->Guid.value);
    EXPECT_EQ(accepts[0].value("quest_type", 0u), kTalk);

    const size_t clicks = Received(733).size();
    QuestLog::RunAvailableQuest(bare->GetQuestProto(), kNpcPt, kNpcEntry);
    ASSERT_NE(window->Open(), nullptr);
    EXPECT_EQ(window->QuestTypeId(), 0u);
    EXPECT_EQ(window->DialogueId(), 33u);
    EXPECT_EQ(Received(733).size(), clicks) << "the click waits for the dialogue's end";
    EndDialogue();
    EXPECT_EQ(Received(106).size(), 1u) << "no accept for a quest without conditions";
    EXPECT_EQ(Received(733).size(), clicks + 1) << "the NPC acts as if tapped";
}

TEST_F(QuestArrivalPeerTest, TheVerifierHandsInAndAQuestChainClicksTheNpcAgain) {
    questfeed::Accept(Storage(), 1, kChainHead, {0});
    questfeed::Accept(Storage(), 2, kChainNext, {1}, 1);
    const size_t clicks = Received(733).size();
    Held(2).RunFinishedQuest(kNpcPt, kNpcEntry);
    EXPECT_EQ(window->DialogueId(), 44u) << "the submit dialogue";
    EndDialogue();
    const std::vector<Json> submits = Received(110);
    ASSERT_EQ(submits.size(), 1u);
    EXPECT_EQ(submits[0].value("npc", uint64_t{0}), npc->Guid.value);
    EXPECT_EQ(submits[0].value("quest_key", 0u), 2u);
    EXPECT_EQ(Received(733).size(), clicks + 1) << "the chain's first quest runs unfinished";

    // Once the first quest is finished, the hand-in clicks nothing.
    questfeed::Progress(Storage(), 1, kChainHead, {3});
    Held(2).RunFinishedQuest(kNpcPt, kNpcEntry);
    EndDialogue();
    EXPECT_EQ(Received(110).size(), 2u);
    EXPECT_EQ(Received(733).size(), clicks + 1);
}

TEST_F(QuestArrivalPeerTest, ConditionTargetsFightExploreAndOfferTheCast) {
    questfeed::Accept(Storage(), 1, kKill, {0});
    questfeed::Accept(Storage(), 2, kStoryKill, {0});
    questfeed::Accept(Storage(), 3, kExploreGuide, {0});
    questfeed::Accept(Storage(), 4, kExploreNpc, {0});
    questfeed::Accept(Storage(), 5, kCast, {0});

    Held(1).RunExecuteQuest(0, kNpcPt, kNpcEntry);
    Held(2).RunExecuteQuest(0, kNpcPt, kNpcEntry);
    EXPECT_EQ(combats, (std::vector<uint32_t>{0, 4})) << "story-mode kills fight toward object type 4";
    EXPECT_EQ(Held(2).QuestExecuteCondIdx, 0);

    Held(3).RunExecuteQuest(0, 1, 1);
    Held(4).RunExecuteQuest(0, kNpcPt, kNpcEntry + 1);  // no such object: nothing
    Held(4).RunExecuteQuest(0, kNpcPt, kNpcEntry);
    const std::vector<Json> explores = Received(315);
    ASSERT_EQ(explores.size(), 2u);
    EXPECT_EQ(explores[0].value("target", uint64_t{1}), 0u) << "a guide area has no object";
    EXPECT_EQ(explores[1].value("target", uint64_t{0}), npc->Guid.value);

    // Not auto questing: the cast waits on the NPC bubble, shown while its test holds.
    Held(5).RunExecuteQuest(0, kNpcPt, kNpcEntry);
    ASSERT_FALSE(button->IsClosed()) << "the button opens";
    ASSERT_TRUE(button->mFinishSpeicalFunc && button->mSpeicalFunc);
    EXPECT_TRUE(button->mFinishSpeicalFunc()) << "the hero stands within 1.5 of the NPC";
    button->OnClick();
    npc->SetPositionReal({0, 0, 3});
    EXPECT_FALSE(button->mFinishSpeicalFunc()) << "out of the NPC's interaction range";
    EXPECT_EQ(casts, std::vector<std::string>{std::to_string(kSpell) + " at the NPC"});
}

// A HaveItem condition at a static object clicks it from 1.0 or nearer (the interaction request
// 134); at an NPC the hero fights unless it may not attack the NPC.
TEST_F(QuestArrivalPeerTest, AGatheringConditionClicksANearStaticObjectOrFights) {
    ControllerClasses::Register(2, ControllerClassOf<StaticObjectController>("StaticObjectController"));
    GameState::Instance().InstanceGuid = InstGUID::MakeInstGuid(1, 5, 3);
    Hero::Instance().IsAddToWorld(true);
    questfeed::Accept(Storage(), 1, kGather, {0});
    StaticObjectController* far = Chest(7, {0, 0, 1.2f});
    ASSERT_NE(far, nullptr);
    Held(1).RunExecuteQuest(0, kSObjPt, kChest);
    EXPECT_TRUE(Received(134).empty()) << "1.2 away: nothing";
    StaticObjectController* near = Chest(8, {0, 0.0f, -0.9f});
    ASSERT_NE(near, nullptr);
    Held(1).RunExecuteQuest(0, kSObjPt, kChest);
    const std::vector<Json> clicks = Received(134);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].value("target", uint64_t{0}), near->Guid.value);

    Held(1).RunExecuteQuest(0, kNpcPt, kNpcEntry);
    EXPECT_TRUE(combats.empty()) << "the hero may not attack the neutral NPC";
    Held(1).RunExecuteQuest(0, kNpcPt, kNpcEntry + 1);
    EXPECT_EQ(combats, std::vector<uint32_t>{0}) << "without such an NPC the hero fights";
}

TEST_F(QuestArrivalPeerTest, TooltipTestsAndTheOneSecondCheck) {
    questfeed::Accept(Storage(), 1, kKillTalk, {0, 0});
    questfeed::Accept(Storage(), 2, kExploreNpc, {0}, 1);  // finished
    int condIdx = 0;
    uint32_t objType = 9, objID = 9;
    EXPECT_FALSE(Held(1).CanShowTooltipButton(condIdx, objType, objID));
    EXPECT_EQ(Held(1).QuestTooltipButton, -2) << "no condition of a kill and a talk shows a button";
    EXPECT_EQ(condIdx, 2);
    EXPECT_FALSE(Held(2).CanShowTooltipButton(condIdx, objType, objID));
    EXPECT_EQ(Held(2).QuestTooltipButton, -1) << "a finished quest keeps its state";
    EXPECT_EQ(condIdx, -1);

    // The explorer quest unfinished: the check runs its action once a second of game time.
    questfeed::Progress(Storage(), 2, kExploreNpc, {0});
    hero->StartTask("CheckQuestTooltipButton", Storage().CheckQuestTooltipButton());
    bool autoQuest = true;
    auto& isAutoQuest = QuestActionHooks::Get().IsAutoQuest;
    std::function<bool()> saved = static_cast<const std::function<bool()>&>(isAutoQuest);
    isAutoQuest = [&] { return autoQuest; };
    Step(1.05);
    EXPECT_TRUE(Received(315).empty()) << "nothing is tested while auto questing";
    autoQuest = false;
    Step(0.5);
    EXPECT_TRUE(Received(315).empty()) << "not a second yet";
    Step(0.6);
    const std::vector<Json> explores = Received(315);
    ASSERT_EQ(explores.size(), 1u);
    EXPECT_EQ(explores[0].value("target", uint64_t{0}), npc->Guid.value);
    EXPECT_EQ(Held(2).QuestExecuteCondIdx, 0);
    EXPECT_EQ(Held(1).QuestTooltipButton, -2);
    isAutoQuest = saved;
}

TEST_F(QuestArrivalPeerTest, TheActionButtonRunsItsQuestActionOrClicksItsNpcAndClosesWhenEitherGoes) {
    // A quest's action: run by a tap while its test holds; the button closes once it fails.
    questfeed::Accept(Storage(), 1, kCast, {0});
    bool holds = true;
    int ran = 0;
    NpcBubble::Instance().ChangeFunction(&Held(1), 0, [&] { ++ran; }, [&] { return holds; });
    ASSERT_FALSE(button->IsClosed());
    EXPECT_EQ(button->mGuid, ObjGUID()) << "a quest's button serves no unit";
    const size_t clicks = Received(733).size();
    button->OnClick();
    EXPECT_EQ(ran, 1);
    Step(kFrame);
    EXPECT_FALSE(button->IsClosed());
    holds = false;
    Step(kFrame);
    EXPECT_TRUE(button->IsClosed()) << "the test failed";
    EXPECT_FALSE(button->mFinishSpeicalFunc) << "and is dropped";

    // A nearby NPC: a tap clicks it; the button closes when it leaves the world.
    app->m_NpcDir[npc->Guid] = npc;  // listed as a neutral NPC
    EXPECT_EQ(hero->CheckNpcPosition(), npc);
    ASSERT_FALSE(button->IsClosed());
    EXPECT_EQ(button->mGuid, npc->Guid);
    button->OnClick();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(Received(733).size(), clicks + 1) << "the NPC acts as if tapped";
    app->RemoveGameObject(npc->Guid);
    npc = nullptr;
    Step(kFrame);
    EXPECT_TRUE(button->IsClosed()) << "its NPC left the world";
    NpcBubble::Instance().ShowBuble(nullptr);
}

} // namespace questarrivaltest
