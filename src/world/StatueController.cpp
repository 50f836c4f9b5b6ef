/*
 * Dresses a player statue and starts its idle animation. ConfigComponent takes the appearance ids
 * from the data object, queues them on the assembler and starts the load; the assembler's callback
 * later leads to LoadAllFinished, where the animation players of the finished model are searched.
 * A statue without a player id gets only the base step.
 */
#include "world/StatueController.h"

#include <memory>

#include "platform/Colliders.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/Layers.h"
#include "platform/LegacyAnimation.h"
#include "resources/SceneWalk.h"
#include "world/SceneObjectHooks.h"
#include "world/SceneObjectParts.h"
#include "world/StatueObj.h"

StatueController::StatueController() = default;
StatueController::~StatueController() = default;

std::shared_ptr<Locatable> StatueController::NewDataObject() const { return std::make_shared<StatueObj>(); }

void StatueController::ConfigComponent() {
    LocatableController::ConfigComponent();
    const StatueObj* statue = GetLocatable<StatueObj>();
    if (!statue || statue->GetStatuePack().playerId == 0) return;
    const StatuePack& pack = statue->GetStatuePack();
    plaf::GameObject& go = *GetGameObject();
    // Only a statue with a collider gets the NPC tag and layer.
    if (go.GetComponent<plaf::CapsuleCollider>() || go.GetComponent<plaf::BoxCollider>()) {
        go.SetTag("NPC");
        go.SetLayer(plaf::LayerMask::NameToLayer("NpcLayer"));
    }
    StatueFashionComponet* fashion = go.GetComponent<StatueFashionComponet>();
    if (!fashion) {
        fashion = AskHook<StatueFashionComponet*>(SceneObjectHooks::Get().AddStatueFashionComponet, nullptr, go);
        if (!fashion) return;
        // The callback holds a Ref and tests it, so a load that ends after the controller is gone
        // does nothing.
        fashion->m_CallbackAll = [self = plaf::Ref<StatueController>(this)] {
            if (StatueController* controller = self.Get()) controller->LoadAllFinished();
        };
    }
    m_FashionComponet = fashion;
    using Part = StatueFashionComponet::Part;
    fashion->SetWaitLoadPart(Part::E_FP_Body, pack.body, 0);
    fashion->SetWaitLoadPart(Part::E_FP_BodyColor, pack.bodyColor, 0);
    fashion->SetWaitLoadPart(Part::E_FP_Hair, pack.hair, 0);
    fashion->SetWaitLoadPart(Part::E_FP_HairColor, pack.hairColor, 0);
    fashion->SetWaitLoadPart(Part::E_FP_Weapon, pack.weapon, 0);
    // Here the effect level travels as the id and the weapon id as the extra value; the other
    // parts pass 0 there.
    fashion->SetWaitLoadPart(Part::E_FP_WeaponEffect, pack.weaponEffectLevel, pack.weapon);
    // Must follow the six calls above, because the recorded parts load together.
    fashion->StartAllLoad();
}

void StatueController::LoadAllFinished() {
    ShowSelf(m_isActive);
    for (plaf::Animation* animation : scenewalk::ComponentsInChildren<plaf::Animation>(*GetGameObject(), true)) {
        // "ui_idle" wins when both clips exist; a player with neither is left alone.
        if (animation->HasClip("ui_idle"))
            animation->Play("ui_idle");
        else if (animation->HasClip("idle"))
            animation->Play("idle");
    }
}
