// The teleport and quest requests of the hero's auto-way round-trip and refuse their
// truncations; the teleport-path reply is read in whole 32-byte hops only.
#include <gtest/gtest.h>

#include "control/hero/TeleportMessages.h"
#include "features/quests/QuestRequestMessages.h"
#include "net/DeclaredMessageTest.h"

namespace teleportmessagestest {
// Runs the shared declared-message tests over two lists of request types, then checks the path
// reply against hand-built bodies. PathBody writes a body field by field, with surplus bytes on
// demand, and the tests feed it to TeleportPathReply::Read. A refusal comes back as an empty
// optional with the reason in the error text.
DECLARED_MESSAGE_TESTS(Teleport, TeleportMessageTypes)
} // namespace teleportmessagestest

namespace questrequestmessagestest {
DECLARED_MESSAGE_TESTS(QuestRequest, QuestRequestMessageTypes)
} // namespace questrequestmessagestest

namespace {

// The two numbers after the flag are written only for a found path, so a reply without a path is
// the flag alone. Hop i carries object id 40 + i and map 5 + i, which lets a test see that the
// hops come back in order.
NetBuffer PathBody(bool found, int hops, int extraBytes) {
    NetBuffer body;
    body.Write(found);
    if (found) {
        body.Write(uint32_t{1});
        body.Write(uint32_t{5});
    }
    for (int i = 0; i < hops; ++i) {
        QuestNavRecord hop;
        hop.objType = 2;
        hop.objID = static_cast<uint32_t>(40 + i);
        hop.instGuid = InstGUID::MakeInstGuid(1, static_cast<uint16_t>(5 + i), 0xFFFFFFFFu);
        hop.tgtPos = {static_cast<float>(i), 0, 1};
        hop.keepDist = 0.5f;
        hop.Write(body);
    }
    for (int i = 0; i < extraBytes; ++i) body.Write(uint8_t{7});
    return body;
}

} // namespace

TEST(TeleportPathReply, HopsAreReadInOrderAndOnlyWholeOnesAreAccepted) {
    struct Case {
        const char* name;
        bool found;
        int hops, extra;
        bool accepted;
    };
    // With two hops, 31 surplus bytes are one short of a third hop, the largest remainder that can
    // occur.
    const Case cases[] = {
        {"no path, nothing after the flag", false, 0, 0, true},
        {"a path without hops", true, 0, 0, true},
        {"three hops", true, 3, 0, true},
        {"one byte over", true, 1, 1, false},
        {"31 bytes over", true, 2, 31, false},
        {"a lone partial hop", true, 0, 12, false},
    };
    for (const Case& c : cases) {
        NetBuffer body = PathBody(c.found, c.hops, c.extra);
        std::string error;
        std::optional<TeleportPathReply> reply = TeleportPathReply::Read(body, error);
        // The assertion stops the test on a mismatch, because the checks below dereference the
        // reply.
        ASSERT_EQ(reply.has_value(), c.accepted) << c.name << ": " << error;
        if (!reply) {
            EXPECT_NE(error.find(std::to_string(c.extra) + " bytes after the last whole hop"), std::string::npos) << c.name;
            continue;
        }
        EXPECT_EQ(reply->found, c.found) << c.name;
        ASSERT_EQ(reply->hops.size(), static_cast<size_t>(c.hops)) << c.name;
        for (int i = 0; i < c.hops; ++i) {
            EXPECT_EQ(reply->hops[static_cast<size_t>(i)].objID, static_cast<uint32_t>(40 + i)) << c.name;
            EXPECT_EQ(reply->hops[static_cast<size_t>(i)].instGuid.MAPID(), static_cast<uint32_t>(5 + i)) << c.name;
        }
    }
}

// The body ends after the first of the two numbers that follow a true flag, so the map number is
// absent.
TEST(TeleportPathReply, AFoundPathCutBeforeItsMapIsRefused) {
    NetBuffer body;
    body.Write(true);
    body.Write(uint32_t{1});
    std::string error;
    EXPECT_FALSE(TeleportPathReply::Read(body, error));
    EXPECT_FALSE(error.empty());
}
