/*
 * Draws a section row of the contact list and handles a click on its header. OnReset matches the
 * partners in the view's havaNeedChat against the row's category to decide the red dot, and
 * OnClickTitle swaps the conversation for the tips.
 */
#include "features/social/lists/yurk_FriendTableData.h"

#include "features/social/Social.h"
#include "features/social/records/SocialRecords.h"
#include "features/social/yurk_Friend.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "world/Hero.h"
#include "world/HeroEvents.h"

void yurk_FriendTableSlot::OnReset() {
    UITableItemGrid::OnReset();
    plaf::SetText(nLblName, m_CategoryName);
    // Hidden first, so the early return below and a section without a match both leave the dot
    // off.
    plaf::SetActive(redDotGo, false);
    yurk_Friend* view = yurk_Friend::instance;
    const Social* social = Hero::Instance().social();
    if (!view || !social) return;
    // Runs before the loop, which reads othersPlayer and havaNeedChat from the same view.
    if (m_Category == SocialItemData::OTHER) view->RefreshChatList(true);
    for (const auto& [partner, count] : view->havaNeedChat) {
        bool inSection = false;
        switch (m_Category) {
        case SocialItemData::SOCIAL_FRIEND: inSection = social->IsFriend(partner); break;
        case SocialItemData::SOCIAL_IGNORE: inSection = social->IsIgnore(partner); break;
        case SocialItemData::OTHER: inSection = view->othersPlayer.count(partner) > 0; break;
        default: break;
        }
        if (inSection) {
            plaf::SetActive(redDotGo, true);
            // One matching partner is enough, so the rest are not looked at.
            return;
        }
    }
}

void yurk_FriendTableSlot::OnClickTitle() {
    if (m_IsFoldActive) return;
    heroevents::Raise(MPETypes::FRIEND_UN_SHOW);
    if (yurk_Friend* view = yurk_Friend::instance) {
        plaf::SetActive(view->rightObj, false);
        plaf::SetActive(view->showTips, true);
    }
}

bool yurk_FriendTableSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    // Other messages go to the base class, so its own handling still works.
    if (message != "OnClickTitle") return UITableItemGrid::ReceiveUiMessage(message, sender);
    OnClickTitle();
    return true;
}
