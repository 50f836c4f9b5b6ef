#include "platform/Input.h"

#include <map>
#include <set>
#include <string>

namespace plaf {

namespace {
struct State {
    std::map<std::string, float, std::less<>> axes;
    std::set<std::string, std::less<>> keys;
    std::set<int> buttons;
    Vector3 mouse{};
};
State& Shared() {
    static State state;
    return state;
}
} // namespace

float Input::GetAxis(std::string_view name) {
    auto it = Shared().axes.find(name);
    return it == Shared().axes.end() ? 0 : it->second;
}
void Input::SetAxis(std::string_view name, float value) { Shared().axes[std::string(name)] = value; }
bool Input::GetKey(std::string_view name) { return Shared().keys.count(name) != 0; }
void Input::SetKey(std::string_view name, bool held) {
    if (held) Shared().keys.emplace(name);
    else if (auto it = Shared().keys.find(name); it != Shared().keys.end()) Shared().keys.erase(it);
}
bool Input::GetMouseButton(int button) { return Shared().buttons.count(button) != 0; }
void Input::SetMouseButton(int button, bool held) {
    if (held) Shared().buttons.insert(button);
    else Shared().buttons.erase(button);
}
Vector3 Input::MousePosition() { return Shared().mouse; }
void Input::SetMousePosition(const Vector3& position) { Shared().mouse = position; }
void Input::Reset() { Shared() = State{}; }

} // namespace plaf
