// The mail box: the mails the server last listed in the server's order, the count of those
// that need the player's attention, and the replies of the mail message (60). The server
// data cache holds it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/UIItemData.h"

class NetBuffer;

class MailHandler {
public:
    // The handler the server data cache holds, or null before the social module made it.
    static MailHandler* Instance();

    // i32 request kind, then that request's result: 0 an optional u32 count (not 0: the list
    // is asked for); 1 the list; 2 the list is asked for and MAIL_REQ_UPDATEHASBEENOPENED
    // raised with the optional u32 mail id; 3 nothing; 4 and 5 the list is asked for; other
    // kinds nothing.
    void HandleMail(NetBuffer& pck);
    // The mails to the end of `pck`, each an inst_mail (row codec) and a string sender name.
    // They replace `maillist` in place (the same list object); each unread mail or one whose
    // attachments wait counts as new and plays "voice_audio504", the first raising
    // NEW_MAIL_TIPS; then MAIL_REQ_UPDATELIST and MAIL_RECEIVE. A list cut inside a record
    // keeps the mails read before the cut and throws the codec's error (no event).
    void HandleRqstMailList(NetBuffer& pck);
    // 59 kind 3 (mark read) for these mails.
    void SendReceiveMail(const std::vector<uint32_t>& ids);
    // 59 kind 1 (the list).
    void SendRqstMailList();

    CodeShare::UIItemDataList maillist;  // MailDef::MailListInfo records
    int32_t mailNewCount = 0;
};
