/*
 * Searches players by name and lets the hero ask a found one to be a friend. OnClickSelectPlayer
 * sends the name through Social; found players arrive in a RefreshSearchPlayerData event, whose
 * list is filtered and bound to the grid. A tap on a cell goes through the grid's select handler
 * to OnClickAddFriend. The cell's isSelect flag links display and tap: it decides whether the tap
 * leads to a request or a notice.
 */
#include "features/social/lists/NearFriendView.h"

#include "app/MPEventArgs.h"
#include "features/social/Social.h"
#include "features/social/records/SocialCharacterInfo.h"
#include "features/social/lists/FriendCellText.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "ui/UIItemGrid.h"
#include "world/Hero.h"

namespace {
constexpr uint32_t kCantSearchText = 1128, kCantAddSelfText = 1129, kAlreadyApplyText = 1125;

// Flag and marks change together here, because OnClickAddFriend relies on the flag to match what
// the cell shows.
void ShowAdded(NearFriendSlot& cell, bool added) {
    cell.isSelect = added;
    plaf::SetActive(cell.alreadySelect, added);
    plaf::SetActive(cell.notAlreadySelect, !added);
}
} // namespace

void NearFriendSlot::OnReset() {
    UIItemSlot::OnReset();
    nearFriend = GetItemData<SocialCharacterInfo>();
    if (!nearFriend) return;
    friendcells::ShowPlayer(*nearFriend, nearName, nearZhiYe, nearLevel);
    if (plaf::Sprite* mark = select.Get()) mark->GetGameObject()->SetActive(false);
    Social* social = Hero::Instance().social();
    // Set afresh from the friend list, so a mark left by MarkAdded lasts until the next reset
    // unless the player is a friend by then.
    ShowAdded(*this, social && social->IsFriend(nearFriend->m_guid));
}

void NearFriendSlot::MarkAdded() { ShowAdded(*this, true); }

void NearFriendView::Awake() {
    TableForm::Awake();
    if (CodeShare::UIItemGrid* grid = nearFriends.Get())
        grid->_OnSelect = [this](CodeShare::UIItemSlot* slot) { OnClickAddFriend(slot); };
}

void NearFriendView::OnOpen() {
    TableForm::OnOpen();
    LoadNearPlayerGridData();
    if (plaf::InputField* input = playerName.Get()) input->SetValue("");
}

void NearFriendView::Bind() {
    if (CodeShare::UIItemGrid* grid = nearFriends.Get()) grid->DataProvider(&m_NearPlayerDataList);
}

void NearFriendView::LoadNearPlayerGridData() {
    m_NearPlayerDataList.clear();
    Bind();
    if (CodeShare::UIItemGrid* grid = nearFriends.Get()) grid->ResetScrollViewPosition();
}

void NearFriendView::LoadSearchPlayerGridData(const std::vector<std::shared_ptr<SocialCharacterInfo>>& list) {
    Social* social = Hero::Instance().social();
    m_NearPlayerDataList.clear();
    // Null entries are dropped, and without a Social object nobody counts as ignored.
    for (const auto& player : list)
        if (player && !(social && social->IsIgnore(player->m_guid))) m_NearPlayerDataList.push_back(player);
    Bind();
}

void NearFriendView::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    if (args.Type != MPETypes::RefreshSearchPlayerData || args.m_Params.empty()) return;
    using Found = std::vector<std::shared_ptr<SocialCharacterInfo>>;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a first
    // parameter that is not exactly this vector type is ignored.
    if (const auto* found = std::any_cast<Found>(&args.m_Params[0])) LoadSearchPlayerGridData(*found);
}

void NearFriendView::OnClickSelectPlayer() {
    const plaf::InputField* input = playerName.Get();
    const std::string text = input ? input->Value() : std::string();
    if (text.empty()) return friendcells::Bubble(kCantSearchText);
    if (text == Hero::Instance().Name()) return friendcells::Bubble(kCantAddSelfText);
    if (Social* social = Hero::Instance().social()) social->SearchPlayer(text);
}

void NearFriendView::OnClickAddFriend(CodeShare::UIItemSlot* slot) {
    // The cast gives null for a null slot as well as for a cell of another class, so one check
    // covers both.
    auto* cell = dynamic_cast<NearFriendSlot*>(slot);
    if (!cell) return;
    if (cell->isSelect) return friendcells::Bubble(kAlreadyApplyText);
    if (!cell->nearFriend) return;
    if (Social* social = Hero::Instance().social()) social->AddFriendList(cell->nearFriend->m_guid, cell->nearFriend->m_CharacterName);
    cell->MarkAdded();
}

void NearFriendView::OnClickClose() { SafeClose(GetFormType(), true, false); }

bool NearFriendView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickSelectPlayer") OnClickSelectPlayer();
    else if (message == "OnClickClose") OnClickClose();
    else return false;
    return true;
}
