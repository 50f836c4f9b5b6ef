// The guard pet tip "PetguardTips" and the eagle tip "EagleTips" from their built-in
// templates, opened through the framework's opener on the hero's items and read from the
// window dump after a UI script: the attribute, durability, level, Control and career lines,
// the buttons for each open type and binding, the special-use buttons (under ForbidPut too),
// the forge window, and the equip, unequip and sell requests as the scripted game server
// (127.0.0.1) receives them.
#include <gtest/gtest.h>


#include <nlohmann/json.hpp>

#include "data/ItemFlagsRow.h"
#include "data/MoreRowChecks.h"
#include "data/ObjectDef.h"
#include "data/PotentialType.h"
#include "data/TextKey.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/StorageTestSupport.h"
#include "features/items/TipsTestFixture.h"
#include "features/items/windows/EagleTips.h"
#include "features/items/windows/PetguardTips.h"
#include "net/PeerHarness.h"
#include "platform/GameObject.h"
#include "ui/UiScript.h"
#include "ui/UiTables.h"
#include "ui/UiTestSupport.h"
#include "ui/text/AttrToStringTools.h"
#include "world/Hero.h"

namespace companiontipstest {
namespace {

using nlohmann::json;
using CodeShare::TipsOpenType;
using uitest::ClientText;
using uitest::TextRow;

// The five pets share class 6, subclass 1 and differ only in their rows: kPet has the full
// ElfConfig row, kPlainPet has none, kHighPet is item level 80 against the hero's 25, and
// kForbidPet and kStrayPet each carry an ItemUseInfo row, the first naming a working operation and
// the second an unknown one.
constexpr uint32_t kPet = 6001, kPlainPet = 6002, kHighPet = 6003, kForbidPet = 6004, kStrayPet = 6005;
constexpr uint32_t kEagle = 2301;
// This attribute is listed in GlobalValue row 7, which is what makes its value print as a
// percentage: 0.05 in the elf row becomes 5% in the tip.
constexpr uint32_t kPercentAtt = 1020;
// Passed as the owner of a stack; a nonzero owner makes the tips treat the item as bound, while
// the default 0 leaves it free to trade.
constexpr uint32_t kBound = 9;

// Builds a prototype row that demands nothing of the hero by career or gender and sells for 40, so
// a test sees a restriction only where it asks for one through the last argument.
json Proto(uint32_t type, uint32_t cls, uint32_t sub, uint32_t level, json more = json::object()) {
    json row = {{"itemTypeID", type}, {"itemFlags", fixtures::ItemFlagsRow({{"canUse", true}, {"canSell", true}})}, {"itemClass", cls},
                {"itemSubClass", sub}, {"item3rdClass", 0}, {"itemQuality", 1}, {"itemLevel", level}, {"itemSellPrice", 40},
                {"itemConsumable", 0}, {"itemReqLevel", 0}, {"itemReqCareer", 0}, {"itemReqGender", 0},
                {"itemLimitMapType", 0}, {"itemLimitMapID", 0}};
    // Keys in the extra object replace the defaults above. The eagle uses this to turn
    // itemReqCareer from 0 into a mask.
    row.update(more);
    return row;
}
// The row id is the item type times 100, as the callers pass it: pet 6004 gets row 600400. The
// operation is the name of the tip method that the special button should run.
json UseRow(uint64_t id, const std::string& operation) {
    return {{"id", id}, {"limitMap", json::array()}, {"notLimitMap", json::array()}, {"formId", 0}, {"formArgs", ""},
            {"btnFuncName", operation}};
}
// Types and values are parallel arrays, so entry i of one belongs to entry i of the other and both
// must have the same length. autoPick is an array too: {1} brings the pick-up line into the tip,
// an empty array leaves it out.
json Elf(uint32_t item, json baseTypes, json baseValues, json exTypes, json exValues, json autoPick) {
    return {{"ItemID", item}, {"modelId", 0}, {"Durability", 0}, {"timeDuration", 0}, {"baseProptype", baseTypes},
            {"basePropvalue", baseValues}, {"exProptype", exTypes}, {"exPropvalue", exValues}, {"itemAttach", 0},
            {"elfoffset", json::array()}, {"isground", false}, {"isinvincible", false}, {"isautopick", autoPick}};
}
// Eagle level k: experience 100 k, Control demand 10 k, and the same attribute list.
json EagleLevel(uint32_t k) {
    // Attribute types and values pair up by position. Nearly all values are 10, so any difference
    // in the tip shows the Control bonus; 10.5 on the last one proves that a fraction survives.
    return {{"level", k}, {"costexp", 100 * k}, {"dresslevel", 0}, {"dresspoint", 10 * k},
            {"attTypes", {1, 2, 1001, 1007, 1006, 1002, 1000, 3001}}, {"attValues", {5, 5, 10, 10, 10, 10, 10, 10.5}},
            {"itemModel", 0}, {"spellIds", json::array()}, {"attDisplay", json::array()}, {"Durability", 100}};
}

// The two arguments end up in GlobalValue rows 127 and 101, the divisors that turn stored life and
// stored wear into the numbers shown. Passing 0 tests how a tip behaves without its divisor.
std::vector<fixtures::TableValues> Tables(uint32_t elfDurability, uint32_t eagleDurability) {
    json texts = json::array({TextRow(ClientText(10479), "Lv {0}"), TextRow(ClientText(10302), "Count: "),
                              TextRow(ClientText(18203), "Picks up loot"), TextRow(ClientText(13125), "Life {0}"),
                              TextRow(ClientText(17409), "Level too low"), TextRow(ClientText(17204), "Exp"),
                              TextRow(ClientText(1350), "Level"), TextRow(ClientText(13807), "Durability {0}/{1}"),
                              TextRow(ClientText(17205), "Control"), TextRow(ClientText(18000), "lacks {0} {1}"),
                              TextRow(ClientText(10410), "Career: {0}"), TextRow(2010005, "Ctrl"),
                              TextRow(textkey::Make(STRING_TEXT_TYPE::BASE_TEXT, 3000001), "Warrior"),
                              TextRow(textkey::Make(STRING_TEXT_TYPE::BASE_TEXT, 3000003), "Mage"),
                              TextRow(textkey::Make(STRING_TEXT_TYPE::ITEM_NAME, kPet), "Wolf"),
                              TextRow(textkey::Make(STRING_TEXT_TYPE::ITEM_NAME, kEagle), "Hawk")});
    // Every attribute name the tips may ask for: "A" and the text id's last four digits.
    for (uint32_t id = 0; id <= 3010; ++id)
        if (id < 10 || (id >= 1000 && id <= 1050) || id >= 3000) texts.push_back(TextRow(2000000 + id, "A" + std::to_string(id)));
    // Levels stop at 10, so an eagle stored at level 9 or above has no further row and must stay
    // on the last one.
    json eagleLevels = json::array();
    for (uint32_t k = 1; k <= 10; ++k) eagleLevels.push_back(EagleLevel(k));
    // The career mask (1 << 1) | (1 << 3) is 10 and allows careers 1 and 3. The eagle's only jump
    // source leads through row 6 to kPet, which the hero already carries in the bag.
    return {
        {"string_text_list", texts},
        {"ItemPrototype",
         json::array({Proto(kPet, 6, 1, 12), Proto(kPlainPet, 6, 1, 12), Proto(kHighPet, 6, 1, 80), Proto(kForbidPet, 6, 1, 12),
                      Proto(kStrayPet, 6, 1, 12), Proto(kEagle, 23, 0, 12, {{"itemReqCareer", (1 << 1) | (1 << 3)}})})},
        {"ItemUseInfo", json::array({UseRow(uint64_t{kForbidPet} * 100, "OnClickForge"),
                                     UseRow(uint64_t{kStrayPet} * 100, "DeleteEverything")})},
        {"ElfConfig", json::array({Elf(kPet, {1045, kPercentAtt, 1003}, {20, 0.05, 7.5}, {1030}, {4}, {1}),
                                   Elf(kHighPet, {1003}, {1}, json::array(), json::array(), json::array()),
                                   Elf(kForbidPet, {1003}, {1}, json::array(), json::array(), json::array())})},
        {"DarkravenPrototype", eagleLevels},
        {"jumpsource", json::array({{{"id", kEagle}, {"type", 0}, {"sourceitem", {6}}}})},
        {"JumpSourceItem", json::array({{{"id", 6}, {"sourcetype", 2}, {"extvalue", kPet}}})},
        {"GlobalValue", json::array({{{"Id", 7}, {"u32Vals", {kPercentAtt}}},
                                     {{"Id", 127}, {"value", elfDurability}},
                                     {{"Id", 101}, {"value", eagleDurability}}})},
    };
}

// Owns one complete set of tables. Members are built in the order declared and destroyed in
// reverse, so the registry scope is there before the managers and outlives them; keep that order
// when adding a member.
struct CompanionTables {
    explicit CompanionTables(uint32_t elfDurability, uint32_t eagleDurability = 100) {
        morerows::LoadGenerated(db,
                                {"system_tables.layout", "items.layout", "item_side.layout", "item_sources.layout",
                                 "resources.layout", "item_kinds.layout"},
                                Tables(elfDurability, eagleDurability));
    }
    RegistryScope registry;
    DataManager data;
    DBMgr db;
};

// Life is stored in hundredths of what the tip shows when the divisor is 100: 250 reads as 3 and
// 200 as 2. The status bit is added with |= so that whatever Stack has set stays.
itemwire::ItemFields Pet(uint32_t type, int32_t life, uint32_t owner = 0) {
    itemwire::ItemFields fields = storagetest::Stack(type, 1, owner);
    fields.itemStatus |= itemwire::Bit(10);
    fields.guardCreatureLife = life;
    return fields;
}
// The level counts from zero, so 3 is shown as level 4. Durability here is the wear so far, not
// what is left: 250 takes 3 points off the row's 100.
itemwire::ItemFields Eagle(uint32_t level, uint32_t exp, uint32_t durability, uint32_t owner = 0) {
    itemwire::ItemFields fields = storagetest::Stack(kEagle, 1, owner);
    fields.itemStatus |= itemwire::Bit(8);
    fields.eagle.itemEagleLevel = level;
    fields.eagle.itemEagleExp = exp;
    fields.eagle.itemDurability = durability;
    return fields;
}

// The text of the label of the object `name` in a dump ("<none>" when the dump shows none).
std::string LabelIn(const std::string& dump, const std::string& name) {
    // The name must be the first word of its line, otherwise a parent path or another label's text
    // that contains the same word could match. Each failed hit moves one character on, so the
    // search ends.
    size_t at = 0;
    while ((at = dump.find(" " + name + " ", at)) != std::string::npos) {
        // On the first line rfind returns npos, and adding 1 wraps it to 0, the start of the dump.
        const size_t lineStart = dump.rfind('\n', at) + 1;
        if (dump.find_first_not_of(' ', lineStart) == at + 1) {
            const size_t open = dump.find("[Label \"", at);
            const size_t close = dump.find("\"]", open);
            if (open == std::string::npos || close == std::string::npos) break;
            // The opening mark, bracket, word, space and quote, is 8 characters long, so the text
            // starts at open + 8. It runs to the closing quote and bracket, not to the line end,
            // because many labels hold several lines.
            return dump.substr(open + 8, close - open - 8);
        }
        ++at;
    }
    return "<none>";
}

class CompanionTipsTest : public tipstest::TipsTest {
protected:
    // Tables come first and items last, so the items are loaded with their rows in place. Level 25
    // passes the pets of item level 12 and fails the one of 80; Control 100 covers the 40 that the
    // level 4 eagle demands.
    CompanionTipsTest() {
        tables = std::make_unique<CompanionTables>(100);
        Set(ObjectDef::PLAYER_PROPERTIES::PLAYER_FIELD_CAREER, 3);
        Set(ObjectDef::UNIT_PROPERTIES::UNIT_FIELD_LEVEL, 25);
        Control(100);
        LoadItems();
    }
    // A template because career and level come from two different enums, both used as plain
    // property indexes on the hero.
    template <class P> static void Set(P property, int32_t value) {
        Hero::Instance().SetS32Value(static_cast<uint32_t>(property), value);
    }
    static void Control(int32_t points) { Hero::Instance().SetS32Value(ObjectDef::S32POTENTIAL(PotentialType::Control), points); }
    // Bag: pets at 3 to 9, eagles at 20 to 24; equipment: a pet at 5.
    void LoadItems() {
        // Bag and equipment are separate storages, so slot 5 holds a bound pet in the one and a
        // worn pet in the other. Must be run again whenever the tables are replaced.
        storagetest::Block block;
        block.bag = {{3, Pet(kPet, 250)},          {4, Pet(kPet, 200)},      {5, Pet(kPet, 250, kBound)},
                     {6, Pet(kPlainPet, 250)},     {7, Pet(kHighPet, 100)},  {8, Pet(kForbidPet, 100)},
                     {9, Pet(kStrayPet, 100)},     {20, Eagle(3, 70, 250)},  {21, Eagle(9, 10, 0)},
                     {22, Eagle(15, 10, 0)},       {23, Eagle(3, 70, 250, kBound)}};
        block.equipment = {{5, Pet(kPet, 250)}};
        LoadStorage(block);
    }
    std::shared_ptr<Item> Bag(uint32_t slot) { return storage->GetBagItem(slot); }

    // Opens the tip of an item through the framework's opener and runs a frame (the eagle's
    // texts come in its redraw); the dump afterwards.
    std::string Open(const std::shared_ptr<Item>& item, TipsOpenType type, CodeShare::OnClickTipsBtn callBack = nullptr) {
        // "Act" is the caption of the callback button and shows up only when a callback is given.
        ShowTip(item, type, std::move(callBack), "Act");
        return Script("dump");
    }
    // Gives null both when no form is open and when the top form is of another class, so callers
    // check it before using it.
    template <class W> W* Top() { return dynamic_cast<W*>(Main().TopForm()); }
    // Does nothing to the forms when none is open; the frame afterwards lets the closing take
    // effect before the next form opens.
    void CloseTop() {
        if (CodeShare::Form* top = Main().TopForm()) top->SafeClose();
        Step();
    }

    std::unique_ptr<CompanionTables> tables;
};

TEST_F(CompanionTipsTest, GuardPetLinesFromItsElfRow) {
    std::string dump = Open(Bag(3), TipsOpenType::RoleBag);
    ASSERT_NE(Top<PetguardTips>(), nullptr) << dump;
    const std::string a1008 = AttrToStringTools::GetAttrTypeNameById(1008);
    const std::string a1003 = AttrToStringTools::GetAttrTypeNameById(1003);
    const std::string a1020 = AttrToStringTools::GetAttrTypeNameById(kPercentAtt);
    const std::string a1030 = AttrToStringTools::GetAttrTypeNameById(1030);
    // Guards the next check: if 1045 and 1008 had the same name, the substitution could not be
    // seen in the text.
    ASSERT_NE(a1008, AttrToStringTools::GetAttrTypeNameById(1045));
    // The auto-pick line, 1045 shown as 1008, the percentage, then the extra attributes.
    EXPECT_EQ(LabelIn(dump, "itemDes"),
              "Picks up loot\n" + a1008 + " 20\n" + a1020 + " 5%\n" + a1003 + " 7.5\n" + a1030 + " 4\n");
    EXPECT_EQ(LabelIn(dump, "itemDurability"), "Life 3") << "250 / 100 rounded up";
    EXPECT_EQ(LabelIn(dump, "itemName"), "Wolf");
    EXPECT_EQ(LabelIn(dump, "itemLv"), "Lv 12");
    EXPECT_EQ(LabelIn(dump, "itemCount"), "Count: 1");
    EXPECT_EQ(LabelIn(dump, "itemDuration"), "");
    Top<PetguardTips>()->OnClickClose();

    // Life 200 divides evenly and must not be rounded up to 3; divisor 0 must leave the line empty
    // instead of dividing; slot 6 has life and a divisor but no elf row, so its line is empty as
    // well.
    struct Case {
        uint32_t slot, elfDurability;
        std::string durability;
    } cases[] = {{4, 100, "Life 2"}, {3, 0, ""}, {6, 100, ""}};
    for (const Case& c : cases) {
        // The old tables are released before the new ones are made. Assigning straight away would
        // build the second set while the first still lives.
        tables.reset();
        tables = std::make_unique<CompanionTables>(c.elfDurability);
        LoadItems();
        dump = Open(Bag(c.slot), TipsOpenType::RoleBag);
        EXPECT_EQ(LabelIn(dump, "itemDurability"), c.durability) << c.slot << "/" << c.elfDurability;
        if (c.slot == 6) {
            EXPECT_EQ(LabelIn(dump, "itemDes"), "") << "no elf row: no attribute line";
            EXPECT_EQ(LabelIn(dump, "itemCount"), "Count: 1");
            EXPECT_EQ(LabelIn(dump, "sellMoney"), "40");
        }
        Top<PetguardTips>()->OnClickClose();
    }
}

// Binding blocks putting a pet into a trade and handing it back, but not the take-out side. The
// equipment bar offers unequip only for the pet that is really worn, not for one of the same type
// in the bag.
TEST_F(CompanionTipsTest, GuardPetButtonsLevelAndBinding) {
    struct Case {
        std::shared_ptr<Item> item;
        TipsOpenType type;
        std::string buttons;
    } cases[] = {
        {Bag(3), TipsOpenType::RoleBag, "use"},
        {Bag(3), TipsOpenType::RoleTradePut, "tradePut"},
        {Bag(5), TipsOpenType::RoleTradePut, ""},
        {Bag(5), TipsOpenType::TradeBack, ""},
        {Bag(3), TipsOpenType::TradeBack, "tradeBack"},
        {Bag(5), TipsOpenType::RoleTradeOut, "tradeOut"},
        {Bag(3), TipsOpenType::RoleEquipBar, ""},
        {storage->GetItem(ItemSlotType::ItemSlotEquipType, 5), TipsOpenType::RoleEquipBar, "unequip"},
        {Bag(3), TipsOpenType::None, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string dump = Open(c.item, c.type);
        EXPECT_EQ(Buttons(dump), c.buttons) << "case " << n;
        // Compares the pointers, so it holds for the very item in bag slot 5, the bound one.
        if (c.item == Bag(5)) {
            EXPECT_EQ(LabelIn(dump, "sellMoney"), "40") << "a bound pet keeps its price";
        }
        ASSERT_NE(Top<PetguardTips>(), nullptr);
        Top<PetguardTips>()->OnClickClose();
        ++n;
    }

    // A hero below the item level: the red level line, and the use button only answers.
    std::string dump = Open(Bag(7), TipsOpenType::RoleBag);
    EXPECT_EQ(LabelIn(dump, "itemLv"), "[c61e00]Lv 80[-]\n");
    // Item level 80 against hero level 25: the click adds a single prompt, sends the hero nowhere
    // and leaves the tip open, so it still has to be closed by hand below.
    Script("click PetguardTips/buttons/use");
    EXPECT_EQ(prompts, std::vector<std::string>{"Level too low"});
    EXPECT_FALSE(Top<PetguardTips>()->IsClosed());
    Top<PetguardTips>()->OnClickClose();
}

TEST_F(CompanionTipsTest, GuardPetSpecialUseButtonsAndTheForgeWindow) {
    // The forge form needs a template before the button is clicked, as the click opens it by this
    // name.
    AddTestTemplate("RoleEquipForgeForm", 5000);
    // The special-use button is made under ForbidPut too, and reaches the forge.
    for (TipsOpenType type : {TipsOpenType::RoleBag, TipsOpenType::ForbidPut}) {
        const std::string dump = Open(Bag(8), type);
        PetguardTips* tips = Top<PetguardTips>();
        ASSERT_NE(tips, nullptr);
        EXPECT_EQ(tips->specialBtnList.size(), 1u) << static_cast<int>(type);
        EXPECT_NE(Buttons(dump).find("ItemTipsBtn"), std::string::npos) << dump;
        tips->OnClickClose();
    }
    Open(Bag(8), TipsOpenType::RoleBag);
    // Kept from before the click, because afterwards the forge is the top form and Top would give
    // null for the tip.
    PetguardTips* tips = Top<PetguardTips>();
    Script("click PetguardTips/buttons/ItemTipsBtn");
    EXPECT_TRUE(tips->IsClosed());
    ASSERT_NE(Main().TopForm(), nullptr);
    EXPECT_EQ(Main().TopForm()->GetGameObject()->Name(), "RoleEquipForgeForm");
    CloseTop();

    // A row naming no operation of the tip: no button, one warning.
    log.Clear();
    Open(Bag(9), TipsOpenType::RoleBag);
    EXPECT_TRUE(Top<PetguardTips>()->specialBtnList.empty());
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "names no operation of the tip: \"DeleteEverything\""), 1u);
    Top<PetguardTips>()->OnClickClose();
}

TEST_F(CompanionTipsTest, EagleLevelRowsAttributesAndDurability) {
    // The shown level is the stored one plus 1, and the experience goal comes from the row after
    // that: stored 3 shows level 4 and 500 from row 5. Stored 9 and 15 both end at level 10 with
    // 1000, since no row 11 exists.
    struct Case {
        uint32_t slot;
        std::string exp, level;
    } cases[] = {{20, "Exp: 70/500", "Level: 4"}, {21, "Exp: 10/1000", "Level: 10"}, {22, "Exp: 10/1000", "Level: 10"}};
    for (const Case& c : cases) {
        const std::string dump = Open(Bag(c.slot), TipsOpenType::RoleBag);
        ASSERT_NE(Top<EagleTips>(), nullptr) << dump;
        EXPECT_EQ(LabelIn(dump, "expAtt"), c.exp) << c.slot;
        EXPECT_EQ(LabelIn(dump, "levelReq"), c.level) << c.slot;
        Top<EagleTips>()->OnClickClose();
        Step();
    }
    // Control 100: 1001 + 100/50, 1007 + 25, 1006 + 12.5 rounded down, 1002 + 100; 1000 and
    // 3001 keep their values; 1 and 2 are left out. Durability 100 - ceil(250 / 100).
    const std::string dump = Open(Bag(20), TipsOpenType::RoleBag);
    auto name = [](uint32_t id) { return AttrToStringTools::GetAttrTypeNameById(id); };
    // Lines follow the order of the level row. Worked for 1006: 10 plus 100 / 8 is 22.5, shown as
    // 22; for 1007: 10 plus 100 / 4 is 35. The durability line closes the label without a line
    // break.
    EXPECT_EQ(LabelIn(dump, "baseAtt"), name(1001) + " 12\n" + name(1007) + " 35\n" + name(1006) + " 22\n" + name(1002) +
                                            " 110\n" + name(1000) + " 10\n" + name(3001) + " 10.5\nDurability 97/100");
    EXPECT_EQ(LabelIn(dump, "dresspoint"), "Control: 40");
    EXPECT_EQ(LabelIn(dump, "eagleName"), "Hawk");
    Top<EagleTips>()->OnClickClose();
    Step();

    // Without the durability divisor the attribute, durability and Control lines stay empty.
    tables.reset();
    // Only the eagle's divisor is 0 here; the pet's stays at 100.
    tables = std::make_unique<CompanionTables>(100, 0);
    LoadItems();
    const std::string empty = Open(Bag(20), TipsOpenType::RoleBag);
    EXPECT_EQ(LabelIn(empty, "baseAtt"), "");
    EXPECT_EQ(LabelIn(empty, "dresspoint"), "");
    // The level does not depend on the divisor, so it must still be there when the other lines are
    // empty.
    EXPECT_EQ(LabelIn(empty, "levelReq"), "Level: 4");
}

TEST_F(CompanionTipsTest, EagleControlCareersAndButtons) {
    // Control 25 of the 40 that level 4 demands: the red line, and the equip button answers.
    Control(25);
    std::string dump = Open(Bag(20), TipsOpenType::RoleBag);
    // The shortfall is 40 - 25 = 15. It appears twice: in this second red line and in the prompt
    // that the equip button gives.
    EXPECT_EQ(LabelIn(dump, "dresspoint"), "[c][C61E00]Control: 40[-][/c]\n[C61E00]lacks 15 Ctrl[-]");
    // Careers 1 and 3 to a career-3 hero: two lines, the first red.
    EXPECT_EQ(LabelIn(dump, "careerReq"), "[C61E00]Career: Warrior[-]\nCareer: Mage[-]\n");
    EXPECT_EQ(Buttons(dump), "equip");
    Script("click EagleTips/buttons/equip");
    // The whole list is compared, so a second prompt would fail the test as well. The entry is the
    // Control word joined to the missing 15.
    EXPECT_EQ(prompts, std::vector<std::string>{"Control15"});
    EXPECT_FALSE(Top<EagleTips>()->IsClosed());
    Top<EagleTips>()->OnClickClose();
    Step();
    Control(100);

    // Each row gives the bag slot, the open type, whether a callback is passed, and the buttons
    // expected. Unlike the pet, a bound eagle may be put in but not taken out, and the equipment
    // bar offers unload even for an eagle in the bag.
    const tipstest::ButtonCase cases[] = {
        {23, TipsOpenType::RoleTradeOut, false, ""},          // bound: no take-out
        {20, TipsOpenType::RoleTradeOut, false, "takeOut"},
        {23, TipsOpenType::RoleTradePut, false, "putIn"},     // the bag side of a trade
        {20, TipsOpenType::RoleEquipBar, false, "unload"},
        {20, TipsOpenType::NPCShopSell, false, "sell"},
        {20, TipsOpenType::TradeBack, false, "tradeBack"},
        {23, TipsOpenType::TradeBack, false, ""},
        {20, TipsOpenType::WareHouse, true, "cb"},
        {20, TipsOpenType::None, false, ""},
    };
    int n = 0;
    for (const tipstest::ButtonCase& c : cases) {
        // The callback does nothing, since its mere presence is what brings up the button.
        dump = Open(Bag(c.slot), c.type, c.withCallBack ? CodeShare::OnClickTipsBtn([] {}) : nullptr);
        // With the callback cleared, the layout is worked out again from the open type and binding
        // alone. The buttons are then read from a fresh dump, as the earlier one shows the state
        // before this step.
        if (!c.withCallBack) Top<EagleTips>()->m_itemCB = nullptr;
        Top<EagleTips>()->ResetBtnPosition();
        EXPECT_EQ(Buttons(Script("dump")), c.buttons) << "case " << n++;
        if (c.withCallBack) {
            EXPECT_EQ(LabelIn(dump, "cb"), "Act");
        }
        Top<EagleTips>()->OnClickClose();
        Step();
    }

    // The source list with its title; a source the hero holds only closes the tip.
    dump = Open(Bag(20), TipsOpenType::RoleBag);
    EXPECT_NE(dump.find("sourceTitle"), std::string::npos) << dump;
    EagleTips* tips = Top<EagleTips>();
    // The refused equip above left a prompt behind; without clearing it the final emptiness check
    // would fail.
    prompts.clear();
    Script("click EagleTips/body/attTable/sources/1000");
    EXPECT_TRUE(tips->IsClosed());
    EXPECT_TRUE(prompts.empty());
}

TEST_F(CompanionTipsTest, EquipUnequipAndSellReachTheGameServer) {
    // Everything below needs the connection, so a failed sign-in ends the test here.
    ASSERT_TRUE(SignIn("companion_tips.json")) << peer->Output();

    // The guard pet is equipped from the bag and unequipped from the equipment.
    Open(Bag(3), TipsOpenType::RoleBag);
    Script("click PetguardTips/buttons/use");
    // Counts add up over the whole test. Pet and eagle send the same equip message 76, so this
    // waits for one and the eagle's equip at the end waits for two.
    ASSERT_TRUE(Pump([&] { return Received(76) == 1; })) << peer->Output();
    Open(storage->GetItem(ItemSlotType::ItemSlotEquipType, 5), TipsOpenType::RoleEquipBar);
    Script("click PetguardTips/buttons/unequip");
    ASSERT_TRUE(Pump([&] { return Received(78) == 1; })) << peer->Output();
    // The eagle sells without asking, and equips with enough Control.
    Open(Bag(21), TipsOpenType::NPCShopSell);
    Script("click EagleTips/buttons/sell");
    // Selling may already have removed the tip or only marked it closed; both are accepted, and
    // the null check must come first.
    EXPECT_TRUE(Top<EagleTips>() == nullptr || Top<EagleTips>()->IsClosed());
    ASSERT_TRUE(Pump([&] { return Received(338) == 1; })) << peer->Output();
    Step();
    // Uses the Control of 100 set in the constructor, which exceeds the 40 demanded, so the click
    // sends a request instead of a prompt.
    Open(Bag(20), TipsOpenType::RoleBag);
    Script("click EagleTips/buttons/equip");
    ASSERT_TRUE(Pump([&] { return Received(76) == 2; })) << peer->Output();

    EXPECT_TRUE(FinishPeer()) << peer->Output();
}

} // namespace
} // namespace companiontipstest
