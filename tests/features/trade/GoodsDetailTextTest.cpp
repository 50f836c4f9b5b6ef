// The goods detail text of both buying windows as one table over the item classes: an
// equipment's class lines with their two colour rules and its forge requirement table, a
// mount's block, a pet's percentage attribute, a potion's remaining uses, an eagle's
// attributes; the NPC shop's skill, lucky and excellent lines.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/DataManager.h"
#include "data/ObjectDef.h"
#include "data/ObjectProperties.h"
#include "data/PotentialType.h"
#include "data/StringTextType.h"
#include "data/TextKey.h"
#include "features/trade/StoreTestTables.h"
#include "features/trade/store/GoodsDetailText.h"
#include "features/trade/store/stShopItem.h"
#include "features/items/ItemTestTables.h"
#include "features/items/records/inst_item_prop.h"
#include "ui/text/AttrToStringTools.h"
#include "world/Hero.h"

namespace goodsdetailtest {
namespace {

using namespace storetest;
using Window = GoodsDetailText::Window;

// kPercentAtt is shown as a percentage only because the GlobalValue row 7 below lists it. Drop
// that row and the pet's 0.125 no longer has its reason to read 12.5%.
constexpr uint32_t kArmour = 5201, kMount = 5202, kPet = 5203, kEagle = 5204, kPercentAtt = 1045;

// One text for all three languages, so the expected lines hold whichever is chosen. The two
// helpers below differ only in the text type that goes into the key.
json Text(uint64_t key, const std::string& text) { return {{"stringID", key}, {"stringEN", text}, {"stringCN", text}, {"stringVN", text}}; }
json BaseText(uint32_t id, const std::string& text) { return Text(textkey::Make(STRING_TEXT_TYPE::BASE_TEXT, id), text); }
json ItemDesc(uint32_t item, const std::string& text) { return Text(textkey::Make(STRING_TEXT_TYPE::ITEM_DESC, item), text); }

class GoodsDetailTextTest : public StoreTest {
protected:
    std::vector<std::string> Layouts() const override {
        // Keeps the store's layouts and adds those for the further tables of this fixture, such as
        // mounts and equipment growth.
        std::vector<std::string> layouts = StoreTest::Layouts();
        for (const char* more : {"mounts.layout", "resources.layout", "equipment_growth.layout"}) layouts.push_back(more);
        return layouts;
    }
    std::vector<fixtures::TableValues> FixtureTables() const override {
        std::vector<fixtures::TableValues> tables = StoreTest::FixtureTables();
        for (fixtures::TableValues& t : tables) {
            if (t.cls == "ItemPrototype") {
                // The potion's row already exists in the store fixture, so it is changed in place;
                // a second row would duplicate its id. The 10 is what the buy view puts into
                // "Heals {0} times".
                for (json& row : t.rows)
                    if (row["itemTypeID"] == kPotion) row["itemConsumable"] = 10;
                // The stack of 0 is deliberate: StackOf answers 999 for it in the last test.
                t.rows.push_back(itemtest::Proto(kArmour, 1, 1, 2, 2, {{"itemLevel", 35}, {"itemStack", 0}}));
                // The parameter 7 leads to the mount row with mountId 7 added below, which
                // supplies the level and attributes.
                t.rows.push_back(itemtest::Proto(kMount, 5, 0, 3, 0, {{"itemParams", {7}}}));
                t.rows.push_back(itemtest::Proto(kPet, 6, 1, 1, 0, {{"itemLevel", 12}}));
                t.rows.push_back(itemtest::Proto(kEagle, 23, 0, 1, 0));
            }
            // The position in the occupation list is the class and the value the transfers it
            // asks; -1 adds no line. Position 1 with 0 finds text 3000001, "Warrior", and position
            // 3 with 2 finds 3000203, "Mage III". The lucky and excellent lists pair keys and
            // values by index, with different values so that a mix-up shows.
            if (t.cls == "ItemEquipPrototype")
                t.rows.push_back(itemtest::EquipRow(kArmour, {{"attTypes", {10}}, {"attValues", {30}},
                                                              {"itemOccupationLimit", {-1, 0, -1, 2, -1, -1, -1, -1, -1, -1, -1, -1}},
                                                              {"reqAttTypes", {4002}}, {"reqAttValues", {30}},
                                                              {"spellIDs", {9100}},
                                                              {"ordyLuckyAttKey", {10, 11}}, {"ordyLuckyAttValue", {3.0, 4.0}},
                                                              {"ordyExcellentAttKey", {10, 11}}, {"ordyExcellentAttValue", {5.0, 6.0}}}));
            if (t.cls == "GlobalValue") t.rows.push_back({{"Id", 7}, {"u32Vals", {kPercentAtt}}});
            if (t.cls == "string_text_list")
                for (json row : {UiText(10410, "Career: {0}"), UiText(402, "Level "),
                                 UiText(13124, "Skill {0}{1}"), UiText(10490, "Lucky"), UiText(10445, "Excellent"), BaseText(3000001, "Warrior"),
                                 BaseText(3000203, "Mage III"), BaseText(2000010, "Attack:"), BaseText(2000011, "Defence:"),
                                 ItemDesc(kPotion, "Heals {0} times"), ItemDesc(kMount, "A swift horse"), ItemDesc(kPet, "A wolf")})
                    t.rows.push_back(row);
        }
        // Only the attack of 5 is above zero. The plain 0 and the percentage 0 are there to show
        // that neither "0" nor "0.00%" makes a line.
        tables.push_back({"MountPrototype", json::array({{{"Id", 7001}, {"mountId", 7}, {"level", 1}, {"reqLevel", 20}, {"Durability", 0},
                                                          {"attTypes", {10, 11, kPercentAtt}}, {"attValues", {5.0, 0.0, 0.0}},
                                                          {"pointtype", {0, 0, 0}}, {"pointmodulus", {0.0, 0.0, 0.0}},
                                                          {"attDisplay", {1, 1, 1}}}})});
        tables.push_back({"ElfConfig", json::array({{{"ItemID", kPet}, {"baseProptype", {kPercentAtt}}, {"basePropvalue", {0.125}},
                                                     {"exProptype", json::array()}, {"exPropvalue", json::array()},
                                                     {"isautopick", json::array()}}})});
        // The id joins item and level: armour 5201 at level 5 gives 520105. Only levels 5 and 10
        // get a row, so level 7 must be worked out between them.
        auto forge = [](uint32_t level, uint32_t value) {
            return json{{"id", kArmour * 100 + level}, {"itemTypeID", kArmour}, {"level", level}, {"reqAttValues", {value}}};
        };
        tables.push_back({"EquipForgeAtt", json::array({forge(5, 100), forge(10, 150)})});
        // The eagle's first level: whole and fractional values inside and outside the
        // control-bonus types.
        tables.push_back({"DarkravenPrototype",
                          json::array({{{"level", 1}, {"costexp", 100}, {"dresslevel", 0}, {"dresspoint", 10},
                                        {"attTypes", {1, 1000, 1001, 1006, 2000, 3001}},
                                        {"attValues", {5, 20.4, 10.4, 10, 7.9, 10.5}},
                                        {"itemModel", 0}, {"spellIds", json::array()}, {"attDisplay", json::array()},
                                        {"Durability", 100}}})});
        return tables;
    }
    void SetUp() override {
        StoreTest::SetUp();
        // One transfer is fewer than the 2 that the armour asks of class 3, so the buy view
        // colours the class line even though the class itself matches.
        Hero::Instance().SetS32Value(static_cast<uint32_t>(ObjectDef::PLAYER_PROPERTIES::PLAYER_FIELD_TRANSFER_NUM), 1);
    }
    // Builds with a fresh object each time, so nothing carries over from one window or item to the
    // next. An item that SetProperty refuses gives a marker that no expected text contains.
    static std::string Detail(Window window, uint32_t itemId) {
        stShopItem goods;
        goods.m_itemId = itemId;
        GoodsDetailText text(window);
        if (!text.SetProperty(goods)) return "<no item>";
        return text.Build(goods);
    }
};

TEST_F(GoodsDetailTextTest, EachWindowBuildsItsLinesByItemClass) {
    // The two strings place the line break differently: the warrior's stands inside its colour
    // tags, while the mage's line is plain so that each window's expectation can wrap it or not.
    // The NPC shop leaves the mage line uncoloured, the buy view colours it.
    const std::string mage = "Career: Mage III\n", warrior = "[c61e00]Career: Warrior\n[-]";
    struct Case {
        const char* what;
        uint32_t item;
        std::string npcShop, buyView;  // a part of each text, or the whole text when `whole`
        bool whole;
    } cases[] = {
        {"a mount: only the description in the NPC shop", kMount, "A swift horse", "[78A9F1]Attack+5[-]", false},
        {"the mount's zero attributes (\"0\" and \"0.00%\") add no line", kMount, "A swift horse", "Level 20\n[78A9F1]Attack+5[-]\nA swift horse", true},
        {"a class-3 hero with one transfer: the buy view colours the class-3 line", kArmour, "Attack:30\n\n" + warrior + "Career: Mage III",
         warrior + "[c61e00]" + mage + "[-]", false},
        {"the NPC shop's equipment: base lines, then the class lines without the last break", kArmour,
         "Attack:30\n\n" + warrior + "Career: Mage III", "Attack:30\n", false},
        {"a pet's percentage attribute", kPet, "A wolf", "12.5%\n", false},
        {"a potion's remaining uses in the buy view only", kPotion, "Heals {0} times", "Heals 10 times", true},
    };
    // Every row runs through both windows, because the same goods must read differently in each.
    // Partial rows look for a fragment and print the full text on failure; whole rows also catch
    // an extra line.
    for (const Case& c : cases) {
        const std::string npc = Detail(Window::NpcShop, c.item), buy = Detail(Window::BuyView, c.item);
        if (c.whole) {
            EXPECT_EQ(npc, c.npcShop) << c.what;
            EXPECT_EQ(buy, c.buyView) << c.what;
        } else {
            EXPECT_NE(npc.find(c.npcShop), std::string::npos) << c.what << "\n" << npc;
            EXPECT_NE(buy.find(c.buyView), std::string::npos) << c.what << "\n" << buy;
        }
    }
    EXPECT_EQ(Detail(Window::NpcShop, kMount), "A swift horse");
}

// An eagle's attribute takes its share of the hero's Control potential and is rounded down only
// in the control-bonus types (1001 to 1999, not a whole thousand): the buy view's eagle lines
// keep every other value as it is.
TEST_F(GoodsDetailTextTest, OnlyTheControlBonusTypesOfAnEagleAreRoundedDown) {
    // Set before the text is built, since the bonus is read from the hero. With a potential of 0
    // the test could not tell a bonus type from a type that keeps its value.
    Hero::Instance().SetS32Value(ObjectDef::S32POTENTIAL(PotentialType::Control), 100);
    struct Case {
        // The types sit on the edges of the rule: 1000 and 2000 are whole thousands, 3001 is above
        // the range, and 1001 and 1006 are inside. Thus 20.4 and 7.9 keep their fractions, while
        // 10.4 becomes a whole 12.
        uint32_t type;
        double value, shown;
        const char* line;  // as the buy view shows it
    } cases[] = {{1000, 20.4, 20.4, " 20.4\n"}, {1001, 10.4, 12, " 12\n"}, {1006, 10, 22, " 22\n"},
                 {2000, 7.9, 7.9, " 7.9\n"},   {3001, 10.5, 10.5, " 10.5\n"}};
    const std::string detail = Detail(Window::BuyView, kEagle);
    for (const Case& c : cases) {
        // The computed value and the rendered line are checked separately, so a failure tells
        // whether the sum or the formatting is wrong.
        EXPECT_DOUBLE_EQ(GoodsDetailText::SpecialBaseAtt(c.type, c.value), c.shown) << c.type;
        const std::string line = AttrToStringTools::GetAttrTypeNameById(c.type) + c.line;
        EXPECT_NE(detail.find(line), std::string::npos) << c.type << "\n" << detail;
    }
    // The hero is one shared instance, so the potential is put back for the tests that follow.
    Hero::Instance().SetS32Value(ObjectDef::S32POTENTIAL(PotentialType::Control), 0);
}

// The NPC shop's equipment lines after the classes, from an item record with skill, lucky and
// excellent indexes: skills, lucky attributes in stored order, excellent ones ascending.
TEST_F(GoodsDetailTextTest, TheNpcShopAddsSkillLuckyAndExcellentLines) {
    stShopItem goods;
    goods.m_itemId = kArmour;
    GoodsDetailText text(Window::NpcShop);
    ASSERT_TRUE(text.SetProperty(goods));
    inst_item_prop record;
    // Index 0 picks spell 9100, the armour's only one; index 4 lies past the list and must add no
    // line.
    record.itemEquipSpellIdxs = std::make_shared<std::vector<uint8_t>>(std::vector<uint8_t>{0, 4});  // 4: no such spell
    // The order 1, 0 is kept for lucky attributes, so Defence with 4 comes before Attack with 3.
    record.itemEquipLuckyAttrIdxs = std::make_shared<std::vector<uint8_t>>(std::vector<uint8_t>{1, 0});
    // The same order 1, 0 comes out ascending for excellent attributes: Attack with 5, then
    // Defence with 6. Index 9 has no attribute and is dropped.
    record.itemEquipExcellentAttrIdxs = std::make_shared<std::vector<uint8_t>>(std::vector<uint8_t>{1, 0, 9});
    // The text only points at the local record, which must live until Build has returned. It is
    // set after SetProperty, so the item's tables are already chosen.
    text.m_itemProp = &record;
    const std::string detail = text.Build(goods);
    const std::string after = "Career: Mage III\nSkill " + DataManager::GetSpellName(9100) +
                              "\nLucky(Defence:4)\nLucky(Attack:3)\nExcellent(Attack:5)\nExcellent(Defence:6)";
    EXPECT_NE(detail.find(after), std::string::npos) << detail;
    // The lines must also end the text, so neither a trailing break nor any further line may
    // follow them.
    EXPECT_EQ(detail.substr(detail.size() - after.size()), after) << "the last line break dropped";
}

// One object serves all the calls, so the exact tables also prove that each call starts again from
// the armour's own requirement of 30 and does not add to the previous result.
TEST_F(GoodsDetailTextTest, TheForgeIncreaseStepsBetweenTheRowsAroundTheLevel) {
    stShopItem goods;
    goods.m_itemId = kArmour;
    GoodsDetailText text(Window::BuyView);
    ASSERT_TRUE(text.SetProperty(goods));
    using Table = std::vector<std::pair<uint32_t, double>>;
    text.GetForgeAttData(0);
    EXPECT_EQ(text.limitAttGroup, (Table{{4002, 30}})) << "forge level 0 adds nothing";
    text.GetForgeAttData(7);
    // Between the rows the increase is (150 - 100) / (10 - 5) = 10 a level. Level 7 is 2 above the
    // lower row, so 100 + 20 is added to 30, giving 150.
    EXPECT_EQ(text.limitAttGroup, (Table{{4002, 30 + 10 * 2 + 100}})) << "step 10 from level 5, once";
    text.GetForgeAttData(10);
    EXPECT_EQ(text.limitAttGroup, (Table{{4002, 30 + 150}})) << "on a row: its own value";
    // Only one trailing break is removed, so a blank line meant as spacing loses half of its two
    // breaks.
    EXPECT_EQ(GoodsDetailText::CheckStr("a\n\n"), "a\n");
    EXPECT_EQ(GoodsDetailText::StackOf(kPotion), 20u);
    // The armour's row has a stack of 0, which is read as 999, while the potion's own 20 is
    // returned as it stands.
    EXPECT_EQ(GoodsDetailText::StackOf(kArmour), 999u);
}

} // namespace
} // namespace goodsdetailtest
