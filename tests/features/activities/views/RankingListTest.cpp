// The ranking window against the scripted game server on 127.0.0.1: the level list's cells,
// medals and hint from a 286, a list reply of another sub-type left alone, the guild tab's
// 287 and its reply for a hero without a guild, and the details request of the selected
// player with its reply raising RANKPLAYERINFO; selecting a player dressing the model one
// frame later, reselecting doing nothing, and the unarmed pose.
#include "InstancePanelFixture.h"

#include <functional>
#include <map>
#include <memory>

#include "app/MPEventManager.h"
#include "app/StringBuilderManager.h"
#include "features/activities/RankRecords.h"
#include "features/activities/views/RankingListForm.h"
#include "features/activities/views/RankingListItemSlot.h"
#include "features/activities/views/RankingListViews.h"
#include "features/guild/guild/WarAllianceSignItemSlot.h"
#include "features/items/Item.h"
#include "features/items/ItemsModule.h"
#include "features/items/windows/BagSourceClasses.h"
#include "features/pets/attributes/AttributeWindows.h"
#include "features/pets/attributes/RankPackCharacterInfos.h"
#include "features/pets/attributes/RankPlayerAttributeForm.h"
#include "handlers/GameSessionHandler.h"
#include "platform/ComponentFactory.h"
#include "presentation/window_models/WindowModels.h"
#include "ui/ports/PresentationPort.h"
#include "ui/widgets/UICharacter3DModel.h"
#include "data/TextKey.h"

namespace instancepaneltest {

namespace {

class RankingWindow : public InstancePanel {
protected:
    void SetUp() override {
        InstancePanel::SetUp();
        // The guild list's flag cells.
        WarAllianceSignItemSlot::Register(plaf::ComponentFactory::Instance());
    }
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables, json& texts) override {
        InstancePanel::AddTables(layouts, tables, texts);
        layouts.push_back("creatures.layout");  // the gender of a ranked career
        tables.push_back({"HeroCreateInfo", json::array({{{"Career", 1}, {"Gender", 2}}})});
        for (const auto& [id, text] : std::vector<std::pair<uint64_t, std::string>>{
                 {16803, "level place {0}"}, {16805, "guild place {0}"}, {16806, "no guild"}, {16810, "no quest"},
                 {16811, "quest place {0}"}})
            texts.push_back(Text(textkey::Make(STRING_TEXT_TYPE::CLIENT_TEXT, id), text));
    }
};

// A 286/288 player row as the peer's fields: id, name, level, career, reborn, appearance,
// transfer, main-quest value, its time.
std::string PlayerRow(uint32_t id, const std::string& name, uint32_t mainline, const std::string& look = "",
                      uint32_t transfer = 0) {
    return StringBuilderManager::Format(R"(["u32", {0}], ["string", "{1}"], ["u32", 30], ["u8", 1], ["u32", 2], ["string", "{3}"],
        ["u32", {4}], ["u32", {2}], ["u64", 9])",
                                        id, name, mainline, look, transfer);
}

// What the ranking model's assembly and animation are asked, in order: "unload", "dress
// transfer <t> id <the page's m_playerId then>", "pose <career> <gender> safe <0|1>".
std::vector<std::string> gRankModelCalls;
std::function<uint32_t()> gRankPageId;

class RankModelAnimation : public UiAnimationComponent {
public:
    bool ReInit() override { return true; }
    void EnterState(int32_t, const std::string&, bool, float) override {}
    void SetCareerAndGender(uint32_t career, uint32_t gender) override {
        pose = std::to_string(career) + " " + std::to_string(gender);
    }
    void SetSafeArea(bool on) override { gRankModelCalls.push_back("pose " + pose + " safe " + std::to_string(on)); }
    std::string pose;
};

class RankModelFashion : public UiFashionComponet {
public:
    uint32_t transfer = 0;
    uint32_t GetLoadId(int) const override { return 0; }
    void ConfigureComponent(LocatableController*) override {}
    void SetFashionCls(uint32_t) override {}
    void SetModlePart(int32_t, uint32_t, uint32_t, uint32_t ipcTransferNum) override { transfer = ipcTransferNum; }
    void SetPartForgeLv(int32_t, const RuleItem*, bool) override {}
    // Loads at once: the model view's load callback runs the pose.
    void LoadModleParts(UiAnimationComponent*) override {
        gRankModelCalls.push_back("dress transfer " + std::to_string(transfer) + " id " +
                                  std::to_string(gRankPageId ? gRankPageId() : 0));
        if (m_CallbackAll) m_CallbackAll();
    }
    void DestoryAll() override { gRankModelCalls.push_back("unload"); }
    void SetPlayerController(LocatableController*) override {}
    LocatableController* playerController() const override { return nullptr; }
};

// The recording model parts and the appearance items for one test.
struct RankModelPorts {
    RankModelPorts() {
        ItemsModule::Install();
        auto& port = PresentationPort::Get();
        port.AddFashionComponet = [](plaf::GameObject& holder) -> UiFashionComponet* {
            return holder.AddComponent<RankModelFashion>();
        };
        port.AddAnimationComponent = [](plaf::GameObject& holder) -> UiAnimationComponent* {
            return holder.AddComponent<RankModelAnimation>();
        };
        gRankModelCalls.clear();
    }
    ~RankModelPorts() {
        gRankPageId = nullptr;
        PresentationPort::Get().AddFashionComponet = nullptr;
        PresentationPort::Get().AddAnimationComponent = nullptr;
        ItemsModule::Uninstall();
    }
};

void Replace(std::string& text, const std::string& key, const std::string& value) {
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
}

std::vector<std::string> Cells(CodeShare::UIItemGrid* grid) {
    std::vector<std::string> shown;
    for (CodeShare::UIItemSlot* s : grid->getComponentsInChildren(false)) {
        auto* cell = dynamic_cast<RankingListItemSlot*>(s);
        if (!cell || !cell->m_itemData) continue;
        std::string text = cell->m_ranking.Get() ? cell->m_ranking.Get()->Text() : "";
        if (cell->m_pleyerName.Get()) text += " " + cell->m_pleyerName.Get()->Text();
        if (cell->m_gradName.Get()) text += " " + cell->m_gradName.Get()->Text();
        if (plaf::Sprite* icon = cell->m_Icon.Get())
            text += icon->GetGameObject()->ActiveSelf() ? " " + icon->spriteName : std::string(" -");
        shown.push_back(text);
    }
    return shown;
}

} // namespace

TEST_F(RankingWindow, ListsShowTheirOwnRepliesWithMedalsHintsAndDetails) {
    GameSessionHandler handler;
    handler.InitPacketHandlerTable();
    AttributeWindows::Register();
    // The ranked player's window shows the equipment in equipment cells with item models.
    BagSourceClasses::Register();
    WindowModels::Register();
    const std::string own = PlayerRow(1, "Me", 0);
    const std::string rows = PlayerRow(11, "Ann", 5) + ", " + PlayerRow(12, "Bob", 5) + ", " + PlayerRow(13, "Cid", 5) +
                             ", " + PlayerRow(14, "Dan", 5);
    std::string script = R"({"steps": [{"step": "expect", "opcode": 9},
        {"step": "expect", "opcode": 285, "layout": [["sub", "u8"], ["start", "i32"], ["count", "i32"]],
         "checks": {"sub": 0, "start": 0, "count": 50}},
        {"step": "send", "opcode": 286, "fields": [["u8", 0], ["u32", 7], ["u32", 0], ["bool", false], @OWN@, @ROWS@]},
        {"step": "send", "opcode": 286, "fields": [["u8", 2], ["u32", 99], ["u32", 0], ["bool", false], @OWN@, @ZED@]},
        {"step": "expect", "opcode": 829, "layout": [["player", "u32"]], "checks": {"player": 11}},
        {"step": "reply_rpc", "fields": [["u32", 11], ["string", "Ann"], ["u32", 30], ["u8", 1], ["u8", 0], ["u64", 500],
            ["bool", true], ["u64", 0], ["u32", 0], ["string", ""], ["u32", 2], ["u8", 1], ["u32", 0], ["string", ";"]]},
        {"step": "expect", "opcode": 829, "layout": [["player", "u32"]], "checks": {"player": 11}},
        {"step": "reply_rpc", "err": 1, "fields": []},
        {"step": "expect", "opcode": 285, "layout": [["sub", "u8"]], "checks": {"sub": 4}},
        {"step": "send", "opcode": 286, "fields": [["u8", 4], ["u32", 3], ["u32", 0], ["bool", false], @OWN@, @ROWS@]},
        {"step": "expect", "opcode": 287, "layout": [["guild", "u32"], ["sub", "u8"], ["start", "u32"], ["count", "u32"]],
         "checks": {"guild": 0, "sub": 2, "start": 0, "count": 50}},
        {"step": "send", "opcode": 288, "fields": [["u8", 2], ["u32", 0], ["u32", 0], ["bool", false],
            ["u32", 5], ["string", "Best"], ["string", "\u0001\u0002\u0003"], ["u64", 40],
            ["u32", 6], ["string", "Next"], ["string", ""], ["u64", 30]]},
        {"step": "close"}]})";
    Replace(script, "@OWN@", own);
    Replace(script, "@ROWS@", rows);
    Replace(script, "@ZED@", PlayerRow(21, "Zed", 0));
    nettest::ScriptedPeer peer(script);
    ASSERT_NO_FATAL_FAILURE(Connect(peer));
    std::vector<std::any> details;
    MPEventManager::Instance()->AddEventHandlerOfObj(this, MPETypes::RANKPLAYERINFO,
                                                     [&](const MPEventArgs& e) { details = e.m_Params; });

    auto* window = dynamic_cast<RankingListForm*>(Open("RankingListForm", nullptr));
    ASSERT_NE(window, nullptr);
    auto* level = dynamic_cast<ClassListForm*>(window->GetTable("ClassListForm"));
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(Pump([&] { return level->m_playerId != 0; })) << peer.Output();
    const std::vector<std::string> levelCells{"1 Ann ranking_1", "2 Bob ranking_2", "3 Cid ranking_3", "4 Dan -"};
    EXPECT_EQ(Cells(level->m_ItemGrid.Get()), levelCells);
    EXPECT_EQ(level->m_playerId, 11u) << "the first cell is selected";
    EXPECT_EQ(level->m_playerName.Get()->Text(), "Ann");

    level->ReceiveUiMessage("OnClickPlayerInfo", nullptr);
    ASSERT_TRUE(Pump([&] { return !details.empty(); })) << peer.Output();
    // The server sent the sub-type 2 reply before it read the details request, so the client
    // has handled it by now.
    EXPECT_EQ(Cells(level->m_ItemGrid.Get()), levelCells) << "the sub-type 2 reply is not this list's";
    EXPECT_EQ(level->m_hintText.Get()->Text(), "level place 7") << "the sub-type 2 reply is not this list's";
    ASSERT_EQ(details.size(), 2u);
    const auto& record = std::any_cast<const std::shared_ptr<RankPackCharacterInfos>&>(details[0]);
    EXPECT_EQ(record->m_playerName, "Ann");
    EXPECT_EQ(record->m_lastFightValue, 500u);
    EXPECT_EQ(record->m_rebornNum, 2u);
    EXPECT_EQ(record->m_camp, 1);
    EXPECT_TRUE((std::any_cast<const std::map<uint32_t, std::shared_ptr<Item>>&>(details[1]).empty()));
    // The page pushes the ranked player's attribute window with [record, map].
    auto top = [] { return dynamic_cast<RankPlayerAttributeForm*>(CodeShare::UIMainLayer::Instance()->TopForm()); };
    Pump([&] { return top() != nullptr; });
    RankPlayerAttributeForm* attributes = top();
    ASSERT_NE(attributes, nullptr) << "qir_RankPlayerAttributeForm opened";
    ASSERT_NE(attributes->m_rankPack, nullptr);
    EXPECT_EQ(attributes->m_rankPack->m_playerName, "Ann");
    ASSERT_TRUE(attributes->m_items.has_value());
    EXPECT_TRUE(attributes->m_items->empty());
    attributes->ReceiveUiMessage("OnClickClosePanel", nullptr);
    Step(0);
    EXPECT_EQ(CodeShare::UIMainLayer::Instance()->TopForm(), window);
    // A failed details request opens nothing: the mainline list's answer comes after the
    // failure's, so once it is shown the failure has been handled.
    details.clear();
    level->ReceiveUiMessage("OnClickPlayerInfo", nullptr);
    window->ReceiveUiMessage("OnClickOpenMainlineForm", nullptr);
    auto* mainline = dynamic_cast<ClassListForm*>(window->GetTable("MainlineForm"));
    ASSERT_NE(mainline, nullptr);
    ASSERT_TRUE(Pump([&] { return !mainline->m_hintText.Get()->Text().empty(); })) << peer.Output();
    EXPECT_TRUE(details.empty());
    EXPECT_EQ(CodeShare::UIMainLayer::Instance()->TopForm(), window);
    EXPECT_EQ(mainline->m_hintText.Get()->Text(), "no quest") << "an own value 0, even with rows";

    window->ReceiveUiMessage("OnClickOpenGradListForm", nullptr);
    auto* guilds = dynamic_cast<GradListForm*>(window->GetTable("GradListForm"));
    ASSERT_NE(guilds, nullptr);
    EXPECT_FALSE(window->m_playerMode.Get()->ActiveSelf()) << "the guild tab hides the model area";
    ASSERT_TRUE(Pump([&] { return !guilds->m_hintText.Get()->Text().empty(); })) << peer.Output();
    EXPECT_EQ(guilds->m_hintText.Get()->Text(), "no guild");
    EXPECT_EQ(Cells(guilds->m_textItemGrid.Get()), (std::vector<std::string>{"1 Best ranking_1", "2 Next ranking_2"}));
    EXPECT_EQ(guilds->m_gradName.Get()->Text(), "Best");
    EXPECT_EQ(guilds->m_flogGrid.Get()->getComponentsInChildren(false).size(), 3u) << "one flag cell per byte";
    MPEventManager::Instance()->RemoveAllMPEventHandlerOfObj(this);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
    AttributeWindows::Unregister();
}

TEST_F(RankingWindow, SelectingAPlayerDressesTheModelOneFrameLaterOnce) {
    GameSessionHandler handler;
    handler.InitPacketHandlerTable();
    RankModelPorts ports;
    // Appearance entries "slot,type,forge,extra,": slot s is attach type s + 1 (weapon 6 is
    // slot 5, right weapon 7 slot 6, wing 14 slot 13, chest 3 slot 2).
    const std::string rows = PlayerRow(11, "Ann", 5, "", 3) + ", " + PlayerRow(12, "Bob", 5, "5,7001,0,0,") + ", " +
                             PlayerRow(13, "Cid", 5, "13,7001,0,0,") + ", " + PlayerRow(14, "Dan", 5, "6,7001,0,0,") +
                             ", " + PlayerRow(15, "Eve", 5, "2,7001,0,0,");
    std::string script = R"({"steps": [{"step": "expect", "opcode": 9},
        {"step": "expect", "opcode": 285, "layout": [["sub", "u8"]], "checks": {"sub": 0}},
        {"step": "send", "opcode": 286, "fields": [["u8", 0], ["u32", 7], ["u32", 0], ["bool", false], @OWN@, @ROWS@]},
        {"step": "close"}]})";
    Replace(script, "@OWN@", PlayerRow(1, "Me", 0));
    Replace(script, "@ROWS@", rows);
    nettest::ScriptedPeer peer(script);
    ASSERT_NO_FATAL_FAILURE(Connect(peer));

    auto* window = dynamic_cast<RankingListForm*>(Open("RankingListForm", nullptr));
    ASSERT_NE(window, nullptr);
    auto* level = dynamic_cast<ClassListForm*>(window->GetTable("ClassListForm"));
    ASSERT_NE(level, nullptr);
    ASSERT_NE(dynamic_cast<RankModelFashion*>(level->m_playerCharacter.Get()->m_FashionComponet.Get()), nullptr);
    gRankPageId = [level] { return level->m_playerId; };
    gRankModelCalls.clear();  // the pages' model views going with the tab switch
    auto selected = [&] { return level->m_playerName.Get()->Text() == "Ann"; };
    // Frames until the reply selects the first cell; that frame has not dressed the model yet.
    for (int i = 0; i < 2000 && !selected(); ++i) {
        client.Frame();
        if (selected()) break;
        Step(1.0 / 30);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(selected()) << peer.Output();
    EXPECT_EQ(gRankModelCalls, (std::vector<std::string>{"unload"}));
    EXPECT_EQ(level->m_playerId, 0u);
    Step(1.0 / 30);
    // Dressed with transfer 0 (the row says 3) while m_playerId is still unset; set after.
    EXPECT_EQ(gRankModelCalls, (std::vector<std::string>{"unload", "dress transfer 0 id 0", "pose 1 2 safe 1"}));
    EXPECT_EQ(level->m_playerId, 11u);

    // Selecting the same cell again, by the grid or by the page, does nothing.
    CodeShare::UIItemGrid* grid = level->m_ItemGrid.Get();
    gRankModelCalls.clear();
    grid->SelectItemSlot(0);
    level->OnSelectItem(level->m_lastItemSlot.Get());
    for (int i = 0; i < 3; ++i) Step(1.0 / 30);
    EXPECT_TRUE(gRankModelCalls.empty());
    EXPECT_EQ(level->m_playerId, 11u);

    // The unarmed pose only when wing, weapon and right weapon are all empty.
    const std::vector<std::pair<std::string, uint32_t>> cases = {
        {"pose 1 2 safe 0", 12}, {"pose 1 2 safe 0", 13}, {"pose 1 2 safe 0", 14}, {"pose 1 2 safe 1", 15}};
    for (size_t i = 0; i < cases.size(); ++i) {
        gRankModelCalls.clear();
        grid->SelectItemSlot(static_cast<int>(i + 1));
        Step(1.0 / 30);
        EXPECT_EQ(gRankModelCalls, (std::vector<std::string>{"unload", "dress transfer 0 id " +
                                                                           std::to_string(cases[i].second - 1),
                                                             cases[i].first}))
            << "row " << cases[i].second;
        EXPECT_EQ(level->m_playerId, cases[i].second);
    }
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

} // namespace instancepaneltest
