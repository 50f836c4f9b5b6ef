// The map windows' requests: the phantom-temple players, the teleport favourites and the
// teleport to a destination of the transmit table.
#pragma once

#include "net/NetMessage.h"

// 714, a request with an empty body; the reply lists the players of the phantom temple.
struct CMsgPhantomTempleQueryMemberDetail : NetMessage {
#define CMSGPHANTOMTEMPLEQUERYMEMBERDETAIL_FIELDS(F)
    NET_MESSAGE(CMsgPhantomTempleQueryMemberDetail, CMSG_PHANTOMTEMPLE_QUERY_MEMBER_DETAIL,
                CMSGPHANTOMTEMPLEQUERYMEMBERDETAIL_FIELDS)
};

struct PhantomTempleMemberDetailReply : NetMessage {
    struct Player : NetMessage {
#define PHANTOMTEMPLEPLAYER_FIELDS(F) \
    F(objGUID, objguid)                \
    F(playerName, string)              \
    F(x, f32)                          \
    F(z, f32)                          \
    F(playerTeamSide, i32)
        NET_RECORD(Player, PHANTOMTEMPLEPLAYER_FIELDS)
    };
#define PHANTOMTEMPLEMEMBERDETAILREPLY_FIELDS(F) \
    F(markedPlayer, objguid)                      \
    F(players, rest<Player>)
    NET_RECORD(PhantomTempleMemberDetailReply, PHANTOMTEMPLEMEMBERDETAILREPLY_FIELDS)
};

// 755, a request with an empty body; the reply holds u16 teleport ids up to its end.
struct CMsgGetTeleportFavoriteList : NetMessage {
#define CMSGGETTELEPORTFAVORITELIST_FIELDS(F)
    NET_MESSAGE(CMsgGetTeleportFavoriteList, CMSG_GET_TELEPORT_FAVORITE_LIST, CMSGGETTELEPORTFAVORITELIST_FIELDS)
};
struct TeleportFavoriteListReply : NetMessage {
#define TELEPORTFAVORITELISTREPLY_FIELDS(F) F(ids, rest<u16>)
    NET_RECORD(TeleportFavoriteListReply, TELEPORTFAVORITELISTREPLY_FIELDS)
};

// 756, one-way: the whole favourite list. The count is a signed byte on the wire; senders keep
// it below 128, where it is the same byte as an unsigned one.
struct CMsgSaveTeleportFavoriteList : NetMessage {
#define CMSGSAVETELEPORTFAVORITELIST_FIELDS(F) F(ids, list<u16, u8>)
    NET_MESSAGE(CMsgSaveTeleportFavoriteList, CMSG_SAVE_TELEPORT_FAVORITE_LIST, CMSGSAVETELEPORTFAVORITELIST_FIELDS)
};

// 132, one-way: teleports the hero to a destination of the transmit table.
struct CMsgTeleportDestination : NetMessage {
#define CMSGTELEPORTDESTINATION_FIELDS(F) \
    F(transmitID, u32)                    \
    F(isByQuest, bool)
    NET_MESSAGE(CMsgTeleportDestination, CMSG_TELEPORT_DESTINATION, CMSGTELEPORTDESTINATION_FIELDS)
};

// Every message above, for the checks that run over all declared messages.
using MapMessageTypes = netmsg::TypeList<CMsgPhantomTempleQueryMemberDetail, PhantomTempleMemberDetailReply,
                                         PhantomTempleMemberDetailReply::Player, CMsgGetTeleportFavoriteList,
                                         TeleportFavoriteListReply, CMsgSaveTeleportFavoriteList,
                                         CMsgTeleportDestination>;
