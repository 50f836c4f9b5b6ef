// The mail box's vocabulary: the request and attachment kinds, the mail types, the packed
// subject and body templates, and the list record of one mail.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "data/rows/SocialMailRows.h"
#include "ui/UIItemData.h"

namespace MailDef {

enum class MAIL_RQST_TYPE : int32_t {
    COUNT_ALL = 0,
    LIST_SOMES = 1,
    GET_ATTACHMENT = 2,
    VIEW_DETAIL = 3,
    WRITE_ORDER = 4,
    DELETE_ORDER = 5,
};

enum class MAIL_ATTACH_TYPE : int32_t { MAT_REAL_ITEM = 0, MAT_CREATE_ITEM = 1, MAT_PARTNER = 2 };

enum class MAIL_TYPE : uint32_t {
    MAIL_TYPE_NORMAL = 0,
    MAIL_TYPE_AUCTIONHOUSE = 1,
    MAIL_TYPE_RUNE = 2,
    MAIL_TYPE_SYSTEM = 3,
    MAIL_TYPE_SERVER_MESSAGE = 4,
    MAIL_TYPE_AUCTIONHOUSE_USE_MESSAGEID = 5,
    MAIL_TYPE_QPH = 6,
    MAIL_TYPE_GANG_STORAGE = 7,
};

// A packed template: the first unsigned number is a text id; the typed placeholders of that
// text ("{0(u32)}", "{1:s}", ...) take the following values in order. The bare text when no
// value follows; a template that does not fill is kept as its text, with a warning.
std::string FormatFlagArgs(const std::string& text);

// The attachments of a full mail record, as far as the attachment list reads them.
struct MailContent {
    std::array<uint64_t, 5> attach{};
    std::array<int32_t, 5> attach_slot{-1, -1, -1, -1, -1};
    std::array<int32_t, 5> attach_type{};
    std::array<int32_t, 5> attach_num{1, 1, 1, 1, 1};
    int32_t money = 0, money_id = 0, money1 = 0, money_id1 = 0, money2 = 0, money_id2 = 0;
};

// One mail of the mail box.
class MailListInfo : public CodeShare::UIItemData {
public:
    inst_mail mailProp;
    std::optional<std::string> senderName;

    // Subject and body, formatted by FormatFlagArgs when flag bit 0 (subject) or bit 1 (body) is set.
    std::string MailSubject() const;
    std::string MailBody() const;
    // The sender's name without its first two characters; "null" without a name.
    std::string SenderName() const;
    bool hasMoney() const { return !mailProp.mailItems.empty() || !mailProp.mailCheques.empty(); }
    size_t hasAttachment() const { return mailProp.mailItems.size(); }
    bool ischecked() const { return mailProp.isViewDetail; }
    void ischecked(bool value) { mailProp.isViewDetail = value; }
    bool isGetAttachment() const { return mailProp.isGetAttachment; }
    void isGetAttachment(bool value) { mailProp.isGetAttachment = value; }
    int64_t time() const { return mailProp.mailDeliverTime; }
    uint32_t id() const { return mailProp.mailID; }
    uint32_t type() const { return mailProp.mailType; }
    bool HaveRewardNotReceive() const { return hasMoney() && !isGetAttachment(); }
};

} // namespace MailDef
