// The requirement places of a wing synthesis recipe on generated tables: which items each
// kind takes, the base limits, the put and take-out counts, the probabilities and the lines.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/ItemFlagsRow.h"
#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "features/growth/synthesis/WingSynthetizeLimitSlot.h"
#include "features/items/Item.h"
#include "ui/UiTables.h"
#include "ui/text/ColorTools.h"

namespace synthesisplaces {
namespace {

using nlohmann::json;
using Place = WingSynthetizeLimitSlot;
using Limit = WingSynthetizeLimitSlot::EquipTypeLimit;

// The career masks of the two wings share no bit, so a mask can select one and leave the other
// out.
constexpr uint32_t kWingA = 7001, kWingB = 7002, kWingOtherSub = 7003;  // sub class 3 (A career bit 1, B bit 2), 4
constexpr uint32_t kArmor = 8001, kWeapon = 8002, kWeaponHigh = 8003, kShield = 8004;
constexpr uint32_t kStone = 6001, kLuck = 9001, kLuck2 = 9002;
constexpr uint32_t kNeedLevel = 10;

// Level, career and third class have defaults, so a row below names just what its test depends on.
json Proto(uint32_t type, uint32_t itemClass, uint32_t subClass, uint32_t level = 1, uint32_t career = 0,
           uint32_t third = 0) {
    return {{"itemTypeID", type}, {"itemFlags", fixtures::ItemFlagsRow()}, {"itemClass", itemClass}, {"itemSubClass", subClass},
            {"item3rdClass", third}, {"itemQuality", 2}, {"itemLevel", level}, {"itemReqCareer", career}};
}

// Loads a small generated database whose rows differ in the one property a test compares, such as
// the level of the two weapons or the career bit of the two wings.
struct PlaceTables {
    PlaceTables() {
        // The weapon and the shield both have class 1 and sub class 7. Only the third class 8 sets
        // the shield apart, which is what the armour and weapon limits have to look at. The higher
        // weapon is level 13, three above kNeedLevel.
        json protos = json::array({Proto(kWingA, 7, 3, 1, 0b0010), Proto(kWingB, 7, 3, 1, 0b0100), Proto(kWingOtherSub, 7, 4),
                                   Proto(kArmor, 1, 2, kNeedLevel), Proto(kWeapon, 1, 7, kNeedLevel),
                                   Proto(kWeaponHigh, 1, 7, kNeedLevel + 3), Proto(kShield, 1, 7, kNeedLevel, 0, 8),
                                   Proto(kStone, 9, 0, kNeedLevel), Proto(kLuck, 4, 0), Proto(kLuck2, 4, 0)});
        json texts = json::array();
        // The texts echo their own id and arguments, so an expected line such as "t17001:w17014|1"
        // shows both which text was chosen and what was put into it.
        for (uint32_t id : {17001u, 17011u, 17012u, 17013u})
            texts.push_back(uitest::TextRow(uitest::ClientText(id), "t" + std::to_string(id) + ":{0}|{1}"));
        for (uint32_t id : {17002u, 17003u})
            texts.push_back(uitest::TextRow(uitest::ClientText(id), "t" + std::to_string(id) + ":{0}|{1}|{2}"));
        // These are plain words without arguments; they turn up as the first argument of the lines
        // above.
        for (uint32_t id : {17004u, 17005u, 17006u, 17007u, 17014u, 17015u})
            texts.push_back(uitest::TextRow(uitest::ClientText(id), "w" + std::to_string(id)));
        // The two pieces join into a levels string: forge 2 and addition 1 give "+2/add1".
        texts.push_back(uitest::TextRow(uitest::ClientText(17019), "+{0}"));
        texts.push_back(uitest::TextRow(uitest::ClientText(17020), "/add{0}"));
        // Equipment and wings get a row in their own kind table; the stone and the luck items have
        // none. Of the equipment the armour alone has isMaya set, so it is the piece the Orvel
        // kind accepts.
        morerows::LoadGenerated(db, {"system_tables.layout", "items.layout", "item_kinds.layout", "wings.layout"},
                                {{"string_text_list", texts},
                                 {"ItemPrototype", protos},
                                 {"ItemEquipPrototype", json::array({{{"itemTypeID", kArmor}, {"isMaya", true}},
                                                                     {{"itemTypeID", kWeapon}, {"isMaya", false}},
                                                                     {{"itemTypeID", kWeaponHigh}, {"isMaya", false}},
                                                                     {{"itemTypeID", kShield}, {"isMaya", false}}})},
                                 {"ItemWingPrototype", json::array({{{"itemTypeID", kWingA}}, {{"itemTypeID", kWingB}},
                                                                    {{"itemTypeID", kWingOtherSub}}})}});
    }
    // Members are built in this order and destroyed in reverse, so the registry scope surrounds
    // both managers. All three exist before the constructor's body runs and loads into db.
    RegistryScope registry;
    DataManager data;
    DBMgr db;
};

// Order matters in the brace lists below: {0, 0, 2, 1} means wing forge 2 and wing addition 1,
// with both equipment levels 0.
struct Levels {
    uint32_t equipForge = 0, equipAdd = 0, wingForge = 0, wingAdd = 0;
};
// Returns null when no item can be made for the type, which the callers that check for it report
// as a failed case.
std::shared_ptr<Item> Make(uint32_t type, uint32_t count = 1, Levels l = {}, bool excellent = false) {
    std::shared_ptr<Item> item = Item::FakeFromItemTypeID(type, count);
    if (!item) return nullptr;
    // A reference into the item, so the levels written here are the ones a place reads afterwards.
    inst_item_prop& prop = *item->GetItemProp();
    prop.itemEquipForgeLevel = l.equipForge;
    prop.itemEquipAdditionLevel = l.equipAdd;
    prop.itemWingForgeLevel = l.wingForge;
    prop.itemWingAdditionLevel = l.wingAdd;
    // One attribute index is enough to make the piece excellent.
    if (excellent) prop.itemEquipExcellentAttrIdxs = std::make_shared<std::vector<uint8_t>>(std::vector<uint8_t>{1});
    return item;
}

// GoogleTest builds a new fixture for each test, so the tables are in place before a test body
// makes its first item.
class SynthesisPlacesTest : public ::testing::Test {
protected:
    PlaceTables tables;
};

// Configures a new place for each case and asks it about one item. Most conditions appear as a
// pair, one item accepted and a near one refused, so a check that always answers the same fails.
TEST_F(SynthesisPlacesTest, EachKindTakesWhatItsConditionAndLimitsAllow) {
    struct Case {
        const char* what;
        std::function<void(Place&)> set;
        std::shared_ptr<Item> item;
        bool needed;
    };
    // Captures by value because the returned setter runs later, in the loop, when these parameters
    // are gone.
    auto wing = [](uint32_t mask, uint32_t forge = 0, uint32_t add = 0) {
        return [=](Place& p) { p.SetNeedWingType(3, mask, forge, add); };
    };
    // The first argument holds either a kind or a particular item type: 1, 2 and 4 act as kinds in
    // the cases below, whereas kStone (6001) asks for that very type.
    auto equip = [](uint32_t type, Limit limit, uint32_t level = 0, uint32_t forge = 0, uint32_t add = 0) {
        return [=](Place& p) { p.SetNeedEquip(type, static_cast<uint32_t>(limit), level, forge, add); };
    };
    // With mask 0b0011, wing A (0b0010) shares bit 1 and fits, while wing B (0b0100) shares none.
    // The level cases give the wrong pair of levels high values, 5 and 5, so reading the equipment
    // levels for a wing, or the reverse, changes the answer.
    const std::vector<Case> cases = {
        {"mask 0 takes any wing of the sub class", wing(0), Make(kWingA), true},
        {"mask 0, other wing", wing(0), Make(kWingB), true},
        {"mask 0, other sub class", wing(0), Make(kWingOtherSub), false},
        {"mask sharing a bit", wing(0b0011), Make(kWingA), true},
        {"mask sharing no bit", wing(0b0011), Make(kWingB), false},
        {"wing limits read the wing levels", wing(0, 2, 1), Make(kWingA, 1, {0, 0, 2, 1}), true},
        {"wing limits ignore the equipment levels", wing(0, 2, 1), Make(kWingA, 1, {5, 5, 1, 1}), false},
        {"equipment limits read the equipment levels", equip(4, Limit::None, 0, 2, 1), Make(kArmor, 1, {2, 1, 0, 0}), true},
        {"equipment limits ignore the wing levels", equip(4, Limit::None, 0, 2, 1), Make(kArmor, 1, {1, 1, 5, 5}), false},
        {"item level below", equip(4, Limit::None, kNeedLevel + 1), Make(kArmor), false},
        {"armour place, armour", equip(4, Limit::Armor), Make(kArmor), true},
        {"armour place, a shield counts as armour", equip(4, Limit::Armor), Make(kShield), true},
        {"armour place, weapon", equip(4, Limit::Armor), Make(kWeapon), false},
        {"weapon place, weapon", equip(4, Limit::Weapon), Make(kWeapon), true},
        {"weapon place, armour", equip(4, Limit::Weapon), Make(kArmor), false},
        {"weapon place, a particular non-equipment type", equip(kStone, Limit::Weapon), Make(kStone), false},
        {"particular type", equip(kStone, Limit::None), Make(kStone), true},
        {"particular type, other", equip(kStone, Limit::None), Make(kLuck), false},
        {"equipment kind, a stone", equip(4, Limit::None), Make(kStone), false},
        {"Orvel kind", equip(1, Limit::None), Make(kArmor), true},
        {"Orvel kind, plain weapon", equip(1, Limit::None), Make(kWeapon), false},
        {"excellent kind", equip(2, Limit::None), Make(kWeapon, 1, {}, true), true},
        {"excellent kind, plain", equip(2, Limit::None), Make(kWeapon), false},
        {"optional item", [](Place& p) { p.SetXorItems({kLuck}); }, Make(kLuck), true},
        {"optional item, other", [](Place& p) { p.SetXorItems({kLuck}); }, Make(kStone), false},
        {"cleared place", [](Place& p) { p.Clear(); }, Make(kStone), false},
    };
    for (const Case& c : cases) {
        // Ends the test before the dereference below if the item could not be made.
        ASSERT_TRUE(c.item) << c.what;
        Place place;
        c.set(place);
        EXPECT_EQ(place.IsItemNeeded(*c.item), c.needed) << c.what;
    }
}

// A place that must be filled starts as not passed; optional, probability and cleared places start
// as passed, so they do not hold back a synthesis when left empty.
TEST_F(SynthesisPlacesTest, EmptyPlacesPassOnlyWhenNotNecessary) {
    Place need, xorPlace, luck, none, wingPlace;
    need.SetNeedItem(kStone, 5);
    xorPlace.SetXorItems({kLuck});
    // The three lists run in parallel: item type, probability per piece, and the cap on what that
    // type can add.
    luck.SetProbabilityItem({kLuck}, {0.01f}, {0.05f});
    none.Clear();
    wingPlace.SetNeedWingType(3, 0, 0, 0);
    EXPECT_FALSE(need.m_isLimitPassed);
    EXPECT_FALSE(wingPlace.m_isLimitPassed);
    EXPECT_TRUE(xorPlace.m_isLimitPassed);
    EXPECT_TRUE(luck.m_isLimitPassed);
    EXPECT_TRUE(none.m_isLimitPassed);
    // A probability place has no required count, so its limit on pieces is the unbounded value.
    EXPECT_EQ(luck.m_needItemCount, Place::kUnbounded);
    EXPECT_TRUE(wingPlace.IsSpecialItem());
    EXPECT_FALSE(need.IsSpecialItem() || luck.IsSpecialItem());
    EXPECT_TRUE(xorPlace.CanPutIn() && luck.CanPutIn());
}

// Fills a place that needs 5 from two stacks of the same type and empties it again, following the
// count, the passed flag, the line's colour and the display order at each step.
TEST_F(SynthesisPlacesTest, AMaterialPlaceFillsInStepsAndTakingOutNeedsTheSameObject) {
    Place place;
    place.SetNeedItem(kStone, 5);
    // Two separate objects of one type: the counts add up across them, but the place is tied to
    // the first.
    const auto first = Make(kStone, 3), second = Make(kStone, 9);
    uint32_t n = 0;
    // The counter is shared by all places, so its value depends on what ran before; the test
    // compares with this starting point.
    const int32_t before = Place::m_showIdx;
    EXPECT_TRUE(place.PutItemData(first, 3, n));
    EXPECT_EQ(n, 3u);
    EXPECT_EQ(place.m_selfShowIdx, before + 1);
    EXPECT_FALSE(place.m_isLimitPassed);
    ASSERT_TRUE(place.GetLimitStr());
    // The line shows the required 5, not the 3 already in. Progress appears only as the colour,
    // which changes once the requirement is met.
    EXPECT_EQ(*place.GetLimitStr(), ColorTools::GetStringColorWhiteOrRed("t17001:" + DataManager::GetItemName(kStone) + "|5", false));
    // 7 are offered but 5 - 3 = 2 fit. The call still succeeds and reports the 2 taken, so a
    // caller has to use n and not the count it passed.
    EXPECT_TRUE(place.PutItemData(second, 7, n));
    EXPECT_EQ(n, 2u);
    EXPECT_EQ(place.m_putData->m_item, first) << "keeps its first item object";
    EXPECT_EQ(place.ShownCount(), 5u);
    EXPECT_TRUE(place.m_isLimitPassed);
    EXPECT_EQ(*place.GetLimitStr(), ColorTools::GetStringColorWhiteOrRed("t17001:" + DataManager::GetItemName(kStone) + "|5", true));
    EXPECT_FALSE(place.PutItemData(second, 1, n)) << "a met place takes no more";
    EXPECT_EQ(n, 0u);
    // Neither the second put nor the refused one moves the place in the display order; its number
    // dates from the first piece.
    EXPECT_EQ(place.m_selfShowIdx, before + 1);

    // Removal goes by object identity, so the caller must pass the item the place holds, even
    // though the second stack helped to fill it.
    EXPECT_FALSE(place.OutItemData(second, 5, n)) << "another object of the same type";
    EXPECT_EQ(place.ShownCount(), 5u);
    EXPECT_TRUE(place.OutItemData(first, 2, n));
    EXPECT_EQ(n, 2u);
    // 5 - 2 leaves 3, below the requirement, so the place is unmet again.
    EXPECT_FALSE(place.m_isLimitPassed);
    EXPECT_TRUE(place.OutItemData(first, 3, n));
    EXPECT_EQ(n, 3u);
    // The last piece out clears the record and the order number, which leaves the place as it was
    // before its first put.
    EXPECT_EQ(place.m_putData, nullptr);
    EXPECT_EQ(place.m_selfShowIdx, 0);
    // The counter never goes back.
    EXPECT_TRUE(place.PutItemData(second, 1, n));
    EXPECT_EQ(place.m_selfShowIdx, before + 2);
}

// Checks what one filled place contributes, for equipment, wings, probability items and plain
// materials in turn.
TEST_F(SynthesisPlacesTest, ProbabilitiesByKind) {
    struct Case {
        const char* what;
        uint32_t type;
        Levels levels;
        float expected;
    };
    // Needed level 10 is the base. The level 13 weapon with the same forge and addition gets 0.25
    // instead of 0.1, so three extra levels are worth 0.15. The result is cut at 1 but not at 0: a
    // plain armour gives -0.22, which callers must be ready to add. For a non-equipment type the
    // levels 9 and 9 change nothing and the value is 0.1.
    const std::vector<Case> equipment = {
        {"weapon at the level, forge 4, addition 1", kWeapon, {4, 1, 0, 0}, 0.1f},
        {"three levels higher", kWeaponHigh, {4, 1, 0, 0}, 0.25f},
        {"never more than 1", kWeaponHigh, {20, 20, 0, 0}, 1.0f},
        {"armour at the level, forge 0, addition 0", kArmor, {0, 0, 0, 0}, -0.22f},
        {"non-equipment", kStone, {9, 9, 0, 0}, 0.1f},
    };
    for (const Case& c : equipment) {
        Place place;
        place.SetNeedEquip(c.type, 0, kNeedLevel, 0, 0);
        uint32_t n = 0;
        ASSERT_TRUE(place.PutItemData(Make(c.type, 1, c.levels), 1, n)) << c.what;
        EXPECT_NEAR(place.GetItemProbability(), c.expected, 1e-6) << c.what;
    }
    Place wingPlace;
    wingPlace.SetNeedWingType(3, 0, 0, 0);
    uint32_t n = 0;
    EXPECT_EQ(wingPlace.GetItemProbability(), 0.0f) << "empty";
    // 30 x 0.04 + 10 x 0.02 = 1.4, above 1, so whoever sums the places has to apply the cap for
    // wings.
    ASSERT_TRUE(wingPlace.PutItemData(Make(kWingA, 1, {0, 0, 30, 10}), 1, n));
    EXPECT_NEAR(wingPlace.GetItemProbability(), 30 * 0.04f + 10 * 0.02f, 1e-6) << "no cap of its own";

    Place luck;
    // kLuck stands second, so its own index must select the numbers: 10 x 0.01 = 0.1, cut to 0.05.
    // The first entry's numbers would give 1.0 instead.
    luck.SetProbabilityItem({kLuck2, kLuck}, {0.5f, 0.01f}, {1.0f, 0.05f});
    ASSERT_TRUE(luck.PutItemData(Make(kLuck, 10), 10, n));
    EXPECT_EQ(n, 10u);
    EXPECT_NEAR(luck.GetItemProbability(), 0.05f, 1e-6);
    EXPECT_FALSE(luck.IsItemNeeded(*Make(kLuck2))) << "one type per probability place";
    EXPECT_TRUE(luck.PutItemData(Make(kLuck, 3), 3, n)) << "more of its own type";
    // The cap of 0.05 is reached at the fifth piece, yet further pieces are accepted; the cap
    // limits the probability, not the count.
    EXPECT_EQ(luck.ShownCount(), 13u);

    Place material;
    material.SetNeedItem(kStone, 1);
    ASSERT_TRUE(material.PutItemData(Make(kStone), 1, n));
    EXPECT_EQ(material.GetItemProbability(), 0.0f);
}

// Compares the text line of each kind of empty place, all in the unmet colour.
TEST_F(SynthesisPlacesTest, RequirementLinesByKind) {
    Place wingNormal, wingCareer, excellent, weapon, optional;
    wingNormal.SetNeedWingType(3, 0, 2, 1);
    wingCareer.SetNeedWingType(4, 0b10, 0, 0);
    excellent.SetNeedEquip(2, 0, 0, 3, 0);
    weapon.SetNeedEquip(4, static_cast<uint32_t>(Limit::Weapon), 0, 0, 0);
    optional.SetXorItems({kLuck});
    const auto red = [](const std::string& s) { return ColorTools::GetStringColorWhiteOrRed(s, false); };
    EXPECT_EQ(wingNormal.GetForgeAddLevelStr(), "+2/add1");
    // A wing place with mask 0 uses text 17003 and the word 17006, followed by the levels and the
    // count 1.
    EXPECT_EQ(*wingNormal.GetLimitStr(), red("t17003:w17006|+2/add1|1"));
    // A mask other than 0 switches to text 17002 and the word 17007. With both levels 0 the middle
    // argument is empty, which leaves the two bars side by side.
    EXPECT_EQ(*wingCareer.GetLimitStr(), red("t17002:w17007||1"));
    // Addition 0 is left out, so forge 3 alone gives "+3" without an "/add0".
    EXPECT_EQ(*excellent.GetLimitStr(), red("t17012:+3|1"));
    EXPECT_EQ(*weapon.GetLimitStr(), red("t17001:w17014|1"));
    // An optional place has no requirement to show, so a caller must test the result before it
    // reads the string.
    EXPECT_FALSE(optional.GetLimitStr());
}

} // namespace
} // namespace synthesisplaces
