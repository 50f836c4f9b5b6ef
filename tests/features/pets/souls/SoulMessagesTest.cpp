// The element-soul, amulet-hole and stone-exchange requests round-trip, refuse their
// truncations and keep their wire layouts.
#include <gtest/gtest.h>

#include "features/pets/souls/SoulMessages.h"
#include "net/DeclaredMessageTest.h"
#include "net/MessageSamples.h"

namespace soulmessagestest {
DECLARED_MESSAGE_TESTS(Soul, SoulMessageTypes)
} // namespace soulmessagestest

TEST(SoulMessageLayout, ForgeOfStageThreeWithTheProtectiveItemIsSevenBytes) {
    CMsgElementForge forge;
    forge.slot = 0x01020304u;
    forge.stageIndex = 2;
    forge.lucky = false;
    forge.protective = true;
    // The slot takes four bytes with the lowest first, and the stage index and the two flags take
    // one each: 4 + 1 + 1 + 1 = 7. The index counts from 0, so stage three is sent as 2.
    EXPECT_EQ(nettest::Encode(forge), (std::vector<uint8_t>{4, 3, 2, 1, 2, 0, 1}));
    EXPECT_EQ(static_cast<int>(CMsgElementForge::kOpcode), 681);
}

TEST(SoulMessageLayout, AmuletRequestsCarryTheirFieldsInOrder) {
    CMsgAmuletRemove remove;
    remove.slotType = 1;
    remove.slot = 7;
    remove.holeId = 2;
    remove.isUse = true;
    // Three 32-bit fields and a one-byte flag make 13 bytes. The inlay below has four 32-bit
    // fields and no flag, so 16.
    EXPECT_EQ(nettest::Encode(remove), (std::vector<uint8_t>{1, 0, 0, 0, 7, 0, 0, 0, 2, 0, 0, 0, 1}));
    CMsgAmuletInlay inlay;
    inlay.slotType = 1;
    inlay.slot = 7;
    inlay.holeId = 3;
    inlay.ertlSlot = 0;
    EXPECT_EQ(nettest::Encode(inlay).size(), 16u);
    EXPECT_EQ(static_cast<int>(CMsgElementResilve::kOpcode), 850);
}

TEST(SoulMessageLayout, StoneExchangeCarriesTheNpcThenTheRowId) {
    CMsgExchangeEvolutionStone exchange;
    exchange.npcGuid = ObjGUID(0x0102030405060708ull);
    exchange.id = 0x80000005u;
    // Eight guid bytes come first, then four for the id, both lowest byte first. 0x80000005 ends
    // in 0x80, so the top bit of an id above 2^31 survives.
    EXPECT_EQ(nettest::Encode(exchange), (std::vector<uint8_t>{8, 7, 6, 5, 4, 3, 2, 1, 5, 0, 0, 0x80}));
    EXPECT_EQ(static_cast<int>(CMsgExchangeEvolutionStone::kOpcode), 770);
}
