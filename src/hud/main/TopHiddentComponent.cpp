/*
 * Slides the row of buttons between x 0 and kFoldedRootX while its arrow makes half a turn, and
 * reports each click to the target frame through ShowPanel. bIsHidden is the state behind all of
 * this: a click animates and then flips it, while SetState writes it with the arrow's angle and
 * moves nothing. ChangeBtnState works apart from the fold and records the children's active flags
 * by map sub type.
 */
#include "hud/main/TopHiddentComponent.h"

#include "control/GameState.h"
#include "data/rows/MapRows.h"
#include "hud/TargetFrameHooks.h"
#include "platform/GameObject.h"
#include "platform/ui/Tween.h"
#include "world/Hero.h"

namespace {
constexpr plaf::Vector3 kArrowShown{0, 0, 90};
constexpr plaf::Vector3 kArrowHidden{0, 0, 270};
} // namespace

plaf::Ref<TopHiddentComponent> TopHiddentComponent::mInstance;

// The first argument to ShowPanel is the state being entered: a hidden row passes false, unfolds,
// and ends with bIsHidden false. On an inactive object the click changes nothing.
void TopHiddentComponent::OnClickChange() {
    if (!GetGameObject()->ActiveInHierarchy()) return;
    auto& head = TargetFrameHooks::Get();
    if (bIsHidden) {
        RunHook(head.ShowPanel, false, true);
        Fold(false);
    } else {
        RunHook(head.ShowPanel, true, true);
        Fold(true);
    }
    bIsHidden = !bIsHidden;
}

void TopHiddentComponent::Fold(bool fold) {
    plaf::GameObject* arrow = gbHiddenArrow.Get();
    plaf::GameObject* root = gbHiddenRoot.Get();
    const plaf::Vector3 folded{kFoldedRootX, 0, 0};
    if (arrow) {
        // Arrow and row are put at their start pose before the tween, so a click during a running
        // fold jumps to that pose and plays the full way.
        arrow->GetTransform().SetLocalEulerAngles(fold ? kArrowShown : kArrowHidden);
        plaf::TweenRotation::Begin(arrow, kFoldSeconds, fold ? kArrowShown : kArrowHidden, fold ? kArrowHidden : kArrowShown);
    }
    if (root) {
        root->GetTransform().SetLocalPosition(fold ? plaf::Vector3{0, 0, 0} : folded);
        plaf::TweenPosition::Begin(root, kFoldSeconds, fold ? folded : plaf::Vector3{0, 0, 0});
    }
}

// Unlike a click, this neither tweens nor moves the row. With force the arrow's angle is written
// again even if the state is unchanged.
void TopHiddentComponent::SetState(bool hidden, bool force) {
    if (hidden == bIsHidden && !force) return;
    if (plaf::GameObject* arrow = gbHiddenArrow.Get()) arrow->GetTransform().SetLocalEulerAngles(hidden ? kArrowHidden : kArrowShown);
    bIsHidden = hidden;
}

void TopHiddentComponent::SetStateWithChange(bool hidden) {
    // Goes through the click, so it animates and calls ShowPanel, and is likewise ignored while
    // the object is inactive.
    if (hidden != bIsHidden) OnClickChange();
}

void TopHiddentComponent::ResetShowBtn() {
    if (plaf::Button* button = arrowBtn.Get()) {
        button->isEnabled = true;
        button->GetGameObject()->SetActive(true);
    }
    if (plaf::GameObject* arrow = gbHiddenArrow.Get()) arrow->SetActive(true);
    if (GameState::Instance().MapInfo) Hero::Instance().isInFortressMap = false;
    // Force is needed here because the state passed is the current one and would otherwise return
    // early.
    SetState(bIsHidden, true);
}

void TopHiddentComponent::ChangeBtnState(bool /*state*/) {
    const MapInfo* map = GameState::Instance().MapInfo;
    plaf::GameObject* root = gbHiddenRoot.Get();
    if (!map || !root) return;
    const uint32_t subType = map->subType;
    if (btnStateDic.count(subType)) return;  // saved once per map sub type
    btnStateList.clear();
    // The flags are read before the next loop hides all children but the first; the other way
    // round, the hidden layout would be recorded.
    for (size_t i = 0; i < root->ChildCount(); ++i) btnStateList.push_back(root->Child(i)->ActiveSelf());
    for (size_t i = 0; i < root->ChildCount(); ++i) root->Child(i)->SetActive(i == 0);
    btnStateDic[subType] = btnStateList;
}

bool TopHiddentComponent::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickChange") return false;
    OnClickChange();
    return true;
}
