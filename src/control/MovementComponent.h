// The local movement of a player controller, as the controller calls it. This is the shell
// the controller configures and drives; the movement code fills it. Until then each call is
// recorded by name, in order, and the flight state is what was set. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

class Hero;
class PlayerController;

class MovementComponent : public plaf::Component {
public:
    void ConfigComponent(PlayerController& controller) {
        mController = &controller;
        calls.push_back("ConfigComponent");
    }
    void SetMoveGo(plaf::GameObject* moveObject) {
        m_moveGo = plaf::Ref<plaf::GameObject>(moveObject);
        calls.push_back("SetMoveGo");
    }
    void SetHero(Hero* hero) { m_hero = hero; }
    void SetMoveDis(const plaf::Vector3& dis, bool enterState) {
        (void)dis;
        calls.push_back(enterState ? "SetMoveDis enter" : "SetMoveDis");
    }
    void StopFindWay() { calls.push_back("StopFindWay"); }
    void NetSendInfo() { calls.push_back("NetSendInfo"); }
    bool IsFlying() const { return flying; }
    void SetFlyCoolDownTime(float seconds) {
        if (flyCoolDown < seconds) flyCoolDown = seconds;
    }
    void OnEnterWater() {
        flying = false;
        calls.push_back("OnEnterWater");
    }
    void SetEnabled(bool enabled) {
        this->enabled = enabled;
        calls.push_back(enabled ? "enable" : "disable");
    }

    std::vector<std::string> calls;
    bool flying = false;
    bool enabled = true;
    float flyCoolDown = 0;
    plaf::Ref<plaf::GameObject> m_moveGo;
    Hero* m_hero = nullptr;

private:
    PlayerController* mController = nullptr;
};
