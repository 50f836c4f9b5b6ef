// The engine's state-machine animator: named states, one of them current. Each enable starts
// it again in its default state (hiding and showing its object restarts it); Play moves it
// to another state. Headless, a state is only a name and the game time it was entered.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"

namespace plaf {

class Animator : public Component {
public:
    std::vector<std::string> states;
    std::string defaultState;

    // Enters the state; false (nothing changes) when there is no such state.
    bool Play(const std::string& state);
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
    int mRestarts = 0;
};

} // namespace plaf
