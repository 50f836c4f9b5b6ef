// The chat requests of the game session.
#include "net/ChatMessages.h"
#include "net/GameSession.h"

void GameSession::SendChatMsg(ChatDef::ChannelType channelType, ObjGUID toGuid, const std::string& chatMsg,
                              const NetBuffer* chatArgs) {
    CMsgChatMessage request;
    request.channel = static_cast<int8_t>(channelType);
    request.toGuid = toGuid;
    request.chatMsg = chatMsg;
    if (chatArgs) {
        const uint8_t* args = chatArgs->Data() + chatArgs->GetPosition();
        request.chatArgs.assign(args, args + chatArgs->ReadableSize());
    }
    SendMessage(request);
}
