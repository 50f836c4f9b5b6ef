// The creature click against the scripted game server over 127.0.0.1
// (tests/peers/creature_click.json) with a recording window stack: the fortress state request,
// the disabled NPC, the prompt dialogue, an error reply, a creature gone before the reply, the
// function windows, the gossip query, the buff window's close and the altar sign request; the
// quest steps at an NPC (the submit window, the talk's completion with 141 and 186).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "data/ObjectProperties.h"
#include "data/rows/MapRows.h"
#include "data/rows/NpcFunctionRows.h"
#include "data/ports/GameStatePort.h"
#include "data/ports/PromptPort.h"
#include "features/guild/records/Gang.h"
#include "net/PeerHarness.h"
#include "platform/Audio.h"
#include "platform/BuiltInArchive.h"
#include "platform/ComponentFactory.h"
#include "platform/Layers.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiInput.h"
#include "ui/Form.h"
#include "ui/FormManager.h"
#include "ui/MessageBox.h"
#include "ui/UIMainLayer.h"
#include "ui/UiClassFields.h"
#include "ui/UiClasses.h"
#include "ui/UiModule.h"
#include "ui/UiRootSetUp.h"
#include "world/Creature.h"
#include "world/CreatureTestSupport.h"
#include "world/Hero.h"
#include "world/HeroHooks.h"
#include "world/NpcClickHooks.h"


namespace creatureclicktest {

namespace {

using json = nlohmann::json;
constexpr uint32_t kNpc = 9101;      // neutral NPC
constexpr uint32_t kMonster = 9102;  // elite monster
constexpr uint32_t kQuest = 501;     // conditions: submit items, talk (dialogue 55), kill

class RecordingForm : public CodeShare::Form {
public:
    CodeShare::FormParamterPtr arg;
    int redraws = 0;
    void SetupArg(const CodeShare::FormParamterPtr& p) override { arg = p; }

protected:
    void OnReset() override { ++redraws; }
};

npc_function Function(uint32_t type, uint32_t lock = 0, uint32_t param1 = 0) {
    npc_function f;
    f.funcType = type;
    f.funcLockID = lock;
    f.funcParam1 = param1;
    return f;
}

class CreatureClick : public creaturetest::CreatureFixture {
protected:
    nettest::Client client;  // its event bus is the current one
    std::vector<std::string> events;
    std::vector<std::string> prompts;
    std::vector<std::string> pushed;  // window templates in load order
    std::vector<npc_function> functions;
    MapInfo map;
    std::map<std::string, plaf::Ref<plaf::GameObject>> windowTemplates;
    plaf::GameObject* templates = nullptr;

    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables, json& texts) override {
        (void)texts;
        layouts.push_back("creatures.layout");
        tables.push_back({"GlobalValue", json::array({{{"Id", 93}, {"u32Vals", json::array({0, 1})}}})});
        tables.push_back({"CharPrototype", json::array({creaturetest::Proto(kNpc, 0, 0), creaturetest::Proto(kMonster, 1, 0)})});
        layouts.push_back("quests.layout");
        auto condition = [](uint32_t type, json args) {
            return json{{"conditionType", type}, {"conditionIds", json::array()}, {"conditionNum", 0},
                        {"conditionArgs", std::move(args)}, {"conditionFlags", json::array()},
                        {"forNavInfo", {{"objType", 0}, {"objID", 0}, {"objMinLv", 0}, {"objMaxLv", 0}}}};
        };
        json conditions = json::array({condition(7, json::array()), condition(1, {0, 55}), condition(9, json::array())});
        tables.push_back({"QuestPrototype", json::array({{{"questTypeID", kQuest}, {"questConditions", conditions}}})});
    }

    void SetUp() override {
        CreatureFixture::SetUp();
        static bool registered = false;
        if (!registered) {
            registered = true;
            CodeShare::RegisterUiClasses();
            auto b = plaf::ComponentFactory::Instance().Register<RecordingForm>("ClickRecordingForm");
            CodeShare::FormFields(b);
        }
        UiModule::Uninstall();
        plaf::BuiltInArchive::SetArchivePath(UI_BUILTIN_ARCHIVE);
        templates = plaf::GameObject::Create("_templates");
        templates->SetActive(false);
        uitest::UseTemplates({uitest::NoteNames(pushed), uitest::CodeTemplates(windowTemplates), uitest::BuiltInTemplates()});
        for (const char* name : {"NpcSmallChatForm", "NpcFunctionChatForm", "NpcMutifunctionChatForm", "WarAllianceForm",
                                 "SubmitItemForm"}) {
            plaf::GameObject* root = plaf::GameObject::Create(name, templates);
            root->AddComponent<plaf::Panel>();
            root->AddComponent<RecordingForm>();
            windowTemplates[name] = plaf::Ref<plaf::GameObject>(root);
        }
        uitest::MakeUiRoot();

        client.bus->AddEventHandlerOfObj(this, [this](const MPEventArgs& e) {
            if (e.Type == MPETypes::NPCDISABLE) events.push_back("npc disabled");
        });
        PromptPort::Get().PopPromptBubblingBox = [this](const std::string& text, bool) { prompts.push_back(text); };
        GameStatePort::Get().CurrentMapInfo = [this] { return &map; };
        NpcClickHooks::Get().NpcFunctions = [this](uint32_t) {
            std::vector<const npc_function*> list;
            for (const npc_function& f : functions) list.push_back(&f);
            return list;
        };
    }
    void TearDown() override {
        HeroHooks::Get().Clear();
        CodeShare::FormManager::SetTemplateSource(nullptr);
        NpcClickHooks::Get().Clear();
        PromptPort::Get().Clear();
        GameStatePort::Get().Clear();
        UiModule::Uninstall();
        CreatureFixture::TearDown();
    }

    CreatureController* Npc(uint32_t uid, uint32_t entry, int32_t flags) {
        CreatureController* c = Spawn(uid, entry);
        c->m_Creature->SetS32Value(30, flags);
        c->m_Creature->SetS32Value(31, 1);  // neutral race
        return c;
    }
    // The hero's level, read through its controller's unit (the hero itself here).
    static void HeroLevel(int32_t level) {
        Hero& hero = Hero::Instance();
        static int controllerStand = 0;
        hero.Controller(reinterpret_cast<HeroController*>(&controllerStand));
        HeroHooks::Get().ControllerUnit = [](const HeroController&) -> const Unit* { return &Hero::Instance(); };
        hero.SetS32Value(static_cast<uint32_t>(ObjectDef::UNIT_PROPERTIES::UNIT_FIELD_LEVEL), level);
    }
    MessageBox* TopBox() { return dynamic_cast<MessageBox*>(CodeShare::UIMainLayer::Instance()->TopForm()); }
    bool PumpUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            client.Frame();
            Step(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    bool Settle() { return PumpUntil([&] { return client.session->PendingRequestCount() == 0; }); }
    void CloseAll() {
        while (CodeShare::UIMainLayer::Instance()->GetFormStackNum() > 0) CodeShare::UIMainLayer::Instance()->PopForm();
        Step(0);
    }
    static RecordingForm* Form(CodeShare::Form* form) { return dynamic_cast<RecordingForm*>(form); }
};

} // namespace

TEST_F(CreatureClick, TheClickAsksTheFortressStateAndActsOnTheReply) {
    nettest::ScriptedPeer peer(nettest::ReadPeerScript("creature_click.json"));
    client.session->ConnectServer("127.0.0.1", peer.Port());
    ASSERT_TRUE(PumpUntil([&] { return client.connects == 1; })) << peer.Output();
    CreatureController* npc = Npc(7, kNpc, CreatureController::kFlagPromptDialogue);
    functions = {Function(1), Function(2, 1), Function(2)};

    // State 2 on map 8 for an NPC: only the disabled event (no prompt query, no window).
    map.Id = 8;
    npc->OnClick();
    ASSERT_TRUE(Settle()) << peer.Output();
    PumpUntil([&] { return !events.empty(); });
    EXPECT_EQ(events, std::vector<std::string>{"npc disabled"});
    EXPECT_TRUE(pushed.empty());

    // State 0: the prompt query, then the functions in order, the locked one skipped.
    npc->OnClick();
    ASSERT_TRUE(PumpUntil([&] { return pushed.size() >= 2; })) << peer.Output();
    EXPECT_EQ(pushed, (std::vector<std::string>{"NpcSmallChatForm", "NpcFunctionChatForm"}));
    RecordingForm* chat = Form(CodeShare::UIMainLayer::Instance()->TopForm());
    ASSERT_NE(chat, nullptr);
    ASSERT_NE(chat->arg, nullptr);
    EXPECT_EQ(std::any_cast<const ::Creature*>(chat->arg->mArg0), npc->m_Creature.Get());
    EXPECT_EQ(std::any_cast<const npc_function*>(chat->arg->mArg1), &functions[2]);
    EXPECT_FALSE(std::any_cast<bool>(chat->arg->mArg2));

    // An error reply and a creature removed before the reply do nothing.
    pushed.clear();
    npc->OnClick();
    ASSERT_TRUE(Settle()) << peer.Output();
    CreatureController* gone = Npc(9, kNpc, 0);
    gone->OnClick();
    app->RemoveGameObject(gone->Guid);
    ASSERT_TRUE(Settle()) << peer.Output();
    for (int i = 0; i < 3; ++i) {
        client.Frame();
        Step(0);
    }
    EXPECT_TRUE(pushed.empty());
    EXPECT_EQ(events.size(), 1u);

    // The gossip query only without functions; a non-neutral creature opens nothing.
    CreatureController* gossip = Npc(8, kNpc, CreatureController::kFlagGossipDialogue);
    functions.clear();
    gossip->OnClickFunction();
    functions = {Function(1)};
    gossip->OnClickFunction();  // with a function: no query
    pushed.clear();
    gossip->m_Creature->SetS32Value(31, 2);
    gossip->OnClickFunction();
    EXPECT_TRUE(pushed.empty());

    // The buff window at the level limit; its close sends 186 once.
    CloseAll();
    functions = {Function(13, 0, 1)};
    npc->OnClickFunction();
    CodeShare::Form* buff = CodeShare::UIMainLayer::Instance()->TopForm();
    ASSERT_NE(buff, nullptr);
    EXPECT_EQ(buff->GetGameObject()->Name(), "NpcSmallChatForm");
    buff->m_onCloseCallBack();
    buff->m_onCloseCallBack();

    // The altar's confirm sends 726 at the level of global value 93.
    CloseAll();
    NpcClickHooks::Get().HasAltarBattleView = [] { return true; };
    NpcClickHooks::Get().AltarLeftCount = [](uint32_t) { return std::optional<int32_t>(2); };
    functions.clear();
    npc->m_Creature->SetS32Value(30, 0);
    npc->OnClickStateReply(0);
    auto* box = dynamic_cast<MessageBox*>(CodeShare::UIMainLayer::Instance()->TopForm());
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->ButtonPanel.Get(), nullptr);
    EXPECT_EQ(box->ButtonPanel.Get()->ChildCount(), 2u);
    plaf::UiInput::Click(box->ButtonPanel.Get()->FindChild("btn_confirm"));
    Step(0);

    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    PumpUntil([&] { return std::chrono::steady_clock::now() > until; });
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

TEST_F(CreatureClick, TheFirstRelatedQuestRunsByItsStatus) {
    CreatureController* npc = Npc(7, kNpc, 0);
    functions = {Function(1)};
    struct Case {
        int32_t status;
        bool finished;
        const char* run;
    };
    for (const Case& c : {Case{4, true, "available"}, Case{3, true, "finished"}, Case{3, false, "execute 0"}}) {
        SCOPED_TRACE(c.run);
        std::vector<std::string> runs;
        auto* first = reinterpret_cast<QuestLog*>(0x10);
        auto* second = reinterpret_cast<QuestLog*>(0x20);
        NpcClickHooks& h = NpcClickHooks::Get();
        h.NpcRelationQuests = [&](const ::Creature&) { return std::vector<QuestLog*>{first, second}; };
        h.QuestTypeId = [&](const QuestLog& q) { return &q == first ? 501u : 502u; };
        h.QuestStatus = [&](uint32_t id) { return id == 501 ? c.status : 0; };
        h.IsQuestFinished = [&](const QuestLog&) { return c.finished; };
        auto note = [&](QuestLog& q, const std::string& what, uint32_t objId, uint32_t objType) {
            runs.push_back(what + (&q == first ? " first" : " second") + " " + std::to_string(objId) + " " +
                           std::to_string(objType));
        };
        h.RunAvailableQuest = [&](QuestLog& q, uint32_t id, uint32_t type) { note(q, "available", id, type); };
        h.RunFinishedQuest = [&](QuestLog& q, uint32_t id, uint32_t type) { note(q, "finished", id, type); };
        h.RunExecuteQuest = [&](QuestLog& q, uint32_t id, uint32_t type, uint32_t index) {
            note(q, "execute " + std::to_string(index), id, type);
        };
        pushed.clear();
        npc->OnClickStateReply(0);
        EXPECT_EQ(runs, std::vector<std::string>{std::string(c.run) + " first 9101 4"});
        EXPECT_TRUE(pushed.empty()) << "a related quest opens no function window";
    }
}

TEST_F(CreatureClick, AltarsAndFunctionBranches) {
    CreatureController* npc = Npc(7, kNpc, 0);
    CreatureController* monster = Npc(8, kMonster, 0);
    NpcClickHooks::Get().HasAltarBattleView = [] { return true; };
    functions = {Function(1)};

    // No altar entry: an NPC only prompts; a monster goes on as a normal click.
    npc->OnClickStateReply(0);
    EXPECT_EQ(prompts.size(), 1u);
    EXPECT_TRUE(pushed.empty());
    monster->OnClickStateReply(0);
    EXPECT_EQ(prompts.size(), 1u);

    // No altar left: a single button, and the click goes on.
    NpcClickHooks::Get().AltarLeftCount = [](uint32_t) { return std::optional<int32_t>(0); };
    functions.clear();
    npc->OnClickStateReply(0);
    auto* box = dynamic_cast<MessageBox*>(CodeShare::UIMainLayer::Instance()->TopForm());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->ButtonPanel.Get()->ChildCount(), 1u);
    CloseAll();

    // The guild creator with and without a guild; the devil land without a guild prompts.
    NpcClickHooks::Get().HasAltarBattleView = nullptr;
    functions = {Function(11), Function(21)};
    pushed.clear();
    npc->OnClickFunction();
    EXPECT_EQ(pushed, std::vector<std::string>{"NpcMutifunctionChatForm"});
    EXPECT_EQ(prompts.size(), 2u);
}

TEST_F(CreatureClick, LevelLimitsOfTheAltarAndTheBuffGiverAndTheGuildCreatorWithAGuild) {
    CreatureController* npc = Npc(7, kNpc, 0);
    NpcClickHooks::Get().HasAltarBattleView = [] { return true; };
    NpcClickHooks::Get().AltarLeftCount = [](uint32_t) { return std::optional<int32_t>(1); };

    // Below the level of global value 93 the altar's confirm prompts instead of signing.
    HeroLevel(0);
    npc->OnClickStateReply(0);
    MessageBox* box = TopBox();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->ButtonPanel.Get()->ChildCount(), 2u);
    const size_t before = prompts.size();
    plaf::UiInput::Click(box->ButtonPanel.Get()->FindChild("btn_confirm"));
    Step(0);
    EXPECT_EQ(prompts.size(), before + 1);
    CloseAll();

    // A monster without altar entry goes on as a normal click.
    NpcClickHooks::Get().AltarLeftCount = nullptr;
    CreatureController* monster = Npc(8, kMonster, 0);
    functions = {Function(1)};
    pushed.clear();
    monster->OnClickStateReply(0);
    EXPECT_EQ(pushed, std::vector<std::string>{"NpcSmallChatForm"});
    CloseAll();

    // At the buff's level limit the window opens and its close plays the UI sound.
    NpcClickHooks::Get().HasAltarBattleView = nullptr;
    HeroLevel(1);
    functions = {Function(13, 0, 1)};
    npc->OnClickFunction();
    CodeShare::Form* buff = CodeShare::UIMainLayer::Instance()->TopForm();
    ASSERT_NE(buff, nullptr);
    ASSERT_EQ(buff->GetGameObject()->Name(), "NpcSmallChatForm");
    plaf::Audio::Instance().ClearPlays();
    buff->m_onCloseCallBack();
    ASSERT_EQ(plaf::Audio::Instance().Plays().size(), 1u);
    EXPECT_EQ(plaf::Audio::Instance().Plays()[0].name, "voice_audio500");
    CloseAll();

    // Above the buff's level limit: the box with one button, no window.
    HeroLevel(2);
    functions = {Function(13, 0, 1)};
    pushed.clear();
    npc->OnClickFunction();
    box = TopBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->ButtonPanel.Get()->ChildCount(), 1u);
    EXPECT_TRUE(std::find(pushed.begin(), pushed.end(), "NpcSmallChatForm") == pushed.end());
    CloseAll();

    // The guild creator of a hero with a guild opens the alliance window.
    Hero::Instance().m_gang = std::make_unique<Gang>();
    Hero::Instance().m_gang->m_selfGangId(41);
    functions = {Function(11)};
    pushed.clear();
    npc->OnClickFunction();
    EXPECT_EQ(pushed, std::vector<std::string>{"WarAllianceForm"});
}

TEST_F(CreatureClick, ExecuteQuestOpensTheSubmitWindowAndFinishesTheTalkWithTheBuff) {
    nettest::ScriptedPeer peer(nettest::ReadPeerScript("creature_quest.json"));
    client.session->ConnectServer("127.0.0.1", peer.Port());
    ASSERT_TRUE(PumpUntil([&] { return client.connects == 1; })) << peer.Output();
    CreatureController* npc = Npc(7, kNpc, 0);
    CreatureController* gone = Npc(8, kNpc, 0);
    auto* quest = reinterpret_cast<QuestLog*>(0x10);
    NpcClickHooks& h = NpcClickHooks::Get();
    h.QuestTypeId = [](const QuestLog&) { return kQuest; };

    // Submit items: the window gets the quest and this creature, then is redrawn at once.
    int redrawsWhenSet = -1;
    h.SetSubmitItemForm = [&](CodeShare::Form& form, QuestLog& q, ObjGUID id) {
        EXPECT_EQ(&q, quest);
        EXPECT_EQ(id, npc->Guid);
        redrawsWhenSet = Form(&form)->redraws;
    };
    EXPECT_TRUE(npc->ExecuteQuest(*quest, 0));
    RecordingForm* submit = Form(CodeShare::UIMainLayer::Instance()->TopForm());
    ASSERT_NE(submit, nullptr);
    EXPECT_EQ(submit->GetGameObject()->Name(), "SubmitItemForm");
    ASSERT_GE(redrawsWhenSet, 0);
    EXPECT_EQ(submit->redraws, redrawsWhenSet + 1);

    // Talk: the dialogue of the condition; its completion sends 141, then 186 while the
    // first buff function allows the hero's level (level 1: the first buff's limit 1 allows it, 0 does not, 5 does).
    std::map<uint64_t, std::function<void()>> completions;
    h.StartDialogue = [&](uint32_t questTypeId, uint32_t dialogue, std::function<void()> done, bool, ObjGUID) {
        EXPECT_EQ(questTypeId, kQuest);
        EXPECT_EQ(dialogue, 55u);
        completions[completions.count(npc->Guid.value) ? gone->Guid.value : npc->Guid.value] = std::move(done);
    };
    EXPECT_TRUE(npc->ExecuteQuest(*quest, 1));
    EXPECT_TRUE(gone->ExecuteQuest(*quest, 1));
    ASSERT_EQ(completions.size(), 2u);
    functions = {Function(1), Function(13, 0, 1), Function(13, 0, 0)};
    completions[npc->Guid.value]();
    functions = {Function(13, 0, 0), Function(13, 0, 1)};
    completions[npc->Guid.value]();
    app->RemoveGameObject(gone->Guid);
    completions[gone->Guid.value]();  // removed meanwhile: nothing
    functions = {Function(13, 0, 5)};
    completions[npc->Guid.value]();

    // A kill condition and a condition past the end are not this controller's.
    EXPECT_FALSE(npc->ExecuteQuest(*quest, 2));
    EXPECT_FALSE(npc->ExecuteQuest(*quest, 3));

    ASSERT_TRUE(Settle()) << peer.Output();
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    PumpUntil([&] { return std::chrono::steady_clock::now() > until; });
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

} // namespace creatureclicktest
