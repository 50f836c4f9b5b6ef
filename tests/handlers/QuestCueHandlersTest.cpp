// The quest and cue handlers called directly: the quest messages reaching the hero's
// quest storage (also over the scripted game server, with the quest answers), the givers'
// answer read and dropped, the full-screen effect and dialogue
// stand-ins, the query window opened with its filled text and the creature, or null for one not
// in the world (a text the values do not fill opens nothing), the timed tip's map filter, default duration and "%s"
// rule, and the speech bubble of a creature in the world with and without trailing values.
#include <gtest/gtest.h>

#include <map>

#include "hud/HostingPanelStandIns.h"
#include "app/AppGame.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "features/commerce/operating/OperatingClasses.h"
#include "features/quests/QuestEventHooks.h"
#include "features/quests/QuestFeed.h"
#include "features/quests/QuestStorage.h"
#include "features/quests/QuestsModule.h"
#include "handlers/GameSessionHandler.h"
#include "handlers/HandlerTestPackets.h"
#include "handlers/QuestCueHandlers.h"
#include "hud/HudModule.h"
#include "hud/mainview/MainView.h"
#include "hud/PromptBoxMgr.h"
#include "resources/SfxUILoader.h"
#include "ui/text/TextClasses.h"
#include "hud/prompts/PromptMsgBox.h"
#include "net/FormatArgs.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "ui/FormParamter.h"
#include "ui/UIMainLayer.h"
#include "ui/UiTestSupport.h"
#include "world/ControllerHooks.h"
#include "world/Creature.h"
#include "world/CreatureController.h"
#include "world/CreatureTestSupport.h"
#include "world/Hero.h"
#include "features/activities/views/ActivityViewClasses.h"

namespace questcuehandlerstest {

namespace {

using handlertest::Message;
using Op = GAME_OPCODE;

// The base texts the cues name.
const std::map<uint64_t, std::string> kTexts = {
    {900, "Ask {0(u32)} about {1(s)}"}, {901, "Hello"}, {902, "Wait %s"}, {903, "Boss {0(u32)} comes"},
    {904, "Hi {0(s)}"},
};

// Each quest message and the storage reader it reaches.
void FillTexts() {
    // An unknown id gives an empty text, not a failure; the timed-tip test relies on this with id
    // 999. The hook captures nothing, so both fixtures can install it.
    FormatArgsHooks::Get().Text = [](uint64_t id) {
        auto it = kTexts.find(id);
        return it == kTexts.end() ? std::string() : it->second;
    };
}

// Runs the handlers without a connection: a test writes a Message, the packet table dispatches it
// by opcode, and the result is read from the hero's quest storage, the main view or the top
// window. The one networked test uses GameSessionHandler with its own table but reaches the same
// hero. Hero, GameState and the hooks are global, so the constructor and destructor renew them
// around each test.
class QuestCueHandlersTest : public uitest::UiTest {
protected:
    // The order matters: the quest row is loaded and the modules are installed before the hero is
    // made again, since its quest storage comes with it, and the handlers are registered once
    // everything they reach is in place.
    QuestCueHandlersTest() {
        // Quest 300, whose records the tests' messages carry.
        morerows::LoadGenerated(db, {"system_tables.layout", "quests.layout"},
                                {{"QuestPrototype", nlohmann::json::array({{{"questTypeID", 300}}})}});
        HudModule::Install();
        // The timed tips open their boxes through this component, which the tests reach by
        // PromptBoxMgr's static calls.
        uiRoot->AddComponent<PromptBoxMgr>();
        ActivityViewClasses::Register();  // the main view's activity reminder
        OperatingClasses::Register();  // the main view's operating cells
        hudtest::RegisterHostingPanelStandIns();  // the main view's hosting and special-map tables
        QuestsModule::Install();
        Hero::ResetInstanceForTests();  // the hero made again, with its quest storage
        GameState::NewInstance();
        // The map part, 5, is what the timed tips are filtered by; the 1 and the 7 are there to
        // differ from, or agree with, the test cases' instances.
        GameState::Instance().InstanceGuid = InstGUID::MakeInstGuid(1, kMap, 7);
        FillTexts();
        // Registers a plain test form under the query window's name. It keeps the arguments it was
        // opened with in lastArg, which is where the tests read the filled text and the creature.
        AddTestTemplate(QuestCueHandlers::kQueryFormName, 900);
        handlers.Register(table);
    }
    // The hero goes last, after the modules, so the next fixture cannot meet a quest log filled
    // here.
    ~QuestCueHandlersTest() override {
        FormatArgsHooks::Get().Clear();
        QuestsModule::Uninstall();
        HudModule::Uninstall();
        Hero::ResetInstanceForTests();
    }
    // Adds a frame after the dispatch so that windows and effects started by the handler have
    // settled. Tests that expect a throw, or want the state before any frame, call the table
    // directly.
    SessionHandleStatus Run(Message& m) {
        const SessionHandleStatus status = table.HandlePacket(m.Packet());
        Step();
        return status;
    }
    // Null when no such window is in the stack, so the same call serves to prove that nothing was
    // opened.
    uitest::TestForm* QueryWindow() {
        return dynamic_cast<uitest::TestForm*>(Main().GetFormFromStack(QuestCueHandlers::kQueryFormName));
    }

    static constexpr uint32_t kMap = 5;
    // Members are built in this order and destroyed in reverse, so the registry scope exists
    // before the data managers and the packet table, and outlives them.
    RegistryScope registry;
    DataManager data;
    DBMgr db;
    QuestCueHandlers handlers;
    PacketHandlerTable table;
};

// The quest messages of a held quest reach the storage's readers: each step is handed to auto
// questing, the navigation reply is stored, removal takes the log.
TEST_F(QuestCueHandlersTest, QuestMessagesReachTheStorage) {
    QuestStorage* storage = Hero::Instance().GetQuestStorage();
    ASSERT_NE(storage, nullptr);
    std::vector<QuestWhenType> steps;
    // The hook refers to the local `steps`, so it must be cleared before the test returns. Its
    // type check has substance: the messages carry only key 5, and 300 has to come from the stored
    // quest.
    QuestEventHooks::Get().TryTriggerNextStepAutoQuesting = [&](uint32_t key, uint32_t type, QuestWhenType when) {
        EXPECT_EQ(key, 5u);
        EXPECT_EQ(type, 300u);
        steps.push_back(when);
    };
    questfeed::Accept(*storage, 5, 300, {});
    // Drops whatever accepting the quest itself triggered, leaving only the steps caused by
    // messages.
    steps.clear();
    for (Op op : {Op::SMSG_QUEST_FINISH, Op::SMSG_QUEST_FAILED}) {
        Message m(op);
        m.W(uint32_t{5});
        EXPECT_EQ(Run(m), SessionHandleStatus::SessionHandleSuccess);
    }
    Message nav(Op::SMSG_QUERY_QUEST_NAVIGATION_RESP);
    // After the quest key comes the index the target is stored under, here -1, which the lookup
    // below must use as well; 77 is the object id read back.
    nav.W(uint32_t{5}, int8_t{-1}, uint32_t{2}, uint32_t{77}, uint64_t{9}, 1.0f, 2.0f, 3.0f, 0.5f);
    EXPECT_EQ(Run(nav), SessionHandleStatus::SessionHandleSuccess);
    const QuestNavData* target = storage->GetQuestLogByKey(5)->GetQuestNavData(-1);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->objID, 77u);
    Message remove(Op::SMSG_REMOVE_QUEST);
    remove.W(uint32_t{5});
    EXPECT_EQ(Run(remove), SessionHandleStatus::SessionHandleSuccess);
    EXPECT_EQ(storage->GetQuestLogByKey(5), nullptr);
    // The order is that of the messages. The navigation reply adds no step, and the removal
    // reports Cancel.
    EXPECT_EQ(steps, (std::vector<QuestWhenType>{QuestWhenType::Finish, QuestWhenType::Failed, QuestWhenType::Cancel}));
    QuestEventHooks::Get().Clear();
}

// Over 127.0.0.1 in one write: quest messages for keys the hero does not hold (nothing
// changes), then the removal of a held one, between the answers to the quest requests, which
// are consumed without a word in the log. The removal of a second held quest comes last: once
// the log is empty, everything before it was handled, however the write came in.
TEST_F(QuestCueHandlersTest, QuestMessagesAndAnswersOverTheScriptedServer) {
    using nlohmann::json;
    // With flush off the peer holds the message back; only the last one turns it on, so the whole
    // batch leaves together and the client has to split it into packets itself.
    auto send = [](Op op, json fields) {
        return json{{"step", "send"}, {"opcode", static_cast<int>(op)}, {"fields", std::move(fields)}, {"flush", false}};
    };
    QuestStorage* storage = Hero::Instance().GetQuestStorage();
    ASSERT_NE(storage, nullptr);
    // Keys 45 and 46 are held, while the messages for key 40 have no quest to act on.
    questfeed::Accept(*storage, 45, 300, {});
    questfeed::Accept(*storage, 46, 300, {});
    json steps = json::array({{{"step", "expect"}, {"opcode", 9}}});
    steps.push_back(send(Op::SMSG_ENTER_QUEST_GUIDE_RESP, json::array()));
    steps.push_back(send(Op::SMSG_QUERY_QUEST_GIVER_RESP, json::array({json::array({"u32", 11}), json::array({"i8", 4}),
                                                                      json::array({"u32", 12}), json::array({"i8", -1})})));
    // These carry the key alone, even the navigation reply, whose target fields are left out: for
    // a quest the hero does not hold, the reader has to stop after the key instead of running past
    // the end.
    for (Op op : {Op::SMSG_REMOVE_QUEST, Op::SMSG_SUBMIT_QUEST, Op::SMSG_QUEST_FINISH, Op::SMSG_QUEST_FAILED,
                  Op::SMSG_QUERY_QUEST_NAVIGATION_RESP})
        steps.push_back(send(op, json::array({json::array({"u32", 40})})));
    steps.push_back(send(Op::SMSG_UPDATE_QUEST_ARGS, json::array({json::array({"u32", 40}), json::array({"u8", 0})})));
    steps.push_back(send(Op::SMSG_UPDATE_QUEST_WATCH_STATUS, json::array()));
    steps.push_back(send(Op::SMSG_REMOVE_QUEST, json::array({json::array({"u32", 45})})));
    for (Op op : {Op::SMSG_ACCEPT_QUEST_RESP, Op::SMSG_CANCEL_QUEST_RESP, Op::SMSG_SUBMIT_QUEST_RESP})
        steps.push_back(send(op, json::array()));
    steps.push_back(send(Op::SMSG_REMOVE_QUEST, json::array({json::array({"u32", 46})})));
    steps.back()["flush"] = true;
    steps.push_back({{"step", "wait_close"}});

    nettest::ScriptedPeer peer(json{{"steps", steps}}.dump());
    nettest::Client client;
    GameSessionHandler handler;
    handler.InitPacketHandlerTable();
    client.session->ConnectServer("127.0.0.1", peer.Port());
    // Removing 45 still leaves 46 in the log, so the condition cannot hold before the last message
    // of the batch.
    ASSERT_TRUE(client.PumpUntil([&] { return storage->GetAllQuestLog().empty(); })) << peer.Output();
    EXPECT_EQ(storage->GetQuestStatus(11), 0) << "the givers' statuses are not kept";
    EXPECT_EQ(log.Count(plaf::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(plaf::LogLevel::Warning), 0u);
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

TEST_F(QuestCueHandlersTest, GiverAnswerIsReadToTheEndAndDropped) {
    Message m(Op::SMSG_QUERY_QUEST_GIVER_RESP);
    // The pairs of giver and status come without a count, so the handler must read until the
    // packet ends. Zero bytes left shows that it took both pairs, and status 0 for giver 11, not
    // 4, that it kept neither.
    m.W(uint32_t{11}, int8_t{4}, uint32_t{12}, int8_t{6});
    EXPECT_EQ(Run(m), SessionHandleStatus::SessionHandleSuccess);
    EXPECT_EQ(m.Left(), 0);
    EXPECT_TRUE(Hero::Instance().GetQuestStorage()->GetAllQuestWatchStatus().empty());
    EXPECT_EQ(Hero::Instance().GetQuestStorage()->GetQuestStatus(11), 0);
}

TEST_F(QuestCueHandlersTest, FullScreenEffectAndDialogueReachTheirStandIns) {
    // These classes must be known before the main view is pushed, because building it from its
    // template creates components of them.
    SfxUILoader::RegisterClass();
    CodeShare::RegisterTextClasses();
    auto* view = dynamic_cast<MainView*>(Push("MainView"));
    // A view that fails to build says why only in the log, so its entries are turned into test
    // failures before the assertion stops the test.
    if (!view)
        for (const plaf::LogEntry& e : log.Entries()) ADD_FAILURE() << e.text;
    ASSERT_NE(view, nullptr);
    Step();
    plaf::GameObject* fullSfx = view->m_sfxFullScreen.Get();
    ASSERT_NE(fullSfx, nullptr);
    // Hidden first, so that the active flag checked below can come only from the message.
    fullSfx->SetActive(false);
    Message sfx(Op::SMSG_PLAY_UI_SFX);
    sfx.W(uint32_t{77}, true);
    Run(sfx);
    EXPECT_TRUE(fullSfx->ActiveSelf()) << "the full-screen effect is shown";

    plaf::GameObject* go = plaf::GameObject::Create("hero", uiRoot);
    auto* hero = go->AddComponent<HeroController>();
    // The hero keeps this controller beyond the test unless it is taken back, hence the null at
    // the end.
    Hero::Instance().Controller(hero);
    AddTestTemplate("NpcChatForm", 129);  // a plain window keeping the arguments it opened with
    Message dialogue(Op::SMSG_PLAY_DIALOGUE);
    dialogue.W(uint32_t{31}, uint32_t{4100});
    Run(dialogue);
    auto* chat = dynamic_cast<uitest::TestForm*>(CodeShare::UIMainLayer::Instance()->TopForm());
    ASSERT_TRUE(chat && chat->lastArg);
    EXPECT_EQ(chat->GetGameObject()->Name(), "NpcChatForm");
    const CodeShare::FormParamter& arg = *chat->lastArg;
    // The arguments are swapped against the packet: it carries 31 and then 4100, but the window
    // gets 4100 first and 31 second.
    EXPECT_EQ(std::any_cast<uint32_t>(arg.mArg0), 4100u);
    EXPECT_EQ(std::any_cast<uint32_t>(arg.mArg1), 31u);
    // A missing argument and an empty function both count as no action, so the check accepts
    // either.
    const auto* action = CodeShare::ArgAs<std::function<void()>>(arg.mArg2);
    EXPECT_FALSE(action && *action) << "no finishing action";
    EXPECT_FALSE(std::any_cast<bool>(arg.mArg3));
    Hero::Instance().Controller(nullptr);
}

TEST_F(QuestCueHandlersTest, QueryWindowOpensWithTheFilledTextAndTheCreatureOrNull) {
    // Text 900 needs a number and a string, and only the 5 is sent. The table is called directly
    // here because the exception is the expected result, and no window may be left half opened.
    Message bad(Op::SMSG_PLAY_PROMPT);
    bad.W(ObjGUID::MakeGuid(1, 9, 3), uint32_t{900}, uint32_t{5});
    EXPECT_THROW(table.HandlePacket(bad.Packet()), NetFormatError) << "the string value is missing";
    EXPECT_EQ(QueryWindow(), nullptr);

    Message m(Op::SMSG_PLAY_PROMPT);
    m.W(ObjGUID::MakeGuid(1, 9, 3), uint32_t{900}, uint32_t{5}, std::string("Ann"));
    EXPECT_EQ(Run(m), SessionHandleStatus::SessionHandleSuccess);
    uitest::TestForm* window = QueryWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->lastArg, nullptr);
    EXPECT_EQ(std::any_cast<std::string>(window->lastArg->mArg0), "Ask 5 about Ann");
    // The cast throws on any other stored type, so the handler has to pass a null Creature
    // pointer, not an empty argument.
    EXPECT_EQ(std::any_cast<Creature*>(window->lastArg->mArg1), nullptr);

    // The same creature in the world goes with the text.
    plaf::GameObject* world = plaf::GameObject::Create("AppGame");
    // The world is made only now; the prompts above had no creature to find.
    AppGame& app = *world->AddComponent<AppGame>();
    plaf::GameObject* object = plaf::GameObject::Create("CreatureController3", world);
    auto* controller = object->AddComponent<CreatureController>();
    worldwire::BodyWriter block;
    block.PropertyBody(9).LocatablePart({}).UnitPart({}).U32(703);
    NetBuffer created = worldtest::Packet(block);
    // The controller gets its creature from this packet, so it must be loaded before m_Creature is
    // read and before the object is registered.
    controller->LoadFormPacket(created);
    const Creature* creature = controller->m_Creature.Get();
    ASSERT_NE(creature, nullptr);
    // Registered under the same guid as in the messages, since that is what the handler looks the
    // creature up by.
    app.AddGameObject(ObjGUID::MakeGuid(1, 9, 3), controller, object);
    Message known(Op::SMSG_PLAY_PROMPT);
    known.W(ObjGUID::MakeGuid(1, 9, 3), uint32_t{900}, uint32_t{6}, std::string("Bo"));
    EXPECT_EQ(Run(known), SessionHandleStatus::SessionHandleSuccess);
    // The second prompt reuses the open window: same form, new arguments.
    ASSERT_EQ(QueryWindow(), window);
    EXPECT_EQ(std::any_cast<std::string>(window->lastArg->mArg0), "Ask 6 about Bo");
    EXPECT_EQ(std::any_cast<Creature*>(window->lastArg->mArg1), creature);
    // Unregistered before it is destroyed, so that the world never lists a dead object, and
    // destroyed at once so that nothing remains for the next test.
    app.RemoveGameObject(ObjGUID::MakeGuid(1, 9, 3));
    plaf::GameObject::DestroyImmediate(world);
}

TEST_F(QuestCueHandlersTest, TimedTipsFollowTheMapFilterDurationAndSpecialBoxRules) {
    struct Case {
        InstGUID instance;
        uint32_t textId;
        uint32_t seconds;
        bool withValue;
        const char* text;  // the box's text, or null for none
        float duration;
    };
    // `here` shares only the map with the current instance (1, 5, 7), and `elsewhere` shares
    // everything but the map. The first being shown and the second dropped proves that the map
    // alone decides.
    const InstGUID here = InstGUID::MakeInstGuid(2, kMap, 99), elsewhere = InstGUID::MakeInstGuid(1, kMap + 1, 7);
    // An empty instance passes the filter. Zero seconds become the default 3 for "Hello", but stay
    // 0 for the "%s" text, whose mark turns into "{0}" for the box to fill. Text 903 takes its
    // value from the packet, giving "Boss 9 comes", and the unknown 999 yields an empty text and
    // so no box.
    const std::vector<Case> cases = {
        {InstGUID(), 901, 0, false, "Hello", 3},
        {elsewhere, 901, 5, false, nullptr, 0},
        {here, 901, 5, false, "Hello", 5},
        {here, 902, 0, false, "Wait {0}", 0},
        {InstGUID(), 903, 2, true, "Boss 9 comes", 2},
        {InstGUID(), 999, 2, false, nullptr, 0},
    };
    for (const Case& c : cases) {
        // Closes the box of the case before; otherwise a case that expects none would find the old
        // one still open.
        PromptBoxMgr::StopShowPromptMsgBox();
        Step();
        Message m(Op::SMSG_PLAY_TIPS);
        m.W(c.instance, c.textId, c.seconds);
        if (c.withValue) m.W(uint32_t{9});
        EXPECT_EQ(table.HandlePacket(m.Packet()), SessionHandleStatus::SessionHandleSuccess);
        PromptMsgBox* box = PromptBoxMgr::CurrentMsgBox();
        const std::string what = std::to_string(c.instance.value) + "/" + std::to_string(c.textId);
        if (!c.text) {
            // A closed box may still be returned as the current one, so both null and closed count
            // as nothing shown.
            EXPECT_TRUE(!box || box->IsClosed()) << what;
            continue;
        }
        ASSERT_NE(box, nullptr) << what;
        EXPECT_EQ(box->m_text, c.text) << what;
        EXPECT_FLOAT_EQ(box->m_durationTime, c.duration) << what;
    }
}

// Bubbles need their creature in the world, so this fixture builds on the creature one. In place
// of drawing, the PopMsgBox hook writes each bubble as one string of owner id, text and seconds,
// and the test compares the list.
class SpeechBubbleTest : public creaturetest::CreatureFixture {
protected:
    void SetUp() override {
        CreatureFixture::SetUp();
        FillTexts();
        ControllerHooks::Get().PopMsgBox = [this](ObjGUID owner, const std::string& text, plaf::GameObject&, float seconds,
                                                  float, float) {
            bubbles.push_back(std::to_string(owner.UID()) + " " + text + " " + std::to_string(seconds));
        };
        handlers.Register(table);
    }
    void TearDown() override {
        // Only the hook set here is removed, and before the base teardown, because it captures
        // this fixture.
        ControllerHooks::Get().PopMsgBox = nullptr;
        FormatArgsHooks::Get().Clear();
        CreatureFixture::TearDown();
    }
    std::vector<std::string> bubbles;
    QuestCueHandlers handlers;
    PacketHandlerTable table;
};

TEST_F(SpeechBubbleTest, ABubbleShowsTheStoredTextOrTheFilledOneForItsLifeTime) {
    ASSERT_NE(Spawn(3, 0), nullptr);
    // The first message ends after its fixed fields, so the text appears with its placeholder
    // unfilled. The second has a string behind them and is filled. The third names creature 404,
    // which was never spawned, and carries one spare byte.
    Message stored(Op::SMSG_PLAY_BUBBLE), filled(Op::SMSG_PLAY_BUBBLE), absent(Op::SMSG_PLAY_BUBBLE);
    stored.W(Id(9, 3), uint32_t{904}, uint32_t{2000});
    filled.W(Id(9, 3), uint32_t{904}, uint32_t{500}, std::string("Ann"));
    absent.W(Id(9, 404), uint32_t{904}, uint32_t{500}, uint8_t{1});
    for (Message* m : {&stored, &filled, &absent})
        EXPECT_EQ(table.HandlePacket(m->Packet()), SessionHandleStatus::SessionHandleSuccess);
    EXPECT_EQ(absent.Left(), 1) << "nothing read after the fixed fields";
    // Life times arrive in milliseconds and are handed on in seconds: 2000 becomes 2.0 and 500
    // becomes 0.5. The message for the absent creature succeeds but adds no entry.
    EXPECT_EQ(bubbles, (std::vector<std::string>{"3 Hi {0(s)} " + std::to_string(2.0f), "3 Hi Ann " + std::to_string(0.5f)}));
}

} // namespace

} // namespace questcuehandlerstest
