// Plays clips by name on its object's own audio source (which it keeps from starting by
// itself when activated); an animation's "idle" and "run" play the clips of those names.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace plaf {
class AudioClip;
class GameObject;
}

class AudioSourceComponent : public plaf::Component {
public:
    std::vector<std::shared_ptr<plaf::AudioClip>> AudioClips;

    // The first clip of that name plays on the object's audio source; no match: nothing.
    void Play(const std::string& name);
    // "idle" and "run" play their clips; any other animation plays nothing.
    void OnAnimEvent(plaf::GameObject* sender, const std::string& curAnim, const std::string& eventName);

protected:
    void OnCreated() override;
};
