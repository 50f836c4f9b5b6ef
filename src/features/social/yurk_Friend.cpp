// The friends view: creation, opening, the contact list and its sections, the unread counts
// and red dots, the search and the management buttons.
#include "features/social/yurk_Friend.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "app/AppGame.h"
#include "app/MPEventArgs.h"
#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "features/social/ChatHooks.h"
#include "features/social/Social.h"
#include "features/social/chat/ChatCache.h"
#include "features/social/chat/ChatFormShared.h"
#include "features/social/lists/FriendCellText.h"
#include "features/social/lists/wupa_FriendsTableForm.h"
#include "features/social/lists/yurk_FriendMgrView.h"
#include "features/social/lists/yurk_FriendTableData.h"
#include "features/social/records/SocialRecords.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Table.h"
#include "resources/ResourceManager.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "ui/lists/ScrollViewLookup.h"
#include "ui/lists/UIItemTable.h"
#include "ui/text/FaceExpression.h"
#include "world/Hero.h"
#include "world/HeroEvents.h"

// The one registered view: set at the end of Awake, cleared by that object's destructor, and
// created on demand by Instance().
yurk_Friend* yurk_Friend::instance = nullptr;

namespace {
constexpr const char* kFriendsForm = "QIR_FriendsTableForm";
constexpr const char* kAddFriendsForm = "AddFriendsForm";
constexpr const char* kApplicationForm = "ApplicationFriendsForm";
constexpr const char* kApplicationSound = "voice_audio505";
constexpr uint32_t kCantSearchText = 1128;  // FriendForm_CantSearch

void PushMain(const char* form) {
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->PushForm(form, nullptr);
}

Social* HeroSocial() { return Hero::Instance().social(); }

// The window is being opened only to make the view: its open pulls nothing, as it closes at once.
bool gFriendViewRegistering = false;

// The key is the bare decimal id, so id 42 is stored under "42". Changing the format would orphan
// the saved counts, and partners already read would show as unread again.
std::string ReadCountKey(ObjGUID guid) { return std::to_string(guid.value); }

// The section's records: one per player, or one placeholder that keeps the header.
template <class Map>
void AddSection(CodeShare::UIItemDataList& records, const Map& players, SocialItemData::ITEM_TYPE section, bool countOnline) {
    // The header counts online players against all of them: two online out of five gives "(2/5)"
    // after the section name. Without countOnline the first number stays 0, so three ignored
    // players read "(0/3)".
    const auto sorted = Social::GetSocialListSorted(players);
    size_t online = 0;
    if (countOnline)
        for (const auto& player : sorted) online += player->m_bIsOnline ? 1 : 0;
    const std::string header = StringBuilderManager::Format("{0} ({1}/{2})", DataManager::GetSocialName(section), online,
                                                            sorted.size());
    auto add = [&](std::shared_ptr<SocialCharacterInfo> player) {
        auto record = std::make_shared<yurk_FriendTableData>(std::move(player));
        record->m_CategoryOfTable = section;
        record->m_CategoryName = header;
        records.push_back(std::move(record));
    };
    for (const auto& player : sorted) add(player);
    // The placeholder has no player in mdata; whoever takes a record from the table has to check
    // for that, as AutoSelect and OnClickFriend do.
    if (sorted.empty()) add(nullptr);
}
} // namespace

yurk_Friend::~yurk_Friend() {
    // Compared first, so that destroying an older view does not unregister a newer one.
    if (instance == this) instance = nullptr;
}

// Returns the registered view, or makes it by pushing the friends window, whose creation runs
// Awake and so sets instance. Null comes back when there is no main layer or when the window
// yields no view. Callers must expect a window to be opened and closed within this call.
yurk_Friend* yurk_Friend::Instance() {
    if (instance) return instance;
    CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance();
    if (!main) return nullptr;
    CodeShare::Form* host = main->GetFormFromStack(kFriendsForm);
    if (!host) {
        // Raised only around the push, so that OnOpen can tell this opening from a real one and
        // skips the request for all lists.
        gFriendViewRegistering = true;
        host = main->PushForm(kFriendsForm, nullptr);
        gFriendViewRegistering = false;
    }
    yurk_Friend* made = instance;
    if (!made || !host) return made;
    // Made only to be registered: hidden, and its window closed again before it is seen.
    plaf::SetActive(made->root, false);
    // When SafeClose declines, the window is closed directly; otherwise it would stay on screen
    // although nobody opened it.
    if (!CodeShare::Form::SafeClose(host, false)) host->Close();
    return made;
}

void yurk_Friend::RecountRedDots() {
    // Goes through Instance() because the unread maps live in the view, so a recount may create
    // the view first.
    if (yurk_Friend* view = Instance()) view->UpdateAddRedDot();
}

void yurk_Friend::Awake() {
    TableForm::Awake();
    Wire();
    plaf::SetActive(root, true);
    instance = this;
}

// Connects the controls to the view's handlers. Each handler holds a reference that is checked on
// use, not a raw pointer, so one that outlives the view does nothing. The input handlers are
// appended to onChange, so running this twice would make them fire twice; Awake is the only caller
// here.
void yurk_Friend::Wire() {
    plaf::Ref<yurk_Friend> self(this);
    if (CodeShare::UIItemTable* table = m_friendTable.Get()) {
        table->_OnSwitchTable = [self](CodeShare::UITableItemGrid* selected, CodeShare::UITableItemGrid* previous) {
            if (yurk_Friend* view = self.Get()) view->OnClickTable(selected, previous);
        };
        table->_OnSelect = [self](const CodeShare::UIItemDataPtr& data) {
            if (yurk_Friend* view = self.Get()) view->OnClickFriend(std::dynamic_pointer_cast<yurk_FriendTableData>(data));
        };
    }
    if (CodeShare::UIItemGrid* grid = m_searchGrid.Get())
        grid->_OnSelect = [self](CodeShare::UIItemSlot* cell) {
            if (yurk_Friend* view = self.Get()) view->OnClickSearchResult(cell);
        };
    if (CodeShare::UIItemGrid* grid = m_faceGrid.Get())
        grid->_OnSelect = [self](CodeShare::UIItemSlot* cell) {
            if (yurk_Friend* view = self.Get()) view->OnSelectFace(cell);
        };
    if (CodeShare::UIItemGrid* grid = m_contactGrid.Get()) {
        grid->AutoSelect(true);
        grid->_OnSelect = [self](CodeShare::UIItemSlot* cell) {
            if (yurk_Friend* view = self.Get()) view->OnClickContact(cell);
        };
    }
    if (CodeShare::UIItemGrid* grid = m_itemGrid.Get())
        grid->_OnSelectChange = [self](CodeShare::UIItemSlot* cell, CodeShare::UIItemSlot* previous) {
            // Selection changes count only between OnOpen and OnClose; those caused by filling the
            // grid during opening are ignored.
            if (yurk_Friend* view = self.Get(); view && view->mSubscribed) view->OnSelectItem(cell, previous);
        };
    if (plaf::InputField* search = m_searchInput.Get())
        search->onChange.push_back([self](const std::string& text) {
            if (yurk_Friend* view = self.Get(); view && view->mSubscribed) view->OnSearchValueChanged(text);
        });
    if (plaf::InputField* input = m_input.Get())
        input->onChange.push_back([self](const std::string&) {
            if (yurk_Friend* view = self.Get()) view->OnChangeInputField();
        });
    if (plaf::Table* table = m_table.Get()) {
        m_rightScrollView = plaf::Ref<plaf::ScrollView>(CodeShare::FindParentScrollView(*table->GetGameObject()));
        table->onReposition = [self] {
            // Only a visible view starts the scroll task, which waits two frames before it sets
            // the scroll position.
            if (yurk_Friend* view = self.Get(); view && view->GetGameObject()->ActiveInHierarchy())
                view->StartTask("friend lines scroll", view->ResetScrollAfterTwoFrames());
        };
    }
    if (ResourceManager* resources = ResourceManager::Instance())
        m_FaceExpression = plaf::Ref<CodeShare::UIFaceExpression>(dynamic_cast<CodeShare::UIFaceExpression*>(resources->SetFaceExpression()));
}

void yurk_Friend::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    if (!p) return;
    // A shared record is kept as it is, so later changes to it show here; a record passed by value
    // is copied and stands alone. Any other argument leaves the selection as it was.
    if (const auto* player = std::any_cast<std::shared_ptr<SocialCharacterInfo>>(&p->mArg0)) mSelectData = *player;
    else if (const auto* copy = std::any_cast<SocialCharacterInfo>(&p->mArg0)) mSelectData = std::make_shared<SocialCharacterInfo>(*copy);
}

void yurk_Friend::OnOpen() {
    parent = m_root = plaf::Ref<wupa_FriendsTableForm>(dynamic_cast<wupa_FriendsTableForm*>(GetParentTable()));
    plaf::SetActive(root, true);
    if (Social* social = HeroSocial(); social && !gFriendViewRegistering) social->RefreshAllList();
    chatshared::FillFaceList(m_FaceExpression, "_face_expression_", mFaceRecords);
    if (CodeShare::UIItemGrid* grid = m_faceGrid.Get()) grid->DataProvider(&mFaceRecords);
    RefreshItemGrid();
    plaf::SetActive(m_chatTemplate, false);
    plaf::SetActive(m_deleteSearchValueBtn, false);
    // Set after the face and item grids are filled, so that their first fill does not count as a
    // choice by the player.
    mSubscribed = true;
    plaf::SetActive(m_friendMgr, false);
    TableForm::OnOpen();
    // Comes last because it searches the rows already in the table for the player passed to
    // SetupArg.
    AutoSelect();
}

void yurk_Friend::OnClose() {
    TableForm::OnClose();
    // Forgotten on closing, so that the next opening without an argument does not bring back the
    // last partner.
    mSelectData.reset();
    mSelectGUID = ObjGUID::ObjGUID_NULL;
    mSubscribed = false;
}

void yurk_Friend::OnReset() {
    TableForm::OnReset();
    plaf::SetActive(m_facialPanel, false);
    plaf::SetActive(showTips, true);
    plaf::SetActive(rightObj, false);
    OnResetSocial();
}

void yurk_Friend::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    // A hidden view ignores the events below; only the base class has seen them.
    if (!GetGameObject()->ActiveInHierarchy()) return;
    switch (args.Type) {
    case MPETypes::RefreshSocialData:
        // The recount goes first: selecting a friend stores the number in tempLookChat as read, so
        // AutoSelect must not run on old counts. The lists are rebuilt in between because
        // AutoSelect looks in them.
        UpdateAddRedDot();
        OnResetSocial();
        AutoSelect();
        break;
    case MPETypes::DeleteChatData:
        // Rebuilt without the selected player, so a partner whose lines were all deleted drops out
        // of othersPlayer instead of being kept by an empty line.
        RefreshChatList(false);
        OnClickFriend(mSelectGUID, true);
        break;
    case MPETypes::RefreshChatData: OnClickFriend(mSelectGUID, true); break;
    case MPETypes::FRIEND_UN_SHOW: Dirty(true); break;
    default: break;
    }
}

// --- the contact list ---

void yurk_Friend::RefreshChatList(bool includeSelect) {
    const Social* social = HeroSocial();
    // Cleared before the check, so that without social data no partners of an earlier state
    // remain.
    othersPlayer.clear();
    if (!social) return;
    auto groups = social->GetChatListDic();
    // A player selected but never written to gets a line made from the base data, which is enough
    // to list them under the other players. It goes into the local map only, so the stored chat is
    // unaffected.
    if (includeSelect && mSelectData && !groups.count(mSelectData->m_guid)) {
        auto line = std::make_shared<ChatListInfo>();
        line->SetBaseInfo(*mSelectData);
        groups[mSelectData->m_guid].push_back(std::move(line));
    }
    for (auto& [partner, lines] : groups) {
        // Friends and ignored players have sections of their own; listing them here too would show
        // them twice.
        if (lines.empty() || social->IsFriend(partner) || social->IsIgnore(partner)) continue;
        Social::SortChatList(lines);
        // One line stands for the whole conversation: the first after SortChatList.
        othersPlayer[partner] = lines.front();
    }
}

void yurk_Friend::OnResetSocial() {
    RefreshChatList(true);
    if (plaf::Toggle* tab = m_friendTog.Get()) tab->SetValue(true);
    if (plaf::Toggle* tab = m_lastTog.Get()) tab->SetValue(false);
    if (CodeShare::UIItemTable* table = m_friendTable.Get()) table->GetGameObject()->SetActive(true);
    if (CodeShare::UIItemGrid* grid = m_searchGrid.Get()) grid->GetGameObject()->SetActive(false);
    if (CodeShare::UIItemGrid* grid = m_contactGrid.Get()) grid->GetGameObject()->SetActive(false);
    // The table is handed the address of this member, so it is refilled in place and passed to
    // DataProvider again at the end. Sections appear in the order they are added: friends,
    // ignored, others.
    mSectionRecords.clear();
    if (const Social* social = HeroSocial()) {
        AddSection(mSectionRecords, social->m_friendList, SocialItemData::SOCIAL_FRIEND, true);
        AddSection(mSectionRecords, social->m_ignoreList, SocialItemData::SOCIAL_IGNORE, false);
    }
    AddSection(mSectionRecords, othersPlayer, SocialItemData::OTHER, true);
    if (CodeShare::UIItemTable* table = m_friendTable.Get()) table->DataProvider(&mSectionRecords);
}

void yurk_Friend::AutoSelect() {
    if (!mSelectData) return;
    const Social* social = HeroSocial();
    const ObjGUID guid = mSelectData->m_guid;
    // -1 means that the player is in none of the sections. The tests run in the order of the
    // sections, so a friend is looked up among the friends even if a chat exists.
    int section = -1;
    if (social && social->IsFriend(guid)) section = SocialItemData::SOCIAL_FRIEND;
    else if (social && social->IsIgnore(guid)) section = SocialItemData::SOCIAL_IGNORE;
    else if (othersPlayer.count(guid)) section = SocialItemData::OTHER;
    CodeShare::UIItemTable* table = m_friendTable.Get();
    if (section < 0 || !table) return;
    for (CodeShare::UITableItemGrid* row : table->getComponentsInChildren()) {
        if (row->m_index < 0 || row->Category() != section) continue;
        // A folded row is opened first, since the player's cell is then looked for in that row's
        // grid.
        if (!row->m_IsFoldActive) row->OnClickItem();
        CodeShare::UIItemGrid* grid = row->m_Grid.Get();
        if (!grid) return;
        for (CodeShare::UIItemSlot* cell : grid->getComponentsInChildren(false)) {
            const auto record = cell->GetItemData<yurk_FriendTableData>();
            if (record && record->mdata && record->mdata->m_guid == guid) return grid->SelectItemSlot(cell);
        }
        // Only one row belongs to a section, so the search ends here even if the player's cell was
        // not found.
        return;
    }
}

void yurk_Friend::OnClickTable(CodeShare::UITableItemGrid* selected, CodeShare::UITableItemGrid* previous) {
    // Keeps one section open at a time: opening another folds the previous one, while a click on
    // the same row folds nothing here.
    if (previous && previous != selected && previous->m_IsFoldActive) previous->SwithItemStatus();
}

void yurk_Friend::OnClickFriend(const std::shared_ptr<yurk_FriendTableData>& record) {
    ResetLineHeights();
    mSelectData = record ? record->mdata : nullptr;
    // A section's placeholder or an empty record clears the selection by way of the null id, and
    // nothing is marked read.
    if (!mSelectData) return OnClickFriend(ObjGUID::ObjGUID_NULL, false);
    OnClickFriend(mSelectData->m_guid, false);
    if (plaf::Label* hint = m_hint.Get()) hint->GetGameObject()->SetActive(false);
    plaf::SetActive(showTips, false);
    plaf::SetActive(rightObj, true);
    // Marked read: the partner's received lines as the stored count.
    const ObjGUID partner = mSelectData->m_guid;
    const auto seen = tempLookChat.find(partner);
    const int32_t count = seen == tempLookChat.end() ? 0 : static_cast<int32_t>(seen->second);
    // Three cases count as a change: the partner was listed as unread, no count was ever stored,
    // or the stored count differs. With 5 stored and 7 received, 7 is stored and the event raised;
    // the recount then finds 7 equal to 7, and the reselection it causes comes out unchanged and
    // ends the cycle.
    const bool changed = havaNeedChat.count(partner) > 0 || !plaf::Storage::HasKey(ReadCountKey(partner)) ||
                         StoredReadCount(partner) != count;
    StoreReadCount(partner, count);
    // Only a change is announced: the recount's reselection would otherwise select again for ever.
    if (changed) heroevents::Raise(MPETypes::RefreshSocialData);
}

// Selects like a click in the table but stores no read count, so the partner's unread mark is not
// removed by this method.
void yurk_Friend::OnClickSearchResult(CodeShare::UIItemSlot* cell) {
    const auto record = cell ? cell->GetItemData<yurk_FriendTableData>() : nullptr;
    ResetLineHeights();
    mSelectData = record ? record->mdata : nullptr;
    OnClickFriend(mSelectData ? mSelectData->m_guid : ObjGUID::ObjGUID_NULL, false);
    if (!mSelectData) return;
    if (plaf::Label* hint = m_hint.Get()) hint->GetGameObject()->SetActive(false);
    plaf::SetActive(rightObj, true);
}

void yurk_Friend::OnClickContact(CodeShare::UIItemSlot* cell) {
    OnClickSearchResult(cell);
    ChatCache* cache = ChatCache::Instance();
    if (!cell || !mSelectData || !cache) return;
    auto& unread = cache->newWhisperMsg;
    const auto found = std::find(unread.begin(), unread.end(), mSelectData->m_guid);
    // Without a pending whisper from this partner there is nothing to redraw or announce.
    if (found == unread.end()) return;
    unread.erase(found);
    cell->Dirty(false);
    heroevents::Raise(MPETypes::RD_REFRESH_FRIEND);
}

void yurk_Friend::OnClickSearch() {
    const plaf::InputField* input = m_searchInput.Get();
    const std::string text = input ? input->Value() : std::string();
    // An empty search only shows the prompt and leaves the current list in place.
    if (text.empty()) return friendcells::Bubble(kCantSearchText);
    mSearchRecords.clear();
    if (const Social* social = HeroSocial())
        for (const auto& player : social->SearchFriendInFriendList(text)) {
            auto record = std::make_shared<yurk_FriendTableData>(player);
            record->m_CategoryOfTable = SocialItemData::SOCIAL_FRIEND;
            mSearchRecords.push_back(std::move(record));
        }
    if (CodeShare::UIItemGrid* grid = m_searchGrid.Get()) {
        // The results take the place of both other lists, even when nothing was found, in which
        // case the grid is empty.
        grid->GetGameObject()->SetActive(true);
        grid->DataProvider(&mSearchRecords);
    }
    if (CodeShare::UIItemTable* table = m_friendTable.Get()) table->GetGameObject()->SetActive(false);
    if (CodeShare::UIItemGrid* grid = m_contactGrid.Get()) grid->GetGameObject()->SetActive(false);
}

void yurk_Friend::OnClickDeleteSearchValue() {
    if (plaf::InputField* input = m_searchInput.Get()) input->SetValue("");
    plaf::SetActive(m_deleteSearchValueBtn, false);
    Dirty(true);
}

void yurk_Friend::OnSearchValueChanged(const std::string& text) {
    plaf::SetActive(m_deleteSearchValueBtn, !text.empty());
    // Typing alone does not search, that waits for the button; emptying the field asks for a
    // redraw.
    if (text.empty()) Dirty(true);
}

void yurk_Friend::SetShowType(bool isFriend) {
    // Search results are hidden for either tab, as they would otherwise stay alongside the list
    // chosen.
    if (CodeShare::UIItemGrid* grid = m_searchGrid.Get()) grid->GetGameObject()->SetActive(false);
    if (CodeShare::UIItemTable* table = m_friendTable.Get()) table->GetGameObject()->SetActive(isFriend);
    if (CodeShare::UIItemGrid* grid = m_contactGrid.Get()) grid->GetGameObject()->SetActive(!isFriend);
}

void yurk_Friend::OnClickShowFriendsMgr() {
    plaf::SetActive(m_friendMgr, true);
    if (yurk_FriendMgrView* mgr = m_FriendMgrView.Get()) mgr->Dirty(false);
}

void yurk_Friend::OnClickMgr() {
    if (yurk_FriendMgrView* mgr = m_FriendMgrView.Get()) mgr->Open();
}

void yurk_Friend::OnClickAddFriend() { PushMain(kAddFriendsForm); }

void yurk_Friend::OnClickApplicationFriend() { PushMain(kApplicationForm); }

// Looks among the friends first and then among the ignored; a player known only from chat gives
// null.
std::shared_ptr<SocialCharacterInfo> yurk_Friend::GetSocialData(ObjGUID guid) const {
    const Social* social = HeroSocial();
    if (!social) return nullptr;
    if (const auto f = social->m_friendList.find(guid); f != social->m_friendList.end()) return f->second;
    if (const auto i = social->m_ignoreList.find(guid); i != social->m_ignoreList.end()) return i->second;
    return nullptr;
}

// --- unread counts and red dots ---

int32_t yurk_Friend::StoredReadCount(ObjGUID guid) {
    const std::string key = ReadCountKey(guid);
    if (!plaf::Storage::HasKey(key)) return 0;
    constexpr int kNone = std::numeric_limits<int>::min();
    const int value = plaf::Storage::GetInt(key, kNone);
    // The smallest int serves as the mark for "not readable as an integer". Since that number
    // could itself be stored, a second read with 0 as the default decides: if the smallest int
    // comes back again, it is the real value; otherwise the entry is unreadable and counts as 0.
    if (value != kNone || plaf::Storage::GetInt(key, 0) == kNone) return value;
    // Remembers the keys already reported, because each recount reads the counts again and would
    // repeat the warning.
    static std::unordered_set<std::string> warned;
    if (warned.insert(key).second) plaf::Log::Warning("friends: the read count of " + key + " is no integer; read as 0");
    return 0;
}

void yurk_Friend::StoreReadCount(ObjGUID guid, int32_t count) {
    plaf::Storage::SetInt(ReadCountKey(guid), count);
    // Saved at once, so that the read mark does not depend on a later save.
    plaf::Storage::Save();
}

void yurk_Friend::UpdateAddRedDot() {
    // Both maps are rebuilt from nothing on each recount, and without social data they stay empty.
    tempLookChat.clear();
    havaNeedChat.clear();
    const Social* social = HeroSocial();
    if (!social) return;
    for (const auto& line : social->m_chatList)
        if (line && !line->info.isSender) ++tempLookChat[line->m_guid];
    for (const auto& [partner, lines] : tempLookChat) {
        const int32_t count = static_cast<int32_t>(lines);
        const int32_t read = StoredReadCount(partner);
        // Stored 5 and received 7 makes the partner unread, with the total of 7 in the map and not
        // the 2 new ones. Stored 9 and received 4, as after lines were deleted, lowers the stored
        // count to 4, so that the next line, the fifth, shows as unread at once.
        if (read == count) continue;
        if (read == 0 || read < count) havaNeedChat[partner] = lines;
        else StoreReadCount(partner, count);
    }
    const bool application = !social->m_applicationList.empty();
    plaf::SetActive(mApplicationRedDot, application);
    // The sound plays on every recount while an application is pending, not only when a new one
    // arrives.
    if (application)
        if (AppGame* game = AppGame::Instance()) game->PlayAudio(kApplicationSound, PlayAudioType::UI, false);
    // The main window has a single dot for both causes, so it is told the combined state,
    // including false, which turns the dot off.
    RunHook(ChatHooks::Get().ShowMainWindowFriendDot, application || !havaNeedChat.empty());
}

// Maps the button messages to their handlers by exact name. The two list tabs share SetShowType,
// and an unknown name returns false.
bool yurk_Friend::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickAddFriend") OnClickAddFriend();
    else if (message == "OnClickApplicationFriend") OnClickApplicationFriend();
    else if (message == "OnClickSearch") OnClickSearch();
    else if (message == "OnClickDeleteSearchValue") OnClickDeleteSearchValue();
    else if (message == "OnClickSend") OnClickSend();
    else if (message == "OnClickFace") OnClickFace();
    else if (message == "OnClickEmoji") OnClickEmoji();
    else if (message == "OnClickItem") OnClickItem();
    else if (message == "OnClickPosition") OnClickPosition();
    else if (message == "OnClickCloseFace") OnClickCloseFace();
    else if (message == "OnClickShowFriendsMgr") OnClickShowFriendsMgr();
    else if (message == "OnClickMgr") OnClickMgr();
    else if (message == "OnPressTalk") OnPressTalk();
    else if (message == "OnReleaseTalk") OnReleaseTalk();
    else if (message == "OnOverTalk") OnOverTalk();
    else if (message == "OnOutTalk") OnOutTalk();
    else if (message == "OnShowFriends") SetShowType(true);
    else if (message == "OnShowContacts") SetShowType(false);
    else return false;
    return true;
}
