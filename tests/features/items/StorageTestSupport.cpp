/*
 * Turns item lists and container blocks into wire bytes, and drives an ItemStorage with them
 * either directly or through a scripted server. Load feeds a block's bytes to the storage's
 * reader, while UpdateStep and ArrangeStep wrap the same encodings as server steps that reach the
 * storage once RouteItemMessages has registered its handlers. Events raised on the bus collect in
 * one vector that Delivered and LastOf read. Requests travel the other way: the peer logs frames
 * to frames.jsonl, and the query methods parse that log afresh on each call.
 */
#include "features/items/StorageTestSupport.h"

#include <nlohmann/json.hpp>

#include "features/items/ItemsModule.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "world/Hero.h"

namespace storagetest {

namespace {

// Low byte first whatever the host's byte order: 60 becomes 3c 00 00 00.
void PutU32(std::vector<uint8_t>& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

} // namespace

// The count is two bytes, low byte first, so 258 entries start with 02 01 and an empty list is
// just 00 00. It limits a list to 65535 entries.
std::vector<uint8_t> List(const Entries& entries) {
    std::vector<uint8_t> out{static_cast<uint8_t>(entries.size()), static_cast<uint8_t>(entries.size() >> 8)};
    for (const Entry& entry : entries) {
        PutU32(out, entry.slot);
        const std::vector<uint8_t> record = itemwire::Binary(entry.record);
        out.insert(out.end(), record.begin(), record.end());
    }
    return out;
}

// The order is the format: both capacities, the equipment, bag and bank lists, a one-byte number
// of extension bags, then each bag's capacity and list. A block with no items and no extension
// bags takes 4 + 4 + 3 * 2 + 1 = 15 bytes.
std::vector<uint8_t> Bytes(const Block& block) {
    std::vector<uint8_t> out;
    PutU32(out, block.bagCapacity);
    PutU32(out, block.bankCapacity);
    for (const Entries* list : {&block.equipment, &block.bag, &block.bank}) {
        const std::vector<uint8_t> bytes = List(*list);
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    out.push_back(static_cast<uint8_t>(block.extensionBags.size()));
    for (const auto& [capacity, items] : block.extensionBags) {
        PutU32(out, capacity);
        const std::vector<uint8_t> bytes = List(items);
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    return out;
}

itemwire::ItemFields Stack(uint32_t type, uint32_t count, uint32_t owner, uint32_t guid) {
    itemwire::ItemFields record = itemwire::Plain(type, count);
    record.itemOwner = owner;
    record.itemGuid = guid;
    return record;
}

NetBuffer Packet(const std::vector<uint8_t>& bytes) {
    NetBuffer packet;
    packet.Append(bytes);
    return packet;
}

void StorageTest::SetUp() {
    ItemTest::SetUp();
    SetHero(50);
    Hero& hero = Hero::Instance();
    storage = std::make_shared<ItemStorage>(&hero);
    hero.m_ItemStorage = storage;
    // Registered under the fixture's address, which is the key TearDown uses to remove it; the
    // lambda writes into this fixture's vector and must not outlive it.
    bus.AddEventHandlerOfObj(this, [this](const MPEventArgs& e) { events.push_back(e); });
}

void StorageTest::TearDown() {
    bus.RemoveAllMPEventHandlerOfObj(this);
    ItemStorage::ResetVossaLimit();
    ItemTest::TearDown();
}

void StorageTest::Load(const Block& block) {
    NetBuffer packet = Packet(Bytes(block));
    storage->LoadFromCreatePacket(packet);
    // Leftover bytes mean that the reader and Bytes disagree about the layout, even if the items
    // loaded look right.
    EXPECT_TRUE(packet.IsReadableEmpty());
}

// `seen` is a cursor into `events`: entries before it were reported by earlier calls but stay in
// the vector for LastOf. PLAYERNAME_TRESURE_TITLE events move the cursor too, yet are left out of
// the result, so expected lists need not name them.
std::vector<MPETypes> StorageTest::Delivered() {
    bus.Update();
    std::vector<MPETypes> types;
    for (; seen < events.size(); ++seen)
        if (events[seen].Type != MPETypes::PLAYERNAME_TRESURE_TITLE) types.push_back(events[seen].Type);
    return types;
}

// Searches from the newest event back, including those Delivered has already reported; it does not
// run the bus, so queued events are not found. The pointer goes into `events` and may dangle once
// another event is recorded. Null when there is none of that type.
const MPEventArgs* StorageTest::LastOf(MPETypes type) const {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (it->Type == type) return &*it;
    return nullptr;
}

// Defined here because the header only forward-declares ScriptedPeer and Client, and their
// unique_ptr members need the complete types to be destroyed.
StoragePeerTest::StoragePeerTest() = default;
StoragePeerTest::~StoragePeerTest() = default;

void StoragePeerTest::SetUp() {
    StorageTest::SetUp();
    ItemsModule::Install();
}

namespace {

// Two lowercase digits a byte, high half first, so 0x0a gives "0a" and keeps its leading zero.
std::string Hex(const std::vector<uint8_t>& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (uint8_t b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

} // namespace

nlohmann::json UpdateStep(int32_t kind, uint32_t slot, const itemwire::ItemFields& record) {
    using nlohmann::json;
    return {{"step", "send"}, {"opcode", 82},
            {"fields", json::array({json::array({"i32", kind}), json::array({"u32", slot}),
                                    json::array({"raw", Hex(itemwire::Binary(record))})})}};
}

nlohmann::json ArrangeStep(int32_t kind, const Entries& entries) {
    using nlohmann::json;
    return {{"step", "send"}, {"opcode", 85},
            {"fields", json::array({json::array({"i32", kind}), json::array({"raw", Hex(List(entries))})})}};
}

// A test that never connected has no client. The client goes first, since its handlers may hold a
// plain pointer to the storage.
void StoragePeerTest::TearDown() {
    if (client) client->session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    client.reset();
    ItemsModule::Uninstall();
    StorageTest::TearDown();
}

bool StoragePeerTest::Pump(const std::function<bool()>& done) {
    return client->PumpUntil([&] {
        // The bus runs before each check so that `done` can see events queued by packets handled
        // in the session's frames.
        bus.Update();
        return done();
    });
}

// Requests {{20, true}, {21, false}} give: expect 9, expect 20, reply_rpc, expect 21, wait_close.
// Each reply directly follows the request it answers.
nlohmann::json StoragePeerTest::Expecting(const std::vector<std::pair<int, bool>>& requests) {
    nlohmann::json steps = nlohmann::json::array({{{"step", "expect"}, {"opcode", 9}}});
    for (const auto& [opcode, rpc] : requests) {
        steps.push_back({{"step", "expect"}, {"opcode", opcode}, {"rpc", rpc}, {"timeout", 10}, {"ignore", "all"}});
        if (rpc) steps.push_back({{"step", "reply_rpc"}, {"fields", nlohmann::json::array({nlohmann::json::array({"i32", 0})})}});
    }
    steps.push_back({{"step", "wait_close"}});
    return steps;
}

::testing::AssertionResult StoragePeerTest::Connect(const nlohmann::json& steps) {
    // The peer has to exist first, because the client connects to the port it reports. Success
    // needs both the client's connect and a first recorded frame, so the log is not empty when a
    // test goes on.
    peer = std::make_unique<nettest::ScriptedPeer>(nlohmann::json{{"record", "frames.jsonl"}, {"steps", steps}}.dump());
    client = std::make_unique<nettest::Client>();
    client->session->ConnectServer("127.0.0.1", peer->Port());
    if (Pump([&] { return client->connects > 0 && !peer->ReadLines("frames.jsonl").empty(); }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << peer->Output();
}

::testing::AssertionResult StoragePeerTest::ConnectWith(nlohmann::json steps) {
    // `steps` must be a JSON array; it is taken by value, so the caller's copy stays as it was.
    steps.insert(steps.begin(), nlohmann::json{{"step", "expect"}, {"opcode", 9}});
    steps.push_back({{"step", "wait_close"}});
    return Connect(steps);
}

// Call it after Connect, which creates the client whose handler table is filled here.
void StoragePeerTest::RouteItemMessages() {
    ItemStorage* heroStorage = storage.get();
    PacketHandlerTable& handlers = client->session->Handlers();
    handlers.Register(GAME_OPCODE::SMSG_UPDATE_ITEM, [heroStorage](NetPacketPtr& pck) {
        heroStorage->HandleUpdateItemPacket(*pck);
        return SessionHandleStatus::SessionHandleSuccess;
    });
    handlers.Register(GAME_OPCODE::SMSG_ARRANGE_ITEMS, [heroStorage](NetPacketPtr& pck) {
        heroStorage->HandleArrangeItemsPacket(*pck);
        return SessionHandleStatus::SessionHandleSuccess;
    });
}

// Frames without a "decoded" body are skipped. The multimap keeps arrival order within one opcode,
// but the order between different opcodes is lost.
std::multimap<int, nlohmann::json> StoragePeerTest::Received() const {
    std::multimap<int, nlohmann::json> out;
    for (const std::string& line : peer->ReadLines("frames.jsonl")) {
        const nlohmann::json record = nlohmann::json::parse(line);
        if (record.contains("decoded")) out.emplace(record["opcode"].get<int>(), record["decoded"]);
    }
    return out;
}

std::vector<nlohmann::json> StoragePeerTest::Requests(int opcode) const {
    std::vector<nlohmann::json> found;
    for (const auto& [got, body] : Received())
        if (got == opcode) found.push_back(body);
    return found;
}

std::vector<nlohmann::json> StoragePeerTest::All(int opcode) const {
    std::vector<nlohmann::json> found = Requests(opcode);
    // Dropping the sequence number lets tests compare whole bodies without depending on how many
    // requests went before.
    for (nlohmann::json& body : found) body.erase("sn");
    return found;
}

std::string StoragePeerTest::Frames() const {
    std::string all;
    for (const std::string& line : peer->ReadLines("frames.jsonl")) all += line + "\n";
    return all;
}

// The session closes first because scripts from Expecting and ConnectWith end by waiting for that
// close.
void StoragePeerTest::Finish() {
    client->session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer->Finish()) << peer->Output();
}

} // namespace storagetest
