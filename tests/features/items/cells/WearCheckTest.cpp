// The wear check over the rules of every member of its family: the career rule with and
// without the transfer test, the attribute check's career and level steps, its base lists,
// the forge increment between the forge requirement rows (a falling pair adds nothing
// wrapped), the regenerated attribute lowering a paired requirement, global value 230 read
// as pairs, the gem row, and the short career list read as "may not wear" with one warning.
// Also the item tips' source cell (underlined, green or red by source type).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/DataManager.h"
#include "data/ObjectDef.h"
#include "data/PotentialType.h"
#include "data/TextKey.h"
#include "data/rows/GrowthRows.h"
#include "features/items/ItemTestTables.h"
#include "features/items/cells/WearCheck.h"
#include "features/items/records/inst_item_prop.h"
#include "features/items/tips/itemtipsSlot.h"
#include "features/items/windows/JumpSourceItemData.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/text/ColorTools.h"
#include "world/Hero.h"

namespace wearchecktest {
namespace {

using nlohmann::json;

constexpr uint32_t kEquip = 1, kArmour = 3, kGemstone = 11, kDrug = 4;
constexpr uint32_t kHeroCareer = 3;
constexpr uint32_t kConstitution = static_cast<uint32_t>(PotentialType::Constitution);

// Item types: a career list with -1 at the hero's career; one asking 2 transfers of it; one
// of item level 50; one whose requirement pairs with its regenerated attribute; forged
// pieces between growing rows (to 45, to 43), with a row at level 7, with a falling pair;
// the equipment-bar piece with normal and best lists; a short career list; two gems; a drug.
constexpr uint32_t kNoCareer = 5001, kTwoTransfers = 5002, kLevel50 = 5003, kRegen = 5004;
constexpr uint32_t kTo45 = 5010, kTo43 = 5011, kAt7 = 5012, kFalling = 5013, kBar = 5014;
constexpr uint32_t kShortCareers = 5020, kGemA = 5030, kGemB = 5031, kPotion = 5040;

// A career list of 12 entries: every career may wear it without transfers but `career`, which
// gets `entry`.
json Careers(int32_t entry) {
    json list = json::array();
    for (uint32_t c = 0; c < 12; ++c) list.push_back(c == kHeroCareer ? entry : 0);
    return list;
}

// Equipment needing 10 constitution (or `need`), wearable by the hero's career unless said.
json Needs(uint32_t type, uint32_t need = 10, json careers = Careers(0), json more = json::object()) {
    json row = itemtest::EquipRow(type, {{"reqAttTypes", {kConstitution}}, {"reqAttValues", {need}}, {"bestReqAttTypes", json::array()},
                                         {"bestReqAttValues", json::array()}, {"itemOccupationLimit", careers}});
    row.update(more);
    return row;
}

json ForgeRow(uint32_t type, uint32_t level, uint32_t value, uint32_t best = 0) {
    return {{"id", type * 100 + level}, {"itemTypeID", type}, {"level", level}, {"reqAttValues", {value}}, {"bestReqAttValues", {best}}};
}

class WearCheckTest : public itemtest::ItemTest {
protected:
    std::vector<fixtures::TableValues> FixtureTables() const override {
        using itemtest::Proto;
        json protos = json::array({Proto(kLevel50, kEquip, kArmour, 0, 2, {{"itemLevel", 50}}), Proto(kGemA, kGemstone, 1, 0, 0),
                                   Proto(kGemB, kGemstone, 1, 0, 0), Proto(kPotion, kDrug, 1, 0, 0)});
        for (uint32_t type : {kNoCareer, kTwoTransfers, kRegen, kTo45, kTo43, kAt7, kFalling, kBar, kShortCareers})
            protos.push_back(Proto(type, kEquip, kArmour, 0, 2));
        json equips = json::array({Needs(kNoCareer, 10, Careers(-1)), Needs(kTwoTransfers, 10, Careers(2)), Needs(kLevel50),
                                   Needs(kRegen, 100), Needs(kTo45, 100), Needs(kTo43, 100), Needs(kAt7, 100), Needs(kFalling, 100),
                                   Needs(kBar, 100, Careers(0), {{"bestReqAttTypes", {kConstitution}}, {"bestReqAttValues", {300}}}),
                                   Needs(kShortCareers, 10, json::array({-1, 0, 0}))});
        return {
            {"ItemPrototype", protos},
            {"ItemEquipPrototype", equips},
            {"EquipForgeAtt", json::array({ForgeRow(kTo45, 5, 20), ForgeRow(kTo45, 10, 45), ForgeRow(kTo43, 5, 20), ForgeRow(kTo43, 10, 43),
                                           ForgeRow(kAt7, 5, 20), ForgeRow(kAt7, 7, 33), ForgeRow(kAt7, 10, 45),
                                           ForgeRow(kFalling, 5, 40), ForgeRow(kFalling, 10, 20),
                                           ForgeRow(kBar, 5, 20, 50), ForgeRow(kBar, 10, 45, 100)})},
            // armour (regenerate type 3) at forge level 0: attribute types 7 and 9
            {"EquipRegenerate", json::array({{{"ID", 3000}, {"attType", {7, 9}}}})},
            // five elements: the pairs (1, 9) and (2, 7); the 5 is left alone
            {"GlobalValue", json::array({{{"Id", 230}, {"u32Vals", {kConstitution, 9, 2, 7, 5}}}})},
            {"JumpSourceItem", json::array({{{"id", 1}, {"sourcetype", 2}}, {{"id", 2}, {"sourcetype", 3}}})},
            {"string_text_list",
             json::array({{{"stringID", textkey::Make(STRING_TEXT_TYPE_QIR::JUMP_SOURCE_ITEM_DES, 1)}, {"stringEN", "Shop"}, {"stringCN", "Shop"}, {"stringVN", "Shop"}},
                          {{"stringID", textkey::Make(STRING_TEXT_TYPE_QIR::JUMP_SOURCE_ITEM_DES, 2)}, {"stringEN", "Boss"}, {"stringCN", "Boss"}, {"stringVN", "Boss"}}})},
        };
    }

    void SetUp() override {
        ItemTest::SetUp();
        driver = std::make_unique<plaf::FrameDriver>();
        cell = plaf::GameObject::Create("cell");
        career = plaf::GameObject::Create("career", cell);
        attributes = plaf::GameObject::Create("attributes", cell);
        stone = plaf::GameObject::Create("Stone", cell);
        background = plaf::GameObject::Create("stone_bk", stone)->AddComponent<plaf::Sprite>();
        grid = plaf::GameObject::Create("stoneGrid", stone)->AddComponent<CodeShare::UIItemGrid>();
        stone->SetActive(false);
        SetWearer(60, 0, 1000);
    }
    void TearDown() override {
        plaf::GameObject::DestroyImmediate(cell);
        driver.reset();
        ItemTest::TearDown();
    }

    void SetWearer(int32_t level, int32_t transfers, int32_t constitution) {
        SetHero(level, kHeroCareer);
        Hero& hero = Hero::Instance();
        hero.SetS32Value(static_cast<uint32_t>(ObjectDef::PLAYER_PROPERTIES::PLAYER_FIELD_TRANSFER_NUM), transfers);
        hero.SetS32Value(ObjectDef::S32POTENTIAL(PotentialType::Constitution), constitution);
    }

    static std::shared_ptr<Item> Piece(uint32_t type, uint32_t forge = 0, bool highest = false) {
        std::shared_ptr<Item> item = Item::FakeFromItemTypeID(type, 1);
        EXPECT_NE(item, nullptr) << type;
        if (!item) return nullptr;
        item->GetItemProp()->itemEquipForgeLevel = forge;
        item->GetItemProp()->itemEquipIsHighestGrade = highest;
        return item;
    }

    // A check of that rule bound to the cell's marks and gem row.
    WearCheck Check(const WearRule& rule, const std::shared_ptr<Item>& item) {
        WearCheck check(rule);
        check.item = item;
        check.itemProp = item ? item->GetItemProp() : nullptr;
        check.careerLimitObj = plaf::Ref<plaf::GameObject>(career);
        check.attLimitObj = plaf::Ref<plaf::GameObject>(attributes);
        check.Stone = plaf::Ref<plaf::GameObject>(stone);
        check.stone_bk = plaf::Ref<plaf::Sprite>(background);
        check.stoneGrid = plaf::Ref<CodeShare::UIItemGrid>(grid);
        return check;
    }

    // The redraw's marks: "C" for the career mark, "A" for the attribute mark, "-" for hidden.
    std::string Marks(const WearRule& rule, const std::shared_ptr<Item>& item) {
        career->SetActive(true);  // as a last redraw may have left them
        attributes->SetActive(true);
        WearCheck check = Check(rule, item);
        check.Redraw();
        return std::string(career->ActiveSelf() ? "C" : "-") + (attributes->ActiveSelf() ? "A" : "-");
    }

    // The requirement of constitution after the rule's base lists and forge increment.
    double Constitution(const WearRule& rule, const std::shared_ptr<Item>& item) {
        WearCheck check = Check(rule, item);
        if (check.AddBaseRequirements()) check.AddForgeRequirement();
        auto found = check.attLimitGroup.find(kConstitution);
        return found == check.attLimitGroup.end() ? -1 : found->second;
    }

    std::unique_ptr<plaf::FrameDriver> driver;
    plaf::GameObject* cell = nullptr;
    plaf::GameObject* career = nullptr;
    plaf::GameObject* attributes = nullptr;
    plaf::GameObject* stone = nullptr;
    plaf::Sprite* background = nullptr;
    CodeShare::UIItemGrid* grid = nullptr;
};

// Every member's marks, in the order bag, equipment bar, data cell, data info cell, growth
// cells, refine stone cell.
TEST_F(WearCheckTest, EachMemberMarksByItsRule) {
    const std::vector<const WearRule*> rules = {&WearRules::bagxiuliSlot,     &WearRules::equipxiuliSlot,
                                                &WearRules::qir_ItemDataSlot, &WearRules::qir_ItemDataInfoSlot,
                                                &WearRules::EquipGrowthItemSlot, &WearRules::RefineStoneItemDataSlot};
    struct Case {
        const char* what;
        uint32_t type;
        int32_t level, transfers, constitution;
        std::vector<std::string> marks;  // one per rule
    };
    const std::vector<Case> cases = {
        {"-1 at the hero's career", kNoCareer, 60, 0, 1000, {"CA", "--", "C-", "C-", "C-", "C-"}},
        {"2 transfers asked, 1 made", kTwoTransfers, 60, 1, 1000, {"CA", "--", "--", "--", "--", "--"}},
        {"2 transfers asked, 2 made", kTwoTransfers, 60, 2, 1000, {"--", "--", "--", "--", "--", "--"}},
        {"hero level 49, item level 50", kLevel50, 49, 0, 1000, {"-A", "--", "-A", "-A", "-A", "--"}},
        {"hero level 50: the attributes decide", kLevel50, 50, 0, 1000, {"--", "--", "--", "--", "--", "--"}},
        {"hero level 50, attributes short", kLevel50, 50, 0, 9, {"-A", "-A", "-A", "-A", "-A", "--"}},
        {"100 lowered by 12.5 against 88", kRegen, 60, 0, 88, {"--", "--", "-A", "-A", "-A", "--"}},
        {"100 lowered by 12.5 against 87", kRegen, 60, 0, 87, {"-A", "-A", "-A", "-A", "-A", "--"}},
        {"a requirement equal to the potential is met", kRegen, 60, 0, 100, {"--", "--", "--", "--", "--", "--"}},
        {"not equipment", kPotion, 1, 0, 0, {"--", "--", "--", "--", "--", "--"}},
    };
    for (const Case& c : cases) {
        SetWearer(c.level, c.transfers, c.constitution);
        for (size_t r = 0; r < rules.size(); ++r) {
            std::shared_ptr<Item> item = Piece(c.type);
            if (c.type == kRegen) {
                item->GetItemProp()->itemEquipRegenerateAttrIdx = 1;  // attribute type 9, paired with constitution
                item->GetItemProp()->itemEquipRegenerateAttrVal = 12.5f;
            }
            EXPECT_EQ(Marks(*rules[r], item), c.marks[r]) << c.what << ", rule " << r;
        }
    }
}

TEST_F(WearCheckTest, TheForgeIncrementFollowsTheRowsAroundTheForgeLevel) {
    struct Case {
        const char* what;
        uint32_t type, forge;
        double constitution;
    };
    for (const Case& c : {
             Case{"forge 0 looks up no row", kTo45, 0, 100},
             {"between 20 at 5 and 45 at 10: 5 x 2 + 20", kTo45, 7, 130},
             {"to 43: the step truncated to 4", kTo43, 7, 128},
             {"a row at level 7 gives its value", kAt7, 7, 133},
             {"a row's own level", kTo45, 10, 145},
             {"a falling pair adds its lower value, nothing wrapped", kFalling, 7, 140},
             {"past the last row of any type: no higher row", kBar, 12, 100},
         })
        EXPECT_DOUBLE_EQ(Constitution(WearRules::bagxiuliSlot, Piece(c.type, c.forge)), c.constitution) << c.what;
}

// A highest-grade piece whose prototype has both lists: the bag cell reads the best lists
// only; the equipment bar and the data cells read the normal base and add the best increment
// (50 + (100 - 50) / 5 x 2 = 70).
TEST_F(WearCheckTest, TheBaseListsOfEachMemberAndTheGradeOfTheIncrement) {
    const std::shared_ptr<Item> best = Piece(kBar, 7, true);
    EXPECT_DOUBLE_EQ(Constitution(WearRules::bagxiuliSlot, best), 300 + 70);
    EXPECT_DOUBLE_EQ(Constitution(WearRules::equipxiuliSlot, best), 100 + 70);
    EXPECT_DOUBLE_EQ(Constitution(WearRules::qir_ItemDataSlot, best), 100 + 70);
    EXPECT_DOUBLE_EQ(Constitution(WearRules::bagxiuliSlot, Piece(kBar, 7)), 100 + 30) << "the normal grade";
}

TEST_F(WearCheckTest, GlobalValue230IsReadAsPairsAndOnlyAddedTo) {
    WearCheck check(WearRules::bagxiuliSlot);
    check.Dic_EquipmentAtt[2] = 8;  // held before: kept
    EXPECT_TRUE(check.SetGlobalData(kConstitution, 9));
    EXPECT_FALSE(check.SetGlobalData(kConstitution, 7));
    EXPECT_TRUE(check.SetGlobalData(2, 8)) << "an entry held is not replaced";
    EXPECT_FALSE(check.SetGlobalData(5, 9)) << "the odd fifth element is no pair";
    EXPECT_TRUE(check.SetGlobalData(5, 0)) << "an absent key reads as 0";
    EXPECT_EQ(check.Dic_EquipmentAtt.size(), 2u);

    WearCheck regenerated = Check(WearRules::bagxiuliSlot, Piece(kRegen));
    regenerated.itemProp->itemEquipRegenerateAttrIdx = 1;
    EXPECT_EQ(regenerated.RegenerateAttType(), 9u);
    regenerated.itemProp->itemEquipRegenerateAttrIdx = 2;
    EXPECT_EQ(regenerated.RegenerateAttType(), 0xFFFFFFFFu) << "an index past the row's list pairs nothing";
    regenerated.itemProp->itemEquipForgeLevel = 1;
    EXPECT_EQ(regenerated.RegenerateAttType(), 0xFFFFFFFFu) << "no regenerate row";
}

// Gems [a, 0, b]: three records, the middle one empty, a background 36 wide, the row shown.
// Without gems the row keeps its state; the data cell draws into what its template has.
TEST_F(WearCheckTest, TheGemRowShowsEveryHole) {
    std::shared_ptr<Item> item = Piece(kTo45);
    item->GetItemProp()->itemEquipInlayGems = std::make_shared<std::vector<uint32_t>>(std::vector<uint32_t>{kGemA, 0, kGemB});
    WearCheck check = Check(WearRules::bagxiuliSlot, item);
    check.IsitemEquipInlayGems();
    ASSERT_EQ(check.inst_Item.size(), 3u);
    auto gem = std::dynamic_pointer_cast<Item>(check.inst_Item[0]);
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->GetItemTypeID(), kGemA);
    EXPECT_EQ(gem->GetItemProp()->itemCount, 1u);
    EXPECT_EQ(gem->GetItemProp()->itemOwner, 0u);
    EXPECT_EQ(std::dynamic_pointer_cast<Item>(check.inst_Item[1]), nullptr) << "an empty hole is an empty record";
    EXPECT_EQ(std::dynamic_pointer_cast<Item>(check.inst_Item[2])->GetItemTypeID(), kGemB);
    EXPECT_EQ(background->width, 36);
    EXPECT_TRUE(stone->ActiveSelf());
    EXPECT_EQ(grid->DataProvider(), &check.inst_Item);

    stone->SetActive(false);
    WearCheck none = Check(WearRules::bagxiuliSlot, Piece(kTo45));
    none.IsitemEquipInlayGems();
    EXPECT_FALSE(stone->ActiveSelf()) << "no gems: the row stays hidden";
    EXPECT_EQ(grid->DataProvider(), &check.inst_Item) << "and the grid keeps its records";

    WearCheck missing = Check(WearRules::bagxiuliSlot, item);
    missing.stone_bk = {};
    missing.IsitemEquipInlayGems();
    EXPECT_TRUE(missing.inst_Item.empty()) << "the bag cell stops without its background";
    WearCheck present = Check(WearRules::qir_ItemDataSlot, item);
    present.stone_bk = {};
    present.IsitemEquipInlayGems();
    EXPECT_EQ(present.inst_Item.size(), 3u) << "the data cell draws what it has";
    EXPECT_EQ(grid->DataProvider(), &present.inst_Item);
    WearCheck noRow = Check(WearRules::equipxiuliSlot, item);
    noRow.IsitemEquipInlayGems();
    EXPECT_TRUE(noRow.inst_Item.empty()) << "the equipment bar has no gem row";
    grid->DataProvider(nullptr);  // the records bound die with this test's checks
}

// The bag cell hides its attribute mark at each met requirement; the data cell only ever
// shows it (so a mark shown before stays).
TEST_F(WearCheckTest, TheMarkIsReHiddenOnlyByTheBagRule) {
    career->SetActive(false);
    attributes->SetActive(true);
    Check(WearRules::bagxiuliSlot, Piece(kTo45)).CheckAttLimit();
    EXPECT_FALSE(attributes->ActiveSelf());
    attributes->SetActive(true);
    Check(WearRules::qir_ItemDataSlot, Piece(kTo45)).CheckAttLimit();
    EXPECT_TRUE(attributes->ActiveSelf());
}

// The lines of the equipment tips: one per career listed, met only for the hero's career
// with enough transfers; one per requirement with the compared value and the potential.
TEST_F(WearCheckTest, TheTipsGetOneLinePerCareerAndRequirement) {
    SetWearer(60, 1, 88);
    WearCheck careers = Check(WearRules::EquipTips, Piece(kTwoTransfers));
    const std::vector<WearCheck::CareerLine> lines = careers.CareerLines();
    ASSERT_EQ(lines.size(), 11u) << "careers 1 to 11; entry 0 is not read";
    EXPECT_EQ(lines[2].career, kHeroCareer);
    EXPECT_EQ(lines[2].transfers, 2);
    EXPECT_FALSE(lines[2].met) << "one transfer of two";
    EXPECT_FALSE(lines[0].met) << "not the hero's career";

    std::shared_ptr<Item> item = Piece(kRegen);
    item->GetItemProp()->itemEquipRegenerateAttrIdx = 1;
    item->GetItemProp()->itemEquipRegenerateAttrVal = 12.5f;
    WearCheck tips = Check(WearRules::EquipTips, item);
    ASSERT_TRUE(tips.AddBaseRequirements());
    const std::vector<WearCheck::RequirementLine> needs = tips.RequirementLines();
    ASSERT_EQ(needs.size(), 1u);
    EXPECT_EQ(needs[0].type, kConstitution);
    EXPECT_DOUBLE_EQ(needs[0].value, 100);
    EXPECT_DOUBLE_EQ(needs[0].compared, 87.5);
    EXPECT_EQ(needs[0].potential, 88);
    EXPECT_TRUE(needs[0].met);
}

// A career list shorter than 12 entries: the careers missing may not wear the item, one
// warning names its type, and nothing reads past the list.
TEST_F(WearCheckTest, AShortCareerListReadsAsMayNotWear) {
    log.Clear();
    EXPECT_EQ(Marks(WearRules::bagxiuliSlot, Piece(kShortCareers)), "CA");
    EXPECT_EQ(Check(WearRules::EquipTips, Piece(kShortCareers)).CareerLines().size(), 2u) << "careers 1 and 2";
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "item type " + std::to_string(kShortCareers)), 2u) << "one per check";
}

TEST_F(WearCheckTest, TheSourceCellUnderlinesAndColoursBySourceType) {
    plaf::Label* label = plaf::GameObject::Create("names", cell)->AddComponent<plaf::Label>();
    itemtipsSlot* slot = plaf::GameObject::Create("source", cell)->AddComponent<itemtipsSlot>();
    slot->names = plaf::Ref<plaf::Label>(label);
    struct Case {
        uint32_t id;
        std::string text;
    };
    for (const Case& c : {Case{1, ColorTools::GetStringWithColorByColorType("[u]Shop[/u]", CommonColorType::Text_Green)},
                          Case{2, ColorTools::GetStringWithColorByColorType("[u]Boss[/u]", CommonColorType::Text_Red)}}) {
        auto record = std::make_shared<JumpSourceItemData>(*DBMgr::Instance().tblJumpSourceItem->GetEntry(c.id));
        slot->SetItemData(record);
        slot->OnReset();
        EXPECT_EQ(label->Text(), c.text) << c.id;
        EXPECT_EQ(slot->data, record);
    }
}

} // namespace
} // namespace wearchecktest
