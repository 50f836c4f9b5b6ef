// The chat and friend requests of the game session.
#pragma once

#include "net/NetMessage.h"

// 55: a chat line on a channel. The receiver is the null id unless the line is a whisper;
// after the text come the raw argument records of its links (GameSession::PackChatMsg).
struct CMsgChatMessage : NetMessage {
#define CMSGCHATMESSAGE_FIELDS(F) \
    F(channel, i8)                \
    F(toGuid, objguid)            \
    F(chatMsg, string)            \
    F(chatArgs, rest<u8>)
    NET_MESSAGE(CMsgChatMessage, CMSG_CHAT_MESSAGE, CMSGCHATMESSAGE_FIELDS)
};

// 350, a request: the answer to a friend application.
struct CMsgSocialFriendApplicationRes : NetMessage {
#define CMSGSOCIALFRIENDAPPLICATIONRES_FIELDS(F) \
    F(applicant, objguid)                        \
    F(accept, bool)
    NET_MESSAGE(CMsgSocialFriendApplicationRes, CMSG_SOCIAL_FRIEND_APPLICATION_RES, CMSGSOCIALFRIENDAPPLICATIONRES_FIELDS)
};

// 342 to 346, requests with an empty body: the friend, ignore, foe, recent-chat and sent
// application lists.
#define CMSGSOCIALPULL_FIELDS(F)
struct CMsgSocialPullFriend : NetMessage {
    NET_MESSAGE(CMsgSocialPullFriend, CMSG_SOCIAL_PULL_FRIEND, CMSGSOCIALPULL_FIELDS)
};
struct CMsgSocialPullIgnore : NetMessage {
    NET_MESSAGE(CMsgSocialPullIgnore, CMSG_SOCIAL_PULL_IGNORE, CMSGSOCIALPULL_FIELDS)
};
struct CMsgSocialPullFoe : NetMessage {
    NET_MESSAGE(CMsgSocialPullFoe, CMSG_SOCIAL_PULL_FOE, CMSGSOCIALPULL_FIELDS)
};
struct CMsgSocialPullChat : NetMessage {
    NET_MESSAGE(CMsgSocialPullChat, CMSG_SOCIAL_PULL_CHAT, CMSGSOCIALPULL_FIELDS)
};
struct CMsgSocialPullApply : NetMessage {
    NET_MESSAGE(CMsgSocialPullApply, CMSG_SOCIAL_PULL_APPLY, CMSGSOCIALPULL_FIELDS)
};

// 348 and 356, requests {ObjGUID}: add a friend, remove a received application.
#define CMSGSOCIALTARGET_FIELDS(F) F(target, objguid)
struct CMsgSocialAddFriend : NetMessage {
    NET_MESSAGE(CMsgSocialAddFriend, CMSG_SOCIAL_ADD_FRIEND, CMSGSOCIALTARGET_FIELDS)
};
struct CMsgSocialRemoveApply : NetMessage {
    NET_MESSAGE(CMsgSocialRemoveApply, CMSG_SOCIAL_REMOVE_APPLY, CMSGSOCIALTARGET_FIELDS)
};

// 357, a request {string}: the players whose name matches; the reply holds their records to
// the end.
struct CMsgSocialSearchCharacter : NetMessage {
#define CMSGSOCIALSEARCHCHARACTER_FIELDS(F) F(text, string)
    NET_MESSAGE(CMsgSocialSearchCharacter, CMSG_SOCIAL_SEARCH_CHARACTER, CMSGSOCIALSEARCHCHARACTER_FIELDS)
};

// 352 to 355 and 360, requests {ObjGUID}: ignore a player, remove a friend, an ignored player
// or a foe, delete the private-chat lines with a partner (its reply: u32 result, 0 success).
struct CMsgSocialAddIgnore : NetMessage {
    NET_MESSAGE(CMsgSocialAddIgnore, CMSG_SOCIAL_ADD_IGNORE, CMSGSOCIALTARGET_FIELDS)
};
struct CMsgSocialRemoveFriend : NetMessage {
    NET_MESSAGE(CMsgSocialRemoveFriend, CMSG_SOCIAL_REMOVE_FRIEND, CMSGSOCIALTARGET_FIELDS)
};
struct CMsgSocialRemoveIgnore : NetMessage {
    NET_MESSAGE(CMsgSocialRemoveIgnore, CMSG_SOCIAL_REMOVE_IGNORE, CMSGSOCIALTARGET_FIELDS)
};
struct CMsgSocialRemoveFoe : NetMessage {
    NET_MESSAGE(CMsgSocialRemoveFoe, CMSG_SOCIAL_REMOVE_FOE, CMSGSOCIALTARGET_FIELDS)
};
struct CMsgSocialRemoveChatList : NetMessage {
    NET_MESSAGE(CMsgSocialRemoveChatList, CMSG_SOCIAL_REMOVE_CHAT_LIST, CMSGSOCIALTARGET_FIELDS)
};
// 358, a request with an empty body: the recommended players, their records to the end.
struct CMsgSocialRecommendFriend : NetMessage {
    NET_MESSAGE(CMsgSocialRecommendFriend, CMSG_SOCIAL_RECOMMEND_FRIEND, CMSGSOCIALPULL_FIELDS)
};

// Every message above, for the checks that run over all declared messages.
using ChatMessageTypes = netmsg::TypeList<CMsgChatMessage, CMsgSocialFriendApplicationRes, CMsgSocialPullFriend,
                                          CMsgSocialPullIgnore, CMsgSocialPullFoe, CMsgSocialPullChat,
                                          CMsgSocialPullApply, CMsgSocialAddFriend, CMsgSocialRemoveApply,
                                          CMsgSocialSearchCharacter, CMsgSocialAddIgnore, CMsgSocialRemoveFriend,
                                          CMsgSocialRemoveIgnore, CMsgSocialRemoveFoe, CMsgSocialRemoveChatList,
                                          CMsgSocialRecommendFriend>;
