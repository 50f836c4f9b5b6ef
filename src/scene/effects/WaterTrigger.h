// A water volume: tells the hero's player controller where the water surface is when the
// hero's collider (tagged "Player", below the controller's object) enters, and when it
// leaves. The surface is the centre height of the volume's mesh renderer.
#pragma once

#include <limits>

#include "platform/TriggerVolume.h"
#include "scene/AwakeBehaviour.h"

class WaterTrigger : public AwakeBehaviour, public plaf::TriggerReceiver {
public:
    float m_WaterHeight = std::numeric_limits<float>::infinity();

    void OnTriggerEnter(const plaf::TriggerContact& contact) override;
    void OnTriggerExit(const plaf::TriggerContact& contact) override;

protected:
    void Awake() override;
};
