/*
 * Keeps the character's favourite teleports in m_favoriteList and shows them beside the full table
 * in two grids. Opening empties both grids and asks the server for the favourites; the reply
 * handler fills the list and then the grids. Each cell gets a record whose callback leads back to
 * OnFavoriteChanged, which updates the list, rebuilds both grids and sends the whole list for
 * saving. The records copy the favourite state when they are built, so a change to the list has to
 * be followed by a rebuild.
 */
#include "control/map/MapTeleportView.h"

#include <algorithm>
#include <string>

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/SpawnRows.h"
#include "hud/PromptBoxMgr.h"
#include "net/GameSession.h"
#include "platform/Log.h"
#include "ui/UIItemGrid.h"

void MapTeleportView::OnOpen() {
    Form::OnOpen();
    InitGird(m_teleportGrid.Get());
    InitGird(m_favoriteGrid.Get());
    // Both grids stay empty until the reply comes, and without a session they remain so.
    SendGetFavoriteList();
}

void MapTeleportView::InitGird(CodeShare::UIItemGrid* grid) {
    if (grid) grid->DataProvider(&grid->InitDataProvider());
}

void MapTeleportView::SendGetFavoriteList() {
    GameSession* session = GameSession::Instance();
    if (!session) return;
    // The reply can come after the window is gone; the Ref then yields null and the reply is
    // dropped.
    plaf::Ref<MapTeleportView> self = this;
    session->SendGetTeleportFavoriteList([self](const TeleportFavoriteListReply& reply, bool) {
        MapTeleportView* view = self.Get();
        if (!view) return;
        view->m_favoriteList.clear();
        const auto& table = *DBMgr::Instance().tblMapTransmit;
        // Ids that the transmit table does not know and repeated ids are dropped: 5, 5, 9 with 9
        // missing from the table leaves just 5.
        for (uint16_t id : reply.ids)
            if (table.GetEntry(id) && !view->IsFavorite(id)) view->m_favoriteList.push_back(id);
        view->ResetTeleportGrid();
        view->ResetFavoriteGrid();
    });
}

void MapTeleportView::SendSaveFavoriteList() {
    GameSession* session = GameSession::Instance();
    if (!session) return;
    std::vector<uint16_t> ids;
    for (uint32_t id : m_favoriteList) ids.push_back(static_cast<uint16_t>(id));
    session->SendSaveTeleportFavoriteList(ids);
}

std::shared_ptr<MapTeleportItemData> MapTeleportView::Record(uint32_t teleportID) const {
    // Ref takes a non-const pointer, while Record itself changes nothing; the view is changed
    // later, when the callback runs.
    plaf::Ref<MapTeleportView> self = const_cast<MapTeleportView*>(this);
    return std::make_shared<MapTeleportItemData>(teleportID, IsFavorite(teleportID), [self](uint32_t id, bool value) {
        if (MapTeleportView* view = self.Get()) view->OnFavoriteChanged(id, value);
    });
}

bool MapTeleportView::IsFavorite(uint32_t teleportID) const {
    return std::find(m_favoriteList.begin(), m_favoriteList.end(), teleportID) != m_favoriteList.end();
}

void MapTeleportView::ResetTeleportGrid() {
    CodeShare::UIItemGrid* grid = m_teleportGrid.Get();
    if (!grid) return;
    // The grid's own list comes back emptied, is filled in place and then bound again, so a
    // rebuild does not add to the previous entries.
    CodeShare::UIItemDataList& list = grid->InitDataProvider();
    for (const auto& [key, row] : DBMgr::Instance().tblMapTransmit->GetHashTable()) list.push_back(Record(row.Id));
    grid->DataProvider(&list);
}

void MapTeleportView::ResetFavoriteGrid() {
    CodeShare::UIItemGrid* grid = m_favoriteGrid.Get();
    if (!grid) return;
    CodeShare::UIItemDataList& list = grid->InitDataProvider();
    for (uint32_t id : m_favoriteList) list.push_back(Record(id));
    grid->DataProvider(&list);
}

size_t MapTeleportView::FavoriteLimit() const {
    const size_t limit = DataManager::GetGlobalValueValue(global_value_Id::MapTeleportFavoriteCount);
    // A configured limit of 20 is returned as it is; 200 is logged and becomes 127.
    if (limit <= kMostFavorites) return limit;
    plaf::Log::Warning("teleport favourites: the limit " + std::to_string(limit) + " is capped at " +
                       std::to_string(kMostFavorites));
    return kMostFavorites;
}

void MapTeleportView::OnFavoriteChanged(uint32_t teleportID, bool value) {
    // A value that matches the present state ends here, so setting a toggle to what the list
    // already says causes neither a rebuild nor a save.
    if (IsFavorite(teleportID) == value || !DBMgr::Instance().tblMapTransmit->GetEntry(teleportID)) return;
    if (value) {
        if (m_favoriteList.size() >= FavoriteLimit()) {
            PromptBoxMgr::PopPromtBubblingBoxByText4UI(kFullListText, true);
            // Nothing was added, but the player's toggle already shows the new value. Rebuilding
            // both grids from the unchanged list puts it back.
            ResetTeleportGrid();
            ResetFavoriteGrid();
            return;
        }
        m_favoriteList.push_back(teleportID);
    } else {
        // std::remove only moves the kept ids forward; the erase cuts off the tail that is left
        // over.
        m_favoriteList.erase(std::remove(m_favoriteList.begin(), m_favoriteList.end(), teleportID), m_favoriteList.end());
    }
    ResetTeleportGrid();
    ResetFavoriteGrid();
    SendSaveFavoriteList();
}

void MapTeleportView::OnClickClose() { SafeClose(this, true); }

bool MapTeleportView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickClose") return false;
    OnClickClose();
    return true;
}
