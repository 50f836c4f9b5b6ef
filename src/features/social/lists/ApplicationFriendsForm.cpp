/*
 * Lists friend applications and answers them. Opening the window asks for a fresh application list
 * and shows what is already held; a RefreshSocialData event then rebuilds the grid. Each record
 * gets a link back to the window, which a slot uses to refresh it after an answer.
 */
#include "features/social/lists/ApplicationFriendsForm.h"

#include "app/MPEventArgs.h"
#include "buffer/NetBuffer.h"
#include "features/social/FriendInfo.h"
#include "features/social/Social.h"
#include "features/social/lists/FriendCellText.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "ui/UIItemGrid.h"
#include "world/Hero.h"

void ApplicationFiendSlot::OnReset() {
    UIItemSlot::OnReset();
    nearFriend = GetItemData<SocialCharacterInfo>();
    // A slot without a record keeps its previous texts and mark.
    if (!nearFriend) return;
    friendcells::ShowPlayer(*nearFriend, nearName, nearZhiYe, nearLevel);
    isSelect = false;
    if (plaf::Sprite* mark = select.Get()) mark->GetGameObject()->SetActive(false);
}

void ApplicationFiendSlot::Answer(bool accept) {
    // The cast yields null for an empty slot or another record type, and nothing is sent. The
    // local pointer also keeps the record alive while the lists are being changed below.
    const auto record = std::dynamic_pointer_cast<ApplyInfo>(nearFriend);
    if (!record) return;
    const ObjGUID guid = record->m_guid;
    if (GameSession* session = GameSession::Instance())
        session->SendAddFriendRes(accept, guid, [](NetBuffer&, int32_t err, bool) {
            // The reply handler captures nothing and looks the hero's social data up again, so it
            // does not depend on this slot still existing. An error skips the list refresh.
            if (err != 0) return;
            if (Social* social = Hero::Instance().social()) social->RefreshAllList();
        });
    // Requested right after the answer is sent, without waiting for its reply.
    if (Social* social = Hero::Instance().social()) social->SendRemoveApplication(guid);
    if (ApplicationFriendsForm* window = record->parent.Get()) window->Refresh();
}

bool ApplicationFiendSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickAgree") OnClickAgree();
    else if (message == "OnClickRefuse") OnClickRefuse();
    else return UIItemSlot::ReceiveUiMessage(message, sender);
    return true;
}

void ApplicationFriendsForm::OnOpen() {
    TableForm::OnOpen();
    if (Social* social = Hero::Instance().social()) social->RefreshApplicationList();
    // Empties the grid and resets its scroll position before the next call fills the same list
    // with applications.
    LoadNearPlayerGridData();
    LoadSearchPlayerGridData();
}

void ApplicationFriendsForm::LoadNearPlayerGridData() {
    m_NearPlayerDataList.clear();
    if (CodeShare::UIItemGrid* grid = nearFriends.Get()) {
        grid->DataProvider(&m_NearPlayerDataList);
        grid->ResetScrollViewPosition();
    }
}

void ApplicationFriendsForm::LoadSearchPlayerGridData() {
    // The list is rebuilt from scratch, so repeated events do not add a record twice.
    m_NearPlayerDataList.clear();
    if (Social* social = Hero::Instance().social())
        for (const auto& record : social->m_applicationList) {
            // Has to be set before the record reaches a slot, since Answer finds the window
            // through it.
            record->parent = plaf::Ref<ApplicationFriendsForm>(this);
            m_NearPlayerDataList.push_back(record);
        }
    if (CodeShare::UIItemGrid* grid = nearFriends.Get()) grid->DataProvider(&m_NearPlayerDataList);
}

void ApplicationFriendsForm::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    if (args.Type == MPETypes::RefreshSocialData) LoadSearchPlayerGridData();
}

void ApplicationFriendsForm::OnClickClose() { SafeClose(GetFormType(), true, false); }

bool ApplicationFriendsForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickClose") OnClickClose();
    else return false;
    return true;
}
