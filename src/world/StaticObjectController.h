// The controller of static objects (object type 2): gathering points, quest objects and loot
// drops on the ground. It stands the object on the ground with its model or 2D sprite, shows
// the loot prize (money by amount, items by their drop model) with the drop animation, gives
// equipment prizes their flow-light look and weapon prizes a constant outline, sends the
// touch (134) and pick-up (336) requests, and keeps its name and mini-map icon in step with
// the local player's level and quest objectives. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ObjectRef.h"
#include "world/LocatableController.h"
#include "world/LocatableLink.h"
#include "world/StaticObject.h"

class MPEventArgs;
class ModleColorBase;
namespace plaf {
class Material;
class OutlineHighlighter;
class SpriteRenderer;
}

class StaticObjectController : public LocatableController {
public:
    // The proximity distance and the seconds between two proximity checks.
    static constexpr float kProximity = 10.0f;
    static constexpr uint32_t kUpdateIntervalTime = 2;

    StaticObjectController();
    ~StaticObjectController() override;

    // The base step, the ground snap, the plate, the prototype's effect, the prize's look.
    void LoadComplete(const LoadedObject& obj, LoadFinishedProcessor& params) override;
    // The base step, tag "NPC" and layer "NpcLayer", then the model, the logic state, the
    // plate of an always-shown prototype and the prize.
    void ConfigComponent() override;
    // The prototype's triggerSpellID is not 0.
    bool CanTouch() override;
    // 134 for this object when it can be touched and the local player may report its position.
    void OnClick() override;

    // The prototype's model: a 2D sprite, or the model id loaded again.
    void LoadModle();
    // The prize model of `object`, if it has a prize with a model.
    void RefreshLootPrizes(StaticObject& object);
    // Loads one prize model and plays the shared drop clip on it.
    void LootPrizes(uint32_t resourceID);
    // 336 with this object's id and -1; the reply is not read.
    void SendPickUpLoot();
    // The name and mini-map state after the local player's level or quests changed.
    void RefreshInteractiveState();
    void OnMPEventHandler(const MPEventArgs& args);
    void MyOnAttrDataChanged(uint32_t attrId);

    // The equipment prize's look.
    void ResetEquipmentFlowLight(const std::vector<plaf::Renderer*>& renderers);
    void SetFlowLight(int32_t strengthenLv, bool isExcellent, bool isSuit, plaf::Renderer& renderer);
    void RestFolw(int32_t strengthenLv, bool isExcellent, bool isSuit, const std::shared_ptr<plaf::Material>& material);
    void RefreshWeaponGlow(plaf::GameObject& object);

    void SetState(StaticObject::MINE_STATE state);
    // A sprite of the whole loaded texture, pivot in its centre, for mSpriteRenderer; nothing
    // registers it.
    void LoadFinishedCallback(const LoadedObject& obj, LoadFinishedProcessor& params);

    // --- fields ---
    int64_t playerEffectId = -1;
    bool IsPlayEfx = false;
    uint32_t UpdateTime = 0;
    uint32_t UpdateIntervalTime = kUpdateIntervalTime;
    LocatableLink<StaticObject> staticObject{*this};  // the data object, looked up on every use
    plaf::Ref<ModleColorBase> mModleColor;
    plaf::Ref<plaf::SpriteRenderer> mSpriteRenderer;
    plaf::Ref<plaf::OutlineHighlighter> mHighlighter;

protected:
    // A new StaticObject.
    std::shared_ptr<Locatable> NewDataObject() const override;
    // The base step, the subscriptions, then RefreshInteractiveState.
    void OnFirstFrame() override;
    // The base step, then the proximity check.
    void OnFrame() override;
    // Both subscriptions dropped, the proximity effect removed, then the base step.
    void OnDestroyed() override;

private:
    void RemovePlayerEffect();
    void UpdateProximity();
};
