/*
 * Drives the server page: fetch results become grid lists, and a grid selection becomes the server
 * to enter. Opening the view starts the fetch, and LoadInfoOver then shows either the first server
 * page or the account's characters. The server and character grids both report to SelectServer,
 * which records an enterable choice in the shared config, GlobalSession and the device settings.
 * The grids show mServerRecords and mCharacterRecords, so these members must be filled before they
 * are handed over and must outlive their display.
 */
#include "frontend/GameUIServerSelector.h"

#include <algorithm>
#include <set>

#include "app/AppState.h"
#include "app/MPETypes.h"
#include "app/MPEventManager.h"
#include "app/StringBuilderManager.h"
#include "data/DataNames.h"
#include "data/DataRules.h"
#include "data/ServerDataCache.h"
#include "data/ports/PromptPort.h"
#include "data/rows/GlobalValueId.h"
#include "frontend/FrontendHooks.h"
#include "frontend/GlobalSession.h"
#include "frontend/LoginServer.h"
#include "frontend/ServerItem.h"
#include "frontend/settings/GameSetting.h"
#include "net/XGameSession.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace {

using CodeShare::UIItemDataList;
using CodeShare::UIItemSlot;

ServerListConfig& Config() { return ServerDataCache::Instance()._serverListConfig; }

// Does nothing while the prompt port's slot is empty, so a failed fetch can be reported even when
// no prompt is available.
void PromptDiscardSame(Text4UI text) {
    if (const auto& prompt = PromptPort::Get().PopPromptBubblingBox) prompt(DataNames::GetText4UI(text), true);
}

// Gives null for an empty pointer or an entry of another type, so callers test the result. The
// shared pointer passed in keeps the ownership.
ServerItem* ItemOf(const CodeShare::UIItemDataPtr& data) { return dynamic_cast<ServerItem*>(data.get()); }

} // namespace

void GameUIServerSelector::Awake() {
    TableForm::Awake();
    m_Instance = this;
    // Both grids use the same handler, so a server picked from a page and one picked through a
    // character are treated alike.
    if (auto* grid = m_serverItemGrid.Get())
        grid->_OnSelectChange = [this](UIItemSlot* selected, UIItemSlot* old) { SelectServer(selected, old); };
    if (auto* grid = m_characterGrid.Get())
        grid->_OnSelectChange = [this](UIItemSlot* selected, UIItemSlot* old) { SelectServer(selected, old); };
    if (auto* grid = m_serverPageGrid.Get())
        grid->_OnSelect = [this](UIItemSlot* cell) { OnSelectServerGroup(cell); };
    if (auto* toggle = m_slotCharacters.Get()) toggle->SetValue(true);
}

void GameUIServerSelector::OnDestroyed() {
    // The callbacks capture this; left in place, a grid that outlives the view would call into a
    // destroyed object.
    for (auto* grid : {m_serverItemGrid.Get(), m_characterGrid.Get()})
        if (grid) grid->_OnSelectChange = nullptr;
    if (auto* grid = m_serverPageGrid.Get()) grid->_OnSelect = nullptr;
    TableForm::OnDestroyed();
}

void GameUIServerSelector::OnOpen() {
    TableForm::OnOpen();
    if (const auto& start = FrontendHooks::Get().StartGetServerList) start();
}

void GameUIServerSelector::LoadInfoOver() {
    ++m_iLoadOver;
    if (m_iLoadOver < 2) return;
    _num = Config().pageSize;
    if (auto* pages = m_serverPageGrid.Get()) pages->RefreshSlots(_num);
    // An account without characters starts on the first page, slot 0, whose selection comes back
    // through OnSelectServerGroup. Otherwise the character panel opens.
    if (LoginServer::Instance().m_accountCharaters.empty()) {
        if (auto* pages = m_serverPageGrid.Get()) pages->SelectItemSlot(0);
    } else {
        OnClickAllCharacters();
    }
}

void GameUIServerSelector::GetServerFalied() { PromptDiscardSame(Text4UI::LoginForm_GetServerListFailed); }

void GameUIServerSelector::GetCharacterListFailed() { PromptDiscardSame(Text4UI::LoginForm_GetCharacterListFailed); }

void GameUIServerSelector::OnSelectServerGroup(UIItemSlot* cell) {
    // A cleared page selection arrives as a null cell and must not change the list shown.
    if (!cell) return;
    if (auto* grid = m_serverItemGrid.Get()) grid->ResetScrollViewPosition();
    if (auto* toggle = cell->GetGameObject()->GetComponent<plaf::Toggle>()) toggle->SetValue(true);
    ShowServerList(cell->nIndex);
}

void GameUIServerSelector::ShowServerList(int32_t page) {
    SetCurActivePanel(false);
    m_selectIndex = page;
    auto it = Config()._serverList.find(page);
    // For a page the config doesn't hold, the panel and m_selectIndex still change, but the grid
    // keeps its previous list.
    if (it != Config()._serverList.end()) {
        if (auto* grid = m_serverItemGrid.Get()) {
            // The filtered list is a new vector sharing its entries with the config, so hiding a
            // server here doesn't remove it from the page.
            mServerRecords = GetOpenServer(it->second);
            grid->DataProvider(&mServerRecords);
        }
        // SERVER_LIST is raised just for the config's login page, not for every page turned.
        if (Config().loginPage == page)
            if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::SERVER_LIST);
    }
    if (auto* toggle = m_slotRecommend.Get()) toggle->SetValue(false);
    if (auto* grid = m_serverItemGrid.Get()) grid->ResetScrollViewPosition();
}

UIItemDataList GameUIServerSelector::GetOpenServer(const UIItemDataList& items) const {
    UIItemDataList open;
    for (const auto& data : items)
        if (ServerItem* item = ItemOf(data); item && item->CanShow()) open.push_back(data);
    return open;
}

void GameUIServerSelector::OnClickRecommend() {
    SetCurActivePanel(false);
    if (auto* toggle = m_slotCharacters.Get()) toggle->SetValue(false);
    if (auto* toggle = m_slotRecommend.Get()) toggle->SetValue(true);
    // _allServer enumerates in the order of the page walk: descending ids.
    UIItemDataList all;
    for (auto it = Config()._allServer.rbegin(); it != Config()._allServer.rend(); ++it) all.push_back(it->second);
    UIItemDataList list;
    for (const auto& data : all)
        if (ServerItem* item = ItemOf(data);
            item && (item->LogicSpecialFlags & GameServerRegister::SeverSpecialFlag_Recommand) && item->CanShow())
            list.push_back(data);
    // The fallback runs when no server is both flagged as recommended and showable. It takes
    // servers from the front of the descending list.
    if (list.empty()) {
        size_t n = DataRules::GetGlobalValueValue(global_value_Id::RecommendationServer);
        if (n >= all.size()) n = all.empty() ? 0 : all.size() - 1;
        // n limits the entries examined, not those shown: with n = 3 and one of the first three
        // hidden, two are listed.
        for (size_t i = 0; i < n; ++i)
            if (ServerItem* item = ItemOf(all[i]); item && item->CanShow()) list.push_back(all[i]);
    }
    ShowServers(std::move(list));
    // A null cell clears the page selection, since the recommended list belongs to no page;
    // LoadInfoOver passes an index instead.
    if (auto* pages = m_serverPageGrid.Get()) pages->SelectItemSlot(static_cast<UIItemSlot*>(nullptr));
    if (auto* grid = m_serverItemGrid.Get()) grid->ResetScrollViewPosition();
}

void GameUIServerSelector::ShowServers(UIItemDataList items) {
    mServerRecords = std::move(items);
    if (auto* grid = m_serverItemGrid.Get()) grid->DataProvider(&mServerRecords);
}

void GameUIServerSelector::OnClickAllCharacters() {
    SetCurActivePanel(true);
    if (auto* toggle = m_slotCharacters.Get()) toggle->SetValue(true);
    if (auto* toggle = m_slotRecommend.Get()) toggle->SetValue(false);
    std::vector<std::shared_ptr<ServerItem>> records;
    for (const GameCharacterInfo& character : LoginServer::Instance().m_accountCharaters) {
        // A separate item for each character, because the character and ID are written into it;
        // writing to the entry in _allServer would change what the server pages show. A character
        // whose server is unknown still gets an item, with only its ID and character set.
        auto item = std::make_shared<ServerItem>();
        auto known = Config()._allServer.find(character.ServerID);
        if (known != Config()._allServer.end())
            if (ServerItem* server = ItemOf(known->second)) {
                item->LogicOpenStatus = server->LogicOpenStatus;
                item->ExternalIP = server->ExternalIP;
                item->ExternalPort = server->ExternalPort;
                item->LogicName = server->LogicName;
                item->LogicId = server->LogicId;
            }
        item->m_characterInfo = std::make_shared<GameCharacterInfo>(character);
        item->ID = character.ServerID;
        records.push_back(std::move(item));
    }
    // Smallest LastLoginTime first, with equal times left in the account's order. This must
    // precede the duplicate check below, which keeps the first record of each server: of times 5
    // and 9 on one server, 5 stays.
    std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
        return a->m_characterInfo->LastLoginTime < b->m_characterInfo->LastLoginTime;
    });
    mCharacterRecords.clear();
    std::set<uint32_t> seen;
    for (auto& item : records)
        if (seen.insert(item->ID).second) mCharacterRecords.push_back(std::move(item));
    // Without characters the panel has switched, but no default is selected and m_serverState
    // stays as it was.
    if (mCharacterRecords.empty()) return;
    if (auto* grid = m_characterGrid.Get()) {
        grid->DataProvider(&mCharacterRecords);
        grid->ResetScrollViewPosition();
    }
    if (auto* grid = m_serverItemGrid.Get()) grid->ResetScrollViewPosition();
    DefaultSelectItem(mCharacterRecords);
}

void GameUIServerSelector::DefaultSelectItem(const UIItemDataList& items) {
    // The default is chosen once in the view's life, so coming back to the characters doesn't
    // override the player's own choice.
    if (m_serverState) return;
    const auto& fallback = Config().defaultRecommandServer;
    // Copied as a number before the loop, because a selection that reaches SelectServer replaces
    // defaultRecommandServer, which fallback refers to.
    const uint32_t target = fallback ? fallback->LogicId : 0;
    auto select = [this](const CodeShare::UIItemDataPtr& data) {
        if (auto* grid = m_characterGrid.Get()) grid->SelectItemSlotWithData(data, false);
    };
    bool found = false;
    // The first enterable entry is selected provisionally and the target replaces it if it can be
    // entered. With target 7 and enterable entries 3 and 7, 3 is selected, then 7. If 7 can't be
    // entered, 3 stays and the search ends there; if 7 comes first, it is passed over and 3 is
    // taken.
    for (const auto& data : items) {
        ServerItem* item = ItemOf(data);
        if (!item) continue;
        const bool enterable = item->CanEnter();
        if (item->LogicId == target) {
            if (enterable) {
                select(data);
                break;
            }
            if (found) break;
            continue;
        }
        if (enterable && !found) {
            select(data);
            found = true;
        }
    }
    m_serverState = true;
}

void GameUIServerSelector::SelectServer(UIItemSlot* selected, UIItemSlot*) {
    if (!selected) {
        m_CurSelectServer = nullptr;
        return;
    }
    m_CurSelectServer = selected->GetItemData<ServerItem>();
    if (!m_CurSelectServer) return;
    const ServerItem& item = *m_CurSelectServer;
    // A server that can't be entered remains in m_CurSelectServer, but the default server and the
    // saved id keep their earlier values.
    if (!item.CanEnter()) {
        item.ShowCantEnterMsg();
        return;
    }
    plaf::Log::Info(StringBuilderManager::Format("connect gameserver:{0}:{1}", item.ID, item.ExternalPort));
    if (XGameSession* session = XGameSession::Instance()) session->GsName = item.LogicName;
    ServerListConfig& config = Config();
    config.LastLoginGs(item.ID);
    config.lastGsName = item.LogicName;
    GlobalSession::SetDefaultServer(m_CurSelectServer);
    GameSetting& settings = GameSetting::Instance();
    settings.m_lastLoginGsId_save = static_cast<int32_t>(item.ID);
    settings.Save(false);
    // Entries built by OnClickAllCharacters carry a character; its id is passed on so that the
    // choice covers the character as well as the server.
    if (item.m_characterInfo)
        if (const auto& setSelect = FrontendHooks::Get().SetHeroSelectGUID) setSelect(item.m_characterInfo->CharacterID);
}

void GameUIServerSelector::SetCurActivePanel(bool isCharacetrView) {
    if (plaf::GameObject* panel = m_characterPanel.Get()) panel->SetActive(isCharacetrView);
    if (plaf::GameObject* panel = m_serverPanel.Get()) panel->SetActive(!isCharacetrView);
}

void GameUIServerSelector::OnClickBack() {
    const auto& server = Config().defaultRecommandServer;
    if (!server || server->ID == 0) PromptDiscardSame(Text4UI::ScriptText363);
}

void GameUIServerSelector::OnClickExit() { OnClickBack(); }

bool GameUIServerSelector::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    // Message names are matched exactly, and an unknown one returns false with nothing done.
    if (message == "OnClickRecommend") OnClickRecommend();
    else if (message == "OnClickAllCharacters") OnClickAllCharacters();
    else if (message == "OnClickBack") OnClickBack();
    else if (message == "OnClickExit") OnClickExit();
    else return false;
    return true;
}
