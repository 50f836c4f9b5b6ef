#include "control/ScriptCommands.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "app/AppGame.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "control/MoveProver.h"
#include "control/NearestObject.h"
#include "control/TouchInput.h"
#include "data/rows/MapRows.h"
#include "net/GameSession.h"
#include "platform/DeviceInfo.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/ObjectRef.h"
#include "world/CreatureController.h"
#include "ui/UiScript.h"
#include "world/Hero.h"

namespace ControlScriptCommands {

namespace {
using CodeShare::UiScript;

constexpr int kJoystickFinger = 0;
constexpr float kJoystickDragPixels = 100;

// The hero's controller: the one the hero holds, else the registered one of its id.
HeroController* HeroControllerNow() {
    Hero& hero = Hero::Instance();
    if (HeroController* controller = hero.Controller()) return controller;
    AppGame* app = AppGame::Instance();
    return app ? app->GetController<HeroController>(hero.Guid()) : nullptr;
}

// A screen point of the device's screen at viewport (x, y).
plaf::Vector3 ScreenAt(float x, float y) {
    const plaf::DeviceInfo& device = plaf::DeviceInfo::Current();
    return {x * static_cast<float>(std::max(device.screenWidth, 1)), y * static_cast<float>(std::max(device.screenHeight, 1)), 0};
}

// The joystick as a finger of the touch input's movement region: down in the region, moved
// along (DX, DZ) on the screen every frame for SECONDS, then lifted.
void Joystick(const UiScript::CommandCall& call) {
    if (call.args.size() != 3) throw std::runtime_error("usage: joystick DX DZ SECONDS");
    const float dx = static_cast<float>(UiScript::Number(call.args[0]));
    const float dz = static_cast<float>(UiScript::Number(call.args[1]));
    const double seconds = UiScript::Number(call.args[2]);
    HeroController* hero = HeroControllerNow();
    if (!hero || !hero->Movement()) throw std::runtime_error("no hero to drive");
    if (!hero->GetTouchInput()) throw std::runtime_error("the hero has no touch input");
    using Phase = plaf::Input::TouchPhase;
    const plaf::Vector3 start = ScreenAt(0.12f, 0.25f);
    const float length = std::sqrt(dx * dx + dz * dz);
    const plaf::Vector3 drag = length > 0 ? plaf::Vector3{dx / length, dz / length, 0} * kJoystickDragPixels : plaf::Vector3{};
    plaf::Input::SetTouches({{kJoystickFinger, start, Phase::Began}});
    call.frame();
    const double end = call.now() + seconds;
    while (call.now() < end) {
        plaf::Input::SetTouches({{kJoystickFinger, start + drag, Phase::Moved}});
        call.frame();
    }
    plaf::Input::SetTouches({{kJoystickFinger, start + drag, Phase::Ended}});
    call.frame();
    plaf::Input::SetTouches({});
}

// The requests of the game session still waiting for their answers (none without a session).
size_t UnansweredRequests() {
    const GameSession* session = GameSession::Instance();
    return session ? session->PendingRequestCount() : 0;
}

void WaitState(const UiScript::CommandCall& call) {
    if (call.args.empty() || call.args.size() > 2)
        throw std::runtime_error("usage: wait-state in-world|answered [SECONDS]");
    const bool inWorld = call.args[0] == "in-world";
    if (!inWorld && call.args[0] != "answered") throw std::runtime_error("unknown state: " + call.args[0]);
    const double limit = call.args.size() == 2 ? UiScript::Number(call.args[1]) : 10.0;
    const double end = call.now() + limit;
    while (inWorld ? !IsHeroInWorld() : UnansweredRequests() > 0) {
        if (call.now() >= end)
            throw std::runtime_error(inWorld ? "the hero is not in the world"
                                             : std::to_string(UnansweredRequests()) + " requests have no answer");
        call.frame();
    }
    if (!inWorld) return;
    const GameState& state = GameState::Instance();
    plaf::Log::Info("in the world: map " + std::to_string(state.MapInfo ? state.MapInfo->Id : 0u) + ", instance " +
                    std::to_string(state.InstanceGuid.value) + ", hero " + std::to_string(Hero::Instance().Guid().value));
}
// The HUD's auto-combat button: "on" starts it as the button does, "off" stops it.
void AutoCombat(const UiScript::CommandCall& call) {
    if (call.args.size() != 1 || (call.args[0] != "on" && call.args[0] != "off"))
        throw std::runtime_error("usage: auto-combat on|off");
    GameState& state = GameState::Instance();
    if (call.args[0] == "on") {
        state.StartAutoCombat(0, 0, true, true);
        const AppGame* app = AppGame::Instance();
        plaf::Log::Info(std::string("auto combat: ") + (app && app->IsAutoControl() ? "on" : "refused"));
    } else {
        state.StopAutoCombatState();
        plaf::Log::Info("auto combat: off");
    }
}
// The controller of kind T of the id in the command's first argument, waited for up to the
// seconds of its second (default 10); `usage` names the command in its errors.
template <class T> T* WaitController(const UiScript::CommandCall& call, const char* usage, const char* kind) {
    if (call.args.empty() || call.args.size() > 2) throw std::runtime_error(usage);
    const double number = UiScript::Number(call.args[0]);
    if (number < 0) throw std::runtime_error(std::string("not a ") + kind + " id: " + call.args[0]);
    const ObjGUID guid(static_cast<uint64_t>(number));
    const double end = call.now() + (call.args.size() == 2 ? UiScript::Number(call.args[1]) : 10.0);
    const auto find = [guid] {
        AppGame* app = AppGame::Instance();
        return app ? app->GetController<T>(guid) : nullptr;
    };
    T* controller = find();
    while (!controller && call.now() < end) {
        call.frame();
        controller = find();
    }
    if (!controller) throw std::runtime_error(std::string("no ") + kind + " " + call.args[0]);
    return controller;
}
// A tap on the creature of id GUID (waited for up to SECONDS, default 10) as a tap that hit its
// body: the hero walks to it when it is out of reach, else clicks it. The headless world draws
// no creature bodies to aim a screen tap at.
void TapCreature(const UiScript::CommandCall& call) {
    CreatureController* creature = WaitController<CreatureController>(call, "usage: tap-creature GUID [SECONDS]", "creature");
    HeroController* hero = HeroControllerNow();
    if (!hero) throw std::runtime_error("no hero to tap with");
    hero->TapCreature(*creature);
    call.frame();
}
// A tap on the other player of id GUID (waited for up to SECONDS, default 10) as a tap that hit
// his body: he is clicked, and so chosen as the target.
void TapPlayer(const UiScript::CommandCall& call) {
    PlayerController* player = WaitController<PlayerController>(call, "usage: tap-player GUID [SECONDS]", "player");
    if (player->IsLocalPlayer()) throw std::runtime_error("tap-player: the hero is no other player");
    ClickLocatable(player);
    call.frame();
}
} // namespace

bool IsHeroInWorld() {
    return GameState::Instance().IsInWorld && Hero::Instance().IsAddToWorld() && MoveProver::Instance().MoveSpeedReal() > 0;
}

void Register() {
    UiScript::RegisterCommand("joystick", &Joystick);
    UiScript::RegisterCommand("wait-state", &WaitState);
    UiScript::RegisterCommand("auto-combat", &AutoCombat);
    UiScript::RegisterCommand("tap-creature", &TapCreature);
    UiScript::RegisterCommand("tap-player", &TapPlayer);
}

void Unregister() {
    UiScript::UnregisterCommand("joystick");
    UiScript::UnregisterCommand("wait-state");
    UiScript::UnregisterCommand("auto-combat");
    UiScript::UnregisterCommand("tap-creature");
    UiScript::UnregisterCommand("tap-player");
}

} // namespace ControlScriptCommands
