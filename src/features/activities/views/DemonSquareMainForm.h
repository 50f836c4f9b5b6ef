// The Zuvuz Uvavor side panel (map type 3): the preparation, entry and play countdowns with a
// large countdown in the last 30 seconds of preparation, the hero's rank, and the leave time
// after the finish. It announces no phase.
#pragma once

#include <cstdint>

#include "features/activities/views/InstancePanel.h"

namespace plaf {
class Label;
}

class DemonSquareMainForm : public InstancePanel {
public:
    int64_t startTime = 0;
    uint32_t actvtApplyTime = 0;
    uint32_t actvtPrepareTime = 0;
    uint32_t actvtTotalTime = 0;
    plaf::Ref<plaf::Label> lastTime;
    plaf::Ref<plaf::Label> lastTimeT;
    plaf::Ref<plaf::Label> integralLbl;
    plaf::Ref<plaf::Label> rankLbl;
    int64_t m_time = 0;
    bool m_judge = false;

    // The panel created last, or null.
    static DemonSquareMainForm* Instance();

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_DEMON_SQUARE; }
    void Open() override;

protected:
    void Awake() override;
    void OnDestroyed() override;
    void OnFrame() override;
    void OnMPEventHandler(const MPEventArgs& args) override;

private:
    void ShowLastTimeT(bool show);
};
