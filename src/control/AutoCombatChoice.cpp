// The auto combat's choices: the spell lists and the rotation over them, the target that suits
// the next spell, whether it can go off without walking, which drop to pick up and which
// special static object to open in a peaceful dungeon.
#include <algorithm>
#include <limits>

#include "app/AppGame.h"
#include "app/AppTime.h"
#include "app/CTimeZoneMgr.h"
#include "app/GameTools.h"
#include "combat/model/CoolDownMgr.h"
#include "combat/model/SpellMgr.h"
#include "combat/records/SpellPropInfo.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataRules.h"
#include "data/GameConfig.h"
#include "data/ObjectDef.h"
#include "data/rows/CreatureRows.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/ItemRows.h"
#include "data/rows/SpellEnums.h"
#include "data/rows/SpellRows.h"
#include "features/guild/Team.h"
#include "features/items/records/inst_item_prop.h"
#include "frontend/settings/PlayerSetting.h"
#include "scene/MapState.h"
#include "world/Hero.h"
#include "world/NearestTargets.h"
#include "world/StaticObject.h"
#include "world/StaticObjectController.h"
#include "world/Unit.h"
#include "world/UnitController.h"

namespace {

// Both heal ids are treated alike: CheckSpecialSpells puts them before the rotation, and
// FindTargetBySpellCastType picks their target by health instead of distance.
constexpr uint32_t kTeamHealSpell = 1801;
constexpr uint32_t kTeamHealSpellAlt = 51684;
// Both limits are percentages, while HpPerc is a fraction, so the callers multiply by 100 first:
// 0.35 becomes 35 and lies below this limit.
constexpr double kTeamHealBelowPercent = 40;
constexpr double kNeedsHealBelowPercent = 90;
constexpr uint32_t kSecretPlaceObjType = 5;  // QuestObjType::SObjPt
constexpr float kSecretPlaceSearchDistance = 5.0f;
constexpr float kSecretPlaceRecheckSeconds = 2.0f;
constexpr uint32_t kMoneyItemType = 11;
// Item types up to this one are decided without an item row; larger values are looked up as ids in
// the item table.
constexpr uint32_t kLastPlainItemType = 22;
constexpr float kNoLimit = std::numeric_limits<float>::max();

std::vector<uint32_t> GlobalList(global_value_Id id) { return DataRules::GetGlobalValueU32Vals(id); }

// The position of `id` in `list`, or -1.
int32_t IndexOf(const std::vector<uint32_t>& list, uint32_t id) {
    auto it = std::find(list.begin(), list.end(), id);
    return it == list.end() ? -1 : static_cast<int32_t>(it - list.begin());
}

bool Contains(const std::vector<uint32_t>& list, uint32_t id) { return IndexOf(list, id) >= 0; }

// No running cooldown record, or the record allows a cast.
bool CooldownAllows(uint32_t spellId) {
    CoolDownMgr* cooldowns = CoolDownMgr::Instance();
    SpellCooldownInfo info;
    // A missing cooldown manager also counts as ready, so the spell is not held back by it.
    if (!cooldowns || !cooldowns->GetCoolDown(0, spellId, info)) return true;
    return info.CanCast();
}

bool HeroCanPay(uint32_t spellId) {
    const Hero& hero = Hero::Instance();
    return hero.CanCastSpell4HP(spellId) && hero.CanCastSpell4MP(spellId) && hero.CanCastSpell4Weapon(spellId);
}

// Yields 0 when there is no spell or no spell info, an id the rotation skips as well.
uint32_t SpellIdOf(const SpellPrototype* spell) { return spell && spell->siInfo ? spell->siInfo->spellID : 0; }

SpellTargetType TargetTypeOf(const SpellPrototype* spell) {
    return spell && spell->siInfo ? static_cast<SpellTargetType>(spell->siInfo->spellTargetType) : SpellTargetType::None;
}

const SpellPrototype* PrototypeOf(const SpellPropInfo* info) {
    return info ? dynamic_cast<const SpellPrototype*>(info->pSpellProto) : nullptr;
}

const Unit* UnitOf(const LocatableController* controller) {
    return controller ? dynamic_cast<const Unit*>(controller->locatable()) : nullptr;
}

HeroController* HeroCtrl() { return Hero::Instance().Controller(); }

// Falls back to the zero vector without a hero controller, so callers need no null check but may
// then measure from the world's origin.
plaf::Vector3 HeroPos() {
    const HeroController* hero = HeroCtrl();
    return hero ? hero->PositionReal() : plaf::Vector3{};
}

float Distance(const plaf::Vector3& a, const plaf::Vector3& b) { return (a - b).Magnitude(); }

} // namespace

// Accepts living units whose distance from the anchor is at most autoCurDistance, the boundary
// included. The distance runs from the point AnchorOr returns, which need not be where the hero
// stands now.
bool GameState::FilterOfAutoCombat(const LocatableController* candidate) const {
    const Unit* unit = UnitOf(candidate);
    if (!unit || unit->IsDead()) return false;
    return Distance(candidate->PositionReal(), AnchorOr(HeroPos())) <= autoCurDistance();
}

// Rebuilds both spell lists from the player's settings and makes sure the hero has an info record
// for each listed spell, which SelectAutoCombatSpell needs to find the prototype. Without settings
// it returns early and the former lists stay in use.
void GameState::UpdateSpellInfos() {
    const std::shared_ptr<PlayerSetting> setting = PlayerSetting::mInstance();
    if (!setting) return;
    m_tempAotoCombatSpells.clear();
    for (const int32_t id : setting->m_autoSkillSetting.autoSkillList()) {
        const Spell_Learn* learn = DBMgr::Instance().tblSpellLearn->GetEntry(static_cast<uint32_t>(id));
        // Ids without a learn row, or whose row CanCastSpell refuses, never enter the rotation.
        if (learn && SpellMgr::CanCastSpell(learn)) m_tempAotoCombatSpells.push_back(static_cast<uint32_t>(id));
    }
    Hero& hero = Hero::Instance();
    // The base list holds just the spell of the hero's first slot; SelectAutoCombatSpell turns to
    // it when the auto list is empty.
    m_baseCombatSpells = {hero.mSpellPCSlot[0]};
    m_autoCombatSpells = m_tempAotoCombatSpells;
    auto addInfo = [&hero](uint32_t id) {
        // A record that already exists is kept with its level; only a new one starts at level 1.
        if (hero.m_allCombatSpellInfos.count(id)) return;
        auto info = std::make_shared<SpellPropInfo>();
        info->pSpellProto = SpellMgr::Instance().GetSpellPrototype(id);
        info->spellLevel = 1;
        hero.m_allCombatSpellInfos[id] = std::move(info);
    };
    for (const uint32_t id : m_autoCombatSpells) addInfo(id);
    for (const uint32_t id : m_baseCombatSpells) addInfo(id);
}

// Chooses the next spell into m_nextSpellProto and m_nextSpellLevel. A special spell goes first;
// otherwise the rotation resumes at auto_index, which survives between calls. When no entry of the
// list can be cast it returns false and leaves the former choice in place.
bool GameState::SelectAutoCombatSpell() {
    if (SpellPropInfo* special = CheckSpecialSpells()) {
        m_nextSpellProto = PrototypeOf(special);
        m_nextSpellLevel = special->spellLevel;
        // A special spell also moves the rotation on by one place; the range check in the loop
        // below catches an index that has run past the end.
        ++auto_index;
        return m_nextSpellProto != nullptr;
    }
    const std::vector<uint32_t>& list = m_autoCombatSpells.empty() ? m_baseCombatSpells : m_autoCombatSpells;
    const std::vector<uint32_t> noCast = GlobalList(global_value_Id::NoCastSkillId);
    const std::vector<uint32_t> switches = GlobalList(global_value_Id::SwitchSkillID);
    const std::vector<uint32_t> lastSkills = GlobalList(global_value_Id::LastSkillId);
    const Hero& hero = Hero::Instance();
    // One call looks at each place of the list at most once. With three spells and auto_index 2 it
    // tries places 2, 0 and 1, then gives up.
    for (size_t tries = 0; tries < list.size(); ++tries) {
        // Besides wrapping at the end, this repairs an index left over from a longer list.
        if (auto_index < 0 || auto_index >= static_cast<int32_t>(list.size())) auto_index = 0;
        const uint32_t spellID = list[static_cast<size_t>(auto_index)];
        ++auto_index;
        if (spellID == 0 || Contains(noCast, spellID)) continue;
        if (!CooldownAllows(spellID) || !HeroCanPay(spellID)) continue;
        // The first entry of the switch list names the status; the entries after it are passed
        // over while that status is on. A position of 1 or more also proves the list is not empty,
        // so reading switches[0] is valid.
        if (IndexOf(switches, spellID) >= 1 && MapState::Instance().IsSwitchOnSpellStatus(switches[0])) continue;
        const int32_t last = IndexOf(lastSkills, spellID);
        // The entry after the spell in this list is the second id for the buff test. With the list
        // {7, 9}, spell 7 is skipped while HasSpellBuffById(7, 9) holds; the last entry has no
        // successor and is not tested.
        if (last >= 0 && static_cast<size_t>(last) + 1 < lastSkills.size() &&
            hero.HasSpellBuffById(spellID, lastSkills[static_cast<size_t>(last) + 1]))
            continue;
        auto it = hero.m_allCombatSpellInfos.find(spellID);
        const SpellPrototype* proto = it != hero.m_allCombatSpellInfos.end() ? PrototypeOf(it->second.get()) : nullptr;
        if (!proto) return false;  // the lists were not rebuilt for this id yet
        m_nextSpellProto = proto;
        m_nextSpellLevel = it->second->spellLevel;
        return true;
    }
    return false;
}

// Looks for a spell that takes precedence over the rotation: first a team heal, then the
// configured groups in their order. Null sends SelectAutoCombatSpell to its ordinary list.
SpellPropInfo* GameState::CheckSpecialSpells() {
    Hero& hero = Hero::Instance();
    // The alternative heal is considered only when the first one is not in the auto list; a
    // cooldown on the first does not bring in the second.
    const uint32_t heal = Contains(m_autoCombatSpells, kTeamHealSpell) ? kTeamHealSpell
                          : Contains(m_autoCombatSpells, kTeamHealSpellAlt) ? kTeamHealSpellAlt
                                                                            : 0;
    // Only need and cooldown are tested here; the cost of the chosen spell is asked for in
    // IsNextSpellTargetAvailable4AutoCombat.
    if (heal != 0 && CheckTeam() && CooldownAllows(heal))
        if (SpellPropInfo* info = hero.GetSpellPropInfo(heal)) return info;
    auto groups = GameConfig::Instance().GuMuAotoCamBatSpells.find("");
    if (groups == GameConfig::Instance().GuMuAotoCamBatSpells.end()) return nullptr;
    for (std::vector<SpellCountData>& group : groups->second) {
        for (SpellCountData& record : group) {
            if (!hero.GetSpellPropInfoInLearnSpell(record.spellID)) continue;
            // A record with a cost buff is limited by the buff's stacks, one without by its own
            // counter. With a cost of 3, two stacks are too few; with maxCount 2, the record is
            // chosen twice and then passed over until the counters are reset.
            if (record.spellCostBuffID != 0) {
                if (hero.GetSpellBuffCountById(record.spellCostBuffID) < record.spellCostBuffNum) continue;
            } else if (record.count >= record.maxCount) {
                continue;
            }
            if (!CheckSpell(record.spellID)) continue;
            // Counts the choice, not the finished cast, so a spell that is chosen but not cast
            // still uses up one turn.
            ++record.count;
            return hero.GetSpellPropInfo(record.spellID);
        }
    }
    // Reached when no record could be chosen, be it for its counter, cooldown or cost. All
    // counters start again from zero, but this call still returns null, so the rotation gets a
    // turn before the groups are tried again.
    for (std::vector<SpellCountData>& group : groups->second)
        for (SpellCountData& record : group) record.count = 0;
    return nullptr;
}

bool GameState::CheckSpell(uint32_t spellId) const { return CooldownAllows(spellId) && HeroCanPay(spellId); }

// Narrows the search below to an urgent case: a member at 0.5 health is found by it but gives null
// here, while one at 0.35 is returned.
UnitController* GameState::CheckTeam() const {
    UnitController* member = GetMostNeedAddHpTeamMemberInMap();
    const Unit* unit = UnitOf(member);
    return unit && unit->HpPerc() * 100 < kTeamHealBelowPercent ? member : nullptr;
}

// Without a team the hero is the only candidate. In a team the first suitable member of
// m_SortHpMembers wins, so the result depends on the order of that list; health is not compared
// here.
UnitController* GameState::GetMostNeedAddHpTeamMemberInMap() const {
    Hero& hero = Hero::Instance();
    if (!hero.m_Team) return hero.HpPerc() * 100 < kNeedsHealBelowPercent ? HeroCtrl() : nullptr;
    AppGame* app = AppGame::Instance();
    if (!app) return nullptr;
    for (const std::shared_ptr<wupa_TeamMemberData>& member : hero.m_Team->m_SortHpMembers) {
        if (!member || member->hpPerc * 100 >= kNeedsHealBelowPercent) continue;
        // A member without a unit controller in this client cannot be targeted, so the search goes
        // on to the next one.
        if (auto* controller = dynamic_cast<UnitController*>(app->GetLocatableController(member->objGUID))) return controller;
    }
    return nullptr;
}

// Writes the found target or null to the parameter and returns true in either case, so the caller
// has to look at the target to learn whether there is one.
bool GameState::SelectAutoCombatTarget(UnitController*& target) {
    const plaf::Vector3 center = AnchorOr(HeroPos());
    const float leash = autoCurDistance();
    // Centre and leash are captured by value, so all candidates of one search are measured against
    // the same circle.
    const NearestTargets::Filter filter = [center, leash](const LocatableController* candidate) {
        const Unit* unit = UnitOf(candidate);
        return unit && !unit->IsDead() && Distance(candidate->PositionReal(), center) <= leash;
    };
    target = nullptr;
    // A quest target decides how to search: with an id, the nearest object of that type and id;
    // with only a type, the nearest hostile creature; with both zero, whatever the next spell
    // calls for.
    if (AutoCombatTargetInst) {
        const QuestObjInst& inst = *AutoCombatTargetInst;
        if (inst.objID != 0)
            target = dynamic_cast<UnitController*>(
                NearestTargets::GetNearestLocatableController(inst.objType, inst.objID, filter, kNoLimit));
        else if (inst.objType != 0)
            target = NearestTargets::GetNearestHostileForcesCreatureController(filter, kNoLimit);
        else
            target = FindTargetBySpellCastType(m_nextSpellProto);
    } else {
        target = FindTargetBySpellCastType(m_nextSpellProto);
    }
    if (target)
        if (HeroController* hero = HeroCtrl()) {
            hero->SelectedTarget(target, true, false);
            const Unit* unit = UnitOf(target);
            // A unit whose prototype is marked as not selectable is withheld from the caller.
            if (unit && unit->GetProto() && unit->GetProto()->charFlags.isCantSelected) target = nullptr;
        }
    return true;
}

// Finds the target that fits the spell's target type. It may return null, and the hero's own
// controller is a valid result.
UnitController* GameState::FindTargetBySpellCastType(const SpellPrototype* spellProto) const {
    const uint32_t id = SpellIdOf(spellProto);
    // Must come before the switch on the target type, because these heals go by health and not by
    // the nearest unit.
    if (id == kTeamHealSpell || id == kTeamHealSpellAlt) return GetMostNeedAddHpTeamMemberInMap();
    const NearestTargets::Filter filter = [this](const LocatableController* c) { return FilterOfAutoCombat(c); };
    NearestTargets::AutoScope scope;
    // The leash is handed over only under auto control; the filter applies the same distance in
    // either case.
    if (AppGame::AutoControlOn()) scope.leash = NearestTargets::AutoScope::Leash{AnchorOr(HeroPos()), autoCurDistance()};
    scope.followState = IsFollowState();
    const SpellTargetType type = TargetTypeOf(spellProto);
    // Having no spell is treated like an enemy spell. A hostile player is preferred to other
    // hostile units even if one of those is closer.
    if (!spellProto || type == SpellTargetType::Enemy) {
        if (UnitController* player = NearestTargets::GetNearestHostileUnitControllerByPlayer(filter, kNoLimit, scope))
            return player;
        return NearestTargets::GetNearestHostileUnitController(filter, kNoLimit, scope);
    }
    // Spells for anyone go to the hero, and friend spells fall back to the hero. Team spells have
    // no such fallback, and the remaining types give null.
    switch (type) {
    case SpellTargetType::Anyone: return HeroCtrl();
    case SpellTargetType::Friend:
        if (UnitController* friendly = NearestTargets::GetNearestFriendUnitController(filter, kNoLimit)) return friendly;
        return HeroCtrl();
    case SpellTargetType::TeamMember: return NearestTargets::GetNearestTeamMemberUnitController(filter, kNoLimit);
    default: return nullptr;
    }
}

// Tells whether the move already under way ends at this target, which holds only for a move to a
// position within the current instance.
bool GameState::IsAutoWayAvailable4AutoCombat(const UnitController* target) const {
    // The leading colons are needed because the member MoveToAction hides the type of the same
    // name inside this class.
    const ::MoveToAction* action = MoveToAction.get();
    if (!target || !action || action->MoveType != ::MoveToAction::MoveToType::MOVE_TO_POSITION) return false;
    const QuestNavData& leg = action->questNavData;
    // The limit is a squared distance, so 0.01 means 0.1 units: an offset of 0.05 gives 0.0025 and
    // passes, one of 0.2 gives 0.04 and fails.
    return leg.instGuid == InstanceGuid && (target->PositionReal() - leg.tgtPos).SqrMagnitude() <= 0.01f;
}

// Checks the chosen spell against a target in three steps: the hero can pay, the target is not
// dead unless the spell permits it, and its relation to the hero fits the target type. Types other
// than the three listed need no relation.
bool GameState::IsNextSpellTargetAvailable4AutoCombat(const UnitController* target) const {
    if (!HeroCanPay(SpellIdOf(m_nextSpellProto))) return false;
    const Unit* unit = UnitOf(target);
    const bool deadable = m_nextSpellProto && m_nextSpellProto->siInfo && m_nextSpellProto->siInfo->spellFlags.isTargetDeadable;
    if (unit && unit->IsDead() && !deadable) return false;
    const Hero& hero = Hero::Instance();
    const Locatable* data = target ? target->locatable() : nullptr;
    switch (TargetTypeOf(m_nextSpellProto)) {
    case SpellTargetType::Enemy: return hero.IsHostile(data);
    case SpellTargetType::Friend: return hero.IsFriend(data);
    case SpellTargetType::TeamMember: return hero.IsTeamMember(data);
    default: return true;
    }
}

bool GameState::CanCastNextSpellImmediate4AutoCombat(const UnitController* target) const {
    const SpellTargetType type = TargetTypeOf(m_nextSpellProto);
    // A spell without a target type has nothing to walk to.
    if (type == SpellTargetType::None) return true;
    const Hero& hero = Hero::Instance();
    if (!target) {
        // Without a target the spell's own flag decides, yet an enemy spell is refused even when
        // the flag is set.
        const bool nullable = m_nextSpellProto && m_nextSpellProto->siInfo && m_nextSpellProto->siInfo->spellFlags.isTargetNullable;
        return nullable && type != SpellTargetType::Enemy;
    }
    switch (type) {
    case SpellTargetType::TeamMember: return !hero.IsTeamMember(target->locatable());
    case SpellTargetType::Friend: return !hero.IsFriend(target->locatable());
    default: return false;
    }
}

// Uses up the choice made by SelectAutoCombatSpell. It is cleared before anything else, so it is
// cast at most once and is also gone when there is no hero controller; a new selection is needed
// before the next call.
void GameState::CastNextSpell4AutoCombat(UnitController* target) {
    const SpellPrototype* spell = m_nextSpellProto;
    m_nextSpellProto = nullptr;
    HeroController* hero = HeroCtrl();
    if (!spell || !hero) return;
    // A spell without a target type is cast with null even if the caller passes a target.
    hero->CastSpell(*spell, TargetTypeOf(spell) != SpellTargetType::None ? target : nullptr, std::nullopt);
}

// Works in three stages: collect the drops that the settings allow within the leash, sort them by
// distance from the anchor, and return the nearest one the hero may take.
StaticObjectController* GameState::GetDropItemObjectController() const {
    AppGame* app = AppGame::Instance();
    if (!app) return nullptr;
    const plaf::Vector3 anchor = AnchorOr(HeroPos());
    const float leash = autoCurDistance();
    struct Candidate {
        ObjGUID guid;
        float distance;
    };
    std::vector<Candidate> candidates;
    for (const auto& [guid, drop] : app->m_DropItemDir) {
        // The drop record holds no controller, so it is looked up by the same GUID; entries
        // without a static object behind them are left out.
        auto it = app->m_Dir.find(guid);
        auto* controller = it != app->m_Dir.end() ? dynamic_cast<StaticObjectController*>(it->second) : nullptr;
        const auto* object = controller ? dynamic_cast<const StaticObject*>(controller->locatable()) : nullptr;
        if (!object || !IsAutoPickContainsSObj(*object)) continue;
        const float distance = Distance(controller->PositionReal(), anchor);
        // A drop exactly at the leash is left out, whereas FilterOfAutoCombat accepts a unit
        // there.
        if (distance < leash) candidates.push_back({guid, distance});
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    const ObjGUID heroGuid = Hero::Instance().Guid();
    const DateTime now = CTimeZoneMgr::GetDateTimeByStamp(static_cast<uint64_t>(AppTime::RealServerTime()));
    for (const Candidate& candidate : candidates) {
        // Candidates keep GUIDs instead of pointers, so controller and drop record are looked up
        // again here.
        auto* controller = app->GetController<StaticObjectController>(candidate.guid);
        auto drop = app->m_DropItemDir.find(candidate.guid);
        if (!controller || drop == app->m_DropItemDir.end()) continue;
        const std::vector<ObjGUID>& pickers = drop->second.playerCanPickUp;
        // The hero must be among the listed pickers, or the protection must be over. It ends at
        // protectTime itself: with protection until 12:00:00, the drop is open to others from that
        // second on.
        if (std::find(pickers.begin(), pickers.end(), heroGuid) != pickers.end() || !(now < drop->second.protectTime))
            return controller;
    }
    return nullptr;
}

// Maps a drop to one of the player's pickup switches. Missing settings or an unknown item row mean
// it is left lying.
bool GameState::IsAutoPickContainsSObj(const StaticObject& obj) const {
    const std::shared_ptr<PlayerSetting> setting = PlayerSetting::mInstance();
    if (!setting) return false;
    const uint32_t itemType = obj.GetLootPrizesId();
    // Has to precede the range test, since 11 also lies within the plain types up to 22.
    if (itemType == kMoneyItemType) return setting->m_bPickupMoney();
    if (itemType <= kLastPlainItemType) return setting->m_bOtherItem();
    const ItemPrototype* proto = DBMgr::Instance().tblItemPrototype->GetEntry(itemType);
    if (!proto) return false;
    const std::shared_ptr<inst_item_prop>& item = obj.GetItemProp();
    // Excellent attributes can only add a reason to pick up: with that switch off, the item's
    // class still decides below.
    if (item && inst_item_prop::HasAny(item->itemEquipExcellentAttrIdxs) && setting->m_bPickupSpecialEquipment()) return true;
    switch (proto->itemClass) {
    case 5:
    case 6:
    case 7: return setting->m_bPickupFashionItem();
    case 9: return setting->m_bPickupMaterial();
    case 11: return setting->m_bPickupGem();
    default: return setting->m_bOtherItem();
    }
}

// Sends the hero to a nearby special object and has auto combat start again after the arrival. The
// ids are tried in the order of the global list, and the first one with an object that passes the
// checks ends the search.
bool GameState::FindAndAutoTriggerStaticObject() {
    if (IsAutoWay()) return false;
    HeroController* hero = HeroCtrl();
    const ObjGUID heroGuid = Hero::Instance().Guid();
    // Accepts objects without a master or with the hero as master, so those belonging to other
    // players are ignored.
    const NearestTargets::Filter mine = [heroGuid](const LocatableController* c) {
        const auto* object = c ? dynamic_cast<const StaticObject*>(c->locatable()) : nullptr;
        return object && (object->m_masterGuid.IsNull() || object->m_masterGuid == heroGuid);
    };
    const plaf::Vector3 anchor = AnchorOr(HeroPos());
    const float leash = autoCurDistance();
    StaticObjectController* candidate = nullptr;
    for (const uint32_t id : GlobalList(global_value_Id::dungeonsSecretPlaceStaticPrototypeID)) {
        candidate = dynamic_cast<StaticObjectController*>(
            NearestTargets::GetNearestLocatableController(kSecretPlaceObjType, id, mine, kSecretPlaceSearchDistance));
        if (!candidate || !AppGame::AutoControlOn() || isCastbarCD) continue;
        if (Distance(candidate->PositionReal(), anchor) > leash) continue;
        if (hero)
            hero->RunMoveToLocatable(candidate, [] {
                // The restart waits two seconds after the arrival. Auto control is asked again
                // inside the delayed call because it may have been switched off in the meantime.
                GameTools::DelayToInvokeDo(
                    [] {
                        if (AppGame::AutoControlOn()) GameState::Instance().StartAutoCombat(0, 0, true, false);
                    },
                    kSecretPlaceRecheckSeconds, 1);
            });
        break;
    }
    return candidate && autoCombatState != None && Distance(candidate->PositionReal(), anchor) <= leash;
}

// Answers whether the object search may run, and ends the cast bar cooldown itself once the server
// time has reached CDtime. With CDtime at 100, a call at 99 gives false, and one at 100 clears
// both fields and gives true.
bool GameState::IScanfindStaticObject() {
    if (!isCastbarCD) return true;
    if (CDtime - AppTime::RealServerTime() > 0) return false;
    CDtime = 0;
    isCastbarCD = false;
    return true;
}
