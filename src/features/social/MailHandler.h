// The mail box's side of the mail messages. Until the mail feature lands it reads the request
// type, acts on the results whose layout it knows (the count, the attachment's optional id),
// notes the list re-requests it would send in `listRequests`, and hands the mail list itself
// to its reader log; the server data cache holds it.
#pragma once

#include <cstdint>

#include "buffer/PacketReaderLog.h"

class NetBuffer;

class MailHandler {
public:
    enum class MAIL_RQST_TYPE : int32_t { COUNT_ALL = 0, LIST_SOMES = 1, GET_ATTACHMENT = 2, WRITE_ORDER = 4, DELETE_ORDER = 5 };

    // The handler the server data cache holds, or null before the social module made it.
    static MailHandler* Instance();

    // i32 request type, then that request's result.
    void HandleMail(NetBuffer& pck);

    int listRequests = 0;
    PacketReaderLog readers;
};
