/*
 * Fills a grid with guilds and lets the player change the own guild's relation to the one picked.
 * Opening empties the guild dictionary and asks the server for the list; list events reach the
 * event handler, which hands them to the shared guild-list helper before it looks at its own
 * event. A selection stores the guild, and the popup buttons later act on that stored guild, so a
 * selection has to come first. The buttons only send requests; no relation is altered locally
 * here.
 */
#include "features/guild/guild/WarAllianceListUnionView.h"

#include <algorithm>

#include "app/MPEventArgs.h"
#include "app/MPETypes.h"
#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "data/rows/GlobalValueId.h"
#include "features/guild/guild/GuildWindowSupport.h"
#include "features/guild/records/GangInformation.h"
#include "net/GameSession.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"

namespace gw = guildwindows;

namespace {
// Relation values as compared below: the friendly count takes everything except 2, while the popup
// takes 2 and above as hostile.
constexpr uint8_t kUnionAlliance = 1, kUnionHostile = 2;
} // namespace

// ---------------------------------------------------------------- the list

void WarAllianceListUnionView::Awake() {
    CodeShare::TableForm::Awake();
    // The callback holds a Ref instead of a bare pointer and resolves it at each selection, so it
    // does nothing once the Ref yields no view.
    if (CodeShare::UIItemGrid* grid = m_factionGrid.Get())
        grid->_OnSelect = [self = plaf::Ref<WarAllianceListUnionView>(this)](CodeShare::UIItemSlot* slot) {
            if (WarAllianceListUnionView* view = self.Get()) view->OnSelectItem(slot);
        };
}

void WarAllianceListUnionView::AskList() const {
    if (GameSession* session = gw::Session()) session->SendGetGangList(0, GANG_COUNT_EVERY_PAGE);
}

void WarAllianceListUnionView::OnOpen() {
    CodeShare::TableForm::OnOpen();
    // Cleared before the request goes out, so that entries of an earlier listing do not mix with
    // the new ones.
    Gang::ClearGangDic();
    m_curPage = 0;
    AskList();
    // The view's own handler answers this event by writing the friend count, which does not depend
    // on the list.
    gw::Raise(static_cast<uint32_t>(MPETypes::FRIENDCOUNT));
}

void WarAllianceListUnionView::OnReset() {
    CodeShare::TableForm::OnReset();
    if (GameSession* session = gw::Session()) session->SendGetSelfGangInfo(gw::OwnGuildId());
}

void WarAllianceListUnionView::OnMPEventHandler(const MPEventArgs& args) {
    CodeShare::TableForm::OnMPEventHandler(args);
    // The helper runs for every event; only one it does not claim, and only of type FRIENDCOUNT,
    // gets past this line.
    if (gw::FollowGuildListEvent(args, mRows, m_factionGrid.Get(), false, *this) || args.Type != MPETypes::FRIENDCOUNT) return;
    size_t friendly = 0;
    if (const Gang* gang = gw::HeroGang()) {
        const auto& relations = gang->m_selfGangInfo.m_info.socialRelations;
        // Counts every entry that is not hostile: relations 1, 2, 1 give 2. Without a guild the
        // count stays 0.
        friendly = static_cast<size_t>(
            std::count_if(relations.begin(), relations.end(), [](const auto& entry) { return entry.second != kUnionHostile; }));
    }
    plaf::SetText(friendCountLabel,
                  std::to_string(friendly) + "/" + std::to_string(DataManager::GetGlobalValueValue(global_value_Id::GuildUnions)));
}

void WarAllianceListUnionView::RefreshFactionGrid(const Gang::GangMap* guilds) {
    if (guilds) gw::FillGuildRows(*guilds, mRows, m_factionGrid.Get(), false);
}

void WarAllianceListUnionView::RefreshAllSlots() { gw::RedrawRows(m_factionGrid.Get()); }

void WarAllianceListUnionView::OnSelectItem(CodeShare::UIItemSlot* slot) {
    const auto guild = slot ? slot->GetItemData<GangInformation>() : nullptr;
    if (!guild) return;
    gangInformation = guild;
    plaf::SetActive(popupWindows, true);
    // A missing relation gives a null pointer, so exactly one of the three panels shows: null
    // opens blank, 1 friend_, 2 enemy.
    const uint8_t* relation = gw::RelationWith(guild->m_GangId());
    plaf::SetActive(blank, !relation);
    plaf::SetActive(enemy, relation && *relation >= kUnionHostile);
    plaf::SetActive(friend_, relation && *relation < kUnionHostile);
}

void WarAllianceListUnionView::OnClickCloseHandlePanel() { plaf::SetActive(popupWindows, false); }

void WarAllianceListUnionView::RemoveSelected() {
    AskList();
    if (GameSession* session = gw::Session()) session->SendSocialRemove(gw::OwnGuildId(), SelectedId());
}

void WarAllianceListUnionView::OnClickCancelSocial() {
    plaf::SetActive(popupWindows, false);
    RemoveSelected();
}

void WarAllianceListUnionView::OnClickAddUbrix() {
    plaf::SetActive(popupWindows, false);
    AskList();
    if (GameSession* session = gw::Session()) session->SendUnion(gw::OwnGuildId(), SelectedId());
}

void WarAllianceListUnionView::OnClickAddEnemy() {
    plaf::SetActive(popupWindows, false);
    const uint8_t* relation = gw::RelationWith(SelectedId());
    // An alliance is ended before hostility is declared, so for relation 1 the removal request
    // goes out ahead of the hostile one; with no relation or 2 only the latter is sent, besides
    // the list request.
    if (relation && *relation == kUnionAlliance) RemoveSelected();
    AskList();
    if (GameSession* session = gw::Session()) session->SendHostile(gw::OwnGuildId(), SelectedId());
}

void WarAllianceListUnionView::OnClickClose() {
    plaf::SetActive(popupWindows, false);
    GetGameObject()->SetActive(false);
    gw::Raise(static_cast<uint32_t>(MPETypes::WARALLIANCE_DIPLOMACY_OPERATION));
}

bool WarAllianceListUnionView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickCloseHandlePanel") OnClickCloseHandlePanel();
    else if (message == "OnClickCancelSocial") OnClickCancelSocial();
    else if (message == "OnClickAddUbrix") OnClickAddUbrix();
    else if (message == "OnClickAddEnemy") OnClickAddEnemy();
    else if (message == "OnClickClose") OnClickClose();
    else return false;
    return true;
}

void WarAllianceListUnionView::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<WarAllianceListUnionView>("WarAllianceListUnionView");
    CodeShare::TableFormFields(b);
    // The member is friend_ because friend is a C++ keyword; the registered name keeps the plain
    // word.
    b.Field("m_factionGrid", &WarAllianceListUnionView::m_factionGrid)
        .Field("popupWindows", &WarAllianceListUnionView::popupWindows)
        .Field("blank", &WarAllianceListUnionView::blank)
        .Field("friend", &WarAllianceListUnionView::friend_)
        .Field("enemy", &WarAllianceListUnionView::enemy)
        .Field("friendCountLabel", &WarAllianceListUnionView::friendCountLabel);
}

// ---------------------------------------------------------------- a guild of the list

void WarAllianceListUnionSlot::OnReset() {
    CodeShare::UIItemSlot::OnReset();
    mItemData = GetItemData<GangInformation>();
    // A slot without guild data returns here, before any label is written.
    if (!mItemData) return;
    if (plaf::Label* name = m_FactionName.Get()) {
        name->SetText(mItemData->mName());
        name->color = gw::RelationColor(gw::RelationWith(mItemData->m_GangId()));
    }
    plaf::SetText(m_masterName, mItemData->masterInfo.m_CharacterName);
    plaf::SetText(m_Ranking, std::to_string(mItemData->masterInfo.mRank));
    plaf::SetText(m_rankLevel, mItemData->GetRankLevelStr());
    plaf::SetText(m_memberCount, gw::MemberCountText(*mItemData));
}

void WarAllianceListUnionSlot::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<WarAllianceListUnionSlot>("WarAllianceListUnionSlot");
    CodeShare::ItemSlotFields(b);
    b.Field("m_FactionName", &WarAllianceListUnionSlot::m_FactionName)
        .Field("m_masterName", &WarAllianceListUnionSlot::m_masterName)
        .Field("m_rankLevel", &WarAllianceListUnionSlot::m_rankLevel)
        .Field("m_memberCount", &WarAllianceListUnionSlot::m_memberCount)
        .Field("m_Ranking", &WarAllianceListUnionSlot::m_Ranking);
}
