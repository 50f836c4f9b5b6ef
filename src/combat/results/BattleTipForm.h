// Stand-in for the hit-number window (kind 505) until the combat results land: the tips
// handed to it are only recorded.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ObjectRef.h"
#include "ui/Form.h"
#include "world/CombatLog.h"

class UnitController;

class BattleTipForm : public CodeShare::Form {
public:
    struct BattleTipsInfo {
        BattleTipsInfo(UnitController& unit, BattleTipType tipType, std::string text, bool critical)
            : uc(&unit), type(tipType), des(std::move(text)), isCritial(critical) {}
        UnitController* uc = nullptr;
        BattleTipType type{};
        std::string des;
        bool isCritial = false;
    };

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_WUPA_BATTLE_TIP_FORM; }
    void AddTips(const BattleTipsInfo& info) { tips.push_back(info); }

    std::vector<BattleTipsInfo> tips;  // the tips added so far
};
