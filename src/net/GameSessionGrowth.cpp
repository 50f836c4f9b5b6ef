// The growth requests.
#include <string>

#include "buffer/NetBuffer.h"
#include "net/GameSession.h"
#include "net/GameSessionHooks.h"
#include "net/GrowthMessages.h"
#include "platform/HookSlot.h"
#include "platform/Log.h"

namespace gamesessiongrowth {

// Item class `Amulet`: its enhancement goes out as 686.
constexpr uint32_t kAmuletClass = 2;

// The forge requests count their cost option from 1.
template <class Request>
NetPacketPtr PackForge(uint32_t slotType, uint32_t slot, int32_t costIdx, bool isLucky, bool isProtect, bool onBackpack) {
    // Callers count costIdx from 0 and the request counts from 1, so option 0 goes out as 1 and
    // option 2 as 3. Adding the 1 here keeps the three forge requests alike; a caller must not add
    // it as well. PackMessage is qualified because this is a free function and not a member of
    // GameSession.
    return RPCSession::PackMessage(netmsg::Make<Request>(slotType, slot, costIdx + 1, isLucky, isProtect, onBackpack));
}

} // namespace gamesessiongrowth

// Equipment and amulets share this entry point, and itemid serves only to choose between the two
// messages; it is not part of the request itself.
void GameSession::SendEquipForge(uint32_t slotType, uint32_t slot, int32_t costIdx, bool isLucky, bool isProtect,
                                 bool isOnBackpack, uint32_t itemid,
                                 std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive) {
    using namespace gamesessiongrowth;
    // The fallback class 0 differs from kAmuletClass, so when the fallback is what comes back, the
    // ordinary equipment request is sent.
    const bool amulet = AskHook(GameSessionHooks::Get().ItemClassOfType, 0u, itemid) == kAmuletClass;
    // Both branches pass the same arguments in the same order and give a NetPacketPtr; only the
    // message type differs.
    NetPacketPtr pck = amulet ? PackForge<CMsgAmuletForge>(slotType, slot, costIdx, isLucky, isProtect, isOnBackpack)
                              : PackForge<CMsgEquipForge>(slotType, slot, costIdx, isLucky, isProtect, isOnBackpack);
    AsyncRPCInvoke(std::move(pck), std::move(onReceive));
}

void GameSession::SendWingForge(uint32_t slotType, uint32_t slot, int32_t costIdx, bool isLucky, bool isProtect,
                                bool OnBackPack, std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive) {
    // Wings have a message of their own, so no item class is looked up. The shift of costIdx by 1
    // applies here too.
    AsyncRPCInvoke(gamesessiongrowth::PackForge<CMsgWingForge>(slotType, slot, costIdx, isLucky, isProtect, OnBackPack),
                   std::move(onReceive));
}

// --- the gem windows ---

void GameSession::SendFluorsparGemstoneEnhancement(uint32_t flsItemSlot, uint32_t otherItemSlot,
                                                   std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive) {
    // Both slots have the same type, so their order matters: flsItemSlot comes first, and a swap
    // would compile unnoticed.
    const auto request = netmsg::Make<CMsgFluorsparGemstoneEnhancement>(flsItemSlot, otherItemSlot);
    AsyncRPCInvoke(PackMessage(request), std::move(onReceive));
}

void GameSession::SendSyntheticFluorspar(uint32_t suitItemSlot, uint32_t exItemSlot,
                                         std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive) {
    AsyncRPCInvoke(PackMessage(netmsg::Make<CMsgSyntheticFluorspar>(suitItemSlot, exItemSlot)), std::move(onReceive));
}

void GameSession::SendSyntheticFluorsparGemstone(uint32_t flsItemSlot,
                                                 std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive) {
    AsyncRPCInvoke(PackMessage(netmsg::Make<CMsgSyntheticFluorsparGemstone>(flsItemSlot)), std::move(onReceive));
}

// --- the gem inlay and removal windows ---

void GameSession::SendEquipInlayFluorsparGemstone(uint32_t slotType, uint32_t slot, uint32_t holeIdx, uint32_t flsItemSlot,
                                                  std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive) {
    // holeIdx goes out as given, without the 1 that the forge requests add to costIdx.
    const auto request = netmsg::Make<CMsgEquipInlayFluorsparGemstone>(slotType, slot, holeIdx, flsItemSlot);
    AsyncRPCInvoke(PackMessage(request), std::move(onReceive));
}

void GameSession::SendEquipRemoveFluorsparGemstone(uint32_t slotType, uint32_t slot, uint32_t holeIdx,
                                                   std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive) {
    // Removal names the hole by the same three values as the inlay, slotType, slot and holeIdx,
    // and leaves out the gem's slot.
    const auto request = netmsg::Make<CMsgEquipRemoveFluorsparGemstone>(slotType, slot, holeIdx);
    AsyncRPCInvoke(PackMessage(request), std::move(onReceive));
}

// --- the compose requests ---

namespace gamesessiongrowth {

// The second u32 of the compose reply when the compose failed, and its prompt.
constexpr uint32_t kComposeFailed = 0;
constexpr uint32_t kComposeFailedText = 10104;

} // namespace gamesessiongrowth

// There is no callback for the caller: the reply is handled here, and its one visible effect is a
// prompt when the compose failed.
void GameSession::SendComposeItem(uint32_t itemTypeId, uint32_t count) {
    AsyncRPCInvoke(PackMessage(netmsg::Make<CMsgSyntheticProps>(itemTypeId, count)), [](NetBuffer& reply, bool) {
        using namespace gamesessiongrowth;
        // Two u32 values are read below, so at least 8 bytes must be there. A reply of 7 bytes is
        // logged and dropped without a prompt; bytes beyond the eighth are ignored.
        if (reply.ReadableSize() < static_cast<int>(2 * sizeof(uint32_t))) {
            plaf::Log::Error("RPC reply of opcode[" + std::to_string(static_cast<int>(GAME_OPCODE::CMSG_SYNTHETIC_PROPS)) +
                             "] is too short: " + std::to_string(reply.ReadableSize()) + " bytes.");
            return;
        }
        // The first value is not used, but it has to be read to move the position on to the
        // second. Without this line the failure test would look at the wrong value.
        reply.Read<uint32_t>();
        // A reply holding 5 and 0 shows prompt 10104, while one holding 0 and 5 shows nothing,
        // since just the second value counts.
        if (reply.Read<uint32_t>() == kComposeFailed) RunHook(GameSessionHooks::Get().PromptText4UI, kComposeFailedText);
    });
}

void GameSession::SendComposeWing(uint32_t id, const std::vector<uint32_t>& selectSlots,
                                  const std::vector<uint32_t>& luckNums,
                                  std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive) {
    CMsgWingComposeShort request;
    request.recipe = id;
    // Each list is copied in its own order and length; the two sizes are not compared here.
    request.slots.assign(selectSlots.begin(), selectSlots.end());
    request.counts.assign(luckNums.begin(), luckNums.end());
    AsyncRPCInvoke(RPCSession::PackMessage(request), std::move(onReceive));
}

// --- the refine, essence and treasure windows ---

void GameSession::SendInlaidTreasureEquip(uint32_t slotType, uint32_t slot,
                                          std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive) {
    AsyncRPCInvoke(PackMessage(netmsg::Make<CMsgInlaidTreasureEquip>(slotType, slot)), std::move(onReceive));
}

// --- the append, regenerate and evolution tabs, the NPC restore and the wing append ---

void GameSession::SendEquipRegenerate(uint32_t slotType, uint32_t slot,
                                      std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive) {
    // This sender and the four after it have the same shape and differ in the message type alone.
    // A wrong type in a copied sender could therefore compile and ask for another operation on the
    // same item.
    AsyncRPCInvoke(PackMessage(netmsg::Make<CMsgEquipRegenerate>(slotType, slot)), std::move(onReceive));
}

void GameSession::SendEquipEvolution(uint32_t slotType, uint32_t slot,
                                     std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive) {
    AsyncRPCInvoke(PackMessage(netmsg::Make<CMsgEquipEvolution>(slotType, slot)), std::move(onReceive));
}

void GameSession::SendEquipAppend(uint32_t slotType, uint32_t slot,
                                  std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive) {
    AsyncRPCInvoke(PackMessage(netmsg::Make<CMsgEquipAppend>(slotType, slot)), std::move(onReceive));
}

void GameSession::SendEquipRestore(uint32_t slotType, uint32_t slot,
                                   std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive) {
    AsyncRPCInvoke(PackMessage(netmsg::Make<CMsgEquipRestore>(slotType, slot)), std::move(onReceive));
}

void GameSession::SendWingAppend(uint32_t slotType, uint32_t slot,
                                 std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive) {
    AsyncRPCInvoke(PackMessage(netmsg::Make<CMsgWingAppend>(slotType, slot)), std::move(onReceive));
}

// --- the synthesis windows ---

void GameSession::SendEquipSynthetic(uint32_t solt1, uint32_t slotType1, uint32_t solt2, uint32_t slotType2,
                                     std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive) {
    // Each pair is given as slot first and slot type second, the reverse of the other equipment
    // requests here. The slot types are cut to one byte, so values above 255 would lose their
    // upper bits: 256 would go out as 0.
    const auto request =
        netmsg::Make<CMsgEquipSynthetize>(solt1, static_cast<uint8_t>(slotType1), solt2, static_cast<uint8_t>(slotType2));
    AsyncRPCInvoke(PackMessage(request), std::move(onReceive));
}

// --- the pet converter ---

void GameSession::SendPetConvert(int8_t slotType, uint32_t slot, const std::vector<uint32_t>& petGuids,
                                 const std::vector<std::pair<uint32_t, uint32_t>>& items, std::function<void()> onDone) {
    // 127 is the largest number a signed byte can hold. The limit applies to each list separately,
    // so 127 pets with 127 item types pass, while 128 of either stop the request.
    constexpr size_t kMaxSignedCount = 127;
    if (petGuids.size() > kMaxSignedCount || items.size() > kMaxSignedCount) {
        plaf::Log::Error("pet convert: " + std::to_string(petGuids.size()) + " pets and " + std::to_string(items.size()) +
                         " item types do not fit one request");
        // Nothing is sent in this case and onDone does not run, so a caller must not rely on it to
        // end a waiting state.
        return;
    }
    CMsgPetConver request;
    request.slotType = slotType;
    request.slot = slot;
    request.petGuids.assign(petGuids.begin(), petGuids.end());
    // Each pair becomes one entry, id first and amount second. Order is kept, and an id listed
    // twice stays as two entries rather than being summed.
    for (const auto& [id, num] : items) {
        PetConvertItemInfo info;
        info.id = id;
        info.num = num;
        request.items.push_back(info);
    }
    // Wrapping the lambda in std::function fixes the callback form that takes the body and a flag
    // but no error code. Neither is passed on, so onDone gets no result to inspect; an empty
    // onDone is allowed.
    AsyncRPCInvoke(RPCSession::PackMessage(request), std::function<void(NetBuffer&, bool)>([onDone = std::move(onDone)](NetBuffer&, bool) {
        if (onDone) onDone();
    }));
}
