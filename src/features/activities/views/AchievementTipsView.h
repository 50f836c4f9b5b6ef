// The reached-achievement popup of the main screen ("Effects/AchievementTips"): each queued
// achievement shows 2 s, one after another; the popup hides 2 s after the last.
#pragma once

#include <cstdint>

#include "platform/ObjectRef.h"
#include "ui/TableForm.h"

namespace plaf {
class Label;
}

class zov_AchievementTipsView : public CodeShare::TableForm {
public:
    plaf::Ref<plaf::Label> nameLbl, vauleLbl;
    uint32_t m_id = 0;

    void OnMPEventHandler(const MPEventArgs& args) override;
    // Shows the next queued achievement; with none (or an unknown one) the popup closes.
    void SetInfo();
    void HideView();
};
