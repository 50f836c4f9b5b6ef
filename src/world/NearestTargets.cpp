/*
 * Finds the nearest object of a wanted kind by walking AppGame's registries once per call. The
 * unit queries differ only in the rule and the limit they hand to NearestUnit, which compares
 * squared distances; the quest-object and loot queries run their own loops on plain distances.
 * Nothing is cached between calls, and without an AppGame there is no result. The pointers
 * returned come straight from the registry, and nothing here keeps their objects alive.
 */
#include "world/NearestTargets.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "app/AppGame.h"
#include "data/DataRules.h"
#include "data/ObjectProperties.h"
#include "data/rows/GlobalValueId.h"
#include "world/Hero.h"
#include "world/Locatable.h"
#include "world/Player.h"
#include "world/StaticObject.h"
#include "world/StaticObjectController.h"
#include "world/Unit.h"
#include "world/UnitController.h"

namespace NearestTargets {

namespace {

const LocatableController* HeroControllerOf(const AppGame& app) { return app.GetLocatableController(Hero::Instance().Guid()); }

plaf::Vector3 HeroPosition(const AppGame& app) {
    const LocatableController* hero = HeroControllerOf(app);
    // With no controller registered for the hero, distances are measured from the world origin.
    return hero ? hero->PositionReal() : plaf::Vector3{};
}

bool WithinLeash(const LocatableController& candidate, const AutoScope& scope) {
    if (!scope.leash) return true;
    // Measured from the anchor, not from the hero: with a leash of 20, a unit 8 from the hero but
    // 25 from the anchor is out.
    return (candidate.PositionReal() - scope.leash->anchor).Magnitude() <= scope.leash->distance;
}

// The nearest registered unit controller (not the hero) with squared distance to the hero not
// above `maxSqr` that passes `rule` and the filter.
template <class Rule>
UnitController* NearestUnit(const Filter& filter, float maxSqr, Rule rule) {
    AppGame* app = AppGame::Instance();
    if (!app) return nullptr;
    const plaf::Vector3 from = HeroPosition(*app);
    const LocatableController* hero = HeroControllerOf(*app);
    UnitController* best = nullptr;
    float bestSqr = std::numeric_limits<float>::max();
    for (const auto& [guid, controller] : app->m_Dir) {
        // The cast gives null for a null entry as well as for an object that is no unit, so one
        // test drops both.
        auto* unit = dynamic_cast<UnitController*>(controller);
        if (!unit || unit == hero) continue;
        const float sqr = (unit->PositionReal() - from).SqrMagnitude();
        // The cheap distance test comes before the rule and the filter, which therefore do not see
        // every unit. With maxSqr 100 and a unit at distance 6 already taken (36), one at distance
        // 8 (64) is dropped unasked. On equal distances the unit met first stays.
        if (sqr > maxSqr || (best && sqr >= bestSqr)) continue;
        if (!rule(*unit) || (filter && !filter(unit))) continue;
        best = unit;
        bestSqr = sqr;
    }
    return best;
}

float Square(float dist) {
    // Keeps the limit finite: 5 gives 25, but the largest float, passed to mean no limit, would
    // overflow to infinity when squared and is returned as it is.
    return dist >= std::sqrt(std::numeric_limits<float>::max()) ? std::numeric_limits<float>::max() : dist * dist;
}

} // namespace

LocatableController* GetNearestLocatableController(uint32_t objType, uint32_t objID, const Filter& filter, float dist) {
    // The temporary vector lives until the call returns, which is as long as the span over it is
    // used.
    return GetNearestLocatableController(objType, std::vector<uint32_t>{objID}, filter, dist);
}

LocatableController* GetNearestLocatableController(uint32_t objType, std::span<const uint32_t> objIDs,
                                                   const Filter& filter, float dist) {
    AppGame* app = AppGame::Instance();
    if (!app) return nullptr;
    const plaf::Vector3 from = HeroPosition(*app);
    LocatableController* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& [guid, controller] : app->m_Dir) {
        const Locatable* data = controller ? controller->locatable() : nullptr;
        if (!data) continue;
        const uint32_t id = data->GetQuestConditionId(static_cast<QuestObjType>(objType));
        // An empty id list matches nothing, so the result is then null.
        if (std::find(objIDs.begin(), objIDs.end(), id) == objIDs.end()) continue;
        const float distance = (controller->PositionReal() - from).Magnitude();
        // Both sides are plain distances here, so dist must not be squared by the caller.
        if (distance > dist || (best && distance >= bestDistance)) continue;
        if (filter && !filter(controller)) continue;
        best = controller;
        bestDistance = distance;
    }
    return best;
}

UnitController* GetNearestFriendUnitController(const Filter& filter, float dist) {
    const Hero& hero = Hero::Instance();
    return NearestUnit(filter, dist, [&hero](const UnitController& c) { return hero.IsFriend(c.locatable()); });
}

UnitController* GetNearestHostileForcesCreatureController(const Filter& filter, float dist) {
    const Hero& hero = Hero::Instance();
    return NearestUnit(filter, Square(dist), [&hero](const UnitController& c) {
        const Locatable* data = c.locatable();
        // The null test must come first, as a registered controller may have no data object. The
        // creature test leaves out hostile players.
        return data && data->IsType(ObjectDef::OBJECT_TYPE::TYPE_CREATURE) && hero.IsHostile(data);
    });
}

bool GetNearestHostileHaveUnitController(const Filter& filter) {
    const Hero& hero = Hero::Instance();
    NearestUnit(filter, std::numeric_limits<float>::max(),
                [&hero](const UnitController& c) { return hero.IsHostile(c.locatable()); });
    return false;
}

UnitController* GetNearestHostileUnitController(const Filter& filter, float dist, const AutoScope& scope) {
    const Hero& hero = Hero::Instance();
    return NearestUnit(filter, Square(dist), [&hero, &scope](const UnitController& c) {
        // Two limits apply together: dist around the hero and, when a leash is set, its distance
        // around the anchor.
        return hero.IsHostile(c.locatable()) && WithinLeash(c, scope);
    });
}

UnitController* GetNearestHostileUnitControllerByPlayer(const Filter& filter, float dist, const AutoScope& scope) {
    const Hero& hero = Hero::Instance();
    if (scope.followState && hero.GetPKMode() != ObjectDef::PK_MODE::PK_MODE_PEACE) return nullptr;
    const std::vector<uint32_t> phases = DataRules::GetGlobalValueU32Vals(global_value_Id::PvpRedNamePhaseValue);
    // The second entry is read only when it exists. With phases {100, 300} a player at 300
    // qualifies even when not hostile; with {100} only hostility counts.
    const bool hasRedName = phases.size() > 1;
    const int64_t redName = hasRedName ? static_cast<int64_t>(phases[1]) : 0;
    return NearestUnit(filter, Square(dist), [&](const UnitController& c) {
        // A unit whose data object is missing or is not a Player gives null and is refused.
        const auto* player = dynamic_cast<const Player*>(c.locatable());
        if (!player || !WithinLeash(c, scope)) return false;
        return hero.IsHostile(player) || (hasRedName && player->m_slaughterValue >= redName);
    });
}

UnitController* GetNearestTeamMemberUnitController(const Filter& filter, float dist) {
    const Hero& hero = Hero::Instance();
    return NearestUnit(filter, Square(dist), [&hero](const UnitController& c) { return hero.IsTeamMember(c.locatable()); });
}

StaticObjectController* GetNearestDropObject(const plaf::Vector3& origin, std::span<const uint32_t> prizeIds,
                                             float& nearestDis) {
    // Set before the first return, so the caller gets a defined distance even without a result. It
    // then doubles as the best distance so far in the loop.
    nearestDis = std::numeric_limits<float>::max();
    AppGame* app = AppGame::Instance();
    if (!app) return nullptr;
    const ObjGUID heroGuid = Hero::Instance().Guid();
    StaticObjectController* best = nullptr;
    for (const auto& [guid, drop] : app->m_DropItemDir) {
        auto* controller = app->GetController<StaticObjectController>(guid);
        // A drop may be listed without a controller or StaticObject behind it; such an entry is
        // passed over.
        const auto* object = controller ? controller->GetLocatable<StaticObject>() : nullptr;
        if (!object || std::find(prizeIds.begin(), prizeIds.end(), object->GetLootPrizesId()) == prizeIds.end()) continue;
        const std::vector<ObjGUID>& pickers = drop.playerCanPickUp;
        // An empty list leaves the drop open to everyone; otherwise the hero's guid must be in it.
        if (!pickers.empty() && std::find(pickers.begin(), pickers.end(), heroGuid) == pickers.end()) continue;
        const float distance = (controller->PositionReal() - origin).Magnitude();
        // The strict order keeps the drop met first when two are equally far.
        if (distance >= nearestDis) continue;
        nearestDis = distance;
        best = controller;
    }
    return best;
}

} // namespace NearestTargets
