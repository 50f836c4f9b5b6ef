// The unlock banner of a game function (kind 220): its unlock effect (loaded once under its
// holder, shown 0.6 s after opening with every particle system restarted), the edge and
// cloud tweens and the unlock sound. The confirm button closes it and redraws the main view.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "ui/AnimationForm.h"

struct LoadedObject;
class LoadFinishedProcessor;

class wupa_ShowFunctionUnlock : public CodeShare::AnimationForm, public plaf::UiMessageReceiver {
public:
    enum class show_type : int32_t { show = 0, unlock = 1 };
    static constexpr const char* kEffectBundle = "SFX/sfx_ui_zjm_xgnkq";
    static constexpr const char* kUnlockSound = "1021_ui_unlock";

    plaf::Ref<plaf::Sprite> UnLockIcon;
    plaf::Ref<plaf::GameObject> ConfimBtn;
    plaf::Ref<plaf::Label> FunctionName;
    plaf::Ref<plaf::Label> FunctionDes;
    plaf::Ref<plaf::Label> hint;
    plaf::Ref<plaf::GameObject> m_VfxEffect;
    plaf::Ref<plaf::GameObject> m_btn;
    plaf::Ref<plaf::TweenRotation> m_leftEdge, m_rightEdge;
    plaf::Ref<plaf::TweenPosition> m_leftCloud, m_rightCould;
    uint32_t FunctionFlag = 0;
    show_type m_showtype = show_type::show;

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void Open() override;
    CodeShare::FormType GetFormType() const override {
        return CodeShare::FormType::FORM_TYPE_WUPA_UNLOCK_NEW_FUNCTION;
    }

    void ClickConfimBtn();
    // The effect bundle's completion.
    void LoadComplete(const LoadedObject& asset, const LoadFinishedProcessor& params);
    // Fills the labels and the icon for the function; nothing is filled yet.
    void FreshDisplay() {}
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;

private:
    plaf::Task PlayEffect();
};
