// The scene's main light manager, on the object of the main light. Its first child carries the
// second light, which the engine never draws (the child is hidden): the scene-part manager
// hands that light's colour and direction to the shaders. At start it re-applies the device
// settings; it can switch the main light's shadows. Main thread only.
#pragma once

#include "platform/Component.h"
#include "platform/Light.h"
#include "platform/ObjectRef.h"

class SceneLightManager : public plaf::Component {
public:
    // The manager of the current scene, or null.
    static SceneLightManager* Instance();

    // Settable per object. The main light is not read; the second light is replaced by the
    // first child's light when the object has a child.
    plaf::Ref<plaf::Light> m_MainLight;
    plaf::Ref<plaf::Light> m_SecondLight;

    plaf::Light* SecondLight() const { return m_SecondLight.Get(); }
    // The light on this object (taken at start, or here when not yet known).
    plaf::Light* OwnLight();

    // Sets the main light's shadow mode; a switch between shadows and none re-checks the
    // world objects' fake shadows.
    void SetShadowLightMode(plaf::LightShadows mode);
    bool IsCastShadow();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    bool mChildTaken = false;
    plaf::Ref<plaf::Light> m_Light;
};
