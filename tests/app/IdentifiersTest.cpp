/*
 * Checks how the identifier types pack their parts into 64 bits, and how player ids are built and
 * converted for the game server.
 */
#include <gtest/gtest.h>

#include "app/InstGUID.h"
#include "app/ObjGUID.h"
#include "app/SIDUID.h"

TEST(Identifiers, PartsAndForms) {
    // SID takes the top 16 bits, TID the next 16 and UID the low 32.
    ObjGUID g(0x0001000A00000005ull);
    EXPECT_EQ(g.SID(), 1);
    EXPECT_EQ(g.TID(), 10);
    EXPECT_EQ(g.UID(), 5u);
    EXPECT_EQ(g.High(), 0x0001000Au);
    EXPECT_EQ(g.ToString(), " SID : 1 TID : 10 UID : 5");
    EXPECT_EQ(ObjGUID::MakeGuid(1, 10, 5), g);

    InstGUID i = InstGUID::MakeInstGuid(3, 7, 0xFFFFFFFF);
    EXPECT_EQ(i.value, 0x00030007FFFFFFFFull);
    // A UID of 0xFFFFFFFF matches any UID, so 12 passes here, while 13 fails below.
    EXPECT_TRUE(InstGUID::MakeInstGuid(3, 7, 12).IsEqual(3, 7, 0xFFFFFFFF));
    EXPECT_FALSE(InstGUID::MakeInstGuid(3, 7, 12).IsEqual(3, 7, 13));

    // Here the order is reversed: SID 2 is in the low half and UID 9 in the high half.
    EXPECT_EQ(SIDUID(2, 9).sidUID, 0x0000000900000002ull);
}

TEST(Identifiers, PlayerIdFromItsLowGuidAndTheGameServerForm) {
    ObjGUID player = ObjGUID::GetGuidFromLowGuid4Player(123456);
    EXPECT_EQ(player.TID(), 10);
    EXPECT_EQ(player.UID(), 123456u);
    EXPECT_EQ(player.SID(), 0);
    EXPECT_NE(player, ObjGUID::ObjGUID_NULL);

    // The local player's type is a player's on the game server; other ids are unchanged.
    EXPECT_EQ(ObjGUID::MakeGuid(3, 13, 9).GetGuid4Gs(), ObjGUID::MakeGuid(3, 10, 9));
    EXPECT_EQ(ObjGUID::MakeGuid(3, 10, 9).GetGuid4Gs(), ObjGUID::MakeGuid(3, 10, 9));
    EXPECT_EQ(ObjGUID::MakeGuid(3, 9, 9).GetGuid4Gs(), ObjGUID::MakeGuid(3, 9, 9));
    EXPECT_EQ(ObjGUID::ObjGUID_NULL.GetGuid4Gs(), ObjGUID::ObjGUID_NULL);
}
