// The growth requests.
#include "net/GameSession.h"
#include "net/GameSessionHooks.h"
#include "net/GrowthMessages.h"

namespace gamesessiongrowth {

// Item class `Amulet`: its enhancement goes out as 686.
constexpr uint32_t kAmuletClass = 2;

template <class Request>
NetPacketPtr PackForge(uint32_t slotType, uint32_t slot, int32_t costIdx, bool isLucky, bool isProtect, bool onBackpack) {
    Request request;
    request.slotType = slotType;
    request.slot = slot;
    request.costIdx = costIdx + 1;
    request.isLucky = isLucky;
    request.isProtect = isProtect;
    request.isOnBackpack = onBackpack;
    return RPCSession::PackMessage(request);
}

} // namespace gamesessiongrowth

void GameSession::SendEquipForge(uint32_t slotType, uint32_t slot, int32_t costIdx, bool isLucky, bool isProtect,
                                 bool isOnBackpack, uint32_t itemid,
                                 std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive) {
    using namespace gamesessiongrowth;
    const bool amulet = AskHook(GameSessionHooks::Get().ItemClassOfType, 0u, itemid) == kAmuletClass;
    NetPacketPtr pck = amulet ? PackForge<CMsgAmuletForge>(slotType, slot, costIdx, isLucky, isProtect, isOnBackpack)
                              : PackForge<CMsgEquipForge>(slotType, slot, costIdx, isLucky, isProtect, isOnBackpack);
    AsyncRPCInvoke(std::move(pck), std::move(onReceive));
}

void GameSession::SendWingForge(uint32_t slotType, uint32_t slot, int32_t costIdx, bool isLucky, bool isProtect,
                                bool OnBackPack, std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive) {
    AsyncRPCInvoke(gamesessiongrowth::PackForge<CMsgWingForge>(slotType, slot, costIdx, isLucky, isProtect, OnBackPack),
                   std::move(onReceive));
}

// --- the gem windows ---

void GameSession::SendFluorsparGemstoneEnhancement(uint32_t flsItemSlot, uint32_t otherItemSlot,
                                                   std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive) {
    CMsgFluorsparGemstoneEnhancement request;
    request.flsItemSlot = flsItemSlot;
    request.otherItemSlot = otherItemSlot;
    AsyncRPCInvoke(RPCSession::PackMessage(request), std::move(onReceive));
}

void GameSession::SendSyntheticFluorspar(uint32_t suitItemSlot, uint32_t exItemSlot,
                                         std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive) {
    CMsgSyntheticFluorspar request;
    request.suitItemSlot = suitItemSlot;
    request.exItemSlot = exItemSlot;
    AsyncRPCInvoke(RPCSession::PackMessage(request), std::move(onReceive));
}

void GameSession::SendSyntheticFluorsparGemstone(uint32_t flsItemSlot,
                                                 std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive) {
    CMsgSyntheticFluorsparGemstone request;
    request.flsItemSlot = flsItemSlot;
    AsyncRPCInvoke(RPCSession::PackMessage(request), std::move(onReceive));
}

// --- the gem inlay and removal windows ---

void GameSession::SendEquipInlayFluorsparGemstone(uint32_t slotType, uint32_t slot, uint32_t holeIdx, uint32_t flsItemSlot,
                                                  std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive) {
    CMsgEquipInlayFluorsparGemstone request;
    request.slotType = slotType;
    request.slot = slot;
    request.holeIdx = holeIdx;
    request.flsItemSlot = flsItemSlot;
    AsyncRPCInvoke(RPCSession::PackMessage(request), std::move(onReceive));
}

void GameSession::SendEquipRemoveFluorsparGemstone(uint32_t slotType, uint32_t slot, uint32_t holeIdx,
                                                   std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive) {
    CMsgEquipRemoveFluorsparGemstone request;
    request.slotType = slotType;
    request.slot = slot;
    request.holeIdx = holeIdx;
    AsyncRPCInvoke(RPCSession::PackMessage(request), std::move(onReceive));
}
