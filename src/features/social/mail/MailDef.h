// The mail box's vocabulary: the request and attachment kinds, the mail types and flags, the
// packed subject and body templates, the full mail record and the list record of one mail.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "data/rows/SocialMailRows.h"
#include "ui/UIItemData.h"

class NetBuffer;

namespace MailDef {

inline constexpr uint32_t MAX_MAILS_IN_BOX = 20;
inline constexpr uint32_t MAX_SYSTEM_GUID = 100;
inline constexpr uint32_t MAX_ATTACH_NUM = 5;

// The request kind of 59 and the reply kind of 60.
enum class MAIL_RQST_TYPE : int32_t {
    COUNT_ALL = 0,
    LIST_SOMES = 1,
    GET_ATTACHMENT = 2,
    VIEW_DETAIL = 3,
    WRITE_ORDER = 4,
    DELETE_ORDER = 5,
    SEND_SINGLE = 6,
    SEND_MULTI_SAME = 7,
    SEND_MULTI_DIFFERENT = 8,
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
    MAIL_TYPE_COUNT = 8,
};

// The sender ids of system mail.
enum class MAIL_SYSTEM_UID : uint32_t {
    MAIL_SYSTEM = 0,
    MAIL_AUCTION_HALL = 1,
    MAIL_RUNE_SELLER = 2,
    MAIL_QPH = 3,
    MAIL_WEB = 4,
    MAIL_GANG_STORAGE = 5,
    MAIL_SYSTEM_UID_MAX = 6,
};

// The bits of a mail's flags: the subject or the body is a packed template.
enum MailFlag : uint32_t { MailFlag_SubjectArgs = 1, MailFlag_BodyArgs = 2 };
// The bits of an attachment's flags.
enum MailItemFlag : uint32_t { MailItemFlag_Binding = 1, MailItemFlag_EquipFixValue = 2 };

// The text ids of the auction and rune mail texts.
enum class MAIL_STRING_DEF : uint32_t {
    MAIL_STRING_SENDER_AH = 503,
    MAIL_STRING_AH_RESULT_SUCCESS = 504,
    MAIL_STRING_AH_RESULT_FAIL = 505,
    MAIL_STRING_AH_RESULT_SOLD = 506,
    MAIL_STRING_AH_RESULT_TIMEOUT = 507,
    MAIL_STRING_AH_RESULT_CANCEL = 508,
    MAIL_STRING_RUNE_BUY_SUCCESS = 509,
    MAIL_STRING_SENDER_RUNE_SELLER = 510,
    MAIL_STRING_SENDER_VELDMARK = 511,
    MAIL_CONTENT_AH_BUY_SUCCESS = 514,
    MAIL_CONTENT_AH_BUY_FAILED = 515,
    MAIL_CONTENT_AH_SOLD_SUCCESS = 516,
    MAIL_CONTENT_AH_SOLD_TIMEOUT = 517,
    MAIL_CONTENT_RUNE_BUY = 518,
    MAIL_CONTENT_AH_SELL_CANCELED = 519,
};

// The columns of a mail.
enum class MAIL_FIELD_INDEX : int32_t {
    MFI_ID, MFI_MESSAGE_TYPE, MFI_SENDER, MFI_RECEIVER, MFI_SUBJECT, MFI_BODY, MFI_HAS_ITEMS, MFI_EXPIRE_TIME,
    MFI_DELIVER_TIME, MFI_MONEY, MFI_COD, MFI_MONEY1, MFI_COD1, MFI_MONEY2, MFI_COD2, MFI_CHECKED, MFI_CAN_RETURN,
    MFI_ATTACH1, MFI_ATTACH2, MFI_ATTACH3, MFI_ATTACH4, MFI_ATTACH5,
    MFI_ATTACH_TYPE1, MFI_ATTACH_TYPE2, MFI_ATTACH_TYPE3, MFI_ATTACH_TYPE4, MFI_ATTACH_TYPE5,
    MFI_ATTACH_NUM1, MFI_ATTACH_NUM2, MFI_ATTACH_NUM3, MFI_ATTACH_NUM4, MFI_ATTACH_NUM5,
};

// One row of a mail list result (nothing reads it).
struct MailListResult {
    int32_t m_mail_id = 0;
    int32_t m_type = 0;
    int32_t m_to = 0;
    int32_t m_hasAttachments = 0;
    int32_t m_from = 0;
};

// A packed template: the first unsigned number is a text id; the typed placeholders of that
// text ("{0(u32)}", "{1:s}", ...) take the following values in order. The bare text when no
// value follows; a template that does not fill is kept as its text, with a warning.
std::string FormatFlagArgs(const std::string& text);

// A full mail record in message encoding (no reply of the mail protocol carries one).
struct MailContent {
    int32_t id = 0, type = 0, flags = 0;
    uint64_t sender_guid = 0, receiver_guid = 0;
    std::string subject, body;
    int32_t has_items = 0;
    uint32_t expire_time = 0, deliver_time = 0;
    int32_t money = 0, money_id = 0, money1 = 0, money_id1 = 0, money2 = 0, money_id2 = 0;
    int32_t ischecked = 0, can_return = 0;
    std::array<uint64_t, MAX_ATTACH_NUM> attach{};
    std::array<int32_t, MAX_ATTACH_NUM> attach_slot{-1, -1, -1, -1, -1};
    std::array<int32_t, MAX_ATTACH_NUM> attach_type{};
    std::array<int32_t, MAX_ATTACH_NUM> attach_num{1, 1, 1, 1, 1};
    std::array<int32_t, MAX_ATTACH_NUM> attach_flags{};
    uint32_t hint = 0;

    // Reads the record (u16-prefixed strings); `has_items` is kept only when some slot holds
    // an attachment of a known kind with an id and a count, else it becomes 0.
    void get(NetBuffer& packet);
    // The subject and body: formatted by FormatFlagArgs under their flag bit, else read as
    // the tables' text form.
    std::string sMailTitle() const;
    std::string sMailBody() const;
};

// One mail of the mail box.
class MailListInfo : public CodeShare::UIItemData {
public:
    inst_mail mailProp;
    std::optional<std::string> senderName;

    // Subject and body, formatted by FormatFlagArgs when flag bit 1 (subject) or bit 2 (body) is set.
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
