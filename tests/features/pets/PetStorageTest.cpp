// The pet storage: its reader from the list layout (written here field by field), its state
// before and after lists, and its requests as the scripted game server (127.0.0.1) receives
// them, with replies, errors and a dropped connection reaching every callback.
#include <gtest/gtest.h>

#include <optional>

#include "buffer/NetBuffer.h"
#include "features/pets/PetMessages.h"
#include "features/pets/PetStorage.h"
#include "features/pets/PetTestScene.h"
#include "net/GameSession.h"
#include "net/DeclaredMessageTest.h"
#include "net/PeerHarness.h"

namespace pettest {

DECLARED_MESSAGE_TESTS(Pet, PetMessageTypes)

namespace {

using nlohmann::json;

class PetStorageTest : public PetScene {};

// Guid 0 is asked for as well, because an empty slot answers 0: looking up what an empty slot
// holds must give null and not a pet.
TEST_F(PetStorageTest, BeforeTheFirstListBothSlotsAreEmptyAndNoGuidNamesAPet) {
    for (PetEquipSlotType slot : {PetEquipSlotType::Equip, PetEquipSlotType::Help, PetEquipSlotType::Max})
        EXPECT_EQ(Pets().GetEquipPet(slot), 0u);
    for (uint32_t guid : {0u, 1u, 70u}) EXPECT_EQ(Pets().GetPetProp(guid), nullptr);
}

TEST_F(PetStorageTest, AListReplacesTheWholeContentInItsOrderAndKeepsTheSlotGuidsAsSent) {
    // The guids 70, 11, 40 are neither ascending nor descending, so a container sorted by guid
    // would fail the order check. The time -5 shows that the field is read as signed, and kFish
    // has no prototype row.
    LoadPets({{70, kCat, 2, false, 1700000000}, {11, kDog, 1, true, -5}, {40, kFish, 3, false, 0}}, 11, 99);
    std::vector<uint32_t> order;
    for (const auto& [guid, pet] : Pets().AllPets()) order.push_back(guid);
    EXPECT_EQ(order, (std::vector<uint32_t>{70, 11, 40})) << "the list's order, not the guids'";
    PetPropPtr dog = Pets().GetPetProp(11);
    ASSERT_NE(dog, nullptr);
    EXPECT_EQ(dog->Id, kDog);
    EXPECT_TRUE(dog->isEvolved);
    EXPECT_EQ(dog->getTime, -5);
    EXPECT_EQ(Pets().GetPetProp(40)->Id, kFish) << "no field is compared with the tables";
    EXPECT_EQ(Pets().GetEquipPet(PetEquipSlotType::Equip), 11u);
    EXPECT_EQ(Pets().GetEquipPet(PetEquipSlotType::Help), 99u) << "a slot guid that names no listed pet is kept";
    EXPECT_EQ(Pets().GetPetProp(99), nullptr);
    EXPECT_EQ(Pets().GetEquipPet(PetEquipSlotType::Max), 0u);

    PetPropPtr before = Pets().GetPetProp(70);
    // Guid 70 is the only one in both lists, with level 2 and then 3: the new level shows its
    // record was replaced, and the loss of 11 shows that lists are not merged.
    LoadPets({{70, kCat, 3, false, 1700000000}});
    EXPECT_NE(Pets().GetPetProp(70), before) << "every list makes new records";
    EXPECT_EQ(Pets().GetPetProp(70)->level, 3u);
    EXPECT_EQ(Pets().GetPetProp(11), nullptr);

    // The slot guids default to 0 and are written even for an empty list, so the slots are cleared
    // by the list's own values.
    LoadPets({});
    EXPECT_TRUE(Pets().AllPets().empty());
    EXPECT_EQ(Pets().GetEquipPet(PetEquipSlotType::Equip), 0u);
    EXPECT_EQ(Pets().GetEquipPet(PetEquipSlotType::Help), 0u);
}

TEST_F(PetStorageTest, AGuidListedTwiceKeepsItsLaterRecordAtItsFirstPlace) {
    // Guid 5 comes first and third. The order {5, 6} keeps its first position, while level 3 can
    // only come from the third entry.
    LoadPets({{5, kCat, 1, false, 0}, {6, kDog, 1, false, 0}, {5, kCat, 3, true, 0}});
    std::vector<uint32_t> order;
    for (const auto& [guid, pet] : Pets().AllPets()) order.push_back(guid);
    EXPECT_EQ(order, (std::vector<uint32_t>{5, 6}));
    EXPECT_EQ(Pets().GetPetProp(5)->level, 3u);
}

// The old content must outlive a failed read, so the reader may change the storage only once the
// whole list, slot guids included, has been decoded.
TEST_F(PetStorageTest, AListThatDoesNotDecodeIsRefusedAndTheContentStays) {
    LoadPets({{5, kCat, 1, false, 0}}, 5, 0);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // Each input breaks off before the count, the pets it announces or the two slot guids are
    // complete.
    const Case cases[] = {
        {"nothing at all", {}},
        {"a count of two with one pet", {2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"no slot guids", {0, 0, 0, 0}},
        {"one slot guid only", {0, 0, 0, 0, 7, 0, 0, 0}},
        {"a huge count", {0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        NetBuffer buffer;
        for (uint8_t b : c.bytes) buffer.Write(b);
        EXPECT_ANY_THROW(Pets().LoadFromPack(buffer)) << c.name;
        // The pet is loaded once, before the loop, so each round also relies on the refusals
        // before it. Once the pet is lost the later rounds would prove nothing, hence the
        // assertion that stops the test.
        ASSERT_NE(Pets().GetPetProp(5), nullptr) << c.name;
        EXPECT_EQ(Pets().GetEquipPet(PetEquipSlotType::Equip), 5u) << c.name;
    }
}

TEST_F(PetStorageTest, TheRequestsCarryTheirLayoutsAndEveryCallbackRunsWithItsError) {
    // Pet 5 is there from the start so that the first, refused reply has something it could
    // wrongly remove.
    LoadPets({{5, kCat, 1, false, 0}}, 5, 0);
    json steps = json::array();
    // Answer returns an array of two steps. They are added one by one because the script has to
    // stay a flat list.
    auto add = [&](const json& more) {
        for (const json& step : more) steps.push_back(step);
    };
    // Only the result is sent, with no list behind it, so the reader has to stop at the 3.
    add(Answer(741, json::array({json::array({"i32", 3})})));                     // a non-zero result
    add(Answer(741, ListReply({{8, kDog, 2, false, 0}}, 0, 8)));                  // a list
    add(Answer(737, Result(0), {{"guid", 8}, {"slot", 1}}));
    add(Answer(738, Result(0), {{"slot", 0}}));
    add(Answer(739, Result(0), {{"target", 8}, {"materials", json::array()}}));
    // The same request goes out with an empty and with a filled material list, as both must keep
    // the layout.
    add(Answer(739, Result(0), {{"target", 8}, {"materials", {3, 4}}}));
    add(Answer(740, Result(0), {{"guid", 8}}));
    add(Answer(744, json::array({json::array({"i32", 0}), json::array({"u32", 250})}), {{"guid", 8}}));
    steps.push_back({{"step", "expect"}, {"opcode", 741}, {"rpc", true}, {"ignore", "all"}});
    // The body says 0, which alone would mean success, so it is the error 2 that must make the
    // list reader return false.
    steps.push_back({{"step", "reply_rpc"}, {"fields", Result(0)}, {"err", 2}});  // an RPC error
    // This request is received but never answered: the peer closes instead, and the callback has
    // to run without a reply.
    steps.push_back({{"step", "expect"}, {"opcode", 741}, {"rpc", true}, {"ignore", "all"}});
    steps.push_back({{"step", "close"}});
    ASSERT_TRUE(ConnectWith(steps));

    std::vector<std::pair<int32_t, std::optional<int32_t>>> calls;
    // The result is taken inside the callback, while the reply it refers to is at hand. Error and
    // result are kept together for the check after all five calls.
    auto record = [&](NetBuffer& reply, int32_t err, bool) { calls.emplace_back(err, PetStorage::ResultOf(reply, err)); };
    // Unset means that no callback has run yet, which a plain bool could not tell from a refused
    // list.
    std::optional<bool> loaded;
    auto list = [&](NetBuffer& reply, int32_t err, bool) { loaded = PetStorage::ReadListReply(reply, err); };
    Pets().SendGetAllPetsData(list);
    ASSERT_TRUE(Pump([&] { return loaded.has_value(); }));
    EXPECT_FALSE(*loaded);
    EXPECT_NE(Pets().GetPetProp(5), nullptr) << "a non-zero result keeps the content";
    // Without the reset the next Pump would end at once on the previous answer.
    loaded.reset();
    Pets().SendGetAllPetsData(list);
    ASSERT_TRUE(Pump([&] { return loaded.has_value(); }));
    EXPECT_TRUE(*loaded);
    EXPECT_EQ(Pets().GetPetProp(5), nullptr);
    EXPECT_EQ(Pets().GetEquipPet(PetEquipSlotType::Help), 8u);

    // The requests go out without waiting for replies, so their order here must be the order of
    // the script. Help travels as slot 1 and Equip as slot 0.
    Pets().SendEquip(8, PetEquipSlotType::Help, record);
    Pets().SendUnequip(PetEquipSlotType::Equip, record);
    Pets().SendUpLevel(8, {}, record);
    Pets().SendUpLevel(8, {3, 4}, record);
    Pets().SendEvolution(8, record);
    std::optional<uint32_t> used;
    Pets().SendGetPetDurable(8, [&](NetBuffer& reply, int32_t err, bool) {
        // ResultOf must run first: it takes the i32 off the reply, which leaves the u32 250 as the
        // next value to read.
        if (PetStorage::ResultOf(reply, err) == 0) used = reply.Read<uint32_t>();
    });
    ASSERT_TRUE(Pump([&] { return calls.size() == 5 && used; })) << Frames();
    EXPECT_EQ(*used, 250u);
    for (const auto& [err, result] : calls) EXPECT_EQ(result, std::optional<int32_t>(0));

    loaded.reset();
    Pets().SendGetAllPetsData(list);
    ASSERT_TRUE(Pump([&] { return loaded.has_value(); }));
    EXPECT_FALSE(*loaded);
    EXPECT_NE(Pets().GetPetProp(8), nullptr) << "an RPC error keeps the content";
    // The start value -1 lies below the awaited range, so the wait ends only when the callback has
    // stored an error code.
    int32_t dropped = -1;
    Pets().SendGetAllPetsData([&](NetBuffer&, int32_t err, bool) { dropped = err; });
    ASSERT_TRUE(Pump([&] { return dropped >= 0; }));
    EXPECT_EQ(dropped, 2) << "the dropped connection still calls back";
    EXPECT_NE(Pets().GetPetProp(8), nullptr);
    EXPECT_TRUE(peer->Finish()) << peer->Output();
}

} // namespace
} // namespace pettest
