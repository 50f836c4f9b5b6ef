// The gem windows' cost routine: money and item entries of parallel lists (the last money
// entry wins, unknown item types dropped, lists of unequal length read to the shorter end
// with a warning, zero counts skipped where asked), the money amount red while the hero's
// gold is short, and the shortfall prompts naming the window's operation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/TextHooks.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/MoreRowChecks.h"
#include "data/ObjectDef.h"
#include "data/RegistryScope.h"
#include "data/ports/PromptPort.h"
#include "features/growth/gems/GemCosts.h"
#include "features/items/Item.h"
#include "platform/HookSlot.h"
#include "platform/Log.h"
#include "platform/GameObject.h"
#include "platform/SceneTestSupport.h"
#include "platform/ui/Widget.h"
#include "ui/UIGameItemData.h"
#include "ui/text/ColorTools.h"
#include "world/Hero.h"

namespace {

using nlohmann::json;

// Cost item types with prototypes; 7777 has none.
constexpr uint32_t kStone = 3001, kPowder = 3002, kNoRow = 7777;

// The two cost items differ only in their id, so a mix-up shows in the type and not in any other
// field.
json CostProto(uint32_t type) {
    return {{"itemTypeID", type}, {"itemClass", 9}, {"itemSubClass", 1}, {"itemQuality", 1}, {"itemStack", 99}};
}

class GemCostsTest : public scenetest::SceneTest {
protected:
    void SetUp() override {
        scenetest::SceneTest::SetUp();
        // Loading can fail inside the helper; the wrapper stops the setup there, so no test runs
        // without its prototypes.
        ASSERT_NO_FATAL_FAILURE(morerows::LoadGenerated(
            db, {"system_tables.layout", "items.layout"},
            {{"ItemPrototype", json::array({CostProto(kStone), CostProto(kPowder)})}}));
        // Both shortfall texts keep a {0}, which lets the prompts show the operation put into
        // them. The operation's own name comes from the last line, as "text " and its id.
        fills.Fill(TextHooks::Get().clientText, [](uint32_t id) {
            if (id == GemCosts::kMoneyShortText) return std::string("not enough money to {0}");
            if (id == GemCosts::kItemsShortText) return std::string("not enough items to {0}");
            return "text " + std::to_string(id);
        });
        fills.Fill(PromptPort::Get().PopPromptBubblingBox,
                   [this](const std::string& text, bool) { prompts.push_back(text); });
    }
    void TearDown() override {
        // The hero is one instance shared by the tests, so gold set in one of them would otherwise
        // still be there in the next.
        Hero::ResetInstanceForTests();
        scenetest::SceneTest::TearDown();
    }

    static void SetGold(int64_t amount) {
        Hero::Instance().SetS64Value(ObjectDef::S64CURRENCY(ObjectDef::CHEQUE2CURRENCY(ChequeType::Gold)), amount);
    }
    // The cost records as (type, count).
    static std::vector<std::pair<uint32_t, uint32_t>> CostItems(const GemCosts& costs) {
        std::vector<std::pair<uint32_t, uint32_t>> items;
        for (const auto& entry : costs.needItemList) {
            const auto* record = dynamic_cast<const CodeShare::UIGameItemData*>(entry.get());
            // A faulty record is reported and skipped. ADD_FAILURE does not return, and without
            // the continue the null item would be read next.
            if (!record || !record->pItem) {
                ADD_FAILURE() << "a cost record without item";
                continue;
            }
            // These fields have the same value in each cost record, so they are checked here once
            // for the whole case table.
            EXPECT_EQ(record->itemBagIdx, 0xFFFFFFFFu);
            EXPECT_FALSE(record->bReward);
            EXPECT_TRUE(record->bShowName);
            items.emplace_back(record->pItem->GetItemTypeID(), record->pItem->GetItemAmount());
        }
        return items;
    }

    // Declared first and therefore destroyed last: the managers below are created and destroyed
    // inside this scope.
    RegistryScope registry;
    DataManager data;
    DBMgr db;
    plaf::HookFills fills;
    std::vector<std::string> prompts;
};

TEST_F(GemCostsTest, MoneyAndItemEntriesOfTheCommonLengthTheLastMoneyWinning) {
    using Items = std::vector<std::pair<uint32_t, uint32_t>>;
    struct Case {
        const char* name;
        std::vector<uint32_t> ids, counts;
        bool skipZero;
        Items items;
        // True only if a money entry was taken. An entry of type 11 with count 0 gives false when
        // zeros are skipped.
        bool money;
        uint32_t moneyType, moneyCount;
        bool warned;
    } cases[] = {
        {"items and money", {kStone, 11, kPowder}, {2, 500, 3}, false, {{kStone, 2}, {kPowder, 3}}, true, 11, 500, false},
        {"the last money wins; 22 is money, 23 an item type", {11, 22, 23, kStone}, {100, 7, 1, 4}, false, {{kStone, 4}},
         true, 22, 7, false},
        {"a type without prototype is dropped", {kNoRow, kStone}, {1, 1}, false, {{kStone, 1}}, false, 0, 0, false},
        {"more ids than counts", {kStone, kPowder, 11}, {5}, false, {{kStone, 5}}, false, 0, 0, true},
        {"more counts than ids", {11}, {300, 9, 9}, false, {}, true, 11, 300, true},
        {"zero counts skipped", {kStone, 11, kPowder}, {0, 0, 2}, true, {{kPowder, 2}}, false, 0, 0, false},
        {"zero counts kept", {kStone}, {0}, false, {{kStone, 0}}, false, 0, 0, false},
        {"no lists", {}, {}, false, {}, false, 0, 0, false},
    };
    // For "the last money wins", 11 with 100 is stored and then replaced by 22 with 7, 23 is
    // dropped for want of a prototype, and the stone with 4 stays. For "more ids than counts" the
    // common length is 1, so the money at the end is never reached.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the warning count at the end belongs to this case alone.
        log.Clear();
        // A new object each time, so the expected 0, 0 of the cases without money are its initial
        // values.
        GemCosts costs(GemOperationText::kInlay);
        costs.needItemList.push_back(Item::CreateGameItemData(kPowder, 9, false, true, 0));  // emptied by Read
        EXPECT_EQ(costs.Read(c.ids, c.counts, "of the inlay", c.skipZero), c.money) << "Read's answer";
        EXPECT_EQ(CostItems(costs), c.items);
        EXPECT_EQ(costs.needMoneyType, c.moneyType);
        EXPECT_EQ(costs.needMoneyCount, c.moneyCount);
        EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "gem costs of the inlay"), c.warned ? 1u : 0u);
    }
}

TEST_F(GemCostsTest, NoMoneyEntryKeepsTheLastMoney) {
    GemCosts costs(GemOperationText::kEnhancement);
    const std::vector<uint32_t> money{11}, thousand{1000}, stone{kStone}, one{1};
    ASSERT_TRUE(costs.Read(money, thousand, "row 1"));
    // The answer is false while the type and amount of row 1 remain, so a caller has to go by the
    // answer and not by the fields.
    EXPECT_FALSE(costs.Read(stone, one, "row 2"));
    EXPECT_EQ(costs.needMoneyType, 11u);
    EXPECT_EQ(costs.needMoneyCount, 1000u);
}

TEST_F(GemCostsTest, MoneyLabelRedWhileGoldIsShortAndShortfallsNameTheOperation) {
    // The raw pointers are kept for reading the results; ShowMoney itself takes the Refs made from
    // them.
    auto* icon = plaf::GameObject::Create("icon")->AddComponent<plaf::Sprite>();
    auto* label = plaf::GameObject::Create("amount")->AddComponent<plaf::Label>();
    const plaf::Ref<plaf::Sprite> iconRef(icon);
    const plaf::Ref<plaf::Label> labelRef(label);

    GemCosts costs(GemOperationText::kRemoval);
    const std::vector<uint32_t> ids{11, kStone}, counts{500, 2};
    ASSERT_TRUE(costs.Read(ids, counts, "of the removal"));

    // 499 and 500 fix the boundary: gold equal to the cost is enough. The last case turns short
    // again after a white one, so the red must be set on each call and not just once.
    struct Case {
        int64_t gold;
        bool white;
    } cases[] = {{499, false}, {500, true}, {10000, true}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        SetGold(c.gold);
        costs.ShowMoney(iconRef, labelRef);
        // The label shows the cost of 500 whatever the hero owns; only the colour tells whether it
        // can be paid.
        EXPECT_EQ(label->Text(), "500");
        EXPECT_EQ(icon->spriteName, DataManager::GetChequeSpriteName(11u));
        EXPECT_EQ(label->color, ColorTools::GetColorByColorType(c.white ? CommonColorType::Text_White : CommonColorType::Text_Red));
    }

    SetGold(499);
    EXPECT_FALSE(costs.CheckNeedMoneyCount());
    SetGold(500);
    EXPECT_TRUE(costs.CheckNeedMoneyCount());
    // No bag holds the stones.
    EXPECT_FALSE(costs.CheckNeedItemCount());
    // The money check ran twice but left one prompt, from the 499 case: a check that passes is
    // silent.
    EXPECT_EQ(prompts, (std::vector<std::string>{"not enough money to text 10455", "not enough items to text 10455"}));

    // Nothing to hold: no prompt.
    prompts.clear();
    const std::vector<uint32_t> none;
    // Read empties the item list even when it finds nothing, so the two stones from the removal
    // are gone and the item check has nothing to refuse.
    costs.Read(none, none, "empty");
    EXPECT_TRUE(costs.CheckNeedItemCount());
    EXPECT_TRUE(prompts.empty());
}

} // namespace
