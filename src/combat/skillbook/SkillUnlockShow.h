// The two "tazo" skill unlock shows share this: the opening and idle effects, the spell's
// icon and description, the hero model replaying the spell, and the close 10 s (real time)
// after opening, checked every 0.5 s.
#pragma once

#include <string_view>

#include "combat/skillbook/SkillUnlockForm.h"
#include "platform/GameObject.h"
#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "platform/ui/Button.h"
#include "presentation/window_models/yurk_DrawPlayerRT.h"

namespace plaf {
class Label;
class Sprite;
}

class SkillUnlockShow : public SkillUnlockForm, public plaf::UiMessageReceiver {
public:
    static constexpr float kAutoCloseSeconds = 10;

    plaf::Ref<plaf::GameObject> gbStartSfx;  // the opening effect
    plaf::Ref<plaf::GameObject> gbIdleSfx;   // the idle effect
    plaf::Ref<plaf::Sprite> sprIcon;
    plaf::Ref<plaf::Sprite> Sprbg;           // the background
    plaf::Ref<plaf::Label> lblDesc;
    plaf::Ref<CodeShare::yurk_DrawPlayerRT> playerRT;
    float F_MOVE_SKILL_TIME = 0.5f;
    float _nAutoCloseTimeStamp = 0;  // real time in seconds

    // The close button, and the auto-close once its time has come.
    virtual void OnClickClose() = 0;
    void RefreshAutoCloseTime();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    // The opening both shows share: a fresh model view, no earlier routine, the shown spell's
    // icon and description, then `routine` and the auto-close clock.
    void BeginShow(plaf::Task routine);
    // Stops the auto-close check and every routine.
    void StopShow();
    // Restarts the auto-close clock and its repeating check.
    void StartAutoClose();
    bool AutoCloseTimePassed() const;
    // Starts the model's replay of the shown spell (see SpellAnimRoutine).
    void StartSpellAnim();
    // The auto-close time has come: by default the close button's action.
    virtual void OnAutoCloseTime() { OnClickClose(); }
    // While true, the replay stops at its next repetition.
    virtual bool IsClosing() const { return false; }
    // The first T on an active object at or below the opening effect, or null.
    template <class T> T* FindUnderStart() const {
        plaf::GameObject* holder = gbStartSfx.Get();
        return holder ? holder->GetComponentInChildren<T>(false) : nullptr;
    }

private:
    // Waits for the model, then plays the spell's cast on it every go time + 2 s.
    plaf::Task SpellAnimRoutine(uint32_t spellId);
};
