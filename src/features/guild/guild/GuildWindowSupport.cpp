/*
 * Free functions that the guild windows call instead of reaching for the hero, session, text and
 * event singletons themselves. The lookups start from HeroGang and give a neutral result when
 * there is no guild model, and the senders do nothing without a session or event bus.
 * FollowGuildListEvent is the entry for list windows: it sorts an event into a refill through
 * FillGuildRows or a plain redraw through RedrawRows.
 */
#include "features/guild/guild/GuildWindowSupport.h"

#include <any>

#include "app/DirtyNode.h"
#include "app/MPEventArgs.h"
#include "app/MPETypes.h"
#include "app/MPEventManager.h"
#include "data/DataManager.h"
#include "features/guild/records/GangInformation.h"
#include "hud/PromptBoxMgr.h"
#include "net/ChatDef.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "ui/UIItemGrid.h"
#include "ui/text/ColorTools.h"
#include "world/Hero.h"

namespace guildwindows {

Gang* HeroGang() { return Hero::Instance().m_gang.get(); }

uint32_t OwnGuildId() {
    const Gang* gang = HeroGang();
    return gang ? gang->m_selfGangId() : 0;
}

int8_t OwnPost() {
    const Gang* gang = HeroGang();
    return gang ? gang->m_selfGangTitle : 0;
}

bool IsMaster() { return OwnPost() == 0; }

GameSession* Session() { return GameSession::Instance(); }

std::string Text(uint32_t id) { return DataManager::GetText4UI(id); }

void Prompt(uint32_t textId) { PromptBoxMgr::PopPromtpBubblingBox(Text(textId), true); }

void GuildLine(const std::string& text) {
    if (GameSession* session = Session()) session->SendChatMsg(ChatDef::ChannelType::tGuild, ObjGUID::ObjGUID_NULL, text);
}

void Raise(uint32_t type) {
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(static_cast<MPETypes>(type));
}

bool ToggleOn(plaf::GameObject* sender) {
    const plaf::Toggle* toggle = sender ? sender->GetComponent<plaf::Toggle>() : nullptr;
    return toggle && toggle->Value();
}

// The result points into the model's own map, so read it at once and do not keep it across changes
// to the relations.
const uint8_t* RelationWith(uint32_t guildId) {
    const Gang* gang = HeroGang();
    if (!gang) return nullptr;
    const auto& relations = gang->m_selfGangInfo.m_info.socialRelations;
    const auto it = relations.find(guildId);
    return it == relations.end() ? nullptr : &it->second;
}

std::string RelationText(uint8_t relation) { return Text(relation == 0 ? 12683 : relation == 1 ? 12684 : 12686); }

plaf::UiColor RelationColor(const uint8_t* relation) {
    if (!relation) return plaf::UiColor{169 / 255.0f, 169 / 255.0f, 169 / 255.0f, 1};
    // The split matches RelationText: 0 and 1 share the green below, and from 2 upwards the colour
    // is red.
    if (*relation >= 2) return plaf::UiColor{198 / 255.0f, 30 / 255.0f, 0, 1};
    return plaf::UiColor{0, 198 / 255.0f, 79 / 255.0f, 1};
}

std::string MemberCountText(const GangInformation& info) {
    const uint16_t total = info.m_factionMember.totalMemberCount(), capacity = info.m_factionMember.maxMemberCount();
    std::string text = std::to_string(total) + "/" + std::to_string(capacity);
    // Equality counts as full: 49/50 stays plain, 50/50 is coloured.
    if (total >= capacity) ColorTools::SetStringColorGreenOrRed(text, false);
    return text;
}

int32_t HeroLevel() { return Hero::Instance().GetLevel(); }

void FillGuildRows(const Gang::GangMap& guilds, CodeShare::UIItemDataList& rows, CodeShare::UIItemGrid* grid,
                   bool selectFirst) {
    rows.clear();
    for (const auto& [key, guild] : guilds) {
        // Stopping here instead of skipping relies on the map's ascending keys: after the first
        // key past the limit no listed one can follow.
        if (key > Gang::kLastListKey) break;
        // Null entries leave no gap, so a row's index can be lower than its key: keys 0, 1 and 2
        // with a null at 1 give rows 0 and 1.
        if (guild) rows.push_back(guild);
    }
    if (!grid) return;
    // The grid receives the address of the caller's list, which is why the rows are a parameter
    // and not a local. The selection comes after this, when the new rows are in place.
    grid->DataProvider(&rows);
    if (selectFirst && !rows.empty()) grid->SelectItemSlot(0);
    else grid->SelectItem(nullptr);
    grid->Reposition();
    grid->ResetScrollViewPosition();
}

void RedrawRows(CodeShare::UIItemGrid* grid) {
    if (grid)
        for (CodeShare::UIItemSlot* slot : grid->getComponentsInChildren(false)) slot->Dirty(true);
}

bool FollowGuildListEvent(const MPEventArgs& args, CodeShare::UIItemDataList& rows, CodeShare::UIItemGrid* grid,
                          bool selectFirst, DirtyNode& list) {
    switch (args.Type) {
    case MPETypes::RefreshGangList: FillGuildRows(Gang::m_GangDic, rows, grid, selectFirst); return true;
    case MPETypes::RefreshSearchGangList:
        // The pointer form of any_cast yields null for another type instead of throwing. Without a
        // usable result the old rows stay, yet the event still counts as handled.
        if (const auto* found = args.m_Params.empty() ? nullptr : std::any_cast<Gang::GangMap>(&args.m_Params[0]))
            FillGuildRows(*found, rows, grid, selectFirst);
        return true;
    case MPETypes::RefreshGangApply:
        RedrawRows(grid);
        list.Dirty(true);
        return true;
    default: return false;
    }
}

} // namespace guildwindows
