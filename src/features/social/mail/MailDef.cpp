/*
 * Decodes mail records and turns their stored subject and body into display text. MailContent::get
 * reads a record field by field in wire order, and the text getters of both record types test a
 * flag bit to choose between FormatFlagArgs and the stored text.
 */
#include "features/social/mail/MailDef.h"

#include <exception>

#include "buffer/NetBuffer.h"
#include "data/DataManager.h"
#include "data/TextUnpacker.h"
#include "net/FormatArgs.h"
#include "platform/Log.h"

namespace MailDef {

std::string FormatFlagArgs(const std::string& text) {
    TextUnpacker values(text);
    const std::string format = FormatArgs::I18N_StrID(values.UnpackUInt32());
    // Unpacking the id has used up the first value, so an empty unpacker here means a text without
    // arguments.
    if (values.IsEmpty()) return format;
    try {
        return FormatArgs::TextUnpacker_Format(format, values);
    } catch (const std::exception& e) {
        plaf::Log::Warning(std::string("mail: the packed text does not fill its template: ") + e.what());
        return format;
    }
}

void MailContent::get(NetBuffer& packet) {
    id = packet.Read<int32_t>();
    type = packet.Read<int32_t>();
    flags = packet.Read<int32_t>();
    // Wire order differs from declaration order: can_return comes right after flags, so reordering
    // these reads would shift the fields that follow.
    can_return = packet.Read<int32_t>();
    sender_guid = packet.Read<uint64_t>();
    receiver_guid = packet.Read<uint64_t>();
    subject = packet.Read<std::string>();
    body = packet.Read<std::string>();
    has_items = packet.Read<int32_t>();
    expire_time = packet.Read<uint32_t>();
    deliver_time = packet.Read<uint32_t>();
    for (int32_t* field : {&money, &money_id, &money1, &money_id1, &money2, &money_id2, &ischecked})
        *field = packet.Read<int32_t>();
    bool anyItem = false;
    // Each of the five slots is read in full, even an empty one; skipping one would misplace hint
    // and the later slots.
    for (size_t i = 0; i < MAX_ATTACH_NUM; ++i) {
        attach[i] = packet.Read<uint64_t>();
        attach_slot[i] = packet.Read<int32_t>();
        attach_type[i] = packet.Read<int32_t>();
        attach_num[i] = packet.Read<int32_t>();
        attach_flags[i] = packet.Read<int32_t>();
        // Known kinds are 0 to 2. Kind 2 with id 77 and count 1 sets anyItem; kind 3, or a count
        // of 0, does not.
        const bool knownKind = attach_type[i] >= 0 && attach_type[i] <= static_cast<int32_t>(MAIL_ATTACH_TYPE::MAT_PARTNER);
        if (knownKind && attach[i] != 0 && attach_num[i] != 0) anyItem = true;
    }
    hint = packet.Read<uint32_t>();
    if (!anyItem) has_items = 0;
}

std::string MailContent::sMailTitle() const {
    return (flags & MailFlag_SubjectArgs) ? FormatFlagArgs(subject) : DataManager::BuildStringFromJson(subject);
}

std::string MailContent::sMailBody() const {
    return (flags & MailFlag_BodyArgs) ? FormatFlagArgs(body) : DataManager::BuildStringFromJson(body);
}

// Without the flag bit the list record's text is returned as stored, with no BuildStringFromJson
// step as in MailContent.
std::string MailListInfo::MailSubject() const {
    return (mailProp.mailFlags & MailFlag_SubjectArgs) ? FormatFlagArgs(mailProp.mailSubject) : mailProp.mailSubject;
}

std::string MailListInfo::MailBody() const {
    return (mailProp.mailFlags & MailFlag_BodyArgs) ? FormatFlagArgs(mailProp.mailBody) : mailProp.mailBody;
}

std::string MailListInfo::SenderName() const {
    if (!senderName) return "null";
    // substr(2) throws on a string shorter than two, hence the size test; "01Bob" gives "Bob" and
    // "0" gives an empty name.
    return senderName->size() < 2 ? std::string() : senderName->substr(2);
}

} // namespace MailDef
