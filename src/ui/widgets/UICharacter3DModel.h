// A player character in a window (rankings, teams, character screens): the class body with
// the models of its equipment, assembled by the model assembly (FashionComponet) in a
// holder of its own, idling, turned by dragging. Enabling makes the holder and the assembly,
// disabling drops them; each ResetModel rebuilds the parts in the same holder. The assembly
// reports twice per request (body parts, then the rest): only the first report since the
// view was enabled turns the holder to face the window.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "ui/widgets/UICharacterData.h"

class MPEventArgs;
class PanelWithMouse;
class UiAnimationComponent;
class UiFashionComponet;
class SetRenderQueue;
namespace plaf {
class Widget;
}

class UICharacter3DModel : public plaf::Component {
public:
    // Template fields.
    plaf::Ref<plaf::Widget> m_backTarget;
    float m_DisplayModelHeight = 1;
    plaf::Vector3 modelRotation{};
    bool m_bPlayEnterAnim = false;
    plaf::Ref<plaf::Widget> m_Widget;

    std::function<void()> m_mouseAnglesCallback;
    std::function<void()> m_animationCallback;

    plaf::Ref<plaf::GameObject> m_fashionObj;  // the holder of the assembly
    plaf::Ref<UiFashionComponet> m_FashionComponet;
    plaf::Ref<UiAnimationComponent> m_AnimationComponent;
    plaf::Ref<PanelWithMouse> m_PanelWithMouse;
    plaf::Ref<SetRenderQueue> m_SetRenderQueue;
    bool m_FirstTime = true;
    std::shared_ptr<UICharacterData> mUICharacterData;
    uint32_t ipcTransferNum = 0;

    void SetCharacterModelData(std::shared_ptr<UICharacterData> data, uint32_t transferNum);
    void ResetModel();
    void ClearModel();
    bool IsHero() const { return m_bIsHero; }
    // Binds the assembly to the local player's controller, or unbinds it.
    void IsHero(bool value);
    void ResetFashion() { mFashionChanged = false; }
    // Hooks the callers only expect to return.
    void SetModleWithTeamMember(const void*) {}
    void SetCharacterUIModelData(const void*) {}
    void OnPlayPlayerAnim(bool) {}

protected:
    // The creation hook at the first enable, then the enable hook.
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void OnLoadComplete();
    void ResetModelObj();
    void OnEventHandler(const MPEventArgs& args);

    bool m_bIsHero = false;
    bool mFashionChanged = false;
    bool mAwake = false;
};
