/*
 * Reads chat, mail, friend and notice packets and passes their content to the managers that store
 * or show it. Register binds the handlers; each one reads its fields in wire order, then looks up
 * its target, which may not exist yet, and skips or logs the step if so. A friend application
 * takes the longest path: the handler opens a box, a button calls AnswerApplication, and the
 * server's reply to an agreement comes back to AddAgreedFriend, which extends the hero's friend
 * list. That list, m_friendList, is the state these steps share.
 */
#include "handlers/ChatSocialHandlers.h"

#include <exception>
#include <memory>
#include <string>

#include "control/HeroController.h"
#include "features/quests/npc/NpcBubblingManager.h"
#include "features/social/ChatMessageThings.h"
#include "features/social/ChatSocialHandler.h"
#include "features/social/FriendInfo.h"
#include "features/social/MailHandler.h"
#include "features/social/Social.h"
#include "handlers/HandlerPrompts.h"
#include "handlers/HandlerSupport.h"
#include "hud/notices/PublicNoticeMgr.h"
#include "hud/notices/ScrollingNewsForm.h"
#include "net/ChatDef.h"
#include "net/GameOpcode.h"
#include "net/GameSession.h"
#include "ui/MessageManager.h"

namespace {

using ChatDef::ChannelType;
using handlers::kHandled;
using handlers::Post;
using Op = GAME_OPCODE;

// kApplicationText and kAddedText are formatted with a player's name; the other texts are used
// without arguments.
constexpr uint32_t kRenameText = 9602, kApplicationText = 1137, kAgreeText = 1102, kRefuseText = 1103,
                   kAddedText = 1139, kAddedButtonText = 6086;
constexpr float kBubbleHeight = 2.7f, kBubbleOffset = 0.0f;

// Looked up anew on each call, and the result can be null, so callers check it before use.
Social* HeroSocial() { return Hero::Instance().social(); }

// The speaker's engine object for a nearby line: the hero's own under its id, else the
// speaker's in the world; null when it is not there.
plaf::GameObject* SpeakerObject(ObjGUID sender) {
    if (handlers::IsLocalPlayer(sender)) {
        HeroController* hero = Hero::Instance().Controller();
        return hero ? hero->GetGameObject() : nullptr;
    }
    // No world and no controller under this id both end as null, and the caller then shows no
    // bubble.
    AppGame* app = AppGame::Instance();
    LocatableController* speaker = app ? app->GetLocatableController(sender) : nullptr;
    return speaker ? speaker->GetGameObject() : nullptr;
}

// The answer to an agreed application: a friend record, added when not yet listed.
void AddAgreedFriend(NetBuffer& answer, int32_t, bool) {
    if (answer.IsReadableEmpty()) return;
    auto info = std::make_shared<FriendInfo>();
    // A record cut short makes LoadInfo throw. Catching it here keeps the exception inside the
    // reply callback, and since the record is not listed yet, a half-read one is simply dropped.
    try {
        info->LoadInfo(answer);
    } catch (const std::exception& e) {
        plaf::Log::Error(std::string("friend application: the answer's friend record is cut: ") + e.what());
        return;
    }
    // The reply comes some time after the button press, so the model is looked up now. A friend
    // listed in the meantime keeps the existing record, and no refresh is made.
    Social* social = HeroSocial();
    if (!social || social->m_friendList.count(info->m_guid)) return;
    social->m_friendList[info->m_guid] = info;
    social->RefreshFriendList(nullptr);
}

// Runs when a button of the application box is pressed. Only an agreement has a record to take
// from the reply; a refusal passes a callback that does nothing.
void AnswerApplication(bool agree, ObjGUID applicant) {
    GameSession* session = GameSession::Instance();
    if (!session) return;
    if (agree) session->SendAddFriendRes(true, applicant, AddAgreedFriend);
    else session->SendAddFriendRes(false, applicant, [](NetBuffer&, int32_t, bool) {});
}

} // namespace

void ChatSocialHandlers::Register(PacketHandlerTable& table) {
    // The braced list needs one common pair type, which works because the handlers share one
    // signature. A request handler, with its extra meta-info parameter, would not fit and needs
    // its own RegisterRpc call.
    for (const auto& [opcode, handler] : {
             std::pair{Op::SMSG_PLAYER_RENAME_RESP, &ChatSocialHandlers::HandlePlayerRenameResp},
             std::pair{Op::SMSG_CHAT_MESSAGE, &ChatSocialHandlers::HandleChatMessage},
             std::pair{Op::SMSG_SYSTEM_MESSAGE, &ChatSocialHandlers::HandleSystemMessage},
             std::pair{Op::SMSG_SYSTEM_MESSAGE4S, &ChatSocialHandlers::HandleSystemMessage4S},
             std::pair{Op::SMSG_MAIL, &ChatSocialHandlers::HandleMail},
             std::pair{Op::SMSG_SOCIAL_PUSH_FRIEND, &ChatSocialHandlers::HandleSocialPushFriend},
             std::pair{Op::SMSG_SOCIAL_FRIEND_APPLICATION, &ChatSocialHandlers::HandleSocialFriendApplication},
             std::pair{Op::SMSG_SOCIAL_FRIEND_ADD_FRIEND_RES, &ChatSocialHandlers::HandleSocialFriendAddFriendRes},
             std::pair{Op::SMSG_SOCIAL_GET_APPLY_MSG, &ChatSocialHandlers::HandleSocialGetApplyMsg},
             std::pair{Op::SMSG_SOCIAL_GET_NEW_FRIEND, &ChatSocialHandlers::HandleSocialGetNewFriend},
             std::pair{Op::SMSG_SEND_NOTICE, &ChatSocialHandlers::HandleSendNotice},
             std::pair{Op::SMSG_SEND_CUSTOM_NOTICE, &ChatSocialHandlers::HandleSendCustomNotice},
             std::pair{Op::SMSG_WRITEMAIL_SUCCESS_RES, &ChatSocialHandlers::HandleWritemailSuccessRes},
         })
        table.Register(opcode, handler);
}

SessionHandleStatus ChatSocialHandlers::HandlePlayerRenameResp(NetPacketPtr&) {
    PromptBoxMgr::PopPromtBubblingBoxByText4UI(kRenameText, true);
    Post(MPETypes::HeroChangeNameSuccess);
    return kHandled;
}

SessionHandleStatus ChatSocialHandlers::HandleChatMessage(NetPacketPtr& pck) {
    const auto channel = static_cast<ChannelType>(pck->Read<int8_t>());
    ChatDef::ChatSender sender;
    sender.Load(*pck);
    auto msg = pck->Read<std::string>();
    Social* social = HeroSocial();
    // An ignored speaker's line ends here: not stored, no list refresh, no bubble. Without a
    // social model nobody counts as ignored.
    if (social && social->IsIgnore(sender.guid)) return kHandled;
    std::shared_ptr<ChatThingList> things;
    // Link records are optional. A plain line has no bytes left after the text, so things stays
    // null and the text is used as received.
    if (!pck->IsReadableEmpty()) {
        things = std::make_shared<ChatThingList>(ChatMessageThings::LoadChatMessageThings(*pck));
        ChatMessageThings::BeautifyChatMessage4R(msg, things.get());
    }
    // The line is handed to the store before the whisper branch refreshes the chat list, so the
    // refresh comes after the new line. A missing store loses the line but does not stop the
    // refresh or the bubble.
    if (ChatSocialHandler* chat = ChatSocialHandler::Instance()) chat->ShowChatMessage(channel, sender, msg, things);
    else plaf::Log::Warning("HandleChatMessage: no chat store; the line is dropped.");
    if (channel == ChannelType::tWhisper) {
        if (social) social->RefreshChatList();
    } else if (channel == ChannelType::tSpeak) {
        NpcBubblingManager* bubbles = NpcBubblingManager::Instance();
        // A speaker who is not in the world gets no bubble, though the line has already gone to
        // the chat store.
        if (plaf::GameObject* speaker = SpeakerObject(sender.guid); speaker && bubbles)
            bubbles->PopMsgBox(sender.guid, msg, speaker, bubbles->mPlayerPopChatRemainTime, kBubbleHeight, kBubbleOffset,
                               nullptr);
    }
    return kHandled;
}

SessionHandleStatus ChatSocialHandlers::HandleSystemMessage(NetPacketPtr& pck) {
    auto channel = pck->Read<int8_t>();
    auto flags = pck->Read<uint32_t>();
    auto msgId = pck->Read<uint32_t>();
    // The text is given by id, so the string argument is empty. The packet goes along because its
    // read position now stands at the placeholder values.
    MessageManager::Instance().HandlerSetSystemMessage(channel, flags, msgId, std::string(), pck.get());
    return kHandled;
}

SessionHandleStatus ChatSocialHandlers::HandleSystemMessage4S(NetPacketPtr& pck) {
    // The channel is four bytes wide here but one byte in HandleSystemMessage; reading a single
    // byte would shift the flags and the text. The mask keeps the low byte, so 0x103 gives channel
    // 3.
    auto channel = static_cast<int8_t>(pck->Read<uint32_t>() & 0xFF);
    auto flags = pck->Read<uint32_t>();
    auto msg = pck->Read<std::string>();
    // The opposite case to HandleSystemMessage: the text itself is passed and the id is 0.
    MessageManager::Instance().HandlerSetSystemMessage(channel, flags, 0, msg, pck.get());
    return kHandled;
}

SessionHandleStatus ChatSocialHandlers::HandleMail(NetPacketPtr& pck) {
    if (MailHandler* mail = MailHandler::Instance()) mail->HandleMail(*pck);
    else plaf::Log::Warning("HandleMail: no mail handler; ignored.");
    // Posted whatever the packet's request type, and even when no mail handler took it.
    Post(MPETypes::MAIL_SEND_SUC);
    return kHandled;
}

SessionHandleStatus ChatSocialHandlers::HandleSocialPushFriend(NetPacketPtr& pck) {
    if (Social* social = HeroSocial()) social->UpdateFriendList(*pck);
    return kHandled;
}

SessionHandleStatus ChatSocialHandlers::HandleSocialFriendApplication(NetPacketPtr& pck) {
    Social* social = HeroSocial();
    // The refresh comes before the friend check, so the application list is brought up to date
    // even when no box follows.
    if (social) social->RefreshApplicationList();
    const auto applicant = pck->Read<ObjGUID>();
    const auto name = pck->Read<std::string>();
    if (social && social->m_friendList.count(applicant)) return kHandled;
    // The buttons are pressed after this handler has returned, so both callbacks hold the
    // applicant's id by value and do not touch the packet.
    MessageManager::Instance().PopMsgBox(
        DataManager::GetText4UI(kApplicationText, {name}), DataManager::GetText4UI(kAgreeText),
        [applicant](MessageBox*) { AnswerApplication(true, applicant); }, DataManager::GetText4UI(kRefuseText),
        [applicant](MessageBox*) { AnswerApplication(false, applicant); }, nullptr, nullptr, true, false);
    return kHandled;
}

SessionHandleStatus ChatSocialHandlers::HandleSocialFriendAddFriendRes(NetPacketPtr& pck) {
    pck->Read<ObjGUID>();
    const auto added = pck->Read<bool>();
    const auto name = pck->Read<std::string>();
    if (added)
        MessageManager::Instance().PopMsgBox(DataManager::GetText4UI(kAddedText, {name}),
                                             DataManager::GetText4UI(kAddedButtonText), nullptr, nullptr, true);
    // The lists are refreshed for a refusal too; only the box depends on added.
    if (Social* social = HeroSocial()) social->RefreshAllList();
    return kHandled;
}

SessionHandleStatus ChatSocialHandlers::HandleSocialGetApplyMsg(NetPacketPtr&) {
    if (Social* social = HeroSocial()) social->RefreshFriendApplyList();
    return kHandled;
}

SessionHandleStatus ChatSocialHandlers::HandleSocialGetNewFriend(NetPacketPtr&) {
    if (Social* social = HeroSocial()) {
        social->RefreshFriendApplyList();
        social->RefreshFriendList(nullptr);
    }
    return kHandled;
}

SessionHandleStatus ChatSocialHandlers::HandleSendNotice(NetPacketPtr& pck) {
    auto id = pck->Read<uint32_t>();
    // Both checks take the same buffer and so share its read position: bytes the first one
    // consumes are gone for the second, which makes their order matter.
    PublicNoticeMgr::Instance().CheckPublicNoticeServer(id, *pck);
    PublicNoticeMgr::Instance().CheckPublicNoticePlayer(id, *pck);
    return kHandled;
}

SessionHandleStatus ChatSocialHandlers::HandleSendCustomNotice(NetPacketPtr& pck) {
    auto text = pck->Read<std::string>();
    if (ScrollingNewsForm* news = ScrollingNewsForm::Instance()) news->AddGMNoticeData(text);
    return kHandled;
}

SessionHandleStatus ChatSocialHandlers::HandleWritemailSuccessRes(NetPacketPtr&) {
    Post(MPETypes::SUCCESS_SEND_EMAIL);
    return kHandled;
}
