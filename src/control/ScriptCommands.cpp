#include "control/ScriptCommands.h"

#include <stdexcept>
#include <string>

#include "app/AppGame.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "control/JoystickDrive.h"
#include "data/rows/MapRows.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ObjectRef.h"
#include "ui/UiScript.h"
#include "world/Hero.h"

namespace ControlScriptCommands {

namespace {
using CodeShare::UiScript;

// The hero's controller: the one the hero holds, else the registered one of its id.
HeroController* HeroControllerNow() {
    Hero& hero = Hero::Instance();
    if (HeroController* controller = hero.Controller()) return controller;
    AppGame* app = AppGame::Instance();
    return app ? app->GetController<HeroController>(hero.Guid()) : nullptr;
}

void Joystick(const UiScript::CommandCall& call) {
    if (call.args.size() != 3) throw std::runtime_error("usage: joystick DX DZ SECONDS");
    const float dx = static_cast<float>(UiScript::Number(call.args[0]));
    const float dz = static_cast<float>(UiScript::Number(call.args[1]));
    const double seconds = UiScript::Number(call.args[2]);
    HeroController* hero = HeroControllerNow();
    MovementComponent* movement = hero ? hero->Movement() : nullptr;
    if (!movement) throw std::runtime_error("no hero to drive");
    plaf::GameObject* object = hero->GetGameObject();
    JoystickDrive* drive = object->GetComponent<JoystickDrive>();
    if (!drive) drive = object->AddComponent<JoystickDrive>();
    plaf::Ref<JoystickDrive> held(drive);
    drive->Bind(movement);
    drive->Hold({dx, 0, dz});
    if (seconds > 0) call.wait(seconds);
    if (JoystickDrive* still = held.Get()) still->Release();
    call.frame();
}

void WaitState(const UiScript::CommandCall& call) {
    if (call.args.empty() || call.args.size() > 2) throw std::runtime_error("usage: wait-state in-world [SECONDS]");
    if (call.args[0] != "in-world") throw std::runtime_error("unknown state: " + call.args[0]);
    const double limit = call.args.size() == 2 ? UiScript::Number(call.args[1]) : 10.0;
    const double end = call.now() + limit;
    while (!IsHeroInWorld()) {
        if (call.now() >= end) throw std::runtime_error("the hero is not in the world");
        call.frame();
    }
    const GameState& state = GameState::Instance();
    plaf::Log::Info("in the world: map " + std::to_string(state.MapInfo ? state.MapInfo->Id : 0u) + ", instance " +
                    std::to_string(state.InstanceGuid.value) + ", hero " + std::to_string(Hero::Instance().Guid().value));
}
} // namespace

bool IsHeroInWorld() { return GameState::Instance().IsInWorld && Hero::Instance().IsAddToWorld(); }

void Register() {
    UiScript::RegisterCommand("joystick", &Joystick);
    UiScript::RegisterCommand("wait-state", &WaitState);
}

void Unregister() {
    UiScript::UnregisterCommand("joystick");
    UiScript::UnregisterCommand("wait-state");
}

} // namespace ControlScriptCommands
