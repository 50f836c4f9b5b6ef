// The statue's appearance assembler: the player model assembly seen through its loading
// hooks (SceneObjectHooks::AddStatueFashionComponet adds one).
#pragma once

#include <cstdint>

#include "ui/ports/PresentationPort.h"

class StatueFashionComponet : public UiFashionComponet {
public:
    enum Part : int32_t {
        E_FP_Body = 0,
        E_FP_Hair = 1,
        E_FP_Weapon = 2,
        E_FP_HairColor = 6,
        E_FP_BodyColor = 7,
        E_FP_WeaponEffect = 8,
    };
    // The parts recorded by SetWaitLoadPart load together; m_CallbackAll runs once they all
    // have ended, loaded or not.
    virtual void SetWaitLoadPart(int32_t part, uint32_t id, uint32_t extValue) = 0;
    virtual void StartAllLoad() = 0;
};
