// The animation events' small scripts: "name|arg|arg..." split at '|' (empty fields kept),
// dispatched by the exact name in field 0. Most events act only for the hero's own model:
// the handler climbs one or two levels from the animated object to the unit's controller
// object and compares it with the hero's.
#pragma once

#include <string>
#include <vector>

namespace plaf {
class GameObject;
}

class EffectEventDelegate {
public:
    using Fields = std::vector<std::string>;

    // The effect scripts' global rainy flag: set while the camera's rain is on.
    static inline bool s_bRainy = false;

    // Splits `eventName` and runs the handler its first field names; nothing for a name no
    // handler has.
    static void ParseEvent(plaf::GameObject* go, const std::string& eventName);
    // `text` split at every '|', empty fields kept.
    static Fields Split(const std::string& text);

    // "playsfx|effect[|true[|node or self]]": an effect on the node, following when "true";
    // nothing for other players' models while their effects are hidden.
    static void PraseSfx(plaf::GameObject* go, const Fields& commands);
    // "footstep|node": the hero's water splash at the node, on the water's surface.
    static void FootStep(plaf::GameObject* go, const Fields& commands);
    // "name|nPreFrame|nPreSwing|nShakeSwing|..|..": kicks along the hero's back, decaying over 100 ms.
    static void ParseFightShake(plaf::GameObject* go, const Fields& commands);
    // "musicsfx|sound id[|volume[|start time]]": the background music through the toolkit.
    static void ParseSoundMusic(plaf::GameObject* go, const Fields& commands);
    // "name|swing|count|time|direction": 3 behind the hero, 2 the hero's right, 1 down, else none.
    static void ParseShake(plaf::GameObject* go, const Fields& commands);
    // "preventMove|seconds": the hero stands still that long.
    static void ParsePreventMove(plaf::GameObject* go, const Fields& commands);
    // "soundSfx|sound": a monster-kind sound at the object; never for other players' models.
    static void ParseSoundSfx(plaf::GameObject* go, const Fields& commands);
    // "ParseAttackSoundSfx|without target|with target": the hero's attack sound.
    static void ParseAttackSoundSfx(plaf::GameObject* go, const Fields& commands);
    // An empty hook.
    static void ParseRenderSfx(plaf::GameObject* go, const Fields& commands);
    // "AnimationComponent|...": every field to the hero's animation component.
    static void ParseAnimComponent(plaf::GameObject* go, const Fields& commands);
    // "Still|seconds|time scale": slow motion for the hero.
    static void ParseStill(plaf::GameObject* go, const Fields& commands);
};
