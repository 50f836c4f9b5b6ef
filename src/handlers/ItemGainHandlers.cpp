/*
 * Turns item and gain messages into changes to the hero's item storage, events for the windows and
 * floating prompts. Register fills the handler table; from then on a message arrives either as a
 * raw packet for a member function or as a decoded struct for a small lambda. Container messages
 * share one path: the hero's ItemStorage reads the packet first, and events are posted only after
 * that, so listeners see the updated storage. Gain notices leave the storage alone and only build
 * text from the data tables. The handlers hold no state of their own; what lasts lives in the
 * storage, the player controllers and the prompt manager.
 */
#include "handlers/ItemGainHandlers.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/StringBuilderManager.h"
#include "control/PlayerController.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/DataRules.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/ItemEnums.h"
#include "data/rows/ItemRows.h"
#include "features/items/Item.h"
#include "features/items/ItemGainMessages.h"
#include "features/items/ItemStorage.h"
#include "features/items/records/inst_item_prop.h"
#include "features/items/storage/ItemStorageMessages.h"
#include "handlers/HandlerSupport.h"
#include "hud/PromptBoxMgr.h"
#include "ui/text/ColorTools.h"
#include "world/Hero.h"
#include "world/Player.h"
#include "world/UnitIcon2DManager.h"

namespace {

using handlers::kHandled;
using handlers::Post;
using handlers::PostRecord;
using Op = GAME_OPCODE;

// Client texts of the prompts.
constexpr uint32_t kItemGetPopMsgNew = 301;    // {0} count, {1} colour mark-up, {2} excellence, {3} name
constexpr uint32_t kCurrencyGetPopMsg = 302;   // {0} currency name, {1} amount
constexpr uint32_t kExpGetPopMsg = 303;        // {0} amount
constexpr uint32_t kJinMengDescInfo1 = 4200;   // the fighting-power label
constexpr uint32_t kGuildGloryGetGlory = 5001; // {0} amount
constexpr uint32_t kScriptText776 = 10489;     // the excellence note
constexpr uint32_t kBagSell = 601;
constexpr uint32_t kCommonSuccess = 865;
constexpr uint32_t kScriptText615 = 6514;      // the fusion failed

// The bought fashion's event (48), which the event list does not name yet.
constexpr auto kFashionActive = static_cast<MPETypes>(48);

// Item types below this one (currencies and the like) get no item-gain prompt.
constexpr uint32_t kFirstPromptedItemType = 101;

using Reader = void (ItemStorage::*)(NetBuffer&);

// The hero's storage reads the whole message, then the handler's events follow. Without a
// storage nothing is read and the dispatcher logs the failure; a message the storage refuses
// (a cut one, or one naming no cell) throws, is logged by the drain and posts nothing.
SessionHandleStatus ToStorage(NetPacketPtr& pck, Reader reader, std::initializer_list<MPETypes> events) {
    // Looked up anew for each message, so no pointer to the hero's storage is kept between
    // messages.
    ItemStorage* storage = Hero::Instance().GetItemStorage();
    if (!storage) return SessionHandleStatus::SessionHandleError;
    (storage->*reader)(*pck);
    // Posts in list order, after the read has returned. An empty list makes the message update the
    // storage silently.
    for (MPETypes type : events) Post(type);
    return kHandled;
}

// The arguments fill the text's placeholders by position, so their order must stay count, colour,
// excellence note, name. The quality colour is wrapped in square brackets to form a mark-up tag.
// An item that is not excellent passes an empty string, which keeps the name in position {3}.
std::string ItemGainText(uint32_t count, uint32_t quality, bool excellent, uint32_t itemTypeId) {
    return DataManager::GetText4UI(kItemGetPopMsgNew,
                                   {FormatArg(count), FormatArg("[" + Item::GetItemQualityColorStr(quality) + "]"),
                                    FormatArg(excellent ? DataManager::GetText4UI(kScriptText776) : std::string()),
                                    FormatArg(DataManager::GetItemName(itemTypeId))});
}

// True when the global value's list contains a 1 at any position: {2, 1} gives true, {2} or an
// empty list gives false. The list is fetched on each call.
bool ShowsMoneyInTheStrip() {
    const std::vector<uint32_t> values = DataRules::GetGlobalValueU32Vals(global_value_Id::SpecialShowMoneyType);
    return std::find(values.begin(), values.end(), 1u) != values.end();
}

} // namespace

void ItemGainHandlers::Register(PacketHandlerTable& table) {
    // The request answers carry nothing: the item windows look again, once a frame.
    for (Op op : {Op::SMSG_USE_ITEM_RESP, Op::SMSG_DESTROY_ITEM_RESP, Op::SMSG_ARRANGE_ITEMS_RESP, Op::SMSG_SWAP_ITEM_RESP,
                  Op::SMSG_SPLIT_ITEM_RESP, Op::SMSG_EQUIP_ITEM_RESP, Op::SMSG_UNEQUIP_ITEM_RESP}) {
        // The packet parameter is left unnamed because nothing is read from it. These answers only
        // announce that a request was dealt with; the item changes themselves come through the
        // container messages bound below.
        table.Register(op, [](NetPacketPtr&) {
            Post(MPETypes::OnItemHandler);
            return kHandled;
        });
    }
    handlers::BindMessages(table, *this,
                           {{Op::SMSG_CREATE_ITEM, &ItemGainHandlers::HandleCreateItem},
                            {Op::SMSG_REMOVE_ITEM, &ItemGainHandlers::HandleRemoveItem},
                            {Op::SMSG_UPDATE_ITEM, &ItemGainHandlers::HandleUpdateItem},
                            {Op::SMSG_REPLACE_ITEM, &ItemGainHandlers::HandleReplaceItem},
                            {Op::SMSG_SWAP_ITEM, &ItemGainHandlers::HandleSwapItem},
                            {Op::SMSG_ARRANGE_ITEMS, &ItemGainHandlers::HandleArrangeItems},
                            {Op::SMSG_ADD_ITEM_COUNT, &ItemGainHandlers::HandleAddItemCount},
                            {Op::SMSG_SUB_ITEM_COUNT, &ItemGainHandlers::HandleSubItemCount},
                            {Op::SMSG_ADD_ITEM_BAGEX, &ItemGainHandlers::HandleAddItemBagex},
                            {Op::SMSG_GET_ITEM_POPMSG, &ItemGainHandlers::HandleGetItemPopmsg},
                            {Op::SMSG_GET_PET_POPMSG, &ItemGainHandlers::HandleGetPetPopmsg},
                            {Op::SMSG_SEND_PACKAGE_MSG, &ItemGainHandlers::HandleSendPackageMsg},
                            {Op::SMSG_MELTING_SUCCESS, &ItemGainHandlers::HandleMeltingSuccess},
                            {Op::SMSG_ITEM_RELOADEQUIP, &ItemGainHandlers::HandleItemReloadequip}});

    // The message carries a currency type, not a name, so the name is looked up before the text is
    // filled in.
    table.On<SMsgGetCurrencyPopmsg>([](const SMsgGetCurrencyPopmsg& m) {
        PromptBoxMgr::PopPromtpBubblingBox(
            DataManager::GetText4UI(kCurrencyGetPopMsg,
                                    {FormatArg(DataManager::GetCurrencyTypeName(m.currencyType)), FormatArg(m.amount)}),
            true);
    });
    table.On<SMsgGetExpPopmsg>([](const SMsgGetExpPopmsg& m) {
        std::string text = DataManager::GetText4UI(kExpGetPopMsg, {FormatArg(m.exp)});
        // The same text goes to one of two places: purple in the bottom strip when the global
        // value asks for it, otherwise uncoloured in a floating prompt.
        if (ShowsMoneyInTheStrip()) {
            PromptBoxMgr::PopExpBoxBottom(ColorTools::GetStringWithColorByColorType(text, CommonColorType::Quality_Purple),
                                          true);
        } else {
            PromptBoxMgr::PopPromtpBubblingBox(text, true);
        }
    });
    // The colour tags are written into the string here, so it does not go through ColorTools as
    // the experience line does. A score of 120 shows as the label followed by +120.
    table.On<SMsgGetBattleScorePopmsg>([](const SMsgGetBattleScorePopmsg& m) {
        PromptBoxMgr::PopExpBoxBottom(
            "[c][BA62D8] " + DataManager::GetText4UI(kJinMengDescInfo1) + "+" + std::to_string(m.score) + "[-][/c]", true);
    });
    table.On<SMsgGetGuildGloryPopmsg>([](const SMsgGetGuildGloryPopmsg& m) {
        PromptBoxMgr::PopPromtpBubblingBox(DataManager::GetText4UI(kGuildGloryGetGlory, {FormatArg(m.glory)}), true);
    });
    // Listeners read the record by position: fashion id first, then the value.
    table.On<SMsgBuyFashion>([](const SMsgBuyFashion& m) {
        PostRecord(kFashionActive, 0, {m.fashionId, m.value});
    });
    // Result 0 is success and posts the update event without a prompt. Any other result shows the
    // failure text and posts nothing.
    table.On<SMsgEquipJhxpFuse>([](const SMsgEquipJhxpFuse& m) {
        if (m.result != 0) PromptBoxMgr::PopPromtBubblingBoxByText4UI(kScriptText615, true);
        else Post(MPETypes::CHAR_JH_UPDATE);
    });
}

// The general item event goes out before the creation event, both after the storage has taken the
// new item in.
SessionHandleStatus ItemGainHandlers::HandleCreateItem(NetPacketPtr& pck) {
    return ToStorage(pck, &ItemStorage::HandleCreateItemPacket, {MPETypes::OnItemHandler, MPETypes::OnItemCreate});
}

SessionHandleStatus ItemGainHandlers::HandleRemoveItem(NetPacketPtr& pck) {
    return ToStorage(pck, &ItemStorage::HandleRemoveItemPacket, {MPETypes::OnItemHandler, MPETypes::OnItemDestory});
}

SessionHandleStatus ItemGainHandlers::HandleUpdateItem(NetPacketPtr& pck) {
    return ToStorage(pck, &ItemStorage::HandleUpdateItemPacket, {MPETypes::OnItemHandler});
}

// The empty event list means this handler does not tell the item windows to look again, unlike the
// swap and count handlers.
SessionHandleStatus ItemGainHandlers::HandleReplaceItem(NetPacketPtr& pck) {
    return ToStorage(pck, &ItemStorage::HandleReplaceItemPacket, {});
}

SessionHandleStatus ItemGainHandlers::HandleSwapItem(NetPacketPtr& pck) {
    return ToStorage(pck, &ItemStorage::HandleSwapItemPacket, {MPETypes::OnItemHandler});
}

SessionHandleStatus ItemGainHandlers::HandleArrangeItems(NetPacketPtr& pck) {
    return ToStorage(pck, &ItemStorage::HandleArrangeItemsPacket, {MPETypes::OnItemHandler});
}

SessionHandleStatus ItemGainHandlers::HandleAddItemCount(NetPacketPtr& pck) {
    return ToStorage(pck, &ItemStorage::HandleAddItemCountPacket, {MPETypes::OnItemHandler});
}

SessionHandleStatus ItemGainHandlers::HandleSubItemCount(NetPacketPtr& pck) {
    return ToStorage(pck, &ItemStorage::HandleSubItemCountPacket, {MPETypes::OnItemHandler});
}

// Posts no event either; the storage's own reader does all the work.
SessionHandleStatus ItemGainHandlers::HandleAddItemBagex(NetPacketPtr& pck) {
    return ToStorage(pck, &ItemStorage::HandleAddItemBagexPacket, {});
}

SessionHandleStatus ItemGainHandlers::HandleGetItemPopmsg(NetPacketPtr& pck) {
    while (!pck->IsReadableEmpty()) {
        inst_item_prop record;
        // The record is loaded before its type is tested, because a skipped record must still be
        // consumed for the next one to start at the right byte. Type 100 is read and dropped; type
        // 101 gets a prompt.
        record.Load(*pck);
        if (record.itemTypeID < kFirstPromptedItemType) continue;
        // The excellence note appears if the record has any excellent attribute set.
        const bool excellent = inst_item_prop::HasAny(record.itemEquipExcellentAttrIdxs);
        PromptBoxMgr::PopPromtpBubblingBox(ItemGainText(record.itemCount, record.GetQuality(), excellent, record.itemTypeID),
                                           false);
    }
    return kHandled;
}

SessionHandleStatus ItemGainHandlers::HandleGetPetPopmsg(NetPacketPtr& pck) {
    // An empty message is valid and shows nothing. Without this test the two reads below would run
    // on an empty packet.
    if (pck->IsReadableEmpty()) return kHandled;
    const auto itemTypeId = pck->Read<uint32_t>();
    const auto count = pck->Read<uint32_t>();
    // A type without a row shows in quality 0's colour.
    const ItemPrototype* proto = DBMgr::Instance().tblItemPrototype->GetEntry(itemTypeId);
    // The message carries no quality, so it comes from the item's table row. The excellence flag
    // below is fixed to false for the same reason.
    const uint32_t quality = proto ? proto->itemQuality : 0;
    PromptBoxMgr::PopPromtpBubblingBox(ItemGainText(count, quality, false, itemTypeId), false);
    return kHandled;
}

SessionHandleStatus ItemGainHandlers::HandleSendPackageMsg(NetPacketPtr& pck) {
    ItemStorage* storage = Hero::Instance().GetItemStorage();
    // Returns before reading, as the container handlers do, so the capacities are not kept for
    // later.
    if (!storage) return SessionHandleStatus::SessionHandleError;
    SMsgSendPackageMsg capacities;
    // Both numbers are read before either is stored, so a read that throws leaves both capacities
    // as they were.
    capacities.Read(*pck);
    storage->SetBagCapacity(capacities.bagCapacity);
    storage->SetBankCapacity(capacities.bankCapacity);
    PostRecord(MPETypes::OnItemHandler);
    return kHandled;
}

SessionHandleStatus ItemGainHandlers::HandleMeltingSuccess(NetPacketPtr&) {
    // The prompt joins two client texts directly, with no separator between them.
    PromptBoxMgr::PopPromtpBubblingBox(DataManager::GetText4UI(kBagSell) + DataManager::GetText4UI(kCommonSuccess), true);
    PostRecord(MPETypes::OnItemHandler);
    return kHandled;
}

SessionHandleStatus ItemGainHandlers::HandleItemReloadequip(NetPacketPtr& pck) {
    const auto guid = pck->Read<ObjGUID>();
    // If no controller is found for this player, the equipment part of the message stays unread
    // and only the final event is posted.
    if (PlayerController* controller = handlers::ControllerOf<PlayerController>(guid)) {
        // The new equipment must be loaded before the appearance is reset and the mask looked up,
        // since both steps come after the change and should reflect it.
        if (Player* player = controller->player()) player->LoadAllEquipItems(*pck);
        controller->ResetAppearce();
        const bool wearsMask =
            controller->GetEquipItemByAttachType(static_cast<uint32_t>(ItemEquipAttachType::Mask)) != nullptr;
        // The player's guid is the event's UID, so listeners can tell whose mask changed. The flag
        // is also posted as false, which covers a mask that was taken off.
        PostRecord(MPETypes::MASK_WEAR, guid.value, {wearsMask});
        // The icon manager may not exist, in which case the refresh is skipped.
        if (UnitIcon2DManager* plates = UnitIcon2DManager::Instance()) plates->RefereshUnitIcon(controller);
    }
    // Posted whether or not the player was found, so a listener must not assume that a controller
    // exists for this guid.
    PostRecord(MPETypes::ReloadEffectEquip, guid.value);
    return kHandled;
}
