// The windows and requests of the player controllers: a revival closes the revive window;
// every level update of the hero runs the download checks (with their prompts) and sends
// the operating-event request to the game server.
#include <chrono>
#include <thread>

#include "control/PlayerControllerFixture.h"
#include "data/rows/MapRows.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "ui/UiRootSetUp.h"
#include "update/DownLoadManager.h"
#include "platform/BuiltInArchive.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Panel.h"
#include "ui/Form.h"
#include "ui/FormManager.h"
#include "ui/FormType.h"
#include "ui/UIMainLayer.h"
#include "data/rows/QuestEnums.h"
#include "data/rows/QuestRows.h"
#include "features/quests/QuestFeed.h"
#include "features/quests/QuestLog.h"
#include "features/quests/QuestStorage.h"
#include "ui/ports/MoveToAction.h"
#include "ui/UiClassFields.h"
#include "ui/UiClasses.h"
#include "ui/UiModule.h"

namespace playertest {
namespace {

// A window of a fixed kind.
class KindForm : public CodeShare::Form {
public:
    int kind = 0;
    CodeShare::FormType GetFormType() const override { return static_cast<CodeShare::FormType>(kind); }
};

class PlayerPromptsTest : public PlayerControllerTest {
protected:
    static constexpr uint32_t kKillQuest = 4400, kFakeDungeonQuest = 4401;
    // Two quests whose second condition is a kill or the fake instance dungeon.
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        PlayerControllerTest::AddTables(layouts, tables, texts);
        auto condition = [](QuestConditionType type) {
            return nlohmann::json{{"conditionType", static_cast<uint32_t>(type)}, {"conditionIds", nlohmann::json::array()},
                                  {"conditionNum", 0}, {"conditionArgs", nlohmann::json::array()},
                                  {"conditionFlags", nlohmann::json::array()},
                                  {"forNavInfo", {{"objType", 0}, {"objID", 0}, {"objMinLv", 0}, {"objMaxLv", 0}}}};
        };
        auto quest = [&](uint32_t id, QuestConditionType second) {
            return nlohmann::json{{"questTypeID", id},
                                  {"questConditions", {condition(QuestConditionType::None), condition(second)}}};
        };
        layouts.push_back("quests.layout");
        tables.push_back({"QuestPrototype", {quest(kKillQuest, QuestConditionType::KillCreature),
                                             quest(kFakeDungeonQuest, QuestConditionType::FakeInstanceDungeon)}});
    }
    void SetUp() override {
        PlayerControllerTest::SetUp();
        static bool registered = false;
        if (!registered) {
            registered = true;
            CodeShare::RegisterUiClasses();
            auto b = plaf::ComponentFactory::Instance().Register<KindForm>("PlayerKindForm");
            CodeShare::FormFields(b);
            b.Field("kind", &KindForm::kind);
        }
        UiModule::Uninstall();
        plaf::BuiltInArchive::SetArchivePath(UI_BUILTIN_ARCHIVE);
        plaf::GameObject* templates = plaf::GameObject::Create("_templates");
        templates->SetActive(false);
        for (auto [name, kind] :
             {std::pair{"ReliveForm", 511}, std::pair{"OtherForm", 7}, std::pair{"FakeDemonSquareForm", 9}}) {
            plaf::GameObject* root = plaf::GameObject::Create(name, templates);
            root->AddComponent<plaf::Panel>();
            root->AddComponent<KindForm>()->kind = kind;
            windows[name] = plaf::Ref<plaf::GameObject>(root);
        }
        uitest::UseTemplates({uitest::CodeTemplates(windows)});
        uitest::MakeUiRoot();
    }
    void TearDown() override {
        CodeShare::FormManager::SetTemplateSource(nullptr);
        PlayerControllerTest::TearDown();
        UiModule::Uninstall();
    }
    static CodeShare::UIMainLayer& Main() { return *CodeShare::UIMainLayer::Instance(); }
    void LevelUp(HeroController& hero, int32_t level) {
        const uint32_t cell = static_cast<uint32_t>(ObjectDef::UNIT_PROPERTIES::UNIT_FIELD_LEVEL);
        Hero::Instance().SetS32Value(cell, level);
        hero.myOnAttrDataChanged(cell);
    }
    // Frames on real time (the fake clock stands still) until `done` holds.
    bool WaitReal(GameSession& session, const std::function<bool()>& done, double seconds = 10.0) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            session.Update();
            Step(0);
        }
        return true;
    }
    std::map<std::string, plaf::Ref<plaf::GameObject>> windows;
};

// A run that executes a quest condition of the fake instance dungeon opens the dungeon's window
// with the quest's type id when it arrives; the same run to another kind of condition does not.
TEST_F(PlayerPromptsTest, AnExecuteRunToAFakeDungeonOpensItsWindow) {
    ASSERT_TRUE(SpawnHero());
    Hero& me = Hero::Instance();
    me.m_QuestStorage = std::make_shared<QuestStorage>(&me);
    for (uint32_t type : {kKillQuest, kFakeDungeonQuest}) {
        questfeed::Accept(*me.m_QuestStorage, 12, type, {0, 0});
        QuestLog* log = me.m_QuestStorage->GetQuestLogByKey(12);
        ASSERT_NE(log, nullptr);
        MoveToAction action;
        action.MoveType = MoveToAction::MoveToType::MOVE_TO_EXECUTE_QUEST;
        action.ServeQuest(*log);
        action.questNavIdx = 1;
        action.OnMoveFinished(true);
        questfeed::ByKey(*me.m_QuestStorage, questfeed::KeyMessage::Remove, 12);
    }
    me.m_QuestStorage.reset();
    ASSERT_EQ(Main().GetFormStackNum(), 1) << "only the fake dungeon's run opened a window";
    CodeShare::Form* top = Main().TopForm();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->GetGameObject()->Name(), "FakeDemonSquareForm");
}

TEST_F(PlayerPromptsTest, ARevivalClosesAnOpenReviveWindow) {
    CastingPlayer* a = Other(2);
    ASSERT_TRUE(a);
    const auto relive = [] { return Main().GetFormFromStack(CodeShare::FormType::FORM_TYPE_RELIVE); };
    const auto other = [] { return Main().GetFormFromStack(static_cast<CodeShare::FormType>(7)); };
    ASSERT_NE(Main().PushForm("OtherForm", nullptr), nullptr);
    Post(MPETypes::UNIT_REVIVE, ObjGUID::ObjGUID_NULL, {Id(10, 2)});  // no revive window: the effect only
    EXPECT_EQ(EffectsOn(*a), std::vector<std::string>{"sfx_csdh"});
    EXPECT_NE(other(), nullptr);

    ASSERT_NE(Main().PushForm("ReliveForm", nullptr), nullptr);
    Post(MPETypes::UNIT_REVIVE, ObjGUID::ObjGUID_NULL, {Id(10, 3)});  // another player's revival
    EXPECT_NE(relive(), nullptr);
    Post(MPETypes::UNIT_REVIVE, ObjGUID::ObjGUID_NULL, {Id(10, 2)});
    Step();
    EXPECT_EQ(relive(), nullptr);
    EXPECT_NE(other(), nullptr);
}

TEST_F(PlayerPromptsTest, EveryHeroLevelUpdateRunsTheDownloadChecksAndAsksForTheOperatingEvents) {
    nettest::ScriptedPeer peer(nettest::ReadPeerScript("player_level_up.json"));
    GameSession session;
    session.loginIdentity = [] { return LoginIdentity{1, 5, 77, "acct-token"}; };
    int connects = 0;
    bus.AddEventHandlerOfObj(&connects, MPETypes::OnConnected, [&](const MPEventArgs&) { ++connects; });
    session.ConnectServer("127.0.0.1", peer.Port());
    ASSERT_TRUE(WaitReal(session, [&] { return connects == 1; })) << peer.Output();

    HeroController* hero = SpawnHero();
    ASSERT_TRUE(hero);
    DownLoadManager::AddTo(*app->GetGameObject());
    DownLoadManager& downloads = *DownLoadManager::Instance();
    downloads.AddNeedDownLoadFiles(DownLoadStep::DLS_Silence, "late.bundle", 10);  // a pending silent-step file
    AppGame::NetWorkWifi = false;

    LevelUp(*hero, 20);  // no map yet: a player of level 10 or more on mobile data is asked
    EXPECT_TRUE(downloads.popNetChoice);
    EXPECT_FALSE(downloads.popForceDown);
    const MapInfo map;
    GameState::Instance().MapInfo = &map;
    LevelUp(*hero, 21);
    LevelUp(*hero, 21);  // the same level: the checks all the same
    EXPECT_TRUE(downloads.popForceDown);
    EXPECT_EQ(downloads.m_nCurForceDownLoadLevel.load(), 21);
    GameState::Instance().MapInfo = nullptr;

    // The first-entry requests, then the three of the level-ups, reach the server in order.
    session.ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
    bus.RemoveAllMPEventHandlerOfObj(&connects);
}

} // namespace
} // namespace playertest
