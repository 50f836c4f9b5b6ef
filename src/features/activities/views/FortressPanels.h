// Two side panels that switch their tabs without the toggle check: the Imperial Fortress panel
// (map type 11: the day and level stage, the preparation and battle countdowns, the monsters
// still to kill) and the Ancient Battlefield panel (world map 54: the countdown to the event's
// end). Neither plays phase sounds.
#pragma once

#include <cstdint>

#include "features/activities/views/InstancePanel.h"

namespace plaf {
class Label;
}

class ImperialFortressForm : public InstancePanel {
public:
    uint32_t activityPrepareTime = 0;
    uint32_t battletime = 0;
    uint8_t levelStage = 0;
    uint8_t monsterNum = 0;
    uint8_t contributionPoint = 0;
    uint8_t needKill = 0;
    plaf::Ref<plaf::Label> ResidueTime;
    plaf::Ref<plaf::Label> Location;
    plaf::Ref<plaf::Label> StateLbl;

    ImperialFortressForm() : InstancePanel(false) {}
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_IMPERIAL_FORTRESS; }

protected:
    void OnReset() override;
    void OnFrame() override;
    void OnMPEventHandler(const MPEventArgs& args) override;

private:
    // The finish's text stays until the next start: the count-down no longer writes the state.
    bool mFinished = false;
};

class AncientBattleFieldForm : public InstancePanel {
public:
    plaf::Ref<plaf::Label> timeCount;
    plaf::Ref<plaf::Label> label;
    uint64_t acttime = 0;

    AncientBattleFieldForm() : InstancePanel(false) {}
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_ANCIENT_BATTLEFIELD_FORM; }

protected:
    void OnReset() override;
    void OnFrame() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
};
