// The engine's state-machine animator: named states, one of them current. Each enable starts
// it again in its default state (hiding and showing its object restarts it); Play moves it
// to another state. Headless, a state is only a name and the game time it was entered; a
// state given a length plays on in game time at the animator's speed.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace plaf {

class Animator : public Component {
public:
    std::vector<std::string> states;
    std::string defaultState;
    // The length in seconds of the states whose normalised time runs on by itself.
    std::map<std::string, float> stateLengths;
    float speed = 1;

    // Enters the state; false (nothing changes) when there is no such state.
    bool Play(const std::string& state);
    // Enters the state of `layer` at `normalizedTime` (0: its start); the base layer (0) is
    // the only one. False (nothing changes) for another layer or an unknown state.
    bool Play(const std::string& state, int layer, float normalizedTime);
    // Advances the animation by `deltaTime` seconds at once (counted).
    void Update(float deltaTime);
    // The current state's normalised time on the base layer: where it was entered, plus the
    // game time since over its length at the speed for a state with a length.
    float NormalizedTime() const;
    // How often a state was asked to play (Play, either form).
    int PlayRequests() const { return mPlayRequests; }
    int Updates() const { return mUpdates; }
    // Back to the default state, as at an enable.
    void Rebind();
    const std::string& CurrentState() const { return mCurrent; }
    double StateEnteredAt() const { return mEnteredAt; }
    // How often the animator was started in its default state.
    int Restarts() const { return mRestarts; }

protected:
    void OnEnabled() override { Rebind(); }

private:
    std::string mCurrent;
    double mEnteredAt = 0;
    float mNormalizedTime = 0;
    int mUpdates = 0;
    int mPlayRequests = 0;
    int mRestarts = 0;
};

} // namespace plaf
