/*
 * Draws one row of the mail list from the MailListInfo bound to it. OnReset keeps the record, sets
 * the icon, marker and labels from it, and uses the two static helpers to turn the mail's type and
 * time into text. A row without a record hides its content and background and returns before
 * touching the labels.
 */
#include "features/social/mail/wupa_MailListSlot.h"

#include "app/PlafHelper.h"
#include "data/DataManager.h"
#include "features/social/mail/MailDef.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"

std::string wupa_MailListSlot::SenderText(uint32_t mailType) {
    using MailDef::MAIL_TYPE;
    // Types below 10000 are their own category and larger ones are cut by whole division: 9999
    // stays 9999, 10000 gives 1, 20003 gives 2.
    const uint32_t category = mailType < 10000 ? mailType : mailType / 10000;
    // Stays in force for each category without a case below.
    uint64_t text = 400000289;
    switch (static_cast<MAIL_TYPE>(category)) {
    case MAIL_TYPE::MAIL_TYPE_AUCTIONHOUSE:
    case MAIL_TYPE::MAIL_TYPE_AUCTIONHOUSE_USE_MESSAGEID: text = 400000286; break;
    case MAIL_TYPE::MAIL_TYPE_RUNE: text = 400000287; break;
    case MAIL_TYPE::MAIL_TYPE_SERVER_MESSAGE: text = 400000288; break;
    case MAIL_TYPE::MAIL_TYPE_QPH: text = 27040; break;
    case MAIL_TYPE::MAIL_TYPE_GANG_STORAGE: text = 24294; break;
    default: break;
    }
    return DataManager::GetTextById(text);
}

std::string wupa_MailListSlot::DateText(int64_t unixSeconds) {
    const DateTime date = PlafHelper::ConvertIntDatetime(unixSeconds);
    return std::to_string(date.Year()) + "/" + std::to_string(date.Month()) + "/" + std::to_string(date.Day());
}

void wupa_MailListSlot::OnReset() {
    UIItemSlot::OnReset();
    onemailinfo = GetItemData<MailDef::MailListInfo>();
    // The return also keeps the dereference further down from meeting a null record.
    if (!onemailinfo) {
        plaf::SetActive(notNull0bj, false);
        if (plaf::Sprite* sprite = bg.Get()) sprite->GetGameObject()->SetActive(false);
        return;
    }
    if (plaf::Sprite* sprite = bg.Get()) {
        sprite->GetGameObject()->SetActive(true);
        sprite->SetAlpha(1);
    }
    plaf::SetActive(notNull0bj, true);
    const MailDef::MailListInfo& mail = *onemailinfo;
    plaf::SetActive(mAttach, mail.HaveRewardNotReceive());
    if (plaf::Sprite* icon = mMailIcon.Get()) icon->spriteName = mail.ischecked() ? "email_2" : "email_1";
    plaf::SetText(mTitle, mail.MailSubject());
    plaf::SetText(mSender, SenderText(mail.type()));
    plaf::SetText(mTimer, DateText(mail.time()));
}
