// The synthesis windows from the gui bundle's templates, opened by the UI script: the wing
// synthesis window's recipes, places, bag and put lists, probability and cost, the Orvel
// window's records and probability, the NPC synthesis window's main and deputy items, and
// their requests (734 long, 820, 819) as the scripted game server on 127.0.0.1 receives and
// answers them.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/TextKey.h"
#include "data/StringTextType.h"
#include "data/rows/WingRows.h"
#include "features/growth/GrowthScene.h"
#include "features/growth/synthesis/EquipNPCSyntheticForm.h"
#include "features/growth/synthesis/OrvelSynthetizeForm.h"
#include "features/growth/synthesis/WingSynthetizeForm.h"
#include "features/items/Item.h"
#include "net/PeerHarness.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "ui/UiTables.h"
#include "ui/UiTestSupport.h"
#include "ui/text/ColorTools.h"

namespace synthesistest {
namespace {

using nlohmann::json;
using growthtest::GrowthScene;

// Materials and probability items; the recipes' product; a wing, a weapon, armour, a ring and
// a necklace of level 11; the Orvel material, weight item and target.
constexpr uint32_t kStone = 3001, kLuckA = 3002, kLuckB = 3003, kXor1 = 3004, kXor2 = 3005;
constexpr uint32_t kProduct = 3010;
// The four pieces share class 1 and differ in sub class.
constexpr uint32_t kSynWing = 3020, kSynSword = 3030, kSynArmor = 3031, kSynRing = 3032, kSynNecklace = 3033;
constexpr uint32_t kOrvelMat = 3040, kOrvelWeight = 3041, kOrvelShow = 3042;
// Page-1 recipes for the hero (career 3): materials only; wings, two equipment places and the
// optional items; a material that is also a probability item, with probability = maxSynPro.
// Not listed: another career, page 2, switched off.
constexpr uint32_t kMaterialsOnly = 7201, kSpecial = 7202, kShared = 7206;
constexpr uint32_t kOtherCareer = 7203, kPage2 = 7204, kSwitchedOff = 7205;
// The scripted server's checks compare plain JSON numbers, so the container is needed as an
// integer.
constexpr uint32_t kBag = static_cast<uint32_t>(ItemSlotType::ItemSlotBagType);
// The Orvel configuration: level base 10, base 0.2, forge 4, addition 1, cost 5000 of type 11,
// weight 0.05 per piece.
constexpr uint32_t kOrvelMinLevel = 10;

// Returns a complete recipe row in which the keys of `more` replace the defaults. A replaced list
// is taken whole, not merged. The defaults give page 1, switched on, no career restriction, a cost
// from 100 to 300 and a probability of 0.3.
json Recipe(uint32_t id, json more) {
    json row = {{"id", id}, {"itemId", kProduct}, {"Type", 1}, {"isSwitch", true}, {"demandItem", json::array()},
                {"demandNum", json::array()}, {"moneyType", 11}, {"moneyNums", {100, 300}},
                {"special4wingType", json::array()}, {"occupation", 0}, {"special4equipType", json::array()},
                {"itemsType", json::array()}, {"itemsLevels", json::array()}, {"specialForge", json::array()},
                {"specialAdd", json::array()}, {"maxProbability", 1.0}, {"xorItems", json::array()},
                {"liftingProbabilityItem", json::array()}, {"liftingProbability", json::array()},
                {"maxItemPro", json::array()}, {"maxSynPro", 1.0}, {"probability", 0.3}};
    row.update(more);
    return row;
}

// Opens the real windows on top of the growth scene and drives them through their grids, buttons
// and methods. Helpers turn the windows' record lists into plain pairs, so a test can compare
// contents without caring about empty cells.
class SynthesisWindowsTest : public GrowthScene {
protected:
    // Extends the growth scene's tables in place; the synthesis tables are added at the end as new
    // ones.
    std::vector<fixtures::TableValues> FixtureTables() const override {
        std::vector<fixtures::TableValues> tables = GrowthScene::FixtureTables();
        for (fixtures::TableValues& table : tables) {
            if (table.cls == "ItemPrototype") {
                // Stacks up to 999 let a test put several pieces from one record; the wings and
                // equipment below stack to 1.
                for (uint32_t t : {kStone, kLuckA, kLuckB, kXor1, kXor2, kOrvelMat, kOrvelWeight})
                    table.rows.push_back(itemtest::Proto(t, 9, 1, 0, 0, {{"itemStack", 999}}));
                table.rows.push_back(itemtest::Proto(kProduct, 7, 3, 0, 0));
                // The required career is a bit mask: bit 3 is set, matching the hero's career 3.
                table.rows.push_back(itemtest::Proto(kSynWing, 7, 3, 0, 0, {{"itemStack", 1}, {"itemReqCareer", 1 << 3}}));
                // Level 11 is one above the Orvel level base of 10, so each of these pieces brings
                // exactly one level of bonus there.
                for (auto [t, sub] : {std::pair{kSynSword, 7u}, {kSynArmor, 2u}, {kSynRing, 9u}, {kSynNecklace, 8u}, {kOrvelShow, 7u}})
                    table.rows.push_back(itemtest::Proto(t, 1, sub, 0, 0, {{"itemStack", 1}, {"itemLevel", 11}}));
            } else if (table.cls == "ItemEquipPrototype") {
                for (uint32_t t : {kSynSword, kSynArmor, kSynRing, kSynNecklace, kOrvelShow})
                    table.rows.push_back(itemtest::EquipRow(t, {{"isMaya", false}}));
            } else if (table.cls == "ItemWingPrototype") {
                for (uint32_t t : {kProduct, kSynWing}) table.rows.push_back({{"itemTypeID", t}, {"excellentAttKeys2", json::array()}});
            } else if (table.cls == "GlobalValue") {
                // The value 200 is read as a base of 0.2, and the 50 of the next row as 0.05 per
                // piece. The material stands in both rows, as the required item here and as a
                // weight item there, so one stack serves both purposes.
                table.rows.push_back({{"Id", 166}, {"key", kOrvelMinLevel}, {"value", 200}, {"u32Vals", {4, 1, kOrvelMat, 11, 5000}}});
                table.rows.push_back({{"Id", 167}, {"key", 0}, {"value", 50}, {"u32Vals", {kOrvelWeight, kOrvelMat}}});
                table.rows.push_back({{"Id", 175}, {"key", 0}, {"value", kOrvelShow}, {"u32Vals", json::array()}});
            } else if (table.cls == "string_text_list") {
                // {0} receives the requirement lines, so the label starts with the recipe's own
                // heading.
                for (uint32_t id : {kMaterialsOnly, kSpecial, kShared})
                    table.rows.push_back(uitest::TextRow(textkey::Make(STRING_TEXT_TYPE_QIR::WING_SYNTHESIS_DES, id),
                                                         "Recipe " + std::to_string(id) + ":\n{0}"));
                table.rows.push_back(uitest::TextRow(uitest::ClientText(17001), "{0} x{1}"));
                table.rows.push_back(uitest::TextRow(uitest::ClientText(17015), "armour"));
                table.rows.push_back(uitest::TextRow(uitest::ClientText(17022), "Wings"));
                table.rows.push_back(uitest::TextRow(uitest::ClientText(17003), "wing {0}{1} x{2}"));
            }
        }
        // In the second recipe specialForge and specialAdd have three entries, for one wing place
        // and two equipment places, while itemsType and itemsLevels have two, for the equipment
        // alone. The recipes left out of the list each differ from the defaults in a single key,
        // so each one tests one filter.
        tables.push_back({"WingSynthesis", json::array({
            Recipe(kMaterialsOnly, {{"demandItem", {kStone}}, {"demandNum", {5}}, {"liftingProbabilityItem", {kLuckA, kLuckB}},
                                    {"liftingProbability", {0.1, 0.01}}, {"maxItemPro", {0.2, 0.05}}, {"maxSynPro", 0.9}}),
            Recipe(kSpecial, {{"occupation", 1 << 3}, {"special4wingType", {3}}, {"special4equipType", {4, 4}},
                              {"itemsType", {0, 0}}, {"itemsLevels", {0, 0}}, {"specialForge", {0, 0, 0}},
                              {"specialAdd", {0, 0, 0}}, {"xorItems", {kXor1, kXor2}}, {"maxProbability", 0.3},
                              {"probability", 0.2}, {"maxSynPro", 0.6}}),
            Recipe(kOtherCareer, {{"occupation", 1 << 2}}),
            Recipe(kPage2, {{"Type", 2}}),
            Recipe(kSwitchedOff, {{"isSwitch", false}}),
            Recipe(kShared, {{"demandItem", {kLuckA}}, {"demandNum", {1}}, {"liftingProbabilityItem", {kLuckA}},
                             {"liftingProbability", {0.1}}, {"maxItemPro", {0.5}}, {"probability", 0.4}, {"maxSynPro", 0.4},
                             {"moneyNums", {100, 300}}}),
        })});
        // A row belongs to the number of excellent attributes on the main item: a piece with one
        // uses id 1 and its 1000 gold, a piece with two uses id 2, which asks for nothing.
        tables.push_back({"ExcellentEquipSyn", json::array({
            {{"id", 1}, {"probability", 0.5}, {"failNum", 0}, {"items", {growthtest::kMaterial}}, {"itemNum", {2}},
             {"moneyType", 11}, {"moneyValues", 1000}},
            {{"id", 2}, {"probability", 0.7}, {"failNum", 0}, {"items", json::array()}, {"itemNum", json::array()},
             {"moneyType", 0}, {"moneyValues", 0}},
        })});
        return tables;
    }

    void SetUp() override {
        GrowthScene::SetUp();
        // Recording windows stand in for the tips, so a test can reach the argument a tips window
        // was opened with and run its button.
        for (const char* tips : {"EquipTips", "WingTips", "ItemTips"}) AddRecordingWindow(tips);
        // Enough for every request below, so a money check stops none of them unless a test lowers
        // the amount.
        SetCheque(growthtest::kGold, 100000);
    }

    // The first field is the result code 0, in the integer type the request's reply uses; the flag
    // after it tells the outcome.
    static json Reply(const char* result, int flag) {
        return {{"step", "reply_rpc"}, {"fields", json::array({json::array({result, 0}), json::array({"u8", flag})})}};
    }
    void LoadBag(storagetest::Entries bag) {
        storagetest::Block block;
        block.bag = std::move(bag);
        Load(block);
    }
    // The short wait lets the window finish opening before it is looked up. The result is null
    // when it is not open, so a test has to check it before use.
    template <class W> W* Open(const std::string& name) {
        Run("open " + name + "\nwait 0.1");
        return itemwindowtest::Window<W>(name);
    }
    // Presses the button of the tips window that opened last (none: the test fails).
    void PressTipsButton() {
        // A tips window counts as open when it still holds an argument. If several did, the last
        // name in the loop would win, which is why the argument is dropped at the end.
        uitest::TestForm* tips = nullptr;
        for (const char* name : {"EquipTips", "WingTips", "ItemTips"})
            if (auto* t = itemwindowtest::Window<uitest::TestForm>(name); t && t->lastArg) tips = t;
        ASSERT_TRUE(tips);
        // The button's action travels in the second argument of the form parameter; a tips window
        // opened without one fails the test here.
        const auto* action = CodeShare::ArgAs<CodeShare::OnClickTipsBtn>(tips->lastArg->mArg2);
        ASSERT_TRUE(action && *action);
        (*action)();
        // Without this the next call could find the old argument and run the same action again.
        tips->lastArg.reset();
    }
    // Gives null both for a record of another type and for an empty cell, so callers can walk a
    // padded list.
    static std::shared_ptr<Item> RecordItem(const CodeShare::UIItemDataPtr& r) {
        const auto data = std::dynamic_pointer_cast<WingSynthetizeData>(r);
        return data ? data->m_item : nullptr;
    }
    // Leaves out empty cells, so a list that is padded to a full page compares equal to just its
    // filled records. The count is the one shown, not the size of the stack in storage.
    static std::vector<std::pair<uint32_t, uint32_t>> Records(const CodeShare::UIItemDataList& list) {
        std::vector<std::pair<uint32_t, uint32_t>> out;
        for (const auto& r : list)
            if (const auto data = std::dynamic_pointer_cast<WingSynthetizeData>(r); data && data->m_item)
                out.emplace_back(data->m_item->GetItemTypeID(), data->m_itemShowCount);
        return out;
    }
    // Returns the window's own item object, not a copy. That matters because taking out compares
    // objects and not types.
    static std::shared_ptr<Item> Listed(const CodeShare::UIItemDataList& list, uint32_t type) {
        for (const auto& r : list)
            if (auto item = RecordItem(r); item && item->GetItemTypeID() == type) return item;
        return nullptr;
    }
    // A missing label gives a text no expectation matches, so the test fails with a message and
    // does not crash.
    static std::string Text(const plaf::Ref<plaf::Label>& label) { return label ? label->Text() : "<none>"; }
    static bool Enabled(const plaf::Ref<plaf::Button>& b) { return b && b->isEnabled; }
    // `excellent` is the number of attributes; every entry has the same value 1, since the tests
    // depend on how many there are.
    static itemwire::ItemFields Piece(uint32_t type, uint32_t guid, uint32_t forge = 0, uint32_t add = 0, size_t excellent = 0) {
        itemwire::ItemFields f = growthtest::Forged(type, guid, forge);
        f.equipment.itemEquipAdditionLevel = add;
        f.equipment.itemEquipExcellentAttrIdxs.assign(excellent, 1);
        return f;
    }
    // Sets the wing forge level alone; the equipment and amulet levels stay 0 and cannot add to a
    // result by mistake.
    static itemwire::ItemFields WingPiece(uint32_t guid, uint32_t forge) { return growthtest::Forged(kSynWing, guid, 0, 0, forge); }
};

// Opens the window with an empty bag and checks the start state, then opens it again with a page
// argument that has no number.
TEST_F(SynthesisWindowsTest, TheWingWindowListsThePagesRecipesAndShowsTheFirstOnesRequirements) {
    auto* form = Open<WingSynthetizeForm>("WingSynthetizeForm");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->m_pageType, 1);
    std::vector<uint32_t> ids;
    for (const WingSynthesis* row : form->m_canSynthetizeList) ids.push_back(row->id);
    // Three of the six recipes pass the filters, in table order. The positions 0, 1 and 2 are the
    // cells the later tests select.
    EXPECT_EQ(ids, (std::vector<uint32_t>{kMaterialsOnly, kSpecial, kShared}));
    EXPECT_EQ(form->m_targetIdx, 0);
    EXPECT_EQ(form->m_targetList.size(), 3u);
    // One material place, then probability places; the requirement line red, the button off.
    EXPECT_EQ(form->m_synthetizePutSlots[0].m_limitType, WingSynthetizeLimitSlot::LimitType::NeedItem);
    EXPECT_EQ(form->m_synthetizePutSlots[8].m_limitType, WingSynthetizeLimitSlot::LimitType::ProbabilityItem);
    const std::string line = ColorTools::GetStringColorWhiteOrRed(DataManager::GetItemName(kStone) + " x5", false);
    EXPECT_EQ(Text(form->m_limitLbl), "Recipe 7201:\n" + line + "\n\n");
    EXPECT_FALSE(Enabled(form->m_synthetizeBtn));
    // The list is padded with empty cells to a full page, so its size says nothing about the
    // items.
    EXPECT_EQ(form->m_bagList.size(), 30u) << "no records: one empty page";
    EXPECT_EQ(Text(form->m_probabilityLbl), "30.00%");
    // With nothing in, the probability is the recipe's 0.3, the lower end of the range, so the
    // cost is the first amount, 100.
    EXPECT_EQ(Text(form->m_costLbl).find("100") != std::string::npos, true) << Text(form->m_costLbl);
    const std::string dump = Run("dump");
    EXPECT_NE(dump.find("WingSynthetizeForm"), std::string::npos);
    EXPECT_NE(dump.find("[Button off]"), std::string::npos);

    // A page argument without a number keeps the page, with a warning.
    form->SafeClose();
    // Lets the close take effect, so the lookup further down finds the newly pushed window.
    Run("wait 0.1");
    CodeShare::UIMainLayer::Instance()->PushForm("WingSynthetizeForm",
                                                 std::make_shared<CodeShare::FormParamter>(std::string("WingSynthetizeForm|x")));
    Run("wait 0.1");
    EXPECT_TRUE(log.Contains("no page type in \"WingSynthetizeForm|x\""));
    auto* again = itemwindowtest::Window<WingSynthetizeForm>("WingSynthetizeForm");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->m_pageType, 1);
    EXPECT_EQ(Text(again->titleLab), "Wings");
    EXPECT_EQ(Text(again->leftLab), "Wings");
}

// Follows one recipe from the first piece to the server's answer, with stacks larger than the need
// so that each limit is reached.
TEST_F(SynthesisWindowsTest, MaterialsAndProbabilityItemsFillTheirPlacesAndTheRequestCarriesTheCounts) {
    // The stones lie in two stacks, 3 and 4, and have to appear as one record of 7.
    LoadBag({{0, storagetest::Stack(kStone, 3, 0, 11)}, {1, storagetest::Stack(kStone, 4, 0, 12)},
                  {2, storagetest::Stack(kLuckA, 5, 0, 13)}, {3, storagetest::Stack(kLuckB, 3, 0, 14)}});
    ASSERT_TRUE(Connect(json::array({
        {{"step", "expect"}, {"opcode", 734}, {"rpc", true}, {"ignore", "all"}, {"timeout", 10},
         {"checks", {{"layout", "long"}, {"recipe", kMaterialsOnly}, {"optional_item", 0}, {"slots", json::array()},
                     {"counts", {5, 3}}}}},
        Reply("i32", 1),
    })));
    auto* form = Open<WingSynthetizeForm>("WingSynthetizeForm");
    ASSERT_NE(form, nullptr);
    // The bag list: the material (7 in the bag) and both probability items, as display items.
    EXPECT_EQ(Records(form->m_bagList), (std::vector<std::pair<uint32_t, uint32_t>>{{kStone, 7}, {kLuckA, 5}, {kLuckB, 3}}));
    const auto stone = Listed(form->m_bagList, kStone);
    // 3 of the 5 needed pieces leave the place unmet; the next 2 meet it exactly.
    form->PutItem(stone, 3);
    EXPECT_FALSE(form->m_synthetizePutSlots[0].m_isLimitPassed);
    form->PutItem(Listed(form->m_bagList, kStone), 2);
    EXPECT_TRUE(form->m_synthetizePutSlots[0].m_isLimitPassed) << "white at the fifth piece";
    EXPECT_EQ(form->m_synthetizePutSlots[0].ShownCount(), 5u);
    // The second put used a newly looked-up record, yet the place still holds the first object.
    EXPECT_EQ(form->m_synthetizePutSlots[0].m_putData->m_item, stone);
    EXPECT_NE(Text(form->m_limitLbl).find(ColorTools::GetStringColorWhiteOrRed(DataManager::GetItemName(kStone) + " x5", true)),
              std::string::npos);
    form->PutItem(Listed(form->m_bagList, kStone), 1);
    EXPECT_EQ(Prompts(), std::vector<std::string>{"text 17000"}) << "a met material takes no more";
    // The refused piece stays in the bag list: 7 - 5 = 2.
    EXPECT_EQ(Records(form->m_bagList).front(), (std::pair<uint32_t, uint32_t>{kStone, 2}));
    // Each probability item type goes to its own place; the weight stops at its cap.
    form->PutItem(Listed(form->m_bagList, kLuckA), 5);
    form->PutItem(Listed(form->m_bagList, kLuckB), 3);
    EXPECT_EQ(RecordItem(form->m_synthetizePutSlots[1].m_putData)->GetItemTypeID(), kLuckA);
    EXPECT_EQ(RecordItem(form->m_synthetizePutSlots[2].m_putData)->GetItemTypeID(), kLuckB);
    // Put records stand in the order in which their places were first filled.
    EXPECT_EQ(Records(form->m_putList), (std::vector<std::pair<uint32_t, uint32_t>>{{kStone, 5}, {kLuckA, 5}, {kLuckB, 3}}));
    // 0.3 + min(0.1 x 5, 0.2) + 0.01 x 3; the cost between 100 and 300 over 0.3 to 0.9.
    EXPECT_NEAR(form->ReCalSuccessProbability(), 0.53f, 1e-5);
    EXPECT_EQ(Text(form->m_probabilityLbl), "53.00%");
    // The cost follows the probability linearly: 100 + 200 x (0.53 - 0.3) / (0.9 - 0.3) = 176.67,
    // shown without its fraction as 176.
    EXPECT_NE(Text(form->m_costLbl).find("176"), std::string::npos) << Text(form->m_costLbl);
    EXPECT_TRUE(Enabled(form->m_synthetizeBtn));

    // Taking out by another object of the type logs and changes nothing.
    form->OutItem(Listed(form->m_bagList, kStone), 1);
    EXPECT_TRUE(log.Contains("remove item failed ! item not enough ! itemID : " + std::to_string(kStone)));
    EXPECT_EQ(form->m_synthetizePutSlots[0].ShownCount(), 5u);

    // The reply's flag 1 leads to prompt 16603; the flag 0 in the next test leads to 16604. The
    // prompt is the sign that the answer was handled.
    Run("click WingSynthetizeForm/btnSynthetize\nwait 0.1");
    ASSERT_TRUE(Pump([&] { return !prompts.empty(); })) << Frames();
    EXPECT_EQ(Prompts(), std::vector<std::string>{"text 16603"});
    Run("wait 0.1");
    EXPECT_TRUE(Records(form->m_putList).empty()) << "the reply's redraw empties the put list";
    Finish();
}

// Covers the places that take one particular piece, and moves the wing both by the window's
// methods and by the route a player uses: cell, tips window, button.
TEST_F(SynthesisWindowsTest, WingAndEquipmentPlacesTheOptionalItemAndTheClickPath) {
    // The bag positions 0, 1 and 2 are what the request must name as its slots; the optional item
    // travels by type instead.
    LoadBag({{0, WingPiece(21, 10)}, {1, Piece(kSynSword, 22)}, {2, Piece(kSynArmor, 23)},
                  {3, storagetest::Stack(kXor1, 2, 0, 24)}, {4, storagetest::Stack(kXor2, 1, 0, 25)}});
    ASSERT_TRUE(Connect(json::array({
        {{"step", "expect"}, {"opcode", 734}, {"rpc", true}, {"ignore", "all"}, {"timeout", 10},
         {"checks", {{"layout", "long"}, {"recipe", kSpecial}, {"optional_item", kXor1}, {"slots", {0, 1, 2}},
                     {"counts", json::array()}}}},
        Reply("i32", 0),
    })));
    auto* form = Open<WingSynthetizeForm>("WingSynthetizeForm");
    ASSERT_NE(form, nullptr);
    // Cell 1 is the second listed recipe, kSpecial. The wait lets the selection reach the window
    // before its index is read.
    form->m_targetGrid->SelectItemSlot(1);
    Run("wait 0.1");
    ASSERT_EQ(form->m_targetIdx, 1);
    // The sword and the armour fit both equipment places and are listed once each.
    EXPECT_EQ(Records(form->m_bagList), (std::vector<std::pair<uint32_t, uint32_t>>{
                                            {kSynWing, 1}, {kSynSword, 1}, {kSynArmor, 1}, {kXor1, 2}, {kXor2, 1}}));
    // The wing through its cell and tips: a stack of 1 skips the count entry.
    form->m_bagGrid->SelectItemSlot(0);
    PressTipsButton();
    ASSERT_EQ(Records(form->m_putList).size(), 1u);
    // With one piece there is nothing to choose, so the panel that asks for a count stays closed.
    EXPECT_FALSE(form->m_countPanel->ActiveSelf());
    // The optional items: a second one is refused.
    form->PutItem(Listed(form->m_bagList, kXor1), 1);
    // The two optional items exclude each other, so the prompt comes although this item has not
    // been put in yet.
    form->PutItem(Listed(form->m_bagList, kXor2), 1);
    EXPECT_EQ(Prompts(), std::vector<std::string>{"text 17000"});
    form->PutItem(storage->GetBagItem(1), 1);
    form->PutItem(storage->GetBagItem(2), 1);
    // The wing's 10 x 0.04 and the equipment (type places add 0) are capped at 0.3 together.
    EXPECT_NEAR(form->ReCalSuccessProbability(), 0.5f, 1e-5);
    EXPECT_TRUE(Enabled(form->m_synthetizeBtn));
    // Out through the put cell: the wing (stack 1) leaves at once.
    form->m_putGrid->SelectItemSlot(0);
    PressTipsButton();
    // The two equipment pieces and the optional item remain. The button goes off because the wing
    // place must be filled.
    EXPECT_EQ(Records(form->m_putList).size(), 3u);
    EXPECT_FALSE(Enabled(form->m_synthetizeBtn));
    // The request expects the wing in slot 0, so it goes back in before the click.
    form->PutItem(storage->GetBagItem(0), 1);
    Run("click WingSynthetizeForm/btnSynthetize\nwait 0.1");
    ASSERT_TRUE(Pump([&] { return !prompts.empty(); })) << Frames();
    EXPECT_EQ(Prompts(), std::vector<std::string>{"text 16604"});
    // Another recipe empties the put list.
    form->PutItem(storage->GetBagItem(0), 1);
    form->m_targetGrid->SelectItemSlot(0);
    Run("wait 0.1");
    EXPECT_TRUE(Records(form->m_putList).empty());
    Finish();
}

// One item type fits two places of the same recipe, a material place that needs 1 and a
// probability place without a limit.
TEST_F(SynthesisWindowsTest, AMaterialThatIsAlsoAProbabilityItemIsOfferedWithoutAFalseLimit) {
    LoadBag({{0, storagetest::Stack(kLuckA, 9, 0, 31)}});
    auto* form = Open<WingSynthetizeForm>("WingSynthetizeForm");
    ASSERT_NE(form, nullptr);
    form->m_targetGrid->SelectItemSlot(2);
    Run("wait 0.1");
    const auto luck = Listed(form->m_bagList, kLuckA);
    ASSERT_TRUE(luck);
    // The probability place takes any number, so the window must not offer just the single piece
    // the material place needs.
    EXPECT_EQ(form->GetCanPutItemCount(luck), std::numeric_limits<uint32_t>::max());
    // One call spreads over both places: the material place takes 1 of the 4 and the remaining 3
    // go to the probability place.
    form->PutItem(luck, 4);
    EXPECT_EQ(form->m_synthetizePutSlots[0].ShownCount(), 1u);
    EXPECT_EQ(form->m_synthetizePutSlots[1].ShownCount(), 3u);
    // probability = maxSynPro: the cost is moneyNums[0] whatever the probability.
    EXPECT_NEAR(form->ReCalSuccessProbability(), 0.4f, 1e-6);
    EXPECT_NE(Text(form->m_costLbl).find("100"), std::string::npos) << Text(form->m_costLbl);
}

// Fills the Orvel window, checks the probability after each step and sends the request.
TEST_F(SynthesisWindowsTest, OrvelRecordsProbabilityAndRequest) {
    // The sword lies exactly on both limits, forge 4 and addition 1, and is accepted; the armour
    // misses the forge limit by one.
    LoadBag({{0, Piece(kSynSword, 41, 4, 1)}, {1, Piece(kSynArmor, 42, 3, 1)},
                  {2, storagetest::Stack(kOrvelMat, 2, 0, 43)}});
    // Equipment is named by container and slot, the material by type and count. The count is 2, so
    // the piece that meets the requirement is reported together with the one that adds weight.
    ASSERT_TRUE(Connect(json::array({
        {{"step", "expect"}, {"opcode", 820}, {"rpc", true}, {"ignore", "all"}, {"timeout", 10},
         {"checks", {{"entries", {{{"container", kBag}, {"slot", 0}, {"count", 1}}}},
                     {"weights", {{{"type", kOrvelMat}, {"count", 2}}}}}}},
        Reply("i32", 1),
    })));
    auto* form = Open<OrvelSynthetizeForm>("OrvelSynthetizeForm");
    ASSERT_NE(form, nullptr);
    // The armour's forge 3 is under the limit; the material is listed as a weight item.
    EXPECT_EQ(Records(form->m_bagList), (std::vector<std::pair<uint32_t, uint32_t>>{{kSynSword, 1}, {kOrvelMat, 2}}));
    EXPECT_EQ(Records(form->m_targetList), (std::vector<std::pair<uint32_t, uint32_t>>{{kOrvelShow, 1}}));
    EXPECT_FALSE(Enabled(form->m_synthetizeBtn));
    const std::string cost = Text(form->m_costLbl);
    // The material alone does not enable the button; it turns on once the sword is in as well.
    form->PutItem(Listed(form->m_bagList, kOrvelMat), 1);
    form->PutItem(storage->GetBagItem(0), 1);
    EXPECT_TRUE(Enabled(form->m_synthetizeBtn));
    // base 0.2 + (1 x 5 + 0 + 0) / 100 + 0.1; the first material piece adds nothing.
    EXPECT_NEAR(form->CalSuccessProbability(), 0.35f, 1e-6);
    form->PutItem(Listed(form->m_bagList, kOrvelMat), 1);
    EXPECT_EQ(form->m_putItemDic.size(), 2u) << "one record for the material";
    // The second piece of the material is the first to count as weight, which adds 0.05 to the
    // 0.35.
    EXPECT_NEAR(form->CalSuccessProbability(), 0.40f, 1e-6);
    EXPECT_EQ(Text(form->m_costLbl), cost) << "the cost never moves";
    EXPECT_NE(cost.find("5000"), std::string::npos) << cost;
    form->Dirty(true);
    EXPECT_EQ(form->m_putItemDic.size(), 2u) << "a full redraw keeps the records";
    // The sword and both material pieces are in, and the armour was never eligible, so no record
    // is left to offer.
    EXPECT_TRUE(Records(form->m_bagList).empty());
    Run("click OrvelSynthetizeForm/btnSynthetize\nwait 0.1");
    ASSERT_TRUE(Pump([&] { return !prompts.empty(); })) << Frames();
    EXPECT_EQ(Prompts(), std::vector<std::string>{"text 16603"});
    // A successful answer clears the records, which a redraw alone does not do, as the check above
    // shows.
    EXPECT_TRUE(form->m_putItemDic.empty());
    Finish();
}

// Each sword is a separate item and takes its own record. Ten puts therefore meet the limit of
// nine, and the last gives a prompt and changes nothing.
TEST_F(SynthesisWindowsTest, OrvelRefusesATenthRecord) {
    storagetest::Block block;
    for (uint32_t i = 0; i < 10; ++i) block.bag.push_back({i, Piece(kSynSword, 50 + i, 4, 1)});
    Load(block);
    auto* form = Open<OrvelSynthetizeForm>("OrvelSynthetizeForm");
    ASSERT_NE(form, nullptr);
    for (uint32_t i = 0; i < 10; ++i) form->PutItem(storage->GetBagItem(i), 1);
    EXPECT_EQ(form->m_putItemDic.size(), 9u);
    EXPECT_EQ(Prompts(), std::vector<std::string>{"text 16607"});
    form->OutItem(storage->GetBagItem(9), 1);  // no record: ignored
    EXPECT_EQ(form->m_putItemDic.size(), 9u);
}

// Walks through choosing the main and the deputy item, both outcomes of the request, and a recipe
// row without cost.
TEST_F(SynthesisWindowsTest, NpcSynthesisMainAndDeputyItems) {
    storagetest::Block block;
    // The last argument is the number of excellent attributes. The values 0 and 6 lie just outside
    // the range that is listed, and the guids let the test tell apart the pieces of the same type.
    block.bag = {{0, Piece(kSynSword, 61, 0, 0, 1)}, {1, Piece(kSynArmor, 62, 0, 0, 1)}, {2, Piece(kSynSword, 63, 0, 0, 2)},
                 {3, Piece(kSynSword, 64, 0, 0, 0)}, {4, Piece(kSynSword, 65, 0, 0, 6)}, {5, Piece(kSynRing, 66, 0, 0, 3)},
                 {6, storagetest::Stack(growthtest::kMaterial, 5, 0, 67)}};
    // A worn piece, to show that the list goes on with the equipment after the bag.
    block.equipment = {{8, Piece(kSynNecklace, 68, 0, 0, 1)}};
    Load(block);
    // The first answer carries flag 2 and the second flag 1, so the same click is tested with two
    // outcomes. The second request needs no field checks, as the items are unchanged.
    ASSERT_TRUE(Connect(json::array({
        {{"step", "expect"}, {"opcode", 819}, {"rpc", true}, {"ignore", "all"}, {"timeout", 10},
         {"checks", {{"main_slot", 0}, {"main_container", kBag}, {"deputy_slot", 1}, {"deputy_container", kBag}}}},
        Reply("u32", 2),
        {{"step", "expect"}, {"opcode", 819}, {"rpc", true}, {"ignore", "all"}, {"timeout", 10}},
        Reply("u32", 1),
    })));
    auto* form = Open<EquipNPCSyntheticForm>("EquipNPCSyntheticForm");
    ASSERT_NE(form, nullptr);
    std::vector<uint32_t> guids;
    for (const auto& r : form->itemList)
        if (auto d = std::dynamic_pointer_cast<EquipSynthrticData>(r)) guids.push_back(d->item->GetGuid());
    // This order fixes the cells used below: cell 0 is guid 61, cell 1 is 62, cell 2 is 63 and
    // cell 3 is 66.
    EXPECT_EQ(guids, (std::vector<uint32_t>{61, 62, 63, 66, 68})) << "bag first; 0 and 6 excellent attributes never";
    EXPECT_EQ(Text(form->strengthenLbl), "text 16207");
    // The wait gives the selection time to open its tips window, which PressTipsButton then looks
    // for.
    auto choose = [&](int cell) {
        form->equipItemGrid->SelectItemSlot(cell);
        Run("wait 0.1");
    };
    choose(0);
    PressTipsButton();
    ASSERT_TRUE(form->mainItem);
    EXPECT_EQ(Text(form->successRateLbl), "text 2019");
    // Row 1 applies because the main item has one excellent attribute: one material type and 1000
    // gold.
    EXPECT_EQ(form->needItemList.size(), 1u);
    EXPECT_EQ(Text(form->needMoneyLbl), "1000");
    choose(1);  // another cell first, so that choosing cell 0 again is a change
    choose(0);  // the main item again: nothing
    choose(2);  // two excellent attributes: refused
    PressTipsButton();
    EXPECT_EQ(Prompts(), std::vector<std::string>{"text 16204"});
    // The refused piece must leave the deputy place empty and the main item as it was; guid 62,
    // with one attribute like the main item, is accepted next.
    EXPECT_FALSE(form->deputyItem);
    ASSERT_TRUE(form->mainItem);
    choose(1);
    PressTipsButton();
    ASSERT_TRUE(form->deputyItem);
    choose(3);  // both in: only the tips
    // With both places filled a further choice replaces nothing, so the deputy is still guid 62.
    EXPECT_EQ(form->deputyItem->item->GetGuid(), 62u);

    Run("click EquipNPCSyntheticForm/btnIntensify\nwait 0.1");
    int frames = 0;
    // There is no event to wait for when nothing is meant to happen, so the counter lets about 200
    // frames pass and its result is not used. A late prompt would show up in the check that
    // follows.
    Pump([&] { return ++frames > 200; });
    EXPECT_TRUE(Prompts().empty()) << "code 2 shows nothing";
    EXPECT_TRUE(form->mainItem && form->deputyItem) << "and keeps both";
    Run("click EquipNPCSyntheticForm/btnIntensify\nwait 0.1");
    ASSERT_TRUE(Pump([&] { return !prompts.empty(); })) << Frames();
    EXPECT_EQ(Prompts(), std::vector<std::string>{"text 16202"});
    // Flag 1 empties both places, so a next synthesis has to start with a new main item.
    EXPECT_FALSE(form->mainItem || form->deputyItem);
    Finish();

    // A row with money type and amount 0 lists nothing and leaves money and rate.
    const std::string money = Text(form->needMoneyLbl), rate = Text(form->successRateLbl);
    // The script sent no change of the bag, so cell 2 is still guid 63, with two excellent
    // attributes.
    choose(2);
    PressTipsButton();
    ASSERT_TRUE(form->mainItem);
    EXPECT_TRUE(form->needItemList.empty());
    EXPECT_EQ(Text(form->needMoneyLbl), money);
    EXPECT_EQ(Text(form->successRateLbl), rate);
}

// Checks that stop the request before anything is sent: no server is connected in this test.
TEST_F(SynthesisWindowsTest, NpcSynthesisChecksAndHints) {
    auto* form = Open<EquipNPCSyntheticForm>("EquipNPCSyntheticForm");
    ASSERT_NE(form, nullptr);
    // An empty list has its own hint, 16206, where the test before, with pieces to choose from,
    // saw 16207.
    EXPECT_EQ(Text(form->strengthenLbl), "text 16206");
    LoadBag({{0, Piece(kSynSword, 71, 0, 0, 1)}, {1, Piece(kSynArmor, 72, 0, 0, 1)}});
    // The bag was loaded after the window opened, so the list has to be rebuilt before its cells
    // can be selected.
    form->OnClickRefresh();
    form->OnClickIntensify();  // nothing in: silent
    EXPECT_TRUE(Prompts().empty());
    form->equipItemGrid->SelectItemSlot(0);
    PressTipsButton();
    form->equipItemGrid->SelectItemSlot(1);
    PressTipsButton();
    ASSERT_TRUE(form->mainItem && form->deputyItem);
    // 10 is below the 1000 gold of row 1. The material is missing too, but just the money prompt
    // appears, so the money check comes first and ends the attempt.
    SetCheque(growthtest::kGold, 10);
    form->OnClickIntensify();
    EXPECT_EQ(Prompts(), std::vector<std::string>{"text 8032"});
    // With enough money the next check is reached: the row needs 2 of the material and the bag has
    // none.
    SetCheque(growthtest::kGold, 100000);
    form->OnClickIntensify();
    EXPECT_EQ(Prompts(), std::vector<std::string>{"text 6297"}) << "no material in the bag";
    // Closing must let go of both items, so that the window does not start with old choices the
    // next time.
    form->Close();
    EXPECT_FALSE(form->mainItem || form->deputyItem);
}

} // namespace
} // namespace synthesistest
