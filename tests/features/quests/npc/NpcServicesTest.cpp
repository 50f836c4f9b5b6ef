// The NPC services over a generated database: the function index (button order, shared
// lists, prototypes listed twice, teleport groups by type), the option cell by flag, and the
// windows the NPC click opens, run against the scripted game server where they send: the
// talk heartbeat and its closing false, the teleport with its career and level check, the
// barracks joins, the small talk's sizing, the function button's commands and the
// multi-function window's buttons, backgrounds, prices and PK reduction.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/MPETypes.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/ObjectDef.h"
#include "data/ObjectProperties.h"
#include "data/StringTextType.h"
#include "data/TextKey.h"
#include "data/ports/PromptPort.h"
#include "data/rows/NpcFunctionRows.h"
#include "data/rows/SpawnRows.h"
#include "features/quests/QuestsModule.h"
#include "features/quests/npc/ActivityInsideQueryForm.h"
#include "features/quests/npc/NpcDailogItemSlot.h"
#include "features/quests/npc/NpcFunctionChatForm.h"
#include "features/quests/npc/NpcMutifunctionChatForm.h"
#include "features/quests/npc/NpcNotEnoughConditionForm.h"
#include "features/quests/npc/NpcSmallChatForm.h"
#include "features/quests/npc/NpcTeleportChatForm.h"
#include "features/quests/npc/VarcasBarracksForm.h"
#include "features/quests/npc/zov_NpcFuncMgr.h"
#include "net/PeerHarness.h"
#include "platform/BuiltInArchive.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/Widget.h"
#include "ui/FormManager.h"
#include "ui/FormParamter.h"
#include "ui/MessageBox.h"
#include "ui/PlaceholderForm.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "ui/UiClasses.h"
#include "ui/UiModule.h"
#include "ui/UiRootSetUp.h"
#include "ui/WindowDump.h"
#include "world/Creature.h"
#include "world/CreatureTestSupport.h"
#include "world/Hero.h"
#include "world/HeroHooks.h"

namespace npcservicestest {

namespace {

using json = nlohmann::json;
// kNpc has three function rows to offer. kBare has a prototype but no function row, so it stands
// for an NPC with nothing to offer. kOther is named just by the locked row and the row of kind 30,
// so a click on it has rows to look at but none it may open.
constexpr uint32_t kNpc = 9201, kBare = 9202, kOther = 9203;
// Function rows (Id): the NPC's chat, shop and coachman, a locked one, one of kind 30.
constexpr uint32_t kChat = 10, kShop = 11, kCoach = 12, kLocked = 13, kHighKind = 14;
constexpr uint32_t kTwice = 20;  // names prototypes 5 and 7, and 5 twice
// Branch rows.
constexpr uint32_t kHello = 100, kShort = 101, kLong = 102, kShopBtn = 110, kFixOne = 111, kFixAll = 112,
                   kRefine = 113, kWnd = 114, kUnknown = 115, kCompose = 120, kWing = 121, kStore = 122, kReduce = 123,
                   kBag = 124, kGuildNew = 125;

// Builds one npc_function row. The first entry of params is the branch whose text the window
// shows, and the entries after it are its buttons, as in {kHello, kShopBtn}. param1 is the
// teleport group a coachman row looks up in limitless_transmit, and a nonzero locked marks the row
// as locked.
json Func(uint32_t id, std::vector<uint32_t> protos, uint32_t sort, CharFuncType type, std::vector<uint32_t> params,
          uint32_t param1 = 0, uint32_t locked = 0) {
    return {{"Id", id},          {"protoIDs", protos},  {"buttonSort", sort},
            {"funcType", static_cast<uint32_t>(type)}, {"funcLockID", locked}, {"funcParam1", param1},
            {"funcVParams1", params}};
}
// params is a command with an optional argument after a bar, such as "Wnd|5". The branch Id does
// double duty: it also keys the NPCFUNCTION_CHAT_DESC text that serves as talk text or button
// caption.
json Branch(uint32_t id, const std::string& params, uint32_t isClose = 0) {
    return {{"Id", id}, {"funcParams", params}, {"isClose", isClose}};
}
// A GlobalValue row carries its data in up to three columns, and the rows here use them
// differently: 47 has just the list, 143 just value and key, and 59 has prices in the list and two
// currency kinds in value and key.
json Global(uint32_t id, std::vector<uint32_t> values, uint32_t value = 0, uint32_t key = 0) {
    return {{"Id", id}, {"u32Vals", values}, {"value", value}, {"key", key}};
}
// A text of `lines` lines of one character each.
std::string Lines(int lines) {
    // The first line is there before the loop starts, so Lines(5) holds five characters and four
    // line breaks, with no break at the end that could add an empty line to the measured height.
    std::string text = "a";
    for (int i = 1; i < lines; ++i) text += "\na";
    return text;
}

// Fixture with a spawned NPC, a hero, a UI root and a client that stays unconnected until a test
// calls Connect. Windows open for real from the built-in templates, while the names asked for and
// the prompts shown are recorded, so a test can check both what was requested and what ended up on
// the stack.
class NpcServices : public creaturetest::CreatureFixture {
protected:
    nettest::Client client;
    // Window names in the order they were requested. A name is noted even when no template exists
    // for it, so an entry here does not prove that a window opened; the form stack tells that.
    std::vector<std::string> pushed;
    // Texts of the bubbling prompts, filled by the hook that SetUp installs. Tests clear it
    // between steps when they compare the whole list.
    std::vector<std::string> prompts;

    // The rows are tied together by Id: function rows name prototypes and branches, branches name
    // their texts, coachman rows name a transmit group, and transmit rows name a TeleportPoint. A
    // changed Id has to be followed through these tables and through the scripts that spell the
    // numbers out, such as 12 for kCoach.
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables, json& texts) override {
        layouts.push_back("creatures.layout");
        layouts.push_back("npc_functions.layout");
        layouts.push_back("spawns.layout");
        tables.push_back({"CharPrototype", json::array({creaturetest::Proto(kNpc, 0, 0), creaturetest::Proto(kBare, 0, 0)})});
        // The rows of kNpc are stored with buttonSort 3, 1, 2, so reading them in table order
        // gives a different list from sorting them. The two rows of kOther give two separate
        // reasons to be refused, the lock and the kind.
        tables.push_back(
            {"npc_function",
             json::array({Func(kChat, {kNpc}, 3, CharFuncType::Chat, {kHello}),
                          Func(kShop, {kNpc}, 1, CharFuncType::Shop, {kHello, kShopBtn}),
                          Func(kCoach, {kNpc}, 2, CharFuncType::Coachman, {kHello}, 7),
                          Func(kLocked, {kOther}, 1, CharFuncType::Chat, {kHello}, 0, 1),
                          Func(kHighKind, {kOther}, 2, static_cast<CharFuncType>(30), {kHello}),
                          Func(kTwice, {5, 7, 5}, 1, CharFuncType::Chat, {})})});
        tables.push_back({"npc_function_branch",
                          json::array({Branch(kHello, ""), Branch(kShort, ""), Branch(kLong, ""), Branch(kShopBtn, "Wnd|5"),
                                       Branch(kFixOne, "FixSingleItem|3"), Branch(kFixAll, "FixAllItem"),
                                       Branch(kRefine, "RefineStoneFrom"), Branch(kWnd, "Wnd|5"),
                                       Branch(kUnknown, "NoSuchWindow"), Branch(kCompose, "ComposeForm|1"),
                                       Branch(kWing, "ComposeWingForm"), Branch(kStore, "StoreForm|2"),
                                       Branch(kReduce, "ReducePKValueWindow"), Branch(kBag, "FixSingleItem", 1),
                                       Branch(kGuildNew, "WarAllianceCreateForm")})});
        // Teleport group 4 of types 2, 1, 2 in ID order; the coachman's row 7000.
        tables.push_back({"limitless_transmit",
                          json::array({{{"ID", 4001}, {"transmitGroup", 4}, {"transmitType", 2}},
                                       {{"ID", 4002}, {"transmitGroup", 4}, {"transmitType", 1}},
                                       {{"ID", 4003}, {"transmitGroup", 4}, {"transmitType", 2}},
                                       {{"ID", 7000}, {"transmitGroup", 7}, {"transmitPlace", 55},
                                        {"vocation", {1, 2, 3}}, {"levelReq", {30, 40, 50}}},
                                       {{"ID", 8000}, {"transmitGroup", 8}, {"transmitPlace", 55},
                                        {"vocation", {2}}, {"levelReq", {30}}}})});
        // Row 55 is the place that both coachman transmit rows lead to, and the teleport_point the
        // server script expects.
        tables.push_back({"TeleportPoint", json::array({{{"Id", 55}, {"name", "gate"}}})});
        // Red-name phases from 100, prices 0, 10, 20 ...; currency 13 paid, 11 named instead; guild levels 30/20.
        tables.push_back({"GlobalValue", json::array({Global(47, {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}),
                                                     Global(59, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, 13, 11),
                                                     Global(143, {}, 30, 20)})});
        // Branch texts live under their own text type, keyed by branch Id, apart from the
        // CLIENT_TEXT entries added further down.
        const auto desc = [](uint32_t id) { return textkey::Make(STRING_TEXT_TYPE_QIR::NPCFUNCTION_CHAT_DESC, id); };
        texts.push_back(Text(desc(kHello), "Hello there."));
        // Five lines measure 100 high and the 35 lines below measure 700, which is 20 a line. The
        // short text fits inside the small talk's scroll area and the long one does not.
        texts.push_back(Text(desc(kShort), Lines(5)));
        texts.push_back(Text(desc(kLong), Lines(35)));
        texts.push_back(Text(desc(kShopBtn), "Shop"));
        texts.push_back(Text(desc(kStore), "Store"));
        texts.push_back(Text(desc(kReduce), "Atone"));
        texts.push_back(Text(textkey::Make(STRING_TEXT_TYPE::CHAR_NAME, kNpc), "Ferryman"));
        // The captions and prompts are short made-up words, so a failed check shows at once which
        // text was picked. {0} and {1} are filled in by the code under test, as in "Pay 10 ..."
        // for a cost of 10.
        for (auto [id, text] : std::vector<std::pair<uint32_t, std::string>>{
                 {6356, "Level too low"}, {4507, "Compose"}, {15608, "Too red"}, {15609, "Pay {0} {1}?"},
                 {15610, "PK lowered"}, {15614, "No {0}: use {1}?"}, {18215, "Nothing to lower"},
                 {2226, "Buy"}, {2225, "Cancel"}, {1698, "Guild level"}, {17900, "Barracks"}, {17901, "B0"},
                 {17902, "B1"}, {17903, "B2"}, {17904, "Lounge"}, {17905, "L0"}, {17906, "L1"}})
            texts.push_back(Text(textkey::Make(STRING_TEXT_TYPE::CLIENT_TEXT, id), text));
    }

    // The base fixture comes first because the spawn needs its world and tables. The classes,
    // modules and template sources are then in place before the UI root is built and before a
    // window can be pushed.
    void SetUp() override {
        CreatureFixture::SetUp();
        CodeShare::RegisterUiClasses();
        UiModule::Uninstall();
        QuestsModule::Install();
        // The hook captures this fixture, so TearDown has to clear the port; left in place it
        // would point at a fixture that is gone.
        PromptPort::Get().PopPromptBubblingBox = [this](const std::string& text, bool) { prompts.push_back(text); };
        plaf::BuiltInArchive::SetArchivePath(UI_BUILTIN_ARCHIVE);
        // The noting source stands before the built-in one so that it sees a name first. In the
        // other order a window found among the built-in templates could open without being noted.
        uitest::UseTemplates({uitest::NoteNames(pushed), uitest::BuiltInTemplates()});
        uitest::MakeUiRoot();
        npc = Spawn(7, kNpc);
        npc->m_Creature->SetS32Value(31, 1);  // neutral race
        // Level 40 with career 2 is exactly what the coachman's row 7000 asks for, so a test that
        // wants a refusal has to lower the level itself.
        SetHero(40, 2);
    }
    // Windows are closed first, while the module, the prompt port, the hero hooks and the template
    // source that they may use on closing are still there. The base fixture goes last, the reverse
    // of SetUp.
    void TearDown() override {
        CloseAll();
        QuestsModule::Uninstall();
        PromptPort::Get().Clear();
        HeroHooks::Get().Clear();
        CodeShare::FormManager::SetTemplateSource(nullptr);
        UiModule::Uninstall();
        CreatureFixture::TearDown();
    }

    // Sets level, career and PK value together on the single Hero instance. Leaving out pk writes
    // 0, so a call that means to change just the level also wipes the PK value. An open window
    // keeps its old price until GetCost runs again.
    static void SetHero(int32_t level, int32_t career, int64_t pk = 0) {
        ::Hero& hero = ::Hero::Instance();
        // The hero needs a controller pointer that is not null, and the address of this int serves
        // as one. The hook below ignores its argument and returns the hero, so nothing has to be
        // read through the pointer; static storage keeps the address valid between tests.
        static int controllerStand = 0;
        hero.Controller(reinterpret_cast<HeroController*>(&controllerStand));
        HeroHooks::Get().ControllerUnit = [](const HeroController&) -> const Unit* { return &::Hero::Instance(); };
        hero.SetS32Value(static_cast<uint32_t>(ObjectDef::UNIT_PROPERTIES::UNIT_FIELD_LEVEL), level);
        hero.SetS32Value(static_cast<uint32_t>(ObjectDef::PLAYER_PROPERTIES::PLAYER_FIELD_CAREER), career);
        hero.SetS64Value(ObjectDef::S64CURRENCY(CurrencyType::SlaughterValue), pk);
    }
    // Waits for exactly the first connect, so it fits one connection for each client. An ASSERT in
    // a helper returns from the helper alone: after a failure here the calling test still runs on.
    void Connect(nettest::ScriptedPeer& peer) {
        client.session->ConnectServer("127.0.0.1", peer.Port());
        ASSERT_TRUE(client.PumpUntil([&] { return client.connects == 1; })) << peer.Output();
    }
    // Dereferences the instance without a check, so the UI root must exist. CloseAll tests for
    // null itself before it comes here, since it also runs from TearDown.
    static CodeShare::UIMainLayer& Main() { return *CodeShare::UIMainLayer::Instance(); }
    // Gives null when the top form is of another class, which lets the tests use it both to fetch
    // a window and to show that it is no longer on top.
    template <class W> static W* Top() { return dynamic_cast<W*>(Main().TopForm()); }
    // Opens a window directly, without the NPC click, so a test can choose the row and the
    // arguments. Step(0) runs a frame without moving game time, so timers do not advance before
    // the caller looks at the window.
    CodeShare::Form* Push(const std::string& name, CodeShare::FormParamterPtr params) {
        CodeShare::Form* form = Main().PushForm(name, std::move(params));
        Step(0);
        return form;
    }
    // The window the click opens for one function row, with the NPC.
    template <class W> W* Open(const std::string& name, uint32_t functionId, bool talkPause = false) {
        // std::any_cast matches the stored type exactly, so the const on both pointers is part of
        // what is passed. A plain Creature* in the std::any would be another type to a reader
        // asking for const Creature*. talkPause is false by default, and the scripts of tests that
        // open windows this way list no heartbeat.
        const npc_function* f = DBMgr::Instance().tblNpcFunction->GetEntry(functionId);
        const ::Creature* creature = npc->m_Creature.Get();
        return dynamic_cast<W*>(
            Push(name, std::make_shared<CodeShare::FormParamter>(std::any(creature), std::any(f), std::any(talkPause))));
    }
    // Pops the forms straight off the stack and does not go through a window's OnClickClose. Work
    // done just by the close button is therefore skipped, and the background test relies on that
    // difference.
    void CloseAll() {
        if (!CodeShare::UIMainLayer::Instance()) return;
        while (Main().GetFormStackNum() > 0) Main().PopForm();
        Step(0);
    }
    static std::string LabelText(const plaf::Ref<plaf::Label>& label) { return label ? label->Text() : "<none>"; }
    // Calls the button's response directly instead of sending a click through the input. The named
    // child must exist and carry a MessageButton, as neither lookup is checked.
    static void Press(MessageBox& box, const char* button) {
        box.ButtonPanel->FindChild(button)->GetComponent<MessageButton>()->OnClickResponsed();
    }

    CreatureController* npc = nullptr;
};


} // namespace

// Checks the index without any window. Lists are compared as objects as well as by content: a
// prototype with functions gets the same list again, while one without gets a fresh empty list, so
// callers never receive null in either case.
TEST_F(NpcServices, TheIndexListsRowsInButtonOrderAndGroupsTeleportsByType) {
    zov_NpcFuncMgr& index = zov_NpcFuncMgr::Instance();
    const auto first = index.GetNpcFuncByNpcProtoID(kNpc);
    std::vector<uint32_t> ids;
    for (const npc_function* f : *first) ids.push_back(f->Id);
    EXPECT_EQ(ids, (std::vector<uint32_t>{kShop, kCoach, kChat})) << "buttonSort 1, 2, 3";
    EXPECT_EQ(index.GetNpcFuncByNpcProtoID(kNpc), first) << "the same list object";

    const auto none = index.GetNpcFuncByNpcProtoID(kBare);
    EXPECT_TRUE(none->empty());
    EXPECT_NE(index.GetNpcFuncByNpcProtoID(kBare), none) << "a new empty list each time";
    EXPECT_FALSE(index.HasNpcFuncByNpcProtoID(kBare));
    EXPECT_TRUE(index.HasNpcFuncByNpcProtoID(kNpc));

    // Row kTwice names the prototypes 5, 7, 5. The index adds the row once for each mention, which
    // gives two entries under 5 and one under 7.
    EXPECT_EQ(index.GetNpcFuncByNpcProtoID(5)->size(), 2u) << "named twice: listed twice";
    ASSERT_EQ(index.GetNpcFuncByNpcProtoID(7)->size(), 1u);
    EXPECT_EQ(index.GetNpcFuncByNpcProtoID(7)->front()->Id, kTwice);

    // A bare row is enough here because the lookup goes by funcParam1, the group number.
    npc_function group;
    group.funcParam1 = 4;
    std::vector<uint32_t> transmits;
    for (const limitless_transmit* t : index.GetTransmitListByNpcFuncData(group)) transmits.push_back(t->ID);
    // Group 4 is read as 4001 of type 2, 4002 of type 1, 4003 of type 2. Types keep the order in
    // which they first appear, so 4003 moves up beside 4001 and 4002 comes last, rather than the
    // types being sorted by number.
    EXPECT_EQ(transmits, (std::vector<uint32_t>{4001, 4003, 4002})) << "type 2 first met, then type 1";
    group.funcParam1 = 99;
    EXPECT_TRUE(index.GetTransmitListByNpcFuncData(group).empty());
}

// Builds the option cell by hand from a label, a sprite and an icon object, so that its refresh
// can be checked without a template. One cell serves all the cases, so its state is reset at the
// top of each pass.
TEST_F(NpcServices, TheOptionCellCaptionsByFlagAndMovesAnUnlistedFlagsLabelToTheOrigin) {
    plaf::GameObject* cell = plaf::GameObject::Create("cell");
    auto* slot = cell->AddComponent<NpcDailogItemSlot>();
    plaf::GameObject* name = plaf::GameObject::Create("name", cell);
    slot->m_lblName = plaf::Ref<plaf::Label>(name->AddComponent<plaf::Label>());
    plaf::GameObject* status = plaf::GameObject::Create("status", cell);
    slot->m_sprStatus = plaf::Ref<plaf::Sprite>(status->AddComponent<plaf::Sprite>());
    plaf::GameObject* icon = plaf::GameObject::Create("icon", cell);
    slot->m_questIconObject = plaf::Ref<plaf::GameObject>(icon);

    struct Case {
        NpcPrototype::NPCFlags flag;
        uint32_t extValue;
        std::string label;
        bool statusShown;
    };
    const std::string normal = DataManager::GetText4UI(6053);
    // The cases cover three outcomes: a flag with a caption, a flag that keeps the label but shows
    // the sprite, and a flag that keeps the label and hides the sprite. NORMAL_FUNC appears twice
    // because extValue decides: with 1 it takes text 6053, with 0 the label is left alone. The
    // arena vendor joins common names 2 and 31 in that order.
    for (const Case& c : {Case{NpcPrototype::UNIT_NPC_FLAG_VENDER, 0, DataManager::GetCommonName(30), true},
                          Case{NpcPrototype::UNIT_NPC_FLAG_NORMAL_FUNC, 1, normal, true},
                          Case{NpcPrototype::UNIT_NPC_FLAG_NORMAL_FUNC, 0, "kept", true},
                          Case{NpcPrototype::UNIT_NPC_FLAG_ARENA_VENDOR, 0,
                               DataManager::GetCommonName(2) + DataManager::GetCommonName(31), true},
                          Case{NpcPrototype::UNIT_NPC_FLAG_GANG_VENDOR, 0, "kept", true},
                          Case{NpcPrototype::UNIT_NPC_FLAG_QUEST, 0, "kept", false},
                          Case{static_cast<NpcPrototype::NPCFlags>(32768), 0, "kept", false}}) {
        // "kept" is a marker: finding it afterwards proves that the refresh did not write to the
        // label.
        slot->m_lblName->SetText("kept");
        name->GetTransform().SetLocalPosition({5, 6, 0});
        // The sprite starts in the opposite state from the expected one and the icon starts
        // visible. A refresh that did nothing would therefore fail instead of passing by chance.
        status->SetActive(!c.statusShown);
        icon->SetActive(true);
        auto data = std::make_shared<UINpcDailogItemData>();
        data->flags = c.flag;
        data->npcPro = std::make_shared<NpcPrototype>();
        data->npcPro->extValue = c.extValue;
        slot->SetItemData(data);
        // The data must be set before the cell is marked dirty and stepped, because the checks
        // below read what this frame has drawn.
        slot->Dirty(true);
        Step(0);
        EXPECT_EQ(slot->m_lblName->Text(), c.label) << c.flag;
        EXPECT_EQ(status->ActiveSelf(), c.statusShown) << c.flag;
        EXPECT_FALSE(icon->ActiveSelf());
        const plaf::Vector3 at = name->GetTransform().LocalPosition();
        // The label starts at (5, 6), so reaching the origin takes a real move, and staying away
        // from it is checked for the cells whose sprite is shown.
        EXPECT_EQ(at.x == 0 && at.y == 0, !c.statusShown) << "the label moves to the origin with the sprite hidden";
    }
}

// The one test that goes through the NPC click itself, from the function index to the stacked
// windows and the talk messages they send. Heartbeats depend on game time, so the lengths of the
// steps are part of the script: changing them changes how many messages the server must expect.
TEST_F(NpcServices, AClickOpensTheWindowsInButtonOrderAndEachKeepsTheTalkAlive) {
    const std::string guid = std::to_string(npc->m_Creature->Guid().value);
    nettest::ScriptedPeer peer(R"({"steps": [
        {"step": "expect", "opcode": 9},
        {"step": "expect", "opcode": 144, "checks": {"npc": )" + guid + R"(, "talking": true}},
        {"step": "expect", "opcode": 144, "checks": {"talking": true}},
        {"step": "expect", "opcode": 144, "checks": {"talking": true}},
        {"step": "expect", "opcode": 144, "checks": {"talking": true}},
        {"step": "expect", "opcode": 144, "checks": {"talking": true}},
        {"step": "expect", "opcode": 144, "checks": {"talking": true}},
        {"step": "expect", "opcode": 144, "checks": {"talking": false}},
        {"step": "close"}]})");
    Connect(peer);
    // Set before the click, because the windows learn at opening whether the NPC pauses to talk.
    // Without it they would be opened like those from Open, whose tests expect no message 144.
    npc->m_Creature->SetS32Value(30, static_cast<int32_t>(CreatureController::kFlagTalkPause));
    npc->OnClickFunction();
    Step(0);
    // Shop, coachman and chat have buttonSort 1, 2 and 3, and each kind has its own window class.
    // The chat comes last and so ends up on top.
    EXPECT_EQ(pushed, (std::vector<std::string>{"NpcFunctionChatForm", "NpcTeleportChatForm", "NpcSmallChatForm"}));
    const std::string dump = CodeShare::WindowDump::Dump();
    const size_t shop = dump.find("NpcFunctionChatForm kind=1024"), coach = dump.find("NpcTeleportChatForm kind=1022"),
                 chat = dump.find("NpcSmallChatForm kind=1023");
    // Checking chat alone is enough. find returns npos, the largest size_t, for a missing name, so
    // once chat is found, shop < coach < chat can hold just when the other two were found as well.
    ASSERT_NE(chat, std::string::npos) << dump;
    EXPECT_TRUE(shop < coach && coach < chat) << "the last on top:\n" << dump;
    auto* small = Top<NpcSmallChatForm>();
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(LabelText(small->npcName), "Ferryman");
    EXPECT_EQ(LabelText(small->contentLbl), "Hello there.");

    // Three windows, each on game time: one heartbeat each at once, one more each a second on.
    Step(0.5);
    // 0.5 and 0.6 add up to 1.1 seconds, past the one-second interval once but not twice. With the
    // three messages at opening that makes the six talking messages of the script.
    Step(0.6);
    // Closes the top window by its button and leaves the other two to CloseAll. The script then
    // waits for a talking message of false before it hangs up.
    small->OnClickClose();
    Step(0);
    EXPECT_EQ(Top<NpcTeleportChatForm>() != nullptr, true) << "the small talk closed";
    CloseAll();
    ASSERT_TRUE(peer.Finish()) << peer.Output();

    // A locked row and a kind above 23 open nothing.
    pushed.clear();
    // This creature is made neutral like the first one, so its race cannot be the reason that
    // nothing opens; what is left is the lock on one row and kind 30 on the other.
    CreatureController* other = Spawn(8, kOther);
    other->m_Creature->SetS32Value(31, 1);
    other->OnClickFunction();
    Step(0);
    EXPECT_TRUE(pushed.empty());
}

// Two parts: the small talk's size for a text that fits and one that does not, then the commands
// behind the function button. The second part needs the server, since one of the commands sends a
// message instead of opening a window.
TEST_F(NpcServices, TheSmallTalkSizesToItsTextAndTheFunctionButtonRunsItsCommand) {
    struct Case {
        uint32_t text;
        int background, area;
        plaf::UiPivot pivot;
    };
    // The text of 100 fits in the area of 202 and is centred. The text of 700 is taller than the
    // area of 642, so it is pinned to the top and scrolling starts at its first line. Background
    // and area grow together, from 460 to 900 and from 202 to 642, which keeps 258 between them.
    for (const Case& c : {Case{kShort, 460, 202, plaf::UiPivot::Center}, Case{kLong, 900, 642, plaf::UiPivot::Top}}) {
        // The arguments carry the address of this local row, so the window must be closed before
        // the pass ends. CloseAll at the bottom of the loop sees to that.
        npc_function row;
        row.funcType = static_cast<uint32_t>(CharFuncType::Chat);
        row.funcVParams1 = {c.text};
        const ::Creature* creature = npc->m_Creature.Get();
        auto* small = dynamic_cast<NpcSmallChatForm*>(Push(
            "NpcSmallChatForm", std::make_shared<CodeShare::FormParamter>(std::any(creature), std::any(static_cast<const npc_function*>(&row)), std::any(false))));
        ASSERT_NE(small, nullptr);
        EXPECT_EQ(small->contentLbl->height, c.text == kShort ? 100 : 700);
        EXPECT_EQ(small->m_bg->height, c.background);
        EXPECT_EQ(small->m_scrollSize->height, c.area);
        EXPECT_EQ(small->m_scrollView->contentPivot, c.pivot);
        CloseAll();
    }

    // Repairing everything without a prompt goes straight to the server (94).
    nettest::ScriptedPeer peer(R"({"steps": [
        {"step": "expect", "opcode": 9},
        {"step": "expect", "opcode": 94},
        {"step": "close"}]})");
    Connect(peer);
    // One command string with the window it should ask for. The part after the bar does not choose
    // the window: "FixSingleItem" and "FixSingleItem|3" both lead to RoleBagForm.
    struct Command {
        std::string args;
        std::string opened;  // "" for none
    };
    for (const Command& c : {Command{"FixSingleItem", "RoleBagForm"}, Command{"FixSingleItem|3", "RoleBagForm"},
                             Command{"FixAllItem", ""}, Command{"RefineStoneFrom", "RefineStoneFrom"},
                             Command{"Wnd|5", "Wnd"}, Command{"NoSuchWindow", "NoSuchWindow"}}) {
        // Opened anew for each command, because a click closes the window before it runs the
        // command.
        auto* window = Open<NpcFunctionChatForm>("NpcFunctionChatForm", kShop);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->args, "Wnd|5") << "from the branch row";
        EXPECT_EQ(LabelText(window->btnLbl), "Shop");
        window->args = c.args;
        // Opening the function window has itself noted a name, so the list is cleared after Open
        // and before the click.
        pushed.clear();
        CodeShare::FormParamterPtr seen;
        window->OnClickOpenWindow();
        Step(0);
        EXPECT_EQ(Top<NpcFunctionChatForm>(), nullptr) << "closed first: " << c.args;
        EXPECT_EQ(pushed, c.opened.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.opened}) << c.args;
        // The name was noted as requested, yet the stack is empty: the function window had already
        // closed and nothing took its place.
        if (c.opened == "NoSuchWindow") {
            EXPECT_EQ(Main().GetFormStackNum(), 0) << "no template: nothing opens";
        }
        CloseAll();
    }
    ASSERT_TRUE(peer.Finish()) << peer.Output();
}

TEST_F(NpcServices, CommandArgumentsAreTheNpcOrTheWholeCommand) {
    // A template source that records the arguments of the pushed stand-in windows.
    std::vector<CodeShare::FormParamterPtr> args;
    plaf::GameObject* holder = plaf::GameObject::Create("_templates");
    holder->SetActive(false);
    plaf::GameObject* standIn = plaf::GameObject::Create("StandIn", holder);
    standIn->AddComponent<plaf::Panel>();
    standIn->AddComponent<CodeShare::PlaceholderForm>();
    const std::map<std::string, plaf::GameObject*> standIns{{"RoleBagForm", standIn}, {"Wnd", standIn}};
    uitest::UseTemplates({uitest::NoteNames(pushed), uitest::CodeTemplates(standIns), uitest::BuiltInTemplates()});
    const auto lastArg = [&]() { return dynamic_cast<CodeShare::PlaceholderForm*>(Main().TopForm())->lastArg; };
    auto* window = Open<NpcFunctionChatForm>("NpcFunctionChatForm", kShop);
    window->args = "FixSingleItem|3";
    window->OnClickOpenWindow();
    Step(0);
    ASSERT_NE(Top<CodeShare::PlaceholderForm>(), nullptr);
    // For the repair command the window gets the NPC's GUID, and the "3" is not what arrives as
    // the first argument. any_cast throws if another type was stored, so this checks the type
    // along with the value.
    EXPECT_EQ(std::any_cast<ObjGUID>(lastArg()->mArg0), npc->m_Creature->Guid());
    CloseAll();
    // A second window is needed because the first closed on its click. Its args are left as they
    // came from the branch row, "Wnd|5".
    window = Open<NpcFunctionChatForm>("NpcFunctionChatForm", kShop);
    window->OnClickOpenWindow();
    Step(0);
    ASSERT_NE(Top<CodeShare::PlaceholderForm>(), nullptr);
    EXPECT_EQ(std::any_cast<std::string>(lastArg()->mArg0), "Wnd|5");
    EXPECT_FALSE(lastArg()->mArg1.has_value()) << "the whole command is the only argument";
}

// Row 7000 lists careers 1, 2, 3 with levels 30, 40, 50, so career 2 needs 40. Four presses
// follow: refused at 39, sent at 40, ignored for an unlisted career, and sent where the level list
// is too short. The two sent ones match the two messages 131 in the script.
TEST_F(NpcServices, TheTeleportChecksCareerAndLevelAndStaysOpen) {
    const std::string guid = std::to_string(npc->m_Creature->Guid().value);
    nettest::ScriptedPeer peer(R"({"steps": [
        {"step": "expect", "opcode": 9},
        {"step": "expect", "opcode": 131, "checks": {"npc": )" + guid + R"(, "npc_function": 12, "teleport_point": 55}},
        {"step": "expect", "opcode": 131, "checks": {"npc_function": 31, "teleport_point": 55}},
        {"step": "close"}]})");
    Connect(peer);
    SetHero(39, 2);
    auto* window = Open<NpcTeleportChatForm>("NpcTeleportChatForm", kCoach);
    ASSERT_NE(window, nullptr);
    window->OnClickConfirm();
    EXPECT_EQ(prompts, std::vector<std::string>{"Level too low"}) << "career 2 needs 40";
    // Exactly the required level is enough: 40 passes where 39 was refused.
    SetHero(40, 2);
    window->OnClickConfirm();
    EXPECT_EQ(Top<NpcTeleportChatForm>(), window) << "the window stays open";
    // Level 90 is above every entry in levelReq, so the career alone stops the teleport. It does
    // so silently: the count of prompts below stays at 1.
    SetHero(90, 4);
    window->OnClickConfirm();  // career 4 is not listed: nothing
    // Row 8000 lists career 2 with a one-entry levelReq: no level check for career 2.
    npc_function shortList;
    // The level is looked up by career, not by the career's place in vocation. Row 8000 has
    // vocation {2} and levelReq {30}; by place, career 2 would need 30 and level 1 would be
    // refused. The entry for career 2 would be the second, which does not exist, so the request is
    // sent.
    shortList.Id = 31;
    shortList.funcParam1 = 8;
    window->npcFunc = &shortList;
    SetHero(1, 2);
    window->OnClickConfirm();
    EXPECT_EQ(prompts.size(), 1u);
    ASSERT_TRUE(peer.Finish()) << peer.Output();
}

// A text taller than 150 moves every object below it down by d = the text's height - 150, each
// from its own row, and the background grows by d.
TEST_F(NpcServices, TheCoachmansLongTextMovesEveryObjectBelowItByTheSameStep) {
    // The row is built here because the coachman in the tables has a short text that would move
    // nothing.
    npc_function row;
    row.funcType = static_cast<uint32_t>(CharFuncType::Coachman);
    row.funcVParams1 = {kLong};
    const ::Creature* creature = npc->m_Creature.Get();
    auto* window = dynamic_cast<NpcTeleportChatForm*>(Push(
        "NpcTeleportChatForm", std::make_shared<CodeShare::FormParamter>(std::any(creature), std::any(static_cast<const npc_function*>(&row)), std::any(false))));
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->objs.size(), 1u);
    plaf::GameObject* confirm = window->objs[0].Get();
    ASSERT_NE(confirm, nullptr);
    // Taken from the measured label rather than written as a number, so the checks hold for
    // whatever height the text gets. With a text 250 high, d would be 100, and an object at -130
    // would end at -230.
    const int d = window->contentLbl->height - 150;
    ASSERT_GT(d, 0);
    EXPECT_EQ(window->bgSpr->height, 400 + d);
    EXPECT_EQ(confirm->GetTransform().LocalPosition(), (plaf::Vector3{0, -130.0f - static_cast<float>(d), 0}));

    // Objects on different rows keep their distance: each moves by d from where it is.
    plaf::GameObject* second = plaf::GameObject::Create("second", confirm->Parent());
    window->objs.emplace_back(second);
    // The first opening has already moved the confirm button, and OnOpen moves objects from where
    // they stand. Both are put on known rows, 60 apart, before it runs again; the same distance
    // must remain afterwards.
    confirm->GetTransform().SetLocalPosition({0, -130, 0});
    second->GetTransform().SetLocalPosition({0, -190, 0});
    window->OnOpen();
    EXPECT_EQ(confirm->GetTransform().LocalPosition(), (plaf::Vector3{0, -130.0f - static_cast<float>(d), 0}));
    EXPECT_EQ(second->GetTransform().LocalPosition(), (plaf::Vector3{0, -190.0f - static_cast<float>(d), 0}));
    CloseAll();
}

// Three kinds of window that mostly show text. The not-enough window picks a text by state, the
// barracks window builds one by function kind and joins on confirm, and the query window shows the
// string it is handed.
TEST_F(NpcServices, NotEnoughBarracksAndQueryWindowsShowTheirTexts) {
    npc_function activity;
    // The three entries are told apart by state: too low a level shows the first, a wrong time the
    // second, a missing item the third. Three different texts make a mix-up visible.
    activity.funcVParams1 = {kHello, kShopBtn, kStore};
    const ::Creature* creature = npc->m_Creature.Get();
    for (auto [state, text] : std::vector<std::pair<NotEnoughConditionState, std::string>>{
             {NotEnoughConditionState::LvNotEnough, "Hello there."},
             {NotEnoughConditionState::TimeWrong, "Shop"},
             {NotEnoughConditionState::ItemNotEnough, "Store"}}) {
        // The argument order differs from the other NPC windows: function row, state, creature,
        // talk pause. The state is stored as the enum type itself, not as a number.
        auto* window = dynamic_cast<NpcNotEnoughConditionForm*>(
            Push("NpcNotEnoughConditionForm", std::make_shared<CodeShare::FormParamter>(std::any(static_cast<const npc_function*>(&activity)), std::any(state),
                                                                                        std::any(creature), std::any(false))));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(LabelText(window->contentLbl), text);
        EXPECT_EQ(LabelText(window->npcName), "Ferryman");
        EXPECT_TRUE(window->IsNeedSetLayer());
        CloseAll();
    }

    const std::string guid = std::to_string(npc->m_Creature->Guid().value);
    nettest::ScriptedPeer peer(R"({"steps": [
        {"step": "expect", "opcode": 9},
        {"step": "expect", "opcode": 862, "checks": {"npc": )" + guid + R"(}},
        {"step": "expect", "opcode": 863, "checks": {"npc": )" + guid + R"(}},
        {"step": "close"}]})");
    Connect(peer);
    struct Case {
        CharFuncType kind;
        std::string text;
    };
    // The text is a coloured title followed by its lines, with four line breaks between one part
    // and the next. Barracks has three lines and the lounge two. The Chat kind belongs to neither,
    // so it gives an empty text and a confirm that does nothing.
    for (const Case& c : {Case{CharFuncType::VarcasBarracks, "[00c64f]Barracks[-]\n\n\n\nB0\n\n\n\nB1\n\n\n\nB2"},
                          Case{CharFuncType::Lounge, "[00c64f]Lounge[-]\n\n\n\nL0\n\n\n\nL1"},
                          Case{CharFuncType::Chat, ""}}) {
        npc_function row;
        row.funcType = static_cast<uint32_t>(c.kind);
        auto* window = dynamic_cast<VarcasBarracksForm*>(Push(
            "VarcasBarracksForm", std::make_shared<CodeShare::FormParamter>(std::any(creature), std::any(static_cast<const npc_function*>(&row)), std::any(false))));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(LabelText(window->m_desLbl), c.text);
        EXPECT_EQ(LabelText(window->npcName), "Ferryman");
        window->OnClickConfirm();
        Step(0);
        // The barracks sends 862 and the lounge 863, in the order of the cases. For the Chat kind
        // the window must stay open, and the script has no third message for it.
        const bool joins = c.kind != CharFuncType::Chat;
        EXPECT_EQ(Top<VarcasBarracksForm>() == nullptr, joins) << "the confirm closes the window before joining";
        if (joins) {
            EXPECT_EQ(LabelText(window->m_desLbl), "") << "emptied on closing";
        }
        CloseAll();
    }
    ASSERT_TRUE(peer.Finish()) << peer.Output();

    // This window takes its text and a Creature pointer directly. The cast gives the null a
    // pointer type, so the argument is a Creature* that happens to be null rather than a
    // nullptr_t.
    auto* query = dynamic_cast<ActivityInsideQueryForm*>(
        Push("ActivityInsideQueryForm", std::make_shared<CodeShare::FormParamter>(std::string("Stay 3 more minutes?"),
                                                                                  static_cast<::Creature*>(nullptr))));
    ASSERT_NE(query, nullptr);
    EXPECT_EQ(LabelText(query->desLbl), "Stay 3 more minutes?");
    EXPECT_EQ(LabelText(query->npcName), "") << "no NPC in the world: no name";
    EXPECT_EQ(query->GetFormType(), CodeShare::FormType::FORM_TYPE_NONE);
    CloseAll();
    query = dynamic_cast<ActivityInsideQueryForm*>(
        Push("ActivityInsideQueryForm",
             std::make_shared<CodeShare::FormParamter>(std::string("Go on?"), npc->m_Creature.Get())));
    EXPECT_EQ(LabelText(query->npcName), "Ferryman");
}

// Covers how the buttons are collected from the branches, how the PK value gives a phase, a price
// and a lock, and how the lock treats different commands.
TEST_F(NpcServices, TheMultiFunctionWindowSharesOneComposeButtonAndPricesTheReductionByPhase) {
    npc_function row;
    row.funcType = static_cast<uint32_t>(CharFuncType::OpenMultiForm);
    // The first branch is the talk text, leaving three button branches. Compose and wing compose
    // share one button, captioned with client text 4507 and carrying the command of the first of
    // them, while the store keeps its own branch text.
    row.funcVParams1 = {kHello, kCompose, kWing, kStore};
    const ::Creature* creature = npc->m_Creature.Get();
    const auto open = [&]() {
        return dynamic_cast<NpcMutifunctionChatForm*>(Push(
            "NpcMutifunctionChatForm", std::make_shared<CodeShare::FormParamter>(std::any(creature), std::any(static_cast<const npc_function*>(&row)), std::any(false))));
    };
    auto* window = open();
    ASSERT_NE(window, nullptr);
    std::vector<std::string> buttons;
    for (const auto& data : window->itemDataList)
        if (auto button = std::dynamic_pointer_cast<CodeShare::FunctionBtnData>(data))
            buttons.push_back(button->btnName + "=" + button->args);
    EXPECT_EQ(buttons, (std::vector<std::string>{"Compose=ComposeForm|1", "Store=StoreForm|2"}));

    struct Price {
        int64_t pk;
        uint32_t cost;
        bool locked;
    };
    // The phase is the number of thresholds reached, and it indexes the prices 0, 10, 20 and so
    // on. PK 50 reaches none and costs 0; 100 counts as reached, giving phase 1 and 10; 250 gives
    // phase 2 and 20; 5000 passes all ten thresholds and takes the eleventh price, 100.
    for (const Price& p : {Price{50, 0, false}, Price{100, 10, false}, Price{250, 20, true}, Price{5000, 100, true}}) {
        SetHero(40, 2, p.pk);
        window->GetCost();
        EXPECT_EQ(window->costnum, p.cost) << p.pk;
    }
    // Phase 2: window buttons are refused, the repair words still work.
    SetHero(40, 2, 250);
    // The window works from the phase it last computed, so GetCost has to run after the hero's PK
    // value changes and before the press.
    window->GetCost();
    pushed.clear();
    prompts.clear();
    auto* grid = window->itemGrid.Get();
    window->OnSelectItem(grid->GetUIItemSlot(1));
    EXPECT_EQ(prompts, std::vector<std::string>{"Too red"});
    EXPECT_TRUE(pushed.empty());
    auto repair = std::make_shared<CodeShare::FunctionBtnData>();
    repair->args = "FixAllItem";
    // Slot 1 held the refused store button a moment ago. Giving the same slot a repair command
    // shows that the lock depends on the command and not on the slot.
    grid->GetUIItemSlot(1)->SetItemData(repair);
    prompts.clear();
    window->OnSelectItem(grid->GetUIItemSlot(1));
    // Counts just the lock's prompt, so a prompt from the repair itself would not fail the check.
    EXPECT_EQ(std::count(prompts.begin(), prompts.end(), "Too red"), 0) << "the repair is not locked";
    CloseAll();

    // Below phase 2 a press on the compose button (its cell in the built-in template) opens the
    // compose window with the whole command.
    SetHero(40, 2, 150);
    window = open();
    pushed.clear();
    // A click through the input, unlike the direct OnSelectItem calls above, so the wiring from
    // the cell to the window is checked too. PK 150 is phase 1, below the lock.
    plaf::UiInput::Click(window->itemGrid->GetUIItemSlot(0)->GetGameObject());
    Step(0);
    EXPECT_EQ(pushed, std::vector<std::string>{"ComposeForm"});
}

// Follows the reduction through its ways: nothing to lower, enough of the first currency with one
// box, and too little of it with a second box. The last two each end in one message 807. The
// server's answer is then played as an event.
TEST_F(NpcServices, ThePkReductionAsksOnceOrTwiceAndTheAnswerPricesAgain) {
    const std::string guid = std::to_string(npc->m_Creature->Guid().value);
    nettest::ScriptedPeer peer(R"({"steps": [
        {"step": "expect", "opcode": 9},
        {"step": "expect", "opcode": 807, "checks": {"npc": )" + guid + R"(}},
        {"step": "expect", "opcode": 807, "checks": {"npc": )" + guid + R"(}},
        {"step": "close"}]})");
    Connect(peer);
    npc_function row;
    row.funcType = static_cast<uint32_t>(CharFuncType::OpenMultiForm);
    row.funcVParams1 = {kHello, kReduce};
    const ::Creature* creature = npc->m_Creature.Get();
    SetHero(40, 2, 0);
    auto* window = dynamic_cast<NpcMutifunctionChatForm*>(Push(
        "NpcMutifunctionChatForm", std::make_shared<CodeShare::FormParamter>(std::any(creature), std::any(static_cast<const npc_function*>(&row)), std::any(false))));
    ASSERT_NE(window, nullptr);
    // kHello is the talk text, so the reduce button is the first slot. The window stays open
    // through the whole test, and this slot is pressed again and again.
    CodeShare::UIItemSlot* reduce = window->itemGrid->GetUIItemSlot(0);
    window->OnSelectItem(reduce);
    EXPECT_EQ(prompts, std::vector<std::string>{"Nothing to lower"});
    EXPECT_EQ(Top<MessageBox>(), nullptr) << "no box at PK 0";

    // Enough of currency 13 (diamonds): one box, its confirm sends.
    ::Hero& hero = ::Hero::Instance();
    SetHero(40, 2, 150);
    hero.SetS64Value(ObjectDef::S64CURRENCY(CurrencyType::Diamond), 100);
    // PK 150 is phase 1, so the price becomes 10 and the 100 diamonds cover it. Without this call
    // the window would still hold the price from PK 0.
    window->GetCost();
    window->OnSelectItem(reduce);
    Step(0);
    auto* box = Top<MessageBox>();
    ASSERT_NE(box, nullptr);
    // rfind with position 0 tests whether the text starts with "Pay 10 ". The currency name that
    // follows is left out of the check.
    EXPECT_EQ(box->m_Args->des.rfind("Pay 10 ", 0), 0u) << box->m_Args->des;
    EXPECT_TRUE(box->CanClose);
    Press(*box, "btn_confirm");
    Step(0);
    EXPECT_EQ(Top<MessageBox>(), nullptr) << "sent without a second box";

    // Too little: the switch-over box, whose confirm still sends.
    hero.SetS64Value(ObjectDef::S64CURRENCY(CurrencyType::Diamond), 0);
    window->OnSelectItem(reduce);
    Step(0);
    ASSERT_NE(Top<MessageBox>(), nullptr);
    // The price question comes first here too; the lack of diamonds shows just after its confirm,
    // which opens the second box instead of sending.
    Press(*Top<MessageBox>(), "btn_confirm");
    Step(0);
    box = Top<MessageBox>();
    ASSERT_NE(box, nullptr) << "the switch-over box";
    EXPECT_EQ(box->m_Args->des.rfind("No ", 0), 0u) << box->m_Args->des;
    Press(*box, "btn_confirm");
    Step(0);

    ASSERT_TRUE(peer.Finish()) << peer.Output();

    // The event of the server's answer (808): the prompt and a new price.
    SetHero(40, 2, 50);
    prompts.clear();
    // The event is put on the client's bus by hand, since the scripted server has already
    // finished. PumpUntil is still needed to have it delivered.
    client.bus->AddNewEvent(MPETypes::REDUCE_PK_LEVEL_SUCCESS);
    ASSERT_TRUE(client.PumpUntil([&] { return !prompts.empty(); }));
    EXPECT_EQ(prompts, std::vector<std::string>{"PK lowered"});
    // The price was 10 from PK 150. With PK 50 it is 0, and the test does not call GetCost itself,
    // so the event handler must have priced again.
    EXPECT_EQ(window->costnum, 0u);
}

// The window adds height when it opens and takes it off in OnClickClose. The background object
// outlives a closing, so the sizes depend on how the window was closed before.
TEST_F(NpcServices, BackgroundsGrowByButtonRowsAndTheCloseButtonShrinksThem) {
    npc_function row;
    row.funcType = static_cast<uint32_t>(CharFuncType::OpenMultiForm);
    row.funcVParams1 = {kHello, kStore, kReduce, kFixAll, kWnd, kGuildNew};  // five buttons, two per line
    const ::Creature* creature = npc->m_Creature.Get();
    const auto open = [&]() {
        return dynamic_cast<NpcMutifunctionChatForm*>(Push(
            "NpcMutifunctionChatForm", std::make_shared<CodeShare::FormParamter>(std::any(creature), std::any(static_cast<const npc_function*>(&row)), std::any(false))));
    };
    auto* window = open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->itemDataList.size(), 5u);
    const int cell = static_cast<int>(window->itemGrid->cellHeight);
    // Five buttons at two a line make three rows. The base height already covers one row, so two
    // cell heights are added to both backgrounds.
    EXPECT_EQ(window->bgs[0]->height, 420 + 2 * cell);
    EXPECT_EQ(window->bgs[1]->height, 380 + 2 * cell);
    // The close button takes the added rows off again, which returns both backgrounds to their
    // base heights before the next opening.
    window->OnClickClose();
    Step(0);
    EXPECT_EQ(window->bgs[0]->height, 420);
    EXPECT_EQ(window->bgs[1]->height, 380);

    window = open();
    // CloseAll pops the form without the close button, so the two added rows stay. The next
    // opening adds two more, which makes the four below.
    CloseAll();
    window = open();
    EXPECT_EQ(window->bgs[0]->height, 420 + 4 * cell) << "opened twice without the close button";
    CloseAll();

    // A guild button below global value 143's level prompts; one button keeps the height.
    SetHero(10, 2);
    // Changed in place, since open passes the address of this row. Level 10 is below both numbers
    // of global value 143, 30 and 20, so the guild button is refused.
    row.funcVParams1 = {kHello, kGuildNew};
    window = open();
    prompts.clear();
    window->OnSelectItem(window->itemGrid->GetUIItemSlot(0));
    EXPECT_EQ(prompts, std::vector<std::string>{"Guild level"});
}

// Replaces the window's phase and price tables with shorter ones and checks that price and lock
// still come out within their bounds.
TEST_F(NpcServices, ShortPhaseAndPriceTablesAreNotReadPastTheirEnds) {
    npc_function row;
    row.funcVParams1 = {kHello, kStore};
    const ::Creature* creature = npc->m_Creature.Get();
    auto* window = dynamic_cast<NpcMutifunctionChatForm*>(Push(
        "NpcMutifunctionChatForm", std::make_shared<CodeShare::FormParamter>(std::any(creature), std::any(static_cast<const npc_function*>(&row)), std::any(false))));
    ASSERT_NE(window, nullptr);
    GlobalValue prices;
    prices.u32Vals = {0, 7};
    // The window gets the address of the local prices, while the phases are assigned as a vector
    // in the loop.
    window->m_pvpValue = &prices;
    struct Case {
        std::vector<uint32_t> phases;
        int64_t pk;
        uint32_t cost;
        bool locked;
    };
    // Without phases any PK value is phase 0 and free. With {100}, PK 5000 is phase 1: price 7,
    // not locked. With {100, 200} it is phase 2, which locks, but the prices {0, 7} have no third
    // entry, so the last one, 7, is used.
    for (const Case& c : {Case{{}, 500, 0, false}, Case{{100}, 50, 0, false}, Case{{100}, 5000, 7, false},
                          Case{{100, 200}, 5000, 7, true}}) {
        window->RedNameValue = c.phases;
        SetHero(40, 2, c.pk);
        window->GetCost();
        EXPECT_EQ(window->costnum, c.cost) << c.pk;
        prompts.clear();
        pushed.clear();
        // The single button is the store, a window command, so a prompt here means that the lock
        // refused it.
        window->OnSelectItem(window->itemGrid->GetUIItemSlot(0));
        EXPECT_EQ(prompts.empty(), !c.locked) << c.pk;
    }
}

} // namespace npcservicestest
