/*
 * Receives the auction, exchange, guild bank and personal shop packets and passes each on as a UI
 * message, a screen refresh, a new request or an update of game records. Handlers that store data
 * post their message afterwards, so listeners find the new values. All of them return kHandled,
 * even when the player state they need is absent.
 */
#include "handlers/AuctionShopHandlers.h"

#include <string>

#include "control/GameState.h"
#include "features/guild/FactionWarehouseInfo.h"
#include "features/guild/records/Gang.h"
#include "features/trade/playershop/PlayerShopManager.h"
#include "handlers/HandlerSupport.h"
#include "hud/mainview/MainView.h"
#include "net/GameSession.h"
#include "world/Hero.h"
#include "world/UnitIcon2DManager.h"

namespace {

using handlers::kHandled;
using Op = GAME_OPCODE;

} // namespace

// Ties each opcode to its static handler; a handler missing from this list is not reached through
// the table.
void AuctionShopHandlers::Register(PacketHandlerTable& table) {
    table.Register(Op::SMSG_REFRESH_AUCTION_SELL_LIST, &AuctionShopHandlers::HandleRefreshAuctionSellList);
    table.Register(Op::SMSG_GET_AUCTION_CANBUYTIME, &AuctionShopHandlers::HandleGetAuctionCanbuytime);
    table.Register(Op::SMSG_GET_EXCHANGE_ITEM_INFO_RESP, &AuctionShopHandlers::HandleGetExchangeItemInfoResp);
    table.Register(Op::SMSG_GET_EXCHANGE_ITEM_REWARD_RESP, &AuctionShopHandlers::HandleGetExchangeItemRewardResp);
    table.Register(Op::SMSG_GET_NPC_BANK_INFO, &AuctionShopHandlers::HandleGetNpcBankInfo);
    table.Register(Op::SMSG_PERSONAL_SHOP_GETOFFLINEPLAYER, &AuctionShopHandlers::HandlePersonalShopGetofflineplayer);
    table.Register(Op::SMSG_PERSONAL_SHOP_OPEN, &AuctionShopHandlers::HandlePersonalShopOpen);
    table.Register(Op::SMSG_PERSONAL_SHOP_REFLASH, &AuctionShopHandlers::HandlePersonalShopReflash);
}

SessionHandleStatus AuctionShopHandlers::HandleRefreshAuctionSellList(NetPacketPtr&) {
    handlers::PostRecord(MPETypes::RefreshSellAuctionData);
    return kHandled;
}

SessionHandleStatus AuctionShopHandlers::HandleGetAuctionCanbuytime(NetPacketPtr&) {
    // The main screen may not exist yet; the packet then has no effect.
    if (MainView* view = MainView::Instance()) view->RefreshActivityAuctionBtn();
    return kHandled;
}

SessionHandleStatus AuctionShopHandlers::HandleGetExchangeItemInfoResp(NetPacketPtr&) {
    handlers::Post(MPETypes::EXCHANGE_ITEM_REFRESH);
    return kHandled;
}

SessionHandleStatus AuctionShopHandlers::HandleGetExchangeItemRewardResp(NetPacketPtr& pck) {
    const auto result = pck->Read<int32_t>();
    // Only 0 leads to a new request. The answer to it arrives separately and is dealt with by
    // HandleGetExchangeItemInfoResp.
    if (result != 0) return kHandled;
    if (GameSession* session = GameSession::Instance()) session->SendGetExchangeItemInfo();
    return kHandled;
}

SessionHandleStatus AuctionShopHandlers::HandleGetNpcBankInfo(NetPacketPtr& pck) {
    Gang* gang = Hero::Instance().m_gang.get();
    // The bank contents are kept with the guild record, so without one the packet is dropped
    // unread and no message is posted.
    if (!gang) {
        plaf::Log::Warning("HandleGetNpcBankInfo: the local player has no guild record yet.");
        return kHandled;
    }
    // The value is unused, but reading it moves the packet on to the item count, where
    // LoadBankData has to start.
    pck->Read<uint32_t>();
    FactionWarehouseInfo::Of(*gang).LoadBankData(*pck);
    handlers::Post(MPETypes::FACTION_WAREHOUSE_INFO);
    return kHandled;
}

SessionHandleStatus AuctionShopHandlers::HandlePersonalShopGetofflineplayer(NetPacketPtr& pck) {
    // The current map's id goes along because the packet holds only the shop records.
    PlayerShopManager::Instance().OnOfflinePersonalShopChanged(*pck, GameState::Instance().MAPID());
    return kHandled;
}

SessionHandleStatus AuctionShopHandlers::HandlePersonalShopOpen(NetPacketPtr& pck) {
    // The two reads must stay in this order, as the packet is consumed from front to back.
    const auto ownerUid = pck->Read<uint32_t>();
    const auto shopName = pck->Read<std::string>();
    Hero& hero = Hero::Instance();
    const ObjGUID self = hero.Guid4Gs();
    // Only the UID comes from the packet. With owner 42, the key is the hero's own SID and TID
    // combined with 42, which is the form m_PlayersDir is searched by.
    const ObjGUID owner = ObjGUID::MakeGuid(self.SID(), self.TID(), ownerUid);
    LocatableController* controller = nullptr;
    if (AppGame* app = AppGame::Instance()) {
        auto it = app->m_PlayersDir.find(owner);
        // An owner who is not in the directory leaves controller null; the steps that need a unit
        // are skipped, but the message is still posted.
        if (it != app->m_PlayersDir.end()) controller = it->second;
    }
    if (controller && controller->locatable()) controller->locatable()->m_shopname = shopName;
    // The hero keeps a separate copy of the name, updated by UID alone, so it is set even when the
    // directory lookup finds nothing.
    if (ownerUid == hero.Guid().UID()) hero.ShopName = shopName;
    // The icon is refreshed only after the new name has been stored on the unit.
    if (controller)
        if (UnitIcon2DManager* icons = UnitIcon2DManager::Instance()) icons->RefereshUnitIcon(controller);
    handlers::Post(MPETypes::RefreshPlayerShopName);
    return kHandled;
}

SessionHandleStatus AuctionShopHandlers::HandlePersonalShopReflash(NetPacketPtr&) {
    handlers::Post(MPETypes::PLAYER_SHOP_REFLASH);
    return kHandled;
}
