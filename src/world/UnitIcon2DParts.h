// Small helpers of the head plate's parts: template references may be missing, so every
// write goes through a null check here.
#pragma once

#include <string>

#include "platform/GameObject.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Widget.h"

namespace uniticon {

template <class T> plaf::GameObject* ObjectOf(const plaf::Ref<T>& part) {
    return part ? part->GetGameObject() : nullptr;
}

inline void SetColor(const plaf::Ref<plaf::Label>& label, const plaf::UiColor& color) {
    if (!label) return;
    label->color = color;
    label->MarkAsChanged();
}

// Whether `go` is active within the plate `plate`: it and every parent below the plate are
// active. A plate draws its first content before the manager activates it, so "active in the
// hierarchy" is asked within the plate, not of the plate itself.
inline bool ActiveInPlate(const plaf::GameObject* go, const plaf::GameObject* plate) {
    for (; go && go != plate; go = go->Parent())
        if (!go->ActiveSelf()) return false;
    return go == plate;
}

// The height of a one-line shop name and of the shop sign's background for one and for two lines.
inline constexpr int kOneLineHeight = 26;
inline constexpr int kOneLineSignHeight = 71;
inline constexpr int kTwoLineSignHeight = 97;

// A shop sign's background after its label's text went from height h0 to h1: grown by the
// growth, else one line's or two lines' height.
inline void FitSign(plaf::Sprite* background, int h0, int h1, bool oneLine) {
    if (!background) return;
    if (h1 > h0) background->height += h1 - h0;
    else background->height = oneLine ? kOneLineSignHeight : kTwoLineSignHeight;
    background->MarkAsChanged();
}

} // namespace uniticon
