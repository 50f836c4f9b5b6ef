/*
 * Lists the guilds a hero can apply to and sends the application from a row. Opening the window
 * clears the guild dictionary and requests the first page; guild events then fill the rows through
 * the helpers in guildwindows, which work on the window's own row list and grid. Each slot draws
 * one guild and checks fullness and hero level before it applies. The last class is the detail
 * window of an application, with its own apply and close messages.
 */
#include "features/guild/guild/WarAllianceListForm.h"

#include "app/MPEventArgs.h"
#include "app/MPETypes.h"
#include "app/StringBuilderManager.h"
#include "features/guild/guild/GuildWindowSupport.h"
#include "features/guild/records/GangConfig.h"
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
constexpr uint32_t kFullText = 1649, kLowLevelText = 6164;
} // namespace

// ---------------------------------------------------------------- the list window

void WarAllianceListForm::OnOpen() {
    CodeShare::TableForm::OnOpen();
    // Asked of the hero's guild object, so it is skipped when there is none.
    if (Gang* gang = gw::HeroGang()) gang->SendGetQuitGangInfo();
    // Cleared before the request, so that entries from an earlier opening do not mix with the new
    // page. The dictionary is static and the diplomacy view reads it too: its rebuild leaves out
    // guilds that are not in it.
    Gang::ClearGangDic();
    m_curPage = 0;
    // The first argument is the start offset and the second the number wanted. Page 0 starts at 0,
    // and page 2 would start at twice the page size.
    if (GameSession* session = gw::Session()) session->SendGetGangList(m_curPage * GANG_COUNT_EVERY_PAGE, GANG_COUNT_EVERY_PAGE);
}

void WarAllianceListForm::OnMPEventHandler(const MPEventArgs& args) {
    CodeShare::TableForm::OnMPEventHandler(args);
    // The rows, grid and flag are the same as those RefreshFactionGrid passes; keep the two calls
    // in step or the list will differ by the path that filled it.
    gw::FollowGuildListEvent(args, mRows, m_factionGrid.Get(), true, *this);
}

void WarAllianceListForm::RefreshFactionGrid(const Gang::GangMap* guilds) {
    // A null map leaves the present rows as they are, whereas an empty map is still passed on.
    if (guilds) gw::FillGuildRows(*guilds, mRows, m_factionGrid.Get(), true);
}

// Redraws the slots over the existing rows without rebuilding them, enough when only a row's state
// has changed.
void WarAllianceListForm::RefreshAllSlots() { gw::RedrawRows(m_factionGrid.Get()); }

// Closed through its stack, so that the window it was opened over (the NPC's) is the top again
// and can close.
void WarAllianceListForm::OnClickClose() { SafeClose(); }

bool WarAllianceListForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickClose") return false;
    OnClickClose();
    return true;
}

void WarAllianceListForm::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<WarAllianceListForm>("WarAllianceListForm");
    CodeShare::TableFormFields(b);
    b.Field("m_factionGrid", &WarAllianceListForm::m_factionGrid);
}

// ---------------------------------------------------------------- a listed guild

void WarAllianceListSlot::OnReset() {
    CodeShare::UIItemSlot::OnReset();
    mItemData = GetItemData<GangInformation>();
    // A slot without a guild keeps its last texts, and OnClickApply refuses it by the same test.
    if (!mItemData) return;
    plaf::SetText(m_FactionName, mItemData->mName());
    plaf::SetText(m_masterName, mItemData->masterInfo.m_CharacterName);
    plaf::SetText(m_rankLevel, mItemData->GetRankLevelStr());
    plaf::SetText(m_memberCount, gw::MemberCountText(*mItemData));
    const Gang* gang = gw::HeroGang();
    // Without a guild object the hero counts as not applying. The mark and the apply button are
    // opposites, so one of them shows.
    const bool applied = gang && gang->IsApplying(mItemData->m_GangId());
    plaf::SetActive(m_isApplying, applied);
    plaf::SetActive(m_apply, !applied);
}

void WarAllianceListSlot::OnClickApply() {
    if (!mItemData) return;
    // Fullness is tested before level, so a hero too low for a full guild is told that it is full.
    // The count is the one from the listed data.
    if (mItemData->m_factionMember.isFull()) return gw::Prompt(kFullText);
    // The required level itself is enough: with a requirement of 30, level 29 is refused and 30
    // goes on. The cast keeps the comparison signed.
    if (gw::HeroLevel() < static_cast<int64_t>(GangConfig::instance().m_GangCreateOpenFunctionLV)) return gw::Prompt(kLowLevelText);
    // The slot does not mark itself as applying; the mark follows IsApplying at the next OnReset.
    if (GameSession* session = gw::Session()) session->SendGangApply(mItemData->m_GangId());
}

bool WarAllianceListSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    // Other messages go to the base slot, which has its own handling; returning false here would
    // cut that off.
    if (message != "OnClickApply") return CodeShare::UIItemSlot::ReceiveUiMessage(message, sender);
    OnClickApply();
    return true;
}

void WarAllianceListSlot::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<WarAllianceListSlot>("WarAllianceListSlot");
    CodeShare::ItemSlotFields(b);
    b.Field("m_FactionName", &WarAllianceListSlot::m_FactionName)
        .Field("m_masterName", &WarAllianceListSlot::m_masterName)
        .Field("m_rankLevel", &WarAllianceListSlot::m_rankLevel)
        .Field("m_memberCount", &WarAllianceListSlot::m_memberCount)
        .Field("m_level", &WarAllianceListSlot::m_level)
        .Field("m_Ranking", &WarAllianceListSlot::m_Ranking)
        .Field("m_apply", &WarAllianceListSlot::m_apply)
        .Field("m_isApplying", &WarAllianceListSlot::m_isApplying);
}

// ---------------------------------------------------------------- the application detail window

bool WarAllianceApplyForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    // Closing goes through SafeClose, as in the list window, so the form leaves by its stack.
    if (message == "OnClickApply") OnClickApply();
    else if (message == "OnClickClose") SafeClose();
    else return false;
    return true;
}

void WarAllianceApplyForm::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<WarAllianceApplyForm>("WarAllianceApplyForm");
    CodeShare::TableFormFields(b);
    b.Field("warAllianceName", &WarAllianceApplyForm::warAllianceName)
        .Field("warAllianceLv", &WarAllianceApplyForm::warAllianceLv)
        .Field("leaderName", &WarAllianceApplyForm::leaderName)
        .Field("memberCountLbl", &WarAllianceApplyForm::memberCountLbl)
        .Field("rankLbl", &WarAllianceApplyForm::rankLbl)
        .Field("noticeLbl", &WarAllianceApplyForm::noticeLbl);
}
