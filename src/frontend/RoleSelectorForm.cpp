/*
 * Runs the character select window from opening to login, creation or deletion. Opening copies the
 * account's character list, builds a model view for each place, then feeds the same list to the
 * fixed cells and, padded with empty entries, to the grid. The three views share one index: entry
 * i is model i, cell i and grid row i. Grid selection sets the current entry that entering the
 * game uses, while deletion goes by the selection mark on the fixed cells. UI clicks arrive as
 * message names, and creation and deletion results come back as events.
 */
#include "frontend/RoleSelectorForm.h"

#include <string>

#include "app/AppGame.h"
#include "app/AppTime.h"
#include "app/MPEventManager.h"
#include "app/StringBuilderManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/ports/PromptPort.h"
#include "data/rows/SystemRows.h"
#include "frontend/FrontendHooks.h"
#include "frontend/RoleModelShow.h"
#include "frontend/RoleSelectSlots.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "ui/MessageManager.h"
#include "ui/UIMainLayer.h"
#include "update/DownLoadManager.h"

namespace {

// Shows nothing when no prompt function is installed in the port.
void RoleSelectorFormPrompt(Text4UI text) {
    if (const auto& prompt = PromptPort::Get().PopPromptBubblingBox) prompt(DataManager::GetText4UI(text), true);
}

GameSession* CurrentGameSession() { return GameSession::Instance(); }

// The list cell that holds a clicked object (its create object sends the click here).
CodeShare::UIItemSlot* CellOf(plaf::GameObject* clicked) {
    // The search starts at the clicked object itself and climbs to the root; a click outside any
    // cell gives null, which OnClickCreatePlayer ignores.
    for (plaf::GameObject* go = clicked; go; go = go->Parent())
        if (auto* cell = go->GetComponent<CodeShare::UIItemSlot>()) return cell;
    return nullptr;
}

void SendDelete(uint32_t playerId) {
    if (GameSession* session = CurrentGameSession()) session->SendDeleteCharacter(playerId);
}

} // namespace

// Constructor and destructor are defined here because the header only declares RoleModelShow, and
// destroying the unique_ptr elements needs the complete type.
RoleSelectorForm::RoleSelectorForm() = default;
RoleSelectorForm::~RoleSelectorForm() = default;

void RoleSelectorForm::Awake() {
    TableForm::Awake();
    // Place names count from 1 and indices from 0, so posGo[0] holds "pos1" and posGo[4] holds
    // "pos5".
    for (uint32_t i = 0; i < posGo.size(); ++i)
        posGo[i] = plaf::Ref<plaf::GameObject>(plaf::GameObject::Find("pos" + std::to_string(i + 1)));
    if (CodeShare::UIItemGrid* grid = itemGrid.Get()) {
        grid->AutoSelect(true);
        grid->_OnSelect = [this](CodeShare::UIItemSlot* cell) { OnSelectItem(cell); };
    }
}

void RoleSelectorForm::OnOpen() {
    TableForm::OnOpen();
    if (CodeShare::UIItemGrid* grid = itemGrid.Get()) grid->SelectIndex(0);
    const CharacterList* list = AskHook(FrontendHooks::Get().CharacterList, static_cast<const CharacterList*>(nullptr));
    // The window keeps its own vector of shared entries, so the cells and the grid work on a list
    // whose length does not change under them; without a list it is treated as an account with no
    // characters.
    characterItemList = list ? *list : CharacterList{};
    roleDataList.clear();
    for (uint32_t i = 0; i < roleCountMax; ++i) roleDataList.push_back(std::make_shared<GC_CharacterItem>());
    // This raw pointer refers to an element of m_characterFashion, so it is dropped before the
    // clear below destroys the views.
    m_curSelectRole = nullptr;
    m_characterFashion.clear();
    // Sized first and filled by index: a missing place leaves a null at its position instead of
    // shifting the later models away from their characters.
    m_characterFashion.resize(roleCountMax);
    for (uint32_t i = 0; i < roleCountMax && i < posGo.size(); ++i)
        if (plaf::GameObject* place = posGo[i].Get()) m_characterFashion[i] = std::make_unique<RoleModelShow>(*place);
    // The models and fixed cells are loaded before the grid gets its data, since a selection made
    // by the grid looks up a model by index.
    LoadCharacterData();
    GetRoleListData();
}

void RoleSelectorForm::LoadCharacterData() {
    for (uint32_t i = 0; i < roleCountMax && i < m_characterFashion.size(); ++i) {
        RoleModelShow* show = m_characterFashion[i].get();
        if (!show) continue;  // a place missing from the scene
        // With two characters, views 0 and 1 load them and views 2 to 4 are cleared.
        if (i < characterItemList.size()) show->ReLoad(characterItemList[i].get());
        else show->Clear();
    }
    for (size_t i = 0; i < solt.size(); ++i) {
        RoleSelectListSlot* cell = solt[i].Get();
        if (!cell) continue;
        cell->nIndex = static_cast<int>(i);  // a fixed cell of the template, not made by a list
        // A null itemData marks a free cell: it hides the cell here, and OnClickBtnCreatePlayer
        // later looks for it.
        cell->itemData = i < characterItemList.size() ? characterItemList[i] : nullptr;
        cell->GetGameObject()->SetActive(cell->itemData != nullptr);
        cell->Dirty(false);
    }
}

void RoleSelectorForm::GetRoleListData() {
    if (m_curSelectRole) m_curSelectRole->UnSelected();
    m_curSelectRole = nullptr;
    roleItemList.clear();
    for (const auto& item : characterItemList) roleItemList.push_back(item);
    // All padding rows share this one object. Three characters give a list of five rows whose last
    // two are the same empty entry, recognised through IsEmptyPlace.
    auto empty = std::make_shared<GC_CharacterItem>();
    while (roleItemList.size() < roleCountMax) roleItemList.push_back(empty);
    // Counts real characters only, without the padding, because EnterRoleCreate compares it with
    // the maximum.
    currRoleCount = static_cast<uint32_t>(characterItemList.size());
    if (CodeShare::UIItemGrid* grid = itemGrid.Get()) grid->DataProvider(&roleItemList);
}

void RoleSelectorForm::OnSelectItem(CodeShare::UIItemSlot* cell) {
    if (!cell) return;
    // The entry is stored before the empty check, so selecting an empty row replaces the earlier
    // choice and EnterGame then does nothing.
    currRoleItem = cell->GetItemData<GC_CharacterItem>();
    if (!currRoleItem || currRoleItem->IsEmptyPlace()) return;
    const int index = cell->nIndex;
    if (index < 0 || static_cast<size_t>(index) >= m_characterFashion.size()) return;
    RoleModelShow* show = m_characterFashion[index].get();
    // The old model is released only when the selection moves to another one; reselecting the same
    // model leaves it as it is.
    if (m_curSelectRole && m_curSelectRole != show) m_curSelectRole->UnSelected();
    m_curSelectRole = show;
    if (show && !show->IsSelected) show->OnSelect();
}

void RoleSelectorForm::OnClickPlayerModel(plaf::GameObject* clicked) {
    if (!clicked) return;
    int index = -1;
    try {
        // The object's name carries the entry index, so "2" selects index 2. std::stoi throws on
        // text without a leading number or on a value too large for int, and both end in the
        // warning below.
        index = std::stoi(clicked->Name());
    } catch (const std::exception&) {
        plaf::Log::Warning("RoleSelectorForm: the clicked object \"" + clicked->Name() + "\" is not an entry index.");
        return;
    }
    if (CodeShare::UIItemGrid* grid = itemGrid.Get()) grid->SelectItemSlot(index);
    // Every mark is cleared before the clicked cell is marked, leaving at most one, since
    // OnClickDeleteRole takes the first marked cell it finds.
    for (const auto& ref : solt)
        if (RoleSelectListSlot* cell = ref.Get()) cell->IsSelected(false);
    for (const auto& ref : solt)
        if (RoleSelectListSlot* cell = ref.Get(); cell && cell->GetGameObject() == clicked) cell->IsSelected(true);
}

// The career and GUID hooks run before the download check, so the choice is already published even
// when this returns false and the login is held back.
bool RoleSelectorForm::ChooseCharacter(const GC_CharacterItem& item, bool firstCharacter) {
    const InstPlayerPreviewInfo& record = item.BaseData();
    RunHook(FrontendHooks::Get().SetHeroChooseClass, static_cast<uint32_t>(record.ipcCareer));
    RunHook(FrontendHooks::Get().SetHeroSelectGUID, item.characterGuid.UID());
    DownLoadManager* downloads = DownLoadManager::Instance();
    if (!downloads || !downloads->HasNeedDownLoadFile(DownLoadStep::DLS_Silence, -1)) return true;
    const auto level = static_cast<int32_t>(record.ipcLevel);
    // The first-character path uses a fixed level limit: 19 passes and 20 opens the forced
    // download. A character picked by the player is instead checked against the files still needed
    // at its own level.
    const bool force = firstCharacter ? level >= kForceDownLoadLevel
                                      : downloads->HasNeedDownLoadFile(DownLoadStep::DLS_Silence, level);
    if (!force) return true;
    downloads->PopForceDownLoad(1, level);
    return false;
}

void RoleSelectorForm::EnterGame() {
    // This check also guards the front() calls below, which need a non-empty list.
    if (characterItemList.empty()) {
        RoleSelectorFormPrompt(Text4UI::RoleCreatorForm_DontHaveRole);
        return;
    }
    if (currRoleItem) {
        // An empty place has no character to enter with.
        if (currRoleItem->IsEmptyPlace()) return;
        if (!ChooseCharacter(*currRoleItem, false)) return;
    } else {
        // With nothing selected the first character enters. It becomes the current entry only
        // after the check passes, so a held-back login leaves the selection empty.
        if (!ChooseCharacter(*characterItemList.front(), true)) return;
        currRoleItem = characterItemList.front();
    }
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) {
        // The id is copied into the callback, so the login keeps this character even if
        // currRoleItem changes later.
        const uint32_t playerId = currRoleItem->characterGuid.UID();
        main->OpenWaitingForm(
            DataManager::GetText4UI(Text4UI::Waiting_Login), kEnterWaitSeconds,
            [playerId](CodeShare::Form*) {
                if (GameSession* session = CurrentGameSession()) session->SendLoginCharacter(playerId);
            },
            [](CodeShare::Form*) {
                RoleSelectorFormPrompt(Text4UI::Waiting_LoginFailed);
                if (AppGame* game = AppGame::Instance()) game->LoginOut();
            },
            nullptr, true);
    }
    RunHook(FrontendHooks::Get().SetInWorldCameraDistance, 0.0f);
}

void RoleSelectorForm::OnClickReturn() {
    if (AppGame* game = AppGame::Instance()) game->BackToLoginView();
}

void RoleSelectorForm::ConfirmDelete(uint32_t playerId, std::function<void()> afterSend) {
    ConfirmBox(DataManager::GetText4UI(Text4UI::FriendForm_ConfirmDelete), playerId, std::move(afterSend));
}

void RoleSelectorForm::ConfirmBox(const std::string& text, uint32_t playerId, std::function<void()> afterSend) {
    MessageManager::Instance().PopMsgBox(
        text, DataManager::GetText4UI(Text4UI::CapeView_BuyButtonConfirm),
        [playerId, afterSend](MessageBox*) {
            SendDelete(playerId);
            if (afterSend) afterSend();
        },
        DataManager::GetText4UI(Text4UI::CapeView_BuyButtonCancel), nullptr);
}

void RoleSelectorForm::OnClickDeleteRole() {
    // A missing table row gives threshold 0, so only characters with no rebirths skip the server
    // query.
    const GlobalValue* row = DBMgr::Instance().tblGlobalValue->GetEntry(kGlobalDeleteResetReborn);
    const uint32_t threshold = row ? row->key : 0;
    RoleSelectListSlot* target = nullptr;
    for (const auto& ref : solt)
        if (RoleSelectListSlot* cell = ref.Get(); cell && cell->IsSelected()) {
            target = cell;
            break;
        }
    if (!target || !target->itemData || target->itemData->IsEmptyPlace()) {
        RoleSelectorFormPrompt(Text4UI::CHOOSE_DELETE_ROLE);
        return;
    }
    const InstPlayerPreviewInfo& record = target->itemData->BaseData();
    plaf::Ref<RoleSelectListSlot> cell(target);
    auto clearMark = [cell] {
        if (RoleSelectListSlot* c = cell.Get()) c->IsSelected(false);
    };
    // At or below the threshold the plain confirm box is enough; above it the server is asked
    // first. With threshold 3, a count of 3 confirms directly and 4 sends the query.
    if (record.ipcRebornNum <= threshold) {
        ConfirmDelete(record.ipcInstID, clearMark);
        return;
    }
    GameSession* session = CurrentGameSession();
    if (!session) return;
    const uint32_t playerId = record.ipcInstID;
    // The reply may arrive after the window has gone, so the callback holds a checked reference to
    // the window and copies of the id and threshold, not the record reference.
    plaf::Ref<RoleSelectorForm> self(this);
    session->SendGetDeleteResetCharacterState(playerId, [self, playerId, threshold, clearMark](NetBuffer& reply,
                                                                                            int32_t err, bool) {
        if (err != 0 || !self) return;
        int64_t time = 0;
        try {
            // A reply shorter than eight bytes is logged and dropped, and nothing is deleted.
            time = reply.Read<int64_t>();
        } catch (const std::exception& e) {
            plaf::Log::Error(std::string("RoleSelectorForm: a short delete-reset reply: ") + e.what());
            return;
        }
        const int64_t now = AppTime::RealServerTime();
        // The reply is a time with three outcomes: later than the server's clock sends the delete
        // at once, without a box; zero asks with the text that names the threshold; a time already
        // reached asks with the plain text.
        if (time > now) SendDelete(playerId);
        else if (time == 0)
            ConfirmBox(DataManager::GetText4UI(Text4UI::DELETE_RESET_CHARACTER_STATE, {threshold}), playerId, clearMark);
        else ConfirmDelete(playerId, clearMark);
    });
}

void RoleSelectorForm::OnClickCreatePlayer(CodeShare::UIItemSlot* cell) {
    if (!cell) return;
    currRoleItem = cell->GetItemData<GC_CharacterItem>();
    // The opposite test to OnSelectItem: only an empty row leads to creation.
    if (!currRoleItem || !currRoleItem->IsEmptyPlace()) return;
    if (GameSession* session = CurrentGameSession()) session->SendCreatePlayerRole();
    EnterRoleCreate();
    currRoleItem = nullptr;
}

void RoleSelectorForm::OnClickBtnCreatePlayer() {
    for (size_t i = 0; i < solt.size(); ++i) {
        RoleSelectListSlot* cell = solt[i].Get();
        // Takes the first cell without a character: with three characters that is index 3. When no
        // cell is free, the loop runs out and the prompt says the limit is reached.
        if (!cell || cell->itemData) continue;
        if (GameSession* session = CurrentGameSession()) session->SendCreatePlayerRole();
        EnterRoleCreate();
        // Remembered so that the grid can select this position when the creation event arrives.
        createPlayerIndex = static_cast<int32_t>(i);
        return;
    }
    RoleSelectorFormPrompt(Text4UI::ROLE_NUM_MAX);
}

void RoleSelectorForm::EnterRoleCreate() {
    if (currRoleCount >= roleCountMax) return;
    // The layer is fetched before Close, so opening the next form does not depend on this window
    // any more.
    CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance();
    Close();
    if (main) main->PushForm("RoleCreatorForm", nullptr);
}

void RoleSelectorForm::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    if (args.Type == MPETypes::CREATOR_PLAYER_SUCCESSFUL) {
        if (CodeShare::UIItemGrid* grid = itemGrid.Get()) grid->SelectItemSlot(createPlayerIndex);
    } else if (args.Type == MPETypes::DELETEROLE) {
        // The list is requested again from the server after a deletion rather than edited locally.
        if (GameSession* session = CurrentGameSession()) session->SendGetCharacterList();
    }
}

void RoleSelectorForm::OnClose() {
    // Cleared first, as the views it points into are destroyed just below.
    m_curSelectRole = nullptr;
    for (auto& show : m_characterFashion)
        if (show) show->Clear();
    m_characterFashion.clear();
    TableForm::OnClose();
}

// Returns true for a known name even if the handler did nothing; false tells the caller the
// message was not handled here.
bool RoleSelectorForm::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickEnterGame") OnClickEnterGame();
    else if (message == "OnDoubleClickEnterGame") OnDoubleClickEnterGame();
    else if (message == "OnClickReturn") OnClickReturn();
    else if (message == "OnClickChangeName") OnClickChangeName();
    else if (message == "OnClickPlayerModel") OnClickPlayerModel(sender);
    else if (message == "OnClickDeleteRole") OnClickDeleteRole();
    else if (message == "OnClickBtnCreatePlayer") OnClickBtnCreatePlayer();
    else if (message == "OnClickCreatePlayer") OnClickCreatePlayer(CellOf(sender));
    else return false;
    return true;
}
