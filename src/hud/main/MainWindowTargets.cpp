// The target-change button: cycles through the living units near the hero, players first.
#include <vector>

#include "app/AppGame.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "control/NearTargets.h"
#include "hud/main/MainWindow.h"
#include "platform/GameObject.h"
#include "world/Hero.h"
#include "world/UnitController.h"

namespace {

// The unit controllers below the world's unit root that pass the filter, the hero's own
// controller left out.
std::vector<plaf::Ref<UnitController>> NearTargets(const plaf::Vector3& heroPos, float maxDistance, const UnitController* self) {
    std::vector<plaf::Ref<UnitController>> list;
    const AppGame* app = AppGame::Instance();
    plaf::GameObject* root = app ? app->_UnitRoot : nullptr;
    // Without an app or a unit root the list is empty, which the caller takes as having no target.
    if (!root) return list;
    for (size_t i = 0; i < root->ChildCount(); ++i) {
        plaf::GameObject* child = root->Child(i);
        if (!child->ActiveInHierarchy()) continue;
        UnitController* unit = child->GetComponent<UnitController>();
        if (!unit || unit == self || unit->IsDead()) continue;
        // The distance is taken over the whole vector, so a difference in height counts too. A
        // unit exactly at maxDistance is still included.
        if ((child->GetTransform().Position() - heroPos).Magnitude() <= maxDistance) list.emplace_back(unit);
    }
    return list;
}

} // namespace

void MainWindow::OnClickChangeTarget() {
    // Each press restarts the timer, so quick presses keep walking one list. Without the cancel,
    // the timer of an earlier press could empty the list in the middle of the cycle.
    CancelInvoke("ClearTargetListButShowChose");
    Invoke("ClearTargetListButShowChose", kTargetListSeconds, [this] { ClearTargetListButShowChose(); });

    HeroController* hero = Hero::Instance().Controller();
    if (!hero) return;
    const plaf::Vector3 heroPos = hero->GetTransform().Position();
    // The list is built only when empty. Units that come near later wait for the next rebuild, and
    // entries already in the list do not go through the filter of NearTargets again here.
    if (m_TargetList.empty()) {
        m_TargetList = NearTargets(heroPos, GameState::Instance().autoCurDistance(), hero);
        if (m_TargetList.empty()) return;
    }
    UnitController* chosen = TakeNextTarget(m_TargetList, heroPos);
    if (!chosen) return;
    hero->SelectedTarget(chosen, true, false);
    m_CurSelectedTarget = nullptr;
}

void MainWindow::ClearTargetListButShowChose() { m_TargetList.clear(); }
