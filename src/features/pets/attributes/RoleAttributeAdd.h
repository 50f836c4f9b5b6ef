// The potential-point panel inside the hero's attribute window: one row per potential (its
// total, an amount input, add and reduce buttons), the free points left, submit and close.
// It does not subscribe to events itself: RoleAttributeForm forwards them (GetUIData on
// RefreshHeroAttributes and ATT_REFRSH, GetPotenial on RefreshPotenialPoint).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "data/PotentialType.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"

namespace plaf {
class InputField;
class Label;
}

class RoleAttributeAdd : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::Label> potenial;
    plaf::Ref<plaf::Label> strength, dexterity, intelligence, constitution, control;
    plaf::Ref<plaf::InputField> strengthInp, dexterityInp, intelligenceInp, constitutionInp, controlInp;
    uint32_t strenV = 0, dexterV = 0, intelV = 0, constV = 0, contrV = 0;
    plaf::Ref<plaf::GameObject> Control_obj;
    std::array<uint32_t, 5> value{};

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_NONE; }

    void GetUIData();
    void GetPotenial();
    int32_t GetResidue() const;
    void GetPotenialText();

    void OnClickAddStrength() { OnClickAdd(Row(PotentialType::Strength)); }
    void OnClickAddDexterity() { OnClickAdd(Row(PotentialType::Dexterity)); }
    void OnClickAddIntelligence() { OnClickAdd(Row(PotentialType::Intelligence)); }
    void OnClickAddConstitution() { OnClickAdd(Row(PotentialType::Constitution)); }
    void OnClickAddControl() { OnClickAdd(Row(PotentialType::Control)); }
    void OnClickReduceStrength() { OnClickReduce(Row(PotentialType::Strength)); }
    void OnClickReduceDexterity() { OnClickReduce(Row(PotentialType::Dexterity)); }
    void OnClickReduceIntelligence() { OnClickReduce(Row(PotentialType::Intelligence)); }
    void OnClickReduceConstitution() { OnClickReduce(Row(PotentialType::Constitution)); }
    void OnClickReduceCcontrol() { OnClickReduce(Row(PotentialType::Control)); }
    void ChangeStrength() { Change(Row(PotentialType::Strength)); }
    void ChangeDexterity() { Change(Row(PotentialType::Dexterity)); }
    void ChangeIntelligence() { Change(Row(PotentialType::Intelligence)); }
    void ChangeConstitution() { Change(Row(PotentialType::Constitution)); }
    void ChangeControl() { Change(Row(PotentialType::Control)); }

    void OnClickSubmit();
    void OnClickClose();
    void ResetInputValue();

    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    // Becoming active redraws the inputs and the free points (no subscription, no redraw).
    void OnEnabled() override;

private:
    struct PotentialRow {
        plaf::InputField* input;
        plaf::Label* label;
        uint32_t* remembered;
        PotentialType type;
    };
    PotentialRow Row(PotentialType type);
    void OnClickAdd(const PotentialRow& row);
    void OnClickReduce(const PotentialRow& row);
    void Change(const PotentialRow& row);
    void BindInputs();

    bool mBound = false;
};
