/*
 * Runs the text commands carried by animation events. ParseEvent makes sure the built-in table is
 * registered, splits the text at each bar and calls the handler found under the first part,
 * passing on all parts. Handlers therefore read their arguments from index 1 and check the count
 * themselves. The handler map, the name list and the flags are static and so shared by the whole
 * program.
 */
#include "scene/cutscene/AnimEffectEventDelegate.h"

#include <cstdlib>

#include "app/AppGame.h"
#include "platform/Audio.h"
#include "platform/HookSlot.h"
#include "scene/camera/CameraHooks.h"

std::vector<std::string> AnimEffectEventDelegate::m_PlayerAudioLists;
bool AnimEffectEventDelegate::IsSingleAudio = false;
bool AnimEffectEventDelegate::IsRecordAudio = false;
bool AnimEffectEventDelegate::_initHandler = false;

namespace {

using Parts = std::vector<std::string>;

// A decimal argument; false for one that is not a number.
bool ParseFloat(const std::string& text, float& out) {
    // Empty text needs its own test: strtof would stop at the terminator and the check below would
    // accept it. That check wants the whole text used, so "0.5" passes and "0.5x" fails.
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    return end && *end == '\0';
}

void PlayMusic(plaf::Component*, const Parts& p) {
    if (p.size() >= 2) plaf::Audio::Instance().PlayMusic(p[1]);
}

void PlaySound(plaf::Component*, const Parts& p) {
    if (p.size() >= 2) RunHook(CameraHooks::Get().PlayUiSound, p[1]);
}

void SlowTime(plaf::Component*, const Parts& p) {
    float scale = 0;
    // A missing or non-numeric scale leaves the game's speed alone.
    if (p.size() < 2 || !ParseFloat(p[1], scale)) return;
    if (AppGame* game = AppGame::Instance()) game->StartTimeSlow(10, scale);
}

void PlayNpcAnim(plaf::Component*, const Parts& p) {
    if (AppGame* game = AppGame::Instance()) game->StartTask(game->EnumPlayAnim(p));
}

// Gives a command a handler without any effect, so its name is registered and found like the
// others.
void Accept(plaf::Component*, const Parts&) {}

struct Entry {
    const char* name;
    void (*handler)(plaf::Component*, const Parts&);
};

constexpr Entry kTable[] = {
    {"PlayNpcAnim", PlayNpcAnim},     {"PlayAnimSpeed", Accept},       {"PlayMusic", PlayMusic},
    {"PlaySound", PlaySound},         {"PlaySceneBGM", Accept},        {"SetFindPath", Accept},
    {"SetMovePath", Accept},          {"SetMoveSpeed", Accept},        {"PauseCinematic", Accept},
    {"CameraShake", Accept},          {"DelayPauseCinematic", Accept}, {"SlowTime", SlowTime},
    {"LoadNpc", Accept},              {"DestroyNpc", Accept},          {"PlaySFX", Accept},
    {"SetPosition", Accept},          {"SetPositionAndState", Accept}, {"PopDialog", Accept},
    {"SetNpcState", Accept},          {"SetNpcRotation", Accept},      {"SetNpcFindPathandAni", Accept},
    {"SetMovePathandAni", Accept},    {"SetBattleMap", Accept},        {"PlayAudioBGS", PlaySound},
    {"PlayAudioBGM", PlayMusic},      {"AcceptQuestById", Accept},     {"FinishQuestById", Accept},
};

// A static inside a function is built on first use, so the list is ready whenever registration
// happens.
std::vector<std::string>& Names() {
    static std::vector<std::string> names;
    return names;
}

} // namespace

std::map<std::string, AnimEffectEventDelegate::EventHandler>& AnimEffectEventDelegate::EventHandlerMap() {
    static std::map<std::string, EventHandler> map;
    return map;
}

const std::vector<std::string>& AnimEffectEventDelegate::RegisteredNames() { return Names(); }

void AnimEffectEventDelegate::ProcessRegister() {
    if (_initHandler) return;
    _initHandler = true;
    // emplace keeps a handler already stored under the name, and only newly added names are
    // listed, so the list has no duplicates and follows table order.
    for (const Entry& e : kTable)
        if (EventHandlerMap().emplace(e.name, e.handler).second) Names().push_back(e.name);
}

std::vector<std::string> AnimEffectEventDelegate::Split(const std::string& eventName) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t bar = eventName.find('|', start);
        // Empty pieces are kept: "A||B" gives "A", an empty part and "B". At least one part always
        // results, which lets ParseEvent read parts[0] unchecked.
        parts.push_back(eventName.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return parts;
}

void AnimEffectEventDelegate::ParseEvent(plaf::Component* holder, const std::string& eventName) {
    ProcessRegister();
    if (eventName.empty()) return;
    const std::vector<std::string> parts = Split(eventName);
    auto it = EventHandlerMap().find(parts[0]);
    // An unknown command is ignored without a message.
    if (it != EventHandlerMap().end()) it->second(holder, parts);
}

bool AnimEffectEventDelegate::CanPlayAudio(const std::string& playAudioStr) {
    // The name is recorded while either flag is set, but the answer is true in every case.
    if (IsSingleAudio || IsRecordAudio) m_PlayerAudioLists.push_back(playAudioStr);
    return true;
}
