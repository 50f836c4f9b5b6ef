// The hero's item containers: equipment, bag, bank and extension bags.
//
// Stand-in: the item issues read the containers and the item messages here. Until then each
// container reader notes its name and the unread bytes of the message it was handed (what
// follows the opcode) and takes them all, and the capacities are only kept.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "buffer/PacketReaderLog.h"

class Hero;
class NetBuffer;

class ItemStorage {
public:
    explicit ItemStorage(Hero* owner = nullptr) : m_owner(owner) {}

    Hero* Owner() const { return m_owner; }

    // --- the container messages (80 to 88) ---
    void HandleCreateItemPacket(NetBuffer& packet) { m_readers.Note("HandleCreateItemPacket", packet); }
    void HandleRemoveItemPacket(NetBuffer& packet) { m_readers.Note("HandleRemoveItemPacket", packet); }
    void HandleUpdateItemPacket(NetBuffer& packet) { m_readers.Note("HandleUpdateItemPacket", packet); }
    void HandleReplaceItemPacket(NetBuffer& packet) { m_readers.Note("HandleReplaceItemPacket", packet); }
    void HandleSwapItemPacket(NetBuffer& packet) { m_readers.Note("HandleSwapItemPacket", packet); }
    void HandleArrangeItemsPacket(NetBuffer& packet) { m_readers.Note("HandleArrangeItemsPacket", packet); }
    void HandleAddItemCountPacket(NetBuffer& packet) { m_readers.Note("HandleAddItemCountPacket", packet); }
    void HandleSubItemCountPacket(NetBuffer& packet) { m_readers.Note("HandleSubItemCountPacket", packet); }
    void HandleAddItemBagexPacket(NetBuffer& packet) { m_readers.Note("HandleAddItemBagexPacket", packet); }

    // A treasure cave appeared: the last used treasure map is forgotten.
    void HandleTreasureCaveAppear() { m_lastUseTreasureMapId = 0; }
    // The item type id of the treasure map used last (0: none).
    uint32_t m_lastUseTreasureMapId = 0;

    void SetBagCapacity(uint32_t capacity) { m_bagCapacity = capacity; }
    void SetBankCapacity(uint32_t capacity) { m_bankCapacity = capacity; }
    uint32_t GetBagCapacity() const { return m_bagCapacity; }
    uint32_t GetBankCapacity() const { return m_bankCapacity; }
    // The empty slots of the base bag: the stand-in keeps no items, so all of them.
    uint32_t GetFreeBagNum() const { return m_bagCapacity; }
    // Every slot of the base bag (slots 30 and up) holds an item; never in the stand-in.
    bool IsBagFull() const { return m_bagCapacity > 0 && GetFreeBagNum() == 0; }

    // --- bag queries: the stand-in keeps no items ---
    // Whether the bag holds `count` items of that type.
    bool IsItemEnough(uint32_t /*itemTypeId*/, uint32_t /*count*/) const { return false; }
    // The bag slot of the first item of that type, or -1.
    int32_t GetItem4ItemTypeID(uint32_t /*itemTypeId*/) const { return -1; }
    // Uses `count` of the item in that bag slot (recorded as {slot, count}).
    void UseItem(uint32_t slot, uint32_t count) { m_usedItems.push_back({slot, count}); }
    const std::vector<std::pair<uint32_t, uint32_t>>& UsedItems() const { return m_usedItems; }

    // What the readers were handed, oldest first.
    using ReaderCall = PacketReaderLog::ReaderCall;
    const std::vector<ReaderCall>& ReaderCalls() const { return m_readers.Calls(); }

private:
    Hero* m_owner = nullptr;
    uint32_t m_bagCapacity = 0;
    uint32_t m_bankCapacity = 0;
    PacketReaderLog m_readers;
    std::vector<std::pair<uint32_t, uint32_t>> m_usedItems;
};
