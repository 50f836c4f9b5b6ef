// The common part of the two "tazo" function shows (kind 220): the arguments, the 10-second
// auto-close of an unlock on real time (checked every 0.5 s), the close control and the
// search for the start animation under its holder.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/GameObject.h"
#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "platform/ui/Button.h"
#include "ui/AnimationForm.h"

class FunctionShowForm : public CodeShare::AnimationForm, public plaf::UiMessageReceiver {
public:
    enum class E_SHOW_TYPE : int32_t { E_SHOW = 0, E_UNLOCK = 1 };
    static constexpr float kAutoCloseSeconds = 10;

    plaf::Ref<plaf::GameObject> gbStartSfx;
    plaf::Ref<plaf::GameObject> gbIdleSfx;
    uint32_t _nFunctionFlag = 0;
    E_SHOW_TYPE _mShowType = E_SHOW_TYPE::E_SHOW;  // kept from the last opening without argument 1
    float _nAutoCloseTimeStamp = 0;                 // real time; set for an unlock only

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    CodeShare::FormType GetFormType() const override {
        return CodeShare::FormType::FORM_TYPE_WUPA_UNLOCK_NEW_FUNCTION;
    }

    virtual void OnClickClose() = 0;
    void RefreshAutoCloseTime();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    // After the base opening: restarts the entry routine, cancels the named calls and, for an
    // unlock, starts the auto-close.
    void BeginShow(plaf::Task entry);
    bool AutoCloseTimePassed() const;
    // The first T at or below the start holder, or null (the routines look again every 0.1 s).
    template <class T> T* FindUnderStart() const {
        plaf::GameObject* holder = gbStartSfx.Get();
        return holder ? holder->GetComponentInChildren<T>(true) : nullptr;
    }
};
