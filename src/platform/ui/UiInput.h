// Injected input: clicks, presses, drags and typing on scene objects, as a player's touch
// would deliver them. Input that a player could not give is refused with UiInputError: an
// inactive object, one on the hidden layer "UnActiveGUILayer", a disabled button, a button
// whose message senders are all disabled (locked), or an object that takes no such input.
// Every event also goes to the generic event receiver (UiCamera::GenericEventHandler), and
// to the object's own handler components (UiPressHandler, UiClickHandler, UiDragHandler).
// A press moves the selection to the pressed object: the object losing it and the object
// gaining it hear OnSelect (UiSelectHandler).
#pragma once

#include <string>

#include "platform/Math.h"

namespace plaf {

class GameObject;

class UiInput {
public:
    // A touch lands on the object's position; ClickAt touches a given world position of it
    // (a character of a label, say). Both set the last touch position.
    static void Click(GameObject* object);
    static void ClickAt(GameObject* object, const Vector3& worldPos);
    // A press held for `seconds`: a long press (no click) when it reaches the button's
    // threshold, else a click on release.
    static void Press(GameObject* object, float seconds);
    // The two halves of a press, for callers that let time pass in between. A button held
    // past its threshold raises its long press in that frame.
    static void BeginPress(GameObject* object);
    static void EndPress(GameObject* object, float heldSeconds);
    // A drag on an object with drag handlers goes to them; on a drag-and-drop item it is the
    // whole gesture of DragDrop (released over nothing); otherwise it moves a slider's value
    // by dx / its drag length, or drags the nearest scroll view.
    static void Drag(GameObject* object, float dx, float dy);
    // Replaces the text of an input field; characters its validation refuses are dropped.
    static void Type(GameObject* object, const std::string& text);
    // The message "OnClick" sent to an object, as a guide passes a tap on to the control it
    // points at: the object acts as if tapped (its click handlers, button listeners, toggles
    // and click messages run; no press, no selection) and its message receivers get "OnClick".
    static void SendClickMessage(GameObject* object);

    // A drag of a drag-and-drop item: picked up, moved by (dx, dy), dropped on `surface`
    // (the object under the pointer, or null for nothing).
    static void DragDropStart(GameObject* object);
    static void DragDropMove(GameObject* object, float dx, float dy);
    static void DragDropRelease(GameObject* object, GameObject* surface);
    // The whole touch that drags a drag-and-drop item: press, drag start, one move by
    // (dx, dy) and the release over `over` (the hovered object while the finger is down,
    // null for nothing), then the finger comes up. Moves and the release reach only items
    // whose start began a drag. A drag gives no click.
    static void DragDrop(GameObject* object, float dx, float dy, GameObject* over = nullptr);
    // The total drag of the current touch since its press, in screen pixels (every press
    // starts it at zero; drags and drag-and-drop moves add to it).
    static Vector2 TouchDelta();

    // The pointer outside the widgets (its first button and position, see Pointer.h).
    static void PointerDown(float x, float y);
    static void PointerMove(float x, float y);
    static void PointerUp(float x, float y);

    // The object that the last press selected (null when none or destroyed).
    static GameObject* SelectedObject();
    // Moves the selection; the old object hears OnSelect(false), the new one OnSelect(true).
    static void Select(GameObject* object);
};

} // namespace plaf
