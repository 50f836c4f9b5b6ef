/*
 * Turns split effect event commands into shake requests for the follow camera. Both parsers first
 * check that the effect hangs under the hero, that a camera exists and that the command has its
 * exact length, then read the numbers into a local request. Only a fully parsed request reaches
 * the camera, so a bad field leaves it untouched.
 */
#include "presentation/EffectEventDelegate.h"

#include <cstdint>
#include <cstdlib>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "scene/camera/CameraController.h"
#include "scene/camera/CameraHooks.h"

namespace {

// The hero's object when `go` hangs two levels below it, else null.
plaf::GameObject* HeroAbove(plaf::GameObject* go) {
    plaf::GameObject* hero = AskHook<plaf::GameObject*>(CameraHooks::Get().HeroControllerObject, nullptr);
    // The hero is checked for null first: otherwise an object with a root parent would match, null
    // being equal to null.
    if (!go || !hero || !go->Parent() || go->Parent()->Parent() != hero) return nullptr;
    return hero;
}

bool ParseFloat(const std::string& text, float& out) {
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    // The parse must end at the terminator, so "12x" fails; empty text is checked apart, since it
    // also ends there.
    return !text.empty() && end && *end == '\0';
}

bool ParseInt(const std::string& text, int32_t& out) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || !end || *end != '\0' || v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int32_t>(v);
    return true;
}

plaf::Vector3 Normalized(const plaf::Vector3& v) {
    const float m = v.Magnitude();
    // A zero vector has no direction and stays zero instead of dividing by zero.
    return m > 0 ? v * (1 / m) : plaf::Vector3{};
}

} // namespace

void EffectEventDelegate::ParseShake(plaf::GameObject* go, const std::vector<std::string>& commands) {
    plaf::GameObject* hero = HeroAbove(go);
    CameraController* camera = CameraController::Instance;
    if (!hero || !camera || commands.size() != 5) return;
    SShakeScreen shake;
    int32_t code = 0;
    if (!ParseFloat(commands[1], shake.swing) || !ParseInt(commands[2], shake.count) ||
        !ParseFloat(commands[3], shake.time) || !ParseInt(commands[4], code))
        return;
    const plaf::Transform& t = hero->GetTransform();
    switch (code) {
    case 3: shake.vecDirection = t.Forward() * -1; break;
    case 2: shake.vecDirection = plaf::Rotate(t.Rotation(), {1, 0, 0}); break;
    case 1: shake.vecDirection = {0, -1, 0}; break;
    // An unknown code keeps the request's initial direction and still shakes.
    default: break;
    }
    shake.vecDirection = Normalized(shake.vecDirection);
    shake.bOpened = true;
    camera->OpenSfxShakeScreen(shake);
}

void EffectEventDelegate::ParseFightShake(plaf::GameObject* go, const std::vector<std::string>& commands) {
    plaf::GameObject* hero = HeroAbove(go);
    CameraController* camera = CameraController::Instance;
    // Six fields are required, though only 1 to 3 are read.
    if (!hero || !camera || commands.size() != 6) return;
    SShakeFightScreen kick;
    if (!ParseInt(commands[1], kick.nPreFrame) || !ParseInt(commands[2], kick.nPreSwing) ||
        !ParseInt(commands[3], kick.nShakeSwing))
        return;
    kick.vecDirection = Normalized(hero->GetTransform().Forward() * -1);
    kick.nPostTime = 100;
    kick.bOpened = true;
    camera->OpenSfxShakeFightScreen(kick);
}
