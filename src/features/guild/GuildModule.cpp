/*
 * Connects the guild, siege-war and team models to other layers through hook slots. Install puts
 * the team handler in the server data cache, fills the slots through gFills and registers the view
 * classes with the component factory. The lambdas capture nothing and look up the hero, the team
 * or SiegeWarMgr when they are called, so they follow a team or guild that is replaced later.
 * Uninstall empties the slots before it drops the team they could reach.
 */
#include "features/guild/GuildModule.h"

#include <memory>
#include <optional>

#include "combat/results/ReliveHooks.h"
#include "data/ServerDataCache.h"
#include "net/GameSessionHooks.h"
#include "platform/ComponentFactory.h"
#include "features/guild/SiegeWarMgr.h"
#include "features/guild/camp/FamilyForm.h"
#include "features/guild/camp/FamilyRankForm.h"
#include "features/guild/camp/FamilyRankItemSlot.h"
#include "features/guild/camp/FamilyWindow.h"
#include "features/guild/guild/GuildWindows.h"
#include "features/guild/guild/wupa_FactionStoreTitleSlot.h"
#include "features/guild/siege/SiegeHooks.h"
#include "features/guild/siege/SiegeWarDefenseForm.h"
#include "features/guild/siege/SiegeWarDefenseSlots.h"
#include "features/guild/siege/SiegeWarDevilLandForm.h"
#include "features/guild/siege/SiegeWarJoinForm.h"
#include "features/guild/siege/SiegeWarSlot.h"
#include "features/guild/siege/SiegeWarStatusViews.h"
#include "features/guild/siege/SiegeWarTaskItemSlot.h"
#include "features/guild/siege/SiegeWarTaskWindow.h"
#include "features/guild/siege/SiegeWarTempleSkillItemSlot.h"
#include "features/guild/siege/zov_pkModeItemSlot.h"
#include "features/guild/siege/zov_pkModeView.h"
#include "hud/mainview/MainViewHooks.h"
#include "features/guild/guild/GrabCityTable.h"
#include "features/guild/team/yurk_FactionLeagueTable.h"
#include "features/guild/records/Gang.h"
#include "features/guild/Team.h"
#include "features/guild/TeamHandler.h"
#include "features/guild/TeamInviteInfo.h"
#include "features/guild/team/TeamHooks.h"
#include "features/guild/team/TeamRecords.h"
#include "features/guild/team/TeamTable.h"
#include "features/guild/team/TeamWindow.h"
#include "features/guild/team/wupa_TeamView.h"
#include "features/guild/team/TeamWindowCells.h"
#include "hud/HudHooks.h"
#include "hud/TeamBoxes.h"
#include "ui/ports/TeamGuildPort.h"
#include "world/HeroHooks.h"
#include "world/HeroQuestHooks.h"
#include "platform/HookSlot.h"
#include "world/HealthHooks.h"
#include "world/Hero.h"
#include "world/HeroAutoWayHooks.h"
#include "world/HeroRuleHooks.h"
#include "world/UnitIconHooks.h"

namespace GuildModule {

namespace {
// Shared by FillTeam and Install, so that one ClearAll in Uninstall covers the slots filled in
// both. A slot filled around it would not be cleared there.
plaf::HookFills gFills;

// The hero's guild model; none before the hero's first create block.
Gang* HeroGang() { return Hero::Instance().m_gang.get(); }

// Null while the hero has no team. The pointer is fetched anew in each slot and not kept, because
// the team can go away between two calls.
Team* HeroTeam() { return Hero::Instance().m_Team; }

// The team's records on the hero, its look-ups for the lower layers and the main screen's
// team questions.
void FillTeam() {
    HeroHooks& hero = HeroHooks::Get();
    gFills.Fill(hero.MakeTeamInfo, [] { return std::make_shared<stTeamInfo>(); });
    gFills.Fill(hero.MakeTeamAutoMatchInfo, [] { return std::make_shared<stTeamAutoMatchInfo>(); });
    gFills.Fill(hero.ClearTeamInfo, [](stTeamInfo& info) { info.Clear(); });
    gFills.Fill(hero.ResetTeamAutoMatchInfo, [](stTeamAutoMatchInfo& info) { info.Reset(); });
    // Gives null when there is no team handler, so the caller has to check the result before using
    // the team.
    gFills.Fill(HeroQuestHooks::Get().MakeTeam, [](uint32_t goalId, const std::string& goal) -> Team* {
        TeamHandler* handler = TeamHandler::Instance();
        return handler ? handler->MakeLocalTeam(goalId, goal) : nullptr;
    });
    // Uses find and not operator[], so a player outside the team is answered with false and not
    // added as an empty member. The percentage is stored in eight bits: 100 stays 100, but 300
    // would become 44, so the caller has to pass 0 to 255.
    gFills.Fill(UnitIconHooks::Get().SetTeamMemberLastPercHP, [](Team& team, ObjGUID player, int32_t percHP) {
        const auto member = team.m_members.find(player);
        if (member == team.m_members.end()) return false;
        member->second.lastPercHP = static_cast<uint8_t>(percHP);
        return true;
    });
    TeamGuildPort& port = TeamGuildPort::Get();
    gFills.Fill(port.HasTeam, [] { return HeroTeam() != nullptr; });
    // Asks m_members, whereas the TeamHasMember rule filled in Install asks m_newMembers. The two
    // containers are separate, so a change to how one is filled does not reach the other question.
    gFills.Fill(port.IsTeamMember, [](ObjGUID member) {
        const Team* team = HeroTeam();
        return team && team->m_members.count(member) > 0;
    });
    // Without a team the level is 0, so a caller that must tell the two apart asks HasTeam first.
    gFills.Fill(port.GetCalcLevel, [] {
        const Team* team = HeroTeam();
        return team ? static_cast<uint32_t>(team->GetCalcLevel()) : 0u;
    });
    gFills.Fill(port.SendTeamJoin, [](uint32_t teamID) {
        if (TeamHandler* handler = TeamHandler::Instance()) handler->SendTeamJoin(teamID);
    });
    // Builds a new invitation from the cached record at each call, so a caller's copy does not
    // change when the cache takes another invite. Null means that no invite is cached.
    gFills.Fill(HudHooks::Get().TeamInvite, []() -> std::shared_ptr<const TeamInvitation> {
        const auto& cached = ServerDataCache::Instance()._teamInviteInfo;
        if (!cached) return nullptr;
        auto invitation = std::make_shared<TeamInvitation>();
        invitation->teamID = cached->teamID;
        invitation->playerName = cached->playerName;
        return invitation;
    });
    MainViewHooks& view = MainViewHooks::Get();
    // Three answers: no value without a team, otherwise true or false. For the leader it tells
    // whether the hero is being followed, for another member whether the hero is following, so the
    // same true means opposite roles.
    gFills.Fill(view.ConveneShown, []() -> std::optional<bool> {
        const Team* team = HeroTeam();
        if (!team) return std::nullopt;
        const Hero& hero = Hero::Instance();
        return team->IsTeamLeader() ? hero.IsBeFollowedActive : hero.IsFollowTeamMember();
    });
    // An empty name covers three cases: no team, the hero leading it, and a leader whose record is
    // not found.
    gFills.Fill(view.FollowLeaderName, []() -> std::string {
        const Team* team = HeroTeam();
        if (!team || team->IsTeamLeader()) return {};
        const auto leader = team->GetLeaderInfo();
        return leader ? leader->name : std::string();
    });
    gFills.Fill(view.OnFollowLeader, [] {
        if (Team* team = HeroTeam()) team->OnFollowLeader();
    });
    gFills.Fill(view.OnRefuseFollowLeader, [] {
        if (Team* team = HeroTeam()) team->OnRefuseFollowLeader();
    });
}
} // namespace

// Fills the slots and registers the view classes. The handler is put in the cache first, so it is
// in place before a slot can be called.
void Install() {
    // The cache holds this handler until Uninstall, which drops its team and then lets go of it.
    ServerDataCache::Instance()._TeamHandler = std::make_shared<TeamHandler>();
    HeroAutoWayHooks& hooks = HeroAutoWayHooks::Get();
    // These five slots take the team by reference, so the null check of the hero's team belongs to
    // the caller. The slots of FillTeam that take no team make that check themselves.
    gFills.Fill(hooks.IsTeamLeader, [](const Team& team) { return team.IsTeamLeader(); });
    gFills.Fill(hooks.LeaderGuid, [](const Team& team) { return team.m_leaderGuid; });
    gFills.Fill(hooks.IsTeamMemberInInstance, [](const Team& team, ObjGUID member) { return team.IsTeamMemberInInstance(member); });
    gFills.Fill(hooks.FollowTeamMember, [](Team& team, ObjGUID member) { team.FollowTeamMember(member); });
    gFills.Fill(hooks.ChangeLeader, [](Team& team, ObjGUID leader) { team.ChangeLeader(leader); });
    FillTeam();
    // The hero's team rule and the team members' plates read the listed members.
    gFills.Fill(HeroRuleHooks::Get().TeamHasMember,
                [](const Team& team, ObjGUID player) { return team.m_newMembers.count(player) > 0; });
    gFills.Fill(UnitIconHooks::Get().TeamMemberHpPerc, [](const Team& team, ObjGUID player) -> std::optional<double> {
        // No value for a player who is not listed, and also for one listed with a null record.
        // TeamHasMember counts the second case as a member, so a member can be known and still
        // have no health to draw.
        auto it = team.m_newMembers.find(player);
        if (it == team.m_newMembers.end() || !it->second) return std::nullopt;
        return it->second->hpPerc;
    });
    // The running siege battle's sides: the relation rules read the battle's sides, the head
    // plates the participants and the side the task panel drew.
    gFills.Fill(HeroRuleHooks::Get().SiegeWarAttacker, [](uint32_t gangId) -> std::optional<int32_t> {
        // Side 0 is a real answer, the defender's, so a guild outside the battle gives no value
        // and not 0. With guild 12 defending against 30, guild 12 gives 0, 30 gives 1, and 45
        // gives nothing.
        if (const auto* entry = SiegeWarMgr::Instance().playingDataList.Find(gangId))
            return static_cast<int32_t>((*entry)->attacker);
        return std::nullopt;
    });
    gFills.Fill(UnitIconHooks::Get().SiegeWarWinAttacker, [](uint32_t gangId) -> std::optional<int32_t> {
        // Reads the participants InitPrepareData lists. After a battle info they are the same
        // records as in playingDataList, so both slots then give the same side.
        if (const auto* entry = SiegeWarMgr::Instance().winDataList.Find(gangId))
            return static_cast<int32_t>((*entry)->attacker);
        return std::nullopt;
    });
    gFills.Fill(UnitIconHooks::Get().SiegeWarAttackerSide,
                [] { return static_cast<int32_t>(SiegeWarMgr::Instance().siegeWarAttacker); });
    // Does nothing while the view is not open; SiegeWarMgr refreshes the same view by its own
    // helper.
    gFills.Fill(MainViewHooks::Get().RefreshPKModeSwitch, [] {
        if (zov_pkModeView* view = zov_pkModeView::Instance()) view->RefreshCurrPKMode();
    });
    gFills.Fill(HealthHooks::Get().SiegeWarStatus,
                [] { return static_cast<int32_t>(SiegeWarMgr::Instance().m_status); });
    // The count is the last one HandleSiegewarPlayDieInfo read.
    gFills.Fill(ReliveHooks::Get().SiegeWarDieCount, [] { return SiegeWarMgr::Instance().m_playerDieCount; });
    // The replies of the guild's service requests go to the hero's guild model.
    gFills.Fill(GameSessionHooks::Get().ReadGuildSkillInfo, [](NetBuffer& reply) {
        // The reply is read only when there is a guild model to take it; otherwise its bytes stay
        // unread in the buffer.
        if (Gang* gang = HeroGang()) gang->m_GuildSkillLvInfo.LoadData(reply);
    });
    gFills.Fill(GameSessionHooks::Get().ReadAllWarehouseMembers, [](NetBuffer& reply) {
        if (Gang* gang = HeroGang()) gang->m_selfGangInfo.LoadAllWarehouseMemberList(reply);
    });
    wupa_FactionStoreTitleSlot::Register(plaf::ComponentFactory::Instance());
    zov_pkModeItemSlot::Register(plaf::ComponentFactory::Instance());
    zov_pkModeView::Register(plaf::ComponentFactory::Instance());
    SiegeWarDevilLandForm::Register(plaf::ComponentFactory::Instance());
    // The siege task panel and the battle notices.
    SiegeWarTaskWindow::Register(plaf::ComponentFactory::Instance());
    SiegeWarTaskItemSlot::Register(plaf::ComponentFactory::Instance());
    SiegeWarTempleSkillItemSlot::Register(plaf::ComponentFactory::Instance());
    // SiegeWarMgr opens this view and the next by name: this one when the hero's guild begins to
    // hold the objective, the next when the sides switch.
    SiegeWarOccupyView::Register(plaf::ComponentFactory::Instance());
    SiegeWarSwitchView::Register(plaf::ComponentFactory::Instance());
    // The sign-up window.
    SiegeWarJoinForm::Register(plaf::ComponentFactory::Instance());
    SiegeWarSlot::Register(plaf::ComponentFactory::Instance());
    // The defence window.
    SiegeWarDefenseForm::Register(plaf::ComponentFactory::Instance());
    SiegeWarDoorSlot::Register(plaf::ComponentFactory::Instance());
    SiegeWarStoneSlot::Register(plaf::ComponentFactory::Instance());
    // The camp NPC windows and the camp ranking.
    FamilyWindow::Register(plaf::ComponentFactory::Instance());
    FamilyForm::Register(plaf::ComponentFactory::Instance());
    FamilyRankForm::Register(plaf::ComponentFactory::Instance());
    FamilyRankItemSlot::Register(plaf::ComponentFactory::Instance());
    // The guild windows: founding, the guild window and its tabs, the guild list, the flag cell.
    GuildWindows::Register(plaf::ComponentFactory::Instance());
    // --- the team view window: my team, the team list and their child views ---
    TeamViewClasses::Register(plaf::ComponentFactory::Instance());
    // --- end of the team view window ---
    // The team window with its list cells, and the main screen's team panel with its cells.
    TeamWindow::Register(plaf::ComponentFactory::Instance());
    TeamDataSlot::Register(plaf::ComponentFactory::Instance());
    NearTeamDataSlot::Register(plaf::ComponentFactory::Instance());
    TeamMemberDataSlot::Register(plaf::ComponentFactory::Instance());
    TeamTable::Register(plaf::ComponentFactory::Instance());
    TeamMemberSlot::Register(plaf::ComponentFactory::Instance());
    // The main view's guild-city and guild-league panels.
    GrabCityTable::Register(plaf::ComponentFactory::Instance());
    yurk_FactionLeagueTable::Register(plaf::ComponentFactory::Instance());
}

void Uninstall() {
    // First of all, so that the other layers can no longer call into the team while it is taken
    // down below.
    gFills.ClearAll();
    // These groups are declared in this folder, and gFills covers only what this module filled, so
    // they are cleared as a whole.
    for (plaf::HookGroup* group : SlotGroups()) group->Clear();
    ServerDataCache& cache = ServerDataCache::Instance();
    // The handler is missing when Install has not run or Uninstall has run already. The team is
    // dropped while the handler still exists, since the reset may destroy it.
    if (cache._TeamHandler) cache._TeamHandler->DropTeam();
    cache._TeamHandler.reset();
    TeamWindow::Drop();
}

// Uninstall clears exactly these groups, so a new group of this folder has to be added here. The
// pointers lead to shared instances, which the caller does not own.
std::vector<plaf::HookGroup*> SlotGroups() { return {&SiegeHooks::Get(), &TeamHooks::Get()}; }

} // namespace GuildModule
