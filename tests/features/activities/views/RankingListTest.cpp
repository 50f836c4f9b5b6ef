// The ranking window against the scripted game server on 127.0.0.1: the level list's cells,
// medals and hint from a 286, a list reply of another sub-type left alone, the guild tab's
// 287 and its reply for a hero without a guild, and the details request of the selected
// player with its reply raising RANKPLAYERINFO.
#include "InstancePanelFixture.h"

#include <map>
#include <memory>

#include "app/MPEventManager.h"
#include "app/StringBuilderManager.h"
#include "features/activities/RankRecords.h"
#include "features/activities/views/RankingListForm.h"
#include "features/activities/views/RankingListItemSlot.h"
#include "features/activities/views/RankingListViews.h"
#include "features/items/Item.h"
#include "features/pets/attributes/AttributeWindows.h"
#include "features/pets/attributes/RankPackCharacterInfos.h"
#include "features/pets/attributes/RankPlayerAttributeForm.h"
#include "handlers/GameSessionHandler.h"

namespace instancepaneltest {

namespace {

class RankingWindow : public InstancePanel {
protected:
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables, json& texts) override {
        InstancePanel::AddTables(layouts, tables, texts);
        for (const auto& [id, text] : std::vector<std::pair<uint64_t, std::string>>{
                 {16803, "level place {0}"}, {16805, "guild place {0}"}, {16806, "no guild"}, {16810, "no quest"},
                 {16811, "quest place {0}"}})
            texts.push_back(Text(textkey::Make(STRING_TEXT_TYPE::CLIENT_TEXT, id), text));
    }
};

// A 286/288 player row as the peer's fields: id, name, level, career, reborn, appearance,
// transfer, main-quest value, its time.
std::string PlayerRow(uint32_t id, const std::string& name, uint32_t mainline) {
    return StringBuilderManager::Format(R"(["u32", {0}], ["string", "{1}"], ["u32", 30], ["u8", 1], ["u32", 2], ["string", ""],
        ["u32", 0], ["u32", {2}], ["u64", 9])",
                                        id, name, mainline);
}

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
    for (int i = 0; i < 30; ++i) Pump([] { return true; });  // the sub-type 2 reply arrives too
    EXPECT_EQ(Cells(level->m_ItemGrid.Get()),
              (std::vector<std::string>{"1 Ann ranking_1", "2 Bob ranking_2", "3 Cid ranking_3", "4 Dan -"}));
    EXPECT_EQ(level->m_hintText.Get()->Text(), "level place 7") << "the sub-type 2 reply is not this list's";
    EXPECT_EQ(level->m_playerId, 11u) << "the first cell is selected";
    EXPECT_EQ(level->m_playerName.Get()->Text(), "Ann");

    level->ReceiveUiMessage("OnClickPlayerInfo", nullptr);
    ASSERT_TRUE(Pump([&] { return !details.empty(); })) << peer.Output();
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
    // A failed details request opens nothing.
    details.clear();
    level->ReceiveUiMessage("OnClickPlayerInfo", nullptr);
    for (int i = 0; i < 60; ++i) Pump([] { return true; });
    EXPECT_TRUE(details.empty());
    EXPECT_EQ(CodeShare::UIMainLayer::Instance()->TopForm(), window);

    window->ReceiveUiMessage("OnClickOpenMainlineForm", nullptr);
    auto* mainline = dynamic_cast<ClassListForm*>(window->GetTable("MainlineForm"));
    ASSERT_NE(mainline, nullptr);
    ASSERT_TRUE(Pump([&] { return !mainline->m_hintText.Get()->Text().empty(); })) << peer.Output();
    EXPECT_EQ(mainline->m_hintText.Get()->Text(), "no quest") << "an own value 0, even with rows";

    window->ReceiveUiMessage("OnClickOpenGradListForm", nullptr);
    auto* guilds = dynamic_cast<GradListForm*>(window->GetTable("GradListForm"));
    ASSERT_NE(guilds, nullptr);
    EXPECT_FALSE(window->m_playerMode.Get()->ActiveSelf()) << "the guild tab hides the model area";
    ASSERT_TRUE(Pump([&] { return !guilds->m_hintText.Get()->Text().empty(); })) << peer.Output();
    EXPECT_EQ(guilds->m_hintText.Get()->Text(), "no guild");
    EXPECT_EQ(Cells(guilds->m_textItemGrid.Get()), (std::vector<std::string>{"1 Best ranking_1", "2 Next ranking_2"}));
    Pump([] { return true; });
    EXPECT_EQ(guilds->m_gradName.Get()->Text(), "Best");
    EXPECT_EQ(guilds->m_flogGrid.Get()->getComponentsInChildren(false).size(), 3u) << "one flag cell per byte";
    MPEventManager::Instance()->RemoveAllMPEventHandlerOfObj(this);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
    AttributeWindows::Unregister();
}

} // namespace instancepaneltest
