// The cast row texts that the spell previews in windows read: the cast clip's name, the cast
// effects (sfxGo), the timed effects (UiSfxAction), the missiles (UiSfxMisse) and the
// placed missile effects (UiXianJin with its missile row). Entries are separated by ':';
// an entry with too few fields or a number that does not read is skipped with a warning,
// so bad table text never reads past its fields.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

class Spell_Cast;
class SpellPrototypeView;
namespace plaf {
class Animation;
}

namespace SpellPreviewText {

// One effect of a preview: its template, where it plays and for how long (seconds; 0 or
// less stays until the preview ends).
struct EffectEntry {
    std::string name;
    bool onPlayer = false;  // on the player, else on the target
    bool follow = true;
    float delay = 0;
    float duration = -1;
    float xRotation = 0;
    float yRotation = 0;
    plaf::Vector3 offset{};
};

// One missile of a preview (UiSfxMisse); times in seconds.
struct BulletEntry {
    int32_t type = 0;  // yurk_DrawPlayerRT::ShowBulletEffectType
    std::string name;
    bool fromPlayer = false;
    float delay = 0;
    float duration = 0;
    float rotation = 0;
    plaf::Vector3 offset{};
    float startTime = 0;
    float speed = 0;
};

// "spell_" + animIdGo cut at the first '|' (then at the first '&' when asked) and then at the
// first '-', + "_go".
std::string CastClipName(std::string_view animIdGo, bool cutAtAmpersand);

// sfxGo: [0] name, [1] follow, [2] "self" or the target; "NoRotation" at [5] of an entry with
// more than 6 fields turns it by -134 degrees.
std::vector<EffectEntry> ReadSfxGo(std::string_view text);
// UiSfxAction: [0] name, [1] delay ms, [2] "self" or the target, [3] duration ms, [4] x and
// [5] y rotation when present; they follow.
std::vector<EffectEntry> ReadUiSfxAction(std::string_view text);
// UiSfxMisse: ',' fields, the positions depending on the type [0] (0, 1 or 2).
std::vector<BulletEntry> ReadUiSfxMisse(std::string_view text);
// UiXianJin: yaw, x, z and the missile key, packed; every missile of every stage of that
// missile row gives one effect per group of its arguments (delay ms, unused, px, pz, up to
// ";;" or the end of the text), at (0, yaw, 0) x ((x, 0, z) + (px, 0, pz)) on the player.
// No row for the key: none.
std::vector<EffectEntry> ReadUiXianJin(std::string_view text);

// The cast effect that the simpler previews play: sfxGo's [0] and the node [2], when it has
// more than 2 fields.
struct CastEffect {
    std::string name;
    std::string node;
};
std::optional<CastEffect> ReadCastEffect(std::string_view sfxGo);

// Whether a preview plays the cast row's missile effect: the row has one, and its hint type is
// 2 or the spell's cast type has a position bit (16384 or 32768).
bool PlaysMissileEffect(const Spell_Cast& cast, uint32_t spellCastTypeBits);

// The start of a spell in the simpler previews: the cast of its first level (null without a
// spell or a cast), whose cast clip plays on `clips` when they have it, `idleClip` queued after.
const Spell_Cast* PlayCastClip(plaf::Animation& clips, const SpellPrototypeView* proto, const char* idleClip);

} // namespace SpellPreviewText
