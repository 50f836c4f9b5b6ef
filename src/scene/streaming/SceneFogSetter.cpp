#include "scene/streaming/SceneFogSetter.h"

#include <charconv>
#include <string>

#include "platform/Log.h"
#include "scene/streaming/SceneProxyManager.h"

namespace {

// Whether the scene has a scene-part manager whose fog height was set.
bool SetFogHeight(float y) {
    SceneProxyManager* parts = SceneProxyManager::Instance();
    if (!parts) return false;
    parts->fogInfo.y = y;
    return true;
}

// The shortest decimal text that reads back as the same float ("12.5", "-3", "0.1").
std::string FloatText(float value) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : std::to_string(value);
}

} // namespace

void SceneFogSetter::OnEnabled() {
    if (SetFogHeight(NewY)) plaf::Log::Info("Set fot y: " + FloatText(NewY));
}

void SceneFogSetter2::OnEnabled() {
    if (SetWhenEnable) SetFogY(NewY);
}

void SceneFogSetter2::SetFogY(float y) { SetFogHeight(y); }
