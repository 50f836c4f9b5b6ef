/*
 * Plays an aura's spell effect when its controller is configured and keeps the handle so that
 * destruction can remove it. The prototype gives the effect's name, and the aura decides whether
 * it plays on its own object or on its owner. A handle of -1 means that nothing is playing.
 */
#include "world/AuraObjectController.h"

#include <memory>
#include <string>
#include <vector>

#include "app/AppGame.h"
#include "app/TextFields.h"
#include "data/rows/SpellRows.h"
#include "frontend/settings/GameSetting.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/Transform.h"
#include "world/AuraObject.h"
#include "world/SceneObjectHooks.h"
#include "world/UnitController.h"
#include "world/WorldHooks.h"

AuraObjectController::AuraObjectController() = default;
AuraObjectController::~AuraObjectController() = default;

std::shared_ptr<Locatable> AuraObjectController::NewDataObject() const { return std::make_shared<AuraObject>(); }

void AuraObjectController::ConfigComponent() {
    LocatableController::ConfigComponent();
    GetGameObject()->GetTransform().SetRotation(plaf::Multiply(AmendQuat, RotationReal()));
    // Reset before PlayEffect, whose early returns leave the handle as it was.
    mSfxHandle = -1;
    PlayEffect();
}

void AuraObjectController::PlayEffect() {
    if (GameSetting::Instance().m_bHideSFX()) return;
    const AuraObject* aura = GetLocatable<AuraObject>();
    const SpellLevelEffectInfo* proto = aura ? aura->GetProto() : nullptr;
    if (!proto || proto->spellEffectSfx.empty()) return;
    std::string name = proto->spellEffectSfx;
    plaf::GameObject* target = GetGameObject();
    if (aura->isFollowOwner) {
        AppGame* game = AppGame::Instance();
        LocatableController* owner = game ? game->GetLocatableController(aura->ownerGuid) : nullptr;
        if (!owner) return;
        // Only a following aura splits the text: "fx|NoRotation" plays "fx", while a ground aura
        // passes its text on whole.
        std::vector<std::string_view> parts = SplitText(proto->spellEffectSfx, '|');
        name = parts.empty() ? std::string() : std::string(parts[0]);
        target = owner->SFX_Point();
        auto* unit = dynamic_cast<UnitController*>(owner);
        if (unit && parts.size() > 1 && parts[1] == "NoRotation") target = unit->mGoNoRotation.Get();
    }
    // Either owner lookup above can leave no target, and the next line dereferences it.
    if (!target) return;
    mSfxHandle = AskHook<int64_t>(SceneObjectHooks::Get().PlayEffect, int64_t{-1}, name, *target, true, true);
}

void AuraObjectController::OnDestroyed() {
    if (mSfxHandle != -1) RunHook(WorldHooks::Get().RemoveEffect, mSfxHandle);
}
