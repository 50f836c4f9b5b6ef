// The nearest-target queries over the registry of world objects, measured from the hero
// controller's real position: the object of a quest step, friendly, hostile and team-member
// units. A null filter passes every candidate; the hero itself is never a candidate. Under
// auto control the hostile queries keep to the leash of the auto combat's anchor, which the
// caller hands in.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/Math.h"

class LocatableController;
class StaticObjectController;
class UnitController;

namespace NearestTargets {

using Filter = std::function<bool(const LocatableController*)>;

// The auto combat's reach: the anchor and its leash, and whether the hero follows a team
// member; `leash` is set only under auto control.
struct AutoScope {
    struct Leash {
        plaf::Vector3 anchor;
        float distance = 0;
    };
    std::optional<Leash> leash;
    bool followState = false;
};

// The straight distance to the hero is not above `dist`; the quest id for `objType` is `objID`.
LocatableController* GetNearestLocatableController(uint32_t objType, uint32_t objID, const Filter& filter, float dist);
// The same for any id of the list.
LocatableController* GetNearestLocatableController(uint32_t objType, std::span<const uint32_t> objIDs,
                                                   const Filter& filter, float dist);
// Within squared distance `dist`: a unit the hero counts as a friend.
UnitController* GetNearestFriendUnitController(const Filter& filter, float dist);
// A creature of a hostile force.
UnitController* GetNearestHostileForcesCreatureController(const Filter& filter, float dist);
// Walks the hostile units that pass the filter; the answer is false in every case (the rule
// that would make it true is not decided).
bool GetNearestHostileHaveUnitController(const Filter& filter);
UnitController* GetNearestHostileUnitController(const Filter& filter, float dist, const AutoScope& scope);
// Hostile players, and players whose slaughter value reaches the red-name phase (GlobalValue
// PvpRedNamePhaseValue, its second entry); none while following a member outside peace mode.
UnitController* GetNearestHostileUnitControllerByPlayer(const Filter& filter, float dist, const AutoScope& scope);
UnitController* GetNearestTeamMemberUnitController(const Filter& filter, float dist);
// Among the map's dropped loot (AppGame::m_DropItemDir), the nearest to `origin` whose loot
// item type is in `prizeIds` and whose pick-up list is empty or holds the hero; `nearestDis`
// its distance (the largest float when there is none).
StaticObjectController* GetNearestDropObject(const plaf::Vector3& origin, std::span<const uint32_t> prizeIds,
                                             float& nearestDis);

} // namespace NearestTargets
