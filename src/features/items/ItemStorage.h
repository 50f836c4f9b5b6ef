// The hero's item containers: equipment, bag, bank and extension bags.
//
// Stand-in: the item issues read the containers and the item messages here. Until then each
// container reader notes its name and the unread bytes of the message it was handed (what
// follows the opcode) and takes them all, and the capacities are only kept.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Hero;
class NetBuffer;

class ItemStorage {
public:
    explicit ItemStorage(Hero* owner = nullptr) : m_owner(owner) {}

    Hero* Owner() const { return m_owner; }

    // --- the container messages (80 to 88) ---
    void HandleCreateItemPacket(NetBuffer& packet) { Note("HandleCreateItemPacket", packet); }
    void HandleRemoveItemPacket(NetBuffer& packet) { Note("HandleRemoveItemPacket", packet); }
    void HandleUpdateItemPacket(NetBuffer& packet) { Note("HandleUpdateItemPacket", packet); }
    void HandleReplaceItemPacket(NetBuffer& packet) { Note("HandleReplaceItemPacket", packet); }
    void HandleSwapItemPacket(NetBuffer& packet) { Note("HandleSwapItemPacket", packet); }
    void HandleArrangeItemsPacket(NetBuffer& packet) { Note("HandleArrangeItemsPacket", packet); }
    void HandleAddItemCountPacket(NetBuffer& packet) { Note("HandleAddItemCountPacket", packet); }
    void HandleSubItemCountPacket(NetBuffer& packet) { Note("HandleSubItemCountPacket", packet); }
    void HandleAddItemBagexPacket(NetBuffer& packet) { Note("HandleAddItemBagexPacket", packet); }

    void SetBagCapacity(uint32_t capacity) { m_bagCapacity = capacity; }
    void SetBankCapacity(uint32_t capacity) { m_bankCapacity = capacity; }
    uint32_t GetBagCapacity() const { return m_bagCapacity; }
    uint32_t GetBankCapacity() const { return m_bankCapacity; }

    // What the readers were handed, oldest first.
    struct ReaderCall {
        std::string reader;
        std::vector<uint8_t> body;
    };
    const std::vector<ReaderCall>& ReaderCalls() const { return m_readerCalls; }

private:
    void Note(const char* reader, NetBuffer& packet);

    Hero* m_owner = nullptr;
    uint32_t m_bagCapacity = 0;
    uint32_t m_bankCapacity = 0;
    std::vector<ReaderCall> m_readerCalls;
};
