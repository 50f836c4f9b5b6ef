/*
 * Finds the nearest thing the hero can interact with and tells the rest of the HUD when the answer
 * changes. Each run scans the direct children of the unit root, keeps the closest candidate within
 * its own kind's range, and compares it with the remembered result. An unchanged result raises no
 * event.
 */
#include "hud/main/InteractiveSearch.h"

#include <any>
#include <limits>
#include <vector>

#include "app/AppGame.h"
#include "app/MPEventManager.h"
#include "control/HeroController.h"
#include "data/DataManager.h"
#include "data/rows/GlobalValueId.h"
#include "platform/GameObject.h"
#include "platform/ObjectRef.h"
#include "world/CreatureController.h"
#include "world/Hero.h"
#include "world/StaticObject.h"
#include "world/StaticObjectController.h"

namespace InteractiveSearch {

namespace {

// Two values are needed because the reference can turn null when its object is destroyed. If the
// last NPC vanishes and nothing replaces it, both sides of the comparison are null, but gHadResult
// is still true, so the change is noticed.
plaf::Ref<LocatableController> gLast;
bool gHadResult = false;

} // namespace

void Run() {
    const AppGame* app = AppGame::Instance();
    HeroController* hero = Hero::Instance().Controller();
    plaf::GameObject* root = app ? app->_UnitRoot : nullptr;
    // A missing global value, or one without both distances, finds nothing.
    const std::vector<uint32_t> ranges = DataManager::GetGlobalValueU32Vals(global_value_Id::HeroSpecialCase);
    LocatableController* found = nullptr;
    if (hero && root && ranges.size() >= 2) {
        const plaf::Vector3 heroPos = hero->GetTransform().Position();
        float best = std::numeric_limits<float>::max();
        for (size_t i = 0; i < root->ChildCount(); ++i) {
            plaf::GameObject* child = root->Child(i);
            if (!child->ActiveInHierarchy()) continue;
            float range = -1;
            LocatableController* candidate = nullptr;
            if (auto* creature = child->GetComponent<CreatureController>(); creature && creature->IsNPC()) {
                candidate = creature;
                range = static_cast<float>(ranges[0]);
            } else if (auto* object = child->GetComponent<StaticObjectController>()) {
                const auto* data = object->GetLocatable<StaticObject>();
                if (data && data->GetLootPrizesId() != 0) {
                    candidate = object;
                    range = static_cast<float>(ranges[1]);
                }
            }
            if (!candidate) continue;
            const float distance = (child->GetTransform().Position() - heroPos).Magnitude();
            // The range is inclusive, and on equal distances the earlier child wins. With ranges 5
            // and 3, an NPC at 4 beats a loot object at 3.5, which is out of its own range.
            if (distance <= range && distance < best) {
                best = distance;
                found = candidate;
            }
        }
    }
    if (found == gLast.Get() && gHadResult == (found != nullptr)) return;
    gLast = found;
    gHadResult = found != nullptr;
    if (MPEventManager* bus = MPEventManager::Instance()) {
        if (found)
            bus->AddNewEvent(MPETypes::NEW_LOCATABLE_INTERACTIVE, 0, {std::any(found)});
        else
            bus->AddNewEvent(MPETypes::REFRESH_LOCATABLE_INTERACTIVE);
    }
}

// After this, a run that finds nothing raises no event, while a run that finds the same object as
// before announces it again.
void Reset() {
    gLast = nullptr;
    gHadResult = false;
}

} // namespace InteractiveSearch
