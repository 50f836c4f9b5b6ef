/*
 * Builds the table rows behind the store tests and puts the shared game state in place around each
 * test. Small row builders fill in complete JSON rows, FixtureTables gathers them by table name,
 * and SetUp loads them into the database through the generated layouts. SetUp then sets the
 * configured store types and a default hero, which a test can change with SetHero. The
 * configuration, the hero hooks and the hero are process-wide, so TearDown resets them for the
 * next test.
 */
#include "features/trade/StoreTestTables.h"

#include "data/GameConfig.h"
#include "data/MoreRowChecks.h"
#include "data/ObjectProperties.h"
#include "data/StringTextType.h"
#include "data/TextKey.h"
#include "features/items/ItemTestTables.h"
#include "world/Hero.h"
#include "world/HeroHooks.h"

namespace storetest {

// The defaults describe goods with no purchase limit, no class or VIP list and no discount, since
// cost and discount price are both 100. The fields in more are merged last and replace defaults of
// the same name, so a row in the fixture shows just what sets it apart.
json Goods(uint32_t id, uint32_t type, uint32_t sub, uint32_t item, json more) {
    json row = {{"Id", id}, {"shopType", type}, {"shopSubType", sub}, {"itemTypeID", item},
                {"strengthenAndAddLevel", json::array()}, {"addArrID", 0}, {"luckyEquip", false}, {"skill", false},
                {"itemCount", 1}, {"itemFlags", 0}, {"CostType", 11}, {"CostPrice", 100}, {"discountPrice", 100},
                {"Goods_Popular", 0}, {"Goods_New", 0}, {"bundleNumMax", 0}, {"genderLimit", 0},
                {"careerLimit", json::array()}, {"dailyBuyLimit", 0}, {"weeklyBuyLimit", 0}, {"foreverBuyLimit", 0},
                {"buyReqLevel", 0}, {"buyReqReputationType", 0}, {"buyReqReputationNum", 0},
                {"GoodsOpeningDay", 0}, {"VipCardType", 0}, {"vipGrowValue", json::array()}, {"isHide", 0}};
    row.update(more);
    return row;
}

// The key combines the text type and the id. All three language columns hold the same text, so the
// expected strings do not depend on the language in use.
json UiText(uint32_t id, const std::string& text) {
    const uint64_t key = textkey::Make(STRING_TEXT_TYPE::CLIENT_TEXT, id);
    return {{"stringID", key}, {"stringEN", text}, {"stringCN", text}, {"stringVN", text}};
}

namespace {

json Global(uint32_t id, uint32_t value) {
    return {{"Id", id}, {"key", 0}, {"value", value}, {"u32Vals", json::array()}, {"strDesc", ""}};
}

// Does the same as UiText for a text type given by the caller, for names keyed by an item or label
// id.
json TypedText(uint32_t type, uint32_t id, const std::string& text) {
    const uint64_t key = textkey::Make(type, id);
    return {{"stringID", key}, {"stringEN", text}, {"stringCN", text}, {"stringVN", text}};
}

} // namespace

std::vector<fixtures::TableValues> StoreTest::FixtureTables() const {
    // The goods differ in few fields each, so that a test can pin one rule at a time. For example,
    // kVipOnly has a VIP list but no base limit, and kUnlimited is the one whose discount price,
    // 150, lies below its cost of 200.
    json goods = json::array({
        Goods(kDailyVip, 3, 1, kPotion, {{"dailyBuyLimit", 10}, {"vipGrowValue", {2, 3, 5}}}),
        Goods(kWeekly, 3, 2, kPotion, {{"weeklyBuyLimit", 5}, {"Goods_Popular", 1}}),
        Goods(kForever, 3, 2, kEquip, {{"foreverBuyLimit", 4}, {"CostType", 12}, {"buyReqLevel", 40}}),
        Goods(kUnlimited, 3, 1, kEquip, {{"CostPrice", 200}, {"discountPrice", 150}}),
        Goods(kVipOnly, 3, 1, kPotion, {{"vipGrowValue", {0, 1}}}),
        Goods(kClassLocked, 3, 2, kEquip, {{"careerLimit", {1, 2}}}),
        Goods(kHidden, 3, 1, kEquip, {{"isHide", 1}}),
        Goods(kStore4Daily, 4, 1, kPotion, {{"dailyBuyLimit", 3}}),
        Goods(kStore4New, 4, 5, kEquip, {{"Goods_New", 1}, {"CostType", kEquip}, {"CostPrice", 123456789},
                                         {"discountPrice", 123456789}}),
        Goods(kNpcGoods, 21, 1, kPotion),
        Goods(kNpcGoods2, 21, 2, kEquip, {{"careerLimit", {1}}}),
        Goods(kUnconfigured, 9, 1, kPotion),
    });
    json globals = json::array({Global(10099, 12), Global(10100, 5), Global(10101, 3600)});  // no 10102
    // The id is the type times 1000 plus the subtype, 2 * 1000 + 5 = 2005, and the
    // SHOP_SUBTYPE_NAME text below must use the same number.
    json labels = json::array({{{"id", 2005}, {"Shop_Type", 2}, {"Shop_Subtype", 5}, {"Shop_Subtype_Picture", 61}}});
    // The rows are deliberately unsorted by type, and items 1 and 3 share type 2 with subtype 7,
    // so both grouping and ordering can be tested.
    json auction = json::array({
        {{"Item_ID", 1}, {"Goods_Type", 2}, {"Goods_Subtype", 7}, {"Display_In_Special_Tab", 0}},
        {{"Item_ID", 2}, {"Goods_Type", 1}, {"Goods_Subtype", 3}, {"Display_In_Special_Tab", 0}},
        {{"Item_ID", 3}, {"Goods_Type", 2}, {"Goods_Subtype", 7}, {"Display_In_Special_Tab", 0}},
        {{"Item_ID", 4}, {"Goods_Type", 2}, {"Goods_Subtype", 1}, {"Display_In_Special_Tab", 0}},
    });
    json items = json::array({itemtest::Proto(kPotion, 4, 1, 1, 0, {{"itemStack", 20}, {"itemIconId", 31}}),
                              itemtest::Proto(kEquip, 3, 1, 3, 1, {{"itemStack", 0}, {"itemIconId", 32}})});
    // kEquip alone has equipment and model rows; the potion has neither.
    json equips = json::array({itemtest::EquipRow(kEquip)});
    json models = json::array({{{"itemTypeID", kEquip}, {"resourceID", 77}}});
    json texts = json::array({UiText(2302, "Hot"), UiText(2303, "New"), UiText(2307, "Lv {0}"), UiText(840, "any"),
                              UiText(2309, "no limit"), UiText(2310, "today"), UiText(2311, "this week"),
                              UiText(2312, "ever"), UiText(2313, "server today"), UiText(2315, "server ever"),
                              UiText(5931, "valid until"),
                              TypedText(static_cast<uint32_t>(STRING_TEXT_TYPE_QIR::SHOP_SUBTYPE_NAME), 2005, "Gems"),
                              TypedText(static_cast<uint32_t>(STRING_TEXT_TYPE::ITEM_NAME), kPotion, "Potion"),
                              TypedText(static_cast<uint32_t>(STRING_TEXT_TYPE::ITEM_NAME), kEquip, "Blade")});
    return {{"shop_prototype", goods},     {"GlobalValue", globals},  {"Store_Type_Label", labels},
            {"Auction_Goods_Prototype", auction}, {"ItemPrototype", items}, {"ItemEquipPrototype", equips},
            {"DropItemModle", models},     {"string_text_list", texts}};
}

std::vector<std::string> StoreTest::Layouts() const {
    return {"system_tables.layout", "auction_shop.layout", "items.layout", "item_kinds.layout", "item_side.layout"};
}

void StoreTest::SetUp() {
    // FixtureTables and Layouts are virtual, so a derived fixture can supply its own. If loading
    // fails, SetUp returns here and the configuration and hero are left unset.
    ASSERT_NO_FATAL_FAILURE(morerows::LoadGenerated(db, Layouts(), FixtureTables()));
    GameConfig::Instance().StoreShopType = {3, 4};
    // Class 3 is in none of the fixture's class lists, and the default level 30 is below the 40
    // that kForever requires.
    SetHero(3, 0);
}

void StoreTest::TearDown() {
    GameConfig::Instance().StoreShopType.clear();
    HeroHooks::Get().Clear();
    Hero::ResetInstanceForTests();
}

// Writes straight into the hero's property fields, so a test may call it again to change the
// values. Leaving out the level sets it back to 30.
void StoreTest::SetHero(uint32_t career, int32_t vipLevel, int32_t level) {
    using PP = ObjectDef::PLAYER_PROPERTIES;
    using UP = ObjectDef::UNIT_PROPERTIES;
    Hero& hero = Hero::Instance();
    hero.SetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_CAREER), static_cast<int32_t>(career));
    hero.SetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_VIP_LEVEL), vipLevel);
    hero.SetS32Value(static_cast<uint32_t>(UP::UNIT_FIELD_LEVEL), level);
}

} // namespace storetest
