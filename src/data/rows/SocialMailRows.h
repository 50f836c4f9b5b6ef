// The social side: entries of the five social lists, the server's social record of a
// character, intimacy levels, the mail record with its derived and attachment forms, and
// the goals a team can choose.
#pragma once

#include "data/rows/RowFamily.h"

// ---- social list entries (the codec form is that of the server's tables; the list
// messages carry the fields one by one)

class social_friend : public RowRecord {
#define SOCIAL_FRIEND_FIELDS(F) \
    F(characterId, uint32)      \
    F(friendId, uint32)         \
    F(createTime, int64)        \
    F(friendlyVal, uint64)
    ROW_RECORD(social_friend, SOCIAL_FRIEND_FIELDS)
    ROW_PLAIN_TABLE("social_friend")
};

class social_ignore : public RowRecord {
#define SOCIAL_IGNORE_FIELDS(F) \
    F(characterId, uint32)      \
    F(ignoreId, uint32)         \
    F(createTime, int64)
    ROW_RECORD(social_ignore, SOCIAL_IGNORE_FIELDS)
    ROW_PLAIN_TABLE("social_ignore")
};

class social_foe : public RowRecord {
#define SOCIAL_FOE_FIELDS(F) \
    F(characterId, uint32)   \
    F(foeId, uint32)         \
    F(createTime, int64)
    ROW_RECORD(social_foe, SOCIAL_FOE_FIELDS)
    ROW_PLAIN_TABLE("social_foe")
};

class social_apply : public RowRecord {
#define SOCIAL_APPLY_FIELDS(F) \
    F(characterId, uint32)     \
    F(applyId, uint32)         \
    F(createTime, int64)
    ROW_RECORD(social_apply, SOCIAL_APPLY_FIELDS)
    ROW_PLAIN_TABLE("social_apply")
};

// One line of a private chat; chatArgs: the encoded argument objects of the line.
class social_chat : public RowRecord {
#define SOCIAL_CHAT_FIELDS(F) \
    F(characterId, uint32)    \
    F(chatId, uint32)         \
    F(createTime, int64)      \
    F(chatText, string)       \
    F(chatArgs, bytes)        \
    F(isSender, bool)
    ROW_RECORD(social_chat, SOCIAL_CHAT_FIELDS)
    ROW_PLAIN_TABLE("social_chat")
};

// ---- intimacy

// An intimacy level beginning at FriendShipValue (found by reverse lower bound).
class FriendShip : public RowRecord {
#define FRIENDSHIP_FIELDS(F)   \
    F(FriendShipValue, uint32) \
    F(Lv, uint32)              \
    F(ExpFactor, uint32)
    ROW_RECORD(FriendShip, FRIENDSHIP_FIELDS)
    ROW_TABLE("auto_FriendShip", Sort, FriendShipValue)
};

// Intimacy gained by a kind of action; not loaded by the client.
class GetFriendShip : public RowRecord {
#define GETFRIENDSHIP_FIELDS(F) \
    F(Id, uint32)               \
    F(FriendShip, uint32)
    ROW_RECORD(GetFriendShip, GETFRIENDSHIP_FIELDS)
    ROW_TABLE("auto_GetFriendShip", Hash, Id)
};

// The server's social record of a character; never loaded nor decoded by the client.
class inst_social_char : public RowRecord {
#define INST_SOCIAL_CHAR_FIELDS(F) \
    F(playerId, uint32)            \
    F(isDeleted, bool)             \
    F(lastServerMailID, uint32)    \
    F(banChatExpireTime, int64)    \
    F(banLoginExpireTime, int64)   \
    F(guildContrib, int64)         \
    F(guildSilver, int64)          \
    F(guildQuitTime, int64)        \
    F(guildQuitCause, int8)        \
    F(campScore, int64)
    ROW_RECORD(inst_social_char, INST_SOCIAL_CHAR_FIELDS)
    ROW_TABLE("inst_social_char", Hash, playerId)
};

// ---- mail

// One mail of the mail list. mailType 0 a player's mail, 1 and 2 system mails; mailFlags
// bit 0 / bit 1: subject / body is a template with arguments. mailCheques: packed text of
// (cheque type, amount) as two int32; mailItems: packed text of one item record each.
class inst_mail : public RowRecord {
#define INST_MAIL_FIELDS(F)          \
    F(mailID, uint32)                \
    F(mailType, uint32)              \
    F(mailFlags, uint32)             \
    F(mailSender, uint32)            \
    F(mailReceiver, uint32)          \
    F(mailDeliverTime, int64)        \
    F(mailExpireTime, int64)         \
    F(mailSubject, string)           \
    F(mailBody, string)              \
    F(mailCheques, list<string>)     \
    F(mailItems, list<string>)       \
    F(isGetAttachment, bool)         \
    F(isViewDetail, bool)
    ROW_RECORD(inst_mail, INST_MAIL_FIELDS)
    ROW_TABLE("inst_mail", Hash, mailID)
};

// The server's mail with its target time: the inst_mail fields first. Never decoded by
// the client.
class inst_mail_s : public inst_mail {
#define INST_MAIL_S_FIELDS(F) F(mailTargetTime, uint8)
    ROW_DERIVED_RECORD(inst_mail_s, inst_mail, INST_MAIL_S_FIELDS)
};

// The attachments of a mail alone (the table name of inst_mail); never loaded nor decoded
// by the client.
class InstMailAttachment : public RowRecord {
#define INSTMAILATTACHMENT_FIELDS(F) \
    F(mailID, uint32)                \
    F(mailCheques, list<string>)     \
    F(mailItems, list<string>)
    ROW_RECORD(InstMailAttachment, INSTMAILATTACHMENT_FIELDS)
    ROW_TABLE("inst_mail", Hash, mailID)
};

// ---- team goals

// A goal a team can set; offered to heroes of at least level_limit.
class team_target_flag : public RowRecord {
#define TEAM_TARGET_FLAG_FIELDS(F) \
    F(id, uint32)                  \
    F(category, uint32)            \
    F(level_limit, uint32)         \
    F(Guild_limit, uint32)
    ROW_RECORD(team_target_flag, TEAM_TARGET_FLAG_FIELDS)
    ROW_TABLE("auto_team_target_flag", Hash, id)
};
