/*
 * Turns a simulated input into the calls that UI components receive. An input is first checked,
 * and a refusal is thrown as UiInputError; then the generic receiver hears of it, followed by the
 * object's own handlers, listeners and message senders. Handlers may destroy the object, so a Ref
 * to it is tested between stages. The selection and the touch total are shared by all inputs, and
 * BeginPress and EndPress are linked by the long-press task and flag on each button.
 */
#include "platform/ui/UiInput.h"

#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DragDrop.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiTools.h"
#include "platform/ui/UiTypes.h"

namespace plaf {

namespace {
Ref<GameObject>& Selection() {
    static Ref<GameObject> selected;
    return selected;
}

// The movement summed since the last press went down; SendPress resets it.
Vector2& TouchTotal() {
    static Vector2 total{};
    return total;
}
void AddToTouch(float dx, float dy) {
    TouchTotal().x += dx;
    TouchTotal().y += dy;
}

// Calls `fn` on every live component of `object` that is a T, in component order.
template <class T, class F> void ForEachHandler(GameObject* object, const char* what, F fn) {
    // The components are collected first because a handler may add or remove some. Each is looked
    // up again just before its turn, so one that an earlier handler destroyed or disabled is
    // skipped.
    std::vector<Ref<Component>> components;
    for (size_t i = 0; i < object->ComponentCount(); ++i) components.emplace_back(object->ComponentAt(i));
    for (auto& ref : components) {
        Component* c = ref.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        if (T* handler = dynamic_cast<T*>(c)) UiTools::SafeCall(what, [&] { fn(*handler); });
    }
}

template <class T> bool HasHandler(GameObject* object) {
    // Looks at the type alone, so disabled components count here, although ForEachHandler passes
    // them over.
    for (size_t i = 0; i < object->ComponentCount(); ++i)
        if (dynamic_cast<T*>(object->ComponentAt(i))) return true;
    return false;
}

void Refuse(const std::string& cause, const GameObject* object) {
    throw UiInputError(cause + (object ? ": " + object->Name() : std::string()));
}

// The checks every input passes: the object exists, is active and is shown.
void CheckReachable(GameObject* object) {
    // Null has to be refused first, as the checks after it read the object.
    if (!object) Refuse("no such object", nullptr);
    if (!object->ActiveInHierarchy()) Refuse("object is inactive", object);
    if (object->Layer() == LayerMask::NameToLayer("UnActiveGUILayer")) Refuse("object is hidden", object);
}

// The checks of a press or click: a button that is enabled and not locked.
void CheckPressable(GameObject* object) {
    CheckReachable(object);
    auto buttons = object->GetComponents<Button>();
    auto senders = object->GetComponents<ButtonMessage>();
    auto toggles = object->GetComponents<Toggle>();
    bool handlers = HasHandler<UiPressHandler>(object) || HasHandler<UiClickHandler>(object);
    if (buttons.empty() && senders.empty() && toggles.empty() && !handlers) Refuse("nothing to click", object);
    // One disabled button is enough to refuse the press, even if another on the same object is
    // enabled.
    for (Button* b : buttons) {
        if (!b->isEnabled || !b->Enabled()) Refuse("button is disabled", object);
        if (!b->hasCollider) Refuse("button has no collider", object);
    }
    // Senders follow the opposite rule: a single enabled one lets the press through, and only when
    // all are disabled is the object locked.
    if (!senders.empty()) {
        bool anyEnabled = false;
        for (ButtonMessage* s : senders) anyEnabled = anyEnabled || s->Enabled();
        if (!anyEnabled) Refuse("button is locked", object);
    }
}

void SendGeneric(const UiEvent& event) {
    GameObject* handler = UiCamera::GenericEventHandler();
    if (!handler) return;
    for (size_t i = 0; i < handler->ComponentCount(); ++i)
        if (auto* receiver = dynamic_cast<UiEventReceiver*>(handler->ComponentAt(i)))
            UiTools::SafeCall("event receiver", [&] { receiver->OnUiEvent(event); });
}

void FireSenders(GameObject* object, ButtonMessage::Trigger trigger) {
    // Each enabled sender is offered the trigger; Fire itself drops those set to a different one.
    for (ButtonMessage* s : object->GetComponents<ButtonMessage>())
        if (s->Enabled()) s->Fire(trigger);
}

void SendPress(GameObject* object, bool down) {
    Ref<GameObject> ref(object);
    // A press begins a new touch, so the total is cleared before a handler can read it. Selecting
    // here means the previous object hears of its deselection before this one hears of the press.
    if (down) {
        TouchTotal() = {};
        UiInput::Select(object);
    }
    // The select handlers have just run and may have destroyed the object.
    if (!ref) return;
    SendGeneric(UiEvent{UiEvent::Kind::Press, object, down, {}, {}});
    ForEachHandler<UiPressHandler>(object, "press handler", [down](UiPressHandler& h) { h.OnPress(down); });
    if (!ref) return;
    for (Button* b : object->GetComponents<Button>()) {
        // Copied because a listener may add or remove listeners while the loop runs.
        auto listeners = b->onPress;
        for (auto& fn : listeners) UiTools::SafeCall("button press", fn, down);
    }
    for (EventTrigger* t : object->GetComponents<EventTrigger>()) {
        auto listeners = down ? t->onPress : t->onRelease;
        for (auto& fn : listeners) UiTools::SafeCall(down ? "event trigger press" : "event trigger release", fn);
    }
    if (ref) FireSenders(object, down ? ButtonMessage::Trigger::OnPress : ButtonMessage::Trigger::OnRelease);
}

void SendClick(GameObject* object) {
    SendGeneric(UiEvent{UiEvent::Kind::Click, object, false, {}, {}});
    Ref<GameObject> ref(object);
    ForEachHandler<UiClickHandler>(object, "click handler", [](UiClickHandler& h) { h.OnClick(); });
    if (!ref) return;
    for (Button* b : object->GetComponents<Button>()) {
        auto listeners = b->onClick;
        for (auto& fn : listeners) UiTools::SafeCall("button click", fn);
    }
    if (!ref) return;
    // Toggles take the click after the button listeners and before the senders, so a message sent
    // for the click goes out once the toggle has handled it.
    for (Toggle* t : object->GetComponents<Toggle>()) t->Click();
    if (ref) FireSenders(object, ButtonMessage::Trigger::OnClick);
}

float LongPressThreshold(GameObject* object) {
    // The first button's threshold counts; an object without a button uses half a second.
    if (Button* b = object->GetComponent<Button>()) return b->longPressSeconds;
    return 0.5f;
}

void SendLongPress(GameObject* object) {
    Ref<GameObject> ref(object);
    SendGeneric(UiEvent{UiEvent::Kind::LongPress, object, false, {}, {}});
    for (Button* b : object->GetComponents<Button>()) {
        auto listeners = b->onLongPress;
        for (auto& fn : listeners) UiTools::SafeCall("button long press", fn);
    }
    if (ref) FireSenders(object, ButtonMessage::Trigger::OnLongPress);
}

// The hold of one press on a button: raises the long press once the threshold has passed.
Task HoldForLongPress(Button* button) {
    co_await WaitRealSeconds{button->longPressSeconds};
    // Set before the listeners run, so that an EndPress from now on sees that the long press was
    // raised and sends no click.
    button->longPressed = true;
    SendLongPress(button->GetGameObject());
}
} // namespace

GameObject* UiInput::SelectedObject() { return Selection().Get(); }

void UiInput::Select(GameObject* object) {
    GameObject* old = Selection().Get();
    // Selecting the selected object again, or null when there is no selection, notifies nobody.
    if (old == object) return;
    // Stored before the handlers run, so that they already see the new selection.
    Selection() = Ref<GameObject>(object);
    if (old) ForEachHandler<UiSelectHandler>(old, "select handler", [](UiSelectHandler& h) { h.OnSelect(false); });
    // Read again because a deselect handler may have changed the selection. If A gives way to B
    // and A's handler selects C, the inner call has already notified C, and B must not be told
    // that it is selected.
    if (GameObject* now = Selection().Get(); now && now == object)
        ForEachHandler<UiSelectHandler>(now, "select handler", [](UiSelectHandler& h) { h.OnSelect(true); });
}

void SendUiMessage(GameObject* target, std::string_view message, GameObject* argument) {
    if (!target) return;
    ForEachHandler<UiMessageReceiver>(target, "ui message",
                                      [&](UiMessageReceiver& r) { r.ReceiveUiMessage(message, argument); });
}

void ButtonMessage::Fire(Trigger fired) {
    // A sender without a function name has nothing to send and stays silent.
    if (fired != trigger || !Enabled() || functionName.empty()) return;
    // Without a target the message goes to the sender's own object; the argument is that object in
    // either case.
    SendUiMessage(target.Get() ? target.Get() : GetGameObject(), functionName, GetGameObject());
}

void UiInput::Click(GameObject* object) {
    CheckPressable(object);
    // Set before anything is sent, so that handlers can read the position during the press.
    UiCamera::SetLastTouchPosition(object->GetTransform().Position());
    Ref<GameObject> ref(object);
    SendPress(object, true);
    // The release and the click each go out only if the object outlived the stage before.
    if (ref) SendPress(object, false);
    if (ref) SendClick(object);
}

// Delivers a click without the pressable checks, the press and the release, so a disabled button
// does not refuse it. The "OnClick" message follows for components that listen by name.
void UiInput::SendClickMessage(GameObject* object) {
    if (!object) return;
    Ref<GameObject> ref(object);
    SendClick(object);
    if (ref) SendUiMessage(object, "OnClick", nullptr);
}

void UiInput::ClickAt(GameObject* object, const Vector3& worldPos) {
    CheckPressable(object);
    // The given point replaces the object's own position; the rest runs as in Click.
    UiCamera::SetLastTouchPosition(worldPos);
    Ref<GameObject> ref(object);
    SendPress(object, true);
    if (ref) SendPress(object, false);
    if (ref) SendClick(object);
}

void UiInput::BeginPress(GameObject* object) {
    CheckPressable(object);
    UiCamera::SetLastTouchPosition(object->GetTransform().Position());
    Ref<GameObject> ref(object);
    SendPress(object, true);
    if (!ref) return;
    for (Button* b : object->GetComponents<Button>()) {
        // Cleared before the new hold starts, since a flag left from an earlier one would suppress
        // this press's click.
        b->longPressed = false;
        // The task's name is what EndPress uses to stop the hold, so the two must match.
        b->StartTask("UiInput.LongPress", HoldForLongPress(b));
    }
}

void UiInput::EndPress(GameObject* object, float heldSeconds) {
    if (!object || !object->IsAlive()) return;
    Ref<GameObject> ref(object);
    bool longPressed = false;
    // The flags are collected and the holds stopped before the release goes out, so that no long
    // press can follow it.
    for (Button* b : object->GetComponents<Button>()) {
        longPressed = longPressed || b->longPressed;
        b->longPressed = false;
        b->StopTask("UiInput.LongPress");
    }
    SendPress(object, false);
    // A hold that already raised its long press ends with the release alone.
    if (!ref || longPressed) return;
    // The caller's figure decides when the task has not fired: with a threshold of 0.5, a hold of
    // 0.6 raises a long press and one of 0.3 a click.
    if (heldSeconds >= LongPressThreshold(object)) {
        SendLongPress(object);
        return;
    }
    SendClick(object);
}

void UiInput::Press(GameObject* object, float seconds) {
    // No real time is waited between the two calls, so `seconds` alone tells a long press from a
    // click.
    BeginPress(object);
    EndPress(object, seconds);
}

void UiInput::Drag(GameObject* object, float dx, float dy) {
    CheckReachable(object);
    // An object that can only be dragged and dropped gets the whole gesture, with no surface under
    // it. A drag handler on the same object takes precedence.
    if (!HasHandler<UiDragHandler>(object) && HasHandler<DragDropItem>(object)) {
        DragDrop(object, dx, dy, nullptr);
        return;
    }
    SendGeneric(UiEvent{UiEvent::Kind::Drag, object, false, {dx, dy}, {}});
    AddToTouch(dx, dy);
    if (HasHandler<UiDragHandler>(object)) {
        Vector2 delta{dx, dy};
        ForEachHandler<UiDragHandler>(object, "drag handler", [&](UiDragHandler& h) { h.OnDrag(delta); });
        return;
    }
    if (Slider* slider = object->GetComponent<Slider>()) {
        // With a drag length of 200, a dx of 50 adds 0.25; a length of 0 leaves the value as it
        // was.
        slider->SetValue(slider->Value() + (slider->dragLength > 0 ? dx / slider->dragLength : 0));
        return;
    }
    // The nearest scroll view takes the drag, starting with the object itself. If that one is
    // locked the drag is refused and not passed to an outer view.
    for (GameObject* o = object; o; o = o->Parent()) {
        if (ScrollView* view = o->GetComponent<ScrollView>()) {
            if (!view->Enabled()) Refuse("scroll view is locked", object);
            view->Drag({dx, dy});
            return;
        }
    }
    Refuse("nothing to drag", object);
}

void UiInput::Type(GameObject* object, const std::string& text) {
    CheckReachable(object);
    InputField* input = object->GetComponent<InputField>();
    if (!input) Refuse("not an input", object);
    // Stored before the event is sent, because ShownValue must describe the new text. Submit
    // listeners receive the stored value, which may differ from the text typed.
    input->SetValue(input->Validate(text));
    // The receiver sees the event, never a password's text.
    SendGeneric(UiEvent{UiEvent::Kind::Type, object, false, {}, input->ShownValue()});
    auto submit = input->onSubmit;
    for (auto& fn : submit) UiTools::SafeCall("input submit", fn, input->Value());
}

void UiInput::DragDropStart(GameObject* object) {
    CheckReachable(object);
    if (!HasHandler<DragDropItem>(object)) Refuse("nothing to drag and drop", object);
    ForEachHandler<DragDropItem>(object, "drag drop start", [](DragDropItem& item) { item.OnDragDropStart(); });
}

void UiInput::DragDropMove(GameObject* object, float dx, float dy) {
    // An object that is gone is ignored here and on release, whereas the start refuses it: it may
    // vanish during the gesture.
    if (!object || !object->IsAlive()) return;
    AddToTouch(dx, dy);
    Vector3 delta{dx, dy, 0};
    ForEachHandler<DragDropItem>(object, "drag drop move", [&](DragDropItem& item) { item.OnDragDropMove(delta); });
}

void UiInput::DragDropRelease(GameObject* object, GameObject* surface) {
    if (!object || !object->IsAlive()) return;
    ForEachHandler<DragDropItem>(object, "drag drop release", [&](DragDropItem& item) { item.OnDragDropRelease(surface); });
}

void UiInput::DragDrop(GameObject* object, float dx, float dy, GameObject* over) {
    CheckReachable(object);
    if (!HasHandler<DragDropItem>(object)) Refuse("nothing to drag and drop", object);
    Ref<GameObject> ref(object);
    // HoveredObject falls back to the generic receiver, so that result is saved as null; restoring
    // the receiver itself would turn the fallback into an explicit hover.
    Ref<GameObject> hoveredBefore(UiCamera::HoveredObject() == UiCamera::GenericEventHandler() ? nullptr
                                                                                               : UiCamera::HoveredObject());
    UiCamera::SetLastTouchPosition(object->GetTransform().Position());
    SendPress(object, true);
    if (ref) {
        ForEachHandler<DragDropItem>(object, "drag drop start", [](DragDropItem& item) { item.OnDragDropStart(); });
        SendGeneric(UiEvent{UiEvent::Kind::Drag, object, false, {dx, dy}, {}});
        AddToTouch(dx, dy);
        // Set before the move and release, so that handlers asking for the hovered object find the
        // surface.
        UiCamera::SetHoveredObject(over);
    }
    const Vector3 delta{dx, dy, 0};
    if (ref)
        ForEachHandler<DragDropItem>(object, "drag drop move", [&](DragDropItem& item) {
            // An item that did not begin dragging gets no move. The release tests this again, as
            // the move may have ended the drag.
            if (item.IsDragging()) item.OnDragDropMove(delta);
        });
    if (ref)
        ForEachHandler<DragDropItem>(object, "drag drop release", [&](DragDropItem& item) {
            if (item.IsDragging()) item.OnDragDropRelease(over);
        });
    // Runs even if the object was destroyed, so that the hover doesn't stay on the surface, and
    // before the final release, whose handlers see the earlier hover.
    UiCamera::SetHoveredObject(hoveredBefore.Get());
    if (ref) SendPress(object, false);
}

// Opposite movements cancel out: 10 and then -4 gives 6.
Vector2 UiInput::TouchDelta() { return TouchTotal(); }

void UiInput::PointerDown(float x, float y) { Pointer::Down({x, y}); }
void UiInput::PointerMove(float x, float y) { Pointer::Move({x, y}); }
void UiInput::PointerUp(float x, float y) { Pointer::Up({x, y}); }

} // namespace plaf
