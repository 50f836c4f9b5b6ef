/*
 * Collects the enabled mesh renderers below the parent once, then fades them as one group. A
 * hero's entry sets needCheck, and from then on the late frames test a ray from the hero towards
 * the camera and hand the result to DoFade. DoFade drives a TransparentControl on each renderer's
 * object, and that component does the actual fading. The renderers are held as references that can
 * go empty, so every use tests them first.
 */
#include "scene/effects/TransparentTrigger.h"

#include "platform/Bounds.h"
#include "platform/GameObject.h"
#include "platform/Mathf.h"
#include "platform/Mesh.h"
#include "platform/Transform.h"
#include "scene/camera/CameraController.h"
#include "scene/camera/CameraHooks.h"
#include "scene/effects/TransparentControl.h"

void TransparentTrigger::OnFirstFrame() {
    meshRenders.clear();
    plaf::Transform* parent = GetTransform().Parent();
    if (!parent) return;
    for (plaf::MeshRenderer* renderer : parent->Owner().GetComponentsInChildren<plaf::MeshRenderer>())
        if (renderer->Enabled()) meshRenders.emplace_back(renderer);
}

void TransparentTrigger::OnTriggerEnter(const plaf::TriggerContact& contact) {
    if (contact.Layer() == kHeroLayer && !meshRenders.empty()) needCheck = true;
}

void TransparentTrigger::OnTriggerExit(const plaf::TriggerContact& contact) {
    if (contact.Layer() != kHeroLayer) return;
    for (const auto& ref : meshRenders)
        if (plaf::MeshRenderer* renderer = ref.Get())
            if (auto* control = renderer->GetGameObject()->GetComponent<TransparentControl>()) control->StopFade();
}

void TransparentTrigger::OnLateFrame() {
    if (!needCheck) return;
    plaf::GameObject* hero = AskHook<plaf::GameObject*>(CameraHooks::Get().HeroControllerObject, nullptr);
    CameraController* camera = CameraController::Instance;
    // Without a hero or a camera DoFade is not reached, so the fades keep the state last asked
    // for.
    if (!hero || !camera || !camera->GetGameObject()) return;
    const plaf::Vector3 origin = hero->GetTransform().Position() - plaf::Vector3{0, kRayDrop, 0};
    const plaf::Vector3 direction = plaf::Mathf::Normalized(camera->GetTransform().Position() - origin);
    bool hit = false;
    // One box that is hit settles the answer for the whole group, so the loop can stop there.
    for (const auto& ref : meshRenders) {
        plaf::MeshRenderer* renderer = ref.Get();
        if (renderer && plaf::IntersectRay(plaf::RendererWorldBounds(*renderer), origin, direction)) {
            hit = true;
            break;
        }
    }
    DoFade(hit);
}

void TransparentTrigger::DoFade(bool fade) {
    for (const auto& ref : meshRenders) {
        plaf::MeshRenderer* renderer = ref.Get();
        if (!renderer) continue;
        plaf::GameObject* object = renderer->GetGameObject();
        auto* control = object->GetComponent<TransparentControl>();
        // Only a fade out adds the control. The way back concerns just the objects that still have
        // one, so scenery that never faded gets no component.
        if (!control && fade) control = object->AddComponent<TransparentControl>();
        if (!control) continue;
        if (fade)
            control->BeginFade();
        else
            control->StopFade();
    }
}
