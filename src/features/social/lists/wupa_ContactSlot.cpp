/*
 * Fills one cell of the friend table and turns its button messages into requests. OnReset takes
 * the record from the cell's item data into cData, which the other methods then read; requests
 * about the player are skipped while it is empty. SwitchBut chooses the buttons by the hero's
 * relation to the player. List changes go through Social, while the popup and the mail form are
 * opened with the player's guid.
 */
#include "features/social/lists/wupa_ContactSlot.h"

#include <algorithm>
#include <string>

#include "data/DataManager.h"
#include "features/social/Social.h"
#include "features/social/chat/ChatCache.h"
#include "features/social/lists/ContactActions.h"
#include "features/social/lists/FriendCellText.h"
#include "features/social/lists/yurk_FriendTableData.h"
#include "features/social/records/SocialRecords.h"
#include "features/social/yurk_Friend.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "ui/FormParamter.h"
#include "ui/MessageManager.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"

namespace {
constexpr uint32_t kOnlineText = 5710, kOfflineText = 5709, kLevelText = 811;
constexpr uint32_t kConfirmDeleteText = 1131, kConfirmText = 802, kCancelText = 800;

Social* ContactSocial() { return Hero::Instance().social(); }
} // namespace

void wupa_ContactSlot::OnReset() {
    UIItemSlot::OnReset();
    data = GetItemData<yurk_FriendTableData>();
    // An entry without a record hides the cell, and cData is dropped so that no handler can act on
    // the player shown before.
    if (!data || !data->mdata) {
        cData.reset();
        GetGameObject()->SetActive(false);
        return;
    }
    cData = data->mdata;
    const SocialCharacterInfo& player = *cData;
    // Must follow the assignment of cData, because the red dot is looked up by that record's guid.
    ResetRedDot();
    plaf::SetActive(m_deleteChatListBtn, false);

    // In the ignore table the text reads offline whatever the player's state, while the two icons
    // below follow m_bIsOnline itself. The bracketed prefix colours the label, green for online
    // and grey for offline.
    const bool shownOnline = player.m_bIsOnline && data->m_CategoryOfTable != SocialItemData::SOCIAL_IGNORE;
    plaf::SetText(onlineLab, shownOnline ? "[00FF3F]" + DataManager::GetText4UI(kOnlineText)
                                         : "[A9A9A9]" + DataManager::GetText4UI(kOfflineText));
    if (plaf::Sprite* icon = onLine.Get()) icon->GetGameObject()->SetActive(player.m_bIsOnline);
    if (plaf::Sprite* icon = unLine.Get()) icon->GetGameObject()->SetActive(!player.m_bIsOnline);

    plaf::SetText(m_name, player.m_CharacterName);
    plaf::SetText(m_level, std::to_string(player.m_level));
    plaf::SetText(m_treasure, friendcells::OneDecimal(player.m_treasure));
    plaf::SetText(m_intimacyLevel, std::to_string(player.m_intimacyLevel) + DataManager::GetText4UI(kLevelText));
    // Shows progress towards the next level: 120 points of 500 read as "(120/500)".
    plaf::SetText(m_intimacy,
                  "(" + std::to_string(player.m_intimacy) + "/" + std::to_string(player.m_intimacyToNextLevel) + ")");
    DataManager::SetPlayerHeadIcon(m_class.Get(), player.m_Career, player.m_Gender);

    // The search through the unread whispers runs only for cells that have this marker; without a
    // cache the marker is switched off.
    if (m_hasNew.Get()) {
        ChatCache* cache = ChatCache::Instance();
        const bool unread = cache && std::find(cache->newWhisperMsg.begin(), cache->newWhisperMsg.end(), player.m_guid) !=
                                         cache->newWhisperMsg.end();
        plaf::SetActive(m_hasNew, unread);
    }
    plaf::SetActive(operate, false);
    SwitchBut();
}

void wupa_ContactSlot::ResetRedDot() {
    // Switched off first, so a cell reused for another player, or left without a record, does not
    // keep the old dot.
    plaf::SetActive(redDot, false);
    if (!cData) return;
    yurk_Friend* view = yurk_Friend::Instance();
    if (view && view->havaNeedChat.count(cData->m_guid)) plaf::SetActive(redDot, true);
}

void wupa_ContactSlot::SwitchBut() {
    // All six buttons go off before the relation is read, so a cell drawn again shows no button of
    // its former state; without a record or Social they stay off.
    for (const auto* button : {&addIgone, &zudui, &deleteFriend, &deleteIgone, &addFriend, &sendEmail})
        plaf::SetActive(*button, false);
    Social* social = ContactSocial();
    if (!cData || !social) return;
    // The order decides: a player on both lists gets the friend buttons. One on neither gets only
    // the add-friend button.
    if (social->IsFriend(cData->m_guid)) {
        for (const auto* button : {&addIgone, &zudui, &deleteFriend, &sendEmail}) plaf::SetActive(*button, true);
    } else if (social->IsIgnore(cData->m_guid)) {
        plaf::SetActive(deleteIgone, true);
    } else {
        plaf::SetActive(addFriend, true);
    }
}

void wupa_ContactSlot::OpenPopup() {
    if (!cData) return;
    // The guid and a copy of the record are the two arguments that wupa_ContactPopup::SetupArg
    // reads, so their order and types must match it.
    CodeShare::PushMainForm("qir_ContactPopup", std::make_shared<CodeShare::FormParamter>(cData->m_guid, *cData, true));
}

void wupa_ContactSlot::OnClickSelect() {
    if (!cData) return;
    // Only the selected guid is stored in the friend view, and only while that view exists.
    if (yurk_Friend* view = yurk_Friend::Instance()) view->mSelectGUID = cData->m_guid;
}

void wupa_ContactSlot::OnClickRemoveFriend() {
    if (Social* social = ContactSocial(); social && cData) social->SendRemoveFriend(cData->m_guid);
}

void wupa_ContactSlot::OnClickAddIgnore() {
    if (Social* social = ContactSocial(); social && cData) social->AddIgnoreList(cData->m_guid, cData->m_CharacterName);
}

void wupa_ContactSlot::OnClickRemoveIgnore() {
    if (Social* social = ContactSocial(); social && cData) social->SendRemoveIgnore(cData->m_guid);
}

void wupa_ContactSlot::OnClickAddFriend() {
    if (Social* social = ContactSocial(); social && cData) social->AddFriendList(cData->m_guid, cData->m_CharacterName);
}

void wupa_ContactSlot::OnClickPinvite() {
    if (cData) contactactions::InviteToTeam(cData->m_guid);
}

void wupa_ContactSlot::OnClickSendEmail() {
    if (cData) CodeShare::PushMainForm("SendEMailForm", std::make_shared<CodeShare::FormParamter>(cData->m_guid));
}

void wupa_ContactSlot::OnClickDeleteChatList() {
    // The box can outlive the cell, hence the tested reference. The delete button is hidden at
    // once, without waiting for the answer.
    plaf::Ref<wupa_ContactSlot> self(this);
    MessageManager::Instance().PopMsgBox(
        DataManager::GetText4UI(kConfirmDeleteText), DataManager::GetText4UI(kConfirmText),
        [self](MessageBox* box) {
            if (self) self->DeleteChatListResponse(box);
        },
        DataManager::GetText4UI(kCancelText), nullptr, nullptr, nullptr, true, true);
    plaf::SetActive(m_deleteChatListBtn, false);
}

void wupa_ContactSlot::DeleteChatListResponse(MessageBox*) {
    if (Social* social = ContactSocial(); social && cData) social->SendDeleteChatList(cData->m_guid);
}

void wupa_ContactSlot::OnClickOperate() {
    // isShow holds the state this click applies, not the current one; flipping it afterwards makes
    // the next click do the opposite.
    plaf::SetActive(operate, isShow);
    isShow = !isShow;
}

// A known name gives true even when its handler found nothing to do; other names go on to the base
// slot, whose answer is returned.
bool wupa_ContactSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OpenPopup") OpenPopup();
    else if (message == "OnClickSelect") OnClickSelect();
    else if (message == "OnClickRemoveFriend") OnClickRemoveFriend();
    else if (message == "OnClickAddIgnore") OnClickAddIgnore();
    else if (message == "OnClickRemoveIgnore") OnClickRemoveIgnore();
    else if (message == "OnClickPinvite") OnClickPinvite();
    else if (message == "OnClickAddFriend") OnClickAddFriend();
    else if (message == "OnClickSendEmail") OnClickSendEmail();
    else if (message == "OnClickDeleteChatList") OnClickDeleteChatList();
    else if (message == "OnClickOperate") OnClickOperate();
    else return UIItemSlot::ReceiveUiMessage(message, sender);
    return true;
}
