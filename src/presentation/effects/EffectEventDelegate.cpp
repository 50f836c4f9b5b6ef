/*
 * Turns the text of an animation event into a call: ParseEvent splits it, looks field 0 up in a
 * table and hands the animated object and all the fields to the handler found there. Each handler
 * checks the field count and the numbers it needs before acting, and returns quietly when
 * something is missing. The helpers in the unnamed namespace decide whose model the event belongs
 * to, by climbing to a fixed level or by searching upward for a player controller. The effects
 * themselves are carried out elsewhere: by the effect pool, the camera, the audio toolkit, the
 * game object or a hook. Nothing is kept between events except the table.
 */
#include "presentation/effects/EffectEventDelegate.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <unordered_map>

#include "app/AppGame.h"
#include "app/PlafHelper.h"
#include "data/DataManager.h"
#include "frontend/settings/GameSetting.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "presentation/animation/AnimationComponent.h"
#include "presentation/effects/AnimEventHooks.h"
#include "presentation/effects/EffectManager.h"
#include "scene/CutSceneManager.h"
#include "scene/camera/CameraController.h"
#include "scene/camera/CameraHooks.h"
#include "scene/cutscene/CutScene.h"
#include "world/UnitController.h"

namespace {

using Fields = EffectEventDelegate::Fields;

plaf::GameObject* HeroObject() { return AskHook<plaf::GameObject*>(CameraHooks::Get().HeroControllerObject, nullptr); }

// The object `levels` above `go` when it is the hero's object, else null.
plaf::GameObject* HeroAt(plaf::GameObject* go, int levels) {
    // With 2 levels the grandparent of `go` is compared with the hero's object, with 0 it would be
    // `go` itself. The climb ends early with null when the hierarchy is shorter than that.
    for (int i = 0; go && i < levels; ++i) go = go->Parent();
    plaf::GameObject* hero = HeroObject();
    return go && go == hero ? hero : nullptr;
}

// The player controller on `object`, or null.
LocatableController* PlayerControllerOn(plaf::GameObject* object) {
    auto* controller = object ? object->GetComponent<LocatableController>() : nullptr;
    return controller && controller->IsPlayerController() ? controller : nullptr;
}

// The hero's object `levels` above `go` when it carries a player controller, else null.
LocatableController* HeroControllerAt(plaf::GameObject* go, int levels) { return PlayerControllerOn(HeroAt(go, levels)); }

// The first player controller on `go` or above it, or null.
LocatableController* PlayerControllerAbove(plaf::GameObject* go) {
    for (; go; go = go->Parent())
        if (LocatableController* controller = PlayerControllerOn(go)) return controller;
    return nullptr;
}

bool IsHeroController(const LocatableController& controller) {
    // The null test matters: a controller without an object would otherwise equal a hero that does
    // not exist, since both sides would be null.
    return controller.GetGameObject() && controller.GetGameObject() == HeroObject();
}

bool ParseFloat(const std::string& text, float& out) {
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    // The whole text must be a number: "1.5" passes and "1.5s" does not. Empty text needs its own
    // test because strtof then stops on the terminator, just as it does after a complete number.
    // `out` is written even when the result is false.
    return !text.empty() && end && *end == '\0';
}

bool ParseInt(const std::string& text, int32_t& out) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    // The range is tested before the cast, because long may be wider than 32 bits. On failure
    // `out` keeps its value, unlike in ParseFloat.
    if (text.empty() || !end || *end != '\0' || v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int32_t>(v);
    return true;
}

bool ParseUInt(const std::string& text, uint32_t& out) {
    // strtoull accepts a minus sign and wraps the value around, so a leading one is refused before
    // parsing.
    if (text.empty() || text[0] == '-') return false;
    char* end = nullptr;
    const unsigned long long v = std::strtoull(text.c_str(), &end, 10);
    if (!end || *end != '\0' || v > UINT32_MAX) return false;
    out = static_cast<uint32_t>(v);
    return true;
}

// The optional number at `index`: `fallback` when it does not parse.
float FloatOr(const Fields& fields, size_t index, float fallback) {
    float value = 0;
    // The field must exist, since the index is not checked here; callers test the field count
    // first.
    return ParseFloat(fields[index], value) ? value : fallback;
}

plaf::Vector3 Normalized(const plaf::Vector3& v) {
    const float m = v.Magnitude();
    // A zero vector stays zero instead of being divided by its length.
    return m > 0 ? v * (1 / m) : plaf::Vector3{};
}

// A monster-kind sound at the object's position.
void PlayMonsterSound(const std::string& name, plaf::GameObject& at, bool cutScene) {
    if (AppGame* app = AppGame::Instance())
        app->PlayAudio(name, cutScene, at.GetTransform().Position(), PlayAudioType::Monster);
}

using Handler = void (*)(plaf::GameObject*, const Fields&);

// Built on the first call and then shared. The keys are matched exactly, so "Still" is found and
// "still" is not.
const std::unordered_map<std::string, Handler>& Handlers() {
    static const std::unordered_map<std::string, Handler> table = {
        {"playsfx", &EffectEventDelegate::PraseSfx},
        {"footstep", &EffectEventDelegate::FootStep},
        {"shakeFightScreen", &EffectEventDelegate::ParseFightShake},
        {"musicsfx", &EffectEventDelegate::ParseSoundMusic},
        {"shakeScreen", &EffectEventDelegate::ParseShake},
        {"preventMove", &EffectEventDelegate::ParsePreventMove},
        {"soundSfx", &EffectEventDelegate::ParseSoundSfx},
        {"ParseAttackSoundSfx", &EffectEventDelegate::ParseAttackSoundSfx},
        {"ParseRenderSfx", &EffectEventDelegate::ParseRenderSfx},
        {"AnimationComponent", &EffectEventDelegate::ParseAnimComponent},
        {"Still", &EffectEventDelegate::ParseStill},
    };
    return table;
}

} // namespace

EffectEventDelegate::Fields EffectEventDelegate::Split(const std::string& text) {
    Fields fields;
    size_t start = 0;
    for (;;) {
        const size_t bar = text.find('|', start);
        // "a||b" gives "a", "" and "b", and a text ending in '|' gives an empty last field. Even
        // empty text yields one field, which is why ParseEvent can read field 0 without a check.
        fields.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) return fields;
        start = bar + 1;
    }
}

void EffectEventDelegate::ParseEvent(plaf::GameObject* go, const std::string& eventName) {
    if (eventName.empty()) return;
    const Fields fields = Split(eventName);
    const auto it = Handlers().find(fields[0]);
    if (it != Handlers().end()) it->second(go, fields);
}

void EffectEventDelegate::PraseSfx(plaf::GameObject* go, const Fields& commands) {
    if (!go) return;
    // With the setting on, only models under another player's controller are silenced. The hero's
    // effects still play, and so do those of objects with no player controller above them.
    if (GameSetting::Instance().m_bHideSFX()) {
        const LocatableController* player = PlayerControllerAbove(go);
        if (player && !IsHeroController(*player)) return;
    }
    if (commands.size() < 2) return;
    const bool follow = commands.size() > 2 && commands[2] == "true";
    plaf::GameObject* target = nullptr;
    if (commands.size() > 3) target = commands[3] == "self" ? go : PlafHelper::Find(go, commands[3]);
    // A missing node field and a node that cannot be found end the same way: the warning is logged
    // and the effect plays on `go`.
    if (!target) {
        plaf::Log::Warning("WARNING!!! dummy not found");
        target = go;
    }
    if (EffectManager* pool = EffectManager::Instance()) pool->PlayEffect(commands[1], target, follow, false);
}

void EffectEventDelegate::FootStep(plaf::GameObject* go, const Fields& commands) {
    plaf::GameObject* hero = HeroAt(go, 2);
    if (commands.size() < 2 || !hero || !PlayerControllerOn(hero)) return;
    // An empty answer means there is no water at the hero; the node stays null below and no splash
    // is played.
    const std::optional<float> water = AskHook<std::optional<float>>(AnimEventHooks::Get().PlayerWaterHeight,
                                                                     std::nullopt, *hero);
    plaf::GameObject* node = water ? PlafHelper::Find(go, commands[1]) : nullptr;
    EffectManager* pool = EffectManager::Instance();
    if (!node || !pool) return;
    const plaf::Transform& t = node->GetTransform();
    const plaf::Vector3 at = t.Position();
    // The splash takes x and z from the foot node and its height from the water: a node at (4,
    // 1.2, 7) over water at 0.5 gives (4, 0.5, 7).
    pool->PlayEffect("sfx_youyong_caishui", {at.x, *water, at.z}, t.Rotation(), {1, 1, 1});
}

void EffectEventDelegate::ParseShake(plaf::GameObject* go, const Fields& commands) {
    plaf::GameObject* hero = HeroAt(go, 2);
    CameraController* camera = CameraController::Instance;
    // The count must match exactly, so an event with an extra field is dropped as well.
    // "shakeScreen|0.2|3|0.5|1" gives swing 0.2, count 3, time 0.5 and the direction (0, -1, 0).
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
    // Any other code leaves the direction that SShakeScreen starts with.
    default: break;
    }
    shake.vecDirection = Normalized(shake.vecDirection);
    shake.bOpened = true;
    camera->OpenSfxShakeScreen(shake);
}

void EffectEventDelegate::ParseFightShake(plaf::GameObject* go, const Fields& commands) {
    plaf::GameObject* hero = HeroAt(go, 2);
    CameraController* camera = CameraController::Instance;
    // Six fields are required although only fields 1 to 3 are read; the last two may hold
    // anything.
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

void EffectEventDelegate::ParseSoundMusic(plaf::GameObject*, const Fields& commands) {
    uint32_t id = 0;
    // The object is not looked at, so this event changes the music whichever model sends it. Only
    // a bad sound id stops it: an unreadable volume falls back to 1 and an unreadable start time
    // to 0.
    if (commands.size() < 2 || !ParseUInt(commands[1], id)) return;
    const std::string clip = DataManager::GetAudioClipById(id);
    plaf::Audio& audio = plaf::Audio::Instance();
    if (commands.size() > 3) audio.PlayMusic(clip, FloatOr(commands, 2, 1), 0, FloatOr(commands, 3, 0));
    else if (commands.size() == 3) audio.PlayMusic(clip, FloatOr(commands, 2, 1));
    else audio.PlayMusic(clip);
}

void EffectEventDelegate::ParsePreventMove(plaf::GameObject* go, const Fields& commands) {
    // The controller object is expected one level up here, not two as for the footstep and shake
    // events.
    plaf::GameObject* hero = HeroAt(go, 1);
    float seconds = 0;
    // The parse has to come before the comparison with 0, as it fills `seconds`. A zero duration
    // never reaches the hook.
    if (!hero || !PlayerControllerOn(hero) || commands.size() < 2 || !ParseFloat(commands[1], seconds) ||
        seconds == 0)
        return;
    RunHook(AnimEventHooks::Get().PreventMove, *hero, seconds);
}

void EffectEventDelegate::ParseSoundSfx(plaf::GameObject* go, const Fields& commands) {
    if (!go || commands.size() < 2) return;
    const std::string& sound = commands[1];
    // The sound counts as a cut scene's own when `go` carries the CutScene, or when a cut scene is
    // playing with the hero's body and `go` belongs to the hero. Such sounds skip both filters
    // below.
    bool cutScene = go->GetComponent<CutScene>() != nullptr;
    if (!cutScene) {
        const LocatableController* pc = PlayerControllerAbove(go);
        const bool heroPc = pc && IsHeroController(*pc);
        cutScene = CutSceneManager::IsPlayCutScene() && CutSceneManager::IsHeroBody() && heroPc;
        if (!cutScene) {
            // Another player's model is silent, while an object with no player controller above
            // it, such as a monster, goes on.
            if (pc && !heroPc) return;
            // A hurt sound that is still playing is not started again, so several hits at once do
            // not stack the same clip.
            if (sound.find("enemy_hurt") != std::string::npos && plaf::Audio::Instance().IsPlaying(sound)) return;
        }
    }
    PlayMonsterSound(sound, *go, cutScene);
}

void EffectEventDelegate::ParseAttackSoundSfx(plaf::GameObject* go, const Fields& commands) {
    // The cast of a null controller is null too, so this one test covers a wrong model, a missing
    // controller and a controller that is no UnitController.
    auto* hero = dynamic_cast<UnitController*>(HeroControllerAt(go, 1));
    if (commands.size() < 3 || !hero) return;
    // Field 1 is the sound for an attack with no target and field 2 the one for an attack with a
    // target; both must be present whichever is used.
    PlayMonsterSound(hero->GetTargetNew().IsNull() ? commands[1] : commands[2], *go, false);
}

void EffectEventDelegate::ParseRenderSfx(plaf::GameObject*, const Fields&) {}

void EffectEventDelegate::ParseAnimComponent(plaf::GameObject* go, const Fields& commands) {
    auto* hero = dynamic_cast<MoveableController*>(HeroControllerAt(go, 2));
    auto* animation = hero ? dynamic_cast<presentation::AnimationComponent*>(hero->GetAnimationComponent()) : nullptr;
    // The fields go on unchanged, with the event name still at index 0, so the arguments begin at
    // index 1.
    if (animation) animation->OnAnimEvent(commands);
}

void EffectEventDelegate::ParseStill(plaf::GameObject* go, const Fields& commands) {
    float seconds = 0, scale = 0;
    AppGame* app = AppGame::Instance();
    // Both numbers must parse before time is touched; a bad scale also cancels a valid duration.
    if (!HeroControllerAt(go, 2) || !app || commands.size() < 3 || !ParseFloat(commands[1], seconds) ||
        !ParseFloat(commands[2], scale))
        return;
    app->StartTimeSlow(seconds, scale);
}
