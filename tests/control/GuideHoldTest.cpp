// Auto play held back while a forced guide shows: starting auto questing keeps the quest but
// runs nowhere (the game server gets no query for a step's target), and the team-leader follow
// step does nothing until the guide ends.
#include <memory>

#include "control/AutoQuestFills.h"
#include "control/PlayerControllerFixture.h"
#include "control/RecordedSession.h"
#include "data/rows/QuestRows.h"
#include "features/guild/Team.h"
#include "features/quests/QuestStorage.h"
#include "hud/HudModule.h"
#include "hud/guides/TutorialComponent.h"
#include "platform/BuiltInArchive.h"
#include "platform/HookSlot.h"
#include "platform/ui/Panel.h"
#include "ui/FormManager.h"
#include "ui/UiClasses.h"
#include "ui/UiRootSetUp.h"
#include "world/Hero.h"

namespace playertest {
namespace {

using nlohmann::json;

constexpr uint32_t kGuideStep = 900, kQuest = 100, kLeaderMap = 5;

// The fixture puts the hero in a state where both auto quest and leader follow could act at once,
// then opens a guide that stays open. Each test checks that nothing happens, ends the guide with
// EndHint and repeats the same call, so the guide is the one thing that changed between the two
// results.
class GuideHold : public PlayerControllerTest {
protected:
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   json& texts) override {
        PlayerControllerTest::AddTables(layouts, tables, texts);
        layouts.push_back("quests.layout");
        layouts.push_back("maps.layout");
        tables.push_back({"QuestPrototype", {{{"questTypeID", kQuest}}}});
        tables.push_back({"MapInfo", {{{"Id", kLeaderMap}, {"type", 1}, {"strName", "Five"}}}});
        // The command names HoldForm/ok, the object pair built in SetUp. Because the control is
        // found, the step stays open although waitcondition is 0.
        tables.push_back({"tutorial_proto", {{{"id", kGuideStep}, {"nextId", 0}, {"command", "click|HoldForm/ok"},
                                              {"hint", "wupa_Guider|Right_Top"}, {"waitcondition", 0}, {"delay", 0},
                                              {"free", 0}, {"extendid", 0}}}});
    }
    void SetUp() override {
        PlayerControllerTest::SetUp();
        // SetUp runs once per test while the UI class registry outlives a test, so the static flag
        // keeps the registration to one per process.
        static bool registered = false;
        if (!registered) {
            registered = true;
            CodeShare::RegisterUiClasses();
        }
        HudModule::Install();
        plaf::BuiltInArchive::SetArchivePath(UI_BUILTIN_ARCHIVE);
        uitest::MakeUiRoot();
        // Parent and child names must spell the path in the tutorial row; renaming one of them
        // would make the guide end by itself, and the assertion at the end of SetUp would fail.
        plaf::GameObject* form = plaf::GameObject::Create("HoldForm", CodeShare::FormManager::Instance()->GetRoot());
        plaf::GameObject::Create("ok", form);

        me = SpawnHero();
        ASSERT_NE(me, nullptr);
        Hero& hero = Hero::Instance();
        hero.IsLoading(false);
        hero.m_QuestStorage = std::make_shared<QuestStorage>(&hero);
        AutoQuestFills::Install(fills);
        // A member following its leader, whose target is another player.
        team.m_leaderGuid = Id(10, 50);
        auto leader = std::make_shared<wupa_TeamMemberData>();
        leader->objGUID = team.m_leaderGuid;
        // The leader stands in an instance of map 5, for which the MapInfo row was added.
        leader->instGUID = InstGUID::MakeInstGuid(1, kLeaderMap, 1);
        team.m_newMembers[leader->objGUID] = leader;
        // The hero holds a bare pointer to a member of this fixture, so TearDown has to clear it
        // before the fixture is destroyed.
        hero.m_Team = &team;
        target = Other(51);
        ASSERT_NE(target, nullptr);
        team.m_TargetGuid = target->Guid;

        me->m_TutorialComponent->ActiveTutorial(kGuideStep, false);
        Step();
        Step();
        // Both tests are meaningless unless the guide is really showing, so a guide that failed to
        // open stops them here.
        ASSERT_TRUE(me->m_TutorialComponent->IsInTutorial());
        ASSERT_TRUE(server.Connect()) << server.peer.Output();
    }
    void TearDown() override {
        EXPECT_TRUE(server.Close()) << server.peer.Output();
        // The fills and the hero's team and quest storage are undone before the base TearDown,
        // because Hero is a singleton that would otherwise carry them on.
        fills.ClearAll();
        Hero::Instance().m_Team = nullptr;
        Hero::Instance().m_QuestStorage.reset();
        PlayerControllerTest::TearDown();
        HudModule::Uninstall();
    }

    HeroController* me = nullptr;
    PlayerController* target = nullptr;
    plaf::HookFills fills;
    Team team;
    // The session uses this callback to keep frames turning while it waits; the step of 0 lets no
    // game time pass.
    controltest::RecordedSession server{[this] { Step(0); }};
};

TEST_F(GuideHold, AutoQuestingStartsWithoutARunWhileTheGuideShows) {
    GameState::Instance().StartAutoQuesting(0, kQuest);
    EXPECT_TRUE(GameState::Instance().IsAutoQuest()) << "the quest is remembered";
    EXPECT_TRUE(server.Received(120).empty()) << "no run to the quest's giver";
    // The second start has the same arguments as the first, so the single query with quest type
    // 100 can be put down to the guide having ended.
    me->m_TutorialComponent->EndHint();
    GameState::Instance().StartAutoQuesting(0, kQuest);
    const std::vector<json> runs = server.Received(120);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].value("quest_type", 0u), kQuest);
}

TEST_F(GuideHold, TheFollowStepWaitsForTheGuideToEnd) {
    me->StartFollowLeader();
    ASSERT_TRUE(Hero::Instance().IsFollowLeader());
    // The value 99 is a marker: a follow step that runs resets the field to 0, so finding 99
    // afterwards proves the step was held back, and 0 proves that it ran.
    me->m_attack2DieNextSpellID = 99;
    me->UpdateAutoCombat(0.05f);
    EXPECT_EQ(me->GetChoosedTargetId(), ObjGUID::ObjGUID_NULL) << "the team target is not taken";
    EXPECT_EQ(me->m_attack2DieNextSpellID, 99u);
    me->m_TutorialComponent->EndHint();
    me->UpdateAutoCombat(0.05f);
    EXPECT_EQ(me->m_attack2DieNextSpellID, 0u) << "the step runs again";
}

} // namespace
} // namespace playertest
