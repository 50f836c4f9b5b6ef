// A window that shows the hero's model directly among its widgets and plays a spell's cast
// clip and effects on it. The model loads once, through the model assembly's loading hooks,
// and is kept; it is drawn on the window layer in the window's render order.
#pragma once

#include <cstdint>

#include "platform/ObjectRef.h"
#include "ui/Form.h"

class FashionComponet;
class SetRenderQueue;
namespace plaf {
class Animation;
class GameObject;
}

namespace CodeShare {

class yurk_DrawPlayer : public Form {
public:
    static constexpr const char* kIdleClip = "combatidle";

    plaf::Ref<plaf::GameObject> m_player;  // template field: the holder of the model
    plaf::Ref<FashionComponet> m_FashionComponent;
    plaf::Ref<plaf::Animation> m_animation;

    // The model assembly's word that every part has loaded.
    void LoadComplete();
    // Plays the spell's cast clip (then the idle clip), its cast effect and, for spells
    // aimed at a place, its missile effect.
    void PlayerSpellAnim(uint32_t spellid);

protected:
    void Awake() override {}
    void OnReset() override;
    void OnClose() override { Form::OnClose(); }

private:
    // Puts a loaded effect on the window layer in the window's render order.
    void ShowInWindow(plaf::GameObject& object);
    // Plays `effectName` following `target` at its origin.
    void PlayOn(const std::string& effectName, plaf::GameObject* target);
    SetRenderQueue* RenderQueue() const;
};

} // namespace CodeShare
