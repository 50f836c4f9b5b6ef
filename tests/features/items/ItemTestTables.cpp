/*
 * Builds the JSON rows of the items tests' tables, loads them into the fixture's database and
 * prepares the hero, the map and the item records that the tests work on. Small row builders
 * supply default fields which callers override, and their rows are gathered under table names.
 * SetUp registers the load tasks, loads the rows, then sets a hero and a map whose values agree
 * with limits written in those rows. Singletons and hook ports outlive a test object, and some
 * hooks point back into it, so TearDown resets them before the object is destroyed.
 */
#include "features/items/ItemTestTables.h"

#include <initializer_list>
#include <utility>

#include "buffer/NetBuffer.h"
#include "combat/model/SpellMgr.h"
#include "data/ItemFlagsRow.h"
#include "data/MoreRowChecks.h"
#include "data/TextKey.h"
#include "data/ports/GameStatePort.h"
#include "data/rows/MapRows.h"
#include "features/items/records/ItemSuitManager.h"
#include "world/Hero.h"
#include "world/HeroHooks.h"

namespace itemtest {
namespace {

using nlohmann::json;

json Flags(bool canUse = false, bool careOutOfUse = false, json more = json::object()) {
    // The two parameters are written after the caller's keys, so a canUse or isCareOutOfUseItem
    // inside `more` is overwritten. Other flags have to come through `more`, as kJunk does with
    // canDiscard.
    more["canUse"] = canUse;
    more["isCareOutOfUseItem"] = careOutOfUse;
    return fixtures::ItemFlagsRow(more);
}

} // namespace

json Proto(uint32_t type, uint32_t itemClass, uint32_t subClass, uint32_t quality, uint32_t attach, json more) {
    // The defaults describe an item that cannot be used, since Flags() leaves canUse false, and
    // that has no level, career, gender or map requirement. A row that needs one of these must
    // pass it in `more`.
    json row = {{"itemTypeID", type}, {"itemFlags", Flags()}, {"itemClass", itemClass}, {"itemSubClass", subClass},
                {"item3rdClass", 0}, {"itemQuality", quality}, {"itemPhase", 1}, {"itemLevel", 1},
                {"itemElemType", 0}, {"itemReqLevel", 0}, {"itemReqCareer", 0}, {"itemReqGender", 0},
                {"itemLimitMapType", 0}, {"itemLimitMapID", 0}, {"itemEffectSfx", ""}, {"itemConsumable", 0},
                {"itemParams", json::array()}, {"baseValue", 0}, {"itemRichValue", 0}, {"itemAttachType", attach},
                {"itemUseSoundId", 0}, {"itemDiscardSoundId", 0}, {"itemScriptArgs", ""}, {"itemSpellId", 0},
                {"itemSpellLevel", 0}, {"itemIconId", 0}};
    // update replaces whole top-level values and does not merge nested objects: an itemFlags in
    // `more` takes the place of the complete default flags. It also adds keys that are not in the
    // defaults, such as itemStack.
    row.update(more);
    return row;
}

json EquipRow(uint32_t type, json more) {
    json row = {{"itemTypeID", type}, {"itemModel", json::array()}, {"DurabilityPT", 0}, {"DurabilityJP", 0}};
    // Same shallow override as in Proto: {{"DurabilityPT", 40}} changes that one field and leaves
    // the empty model list and a DurabilityJP of 0.
    row.update(more);
    return row;
}

namespace {

// Gives the three language columns the same string, so the text a test expects does not depend on
// which of them is read.
json Text(uint32_t id, const std::string& text, STRING_TEXT_TYPE type = STRING_TEXT_TYPE::ITEM_NAME) {
    // The key is made from the text type as well as the id, so an item name and a client text are
    // told apart by type and not by number alone.
    const uint64_t key = textkey::Make(type, id);
    return {{"stringID", key}, {"stringEN", text}, {"stringCN", text}, {"stringVN", text}};
}

// `levels` is a list because one star row can hold several equipment levels, as row 1701 does with
// 20 and 25. The ids used below are the attach type x 100 plus an index: attach type 17 has rows
// 1700 and 1701, attach type 43 has row 4300.
json StarRow(uint32_t id, std::vector<float> levels, uint32_t star, uint32_t quality, const std::string& effect, uint32_t starEffect) {
    return {{"Id", id}, {"StarLevel", star}, {"EquipLevel", levels}, {"Quality", quality}, {"Effect", effect},
            {"StarEffect", starEffect}};
}

json Texts() {
    // Only these four item types have a name row; a test that shows another item's name has to add
    // one here.
    json texts = json::array({Text(kPlainEquip, "Plain Helm"), Text(kGoldCheque, "Gold"), Text(kSuitEquip, "Suit Helm"),
                              Text(kJunk, "Junk")});
    // The list type is spelled out because a loop cannot deduce it from nested braces. The ids are
    // client text ids, and the numbered placeholders are filled in by position: in text 420, {0}
    // is the item's name and {1} the count.
    for (const auto& [id, text] : std::initializer_list<std::pair<uint32_t, const char*>>{
             {415, "cannot be used"}, {418, "no such item"}, {419, "cannot be discarded"}, {420, "discard {0} x{1}?"},
             {8046, "level too low"}, {13046, "none left"}, {13056, "HP is full"}, {13057, "MP is full"},
             {13220, "auto combat time is full"}, {13221, "auto combat time would pass its maximum"},
             {800, "Cancel"}, {802, "OK"}, {14501, "repair cost"}, {14506, "repair all cost"}, {14508, "repaired"}})
        texts.push_back(Text(id, text, STRING_TEXT_TYPE::CLIENT_TEXT));
    // The warehouse and extension bag windows: the move captions, the bags' names, the prompts.
    for (const auto& [id, text] : std::initializer_list<std::pair<uint32_t, const char*>>{
             {10704, "Store"}, {10705, "Take"}, {10900, "Bag one"}, {10901, "Bag two"}, {10902, "Bag three"},
             {10910, "no extension bag"}, {13733, "enter an amount"}, {17206, "in use"}})
        texts.push_back(Text(id, text, STRING_TEXT_TYPE::CLIENT_TEXT));
    return texts;
}

// The tables refer to each other by number, so an id must be changed in every row that uses it.
// kHp10 names spell 5001 at level 1, which leads to the SpellInfo row 5001 and the SpellLevelInfo
// row 5001 x 100 + 1 = 500101; its use sound 903 leads to a ResourceSound row. Other composed ids
// are forge attributes, type x 100 + forge level (kArmor at level 3 is 130203), and ornament
// attributes, attribute x 1000 + level (51004).
std::vector<fixtures::TableValues> Tables() {
    constexpr uint32_t kEquip = 1, kOrnament = 3, kDrug = 4, kWingClass = 7, kMaterial = 9, kGemstone = 11, kCurrency = 16,
                       kFashionClass = 17, kGiftBagClass = 14, kOther = 15, kElementItem = 18;
    const json usable = Flags(true);
    // Builds a usable drug of quality 1 without an attach type. Against SetHero's default level
    // 10, the required levels of kHp10 (10) and kMp (0) are not above the hero's, while those of
    // kHp40 and kHp60 are.
    auto potion = [&](uint32_t type, uint32_t sub, uint32_t reqLevel, json more = json::object()) {
        json row = Proto(type, kDrug, sub, 1, 0, {{"itemFlags", usable}, {"itemReqLevel", reqLevel}});
        // Applied after the row is complete, so `more` can also replace the flags and the required
        // level set just above.
        row.update(more);
        return row;
    };
    // kPotion's limits are tied to the defaults of SetHero and SetUp: career 1u << 3 = 8 is the
    // bit of career 3, gender is 1, and map type 7 and map 70 are the arguments SetUp gives to
    // SetMap. Changing either side alone makes the potion's limits disagree with the baseline
    // hero.
    json protos = json::array({
        Proto(kPlainEquip, kEquip, 2, 0, 18), Proto(kQ3Equip, kEquip, 2, 3, 18), Proto(kSuitEquip, kEquip, 2, 0, 18),
        Proto(kSuitPartner, kEquip, 3, 0, 18), Proto(kHerb, kDrug, 2, 2, 0, {{"baseValue", 7}}),
        Proto(kWing, kWingClass, 2, 1, 14), Proto(kGoldCheque, kCurrency, 0, 0, 0, {{"itemRichValue", 2.5}}),
        // star scan
        Proto(kStar16, kEquip, 1, 0, 16), Proto(kStar17, kEquip, 1, 0, 17), Proto(kStar43, kEquip, 1, 0, 43),
        Proto(kStar44, kEquip, 1, 0, 44), Proto(kStar17Phase2, kEquip, 1, 0, 17, {{"itemPhase", 2}}),
        // use limits
        Proto(kPotion, kDrug, 2, 0, 0,
              {{"itemFlags", Flags(true, true)}, {"itemLevel", 10}, {"itemReqLevel", 50}, {"itemReqCareer", 1u << 3},
               {"itemReqGender", 1}, {"itemLimitMapType", 7}, {"itemLimitMapID", 70}, {"itemConsumable", 3}}),
        Proto(kNoUse, kDrug, 2, 0, 0),
        Proto(kMap29, kDrug, 2, 0, 0, {{"itemFlags", Flags(true)}, {"itemLimitMapType", 29}}),
        Proto(kMap30, kDrug, 2, 0, 0, {{"itemFlags", Flags(true)}, {"itemLimitMapType", 30}}),
        // durability and models
        Proto(kRing, kEquip, 9, 0, 9), Proto(kNecklace, kEquip, 8, 0, 8), Proto(kArmor, kEquip, 3, 0, 2),
        Proto(kFashion, kFashionClass, 3, 0, 46), Proto(kFashionSword, kFashionClass, 2, 0, 46),
        Proto(kSword, kEquip, 7, 0, 6, {{"item3rdClass", 1}}),
        // attributes
        Proto(kGem, kGemstone, 3, 0, 0, {{"itemLevel", 4}}), Proto(kSoul, kMaterial, 1, 0, 0, {{"itemLevel", 2}}),
        Proto(kHoleEquip, kEquip, 2, 0, 18), Proto(kOrn34, kOrnament, 1, 0, 34), Proto(kOrn35, kOrnament, 1, 0, 35),
        Proto(kOrn40, kOrnament, 1, 0, 40), Proto(kOrn41, kOrnament, 1, 0, 41),
        Proto(kRepWeapon, kEquip, 7, 0, 6, {{"itemElemType", 2}}), Proto(kRep7, kEquip, 7, 0, 7),
        // the storage and its actions
        potion(kHp10, 2, 10, {{"itemSpellId", 5001}, {"itemSpellLevel", 1}, {"itemUseSoundId", 903}, {"itemIconId", 71}}),
        potion(kHp40, 2, 40), potion(kHp60, 2, 60), potion(kMp, 1, 0),
        Proto(kGiftBag, kGiftBagClass, 1, 2, 0, {{"itemFlags", usable}}),
        Proto(kTimeItem, kOther, 1, 0, 0, {{"itemFlags", usable}, {"itemScriptArgs", "600"}}),
        Proto(kTimeItemBad, kOther, 1, 0, 0, {{"itemFlags", usable}, {"itemScriptArgs", "ten"}}),
        Proto(kFreeTicket, kOther, 2, 0, 0, {{"itemFlags", usable}}),
        Proto(kTenUses, kOther, 3, 0, 0, {{"itemConsumable", 10}}),
        Proto(kTreasureMap, kOther, 4, 0, 0, {{"itemFlags", usable}}),
        Proto(kJunk, kOther, 5, 0, 0, {{"itemFlags", Flags(false, false, {{"canDiscard", true}})}, {"itemDiscardSoundId", 904}}),
        Proto(kXuanshi, kEquip, 2, 0, 18),
        // requirement marks
        Proto(kReqArmor, kEquip, 3, 0, 2), Proto(kHighArmor, kEquip, 3, 0, 2, {{"itemLevel", 60}}),
        // the bag window's cells
        Proto(kStackGem, kGemstone, 3, 0, 0, {{"itemStack", 99}, {"itemIconId", 71}}),
        Proto(kErtlItem, kElementItem, 2, 0, 0, {{"itemStack", 1}}),
        Proto(kFx1, kOther, 1, 0, 0, {{"itemEffectSfx", "fx_front"}}),
        Proto(kFx2, kOther, 1, 0, 0, {{"itemEffectSfx", "fx_back|fx_front"}}),
        Proto(kFx3, kOther, 1, 0, 0, {{"itemEffectSfx", "fx_a|fx_b|fx_c"}}),
    });
    // Twelve entries indexed by career: index 3 holds 0 and the others hold -1, which makes career
    // 3 the one that can wear the piece.
    const json career3 = {-1, -1, -1, 0, -1, -1, -1, -1, -1, -1, -1, -1};
    // Not every equipment prototype above has a row here: kStar16, kStar43, kStar44, kStar17Phase2
    // and kXuanshi are left out. A test that needs equipment fields of one of them has to add its
    // row.
    json equips = json::array({EquipRow(kPlainEquip), EquipRow(kQ3Equip), EquipRow(kSuitEquip), EquipRow(kSuitPartner),
                               EquipRow(kStar17), EquipRow(kRing, {{"DurabilityPT", 40}}),
                               EquipRow(kNecklace, {{"DurabilityPT", 40}}),
                               EquipRow(kArmor, {{"DurabilityPT", 100}, {"DurabilityJP", 150}}),
                               EquipRow(kSword, {{"itemModel", {77, 78}}}), EquipRow(kHoleEquip), EquipRow(kRepWeapon),
                               EquipRow(kRep7),
                               EquipRow(kReqArmor, {{"reqAttTypes", {1}}, {"reqAttValues", {100}}, {"itemOccupationLimit", career3}}),
                               EquipRow(kHighArmor, {{"itemOccupationLimit", career3}})});
    // Some global values are read by position, so inserting an entry shifts the later ones. In 263
    // every third entry is a percentage: position 1 (rings) gives 30 and position 2 (necklaces)
    // gives 60. In 159 it is every second entry: position 0 (helmets) gives 50, position 1
    // (armour) gives 70, and position 2 would need a sixth entry where only four exist. In 215 the
    // first seven levels serve career 3, and the two left over are too few for career 5. Star 9
    // stands only in StarValue rows 1600 and 4400, so a result of 9 points to one of them.
    return {
        {"ItemPrototype", protos},
        {"ItemEquipPrototype", equips},
        {"ItemWingPrototype", json::array({{{"itemTypeID", kWing}, {"Durability", 30}, {"excellentAttKeys2", json::array()}}})},
        {"ItemOrnaPrototype", json::array({{{"itemTypeID", kOrn35}, {"attrType", {31}}, {"attrValue", {4.0}}}})},
        {"ItemEquipSuit", json::array({{{"pieceSetID", 1}, {"itemTypeID", {kSuitEquip, kSuitPartner}}, {"numOfSets", 2}}})},
        {"StarValue", json::array({StarRow(1600, {1}, 9, 9, "fx_16", 9), StarRow(1700, {10}, 1, 1, "fx_a", 3),
                                   StarRow(1701, {20, 25}, 2, 2, "fx_b", 4), StarRow(4300, {5}, 3, 3, "fx_c", 5),
                                   StarRow(4400, {1}, 9, 9, "fx_44", 9)})},
        // growth of attach type 18: levels 1, 2 and 4
        {"StrenValue", json::array({{{"Id", 1801}, {"Value", 5}}, {{"Id", 1802}, {"Value", 7}}, {{"Id", 1804}, {"Value", 100}}})},
        {"EquipForgeSfx", json::array({{{"id", 3000}, {"equipLevels", 0}, {"Type", 3}, {"sfxId", "sfx_first"}},
                                       {{"id", 3005}, {"equipLevels", 5}, {"Type", 3}, {"sfxId", "sfx_q2_5"}},
                                       {{"id", 3010}, {"equipLevels", 10}, {"Type", 3}, {"sfxId", "sfx_q2_10"}},
                                       {{"id", 4007}, {"equipLevels", 7}, {"Type", 4}, {"sfxId", "sfx_q3_7"}}})},
        // forge 0 must not read row kArmor x 100 + 0
        {"EquipForgeAtt", json::array({{{"id", kArmor * 100}, {"DurabilityPT", 1000}, {"DurabilityJP", 1000}},
                                       {{"id", kArmor * 100 + 3}, {"DurabilityPT", 7}, {"DurabilityJP", 9}},
                                       {{"id", kReqArmor * 100 + 1}, {"level", 1}, {"reqAttValues", {100}}},
                                       {{"id", kReqArmor * 100 + 5}, {"level", 5}, {"reqAttValues", {60}}}})},
        {"DropItemModle", json::array({{{"itemTypeID", kSword}, {"resourceID", 77}}})},
        {"jumpsource", json::array({{{"id", kHp10}, {"type", 1}, {"sourceitem", {kSourceSplit, kSourceMissing, kSourceUnknownWindow}}}})},
        {"JumpSourceItem", json::array({{{"id", kSourceSplit}, {"formfirstname", "splitView"}},
                                        {{"id", kSourceUnknownWindow}, {"formfirstname", "NoSuchWindow"}}})},
        {"FashionCloth", json::array({{{"Id", kFashion}, {"weaponType", 0}}, {{"Id", kFashionSword}, {"weaponType", 2}}})},
        {"GlobalValue", json::array({{{"Id", 10281}, {"u32Vals", {1, 10, 5, 20, 9}}},
                                     {{"Id", 237}, {"u32Vals", {901, 902}}},
                                     {{"Id", 95}, {"u32Vals", {kTimeItem, kTimeItemBad}}},
                                     {{"Id", 97}, {"key", kAutoCombatMax}},
                                     {{"Id", 292}, {"value", kFreeTicket}},
                                     {{"Id", 214}, {"u32Vals", {3, 5}}},
                                     {{"Id", 215}, {"u32Vals", {20, 30, 40, 50, 60, 70, 80, 1, 2}}},
                                     {{"Id", 10163}, {"u32Vals", {kGiftBag}}},
                                     {{"Id", 129}, {"value", kXuanshi}},
                                     {{"Id", 10075}, {"u32Vals", {kHerb}}},
                                     {{"Id", 106}, {"u32Vals", {100, 100, 100, 0}}},
                                     {{"Id", 67}, {"u32Vals", {kHp10, kHp40}}},
                                     {{"Id", 306}, {"u32Vals", {kHp60}}},
                                     {{"Id", 68}, {"u32Vals", {kMp, kHp40}}},
                                     // the bag cells' ornament sizes: necklaces (8) at position 2, rings (9) at 1,
                                     // the percentages every third entry
                                     {{"Id", 262}, {"u32Vals", {9, 8}}},
                                     {{"Id", 148}, {"value", 55}},  // the player shop from level 55
                                     {{"Id", 263}, {"value", 3}, {"u32Vals", {1, 2, 30, 4, 5, 60, 7}}},
                                     // the equipment bar's sizes: helmets (1) at position 0, armour (3) at 1,
                                     // sub class 2 at 2 past the list; swords of third class 1
                                     {{"Id", 158}, {"u32Vals", {1, 3, 2}}},
                                     {{"Id", 159}, {"value", 2}, {"u32Vals", {0, 50, 0, 70}}},
                                     {{"Id", 245}, {"u32Vals", {1}}},
                                     {{"Id", 246}, {"value", 1}, {"u32Vals", {90}}}})},
        {"ResourceSound", json::array({{{"Id", 901}, {"strFile", "sfx_equip"}}, {{"Id", 902}, {"strFile", "sfx_unequip"}},
                                       {{"Id", 903}, {"strFile", "sfx_drink"}}, {{"Id", 904}, {"strFile", "sfx_discard"}}})},
        // the gem hole: design 1 of one attribute at factor -0.5, the level 4 gem's row 4 + 2 x 10
        {"HoleDesign", json::array({{{"Index", 1}, {"Type", {2}}, {"Factor", {-0.5}}}})},
        {"HoleAtt", json::array({{{"Id", 24}, {"Type", 31}, {"Attr", 200.0}}})},
        {"FluorescenceLuckyAtt", json::array({{{"Id", 3000}, {"mosaicOrder", {3, 5}}}})},
        {"QiHunAtt", json::array({{{"SpirtLv", 2}, {"Attr", 10.0}}})},
        {"FightCapacity", json::array({{{"Type", 31}, {"Factor", 2.0}}, {{"Type", 51}, {"Factor", 3.0}}})},
        {"MaJuAttr", json::array({{{"Id", 1802}, {"MagicName", {31}}, {"MA1Min", {7.0}}}})},
        // ornament slot 1 (attach 35): growth rows 10 and 11, the level 4 row of attribute 51
        {"ShiPinYangCheng", json::array({{{"id", 10}, {"AttrType", 51}, {"Factor", 2}}, {{"id", 11}, {"AttrType", 52}, {"Factor", 3}}})},
        {"ShiPinYangChengAttr", json::array({{{"Id", 51004}, {"MA1Min", 5.0}}})},
        {"SectInfo", json::array({{{"PlayerCareer", 3}, {"IsOutAttack", true}}, {{"PlayerCareer", 1}, {"IsOutAttack", false}}})},
        {"string_text_list", Texts()},
        // the HP potion kHp10's spell: level 1 with a cooldown of 1500 ms
        {"SpellInfo", json::array({{{"spellID", 5001}}})},
        {"SpellLevelInfo", json::array({{{"spellLevelID", 500101}, {"spellID", 5001}, {"spellCDTime", 1500}}})},
    };
}

} // namespace

void ItemTest::SetUp() {
    // Both tasks are registered before the load below, so that they are in place when the rows
    // arrive.
    ItemSuitManager::RegisterLoadTask(db);
    SpellMgr::RegisterLoadTask(db);
    // A fatal failure inside a helper ends only that helper. The macro makes it end SetUp too, and
    // GoogleTest then skips the test body but still runs TearDown. FixtureTables is virtual, so a
    // derived fixture's rows are loaded here, though always with this list of layouts.
    ASSERT_NO_FATAL_FAILURE(morerows::LoadGenerated(
        db,
        {"system_tables.layout", "items.layout", "item_kinds.layout", "wings.layout", "item_side.layout",
         "equipment_growth.layout", "resources.layout", "gems.layout", "equip_soul.layout", "attributes.layout",
         "mounts.layout", "ornaments.layout", "creatures.layout", "spells.layout", "item_sources.layout", "levels.layout",
         "pets.layout"},
        FixtureTables()));
    SetHero();
    // A test that wants a map limit to fail calls SetMap again with other values; the later call
    // replaces both hooks.
    SetMap(7, 70);
}

// The list is built anew and returned by value, so an override can take it, change or append rows
// and return it without affecting other tests.
std::vector<fixtures::TableValues> ItemTest::FixtureTables() const { return Tables(); }

// Runs before the fixture's members are destroyed, which matters for the hooks that capture
// `this`. It also runs after a failed SetUp, so it cannot rely on the hero or the map having been
// set.
void ItemTest::TearDown() {
    // Assigns a fresh manager over the existing one, so the instance keeps its address but loses
    // the suits of this test's tables.
    ItemSuitManager::Instance() = ItemSuitManager();
    SpellMgr::DestroyInstance();
    // Drops the map hooks of SetMap. CurrentMapInfo reads the fixture's `map` and would otherwise
    // be left pointing into a destroyed object.
    GameStatePort::Get().Clear();
    // Drops ControllerUnit, which returns the address of the fixture's heroUnit.
    HeroHooks::Get().Clear();
    // Discards the career, gender, aura flags and controller pointer set by SetHero, so the next
    // test does not inherit them.
    Hero::ResetInstanceForTests();
}

std::shared_ptr<inst_item_prop> ItemTest::Record(const itemwire::ItemFields& fields) {
    NetBuffer packet;
    packet.Append(itemwire::Binary(fields));
    auto record = std::make_shared<inst_item_prop>();
    record->Load(packet);
    // Bytes left over mean that the writer and the reader disagree about the record's layout.
    // EXPECT is used because a fatal assertion cannot stand in a function that returns a value;
    // the record is returned even when the check fails.
    EXPECT_TRUE(packet.IsReadableEmpty());
    return record;
}

std::shared_ptr<Item> ItemTest::Loaded(const itemwire::ItemFields& fields) {
    auto item = std::make_shared<Item>();
    // A refused record fails the test and prints its item type, but the item is still returned,
    // never null, so the test's following lines do run.
    EXPECT_TRUE(item->Load(nullptr, Record(fields))) << fields.itemTypeID;
    // The position is the same for every item made here; a test that needs items in different
    // slots has to set them again.
    item->SetItemSlot(ItemSlotType::ItemSlotBagType, 30);
    return item;
}

// Each call writes all four values, so SetHero(20) also puts career, gender and aura flags back to
// 3, 1 and 0. Pass every value that should differ from the baseline.
void ItemTest::SetHero(int32_t level, uint32_t career, uint32_t gender, int32_t auraFlags) {
    using UP = ObjectDef::UNIT_PROPERTIES;
    using PP = ObjectDef::PLAYER_PROPERTIES;
    // The level goes to the controller's unit, while career, gender and aura flags are written to
    // the hero itself. Setting the level on the hero would not change what ControllerUnit's caller
    // reads.
    heroUnit.SetS32Value(static_cast<uint32_t>(UP::UNIT_FIELD_LEVEL), level);
    Hero& hero = Hero::Instance();
    // Only the address matters: it gives the hero a controller pointer that is not null. It is
    // static so that the address stays valid after this function returns, and no controller field
    // may be read through it.
    static int controllerStandIn;
    hero.Controller(reinterpret_cast<HeroController*>(&controllerStandIn));
    // Ignores the controller it is given and returns the fixture's unit by address, so later
    // changes to heroUnit are seen without installing the hook again.
    HeroHooks::Get().ControllerUnit = [this](const HeroController&) -> const Unit* { return &heroUnit; };
    hero.SetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_CAREER), static_cast<int32_t>(career));
    hero.SetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_GENDER), static_cast<int32_t>(gender));
    hero.SetS32Value(static_cast<uint32_t>(UP::UNIT_FIELD_AURA_FLAGS), auraFlags);
}

void ItemTest::SetMap(uint32_t type, uint32_t mapId) {
    // Replaces the previous map object, so a pointer obtained earlier through CurrentMapInfo is no
    // longer valid after a second call. Only the type is set in it; the map id is given through
    // the MAPID hook alone.
    map = std::make_unique<MapInfo>();
    map->type = type;
    // Looks up `map` at the time of the call, so it follows a replaced or changed map object.
    GameStatePort::Get().CurrentMapInfo = [this] { return static_cast<const MapInfo*>(map.get()); };
    // Captures the id by value, because the parameter is gone once SetMap returns.
    GameStatePort::Get().MAPID = [mapId] { return mapId; };
}

} // namespace itemtest
