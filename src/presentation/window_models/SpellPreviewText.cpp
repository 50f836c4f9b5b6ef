/*
 * Turns the packed text columns of a spell's cast row into lists of effects and missiles, and
 * starts the cast clip. The list readers share one path: ReadEntries splits the text at ':',
 * splits each entry into fields and passes both to a small reader, which returns a value or logs
 * the entry and leaves it out. ReadUiXianJin works differently, taking values in sequence from a
 * TextUnpacker and following a key to a missile row. Times in milliseconds become seconds here,
 * and the functions keep no state between calls.
 */
#include "presentation/window_models/SpellPreviewText.h"

#include <charconv>

#include "app/TextFields.h"
#include "combat/records/SpellPrototypeView.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/TextUnpacker.h"
#include "data/rows/SpellRows.h"
#include "platform/LegacyAnimation.h"
#include "platform/Log.h"
#include "platform/Transform.h"

namespace SpellPreviewText {

namespace {

constexpr uint32_t kCastTypePos = 16384;   // SPELL_CAST_TYPE_POS
constexpr uint32_t kCastTypePos2 = 32768;  // SPELL_CAST_TYPE_POS2
constexpr float kNoRotationYaw = -134;

// Reads a number only if it fills the whole trimmed text: "12" and "+12" read as 12, while "12a",
// an empty text or a value out of range for T gives nullopt. The plus sign is removed first
// because std::from_chars does not accept one.
template <class T> std::optional<T> ReadNumber(std::string_view text) {
    text = TrimText(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> ReadFloat(std::string_view text) { return ReadNumber<float>(text); }

void SkipEntry(const char* field, std::string_view entry) {
    plaf::Log::Warning(std::string("Spell preview: skipped the ") + field + " entry \"" + std::string(entry) + "\"");
}

// Ignores surrounding blanks and letter case; setting bit 0x20 turns an ASCII capital into its
// small letter, so "True" and "TRUE" both match.
bool IsTrue(std::string_view text) {
    text = TrimText(text);
    if (text.size() != 4) return false;
    const char* word = "true";
    for (size_t i = 0; i < 4; ++i)
        if ((text[i] | 0x20) != word[i]) return false;
    return true;
}

// The non-empty entries of a ':' list.
std::vector<std::string_view> Entries(std::string_view text) {
    std::vector<std::string_view> entries;
    // Blank entries vanish without a warning, so "a::b" gives two. Trimming serves the test only;
    // the entry is kept with its blanks.
    for (std::string_view entry : SplitText(text, ':'))
        if (!TrimText(entry).empty()) entries.push_back(entry);
    return entries;
}

// Each entry of a ':' list, split at `separator` and read by `read(entry, fields)`; an entry
// it reads as nullopt is left out (the reader says why).
template <class T, class Read> std::vector<T> ReadEntries(std::string_view text, char separator, Read read) {
    std::vector<T> out;
    for (std::string_view entry : Entries(text))
        if (std::optional<T> value = read(entry, SplitText(entry, separator))) out.push_back(std::move(*value));
    return out;
}

std::string_view CutAt(std::string_view text, char separator) {
    const size_t at = text.find(separator);
    return at == std::string_view::npos ? text : text.substr(0, at);
}

// The effect groups of one missile's arguments: delay ms, a value not used, px, pz; up to
// ";;" or the end of the text. A group cut off by the end of the text is dropped.
void ReadMissileGroups(const SpellMissileInfo::Missile& missile, const plaf::Quaternion& turn,
                       const plaf::Vector3& base, std::vector<EffectEntry>& out) {
    // The effect text is a name, optionally followed by '|' and whole seconds. Without the second
    // field the duration stays 0, and an unreadable one drops all groups of this missile.
    const std::vector<std::string_view> sfx = SplitText(missile.instSfx, '|');
    const std::string name(sfx[0]);
    float duration = 0;
    if (sfx.size() > 1) {
        const std::optional<int32_t> seconds = ReadNumber<int32_t>(sfx[1]);
        if (!seconds) {
            SkipEntry("UiXianJin missile", missile.instSfx);
            return;
        }
        duration = static_cast<float>(*seconds);
    }
    TextUnpacker args(missile.instArgs);
    while (!args.IsEmpty()) {
        const int32_t delay = args.UnpackInt32();
        // The unused value must still be taken, or the reads after it would shift by one.
        args.UnpackFloat();
        const float px = args.UnpackFloat();
        // Tested before the last read, because afterwards the unpacker may be empty for a complete
        // group as well as for a cut one.
        const bool whole = !args.IsEmpty();  // text is left for the last value
        const float pz = args.UnpackFloat();
        if (!whole) break;
        EffectEntry entry;
        entry.name = name;
        entry.onPlayer = true;
        entry.follow = true;
        entry.delay = static_cast<float>(delay) / 1000.0f;
        entry.duration = duration;
        // The offsets are added first and then turned together about the origin. With yaw 0, x 1,
        // z 2, px 3 and pz 4 the result is (4, 0, 6).
        entry.offset = plaf::Rotate(turn, base + plaf::Vector3{px, 0, pz});
        out.push_back(std::move(entry));
        // Checked after the group is stored, so the group in front of ";;" still counts.
        if (args.IsDelimiter(u';') && args.IsAnchor(u';')) break;
    }
}

} // namespace

// The order of the cuts matters little to the start of the text, but the flag does: "12&13-4|5"
// gives "spell_12_go" with the cut at '&' and "spell_12&13_go" without it.
std::string CastClipName(std::string_view animIdGo, bool cutAtAmpersand) {
    std::string_view clip = CutAt(animIdGo, '|');
    if (cutAtAmpersand) clip = CutAt(clip, '&');
    clip = CutAt(clip, '-');
    return "spell_" + std::string(clip) + "_go";
}

std::vector<EffectEntry> ReadSfxGo(std::string_view text) {
    auto read = [](std::string_view entry, const std::vector<std::string_view>& f) -> std::optional<EffectEntry> {
        if (f.size() < 3) {
            SkipEntry("sfxGo", entry);
            return std::nullopt;
        }
        EffectEntry e;
        e.name = std::string(f[0]);
        e.follow = IsTrue(f[1]);
        // Compared exactly, without trimming or folding case, unlike the follow flag; other text
        // means the target.
        e.onPlayer = f[2] == "self";
        e.yRotation = f.size() > 6 && f[5] == "NoRotation" ? kNoRotationYaw : 0;
        e.delay = 0;
        // A negative duration keeps the effect until the preview ends, as this text carries no
        // time of its own.
        e.duration = -1;
        return e;
    };
    return ReadEntries<EffectEntry>(text, '|', read);
}

std::vector<EffectEntry> ReadUiSfxAction(std::string_view text) {
    auto read = [](std::string_view entry, const std::vector<std::string_view>& f) -> std::optional<EffectEntry> {
        // With fewer than four fields delay and duration stay empty, which sends the entry to the
        // skip below. "hit|500|self|1500|90" gives delay 0.5, duration 1.5, x rotation 90 and y
        // rotation 0.
        const std::optional<float> delay = f.size() >= 4 ? ReadFloat(f[1]) : std::nullopt;
        const std::optional<float> duration = f.size() >= 4 ? ReadFloat(f[3]) : std::nullopt;
        // A missing rotation means 0, but one that is present and unreadable drops the entire
        // entry.
        const std::optional<float> x = f.size() >= 5 ? ReadFloat(f[4]) : 0.0f;
        const std::optional<float> y = f.size() >= 6 ? ReadFloat(f[5]) : 0.0f;
        if (!delay || !duration || !x || !y) {
            SkipEntry("UiSfxAction", entry);
            return std::nullopt;
        }
        EffectEntry e;
        e.name = std::string(f[0]);
        e.onPlayer = f[2] == "self";
        e.follow = true;
        e.delay = *delay / 1000.0f;
        e.duration = *duration / 1000.0f;
        e.xRotation = *x;
        e.yRotation = *y;
        return e;
    };
    return ReadEntries<EffectEntry>(text, '|', read);
}

std::vector<BulletEntry> ReadUiSfxMisse(std::string_view text) {
    auto read = [](std::string_view entry, const std::vector<std::string_view>& f) -> std::optional<BulletEntry> {
        const std::optional<int32_t> type = ReadNumber<int32_t>(f[0]);
        if (!type || *type < 0 || *type > 2) {
            SkipEntry("UiSfxMisse", entry);
            return std::nullopt;
        }
        const size_t t = static_cast<size_t>(*type);
        // The flag is the highest field index read for its type, so the one size check below
        // covers the other fields too.
        const size_t flagAt = t == 1 ? 12 : 13;
        if (f.size() <= flagAt) {
            SkipEntry("UiSfxMisse", entry);
            return std::nullopt;
        }
        // The text holds z before y. Type 0 reads rotation, x, z, y and the flag from fields 9 to
        // 13; type 1 has no rotation, so x, z, y and the flag come from fields 9 to 12.
        const std::optional<float> duration = ReadFloat(f[2]), speed = ReadFloat(f[3]), delay = ReadFloat(f[7]),
                                   start = ReadFloat(f[8]), rotation = t == 1 ? 0.0f : ReadFloat(f[9]),
                                   x = ReadFloat(f[10 - t]), y = ReadFloat(f[12 - t]), z = ReadFloat(f[11 - t]),
                                   flag = ReadFloat(f[flagAt]);
        if (!duration || !speed || !delay || !start || !rotation || !x || !y || !z || !flag) {
            SkipEntry("UiSfxMisse", entry);
            return std::nullopt;
        }
        BulletEntry b;
        b.type = *type;
        b.name = std::string(f[1]);
        b.fromPlayer = *flag != 0;
        b.delay = *delay / 1000.0f;
        b.duration = *duration / 1000.0f;
        b.rotation = *rotation;
        b.offset = {*x, *y, *z};
        b.startTime = *start / 1000.0f;
        b.speed = *speed;
        return b;
    };
    return ReadEntries<BulletEntry>(text, ',', read);
}

// An empty text or an unknown key gives an empty list without a warning. All stages and missiles
// of the row append to the same list, sharing one turn and one base position.
std::vector<EffectEntry> ReadUiXianJin(std::string_view text) {
    std::vector<EffectEntry> effects;
    TextUnpacker packed(text);
    if (packed.IsEmpty()) return effects;
    const float yaw = packed.UnpackFloat();
    const float x = packed.UnpackFloat();
    const float z = packed.UnpackFloat();
    const uint32_t key = packed.UnpackUInt32();
    const SpellMissileInfo* row = DBMgr::Instance().tblSpellMissileInfo->GetEntry(key);
    if (!row) return effects;
    const plaf::Quaternion turn = plaf::Euler(0, yaw, 0);
    const plaf::Vector3 base{x, 0, z};
    for (const SpellMissileInfo::StageMissile& stage : row->spellMissiles)
        for (const SpellMissileInfo::Missile& missile : stage.instMissiles) ReadMissileGroups(missile, turn, base, effects);
    return effects;
}

std::optional<CastEffect> ReadCastEffect(std::string_view sfxGo) {
    const std::vector<std::string_view> f = SplitText(sfxGo, '|');
    if (f.size() <= 2) return std::nullopt;
    return CastEffect{std::string(f[0]), std::string(f[2])};
}

bool PlaysMissileEffect(const Spell_Cast& cast, uint32_t spellCastTypeBits) {
    if (cast.sfxMissile.empty()) return false;
    // The bit test accepts either position bit: 16385 has the 16384 bit set and passes, while 8192
    // has neither and needs hint type 2. An empty missile effect fails before this.
    return cast.spellHintType == 2 || (spellCastTypeBits & (kCastTypePos | kCastTypePos2)) != 0;
}

// The cast is returned even when `clips` lacks its clip, so a caller can still play the effects. A
// non-null result also means `proto` was not null.
const Spell_Cast* PlayCastClip(plaf::Animation& clips, const SpellPrototypeView* proto, const char* idleClip) {
    const Spell_Cast* cast = proto ? proto->FirstLevelCast() : nullptr;
    if (!cast) return nullptr;
    const std::string clip = CastClipName(cast->animIdGo, true);
    if (clips.HasClip(clip)) {
        clips.Play(clip);
        clips.PlayQueued(idleClip);
    }
    return cast;
}

} // namespace SpellPreviewText
