// The reward, plus, prize and shown-item cells on the gui fixture's templates
// (tests/fixtures/gen_bundle.py): a currency reward by its cheque item, the owned item's
// quality or the frame left as it was, the empty cell, the prize count shortened above ten
// thousand, the enhancement and stack labels, and which clicks open a tip.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/TextKey.h"
#include "data/rows/ItemRows.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/ItemsModule.h"
#include "features/items/StorageTestSupport.h"
#include "features/items/records/ItemDef.h"
#include "features/items/rewards/ShowItemSlot.h"
#include "features/items/rewards/yurk_ItemBoxPrizeItemSlot.h"
#include "features/items/rewards/yurk_RewardItemSlot.h"
#include "platform/Bundle.h"
#include "platform/BundleAssets.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "ui/GeneratedBundle.h"
#include "ui/UiTables.h"
#include "ui/UiTestSupport.h"
#include "world/Hero.h"

namespace rewardcellstest {
namespace {

using nlohmann::json;
using uitest::ClientText;
using uitest::TextRow;

constexpr uint32_t kGold = 500011, kGem = 3001, kStone = 3002, kSword = 3003;

std::vector<fixtures::TableValues> Tables() {
    auto proto = [](uint32_t type, uint32_t icon, uint32_t quality, uint32_t cls) {
        return json{{"itemTypeID", type}, {"itemIconId", icon}, {"itemQuality", quality}, {"itemClass", cls}};
    };
    return {
        {"string_text_list",
         json::array({TextRow(ClientText(803), "w"), TextRow(ClientText(804), "e"), TextRow(100935, "{0}w"),
                      TextRow(textkey::Make(STRING_TEXT_TYPE::ITEM_NAME, kGold), "Gold"),
                      TextRow(textkey::Make(STRING_TEXT_TYPE::ITEM_NAME, kGem), "Gem"),
                      TextRow(textkey::Make(STRING_TEXT_TYPE::ITEM_NAME, kStone), "Stone")})},
        {"ItemPrototype", json::array({proto(kGold, 71, 1, 9), proto(kGem, 72, 4, 9), proto(kStone, 73, 2, 9),
                                       proto(kSword, 74, 1, 1)})},
        {"ResourceTexture", json::array({{{"Id", 71}, {"strFile", "Icon/gold_icon"}}, {{"Id", 72}, {"strFile", "Icon/gem_icon"}},
                                         {{"Id", 73}, {"strFile", "Icon/stone_icon"}}, {{"Id", 74}, {"strFile", "Icon/sword_icon"}}})},
    };
}

class RewardCellsTest : public uitest::UiTest {
protected:
    RewardCellsTest() {
        ItemsModule::Install();
        morerows::LoadGenerated(db, {"system_tables.layout", "items.layout", "resources.layout"}, Tables());
        storage = std::make_shared<ItemStorage>(&Hero::Instance());
        Hero::Instance().m_ItemStorage = storage;
        storagetest::Block block;
        block.bag = {{2, storagetest::Stack(kGem, 4)}};
        NetBuffer packet = storagetest::Packet(storagetest::Bytes(block));
        storage->LoadFromCreatePacket(packet);
        gui = uitest::GuiBundle();
    }
    ~RewardCellsTest() override {
        Hero::Instance().m_ItemStorage.reset();
        ItemsModule::Uninstall();
    }
    // A cell of the gui bundle's template under a scene root of its own, placed and enabled.
    template <class T> T* Cell(const std::string& name) {
        auto prefab = gui ? std::dynamic_pointer_cast<plaf::Prefab>(gui->LoadAsset(name)) : nullptr;
        if (!prefab) {
            ADD_FAILURE() << "no template " << name;
            return nullptr;
        }
        if (!cells) cells = plaf::GameObject::Create("cells");
        plaf::GameObject* root = prefab->Instantiate();
        root->SetParent(cells, false);
        T* cell = root->GetComponent<T>();
        EXPECT_NE(cell, nullptr) << name;
        if (cell) cell->nIndex = 0;  // placed, as a grid places its cells
        root->SetActive(true);
        Step();
        return cell;
    }
    static std::string Sprite(const plaf::Ref<plaf::Sprite>& s) { return s.Get() ? s.Get()->spriteName : "<none>"; }
    static std::string Text(const plaf::Ref<plaf::Label>& l) { return l.Get() ? l.Get()->Text() : "<none>"; }

    RegistryScope registry;
    DataManager data;
    DBMgr db;
    std::shared_ptr<ItemStorage> storage;
    std::shared_ptr<plaf::AssetBundle> gui;
    plaf::GameObject* cells = nullptr;  // the active scene root of the cells
};

TEST_F(RewardCellsTest, RewardCellsResolveCurrenciesAndTakeTheOwnedQuality) {
    auto* cell = Cell<yurk_RewardItemSlot>("yurk_RewardItemSlot");
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->bShortMoneyNum);
    // The frame and name colour the template (or a previous record) left.
    cell->sprQuality.Get()->spriteName = "frame_before";
    const plaf::UiColor before{0.1f, 0.2f, 0.3f, 1};
    cell->lblName.Get()->color = before;

    struct Case {
        uint32_t id, count;
        std::string icon, num, frame, name;
        bool coloured;
    } cases[] = {
        // currency 11 is the cheque item 500011; 25000 is 2.5 ten-thousands (text 803)
        {11, 25000, "gold_icon", "2.5w", "frame_before", "Gold", false},
        {kStone, 7, "stone_icon", "7", "frame_before", "Stone", false},  // not owned: left as it was
        {kGem, 3, "gem_icon", "3", ItemDef::GetSpriteNameByQuality(4), "Gem", true},  // the owned item's quality
    };
    for (const Case& c : cases) {
        cell->ResetData(c.id, c.count);
        const std::string at = std::to_string(c.id);
        EXPECT_EQ(Sprite(cell->sprIcon), c.icon) << at;
        EXPECT_EQ(Text(cell->lblNum), c.num) << at;
        EXPECT_EQ(Text(cell->lblNum), DataManager::FormatNum2Str(c.count, 1)) << at;
        EXPECT_EQ(Sprite(cell->sprQuality), c.frame) << at;
        EXPECT_EQ(Text(cell->lblName), c.name) << at;
        EXPECT_EQ(cell->lblName.Get()->color == before, !c.coloured) << at;
    }
    EXPECT_EQ(cell->lblName.Get()->color, DataManager::GetItemQualityTextColor(4));

    // A record bound by a grid redraws in the next frame.
    ItemInfo stones;
    stones.id = kStone;
    stones.num = 6;
    cell->SetItemData(std::make_shared<yurk_RewardItemData>(stones));
    EXPECT_EQ(Text(cell->lblName), "Gem") << "not before the next frame";
    Step();
    EXPECT_EQ(cell->_item, DataManager::GetItemPrototype(kStone));

    // Without a record: no icon, the white frame, empty labels, the marks hidden.
    cell->gbFragment.Get()->SetActive(true);
    cell->SetItemData(nullptr);
    Step();
    EXPECT_EQ(Sprite(cell->sprIcon), "");
    EXPECT_EQ(Sprite(cell->sprQuality), ItemDef::GetSpriteNameByQuality(0));
    EXPECT_EQ(Text(cell->lblNum), "");
    EXPECT_EQ(Text(cell->lblName), "");
    EXPECT_EQ(Text(cell->lblPhase), "");
    EXPECT_FALSE(cell->gbFragment.Get()->ActiveSelf());
    EXPECT_FALSE(cell->gbValuable.Get()->ActiveSelf());

    // An unknown type leaves the widgets as they were.
    cell->ResetData(kGem, 2);
    cell->ResetData(999999, 5);
    EXPECT_EQ(Text(cell->lblNum), "2");
    EXPECT_EQ(cell->_item, nullptr);
}

TEST_F(RewardCellsTest, TheRewardIconOpensTheTipAndThePlusCellsOpensNothing) {
    auto* plus = Cell<yurk_PlusItemSlot>("yurk_PlusItemSlot");
    ASSERT_NE(plus, nullptr);
    EXPECT_NE(plus->PlusSprite.Get(), nullptr);
    plus->ResetData(kGem, 1);
    EXPECT_EQ(Text(plus->lblName), "Gem");
    EXPECT_TRUE(plus->ReceiveUiMessage("OnClickShowTips", nullptr));
    Step();
    EXPECT_EQ(Main().TopForm(), nullptr) << "a plus cell's click opens nothing";

    auto* reward = Cell<yurk_RewardItemSlot>("yurk_RewardItemSlot");
    ASSERT_NE(reward, nullptr);
    reward->ResetData(kGem, 1);
    EXPECT_TRUE(reward->ReceiveUiMessage("OnClickShowTips", nullptr));
    Step();
    ASSERT_NE(Main().TopForm(), nullptr);
    EXPECT_EQ(Main().TopForm()->GetGameObject()->Name(), "ItemTips");
}

TEST_F(RewardCellsTest, PrizeCountsShortenAboveTenThousand) {
    auto* cell = Cell<yurk_ItemBoxPrizeItemSlot>("yurk_ItemBoxPrizeItemSlot");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(yurk_ItemBoxPrizeItemSlot::DisplayShortMoney, 10000u);
    auto prize = std::make_shared<ItemBoxPrizeItem>();
    prize->_type = ItemBoxPrizeType::ItemBoxPrize_Item;
    prize->_data = kStone;
    prize->_dataCount = 15000;
    // Nothing sets the row: the cell draws nothing beyond its base step, and its click opens nothing.
    cell->SetItemData(prize);
    cell->Dirty(true);
    EXPECT_EQ(Text(cell->lblNum), "");
    EXPECT_EQ(Sprite(cell->sprIcon), "");
    EXPECT_TRUE(cell->ReceiveUiMessage("OnClickShowTips", nullptr));
    Step();
    EXPECT_EQ(Main().TopForm(), nullptr);

    cell->_item = DataManager::GetItemPrototype(kStone);
    for (auto [count, shown] : {std::pair{10000u, "10000"}, {15000u, "1w"}, {30000u, "3w"}, {9u, "9"}}) {
        prize->_dataCount = count;
        cell->Dirty(true);
        EXPECT_EQ(Text(cell->lblNum), shown) << count;
    }
    EXPECT_EQ(Sprite(cell->sprIcon), "stone_icon");
    EXPECT_EQ(Sprite(cell->sprQuality), DataManager::GetQualitySpriteName(2));
    EXPECT_EQ(Text(cell->lblName), "Stone");
}

TEST_F(RewardCellsTest, TheShownItemsEnhancementAndCount) {
    auto* cell = Cell<ShowItemSlot>("ShowItemSlot");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(Text(cell->lblStrenth), "");
    EXPECT_EQ(Text(cell->lblCount), "");
    std::shared_ptr<Item> sword = Item::FakeFromItemTypeID(kSword, 3);
    ASSERT_NE(sword, nullptr);
    cell->SetItemData(sword);
    cell->Dirty(true);
    EXPECT_EQ(Text(cell->lblStrenth), "");
    EXPECT_EQ(Text(cell->lblCount), "3");
    EXPECT_EQ(Sprite(cell->itemIcon), "sword_icon");
    sword->GetItemProp()->itemEquipGrowLevel = 12;
    cell->Dirty(true);
    EXPECT_EQ(Text(cell->lblStrenth), "+12");
    // A record that is not an item keeps the labels.
    cell->SetItemData(std::make_shared<yurk_RewardItemData>());
    cell->Dirty(true);
    EXPECT_EQ(Text(cell->lblStrenth), "+12");
}

} // namespace
} // namespace rewardcellstest
