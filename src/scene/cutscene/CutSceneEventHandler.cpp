/*
 * Turns the text of cutscene events into calls on the form manager, the game's audio and the scene
 * script. ParseEvent splits the raw string itself and drops the event at the first unreadable
 * number, while ParsePushDialog takes parts already split and puts 0 in place of such a number.
 * Both dialog paths end in PushDialog, and the number readers share ReadWhole. No state is kept
 * between calls.
 */
#include "scene/cutscene/CutSceneEventHandler.h"

#include <charconv>
#include <cmath>

#include "app/AppGame.h"
#include "data/DataManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "scene/cutscene/AnimEffectEventDelegate.h"
#include "scene/cutscene/CutScene.h"
#include "ui/FormManager.h"

namespace {

// The number must fill the text: "12" gives 12, but "12a" stops short of the end and gives none.
// from_chars skips no leading blanks and takes no plus sign, and a value too large for T, such as
// 4294967296 for uint32_t, comes back as an error.
template <class T> std::optional<T> ReadWhole(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

void PushDialog(uint32_t textId, float seconds) {
    if (CodeShare::FormManager* forms = CodeShare::FormManager::Instance())
        forms->PushCutSceneDialog(DataManager::GetTextById(textId), seconds);
}

} // namespace

std::optional<uint32_t> CutSceneEventHandler::ReadU32(const std::string& text) { return ReadWhole<uint32_t>(text); }
std::optional<int32_t> CutSceneEventHandler::ReadS32(const std::string& text) { return ReadWhole<int32_t>(text); }

std::optional<float> CutSceneEventHandler::ReadFloat(const std::string& text) {
    std::optional<float> value = ReadWhole<float>(text);
    // from_chars also reads "inf" and "nan", so they are filtered out here and callers get finite
    // numbers only.
    if (value && !std::isfinite(*value)) return std::nullopt;
    return value;
}

void CutSceneEventHandler::ParseEvent(plaf::GameObject* /*gameObject*/, const std::string& eventName) {
    const std::vector<std::string> parts = AnimEffectEventDelegate::Split(eventName);
    if (parts.empty()) return;
    // Null stands for a part beyond the end, which is how a missing argument keeps its default:
    // "pushdialog|7" has no part 2, so seconds stays -1.
    const auto part = [&](size_t i) -> const std::string* { return i < parts.size() ? &parts[i] : nullptr; };
    if (parts[0] == "pushdialog") {
        uint32_t textId = 0;
        float seconds = -1;
        if (const std::string* p = part(1)) {
            auto v = ReadU32(*p);
            if (!v) return plaf::Log::Warning("cutscene event \"" + eventName + "\": the text id is not a number");
            textId = *v;
        }
        if (const std::string* p = part(2)) {
            auto v = ReadFloat(*p);
            if (!v) return plaf::Log::Warning("cutscene event \"" + eventName + "\": the time is not a number");
            seconds = *v;
        }
        // Both numbers have been read by now, so an event with a bad id or time starts no audio
        // either.
        if (const std::string* audio = part(3); audio && !audio->empty())
            if (AppGame* game = AppGame::Instance()) game->PlayAudio(*audio, PlayAudioType::UI, true);
        PushDialog(textId, seconds);
    } else if (parts[0] == "setimage") {
        uint32_t index = 0;
        float duration = 1, alpha = 1;
        if (const std::string* p = part(1)) {
            auto v = ReadU32(*p);
            if (!v) return plaf::Log::Warning("cutscene event \"" + eventName + "\": the image index is not a number");
            index = *v;
        }
        if (const std::string* p = part(2)) {
            auto v = ReadFloat(*p);
            if (!v) return plaf::Log::Warning("cutscene event \"" + eventName + "\": the duration is not a number");
            duration = *v;
        }
        if (const std::string* p = part(3)) {
            auto v = ReadFloat(*p);
            if (!v) return plaf::Log::Warning("cutscene event \"" + eventName + "\": the alpha is not a number");
            alpha = *v;
        }
        if (CodeShare::FormManager* forms = CodeShare::FormManager::Instance()) forms->SetCutSceneImage(index, duration, alpha);
    }
}

void CutSceneEventHandler::ParsePushDialog(plaf::GameObject* /*gameObject*/, const std::vector<std::string>& commands) {
    const uint32_t textId = commands.size() > 1 ? ReadU32(commands[1]).value_or(0) : 0;
    // A missing or unreadable time becomes 0 here, not the -1 that ParseEvent starts from.
    const float seconds = commands.size() > 2 ? ReadFloat(commands[2]).value_or(0) : 0;
    PushDialog(textId, seconds);
}

void CutSceneEventHandler::ParseAnim(plaf::GameObject* gameObject, const std::vector<std::string>& commands) {
    if (!gameObject || commands.size() < 3) return;
    if (CutScene* script = gameObject->GetComponent<CutScene>()) script->PlayAnim(commands[1], commands[2]);
}
