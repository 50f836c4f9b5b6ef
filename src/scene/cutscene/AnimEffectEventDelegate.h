// The commands of animation events: an event string "Command|arg|..." looked up in a table
// of twenty-seven names, filled by the first event. Only the music, sound and slow-motion
// commands act; the others accept their event and do nothing. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace plaf {
class Component;
}

class AnimEffectEventDelegate {
public:
    // The receiving component (the animation-event receiver) and the event's parts.
    using EventHandler = std::function<void(plaf::Component* holder, const std::vector<std::string>& parts)>;

    static void ParseEvent(plaf::Component* holder, const std::string& eventName);
    static void ProcessRegister();
    // Records the name while recording is on; always true.
    static bool CanPlayAudio(const std::string& playAudioStr);
    // The split at "|", empty parts kept.
    static std::vector<std::string> Split(const std::string& eventName);

    static std::map<std::string, EventHandler>& EventHandlerMap();
    static std::vector<std::string> m_PlayerAudioLists;
    static bool IsSingleAudio;
    static bool IsRecordAudio;
    // The registered command names, in registration order.
    static const std::vector<std::string>& RegisteredNames();

private:
    static bool _initHandler;
};
