/*
 * Runs the legacy friends window, its black-list panel and their cells on top of the hero's social
 * lists. Buttons arrive as text messages, which a table maps to methods. Most actions work on
 * currFriends, which a black-list cell sets through the window's static instance, so a player must
 * be selected before such an action does anything. Changes go out as requests, after which the
 * friend list is asked for again and rebound to the grid. The black list reloads on its own when
 * social data is refreshed.
 */
#include "features/social/lists/FriendForm.h"

#include <string>

#include "app/MPEventArgs.h"
#include "features/guild/TeamHandler.h"
#include "features/social/Social.h"
#include "features/social/lists/FriendCellText.h"
#include "features/social/lists/yurk_FriendTableData.h"
#include "features/social/records/SocialRecords.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RefSetters.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "world/Hero.h"

namespace {
constexpr uint32_t kLegacyCantSearchText = 1128;
// Has the same value as kNewTeamGoal in ContactActions.cpp but is a separate constant; changing
// one leaves the other.
constexpr uint32_t kLegacyNewTeamGoal = 2;

// May return null; the callers in this file test it before use.
Social* LegacySocial() { return Hero::Instance().social(); }


// Shows or hides a panel object, its panel at that depth.
void ShowPanel(const plaf::Ref<plaf::GameObject>& object, bool shown, int depth) {
    plaf::GameObject* o = object.Get();
    if (!o) return;
    // An object without a panel component is still shown or hidden, only without a depth change.
    // The depth is set before the object becomes active.
    if (auto* panel = o->GetComponent<plaf::Panel>()) panel->depth = depth;
    o->SetActive(shown);
}

// One record per entry of a social map, in the map's order.
template <class Map> void RecordsOf(const Map& map, CodeShare::UIItemDataList& out) {
    // Clearing first keeps a reload from listing players twice: a map of three gives three records
    // however often it runs, and an empty map gives an empty list.
    out.clear();
    for (const auto& [guid, record] : map) out.push_back(std::make_shared<yurk_FriendTableData>(record));
}
} // namespace

// ---- the legacy window

// The last created window stays the instance; a destroyed one no longer answers for it.
FriendForm::~FriendForm() {
    // If window B was created after window A, destroying A leaves the pointer on B.
    if (m_Instance == this) m_Instance = nullptr;
}

void FriendForm::Awake() {
    TableForm::Awake();
    m_Instance = this;
}

void FriendForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    using Callback = std::function<void(std::shared_ptr<yurk_FriendTableData>)>;
    // The callback is replaced only when argument 0 holds exactly this function type; otherwise
    // the former one stays.
    if (p)
        if (const auto* callback = CodeShare::ArgAs<Callback>(p->mArg0)) cb = *callback;
}

void FriendForm::OnReset() {
    TableForm::OnReset();
    RedrawFriendList();
}

void FriendForm::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    if (args.Type == MPETypes::RefreshSearchPlayerData) Dirty(true);
}

// Asks for the friend list and loads the grid from the callback, not right after the call, so the
// records are built from the refreshed list.
void FriendForm::RedrawFriendList() {
    if (Social* social = LegacySocial())
        social->RefreshFriendList([self = plaf::Ref<FriendForm>(this)] {
            // The callback holds a Ref instead of a bare this, and tests it, in case it runs after
            // the window is gone.
            if (self) self->LoadFriendData();
        });
}

void FriendForm::LoadFriendData() {
    Social* social = LegacySocial();
    if (!social) return;
    RecordsOf(social->m_friendList, mFriendRecords);
    // The grid is given the address of a member list, which lasts as long as the window; a local
    // list would be gone when this method returns.
    if (CodeShare::UIItemGrid* grid = friendGrid.Get()) grid->DataProvider(&mFriendRecords);
}

void FriendForm::OnClickSearch() {
    const std::string text = friendcells::InputText(inputName);
    // Empty input raises the prompt and sends no search.
    if (text.empty()) return friendcells::Bubble(kLegacyCantSearchText);
    if (Social* social = LegacySocial()) social->SearchPlayer(text);
}

void FriendForm::AddFriendtwo() {
    OnClickSearch();
    // The panel closes even when the input was empty and only the prompt appeared.
    plaf::SetActive(AddFriendView, false);
}

// Searches for the typed name and also adds the selected player. The two are independent: with
// empty input the prompt appears, yet a selected player is still added.
void FriendForm::ADDFriend() {
    OnClickSearch();
    Social* social = LegacySocial();
    if (currFriends && currFriends->mdata && social)
        social->AddFriendList(currFriends->mdata->m_guid, currFriends->mdata->m_CharacterName);
    // Dropping the selection means a second press adds nobody until a player is selected again.
    currFriends.reset();
    RedrawFriendList();
}

void FriendForm::RemoveFriend() {
    Social* social = LegacySocial();
    // The selection is kept here, unlike in ADDFriend and RemoveIgnore.
    if (social && currFriends && currFriends->mdata) social->SendRemoveFriend(currFriends->mdata->m_guid);
    RedrawFriendList();
}

void FriendForm::AddIgnore() {
    Social* social = LegacySocial();
    if (social && currFriends && currFriends->mdata)
        social->AddIgnoreList(currFriends->mdata->m_guid, currFriends->mdata->m_CharacterName);
    RedrawFriendList();
}

// Takes the selected player off the black list and adds him as a friend in the same step, so two
// requests go out.
void FriendForm::RemoveIgnore() {
    Social* social = LegacySocial();
    if (!social || !currFriends || !currFriends->mdata) return;
    // This own shared pointer keeps the player alive for both requests, whatever happens to
    // currFriends meanwhile.
    const auto player = currFriends->mdata;
    social->SendRemoveIgnore(player->m_guid);
    social->AddFriendList(player->m_guid, player->m_CharacterName);
    currFriends.reset();
    RedrawFriendList();
}

void FriendForm::Pinvite() {
    Hero& hero = Hero::Instance();
    // Works only for a selected player who is online and while the hero has no team.
    // contactactions::InviteToTeam differs: it also invites into an existing team.
    if (!currFriends || !currFriends->mdata || !currFriends->mdata->m_bIsOnline || hero.m_Team) return;
    hero.CreateMyTeam(hero.Name(), kLegacyNewTeamGoal);
    if (TeamHandler* teams = TeamHandler::Instance()) teams->SendTeamInvite(currFriends->mdata->m_guid);
}

void FriendForm::AddNearFriend() {
    // Only requests the suggestions; showing their panel is the separate task of OpenNearForm.
    if (Social* social = LegacySocial()) social->SendGetRecommendList();
}

void FriendForm::OpenNearForm() {
    plaf::GameObject* panel = needFriend.Get();
    if (!panel || panel->ActiveSelf()) return;
    // Depth 8000 is higher than the 1600 used for the black-list and mail panels.
    ShowPanel(needFriend, true, kSuggestionsDepth);
}

void FriendForm::OnAllApplyFor() {
    CodeShare::UIItemGrid* grid = mGrid.Get();
    Social* social = LegacySocial();
    // An unbound or empty grid sends nothing and skips the redraw, but the panel is closed below
    // in every case.
    if (grid && grid->DataProvider() && !grid->DataProvider()->empty() && social) {
        for (const auto& record : *grid->DataProvider())
            if (auto player = std::dynamic_pointer_cast<SocialCharacterInfo>(record))
                social->AddFriendList(player->m_guid, player->m_CharacterName);
        RedrawFriendList();
    }
    plaf::SetActive(needFriend, false);
}

// Sends a friend request for each player collected in fri, skipping null entries, and then empties
// the list so that a second press does not send them again.
void FriendForm::ADDMoreFriend() {
    Social* social = LegacySocial();
    if (fri.empty() || !social) return;
    for (const auto& player : fri)
        if (player) social->AddFriendList(player->m_guid, player->m_CharacterName);
    fri.clear();
    RedrawFriendList();
}

void FriendForm::OpenBlack() {
    // With istrue at its initial true, the first call only clears the flag and the second opens
    // the panel.
    if (istrue) {
        istrue = false;
        return;
    }
    plaf::GameObject* panel = blackView.Get();
    if (!panel) return;
    // A panel that is already open keeps its state, but its data is still reloaded below.
    if (!panel->ActiveSelf()) ShowPanel(blackView, true, kOpenDepth);
    if (auto* view = panel->GetComponent<BlackView>()) view->GetData();
}

void FriendForm::CloseBlack() {
    // Puts the panel back to depth 1 before hiding it; a closed panel is left alone.
    if (blackView.Get() && blackView->ActiveSelf()) ShowPanel(blackView, false, kClosedDepth);
}

void FriendForm::OpenEmail() {
    if (emailView.Get() && !emailView->ActiveSelf()) ShowPanel(emailView, true, kOpenDepth);
}

void FriendForm::CloseEmail() {
    if (emailView.Get() && emailView->ActiveSelf()) ShowPanel(emailView, false, kClosedDepth);
}

void FriendForm::OnClickOpenAdd() { plaf::SetActive(AddFriendView, true); }

void FriendForm::OnClickCloseAdd() { plaf::SetActive(AddFriendView, false); }

void FriendForm::OnClickCaoZuoOpen() { plaf::SetActive(caozuo, true); }

// Closing the action panel also ends the selection, so actions on currFriends do nothing until
// another player is chosen.
void FriendForm::OnClickCaoZuoClose() {
    plaf::SetActive(caozuo, false);
    currFriends.reset();
    currObj = nullptr;
    plaf::SetActive(bgSelect, false);
}

void FriendForm::OnClickClose() {
    // Falls back to a plain Close when SafeClose reports false.
    if (!SafeClose(GetFormType(), true, false)) Close();
}

bool FriendForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    using Action = void (FriendForm::*)();
    // Built once, on the first message. A new button needs a row here, and its text must match
    // exactly, including case: ADDFriend and AddFriendtwo are different actions.
    static const std::pair<std::string_view, Action> kActions[] = {
        {"AddFriendtwo", &FriendForm::AddFriendtwo},     {"RemoveFriend", &FriendForm::RemoveFriend},
        {"RemoveIgnore", &FriendForm::RemoveIgnore},     {"AddIgnore", &FriendForm::AddIgnore},
        {"AddNearFriend", &FriendForm::AddNearFriend},   {"OpenBlack", &FriendForm::OpenBlack},
        {"CloseBlack", &FriendForm::CloseBlack},         {"OpenEmail", &FriendForm::OpenEmail},
        {"CloseEmail", &FriendForm::CloseEmail},         {"ADDFriend", &FriendForm::ADDFriend},
        {"OnClickSearch", &FriendForm::OnClickSearch},   {"ADDMoreFriend", &FriendForm::ADDMoreFriend},
        {"OnClickCloseAdd", &FriendForm::OnClickCloseAdd}, {"OnClickOpenAdd", &FriendForm::OnClickOpenAdd},
        {"OnAllApplyFor", &FriendForm::OnAllApplyFor},   {"OnClickCaoZuoOpen", &FriendForm::OnClickCaoZuoOpen},
        {"OnClickCaoZuoClose", &FriendForm::OnClickCaoZuoClose}, {"OpenNearForm", &FriendForm::OpenNearForm},
        {"OnClickOpenEmail", &FriendForm::OnClickOpenEmail}, {"Pinvite", &FriendForm::Pinvite},
        {"OnClickClose", &FriendForm::OnClickClose},     {"Res", &FriendForm::Res},
    };
    for (const auto& [name, action] : kActions) {
        if (name != message) continue;
        (this->*action)();
        // Means that the name was known, not that the action had an effect; OnClickOpenEmail, for
        // one, has an empty body.
        return true;
    }
    return false;
}

// ---- the black list

void BlackView::GetData() {
    // Emptied before the null test, so old entries do not remain in the list when the hero has no
    // social lists.
    friendsData.clear();
    Social* social = LegacySocial();
    if (!social) return;
    RecordsOf(social->m_ignoreList, friendsData);
    if (CodeShare::UIItemGrid* grid = blackFriends.Get()) grid->DataProvider(&friendsData);
}

void BlackView::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    // Brings the panel up to date after server changes; OpenBlack calls GetData as well, so it is
    // also current on opening.
    if (args.Type == MPETypes::RefreshSocialData) GetData();
}

void BlackSlot::OnReset() {
    UIItemSlot::OnReset();
    // Stored before the check, so a cell without a record holds null instead of the player it
    // showed before.
    friends = GetItemData<yurk_FriendTableData>();
    if (!friends || !friends->mdata) return;
    const SocialCharacterInfo& player = *friends->mdata;
    plaf::SetText(friendName, player.m_CharacterName);
    plaf::SetText(friendLevel, std::to_string(player.m_level));
    plaf::SetText(friendCombatForce, "");
    plaf::SetText(friendOccupation, std::to_string(player.m_Career));
    plaf::SetText(friendOnlineState, player.m_bIsOnline ? "在线" : "离线");
}

void BlackSlot::SpriteNames(const std::string& name) {
    // Gives one sprite name to all sprites found under the cell, not just to its background.
    for (plaf::Sprite* sprite : GetGameObject()->GetComponentsInChildren<plaf::Sprite>(true)) sprite->spriteName = name;
}

void BlackSlot::OnClickC() {
    UIItemSlot::OnSelected();
    if (!parentObject.Get()) return;
    // Makes this player the target of the window's remove, ignore and invite actions. The record
    // is shared, not copied, and without a window the cell only changes its sprites.
    if (FriendForm* window = FriendForm::GetInstance()) window->currFriends = friends;
    SpriteNames(normalSpriteName);
}

void BlackSlot::OnClickO() { SpriteNames(selectSpriteName); }

bool BlackSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickC") OnClickC();
    else if (message == "OnClickO") OnClickO();
    else return UIItemSlot::ReceiveUiMessage(message, sender);
    return true;
}

void FriendSlot::OnReset() {
    UIItemSlot::OnReset();
    pitem = GetItemData<SocialItemData>();
    // Without an item the label keeps its former text.
    if (pitem) plaf::SetText(friendName, pitem->m_strName);
}
