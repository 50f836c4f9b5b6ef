/*
 * Fills the markers shown on the map pictures. For a plain point the background is sized from its
 * label, while for a teleport the label is placed from its fixed-size background. A creature icon
 * shows a level text and, when clicked, sends the local hero to the id that SetData stored, so
 * SetData comes before OnClick. Absent widgets are skipped.
 */
#include "control/map/MapPoints.h"

#include <memory>

#include "control/HeroController.h"
#include "data/DataManager.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/ports/MoveToAction.h"

namespace {

void ShowParent(const plaf::Ref<plaf::Label>& label, bool shown) {
    plaf::Label* l = label.Get();
    if (!l) return;
    if (plaf::GameObject* parent = l->GetGameObject()->Parent()) parent->SetActive(shown);
}

} // namespace

int LabelWidth(const plaf::Label& label) { return static_cast<int>(label.PrintedSize().x); }

void MapPoint::HideName() {
    plaf::SetActive(nameLbl, false);
    plaf::SetActive(nameBg, false);
}

void MapPoint::SetName(const std::string& nameStr) {
    if (nameStr.empty()) {
        HideName();
        return;
    }
    plaf::SetActive(nameLbl, true);
    plaf::SetActive(nameBg, true);
    plaf::Label* label = nameLbl.Get();
    if (label) label->SetText(nameStr);
    if (plaf::Sprite* bg = nameBg.Get()) {
        // The text is set before this measurement, so the width fits the new name: a label 64.6
        // wide counts as 64 and gives 84. Without a label the width is 20.
        bg->width = (label ? LabelWidth(*label) : 0) + 20;
        bg->height = 40;
        bg->MarkAsChanged();
    }
}

void MapTeleportPoint::SetInfo(const std::string& nameStr) {
    if (nameStr.empty()) {
        plaf::SetActive(nameBg, false);
        plaf::SetActive(nameLbl, false);
        return;
    }
    plaf::SetActive(nameBg, true);
    plaf::SetActive(nameLbl, true);
    plaf::Label* label = nameLbl.Get();
    if (label) label->SetText(nameStr);
    plaf::Sprite* bg = nameBg.Get();
    if (bg) {
        bg->width = 56;
        bg->height = 56;
        bg->GetGameObject()->GetTransform().SetLocalPosition({});
        bg->MarkAsChanged();
    }
    if (label) {
        const int bgWidth = bg ? bg->width : 0;
        // Half of each width plus a gap of 5: a background of 56 and a label 80 wide give 28 + 40
        // + 5 = 73.
        const int x = bgWidth / 2 + LabelWidth(*label) / 2 + 5;
        label->GetGameObject()->GetTransform().SetLocalPosition({static_cast<float>(x), 0, 0});
    }
}

void CreatureIcon::SetData(uint32_t id, uint32_t level, bool showLeft) {
    mMoveId = id;
    // Only the chosen side is switched on and the other keeps its state. Both labels get the text
    // below, whichever is visible.
    if (showLeft) ShowParent(mLlblLevel, true);
    else ShowParent(mRlblLevel, true);
    const std::string text = DataManager::GetLevelRealmStringByLevel(level, 0, false);
    if (plaf::Label* l = mLlblLevel.Get()) l->SetText(text);
    if (plaf::Label* r = mRlblLevel.Get()) r->SetText(text);
}

void CreatureIcon::OnClick() {
    HeroController* hero = HeroController::Local();
    if (!hero) return;
    auto action = std::make_shared<MoveToAction>();
    action->Clean();
    action->NpcId = mMoveId;
    action->MoveType = MoveToAction::MoveToType::MOVE_TO_LOCATABLE;
    hero->RunMoveToAction(action);
}
