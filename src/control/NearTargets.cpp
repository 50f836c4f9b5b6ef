/*
 * Collects the units that can become the hero's target and hands them out one at a time.
 * GetNearTargetListController builds the list from the app's creature and player directories, and
 * the caller keeps it. Each TakeNextTarget call reorders that list, picks one unit and removes it,
 * so repeated calls step through the candidates until null comes back.
 */
#include "control/NearTargets.h"

#include <algorithm>
#include <limits>

#include "app/AppGame.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "world/Creature.h"
#include "world/Hero.h"
#include "world/Player.h"
#include "world/UnitController.h"

namespace {
constexpr int32_t kPeaceOrTeam = 1, kGuildMode = 2;
}

TargetList GetNearTargetListController(const std::function<bool(const LocatableController&)>& filter, int32_t pkMode) {
    TargetList list;
    const AppGame* app = AppGame::Instance();
    if (!app) return list;
    // The cast drops controllers that are not units, and an empty filter lets every live unit
    // through.
    auto passes = [&filter](LocatableController* controller) -> UnitController* {
        auto* unit = dynamic_cast<UnitController*>(controller);
        if (!unit || unit->IsDead() || (filter && !filter(*unit))) return nullptr;
        return unit;
    };
    for (const auto& [guid, controller] : app->m_CreatureDir) {
        const Creature* creature = controller ? controller->GetLocatable<Creature>() : nullptr;
        if (!creature || creature->IsNeutral()) continue;
        if (UnitController* unit = passes(controller)) list.emplace_back(unit);
    }
    // In mode 1 or below the list ends here, with creatures alone.
    if (pkMode <= kPeaceOrTeam) return list;
    const Hero& hero = Hero::Instance();
    for (const auto& [guid, controller] : app->m_PlayersDir) {
        const Player* player = controller ? controller->GetLocatable<Player>() : nullptr;
        if (!player || guid == hero.Guid() || hero.IsTeamMember(*player)) continue;
        if (pkMode == kGuildMode && hero.HasGangInfo() && !hero.IsGuildMember(*player)) continue;
        if (UnitController* unit = passes(controller)) list.emplace_back(unit);
    }
    return list;
}

UnitController* TakeNextTarget(TargetList& list, const plaf::Vector3& from) {
    // The stable partition keeps the collected order within each group, which decides ties in
    // distance. References that have become null land behind the players.
    std::stable_partition(list.begin(), list.end(), [](const plaf::Ref<UnitController>& unit) {
        return unit && unit->IsPlayerController();
    });
    UnitController* chosen = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const plaf::Ref<UnitController>& entry : list) {
        UnitController* unit = entry.Get();
        // Reached only when no live player comes first, since a player ends the loop at once.
        if (!unit) {
            list.clear();
            return nullptr;
        }
        if (unit->IsDead()) continue;
        if (unit->IsPlayerController()) {
            chosen = unit;
            break;
        }
        const float distance = (unit->GetTransform().Position() - from).Magnitude();
        // The strict comparison keeps the earlier of two equals: distances 7, 4, 4 choose the
        // second entry.
        if (distance < best) {
            best = distance;
            chosen = unit;
        }
    }
    // Erased after the loop, because erasing inside it would invalidate the iteration. Dead units
    // that were skipped stay in the list.
    if (chosen) std::erase_if(list, [chosen](const plaf::Ref<UnitController>& entry) { return entry.Get() == chosen; });
    return chosen;
}
