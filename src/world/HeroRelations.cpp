// The local player's hostility and relations: who it may attack, who is a friend or a team
// mate, the PvP hatred of recent opponents, the PK-mode restore, the guild applications and
// the guild tests.
#include <optional>

#include "app/AppTime.h"
#include "app/MPEventManager.h"
#include "data/ports/GangPort.h"
#include "data/rows/CreatureRows.h"
#include "features/guild/records/Gang.h"
#include "world/Creature.h"
#include "world/Hero.h"
#include "world/HeroRuleHooks.h"

namespace {

using OT = ObjectDef::OBJECT_TYPE;
using PP = ObjectDef::PLAYER_PROPERTIES;
using PVP = ObjectDef::PVP_FLAG;
using PK = ObjectDef::PK_MODE;

template <class E> constexpr uint32_t Cell(E index) { return static_cast<uint32_t>(index); }

// Gives 0 for a player without a gang.
uint32_t GangIdOf(const Player& player) { return player.m_gang ? player.m_gang->m_selfGangId() : 0; }

// A player by kind and by class; null for anything else.
const Player* AsPlayer(const Locatable* target) {
    // Both the object's kind and its class must agree. The target is dereferenced at once, so
    // callers rule out null first.
    return target->IsKindOf(OT::TYPE_PLAYER) ? dynamic_cast<const Player*>(target) : nullptr;
}

const Unit* AsUnit(const Locatable* target) {
    return target->IsKindOf(OT::TYPE_UNIT) ? dynamic_cast<const Unit*>(target) : nullptr;
}

void RaiseApplyGang() {
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::PLAYER_APPLY_GANG);
}

} // namespace

bool Hero::CanAttack(const Locatable* pTarget) const { return !IsOutOfControl() && IsHostile(pTarget); }

// The order of the tests is the rule. A duel beats the safe zone, and the safe zone beats PvP, PK
// mode and hatred. What none of them settles goes on to the team sides at the end.
bool Hero::IsHostile(const Locatable* pTarget) const {
    if (!pTarget || pTarget == this) return false;
    if (const Player* player = AsPlayer(pTarget)) {
        const bool dueling = player->HasOneOfFlag(Cell(PP::PLAYER_FIELD_FLAGS), Cell(ObjectDef::PLAYER_FLAG::IS_DUELING));
        // The duelling flag alone is not enough, as the player may be fighting someone else; its
        // guid must also match the hero's duel target.
        if (dueling && player->Guid() == AskHook<ObjGUID>(HeroRuleHooks::Get().DuelTargetGuid, ObjGUID()))
            return true;
        // One of the two standing under the safe-zone flag is enough to end the test, whereas PvP
        // below needs its flag on both.
        if (HasPvpFlag(PVP::PVP_FLAG_ENABLE_ZONE_SAFE) || player->HasPvpFlag(PVP::PVP_FLAG_ENABLE_ZONE_SAFE))
            return false;
        if (HasPvpFlag(PVP::PVP_FLAG_ENABLE_PVP) && player->HasPvpFlag(PVP::PVP_FLAG_ENABLE_PVP) &&
            IsHostile4PVP(*player))
            return true;
        if (static_cast<int32_t>(GetPKMode()) > static_cast<int32_t>(PK::PK_MODE_PEACE) && IsHostile4PK(*player))
            return true;
        if (IsInPVPHatredStatus(player->Guid())) return true;
    } else if (pTarget->IsKindOf(OT::TYPE_CREATURE)) {
        if (const auto* creature = dynamic_cast<const Creature*>(pTarget)) {
            const CharPrototype* proto = creature->GetProto();
            // A creature without a prototype, or one that takes no part in combat, is not hostile
            // whatever its race. Races other than the two named below fall through to the side
            // test.
            if (!proto || !proto->charFlags.isJoinCombat) return false;
            if (creature->RaceType() == CharRaceType::HostileForces) return true;
            if (creature->RaceType() == CharRaceType::FriendlyForces) return false;
        }
    }
    const Unit* unit = AsUnit(pTarget);
    if (!unit) return false;
    const ArenaTeamSide mine = GetTeamSide();
    const ArenaTeamSide theirs = unit->GetTeamSide();
    // Sides count only when both are valid and differ, and then only during the fighting stage;
    // with that hook empty the answer is false.
    if (mine == ArenaTeamSide::teamInvalid || theirs == ArenaTeamSide::teamInvalid || mine == theirs) return false;
    return AskHook<bool>(HeroRuleHooks::Get().IsFightingStage, false);
}

// A flag on either player binds both: if only the target has the team flag, team mates are still
// spared.
bool Hero::IsHostile4PVP(const Player& pTargetPlayer) const {
    const auto either = [&](PVP flag) { return HasPvpFlag(flag) || pTargetPlayer.HasPvpFlag(flag); };
    if (either(PVP::PVP_FLAG_ENABLE_TEAM_PVP) && IsTeamMember(pTargetPlayer)) return false;
    if (either(PVP::PVP_FLAG_ENABLE_GUILD_PVP) && !IsGuildMember(pTargetPlayer)) return false;
    return true;
}

bool Hero::IsHostile4PK(const Player& pTargetPlayer) const {
    switch (GetPKMode()) {
    case PK::PK_MODE_TEAM: return !IsTeamMember(pTargetPlayer);
    // IsGuildMember is true for players outside the hero's guild and its relations, so it is used
    // here without negation, unlike the team case.
    case PK::PK_MODE_GUILD: return IsGuildMember(pTargetPlayer);
    case PK::PK_MODE_ANYONE: return true;
    // IsAllance is true for opposing siege sides, so it too is used as it stands.
    case PK::PK_MODE_ALLIANCE: return IsAllance(pTargetPlayer);
    default: return false;
    }
}

// The end is exclusive: an entry made at time 100 holds while the server time is below 100 +
// kPvpHatredSeconds. Old entries simply stop counting; they are not removed here.
bool Hero::IsInPVPHatredStatus(ObjGUID playerGuid) const {
    const auto found = m_lastPVPTime.find(playerGuid);
    return found != m_lastPVPTime.end() && AppTime::RealServerTime() < found->second + kPvpHatredSeconds;
}

// A repeated entry overwrites the old time and so restarts the period.
void Hero::AddPVPHatredPlayer(ObjGUID playerGuid) { m_lastPVPTime[playerGuid] = AppTime::RealServerTime(); }

// Built on IsHostile, so a unit that takes part in combat and is merely neutral also counts as a
// friend.
bool Hero::IsFriend(const Locatable* pTarget) const {
    if (!pTarget || pTarget == this) return false;
    const Unit* unit = AsUnit(pTarget);
    if (!unit) return false;
    const CharPrototype* proto = unit->GetProto();
    return proto && proto->charFlags.isJoinCombat && !IsHostile(pTarget);
}

bool Hero::IsTeamMember(const Locatable* pTarget) const {
    if (!pTarget || !pTarget->IsType(OT::TYPE_PLAYER)) return false;
    const auto* player = dynamic_cast<const Player*>(pTarget);
    return player && IsTeamMember(*player);
}

bool Hero::IsTeamMember(const Player& pTargetPlayer) const {
    return m_Team && AskHook<bool>(HeroRuleHooks::Get().TeamHasMember, false, *m_Team, pTargetPlayer.Guid());
}

// Despite the name, true means the player does not belong with the hero's guild. Own members and
// players of related gangs give false, and a hero without a gang gets true for everyone. With a
// relation to gang 12 only, a player of gang 12 gives false and one of an unrelated gang 15 gives
// true.
bool Hero::IsGuildMember(const Player& pTargetPlayer) const {
    if (!m_gang) return true;
    if (m_gang->m_selfGangId() != 0 && m_gang->m_factionMembers.count(pTargetPlayer.Guid().UID())) return false;
    return m_gang->m_selfGangInfo.m_info.socialRelations.count(GangIdOf(pTargetPlayer)) == 0;
}

// True when both gangs have a siege value and the values differ: 1 against 0 gives true, 1 against
// 1 false. If either gang has none, the answer is false.
bool Hero::IsAllance(const Player& pTargetPlayer) const {
    const auto& attacker = HeroRuleHooks::Get().SiegeWarAttacker;
    const auto mine = AskHook<std::optional<int32_t>>(attacker, std::nullopt, GangIdOf(*this));
    const auto theirs = AskHook<std::optional<int32_t>>(attacker, std::nullopt, GangIdOf(pTargetPlayer));
    return mine && theirs && *mine != *theirs;
}

// Remembers the latest real mode for CheckPkMode. The restore marker is skipped, since storing it
// would lose the mode to go back to.
void Hero::UpdatePkMode() {
    const int32_t mode = GetS32Value(Cell(PP::PLAYER_FIELD_PK_MODE));
    if (mode != static_cast<int32_t>(PK::PK_MODE_RESTORE)) tmpPKMode = mode;
}

void Hero::CheckPkMode() {
    if (GetS32Value(Cell(PP::PLAYER_FIELD_PK_MODE)) != static_cast<int32_t>(PK::PK_MODE_RESTORE)) return;
    const auto limit = AskHook<std::optional<int8_t>>(HeroRuleHooks::Get().MapPkModeLimit, std::nullopt);
    // A map limit of 0 or more wins over the remembered mode. With 2 remembered, a limit of 0
    // writes 0, while a limit of -1 or no limit writes 2.
    SetS32Value(Cell(PP::PLAYER_FIELD_PK_MODE), limit && *limit >= 0 ? *limit : tmpPKMode);
    BoardCastAttrDataChanged(Cell(PP::PLAYER_FIELD_PK_VALUE));
}

bool Hero::HasGangInfo() const { return m_gang && !m_gang->m_selfGangInfo.mId.IsNull(); }

bool Hero::IsInGangMapInstance() const {
    const SIDUID gangId = m_gangId();
    // The null test comes first because an empty hook gives 0, which could otherwise match the id
    // of a hero without a gang.
    return !gangId.IsNull() && AskHook<uint32_t>(HeroRuleHooks::Get().InstanceUID, 0u) == gangId.UID();
}

// Only the main part of the post selects the rights, and one shared bit is enough: auth 6 against
// rights 4 leaves 4, so true. An auth of 0 is always false.
bool Hero::CheckHasAutho(uint32_t auth) const {
    const uint32_t title = GangPost() & TT_MAIN_MASK;
    return (auth & AskHook<uint32_t>(GangPort::Get().GetAuthority, 0u, title)) != 0;
}

// The list is made at the first application; until then the queries below treat its absence as
// empty. The event is raised even for an id already listed.
void Hero::AddApplyGangId(SIDUID gangId) {
    if (!m_gangApplyList) m_gangApplyList.emplace();
    m_gangApplyList->insert(gangId);
    RaiseApplyGang();
}

// Raises the event only when an id was really taken out.
void Hero::RemoveApplyGangId(SIDUID gangId) {
    if (m_gangApplyList && m_gangApplyList->erase(gangId) > 0) RaiseApplyGang();
}

bool Hero::HasApplyedGang(SIDUID nGangId) const { return m_gangApplyList && m_gangApplyList->count(nGangId) > 0; }

size_t Hero::ApplyedGangCount() const { return m_gangApplyList ? m_gangApplyList->size() : 0; }

// Empties the list but keeps it in place, and raises no event.
void Hero::ClearApplyGang() {
    if (m_gangApplyList) m_gangApplyList->clear();
}

bool Hero::HasApplyGang() const { return m_gangApplyList && !m_gangApplyList->empty(); }
