// The item tip "ItemTips" from its built-in template, opened on the hero's bag items: the
// buttons read from the window dump for each open type, flag, binding and stack; the price,
// the unsellable mark, the ticket and red fortress groups, the special-use rows (map limits,
// ForbidPut, an unknown operation name), the split input, the source click; and the requests
// of its buttons as the scripted game server (127.0.0.1) receives them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>


#include <nlohmann/json.hpp>

#include "app/CTimeZoneMgr.h"
#include "data/ItemFlagsRow.h"
#include "data/MoreRowChecks.h"
#include "data/ObjectDef.h"
#include "data/TextKey.h"
#include "features/activities/DemonSquareGroupData.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/StorageTestSupport.h"
#include "features/items/TipsTestFixture.h"
#include "features/items/cells/VossaGroupData.h"
#include "features/items/windows/ItemTips.h"
#include "features/items/windows/PetguardTips.h"
#include "net/PeerHarness.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/ui/Controls.h"
#include "scene/SceneSetUpHooks.h"
#include "ui/UIItemGrid.h"
#include "ui/UiScript.h"
#include "ui/UiTables.h"
#include "ui/UiTestSupport.h"
#include "ui/ports/HeroControllerPort.h"
#include "world/Hero.h"

namespace itemtipstest {
namespace {

using nlohmann::json;
using CodeShare::TipsOpenType;
using uitest::ClientText;
using uitest::TextRow;

constexpr uint32_t kPotion = 3001, kSpecial = 3002, kRarity = 3003, kTicketA = 3004, kTicketB = 3005,
                   kFreeTicket = 3006, kRedFortress = 502031, kLimited = 3007, kForbid = 3008, kStray = 3009,
                   kSourced = 3010, kKeepsake = 3011, kGlue = 3012, kGuardPet = 3013;
constexpr uint32_t kHere = 70, kElsewhere = 71, kThird = 72;
constexpr uint32_t kDrug = 4, kPet = 6, kMaterial = 9;

const json kOrdinary = {{"canUse", true}, {"canSell", true}, {"canDiscard", true}, {"isBatchUse", true}};

json Proto(uint32_t type, uint32_t cls, json flags, uint32_t price = 25, json more = json::object()) {
    json row = {{"itemTypeID", type}, {"itemFlags", fixtures::ItemFlagsRow(flags)}, {"itemClass", cls}, {"itemSubClass", 5},
                {"item3rdClass", 0}, {"itemQuality", 1}, {"itemLevel", 12}, {"itemSellPrice", price},
                {"itemConsumable", 0}, {"itemReqLevel", 0}, {"itemReqCareer", 0}, {"itemReqGender", 0},
                {"itemLimitMapType", 0}, {"itemLimitMapID", 0}};
    row.update(more);
    return row;
}
json UseRow(uint64_t id, json more) {
    json row = {{"id", id}, {"limitMap", json::array()}, {"notLimitMap", json::array()}, {"formId", 0},
                {"formArgs", ""}, {"btnFuncName", ""}};
    row.update(more);
    return row;
}
json Name(uint32_t type, const std::string& text) { return TextRow(textkey::Make(STRING_TEXT_TYPE::ITEM_NAME, type), text); }

struct TipTables {
    explicit TipTables(const std::vector<fixtures::TableValues>& tables) {
        morerows::LoadGenerated(db, {"system_tables.layout", "items.layout", "item_side.layout", "item_sources.layout"},
                                tables);
    }
    RegistryScope registry;
    DataManager data;
    DBMgr db;
};

// The tables of the tests; `bandsPerCareer` is global value 25.
std::vector<fixtures::TableValues> Tables(uint32_t bandsPerCareer = 2) {
    json texts = json::array({TextRow(ClientText(10479), "Lv {0}"), TextRow(ClientText(10302), "Count: "),
                              TextRow(ClientText(10483), "{0} cannot be used on {1}"), TextRow(ClientText(9955), "Act"),
                              TextRow(ClientText(18218), "Rare! Sell?"), TextRow(ClientText(802), "OK"),
                              TextRow(ClientText(800), "Cancel"), TextRow(ClientText(420), "Discard {0} x{1}?"),
                              TextRow(ClientText(7506), "Valid until"), TextRow(ClientText(823), " is not enough"),
                              TextRow(textkey::Make(STRING_TEXT_TYPE::MAP_NAME, kHere), "Lake"),
                              Name(kPotion, "HP Potion"), Name(kRarity, "Rare Gem"), Name(kForbid, "Scroll"),
                              Name(kGlue, "Glue")});
    return {
        {"string_text_list", texts},
        {"ItemPrototype",
         json::array({Proto(kPotion, kDrug, kOrdinary), Proto(kSpecial, kDrug, {{"canUse", true}, {"canSell", true}, {"isSpecial", true}}),
                      Proto(kRarity, kMaterial, {{"canSell", true}, {"isRarityProp", true}}, 40),
                      Proto(kTicketA, kMaterial, {}), Proto(kTicketB, kMaterial, {}), Proto(kFreeTicket, kMaterial, {}),
                      Proto(kRedFortress, kMaterial, {}), Proto(kLimited, kDrug, kOrdinary),
                      Proto(kForbid, kDrug, kOrdinary), Proto(kStray, kDrug, kOrdinary), Proto(kSourced, kMaterial, {}),
                      Proto(kKeepsake, kMaterial, {{"canUse", true}}), Proto(kGlue, kMaterial, {}),
                      Proto(kGuardPet, kPet, kOrdinary, 25, {{"itemSubClass", 1}})})},
        {"ItemUseInfo",
         json::array({// not-limit list of two maps
                      UseRow(uint64_t{kLimited} * 100, {{"notLimitMap", {kHere, kElsewhere}}}),
                      // a button row, then a row with a limit and a window
                      UseRow(uint64_t{kForbid} * 100, {{"btnFuncName", "OnClickConvert"}}),
                      UseRow(uint64_t{kForbid} * 100 + 1, {{"limitMap", {kHere}}, {"formId", 7}}),
                      // a row naming no operation of the tip
                      UseRow(uint64_t{kStray} * 100, {{"btnFuncName", "DeleteEverything"}}),
                      // the class row of materials (9 x 1,000,000 + 100) with its next row
                      UseRow(9000100, {{"btnFuncName", "OnClickClose"}}), UseRow(9000101, {{"btnFuncName", "OnClickClose"}}),
                      UseRow(9000103, {{"btnFuncName", "OnClickClose"}})})},
        {"TableFormConfig", json::array({{{"formid", 7}, {"formname", "UseItemTips"}, {"iconname", ""}}})},
        {"jumpsource", json::array({{{"id", kSourced}, {"type", 0}, {"sourceitem", {5, 9, 6}}}})},
        {"JumpSourceItem",
         json::array({{{"id", 5}, {"sourcetype", 2}, {"extvalue", kPotion}}, {{"id", 6}, {"sourcetype", 2}, {"extvalue", kGlue}}})},
        {"GlobalValue",
         json::array({{{"Id", 217}, {"u32Vals", {kTicketB, kTicketA, 3020, 3021, 3022, 3023, 3024}}},
                      {{"Id", 292}, {"value", kFreeTicket}},
                      {{"Id", 214}, {"u32Vals", {2}}},
                      {{"Id", 215}, {"value", 90}, {"u32Vals", {10, 20, 30, 40, 50, 60, 70}}},
                      {{"Id", 26}, {"u32Vals", {10, 30, 20, 50, 60}}},
                      {{"Id", 25}, {"value", bandsPerCareer}}})},
    };
}

class ItemTipsTest : public tipstest::TipsTest {
protected:
    ItemTipsTest() {
        tables = std::make_unique<TipTables>(Tables());
        Career(2);
        Level(25);
        SceneSetUpHooks::Get().CurrentMapId = [this] { return mapId; };
        HeroControllerPort::Get().RunMoveToCreature = [this](uint32_t creature) { walks.push_back(creature); };
        LoadBag();
    }
    ~ItemTipsTest() override {
        HeroControllerPort::Get().RunMoveToCreature = nullptr;
        SceneSetUpHooks::Get().CurrentMapId = nullptr;
    }
    // The bag's items (their prototypes are the tables' rows: loaded again with new tables).
    void LoadBag() {
        storagetest::Block block;
        block.bag = {{3, storagetest::Stack(kPotion, 5)},      {4, storagetest::Stack(kPotion, 1)},
                     {5, storagetest::Stack(kPotion, 5, 9)},   {6, storagetest::Stack(kRarity, 2)},
                     {7, storagetest::Stack(kSpecial, 3)},     {8, storagetest::Stack(kTicketA, 1)},
                     {9, storagetest::Stack(kFreeTicket, 1)},  {10, storagetest::Stack(kRedFortress, 1)},
                     {11, storagetest::Stack(kLimited, 1)},    {12, storagetest::Stack(kForbid, 1)},
                     {13, storagetest::Stack(kStray, 1)},      {14, storagetest::Stack(kSourced, 1)},
                     {15, storagetest::Stack(kKeepsake, 1)},   {16, Expiring(storagetest::Stack(kPotion, 1))},
                     {17, storagetest::Stack(kGuardPet, 1)}};
        LoadStorage(block);
    }
    static itemwire::ItemFields Expiring(itemwire::ItemFields fields) {
        fields.itemStatus |= 1u;  // the expiry section
        fields.itemExpireTime = 1767225600;  // 2026-01-01 00:00:00 UTC
        return fields;
    }
    static void Career(int32_t career) {
        Hero::Instance().SetS32Value(static_cast<uint32_t>(ObjectDef::PLAYER_PROPERTIES::PLAYER_FIELD_CAREER), career);
    }
    static void Level(int32_t level) {
        Hero::Instance().SetS32Value(static_cast<uint32_t>(ObjectDef::UNIT_PROPERTIES::UNIT_FIELD_LEVEL), level);
    }
    std::shared_ptr<Item> Bag(uint32_t slot) { return storage->GetBagItem(slot); }

    // Opens the tip of a bag item through the framework's opener; the tip on top afterwards.
    ItemTips* Open(uint32_t slot, TipsOpenType type, CodeShare::OnClickTipsBtn callBack = nullptr) {
        return OpenTip<ItemTips>(Bag(slot), type, std::move(callBack), "");
    }
    static bool Shown(const plaf::Ref<plaf::GameObject>& object) { return object.Get() && object.Get()->ActiveSelf(); }
    template <class T> static std::vector<std::shared_ptr<T>> Records(const plaf::Ref<CodeShare::UIItemGrid>& grid) {
        std::vector<std::shared_ptr<T>> out;
        if (grid.Get() && grid.Get()->DataProvider())
            for (const auto& record : *grid.Get()->DataProvider())
                if (auto typed = std::dynamic_pointer_cast<T>(record)) out.push_back(typed);
        return out;
    }

    std::unique_ptr<TipTables> tables;
    uint32_t mapId = kHere;
    std::vector<uint32_t> walks;
};

TEST_F(ItemTipsTest, ButtonsFollowTheOpenTypeTheFlagsTheBindingAndTheStack) {
    // Slots: 3 five potions, 4 one potion, 5 five bound potions, 7 special, 6 rarity material.
    const tipstest::ButtonCase cases[] = {
        {3, TipsOpenType::RoleBag, false, "use split discard"},
        {4, TipsOpenType::RoleBag, false, "use discard"},
        {7, TipsOpenType::RoleBag, false, ""},
        {3, TipsOpenType::NPCShopSell, false, "sell"},
        {7, TipsOpenType::NPCShopSell, false, ""},
        {3, TipsOpenType::TradeBack, false, "upTradeBack"},
        {5, TipsOpenType::TradeBack, false, ""},
        {3, TipsOpenType::RoleTradePut, false, "tradePut"},
        {5, TipsOpenType::RoleTradePut, false, ""},
        {5, TipsOpenType::RoleTradeOut, false, "tradeOut"},
        {3, TipsOpenType::WareHouse, true, "split callBack"},
        {3, TipsOpenType::WareHouse, false, "split"},
        {4, TipsOpenType::CallBack, true, "callBack"},
        {7, TipsOpenType::CallBack, true, ""},
        {3, TipsOpenType::RoleEquipBar, false, ""},
        {3, TipsOpenType::None, false, ""},
    };
    int n = 0;
    for (const tipstest::ButtonCase& c : cases) {
        const std::string at = "case " + std::to_string(n++);
        ItemTips* tips = Open(c.slot, c.type, c.withCallBack ? CodeShare::OnClickTipsBtn([] {}) : nullptr);
        ASSERT_NE(tips, nullptr) << at;
        if (!c.withCallBack) tips->callBack = nullptr;  // the pooled window keeps an earlier one otherwise
        tips->CheckBtnState();
        EXPECT_EQ(Buttons(Script("dump")), c.buttons) << at;
        if (c.withCallBack && !c.buttons.empty()) {
            EXPECT_EQ(tips->callBackBtn.Get()->GetComponentInChildren<plaf::Label>(true)->Text(), "Act") << at;
        }
        tips->OnClickClose();
        EXPECT_TRUE(tips->IsClosed()) << at;
        EXPECT_EQ(tips->openType, TipsOpenType::None) << at;
    }
}

TEST_F(ItemTipsTest, AGuardPetHasItsOwnTipOnlyWithoutACallback) {
    Main().ShowItemTips(Bag(17), TipsOpenType::RoleBag);
    Step();
    EXPECT_NE(dynamic_cast<PetguardTips*>(Main().TopForm()), nullptr) << "\"PetguardTips\"";
    ItemTips* tips = Open(17, TipsOpenType::CallBack, [] {});
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->m_btnName, "Act") << "an empty caption is text 9955";
}

TEST_F(ItemTipsTest, TextsPriceAndTheUnsellableMark) {
    ItemTips* tips = Open(3, TipsOpenType::RoleBag);
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(Text(tips->itemName), "HP Potion");
    EXPECT_EQ(Text(tips->itemLv), "Lv 12");
    EXPECT_EQ(Text(tips->itemCount), "Count: 5");
    EXPECT_EQ(Text(tips->sellMoney), "25");
    EXPECT_EQ(Text(tips->splitItemName), "HP Potion");
    EXPECT_FALSE(Shown(tips->notTrade));
    EXPECT_FALSE(Shown(tips->m_sourceTitle)) << "no source row";
    EXPECT_EQ(Text(tips->m_itemDuration), "") << "no expiry";
    tips->OnClickClose();
    // The expiry line, found by its name: the local date and time.
    tips = Open(16, TipsOpenType::RoleBag);
    const std::string expiry = Text(tips->m_itemDuration);
    EXPECT_THAT(expiry, ::testing::MatchesRegex("Valid until:\n[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}"));
    EXPECT_EQ(expiry.substr(13), CTimeZoneMgr::GetDateTimeByStamp(1767225600).ToString());
    tips->OnClickClose();
    // A bound stack sells for nothing.
    tips = Open(5, TipsOpenType::NPCShopSell);
    EXPECT_EQ(Text(tips->sellMoney), "0");
    tips->OnClickClose();
    // A ticket cannot be sold: marked only when opened from the bag.
    tips = Open(8, TipsOpenType::RoleBag);
    EXPECT_TRUE(Shown(tips->notTrade));
    tips->OnClickClose();
    tips = Open(8, TipsOpenType::None);
    EXPECT_FALSE(Shown(tips->notTrade));
    tips->OnClickClose();
    // An item link in chat or a reward cell opens a display item's real tip: view only, but
    // with the special-use buttons of its class rows (materials: two consecutive rows).
    CodeShare::Form* linked = Main().PushItemTipsByItemID(kRarity);
    ASSERT_NE(dynamic_cast<ItemTips*>(linked), nullptr);
    EXPECT_EQ(Text(static_cast<ItemTips*>(linked)->itemName), "Rare Gem");
    EXPECT_EQ(Buttons(Script("dump")), "ItemTipsBtn ItemTipsBtn");
}

TEST_F(ItemTipsTest, TicketAndRedFortressGroups) {
    // Ticket A is at position 2 of the ticket list: seven groups, every one with isture 2.
    ItemTips* tips = Open(8, TipsOpenType::RoleBag);
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(Shown(tips->VossaObj));
    EXPECT_FALSE(Shown(tips->ordinaryObj));
    EXPECT_FALSE(Shown(tips->redFortressObj));
    auto groups = Records<VossaGroupData>(tips->VossaGrid);
    ASSERT_EQ(groups.size(), 7u);
    for (size_t i = 0; i < groups.size(); ++i) {
        EXPECT_EQ(groups[i]->isture, 2);
        EXPECT_EQ(groups[i]->lv, static_cast<int32_t>(i + 1));
        EXPECT_EQ(groups[i]->lowLv, 10u * (i + 1));
        EXPECT_EQ(groups[i]->hightLv, 90u);
    }
    tips->OnClickClose();
    // The free ticket at level 25 lies in [20, 30): group 2 alone; at the top level 90 every
    // group says 7.
    struct Free {
        int32_t level;
        std::vector<int32_t> isture;
    } free[] = {{25, {0, 2, 0, 0, 0, 0, 0}}, {90, {7, 7, 7, 7, 7, 7, 7}}, {5, {0, 0, 0, 0, 0, 0, 0}}};
    for (const Free& f : free) {
        Level(f.level);
        tips = Open(9, TipsOpenType::RoleBag);
        std::vector<int32_t> got;
        for (const auto& group : Records<VossaGroupData>(tips->VossaGrid)) got.push_back(group->isture);
        EXPECT_EQ(got, f.isture) << f.level;
        tips->OnClickClose();
    }

    // Red fortress bounds [10, 30, 20, 50, 60], n per career.
    struct Case {
        uint32_t n;
        int32_t career;
        std::vector<std::pair<uint32_t, int32_t>> bands;
    } cases[] = {
        {1, 2, {{10, 29}, {30, -1}}},          // start 1 becomes 0; 30 is followed by a smaller bound
        {2, 2, {{20, 49}, {50, 59}}},          // from (2 - 1) x 2
        {2, 3, {{60, -1}}},                    // the last bound; index 5 is past the end
        {2, 0, {}},
    };
    for (const Case& c : cases) {
        tables.reset();
        tables = std::make_unique<TipTables>(Tables(c.n));
        LoadBag();
        Career(c.career);
        tips = Open(10, TipsOpenType::RoleBag);
        EXPECT_TRUE(Shown(tips->redFortressObj));
        std::vector<std::pair<uint32_t, int32_t>> bands;
        for (const auto& band : Records<DemonSquareGroupData>(tips->redFortressGrid)) bands.emplace_back(band->lowLv, band->hightLv);
        EXPECT_EQ(bands, c.bands) << c.n << "/" << c.career;
        tips->OnClickClose();
    }
}

TEST_F(ItemTipsTest, SpecialUseRowsLimitMapsAndMakeOnlyRegisteredButtons) {
    // Not-limit maps 70 and 71: usable there, nowhere else (the prompt names the map, the tip stays).
    for (auto [map, usable] : {std::pair{kHere, true}, {kElsewhere, true}, {kThird, false}}) {
        mapId = map;
        ItemTips* tips = Open(11, TipsOpenType::RoleBag);
        ASSERT_NE(tips, nullptr);
        EXPECT_EQ(tips->MapCanUse(), usable) << map;
        tips->OnClickClose();
    }
    mapId = kThird;
    ItemTips* tips = Open(11, TipsOpenType::RoleBag);
    prompts.clear();
    tips->OnClickUse();
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_NE(prompts[0].find("cannot be used on [ffba00ff]"), std::string::npos) << prompts[0];
    EXPECT_NE(prompts[0].find("\n[-]"), std::string::npos) << prompts[0];
    EXPECT_FALSE(tips->IsClosed());
    tips->OnClickClose();
    mapId = kHere;

    // A button row, then a row with a limit and a window: the button is made and calls the tip's
    // operation; opened with ForbidPut, no button and nothing from the rows after it.
    tips = Open(12, TipsOpenType::RoleBag);
    ASSERT_EQ(tips->specialBtnList.size(), 1u);
    EXPECT_EQ(Buttons(Script("dump")), "use discard ItemTipsBtn");
    EXPECT_EQ(tips->limitMapList, std::vector<uint32_t>{kHere});
    EXPECT_EQ(tips->openFormId, 7u);
    EXPECT_FALSE(tips->MapCanUse());
    tips->OnClickClose();
    EXPECT_TRUE(tips->specialBtnList.empty());
    // On another map the use opens the rows' window (form 7) with its argument; the tip stays.
    mapId = kElsewhere;
    tips = Open(12, TipsOpenType::RoleBag);
    tips->OnClickUse();
    EXPECT_EQ(Main().TopForm()->GetGameObject()->Name(), "UseItemTips");
    EXPECT_FALSE(tips->IsClosed());
    Main().TopForm()->Close();
    tips->OnClickClose();
    mapId = kHere;
    tips = Open(12, TipsOpenType::ForbidPut);
    EXPECT_TRUE(tips->specialBtnList.empty());
    EXPECT_TRUE(tips->limitMapList.empty());
    EXPECT_EQ(tips->openFormId, 0u);
    tips->OnClickClose();

    // A row naming no operation of the tip: no button, one warning.
    log.Clear();
    tips = Open(13, TipsOpenType::RoleBag);
    EXPECT_TRUE(tips->specialBtnList.empty());
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "names no operation of the tip: \"DeleteEverything\""), 1u);
    tips->OnClickClose();

    // The class key of materials and its consecutive row; the gap at 9000102 ends the list.
    tips = Open(15, TipsOpenType::RoleBag);
    EXPECT_EQ(tips->userInfoList.size(), 2u);
    EXPECT_EQ(tips->specialBtnList.size(), 2u);
    // The special button's click reaches the operation it names (here: close).
    plaf::GameObject* made = tips->specialBtnList[0].Get();
    ASSERT_NE(made, nullptr);
    Script("click ItemTips/buttons/ItemTipsBtn");
    EXPECT_TRUE(tips->IsClosed());
}

TEST_F(ItemTipsTest, SplitInputUseAndSources) {
    ItemTips* tips = Open(3, TipsOpenType::RoleBag);
    ASSERT_NE(tips, nullptr);
    Script("click ItemTips/buttons/split");
    EXPECT_TRUE(Shown(tips->splitView));
    for (auto [typed, shown] : {std::pair{"abc", "0"}, {"99", "5"}, {"-4", "0"}, {"3", "3"}}) {
        Script(std::string("type ItemTips/splitView/input \"") + typed + "\"");
        EXPECT_EQ(tips->splitInput.Get()->Value(), shown) << typed;
    }
    Script("click ItemTips/splitView/add\nclick ItemTips/splitView/add\nclick ItemTips/splitView/add");
    EXPECT_EQ(tips->splitCount, 5) << "the count stays at the stack";
    Script("type ItemTips/splitView/input \"0\"\nclick ItemTips/splitView/confirm");
    EXPECT_FALSE(tips->IsClosed()) << "confirming 0 sends nothing";
    tips->OnClickClose();

    // A batch item stack above 1 opens the batch-use window.
    tips = Open(3, TipsOpenType::RoleBag);
    Script("click ItemTips/buttons/use");
    EXPECT_TRUE(tips->IsClosed());
    EXPECT_EQ(Main().TopForm()->GetGameObject()->Name(), "UseItemTips");
    Main().TopForm()->Close();

    // Sources [5, 9, 6] with 9 missing: two cells; a type-2 source the hero holds only closes.
    tips = Open(14, TipsOpenType::RoleBag);
    ASSERT_EQ(tips->itemSourceList.size() + Records<CodeShare::UIItemData>(tips->itemSourceGrid).size(), 2u);
    EXPECT_TRUE(Shown(tips->m_sourceTitle));
    prompts.clear();
    Script("click ItemTips/scroll/attTable/sources/1000");
    EXPECT_TRUE(tips->IsClosed());
    EXPECT_TRUE(prompts.empty());
    tips = Open(14, TipsOpenType::RoleBag);
    Script("click ItemTips/scroll/attTable/sources/1001");
    EXPECT_TRUE(tips->IsClosed());
    EXPECT_EQ(prompts, std::vector<std::string>{"Glue is not enough"});
}

TEST_F(ItemTipsTest, ButtonRequestsReachTheGameServer) {
    ASSERT_TRUE(SignIn("item_tips.json")) << peer->Output();

    // A rarity item asks first: the box's first button (802, on the left) sells, the second (800)
    // only closes; an ordinary item sells at once.
    ItemTips* tips = Open(6, TipsOpenType::NPCShopSell);
    std::string box = Script("click ItemTips/buttons/sell\nwait-window MessageBox 2\ndump");
    EXPECT_NE(box.find("Rare! Sell?"), std::string::npos) << box;
    Script("click " + BoxButton(box, "Cancel"));
    EXPECT_TRUE(tips->IsClosed()) << "cancel closes the tip";
    tips = Open(6, TipsOpenType::NPCShopSell);
    box = Script("click ItemTips/buttons/sell\nwait-window MessageBox 2\ndump");
    Script("click " + BoxButton(box, "OK"));
    EXPECT_TRUE(tips->IsClosed());
    ASSERT_TRUE(Pump([&] { return Received(338) == 1; })) << peer->Output();
    tips = Open(3, TipsOpenType::NPCShopSell);
    Script("click ItemTips/buttons/sell");
    EXPECT_TRUE(tips->IsClosed());
    ASSERT_TRUE(Pump([&] { return Received(338) == 2; })) << peer->Output();

    // The red fortress join stays open.
    tips = Open(10, TipsOpenType::RoleBag);
    Script("click ItemTips/scroll/attTable/redFortress/join");
    EXPECT_FALSE(tips->IsClosed());
    ASSERT_TRUE(Pump([&] { return Received(708) == 1; })) << peer->Output();
    tips->OnClickClose();

    // Split 5 off the stack of 5.
    tips = Open(3, TipsOpenType::RoleBag);
    Script("click ItemTips/buttons/split\ntype ItemTips/splitView/input \"5\"\nclick ItemTips/splitView/confirm");
    EXPECT_TRUE(tips->IsClosed());
    ASSERT_TRUE(Pump([&] { return Received(74) == 1; })) << peer->Output();

    // A single potion is used at once.
    tips = Open(4, TipsOpenType::RoleBag);
    Script("click ItemTips/buttons/use");
    EXPECT_TRUE(tips->IsClosed());
    ASSERT_TRUE(Pump([&] { return Received(66) == 1; })) << peer->Output();

    // Discard asks with text 420, then sends 95.
    tips = Open(3, TipsOpenType::RoleBag);
    const std::string asked = Script("click ItemTips/buttons/discard\nwait-window MessageBox 2\ndump");
    EXPECT_NE(asked.find("Discard HP Potion x5?"), std::string::npos) << asked;
    Script("click " + BoxButton(asked, "OK"));
    ASSERT_TRUE(Pump([&] { return Received(95) == 1; })) << peer->Output() << asked;

    EXPECT_TRUE(FinishPeer()) << peer->Output();
}

} // namespace
} // namespace itemtipstest
