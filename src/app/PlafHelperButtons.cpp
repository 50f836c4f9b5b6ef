// PlafHelper's button helper.
#include <string>

#include "app/AppUiHooks.h"
#include "app/PlafHelper.h"
#include "platform/Colliders.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"

namespace {

constexpr plaf::UiColor kButtonWhite{1, 1, 1, 1};
constexpr plaf::UiColor kButtonGrey{0.5f, 0.5f, 0.5f, 1};

bool AtlasHolds(const plaf::Sprite& sprite, const std::string& name) {
    // An empty name is turned down before the hook is asked, and false is the default answer, so
    // the caller then falls through to its next choice.
    return !name.empty() && AskHook<bool>(AppUiHooks::Get().AtlasHasSprite, false, sprite.atlasName, name);
}

} // namespace

void PlafHelper::ShowOrHideBtn(plaf::Button* button, bool show, const std::string& caption, const std::string& bgSprite,
                               int fontSize) {
    if (!button) return;
    plaf::GameObject* go = button->GetGameObject();
    button->isEnabled = show;
    // The collider, sprite and label are each optional; a missing one skips only its own step.
    if (auto* collider = go->GetComponent<plaf::BoxCollider>()) collider->SetEnabled(show);
    if (auto* sprite = go->GetComponent<plaf::Sprite>()) {
        const std::string standard = show ? "buton_nomal" : "buton_nomal_hui";
        // The caller's sprite wins over the standard one, and the tint is the last resort. Hiding
        // with an empty bgSprite tries "buton_nomal_hui" first, then colours the current sprite
        // 0.5 grey.
        if (AtlasHolds(*sprite, bgSprite)) {
            sprite->spriteName = bgSprite;
        } else if (AtlasHolds(*sprite, standard)) {
            sprite->spriteName = standard;
        } else {
            sprite->color = show ? kButtonWhite : kButtonGrey;
        }
        sprite->MarkAsChanged();
    }
    if (auto* label = go->GetComponentInChildren<plaf::Label>(true)) {
        label->color = show ? kButtonWhite : kButtonGrey;
        // An empty caption leaves the label's present text, while colour and font size are still
        // set.
        if (!caption.empty()) label->SetText(caption);
        label->fontSize = fontSize;
        label->MarkAsChanged();
    }
}
