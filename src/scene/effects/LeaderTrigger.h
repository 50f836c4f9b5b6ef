// Hidden groups: the objects of a receiver stay hidden while the hero (a collider on the
// layer "MyHeroLayer") is inside any of the trigger volumes on or below the receiver; each
// volume gets a sender that reports to it.
#pragma once

#include <vector>

#include "platform/ObjectRef.h"
#include "platform/TriggerVolume.h"
#include "scene/AwakeBehaviour.h"

namespace plaf {
class GameObject;
class Renderer;
}

class LeaderTriggerReceiver : public AwakeBehaviour {
public:
    std::vector<plaf::Ref<plaf::GameObject>> hideObjects;
    int mEnteredTriggerCount = 0;
    std::vector<plaf::Ref<plaf::Renderer>> hideRenderers;

    // The first volume entered hides the renderers.
    void OnLeaderEnter();
    // The last volume left shows them again. A leave without an enter changes nothing.
    void OnLeaderLeave();

protected:
    void Awake() override;

private:
    void SetRenderersEnabled(bool enabled);
};

class LeaderTriggerSender : public plaf::Component, public plaf::TriggerReceiver {
public:
    plaf::Ref<LeaderTriggerReceiver> receiver;

    void OnTriggerEnter(const plaf::TriggerContact& contact) override;
    void OnTriggerExit(const plaf::TriggerContact& contact) override;
};
