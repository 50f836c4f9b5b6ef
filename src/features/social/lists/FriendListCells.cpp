/*
 * Fills two kinds of list cell from the records bound to them and answers their clicks. OnReset
 * takes the record through GetItemData, hides the cell in the cases it must not show, and writes
 * the labels. ReceiveUiMessage maps one message name to the cell's click handler and passes other
 * names to the base slot. A click on a friend cell moves the current cell, record and highlight
 * held by FriendForm, while a click on a teammate cell opens a popup built from the record OnReset
 * kept.
 */
#include "features/social/lists/FriendListCells.h"

#include <string>

#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "features/guild/team/TeamRecords.h"
#include "features/social/ContactData.h"
#include "features/social/Social.h"
#include "features/social/lists/FriendForm.h"
#include "features/social/lists/yurk_FriendTableData.h"
#include "features/social/records/SocialCharacterInfo.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/UIMainLayer.h"
#include "ui/text/IconSet.h"
#include "world/Hero.h"

namespace {
// 64 bits wide because it is shifted left by 32 to form a text key; a 32-bit value could not be
// shifted that far.
constexpr uint64_t kOccupationTextType = 1000;
constexpr const char* kOnline = "在线";
constexpr const char* kOffline = "离线";
} // namespace

void friendDataSlot::OnReset() {
    UIItemSlot::OnReset();
    data = GetItemData<yurk_FriendTableData>();
    plaf::SetActive(bgSelect, true);
    if (!data || !data->mdata) {
        GetGameObject()->SetActive(false);
        return;
    }
    cData = data->mdata;
    plaf::SetText(friendName, cData->m_CharacterName);
    // The type fills the high 32 bits of the key and the career the low ones: career 3 gives 1000
    // * 4294967296 + 3 = 4294967296003.
    plaf::SetText(friendOccupation, DBMgr::GetText((kOccupationTextType << 32) | cData->m_Career));
    plaf::SetText(friendLevel, std::to_string(cData->m_level));
    plaf::SetText(friendIntimacy, std::to_string(cData->m_intimacy));
    plaf::SetText(friendOnlineState, cData->m_bIsOnline ? kOnline : kOffline);
    plaf::SetActive(bgSelect, false);
}

bool friendDataSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message != "OnClickC") return UIItemSlot::ReceiveUiMessage(message, sender);
    OnClickC();
    return true;
}

void wupa_leftAddFriendSlot::OnReset() {
    UIItemSlot::OnReset();
    auto record = GetItemData<TeamCacheAllMemberData>();
    const Social* social = Hero::Instance().social();
    if (nIndex < 0 || (record && social && social->IsFriend(record->info.guid))) {
        GetGameObject()->SetActive(false);
        return;
    }
    if (!record) return;
    // The move leaves record null, so the lines below read through data.
    data = std::move(record);
    plaf::SetText(mlevel, std::to_string(data->info.lastLevel));
    if (plaf::Sprite* sprite = mClass.Get()) {
        sprite->spriteName = IconSet::GetNewMenPaiIconCheckStr(data->info.cls);
        sprite->MakePixelPerfect();
    }
    plaf::SetText(mName, data->info.name);
    plaf::SetText(mFrom, DataManager::GetTeamTargetStringById(data->teamFrom));
}

void wupa_leftAddFriendSlot::OpenPopup() {
    if (!data) return;
    ContactData contact;
    contact.mClass = data->info.cls;
    contact.mGuid = data->info.guid;
    contact.mIntimacy = 0;
    contact.mLevel = data->info.lastLevel;
    contact.mIsFriend = false;
    contact.mName = data->info.name;
    CodeShare::PushMainForm("qir_ContactPopup", std::make_shared<CodeShare::FormParamter>(data->info.guid, contact, true));
}

bool wupa_leftAddFriendSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message != "OpenPopup") return UIItemSlot::ReceiveUiMessage(message, sender);
    OpenPopup();
    return true;
}

void friendDataSlot::OnClickC() {
    FriendForm* form = FriendForm::GetInstance();
    // A second click on the current cell ends here and leaves its highlight on.
    if (!form || form->currObj.Get() == GetGameObject()) return;
    form->currFriends = data;
    // Another current cell loses its highlight; this cell becomes current and shows its own.
    plaf::SetActive(form->bgSelect, false);
    form->currObj = plaf::Ref<plaf::GameObject>(GetGameObject());
    // Replaced after the old highlight was switched off through it; assigned earlier, the previous
    // cell would stay lit.
    form->bgSelect = bgSelect;
    plaf::SetActive(bgSelect, true);
}
