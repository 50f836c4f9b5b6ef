/*
 * Fills a grid with the friend list and lets the player tick, search and remove entries. OnReset
 * and OnClickSearch both rebuild mFriends and hand it to the grid, whose cells draw themselves
 * from their record. Ticks live in the cells' toggles and not in the list, so counting, select-all
 * and deletion walk the cells. A cell reaches the panel through the static instance set in Awake;
 * RefreshSocialData and an emptied search box ask for a new reset through Dirty.
 */
#include "features/social/lists/yurk_FriendMgrView.h"

#include <string>

#include "app/MPEventArgs.h"
#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "features/social/Social.h"
#include "features/social/records/SocialCharacterInfo.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "ui/UIItemGrid.h"
#include "world/Hero.h"

yurk_FriendMgrView* yurk_FriendMgrView::instance = nullptr;

namespace {
constexpr uint32_t kMgrLevelText = 811;      // Common_Level
constexpr uint32_t kMgrIntimacyText = 1107;  // FriendForm_Intimacy
constexpr uint32_t kMgrIntimacyScale = 100;

// A null grid gives an empty vector, so callers loop without a check of their own; children of
// another slot type are skipped.
std::vector<yurk_FriendMgrSlot*> MgrCells(const CodeShare::UIItemGrid* grid) {
    std::vector<yurk_FriendMgrSlot*> cells;
    if (!grid) return cells;
    for (CodeShare::UIItemSlot* cell : grid->getComponentsInChildren(false))
        if (auto* mgr = dynamic_cast<yurk_FriendMgrSlot*>(cell)) cells.push_back(mgr);
    return cells;
}
} // namespace

void yurk_FriendMgrSlot::Awake() {
    UIItemSlot::Awake();
    if (plaf::Toggle* tick = m_toggle.Get())
        tick->onChange.push_back([](bool) {
            // Looked up at each change instead of captured, since the panel may be gone or
            // replaced by then.
            if (yurk_FriendMgrView* view = yurk_FriendMgrView::instance) view->OnValueChanged();
        });
}

void yurk_FriendMgrSlot::OnReset() {
    UIItemSlot::OnReset();
    data = GetItemData<SocialCharacterInfo>();
    // The record is dereferenced from here on, so a cell without one stops.
    if (!data) return;
    if (plaf::Sprite* icon = m_icon.Get()) DataManager::SetPlayerHeadIcon(icon, data->m_Career, data->m_Gender);
    plaf::SetText(m_name, data->m_CharacterName);
    const std::string level = DataManager::GetText4UI(kMgrLevelText);
    plaf::SetText(m_level, std::to_string(data->m_level) + level);
    plaf::SetText(m_intimacyLevel, StringBuilderManager::Format("{0}{1}{2}", DataManager::GetText4UI(kMgrIntimacyText),
                                                                data->m_intimacyLevel, level));
    // An intimacy of 45 shows as "(45/100)"; the scale is fixed text and does not limit the value.
    plaf::SetText(m_intimacy, StringBuilderManager::Format("({0}/{1})", data->m_intimacy, kMgrIntimacyScale));
}

yurk_FriendMgrView::~yurk_FriendMgrView() {
    // Another panel may have taken over instance in its own Awake; the test keeps this destructor
    // from clearing that one.
    if (instance == this) instance = nullptr;
}

void yurk_FriendMgrView::Awake() {
    AnimationForm::Awake();
    instance = this;
    // Both callbacks below hold a Ref and test it at each call, so a late change does nothing once
    // the Ref yields null.
    if (plaf::InputField* input = m_input.Get())
        input->onChange.push_back([self = plaf::Ref<yurk_FriendMgrView>(this)](const std::string& text) {
            if (yurk_FriendMgrView* view = self.Get(); view && view->mListening) view->OnSearchChanged(text);
        });
    if (plaf::Toggle* all = m_toggle.Get())
        all->onChange.push_back([self = plaf::Ref<yurk_FriendMgrView>(this)](bool) {
            if (yurk_FriendMgrView* view = self.Get()) view->OnClickAllSelect();
        });
}

void yurk_FriendMgrView::OnEnabled() {
    AnimationForm::OnEnabled();
    plaf::SetText(m_selectNum, "0");
    plaf::SetActive(m_deleteSearchValue, false);
    // Set last, so text changes before this point, like those after OnDisabled, do not reach
    // OnSearchChanged.
    mListening = true;
}

void yurk_FriendMgrView::OnDisabled() {
    AnimationForm::OnDisabled();
    mListening = false;
}

void yurk_FriendMgrView::OnReset() {
    AnimationForm::OnReset();
    // Cleared outside the test below: without a Social the grid is given an empty list instead of
    // the previous friends.
    mFriends.clear();
    if (const Social* social = Hero::Instance().social())
        for (const auto& player : Social::GetSocialListSorted(social->m_friendList)) mFriends.push_back(player);
    if (CodeShare::UIItemGrid* grid = m_grid.Get()) grid->DataProvider(&mFriends);
    // Counted after DataProvider, because the number comes from the grid's cells and not from
    // mFriends.
    OnValueChanged();
}

void yurk_FriendMgrView::OnMPEventHandler(const MPEventArgs& args) {
    AnimationForm::OnMPEventHandler(args);
    if (args.Type == MPETypes::RefreshSocialData) Dirty(false);
}

void yurk_FriendMgrView::OnValueChanged() {
    size_t ticked = 0;
    for (yurk_FriendMgrSlot* cell : MgrCells(m_grid.Get()))
        if (const plaf::Toggle* tick = cell->m_toggle.Get(); tick && tick->Value()) ++ticked;
    plaf::SetText(m_selectNum, std::to_string(ticked));
}

void yurk_FriendMgrView::OnClickAllSelect() {
    const plaf::Toggle* all = m_toggle.Get();
    if (!all) return;
    // Read once before the loop, so each cell gets the same value even if a cell's change callback
    // runs in between.
    const bool on = all->Value();
    for (yurk_FriendMgrSlot* cell : MgrCells(m_grid.Get()))
        if (plaf::Toggle* tick = cell->m_toggle.Get()) tick->SetValue(on);
    // Brings the label up to date even if SetValue ran no cell callback.
    OnValueChanged();
}

// Sends the requests and leaves mFriends and the grid alone; the rows change when the list is next
// rebuilt.
void yurk_FriendMgrView::OnClickDelete() {
    Social* social = Hero::Instance().social();
    if (!social) return;
    for (yurk_FriendMgrSlot* cell : MgrCells(m_grid.Get()))
        if (const plaf::Toggle* tick = cell->m_toggle.Get(); tick && tick->Value() && cell->data)
            social->SendRemoveFriend(cell->data->m_guid);
}

void yurk_FriendMgrView::OnClickSearch() {
    const plaf::InputField* input = m_input.Get();
    const Social* social = Hero::Instance().social();
    // An empty query returns before the clear, so the list on show stays; a query without a match
    // goes on and leaves the grid with an empty list.
    if (!input || input->Value().empty() || !social) return;
    mFriends.clear();
    for (const auto& player : social->SearchFriendInFriendList(input->Value())) mFriends.push_back(player);
    if (CodeShare::UIItemGrid* grid = m_grid.Get()) grid->DataProvider(&mFriends);
}

void yurk_FriendMgrView::OnClickDeleteSeachValue() {
    if (plaf::InputField* input = m_input.Get()) input->SetValue("");
    // The button is hidden and the refresh requested here directly, without relying on the input's
    // change callback.
    plaf::SetActive(m_deleteSearchValue, false);
    Dirty(true);
}

void yurk_FriendMgrView::OnSearchChanged(const std::string& text) {
    plaf::SetActive(m_deleteSearchValue, !text.empty());
    // Typing does not search by itself; that waits for OnClickSearch. Emptying the box brings the
    // full list back.
    if (text.empty()) Dirty(true);
}

bool yurk_FriendMgrView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickAllSelect") OnClickAllSelect();
    else if (message == "OnClickDelete") OnClickDelete();
    else if (message == "OnClickSearch") OnClickSearch();
    else if (message == "OnClickDeleteSeachValue") OnClickDeleteSeachValue();
    else if (message == "OnValueChanged") OnValueChanged();
    else if (message == "OnClickClose") Close();
    else return false;
    return true;
}
