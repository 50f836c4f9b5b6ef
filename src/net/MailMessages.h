// The mail box requests: opcode 59 with its request kind first, and the name search the
// compose windows use (359). The count request (kind 0) is sent as the hero enters the world
// (WorldEntryMessages.h).
#pragma once

#include "net/NetMessage.h"

// 59 of kinds 1 (LIST_SOMES, no ids), 2 (GET_ATTACHMENT), 3 (VIEW_DETAIL) and 5
// (DELETE_ORDER): the kind, then the mail ids as u32 to the end, no count.
struct CMsgMailRequest : NetMessage {
#define CMSGMAILREQUEST_FIELDS(F) \
    F(kind, i32)                  \
    F(ids, rest<u32>)
    NET_MESSAGE(CMsgMailRequest, CMSG_MAIL, CMSGMAILREQUEST_FIELDS)
};

// An item a written mail carries: its item type and count.
struct MailItemInfo : NetMessage {
#define MAILITEMINFO_FIELDS(F) \
    F(id, u32)                 \
    F(num, u32)
    NET_RECORD(MailItemInfo, MAILITEMINFO_FIELDS)
};

// 59 of kind 4 (WRITE_ORDER): the recipients by the low 32 bits of their ids, the items, the
// subject, the body and the recipient by name.
struct CMsgMailWrite : NetMessage {
#define CMSGMAILWRITE_FIELDS(F)         \
    F(kind, i32)                        \
    F(recipients, list<u32, u16>)       \
    F(items, list<MailItemInfo, u16>)   \
    F(mailSubject, string)              \
    F(mailBody, string)                 \
    F(playerName, string)
    NET_MESSAGE(CMsgMailWrite, CMSG_MAIL, CMSGMAILWRITE_FIELDS)
};

// 359, a request: the id of the player of that name; the reply is {ObjGUID}, the null id
// when there is no such player.
struct CMsgSocialGetGuidByName : NetMessage {
#define CMSGSOCIALGETGUIDBYNAME_FIELDS(F) F(name, string)
    NET_MESSAGE(CMsgSocialGetGuidByName, CMSG_SOCIAL_GET_GUID_BY_NAME, CMSGSOCIALGETGUIDBYNAME_FIELDS)
};

struct SocialGuidByNameReply : NetMessage {
#define SOCIALGUIDBYNAMEREPLY_FIELDS(F) F(guid, objguid)
    NET_RECORD(SocialGuidByNameReply, SOCIALGUIDBYNAMEREPLY_FIELDS)
};

// Every message above, for the checks that run over all declared messages.
using MailMessageTypes = netmsg::TypeList<CMsgMailRequest, MailItemInfo, CMsgMailWrite, CMsgSocialGetGuidByName,
                                          SocialGuidByNameReply>;
