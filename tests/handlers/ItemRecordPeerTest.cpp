// The handlers that read item records, fed by the scripted game server on 127.0.0.1 with
// records of its field type "item": the item-gain prompt (96) for an excellent equipment
// record and none for a type below 101, a static object's loot record kept with the drop
// data behind it, the trade and duel offers in both forms (a record without prototype read
// and left out), and a chat line whose item link is read whole before the next link.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/items/ItemDataInfo.h"
#include "handlers/TeamSocialFixture.h"
#include "world/StaticObject.h"
#include "world/StaticObjectController.h"
#include "world/WorldBodyWriter.h"

namespace itemrecordpeer {
namespace {

using ChatDef::ChannelType;
using socialtest::F;
using socialtest::json;
using Op = GAME_OPCODE;

// The blade and the coin lie on the two sides of the prompt's limit of 101, and both get a
// prototype row in AddTables. kNoPrototype gets none, which makes its records the ones the offer
// handlers must read and then drop.
constexpr uint32_t kBlade = 102, kCoin = 100, kNoPrototype = 7999;
constexpr uint32_t kStatic = 5;
constexpr ObjGUID kBob = ObjGUID::MakeGuid(1, 10, 3);
constexpr ObjGUID kPicker = ObjGUID::MakeGuid(1, 10, 6);

json Item(const json& fields) { return F("item", fields); }

// An excellent blade: the equipment section with two excellent indexes and a wing section
// after it.
json ExcellentBlade() {
    // The status goes with the sections given: 0x48 stands here with equipment and wing fields,
    // while the loot record in the test has 0x28 with equipment and amulet fields. The wing list
    // is checked later because it follows the equipment section: a wrong width in anything before
    // it would spoil the {7}.
    return Item({{"itemGuid", 31}, {"itemTypeID", kBlade}, {"itemCount", 1}, {"itemStatus", 0x48},
                 {"itemEquipExcellentAttrIdxs", json::array({2, 4})},
                 {"itemEquipInlayGemsLucky", json::array({json::array({-1, 801})})},
                 {"itemEquipFixedAttrVules", json::array({2.5})}, {"itemWingLuckyAttrIdxs", json::array({7})}});
}
json Plain(uint32_t type, uint32_t count) { return Item({{"itemGuid", 32}, {"itemTypeID", type}, {"itemCount", count}}); }

class ItemRecordPeer : public socialtest::TeamSocialTest {
protected:
    std::map<uint32_t, std::string> Texts() const override {
        std::map<uint32_t, std::string> texts = TeamSocialTest::Texts();
        // Traced for one excellent blade, {0} is the count 1, {1} the colour tag [40c475ff], {2}
        // the note "Fine " from text 10489 and {3} the name, which gives "x1 [40c475ff]Fine
        // Blade[-]".
        texts[301] = "x{0} {1}{2}{3}[-]";
        texts[10489] = "Fine ";
        return texts;
    }
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        TeamSocialTest::AddTables(layouts, tables, texts);
        layouts.push_back("items.layout");
        tables.push_back({"ItemPrototype", {{{"itemTypeID", kBlade}, {"itemClass", 1}, {"itemQuality", 1}},
                                            {{"itemTypeID", kCoin}, {"itemClass", 9}}}});
        // The name's key has 20 in its upper 32 bits and the type id in the lower ones, so for 102
        // it is 85899346022. The shift needs the 64-bit operand, since shifting a 32-bit value by
        // 32 is undefined.
        texts.push_back(Text((uint64_t{20} << 32) | kBlade, "Blade"));
    }
    // The offers of the last event of that type.
    std::vector<ItemDataInfo> Offers(MPETypes type) const {
        // Searches from the back, so a later event of the same type wins. With none found,
        // ADD_FAILURE marks the test failed without stopping it, and the empty list then ends it
        // at the caller's size check.
        for (auto it = args.rbegin(); it != args.rend(); ++it)
            if (it->Type == type) return it->Param<std::vector<ItemDataInfo>>(0);
        ADD_FAILURE() << "no event " << static_cast<int>(type);
        return {};
    }
    // The count here takes 64 bits; in the other form it takes 32 and a zero word stands before
    // it. The test gives counts that differ from the blade record's own itemCount of 1, so the
    // number in the ItemDataInfo shows where it was read from.
    static json OfferByType(uint32_t type, uint64_t count, const json& record) {
        return json::array({F("u32", type), F("u64", count), record});
    }
    static json OfferByRecord(uint32_t count, const json& record) { return json::array({F("u32", 0), F("u32", count), record}); }

    std::vector<MPEventArgs> args;
};

TEST_F(ItemRecordPeer, HandlersReadTheServersRecordsWhole) {
    ControllerClasses::Register(2, ControllerClassOf<StaticObjectController>("StaticObjectController"));
    // Message 62 of a static object: its id, the block up to the loot kind, an item record,
    // then the drop data.
    worldwire::BodyWriter head;
    head.PropertyBody(2).LocatablePart({}).U32(0).U32(88).F32(2.5f).U8(1);
    // Hole 1 has the id 0 and no stages, hole 2 has an id and one stage pair. Both must survive in
    // the kept record: the test expects two entries, with ertlAttr null on the first.
    const json holes = json::array({json{{"hole", 1}, {"ertlID", 0}},
                                    json{{"hole", 2}, {"ertlID", 4002}, {"stages", json::array({json::array({1, 2})})}}});
    const json loot = Item({{"itemGuid", 40}, {"itemTypeID", kBlade}, {"itemCount", 1}, {"itemStatus", 0x28},
                            {"itemEquipExcellentAttrIdxs", json::array({3})}, {"itemAmuletErtl", holes}});
    // After the record come a 64-bit value, the number of guids (1) and that one guid. The picker
    // is the last thing in the block, so finding it in playerCanPickUp shows that the record
    // before it was read to its exact length.
    const json staticCreate = json::array({F("u64", Id(2, kStatic).value), F("raw", head.Hex()), loot, F("u64", 1'700'000'100),
                                           F("u32", 1), F("u64", kPicker.value)});
    // The record without prototype stands first here and last in the next message, and the duel
    // pair swaps that order. Dropping it must neither end the loop nor leave its bytes unread, or
    // the blade behind it would be lost.
    const json byType = Join(json::array({F("i64", 5), F("u32", 2)}),
                             Join(OfferByType(kNoPrototype, 1, Plain(kNoPrototype, 1)), OfferByType(kBlade, 2, ExcellentBlade())));
    const json byRecord = Join(json::array({F("i64", 6), F("u32", 2)}),
                               Join(OfferByRecord(3, ExcellentBlade()), OfferByRecord(1, Plain(kNoPrototype, 1))));
    const json duelByType = Join(json::array({F("u64", 7), F("i32", 2)}),
                                 Join(OfferByType(kBlade, 4, ExcellentBlade()), OfferByType(kNoPrototype, 1, Plain(kNoPrototype, 1))));
    const json duelByRecord = Join(json::array({F("u64", 8), F("u32", 2)}),
                                   Join(OfferByRecord(1, Plain(kNoPrototype, 1)), OfferByRecord(5, ExcellentBlade())));
    // A chat line: an item link (with its record), then a position link.
    const json links = Join(json::array({F("i8", 1), F("bool", true), ExcellentBlade()}),
                            json::array({F("i8", 0), F("bool", true), F("u64", 77), F("f32", 1.0), F("f32", 2.0), F("f32", 3.0)}));
    const json chat = Join(json::array({F("i8", static_cast<int>(ChannelType::tWorld)), F("u64", kBob.value), F("string", "Bob"),
                                  F("u32", 30), F("u32", 2), F("bool", true), F("u8", 1), F("u8", 0),
                                  F("string", "[url=1]i[/url] [url=2]p[/url]")}),
                     links);
    const json steps = {{{"step", "expect"}, {"opcode", 9}},
                        Send(96, json::array({ExcellentBlade(), Plain(kCoin, 5)})),
                        Send(62, staticCreate),
                        Send(static_cast<int>(Op::SMSG_TRANSACTION_ITEM_REFRESH_RESP), byType),
                        Send(static_cast<int>(Op::SMSG_LOCKING_TRANSACTION_RESP), byRecord),
                        Send(static_cast<int>(Op::SMSG_DUEL_ITEM_REFRESH_RESP), duelByType),
                        Send(static_cast<int>(Op::SMSG_LOCKING_DUEL_RESP), duelByRecord),
                        Send(56, chat),
                        {{"step", "wait_close"}}};
    ScriptSession session(*this, json{{"steps", steps}});
    session.client.bus->AddEventHandlerOfObj(&args, [this](const MPEventArgs& e) { args.push_back(e); });
    // The chat message is sent last, so its cached line means the six before it have been handled.
    ASSERT_TRUE(session.client.PumpUntil([] { return CachedLines().size() == 1; })) << session.peer.Output();
    session.client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(session.peer.Finish()) << session.peer.Output();
    session.client.bus->RemoveAllMPEventHandlerOfObj(&args);
    // A throw inside a handler ends up as an error line in the log, not as an exception here, so
    // this one count speaks for all seven messages.
    EXPECT_EQ(log.Count(plaf::LogLevel::Error), 0u) << "no handler failed";

    EXPECT_EQ(prompts, std::vector<std::string>{"x1 [40c475ff]Fine Blade[-]"}) << "quality 5 with the excellence note; none for 100";

    auto* drop = app->GetController<StaticObjectController>(Id(2, kStatic));
    ASSERT_NE(drop, nullptr);
    const StaticObject& object = *drop->staticObject;
    ASSERT_NE(object.GetItemProp(), nullptr) << "the loot record is kept";
    const inst_item_prop& prize = *object.GetItemProp();
    EXPECT_EQ(prize.itemTypeID, kBlade);
    ASSERT_NE(prize.itemAmuletErtl, nullptr);
    ASSERT_EQ(prize.itemAmuletErtl->size(), 2u);
    EXPECT_EQ(prize.itemAmuletErtl->Find(1)->ertlAttr, nullptr);
    ASSERT_NE(object.GetDropItemData(), nullptr);
    EXPECT_EQ(object.GetDropItemData()->playerCanPickUp, std::vector<ObjGUID>{kPicker}) << "read to the block's last byte";

    // Pairs an event with the count sent in its own message. The four counts differ, so a list
    // delivered under the wrong event would be noticed.
    struct OfferCase {
        MPETypes event;
        uint32_t count;
    };
    for (const OfferCase& c : {OfferCase{MPETypes::TRADE_OBJECT_ITEM_REFRESH, 2}, OfferCase{MPETypes::ROLE_TRADE_LOCK_ITEM, 3},
                               OfferCase{MPETypes::Refresh_Duel_Item, 4}, OfferCase{MPETypes::Duel_Lock_Item, 5}}) {
        SCOPED_TRACE(static_cast<int>(c.event));
        const std::vector<ItemDataInfo> listed = Offers(c.event);
        ASSERT_EQ(listed.size(), 1u) << "the record without prototype is left out";
        EXPECT_EQ(listed[0].itemCount, c.count);
        const inst_item_prop& record = *listed[0].item->GetItemProp();
        EXPECT_EQ(record.itemTypeID, kBlade);
        ASSERT_NE(record.itemWingLuckyAttrIdxs, nullptr);
        EXPECT_EQ(*record.itemWingLuckyAttrIdxs, std::vector<uint8_t>{7}) << "the whole record";
    }

    const auto& line = *CachedLines()[0];
    ASSERT_NE(line.chatArgList, nullptr);
    EXPECT_EQ(line.chatArgList->size(), 2u);
    EXPECT_EQ(line.chat, Cached(ChannelType::tWorld, "[url=1]i[/url] [url=2][FFFF00][Here][-][/url]"))
        << "the link after the item still reads";
}

} // namespace
} // namespace itemrecordpeer
