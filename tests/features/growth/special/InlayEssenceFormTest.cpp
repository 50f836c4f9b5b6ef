// The essence window "InlayEssenceForm" from the gui bundle: its candidates (excellent weapons
// and wings without essence, bag then equipment), the costs of global value 176, the checks,
// the one-way request 821 as the scripted game server on 127.0.0.1 receives it, and the success
// prompt only once the item update shows the essence.
#include <gtest/gtest.h>

#include "app/MPEventManager.h"
#include "buffer/NetBuffer.h"
#include "data/ports/PromptPort.h"
#include "features/growth/special/InlayEssenceForm.h"
#include "features/growth/special/SpecialWindowScene.h"
#include "features/items/Item.h"
#include "features/items/records/ItemRecordWriter.h"
#include "net/PeerHarness.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Widget.h"
#include "ui/UIGameItemData.h"
#include "ui/UIItemGrid.h"

namespace specialtest {
namespace {

using nlohmann::json;

class InlayEssenceFormTest : public SpecialWindowTest {
protected:
    InlayEssenceForm* OpenEssence() { return dynamic_cast<InlayEssenceForm*>(Open("InlayEssenceForm")); }
    static std::vector<std::shared_ptr<Item>> Listed(const InlayEssenceForm& form) {
        std::vector<std::shared_ptr<Item>> items;
        for (const auto& data : *form.m_BagItemGrid->DataProvider())
            if (auto item = std::dynamic_pointer_cast<Item>(data)) items.push_back(item);
        return items;
    }
    // The server's update of the item at (kind, slot) with that record, and the item event that
    // its handler raises.
    void Update(int32_t kind, uint32_t slot, const itemwire::ItemFields& record) {
        NetBuffer packet;
        packet.Write(kind);
        packet.Write(slot);
        packet.Append(itemwire::Binary(record));
        Storage().HandleUpdateItemPacket(packet);
        MPEventManager::Instance()->AddNewEvent(MPETypes::OnItemHandler);
        StepFrames();
    }
};

TEST_F(InlayEssenceFormTest, OnlyExcellentWeaponsAndWingsWithoutEssenceAreListedBagFirst) {
    storagetest::Block block;
    block.bag = {{0, Weapon(kSword, true, 0, 11)}, {1, Weapon(kSword, true, 6002, 12)}, {2, Weapon(kSword, false, 0, 13)},
                 {3, Weapon(kArmor, true, 0, 14)},  {4, ExcellentWing(true)},           {5, storagetest::Stack(kMaterialA, 5, 0, 15)}};
    block.equipment = {{0, Weapon(kSword, true, 0, 21)}};
    Load(block);
    InlayEssenceForm* form = OpenEssence();
    ASSERT_NE(form, nullptr);
    const auto listed = Listed(*form);
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0]->GetGuid(), 11u);
    EXPECT_EQ(listed[1]->GetItemTypeID(), kWing);
    EXPECT_EQ(listed[2]->GetGuid(), 21u) << "the equipment after the bag";
    EXPECT_EQ(form->m_BagItemGrid->DataProvider()->size(), 8u) << "one page of 4 x 2";

    // A plain wing and a wing with an essence are not listed either.
    block.bag = {{0, ExcellentWing(false)}};
    block.equipment = {{7, ExcellentWing(true, 6002)}};
    Load(block);
    form->RefreshBagItemData();
    EXPECT_TRUE(Listed(*form).empty());
    EXPECT_EQ(form->m_BagItemGrid->DataProvider()->size(), 32u) << "60 / 2 empty cells, padded to whole pages";
    EXPECT_EQ(form->maxPage, 4);
}

TEST_F(InlayEssenceFormTest, GlobalValue176ListsTheMaterialsAndTheLastPairIsTheMoney) {
    storagetest::Block block;
    block.bag = {{0, storagetest::Stack(kMaterialA, 2, 0, 31)}, {1, storagetest::Stack(kMaterialB, 1, 0, 32)}};
    Load(block);
    InlayEssenceForm* form = OpenEssence();
    ASSERT_NE(form, nullptr);
    std::vector<std::pair<uint32_t, uint32_t>> materials;
    for (const auto& data : *form->m_NeedItemGrid->DataProvider())
        if (auto record = std::dynamic_pointer_cast<CodeShare::UIGameItemData>(data); record && record->pItem)
            materials.emplace_back(record->pItem->GetItemTypeID(), record->pItem->GetItemAmount());
    EXPECT_EQ(materials, (std::vector<std::pair<uint32_t, uint32_t>>{{kMaterialA, 2}, {kMaterialB, 1}}));
    EXPECT_EQ(form->m_moneyLabel->Text(), "5000");
    EXPECT_FALSE(form->m_itemState) << "both materials are there";
}

// Choosing the sword and its tips' put-in button, then the inlay: a short material prompts 2020
// and sends nothing; with the materials the request goes out (too little money does not stop
// it), one-way without a trailer, and 6299 waits for the update that shows the essence.
TEST_F(InlayEssenceFormTest, TheInlayIsSentOneWayAndItsPromptWaitsForTheEssence) {
    storagetest::Block block;
    block.bag = {{0, storagetest::Stack(kMaterialA, 1, 0, 31)}, {1, storagetest::Stack(kMaterialB, 1, 0, 32)},
                 {2, Weapon(kSword, true, 0, 41)}};
    Load(block);
    Gold(0);
    ASSERT_TRUE(ConnectWith(json::array({{{"step", "expect"}, {"opcode", 821}, {"timeout", 10}, {"ignore", "all"}}})));
    InlayEssenceForm* form = OpenEssence();
    ASSERT_NE(form, nullptr);

    ASSERT_TRUE(Play("click InlayEssenceForm/down/inlay\n"));
    EXPECT_EQ(prompts, std::vector<std::string>{T(6297)}) << "nothing chosen";
    prompts.clear();
    ASSERT_TRUE(Play("click InlayEssenceForm/bag/grid/1000\nwait 0.2\ndump\nclick EquipTips/buttons/callBack\nwait 0.2\n"
                     "dump\nclick InlayEssenceForm/down/inlay\n"));
    EXPECT_EQ(prompts, std::vector<std::string>{T(2020)}) << "one Dust of two";
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_NE(dumps[0].find("\"" + T(16605) + "\""), std::string::npos) << "the put-in caption: " << dumps[0];
    EXPECT_EQ(dumps[1].find("1000 [Sprite bag_cell a=1.00] [Button on]\n        item"), std::string::npos)
        << "the sword put in leaves the list: " << dumps[1];
    EXPECT_TRUE(Requests(821).empty());

    prompts.clear();
    Update(1, 0, storagetest::Stack(kMaterialA, 2, 0, 31));  // the costs follow the item event
    ASSERT_TRUE(Play("click InlayEssenceForm/down/inlay\n"));
    ASSERT_TRUE(Pump([&] { return !Requests(821).empty(); })) << peer->Output() << ::testing::PrintToString(prompts);
    EXPECT_EQ(Requests(821), std::vector<json>{(json{{"slot_type", 1}, {"slot", 2}})}) << "no sequence trailer";
    EXPECT_TRUE(prompts.empty()) << "no prompt before the item update";

    Update(1, 2, Weapon(kSword, true, 0, 41));
    EXPECT_TRUE(prompts.empty()) << "an update without the essence is no success";
    Update(1, 2, Weapon(kSword, true, 6002, 41));
    EXPECT_EQ(prompts, std::vector<std::string>{T(6299)});
    Update(1, 2, Weapon(kSword, true, 6002, 41));
    EXPECT_EQ(prompts.size(), 1u) << "once";
    Finish();
}

} // namespace
} // namespace specialtest
