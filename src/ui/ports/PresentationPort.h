// What the model views of the windows use of effects, animation and appearance: the effect
// pool (EffectManager), its holder (EffectProxy), the model assembly (FashionComponet) and
// the unit animation (AnimationComponent). Those classes derive from the bases below; the
// factory slots add them to a scene object. An empty slot adds or plays nothing (null, -1).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/HookSlot.h"
#include "platform/Math.h"
#include "resources/ResourceHooks.h"

class LocatableController;
class RuleItem;
namespace plaf {
class GameObject;
}

// EffectProxy: the effect pool's holder of one effect.
class UiEffectProxy {
public:
    virtual ~UiEffectProxy() = default;
    virtual bool IsLoadFinish() const = 0;  // m_bLoadFinish
    virtual void SetScale(float scale) = 0;
    virtual void SetWaitScale(float scale) = 0;  // m_WaitScale: given to SetScale once loaded
};

// AnimationComponent: the unit animation player.
class UiAnimationComponent : public plaf::Component {
public:
    static constexpr int32_t ACTION_STATE_IDLE = 1;
    // Binds to the animation of the assembled skeleton on its object; whether it rebound.
    virtual bool ReInit() = 0;
    virtual void EnterState(int32_t state, const std::string& spellAnimId, bool isBuff, float speed) = 0;
    // m_career and m_PlayerGender of a player model outside the world.
    virtual void SetCareerAndGender(uint32_t /*career*/, uint32_t /*gender*/) {}
    // SetActionState(SafeArea, on): the unarmed stance.
    virtual void SetSafeArea(bool /*on*/) {}
};

// FashionComponet: the assembly of a player model from parts.
class UiFashionComponet : public FashionComponetBase {
public:
    bool m_ShowInUI = false;
    // Called once the body parts are loaded and merged, and again once the other parts
    // have loaded or 0.5 s have passed.
    std::function<void()> m_CallbackAll;

    virtual void ConfigureComponent(LocatableController* playerController) = 0;
    virtual void SetFashionCls(uint32_t cls) = 0;
    virtual void SetModlePart(int32_t part, uint32_t loadID, uint32_t career, uint32_t ipcTransferNum) = 0;
    virtual void SetPartForgeLv(int32_t part, const RuleItem* equip, bool resetFlow) = 0;
    virtual void LoadModleParts(UiAnimationComponent* animationComponent) = 0;
    virtual void DestoryAll() = 0;
    virtual void SetPlayerController(LocatableController* controller) = 0;
    virtual LocatableController* playerController() const = 0;
    // m_MeshParent: the object above the assembled meshes (null before the assembly made it).
    virtual plaf::GameObject* MeshParent() const { return nullptr; }
    virtual void SetShadowShow(bool /*show*/) {}
};

struct PresentationPort : plaf::HookGroupOf<PresentationPort> {
    PresentationPort() : HookGroupOf("PresentationPort") {}

    // EffectManager::PlayEffect without callbacks: the effect id, -1 when refused.
    HOOK_SLOT(PlayEffect, int64_t(const std::string& effectName, plaf::GameObject* target, bool follow,
                                  const plaf::Vector3& targetPos, const plaf::Quaternion& targetRot,
                                  const plaf::Vector3& scale, bool isFlush));
    HOOK_SLOT(RemoveEffect, void(int64_t effectId));
    // EffectManager::AddDefaultSfx(defaultSfx, obj, no callback).
    HOOK_SLOT(AddDefaultSfx, void(const std::string& defaultSfx, plaf::GameObject& obj));
    // A FashionComponet and an AnimationComponent added to a holder.
    HOOK_SLOT(AddFashionComponet, UiFashionComponet*(plaf::GameObject& holder));
    HOOK_SLOT(AddAnimationComponent, UiAnimationComponent*(plaf::GameObject& holder));
};
HOOK_GROUP_EXTERN(PresentationPort);
