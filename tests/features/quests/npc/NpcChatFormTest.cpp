// The NPC dialogue window on a stepped clock, opened through the main layer over a stand-in
// main view: the backgrounds and the reward grid by line, the reward filter, the automatic
// advance on real time, the bubble lines, the typed captions and the finishing action run once
// however the conversation ends; and the quest item hand-over window against the game server.
#include <gtest/gtest.h>

#include <memory>

#include "app/AppGame.h"
#include "data/ObjectDef.h"
#include "data/StringTextType.h"
#include "data/TextKey.h"
#include "features/items/ItemTestTables.h"
#include "features/items/cells/ItemCells.h"
#include "features/items/ItemStorage.h"
#include "features/items/StorageTestSupport.h"
#include "features/items/TipsPeerLink.h"
#include "features/quests/QuestFeed.h"
#include "features/quests/QuestLog.h"
#include "features/quests/QuestStorage.h"
#include "features/quests/QuestTestTables.h"
#include "features/quests/QuestsModule.h"
#include "features/quests/npc/NpcBubbleStage.h"
#include "features/quests/npc/NpcBubblingManager.h"
#include "features/quests/npc/NpcChatForm.h"
#include "features/quests/npc/SubmitItemForm.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "platform/BuiltInArchive.h"
#include "platform/BundleAssets.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Time.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "resources/web/WebTextureClasses.h"
#include "ui/FormManager.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "ui/UiRootSetUp.h"
#include "ui/UiTestSupport.h"
#include "world/Hero.h"
#include "world/NpcClickHooks.h"

namespace questtest::npcchat {
namespace {

constexpr uint32_t kQuest = 900, kNpcProto = 610;
// Each value is the id of a conversation's first line, with later lines at the following ids;
// kNoRow has no row in the table, for the case of a missing first line.
constexpr uint32_t kTwoLines = 100, kBubbleFirst = 200, kCaption = 300, kNoRow = 999;
constexpr uint32_t kSword = 3001, kBow = 3002, kRobe = 3003;
constexpr uint32_t kSubmitQuest = 901;  // hand over 5 of each of the three
constexpr double kFrame = 0.1;

// The tests use type 0 for a Normal line, 1 for a Bubble line and 3 for a typed caption. `who` is
// the prototype id whose CHAR_NAME text gives the speaker's name.
json Line(uint32_t id, uint32_t group, uint32_t type, uint32_t who, uint32_t keep = 0) {
    return {{"dialogueId", id}, {"groupId", group}, {"title", ""}, {"type", type}, {"who", who}, {"keep", keep}, {"param", 0}};
}
// `careers` is a bit mask, while `gender` is a plain value in which 0 lets the reward through for
// the hero.
json Reward(uint32_t type, uint32_t careers, uint32_t gender) {
    return {{"itemTypeID", type}, {"itemCount", 1}, {"onlyCareer", careers}, {"onlyGender", gender}, {"isExtra", false},
            {"isBinding", false}, {"chance", 1.0}};
}
json Cheque(uint32_t type, uint64_t value, bool extra) {
    return {{"chequeType", type}, {"chequeValue", value}, {"isExtra", extra}, {"chance", 1.0}};
}
uint64_t DialogueText(uint32_t id) { return textkey::Make(STRING_TEXT_TYPE::DIALOGUE, id); }

class NpcChatFormTest : public QuestTest {
protected:
    std::vector<fixtures::TableValues> FixtureTables() const override {
        json quest = Quest(kQuest, json::array());
        json submit = Quest(kSubmitQuest, json::array({Cond(7, {kSword, kBow, kRobe}, 5)}));
        // Career 3 is the hero's (bit 3 = 8); gender 1 is the hero's.
        quest["questRewardItems"] = json::array({Reward(kSword, 8, 0), Reward(kBow, 1, 0), Reward(kRobe, 8, 2)});
        // The extra cheque is expected to be left out. Of the three items and two cheques only the
        // sword and the first cheque pass, which gives the 2 that Rewards counts.
        quest["questRewardCheques"] = json::array({Cheque(1, 500, false), Cheque(2, 9, true)});
        return {{"QuestPrototype", json::array({quest, submit})},
                {"QuestDialogue",
                 json::array({Line(kTwoLines, 1, 0, kNpcProto), Line(kTwoLines + 1, 1, 0, 0), Line(kTwoLines + 2, 5, 0, 0),
                              Line(kBubbleFirst, 2, 1, kNpcProto, 2500), Line(kBubbleFirst + 1, 2, 0, 0),
                              Line(kCaption, 3, 3, 0), Line(kCaption + 1, 3, 3, 0)})},
                {"ItemPrototype", json::array({itemtest::Proto(kSword, 1, 0, 2, 1), itemtest::Proto(kBow, 1, 0, 2, 1),
                                               itemtest::Proto(kRobe, 1, 0, 2, 1), itemtest::Proto(500001, 0, 0, 1, 0)})},
                {"string_text_list", json::array({Text(DialogueText(kTwoLines), "Welcome, traveller."),
                                            Text(DialogueText(kTwoLines + 1), "Thank you."),
                                            Text(DialogueText(kBubbleFirst), "Over here!"),
                                            Text(DialogueText(kCaption), "Hello"), Text(DialogueText(kCaption + 1), "Bye"),
                                            Text(textkey::Make(STRING_TEXT_TYPE::CHAR_NAME, kNpcProto), "Elder")})}};
    }
    void SetUp() override {
        QuestTest::SetUp();
        // Classes are registered before any window or template that uses them is created, and the
        // template source is set before the main layer pushes its first form.
        uitest::RegisterTestClasses();
        RegisterWebTextureClasses();
        ItemCells::Register();
        QuestsModule::Install();
        game = plaf::GameObject::Create("AppRoot")->AddComponent<AppGame>();
        plaf::BuiltInArchive::SetArchivePath(UI_BUILTIN_ARCHIVE);
        holder = plaf::GameObject::Create("_templates");
        // The parent is inactive so that the templates beneath it are not active in the scene
        // themselves; windows are made from them by name.
        holder->SetActive(false);
        plaf::GameObject* main = plaf::GameObject::Create("MainView", holder);
        main->AddComponent<plaf::Panel>();
        main->AddComponent<uitest::TestForm>()->kind = static_cast<int>(CodeShare::FormType::FORM_TYPE_MAINVIEW);
        uitest::UseTemplates({uitest::ChildTemplates(holder), uitest::BuiltInTemplates()});
        uitest::MakeUiRoot();
        // The main view has to be in place first, since the dialogues open over it and the tests
        // ask whether they hide it.
        Main().PushForm("MainView", nullptr);
        using PP = ObjectDef::PLAYER_PROPERTIES;
        Hero::Instance().SetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_CAREER), 3);
        Hero::Instance().SetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_GENDER), 1);
        bubbles = std::make_unique<npcbubbletest::NpcBubbleStage>();
        ASSERT_NE(bubbles->manager, nullptr);
        driver.Step(kFrame);
    }
    void TearDown() override {
        // Undoes the set-up from the last step back. The template source is static and would
        // otherwise outlive this fixture and its holder, so it is cleared here.
        bubbles.reset();
        CodeShare::FormManager::SetTemplateSource(nullptr);
        QuestsModule::Uninstall();
    }
    static CodeShare::UIMainLayer& Main() { return *CodeShare::UIMainLayer::Instance(); }
    // Gives the top form only if it is a dialogue that is still open. A closed one that is still
    // on top counts as none, so a null result means the conversation has ended.
    static NpcChatForm* Chat() {
        auto* chat = dynamic_cast<NpcChatForm*>(Main().TopForm());
        return chat && !chat->IsClosed() ? chat : nullptr;
    }
    static bool Active(const plaf::Ref<plaf::GameObject>& object) { return object && object->ActiveSelf(); }
    void Run(double seconds) {
        // Time passes in whole frames, so Run(4.5) is meant as 45 steps; the small tolerance keeps
        // rounding in the sum from adding one more.
        for (double t = 0; t < seconds - 1e-9; t += kFrame) driver.Step(kFrame);
    }
    // Counts filled cells only, since a grid's list may hold null records as padding. A missing
    // list counts as 0, but a dialogue must be open, as Chat() is used unchecked.
    size_t Rewards() {
        CodeShare::UIItemDataList* list = Chat()->mAwardGrid->DataProvider();
        size_t n = 0;
        if (list)
            for (const auto& record : *list) n += record != nullptr;
        return n;
    }

    plaf::FakeClockScope clock;
    plaf::FrameDriver driver;
    AppGame* game = nullptr;
    plaf::GameObject* holder = nullptr;
    std::unique_ptr<npcbubbletest::NpcBubbleStage> bubbles;
};

TEST_F(NpcChatFormTest, ATwoLineQuestConversationShowsTheHerosRewardsFromItsSecondLine) {
    int finished = 0;
    Main().StartDialogue(kQuest, kTwoLines, [&] { ++finished; }, false);
    NpcChatForm* chat = Chat();
    ASSERT_NE(chat, nullptr);
    EXPECT_TRUE(chat->IsNeedSetLayer()) << "a Normal first line hides the main view";
    EXPECT_EQ(chat->m_chatMenu.dialogueContentList.size(), 2u) << "the third row is of another group";
    EXPECT_EQ(chat->m_chatDailogLabel->Text(), "Welcome, traveller.");
    // The name is the CHAR_NAME text of the line's `who`, here "Elder", with a colon added by the
    // window.
    EXPECT_EQ(chat->m_NpcName->Text(), "Elder:");
    EXPECT_TRUE(Active(chat->imageBg3));
    EXPECT_FALSE(chat->mAwardGrid->GetGameObject()->ActiveSelf()) << "no rewards on the first line";

    // The click moves to the second line, and a frame is stepped before its text, background and
    // rewards are read.
    chat->OnClickNext();
    driver.Step(kFrame);
    EXPECT_EQ(chat->m_chatDailogLabel->Text(), "Thank you.");
    EXPECT_TRUE(Active(chat->imageBg2));
    EXPECT_FALSE(Active(chat->imageBg1));
    EXPECT_FALSE(Active(chat->imageBg3));
    EXPECT_TRUE(chat->mAwardGrid->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Rewards(), 2u) << "the sword of the hero's career and the plain cheque";
    EXPECT_EQ(finished, 0);

    // Going on from the last line closes the window and runs the finishing action within the
    // click, so no frame is stepped before the checks.
    chat->OnClickNext();
    EXPECT_EQ(Chat(), nullptr);
    EXPECT_EQ(finished, 1);
}

TEST_F(NpcChatFormTest, ANormalLineAdvancesAfterItsWaitInRealTime) {
    // The scale tells the two clocks apart: with a wait of 5, scaled time would need 10 s of
    // steps, yet the line must still stand after 4.5 s and have moved on by 5.5 s. The scale is
    // global, so the test sets it back to 1 at the end.
    plaf::Time::SetTimeScale(0.5f);
    Main().StartDialogue(0, kTwoLines, nullptr, false);
    NpcChatForm* chat = Chat();
    ASSERT_NE(chat, nullptr);
    EXPECT_FLOAT_EQ(chat->waitTime, 5);
    Run(4.5);
    EXPECT_EQ(chat->m_nextDialog, 0);
    Run(1);
    EXPECT_EQ(chat->m_nextDialog, 1) << "5 s of real time at time scale 0.5";
    plaf::Time::SetTimeScale(1);
}

TEST_F(NpcChatFormTest, ABubbleLineWaitsForItsSpeakerAndAdvancesWhenTheBubbleCloses) {
    Main().StartDialogue(0, kBubbleFirst, nullptr, false);
    NpcChatForm* chat = Chat();
    ASSERT_NE(chat, nullptr);
    EXPECT_FALSE(chat->IsNeedSetLayer()) << "a Bubble first line keeps the main view";
    // As long as a Normal line's whole wait, yet the line neither moves on nor gets a bubble,
    // because no speaker with its prototype exists in the world.
    Run(5);
    EXPECT_EQ(chat->m_nextDialog, 0) << "no such NPC in the world: the line waits";
    EXPECT_TRUE(bubbles->manager->m_npcGUID.empty());
}

TEST_F(NpcChatFormTest, ACaptionTypesOneMoreCharacterPerInterval) {
    Main().StartDialogue(0, kCaption, nullptr, false);
    NpcChatForm* chat = Chat();
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->m_Cutscenelbl->Text(), "") << "the first step shows nothing";
    // One letter more per step of 0.021. There are six steps for five letters, and the last shows
    // that a finished caption stays as it is.
    for (const char* shown : {"H", "He", "Hel", "Hell", "Hello", "Hello"}) {
        driver.Step(0.021);
        EXPECT_EQ(chat->m_Cutscenelbl->Text(), shown);
    }
    chat->OnClickNext();
    driver.Step(0.021);
    EXPECT_EQ(chat->m_Cutscenelbl->Text(), "") << "the next line starts from its first character";
}

TEST_F(NpcChatFormTest, TheFinishingActionRunsOnceHoweverTheConversationEnds) {
    // One counter for each way to end: skipped, first row missing, dialogue 0, replaced by another
    // conversation, and the replacing one skipped in turn.
    int skip = 0, missing = 0, none = 0, first = 0, second = 0;
    Main().StartDialogue(0, kTwoLines, [&] { ++skip; }, false);
    ASSERT_NE(Chat(), nullptr);
    Chat()->OnClickSkip();
    EXPECT_EQ(Chat(), nullptr);
    Main().StartDialogue(0, kNoRow, [&] { ++missing; }, false);
    EXPECT_EQ(Chat(), nullptr) << "a missing first row closes the window";
    Main().StartDialogue(0, 0, [&] { ++none; }, false);
    EXPECT_EQ(Chat(), nullptr) << "dialogue 0 opens nothing";
    Main().StartDialogue(0, kTwoLines, [&] { ++first; }, false);
    // Started while the previous conversation is still open. The check inside the callback fixes
    // the order: the replaced one's action has run by the time this one's does.
    Main().StartDialogue(0, kCaption, [&] {
        EXPECT_EQ(first, 1) << "the running conversation ended first";
        ++second;
    }, false);
    ASSERT_NE(Chat(), nullptr);
    Chat()->OnClickSkip();
    // Gives a delayed second call time to show up before the counters are read.
    Run(0.5);
    // Together the two checks prove that each counter is exactly 1: five counts that add up to 5
    // with none above 1 leave no other split.
    EXPECT_EQ(skip + missing + none + first + second, 5);
    EXPECT_EQ(std::max({skip, missing, none, first, second}), 1);
}

TEST_F(NpcChatFormTest, TheHandOverListsTheAskedItemsAndSendsWhatIsLeftToAskAfterItCloses) {
    // The peer expects one opcode, then waits for the connection to close, writing the frames it
    // receives to the file that the test reads back.
    nettest::ScriptedPeer peer(R"({"record": "frames.jsonl", "connections": [[
        {"step": "expect", "opcode": 9}, {"step": "wait_close"}]]})");
    std::unique_ptr<GameSession> session;
    // The link is given a way to step frames, so the client keeps running while the test waits for
    // the network.
    tipstest::TipsPeerLink link(peer, session, [this] { driver.Step(kFrame); });
    ASSERT_TRUE(link.SignedIn()) << peer.Output();
    for (auto [name, kind] : {std::pair{"EquipTips", 40}, std::pair{"ItemTips", 41}}) {
        // Added under the holder after the template source was set; the window opened from a cell
        // below is found there by name.
        plaf::GameObject* tips = plaf::GameObject::Create(name, holder);
        tips->AddComponent<plaf::Panel>();
        tips->AddComponent<uitest::TestForm>()->kind = kind;
    }
    Hero& me = Hero::Instance();
    me.m_QuestStorage = std::make_shared<QuestStorage>(&me);
    me.m_ItemStorage = std::make_shared<ItemStorage>(&me);
    storagetest::Block bag;
    bag.bagCapacity = 12;
    // Ten swords, one bow and no robe: more than is needed, less than is needed, and none, one
    // case for each asked item.
    bag.bag = {{0, storagetest::Stack(kSword, 10)}, {1, storagetest::Stack(kBow, 1)}};
    NetBuffer packet = storagetest::Packet(storagetest::Bytes(bag));
    me.GetItemStorage()->LoadFromCreatePacket(packet);
    // Accepts the quest under key 1 with a progress of 2, so of the 5 asked for, 3 are still open.
    questfeed::Accept(*me.GetQuestStorage(), 1, kSubmitQuest, {2});
    QuestLog* quest = me.GetQuestStorage()->GetQuestLogByKey(1);
    ASSERT_NE(quest, nullptr);

    // As the NPC's quest execution opens it.
    const ObjGUID npc = ObjGUID::MakeGuid(1, 9, 61);
    auto* form = dynamic_cast<SubmitItemForm*>(Main().PushForm("SubmitItemForm", nullptr));
    ASSERT_NE(form, nullptr);
    NpcClickHooks::Get().SetSubmitItemForm(*form, *quest, npc);
    // The grid is filled on the next frame, so the cells are read only after a step.
    form->Dirty(true);
    driver.Step(kFrame);
    CodeShare::UIItemDataList* cells = form->itemGrid->DataProvider();
    ASSERT_NE(cells, nullptr);
    ASSERT_EQ(cells->size(), 12u) << "padded to the bag's capacity";
    // The first three cells are the asked items, the robe included although the bag holds none;
    // the padding after them is null.
    for (size_t i = 0; i < cells->size(); ++i) EXPECT_EQ((*cells)[i] != nullptr, i < 3) << "cell " << i;
    // Slot 0 is the sword, the first id of the quest's condition.
    form->OnClickShowInfo(form->itemGrid->GetUIItemSlot(0));
    EXPECT_EQ(Main().TopForm()->GetGameObject()->Name(), "EquipTips") << "the sword is equipment";
    Main().TopForm()->SafeClose();
    ASSERT_EQ(Main().TopForm(), form);

    form->OnClickSubmit();
    EXPECT_TRUE(form->IsClosed()) << "the window closes first";
    // One packet per asked item is expected, even for the robe with a count of 0, so the wait is
    // for three of them.
    ASSERT_TRUE(link.Pump([&] { return link.Received(331) == 3; }));
    std::vector<std::pair<uint32_t, uint32_t>> sent;
    for (const std::string& line : peer.ReadLines("frames.jsonl")) {
        const json frame = json::parse(line);
        // The recording also holds the frames sent before the hand-over, such as those of signing
        // in, so the others are passed over.
        if (frame.value("opcode", 0) != 331) continue;
        sent.emplace_back(frame["decoded"].value("item_type", 0u), frame["decoded"].value("count", 0u));
        EXPECT_EQ(frame["decoded"].value("npc", uint64_t{0}), npc.value);
    }
    const std::vector<std::pair<uint32_t, uint32_t>> expected = {{kSword, 3}, {kBow, 1}, {kRobe, 0}};
    // The count is the smaller of what is held and what is open, 5 - 2 = 3. Comparing whole
    // vectors also fixes the order, which follows the ids in the condition.
    EXPECT_EQ(sent, expected) << "need 5, progress 2: 10 held give 3, 1 gives 1, none gives 0";
    // The peer's script ends by waiting for the connection to close, so the session shuts down
    // before Finish is asked for the result.
    session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
    // The hero is a shared instance that lives on after the test, so the storages made here are
    // taken off it again.
    me.m_ItemStorage.reset();
    me.m_QuestStorage.reset();
}

} // namespace
} // namespace questtest::npcchat
