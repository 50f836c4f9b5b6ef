// A "Castbar" window template with the parts the cast bar binds, for the window tests.
#pragma once

#include "combat/model/Castbar.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"

namespace combattest {

// The root of the template (inactive, with its Castbar component).
inline plaf::GameObject* MakeCastbarTemplate() {
    auto* root = plaf::GameObject::Create("Castbar");
    // Stays inactive while it is put together, so the window cannot start up with references that
    // are still unset.
    root->SetActive(false);
    root->AddComponent<plaf::Panel>();
    auto part = [root](const char* name) { return plaf::GameObject::Create(name, root); };
    plaf::GameObject* straight = part("_ProgressBar");
    // The straight and the round bar carry their slider on a child object, and only the bars
    // themselves are bound to fields. The child is named "slider" in both.
    plaf::GameObject* straightSlider = plaf::GameObject::Create("slider", straight);
    straightSlider->AddComponent<plaf::Slider>();
    plaf::GameObject* circle = part("_CircleProgressBar");
    plaf::GameObject::Create("slider", circle)->AddComponent<plaf::Slider>();
    plaf::GameObject* invert = part("_InvertSpell");
    auto* bar = root->AddComponent<Castbar>();
    bar->_ProgressBar = plaf::Ref<plaf::GameObject>(straight);
    bar->_CircleProgressBar = plaf::Ref<plaf::GameObject>(circle);
    bar->_InvertSpell = plaf::Ref<plaf::GameObject>(invert);
    // Unlike the other two bars, the inverted one has its slider on its own object, and that
    // slider is bound to a field directly.
    bar->_InvertSlider = plaf::Ref<plaf::Slider>(invert->AddComponent<plaf::Slider>());
    bar->_QuestSpell = plaf::Ref<plaf::GameObject>(part("_QuestSpell"));
    bar->_Icon = plaf::Ref<plaf::Sprite>(part("_Icon")->AddComponent<plaf::Sprite>());
    bar->_CircleIcon = plaf::Ref<plaf::Sprite>(part("_CircleIcon")->AddComponent<plaf::Sprite>());
    bar->lblState = plaf::Ref<plaf::Label>(part("lblState")->AddComponent<plaf::Label>());
    // The caller gets the object still inactive, with its references in place, ready to be
    // registered as a window template.
    return root;
}

} // namespace combattest
