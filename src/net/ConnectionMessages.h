// The messages of the connection itself: ping and pong, the server's clock, the kick, the
// login and its reply, and the character list and character login requests.
#pragma once

#include "net/NetMessage.h"

// 1: the client's wall clock, every 3 s.
struct CMsgPing : NetMessage {
#define CMSGPING_FIELDS(F) F(clientMs, i64)
    NET_MESSAGE(CMsgPing, CMSG_PING, CMSGPING_FIELDS)
};

// 2: the answer to a ping, the server's wall clock.
struct SMsgPong : NetMessage {
#define SMSGPONG_FIELDS(F) F(serverMs, i64)
    NET_MESSAGE(SMsgPong, SMSG_PONG, SMSGPONG_FIELDS)
};

// 3: the server's time zone and start time.
struct SMsgSyncTime : NetMessage {
#define SMSGSYNCTIME_FIELDS(F)     \
    F(offsetSeconds, i32)          \
    F(serverStartSeconds, i64)
    NET_MESSAGE(SMsgSyncTime, SMSG_SYNC_TIME, SMSGSYNCTIME_FIELDS)
};

// 8: the server ends the connection; reason 51 lets the client come back.
struct SMsgKick : NetMessage {
#define SMSGKICK_FIELDS(F) F(reason, u32)
    NET_MESSAGE(SMsgKick, SMSG_KICK, SMSGKICK_FIELDS)
};

// 9: the login, as soon as the connection is up. `token` is the reconnect token when the
// client holds one (tokenWasSent), else the account token: both travel as u16 count + bytes.
struct CMsgMmorpgLogin : NetMessage {
#define CMSGMMORPGLOGIN_FIELDS(F)     \
    F(deviceModel, string)            \
    F(operatingSystem, string)        \
    F(graphicsDeviceName, string)     \
    F(graphicsDeviceVersion, string)  \
    F(language, i32)                  \
    F(gsID, u32)                      \
    F(acct, u32)                      \
    F(token, secret<string>)          \
    F(tokenWasSent, bool)
    NET_MESSAGE(CMsgMmorpgLogin, CMSG_MMORPG_LOGIN, CMSGMMORPGLOGIN_FIELDS)
};

// 10: the login reply; the reconnect token is kept whatever the error.
struct SMsgMmorpgLoginResp : NetMessage {
#define SMSGMMORPGLOGINRESP_FIELDS(F)  \
    F(unused, u32)                     \
    F(err, i32)                        \
    F(text, string)                    \
    F(reconnectToken, secret<bytes>)
    NET_MESSAGE(SMsgMmorpgLoginResp, SMSG_MMORPG_LOGIN_RESP, SMSGMMORPGLOGINRESP_FIELDS)
};

// 18: asks for the account's characters on this server (answered by 19).
struct CMsgCharacterList : NetMessage {
#define CMSGCHARACTERLIST_FIELDS(F)
    NET_MESSAGE(CMsgCharacterList, CMSG_CHARACTER_LIST, CMSGCHARACTERLIST_FIELDS)
};

// 22: leaves the world for the character selection (one-way; the server answers 23).
// The opcode is this project's choice.
struct CMsgCharacterLogout : NetMessage {
#define CMSGCHARACTERLOGOUT_FIELDS(F)
    NET_MESSAGE(CMsgCharacterLogout, CMSG_CHARACTER_LOGOUT, CMSGCHARACTERLOGOUT_FIELDS)
};

// 20: enters the world with one of the account's characters.
struct CMsgCharacterLogin : NetMessage {
#define CMSGCHARACTERLOGIN_FIELDS(F) F(playerID, u32)
    NET_MESSAGE(CMsgCharacterLogin, CMSG_CHARACTER_LOGIN, CMSGCHARACTERLOGIN_FIELDS)
};

// 16: deletes one of the account's characters (answered by 17).
struct CMsgCharacterDelete : NetMessage {
#define CMSGCHARACTERDELETE_FIELDS(F) F(playerID, u32)
    NET_MESSAGE(CMsgCharacterDelete, CMSG_CHARACTER_DELETE, CMSGCHARACTERDELETE_FIELDS)
};

// 25: asks whether a character may be created (answered by 26).
struct CMsgCharacterCreateCheck : NetMessage {
#define CMSGCHARACTERCREATECHECK_FIELDS(F)
    NET_MESSAGE(CMsgCharacterCreateCheck, CMSG_CHARACTER_CREATE_CHECK, CMSGCHARACTERCREATECHECK_FIELDS)
};

// 879: the delete-reset state of a character (RPC; the reply carries an i64 Unix time).
struct CMsgGetDeleteResetCharacterState : NetMessage {
#define CMSGGETDELETERESETCHARACTERSTATE_FIELDS(F) F(playerID, u32)
    NET_MESSAGE(CMsgGetDeleteResetCharacterState, CMSG_GET_DELETE_RESET_CHARACTER_STATE,
                CMSGGETDELETERESETCHARACTERSTATE_FIELDS)
};

// Every message above, for the checks that run over all declared messages.
using ConnectionMessageTypes = netmsg::TypeList<CMsgPing, SMsgPong, SMsgSyncTime, SMsgKick, CMsgMmorpgLogin,
                                                SMsgMmorpgLoginResp, CMsgCharacterList, CMsgCharacterLogin,
                                                CMsgCharacterDelete, CMsgCharacterCreateCheck,
                                                CMsgGetDeleteResetCharacterState, CMsgCharacterLogout>;
