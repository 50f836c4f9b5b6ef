/*
 * Keeps one shared record of axes, keys, buttons, pointer position and touches, which the setters
 * write and the getters read back. Nothing in it expires with the frame: a held key or an axis
 * value stays until a setter or Reset changes it.
 */
#include "platform/Input.h"

#include <map>
#include <set>
#include <string>

#include "platform/ui/Pointer.h"

namespace plaf {

namespace {
struct InputState {
    std::map<std::string, float, std::less<>> axes;
    std::set<std::string, std::less<>> keys;
    std::set<int> buttons;
    Vector3 mouse{};
    std::vector<Input::Touch> touches;
};
InputState& Shared() {
    static InputState state;
    return state;
}
} // namespace

// Once "Mouse X" has been set, even to 0, the stored value hides the pointer's own move until
// Reset empties the axes.
float Input::GetAxis(std::string_view name) {
    auto it = Shared().axes.find(name);
    if (it != Shared().axes.end()) return it->second;
    // An unset "Mouse X" is the pointer's horizontal move of this frame.
    return name == kMouseX ? Pointer::MoveXThisFrame() : 0;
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
int Input::TouchCount() { return static_cast<int>(Shared().touches.size()); }
Input::Touch Input::GetTouch(int index) {
    const auto& touches = Shared().touches;
    return index >= 0 && index < static_cast<int>(touches.size()) ? touches[static_cast<size_t>(index)] : Touch{};
}
void Input::SetTouches(std::vector<Touch> touches) {
    // Runs before the move below empties `touches`. With no touches the pointer stays where the
    // last finger left it, rather than jumping to the origin.
    if (!touches.empty()) Shared().mouse = touches.front().position;  // the pointer follows the first finger
    Shared().touches = std::move(touches);
}
void Input::Reset() { Shared() = InputState{}; }

} // namespace plaf
