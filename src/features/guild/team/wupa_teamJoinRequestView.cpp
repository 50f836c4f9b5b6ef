/*
 * Lists the players who ask to join the hero's team and sends the answers. The requests live in
 * ServerDataCache; PrepareList copies them into records and binds these to the grid, where each
 * cell draws its own. An answer goes out through TeamHandler and the request is then removed from
 * the cache. An update event makes a visible view redraw from the cache.
 */
#include "features/guild/team/wupa_teamJoinRequestView.h"

#include "app/MPEventArgs.h"
#include "buffer/NetBuffer.h"
#include "data/DataManager.h"
#include "data/ServerDataCache.h"
#include "data/rows/AttributeEnums.h"
#include "features/guild/Team.h"
#include "features/guild/TeamHandler.h"
#include "features/guild/team/TeamViewSupport.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"
#include "ui/text/IconSet.h"
#include "world/Hero.h"

// The packet is read in sequence, so the order and the types are part of the message format: guid,
// name, one byte each for career and gender, four bytes for the level. Changing one read shifts
// all that follow.
void wupa_TeamRequestItemData::LoadDataFormNetpack(NetBuffer& packet) {
    requesterGuid = packet.Read<ObjGUID>();
    name = packet.Read<std::string>();
    career = packet.Read<uint8_t>();
    gender = packet.Read<uint8_t>();
    level = packet.Read<uint32_t>();
}

// ---- the request cell

void wupa_teamRequestItemSlot::OnReset() {
    UIItemSlot::OnReset();
    m_Item = GetItemData<wupa_TeamRequestItemData>();
    if (!m_Item) return;
    plaf::SetText(m_lblName, m_Item->name);
    plaf::SetText(m_lbllevel, "LV:" + std::to_string(m_Item->level));
    if (plaf::Sprite* sect = m_sprSect.Get())
        sect->spriteName = IconSet::GetPlayerNormalHeadIconByCareer(static_cast<PlayerCareer>(m_Item->career));
    DataManager::SetPlayerHeadIcon(m_sprHead.Get(), m_Item->career, m_Item->gender);
    plaf::SetText(m_lblSectName, DataManager::GetSectName(DataManager::GetSectByCareer(static_cast<uint32_t>(m_Item->career))));
    // This has to follow the change of spriteName, because the size is taken from the sprite that
    // is set at that time.
    if (plaf::Sprite* sect = m_sprSect.Get()) sect->MakePixelPerfect();
}

void wupa_teamRequestItemSlot::OnClickApply() {
    TeamHandler* handler = TeamHandler::Instance();
    if (!m_Item || !handler) return;
    // The guid is copied first, since removing the request can redraw the view and give this cell
    // another record.
    const ObjGUID requester = m_Item->requesterGuid;
    // The request is dropped only if the acceptance was sent. Otherwise it stays in the list and
    // can be answered again.
    if (handler->SendTeamJoinAccept(requester, true)) ServerDataCache::Instance().RemoveTeamJoinQuestByRequesterId(requester);
}

void wupa_teamRequestItemSlot::OnClickRefuse() {
    if (m_Item) Refuse(*m_Item);
}

// Unlike an acceptance, a refusal removes the request whether or not the message could be sent. It
// needs no cell, so OnClickRefuseAll can use it too.
void wupa_teamRequestItemSlot::Refuse(const wupa_TeamRequestItemData& request) {
    const ObjGUID requester = request.requesterGuid;
    if (TeamHandler* handler = TeamHandler::Instance()) handler->SendTeamJoinAccept(requester, false);
    ServerDataCache::Instance().RemoveTeamJoinQuestByRequesterId(requester);
}

bool wupa_teamRequestItemSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickApply") OnClickApply();
    else if (message == "OnClickRefuse") OnClickRefuse();
    else return UIItemSlot::ReceiveUiMessage(message, sender);
    return true;
}

// ---- the view

bool wupa_teamJoinRequestView::CheckRedDot() {
    const Team* team = teamview::HeroTeam();
    return !ServerDataCache::Instance()._teamRequestJoinInfoDic.empty() && team && !team->bIsFull();
}

void wupa_teamJoinRequestView::Awake() {
    TableForm::Awake();
    m_bReceiveHeroAttrChange = true;
}

void wupa_teamJoinRequestView::OnOpen() {
    // The cache is refreshed and the grid prepared before the base class opens the form.
    ServerDataCache::Instance().RefreshTeamJoinRequests();
    if (CodeShare::UIItemGrid* grid = m_GridRequestGrid.Get()) {
        grid->_OnSelect = [self = plaf::Ref<wupa_teamJoinRequestView>(this)](CodeShare::UIItemSlot* cell) {
            if (wupa_teamJoinRequestView* view = self.Get()) view->OnSelect(cell);
        };
        grid->AutoSelect(false);
    }
    TableForm::OnOpen();
}

void wupa_teamJoinRequestView::OnClose() {
    TableForm::OnClose();
    // Takes off the callback that OnOpen sets, so the grid reports no selections to a closed view.
    if (CodeShare::UIItemGrid* grid = m_GridRequestGrid.Get()) grid->_OnSelect = nullptr;
}

void wupa_teamJoinRequestView::OnReset() {
    TableForm::OnReset();
    PrepareList();
}

// Also called by wupa_myTeamView::QuitTeam while this view may be closed, so it must not depend on
// OnOpen having run. The records are made anew each time, and the hint shows only when there are
// none.
void wupa_teamJoinRequestView::PrepareList() {
    m_RequestList.clear();
    for (const auto& [guid, request] : ServerDataCache::Instance()._teamRequestJoinInfoDic) {
        (void)guid;
        auto record = std::make_shared<wupa_TeamRequestItemData>();
        record->name = request.name;
        record->career = request.career;
        record->level = request.level;
        record->requesterGuid = request.requesterGuid;
        record->gender = request.gender;
        m_RequestList.push_back(std::move(record));
    }
    if (CodeShare::UIItemGrid* grid = m_GridRequestGrid.Get()) grid->DataProvider(&m_RequestList);
    plaf::SetActive(m_Hint, m_RequestList.empty());
}

void wupa_teamJoinRequestView::OnClickRefuseAll() {
    CodeShare::UIItemGrid* grid = m_GridRequestGrid.Get();
    // Only requests bound to the grid are refused, so PrepareList must have run before. With no
    // list bound, nothing happens.
    const CodeShare::UIItemDataList* listed = grid ? grid->DataProvider() : nullptr;
    if (!listed) return;
    // Each refusal redraws the view at once and rebinds the list, so the requests are taken
    // before the first one is refused.
    std::vector<std::shared_ptr<wupa_TeamRequestItemData>> requests;
    // The copied pointers share ownership, so the records outlive the clearing of m_RequestList
    // during a redraw. Null entries and other types fail the cast and are left out.
    for (const auto& record : *listed)
        if (auto request = std::dynamic_pointer_cast<wupa_TeamRequestItemData>(record)) requests.push_back(std::move(request));
    for (const auto& request : requests) wupa_teamRequestItemSlot::Refuse(*request);
}

void wupa_teamJoinRequestView::OnClickClose() { ShowForm(false); }

void wupa_teamJoinRequestView::OnMPEventHandler(const MPEventArgs& args) {
    // A hidden view skips the event; its list is read from the cache again at the next reset.
    if (args.Type == MPETypes::TEAM_JOIN_REQUEST_UPDATE && GetGameObject()->ActiveInHierarchy()) Dirty(true);
}

bool wupa_teamJoinRequestView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickRefuseAll") OnClickRefuseAll();
    else if (message == "OnClickClose") OnClickClose();
    else return false;
    return true;
}

void wupa_teamJoinRequestView::Register(plaf::ComponentFactory& f) {
    {
        auto b = f.Register<wupa_teamJoinRequestView>("wupa_teamJoinRequestView");
        CodeShare::TableFormFields(b);
        b.Field("m_GridRequestGrid", &wupa_teamJoinRequestView::m_GridRequestGrid).Field("m_Hint", &wupa_teamJoinRequestView::m_Hint);
    }
    auto b = f.Register<wupa_teamRequestItemSlot>("wupa_teamRequestItemSlot");
    CodeShare::ItemSlotFields(b);
    b.Field("m_lblName", &wupa_teamRequestItemSlot::m_lblName)
        .Field("m_lblSectName", &wupa_teamRequestItemSlot::m_lblSectName)
        .Field("m_lbllevel", &wupa_teamRequestItemSlot::m_lbllevel)
        .Field("m_sprHead", &wupa_teamRequestItemSlot::m_sprHead)
        .Field("m_sprSect", &wupa_teamRequestItemSlot::m_sprSect);
}
