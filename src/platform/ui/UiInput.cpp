#include "platform/ui/UiInput.h"

#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiTools.h"
#include "platform/ui/UiTypes.h"

namespace plaf {

namespace {
void Refuse(const std::string& cause, const GameObject* object) {
    throw UiInputError(cause + (object ? ": " + object->Name() : std::string()));
}

// The checks every input passes: the object exists, is active and is shown.
void CheckReachable(GameObject* object) {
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
    if (buttons.empty() && senders.empty() && toggles.empty()) Refuse("nothing to click", object);
    for (Button* b : buttons) {
        if (!b->isEnabled || !b->Enabled()) Refuse("button is disabled", object);
        if (!b->hasCollider) Refuse("button has no collider", object);
    }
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
    for (ButtonMessage* s : object->GetComponents<ButtonMessage>())
        if (s->Enabled()) s->Fire(trigger);
}

void SendPress(GameObject* object, bool down) {
    SendGeneric(UiEvent{UiEvent::Kind::Press, object, down, {}, {}});
    for (Button* b : object->GetComponents<Button>()) {
        auto listeners = b->onPress;
        for (auto& fn : listeners) UiTools::SafeCall("button press", fn, down);
    }
    FireSenders(object, down ? ButtonMessage::Trigger::OnPress : ButtonMessage::Trigger::OnRelease);
}

void SendClick(GameObject* object) {
    SendGeneric(UiEvent{UiEvent::Kind::Click, object, false, {}, {}});
    Ref<GameObject> ref(object);
    for (Button* b : object->GetComponents<Button>()) {
        auto listeners = b->onClick;
        for (auto& fn : listeners) UiTools::SafeCall("button click", fn);
    }
    if (!ref) return;
    for (Toggle* t : object->GetComponents<Toggle>()) t->Click();
    if (ref) FireSenders(object, ButtonMessage::Trigger::OnClick);
}

float LongPressThreshold(GameObject* object) {
    if (Button* b = object->GetComponent<Button>()) return b->longPressSeconds;
    return 0.5f;
}
} // namespace

void ButtonMessage::Fire(Trigger fired) {
    if (fired != trigger || !Enabled() || functionName.empty()) return;
    GameObject* to = target.Get() ? target.Get() : GetGameObject();
    std::vector<Ref<Component>> components;
    for (size_t i = 0; i < to->ComponentCount(); ++i) components.emplace_back(to->ComponentAt(i));
    for (auto& ref : components) {
        Component* c = ref.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        if (auto* receiver = dynamic_cast<UiMessageReceiver*>(c))
            UiTools::SafeCall("button message", [&] { receiver->ReceiveUiMessage(functionName, GetGameObject()); });
    }
}

void UiInput::Click(GameObject* object) {
    CheckPressable(object);
    UiCamera::SetLastTouchPosition(object->GetTransform().Position());
    Ref<GameObject> ref(object);
    SendPress(object, true);
    if (ref) SendPress(object, false);
    if (ref) SendClick(object);
}

void UiInput::ClickAt(GameObject* object, const Vector3& worldPos) {
    CheckPressable(object);
    UiCamera::SetLastTouchPosition(worldPos);
    Ref<GameObject> ref(object);
    SendPress(object, true);
    if (ref) SendPress(object, false);
    if (ref) SendClick(object);
}

void UiInput::BeginPress(GameObject* object) {
    CheckPressable(object);
    UiCamera::SetLastTouchPosition(object->GetTransform().Position());
    SendPress(object, true);
}

void UiInput::EndPress(GameObject* object, float heldSeconds) {
    if (!object || !object->IsAlive()) return;
    Ref<GameObject> ref(object);
    SendPress(object, false);
    if (!ref) return;
    if (heldSeconds >= LongPressThreshold(object)) {
        SendGeneric(UiEvent{UiEvent::Kind::LongPress, object, false, {}, {}});
        for (Button* b : object->GetComponents<Button>()) {
            auto listeners = b->onLongPress;
            for (auto& fn : listeners) UiTools::SafeCall("button long press", fn);
        }
        if (ref) FireSenders(object, ButtonMessage::Trigger::OnLongPress);
        return;
    }
    SendClick(object);
}

void UiInput::Press(GameObject* object, float seconds) {
    BeginPress(object);
    EndPress(object, seconds);
}

void UiInput::Drag(GameObject* object, float dx, float dy) {
    CheckReachable(object);
    SendGeneric(UiEvent{UiEvent::Kind::Drag, object, false, {dx, dy}, {}});
    if (Slider* slider = object->GetComponent<Slider>()) {
        slider->SetValue(slider->Value() + (slider->dragLength > 0 ? dx / slider->dragLength : 0));
        return;
    }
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
    input->SetValue(text);
    // The receiver sees the event, never a password's text.
    SendGeneric(UiEvent{UiEvent::Kind::Type, object, false, {}, input->ShownValue()});
    auto submit = input->onSubmit;
    for (auto& fn : submit) UiTools::SafeCall("input submit", fn, input->Value());
}

} // namespace plaf
