// The chat and friend requests of the game session.
#include "net/ChatMessages.h"
#include "net/GameSession.h"

void GameSession::SendChatMsg(ChatDef::ChannelType channelType, ObjGUID toGuid, const std::string& chatMsg,
                              const NetBuffer* chatArgs) {
    CMsgChatMessage request;
    // The channel goes out as one signed byte, so a channel value has to lie between -128 and 127
    // to arrive unchanged.
    request.channel = static_cast<int8_t>(channelType);
    request.toGuid = toGuid;
    request.chatMsg = chatMsg;
    // A null chatArgs is a normal case: the message then leaves with the argument bytes as the
    // request was built, and the text is still sent.
    if (chatArgs) {
        // Copying starts at the read position, not at the start of the buffer. With position 4 and
        // 10 readable bytes, bytes 4 to 13 are sent. The bytes are copied into the request, and
        // this code does not move the caller's position.
        const uint8_t* args = chatArgs->Data() + chatArgs->GetPosition();
        request.chatArgs.assign(args, args + chatArgs->ReadableSize());
    }
    SendMessage(request);
}

// Accepting and refusing use the same message; the accept flag alone tells them apart.
void GameSession::SendAddFriendRes(bool accept, ObjGUID applicant, SocialAnswer onAnswer) {
    CMsgSocialFriendApplicationRes answer;
    answer.applicant = applicant;
    answer.accept = accept;
    AsyncRPCInvoke(PackMessage(answer), std::move(onAnswer));
}

// These list requests set no fields, so the message type by itself says which list is wanted.
void GameSession::SendGetFriendList(SocialAnswer onReply) { AsyncRPCInvoke(PackMessage(CMsgSocialPullFriend{}), std::move(onReply)); }
void GameSession::SendGetIgnoreList(SocialAnswer onReply) { AsyncRPCInvoke(PackMessage(CMsgSocialPullIgnore{}), std::move(onReply)); }
void GameSession::SendGetFoeList(SocialAnswer onReply) { AsyncRPCInvoke(PackMessage(CMsgSocialPullFoe{}), std::move(onReply)); }
void GameSession::SendGetChatList(SocialAnswer onReply) { AsyncRPCInvoke(PackMessage(CMsgSocialPullChat{}), std::move(onReply)); }
void GameSession::SendGetApplicationList(SocialAnswer onReply) {
    AsyncRPCInvoke(PackMessage(CMsgSocialPullApply{}), std::move(onReply));
}

namespace {
// M cannot be deduced from the argument, so callers name it in angle brackets. It must be
// default-constructible and have a target field that accepts an ObjGUID.
template <class M> M SocialTarget(ObjGUID target) {
    M request;
    request.target = target;
    return request;
}
} // namespace

void GameSession::SendAddFriend(ObjGUID target, SocialAnswer onReply) {
    AsyncRPCInvoke(PackMessage(SocialTarget<CMsgSocialAddFriend>(target)), std::move(onReply));
}

void GameSession::SendRemoveApplication(ObjGUID target, SocialAnswer onReply) {
    AsyncRPCInvoke(PackMessage(SocialTarget<CMsgSocialRemoveApply>(target)), std::move(onReply));
}

void GameSession::SendSearchCharacter(const std::string& text, SocialAnswer onReply) {
    AsyncRPCInvoke(PackMessage(netmsg::Make<CMsgSocialSearchCharacter>(text)), std::move(onReply));
}

void GameSession::SendAddIgnore(ObjGUID target, SocialAnswer onReply) {
    AsyncRPCInvoke(PackMessage(SocialTarget<CMsgSocialAddIgnore>(target)), std::move(onReply));
}

// From here on the callbacks are SocialBody, while the social requests above take SocialAnswer.
// Keep the declared type when copying a sender.
void GameSession::SendRemoveFriend(ObjGUID target, SocialBody onReply) {
    AsyncRPCInvoke(PackMessage(SocialTarget<CMsgSocialRemoveFriend>(target)), std::move(onReply));
}

void GameSession::SendRemoveIgnore(ObjGUID target, SocialBody onReply) {
    AsyncRPCInvoke(PackMessage(SocialTarget<CMsgSocialRemoveIgnore>(target)), std::move(onReply));
}

void GameSession::SendRemoveFoe(ObjGUID target, SocialBody onReply) {
    AsyncRPCInvoke(PackMessage(SocialTarget<CMsgSocialRemoveFoe>(target)), std::move(onReply));
}

void GameSession::SendRemoveChatList(ObjGUID target, SocialBody onReply) {
    AsyncRPCInvoke(PackMessage(SocialTarget<CMsgSocialRemoveChatList>(target)), std::move(onReply));
}

void GameSession::SendGetRecommendList(SocialBody onReply) {
    AsyncRPCInvoke(PackMessage(CMsgSocialRecommendFriend{}), std::move(onReply));
}
