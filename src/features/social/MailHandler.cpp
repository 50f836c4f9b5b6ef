#include "features/social/MailHandler.h"

#include <any>
#include <string>
#include <vector>

#include "buffer/NetBuffer.h"
#include "data/ServerDataCache.h"
#include "platform/Log.h"
#include "world/HeroEvents.h"

MailHandler* MailHandler::Instance() { return ServerDataCache::Instance()._MailHandler.get(); }

void MailHandler::HandleMail(NetBuffer& pck) {
    const auto type = static_cast<MAIL_RQST_TYPE>(pck.Read<int32_t>());
    switch (type) {
    case MAIL_RQST_TYPE::COUNT_ALL:
        if (pck.Read<uint32_t>() != 0) ++listRequests;
        break;
    case MAIL_RQST_TYPE::LIST_SOMES:
        readers.Note("MailHandler::HandleMail LIST_SOMES", pck);
        heroevents::Raise(MPETypes::MAIL_REQ_UPDATELIST);
        heroevents::Raise(MPETypes::MAIL_RECEIVE);
        break;
    case MAIL_RQST_TYPE::GET_ATTACHMENT: {
        ++listRequests;
        std::vector<std::any> params;
        if (pck.ReadableSize() >= 4) params.emplace_back(pck.Read<uint32_t>());
        heroevents::Raise(MPETypes::MAIL_REQ_UPDATEHASBEENOPENED, 0, std::move(params));
        break;
    }
    case MAIL_RQST_TYPE::WRITE_ORDER:
    case MAIL_RQST_TYPE::DELETE_ORDER:
        ++listRequests;
        break;
    default:
        plaf::Log::Warning("mail: unknown request type " + std::to_string(static_cast<int32_t>(type)) + "; ignored");
        readers.Note("MailHandler::HandleMail", pck);
        break;
    }
}
