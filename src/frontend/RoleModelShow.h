// One character model at a place of the login scene: the model assembly of the character's
// appearance items under the place's child "Fashion", its idle animation, the suit effect of
// the best forge suit and the selection effect.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>

#include "frontend/RoleSelectorForm.h"
#include "platform/ObjectRef.h"
#include "ui/widgets/UICharacterData.h"

class UiAnimationComponent;
class UiFashionComponet;

class RoleSelectorForm::RoleModelShow {
public:
    static constexpr int64_t kNoSfx = std::numeric_limits<int64_t>::min();
    static constexpr const char* kSelectSfx = "sfx_xjtx_01";
    static constexpr float kSelectSfxScale = 1.5f;

    // Takes (or makes) the place's child "Fashion" with its animation and assembly.
    explicit RoleModelShow(plaf::GameObject& place);
    ~RoleModelShow();

    plaf::Ref<plaf::GameObject> m_trans;
    plaf::Ref<UiFashionComponet> m_fashion;
    plaf::Ref<UiAnimationComponent> m_animation;
    bool m_characterState = false;
    std::unique_ptr<UICharacterData> data;
    bool IsSelected = false;
    int64_t m_sfxHandler = kNoSfx;
    int64_t m_suitSfxHandle = -1;

    void ReLoad(const GC_CharacterItem* character);
    void OnLoadComplete();
    void LoadSuitSFX();
    void UnloadSuitSFX();
    void OnSelect();
    void UnSelected();
    void Clear();

private:
    void ShowMesh(bool show);
    void RemoveSelectSfx();
    // Cleared when the show is dropped: a late "all loaded" then does nothing.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};
