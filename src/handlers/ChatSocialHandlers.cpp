#include "handlers/ChatSocialHandlers.h"

#include <string>

#include "hud/notices/PublicNoticeMgr.h"
#include "hud/notices/ScrollingNewsForm.h"
#include "net/GameOpcode.h"
#include "ui/MessageManager.h"

void ChatSocialHandlers::Register(PacketHandlerTable& table) {
    table.Register(GAME_OPCODE::SMSG_SYSTEM_MESSAGE, &ChatSocialHandlers::HandleSystemMessage);
    table.Register(GAME_OPCODE::SMSG_SYSTEM_MESSAGE4S, &ChatSocialHandlers::HandleSystemMessage4S);
    table.Register(GAME_OPCODE::SMSG_SEND_NOTICE, &ChatSocialHandlers::HandleSendNotice);
    table.Register(GAME_OPCODE::SMSG_SEND_CUSTOM_NOTICE, &ChatSocialHandlers::HandleSendCustomNotice);
}

SessionHandleStatus ChatSocialHandlers::HandleSystemMessage(NetPacketPtr& pck) {
    auto channel = pck->Read<int8_t>();
    auto flags = pck->Read<uint32_t>();
    auto msgId = pck->Read<uint32_t>();
    MessageManager::Instance().HandlerSetSystemMessage(channel, flags, msgId, std::string(), pck.get());
    return SessionHandleStatus::SessionHandleSuccess;
}

SessionHandleStatus ChatSocialHandlers::HandleSystemMessage4S(NetPacketPtr& pck) {
    auto channel = static_cast<int8_t>(pck->Read<uint32_t>() & 0xFF);
    auto flags = pck->Read<uint32_t>();
    auto msg = pck->Read<std::string>();
    MessageManager::Instance().HandlerSetSystemMessage(channel, flags, 0, msg, pck.get());
    return SessionHandleStatus::SessionHandleSuccess;
}

SessionHandleStatus ChatSocialHandlers::HandleSendNotice(NetPacketPtr& pck) {
    auto id = pck->Read<uint32_t>();
    PublicNoticeMgr::Instance().CheckPublicNoticeServer(id, *pck);
    PublicNoticeMgr::Instance().CheckPublicNoticePlayer(id, *pck);
    return SessionHandleStatus::SessionHandleSuccess;
}

SessionHandleStatus ChatSocialHandlers::HandleSendCustomNotice(NetPacketPtr& pck) {
    auto text = pck->Read<std::string>();
    if (ScrollingNewsForm* news = ScrollingNewsForm::Instance()) news->AddGMNoticeData(text);
    return SessionHandleStatus::SessionHandleSuccess;
}
