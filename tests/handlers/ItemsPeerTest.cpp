// The items module's items in the messages of the scripted game server on 127.0.0.1: another
// player's appearance pieces (one of an unknown type among them; the excellent mark on an
// Equip and a Wing piece), the same pieces from packed text, a trade offer's display item, the
// look of an excellent sword's loot, and a mount notice without ride name.
#include <gtest/gtest.h>

#include "data/ports/ItemPort.h"
#include "features/items/Item.h"
#include "features/items/ItemDataInfo.h"
#include "features/items/ItemsModule.h"
#include "handlers/TeamSocialFixture.h"
#include "ui/widgets/UICharacterData.h"
#include "world/SceneObjectHooks.h"
#include "world/StaticObject.h"
#include "world/StaticObjectController.h"
#include "world/WorldBodyWriter.h"

namespace itemspeer {

using socialtest::F;
using socialtest::json;
using Op = GAME_OPCODE;

constexpr uint32_t kSword = 102, kWing = 103, kUnknown = 7999;
constexpr uint32_t kBob = 7, kStatic = 5;

json Proto(uint32_t type, uint32_t itemClass, uint32_t subClass) {
    return {{"itemTypeID", type}, {"itemClass", itemClass}, {"itemSubClass", subClass}, {"itemQuality", 0}};
}

class ItemsPeer : public socialtest::TeamSocialTest {
protected:
    void SetUp() override {
        TeamSocialTest::SetUp();
        ItemsModule::Install();
    }
    void TearDown() override {
        ItemsModule::Uninstall();
        TeamSocialTest::TearDown();
    }
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        TeamSocialTest::AddTables(layouts, tables, texts);
        layouts.push_back("items.layout");
        tables.push_back({"ItemPrototype", json::array({Proto(kSword, 1, 7), Proto(kWing, 7, 2)})});
        texts.push_back(Text((uint64_t{20} << 32) | kSword, "Sword"));
    }
    // The offers of the last trade refresh.
    std::vector<ItemDataInfo> TradeOffers() const {
        for (auto it = args.rbegin(); it != args.rend(); ++it)
            if (it->Type == MPETypes::TRADE_OBJECT_ITEM_REFRESH) return it->Param<std::vector<ItemDataInfo>>(0);
        ADD_FAILURE() << "no trade refresh";
        return {};
    }

    std::vector<MPEventArgs> args;
};

// The pieces as the world objects see them, by slot: type id, forge level, excellent.
struct Piece {
    uint32_t type, forge;
    bool excellent;
    bool operator==(const Piece&) const = default;
};
Piece PieceOf(const Item& item) { return {item.GetItemTypeID(), item.GetItemEquipForgeLevel(), item.IsExcellent()}; }

TEST_F(ItemsPeer, ServerItemsBecomeItemsOfTheItemsModule) {
    ControllerClasses::Register(2, ControllerClassOf<StaticObjectController>("StaticObjectController"));
    // Bob's create message: slot 0 a sword forged to 6 and marked, slot 4 an unknown type, slot
    // 13 a marked wing.
    worldwire::PlayerFields bob;
    bob.name = "Bob";
    bob.appearance = {{0, kSword, 6, true}, {4, kUnknown, 3, true}, {13, kWing, 0, true}};
    worldwire::BodyWriter body;
    body.PropertyBody(10).LocatablePart({}).UnitPart({}).PlayerPart(bob);
    // A static object whose loot is an excellent sword.
    worldwire::BodyWriter head;
    head.PropertyBody(2).LocatablePart({}).U32(0).U32(88).F32(2.5f).U8(1);
    const json sword = F("item", json{{"itemGuid", 40}, {"itemTypeID", kSword}, {"itemCount", 1}, {"itemStatus", 0x08},
                                      {"itemEquipExcellentAttrIdxs", json::array({1})}});
    const json trade = json::array({F("i64", 5), F("u32", 1), F("u32", kSword), F("u64", 2), sword});
    const json steps = {
        {{"step", "expect"}, {"opcode", 9}},
        Send(62, json::array({F("u64", Id(10, kBob).value), F("raw", body.Hex())})),
        Send(62, json::array({F("u64", Id(2, kStatic).value), F("raw", head.Hex()), sword, F("u64", 0), F("u32", 0)})),
        Send(static_cast<int>(Op::SMSG_TRANSACTION_ITEM_REFRESH_RESP), trade),
        Send(454, json::array({F("u64", Id(10, kBob).value), F("bool", true), F("u32", 5), F("u32", 2), F("string", ""),
                               F("bool", true)})),
        {{"step", "wait_close"}}};
    ScriptSession session(*this, json{{"steps", steps}});
    session.client.bus->AddEventHandlerOfObj(&args, [this](const MPEventArgs& e) { args.push_back(e); });
    auto player = [&] { return app->GetController<playertest::CastingPlayer>(Id(10, kBob)); };
    ASSERT_TRUE(session.client.PumpUntil([&] { return player() && player()->player()->pMountData.isActive; }))
        << session.peer.Output();
    session.client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(session.peer.Finish()) << session.peer.Output();
    session.client.bus->RemoveAllMPEventHandlerOfObj(&args);
    EXPECT_EQ(log.Count(plaf::LogLevel::Error), 0u) << "no handler failed";

    // The first and third pieces, each an Item.
    const Player& other = *player()->player();
    std::vector<std::pair<size_t, Piece>> worn;
    for (size_t slot = 0; slot < other.m_allEquipItems.size(); ++slot)
        if (const auto* item = dynamic_cast<const Item*>(other.m_allEquipItems[slot].get())) worn.push_back({slot, PieceOf(*item)});
    EXPECT_EQ(worn, (std::vector<std::pair<size_t, Piece>>{{0, {kSword, 6, true}}, {13, {kWing, 0, true}}}));
    const auto& swordPiece = static_cast<const Item&>(*other.m_allEquipItems[0]);
    EXPECT_GE(swordPiece.GetQuality(), 5u);
    const auto& wingPiece = static_cast<const Item&>(*other.m_allEquipItems[13]);
    ASSERT_TRUE(wingPiece.GetItemProp()->itemWingExcellentAttrIdxs);
    EXPECT_EQ(*wingPiece.GetItemProp()->itemWingExcellentAttrIdxs, std::vector<uint8_t>{0});
    EXPECT_FALSE(other.pMountData.rideName) << "a ride name of length 0 is no name";

    // The same values from packed text: a character view's list by attach type (slot + 1).
    const UICharacterData view(3, "0,102,6,1,4,7999,3,1,13,103,0,1,");
    for (const auto& [slot, piece] : worn) {
        const auto* item = dynamic_cast<const Item*>(view.m_equipList[slot + 1].get());
        ASSERT_TRUE(item) << slot;
        EXPECT_EQ(PieceOf(*item), piece) << slot;
    }
    EXPECT_FALSE(view.m_equipList[5]) << "the unknown type";

    const std::vector<ItemDataInfo> offers = TradeOffers();
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].item->ItemName(), "Sword");
    EXPECT_EQ(offers[0].item->GetSlotType(), ItemSlotType::ItemSlotFakeType);
    EXPECT_TRUE(offers[0].item->IsExcellent()) << "the record loaded into the display item";

    auto* drop = app->GetController<StaticObjectController>(Id(2, kStatic));
    ASSERT_TRUE(drop && drop->staticObject && drop->staticObject->GetItemProp());
    const std::optional<PrizeItemLook> look = SceneObjectHooks::Get().PrizeItem(*drop->staticObject->GetItemProp());
    ASSERT_TRUE(look);
    EXPECT_TRUE(look->isEquip);
    EXPECT_TRUE(look->isWeapon);
    EXPECT_TRUE(look->isExcellent);
    EXPECT_FALSE(look->isSuit);
}

} // namespace itemspeer
