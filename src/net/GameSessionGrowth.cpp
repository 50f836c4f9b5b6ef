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

template <class Request>
NetPacketPtr PackSlot(uint32_t slotType, uint32_t slot) {
    Request request;
    request.slotType = slotType;
    request.slot = slot;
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

void GameSession::SendEquipRegenerate(uint32_t slotType, uint32_t slot,
                                      std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive) {
    AsyncRPCInvoke(gamesessiongrowth::PackSlot<CMsgEquipRegenerate>(slotType, slot), std::move(onReceive));
}

void GameSession::SendEquipEvolution(uint32_t slotType, uint32_t slot,
                                     std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive) {
    AsyncRPCInvoke(gamesessiongrowth::PackSlot<CMsgEquipEvolution>(slotType, slot), std::move(onReceive));
}

void GameSession::SendEquipAppend(uint32_t slotType, uint32_t slot,
                                  std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive) {
    AsyncRPCInvoke(gamesessiongrowth::PackSlot<CMsgEquipAppend>(slotType, slot), std::move(onReceive));
}

void GameSession::SendEquipRestore(uint32_t slotType, uint32_t slot,
                                   std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive) {
    AsyncRPCInvoke(gamesessiongrowth::PackSlot<CMsgEquipRestore>(slotType, slot), std::move(onReceive));
}

void GameSession::SendWingAppend(uint32_t slotType, uint32_t slot,
                                 std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive) {
    AsyncRPCInvoke(gamesessiongrowth::PackSlot<CMsgWingAppend>(slotType, slot), std::move(onReceive));
}
