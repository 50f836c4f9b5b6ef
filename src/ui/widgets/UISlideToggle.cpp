/*
 * Keeps the open state of a drop-down and shows or hides its background and table to match.
 * Clicks, the loss of the selection and the initial closing all pass through Toggle, so the
 * listeners hear of each of them, even when the state stays the same.
 */
#include "ui/widgets/UISlideToggle.h"

#include "platform/Colliders.h"
#include "platform/GameObject.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiTools.h"

namespace CodeShare {

void UISlideToggle::Toggle(bool v) {
    _value = v;
    if (plaf::Sprite* bg = m_background.Get()) bg->GetGameObject()->SetActive(v);
    plaf::Table* table = m_table.Get();
    if (table) table->GetGameObject()->SetActive(v);
    auto listeners = onChange;
    for (auto& fn : listeners) plaf::UiTools::SafeCall("slide toggle", fn);
    // The layout comes after the listeners, so entries they add or hide on opening are taken into
    // account.
    if (v && table) table->Reposition();
}

void UISlideToggle::OnClick() {
    if (Enabled()) value(!value());
}

void UISlideToggle::OnSelect(bool select) {
    if (select) return;
    plaf::GameObject* selected = plaf::UiInput::SelectedObject();
    auto colliders = plaf::UiTools::ComponentsInChildren<plaf::BoxCollider>(*GetGameObject(), true);
    // The first collider found does not count as part of the list. Selecting an object with one of
    // the others keeps the list open, so a click on an entry is not lost to the closing; with
    // nothing selected the list closes.
    for (size_t i = 1; i < colliders.size(); ++i)
        if (selected && colliders[i]->GetGameObject() == selected) return;
    value(false);
}

} // namespace CodeShare
