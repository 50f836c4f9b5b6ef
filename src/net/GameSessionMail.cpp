// The mail box requests of the game session.
#include "net/GameSession.h"
#include "net/MailMessages.h"

namespace {

// These values travel in the message's kind field, so they must stay as the server knows them. The
// first three and the last go through MailRequest; kWriteOrder belongs to the separate
// CMsgMailWrite.
enum MailKind : int32_t { kListSomes = 1, kGetAttachment = 2, kViewDetail = 3, kWriteOrder = 4, kDeleteOrder = 5 };

CMsgMailRequest MailRequest(int32_t kind, const std::vector<uint32_t>& ids) {
    CMsgMailRequest request;
    request.kind = kind;
    request.ids.assign(ids.begin(), ids.end());
    return request;
}

} // namespace

// The list request names no mails, so its ids stay empty.
void GameSession::SendReqMailInfo() { SendMessage(MailRequest(kListSomes, {})); }
void GameSession::SendGetAttchment(const std::vector<uint32_t>& ids) { SendMessage(MailRequest(kGetAttachment, ids)); }
void GameSession::SendReviewMail(const std::vector<uint32_t>& ids) { SendMessage(MailRequest(kViewDetail, ids)); }
void GameSession::SendDeleteMail(const std::vector<uint32_t>& ids) { SendMessage(MailRequest(kDeleteOrder, ids)); }

// The result is true on every path and says only that the message was handed to SendMessage, not
// that the mail was accepted.
bool GameSession::SendWriteMail(const std::vector<ObjGUID>& playerGuids, const std::vector<std::pair<uint32_t, uint32_t>>& items,
                                const std::string& mailSubject, const std::string& mailBody, const std::string& playerName) {
    CMsgMailWrite request;
    request.kind = kWriteOrder;
    for (ObjGUID guid : playerGuids) request.recipients.push_back(guid.UID());
    // In each pair the id comes first and the number second: {5001, 3} is three of item 5001. Both
    // are u32, so a swapped pair would go unnoticed.
    for (const auto& [id, num] : items) {
        MailItemInfo item;
        item.id = id;
        item.num = num;
        request.items.push_back(item);
    }
    request.mailSubject = mailSubject;
    request.mailBody = mailBody;
    request.playerName = playerName;
    SendMessage(request);
    return true;
}

void GameSession::SendGetGuidByName(const std::string& name, SocialAnswer onReply) {
    AsyncRPCInvoke(PackMessage(netmsg::Make<CMsgSocialGetGuidByName>(name)), std::move(onReply));
}
