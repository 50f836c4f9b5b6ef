// Buttons, button-message senders and the receivers of input events.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/Widget.h"

namespace plaf {

class GameObject;

// One input event as the toolkit hands it to the generic event receiver.
struct UiEvent {
    enum class Kind { Press, Click, LongPress, Drag, Type };
    Kind kind = Kind::Click;
    GameObject* target = nullptr;
    bool pressed = false;    // Press: down (true) or up (false)
    Vector2 delta{};         // Drag
    std::string text;        // Type
};

// A component that wants every input event (the generic event receiver's components).
class UiEventReceiver {
public:
    virtual ~UiEventReceiver() = default;
    virtual void OnUiEvent(const UiEvent& event) = 0;
};

// Components that take the toolkit's events of their own object: a press and its release,
// a click, a drag (instead of the nearest scroll view's) and the selection moving to or
// away from the object (the selection follows every press).
class UiPressHandler {
public:
    virtual ~UiPressHandler() = default;
    virtual void OnPress(bool pressed) = 0;
};
class UiClickHandler {
public:
    virtual ~UiClickHandler() = default;
    virtual void OnClick() = 0;
};
class UiDragHandler {
public:
    virtual ~UiDragHandler() = default;
    virtual void OnDrag(const Vector2& delta) = 0;
};
class UiSelectHandler {
public:
    virtual ~UiSelectHandler() = default;
    virtual void OnSelect(bool selected) = 0;
};

// A component that handles messages sent by name (what a template binds a click to).
class UiMessageReceiver {
public:
    virtual ~UiMessageReceiver() = default;
    // True when the message was handled. `sender` is the message's argument: the sending
    // button's object for a button message.
    virtual bool ReceiveUiMessage(std::string_view message, GameObject* sender) = 0;
};

// A button. A press held for longPressSeconds of real time raises the long press once
// (while it is held, or at the release of a press said to have been held that long); a
// release before it raises a click.
// Sends a named message with one object argument to every message receiver among the
// active components of `target`; a target without one ignores it.
void SendUiMessage(GameObject* target, std::string_view message, GameObject* argument);

class Button : public Component, public UiDumpable {
public:
    bool isEnabled = true;
    bool hasCollider = true;
    float longPressSeconds = 0.5f;

    std::vector<std::function<void(bool)>> onPress;  // true on press, false on release
    std::vector<std::function<void()>> onClick;
    std::vector<std::function<void()>> onLongPress;

    // Kept by the injected input: the current press has raised its long press.
    bool longPressed = false;

    std::string DumpTag() const override { return isEnabled ? "[Button on]" : "[Button off]"; }

    // The buttons' global click block (bOnClickBlock): setting it on remembers the current
    // real time and it reads on for kClickBlockSeconds after that; setting it off ends it.
    static constexpr double kClickBlockSeconds = 0.5;
    static void SetClickBlock(bool block);
    static bool ClickBlock();
};

// Listeners of presses and releases on its object, whatever else the object carries.
class EventTrigger : public Component {
public:
    std::vector<std::function<void()>> onPress;
    std::vector<std::function<void()>> onRelease;
};

// Sends a named message to the components of a target object (its own object when none)
// when its object is clicked, pressed or released. A disabled sender sends nothing: the
// window manager disables every sender to lock the buttons.
class ButtonMessage : public Component {
public:
    enum class Trigger { OnClick = 0, OnPress = 1, OnRelease = 2, OnLongPress = 3 };

    Ref<GameObject> target;
    std::string functionName;
    Trigger trigger = Trigger::OnClick;

    // Sends the message when `fired` matches the trigger; listener errors are logged.
    void Fire(Trigger fired);
};

} // namespace plaf
