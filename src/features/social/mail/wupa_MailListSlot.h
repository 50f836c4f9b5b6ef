// One mail of the mail box list: the read or unread icon, the subject, the sender category,
// the delivery date and the attachment marker.
#pragma once

#include <memory>
#include <string>

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

namespace MailDef {
class MailListInfo;
}
namespace plaf {
class GameObject;
class Label;
class Sprite;
}

class wupa_MailListSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> mMailIcon, bg;
    plaf::Ref<plaf::Label> mTitle, mSender, mTimer;
    plaf::Ref<plaf::GameObject> mAttach, notNull0bj;
    std::shared_ptr<MailDef::MailListInfo> onemailinfo;

    void OnReset() override;

    // The sender text of a mail type: its category (the type, or the type / 10000 from 10000 on).
    static std::string SenderText(uint32_t mailType);
    // "{y}/{m}/{d}" of the local date of Unix seconds, without leading zeros.
    static std::string DateText(int64_t unixSeconds);
};
