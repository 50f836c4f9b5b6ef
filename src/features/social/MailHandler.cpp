/*
 * Turns the server's mail replies into a held mail list, a count and hero events. Most replies
 * carry no mails: they only make the handler ask for the list again, and the list reply then
 * rebuilds everything from zero. The held list therefore changes only when a list reply is read,
 * never when a request is sent.
 */
#include "features/social/MailHandler.h"

#include <any>
#include <string>

#include "app/AppGame.h"
#include "buffer/NetBuffer.h"
#include "data/ServerDataCache.h"
#include "features/social/mail/MailDef.h"
#include "net/GameSession.h"
#include "platform/Log.h"
#include "world/HeroEvents.h"

namespace {
constexpr const char* kNewMailSound = "voice_audio504";
}

MailHandler* MailHandler::Instance() { return ServerDataCache::Instance()._MailHandler.get(); }

void MailHandler::HandleMail(NetBuffer& pck) {
    using MailDef::MAIL_RQST_TYPE;
    const auto type = static_cast<MAIL_RQST_TYPE>(pck.Read<int32_t>());
    switch (type) {
    case MAIL_RQST_TYPE::COUNT_ALL:
        // The size is tested first because the count may be absent; an absent or zero count sends
        // no request and leaves the held list as it is.
        if (pck.ReadableSize() > 0 && pck.Read<uint32_t>() != 0) SendRqstMailList();
        break;
    case MAIL_RQST_TYPE::LIST_SOMES:
        HandleRqstMailList(pck);
        break;
    case MAIL_RQST_TYPE::GET_ATTACHMENT: {
        SendRqstMailList();
        std::vector<std::any> params;
        // The event is raised even without an id, so a listener has to check that the parameter is
        // there.
        if (pck.ReadableSize() >= 4) params.emplace_back(pck.Read<uint32_t>());
        heroevents::Raise(MPETypes::MAIL_REQ_UPDATEHASBEENOPENED, 0, std::move(params));
        break;
    }
    case MAIL_RQST_TYPE::VIEW_DETAIL:  // the mail window asks for the list itself
        break;
    case MAIL_RQST_TYPE::WRITE_ORDER:
    case MAIL_RQST_TYPE::DELETE_ORDER:
        SendRqstMailList();
        break;
    default:
        plaf::Log::Warning("mail: reply of unknown request kind " + std::to_string(static_cast<int32_t>(type)) + "; ignored");
        break;
    }
}

void MailHandler::HandleRqstMailList(NetBuffer& pck) {
    mailNewCount = 0;
    maillist.clear();
    // A record cut short throws out of here: the mails read so far stay, no event is raised.
    while (pck.ReadableSize() > 0) {
        auto mail = std::make_shared<MailDef::MailListInfo>();
        mail->mailProp.LoadFromBuffer(pck);
        mail->senderName = pck.ReadString();
        maillist.push_back(mail);
        // A mail already read still counts while its reward waits. Three counting mails start the
        // sound three times but raise NEW_MAIL_TIPS once, and a later list raises it again because
        // the count restarts at 0.
        if (mail->ischecked() && !mail->HaveRewardNotReceive()) continue;
        ++mailNewCount;
        if (AppGame* app = AppGame::Instance()) app->PlayAudio(kNewMailSound, PlayAudioType::UI, false);
        if (mailNewCount == 1) heroevents::Raise(MPETypes::NEW_MAIL_TIPS);
    }
    heroevents::Raise(MPETypes::MAIL_REQ_UPDATELIST);
    heroevents::Raise(MPETypes::MAIL_RECEIVE);
}

void MailHandler::SendReceiveMail(const std::vector<uint32_t>& ids) {
    if (GameSession* session = GameSession::Instance()) session->SendReviewMail(ids);
}

void MailHandler::SendRqstMailList() {
    if (GameSession* session = GameSession::Instance()) session->SendReqMailInfo();
}
