// The animation state records: one record per animation state, with the spell, run and dead
// states' own kinds. The animation state manager reserves room for them; nothing fills them
// yet, and entering or leaving a state does nothing in any kind.
#pragma once

#include <string>

#include "world/AnimationComponentView.h"

class StateData {
public:
    StateData(std::string primName, std::string secName, float blendTime, bool canMove, STATE_ID nextState);
    // Blend time 0.2, cannot move.
    StateData(std::string primName, std::string secName, STATE_ID nextState);
    virtual ~StateData() = default;

    virtual void onEnter(AnimationComponentView&) {}
    virtual void onExit(AnimationComponentView&) {}

    std::string primName;
    std::string secName;
    float blendTime = 0;
    bool canMove = false;
    STATE_ID nextState{};
    std::string spellAnimId;
    int32_t spellEffectId = 0;
    float breakTime = 0;
};

class StateDataRun : public StateData {
public:
    using StateData::StateData;
    void onEnter(AnimationComponentView&) override {}
    void onExit(AnimationComponentView&) override {}
};

class StateDataSpell : public StateData {
public:
    using StateData::StateData;
    void onEnter(AnimationComponentView&) override {}
    void onExit(AnimationComponentView&) override {}
};

class StateDataDead : public StateData {
public:
    using StateData::StateData;
    void onEnter(AnimationComponentView&) override {}
};
