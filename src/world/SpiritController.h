// The controller of a summoned spirit (object type 8): its model at the prototype's scale, the
// birth animation and effect once loaded, a weapon in each hand, and a speech bubble every 30
// seconds. Another player's spirit hides while the device setting hides other players'
// summons. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/ObjectRef.h"
#include "world/LocatableLink.h"
#include "world/UnitController.h"

class Spirit;

class SpiritController : public UnitController {
public:
    static constexpr float kBubbleInterval = 30;
    static constexpr uint32_t kBubbleTextBase = 60000;
    static constexpr const char* kBirthClip = "Birthact";
    static constexpr const char* kBornEffect = "sfx_gjs05";

    SpiritController();
    ~SpiritController() override;

    // Re-binds the animation, the base step, the visibility, the renderers; then the birth
    // animation and, unless another player's summons are hidden, the born effect and the weapons.
    void LoadComplete(const LoadedObject& obj, LoadFinishedProcessor& params) override;
    // The unit step on "CreatureLayer", the model at the prototype's scale, the logic state.
    void ConfigComponent() override;
    // The unit step; 79 (the hide-summons setting changed) applies the setting.
    void OnMPEventHandler(const MPEventArgs& args) override;

    void ResetIsVisible();
    // Every animation player on an active object at or below `model` is enabled and plays
    // "Birthact" when it has it.
    void PlayBornAnimation(plaf::GameObject& model);
    void PlayBornEffect();
    // Cells 32 and 33 name equipment items whose first model is the weapon; a side left 0
    // takes the prototype's model. Non-zero sides load.
    void LoadSpiritWeapon();
    void LoadWeaponL(uint32_t weaponId);
    void LoadWeaponR(uint32_t weaponId);
    void LoadFinishedWeaponL(const LoadedObject& obj, LoadFinishedProcessor& params);
    void LoadFinishedWeaponR(const LoadedObject& obj, LoadFinishedProcessor& params);
    // The model again at the prototype's scale, from Check_Load.
    void ReloadPrototype();
    void SetShadowMatrix();

    // --- fields ---
    std::vector<plaf::Ref<plaf::Renderer>> mRenderer;
    LocatableLink<Spirit> m_Spirit{*this};  // the data object, looked up on every use
    float time = 0;  // seconds since the last speech bubble

protected:
    // A new Spirit.
    std::shared_ptr<Locatable> NewDataObject() const override;
    // The unit step, then the bubble timer.
    void OnFrame() override;

private:
    // Loads `weaponId` under the scene object, handing it to `onLoaded` while this lives.
    void LoadWeapon(uint32_t weaponId, void (SpiritController::*onLoaded)(const LoadedObject&, LoadFinishedProcessor&));
    // Puts the loaded weapon into the hand `hand`, when both exist.
    void HoldWeapon(plaf::GameObject* weapon, const char* hand);
};
