// The hit reaction that buff and spell effects carry: while started on a unit, every server
// hit on that unit plays a reaction effect at the unit, turned toward the attacker and moved
// a little that way. Main thread only.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "scene/effects/EffectBundleScript.h"

namespace plaf {
class GameObject;
}
class MPEventArgs;

class PlayerDefEffect : public plaf::Component, public EffectBundleScript {
public:
    // Settable per object: the effect played on each hit, and how far toward the attacker.
    std::string m_onDefPlayEff;
    float m_distanceFromPlayer = 0;

    // Watches the unit whose controller sits on `target` (none: nothing is watched).
    void Play(plaf::GameObject* target);
    void Stop();
    void StopBundleScript() override { Stop(); }
    plaf::GameObject* Target() const { return m_tgt.Get(); }

protected:
    void OnDisabled() override { Stop(); }
    void OnDestroyed() override { Stop(); }

private:
    void OnEvent(const MPEventArgs& args);

    plaf::Ref<plaf::GameObject> m_tgt;
};
