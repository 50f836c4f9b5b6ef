// Injected input: clicks, presses, drags and typing on scene objects, as a player's touch
// would deliver them. Input that a player could not give is refused with UiInputError: an
// inactive object, one on the hidden layer "UnActiveGUILayer", a disabled button, a button
// whose message senders are all disabled (locked), or an object that takes no such input.
// Every event also goes to the generic event receiver (UiCamera::GenericEventHandler).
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
    // The two halves of a press, for callers that let time pass in between.
    static void BeginPress(GameObject* object);
    static void EndPress(GameObject* object, float heldSeconds);
    // Moves a slider's value by dx / its drag length, or drags the nearest scroll view.
    static void Drag(GameObject* object, float dx, float dy);
    // Replaces the text of an input field.
    static void Type(GameObject* object, const std::string& text);
};

} // namespace plaf
