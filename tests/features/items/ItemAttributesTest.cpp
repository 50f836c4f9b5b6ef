// An item's attribute maps and fighting power: gem and soul holes by their ids, a negative
// gem factor by index and over all holes, repeated types adding up, ornament slots and
// growth, the harness row, the ornament branch of the fighting power, reputation keys.
#include "features/items/ItemTestTables.h"
#include "world/Hero.h"

namespace itemtest {
namespace {

using itemwire::Bit;
using AttrMap = Item::AttrMap;
using HoleState = ItemDef::HoleState;

class ItemAttributes : public ItemTest {
protected:
    // Equipment with these gem holes (holeItemId, design index 1) and soul item; no form carries them.
    std::shared_ptr<Item> Holed(std::vector<uint32_t> holes, uint32_t soul = 0) {
        itemwire::ItemFields fields = itemwire::Plain(kHoleEquip, 1);
        fields.itemStatus = Bit(3);
        std::shared_ptr<Item> item = Loaded(fields);
        // GetItemProp hands out the item's own record, so holes and a soul written after the load
        // reach the getters without loading again.
        auto list = std::make_shared<std::vector<inst_item_prop::HoleInfo>>();
        for (uint32_t id : holes) list->push_back({id, 1});
        item->GetItemProp()->itemEquipHoleInfos = list;
        item->GetItemProp()->itemEquipQiHunItemId = soul;
        return item;
    }
    // A missing map and an empty one are different results: bare equipment has an empty seal map
    // but no reputation map. The made-up pair keeps a null from comparing equal to AttrMap{}.
    static AttrMap Of(const Item::AttrMapPtr& map) { return map ? *map : AttrMap{{0, -1}}; }  // {0: -1}: none
};

} // namespace

TEST_F(ItemAttributes, HolesAndSoulsByTheirIdsAndWhatTheyAdd) {
    // Id 0 is a closed hole, 100 an open one without a gem, 101 an inlaid gem. Indexes -1 and 3
    // lie outside the three holes and answer as closed.
    std::shared_ptr<Item> holed = Holed({0, 100, 101});
    EXPECT_EQ(holed->GetGemHoleState(0), HoleState::NotOpen);
    EXPECT_EQ(holed->GetGemHoleState(1), HoleState::Unactivate);
    EXPECT_EQ(holed->GetGemHoleState(2), HoleState::Activate);
    EXPECT_EQ(holed->GetGemHoleState(-1), HoleState::NotOpen);
    EXPECT_EQ(holed->GetGemHoleState(3), HoleState::NotOpen);
    // Factor -0.5 on attribute 200: by index 200 - 100, over all holes 200 x -0.5.
    EXPECT_EQ(Of(holed->GetEquipmentGemAttrByIdx(2)), (AttrMap{{31, 100}}));
    EXPECT_EQ(Of(holed->GetEquipmentGemAttrByIdx(1)), (AttrMap{{0, -1}})) << "an open empty hole";
    // The same gem changes sign between the getters: by index the base is included, 200 - 100 =
    // 100, while the sum over the holes has just the factor's share, -100. The fighting power
    // below builds on the 100.
    EXPECT_EQ(Of(holed->GetEquipmentAllGemAttr()), (AttrMap{{31, -100}}));
    EXPECT_DOUBLE_EQ(holed->GetFighting(-1), 100 * 2) << "only the inlaid hole, at type 31's factor 2";
    EXPECT_EQ(Of(Holed({101, 101})->GetEquipmentAllGemAttr()), (AttrMap{{31, -200}})) << "two equal gems add up";

    struct Soul {
        uint32_t id;
        HoleState state;
        double fighting;
    };
    // The 40 equals the four tens that soul 150 gives at the end of this test; a closed hole and
    // an open empty one both count 0.
    for (const Soul& s : {Soul{0, HoleState::NotOpen, 0}, Soul{50, HoleState::Unactivate, 0}, Soul{150, HoleState::Activate, 40}}) {
        std::shared_ptr<Item> item = Holed({}, s.id);
        EXPECT_EQ(item->GetSoulHoleState(), s.state) << s.id;
        EXPECT_DOUBLE_EQ(item->GetFighting(-1), s.fighting) << s.id;
    }
    EXPECT_EQ(Of(Holed({}, 150)->GetEquipmentQiHunAttr()), (AttrMap{{101, 10}, {102, 10}, {103, 10}, {104, 10}}));
}

TEST_F(ItemAttributes, BareEquipmentFightsNothingAndTheHarnessRowAddsItsFactorTimesItsValue) {
    itemwire::ItemFields fields = itemwire::Plain(kPlainEquip, 1);
    fields.itemStatus = Bit(3);
    std::shared_ptr<Item> bare = Loaded(fields);
    EXPECT_DOUBLE_EQ(bare->GetFighting(-1), 0);
    EXPECT_DOUBLE_EQ(bare->GetSpareFighting(-1), 0);
    EXPECT_EQ(Of(bare->GetSealAttr()), AttrMap{});
    EXPECT_EQ(Of(bare->GetMedalAttr()), AttrMap{});
    EXPECT_EQ(Of(bare->GetReputAttr()), (AttrMap{{0, -1}}));

    // The list stays empty, so the 14 comes from the table row alone: 1802 exists, while level 3
    // asks for 1803 and falls back to 0.
    bare->GetItemProp()->harnessAttrs = std::make_shared<std::vector<FAttrInfo>>();
    bare->GetItemProp()->harnessAttr_level = 2;  // row 2 + attach 18 x 100
    EXPECT_DOUBLE_EQ(bare->GetFighting(-1), 2 * 7);
    bare->GetItemProp()->harnessAttr_level = 3;
    EXPECT_DOUBLE_EQ(bare->GetFighting(-1), 0) << "no row";
}

TEST_F(ItemAttributes, OrnamentSlotsGrowthAndTheOrnamentsFightingPower) {
    struct Slot {
        uint32_t type;
        int32_t slot, fromZero;
    };
    // The slots run from 1 to 6, or 0 to 5 counted from zero. A type outside the range gives -1 in
    // both countings, not -2.
    for (const Slot& s : {Slot{kOrn34, -1, -1}, Slot{kOrn35, 1, 0}, Slot{kOrn40, 6, 5}, Slot{kOrn41, -1, -1}}) {
        std::shared_ptr<Item> ornament = Loaded(itemwire::Plain(s.type, 1));
        EXPECT_EQ(ornament->GetOranamentSlot(false), s.slot) << s.type;
        EXPECT_EQ(ornament->GetOranamentSlot(true), s.fromZero) << s.type;
    }
    // The growth is kept on the hero under the slot counted from zero, not in the item's record,
    // so the piece loaded next finds it at key 0.
    Hero::Instance().OrnamentYangChengDic[0] = {0, 4, 0};  // slot 1, attribute index 0 at level 4
    std::shared_ptr<Item> ornament = Loaded(itemwire::Plain(kOrn35, 1));
    EXPECT_EQ(Of(ornament->GetOrnamentYangChengAttr(false)), (AttrMap{{51, 5 * 2}}));
    EXPECT_EQ(Of(ornament->GetOrnamentYangChengAttr(true)), (AttrMap{{51, 10}, {52, 0}}));
    // Its own attribute 31 (4 at factor 2) and the growth (10 at factor 3).
    EXPECT_DOUBLE_EQ(ornament->GetFighting(-1), 4 * 2 + 10 * 3);
    EXPECT_EQ(Of(Loaded(itemwire::Plain(kOrn34, 1))->GetOrnamentYangChengAttr(true)), AttrMap{});
}

TEST_F(ItemAttributes, ReputationKeysGemChoiceAndGrowthKeys) {
    std::shared_ptr<Item> weapon = Loaded(itemwire::Plain(kRepWeapon, 1));
    EXPECT_EQ(weapon->GetReputAttDesignID(), 206u) << "career 3 attacks from range";
    // The key is worked out from the hero at the time of the call: the weapon already loaded moves
    // from 206 to 1206 when the career changes, while the kRep7 item keeps a plain 7 under the new
    // career.
    SetHero(10, 1);
    EXPECT_EQ(weapon->GetReputAttDesignID(), 1206u);
    EXPECT_EQ(Loaded(itemwire::Plain(kRep7, 1))->GetReputAttDesignID(), 7u);

    std::shared_ptr<Item> gem = Loaded(itemwire::Plain(kGem, 1));
    std::shared_ptr<Item> armour = Loaded(itemwire::Plain(kPlainEquip, 1));
    EXPECT_EQ(armour->GetEquipCategory(), 3u);
    EXPECT_TRUE(armour->CanEquipmentInsertGemItem(*gem)) << "row 3000 lists sub class 3";
    EXPECT_FALSE(armour->CanEquipmentInsertGemItem(*Loaded(itemwire::Plain(kHerb, 1))));
    EXPECT_FALSE(gem->CanEquipmentInsertGemItem(*gem));

    armour->GetItemProp()->itemEquipGrowLevel = 4;
    // The key is 2011: the second argument 7, 2000 for the first argument 2, and the growth level
    // 4 just written to the record.
    EXPECT_EQ(armour->GetGrowAttributeID(2, 7), 7u + 2000 + 4);
}

} // namespace itemtest
