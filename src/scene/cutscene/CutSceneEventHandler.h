// The cutscene events that carry arguments, split at "|": "pushdialog|text|seconds|audio"
// shows a dialog line (and plays its audio), "setimage|index|seconds|alpha" fades an image of
// the dialog window. Numbers are decimal; a missing part takes its default, a part that is
// not a number makes the event do nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace plaf {
class GameObject;
}

class CutSceneEventHandler {
public:
    static void ParseEvent(plaf::GameObject* gameObject, const std::string& eventName);
    // The dialog command on a split string; unreadable numbers count as 0.
    static void ParsePushDialog(plaf::GameObject* gameObject, const std::vector<std::string>& commands);
    // Part 1 names the actors' object, part 2 the animation, played by the object's scene script.
    static void ParseAnim(plaf::GameObject* gameObject, const std::vector<std::string>& commands);
    // Hooks for sound, effect and render-effect events; nothing to do.
    static void ParseSoundSfx(plaf::GameObject*, const std::vector<std::string>&) {}
    static void ParseSfx(plaf::GameObject*, const std::vector<std::string>&) {}
    static void ParseRenderSfx(plaf::GameObject*, const std::vector<std::string>&) {}

    // Decimal readers: the whole text must be the number; none otherwise.
    static std::optional<uint32_t> ReadU32(const std::string& text);
    static std::optional<int32_t> ReadS32(const std::string& text);
    static std::optional<float> ReadFloat(const std::string& text);
};
