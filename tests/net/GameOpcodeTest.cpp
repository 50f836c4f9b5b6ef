// The opcode list: both ends of it, the count, and the names the look-up gives.
#include <gtest/gtest.h>

#include <string>

#include "net/GameOpcode.h"

namespace {

TEST(GameOpcode, NamesAndNumbersAtBothEndsAndTheCount) {
    struct Case {
        GAME_OPCODE opcode;
        uint16_t number;
        const char* name;
    };
    for (const Case& c : {Case{GAME_OPCODE::CSMSG_NONE, 0, "CSMSG_NONE"}, Case{GAME_OPCODE::CMSG_PING, 1, "CMSG_PING"},
                          Case{GAME_OPCODE::SMSG_PONG, 2, "SMSG_PONG"},
                          Case{GAME_OPCODE::SMSG_SYNC_TIME, 3, "SMSG_SYNC_TIME"},
                          Case{GAME_OPCODE::SMSG_CANCEL_BET_RESP, 874, "SMSG_CANCEL_BET_RESP"},
                          Case{GAME_OPCODE::CMSG_GET_DELETE_RESET_CHARACTER_STATE, 879,
                               "CMSG_GET_DELETE_RESET_CHARACTER_STATE"},
                          Case{GAME_OPCODE::SMSG_EAGLE_CHANGE_ACTION_RESP, 880, "SMSG_EAGLE_CHANGE_ACTION_RESP"}}) {
        EXPECT_EQ(static_cast<uint16_t>(c.opcode), c.number) << c.name;
        ASSERT_NE(GameOpcodeName(c.number), nullptr) << c.name;
        EXPECT_STREQ(GameOpcodeName(c.number), c.name);
    }
    EXPECT_EQ(static_cast<int>(GAME_OPCODE::CSMSG_COUNT), 881);
    int named = 0;
    for (int op = 0; op <= 0xFFFF; ++op) named += GameOpcodeName(static_cast<uint16_t>(op)) != nullptr;
    EXPECT_EQ(named, 687);  // with the project's own CMSG_CHARACTER_LOGOUT (22), the title claim (482), the
                            // siege guild-name request (798), the duel quit (827), the teleport
                            // favourites (755, 756), the automatic repair (851), the two offline
                            // hang-up requests (857, 858), the quest navigation query (120), the
                            // spell learn (425), the item discard (95), the item-pet
                            // requests (737 to 741, 744), the
                            // guild requests 233, 249, 259, 261, 269, 281 and 283, the store requests
                            // (290, 291, 292, 498, 599) and the activity requests
                            // 367, 368, 372, 373 and 374, the eidolon requests
                            // 457 to 472, the Red Fortress leave (713), the siege and
                            // devil-land requests (788 to 793, 801 to 805) and the
                            // player-kill mode change (139) and the application removal (356),
                            // and the VIP gift box (363) and show-VIP switch (607),
                            // and the arena requests (388, 389, 391, 392, 394, 398 to 400),
                            // the achievement claim (586), the hosting requests 576, 578 and 583
                            // and the team list, disband and teleport requests (197, 215, 230)
                            // and the other player's equipment request (632)
                            // and the lucky-draw wheel's requests (836 to 839)
                            // and the maze (757, 758, 768) and refine tower (774 to 776) requests
                            // and the duel-field challenge (823)
    EXPECT_EQ(GameOpcodeName(4), nullptr) << "a gap in the numbers";
    EXPECT_STREQ(GameOpcodeName(22), "CMSG_CHARACTER_LOGOUT");
    EXPECT_EQ(GameOpcodeName(881), nullptr) << "the count has no name";
}

} // namespace
