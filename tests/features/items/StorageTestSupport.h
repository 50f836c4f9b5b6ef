// The storage tests' scene: the items fixture's tables with a hero of level 50 (career 3)
// that owns a fresh ItemStorage, the events the storage raises as they are delivered, and the
// wire forms of the create block and the item lists written from their layouts (a u16 count,
// then per entry a u32 slot and the record's binary form from the record's test writer).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json_fwd.hpp>

#include "buffer/NetBuffer.h"
#include "features/items/ItemStorage.h"
#include "features/items/ItemTestTables.h"

namespace nettest {
class ScriptedPeer;
struct Client;
} // namespace nettest

namespace storagetest {

// One entry of an item list.
struct Entry {
    uint32_t slot = 0;
    itemwire::ItemFields record;
};
using Entries = std::vector<Entry>;

// The item list's bytes.
std::vector<uint8_t> List(const Entries& entries);

// The containers' part of the hero's create block.
struct Block {
    uint32_t bagCapacity = 60;
    uint32_t bankCapacity = 50;
    Entries equipment, bag, bank;
    std::vector<std::pair<uint32_t, Entries>> extensionBags;  // capacity, items
};
std::vector<uint8_t> Bytes(const Block& block);

// A record of that type and count; bound when `owner` is not 0.
itemwire::ItemFields Stack(uint32_t type, uint32_t count, uint32_t owner = 0, uint32_t guid = 0);

NetBuffer Packet(const std::vector<uint8_t>& bytes);

// The scripted game server's step sending the item update (82) of the record at (kind, slot).
nlohmann::json UpdateStep(int32_t kind, uint32_t slot, const itemwire::ItemFields& record);
// The scripted game server's step sending the arrange (85) of the container with these entries.
nlohmann::json ArrangeStep(int32_t kind, const Entries& entries);

class StorageTest : public itemtest::ItemTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads the block into the hero's storage through its reader.
    void Load(const Block& block);
    // Delivers the queued events; the types delivered since the last call, in order.
    std::vector<MPETypes> Delivered();
    // The parameters of the last delivered event of that type.
    const MPEventArgs* LastOf(MPETypes type) const;

    ItemStorage& Storage() { return *storage; }

    std::shared_ptr<ItemStorage> storage;
    std::vector<MPEventArgs> events;
    size_t seen = 0;
};

// The storage's scene with the items module installed and a client session to the scripted
// game server on 127.0.0.1, which records the frames it receives.
class StoragePeerTest : public StorageTest {
protected:
    StoragePeerTest();
    ~StoragePeerTest() override;
    void SetUp() override;
    void TearDown() override;

    // Runs the session's frames and the event bus until `done` holds (10 s of real time at most).
    bool Pump(const std::function<bool()>& done);
    // The peer's steps: the login, then each request expected (an RPC, when its flag says so,
    // answered with result 0), then the wait for the close.
    static nlohmann::json Expecting(const std::vector<std::pair<int, bool>>& requests);
    // Starts the scripted server on the steps and connects to it.
    ::testing::AssertionResult Connect(const nlohmann::json& steps);
    // Connect with the login first and the wait for the close last; the session stays until
    // the test ends.
    ::testing::AssertionResult ConnectWith(nlohmann::json steps);
    // The session's item updates (82) and arranges (85) reach the scene's storage.
    void RouteItemMessages();
    // The decoded requests the peer received, by opcode, in order.
    std::multimap<int, nlohmann::json> Received() const;
    // The decoded requests of that opcode the peer received, in order.
    std::vector<nlohmann::json> Requests(int opcode) const;
    // Every request of that opcode, decoded, without its sequence number (sn).
    std::vector<nlohmann::json> All(int opcode) const;
    // Every frame record the peer wrote, one a line (for failure messages).
    std::string Frames() const;
    // Ends the session and checks that the peer played its whole script.
    void Finish();

    std::unique_ptr<nettest::ScriptedPeer> peer;
    std::unique_ptr<nettest::Client> client;
};

} // namespace storagetest
