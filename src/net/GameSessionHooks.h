// What the game session's request builders need of subsystems built after the network
// layer: the local player's guild, the mail counter, the readers of two replies and the
// keeper of the equipment values. Those subsystems fill the slots at start; an empty slot
// does nothing, and a query gives the default named beside it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/ObjGUID.h"
#include "platform/HookSlot.h"

class NetBuffer;

struct GameSessionHooks : plaf::HookGroupOf<GameSessionHooks> {
    GameSessionHooks() : HookGroupOf("GameSessionHooks") {}

    // The local player's own guild id (Gang::m_selfGangId); default 0: in no guild.
    HOOK_SLOT(OwnGuildId, uint32_t());
    // ServerDataCache::_MailHandler.mailNewCount = 0, before the mail counts are asked for.
    HOOK_SLOT(ResetNewMailCount, void());
    // The achievement reply (the achievements' dictionaries kept on GameState), given only
    // on success, at the reply's first body byte.
    HOOK_SLOT(ReadAchievementInfo, void(NetBuffer& reply));
    // FactionSkillInfo::LoadData into Gang::m_GuildSkillLvInfo, after the reply's result 0.
    HOOK_SLOT(ReadGuildSkillInfo, void(NetBuffer& reply));
    // The own guild's warehouse access list (u16 n, n u32 player ids) after the reply's
    // result 0: it replaces GangInformation::m_allWarehouseMemberList, then event 808.
    HOOK_SLOT(ReadAllWarehouseMembers, void(NetBuffer& reply));
    // Stores an equipment value the server sent (SendGetEquipRichOrUseNum) on the hero's item
    // at (slotType, slot): kind 0 as its EquipRich, kind 2 as its EquipNextRich.
    HOOK_SLOT(StoreItemRichValue, void(uint32_t slotType, uint32_t slot, int32_t kind, double value));
    // The item class of a display item made from the item type id; default 0 (no such item).
    HOOK_SLOT(ItemClassOfType, uint32_t(uint32_t itemTypeId));
    // A floating prompt of client text `textId`, an equal one already queued not repeated
    // (PromptBoxMgr::PopPromtBubblingBoxByText4UI), for the outcome a request shows itself.
    HOOK_SLOT(PromptText4UI, void(uint32_t textId));
    // The payment of the Purchase row `purchaseId`: a call that hands an order to the
    // platform (CenterServer::SendPayCommand with the row's buyPrice and gotoURL); an empty
    // call when there is no such row (the default).
    HOOK_SLOT(PurchasePayment, std::function<void(const std::string& order)>(uint32_t purchaseId));
    // The i32 result of the trade request (639) for `target`: non-zero closes the open message
    // box (form type 621) and the trade window (1075); zero keeps the target as the pending
    // trade partner (TradeTableDataMgr::target).
    HOOK_SLOT(AnswerTradeApply, void(ObjGUID target, int32_t result));
    // GameState::m_OperatingGetRewardIndex = index, before an operating buy or claim leaves.
    HOOK_SLOT(StoreOperatingRewardIndex, void(uint32_t index));
};
HOOK_GROUP_EXTERN(GameSessionHooks);
