// The local player's quest-objective lists and their events, the finished counts, the start
// of auto-questing, its refusals and the message-box answers that start it, the landmark test,
// the special-instance test and team creation.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "app/AppWorldHooks.h"
#include "app/MPEventManager.h"
#include "data/ports/GameStatePort.h"
#include "data/ports/PromptPort.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "ui/MessageBox.h"
#include "world/HeroAutoWayHooks.h"
#include "world/HeroQuestHooks.h"
#include "world/HeroTestSupport.h"
#include "world/LocatableController.h"
#include "world/NpcClickHooks.h"
#include "world/UnitController.h"
#include "world/UnitTestSupport.h"

namespace {

// The one quest type that the fixture loads into QuestPrototype. Any other id, such as 77, ends
// GoToQuester at its "QuestID not found" refusal.
constexpr uint32_t kKnownQuest = 78;

// The hero's controller as a unit controller of a plain unit, to be killed.
class HeroUnitController : public UnitController {
public:
    // Writes the inherited m_locatable directly, so a test can hand the controller a unit it still
    // holds itself and flip the dead flag between calls.
    void SetData(std::shared_ptr<Locatable> data) { m_locatable = std::move(data); }
};

// Hooks and the event handler append to one list, `calls`, so a test can check the order of steps
// across different hooks. A refusal shows up as an empty list, because neither "break" nor "auto"
// was reached.
class HeroQuestTrack : public ::testing::Test {
protected:
    herotest::FreshHero fresh;
    unittest::WorldData data;
    plaf::LogCapture log;
    plaf::FrameDriver driver;
    MPEventManager bus;
    std::vector<std::string> calls;
    LocatableController* scene = nullptr;
    // The hooks read these through `this` at call time, so assigning to them in the middle of a
    // test moves the hero to another map. The starting values match landmark 30.
    uint32_t mapId = 4, mapType = 1;

    HeroQuestTrack() {
        // Landmark 30 lies on the starting map, 1.5 away from x = 0, which is exactly the distance
        // the guide-area test needs. Landmark 31 is on map 5, so it can be reached only after
        // mapId changes.
        data.Load({{"LandmarkPoint", {{{"Id", 30}, {"map_id", 4}, {"map_type", 1}, {"x", 1.5}, {"y", 0}, {"z", 0}},
                                      {{"Id", 31}, {"map_id", 5}, {"map_type", 1}, {"x", 0}, {"y", 0}, {"z", 0}}}},
                   {"QuestPrototype", {{{"questTypeID", kKnownQuest}}}}},
                  {"spawns.layout", "quests.layout"});
        scene = plaf::GameObject::Create("HeroController")->AddComponent<LocatableController>();
        AppWorldHooks::Get().HeroController = [this] { return scene; };
        GameStatePort::Get().MAPID = [this] { return mapId; };
        HeroQuestHooks& h = HeroQuestHooks::Get();
        h.MapType = [this] { return mapType; };
        h.BreakQuestAutoAction = [this] { calls.push_back("break"); };
        h.StartAutoQuesting = [this](uint32_t key, uint32_t quest) {
            calls.push_back("auto " + std::to_string(key) + " " + std::to_string(quest));
        };
        bus.AddEventHandlerOfObj(this, [this](const MPEventArgs& e) {
            calls.push_back("event " + std::to_string(static_cast<int>(e.Type)) + " uid " + std::to_string(e.UID));
        });
    }
    // The hooks set in the constructor capture this fixture, so they are cleared here, before its
    // members go away. The boxes need destroying by hand because the fixture holds them by plain
    // pointer.
    ~HeroQuestTrack() override {
        if (boxes) plaf::GameObject::DestroyImmediate(boxes);
        AppWorldHooks::Get().Clear();
        GameStatePort::Get().Clear();
        PromptPort::Get().Clear();
    }
    Hero& hero() { return Hero::Instance(); }
    // A message box (never shown) carrying `data`.
    MessageBox* Box(MessageDataPtr data) {
        // The parent is switched off before the first box is created under it. It is shared by all
        // boxes of a test, so the destructor has a single object to destroy.
        if (!boxes) {
            boxes = plaf::GameObject::Create("boxes");
            boxes->SetActive(false);
        }
        auto* box = plaf::GameObject::Create("box", boxes)->AddComponent<MessageBox>();
        box->data = std::move(data);
        return box;
    }
    // Null until a test first calls Box, which is why the destructor checks it.
    plaf::GameObject* boxes = nullptr;
};

} // namespace

TEST_F(HeroQuestTrack, ObjectiveListsRaiseTheirEventsAndAnswerTheQuestRelation) {
    EXPECT_TRUE(hero().AddQuestObjective(9, 700));
    EXPECT_TRUE(hero().AddQuestObjective(2, 701));
    EXPECT_TRUE(hero().AddQuestObjective(26, 702));
    // The id is recorded under no list, yet the call still answers true and raises event 115 like
    // the others.
    EXPECT_TRUE(hero().AddQuestObjective(5, 703));  // no list
    EXPECT_EQ(hero().m_KillObjective, std::vector<uint32_t>{700});
    EXPECT_EQ(hero().m_SOObjective, std::vector<uint32_t>{701});
    EXPECT_EQ(hero().m_MineObjective, std::vector<uint32_t>{702});
    EXPECT_TRUE(hero().HasQuestObjective(9, 700));
    // Objective 700 was added under type 9, and the lists are kept apart by type, so type 2 does
    // not find it.
    EXPECT_FALSE(hero().HasQuestObjective(2, 700));
    EXPECT_TRUE(hero().HasQuestObjective(26, 999)) << "type 26 is answered true whatever its list holds";
    EXPECT_TRUE(hero().RemoveQuestObjective(9, 700));
    EXPECT_FALSE(hero().HasQuestObjective(9, 700));
    // Update runs before the events are compared. Four additions give four events 115 and the one
    // removal gives event 116, in the order of the calls.
    bus.Update();
    EXPECT_EQ(calls, (std::vector<std::string>{"event 115 uid 700", "event 115 uid 701", "event 115 uid 702",
                                               "event 115 uid 703", "event 116 uid 700"}));
    // A quest with no entry starts from zero, so two calls leave a count of 2.
    hero().AddQuestFinishedCount(3);
    hero().AddQuestFinishedCount(3);
    EXPECT_EQ(hero().m_questFinishedCount[3], 2u);
}

TEST_F(HeroQuestTrack, GoToQuesterRefusesAFlyingHeroAndAnUnknownQuest) {
    HeroQuestHooks::Get().IsFlying = [] { return true; };
    hero().GoToQuester(77, false);
    // With no hook the hero counts as not flying, so the second call gets past that check and
    // fails at the quest lookup instead. The two log lines show that each refusal was reached.
    HeroQuestHooks::Get().IsFlying = nullptr;
    hero().GoToQuester(77, false);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log.Contains("GotoQuestFail:Player Dead or Flaying"));
    EXPECT_TRUE(log.Contains("GotoQuestFail:QuestID not found"));
}

TEST_F(HeroQuestTrack, TheGuideAreaTakesMinusOneAsOneAndAHalf) {
    // From x = 0 the landmark is exactly 1.5 away, so -1 standing for 1.5 includes the border,
    // while 1.4 falls short.
    EXPECT_TRUE(hero().IsInGuideArea(30, -1));
    EXPECT_FALSE(hero().IsInGuideArea(30, 1.4f));
    // A step back of 0.01 makes the distance 1.51, just outside the default radius.
    scene->SetPositionReal({-0.01f, 0, 0});
    EXPECT_FALSE(hero().IsInGuideArea(30, -1));
    EXPECT_FALSE(hero().IsInGuideArea(31, 100)) << "another map";
    EXPECT_FALSE(hero().IsInGuideArea(99, 100)) << "no landmark";
    mapId = 5;
    // 99 has no row and 30 is on map 4, so 31 is the first id that passes, and the id itself is
    // returned.
    EXPECT_EQ(hero().GetInGuideArea(std::vector<uint32_t>{99, 30, 31}, 100), 31u);
    mapType = 2;
    // Both rows have map type 1, so with type 2 none matches. Zero means that no landmark was
    // found.
    EXPECT_EQ(hero().GetInGuideArea(std::vector<uint32_t>{30, 31}, 100), 0u);
}

TEST_F(HeroQuestTrack, SpecialInstancesAndTeamCreation) {
    HeroQuestHooks& h = HeroQuestHooks::Get();
    EXPECT_TRUE(hero().IsHeroInSpecialInstance(20));
    EXPECT_TRUE(hero().IsHeroInSpecialInstance(23));
    EXPECT_FALSE(hero().IsHeroInSpecialInstance(21));
    // The shift binds tighter than the bar, so 23 sits in the bits from 48 up and 5 in the low
    // bits. Passing 0 to the test below makes it take the id from this guid, and 23 is one of the
    // special ones.
    h.InstanceGuid = [] { return uint64_t{23} << 48 | 5; };
    EXPECT_TRUE(hero().IsHeroInSpecialInstance(0));

    std::vector<std::string> prompts;
    PromptPort::Get().PopPromptBubblingBox = [&](const std::string& text, bool) { prompts.push_back(text); };
    int made = 0;
    h.MakeTeam = [&](uint32_t goal, const std::string& text) {
        // Counts the calls that get through to the hook. It must end at 1, because the refusals by
        // the map and by an existing team come before it.
        ++made;
        EXPECT_EQ(goal, 6u);
        EXPECT_EQ(text, "boss");
        // The address of `made` serves as a Team pointer that is compared at the end of the test
        // and has no Team behind it.
        return herotest::OpaquePtr<Team>(&made);
    };
    h.MapAllowsTeam = [] { return false; };
    EXPECT_FALSE(hero().CreateMyTeam("boss", 6));
    EXPECT_EQ(prompts.size(), 1u);
    // An empty hook allows the team, so this call differs from the refused one in the map rule
    // alone.
    h.MapAllowsTeam = nullptr;
    EXPECT_TRUE(hero().CreateMyTeam("boss", 6));
    EXPECT_FALSE(hero().CreateMyTeam("boss", 6)) << "a team exists";
    EXPECT_EQ(made, 1);
    EXPECT_EQ(hero().m_Team, herotest::OpaquePtr<Team>(&made));
}

TEST_F(HeroQuestTrack, GoToQuesterRefusesADeadHeroEvenForAKnownQuest) {
    plaf::GameObject* object = plaf::GameObject::Create("HeroUnit");
    auto* controller = object->AddComponent<HeroUnitController>();
    auto unit = std::make_shared<Unit>(ObjectDef::OBJECT_TYPE::TYPE_UNIT);
    controller->SetData(unit);
    // Replaces the fixture's plain controller, since being dead is read from the unit behind the
    // controller.
    AppWorldHooks::Get().HeroController = [controller] { return controller; };
    unit->SetIsDead(true);
    hero().GoToQuester(kKnownQuest, false);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log.Contains("GotoQuestFail:Player Dead or Flaying"));
    // Same quest and same controller as before, so the dead flag alone explains why this call goes
    // through.
    unit->SetIsDead(false);
    hero().GoToQuester(kKnownQuest, false);
    EXPECT_EQ(calls, (std::vector<std::string>{"break", "auto 0 78"}));
}

TEST_F(HeroQuestTrack, TrackingAndTheMessageBoxAnswersStartAutoQuesting) {
    auto* quest = herotest::OpaquePtr<QuestLog>(&mapId);
    HeroQuestHooks::Get().QuestLogByClass = [&](uint32_t flag) { return flag == 3 ? quest : nullptr; };
    NpcClickHooks::Get().QuestTypeId = [&](const QuestLog& q) { return &q == quest ? kKnownQuest : 0u; };
    HeroAutoWayHooks& a = HeroAutoWayHooks::Get();
    a.EndFollowLeader = [this](HeroController&) { calls.push_back("end follow leader"); };
    a.ChangeLeader = [this](Team&, ObjGUID leader) { calls.push_back("change leader " + std::to_string(leader.value)); };

    EXPECT_FALSE(hero().TrackQuestByType(4));
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(hero().TrackQuestByType(3));
    EXPECT_EQ(calls, (std::vector<std::string>{"break", "auto 0 78"}));

    // The quest id in the first parameter; a box without one does nothing.
    calls.clear();
    // Three answers follow and one "break", "auto" pair is expected: the second parameter is
    // ignored, and a box with empty parameters or no box at all starts nothing.
    auto params = std::make_shared<MessageDataParams>();
    params->Params().push_back(kKnownQuest);
    params->Params().push_back(std::string("ignored"));
    hero()._AutoTrackOk(Box(params));
    hero()._AutoTrackOk(Box(std::make_shared<MessageDataParams>()));
    hero()._AutoTrackOk(nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"break", "auto 0 78"}));

    // The quest of the box; the leader's follow ends only with a controller, the leader
    // change only with a team.
    calls.clear();
    MessageBox* box = Box(std::make_shared<Hero::QuestMessageBox>(quest));
    // With neither a controller nor a team set, these three answers behave alike, and each adds
    // one "break", "auto" pair. The box is reused, so an answer must leave its data in place.
    hero().LevelTeam(box);
    hero().TempLevelTeam(box);
    hero().TempLevelTeamAndChangeLeader(box);
    int controllerStand = 0, teamStand = 0;
    hero().Controller(herotest::OpaquePtr<HeroController>(&controllerStand));
    hero().TempLevelTeam(box);
    hero().m_Team = herotest::OpaquePtr<Team>(&teamStand);
    // With both set, the leader change comes first, then the end of following, then the usual
    // pair. The leader's guid is recorded as 0.
    hero().TempLevelTeamAndChangeLeader(box);
    // A box whose quest is null adds nothing to the list.
    hero().LevelTeam(Box(std::make_shared<Hero::QuestMessageBox>(nullptr)));
    EXPECT_EQ(calls, (std::vector<std::string>{"break", "auto 0 78", "break", "auto 0 78", "break", "auto 0 78",
                                               "end follow leader", "break", "auto 0 78", "change leader 0",
                                               "end follow leader", "break", "auto 0 78"}));
    // The hero is a singleton that outlives this test, so the pointers to the two local ints must
    // be dropped before those go out of scope.
    hero().Controller(nullptr);
    hero().m_Team = nullptr;
}
