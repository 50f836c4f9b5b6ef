/*
 * Lists friends in a grid and starts a whisper with the one tapped. Awake publishes the form as
 * mInstance and hooks the grid, OnOpen and OnReset bind mFriendList, and a tap runs OnSelectItem,
 * which passes guid and name to ChooseFriend.
 */
#include "features/social/lists/OnlineFriendForm.h"

#include "features/social/chat/ChatForm.h"
#include "features/social/chat/ChatPanels.h"
#include "features/social/records/SocialRecords.h"
#include "platform/GameObject.h"
#include "ui/UIItemGrid.h"
#include "ui/UIItemSlot.h"

OnlineFriendForm* OnlineFriendForm::mInstance = nullptr;

OnlineFriendForm::~OnlineFriendForm() {
    // A newer form may have taken mInstance over in its Awake; the test keeps that pointer.
    if (mInstance == this) mInstance = nullptr;
}

void OnlineFriendForm::Awake() {
    Form::Awake();
    mInstance = this;
    if (CodeShare::UIItemGrid* grid = m_FriendGrid.Get())
        grid->_OnSelect = [self = plaf::Ref<OnlineFriendForm>(this)](CodeShare::UIItemSlot* cell) {
            // The handler holds a Ref and tests it, so a tap after the form is gone does nothing.
            if (OnlineFriendForm* form = self.Get()) form->OnSelectItem(cell);
        };
}

void OnlineFriendForm::Bind() {
    if (CodeShare::UIItemGrid* grid = m_FriendGrid.Get()) grid->DataProvider(&mFriendList);
}

void OnlineFriendForm::OnOpen() {
    Form::OnOpen();
    Bind();
}

void OnlineFriendForm::OnReset() {
    Form::OnReset();
    Bind();
}

void OnlineFriendForm::OnSelectItem(CodeShare::UIItemSlot* cell) {
    if (!cell) return;
    // The grid is hidden even when the cell turns out to have no record.
    if (CodeShare::UIItemGrid* grid = m_FriendGrid.Get()) grid->GetGameObject()->SetActive(false);
    const auto record = cell->GetItemData<SocialItemData>();
    if (record) ChooseFriend(record->m_socialGuid, record->m_strName);
}

void OnlineFriendForm::ChooseFriend(ObjGUID guid, const std::string& name) {
    if (ChatForm* legacy = ChatForm::Instance()) legacy->SetWhisper(guid, name);
    chatpanels::ShowContact(guid, name);
    chatpanels::OpenWhisperPanel();
}
