/*
 * Shows the own guild's relations as a friendly and a hostile list and lets a click on a row end
 * that relation. The relation map supplies guild ids and relation values; names, masters and
 * counts come from the guild dictionary Gang::m_GangDic, so a row needs both sources. OnReset
 * requests the related guilds' data, OnMPEventHandler rebuilds both lists when news arrives, and
 * the grids read the view's own member lists through pointers. The slot class at the end draws one
 * row, telling a guild row from the add row by whether it carries a GangInformation.
 */
#include "features/guild/guild/WarAllianceDiplomaticView.h"

#include <any>

#include "app/MPEventArgs.h"
#include "app/MPETypes.h"
#include "app/StringBuilderManager.h"
#include "features/guild/guild/GuildWindowSupport.h"
#include "features/guild/guild/WarAllianceListUnionView.h"
#include "features/guild/guild/WarAllianceSignItemSlot.h"
#include "net/GameSession.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"

namespace gw = guildwindows;

namespace {
// Lowest relation value that goes to the hostile list; 0 and 1 stay with the friends.
constexpr uint8_t kDiplomacyHostile = 2;

void AskInfo(uint32_t guildId) {
    if (GameSession* session = gw::Session()) session->SendGetSelfGangInfo(guildId);
}

// The row gets a GangInformation object of its own, not the dictionary's entry, holding just the
// two names the slot reads from it. The remaining values go into the row's flat fields. Later
// changes to the dictionary therefore reach the screen through a rebuild, and a field newly drawn
// by the slot must also be filled in here.
std::shared_ptr<WarAllianceData> RowOf(uint32_t guildId, uint8_t relation, const GangInformation& guild) {
    auto row = std::make_shared<WarAllianceData>();
    row->guidId = guildId;
    row->stateType = relation;
    row->gangInformation = std::make_shared<GangInformation>();
    row->gangInformation->mName(guild.mName());
    row->gangInformation->masterInfo.m_CharacterName = guild.masterInfo.m_CharacterName;
    row->Level = guild.masterInfo.m_level;
    row->totalMemberCount = guild.m_factionMember.totalMemberCount();
    row->maxMemberCount = guild.m_factionMember.maxMemberCount();
    row->Rank = guild.masterInfo.mRank;
    row->flag = guild.m_info.flag;
    row->guildTitle = guild.masterInfo.m_guildMemberInfo.guildTitle;
    return row;
}
} // namespace

// ---------------------------------------------------------------- the view

void WarAllianceDiplomaticView::Awake() {
    CodeShare::TableForm::Awake();
    const plaf::Ref<WarAllianceDiplomaticView> self(this);
    // Both grids share one handler, as ending a relation works the same from either list. The
    // lambda keeps a Ref instead of the bare pointer and tests it at the click, so a view that no
    // longer resolves is not called.
    for (const auto* grid : {&warAllianceFriendGrid, &warAllianceEnemyGrid})
        if (CodeShare::UIItemGrid* g = grid->Get())
            g->_OnSelect = [self](CodeShare::UIItemSlot* slot) {
                if (WarAllianceDiplomaticView* view = self.Get()) view->OnClickItem(slot);
            };
}

void WarAllianceDiplomaticView::OnOpen() {
    CodeShare::TableForm::OnOpen();
    // Draws from what is already held; fresh data is requested by OnReset and arrives as an event.
    RefreshWarAllianceDiplomaticList();
}

void WarAllianceDiplomaticView::OnReset() {
    CodeShare::TableForm::OnReset();
    RefreshWarAllianceData();
}

void WarAllianceDiplomaticView::RefreshWarAllianceData() {
    // Sends one request per related guild and leaves the lists alone. They are rebuilt when
    // REFRESHGANGDATA reaches the handler below. Without a guild nothing is sent.
    if (const Gang* gang = gw::HeroGang())
        for (const auto& [guildId, relation] : gang->m_selfGangInfo.m_info.socialRelations) AskInfo(guildId);
}

void WarAllianceDiplomaticView::RefreshWarAllianceDiplomaticList() {
    // Both lists are rebuilt from scratch. They are members because the grids are given their
    // addresses, so they have to outlive this call.
    mFriends.clear();
    mEnemies.clear();
    if (const Gang* gang = gw::HeroGang()) {
        for (const auto& [guildId, relation] : gang->m_selfGangInfo.m_info.socialRelations) {
            const GangInformation* guild = nullptr;
            // Matches on the entry's own id and not on the dictionary key, hence the linear
            // search; empty entries are passed over.
            for (const auto& [key, entry] : Gang::m_GangDic)
                if (entry && entry->m_GangId() == guildId) {
                    guild = entry.get();
                    break;
                }
            // A related guild the dictionary does not hold yet is left out until a later rebuild.
            // With relations 11:1, 12:2 and 13:3 and guild 13 unknown, the friends become 11 and
            // the add row, the enemies 12 and the add row.
            if (!guild) continue;
            (relation >= kDiplomacyHostile ? mEnemies : mFriends).push_back(RowOf(guildId, relation, *guild));
        }
    }
    // A default row has id 0 and no GangInformation, which OnClickItem and the slot both rely on
    // to recognise the add row. It is appended after the loop to stay last, and it is there even
    // when the hero has no guild.
    mFriends.push_back(std::make_shared<WarAllianceData>());
    mEnemies.push_back(std::make_shared<WarAllianceData>());
    if (CodeShare::UIItemGrid* grid = warAllianceFriendGrid.Get()) grid->DataProvider(&mFriends);
    if (CodeShare::UIItemGrid* grid = warAllianceEnemyGrid.Get()) grid->DataProvider(&mEnemies);
}

void WarAllianceDiplomaticView::OnMPEventHandler(const MPEventArgs& args) {
    CodeShare::TableForm::OnMPEventHandler(args);
    if (args.Type == MPETypes::WARALLIANCE_DIPLOMACY_OPERATION) {
        // The request comes first, but the rebuild right after it still works with the data held
        // now; the answer brings another rebuild.
        AskInfo(gw::OwnGuildId());
        RefreshWarAllianceDiplomaticList();
    } else if (args.Type == MPETypes::REFRESHGANGDATA) {
        // The own guild's answer ends the chain: only another guild's news asks again.
        const auto* named = args.m_Params.empty() ? nullptr : std::any_cast<uint32_t>(&args.m_Params[0]);
        // The pointer form of any_cast gives null for any type but uint32_t, so an event with no
        // id or another type just redraws. With own guild 7, news about guild 9 asks for 7, and
        // the answer naming 7 asks for nothing more.
        if (named && *named != gw::OwnGuildId()) AskInfo(gw::OwnGuildId());
        RefreshWarAllianceDiplomaticList();
    }
}

void WarAllianceDiplomaticView::OnClickFriendAlliance(plaf::GameObject* sender) {
    // A toggle that is not on is ignored, so the tab being left cannot switch the panels back.
    if (!gw::ToggleOn(sender)) return;
    plaf::SetActive(warAllianceFriendPanel, true);
    plaf::SetActive(warAllianceEnemyPanel, false);
    RefreshWarAllianceDiplomaticList();
}

void WarAllianceDiplomaticView::OnClickEnemyAlliance(plaf::GameObject* sender) {
    if (!gw::ToggleOn(sender)) return;
    plaf::SetActive(warAllianceFriendPanel, false);
    plaf::SetActive(warAllianceEnemyPanel, true);
    // Unlike the friend tab, this one also raises the diplomacy event, whose branch in
    // OnMPEventHandler asks for the own guild's information again.
    gw::Raise(static_cast<uint32_t>(MPETypes::WARALLIANCE_DIPLOMACY_OPERATION));
    RefreshWarAllianceDiplomaticList();
}

void WarAllianceDiplomaticView::OnClickItem(CodeShare::UIItemSlot* slot) {
    const auto row = slot ? slot->GetItemData<WarAllianceData>() : nullptr;
    // The add row names no guild: there is no relation to end.
    if (!row || row->guidId == 0) return;
    // Only the request goes out here. The row stays in its list until a rebuild finds the relation
    // gone from the map.
    if (GameSession* session = gw::Session()) session->SendSocialRemove(gw::OwnGuildId(), row->guidId);
}

void WarAllianceDiplomaticView::OnClickShowGangList() {
    if (WarAllianceListUnionView* list = warAllianceListView.Get()) list->Open();
}

bool WarAllianceDiplomaticView::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickFriendAlliance") OnClickFriendAlliance(sender);
    else if (message == "OnClickEnemyAlliance") OnClickEnemyAlliance(sender);
    else if (message == "OnClickShowGangList") OnClickShowGangList();
    else return false;
    // True marks the message as handled; an unknown name has already returned false.
    return true;
}

void WarAllianceDiplomaticView::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<WarAllianceDiplomaticView>("WarAllianceDiplomaticView");
    CodeShare::TableFormFields(b);
    b.Field("warAllianceFriendGrid", &WarAllianceDiplomaticView::warAllianceFriendGrid)
        .Field("warAllianceEnemyGrid", &WarAllianceDiplomaticView::warAllianceEnemyGrid)
        .Field("warAllianceFriendPanel", &WarAllianceDiplomaticView::warAllianceFriendPanel)
        .Field("warAllianceEnemyPanel", &WarAllianceDiplomaticView::warAllianceEnemyPanel)
        .Field("warAllianceListView", &WarAllianceDiplomaticView::warAllianceListView);
}

// ---------------------------------------------------------------- a diplomacy row

void WarAllianceDiplomaticListSlot::OnReset() {
    CodeShare::UIItemSlot::OnReset();
    // The slot holds shared ownership of its row, so the row survives the view clearing its lists.
    mItemData = GetItemData<WarAllianceData>();
    if (!mItemData) return;
    const bool master = gw::IsMaster();
    // No GangInformation means the add row: the guild part and the remove button are hidden, and
    // the add button depends on the own post.
    if (!mItemData->gangInformation) {
        plaf::SetActive(DiplomaticItem, false);
        plaf::SetActive(m_RemoveBtn, false);
        plaf::SetActive(m_AddBtn, master);
        return;
    }
    // Both branches set all three objects, so a slot that drew the add row before can be reused
    // for a guild and the other way round.
    plaf::SetActive(m_AddBtn, false);
    plaf::SetActive(DiplomaticItem, true);
    plaf::SetActive(m_RemoveBtn, master);
    plaf::SetText(m_gangName, mItemData->gangInformation->mName());
    plaf::SetText(m_championsName, mItemData->gangInformation->masterInfo.m_CharacterName);
    // Current over maximum, for example 12 of 50 members gives "12/50".
    plaf::SetText(m_memberCount, std::to_string(mItemData->totalMemberCount) + "/" + std::to_string(mItemData->maxMemberCount));
    plaf::SetText(m_championsLevel, std::to_string(mItemData->Level));
    plaf::SetText(m_gangRank, std::to_string(mItemData->Rank));
    if (plaf::Label* state = m_state.Get()) {
        state->SetText(gw::RelationText(mItemData->stateType));
        state->color = gw::RelationColor(&mItemData->stateType);
    }
    // Each slot passes its own cell list, so two rows never share flag cells.
    WarAllianceSignItemSlot::ShowFlag(mItemData->flag, mFlagCells, m_SginGrid.Get());
}

void WarAllianceDiplomaticListSlot::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<WarAllianceDiplomaticListSlot>("WarAllianceDiplomaticListSlot");
    CodeShare::ItemSlotFields(b);
    b.Field("m_gangName", &WarAllianceDiplomaticListSlot::m_gangName)
        .Field("m_championsName", &WarAllianceDiplomaticListSlot::m_championsName)
        .Field("m_gangRank", &WarAllianceDiplomaticListSlot::m_gangRank)
        .Field("m_memberCount", &WarAllianceDiplomaticListSlot::m_memberCount)
        .Field("m_championsLevel", &WarAllianceDiplomaticListSlot::m_championsLevel)
        .Field("m_state", &WarAllianceDiplomaticListSlot::m_state)
        .Field("m_AddBtn", &WarAllianceDiplomaticListSlot::m_AddBtn)
        .Field("m_RemoveBtn", &WarAllianceDiplomaticListSlot::m_RemoveBtn)
        .Field("DiplomaticItem", &WarAllianceDiplomaticListSlot::DiplomaticItem)
        .Field("m_SginGrid", &WarAllianceDiplomaticListSlot::m_SginGrid);
}
