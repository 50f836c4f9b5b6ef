// The local player's chat shortcuts: lines posted into a channel from buttons and boxes.
#include <memory>

#include "data/DataManager.h"
#include "data/ports/PromptPort.h"
#include "net/GameSession.h"
#include "ui/MessageBox.h"
#include "world/Hero.h"
#include "world/HeroStateHooks.h"

namespace {

// The guild channel without a guild.
constexpr uint64_t kNoGuildText = 400001096;

} // namespace

// A guild line from a hero without a guild is answered with a prompt bubble and never sent. The
// other channels go on to SendChatMessageInternal.
void Hero::SendChatMessageShortcut(const std::string& content, ChatDef::ChannelType sendMsgType, ObjGUID whisperGuid) {
    if (sendMsgType == ChatDef::ChannelType::tGuild && Instance().m_gangId().IsNull()) {
        RunHook(PromptPort::Get().PopPromptBubblingBox, DataManager::GetTextById(kNoGuildText), false);
        return;
    }
    // A server line has no single receiver, so an id passed by the caller is dropped.
    if (sendMsgType == ChatDef::ChannelType::tServer) whisperGuid = ObjGUID::ObjGUID_NULL;
    SendChatMessageInternal(content, sendMsgType, whisperGuid);
}

// Empty text is ignored. Only a whisper uses whisperGuid and goes through the hook; the other
// channels go through the session with the null id, and without a session the line is dropped.
void Hero::SendChatMessageInternal(const std::string& content, ChatDef::ChannelType sendMsgType, ObjGUID whisperGuid) {
    if (content.empty()) return;
    if (sendMsgType == ChatDef::ChannelType::tWhisper) {
        RunHook(HeroStateHooks::Get().SendChatMessage, sendMsgType, whisperGuid, content);
        return;
    }
    if (GameSession* session = GameSession::Instance()) session->SendChatMsg(sendMsgType, ObjGUID::ObjGUID_NULL, content);
}

void Hero::SendWorldMsg(MessageBox* box) {
    // A missing box, a box without data or one with another data type gives null here, and nothing
    // is sent.
    auto* data = box ? dynamic_cast<const WorldMessageData*>(box->data.get()) : nullptr;
    if (data) SendChatMessageShortcut(data->msg, ChatDef::ChannelType::tServer, ObjGUID::ObjGUID_NULL);
}
