// The controller of a pet (object type 6): its model at scale 1, reloaded when its prototype
// changes, and the shadow matrices of its renderers every frame. Another player's pet hides
// while the device setting hides other players' pets, and then runs no frame work. Main
// thread only.
#pragma once

#include <vector>

#include "platform/ObjectRef.h"
#include "world/UnitController.h"

class PetController : public UnitController {
public:
    PetController();
    ~PetController() override;

    // Re-binds the animation, the base step, the visibility, then keeps the renderers.
    void LoadComplete(const LoadedObject& obj, LoadFinishedProcessor& params) override;
    // The unit step on "CreatureLayer"; for a Pet its model at scale 1, the logic state and
    // the visibility.
    void ConfigComponent() override;
    // The unit step; 80 (the hide-pets setting changed) applies the setting.
    void OnMPEventHandler(const MPEventArgs& args) override;

    void ResetIsVisible();
    // The model again at scale 1, from Check_Load (the prototype changed).
    void ReloadPrototype();
    void SetShadowMatrix();

    std::vector<plaf::Ref<plaf::Renderer>> mRenderer;

protected:
    // A new Pet.
    std::shared_ptr<Locatable> NewDataObject() const override;
    // Only while visible: the unit step, then the shadow matrices.
    void OnFrame() override;
};
