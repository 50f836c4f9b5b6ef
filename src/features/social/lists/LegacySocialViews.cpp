/*
 * Drives the ignore view, the player search view and the cells that show an ignored player or a
 * player to add. The views hook their grids in Awake, take named messages in ReceiveUiMessage and
 * mark themselves dirty on certain social events while visible. The search view binds its lists on
 * reset and turns a typed number into a player id. The add cell picks one of three looks from the
 * friend list and the record's consent flag, and its buttons send the matching request through the
 * hero's Social object.
 */
#include "features/social/lists/LegacySocialViews.h"

#include <charconv>
#include <string>

#include "app/AppGame.h"
#include "app/MPEventArgs.h"
#include "data/DataManager.h"
#include "data/ServerDataCache.h"
#include "features/guild/team/TeamRecords.h"
#include "features/social/Social.h"
#include "features/social/lists/FriendCellText.h"
#include "features/social/records/SocialRecords.h"
#include "hud/PromptBoxMgr.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "ui/text/IconSet.h"
#include "world/Hero.h"
#include "world/LocatableController.h"
#include "world/Player.h"

namespace {
constexpr uint64_t kNoneFoundTextId = 59000;
constexpr uint32_t kAddedText = 1100, kAddText = 1101, kAgreeText = 1102;
// Compared with >, so a hero with 29 friends can still search and one with 30 cannot.
constexpr size_t kSearchFriendLimit = 29;
constexpr uint16_t kPlayerGuidType = 10;  // TYPE_PLAYER

} // namespace

// ---- the ignore view

void wupa_IgnoreView::Awake() {
    TableForm::Awake();
    if (CodeShare::UIItemGrid* grid = mGrid.Get())
        grid->_OnSelect = [this](CodeShare::UIItemSlot* slot) { OnDeleteIgnore(slot); };
}

void wupa_IgnoreView::OnSearch() {
    mFound.clear();
    if (CodeShare::UIItemGrid* grid = mGrid.Get()) grid->DataProvider(&mFound);
    if (mFound.empty()) PromptBoxMgr::PopPromtpBubblingBox(DataManager::GetTextById(kNoneFoundTextId), true);
}

void wupa_IgnoreView::OnDeleteIgnore(CodeShare::UIItemSlot* slot) {
    if (slot) (void)slot->GetItemData<SocialItemData>();
}

void wupa_IgnoreView::OnMPEventHandler(const MPEventArgs& args) {
    // A removal that arrives while the view is hidden does not mark it dirty.
    if (args.Type == MPETypes::SOCIAL_REMOVE_IGNORE && GetGameObject()->ActiveInHierarchy()) Dirty(true);
}

bool wupa_IgnoreView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnSearch") return false;
    OnSearch();
    return true;
}

void wupa_IgnoreSlot::OnReset() {
    UIItemSlot::OnReset();
    auto record = GetItemData<SocialItemData>();
    if (!record) {
        GetGameObject()->SetActive(false);
        return;
    }
    plaf::SetText(mName, record->m_strName);
    plaf::SetText(mLevel, std::to_string(record->m_level));
    if (plaf::Sprite* icon = mClass.Get()) {
        icon->spriteName = IconSet::GetNewMenPaiIconCheckStr(record->m_class);
        icon->MakePixelPerfect();
    }
}

// ---- the search view

void wupa_SearchFriend::Awake() {
    TableForm::Awake();
    if (CodeShare::UIItemGrid* grid = mGrid.Get())
        grid->_OnSelect = [this](CodeShare::UIItemSlot* slot) { OnAddFriend(slot); };
}

void wupa_SearchFriend::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    // A missing or non-bool first argument leaves the flag as it was; since OnClose puts it back
    // to false, a tutorial opening does not carry over to the next one.
    if (p)
        if (const auto* tutorial = CodeShare::ArgAs<bool>(p->mArg0)) m_isTutorial = *tutorial;
}

void wupa_SearchFriend::OnClose() {
    TableForm::OnClose();
    m_isTutorial = false;
}

void wupa_SearchFriend::OnReset() {
    TableForm::OnReset();
    Hero& hero = Hero::Instance();
    plaf::SetText(mMyID, std::to_string(hero.Guid().UID()));
    AppGame* game = AppGame::Instance();
    const size_t players = game ? game->m_PlayersDir.size() : 0;
    // Without a game object the count is 0. The bind is skipped just when the tutorial runs with
    // at most one player: tutorial with 1 skips it, tutorial with 2 or no tutorial with 0 binds.
    if (!(m_isTutorial && players <= 1)) {
        // The walk over the world's players finds the strangers, and adds none of them.
        if (CodeShare::UIItemGrid* grid = mGrid.Get()) {
            grid->DataProvider(&allPlayer);
            grid->AutoScrollWithContraint(0, 0);
        }
    }
    // Rebuilt from the cache at each reset; without the clear, a second reset would list the
    // teammates twice. Null entries are skipped, and an empty result leaves the left grid without
    // a new bind.
    mTeamMembers.clear();
    for (const auto& [guid, member] : ServerDataCache::Instance()._TeamMemberAlldataList)
        if (member) mTeamMembers.push_back(member);
    if (CodeShare::UIItemGrid* left = mLeftGrid.Get(); left && !mTeamMembers.empty()) left->DataProvider(&mTeamMembers);
}

void wupa_SearchFriend::OnMPEventHandler(const MPEventArgs& args) {
    const bool watched = args.Type == MPETypes::SOCIAL_REMOVE_FRIEND || args.Type == MPETypes::RECOMMEND_FRIEND;
    if (watched && GetGameObject()->ActiveInHierarchy()) Dirty(false);
}

void wupa_SearchFriend::OnSearch() {
    Social* social = Hero::Instance().social();
    if (social && social->m_friendList.size() > kSearchFriendLimit) return;
    const std::string text = friendcells::InputText(mInput);
    uint32_t id = 0;
    // The whole text must be one decimal number that fits 32 bits: 123 passes, 123a stops before
    // the end, 4294967296 is out of range. Empty input fails too, and on a failure searchedGuid
    // keeps its earlier value.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return;
    const ObjGUID hero = Hero::Instance().Guid();
    // The top 16 bits of the hero's guid are passed on with the typed id: a hero value of
    // 0x0003000000000007 passes 3.
    searchedGuid = ObjGUID::MakeGuid(static_cast<uint16_t>(hero.value >> 48), kPlayerGuidType, id);
}

bool wupa_SearchFriend::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnSearch") return false;
    OnSearch();
    return true;
}

// ---- the add-friend cell

void wupa_AddFriendSlot::OnReset() {
    UIItemSlot::OnReset();
    mData = GetItemData<wupa_AddFriendData>();
    if (!mData) return;
    const SocialCharacterInfo& player = mData->socialInfo;
    DataManager::SetPlayerHeadIcon(mHeadIcon.Get(), player.m_Career, player.m_Gender);
    plaf::SetText(mName, player.m_CharacterName);
    plaf::SetText(mLevel, std::to_string(player.m_level));
    plaf::SetText(m_treasure, friendcells::OneDecimal(player.m_treasure));
    // Shown first, then hidden again for a friend or a player who sent no request, so it stays up
    // just for a request still to be answered.
    plaf::SetActive(m_objReject, true);
    const Social* social = Hero::Instance().social();
    plaf::Label* addLabel = m_objAddBtn.Get() ? m_objAddBtn->GetComponentInChildren<plaf::Label>(true) : nullptr;
    if (social && social->IsFriend(player.m_guid)) {
        plaf::SetActive(m_objReject, false);
        plaf::SetActive(m_objAddBtn, false);
        if (plaf::Label* added = m_objAddedLbl.Get()) {
            added->GetGameObject()->SetActive(true);
            added->SetText(DataManager::GetText4UI(kAddedText));
        }
    } else {
        plaf::SetActive(m_objAddBtn, true);
        if (addLabel) addLabel->SetText(DataManager::GetText4UI(kAgreeText));
        if (!mData->mIsConsent) {
            plaf::SetActive(m_objReject, false);
            if (addLabel) addLabel->SetText(DataManager::GetText4UI(kAddText));
        }
        if (plaf::Label* added = m_objAddedLbl.Get()) added->GetGameObject()->SetActive(false);
    }
    // AddFriend turns this mark on, so a reset takes it off for the record now shown.
    plaf::SetActive(m_HasApply, false);
}

// Agreeing leaves the cell's look alone, while an application swaps the add button for the sent
// mark at once, without waiting for a reply.
void wupa_AddFriendSlot::AddFriend() {
    Social* social = Hero::Instance().social();
    if (!mData || !social) return;
    if (mData->mIsConsent) {
        social->AgreeApplyFriend(mData->socialInfo.m_guid);
        return;
    }
    social->SendApplyFriend(mData->socialInfo.m_guid);
    plaf::SetActive(m_HasApply, true);
    plaf::SetActive(m_objAddBtn, false);
}

void wupa_AddFriendSlot::OnClickReject() {
    if (Social* social = Hero::Instance().social(); social && mData) social->RefuseApplyFriend(mData->socialInfo.m_guid);
}

bool wupa_AddFriendSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickAdd") OnClickAdd();
    else if (message == "AddFriend") AddFriend();
    else if (message == "OnClickReject") OnClickReject();
    else return UIItemSlot::ReceiveUiMessage(message, sender);
    return true;
}
